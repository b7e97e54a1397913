/*
 * Tests the Lua rule engine from outside, by evaluating short scripts and comparing the result,
 * the lines logged to a fake host and the engine's state afterwards. Data rows feed most tests,
 * and a lazily created document supplies a started engine with a model behind it. Rules are either
 * written into a file and run when the engine starts, or appended straight to the model and
 * reached through trigger_rule. The teardown tests build bare engines instead, to watch what their
 * destructor does with timers and with the Lua state. The fake host has to exist before a document
 * is made, because the log lines are read from it.
 */
#include "scriptfixture.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larkrule.h"
#include "scripting/luaruleengine.h"
#include "storage/larkdocumentaccess.h"

#include <lua.hpp>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Counts calls of the finaliser below. It lives at namespace scope because a plain Lua C function
// cannot capture anything from the test.
int finalisedStates = 0;

// Installed as a __gc metamethod, so Lua calls it when the probe object is collected, at the
// latest while the state is being closed. It returns 0 because it pushes no results.
int countFinalisation(lua_State *)
{
    ++finalisedStates;
    return 0;
}

// Must point to a live engine before a script calls evaluateAgain; the function reads it without a
// check. It does not own the engine.
LuaRuleEngine *g_reenteredEngine = nullptr;

// A script function that evaluates another rule in the same engine.
int evaluateAgain(lua_State *L)
{
    // The inner refusal comes back as a RuleResult, not as a Lua error. Handing its text to the
    // script lets the outer evaluation succeed and return that text as its value.
    const RuleResult inner = g_reenteredEngine->evaluate(QStringLiteral("1"), 0, 0);
    lua_pushstring(L, inner.error.toUtf8().constData());
    return 1;
}

// Builds an enabled rule in memory. In these tests trigger 4 runs on start, 5 on runCloseRules,
// and trigger_rule picks 1 for its item mode and 0 for its column mode.
LarkRule rule(LarkGid folder, int seq, const QString &name, const QString &script, int trigger)
{
    LarkRule r;
    r.folderGid = folder;
    r.seq = seq;
    r.name = name;
    r.script = script;
    r.triggerType = trigger;
    r.enabled = true;
    return r;
}

} // namespace

class TestRuleEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installScriptApi(); }
    void init();
    void cleanup();

    void evaluate_data();
    void evaluate();
    void evaluationRefusals();
    void logFunctions_data();
    void logFunctions();
    void openAndCloseRulesOfTheRootFolder();
    void triggerRuleNestsEightDeep();
    void triggerRuleModes_data();
    void triggerRuleModes();
    void folderValuesAsGlobals_data();
    void folderValuesAsGlobals();
    void timerScripts();
    void teardownStopsAndDeletesPendingTimers();
    void teardownSurvivesTimersDeletedElsewhere();
    void teardownClosesTheLuaState();

private:
    // A new document, open and started; its scripts are allowed.
    LarkDocument &document();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
    std::unique_ptr<LarkDocument> m_doc;
};

// Qt Test runs this before each test function and each data row, so neither Lua globals nor logged
// lines carry over from one row to the next.
void TestRuleEngine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
}

// The order matters: the document goes first, while the host and the directory holding its open
// file still exist.
void TestRuleEngine::cleanup()
{
    m_doc.reset();
    m_host.reset();
    m_dir.reset();
}

// Created on the first call and then reused until cleanup, so model changes and Lua globals made
// through one call are visible through the next within the same row.
LarkDocument &TestRuleEngine::document()
{
    if (!m_doc) {
        m_doc = std::make_unique<LarkDocument>();
        // QVERIFY returns without a value on failure, which does not fit a function that must
        // return a reference, so a failure ends the run here.
        if (!m_doc->createNew(m_dir->filePath(QStringLiteral("rules.lkb")), QStringLiteral("en")))
            qFatal("cannot create a document");
        m_doc->scriptEngine.start();
    }
    return *m_doc;
}

