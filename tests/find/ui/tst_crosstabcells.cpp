// The cross tab's cells: the sizes taken from line counts and sampled lines
// against the sizes the table measures itself by laying out every cell, and
// the painting of a cell too tall to lay out whole.

#include "find/ui/crosstabcelldelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QTest>

// Runs the cross tab's line scan and its cell delegate beside Qt's plain item delegate, which
// works from the whole text. The scan is called directly on short strings. The size and painting
// tests put generated lines in a one-cell table and pass the line count through LineCountRole, so
// that count has to agree with the text for the comparison to mean anything.
class TestCrossTabCells : public QObject
{
    Q_OBJECT
private slots:
    void scansLines_data();
    void scansLines();
    void tallCellSizedAsLaidOut_data();
    void tallCellSizedAsLaidOut();
    void tallCellPaintsLinesInView();

private:
    // Joins the lines without a trailing line feed, so the text has exactly count lines. The
    // default longAt of -1 matches no index and leaves them all ordinary; linesOf(3, "X", 1) gives
    // "Item 0 with some text", "X", "Item 2 with some text".
    static QString linesOf(int count, const QString &longLine = QString(), int longAt = -1)
    {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.append(i == longAt ? longLine : QStringLiteral("Item %1 with some text").arg(i));
        return lines.join(QLatin1Char('\n'));
    }
};

void TestCrossTabCells::scansLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("longest");
    // Empty text counts as no lines, not as one empty line.
    QTest::newRow("empty") << QString() << 2 << 0 << QStringList{};
    QTest::newRow("one line") << QStringLiteral("abc") << 2 << 1 << QStringList{"abc"};
    // The final line feed opens a fourth, empty line. The two lines kept come longest first, not
    // in text order.
    QTest::newRow("line feeds") << QStringLiteral("a\nccc\nbb\n") << 2 << 4 << QStringList{"ccc", "bb"};
    // As the delegate gets the text from the style option.
    QTest::newRow("line separators") << QStringLiteral("dddd\u2028a\u2028ccc") << 1 << 3 << QStringList{"dddd"};
    // Keeping nothing must not stop the count.
    QTest::newRow("nothing kept") << QStringLiteral("a\nb") << 0 << 2 << QStringList{};
}

void TestCrossTabCells::scansLines()
{
    QFETCH(QString, text);
    QFETCH(int, keep);
    const CrossTabLineScan scan = scanCrossTabLines(text, keep);
    QTEST(scan.count, "count");
    QStringList longest;
    for (const QStringView line : scan.longest)
        longest.append(line.toString());
    QTEST(longest, "longest");
}

void TestCrossTabCells::tallCellSizedAsLaidOut_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("longAt");
    QTest::newRow("just above the exact limit") << CrossTabCellDelegate::ExactLines + 1 << 3;
    // Indexes start at zero, so 299 is the last of 300 lines: a sample taken from the start alone
    // would miss the widest one.
    QTest::newRow("long line last") << 300 << 299;
    QTest::newRow("thousands") << 3000 << 1500;
}

void TestCrossTabCells::tallCellSizedAsLaidOut()
{
    QFETCH(int, lines);
    QFETCH(int, longAt);
    QTableWidget table(1, 1);
    table.setItemDelegate(new CrossTabCellDelegate(&table));
    auto *item = new QTableWidgetItem(linesOf(lines, QStringLiteral("The one line longer than all the others"), longAt));
    table.setItem(0, 0, item);
    const QModelIndex index = table.model()->index(0, 0);
    QStyledItemDelegate plain;
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.widget = &table;
    option.font = table.font();
    // The reference size: the plain delegate gets the same option, so font and widget are the same
    // for both hints.
    const QSize laidOut = plain.sizeHint(option, index);

    item->setData(CrossTabCellDelegate::LineCountRole, lines);
    const QSize measured = table.itemDelegate()->sizeHint(option, index);
    // The width has to be exact, which needs the longest line to be found. The height may be off
    // by two pixels either way.
    QCOMPARE(measured.width(), laidOut.width());
    QVERIFY2(qAbs(measured.height() - laidOut.height()) <= 2,
             qPrintable(QStringLiteral("%1 against %2").arg(measured.height()).arg(laidOut.height())));
}

void TestCrossTabCells::tallCellPaintsLinesInView()
{
    // A cell of 200 lines painted by the delegate and by the style with its
    // whole text give the same picture of the rows in view.
    const auto paintedBy = [](bool sampled) {
        QTableWidget table(1, 1);
        table.resize(300, 200);
        // The cast gives both branches of the conditional one common pointer type.
        table.setItemDelegate(sampled ? static_cast<QAbstractItemDelegate *>(new CrossTabCellDelegate(&table))
                                      : new QStyledItemDelegate(&table));
        auto *item = new QTableWidgetItem(linesOf(200));
        if (sampled)
            item->setData(CrossTabCellDelegate::LineCountRole, 200);
        table.setItem(0, 0, item);
        table.setColumnWidth(0, 250);
        // Room for all 200 lines plus 40 pixels, far taller than the 200-pixel table, so just the
        // upper part of the cell is in view.
        table.verticalHeader()->resizeSection(0, 200 * table.fontMetrics().height() + 40);
        table.show();
        return table.viewport()->grab().toImage();
    };
    const QImage whole = paintedBy(false);
    const QImage sampled = paintedBy(true);
    QCOMPARE(sampled.size(), whole.size());
    QCOMPARE(sampled, whole);
}

QTEST_MAIN(TestCrossTabCells)
#include "tst_crosstabcells.moc"
