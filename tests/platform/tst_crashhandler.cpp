#include "platform/crashhandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <cstring>

// The write through a null pointer is the point; the undefined-behaviour
// checker would otherwise report it on stderr before the handler speaks.
__attribute__((no_sanitize_undefined)) static void writeThroughNull()
{
    volatile int *volatile target = nullptr;
    *target = 42;
}

// A child copy of this program installs the handler and then fails on purpose;
// the test looks at what it left behind and how it ended.
static int crashChild(const char *how)
{
    installCrashHandler();
    if (std::strcmp(how, "raise-segv") == 0)
        std::raise(SIGSEGV);
    if (std::strcmp(how, "null-write") == 0)
        writeThroughNull();
    if (std::strcmp(how, "abort") == 0)
        std::abort();
    if (std::strcmp(how, "fpe") == 0)
        std::raise(SIGFPE);
    return 0; // "none": a clean exit writes nothing
}

class TestCrashHandler : public QObject
{
    Q_OBJECT
private slots:
    void fatalSignalWritesOneReport_data();
    void fatalSignalWritesOneReport();
    void cleanExitWritesNothing();
    void missingDataFolderIsCreated();
    void reportsAreAnnouncedOnce();

private:
    struct ChildResult
    {
        qint64 pid = 0;
        int shellStatus = -1; // 128 + signal when the child died by a signal
    };
    // The child's stderr goes to errorFile.
    ChildResult runChild(const QString &dataHome, const QString &how,
                         const QString &errorFile = QStringLiteral("/dev/null"));
};

TestCrashHandler::ChildResult TestCrashHandler::runChild(const QString &dataHome, const QString &how,
                                                        const QString &errorFile)
{
    // Through a shell, which reports death by a signal as 128 + the signal number.
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    shell.setProcessEnvironment(env);
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("\"$0\" --crash-child \"$1\" 2>\"$2\" & p=$!; wait $p; echo \"$p $?\""),
                 QCoreApplication::applicationFilePath(), how, errorFile});
    ChildResult result;
    if (!shell.waitForFinished(30000))
        return result;
    const QStringList words = QString::fromLatin1(shell.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    if (words.size() == 2) {
        result.pid = words.at(0).toLongLong();
        result.shellStatus = words.at(1).toInt();
    }
    return result;
}

void TestCrashHandler::fatalSignalWritesOneReport_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signal");
    QTest::newRow("raised SIGSEGV") << QStringLiteral("raise-segv") << int(SIGSEGV);
    QTest::newRow("null pointer write") << QStringLiteral("null-write") << int(SIGSEGV);
    QTest::newRow("abort") << QStringLiteral("abort") << int(SIGABRT);
    QTest::newRow("SIGFPE") << QStringLiteral("fpe") << int(SIGFPE);
}

void TestCrashHandler::fatalSignalWritesOneReport()
{
    QFETCH(QString, how);
    QFETCH(int, signal);
    QTemporaryDir home;
    const QString errorFile = home.filePath(QStringLiteral("stderr.txt"));
    const ChildResult child = runChild(home.path(), how, errorFile);
    QVERIFY(child.pid > 0);
    QCOMPARE(child.shellStatus, 128 + signal);

    const QDir crashes(home.filePath(QStringLiteral("Larkspan/crashes")));
    const QStringList files = crashes.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QRegularExpression pattern(QStringLiteral("^crash-(\\d{8})-(\\d{6})-(\\d+)\\.dmp$"));
    const QRegularExpressionMatch match = pattern.match(files.constFirst());
    QVERIFY2(match.hasMatch(), qPrintable(files.constFirst()));
    QCOMPARE(match.captured(3).toLongLong(), child.pid);
    // The name carries the local date of the crash (allowing for a midnight in between).
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    QVERIFY2(match.captured(1) == today || match.captured(1) == yesterday, qPrintable(match.captured(1)));

    QFile report(crashes.filePath(files.constFirst()));
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    QVERIFY2(text.contains(QStringLiteral("signal: %1 ").arg(signal)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("address: 0x")), qPrintable(text));
    // The backtrace names the program that failed.
    QVERIFY2(text.contains(QStringLiteral("backtrace:\n")) && text.contains(QStringLiteral("tst_crashhandler")),
             qPrintable(text));

    // The user's only word of it on the terminal, naming the report.
    QFile err(errorFile);
    QVERIFY(err.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(err.readAll()),
             QStringLiteral("Larkspan has encountered an unexpected error and must close.\n\n"
                            "A crash report was saved to:\n%1\n\n"
                            "Please send this file to the developer.\n")
                 .arg(crashes.filePath(files.constFirst())));
}

void TestCrashHandler::cleanExitWritesNothing()
{
    QTemporaryDir home;
    const ChildResult child = runChild(home.path(), QStringLiteral("none"));
    QCOMPARE(child.shellStatus, 0);
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("Larkspan"))));
}

void TestCrashHandler::missingDataFolderIsCreated()
{
    // A fresh account may not even have its data folder yet.
    QTemporaryDir home;
    const QString dataHome = home.filePath(QStringLiteral("not/yet/there"));
    const ChildResult child = runChild(dataHome, QStringLiteral("raise-segv"));
    QCOMPARE(child.shellStatus, 128 + SIGSEGV);
    const QStringList files = QDir(dataHome + QStringLiteral("/Larkspan/crashes")).entryList(QDir::Files);
    QCOMPARE(files, QStringList{QStringLiteral("crash-%1-%2.dmp").arg(files.value(0).mid(6, 15)).arg(child.pid)});
}

void TestCrashHandler::reportsAreAnnouncedOnce()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QCOMPARE(crashReportFolder(), home.filePath(QStringLiteral("Larkspan/crashes")));
    QVERIFY(takeUnannouncedCrashReports().isEmpty());

    runChild(home.path(), QStringLiteral("raise-segv"));
    runChild(home.path(), QStringLiteral("abort"));
    const QStringList reports = takeUnannouncedCrashReports();
    QStringList onDisk;
    const QDir crashes(crashReportFolder());
    for (const QString &name : crashes.entryList(QDir::Files, QDir::Time | QDir::Reversed))
        onDisk.append(crashes.filePath(name));
    QCOMPARE(QSet<QString>(reports.begin(), reports.end()), QSet<QString>(onDisk.begin(), onDisk.end()));
    QCOMPARE(reports.size(), 2);
    // The next start has nothing more to say; the reports themselves stay.
    QVERIFY(takeUnannouncedCrashReports().isEmpty());
    QCOMPARE(crashes.entryList(QDir::Files).size(), 2);
    qputenv("XDG_DATA_HOME", oldHome);
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--crash-child") == 0)
        return crashChild(argv[2]);
    QCoreApplication app(argc, argv);
    TestCrashHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashhandler.moc"
