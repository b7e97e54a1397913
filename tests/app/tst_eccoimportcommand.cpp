// File > New > Import from Ecco Pro... in the main window: the checks before any
// target is touched, the question and backup for a target that exists, the file's
// password, a failed import, and a finished one with its window, tidied date
// folders, log and summary.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "interchange/ecco/ecobinaryimport.h"
#include "interchange/ecco/load/ecoimportsource.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "support/ecofilebuilder.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Answers the modal dialogs of a command in turn: each answer gets the dialog
// and handles it. DialogMessages are recorded as "title: text".
class ModalScript : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    // Polling is needed because a modal dialog blocks the command inside its own event loop. The
    // timer still fires there, so the script has to exist before the command is run. The
    // connection goes to a lambda, so the class needs no slots and no Q_OBJECT.
    explicit ModalScript(QList<Answer> answers) : m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // File dialogs are left to the runner that chooseSource installs, and progress dialogs
            // need no answer. A dialog equal to m_last was already handled and may only be on its
            // way out.
            if (!modal || modal == m_last || qobject_cast<QFileDialog *>(modal) || qobject_cast<QProgressDialog *>(modal))
                return;
            // Set before the answer runs: an answer that lets events through could bring the timer
            // back here for the same dialog and use up a second answer.
            m_last = modal;
            if (auto *message = qobject_cast<DialogMessage *>(modal))
                messages.append(message->windowTitle() + QStringLiteral(": ")
                                + message->findChild<QTextBrowser *>()->toPlainText());
            // Password prompts are recorded by window title under a "password: " prefix, so a test
            // can compare prompts and messages in one ordered list.
            if (auto *input = qobject_cast<QInputDialog *>(modal))
                messages.append(QStringLiteral("password: ") + input->windowTitle());
            // With no answer left the dialog is rejected, so a dialog too many does not block the
            // run. A message or a prompt is already recorded by then, and a test that compares the
            // list or its size sees it.
            if (m_answers.isEmpty()) {
                static_cast<QDialog *>(modal)->reject();
                return;
            }
            // The answer is taken off the list before it is called, so each one serves a single
            // dialog.
            m_answers.takeFirst()(modal);
        });
        m_timer.start();
    }

    // In order of appearance, holding both message texts and password prompts.
    QStringList messages;

private:
    QList<Answer> m_answers;
    QTimer m_timer;
    // A QPointer turns null when the dialog is destroyed, so a later dialog allocated at the same
    // address is not mistaken for the one already answered.
    QPointer<QWidget> m_last;
};

// Accepts the dialog directly, without looking for a button, which suits a message with nothing to
// choose.
void ok(QWidget *dialog)
{
    static_cast<QDialog *>(dialog)->accept();
}

// The text must equal the button's label exactly, including the ampersand of its shortcut. Without
// a match nothing is clicked and the dialog stays open.
void click(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
}

void yes(QWidget *dialog)
{
    click(dialog, QStringLiteral("&Yes"));
}

void no(QWidget *dialog)
{
    click(dialog, QStringLiteral("&No"));
}

// The text is captured by value because the answer runs later, from the script's timer. It is
// typed as key events into the dialog's line edit, and the dialog is accepted afterwards.
ModalScript::Answer typePassword(const QString &text)
{
    return [text](QWidget *dialog) {
        auto *input = static_cast<QInputDialog *>(dialog);
        QLineEdit *edit = input->findChild<QLineEdit *>();
        QTest::keyClicks(edit, text);
        input->accept();
    };
}

