// Editing in place: selecting an item opens the panel's cell editor on it, the
// editor's commits are written to the document, and Up and Down move the edit
// from row to row.

#include "views/panel/larkviewpanel.h"

#include "items/blankitems.h"
#include "items/valueedits.h"
#include "model/blankitem.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/valueeditorsupport.h"
#include "views/editor/larktexteditimpl.h"
#include "views/form/larkformview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/outlinerows.h"
#include "views/window/larkfoldertree.h"
#include "widgets/dialogmessage.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

// While one panel opens its editor, a nested request from any panel is
// ignored: opening moves the selection, which asks to open again.
bool g_openingEditor = false;

const char *const kAutoOpenWired = "_lkAutoOpenSelectionWired";
const char *const kSuppressNextAutoOpen = "_lkSuppressNextSelectionAutoOpen";
const char *const kSelectionFromClick = "_lkSelectionFromGridClick";
const char *const kSuppressCommitReopen = "_lkSuppressCommitAutoReopen";

bool focusIsInForm()
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (qobject_cast<LarkFormView *>(w))
            return true;
    return false;
}

bool takeFlag(QObject *view, const char *name)
{
    const bool on = view->property(name).toBool();
    if (on)
        view->setProperty(name, false);
    return on;
}

// An empty item gives the editor the room of a full item while it is edited.
void showEmptyItemFull(LarkGridCore *view, LarkGid gid)
{
    auto *outline = qobject_cast<LarkOutlineView *>(view);
    if (!outline || outline->outlineMode() != OutlineNotepad || !outline->model())
        return;
    const LarkNode *node = outline->model()->item(gid);
    if (node && node->text.isEmpty() && node->attachments.isEmpty())
        outline->setItemFullText(gid, true);
}

bool sameRuns(const QList<FormatRun> &a, const QList<FormatRun> &b)
{
    return a == b;
}

// Images compare by id, bytes and size; the mime type is always PNG here.
bool sameImages(const QList<Attachment> &a, const QList<Attachment> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i).id != b.at(i).id || a.at(i).data != b.at(i).data || a.at(i).width != b.at(i).width
            || a.at(i).height != b.at(i).height)
            return false;
    return true;
}

// An empty item that something holds on to: a folder, a value, a row of the
// view or a folder's list. Such an item stays when its edit ends empty.
bool isItemAnchored(const LarkDocument *document, const LarkGridCore *view, LarkGid gid, const LarkNode &item)
{
    if (!document || !view)
        return false;
    if (item.home_folder != 0 || !item.folderValues.isEmpty() || view->rowOf(gid) >= 0)
        return true;
    const LarkModel &model = document->model();
    for (const QList<LarkGid> &list : model.folderItemLists)
        if (list.contains(gid))
            return true;
    for (const QList<LarkGid> &list : model.tliLists)
        if (list.contains(gid))
            return true;
    return false;
}

bool hasSubItem(const LarkModel &model, const LarkNode &item)
{
    const LarkNode *next = item.nex ? model.item(item.nex) : nullptr;
    return next && next->par == item.gid;
}

} // namespace

void LarkViewPanel::wireCellEditor()
{
    m_cellEditor = new LarkCellEditor(m_mainView);
    m_cellEditor->setViewHost(m_viewHost);
    connect(m_cellEditor, &LarkCellEditor::editCommitted, this, &LarkViewPanel::onEditCommitted);
    connect(m_cellEditor, &LarkCellEditor::editCancelled, this, &LarkViewPanel::onEditCancelled);
    connect(m_cellEditor, &LarkCellEditor::navigateUp, this, [this] { moveEditorToAdjacentRow(-1); });
    connect(m_cellEditor, &LarkCellEditor::navigateDown, this, [this] { moveEditorToAdjacentRow(1); });
    connect(m_mainView, &LarkGridCore::wheelScrollStarted, this, [this] {
        m_wheelEditItem = m_cellEditor->isEditing() ? m_cellEditor->editedItem() : 0;
    });
    // A press elsewhere in the view ends the edit first.
    m_mainView->setOpenEditorCommit([this] {
        if (!m_cellEditor->isEditing())
            return false;
        m_cellEditor->commit(true);
        return true;
    });
    // A double click on the item asks for a launch tool, else for the editor;
    // F2 and the Left and Right keys ask only for the editor.
    connect(m_mainView, &LarkGridCore::itemDoubleClicked, this, &LarkViewPanel::onItemDoubleClicked);
    connect(m_mainView, &LarkGridCore::editRequested, this, &LarkViewPanel::onEditRequested);
    // A double click on the text of the open editor launches as one on the row does.
    m_cellEditor->setTextDoubleClickHandler([this](LarkGid gid) {
        auto *view = qobject_cast<LarkOutlineView *>(m_cellEditor->parentWidget());
        return launchByDoubleClick(gid, view ? view : m_mainView);
    });
    wireAutoOpenSelection(m_mainView, true);
    wireOutlineEditRequests(m_mainView);
    // The search box and buttons of the header band.
    wireHeaderBand(m_mainView);
}

