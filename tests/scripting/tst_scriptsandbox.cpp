/*
 * Feeds scripts that hang, exhaust memory or reach for removed libraries to the Lua environment,
 * and checks that each ends with the expected message while the scripts after it still work. They
 * take two routes: as rules of an opened document, judged by the lines the fake host collects, and
 * through runInViewer in a state without a document, judged by the value or error it returns. One
 * table of rows serves both. The watchdog's alarm is a static setting shared by the tests, so it
 * is switched on again around each of them.
 */
#include "scriptfixture.h"

#include "scripting/luaruleengine.h"
#include "scripting/scriptstate.h"
#include "scripting/scriptwatchdog.h"

#include <lua.hpp>

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <memory>

using namespace std::chrono_literals;

namespace {

// What the Data Viewer does with its input: an expression, or else a block.
struct ViewerResult
{
    bool ok = false;
    QString value;
    QString error;
};

// Everything that can raise a Lua error happens inside the callback; run() catches it, returns
// false and fills error. The value is set only when the script gets to its end.
ViewerResult runInViewer(ScriptState &state, const QString &text, std::chrono::milliseconds budget)
{
    ViewerResult result;
    // Made outside the callback, so that a Lua error leaving the callback midway has no local
    // object to skip.
    const QByteArray source = text.toUtf8();
    result.ok = state.run(
        budget,
        [&](lua_State *L) {
            // A failed load leaves its message on top of the stack, and lua_error raises just
            // that.
            if (ScriptState::loadExpressionOrBlock(L, source, "=eval") != 0)
                lua_error(L);
            lua_call(L, 0, 1);
            // lua_tostring turns a number into text, so 1 + 1 gives "2". For nil it returns null,
            // which fromUtf8 turns into an empty string.
            result.value = QString::fromUtf8(lua_tostring(L, -1));
        },
        &result.error);
    return result;
}

// pauseFor(ms): sleeps as a script's dialog would wait for the user.
int pauseFor(lua_State *L)
{
    // Time does not count against the script's budget while this object lives, so its scope has to
    // span the sleep.
    const ScriptWatchdog::Pause pause;
    QThread::msleep(unsigned(luaL_checkinteger(L, 1)));
    return 0;
}

const QString Next = QStringLiteral("next");

// Loops get a short budget and the others the whole of it. Filling the memory
// cap touches 256 MiB, which a machine busy with other work can take longer
// than that over: those scripts get room enough to meet the cap, not the clock.
std::chrono::milliseconds budgetFor(const QString &expectedError)
{
    // The rows rely on this figure: 300 ms is the "0.3 s" in their expected message. A row without
    // an expected error falls through to 5000 ms.
    if (expectedError.contains(QLatin1String("timed out")))
        return 300ms;
    return expectedError.contains(QLatin1String("not enough memory")) ? 60000ms : 5000ms;
}

} // namespace

class TestScriptSandbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installScriptApi(); }
    void init();
    void cleanup();

    void hostileScripts_data();
    void hostileScripts();
    // Qt Test finds a test's rows by the name of its _data slot, so the second test needs this one
    // to share the table.
    void hostileScriptsInTheViewer_data() { hostileScripts_data(); }
    void hostileScriptsInTheViewer();
    void pollingWithoutTheAlarm_data();
    void pollingWithoutTheAlarm();
    void fullBudget();
    void dialogTimeDoesNotCount();
    void memoryComesBack();
    void finaliserDoesNotHoldUpClosing();
    void documentsKeepTheirOwnGlobals();
    void documentStubs();

private:
    // A trusted document whose On File Open rules are script, then Log("next").
    std::unique_ptr<LarkDocument> openWithRule(const QString &name, const QString &script);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
};

void TestScriptSandbox::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
    ScriptWatchdog::setAlarmEnabled(true);
}

void TestScriptSandbox::cleanup()
{
    // A failed check returns from the test at once, so a test that switched the alarm off cannot
    // be relied on to switch it on again.
    ScriptWatchdog::setAlarmEnabled(true);
    m_host.reset();
    m_dir.reset();
}

// The script under test comes first and a plain logging rule second, so the line "next" shows that
// the engine got past whatever the first one did. Returns null if the file could not be made or
// opened.
std::unique_ptr<LarkDocument> TestScriptSandbox::openWithRule(const QString &name, const QString &script)
{
    const QString path = makeScriptDocument(*m_dir, name,
                                            rootRule(0, QStringLiteral("hostile"), script, 4)
                                                + rootRule(1, QStringLiteral("next"), QStringLiteral("Log('next')"), 4));
    auto doc = std::make_unique<LarkDocument>();
    if (path.isEmpty() || !doc->open(path))
        return {};
    return doc;
}

