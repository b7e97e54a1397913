#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "platform/settingspaths.h"
#include "printing/ui/dialogpagesetup.h"
#include "widgets/dialogmanagelist.h"
#include "widgets/dialogmessage.h"

#include <QDir>

void MainWindow::registerPrintingCommandRows()
{
    m_dispatcher.setRow(commandIdByName(QStringLiteral("FI_PAGESETUPS")), [this] { onManagePageSetups(); });
}

QString MainWindow::paperIniPath()
{
    return settingsFileInConfigFolder(QStringLiteral("_paper.ini"));
}

void MainWindow::loadPageSetups()
{
    m_pageSetups = readPageSetups(paperIniPath());
}

bool MainWindow::savePageSetups()
{
    const QString path = paperIniPath();
    if (writePageSetups(path, m_pageSetups))
        return true;
    DialogMessage::warning(this, tr("Page Setup"),
                           tr("Could not save the page sizes to %1. The changes stay until Larkspan closes.")
                               .arg(DialogMessage::escaped(QDir::toNativeSeparators(path))),
                           DialogMessage::Ok);
    return false;
}

bool MainWindow::editPageSetup(int index, QWidget *parent, bool withEnvelopes)
{
    if (index < 0 || index >= m_pageSetups.size())
        return false;
    PageSetup setup = m_pageSetups.at(index);
    if (!execPageSetupDialog(parent ? parent : this, setup, withEnvelopes))
        return false;
    m_pageSetups[index] = setup;
    savePageSetups();
    return true;
}

void MainWindow::onManagePageSetups()
{
    // The handlers change a working copy in step with the rows, and every change
    // goes into the list and the file at once: Cancel takes nothing back.
    QList<PageSetup> work = m_pageSetups;
    QStringList names;
    names.reserve(work.size());
    for (const PageSetup &setup : std::as_const(work))
        names.append(setup.name);

    DialogManageList::Config config;
    config.title = tr("Manage Page Setups");
    config.prompt = tr("Page Setups");
    config.canNew = true;
    config.canEdit = true;
    config.allowDeleteAll = true;
    config.editOnDoubleClick = true;
    config.width = 380;
    config.height = 280;
    DialogManageList dialog(config, names, this);

    bool stored = true;
    auto store = [this, &work, &stored] {
        m_pageSetups = work;
        stored = savePageSetups();
    };
    dialog.newHandler = [&]() -> QString {
        PageSetup setup;
        setup.name = tr("New Page Setup");
        if (!execPageSetupDialog(&dialog, setup, true))
            return QString();
        work.append(setup);
        store();
        return setup.name;
    };
    dialog.editHandler = [&](int row, const QString &) -> QString {
        if (row < 0 || row >= work.size())
            return QString();
        PageSetup setup = work.at(row);
        if (!execPageSetupDialog(&dialog, setup, true))
            return QString();
        work[row] = setup;
        store();
        return setup.name;
    };
    dialog.deleteHandler = [&](int row) {
        if (row >= 0 && row < work.size())
            work.removeAt(row);
        store();
        return true;
    };
    dialog.moveHandler = [&](int from, int to) {
        if (from >= 0 && to >= 0 && from < work.size() && to < work.size())
            work.swapItemsAt(from, to);
        store();
    };
    // OK stores the list once more only where a save is still owed, so that
    // looking at the built-in sizes writes no file.
    if (dialog.exec() == QDialog::Accepted && (!stored || work != m_pageSetups))
        store();
}
