// File > Synchronize: a synchronised copy of the document, the changes of one
// copy exported for the other, and their checked import.

#include "interchange/ui/synccommands.h"

#include "commands/commanddispatcher.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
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

#include <functional>

namespace {

// The texts keep the main window's context, where they have always been translated.
QString syncTr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Local time to the second, without zone, as both files record it.
QString syncTimeNow()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// File > Save on the same document: each flow starts from a file that holds every change.
using SyncSave = std::function<void(const CommandContext &)>;

// Saves, asks for a target and has createSynchronizedCopy make the copy from the document and its
// file. A document that has no file yet is turned away, as there would be nothing on disk to copy.
void runSyncCopy(CommandHost &host, const SyncSave &save, const CommandContext &context)
{
    LarkFileWindow *window = context.window;
    QWidget *parent = host.commandDialogParent();
    if (!window || window->filePath().isEmpty() || !window->document() || !window->document()->isOpen())
        return;
    // Runs before the dialog opens, so the document is saved even if the user then cancels.
    save(context);
    // The name is formed from the document's base name: Plan.lkb proposes Plan_sync.lkb in the
    // same folder.
    const QString target =
        chooseSaveFileName(parent, syncTr("Create Synchronized Copy"), besideDocument(window->filePath(), "_sync.lkb"),
                           syncTr("Larkspan Database (*.lkb);;All Files (*)"));
    if (target.isEmpty())
        return;
    QString error;
    // The detailed reason goes to the log, while the user sees a general text with the target
    // path.
    if (!createSynchronizedCopy(*window->document(), window->filePath(), target, syncTimeNow(), &error)) {
        if (!error.isEmpty())
            qWarning("[sync] %s", qUtf8Printable(error));
        DialogMessage::warning(parent, syncTr("Synchronize"),
                               syncTr("Failed to copy database to:\n%1").arg(DialogMessage::escaped(target)));
        return;
    }
    host.showStatusMessage(syncTr("Synchronized copy created: %1").arg(QFileInfo(target).fileName()), 5000);
}

// Builds the changes between this document and its sync partner in memory, then writes them to a
// delta file. Both paths are settled before that work starts, so a cancel at either dialog costs
// nothing but the save.
void runSyncExport(CommandHost &host, const SyncSave &save, const CommandContext &context)
{
    LarkFileWindow *window = context.window;
    QWidget *parent = host.commandDialogParent();
    if (!window || !window->document() || !window->document()->isOpen())
        return;
    save(context);
    LarkDocument *document = window->document();
    const QString folder = QFileInfo(window->filePath()).absolutePath();
    QString partner = document->metadata(QString::fromLatin1(kSyncPartnerKey));
    // The partner's path is remembered in the document's metadata. It may be unset, or the file
    // may have moved since, and in both cases the user is asked to locate it.
    if (partner.isEmpty() || !QFileInfo::exists(partner)) {
        partner =
            chooseOpenFileName(parent, syncTr("Locate Sync Partner"), folder,
                               QStringLiteral("Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)"));
        if (partner.isEmpty())
            return;
    }
    const QString output =
        chooseSaveFileName(parent, syncTr("Export Changes"), besideDocument(window->filePath(), "_changes.lkd"),
                           QStringLiteral("Larkspan Delta File (*.lkd);;All Files (*)"));
    if (output.isEmpty())
        return;
    Changeset changeset;
    QString error;
    // Takes the open connection for this side and a file path for the partner. When it fails, the
    // output file has not been opened yet.
    if (!buildChangeset(document->connection(), window->filePath(), partner, syncTimeNow(), changeset, &error)) {
        DialogMessage::warning(parent, syncTr("Synchronize"), DialogMessage::escaped(error));
        return;
    }
    if (!writeChangesetFile(output, changeset.lines)) {
        DialogMessage::warning(parent, syncTr("Synchronize"),
                               syncTr("Cannot write file:\n%1").arg(DialogMessage::escaped(output)));
        return;
    }
    // The number comes from the changeset's own counter, not from the number of lines written, and
    // 0 changes are reported like any other count.
    host.showStatusMessage(syncTr("Exported %1 changes to %2").arg(changeset.changes).arg(QFileInfo(output).fileName()),
                           5000);
}

// Works in a fixed order: read, validate, ask, save, apply, reload. Everything up to the answer
// leaves the document alone, so a bad file or a No changes nothing.
void runSyncImport(CommandHost &host, const SyncSave &save, const CommandContext &context)
{
    LarkFileWindow *window = context.window;
    QWidget *parent = host.commandDialogParent();
    if (!window || !window->document() || !window->document()->isOpen())
        return;
    const QString path =
        chooseOpenFileName(parent, syncTr("Import Changes"), QFileInfo(window->filePath()).absolutePath(),
                           QStringLiteral("Larkspan Delta File (*.lkd);;All Files (*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // Text mode turns Windows line ends into plain newlines, so the changeset is parsed the same
    // whichever platform wrote it.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DialogMessage::warning(parent, syncTr("Synchronize"),
                               syncTr("Cannot read file:\n%1").arg(DialogMessage::escaped(path)));
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    // An empty or whitespace-only file counts as having no changes, not as an invalid changeset,
    // so it gets a short status message before validation could reject it.
    if (text.trimmed().isEmpty()) {
        host.showStatusMessage(syncTr("No changes to import."), 3000);
        return;
    }
    // Kept as a template because it is used twice: when validation fails, and when applyChangeset
    // itself refuses the text.
    const QString invalid = syncTr("This changeset is not a valid Larkspan sync delta:\n\n%1");
    QString error;
    if (!validateChangeset(text, &error)) {
        DialogMessage::warning(parent, syncTr("Import Changes"), invalid.arg(DialogMessage::escaped(error)));
        return;
    }
    const QString name = QFileInfo(path).fileName();
    QString question = syncTr("Apply changes from:\n%1\n\n").arg(DialogMessage::escaped(name));
    // Rules run as scripts once the document is read again: the user hears of
    // them before saying yes.
    if (const int rules = changesetRuleStatements(text))
        question += syncTr("This changeset adds or changes %1 script rule(s).\n\n").arg(rules);
    question += syncTr("This will modify your database. Continue?");
    if (DialogMessage::question(parent, syncTr("Import Changes"), question) != DialogMessage::Yes)
        return;
    // Unlike the copy and the export, this saves only after the user has agreed, so a declined
    // import does not write the file.
    save(context);
    // Tells apart two ways of failing: a changeset turned down as invalid, and one that failed for
    // another reason. They get different warnings below.
    bool refused = false;
    // A big changeset takes seconds: the window repaints and shows how far it is.
    QProgressDialog progress(syncTr("Applying changes..."), syncTr("Cancel"), 0, 1000, parent);
    progress.setWindowTitle(syncTr("Import Changes"));
    progress.setWindowModality(Qt::WindowModal);
    // Qt shows the dialog only if the work looks likely to take longer than this many
    // milliseconds, so small changesets pass without a flash.
    progress.setMinimumDuration(500);
    // Otherwise reaching 1000 would reset the dialog by itself and clear its cancelled state while
    // callbacks may still be coming.
    progress.setAutoReset(false);
    const bool applied = applyChangeset(*window->document(), text, syncTimeNow(), &error, &refused,
                                        [&progress](qint64 done, qint64 total) {
                                            // Scales progress to the dialog's range: 250 of 2000
                                            // gives 125. The product is formed in 64 bits before
                                            // narrowing, and the lower bound of 1 avoids dividing
                                            // by zero when the total is 0.
                                            const int value = int(done * 1000 / std::max<qint64>(total, 1));
                                            // An unchanged value would not let the window repaint.
                                            if (value == progress.value())
                                                QCoreApplication::processEvents();
                                            else
                                                progress.setValue(value);
                                            // Events handled just above may include a click on
                                            // Cancel, so the flag is read last. False tells
                                            // applyChangeset that the user wants to stop.
                                            return !progress.wasCanceled();
                                        });
    // Put away before any message box opens, so the modal progress window does not stay up beside
    // it.
    progress.reset();
    progress.hide();
    if (!applied) {
        if (refused)
            DialogMessage::warning(parent, syncTr("Import Changes"), invalid.arg(DialogMessage::escaped(error)));
        else
            DialogMessage::warning(parent, syncTr("Synchronize"), DialogMessage::escaped(error));
        return;
    }
    // The changes went into the document directly, so the window reads it again first and its
    // panels are then rebuilt on the new state.
    window->reloadFromDocument();
    window->reloadAllPanels();
    host.showStatusMessage(syncTr("Changes imported from %1").arg(name), 5000);
}

} // namespace

void registerSyncCommands(CommandDispatcher &dispatcher, CommandHost &host)
{
    // Saving goes through the dispatcher's own row, so it behaves as the menu command does. The
    // dispatcher is captured by reference and must outlive the handlers.
    const SyncSave save = [&dispatcher](const CommandContext &context) {
        dispatcher.run(CommandIds::FI_SAVE, context);
    };
    using Run = void (*)(CommandHost &, const SyncSave &, const CommandContext &);
    const std::pair<CommandId, Run> rows[] = {
        {CommandIds::FI_SYNCCOPY, &runSyncCopy},
        {CommandIds::FI_SYNCEXPORT, &runSyncExport},
        {CommandIds::FI_SYNCIMPORT, &runSyncImport},
    };
    // Each handler keeps its own copy of save and of the function pointer, as both belong to this
    // call; the host is only referenced.
    for (const auto &[id, run] : rows)
        dispatcher.setContextRow(id,
                                 [&host, save, run = run](const CommandContext &context) { run(host, save, context); });
}
