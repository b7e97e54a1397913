#include "nextmodal.h"

#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "platform/settingspaths.h"
#include "scripting/ui/dialogexpressioneval.h"
#include "scripting/ui/luacodeeditor.h"

#include <QAction>
#include <QCheckBox>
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

QTEST_MAIN(TestDataViewer)
#include "tst_dataviewer.moc"
