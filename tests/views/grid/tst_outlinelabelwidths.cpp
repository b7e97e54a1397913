// The label column kept through edits must be the column that measuring
// every item gives: for each style of labels (numbers, letters and Roman
// numerals, whose widths grow and shrink as the numbers grow; cumulative
// labels; texts; bold levels), a run of edits that renumber, hide, show,
// delete and bring back items is checked after each edit, and the numbers
// and labels against a view built afresh; the same for random edits in a
// view of three folder sections, and in an outline of long runs of siblings.

#include "outlinefixture.h"

#include "model/larkchange.h"
#include "views/grid/labelwidthtally.h"
#include "views/grid/larkoutlineview.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

namespace {

using Edit = std::function<void(OutlineFixture &)>;

// Eight top items before a run of short ones, so inserts and deletes near
// the top move numbers across widths (8 to 9 to 10, viii to ix to x, h to i
// to j); the third's children, collapsed, hold the widest third-level label.
const char *const kOutline = R"(T1
T2
  T2a
  T2b
T3
  T3a
    T3a1
    T3a2
    T3a3
    T3a4
    T3a5
    T3a6
    T3a7
    T3a8
  T3b
T4
T5
T6
T7
T8
T9
  T9a
T10
T11
T12
)";

QList<OutlineLabelLevel> labels(const char *style)
{
    const QByteArray s(style);
    if (s == "numbers")
        return {{"1,2,3", "", ".", "", "", false}, {"1,2,3", "", ".", "", "", false}};
    if (s == "cumulative")
        return {{"1,2,3", "", ".", "", "", false}, {"a,b,c", "", ")", "", "", true}, {"i,ii,iii", "", "", "", "", true}};
    if (s == "roman")
        return {{"I,II,III", "", ".", "", "", false}, {"i,ii,iii", "(", ")", "", "", true}};
    if (s == "letters")
        return {{"A,B,C", "", ")", "", "", false}, {"a,b,c", "", "", "", "", true}, {"A,B,C", "", "", "", "", false}};
    if (s == "texts")
        return {{"1,2,3", "", ":", "Part", "", false}, {"", "[", "]", "Note", "", false}};
    if (s == "bold levels")
        return {{"I,II,III", "", ".", "", "Bold", false}, {"1,2,3", "", ".", "", "Italic", true},
                {"a,b,c", "", "", "", "Bold", true}};
    if (s == "one record")
        return {{"i,ii,iii", "", ".", "", "", false}};
    return {};
}

void show(LarkOutlineView &view, OutlineFixture &f, const QList<OutlineLabelLevel> &levels)
{
    view.resize(500, 900);
    view.setOutlineLabels(levels);
    view.setShowAllWithoutFolder(true);
    view.setModel(&f.model);
}

QStringList labelsOf(const LarkOutlineView &view)
{
    QStringList out;
    for (int r = 0; r < view.rowCount(); ++r)
        out << QStringLiteral("%1 [%2]").arg(view.rowId(r)).arg(view.rowLabel(view.rowId(r)));
    QStringList widths;
    for (int w : view.levelLabelWidths())
        widths << QString::number(w);
    out << QStringLiteral("label column %1, widths %2").arg(view.labelColumnWidth()).arg(widths.join(u','));
    return out;
}

struct Step
{
    const char *name;
    Edit edit;
};

