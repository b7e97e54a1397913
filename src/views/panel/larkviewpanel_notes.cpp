#include "views/panel/larkviewpanel.h"

#include "views/form/larknotesview.h"
#include "views/grid/larkoutlineview.h"
#include "views/phonebook/phonebookpanel.h"

#include <QStackedWidget>

#include <QSplitter>
#include <QVBoxLayout>

// The splitter on the right of the views that holds the side panels, one
// above the other; made the first time a side panel opens.
QSplitter *LarkViewPanel::ensureRightPanelSplitter()
{
    if (!m_rightPanelSplitter) {
        m_rightPanelSplitter = new QSplitter(Qt::Vertical, m_viewSplitter);
        m_rightPanelSplitter->setChildrenCollapsible(false);
        styleSplitter(m_rightPanelSplitter, -1, -1);
        m_viewSplitter->addWidget(m_rightPanelSplitter);
        styleSplitter(m_viewSplitter, -1, -1);
    }
    return m_rightPanelSplitter;
}

void LarkViewPanel::showRightNotesPanel()
{
    if (!m_rightNotesPanel) {
        QSplitter *right = ensureRightPanelSplitter();
        m_rightNotesPanel = new QWidget;
        auto *layout = new QVBoxLayout(m_rightNotesPanel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_rightNotesView = new LarkNotesView(m_rightNotesPanel);
        layout->addWidget(m_rightNotesView, 1);
        right->addWidget(m_rightNotesPanel);
        connect(m_rightNotesView, &LarkNotesView::statusMessage, this, &LarkViewPanel::statusMessage);
    }
    // Attached again each time: the panel's document or main view may have changed meanwhile.
    m_rightNotesView->setDocument(m_document);
    m_rightNotesView->setGrid(m_mainView);
    m_rightNotesPanel->show();
    m_rightPanelSplitter->show();
    if (m_viewSplitter->count() >= 2)
        m_viewSplitter->setSizes({49, 49});
}

void LarkViewPanel::closeRightNotesPanel()
{
    if (!m_rightNotesPanel)
        return;
    m_rightNotesView->commitPending();
    m_rightNotesPanel->hide();
    // An empty side splitter would still take its share of the width.
    bool anyShown = false;
    for (int i = 0; i < m_rightPanelSplitter->count(); ++i)
        anyShown = anyShown || !m_rightPanelSplitter->widget(i)->isHidden();
    m_rightPanelSplitter->setVisible(anyShown);
}

bool LarkViewPanel::isRightNotesPanelVisible() const
{
    return m_rightNotesPanel && !m_rightNotesPanel->isHidden();
}

void LarkViewPanel::toggleRightNotesPanel()
{
    if (isRightNotesPanelVisible())
        closeRightNotesPanel();
    else
        showRightNotesPanel();
}

// The phone book of mode 2: made the first time the panel shows it, then
// prepared again each time (its folder, the check marks of its contacts).
void LarkViewPanel::showPhonebookPanel()
{
    if (!m_phonebookPanel) {
        m_phonebookPanel = new PhonebookPanel(m_viewStack);
        m_phonebookPanel->setObjectName(QStringLiteral("phonebookPanel"));
        m_viewStack->addWidget(m_phonebookPanel);
        connect(m_phonebookPanel, &PhonebookPanel::statusMessage, this, &LarkViewPanel::statusMessage);
        m_phonebookPanel->setDocument(m_document);
    } else {
        m_phonebookPanel->preparePhonebook();
    }
    m_viewStack->setCurrentWidget(m_phonebookPanel);
}