void TestScriptSandbox::hostileScripts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error"); // what the failure says; empty: the script runs
    QTest::addColumn<QString>("line");  // what it logs

    for (const char *module : {"ffi", "io", "jit", "debug"}) {
        QTest::addRow("require %s", module) << QStringLiteral("require('%1')").arg(QLatin1String(module))
                                            << QStringLiteral("module '%1' not found").arg(QLatin1String(module))
                                            << QString();
    }
    // The conditions are joined with and, so one leftover function turns the logged word into
    // something other than "true". ('').dump looks through the string metatable, a second way to
    // the same function. os.time is expected to remain.
    QTest::newRow("closed doors")
        << "Log(tostring(io == nil and debug == nil and jit == nil and ffi == nil and dofile == nil"
           " and loadfile == nil and getfenv == nil and setfenv == nil and newproxy == nil and os.execute == nil"
           " and os.getenv == nil and os.remove == nil and os.exit == nil and string.dump == nil"
           " and ('').dump == nil and package.loadlib == nil and module == nil and type(os.time()) == 'number'))"
        << QString() << "true";
    // Log joins its arguments with tabs. For example, bit.band(6, 3) is 110 and 011 in binary,
    // which leaves 010, the first 2 in the line.
    QTest::newRow("what stays") << "Log(require('string') == string, ('x'):rep(3), bit.band(6, 3),"
                                   " math.floor(2.5), table.concat({1, 2}, '-'), type(os.date('%Y')),"
                                   " coroutine.wrap(function() coroutine.yield(4) end)(),"
                                   " select(2, pcall(error, 'e')), select(2, xpcall(error, function(m) return 'h' end)),"
                                   " loadstring('return 5')(), load('return 6')())"
                                << QString() << "true\txxx\t2\t2\t1-2\tstring\t4\te\th\t5\t6";
    // loadstring returns nil and a message instead of raising; assert turns that into the error
    // the row expects.
    QTest::newRow("loadstring bytecode") << "assert(loadstring('\\27LJ\\2\\0'))"
                                         << "attempt to load chunk with wrong mode" << QString();
    // Even a script that asks for binary mode by name is refused.
    QTest::newRow("load bytecode") << "assert(load('\\27LJ\\2\\0', 'x', 'b'))"
                                   << "attempt to load chunk with wrong mode" << QString();
    // The reader hands out its piece once and then returns nil, which ends the chunk. The check
    // must hold for text that arrives in pieces too.
    QTest::newRow("load bytecode by reader") << "local done assert(load(function() if not done then done = true"
                                                " return '\\27LJ\\2\\0' end end))"
                                             << "attempt to load chunk with wrong mode" << QString();
    QTest::newRow("rule text of bytecode") << "\x1bLJ\x02\x00" << "attempt to load chunk with wrong mode" << QString();
    QTest::newRow("endless loop") << "while true do end" << "script timed out after 0.3 s" << QString();
    // The inner pcall catches the timeout and the outer loop starts over, so raising the error
    // once is not enough to end this script.
    QTest::newRow("loop catching the timeout") << "while true do pcall(function() while true do end end) end"
                                               << "script timed out after 0.3 s" << QString();
    // A coroutine runs on a Lua thread of its own, and the limit must reach it there as well.
    QTest::newRow("loop in a coroutine") << "coroutine.wrap(function() while true do end end)()"
                                         << "script timed out after 0.3 s" << QString();
    // The message handler loops too, so handling the timeout would itself hang.
    QTest::newRow("loop in a message handler")
        << "while true do xpcall(function() while true do end end, function() while true do end end) end"
        << "script timed out after 0.3 s" << QString();
    // Reading an undefined global calls __index, so the loop runs inside a variable lookup and not
    // in the rule's own code.
    QTest::newRow("loop in a metamethod")
        << "setmetatable(_G, {__index = function() while true do end end}) return undefinedName"
        << "script timed out after 0.3 s" << QString();
    // Lua keeps equal strings only once, so the appended #t makes each of them new. At about 1 MB
    // apiece, some 268 rounds fill the 256 MiB.
    QTest::newRow("eating memory") << "local t = {} while true do t[#t + 1] = ('x'):rep(1e6) .. #t end"
                                   << "not enough memory" << QString();
    // The + 1 prevents a tail call, which would reuse its frame and loop without growing the
    // stack.
    QTest::newRow("stack overflow") << "local function f() return f() + 1 end return f()"
                                    << "stack overflow" << QString();
    // A table carries no message text, so the report has to make do with "?".
    QTest::newRow("error object") << "error({})" << "?" << QString();
}