// An empty errorStart means that no error is expected. Otherwise it is only the beginning of the
// message, which leaves room for wording that follows.
void TestRuleEngine::evaluate_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("truthy");
    QTest::addColumn<QString>("errorStart");

    QTest::newRow("expression") << "1+2" << true << QVariant(3.0) << true << "";
    // A statement that returns nothing and an explicit nil both give a null value, but only the
    // nil counts as false. A rule without a return is therefore truthy.
    QTest::newRow("statement") << "x = 1" << true << QVariant() << true << "";
    QTest::newRow("false") << "return false" << true << QVariant(false) << false << "";
    QTest::newRow("nil") << "return nil" << true << QVariant() << false << "";
    // A table has no text form here: it becomes an empty string, which is still different from the
    // null value of nil.
    QTest::newRow("table") << "return {}" << true << QVariant(QStringLiteral("")) << true << "";
    QTest::newRow("text") << "'a' .. 'b'" << true << QVariant(QStringLiteral("ab")) << true << "";
    // Only the first value of a list is kept, so 7, 8 gives 7.
    QTest::newRow("expression list") << "7, 8" << true << QVariant(7.0) << true << "";
    QTest::newRow("trailing comment") << "2 -- two" << true << QVariant(2.0) << true << "";
    QTest::newRow("block") << "local a = 2\nreturn a * a" << true << QVariant(4.0) << true << "";
    // Failing rows also expect truthy to be true, so callers have to look at ok before they use
    // it.
    QTest::newRow("syntax error") << "x = = 1" << false << QVariant() << true << "rule:1:";
    QTest::newRow("runtime error") << "error('boom')" << false << QVariant() << true << "rule:1: boom";
    // SetResult and set_result supply the value without a return, joining their arguments with a
    // blank: "a" and 2 become "a 2".
    QTest::newRow("SetResult") << "SetResult(\"a\", 2)" << true << QVariant(QStringLiteral("a 2")) << true << "";
    QTest::newRow("set_result") << "set_result(1.5, nil)" << true << QVariant(QStringLiteral("1.5 nil")) << true
                                << "";
    // Lua takes a chunk that starts with the escape byte for a precompiled one. The expected
    // message shows that the loader accepts source text only.
    QTest::newRow("bytecode") << "\x1bLJ\x02" << false << QVariant() << true
                              << "attempt to load chunk with wrong mode";
}

void TestRuleEngine::evaluate()
{
    QFETCH(QString, script);
    QFETCH(bool, ok);
    QFETCH(QVariant, value);
    QFETCH(bool, truthy);
    QFETCH(QString, errorStart);

    const RuleResult result = document().scriptEngine.evaluate(script, 0, 0);
    QCOMPARE(result.ok, ok);
    QCOMPARE(result.value, value);
    // Checked apart from the value so that an empty string and no value cannot be mixed up: the
    // table row must give a non-null result.
    QCOMPARE(result.value.isNull(), !value.isValid());
    QCOMPARE(result.truthy, truthy);
    QVERIFY2(errorStart.isEmpty() || result.error.startsWith(errorStart), qPrintable(result.error));
    QCOMPARE(result.error.isEmpty(), errorStart.isEmpty());
    // The busy mark has to be gone after failed evaluations too, or the next one would be refused
    // as re-entrant.
    QVERIFY(!document().scriptEngine.isBusy());
}

