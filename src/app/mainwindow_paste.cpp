/*
 * Connects the paste commands to their handlers, which pass the active file window and view panel
 * on to ClipboardCommands. Paste Special differs: it checks the system clipboard, lets the user
 * choose a format in a dialog and sends the chosen command back through the dispatcher, so the
 * actual paste runs as if that command had been called directly.
 */
#include "app/mainwindow.h"

#include "clipboard/ui/dialogpastespecial.h"
#include "commands/commandids.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The returned callback holds a bare window pointer, so it must not be called after the main
// window is gone.
ClipboardCommands::StatusMessage pasteStatus(MainWindow *window)
{
    return [window](const QString &text, int ms) { window->showStatusMessage(text, ms); };
}

} // namespace

void MainWindow::registerPasteCommandRows()
{
    using namespace CommandIds;
    registerCommandRow(ED_PASTE, [this] { onPaste(); });
    registerCommandRow(ED_PASTE_BLOCK, [this] { onPasteBlock(); });
    registerCommandRow(ED_PASTE_COLS, [this] { onPasteWithColumns(); });
    // Each Markdown, RTF and OPML format has two commands that share one handler; the flag alone
    // tells the outline variant from the plain one.
    registerCommandRow(ED_PASTE_MD, [this] { onPasteMarkdown(false); });
    registerCommandRow(ED_PASTE_MD_OUTLINE, [this] { onPasteMarkdown(true); });
    registerCommandRow(ED_PASTE_RTF, [this] { onPasteRTF(false); });
    registerCommandRow(ED_PASTE_RTF_OUTLINE, [this] { onPasteRTF(true); });
    registerCommandRow(ED_PASTE_OPML, [this] { onPasteOpml(false); });
    registerCommandRow(ED_PASTE_OPML_OUTLINE, [this] { onPasteOpml(true); });
    // Paste Special has no menu entry or key of its own; the dispatcher gates it
    // as it gates every paste.
    registerCommandRow(PASTE_SPECIAL, [this] { onPasteSpecial(); });
}

void MainWindow::onPaste()
{
    // Plain paste is the one handler here that also passes m_cutMemory.
    ClipboardCommands::paste(activeFileWindow(), activeViewPanel(), m_cutMemory, pasteStatus(this));
}

void MainWindow::onPasteBlock()
{
    ClipboardCommands::pasteBlock(activeFileWindow(), activeViewPanel(), pasteStatus(this));
}

void MainWindow::onPasteWithColumns()
{
    ClipboardCommands::pasteWithColumns(activeFileWindow(), activeViewPanel(), pasteStatus(this));
}

void MainWindow::onPasteMarkdown(bool withOutline)
{
    ClipboardCommands::pasteMarkdown(this, activeFileWindow(), activeViewPanel(), withOutline);
}

void MainWindow::onPasteRTF(bool withOutline)
{
    ClipboardCommands::pasteRtf(this, activeFileWindow(), activeViewPanel(), withOutline);
}

void MainWindow::onPasteOpml(bool withOutline)
{
    ClipboardCommands::pasteOpml(this, activeFileWindow(), activeViewPanel(), withOutline, pasteStatus(this));
}

void MainWindow::onPasteSpecial()
{
    // The system clipboard always hands out a data object here, an empty one when
    // nothing was copied: that too is an empty clipboard.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // Testing the format list as well as the pointer keeps the dialog from opening with nothing to
    // choose from.
    if (!data || data->formats().isEmpty()) {
        showStatusMessage(tr("Clipboard is empty"), 2000);
        return;
    }
    DialogPasteSpecial dialog(data, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A negative value means that no command was chosen, so accepting the dialog can still end
    // without a paste.
    if (const int command = dialog.chosenCommand(); command >= 0)
        dispatchCommand(command);
}
