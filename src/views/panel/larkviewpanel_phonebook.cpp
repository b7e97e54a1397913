/*
 * Finds, lays out and wires the phone books of a panel. The main one and the side ones share the
 * same two steps: layoutPhonebook gives columns and form placement, and wirePhoneViewClicks
 * connects the view's requests to the panel. The two apply functions then push a later change of
 * the form's place or visibility to the phone books that already exist.
 */
#include "views/panel/larkviewpanel.h"

#include "storage/larkdocument.h"
#include "views/form/larkformview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/phonebook/phonebookpanel.h"

// The phone books of a panel take their columns from the "PhoneBook"
// notepad and their form placement from the program's options.

LarkNotepad *LarkViewPanel::phonebookNotepad() const
{
    LarkNotepadHost *host = notepadHost();
    if (!host)
        return nullptr;
    for (LarkNotepad &n : host->hostNotepads()) {
        QString compact = n.name;
        compact.remove(QLatin1Char(' '));
        // With spaces dropped and case ignored, "Phone Book" and "phonebook" both match; the first
        // match in the host's order wins.
        if (compact.compare(QLatin1String("PhoneBook"), Qt::CaseInsensitive) == 0)
            return &n;
    }
    return nullptr;
}

void LarkViewPanel::layoutPhonebook(PhonebookPanel *phonebook)
{
    if (!phonebook)
        return;
    bool formOnRight = true;
    bool formVisible = true;
    phonebook->programLayout(&formOnRight, &formVisible);
    // The notepad is null here when there is no host or no notepad matches.
    phonebook->applyPhonebookColumns(phonebookNotepad(), formOnRight);
    // Hiding the form's parent takes everything else in that container with it.
    if (QWidget *detail = phonebook->form()->parentWidget())
        detail->setVisible(formVisible);
}

// The parent owns the result, but the caller still has to add it to a layout.
PhonebookPanel *LarkViewPanel::makeSidePhonebook(QWidget *parent, bool rightSide)
{
    auto *phonebook =
        new PhonebookPanel(parent, rightSide ? PhonebookPanel::RightSidePhonebook : PhonebookPanel::MainPhonebook);
    phonebook->setObjectName(rightSide ? QStringLiteral("rightPhonebook") : QStringLiteral("pairedPhonebook"));
    phonebook->setViewHost(m_viewHost);
    if (rightSide)
        phonebook->setMinimumWidth(400);
    connect(phonebook, &PhonebookPanel::statusMessage, this, &LarkViewPanel::statusMessage);
    phonebook->setDocument(m_document);
    wirePhoneViewClicks(phonebook->view());
    layoutPhonebook(phonebook);
    wirePhoneForms(phonebook);
    return phonebook;
}

void LarkViewPanel::wirePhoneViewClicks(LarkOutlineView *view)
{
    // The mark on the view makes a second call do nothing; repeated connections would run each
    // handler twice per signal.
    if (!view || view->property("_lkPhoneViewClicksWired").toBool())
        return;
    view->setProperty("_lkPhoneViewClicksWired", true);
    wireAutoOpenSelection(view, false);
    // A double click on a contact opens its web or mail address, else its editor.
    connect(view, &LarkGridCore::itemDoubleClicked, this, &LarkViewPanel::onItemDoubleClicked);
    connect(view, &LarkGridCore::editRequested, this, &LarkViewPanel::onEditRequested);
    // A blank contact form asks the phone book itself for its contact.
    connect(view, &LarkOutlineView::requestInsertFirst, this, [this, view] {
        // Read when the signal arrives, not at wiring time, so the property can change between
        // requests.
        if (!view->property("_lkInsertFromBlankPhoneForm").toBool())
            onInsertFirstIn(view);
    });
}

void LarkViewPanel::applyPhoneFormPlace(bool onRight)
{
    // The search is recursive and includes hidden phone books; one made later gets its placement
    // from layoutPhonebook.
    for (PhonebookPanel *phonebook : findChildren<PhonebookPanel *>())
        phonebook->applyFormPlace(onRight);
}

void LarkViewPanel::applyPhoneFormVisible(bool visible)
{
    for (PhonebookPanel *phonebook : findChildren<PhonebookPanel *>())
        phonebook->setFormVisible(visible);
}
