/*
 * Drives the rule list editor alone and inside the Script Workspace dialog, and follows the rules
 * from the rows into the document and its file. Edits live in the editor until rules() collects
 * them; storeRules() then writes that list to the document as one undoable step. Tests that need a
 * document call window(), which opens a new file and starts its script engine, with a fake host
 * recording log lines and questions. The others pass a null window, which the editor accepts.
 */
#include "scripting/scriptfixture.h"

#include "modalhelper.h"
#include "scripting/ui/dialogglobalrules.h"
#include "scripting/ui/dialogrulebuilder.h"
#include "scripting/ui/luacodeeditor.h"
#include "scripting/ui/rulelisteditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// Builds an enabled rule; fields not named here keep the defaults of LarkRule.
LarkRule rule(int seq, const QString &name, int trigger, const QString &script = QString())
{
    LarkRule r;
    r.seq = seq;
    r.name = name;
    r.triggerType = trigger;
    r.script = script;
    r.enabled = true;
    return r;
}

} // namespace

// The rule list editor and the Script Workspace that stores the global rules.
class TestRuleListEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first init(), so the API is in place before window() starts an engine.
    void initTestCase() { installScriptApi(); }
    void init();
    void cleanup();

    void triggerKinds_data();
    void triggerKinds();
    void addRemoveAndNames();
    void uncommittedRowsAndForeignTriggers();
    void testRule();
    void testAsksWhenScriptsAreOff();
    void visualEditor();
    void workspaceStoresAsOneEdit();
    void workspaceKeepsOldRulesWhenAWriteFails();
    void workspaceKeysAndGeometry();

private:
    // Opens a new document in the test's folder. The window belongs to m_window, so the reference
    // holds until cleanup() or the next call, which replaces it.
    LarkFileWindow &window(const QString &sql = QString());

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
    std::unique_ptr<LarkFileWindow> m_window;
};

// Runs before each test and each data row, so no file, log line or question count carries over.
void TestRuleListEditor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
}

void TestRuleListEditor::cleanup()
{
    // The window goes first, while the folder with its open file and the host its scripts report
    // to still exist.
    m_window.reset();
    m_host.reset();
    m_dir.reset();
}

LarkFileWindow &TestRuleListEditor::window(const QString &sql)
{
    // The SQL fills the file before the window opens it, so the rules it inserts are in the model
    // as soon as this method returns.
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("rules.lkb"), sql);
    m_window = std::make_unique<LarkFileWindow>();
    QString error;
    // QVERIFY returns without a value, which a method that must return a reference cannot do, so a
    // failure ends the program here.
    if (!m_window->openFile(path, &error))
        qFatal("cannot open: %s", qPrintable(error));
    m_window->loadViewState();
    m_window->show();
    // Starting the engine may already ask the host whether scripts may run, so a test has to set
    // the host's answer before it calls window().
    m_window->document()->scriptEngine.start();
    return *m_window;
}

void TestRuleListEditor::triggerKinds_data()
{
    QTest::addColumn<LarkGid>("folder");
    QTest::addColumn<int>("entries");
    QTest::newRow("global") << LarkGid(0) << 4;
    QTest::newRow("root folder") << LarkGid(2) << 7;
    QTest::newRow("another folder") << LarkGid(4) << 5;
}

void TestRuleListEditor::triggerKinds()
{
    QFETCH(LarkGid, folder);
    QFETCH(int, entries);
    RuleListEditor editor(nullptr, folder);
    QCOMPARE(editor.triggerBox()->count(), entries);
    // The last entry's data is the trigger number, which need not be its index: folder 4 has five
    // entries, yet the one at index 4 carries 6. Code that reads the box must therefore go by the
    // data.
    QCOMPARE(editor.triggerBox()->itemData(entries - 1).toInt(), entries == 4 ? 3 : 6);
}

