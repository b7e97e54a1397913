#include "larkauth/larkauth.h"
#include "platform/larkauth/helperprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The helper's command line, its PowerShell commands and its switch runs: in
// process through the seams, and on the built program with a stand-in
// "powershell.exe" script that records what it was given.
Q_DECLARE_METATYPE(LarkAuthMode)

class TestLarkAuth : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void quoteForPowerShell_data();
    void quoteForPowerShell();
    void commandNamesTheExecutable_data();
    void commandNamesTheExecutable();
    void modeFromArguments_data();
    void modeFromArguments();
    void switchRun_data();
    void switchRun();

    void builtHelper_data();
    void builtHelper();
    void slowPowerShellCountsAsFailure();

private:
    // A copy of the built helper in a folder of its own, so that a test decides
    // what lies beside it.
    QString copyHelper(const QTemporaryDir &folder);
    // Writes an executable "powershell.exe" into the folder that records its
    // name and arguments, one a line, then sleeps and exits with the code.
    void writeStandIn(const QString &folder, const QString &record, int exitCode, int sleepSeconds = 0);
    static QStringList readLines(const QString &path);
};

void TestLarkAuth::cleanup()
{
    setLarkAuthRunner({});
    setLarkAuthElevationCheck({});
    setLarkAuthCandidateFolder({});
}

QString TestLarkAuth::copyHelper(const QTemporaryDir &folder)
{
    const QString copy = folder.filePath(QStringLiteral("larkauth"));
    if (!QFile::copy(QStringLiteral(LARK_AUTH_PROGRAM), copy))
        return {};
    return copy;
}

void TestLarkAuth::writeStandIn(const QString &folder, const QString &record, int exitCode, int sleepSeconds)
{
    QFile script(folder + QStringLiteral("/powershell.exe"));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(QStringLiteral("#!/bin/sh\n"
                                "{ basename \"$0\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '%1'\n"
                                "sleep %2\n"
                                "exit %3\n")
                     .arg(record)
                     .arg(sleepSeconds)
                     .arg(exitCode)
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
}

QStringList TestLarkAuth::readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// --- quoting and the command -----------------------------------------------------

void TestLarkAuth::quoteForPowerShell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("apostrophe") << QStringLiteral("ab'c") << QStringLiteral("'ab''c'");
    QTest::newRow("typographic in a path")
        << QStringLiteral("D:\\Tools\u2019x\\App\\larkspan.exe") << QStringLiteral("'D:\\Tools\u2019\u2019x\\App\\larkspan.exe'");
    QTest::newRow("U+0027") << QStringLiteral("a'b") << QStringLiteral("'a''b'");
    QTest::newRow("U+2018") << QStringLiteral("a\u2018b") << QStringLiteral("'a\u2018\u2018b'");
    QTest::newRow("U+2019") << QStringLiteral("a\u2019b") << QStringLiteral("'a\u2019\u2019b'");
    QTest::newRow("U+201A") << QStringLiteral("a\u201Ab") << QStringLiteral("'a\u201A\u201Ab'");
    QTest::newRow("U+201B") << QStringLiteral("a\u201Bb") << QStringLiteral("'a\u201B\u201Bb'");
    QTest::newRow("an attempt to end the literal")
        << QStringLiteral("Tools\u2019; Start-Process x; \u2019")
        << QStringLiteral("'Tools\u2019\u2019; Start-Process x; \u2019\u2019'");
    QTest::newRow("everything else unchanged")
        << QStringLiteral("C:\\a \"b\" $x `y\u201C\u201D;") << QStringLiteral("'C:\\a \"b\" $x `y\u201C\u201D;'");
    QTest::newRow("empty") << QString() << QStringLiteral("''");
}

void TestLarkAuth::quoteForPowerShell()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(::quoteForPowerShell(text), quoted);
}

void TestLarkAuth::commandNamesTheExecutable_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("cmdlet");
    QTest::newRow("add") << true << QStringLiteral("Add-MpPreference");
    QTest::newRow("remove") << false << QStringLiteral("Remove-MpPreference");
}

