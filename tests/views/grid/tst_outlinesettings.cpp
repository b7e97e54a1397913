// Setters of the outline view and what they keep or reset, show levels, and
// the properties that announce a delete of several items.

#include "outlinefixture.h"
#include "views/grid/larkoutlineview.h"

#include <QScrollBar>
#include <QTest>
#include <QVariant>

class TestOutlineSettings : public QObject
{
    Q_OBJECT

private slots:
    void viewFoldersKeepOrResetPosition();
    void sortColumnAndQuickFilter();
    void filtersResetTheSavedFilter();
    void deleteBatchProperties_data();
    void deleteBatchProperties();
    void showLevels();
    void matchListFocusMarksTheMatch();
};

void TestOutlineSettings::viewFoldersKeepOrResetPosition()
{
    QString outline;
    for (int i = 0; i < 200; ++i)
        outline += QStringLiteral("Item %1\n").arg(i);
    OutlineFixture f(outline, {"F1", "F2"});
    for (int i = 0; i < 200; ++i)
        f.model.appendTliItem(f.folder["F1"], f.gid[QStringLiteral("Item %1").arg(i)]);
    LarkOutlineView view;
    view.resize(300, 200);
    f.showIn(view);
    view.setViewFolders({f.folder["F1"], f.folder["F2"]});
    const LarkGid picked = f.gid["Item 150"];
    view.setCurrentItem(picked);
    const int scrolled = view.verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    view.setViewFolders({f.folder["F1"], f.folder["F2"]});
    QCOMPARE(view.currentItem(), picked);
    QCOMPARE(view.verticalScrollBar()->value(), scrolled);

    view.setViewFolders({f.folder["F1"]});
    QCOMPARE(view.currentItem(), LarkGid(0));
    QVERIFY(view.selectedGids().isEmpty());
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    QCOMPARE(view.primaryFolder(), f.folder["F1"]);
}

void TestOutlineSettings::sortColumnAndQuickFilter()
{
    LarkOutlineView view;
    LarkGridCore *grid = &view; // menus reach the view as a grid
    grid->setSortColumn(12, 2);
    QCOMPARE(view.sortFolder(), LarkGid(12));
    QCOMPARE(view.sortMode(), 2);
    grid->setSortColumn(12, 5);
    QCOMPARE(view.sortFolder(), LarkGid(0));
    QCOMPARE(view.sortMode(), 0);
    grid->setQuickFilterText("ab");
    QCOMPARE(view.quickFilterText(), QString("AB"));
    grid->setQuickFilterKey(QChar());
    QCOMPARE(view.quickFilterText(), QString());
}

void TestOutlineSettings::filtersResetTheSavedFilter()
{
    LarkOutlineView view;
    LarkGridCore *grid = &view;
    grid->setAppliedSavedFilterId(4);
    FilterLine a{0, 1, "x", 0, false}, b{0, 2, "y", 2, false}, c{0, 3, "z", 0, false};
    grid->setFilterCriteria({a, b, c}, false);
    QCOMPARE(grid->appliedSavedFilterId(), 0);
    QVERIFY(view.filterActive());
    QVERIFY(grid->filteredMark());
    for (const FilterLine &line : view.filterCriteria())
        QCOMPARE(line.connector, 1); // any one line is enough
    grid->setFilterCriteria({a, b}, true);
    QCOMPARE(view.filterCriteria().at(1).connector, 2);

    grid->setAppliedSavedFilterId(5);
    grid->setPredicateFilter([](LarkGid) { return true; });
    QCOMPARE(grid->appliedSavedFilterId(), 0);
    QVERIFY(view.filterCriteria().isEmpty());
    QVERIFY(view.hasRowPredicate());
    grid->clearFilters();
    QVERIFY(!view.filterActive());
    QVERIFY(!grid->filteredMark());
    QVERIFY(!view.hasRowPredicate());
}

void TestOutlineSettings::deleteBatchProperties_data()
{
    QTest::addColumn<QList<LarkGid>>("gids");
    QTest::addColumn<bool>("phonebook");
    QTest::addColumn<QVariant>("batch");
    QTest::addColumn<QVariant>("phoneBatch");
    const QVariant none;
    const QVariant both = QStringList{"7", "9"};
    QTest::newRow("one item") << QList<LarkGid>{7} << false << none << none;
    QTest::newRow("one item, phone book") << QList<LarkGid>{7} << true << none << none;
    QTest::newRow("two items") << QList<LarkGid>{7, 9} << false << both << none;
    QTest::newRow("two items, phone book") << QList<LarkGid>{7, 9} << true << both << both;
}

void TestOutlineSettings::deleteBatchProperties()
{
    QFETCH(QList<LarkGid>, gids);
    QFETCH(bool, phonebook);
    QFETCH(QVariant, batch);
    QFETCH(QVariant, phoneBatch);
    LarkOutlineView view;
    view.setOutlineMode(phonebook ? OutlinePhonebook : OutlineNotepad);
    view.setDeleteBatchRequestedGids({1, 2, 3}); // left over from an earlier request
    view.setProperty("_lkPhoneDeleteBatchRequestedGids", QStringList{"1"});
    view.setDeleteBatchRequestedGids(gids);
    QCOMPARE(view.property("_lkDeleteBatchRequestedGids"), batch);
    QCOMPARE(view.property("_lkPhoneDeleteBatchRequestedGids"), phoneBatch);
}

void TestOutlineSettings::showLevels()
{
    OutlineFixture f("A\n  A1\n    A1a\n  A2\nB\n");
    LarkOutlineView view;
    f.showIn(view);
    view.setShowAllWithoutFolder(true);
    view.showLevels(2, false);
    QCOMPARE(view.rowCount(), 4); // A, A1, A2, B: levels 1 and 2
    QVERIFY(f.model.item(f.gid["A1"])->collapsed);
    QVERIFY(!f.model.item(f.gid["A"])->collapsed);
    view.showLevels(-1, false);
    QCOMPARE(view.rowCount(), 5);
    view.setCurrentItem(f.gid["A"]);
    view.showLevels(1, true);
    QCOMPARE(view.rowCount(), 2);
    QVERIFY(!f.model.item(f.gid["B"])->collapsed);
}


// The phone book's match list: its focus item becomes the search match (the
// highlight an open editor shows too); a list handed over without one clears
// the mark of the search before. Gids that name no item are not listed.
void TestOutlineSettings::matchListFocusMarksTheMatch()
{
    OutlineFixture f(QStringLiteral("Ann\nBob\nCid\n"), {"F1"});
    LarkOutlineView view;
    view.resize(300, 200);
    f.showIn(view);
    const LarkGid bob = f.gid[QStringLiteral("Bob")];
    const LarkGid cid = f.gid[QStringLiteral("Cid")];
    view.setMatchList({bob, 999999, cid, bob}, cid);
    QCOMPARE(view.searchHighlightItem(), cid);
    view.setMatchList({bob}, 0);
    QCOMPARE(view.searchHighlightItem(), LarkGid(0));
}

QTEST_MAIN(TestOutlineSettings)
#include "tst_outlinesettings.moc"
