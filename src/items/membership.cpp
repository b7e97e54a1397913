/*
 * Decides what value an item gets on joining a folder, writes or clears that value, and places the
 * item in the folder's top-level list. It also reduces a set of dropped items to the outermost
 * ones. Changes go through the caller's LarkEdit, whose model is read for the current state, and a
 * refused write is passed back as false.
 */
#include "items/membership.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"

#include <QSet>

QVariant joiningValue(const LarkModel &model, LarkGid folder, bool dated, const QDate &day)
{
    const LarkFolder *record = model.folder(folder);
    if (record && record->effectiveType() == LarkFolder::Check)
        return true;
    if (record && record->effectiveType() == LarkFolder::Date && dated)
        return (day.isValid() ? day : QDate::currentDate()).toString(QStringLiteral("yyyy-MM-dd"));
    // Empty but not a null variant: setItemMembership stores this value, whereas a null one takes
    // the item out.
    return QString(QLatin1String(""));
}

bool setItemMembership(LarkEdit &edit, LarkGid item, LarkGid folder, const QVariant &value)
{
    if (!edit.model().item(item) || !edit.model().folder(folder))
        return false;
    // A tick is stored as "1", as the folder window's check boxes always
    // have; the model holds what the file reads back.
    if (value.typeId() == QMetaType::Bool)
        return edit.setFolderValue(item, folder, QString(value.toBool() ? QLatin1String("1") : QLatin1String("0")));
    if (!value.isNull())
        return edit.setFolderValue(item, folder, value);
    const LarkModel &model = edit.model();
    // With neither a value nor a row in the item list there is nothing to remove, which counts as
    // success without a write.
    if (model.folderValue(item, folder).isNull() && !model.folderItems(folder).contains(item))
        return true;
    // Out of the item list only: the folder's own order keeps its place.
    const QList<LarkGid> top = model.tliItems(folder);
    return edit.clearFolderValue(item, folder) && edit.setTopLevelItems(folder, top);
}

bool assignItemToFolder(LarkEdit &edit, LarkGid item, LarkGid folder, LarkGid after, const QVariant &value,
                        bool forceTopLevel, bool *changed)
{
    if (changed)
        *changed = false;
    // The value is written before the list is looked at, so an item already in its place still
    // gets the new value while changed stays false.
    if (item == 0 || folder == 0 || !edit.setFolderValue(item, folder, value))
        return false;
    const LarkModel &model = edit.model();
    QList<LarkGid> top = model.tliItems(folder);
    if ((!forceTopLevel && top.isEmpty()) || top.contains(item))
        return true;
    // The item is not in the list at this point, so it cannot serve as its own anchor.
    if (after == item)
        after = 0;
    // The model's own placing rules (a date folder's new member comes first).
    LarkModel placed = model;
    // Placing happens on the copy; the edit receives just the finished order.
    if (after != 0 && (forceTopLevel || top.contains(after)))
        placed.insertTliItemAfter(folder, after, item);
    else
        placed.addTliItem(folder, item);
    top = placed.tliItems(folder);
    if (changed)
        *changed = true;
    return edit.setTopLevelItems(folder, top);
}

QList<LarkGid> outermostItems(const LarkModel &model, const QList<LarkGid> &items)
{
    const QSet<LarkGid> dropped(items.cbegin(), items.cend());
    QList<LarkGid> outermost;
    for (LarkGid gid : items) {
        const LarkNode *node = model.item(gid);
        // Unknown gids and repeats are skipped.
        if (!node || outermost.contains(gid))
            continue;
        bool underDropped = false;
        QSet<LarkGid> seen;
        // The whole parent chain counts, not just the direct parent: if 8 is under 6 and 6 under
        // 5, dropping 5 and 8 keeps only 5. The seen set ends the walk should the parent links
        // form a loop.
        for (LarkGid up = node->par; up != 0 && !seen.contains(up); up = model.item(up) ? model.item(up)->par : 0) {
            seen.insert(up);
            if (dropped.contains(up)) {
                underDropped = true;
                break;
            }
        }
        if (!underDropped)
            outermost.append(gid);
    }
    return outermost;
}
