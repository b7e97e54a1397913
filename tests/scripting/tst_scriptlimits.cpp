/*
 * Feeds scripts that would overrun the stack, the clock or the memory into the engine and checks
 * that each ends in a readable error, in time, with the next script still running. One table of
 * scripts is crossed with the three ways of running, and a single test function drives each
 * combination either through a bare ScriptState or through a document's engine. Two further tests
 * guard the other side: deep but reasonable scripts must work, and waiting for the user must not
 * use up a script's time.
 */
#include "scriptfixture.h"

#include "scripting/luaruleengine.h"
#include "scripting/scriptstate.h"

#include <lua.hpp>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <sys/resource.h>

#include <memory>

using namespace std::chrono_literals;

// Scripts that try to crash, freeze or exhaust the program from the inside:
// through the C side of the library, the pattern matcher, and what they hand
// to the API. Each runs the three ways a script runs (a document's rule, a
// timer tick, the Data Viewer's sandbox) and must end within its budget plus a
// second, with an error the log shows, and leave the state to run the next.

namespace {

// Rule and Timer go through a document's engine, Viewer through a ScriptState with no document
// around it.
enum class Way { Rule, Timer, Viewer };

// The engine gets these through setTimeBudgets(), and Viewer rows pass theirs to run(), so the
// timing checks and the limits share the same numbers.
constexpr std::chrono::milliseconds RuleBudget = 2000ms;
constexpr std::chrono::milliseconds TimerBudget = 1000ms;
// Filling the memory cap touches 256 MiB, which a busy machine can take a
// while over: those scripts get room to meet the cap, not the clock.
constexpr std::chrono::milliseconds MemoryBudget = 60000ms;

// On Linux ru_maxrss is in kilobytes. It is the peak of the whole process and never falls, so a
// check after one row also covers the rows before it.
long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Returns the value when ok comes out true and the error text otherwise, so the caller can compare
// a single string.
QString viewerRun(ScriptState &state, const QString &text, std::chrono::milliseconds budget, bool *ok)
{
    QString value;
    QString error;
    const QByteArray source = text.toUtf8();
    *ok = state.run(
        budget,
        [&](lua_State *L) {
            // A failed load leaves its message on the Lua stack. Raising it as an error lets run()
            // report syntax and runtime failures in the same way.
            if (ScriptState::loadExpressionOrBlock(L, source, "=eval") != 0)
                lua_error(L);
            // Asks for exactly one result; Lua fills in nil if the script returns nothing, and
            // further results are dropped.
            lua_call(L, 0, 1);
            value = QString::fromUtf8(lua_tostring(L, -1));
        },
        &error);
    return *ok ? value : error;
}

} // namespace

// Lets the enum travel through QTest::addColumn and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Way)

class TestScriptLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installScriptApi(); }
    void init();
    void cleanup();

    void hostileScripts_data();
    void hostileScripts();
    void deepButSoundNesting();
    void startQuestionsPauseTheBudget();

private:
    // Gives back a null pointer when the document cannot be made or opened. The engine is not
    // started, so that callers can set the budgets first.
    std::unique_ptr<LarkDocument> openDocument(const QString &openRules);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
};

void TestScriptLimits::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
}

void TestScriptLimits::cleanup()
{
    m_host.reset();
    m_dir.reset();
}

std::unique_ptr<LarkDocument> TestScriptLimits::openDocument(const QString &openRules)
{
    const QString path = makeScriptDocument(*m_dir, QStringLiteral("limits.lkb"), openRules);
    auto doc = std::make_unique<LarkDocument>();
    if (path.isEmpty() || !doc->open(path))
        return {};
    return doc;
}