// An unreadable or missing file gives an empty array, which differs from any real digest: SHA-256
// has 32 bytes even for an empty file.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// An Ecco file: a date folder 4 whose top-level list ends in two empty items,
// with an empty item before a filled one further up; optionally a password.
QByteArray eccoFile(const QString &password = QString())
{
    EcoFileBuilder builder;
    EcoBytes settings(600);
    // The password block is stored as general record 35, and that same number is written into the
    // settings at offset 541. Without a password neither is set. The settings must be complete
    // before they are handed to the builder below.
    if (!password.isEmpty()) {
        builder.setGeneral(35, EcoBinaryImport::makePasswordBlock(password));
        settings.u16(541, 35);
    }
    builder.setGeneral(7, settings);
    // A chain of numbers leads to the date: the folder record carries 3000 at offset 38, general
    // record 3000 holds 3001, and general record 3001 holds the date of 10 March 2024.
    builder.setGeneral(3000, ecoenc::u16(3001));
    ecorec::DateValue lunch;
    lunch.date = QDate(2024, 3, 10);
    lunch.startSlot = 145;
    builder.setGeneral(3001, ecorec::dateRecord(lunch));
    builder.setRecord(3, 4, EcoBytes(ecorec::folder(2, "Appointments", ecorec::dateEntry(0))).u16(38, 3000));
    builder.setRecord(2, 1, ecorec::treeNode(0, 0, 4));
    // These become items 1 to 5. Item 2 is the empty one in the middle, which must survive the
    // import, and items 4 and 5 are the empty tail that is tidied away.
    const QStringList texts = {"Lunch", "", "Call", "", ""};
    for (int i = 0; i < texts.size(); ++i) {
        ecorec::Item item;
        item.text = texts.at(i);
        // Only "Lunch" refers to the date folder, which is the single folder value the import
        // summary counts.
        if (i == 0)
            item.refs = {{4, 0}};
        builder.setRecord(4, i + 1, ecorec::item(item));
    }
    builder.setRecord(6, 2, ecorec::notepad(0, 500));
    builder.setRecord(2, 500, ecorec::viewRoot(0, 4, 2));
    // Each view entry names the entry after it and the item it shows. For i = 0, record 510 points
    // to 511 and shows item 1; for i = 4, record 514 has 0 as its next entry, which ends the list,
    // and shows item 5.
    for (int i = 0; i < texts.size(); ++i)
        builder.setRecord(2, 510 + i, ecorec::viewEntry(500, i + 1 < texts.size() ? 511 + i : 0, i + 1));
    return builder.build();
}

// A reader that fails where the test says.
class StandInSource : public EcoImportSource
{
public:
    // Makes parse fail as well, since its result is the negation of this flag.
    bool lockedFile = false;
    // Makes the source claim a password that it cannot check.
    bool unverifiable = false;
    bool failImport = false;
    // Called at the start of parse, so a test can change the disk after the file was chosen and
    // before reading is over.
    std::function<void()> onParse;

    bool parse(const QString &) override
    {
        if (onParse)
            onParse();
        return !lockedFile;
    }
    // A fixed text, so that a test can find it again in the message about a failed import.
    QString errorText() const override { return QStringLiteral("no room left"); }
    bool fileLocked() const override { return lockedFile; }
    bool hasPassword() const override { return unverifiable; }
    bool canVerifyPassword() const override { return !unverifiable; }
    bool checkPassword(const QString &) const override { return false; }
    bool importInto(LarkDocument *document, const EcoImportProgress &) override
    {
        // An item goes in before the result is returned, so a failing import leaves a half-filled
        // document behind, which is the case worth testing.
        document->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("half"));
        return !failImport;
    }
    EcoImportCounts counts() const override { return {}; }
};

} // namespace

// Qt Test runs init and cleanup around each test function and, where a function has a _data
// partner, around each of its rows. A typical test writes a source, perhaps a target, installs the
// file choice, creates a ModalScript and only then calls run.
class TestEccoImportCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sourceIsCheckedFirst_data();
    void sourceIsCheckedFirst();
    void existingTarget_data();
    void existingTarget();
    void targetOpenHereIsRefused();
    void missingTargetFolder();
    void password_data();
    void password();
    void failedImportLeavesTarget();
    void importOpensTidiedDocument();
    void logThatCannotBeWritten();

