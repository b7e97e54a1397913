// What scripts cost on a big document: a rule that changes the outline, from
// its start to the document's dataChanged (the write of the rows that differ
// and the undo snapshot included), and the lists the script API builds.
// Run by hand:
//   build/bench/scripting/bench_scriptedits --benchmark_min_time=0.5
// The synthetic document (100,000 items) is copied once into a temporary
// folder and opened once; the benchmarks change that copy.

#include "syntheticdocument.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "scripting/api/scriptapifamilies.h"
#include "scripting/luaruleengine.h"
#include "scripting/scripthost.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <cstdlib>

namespace {

struct Bench
{
    QTemporaryDir dir;
    LarkDocument doc;
    LarkGid textFolder = 0;
    LarkGid bigFolder = 0; // holds a value in 20,000 items
    LarkGid parent = 0;    // a top-level item, under which new items go
    LarkGid amount = 0;    // a number folder holding a value in every item
    LarkGid family = 0;    // an item with 5,000 children
    LarkGid linkFolder = 0;

    Bench()
    {
        installScriptApi();
        const QString path = dir.filePath(QStringLiteral("scripts.lkb"));
        QString error;
        if (!QFile::copy(syntheticDocumentPath(), path) || !doc.open(path, &error)) {
            std::fprintf(stderr, "cannot open the synthetic document: %s\n", qPrintable(error));
            std::exit(1);
        }
        doc.scriptEngine.start();
        if (!doc.scriptEngine.scriptsAllowed()) {
            std::fprintf(stderr, "the synthetic document's scripts may not run\n");
            std::exit(1);
        }
        for (auto it = doc.model().folders.constBegin(); it != doc.model().folders.constEnd(); ++it) {
            if (it.value().type == 3 && !textFolder && it.value().par != 0)
                textFolder = it.key();
        }
        parent = doc.model().firstItemGid;
        // A folder of its own that 20,000 items hold a value in.
        const RuleResult made = run(QStringLiteral(
            "local f = create_folder(3, 'Bench big') local n = 0 "
            "local g = get_max_itemid() while n < 20000 and g > 0 do "
            "  if is_valid_itemid(g) == 1 then set_folder_value(f, g, 'x') n = n + 1 end g = g - 1 end "
            "return f"));
        bigFolder = LarkGid(made.value.toDouble());
        const RuleResult family5000 = run(QStringLiteral(
            "local p = create_item('Bench family') for i = 1, 5000 do create_sub_item(p, 'child ' .. i) end "
            "return p"));
        family = LarkGid(family5000.value.toDouble());
        const RuleResult links = run(QStringLiteral("return create_folder(5, 'Bench links')"));
        linkFolder = LarkGid(links.value.toDouble());
        const RuleResult amounts = run(QStringLiteral("return create_folder(2, 'Amount')"));
        amount = LarkGid(amounts.value.toDouble());
        if (!made.ok || !bigFolder || !textFolder || !family || !linkFolder || !amount) {
            std::fprintf(stderr, "cannot set the benchmark up: %s\n", qPrintable(made.error));
            std::exit(1);
        }
        // A value in every item, put straight into the model: the benchmarks
        // of it only read.
        QList<LarkGid> gids;
        for (auto it = doc.model().items.constBegin(); it != doc.model().items.constEnd(); ++it)
            gids.append(it.key());
        QList<LarkGid> &listed = LarkDocumentAccess::model(doc).folderItemLists[amount];
        for (LarkGid gid : std::as_const(gids)) {
            LarkDocumentAccess::model(doc).mutableItem(gid)->folderValues.insert(amount, QString::number(double(gid % 1000) / 4));
            listed.append(gid);
        }
        doc.clearUndoSnapshot();
    }
    RuleResult run(const QString &script) { return doc.scriptEngine.evaluate(script, 0, 0); }
};

Bench &bench()
{
    static Bench b;
    return b;
}

void check(benchmark::State &state, const RuleResult &result)
{
    if (!result.ok)
        state.SkipWithError(qPrintable(result.error));
}

// One value set by a rule: the evaluation, the row written, the undo
// snapshot and dataChanged.
void BM_RuleSetsOneValue(benchmark::State &state)
{
    Bench &b = bench();
    const QString script = QStringLiteral("set_folder_value(%1, %2, 'v' .. %3)").arg(b.textFolder).arg(b.parent);
    int n = 0;
    for (auto _ : state)
        check(state, b.run(script.arg(++n)));
}
BENCHMARK(BM_RuleSetsOneValue)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 1,000 new items under one parent in one rule.
void BM_RuleCreatesThousandItems(benchmark::State &state)
{
    Bench &b = bench();
    const QString script =
        QStringLiteral("for i = 1, 1000 do create_sub_item(%1, 'new ' .. i) end").arg(b.parent);
    for (auto _ : state)
        check(state, b.run(script));
}
BENCHMARK(BM_RuleCreatesThousandItems)->Unit(benchmark::kMillisecond)->Iterations(5);

// Notes when a script last wrote to the log: a rule that logs as its last
// statement tells when its own work ended and its edit's commit began.
struct ClockHost : ScriptHost
{
    ClockHost() { ScriptHost::setInstance(this); }
    ~ClockHost() override { ScriptHost::removeInstance(this); }
    void appendLogLine(const QString &) override { logged = std::chrono::steady_clock::now(); }
    bool allowDocumentScripts(int, const QString &) override { return true; }
    std::chrono::steady_clock::time_point logged;
};

// A rule that sets the texts of 1,000 items (children of one item), from its
// start to the document's dataChanged, and the commit of its edit alone
// (counter commit_ms, the median): the rows written, the rules of the edit
// (auto-assign, linked copies), the record and the undo state.
void BM_RuleSetsThousandTexts(benchmark::State &state)
{
    Bench &b = bench();
    ClockHost host;
    const QString script = QStringLiteral("local k = get_item_children(%1) for i = 1, 1000 do "
                                          "set_item_text(k[i], 'text ' .. i .. ' %2') end Log('end')")
                               .arg(b.family);
    int n = 0;
    std::vector<double> commits;
    for (auto _ : state) {
        const RuleResult result = b.run(script.arg(++n));
        const auto returned = std::chrono::steady_clock::now();
        check(state, result);
        commits.push_back(std::chrono::duration<double, std::milli>(returned - host.logged).count());
    }
    std::sort(commits.begin(), commits.end());
    if (!commits.empty())
        state.counters["commit_ms"] = commits.at(commits.size() / 2);
}
BENCHMARK(BM_RuleSetsThousandTexts)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same loop reading the texts instead of setting them: the run without
// an edit, so that the difference to the one above is what the edit costs.
void BM_RuleReadsThousandTexts(benchmark::State &state)
{
    Bench &b = bench();
    const QString script = QStringLiteral("local k = get_item_children(%1) local s = 0 for i = 1, 1000 do "
                                          "s = s + #get_item_text(k[i]) + #('text ' .. i) end return s")
                               .arg(b.family);
    for (auto _ : state)
        check(state, b.run(script));
}
BENCHMARK(BM_RuleReadsThousandTexts)->Unit(benchmark::kMillisecond)->Iterations(10);

// What every evaluation costs on this document, for the figures below.
void BM_EmptyRule(benchmark::State &state)
{
    Bench &b = bench();
    for (auto _ : state)
        check(state, b.run(QStringLiteral("return 1")));
}
BENCHMARK(BM_EmptyRule)->Unit(benchmark::kMillisecond);

void BM_GetItemChildrenOfTop(benchmark::State &state)
{
    Bench &b = bench();
    RuleResult result;
    for (auto _ : state) {
        result = b.run(QStringLiteral("return #get_item_children(0)"));
        check(state, result);
    }
    state.counters["children"] = result.value.toDouble();
}
BENCHMARK(BM_GetItemChildrenOfTop)->Unit(benchmark::kMillisecond);

void BM_GetFolderItemsOf20000(benchmark::State &state)
{
    Bench &b = bench();
    for (auto _ : state)
        check(state, b.run(QStringLiteral("return #GetFolderItems('Bench big')")));
}
BENCHMARK(BM_GetFolderItemsOf20000)->Unit(benchmark::kMillisecond);

void BM_SumOverEveryItem(benchmark::State &state)
{
    Bench &b = bench();
    for (auto _ : state)
        check(state, b.run(QStringLiteral("return Sum('Amount')")));
}
BENCHMARK(BM_SumOverEveryItem)->Unit(benchmark::kMillisecond);

// No item holds the text, so every item is looked at.
void BM_LookupOverEveryItem(benchmark::State &state)
{
    Bench &b = bench();
    for (auto _ : state)
        check(state, b.run(QStringLiteral("return Lookup('Amount', 'none of them')")));
}
BENCHMARK(BM_LookupOverEveryItem)->Unit(benchmark::kMillisecond);

// "For Each Child" over 5,000 children, each asking for its children's sum.
void BM_SumChildrenForEachOf5000(benchmark::State &state)
{
    Bench &b = bench();
    const QString script = QStringLiteral("local s = 0 for _, c in ipairs(get_item_children(%1)) do "
                                          "s = s + sum_children('Amount', c) end return s")
                               .arg(b.family);
    for (auto _ : state)
        check(state, b.run(script));
}
BENCHMARK(BM_SumChildrenForEachOf5000)->Unit(benchmark::kMillisecond);

// 1,000 new links in one rule, saved as one edit (both rows of each).
void BM_ThousandLinks(benchmark::State &state)
{
    Bench &b = bench();
    int offset = 0;
    for (auto _ : state) {
        ++offset;
        check(state, b.run(QStringLiteral("local k = get_item_children(%1) for i = 1, 1000 do "
                                          "add_link(%2, k[i], k[i + %3]) end")
                               .arg(b.family)
                               .arg(b.linkFolder)
                               .arg(1000 + offset)));
    }
}
BENCHMARK(BM_ThousandLinks)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