// Covers three refusals, each with its own message: an engine that was never started, a call from
// inside a running script, and a document whose scripts are not allowed.
void TestRuleEngine::evaluationRefusals()
{
    LuaRuleEngine unloaded;
    QCOMPARE(unloaded.evaluate(QStringLiteral("1"), 0, 0).error, QStringLiteral("Lua engine not available"));

    LuaRuleEngine &engine = document().scriptEngine;
    // Starting an engine does not by itself guarantee a Lua state, and lua_register below needs
    // one.
    QVERIFY(engine.ensureState());
    g_reenteredEngine = &engine;
    lua_register(engine.luaState(), "evaluateAgain", evaluateAgain);
    const RuleResult outer = engine.evaluate(QStringLiteral("evaluateAgain()"), 0, 0);
    QVERIFY(outer.ok);
    QCOMPARE(outer.value.toString(), QStringLiteral("Re-entrant rule execution blocked"));

    // A document whose scripts were refused.
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("refused.lkb"),
                                            rootRule(0, QStringLiteral("open"), QStringLiteral("Log(1)"), 4));
    // Has to be set before the document is opened and started, so that the refusal is already in
    // force when its rule would run.
    m_host->answer = false;
    LarkDocument refused;
    QVERIFY(refused.open(path));
    refused.scriptEngine.start();
    const RuleResult off = refused.scriptEngine.evaluate(QStringLiteral("1"), 0, 0);
    QVERIFY(!off.ok);
    QCOMPARE(off.error, QStringLiteral("Scripts are disabled for this document"));
    QVERIFY(!refused.scriptEngine.luaState());
}

// Debug, say and alert prefix the line with [DEBUG] and join with blanks, while Log has no prefix
// and joins with tabs.
void TestRuleEngine::logFunctions_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("line");

    QTest::newRow("Debug") << "Debug(nil, true, 2.5)" << "[DEBUG] nil true 2.5";
    QTest::newRow("say") << "say('a', false)" << "[DEBUG] a false";
    // The table becomes empty text, so two blanks follow the prefix: one before the empty text and
    // one before 1e+21.
    QTest::newRow("alert, other values") << "alert({}, 1e21)" << "[DEBUG]  1e+21";
    QTest::newRow("Log") << "Log(\"a\", 1)" << "a\t1";
    // Numbers are written with six significant digits, and a whole number loses its decimal part:
    // 3.14159265 gives 3.14159 and 2.0 gives 2.
    QTest::newRow("six digits") << "Log(3.14159265)" << "3.14159";
    QTest::newRow("whole number") << "Log(2.0)" << "2";
    QTest::newRow("nothing") << "Log()" << "";
    QTest::newRow("UTF-8") << "Log('Grüße')" << "Grüße";
}

void TestRuleEngine::logFunctions()
{
    QFETCH(QString, script);
    QFETCH(QString, line);
    const RuleResult result = document().scriptEngine.evaluate(script, 0, 0);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Comparing the whole list also proves that one call writes exactly one line, even Log()
    // without arguments, which writes an empty one.
    QCOMPARE(m_host->lines, QStringList{line});
}

void TestRuleEngine::openAndCloseRulesOfTheRootFolder()
{
    // The rows are inserted with sequence 1 before 0, so the expected order can only come from the
    // sequence number. A disabled rule, a rule of folder 900 and a global rule are there to show
    // that start skips them.
    const QString sql = rootRule(1, QStringLiteral("second"), QStringLiteral("Log('second')"), 4)
                        + rootRule(0, QStringLiteral("first"), QStringLiteral("Log('first')"), 4)
                        + rootRule(2, QStringLiteral("bad"), QStringLiteral("error('boom')"), 4)
                        + rootRule(3, QStringLiteral("after"), QStringLiteral("Log('after')"), 4)
                        + rootRule(4, QStringLiteral("off"), QStringLiteral("Log('disabled')"), 4, false)
                        + rootRule(5, QStringLiteral("close"), QStringLiteral("Log('closing')"), 5)
                        + QStringLiteral("INSERT INTO folder_rules VALUES (900, 0, 'elsewhere', 'Log(\"other\")', 4, 1);"
                                         "INSERT INTO global_rules VALUES (1, 'global', 'Log(\"global\")', 4, 1);");
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("open.lkb"), sql);
    LarkDocument doc;
    QVERIFY(doc.open(path));
    QVERIFY(m_host->lines.isEmpty()); // nothing runs while the file loads
    doc.scriptEngine.start();
    // A failing rule is logged by name and does not stop the ones behind it. The close rule has
    // not run yet.
    QCOMPARE(m_host->lines, QStringList({QStringLiteral("first"), QStringLiteral("second"),
                                         QStringLiteral("Rule \"bad\" failed: rule:1: boom"),
                                         QStringLiteral("after")}));
    m_host->lines.clear();
    doc.scriptEngine.runCloseRules();
    QCOMPARE(m_host->lines, QStringList{QStringLiteral("closing")});
}

