#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "interchange/ui/exportcommands.h"

void MainWindow::registerExportCommandRows()
{
    m_dispatcher.setRow(CommandIds::FI_EXPORT_MD, [this] { onExportMarkdown(); });
    m_dispatcher.setRow(CommandIds::FI_EXPORT_ICAL, [this] { onExportICalendar(); });
    m_dispatcher.setRow(CommandIds::FI_DBEXPORT, [this] { onExportNotepad(); });
}

void MainWindow::onExportMarkdown()
{
    ExportCommands::exportMarkdown(this, activeFileWindow(), [this](const QString &text, int ms) {
        showStatusMessage(text, ms);
    });
}

void MainWindow::onExportICalendar()
{
    ExportCommands::exportICalendar(this, activeFileWindow(), [this](const QString &text, int ms) {
        showStatusMessage(text, ms);
    });
}

void MainWindow::onExportNotepad()
{
    ExportCommands::exportNotepad(this, activeFileWindow(), [this](const QString &text, int ms) {
        showStatusMessage(text, ms);
    });
}