private:
    // Chooses path in the file dialog; with remove, the file goes once it is chosen.
    void chooseSource(const QString &path, bool remove = false);
    // The tests look at messages and files right after this call, so they rely on the command
    // being over when the dispatch returns.
    void run(MainWindow &window) { window.dispatchCommand(commandIdByName(QStringLiteral("FI_IMPORT_ECCO"))); }
    QString writeFile(const QString &name, const QByteArray &bytes);
    QString writeTarget(const QString &name);

    // Recreated for each test or data row, so files, backups and logs of one run cannot show up in
    // the listings of the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEccoImportCommand::initTestCase()
{
    // Test mode makes QStandardPaths return separate locations, so it is switched on before any
    // path is asked for.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_eccoimportcommand"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestEccoImportCommand::init()
{
    // Settings and the list of recent files outlive a window, so they are removed to let each test
    // start without them. Removing a file that does not exist merely returns false.
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath()})
        QFile::remove(path);
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestEccoImportCommand::cleanup()
{
    // Drops the runner with its captured path, so that no later test picks a file from a folder
    // that is gone. Resetting m_dir then deletes the folder.
    setFileDialogRunner({});
    m_dir.reset();
}

void TestEccoImportCommand::chooseSource(const QString &path, bool remove)
{
    // Only installs the choice; it takes effect when the command opens its file dialog. The runner
    // fills in and accepts the dialog itself and returns the result, so no event loop waits for a
    // user.
    setFileDialogRunner([path, remove](QFileDialog &dialog) {
        // The directory comes first because only the bare file name is typed below.
        dialog.setDirectory(QFileInfo(path).absolutePath());
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->clear();
        QTest::keyClicks(name, QFileInfo(path).fileName());
        // QFileDialog makes accept protected, so it is called through the base class. Being
        // virtual, it still runs the file dialog's own version.
        static_cast<QDialog &>(dialog).accept();
        // Removal waits until after the accept, so the file is still there while the dialog
        // handles the choice.
        if (remove)
            QFile::remove(path);
        return dialog.result();
    });
}

// Returns an empty string if the file cannot be opened or is written only in part. The name may
// include a subfolder, which must already exist.
QString TestEccoImportCommand::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A document at the target with stale companions beside it, all of which must
// stay as they are.
QString TestEccoImportCommand::writeTarget(const QString &name)
{
    const QString path = m_dir->filePath(name);
    {
        // The inner scope destroys the document before the companions are written, so the stale
        // files are put beside a target that this function no longer has open.
        LarkDocument document;
        if (!document.createNew(path, QStringLiteral("en"))
            || !document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("old")))
            return QString();
    }
    for (const char *suffix : {"-wal", "-shm"}) {
        QFile companion(path + QLatin1String(suffix));
        if (!companion.open(QIODevice::WriteOnly))
            return QString();
    }
    return path;
}

void TestEccoImportCommand::sourceIsCheckedFirst_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << QByteArray() << false << "Import: Cannot import the file:\nJournal.eco";
    // An empty but non-null array: the test writes a file of zero bytes here, whereas the null
    // array of the row above makes the file vanish. Both must lead to the same message.
    QTest::newRow("empty") << QByteArray("") << false << "Import: Cannot import the file:\nJournal.eco";
    QTest::newRow("a text file") << QByteArray("Dear diary,\n") << false << "Import: Failed to parse file:";
    const QByteArray whole = eccoFile();
    // The first 10, 300 or 511 bytes of a valid file, so the start is right and the rest is
    // missing.
    for (const int cut : {10, 300, 511})
        QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut))) << whole.left(cut) << false
                                                                        << "Import: Failed to parse file:";
    QTest::newRow("locked") << QByteArray("x") << true << "Import: Cannot open the file:\nJournal.eco\n\nIt is locked";
}

