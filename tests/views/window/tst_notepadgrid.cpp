/*
 * Tests how a notepad record and an outline view exchange colours, columns, widths, expansion and
 * sorting, in both directions. The checks are free functions that build their own records and
 * views, so they share no state and can run in any order. A single data-driven slot calls them
 * through function pointers, one per table row. A record lists only its folder and Gantt columns,
 * while the grid built from it has the item column in front, so grid indexes are one higher than
 * record indexes.
 */
#include "views/grid/larkoutlineview.h"
#include "views/window/notepadgrid.h"

#include <QTest>

namespace {

NotepadColumn column(quint64 folder, int width, int sortMode = 0, bool expanded = false)
{
    NotepadColumn c;
    c.folderGid = folder;
    c.widthPx = width;
    c.sortMode = sortMode;
    c.expanded = expanded;
    return c;
}

// Gantt columns belong to no single folder, so this value stands in the folder id field. The cast
// gives it the type that the record uses for ids.
constexpr quint64 Gantt = quint64(GridColumn::GanttColumn);

void notebookInAnyCaseGetsItsPaper()
{
    LarkNotepad n;
    n.name = QStringLiteral("notebook");
    n.applyBuiltinColors();
    QCOMPARE(n.bgColor, QColor(255, 255, 224));
    // The built-in colours for this name include a background but no grid colour, which stays
    // invalid and so counts as unset.
    QVERIFY(!n.gridColor.isValid());
}

void phoneBookDefaultsFillOnlyUnsetColours()
{
    LarkNotepad n;
    n.name = QStringLiteral("Phonebook");
    // A colour set beforehand must survive applyBuiltinColors(). Only the background and label
    // line, still invalid here, are filled in.
    n.gridColor = QColor(1, 2, 3);
    n.applyBuiltinColors();
    QCOMPARE(n.bgColor, QColor(219, 244, 253));
    QCOMPARE(n.gridColor, QColor(1, 2, 3));
    QCOMPARE(n.labelLineColor, QColor(165, 165, 165));
    QCOMPARE(defaultPhoneBookTabColor(), QColor(219, 244, 253));
}

void unsetColoursLeaveTheViewAloneWithoutForce()
{
    LarkOutlineView view;
    view.setBackgroundColor(Qt::red);
    view.setGridLineColor(Qt::blue);
    // The green argument must reach neither colour. With force off, an unset colour in the record
    // means "leave the view as it is".
    applyColorsTo(LarkNotepad(), &view, QColor(Qt::green), false);
    QCOMPARE(view.effectiveBackgroundColor(), QColor(Qt::red));
    QCOMPARE(view.effectiveGridLineColor(), QColor(Qt::blue));
    applyColorsTo(LarkNotepad(), nullptr, QColor(), true); // no view: nothing to do
}

void forceClearsTheViewToItsDefaults()
{
    // An untouched view supplies the expected defaults, so the test holds no colour numbers that
    // would break when the defaults change.
    LarkOutlineView fresh;
    LarkOutlineView view;
    view.setBackgroundColor(Qt::red);
    view.setGridLineColor(Qt::blue);
    applyColorsTo(LarkNotepad(), &view, QColor(), true);
    QCOMPARE(view.effectiveBackgroundColor(), fresh.effectiveBackgroundColor());
    QCOMPARE(view.effectiveGridLineColor(), fresh.effectiveGridLineColor());

    LarkNotepad coloured(QStringLiteral("Projects"), QColor(), -1);
    coloured.gridColor = QColor(9, 9, 9);
    applyColorsTo(coloured, &view, QColor(), false);
    // No background was set for Projects, yet the view gets 255, 255, 224, while the default-made
    // record above brought none. The grid colour set by hand is passed on unchanged.
    QCOMPARE(view.effectiveBackgroundColor(), QColor(255, 255, 224));
    QCOMPARE(view.effectiveGridLineColor(), QColor(9, 9, 9));
}

void storedWidthZeroGivesDefaultWidths()
{
    LarkNotepad n;
    n.itemWidthPx = 240;
    NotepadColumn gantt = column(Gantt, 0);
    gantt.ganttStartFolder = 11;
    gantt.ganttEndFolder = 12;
    gantt.ganttChartStart = QDate(2026, 1, 1);
    gantt.ganttBarColor = QColor(10, 20, 30);
    NotepadColumn popup = column(15, 0);
    popup.displayMode = 3; // only 1 means anything to the view
    // The grid becomes item, 11, Gantt, 15, 12. A stored width of 0 turns into 100, or 320 for the
    // Gantt column, while the stored 80 is kept.
    n.columns = {column(11, 0), gantt, popup, column(12, 80)};
    const QList<GridColumn> built = buildGridColumns(n);
    QCOMPARE(built.size(), 5);
    QCOMPARE(built.at(0).folderGid, GridColumn::ItemColumn);
    QCOMPARE(built.at(0).width, 240);
    QCOMPARE(built.at(1).width, 100);
    QCOMPARE(built.at(2).width, 320);
    QCOMPARE(built.at(2).ganttStartFolder, LarkGid(11));
    QCOMPARE(built.at(2).ganttEndFolder, LarkGid(12));
    QCOMPARE(built.at(2).ganttChartStart, QDate(2026, 1, 1));
    QCOMPARE(built.at(2).ganttBarColor, QColor(10, 20, 30));
    QCOMPARE(built.at(3).width, 100);
    // The stored mode 3 comes out as 0, so a value the view does not know never reaches it.
    QCOMPARE(built.at(3).displayMode, 0);
    QCOMPARE(built.at(3).ganttStartFolder, LarkGid(0));
    QCOMPARE(built.at(4).width, 80);
    for (const GridColumn &c : built)
        QCOMPARE(c.textFlags, 129);

    QList<GridColumn> none;
    QVERIFY(!applyGanttColumnsTo(LarkNotepad(), none));
    QList<GridColumn> tooShort = {GridColumn()};
    // The grid list holds one column although the record describes more. The call still returns
    // true, but it must neither add columns nor reach past the end of the list.
    QVERIFY(applyGanttColumnsTo(n, tooShort));
    QCOMPARE(tooShort.size(), 1);
}

void captureWithoutAViewMarksEveryColumnExpanded()
{
    LarkNotepad n;
    n.columns = {column(11, 50, 0, false), column(Gantt, 300)};
    n.columns[1].ganttEndFolder = 12;
    QList<GridColumn> grid = buildGridColumns(n);
    grid[0].width = 222;
    LarkNotepad captured;
    // Both records have expanded off, yet both come out expanded: without a view there is no
    // expanded set to ask. The item column's 222 goes into itemWidthPx and not into the column
    // list.
    captureNotepadColumns(grid, nullptr, captured);
    QCOMPARE(captured.itemWidthPx, 222);
    QCOMPARE(captured.columns.size(), 2);
    QVERIFY(captured.columns.at(0).expanded && captured.columns.at(1).expanded);
    QCOMPARE(captured.columns.at(1).ganttEndFolder, quint64(12));
    QCOMPARE(captured.columns.at(1).widthPx, 300);

    // With a view, its expanded set decides.
    LarkOutlineView view;
    view.setColumns(grid);
    view.setExpandedColumns({Gantt});
    // The same record is filled a second time, so its old columns must be replaced. If they were
    // appended to, index 0 would still be the expanded column from the first capture.
    captureNotepadColumns(grid, &view, captured);
    QVERIFY(!captured.columns.at(0).expanded);
    QVERIFY(captured.columns.at(1).expanded);
}

void firstSortingColumnSortsTheView()
{
    LarkNotepad n;
    n.columns = {column(11, 0), column(12, 0, 2), column(15, 0, 1)};
    LarkOutlineView view;
    applyNotepadSort(&view, n);
    // The modes are 0, 2 and 1 in column order. The first one that is not 0 wins, so folder 12
    // sorts with mode 2 and the later column 15 is ignored.
    QCOMPARE(view.sortFolder(), LarkGid(12));
    QCOMPARE(view.sortMode(), 2);
    n.columns[1].sortMode = 0;
    n.columns[2].sortMode = 0;
    applyNotepadSort(&view, n);
    // With no sorting column left, the view's earlier sort has to be cleared, not kept.
    QCOMPARE(view.sortFolder(), LarkGid(0));
    QCOMPARE(view.sortMode(), 0);
}

void columnsWaitWhileTheViewHidesThem()
{
    LarkNotepad n;
    n.columns = {column(11, 60, 0, true), column(12, 70)};
    LarkOutlineView view;
    applyNotepadColumns(&view, n);
    QCOMPARE(view.columns(), buildGridColumns(n));
    QCOMPARE(view.expandedColumns(), QSet<LarkGid>({11}));

    view.setFolderColumnsShown(false);
    n.columns = {column(15, 90, 0, true)};
    applyNotepadColumns(&view, n);
    // Only the item column is left while folder columns are hidden. The new columns are held back
    // and the expanded set stays at 11, until showing the columns again brings in folder 15.
    QCOMPARE(view.columnCount(), 1);
    QCOMPARE(view.expandedColumns(), QSet<LarkGid>({11}));
    view.setFolderColumnsShown(true);
    QCOMPARE(view.columns(), buildGridColumns(n));

    // A notepad without columns leaves the view's own.
    applyNotepadColumns(&view, LarkNotepad());
    QCOMPARE(view.columns(), buildGridColumns(n));
}

void systemNotepadNames()
{
    QVERIFY(isSystemNotepadName(QStringLiteral("TICKLER")));
    QVERIFY(isSystemNotepadName(QStringLiteral("calendar")));
    QVERIFY(isSystemNotepadName(QStringLiteral("Appointments")));
    QVERIFY(isSystemNotepadName(QStringLiteral("PhoneBook")));
    QVERIFY(!isSystemNotepadName(QStringLiteral("Notebook")));
    QVERIFY(!isSystemNotepadName(QStringLiteral("Scratch")));
    // Case is ignored but spacing is not, so the name with a space does not match. Having built-in
    // colours is not enough either, as Notebook shows.
    QVERIFY(!isSystemNotepadName(QStringLiteral("Phone Book")));
}

void columnLookUpsOfTheRecord()
{
    LarkNotepad n;
    n.columns = {column(11, 0), column(12, 0)};
    n.insertColumn(1, 15, 100, true, 0, 0, false, 0, 0, QDate(), QDate(), QColor());
    // Positions outside the list are clamped. From 11, 12 the first insert gives 11, 15, 12;
    // position 99 puts Gantt at the end and -3 puts 40 at the front, for a final order of 40, 11,
    // 15, 12, Gantt.
    n.insertColumn(99, Gantt, 0, false, 0, 0, false, 11, 12, QDate(2026, 1, 1), QDate(), QColor(Qt::red));
    n.insertColumn(-3, 40, 10, false, 1, 2, true, 0, 0, QDate(), QDate(), QColor());
    QCOMPARE(n.columns.size(), 5);
    QCOMPARE(n.columnIndexOf(40), 0);
    QCOMPARE(n.columnIndexOf(15), 2);
    QCOMPARE(n.columnIndexOf(Gantt), 4);
    QCOMPARE(n.columns.at(4).ganttBarColor, QColor(Qt::red));
    QCOMPARE(n.columns.at(0).sortMode, 2);
    QVERIFY(n.columns.at(0).wordWrap);
    QVERIFY(n.hasColumn(12));
    QVERIFY(!n.hasColumn(13));
    QCOMPARE(n.columnIndexOf(13), -1);
}

} // namespace

