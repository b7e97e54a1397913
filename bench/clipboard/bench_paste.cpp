// Paste on synthetic documents of 10,000 and 100,000 items: 1,000 copied items
// (two values each, one a date with details) after an item and the Undo of that
// paste, one item, Paste With Column of 1,000 rows, 1,000 items from another
// document with 80 folders on each side, the Markdown, OPML and RTF pastes of 1,000
// lines in five levels (reading and inserting), and the opening of Paste Special.
// Run by hand:
//   build/bench/clipboard/bench_paste
// LARK_BENCH_DOCUMENT may name an existing 100,000-item synthetic document.

#include "benchsupport.h"

#include "app/mainwindow.h"
#include "clipboard/clipboardblock.h"
#include "clipboard/clipboardfields.h"
#include "clipboard/clipboardpaste.h"
#include "clipboard/clipboardstructured.h"
#include "clipboard/ui/dialogpastespecial.h"
#include "commands/commandids.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"

#include <QClipboard>
#include <QDataStream>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;
using benchsupport::reportMedian;

// A private copy of a synthetic document of that many items, opened once.
LarkDocument &documentOf(int items)
{
    static QTemporaryDir dir;
    static QHash<int, LarkDocument *> open;
    if (LarkDocument *d = open.value(items))
        return *d;
    const QString path = dir.filePath(QStringLiteral("paste%1.lkb").arg(items));
    if (items == 100000 && qEnvironmentVariableIsSet("LARK_BENCH_DOCUMENT")) {
        QFile::copy(syntheticDocumentPath(), path);
    } else {
        benchsupport::writeSyntheticDocumentOrExit(path, items);
    }
    LarkDocument *d = benchsupport::openBenchDocument(path);
    open.insert(items, d);
    return *d;
}

LarkGid firstFolderOfType(const LarkModel &model, int type)
{
    LarkGid best = 0;
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
        if (it->type == type && !it->system && (best == 0 || it.key() < best))
            best = it.key();
    return best;
}

// 1,000 records in a repeating pattern of levels 0..4, each with a text value and
// a date value with details.
QByteArray thousandItemBlock(const LarkModel &model)
{
    const LarkGid text = firstFolderOfType(model, LarkFolder::Text);
    const LarkGid date = firstFolderOfType(model, LarkFolder::Date);
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << kClipboardBlockMagic << quint16(kClipboardBlockVersion) << quint16(1000);
    for (int i = 0; i < 1000; ++i) {
        LarkNode node;
        node.text = QStringLiteral("Pasted item %1").arg(i);
        node.lvl = quint8(1 + i % 5);
        ClipboardValue note{text, QStringLiteral("note %1").arg(i), {}, {}};
        ClipboardValue when{date, QStringLiteral("2024-03-05 09:00-10:30"), {}, {}};
        when.details.start_time = 109;
        when.details.end_time = 127;
        when.details.advance_warning = 2;
        writeClipboardItem(stream, node, 1, {note, when});
    }
    return block;
}

LarkGid middleItem(const LarkModel &model)
{
    const QList<LarkGid> order = model.itemsInOutlineOrder(false);
    return order.at(order.size() / 2);
}

// Paste of the block after an item in the middle, undone after each round; with
// undo set, the Undo is what is timed.
void runItemPaste(benchmark::State &state, LarkDocument &target, const QMimeData &data, bool timeUndo)
{
    const LarkGid anchor = middleItem(target.model());
    std::vector<double> ms;
    int skipped = 0;
    for (auto _ : state) {
        ItemPaste paste;
        paste.anchor = anchor;
        auto start = Clock::now();
        if (pasteItems(target, &data, paste) != PasteResult::Pasted) {
            state.SkipWithError("paste failed");
            return;
        }
        if (!timeUndo)
            ms.push_back(msSince(start));
        skipped = paste.skipped;
        start = Clock::now();
        target.performUndo();
        if (timeUndo)
            ms.push_back(msSince(start));
    }
    state.counters["skipped"] = skipped;
    reportMedian(state, ms);
}

