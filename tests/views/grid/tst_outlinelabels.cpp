// Row information and the labels left of the rows: numbering by scheme,
// sequence numbers among the shown siblings, cumulative labels, times of the
// day view and dates of the tickler.

#include "outlinefixture.h"
#include "model/larkchange.h"
#include "storage/outlinelabelset.h"
#include "storage/savedfilter.h"
#include "views/grid/larkoutlineview.h"

#include <QScopeGuard>
#include <QTest>

#include <functional>

namespace {

OutlineLabelLevel level(const QString &scheme, const QString &prefix = {}, const QString &suffix = {},
                        bool cumulative = false)
{
    return OutlineLabelLevel{scheme, prefix, suffix, QString(), QString(), cumulative};
}

} // namespace

class TestOutlineLabels : public QObject
{
    Q_OBJECT

private slots:
    void formatNumber_data();
    void formatNumber();
    void numbering_data();
    void numbering();
    void numberingFollowsShownRows();
    void cumulativeLabels();
    void headerRowShowsItsNamesake();
    void dayViewTimes();
    void dayViewTimesFitTheirColumn_data();
    void dayViewTimesFitTheirColumn();
    void ticklerDates();
    void contextOnlyMarksNonMemberAncestors();
    void labelLevelsFromStoredSet();
    void levelWithoutPartsMeasuresLikeMore_data();
    void levelWithoutPartsMeasuresLikeMore();
    void rowlessItemsMeasureAsTheModelWalk_data();
    void rowlessItemsMeasureAsTheModelWalk();
    void plainLabelsMeasureAsEveryRow_data();
    void plainLabelsMeasureAsEveryRow();
    void labelsPerNumberInSectionsAndEdits_data();
    void labelsPerNumberInSectionsAndEdits();
};

void TestOutlineLabels::formatNumber_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters past z") << "a,b,c" << 28 << "ab";
    QTest::newRow("z") << "a,b,c" << 26 << "z";
    QTest::newRow("upper letters") << "A,B,C" << 27 << "AA";
    QTest::newRow("upper roman") << "I,II,III" << 1994 << "MCMXCIV";
    QTest::newRow("roman has no upper limit") << "i,ii,iii" << 4000 << "mmmm";
    QTest::newRow("roman zero") << "i,ii,iii" << 0 << "";
    QTest::newRow("unknown scheme is decimal") << "1.2.3" << 7 << "7";
    QTest::newRow("decimal") << "1,2,3" << 12 << "12";
    QTest::newRow("schemes are case-sensitive") << "I,ii,III" << 4 << "4";
    QTest::newRow("no scheme") << "" << 3 << "";
}

void TestOutlineLabels::formatNumber()
{
    QFETCH(QString, scheme);
    QFETCH(int, number);
    QFETCH(QString, expected);
    QCOMPARE(formatLabelNumber(scheme, number), expected);
}

void TestOutlineLabels::numbering_data()
{
    // Siblings A, B, C, D; "_" is a blank item; flags on the item named in marks.
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("restart");
    QTest::addColumn<QString>("skip");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    QTest::newRow("third sibling with <None> prefix") << "A\nB\nC\n" << "" << "" << "C" << " 3  ";
    QTest::newRow("a blank sibling is not counted") << "A\nB\n_\nD\n" << "" << "" << "D" << " 3  ";
    QTest::newRow("the numbering starts again at the restart") << "A\nB\nC\nD\n" << "C" << "" << "C" << " 1  ";
    QTest::newRow("after a restart counting goes on from it") << "A\nB\nC\nD\n" << "C" << "" << "D" << " 2  ";
    QTest::newRow("a skipped restart still restarts") << "A\nB\nC\nD\n" << "C" << "C" << "D" << " 1  ";
    QTest::newRow("a restart on the first item") << "A\nB\n" << "A" << "" << "B" << " 2  ";
    QTest::newRow("a skipped sibling has no label") << "A\nB\nC\n" << "" << "B" << "B" << "";
    QTest::newRow("a skipped sibling is not counted") << "A\nB\nC\n" << "" << "B" << "C" << " 2  ";
    QTest::newRow("children between siblings are passed over") << "A\n  a1\n  a2\nB\n" << "" << "" << "B" << " 2  ";
    QTest::newRow("children count from their parent") << "A\n  a1\nB\n  b1\n  b2\n" << "" << "" << "b2" << " 2  ";
    QTest::newRow("a blank item gets no label") << "A\n_\n" << "" << "" << "_" << "";
}

