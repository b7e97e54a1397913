// File > Database's maintenance commands: test, compact and recover the
// document's file, archive old items into a file of their own, and scramble a
// document before it is shared.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "platform/fileidentity.h"
#include "interchange/maintenance/archive.h"
#include "interchange/maintenance/databasetest.h"
#include "interchange/maintenance/recoverydump.h"
#include "interchange/maintenance/scramble.h"
#include "interchange/maintenance/ui/dialogarchive.h"
#include "interchange/maintenance/ui/dialogcompact.h"
#include "interchange/maintenance/ui/dialogrecover.h"
#include "interchange/maintenance/ui/dialogtestdatabase.h"
#include "interchange/maintenance/ui/scrambleconfirm.h"
#include "interchange/ui/exportproposal.h"
#include "storage/backupcheckpoint.h"
#include "storage/db/larkdb.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

#include <memory>

#include <sqlite3.h>

namespace {

// The active window's document when its file is open, else null.
LarkDocument *openDocumentOf(LarkFileWindow *window)
{
    LarkDocument *document = window ? window->document() : nullptr;
    return document && document->isOpen() ? document : nullptr;
}

} // namespace

void MainWindow::registerMaintenanceCommandRows()
{
    registerCommandRow(CommandIds::FI_DBTEST, [this] { onDatabaseTest(); });
    registerCommandRow(CommandIds::FI_DBCOMPACT, [this] { onDatabaseCompact(); });
    registerCommandRow(CommandIds::FI_DBRECOVER, [this] { onDatabaseRecover(); });
    registerCommandRow(CommandIds::FI_DBARCHIVE, [this] { onDatabaseArchive(); });
    registerCommandRow(CommandIds::FI_DBSCRAMBLE, [this] { onDatabaseScramble(); });
}

void MainWindow::onDatabaseTest()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    if (!document)
        return;
    DialogTestDatabase dialog(document->connection(), window->filePath(), this);
    dialog.exec();
}

void MainWindow::onDatabaseCompact()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    if (!document)
        return;
    DialogCompact dialog(window->filePath(), this);
    const QPointer<LarkFileWindow> target(window);
    dialog.compactFunction = [this, &dialog, target] {
        QStringList lines;
        LarkDocument *doc = openDocumentOf(target);
        if (!doc)
            return lines;
        if (createBackupCheckpoint(target) == BackupCheckpointResult::Created)
            lines.append(tr("Pre-compact backup checkpoint created."));
        const auto why = [](const QString &error) { return error.isEmpty() ? tr("unknown error") : error; };
        QString error;
        if (dialog.vacuumChecked()) {
            if (doc->compactFile(&error))
                lines.append(tr("VACUUM completed successfully."));
            else
                lines.append(tr("VACUUM failed: %1").arg(why(error)));
        }
        error.clear();
        if (dialog.reindexChecked()) {
            if (doc->rebuildIndexes(&error))
                lines.append(tr("REINDEX completed successfully."));
            else
                lines.append(tr("REINDEX failed: %1").arg(why(error)));
        }
        // In write-ahead mode the vacuumed file keeps its old size until the
        // log is folded back into it.
        QString logError;
        if (!doc->isReadOnly() && !checkpointWriteAheadLog(doc->connection(), &logError))
            qWarning("[compact] the log could not be written into the file: %s", qUtf8Printable(logError));
        lines.append(tr("New size: %1 KB").arg(fileSizeKb(target->filePath())));
        return lines;
    };
    dialog.exec();
}

void MainWindow::onDatabaseRecover()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    DialogRecover dialog(document != nullptr, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.csvDumpChosen()) {
        dumpDatabaseToCsv();
        return;
    }

    sqlite3 *source = nullptr;
    QString sourcePath;
    LarkDB own;
    if (dialog.isOpenFileChosen() && document) {
        source = document->connection();
        sourcePath = window->filePath();
    } else {
        sourcePath = QFileDialog::getOpenFileName(
            this, tr("Select Database to Recover"), QString(),
            QStringLiteral("Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)"));
        if (sourcePath.isEmpty())
            return;
        if (!openRecoverySource(own, sourcePath)) {
            DialogMessage::warning(this, tr("Recovery"),
                                   tr("Cannot open file: %1").arg(DialogMessage::escaped(sourcePath)));
            return;
        }
        source = own.connection();
    }
    const QString output = QFileDialog::getSaveFileName(
        this, tr("Save Recovered Data As"), besideDocument(sourcePath, QStringLiteral("_recovered.sql")),
        tr("SQL Files (*.sql);;All Files (*.*)"));
    if (output.isEmpty())
        return;
    QString error;
    const bool ok = writeRecoveryDump(source, output, error);
    own.close();
    if (ok)
        DialogMessage::information(this, tr("Recovery"),
                                   tr("Recovery complete. Data saved to:\n%1").arg(DialogMessage::escaped(output)));
    else
        DialogMessage::warning(this, tr("Recovery"), tr("Recovery failed: %1").arg(DialogMessage::escaped(error)));
}

