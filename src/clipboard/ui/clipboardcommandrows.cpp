// The clipboard commands as rows of the dispatcher, each on the view, panel and
// document of the dispatch's context.

#include "clipboard/ui/clipboardcommandrows.h"

#include "clipboard/ui/dialogpastespecial.h"
#include "commands/commanddispatcher.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <tuple>

namespace {

// The texts keep the main window's context, where they have always been translated.
QString clipRowsTr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

ClipboardCommands::StatusMessage clipRowsStatus(CommandHost &host)
{
    return [&host](const QString &text, int ms) { host.showStatusMessage(text, ms); };
}

// Cut edits: refused in a read-only view and over a locked item or descendant, with
// the gates' own words. The window's dispatch has asked the gates already; a run
// straight through the dispatcher has not.
bool clipboardCutAllowed(CommandHost &host, const CommandContext &context)
{
    const CommandGate gate = checkCommandGates(CommandIds::ED_CUT, context);
    if (gate == CommandGate::Pass)
        return true;
    host.showStatusMessage(commandGateRefusal(gate), 3000);
    return false;
}

void runPasteSpecial(CommandHost &host, const ClipboardCommandRows::Dispatch &dispatch)
{
    // The system clipboard always hands out a data object here, an empty one when
    // nothing was copied: that too is an empty clipboard.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || data->formats().isEmpty()) {
        host.showStatusMessage(clipRowsTr("Clipboard is empty"), 2000);
        return;
    }
    DialogPasteSpecial dialog(data, host.commandDialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const int command = dialog.chosenCommand(); command >= 0 && dispatch)
        dispatch(command);
}

} // namespace

void ClipboardCommandRows::registerRows(CommandDispatcher &dispatcher, CommandHost &host, Dispatch dispatch)
{
    m_dispatch = std::move(dispatch);
    using Page = ClipboardCommands::Page;
    using Status = ClipboardCommands::StatusMessage;
    using Run = std::function<void(const CommandContext &, const Status &)>;
    const auto copyAs = [](Page page) {
        return Run([page](const CommandContext &c, const Status &status) {
            ClipboardCommands::copyAs(page, c.window, c.panel, status);
        });
    };
    const auto saveAs = [&host](Page page) {
        return Run([page, &host](const CommandContext &c, const Status &status) {
            ClipboardCommands::saveAs(page, host.commandDialogParent(), c.window, c.panel, status);
        });
    };
    const std::pair<CommandId, Run> rows[] = {
        {CommandIds::ED_COPY,
         [](const CommandContext &c, const Status &) { ClipboardCommands::copy(c.window, c.panel); }},
        {CommandIds::ED_COPY_NOSUBITEM,
         [](const CommandContext &c, const Status &s) { ClipboardCommands::copyItemOnly(c.window, c.panel, s); }},
        {CommandIds::ED_COPY_COLS,
         [](const CommandContext &c, const Status &s) { ClipboardCommands::copyWithColumns(c.window, c.panel, s); }},
        {CommandIds::ED_COPY_FLDVAL,
         [](const CommandContext &c, const Status &s) { ClipboardCommands::copyWithColumns(c.window, c.panel, s); }},
        {CommandIds::ED_COPY_CSV,
         [](const CommandContext &c, const Status &s) { ClipboardCommands::copyAsCsv(c.window, c.panel, s); }},
        {CommandIds::ED_COPY_RTF, copyAs(Page::Rtf)},
        {CommandIds::ED_COPY_RTF_FILE, saveAs(Page::Rtf)},
        {CommandIds::ED_COPY_HTML, copyAs(Page::Html)},
        {CommandIds::ED_COPY_HTML_FILE, saveAs(Page::Html)},
        {CommandIds::ED_COPY_MD, copyAs(Page::Markdown)},
        {CommandIds::ED_COPY_MD_FILE, saveAs(Page::Markdown)},
        {CommandIds::ED_CUT,
         [this, &host](const CommandContext &c, const Status &) {
             if (clipboardCutAllowed(host, c))
                 ClipboardCommands::cut(host.commandDialogParent(), c.window, c.panel, m_cutMemory);
         }},
        {CommandIds::ED_PASTE,
         [this](const CommandContext &c, const Status &s) {
             ClipboardCommands::paste(c.window, c.panel, m_cutMemory, s);
         }},
        {CommandIds::ED_PASTE_BLOCK,
         [](const CommandContext &c, const Status &s) { ClipboardCommands::pasteBlock(c.window, c.panel, s); }},
        {CommandIds::ED_PASTE_COLS,
         [](const CommandContext &c, const Status &s) { ClipboardCommands::pasteWithColumns(c.window, c.panel, s); }},
    };
    for (const auto &[id, run] : rows)
        dispatcher.setContextRow(id, [&host, run = run](const CommandContext &c) { run(c, clipRowsStatus(host)); });

    // The structured pastes, each plain or with its outline.
    using Structured = void (*)(QWidget *, LarkFileWindow *, LarkViewPanel *, bool);
    const std::tuple<CommandId, Structured, bool> structured[] = {
        {CommandIds::ED_PASTE_MD, &ClipboardCommands::pasteMarkdown, false},
        {CommandIds::ED_PASTE_MD_OUTLINE, &ClipboardCommands::pasteMarkdown, true},
        {CommandIds::ED_PASTE_RTF, &ClipboardCommands::pasteRtf, false},
        {CommandIds::ED_PASTE_RTF_OUTLINE, &ClipboardCommands::pasteRtf, true},
    };
    for (const auto &[id, paste, outline] : structured)
        dispatcher.setContextRow(id, [&host, paste = paste, outline = outline](const CommandContext &c) {
            paste(host.commandDialogParent(), c.window, c.panel, outline);
        });
    for (const auto &[id, outline] :
         {std::pair {CommandIds::ED_PASTE_OPML, false}, std::pair {CommandIds::ED_PASTE_OPML_OUTLINE, true}})
        dispatcher.setContextRow(id, [&host, outline = outline](const CommandContext &c) {
            ClipboardCommands::pasteOpml(host.commandDialogParent(), c.window, c.panel, outline, clipRowsStatus(host));
        });
    // Paste Special has no menu entry or key of its own; the gates see it as they see
    // every paste, and the paste it chooses is dispatched afresh.
    dispatcher.setContextRow(CommandIds::PASTE_SPECIAL,
                             [this, &host](const CommandContext &) { runPasteSpecial(host, m_dispatch); });
}
