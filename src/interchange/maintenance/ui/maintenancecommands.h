#pragma once

#include <QString>

class CommandDispatcher;
class CommandHost;
class LarkFileWindow;
class QWidget;
enum class BackupCheckpointResult;

// What the backup and maintenance commands need of the window beyond a command's
// context: the window keeps the backup options and reports a failed checkpoint itself,
// and the desktop shows a folder.
class BackupHost
{
public:
    virtual ~BackupHost() = default;

    // A checkpoint of the window's document with its keep count and backup folder; a
    // failure is logged and shown in the status bar. Disabled without a document.
    virtual BackupCheckpointResult createBackupCheckpoint(LarkFileWindow *window) = 0;
    // Opens the folder in the desktop's file browser; false when nothing took it.
    virtual bool showFolder(const QString &folder) = 0;
};

// File > Database's maintenance commands on the active document: test, compact and
// recover its file, archive old items into a file of their own, and scramble it
// before it is shared.
void registerMaintenanceCommands(CommandDispatcher &dispatcher, CommandHost &host, BackupHost &backup);

// File > Save (every edit is already in the file, so Save moves the write-ahead log
// into it and takes a backup checkpoint) and File > Database > Open Backup Folder.
void registerBackupCommands(CommandDispatcher &dispatcher, CommandHost &host, BackupHost &backup);

// The folder a document window's backup checkpoints go to: its "BackupPath" when that
// names an existing folder, else the folder of its file; empty without a document.
QString backupFolderForFile(const LarkFileWindow *window);

// Recovery's CSV dump: one CSV file per table of the window's document, in a folder
// the user picks; it reports to the user itself.
void dumpDatabaseToCsv(QWidget *parent, LarkFileWindow *window);
