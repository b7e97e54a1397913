// The folder window on a document of 2,000 folders (depth up to 6), 100,000
// items and 300,000 values, with counts on.

#include "benchsupport.h"
#include "model/larkchange.h"
#include "model/larkmodel.h"
#include "views/window/folderitemcounter.h"
#include "views/window/larkfoldertree.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <random>

namespace {

const char *const kWords[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo",   "Foxtrot", "Golf",
                              "Hotel", "India", "Juliet",  "Kilo",  "Lima",   "Mike",    "November",
                              "Oscar", "Papa",  "Quebec",  "Romeo", "Sierra", "Tango"};

// Folders in preorder: each next folder goes at most one level below the one
// before it, so parents always come first; links as a sound tree has them.
void buildBigModel(LarkModel &model)
{
    std::mt19937 rng(7);
    const int folderCount = 2000;
    QList<LarkGid> lastAtDepth(7, 0);
    QHash<LarkGid, LarkGid> lastChildOf;
    LarkGid prev = 0;
    int prevDepth = 0;
    for (int i = 0; i < folderCount; ++i) {
        const LarkGid gid = LarkGid(i + 1);
        int depth = 0;
        if (i > 0)
            depth = 1 + int(rng() % unsigned(std::min(prevDepth + 1, 6)));
        LarkFolder f;
        f.gid = gid;
        f.name = QStringLiteral("%1 %2").arg(QLatin1String(kWords[rng() % 20])).arg(i);
        f.par = depth == 0 ? 0 : lastAtDepth[depth - 1];
        f.prv = prev;
        if (prev)
            model.folders[prev].nex = gid;
        if (const LarkGid before = lastChildOf.value(f.par); before && depth > 0)
            model.folders[before].sis = gid;
        lastChildOf.insert(f.par, gid);
        model.folders.insert(gid, f);
        lastAtDepth[depth] = gid;
        prev = gid;
        prevDepth = depth;
    }
    model.rootFolderGid = 1;
    model.nextGid = folderCount + 1;
    for (int i = 0; i < 100000; ++i) {
        const LarkGid item = model.newItem(QStringLiteral("item %1").arg(i), 1);
        LarkNode *n = model.mutableItem(item);
        for (int k = 0; k < 3; ++k) {
            const LarkGid folder = LarkGid((i * 7 + k * 13) % (folderCount - 1) + 2);
            n->folderValues.insert(folder, QStringLiteral("v"));
            if (folder % 2 == 0)
                model.folderItemLists[folder].append(item);
        }
    }
}

struct Fixture
{
    LarkModel model;
    LarkFolderTree tree;
    Fixture()
    {
        buildBigModel(model);
        tree.resize(260, 900);
        tree.setModel(&model);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The first count of a document: one pass over every item's values.
void BM_ReloadFull(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.tree.setModel(&f.model); // forgets the counts kept from the last reload
        benchmark::DoNotOptimize(f.tree.rowCount());
    }
    state.counters["rows"] = f.tree.rowCount();
}
BENCHMARK(BM_ReloadFull)->Unit(benchmark::kMillisecond);

// A reload after a folder edit: the items did not change.
void BM_Reload(benchmark::State &state)
{
    Fixture &f = fixture();
    f.tree.reload();
    for (auto _ : state) {
        f.tree.reload();
        benchmark::DoNotOptimize(f.tree.rowCount());
    }
}
BENCHMARK(BM_Reload)->Unit(benchmark::kMillisecond);

// A reload after one item got a value and lost another.
void BM_ReloadAfterItemEdit(benchmark::State &state)
{
    Fixture &f = fixture();
    f.tree.reload();
    const QList<LarkGid> items = f.model.items.keys();
    qsizetype n = 0;
    for (auto _ : state) {
        LarkNode *node = f.model.mutableItem(items.at(n++ % items.size()));
        if (node->folderValues.contains(3))
            node->folderValues.remove(3);
        else
            node->folderValues.insert(3, QStringLiteral("v"));
        f.tree.reload();
        benchmark::DoNotOptimize(f.tree.rowCount());
    }
}
BENCHMARK(BM_ReloadAfterItemEdit)->Unit(benchmark::kMillisecond);

// The same edit shown as a panel shows it: from the edit's record, which
// names the one item written and no folder.
void BM_RefreshAfterItemEdit(benchmark::State &state)
{
    Fixture &f = fixture();
    f.tree.reload();
    const QList<LarkGid> items = f.model.items.keys();
    qsizetype n = 0;
    LarkChange change;
    for (auto _ : state) {
        const LarkGid gid = items.at(n++ % items.size());
        LarkNode *node = f.model.mutableItem(gid);
        if (node->folderValues.contains(3))
            node->folderValues.remove(3);
        else
            node->folderValues.insert(3, QStringLiteral("v"));
        change.itemsWritten = {gid};
        f.tree.refreshFor(&change);
        benchmark::DoNotOptimize(f.tree.rowCount());
    }
}
BENCHMARK(BM_RefreshAfterItemEdit)->Unit(benchmark::kMillisecond);

void BM_Paint(benchmark::State &state)
{
    Fixture &f = fixture();
    QImage img(f.tree.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        f.tree.render(&img);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Paint)->Unit(benchmark::kMillisecond);

void BM_TypeAhead(benchmark::State &state)
{
    Fixture &f = fixture();
    f.tree.setCurrentFolder(1);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
        QApplication::sendEvent(&f.tree, &press);
        benchmark::DoNotOptimize(f.tree.currentFolder());
    }
}
BENCHMARK(BM_TypeAhead)->Unit(benchmark::kMillisecond);

// F3 for a name that only the last folder holds: every press walks the whole
// list, reaches the end and starts again from the top.
void BM_FindNext(benchmark::State &state)
{
    Fixture &f = fixture();
    f.tree.searchFolders(QStringLiteral(" 1999"), false, false, 0);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QApplication::sendEvent(&f.tree, &press);
        benchmark::DoNotOptimize(f.tree.currentFolder());
    }
}
BENCHMARK(BM_FindNext)->Unit(benchmark::kMillisecond);

// The count alone, from nothing: the one pass over all values and the look-ups
// of every item-list entry.
void BM_CountFromScratch(benchmark::State &state)
{
    Fixture &f = fixture();
    FolderItemCounter counter;
    for (auto _ : state) {
        counter.clear();
        counter.refresh(f.model);
        benchmark::DoNotOptimize(counter.valuedCount(3));
    }
}
BENCHMARK(BM_CountFromScratch)->Unit(benchmark::kMillisecond);

void BM_CountValuesOnly(benchmark::State &state)
{
    LarkModel model = fixture().model;
    model.folderItemLists.clear();
    FolderItemCounter counter;
    for (auto _ : state) {
        counter.clear();
        counter.refresh(model);
        benchmark::DoNotOptimize(counter.valuedCount(3));
    }
}
BENCHMARK(BM_CountValuesOnly)->Unit(benchmark::kMillisecond);

void BM_WalkItemsOnly(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        qsizetype n = 0;
        for (auto it = f.model.items.constBegin(); it != f.model.items.constEnd(); ++it) {
            const auto &values = it.value().folderValues;
            for (auto v = values.constBegin(); v != values.constEnd(); ++v)
                n += qsizetype(v.key());
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_WalkItemsOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
