// The item menu's spelling section on the 100,000-item synthetic document.
//
// BM_SpellMenuOpen/1: the menu built for a right click on a misspelt word, its
// suggestions included; /0: on a correctly spelt word. Target: under 50 ms median,
// and the plain menu as fast as before.
// BM_SpellReplacement: one suggestion chosen (the word replaced, written, the views
// refreshed from the change and repainted). Target: under 16 ms.

#include "../app/mainwindowbench.h"
#include "../spelling/shippeddictionary.h"

#include "app/mainwindow.h"
#include "model/larkmodel.h"
#include "spelling/larkspellchecker.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QMenu>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// The synthetic document with one item reading "teh quick fox", open in a main
// window with that item current in the item column; null when anything failed.
struct SpellWindow
{
    MainWindow window;
    LarkFileWindow *file = nullptr;
    LarkGridCore *view = nullptr;
    LarkGid gid = 0;
    int row = -1;

    SpellWindow()
    {
        static QTemporaryDir dir;
        static const QString path = [] {
            const QString p = dir.filePath(QStringLiteral("spellmenu.lkb"));
            sqlite3 *db = nullptr;
            const bool ok = writeSyntheticDocument(p, SyntheticDocumentSize())
                && sqlite3_open(QFile::encodeName(p).constData(), &db) == SQLITE_OK
                && sqlite3_exec(db, "UPDATE items SET text = 'teh quick fox' WHERE gid = 1003", nullptr, nullptr,
                                nullptr)
                    == SQLITE_OK;
            sqlite3_close(db);
            return ok ? p : QString();
        }();
        if (path.isEmpty())
            return;
        window.resize(1000, 700);
        window.show();
        window.openFile(path);
        QCoreApplication::processEvents();
        file = window.activeFileWindow();
        LarkViewPanel *panel = file ? file->currentViewPanel() : nullptr;
        view = panel ? panel->currentView() : nullptr;
        gid = 1003;
        row = view ? view->rowOf(gid) : -1;
        if (row < 0) {
            view = nullptr;
            return;
        }
        view->setFocus();
        view->setCurrentCell(gid, row, 0);
    }

    // The point over character pos of the item's text, in global coordinates.
    QPoint pointAt(int pos) const
    {
        const QRect cell = view->cellRect(row, 0);
        for (int x = cell.left(); x < cell.right(); ++x)
            if (view->textPositionAt(row, QPoint(x, cell.center().y())) == pos)
                return view->mapToGlobal(QPoint(x + 1, cell.center().y()));
        return view->mapToGlobal(cell.center());
    }
};

void BM_SpellMenuOpen(benchmark::State &state)
{
    if (!waitForShippedDictionary(QStringLiteral(LARK_SPELL_PROGRAM_DIR))) {
        state.SkipWithError("the shipped dictionary did not load: build the program first");
        return;
    }
    SpellWindow w;
    if (!w.view) {
        state.SkipWithError("the document did not open");
        return;
    }
    const bool misspelt = state.range(0) == 1;
    const QPoint at = w.pointAt(misspelt ? 1 : 6);
    std::vector<double> ms;
    bool spell = false;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::unique_ptr<QMenu> menu(w.window.createItemContextMenu(w.window.buildSpellMenuContext(at)));
        const double took = msSince(start);
        spell = menu->actions().first()->text() == QLatin1String("Spell");
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    if (spell != misspelt)
        state.SkipWithError("the menu did not match the word");
    reportMedian(state, ms);
}
BENCHMARK(BM_SpellMenuOpen)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SpellReplacement(benchmark::State &state)
{
    SpellWindow w;
    if (!w.view) {
        state.SkipWithError("the document did not open");
        return;
    }
    LarkDocument *document = w.file->document();
    std::vector<double> ms;
    bool misspelt = true;
    for (auto _ : state) {
        // Back and forth, so every round replaces a word that is there.
        const QString from = misspelt ? QStringLiteral("teh") : QStringLiteral("the");
        const QString to = misspelt ? QStringLiteral("the") : QStringLiteral("teh");
        const Clock::time_point start = Clock::now();
        const bool ok = w.window.replaceSpellingWord(document, w.view, w.gid, 0, 3, from, to);
        // The views' refresh from the change record, and their repaint, count too.
        QCoreApplication::processEvents();
        w.view->repaint();
        const double took = msSince(start);
        if (!ok) {
            state.SkipWithError("the replacement failed");
            return;
        }
        misspelt = !misspelt;
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_SpellReplacement)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runMainWindowBenchmarks(argc, argv, "bench_spellmenu");
}