// Each step starts from what the one before left.
QList<Step> steps()
{
    return {
        {"insert after the first", [](OutlineFixture &f) { QVERIFY(f.model.createSiblingItem(f.gid["T1"], "N1")); }},
        {"insert another", [](OutlineFixture &f) { QVERIFY(f.model.createSiblingItem(f.gid["T1"], "N2")); }},
        {"delete one", [](OutlineFixture &f) { f.model.removeItem(f.gid["T4"]); }},
        {"a child below the collapsed third",
         [](OutlineFixture &f) { QVERIFY(f.model.createSiblingItem(f.gid["T3a8"], "T3a9")); }},
        {"indent a top item", [](OutlineFixture &f) { QVERIFY(f.model.indentItem(f.gid["T6"])); }},
        {"indent below it", [](OutlineFixture &f) { QVERIFY(f.model.indentItem(f.gid["T7"])); }},
        {"outdent", [](OutlineFixture &f) { QVERIFY(f.model.outdentItem(f.gid["T6"])); }},
        {"expand the third", [](OutlineFixture &f) { f.model.toggleCollapsed(f.gid["T3a"]); }},
        {"insert before the widest", [](OutlineFixture &f) { QVERIFY(f.model.createSiblingItem(f.gid["T3a1"], "x")); }},
        {"collapse a top item", [](OutlineFixture &f) { f.model.toggleCollapsed(f.gid["T3"]); }},
        {"delete the first", [](OutlineFixture &f) { f.model.removeItem(f.gid["T1"]); }},
        {"a blank renumbers", [](OutlineFixture &f) { f.model.mutableItem(f.gid["T2"])->text.clear(); }},
        {"a label skipped", [](OutlineFixture &f) { f.model.mutableItem(f.gid["T5"])->skipLabel = true; }},
        {"the sequence restarts", [](OutlineFixture &f) { f.model.mutableItem(f.gid["T8"])->restartSequence = true; }},
        {"move a subtree up", [](OutlineFixture &f) { QVERIFY(f.model.moveItemUp(f.gid["T9"])); }},
        {"expand the top item", [](OutlineFixture &f) { f.model.toggleCollapsed(f.gid["T3"]); }},
        {"delete a subtree",
         [](OutlineFixture &f) {
             for (const char *g : {"T9a", "T9"})
                 f.model.removeItem(f.gid[g]);
         }},
        {"an item added at the end", [](OutlineFixture &f) { QVERIFY(f.model.createSiblingItem(f.gid["T12"], "T13")); }},
    };
}

} // namespace

class TestOutlineLabelWidths : public QObject
{
    Q_OBJECT

private slots:
    void tallyCountsWidths();
    void tallyFollowsRandomEdits();
    void editsKeepFullMeasure_data();
    void editsKeepFullMeasure();
    void sectionsKeepFullMeasure_data();
    void sectionsKeepFullMeasure();
    void longRunsKeepFullMeasure_data();
    void longRunsKeepFullMeasure();
    void gatherKeepsFullMeasure_data();
    void gatherKeepsFullMeasure();
};

// The widest of a record after widths leave, and after the widest leaves
// while another item has the same width.
void TestOutlineLabelWidths::tallyCountsWidths()
{
    LabelWidthTally t;
    t.reset(2, 8);
    t.set(1, {0, 30, 50});
    t.set(2, {0, 30, -1});
    t.set(3, {1, 44, -1});
    t.set(4, {0, 20, 40});
    QCOMPARE(t.widest(0), 30);
    QCOMPARE(t.widest(1), 44);
    QCOMPARE(t.widestTop(), 50);
    QCOMPARE(t.count(0), 3);
    t.remove(1);
    QCOMPARE(t.widest(0), 30);
    QCOMPARE(t.widestTop(), 40);
    t.set(2, {1, 10, -1}); // another record now
    QCOMPARE(t.widest(0), 20);
    QCOMPARE(t.widest(1), 44);
    QCOMPARE(t.count(0), 1);
    QCOMPARE(t.count(1), 2);
    t.remove(3);
    t.remove(3);
    QCOMPARE(t.widest(1), 10);
    QCOMPARE(t.size(), 2);
    QVERIFY(!t.add(2, {0, 1, -1}));
    QCOMPARE(t.widest(1), 10);
}

// Items counted, recounted and forgotten in a random order, over few gids so
// that they share probe runs as they come and go, against a plain map.
void TestOutlineLabelWidths::tallyFollowsRandomEdits()
{
    LabelWidthTally t;
    t.reset(3, 4);
    std::map<LarkGid, LabelWidthTally::Widths> ref;
    std::mt19937 random(7);
    for (int op = 0; op < 20000; ++op) {
        const LarkGid gid = 1 + random() % 300;
        if (random() % 3 == 0) {
            t.remove(gid);
            ref.erase(gid);
        } else {
            const LabelWidthTally::Widths w{int(random() % 3), int(random() % 50), int(random() % 4) - 1};
            t.set(gid, w);
            ref[gid] = w;
        }
        if (op % 97 != 0)
            continue;
        QCOMPARE(t.size(), qsizetype(ref.size()));
        int widest[3] = {0, 0, 0};
        int top = 0;
        qsizetype count0 = 0;
        for (const auto &[g, w] : ref) {
            widest[w.record] = std::max(widest[w.record], w.level);
            top = std::max(top, w.top);
            count0 += w.record == 0 ? 1 : 0;
        }
        for (int r = 0; r < 3; ++r)
            QCOMPARE(t.widest(r), widest[r]);
        QCOMPARE(t.widestTop(), top);
        QCOMPARE(t.count(0), count0);
        for (LarkGid g = 1; g <= 300; ++g)
            QCOMPARE(t.contains(g), ref.count(g) == 1);
    }
}

