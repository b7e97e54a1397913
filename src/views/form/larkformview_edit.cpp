/*
 * Turns keys and clicks on the form's rows into a line editor laid over a value cell, and the
 * typed text into an edit of the model. openEditor first commits an editor that is still open, so
 * one row at a time is edited. commitEditor picks the item to write to, leaves the writing to
 * writeRow and takes the editor away whether or not the write succeeded. m_committing bars a
 * second commit while one runs; m_navigating is set while the keyboard carries the editor from row
 * to row.
 */
#include "views/form/larkformview.h"

#include "items/values/datetimevalue.h"
#include "items/valueedits.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

LarkFormView *LarkFormView::createToolWindow(QWidget *owner)
{
    auto *form = new LarkFormView(nullptr);
    // The form is built without a parent first, so it becomes a tool window and not an embedded
    // form. The window flags are handed over again because setParent with the owner alone would
    // reset them and make the form a child inside the owner.
    if (owner)
        form->setParent(owner, form->windowFlags());
    form->setAttribute(Qt::WA_DeleteOnClose);
    return form;
}

// ---- the editor ------------------------------------------------------------------------------

void LarkFormView::openEditor(int row, int clickX)
{
    if (!m_document || row < 0 || row >= m_rows.size())
        return;

    // A blank phone form: the first keystroke's row belongs to a new contact,
    // which the grid inserts and makes current before the signal returns.
    if (m_currentItem == 0 && m_grid && isPhoneForm()) {
        if (LarkOutlineView *view = outlineGrid()) {
            // The property is true only while the signal is being delivered, so a directly
            // connected slot can tell this request from others.
            view->setProperty("_lkInsertFromBlankPhoneForm", true);
            emit view->requestInsertFirst();
            view->setProperty("_lkInsertFromBlankPhoneForm", false);
        }
        // The insert ran foreign code: m_grid is a QPointer and reads null if the grid was
        // destroyed meanwhile. The rows may now be those of the new contact, so row is checked
        // against them once more below.
        if (!m_grid)
            return;
        setCurrentItem(m_grid->currentItem());
        if (m_currentItem == 0 || row >= m_rows.size())
            return;
    }

    // Computed and relation values have no text to type over: typing display
    // text over a gid list would destroy the relation.
    if (const LarkFolder *f = m_document->model().folder(m_rows[row].folderGid);
        f && f->effectiveType() == LarkFolder::Lookup) {
        m_currentRow = row;
        update();
        return;
    }

    // dropEditor, at the end of the commit, sets m_editRow to -1, so the new row may be stored
    // only after it.
    commitEditor();
    m_editRow = m_currentRow = row;
    auto *editor = new QLineEdit(this);
    editor->setFrame(false);
    editor->setFont(font());
    editor->setText(m_rows[row].value);
    m_editor = editor;
    placeEditor();
    // A negative clickX means no click position: the whole value is selected and typing replaces
    // it. Otherwise the cursor goes where the click fell: with a label width of 90 and a usable
    // width of 300, x 150 becomes 60 inside the editor, and a click on the label at x 40 is
    // clamped to 0, the start of the text. The 11 is half the row pitch.
    if (clickX < 0) {
        editor->selectAll();
    } else {
        const int cellWidth = usableWidth() - labelWidth();
        editor->setCursorPosition(editor->cursorPositionAt(QPoint(std::clamp(clickX - labelWidth(), 0, cellWidth), 11)));
    }
    editor->installEventFilter(this);
    editor->show();
    editor->setFocus();
    // The lambda remembers which editor it was made for. A late signal from an editor that was
    // dropped, replaced or deleted no longer matches m_editor and commits nothing.
    const QPointer<QLineEdit> guard(editor);
    const auto commitIfOpen = [this, guard] {
        if (guard && guard == m_editor)
            commitEditor();
    };
    connect(editor, &QLineEdit::returnPressed, this, commitIfOpen);
    connect(editor, &QLineEdit::editingFinished, this, commitIfOpen);
    update();
}

void LarkFormView::placeEditor()
{
    if (!m_editor || m_editRow < 0)
        return;
    m_editor->setGeometry(valueCellRect(m_editRow));
    update();
}