void TestRuleListEditor::addRemoveAndNames()
{
    RuleListEditor editor(nullptr, 0);
    // With no rule there is nothing to edit, so the name field is disabled, and it must be so
    // again once the last rule is removed.
    QVERIFY(!editor.nameEdit()->isEnabled());
    editor.addRule();
    QList<LarkRule> rules = editor.rules();
    QCOMPARE(rules.size(), 1);
    QCOMPARE(rules.at(0).name, QStringLiteral("Script_1"));
    QCOMPARE(rules.at(0).seq, 0);
    QCOMPARE(rules.at(0).triggerType, 0);
    QVERIFY(rules.at(0).enabled);
    QCOMPARE(editor.ruleList()->currentRow(), 0);
    QVERIFY(editor.nameEdit()->isEnabled());
    editor.removeCurrentRule();
    QVERIFY(!editor.nameEdit()->isEnabled());
    QVERIFY(editor.nameEdit()->text().isEmpty());

    // After one of three rules is removed, the new one gets seq 2, the row it stands in, instead
    // of counting on to 3.
    editor.setRules({rule(0, QStringLiteral("a"), 0), rule(1, QStringLiteral("b"), 1), rule(2, QStringLiteral("c"), 2)});
    editor.removeCurrentRule();
    editor.addRule();
    rules = editor.rules();
    QCOMPARE(rules.size(), 3);
    QCOMPARE(rules.last().seq, 2);

    // An emptied name becomes the generated one; blanks around a name go.
    editor.ruleList()->setCurrentRow(0);
    editor.nameEdit()->clear();
    // Leaving a row is what commits its fields, so the generated name shows up in row 0 only after
    // this change of row.
    editor.ruleList()->setCurrentRow(1);
    QCOMPARE(editor.ruleList()->item(0)->text(), QStringLiteral("Script_1"));
    editor.nameEdit()->setText(QStringLiteral("  Name  "));
    // The current row was not left, so rules() has to commit the pending name itself, trimmed.
    QCOMPARE(editor.rules().at(1).name, QStringLiteral("Name"));
}

void TestRuleListEditor::uncommittedRowsAndForeignTriggers()
{
    RuleListEditor editor(nullptr, 4);
    // Rule 3 has no name, so the list shows a label made from its seq. Trigger 7 is not among the
    // entries of this folder's box.
    editor.setRules({rule(3, QString(), 0), rule(4, QStringLiteral("imported"), 7),
                     rule(5, QStringLiteral("open"), LarkRule::OnFileOpen)});
    QCOMPARE(editor.ruleList()->item(0)->text(), QStringLiteral("Rule 3"));
    // The box is unticked in a row that is not current, so the change must be kept without the
    // row's fields being loaded.
    editor.ruleList()->item(2)->setCheckState(Qt::Unchecked);
    editor.ruleList()->setCurrentRow(1);
    // An unlisted trigger leaves the box without a choice. Committing that row must keep the 7 and
    // not store the -1 or the first entry.
    QCOMPARE(editor.triggerBox()->currentIndex(), -1);
    // Visiting row 2 and then row 0 commits rows 1 and 2 although nothing was edited in them, so
    // merely looking at a rule must not alter it.
    editor.ruleList()->setCurrentRow(2);
    editor.ruleList()->setCurrentRow(0);
    const QList<LarkRule> rules = editor.rules();
    QCOMPARE(rules.at(1).triggerType, 7);
    QCOMPARE(rules.at(2).triggerType, int(LarkRule::OnFileOpen));
    QVERIFY(!rules.at(2).enabled);
}

