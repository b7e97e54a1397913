// The Data Viewer's costs: opening it with its state, a long script set at
// once, a keystroke in it with the completion update, and the popup on "ge".

#include "scripting/api/scriptapifamilies.h"
#include "scripting/ui/dialogexpressioneval.h"
#include "scripting/ui/dialogglobalrules.h"
#include "scripting/ui/rulelisteditor.h"
#include "storage/larkdocument.h"
#include "scripting/ui/luacodeeditor.h"

#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString longScript(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("local v%1 = GetValue(\"Cost\") * %1 -- line %1 of \"the\" script\n").arg(i);
    return text;
}

void BM_OpenDataViewer(benchmark::State &state)
{
    installScriptApi();
    for (auto _ : state) {
        DialogExpressionEval dialog;
        benchmark::DoNotOptimize(dialog.editor());
    }
}
BENCHMARK(BM_OpenDataViewer)->Unit(benchmark::kMillisecond);

void BM_SetFiveThousandLines(benchmark::State &state)
{
    const QString text = longScript(5000);
    LuaCodeEditor editor;
    for (auto _ : state) {
        editor.setPlainText(text);
        benchmark::DoNotOptimize(editor.document()->blockCount());
    }
}
BENCHMARK(BM_SetFiveThousandLines)->Unit(benchmark::kMillisecond);

void BM_KeystrokeInLongScript(benchmark::State &state)
{
    LuaCodeEditor editor;
    editor.setPlainText(longScript(5000));
    editor.show();
    editor.moveCursor(QTextCursor::End);
    for (auto _ : state) {
        QTest::keyClick(&editor, Qt::Key_G);
        QTest::keyClick(&editor, Qt::Key_Backspace);
    }
}
BENCHMARK(BM_KeystrokeInLongScript)->Unit(benchmark::kMillisecond);

void BM_PopupOnGe(benchmark::State &state)
{
    LuaCodeEditor editor;
    editor.show();
    for (auto _ : state) {
        editor.clear();
        editor.completer()->popup()->hide();
        QTest::keyClick(&editor, Qt::Key_G);
        QTest::keyClick(&editor, Qt::Key_E);
    }
}
BENCHMARK(BM_PopupOnGe)->Unit(benchmark::kMillisecond);

QList<LarkRule> hundredRules(int longScriptLines)
{
    QList<LarkRule> rules;
    for (int i = 0; i < 100; ++i) {
        LarkRule rule;
        rule.seq = i;
        rule.name = QStringLiteral("Rule %1").arg(i);
        rule.script = i == 1 ? longScript(longScriptLines) : QStringLiteral("Log(%1)").arg(i);
        rules.append(rule);
    }
    return rules;
}

// The Script Workspace's editor filled with 100 rules, and a switch to the
// row holding a 2,000-line script and back.
void BM_RuleListOfHundred(benchmark::State &state)
{
    const QList<LarkRule> rules = hundredRules(2000);
    for (auto _ : state) {
        RuleListEditor editor(nullptr, 0);
        editor.setRules(rules);
        benchmark::DoNotOptimize(editor.ruleList()->count());
    }
}
BENCHMARK(BM_RuleListOfHundred)->Unit(benchmark::kMillisecond);

void BM_SwitchToLongRule(benchmark::State &state)
{
    RuleListEditor editor(nullptr, 0);
    editor.setRules(hundredRules(2000));
    int row = 0;
    for (auto _ : state) {
        row = row == 1 ? 2 : 1;
        editor.ruleList()->setCurrentRow(row);
    }
}
BENCHMARK(BM_SwitchToLongRule)->Unit(benchmark::kMillisecond);

// OK storing 100 global rules as one edit.
void BM_StoreHundredRules(benchmark::State &state)
{
    QTemporaryDir dir;
    LarkDocument document;
    if (!document.createNew(dir.filePath(QStringLiteral("rules.lkb")), QStringLiteral("en"))) {
        state.SkipWithError("cannot create the document");
        return;
    }
    const QList<LarkRule> rules = hundredRules(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(DialogGlobalRules::storeRules(document, rules));
}
BENCHMARK(BM_StoreHundredRules)->Unit(benchmark::kMillisecond);

// Test Rule's evaluation of a one-line script on the 100,000-item document.
void BM_TestRuleOnBigDocument(benchmark::State &state)
{
    installScriptApi();
    LarkDocument &document = benchsupport::syntheticDocument();
    document.scriptEngine.start();
    const QList<LarkGid> items = document.model().itemsInOutlineOrder(false);
    const LarkGid item = items.isEmpty() ? 0 : items.at(items.size() / 2);
    const QString script = QStringLiteral("1 + 2");
    for (auto _ : state) {
        const RuleResult result = document.scriptEngine.evaluate(script, item, 0);
        benchmark::DoNotOptimize(result.value);
    }
}
BENCHMARK(BM_TestRuleOnBigDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
