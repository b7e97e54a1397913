// Hoisting an outline view and switching it off again: the rows always match
// what a view built with the same hoist shows, whichever way they were made.

#include "outlinefixture.h"
#include "shownrows.h"
#include "views/grid/larkoutlineview.h"

#include <QSet>
#include <QTest>

namespace {

// Intro
// A
//   a1
//     a1x
//   a2
// B        (collapsed)
//   b1
// C
//   c1
// The first folder lists A and B, the second a1 and C, or the view shows the
// whole outline.
struct HoistFixture
{
    OutlineFixture f{"Intro\nA\n  a1\n    a1x\n  a2\nB\n  b1\nC\n  c1\n", {"One", "Two"}};
    OutlineLabelLevel numbers;
    bool wholeOutline = false;

    explicit HoistFixture(bool whole) : wholeOutline(whole)
    {
        for (const char *t : {"A", "B"})
            f.model.appendTliItem(f.folder["One"], f.gid[t]);
        for (const char *t : {"a1", "C"})
            f.model.appendTliItem(f.folder["Two"], f.gid[t]);
        f.model.mutableItem(f.gid["B"])->collapsed = true;
        numbers.text = QStringLiteral("1");
    }

    void show(LarkOutlineView &view)
    {
        view.setModel(&f.model);
        view.setOutlineLabels({numbers});
        if (wholeOutline)
            view.setShowAllWithoutFolder(true);
        else
            view.setViewFolders({f.folder["One"], f.folder["Two"]});
        view.refresh();
    }

    // The rows a view built afresh with the given hoist shows.
    QStringList built(const QSet<LarkGid> &hoisted, bool active)
    {
        LarkOutlineView fresh;
        fresh.setHoistedItems(hoisted, active);
        show(fresh);
        return shownRows(fresh);
    }
};

} // namespace

class TestOutlineHoist : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void editWhileHoisted();
};

void TestOutlineHoist::steps_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("steps"); // "hoist X", "up", "off", "on"

    for (bool whole : {false, true}) {
        const char *const shape = whole ? "whole outline" : "two sections";
        QTest::addRow("%s: a top-level item and back", shape) << whole << "hoist A;off";
        QTest::addRow("%s: an item listed in the second section", shape) << whole << "hoist C;off";
        QTest::addRow("%s: a sub-item, then up one level twice", shape) << whole << "hoist a1x;up;up;on;off";
        QTest::addRow("%s: under a collapsed item", shape) << whole << "hoist b1;off;on";
        QTest::addRow("%s: one hoist after another", shape) << whole << "hoist a1;hoist C;off";
    }
}

void TestOutlineHoist::steps()
{
    QFETCH(bool, whole);
    QFETCH(QString, steps);

    HoistFixture h(whole);
    LarkOutlineView view;
    h.show(view);
    const QStringList unhoisted = shownRows(view);
    for (const QString &step : steps.split(QLatin1Char(';'))) {
        if (step.startsWith(u"hoist "))
            view.hoistItem(h.f.gid[step.mid(6)]);
        else if (step == u"up")
            view.hoistUp();
        else if (step == u"off")
            view.unhoist();
        else
            view.rehoist();
        QCOMPARE(shownRows(view), h.built(view.hoistedItems(), view.hoistActive()));
    }
    if (!view.hoistActive())
        QCOMPARE(shownRows(view), unhoisted);
}

void TestOutlineHoist::editWhileHoisted()
{
    // Rows kept from before the hoist describe the outline as it was; after
    // an edit the view shows the outline as it is.
    HoistFixture h(false);
    LarkOutlineView view;
    h.show(view);
    view.hoistItem(h.f.gid["A"]);
    h.f.model.createChildItem(h.f.gid["C"], QStringLiteral("c0"));
    h.f.model.mutableItem(h.f.gid["a2"])->text = QStringLiteral("a2 written");
    view.refreshItems({h.f.gid["a2"]});
    QCOMPARE(shownRows(view), h.built(view.hoistedItems(), true));
    view.unhoist();
    QCOMPARE(shownRows(view), h.built(view.hoistedItems(), false));
    const LarkGid c0 = h.f.model.items.size() ? h.f.model.item(h.f.gid["C"])->nex : 0;
    QCOMPARE(h.f.model.item(c0)->text, QStringLiteral("c0"));
    QVERIFY(view.rowOf(c0) >= 0);
}

QTEST_MAIN(TestOutlineHoist)
#include "tst_outlinehoist.moc"
