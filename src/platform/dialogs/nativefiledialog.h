#pragma once

#include <QList>
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// The file dialogs that ask the user for a path. Besides the usual file list they can
// carry one control of the caller's: a check box in the open dialog ("Open Read-only")
// and a labelled choice list in the save dialog (the language of a new document).
// They are the toolkit's own dialog, never the desktop's, since only that one takes
// extra controls everywhere.

// What the open and save dialogs report.
struct NativeFileDialogResult
{
    QString path;                 // the chosen file, with native separators
    int selectedControlItem = -1; // id of the choice picked in the save dialog's list
    bool checkBoxState = false;   // the open dialog's check box is ticked
    bool accepted = false;        // the user confirmed the dialog
};

// One entry of the save dialog's choice list.
struct DialogControlItem
{
    int id = 0;
    QString label;
};

// One file type of a dialog: its display name and its patterns ("*.lkb").
struct DialogFileType
{
    QString name;
    QString pattern;
    bool operator==(const DialogFileType &other) const { return name == other.name && pattern == other.pattern; }
};

// Ids of the extra controls, carried as the widgets' "controlId" property.
constexpr int kDialogGroupControlId = 1000;
constexpr int kDialogComboControlId = 1001;
constexpr int kDialogCheckControlId = 1002;

// The file types of a filter written as "Name (*.a *.b);;Other (*)", in order. A part
// without parentheses is all name and matches "*.*"; a lone "*" also becomes "*.*".
QList<DialogFileType> parseDialogFilter(const QString &filter);

// Open dialog: an existing file. With a non-empty label it shows a check box.
NativeFileDialogResult showNativeOpenDialog(QWidget *parent, const QString &title, const QString &startFolder,
                                            const QString &filter, const QString &checkBoxLabel);
// Save dialog: a bare name gets the default extension (without its dot), replacing a
// file is confirmed. With items it shows a frame labelled groupLabel holding a choice
// list of them, on the item with selectedId at first.
NativeFileDialogResult showNativeSaveDialog(QWidget *parent, const QString &title, const QString &startFolder,
                                            const QString &filter, const QString &defaultExtension,
                                            const QString &groupLabel, const QList<DialogControlItem> &items,
                                            int selectedId);

// The plain forms: the chosen path, or an empty text when cancelled.
QString chooseOpenFileName(QWidget *parent, const QString &caption, const QString &startFolder,
                           const QString &filter);
QString chooseSaveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                           const QString &filter);

// Makes folder the dialog's current folder; an empty or missing folder changes nothing.
void setNativeDialogFolder(QFileDialog *dialog, const QString &folder);
// The first chosen file of a dialog that was shown, with native separators; empty when
// there is none.
QString nativeDialogResultPath(const QFileDialog *dialog);

// Every file dialog of the program is run through this: it shows the dialog modally and
// returns its QDialog result. Tests install a runner that drives the dialog's widgets
// instead; an empty runner restores exec().
using FileDialogRunner = std::function<int(QFileDialog &dialog)>;
void setFileDialogRunner(FileDialogRunner runner);
int runFileDialog(QFileDialog &dialog);
