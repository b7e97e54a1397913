// The cell editor's event filter: which keys it takes itself, which go to the
// view or the main window, when the focus leaving ends the edit, and the mouse
// drags that start inside the editor but belong to the view.

#include "views/editor/larkcelleditor.h"
#include "commands/commandids.h"

#include "model/larkmodel.h"
#include "model/larknode.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "widgets/kwdateedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

namespace {

// These ids go straight to dispatchCommandId, without the menu bar search that dispatchShortcut
// makes for other keys.
constexpr int kUndo = CommandIds::ED_UNDO;
constexpr int kCut = CommandIds::ED_CUT;
constexpr int kCopy = CommandIds::ED_COPY;
constexpr int kPaste = CommandIds::ED_PASTE;
constexpr int kFindNext = CommandIds::ED_FINDNEXT;
constexpr int kDateStamp = CommandIds::ED_INS_DATESTAMP;
constexpr int kDateStampFormat = CommandIds::ED_INS_DATESTAMP_FMT;
constexpr int kSplitItem = CommandIds::IT_SPLIT;

// Dynamic property that shiftUpDownAcrossItems sets on the grid while it commits and moves the
// selection, and puts back afterwards.
const char *const kSuppressReopen = "_lkSuppressCommitAutoReopen";

// eventFilter ignores these keys both at ShortcutOverride and at KeyPress, so no rule in
// filterKeyPress gets to see them.
bool neverHandled(int key)
{
    return key == Qt::Key_Pause || key == Qt::Key_Print || key == Qt::Key_SysReq || key == Qt::Key_ScrollLock
        || (key >= Qt::Key_F13 && key <= Qt::Key_F35);
}

bool ctrlShift(const QKeyEvent *e)
{
    // Other modifiers may be down as well: Ctrl+Shift+Alt+S passes this test too.
    return (e->modifiers() & Qt::ControlModifier) && (e->modifiers() & Qt::ShiftModifier);
}

bool isLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// The copy carries no text and no auto-repeat flag, so the receiver has to go by key and
// modifiers.
QKeyEvent keyCopy(const QKeyEvent *event)
{
    return QKeyEvent(QEvent::KeyPress, event->key(), event->modifiers(), QString(), false, 1);
}

// Searches depth first and returns the first match. An entry that opens a submenu is not matched
// itself; its menu is searched instead.
QAction *findShortcut(const QList<QAction *> &actions, const QKeySequence &sequence)
{
    for (QAction *action : actions) {
        if (!action->menu() && !action->shortcut().isEmpty() && action->shortcut() == sequence)
            return action;
        if (QMenu *sub = action->menu())
            if (QAction *found = findShortcut(sub->actions(), sequence))
                return found;
    }
    return nullptr;
}

// Whether the cursor could move one line up or down inside the text.
bool canMoveLine(const QTextCursor &cursor, bool up)
{
    // The move is tried on a copy, so asking leaves the editor's own cursor where it is.
    QTextCursor probe(cursor);
    return probe.movePosition(up ? QTextCursor::Up : QTextCursor::Down, QTextCursor::KeepAnchor);
}

} // namespace

// ---- forwarding --------------------------------------------------------------------------

bool LarkCellEditor::forwardKeyToMainWindow(QKeyEvent *event)
{
    // The result tells whether there was a window to send to, not whether the window did anything
    // with the key.
    QMainWindow *window = mainWindow();
    if (!window)
        return false;
    QKeyEvent copy = keyCopy(event);
    QApplication::sendEvent(window, &copy);
    return true;
}

// The callers here commit first. With the edit still open, focusLeft would see the focus land on
// the parent and fetch it back.
bool LarkCellEditor::forwardKeyToView(QKeyEvent *event, Qt::FocusReason reason)
{
    QWidget *view = parentWidget();
    if (!view)
        return false;
    view->setFocus(reason);
    QKeyEvent copy = keyCopy(event);
    QApplication::sendEvent(view, &copy);
    return true;
}

// Runs the command behind a Ctrl+letter once the edit has been committed. C, X and V map to fixed
// commands whatever other modifiers are down. The rest are looked up in the menu bar by their key
// sequence, and a key that no menu entry claims goes on to the main window.
bool LarkCellEditor::dispatchShortcut(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_C:
        return dispatchCommandId(kCopy);
    case Qt::Key_X:
        return dispatchCommandId(kCut);
    case Qt::Key_V:
        return dispatchCommandId(kPaste);
    default:
        break;
    }
    QMainWindow *window = mainWindow();
    if (!window)
        return false;
    const QKeySequence sequence(event->modifiers() | Qt::Key(event->key()));
    if (QMenuBar *bar = window->findChild<QMenuBar *>())
        if (QAction *action = findShortcut(bar->actions(), sequence)) {
            action->trigger();
            return true;
        }
    return forwardKeyToMainWindow(event);
}

