// File > Database > Import..., the outline files, File > Synchronize and the database
// maintenance commands: their rows live with the interchange and maintenance commands; the window
// keeps its named slots as dispatches, and the toolbar's actions of the mind-map
// commands.

#include "app/mainwindow.h"

#include "commands/commandids.h"

#include <QAction>

void MainWindow::onImportCsv()
{
    dispatchCommand(CommandIds::FI_DBIMPORT);
}

QColor MainWindow::alternateRowColor() const
{
    return m_options.bgAltRow;
}

void MainWindow::onExportOpml()
{
    dispatchCommand(CommandIds::FI_EXPORT_OPML);
}

void MainWindow::onImportOpml()
{
    dispatchCommand(CommandIds::FI_IMPORT_OPML);
}

void MainWindow::onExportFreeMind()
{
    dispatchCommand(CommandIds::FI_EXPORT_FREEMIND);
}

void MainWindow::onImportFreeMind()
{
    dispatchCommand(CommandIds::FI_IMPORT_FREEMIND);
}

void MainWindow::onSyncCopy()
{
    dispatchCommand(CommandIds::FI_SYNCCOPY);
}

void MainWindow::onSyncExport()
{
    dispatchCommand(CommandIds::FI_SYNCEXPORT);
}

void MainWindow::onSyncImport()
{
    dispatchCommand(CommandIds::FI_SYNCIMPORT);
}

void MainWindow::onDatabaseTest()
{
    dispatchCommand(CommandIds::FI_DBTEST);
}

void MainWindow::onDatabaseCompact()
{
    dispatchCommand(CommandIds::FI_DBCOMPACT);
}

void MainWindow::onDatabaseRecover()
{
    dispatchCommand(CommandIds::FI_DBRECOVER);
}

void MainWindow::onDatabaseArchive()
{
    dispatchCommand(CommandIds::FI_DBARCHIVE);
}

void MainWindow::onDatabaseScramble()
{
    dispatchCommand(CommandIds::FI_DBSCRAMBLE);
}

// No menu carries the mind-map commands, but a toolbar button may name them:
// they get actions of their own, always on, as the commands do nothing
// without a document.
void MainWindow::addOutlineFileToolbarActions()
{
    const std::pair<CommandId, QString> rows[] = {
        {CommandIds::FI_EXPORT_FREEMIND, tr("Export &FreeMind (.mm)...")},
        {CommandIds::FI_IMPORT_FREEMIND, tr("Import Free&Mind (.mm)...")},
    };
    for (const auto &[id, text] : rows) {
        if (m_menus.commandActions.contains(id))
            continue;
        auto *action = new QAction(text, this);
        action->setProperty("IDM", id);
        connect(action, &QAction::triggered, this, [this, id = id] { dispatchCommand(id); });
        m_menus.commandActions.insert(id, action);
    }
}