// A source that cannot be read is reported before any target is touched.
void TestEccoImportCommand::sourceIsCheckedFirst()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, locked);
    QFETCH(QString, message);
    // A missing file is one that went after the dialog chose it.
    const QString source = m_dir->filePath(QStringLiteral("Journal.eco"));
    // The missing row gets a file too, since the dialog needs something to choose; the runner
    // deletes it afterwards.
    QVERIFY(!writeFile(QStringLiteral("Journal.eco"), bytes.isNull() ? QByteArray("gone") : bytes).isEmpty());
    const QString target = writeTarget(QStringLiteral("Journal.lkb"));
    QVERIFY(!target.isEmpty());

    MainWindow window;
    // Only the locked row swaps the reader. The other rows go through the window's own one, so
    // their bytes are really examined.
    if (locked)
        window.setEccoImportSourceFactory([] {
            auto stand = std::make_unique<StandInSource>();
            stand->lockedFile = true;
            return stand;
        });
    chooseSource(source, bytes.isNull());
    // Names mapped to digests show an added, a removed and a changed file alike. Besides the
    // source, the map covers the target and its two companions.
    QHash<QString, QByteArray> before;
    for (const QString &name : QDir(m_dir->path()).entryList(QDir::Files))
        before.insert(name, digestOf(m_dir->filePath(name)));
    // This file disappears during the run by the test's own doing, so it must not count as a
    // difference.
    if (bytes.isNull())
        before.remove(QStringLiteral("Journal.eco"));
    ModalScript script({ok});
    run(window);
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages.first().startsWith(message), qPrintable(script.messages.first()));
    QHash<QString, QByteArray> after;
    for (const QString &name : QDir(m_dir->path()).entryList(QDir::Files))
        after.insert(name, digestOf(m_dir->filePath(name)));
    QCOMPARE(after, before);
    QVERIFY(window.mdiArea()->subWindowList().isEmpty());
}

void TestEccoImportCommand::existingTarget_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("No keeps it") << false;
    QTest::newRow("Yes backs it up and replaces it") << true;
}

