// The blank rows a notepad keeps below its last section, so that the user can
// click into an empty row and type. They are topped up and pruned as the
// section grows and shrinks; none of that is an edit the user made, so it
// never takes the place of the undo state of their last real edit.

#include "views/panel/larkviewpanel.h"

#include "model/blankitem.h"
#include "model/larkchange.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/larkrowid.h"
#include "views/panel/outlinehelpers.h"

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

// New rows join the folder's own order of top-level items only where it keeps
// one. A folder without one shows its members in outline order, so rows added
// at the end of the outline end its section anyway; starting an order for it
// would hide the members that join it later by a check mark or a value.
bool keepsTopLevelOrder(const LarkModel &model, LarkGid folder)
{
    return !model.tliItems(folder).isEmpty();
}

// Shows what an edit of blank items changed: the rows of the items that
// differ from before are updated in place where the view can, so that a few
// blank rows at the end do not rebuild every row of a long outline.
void showBlankItemEdit(LarkOutlineView *view, const LarkModel &before, const LarkModel &now)
{
    view->refreshItems(LarkChange::between(before, now).touchedItems());
    view->update();
}

} // namespace

LarkGid LarkViewPanel::topmostAncestor(LarkGid gid) const
{
    if (!m_document || !m_document->model.item(gid))
        return gid;
    const LarkGid top = m_document->model.topLevelAncestor(gid);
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
    SectionCensus census;
    if (!m_document || !view || folder == 0)
        return census;
    const LarkModel &model = m_document->model;
    // The section starts at its first row (at the top for the only folder);
    // of the rows above it only the last item row counts, so they are not
    // looked up one by one.
    const int rows = view->rowCount();
    int start = 0;
    if (view->viewFolders().size() > 1 || folder != view->primaryFolder())
        while (start < rows && view->folderOfRow(start) != folder)
            ++start;
    for (int row = start - 1; row >= 0 && census.itemBefore == 0; --row)
        if (isItemRow(model, view->rowId(row)))
            census.itemBefore = LarkGid(view->rowId(row));
    for (int row = start; row < rows; ++row) {
        const LarkRowId id = view->rowId(row);
        if (view->folderOfRow(row) != folder || !isItemRow(model, id))
            continue;
        ++census.itemCount;
        if (!isBlankItem(model, LarkGid(id)))
            ++census.contentCount;
        census.lastItem = LarkGid(id);
    }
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
    const LarkModel &model = m_document->model;

    const LarkGid section = !folders.isEmpty() ? folders.last() : primary;
    if (section != 0) {
        if (model.isPhonebookFolder(section))
            return;
        const SectionCensus census = sectionCensus(view, section);
        const LarkModel before = model;
        if (census.itemCount < count)
            fillFolderSection(section, count, false);
        else if (pruneTrailingBlankItems(view, section, count, census))
            showBlankItemEdit(view, before, model);
        return;
    }

    // The whole outline: blank items belong at its top level, after the last
    // item with something in it.
    const LarkModel beforeMoves = model;
    if (moveStrayBlankItems(view))
        showBlankItemEdit(view, beforeMoves, model);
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
    const bool inFolderOrder = target != 0 && model.folder(target) && keepsTopLevelOrder(model, target);
    const LarkModel beforeBlanks = model;
    if (createBlankItems(view, target, last, last, count - items, inFolderOrder) > 0)
        showBlankItemEdit(view, beforeBlanks, model);
}