// Takes the editor away without writing; its deletion waits for the event
// loop, since a signal of the editor may be what led here.
void LarkFormView::dropEditor()
{
    // m_editor is cleared before the widget is hidden: hiding a focused line edit takes its focus
    // away and can emit editingFinished, which must find no open editor.
    QLineEdit *editor = m_editor;
    m_editor = nullptr;
    m_editRow = -1;
    if (!editor)
        return;
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
}

void LarkFormView::cancelEditor()
{
    // Remembered before dropEditor clears m_editor; a cancel with no editor open must not pull the
    // focus to the form.
    const bool wasOpen = m_editor;
    dropEditor();
    if (!wasOpen)
        return;
    setFocus();
    update();
}

void LarkFormView::commitEditor()
{
    if (m_committing || !m_editor)
        return;
    // Without a valid row, document or item there is nowhere to write, so the typed text is
    // discarded.
    if (m_editRow < 0 || m_editRow >= m_rows.size() || !m_document || m_currentItem == 0) {
        cancelEditor();
        return;
    }
    m_committing = true;
    const QString text = m_editor->text();
    const int editedRow = m_editRow;
    const FormRow row = m_rows[editedRow];
    const LarkGid startItem = m_currentItem;

    // Unchanged text makes no edit, so walking through the rows with the keyboard leaves nothing
    // to undo.
    if (text != row.value) {
        const bool phoneMode = isPhoneForm();
        const LarkModel &model = m_document->model();
        // The edit goes to the item the form shows (a contact's line edits the
        // contact), and an inherited contact value to the item that holds it.
        LarkGid target = shownItem();
        if (phoneMode && row.folderGid != 0) {
            const LarkGid book = model.phonebookFolderGid();
            const bool inBook = book != 0 && model.isItemInFolder(target, book);
            const QVariant own = model.folderValue(target, row.folderGid);
            // An item inside the phone book folder is edited itself, even where its own value is
            // empty. Elsewhere an empty or null value means the form showed an inherited one, and
            // the nearest ancestor holding a value gets the text; with no such ancestor the item
            // itself does.
            if (!inBook && (own.isNull() || own.toString().isEmpty())) {
                if (const LarkGid holder = model.nearestAncestorWithValue(target, row.folderGid))
                    target = holder;
            }
        }
        if (writeRow(target, row, text)) {
            m_rows[editedRow].value = text;
            if (phoneMode && m_grid) {
                if (LarkOutlineView *view = outlineGrid())
                    view->addQuickFilterMatch(target);
                m_grid->refresh();
                // After the refresh the current item may have no row left (rowOf is negative); the
                // grid then selects the item that was written to.
                const bool shown = m_grid->rowOf(m_currentItem) >= 0;
                m_grid->setCurrentItem(shown ? m_currentItem : target);
                m_grid->update();
            }
        } else {
            emit statusMessage(tr("The change could not be saved; the form shows the value from before."), 5000);
        }
    }

    dropEditor();
    // The row stays marked only if the form still shows the item the edit began with and still has
    // that row.
    if (m_currentItem == startItem && editedRow < m_rows.size())
        m_currentRow = editedRow;
    // Cleared only after dropEditor, so that signals from the closing editor cannot start another
    // commit.
    m_committing = false;
    setFocus();
    update();
}

// Writes one typed value to the model and the file as one undoable edit; on a
// refused write both are as they were and false comes back.
bool LarkFormView::writeRow(LarkGid target, const FormRow &row, const QString &text)
{
    LarkDocument &doc = *m_document;
    const LarkModel &model = doc.model();
    const LarkNode *node = model.item(target);
    if (!node)
        return false;

    LarkEdit edit(doc);
    bool written = false;
    if (row.folderGid == 0) {
        // The lock guards the item's own text only; folder values are written below without this
        // test.
        if (node->locked)
            return false;
        // Runs past the new end of the text have nothing left to format.
        QList<FormatRun> runs;
        // If the text shrinks to 4 characters, runs starting at 0 and 3 stay and those at 4 and 7
        // are left out.
        for (const FormatRun &run : std::as_const(node->formatRuns))
            if (run.charPos < text.size())
                runs.append(run);
        written = edit.setItemContent(target, text, runs, node->attachments);
    } else {
        if (!model.folder(row.folderGid))
            return false;
        // In a phone form the contact's name is adjusted within the same edit; if either step
        // fails, commit is not reached.
        written = commitTypedValue(edit, target, row.folderGid, text)
                  && (!isPhoneForm() || followContactName(edit, target, row.folderGid, text));
    }
    // The form shows the new value already: m_committing keeps it when the
    // edit announces itself.
    return written && edit.commit();
}

