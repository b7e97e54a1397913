// Drags that end in a view of the panel: items moved inside a view become one
// undoable edit that writes only what moved, items moved into another folder
// section or dropped from another view change folder lists, and a reordered
// set of folder sections is kept in the notepad.

#include "views/panel/larkviewpanel.h"

#include "model/larkchange.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larknotepad.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/panel/outlinehelpers.h"
#include "widgets/dialogmessage.h"

#include <QPointer>

void LarkViewPanel::wireDragAndDrop(LarkOutlineView *view)
{
    if (!view || view->property("_lkDragAndDropWired").toBool())
        return;
    view->setProperty("_lkDragAndDropWired", true);
    const QPointer<LarkOutlineView> guarded(view);
    view->setItemDragHandler([this, guarded](const ItemDragMove &move, ItemDragResult *result) {
        return guarded && applyItemDrag(guarded, move, result);
    });
    connect(view, &LarkOutlineView::itemsMovedToFolder, this,
            [this, view](LarkGid from, LarkGid to, const QList<LarkGid> &items, LarkGid after) {
                onItemsMovedToFolder(view, from, to, items, after);
            });
    connect(view, &LarkOutlineView::itemsLinkedToFolder, this,
            [this, view](LarkGid folder, const QList<LarkGid> &items, LarkGid targetItem, LarkGid sourceFolder) {
                onItemsLinkedToFolder(view, folder, items, targetItem, sourceFolder);
            });
    connect(view, &LarkOutlineView::folderSectionOrderChanged, this,
            [this, view](const QList<LarkGid> &folders, LarkGid moved) {
                // Typing in the view is kept before its sections change.
                commitEditorWithoutReopen(view);
                onFolderSectionOrderChanged(view, folders);
                tidySectionsAfterReorder(view, folders, moved);
            });
    wireDateDrops(view);
}

// Items dropped on a tickler section or on a time of the day grid get their
// date there, whichever view holds that surface.
void LarkViewPanel::wireDateDrops(LarkOutlineView *view)
{
    if (!view || view->property("_lkDateDropsWired").toBool())
        return;
    view->setProperty("_lkDateDropsWired", true);
    connect(view, &LarkOutlineView::itemsDroppedOnDateFolder, this,
            [this, view](LarkGid folder, const QList<LarkGid> &items, LarkGid after, LarkOutlineView *source) {
                dropItemsOnTicklerFolder(view, folder, items, after, source);
            });
    connect(view, &LarkOutlineView::itemsDroppedOnCalendarTime, this,
            [this](const QList<LarkGid> &items, const QDate &date, const QTime &time, LarkOutlineView *source) {
                dropItemsOnCalendarDay(items, date, time, source);
            });
}

// The rows an outline move changes: the links and level of each item whose
// place differs, and the top-level lists that differ; nothing else.
bool LarkViewPanel::writeOutlineChanges(const LarkModel &before)
{
    const LarkModel &model = m_document->model;
    const LarkChange change = LarkChange::between(before, model);
    for (LarkGid gid : change.itemsWritten) {
        const LarkNode *node = model.item(gid);
        const LarkNode *was = before.item(gid);
        if (!node)
            continue;
        if (!was || was->nex != node->nex || was->prv != node->prv || was->par != node->par || was->sis != node->sis)
            if (!m_document->db.updateItemLinks(gid, node->nex, node->prv, node->par, node->sis))
                return false;
        if ((!was || was->lvl != node->lvl) && !m_document->db.updateItemLevel(gid, node->lvl))
            return false;
    }
    for (LarkGid folder : change.folderLists)
        if (before.tliItems(folder) != model.tliItems(folder)
            && !m_document->db.saveTliItemsOfFolder(folder, model.tliItems(folder)))
            return false;
    return true;
}

bool LarkViewPanel::applyItemDrag(LarkOutlineView *view, const ItemDragMove &move, ItemDragResult *result)
{
    if (!m_document || !view || view->isReadOnly())
        return false;
    ItemDragResult outcome;
    bool failed = false;
    // The state from before the first move becomes the undo snapshot, so Undo
    // puts the outline back as it was before the drag, and only that.
    const bool ok = m_document->runUndoableEdit([&] {
        const LarkModel before = m_document->model;
        outcome = LarkOutlineView::moveDraggedItems(m_document->model, move);
        if (!outcome.moved && !outcome.reordered)
            return false;
        failed = !writeOutlineChanges(before);
        return !failed;
    });
    if (!ok) {
        if (failed)
            DialogMessage::warning(this, tr("Move Items"), tr("Could not move the items. Nothing was changed."),
                                   DialogMessage::Ok);
        return false;
    }
    refreshAfterStructureEdit(view);
    outcome.rowsRebuilt = true;
    if (result)
        *result = outcome;
    return true;
}

// The sections' new order is the notepad's folder list from now on.
void LarkViewPanel::onFolderSectionOrderChanged(LarkOutlineView *view, const QList<LarkGid> &folders)
{
    if (view == m_mainView)
        m_shownFolders = folders;
    LarkNotepad *notepad = notepadOfView(view);
    if (!notepad)
        return;
    const QList<quint64> previous = notepad->folderGids;
    notepad->folderGids.clear();
    for (LarkGid g : folders)
        notepad->folderGids.append(g);
    if (!notepadHost()->hostSaveNotepads()) {
        notepad->folderGids = previous;
        emit statusMessage(tr("Could not save the order of the folders."), 5000);
    }
}

// Blank items belong below the last section only: a section dragged away from
// the end leaves its trailing blanks behind (they are deleted), and whichever
// section ends the view now gets its 20 to type into.
void LarkViewPanel::tidySectionsAfterReorder(LarkOutlineView *view, const QList<LarkGid> &folders, LarkGid moved)
{
    if (!m_document || !view || view->isReadOnly() || folders.isEmpty())
        return;
    if (folders.size() > 1 && moved != 0 && moved != folders.last()) {
        const QList<LarkGid> blanks = collectTrailingEmptyItems(m_document, view, moved);
        if (!blanks.isEmpty() && deleteItemsWithValues(m_document, blanks)) {
            view->setViewFolders(folders);
            emit m_document->dataChanged();
            m_changesSinceRefresh = 0;
            forgetAnnouncedChanges();
        }
    }
    fillFolderSection(folders.last(), 20, false);
}