void TestRuleListEditor::testRule()
{
    LarkFileWindow &w = window();
    LarkDocument &doc = *w.document();
    const LarkGid item = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("x"));
    QVERIFY(item);
    // The item went straight into the document, so the window has to reload before the view can
    // make it current.
    w.reloadFromDocument();
    QVERIFY(w.currentViewPanel() && w.currentViewPanel()->currentView());
    // The current item is what the tested script receives as _item, which the set_item_done()
    // script further down depends on.
    w.currentViewPanel()->currentView()->setCurrentItem(item);

    RuleListEditor editor(&w, 0);
    editor.addRule();
    // A bare expression works as a script and its value becomes the result; no "return" is needed.
    editor.scriptEditor()->setPlainText(QStringLiteral("1+2"));
    editor.testRule();
    QCOMPARE(editor.resultEdit()->text(), QStringLiteral("OK: 3"));
    QCOMPARE(m_host->lines, QStringList{QStringLiteral("[Test] OK: 3")});

    editor.scriptEditor()->clear();
    editor.testRule();
    QCOMPARE(editor.resultEdit()->text(), QStringLiteral("(empty script)"));
    // An empty script is not run, so the log keeps its single line from the first test.
    QCOMPARE(m_host->lines.size(), 1);
    // Blanks do not count as empty: this script runs and yields an empty value after "OK: ".
    editor.scriptEditor()->setPlainText(QStringLiteral("  "));
    editor.testRule();
    QCOMPARE(editor.resultEdit()->text(), QStringLiteral("OK: "));

    // The test is an edit of the document: undone by Undo.
    editor.scriptEditor()->setPlainText(QStringLiteral("set_item_done(_item, true)"));
    editor.testRule();
    QVERIFY(doc.model().item(item)->done);
    QVERIFY(doc.performUndo());
    QVERIFY(!doc.model().item(item)->done);

    // Without a window there is no document to run against, and the editor says so in the result
    // field.
    RuleListEditor orphan(nullptr, 0);
    orphan.addRule();
    orphan.scriptEditor()->setPlainText(QStringLiteral("1"));
    orphan.testRule();
    QCOMPARE(orphan.resultEdit()->text(), QStringLiteral("(no document)"));
}

void TestRuleListEditor::testAsksWhenScriptsAreOff()
{
    // The refusal must be set before window(), because the rule with the file-open trigger makes
    // the engine ask while it starts. That is the first question.
    m_host->answer = false;
    LarkFileWindow &w = window(rootRule(0, QStringLiteral("open"), QStringLiteral("Log(1)"), 4));
    QCOMPARE(m_host->questions, 1);
    RuleListEditor editor(&w, 0);
    editor.addRule();
    editor.scriptEditor()->setPlainText(QStringLiteral("Log('ran')"));
    editor.testRule();
    // One refusal does not settle the matter: testing a rule asks again, and after a second "no"
    // the script is not run.
    QCOMPARE(m_host->questions, 2);
    QCOMPARE(editor.resultEdit()->text(), QStringLiteral("Error: Scripts are disabled for this document"));
    QVERIFY(!m_host->lines.contains(QStringLiteral("ran")));
}

void TestRuleListEditor::visualEditor()
{
    RuleListEditor editor(nullptr, 0);
    editor.addRule();
    editor.nameEdit()->setText(QStringLiteral("Mine"));
    editor.scriptEditor()->setPlainText(QStringLiteral("Log(\"a\") -- why"));
    // The script cannot be shown exactly: the question comes first; No
    // leaves everything.
    QString asked;
    // The answer is arranged before the call, because openVisualEditor() does not return while its
    // modal box is open.
    whenModal<QDialog>([&](QDialog *box) {
        asked = box->windowTitle();
        box->reject();
    }, 3000);
    editor.openVisualEditor();
    QCOMPARE(asked, QStringLiteral("Rule Builder"));
    QCOMPARE(editor.scriptEditor()->toPlainText(), QStringLiteral("Log(\"a\") -- why"));

    // A script of no steps opens empty; OK writes the Lua of the steps, the
    // name stays.
    editor.scriptEditor()->clear();
    // The builder is accepted as it opened, so no steps turn back into an empty script.
    whenModal<DialogRuleBuilder>([](DialogRuleBuilder *builder) {
        QVERIFY(builder->steps().isEmpty());
        builder->accept();
    }, 3000);
    editor.openVisualEditor();
    QCOMPARE(editor.scriptEditor()->toPlainText(), QString());
    QCOMPARE(editor.rules().at(0).name, QStringLiteral("Mine"));
}

