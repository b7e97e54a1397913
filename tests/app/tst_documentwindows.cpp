/*
 * Drives a real MainWindow through its commands, menus and dialogs, then checks the sub-windows,
 * their titles and the database files left on disk. Tests arm their answers before issuing a
 * command, because the command blocks in a modal dialog: answerNextDialog installs a runner for
 * the file dialog, and answerNextMessage starts a timer that looks for a message box. What those
 * dialogs showed is kept in members for the assertions afterwards. Documents live in a temporary
 * folder that is made anew for each test. The same executable can also run as a second process
 * that only counts the items in a file, which shows how the file looks from outside.
 */
#include "app/desktopservices.h"
#include "app/itemmail.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "filevalue.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/fileidentity.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "support/peerprocess.h"
#include "support/viewhoststub.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QUrlQuery>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>

#include <sqlite3.h>

#include <memory>

#include <sys/stat.h>

namespace {

// What the dialog showed when it opened.
struct DialogSeen
{
    QString title;
    // Empty when the dialog has no choice list.
    QString comboText;
    bool hasCheckBox = false;
    // Counts the dialogs run since init, so that a test can prove a dialog opened even when
    // cancelling it left no other trace.
    int shown = 0;
};

// A file that cannot be opened gives an empty array, which differs from the 32-byte digest of an
// empty file.
QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Row counts of every table of a database file, read straight from the file.
QMap<QString, qint64> rowCounts(const QString &path)
{
    QMap<QString, qint64> counts;
    sqlite3 *db = nullptr;
    // Read-only and without the create flag, so that a missing file is an error instead of a new
    // empty database.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed too;
        // closing a null one does nothing.
        sqlite3_close(db);
        return counts;
    }
    // The names are gathered before any table is counted, which lets the one statement variable be
    // finalized and then reused.
    QStringList tables;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
    sqlite3_finalize(st);
    for (const QString &table : tables) {
        // A table name cannot be bound as a parameter, so it is put into the text, in double
        // quotes so that names which are not plain identifiers still parse.
        const QByteArray sql = QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        // A table that cannot be counted is left out of the map, so comparing two files shows it
        // as a missing key and not as zero rows.
        if (sqlite3_step(st) == SQLITE_ROW)
            counts.insert(table, sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return counts;
}


} // namespace

// Documents in the main window as the user meets them: File > New, Open, Save As and
// Close driven through their real dialogs, the sub-windows and their titles, the
// Window menu, the file lists, start-up and mailing an item.
class TestDocumentWindows : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase runs once, init and cleanup run around every
    // data row, and a slot ending in _data fills the table of rows for the slot it is named after.
    void initTestCase();
    void init();
    void cleanup();

    void newDocumentInChosenLanguage();
    void newDialogStartsOnInterfaceLanguage_data();
    void newDialogStartsOnInterfaceLanguage();
    void newOverExistingDocument();
    void newOverOpenDocumentIsRefused();
    void openReadOnlyAndSameFileAgain();
    void unwritableFileOpensReadOnlyAndStaysUntouched();
    void fileHeldByAnotherLarkspanOpensReadOnly();
    void openFailure_data();
    void openFailure();
    void saveAsCopiesAndSwitches();
    void saveAsOntoOwnPathIsRefused();
    void saveAsOntoAnotherFileAsksFirst();
    void fileOfAnotherRunningLarkspanIsNeverReplaced_data();
    void fileOfAnotherRunningLarkspanIsNeverReplaced();
    void fileMovedAwayIsSaidAndSavedAs_data();
    void fileMovedAwayIsSaidAndSavedAs();
    void pipeOnTheCommandLineIsRefusedAtOnce();
    void closeActsOnWindowActiveAtStart();
    void closingMainWindowSavesNotepads();
    void windowMenuListsDocuments();
    void tile_data();
    void tile();
    void addCurrentFileToFavouritesOnce();
    void activeFilesReopenInOrder();
    void mailUrlOfItem_data();
    void mailUrlOfItem();
    void emailCommand();
    void calendarMenuFollowsTheCalendarNotepad();
    void newDocumentOpensOnItsNotebook();
    void allButtonShowsTheNotebook();

private:
    // The user types path into the next file dialog, ticks its check box or picks a
    // label of its choice list (empty leaves it), and confirms; or cancels it.
    void answerNextDialog(const QString &path, bool tick = false, const QString &pickLanguage = QString(),
                          bool cancel = false);
    // The empty path is harmless, since the runner rejects the dialog before it looks at the path.
    void cancelNextDialog() { answerNextDialog(QString(), false, QString(), true); }
    // Answers the next message box (Yes, else OK), noting its title and text in
    // m_messageTitle and m_messageText.
    void answerNextMessage();
    // Creates a document in the test's folder and closes it again, so the window under test can
    // open it for itself. Returns an empty string when creation fails.
    QString makeDocument(const QString &name, const QString &language = QStringLiteral("en"));
    // Some refusals are told in the status bar and not in a message box, so tests read them here.
    static QString statusText(MainWindow &window) { return window.statusBarWidget()->currentMessage(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    DialogSeen m_seen;
    // One timer serves all messages, so only one answer can be pending at a time.
    QTimer m_messageWatch;
    QString m_messageTitle;
    QString m_messageText;
};

void TestDocumentWindows::initTestCase()
{
    // Qt's test mode sends the standard paths to separate test locations, which keeps the runs
    // away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    // A settings folder of this program's own: the other test programs run beside it.
    QCoreApplication::setOrganizationName(QStringLiteral("tst_documentwindows"));
    // Points the shared settings path at the same ini file that init deletes before each test.
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestDocumentWindows::init()
{
    // Options, recent files and favourites from the previous test would otherwise show up in this
    // one. Removing a file that does not exist merely returns false, which is ignored.
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath()})
        QFile::remove(path);
    m_dir = std::make_unique<QTemporaryDir>();
    m_seen = DialogSeen();
}

// Runs after a failed test as well, where an early return from QVERIFY may have left the timer
// running or a hook installed.
void TestDocumentWindows::cleanup()
{
    m_messageWatch.stop();
    // An empty function takes the runner out again, so an unexpected dialog in the next test is
    // not answered with this test's path.
    setFileDialogRunner({});
    // The hook set in emailCommand refers to local variables of that test, so it must not outlive
    // it by long.
    setExternalUrlHook({});
    m_dir.reset();
}

// Only arms the answer; the dialog is run later by the command under test. The runner stays
// installed until the next call or cleanup, so it would also answer a second dialog in the same
// way.
void TestDocumentWindows::answerNextDialog(const QString &path, bool tick, const QString &pickLanguage, bool cancel)
{
    // The arguments are captured by copy, because the runner is called after this method has
    // returned.
    setFileDialogRunner([=, this](QFileDialog &dialog) {
        ++m_seen.shown;
        m_seen.title = dialog.windowTitle();
        // The extra widgets are found by object name; a dialog without one gives a null pointer,
        // and the steps that use it are skipped.
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("DialogComboBox"));
        m_seen.comboText = combo ? combo->currentText() : QString();
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("DialogCheckButton"));
        m_seen.hasCheckBox = box != nullptr;
        if (cancel) {
            // Leaves before any field is touched, so the dialog is cancelled just as it opened.
            static_cast<QDialog &>(dialog).reject();
            return dialog.result();
        }
        // A click toggles the box, so this ticks it on the condition that it starts unticked.
        if (box && tick)
            QTest::mouseClick(box, Qt::LeftButton);
        // A label that is not in the list gives index -1, which leaves the choice list with no
        // selection.
        if (combo && !pickLanguage.isEmpty())
            combo->setCurrentIndex(combo->findText(pickLanguage));
        // The user goes to the folder, then types the name.
        dialog.setDirectory(QFileInfo(path).absolutePath());
        // The name field of Qt's own widget dialog; a native dialog has no such child.
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Save dialogs may suggest a name, and the typed keys would be added to it.
        name->clear();
        QTest::keyClicks(name, QFileInfo(path).fileName());
        // QFileDialog makes accept protected while QDialog has it public; the call is virtual, so
        // the file dialog's own checks still run. They may ask whether to replace a file from
        // inside this call, which is why answerNextMessage has to be armed beforehand.
        static_cast<QDialog &>(dialog).accept(); // as the Save or Open button does
        return dialog.result();
    });
}

