/*
 * Checks ShardedHash, a hash table split into shards that copies share until one of them writes,
 * by making the same edits to a plain QHash and comparing. fill gives both the same entries, apply
 * makes one kind of write to both, and sameAs reads the table in several ways and names the first
 * difference. The main concern is independence: after a copy, a write to either side must not
 * reach the other, and shards without a write must stay shared. The last test repeats this with a
 * whole LarkModel.
 */
#include "model/larkitemtable.h"
#include "model/larkmodel.h"
#include "model/shardedhash.h"

#include <QHash>
#include <QSet>
#include <QTest>

using Table = ShardedHash<quint64, QString>;

namespace {

// Enough keys that every shard holds several, plus a few far-apart ones.
QList<quint64> sampleKeys()
{
    QList<quint64> keys;
    for (quint64 k = 1; k <= 5000; ++k)
        keys.append(k);
    // The three large keys, up to the highest 64-bit value, bring the total to 5003. Keys such as
    // 6000, 9999 and 123456 must stay out of this list, since tests use them as missing keys.
    keys << 1'000'000'007ull << (quint64(1) << 40) << ~quint64(0);
    return keys;
}

// Each value is its key in decimal, which the Take case of apply relies on. The reference is not
// cleared first, so filling a second table with the same reference only works because the entries
// are identical.
void fill(Table &table, QHash<quint64, QString> &reference)
{
    for (quint64 k : sampleKeys()) {
        table.insert(k, QString::number(k));
        reference.insert(k, QString::number(k));
    }
}

// Every way of reading the table agrees with the reference: size, each lookup,
// and a walk that meets every entry exactly once.
bool sameAs(const Table &table, const QHash<quint64, QString> &reference, QString *why)
{
    if (table.size() != reference.size() || table.isEmpty() != reference.isEmpty()) {
        *why = QStringLiteral("size %1, expected %2").arg(table.size()).arg(reference.size());
        return false;
    }
    QSet<quint64> seen;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // A key met twice would still match the reference both times, so only this set reveals it.
        if (seen.contains(it.key())) {
            *why = QStringLiteral("key %1 met twice").arg(it.key());
            return false;
        }
        seen.insert(it.key());
        if (!reference.contains(it.key()) || reference.value(it.key()) != *it || it->size() != it.value().size()) {
            *why = QStringLiteral("key %1 holds \"%2\"").arg(it.key()).arg(it.value());
            return false;
        }
    }
    // The second walk starts from the reference and tries constFind, contains and value by key,
    // because an entry can turn up in a walk and still be missed by a lookup.
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
        const auto found = table.constFind(it.key());
        if (!table.contains(it.key()) || found == table.cend() || found.value() != it.value()
            || table.value(it.key()) != it.value()) {
            *why = QStringLiteral("key %1 not found with \"%2\"").arg(it.key()).arg(it.value());
            return false;
        }
    }
    return true;
}

enum class Write { InsertNew, Overwrite, Subscript, FindAndWrite, Remove, Take, EraseEveryThird, Clear, EraseAllAndReinsert };

