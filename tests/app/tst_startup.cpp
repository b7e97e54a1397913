/*
 * Checks how the program starts, partly by calling its start-up functions directly and partly by
 * running the built program as a child process. Before each test init() makes new runtime and home
 * folders, childEnvironment() points the children at them, and cleanup() ends whatever still runs.
 * startFirstInstance() takes the appearance of the socket file in the runtime folder as the sign
 * that a child is ready for second starts. The results are read from exit codes, terminal output
 * and the files left in the home folder. Tests that need the built program skip themselves when
 * LARK_BUILD_DIR is not set.
 */
#include "app/mainwindow.h"
#include "app/startup.h"
#include "platform/settingspaths.h"
#include "platform/settingstext.h"
#include "platform/singleinstancechannel.h"
#include "storage/larkdocument.h"
#include "support/timelimit.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <signal.h>

Q_DECLARE_METATYPE(StartupCommandLine)

// Start-up decisions as pure functions, and the program itself started as a user
// would start it: a first instance, second starts handing over paths, a killed
// first instance, the batch mode and portable mode.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here and feeds each test from the _data slot of
    // the same name. initTestCase runs once; init and cleanup run around every data row, so each
    // row gets new folders.
    void initTestCase();
    void init();
    void cleanup();

    void commandLine_data();
    void commandLine();
    void documentPathIsMadeAbsolute();
    void settingsFileNames_data();
    void settingsFileNames();
    void startupModeFromSettings_data();
    void startupModeFromSettings();
    void startupFiles_data();
    void startupFiles();

    void pollBringsWindowForward_data();
    void pollBringsWindowForward();

    void secondStartHandsOverPath_data();
    void secondStartHandsOverPath();
    void documentsOpenFromCommandLineAndSecondStart();
    void killedFirstInstanceIsReplaced();
    void externalPlatformIsKept_data();
    void externalPlatformIsKept();
    void genTemplatesWithoutFolderStartsNormally();
    void genTemplatesUnknownLanguage();
    void genTemplatesWrites_data();
    void genTemplatesWrites();
    void portableModeCreatesNoUserFolder_data();
    void portableModeCreatesNoUserFolder();
    void earlierCrashIsAnnouncedAtStart();
    void cjkTextHasGlyphs_data();
    void cjkTextHasGlyphs();
    void noDisplayMessageNamesDisplay_data();
    void noDisplayMessageNamesDisplay();
    void startWithoutDisplayIsNoCrash_data();
    void startWithoutDisplayIsNoCrash();
    void genTemplatesNeedsNoDisplay();
    void fatalSignalOfRunningInstanceIsReported();

private:
    QString program() const;
    QProcessEnvironment childEnvironment() const;
    // Starts a first instance and waits until it listens for second starts.
    bool startFirstInstance(QProcess &process, const QProcessEnvironment &env);
    // The file name has to be the one under which the program listens; with another name every
    // wait for a first instance would run out.
    QString serverPath() const { return m_runtime->filePath(QStringLiteral("Larkspan_SingleInstance_2026")); }
    void writeFile(const QString &path, const QByteArray &content = QByteArray());

    // Lives as long as the whole test object, unlike the two folders below. Tests that share it
    // use different file names or remove the old file first.
    QTemporaryDir m_scratch;
    // Held by pointer so that init() can put a new folder in place; the old one is deleted with
    // its contents at that moment.
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<QTemporaryDir> m_home;
    // Owns the processes, which cleanup() deletes. Children are put in this list so that they are
    // ended even when a check leaves the test early.
    QList<QProcess *> m_started;
};

void TestStartup::initTestCase()
{
    QVERIFY(m_scratch.isValid());
}

