// Edits of a big synthetic document, each through the path a command takes:
// a cell-text edit through runUndoableEdit (snapshot, write, release), and
// deleting a leaf, joining two items, splitting one and undoing them. Every
// benchmark leaves the document as it found it, with the restoring step
// outside the timing. The argument is the item count (10,000 and 100,000),
// to show how the cost grows. Run by hand:
//   build/bench/edit/bench_edit --benchmark_min_time=1
// Each synthetic file is written once into a temporary folder and opened
// once.

#include "syntheticdocument.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QDate>
#include <QMap>
#include <QTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

LarkDocument &documentOf(int items)
{
    static QTemporaryDir dir;
    static QMap<int, std::shared_ptr<LarkDocument>> open;
    if (auto found = open.value(items))
        return *found;
    const QString path = dir.filePath(QStringLiteral("synthetic-%1.lkb").arg(items));
    SyntheticDocumentSize size;
    size.items = items;
    QString error;
    auto doc = std::make_shared<LarkDocument>();
    if (!writeSyntheticDocument(path, size, &error) || !doc->open(path, &error)) {
        std::fprintf(stderr, "cannot set up the synthetic document: %s\n", qPrintable(error));
        std::exit(1);
    }
    open.insert(items, doc);
    return *doc;
}

// An item in the middle of the outline without children, and the next one.
QPair<LarkGid, LarkGid> twoLeavesOf(const LarkModel &model)
{
    const QList<LarkGid> order = model.itemsInOutlineOrder(false);
    for (qsizetype i = order.size() / 2; i + 2 < order.size(); ++i) {
        const LarkNode *a = model.item(order.at(i));
        const LarkNode *b = model.item(order.at(i + 1));
        const LarkNode *c = model.item(order.at(i + 2));
        if (a && b && c && !a->locked && !b->locked && b->par == a->par && c->par == b->par && a->sis == b->gid
            && b->sis == c->gid)
            return {a->gid, b->gid};
    }
    return {0, 0};
}

void BM_CellTextEdit(benchmark::State &state)
{
    LarkDocument &doc = documentOf(int(state.range(0)));
    const LarkGid gid = twoLeavesOf(doc.model()).first;
    const QString original = doc.model().item(gid)->text;
    int round = 0;
    for (auto _ : state) {
        const QString text = original + QString::number(++round % 2);
        const bool ok = LarkDocumentAccess::runUndoableEdit(doc, [&] {
            LarkDocumentAccess::model(doc).mutableItem(gid)->text = text;
            return LarkDocumentAccess::db(doc).updateItemText(gid, text);
        });
        if (!ok) {
            state.SkipWithError("the edit failed");
            break;
        }
    }
}
BENCHMARK(BM_CellTextEdit)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Times the operation or its undo; the other half runs outside the timing
// and puts the document back.
template <typename Op>
void timeWithUndo(benchmark::State &state, bool timeUndo, const Op &op)
{
    LarkDocument &doc = documentOf(int(state.range(0)));
    const QPair<LarkGid, LarkGid> leaves = twoLeavesOf(doc.model());
    qint64 rows = 0;
    qint64 runs = 0;
    for (auto _ : state) {
        if (timeUndo)
            state.PauseTiming();
        const qint64 before = sqlite3_total_changes64(LarkDocumentAccess::db(doc).connection());
        const bool done = op(doc, leaves);
        const qint64 between = sqlite3_total_changes64(LarkDocumentAccess::db(doc).connection());
        if (timeUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        const bool undone = doc.performUndo();
        rows += timeUndo ? sqlite3_total_changes64(LarkDocumentAccess::db(doc).connection()) - between : between - before;
        ++runs;
        if (!timeUndo)
            state.ResumeTiming();
        if (!done || !undone) {
            state.SkipWithError(done ? "the undo failed" : "the operation failed");
            break;
        }
    }
    // Rows the timed step wrote: an undo of a one-leaf delete writes about
    // what the delete took away, whatever the document holds.
    if (runs > 0)
        state.counters["rows_written"] = double(rows) / double(runs);
}

bool deleteLeaf(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves)
{
    return doc.deleteItems({leaves.first});
}

bool joinTwo(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves)
{
    return doc.joinItems({leaves.first, leaves.second});
}

void BM_DeleteLeaf(benchmark::State &state) { timeWithUndo(state, false, deleteLeaf); }
void BM_UndoDelete(benchmark::State &state) { timeWithUndo(state, true, deleteLeaf); }
void BM_JoinTwo(benchmark::State &state) { timeWithUndo(state, false, joinTwo); }
void BM_UndoJoin(benchmark::State &state) { timeWithUndo(state, true, joinTwo); }
BENCHMARK(BM_DeleteLeaf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoDelete)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinTwo)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoJoin)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A split cannot be undone; joining the two halves again, outside the
// timing, brings the text back.
void BM_Split(benchmark::State &state)
{
    LarkDocument &doc = documentOf(int(state.range(0)));
    const LarkGid gid = twoLeavesOf(doc.model()).first;
    const int at = int(doc.model().item(gid)->text.indexOf(QLatin1Char(' ')));
    for (auto _ : state) {
        LarkGid second = 0;
        const bool split = doc.splitItem(gid, at, &second);
        state.PauseTiming();
        const bool joined = split && second != 0 && doc.joinItems({gid, second});
        state.ResumeTiming();
        if (!joined) {
            state.SkipWithError(split ? "joining the halves failed" : "the split failed");
            break;
        }
    }
}
BENCHMARK(BM_Split)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The edits of the everyday commands, each timed on its own, as its undo, and
// as its redo (the second undo); the untimed steps put the document back.
enum class Phase { Edit, Undo, Redo };