void TestEccoImportCommand::existingTarget()
{
    QFETCH(bool, replace);
    const QString source = writeFile(QStringLiteral("Notes.eco"), eccoFile());
    const QString target = writeTarget(QStringLiteral("Notes.lkb"));
    QVERIFY(!target.isEmpty());
    const QByteArray old = digestOf(target);
    MainWindow window;
    chooseSource(source);
    // After a No the second answer stays unused; after a Yes it closes the summary.
    ModalScript script({replace ? yes : no, ok});
    run(window);
    // value(0) yields an empty string if no message came, so the check fails with its text instead
    // of reading past the list.
    QVERIFY2(script.messages.value(0).startsWith(QStringLiteral("Import: Notes.lkb already exists.\n\nDo you want to "
                                                               "delete the existing file and re-import from the .eco "
                                                               "file?")),
             qPrintable(script.messages.join('\n')));
    const QStringList backups =
        QDir(m_dir->path()).entryList({QStringLiteral("Notes.lkb-before-import-*.bak")}, QDir::Files);
    if (!replace) {
        // One message means that the question was the last dialog and no summary followed.
        QCOMPARE(script.messages.size(), 1);
        QCOMPARE(digestOf(target), old);
        QVERIFY(QFileInfo::exists(target + QStringLiteral("-wal")));
        QVERIFY(QFileInfo::exists(target + QStringLiteral("-shm")));
        QVERIFY(backups.isEmpty());
        return;
    }
    QCOMPARE(backups.size(), 1);
    // The stamp is eight digits of date and six of time, as in 20240310-143000.
    QVERIFY(QRegularExpression(QStringLiteral("^Notes\\.lkb-before-import-\\d{8}-\\d{6}\\.bak$"))
                .match(backups.first())
                .hasMatch());
    // The backup must equal the old target byte for byte, which also proves that it was made
    // before the replacement.
    QCOMPARE(digestOf(m_dir->filePath(backups.first())), old);
    QVERIFY2(script.messages.value(1).startsWith(QStringLiteral("Import Complete: Imported from Notes.eco:")),
             qPrintable(script.messages.join('\n')));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    const QStringList logs = QDir(m_dir->path()).entryList({QStringLiteral("Notes_import_*.log")}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    QFile log(m_dir->filePath(logs.first()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("Pre-import backup: " + QFile::encodeName(m_dir->filePath(backups.first()))));
}

void TestEccoImportCommand::targetOpenHereIsRefused()
{
    const QString source = writeFile(QStringLiteral("Notes.eco"), eccoFile());
    const QString target = writeTarget(QStringLiteral("Notes.lkb"));
    MainWindow window;
    // The window under test holds the target open itself, so the command must refuse.
    window.openFile(target);
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    chooseSource(source);
    ModalScript script({ok});
    run(window);
    // Comparing the whole list also shows that the question about replacing the file was not asked
    // first.
    QCOMPARE(script.messages,
             QStringList{"Import: Cannot replace the existing target file:\n" + QDir::toNativeSeparators(target)
                         + "\n\nClose any open copy of the file and try again."});
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
}

// The folder goes while the file is read: said so, and nothing is made.
void TestEccoImportCommand::missingTargetFolder()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("gone")));
    const QString folder = m_dir->filePath(QStringLiteral("gone"));
    const QString source = writeFile(QStringLiteral("gone/Notes.eco"), eccoFile());
    MainWindow window;
    window.setEccoImportSourceFactory([folder] {
        auto stand = std::make_unique<StandInSource>();
        stand->onParse = [folder] { QDir(folder).removeRecursively(); };
        return stand;
    });
    chooseSource(source);
    ModalScript script({ok});
    run(window);
    QCOMPARE(script.messages, QStringList{"Import: Cannot create the target file because the folder does not exist:\n"
                                          + QDir::toNativeSeparators(folder)});
    // The folder must not be created again just to hold the target.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(window.mdiArea()->subWindowList().isEmpty());
}

void TestEccoImportCommand::password_data()
{
    QTest::addColumn<QString>("password"); // of the file
    QTest::addColumn<bool>("unverifiable");
    QTest::addColumn<QList<QString>>("typed"); // a null text cancels
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("imported");

    const QString ask = QStringLiteral("password: Please Enter Password for this File");
    const QString wrong = QStringLiteral("Import: That is the wrong password. Passwords are case sensitive.");
    // The lists leave out the summary of a finished import; the test appends it to the rows marked
    // as imported.
    QTest::newRow("none asked") << QString() << false << QList<QString>() << QStringList() << true;
    QTest::newRow("right at once") << "Secret" << false << QList<QString>{"Secret"} << QStringList{ask} << true;
    QTest::newRow("right the second time") << "Secret" << false << QList<QString>{"secret", "Secret"}
                                           << QStringList{ask, wrong, ask} << true;
    QTest::newRow("cancelled") << "Secret" << false << QList<QString>{QString()} << QStringList{ask} << false;
    // The third wrong password brings the final message in place of another "wrong password" and
    // another prompt.
    QTest::newRow("three wrong")
        << "Secret" << false << QList<QString>{"a", "b", "c"}
        << QStringList{ask, wrong, ask, wrong, ask, "Import: The correct password was not provided."} << false;
    QTest::newRow("an older format")
        << QString() << true << QList<QString>()
        << QStringList{"Import: This .eco file uses an older password format that Larkspan cannot verify yet."}
        << false;
}

