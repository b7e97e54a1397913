// Drags that end in a view of the panel: items moved inside a view become one
// undoable edit that writes only what moved, items moved into another folder
// section or dropped from another view change folder lists, and a reordered
// set of folder sections is kept in the notepad.

#include "views/panel/larkviewpanel.h"

#include "model/itemwalks.h"

#include "items/dragmoves.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "model/larknotepad.h"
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
                dropItemsOnCalendarDay(items, date, time, source, QDate(), true);
            });
}

bool LarkViewPanel::applyItemDrag(LarkOutlineView *view, const ItemDragMove &move, ItemDragResult *result)
{
    if (!m_document || !view || view->refuseEdit(0))
        return false;
    if (anyAffectedItemLocked(m_document->model(), move.items, false)) {
        emit statusMessage(LarkGridCore::lockedItemText(), 3000);
        return false;
    }
    // What was typed is kept, and the editor does not stay behind over
    // the row that takes the moved item's old place.
    commitEditorWithoutReopen(view);
    // One edit: Undo puts the outline back as it was before the drag, and
    // only that.
    LarkEdit edit(*m_document);
    ItemDragResult outcome;
    if (!moveDraggedItems(edit, move, &outcome)) {
        if (!edit.isOk())
            DialogMessage::warning(this, tr("Move Items"), tr("Could not move the items. Nothing was changed."),
                                   DialogMessage::Ok);
        return false;
    }
    if (!edit.commit()) {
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
            // The edit announced itself; the view shows it now.
            view->setViewFolders(folders);
            catchUpWithDocument();
        }
    }
    fillFolderSection(folders.last(), 20, false);
}
