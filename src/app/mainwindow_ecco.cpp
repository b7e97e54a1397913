/*
 * Runs the import as one command, in which each step can stop the rest: choose the source, check
 * the target, parse, ask for a password, ask about and back up an existing target, build, open the
 * result, then tidy and report. The reader made for the parse supplies the build and, at the end,
 * the counts, so it lives through the whole command. The password and target helpers answer false
 * to stop, having shown any message themselves. The busy state is ended before a message box
 * appears, so the user does not face a wait cursor there.
 */
#include "app/mainwindow.h"

#include "interchange/ecco/load/ecoimportbuild.h"
#include "interchange/ecco/load/ecoimportfiles.h"
#include "interchange/ecco/load/ecoimportsource.h"
#include "model/larkfolder.h"
#include "platform/dialogs/nativefiledialog.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/outlinehelpers.h"
#include "widgets/dialogmessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>

// File > New > Import from Ecco Pro...: an Ecco file, or template, becomes a document
// beside it, built whole under a temporary name and only then put in place.

namespace {

const QString kImportTitle = QStringLiteral("Import");
constexpr int kPasswordAttempts = 3;

QString shownPath(const QString &path)
{
    return DialogMessage::escaped(QDir::toNativeSeparators(path));
}

QString shownName(const QString &path)
{
    return DialogMessage::escaped(QFileInfo(path).fileName());
}

// The wait cursor and the stage in the status bar while the import runs. Ends on
// every way out of the command, an exception included.
class EccoBusyState
{
public:
    explicit EccoBusyState(MainWindow *window) : m_window(window) {}
    ~EccoBusyState() { end(); }
    // A copy would restore the cursor a second time for one that was set once.
    EccoBusyState(const EccoBusyState &) = delete;
    EccoBusyState &operator=(const EccoBusyState &) = delete;

    void enter(const QString &stage)
    {
        // Override cursors form a stack, so only the first of several enter calls may push one.
        // The import relies on this: it enters the importing stage and then the refreshing stage
        // with no end between them, and one end restores the cursor.
        if (!m_busy) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_busy = true;
        }
        m_window->showStatusMessage(stage, 0);
        // The work that follows blocks the event loop, so the new status text is painted now. User
        // input is held back, so no other command can start from here.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void end()
    {
        // A second call does nothing, which lets the destructor run after an explicit end.
        if (!m_busy)
            return;
        QApplication::restoreOverrideCursor();
        m_busy = false;
        // The cursor belongs to the application and is restored in any case; the status bar is
        // touched only while the window still exists.
        if (m_window) {
            m_window->showStatusMessage(QString(), 1);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }

private:
    QPointer<MainWindow> m_window;
    bool m_busy = false;
};

} // namespace

void MainWindow::onImportEcco()
{
    const QString source = chooseOpenFileName(this, QStringLiteral("Import from Ecco Pro"), QString(),
                                              QStringLiteral("Ecco Pro Files (*.eco);;Ecco Pro Templates (*.ect);;"
                                                             "All Files (*.*)"));
    if (source.isEmpty())
        return;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile() || sourceInfo.size() == 0) {
        DialogMessage::warning(this, kImportTitle,
                               tr("Cannot import the file:\n%1\n\nThe file is empty or unavailable — it may be locked, "
                                  "still being written, or open in another program.")
                                   .arg(shownName(source)));
        return;
    }

    // The target is refused before the Ecco file is read, so nothing is read for
    // an import that could not be written.
    const QString target = ecoImportTargetPath(sourceInfo.absoluteFilePath());
    // Built once because it serves two moments: the check just below, and a replacement that fails
    // after the build.
    const QString cannotReplace = tr("Cannot replace the existing target file:\n%1\n\nClose any open copy of the "
                                     "file and try again.")
                                      .arg(shownPath(target));
    // Only an existing file is probed, since opening a missing one with ReadWrite would create it.
    // ReadWrite does not truncate, so the contents stay as they are.
    if (QFileInfo::exists(target)) {
        QFile probe(target);
        // The database check comes first, so a file known to be open is not opened again by the
        // probe. The probe closes at the end of this block, long before the build has to replace
        // the file.
        if (LarkDocument::isDatabaseOpen(target) || !probe.open(QIODevice::ReadWrite)) {
            DialogMessage::critical(this, kImportTitle, cannotReplace);
            return;
        }
    }

