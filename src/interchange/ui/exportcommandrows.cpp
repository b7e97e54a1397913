// The File > Database exports as rows of the dispatcher.

#include "interchange/ui/exportcommands.h"

#include "commands/commanddispatcher.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"

// Fills the dispatcher with one row for each export. The parent widget and file window are looked
// up when the command runs, so a row serves whichever window the context names.
void ExportCommands::registerRows(CommandDispatcher &dispatcher, CommandHost &host)
{
    using Export = void (*)(QWidget *, LarkFileWindow *, const StatusMessage &);
    const std::pair<CommandId, Export> rows[] = {
        {CommandIds::FI_EXPORT_MD, &ExportCommands::exportMarkdown},
        {CommandIds::FI_EXPORT_ICAL, &ExportCommands::exportICalendar},
        {CommandIds::FI_DBEXPORT, &ExportCommands::exportNotepad},
    };
    // The capture copies the function pointer, since the table is local and gone when a row runs.
    // The host is held by reference and must outlive the rows.
    for (const auto &[id, run] : rows)
        dispatcher.setContextRow(id, [&host, run = run](const CommandContext &context) {
            run(host.commandDialogParent(), context.window,
                [&host](const QString &text, int ms) { host.showStatusMessage(text, ms); });
        });
}