void TestStartup::init()
{
    // Each test gets its own runtime and data folders: the children never meet a
    // real running program nor each other.
    m_runtime = std::make_unique<QTemporaryDir>();
    m_home = std::make_unique<QTemporaryDir>();
    // The XDG rules ask for a runtime folder that only its owner can use, and Qt checks for that.
    QVERIFY(QFile::setPermissions(m_runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Also runs after a failed test. A child still running is killed and waited for before its object
// is deleted, and the list is emptied so that the next cleanup does not delete the same objects
// again.
void TestStartup::cleanup()
{
    for (QProcess *process : std::as_const(m_started)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
        delete process;
    }
    m_started.clear();
}

// Without LARK_BUILD_DIR this gives a path that leads nowhere useful, which is why the tests that
// start the program look at the variable first.
QString TestStartup::program() const
{
    return qEnvironmentVariable("LARK_BUILD_DIR") + QStringLiteral("/src/app/larkspan");
}

// Begins with the tester's own environment and changes only what decides where the child keeps its
// data and where it draws. Tests that need another platform or display change the copy they get.
QProcessEnvironment TestStartup::childEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Both display variables are taken out so that a child can never open a window on the tester's
    // desktop.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// Starts the program without arguments and looks for the socket file every 20 ms, for up to ten
// seconds. False means that the program did not start, ended early or never listened. A socket
// file left by an earlier instance would be taken for the new one, so callers remove it first.
bool TestStartup::startFirstInstance(QProcess &process, const QProcessEnvironment &env)
{
    process.setProcessEnvironment(env);
    // Joins error output to standard output, so that a single readAll() in the tests sees both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program(), {});
    if (!process.waitForStarted())
        return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (QFileInfo::exists(serverPath()))
            return true;
        if (process.state() == QProcess::NotRunning)
            return false;
        // Keeps this process's event loop running between two looks, which also lets QProcess
        // notice that the child has ended.
        QTest::qWait(20);
    }
    return false;
}

// Makes missing parent folders first and replaces an existing file. Called without content it
// leaves an empty file, which is enough where only its existence counts.
void TestStartup::writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// --- pure start-up decisions ---------------------------------------------------

void TestStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("document");

    QTest::newRow("nothing") << QStringList() << false << QString() << QString() << QString();
    QTest::newRow("document, extra ignored") << QStringList{"a.lkb", "b.lkb"} << false << QString() << QString()
                                             << QStringLiteral("a.lkb");
    QTest::newRow("folder only") << QStringList{"--gen-templates", "out"} << true << QStringLiteral("out") << QString()
                                 << QString();
    QTest::newRow("folder and language") << QStringList{"--gen-templates", "out", "fr"} << true
                                         << QStringLiteral("out") << QStringLiteral("fr") << QString();
    // The document in front of the switch is dropped, and "x" after the language is ignored.
    QTest::newRow("after a document path") << QStringList{"a.lkb", "--gen-templates", "out", "all", "x"} << true
                                           << QStringLiteral("out") << QStringLiteral("all") << QString();
    // The two arguments after the first switch are folder and language whatever they contain, so
    // the second switch ends up as the language.
    QTest::newRow("first occurrence wins") << QStringList{"--gen-templates", "one", "--gen-templates", "two"} << true
                                           << QStringLiteral("one") << QStringLiteral("--gen-templates") << QString();
    // With nothing behind it the switch is no switch and falls through to the rule for documents:
    // the first argument is the path.
    QTest::newRow("switch alone is a document name") << QStringList{"--gen-templates"} << false << QString()
                                                     << QString() << QStringLiteral("--gen-templates");
    QTest::newRow("last argument is no batch") << QStringList{"a.lkb", "--gen-templates"} << false << QString()
                                               << QString() << QStringLiteral("a.lkb");
    QTest::newRow("match is case-sensitive") << QStringList{"--GEN-TEMPLATES", "out"} << false << QString()
                                             << QString() << QStringLiteral("--GEN-TEMPLATES");
}

void TestStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, batch);
    QFETCH(QString, folder);
    QFETCH(QString, language);
    QFETCH(QString, document);
    const StartupCommandLine parsed = parseStartupCommandLine(arguments);
    QCOMPARE(parsed.generateTemplates, batch);
    QCOMPARE(parsed.templateOutputFolder, folder);
    QCOMPARE(parsed.templateLanguage, language);
    QCOMPARE(parsed.documentPath, document);
}

// An empty path has to stay empty, since it means that no document was given; made absolute, it
// would turn into the current folder. The parts with ".." are resolved on the text alone, without
// the files having to exist.
void TestStartup::documentPathIsMadeAbsolute()
{
    QCOMPARE(absoluteDocumentPath(QString()), QString());
    QCOMPARE(absoluteDocumentPath(QStringLiteral("/data/x.lkb")), QStringLiteral("/data/x.lkb"));
    QCOMPARE(absoluteDocumentPath(QStringLiteral("/data/sub/../x.lkb")), QStringLiteral("/data/x.lkb"));
    QCOMPARE(absoluteDocumentPath(QStringLiteral("notes/x.lkb")), QDir::currentPath() + QStringLiteral("/notes/x.lkb"));
}

// The suffix includes the slash, so the comparison fixes both the file name and its place directly
// in the settings folder.
void TestStartup::settingsFileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("main") << MainWindow::settingsIniPath() << QStringLiteral("/larkspan.ini");
    QTest::newRow("lists") << MainWindow::mruIniPath() << QStringLiteral("/larkspan_mru.ini");
    QTest::newRow("launch") << MainWindow::launchIniPath() << QStringLiteral("/larkspan_launch.ini");
    QTest::newRow("toolbar") << MainWindow::toolbarIniPath() << QStringLiteral("/larkspan_toolbar.ini");
    QTest::newRow("holidays") << MainWindow::holidaysIniPath() << QStringLiteral("/larkspan_holidays.ini");
    QTest::newRow("calendar apis") << MainWindow::apisIniPath() << QStringLiteral("/larkspan_apis.ini");
    QTest::newRow("logs") << logsDirectory() << QStringLiteral("/log");
}