void TestOutlineLabelWidths::editsKeepFullMeasure_data()
{
    QTest::addColumn<QString>("style");
    for (const char *style : {"numbers", "cumulative", "roman", "letters", "texts", "bold levels", "one record"})
        QTest::newRow(style) << QString::fromLatin1(style);
}

void TestOutlineLabelWidths::editsKeepFullMeasure()
{
    QFETCH(QString, style);
    const QList<OutlineLabelLevel> levels = labels(style.toLatin1().constData());
    OutlineFixture f(kOutline);
    f.model.mutableItem(f.gid["T3a"])->collapsed = true;
    LarkOutlineView view;
    show(view, f, levels);
    const int before = view.labelWidthsTalliedUpdates();
    for (const Step &step : steps()) {
        const LarkModel was = f.model;
        step.edit(f);
        const LarkChange change = LarkChange::between(was, f.model);
        QVERIFY2(view.refreshForChange(change), step.name);
        QVERIFY2(view.labelWidthsMatchFullMeasure(), step.name);
        LarkOutlineView rebuilt;
        show(rebuilt, f, levels);
        QCOMPARE(labelsOf(view), labelsOf(rebuilt));
    }
    // The run was kept by the tally, not measured afresh after each edit.
    QCOMPARE(view.labelWidthsTalliedUpdates() - before, int(steps().size()));
}

void TestOutlineLabelWidths::sectionsKeepFullMeasure_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("seed");
    for (const char *style : {"numbers", "cumulative", "roman", "bold levels"})
        for (int seed : {1, 2, 3})
            QTest::addRow("%s, seed %d", style, seed) << QString::fromLatin1(style) << seed;
}