void TestOutlineLabels::numbering()
{
    QFETCH(QString, outline);
    QFETCH(QString, restart);
    QFETCH(QString, skip);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    OutlineFixture f(outline);
    if (!restart.isEmpty())
        f.model.mutableItem(f.gid[restart])->restartSequence = true;
    if (!skip.isEmpty())
        f.model.mutableItem(f.gid[skip])->skipLabel = true;
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setShowAllWithoutFolder(true);
    view.setOutlineLabels({level("1,2,3", "<None>", "")});
    LarkGid gid = f.gid.value(item);
    for (auto it = f.gid.cbegin(); item == u"_" && it != f.gid.cend(); ++it) {
        if (it.key().startsWith(u'_'))
            gid = it.value();
    }
    QVERIFY(gid != 0);
    QCOMPARE(view.rowLabel(gid), expected);
}

void TestOutlineLabels::numberingFollowsShownRows()
{
    // Siblings the view does not show are not counted; a missing item has no label.
    OutlineFixture f("A\nB\nC\n", {"F1"});
    f.model.appendTliItem(f.folder["F1"], f.gid["A"]);
    f.model.appendTliItem(f.folder["F1"], f.gid["C"]);
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders({f.folder["F1"]});
    view.setOutlineLabels({level("a,b,c")});
    QCOMPARE(view.rowLabel(f.gid["C"]), QString(" b  "));
    QCOMPARE(view.labelSequenceNumber(f.gid["C"]), 2);
    QCOMPARE(view.rowLabel(4242), QString());
    view.clearOutlineLabels();
    QCOMPARE(view.rowLabel(f.gid["C"]), QString());
}

void TestOutlineLabels::cumulativeLabels()
{
    OutlineFixture f("A\n  A1\n    x\n    y\n  A2\nB\n");
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setShowAllWithoutFolder(true);
    view.setOutlineLabels({level("1,2,3", "", "", true), level("a,b,c", "", "", true), level("i,ii,iii", "", "", true)});
    QCOMPARE(view.rowLabel(f.gid["y"]), QString(" 1  a  ii  "));
    QCOMPARE(view.rowLabel(f.gid["A2"]), QString(" 1  b  "));
    QCOMPARE(view.rowLabel(f.gid["B"]), QString(" 2  "));
    // A level without scheme or text adds nothing to its descendants' labels.
    view.setOutlineLabels({level("1,2,3"), level(""), level("i,ii,iii", "", "", true)});
    QCOMPARE(view.rowLabel(f.gid["y"]), QString(" 1  ii  "));
    QCOMPARE(view.rowLabel(f.gid["A1"]), QString());
}

void TestOutlineLabels::headerRowShowsItsNamesake()
{
    OutlineFixture f("Work\nA\n", {"Work"});
    f.model.mutableItem(f.gid["Work"])->lvl = 0; // level 0 is numbered like level 1
    f.model.appendTliItem(f.folder["Work"], f.gid["A"]);
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders({f.folder["Work"]});
    view.setOutlineLabels({level("I,II,III")});
    QCOMPARE(view.headerLabelItem(0), f.gid["Work"]);
    QCOMPARE(view.rowLabel(f.gid["Work"]), QString(" I  "));
}

