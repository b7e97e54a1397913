/*
 * Drives a real MainWindow over documents created in a temporary folder and judges the result from
 * outside: the status bar text, the .bak files on disk and the rows of the metadata table. A
 * typical test makes a file with makeDocument(), opens it with openIn(), plants an option or a
 * metadata value, runs a command and then compares. init() and cleanup() run around every test
 * function and every data row, so settings files, folder and global hooks do not carry over.
 * Because the SQL helpers open connections of their own, they see only what the window has
 * committed.
 */
#include "app/desktopservices.h"
#include "app/dialogfileproperties.h"
#include "app/mainwindow.h"
#include "nextmodal.h"
#include "commands/commandtable.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingspaths.h"
#include "storage/backupcheckpoint.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

// Every row of the metadata table, read from the file behind the document's back.
QStringList metadataRows(const QString &path)
{
    QStringList rows;
    sqlite3 *db = nullptr;
    // The read-only flag also keeps SQLite from creating the file, so a wrong path gives an empty
    // list here and not a new, empty database.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        // quote() renders the value as an SQL literal, so the text 4 comes back as '4' in quotes
        // and the number 4 without them. The fixed key order lets two snapshots of the table be
        // compared as plain lists.
        if (sqlite3_prepare_v2(db, "SELECT key, quote(value) FROM metadata ORDER BY key", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                rows.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))) + '='
                            + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1))));
        sqlite3_finalize(st);
    }
    // Closing stays outside the if because SQLite normally hands out a handle even when opening
    // fails, and that handle has to be released too. Closing a null handle does nothing.
    sqlite3_close(db);
    return rows;
}

// Runs a query in a fresh read-only connection and returns the first column of its first row. The
// result stays -1 when opening, preparing or stepping fails, so a broken query cannot pass for a
// count of zero.
int countRows(const QString &path, const char *sql)
{
    int count = -1;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return count;
}

} // namespace

// Backups as the user meets them: File > Save, closing documents and the program,
// the auto-backup timer, File > Database > Open Backup Folder and File > Properties...
class TestBackup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveWritesCheckpointWithTheLatestEdit();
    void saveWithBackupsOff_data();
    void saveWithBackupsOff();
    void closingTakesCheckpointWhenAsked_data();
    void closingTakesCheckpointWhenAsked();
    void autoBackupTimer();
    void autoBackupReportsFailures();
    void autoBackupWaitsForAnOpenEdit();
    void openBackupFolder();
    void propertiesShowAndWrite_data();
    void propertiesShowAndWrite();
    void propertiesCancelWritesNothing();
    void propertiesFailedWriteChangesNeither();

private:
    QString makeDocument(const QString &name);
    LarkFileWindow *openIn(MainWindow &window, const QString &path);
    QStringList backupsBeside(const QString &path) const;
    static QString statusText(MainWindow &window) { return window.statusBarWidget()->currentMessage(); }

    // A new folder for each test; destroying it deletes everything inside. The windows are locals
    // of the test functions, so they are gone before cleanup() removes the folder under their
    // documents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs once, before any test. Test mode and the two names come first because QStandardPaths
// derives its locations from them; a settings path worked out earlier could point at the real
// settings of whoever runs the tests.
void TestBackup::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_backup"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

// Removing a file that does not exist merely returns false, so the first run needs no special
// case. The fresh folder matters as well: several tests count .bak files and would otherwise find
// those of the test before.
void TestBackup::init()
{
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath()})
        QFile::remove(path);
    m_dir = std::make_unique<QTemporaryDir>();
}

// Runs even when a check failed and the test returned early. The empty functions take out
// installed hooks, such as the one in openBackupFolder() that refers to a local list, before
// another test can reach them.
void TestBackup::cleanup()
{
    setExternalUrlHook({});
    setFileDialogRunner({});
    m_dir.reset();
}

// The LarkDocument lives only inside this call, so the window later opens the finished file from
// disk and shares no state with the object that created it. A failed creation gives a null path.
QString TestBackup::makeDocument(const QString &name)
{
    const QString path = m_dir->filePath(name);
    LarkDocument document;
    return document.createNew(path, QStringLiteral("en")) ? path : QString();
}

// Returns whichever window is active once openFile() is done, so it counts on the new document
// being opened and activated by then.
LarkFileWindow *TestBackup::openIn(MainWindow &window, const QString &path)
{
    window.openFile(path);
    return window.activeFileWindow();
}

