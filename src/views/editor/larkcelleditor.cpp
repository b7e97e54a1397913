// The cell editor's life: opening on a cell, the value it gives back, the
// commit and the cancel, and keeping it over its cell.

#include "views/editor/larkcelleditor.h"

#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/viewhost.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QFrame>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QTextCursor>

LarkCellEditor::LarkCellEditor(QWidget *parent) : QWidget(parent)
{
    hide();
}

LarkCellEditor::~LarkCellEditor() = default;

QMainWindow *LarkCellEditor::mainWindow() const
{
    QWidget *p = parentWidget();
    return p ? qobject_cast<QMainWindow *>(p->window()) : nullptr;
}

bool LarkCellEditor::dispatchCommandId(int id)
{
    return m_host && m_host->runCommand(id);
}

// A cell at 100,20 of 80 by 18 gives 96,20 of 83 by 18 for the item text and 101,21 of 78 by 17
// for a folder value. The height is kept at 1 or more even for a collapsed cell.
QRect LarkCellEditor::editorGeometry(const QRect &cell, bool itemColumn)
{
    if (itemColumn)
        return QRect(cell.x() - 4, cell.y(), cell.width() + 3, std::max(1, cell.height()));
    return QRect(cell.x() + 1, cell.y() + 1, cell.width() - 2, std::max(1, cell.height() - 1));
}

// ---- opening -------------------------------------------------------------------------

void LarkCellEditor::beginEdit(LarkGid item, LarkGid folder, LarkEditorKind editorKind, const QVariant &value,
                               const QRect &cellRect, const QList<QString> &popupChoices,
                               const QList<std::pair<LarkGid, QString>> &relationChoices, int relationType)
{
    // Has to come first: the commit reports itemGid and folderGid, which are overwritten below.
    // Being forced, it also drops a date that cannot be read.
    commit(true);

    editing = true;
    itemGid = item;
    folderGid = folder;
    kind = editorKind;
    pendingAttachments.clear();
    tempAttachmentId = 0;
    // The previous edit may have ended while partly under the header, with its mask still set.
    if (!mask().isEmpty())
        clearMask();
    setGeometry(editorGeometry(cellRect, folder == 0));

    if (QWidget *view = parentWidget()) {
        // Runs again for each edit on the same view. Qt keeps one registration per filter object,
        // and UniqueConnection does the same for the signals below.
        view->installEventFilter(this);
        if (auto *grid = qobject_cast<LarkGridCore *>(view)) {
            connect(grid, &LarkGridCore::columnExpansionChanged, this, &LarkCellEditor::onGridColumnsChanged,
                    Qt::UniqueConnection);
            connect(grid, &LarkGridCore::columnOrderChanged, this, &LarkCellEditor::onGridColumnsChanged,
                    Qt::UniqueConnection);
            connect(grid, &LarkGridCore::columnWidthChanged, this, &LarkCellEditor::onGridColumnsChanged,
                    Qt::UniqueConnection);
            connect(grid, &LarkGridCore::viewScrolled, this, &LarkCellEditor::repositionToCell,
                    Qt::UniqueConnection);
            connect(grid, &LarkGridCore::searchHighlightChanged, this, &LarkCellEditor::applySearchHighlight,
                    Qt::UniqueConnection);
        }
    }

    if (editorKind == 3)
        setupTextEditor(value, cellRect);
    else if (!setupValueEditor(editorKind, value, cellRect, popupChoices, relationChoices, relationType)) {
        // No child editor was made, so the edit ends here without editCancelled being emitted.
        editing = false;
        hide();
    }

    // Read back from the child editor instead of taken from value, so that a text the editor shows
    // slightly differently does not count as a change.
    originalValue = currentValue();
    if (textEdit)
        textEdit->document()->setModified(false);
    if (editing) {
        show();
        raise();
        if (textEdit)
            textEdit->setFocus(Qt::OtherFocusReason);
        else if (lineEdit)
            lineEdit->setFocus(Qt::OtherFocusReason);
    }
}

// ---- the value -----------------------------------------------------------------------

QVariant LarkCellEditor::currentValue() const
{
    if (textEdit)
        return QVariant(textEdit->toPlainText());
    if (pickerButton)
        return pickedValue;
    if (lineEdit)
        return QVariant(lineEdit->text());
    // A date left alone gives back dateStoredValue, not the shown text; once the text differs from
    // dateShownText, the text itself is returned.
    if (dateEdit)
        return valueDateEdit() && valueDateEdit()->lineEdit()
                && valueDateEdit()->lineEdit()->text() != dateShownText
            ? QVariant(valueDateEdit()->lineEdit()->text())
            : dateStoredValue;
    return QVariant();
}