bool LarkViewPanel::moveStrayBlankItems(LarkOutlineView *view)
{
    LarkModel &model = m_document->model;
    int runStart = view->rowCount();
    for (int row = view->rowCount() - 1; row >= 0; --row) {
        const LarkRowId id = view->rowId(row);
        if (id == kFolderHeaderRowId)
            break;
        if (!isItemRow(model, id))
            continue;
        if (!isBlankInView(model, view, LarkGid(id)))
            break;
        runStart = row;
    }
    if (runStart >= view->rowCount())
        return false;

    LarkGid anchor = 0;
    for (int row = runStart - 1; row >= 0 && anchor == 0; --row) {
        const LarkRowId id = view->rowId(row);
        if (id == kFolderHeaderRowId)
            break;
        if (isItemRow(model, id) && !isBlankInView(model, view, LarkGid(id)))
            anchor = topmostAncestor(LarkGid(id));
    }
    if (anchor == 0)
        anchor = topmostAncestor(model.firstItemGid);

    QList<LarkGid> run;
    for (int row = runStart; row < view->rowCount(); ++row)
        if (isItemRow(model, view->rowId(row)))
            run.append(LarkGid(view->rowId(row)));

    const LarkModel before = model;
    bool moved = false;
    for (LarkGid blank : std::as_const(run)) {
        const LarkNode *node = model.item(blank);
        if (!node)
            continue;
        if ((node->par != 0 || node->lvl != 1) && anchor != 0 && anchor != blank) {
            if (!model.moveItem(blank, anchor, false))
                continue;
            moved = true;
        }
        if (model.item(blank)->par == 0)
            anchor = blank;
    }
    if (!moved)
        return false;
    model.sortTliListsByOutlineOrder();
    if (!m_document->db.transaction([&] { return m_document->db.saveStructure(model); })) {
        model = before;
        return false;
    }
    return true;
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
    const LarkModel &model = m_document->model;
    const LarkFolder *f = model.folder(folder);
    // The calendar's own date folders fill from appointments, never from a notepad.
    if (!f || model.isPhonebookFolder(folder) || (f->type == LarkFolder::Date && f->system))
        return false;

    view->refresh();
    const SectionCensus census = sectionCensus(view, folder);
    const bool inFolderOrder = keepsTopLevelOrder(model, folder);
    const LarkModel before = model;
    bool changed = false;
    if (!onlyWhenEmpty || census.contentCount == 0) {
        if (count > census.itemCount)
            changed = createBlankItems(view, folder, census.lastItem, census.lastItem, count - census.itemCount,
                                       inFolderOrder)
                      > 0;
        else
            changed = pruneTrailingBlankItems(view, folder, count, census);
    }
    if (!changed)
        return false;
    showBlankItemEdit(view, before, model);
    emit m_document->dataChanged();
    // This panel has shown the change already.
    m_changesSinceRefresh = 0;
    forgetAnnouncedChanges();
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

int LarkViewPanel::createBlankItems(LarkOutlineView *view, LarkGid folder, LarkGid afterItem, LarkGid folderAnchor,
                                    int count, bool inFolderOrder, LarkGid *lastCreated, int keepAtMost)
{
    if (!m_document || !view || count < 1)
        return 0;
    LarkModel &model = m_document->model;
    LarkDB &db = m_document->db;
    const LarkFolder *f = folder != 0 ? model.folder(folder) : nullptr;
    if (folder != 0 && !f)
        folder = 0;
    const bool check = f && f->type == LarkFolder::Check;
    const LarkModel before = model;

    // A folder whose top-level list was never kept gets one in outline order
    // first, so that the new rows land after the ones it shows.
    bool listsChanged = false;
    if (folder != 0 && inFolderOrder && model.tliItems(folder).isEmpty()) {
        QList<LarkGid> rebuilt;
        QSet<LarkGid> seen;
        const auto consider = [&](LarkGid gid) {
            const LarkNode *node = model.item(gid);
            if (gid == 0 || isSentinelRowId(gid) || !node || seen.contains(gid))
                return;
            if (node->home_folder == folder || model.folderItems(folder).contains(gid)
                || model.isItemInFolder(gid, folder)) {
                seen.insert(gid);
                rebuilt.append(gid);
            }
        };
        for (LarkGid gid : model.itemsInOutlineOrder(false))
            consider(gid);
        for (int row = 0; row < view->rowCount(); ++row)
            if (view->folderOfRow(row) == folder)
                consider(LarkGid(view->rowId(row)));
        if (!rebuilt.isEmpty()) {
            for (LarkGid gid : std::as_const(rebuilt))
                model.appendTliItem(folder, gid);
            listsChanged = true;
            if (keepAtMost >= 0)
                count = qMax(0, count - qMax(0, int(rebuilt.size()) - keepAtMost));
        }
    }

    QList<LarkGid> created;
    LarkGid anchor = afterItem;
    LarkGid listAnchor = folderAnchor;
    const bool ok = db.transaction([&] {
        for (int i = 0; i < count; ++i) {
            const LarkGid previous = anchor != 0 ? topmostAncestor(anchor) : 0;
            const LarkGid gid = model.item(previous) ? model.createSiblingItem(previous, QString())
                                                     : model.appendTopLevelItem(QString(), 1);
            LarkNode *node = model.mutableItem(gid);
            if (!node)
                break;
            node->home_folder = folder;
            node->skipLabel = true; // the blank flag: this item was made empty
            if (!db.insertItem(gid, node->nex, node->prv, node->par, node->sis, node->lvl, QString(""), 0, 0, folder)
                || !db.updateItemExtFlags(gid, node->extFlags()))
                return false;
            if (folder != 0) {
                model.setFolderValue(gid, folder, check ? QVariant(false) : QVariant(QString()));
                if (!db.saveFolderValueText(gid, folder, check ? QStringLiteral("0") : QString("")))
                    return false;
                if (inFolderOrder) {
                    const LarkGid top = listAnchor != 0 ? topmostAncestor(listAnchor) : 0;
                    model.insertTliItemAfter(folder, top, gid);
                    listsChanged = true;
                }
            }
            anchor = listAnchor = gid;
            created.append(gid);
        }
        return (!created.isEmpty() || listsChanged) && db.saveStructure(model);
    });
    if (!ok) {
        model = before;
        return 0;
    }
    if (lastCreated)
        *lastCreated = anchor;
    for (LarkGid gid : std::as_const(created))
        m_pendingBlankItems.insert(gid);
    return int(created.size());
}
