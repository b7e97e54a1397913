// The blank rows a notepad keeps below its last section, so that the user can
// click into an empty row and type. They are topped up and pruned as the
// section grows and shrinks; none of that is an edit the user made, so it
// never takes the place of the undo state of their last real edit.

#include "views/panel/larkviewpanel.h"

#include "items/blankitems.h"
#include "model/blankitem.h"
#include "model/larkchange.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/larkrowid.h"
#include "views/panel/outlinehelpers.h"
#include "views/panel/outlinerows.h"

#include <QScopedValueRollback>
#include <QSet>

namespace {

bool isItemRow(const LarkModel &model, LarkRowId id)
{
    return id != 0 && !isSentinelRowId(id) && model.item(LarkGid(id));
}

// Blank, and not a row the user is working in (the view draws those with all
// their text, new items included, so they never count as spare rows).
bool isBlankInView(const LarkModel &model, const LarkOutlineView *view, LarkGid gid)
{
    return isBlankItem(model, gid) && !view->isItemFullText(gid);
}

} // namespace

// Shows what the edit of blank items just made changed: the rows of the items
// it names are updated in place where the view can, so that a few blank rows
// at the end do not rebuild every row of a long outline. When that edit is
// all the panel has yet to show, the refresh it queued has nothing left.
void LarkViewPanel::showBlankItemEdit(LarkOutlineView *view)
{
    view->refreshItems(m_document->lastChange().touchedItems());
    view->update();
    if (m_changesSinceRefresh <= 1)
        catchUpWithDocument();
}

LarkGid LarkViewPanel::topmostAncestor(LarkGid gid) const
{
    if (!m_document || !m_document->model().item(gid))
        return gid;
    const LarkGid top = m_document->model().topLevelAncestor(gid);
    return top != 0 ? top : gid;
}

bool LarkViewPanel::trailingPassApplies(const LarkOutlineView *view) const
{
    if (!m_document || !view || view->isReadOnly() || view->outlineMode() != OutlineNotepad
        || view->wantedTrailingEmptyItems() <= 0)
        return false;
    // Rows a filter, a hoist or hidden blanks keep out of sight are still in
    // the section: counting only what is shown would make blanks without end.
    return !view->filterActive() && !view->hasRowPredicate() && view->quickFilterText().isEmpty()
           && !view->hoistActive() && !view->hidesBlankItems();
}

LarkViewPanel::SectionCensus LarkViewPanel::sectionCensus(const LarkOutlineView *view, LarkGid folder) const
{
    return sectionCensus(view, folder, -1);
}

LarkViewPanel::SectionCensus LarkViewPanel::sectionCensus(const LarkOutlineView *view, LarkGid folder,
                                                          int countUpTo) const
{
    SectionCensus census;
    if (!m_document || !view || folder == 0)
        return census;
    const LarkModel &model = m_document->model();
    // The section starts at its first row (at the top for the only folder);
    // of the rows above it only the last item row counts, so they are not
    // looked up one by one.
    const int rows = view->rowCount();
    int start = 0;
    if (view->viewFolders().size() > 1 || folder != view->primaryFolder())
        while (start < rows && view->folderOfRow(start) != folder)
            ++start;
    for (int row = rows - 1; row >= start && (countUpTo < 0 || census.itemCount < countUpTo); --row) {
        const LarkRowId id = view->rowId(row);
        if (view->folderOfRow(row) != folder || !isItemRow(model, id))
            continue;
        ++census.itemCount;
        if (!isBlankItem(model, LarkGid(id)))
            ++census.contentCount;
        if (census.lastItem == 0)
            census.lastItem = LarkGid(id);
    }
    for (int row = start - 1; row >= 0 && census.itemBefore == 0; --row)
        if (isItemRow(model, view->rowId(row)))
            census.itemBefore = LarkGid(view->rowId(row));
    if (census.lastItem == 0)
        census.lastItem = census.itemBefore;
    return census;
}