void TestStartup::settingsFileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, suffix);
    QCOMPARE(path, settingsDirectory() + suffix);
}

// Shows which key counts. A valid StartupMode decides; without it the two older keys are combined
// into a mode.
void TestStartup::startupModeFromSettings_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<int>("mode");
    QTest::newRow("empty file") << QByteArray() << 0;
    QTest::newRow("mode 1") << QByteArray("StartupMode=1") << 1;
    QTest::newRow("mode 3") << QByteArray("StartupMode=3") << 3;
    // 7 lies outside the known modes and is read as 0, the same as an empty file.
    QTest::newRow("out of range") << QByteArray("StartupMode=7") << 0;
    // The mere presence of StartupMode settles it: although its value is 0, OpenLastFile=1 is not
    // looked at.
    QTest::newRow("mode wins over older keys") << QByteArray("StartupMode=0\nOpenLastFile=1") << 0;
    QTest::newRow("older: last file") << QByteArray("OpenLastFile=true") << 1;
    // The older keys build on each other: the last file alone gives 1, both together give 2, and
    // restoring all without the last file, in the next row, gives 0.
    QTest::newRow("older: all files") << QByteArray("OpenLastFile=true\nRestoreAllFiles=1") << 2;
    QTest::newRow("older: restore without last") << QByteArray("OpenLastFile=0\nRestoreAllFiles=1") << 0;
}

void TestStartup::startupModeFromSettings()
{
    QFETCH(QByteArray, options);
    QFETCH(int, mode);
    // A file per row: QSettings caches what it read per path.
    const QString path = m_scratch.filePath(QStringLiteral("mode-%1.ini").arg(QString::fromLatin1(QTest::currentDataTag())));
    writeFile(path, "[Options]\n" + options + "\n");
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(startupMode(settings), mode);
}

// The modes run from 0, nothing, over 1, the last file, and 2, the files that were active, to 3,
// the start-up files. Files that no longer exist are left out, and the expected names stand in the
// order of the stored list.
void TestStartup::startupFiles_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("present"); // which of the listed files exist
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"last.lkb", "act1.lkb", "act2.lkb", "start1.lkb"};
    QTest::newRow("none") << 0 << all << QStringList();
    QTest::newRow("last file") << 1 << all << QStringList{"last.lkb"};
    QTest::newRow("last file missing") << 1 << QStringList{"act1.lkb"} << QStringList();
    QTest::newRow("active files") << 2 << all << QStringList{"act1.lkb", "act2.lkb"};
    QTest::newRow("active files, one deleted") << 2 << QStringList{"act2.lkb", "last.lkb"} << QStringList{"act2.lkb"};
    // Only mode 2 falls back: when none of the active files is left, the last file is opened. The
    // row for missing start-up files shows that mode 3 opens nothing in that case.
    QTest::newRow("active all deleted falls back to last") << 2 << QStringList{"last.lkb"} << QStringList{"last.lkb"};
    QTest::newRow("start-up files") << 3 << all << QStringList{"start1.lkb"};
    QTest::newRow("start-up files missing, no fallback") << 3 << QStringList{"last.lkb"} << QStringList();
    // A count no list holds is read as far as a list can reach, at once.
    QTest::newRow("active files, hostile count") << 2 << all << QStringList{"act1.lkb", "act2.lkb"};
}

// Writes a settings file and a list file naming all four documents, but creates only those in the
// present column, so the function has to find out for itself which are missing. The folder is new
// for each row, which also keeps QSettings from answering from an earlier row's cache.
void TestStartup::startupFiles()
{
    QFETCH(int, mode);
    QFETCH(QStringList, present);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    for (const QString &name : present)
        writeFile(dir.filePath(name));
    const auto listed = [&dir](const char *name) {
        return QByteArray("\"") + QFile::encodeName(dir.filePath(QString::fromLatin1(name))) + "\"";
    };
    writeFile(dir.filePath(QStringLiteral("main.ini")), "[Options]\nStartupMode=" + QByteArray::number(mode) + "\n");
    // Paths are stored quoted; an empty entry and a gap in the numbering are skipped.
    writeFile(dir.filePath(QStringLiteral("mru.ini")),
              "[MRU]\nFile1=" + listed("last.lkb") + "\n"
              "[ActiveFiles]\nCount=4\nFile1=" + listed("act1.lkb") + "\nFile2=\"\"\nFile4=" + listed("act2.lkb") + "\n"
              "[StartupFiles]\nCount=1\nFile1=" + listed("start1.lkb") + "\n");
    // The row is recognised by the word "count" in its name. The section is opened a second time
    // at the end of the file, so its Count takes the place of the 4 while the File entries above
    // stay valid. The value is the largest a signed 32-bit number can hold, so a loop up to it
    // would take very long and could overflow its counter.
    if (QByteArray(QTest::currentDataTag()).contains("count")) {
        QFile list(dir.filePath(QStringLiteral("mru.ini")));
        QVERIFY(list.open(QIODevice::Append));
        list.write("[ActiveFiles]\nCount=2147483647\n");
    }
    const QSettings mainSettings(dir.filePath(QStringLiteral("main.ini")), QSettings::IniFormat);
    const QSettings listSettings(dir.filePath(QStringLiteral("mru.ini")), QSettings::IniFormat);
    QStringList expectedPaths;
    for (const QString &name : expected)
        expectedPaths.append(dir.filePath(name));
    QCOMPARE(startupFilesToOpen(mainSettings, listSettings), expectedPaths);
}