// Table and reference have to hold the same entries on entry, and some cases need more: Remove and
// Take expect the keys they visit to be present, and Take also expects their values unchanged
// since fill. After EraseEveryThird, for example, the check on take(3) would fail.
void apply(Write write, Table &table, QHash<quint64, QString> &reference)
{
    switch (write) {
    case Write::InsertNew:
        for (quint64 k = 6000; k < 6300; ++k) {
            table.insert(k, QStringLiteral("new"));
            reference.insert(k, QStringLiteral("new"));
        }
        break;
    case Write::Overwrite:
        for (quint64 k = 1; k <= 5000; k += 7) {
            table.insert(k, QStringLiteral("over"));
            reference.insert(k, QStringLiteral("over"));
        }
        break;
    case Write::Subscript:
        for (quint64 k = 1; k <= 5000; k += 5) {
            // The returned reference is written through, so the shard has to be separated from
            // other copies before it is handed out; key 6 becomes "6!" in this table only.
            table[k] += QLatin1Char('!');
            reference[k] += QLatin1Char('!');
        }
        table[9999]; // creates a default entry, as QHash does
        reference[9999];
        break;
    case Write::FindAndWrite:
        for (quint64 k = 2; k <= 5000; k += 11) {
            auto it = table.find(k);
            it.value() = QStringLiteral("found");
            reference[k] = QStringLiteral("found");
        }
        break;
    case Write::Remove:
        for (quint64 k = 1; k <= 5000; k += 3) {
            QVERIFY(table.remove(k));
            reference.remove(k);
        }
        QVERIFY(!table.remove(1)); // already gone
        break;
    case Write::Take:
        for (quint64 k = 3; k <= 5000; k += 13) {
            QCOMPARE(table.take(k), QString::number(k));
            reference.remove(k);
        }
        QCOMPARE(table.take(3), QString());
        break;
    case Write::EraseEveryThird:
        for (auto it = table.begin(); it != table.end();) {
            if (it.key() % 3 == 0) {
                // The key is read before the erase, which invalidates the iterator; erase returns
                // the next one, so only the other branch steps forward.
                reference.remove(it.key());
                it = table.erase(it);
            } else {
                ++it;
            }
        }
        break;
    case Write::Clear:
        table.clear();
        reference.clear();
        break;
    case Write::EraseAllAndReinsert:
        for (auto it = table.begin(); it != table.end();)
            it = table.erase(it);
        QVERIFY(table.isEmpty());
        // Shards emptied through iterators must still accept entries; the odd keys put 2500 back.
        for (quint64 k = 1; k <= 5000; k += 2) {
            table.insert(k, QStringLiteral("again"));
        }
        reference.clear();
        for (quint64 k = 1; k <= 5000; k += 2)
            reference.insert(k, QStringLiteral("again"));
        break;
    }
}

} // namespace

// QtTest carries the column values through the meta-type system, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Write)

class TestItemTable : public QObject
{
    Q_OBJECT

private slots:
    void copyStaysIndependent_data();
    void copyStaysIndependent();
    void writesOnBothSides();
    void eraseWhileWalkingMeetsEveryEntry();
    void writeAfterCopyCopiesOneShard();
    void copySharedUntilWritten();
    void clearInStepsLeavesCopiesWhole();
    void emptyTable();
    void plainHashConversions();
    void stringKeys();
    void modelCopyIndependent();
};

void TestItemTable::copyStaysIndependent_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("writeCopy");

    const QList<QPair<const char *, Write>> writes = {
        {"insert new", Write::InsertNew},
        {"overwrite", Write::Overwrite},
        {"operator[]", Write::Subscript},
        {"find and write", Write::FindAndWrite},
        {"remove", Write::Remove},
        {"take", Write::Take},
        {"erase every third while walking", Write::EraseEveryThird},
        {"clear", Write::Clear},
        {"erase all and reinsert", Write::EraseAllAndReinsert},
    };
    for (const auto &w : writes) {
        QTest::addRow("%s on the copy", w.first) << w.second << true;
        QTest::addRow("%s on the original", w.first) << w.second << false;
    }
}

void TestItemTable::copyStaysIndependent()
{
    QFETCH(Write, write);
    QFETCH(bool, writeCopy);

    Table original;
    QHash<quint64, QString> expected;
    fill(original, expected);
    Table copy = original;
    // apply changes expected along with the written table, so the state of the other table is
    // saved first.
    const QHash<quint64, QString> untouched = expected;

    apply(write, writeCopy ? copy : original, expected);
    // A failed check inside apply returns only from apply, so the test has to stop itself here.
    if (QTest::currentTestFailed())
        return;

    QString why;
    QVERIFY2(sameAs(writeCopy ? copy : original, expected, &why), qPrintable(why));
    QVERIFY2(sameAs(writeCopy ? original : copy, untouched, &why), qPrintable(why));
}

void TestItemTable::writesOnBothSides()
{
    Table a;
    QHash<quint64, QString> expectA;
    fill(a, expectA);
    Table b = a;
    QHash<quint64, QString> expectB = expectA;
    Table c = b; // a third holder of the same entries

    apply(Write::EraseEveryThird, a, expectA);
    apply(Write::Overwrite, b, expectB);
    apply(Write::InsertNew, a, expectA);
    apply(Write::Remove, b, expectB);

    QString why;
    QVERIFY2(sameAs(a, expectA, &why), qPrintable(why));
    QVERIFY2(sameAs(b, expectB, &why), qPrintable(why));
    // c was never written and must still hold the first entries. Both other references have been
    // edited by now, so a new one is built, and scratch is there only because fill needs a table.
    QHash<quint64, QString> expectC;
    Table scratch;
    fill(scratch, expectC);
    QVERIFY2(sameAs(c, expectC, &why), qPrintable(why));
}