LarkGridCore *LarkViewPanel::editorView() const
{
    if (auto *grid = qobject_cast<LarkGridCore *>(m_cellEditor->parentWidget()))
        return grid;
    if (LarkGridCore *view = focusedView())
        return view;
    return currentView();
}

// ---- opening on selection ---------------------------------------------------------------

void LarkViewPanel::wireAutoOpenSelection(LarkOutlineView *view, bool updatesStatusHint)
{
    if (!view || view->property(kAutoOpenWired).toBool())
        return;
    view->setProperty(kAutoOpenWired, true);
    connect(view, &LarkGridCore::itemSelected, this,
            [this, view, updatesStatusHint](LarkGid gid) { onSelectionInView(view, updatesStatusHint, gid); });
}

void LarkViewPanel::onSelectionInView(LarkOutlineView *view, bool updatesStatusHint, LarkGid gid)
{
    m_lastFocusedView = view;
    if (updatesStatusHint)
        updateStatusHint();
    showItemFolderAssignments(gid);
    selectLinkGroupInOtherViews(view, gid);
    // Both one-shot marks are used up by this selection, whatever happens next.
    const bool suppress = takeFlag(view, kSuppressNextAutoOpen);
    const bool fromClick = takeFlag(view, kSelectionFromClick);
    // Someone typing into a contact form keeps the focus there when a search or
    // the form itself moves the phone book's selection; a click still opens.
    if (view->outlineMode() == OutlinePhonebook && !fromClick && focusIsInForm())
        return;
    if (suppress || m_selectionGuard || gid == 0 || !m_document || !m_document->model().item(gid))
        return;
    if (view->selectedGids().size() > 1)
        return;
    openEditorOnItem(gid, view);
}

