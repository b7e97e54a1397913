#pragma once

// The folder/value table of the form dialogs: one row per folder, its name
// in column 0 (the folder gid kept in the cell) and the value typed in
// column 1. Clicking a row or moving onto it opens the line editor on its
// value; Tab, Shift+Tab and Return commit it and move to the next or
// previous row, staying on the row at either end.

#include "model/larkgid.h"

#include <QAbstractItemView>
#include <QPointer>

#include <functional>

class QDialog;
class QEvent;
class QLineEdit;
class QObject;
class QTableWidget;

// The editor open on a value cell, shared by the table's wiring and its owner.
struct ValueEditorState
{
    QPointer<QLineEdit> editor;
    int row = -1;
};

void setupValueTable(QTableWidget *table, const QString &folderHeader, const QString &valueHeader,
                     QAbstractItemView::EditTriggers triggers);

// canEdit tells whether a row's value may be typed; onCellClickedFirst may
// take a click (a check mark toggles) and return true. Either may be empty.
// The dialog becomes the event filter of the table and its viewport, and
// hands the table's keys to handleValueTableKey.
void wireValueTable(QDialog *dialog, QTableWidget *table, ValueEditorState *state,
                    std::function<bool(int row)> canEdit, std::function<bool(int row)> onCellClickedFirst);

// Opens the editor on the row's value cell.
void beginValueEdit(QDialog *dialog, QTableWidget *table, ValueEditorState *state,
                    const std::function<bool(int row)> &canEdit, int row);

// Puts the open editor's text into its cell and closes it.
void commitValueEditor(QTableWidget *table, ValueEditorState *state);

// Tab, Backtab, Return and Enter in the table or its editor; true when the
// key was taken.
bool handleValueTableKey(QDialog *dialog, QTableWidget *table, ValueEditorState *state,
                         const std::function<bool(int row)> &canEdit, QObject *watched, QEvent *event);

// The folder gid of a row (0 for the item text, a missing row or cell).
LarkGid rowFolderGid(const QTableWidget *table, int row);

// Column 0 of a row: the folder's name, or "Folder <gid>" for a folder that is
// gone or has no name; the gid is kept in the cell.
class LarkModel;
QString formFolderLabel(const LarkModel *model, LarkGid folder);
void setFormFolderCell(QTableWidget *table, int row, const QString &label, LarkGid folder);
