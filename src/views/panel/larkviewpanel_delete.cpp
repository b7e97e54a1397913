// Deleting items from a view: the view sends one request per selected item,
// the last first. The first request of such a burst asks once (remove the
// items from the view's folder, or delete them with their sub-items from the
// file) and does the whole work in one transaction; the others only count
// down. The state of a burst lives in dynamic properties of the view.

#include "views/panel/larkviewpanel.h"

#include "items/deleteitems.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/panel/outlinerows.h"
#include "views/editor/larkcelleditor.h"
#include "views/form/larkformview.h"
#include "views/grid/larkoutlineview.h"
#include "views/phonebook/phonebookpanel.h"
#include "widgets/dialogmessage.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The requester fills this list with the ids of the burst as decimal strings. The names are shared
// with it, so a change here has to be made there too.
const char *const kRequested = "_lkDeleteBatchRequestedGids";
const char *const kActive = "_lkDeleteBatchActive";
const char *const kRemaining = "_lkDeleteBatchRemaining";
const char *const kCanceled = "_lkDeleteBatchCanceled";
// Empty outside a batch. "file" and "folder" hold the user's choice; "folder-done" replaces
// "folder" once the first request has tried the removal for the whole selection.
const char *const kMode = "_lkDeleteBatchMode";
const char *const kPhoneRequested = "_lkPhoneDeleteBatchRequestedGids";
const char *const kPhoneActive = "_lkPhoneDeleteBatchActive";
const char *const kPhoneRemaining = "_lkPhoneDeleteBatchRemaining";
const char *const kPhoneCanceled = "_lkPhoneDeleteBatchCanceled";
const char *const kResetArmed = "_lkDeleteBatchResetArmed";

bool flag(const QObject *o, const char *name)
{
    // A property that was never set reads as false, so a view needs no preparation before its
    // first delete.
    return o->property(name).toBool();
}

QList<LarkGid> parseRequested(const QStringList &entries)
{
    QList<LarkGid> out;
    for (const QString &e : entries) {
        bool ok = false;
        // Text that is no number is dropped, and so is 0, which stands for no item: "12", "x",
        // "0", "7" gives 12 and 7.
        const LarkGid g = e.toULongLong(&ok, 10);
        if (ok && g != 0)
            out.append(g);
    }
    return out;
}

void endOrdinaryBatch(QObject *view)
{
    view->setProperty(kActive, false);
    view->setProperty(kCanceled, false);
    view->setProperty(kMode, QString());
    view->setProperty(kRemaining, 0);
    view->setProperty(kRequested, QStringList());
}

void endPhoneBatch(QObject *view)
{
    view->setProperty(kPhoneActive, false);
    view->setProperty(kPhoneCanceled, false);
    view->setProperty(kPhoneRemaining, 0);
    view->setProperty(kPhoneRequested, QStringList());
    // The requester stores the burst under both names; neither may outlive it.
    view->setProperty(kRequested, QStringList());
}

// A burst is synchronous: when one of its requests never came (a caller that
// stopped early), the batch would swallow the next delete of the view. The
// end of the event-loop turn ends such a batch.
void armBatchReset(QObject *view)
{
    // Requests of one burst share a single timer, and without an open batch none is started.
    if (flag(view, kResetArmed) || (!flag(view, kActive) && !flag(view, kPhoneActive)))
        return;
    view->setProperty(kResetArmed, true);
    const QPointer<QObject> guarded(view);
    QTimer::singleShot(0, view, [guarded] {
        if (!guarded)
            return;
        guarded->setProperty(kResetArmed, false);
        if (flag(guarded, kActive))
            endOrdinaryBatch(guarded);
        if (flag(guarded, kPhoneActive))
            endPhoneBatch(guarded);
    });
}

// Whether an item lies in one of the subtrees of the listed items.
bool inSubtreeOf(const LarkModel &model, LarkGid item, const QList<LarkGid> &roots)
{
    // An item counts as part of its own subtree, and an empty list of roots gives false for
    // whatever item is asked about.
    for (LarkGid root : roots)
        if (item == root || model.isInSubtree(item, root))
            return true;
    return false;
}