// The rule triggers itself without end, so only the nesting limit stops it. Both the limit and the
// reset of the nesting count afterwards are checked.
void TestRuleEngine::triggerRuleNestsEightDeep()
{
    LuaRuleEngine &engine = document().scriptEngine;
    // depth is a Lua global and survives from one evaluation to the next, which is what lets the
    // test read it later with a separate script.
    LarkDocumentAccess::model(document()).globalRules.append(
        rule(0, 1, QStringLiteral("again"), QStringLiteral("depth = (depth or 0) + 1 trigger_rule(_item)"), 1));
    // The first call starts run 1, and each run starts the next. Run 8 sets depth to 8 and its own
    // call is refused. That failure is logged for run 8 alone; the seven outer runs and this
    // evaluation end normally, so one line is expected.
    RuleResult result = engine.evaluate(QStringLiteral("trigger_rule(7)"), 7, 0);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(engine.evaluate(QStringLiteral("depth"), 0, 0).value, QVariant(8.0));
    QCOMPARE(m_host->lines.size(), 1);
    QVERIFY2(m_host->lines.first().startsWith(QStringLiteral("Rule \"again\" failed: "))
                 && m_host->lines.first().endsWith(QStringLiteral("trigger_rule: nested too deeply (8)")),
             qPrintable(m_host->lines.first()));

    // The depth is back to nothing: the same nesting works again.
    m_host->lines.clear();
    result = engine.evaluate(QStringLiteral("depth = 0 trigger_rule(7) return depth"), 7, 0);
    QCOMPARE(result.value, QVariant(8.0));
    QCOMPARE(m_host->lines.size(), 1);

    // Unlike a failure inside a triggered rule, a missing argument is an error of the calling
    // script and fails its evaluation.
    result = engine.evaluate(QStringLiteral("trigger_rule()"), 0, 0);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QStringLiteral("bad argument #1 to 'trigger_rule'")), qPrintable(result.error));
}

void TestRuleEngine::triggerRuleModes_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<qulonglong>("callerFolder");
    QTest::addColumn<QStringList>("lines");

    // Each line shows _item and _folder as the rule saw them. The item rule runs with its own
    // folder 60, the column rules with the caller's folder 50.
    const QString item = QStringLiteral("item\t5\t60");
    const QString column = QStringLiteral("column\t5\t50");
    const QString globalColumn = QStringLiteral("global column\t5\t50");
    // Without a caller folder the column mode runs nothing, not even the global column rule, and
    // the default mode is left with the item rule.
    QTest::newRow("global rule, f") << "trigger_rule(5, 'f')" << qulonglong(0) << QStringList();
    QTest::newRow("global rule, default") << "trigger_rule(5)" << qulonglong(0) << QStringList{item};
    QTest::newRow("folder rule, f") << "trigger_rule(5, 'f')" << qulonglong(50)
                                    << QStringList({column, globalColumn});
    // Letters of either case are accepted, and item rules run before column rules whatever the
    // data order.
    QTest::newRow("folder rule, IF") << "trigger_rule(5, 'IF')" << qulonglong(50)
                                     << QStringList({item, column, globalColumn});
    QTest::newRow("folder rule, I") << "trigger_rule(5, 'i')" << qulonglong(50) << QStringList{item};
    // A mode that is not text acts like a call for both kinds.
    QTest::newRow("mode not a text") << "trigger_rule(5, 1)" << qulonglong(50)
                                     << QStringList({item, column, globalColumn});
    // After the call _item is 5, the triggered item, although the evaluation itself was started
    // with item 0; _folder is still the caller's 50.
    QTest::newRow("caller's globals") << "trigger_rule(5, 'f') Log('caller', _item, _folder)" << qulonglong(50)
                                      << QStringList({column, globalColumn, QStringLiteral("caller\t5\t50")});
}

