// A new document appears whole or not at all. The test starts itself as a
// child process that creates a document, kills it with SIGKILL at a random
// moment of the creation, and looks at what is left: nothing at the path, or
// a document that opens and holds exactly what a new document holds. The next
// creation into the folder succeeds and clears away what the killed one left.

#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/stagedfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace fixture;

namespace {

// Set in the child's environment; its one argument is the path to create.
const char *const kChildVariable = "LARK_CREATE_CRASH_CHILD";
constexpr int kRounds = 40;

int runChild(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return 2;
    LarkDocument doc;
    // The parent times the kill from this line.
    fputs("start\n", stdout);
    fflush(stdout);
    QString error;
    if (!doc.createNew(arguments.at(1), QStringLiteral("en"), &error)) {
        fprintf(stderr, "createNew failed: %s\n", qPrintable(error));
        return 1;
    }
    fputs("done\n", stdout);
    fflush(stdout);
    return 0;
}

QStringList contentOf(const QString &path)
{
    LarkDocument doc;
    QString error;
    if (!doc.open(path, &error))
        return {QStringLiteral("<does not open: ") + error + u'>'};
    return dumpAll(LarkDocumentAccess::db(doc).connection());
}

// What the folder holds besides the document and SQLite's files of it.
QStringList leftovers(const QString &folder, const QString &document)
{
    QStringList out;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name != document && !name.startsWith(document + u'-'))
            out << name;
    }
    return out;
}

// A temporary as a writer killed on the way leaves it: the file, its
// write-ahead log and a lock naming a process that is not running.
bool plantStaleTemporary(const QString &temp)
{
    for (const QString &file : {temp, temp + QStringLiteral("-wal")}) {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write("half a document") < 0)
            return false;
    }
    QFile lock(temp + QStringLiteral(".lock"));
    return lock.open(QIODevice::WriteOnly)
           && lock.write("2147483646\ntst_createcrash\n" + QSysInfo::machineHostName().toUtf8() + "\n") > 0;
}

} // namespace

class TestCreateCrash : public QObject
{
    Q_OBJECT

private slots:
    void staleTemporariesGoLiveOnesStay();
    void copyClearsStaleTemporaries();
    void unwrittenLockOfANewFileIsCleared();
    void killedCreateLeavesNothingOrAWholeDocument();
};

