#include "app/mainwindow.h"

#include "app/desktopservices.h"
#include "app/dialogfileproperties.h"
#include "app/dialogmrumanage.h"
#include "app/dialogtemplates.h"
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

// File > Save and the backup checkpoints behind it (on Save, on close and on the
// auto-backup timer), the backup folder, File > Properties..., the manage dialog of
// the file lists and the templates dialog.

QString backupFolderForFile(const LarkFileWindow *window)
{
    if (!window || !window->document() || !window->document()->isOpen())
        return QString();
    const QString custom = window->document()->metadata(QStringLiteral("BackupPath"));
    if (!custom.isEmpty()) {
        const QFileInfo folder(QDir::fromNativeSeparators(custom));
        if (folder.isDir())
            return folder.absoluteFilePath();
    }
    if (window->filePath().isEmpty())
        return QString();
    return QFileInfo(window->filePath()).absolutePath();
}

void MainWindow::registerBackupCommandRows()
{
    const std::pair<CommandId, CommandDispatcher::Handler> rows[] = {
        {CommandIds::FI_SAVE, [this] { onSave(); }},
        {CommandIds::FI_OPENBACKUPFOLDER, [this] { onOpenBackupFolder(); }},
        {CommandIds::FI_PROPERTIES, [this] { onFileProperties(); }},
        {CommandIds::FI_MRU_MANAGE, [this] { onManageRecentFiles(); }},
        {CommandIds::FI_FAV_MANAGE, [this] { onManageFavorites(); }},
        {CommandIds::FI_TEMPLATES, [this] { onManageTemplates(); }},
    };
    for (const auto &[id, handler] : rows)
        m_dispatcher.setRow(id, handler);
}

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
        if (!error.isEmpty())
            qWarning("[backup] %s", qUtf8Printable(error));
        showStatusMessage(tr("Backup failed - could not complete checkpoint"), 4000);
    }
    if (result == BackupCheckpointResult::Created)
        document->markBackedUp();
    return result;
}

void MainWindow::onSave()
{
    LarkFileWindow *window = activeFileWindow();
    if (!window || !window->document() || !window->document()->isOpen())
        return;
    // After Save the file alone holds every change, which copying it elsewhere
    // (synchronisation, the user's own backups) relies on.
    QString error;
    if (!window->document()->isReadOnly() && !checkpointWriteAheadLog(window->document()->connection(), &error))
        qWarning("[backup] the log of %s could not be written into the file: %s",
                 qUtf8Printable(QDir::toNativeSeparators(window->filePath())), qUtf8Printable(error));
    switch (createBackupCheckpoint(window)) {
    case BackupCheckpointResult::Created:
        showStatusMessage(tr("Backup checkpoint created"), 3000);
        break;
    case BackupCheckpointResult::Disabled:
        showStatusMessage(tr("Backup disabled - no checkpoint created"), 3000);
        break;
    case BackupCheckpointResult::Failed:
        break; // already reported
    }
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
    LarkFileWindow *window = activeFileWindow();
    if (!window || !window->document() || window->filePath().isEmpty()) {
        DialogMessage::information(this, tr("Backups"), tr("No active file is open."));
        return;
    }
    const QString folder = backupFolderForFile(window);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        DialogMessage::warning(this, tr("Backups"), tr("The backup folder could not be found."));
        return;
    }
    openExternalUrl(QUrl::fromLocalFile(folder));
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
