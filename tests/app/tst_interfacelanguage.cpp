#include "app/mainwindow.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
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
    void titleNamesTheNotepadAsItsTab_data();
    void titleNamesTheNotepadAsItsTab();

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

void TestInterfaceLanguage::titleNamesTheNotepadAsItsTab_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German") << "de" << "Notizbuch";
    QTest::newRow("English") << "en" << "Notebook";
}

void TestInterfaceLanguage::titleNamesTheNotepadAsItsTab()
{
    // A system notepad keeps its English name in the file; the title shows the
    // name its tab shows.
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.lkb"));
    {
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
        document.close();
    }
    writeLanguage(code);
    MainWindow w;
    w.openFile(path);
    QCoreApplication::processEvents();
    LarkFileWindow *file = w.activeFileWindow();
    QVERIFY(file);
    file->addNotepad(QStringLiteral("Notebook"), file->document()->model().rootFolderGid, QColor(Qt::yellow), -1);
    QCoreApplication::processEvents();
    QMdiSubWindow *sub = w.mdiArea()->activeSubWindow();
    QVERIFY(sub);
    QCOMPARE(sub->windowTitle(), QStringLiteral("notes.lkb - ") + shown);
}

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