void TestStartup::pollBringsWindowForward_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<bool>("withDocument");
    QTest::newRow("hidden window, with a path") << false << true;
    QTest::newRow("minimised window, no path") << true << false;
}

// Plays both sides of the channel within this process: one object becomes the first instance,
// another the second, and the poll moves the message from the channel to the window.
void TestStartup::pollBringsWindowForward()
{
    QFETCH(bool, minimized);
    QFETCH(bool, withDocument);
    QString path;
    if (withDocument) {
        path = m_scratch.filePath(QStringLiteral("plans.lkb"));
        // The scratch folder outlives a test, so an old file of that name is removed before the
        // new one is made. The document object ends with this block, before the window opens the
        // same file.
        QFile::remove(path);
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
    }
    // Set for this process, not for a child, since both channels live here. It has to come before
    // the first start() so that they use this test's own folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    SingleInstanceChannel first(QStringLiteral("poll-lock"), QStringLiteral("poll-server"));
    QCOMPARE(first.start(), SingleInstanceChannel::Role::First);

    MainWindow window;
    if (minimized)
        window.showMinimized();
    // Nothing waiting: the poll leaves the window alone.
    pollSingleInstanceChannel(first, window);
    // Qt counts a minimised window as visible and one never shown as hidden, so an untouched
    // window gives exactly the value of minimized.
    QCOMPARE(window.isVisible(), minimized);

    SingleInstanceChannel second(QStringLiteral("poll-lock"), QStringLiteral("poll-server"));
    QCOMPARE(second.start(), SingleInstanceChannel::Role::Second);
    // In the row without a document the message is empty. It must still arrive, because the start
    // alone has to bring the window forward.
    QVERIFY(second.sendMessage(path));
    // The message comes in through the event loop, so it has to be waited for before the poll can
    // find it.
    QTRY_VERIFY(first.hasMessage());
    pollSingleInstanceChannel(first, window);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    // The poll takes the message out of the channel; if it stayed, the next poll would open the
    // same path again.
    QVERIFY(!first.hasMessage());
    // The path handed over opens as a document of this window.
    QCOMPARE(window.openDocumentPaths(), withDocument ? QStringList{path} : QStringList());
}

// --- the program, started as a user starts it -----------------------------------

void TestStartup::secondStartHandsOverPath_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("received"); // relative to the second start's folder when not absolute
    QTest::newRow("absolute path") << QStringLiteral("/abs/x.lkb") << QStringLiteral("/abs/x.lkb");
    // The folder "docs" is never made: the path is tidied as text and joined to the second start's
    // working folder.
    QTest::newRow("relative path arrives absolute") << QStringLiteral("docs/../plans.lkb") << QStringLiteral("plans.lkb");
    QTest::newRow("no path") << QString() << QStringLiteral("(no path)");
}

// Looks at both ends: the second start must end quickly with code 0, and the first must report the
// path it got and go on running.
void TestStartup::secondStartHandsOverPath()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    QFETCH(QString, argument);
    QFETCH(QString, received);
    const QProcessEnvironment env = childEnvironment();
    auto *first = m_started.emplace_back(new QProcess);
    QVERIFY(startFirstInstance(*first, env));

    // The second start runs in another folder than the first.
    const QString elsewhere = m_scratch.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    // Relative names are completed with the second start's folder. The text "(no path)" is what
    // the log says for a start without a file, so it is left as it is.
    if (!received.startsWith(QLatin1Char('/')) && !received.startsWith(QLatin1Char('(')))
        received = elsewhere + QLatin1Char('/') + received;

    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(elsewhere);
    QElapsedTimer clock;
    clock.start();
    second.start(program(), argument.isEmpty() ? QStringList() : QStringList{argument});
    QVERIFY(second.waitForFinished(5000));
    // A second start hands over and leaves without building a window: a few hundred
    // milliseconds on a quiet machine. The bound leaves room for a busy test machine
    // while still catching a start that goes on to open its own window.
    QVERIFY2(clock.elapsed() < timeLimitMs(3000), qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    const QByteArray expected = "[instance] message received: " + received.toUtf8();
    // readAll() hands out each piece of output only once and a line can arrive in parts, so the
    // pieces are collected until the expected text is complete.
    QByteArray log;
    QTRY_VERIFY2((log += first->readAll()).contains(expected), log.constData());
    QVERIFY(first->state() == QProcess::Running);
}

