/*
 * Creates empty items, lifts those left at the end of the shown rows to the top level, and settles
 * one once text is typed into it. Every change goes through the edit, while the model reference
 * taken from it is read again after each step. Moving an item can leave the folders' own top-level
 * lists out of step, so the functions that move also rewrite those lists.
 */
#include "items/blankitems.h"

#include "items/membership.h"
#include "model/blankitem.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"


namespace {

// Climbs to the top-level item over gid. An id the model does not hold, 0 included, comes back
// unchanged, so callers check the result themselves.
LarkGid topmost(const LarkModel &model, LarkGid gid)
{
    if (!model.item(gid))
        return gid;
    const LarkGid top = model.topLevelAncestor(gid);
    return top != 0 ? top : gid;
}

} // namespace

// Returns how many items were made, which can be fewer than count when the edit stops accepting
// them. An item counts only after both its insertion and its blank mark succeed.
int createBlankItems(LarkEdit &edit, LarkGid folder, LarkGid afterItem, int count, QList<LarkGid> *created)
{
    if (created)
        created->clear();
    if (count < 1 || !edit.isOk())
        return 0;
    const LarkModel &model = edit.model();
    // A folder the model does not know is treated as none, and the items are still created.
    if (folder != 0 && !model.folder(folder))
        folder = 0;
    int made = 0;
    LarkGid anchor = afterItem;
    for (int i = 0; i < count; ++i) {
        // Inserting after the topmost ancestor keeps new items at the top level: with a child of A
        // as anchor, the first goes after A. Each new item then becomes the anchor, so the run
        // stays in order.
        const LarkGid previous = anchor != 0 ? topmost(model, anchor) : 0;
        const LarkGid gid = edit.insertItem(model.item(previous) ? previous : 0,
                                            model.item(previous) ? LarkEdit::After : LarkEdit::End, QString(), folder);
        if (gid == 0)
            break;
        // The blank mark: this item was made empty, and takes no outline label.
        if (!edit.setItemFlag(gid, LarkEdit::SkipLabel, true))
            return made;
        anchor = gid;
        if (created)
            created->append(gid);
        ++made;
    }
    return made;
}

// Returns true only when something moved and the folder orders were stored. False covers both
// nothing to do and a failure, which edit.isOk() tells apart.
bool moveStrayBlankItems(LarkEdit &edit, const ShownRows &rows, const std::function<bool(LarkGid)> &isBlank)
{
    const LarkModel &model = edit.model();
    // Starts past the last row, meaning no run found. With six rows of which the last two are
    // blank, the upward scan stops at row 3 and leaves runStart at 4.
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

    // Looks for the nearest item with content above the run, but not beyond its folder header. If
    // there is none, the outline's first item gives the anchor.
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

    // Ids are gathered before the first move, so the loop below does not depend on row positions.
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
            // A refused move only skips this blank as long as the edit is still sound; a failed
            // edit ends the whole run.
            if (!edit.moveItem(blank, anchor, false)) {
                if (!edit.isOk())
                    return false;
                continue;
            }
            moved = true;
        }
        // The next blank goes after this one, which keeps the run's order.
        if (model.item(blank)->par == 0)
            anchor = blank;
    }
    if (!moved)
        return false;
    // Every folder's own order follows the outline again.
    QList<LarkGid> folders = model.tliLists.keys();
    // Sorting is done on a copy because the model is read-only here; the resulting lists are then
    // stored through the edit.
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
    // Fetched again after the flag change instead of relying on the earlier pointer.
    node = model.item(item);
    const int row = rows.rowOf(item);
    // Only a shown item still at the top level is placed; one already nested keeps its position.
    if (node->par == 0 && node->lvl == 1 && row >= 0) {
        const LarkGid section = rows.folderOfRow(row);
        for (int r = row - 1; r >= 0; --r) {
            if (rows.isFolderHeader(r) || rows.folderOfRow(r) != section)
                break;
            const LarkGid id = rows.itemAt(r);
            const LarkNode *above = id != 0 ? model.item(id) : nullptr;
            // Blank rows are passed over, so the level comes from the nearest item with content.
            // Below A and its child A1, the typed item joins A1's level; directly below A it stays
            // on top.
            if (!above || isBlankItem(model, *above))
                continue;
            if (above->par == 0)
                break; // the top level is the level of the item above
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
            break;
        }
    }
    return joinHomeFolder(edit, item);
}

bool joinHomeFolder(LarkEdit &edit, LarkGid item)
{
    const LarkModel &model = edit.model();
    const LarkNode *node = model.item(item);
    if (!node || !edit.isOk())
        return edit.isOk();
    const LarkGid home = node->home_folder;
    if (home == 0 || !model.folder(home))
        return true;
    // The value is written only if the item is not in its home folder yet and does not already
    // carry that value.
    const QVariant value = joiningValue(model, home, false, QDate());
    if (!model.isItemInFolder(item, home) && model.folderValue(item, home) != value
        && !edit.setFolderValue(item, home, value))
        return false;
    node = model.item(item);
    QList<LarkGid> top = model.tliItems(home);
    // A child, an empty list or an item already listed needs no change of order.
    if (node->par != 0 || top.isEmpty() || top.contains(item))
        return true;
    // Where the section showed it: after the nearest listed top-level item
    // before it. Those lie mostly at the end of the list.
    qsizetype at = 0;
    qsizetype steps = 0;
    // With the list A, C, D and the outline A, B, item, C, the walk passes unlisted B, finds A and
    // yields A, item, C, D. Without a match the item goes first. The step limit ends the walk even
    // if the links form a loop.
    for (const LarkNode *x = model.item(node->prv); x && steps <= model.items.size(); x = model.item(x->prv), ++steps) {
        if (x->par != 0)
            continue;
        const qsizetype listed = top.lastIndexOf(x->gid);
        if (listed >= 0) {
            at = listed + 1;
            break;
        }
    }
    top.insert(at, item);
    return edit.setTopLevelItems(home, top);
}
