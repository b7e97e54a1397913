#include "views/panel/larkviewpanel.h"

#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/larkfoldertree.h"

#include <QStackedWidget>
#include <QTimer>

#include <utility>

// ---- refreshing --------------------------------------------------------------------------

namespace {

// Whether an item still takes the same rows and numbering as before: its place
// in the outline, its blankness, label marks, collapse state and which folders
// hold a non-blank value for it are unchanged.
bool keepsRowShape(const LarkOutlineView &view, const LarkNode *was, const LarkNode *now)
{
    if (!was || !now)
        return false;
    if (was->par != now->par || was->lvl != now->lvl || was->collapsed != now->collapsed
        || was->skipLabel != now->skipLabel || was->restartSequence != now->restartSequence)
        return false;
    if (view.isBlankItem(was->gid, was) != view.isBlankItem(now->gid, now))
        return false;
    if (was->folderValues.size() != now->folderValues.size())
        return false;
    for (auto a = was->folderValues.constBegin(), b = now->folderValues.constBegin();
         a != was->folderValues.constEnd(); ++a, ++b) {
        if (a.key() != b.key() || LarkModel::isBlankValue(a.value()) != LarkModel::isBlankValue(b.value()))
            return false;
    }
    return true;
}

} // namespace

void LarkViewPanel::refreshAll()
{
    m_refreshPendingWhileHidden = false;
    // When every change since the last refresh came with a record of its
    // own, the outline view updates the rows those edits touched instead of
    // all rows.
    const bool known = m_changesSinceRefresh > 0 && m_pendingKnown && m_document;
    const LarkChange joined = known ? m_pendingChange : LarkChange();
    const LarkChange *edit = known ? &joined : nullptr;
    catchUpWithDocument();
    if (isFolderPanelVisible())
        m_folderTree->refreshFor(edit);
    switch (m_panelMode) {
    case PanelNotepad:
    case PanelCalendar:
    case PanelPhonebook:
    case PanelNotepadAlt:
        refreshMainViewFor(edit);
        if (m_panelMode == PanelPhonebook && m_phonebookPanel)
            m_phonebookPanel->view()->refresh();
        break;
    default:
        break;
    }
    // Notepads open on the right take their notepad again (it may have been
    // edited), or just refresh when their notepad is gone.
    for (int k = 0; k < m_rightNotepadViews.size(); ++k) {
        LarkNotepadHost *host = notepadHost();
        if (const LarkNotepad *notepad = host ? host->hostOpenNotepad(m_rightNotepadIndexes.at(k)) : nullptr) {
            applyNotepadToView(m_rightNotepadViews.at(k), *notepad, true);
        } else {
            m_rightNotepadViews.at(k)->refresh();
            m_rightNotepadViews.at(k)->update();
        }
    }
    // A notepad keeps blank rows below its last section to type into, unless
    // the change that asked for this refresh placed them itself.
    if (m_panelMode == PanelNotepad) {
        const bool suppressed = property("_lkSuppressNextRefreshTrailingEmpties").toBool();
        if (suppressed)
            setProperty("_lkSuppressNextRefreshTrailingEmpties", false);
        else
            ensureTrailingEmptyItems(m_mainView, 20);
    }
}

bool LarkViewPanel::takeRefreshPending()
{
    const bool was = m_refreshPendingWhileHidden;
    m_refreshPendingWhileHidden = false;
    return was;
}

void LarkViewPanel::onDocumentDataChanged()
{
    ++m_changesSinceRefresh;
    noteAnnouncedChange();
    if (!isVisible()) {
        m_refreshPendingWhileHidden = true;
        return;
    }
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, &LarkViewPanel::runQueuedRefresh);
}


void LarkViewPanel::showAnnouncedChanges()
{
    if (m_refreshQueued)
        runQueuedRefresh();
}

void LarkViewPanel::runQueuedRefresh()
{
    m_refreshQueued = false;
    // A refresh since the announcement has shown everything already.
    if (m_changesSinceRefresh == 0)
        return;
    if (!isVisible()) {
        m_refreshPendingWhileHidden = true;
        return;
    }
    // One edit that rewrote shown items in place repaints those rows; other
    // edits, one or several in one turn, update the rows they touched from
    // their joined records; a change that came without a record rebuilds the
    // rows.
    if (m_changesSinceRefresh == 1 && m_pendingKnown && m_document && refreshChangedRows())
        return;
    refreshAll();
}