void TestScriptSandbox::hostileScripts()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    QFETCH(QString, line);

    auto doc = openWithRule(QStringLiteral("hostile.lkb"), script);
    QVERIFY(doc);
    // Has to come before start(), which runs the open rules straight away.
    doc->scriptEngine.setTimeBudgets(budgetFor(error), 300ms);
    QElapsedTimer clock;
    clock.start();
    doc->scriptEngine.start();
    // Allows one second on top of the budget: 1300 ms for the loops.
    QVERIFY(clock.elapsed() < budgetFor(error).count() + 1000);
    // Two rules, but one question for the whole document.
    QCOMPARE(m_host->questions, 1);
    QStringList expected;
    if (!line.isEmpty())
        expected << line;
    if (!error.isEmpty()) {
        QCOMPARE(m_host->lines.size(), 2);
        QVERIFY2(m_host->lines.first().startsWith(QStringLiteral("Rule \"hostile\" failed: "))
                     && m_host->lines.first().contains(error),
                 qPrintable(m_host->lines.first()));
        // The failure line was checked by its beginning and content, as its middle can hold a
        // position. Adding it as it stands leaves the comparison below to check order and number.
        expected << m_host->lines.first();
    }
    expected << Next;
    QCOMPARE(m_host->lines, expected);
    QVERIFY(!doc->scriptEngine.isBusy());
}

void TestScriptSandbox::hostileScriptsInTheViewer()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    QFETCH(QString, line);

    std::unique_ptr<ScriptState> viewer = ScriptState::create(nullptr);
    QVERIFY(viewer);
    const ViewerResult result = runInViewer(*viewer, script, budgetFor(error));
    QCOMPARE(result.ok, error.isEmpty());
    // For a row without an expected error this holds for whatever text is there; the check of ok
    // covers that case.
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
    QCOMPARE(m_host->lines, line.isEmpty() ? QStringList() : QStringList{line});
    // The state goes on.
    QCOMPARE(runInViewer(*viewer, QStringLiteral("1 + 1"), 300ms).value, QStringLiteral("2"));
}

void TestScriptSandbox::pollingWithoutTheAlarm_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("endless loop") << "while true do end";
    QTest::newRow("loop catching the timeout") << "while true do pcall(function() while true do end end) end";
    QTest::newRow("loop in a coroutine") << "coroutine.wrap(function() while true do end end)()";
    QTest::newRow("loop in a message handler")
        << "while true do xpcall(function() while true do end end, function() while true do end end) end";
}

void TestScriptSandbox::pollingWithoutTheAlarm()
{
    QFETCH(QString, script);
    // With the alarm off, the timeout has to be noticed by polling alone. Each row ends in the
    // same timeout, so the table needs no column for the error.
    ScriptWatchdog::setAlarmEnabled(false);
    std::unique_ptr<ScriptState> viewer = ScriptState::create(nullptr);
    QVERIFY(viewer);
    QElapsedTimer clock;
    clock.start();
    const ViewerResult result = runInViewer(*viewer, script, 200ms);
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(!result.ok);
    // endsWith leaves room for a position in front of the message.
    QVERIFY2(result.error.endsWith(QStringLiteral("script timed out after 0.2 s")), qPrintable(result.error));
    // A run after a timeout gets a budget of its own and is not stopped by the old one.
    QVERIFY(runInViewer(*viewer, QStringLiteral("for i = 1, 1e5 do end return 3"), 200ms).ok);
}

void TestScriptSandbox::fullBudget()
{
    auto doc = openWithRule(QStringLiteral("loop.lkb"), QStringLiteral("while true do end"));
    QVERIFY(doc);
    QElapsedTimer clock;
    clock.start();
    // No budgets are set in this test, so the engine's default of 5 s applies.
    doc->scriptEngine.start();
    const qint64 took = clock.elapsed();
    // The lower bound shows that the rule was not cut short, with 100 ms left for coarse clocks;
    // the upper one leaves a second for stopping it and running the next rule.
    QVERIFY2(took >= 4900 && took < 6000, qPrintable(QString::number(took)));
    QCOMPARE(m_host->lines,
             QStringList({QStringLiteral("Rule \"hostile\" failed: script timed out after 5 s"), Next}));
}

void TestScriptSandbox::dialogTimeDoesNotCount()
{
    std::unique_ptr<ScriptState> viewer = ScriptState::create(nullptr);
    QVERIFY(viewer);
    lua_register(viewer->lua(), "pauseFor", pauseFor);
    // The pauses add up to 600 ms, twice the budget, and the script still finishes. The second
    // pause shows that stopping the clock works repeatedly.
    ViewerResult result = runInViewer(*viewer, QStringLiteral("pauseFor(500) pauseFor(100) return 'done'"), 300ms);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.value, QStringLiteral("done"));
    // The counterpart: half a second of busy work is over the 300 ms and still fails, even after
    // the pauses.
    result = runInViewer(*viewer, QStringLiteral("local t = os.clock() while os.clock() - t < 0.5 do end"), 300ms);
    QVERIFY(!result.ok);
}