void TestOutlineLabels::dayViewTimes()
{
    OutlineFixture f("s1\ns288\nv\nn1\nn2\nn3\nlater\n  child\n", {"Appointments"});
    const LarkGid day = f.folder["Appointments"];
    f.model.mutableFolder(day)->type = LarkFolder::Date;
    const auto slot = [&](const QString &item, int start) {
        FolderValueDetails d;
        d.start_time = start;
        f.model.setFolderValue(f.gid[item], day, QStringLiteral("2026-03-01"));
        f.model.setFolderValueDetails(f.gid[item], day, d);
    };
    slot("s1", 1);
    slot("s288", 288);
    f.model.setFolderValue(f.gid["v"], day, QStringLiteral("2026-03-01T14:30"));
    slot("n1", 97);
    slot("n2", 97);
    slot("n3", 97);
    // Later than v: the day view lists timed items in time order, and an item at
    // the minute of the row above shows no time of its own.
    f.model.setFolderValue(f.gid["later"], day, QStringLiteral("3/1/2026 3:30 PM"));
    f.model.setFolderValue(f.gid["child"], day, QStringLiteral("2026-03-01T09:00"));
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setOutlineMode(OutlineDay);
    view.setViewFolders({day});
    QCOMPARE(view.rowLabel(f.gid["s1"]), QString(" 12:00a "));
    QCOMPARE(view.rowLabel(f.gid["s288"]), QString(" 11:55p "));
    QCOMPARE(view.rowLabel(f.gid["v"]), QString(" 2:30p "));
    QCOMPARE(view.rowLabel(f.gid["n1"]), QString(" 8:00a "));
    QCOMPARE(view.rowLabel(f.gid["n2"]), QString());
    QCOMPARE(view.rowLabel(f.gid["n3"]), QString());
    QCOMPARE(view.rowLabel(f.gid["later"]), QString(" 3:30p "));
    QCOMPARE(view.rowLabel(f.gid["child"]), QString()); // its parent has a row
}

void TestOutlineLabels::dayViewTimesFitTheirColumn_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Korean, longer than English") << "ko_KR";
    QTest::newRow("Japanese") << "ja_JP";
    QTest::newRow("Chinese") << "zh_CN";
}

void TestOutlineLabels::dayViewTimesFitTheirColumn()
{
    QFETCH(QString, locale);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    OutlineFixture f("morning\nnight\n", {"Appointments"});
    const LarkGid day = f.folder["Appointments"];
    f.model.mutableFolder(day)->type = LarkFolder::Date;
    for (const auto &[item, slot] : {std::pair{"morning", 121}, std::pair{"night", 277}}) { // 10:00, 23:00
        FolderValueDetails d;
        d.start_time = slot;
        f.model.setFolderValue(f.gid[item], day, QStringLiteral("2026-03-01"));
        f.model.setFolderValueDetails(f.gid[item], day, d);
    }
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setOutlineMode(OutlineDay);
    view.setViewFolders({day});
    for (const char *item : {"morning", "night"}) {
        const QString label = view.rowLabel(f.gid[item]);
        QVERIFY(!label.trimmed().isEmpty());
        // The label is drawn right-aligned in the column less nine pixels.
        QVERIFY2(view.fontMetrics().horizontalAdvance(label) <= view.labelColumnWidth() - 9, qPrintable(label));
    }
}

void TestOutlineLabels::ticklerDates()
{
    OutlineFixture f("Top\n  Deep\n    Deeper\nContext\n  Dated\n", {"Due"});
    const LarkGid due = f.folder["Due"];
    f.model.mutableFolder(due)->type = LarkFolder::Date;
    f.model.setFolderValue(f.gid["Top"], due, QStringLiteral("2026-06-05"));
    f.model.setFolderValue(f.gid["Deeper"], due, QStringLiteral("2026-06-07"));
    f.model.setFolderValue(f.gid["Dated"], due, QStringLiteral("6/9/2026"));
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setOutlineMode(OutlineTickler);
    view.setViewFolders({due});
    QCOMPARE(view.rowLabel(f.gid["Top"]), QString(" 6/5/2026 "));
    QCOMPARE(view.rowLabel(f.gid["Deeper"]), QString()); // below level 1: none
    QVERIFY(view.rowInfo().at(view.rowOf(f.gid["Context"])).contextOnly);
    QCOMPARE(view.rowLabel(f.gid["Context"]), QString(" 6/9/2026 "));
}

