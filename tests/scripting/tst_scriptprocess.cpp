/*
 * Runs Lua scripts inside a newly created document and checks what timers, execute_script, start
 * and the helper functions do. Results come back by three routes: the text a script returns, the
 * lines, links and questions collected by the fake host, and the engine's own list of timers. Each
 * test gets a new directory, host and document, and the engine is started before a script is
 * evaluated. Timers tick only while the event loop runs, so the tests poll with the QTRY macros or
 * wait with qWait instead of looking once.
 */
#include "scriptfixture.h"

#include "scripting/luaruleengine.h"
#include "scripting/scriptstate.h"

#include <lua.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A script function that keeps the event loop going for a while, as a
// rule's dialog does.
int waitInRule(lua_State *)
{
    // qWait processes events, so a 10 ms timer falls due about eight times while the calling
    // script is still on the Lua stack.
    QTest::qWait(80);
    return 0;
}

} // namespace

// Timers, execute_script, start and the small helpers of a document's scripts.
class TestScriptProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installScriptApi(); }
    void init();
    void cleanup();

    void timerIntervalsAndNames();
    void failingTimerKeepsRunning();
    void hangingTimerIsStopped();
    void noTickInsideARule();
    void noTickAfterTheDocumentWent();
    void tickIsAnUndoableEdit();
    void executeScript();
    void start_data();
    void start();
    void startShowsTheWholeLink();
    void helpers();

private:
    QString evaluate(const QString &script, QString *error = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
    std::unique_ptr<LarkDocument> m_doc;
    QString m_path;
};

void TestScriptProcess::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
    m_doc = std::make_unique<LarkDocument>();
    m_path = m_dir->filePath(QStringLiteral("process.lkb"));
    QVERIFY(m_doc->createNew(m_path, QStringLiteral("en")));
    m_doc->scriptEngine.start();
}

void TestScriptProcess::cleanup()
{
    // The document goes before the directory that holds its file, and before the host, which its
    // scripts report to.
    m_doc.reset();
    m_host.reset();
    m_dir.reset();
}

QString TestScriptProcess::evaluate(const QString &script, QString *error)
{
    return evaluateText(*m_doc, script, error);
}

void TestScriptProcess::timerIntervalsAndNames()
{
    LuaRuleEngine &engine = m_doc->scriptEngine;
    QCOMPARE(evaluate(QStringLiteral("return set_timer('t', 0, 'a = (a or 0) + 1')")), QStringLiteral("1"));
    // Reusing 't' replaces that timer, while 'T' differs in case and is a second one, so two
    // remain. The 1e12 ms are more than the int interval of a QTimer can hold, yet the timer is
    // still registered.
    evaluate(QStringLiteral("set_timer('t', -5, 'b = (b or 0) + 1'); set_timer('T', 1e12, 'c = 1')"));
    QCOMPARE(engine.timers().size(), 2);
    QCOMPARE(engine.timers().at(0).name, QStringLiteral("t"));
    // The -5 asked for became 10: short and negative intervals are raised to this lower bound.
    QCOMPARE(engine.timers().at(0).timer->interval(), 10);
    QCOMPARE(engine.timers().at(1).name, QStringLiteral("T"));
    QVERIFY(!engine.timers().at(0).timer->isSingleShot());
    // The second "t" replaced the first: its code runs, again and again.
    QTRY_VERIFY(evaluate(QStringLiteral("return (b or 0) >= 3")) == QLatin1String("true"));
    // a is nil only if the replaced timer did not tick even once, although it was set with an
    // interval of 0.
    QCOMPARE(evaluate(QStringLiteral("return a")), QStringLiteral("nil"));

    // Killing an unknown name must not raise an error; if it did, the second call would not run
    // and both timers would still be listed.
    evaluate(QStringLiteral("kill_timer('none'); kill_timer('t')"));
    QCOMPARE(engine.timers().size(), 1);
    QCOMPARE(engine.timers().at(0).name, QStringLiteral("T"));
}