// Decides whether Ctrl+C and Ctrl+X mean the items or the text. Selected text wins over selected
// items. With neither a text field nor a line edit to ask, a selection of items is enough.
bool LarkCellEditor::itemsSelectedWithoutTextSelection() const
{
    auto *grid = qobject_cast<LarkGridCore *>(parentWidget());
    if (!grid || grid->selectedGids().isEmpty())
        return false;
    if (textEdit)
        return !textEdit->textCursor().hasSelection();
    if (lineEdit)
        return !lineEdit->hasSelectedText();
    return true;
}

// False leaves the key to the text widget; true uses it up, whatever dispatchCommandId reports.
// Undo and the date stamps run with the edit still open, while commands handed to dispatchShortcut
// come after a commit, so they do not act on a half-typed value.
bool LarkCellEditor::handleControlLetter(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int key = event->key();
    if (!(mods & Qt::ControlModifier) || !isLetter(key))
        return false;
    const bool shift = mods & Qt::ShiftModifier;
    const Qt::KeyboardModifiers others = mods & ~(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);

    if (key == Qt::Key_Z && !shift)
        return dispatchCommandId(kUndo), true;
    if (key == Qt::Key_Q && !shift && others == 0)
        return dispatchCommandId(kDateStamp), true;
    if (key == Qt::Key_Q && shift && others == 0)
        return dispatchCommandId(kDateStampFormat), true;
    // Ctrl+Shift with H, S, N or V does not reach this point, since filterKeyPress takes those
    // first.
    if (shift) {
        commit(true);
        dispatchShortcut(event);
        return true;
    }
    if (key == Qt::Key_A)
        return false;
    if (key == Qt::Key_C || key == Qt::Key_X) {
        if (!itemsSelectedWithoutTextSelection())
            return false;
        commit(true);
        dispatchShortcut(event);
        return true;
    }
    // Items on the clipboard are left to the paste command, other text to the field. A line edit
    // holds a single line, so without a text field two lines of text count as items too; in a text
    // field they are pasted into the text.
    if (key == Qt::Key_V) {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        bool items = data && data->hasFormat(QStringLiteral("application/x-larkspan"));
        if (!items && !textEdit && data && data->hasText()) {
            const QString text = data->text();
            items = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
        }
        if (!items)
            return false;
        commit(true);
        dispatchShortcut(event);
        return true;
    }
    commit(true);
    dispatchShortcut(event);
    return true;
}

// ---- the filter ----------------------------------------------------------------------------

bool LarkCellEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The parent is watched for its resizes alone; the key, mouse and focus rules below do not
    // apply to its events.
    if (watched == parentWidget())
        return filterParentEvent(event);

    const QEvent::Type type = event->type();
    // The callback decides: true uses up the double-click, false lets the text field select the
    // word as usual.
    if (type == QEvent::MouseButtonDblClick && editing && textEdit && watched == textEdit->viewport()
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_textDoubleClick
        && m_textDoubleClick(itemGid))
        return true;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove)
        return filterMouseEvent(watched, event);

    // Qt sends ShortcutOverride before it tries the shortcuts. Accepting it makes the same key
    // arrive as an ordinary KeyPress, which filterKeyPress then handles.
    if (type == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (neverHandled(key->key())) {
            event->ignore();
            return false;
        }
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        const bool shift = key->modifiers() & Qt::ShiftModifier;
        // These would otherwise fire menu shortcuts before the editor decides.
        const bool take = (ctrl && !shift && (key->key() == Qt::Key_C || key->key() == Qt::Key_X)
                           && itemsSelectedWithoutTextSelection())
            || (ctrl && shift && (key->key() == Qt::Key_S || key->key() == Qt::Key_N));
        if (take) {
            event->accept();
            return true;
        }
        return false;
    }
    if (type == QEvent::KeyPress && editing) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (neverHandled(key->key())) {
            event->ignore();
            return false;
        }
        return filterKeyPress(key);
    }
    // Without the test on committing, a commit that takes the focus away would start another one
    // from here. The event itself still goes on to the widget.
    if (type == QEvent::FocusOut && editing && !committing)
        focusLeft();
    return false;
}