void BM_PasteThousandItems(benchmark::State &state)
{
    LarkDocument &doc = documentOf(int(state.range(0)));
    const QByteArray block = thousandItemBlock(doc.model());
    QMimeData data;
    data.setData(QString::fromLatin1(kClipboardItemBlockMime), block);
    data.setData(QString::fromLatin1(kClipboardFieldsMime), buildClipboardFieldsDocument(&doc, block));
    runItemPaste(state, doc, data, state.range(1) == 1);
}
BENCHMARK(BM_PasteThousandItems)
    ->ArgNames({"items", "undo"})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_PasteOneItem(benchmark::State &state)
{
    LarkDocument &doc = documentOf(100000);
    QByteArray block;
    buildClipboardItemBlock(doc.model(), {middleItem(doc.model())}, true, &block);
    QMimeData data;
    data.setData(QString::fromLatin1(kClipboardItemBlockMime), block);
    data.setData(QString::fromLatin1(kClipboardFieldsMime), buildClipboardFieldsDocument(&doc, block));
    runItemPaste(state, doc, data, false);
}
BENCHMARK(BM_PasteOneItem)->Unit(benchmark::kMillisecond)->Iterations(20);

// The other document is the 10,000-item one: both have the synthetic 80 folders,
// so every value finds its folder by its description.
void BM_PasteFromAnotherDocument(benchmark::State &state)
{
    LarkDocument &source = documentOf(10000);
    LarkDocument &target = documentOf(100000);
    const QByteArray block = thousandItemBlock(source.model());
    QMimeData data;
    data.setData(QString::fromLatin1(kClipboardItemBlockMime), block);
    data.setData(QString::fromLatin1(kClipboardFieldsMime), buildClipboardFieldsDocument(&source, block));
    state.counters["folders"] = double(target.model().folders.size());
    runItemPaste(state, target, data, false);
}
BENCHMARK(BM_PasteFromAnotherDocument)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PasteWithColumns(benchmark::State &state)
{
    LarkDocument &doc = documentOf(100000);
    QString text = QStringLiteral("ItemText\t%1\t%2\n")
                       .arg(doc.model().folder(firstFolderOfType(doc.model(), LarkFolder::Text))->name,
                            doc.model().folder(firstFolderOfType(doc.model(), LarkFolder::Number))->name);
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("Row %1\tvalue %1\t%1\n").arg(i);
    const LarkGid anchor = middleItem(doc.model());
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        ColumnPaste paste = planColumnPaste(doc, text, {});
        paste.anchor = anchor;
        if (pasteColumns(doc, paste) != PasteResult::Pasted) {
            state.SkipWithError("paste failed");
            return;
        }
        ms.push_back(msSince(start));
        doc.performUndo();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_PasteWithColumns)->Unit(benchmark::kMillisecond)->Iterations(10);

// 1,000 lines in five levels, as each reader's source text.
QString structuredSource(int kind)
{
    QString out;
    if (kind == 1)
        out += QStringLiteral("<opml version=\"2.0\"><body>");
    if (kind == 2)
        out += QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\n");
    int open = 0;
    for (int i = 0; i < 1000; ++i) {
        const int level = i % 5;
        switch (kind) {
        case 0:
            out += QString(level * 2, QLatin1Char(' ')) + QStringLiteral("- Line **%1**\n").arg(i);
            break;
        case 1:
            while (open > level) {
                out += QStringLiteral("</outline>");
                --open;
            }
            out += QStringLiteral("<outline text=\"Line %1\">").arg(i);
            ++open;
            break;
        default:
            out += QStringLiteral("\\li%1 Line %2\\par\\pard\n").arg(level * 400).arg(i);
            break;
        }
    }
    if (kind == 1)
        out += QString("</outline>").repeated(open) + QStringLiteral("</body></opml>");
    if (kind == 2)
        out += QLatin1Char('}');
    return out;
}