// A modal box blocks the test's own code but keeps delivering timer events, so a 10 ms timer can
// find the box and press its button from within. Call this before the command that raises the
// message.
void TestDocumentWindows::answerNextMessage()
{
    // Cleared first, so that empty strings afterwards mean that no message came.
    m_messageTitle.clear();
    m_messageText.clear();
    // Without this a second call in one test would leave two handlers on the timer, and each
    // message would be handled twice.
    m_messageWatch.disconnect();
    m_messageWatch.setInterval(10);
    connect(&m_messageWatch, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        // The program has its own message dialog beside QMessageBox, and either may be on screen.
        if (auto *message = qobject_cast<DialogMessage *>(modal)) {
            m_messageTitle = message->windowTitle();
            m_messageText = message->findChild<QTextBrowser *>()->toPlainText();
            QPushButton *yes = nullptr;
            // The button is found by its label, mnemonic sign included. If several match, the last
            // one is used.
            for (QPushButton *button : message->findChildren<QPushButton *>())
                if (button->text() == QLatin1String("&Yes"))
                    yes = button;
            if (yes)
                yes->click();
            else
                message->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_messageTitle = box->windowTitle();
            m_messageText = box->text();
            // Null when the box offers no Yes, as with a plain notice; then the box is simply
            // accepted.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else {
            // Nothing modal yet, or something else such as the file dialog: keep polling.
            return;
        }
        // One call answers one message. A command that raises two needs a timer that goes on, as
        // in fileOfAnotherRunningLarkspanIsNeverReplaced.
        m_messageWatch.stop();
    });
    m_messageWatch.start();
}

QString TestDocumentWindows::makeDocument(const QString &name, const QString &language)
{
    const QString path = m_dir->filePath(name);
    LarkDocument document;
    if (!document.createNew(path, language))
        return QString();
    // The file must be free again, or the window would not get it for writing.
    document.close();
    return path;
}

void TestDocumentWindows::newDocumentInChosenLanguage()
{
    MainWindow window;
    // The expected file ends in .lkb while the name typed below is only "Neu", so the extension
    // has to come from the program.
    const QString path = m_dir->filePath(QStringLiteral("Neu.lkb"));
    answerNextDialog(m_dir->filePath(QStringLiteral("Neu")), false, QStringLiteral("German"));
    // Returns only after the dialog has been answered and the document opened, so the checks can
    // follow directly.
    window.dispatchCommand(commandIdByName(QStringLiteral("FI_NEW")));

    QCOMPARE(m_seen.title, QStringLiteral("Create New File"));
    QVERIFY(QFileInfo::exists(path)); // the default extension was added
    const QList<QMdiSubWindow *> subs = window.mdiArea()->subWindowList();
    QCOMPARE(subs.size(), 1);
    QMdiSubWindow *sub = subs.first();
    QVERIFY(sub->isMaximized());
    QCOMPARE(window.mdiArea()->activeSubWindow(), sub);
    auto *fileWindow = qobject_cast<LarkFileWindow *>(sub->widget());
    QVERIFY(fileWindow);
    QCOMPARE(fileWindow->filePath(), path);
    // The title: the file name, and the notepad shown when there is one.
    const int notepad = fileWindow->currentNotepadIndex();
    // The expected title is built from the window's own state, so the test does not depend on
    // which notepad a German document shows first.
    const QString expected = notepad >= 0 && !fileWindow->notepadName(notepad).isEmpty()
                                 ? QStringLiteral("Neu.lkb - %1").arg(fileWindow->notepadName(notepad))
                                 : QStringLiteral("Neu.lkb");
    QCOMPARE(sub->windowTitle(), expected);
    QCOMPARE(fileWindow->windowTitle(), expected);
    QVERIFY(!window.commandAction(commandIdByName(QStringLiteral("VI_READONLY")))->isChecked());

    // The German folder names are in the file, and the path heads the recent list.
    const QStringList names = columnOf(path, QStringLiteral("SELECT name FROM folders ORDER BY gid"));
    // Read while the window still has the document open, so the translated names must already be
    // in the file and not just in memory.
    QVERIFY2(names.contains(QStringLiteral("Telefonbuch")), qPrintable(names.join(QLatin1Char(','))));
    QVERIFY(!names.contains(QStringLiteral("PhoneBook")));
    // The recent list keeps paths with native separators, hence the conversion before comparing.
    QCOMPARE(window.recentFiles().value(0), QDir::toNativeSeparators(path));
}

void TestDocumentWindows::newDialogStartsOnInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fr") << "fr" << "French";
    QTest::newRow("de") << "de" << "German";
    // A code without a matching language falls back to English.
    QTest::newRow("unknown code") << "xx" << "English";
    // Codes are compared exactly, so "DE" is treated as unknown and does not select German.
    QTest::newRow("letter case counts") << "DE" << "English";
}

void TestDocumentWindows::newDialogStartsOnInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    MainWindow window;
    // Set on the window's options before the dialog is built, since that is when the choice list
    // gets its starting entry.
    window.options().language = language;
    cancelNextDialog();
    window.onNew();
    // Without this check, a dialog that never opened would pass the two emptiness checks below.
    QCOMPARE(m_seen.shown, 1);
    QCOMPARE(m_seen.comboText, shown);
    QVERIFY(window.mdiArea()->subWindowList().isEmpty());
    QVERIFY(window.recentFiles().isEmpty());
}

