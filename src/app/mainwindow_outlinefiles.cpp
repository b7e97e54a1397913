// File > Database > Export OPML (.opml)... and Import OPML (.opml)..., and the
// mind-map commands, which no menu carries but a toolbar button can name.
// Each import is one Edit > Undo step.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "interchange/ui/outlinecommands.h"

#include <QAction>

void MainWindow::registerOutlineFileCommandRows()
{
    m_dispatcher.setRow(CommandIds::FI_EXPORT_OPML, [this] { onExportOpml(); });
    m_dispatcher.setRow(CommandIds::FI_IMPORT_OPML, [this] { onImportOpml(); });
    m_dispatcher.setRow(CommandIds::FI_EXPORT_FREEMIND, [this] { onExportFreeMind(); });
    m_dispatcher.setRow(CommandIds::FI_IMPORT_FREEMIND, [this] { onImportFreeMind(); });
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

void MainWindow::onExportOpml()
{
    OutlineCommands::exportOpml(this, activeFileWindow(), m_statusBar);
}

void MainWindow::onImportOpml()
{
    OutlineCommands::importOpml(this, activeFileWindow(), m_statusBar);
}

void MainWindow::onExportFreeMind()
{
    OutlineCommands::exportFreeMind(this, activeFileWindow(), m_statusBar);
}

void MainWindow::onImportFreeMind()
{
    OutlineCommands::importFreeMind(this, activeFileWindow(), m_statusBar);
}
