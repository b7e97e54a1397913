#include "platform/settingspaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Where the configuration folder lies: beside the program when the portable marker
// is there, else in the user's data folder, which is then created.
class TestSettingsPaths : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void portableMarker_data();
    void portableMarker();
    void perUserFolderIsCreated();
    void folderStateFile_data();
    void folderStateFile();

private:
    QTemporaryDir m_home;
    QString m_perUser;
};

void TestSettingsPaths::initTestCase()
{
    QVERIFY(m_home.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    m_perUser = m_home.filePath(QStringLiteral("data/Larkspan"));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), m_perUser);
}

void TestSettingsPaths::portableMarker_data()
{
    QTest::addColumn<QString>("marker");
    QTest::newRow("lower case") << QStringLiteral("larkspan.ini");
    QTest::newRow("capitalised") << QStringLiteral("Larkspan.ini");
}

void TestSettingsPaths::portableMarker()
{
    QFETCH(QString, marker);
    QDir(m_perUser).removeRecursively();
    QTemporaryDir program;
    QFile file(program.filePath(marker));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QCOMPARE(settingsDirectoryFor(program.path()), program.path());
    QCOMPARE(settingsDirectoryFor(program.path() + QLatin1Char('/')), program.path());
    QVERIFY2(!QFileInfo::exists(m_perUser), "portable mode must not create the per-user folder");
}

void TestSettingsPaths::perUserFolderIsCreated()
{
    QDir(m_perUser).removeRecursively();
    QTemporaryDir program;
    QCOMPARE(settingsDirectoryFor(program.path()), m_perUser);
    QVERIFY(QFileInfo(m_perUser).isDir());
    // A marker of another name does not count.
    QFile other(program.filePath(QStringLiteral("larkspan.ini.bak")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QCOMPARE(settingsDirectoryFor(program.path()), m_perUser);
}

void TestSettingsPaths::folderStateFile_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("expected");
    QTest::newRow("extension dropped, lower case")
        << QStringLiteral("/data/Report.LKB") << QStringLiteral("/data/larkspan_report_folder.ini");
    QTest::newRow("two dots keep all before the last")
        << QStringLiteral("/work/Plans.2025.lkb") << QStringLiteral("/work/larkspan_plans.2025_folder.ini");
    QTest::newRow("no extension") << QStringLiteral("/work/Notes") << QStringLiteral("/work/larkspan_notes_folder.ini");
}

void TestSettingsPaths::folderStateFile()
{
    QFETCH(QString, document);
    QFETCH(QString, expected);
    QCOMPARE(documentFolderStateFilePath(document), expected);
}

QTEST_GUILESS_MAIN(TestSettingsPaths)
#include "tst_settingspaths.moc"
