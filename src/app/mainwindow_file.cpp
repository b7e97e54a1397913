#include "app/mainwindow.h"

#include "app/desktopservices.h"
#include "app/itemmail.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/fileidentity.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/stagedfile.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

// The document commands of the File menu: New, Open, Save As and Close, adding the
// current file to the favourites, and mailing the current item.

namespace {

const QString kNewFilter = QStringLiteral("Larkspan Database(*.lkb);;All Files (*)");
const QString kOpenFilter = QStringLiteral("Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)");

// The languages a new document can take its default folder names from, in the order
// the New dialog lists them; the labels are the same in every user-interface language.
struct NewDocumentLanguage
{
    const char *label;
    const char *code;
};
constexpr NewDocumentLanguage kNewDocumentLanguages[] = {
    {"English", "en"}, {"French", "fr"},  {"Chinese", "cn"}, {"Japanese", "jp"},   {"Hebrew", "he"},
    {"German", "de"},  {"Spanish", "es"}, {"Korean", "ko"},  {"Portuguese", "pt"}, {"Ukrainian", "uk"},
};
constexpr int kNewDocumentLanguageCount = int(std::size(kNewDocumentLanguages));

// Where New and Open start: the user's documents folder, or the home folder
// where there is none (a dialog given a folder that does not exist would
// start in the program's working folder instead).
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// SQLite's files beside a database that a new file of the same name would inherit.
const char *const kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

} // namespace

bool MainWindow::confirmSaveBeforeClose(LarkFileWindow *window)
{
    // Every edit is in the file the moment it is made: there is never anything to ask.
    Q_UNUSED(window);
    return true;
}

void MainWindow::onNew()
{
    int defaultLanguage = 0;
    QList<DialogControlItem> items;
    for (int i = 0; i < kNewDocumentLanguageCount; ++i) {
        items.append({i, QString::fromLatin1(kNewDocumentLanguages[i].label)});
        if (m_options.language == QLatin1String(kNewDocumentLanguages[i].code))
            defaultLanguage = i;
    }
    const NativeFileDialogResult result =
        showNativeSaveDialog(this, QStringLiteral("Create New File"),
                             documentsFolder() + QStringLiteral("/") + tr("Notes") + QStringLiteral(".lkb"), kNewFilter,
                             QStringLiteral("lkb"), QStringLiteral("Localized Template:"), items, defaultLanguage);
    if (!result.accepted || result.path.isEmpty())
        return;
    const int chosen = result.selectedControlItem;
    const QString language = chosen >= 0 && chosen < kNewDocumentLanguageCount
                                 ? QString::fromLatin1(kNewDocumentLanguages[chosen].code)
                                 : m_options.language;
    const QString path = result.path;

    const auto failed = [this] {
        DialogMessage::critical(this, QStringLiteral("Error"), QStringLiteral("Failed to create file."));
    };
    auto *window = new LarkFileWindow;
    if (QFileInfo::exists(path)) {
        // The dialog has asked whether to replace the file. One open in a window, or in
        // another Larkspan, stays.
        const QString held = LarkDocument::heldElsewhereText(path);
        if (!held.isEmpty()) {
            delete window;
            DialogMessage::warning(this, QStringLiteral("Create New File"), DialogMessage::escaped(held));
            return;
        }
        if (LarkDocument::isDatabaseOpen(path)) {
            delete window;
            showStatusMessage(tr("File is already open at that path"), 3000);
            return;
        }
        if (!replaceWithNewDocument(path, language) || !window->openFile(path)) {
            delete window;
            failed();
            return;
        }
    } else if (!window->newFile(path, language)) {
        delete window;
        failed();
        return;
    }

    addFileWindow(window);
    applyFolderPanelWidth(window);
    applyReadOnlyOnOpen(window, false);
    finishOpenCommand(path);
    settleShownDocument(window);
}

