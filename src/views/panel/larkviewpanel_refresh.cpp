#include "views/panel/larkviewpanel.h"

#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/larkfoldertree.h"

#include <QStackedWidget>
#include <QTimer>

namespace {

constexpr LarkGid AppointmentsFolder = 4;

} // namespace

// ---- modes and shown folders ----------------------------------------------------------

namespace {

LarkViewPanel::CalendarSetup &calendarSetup()
{
    static LarkViewPanel::CalendarSetup setup;
    return setup;
}

} // namespace

void LarkViewPanel::setCalendarSetup(CalendarSetup setup)
{
    calendarSetup() = std::move(setup);
}

void LarkViewPanel::setPanelMode(int mode)
{
    if (mode == m_panelMode)
        return;
    m_panelMode = mode;

    // The phone-book surface is not built yet: that notepad shows its folder
    // as an outline in the main view.
    if (mode == PanelCalendar) {
        if (!m_calendarView) {
            m_calendarView = new LarkCalendarView(m_viewStack);
            m_calendarView->setObjectName(QStringLiteral("calendarView"));
            m_viewStack->addWidget(m_calendarView);
            m_calendarView->setDocument(m_document);
            if (const CalendarSetup &setup = calendarSetup())
                setup(*m_calendarView);
            wireCalendarSurface(m_calendarView);
        }
        m_viewStack->setCurrentWidget(m_calendarView);
    } else if (mode == PanelPhonebook) {
        showPhonebookPanel();
    } else {
        m_viewStack->setCurrentWidget(m_mainView);
    }
    if (mode == PanelNotepadAlt)
        m_mainView->refresh();

    QSet<LarkGid> marks;
    if (mode == PanelPhonebook) {
        LarkGid folder = m_phonebookPanel ? m_phonebookPanel->phonebookFolder() : m_mainView->primaryFolder();
        if (folder == 0 && m_document)
            folder = m_document->model.phonebookFolderGid();
        if (folder != 0)
            marks.insert(folder);
    } else {
        marks = panelFolderSet(m_shownFolders);
    }
    m_folderTree->setShownFolders(marks);
    m_folderTree->setAssignedFolders(0, {});
    syncFolderTree();
}

// The folders the folder window marks as shown for a folder list: in calendar
// mode the Appointments folder and every tickler folder, else the list itself.
QSet<LarkGid> LarkViewPanel::panelFolderSet(const QList<LarkGid> &folders) const
{
    QSet<LarkGid> set;
    if (m_panelMode == PanelCalendar) {
        set.insert(AppointmentsFolder);
        if (m_document)
            for (LarkGid g : m_document->model.ticklerFolderGids())
                set.insert(g);
        return set;
    }
    for (LarkGid g : folders)
        if (g != 0)
            set.insert(g);
    return set;
}

void LarkViewPanel::setViewFolders(const QList<LarkGid> &folders)
{
    m_shownFolders = folders;
    m_mainView->setViewFolders(folders);
    m_folderTree->setShownFolders(panelFolderSet(folders));
    syncFolderTree();
    if (LarkGridCore *view = currentView())
        view->update();
}

void LarkViewPanel::setViewFolder(LarkGid folder)
{
    m_mainView->setViewFolder(folder);
    m_folderTree->setCurrentFolder(folder);
    m_folderTree->setShownFolders(panelFolderSet({folder}));
    syncFolderTree();
    if (LarkGridCore *view = currentView()) {
        view->refresh();
        view->update();
    }
}

void LarkViewPanel::setShowAllWithoutFolder(bool on)
{
    m_mainView->setShowAllWithoutFolder(on);
}

void LarkViewPanel::syncFolderTree()
{
    if (!m_folderTree)
        return;
    // Hoisting is not offered by the views yet, so there is nothing to repeat.
    m_folderTree->hoistedFolders.clear();
    m_folderTree->update();
}

// ---- refreshing --------------------------------------------------------------------------

void LarkViewPanel::refreshAll()
{
    m_refreshPendingWhileHidden = false;
    m_changesSinceRefresh = 0;
    if (m_document)
        m_shownWritten = m_document->lastChange().itemsWritten;
    if (isFolderPanelVisible())
        m_folderTree->reload();
    switch (m_panelMode) {
    case PanelNotepad:
    case PanelCalendar:
    case PanelPhonebook:
    case PanelNotepadAlt:
        m_mainView->refresh();
        m_mainView->update();
        if (m_panelMode == PanelPhonebook && m_phonebookPanel)
            m_phonebookPanel->view()->refresh();
        break;
    default:
        break;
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
    if (!isVisible()) {
        m_refreshPendingWhileHidden = true;
        return;
    }
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, &LarkViewPanel::runQueuedRefresh);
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
    // One edit that rewrote shown items in place repaints those rows; every
    // other change (or several in one turn, whose records but the last are
    // gone) rebuilds the rows.
    if (m_changesSinceRefresh == 1 && m_document && refreshChangedRows())
        return;
    refreshAll();
}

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

// Whether two sets are one shared copy of their data, not merely equal.
bool sharesData(const QSet<LarkGid> &a, const QSet<LarkGid> &b)
{
    return !a.isEmpty() && !b.isEmpty() && &*a.constBegin() == &*b.constBegin();
}

} // namespace

bool LarkViewPanel::refreshChangedRows()
{
    // A record the views have caught up with already was not written by a new
    // edit: whoever announced this change wrote the model directly. The panel
    // keeps a shared copy of the written items of the record it caught up
    // with, so a new record is one whose set is not that same data (its
    // memory cannot be the old set's while the panel holds that).
    const LarkChange &change = m_document->lastChange();
    const bool fresh = !change.itemsWritten.isEmpty() && !sharesData(m_shownWritten, change.itemsWritten);
    m_shownWritten = change.itemsWritten;
    m_changesSinceRefresh = 0;
    if (!fresh || change.everything || change.structureMoved || change.notepadsChanged
        || !change.itemsInserted.isEmpty() || !change.itemsRemoved.isEmpty() || !change.folders.isEmpty()
        || !change.folderLists.isEmpty())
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
    const LarkModel &now = m_document->model;
    for (LarkGid gid : change.itemsWritten)
        if (!keepsRowShape(*view, before.item(gid), now.item(gid)))
            return false;
    for (LarkGid gid : change.itemsWritten)
        if (view->rowOf(gid) >= 0)
            view->invalidateItemRow(gid);
    view->update();
    return true;
}

void LarkViewPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_refreshPendingWhileHidden) {
        m_refreshPendingWhileHidden = false;
        onDocumentDataChanged();
    }
}