void TestDocumentWindows::newOverExistingDocument()
{
    const QString path = makeDocument(QStringLiteral("old.lkb"));
    {
        LarkDocument document;
        // The old file gets the items "old 0" to "old 4", whose absence later proves that it was
        // replaced and not just opened.
        QVERIFY(document.open(path));
        for (int i = 0; i < 5; ++i)
            QVERIFY(document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("old %1").arg(i)));
        document.close();
    }
    // A journal left beside the old file must not be replayed onto the new one.
    QFile journal(path + QStringLiteral("-journal"));
    // 512 bytes of filler under the name SQLite uses for a rollback journal. SQLite looks for that
    // name when it opens a database, so a leftover would be taken as belonging to the new file.
    QVERIFY(journal.open(QIODevice::WriteOnly));
    journal.write(QByteArray(512, 'x'));
    journal.close();

    MainWindow window;
    answerNextDialog(path);
    answerNextMessage(); // the dialog's own "replace it?" question
    window.onNew();
    QVERIFY2(m_messageText.contains(QStringLiteral("already exists")), qPrintable(m_messageText));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    // Checked with the window still open: the journal has to be gone once the new document is in
    // use.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
    // Closed before the file is read, so that everything the window had to write is in it.
    window.close();

    // Only what a new document holds (and the Notebook's blank lines): none of the old items.
    QCOMPARE(columnOf(path, QStringLiteral("SELECT COUNT(*) FROM items WHERE text != ''")), QStringList{"0"});
    // Checks for the first of the old items by its text, in addition to the count of non-empty
    // texts.
    QVERIFY(!columnOf(path, QStringLiteral("SELECT text FROM items")).contains(QStringLiteral("old 0")));
}

void TestDocumentWindows::newOverOpenDocumentIsRefused()
{
    const QString open = makeDocument(QStringLiteral("open.lkb"));
    const QString other = makeDocument(QStringLiteral("other.lkb"));
    MainWindow window;
    window.openFile(open);
    window.openFile(other);
    QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
    // Hashed once both documents are open, so that anything written by opening them is already
    // included and a difference can only come from the command below.
    const QByteArray openHash = sha256Of(open);
    const QByteArray otherHash = sha256Of(other);

    answerNextDialog(open);
    // The file exists, so a replace question may come up before the refusal.
    answerNextMessage();
    window.onNew();
    QCOMPARE(statusText(window), QStringLiteral("File is already open at that path"));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
    // Neither file may change: not the one that was chosen, nor the one that was active.
    QCOMPARE(sha256Of(open), openHash);
    QCOMPARE(sha256Of(other), otherHash);
}

void TestDocumentWindows::openReadOnlyAndSameFileAgain()
{
    const QString path = makeDocument(QStringLiteral("x.lkb"));
    const QString other = makeDocument(QStringLiteral("y.lkb"));
    MainWindow window;
    QAction *readOnly = window.commandAction(commandIdByName(QStringLiteral("VI_READONLY")));
    QVERIFY(readOnly);

    // The tick asks for read-only although the file itself is writable.
    answerNextDialog(path, true);
    window.dispatchCommand(commandIdByName(QStringLiteral("FI_OPEN")));
    QCOMPARE(m_seen.title, QStringLiteral("Open File"));
    QVERIFY(m_seen.hasCheckBox);
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    QMdiSubWindow *first = window.mdiArea()->activeSubWindow();
    QVERIFY(first->windowTitle().endsWith(QLatin1String(" [Read-Only]")));
    QVERIFY(readOnly->isChecked());

    // The second document becomes the active one, so that bringing the first forward again is a
    // visible change.
    window.openFile(other);
    QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
    QVERIFY(window.mdiArea()->activeSubWindow() != first);

    // The same file by another spelling only brings its window forward; the box's
    // choice does not matter then.
    const QString link = m_dir->filePath(QStringLiteral("link.lkb"));
    // QFile::link makes a symbolic link on Unix, so comparing path texts would take this for a
    // different file.
    QVERIFY(QFile::link(path, link));
    answerNextDialog(link, true);
    window.onOpen();
    QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
    QCOMPARE(window.mdiArea()->activeSubWindow(), first);
    // With two sub-windows, the next one is the other document; the first has to leave the front
    // before the third spelling is tried.
    window.mdiArea()->activateNextSubWindow();
    QVERIFY(window.mdiArea()->activeSubWindow() != first);
    // The "/./" names the same folder, again a different text for the same file.
    window.openFile(m_dir->path() + QStringLiteral("/./x.lkb"));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
    QCOMPARE(window.mdiArea()->activeSubWindow(), first);
}