bool LarkViewPanel::refreshChangedRows()
{
    const LarkChange change = m_pendingChange;
    if (change.everything || change.structureMoved || change.notepadsChanged || !change.itemsInserted.isEmpty()
        || !change.itemsRemoved.isEmpty() || !change.folders.isEmpty() || !change.folderLists.isEmpty())
        return false;
    if (m_panelMode != PanelNotepad && m_panelMode != PanelNotepadAlt)
        return false;
    LarkOutlineView *view = m_mainView;
    // Sorted or filtered rows may move or go with any text.
    if (view->sortMode() != 0 || view->sortFolder() != 0 || view->filterActive() || view->hasRowPredicate()
        || !view->quickFilterText().isEmpty())
        return false;
    // The state before the edit is the undo snapshot; without it, or when it
    // does not hold an item, nothing tells what the row looked like.
    if (!m_document->undoAvailable)
        return false;
    const LarkModel &before = m_document->undoSnapshot.model;
    const LarkModel &now = m_document->model();
    for (LarkGid gid : change.itemsWritten)
        if (!keepsRowShape(*view, before.item(gid), now.item(gid)))
            return false;
    catchUpWithDocument();
    for (LarkOutlineView *shown : std::as_const(m_rightNotepadViews)) {
        for (LarkGid gid : change.itemsWritten)
            if (shown->rowOf(gid) >= 0)
                shown->invalidateItemRow(gid);
        shown->update();
    }
    for (LarkGid gid : change.itemsWritten)
        if (view->rowOf(gid) >= 0)
            view->invalidateItemRow(gid);
    view->update();
    return true;
}

void LarkViewPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The changes missed while hidden were counted as they came; showing
    // them counts nothing more, so that they can still be shown in place.
    if (m_refreshPendingWhileHidden && !m_refreshQueued) {
        m_refreshPendingWhileHidden = false;
        m_refreshQueued = true;
        QTimer::singleShot(0, this, &LarkViewPanel::runQueuedRefresh);
    }
}

// ---- what the views have yet to show --------------------------------------------------------

namespace {

// Adds what an edit touched to the record of several. Every item any of them
// named stays named (an item inserted by one and removed by the next may have
// been shown between the two), and inserted and removed items count as
// written: a reader of the joined record updates their rows either way.
void joinChange(LarkChange &into, const LarkChange &change)
{
    into.itemsWritten.unite(change.itemsWritten);
    into.itemsWritten.unite(change.itemsInserted);
    into.itemsWritten.unite(change.itemsRemoved);
    into.folders.unite(change.folders);
    into.folderLists.unite(change.folderLists);
    into.structureMoved = into.structureMoved || change.structureMoved;
    into.notepadsChanged = into.notepadsChanged || change.notepadsChanged;
    into.everything = into.everything || change.everything;
}

} // namespace

// Joins the document's record of its last edit to the changes waiting to be
// shown. Each record the document keeps has a number of its own: an
// announcement that brings no new record (the model was written behind the
// document's back, or one edit was announced twice) or that follows records
// the panel never saw tells nothing reliable of what changed, so the rows it
// waits for are rebuilt in full.
void LarkViewPanel::noteAnnouncedChange()
{
    if (!m_document) {
        m_pendingKnown = false;
        return;
    }
    const quint64 serial = m_document->changeSerial();
    if (serial == m_seenSerial) {
        m_pendingKnown = false;
        return;
    }
    if (serial != m_seenSerial + 1)
        m_pendingKnown = false;
    joinChange(m_pendingChange, m_document->lastChange());
    m_seenSerial = serial;
}

// The views are about to show the document as it is: nothing waits any more.
void LarkViewPanel::catchUpWithDocument()
{
    m_changesSinceRefresh = 0;
    m_pendingChange = LarkChange();
    m_pendingKnown = true;
    m_seenSerial = m_document ? m_document->changeSerial() : 0;
}

// The main view shows the change, or, while the calendar or the phone book
// stands in front of it, remembers it: rebuilding rows nobody sees would cost
// a pass over the outline on every edit made there.
void LarkViewPanel::refreshMainViewFor(const LarkChange *edit)
{
    if (m_viewStack && m_viewStack->currentWidget() != m_mainView) {
        if (!m_mainViewStale) {
            m_mainViewStale = true;
            m_mainViewStaleKnown = true;
            m_mainViewMissed = LarkChange();
            connect(m_viewStack, &QStackedWidget::currentChanged, this, &LarkViewPanel::onViewStackChanged,
                    Qt::UniqueConnection);
        }
        // The edits missed meanwhile are shown in place together.
        if (edit)
            joinChange(m_mainViewMissed, *edit);
        else
            m_mainViewStaleKnown = false;
        return;
    }
    if (edit)
        m_mainView->refreshForChange(*edit);
    else
        m_mainView->refresh();
    m_mainView->update();
}

void LarkViewPanel::onViewStackChanged()
{
    if (!m_mainViewStale || m_viewStack->currentWidget() != m_mainView)
        return;
    m_mainViewStale = false;
    const LarkChange missed = std::exchange(m_mainViewMissed, LarkChange());
    if (m_mainViewStaleKnown)
        m_mainView->refreshForChange(missed);
    else
        m_mainView->refresh();
    m_mainView->update();
}