void TestScriptProcess::failingTimerKeepsRunning()
{
    evaluate(QStringLiteral("set_timer('e', 10, 'error(\"x\")')"));
    // Three lines need three ticks, so a failing tick does not end the timer.
    QTRY_VERIFY(m_host->lines.size() >= 3);
    // as_const keeps the loop from detaching the shared list.
    for (const QString &line : std::as_const(m_host->lines))
        QVERIFY2(line.startsWith(QLatin1String("Timer error: ")) && line.endsWith(QLatin1String(": x")),
                 qPrintable(line));
    QCOMPARE(m_doc->scriptEngine.timers().size(), 1);
}

void TestScriptProcess::hangingTimerIsStopped()
{
    // The first budget is for rules and evaluated scripts, the second for a timer tick. Only the
    // second is short here, and its 50 ms return as "0.05 s" in the message below.
    m_doc->scriptEngine.setTimeBudgets(std::chrono::milliseconds(5000), std::chrono::milliseconds(50));
    evaluate(QStringLiteral("set_timer('h', 10, 'while true do end')"));
    QTRY_COMPARE(m_doc->scriptEngine.timers().size(), 0);
    // One line reports the failed tick and one the removal of the timer. A timeout costs the timer
    // its place, unlike the plain error in failingTimerKeepsRunning.
    QCOMPARE(m_host->lines.size(), 2);
    QVERIFY(m_host->lines.at(0).startsWith(QLatin1String("Timer error: ")));
    QCOMPARE(m_host->lines.at(1), QStringLiteral("Timer \"h\" stopped: script timed out after 0.05 s"));
    // Six intervals of 10 ms: a timer that was still alive would have added a line by then.
    QTest::qWait(60);
    QCOMPARE(m_host->lines.size(), 2);
}

void TestScriptProcess::noTickInsideARule()
{
    LuaRuleEngine &engine = m_doc->scriptEngine;
    // The Lua state has to exist before luaState() is handed to lua_register.
    QVERIFY(engine.ensureState());
    lua_register(engine.luaState(), "waitInRule", waitInRule);
    evaluate(QStringLiteral("set_timer('b', 10, 'ticks = (ticks or 0) + 1')"));
    // Waits for a first tick, which shows that the timer works and makes ticks a number; the
    // subtraction below would fail on nil.
    QTRY_VERIFY(evaluate(QStringLiteral("return (ticks or 0) > 0")) == QLatin1String("true"));
    // The script gives the event loop 80 ms between its two readings of ticks. A difference of 0
    // means that no tick ran in the middle of another script, where it could have changed globals
    // under it.
    QCOMPARE(evaluate(QStringLiteral("local before = ticks; waitInRule(); return ticks - before")),
             QStringLiteral("0"));
}

void TestScriptProcess::noTickAfterTheDocumentWent()
{
    evaluate(QStringLiteral("set_timer('gone', 10, 'Log(\"tick\")')"));
    QTRY_VERIFY(!m_host->lines.isEmpty());
    // A QPointer turns null when its object is destroyed, so the check after the reset shows that
    // the timer went with the document.
    QPointer<QTimer> timer = m_doc->scriptEngine.timers().at(0).timer;
    m_doc.reset();
    QVERIFY(!timer);
    // The host outlives the document here, so a late tick would still show up as an extra line.
    const qsizetype lines = m_host->lines.size();
    QTest::qWait(50);
    QCOMPARE(m_host->lines.size(), lines);
}

void TestScriptProcess::tickIsAnUndoableEdit()
{
    const LarkGid item = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("x"));
    QVERIFY(item);
    // Whatever the insertion left to undo is dropped, so the undo at the end has to come from the
    // tick's own edit.
    m_doc->clearUndoSnapshot();
    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    // The tick kills its own timer while running. That must work, and it limits the edit to one
    // run, which the single dataChanged below relies on.
    evaluate(QStringLiteral("set_timer('d', 10, 'set_item_done(%1, true); kill_timer(\"d\")')").arg(item));
    QTRY_VERIFY(m_doc->model().item(item)->done);
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_doc->performUndo());
    QVERIFY(!m_doc->model().item(item)->done);
}