void TestOutlineLabels::contextOnlyMarksNonMemberAncestors()
{
    OutlineFixture f("A\n  A1\n    m\n    _\n  A2\nB\n  _\nC\n", {"F1"});
    const LarkGid f1 = f.folder["F1"];
    QList<LarkGid> blanks;
    for (auto it = f.gid.cbegin(); it != f.gid.cend(); ++it)
        if (it.key().startsWith(u'_'))
            blanks.append(it.value());
    f.model.appendFolderItem(f1, f.gid["m"]);
    f.model.appendFolderItem(f1, f.gid["A2"]);
    f.model.appendFolderItem(f1, f.gid["C"]);
    for (LarkGid b : blanks)
        f.model.appendFolderItem(f1, b);
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders({f1});
    QStringList marked;
    for (int r = 0; r < view.rowCount(); ++r) {
        const RowInfo &info = view.rowInfo().at(r);
        QCOMPARE(info.folder, f1);
        QCOMPARE(int(info.kind), r == 0 ? int(RowKindFolderHeader) : int(RowKindItem));
        if (info.contextOnly)
            marked.append(f.model.item(view.rowId(r))->text);
    }
    // B stands only above a blank member; A2 and C are members themselves.
    QCOMPARE(marked, QStringList({"A", "A1"}));
}

void TestOutlineLabels::labelLevelsFromStoredSet()
{
    QList<OutlineLabel> stored;
    for (int i = 0; i < 9; ++i) {
        OutlineLabel l;
        l.id = i;
        l.name = QStringLiteral("Level %1").arg(i);
        l.label = i % 2 ? "a,b,c" : "1,2,3";
        l.prefix = QString::number(i);
        l.suffix = ")";
        l.text = QStringLiteral("T%1").arg(i);
        l.fontStyle = i == 3 ? "Bold" : "";
        l.indentLevel = 20 + i;
        l.cumulative = i == 4;
        stored.append(l);
    }
    const QList<OutlineLabelLevel> levels = toOutlineLabelLevels(stored);
    QCOMPARE(levels.size(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(levels.at(i), (OutlineLabelLevel{stored.at(i).label, stored.at(i).prefix, stored.at(i).suffix,
                                                 stored.at(i).text, stored.at(i).fontStyle, i == 4}));
    }
    stored[2].name = "Renamed";
    stored[2].indentLevel = 99;
    QCOMPARE(toOutlineLabelLevels(stored), levels);
}

namespace {

// Nine top items, the first with 99 children (some with grandchildren), the
// second collapsed over a subtree, and a blank and a skipped item among them.
QString wideOutline()
{
    QString text;
    for (int t = 1; t <= 9; ++t) {
        text += QStringLiteral("T%1\n").arg(t);
        const int children = t == 1 ? 99 : 3;
        for (int c = 1; c <= children; ++c) {
            text += QStringLiteral("  c%1.%2\n").arg(t).arg(c);
            if (c % 10 == 0 || t == 2)
                text += QStringLiteral("    g%1.%2\n").arg(t).arg(c);
        }
    }
    return text + QStringLiteral("_\n");
}

QList<OutlineLabelLevel> cumulativeNumbering()
{
    return {level("1,2,3", "", "."), level("a,b,c", "", ")", true), level("i,ii,iii", "", ".", true)};
}

FilterLine containsLine(const QString &value)
{
    FilterLine line;
    line.value = value;
    return line;
}

using ViewEdit = std::function<void(OutlineFixture &, LarkOutlineView &)>;

} // namespace

void TestOutlineLabels::rowlessItemsMeasureAsTheModelWalk_data()
{
    QTest::addColumn<ViewEdit>("before"); // the state shown first
    QTest::addColumn<ViewEdit>("edit");   // then changed, each view updated from it
    const ViewEdit none = [](OutlineFixture &, LarkOutlineView &) {};
    const ViewEdit filter = [](OutlineFixture &, LarkOutlineView &v) {
        v.setFilterCriteria({containsLine("c1.1")}, true);
    };
    QTest::newRow("whole outline, a collapsed item") << none << none;
    QTest::newRow("filter on") << none << filter;
    QTest::newRow("filter off") << filter << ViewEdit([](OutlineFixture &, LarkOutlineView &v) { v.clearFilters(); });
    // Shown parents numbered up to 98 over hidden children: the hidden
    // labels carry the shown numbers.
    QTest::newRow("filter over hidden children") << none << ViewEdit([](OutlineFixture &, LarkOutlineView &v) {
        v.setFilterCriteria({containsLine("c1.")}, true);
    });
    QTest::newRow("filter of no match") << none << ViewEdit([](OutlineFixture &, LarkOutlineView &v) {
        v.setFilterCriteria({containsLine("nothing like it")}, true);
    });
    QTest::newRow("empty view") << none << ViewEdit([](OutlineFixture &f, LarkOutlineView &v) {
        v.setShowAllWithoutFolder(false);
        v.setViewFolders({f.folder["Empty"]});
    });
    QTest::newRow("label format change") << filter << ViewEdit([](OutlineFixture &, LarkOutlineView &v) {
        v.setOutlineLabels({level("I,II,III", "(", ")"), level("A,B,C", "", "", true), level("1,2,3", "", "", true)});
    });
    QTest::newRow("collapse under a filter") << filter << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        f.model.toggleCollapsed(f.gid["T3"]);
    });
    QTest::newRow("insert a tenth top item") << filter << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        f.model.createSiblingItem(f.gid["T9"], QStringLiteral("T10"));
    });
    QTest::newRow("insert a hundredth child") << none << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        f.model.createSiblingItem(f.gid["c1.99"], QStringLiteral("c1.100"));
    });
    QTest::newRow("delete below a filter") << filter << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        f.model.removeItem(f.gid["c1.20"]);
    });
    QTest::newRow("indent a top item") << filter << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        f.model.indentItem(f.gid["T5"]);
    });
    QTest::newRow("deeper than the last record") << filter << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        LarkGid g = f.gid["g1.50"];
        for (int d = 0; d < 4; ++d)
            g = f.model.createChildItem(g, QStringLiteral("deep%1").arg(d));
    });
}

