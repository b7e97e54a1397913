/*
 * Finds and removes the blank items that trail a folder's section in an outline view, and tells
 * what stands next to an item for the move commands. The collectors read the view's rows, where a
 * header row opens a section, and turn to the model's top-level lists for what the rows do not
 * tell. Their result is a plain list of gids, which a caller can pass on to one of the delete
 * functions. No state is kept between calls.
 */
#include "views/panel/outlinehelpers.h"

#include "model/blankitem.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/larkrowid.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// A row id is either an item's gid or a sentinel for a row without an item, such as a header. The
// model is asked about a row id only after this test.
bool isItemRow(LarkRowId id)
{
    return id != 0 && !isSentinelRowId(id);
}

bool isBlank(const LarkModel &model, LarkRowId id)
{
    return isItemRow(id) && isBlankItem(model, LarkGid(id));
}

// A sentinel row is neither blank nor real, so this is not the opposite of isBlank; it matters
// which of the two ends a run.
bool isRealItem(const LarkModel &model, LarkRowId id)
{
    return isItemRow(id) && model.item(LarkGid(id)) && !isBlankItem(model, LarkGid(id));
}

// The blank top-level items at the end of the folder, last first.
QList<LarkGid> trailingBlankTopLevel(const LarkModel &model, LarkGid folder, const LarkOutlineView *protectedIn)
{
    QList<LarkGid> found;
    const QList<LarkGid> &top = model.tliItems(folder);
    for (auto it = top.crbegin(); it != top.crend(); ++it) {
        // An item drawn in full ends the run even when it is blank, so it and the blanks before it
        // stay out of the list.
        if (protectedIn && protectedIn->isItemFullText(*it))
            break;
        if (!isBlankItem(model, *it))
            break;
        found.append(*it);
    }
    return found;
}

} // namespace

QList<LarkGid> collectTrailingEmptyItems(LarkDocument *document, LarkOutlineView *view, LarkGid folder)
{
    if (!document || folder == 0)
        return {};
    const LarkModel &model = document->model();
    if (view && view->rowCount() > 0) {
        // The section's end counts as open while last is still the view's final row. With 8 rows,
        // the folder's header at 0 and other headers at 5 and 7, first becomes 1 and last 7; row 5
        // sets last to 4, and row 7 then changes nothing.
        int first = -1;
        int last = -1;
        for (int row = 0; row < view->rowCount(); ++row) {
            if (view->rowId(row) != kFolderHeaderRowId)
                continue;
            const LarkGid headerFolder = view->folderOfRow(row);
            if (headerFolder == folder) {
                first = row + 1;
                last = view->rowCount() - 1;
            } else if (first >= 0 && last == view->rowCount() - 1) {
                last = row - 1;
            }
        }
        // Once the header is found the view's answer stands, even an empty one. A header with no
        // rows below it gives last < first, and the loop does not run.
        if (first >= 0) {
            QList<LarkGid> found;
            for (int row = last; row >= first; --row) {
                const LarkRowId id = view->rowId(row);
                // A sentinel row ends the run here, because isBlank is false for it.
                if (view->isItemFullText(LarkGid(id)) || !isBlank(model, id))
                    break;
                found.append(LarkGid(id));
            }
            return found;
        }
    }
    return trailingBlankTopLevel(model, folder, view);
}

QList<LarkGid> collectTrailingEmptyItemsOfFolders(LarkDocument *document, LarkOutlineView *view,
                                                  const QList<LarkGid> &folders, int limit)
{
    if (!document || !view || folders.isEmpty() || (limit != -1 && limit <= 0))
        return {};
    const LarkModel &model = document->model();
    // Here limit is either positive or -1, and -1 takes the whole list. A limit above the list's
    // size does too, since mid stops at the end.
    const QList<LarkGid> listed = limit > 0 ? folders.mid(0, limit) : folders;
    QSet<LarkGid> wanted;
    for (LarkGid gid : listed)
        if (gid != 0)
            wanted.insert(gid);
    QList<LarkGid> found;
    QSet<LarkGid> taken;

    // Sections start at header rows; rows above the first header belong to the
    // folder the view gives its first row.
    const auto takeSection = [&](int begin, int end, LarkGid folder) {
        if (!wanted.contains(folder))
            return;
        // Only the rows after the section's last real item count, so the
        // search starts from the section's end.
        int lastReal = end - 1;
        // With rows 3 to 7 being real, blank, real, insert row, blank, lastReal stops at 5 and
        // only row 7 is collected; the blank at row 4 lies between real items and stays. Without a
        // real item lastReal ends at begin - 1 and the whole section is searched.
        while (lastReal >= begin && !isRealItem(model, view->rowId(lastReal)))
            --lastReal;
        for (int row = lastReal + 1; row < end; ++row) {
            const LarkRowId id = view->rowId(row);
            if (isBlank(model, id) && !taken.contains(LarkGid(id))) {
                taken.insert(LarkGid(id));
                found.append(LarkGid(id));
            }
        }
    };
    if (view->rowCount() > 0) {
        int begin = 0;
        // When row 0 is itself a header, the first call gets the empty range 0 to 0 and adds
        // nothing.
        LarkGid folder = view->folderOfRow(0);
        for (int row = 0; row < view->rowCount(); ++row) {
            if (view->rowId(row) != kFolderHeaderRowId)
                continue;
            takeSection(begin, row, folder);
            begin = row + 1;
            folder = view->folderOfRow(row);
        }
        // No header follows the last section, so the loop above leaves it open and it is taken
        // here.
        takeSection(begin, view->rowCount(), folder);
    }
    for (LarkGid folder : listed) {
        if (folder == 0)
            continue;
        // This pass reads the model's order, so it also finds trailing blanks that have no row in
        // the view. The taken set keeps out those the first pass has found.
        for (LarkGid gid : trailingBlankTopLevel(model, folder, nullptr)) {
            if (!taken.contains(gid)) {
                taken.insert(gid);
                found.append(gid);
            }
        }
    }
    return found;
}