// Returns false and asks for no menu unless the text of an existing item is being edited; folder
// cells and an itemGid of 0 are left out.
bool LarkCellEditor::requestItemMenu(QPoint globalPos)
{
    auto *grid = qobject_cast<LarkGridCore *>(parentWidget());
    if (!grid || !editing || !textEdit || folderGid != 0 || itemGid == 0)
        return false;
    emit grid->contextMenuRequested(globalPos, itemGid, grid->currentColumn());
    return true;
}

bool LarkCellEditor::filterParentEvent(QEvent *event)
{
    // A filter runs before the grid has handled its own resize. The zero timer lets that finish,
    // so onGridColumnsChanged works with the new layout.
    if (event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [guard = QPointer<LarkCellEditor>(this)] {
            if (guard)
                guard->onGridColumnsChanged();
        });
    return false;
}

// Two kinds of drag start here. Dragging a column border is tested first and works over a line
// edit too; a text selection that leaves the editor starts in the text field's viewport only.
// Returning true keeps the event from the widget.
bool LarkCellEditor::filterMouseEvent(QObject *watched, QEvent *event)
{
    auto *grid = qobject_cast<LarkGridCore *>(parentWidget());
    auto *widget = qobject_cast<QWidget *>(watched);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (!widget)
        return false;
    const bool textViewport = textEdit && watched == textEdit->viewport();
    if (grid && (textViewport || watched == lineEdit)) {
        const QPoint inView = widget->mapTo(grid, mouse->position().toPoint());
        // The editor lies over the grid, so a column border may run beneath it. A result below 0
        // means there is none at that x.
        const bool onBorder = inView.y() >= grid->headerHeight() && grid->columnBorderAt(inView.x()) >= 0;
        // Until the release, the drag belongs to the grid: moves and the release are passed on in
        // grid coordinates, further presses are swallowed, and the text widget sees none of it.
        // The release then refits the editor to the new column widths.
        if (resizingColumn) {
            if (event->type() != QEvent::MouseButtonPress) {
                QMouseEvent resent(event->type(), QPointF(inView), widget->mapToGlobal(mouse->position()),
                                   mouse->button(), mouse->buttons(), mouse->modifiers());
                QApplication::sendEvent(grid, &resent);
                if (event->type() == QEvent::MouseButtonRelease) {
                    resizingColumn = false;
                    widget->unsetCursor();
                    onGridColumnsChanged();
                }
            }
            return true;
        }
        // With the left button down the cursor shape stays as it is, so selecting text across a
        // border does not change it.
        if (event->type() == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton)) {
            if (onBorder)
                widget->setCursor(Qt::SplitHCursor);
            else
                widget->unsetCursor();
        }
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && onBorder) {
            QMouseEvent resent(QEvent::MouseButtonPress, QPointF(inView), widget->mapToGlobal(mouse->position()),
                               mouse->button(), mouse->buttons(), mouse->modifiers());
            QApplication::sendEvent(grid, &resent);
            resizingColumn = true;
            return true;
        }
    }
    if (!textViewport)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The text field opens the menu on its own; a press passed on to the grid would
        // open the item menu a second time.
        if (mouse->button() == Qt::RightButton) {
            dragArmed = dragStarted = false;
            return true;
        }
        // A plain left press arms the drag but still reaches the text field, which places its
        // cursor. The position is kept twice: in viewport coordinates to measure the distance, and
        // in grid coordinates to start the selection.
        if (mouse->button() == Qt::LeftButton
            && !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            dragArmed = true;
            dragStarted = false;
            pressPos = mouse->position().toPoint();
            if (grid)
                pressPosInView = widget->mapTo(grid, pressPos);
        } else {
            dragArmed = dragStarted = false;
        }
        return false;
    case QEvent::MouseMove: {
        if (!(mouse->buttons() & Qt::LeftButton) || !dragArmed || dragStarted || !grid)
            return false;
        const QPoint now = mouse->position().toPoint();
        // With a drag distance of 10, a move of 6 across and 3 down adds up to 9 and is not yet a
        // drag.
        if ((now - pressPos).manhattanLength() < QApplication::startDragDistance())
            return false;
        const QPoint inView = widget->mapTo(grid, now);
        // Inside the editor, or within two pixels of it, the text field goes on selecting by
        // itself. geometry() and inView are both in the parent's coordinates, so they can be
        // compared directly.
        if (geometry().adjusted(-2, -2, 2, 2).contains(inView))
            return false;
        // A refusal leaves the drag armed, so the next move outside the editor tries again.
        if (!grid->beginCrossItemTextSelection(pressPosInView, inView))
            return false;
        // The commit waits until this mouse event is finished, because it ends the edit whose text
        // field is still delivering the event. Either object may be gone when the timer fires,
        // hence the two guards. The grid grabs the mouse at once below, and again here if the
        // commit lost the grab.
        QTimer::singleShot(0, this, [editor = QPointer<LarkCellEditor>(this), view = QPointer<LarkGridCore>(grid)] {
            if (editor)
                editor->commitFromKey();
            if (view) {
                view->setFocus(Qt::MouseFocusReason);
                if (QWidget::mouseGrabber() != view)
                    view->grabMouse();
            }
        });
        grid->grabMouse();
        dragStarted = true;
        return true;
    }
    case QEvent::MouseButtonRelease:
        dragArmed = dragStarted = false;
        return false;
    default:
        return false;
    }
}