void TestScriptProcess::executeScript()
{
    // The inner script shares the caller's globals: x is set inside and read outside.
    QCOMPARE(evaluate(QStringLiteral("execute_script('x = 1 + 1'); return x")), QStringLiteral("2"));
    // An ordinary error in the inner script is logged and the caller carries on.
    QCOMPARE(evaluate(QStringLiteral("execute_script('error(\"e\")'); return 'went on'")), QStringLiteral("went on"));
    QCOMPARE(evaluate(QStringLiteral("execute_script('\\27LJ\\2'); return 'text only'")), QStringLiteral("text only"));
    // Three calls, two lines: the first succeeded and logs nothing.
    QCOMPARE(m_host->lines.size(), 2);
    QVERIFY2(m_host->lines.at(0).startsWith(QLatin1String("execute_script error: ")) &&
                 m_host->lines.at(0).endsWith(QLatin1String(":1: e")),
             qPrintable(m_host->lines.at(0)));
    QCOMPARE(m_host->lines.at(1), QStringLiteral("execute_script error: attempt to load chunk with wrong mode"));
    // It runs inside the caller's budget.
    m_doc->scriptEngine.setTimeBudgets(std::chrono::milliseconds(50), std::chrono::milliseconds(50));
    // A timeout is not swallowed like other errors: it ends the caller too, so the "return 1" is
    // not reached and the error arrives here.
    QString error;
    evaluate(QStringLiteral("execute_script('while true do end'); return 1"), &error);
    QVERIFY2(error.contains(QLatin1String("timed out")), qPrintable(error));
}

void TestScriptProcess::start_data()
{
    // The arguments are Lua source for the parameter list, in which PROGRAM and DIR stand for
    // paths known only at run time. The result joins both return values of start with "|", and an
    // empty log means that no line is expected.
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<bool>("launchAllowed");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<int>("started");
    QTest::addColumn<QString>("log");

    const QString disabled = QStringLiteral(
        "nil|lk.start: process launch disabled (Tools > Options > Scripting > Allow scripts to launch processes)");
    QTest::newRow("mail link, option off")
        << "'mailto:a@b.c'" << false << true << "true|nil" << QStringList{"mailto:a@b.c"} << 0 << "";
    // Arguments are handled in order: the link has already been opened when the program is
    // blocked, and the result tells of the blocked one.
    QTest::newRow("link, then a program, option off")
        << "'https://x.invalid/', '/bin/true'" << false << true << disabled << QStringList{"https://x.invalid/"} << 0
        << "lk.start blocked: process launch disabled (enable in Tools > Options > Scripting). cmd=/bin/true";
    // A refusal ends the call, so the mail link after it is not opened either.
    QTest::newRow("link declined") << "'https://x.invalid/', 'mailto:a@b.c'" << false << false
                                   << "nil|lk.start: the user declined to open the link" << QStringList() << 0
                                   << "lk.start declined: https://x.invalid/";
    // In capitals the text does not count as a link. It is treated as a program and meets the
    // disabled option.
    QTest::newRow("link prefix is case-sensitive")
        << "'HTTPS://x.invalid/'" << false << true << disabled << QStringList() << 0
        << "lk.start blocked: process launch disabled (enable in Tools > Options > Scripting). cmd=HTTPS://x.invalid/";
    QTest::newRow("program, yes") << "PROGRAM" << true << true << "true|nil" << QStringList() << 1 << "";
    QTest::newRow("program, no") << "PROGRAM" << true << false << "nil|lk.start: the user declined to start PROGRAM"
                                 << QStringList() << 0 << "";
    // The string is taken whole as one program name. No shell splits it, so touch does not run and
    // the file p must not appear.
    QTest::newRow("a command line is no program")
        << "'touch ' .. DIR .. '/p'" << true << true << "nil|lk.start: program not found: touch DIR/p"
        << QStringList() << 0 << "";
    QTest::newRow("nothing") << "" << false << true << "true|nil" << QStringList() << 0 << "";
}