    // A factory, when set, supplies the reader in place of the one that reads files.
    std::unique_ptr<EcoImportSource> reader =
        m_eccoSourceFactory ? m_eccoSourceFactory() : std::make_unique<EcoFileImportSource>();
    EccoBusyState busy(this);
    busy.enter(tr("Reading imported file..."));
    const bool parsed = reader->parse(sourceInfo.absoluteFilePath());
    busy.end();
    if (!parsed) {
        if (reader->fileLocked())
            DialogMessage::warning(this, kImportTitle,
                                   tr("Cannot open the file:\n%1\n\nIt is locked by another program. Please close the "
                                      "file in Ecco Pro (or wherever it is open) and try again.")
                                       .arg(shownName(source)));
        else
            DialogMessage::warning(this, kImportTitle,
                                   tr("Failed to parse file:\n%1").arg(DialogMessage::escaped(reader->errorText())));
        return;
    }
    // This has to follow the parse, which is what lets the reader tell whether there is a
    // password. A file without one goes straight on.
    if (reader->hasPassword() && !askEccoPassword(*reader))
        return;

    // Stays empty when there was no earlier target to back up; the import log is given it either
    // way.
    QString backupPath;
    if (!prepareEccoTarget(target, &backupPath))
        return;

    busy.enter(tr("Importing data into Larkspan..."));
    QProgressDialog progress(tr("Importing data into Larkspan..."), tr("Cancel"), 0, 100, this);
    progress.setWindowTitle(QStringLiteral("Import from Ecco Pro"));
    // For a modal progress dialog setValue also processes events. That is how a click on Cancel
    // gets through while the build runs, with the main window closed to input.
    progress.setWindowModality(Qt::WindowModal);
    // By default, reaching 100 resets the dialog, which could happen before the build has
    // returned. Here it is reset and hidden by hand afterwards.
    progress.setAutoReset(false);
    // An import expected to take less than half a second shows no dialog.
    progress.setMinimumDuration(500);
    progress.setValue(0);
    QString detail;
    // The callback both reports and asks: it returns false once Cancel has been pressed, and true
    // otherwise. The reason for a failure comes back in detail.
    const EcoImportBuild::Outcome outcome =
        EcoImportBuild::run(*reader, target, m_languageCode, [&progress](int percent) {
            progress.setValue(percent);
            return !progress.wasCanceled();
        }, &detail);
    progress.reset();
    progress.hide();
    switch (outcome) {
    // The busy state is left on here, as the next stage takes it over. The other outcomes end it,
    // tell the user and return.
    case EcoImportBuild::Outcome::Done:
        break;
    case EcoImportBuild::Outcome::Cancelled:
        busy.end();
        showStatusMessage(tr("The import was cancelled; nothing was changed."), 5000);
        return;
    case EcoImportBuild::Outcome::CreateFailed:
        busy.end();
        // The message box gives advice the user can act on; the technical reason goes to the log
        // only.
        qWarning("[import] cannot build %s: %s", qUtf8Printable(QDir::toNativeSeparators(target)),
                 qUtf8Printable(detail));
        DialogMessage::critical(this, kImportTitle,
                                tr("Failed to create file:\n%1\n\nCheck that this folder is writable and that the "
                                   "target file is not already open.")
                                    .arg(shownPath(target)));
        return;
    case EcoImportBuild::Outcome::ImportFailed:
        busy.end();
        DialogMessage::warning(this, kImportTitle, tr("Import failed:\n%1").arg(DialogMessage::escaped(detail)));
        return;
    case EcoImportBuild::Outcome::ReplaceFailed:
        busy.end();
        qWarning("[import] cannot put %s in place: %s", qUtf8Printable(QDir::toNativeSeparators(target)),
                 qUtf8Printable(detail));
        DialogMessage::critical(this, kImportTitle, cannotReplace);
        return;
    }

    busy.enter(tr("Refreshing imported views..."));
    // Until addFileWindow is called the window has no owner, so the failure path below has to
    // delete it.
    auto *window = new LarkFileWindow;
    QString why;
    if (!window->openFile(target, &why)) {
        delete window;
        busy.end();
        DialogMessage::critical(this, kImportTitle,
                                tr("The imported file %1 cannot be opened: %2")
                                    .arg(shownPath(target), DialogMessage::escaped(why)));
        return;
    }
    addFileWindow(window);
    applyFolderPanelWidth(window);
    applyReadOnlyOnOpen(window, false);
    finishOpenCommand(target);

    // Ecco keeps empty entries at the end of its date folders; they go, in one edit
    // that Undo brings back.
    LarkDocument *document = window->document();
    QList<LarkGid> dateFolders;
    for (auto it = document->model().folders.cbegin(); it != document->model().folders.cend(); ++it) {
        if (it->type == LarkFolder::Date)
            dateFolders.append(it.key());
    }
    // Sorting by id makes the order of the collected items independent of the order in which the
    // folder container is walked.
    std::sort(dateFolders.begin(), dateFolders.end());
    QList<LarkGid> empty;
    for (const LarkGid folder : std::as_const(dateFolders)) {
        for (const LarkGid item : collectTrailingEmptyItems(document, nullptr, folder)) {
            // An item can end more than one date folder, yet must be deleted once. If one folder
            // gives 7 and 8 and the next 8 and 9, the list becomes 7, 8, 9.
            if (!empty.contains(item))
                empty.append(item);
        }
    }
    // The whole list goes in a single call so that it stays one edit; a call for each folder would
    // split it.
    if (!empty.isEmpty())
        deleteItemsWithValues(document, empty);
    rebuildFolderMenu();
    busy.end();

