// The Phone menu's commands that act on a panel's phone book: the search
// options, showing all names, dialling the current contact and a new name;
// and the hooks through which every phone book reads and keeps the search
// options and runs the commands of its buttons.

#include "app/mainwindow.h"

#include "app/dialogphonedial.h"
#include "commands/commandtable.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/phonebook/phonebooksearchoptions.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The current panel's phone book, once it has been shown.
PhonebookPanel *currentPhonebook(LarkFileWindow *window)
{
    // Null means no window, no current panel or no phone book yet; callers handle all three alike.
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    return panel ? panel->phonebookPanel() : nullptr;
}

} // namespace

void MainWindow::registerPhoneCommandRows()
{
    registerCommandRow(CommandIds::PHN_SEARCH_OPTS, [this] { onPhoneSearchOptions(); });
    registerCommandRow(CommandIds::PHN_SHOW_ALL, [this] { onShowAllNames(); });
    registerCommandRow(CommandIds::PHN_DIAL, [this] { onDialPhone(); });
    // These two commands are the two sides of one setting, so they share a method and differ in
    // the flag alone.
    registerCommandRow(CommandIds::PHN_FORM_ON_RIGHT, [this] { setPhoneFormOnRightMode(true); });
    registerCommandRow(CommandIds::PHN_FORM_RIGHT, [this] { setPhoneFormOnRightMode(false); });
    registerCommandRow(CommandIds::PHN_HIDE_FORM, [this] { onTogglePhoneHideForm(); });
}

// The saved phone-book search options are all but the fields searched, which
// each phone book keeps for itself; keeping them saves the options.
bool MainWindow::readPhoneSearchOptions(PhoneSearchOptions *options) const
{
    // Only these four fields are written; whatever else the caller's structure holds is left as it
    // was.
    options->searchFirstName = m_options.phnSearchFirstName;
    options->searchNotes = m_options.phnSearchNotes;
    options->promptSearch = m_options.phnPromptSearch;
    options->beginsWith = m_options.phnSearchBegins;
    return true;
}

// The new values are in m_options before the save is tried, so they stay in force for this session
// even when saving fails and the message appears.
void MainWindow::savePhoneSearchOptions(const PhoneSearchOptions &options)
{
    m_options.phnSearchFirstName = options.searchFirstName;
    m_options.phnSearchNotes = options.searchNotes;
    m_options.phnPromptSearch = options.promptSearch;
    m_options.phnSearchBegins = options.beginsWith;
    if (!saveOptions())
        showStatusMessage(tr("The search options could not be saved."), 5000);
}

void MainWindow::onPhoneSearchOptions()
{
    // An existing phone book runs the dialog itself, which lets it include the searched fields it
    // keeps for itself.
    if (PhonebookPanel *phonebook = currentPhonebook(activeFileWindow())) {
        phonebook->showPhonebookSearchOptions();
        return;
    }
    // No phone book shown yet: the options are the program's all the same.
    PhoneSearchOptions options;
    // The dialog starts from the saved values, and they are written back only if it reports that
    // the user confirmed.
    readPhoneSearchOptions(&options);
    if (runPhonebookSearchOptions(this, &options))
        savePhoneSearchOptions(options);
}

void MainWindow::onShowAllNames()
{
    PhonebookPanel *phonebook = currentPhonebook(activeFileWindow());
    if (phonebook)
        phonebook->showAllNames();
    // The tick is read back from the phone book after the call rather than toggled here. Without a
    // phone book it is cleared, which also undoes a tick that clicking a checkable action may have
    // set.
    if (QAction *action = commandAction(CommandIds::PHN_SHOW_ALL))
        action->setChecked(phonebook && phonebook->isShowingAllNames());
}

bool MainWindow::isShowingAllNames()
{
    const PhonebookPanel *phonebook = currentPhonebook(activeFileWindow());
    return phonebook && phonebook->isShowingAllNames();
}

// Finds the item to dial in two steps, first the phone book and then the panel's current view, and
// opens the dial dialog with that item's text and number. With no item found the dialog still
// opens, with both fields empty.
void MainWindow::onDialPhone()
{
    LarkFileWindow *window = activeFileWindow();
    if (!window) {
        showStatusMessage(tr("No file open"), 3000);
        return;
    }
    LarkDocument *document = window->document();
    if (!document) {
        showStatusMessage(tr("No document open"), 3000);
        return;
    }
    LarkViewPanel *panel = window->currentViewPanel();
    LarkGid item = 0;
    // A phone book can exist while the panel shows something else, so its current item counts only
    // when the panel is in phone-book mode.
    if (PhonebookPanel *phonebook = panel ? panel->phonebookPanel() : nullptr;
        phonebook && panel->panelMode() == PanelPhonebook)
        item = phonebook->view()->currentItem();
    // Reached when the phone book is not showing or has no current item; 0 stands for "none" in
    // both steps.
    if (item == 0 && panel)
        if (LarkGridCore *view = panel->currentView())
            item = view->currentItem();
    // The node can be null, and then neither its text nor the contact number is looked up.
    const LarkNode *node = document->model().item(item);
    DialogPhoneDial dialog(node ? node->text : QString(), node ? contactDialNumber(document->model(), item) : QString(),
                           this);
    dialog.exec();
}

// Updates the option, both menu ticks and the open panels before saving, so what the user sees
// matches the choice even if the save fails.
void MainWindow::setPhoneFormOnRightMode(bool onRight)
{
    m_options.phoneFormOnRight = onRight;
    // The two actions exclude each other: with onRight true the first is ticked and the second
    // cleared, and the other way round with false.
    if (QAction *action = commandAction(CommandIds::PHN_FORM_ON_RIGHT))
        action->setChecked(onRight);
    if (QAction *action = commandAction(CommandIds::PHN_FORM_RIGHT))
        action->setChecked(!onRight);
    // The setting belongs to the program, so the panels of every open file window are updated, not
    // just those of the active one. The search covers nested children too.
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList())
        if (QWidget *fileWindow = sub->widget())
            for (LarkViewPanel *panel : fileWindow->findChildren<LarkViewPanel *>())
                panel->applyPhoneFormPlace(onRight);
    if (!saveOptions())
        showStatusMessage(tr("The options could not be saved."), 5000);
}

void MainWindow::onTogglePhoneHideForm()
{
    // The option stores "visible" while the command says "hide", so the tick is the inverse of the
    // new value. For example, a visible form gives wasVisible true: the option becomes false, the
    // action is ticked and the panels are told false.
    const bool wasVisible = m_options.phoneFormVisible;
    m_options.phoneFormVisible = !wasVisible;
    if (QAction *action = commandAction(CommandIds::PHN_HIDE_FORM))
        action->setChecked(wasVisible);
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList())
        if (QWidget *fileWindow = sub->widget())
            for (LarkViewPanel *panel : fileWindow->findChildren<LarkViewPanel *>())
                panel->applyPhoneFormVisible(!wasVisible);
    if (!saveOptions())
        showStatusMessage(tr("The options could not be saved."), 5000);
}