bool LarkCellEditor::hasUndoableEdit() const
{
    if (!editing)
        return false;
    // The undo check after this catches what a comparison of plain text misses, such as a change
    // of format only.
    if (currentValue() != originalValue)
        return true;
    return textEdit && textEdit->document()->isUndoAvailable();
}

// ---- ending --------------------------------------------------------------------------

void LarkCellEditor::saveCursorForView()
{
    // Only an item's own text, with folder gid 0, has a cursor worth remembering.
    if (!textEdit || folderGid != 0)
        return;
    savedCursorPosition = textEdit->textCursor().position();
    savedCursorItem = itemGid;
    if (auto *outline = qobject_cast<LarkOutlineView *>(parentWidget()))
        outline->rememberEditorCursor(savedCursorPosition, savedCursorItem);
}

// Reads the value from whichever child editor exists, emits it, and only then deletes the editors
// and hides. Slots of editCommitted therefore run while the child editor still exists and
// committing is set; a nested commit or cancelEdit returns at once.
void LarkCellEditor::commit(bool force)
{
    if (!editing || committing)
        return;
    // While the focus is on its way back from the view, only a forced commit ends the edit.
    if (!force && refocusPending) {
        // Focus nowhere or on the view is the expected state while it is on its way back; focus on
        // another widget means the user has really left, and the commit goes on.
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus == parentWidget())
            return;
    }
    committing = true;
    committedRuns.clear();
    // Stays true for value editors; only the text branch works out whether something changed.
    committedChanged = true;

    QVariant value;
    if (textEdit) {
        saveCursorForView();
        value = textEdit->toPlainText();
        // The modified flag reports format changes that leave the plain text equal to
        // originalValue.
        committedChanged = textEdit->document()->isModified() || value != originalValue;
        collectCommittedContent();
    } else if (pickerButton) {
        value = pickedValue;
    } else if (lineEdit) {
        value = lineEdit->text();
    } else if (dateEdit) {
        bool readable = true;
        value = dateCommitValue(&readable);
        if (!readable) {
            // Nothing is stored. A key pressed in the cell, a click elsewhere or
            // the focus going to another window keeps the text there to be put
            // right; only a command that must end the edit drops it, after
            // saying why.
            committing = false;
            markUnreadableDate();
            // cancelEdit does nothing while committing is set, which is why the flag is cleared
            // before this point.
            if (force && !committingFromKey)
                cancelEdit();
            return;
        }
    }

    editing = false;
    refocusPending = false;
    emit editCommitted(itemGid, folderGid, value);
    // Asked before destroyEditors, because deleting the focused child moves the focus and the
    // answer would be lost.
    const bool hadFocus = holdsFocus();
    destroyEditors();
    hide();
    committing = false;
    if (hadFocus)
        returnFocusToView();
}

void LarkCellEditor::commitFromKey()
{
    // Set around the whole commit so that slots of editCommitted can ask isCommittingFromKey, and
    // so that an unreadable date stays open instead of being cancelled.
    committingFromKey = true;
    commit(true);
    committingFromKey = false;
}

bool LarkCellEditor::holdsUnreadableDate()
{
    if (!editing || committing || !dateEdit)
        return false;
    bool readable = true;
    // Called for its flag alone; the value is thrown away and the edit stays open.
    dateCommitValue(&readable);
    if (readable)
        return false;
    markUnreadableDate();
    giveFocusBack();
    return true;
}

void LarkCellEditor::cancelEdit()
{
    if (committing)
        return;
    committing = true;
    const bool wasEditing = editing;
    if (wasEditing)
        saveCursorForView();
    editing = false;
    const bool hadFocus = holdsFocus();
    destroyEditors();
    hide();
    committing = false;
    if (hadFocus)
        returnFocusToView();
    // Emitted last, with the editors gone and committing clear, and only if an edit was open.
    if (wasEditing)
        emit editCancelled();
}

// The keyboard was in the cell: deleting the child editor would leave it
// nowhere, and the arrows and Delete would reach nothing until a click.
bool LarkCellEditor::holdsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void LarkCellEditor::returnFocusToView()
{
    QWidget *view = parentWidget();
    if (view && view->isVisible())
        view->setFocus(Qt::OtherFocusReason);
}