void TestItemTable::eraseWhileWalkingMeetsEveryEntry()
{
    Table original;
    QHash<quint64, QString> expected;
    fill(original, expected);
    Table copy = original;

    // Erasing must never skip an entry, whatever shard boundary the erased
    // entry sits on. Inside a shard the walk may meet a kept entry a second
    // time, as QHash's own does: its erase moves later entries back, and one
    // that had wrapped to the front of the shard's buckets comes round again.
    // An erased entry is never met again, so an erase-if pass stays correct.
    QSet<quint64> met;
    for (auto it = copy.begin(); it != copy.end();) {
        const bool again = met.contains(it.key());
        QVERIFY2(!again || it.key() % 2 == 0, qPrintable(QString::number(it.key())));
        met.insert(it.key());
        if (it.key() % 2 == 1)
            it = copy.erase(it);
        else
            ++it;
    }
    QCOMPARE(met.size(), expected.size());
    QHash<quint64, QString> evens;
    // Left over are 2500 even keys from 1 to 5000 and 2 to the power 40, so 2501; the other two
    // large keys are odd.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (it.key() % 2 == 0)
            evens.insert(it.key(), it.value());
    }
    QString why;
    QVERIFY2(sameAs(copy, evens, &why), qPrintable(why));
    QVERIFY2(sameAs(original, expected, &why), qPrintable(why));
}

void TestItemTable::writeAfterCopyCopiesOneShard()
{
    Table original;
    QHash<quint64, QString> ignored;
    fill(original, ignored);
    Table copy = original;

    copy.find(42).value() = QStringLiteral("changed");

    // shardIndex tells which shard holds key 42. That one must have been copied by the write, and
    // every other one must still be shared, so the check below fails on one copy too many as well
    // as on one too few.
    const int written = Table::shardIndex(42);
    for (int i = 0; i < Table::ShardCount; ++i) {
        QVERIFY2(copy.shard(i).isSharedWith(original.shard(i)) == (i != written),
                 qPrintable(QStringLiteral("shard %1").arg(i)));
    }
    QCOMPARE(original.value(42), QStringLiteral("42"));
    QCOMPARE(copy.value(42), QStringLiteral("changed"));

    // Walking the differences of the two copies meets that one shard only.
    int visits = 0;
    QVERIFY(copy.forEachChangedShard(original, [&](const Table::Shard &mine, const Table::Shard &theirs) {
        ++visits;
        return mine.value(42) == QStringLiteral("changed") && theirs.value(42) == QStringLiteral("42");
    }));
    QCOMPARE(visits, 1);
    // The result is true only if the callback returned true for the shards it was given. With
    // nothing changed, as in the next check, it is not called at all, so even one that returns
    // false gives true.
    QVERIFY(!copy.forEachChangedShard(original, [](const Table::Shard &, const Table::Shard &) { return false; }));
    QVERIFY(original.forEachChangedShard(Table(original), [](const Table::Shard &, const Table::Shard &) { return false; }));
}

void TestItemTable::copySharedUntilWritten()
{
    Table original;
    QHash<quint64, QString> ignored;
    fill(original, ignored);
    Table copy = original;
    QVERIFY(copy.isSharedWith(original));

    // Reads, and writes that find nothing to change, keep the copy shared, so
    // a caller can tell cheaply that nothing changed.
    QVERIFY(!std::as_const(copy).value(7).isEmpty());
    QVERIFY(std::as_const(copy).constFind(123456) == copy.cend());
    // These calls are not const, so each could separate the copy before it looks; with a missing
    // key they have to leave the sharing alone.
    QVERIFY(copy.find(123456) == copy.end());
    QVERIFY(!copy.remove(123456));
    QCOMPARE(copy.take(123456), QString());
    QVERIFY(copy.isSharedWith(original));

    copy.insert(7, QStringLiteral("seven"));
    QVERIFY(!copy.isSharedWith(original));
    QCOMPARE(original.value(7), QStringLiteral("7"));
}

