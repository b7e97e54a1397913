// A script's form dialog of 20 fields: from the call to the dialog on the
// screen, on the offscreen platform. Run by hand:
//   build/bench/scripting/bench_scriptdialogs
// The figure is the median wall-clock time of repeated openings.

#include "scripting/ui/scriptdialoghost.h"

#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

struct Host : ScriptDialogHost
{
    void appendLogLine(const QString &) override {}
    bool allowDocumentScripts(int, const QString &) override { return false; }
};

void BM_FormDialogOfTwentyFields(benchmark::State &state)
{
    Host host;
    QList<ScriptFormField> fields;
    for (int i = 0; i < 20; ++i) {
        ScriptFormField field;
        field.label = QStringLiteral("Field %1").arg(i + 1);
        field.type = i % 4 == 0 ? QStringLiteral("number") : i % 4 == 1 ? QStringLiteral("combo")
                                                         : i % 4 == 2 ? QStringLiteral("checkbox")
                                                                      : QStringLiteral("text");
        field.initial = i % 4 == 2 ? QVariant(true) : QVariant(QStringLiteral("b"));
        field.choices = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        fields.append(field);
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        double shown = 0.0;
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                shown = benchsupport::msSince(start);
                dialog->reject();
            }
        });
        benchmark::DoNotOptimize(host.fillScriptForm(QStringLiteral("Form"), fields));
        ms.push_back(shown);
    }
    benchsupport::reportMedian(state, ms);
}
BENCHMARK(BM_FormDialogOfTwentyFields)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
