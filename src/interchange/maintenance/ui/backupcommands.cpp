// File > Save and File > Database > Open Backup Folder: the backup checkpoints a user
// asks for, and where they go.

#include "interchange/maintenance/ui/maintenancecommands.h"

#include "commands/commanddispatcher.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "storage/backupcheckpoint.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The texts keep the main window's context, where they have always been translated.
QString backupTr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Folds the log into the file first, then asks for the backup checkpoint; without an open document
// it does nothing.
void runSave(CommandHost &host, BackupHost &backup, const CommandContext &context)
{
    LarkFileWindow *window = context.window;
    if (!window || !window->document() || !window->document()->isOpen())
        return;
    // After Save the file alone holds every change, which copying it elsewhere
    // (synchronisation, the user's own backups) relies on.
    QString error;
    // A read-only document skips this step. A failure is only logged, and the backup checkpoint
    // below is still attempted.
    if (!window->document()->isReadOnly() && !checkpointWriteAheadLog(window->document()->connection(), &error))
        qWarning("[backup] the log of %s could not be written into the file: %s",
                 qUtf8Printable(QDir::toNativeSeparators(window->filePath())), qUtf8Printable(error));
    switch (backup.createBackupCheckpoint(window)) {
    case BackupCheckpointResult::Created: host.showStatusMessage(backupTr("Backup checkpoint created"), 3000); break;
    case BackupCheckpointResult::Disabled:
        host.showStatusMessage(backupTr("Backup disabled - no checkpoint created"), 3000);
        break;
    case BackupCheckpointResult::Failed: break; // already reported
    }
}

void runOpenBackupFolder(CommandHost &host, BackupHost &backup, const CommandContext &context)
{
    LarkFileWindow *window = context.window;
    // The path is tested too, since a document without a file has no folder of its own to fall
    // back on.
    if (!window || !window->document() || window->filePath().isEmpty()) {
        DialogMessage::information(host.commandDialogParent(), backupTr("Backups"),
                                   backupTr("No active file is open."));
        return;
    }
    const QString folder = backupFolderForFile(window);
    // An empty result also covers a document that is present but not open. The folder is tested
    // again because the fallback, unlike the custom path, is returned without a look at the disk.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        DialogMessage::warning(host.commandDialogParent(), backupTr("Backups"),
                               backupTr("The backup folder could not be found."));
        return;
    }
    backup.showFolder(folder);
}

} // namespace

// Tries the document's own setting first and the file's folder second, so a setting that no longer
// fits the disk does not leave the backups without a place.
QString backupFolderForFile(const LarkFileWindow *window)
{
    if (!window || !window->document() || !window->document()->isOpen())
        return QString();
    const QString custom = window->document()->metadata(QStringLiteral("BackupPath"));
    if (!custom.isEmpty()) {
        // The setting may hold the platform's separators, while Qt works with "/": on Windows
        // "D:\Backups" is looked up as "D:/Backups".
        const QFileInfo folder(QDir::fromNativeSeparators(custom));
        // A path that is missing or names a plain file falls through to the folder of the
        // document's file.
        if (folder.isDir())
            return folder.absoluteFilePath();
    }
    if (window->filePath().isEmpty())
        return QString();
    // For "/data/notes.lkb" this gives "/data"; whether that folder exists is left to the caller.
    return QFileInfo(window->filePath()).absolutePath();
}

// The handlers hold host and backup by reference, so both must live as long as the dispatcher can
// run these commands.
void registerBackupCommands(CommandDispatcher &dispatcher, CommandHost &host, BackupHost &backup)
{
    dispatcher.setContextRow(CommandIds::FI_SAVE,
                             [&host, &backup](const CommandContext &context) { runSave(host, backup, context); });
    dispatcher.setContextRow(CommandIds::FI_OPENBACKUPFOLDER, [&host, &backup](const CommandContext &context) {
        runOpenBackupFolder(host, backup, context);
    });
}