// True uses the key up, false leaves it to the text widget. The order of the tests matters: the
// Ctrl+Shift keys come before handleControlLetter, which would commit first, and moves inside the
// text come before moves across items.
bool LarkCellEditor::filterKeyPress(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool alt = mods & Qt::AltModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool meta = mods & Qt::MetaModifier;
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    const bool itemText = folderGid == 0 && textEdit;
    auto *outline = qobject_cast<LarkOutlineView *>(parentWidget());

    // The arrow is used up even without a main window to take it, so the text cursor does not
    // move.
    if (arrow && alt)
        return forwardKeyToMainWindow(event), true;
    if (ctrlShift(event) && key == Qt::Key_H) {
        commit(true);
        forwardKeyToMainWindow(event);
        return true;
    }
    if (ctrlShift(event) && key == Qt::Key_S)
        return dispatchCommandId(kSplitItem), true;
    if (ctrlShift(event) && key == Qt::Key_N) {
        commitFromKey();
        dispatchCommandId(kFindNext);
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        if (folderGid != 0) {
            commitFromKey();
            return true;
        }
        // Copied before the commit, so that the signals below name the item that was edited,
        // whatever the commit does to itemGid.
        const LarkGid gid = itemGid;
        commitFromKey();
        if (outline) {
            outline->setFocus(Qt::TabFocusReason);
            if (key == Qt::Key_Backtab || shift)
                emit outline->requestOutdent(gid);
            else
                emit outline->requestIndent(gid);
        }
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (shift) {
            insertLineBreak();
            return true;
        }
        if (folderGid != 0) {
            // Set just for the duration of commitFromKey, so the commit can tell Enter from other
            // keys.
            committingByEnter = true;
            commitFromKey();
            committingByEnter = false;
            if (!editing) // a date the cell could not read keeps it open
                emit navigateDown();
            return true;
        }
        return enterKey();
    }
    // Escape keeps what was typed: it commits, and cancelEdit runs only if the commit left the
    // editor open.
    if (key == Qt::Key_Escape) {
        commitFromKey();
        if (editing) // Escape on a date the cell could not read gives it up
            cancelEdit();
        return true;
    }
    const QString text = currentValue().toString();
    // Backspace in an empty text does nothing and the editor stays open. Delete in an empty text,
    // and either key in a text of mere spaces, get past this test to the blank-text rule below,
    // which commits and hands the key to the view.
    if (key == Qt::Key_Backspace && itemText && text.isEmpty())
        return true;
    // With several phonebook items selected, Delete means the items, even when the text being
    // edited is not empty.
    if (key == Qt::Key_Delete && folderGid == 0 && outline && outline->outlineMode() == OutlinePhonebook
        && outline->selectedGids().size() > 1) {
        commitFromKey();
        forwardKeyToView(event, Qt::OtherFocusReason);
        return true;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && itemText && text.trimmed().isEmpty()) {
        commitFromKey();
        forwardKeyToView(event, Qt::OtherFocusReason);
        return true;
    }
    if ((key == Qt::Key_Home || key == Qt::Key_End) && ctrl && !alt && !meta) {
        commitFromKey();
        forwardKeyToView(event, Qt::OtherFocusReason);
        return true;
    }
    // Paging moves through the items; the editor that opens on the new row
    // must not keep the next page key for its own text.
    if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && !ctrl && !alt && !meta) {
        commitFromKey();
        forwardKeyToView(event, Qt::OtherFocusReason);
        return true;
    }
    const bool upDown = key == Qt::Key_Up || key == Qt::Key_Down;
    if (upDown && shift && !ctrl && !alt && !meta && itemText) {
        // Inside the text the selection grows a line at a time, then to the
        // text's edge; only from there does it go on across items.
        const bool up = key == Qt::Key_Up;
        QTextCursor cursor = textEdit->textCursor();
        if (canMoveLine(cursor, up))
            return false;
        // characterCount() includes the closing paragraph separator: for "abc" it is 4, and the
        // last cursor position is 3. The first press on the edge line selects up to this target;
        // the next one finds the cursor there and falls through to shiftUpDownAcrossItems.
        const int target = up ? 0 : textEdit->document()->characterCount() - 1;
        if (cursor.position() != target) {
            cursor.setPosition(target, QTextCursor::KeepAnchor);
            textEdit->setTextCursor(cursor);
            return true;
        }
    }
    if (upDown && shift && !alt)
        return shiftUpDownAcrossItems(event);
    // The text field keeps a plain Up or Down as long as there is a line to move to. On the first
    // or last line the key falls through and leaves for the neighbouring item.
    if (upDown && !(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && textEdit && (folderGid == 0 || kind == 3) && canMoveLine(textEdit->textCursor(), key == Qt::Key_Up))
        return false;
    if (key == Qt::Key_Up && !alt) {
        commitFromKey();
        if (QWidget *view = parentWidget())
            view->setFocus(Qt::OtherFocusReason);
        emit navigateUp();
        return true;
    }
    if (key == Qt::Key_Down && !alt)
        return downKey(event);
    // text() brings no formatting along, so the inserted characters take the format at the cursor.
    // This must stay ahead of handleControlLetter, whose Shift branch would end the edit first.
    if (ctrlShift(event) && key == Qt::Key_V) {
        if (textEdit) {
            QTextCursor cursor = textEdit->textCursor();
            cursor.insertText(QApplication::clipboard()->text());
            textEdit->setTextCursor(cursor);
        }
        return true;
    }
    if (ctrl && isLetter(key))
        return handleControlLetter(event);
    return false;
}

