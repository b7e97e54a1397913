/*
 * Checks when a document asks whether its scripts may run, and how long the answer holds. Each
 * test writes a document file with SQL, opens it and calls start() on its engine, which asks the
 * question if needed and then runs the open rules. The fake host gives the prepared answer, yes
 * unless a test changes it, and counts the questions, while its logged lines show whether a rule
 * really ran. A yes outlives the document as long as its code rules stay the same; a no lasts only
 * while the document is open.
 */
#include "scriptfixture.h"

#include "model/larkrule.h"
#include "scripting/luaruleengine.h"
#include "scripting/scripttrust.h"
#include "storage/db/larkdb.h"
#include "storage/larkdocumentaccess.h"

#include <QTest>

#include <memory>

namespace {

// Must match the text logged by openRule(), since the tests compare the host's lines with it.
const QString Opened = QStringLiteral("opened");

QString openRule()
{
    return rootRule(0, QStringLiteral("open"), QStringLiteral("Log('opened')"), 4);
}

} // namespace

class TestScriptTrust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installScriptApi(); }
    void init();
    void cleanup();

    void questionCountsActiveScripts();
    void noQuestionWithoutActiveScripts_data();
    void noQuestionWithoutActiveScripts();
    void noKeepsEveryScriptOff();
    void yesIsRemembered();
    void outsideChangesAskAgain_data();
    void outsideChangesAskAgain();
    void forgettingAllAsksAgain();
    void reloadAsksOnlyForOtherRules();
    void rulesTheProgramWritesStayTrusted();
    void userActionAsksAgainAfterNo();
    void documentWithoutPathAsksEveryTime();
    void anotherFileStartsAfresh();

private:
    // Opens path in a new document, shows its window: the question, the rules.
    std::unique_ptr<LarkDocument> openAndStart(const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
};

void TestScriptTrust::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
}

void TestScriptTrust::cleanup()
{
    m_host.reset();
    m_dir.reset();
}

// Returns null if the file does not open. The host's answer has to be set before this call,
// because start() asks at once.
std::unique_ptr<LarkDocument> TestScriptTrust::openAndStart(const QString &path)
{
    auto doc = std::make_unique<LarkDocument>();
    if (!doc->open(path))
        return {};
    doc->scriptEngine.start();
    return doc;
}

void TestScriptTrust::questionCountsActiveScripts()
{
    // Five rules, of which two count: the open rule and the global one. One is disabled, one holds
    // only white space, and the text of an auto-assign rule is a pattern and not code.
    const QString path = makeScriptDocument(
        *m_dir, QStringLiteral("two.lkb"),
        openRule() + rootRule(1, QStringLiteral("off"), QStringLiteral("Log(2)"), 4, false)
            + rootRule(2, QStringLiteral("blank"), QStringLiteral(" \n\t"), 4)
            + rootRule(3, QStringLiteral("pattern"), QStringLiteral("urgent"), LarkRule::AutoAssign)
            + QStringLiteral("INSERT INTO global_rules VALUES (0, 'global', 'x = 1', 1, 1);"));
    LarkDocument doc;
    QVERIFY(doc.open(path));
    QCOMPARE(m_host->questions, 0); // not while the file loads
    doc.scriptEngine.start();
    QCOMPARE(m_host->questions, 1);
    QCOMPARE(m_host->lastCount, 2);
    QCOMPARE(m_host->lastPath, path);
    QCOMPARE(m_host->lines, QStringList{Opened});
}

void TestScriptTrust::noQuestionWithoutActiveScripts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("none") << QString();
    QTest::newRow("disabled") << rootRule(0, QStringLiteral("off"), QStringLiteral("Log(1)"), 4, false);
    QTest::newRow("blank") << rootRule(0, QStringLiteral("blank"), QStringLiteral("  "), 4);
    QTest::newRow("auto-assign only") << rootRule(0, QStringLiteral("a"), QStringLiteral("x"), LarkRule::AutoAssign)
                                             + rootRule(1, QStringLiteral("b"), QStringLiteral("x"),
                                                        LarkRule::ExpressionRule);
}

void TestScriptTrust::noQuestionWithoutActiveScripts()
{
    QFETCH(QString, sql);
    // With a no prepared, a question asked by mistake would also show as scripts being refused at
    // the end.
    m_host->answer = false;
    auto doc = openAndStart(makeScriptDocument(*m_dir, QStringLiteral("quiet.lkb"), sql));
    QVERIFY(doc);
    QCOMPARE(m_host->questions, 0);
    QVERIFY(doc->scriptEngine.scriptsAllowed());
}