// The items no row shows (filtered out, below collapsed items, outside the
// shown sections) still size the label column; measured on the kept outline
// index they must give what a walk of the model's items gives, after edits
// and view changes alike.
void TestOutlineLabels::rowlessItemsMeasureAsTheModelWalk()
{
    QFETCH(ViewEdit, before);
    QFETCH(ViewEdit, edit);
    OutlineFixture f(wideOutline(), {"Empty"});
    f.model.toggleCollapsed(f.gid["T2"]);
    f.model.mutableItem(f.gid["c1.7"])->skipLabel = true;
    LarkOutlineView onIndex;
    LarkOutlineView walked;
    walked.setRowlessLabelsFromIndex(false);
    for (LarkOutlineView *v : {&onIndex, &walked}) {
        v->setModel(&f.model);
        v->setShowAllWithoutFolder(true);
        v->setOutlineLabels(cumulativeNumbering());
        before(f, *v);
    }
    const auto same = [&] {
        QCOMPARE(onIndex.levelLabelWidths(), walked.levelLabelWidths());
        QCOMPARE(onIndex.labelColumnWidth(), walked.labelColumnWidth());
    };
    same();
    const LarkModel was = f.model;
    edit(f, onIndex);
    const LarkChange change = LarkChange::between(was, f.model);
    if (change.isEmpty()) {
        edit(f, walked); // a change of the view: the other view takes it too
    } else {
        onIndex.refreshForChange(change);
        walked.refreshForChange(change);
    }
    same();
    // A view built afresh in the same state agrees as well.
    LarkOutlineView fresh;
    fresh.setModel(&f.model);
    fresh.setShowAllWithoutFolder(true);
    fresh.setOutlineLabels(cumulativeNumbering());
    before(f, fresh);
    if (change.isEmpty())
        edit(f, fresh);
    QCOMPARE(fresh.levelLabelWidths(), onIndex.levelLabelWidths());
    QCOMPARE(fresh.labelColumnWidth(), onIndex.labelColumnWidth());
}

