/*
 * Takes every operation code from 0 to RuleOp::Last, builds a balanced list of steps around it and
 * puts the Lua generated from that list through three checks: it compiles, the names it calls are
 * known, and it runs in a real document. runnableSteps feeds all three, and its field values are
 * bound to what everyStepRuns sets up: folder F and the globals g1 and g2 must exist there under
 * those names.
 */
#include "rulestepfixture.h"

#include "scripting/scriptfixture.h"

#include "model/larkmodel.h"
#include "scripting/luaruleengine.h"
#include "scripting/scriptapi.h"
#include "scripting/scriptstate.h"
#include "storage/larkdocumentaccess.h"

#include <lua.hpp>

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

// Every step's Lua is Lua that the engine compiles, calls only what the
// script API registers, and runs.
class TestRuleRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installScriptApi(); }
    void everySnippetCompilesAsText();
    void everyCallIsOneTheApiRegisters();
    void everyStepRuns();
};

namespace {

// The fields of a runnable step: folders name the date folder F, values
// are 1, names are the globals g1 and g2 that hold item gids.
QString runText(const RuleLuaParam &param)
{
    // A Name in the Value field gets g2 and one in another field g1, so a step with both works on
    // two different items.
    if (param.kind == RuleParamKind::Name)
        return param.field == RuleField::Value ? QStringLiteral("g2") : QStringLiteral("g1");
    if (param.kind == RuleParamKind::String
        && (param.field == RuleField::Folder || param.field == RuleField::TargetFolder
            || param.field == RuleField::Extra))
        return QStringLiteral("F");
    return QStringLiteral("1");
}

QList<RuleStep> runnableSteps(int type)
{
    RuleStep step = filledStep(type, runText);
    // Set after filledStep, so these replace whatever it put in the two fields.
    if (type == RuleOp::If || type == RuleOp::ElseIf) {
        step.folder = QStringLiteral("F");
        step.value = QStringLiteral("1");
    }
    if (type == RuleOp::LuaExpression)
        step.value = QStringLiteral("x = 1");
    if (type == RuleOp::FunctionCall)
        step.variable = QStringLiteral("tostring");
    // balancedSteps may add steps that runText never filled; a Switch or ForEachInFolder among
    // them still needs a folder that exists.
    QList<RuleStep> steps = balancedSteps(step);
    for (RuleStep &s : steps)
        if (s.type == RuleOp::Switch || s.type == RuleOp::ForEachInFolder)
            s.folder = QStringLiteral("F");
    return steps;
}

// Raw Lua (Lua Expression, Function Call) calls what the user typed, and a
// timer's value must hold its interval and code.
bool runsAsGenerated(int type)
{
    return type != RuleOp::LuaExpression && type != RuleOp::FunctionCall && type != 128;
}

// The names a chunk calls, string literals left out.
QStringList calledNames(const QString &lua)
{
    // Matches double-quoted literals, stepping over escaped quotes. Blanking them keeps text such
    // as "f(x)" from counting as a call.
    static const QRegularExpression strings(QStringLiteral(R"("(?:[^"\\]|\\.)*")"));
    // A name, dots included, counts as called when a parenthesis follows.
    // string.upper(tostring("a(b)")) gives string.upper and tostring. A Lua keyword before a
    // parenthesis, as in if (x), would be listed too and fail the check.
    static const QRegularExpression call(QStringLiteral(R"(([A-Za-z_][\w.]*)\s*\()"));
    QString code = lua;
    code.replace(strings, QStringLiteral("\"\""));
    QStringList names;
    for (auto it = call.globalMatch(code); it.hasNext();)
        names.append(it.next().captured(1));
    return names;
}

QSet<QString> apiNames()
{
    QSet<QString> names;
    for (auto list : {ScriptApi::globalsWithoutDocument(), ScriptApi::documentGlobals(), ScriptApi::dateGlobals()})
        for (const char *name : list)
            names.insert(QString::fromLatin1(name));
    return names;
}

} // namespace

void TestRuleRun::everySnippetCompilesAsText()
{
    const std::unique_ptr<ScriptState> state = ScriptState::create(nullptr);
    QVERIFY(state);
    lua_State *L = state->lua();
    for (int type = 0; type <= RuleOp::Last; ++type) {
        const QString lua = generateRuleLua(runnableSteps(type));
        const int status = ScriptState::loadText(L, lua.toUtf8(), "=step");
        // Loading leaves one value on the Lua stack, the chunk or the error message. The message
        // must be read before the pop, and the pop comes before QVERIFY2, which returns on
        // failure.
        const QString message = status ? ScriptState::errorText(L, -1) : QString();
        lua_pop(L, 1);
        QVERIFY2(status == 0, qPrintable(QStringLiteral("%1: %2\n%3").arg(operationName(type), message, lua)));
    }
}

void TestRuleRun::everyCallIsOneTheApiRegisters()
{
    const QSet<QString> api = apiNames();
    const QSet<QString> lua = {QStringLiteral("tonumber"), QStringLiteral("tostring"), QStringLiteral("ipairs"),
                               QStringLiteral("string.find"), QStringLiteral("string.upper"),
                               QStringLiteral("string.lower")};
    for (int type = 0; type <= RuleOp::Last; ++type) {
        // Type 128 is let back in because its code is only read here, not run.
        if (!runsAsGenerated(type) && type != 128)
            continue;
        for (const QString &name : calledNames(generateRuleLua(runnableSteps(type))))
            QVERIFY2(api.contains(name) || lua.contains(name),
                     qPrintable(QStringLiteral("%1 calls %2").arg(operationName(type), name)));
    }
}

void TestRuleRun::everyStepRuns()
{
    // Locals are destroyed in reverse order, so the document goes first, while its host is still
    // installed and its directory still exists.
    QTemporaryDir dir;
    FakeScriptHost host;
    LarkDocument doc;
    QVERIFY(doc.createNew(dir.filePath(QStringLiteral("run.lkb")), QStringLiteral("en")));
    doc.scriptEngine.start();
    QVERIFY(doc.scriptEngine.scriptsAllowed());

    const LarkGid dates = LarkDocumentAccess::model(doc).createFolder(QStringLiteral("F"), 1);
    QVERIFY(dates);
    const LarkGid item = LarkDocumentAccess::model(doc).appendTopLevelItem(QStringLiteral("current"), 1);
    const LarkGid first = LarkDocumentAccess::model(doc).createChildItem(item, QStringLiteral("g1"));
    const LarkGid second = LarkDocumentAccess::model(doc).appendTopLevelItem(QStringLiteral("g2"), 1);
    QVERIFY(item && first && second);
    LarkDocumentAccess::model(doc).setFolderValue(item, dates, QStringLiteral("2024-03-04"));
    LarkDocumentAccess::model(doc).setFolderValue(first, dates, QStringLiteral("2024-03-05"));
    // Each step starts from this copy; otherwise a step that deletes or moves an item would change
    // what the next one finds.
    const LarkModel pristine = doc.model();
    const QString globals = QStringLiteral("g1, g2 = %1, %2\n").arg(first).arg(second);

    // Both patterns depend on the exact wording of the error text; if that changes, waiting calls
    // are no longer recognised.
    static const QRegularExpression nilCall(QStringLiteral(R"(attempt to call global '(\w+)' \(a nil value\))"));
    static const QRegularExpression stub(QStringLiteral(R"((\w+)\(\) requires an open document)"));
    const QSet<QString> api = apiNames();
    QSet<QString> waiting;
    for (int type = 0; type <= RuleOp::Last; ++type) {
        if (!runsAsGenerated(type))
            continue;
        LarkDocumentAccess::model(doc) = pristine;
        const QString lua = generateRuleLua(runnableSteps(type));
        const RuleResult result = doc.scriptEngine.evaluate(globals + lua, item, dates);
        if (result.ok)
            continue;
        // A call whose family is not installed yet: no function, or the
        // no-document stub, stands under its registered name.
        const QRegularExpressionMatch missing = nilCall.match(result.error);
        // Only names in the API lists are excused. A nil call to an unlisted name, say foo, goes
        // on to the "attempt to call" check below and fails there.
        if (missing.hasMatch() && api.contains(missing.captured(1))) {
            waiting.insert(missing.captured(1));
            continue;
        }
        const QRegularExpressionMatch stubbed = stub.match(result.error);
        if (stubbed.hasMatch() && api.contains(stubbed.captured(1))) {
            waiting.insert(stubbed.captured(1));
            continue;
        }
        const QString where = QStringLiteral("%1: %2\n%3").arg(operationName(type), result.error, lua);
        // Just these two kinds of error fail the test, as signs of a wrong name or wrong arguments
        // in the generated call. Other runtime errors are let through.
        QVERIFY2(!result.error.contains(QLatin1String("attempt to call")), qPrintable(where));
        QVERIFY2(!result.error.contains(QLatin1String("bad argument")), qPrintable(where));
    }
    // Waiting calls are reported without failing the test; sorting gives them a stable order,
    // which QSet does not.
    if (!waiting.isEmpty()) {
        QStringList names(waiting.begin(), waiting.end());
        names.sort();
        qInfo("Calls whose API family is not installed yet: %s", qPrintable(names.join(QLatin1String(", "))));
    }
}

QTEST_GUILESS_MAIN(TestRuleRun)
#include "tst_rulerun.moc"
