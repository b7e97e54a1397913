/*
 * Moves outlines between a document and OPML or FreeMind files. The public commands supply only
 * captions, filters and a reader or writer function; two shared helpers do the prompting and
 * commit an open cell edit before the model is used. An import first reads the file into a
 * separate fragment and then merges that into the document, so a file that cannot be read never
 * reaches the merge.
 */
#include "interchange/ui/outlinecommands.h"

#include "interchange/freemindfile.h"
#include "interchange/modelimport.h"
#include "interchange/opmlfile.h"
#include "interchange/ui/exportproposal.h"
#include "platform/dialogs/nativefiledialog.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QFileInfo>

namespace {

constexpr int kStatusMs = 5000;

// The file holds what the user sees, and an import starts from it: an edit
// still open in a cell is written first.
void commitOpenEdit(const LarkFileWindow *window)
{
    LarkViewPanel *panel = window->currentViewPanel();
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    if (editor && editor->isEditing())
        editor->commit(true);
}

// The writer is a plain function returning success, so another format needs only its own caption,
// filter, extension and writer.
void exportOutline(QWidget *parent, LarkFileWindow *window, LarkStatusBar *statusBar, const QString &caption,
                   const QString &filter, const QString &extension,
                   bool (*writer)(const LarkModel &, const QString &))
{
    if (!window || !window->document())
        return;
    // Beside the document and named after it, not in the program's working folder.
    const QString path = chooseSaveFileName(
        parent, caption, proposeExportBeside(window, QStringLiteral("larkspan") + extension, extension).path, filter);
    if (path.isEmpty())
        return;
    // Placed after the cancel check, so closing the dialog leaves the open edit untouched, and
    // before the writer, which reads the model.
    commitOpenEdit(window);
    const bool written = writer(window->document()->model(), path);
    // The status bar is optional: the file has been written by now, and without a bar the outcome
    // is simply not shown.
    if (!statusBar)
        return;
    if (written)
        statusBar->showMessage(OutlineCommands::tr("Exported to %1").arg(QFileInfo(path).fileName()), kStatusMs);
    else
        statusBar->showMessage(OutlineCommands::tr("Export failed"), kStatusMs);
}

// Asks for the file and commits the open edit, then leaves reading, merging and reporting to
// importOutlineFile.
void importOutline(QWidget *parent, LarkFileWindow *window, LarkStatusBar *statusBar, const QString &caption,
                   const QString &filter, OutlineFileParser parser, const QString &failureText)
{
    if (!window || !window->document())
        return;
    const QString path = chooseOpenFileName(parent, caption, QString(), filter);
    if (path.isEmpty())
        return;
    commitOpenEdit(window);
    importOutlineFile(window, path, parser, statusBar, OutlineCommands::tr("Imported %1 items from %2"), failureText);
}

} // namespace

void importOutlineFile(LarkFileWindow *window, const QString &path, OutlineFileParser parser,
                       LarkStatusBar *statusBar, const QString &successFormat, const QString &failureText)
{
    LarkDocument *document = window ? window->document() : nullptr;
    LarkFragment fragment;
    const int read = parser(path, &fragment);
    // A negative reader code skips the merge and becomes the result. A reader returning -1 thus
    // leads to failureText with the document untouched.
    const int result = read < 0 ? read : importFragment(document, fragment);
    // This code stands for items that were read but could not be stored, which deserves a dialog
    // rather than a passing message. Reader codes pass through unchanged, so a reader returning -2
    // would end here too.
    if (result == -2) {
        DialogMessage::warning(window, OutlineCommands::tr("Import failed"), OutlineCommands::importSavedFailedText(),
                               DialogMessage::Ok);
        return;
    }
    if (result < 0) {
        if (statusBar)
            statusBar->showMessage(failureText, kStatusMs);
        return;
    }
    // Reached only with a result of zero or more, so an outline without items still counts as a
    // success and is reported as 0 items.
    if (LarkViewPanel *panel = window->currentViewPanel())
        panel->showAnnouncedChanges();
    // The format must hold %1 for the count and %2 for the name. They are filled in that order, so
    // percent signs in the file name stay as they are.
    if (statusBar)
        statusBar->showMessage(successFormat.arg(result).arg(QFileInfo(path).fileName()), kStatusMs);
}

QString OutlineCommands::importSavedFailedText()
{
    return tr("The imported items could not be saved. No changes were made.");
}

void OutlineCommands::exportOpml(QWidget *parent, LarkFileWindow *window, LarkStatusBar *statusBar)
{
    // The extension serves twice: as the suffix of the name beside the document and as the end of
    // the fallback, here larkspan.opml.
    exportOutline(parent, window, statusBar, tr("Export as OPML"), tr("OPML (*.opml);;All Files (*)"),
                  QStringLiteral(".opml"), writeOpml);
}

void OutlineCommands::importOpml(QWidget *parent, LarkFileWindow *window, LarkStatusBar *statusBar)
{
    importOutline(parent, window, statusBar, tr("Import OPML"), tr("OPML (*.opml);;All Files (*)"), readOpmlFragment,
                  tr("Import failed — invalid OPML file"));
}

void OutlineCommands::exportFreeMind(QWidget *parent, LarkFileWindow *window, LarkStatusBar *statusBar)
{
    exportOutline(parent, window, statusBar, tr("Export as FreeMind"), tr("FreeMind (*.mm);;All Files (*)"),
                  QStringLiteral(".mm"), writeFreeMind);
}

void OutlineCommands::importFreeMind(QWidget *parent, LarkFileWindow *window, LarkStatusBar *statusBar)
{
    // The reader must match the filter's format, since the chosen path goes straight to it without
    // a look at the extension.
    importOutline(parent, window, statusBar, tr("Import FreeMind"), tr("FreeMind (*.mm);;All Files (*)"),
                  readFreeMindFragment, tr("Import failed — invalid .mm file"));
}