// The forms with a value editor open that show this panel's items: its own
// (the phone book's) and the tool-window forms that follow one of its views.
QList<LarkFormView *> formsEditingIn(const QWidget *panel)
{
    QList<LarkFormView *> forms;
    for (LarkFormView *form : panel->findChildren<LarkFormView *>())
        if (form->editor())
            forms.append(form);
    // A form in a window of its own may still be a child of the panel and so be found in both
    // passes; the contains test keeps it from being listed twice.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<LarkFormView *>(w);
        if (form && form->editor() && form->grid() && panel->isAncestorOf(form->grid()) && !forms.contains(form))
            forms.append(form);
    }
    return forms;
}

// Form value editors follow the cell editor: what was typed for an item that
// stays is written before the question; for an item that goes it is dropped,
// but only once the deletion is certain.
void settleFormEditors(const QWidget *panel, const LarkModel &model, const QList<LarkGid> &targets, bool deleting)
{
    // An editor on an item that stays is committed on either kind of call. One on an item that
    // goes is left open while deleting is false, so that a Cancel loses nothing, and is dropped
    // when it is true.
    for (LarkFormView *form : formsEditingIn(panel)) {
        const bool going = inSubtreeOf(model, form->currentItem(), targets);
        if (!going)
            form->commitOpenEditor();
        else if (deleting)
            form->cancelEditor();
    }
}

} // namespace

void LarkViewPanel::wireDeleteRequests(LarkOutlineView *view)
{
    // The property keeps a second call from connecting again, which would run onDelete twice for
    // one request.
    if (!view || view->property("_lkDeleteRequestsWired").toBool())
        return;
    view->setProperty("_lkDeleteRequestsWired", true);
    connect(view, &LarkOutlineView::requestDelete, this, &LarkViewPanel::onDelete);
}

LarkOutlineView *LarkViewPanel::deletingView() const
{
    // The sender is known when a signal led here. A direct call falls back to the view with the
    // focus, then to the current one; the result is null when none of them is an outline.
    if (auto *view = qobject_cast<LarkOutlineView *>(sender()))
        return view;
    if (auto *view = qobject_cast<LarkOutlineView *>(focusedView()))
        return view;
    return qobject_cast<LarkOutlineView *>(currentView());
}

void LarkViewPanel::keepTrailingBlankItems(LarkOutlineView *view)
{
    // A notepad keeps its rows of blank items to type into after a delete.
    if (view && m_panelMode == PanelNotepad)
        ensureTrailingEmptyItems(view, 20);
}

void LarkViewPanel::advanceDeleteBatch(LarkOutlineView *view)
{
    // Doing nothing outside a batch lets onDelete call this and its phone counterpart one after
    // the other without asking which is open.
    if (!flag(view, kActive))
        return;
    const int remaining = std::max(view->property(kRemaining).toInt() - 1, 0);
    view->setProperty(kRemaining, remaining);
    // A burst of three counts 3, 2, 1, 0, and the batch ends with the third request. The blank
    // rows are added then, once for the burst.
    if (remaining == 0) {
        endOrdinaryBatch(view);
        keepTrailingBlankItems(view);
    }
}

void LarkViewPanel::advancePhoneDeleteBatch(LarkOutlineView *view)
{
    if (!flag(view, kPhoneActive))
        return;
    const int remaining = std::max(view->property(kPhoneRemaining).toInt() - 1, 0);
    view->setProperty(kPhoneRemaining, remaining);
    // Other phone lists are refreshed here, after the last request, and not after the deletion
    // itself. The 0 leaves the current row to the view.
    if (remaining == 0) {
        endPhoneBatch(view);
        finishDeleteRefresh(view, 0, true);
    }
}

// The view shows the change at once, with the chosen item current; the
// announcement then finds nothing new for this panel.
void LarkViewPanel::finishDeleteRefresh(LarkOutlineView *view, LarkGid current, bool phoneViews)
{
    refreshAfterStructureEdit(view);
    if (phoneViews && m_phonebookPanel && m_phonebookPanel->view() != view)
        m_phonebookPanel->view()->refresh();
    if (current != 0 && view->rowOf(current) >= 0) {
        // Signals are blocked while the row is selected, so slots connected to the view do not
        // take this for a choice of the user.
        const QSignalBlocker blocker(view);
        view->selectItems({current}, current);
    }
    view->setFocus(Qt::OtherFocusReason);
    view->update();
}

