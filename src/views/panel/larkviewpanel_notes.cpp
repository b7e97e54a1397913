#include "views/panel/larkviewpanel.h"

#include "views/phonebook/phonebookpanel.h"

#include <QStackedWidget>

// The notes pane on the right is one of the side panes (larkviewpanel_sideviews.cpp).
void LarkViewPanel::toggleRightNotesPanel()
{
    if (isRightNotesShown())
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
        m_phonebookPanel->setViewHost(m_viewHost);
        m_phonebookPanel->setObjectName(QStringLiteral("phonebookPanel"));
        m_viewStack->addWidget(m_phonebookPanel);
        connect(m_phonebookPanel, &PhonebookPanel::statusMessage, this, &LarkViewPanel::statusMessage);
        m_phonebookPanel->setDocument(m_document);
        // Delete and Backspace on contacts ask the panel, as in a notepad.
        wireDeleteRequests(m_phonebookPanel->view());
        wirePhoneForms(m_phonebookPanel);
        wirePhoneViewClicks(m_phonebookPanel->view());
    } else {
        m_phonebookPanel->preparePhonebook();
    }
    layoutPhonebook(m_phonebookPanel);
    m_viewStack->setCurrentWidget(m_phonebookPanel);
}