void TestCreateCrash::staleTemporariesGoLiveOnesStay()
{
    QTemporaryDir dir;
    QVERIFY(plantStaleTemporary(dir.filePath(QStringLiteral("old.lkb.AbC123.tmp"))));
    // One being written right now by a living writer (this process).
    StagedFile live(dir.filePath(QStringLiteral("busy.lkb")));
    QVERIFY(live.begin());
    {
        QFile f(live.path());
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A file of the user's that merely looks similar.
    {
        QFile f(dir.filePath(QStringLiteral("notes.txt.123456.tmp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    LarkDocument doc;
    QString error;
    QVERIFY2(doc.createNew(dir.filePath(QStringLiteral("new.lkb")), QStringLiteral("en"), &error),
             qPrintable(error));
    doc.close();
    QStringList expected{QFileInfo(live.path()).fileName(), QFileInfo(live.path()).fileName() + ".lock",
                         QStringLiteral("notes.txt.123456.tmp")};
    expected.sort();
    QCOMPARE(leftovers(dir.path(), QStringLiteral("new.lkb")), expected);

    live.discard();
    QCOMPARE(leftovers(dir.path(), QStringLiteral("new.lkb")), QStringList{"notes.txt.123456.tmp"});
}

void TestCreateCrash::copyClearsStaleTemporaries()
{
    // A copy killed on the way left its temporary beside the target.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("copy.lkb"));
    QVERIFY(plantStaleTemporary(target + QStringLiteral(".x1Y2z3.tmp")));
    LarkDocument doc;
    QVERIFY(doc.createNew(dir.filePath(QStringLiteral("source.lkb")), QStringLiteral("en")));
    QString error;
    QVERIFY2(doc.copyDatabaseTo(target, &error), qPrintable(error));
    QStringList left = leftovers(dir.path(), QStringLiteral("copy.lkb"));
    left.removeIf([](const QString &name) { return name.startsWith(QLatin1StringView("source.lkb")); });
    QCOMPARE(left, QStringList());
    QCOMPARE(contentOf(target), dumpAll(LarkDocumentAccess::db(doc).connection()));
}

// A creation killed while it wrote the document's lock leaves the lock empty,
// and the next creation at the path comes a moment later: it takes the lock
// all the same, and closing leaves nothing beside the document.
void TestCreateCrash::unwrittenLockOfANewFileIsCleared()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("new.lkb"));
    {
        QFile lock(target + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
    }
    LarkDocument doc;
    QVERIFY(doc.createNew(target, QStringLiteral("en")));
    QLockFile probe(target + QStringLiteral(".lock"));
    qint64 pid = 0;
    QString host;
    QString application;
    QVERIFY(probe.getLockInfo(&pid, &host, &application));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    doc.close();
    QCOMPARE(leftovers(dir.path(), QStringLiteral("new.lkb")), QStringList());
}

void TestCreateCrash::killedCreateLeavesNothingOrAWholeDocument()
{
    QTemporaryDir referenceDir;
    const QString reference = referenceDir.filePath(QStringLiteral("reference.lkb"));
    {
        LarkDocument doc;
        QVERIFY(doc.createNew(reference, QStringLiteral("en")));
    }
    const QStringList expected = contentOf(reference);
    QVERIFY(expected.size() > 20);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("new.lkb"));
    const auto startChild = [&target](QProcess &child) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {target});
        if (!child.waitForStarted())
            return false;
        while (!child.canReadLine() && child.state() == QProcess::Running)
            child.waitForReadyRead(5000);
        return child.readLine() == QByteArray("start\n");
    };
    // Kills spread over a little more than one creation takes, timed as the
    // kills are: from the child's start line, seen from here, on this
    // machine as loaded as it is now. The quickest of three runs sets the
    // span, so one run slowed by the load does not push most kills past the end.
    qint64 quickest = std::numeric_limits<qint64>::max();
    for (int calibration = 0; calibration < 3; ++calibration) {
        QProcess child;
        QVERIFY(startChild(child));
        QElapsedTimer timer;
        timer.start();
        while (child.state() == QProcess::Running)
            child.waitForReadyRead(0);
        quickest = qMin(quickest, timer.nsecsElapsed() / 1000);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(contentOf(target), expected);
        QVERIFY(QFile::remove(target));
    }
    const qint64 span = qMax<qint64>(500, quickest * 3 / 2);
    int cutShort = 0;
    int leftNothing = 0;
    for (int round = 0; round < kRounds; ++round) {
        const QString where = QStringLiteral("round %1: ").arg(round);
        QRandomGenerator rng(quint32(round) * 7919u + 11u);
        const qint64 delayNanoseconds = qint64(rng.bounded(quint32(span))) * 1000;

        QProcess child;
        QVERIFY2(startChild(child), qPrintable(where + child.errorString()));
        QElapsedTimer delay;
        delay.start();
        while (delay.nsecsElapsed() < delayNanoseconds && child.state() == QProcess::Running)
            child.waitForReadyRead(0);
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            QVERIFY2(child.waitForFinished(5000), qPrintable(where + QStringLiteral("the killed child did not end")));
        }
        if (child.exitStatus() == QProcess::CrashExit)
            ++cutShort;
        else
            QCOMPARE(child.exitCode(), 0);

        if (QFileInfo::exists(target)) {
            QCOMPARE(contentOf(target), expected);
            QVERIFY(QFile::remove(target));
        } else {
            ++leftNothing;
        }
        // The next creation clears away whatever the killed one left beside it.
        LarkDocument next;
        QString error;
        QVERIFY2(next.createNew(target, QStringLiteral("en"), &error), qPrintable(where + error));
        next.close();
        const QStringList left = leftovers(dir.path(), QStringLiteral("new.lkb"));
        QVERIFY2(left.isEmpty(), qPrintable(where + left.join(u' ')));
        QCOMPARE(contentOf(target), expected);
        QVERIFY(QFile::remove(target));
    }
    qInfo("%d of %d creations killed on the way, %d of them leaving nothing at the path", cutShort, kRounds,
          leftNothing);
    // Most kills must fall inside the creation, or the test shows nothing.
    QVERIFY2(cutShort >= kRounds / 2, qPrintable(QString::number(cutShort)));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(app.arguments());
    TestCreateCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_createcrash.moc"