// Lists bare file names, sorted, for the folder the document is in. The pattern matches backups of
// any document there, so a test that must tell two documents apart filters by name instead.
QStringList TestBackup::backupsBeside(const QString &path) const
{
    return QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
}

void TestBackup::saveWritesCheckpointWithTheLatestEdit()
{
    const QString path = makeDocument(QStringLiteral("My Notes.lkb"));
    MainWindow window;
    LarkFileWindow *fileWindow = openIn(window, path);
    QVERIFY(fileWindow);
    QVERIFY(fileWindow->document()->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("typed before")));

    QAction *save = window.commandAction(commandIdByName(QStringLiteral("FI_SAVE")));
    QVERIFY(save);
    QCOMPARE(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QVERIFY(save->isEnabled());
    // Triggering a disabled action does nothing, which is why the enabled state is checked first;
    // otherwise the fault would only surface as a missing status message.
    save->trigger();

    QCOMPARE(statusText(window), QStringLiteral("Backup checkpoint created"));
    const QStringList made = backupsBeside(path);
    QCOMPARE(made.size(), 1);
    // The literal pins the naming down: the space of "My Notes.lkb" turns into an underscore and
    // "-lk-" follows the file name. The next check holds the same file against backupFilePrefix(),
    // so the helper and the names really written cannot drift apart.
    QVERIFY2(made.first().startsWith(QStringLiteral("My_Notes.lkb-lk-")), qPrintable(made.first()));
    QVERIFY(made.first().startsWith(backupFilePrefix(path)));
    // Counts inside the backup, not inside the document, so it fails if the checkpoint was taken
    // without the edit made just before saving.
    QCOMPARE(countRows(m_dir->filePath(made.first()), "SELECT count(*) FROM items WHERE text='typed before'"), 1);
    // The file itself holds the edit too: the log was written into it.
    QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
}

// Both rows expect backups to be off. A stored value that is not a number therefore counts as zero
// and does not fall back to the program's option.
void TestBackup::saveWithBackupsOff_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("zero") << "0";
    QTest::newRow("not a number") << "x";
}

void TestBackup::saveWithBackupsOff()
{
    QFETCH(QString, stored);
    const QString path = makeDocument(QStringLiteral("off.lkb"));
    MainWindow window;
    LarkFileWindow *fileWindow = openIn(window, path);
    // Writes the raw text straight into the document's metadata, which is how a value like "x"
    // gets there without passing through the number field of the properties dialog.
    QVERIFY(LarkDocumentAccess::db(*fileWindow->document()).setMetadata(QStringLiteral("BackupKeepCount"), stored));
    window.onSave();
    QCOMPARE(statusText(window), QStringLiteral("Backup disabled - no checkpoint created"));
    QVERIFY(backupsBeside(path).isEmpty());
}

void TestBackup::closingTakesCheckpointWhenAsked_data()
{
    QTest::addColumn<bool>("backupOnClose");
    QTest::addColumn<bool>("wholeProgram");
    QTest::addColumn<bool>("edited");
    QTest::newRow("document, on") << true << false << true;
    QTest::newRow("document, off") << false << false << true;
    QTest::newRow("program, on") << true << true << true;
    QTest::newRow("program, off") << false << true << true;
    // The last checkpoint of an unchanged file already holds all of it.
    QTest::newRow("document, on, unchanged") << true << false << false;
    QTest::newRow("program, on, unchanged") << true << true << false;
}

void TestBackup::closingTakesCheckpointWhenAsked()
{
    QFETCH(bool, backupOnClose);
    QFETCH(bool, wholeProgram);
    QFETCH(bool, edited);
    const QString path = makeDocument(QStringLiteral("closing.lkb"));
    MainWindow window;
    window.options().backupOnClose = backupOnClose;
    LarkFileWindow *fileWindow = openIn(window, path);
    QVERIFY(fileWindow);
    if (edited)
        QVERIFY(fileWindow->document()->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("new")));
    // close() ends the whole main window and returns whether the close was accepted, while
    // onClose() deals with the document alone. Both ways must leave no file window behind before
    // the backups are counted.
    if (wholeProgram)
        QVERIFY(window.close());
    else
        window.onClose();
    QVERIFY(window.fileWindows().isEmpty());
    // The && binds tighter than the ?:, so one checkpoint is expected only when the option is on
    // and the document was edited. "document, on, unchanged" gives true && false and so 0.
    QCOMPARE(backupsBeside(path).size(), backupOnClose && edited ? 1 : 0);
}