void LarkViewPanel::openEditorOnItem(LarkGid gid, LarkGridCore *view)
{
    if (!m_document || gid == 0 || g_openingEditor)
        return;
    g_openingEditor = true;
    const auto clearFlag = qScopeGuard([] { g_openingEditor = false; });
    const LarkModel &model = m_document->model();
    const LarkNode *node = model.item(gid);
    if (!node)
        return;

    QPointer<LarkGridCore> target = view && view->acceptsCellEditor() ? view : currentView();
    if (!target || !target->acceptsCellEditor())
        return;
    const int column = target->currentColumn();
    const bool openHere = m_cellEditor->isEditing() && m_cellEditor->editedItem() == gid;
    if (openHere && column > 0 && column < target->columnCount()
        && qint64(m_cellEditor->editedFolder()) == target->columns().at(column).folderGid)
        return;

    if (openHere && m_cellEditor->editedFolder() == 0 && column <= 0) {
        auto *holder = qobject_cast<LarkGridCore *>(m_cellEditor->parentWidget());
        if (!view || holder == view || !holder) {
            LarkGridCore *in = view ? view : holder;
            if (!in)
                return;
            in->update();
            const int row = in->rowOf(gid);
            if (row < 0)
                return;
            showEmptyItemFull(in, gid);
            QRect wanted = LarkCellEditor::editorGeometry(in->cellTextRect(row, 0), true);
            wanted.setHeight(std::max(wanted.height(), m_cellEditor->height()));
            if (m_cellEditor->geometry() != wanted)
                m_cellEditor->setGeometry(wanted);
            if (QWidget *text = m_cellEditor->richTextEditor())
                text->setFocus(Qt::OtherFocusReason);
            else
                m_cellEditor->setFocus(Qt::OtherFocusReason);
            return;
        }
        m_commitSaved = false;
        QPointer<LarkCellEditor> editor(m_cellEditor);
        m_cellEditor->commit(true);
        if (!editor || !target)
            return;
        if (m_commitSaved)
            target->refresh();
        target->update();
    }

    if (node->locked)
        return;
    if (m_cellEditor->isEditing()) {
        m_commitSaved = false;
        QPointer<LarkCellEditor> editor(m_cellEditor);
        m_cellEditor->commit(true);
        if (!editor || !target)
            return;
        target->update();
        node = model.item(gid); // the commit may have replaced the item
        if (!node)
            return;
    }
    if (m_cellEditor->parentWidget() != target) {
        m_cellEditor->setParent(target);
        m_cellEditor->hide();
    }
    if (target->columnCount() == 0)
        return;
    if (column > 0 && column < target->columnCount()) {
        openColumnEditor(gid, column, qobject_cast<LarkOutlineView *>(target.data()));
        return;
    }

    {
        const QSignalBlocker blocker(target.data());
        m_selectionGuard = true;
        target->setCurrentItem(gid);
        m_selectionGuard = false;
    }
    const int row = target->rowId(target->currentRow()) == gid ? target->currentRow() : target->rowOf(gid);
    if (row < 0)
        return;
    QRect rect = target->cellTextRect(row, 0);
    if (rect.top() >= target->height() || rect.bottom() < 0)
        return;
    auto *outline = qobject_cast<LarkOutlineView *>(target.data());
    if (outline && outline->outlineLabels().isEmpty() && outline->outlineMode() != OutlineTickler
        && outline->outlineMode() != OutlineDay)
        rect.setLeft(target->cellRect(row, 0).left());

    int clickPosition = -1;
    int hint = 0;
    int savedCursor = -1;
    if (outline) {
        clickPosition = outline->takeEditorClickPosition();
        hint = outline->takeEditorOpenHint();
        if (outline->savedEditorItem() == gid)
            savedCursor = outline->savedEditorCursor();
        showEmptyItemFull(outline, gid);
        outline->setEditingItem(gid);
    }
    m_cellEditor->beginEdit(gid, 0, 3, node->text, rect);

    LarkTextEditImpl *text = m_cellEditor->richTextEditor();
    bool multiLine = false;
    if (text) {
        const QTextDocument *doc = text->document();
        const qreal lineHeight = QFontMetricsF(doc->defaultFont()).lineSpacing();
        multiLine = doc->documentLayout()->documentSize().height() > 1.5 * lineHeight || doc->lineCount() > 1;
    }
    if (clickPosition >= 0)
        m_cellEditor->setCursorPosition(clickPosition);
    else if (hint != 0 && multiLine)
        m_cellEditor->moveCursorToTextEdge(hint > 0);
    else if (savedCursor >= 0)
        m_cellEditor->setCursorPosition(savedCursor);
    if (text)
        QTimer::singleShot(0, this, [text = QPointer<LarkTextEditImpl>(text)] {
            if (text)
                text->setFocus(Qt::OtherFocusReason);
        });
}

// ---- moving between rows -------------------------------------------------------------------

void LarkViewPanel::moveEditorToAdjacentRow(int direction)
{
    LarkGridCore *view = qobject_cast<LarkGridCore *>(m_cellEditor->parentWidget());
    if (!view)
        view = currentView();
    if (!view || !m_document)
        return;
    if (m_cellEditor->isEditing())
        m_cellEditor->commitFromKey();
    auto *outline = qobject_cast<LarkOutlineView *>(view);
    LarkGid remembered = 0;
    bool found = false;
    for (int row = view->currentRow() + direction; row >= 0 && row < view->rowCount(); row += direction) {
        const LarkRowId id = view->rowId(row);
        if (isSentinelRowId(id) || !m_document->model().item(id))
            continue;
        if (outline)
            outline->setEditorOpenHint(direction < 0 ? 1 : -1);
        {
            // The editor opens below, not through the selection.
            const QSignalBlocker blocker(view);
            view->setCurrentItem(id);
        }
        if (direction > 0)
            openEditorOnItem(id, view);
        else
            remembered = id;
        found = true;
        break;
    }
    if (direction < 0 && remembered != 0 && m_document->model().item(remembered))
        openEditorOnItem(remembered, view);
    if (direction > 0 && !found && outline && view->currentItem() != 0) {
        if (outline->outlineMode() == OutlinePhonebook)
            emit outline->requestInsertFirst();
        else if (outline->outlineMode() == OutlineTickler)
            return;
        else if (outline->wantedTrailingEmptyItems() > 0)
            continueIntoNewBlankRows(outline);
        else
            emit outline->requestInsertSibling(view->currentItem());
    }
}

