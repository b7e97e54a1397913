#include "views/panel/larkviewpanel.h"

#include "storage/larkdocument.h"
#include "views/grid/larkoutlineview.h"
#include "views/window/larkfoldertree.h"

#include <QStackedWidget>
#include <QTimer>

// ---- modes and shown folders ----------------------------------------------------------

void LarkViewPanel::setPanelMode(int mode)
{
    if (mode == m_panelMode)
        return;
    m_panelMode = mode;

    // The calendar and phone-book surfaces are not built yet: those notepads
    // show their folder as an outline in the main view.
    m_viewStack->setCurrentWidget(m_mainView);
    if (mode == PanelNotepadAlt)
        m_mainView->refresh();

    QSet<LarkGid> marks;
    if (mode == PanelCalendar) {
        marks = panelFolderSet(m_shownFolders);
    } else if (mode == PanelPhonebook) {
        LarkGid folder = m_mainView->primaryFolder();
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
        set.insert(4);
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
    if (isFolderPanelVisible())
        m_folderTree->reload();
    switch (m_panelMode) {
    case PanelNotepad:
    case PanelCalendar:
    case PanelPhonebook:
    case PanelNotepadAlt:
        m_mainView->refresh();
        m_mainView->update();
        break;
    default:
        break;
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
    if (isVisible())
        refreshAll();
    else
        m_refreshPendingWhileHidden = true;
}

void LarkViewPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_refreshPendingWhileHidden) {
        m_refreshPendingWhileHidden = false;
        onDocumentDataChanged();
    }
}