template <typename Op>
void timePhase(benchmark::State &state, Phase phase, const Op &op)
{
    LarkDocument &doc = documentOf(int(state.range(0)));
    const QPair<LarkGid, LarkGid> leaves = twoLeavesOf(doc.model());
    sqlite3 *connection = LarkDocumentAccess::db(doc).connection();
    qint64 rows = 0;
    qint64 runs = 0;
    for (auto _ : state) {
        if (phase != Phase::Edit)
            state.PauseTiming();
        qint64 mark = sqlite3_total_changes64(connection);
        const bool done = op(doc, leaves);
        if (phase == Phase::Edit) {
            state.PauseTiming();
            rows += sqlite3_total_changes64(connection) - mark;
        }
        if (phase == Phase::Undo) {
            state.ResumeTiming();
            mark = sqlite3_total_changes64(connection);
        }
        const bool undone = doc.performUndo();
        if (phase == Phase::Undo) {
            state.PauseTiming();
            rows += sqlite3_total_changes64(connection) - mark;
        }
        bool redone = true;
        if (phase == Phase::Redo) {
            state.ResumeTiming();
            mark = sqlite3_total_changes64(connection);
            redone = doc.performUndo();
            state.PauseTiming();
            rows += sqlite3_total_changes64(connection) - mark;
            redone = redone && doc.performUndo();
        }
        ++runs;
        state.ResumeTiming();
        if (!done || !undone || !redone) {
            state.SkipWithError(!done ? "the edit failed" : "the undo or redo failed");
            break;
        }
    }
    // Rows the timed step wrote, to tell a cost that follows the change from
    // one that follows the document.
    if (runs > 0)
        state.counters["rows_written"] = double(rows) / double(runs);
}

// The first folder of the type, and one where the item has no value.
LarkGid folderOfType(const LarkModel &model, int type, LarkGid without = 0)
{
    LarkGid best = 0;
    for (auto f = model.folders.constBegin(); f != model.folders.constEnd(); ++f) {
        if (f.value().type != type || f.value().system)
            continue;
        if (without != 0 && !model.folderValue(without, f.key()).isNull())
            continue;
        if (best == 0 || f.key() < best)
            best = f.key();
    }
    return best;
}

bool indentSecond(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves) { return doc.indentItem(leaves.second); }

bool outdentChild(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves)
{
    // The second leaf, indented outside the timing by the caller's setup, is
    // a child of the first; outdenting it is the edit.
    const LarkNode *n = doc.model().item(leaves.second);
    if (!n)
        return false;
    if (n->par != leaves.first) {
        if (!doc.indentItem(leaves.second))
            return false;
        doc.clearUndoSnapshot();
    }
    return doc.outdentItem(leaves.second);
}

