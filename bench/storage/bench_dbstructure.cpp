// Saving the outline structure of a 100,000-item document after one small
// structural edit. Run by hand:
//   build/bench/storage/bench_dbstructure --benchmark_min_time=0.5
// The counter "rows" is the number of rows the save wrote.

#include "model/larkmodel.h"
#include "storage/db/larkdb.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kTopLevel = 1000;
constexpr int kChildren = 99; // 1000 * (1 + 99) = 100,000 items
constexpr LarkGid kFirstGid = 1000;
constexpr LarkGid kAllFolder = 4;
constexpr LarkGid kSomeFolder = 11;

struct Outline
{
    QList<LarkGid> order;
    QList<int> levels;
};

Outline makeOutline()
{
    Outline o;
    LarkGid g = kFirstGid;
    for (int t = 0; t < kTopLevel; ++t) {
        o.order.append(g++);
        o.levels.append(1);
        for (int c = 0; c < kChildren; ++c) {
            o.order.append(g++);
            o.levels.append(2);
        }
    }
    return o;
}

LarkModel modelOf(const Outline &o)
{
    LarkModel m;
    m.items.reserve(o.order.size());
    LarkGid lastTop = 0;
    LarkGid lastChild = 0;
    for (qsizetype i = 0; i < o.order.size(); ++i) {
        LarkNode n;
        n.gid = o.order.at(i);
        n.lvl = quint8(o.levels.at(i));
        n.text = QStringLiteral("Item %1").arg(n.gid);
        n.prv = i > 0 ? o.order.at(i - 1) : 0;
        n.nex = i + 1 < o.order.size() ? o.order.at(i + 1) : 0;
        if (n.lvl == 1) {
            if (lastTop)
                m.items[lastTop].sis = n.gid;
            lastTop = n.gid;
            lastChild = 0;
        } else {
            n.par = lastTop;
            if (lastChild)
                m.items[lastChild].sis = n.gid;
            lastChild = n.gid;
        }
        m.items.insert(n.gid, n);
    }
    QList<LarkGid> some;
    QList<LarkGid> top;
    for (qsizetype i = 0; i < o.order.size(); ++i) {
        if (i % 10 == 0)
            some.append(o.order.at(i));
        if (o.levels.at(i) == 1)
            top.append(o.order.at(i));
    }
    m.folderItemLists = {{kAllFolder, o.order}, {kSomeFolder, some}};
    m.tliLists = {{kAllFolder, top}, {kSomeFolder, some}};
    m.firstItemGid = o.order.first();
    m.nextGid = kFirstGid + o.order.size();
    return m;
}

struct Document
{
    QTemporaryDir dir;
    LarkDB db;
    LarkModel before;
    LarkModel after; // one child moved down past its next sibling, in the middle of the outline

    Document()
    {
        Outline o = makeOutline();
        before = modelOf(o);
        const qsizetype at = 500 * (kChildren + 1) + 40; // a child of the 501st top-level item
        o.order.swapItemsAt(at, at + 1);
        after = modelOf(o);
        after.folderItemLists = before.folderItemLists; // membership does not change on a move

        db.open(dir.filePath(QStringLiteral("bench.lkb")));
        db.createSchema();
        db.transaction([&] {
            for (const LarkNode &n : before.items)
                db.insertItem(n.gid, n.nex, n.prv, n.par, n.sis, n.lvl, n.text, 0, 0, 0);
            return db.saveStructure(before);
        });
    }
};

void BM_SaveStructureAfterMove(benchmark::State &state)
{
    Document doc;
    bool flip = false;
    // One save to fill the layer's picture of the file, as the first edit after
    // opening does.
    doc.db.transaction([&] { return doc.db.saveStructure(doc.before); });
    qint64 rows = 0;
    for (auto _ : state) {
        const LarkModel &m = flip ? doc.before : doc.after;
        flip = !flip;
        const qint64 start = sqlite3_total_changes64(doc.db.connection());
        const bool ok = doc.db.transaction([&] { return doc.db.saveStructure(m); });
        rows += sqlite3_total_changes64(doc.db.connection()) - start;
        if (!ok)
            state.SkipWithError("saveStructure failed");
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveStructureAfterMove)->Unit(benchmark::kMillisecond);

// As an edit runs it: the working copy is a copy of the model that detaches
// when the move changes it, then the copy is saved.
void BM_SaveStructureOfEditedCopy(benchmark::State &state)
{
    Document doc;
    QList<LarkGid> moved;
    for (const LarkNode &n : doc.after.items) {
        const LarkNode &b = doc.before.items[n.gid];
        if (b.nex != n.nex || b.prv != n.prv || b.par != n.par || b.sis != n.sis)
            moved.append(n.gid);
    }
    LarkModel current = doc.before;
    doc.db.transaction([&] { return doc.db.saveStructure(current); });
    bool flip = false;
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const LarkModel &target = flip ? doc.before : doc.after;
        flip = !flip;
        LarkModel work = current;
        for (LarkGid gid : moved)
            work.items[gid] = target.items[gid];
        const qint64 start = sqlite3_total_changes64(doc.db.connection());
        state.ResumeTiming();
        if (!doc.db.transaction([&] { return doc.db.saveStructure(work); }))
            state.SkipWithError("saveStructure failed");
        state.PauseTiming();
        rows += sqlite3_total_changes64(doc.db.connection()) - start;
        current = work;
        state.ResumeTiming();
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveStructureOfEditedCopy)->Unit(benchmark::kMillisecond);

// The first save after the file was opened also reads the structure rows once.
void BM_FirstSaveAfterOpen(benchmark::State &state)
{
    Document doc;
    const QString path = doc.dir.filePath(QStringLiteral("bench.lkb"));
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        doc.db.close();
        doc.db.open(path);
        doc.db.createSchema();
        state.ResumeTiming();
        const LarkModel &m = flip ? doc.before : doc.after;
        flip = !flip;
        if (!doc.db.transaction([&] { return doc.db.saveStructure(m); }))
            state.SkipWithError("saveStructure failed");
    }
}
BENCHMARK(BM_FirstSaveAfterOpen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