void TestScriptTrust::noKeepsEveryScriptOff()
{
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("no.lkb"), openRule());
    m_host->answer = false;
    auto doc = openAndStart(path);
    QVERIFY(doc);
    QCOMPARE(m_host->questions, 1);
    LuaRuleEngine &engine = doc->scriptEngine;
    QCOMPARE(engine.permission(), LuaRuleEngine::Permission::Refused);
    // Each way into the engine is called directly, since refusing in start() alone would leave
    // these open.
    engine.runOpenRules();
    engine.runCloseRules();
    engine.runItemRules(1);
    engine.runColumnRules(1, 2);
    QCOMPARE(engine.evaluate(QStringLiteral("Log('x')"), 0, 0).error,
             QStringLiteral("Scripts are disabled for this document"));
    // The Lua state can be created despite the refusal, so the timer script below is held back by
    // the permission and not by a missing state.
    QVERIFY(engine.ensureState());
    engine.runTimerScript(QStringLiteral("Log('tick')"));
    QVERIFY(m_host->lines.isEmpty());
    QCOMPARE(m_host->questions, 1); // asked once while open

    // The document is closed before the file is opened again. The second question shows that a no
    // is not stored.
    doc.reset();
    doc = openAndStart(path);
    QCOMPARE(m_host->questions, 2);
}

void TestScriptTrust::yesIsRemembered()
{
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("yes.lkb"), openRule());
    auto doc = openAndStart(path);
    QVERIFY(doc);
    QCOMPARE(m_host->questions, 1);
    QCOMPARE(m_host->lines, QStringList{Opened});
    doc.reset();
    m_host->answer = false; // would refuse, if asked
    doc = openAndStart(path);
    QCOMPARE(m_host->questions, 1);
    // Two lines: the open rule ran on both openings, the second time without a question.
    QCOMPARE(m_host->lines, QStringList({Opened, Opened}));
}

void TestScriptTrust::outsideChangesAskAgain_data()
{
    QTest::addColumn<QString>("sql");
    // Besides the script text, whatever decides if or when it runs counts as a change: here its
    // enabled flag and its trigger. Even a new name is enough to ask again.
    QTest::newRow("script edited") << "UPDATE folder_rules SET script = 'Log(\"changed\")'";
    QTest::newRow("rule enabled") << "UPDATE folder_rules SET enabled = 1 WHERE seq = 1";
    QTest::newRow("rule renamed") << "UPDATE folder_rules SET name = 'other' WHERE seq = 0";
    QTest::newRow("global rule added") << "INSERT INTO global_rules VALUES (5, 'g', 'x = 1', 3, 1)";
    QTest::newRow("trigger changed") << "UPDATE folder_rules SET trigger_type = 5 WHERE seq = 0";
}

void TestScriptTrust::outsideChangesAskAgain()
{
    QFETCH(QString, sql);
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("edited.lkb"),
                                            openRule() + rootRule(1, QStringLiteral("off"), QStringLiteral("x = 2"),
                                                                  4, false));
    // The returned document is a temporary that is destroyed within this statement, so the file is
    // closed before SQL changes it.
    QVERIFY(openAndStart(path));
    QCOMPARE(m_host->questions, 1);
    QVERIFY(execOnFile(path, sql));
    QVERIFY(openAndStart(path));
    // Answered with yes, which makes the changed rules the remembered ones for the next opening.
    QCOMPARE(m_host->questions, 2);
    // A change to an auto-assign rule is no change of code.
    QVERIFY(execOnFile(path, rootRule(9, QStringLiteral("pattern"), QStringLiteral("x"), LarkRule::AutoAssign)));
    QVERIFY(openAndStart(path));
    QCOMPARE(m_host->questions, 2);
}

void TestScriptTrust::forgettingAllAsksAgain()
{
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("forget.lkb"), openRule());
    QVERIFY(openAndStart(path));
    // The remembered answers are kept outside the document, so the file itself is unchanged and is
    // still asked about again.
    QVERIFY(ScriptTrust::forgetAll());
    QVERIFY(openAndStart(path));
    QCOMPARE(m_host->questions, 2);
}

void TestScriptTrust::reloadAsksOnlyForOtherRules()
{
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("reload.lkb"), openRule());
    auto doc = openAndStart(path);
    QVERIFY(doc);
    doc->loadFromDB();
    // Reloading the same rules runs the open rules again, hence the second line, but needs no new
    // answer.
    QCOMPARE(m_host->questions, 1);
    QCOMPARE(m_host->lines, QStringList({Opened, Opened}));

    // Changes the file while the document has it open, so only the reload brings the new script
    // in.
    QVERIFY(execOnFile(path, QStringLiteral("UPDATE folder_rules SET script = 'Log(\"reloaded\")'")));
    m_host->answer = false;
    doc->loadFromDB();
    QCOMPARE(m_host->questions, 2);
    // Still the two earlier lines: the new script did not run. The no replaces the yes given
    // before, although the document stayed open.
    QCOMPARE(m_host->lines.size(), 2);
    QVERIFY(!doc->scriptEngine.scriptsAllowed());

    // Before its window shows, a reload asks nothing.
    LarkDocument unshown;
    QVERIFY(unshown.open(path));
    unshown.loadFromDB();
    QCOMPARE(m_host->questions, 2);
}