void TestBackup::autoBackupTimer()
{
    MainWindow window;
    QTimer *timer = window.findChild<QTimer *>(QStringLiteral("autoBackupTimer"));
    QVERIFY(timer);
    QCOMPARE(timer, window.autoBackupTimer());
    // The interval is given in minutes and the timer runs in milliseconds: 2 * 60 * 1000 = 120000.
    // A value of -1 stops the timer.
    window.options().backupInterval = 2;
    window.updateAutoBackupTimer();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 120000);
    window.options().backupInterval = -1;
    window.updateAutoBackupTimer();
    QVERIFY(!timer->isActive());

    // The timer's own timeout runs the handler; with nothing open it says so.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(statusText(window), QStringLiteral("Auto-backup: no checkpoints created"));

    const QString first = makeDocument(QStringLiteral("one.lkb"));
    const QString second = makeDocument(QStringLiteral("two.lkb"));
    LarkFileWindow *w1 = openIn(window, first);
    QVERIFY(w1);
    QVERIFY(openIn(window, second));
    // A keep count of 0 turns backups off for one.lkb alone. The timeout then reports a single
    // checkpoint and no failure, so a document with backups off is passed over silently.
    QVERIFY(LarkDocumentAccess::db(*w1->document()).setMetadata(QStringLiteral("BackupKeepCount"), QStringLiteral("0")));
    window.onAutoBackupTimeout();
    QCOMPARE(statusText(window), QStringLiteral("Auto-backup: 1 checkpoint(s) created"));
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("two.lkb-lk-*.bak")}, QDir::Files).size(), 1);
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("one.lkb-lk-*.bak")}, QDir::Files).size(), 0);
}

void TestBackup::autoBackupReportsFailures()
{
    const QString path = makeDocument(QStringLiteral("fails.lkb"));
    const QString other = makeDocument(QStringLiteral("works.lkb"));
    MainWindow window;
    LarkFileWindow *failing = openIn(window, path);
    QVERIFY(openIn(window, other));
    // A folder that exists but takes no files, whoever asks.
    QVERIFY(LarkDocumentAccess::db(*failing->document()).setMetadata(QStringLiteral("BackupPath"), QStringLiteral("/proc")));

    // Each registered message is used up by one warning, and a registered one that never arrives
    // fails the test. Both lines are therefore repeated before the second attempt, which must warn
    // just as the first did.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[backup] could not complete backup for \"%1\"").arg(path)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[backup\\] ")));
    // works.lkb was opened last, so the failing document is not the active one here; the
    // checkpoint has to follow the window passed in.
    QCOMPARE(window.createBackupCheckpoint(failing), BackupCheckpointResult::Failed);
    QCOMPARE(statusText(window), QStringLiteral("Backup failed - could not complete checkpoint"));

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[backup] could not complete backup for \"%1\"").arg(path)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[backup\\] ")));
    window.onAutoBackupTimeout();
    // The handler goes through all open documents, and the failure of one does not keep the other
    // from getting its checkpoint.
    QCOMPARE(statusText(window), QStringLiteral("Auto-backup: 1 created, 1 failed"));
    QCOMPARE(backupsBeside(other).size(), 1);
    QVERIFY(QDir(QStringLiteral("/proc")).entryList({QStringLiteral("fails.lkb*")}).isEmpty());
}

void TestBackup::autoBackupWaitsForAnOpenEdit()
{
    const QString path = makeDocument(QStringLiteral("editing.lkb"));
    MainWindow window;
    LarkFileWindow *fileWindow = openIn(window, path);
    LarkDB &db = LarkDocumentAccess::db(*fileWindow->document());
    // An open savepoint stands for an edit in progress. The timeout must leave such a document
    // out, counting it neither as created nor as failed.
    QVERIFY(db.beginSavepoint());
    window.onAutoBackupTimeout();
    QCOMPARE(statusText(window), QStringLiteral("Auto-backup: no checkpoints created"));
    QVERIFY(backupsBeside(path).isEmpty());
    // Releasing the outermost savepoint commits it, so the very next timeout can take the
    // checkpoint that was passed over.
    QVERIFY(db.releaseSavepoint());
    window.onAutoBackupTimeout();
    QCOMPARE(statusText(window), QStringLiteral("Auto-backup: 1 checkpoint(s) created"));
}

