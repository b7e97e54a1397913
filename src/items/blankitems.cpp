#include "items/blankitems.h"

#include "model/blankitem.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"

#include <QSet>

namespace {

LarkGid topmost(const LarkModel &model, LarkGid gid)
{
    if (!model.item(gid))
        return gid;
    const LarkGid top = model.topLevelAncestor(gid);
    return top != 0 ? top : gid;
}

} // namespace

int createBlankItems(LarkEdit &edit, LarkGid folder, LarkGid afterItem, LarkGid folderAnchor, int count,
                     bool inFolderOrder, const ShownRows *rows, QList<LarkGid> *created, int keepAtMost)
{
    if (created)
        created->clear();
    if (count < 1 || !edit.isOk())
        return 0;
    const LarkModel &model = edit.model();
    const LarkFolder *f = folder != 0 ? model.folder(folder) : nullptr;
    if (folder != 0 && !f)
        folder = 0;
    const bool check = f && f->type == LarkFolder::Check;

    // A folder whose top-level list was never kept gets one in outline order
    // first, so that the new rows land after the ones it shows.
    if (folder != 0 && inFolderOrder && model.tliItems(folder).isEmpty()) {
        QList<LarkGid> rebuilt;
        QSet<LarkGid> seen;
        const auto consider = [&](LarkGid gid) {
            const LarkNode *node = model.item(gid);
            if (gid == 0 || !node || seen.contains(gid))
                return;
            if (node->home_folder == folder || model.folderItems(folder).contains(gid)
                || model.isItemInFolder(gid, folder)) {
                seen.insert(gid);
                rebuilt.append(gid);
            }
        };
        for (LarkGid gid : model.itemsInOutlineOrder(false))
            consider(gid);
        if (rows)
            for (int row = 0; row < rows->rowCount(); ++row)
                if (rows->folderOfRow(row) == folder)
                    consider(rows->itemAt(row));
        if (!rebuilt.isEmpty()) {
            if (!edit.setTopLevelItems(folder, rebuilt))
                return 0;
            if (keepAtMost >= 0)
                count = qMax(0, count - qMax(0, int(rebuilt.size()) - keepAtMost));
        }
    }

    int made = 0;
    LarkGid anchor = afterItem;
    LarkGid listAnchor = folderAnchor;
    for (int i = 0; i < count; ++i) {
        const LarkGid previous = anchor != 0 ? topmost(model, anchor) : 0;
        const LarkGid gid = edit.insertItem(model.item(previous) ? previous : 0,
                                            model.item(previous) ? LarkEdit::After : LarkEdit::End, QString(), folder);
        if (gid == 0)
            break;
        // The blank mark: this item was made empty, and takes no outline label.
        if (!edit.setItemFlag(gid, LarkEdit::SkipLabel, true))
            return made;
        if (folder != 0) {
            if (!edit.setFolderValue(gid, folder, check ? QVariant(false) : QVariant(QString(QLatin1String("")))))
                return made;
            if (inFolderOrder) {
                QList<LarkGid> top = model.tliItems(folder);
                const LarkGid after = listAnchor != 0 ? topmost(model, listAnchor) : 0;
                const qsizetype at = top.indexOf(after);
                top.insert(at >= 0 ? at + 1 : top.size(), gid);
                if (!edit.setTopLevelItems(folder, top))
                    return made;
            }
        }
        anchor = listAnchor = gid;
        if (created)
            created->append(gid);
        ++made;
    }
    return made;
}

bool moveStrayBlankItems(LarkEdit &edit, const ShownRows &rows, const std::function<bool(LarkGid)> &isBlank)
{
    const LarkModel &model = edit.model();
    int runStart = rows.rowCount();
    for (int row = rows.rowCount() - 1; row >= 0; --row) {
        if (rows.isFolderHeader(row))
            break;
        const LarkGid id = rows.itemAt(row);
        if (id == 0 || !model.item(id))
            continue;
        if (!isBlank(id))
            break;
        runStart = row;
    }
    if (runStart >= rows.rowCount())
        return false;

    LarkGid anchor = 0;
    for (int row = runStart - 1; row >= 0 && anchor == 0; --row) {
        if (rows.isFolderHeader(row))
            break;
        const LarkGid id = rows.itemAt(row);
        if (id != 0 && model.item(id) && !isBlank(id))
            anchor = topmost(model, id);
    }
    if (anchor == 0)
        anchor = topmost(model, model.firstItemGid);

    QList<LarkGid> run;
    for (int row = runStart; row < rows.rowCount(); ++row)
        if (model.item(rows.itemAt(row)))
            run.append(rows.itemAt(row));

    bool moved = false;
    for (LarkGid blank : std::as_const(run)) {
        const LarkNode *node = model.item(blank);
        if (!node)
            continue;
        if ((node->par != 0 || node->lvl != 1) && anchor != 0 && anchor != blank) {
            if (!edit.moveItem(blank, anchor, false)) {
                if (!edit.isOk())
                    return false;
                continue;
            }
            moved = true;
        }
        if (model.item(blank)->par == 0)
            anchor = blank;
    }
    if (!moved)
        return false;
    // Every folder's own order follows the outline again.
    QList<LarkGid> folders = model.tliLists.keys();
    LarkModel sorted = model;
    sorted.sortTliListsByOutlineOrder();
    for (LarkGid folder : std::as_const(folders))
        if (!edit.setTopLevelItems(folder, sorted.tliItems(folder)))
            return false;
    return true;
}

bool settleTypedBlankItem(LarkEdit &edit, const ShownRows &rows, LarkGid item, bool *moved)
{
    if (moved)
        *moved = false;
    const LarkModel &model = edit.model();
    const LarkNode *node = model.item(item);
    if (!node || !edit.isOk())
        return edit.isOk();
    if (node->skipLabel && !edit.setItemFlag(item, LarkEdit::SkipLabel, false))
        return false;
    node = model.item(item);
    const LarkGid home = node->home_folder;
    const LarkFolder *f = home != 0 ? model.folder(home) : nullptr;
    if (f && !node->folderValues.contains(home) && !model.isItemInFolder(item, home)) {
        const bool check = f->effectiveType() == LarkFolder::Check;
        if (!edit.setFolderValue(item, home, check ? QVariant(true) : QVariant(QString(QLatin1String("")))))
            return false;
    }
    node = model.item(item);
    const int row = rows.rowOf(item);
    if (node->par != 0 || node->lvl != 1 || row < 0)
        return true;
    const LarkGid section = rows.folderOfRow(row);
    for (int r = row - 1; r >= 0; --r) {
        if (rows.isFolderHeader(r) || rows.folderOfRow(r) != section)
            return true;
        const LarkGid id = rows.itemAt(r);
        const LarkNode *above = id != 0 ? model.item(id) : nullptr;
        if (!above || isBlankItem(model, *above))
            continue;
        if (above->par == 0)
            return true; // the top level is the level of the item above
        if (!edit.moveItem(item, above->gid, false))
            return edit.isOk();
        if (moved)
            *moved = true;
        // A child is no top-level item of any folder's own order.
        const QList<LarkGid> folders = model.tliLists.keys();
        for (LarkGid folder : folders) {
            QList<LarkGid> top = model.tliItems(folder);
            if (top.removeAll(item) > 0 && !edit.setTopLevelItems(folder, top))
                return false;
        }
        return true;
    }
    return true;
}