// Three folder sections take the top items in turn. Random edits inside
// the sections (items added after others and at the end of a section's
// list, leaves deleted, items indented and outdented, parents folded,
// blank, skipped and restarting labels) each update the rows of the one
// section they touch, and sub-items join and leave their section (their
// ancestors then shown for context or not); after each the labels, the
// label column and every row's section, kind and context mark must be those
// of a view built afresh, and the tally must have kept them.
void TestOutlineLabelWidths::sectionsKeepFullMeasure()
{
    QFETCH(QString, style);
    QFETCH(int, seed);
    const QList<OutlineLabelLevel> levels = labels(style.toLatin1().constData());
    OutlineFixture f(kOutline, {"P", "Q", "R"});
    const QStringList names = {"P", "Q", "R"};
    int k = 0;
    for (LarkGid g = f.model.firstItemGid; g; g = f.model.item(g)->sis)
        f.model.appendTliItem(f.folder[names.at(k++ % 3)], g);
    const auto show = [&f, &levels](LarkOutlineView &view) {
        view.resize(500, 900);
        view.setOutlineLabels(levels);
        view.setViewFolders(f.gids({"P", "Q", "R"}));
        view.setModel(&f.model);
    };
    // Sub-items holding a value in their section's folder are members, and
    // the ancestors between them and the top item are shown for context.
    QHash<LarkGid, LarkGid> sectionFolder; // top item -> its section's folder
    for (const QString &name : names)
        for (LarkGid g : f.model.tliItems(f.folder[name]))
            sectionFolder.insert(g, f.folder[name]);
    const auto folderOf = [&](LarkGid g) {
        const LarkNode *x = f.model.item(g);
        while (x && x->par != 0)
            x = f.model.item(x->par);
        return x ? sectionFolder.value(x->gid, 0) : LarkGid(0);
    };
    f.model.setFolderValue(f.gid["T3a2"], folderOf(f.gid["T3a2"]), QStringLiteral("v"));
    QSet<int> contexts; // how many rows were shown for context, over the run
    const auto infosOf = [](const LarkOutlineView &v) {
        QStringList out;
        for (int r = 0; r < v.rowCount(); ++r) {
            const RowInfo info = v.rowInfo().value(r);
            out << QStringLiteral("%1 kind %2 folder %3%4")
                       .arg(v.rowId(r))
                       .arg(info.kind)
                       .arg(info.folder)
                       .arg(info.contextOnly ? QStringLiteral(" context") : QString());
        }
        return out;
    };
    LarkOutlineView view;
    show(view);
    const int before = view.labelWidthsTalliedUpdates();

    std::mt19937 values{quint32(seed + 100)};
    std::mt19937 random{quint32(seed)};
    const auto pick = [&](const std::function<bool(const LarkNode &)> &fits) -> const LarkNode * {
        QList<const LarkNode *> all;
        for (auto it = f.model.items.cbegin(); it != f.model.items.cend(); ++it)
            if (fits(it.value()))
                all.append(&it.value());
        std::sort(all.begin(), all.end(), [](const LarkNode *a, const LarkNode *b) { return a->gid < b->gid; });
        return all.isEmpty() ? nullptr : all.at(qsizetype(random() % quint32(all.size())));
    };
    int made = 0;
    constexpr int kSteps = 40;
    for (int step = 0; step < kSteps; ++step) {
        const LarkModel was = f.model;
        const int kind = int(random() % 7);
        const QString name = QStringLiteral("step %1, edit %2").arg(step).arg(kind);
        const QByteArray what = name.toUtf8();
        const LarkNode *n = nullptr;
        switch (kind) {
        case 0: // an item after a sub-item
            n = pick([](const LarkNode &x) { return x.lvl >= 2; });
            QVERIFY(n && f.model.createSiblingItem(n->gid, QStringLiteral("N%1").arg(++made)));
            break;
        case 1: { // a top item at the end of a section's list, as Enter there adds it
            const LarkGid folder = f.folder[names.at(int(random() % 3))];
            const LarkGid last = f.model.tliItems(folder).last();
            const LarkGid added = f.model.createSiblingItem(last, QStringLiteral("S%1").arg(++made));
            QVERIFY(added);
            f.model.appendTliItem(folder, added);
            break;
        }
        case 2: // a leaf deleted
            n = pick([&f](const LarkNode &x) {
                const LarkNode *next = f.model.item(x.nex);
                return x.lvl >= 2 && (!next || next->lvl <= x.lvl);
            });
            if (n)
                f.model.removeItem(n->gid);
            break;
        case 3: // indented below the sibling before it
            n = pick([&f](const LarkNode &x) { return x.lvl >= 2 && f.model.previousSibling(x.gid) != 0; });
            if (n)
                QVERIFY(f.model.indentItem(n->gid));
            break;
        case 4: // outdented, staying below a top item
            n = pick([](const LarkNode &x) { return x.lvl >= 3; });
            if (n)
                QVERIFY(f.model.outdentItem(n->gid));
            break;
        case 5: { // a parent folded or unfolded
            n = pick([&f](const LarkNode &x) {
                const LarkNode *next = f.model.item(x.nex);
                return next && next->lvl > x.lvl;
            });
            if (n)
                f.model.toggleCollapsed(n->gid);
            break;
        }
        default: { // a blank, skipped or restarting label
            n = pick([](const LarkNode &x) { return x.lvl >= 1; });
            LarkNode *m = n ? f.model.mutableItem(n->gid) : nullptr;
            if (m && random() % 3 == 0)
                m->text.clear();
            else if (m && random() % 2 == 0)
                m->skipLabel = !m->skipLabel;
            else if (m)
                m->restartSequence = !m->restartSequence;
            break;
        }
        }
        if (step % 3 == 2) {
            // A sub-item below a sub-item joins its section or leaves it.
            QList<LarkGid> deep;
            for (auto it = f.model.items.cbegin(); it != f.model.items.cend(); ++it)
                if (it.value().lvl >= 3)
                    deep.append(it.key());
            std::sort(deep.begin(), deep.end());
            const LarkGid g = deep.isEmpty() ? 0 : deep.at(qsizetype(values() % quint32(deep.size())));
            const LarkGid folder = g ? folderOf(g) : 0;
            if (folder && f.model.item(g)->folderValues.contains(folder))
                f.model.clearFolderValue(g, folder);
            else if (folder)
                f.model.setFolderValue(g, folder, QStringLiteral("v"));
        }
        const LarkChange change = LarkChange::between(was, f.model);
        QVERIFY2(view.refreshForChange(change), what.constData());
        QVERIFY2(view.labelWidthsMatchFullMeasure(), what.constData());
        LarkOutlineView rebuilt;
        show(rebuilt);
        QCOMPARE(labelsOf(view), labelsOf(rebuilt));
        QCOMPARE(infosOf(view), infosOf(rebuilt));
        contexts.insert(int(infosOf(view).filter(QStringLiteral("context")).size()));
    }
    // Kept by the tally, not measured afresh: an edit that changed nothing
    // the rows show may leave it alone.
    QVERIFY(view.labelWidthsTalliedUpdates() - before >= kSteps / 2);
    // Rows were shown for context and then not, or the other way.
    QVERIFY(contexts.size() > 1);
}

