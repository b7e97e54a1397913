#include "platform/settingstext.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The tolerant readers and the written forms of settings values, read back through
// real INI files as a user or an older version would have left them.
class TestSettingsText : public QObject
{
    Q_OBJECT
private slots:
    void readBool_data();
    void readBool();
    void readBoolMissingKeyGivesDefault();
    void boolTextRoundTrips();
    void quoted_data();
    void quoted();
    void unquoted_data();
    void unquoted();

private:
    QTemporaryDir m_dir;
};

void TestSettingsText::readBool_data()
{
    QTest::addColumn<QByteArray>("stored"); // the value as it stands in the INI file
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("TRUE with blanks") << QByteArray("\" TRUE \"") << true;
    QTest::newRow("True mixed case") << QByteArray("True") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("2") << QByteArray("2") << false;
    QTest::newRow("-1") << QByteArray("-1") << false;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("yes") << QByteArray("yes") << false;
    QTest::newRow("on") << QByteArray("on") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestSettingsText::readBool()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, expected);
    const QString path = m_dir.filePath(QStringLiteral("bool.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Options]\nFlag=" + stored + "\n");
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    // The default is the opposite of the expectation, so a missed read shows.
    QCOMPARE(readBoolSetting(settings, QStringLiteral("Options/Flag"), !expected), expected);
}

void TestSettingsText::readBoolMissingKeyGivesDefault()
{
    const QSettings settings(m_dir.filePath(QStringLiteral("absent.ini")), QSettings::IniFormat);
    QCOMPARE(readBoolSetting(settings, QStringLiteral("Options/Missing"), true), true);
    QCOMPARE(readBoolSetting(settings, QStringLiteral("Options/Missing"), false), false);
}

void TestSettingsText::boolTextRoundTrips()
{
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Options/On"), boolSettingText(true));
        settings.setValue(QStringLiteral("Options/Off"), boolSettingText(false));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("On=1\n") && text.contains("Off=0\n"), text.constData());
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(readBoolSetting(settings, QStringLiteral("Options/On"), false), true);
    QCOMPARE(readBoolSetting(settings, QStringLiteral("Options/Off"), true), false);
}

void TestSettingsText::quoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
    QTest::newRow("plain") << QStringLiteral("DELL U2415, 1") << QStringLiteral("\"DELL U2415, 1\"");
    QTest::newRow("inner quote") << QStringLiteral("say \"hi\"") << QStringLiteral("\"say \\\"hi\\\"\"");
    QTest::newRow("backslash stays single") << QStringLiteral("C:\\Docs") << QStringLiteral("\"C:\\Docs\"");
}

void TestSettingsText::quoted()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(quotedSettingText(text), expected);
    QCOMPARE(unquotedSettingText(quotedSettingText(text)), text);
}

void TestSettingsText::unquoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quoted path with escaped quote")
        << QStringLiteral("\"/home/a/My \\\"Plans\\\".lkb\"") << QStringLiteral("/home/a/My \"Plans\".lkb");
    QTest::newRow("unquoted older value") << QStringLiteral("/home/a/plans.lkb") << QStringLiteral("/home/a/plans.lkb");
    QTest::newRow("opening quote only kept") << QStringLiteral("\"/home/a") << QStringLiteral("\"/home/a");
    QTest::newRow("single quote becomes empty") << QStringLiteral("\"") << QString();
    QTest::newRow("pair of quotes") << QStringLiteral("\"\"") << QString();
    QTest::newRow("escape without enclosing quotes") << QStringLiteral("a\\\"b") << QStringLiteral("a\"b");
    QTest::newRow("other backslashes untouched") << QStringLiteral("\"C:\\new\\table\"") << QStringLiteral("C:\\new\\table");
}

void TestSettingsText::unquoted()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(unquotedSettingText(text), expected);
}

QTEST_GUILESS_MAIN(TestSettingsText)
#include "tst_settingstext.moc"