// Goes further than the log line: the files really have to be opened, which shows in the recent
// list that the running program writes to its settings.
void TestStartup::documentsOpenFromCommandLineAndSecondStart()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    const QString doc = m_scratch.filePath(QStringLiteral("first-doc.lkb"));
    const QString other = m_scratch.filePath(QStringLiteral("other-doc.lkb"));
    for (const QString &path : {doc, other}) {
        QFile::remove(path);
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
    }
    const QProcessEnvironment env = childEnvironment();
    auto *first = m_started.emplace_back(new QProcess);
    first->setProcessEnvironment(env);
    first->setProcessChannelMode(QProcess::MergedChannels);
    first->start(program(), {doc});
    QVERIFY(first->waitForStarted());

    // Every document the running program opens heads its recent list.
    const auto recent = [this] {
        // The file is searched for below the whole home folder, so the test does not depend on
        // where the settings folder lies in it. Until the program has written the file the list is
        // empty, and the waiting checks simply ask again.
        QDirIterator it(m_home->path(), {QStringLiteral("larkspan_mru.ini")}, QDir::Files,
                        QDirIterator::Subdirectories);
        if (!it.hasNext())
            return QStringList();
        const QSettings list(it.next(), QSettings::IniFormat);
        return QStringList{unquotedSettingText(list.value(QStringLiteral("MRU/File1")).toString()),
                           unquotedSettingText(list.value(QStringLiteral("MRU/File2")).toString())};
    };
    QTRY_COMPARE_WITH_TIMEOUT(recent().value(0), doc, 10000);
    // The document may be open before the program listens. Only once the socket is there can the
    // second start find an instance to hand its path to.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(serverPath()), 10000);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program(), {other});
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitCode(), 0);
    // The newest document comes first, so the one handed over pushes the first from place 1 to
    // place 2.
    QTRY_COMPARE_WITH_TIMEOUT(recent(), (QStringList{other, doc}), 10000);
    QCOMPARE(first->state(), QProcess::Running);
}

// SIGKILL cannot be caught, so the first instance has no chance to tidy up and its socket file
// stays behind. The next start must not take that file for a running program.
void TestStartup::killedFirstInstanceIsReplaced()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    const QProcessEnvironment env = childEnvironment();
    auto *first = m_started.emplace_back(new QProcess);
    QVERIFY(startFirstInstance(*first, env));
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished());

    // The next start comes up as a normal first instance ...
    auto *next = m_started.emplace_back(new QProcess);
    QFile::remove(serverPath()); // so that startFirstInstance sees the new socket
    QVERIFY(startFirstInstance(*next, env));
    // The socket shows only that the program began to listen; the short wait catches one that ends
    // right afterwards.
    QTest::qWait(300);
    QCOMPARE(next->state(), QProcess::Running);
    // ... and receives what a later start hands over.
    QProcess later;
    later.setProcessEnvironment(env);
    later.start(program(), {QStringLiteral("/after/kill.lkb")});
    QVERIFY(later.waitForFinished(5000));
    QCOMPARE(later.exitCode(), 0);
    QByteArray log;
    QTRY_VERIFY2((log += next->readAll()).contains("[instance] message received: /after/kill.lkb"), log.constData());
}

void TestStartup::externalPlatformIsKept_data()
{
    QTest::addColumn<QString>("platform");
    QTest::newRow("offscreen") << QStringLiteral("offscreen");
    QTest::newRow("minimal") << QStringLiteral("minimal");
}

// Runs the program under two platforms set from outside. If it chose its own instead, it would
// find no display and end before it listened.
void TestStartup::externalPlatformIsKept()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    QFETCH(QString, platform);
    // Without a display only the platform chosen here can start Qt at all.
    QProcessEnvironment env = childEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    auto *first = m_started.emplace_back(new QProcess);
    QVERIFY(startFirstInstance(*first, env));
    QTest::qWait(300);
    QCOMPARE(first->state(), QProcess::Running);
}

