// Adding, applying and querying by phone form: Tools > Add New Item by Form
// and Apply Form to Items, Phone > New Name, and the dialogs a panel opens for
// its phone book's "&Query..." button and its views' form requests.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "find/ui/dialogaddbyform.h"
#include "find/ui/dialogquerybyform.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"

#include <QSize>

namespace {

const QSize kFormDialogSize(500, 420);

// A null view gives false, because qobject_cast passes null through, so callers need no check of
// their own.
bool isPhonebookView(const LarkGridCore *view)
{
    const auto *outline = qobject_cast<const LarkOutlineView *>(view);
    return outline && outline->outlineMode() == OutlinePhonebook;
}

// Gives null while the side panel is hidden, so a phone book the user can't see is never a target.
LarkOutlineView *rightPhonebookView(const LarkViewPanel *panel)
{
    QWidget *side = panel ? panel->rightPhonebookPanel() : nullptr;
    auto *phonebook = side ? side->findChild<PhonebookPanel *>() : nullptr;
    return phonebook && side->isVisible() ? phonebook->view() : nullptr;
}

// The dialog deletes itself when it closes, so callers must not keep the pointer beyond that. They
// set the view and the mode afterwards, once document and form are in place.
DialogAddByForm *makeFormDialog(QWidget *parent, LarkDocument *document, const PhoneForm &form)
{
    auto *dialog = new DialogAddByForm(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setDocument(document);
    dialog->applyForm(form);
    return dialog;
}

void showModeless(QDialog *dialog)
{
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

void MainWindow::registerPhoneFormDialogRows()
{
    registerCommandRow(CommandIds::PHN_NEW_NAME, [this] { onNewName(); });
}

// The dialog is modal to the application but opened with show(), so this returns at once, before
// the user has filled in anything. It is a child of the panel and reports through the panel's
// status signal.
void MainWindow::openApplyFormDialog(LarkViewPanel &panel, LarkOutlineView *view, LarkGid item, const PhoneForm &form)
{
    DialogAddByForm *dialog = makeFormDialog(&panel, panel.document(), form);
    dialog->setView(view);
    dialog->enterApplyMode(item);
    dialog->setGeometryKey(QStringLiteral("PhoneEditDialog"), kFormDialogSize);
    connect(dialog, &DialogAddByForm::statusMessage, &panel, &LarkViewPanel::statusMessage);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

// Returns the dialog without showing it and without delete-on-close, so both are left to the
// caller. Until then the panel owns it as its parent. The dialog is also the context of the
// letterCleared connection, which therefore ends with it.
QDialog *MainWindow::makeQueryFormDialog(LarkViewPanel &panel, LarkOutlineView *view, const PhoneForm &form,
                                         std::function<void()> letterCleared)
{
    auto *dialog = new DialogQueryByForm(&panel);
    dialog->setDocument(panel.document());
    dialog->applyForm(form);
    dialog->setView(view);
    dialog->setSearchOptions(m_options.phnSearchBegins, m_options.phnSearchFirstName, m_options.phnSearchNotes);
    connect(dialog, &DialogQueryByForm::phoneLetterFilterCleared, dialog, std::move(letterCleared));
    return dialog;
}

// Prefers a phone book: the focused view, then the panel's current view, then the side phone book
// if it has the focus. When none is one, the current view still serves if it is an outline. The
// result is null for a read-only view, so callers just stop.
LarkOutlineView *MainWindow::formTargetView()
{
    LarkViewPanel *panel = activeViewPanel();
    if (!panel)
        return nullptr;
    LarkGridCore *view = panel->focusedView();
    if (!isPhonebookView(view))
        view = panel->currentView();
    if (!isPhonebookView(view))
        if (LarkOutlineView *side = rightPhonebookView(panel); side && side->hasFocus())
            view = side;
    auto *outline = qobject_cast<LarkOutlineView *>(view);
    return outline && !outline->isReadOnly() ? outline : nullptr;
}

void MainWindow::openAddByForm(qint32 formId)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    const PhoneForm *form = document ? document->model().phoneFormById(formId) : nullptr;
    LarkOutlineView *view = formTargetView();
    if (!form || !view)
        return;
    DialogAddByForm *dialog = makeFormDialog(this, document, *form);
    dialog->setView(view);
    dialog->setAddToViewOptionVisible(true);
    // The home folder is set only for a phone book target and only when the document has such a
    // folder. Otherwise the dialog keeps its own default.
    if (isPhonebookView(view))
        if (const LarkGid book = document->model().phonebookFolderGid())
            dialog->homeFolder = book;
    connect(dialog, &DialogAddByForm::statusMessage, this, &MainWindow::showStatusMessage);
    showModeless(dialog);
}

void MainWindow::openApplyForm(qint32 formId)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    const PhoneForm *form = document ? document->model().phoneFormById(formId) : nullptr;
    LarkOutlineView *view = formTargetView();
    // Applying a form needs an item to apply it to, so having no current item ends here without a
    // message.
    if (!form || !view || view->currentItem() == 0)
        return;
    DialogAddByForm *dialog = makeFormDialog(this, document, *form);
    dialog->setView(view);
    dialog->enterApplyMode(view->currentItem());
    dialog->setGeometryKey(QStringLiteral("PhoneEditDialog"), kFormDialogSize);
    connect(dialog, &DialogAddByForm::statusMessage, this, &MainWindow::showStatusMessage);
    showModeless(dialog);
}

// Works with the document's active form and looks for a phone book more widely than
// formTargetView: the side phone book counts here without having the focus.
void MainWindow::onNewName()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    const PhoneForm *form = document ? document->model().activePhoneForm() : nullptr;
    if (!form)
        return;
    // A form was found, so the window can't be null here. The panel still can be, and the dialog
    // then opens without a view.
    LarkViewPanel *panel = window->currentViewPanel();
    LarkGridCore *view = nullptr;
    if (panel) {
        view = panel->focusedView();
        if (!isPhonebookView(view) && panel->phonebookPanel())
            view = panel->phonebookPanel()->view();
        if (!isPhonebookView(view))
            if (LarkOutlineView *side = rightPhonebookView(panel); isPhonebookView(side))
                view = side;
        // Only a missing view is replaced. A focused view that is no phone book stays the target
        // when no phone book was found.
        if (!view)
            view = panel->currentView();
    }
    // A read-only view takes no new names.
    if (view && view->isReadOnly()) {
        showStatusMessage(LarkGridCore::readOnlyViewText(), 3000);
        return;
    }
    DialogAddByForm *dialog = makeFormDialog(this, document, *form);
    dialog->setWindowTitle(tr("New Name: %1").arg(form->name));
    dialog->setView(view);
    dialog->homeFolder = document->model().phonebookFolderGid();
    // The current item is passed on only from a phone book. In another view it need not be a name,
    // so 0 goes in its place.
    if (panel)
        dialog->primeBasedOnLast(isPhonebookView(view) ? view->currentItem() : 0);
    dialog->setGeometryKey(QStringLiteral("NewNameDialog"), kFormDialogSize);
    connect(dialog, &DialogAddByForm::statusMessage, this, &MainWindow::showStatusMessage);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}