void TestDocumentWindows::unwritableFileOpensReadOnlyAndStaysUntouched()
{
    const QString path = makeDocument(QStringLiteral("locked.lkb"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Tells by the file's permissions; a file that does not exist and an empty path both count as
    // not read-only.
    QVERIFY(MainWindow::isFilePhysicallyReadOnly(path));
    QVERIFY(!MainWindow::isFilePhysicallyReadOnly(m_dir->filePath(QStringLiteral("not-yet.lkb"))));
    QVERIFY(!MainWindow::isFilePhysicallyReadOnly(QString()));
    const QByteArray before = sha256Of(path);
    // Hidden files are listed too, so a lock, log or journal left beside the document would show
    // up as an extra name.
    const auto listing = [this] { return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
    const QStringList filesBefore = listing();
    {
        MainWindow window;
        // Nothing is written beside it either: no checkpoint, no folder state.
        window.options().backupOnClose = true;
        // The box stays unticked here, so the read-only state has to come from the file's
        // permissions alone.
        answerNextDialog(path, false);
        window.onOpen();
        QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
        QVERIFY(window.mdiArea()->activeSubWindow()->windowTitle().endsWith(QLatin1String(" [Read-Only]")));
        QVERIFY(window.commandAction(commandIdByName(QStringLiteral("VI_READONLY")))->isChecked());
        window.onClose();
        QVERIFY(window.mdiArea()->subWindowList().isEmpty());
        // First way out: closing the document by command must leave the bytes as they were, even
        // with backup on close switched on.
        QCOMPARE(sha256Of(path), before);
        // Closing the program with the document open leaves it as well.
        window.openFile(path);
        QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
        // Second way out: closing the main window with the document still open.
        QVERIFY(window.close());
    }
    QCOMPARE(sha256Of(path), before);
    // Compared after the window is destroyed, when its own side files should be gone as well.
    QCOMPARE(listing(), filesBefore);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void TestDocumentWindows::fileHeldByAnotherLarkspanOpensReadOnly()
{
    const QString path = makeDocument(QStringLiteral("held.lkb"));
    // The lock another running Larkspan keeps beside the file.
    QLockFile other(path + QStringLiteral(".lock"));
    // A timeout of 0 means try once without waiting. QLockFile refuses a second holder even within
    // one process, so the test can play the other program itself.
    QVERIFY(other.tryLock(0));
    MainWindow window;
    answerNextMessage();
    window.openFile(path);
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(m_messageTitle, QStringLiteral("Open File"));
    // The start and end of the message are checked and the text after the bracket is left open.
    QVERIFY2(m_messageText.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(" is open in another Larkspan (")),
             qPrintable(m_messageText));
    QVERIFY(m_messageText.endsWith(QStringLiteral("It was opened read-only.")));
    QVERIFY(window.mdiArea()->activeSubWindow()->windowTitle().endsWith(QLatin1String(" [Read-Only]")));
    QVERIFY(window.activeFileWindow()->document()->isReadOnly());
    window.onClose();
    // Removes the lock file, as if the other program had closed the document.
    other.unlock();

    // Free again, it opens for writing and holds the file until closed.
    window.openFile(path);
    QVERIFY(!window.activeFileWindow()->document()->isReadOnly());
    // A failed attempt shows that the window now holds the lock. The temporary lock object would
    // let go at once if it did succeed.
    QVERIFY(!QLockFile(path + QStringLiteral(".lock")).tryLock(0));
    window.onClose();
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));
}

// The two ways of opening report the same failure differently: the dialog with a fixed text, the
// path with a message that names the file.
void TestDocumentWindows::openFailure_data()
{
    QTest::addColumn<bool>("throughDialog");
    QTest::addColumn<QString>("title");
    QTest::newRow("File > Open") << true << "Error";
    QTest::newRow("by path") << false << "Open File";
}

void TestDocumentWindows::openFailure()
{
    QFETCH(bool, throughDialog);
    QFETCH(QString, title);
    // Angle brackets are legal in a file name but look like markup. Read back as plain text, the
    // message must still hold the whole path, which it would not if "<1>" were taken for a tag.
    const QString path = m_dir->filePath(QStringLiteral("notes <1>.txt"));
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("just some text\n");
    text.close();

    MainWindow window;
    // Gives the recent list one entry, so the test can tell an unchanged list from an emptied one.
    window.addRecentFile(QStringLiteral("/earlier.lkb"));
    const QByteArray listBefore = sha256Of(MainWindow::mruIniPath());
    answerNextMessage();
    if (throughDialog) {
        answerNextDialog(path);
        window.onOpen();
    } else {
        window.openFile(path);
    }
    QCOMPARE(m_messageTitle, title);
    // The dialog's text is compared in full, while for the other way it is enough that the path
    // appears in it.
    if (throughDialog)
        QCOMPARE(m_messageText, QStringLiteral("Failed to open file."));
    else
        QVERIFY2(m_messageText.contains(QDir::toNativeSeparators(path)), qPrintable(m_messageText));
    QVERIFY(window.mdiArea()->subWindowList().isEmpty());
    QCOMPARE(window.recentFiles(), QStringList{QStringLiteral("/earlier.lkb")});
    // The list file has to be the same byte for byte, so a failed open may not even rewrite it.
    QCOMPARE(sha256Of(MainWindow::mruIniPath()), listBefore);
}

void TestDocumentWindows::saveAsCopiesAndSwitches()
{
    const QString path = makeDocument(QStringLiteral("original.lkb"));
    const QString copy = m_dir->filePath(QStringLiteral("copy.lkb"));
    MainWindow window;
    window.openFile(path);
    auto *fileWindow = qobject_cast<LarkFileWindow *>(window.mdiArea()->activeSubWindow()->widget());
    QVERIFY(fileWindow);
    // Goes through the document and not the window, so the item is there without any editing in a
    // view.
    QVERIFY(fileWindow->document()->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("kept")));
    // A notepad change not yet written: the copy must carry it.
    fileWindow->appendNotepad(QStringLiteral("Travel Plans"));

    // Typed without an extension; the file is expected as copy.lkb.
    answerNextDialog(m_dir->filePath(QStringLiteral("copy")));
    window.dispatchCommand(commandIdByName(QStringLiteral("FI_SAVEAS")));
    QCOMPARE(m_seen.title, QStringLiteral("Save As"));

    const QList<QMdiSubWindow *> subs = window.mdiArea()->subWindowList();
    // Save As switches the window to the copy and does not open a second one beside the original.
    QCOMPARE(subs.size(), 1);
    auto *active = qobject_cast<LarkFileWindow *>(window.mdiArea()->activeSubWindow()->widget());
    QVERIFY(active);
    QCOMPARE(active->filePath(), copy);
    QCOMPARE(window.recentFiles().value(0), QDir::toNativeSeparators(copy));
    // The original must be released, or it would stay locked although no window shows it any more.
    QVERIFY(!LarkDocument::isDatabaseOpen(path));

    // Table by table, the copy has as many rows as the original, so nothing is left behind. It
    // also means the original has as many notepads as the copy, including the one that was
    // pending.
    QCOMPARE(rowCounts(copy), rowCounts(path));
    QVERIFY(columnOf(copy, QStringLiteral("SELECT name FROM notepads")).contains(QStringLiteral("Travel Plans")));
    QVERIFY(columnOf(copy, QStringLiteral("SELECT text FROM items")).contains(QStringLiteral("kept")));
}

void TestDocumentWindows::saveAsOntoOwnPathIsRefused()
{
    const QString path = makeDocument(QStringLiteral("self.lkb"));
    MainWindow window;
    window.openFile(path);
    answerNextDialog(path);
    answerNextMessage(); // nothing is to be asked: the refusal comes first
    window.onSaveAs();
    // No message came to stop the timer, so it is still polling and is stopped by hand.
    m_messageWatch.stop();
    QCOMPARE(m_messageTitle, QString());
    QCOMPARE(statusText(window), QStringLiteral("File is already open at that path"));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);

    // The program still holds the file: another program that opens and closes
    // it leaves its log alone, and the next edit is in the file for all to see.
    auto *fileWindow = qobject_cast<LarkFileWindow *>(window.mdiArea()->activeSubWindow()->widget());
    QVERIFY(fileWindow);
    // Starts this executable again as a separate process that prints the number of items. It has
    // to be another process: POSIX record locks, which SQLite uses on Unix, do not conflict within
    // one process.
    const peer::Result before = peer::run(QStringLiteral("read"), {path});
    QCOMPARE(before.exitCode, 0);
    // The last connection to close a database in WAL mode deletes the log. If the refused Save As
    // had opened and closed the file in this process, the POSIX locks held on it would be dropped,
    // and the peer would then take itself for the last one and remove both files.
    QVERIFY(QFileInfo::exists(path + QStringLiteral("-wal")));
    QVERIFY(QFileInfo::exists(path + QStringLiteral("-shm")));
    QVERIFY(fileWindow->document()->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("after")));
    const peer::Result after = peer::run(QStringLiteral("read"), {path});
    // The peer sees exactly one item more, so the edit went into the log that others read and not
    // into a deleted one.
    QCOMPARE(after.output.trimmed().toInt(), before.output.trimmed().toInt() + 1);
}