void TestOutlineLabels::plainLabelsMeasureAsEveryRow_data()
{
    using Levels = QList<OutlineLabelLevel>;
    QTest::addColumn<Levels>("levels");
    QTest::addColumn<ViewEdit>("before");
    QTest::addColumn<ViewEdit>("edit");
    const ViewEdit none = [](OutlineFixture &, LarkOutlineView &) {};
    const ViewEdit filter = [](OutlineFixture &, LarkOutlineView &v) {
        v.setFilterCriteria({containsLine("c1.")}, true);
    };
    const Levels standard{level("1,2,3", "", "."), level("a,b,c", "", "."), level("i,ii,iii", "", ".")};
    Levels boldTop = standard;
    boldTop[0].fontStyle = QStringLiteral("Bold");
    Levels worded = standard;
    worded[1] = OutlineLabelLevel{QString(), QStringLiteral("("), QStringLiteral(")"), QStringLiteral("Part"),
                                  QString(), false};
    // Roman numerals are widest at 88 (lxxxviii), not at the last number.
    const Levels roman{level("I,II,III", "", "."), level("i,ii,iii"), level("A,B,C", "[", "]")};
    QTest::newRow("whole outline") << standard << none << none;
    QTest::newRow("bold top level") << boldTop << none << none;
    QTest::newRow("a level of words") << worded << none << none;
    QTest::newRow("roman children") << roman << none << none;
    QTest::newRow("filter on") << standard << none << filter;
    QTest::newRow("filter off") << roman << filter << ViewEdit([](OutlineFixture &, LarkOutlineView &v) {
        v.clearFilters();
    });
    QTest::newRow("collapse the long list") << roman << none << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        f.model.toggleCollapsed(f.gid["T1"]);
    });
    QTest::newRow("a hundredth child") << standard << none << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        f.model.createSiblingItem(f.gid["c1.99"], QStringLiteral("c1.100"));
    });
    QTest::newRow("restart the list") << roman << none << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        f.model.mutableItem(f.gid["c1.40"])->restartSequence = true;
    });
    // A level whose every item goes without a label measures as the sample.
    QTest::newRow("no grandchild labelled") << worded << none << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        for (LarkGid g : f.gid)
            if (f.model.item(g)->lvl == 3)
                f.model.mutableItem(g)->skipLabel = true;
    });
    QTest::newRow("deeper than the last record") << standard << filter << ViewEdit([](OutlineFixture &f, LarkOutlineView &) {
        LarkGid g = f.gid["g1.50"];
        for (int d = 0; d < 4; ++d)
            g = f.model.createChildItem(g, QStringLiteral("c1.deep%1").arg(d));
    });
}

// Labels that do not repeat their ancestors' parts are measured once per
// number a level shows instead of once per row: the widths must be those of
// the measurement of every row, before and after an edit, and those of a
// view built afresh.
void TestOutlineLabels::plainLabelsMeasureAsEveryRow()
{
    QFETCH(QList<OutlineLabelLevel>, levels);
    QFETCH(ViewEdit, before);
    QFETCH(ViewEdit, edit);
    OutlineFixture f(wideOutline());
    f.model.toggleCollapsed(f.gid["T2"]);
    f.model.mutableItem(f.gid["c1.7"])->skipLabel = true;
    const auto setUp = [&](LarkOutlineView &v) {
        v.setModel(&f.model);
        v.setShowAllWithoutFolder(true);
        v.setOutlineLabels(levels);
        before(f, v);
    };
    LarkOutlineView perNumber;
    LarkOutlineView perRow;
    perRow.setLabelWidthsPerNumber(false);
    setUp(perNumber);
    setUp(perRow);
    const auto same = [&](const LarkOutlineView &a, const LarkOutlineView &b) {
        QCOMPARE(a.levelLabelWidths(), b.levelLabelWidths());
        QCOMPARE(a.labelColumnWidth(), b.labelColumnWidth());
    };
    same(perNumber, perRow);
    const LarkModel was = f.model;
    edit(f, perNumber);
    const LarkChange change = LarkChange::between(was, f.model);
    if (change.isEmpty()) {
        edit(f, perRow);
    } else {
        perNumber.refreshForChange(change);
        perRow.refreshForChange(change);
    }
    same(perNumber, perRow);
    LarkOutlineView fresh;
    setUp(fresh);
    if (change.isEmpty())
        edit(f, fresh);
    same(fresh, perNumber);
}