int countFoldersUpToLastContent(LarkDocument *document, LarkOutlineView *view, const QList<LarkGid> &folders)
{
    if (!document || folders.isEmpty())
        return 0;
    const LarkModel &model = document->model();
    int lastWithContent = -1;
    if (view) {
        // A view without rows shows no content, so the count is 0 whatever the model holds.
        if (view->rowCount() == 0)
            return 0;
        int index = 0;
        for (int row = 0; row < view->rowCount(); ++row) {
            const LarkRowId id = view->rowId(row);
            if (id == kFolderHeaderRowId) {
                // Items above the first header count for the first folder, as index starts at 0.
                // The last real row decides the result, which relies on the view showing the
                // folders in the order of the list.
                const int at = int(folders.indexOf(view->folderOfRow(row)));
                if (at >= 0)
                    index = at;
            } else if (isRealItem(model, id)) {
                lastWithContent = index;
            }
        }
    } else {
        for (int i = 0; i < folders.size(); ++i)
            for (LarkGid gid : model.tliItems(folders.at(i)))
                if (isRealItem(model, gid))
                    lastWithContent = i;
    }
    // An index becomes a count: with folders A, B and C and the last real item under B,
    // lastWithContent is 1 and the result 2.
    return lastWithContent < 0 ? 0 : qMin(int(folders.size()), lastWithContent + 1);
}

bool deleteItemsWithValues(LarkDocument *document, const QList<LarkGid> &gids)
{
    // One undoable edit: every row of the items, their links and the
    // folders' lists, or nothing.
    return document && !gids.isEmpty() && document->deleteItems(gids);
}

bool deleteBlankItemsKeepingUndo(LarkDocument *document, const QList<LarkGid> &gids)
{
    if (!document || gids.isEmpty())
        return false;
    LarkEdit edit(*document, LarkEdit::FollowsUndo);
    // The commit is reached only when the deletion was accepted.
    return edit.deleteItems(gids) && edit.commit();
}

bool adjoinsOtherFolderSection(const LarkOutlineView *view, LarkGid item, bool up)
{
    if (!view)
        return false;
    const int row = view->rowOf(item);
    if (row < 0)
        return false;
    const LarkGid folder = view->folderOfRow(row);
    if (folder == 0)
        return false;
    const int step = up ? -1 : 1;
    for (int r = row + step; r >= 0 && r < view->rowCount(); r += step) {
        const LarkRowId id = view->rowId(r);
        if (id == kFolderHeaderRowId) {
            const LarkGid other = view->folderOfRow(r);
            return other != 0 && other != folder;
        }
        // The blank rows the section keeps to type into hold no place in the
        // folder's order: a step passes them.
        const LarkNode *node = isItemRow(id) && view->model() ? view->model()->item(LarkGid(id)) : nullptr;
        if (node && isBlankRowOf(*node, folder))
            continue;
        // Another item in between means that the item is not at the edge of its section. Rows that
        // are neither item nor header are passed over.
        if (isItemRow(id))
            return false;
    }
    return false;
}

bool hasItemAbove(LarkDocument *document, const LarkOutlineView *view, LarkGid item)
{
    if (!view)
        return false;
    const int row = view->rowOf(item);
    // This covers an item without a row (-1) as well as one in the top row.
    if (row <= 0)
        return false;
    if (view->outlineMode() == OutlineDay) {
        for (int r = row - 1; r >= 0; --r) {
            const LarkRowId id = view->rowId(r);
            if (!isItemRow(id))
                continue;
            // The loop returns at the nearest item row, so rows further up do not matter. The
            // answer is no when that row is the item's parent, when there is no document, or when
            // the model does not know the row's item.
            const LarkNode *node = document ? document->model().item(item) : nullptr;
            const bool known = document && document->model().item(LarkGid(id));
            return known && !(node && node->par == LarkGid(id));
        }
        return false;
    }
    return isItemRow(view->rowId(row - 1));
}