void TestDocumentWindows::saveAsOntoAnotherFileAsksFirst()
{
    const QString path = makeDocument(QStringLiteral("mine.lkb"));
    const QString other = makeDocument(QStringLiteral("other.lkb"));
    MainWindow window;
    window.openFile(path);
    auto *fileWindow = qobject_cast<LarkFileWindow *>(window.mdiArea()->activeSubWindow()->widget());
    QVERIFY(fileWindow);
    // Marks the content of mine.lkb, so that it can be recognised in the file it replaces.
    QVERIFY(fileWindow->document()->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("mine only")));
    answerNextDialog(other);
    answerNextMessage();
    window.onSaveAs();
    // The question gives the bare file name and no folder.
    QCOMPARE(m_messageText, QStringLiteral("other.lkb already exists.\nDo you want to replace it?"));
    // The other file now carries the content of the document that was saved over it.
    QVERIFY(columnOf(other, QStringLiteral("SELECT text FROM items")).contains(QStringLiteral("mine only")));
}

void TestDocumentWindows::fileOfAnotherRunningLarkspanIsNeverReplaced_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Save As") << "FI_SAVEAS";
    QTest::newRow("New over it") << "FI_NEW";
}

void TestDocumentWindows::fileOfAnotherRunningLarkspanIsNeverReplaced()
{
    QFETCH(QString, command);
    const QString mine = makeDocument(QStringLiteral("mine.lkb"));
    const QString theirs = makeDocument(QStringLiteral("theirs.lkb"));
    // Another Larkspan, a program of its own with its own settings, has
    // theirs open.
    QTemporaryDir home;
    // Own runtime, config and data folders keep the second program apart from this one and from
    // the user's session; the offscreen platform lets it run without a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("run"))));
    // The runtime folder is expected to be accessible to its owner alone, and Qt complains about
    // other permissions.
    QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess other;
    other.setProcessEnvironment(env);
    // The other program's output appears in this test's own output, which helps when it does not
    // start.
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    // LARK_BUILD_DIR has to be set in the environment; without it the path does not lead to the
    // built program and waitForStarted fails below.
    other.start(qEnvironmentVariable("LARK_BUILD_DIR") + QStringLiteral("/src/app/larkspan"), {theirs});
    QVERIFY(other.waitForStarted());
    // Ends the other program on every way out, including an early return from a failed check.
    // Declared after the process, so it runs before the process object is destroyed.
    const auto stopOther = qScopeGuard([&other] {
        other.kill();
        other.waitForFinished();
    });
    QElapsedTimer clock;
    clock.start();
    // Waits up to 20 seconds, in steps of 50 ms, until both the lock and the shared-memory file
    // are there, and gives up early if the program has ended.
    while (!(QFileInfo::exists(theirs + QStringLiteral(".lock")) && QFileInfo::exists(theirs + QStringLiteral("-shm")))
           && clock.elapsed() < 20000 && other.state() == QProcess::Running)
        QTest::qWait(50);
    QVERIFY2(QFileInfo::exists(theirs + QStringLiteral(".lock")), "the other Larkspan did not open the file");
    // The other program writes as it likes; what must not change is which
    // files it works in.
    const FileIdentity file = fileIdentityOf(theirs);
    // Identities are compared and not contents, because the other program may write at any time. A
    // file deleted and created again under the same name would have another identity.
    const FileIdentity log = fileIdentityOf(theirs + QStringLiteral("-wal"));
    const FileIdentity shared = fileIdentityOf(theirs + QStringLiteral("-shm"));
    // An identity that could not be read is not valid, and comparing two such values would prove
    // nothing.
    QVERIFY(file.valid && log.valid && shared.valid);
    {
        LarkDocument document;
        // The item goes in through a document of its own, whose scope ends before the window opens
        // the same file.
        QVERIFY(document.open(mine));
        QVERIFY(document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("only mine")));
    }

    MainWindow window;
    window.openFile(mine);
    answerNextDialog(theirs);
    // Every question is answered Yes (File > New's own dialog asks whether to
    // replace); the last message is the one kept.
    QStringList messages;
    // answerNextMessage stops after one message, but New can raise two here, the replace question
    // and then the refusal, so this timer runs until the command returns.
    QTimer answer;
    answer.setInterval(10);
    // The handler refers to the local list; the timer is local too, so the connection ends with
    // it.
    connect(&answer, &QTimer::timeout, this, [&messages] {
        if (auto *message = qobject_cast<DialogMessage *>(QApplication::activeModalWidget())) {
            messages.append(message->findChild<QTextBrowser *>()->toPlainText());
            for (QPushButton *button : message->findChildren<QPushButton *>()) {
                if (button->text() == QLatin1String("&Yes")) {
                    button->click();
                    // Leaves the handler but not the timer, so the next message is answered as
                    // well.
                    return;
                }
            }
            message->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messages.append(box->text());
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        }
    });
    answer.start();
    window.dispatchCommand(commandIdByName(command));
    answer.stop();
    // Guards constLast below, which must not be called on an empty list.
    QVERIFY(!messages.isEmpty());
    m_messageText = messages.constLast();
    QVERIFY2(m_messageText.startsWith(QDir::toNativeSeparators(theirs) + QStringLiteral(" is open in another Larkspan")),
             qPrintable(m_messageText));
    QVERIFY(m_messageText.contains(QLatin1String("close it there first")));
    QVERIFY(fileIdentityOf(theirs) == file);
    QVERIFY(fileIdentityOf(theirs + QStringLiteral("-wal")) == log);
    QVERIFY(fileIdentityOf(theirs + QStringLiteral("-shm")) == shared);
    // The other program must have lived through the attempt, or unchanged files would say little.
    QCOMPARE(other.state(), QProcess::Running);
    const QStringList texts = columnOf(theirs, QStringLiteral("SELECT text FROM items"));
    // An empty result would also lack "only mine", so the file first has to prove readable and
    // filled.
    QVERIFY(!texts.isEmpty());
    QVERIFY(!texts.contains(QStringLiteral("only mine")));
    // The window shows what it showed: still mine, and mine alone.
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(window.activeFileWindow()->filePath(), mine);
}

// A deleted file has no name left, a moved one lives on under another; both must lead to the same
// offer.
void TestDocumentWindows::fileMovedAwayIsSaidAndSavedAs_data()
{
    QTest::addColumn<bool>("moved");
    QTest::newRow("deleted") << false;
    QTest::newRow("moved") << true;
}