void TestScriptLimits::hostileScripts_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error"); // a pattern of what the failure says
    QTest::addColumn<bool>("memory");   // ends at the memory cap, not the clock
    // The failure is the line before "next"; a script may log more before it
    // (execute_script logs the failure of each of its levels).

    struct Row
    {
        // Also the first part of the test row's name, so it should be unique within the table.
        const char *name;
        const char *script;
        const char *error;
        bool memory = false;
        // Set for scripts that call document functions such as create_item() or SetVar(); these
        // rows are skipped for the Viewer.
        bool documentOnly = false;
    };
    // The errors are regular expressions; where several are joined by a bar, any of those limits
    // may be met first. Scripts ending in 'survived' catch the error themselves and must fail all
    // the same. In the backtracking row, 26 optional parts that each take a letter or not give
    // 2^26, about 67 million, combinations. Thirty items of 3,000,000 letters each pass the limit
    // of 4 MiB for one text but together exceed the 64 MiB of a run.
    const Row rows[] = {
        // Nesting through the C side of the library.
        {"wrap in wrap", "local function f() coroutine.wrap(f)() end f()", "nested too deeply"},
        {"resume in resume", "local function f() coroutine.resume(coroutine.create(f)) end f()", "nested too deeply"},
        {"gsub callback calling gsub", "local function f(s) return (s:gsub('.', f)) end return f('abc')",
         "nested too deeply"},
        {"resume caught at every level",
         "local function f() return select(2, coroutine.resume(coroutine.create(function() return f() end))) end"
         " for i = 1, 3 do pcall(f) end return 'survived'",
         "nested too deeply"},
        {"wrap under pcall", "local function f() pcall(coroutine.wrap(f)) end f() return 'survived'",
         "nested too deeply"},
        {"gsub callback through a coroutine",
         "local function f() return (('ab'):gsub('.', function() return coroutine.wrap(f)() end)) end return f()",
         "nested too deeply"},
        {"xpcall with itself as handler", "local function f() xpcall(f, f) end f()",
         "nested too deeply|stack overflow|timed out"},
        {"sort comparator sorting",
         "local function c(a, b) table.sort({3, 2, 1}, c) return a < b end table.sort({3, 2, 1}, c)",
         "nested too deeply|stack overflow"},
        {"load reader loading", "local function r() load(r) end load(r)", "nested too deeply|stack overflow"},
        {"execute_script running itself", "function f() execute_script('f()') end f() return 'survived'",
         "nested too deeply", false, true},
        // The matcher and the clock.
        {"optional parts backtracking", "return string.find(('a'):rep(26), ('a?'):rep(26) .. ('a'):rep(26))",
         "timed out"},
        {"forty optional parts", "return string.find(('a'):rep(40), ('a?'):rep(40) .. ('a'):rep(40))", "timed out"},
        {"lazy parts never matching", "return string.find(('a'):rep(3000), '.-.-.-.-b')", "timed out"},
        {"gmatch never matching", "for w in (('a'):rep(3000)):gmatch('.-.-.-.-b') do end", "timed out"},
        {"gsub never matching", "return (('a'):rep(3000)):gsub('.-.-.-.-b', '')", "timed out"},
        {"match under pcall", "while true do pcall(string.match, ('a'):rep(3000), '.-.-.-.-b') end", "timed out"},
        {"pattern nested too deep", "return string.find(('a'):rep(300), ('a?'):rep(300))", "pattern too complex"},
        {"many captures", "return string.find('a', ('()'):rep(40))", "too many captures"},
        // Memory.
        {"rep inside gsub callbacks", "return (('x'):rep(100):gsub('.', function() return ('y'):rep(1e7) end))",
         "not enough memory", true},
        {"empty matches growing the text", "local s = ('a'):rep(1e8) return (s:gsub('', 'xxx'))",
         "not enough memory", true},
        {"wide format", "return string.format('%99999d', 1)", "invalid"},
        {"huge rep", "return ('x'):rep(3e8)", "not enough memory", true},
        // What the API copies out of the Lua heap.
        {"variables of ten megabytes", "for i = 1, 75 do SetVar('k' .. i, ('v'):rep(1e7)) end",
         "bad argument #2 to 'SetVar' \\(text too long \\(9 MiB; at most 4 MiB\\)\\)", false, true},
        {"items of ten megabytes", "for i = 1, 30 do create_item(('v'):rep(1e7)) end", "text too long", false, true},
        {"folder values of ten megabytes", "for i = 1, 30 do set_folder_value(1, 'Notes', ('v'):rep(1e7)) end",
         "text too long", false, true},
        {"items past the run's allowance", "for i = 1, 30 do create_item(('v'):rep(3e6)) end",
         "stored more than 64 MiB of text in one run", false, true},
        {"three hundred thousand items", "for i = 1, 300000 do create_item('x') end",
         "created more than 50000 items in one run", false, true},
        {"session variables filling up", "for i = 1, 30 do SetVar('k' .. i, ('v'):rep(3e6)) end",
         "session variables are full", false, true},
    };
    for (const Row &row : rows) {
        for (Way way : {Way::Rule, Way::Timer, Way::Viewer}) {
            if (row.documentOnly && way == Way::Viewer)
                continue;
            const char *wayName = way == Way::Rule ? "rule" : way == Way::Timer ? "timer" : "viewer";
            QTest::addRow("%s, %s", row.name, wayName)
                << way << QString::fromUtf8(row.script) << QString::fromUtf8(row.error) << row.memory;
        }
    }
}

