// The row index kept through splices must answer as one rebuilt over the rows
// after them: random stretches replaced by new, moved and fewer ids, looked
// up after each, past the point where the index rebuilds itself.

#include "views/grid/rowindex.h"

#include <QTest>

#include <random>

class TestRowIndex : public QObject
{
    Q_OBJECT

private slots:
    void spliceMatchesRebuild();
    void spliceRefusesWhatItCannotFollow();
};

void TestRowIndex::spliceMatchesRebuild()
{
    std::mt19937 random(11);
    QList<LarkRowId> rows;
    for (LarkRowId id = 1; id <= 200; ++id)
        rows.append(id);
    LarkRowId next = 1000;
    RowIndex index;
    index.rebuild(rows, [](int) { return false; });
    int rebuilt = 0;
    for (int step = 0; step < 300; ++step) {
        const int lo = int(random() % (rows.size() + 1));
        const int removed = std::min<int>(int(random() % 6), int(rows.size()) - lo);
        const QList<LarkRowId> out = rows.mid(lo, removed);
        // New ids and some of the removed ones again, in another order.
        QList<LarkRowId> in;
        for (int k = int(random() % 7); k > 0; --k)
            in.append(!out.isEmpty() && random() % 2 ? out.at(int(random() % out.size())) : next++);
        std::sort(in.begin(), in.end());
        in.erase(std::unique(in.begin(), in.end()), in.end());
        std::shuffle(in.begin(), in.end(), random);
        rows.remove(lo, removed);
        for (qsizetype k = 0; k < in.size(); ++k)
            rows.insert(lo + k, in.at(k));
        if (!index.splice(lo, out, in)) {
            index.rebuild(rows, [](int) { return false; });
            ++rebuilt;
        }
        QCOMPARE(index.size(), rows.size());
        for (qsizetype r = 0; r < rows.size(); ++r)
            QCOMPARE(index.value(rows.at(r)), int(r));
        for (LarkRowId gone : out) {
            if (!in.contains(gone))
                QCOMPARE(index.value(gone), -1);
        }
    }
    // Past some splices the index asks to be rebuilt, and not at every one.
    QVERIFY(rebuilt > 0);
    QVERIFY(rebuilt < 30);
}

void TestRowIndex::spliceRefusesWhatItCannotFollow()
{
    const QList<LarkRowId> rows{1, 2, 3, 4};
    RowIndex index;
    index.rebuild(rows, [](int) { return false; });
    // An id said to leave from a row it is not at.
    QVERIFY(!index.splice(1, {3}, {}));
    index.rebuild(rows, [](int) { return false; });
    // An id added while it keeps another row.
    QVERIFY(!index.splice(1, {2}, {4, 9}));
}

QTEST_MAIN(TestRowIndex)
#include "tst_rowindex.moc"
