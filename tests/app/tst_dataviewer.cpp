#include "nextmodal.h"

#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "platform/settingspaths.h"
#include "scripting/scripthost.h"
#include "scripting/ui/dialogexpressioneval.h"
#include "scripting/ui/luacodeeditor.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QImage>
#include <QTextBlock>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

// Magic > Data Viewer in the running program.
class TestDataViewer : public QObject
{
    Q_OBJECT

private slots:
    void testFromTheMenu();
    void hostileTexts_data();
    void hostileTexts();
    void logLinesCannotBeForged();
};

void TestDataViewer::testFromTheMenu()
{
    QTemporaryDir dir;
    settingsFilePath() = dir.filePath(QStringLiteral("larkspan.ini"));
    QFile::remove(DialogExpressionEval::settingsPath());
    MainWindow window;
    window.show();
    window.logPane()->timestampsBox()->setChecked(false);
    QAction *entry = window.commandAction(commandIdByName(QStringLiteral("TL_EVAL_EXPR")));
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());

    QString result;
    bool stayedOpen = false;
    QVERIFY(answerNextModal([&] { entry->trigger(); },
                            [&](QWidget *modal) {
                                auto *viewer = qobject_cast<DialogExpressionEval *>(modal);
                                QVERIFY(viewer);
                                QCOMPARE(viewer->windowTitle(), QStringLiteral("Data Viewer"));
                                QTest::keyClicks(viewer->editor(), QStringLiteral("1+1"));
                                viewer->resultEdit()->setFocus();
                                QTest::keyClick(viewer->resultEdit(), Qt::Key_Return);
                                result = viewer->resultEdit()->text();
                                QTest::keyClick(viewer, Qt::Key_Escape);
                                stayedOpen = viewer->isVisible();
                                keepPicture(viewer, QStringLiteral("data-viewer"));
                                viewer->accept();
                            }));
    QCOMPARE(result, QStringLiteral("Dec=2 Hex=2"));
    QVERIFY(stayedOpen);
    QCOMPARE(window.logPane()->textArea()->toPlainText(), QStringLiteral("[Test] Dec=2 Hex=2"));
    QFile::remove(DialogExpressionEval::settingsPath());
    settingsFilePath().clear();
}

// Texts that crashed, froze or flooded the window: each gives its error or its
// cut text in the Result line, the window paints again at once, and the log
// pane shows its line at once.
void TestDataViewer::hostileTexts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("result"); // what the Result line begins with
    QTest::newRow("coroutines nested without end")
        << "local function f() coroutine.wrap(f)() end f()" << "script nested too deeply";
    QTest::newRow("gsub callbacks nested without end")
        << "local function f(s) return (s:gsub('.', f)) end return f('abc')" << "script nested too deeply";
    QTest::newRow("pattern backtracking for minutes")
        << "return string.find(('a'):rep(40), ('a?'):rep(40) .. ('a'):rep(40))" << "script timed out after 5 s";
    QTest::newRow("ten million characters") << "return ('R'):rep(1e7)" << "RRRR";
    QTest::newRow("hundred megabyte error") << "error(('E'):rep(1e8), 0)" << "EEEE";
    QTest::newRow("fifty megabyte log line") << "Log(('L'):rep(5e7)) return 1" << "Dec=1 Hex=1";
}

void TestDataViewer::hostileTexts()
{
    QFETCH(QString, script);
    QFETCH(QString, result);
    QTemporaryDir dir;
    settingsFilePath() = dir.filePath(QStringLiteral("larkspan.ini"));
    QFile::remove(DialogExpressionEval::settingsPath());
    MainWindow window;
    window.show();
    LarkLogPane *pane = window.logPane();
    DialogExpressionEval viewer(&window);
    viewer.show();
    viewer.editor()->setPlainText(script);
    viewer.resultEdit()->setFocus();
    QTest::keyClick(viewer.resultEdit(), Qt::Key_Return);
    const QString shown = viewer.resultEdit()->text();
    QVERIFY2(shown.startsWith(result), qPrintable(shown.left(100)));
    QVERIFY2(shown.size() < 2100, qPrintable(QString::number(shown.size())));
    if (shown.size() > 2000)
        QVERIFY(shown.contains(QStringLiteral("[cut: ")));

    QElapsedTimer clock;
    clock.start();
    const QImage picture = viewer.grab().toImage();
    QVERIFY(!picture.isNull());
    keepPicture(&viewer, QStringLiteral("data-viewer-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    window.findChild<QDockWidget *>(QStringLiteral("ScriptLogDock"))->show();
    QVERIFY(!window.grab().isNull());
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    for (QTextBlock block = pane->textArea()->document()->begin(); block.isValid(); block = block.next())
        QVERIFY(block.length() <= LarkLogPane::MaximumLineLength + 100);
    QFile::remove(DialogExpressionEval::settingsPath());
    settingsFilePath().clear();
}

// A Log text with line breaks shows as one entry: the lines after its first
// are marked as its continuation, so no script can write what looks like the
// program's own line.
void TestDataViewer::logLinesCannotBeForged()
{
    QTemporaryDir dir;
    settingsFilePath() = dir.filePath(QStringLiteral("larkspan.ini"));
    MainWindow window;
    window.logPane()->timestampsBox()->setChecked(false);
    DialogExpressionEval viewer(&window);
    QCOMPARE(viewer.evaluate(QStringLiteral(R"(Log('done\nRule "x" failed: y\r\nz') return 1)")),
             QStringLiteral("Dec=1 Hex=1"));
    QCOMPARE(window.logPane()->textArea()->toPlainText(),
             QStringLiteral("done\n\u21b3 Rule \"x\" failed: y\n\u21b3 z"));
    window.logPane()->textArea()->clear();
    viewer.evaluate(QStringLiteral(R"(Log(('line\n'):rep(1000)))"));
    QCOMPARE(window.logPane()->textArea()->document()->blockCount(), ScriptHost::MaxLogLines + 1);
    QVERIFY(window.logPane()->textArea()->toPlainText().endsWith(QStringLiteral("[cut: 1,001 lines in all]")));
    settingsFilePath().clear();
}

QTEST_MAIN(TestDataViewer)
#include "tst_dataviewer.moc"
