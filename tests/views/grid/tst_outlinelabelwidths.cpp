// The label column kept through edits must be the column that measuring
// every item gives: for each style of labels (numbers, letters and Roman
// numerals, whose widths grow and shrink as the numbers grow; cumulative
// labels; texts; bold levels), a run of edits that renumber, hide, show,
// delete and bring back items is checked after each edit, and the numbers
// and labels against a view built afresh.

#include "outlinefixture.h"

#include "model/larkchange.h"
#include "views/grid/labelwidthtally.h"
#include "views/grid/larkoutlineview.h"

#include <QTest>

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

QTEST_MAIN(TestOutlineLabelWidths)
#include "tst_outlinelabelwidths.moc"
