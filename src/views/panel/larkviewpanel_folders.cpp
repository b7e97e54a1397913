// Making items members of folders from the panel: the folder window's check
// boxes, items dropped on a folder, folders dropped on a view, and the
// assignment helpers the insert and drag commands use.

#include "views/panel/larkviewpanel.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "items/membership.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "model/larknotepad.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/outlinehelpers.h"
#include "views/window/larkfoldertree.h"
#include "widgets/dialogmessage.h"

#include <QDate>

namespace {

// The date comes from the local clock, year first and with month and day padded to two digits, so
// these texts sort in calendar order. Toggling an item into a date folder stores this text as the
// item's value.
QString todayText()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// Meant to run once per panel, after the folder window exists. The two connections to the folder
// window carry no guard, so a second call would handle every toggle twice and the second pass
// could undo the first. The main view's drops are guarded by wireFolderDrops itself.
void LarkViewPanel::wireFolderAssignment()
{
    connect(m_folderTree, &LarkFolderTree::folderAssignmentToggled, this, &LarkViewPanel::onFolderAssignmentToggled);
    connect(m_folderTree, &LarkFolderTree::itemsDroppedOnFolder, this, &LarkViewPanel::onItemsDroppedOnFolder);
    wireFolderDrops(m_mainView);
}

// One undoable transaction: a value (null: none) for the item in the folder.
// Taking the item out drops its value, its formatting and its row in the
// folder's item list; the folder's top-level list stays as it is. A refused
// write leaves the file and the model as they were and says so.
bool LarkViewPanel::setItemMembership(LarkGid item, LarkGid folder, const QVariant &value)
{
    // No document gives a plain false without a message; the warning below is kept for a write
    // that was tried and refused.
    if (!m_document)
        return false;
    const bool ok = writeItemMembership(item, folder, value);
    if (!ok)
        DialogMessage::warning(this, tr("Folders"),
                               tr("Could not save the item's folders. Nothing was changed. Please retry."),
                               DialogMessage::Ok);
    return ok;
}

// The silent half of setItemMembership: same transaction, no message, so the caller decides how to
// report a failure.
bool LarkViewPanel::writeItemMembership(LarkGid item, LarkGid folder, const QVariant &value)
{
    if (!m_document)
        return false;
    LarkEdit edit(*m_document);
    // The leading :: is needed because the member function of the same name would hide the free
    // one. The commit is tried only after the helper accepted the change.
    return ::setItemMembership(edit, item, folder, value) && edit.commit();
}

// The folder is taken from the section of the view's current row, and failing that from the view's
// primary folder. False means no document, no outline view or a refused write; the method shows no
// message itself.
bool LarkViewPanel::addItemToViewFolder(LarkGid item, LarkOutlineView *view, LarkGid after)
{
    if (!m_document)
        return false;
    if (!view)
        view = qobject_cast<LarkOutlineView *>(currentView());
    if (!view)
        return false;
    LarkGid folder = 0;
    if (view->currentRow() >= 0 && view->currentRow() < view->rowCount())
        folder = view->folderOfRow(view->currentRow());
    if (folder == 0)
        folder = view->primaryFolder();
    // A view without any folder has nothing to join, which counts as success: the caller must not
    // report an error for it.
    if (folder == 0)
        return true;
    const QVariant value = joiningValue(m_document->model(), folder, view->outlineMode() == OutlineTickler,
                                        calendarDateForView(view));
    LarkEdit edit(*m_document);
    // Without an explicit place the item goes after the view's current item.
    return ::assignItemToFolder(edit, item, folder, after ? after : view->currentItem(), value) && edit.commit();
}

// Collects the item's folders from two places in the model: its own values and the folders' item
// lists. An item with values in folders 4 and 7 that is listed in 7 and 9 yields 4, 7 and 9. An
// item the model does not know still reaches the folder window, with an empty set.
void LarkViewPanel::showItemFolderAssignments(LarkGid item)
{
    if (!m_folderTree)
        return;
    QSet<LarkGid> folders;
    const LarkNode *node = m_document ? m_document->model().item(item) : nullptr;
    if (node) {
        for (auto v = node->folderValues.cbegin(); v != node->folderValues.cend(); ++v)
            folders.insert(v.key());
        // Only folders without a value can still list the item; a look at each
        // folder's list costs the folders, not the outline.
        for (auto list = m_document->model().folderItemLists.cbegin(); list != m_document->model().folderItemLists.cend();
             ++list)
            if (!folders.contains(list.key()) && list.value().contains(item))
                folders.insert(list.key());
    }
    m_folderTree->setAssignedFolders(item, folders);
}

// Works on the item the folder window has assigned, which need not be the view's current one.
// Whether the toggle adds or removes is read from the model and not from the state of the check
// box.
void LarkViewPanel::onFolderAssignmentToggled(LarkGid folder)
{
    if (!m_document || !m_folderTree)
        return;
    const LarkGid item = m_folderTree->assignedItem();
    const LarkFolder *record = m_document->model().folder(folder);
    if (item == 0 || !record || !m_document->model().item(item))
        return;
    // Left null, the value takes the item out of the folder; it is filled in only when the item
    // has no value there yet.
    QVariant value;
    if (m_document->model().folderValue(item, folder).isNull()) {
        if (record->effectiveType() == LarkFolder::Check)
            value = true;
        else if (record->effectiveType() == LarkFolder::Date)
            value = todayText();
        else
            value = QString();
    }
    setItemMembership(item, folder, value);
    // Reading the model again also covers a refused write: the check boxes go back to what is
    // stored.
    showItemFolderAssignments(item);
    if (LarkGridCore *view = focusedView()) {
        view->invalidateItemRow(item);
        view->update();
    }
}

void LarkViewPanel::onItemsDroppedOnFolder(LarkGid folder, const QList<LarkGid> &items)
{
    // The drop makes the dropped items members and adds nothing else: blank
    // rows to type into would be written into the folder's list as items.
    if (!m_document || items.isEmpty() || !m_document->assignItemsToFolder(folder, items, true))
        return;
    // The item whose check boxes are showing may be among those dropped, so its marks are read
    // again.
    if (m_folderTree)
        showItemFolderAssignments(m_folderTree->assignedItem());
    LarkGridCore *view = focusedView();
    if (view) {
        // Remembered before the refresh rebuilds the rows, then made current again, so the drop
        // does not move the user's place.
        const LarkGid current = view->currentItem();
        view->refresh();
        if (current)
            view->setCurrentItem(current);
        view->update();
    }
}

void LarkViewPanel::wireFolderDrops(LarkOutlineView *view)
{
    // The property on the view keeps a second call from connecting it again, which would add each
    // dropped folder twice.
    if (!view || view->property("_lkFolderDropsOnBodyWired").toBool())
        return;
    view->setProperty("_lkFolderDropsOnBodyWired", true);
    connect(view, &LarkGridCore::folderDroppedOnBody, this,
            [this](const QList<LarkGid> &folders, int row) { onFoldersDroppedOnView(folders, row); });
}

void LarkViewPanel::onFoldersDroppedOnView(const QList<LarkGid> &folders, int row)
{
    // sender() names the view because the connection made in wireFolderDrops runs its lambda with
    // this panel as receiver. A call from elsewhere falls back to the main view.
    auto *view = qobject_cast<LarkOutlineView *>(sender());
    if (!view)
        view = m_mainView;
    // Text still being typed is committed before any row is read, since the rows are rebuilt
    // further down.
    if (m_cellEditor->isEditing())
        m_cellEditor->commitFromKey();
    LarkNotepad *notepad = notepadOfView(view);
    // A copy, so the list stays as it was at the drop even if a receiver of the signals below
    // changes the notepad's folders meanwhile.
    const QList<quint64> notepadFolders = notepad ? notepad->folderGids : QList<quint64>();
    const LarkModel *model = m_document ? &m_document->model() : nullptr;

    // What lies under the drop.
    const bool outside = row < 0 || row >= view->rowCount();
    LarkGid target = 0;
    bool header = false;
    if (!outside) {
        const LarkRowId id = view->rowId(row);
        // This row id marks a section header. A drop on it means the first item beneath it,
        // searched no further than the next header; a header with no item under it leaves the
        // target at 0.
        if (id == LarkRowId(-1)) {
            header = true;
            for (int r = row + 1; r < view->rowCount(); ++r) {
                const LarkRowId next = view->rowId(r);
                if (next == LarkRowId(-1))
                    break;
                if (!isSentinelRowId(next) && model && model->item(next)) {
                    target = next;
                    break;
                }
            }
        } else if (!isSentinelRowId(id) && model && model->item(id)) {
            target = id;
        }
    }
    // Gives the place right after the row's own folder in the notepad, or -1 when that folder is
    // not in the list. With folders 5, 8 and 9, a row in section 8 has index 1 and yields 2.
    const auto placeAfterRowFolder = [&](int atRow) {
        const LarkGid rowFolder = atRow >= 0 && atRow < view->rowCount() ? view->folderOfRow(atRow) : 0;
        const qsizetype at = notepadFolders.indexOf(quint64(rowFolder));
        return at < 0 ? -1 : int(at) + 1;
    };

    if (target != 0 && !folders.isEmpty() && m_document) {
        int position = notepad ? placeAfterRowFolder(row) : -1;
        bool changed = false;
        LarkEdit edit(*m_document);
        for (LarkGid folder : folders) {
            if (folder == 0)
                continue;
            // The call stands left of the || on purpose: the other way round, the first success
            // would skip the assignment for all later folders.
            changed = edit.assignItemsToFolder(folder, {target}, true) || changed;
            if (notepad && !notepadFolders.contains(quint64(folder))) {
                emit addFoldersToViewRequested(folder, position);
                // Moving the place along keeps the folders in the order they were dragged: from
                // place 2, two new folders go to 2 and 3. A place of -1 stays as it is for all of
                // them.
                if (position >= 0)
                    ++position;
            }
        }
        if (changed && edit.commit()) {
            view->refresh();
            // The property covers just this selection and is lowered right after it, so that it
            // does not carry over to the user's next one.
            view->setProperty("_lkSuppressNextSelectionAutoOpen", true);
            view->setCurrentItem(target);
            view->setProperty("_lkSuppressNextSelectionAutoOpen", false);
            view->update();
        }
        return;
    }
    // An empty section's header offers no item to assign, and the drop ends here without adding
    // folders to the view.
    if (header)
        return;
    // With no item under the drop the folders only join the view. Below the last row they go to
    // the end, so a notepad of three folders gets the first one at place 3; on another row they
    // follow that row's folder.
    int position = -1;
    if (!notepadFolders.isEmpty() && notepad)
        position = outside ? int(notepadFolders.size()) : placeAfterRowFolder(row);
    for (LarkGid folder : folders) {
        if (folder == 0)
            continue;
        emit addFoldersToViewRequested(folder, position);
        if (position >= 0)
            ++position;
    }
}