void TestLarkAuth::commandNamesTheExecutable()
{
    QFETCH(bool, add);
    QFETCH(QString, cmdlet);
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("lark'x"));
    QVERIFY(QDir().mkpath(folder));
    QFile program(folder + QLatin1Char('/') + mainProgramFileName());
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();

    QStringList seen;
    setLarkAuthCandidateFolder(folder);
    setLarkAuthRunner([&](const QString &name, const QStringList &arguments) {
        seen = QStringList{name} + arguments;
        return true;
    });
    const LarkAuthResult result = changeAllowedApplications(add);

    const QString text = cmdlet + QStringLiteral(" -ControlledFolderAccessAllowedApplications '")
        + temp.path() + QStringLiteral("/lark''x/") + mainProgramFileName() + QLatin1Char('\'');
    QCOMPARE(seen, (QStringList{QStringLiteral("powershell.exe"), QStringLiteral("-NoProfile"),
                                QStringLiteral("-ExecutionPolicy"), QStringLiteral("Bypass"),
                                QStringLiteral("-Command"), text}));
    QCOMPARE(result.failures, 0);
    QCOMPARE(result.changedNames, QStringList{mainProgramFileName()});
}

void TestLarkAuth::modeFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<LarkAuthMode>("mode");
    QTest::newRow("none") << QStringList() << LarkAuthMode::Dialog;
    QTest::newRow("/auto") << QStringList{QStringLiteral("/auto")} << LarkAuthMode::Add;
    QTest::newRow("/AUTO") << QStringList{QStringLiteral("/AUTO")} << LarkAuthMode::Add;
    QTest::newRow("-auto among others")
        << QStringList{QStringLiteral("x.txt"), QStringLiteral("-auto")} << LarkAuthMode::Add;
    QTest::newRow("/uninstall") << QStringList{QStringLiteral("/uninstall")} << LarkAuthMode::Remove;
    QTest::newRow("-Uninstall") << QStringList{QStringLiteral("-Uninstall")} << LarkAuthMode::Remove;
    QTest::newRow("/auto -uninstall")
        << QStringList{QStringLiteral("/auto"), QStringLiteral("-uninstall")} << LarkAuthMode::Remove;
    QTest::newRow("-uninstall /auto")
        << QStringList{QStringLiteral("-uninstall"), QStringLiteral("/auto")} << LarkAuthMode::Remove;
    QTest::newRow("/auto:1") << QStringList{QStringLiteral("/auto:1")} << LarkAuthMode::Dialog;
    QTest::newRow("auto") << QStringList{QStringLiteral("auto")} << LarkAuthMode::Dialog;
    QTest::newRow("--auto") << QStringList{QStringLiteral("--auto")} << LarkAuthMode::Dialog;
    QTest::newRow("/uninstall:x") << QStringList{QStringLiteral("/uninstall:x")} << LarkAuthMode::Dialog;
}

void TestLarkAuth::modeFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(LarkAuthMode, mode);
    QCOMPARE(larkAuthModeFromArguments(arguments), mode);
}

// --- switch runs in process --------------------------------------------------------

void TestLarkAuth::switchRun_data()
{
    QTest::addColumn<bool>("elevated");
    QTest::addColumn<QString>("beside"); // "", "file" or "folder"
    QTest::addColumn<bool>("runnerSucceeds");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("runs");
    QTest::newRow("not elevated") << false << QStringLiteral("file") << true << 2 << 0;
    QTest::newRow("nothing beside") << true << QString() << true << 0 << 0;
    QTest::newRow("a folder of that name") << true << QStringLiteral("folder") << true << 0 << 0;
    QTest::newRow("change succeeds") << true << QStringLiteral("file") << true << 0 << 1;
    QTest::newRow("change fails") << true << QStringLiteral("file") << false << 1 << 1;
}

void TestLarkAuth::switchRun()
{
    QFETCH(bool, elevated);
    QFETCH(QString, beside);
    QFETCH(bool, runnerSucceeds);
    QFETCH(int, exitCode);
    QFETCH(int, runs);
    QTemporaryDir temp;
    const QString program = temp.filePath(mainProgramFileName());
    if (beside == QLatin1String("file")) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (beside == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(program));
    }
    int seenRuns = 0;
    setLarkAuthCandidateFolder(temp.path());
    setLarkAuthElevationCheck([&] { return elevated; });
    setLarkAuthRunner([&](const QString &, const QStringList &) {
        ++seenRuns;
        return runnerSucceeds;
    });
    for (LarkAuthMode mode : {LarkAuthMode::Add, LarkAuthMode::Remove}) {
        seenRuns = 0;
        QCOMPARE(runLarkAuthSwitch(mode), exitCode);
        QCOMPARE(seenRuns, runs);
    }
}

// --- the built helper ----------------------------------------------------------------