// Returns 1 for the folder, 0 for the whole file and -1 for Cancel. Callers must test for a
// negative answer first, since 0 is the choice that deletes most.
int LarkViewPanel::askDeleteScope(bool several, const QString &folderName, bool calendarDate)
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("deleteScopeDialog"));
    dialog.setWindowTitle(tr("Delete Items"));
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(several ? tr("Delete selected items from the current view, or delete them from the "
                                          "whole file?")
                                     : tr("Delete this item from the current view, or delete it from the whole "
                                          "file?"),
                             &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *fromFolder = new QRadioButton(calendarDate ? tr("From Calendar and Date Folder")
                                                     : tr("From Folder: \"%1\"").arg(folderName),
                                        &dialog);
    fromFolder->setObjectName(QStringLiteral("fromFolder"));
    // The choice that keeps the items in the file is preset, so pressing OK at once does the
    // lesser change.
    fromFolder->setChecked(true);
    layout->addWidget(fromFolder);
    auto *fromFile = new QRadioButton(tr("Delete entirely from file (all Views)"), &dialog);
    fromFile->setObjectName(QStringLiteral("fromFile"));
    layout->addWidget(fromFile);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return fromFolder->isChecked() ? 1 : 0;
}

bool LarkViewPanel::removeItemsFromViewFolder(LarkOutlineView *view, const QList<LarkGid> &items,
                                              LarkGid viewFolderGid)
{
    const OutlineRows rows(view);
    LarkEdit edit(*m_document);
    // The commit is reached only when the removal worked for the whole list. A failure is shown
    // here, so the caller just skips its refresh.
    const bool ok = removeItemsFromFolder(edit, items, &rows, viewFolderGid) && edit.commit();
    if (!ok)
        DialogMessage::warning(this, tr("Remove From Folder"), removeFromFolderFailedText(), DialogMessage::Ok);
    return ok;
}

