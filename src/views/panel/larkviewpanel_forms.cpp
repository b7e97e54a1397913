// The phone forms of a panel: its phone books' "&Query..." button and its
// views' requests to edit an item through a form open the program's form
// dialogs; the add and apply dialogs call back to close the editor and to
// rebuild the phone book after they wrote.

#include "views/panel/larkviewpanel.h"

#include "model/larkmodel.h"
#include "model/phoneform.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/viewhost.h"
#include "widgets/kwbuttonsbar.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>

// To be called once for each phone book, as nothing here prevents a second set of connections.
void LarkViewPanel::wirePhoneForms(PhonebookPanel *phonebook)
{
    if (!phonebook)
        return;
    // The lambda is tied to the panel and holds the phone book weakly, so it does not keep or use
    // one that has been destroyed.
    QPointer<PhonebookPanel> guard(phonebook);
    connect(phonebook->queryButton(), &QPushButton::clicked, this, [this, guard] {
        if (guard)
            openQueryByForm(guard);
    });
    LarkOutlineView *view = phonebook->view();
    // The bare view pointer is enough here: the view is itself the sender, so the connection ends
    // with it.
    connect(view, &LarkGridCore::customPhoneFormRequested, this,
            [this, view](LarkGid gid, const QList<LarkGid> &folders, const QString &name) {
                editItemWithForm(view, gid, folders, name);
            });
}

// Callers may pass any view, null included; only one in phone book mode has its editor closed.
void LarkViewPanel::closeEditorInPhonebook(LarkOutlineView *view)
{
    if (view && (view->outlineMode() == OutlinePhonebook))
        commitEditorWithoutReopen(view);
}

void LarkViewPanel::refreshPhonebookAfterChange(LarkOutlineView *view, LarkGid item)
{
    if (!view || !(view->outlineMode() == OutlinePhonebook) || !m_document)
        return;
    closeEditorInPhonebook(view);
    // Chosen now, because the current item may have changed by the time the queued refresh runs.
    // Item 0 stands for keeping the present selection.
    const LarkGid keep = item != 0 ? item : view->currentItem();
    QPointer<LarkOutlineView> guard(view);
    QTimer::singleShot(0, this, [this, guard, keep] {
        // The view or the document may have gone away during the event-loop turn in between.
        if (!guard || !m_document)
            return;
        guard->refresh();
        if (keep != 0 && m_document->model().item(keep) && guard->rowOf(keep) >= 0) {
            // The item is made current without signals, so nothing reacts to it as to a selection
            // by the user.
            const QSignalBlocker blocker(guard);
            guard->setCurrentItem(keep);
        }
    });
}

// The form is put together here from the name and folders of the request, not looked up in the
// model. Without a view the main one is used.
void LarkViewPanel::editItemWithForm(LarkOutlineView *view, LarkGid item, const QList<LarkGid> &folders,
                                     const QString &formName)
{
    if (!m_document || folders.isEmpty() || !m_viewHost)
        return;
    PhoneForm form;
    form.id = 0;
    form.name = formName;
    form.folderGids = folders;
    m_viewHost->openApplyFormDialog(*this, view ? view : m_mainView, item, form);
}

void LarkViewPanel::openQueryByForm(PhonebookPanel *phonebook)
{
    LarkOutlineView *view = phonebook ? phonebook->view() : nullptr;
    const PhoneForm *form = m_document ? m_document->model().activePhoneForm() : nullptr;
    if (!view || !form || !m_viewHost)
        return;
    // Taken before the editor closes and handed to afterQuery, whichever way the dialog ends.
    const LarkGid before = view->currentItem();
    commitEditorWithoutReopen(view);
    view->setProperty("_lkSuppressNextSelectionAutoOpen", true);
    QPointer<PhonebookPanel> guard(phonebook);
    QDialog *dialog = m_viewHost->makeQueryFormDialog(*this, view, *form, [guard] {
        if (guard)
            guard->indexTabs()->setCurrentButton(0);
    });
    if (!dialog)
        return;
    // The dialog is shown without waiting for it, so no code here is left to delete it; it has to
    // free itself on closing. For the same reason both callbacks check that the phone book still
    // exists.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [guard, before](int result) {
        if (guard)
            guard->afterQuery(result == QDialog::Accepted, before);
    });
    dialog->show();
}