void BM_StructuredPaste(benchmark::State &state)
{
    LarkDocument &doc = documentOf(100000);
    const int kind = int(state.range(0));
    QMimeData data;
    if (kind == 2)
        data.setData(QStringLiteral("text/rtf"), structuredSource(kind).toLatin1());
    else
        data.setText(structuredSource(kind));
    const LarkGid anchor = middleItem(doc.model());
    std::vector<double> ms;
    int count = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        QList<StructuredPasteItem> items;
        if (kind == 0)
            readMarkdownFromClipboard(&data, true, &items);
        else if (kind == 1)
            readOpmlFromClipboard(&data, true, &items);
        else
            readRtfFromClipboard(&data, true, &items);
        if (!pasteStructuredItems(doc, anchor, items, 0, {}, &count)) {
            state.SkipWithError("paste failed");
            return;
        }
        ms.push_back(msSince(start));
        doc.performUndo();
    }
    state.counters["items"] = count;
    reportMedian(state, ms);
}
BENCHMARK(BM_StructuredPaste)->ArgName("md0_opml1_rtf2")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);

// Edit's Paste Special in the running program, from the dispatch to the dialog up.
void BM_PasteSpecialOpening(benchmark::State &state)
{
    MainWindow window;
    window.resize(1200, 860);
    window.show();
    window.openFile(syntheticDocumentPath());
    if (!window.activeFileWindow()) {
        state.SkipWithError("cannot open the synthetic document");
        return;
    }
    QGuiApplication::clipboard()->setText(structuredSource(0));
    QCoreApplication::processEvents();
    std::vector<double> ms;
    for (auto _ : state)
        ms.push_back(benchsupport::msUntilDialogShown([&] { window.dispatchCommand(CommandIds::PASTE_SPECIAL); }));
    reportMedian(state, ms);
}
BENCHMARK(BM_PasteSpecialOpening)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace


namespace {
// Where the time of a small paste goes: the structure write with nothing
// changed, an empty edit, an edit that writes one item row, and the edit of a
// paste of one copied item with its values, formats and image (the reading of
// the clipboard counted apart, as plan_ms).
void BM_PasteParts(benchmark::State &state)
{
    LarkDocument &doc = documentOf(100000);
    const LarkGid anchor = middleItem(doc.model());
    // Arg 3 carries the item's values, arg 4 the item alone.
    QByteArray block;
    buildClipboardItemBlock(doc.model(), {anchor}, state.range(0) == 3, &block);
    QMimeData data;
    data.setData(QString::fromLatin1(kClipboardItemBlockMime), block);
    data.setData(QString::fromLatin1(kClipboardFieldsMime), buildClipboardFieldsDocument(&doc, block));
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (state.range(0) == 0) {
            LarkDocumentAccess::db(doc).transaction([&] { return doc.saveItemLinks(); });
        } else if (state.range(0) == 1) {
            LarkDocumentAccess::runLoggedUndoableEdit(doc, [&] { return true; });
        } else if (state.range(0) >= 3) {
            const PastePlan plan = planClipboardPaste(&doc, &data);
            state.counters["plan_ms"] = msSince(start);
            ItemPaste paste;
            paste.anchor = anchor;
            LarkEdit edit(doc);
            if (pasteItemsFromClipboard(edit, plan, paste))
                edit.commit();
        } else {
            LarkDocumentAccess::runLoggedUndoableEdit(doc, [&] {
                const LarkGid gid = LarkDocumentAccess::model(doc).createSiblingItem(anchor, QStringLiteral("x"));
                const LarkNode *n = doc.model().item(gid);
                return LarkDocumentAccess::db(doc).insertItem(LarkDB::ItemRow{gid, n->nex, n->prv, n->par, n->sis, n->lvl, n->text, 0, 0, 0});
            });
        }
        ms.push_back(msSince(start));
        if (state.range(0) >= 2)
            doc.performUndo();
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_PasteParts)->ArgName("links0_edit1_row2")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    return benchsupport::runWidgetBenchmarks(argc, argv);
}
