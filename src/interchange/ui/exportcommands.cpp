/*
 * Runs the three exports from the prompt for a file to the closing message. Markdown and iCalendar
 * ask for a path and pass it with the whole model to a writer. The notepad export instead collects
 * folder columns and row ids from the current view, builds the text in memory from them and the
 * dialog's choices, and then writes the bytes. All three commit an open cell edit before the model
 * is read for output.
 */
#include "interchange/ui/exportcommands.h"

#include "interchange/exportfile.h"
#include "interchange/icalendarexport.h"
#include "interchange/markdownexport.h"
#include "interchange/notepadexport.h"
#include "interchange/ui/dialogexportnotepad.h"
#include "interchange/ui/exportproposal.h"
#include "platform/dialogs/nativefiledialog.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file holds what the user sees: an edit still open in a cell is written first.
void commitOpenEdit(const LarkFileWindow *window)
{
    // A window may have no view panel, and a panel no editor; in both cases there is nothing to
    // commit.
    LarkViewPanel *panel = window->currentViewPanel();
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    if (editor && editor->isEditing())
        editor->commit(true);
}

} // namespace

void ExportCommands::exportMarkdown(QWidget *parent, LarkFileWindow *window, const StatusMessage &status)
{
    if (!window || !window->document())
        return;
    // For a document Plan.v2.lkb the proposal is Plan.v2.md in the same folder with the title
    // Plan.v2, as only the last suffix is dropped. Without a document file the path is larkspan.md
    // and the title is empty.
    const ExportProposal proposal = proposeExportBeside(window, QStringLiteral("larkspan.md"), QStringLiteral(".md"));
    QString path =
        chooseSaveFileName(parent, tr("Export as Markdown"), proposal.path, tr("Markdown (*.md);;All Files (*)"));
    if (path.isEmpty())
        return;
    // The status text below uses the path as it stands after this step, so it names the file that
    // was written.
    path = withExtension(path, QStringLiteral(".md"));
    // Committed only after the cancel check, so a cancelled export leaves the cell in editing.
    commitOpenEdit(window);
    if (writeMarkdownFile(window->document()->model(), path, proposal.title))
        status(tr("Exported markdown to %1").arg(QFileInfo(path).fileName()), 5000);
    else
        status(tr("Markdown export failed"), 5000);
}

void ExportCommands::exportICalendar(QWidget *parent, LarkFileWindow *window, const StatusMessage &status)
{
    if (!window || !window->document())
        return;
    // Follows the same steps as exportMarkdown, but the writer takes no title, so only the
    // proposed path is used.
    const ExportProposal proposal = proposeExportBeside(window, QStringLiteral("larkspan.ics"), QStringLiteral(".ics"));
    QString path = chooseSaveFileName(parent, tr("Export as iCalendar"), proposal.path,
                                      tr("iCalendar (*.ics);;All Files (*)"));
    if (path.isEmpty())
        return;
    path = withExtension(path, QStringLiteral(".ics"));
    commitOpenEdit(window);
    if (writeICalendarFile(window->document()->model(), path))
        status(tr("Exported calendar to %1").arg(QFileInfo(path).fileName()), 5000);
    else
        status(tr("iCalendar export failed"), 5000);
}

void ExportCommands::exportNotepad(QWidget *parent, LarkFileWindow *window, const StatusMessage &status)
{
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    if (!view || !document)
        return;
    // Comes before the dialog, unlike in the other two exports, so the edit stays committed even
    // when the dialog is cancelled.
    commitOpenEdit(window);
    const LarkModel &model = document->model();

    const QString proposed = NotepadExport::proposedFileName(window->notepadName(window->currentNotepadIndex()));
    // Only folder columns: the item text is always the first field, and the home
    // folder and Gantt columns name no folder.
    QList<LarkGid> columns;
    for (const GridColumn &column : view->columns())
        if (column.isFolderColumn())
            columns.append(LarkGid(column.folderGid));

    // The dialog keeps a pointer to columns and may replace the list while it is open. The list is
    // therefore declared before the dialog and read for the export only after exec returns.
    DialogExportNotepad dialog(&model, proposed, &columns, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString path = dialog.exportFileName();
    if (path.isEmpty())
        return;
    // A bare name goes beside the document, not into the program's working folder.
    if (QFileInfo(path).isRelative()) {
        // With the document at /data/work/plan.lkb, a typed notes.txt becomes
        // /data/work/notes.txt. A window without a file uses the home folder, and an absolute path
        // is left alone.
        const QString folder =
            window->filePath().isEmpty() ? QDir::homePath() : QFileInfo(window->filePath()).absolutePath();
        path = folder + QLatin1Char('/') + path;
    }

    QList<quint64> entries;
    const int scope = dialog.exportScope();
    // Row ids are taken in view order, without filtering or removing repeats here.
    if (scope == 0) {
        entries.reserve(view->rowCount());
        for (int row = 0; row < view->rowCount(); ++row)
            entries.append(view->rowId(row));
    } else {
        const LarkGid current = view->currentItem();
        // The view may have no current item, or one that the model does not hold; either ends the
        // export before a file is touched.
        if (!current || !model.item(current)) {
            status(tr("No item selected."), 3000);
            return;
        }
        // The current item goes in first, so its subs follow it. Scope 1 stops with this single
        // entry.
        entries.append(current);
        if (scope == 2) {
            QList<quint64> rows;
            rows.reserve(view->rowCount());
            for (int row = 0; row < view->rowCount(); ++row)
                rows.append(view->rowId(row));
            // The view's rows are passed along with the model, so the call has the shown order at
            // hand when it adds to entries.
            NotepadExport::appendDescendants(model, rows, current, entries);
        }
    }

    const NotepadExport::Text text =
        NotepadExport::build(model, entries, columns, dialog.exportFormat(), dialog.exportEncoding());
    // Both failures end in a warning box and skip the status message; only Written goes on to it.
    switch (writeExportFile(path, text.bytes, "NotepadExport")) {
    case ExportFileResult::OpenFailed:
        DialogMessage::warning(parent, tr("Export Error"),
                               tr("Cannot open file for writing:\n%1").arg(DialogMessage::escaped(path)));
        return;
    case ExportFileResult::WriteFailed:
        DialogMessage::warning(parent, tr("Export Error"),
                               tr("Cannot write file:\n%1\n\nAn earlier file of that name is left as it was.")
                                   .arg(DialogMessage::escaped(path)));
        return;
    case ExportFileResult::Written:
        break;
    }
    // The count comes from the builder, not from the number of entries. The file name is filled in
    // last, so a percent marker within it is not taken for a placeholder.
    status(tr("Exported %1 items to %2").arg(text.itemCount).arg(QFileInfo(path).fileName()), 5000);
}