void TestRuleListEditor::workspaceStoresAsOneEdit()
{
    // The ids are unordered and have gaps, so the check below shows that storing numbers the rules
    // 0, 1, 2 afresh.
    LarkFileWindow &w = window(QStringLiteral(
        "INSERT INTO global_rules (id, name, script, trigger_type, enabled) VALUES (5, 'a', 'x', 0, 1), "
        "(9, 'b', 'y', 1, 1), (2, 'c', 'z', 2, 1);"));
    LarkDocument &doc = *w.document();
    // A copy, not a reference, since storing replaces the list in the model.
    const QList<LarkRule> before = doc.model().globalRules;
    QCOMPARE(before.size(), 3);
    DialogGlobalRules dialog(&w, m_dir->path());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Script Workspace"));
    dialog.editor()->ruleList()->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(DialogGlobalRules::storeRules(doc, dialog.rules()));
    QCOMPARE(doc.model().globalRules.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(doc.model().globalRules.at(i).seq, i);
    QVERIFY(!doc.model().globalRules.at(1).enabled);

    // A single undo has to bring back the old ids as well as the enabled state; a store made of
    // several undo steps would fail here.
    QVERIFY(doc.performUndo());
    QCOMPARE(doc.model().globalRules.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QVERIFY(doc.model().globalRules.at(i).sameStoredRule(before.at(i)));
    // Opening the file again reads the rules from disk, so this checks what was written and not
    // just the model.
    doc.close();
    QVERIFY(doc.open(m_dir->filePath(QStringLiteral("rules.lkb"))));
    QCOMPARE(doc.model().globalRules.size(), 3);
    // An empty list is a valid thing to store and removes the rules that were there.
    QVERIFY(DialogGlobalRules::storeRules(doc, {}));
    QVERIFY(doc.model().globalRules.isEmpty());
}

void TestRuleListEditor::workspaceKeepsOldRulesWhenAWriteFails()
{
    // The trigger lets the row with id 0 in and refuses id 1, so the write fails halfway, after
    // the old rule has had to make room. Only a rollback of the whole step can bring "old" back.
    LarkFileWindow &w = window(QStringLiteral(
        "INSERT INTO global_rules (id, name, script, trigger_type, enabled) VALUES (0, 'old', 'x', 0, 1);"
        "CREATE TRIGGER refuse BEFORE INSERT ON global_rules WHEN NEW.id = 1 "
        "BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    LarkDocument &doc = *w.document();
    QVERIFY(!DialogGlobalRules::storeRules(doc, {rule(0, QStringLiteral("n1"), 0), rule(1, QStringLiteral("n2"), 0)}));
    QCOMPARE(doc.model().globalRules.size(), 1);
    QCOMPARE(doc.model().globalRules.at(0).name, QStringLiteral("old"));
    // The model was checked above; opening the file again checks that the failed write left
    // nothing on disk either.
    doc.close();
    QVERIFY(doc.open(m_dir->filePath(QStringLiteral("rules.lkb"))));
    QCOMPARE(doc.model().globalRules.size(), 1);
    QCOMPARE(doc.model().globalRules.at(0).name, QStringLiteral("old"));
}

void TestRuleListEditor::workspaceKeysAndGeometry()
{
    LarkFileWindow &w = window();
    {
        DialogGlobalRules dialog(&w, m_dir->path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Escape must not close the workspace, whether the dialog itself or the script field
        // receives the key, or unsaved rules would be lost by a stray press.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        dialog.editor()->addRule();
        QTest::keyClick(dialog.editor()->scriptEditor(), Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        dialog.resize(640, 480);
        dialog.reject();
        // The size is written by this call and read back from the settings file once the dialog is
        // gone.
        dialog.storeGeometry();
    }
    QSettings settings(m_dir->filePath(QStringLiteral("larkspan.ini")), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("ScriptWorkspace/width")).toInt(), 640);
    DialogGlobalRules again(&w, m_dir->path());
    // The stored size is applied by the constructor, before the dialog is shown.
    QCOMPARE(again.size(), QSize(640, 480));
    // A rule was added but the dialog was rejected, so nothing may have reached the document.
    QVERIFY(w.document()->model().globalRules.isEmpty());
}

QTEST_MAIN(TestRuleListEditor)
#include "tst_rulelisteditor.moc"