void TestDocumentWindows::fileMovedAwayIsSaidAndSavedAs()
{
    QFETCH(bool, moved);
    const QString path = makeDocument(QStringLiteral("away.lkb"));
    const QString saved = m_dir->filePath(QStringLiteral("rescued.lkb"));
    MainWindow window;
    window.openFile(path);
    LarkDocument *document = window.activeFileWindow()->document();
    // Typed before the file goes away. On Unix an open file stays usable through its handle after
    // its name is gone, so this text can still be rescued.
    QVERIFY(document->insertItem(document->model().firstItemGid, LarkDocument::InsertPlace::After,
                                 QStringLiteral("typed this session")));
    if (moved)
        QVERIFY(QFile::rename(path, m_dir->filePath(QStringLiteral("elsewhere.lkb"))));
    else
        QVERIFY(QFile::remove(path));

    // Coming back to the program: said, and Save As offered and taken.
    answerNextMessage();
    // Both answers are armed together: the message offers Save As, and accepting it opens the file
    // dialog.
    answerNextDialog(saved);
    // Called directly, in place of the user switching back to the program.
    window.checkOpenDocumentFiles();
    // The message may be raised from the event loop after the call has returned, so the check
    // waits and lets events run.
    QTRY_VERIFY(!m_messageText.isEmpty());
    QVERIFY2(m_messageText.contains(QLatin1String("was deleted or moved while it was open")), qPrintable(m_messageText));
    // There may be no active document for a moment during the switch; the empty string stands for
    // that and keeps the check waiting.
    QTRY_COMPARE(window.activeFileWindow() ? window.activeFileWindow()->filePath() : QString(), saved);
    QVERIFY(columnOf(saved, QStringLiteral("SELECT text FROM items")).contains(QStringLiteral("typed this session")));
    // No log may stay behind under the old name, where a new file of that name would meet it.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
    QVERIFY(!window.activeFileWindow()->document()->isReadOnly());
}

void TestDocumentWindows::pipeOnTheCommandLineIsRefusedAtOnce()
{
    const QString path = m_dir->filePath(QStringLiteral("pipe.lkb"));
    // Opening a named pipe for reading blocks until someone opens it for writing, and nobody does
    // here. The kind of file therefore has to be found out before it is opened.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    MainWindow window;
    answerNextMessage();
    QElapsedTimer clock;
    clock.start();
    window.openStartupPath(path);
    // A generous limit for "at once": it lets a slow machine pass but shows up any long wait.
    QVERIFY(clock.elapsed() < 5000);
    QTRY_VERIFY(!m_messageText.isEmpty());
    QVERIFY2(m_messageText.contains(QLatin1String("not a regular file")), qPrintable(m_messageText));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 0);
}

void TestDocumentWindows::closeActsOnWindowActiveAtStart()
{
    const QString a = makeDocument(QStringLiteral("a.lkb"));
    const QString b = makeDocument(QStringLiteral("b.lkb"));
    MainWindow window;
    window.openFile(a);
    window.openFile(b);
    // In creation order, index 0 is the document opened first, whichever window is in front.
    QMdiSubWindow *subA = window.mdiArea()->subWindowList(QMdiArea::CreationOrder).at(0);
    // A close rule that brings the other document forward while b closes.
    bool ran = false;
    // Stands in for the main window as host of the views, so the test can put its own rule into
    // the closing.
    ViewHostStub host(&window);
    host.closeRules = [&](LarkDocument &) {
        // std::exchange returns the old value while setting the flag, so the switch happens on the
        // first call and later calls do nothing.
        if (!std::exchange(ran, true))
            window.mdiArea()->setActiveSubWindow(subA);
    };
    for (LarkFileWindow *open : window.fileWindows())
        open->setViewHost(&host);
    window.onClose();
    // Lets pending events run, so that whatever the close put off is done before the windows are
    // counted.
    QApplication::processEvents();
    const QList<LarkFileWindow *> left = window.fileWindows();
    // The stub was declared after the window and is therefore destroyed first; the window that is
    // left must not keep pointing to it.
    for (LarkFileWindow *open : left)
        open->setViewHost(&window);
    QCOMPARE(left.size(), 1);
    // The document b is gone although a was in front by the end of the close: the target was
    // settled before the rules ran.
    QCOMPARE(left.first()->filePath(), a);
}

void TestDocumentWindows::closingMainWindowSavesNotepads()
{
    const QString path = makeDocument(QStringLiteral("pads.lkb"));
    {
        MainWindow window;
        window.openFile(path);
        // The notepad is added and nothing is saved explicitly, so closing the window has to write
        // it.
        window.fileWindows().first()->appendNotepad(QStringLiteral("Reading List"));
        QVERIFY(window.close());
    }
    QVERIFY(columnOf(path, QStringLiteral("SELECT name FROM notepads")).contains(QStringLiteral("Reading List")));
    // No connection may outlive the window, or the file would stay in use within this process.
    QVERIFY(!LarkDocument::isDatabaseOpen(path));
}

void TestDocumentWindows::windowMenuListsDocuments()
{
    MainWindow window;
    for (const char *name : {"Alpha.lkb", "Beta.lkb", "Gamma.lkb"})
        window.openFile(makeDocument(QLatin1String(name)));
    QMenu *menu = window.menuByPath(QStringLiteral("Window"));
    QVERIFY(menu);
    // The number of fixed rows, taken before the first aboutToShow adds any documents.
    const int tableRows = int(menu->actions().size());
    for (int round = 0; round < 2; ++round) { // rebuilt, never appended twice
        // The document entries are built on this signal; emitting it does so without showing the
        // menu.
        Q_EMIT menu->aboutToShow();
        QStringList texts;
        QList<QAction *> entries;
        for (QAction *action : menu->actions()) {
            // Only the document entries carry data, which tells them from the fixed commands and
            // separators.
            if (action->data().isValid()) {
                texts.append(action->text());
                entries.append(action);
            }
        }
        QCOMPARE(texts, (QStringList{"&1  Alpha.lkb", "&2  Beta.lkb", "&3  Gamma.lkb"}));
        // Entries that were added again without removing the old ones would give six more rows in
        // the second round and not three.
        QCOMPARE(menu->actions().size(), tableRows + 3);
        QVERIFY(!entries.at(0)->isChecked());
        // Gamma was opened last and is the active document, so it alone of the two looked at here
        // is ticked.
        QVERIFY(entries.at(2)->isChecked());
        if (round == 0) {
            entries.at(0)->trigger();
            QCOMPARE(window.mdiArea()->activeSubWindow(), window.mdiArea()->subWindowList(QMdiArea::CreationOrder).at(0));
            // Makes the third document active again, so the same expectations hold in the second
            // round.
            window.mdiArea()->setActiveSubWindow(window.mdiArea()->subWindowList(QMdiArea::CreationOrder).at(2));
        }
    }
}