// Each editor is checked for null and reset to null, so a call with nothing open does no harm. The
// picked value and the date texts are left as they were.
void LarkCellEditor::destroyEditors()
{
    if (lineEdit) {
        lineEdit->removeEventFilter(this);
        delete lineEdit;
        lineEdit = nullptr;
    }
    if (textEdit) {
        textEdit->removeEventFilter(this);
        textEdit->viewport()->removeEventFilter(this);
        // Deleting a focused child moves the focus; the filter must not see that
        // as the user leaving the edit.
        LarkTextEditImpl *dying = textEdit;
        textEdit = nullptr;
        delete dying;
    }
    if (pickerButton) {
        pickerButton->disconnect(this);
        delete pickerButton;
        pickerButton = nullptr;
    }
    if (dateEdit) {
        dateEdit->removeEventFilter(this);
        delete dateEdit;
        dateEdit = nullptr;
    }
}

// ---- the cursor ------------------------------------------------------------------------

void LarkCellEditor::moveCursorToTextEdge(bool atEnd)
{
    if (textEdit) {
        QTextCursor cursor = textEdit->textCursor();
        cursor.movePosition(atEnd ? QTextCursor::End : QTextCursor::Start);
        textEdit->setTextCursor(cursor);
        textEdit->setFocus(Qt::OtherFocusReason);
    } else if (lineEdit) {
        lineEdit->setCursorPosition(atEnd ? int(lineEdit->text().size()) : 0);
        lineEdit->setFocus(Qt::OtherFocusReason);
    }
}

void LarkCellEditor::setCursorPosition(int position)
{
    // A negative position, such as the initial -1 of savedCursorPosition, means there is none to
    // restore: neither cursor nor focus is touched.
    if (position < 0)
        return;
    if (textEdit) {
        QTextCursor cursor = textEdit->textCursor();
        // characterCount includes the closing paragraph separator: "abc" counts 4, so the last
        // valid position is 3 and a request for 10 ends there.
        const int length = std::max(0, textEdit->document()->characterCount() - 1);
        cursor.setPosition(std::clamp(position, 0, length));
        textEdit->setTextCursor(cursor);
        textEdit->setFocus(Qt::OtherFocusReason);
    } else if (lineEdit) {
        lineEdit->setCursorPosition(std::clamp(position, 0, int(lineEdit->text().size())));
        lineEdit->setFocus(Qt::OtherFocusReason);
    }
}

// ---- keeping to the cell ---------------------------------------------------------------

void LarkCellEditor::repositionToCell()
{
    auto *grid = qobject_cast<LarkGridCore *>(parentWidget());
    if (!editing || !grid)
        return;
    const int row = grid->rowOf(itemGid);
    if (row < 0)
        return;
    // Column 0 serves the item text and is also the fallback when the folder has no column in the
    // grid.
    int column = 0;
    if (folderGid != 0)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->columns().at(c).folderGid == qint64(folderGid)) {
                column = c;
                break;
            }
    QRect target = editorGeometry(grid->cellTextRect(row, column), folderGid == 0);
    // A grown editor keeps its height: the row below it has moved for it.
    target.setHeight(std::max(target.height(), height()));
    const int header = grid->headerHeight();
    if (target.bottom() > header && target.top() < grid->height()) {
        if (geometry() != target)
            setGeometry(target);
        if (target.top() >= header) {
            if (!mask().isEmpty())
                clearMask();
        } else {
            // Cuts off the part lying over the header. With a header of 20 and a target from 12 to
            // 41, the mask starts at 8 and is 22 high. It uses width(), so the geometry must be
            // set before.
            const QRegion wanted(QRect(0, header - target.top(), width(), target.bottom() - header + 1));
            if (mask() != wanted)
                setMask(wanted);
        }
        return;
    }
    // Out of sight: parked just above the view, still open.
    if (!mask().isEmpty())
        clearMask();
    // The bottom edge lands at -5 whatever the height. The editor is moved rather than hidden
    // because hiding would take the keyboard focus from it.
    setGeometry(QRect(target.left(), -5 - target.height() + 1, target.width(), target.height()));
}

// repositionToCell looks the column up by folder gid each time, so the editor follows its column
// when the order changes.
void LarkCellEditor::onGridColumnsChanged()
{
    auto *grid = qobject_cast<LarkGridCore *>(parentWidget());
    if (editing && grid && grid->rowOf(itemGid) >= 0)
        repositionToCell();
}

void LarkCellEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before a child editor exists, as when beginEdit sets the geometry first.
    if (textEdit) {
        textEdit->setGeometry(0, 0, width(), height());
        applyWrapRule();
    } else if (lineEdit) {
        lineEdit->setGeometry(0, 0, width(), height());
    }
}