void MainWindow::dumpDatabaseToCsv()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    if (!document) {
        DialogMessage::warning(this, tr("Dump Database"), tr("No database is open."));
        return;
    }
    const QFileInfo info(window->filePath());
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Output Folder for CSV Export"),
                                                             info.absolutePath(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    const CsvDumpResult result = dumpTablesToCsv(document->connection(), folder, info.completeBaseName());
    if (!result.listError.isEmpty()) {
        DialogMessage::critical(this, tr("Dump Database"),
                                tr("Failed to query table list: %1").arg(DialogMessage::escaped(result.listError)));
        return;
    }
    QString text = tr("Exported %1 tables (%2 total rows) to:\n%3").arg(result.tables).arg(result.rows).arg(folder);
    if (!result.errors.isEmpty())
        text += QStringLiteral("\n\n") + tr("Errors:\n") + result.errors.join(QLatin1Char('\n'));
    DialogMessage::information(this, tr("Dump Database"), DialogMessage::escaped(text));
}

void MainWindow::onDatabaseArchive()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    if (!document)
        return;
    DialogArchive dialog(defaultArchivePath(window->filePath(), QDate::currentDate()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.filePath();
    ArchiveCriteria criteria;
    criteria.byDate = dialog.useDateCriterion();
    criteria.before = dialog.beforeDate();
    criteria.completed = dialog.useCompletedCriterion();
    const bool deleting = dialog.deleteArchived();

    // Writing over a file that is open (this one above all) would destroy it.
    const bool openElsewhere = LarkDocument::isDatabaseOpen(path) || isSameFilePath(path, window->filePath());
    if (openElsewhere) {
        DialogMessage::warning(this, tr("Archive"),
                               tr("Cannot replace the existing target file:\n%1\n\nClose any open copy of the file "
                                  "and try again.")
                                   .arg(DialogMessage::escaped(path)));
        return;
    }

    const QList<LarkGid> items = selectArchiveItems(document->model(), criteria);
    if (items.isEmpty()) {
        DialogMessage::information(this, tr("Archive"), tr("No items match the archive criteria."));
        return;
    }
    if (DialogMessage::question(this, tr("Archive"), tr("%1 item(s) will be archived.\nProceed?").arg(items.size()))
        != DialogMessage::Yes)
        return;

    QProgressDialog progress(tr("Archiving items..."), tr("&Cancel"), 0, int(items.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const ArchiveOutcome outcome = writeArchiveFile(document->model(), items, path, [&](int done) {
        if (progress.wasCanceled())
            return false;
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    progress.setValue(int(items.size()));
    const QString failed = tr("Archive failed \u2014 nothing was archived and nothing was deleted.\n%1");
    switch (outcome) {
    case ArchiveOutcome::Cancelled: return;
    case ArchiveOutcome::OpenFailed:
        DialogMessage::warning(this, tr("Archive"),
                               tr("Could not create archive file:\n%1").arg(DialogMessage::escaped(path)));
        return;
    case ArchiveOutcome::SchemaFailed:
        DialogMessage::critical(this, tr("Archive"),
                                failed.arg(tr("Could not create the archive schema in:\n%1")
                                               .arg(DialogMessage::escaped(path))));
        return;
    case ArchiveOutcome::WriteFailed:
        DialogMessage::critical(
            this, tr("Archive"),
            failed.arg(tr("A write to the archive file failed:\n%1").arg(DialogMessage::escaped(path))));
        return;
    case ArchiveOutcome::Written: break;
    }

    if (deleting) {
        if (!deleteArchivedItems(*document, items)) {
            DialogMessage::warning(this, tr("Archive"),
                                   tr("Archive completed, but the items could not be deleted from this file. "
                                      "Nothing was deleted."));
            return;
        }
    }
    DialogMessage::information(this, tr("Archive"),
                               tr("Archived %1 item(s) to:\n%2").arg(items.size()).arg(DialogMessage::escaped(path)));
}

void MainWindow::onDatabaseScramble()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    if (!document)
        return;
    std::unique_ptr<QDialog> confirm(createScrambleConfirmation(this));
    if (confirm->exec() != QDialog::Accepted)
        return;
    ScrambleResult result;
    if (!scrambleDocument(*document, result)) {
        DialogMessage::critical(this, tr("Scramble"),
                                tr("Scramble failed \u2014 nothing was changed.\n%1")
                                    .arg(DialogMessage::escaped(result.error)));
        return;
    }
    window->reloadAllPanels();
    showStatusMessage(tr("Scrambled %1 item(s) and %2 column value(s)").arg(result.items).arg(result.values), 5000);
}
