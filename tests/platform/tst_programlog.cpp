#include "platform/programlog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList g_passedOn;

void catchPassedOn(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_passedOn.append(text);
}

} // namespace

// The program log: every line in its file, the set-up notes there only.
class TestProgramLog : public QObject
{
    Q_OBJECT

private slots:
    void notesGoToTheFileOnly();
    void unwritableLogChangesNothing();
};

void TestProgramLog::notesGoToTheFileOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log/larkspan.log"));
    const QtMessageHandler testHandler = qInstallMessageHandler(catchPassedOn);
    g_passedOn.clear();
    QVERIFY(installProgramLog(path));
    qInfo("[backup] an ordinary line");
    qCInfo(larkLogFileOnly, "[spell] a set-up note");
    qCWarning(larkLogFileOnly, "[secrets] a warning note");
    removeProgramLog();
    qCInfo(larkLogFileOnly, "[spell] after the log is gone");
    qInstallMessageHandler(testHandler);

    QCOMPARE(g_passedOn, (QStringList{"[backup] an ordinary line", "[spell] after the log is gone"}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(file.readAll());
    QVERIFY(logged.contains(QLatin1String("[backup] an ordinary line")));
    QVERIFY(logged.contains(QLatin1String("[spell] a set-up note")));
    QVERIFY(logged.contains(QLatin1String("[secrets] a warning note")));
    QVERIFY(!logged.contains(QLatin1String("after the log is gone")));
}

void TestProgramLog::unwritableLogChangesNothing()
{
    QTemporaryDir dir;
    // A folder where the file should be.
    const QString path = dir.filePath(QStringLiteral("larkspan.log"));
    QVERIFY(QDir().mkpath(path));
    const QtMessageHandler testHandler = qInstallMessageHandler(catchPassedOn);
    g_passedOn.clear();
    QVERIFY(!installProgramLog(path));
    qCInfo(larkLogFileOnly, "[spell] a set-up note");
    qInstallMessageHandler(testHandler);
    QCOMPARE(g_passedOn, QStringList{"[spell] a set-up note"});
}

QTEST_GUILESS_MAIN(TestProgramLog)
#include "tst_programlog.moc"
