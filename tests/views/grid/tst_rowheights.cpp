/*
 * Runs scripts of edits on a RowHeights and on a plain vector side by side, then reads the two
 * back row by row and expects the same answers. Each data row carries a function that edits a
 * Both, whose methods hand the same change to both lists. The test slot runs that function on a
 * fresh Both and compares only after it has ended, so a script has to change rows through Both and
 * never through one member alone.
 */
#include "views/grid/rowheights.h"

#include <QTest>

#include <functional>
#include <random>
#include <vector>

namespace {

// The plain list of heights that the blocks must always agree with.
struct Plain
{
    std::vector<int> heights;
    void splice(qsizetype lo, qsizetype removed, qsizetype added, int h)
    {
        // lo + removed may reach the end but not pass it. After the erase, lo names the row that
        // followed the stretch, so the new rows land just before it.
        heights.erase(heights.begin() + lo, heights.begin() + lo + removed);
        heights.insert(heights.begin() + lo, std::size_t(added), h);
    }
};

struct Both
{
    RowHeights rows;
    Plain plain;
    void assign(qsizetype n, int h)
    {
        rows.assign(n, h);
        plain.heights.assign(std::size_t(n), h);
    }
    void splice(qsizetype lo, qsizetype removed, qsizetype added, int h)
    {
        rows.splice(lo, removed, added, h);
        plain.splice(lo, removed, added, h);
    }
    void set(qsizetype row, int h)
    {
        rows.setHeight(row, h);
        plain.heights[std::size_t(row)] = h;
    }
};

using Script = std::function<void(Both &)>;

} // namespace

// Test data columns store values by meta-type. The macro specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Script)

class TestRowHeights : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithPlainList_data();
    void agreesWithPlainList();
};

void TestRowHeights::agreesWithPlainList_data()
{
    QTest::addColumn<Script>("script");
    QTest::newRow("one height for all rows") << Script([](Both &b) { b.assign(2000, 17); });
    QTest::newRow("no rows") << Script([](Both &b) { b.assign(0, 17); });
    QTest::newRow("rows into an empty list") << Script([](Both &b) {
        b.assign(0, 17);
        b.splice(0, 0, 700, 20);
    });
    QTest::newRow("a stretch across block edges") << Script([](Both &b) {
        b.assign(3000, 17);
        b.set(2900, 60);
        // Rows 400 to 1099 go and three come in, so 2303 rows stay and the 60 set at row 2900 is
        // now at 2203.
        b.splice(400, 700, 3, 25);
        b.set(5, 40);
    });
    QTest::newRow("every row taken out, then some back") << Script([](Both &b) {
        b.assign(1500, 17);
        b.splice(0, 1500, 0, 17);
        b.splice(0, 0, 10, 30);
    });
    QTest::newRow("rows before the first and after the last") << Script([](Both &b) {
        b.assign(1030, 17);
        b.splice(0, 0, 4, 22);
        // The list holds 1034 rows here, so the splice starts at its size and appends.
        b.splice(b.plain.heights.size(), 0, 600, 19);
        b.set(b.plain.heights.size() - 1, 80);
    });
    QTest::newRow("one row at a time, in and out, thousands of times") << Script([](Both &b) {
        b.assign(1200, 17);
        std::mt19937 random(72);
        for (int k = 0; k < 3000; ++k) {
            const qsizetype n = qsizetype(b.plain.heights.size());
            const qsizetype lo = std::uniform_int_distribution<qsizetype>(0, n)(random);
            // lo may equal n, and then nothing is left to remove.
            const qsizetype removed = std::min<qsizetype>(n - lo, std::uniform_int_distribution<int>(0, 2)(random));
            const int added = std::uniform_int_distribution<int>(0, 2)(random);
            b.splice(lo, removed, added, 17 + k % 5);
            // An empty list would give the distribution an upper bound of -1, below its lower one.
            if (!b.plain.heights.empty() && k % 7 == 0)
                b.set(std::uniform_int_distribution<qsizetype>(0, qsizetype(b.plain.heights.size()) - 1)(random),
                      18 + k % 40);
        }
    });
}

void TestRowHeights::agreesWithPlainList()
{
    QFETCH(Script, script);
    Both b;
    script(b);
    const std::vector<int> &plain = b.plain.heights;
    QCOMPARE(b.rows.size(), qsizetype(plain.size()));
    int top = 0;
    for (std::size_t r = 0; r < plain.size(); ++r) {
        QCOMPARE(b.rows.height(qsizetype(r)), plain[r]);
        QCOMPARE(b.rows.top(qsizetype(r)), top);
        // Every pixel of the row finds the row, the first and the last.
        QCOMPARE(b.rows.lastRowStartingAtOrAbove(top), qsizetype(r));
        // A row of height 17 at top 34 covers pixels 34 to 50. This needs heights above zero.
        QCOMPARE(b.rows.lastRowStartingAtOrAbove(top + plain[r] - 1), qsizetype(r));
        top += plain[r];
    }
    QCOMPARE(b.rows.total(), top);
    QCOMPARE(b.rows.top(qsizetype(plain.size())), top);
    QCOMPARE(b.rows.lastRowStartingAtOrAbove(-1), qsizetype(-1));
    // Below the last row the answer stays the last row, or -1 without rows.
    QCOMPARE(b.rows.lastRowStartingAtOrAbove(top + 1000), plain.empty() ? qsizetype(-1) : qsizetype(plain.size()) - 1);
}

QTEST_APPLESS_MAIN(TestRowHeights)
#include "tst_rowheights.moc"