// Down from the last row of a notepad that keeps blank rows at its end: the
// blank rows are topped up and the edit goes on in the next one.
void LarkViewPanel::continueIntoNewBlankRows(LarkOutlineView *view)
{
    int itemRows = 0;
    for (int r = 0; r < view->rowCount(); ++r) {
        const LarkRowId id = view->rowId(r);
        if (!isSentinelRowId(id) && m_document->model().item(id))
            ++itemRows;
    }
    const LarkGid current = view->currentItem();
    ensureTrailingEmptyItems(view, itemRows + 20);
    const int row = view->rowOf(current);
    if (row < 0 || row + 1 >= view->rowCount())
        return;
    const LarkRowId next = view->rowId(row + 1);
    if (isSentinelRowId(next) || !m_document->model().item(next))
        return;
    view->setEditorOpenHint(-1);
    {
        const QSignalBlocker blocker(view);
        view->setCurrentItem(next);
    }
    openEditorOnItem(next, view);
}

// ---- committing ------------------------------------------------------------------------------

void LarkViewPanel::onEditCommitted(LarkGid itemGid, LarkGid folderGid, const QVariant &value)
{
    m_commitSaved = false;
    if (!m_document)
        return;
    if (folderGid != 0) {
        commitFolderValue(itemGid, folderGid, value);
        return;
    }
    if (commitItemText(itemGid, value))
        finishCommit(itemGid, false);
}

// The value of a text folder, in one transaction with its runs; a failure
// puts the model back and says so.
void LarkViewPanel::commitFolderValue(LarkGid itemGid, LarkGid folderGid, const QVariant &value)
{
    auto *view = qobject_cast<LarkOutlineView *>(m_cellEditor->parentWidget());
    if (itemGid == 0)
        return;
    const LarkGid target =
        m_document->model().resolveItemGid(itemGid, view && view->outlineMode() == OutlinePhonebook);
    if (target == 0 || !m_document->model().item(target))
        return;
    if (!m_cellEditor->lastCommitChangedContent()) {
        finishCommit(itemGid, true);
        return;
    }
    const QString text = value.toString();
    const QList<FormatRun> runs = m_cellEditor->lastCommittedRuns();
    const LarkNode *node = m_document->model().item(target);
    const bool intoBlankRow = !text.isEmpty() && view && view->outlineMode() == OutlineNotepad && node->skipLabel
                              && isBlankItem(m_document->model(), *node);
    const OutlineRows rows(view);
    bool reshaped = false;
    LarkEdit edit(*m_document);
    // A linked-items value is the list of links itself, kept both ways.
    const bool written = (!intoBlankRow || settleTypedBlankItem(edit, rows, target, &reshaped))
                         && (text.startsWith(QLatin1String("link:"))
                                 ? setLinkList(edit, target, folderGid, parseRelationGids(text))
                                 : ::commitFolderValue(edit, target, folderGid, text, runs));
    const bool ok = written && edit.commit();
    if (ok && reshaped)
        view->refresh();
    // A file gone from its path is said by the window, which offers Save As.
    if (!ok) {
        if (!m_document->fileMovedAwayFromPath())
            DialogMessage::warning(
                this, tr("Save edit"),
                m_document->writeFailureText(
                    tr("Could not save the edit. The previously saved value was kept. Please retry.")),
                DialogMessage::Ok);
        finishCommit(itemGid, true);
        return;
    }
    m_commitSaved = true;
    if (!text.isEmpty()) {
        m_pendingBlankItems.remove(target);
        if (view)
            view->setItemFullText(target, true);
    }
    finishCommit(itemGid, true);
}