void TestScriptSandbox::memoryComesBack()
{
    auto doc = openWithRule(QStringLiteral("memory.lkb"),
                            QStringLiteral("local t = {} while true do t[#t + 1] = ('x'):rep(1e6) .. #t end"));
    QVERIFY(doc);
    doc->scriptEngine.setTimeBudgets(budgetFor(QStringLiteral("not enough memory")), 300ms);
    doc->scriptEngine.start();
    QCOMPARE(m_host->lines.size(), 2);
    QVERIFY2(m_host->lines.first().endsWith(QStringLiteral("not enough memory")), qPrintable(m_host->lines.first()));
    // The limit is 8 MiB. The table was local to the failed rule, so its memory must have been
    // released by now.
    QVERIFY(doc->scriptEngine.luaMemoryInUse() < std::size_t(8) << 20);
    // A later script that meets the cap fails the same way, and the state goes on.
    const RuleResult full = doc->scriptEngine.evaluate(QStringLiteral("hold = {} for i = 1, 1e9 do hold[i] = i end"), 0, 0);
    QCOMPARE(full.error, QStringLiteral("not enough memory"));
    // hold is a global and outlives the failed run, so the memory stays in use until this line.
    // Even so close to the cap, a small script has to work.
    QVERIFY(doc->scriptEngine.evaluate(QStringLiteral("hold = nil"), 0, 0).ok);
    QCOMPARE(doc->scriptEngine.evaluate(QStringLiteral("#('y'):rep(1000)"), 0, 0).value, QVariant(1000.0));
}

void TestScriptSandbox::finaliserDoesNotHoldUpClosing()
{
    // The global keeps the table alive until the state closes. A finaliser that ran without a
    // limit there would keep the reset below from returning.
    auto doc = openWithRule(QStringLiteral("gc.lkb"),
                            QStringLiteral("keep = setmetatable({}, {__gc = function() while true do end end})"));
    QVERIFY(doc);
    doc->scriptEngine.start();
    QCOMPARE(m_host->lines, QStringList{Next});
    QElapsedTimer clock;
    clock.start();
    doc.reset();
    QVERIFY(clock.elapsed() < 1000);
}

void TestScriptSandbox::documentsKeepTheirOwnGlobals()
{
    auto a = openWithRule(QStringLiteral("a.lkb"), QStringLiteral("Log = nil; SetValue = 5"));
    auto b = openWithRule(QStringLiteral("b.lkb"), QStringLiteral("Log('b')"));
    QVERIFY(a && b);
    a->scriptEngine.start();
    // The first rule removed Log for its own document, so the second fails there. That report
    // comes from the engine and not from the script's Log, so it still arrives.
    QCOMPARE(m_host->lines.size(), 1);
    QVERIFY(m_host->lines.first().startsWith(QStringLiteral("Rule \"next\" failed: ")));
    m_host->lines.clear();
    b->scriptEngine.start();
    QCOMPARE(m_host->lines, QStringList({QStringLiteral("b"), Next}));
    // Each document keeps its own SetValue: the overwritten number in a, the original function in
    // b.
    QCOMPARE(a->scriptEngine.evaluate(QStringLiteral("SetValue"), 0, 0).value, QVariant(5.0));
    QCOMPARE(b->scriptEngine.evaluate(QStringLiteral("type(SetValue)"), 0, 0).value,
             QVariant(QStringLiteral("function")));
}

void TestScriptSandbox::documentStubs()
{
    std::unique_ptr<ScriptState> viewer = ScriptState::create(nullptr);
    QVERIFY(viewer);
    for (const char *name : {"GetVar", "set_result", "trigger_rule", "get_dayview_item_time"}) {
        const ViewerResult result = runInViewer(*viewer, QStringLiteral("%1()").arg(QLatin1String(name)), 300ms);
        QVERIFY(!result.ok);
        // The message names the function and the place of the call, for example "eval:1: GetVar()
        // requires an open document".
        QCOMPARE(result.error, QStringLiteral("eval:1: %1() requires an open document").arg(QLatin1String(name)));
    }
    // Those that need no document work here too.
    QCOMPARE(runInViewer(*viewer, QStringLiteral("SetResult('a', true)"), 300ms).value, QStringLiteral("a true"));
    // These counts are exact, so adding or removing a script function means adjusting them here.
    QCOMPARE(ScriptApi::documentGlobals().size(), std::size_t(153));
    QCOMPARE(ScriptApi::globalsWithoutDocument().size(), std::size_t(19));
}

QTEST_GUILESS_MAIN(TestScriptSandbox)
#include "tst_scriptsandbox.moc"