bool MainWindow::replaceWithNewDocument(const QString &path, const QString &languageCode)
{
    // Even moved aside for a moment, another program's log is no longer where
    // its program writes.
    if (LarkDocument::isDatabaseOpen(path)) {
        qWarning("[files] not replacing %s: it is open", qUtf8Printable(QDir::toNativeSeparators(path)));
        return false;
    }
    // Renaming over the file would get past its read-only mark.
    if (!QFileInfo(path).isWritable()) {
        qWarning("[files] not replacing %s: the file is read-only", qUtf8Printable(QDir::toNativeSeparators(path)));
        return false;
    }
    // The new document is built whole beside the old file and only then moved over it,
    // so a failure at any step leaves the old file as it was.
    StagedFile staged(path);
    QString error;
    if (!staged.begin(&error)) {
        qWarning("[files] cannot create a new document beside %s: %s", qUtf8Printable(path), qUtf8Printable(error));
        return false;
    }
    {
        LarkDocument fresh;
        if (!fresh.createNew(staged.path(), languageCode, &error)) {
            qWarning("[files] cannot create a new document: %s", qUtf8Printable(error));
            return false;
        }
        fresh.close();
    }

    // A journal or log the old file left behind would be replayed onto the new one. They
    // are moved aside first and only removed once the new file is in place.
    QList<std::pair<QString, QString>> aside;
    const auto restoreAside = [&aside] {
        for (const auto &[original, moved] : aside)
            QFile::rename(moved, original);
    };
    for (const char *suffix : kCompanionSuffixes) {
        const QString companion = path + QLatin1String(suffix);
        if (!QFileInfo::exists(companion))
            continue;
        const QString moved = staged.path() + QLatin1String(suffix) + QStringLiteral(".old");
        QFile::remove(moved);
        if (!QFile::rename(companion, moved)) {
            restoreAside();
            qWarning("[files] cannot move %s aside", qUtf8Printable(companion));
            return false;
        }
        aside.append({companion, moved});
    }
    if (!staged.commit(true, &error)) {
        restoreAside();
        qWarning("[files] cannot replace %s: %s", qUtf8Printable(path), qUtf8Printable(error));
        return false;
    }
    for (const auto &[original, moved] : aside)
        QFile::remove(moved);
    // The folder window's collapsed folders were those of the replaced document.
    QFile::remove(documentFolderStateFilePath(path));
    return true;
}

void MainWindow::onOpen()
{
    const NativeFileDialogResult result = showNativeOpenDialog(this, QStringLiteral("Open File"), documentsFolder(),
                                                               kOpenFilter, tr("Open Read-only"));
    if (!result.accepted || result.path.isEmpty())
        return;
    const QString path = result.path;
    for (LarkFileWindow *open : fileWindows()) {
        if (isSameFilePath(open->filePath(), path)) {
            m_mdiArea->setActiveSubWindow(subWindowOf(open));
            return;
        }
    }

    auto *window = new LarkFileWindow;
    if (!window->openFile(path)) {
        delete window;
        DialogMessage::critical(this, QStringLiteral("Error"), QStringLiteral("Failed to open file."));
        return;
    }
    addFileWindow(window);
    if (result.checkBoxState || isFilePhysicallyReadOnly(path) || window->document()->isReadOnly())
        applyReadOnlyOnOpen(window, true);
    finishOpenCommand(path);
    settleShownDocument(window);
}

void MainWindow::finishOpenCommand(const QString &path)
{
    updateTitle();
    syncTaskbarTabs();
    addRecentFile(path);
    updateDocumentActions();
}

void MainWindow::onSaveAs()
{
    QMdiSubWindow *sub = m_mdiArea->activeSubWindow();
    LarkFileWindow *window = activeFileWindow();
    if (!window || !window->document())
        return;
    sub = subWindowOf(window);

    QFileDialog dialog(this, tr("Save As"), QFileInfo(window->filePath()).absolutePath(), kNewFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("lkb"));
    // An open file is refused before anything is asked about replacing it, so
    // the replace question is ours, after that check.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (runFileDialog(dialog) != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return;
    const QString path = files.first();
    // Replacing a file another Larkspan has open would take its document, log
    // and all, from under it.
    const QString held = LarkDocument::heldElsewhereText(path);
    if (!held.isEmpty()) {
        DialogMessage::warning(this, tr("Save As"), DialogMessage::escaped(held));
        return;
    }
    if (LarkDocument::isDatabaseOpen(path)) {
        showStatusMessage(tr("File is already open at that path"), 3000);
        return;
    }
    if (QFileInfo::exists(path)
        && DialogMessage::question(this, tr("Save As"),
                                   tr("%1 already exists.\nDo you want to replace it?")
                                       .arg(QDir::toNativeSeparators(QFileInfo(path).fileName())))
               != DialogMessage::Yes)
        return;

    // The copy carries the notepads as they are on screen now.
    saveNotepadsOf(window);
    QString error;
    if (!window->document()->copyDatabaseTo(path, &error)) {
        qWarning("[files] Save As to %s failed: %s", qUtf8Printable(QDir::toNativeSeparators(path)),
                 qUtf8Printable(error));
        DialogMessage::critical(this, QStringLiteral("Error"), QStringLiteral("Failed to save file."));
        return;
    }
    closeSubWindow(sub, false);
    openFile(path);
    addRecentFile(path);
}