    // The counts come from the reader, so the empty items just deleted from the document are not
    // taken off them.
    const EcoImportCounts counts = reader->counts();
    const QString logPath = importLogPath(target);
    // A log that cannot be written does not fail the import: the document is already in place and
    // open, so the summary just says so instead of giving a path.
    const bool logged = writeImportLog(logPath, sourceInfo.absoluteFilePath(), target, counts, backupPath);
    if (!logged)
        qWarning("[import] cannot write the import log %s", qUtf8Printable(QDir::toNativeSeparators(logPath)));
    // Each arg call fills the lowest marker left, so the values must stay in the order of the
    // numbers, from the source name for %1 to the warnings for %12. The last call fills %13 and
    // %14 together. A new line in the text needs its value at the same position in the chain.
    DialogMessage::information(
        this, tr("Import Complete"),
        tr("Imported from %1:\n  %2 folders\n  %3 items\n  %4 folder values\n  %5 notepads\n  %6 filters\n  %7 folder "
           "rules\n  %8 phone forms\n  %9 touch-ups\n  %10 named alarms\n  %11 format runs\n  %12 warning(s)\n\n"
           "Saved to %13\nImport log: %14")
            .arg(shownName(source))
            .arg(counts.folders)
            .arg(counts.items)
            .arg(counts.folderValues)
            .arg(counts.notepads)
            .arg(counts.filters)
            .arg(counts.folderRules)
            .arg(counts.phoneForms)
            .arg(counts.touchUps)
            .arg(counts.namedAlarms)
            .arg(counts.formatRuns)
            .arg(counts.warnings.size())
            .arg(shownName(target), logged ? shownPath(logPath) : tr("could not write log")));
}

// Up to three tries; the text entered goes to the check only and is wiped after it.
bool MainWindow::askEccoPassword(EcoImportSource &source)
{
    // Checked before the first prompt, since no entry could be accepted.
    if (!source.canVerifyPassword()) {
        DialogMessage::warning(this, kImportTitle,
                               tr("This .eco file uses an older password format that Larkspan cannot verify yet."));
        return false;
    }
    for (int attempt = 1; attempt <= kPasswordAttempts; ++attempt) {
        QInputDialog dialog(this);
        dialog.setWindowTitle(tr("Please Enter Password for this File"));
        dialog.setLabelText(tr("This file has a password. To use this file, please enter the password and press OK."));
        dialog.setTextEchoMode(QLineEdit::Password);
        dialog.setTextValue(QString());
        // Cancelling ends the import at once and without a message, whatever tries are left.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        QString entered = dialog.textValue();
        // QString shares its characters until one holder changes them. The dialog lets go of the
        // text first, because filling a string that is still shared would write to a fresh copy.
        dialog.setTextValue(QString());
        const bool right = source.checkPassword(entered);
        // The characters are overwritten before the string is cleared, as clear alone only
        // releases them.
        entered.fill(QLatin1Char('\0'));
        entered.clear();
        if (right)
            return true;
        // Tries 1 and 2 get the wrong password text and a new prompt; the third gets the final
        // text and falls out of the loop to the refusal.
        DialogMessage::warning(this, kImportTitle,
                               attempt < kPasswordAttempts ? tr("That is the wrong password. Passwords are case sensitive.")
                                                           : tr("The correct password was not provided."));
    }
    return false;
}

// The question about an existing target, its backup, and the folder it goes in.
bool MainWindow::prepareEccoTarget(const QString &targetPath, QString *backupPath)
{
    const QFileInfo target(targetPath);
    if (target.exists()) {
        // Only a clear Yes goes on; closing the question counts as No. Despite its wording nothing
        // is deleted here: the old file stays until the build puts the new one in its place.
        if (DialogMessage::question(this, kImportTitle,
                                    tr("%1 already exists.\n\nDo you want to delete the existing file and re-import "
                                       "from the .eco file?")
                                        .arg(shownName(targetPath)))
            != DialogMessage::Yes)
            return false;
        // The backup must succeed before the build may replace the file, so a failure here stops
        // the import.
        if (!createPreImportBackup(targetPath, backupPath)) {
            DialogMessage::critical(this, kImportTitle,
                                    tr("Cannot create a pre-import backup for:\n%1\n\nThe existing file was not "
                                       "changed.")
                                        .arg(shownPath(targetPath)));
            return false;
        }
    }
    // Checked for a new target as well as an existing one, so a missing folder is named before the
    // build starts.
    if (!target.absoluteDir().exists()) {
        DialogMessage::critical(this, kImportTitle,
                                tr("Cannot create the target file because the folder does not exist:\n%1")
                                    .arg(shownPath(target.absolutePath())));
        return false;
    }
    return true;
}
