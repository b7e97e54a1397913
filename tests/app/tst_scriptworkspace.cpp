/*
 * Drives the script workspace dialog from a real main window and checks the outcome in memory, in
 * the log pane and in the document file. Each test creates a document in a temporary directory,
 * lets that object go, opens the file in a MainWindow and hands the dialog's work to
 * answerNextModal as a callback. Both tests point the shared settingsFilePath() into their
 * directory before building the window and clear it at the end, so they must run one after the
 * other.
 */
#include "filevalue.h"
#include "nextmodal.h"

#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "platform/settingspaths.h"
#include "scripting/ui/dialogglobalrules.h"
#include "scripting/ui/luacodeeditor.h"
#include "scripting/ui/rulelisteditor.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Magic > Script Workspace in the running program.
class TestScriptWorkspace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void addTestAndKeepARule();
    void emptyListLeavesNoRules();
};

void TestScriptWorkspace::addTestAndKeepARule()
{
    QTemporaryDir dir;
    settingsFilePath() = dir.filePath(QStringLiteral("larkspan.ini"));
    const QString path = dir.filePath(QStringLiteral("workspace.lkb"));
    {
        // The inner scope ends this object before the window opens the same path, so the two never
        // hold the file together.
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
    }
    MainWindow window;
    window.show();
    // Timestamps would change from run to run and break the exact comparison of the log text
    // further down.
    window.logPane()->timestampsBox()->setChecked(false);
    QAction *entry = window.commandAction(commandIdByName(QStringLiteral("TL_GLOBAL_RULES")));
    QVERIFY(entry);
    QVERIFY(!entry->isEnabled());

    window.openFile(path);
    QTRY_COMPARE(window.fileWindows().size(), 1);
    QTRY_VERIFY(entry->isEnabled());
    // The first callback starts the command, the second works the dialog. A failed QVERIFY in the
    // second returns from that callback only, so results are checked again after the call.
    QVERIFY(answerNextModal([&] { entry->trigger(); },
                            [&](QWidget *modal) {
                                auto *workspace = qobject_cast<DialogGlobalRules *>(modal);
                                QVERIFY(workspace);
                                workspace->editor()->addRule();
                                workspace->editor()->scriptEditor()->setPlainText(QStringLiteral("Log('hello')"));
                                for (QPushButton *b : workspace->findChildren<QPushButton *>())
                                    if (b->text() == QLatin1String("Test Rule"))
                                        QTest::mouseClick(b, Qt::LeftButton);
                                keepPicture(workspace, QStringLiteral("script-workspace"));
                                workspace->accept();
                            }));
    // The script's own output comes first, then the result line; the space after "OK:" is part of
    // the expected text.
    QCOMPARE(window.logPane()->textArea()->toPlainText(), QStringLiteral("hello\n[Test] OK: "));
    window.onClose();
    QApplication::processEvents();

    {
        LarkDocument reopened;
        QVERIFY(reopened.open(path));
        QCOMPARE(reopened.model().globalRules.size(), 1);
        QCOMPARE(reopened.model().globalRules.at(0).script, QStringLiteral("Log('hello')"));
        // The test never sets a name, so Script_1 is the one the program gave the new rule.
        QCOMPARE(reopened.model().globalRules.at(0).name, QStringLiteral("Script_1"));
    }

    // The rules the program wrote keep the file trusted; the same rule
    // changed by another tool is asked about.
    QVERIFY(!answerNextModal([&] { window.openFile(path); QTest::qWait(150); }, [](QWidget *) {}));
    window.onClose();
    QApplication::processEvents();
    {
        LarkDocument outside;
        QVERIFY(outside.open(path));
        // Writes through the document's database access instead of the workspace dialog, so only
        // the stored script differs from what the program saved.
        QVERIFY(LarkDocumentAccess::db(outside).saveGlobalRule(0, QStringLiteral("Script_1"), QStringLiteral("Log('changed')"), 0, 1));
    }
    QString asked;
    QVERIFY(answerNextModal([&] { window.openFile(path); QTest::qWait(150); },
                            [&](QWidget *box) { asked = box->windowTitle(); }));
    QCOMPARE(asked, QStringLiteral("Document contains scripts"));
    settingsFilePath().clear();
}

void TestScriptWorkspace::emptyListLeavesNoRules()
{
    QTemporaryDir dir;
    settingsFilePath() = dir.filePath(QStringLiteral("larkspan.ini"));
    const QString path = dir.filePath(QStringLiteral("rules.lkb"));
    {
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
        QVERIFY(LarkDocumentAccess::db(document).saveGlobalRule(0, QStringLiteral("Old"), QStringLiteral("-- old"), 0, 0));
    }
    MainWindow window;
    window.openFile(path);
    QTRY_COMPARE(window.fileWindows().size(), 1);
    LarkDocument *document = window.fileWindows().first()->document();
    QCOMPARE(document->model().globalRules.size(), 1);
    // Here the command goes through dispatchCommand, not through the menu action as in the other
    // test.
    QVERIFY(answerNextModal([&] { window.dispatchCommand(commandIdByName(QStringLiteral("TL_GLOBAL_RULES"))); },
                            [&](QWidget *modal) {
                                auto *workspace = qobject_cast<DialogGlobalRules *>(modal);
                                QVERIFY(workspace);
                                // The row is made current first because the removal works on the
                                // current rule.
                                workspace->editor()->ruleList()->setCurrentRow(0);
                                workspace->editor()->removeCurrentRule();
                                QCOMPARE(workspace->editor()->ruleList()->count(), 0);
                                clickButtonLabelled(workspace, QStringLiteral("&OK"));
                            }));
    QVERIFY(document->model().globalRules.isEmpty());
    // Counts the rows in the file itself while the window still has it open, which shows that OK
    // wrote the removal and did not just empty the model.
    QCOMPARE(fileValue(path, QStringLiteral("SELECT count(*) FROM global_rules")), QStringLiteral("0"));
    settingsFilePath().clear();
}

QTEST_MAIN(TestScriptWorkspace)
#include "tst_scriptworkspace.moc"
