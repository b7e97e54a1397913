// File > New > Import from Ecco Pro... on the 100,000-item synthetic Ecco file,
// over an existing document of the same size: the command's own work (the
// backup copy, the new document made and emptied, the move into place, the
// opened window, the tidied date folders and the log), that is the whole run
// less the reader's parse and importInto, which bench_ecco measures. Run by
// hand:
//   build/bench/interchange/bench_eccoimportcommand

#include "benchsupport.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "interchange/ecco/load/ecoimportsource.h"
#include "platform/dialogs/nativefiledialog.h"
#include "support/ecosynthetic.h"
#include "widgets/dialogmessage.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// The reader of the file, timing its own two calls.
class TimedSource : public EcoImportSource
{
public:
    explicit TimedSource(double *readerMs) : m_readerMs(readerMs) {}

    bool parse(const QString &path) override
    {
        const auto start = Clock::now();
        const bool parsed = m_file.parse(path);
        *m_readerMs += msSince(start);
        return parsed;
    }
    QString errorText() const override { return m_file.errorText(); }
    bool fileLocked() const override { return m_file.fileLocked(); }
    bool hasPassword() const override { return m_file.hasPassword(); }
    bool canVerifyPassword() const override { return m_file.canVerifyPassword(); }
    bool checkPassword(const QString &password) const override { return m_file.checkPassword(password); }
    bool importInto(LarkDocument *document, const EcoImportProgress &progress) override
    {
        const auto start = Clock::now();
        const bool imported = m_file.importInto(document, progress);
        *m_readerMs += msSince(start);
        return imported;
    }
    EcoImportCounts counts() const override { return m_file.counts(); }

private:
    EcoFileImportSource m_file;
    double *m_readerMs;
};

// Answers the command's question with Yes and its summary with OK; records
// any other message, which means the run went wrong.
class Answers : public QObject
{
public:
    Answers()
    {
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *message = qobject_cast<DialogMessage *>(QApplication::activeModalWidget());
            if (!message)
                return;
            const QString title = message->windowTitle();
            for (QPushButton *button : message->findChildren<QPushButton *>()) {
                if (button->text() == QLatin1String("&Yes")) {
                    button->click();
                    return;
                }
            }
            if (title != QLatin1String("Import Complete"))
                failed = true;
            message->accept();
        });
        m_timer.start();
    }
    bool failed = false;

private:
    QTimer m_timer;
};

void removeMatching(const QDir &dir, const QString &pattern)
{
    for (const QString &name : dir.entryList({pattern}, QDir::Files))
        QFile::remove(dir.filePath(name));
}

void BM_EccoImportCommandOwnWork100k(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Synthetic.eco"));
    SyntheticEcoOptions options;
    options.items = 100000;
    options.dates = options.items / 5;
    QString error;
    if (!syntheticEcoFile(options).write(source, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    setFileDialogRunner([source](QFileDialog &dialog) {
        dialog.setDirectory(QFileInfo(source).absolutePath());
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(source).fileName());
        static_cast<QDialog &>(dialog).accept();
        return dialog.result();
    });

    MainWindow window;
    window.resize(1200, 860);
    window.show();
    double readerMs = 0;
    window.setEccoImportSourceFactory([&readerMs] { return std::make_unique<TimedSource>(&readerMs); });
    const int command = commandIdByName(QStringLiteral("FI_IMPORT_ECCO"));
    const auto closeWindows = [&window] {
        for (QMdiSubWindow *sub : window.mdiArea()->subWindowList())
            sub->close();
        QCoreApplication::processEvents();
    };
    // The first run makes the document the others replace.
    Answers answers;
    window.dispatchCommand(command);
    closeWindows();
    const QString target = dir.filePath(QStringLiteral("Synthetic.lkb"));
    if (answers.failed || !QFileInfo::exists(target)) {
        state.SkipWithError("the first import did not finish");
        return;
    }

    std::vector<double> own;
    for (auto _ : state) {
        readerMs = 0;
        const auto start = Clock::now();
        window.dispatchCommand(command);
        const double total = msSince(start);
        if (answers.failed || window.mdiArea()->subWindowList().size() != 1) {
            state.SkipWithError("an import did not finish");
            break;
        }
        own.push_back(total - readerMs);
        state.SetIterationTime((total - readerMs) / 1000.0);
        closeWindows();
        removeMatching(QDir(dir.path()), QStringLiteral("Synthetic.lkb-before-import-*.bak"));
        removeMatching(QDir(dir.path()), QStringLiteral("Synthetic_import_*.log"));
    }
    setFileDialogRunner({});
    state.counters["target_MB"] = double(QFileInfo(target).size()) / 1e6;
    reportMedian(state, own);
}
BENCHMARK(BM_EccoImportCommandOwnWork100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The main window keeps its options and recent files; not in the user's own.
    QStandardPaths::setTestModeEnabled(true);
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
