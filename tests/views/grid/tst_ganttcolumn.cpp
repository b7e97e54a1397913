// The Gantt column: its tick steps and labels, where an item's bar lies and
// what colour it takes, and the empty column of a chart without dates.

#include "model/larkmodel.h"
#include "testgrid.h"
#include "views/grid/ganttcolumn.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The members are initialised in the order they are declared, so model has to stay ahead of start,
// end and task, which are created in it. The chart's first and last dates go into the column,
// while the task's own dates are set later through dates().
struct GanttFixture
{
    LarkModel model;
    LarkGid start = model.createFolder(QStringLiteral("Start"), 1);
    LarkGid end = model.createFolder(QStringLiteral("End"), 1);
    LarkGid task = model.appendTopLevelItem(QStringLiteral("Task"), 1);
    GridColumn column;

    GanttFixture(const QDate &chartStart, const QDate &chartEnd)
    {
        column.folderGid = GridColumn::GanttColumn;
        column.width = 320;
        column.ganttStartFolder = start;
        column.ganttEndFolder = end;
        column.ganttChartStart = chartStart;
        column.ganttChartEnd = chartEnd;
    }
    void dates(const QString &from, const QString &to)
    {
        model.setFolderValue(task, start, from);
        // An empty end date is not stored at all, so the task has no value in the end folder.
        if (!to.isEmpty())
            model.setFolderValue(task, end, to);
    }
};

} // namespace

