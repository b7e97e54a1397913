/*
 * Creates, edits, reorders and deletes a document's phone-book forms. Both commands copy the form
 * list from the model, change the copy through editPhoneForm and the list dialog, and hand it with
 * the id of the active form to storePhoneForms, which writes it in a single edit. Until then the
 * document is untouched, so leaving by Cancel needs no undoing. Ids tell forms apart, while list
 * positions tie the working copy to the dialog's rows, so the two must stay in the same order.
 */
#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/window/dialogfolderpicker.h"
#include "widgets/dialogmanagelist.h"

#include <QLineEdit>

#include <algorithm>

// Phone > New Form and Manage Forms (and the Tools menu's two form commands,
// which the dispatcher sends here): the document's phone-book forms, edited on a
// copy that is written back only when the user confirms.

namespace {

// The form with id 0 is the built-in one: it is looked at, never changed.
constexpr qint32 kBuiltInFormId = 0;

// What the picker held when it was accepted; editPhoneForm leaves it alone on Cancel.
struct FormEdit
{
    QString name;
    QList<LarkGid> folders;
};

// One form in the folder picker; true when the user accepted, with what the
// picker holds then.
bool editPhoneForm(const LarkModel *model, QWidget *parent, const QString &title, const QString &name,
                   const QList<LarkGid> &folders, bool readOnly, FormEdit *result)
{
    FolderPickerOptions options;
    options.title = title;
    options.availableLabel = MainWindow::tr("Select folder(s), then press Add >>:");
    options.selectedLabel = MainWindow::tr("Fields in Form:");
    options.showName = true;
    options.nameLabel = MainWindow::tr("Form Name:");
    options.clickToAdd = false;
    options.viewOnly = readOnly;
    options.minWidth = 560;
    options.minHeight = 360;
    DialogFolderPicker picker(model, options, parent);
    // The name field is tested before each use, here and when the result is read; without one the
    // resulting name is empty.
    if (picker.nameEdit)
        picker.nameEdit->setText(name);
    // The picked folders are assigned straight to the picker's list, so the visible list has to be
    // refreshed before the dialog opens.
    picker.pickedFolders = folders;
    picker.refreshSelectedList();
    if (picker.exec() != QDialog::Accepted)
        return false;
    result->name = picker.nameEdit ? picker.nameEdit->text() : QString();
    result->folders = picker.pickedFolders;
    return true;
}

// Id 0 belongs to the built-in form alone, so a user's forms start at 1.
qint32 nextFormId(const QList<PhoneForm> &forms)
{
    // Starting at 0 makes an empty list give 1. Ids 0, 3 and 5 give 6: gaps left by deleted forms
    // are not filled.
    qint32 highest = 0;
    for (const PhoneForm &form : forms)
        highest = std::max(highest, form.id);
    return highest + 1;
}

// Gives new forms a name when the field was left empty; editing an existing form keeps its old
// name instead.
QString formNameOrUntitled(const QString &name)
{
    return name.isEmpty() ? MainWindow::tr("Untitled Form") : name;
}

} // namespace

void MainWindow::registerPhoneFormCommandRows()
{
    registerCommandRow(CommandIds::PHN_FORM_NEW, [this] { onNewPhoneForm(); });
    registerCommandRow(CommandIds::PHN_FORM_MANAGE, [this] { onManagePhoneForms(); });
}

bool MainWindow::storePhoneForms(LarkDocument &document, const QList<PhoneForm> &forms, qint32 activeId)
{
    // The forms are first set on the edit and then committed. If setting them fails, commit is not
    // reached, and either failure gives the same message and false.
    LarkEdit edit(document, LarkEdit::KeepsUndo);
    if (!edit.setPhoneForms(forms, activeId) || !edit.commit()) {
        showStatusMessage(tr("The phone forms could not be saved; nothing was changed."), 5000);
        return false;
    }
    return true;
}

void MainWindow::onNewPhoneForm()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen())
        return;
    QList<PhoneForm> forms = document->model().phoneForms;
    FormEdit edit;
    if (!editPhoneForm(&document->model(), this, tr("New Phone Form"), QString(), {}, false, &edit))
        return;
    PhoneForm form;
    form.id = nextFormId(forms);
    form.name = formNameOrUntitled(edit.name);
    form.folderGids = edit.folders;
    forms.append(form);
    // The new form's id is passed as the active one, so a form just created is also the one in
    // use.
    storePhoneForms(*document, forms, form.id);
}