// Commits, then asks for the next place to type. A notepad adds a sibling at the end of a section
// and otherwise moves down; a tickler adds a sibling. In the remaining modes an item below another
// gets a sibling, a top item with text gets a child, and anything else leads to
// requestInsertFirst.
bool LarkCellEditor::enterKey()
{
    auto *outline = qobject_cast<LarkOutlineView *>(parentWidget());
    const LarkGid gid = itemGid;
    if (!outline) {
        commitFromKey();
        return true;
    }
    if (outline->outlineMode() == OutlineNotepad) {
        // Read after the commit: what was typed decides whether the item
        // holds something, and the blank rows below the last item of a
        // section are a place to type, not items to move into.
        commitFromKey();
        if (outline->endsItsSection(gid)) {
            outline->setFocus(Qt::OtherFocusReason);
            emit outline->requestInsertSibling(gid);
        } else {
            emit navigateDown();
        }
        return true;
    }
    if (gid == 0) {
        commitFromKey();
        outline->setFocus(Qt::OtherFocusReason);
        emit outline->requestInsertFirst();
        return true;
    }
    outline->setItemFullText(gid, true);
    commitFromKey();
    outline->setFocus(Qt::OtherFocusReason);
    if (outline->outlineMode() == OutlineTickler) {
        emit outline->requestInsertSibling(gid);
        return true;
    }
    // Looked up after the commit, so it is the item as the commit left it. If the item is gone,
    // the null pointer ends in the last branch.
    const LarkNode *node = outline->model() ? outline->model()->item(gid) : nullptr;
    if (node && node->par != 0)
        emit outline->requestInsertSibling(gid);
    else if (node && !node->text.trimmed().isEmpty())
        emit outline->requestInsertChild(gid);
    else
        emit outline->requestInsertFirst();
    return true;
}