void TestDocumentWindows::tile_data()
{
    QTest::addColumn<int>("documents");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("sideBySide");
    QTest::addColumn<QList<QRect>>("expected");
    // 1200 / 4 = 300 pixels for each document, the full height for all.
    QTest::newRow("four side by side") << 4 << QSize(1200, 600) << true
                                       << QList<QRect>{{0, 0, 300, 600}, {300, 0, 300, 600}, {600, 0, 300, 600},
                                                       {900, 0, 300, 600}};
    // 1000 / 3 is 333 with one pixel over. The remainder is not handed out: the documents start at
    // 0, 333 and 666, and the last pixel column stays bare.
    QTest::newRow("three in 1000, last column empty")
        << 3 << QSize(1000, 500) << true << QList<QRect>{{0, 0, 333, 500}, {333, 0, 333, 500}, {666, 0, 333, 500}};
    // 601 / 2 is 300, so the last pixel row stays bare in the same way.
    QTest::newRow("two stacked") << 2 << QSize(800, 601) << false
                                 << QList<QRect>{{0, 0, 800, 300}, {0, 300, 800, 300}};
}

void TestDocumentWindows::tile()
{
    QFETCH(int, documents);
    QFETCH(QSize, area);
    QFETCH(bool, sideBySide);
    QFETCH(QList<QRect>, expected);
    MainWindow window;
    for (int i = 0; i < documents; ++i)
        window.openFile(makeDocument(QStringLiteral("t%1.lkb").arg(i)));
    // The window is sized so that its document area has the wanted size.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window is changed by the difference between wanted and present size, so menus, bars and
    // frame need not be known. The layout may shift after a resize, hence up to three tries.
    for (int attempt = 0; attempt < 3 && window.mdiArea()->viewport()->size() != area; ++attempt) {
        window.resize(window.size() + area - window.mdiArea()->viewport()->size());
        QTest::qWait(20);
    }
    QCOMPARE(window.mdiArea()->viewport()->size(), area);
    // The command ending in H puts the documents side by side, the one ending in V stacks them.
    window.dispatchCommand(commandIdByName(sideBySide ? QStringLiteral("WI_TILE_H") : QStringLiteral("WI_TILE_V")));
    QList<QRect> got;
    // Creation order, so the rectangles match the expected list whatever the stacking of the
    // windows.
    for (QMdiSubWindow *sub : window.mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        // Documents open maximized, so tiling has to restore them before their geometry counts.
        QVERIFY(!sub->isMaximized());
        got.append(sub->geometry());
    }
    QCOMPARE(got, expected);
}

void TestDocumentWindows::addCurrentFileToFavouritesOnce()
{
    const QString path = makeDocument(QStringLiteral("fav.lkb"));
    MainWindow window;
    const CommandId add = commandIdByName(QStringLiteral("FI_FAV_ADD"));
    window.dispatchCommand(add); // no document: nothing
    QVERIFY(window.favoriteFiles().isEmpty());
    window.openFile(path);
    window.dispatchCommand(add);
    // The second call must find the path already in the list and add nothing.
    window.dispatchCommand(add);
    QCOMPARE(window.favoriteFiles(), QStringList{QDir::toNativeSeparators(path)});
    // A fresh settings object on the ini file shows that the favourite was stored and not only
    // remembered by the window.
    const QSettings list(MainWindow::mruIniPath(), QSettings::IniFormat);
    QCOMPARE(list.value(QStringLiteral("Favorites/Count")).toInt(), 1);
}

void TestDocumentWindows::activeFilesReopenInOrder()
{
    {
        // Has its own scope, because QSettings is certain to have written its values once it is
        // destroyed.
        QSettings settings(MainWindow::settingsIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Options/StartupMode"), 2);
    }
    // Made in the reverse of the order in which they are opened, so the age of the files cannot
    // produce the expected result.
    const QString second = makeDocument(QStringLiteral("second.lkb"));
    const QString first = makeDocument(QStringLiteral("first.lkb"));
    {
        MainWindow window;
        window.openFile(first);
        window.openFile(second);
        // Closing with both documents open is what leaves the list for the next start.
        QVERIFY(window.close());
    }
    MainWindow next;
    // Both files are read anew, so what reaches the second window has gone through the disk.
    const QSettings mainSettings(MainWindow::settingsIniPath(), QSettings::IniFormat);
    const QSettings listSettings(MainWindow::mruIniPath(), QSettings::IniFormat);
    for (const QString &path : startupFilesToOpen(mainSettings, listSettings))
        next.openStartupPath(path);
    // The order in which the documents were opened is kept, and not just the set of them.
    QCOMPARE(next.openDocumentPaths(), (QStringList{first, second}));
}

void TestDocumentWindows::mailUrlOfItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value"); // in the folder "Place"; empty for none
    QTest::addColumn<QString>("body");
    // The body is the item's text, an empty line, and then one "name: value" line for the folder
    // that has a value.
    QTest::newRow("one value") << "Lunch" << "Cafe" << "Lunch\n\nPlace: Cafe\n";
    // Without values the body ends after the empty line.
    QTest::newRow("no values") << "Call Bob" << "" << "Call Bob\n\n";
    // These characters separate the parts of a URL, so they come back whole only if they were
    // percent-encoded.
    QTest::newRow("delimiters in the texts") << "A&B=C+D?" << "x&y #1" << "A&B=C+D?\n\nPlace: x&y #1\n";
}

void TestDocumentWindows::mailUrlOfItem()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(QString, body);
    LarkDocument document;
    QVERIFY(document.createNew(m_dir->filePath(QStringLiteral("mail.lkb")), QStringLiteral("en")));
    QVERIFY(LarkDocumentAccess::db(document).updateFolderName(117, QStringLiteral("Place"))); // a text folder
    // The new name was written straight to the database, so the document has to read it again
    // before its model knows "Place".
    document.loadFromDB();
    const LarkGid item = document.insertItem(0, LarkDocument::InsertPlace::After, text);
    QVERIFY(item);
    if (!value.isEmpty())
        QVERIFY(document.setFolderValueText(item, 117, value));

    const QUrl url = itemMailUrl(document.model(), item);
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // No recipient: the user fills that in within the mail program.
    QVERIFY(url.path().isEmpty());
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    // An "&" left unencoded would split a text into further parts, so the count of two checks the
    // encoding as well.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0), qMakePair(QStringLiteral("subject"), text));
    QCOMPARE(items.at(1), qMakePair(QStringLiteral("body"), body));
    // A number that belongs to no item gives an empty URL.
    QVERIFY(itemMailUrl(document.model(), 987654).isEmpty());
}

