#include "app/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

// The window speaks the language of the settings file from its first start:
// the program's catalogue (compiled into the program), the toolkit's texts and
// the locale's names. A language without a catalogue keeps the English texts.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windowSpeaksTheSettingsLanguage_data();
    void windowSpeaksTheSettingsLanguage();

private:
    void writeLanguage(const QString &code);
};

void TestInterfaceLanguage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_interfacelanguage"));
}

void TestInterfaceLanguage::writeLanguage(const QString &code)
{
    const QString ini = MainWindow::settingsIniPath();
    QVERIFY(QDir().mkpath(QFileInfo(ini).absolutePath()));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("[General]\nLanguage=%1\n").arg(code).toUtf8());
}

void TestInterfaceLanguage::cleanup()
{
    // An English window takes the catalogues out again, for the tests after this one.
    writeLanguage(QStringLiteral("en"));
    MainWindow english;
    QCOMPARE(QCoreApplication::translate("DialogFind", "Find"), QStringLiteral("Find"));
}

void TestInterfaceLanguage::windowSpeaksTheSettingsLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("find");     // the program's own catalogue
    QTest::addColumn<QString>("cancel");   // the toolkit's catalogue
    QTest::addColumn<QString>("december"); // the locale's month name
    QTest::addColumn<QString>("viewMenu");
    QTest::newRow("German") << "de" << "Suchen" << "Abbrechen" << "Dezember" << "&Ansicht";
    QTest::newRow("Japanese") << "jp" << QString::fromUtf8("検索") << QString::fromUtf8("キャンセル")
                              << QString::fromUtf8("12月") << QString::fromUtf8("表示(&V)");
    QTest::newRow("English") << "en" << "Find" << "Cancel" << QString() << "&View";
}

void TestInterfaceLanguage::windowSpeaksTheSettingsLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, find);
    QFETCH(QString, cancel);
    QFETCH(QString, december);
    QFETCH(QString, viewMenu);
    writeLanguage(code);
    MainWindow w;
    QCOMPARE(QCoreApplication::translate("DialogFind", "Find"), find);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    if (!december.isEmpty())
        QCOMPARE(QLocale().monthName(12), december);
    w.createMenus();
    QAction *view = w.menuBar()->actions().value(2);
    QVERIFY(view);
    QCOMPARE(view->text(), viewMenu);
}

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