class TestGanttColumn : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a span and a width, and the step that must follow from them. A label of 60
    // pixels takes 76 with its spacing, and the days those 76 pixels cover decide the step. For
    // the year, about 87 days lead to a step of three months, which is 31 + 29 + 31 = 91 days in
    // 2024.
    void tickSteps_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("secondTickDays"); // from the chart start
        // 76 / (320 / 365) is about 86.7 days a label.
        QTest::newRow("a year in 320 px") << 365 << 320 << "MMM" << 91;
        // At about 114 pixels a day a label needs less than one day, so the step is a single day.
        QTest::newRow("a week in 800 px") << 7 << 800 << "M/d" << 1;
        // 76 * 30 / 320 is 7.125 days, just too much for a weekly step, so it becomes 14.
        QTest::newRow("a month in 320 px") << 30 << 320 << "M/d" << 14;
        // A label covers about 868 days here, yet the step stays at one year, and 2024 has 366
        // days.
        QTest::newRow("ten years in 320 px") << 3653 << 320 << "yyyy" << 366;
    }
    void tickSteps()
    {
        QFETCH(int, days);
        QFETCH(int, width);
        QFETCH(QString, format);
        QFETCH(int, secondTickDays);
        GanttFixture f(QDate(2024, 1, 1), QDate(2024, 1, 1).addDays(days));
        QString got;
        const QList<QDate> ticks = ganttTicksForLabelWidth(f.column, width, 60, &got);
        QCOMPARE(got, format);
        QVERIFY(ticks.size() >= 2);
        QCOMPARE(ticks.first(), f.column.ganttChartStart);
        // Only the first step is measured, since months and years differ in length.
        QCOMPARE(f.column.ganttChartStart.daysTo(ticks.at(1)), qint64(secondTickDays));
        QVERIFY(ticks.last() <= f.column.ganttChartEnd);
    }

    // Without a valid span or a width there is no scale to place ticks on, and the list comes back
    // empty. The format pointer may be null.
    void noTicksWithoutSpan()
    {
        GanttFixture equal(QDate(2024, 1, 1), QDate(2024, 1, 1));
        QVERIFY(ganttTicksForLabelWidth(equal.column, 320, 60, nullptr).isEmpty());
        GanttFixture invalid(QDate(), QDate(2024, 1, 1));
        QVERIFY(ganttTicksForLabelWidth(invalid.column, 320, 60, nullptr).isEmpty());
        QVERIFY(ganttTicksForLabelWidth(GanttFixture(QDate(2024, 1, 1), QDate(2025, 1, 1)).column, 0, 60, nullptr)
                    .isEmpty());
    }

    void barGeometry_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        // A cell 365 px wide over 365 days: a pixel a day, from x 0.
        QTest::newRow("one-day task") << "2024-03-01" << "2024-03-01" << 60 << 3;
        QTest::newRow("no end date") << "2024-03-01" << "" << 60 << 3;
        // The two dates are swapped, giving day 60 to day 70. The width is their plain difference,
        // 10, without an extra day for the end.
        QTest::newRow("end before start") << "2024-03-11" << "2024-03-01" << 60 << 10;
        // The left edge is held at 1, and 11 January is day 10, so 9 pixels remain.
        QTest::newRow("starts before the chart") << "2023-12-01" << "2024-01-11" << 1 << 9;
        // 1 December is day 335, and the bar is cut at x 363, two pixels short of the cell's
        // width: 363 - 335 = 28.
        QTest::newRow("ends after the chart") << "2024-12-01" << "2025-06-01" << 335 << 28;
    }
    void barGeometry()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, left);
        QFETCH(int, width);
        GanttFixture f(QDate(2024, 1, 1), QDate(2024, 1, 1).addDays(365));
        f.dates(from, to);
        const GanttBar bar = ganttBarGeometry(QRect(0, 0, 365, 20), f.column, f.model, f.task);
        QCOMPARE(bar.rect.left(), left);
        QCOMPARE(bar.rect.width(), width);
        // A row of 20 pixels leaves 3 above and 3 below the bar.
        QCOMPARE(bar.rect.height(), 14);
        QCOMPARE(bar.rect.top(), 3);
    }

    // The colour is looked up from the general to the particular: dark red when nothing is set,
    // then the column's colour, then the item's own, which wins over both.
    void barColours()
    {
        GanttFixture f(QDate(2024, 1, 1), QDate(2024, 1, 1).addDays(365));
        f.dates(QStringLiteral("2024-03-01"), QStringLiteral("2024-05-01"));
        const QRect cell(0, 0, 365, 20);
        QCOMPARE(ganttBarGeometry(cell, f.column, f.model, f.task).color, QColor(128, 0, 0));
        f.column.ganttBarColor = QColor(0, 0, 200);
        QCOMPARE(ganttBarGeometry(cell, f.column, f.model, f.task).color, QColor(0, 0, 200));
        // The middle byte, 0xA0, is 160, the green part of the colour.
        f.model.mutableItem(f.task)->gantt_color = 0x00A000;
        QCOMPARE(ganttBarGeometry(cell, f.column, f.model, f.task).color, QColor(0, 160, 0));

        // Painted: filled inside, the outline darker, grid lines light grey.
        QImage img(365, 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The painter lives in a block of its own so that it has finished with the image
            // before the pixels are read.
            QPainter p(&img);
            paintGanttCell(p, cell, f.column, f.model, f.task);
        }
        const QRect bar = ganttBarGeometry(cell, f.column, f.model, f.task).rect;
        QCOMPARE(img.pixel(bar.center()), QColor(0, 160, 0).rgb());
        // darker(130) divides the brightness by 1.3, so the green of 160 falls to about 123 on the
        // bar's edge.
        QCOMPARE(img.pixel(bar.left(), bar.center().y()), QColor(0, 160, 0).darker(130).rgb());
        // This point lies left of the bar and above its top at 3, where the white background must
        // remain.
        QCOMPARE(img.pixel(bar.left() - 2, 1), QColor(Qt::white).rgb());
    }

    void invalidChartShowsTitleAndNoBars()
    {
        GanttFixture f(QDate(), QDate(2024, 12, 31));
        // The task's dates are valid, so the empty bar below is due to the chart's missing start
        // date alone.
        f.dates(QStringLiteral("2024-03-01"), QStringLiteral("2024-05-01"));
        QVERIFY(ganttBarGeometry(QRect(0, 0, 320, 20), f.column, f.model, f.task).rect.isEmpty());
        QImage img(320, 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            paintGanttCell(p, QRect(0, 0, 320, 20), f.column, f.model, f.task);
            paintGanttScale(p, QRect(0, 0, 320, 20), f.column);
        }
        QCOMPARE(img.pixel(160, 10), QColor(Qt::white).rgb());
        TestGrid grid;
        grid.setModel(&f.model);
        // The plain first column puts the Gantt column at index 1.
        grid.setColumns({GridColumn(), f.column});
        QCOMPARE(grid.columnTitle(1), QStringLiteral("Gantt"));
    }

    void scaleLabelsStayInside()
    {
        GanttFixture f(QDate(2024, 1, 1), QDate(2024, 1, 1).addDays(365));
        QImage img(320, 24, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            paintGanttScale(p, QRect(0, 0, 320, 24), f.column);
        }
        // Something is drawn, and nothing in the outermost column of pixels.
        bool inked = false;
        for (int x = 0; x < 320 && !inked; ++x)
            for (int y = 0; y < 20 && !inked; ++y)
                inked = img.pixel(x, y) != QColor(Qt::white).rgb();
        // Without this check the next loop would also pass on a scale that drew nothing.
        QVERIFY(inked);
        // Only the right edge, x 319, is checked, over the same 20 rows as above.
        for (int y = 0; y < 20; ++y)
            QCOMPARE(img.pixel(319, y), QColor(Qt::white).rgb());
    }
};

// The grid is a widget and the cells are painted with text, so the tests need the application
// object that this main function creates.
QTEST_MAIN(TestGanttColumn)
#include "tst_ganttcolumn.moc"