void TestBackup::openBackupFolder()
{
    MainWindow window;
    QList<QUrl> opened;
    // Records the addresses in place of showing a folder on the desktop. The list is captured by
    // reference, so the hook must not be called after this function returns; cleanup() removes it.
    setExternalUrlHook([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    QString title;
    QString text;
    QVERIFY(answerNextModal([&] { window.dispatchCommand(commandIdByName(QStringLiteral("FI_OPENBACKUPFOLDER"))); },
                  [&](QWidget *modal) {
                      title = modal->windowTitle();
                      if (QTextBrowser *browser = modal->findChild<QTextBrowser *>())
                          text = browser->toPlainText();
                      // The command is still waiting inside the modal dialog at this point.
                      // Accepting it lets dispatchCommand() return, and with it the test go on.
                      static_cast<QDialog *>(modal)->accept();
                  }));
    QCOMPARE(title, QStringLiteral("Backups"));
    QCOMPARE(text, QStringLiteral("No active file is open."));
    QVERIFY(opened.isEmpty());

    const QString path = makeDocument(QStringLiteral("doc.lkb"));
    const QString custom = m_dir->filePath(QStringLiteral("custom"));
    QVERIFY(QDir().mkpath(custom));
    LarkFileWindow *fileWindow = openIn(window, path);
    QVERIFY(LarkDocumentAccess::db(*fileWindow->document()).setMetadata(QStringLiteral("BackupPath"), custom));
    window.onOpenBackupFolder();
    // value(0) gives an empty QUrl when nothing was recorded, so a missing call shows up as a
    // failed comparison and not as an index out of range.
    QCOMPARE(opened.value(0), QUrl::fromLocalFile(custom));
    QCOMPARE(backupFolderForFile(fileWindow), custom);

    // The folder went away: the document's own folder stands in, here and for the
    // checkpoints.
    QVERIFY(QDir(custom).removeRecursively());
    window.onOpenBackupFolder();
    QCOMPARE(opened.value(1), QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    window.onSave();
    QCOMPARE(backupsBeside(path).size(), 1);
}

// The first three columns cover what the dialog shows for a stored count, the last three what OK
// writes back. A stored 20 is shown and written as 15, the upper limit, and "junk" shows an
// unchecked box and is written as "0". A null storedKeep means that no key is planted.
void TestBackup::propertiesShowAndWrite_data()
{
    QTest::addColumn<QString>("storedKeep");
    QTest::addColumn<bool>("keepChecked");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("typedPath"); // "<dir>" stands for an existing folder
    QTest::addColumn<QString>("writtenKeep");
    QTest::addColumn<QString>("writtenPath");
    QTest::newRow("above the range") << "20" << true << 15 << "" << "15" << "";
    QTest::newRow("zero") << "0" << false << 3 << "" << "0" << "";
    QTest::newRow("not a number reads as zero") << "junk" << false << 3 << "" << "0" << "";
    QTest::newRow("no key: the option") << QString() << true << 4 << "" << "4" << "";
    QTest::newRow("missing folder stored as nothing") << "2" << true << 2 << "/no/such/folder" << "2" << "";
    QTest::newRow("existing folder") << "2" << true << 2 << "<dir>" << "2" << "<dir>";
}

void TestBackup::propertiesShowAndWrite()
{
    QFETCH(QString, storedKeep);
    QFETCH(bool, keepChecked);
    QFETCH(int, shown);
    QFETCH(QString, typedPath);
    QFETCH(QString, writtenKeep);
    QFETCH(QString, writtenPath);
    const QString folder = m_dir->filePath(QStringLiteral("backups"));
    QVERIFY(QDir().mkpath(folder));
    // The placeholder is needed because the data rows are built before init() creates the folder
    // for the row, so no real path is known at that time.
    typedPath.replace(QStringLiteral("<dir>"), folder);
    writtenPath.replace(QStringLiteral("<dir>"), folder);

    const QString path = makeDocument(QStringLiteral("props.lkb"));
    MainWindow window;
    // Only the row without a stored key depends on this 4; in the other rows the document's own
    // value wins over the option.
    window.options().backupKeepCount = 4;
    LarkFileWindow *fileWindow = openIn(window, path);
    if (!storedKeep.isNull())
        QVERIFY(LarkDocumentAccess::db(*fileWindow->document()).setMetadata(QStringLiteral("BackupKeepCount"), storedKeep));

    QVERIFY(answerNextModal([&] { window.dispatchCommand(commandIdByName(QStringLiteral("FI_PROPERTIES"))); },
                  [&](QWidget *modal) {
                      auto *dialog = qobject_cast<DialogFileProperties *>(modal);
                      QVERIFY(dialog);
                      QCOMPARE(dialog->windowTitle(), QStringLiteral("File Properties"));
                      QCOMPARE(dialog->size(), QSize(360, 270));
                      QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
                      auto *keep = dialog->findChild<QCheckBox *>(QStringLiteral("keepCheck"));
                      auto *count = dialog->findChild<QSpinBox *>(QStringLiteral("keepCount"));
                      auto *custom = dialog->findChild<QCheckBox *>(QStringLiteral("customCheck"));
                      auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("pathEdit"));
                      QCOMPARE(keep->isChecked(), keepChecked);
                      QCOMPARE(count->value(), shown);
                      QCOMPARE(count->isEnabled(), keepChecked);
                      QVERIFY(!custom->isChecked());
                      QVERIFY(field->isReadOnly());
                      QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("setPasswordButton"))->isEnabled());
                      if (!typedPath.isEmpty()) {
                          // The click has to come before the typing: it makes the path field
                          // writable, and a read-only QLineEdit ignores typed characters.
                          QTest::mouseClick(custom, Qt::LeftButton);
                          keepPicture(dialog, QStringLiteral("file-properties"));
                          QVERIFY(!field->isReadOnly());
                          QTest::keyClicks(field, typedPath);
                      }
                      QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
                  }));
    const QStringList rows = metadataRows(path);
    // The quotes come from quote() in metadataRows(), so this also checks that the count is stored
    // as text: for the stored 20 the row must read BackupKeepCount='15'.
    QVERIFY2(rows.contains(QStringLiteral("BackupKeepCount='%1'").arg(writtenKeep)), qPrintable(rows.join(' ')));
    QVERIFY2(rows.contains(QStringLiteral("BackupPath='%1'").arg(writtenPath)), qPrintable(rows.join(' ')));
}