// ---- keys ---------------------------------------------------------------------------------

bool LarkFormView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    int step = 0;
    switch (key->key()) {
    // Returning true keeps Escape from the form, so the first press closes just the editor; the
    // next one reaches keyPressEvent, which closes a tool window.
    case Qt::Key_Escape:
        cancelEditor();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
        step = -1;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }

    // Selection changes the commit causes in the grid must not switch the form
    // while the editor moves on.
    m_navigating = true;
    // Read before the commit, which resets m_editRow to -1.
    int from = m_editRow;
    commitEditor();
    const int count = int(m_rows.size());
    if (count == 0) {
        m_navigating = false;
        return true;
    }
    if (from < 0 || from >= count)
        from = std::clamp(m_currentRow, 0, count - 1);
    // The ends do not wrap: with 5 rows, Down on row 4 gives 5, clamped to 4, and the editor opens
    // on the same row again.
    const int next = std::clamp(from + step, 0, count - 1);
    m_currentRow = next;
    makeRowVisible(next);
    openEditor(next, -1);
    // The flag is cleared from the event loop and not here, so it still covers the focus and
    // selection changes of this key press.
    QTimer::singleShot(0, this, [this] { m_navigating = false; });
    return true;
}

void LarkFormView::keyPressEvent(QKeyEvent *event)
{
    if (m_editor) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int count = int(m_rows.size());
    switch (event->key()) {
    case Qt::Key_Escape:
        if (!m_embedded)
            close();
        else
            event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        if (m_currentRow >= 0 && m_currentRow < count)
            openEditor(m_currentRow, -1);
        return;
    case Qt::Key_Home:
        m_currentRow = 0;
        setTopRow(0);
        update();
        return;
    case Qt::Key_End:
        m_currentRow = count - 1;
        // With 30 rows of which 12 are visible the top row becomes 18; when all rows fit it stays
        // 0.
        setTopRow(std::max(0, count - visibleRowCount()));
        update();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event->key() == Qt::Key_Up && m_currentRow > 0)
            --m_currentRow;
        else if (event->key() == Qt::Key_Down && m_currentRow < count - 1)
            ++m_currentRow;
        makeRowVisible(m_currentRow);
        // Embedded, the arrow keys open the editor on the new row at once; a tool window just
        // moves the mark until Return or F2.
        if (m_embedded && m_currentRow >= 0)
            openEditor(m_currentRow, -1);
        else
            update();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// ---- mouse --------------------------------------------------------------------------------

void LarkFormView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos.y());
    if (row < 0 || row >= m_rows.size()) {
        if (pos.y() >= headingHeight())
            QWidget::mousePressEvent(event);
        return;
    }
    if (pos.x() >= 0 && pos.x() < usableWidth()) {
        m_currentRow = row;
        openEditor(row, pos.x());
        update();
        return;
    }
    QWidget::mousePressEvent(event);
}

void LarkFormView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint().y());
    if (row >= 0 && row < m_rows.size())
        openEditor(row, -1);
}

void LarkFormView::wheelEvent(QWheelEvent *event)
{
    // The last row may scroll up to the top.
    const int maxTop = std::max(int(m_rows.size()) - 1, 0);
    // One wheel notch is 120 units and moves one row: from top row 5, a notch of -120 leads to 6.
    setTopRow(std::clamp(m_topRow - event->angleDelta().y() / 120, 0, maxTop));
    commitEditor();
    update();
    event->accept();
}