// The counterpart of the command line rows with a lone switch, tried on the real program: it has
// to come up as a normal first instance and not as a batch run.
void TestStartup::genTemplatesWithoutFolderStartsNormally()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    auto *first = m_started.emplace_back(new QProcess);
    // The lone switch is a relative name, so the absolute path expected in the log depends on this
    // folder.
    first->setWorkingDirectory(m_scratch.path());
    first->setProcessEnvironment(childEnvironment());
    first->setProcessChannelMode(QProcess::MergedChannels);
    first->start(program(), {QStringLiteral("--gen-templates")});
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(serverPath()), 10000);
    // A normal start, which takes the lone switch for the name of a document.
    const QByteArray expected = "[startup] open requested: " + m_scratch.filePath(QStringLiteral("--gen-templates")).toUtf8();
    // The start is told in the log file, not on the terminal.
    const QString logPath = m_home->filePath(QStringLiteral("data/Larkspan/log/larkspan.log"));
    // Reads the whole log anew on each try. While the file does not exist yet the text is empty,
    // and the wait goes on.
    const auto logText = [&logPath] {
        QFile file(logPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(logText().contains(expected), logText().constData(), 10000);
    QCOMPARE(first->state(), QProcess::Running);
    const QByteArray terminal = first->readAll();
    // Only the start-up and spelling lines are barred from the terminal; the lines about
    // handed-over paths and earlier crashes do appear there and are read by other tests.
    QVERIFY2(!terminal.contains("[startup]") && !terminal.contains("[spell]"), terminal.constData());
}

// The language is checked before anything is written: the run ends with code 1 and the output
// folder must not even have been made. The exit status shows that this is an orderly end and not a
// crash.
void TestStartup::genTemplatesUnknownLanguage()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    const QString out = m_scratch.filePath(QStringLiteral("unknown-out"));
    QProcess batch;
    batch.setProcessEnvironment(childEnvironment());
    batch.start(program(), {QStringLiteral("--gen-templates"), out, QStringLiteral("xx")});
    QVERIFY(batch.waitForFinished(10000));
    QCOMPARE(batch.exitStatus(), QProcess::NormalExit);
    QCOMPARE(batch.exitCode(), 1);
    const QByteArray log = batch.readAllStandardError();
    QVERIFY2(log.contains("gen-templates: unknown language 'xx' (allowed: en de es fr pt uk he cn jp ko)"),
             log.constData());
    QVERIFY(!QFileInfo::exists(out));
    // The batch mode opens no single-instance channel.
    QVERIFY(QDir(m_runtime->path()).isEmpty());
}

void TestStartup::genTemplatesWrites_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the output folder
    QTest::addColumn<QStringList>("folders");
    // In alphabetical order, because the result is compared with a folder listing sorted by name.
    // Leaving out the language means the same as "all".
    const QStringList all{"cn", "de", "en", "es", "fr", "he", "jp", "ko", "pt", "uk"};
    QTest::newRow("folder only") << QStringList() << all;
    QTest::newRow("all") << QStringList{"all"} << all;
    QTest::newRow("French only") << QStringList{"fr"} << QStringList{"fr"};
}

void TestStartup::genTemplatesWrites()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, folders);
    QTemporaryDir out;
    QProcess batch;
    batch.setProcessEnvironment(childEnvironment());
    batch.start(program(), QStringList{QStringLiteral("--gen-templates"), out.path()} + arguments);
    QVERIFY(batch.waitForFinished(60000));
    QCOMPARE(batch.exitStatus(), QProcess::NormalExit);
    // Written with QVERIFY2 and not QCOMPARE so that a failure shows what the program said on its
    // error output.
    QVERIFY2(batch.exitCode() == 0, batch.readAllStandardError().constData());
    // The listing takes in files and folders alike, so a stray file beside the language folders
    // fails the test as well.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), folders);
    for (const QString &folder : folders)
        QCOMPARE(QDir(out.filePath(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"Diary.lkt", "Notepad.lkt", "ToDo.lkt"}));
    // No window and no single-instance channel in the batch mode.
    QVERIFY(QDir(m_runtime->path()).isEmpty());
}

void TestStartup::portableModeCreatesNoUserFolder_data()
{
    QTest::addColumn<bool>("portable");
    QTest::newRow("larkspan.ini beside the program") << true;
    QTest::newRow("no marker") << false;
}

// The empty larkspan.ini beside the program is the only difference between the two rows. With it
// the program must leave the user's data folder alone; without it that folder must appear.
void TestStartup::portableModeCreatesNoUserFolder()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    QFETCH(bool, portable);
    // A copy of the program in a folder of its own, with or without the marker.
    QTemporaryDir installed;
    // A copy is used so that the marker never lands in the build folder, where it would change the
    // mode of all other tests.
    const QString copy = installed.filePath(QStringLiteral("larkspan"));
    QVERIFY(QFile::copy(program(), copy));
    if (portable)
        writeFile(installed.filePath(QStringLiteral("larkspan.ini")));

    QProcess batch;
    batch.setProcessEnvironment(childEnvironment());
    // The unknown language ends the run quickly with code 1, and by then the program has already
    // chosen its settings folder, which is all this test needs.
    batch.start(copy, {QStringLiteral("--gen-templates"), installed.filePath(QStringLiteral("out")), QStringLiteral("xx")});
    QVERIFY(batch.waitForFinished(10000));
    QCOMPARE(batch.exitCode(), 1);
    QCOMPARE(QFileInfo(m_home->filePath(QStringLiteral("data/Larkspan"))).isDir(), !portable);
}

