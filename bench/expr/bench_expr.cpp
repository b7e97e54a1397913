#include "../model/syntheticoutline.h"

#include "model/larkexpr.h"
#include "model/larkmodel.h"

#include <benchmark/benchmark.h>

#include <QList>

namespace {

// The synthetic outline plus a number folder "Hours" holding a value in
// every item but each seventh.
LarkModel outlineWithHours(int count)
{
    LarkModel m = buildSyntheticOutline(count);
    LarkFolder hours;
    hours.gid = m.allocateGid();
    hours.name = QStringLiteral("Hours");
    hours.type = LarkFolder::Number;
    m.folders.insert(hours.gid, hours);
    for (LarkGid gid = 1; gid < m.nextGid; ++gid) {
        if (m.item(gid) && gid % 7 != 0)
            m.setFolderValue(gid, hours.gid, QString::number(gid % 10));
    }
    return m;
}

// A rule line with two aggregates over children, tested for every item, as
// a filter over the whole outline does.
void BM_RuleLineForEveryItem(benchmark::State &state)
{
    const LarkModel m = outlineWithHours(int(state.range(0)));
    const QString line = QStringLiteral("++:FL:COUNTC() > 0:SUMC(FV('Hours')) >= 5");
    int matched = 0;
    for (auto _ : state) {
        matched = 0;
        for (const LarkNode &node : m.items)
            matched += matchesExpressionFilterLine(line, &m, node) ? 1 : 0;
        benchmark::DoNotOptimize(matched);
    }
    state.counters["matched"] = matched;
    state.counters["items"] = double(m.items.size());
}
BENCHMARK(BM_RuleLineForEveryItem)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// One edit's auto-assign step with 50 enabled rules: patterns and rule lines
// over several folders, most of them not matching.
void BM_AutoAssignFiftyRules(benchmark::State &state)
{
    LarkModel m = outlineWithHours(20000);
    QList<LarkGid> targets;
    for (int i = 0; i < 5; ++i) {
        LarkFolder f;
        f.gid = m.allocateGid();
        f.name = QStringLiteral("Target %1").arg(i);
        f.type = i % 2 ? LarkFolder::Check : LarkFolder::Text;
        m.folders.insert(f.gid, f);
        targets.append(f.gid);
    }
    for (int i = 0; i < 50; ++i) {
        LarkRule r;
        r.folderGid = targets.at(i % targets.size());
        r.seq = i;
        r.enabled = true;
        if (i % 2) {
            r.triggerType = LarkRule::AutoAssign;
            r.script = QStringLiteral("^item %1\\b|urgent|call \\w+").arg(i);
        } else {
            r.triggerType = LarkRule::ExpressionRule;
            r.script = QStringLiteral("++:FL:ITL = %1:FV('Hours') > 4:POS('%2', ITT) > 0").arg(i % 4).arg(i);
        }
        m.folderRules.append(r);
    }
    const LarkGid edited = m.firstItemGid;
    for (auto _ : state) {
        const QList<LarkModel::AutoAssignedValue> assigned = m.applyAutoAssignRules(edited);
        benchmark::DoNotOptimize(assigned);
    }
}
BENCHMARK(BM_AutoAssignFiftyRules)->Unit(benchmark::kMicrosecond);

// One evaluation of a typical value expression, for scale.
void BM_EvaluateExpression(benchmark::State &state)
{
    const LarkModel m = outlineWithHours(2000);
    const LarkNode &node = *m.item(m.firstItemGid);
    const QString expr = QStringLiteral("(FV('Hours') + 2) * 3 > 10 AND UPPER(ITT) = 'ITEM 0'");
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluateExpression(expr, &m, node));
}
BENCHMARK(BM_EvaluateExpression)->Unit(benchmark::kMicrosecond);

// A child aggregate right after an edit of a big outline, as a column of
// counts repaints after each keystroke: what the first question after a
// change costs, the edit included.
void BM_ChildCountAfterEdit(benchmark::State &state)
{
    LarkModel m = buildSyntheticOutline(int(state.range(0)));
    const LarkModel undoCopy = m; // the shards an edit writes are copied, as with undo
    const LarkNode &top = *m.item(m.firstItemGid);
    const QString expr = QStringLiteral("COUNTC()");
    benchmark::DoNotOptimize(evaluateExpression(expr, &m, top));
    LarkGid edited = m.firstItemGid;
    for (auto _ : state) {
        edited = edited % (m.nextGid - 1) + 1;
        if (LarkNode *node = m.mutableItem(edited))
            node->text += QLatin1Char('x');
        benchmark::DoNotOptimize(evaluateExpression(expr, &m, *m.item(m.firstItemGid)));
    }
    state.counters["items"] = double(m.items.size());
}
BENCHMARK(BM_ChildCountAfterEdit)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Lines that build without bound or step through the calendar: each must
// end as the invalid value within a few milliseconds.
void BM_HostileRuleLine(benchmark::State &state)
{
    LarkModel m = buildSyntheticOutline(10);
    QString line;
    const LarkNode *item = m.item(m.firstItemGid);
    LarkModel wide;
    if (state.range(0) == 0) {
        line = QStringLiteral("'aaaaaaaaaa'");
        for (int i = 0; i < 8; ++i)
            line = QStringLiteral("REPLACE(%1, 'a', 'aaaaaaaaaa')").arg(line);
    } else {
        // One parent with 3,000 children, each shifting a date far out of range.
        LarkNode parent;
        parent.gid = 1;
        parent.lvl = 1;
        parent.nex = 2;
        wide.items.insert(1, parent);
        for (LarkGid g = 2; g <= 3001; ++g) {
            LarkNode child;
            child.gid = g;
            child.lvl = 2;
            child.par = 1;
            child.prv = g - 1;
            child.nex = g < 3001 ? g + 1 : 0;
            child.sis = child.nex;
            wide.items.insert(g, child);
        }
        wide.firstItemGid = 1;
        item = wide.item(1);
        line = QStringLiteral("SUMC(MS(-2147483648))");
    }
    const LarkModel &model = state.range(0) == 0 ? m : wide;
    bool valid = false;
    for (auto _ : state) {
        const ExprValue v = evaluateExpression(line, &model, *item);
        valid = v.valid;
        benchmark::DoNotOptimize(v);
    }
    state.counters["valid"] = valid ? 1 : 0;
    state.SetLabel(state.range(0) == 0 ? "eight nested REPLACE" : "SUMC(MS(-2147483648)) over 3000 children");
}
BENCHMARK(BM_HostileRuleLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
