/*
 * Runs the two-column folder/value table for dialogs that own the table and a ValueEditorState.
 * Clicks and row changes lead to beginValueEdit, which opens the line editor and records it in the
 * state; commitValueEditor writes its text back and resets the state. The dialog must pass its
 * filtered events to handleValueTableKey, which commits first and then moves, and the move opens
 * the next editor through the row-change connection. The state has to live as long as the dialog,
 * because the connections keep a pointer to it.
 */
#include "find/ui/formvaluetable.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kFolderGidRole = Qt::UserRole;

bool isInside(const QObject *object, const QTableWidget *table)
{
    // Walks up the parents, so the table itself, its viewport and an editor inside the viewport
    // all count as inside.
    for (const QObject *o = object; o; o = o->parent())
        if (o == table)
            return true;
    return false;
}

} // namespace

void setupValueTable(QTableWidget *table, const QString &folderHeader, const QString &valueHeader,
                     QAbstractItemView::EditTriggers triggers)
{
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({folderHeader, valueHeader});
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setEditTriggers(triggers);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
}

void wireValueTable(QDialog *dialog, QTableWidget *table, ValueEditorState *state,
                    std::function<bool(int row)> canEdit, std::function<bool(int row)> onCellClickedFirst)
{
    // A click on the row that is already current causes no cell change, so clicks need their own
    // connection.
    QObject::connect(table, &QTableWidget::cellClicked, dialog,
                     [dialog, table, state, canEdit, onCellClickedFirst](int row, int) {
                         if (onCellClickedFirst && onCellClickedFirst(row))
                             return;
                         beginValueEdit(dialog, table, state, canEdit, row);
                     });
    QObject::connect(table, &QTableWidget::currentCellChanged, dialog,
                     [dialog, table, state, canEdit](int row, int, int previousRow, int) {
                         // A move between columns of one row is ignored; only a new row opens an
                         // editor.
                         if (row != previousRow)
                             beginValueEdit(dialog, table, state, canEdit, row);
                     });
    table->installEventFilter(dialog);
    table->viewport()->installEventFilter(dialog);
}

void beginValueEdit(QDialog *dialog, QTableWidget *table, ValueEditorState *state,
                    const std::function<bool(int row)> &canEdit, int row)
{
    if (row < 0 || !table->item(row, 1))
        return;
    if (table->currentColumn() != 1 || table->currentRow() != row) {
        // Without the blocker, moving to the value column would emit currentCellChanged and enter
        // this function a second time.
        const QSignalBlocker blocker(table);
        table->setCurrentCell(row, 1);
    }
    // A table not shown yet (rows being filled in) has nowhere to put an editor.
    if ((canEdit && !canEdit(row)) || !table->isVisible())
        return;
    table->editItem(table->item(row, 1));
    // The view's editor of the cell; its keys come to the dialog before the
    // delegate, which would otherwise move on by itself.
    QWidget *editor = table->indexWidget(table->model()->index(row, 1));
    if (!editor)
        return;
    // Qt runs the filter installed last first, so installing again puts the dialog ahead of the
    // delegate even when the editor is reused.
    editor->removeEventFilter(dialog);
    editor->installEventFilter(dialog);
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        state->editor = edit;
        state->row = row;
    }
}

void commitValueEditor(QTableWidget *table, ValueEditorState *state)
{
    // Falls back to a focused line edit inside the table, for an editor that was not recorded in
    // the state.
    QLineEdit *editor = state->editor;
    if (!editor) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus != table && isInside(focus, table))
            editor = qobject_cast<QLineEdit *>(focus);
    }
    QTableWidgetItem *cell = nullptr;
    if (state->row >= 0 && state->row < table->rowCount())
        cell = table->item(state->row, 1);
    // The recorded row comes first, because the current row may already have moved on; it stands
    // in only when the recorded one gives no cell.
    if (!cell && table->currentRow() >= 0)
        cell = table->item(table->currentRow(), 1);
    // An editor the view closed by itself (the focus left it) has already
    // handed its text to the cell.
    if (editor && cell && table->indexWidget(table->model()->index(cell->row(), cell->column())) == editor) {
        cell->setText(editor->text());
        // The view's closeEditor is a protected slot: reached through the meta-object.
        QMetaObject::invokeMethod(table, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget *, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    // Reset even when nothing was committed, so the next commit cannot use an old row.
    state->editor = nullptr;
    state->row = -1;
}

bool handleValueTableKey(QDialog *dialog, QTableWidget *table, ValueEditorState *state,
                         const std::function<bool(int row)> &canEdit, QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isInside(watched, table))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const int code = key->key();
    if (code != Qt::Key_Tab && code != Qt::Key_Backtab && code != Qt::Key_Return && code != Qt::Key_Enter)
        return false;
    // Must come before the move, since opening the next editor overwrites the recorded editor and
    // row.
    commitValueEditor(table, state);
    const int n = table->rowCount();
    // The key is still taken in an empty table, so it does not reach the dialog's default button.
    if (n == 0)
        return true;
    // With no current row, currentRow() is -1 and counts as row 0.
    const int c = std::max(table->currentRow(), 0);
    const bool back = code == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
    // Clamped to the table: with 3 rows, Tab on row 1 goes to row 2, and Tab on row 2 gives min(2,
    // 3) = 2 and stays.
    const int target = back ? std::max(c - 1, 0) : std::min(n - 1, c + 1);
    // Staying on a row emits no cell change, so the editor just closed has to be reopened here. In
    // the other branch the row-change connection does it.
    if (target == c)
        beginValueEdit(dialog, table, state, canEdit, c);
    else
        table->setCurrentCell(target, 1);
    return true;
}

LarkGid rowFolderGid(const QTableWidget *table, int row)
{
    const QTableWidgetItem *cell = table ? table->item(row, 0) : nullptr;
    return cell ? cell->data(kFolderGidRole).toULongLong() : 0;
}

QString formFolderLabel(const LarkModel *model, LarkGid folder)
{
    const LarkFolder *f = model ? model->folder(folder) : nullptr;
    if (f && !f->name.isEmpty())
        return f->name;
    return QTableWidget::tr("Folder %1").arg(folder);
}

void setFormFolderCell(QTableWidget *table, int row, const QString &label, LarkGid folder)
{
    auto *cell = new QTableWidgetItem(label);
    // Leaving out the editable flag keeps the edit triggers from opening an editor on the folder
    // name.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setData(kFolderGidRole, QVariant::fromValue<qulonglong>(folder));
    table->setItem(row, 0, cell);
}
