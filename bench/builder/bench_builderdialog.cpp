// The rule builder's dialogs on the synthetic document (100,000 items, 80
// folders): opening the builder on a 200-step rule, a keystroke in a step's
// Value row with 200 steps listed, opening the operation picker and a
// keystroke in its search (with the repaint that follows it, and the refill
// of the list alone). Each should stay within a frame (16 ms) or, for
// the openings, far below the 100 ms a user would notice. Run by hand:
//   build/bench/builder/bench_builderdialog
// LARK_BENCH_DOCUMENT may name a document written earlier.

#include "benchsupport.h"
#include "builderbenchsteps.h"

#include "scripting/ui/dialogoperationpicker.h"
#include "scripting/ui/dialogrulebuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

const QList<RuleStep> &rule200()
{
    static const QList<RuleStep> steps = builderbench::longRule(0, 200);
    return steps;
}

void BM_OpenBuilder200Steps(benchmark::State &state)
{
    const LarkModel &model = benchsupport::syntheticDocument().model();
    for (auto _ : state) {
        DialogRuleBuilder builder(&model);
        builder.setSteps(rule200());
        builder.show();
        QApplication::processEvents();
        builder.close();
    }
}
BENCHMARK(BM_OpenBuilder200Steps)->Unit(benchmark::kMillisecond);

void BM_KeystrokeInValueRow200Steps(benchmark::State &state)
{
    const LarkModel &model = benchsupport::syntheticDocument().model();
    DialogRuleBuilder builder(&model);
    builder.setSteps(rule200());
    builder.show();
    QApplication::processEvents();
    auto *list = builder.findChild<QTreeWidget *>(QStringLiteral("steps"));
    int setValue = 0;
    while (rule200().at(setValue).type != RuleOp::SetValue)
        ++setValue;
    list->setCurrentItem(list->topLevelItem(setValue));
    auto *value = builder.findChild<QLineEdit *>(QStringLiteral("folderValue.1"));
    value->setFocus();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        QTest::keyClick(value, 'x');
        QApplication::processEvents();
        ms.push_back(benchsupport::msSince(start));
        if (value->text().size() > 40)
            value->clear();
    }
    benchsupport::reportMedian(state, ms);
}
BENCHMARK(BM_KeystrokeInValueRow200Steps)->Unit(benchmark::kMillisecond);

void BM_OpenPicker(benchmark::State &state)
{
    for (auto _ : state) {
        DialogOperationPicker picker;
        picker.show();
        QApplication::processEvents();
        picker.close();
    }
}
BENCHMARK(BM_OpenPicker)->Unit(benchmark::kMillisecond);

void BM_PickerSearchKeystroke(benchmark::State &state)
{
    DialogOperationPicker picker;
    picker.findChild<QCheckBox *>(QStringLiteral("allOperations"))->setChecked(true);
    picker.show();
    QApplication::processEvents();
    auto *search = picker.findChild<QLineEdit *>(QStringLiteral("search"));
    const char keys[] = {'s', 'e', 't'};
    int n = 0;
    for (auto _ : state) {
        if (n % 4 == 3)
            search->clear();
        else
            QTest::keyClick(search, keys[n % 4]);
        QApplication::processEvents();
        ++n;
    }
}
BENCHMARK(BM_PickerSearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_PickerSearchRefill(benchmark::State &state)
{
    DialogOperationPicker picker;
    picker.findChild<QCheckBox *>(QStringLiteral("allOperations"))->setChecked(true);
    picker.show();
    QApplication::processEvents();
    auto *search = picker.findChild<QLineEdit *>(QStringLiteral("search"));
    const char *texts[] = {"s", "se", "set", ""};
    int n = 0;
    for (auto _ : state)
        search->setText(QString::fromLatin1(texts[n++ % 4]));
}
BENCHMARK(BM_PickerSearchRefill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