void TestBackup::propertiesCancelWritesNothing()
{
    const QString path = makeDocument(QStringLiteral("cancel.lkb"));
    MainWindow window;
    QVERIFY(openIn(window, path));
    const QStringList before = metadataRows(path);
    QVERIFY(answerNextModal([&] { window.onFileProperties(); },
                  [&](QWidget *modal) {
                      auto *dialog = qobject_cast<DialogFileProperties *>(modal);
                      QVERIFY(dialog);
                      // Changes a setting before cancelling, so that a dialog which wrote its
                      // state anyway would be caught by the comparison of the whole table.
                      QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("keepCheck")), Qt::LeftButton);
                      QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                                        Qt::LeftButton);
                  }));
    QCOMPARE(metadataRows(path), before);
}

void TestBackup::propertiesFailedWriteChangesNeither()
{
    const QString path = makeDocument(QStringLiteral("refuses.lkb"));
    MainWindow window;
    LarkFileWindow *fileWindow = openIn(window, path);
    LarkDB &db = LarkDocumentAccess::db(*fileWindow->document());
    QVERIFY(db.setMetadata(QStringLiteral("BackupKeepCount"), QStringLiteral("5")));
    QVERIFY(db.setMetadata(QStringLiteral("BackupPath"), QString(QLatin1String(""))));
    // Something in the file refuses the second key; the first must not change alone.
    char *message = nullptr;
    // Covers INSERT and UPDATE because the write may take either form. RAISE(ABORT) undoes only
    // the statement that hit the trigger, so a count written just before would stay unless both
    // writes share a transaction that is rolled back.
    QCOMPARE(sqlite3_exec(db.connection(),
                          "CREATE TRIGGER no_path BEFORE INSERT ON metadata WHEN NEW.key='BackupPath' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                          "CREATE TRIGGER no_path_update BEFORE UPDATE ON metadata WHEN NEW.key='BackupPath' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                          nullptr, nullptr, &message),
             SQLITE_OK);
    sqlite3_free(message);
    const QStringList before = metadataRows(path);

    QVERIFY(answerNextModal([&] { window.onFileProperties(); },
                  [&](QWidget *modal) {
                      auto *count = modal->findChild<QSpinBox *>(QStringLiteral("keepCount"));
                      // Differs from the stored 5, so a count saved on its own would be visible
                      // afterwards.
                      count->setValue(9);
                      QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
                  }));
    QCOMPARE(statusText(window), QStringLiteral("The backup settings could not be saved."));
    QCOMPARE(metadataRows(path), before);
    // Asks the window's own connection as well, which would still see a 9 left pending there that
    // the separate reader cannot.
    QCOMPARE(db.getMetadata(QStringLiteral("BackupKeepCount")), QStringLiteral("5"));
}

// Supplies main() with a QApplication, which the widgets need. The moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