void TestOutlineLabels::labelsPerNumberInSectionsAndEdits_data()
{
    QTest::addColumn<QList<OutlineLabelLevel>>("labels");
    QTest::addColumn<bool>("sections"); // two folder sections instead of the whole outline
    QTest::addColumn<ViewEdit>("edit");
    const QList<OutlineLabelLevel> plain{level("1,2,3", "", "."), level("a,b,c", "", "."), level("i,ii,iii", "", ".")};
    QList<OutlineLabelLevel> styled = plain;
    styled[1].fontStyle = QStringLiteral("Bold");
    styled[2].text = QStringLiteral("Step");
    const QList<OutlineLabelLevel> oneRecord{level("I,II,III", "(", ")")};
    // Cumulative records without a number or text spell nothing: still by number.
    QList<OutlineLabelLevel> emptyCumulative = plain;
    emptyCumulative[2] = level(QString(), QString(), QString(), true);
    const ViewEdit none = [](OutlineFixture &, LarkOutlineView &) {};
    const ViewEdit tenthTop = [](OutlineFixture &f, LarkOutlineView &) {
        f.model.createSiblingItem(f.gid["T9"], QStringLiteral("T10"));
    };
    const ViewEdit hundredthChild = [](OutlineFixture &f, LarkOutlineView &) {
        f.model.createSiblingItem(f.gid["c1.99"], QStringLiteral("c1.100"));
    };
    const ViewEdit removeChild = [](OutlineFixture &f, LarkOutlineView &) { f.model.removeItem(f.gid["c1.50"]); };
    const ViewEdit indentTop = [](OutlineFixture &f, LarkOutlineView &) { f.model.indentItem(f.gid["T5"]); };
    const ViewEdit expand = [](OutlineFixture &f, LarkOutlineView &) { f.model.toggleCollapsed(f.gid["T2"]); };
    const ViewEdit skip = [](OutlineFixture &f, LarkOutlineView &) {
        f.model.mutableItem(f.gid["c1.99"])->skipLabel = true;
    };
    QTest::newRow("numbers, built") << plain << false << none;
    QTest::newRow("numbers, a tenth top item") << plain << false << tenthTop;
    QTest::newRow("numbers, a hundredth child") << plain << false << hundredthChild;
    QTest::newRow("numbers, a child removed") << plain << false << removeChild;
    QTest::newRow("numbers, a top item indented") << plain << false << indentTop;
    QTest::newRow("numbers, collapsed item expanded") << plain << false << expand;
    QTest::newRow("numbers, the widest label skipped") << plain << false << skip;
    QTest::newRow("bold level and a text part") << styled << false << hundredthChild;
    QTest::newRow("one record for every level") << oneRecord << false << indentTop;
    QTest::newRow("cumulative record without parts") << emptyCumulative << false << tenthTop;
    QTest::newRow("sections, built") << plain << true << none;
    QTest::newRow("sections, a hundredth child") << plain << true << hundredthChild;
    QTest::newRow("sections, bold level, skip") << styled << true << skip;
}

