#include "storage/larkdocument.h"

#include "storage/datevalue.h"
#include "storage/larkdocument_p.h"

#include <QSet>

QList<LarkGid> effectiveTliItems(const LarkModel &model, LarkGid folder, const QList<LarkGid> &folderItems,
                                 const QList<LarkGid> &storedList)
{
    if (!storedList.isEmpty())
        return storedList;
    const QSet<LarkGid> listed(folderItems.cbegin(), folderItems.cend());
    QList<LarkGid> result;
    model.forEachItemInOutlineOrder(
        [&](const LarkNode &n) {
            const auto v = n.folderValues.constFind(folder);
            if (listed.contains(n.gid) || n.home_folder == folder
                || (v != n.folderValues.constEnd() && !v.value().isNull()))
                result.append(n.gid);
            return true;
        },
        false);
    return result;
}

namespace {

bool hasValue(const LarkModel &model, LarkGid item, LarkGid folder)
{
    return !model.folderValue(item, folder).isNull();
}

} // namespace

bool LarkDocument::moveItemsToFolder(LarkGid from, LarkGid to, const QList<LarkGid> &items, LarkGid after)
{
    if (!db.isOpen() || items.isEmpty() || from == to)
        return false;
    const LarkFolder *target = model.folder(to);
    if (!target)
        return false;
    const QVariant defaultValue = defaultValueForFolderType(target->effectiveType());
    return runUndoableEdit([&] {
        QList<LarkGid> source = model.tliItems(from);
        QList<LarkGid> destination = effectiveTliItems(model, to, model.folderItems(to), model.tliItems(to));
        QList<LarkGid> sourceItems = model.folderItems(from);
        QList<LarkGid> destinationItems = model.folderItems(to);
        qsizetype at = 0;
        if (after != 0) {
            const qsizetype i = destination.indexOf(after);
            at = i >= 0 ? i + 1 : destination.size();
        }
        bool anyItem = false;
        for (LarkGid gid : items) {
            const LarkNode *n = model.item(gid);
            if (!n)
                continue;
            anyItem = true;
            source.removeAll(gid);
            destination.removeAll(gid);
            at = qBound(qsizetype(0), at, destination.size());
            destination.insert(at++, gid);
            sourceItems.removeAll(gid);
            if (!destinationItems.contains(gid))
                destinationItems.append(gid);
            model.clearFolderValue(gid, from);
            if (!db.deleteFolderValue(gid, from) || !db.deleteFolderItem(from, gid))
                return false;
            if (!hasValue(model, gid, to)) {
                model.setFolderValue(gid, to, defaultValue);
                if (!db.saveFolderValueText(gid, to, defaultValue.toString()))
                    return false;
            }
            if (n->home_folder == from || n->home_folder == 0) {
                model.mutableItem(gid)->home_folder = to;
                if (!db.updateItemHomeFolder(gid, to))
                    return false;
            }
        }
        if (!anyItem)
            return false;
        model.tliLists.insert(from, source);
        model.tliLists.insert(to, destination);
        model.folderItemLists.insert(from, sourceItems);
        model.folderItemLists.insert(to, destinationItems);
        // Only the list rows that differ are written.
        return db.saveStructure(model);
    });
}

bool LarkDocument::moveItemsToAdjacentFolder(LarkGid anchor, const QList<LarkGid> &folderOrder,
                                             const QList<LarkGid> &items, bool up)
{
    if (!db.isOpen() || anchor == 0 || items.isEmpty())
        return false;
    const qsizetype i = folderOrder.indexOf(anchor);
    if (i < 0)
        return false;
    const qsizetype t = up ? i - 1 : i + 1;
    if (t < 0 || t >= folderOrder.size())
        return false;
    const LarkGid target = folderOrder.at(t);
    LarkGid after = 0;
    if (up) {
        // Joining the end of the group above.
        const QList<LarkGid> list =
            effectiveTliItems(model, target, model.folderItems(target), model.tliItems(target));
        after = list.isEmpty() ? 0 : list.last();
    }
    return moveItemsToFolder(anchor, target, items, after);
}

bool LarkDocument::assignItemsToFolder(LarkGid folder, const QList<LarkGid> &items, bool toTop)
{
    if (!db.isOpen() || folder == 0 || items.isEmpty())
        return false;
    const LarkFolder *f = model.folder(folder);
    if (!f)
        return false;
    const QVariant defaultValue = defaultValueForFolderType(f->effectiveType());
    return runUndoableEdit([&] {
        bool changed = false;
        bool movedToTop = false;
        for (LarkGid gid : items) {
            if (!model.item(gid))
                continue;
            if (!hasValue(model, gid, folder)) {
                model.setFolderValue(gid, folder, defaultValue);
                if (!db.saveFolderValueText(gid, folder, defaultValue.toString()))
                    return false;
                changed = true;
            }
            if (toTop) {
                QList<LarkGid> &list = model.tliLists[folder];
                list.removeAll(gid);
                list.prepend(gid);
                movedToTop = true;
            }
        }
        if (movedToTop && !db.saveStructure(model))
            return false;
        return changed || movedToTop;
    });
}

bool LarkDocument::addTopLevelItemToFolder(LarkGid item, LarkGid folder)
{
    if (!db.isOpen() || item == 0 || folder == 0)
        return false;
    const LarkNode *n = model.item(item);
    if (!n || n->par != 0 || hasValue(model, item, folder))
        return false;
    // No undo snapshot for this one, but the same all-or-nothing rule.
    const LarkModel saved = model;
    const bool ok = db.transaction([&] {
        model.setFolderValue(item, folder, QString(QLatin1String("")));
        if (!db.saveFolderValueText(item, folder, QString(QLatin1String(""))))
            return false;
        model.addTliItem(folder, item);
        return db.saveStructure(model);
    });
    if (!ok)
        model = saved;
    else
        recordChange(saved);
    return ok;
}

bool LarkDocument::saveItemContent(LarkGid item, const QString &text, const QList<FormatRun> &runs,
                                   const QList<Attachment> &attachments)
{
    const LarkNode *n = model.item(item);
    if (!n || !db.isOpen())
        return false;
    LarkNode edited = *n;
    edited.text = text;
    edited.formatRuns = runs;
    edited.attachments = attachments;
    // A blank item keeps the mark that spares it an outline label; typing
    // real text into it ends that.
    if (!text.trimmed().isEmpty())
        edited.skipLabel = false;
    return runUndoableEdit([&] {
        if (!db.updateItemText(item, larkdoc::textOrEmpty(text)) || !db.updateItemExtFlags(item, edited.extFlags())
            || !saveFormatRuns(item, runs) || !saveAttachments(item, attachments))
            return false;
        *model.mutableItem(item) = edited;
        // The folder rules see the new text; what they assign is written in
        // this transaction, so it is undone with the edit.
        return writeAutoAssignedValues(item, model.applyAutoAssignRules(item));
    });
}