// Stages the state after a crash without causing one: a report file and a list that names it. Both
// must be in place before the start, since the program looks for them while starting.
void TestStartup::earlierCrashIsAnnouncedAtStart()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    // What the crash handler leaves behind: the report and the record of it.
    const QString report = m_home->filePath(QStringLiteral("data/Larkspan/crashes/crash-20260101-120000-4242.dmp"));
    const QString pending = m_home->filePath(QStringLiteral("data/Larkspan/crashes-pending.txt"));
    writeFile(report, "Larkspan crash report\nsignal: 11 SIGSEGV\n");
    writeFile(pending, QFile::encodeName(report) + "\n");

    auto *first = m_started.emplace_back(new QProcess);
    QVERIFY(startFirstInstance(*first, childEnvironment()));
    const QByteArray expected = "[crash] report of an earlier crash: " + QFile::encodeName(report);
    QByteArray log;
    QTRY_VERIFY2((log += first->readAll()).contains(expected), log.constData());
    // Announced once: the record is gone, the report stays.
    QVERIFY(!QFileInfo::exists(pending));
    QVERIFY(QFileInfo::exists(report));
}

// --- fonts -----------------------------------------------------------------------

void TestStartup::cjkTextHasGlyphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("cn") << QStringLiteral("文件 新建 打开");
    QTest::newRow("jp") << QStringLiteral("ファイル 新規作成");
    QTest::newRow("ko") << QStringLiteral("파일 새로 만들기");
}

// Lays the text out with the program's own start-up font and looks at the glyphs chosen, without
// drawing anything. The result depends on the fonts installed on the machine.
void TestStartup::cjkTextHasGlyphs()
{
    // Glyph 0 is the box a font draws for a character it lacks.
    QFETCH(QString, text);
    QTextLayout layout(text, startupApplicationFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Without any runs the loop below would have nothing to check and the test would pass for no
    // reason.
    QVERIFY(!runs.isEmpty());
    // Where the main font lacks a character Qt can take another font, which gives a run of its
    // own; the message therefore names the font of the run that failed.
    for (const QGlyphRun &run : runs) {
        for (quint32 glyph : run.glyphIndexes())
            QVERIFY2(glyph != 0, qPrintable(run.rawFont().familyName()));
    }
}

// --- no display ------------------------------------------------------------------

void TestStartup::noDisplayMessageNamesDisplay_data()
{
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("reason");
    QTest::newRow("default, DISPLAY unset") << QString() << QString() << QString()
                                            << QStringLiteral("no display (DISPLAY is not set)");
    // A Wayland display is set, but only xcb was asked for, so the message must not mention it.
    // The "wayland unset" row checks the reverse.
    QTest::newRow("xcb, DISPLAY unset") << QStringLiteral("xcb") << QString() << QStringLiteral("wayland-0")
                                        << QStringLiteral("no display (DISPLAY is not set)");
    QTest::newRow("xcb with options, DISPLAY set") << QStringLiteral("xcb:nograb") << QStringLiteral(":7") << QString()
                                                   << QStringLiteral("cannot connect to display :7 (DISPLAY)");
    QTest::newRow("wayland unset") << QStringLiteral("wayland") << QStringLiteral(":0") << QString()
                                   << QStringLiteral("no Wayland display (WAYLAND_DISPLAY is not set)");
    // Each platform in the list gives its own reason, in the order of the list and joined by a
    // semicolon.
    QTest::newRow("wayland then xcb")
        << QStringLiteral("wayland;xcb") << QString() << QStringLiteral("wayland-1")
        << QStringLiteral("cannot connect to Wayland display wayland-1 (WAYLAND_DISPLAY); no display (DISPLAY is not set)");
    QTest::newRow("other plug-in") << QStringLiteral("eglfs") << QString() << QString()
                                   << QStringLiteral("the platform plug-in \"eglfs\" could not be started");
}

void TestStartup::noDisplayMessageNamesDisplay()
{
    QFETCH(QString, platforms);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, reason);
    QCOMPARE(noDisplayMessage(platforms, display, wayland),
             QStringLiteral("larkspan: cannot open a window: %1. Run it in a desktop session, or under xvfb-run.")
                 .arg(reason));
}