// The same over two folder sections and the whole outline, after edits that
// the rows take in place: widths per number must be those of every row
// measured, and those of a view built afresh.
void TestOutlineLabels::labelsPerNumberInSectionsAndEdits()
{
    QFETCH(QList<OutlineLabelLevel>, labels);
    QFETCH(bool, sections);
    QFETCH(ViewEdit, edit);
    OutlineFixture f(wideOutline(), {"Odd", "Even"});
    f.model.toggleCollapsed(f.gid["T2"]);
    f.model.mutableItem(f.gid["c1.7"])->skipLabel = true;
    for (int t = 1; t <= 9; ++t)
        f.model.appendTliItem(f.folder[t % 2 ? "Odd" : "Even"], f.gid[QStringLiteral("T%1").arg(t)]);
    const auto show = [&](LarkOutlineView &view) {
        view.setModel(&f.model);
        if (sections)
            view.setViewFolders({f.folder["Odd"], f.folder["Even"]});
        else
            view.setShowAllWithoutFolder(true);
        view.setOutlineLabels(labels);
    };
    LarkOutlineView byNumber;
    LarkOutlineView byRow;
    byRow.setLabelWidthsPerNumber(false);
    show(byNumber);
    show(byRow);
    const auto same = [](const LarkOutlineView &a, const LarkOutlineView &b) {
        QCOMPARE(a.levelLabelWidths(), b.levelLabelWidths());
        QCOMPARE(a.labelColumnWidth(), b.labelColumnWidth());
    };
    same(byNumber, byRow);
    const LarkModel was = f.model;
    edit(f, byNumber);
    const LarkChange change = LarkChange::between(was, f.model);
    byNumber.refreshForChange(change);
    byRow.refreshForChange(change);
    same(byNumber, byRow);
    LarkOutlineView fresh;
    fresh.setLabelWidthsPerNumber(false);
    show(fresh);
    same(byNumber, fresh);
}

QTEST_MAIN(TestOutlineLabels)
#include "tst_outlinelabels.moc"

void TestOutlineLabels::levelWithoutPartsMeasuresLikeMore_data()
{
    QTest::addColumn<QString>("outline");
    QTest::addColumn<bool>("section"); // show only the folder's list (A and C)
    QTest::addColumn<bool>("collapseA");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("whole outline") << "A\n  A1\nB\nC\n" << false << false << QString();
    QTest::newRow("collapsed item") << "A\n  A1\n    x\nB\nC\n" << false << true << QString();
    QTest::newRow("section of part") << "A\n  A1\nB\nC\n" << true << false << QString();
    QTest::newRow("prefix only") << "A\nB\nC\n" << false << false << QStringLiteral("#");
    QTest::newRow("no items") << "" << false << false << QString();
}

// A single level that spells no number or text takes a short way to its
// widths; a set of two such levels still walks every item and must agree.
void TestOutlineLabels::levelWithoutPartsMeasuresLikeMore()
{
    QFETCH(QString, outline);
    QFETCH(bool, section);
    QFETCH(bool, collapseA);
    QFETCH(QString, prefix);
    OutlineFixture f(outline.toUtf8().constData(), {"F1"});
    if (section) {
        f.model.appendTliItem(f.folder["F1"], f.gid["A"]);
        f.model.appendTliItem(f.folder["F1"], f.gid["C"]);
    }
    if (collapseA)
        f.model.mutableItem(f.gid["A"])->collapsed = true;
    const auto build = [&](LarkOutlineView &view, int levels) {
        view.setModel(&f.model);
        if (section)
            view.setViewFolders({f.folder["F1"]});
        else
            view.setShowAllWithoutFolder(true);
        view.setOutlineLabels(QList<OutlineLabelLevel>(levels, level(QString(), prefix)));
    };
    LarkOutlineView one;
    LarkOutlineView two;
    build(one, 1);
    build(two, 2);
    QCOMPARE(one.labelColumnWidth(), two.labelColumnWidth());
    for (LarkGid gid : f.gid)
        QCOMPARE(one.itemTextLeft(gid), two.itemTextLeft(gid));
}