// The item's own text with its runs and images. False when nothing more is
// to be done (the item is gone, stays as it was, or the save failed).
bool LarkViewPanel::commitItemText(LarkGid itemGid, const QVariant &value)
{
    const LarkNode *item = m_document->model().item(itemGid);
    if (!item)
        return true;
    const QString text = value.toString();
    auto *view = qobject_cast<LarkOutlineView *>(m_cellEditor->parentWidget());
    const QList<FormatRun> runs = m_cellEditor->lastCommittedRuns();
    QList<Attachment> images = m_cellEditor->attachments();
    // The stored ids are the images' places in the text, from 1.
    for (qsizetype i = 0; i < images.size(); ++i)
        images[i].id = qint32(i + 1);
    const bool textChanged = text != item->text;
    const bool runsChanged = !sameRuns(runs, item->formatRuns);
    const bool imagesChanged = !sameImages(images, item->attachments);
    // Only what the user did counts: an editor opened and left again writes
    // nothing, even where it could not reproduce every run the file holds.
    const bool changed = m_cellEditor->lastCommitChangedContent() && (textChanged || runsChanged || imagesChanged);
    const bool isPending = m_pendingBlankItems.contains(itemGid);
    const bool isEmpty = text.isEmpty() && runs.isEmpty() && images.isEmpty();
    const bool selfCommit = m_cellEditor->isCommittingFromKey();

    const auto noSave = [&] {
        if (view) {
            view->setEditingItem(0);
            view->update();
        }
        return false;
    };
    // A slot's new appointment left without text, by Escape or by going
    // elsewhere, goes again, from the file too.
    if (isEmpty && !changed && m_abandonableAppointments.contains(itemGid)
        && !hasSubItem(m_document->model(), *item)) {
        m_pendingBlankItems.remove(itemGid);
        QTimer::singleShot(0, this, [this, itemGid, doc = QPointer<LarkDocument>(m_document)] {
            if (doc)
                discardAbandonedCalendarAppointment(itemGid);
        });
        return noSave();
    }
    if (isEmpty && isPending && !changed) {
        const bool abandoned =
            m_abandonableAppointments.contains(itemGid) && !hasSubItem(m_document->model(), *item);
        if (!abandoned && isItemAnchored(m_document, view, itemGid, *item)) {
            m_pendingBlankItems.remove(itemGid);
            m_abandonableAppointments.remove(itemGid);
            m_appointmentUndo.remove(itemGid);
            if (view) {
                view->setItemFullText(itemGid, true);
                view->invalidateItemRow(itemGid);
                view->setEditingItem(0);
                view->update();
            }
            return false;
        }
        m_pendingBlankItems.remove(itemGid);
        m_abandonableAppointments.remove(itemGid);
        if (selfCommit)
            return noSave();
        m_commitSaved = true;
        QTimer::singleShot(0, this, [this, itemGid, doc = QPointer<LarkDocument>(m_document)] {
            if (doc)
                discardEmptyNewItem(itemGid);
        });
        return false;
    }
    if (!isEmpty) {
        m_pendingBlankItems.remove(itemGid);
        m_abandonableAppointments.remove(itemGid);
        m_appointmentUndo.remove(itemGid);
    }
    if (!changed)
        return noSave();

    // A blank row of a notepad that gets its first content becomes an item
    // at the level of the item above it, in the same undoable edit.
    const bool intoBlankRow = !isEmpty && view && view->outlineMode() == OutlineNotepad && item->skipLabel
                              && isBlankItem(m_document->model(), *item);
    bool reshaped = false;
    bool saved = false;
    if (intoBlankRow) {
        const OutlineRows rows(view);
        LarkEdit edit(*m_document);
        saved = edit.setItemContent(itemGid, text, runs, images) && settleTypedBlankItem(edit, rows, itemGid, &reshaped)
                && edit.commit();
    } else {
        saved = m_document->saveItemContent(itemGid, text, runs, images);
    }
    if (reshaped && saved && view) {
        // The rows follow at once: the key that ended the edit moves on from the new place.
        view->refresh();
        const QSignalBlocker blocker(view);
        view->setCurrentItem(itemGid);
    }
    if (!saved) {
        m_commitSaved = false;
        if (!m_document->fileMovedAwayFromPath())
            DialogMessage::warning(
                this, tr("Save edit"),
                m_document->writeFailureText(
                    tr("Could not save the edit. The previously saved text and images were kept. Please retry.")),
                DialogMessage::Ok);
        if (view) {
            view->setEditingItem(0);
            view->update();
        }
        keepUnsavedText(itemGid, text, view ? static_cast<LarkGridCore *>(view) : editorView());
        return false;
    }
    m_commitSaved = true;
    LarkGridCore *shown = view ? static_cast<LarkGridCore *>(view) : focusedView();
    if (auto *outline = qobject_cast<LarkOutlineView *>(shown); outline && !text.isEmpty())
        outline->setItemFullText(itemGid, true);
    if (shown)
        shown->invalidateItemRow(itemGid);
    return true;
}

