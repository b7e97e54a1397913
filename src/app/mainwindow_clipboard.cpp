/*
 * Routes the copy and cut commands of the main window to ClipboardCommands. A table ties command
 * ids to member slots, and a slot looks up the active file window and view panel at the moment it
 * runs, so no target is remembered between commands. Copies go straight through, while a cut must
 * first pass the command gates. The cut also gets m_cutMemory, the state that the two accessors at
 * the end read back.
 */
#include "app/mainwindow.h"

#include "commands/commandids.h"
#include "commands/commandgates.h"
#include "commands/commandtable.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

void MainWindow::registerClipboardCommandRows()
{
    // Two ids may share a slot: ED_COPY_COLS and ED_COPY_FLDVAL both end in onCopyWithColumns, so
    // a change there affects both commands.
    const std::pair<CommandId, void (MainWindow::*)()> rows[] = {
        {CommandIds::ED_COPY, &MainWindow::onCopy},
        {CommandIds::ED_COPY_NOSUBITEM, &MainWindow::onCopyNoSubitem},
        {CommandIds::ED_COPY_COLS, &MainWindow::onCopyWithColumns},
        {CommandIds::ED_COPY_FLDVAL, &MainWindow::onCopyWithColumns},
        {CommandIds::ED_COPY_CSV, &MainWindow::onCopyCSV},
        {CommandIds::ED_COPY_RTF, &MainWindow::onCopyRTF},
        {CommandIds::ED_COPY_RTF_FILE, &MainWindow::onCopyRTFToFile},
        {CommandIds::ED_COPY_HTML, &MainWindow::onCopyHTML},
        {CommandIds::ED_COPY_HTML_FILE, &MainWindow::onCopyHTMLToFile},
        {CommandIds::ED_COPY_MD, &MainWindow::onCopyMarkdown},
        {CommandIds::ED_COPY_MD_FILE, &MainWindow::onCopyMarkdownToFile},
        {CommandIds::ED_CUT, &MainWindow::onCut},
    };
    // The table is gone when this function returns, so the handler captures the slot pointer by
    // value; a reference to it would dangle by the time the command runs.
    for (const auto &[id, slot] : rows)
        registerCommandRow(id, [this, slot] { (this->*slot)(); });
}

namespace {

// The callable keeps the bare window pointer, so it must not be called after the window is
// destroyed.
ClipboardCommands::StatusMessage clipboardStatus(MainWindow *window)
{
    return [window](const QString &text, int ms) { window->showStatusMessage(text, ms); };
}

// Cut edits: refused in a read-only view and over a locked item or descendant, with
// the dispatcher's own words, whichever way the command was reached.
bool clipboardCutAllowed(MainWindow *window)
{
    LarkViewPanel *panel = window->activeViewPanel();
    LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    // Without a focused view there is no selection to judge, so the check lets the command through
    // and ClipboardCommands::cut receives the same panel.
    if (!view)
        return true;
    CommandGateInput input;
    input.hasActingView = true;
    input.readOnly = view->isReadOnly();
    // Sentinel rows are left out, so the gates see only ids that stand for items.
    for (LarkRowId id : view->selectedItems())
        if (!isSentinelRowId(id))
            input.selected.append(LarkGid(id));
    input.current = view->currentItem();
    LarkFileWindow *files = window->activeFileWindow();
    // The model stays null when no file or document is open; the gates are still asked, with the
    // read-only flag and selection alone.
    input.model = files && files->document() ? &files->document()->model() : nullptr;
    // Only these two refusals stop the cut, and each shows its reason for three seconds before
    // returning false.
    switch (checkCommandGates(CommandIds::ED_CUT, input)) {
    case CommandGate::ReadOnly:
        window->showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return false;
    case CommandGate::Locked:
        window->showStatusMessage(commandGateRefusal(CommandGate::Locked), 3000);
        return false;
    case CommandGate::Pass:
        break;
    }
    return true;
}

} // namespace

void MainWindow::onCopy()
{
    ClipboardCommands::copy(activeFileWindow(), activeViewPanel());
}

void MainWindow::onCopyNoSubitem()
{
    ClipboardCommands::copyItemOnly(activeFileWindow(), activeViewPanel(), clipboardStatus(this));
}

void MainWindow::onCopyWithColumns()
{
    ClipboardCommands::copyWithColumns(activeFileWindow(), activeViewPanel(), clipboardStatus(this));
}

void MainWindow::onCopyCSV()
{
    ClipboardCommands::copyAsCsv(activeFileWindow(), activeViewPanel(), clipboardStatus(this));
}

void MainWindow::onCopyHTML()
{
    ClipboardCommands::copyAs(ClipboardCommands::Page::Html, activeFileWindow(), activeViewPanel(),
                              clipboardStatus(this));
}

void MainWindow::onCopyRTF()
{
    ClipboardCommands::copyAs(ClipboardCommands::Page::Rtf, activeFileWindow(), activeViewPanel(),
                              clipboardStatus(this));
}

void MainWindow::onCopyMarkdown()
{
    ClipboardCommands::copyAs(ClipboardCommands::Page::Markdown, activeFileWindow(), activeViewPanel(),
                              clipboardStatus(this));
}

void MainWindow::onCopyHTMLToFile()
{
    ClipboardCommands::saveAs(ClipboardCommands::Page::Html, this, activeFileWindow(), activeViewPanel(),
                              clipboardStatus(this));
}

void MainWindow::onCopyRTFToFile()
{
    ClipboardCommands::saveAs(ClipboardCommands::Page::Rtf, this, activeFileWindow(), activeViewPanel(),
                              clipboardStatus(this));
}

void MainWindow::onCopyMarkdownToFile()
{
    ClipboardCommands::saveAs(ClipboardCommands::Page::Markdown, this, activeFileWindow(), activeViewPanel(),
                              clipboardStatus(this));
}

void MainWindow::onCut()
{
    // The gates come before the call that is given m_cutMemory, so a refused cut leaves the memory
    // of an earlier one as it was.
    if (!clipboardCutAllowed(this))
        return;
    ClipboardCommands::cut(this, activeFileWindow(), activeViewPanel(), m_cutMemory);
}

// Reads the view from m_cutMemory, the same object onCut hands to ClipboardCommands::cut; the
// document accessor below reads the matching field.
LarkGridCore *MainWindow::cutSourceView() const
{
    return m_cutMemory.sourceView;
}

LarkDocument *MainWindow::cutDocument() const
{
    return m_cutMemory.document;
}