void TestRuleEngine::triggerRuleModes()
{
    QFETCH(QString, script);
    QFETCH(qulonglong, callerFolder);
    QFETCH(QStringList, lines);

    LarkModel &model = LarkDocumentAccess::model(document());
    model.folderRules.append(rule(60, 0, QStringLiteral("item"), QStringLiteral("Log('item', _item, _folder)"), 1));
    model.folderRules.append(rule(50, 0, QStringLiteral("column"), QStringLiteral("Log('column', _item, _folder)"), 0));
    // Differs from the column rule just in its folder, 51, so its line would appear if column
    // rules were not limited to the caller's folder.
    model.folderRules.append(rule(51, 0, QStringLiteral("other column"), QStringLiteral("Log('wrong folder')"), 0));
    model.globalRules.append(
        rule(0, 1, QStringLiteral("global column"), QStringLiteral("Log('global column', _item, _folder)"), 0));
    const RuleResult result = document().scriptEngine.evaluate(script, 0, callerFolder);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(m_host->lines, lines);
    // The item rule ran with folder 60, so this fails if the engine does not put the caller's
    // folder back.
    QCOMPARE(document().scriptEngine.currentFolder(), LarkGid(callerFolder));
}

void TestRuleEngine::folderValuesAsGlobals_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("number folder") << "Cost" << QVariant(12.5);
    // Text that does not parse as a number leaves the global nil instead of passing the raw text
    // on.
    QTest::newRow("number folder, not a number") << "Weight" << QVariant();
    QTest::newRow("check mark") << "Done" << QVariant(true);
    QTest::newRow("text") << "Name" << QVariant(QStringLiteral("Ann"));
    QTest::newRow("name with a blank") << "_G['Due Date']" << QVariant(QStringLiteral("2024-05-01"));
    // A folder whose name starts with an underscore gets no global, which keeps names such as
    // _item and _folder for the engine.
    QTest::newRow("underscore") << "_hidden" << QVariant();
    // Existing functions and library tables win over folders of the same name; otherwise a folder
    // called "string" would break scripts that use the library.
    QTest::newRow("function stays") << "type(GetValue)" << QVariant(QStringLiteral("function"));
    QTest::newRow("library stays") << "type(string) .. type(math)" << QVariant(QStringLiteral("tabletable"));
    // The 0 is a placeholder: the ids exist only once the test has made its item and folders, so
    // the test computes the expected value itself.
    QTest::newRow("item and folder") << "_item * 1000 + _folder" << QVariant(0.0);
}

void TestRuleEngine::folderValuesAsGlobals()
{
    QFETCH(QString, script);
    QFETCH(QVariant, value);

    LarkModel &model = LarkDocumentAccess::model(document());
    const LarkGid item = model.newItem(QStringLiteral("values"), 1);
    // Writes to the model alone, which is enough because the globals are taken from there.
    const auto add = [&](const QString &name, int type, const QString &text) {
        const LarkGid folder = model.createFolder(name, type);
        model.setFolderValue(item, folder, text);
        return folder;
    };
    const LarkGid cost = add(QStringLiteral("Cost"), LarkFolder::Number, QStringLiteral("12.5"));
    add(QStringLiteral("Weight"), LarkFolder::Number, QStringLiteral("heavy"));
    add(QStringLiteral("Done"), LarkFolder::Check, QStringLiteral("1"));
    add(QStringLiteral("Name"), LarkFolder::Text, QStringLiteral("Ann"));
    add(QStringLiteral("Due Date"), LarkFolder::Date, QStringLiteral("2024-05-01"));
    add(QStringLiteral("_hidden"), LarkFolder::Text, QStringLiteral("secret"));
    add(QStringLiteral("GetValue"), LarkFolder::Text, QStringLiteral("shadow"));
    add(QStringLiteral("string"), LarkFolder::Text, QStringLiteral("shadow"));
    add(QStringLiteral("math"), LarkFolder::Text, QStringLiteral("shadow"));

    QVariant expected = value;
    if (QByteArray(QTest::currentDataTag()) == "item and folder")
        expected = QVariant(double(item * 1000 + cost));
    const RuleResult result = document().scriptEngine.evaluate(script, item, cost);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.value, expected);
}