void TestStartup::startWithoutDisplayIsNoCrash_data()
{
    QTest::addColumn<QString>("display"); // empty: DISPLAY not set
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("DISPLAY not set")
        << QString()
        << QByteArray("larkspan: cannot open a window: no display (DISPLAY is not set). "
                      "Run it in a desktop session, or under xvfb-run.\n");
    // A display number nothing listens on.
    QTest::newRow("DISPLAY names no server")
        << QStringLiteral(":4711")
        << QByteArray("larkspan: cannot open a window: cannot connect to display :4711 (DISPLAY). "
                      "Run it in a desktop session, or under xvfb-run.\n");
}

// The program has to notice the missing display itself and end with code 1 and one plain line.
// Left to Qt, a failed platform start would abort the process, which would look like a crash.
void TestStartup::startWithoutDisplayIsNoCrash()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    QFETCH(QString, display);
    QFETCH(QByteArray, line);
    QProcessEnvironment env = childEnvironment();
    // Replaces the offscreen platform, which works without a display and would hide the case.
    // DISPLAY is absent from the environment here and is added only for the row that names a
    // server.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess start;
    start.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    start.start(program(), {});
    QVERIFY(start.waitForFinished(10000));
    QVERIFY2(clock.elapsed() < timeLimitMs(2000), qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    QCOMPARE(start.exitCode(), 1);
    // Compared as a whole, so any further line on the error output, from Qt for instance, fails
    // the test.
    QCOMPARE(start.readAllStandardError(), line);
    QCOMPARE(start.readAllStandardOutput(), QByteArray());
    // Not a crash: no report, and nothing for the next start to announce.
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral("data/Larkspan/crashes"))));
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral("data/Larkspan/crashes-pending.txt"))));
    // Starts once more with the same home folder, this time with a working platform, to see that
    // the failed start left nothing to announce.
    auto *next = m_started.emplace_back(new QProcess);
    QVERIFY(startFirstInstance(*next, childEnvironment()));
    QTest::qWait(300);
    QVERIFY(!next->readAll().contains("[crash]"));
}

// With xcb and no DISPLAY a start with a window would fail, as the test above shows. That the
// templates are written all the same proves that the batch mode needs no connection to a display.
void TestStartup::genTemplatesNeedsNoDisplay()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    QProcessEnvironment env = childEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QTemporaryDir out;
    QProcess batch;
    batch.setProcessEnvironment(env);
    batch.start(program(), {QStringLiteral("--gen-templates"), out.path(), QStringLiteral("en")});
    QVERIFY(batch.waitForFinished(30000));
    QCOMPARE(batch.exitStatus(), QProcess::NormalExit);
    QVERIFY2(batch.exitCode() == 0, batch.readAllStandardError().constData());
    QCOMPARE(QDir(out.filePath(QStringLiteral("en"))).entryList(QDir::Files, QDir::Name),
             (QStringList{"Diary.lkt", "Notepad.lkt", "ToDo.lkt"}));
}

// Takes a real crash through all its stages: the signal, the report file, the message on the
// terminal and the announcement by the next start.
void TestStartup::fatalSignalOfRunningInstanceIsReported()
{
    if (qEnvironmentVariableIsEmpty("LARK_BUILD_DIR"))
        QSKIP("needs the built program (run through ctest)");
    auto *first = m_started.emplace_back(new QProcess);
    QVERIFY(startFirstInstance(*first, childEnvironment()));
    // Kept now because QProcess gives 0 as the process id once the child has ended, and the name
    // of the report contains it.
    const qint64 pid = first->processId();
    ::kill(pid_t(pid), SIGSEGV);
    QVERIFY(first->waitForFinished(10000));
    // The program must still end by the signal after writing its report; an orderly exit would
    // hide the crash from whoever started it.
    QCOMPARE(first->exitStatus(), QProcess::CrashExit);
    const QDir crashes(m_home->filePath(QStringLiteral("data/Larkspan/crashes")));
    // The id at the end of the pattern ties the report to this very process, and exactly one is
    // expected.
    const QStringList reports = crashes.entryList({QStringLiteral("crash-*-%1.dmp").arg(pid)}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    const QString report = crashes.filePath(reports.constFirst());
    QVERIFY(first->readAll().contains("A crash report was saved to:\n" + QFile::encodeName(report)));

    auto *next = m_started.emplace_back(new QProcess);
    // The crashed instance may have left its socket file behind, and startFirstInstance() would
    // take that for the new program being ready.
    QFile::remove(serverPath());
    QVERIFY(startFirstInstance(*next, childEnvironment()));
    const QByteArray expected = "[crash] report of an earlier crash: " + QFile::encodeName(report);
    QByteArray log;
    QTRY_VERIFY2((log += next->readAll()).contains(expected), log.constData());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