void TestScriptLimits::hostileScripts()
{
    QFETCH(Way, way);
    QFETCH(QString, script);
    QFETCH(QString, error);
    QFETCH(bool, memory);

    const QRegularExpression expected(error);
    // Memory rows get the long budget whichever way they run; otherwise only the timer has the
    // shorter one.
    const std::chrono::milliseconds budget = memory ? MemoryBudget : way == Way::Timer ? TimerBudget : RuleBudget;
    QElapsedTimer clock;
    QString shown;
    if (way == Way::Viewer) {
        std::unique_ptr<ScriptState> viewer = ScriptState::create(nullptr);
        QVERIFY(viewer);
        bool ok = true;
        clock.start();
        shown = viewerRun(*viewer, script, budget, &ok);
        // One second of grace on top of the budget, for the time it takes to stop the script and
        // clean up.
        QVERIFY(clock.elapsed() < budget.count() + 1000);
        QVERIFY2(!ok, qPrintable(shown.left(200)));
        QVERIFY2(shown.contains(expected), qPrintable(shown.left(200)));
        // The same state is used again: a limit that was hit must not leave it stopped, full or
        // out of time.
        QCOMPARE(viewerRun(*viewer, QStringLiteral("1 + 1"), 300ms, &ok), QStringLiteral("2"));
    } else {
        // For the timer way the document opens with a harmless rule, and the hostile script is run
        // only afterwards.
        const QString hostile = way == Way::Rule ? script : QStringLiteral("Log('ready')");
        // Both rules have the same trigger, and the second only logs. Its line shows that a
        // failing rule does not keep later ones from running.
        auto doc = openDocument(rootRule(0, QStringLiteral("hostile"), hostile, 4)
                                + rootRule(1, QStringLiteral("next"), QStringLiteral("Log('next')"), 4));
        QVERIFY(doc);
        // Must come before start(), because start() already runs the rules.
        doc->scriptEngine.setTimeBudgets(memory ? MemoryBudget : RuleBudget, memory ? MemoryBudget : TimerBudget);
        clock.start();
        doc->scriptEngine.start();
        if (way == Way::Timer) {
            QCOMPARE(m_host->lines, (QStringList{QStringLiteral("ready"), QStringLiteral("next")}));
            // The lines from opening are checked and dropped, and the clock starts afresh, so only
            // the timer script is measured and read.
            m_host->lines.clear();
            clock.restart();
            doc->scriptEngine.runTimerScript(script);
            QVERIFY(clock.elapsed() < budget.count() + 1000);
            doc->scriptEngine.runTimerScript(QStringLiteral("Log('next')"));
            QVERIFY(m_host->lines.size() >= 2);
            // The last line is "next", so the failure is the one before it. The size check above
            // keeps the index from going below zero.
            shown = m_host->lines.at(m_host->lines.size() - 2);
            QVERIFY2(shown.startsWith(QStringLiteral("Timer error: ")), qPrintable(shown.left(200)));
        } else {
            QVERIFY(clock.elapsed() < budget.count() + 1000);
            QVERIFY(m_host->lines.size() >= 2);
            shown = m_host->lines.at(m_host->lines.size() - 2);
            QVERIFY2(shown.startsWith(QStringLiteral("Rule \"hostile\" failed: ")), qPrintable(shown.left(200)));
        }
        QVERIFY2(shown.contains(expected), qPrintable(shown.left(200)));
        QCOMPARE(m_host->lines.last(), QStringLiteral("next"));
        QVERIFY(!doc->scriptEngine.isBusy());
    }
    // 1024 * 1024 kilobytes are 1 GiB, well above the script memory cap of 256 MiB, which leaves
    // room for the rest of the program.
    QVERIFY2(peakResidentKilobytes() < 1024 * 1024, qPrintable(QString::number(peakResidentKilobytes())));
}