// The first request of a burst does the work for the whole selection, and the later ones leave
// early. After a Cancel or a failed deletion the cancel flags stop them, after a removal from the
// folder the mode does, and after a deletion their item is no longer in the model. Each of these
// exits counts the batch down by one.
void LarkViewPanel::onDelete(quint64 gid)
{
    LarkOutlineView *view = deletingView();
    if (!m_document || !view || view->isReadOnly())
        return;
    // However this call ends, a batch it leaves open ends with the turn.
    struct ResetAtEnd
    {
        LarkOutlineView *view;
        ~ResetAtEnd() { armBatchReset(view); }
    } resetAtEnd{view};

    // This comes before the other tests because items taken out of a folder are still in the
    // model, so the test for a missing node would not stop these requests.
    if (flag(view, kActive) && view->property(kMode).toString() == QLatin1String("folder-done")) {
        advanceDeleteBatch(view);
        return;
    }
    const LarkModel &model = m_document->model();
    const bool phoneMode = view->outlineMode() == OutlinePhonebook;

    // The view's selection no longer shows a burst once its first call has
    // changed the rows; the list the requester stored does.
    QList<LarkGid> sel;
    for (LarkRowId id : view->selectedItems())
        sel.append(LarkGid(id));
    const QStringList requested = view->property(phoneMode ? kPhoneRequested : kRequested).toStringList();
    // With three ids stored and one row still selected, the stored list wins. It has to contain
    // this request's item; a list without it belongs to some other delete and is ignored.
    if (requested.size() > sel.size()) {
        const QList<LarkGid> stored = parseRequested(requested);
        if (stored.contains(gid))
            sel = stored;
    }
    if (sel.isEmpty() && gid != 0)
        sel = {gid};
    // A request for an item outside the selection deletes that item alone, whatever else is
    // selected.
    const bool phoneBatch = phoneMode && sel.size() > 1 && sel.contains(gid);
    const bool multi = !phoneMode && sel.size() > 1 && sel.contains(gid);

    if (phoneBatch && !flag(view, kPhoneActive)) {
        const int answer = DialogMessage::question(
            this, tr("Delete Items"), tr("Delete selected PhoneBook records entirely from file (all Views)?"),
            DialogMessage::Ok | DialogMessage::Cancel);
        // The count includes this request, so it is set before the batch is advanced. After a
        // Cancel with three records it goes from 3 to 2 here, and the flag takes the other two
        // requests down to 0.
        view->setProperty(kPhoneActive, true);
        view->setProperty(kPhoneCanceled, answer != DialogMessage::Ok);
        view->setProperty(kPhoneRemaining, int(sel.size()));
        if (answer != DialogMessage::Ok) {
            advancePhoneDeleteBatch(view);
            return;
        }
    }
    if (flag(view, kPhoneCanceled)) {
        advancePhoneDeleteBatch(view);
        return;
    }

    const LarkNode *node = model.item(gid);
    // This is the usual way out for the later requests of a deletion, whose items went with the
    // first one. Whichever batch is open is counted down.
    if (!node) {
        advanceDeleteBatch(view);
        advancePhoneDeleteBatch(view);
        return;
    }
    // The links are copied now because the edit below can change the node or remove it.
    const LarkGid prv = node->prv;
    const LarkGid nex = node->nex;
    const LarkGid par = node->par;

    // One item may show in several rows with different folders. The current row is asked first, as
    // the one the user is on; rowOf is the fallback.
    LarkGid viewFolderGid = 0;
    if (view->currentRow() >= 0 && view->rowId(view->currentRow()) == gid)
        viewFolderGid = view->folderOfRow(view->currentRow());
    if (viewFolderGid == 0 && view->rowOf(gid) >= 0)
        viewFolderGid = view->folderOfRow(view->rowOf(gid));
    // An edit open on an item that stays is written before any question, so
    // that what the user typed survives a Cancel and the deletion alike.
    const QList<LarkGid> targets = multi || phoneBatch ? sel : QList<LarkGid>{gid};
    // The requested item is put in front and the rest of the selection follows without repeating
    // it.
    QList<LarkGid> asked{LarkGid(gid)};
    for (LarkGid g : targets)
        if (g != gid)
            asked.append(g);
    // An edit on an item that is about to go stays open for now; it is dropped only when the
    // deletion is certain.
    const bool editorHere = m_cellEditor && m_cellEditor->isEditing() && m_cellEditor->parentWidget() == view;
    if (editorHere && !inSubtreeOf(model, m_cellEditor->editedItem(), targets))
        m_cellEditor->commit(true);
    settleFormEditors(this, model, targets, false);
    const DeleteQuestion question = deleteQuestionFor(model, asked, viewFolderGid, viewKindOf(view), multi);
    const bool offerScope = question.kind == DeleteQuestion::Scope;
    const bool calendarDate = question.calendarDate;
    const auto dropEditorOfDeleted = [&] {
        // The editor is tested anew, since commits and dialogs have run since editorHere was read.
        if (m_cellEditor && m_cellEditor->isEditing() && m_cellEditor->parentWidget() == view
            && inSubtreeOf(model, m_cellEditor->editedItem(), targets))
            m_cellEditor->cancelEdit();
        settleFormEditors(this, model, targets, true);
    };
    const auto removeFromFolder = [&] {
        const QList<LarkGid> items = multi ? sel : QList<LarkGid>{gid};
        // The items live on in the file, so edits on them are written rather than dropped. The
        // empty list in the next call has the same effect for the forms: no item counts as going.
        if (m_cellEditor && m_cellEditor->isEditing() && m_cellEditor->parentWidget() == view)
            m_cellEditor->commit(true);
        settleFormEditors(this, model, {}, false);
        const bool removed = removeItemsFromViewFolder(view, items, viewFolderGid);
        // The mode is set after a failure as well, so that the rest of the burst neither tries
        // again nor repeats the warning.
        if (multi)
            view->setProperty(kMode, QStringLiteral("folder-done"));
        if (removed) {
            LarkGid next = 0;
            // The first link that is not 0 wins: with prv 0, nex 8 and par 3 the row of item 8
            // becomes current, if the view still lists it.
            for (LarkGid candidate : {prv, nex, par})
                if (candidate != 0 && next == 0)
                    next = candidate;
            finishDeleteRefresh(view, next, false);
            // Within a batch the blank rows wait until the count reaches 0.
            if (!flag(view, kActive))
                keepTrailingBlankItems(view);
        }
    };

    if (offerScope) {
        if (multi && !flag(view, kActive)) {
            // The batch opens before the question, so that a Cancel can count this request like
            // the later ones.
            view->setProperty(kActive, true);
            view->setProperty(kRemaining, int(sel.size()));
            const int answer = askDeleteScope(true, question.folderName, calendarDate);
            if (answer < 0) {
                view->setProperty(kCanceled, true);
                advanceDeleteBatch(view);
                return;
            }
            view->setProperty(kCanceled, false);
            view->setProperty(kMode, answer == 1 ? QStringLiteral("folder") : QStringLiteral("file"));
        }
        if (flag(view, kCanceled)) {
            advanceDeleteBatch(view);
            return;
        }
        // A single item needs no batch state: Cancel simply returns, and the answer for the whole
        // file falls through to the deletion below.
        if (!flag(view, kActive)) {
            const int answer = askDeleteScope(false, question.folderName, calendarDate);
            if (answer < 0)
                return;
            if (answer == 1) {
                removeFromFolder();
                return;
            }
        } else if (view->property(kMode).toString() == QLatin1String("folder")) {
            removeFromFolder();
            advanceDeleteBatch(view);
            return;
        }
    } else {
        // Blank items go without a question, but only when nothing with text
        // would go with them.
        const bool blank = question.kind == DeleteQuestion::None;
        // A phone batch has had its question already. A single phone record has not, so it is
        // asked about here unless it is blank.
        if (!flag(view, kPhoneActive) && !blank) {
            if (multi && !flag(view, kActive)) {
                view->setProperty(kActive, true);
                view->setProperty(kRemaining, int(sel.size()));
                const int answer = DialogMessage::question(
                    this, tr("Delete Items"), tr("Delete selected items entirely from file (all Views)?"),
                    DialogMessage::Ok | DialogMessage::Cancel);
                if (answer != DialogMessage::Ok) {
                    view->setProperty(kCanceled, true);
                    advanceDeleteBatch(view);
                    return;
                }
                // With OK the batch stays open in mode "file" and the request goes on to the
                // deletion below.
                view->setProperty(kCanceled, false);
                view->setProperty(kMode, QStringLiteral("file"));
            }
            if (flag(view, kCanceled)) {
                advanceDeleteBatch(view);
                return;
            }
            if (!flag(view, kActive)) {
                const int answer = DialogMessage::question(this, tr("Delete Items"),
                                                           tr("Delete Items entirely from file (all Views)?"),
                                                           DialogMessage::Ok | DialogMessage::Cancel);
                if (answer != DialogMessage::Ok)
                    return;
            }
        }
    }

    // Deletion from the file.
    if (flag(view, kCanceled)) {
        advanceDeleteBatch(view);
        return;
    }
    // A selection of blank items gets here without a question, so no batch is open yet. It is
    // opened now, because the other requests of the burst still come and have to be counted.
    if (multi && !flag(view, kActive)) {
        view->setProperty(kActive, true);
        view->setProperty(kCanceled, false);
        view->setProperty(kMode, QStringLiteral("file"));
        view->setProperty(kRemaining, int(sel.size()));
    }
    QList<LarkGid> list{LarkGid(gid)};
    if (multi || phoneBatch)
        for (LarkGid g : std::as_const(sel))
            if (g != gid)
                list.append(g);
    // This has to follow the last question, so that a Cancel keeps what was typed, and precede the
    // deletion, because the subtree test needs the items in the model.
    dropEditorOfDeleted();
    DeletedItems deleted;
    LarkEdit edit(*m_document);
    if (!deleteItemsFromFile(edit, list, viewKindOf(view), &deleted) || !edit.commit()) {
        // After a failure the rest of the burst is treated as cancelled, so the user sees one
        // warning and no second question. For a single item both flags become false.
        view->setProperty(kCanceled, multi);
        view->setProperty(kPhoneCanceled, phoneBatch);
        DialogMessage::warning(this, tr("Delete Items"), deleteFailedText(), DialogMessage::Ok);
        advanceDeleteBatch(view);
        advancePhoneDeleteBatch(view);
        return;
    }
    // The copied links are no use here, since those neighbours may have been deleted too; the
    // deletion itself names the item to go to.
    const LarkGid next = deleted.nextCurrent;
    // A single phone record refreshes the other phone list at once; in a phone batch that waits
    // for the last request.
    finishDeleteRefresh(view, next, phoneMode && !flag(view, kPhoneActive));
    if (!flag(view, kActive))
        keepTrailingBlankItems(view);
    // At most one of these calls has an effect for a given batch, and it takes this request off
    // the count.
    advanceDeleteBatch(view);
    advancePhoneDeleteBatch(view);
}
