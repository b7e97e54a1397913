// File > Database > Import...: a CSV, tab-separated or fixed-width text file
// read through the "Import Wizard" into the open document, one top-level item
// per row and a text value per further column, the folders of those columns
// shown as columns of the current notepad, all as one Edit > Undo step.

#include "interchange/ui/csvimportcommands.h"

#include "commands/commanddispatcher.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "interchange/csvimport.h"
#include "interchange/modelimport.h"
#include "interchange/ui/csvimportwizard.h"
#include "items/ui/columnplacement.h"
#include "model/larknotepad.h"
#include "platform/dialogs/nativefiledialog.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The texts keep the main window's context, where they have always been translated.
QString csvTr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString csvImportFailedText()
{
    return csvTr("The CSV import could not be saved. No changes were made.");
}

void runCsvImport(CommandHost &host, CsvImportHost &csv, const CommandContext &context)
{
    LarkFileWindow *window = context.window;
    LarkDocument *document = window ? window->document() : nullptr;
    QWidget *parent = host.commandDialogParent();
    if (!document) {
        host.showStatusMessage(csvTr("No file open — open or create a file first"), 3000);
        return;
    }
    if (LarkViewPanel *shown = window->currentViewPanel();
        shown && shown->currentView() && shown->currentView()->isReadOnly()) {
        host.showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return;
    }
    const QString path = chooseOpenFileName(parent, csvTr("Import CSV / Text File"), QString(),
                                            csvTr("CSV Files (*.csv *.txt *.tsv);;All Files (*)"));
    if (path.isEmpty())
        return;
    QList<QStringList> rows;
    QStringList headers;
    {
        CsvImportWizard wizard(path, parent);
        wizard.setAlternateRowColor(csv.alternateRowColor());
        if (wizard.exec() != QDialog::Accepted)
            return;
        rows = wizard.rows;
        headers = wizard.headers;
    }
    if (rows.isEmpty()) {
        host.showStatusMessage(csvTr("No data to import"), 3000);
        return;
    }
    // The import starts from what the user sees: a cell still being typed in
    // is written first.
    LarkViewPanel *panel = window->currentViewPanel();
    if (LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr; editor && editor->isEditing())
        editor->commit(true);
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    LarkNotepad *notepad = view ? panel->notepadIdentity(view) : nullptr;
    const LarkNotepad kept = notepad ? *notepad : LarkNotepad();

    // The items, the folders and the notepad's new columns are one edit, so
    // one Undo takes them all back and a failure leaves all three as they were.
    LarkEdit edit(*document, collectFileNotepads(window));
    QList<LarkGid> folders;
    const int result = insertImportedFragment(edit, csvFragment(headers, rows), &folders);
    bool columnsAdded = false;
    if (result >= 0 && notepad) {
        // After the notepad's own columns, in the order of the header.
        for (LarkGid folder : std::as_const(folders)) {
            if (notepad->hasColumn(folder))
                continue;
            insertPlainColumn(*notepad, int(notepad->columns.size()), folder);
            columnsAdded = true;
        }
    }
    const bool stored = result >= 0 && (columnsAdded ? commitNotepadEdit(edit, window) : edit.commit());
    if (!stored) {
        edit.fail();
        if (notepad)
            *notepad = kept;
        DialogMessage::warning(parent, csvTr("Import failed"), csvImportFailedText(), DialogMessage::Ok);
        return;
    }
    // The edit has announced itself and the views follow its record; the new
    // columns show in the view and the window catches up at once, and the
    // folder menu names the new folders.
    if (columnsAdded)
        showInsertedColumns(view, *notepad);
    if (LarkViewPanel *shown = window->currentViewPanel())
        shown->showAnnouncedChanges();
    csv.foldersChanged(window);
    host.showStatusMessage(csvTr("Imported %1 items with %2 columns from %3")
                               .arg(result)
                               .arg(headers.size())
                               .arg(QFileInfo(path).fileName()),
                           5000);
}

} // namespace

void registerCsvImportCommands(CommandDispatcher &dispatcher, CommandHost &host, CsvImportHost &csv)
{
    dispatcher.setContextRow(CommandIds::FI_DBIMPORT,
                             [&host, &csv](const CommandContext &context) { runCsvImport(host, csv, context); });
}