using Check = void (*)();
// Registering the pointer type lets QTest store it in a QVariant, as addColumn and QFETCH require.
// The macro has to stand outside any namespace and before the class that uses the type.
Q_DECLARE_METATYPE(Check)

class TestNotepadGrid : public QObject
{
    Q_OBJECT

private slots:
    void notepadAppearance_data()
    {
        QTest::addColumn<Check>("check");
        QTest::newRow("notebook in lower case gets its paper") << &notebookInAnyCaseGetsItsPaper;
        QTest::newRow("Phonebook defaults only where unset") << &phoneBookDefaultsFillOnlyUnsetColours;
        QTest::newRow("colours without force") << &unsetColoursLeaveTheViewAloneWithoutForce;
        QTest::newRow("colours with force") << &forceClearsTheViewToItsDefaults;
        QTest::newRow("widths 0: Gantt 320, others 100") << &storedWidthZeroGivesDefaultWidths;
        QTest::newRow("capture without a view") << &captureWithoutAViewMarksEveryColumnExpanded;
        QTest::newRow("sort from the second column, mode 2") << &firstSortingColumnSortsTheView;
        QTest::newRow("columns kept aside while hidden") << &columnsWaitWhileTheViewHidesThem;
        QTest::newRow("system notepad names") << &systemNotepadNames;
        QTest::newRow("column look-ups") << &columnLookUpsOfTheRecord;
    }
    void notepadAppearance()
    {
        QFETCH(Check, check);
        // A failing QCOMPARE returns only from the check function, but QTest records the failure
        // for the current row. Code added after this call would still run then.
        check();
    }
};

QTEST_MAIN(TestNotepadGrid)
#include "tst_notepadgrid.moc"