// Clearing in steps empties the table and is heard between steps; a copy that
// still shares the entries keeps every one of them.
void TestItemTable::clearInStepsLeavesCopiesWhole()
{
    Table alone;
    QHash<quint64, QString> reference;
    fill(alone, reference);
    int steps = 0;
    alone.clearInSteps([&] { ++steps; });
    QVERIFY(alone.isEmpty());
    QVERIFY(steps > 0);
    alone.insert(1, QStringLiteral("again"));
    QCOMPARE(alone.size(), 1);

    Table original;
    fill(original, reference);
    Table copy = original;
    // The copy must let go of the shared shards, not empty them in place, or the original would
    // lose its entries.
    copy.clearInSteps([] {});
    QVERIFY(copy.isEmpty());
    QCOMPARE(original.size(), qsizetype(reference.size()));
    for (auto it = reference.cbegin(); it != reference.cend(); ++it)
        QCOMPARE(original.value(it.key()), it.value());
}

void TestItemTable::emptyTable()
{
    Table t;
    QVERIFY(t.isEmpty());
    QVERIFY(t.begin() == t.end());
    QVERIFY(std::as_const(t).begin() == std::as_const(t).end());
    QVERIFY(t.find(1) == t.end());
    QVERIFY(t.constFind(1) == t.constEnd());
    QCOMPARE(t.value(1, QStringLiteral("fallback")), QStringLiteral("fallback"));
    QVERIFY(t.keys().isEmpty());
    // Two tables that were never filled count as shared, so comparing them reports no change.
    QVERIFY(t.isSharedWith(Table()));

    // Emptied by erasing is as empty as never filled.
    t.insert(5, QStringLiteral("five"));
    t.erase(t.begin());
    QVERIFY(t.isEmpty());
    QVERIFY(t.cbegin() == t.cend());
    t.reserve(100000);
    QVERIFY(t.isEmpty() && t.begin() == t.end());
}

void TestItemTable::plainHashConversions()
{
    QHash<quint64, QString> plain;
    Table table;
    fill(table, plain);

    const QHash<quint64, QString> back = table;
    QCOMPARE(back, plain);
    const Table again = plain;
    QString why;
    QVERIFY2(sameAs(again, plain, &why), qPrintable(why));
    QVERIFY(again == table);
    // Equal content is not enough to be shared: the hash made from the table holds its own
    // entries.
    QVERIFY(!table.isSharedWith(back));
}

void TestItemTable::stringKeys()
{
    ShardedHash<QString, int> byName;
    for (int i = 0; i < 2000; ++i)
        byName.insert(QStringLiteral("key %1").arg(i), i);
    ShardedHash<QString, int> copy = byName;
    copy.remove(QStringLiteral("key 10"));
    copy[QStringLiteral("key 11")] = -1;
    QCOMPARE(byName.size(), 2000);
    QCOMPARE(copy.size(), 1999);
    // The fallback -2 is never stored, the values being 0 to 1999 and -1, so it shows without
    // doubt that a key is missing.
    QCOMPARE(byName.value(QStringLiteral("key 10"), -2), 10);
    QCOMPARE(copy.value(QStringLiteral("key 10"), -2), -2);
    QCOMPARE(byName.value(QStringLiteral("key 11")), 11);
    QCOMPARE(copy.value(QStringLiteral("key 11")), -1);
}

void TestItemTable::modelCopyIndependent()
{
    LarkModel model;
    QList<LarkGid> gids;
    for (int i = 0; i < 3000; ++i)
        gids.append(model.appendTopLevelItem(QStringLiteral("item %1").arg(i), 1));
    const LarkModel before = model;

    model.mutableItem(gids.at(100))->text = QStringLiteral("edited");
    model.removeItem(gids.at(200));
    model.createChildItem(gids.at(300), QStringLiteral("child"));

    QCOMPARE(before.items.size(), 3000);
    QCOMPARE(before.item(gids.at(100))->text, QStringLiteral("item 100"));
    QVERIFY(before.item(gids.at(200)));
    // Removing an item also changes links in its neighbours, so the old outline order shows that
    // these writes did not reach the copy either.
    QCOMPARE(before.itemsInOutlineOrder(false), gids);
    QCOMPARE(model.item(gids.at(100))->text, QStringLiteral("edited"));
    QVERIFY(!model.item(gids.at(200)));
    // One item removed and one child added bring the count back to 3000.
    QCOMPARE(model.items.size(), 3000);
}

QTEST_GUILESS_MAIN(TestItemTable)
#include "tst_itemtable.moc"