void TestScriptTrust::rulesTheProgramWritesStayTrusted()
{
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("written.lkb"), openRule());
    auto doc = openAndStart(path);
    QVERIFY(doc);
    // The edit changes the rule in the model and saves it to the file. Both are needed: the open
    // document works from the model, and the next opening reads the file.
    QVERIFY(LarkDocumentAccess::runUndoableEdit(*doc, 
        [&] {
            LarkRule &rule = LarkDocumentAccess::model(*doc).folderRules.first();
            rule.script = QStringLiteral("Log('edited here')");
            return LarkDocumentAccess::db(*doc).saveFolderRule(rule.folderGid, rule.seq, rule.name, rule.script, rule.triggerType, 1);
        },
        true));
    doc.reset();
    doc = openAndStart(path);
    // Still the one question from the first opening: a rule edited through the program carries the
    // trust along, unlike the same change made with SQL.
    QCOMPARE(m_host->questions, 1);
    QCOMPARE(m_host->lines.last(), QStringLiteral("edited here"));

    // A document that held no script at first: the user's own first rule.
    const QString fresh = makeScriptDocument(*m_dir, QStringLiteral("fresh.lkb"));
    // With no rules there is nothing to ask about, so the count stays at 1 and no yes was given
    // for this file.
    doc = openAndStart(fresh);
    QVERIFY(LarkDocumentAccess::runUndoableEdit(*doc, 
        [&] {
            LarkRule rule;
            rule.folderGid = LuaRuleEngine::RootFolderGid;
            rule.name = QStringLiteral("mine");
            rule.script = QStringLiteral("Log('mine')");
            rule.triggerType = LarkRule::OnFileOpen;
            rule.enabled = true;
            LarkDocumentAccess::model(*doc).folderRules.append(rule);
            return LarkDocumentAccess::db(*doc).saveFolderRule(rule.folderGid, 0, rule.name, rule.script, rule.triggerType, 1);
        },
        true));
    doc.reset();
    doc = openAndStart(fresh);
    // The rule was added after the opening, and the file is still not asked about when it is
    // opened again.
    QCOMPARE(m_host->questions, 1);
    QCOMPARE(m_host->lines.last(), QStringLiteral("mine"));
}

void TestScriptTrust::userActionAsksAgainAfterNo()
{
    m_host->answer = false;
    auto doc = openAndStart(makeScriptDocument(*m_dir, QStringLiteral("test.lkb"), openRule()));
    QVERIFY(doc);
    // A refusal from start() is not final here: this call asks again, and the second no makes it
    // return false.
    QVERIFY(!doc->scriptEngine.ensureScriptsAllowed());
    QCOMPARE(m_host->questions, 2);
    m_host->answer = true;
    QVERIFY(doc->scriptEngine.ensureScriptsAllowed());
    // Once allowed, a further call asks nothing, so three questions cover the start and these
    // three calls.
    QVERIFY(doc->scriptEngine.ensureScriptsAllowed());
    QCOMPARE(m_host->questions, 3);
    QVERIFY(doc->scriptEngine.evaluate(QStringLiteral("1"), 0, 0).ok);
}

void TestScriptTrust::documentWithoutPathAsksEveryTime()
{
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("nameless.lkb"), openRule());
    for (int round = 1; round <= 2; ++round) {
        LarkDocument doc;
        QVERIFY(doc.open(path));
        // Clearing the path after opening but before start() leaves the answer with no file to be
        // remembered under.
        doc.scriptEngine.setFilePath(QString());
        doc.scriptEngine.start();
        // The answer is yes in both rounds, yet the second asks again, so the count equals the
        // round.
        QCOMPARE(m_host->questions, round);
        QCOMPARE(m_host->lastPath, QString());
    }
    QVERIFY(!ScriptTrust::isTrusted(path, ScriptTrust::rulesDigest(LarkDocument().model())));
}

void TestScriptTrust::anotherFileStartsAfresh()
{
    // Both files hold the same rule, so only the path tells them apart; trust given to one must
    // not pass to the other.
    const QString first = makeScriptDocument(*m_dir, QStringLiteral("first.lkb"), openRule());
    const QString second = makeScriptDocument(*m_dir, QStringLiteral("second.lkb"), openRule());
    LarkDocument doc;
    QVERIFY(doc.open(first));
    doc.scriptEngine.start();
    QVERIFY(doc.scriptEngine.evaluate(QStringLiteral("left = 1"), 0, 0).ok);
    doc.close();
    m_host->answer = false;
    QVERIFY(doc.open(second));
    // The same document object is used for both files, so closing the first must also drop its
    // yes. Otherwise the second file's rules would run without a question.
    QCOMPARE(doc.scriptEngine.permission(), LuaRuleEngine::Permission::Undecided);
    doc.scriptEngine.start();
    QCOMPARE(m_host->questions, 2);
    QVERIFY(!doc.scriptEngine.scriptsAllowed());
}

QTEST_GUILESS_MAIN(TestScriptTrust)
#include "tst_scripttrust.moc"