void MainWindow::onClose()
{
    // Closing runs the document's close rules, which may show a dialog and change the
    // active window meanwhile: the window closed is the one active now.
    if (QMdiSubWindow *sub = m_mdiArea->activeSubWindow())
        closeSubWindow(sub, true);
}

void MainWindow::closeSubWindow(QMdiSubWindow *sub, bool takeCheckpoint)
{
    const QPointer<QMdiSubWindow> guarded(sub);
    if (LarkFileWindow *window = fileWindowOf(sub)) {
        if (!confirmSaveBeforeClose(window))
            return;
        // A failed checkpoint has reported itself; the close goes on. A file
        // unchanged since its last backup has that backup already.
        if (takeCheckpoint && m_options.backupOnClose && window->document() && window->document()->isOpen()
            && window->document()->changedSinceBackup())
            createBackupCheckpoint(window);
        saveNotepadsOf(window);
        window->closeFile();
    }
    if (guarded)
        guarded->close();
    QTimer::singleShot(0, this, &MainWindow::syncTaskbarTabs);
    updateDocumentActions();
}

void MainWindow::saveNotepadsOf(LarkFileWindow *window)
{
    // A file the program may not write is left exactly as it was.
    if (!window || !window->document() || !window->document()->isOpen() || window->document()->isReadOnly()
        || isFilePhysicallyReadOnly(window->filePath()))
        return;
    window->saveNotepads();
}

void MainWindow::onSendMail()
{
    LarkFileWindow *window = activeFileWindow();
    if (!window || !window->document() || !window->currentViewPanel())
        return;
    const LarkGid gid = currentItemOf(window);
    if (gid == 0) {
        DialogMessage::information(this, tr("Email"), tr("No item selected."));
        return;
    }
    const QUrl url = itemMailUrl(window->document()->model(), gid);
    if (url.isEmpty())
        return;
    if (!openExternalUrl(url))
        showStatusMessage(tr("The mail program could not be started."), 5000);
}

void MainWindow::watchDocumentFile(LarkFileWindow *window)
{
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    // Noticed inside a write: the answer waits until that write is over.
    const QPointer<LarkFileWindow> guarded(window);
    connect(document, &LarkDocument::fileMovedAway, this,
            [this, guarded] {
                if (guarded)
                    onDocumentFileMovedAway(guarded);
            },
            Qt::QueuedConnection);
    static const char *const kWatching = "larkWatchingDocumentFiles";
    if (!property(kWatching).toBool()) {
        setProperty(kWatching, true);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                checkOpenDocumentFiles();
        });
        connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { checkOpenDocumentFiles(); });
    }
}

void MainWindow::checkOpenDocumentFiles()
{
    for (LarkFileWindow *window : fileWindows()) {
        LarkDocument *document = window->document();
        // A document already known to be away has been said.
        if (document && document->isOpen() && !document->fileMovedAwayFromPath() && !document->isWriting())
            document->checkFileAtPath();
    }
}

void MainWindow::onDocumentFileMovedAway(LarkFileWindow *window)
{
    LarkDocument *document = window->document();
    if (!document || !document->isOpen())
        return;
    // A dialog open now (the editor's own message about the refused edit,
    // say) runs an event loop of its own inside code that the Save As below
    // would pull the window from under: the question waits until it is done.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        const QPointer<LarkFileWindow> guarded(window);
        QTimer::singleShot(200, this, [this, guarded] {
            if (guarded)
                onDocumentFileMovedAway(guarded);
        });
        return;
    }
    applyReadOnlyOnOpen(window, true);
    const QString shown = DialogMessage::escaped(QDir::toNativeSeparators(window->filePath()));
    const int answer = DialogMessage::question(
        this, tr("File moved or deleted"),
        tr("%1 was deleted or moved while it was open, so nothing more can be written to it; the document is now "
           "read-only.\n\nEverything it held, with every change made so far, is still here. Save it under a "
           "name of your choice now?")
            .arg(shown));
    if (answer != DialogMessage::Yes)
        return;
    if (QMdiSubWindow *sub = subWindowOf(window))
        m_mdiArea->setActiveSubWindow(sub);
    onSaveAs();
}
