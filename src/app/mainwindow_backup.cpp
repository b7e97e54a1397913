/*
 * Writes backup checkpoints of open documents and runs the modal dialogs for file properties, file
 * lists and templates. The timer handler hands document windows one by one to
 * createBackupCheckpoint, which settles how many copies to keep and in which folder, and returns a
 * result that the handler counts for its closing message. Save and Open Backup Folder only send a
 * command id to the dispatcher, while the commands handled here get their rows in
 * registerBackupCommandRows. Both list commands open the same dialog, and accepting it replaces
 * recent files, favorites and startup options together.
 */
#include "app/mainwindow.h"

#include "app/desktopservices.h"
#include "app/dialogfileproperties.h"
#include "app/dialogmrumanage.h"
#include "app/dialogtemplates.h"
#include "commands/commandids.h"
#include "commands/commandtable.h"
#include "storage/backupcheckpoint.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUrl>

// The backup checkpoints (File > Save's, which runs with the maintenance commands, and
// those on close and on the auto-backup timer), File > Properties..., the manage dialog
// of the file lists and the templates dialog.

void MainWindow::registerBackupCommandRows()
{
    const std::pair<CommandId, CommandDispatcher::Handler> rows[] = {
        {CommandIds::FI_PROPERTIES, [this] { onFileProperties(); }},
        {CommandIds::FI_MRU_MANAGE, [this] { onManageRecentFiles(); }},
        {CommandIds::FI_FAV_MANAGE, [this] { onManageFavorites(); }},
        {CommandIds::FI_TEMPLATES, [this] { onManageTemplates(); }},
    };
    for (const auto &[id, handler] : rows)
        m_dispatcher.setRow(id, handler);
}

// Accepts a null window. Disabled is also the answer when there was nothing to back up, so callers
// must not take it for a failure.
BackupCheckpointResult MainWindow::createBackupCheckpoint(LarkFileWindow *window)
{
    LarkDocument *document = window ? window->document() : nullptr;
    // A read-only open writes nothing, not even beside the file.
    if (!document || !document->isOpen() || document->isReadOnly())
        return BackupCheckpointResult::Disabled;
    const int keep =
        backupKeepCount(document->metadata(QStringLiteral("BackupKeepCount")), m_options.backupKeepCount);
    QString error;
    const BackupCheckpointResult result = writeBackupCheckpoint(document->connection(), window->filePath(),
                                                                backupFolderForFile(window), keep, &error);
    if (result == BackupCheckpointResult::Failed) {
        qWarning() << "[backup] could not complete backup for" << window->filePath();
        // The detailed reason goes to the log only; the status bar gets a short general text.
        if (!error.isEmpty())
            qWarning("[backup] %s", qUtf8Printable(error));
        showStatusMessage(tr("Backup failed - could not complete checkpoint"), 4000);
    }
    // Only a checkpoint that was really written marks the document; after Failed or Disabled its
    // backup state stays as it was.
    if (result == BackupCheckpointResult::Created)
        document->markBackedUp();
    return result;
}

void MainWindow::onSave()
{
    dispatchCommand(CommandIds::FI_SAVE);
}

void MainWindow::onAutoBackupTimeout()
{
    int created = 0;
    int failed = 0;
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        LarkFileWindow *window = fileWindowOf(sub);
        if (!window)
            continue;
        // A document in the middle of an edit (a rule's dialog runs inside one) would
        // be copied half-done; the next tick takes it.
        if (window->document() && window->document()->isWriting())
            continue;
        // Disabled is left out of both counts: with one file copied, one failed and one read-only,
        // the message says 1 created, 1 failed.
        switch (createBackupCheckpoint(window)) {
        case BackupCheckpointResult::Created:
            ++created;
            break;
        case BackupCheckpointResult::Failed:
            ++failed;
            break;
        case BackupCheckpointResult::Disabled:
            break;
        }
    }
    if (failed > 0)
        showStatusMessage(tr("Auto-backup: %1 created, %2 failed").arg(created).arg(failed), 5000);
    else if (created > 0)
        showStatusMessage(tr("Auto-backup: %1 checkpoint(s) created").arg(created), 3000);
    else
        showStatusMessage(tr("Auto-backup: no checkpoints created"), 3000);
}

void MainWindow::onOpenBackupFolder()
{
    dispatchCommand(CommandIds::FI_OPENBACKUPFOLDER);
}

bool MainWindow::showFolder(const QString &folder)
{
    // fromLocalFile takes the text as a path, so a '#' or '%' in a folder name is not read as URL
    // syntax.
    return openExternalUrl(QUrl::fromLocalFile(folder));
}

void MainWindow::onFileProperties()
{
    LarkFileWindow *window = activeFileWindow();
    if (!window || !window->document())
        return;
    DialogFileProperties dialog(this, window, this);
    dialog.exec();
}

void MainWindow::runManageFilesDialog()
{
    DialogMruManage dialog(this);
    // Cancel returns before anything is assigned, so the lists and options stay untouched in
    // memory and on disk.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_recentFiles = dialog.recentPaths();
    // Only as many as the menu shows; an entry added at the end beyond them goes.
    while (m_recentFiles.size() > 9)
        m_recentFiles.removeLast();
    saveRecentFiles();
    m_favoriteFiles = dialog.favoritePaths();
    saveFavorites();
    const int mode = dialog.startupMode();
    m_options.startupMode = mode;
    // Both flags follow from the mode: 1 sets openLastFile alone, 2 sets both, and any other value
    // clears both.
    m_options.openLastFile = mode == 1 || mode == 2;
    m_options.restoreAllFiles = mode == 2;
    m_options.startupFiles = dialog.startupPaths();
    saveOptions();
}

void MainWindow::onManageRecentFiles()
{
    runManageFilesDialog();
}

void MainWindow::onManageFavorites()
{
    runManageFilesDialog();
}

void MainWindow::onManageTemplates()
{
    DialogTemplates dialog(this);
    dialog.exec();
}