bool moveAfterNext(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves)
{
    return doc.moveItem(leaves.first, leaves.second, false);
}

bool dateLeaf(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves)
{
    const LarkGid folder = folderOfType(doc.model(), LarkFolder::Date);
    return doc.setItemsDate(folder, {leaves.first}, QDate(2025, 3, 4), QTime(10, 0), 30, true);
}

// Moves the leaf out of its first folder into another of the same type
// where it has no value, after the given item of that folder's top-level
// list (0: at its front).
bool moveToOtherFolder(LarkDocument &doc, LarkGid leaf, bool atEnd)
{
    const LarkNode *n = doc.model().item(leaf);
    if (!n || n->folderValues.isEmpty())
        return false;
    const LarkGid from = n->folderValues.constBegin().key();
    const LarkFolder *f = doc.model().folder(from);
    const LarkGid to = f ? folderOfType(doc.model(), f->type, leaf) : 0;
    if (to == 0)
        return false;
    LarkGid after = 0;
    if (atEnd) {
        const QList<LarkGid> list =
            effectiveTliItems(doc.model(), to, doc.model().folderItems(to), doc.model().tliItems(to));
        after = list.isEmpty() ? 0 : list.last();
    }
    return doc.moveItemsToFolder(from, to, {leaf}, after);
}

bool moveToFrontOfOtherFolder(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves)
{
    return moveToOtherFolder(doc, leaves.first, false);
}

// Putting an item at the front of a long list and joining its end should
// both write a row or two: the two show whether the cost follows the folder
// or the change.
bool moveToEndOfOtherFolder(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves)
{
    return moveToOtherFolder(doc, leaves.first, true);
}

bool editText(LarkDocument &doc, QPair<LarkGid, LarkGid> leaves)
{
    return doc.setItemText(leaves.first, doc.model().item(leaves.first)->text + QLatin1Char('!'));
}

// A top-level item without children near the top of the outline, listed in
// a folder's top-level list: deleting it takes its row out of a list that
// holds a third of the document's top-level items.
LarkGid topLevelLeafNearTop(const LarkModel &model)
{
    int seen = 0;
    for (const LarkNode *n = model.item(model.firstItemGid); n && seen < 200; n = model.item(n->sis), ++seen) {
        const LarkNode *next = model.item(n->nex);
        if (seen == 0 || n->par != 0 || n->locked || (next && next->par == n->gid))
            continue;
        for (auto l = model.tliLists.cbegin(); l != model.tliLists.cend(); ++l) {
            if (l->indexOf(n->gid) >= 0)
                return n->gid;
        }
    }
    return 0;
}

bool deleteTopLevelLeaf(LarkDocument &doc, QPair<LarkGid, LarkGid>)
{
    const LarkGid leaf = topLevelLeafNearTop(doc.model());
    return leaf != 0 && doc.deleteItems({leaf});
}

#define LARK_PHASES(Name, op)                                                                                   \
    void BM_##Name(benchmark::State &state) { timePhase(state, Phase::Edit, op); }                               \
    void BM_Undo##Name(benchmark::State &state) { timePhase(state, Phase::Undo, op); }                           \
    void BM_Redo##Name(benchmark::State &state) { timePhase(state, Phase::Redo, op); }                           \
    BENCHMARK(BM_##Name)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);                                \
    BENCHMARK(BM_Undo##Name)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);                            \
    BENCHMARK(BM_Redo##Name)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)

LARK_PHASES(SetItemText, editText);
LARK_PHASES(Indent, indentSecond);
LARK_PHASES(Outdent, outdentChild);
LARK_PHASES(Move, moveAfterNext);
LARK_PHASES(Dating, dateLeaf);
LARK_PHASES(FolderMove, moveToFrontOfOtherFolder);
LARK_PHASES(FolderMoveToEnd, moveToEndOfOtherFolder);
LARK_PHASES(DeleteTopLevelLeaf, deleteTopLevelLeaf);

} // namespace

BENCHMARK_MAIN();