void TestScriptProcess::start()
{
    QFETCH(QString, arguments);
    QFETCH(bool, launchAllowed);
    QFETCH(bool, yes);
    QFETCH(QString, result);
    QFETCH(QStringList, links);
    QFETCH(int, started);
    QFETCH(QString, log);

    // The program writes a line to a file each time it starts.
    const QString program = m_dir->filePath(QStringLiteral("program.sh"));
    const QString startedFile = m_dir->filePath(QStringLiteral("started"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho started >> '%1'\n").arg(startedFile).toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    m_host->processLaunch = launchAllowed;
    m_host->confirmAnswer = yes;
    // Arguments need the paths as quoted Lua strings, while the expected result further down gets
    // them bare, as a message shows them.
    arguments.replace(QLatin1String("PROGRAM"), QLatin1Char('\'') + program + QLatin1Char('\''));
    arguments.replace(QLatin1String("DIR"), QLatin1Char('\'') + m_dir->path() + QLatin1Char('\''));
    QString error;
    // tostring makes a nil visible: success with no second value reads "true|nil".
    const QString got =
        evaluate(QStringLiteral("local a, b = start(%1); return tostring(a) .. '|' .. tostring(b)").arg(arguments),
                 &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    result.replace(QLatin1String("PROGRAM"), program);
    result.replace(QLatin1String("DIR"), m_dir->path());
    QCOMPARE(got, result);
    QCOMPARE(m_host->links, links);
    QCOMPARE(m_host->lines, log.isEmpty() ? QStringList() : QStringList{log});
    if (started) {
        // The program runs as a process of its own, so its file may appear after start has
        // returned.
        QTRY_VERIFY(QFile::exists(startedFile));
        QFile written(startedFile);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("started\n"));
    } else {
        // A program started by mistake would need a moment to write its file, hence the wait
        // before looking.
        QTest::qWait(20);
        QVERIFY(!QFile::exists(startedFile));
    }
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("p"))));
}

void TestScriptProcess::startShowsTheWholeLink()
{
    m_host->confirmAnswer = false;
    evaluate(QStringLiteral("start('https://x.invalid/?a=1&b=<2>')"));
    // The question is shown as HTML, so & and < in the link are escaped; unescaped, part of the
    // address could vanish from what the user reads.
    QCOMPARE(m_host->confirmations,
             QStringList{QStringLiteral("Open link|A script of process.lkb wants to open this link:<br><br>"
                                        "https://x.invalid/?a=1&amp;b=&lt;2&gt;<br><br>Open it?")});
    m_host->confirmations.clear();
    m_host->processLaunch = true;
    // Launching must be allowed first, as a blocked program raises no question. The name sh is
    // looked up, and the question shows the full path, beginning with a slash.
    evaluate(QStringLiteral("start('sh')"));
    QCOMPARE(m_host->confirmations.size(), 1);
    QVERIFY2(m_host->confirmations.at(0).startsWith(QLatin1String(
                 "Start program|A script of process.lkb wants to start the program:<br><br>/")),
             qPrintable(m_host->confirmations.at(0)));
}

void TestScriptProcess::helpers()
{
    // The third part is not a number and has to come out as 0.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.x.3"));
    // As in Lua itself, 0 counts as true and gives 'a', false gives 'b', and a missing third
    // argument gives nil.
    QCOMPARE(evaluate(QStringLiteral("return IFF(0, 'a', 'b') .. IFF(false, 'a', 'b') .. tostring(IFF(nil, 'a'))")),
             QStringLiteral("abnil"));
    QCOMPARE(evaluate(QStringLiteral("return table.concat(GetVersion(), ',')")), QStringLiteral("2,0,0,3"));
    // Yields the path only if both functions agree; otherwise the result would be "false".
    QCOMPARE(evaluate(QStringLiteral("return GetFilename() == get_cur_filename() and GetFilename()")), m_path);

    // A state made without a document. The error leaves lua_call unprotected, and run() catches it
    // and hands its text over in error.
    const std::unique_ptr<ScriptState> viewer = ScriptState::create(nullptr);
    QString error;
    viewer->run(
        std::chrono::milliseconds(1000),
        [](lua_State *L) {
            ScriptState::loadText(L, QByteArrayLiteral("return GetFilename()"), "=eval");
            lua_call(L, 0, 1);
        },
        &error);
    QCOMPARE(error, QStringLiteral("GetFilename() requires an open document"));
}

QTEST_GUILESS_MAIN(TestScriptProcess)
#include "tst_scriptprocess.moc"