void TestRuleEngine::timerScripts()
{
    LuaRuleEngine &engine = document().scriptEngine;
    engine.runTimerScript(QStringLiteral("Log('before the state')"));
    QVERIFY(m_host->lines.isEmpty()); // a timer never makes the state

    QVERIFY(engine.ensureState());
    engine.runTimerScript(QStringLiteral("Log('tick')"));
    // A failing timer script is logged and leaves the engine usable for the next one.
    engine.runTimerScript(QStringLiteral("error('late')"));
    // The second budget is the one for timer scripts: 200 ms shows up as "0.2 s" in the message,
    // and the endless loop ends there instead of after 5 s.
    engine.setTimeBudgets(std::chrono::milliseconds(5000), std::chrono::milliseconds(200));
    engine.runTimerScript(QStringLiteral("while true do end"));
    QCOMPARE(m_host->lines.size(), 3);
    QCOMPARE(m_host->lines.at(0), QStringLiteral("tick"));
    // Timer chunks are named after their own source text, so the message quotes the script where a
    // rule would show "rule:1:".
    QCOMPARE(m_host->lines.at(1), QStringLiteral("Timer error: [string \"error('late')\"]:1: late"));
    QCOMPARE(m_host->lines.at(2), QStringLiteral("Timer error: script timed out after 0.2 s"));
    QVERIFY(!engine.isBusy());
}

void TestRuleEngine::teardownStopsAndDeletesPendingTimers()
{
    int ticks = 0;
    // The application is the parent, so the timers would outlive the engine if its destructor did
    // not delete them. QPointer turns null when that happens.
    QPointer<QTimer> first = new QTimer(QCoreApplication::instance());
    QPointer<QTimer> second = new QTimer(QCoreApplication::instance());
    for (QTimer *t : {first.data(), second.data()}) {
        connect(t, &QTimer::timeout, this, [&ticks] { ++ticks; });
        t->start(1);
    }
    {
        auto engine = std::make_unique<LuaRuleEngine>();
        engine->addTimer(ScriptTimer{first, QStringLiteral("a"), QStringLiteral("x = 1")});
        engine->addTimer(ScriptTimer{second, QStringLiteral("b"), QStringLiteral("x = 2")});
    }
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    // Runs the event loop well past the 1 ms interval, so a timer that was still alive would have
    // counted a tick.
    QTest::qWait(20);
    QCOMPARE(ticks, 0);
}

void TestRuleEngine::teardownSurvivesTimersDeletedElsewhere()
{
    auto engine = std::make_unique<LuaRuleEngine>();
    auto *timer = new QTimer;
    // The engine has to keep a guarded reference: the timer is deleted behind its back before the
    // engine goes.
    engine->addTimer(ScriptTimer{timer, QStringLiteral("gone"), QString()});
    delete timer;
    engine.reset(); // must not touch the deleted timer
    QVERIFY(!engine);
}

void TestRuleEngine::teardownClosesTheLuaState()
{
    finalisedStates = 0;
    {
        LuaRuleEngine engine;
        QVERIFY(engine.ensureState());
        lua_State *L = engine.luaState();
        // Builds a userdata whose metatable holds the finaliser. Keeping it in a global makes it
        // reachable, so it is not collected before the state closes.
        lua_newuserdata(L, 1);
        lua_newtable(L);
        lua_pushcfunction(L, countFinalisation);
        lua_setfield(L, -2, "__gc");
        lua_setmetatable(L, -2);
        lua_setglobal(L, "probe");
    }
    QCOMPARE(finalisedStates, 1);
    {
        LuaRuleEngine withoutState; // nothing to close
    }
    // Still 1: an engine that never made a state has to be destroyed without closing one.
    QCOMPARE(finalisedStates, 1);
}

QTEST_GUILESS_MAIN(TestRuleEngine)
#include "tst_ruleengine.moc"