// What real scripts do stays possible: coroutines a hundred deep, gsub
// callbacks that use patterns themselves, and a pattern with a hundred
// optional parts that matches at once.
void TestScriptLimits::deepButSoundNesting()
{
    std::unique_ptr<ScriptState> viewer = ScriptState::create(nullptr);
    QVERIFY(viewer);
    bool ok = false;
    // Each level starts a coroutine inside the one before and adds 1 to its result, so f(100)
    // comes back as 100 only if all the levels ran.
    QCOMPARE(viewerRun(*viewer,
                       QStringLiteral("local function f(n) if n == 0 then return 0 end"
                                      " return coroutine.wrap(function() return f(n - 1) + 1 end)() end return f(100)"),
                       2000ms, &ok),
             QStringLiteral("100"));
    // The outer callback gets a, b and c in turn, and the inner gsub wraps each in brackets. The
    // extra parentheses drop the replacement count that gsub returns as a second value.
    QCOMPARE(viewerRun(*viewer,
                       QStringLiteral("return (('a b c'):gsub('%a', function(c) return (c:gsub('.', '<%0>')) end))"),
                       2000ms, &ok),
             QStringLiteral("<a> <b> <c>"));
    // Every optional part takes one letter at the first try, so nothing has to be tried again; the
    // match ends at 100.
    QCOMPARE(viewerRun(*viewer, QStringLiteral("return select(2, string.find(('a'):rep(100), ('a?'):rep(100)))"),
                       2000ms, &ok),
             QStringLiteral("100"));
}

// The user may take longer over start()'s question than the rule's budget:
// the time does not count, so the rule goes on and keeps what it did.
void TestScriptLimits::startQuestionsPauseTheBudget()
{
    struct SlowHost : FakeScriptHost
    {
        bool confirmScriptAction(const QString &title, const QString &text) override
        {
            // Half a second longer than the 1000 ms budget set below, so the rule would time out
            // if the wait counted.
            QThread::msleep(1500);
            return FakeScriptHost::confirmScriptAction(title, text);
        }
    };
    // The usual host goes away before the slow one is made, so there is only one at a time. The
    // slow one is declared before the document and therefore outlives it.
    m_host.reset();
    SlowHost host;
    auto doc = openDocument(rootRule(0, QStringLiteral("opener"),
                                     QStringLiteral("start('https://x.invalid/a') Log('after')"), 4));
    QVERIFY(doc);
    doc->scriptEngine.setTimeBudgets(1000ms, 1000ms);
    doc->scriptEngine.start();
    // The line logged after start() proves that the rule went on, and the stored link proves that
    // its action was kept.
    QCOMPARE(host.lines, QStringList{QStringLiteral("after")});
    QCOMPARE(host.links, QStringList{QStringLiteral("https://x.invalid/a")});
}

QTEST_GUILESS_MAIN(TestScriptLimits)
#include "tst_scriptlimits.moc"