void TestOutlineLabelWidths::longRunsKeepFullMeasure_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("seed");
    for (const char *style : {"numbers", "cumulative", "roman", "texts"})
        for (int seed : {1, 2})
            QTest::addRow("%s, seed %d", style, seed) << QString::fromLatin1(style) << seed;
}

// A hundred and five top items, some with sub-items: an edit near the top
// moves the numbers of every later top item (across 99 to 100, and back),
// and one among the sub-items moves the rest of that list only. After each
// random edit the labels and the label column are those of a view built
// afresh, and the tally kept them.
void TestOutlineLabelWidths::longRunsKeepFullMeasure()
{
    QFETCH(QString, style);
    QFETCH(int, seed);
    const QList<OutlineLabelLevel> levels = labels(style.toLatin1().constData());
    QString outline;
    for (int i = 1; i <= 105; ++i) {
        outline += QStringLiteral("T%1\n").arg(i);
        for (int c = 1; i % 9 == 2 && c <= 12; ++c)
            outline += QStringLiteral("  T%1c%2\n").arg(i).arg(c);
    }
    OutlineFixture f(outline);
    LarkOutlineView view;
    show(view, f, levels);
    const int before = view.labelWidthsTalliedUpdates();

    std::mt19937 random{quint32(seed)};
    const auto near = [&](int lvl, int within) -> LarkGid {
        QList<LarkGid> all;
        for (int r = 0; r < view.rowCount(); ++r) {
            const LarkNode *n = f.model.item(view.rowId(r));
            if (n && n->lvl == lvl)
                all.append(n->gid);
        }
        const int k = int(std::min<qsizetype>(within, all.size()));
        return k == 0 ? 0 : all.at(int(random() % quint32(k)));
    };
    int made = 0;
    constexpr int kSteps = 30;
    for (int step = 0; step < kSteps; ++step) {
        const LarkModel was = f.model;
        const int kind = int(random() % 6);
        const QByteArray what = QStringLiteral("step %1, edit %2").arg(step).arg(kind).toUtf8();
        switch (kind) {
        case 0: // a top item inserted near the top
            QVERIFY(f.model.createSiblingItem(near(1, 6), QStringLiteral("N%1").arg(++made)));
            break;
        case 1: { // a top item without sub-items deleted near the top
            const LarkGid g = near(1, 8);
            const LarkNode *next = f.model.item(f.model.item(g)->nex);
            if (!next || next->lvl <= 1)
                f.model.removeItem(g);
            break;
        }
        case 2: { // a top item indented below the one before it, or out again
            const LarkGid g = near(1, 8);
            if (f.model.previousSibling(g) != 0)
                QVERIFY(f.model.indentItem(g));
            break;
        }
        case 3: { // a sub-item outdented
            const LarkGid g = near(2, 10);
            if (g)
                QVERIFY(f.model.outdentItem(g));
            break;
        }
        case 4: // a sub-item inserted
            if (const LarkGid g = near(2, 10))
                QVERIFY(f.model.createSiblingItem(g, QStringLiteral("M%1").arg(++made)));
            break;
        default: { // a skipped or restarting label near the top
            LarkNode *m = f.model.mutableItem(near(1, 10));
            if (random() % 2 == 0)
                m->skipLabel = !m->skipLabel;
            else
                m->restartSequence = !m->restartSequence;
            break;
        }
        }
        const LarkChange change = LarkChange::between(was, f.model);
        QVERIFY2(view.refreshForChange(change), what.constData());
        QVERIFY2(view.labelWidthsMatchFullMeasure(), what.constData());
        LarkOutlineView rebuilt;
        show(rebuilt, f, levels);
        QCOMPARE(labelsOf(view), labelsOf(rebuilt));
    }
    QVERIFY(view.labelWidthsTalliedUpdates() - before >= kSteps / 2);
}