void MainWindow::onManagePhoneForms()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen())
        return;
    QList<PhoneForm> work = document->model().phoneForms;
    // Kept as a running counter for the whole dialog, so an id is not handed out twice. With 5 as
    // the highest id, a new form gets 6; if it is deleted and another is added, that one gets 7,
    // where counting again would give 6.
    qint32 nextId = nextFormId(work);
    qint32 activeId = document->model().activePhoneFormId;

    QStringList names;
    QList<bool> system;
    // Names and system flags are built in the same order as the forms, so row i of the dialog is
    // work[i].
    for (const PhoneForm &form : std::as_const(work)) {
        names.append(form.name);
        system.append(form.id == kBuiltInFormId);
    }
    DialogManageList::Config config;
    config.title = tr("Manage Phone Forms");
    config.prompt = tr("Edit/Create Phone Forms");
    config.canRename = true;
    config.canNew = true;
    config.canEdit = true;
    config.editOnDoubleClick = true;
    config.multiSelect = true;
    // The built-in form opens too, read-only, so that its fields can be seen.
    config.editSystemEntries = true;
    config.width = 310;
    config.height = 260;
    DialogManageList dialog(config, names, this);
    dialog.setSystemFlags(system);
    const LarkModel *model = &document->model();

    // The handlers capture the local variables by reference, which holds because they run while
    // the dialog is open inside this method. An empty string tells the dialog that nothing was
    // added.
    dialog.newHandler = [&]() -> QString {
        FormEdit edit;
        if (!editPhoneForm(model, &dialog, tr("New Phone Form"), QString(), {}, false, &edit))
            return QString();
        PhoneForm form;
        form.id = nextId++;
        form.name = formNameOrUntitled(edit.name);
        form.folderGids = edit.folders;
        work.append(form);
        // The newest form becomes the active one, though this takes effect only if the whole
        // dialog is accepted.
        activeId = form.id;
        return form.name;
    };
    dialog.editHandler = [&](int row, const QString &) -> QString {
        if (row < 0 || row >= work.size())
            return QString();
        PhoneForm &form = work[row];
        FormEdit edit;
        if (form.id == kBuiltInFormId) {
            // The result is ignored and an empty string returned, so viewing the built-in form
            // leaves both the row and the working copy as they were.
            editPhoneForm(model, &dialog, tr("View Phone Form (read-only)"), form.name, form.folderGids, true, &edit);
            return QString();
        }
        if (!editPhoneForm(model, &dialog, tr("Edit Phone Form"), form.name, form.folderGids, false, &edit))
            return QString();
        // A cleared name field keeps the old name, while the folders are replaced in any case,
        // even by an empty list.
        if (!edit.name.isEmpty())
            form.name = edit.name;
        form.folderGids = edit.folders;
        return form.name;
    };
    dialog.deleteHandler = [&](int row) {
        if (row < 0 || row >= work.size())
            return false;
        const qint32 id = work.at(row).id;
        work.removeAt(row);
        // Deleting the active form passes that role to the first form left, so the stored id still
        // names a form in the list. Deleting another form leaves the active one alone.
        if (id == activeId && !work.isEmpty())
            activeId = work.first().id;
        return true;
    };
    // Repeats the dialog's move on the working copy; a swap out of step would attach the final
    // names to the wrong forms.
    dialog.moveHandler = [&](int from, int to) {
        if (from >= 0 && to >= 0 && from < work.size() && to < work.size())
            work.swapItemsAt(from, to);
    };

    if (dialog.exec() != QDialog::Accepted)
        return;
    // Renaming has no handler here, so renamed rows are picked up from the dialog at the end and
    // matched by position. The smaller of the two sizes keeps the index inside both lists.
    const QStringList finalNames = dialog.names();
    for (qsizetype i = 0; i < std::min(finalNames.size(), work.size()); ++i)
        work[i].name = finalNames.at(i);
    storePhoneForms(*document, work, activeId);
}