// What was typed is the user's even when the file refused it (a full disk,
// say): the editor opens on the item again holding that text, to retry once
// the cause is mended or to copy it elsewhere. Later, so that whatever ended
// the edit (a key, a click on another row) has had its way first.
void LarkViewPanel::keepUnsavedText(LarkGid itemGid, const QString &text, LarkGridCore *view)
{
    QTimer::singleShot(0, this, [this, itemGid, text, view = QPointer<LarkGridCore>(view)] {
        if (!view || !m_document || !m_document->isOpen() || !m_document->model().item(itemGid)
            || m_document->fileMovedAwayFromPath())
            return;
        if (!m_cellEditor->isEditing() || m_cellEditor->editedItem() != itemGid)
            openEditorOnItem(itemGid, view);
        if (m_cellEditor->isEditing() && m_cellEditor->editedItem() == itemGid && m_cellEditor->editedFolder() == 0)
            m_cellEditor->adoptChangedText(text, int(text.size()));
    });
}

void LarkViewPanel::finishCommit(LarkGid itemGid, bool folderValue)
{
    LarkGridCore *view = editorView();
    if (!view)
        return;
    view->setEditingItem(0);
    if (folderValue) {
        if (view->rowOf(itemGid) < 0)
            view->refresh();
        view->invalidateItemRow(itemGid);
    }
    view->update();
    if (m_commitSaved) {
        // Folder rules may have filed the item elsewhere.
        if (view->currentItem() == itemGid)
            showItemFolderAssignments(itemGid);
    }

    const bool selfCommit = m_cellEditor->isCommittingFromKey();
    if (folderValue || selfCommit || m_reopenPending || !view->keepEditing() || view->currentItem() == 0
        || view->property(kSuppressCommitReopen).toBool())
        return;
    m_reopenPending = true;
    QTimer::singleShot(0, this, [this] {
        m_reopenPending = false;
        if (m_cellEditor->isEditing())
            return;
        LarkGridCore *view = focusedView();
        if (!view)
            view = currentView();
        // The current item is read now: an insert meanwhile moved it to the new row.
        if (view && view->keepEditing() && view->currentItem() != 0)
            openEditorOnItem(view->currentItem(), view);
    });
}

void LarkViewPanel::onEditCancelled()
{
    if (LarkGridCore *view = editorView()) {
        view->setEditingItem(0);
        view->update();
    }
    const LarkGid gid = m_cellEditor->editedItem();
    if (m_abandonableAppointments.contains(gid))
        QTimer::singleShot(0, this, [this, gid, doc = QPointer<LarkDocument>(m_document)] {
            if (doc)
                discardAbandonedCalendarAppointment(gid);
        });
}

// ---- items left empty ------------------------------------------------------------------------

void LarkViewPanel::removeEmptyItem(LarkGid itemGid)
{
    const AppointmentUndo before = m_appointmentUndo.take(itemGid);
    const bool untouched = before.snapshot && before.serial == m_document->changeSerial();
    if (!m_document->deleteItems({itemGid}))
        return;
    // An appointment made by a slot and left empty goes in the step that
    // made it: with nothing after it, Undo goes on to what came before, as
    // though the slot had never been clicked.
    if (untouched) {
        m_document->undoSnapshot = *before.snapshot;
        m_document->undoAvailable = before.available;
        // Its record does not name what the two edits since did, so an undo
        // compares the models whole.
        m_document->undoSnapshot.changeKnown = false;
    }
    if (LarkGridCore *view = currentView()) {
        view->refresh();
        view->update();
    }
}

void LarkViewPanel::discardEmptyNewItem(LarkGid itemGid)
{
    if (!m_document || itemGid == 0)
        return;
    const LarkNode *node = m_document->model().item(itemGid);
    if (!node || !node->text.isEmpty() || !node->formatRuns.isEmpty() || !node->attachments.isEmpty())
        return;
    removeEmptyItem(itemGid);
    if (m_cellEditor->isEditing() && m_cellEditor->editedItem() != itemGid)
        openEditorOnItem(m_cellEditor->editedItem(), nullptr);
}

void LarkViewPanel::discardAbandonedCalendarAppointment(LarkGid gid)
{
    if (!m_document || gid == 0 || !m_abandonableAppointments.remove(gid))
        return;
    m_pendingBlankItems.remove(gid);
    const LarkModel &model = m_document->model();
    const LarkNode *node = model.item(gid);
    if (!node || !node->text.isEmpty() || !node->formatRuns.isEmpty() || !node->attachments.isEmpty())
        return;
    if (hasSubItem(model, *node))
        return;
    removeEmptyItem(gid);
}