void TestLarkAuth::builtHelper_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("beside");     // "", "file" or "folder"
    QTest::addColumn<QString>("standIn");    // where "powershell.exe" lies: "path", "none", "cwd", "helper"
    QTest::addColumn<int>("scriptExit");
    QTest::addColumn<bool>("unprivileged");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("cmdlet");     // empty: the script must not run

    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    const QString add = QStringLiteral("Add-MpPreference");
    const QString remove = QStringLiteral("Remove-MpPreference");
    QTest::newRow("add") << s("/auto") << s("file") << s("path") << 0 << false << 0 << add;
    QTest::newRow("remove") << s("-uninstall") << s("file") << s("path") << 0 << false << 0 << remove;
    QTest::newRow("PowerShell fails") << s("/auto") << s("file") << s("path") << 1 << false << 1 << add;
    QTest::newRow("nothing beside") << s("/auto") << s("") << s("path") << 0 << false << 0 << QString();
    QTest::newRow("a folder of that name") << s("/auto") << s("folder") << s("path") << 0 << false << 0 << QString();
    QTest::newRow("no PowerShell on PATH") << s("/auto") << s("file") << s("none") << 0 << false << 1 << QString();
    QTest::newRow("only in the working folder") << s("/auto") << s("file") << s("cwd") << 0 << false << 1 << QString();
    QTest::newRow("only beside the helper") << s("/auto") << s("file") << s("helper") << 0 << false << 1 << QString();
    QTest::newRow("not elevated") << s("/auto") << s("file") << s("path") << 0 << true << 2 << QString();
}

void TestLarkAuth::builtHelper()
{
    QFETCH(QString, argument);
    QFETCH(QString, beside);
    QFETCH(QString, standIn);
    QFETCH(int, scriptExit);
    QFETCH(bool, unprivileged);
    QFETCH(int, exitCode);
    QFETCH(QString, cmdlet);
    if (!isProcessElevated())
        QSKIP("the built helper runs elevated only when the tests do");

    QTemporaryDir helperFolder;
    QTemporaryDir scripts;
    QTemporaryDir work;
    QTemporaryDir empty;
    const QString helper = copyHelper(helperFolder);
    QVERIFY(!helper.isEmpty());
    const QString program = helperFolder.filePath(mainProgramFileName());
    if (beside == QLatin1String("file")) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (beside == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(program));
    }

    const QString record = work.filePath(QStringLiteral("record.txt"));
    QString path = empty.path() + QStringLiteral(":/usr/bin:/bin");
    if (standIn == QLatin1String("path")) {
        writeStandIn(scripts.path(), record, scriptExit);
        path = scripts.path() + QLatin1Char(':') + path;
    } else if (standIn == QLatin1String("cwd")) {
        writeStandIn(work.path(), record, scriptExit);
        path = QStringLiteral(".:") + path;
    } else if (standIn == QLatin1String("helper")) {
        writeStandIn(helperFolder.path(), record, scriptExit);
        path = helperFolder.path() + QLatin1Char(':') + path;
    }

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), path);
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(work.path());
    if (unprivileged) {
        // Another user must be able to reach the copy and start it.
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(helperFolder.path(), open));
        run.start(QStringLiteral("/usr/bin/setpriv"),
                  {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                   QStringLiteral("--"), helper, argument});
    } else {
        run.start(helper, {argument});
    }
    QVERIFY(run.waitForFinished(15000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), exitCode);

    if (cmdlet.isEmpty()) {
        QVERIFY(!QFileInfo::exists(record));
        return;
    }
    QCOMPARE(readLines(record),
             (QStringList{QStringLiteral("powershell.exe"), QStringLiteral("-NoProfile"),
                          QStringLiteral("-ExecutionPolicy"), QStringLiteral("Bypass"), QStringLiteral("-Command"),
                          cmdlet + QStringLiteral(" -ControlledFolderAccessAllowedApplications '") + program
                              + QLatin1Char('\'')}));
}

void TestLarkAuth::slowPowerShellCountsAsFailure()
{
    if (!isProcessElevated())
        QSKIP("the built helper runs elevated only when the tests do");
    QTemporaryDir helperFolder;
    QTemporaryDir scripts;
    const QString helper = copyHelper(helperFolder);
    QVERIFY(!helper.isEmpty());
    QFile file(helperFolder.filePath(mainProgramFileName()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString record = scripts.filePath(QStringLiteral("record.txt"));
    writeStandIn(scripts.path(), record, 0, 6);

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), scripts.path() + QStringLiteral(":/usr/bin:/bin"));
    run.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    run.start(helper, {QStringLiteral("/auto")});
    QVERIFY(run.waitForFinished(15000));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(run.exitCode(), 1);
    QVERIFY2(elapsed >= 4900 && elapsed < 5900, qPrintable(QString::number(elapsed)));
    // The script was started, and left to finish on its own.
    QVERIFY(QFileInfo::exists(record));
}

QTEST_GUILESS_MAIN(TestLarkAuth)
#include "tst_larkauth.moc"
