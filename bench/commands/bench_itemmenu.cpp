// The Item menu opened on a big selection, and the deletion of trailing blank items
// in a big document.
//
// BM_OpenItemMenu: a folder of 10,000 top-level items, each with sub-items, and
// 10,000 of those sub-items selected; the time of the menu's opening (its states
// worked out). Target: under 16 ms.
// BM_DeleteTrailingBlanks: 50 folders of 2,000 top-level items; 20 blank items at
// the end of one folder deleted as one undoable transaction. Target: under 50 ms.

#include "../app/mainwindowbench.h"

#include "app/mainwindow.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/panel/outlinehelpers.h"

#include <QMenu>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

QTemporaryDir &benchDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString writeDocument(const QString &name, const SyntheticDocumentSize &size)
{
    const QString path = benchDir().filePath(name);
    QString error;
    if (!writeSyntheticDocument(path, size, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
        std::exit(1);
    }
    return path;
}

bool exec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
              && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

void BM_OpenItemMenu(benchmark::State &state)
{
    // Two levels: about half of the items are top-level, spread over three folders
    // of the "Projects" notepad, so each folder holds about 10,000 of them.
    SyntheticDocumentSize size;
    size.items = 60000;
    size.maxDepth = 2;
    size.folders = 8;
    size.valuesPerItem = 1;
    static const QString path = writeDocument(QStringLiteral("itemmenu.lkb"), size);

    MainWindow window;
    window.openFile(path);
    QCoreApplication::processEvents();
    LarkFileWindow *file = window.activeFileWindow();
    if (!file) {
        state.SkipWithError("the document did not open");
        return;
    }
    file->selectNotepadByName(QStringLiteral("Projects"));
    QCoreApplication::processEvents();
    LarkViewPanel *panel = file->currentViewPanel();
    LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    QMenu *itemMenu = window.menuByPath(QStringLiteral("Item"));
    if (!view || !itemMenu) {
        state.SkipWithError("no view or no Item menu");
        return;
    }
    const LarkModel &model = file->document()->model();
    int selected = 0;
    for (int row = 0; row < view->rowCount() && selected < 10000; ++row) {
        const LarkNode *item = model.item(view->rowId(row));
        if (item && item->par != 0) {
            view->selectRange(row, row, true);
            ++selected;
        }
    }
    state.counters["selected"] = selected;

    std::vector<double> ms;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Q_EMIT itemMenu->aboutToShow();
        const double took = msSince(start);
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenItemMenu)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DeleteTrailingBlanks(benchmark::State &state)
{
    SyntheticDocumentSize size;
    size.items = 100000;
    size.maxDepth = 1;
    size.folders = 60;
    size.valuesPerItem = 2;
    static const QString path = [&] {
        const QString p = writeDocument(QStringLiteral("blanks.lkb"), size);
        // 50 folders, each with 2,000 consecutive items as its top-level list.
        const bool ok = exec(p, "DELETE FROM tli_items;"
                                "WITH f AS (SELECT gid, row_number() OVER (ORDER BY gid) - 1 AS k FROM folders"
                                "           WHERE system = 0 AND par <> 0 LIMIT 50)"
                                "INSERT INTO tli_items (folder_gid, seq, item_gid)"
                                " SELECT f.gid, i.gid - 1000 - f.k * 2000, i.gid FROM items i JOIN f"
                                " ON i.gid - 1000 BETWEEN f.k * 2000 AND f.k * 2000 + 1999;");
        if (!ok) {
            std::fprintf(stderr, "cannot lay out the folders of %s\n", qPrintable(p));
            std::exit(1);
        }
        return p;
    }();
    LarkDocument document;
    if (!document.open(path)) {
        state.SkipWithError("the document did not open");
        return;
    }
    const LarkGid last = LarkGid(1000 + 1999); // the last top-level item of the first folder

    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        QList<LarkGid> blanks;
        LarkGid anchor = last;
        for (int k = 0; k < 20; ++k) {
            anchor = document.insertItem(anchor, LarkDocument::InsertPlace::After, QString());
            blanks.append(anchor);
        }
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        const bool ok = deleteItemsWithValues(&document, blanks);
        const double took = msSince(start);
        if (!ok) {
            state.SkipWithError("the delete failed");
            return;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_DeleteTrailingBlanks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_itemmenu");
}