// Takes Shift+Up or Shift+Down out of the text: the edit is committed and the grid's selection
// grows by -1 or 1. If the grid refuses, it gets the key itself.
bool LarkCellEditor::shiftUpDownAcrossItems(QKeyEvent *event)
{
    auto *grid = qobject_cast<LarkGridCore *>(parentWidget());
    if (!grid) {
        commitFromKey();
        forwardKeyToView(event, Qt::OtherFocusReason);
        return true;
    }
    // The earlier value is put back at the end, so a caller that had already set the property
    // keeps it. Writing back an invalid QVariant removes the dynamic property again.
    const QVariant kept = grid->property(kSuppressReopen);
    grid->setProperty(kSuppressReopen, true);
    commitFromKey();
    grid->setFocus(Qt::OtherFocusReason);
    if (!grid->extendSelectionBy(event->key() == Qt::Key_Up ? -1 : 1))
        forwardKeyToView(event, Qt::OtherFocusReason);
    grid->setProperty(kSuppressReopen, kept.isValid() ? kept : QVariant());
    return true;
}

// Holding Down must not run on past the last item row. There a tickler swallows the repeats and
// stays in the editor, while a day view commits and gets a plain Down. A fresh press commits and
// navigates in every mode.
bool LarkCellEditor::downKey(QKeyEvent *event)
{
    auto *outline = qobject_cast<LarkOutlineView *>(parentWidget());
    if (event->isAutoRepeat() && outline && !outline->hasItemRowBelow()) {
        if (outline->outlineMode() == OutlineTickler)
            return true;
        if (outline->outlineMode() == OutlineDay) {
            commitFromKey();
            outline->setFocus(Qt::OtherFocusReason);
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(outline, &down);
            return true;
        }
    }
    commitFromKey();
    if (QWidget *view = parentWidget())
        view->setFocus(Qt::OtherFocusReason);
    emit navigateDown();
    return true;
}

// ---- focus ------------------------------------------------------------------------------------

void LarkCellEditor::giveFocusBack()
{
    // For a date the inner line edit gets the focus if there is one, since that is where typing
    // goes.
    if (textEdit)
        textEdit->setFocus(Qt::OtherFocusReason);
    else if (lineEdit)
        lineEdit->setFocus(Qt::OtherFocusReason);
    else if (KwDateEdit *date = valueDateEdit())
        (date->lineEdit() ? static_cast<QWidget *>(date->lineEdit()) : date)->setFocus(Qt::OtherFocusReason);
}

// Decides whether losing the focus ends the edit. Menus, modal dialogs and the picker button are
// detours and leave it open. The other cases wait for a zero timer, because the focus may still be
// on its way, and then check again that the editor exists, is editing and is not committing.
void LarkCellEditor::focusLeft()
{
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<QMenuBar *>(focus) || qobject_cast<QMenu *>(focus)
        || qobject_cast<QMenu *>(QApplication::activePopupWidget()) || QApplication::activeModalWidget()
        || (focus && focus == pickerButton))
        return;
    QPointer<LarkCellEditor> guard(this);
    // Focus on the view itself is fetched back if it is still there when the timer fires; if it
    // has moved on by then, it is left alone.
    if (focus && focus == parentWidget()) {
        refocusPending = true;
        QTimer::singleShot(0, this, [guard] {
            if (!guard || !guard->editing || guard->committing)
                return;
            if (QApplication::focusWidget() == guard->parentWidget())
                guard->giveFocusBack();
            guard->refocusPending = false;
        });
        return;
    }
    if (!focus) {
        refocusPending = true;
        QTimer::singleShot(0, this, [guard] {
            if (!guard)
                return;
            if (guard->editing && !guard->committing && !QApplication::focusWidget())
                guard->giveFocusBack();
            guard->refocusPending = false;
        });
        return;
    }
    QTimer::singleShot(0, this, [guard] {
        if (!guard || !guard->editing || guard->committing)
            return;
        QWidget *now = QApplication::focusWidget();
        if (!now) {
            guard->giveFocusBack();
            return;
        }
        // Other children of the same parent count as ours too, so moving the focus to one of them
        // does not end the edit.
        const bool ours = now == guard || now == guard->parentWidget() || guard->isAncestorOf(now)
            || now->parentWidget() == guard->parentWidget();
        if (ours)
            return;
        // A commit because the focus went elsewhere is a self-commit: it neither
        // drops an empty new item nor pulls the focus back by reopening.
        guard->committingFromKey = true;
        guard->commit(false);
        // The commit may destroy the editor, so the guard is tested again before the flag is
        // written.
        if (guard)
            guard->committingFromKey = false;
    });
}