void TestEccoImportCommand::password()
{
    QFETCH(QString, password);
    QFETCH(bool, unverifiable);
    QFETCH(QList<QString>, typed);
    QFETCH(QStringList, messages);
    QFETCH(bool, imported);
    const QString source = writeFile(QStringLiteral("Locked.eco"), eccoFile(password));
    MainWindow window;
    if (unverifiable)
        window.setEccoImportSourceFactory([] {
            auto stand = std::make_unique<StandInSource>();
            stand->unverifiable = true;
            return stand;
        });
    QList<ModalScript::Answer> answers;
    // Each typed text answers one prompt, and a wrong one needs a further ok for the message that
    // follows. For "secret" then "Secret" the answers are: type, ok, type, and the ok appended
    // after the loop for the summary.
    for (const QString &text : typed) {
        answers.append(text.isNull() ? ModalScript::Answer([](QWidget *d) { static_cast<QDialog *>(d)->reject(); })
                                     : typePassword(text));
        if (text != password && !text.isNull())
            answers.append(ok);
    }
    // Closes the summary or the refusal by an older format. After a cancel, or after three wrong
    // passwords, it is left over and does no harm.
    answers.append(ok);
    chooseSource(source);
    ModalScript script(answers);
    run(window);
    if (imported)
        messages.append(QStringLiteral("Import Complete"));
    // Sizes are compared first, so the loop below can index both lists. It compares beginnings
    // only, because the summary continues after its title.
    QCOMPARE(script.messages.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(script.messages.at(i).startsWith(messages.at(i)), qPrintable(script.messages.at(i)));
    // A refused or cancelled password must leave no target behind.
    QCOMPARE(QFileInfo::exists(m_dir->filePath(QStringLiteral("Locked.lkb"))), imported);
    // What was typed is nowhere but in the check.
    for (const QString &name : QDir(m_dir->path()).entryList(QDir::Files)) {
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The folder still holds the source, so the password must not appear in plain UTF-8 there
        // either. Rows without a password are skipped, as an empty text is contained in
        // everything.
        QVERIFY(password.isEmpty() || !bytes.contains(password.toUtf8()));
    }
    QFile settings(MainWindow::settingsIniPath());
    // The settings file may not exist, in which case there is nothing to search.
    if (settings.open(QIODevice::ReadOnly))
        QVERIFY(password.isEmpty() || !settings.readAll().contains(password.toUtf8()));
}

// A reader that fails inside importInto: the message, the target as it was, no
// temporary and no window.
void TestEccoImportCommand::failedImportLeavesTarget()
{
    const QString source = writeFile(QStringLiteral("Notes.eco"), eccoFile());
    const QString target = writeTarget(QStringLiteral("Notes.lkb"));
    const QByteArray old = digestOf(target);
    MainWindow window;
    window.setEccoImportSourceFactory([] {
        auto stand = std::make_unique<StandInSource>();
        stand->failImport = true;
        return stand;
    });
    chooseSource(source);
    // Yes agrees to replace the target, so the failure comes after consent, and ok closes the
    // error message.
    ModalScript script({yes, ok});
    run(window);
    QCOMPARE(script.messages.value(1), QStringLiteral("Import: Import failed:\nno room left"));
    QCOMPARE(digestOf(target), old);
    // Hidden files are listed too, so a temporary with a leading dot would also be found.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.tmp*")}, QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(window.mdiArea()->subWindowList().isEmpty());
}

void TestEccoImportCommand::importOpensTidiedDocument()
{
    const QString source = writeFile(QStringLiteral("Journal.eco"), eccoFile());
    const QString target = m_dir->filePath(QStringLiteral("Journal.lkb"));
    MainWindow window;
    window.resize(1000, 700);
    // The window is shown and exposed before the import, so the maximized state below is checked
    // on a visible window.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    chooseSource(source);
    ModalScript script({ok});
    run(window);

    const QStringList logs = QDir(m_dir->path()).entryList({QStringLiteral("Journal_import_*.log")}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    const QString logPath = m_dir->filePath(logs.first());
    // The summary counts five items, the two empty ones at the end included, although they are no
    // longer in the opened document.
    QCOMPARE(script.messages,
             QStringList{"Import Complete: Imported from Journal.eco:\n  1 folders\n  5 items\n  1 folder values\n  "
                         "1 notepads\n  0 filters\n  0 folder rules\n  0 phone forms\n  0 touch-ups\n  0 named "
                         "alarms\n  0 format runs\n  0 warning(s)\n\nSaved to Journal.lkb\nImport log: "
                         + QDir::toNativeSeparators(logPath)});
    const QList<QMdiSubWindow *> subs = window.mdiArea()->subWindowList();
    QCOMPARE(subs.size(), 1);
    QVERIFY(subs.first()->isMaximized());
    QVERIFY(subs.first()->windowTitle().startsWith(QStringLiteral("Journal.lkb")));
    QCOMPARE(window.recentFiles().value(0), QDir::toNativeSeparators(target));

    // Items 1 to 5 are gids 5 to 9: the two empty ones at the end of the date
    // folder's list are gone, the one before "Call" stays, and Undo brings
    // them back.
    LarkDocument *document = qobject_cast<LarkFileWindow *>(subs.first()->widget())->document();
    // The list belongs to folder 4 and keeps gids 5, 6 and 7, which are "Lunch", the empty item
    // and "Call".
    QCOMPARE(document->model().tliItems(4), QList<LarkGid>({5, 6, 7}));
    QVERIFY(!document->model().item(8) && !document->model().item(9));
    QAction *undo = window.commandAction(commandIdByName(QStringLiteral("ED_UNDO")));
    QVERIFY(undo);
    QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // A single trigger must bring back both items, so the tidying has to be one undo step. Going
    // through the window's action also checks that the command is wired to the opened document.
    undo->trigger();
    QVERIFY(document->model().item(8) && document->model().item(9));

    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log ends in a line break, so splitting it leaves an empty string as the last element,
    // which the final comparison expects.
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(2, 2), QStringList({"Source: " + QDir::toNativeSeparators(source),
                                           "Target: " + QDir::toNativeSeparators(target)}));
    // Elements 4 to 6 follow directly on the source and target lines at 2 and 3: a blank line, the
    // heading and the first count.
    QCOMPARE(lines.mid(4, 3), QStringList({"", "Counts", "Folders: 1"}));
    QCOMPARE(lines.mid(lines.size() - 3), QStringList({"Warnings", "None", ""}));
}

// A log the folder will not take fails nothing: the summary says so.
void TestEccoImportCommand::logThatCannotBeWritten()
{
    const QString source = writeFile(QStringLiteral("Journal.eco"), eccoFile());
    // Folders under every name the log may take in the next half minute.
    const QDateTime now = QDateTime::currentDateTime();
    // A folder cannot be opened for writing as a file, so each of these names blocks the log. With
    // the stamp in whole seconds, 30 folders cover seconds 0 to 29 from now, and the import has to
    // reach its log within that time.
    for (int second = 0; second < 30; ++second)
        QVERIFY(QDir(m_dir->path())
                    .mkdir(QStringLiteral("Journal_import_%1.log")
                               .arg(now.addSecs(second).toString(QStringLiteral("yyyyMMdd-hhmmss")))));
    MainWindow window;
    chooseSource(source);
    ModalScript script({ok});
    run(window);
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages.first().startsWith(QStringLiteral("Import Complete: Imported from Journal.eco:")),
             qPrintable(script.messages.first()));
    // The last line gives the failure where the log's path would stand, while the document is
    // still reported as saved.
    QVERIFY2(script.messages.first().endsWith(QStringLiteral("\n\nSaved to Journal.lkb\nImport log: could not write log")),
             qPrintable(script.messages.first()));
    // The imported document must open even though its log is missing.
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
}

// Creates the application object that the widgets need and runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestEccoImportCommand)
#include "tst_eccoimportcommand.moc"