void TestDocumentWindows::emailCommand()
{
    const QString path = makeDocument(QStringLiteral("mail.lkb"));
    MainWindow window;
    QList<QUrl> handed;
    bool accepted = true;
    // Takes the URL in place of the desktop, so no mail program is started. The return value plays
    // the desktop's answer, and as it is captured by reference the test can change it later.
    setExternalUrlHook([&](const QUrl &url) {
        handed.append(url);
        return accepted;
    });
    window.onSendMail(); // no document: nothing at all
    window.openFile(path);
    LarkFileWindow *fileWindow = window.fileWindows().value(0);
    QVERIFY(fileWindow);
    if (!fileWindow->currentViewPanel() || !fileWindow->currentViewPanel()->currentView())
        QSKIP("the file window shows no view panel");
    LarkGridCore *view = fileWindow->currentViewPanel()->currentView();

    // Item 0 stands for no current item, which leads to the message below.
    view->setCurrentItem(0);
    answerNextMessage();
    window.onSendMail();
    QCOMPARE(m_messageTitle, QStringLiteral("Email"));
    QCOMPARE(m_messageText, QStringLiteral("No item selected."));
    // Neither the call without a document nor the one without an item may have handed out a URL.
    QVERIFY(handed.isEmpty());

    const LarkGid lunch = fileWindow->document()->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Lunch"));
    view->setCurrentItem(lunch);
    window.dispatchCommand(commandIdByName(QStringLiteral("FI_SENDMAIL")));
    QCOMPARE(handed.size(), 1);
    // Compared with what itemMailUrl gives, whose content mailUrlOfItem checks in detail.
    QCOMPARE(handed.first(), itemMailUrl(fileWindow->document()->model(), lunch));

    // A desktop without a mail program says so.
    accepted = false;
    window.onSendMail();
    QCOMPARE(statusText(window), QStringLiteral("The mail program could not be started."));
}

void TestDocumentWindows::calendarMenuFollowsTheCalendarNotepad()
{
    MainWindow window;
    const QString path = makeDocument(QStringLiteral("cal.lkb"), QStringLiteral("en"));
    QVERIFY(!path.isEmpty());
    window.openFile(path);
    LarkFileWindow *file = window.activeFileWindow();
    QVERIFY(file);
    // A menu is shown or hidden through its action in the menu bar.
    QAction *calendarMenu = window.menuByPath(QStringLiteral("Calendar"))->menuAction();
    int calendarTab = -1;
    // The tab is looked up by name, since its position is not fixed by the test.
    for (int i = 0; i < file->openNotepads().size(); ++i)
        if (file->openNotepads().at(i).isNamed(u"Calendar"))
            calendarTab = i;
    QVERIFY(calendarTab >= 0);
    // Some tab other than the calendar: tab 1 when the calendar comes first, otherwise tab 0.
    const int other = calendarTab == 0 ? 1 : 0;

    // Starting on the other tab makes the next step a real change of notepad.
    file->setCurrentNotepadIndex(other);
    QVERIFY(!calendarMenu->isVisible());
    file->setCurrentNotepadIndex(calendarTab);
    QVERIFY(calendarMenu->isVisible());
    // The notepad really shows a calendar, and its name alone did not switch the menu.
    QVERIFY(file->currentViewPanel()->calendarView());
    file->setCurrentNotepadIndex(other);
    QVERIFY(!calendarMenu->isVisible());
}

void TestDocumentWindows::newDocumentOpensOnItsNotebook()
{
    // A new user's first minute: File > New, click the first blank line, type two
    // lines; both are in the file once the program has ended.
    const QString path = m_dir->filePath(QStringLiteral("First.lkb"));
    {
        MainWindow window;
        // Shown at a fixed size, because the clicks and the keyboard focus below need a laid-out,
        // exposed window.
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // An empty language leaves the choice list on its starting entry.
        answerNextDialog(m_dir->filePath(QStringLiteral("First")), false, QString());
        window.dispatchCommand(commandIdByName(QStringLiteral("FI_NEW")));
        LarkFileWindow *file = window.activeFileWindow();
        QVERIFY(file);
        QCOMPARE(file->openNotepads().value(file->currentNotepadIndex()).name, QStringLiteral("Notebook"));
        LarkGridCore *view = file->currentViewPanel()->currentView();
        QVERIFY(view);
        // The blank lines may be added only after layout, so the check waits, and it prints the
        // row count if there are too few.
        QTRY_VERIFY2(view->rowCount() >= 20, qPrintable(QString::number(view->rowCount())));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->cellRect(0, 0).center());
        // The click should open an editor in the cell; typing before it has the focus would send
        // the keys elsewhere.
        QTRY_VERIFY(qobject_cast<QTextEdit *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hello"));
        // Return finishes the first line and moves the editor on to the next.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // An empty editor is the sign that the move is done. Without waiting for it, "World" could
        // end up in the first line.
        QTRY_VERIFY(qobject_cast<QTextEdit *>(QApplication::focusWidget())
                    && qobject_cast<QTextEdit *>(QApplication::focusWidget())->toPlainText().isEmpty());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("World"));
        // The second line is still being edited here, with no Return after it, so closing has to
        // store it too.
        window.close();
    }
    // The blank lines are left out, and sorting by gid puts the texts in a fixed order.
    const QStringList texts = columnOf(path, QStringLiteral("SELECT text FROM items WHERE text != '' ORDER BY gid"));
    QVERIFY2(texts == (QStringList{QStringLiteral("Hello"), QStringLiteral("World")}),
             qPrintable(texts.join(QLatin1Char('|'))));
}

void TestDocumentWindows::allButtonShowsTheNotebook()
{
    MainWindow window;
    // Every new document has its Notebook.
    const QString path = makeDocument(QStringLiteral("all.lkb"), QStringLiteral("en"));
    QVERIFY(!path.isEmpty());
    window.openFile(path);
    LarkFileWindow *file = window.activeFileWindow();
    QVERIFY(file);
    int notebook = -1;
    for (int i = 0; i < file->openNotepads().size(); ++i)
        if (file->openNotepads().at(i).isNamed(u"Notebook"))
            notebook = i;
    // Stops here when the notebook was not found, since -1 would make the steps below meaningless.
    QVERIFY(notebook >= 0);
    // Moves to a different notepad first; otherwise the button could do nothing and the check
    // would still pass.
    file->setCurrentNotepadIndex(notebook == 0 ? 1 : 0);
    window.onToolbarButtonClicked(QStringLiteral("VIEW_ALL"));
    QCOMPARE(file->currentNotepadIndex(), notebook);
}

// Serves two purposes. With the peer variable set to "read" it counts the items of the file given
// as first argument and exits, with code 2 if there is none; this comes before the QApplication,
// so a peer needs no display. Otherwise it runs the tests.
int main(int argc, char *argv[])
{
    // A peer only reads the file with SQLite, as a shell or a backup tool would.
    if (qEnvironmentVariable(peer::kVariable) == QLatin1String("read"))
        return argc > 1 ? peer::readItemCount(argv[1]) : 2;
    QApplication app(argc, argv);
    // Fixes the resolution used for fonts at 96 dpi, so text sizes do not vary with the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDocumentWindows test;
    // Tells Qt Test where the source lies, which it uses when looking for test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_documentwindows.moc"
