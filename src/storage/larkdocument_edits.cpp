#include "storage/larkdocument.h"

#include "storage/larkdocument_p.h"

// The everyday edits, each one call that changes the model and the file
// together in one undoable transaction and leaves the change record behind.

bool LarkDocument::runStructureEdit(const std::function<bool(LarkModel &)> &change)
{
    const bool ok = runUndoableEdit([&] { return change(model) && db.saveStructure(model); });
    if (ok)
        emit dataChanged();
    return ok;
}

bool LarkDocument::setItemText(LarkGid item, const QString &text)
{
    const LarkNode *node = model.item(item);
    if (!node || node->locked)
        return false;
    if (node->text == text)
        return true;
    const bool ok = runUndoableEdit([&] {
        model.mutableItem(item)->text = text;
        return db.updateItemText(item, larkdoc::textOrEmpty(text));
    });
    if (ok)
        emit dataChanged();
    return ok;
}

bool LarkDocument::setFolderValueText(LarkGid item, LarkGid folder, const QString &text)
{
    if (!model.item(item) || !model.folder(folder))
        return false;
    return runStructureEdit([&](LarkModel &m) {
        m.setFolderValue(item, folder, text);
        return db.saveFolderValueText(item, folder, larkdoc::textOrEmpty(text));
    });
}

bool LarkDocument::setCheckMark(LarkGid item, LarkGid folder, bool checked)
{
    const LarkFolder *f = model.folder(folder);
    if (!model.item(item) || !f || f->effectiveType() != LarkFolder::Check)
        return false;
    return runStructureEdit([&](LarkModel &m) {
        m.setFolderValue(item, folder, checked);
        return db.saveFolderValueText(item, folder, checked ? QStringLiteral("true") : QStringLiteral("false"));
    });
}

bool LarkDocument::clearFolderValue(LarkGid item, LarkGid folder)
{
    const LarkNode *node = model.item(item);
    if (!node || !node->folderValues.contains(folder))
        return false;
    return runStructureEdit([&](LarkModel &m) {
        m.setFolderValueDetails(item, folder, FolderValueDetails());
        m.clearFolderValue(item, folder);
        m.removeFolderItem(folder, item);
        for (auto list = m.tliLists.begin(); list != m.tliLists.end(); ++list) {
            if (list.key() == folder)
                list.value().removeAll(item);
        }
        return db.deleteFolderValue(item, folder) && db.deleteFolderValueRuns(item, folder);
    });
}

LarkGid LarkDocument::insertItem(LarkGid anchor, InsertPlace place, const QString &text)
{
    if (!db.isOpen())
        return 0;
    LarkGid created = 0;
    const bool ok = runStructureEdit([&](LarkModel &m) {
        switch (place) {
        case InsertPlace::After:
            created = anchor != 0 ? m.createSiblingItem(anchor, text) : m.appendTopLevelItem(text, 1);
            break;
        case InsertPlace::Before:
            created = m.createItemBefore(anchor, text);
            break;
        case InsertPlace::FirstChild:
            created = m.createChildItem(anchor, text);
            break;
        }
        const LarkNode *n = m.item(created);
        return n
               && db.insertItem(n->gid, n->nex, n->prv, n->par, n->sis, n->lvl, larkdoc::textOrEmpty(n->text), 0,
                                n->format_flags, n->home_folder);
    });
    return ok ? created : 0;
}

bool LarkDocument::indentItem(LarkGid item)
{
    return runStructureEdit([item](LarkModel &m) { return m.indentItem(item); });
}

bool LarkDocument::outdentItem(LarkGid item)
{
    return runStructureEdit([item](LarkModel &m) { return m.outdentItem(item); });
}

bool LarkDocument::moveItem(LarkGid item, LarkGid target, bool asFirstChild)
{
    return runStructureEdit([=](LarkModel &m) { return m.moveItem(item, target, asFirstChild); });
}
