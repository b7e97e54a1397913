#include "views/panel/larkviewpanel.h"

#include "views/form/larknotesview.h"

#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/viewhost.h"

#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

// The calendar, phone book and notes panels on the right side of a panel, and
// the view paired with a calendar or a phone book. The splitters that hold
// them and the notepads opened on the right are in larkviewpanel_rightpanels.cpp.

namespace {

bool shown(const QPointer<QWidget> &pane)
{
    return pane && !pane->isHidden();
}

LarkCalendarView *calendarIn(LarkViewPanel &panel, QWidget *parent)
{
    auto *calendar = new LarkCalendarView(parent);
    calendar->setDocument(panel.document());
    // Holidays are marked beside the notepad as in the main calendar.
    if (ViewHost *host = panel.viewHost())
        calendar->holidayEngine = host->holidayEngine();
    return calendar;
}

} // namespace

QWidget *LarkViewPanel::makeSidePane(const QString &name)
{
    // Without a parent: the splitter that shows it takes it.
    auto *pane = new QWidget;
    pane->setObjectName(name);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return pane;
}

// ---- right-side panels --------------------------------------------------------------------

LarkCalendarView *LarkViewPanel::rightCalendarView() const
{
    return qobject_cast<LarkCalendarView *>(m_rightCalendarView.data());
}

bool LarkViewPanel::isRightCalendarShown() const
{
    return shown(m_rightCalendarPanel);
}

bool LarkViewPanel::isRightPhonebookShown() const
{
    return shown(m_rightPhonebookPanel);
}

bool LarkViewPanel::isRightNotesShown() const
{
    return shown(m_rightNotesPanel);
}

void LarkViewPanel::addRightCalendarPanel()
{
    if (!m_rightCalendarPanel) {
        m_rightCalendarPanel = makeSidePane(QStringLiteral("rightCalendarPanel"));
        LarkCalendarView *calendar = calendarIn(*this, m_rightCalendarPanel);
        calendar->setObjectName(QStringLiteral("rightCalendarView"));
        m_rightCalendarPanel->layout()->addWidget(calendar);
        m_rightCalendarView = calendar;
        wireCalendarSurface(calendar);
        wireCalendarOutlineViews(calendar);
    }
    showRightSidePanel(m_rightCalendarPanel);
}

void LarkViewPanel::addRightPhonePanel()
{
    if (!m_rightPhonebookPanel) {
        m_rightPhonebookPanel = makeSidePane(QStringLiteral("rightPhonebookPanel"));
        m_rightPhonebookPanel->layout()->addWidget(makeSidePhonebook(m_rightPhonebookPanel, true));
    }
    showRightSidePanel(m_rightPhonebookPanel);
}

void LarkViewPanel::showRightNotesPanel()
{
    if (!m_rightNotesPanel) {
        m_rightNotesPanel = makeSidePane(QStringLiteral("rightNotesPanel"));
        m_rightNotesView = new LarkNotesView(m_rightNotesPanel);
        static_cast<QVBoxLayout *>(m_rightNotesPanel->layout())->addWidget(m_rightNotesView, 1);
        m_rightNotesView->show();
        connect(m_rightNotesView, &LarkNotesView::statusMessage, this, &LarkViewPanel::statusMessage);
    }
    // Attached again each time: the document or the main view's selection may
    // have changed while the pane was hidden.
    if (m_rightNotesView) {
        m_rightNotesView->setDocument(m_document);
        m_rightNotesView->setGrid(m_mainView);
    }
    showRightSidePanel(m_rightNotesPanel);
}

namespace {

// The calendar, phone book and notes panes are made once and only hidden when
// closed; showing one again is the same pane with what it showed.
void hideSidePane(LarkViewPanel &panel, QWidget *pane)
{
    if (!pane)
        return;
    panel.rescueCellEditorFrom(pane);
    pane->hide();
    panel.syncAddedViewSplitterOrientation();
}

} // namespace

void LarkViewPanel::closeRightCalendarPanel()
{
    hideSidePane(*this, m_rightCalendarPanel);
}

void LarkViewPanel::closeRightPhonebookPanel()
{
    hideSidePane(*this, m_rightPhonebookPanel);
}

void LarkViewPanel::closeRightNotesPanel()
{
    if (!m_rightNotesPanel)
        return;
    if (m_rightNotesView)
        m_rightNotesView->commitPending();
    hideSidePane(*this, m_rightNotesPanel);
}

// ---- the view paired with a calendar or a phone book --------------------------------------

void LarkViewPanel::setPairedView(int mode, bool on)
{
    // The paired view belongs to one mode; outside it, only hiding does anything.
    if (m_panelMode != mode && on)
        return;
    if (m_pairedPanel && m_pairedMode != mode) {
        rescueCellEditorFrom(m_pairedPanel);
        delete m_pairedPanel.data();
    }
    if (on && !m_pairedPanel) {
        const bool calendar = mode == PanelPhonebook;
        m_pairedPanel = makeSidePane(calendar ? QStringLiteral("pairedCalendarPanel") : QStringLiteral("pairedPhonebookPanel"));
        m_pairedPanel->layout()->addWidget(calendar ? static_cast<QWidget *>(calendarIn(*this, m_pairedPanel))
                                                    : makeSidePhonebook(m_pairedPanel, false));
        m_pairedMode = mode;
        // Beside the view to begin with; the orientation sync moves it to the
        // right side when other panes show there.
        m_viewSplitter->insertWidget(1, m_pairedPanel);
    }
    if (m_pairedPanel) {
        if (!on)
            rescueCellEditorFrom(m_pairedPanel);
        m_pairedPanel->setVisible(on);
    }
    syncAddedViewSplitterOrientation();
}

void LarkViewPanel::setCalendarPhonebookPaired(bool on)
{
    setPairedView(PanelPhonebook, on);
}

void LarkViewPanel::setPhonebookCalendarPaired(bool on)
{
    setPairedView(PanelCalendar, on);
}

bool LarkViewPanel::isPairedPanelVisible() const
{
    return shown(m_pairedPanel) && m_pairedMode == m_panelMode;
}

int LarkViewPanel::visiblePaneCount() const
{
    int count = int(m_rightNotepadPanels.size());
    for (const QPointer<QWidget> *pane : {&m_rightCalendarPanel, &m_rightPhonebookPanel, &m_rightNotesPanel})
        if (shown(*pane))
            ++count;
    return count;
}

void LarkViewPanel::execFolderMenu(QPoint globalPos)
{
    if (m_folderMenu)
        m_folderMenu->exec(globalPos);
}
