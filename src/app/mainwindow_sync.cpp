// File > Synchronize: a synchronised copy of the document, the changes of one
// copy exported for the other, and their checked import.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "interchange/sync/changesetexport.h"
#include "interchange/sync/changesetimport.h"
#include "interchange/sync/synctables.h"
#include "interchange/ui/exportproposal.h"
#include "platform/dialogs/nativefiledialog.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// Local time to the second, without zone, as both files record it.
QString syncTimeNow()
{
    // Fixed-width, zero-padded fields: nine in the morning is written 09, so stamps from one zone
    // sort by time as plain text.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace

void MainWindow::registerSyncCommandRows()
{
    registerCommandRow(CommandIds::FI_SYNCCOPY, [this] { onSyncCopy(); });
    registerCommandRow(CommandIds::FI_SYNCEXPORT, [this] { onSyncExport(); });
    registerCommandRow(CommandIds::FI_SYNCIMPORT, [this] { onSyncImport(); });
}

// Needs an open document that already has a file path, because both the suggested name and the
// copy itself start from that path.
void MainWindow::onSyncCopy()
{
    LarkFileWindow *window = activeFileWindow();
    if (!window || window->filePath().isEmpty() || !window->document() || !window->document()->isOpen())
        return;
    // The save comes before the file dialog, so it has happened even when the user then cancels
    // the copy.
    onSave();
    const QString target =
        chooseSaveFileName(this, tr("Create Synchronized Copy"), besideDocument(window->filePath(), "_sync.lkb"),
                           tr("Larkspan Database (*.lkb);;All Files (*)"));
    if (target.isEmpty())
        return;
    QString error;
    // The detailed error goes to the log only; the message box names just the target path.
    if (!createSynchronizedCopy(*window->document(), window->filePath(), target, syncTimeNow(), &error)) {
        if (!error.isEmpty())
            qWarning("[sync] %s", qUtf8Printable(error));
        DialogMessage::warning(this, tr("Synchronize"),
                               tr("Failed to copy database to:\n%1").arg(DialogMessage::escaped(target)));
        return;
    }
    showStatusMessage(tr("Synchronized copy created: %1").arg(QFileInfo(target).fileName()), 5000);
}

// Both the partner and the output file are settled before any comparison starts, so cancelling
// either dialog leaves no changes file written.
void MainWindow::onSyncExport()
{
    LarkFileWindow *window = activeFileWindow();
    if (!window || !window->document() || !window->document()->isOpen())
        return;
    onSave();
    LarkDocument *document = window->document();
    const QString folder = QFileInfo(window->filePath()).absolutePath();
    QString partner = document->metadata(QString::fromLatin1(kSyncPartnerKey));
    // The partner path stored in the document counts only while that file exists. A moved or
    // deleted partner leads to the same question as a missing entry, and the answer serves this
    // export only: it is not stored here.
    if (partner.isEmpty() || !QFileInfo::exists(partner)) {
        partner = chooseOpenFileName(this, tr("Locate Sync Partner"), folder,
                                     QStringLiteral("Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)"));
        if (partner.isEmpty())
            return;
    }
    const QString output = chooseSaveFileName(this, tr("Export Changes"),
                                              besideDocument(window->filePath(), "_changes.lkd"),
                                              QStringLiteral("Larkspan Delta File (*.lkd);;All Files (*)"));
    if (output.isEmpty())
        return;
    Changeset changeset;
    QString error;
    // The whole changeset is built in memory first, so a failed comparison returns before the
    // output file is touched.
    if (!buildChangeset(document->connection(), window->filePath(), partner, syncTimeNow(), changeset, &error)) {
        DialogMessage::warning(this, tr("Synchronize"), DialogMessage::escaped(error));
        return;
    }
    if (!writeChangesetFile(output, changeset.lines)) {
        DialogMessage::warning(this, tr("Synchronize"),
                               tr("Cannot write file:\n%1").arg(DialogMessage::escaped(output)));
        return;
    }
    // The file name is filled in last: a name that itself contains %2 would otherwise be taken for
    // a placeholder by the next arg call.
    showStatusMessage(tr("Exported %1 changes to %2").arg(changeset.changes).arg(QFileInfo(output).fileName()),
                      5000);
}

// Runs in a fixed order: read, validate, ask, save, apply, reload. Each early return before the
// save leaves the document as it was.
void MainWindow::onSyncImport()
{
    LarkFileWindow *window = activeFileWindow();
    if (!window || !window->document() || !window->document()->isOpen())
        return;
    const QString path = chooseOpenFileName(this, tr("Import Changes"), QFileInfo(window->filePath()).absolutePath(),
                                            QStringLiteral("Larkspan Delta File (*.lkd);;All Files (*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DialogMessage::warning(this, tr("Synchronize"), tr("Cannot read file:\n%1").arg(DialogMessage::escaped(path)));
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    // A file of nothing but white space is reported as having no changes, not as an invalid delta.
    if (text.trimmed().isEmpty()) {
        showStatusMessage(tr("No changes to import."), 3000);
        return;
    }
    // Kept with its %1 open because two places fill it: the validation below and a refusal by
    // applyChangeset.
    const QString invalid = tr("This changeset is not a valid Larkspan sync delta:\n\n%1");
    QString error;
    // Validation precedes the question, so the user is never asked to approve a file that fails
    // it.
    if (!validateChangeset(text, &error)) {
        DialogMessage::warning(this, tr("Import Changes"), invalid.arg(DialogMessage::escaped(error)));
        return;
    }
    const QString name = QFileInfo(path).fileName();
    // The name is filled in before more text is appended, and the rule count is filled into its
    // own sentence, so a percent sign in the file name cannot catch a later argument.
    QString question = tr("Apply changes from:\n%1\n\n").arg(DialogMessage::escaped(name));
    // Rules run as scripts once the document is read again: the user hears of
    // them before saying yes.
    if (const int rules = changesetRuleStatements(text))
        question += tr("This changeset adds or changes %1 script rule(s).\n\n").arg(rules);
    question += tr("This will modify your database. Continue?");
    if (DialogMessage::question(this, tr("Import Changes"), question) != DialogMessage::Yes)
        return;
    // Saved only after a Yes, unlike the copy and the export, which save before their dialogs.
    onSave();
    // Tells two failures apart: with refused set, the error is shown as an invalid changeset,
    // otherwise as a plain synchronize error.
    bool refused = false;
    // A big changeset takes seconds: the window repaints and shows how far it is.
    QProgressDialog progress(tr("Applying changes..."), tr("Cancel"), 0, 1000, this);
    progress.setWindowTitle(tr("Import Changes"));
    // With a window-modal dialog, setValue also processes events, which keeps the Cancel button
    // working while input to the main window stays blocked.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Otherwise the dialog would reset itself as soon as the value reached 1000, even if
    // applyChangeset still had calls to make.
    progress.setAutoReset(false);
    const bool applied = applyChangeset(*window->document(), text, syncTimeNow(), &error, &refused,
                                        [&progress](qint64 done, qint64 total) {
                                            // Scales to the dialog's range of 0 to 1000: 250 done
                                            // of 2000 gives 250 * 1000 / 2000 = 125. The lower
                                            // bound of 1 avoids dividing by zero when the total is
                                            // 0.
                                            const int value = int(done * 1000 / std::max<qint64>(total, 1));
                                            // An unchanged value would not let the window repaint.
                                            if (value == progress.value())
                                                QCoreApplication::processEvents();
                                            else
                                                progress.setValue(value);
                                            // Cancel reaches applyChangeset only through this
                                            // return value, so a press takes effect at the next
                                            // progress call.
                                            return !progress.wasCanceled();
                                        });
    // Taken down by hand, as auto reset is off, and before any message box opens.
    progress.reset();
    progress.hide();
    if (!applied) {
        if (refused)
            DialogMessage::warning(this, tr("Import Changes"), invalid.arg(DialogMessage::escaped(error)));
        else
            DialogMessage::warning(this, tr("Synchronize"), DialogMessage::escaped(error));
        return;
    }
    // Reached only after a successful import: the window rereads the document first, then the
    // panels are rebuilt from it.
    window->reloadFromDocument();
    window->reloadAllPanels();
    showStatusMessage(tr("Changes imported from %1").arg(name), 5000);
}
