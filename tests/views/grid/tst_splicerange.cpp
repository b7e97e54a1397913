// Replacing a stretch of a row list in one move must leave the list a remove
// followed by an insert leaves: stretches that grow, shrink or keep their
// size, at the start, in the middle and at the end, and empty ones.

#include "views/grid/splicerange.h"

#include <QTest>

#include <numeric>

class TestSpliceRange : public QObject
{
    Q_OBJECT

private slots:
    void replacesLikeRemoveAndInsert_data();
    void replacesLikeRemoveAndInsert();
};

void TestSpliceRange::replacesLikeRemoveAndInsert_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::newRow("grows in the middle") << 20 << 7 << 2 << 5;
    QTest::newRow("shrinks in the middle") << 20 << 7 << 5 << 2;
    QTest::newRow("keeps its size") << 20 << 7 << 3 << 3;
    QTest::newRow("insert only") << 20 << 7 << 0 << 4;
    QTest::newRow("remove only") << 20 << 7 << 4 << 0;
    QTest::newRow("grows at the start") << 20 << 0 << 1 << 6;
    QTest::newRow("shrinks at the start") << 20 << 0 << 6 << 1;
    QTest::newRow("grows at the end") << 20 << 18 << 2 << 5;
    QTest::newRow("shrinks to the end") << 20 << 15 << 5 << 0;
    QTest::newRow("appends") << 20 << 20 << 0 << 3;
    QTest::newRow("whole list") << 20 << 0 << 20 << 4;
    QTest::newRow("empty list") << 0 << 0 << 0 << 3;
    QTest::newRow("nothing") << 20 << 5 << 0 << 0;
}

void TestSpliceRange::replacesLikeRemoveAndInsert()
{
    QFETCH(int, length);
    QFETCH(int, at);
    QFETCH(int, count);
    QFETCH(int, size);

    QList<int> list(length);
    std::iota(list.begin(), list.end(), 1);
    QList<int> expected = list;
    expected.remove(at, count);
    expected.insert(at, size, -1);
    replaceRange(list, at, count, size, -1);
    QCOMPARE(list, expected);

    std::vector<int> v(static_cast<std::size_t>(length));
    std::iota(v.begin(), v.end(), 1);
    std::vector<int> in(static_cast<std::size_t>(size));
    std::iota(in.begin(), in.end(), 100);
    std::vector<int> wanted = v;
    wanted.erase(wanted.begin() + at, wanted.begin() + at + count);
    wanted.insert(wanted.begin() + at, in.begin(), in.end());
    replaceRange(v, std::size_t(at), std::size_t(count), in.begin(), in.end());
    QCOMPARE(v, wanted);
}

QTEST_APPLESS_MAIN(TestSpliceRange)
#include "tst_splicerange.moc"