void LarkViewPanel::ensureTrailingEmptyItems(LarkOutlineView *view, int count)
{
    if (!trailingPassApplies(view))
        return;
    const QList<LarkGid> &folders = view->viewFolders();
    const LarkGid primary = view->primaryFolder();
    if (folders.isEmpty() && primary == 0 && !view->showAllWithoutFolder())
        return;
    const LarkModel &model = m_document->model();

    const LarkGid section = !folders.isEmpty() ? folders.last() : primary;
    if (section != 0) {
        if (model.isPhonebookFolder(section))
            return;
        // Past `count` rows and the blank run at the end, more rows change
        // nothing of what is kept.
        const int trailing = int(collectTrailingEmptyItems(m_document, view, section).size());
        const SectionCensus census = sectionCensus(view, section, count + trailing);
        if (census.itemCount < count) {
            const QScopedValueRollback<const LarkOutlineView *> current(m_rowsCurrentFor, view);
            fillFolderSection(section, count, false);
        } else if (pruneTrailingBlankItems(view, section, count, census))
            showBlankItemEdit(view);
        return;
    }

    // The whole outline: blank items belong at its top level, after the last
    // item with something in it.
    if (moveStrayBlankItems(view))
        showBlankItemEdit(view);
    // Counting stops at `count`: a long outline wants no blank rows.
    int items = 0;
    for (int row = 0; row < view->rowCount() && items < count; ++row)
        items += isItemRow(model, view->rowId(row)) ? 1 : 0;
    if (count - items < 1)
        return;
    int lastRow = view->rowCount() - 1;
    while (lastRow >= 0 && !isItemRow(model, view->rowId(lastRow)))
        --lastRow;
    const LarkGid last = lastRow >= 0 ? LarkGid(view->rowId(lastRow)) : 0;
    LarkGid target = primary;
    if (target == 0 && lastRow >= 0)
        target = view->folderOfRow(lastRow);
    if (target == 0 && folders.size() == 1)
        target = folders.first();
    if (target != 0 && model.isPhonebookFolder(target))
        return;
    if (createBlankItems(view, target, last, count - items) > 0)
        showBlankItemEdit(view);
}

bool LarkViewPanel::moveStrayBlankItems(LarkOutlineView *view)
{
    const LarkModel &model = m_document->model();
    const OutlineRows rows(view);
    // Tidying blank rows is no edit of the user's: their undo stays.
    LarkEdit edit(*m_document, LarkEdit::FollowsUndo);
    return ::moveStrayBlankItems(edit, rows, [&](LarkGid gid) { return isBlankInView(model, view, gid); })
           && edit.commit();
}

bool LarkViewPanel::fillFolderSection(LarkGid folder, int count, bool onlyWhenEmpty)
{
    if (m_trailingEmptiesBusy || folder == 0 || count < 1 || !m_document)
        return false;
    const QScopedValueRollback<bool> busy(m_trailingEmptiesBusy, true);
    auto *view = qobject_cast<LarkOutlineView *>(currentView());
    if (!trailingPassApplies(view))
        return false;
    const QList<LarkGid> &folders = view->viewFolders();
    if (folders.size() >= 2 && folder != folders.last())
        return false;
    const LarkModel &model = m_document->model();
    const LarkFolder *f = model.folder(folder);
    // The calendar's own date folders fill from appointments, never from a notepad.
    if (!f || model.isPhonebookFolder(folder) || (f->type == LarkFolder::Date && f->system))
        return false;

    if (view != m_rowsCurrentFor)
        view->refresh();
    const SectionCensus census = sectionCensus(view, folder);
    bool changed = false;
    if (!onlyWhenEmpty || census.contentCount == 0) {
        if (count > census.itemCount)
            changed = createBlankItems(view, folder, census.lastItem, count - census.itemCount) > 0;
        else
            changed = pruneTrailingBlankItems(view, folder, count, census);
    }
    if (!changed)
        return false;
    showBlankItemEdit(view);
    return true;
}

bool LarkViewPanel::pruneTrailingBlankItems(LarkOutlineView *view, LarkGid folder, int count,
                                            const SectionCensus &census)
{
    const QList<LarkGid> trailing = collectTrailingEmptyItems(m_document, view, folder);
    if (trailing.isEmpty())
        return false;
    int keep = count + int(trailing.size()) - census.itemCount;
    if (keep <= 0)
        keep = 20;
    if (trailing.size() <= keep)
        return false;
    return deleteBlankItemsKeepingUndo(m_document, trailing.mid(0, trailing.size() - keep));
}

int LarkViewPanel::createBlankItems(LarkOutlineView *view, LarkGid folder, LarkGid afterItem, int count)
{
    if (!m_document || !view || count < 1)
        return 0;
    QList<LarkGid> created;
    // Blank rows hold nothing to restore: the user's undo stays.
    LarkEdit edit(*m_document, LarkEdit::FollowsUndo);
    const int made = ::createBlankItems(edit, folder, afterItem, count, &created);
    if ((made == 0 && edit.change().isEmpty()) || !edit.commit())
        return 0;
    for (LarkGid gid : std::as_const(created))
        m_pendingBlankItems.insert(gid);
    return made;
}
