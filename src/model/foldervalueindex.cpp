// The kept index of folder values: built once, then kept in step edit by edit.

#include "model/foldervalueindex.h"

#include "model/larkmodel.h"

// Everything kept belongs to the former model, so it is dropped even when the same model is set
// again.
void FolderValueIndex::setModel(const LarkModel *model)
{
    m_model = model;
    invalidate();
}

void FolderValueIndex::invalidate()
{
    m_folders.clear();
    m_pending = LarkChange();
    m_built = false;
}

// Before the first build nothing needs noting, since the build reads the whole model. Later
// changes are merged, so several edits between two questions cost one update.
void FolderValueIndex::noteChange(const LarkChange &change)
{
    if (!m_built)
        return;
    m_pending.merge(change);
}

// Only the first holder of a text adds it to the order; further holders raise the count.
void FolderValueIndex::addText(FolderEntry &entry, const QString &text)
{
    if (text.isEmpty())
        return;
    int &n = entry.counts[text];
    if (n++ == 0)
        entry.order.append(text);
}

// The text leaves the order with its last holder. If it comes back later it is a new text and goes
// to the end.
void FolderValueIndex::dropText(FolderEntry &entry, const QString &text)
{
    if (text.isEmpty())
        return;
    auto it = entry.counts.find(text);
    if (it == entry.counts.end())
        return;
    if (--it.value() <= 0) {
        entry.counts.erase(it);
        entry.order.removeOne(text);
    }
}

// Clears the pending changes too, because the pass over the items already sees their effect.
void FolderValueIndex::rebuild()
{
    m_folders.clear();
    m_pending = LarkChange();
    m_built = true;
    if (!m_model)
        return;
    // One pass over the items for who holds what, then each folder's texts in
    // the order of its item list before the rest.
    QHash<LarkGid, QList<QString>> foundOrder;
    for (auto it = m_model->items.cbegin(); it != m_model->items.cend(); ++it) {
        const LarkNode &node = it.value();
        for (auto v = node.folderValues.cbegin(); v != node.folderValues.cend(); ++v) {
            // A null or invalid value counts as no value. A valid value with an empty text is kept
            // in valueOf but gets no place among the texts.
            if (v.value().isNull() || !v.value().isValid())
                continue;
            const QString text = v.value().toString();
            m_folders[v.key()].valueOf.insert(node.gid, text);
            if (!text.isEmpty())
                foundOrder[v.key()].append(text);
        }
    }
    for (auto f = m_folders.begin(); f != m_folders.end(); ++f) {
        FolderEntry &entry = f.value();
        QSet<QString> placed;
        const auto place = [&](const QString &text) {
            if (!text.isEmpty() && !placed.contains(text)) {
                placed.insert(text);
                entry.order.append(text);
            }
        };
        // Items listed in the folder without a value yield an empty text here, which place
        // ignores.
        for (LarkGid g : m_model->folderItems(f.key()))
            place(entry.valueOf.value(g));
        for (const QString &text : foundOrder.value(f.key()))
            place(text);
        // Counts are taken per item, not per distinct text: three items with "red" and one with
        // "blue" give 3 and 1. dropText relies on this to know when the last holder is gone.
        for (const QString &text : std::as_const(entry.valueOf))
            if (!text.isEmpty())
                ++entry.counts[text];
    }
}

// Compares what the index holds for one item with what the model holds now. An item that is gone
// from the model counts as having no values, so its old entries are removed.
void FolderValueIndex::updateItem(LarkGid gid)
{
    const LarkNode *node = m_model->item(gid);
    QSet<LarkGid> folders;
    // The folders that held the item before are needed as well as its present ones, or a removed
    // value would stay in the index.
    for (auto f = m_folders.cbegin(); f != m_folders.cend(); ++f)
        if (f.value().valueOf.contains(gid))
            folders.insert(f.key());
    if (node)
        for (auto v = node->folderValues.cbegin(); v != node->folderValues.cend(); ++v)
            folders.insert(v.key());
    for (LarkGid folder : std::as_const(folders)) {
        FolderEntry &entry = m_folders[folder];
        const auto was = entry.valueOf.constFind(gid);
        const bool had = was != entry.valueOf.cend();
        const QString oldText = had ? was.value() : QString();
        const QVariant now = node ? node->folderValues.value(folder) : QVariant();
        const bool has = now.isValid() && !now.isNull();
        const QString newText = has ? now.toString() : QString();
        // Comparing the texts alone would miss a change between no value and an empty one, which
        // alters valueCount. Leaving unchanged values alone also keeps a text's place in the
        // order.
        if (had == has && oldText == newText)
            continue;
        if (had)
            dropText(entry, oldText);
        if (has) {
            entry.valueOf.insert(gid, newText);
            addText(entry, newText);
        } else {
            entry.valueOf.remove(gid);
        }
    }
}

// Each question calls this first, so the cost of an edit falls on the next question.
void FolderValueIndex::ensureCurrent()
{
    if (!m_built || m_pending.everything) {
        rebuild();
        return;
    }
    if (m_pending.isEmpty())
        return;
    const LarkChange change = m_pending;
    m_pending = LarkChange();
    for (LarkGid folder : change.folders)
        if (!m_model->folder(folder))
            m_folders.remove(folder);
    for (LarkGid gid : change.touchedItems())
        updateItem(gid);
}

qsizetype FolderValueIndex::valueCount(LarkGid folder)
{
    ensureCurrent();
    const auto it = m_folders.constFind(folder);
    return it == m_folders.cend() ? 0 : it.value().valueOf.size();
}

QList<QString> FolderValueIndex::valueTexts(LarkGid folder)
{
    ensureCurrent();
    return m_folders.value(folder).order;
}

// The order matters to the caller: the folder's own choices stay in front even when no item uses
// them, and seen keeps a value equal to one of them from being listed again.
QList<QString> FolderValueIndex::popupChoices(LarkGid folder)
{
    ensureCurrent();
    QList<QString> choices;
    QSet<QString> seen;
    if (const LarkFolder *record = m_model ? m_model->folder(folder) : nullptr)
        for (const QString &choice : record->popupChoices) {
            choices.append(choice);
            seen.insert(choice);
        }
    const auto it = m_folders.constFind(folder);
    if (it != m_folders.cend())
        for (const QString &text : it.value().order)
            if (!seen.contains(text)) {
                seen.insert(text);
                choices.append(text);
            }
    return choices;
}