void TestOutlineLabelWidths::gatherKeepsFullMeasure_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("longRuns");
    QTest::addColumn<QStringList>("gathered");
    QTest::addColumn<QString>("target");
    for (const char *style : {"numbers", "cumulative", "roman", "letters", "bold levels"}) {
        QTest::addRow("%s, leaves from all through the outline", style)
            << QString::fromLatin1(style) << false << QStringList{"T2b", "T3a3", "T3b", "T9a", "T11"} << "T6";
        QTest::addRow("%s, a subtree and a top item", style)
            << QString::fromLatin1(style) << false << QStringList{"T2", "T8", "T12"} << "T10";
        QTest::addRow("%s, to a target above them", style)
            << QString::fromLatin1(style) << false << QStringList{"T4", "T7", "T9a", "T11"} << "T1";
        // The top items after them drop below a hundred: the widest labels
        // of the level are among the rows that only made way.
        QTest::addRow("%s, top items below the last of a hundred", style)
            << QString::fromLatin1(style) << true << QStringList{"T3", "T5", "T7", "T9", "T12", "T14"} << "T105";
    }
}

// Gather Marked moves items from all through the outline to the top of one
// target's sub-items: one long stretch of rows, most of them only making
// way. The labels and the label column afterwards are those of a view built
// afresh, and the tally kept them.
void TestOutlineLabelWidths::gatherKeepsFullMeasure()
{
    QFETCH(QString, style);
    QFETCH(bool, longRuns);
    QFETCH(QStringList, gathered);
    QFETCH(QString, target);
    const QList<OutlineLabelLevel> levels = labels(style.toLatin1().constData());
    QString outline = QString::fromLatin1(kOutline);
    if (longRuns) {
        outline.clear();
        for (int i = 1; i <= 105; ++i) {
            outline += QStringLiteral("T%1\n").arg(i);
            for (int c = 1; i % 9 == 2 && c <= 12; ++c)
                outline += QStringLiteral("  T%1c%2\n").arg(i).arg(c);
        }
    }
    OutlineFixture f(outline);
    if (!longRuns)
        f.model.mutableItem(f.gid["T3a"])->collapsed = true;
    LarkOutlineView view;
    show(view, f, levels);
    const int before = view.labelWidthsTalliedUpdates();
    const LarkModel was = f.model;
    // The last first, each as the first sub-item: they end in outline order.
    for (qsizetype k = gathered.size() - 1; k >= 0; --k)
        QVERIFY(f.model.moveItem(f.gid.value(gathered.at(k)), f.gid.value(target), true));
    QVERIFY(view.refreshForChange(LarkChange::between(was, f.model)));
    QVERIFY(view.labelWidthsMatchFullMeasure());
    {
        LarkOutlineView rebuilt;
        show(rebuilt, f, levels);
        QCOMPARE(labelsOf(view), labelsOf(rebuilt));
    }
    QCOMPARE(view.labelWidthsTalliedUpdates() - before, 1);
    // A label the gather renumbered but the tally kept at its old width
    // shows once the wider ones are gone: the top items without sub-items
    // are taken away from the last, each checked.
    for (int k = longRuns ? 105 : 12; k >= 1; --k) {
        const LarkGid top = f.gid.value(QStringLiteral("T%1").arg(k));
        const LarkNode *node = f.model.item(top);
        const LarkNode *next = node ? f.model.item(node->nex) : nullptr;
        if (!node || node->par != 0 || (next && next->par == top))
            continue;
        const LarkModel before = f.model;
        f.model.removeItem(top);
        QVERIFY(view.refreshForChange(LarkChange::between(before, f.model)));
        QVERIFY2(view.labelWidthsMatchFullMeasure(), qPrintable(QStringLiteral("T%1 taken away").arg(k)));
    }
}

QTEST_MAIN(TestOutlineLabelWidths)
#include "tst_outlinelabelwidths.moc"
