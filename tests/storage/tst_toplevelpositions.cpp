// Long top-level lists in the file: an item taken out, put back or moved
// writes the rows of what moved, not a row for every position after it; the
// rows read back in seq order are always the list, after reopening too; and
// a save the file refuses part of leaves it as it was.

#include "model/larkgid.h"
#include "platform/networkdrive.h"
#include "storage/db/larkdb.h"
#include "documentfixture.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace dbtest;

namespace {

constexpr LarkGid kFolder = 4;
constexpr LarkGid kOther = 9;
constexpr qsizetype kLongTopLevelPositions = 3000;

QList<LarkGid> longListTopLevelPositions()
{
    QList<LarkGid> list;
    for (LarkGid g = 10000; g < 10000 + LarkGid(kLongTopLevelPositions); ++g)
        list.append(g);
    return list;
}

// One change of the list, as the model's edits leave it: entry `at` taken
// out, item `gid` put in before position `at`, or the entry at `at` moved to
// position `to`.
struct Step
{
    enum Kind { Take, Put, Move } kind;
    qsizetype at;
    qsizetype to; // Move: the target position; Put: the gid
};

void apply(QList<LarkGid> &list, const Step &step)
{
    switch (step.kind) {
    case Step::Take:
        list.removeAt(step.at);
        break;
    case Step::Put:
        list.insert(step.at, LarkGid(step.to));
        break;
    case Step::Move:
        list.move(step.at, step.to);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)

class TestTopLevelPositions : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    LarkDB m_db;
    NetworkDrive::FileSystemProbe m_savedProbe;

    QString path() const { return m_dir->filePath(QStringLiteral("t.lkb")); }
    sqlite3 *raw() { return m_db.connection(); }

    QList<LarkGid> stored(LarkGid folder)
    {
        QList<LarkGid> list;
        const QByteArray sql = "SELECT item_gid FROM tli_items WHERE folder_gid=" + QByteArray::number(folder)
                               + " ORDER BY seq";
        for (const QString &r : rows(raw(), sql))
            list.append(r.mid(2).toULongLong());
        return list;
    }

    // Saves the folder's list; returns the rows the save wrote, -1 on failure.
    qint64 save(const QList<LarkGid> &list)
    {
        const qint64 before = sqlite3_total_changes64(raw());
        if (!m_db.saveTliItemsOfFolder(kFolder, list))
            return -1;
        return sqlite3_total_changes64(raw()) - before;
    }

    void reopen()
    {
        m_db.close();
        QVERIFY(m_db.open(path()) && m_db.createSchema());
    }

private slots:
    void init()
    {
        m_savedProbe = NetworkDrive::setFileSystemProbe([](const QString &) { return false; });
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_db.open(path()));
        QVERIFY(m_db.createSchema());
        QVERIFY(m_db.saveTliItemsOfFolder(kOther, {7, 8, 9}));
        QVERIFY(m_db.saveTliItemsOfFolder(kFolder, longListTopLevelPositions()));
    }

    void cleanup()
    {
        m_db.close();
        m_dir.reset();
        NetworkDrive::setFileSystemProbe(m_savedProbe);
    }

    void aListWrittenAfreshRunsFromZero()
    {
        const QStringList seqs = rows(raw(), "SELECT seq FROM tli_items WHERE folder_gid=4 ORDER BY seq");
        QCOMPARE(seqs.size(), kLongTopLevelPositions);
        QCOMPARE(seqs.first(), QStringLiteral("i:0"));
        QCOMPARE(seqs.last(), QStringLiteral("i:%1").arg(kLongTopLevelPositions - 1));
    }

    void editsWriteWhatMoved_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<int>("mostRows"); // over all the steps together

        const qsizetype end = kLongTopLevelPositions - 1;
        QTest::newRow("taken near the top, then put back")
            << QList<Step>{{Step::Take, 5, 0}, {Step::Put, 5, 10005}} << 2;
        QTest::newRow("several taken near the top, put back in reverse")
            << QList<Step>{{Step::Take, 3, 0}, {Step::Take, 3, 0}, {Step::Take, 3, 0},
                           {Step::Put, 3, 10005}, {Step::Put, 3, 10004}, {Step::Put, 3, 10003}}
            << 16;
        QTest::newRow("the first to the end") << QList<Step>{{Step::Move, 0, end}} << 2;
        QTest::newRow("the last to the front") << QList<Step>{{Step::Move, end, 0}} << 2;
        // A list numbered 0..n-1 (an older file, or one written afresh) has
        // room only at its ends: a move into its middle spreads the entries
        // from there to the nearer end once (two rows each, at most the
        // list's length in all), and the move back finds room.
        QTest::newRow("one from near the top to the middle, and back")
            << QList<Step>{{Step::Move, 10, 1500}, {Step::Move, 1500, 10}} << int(kLongTopLevelPositions + 10);
        QTest::newRow("two swapped far apart")
            << QList<Step>{{Step::Move, 100, 2000}, {Step::Move, 1999, 100}} << int(kLongTopLevelPositions + 10);
        QTest::newRow("new items in front") << QList<Step>{{Step::Put, 0, 1}, {Step::Put, 0, 2}, {Step::Put, 0, 3}} << 3;
        // No room between two neighbours numbered one apart: the entries from
        // there to the nearer end of the list are spread out once (about two
        // rows each), and the items that follow find room.
        QList<Step> crowded;
        for (int i = 0; i < 60; ++i)
            crowded.append({Step::Put, 1500, 20000 + i});
        QTest::newRow("many put in at one place in the middle") << crowded << int(kLongTopLevelPositions + 1000);
        QList<Step> growing;
        for (int i = 0; i < 60; ++i)
            growing.append({Step::Put, 1500 + i, 20000 + i});
        QTest::newRow("many put in one after the other") << growing << int(kLongTopLevelPositions + 1500);
    }

    void editsWriteWhatMoved()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(int, mostRows);
        QList<LarkGid> list = longListTopLevelPositions();
        qint64 written = 0;
        for (const Step &step : std::as_const(steps)) {
            apply(list, step);
            const qint64 rows = save(list);
            QVERIFY(rows >= 0);
            written += rows;
            QCOMPARE(stored(kFolder), list);
        }
        QVERIFY2(written <= mostRows, qPrintable(QStringLiteral("%1 rows written").arg(written)));
        QCOMPARE(stored(kOther), (QList<LarkGid>{7, 8, 9}));

        // The file read afresh has the same list, and edits go on from the
        // seqs it holds: taking an item out and putting it back writes its
        // own row each time.
        reopen();
        QCOMPARE(stored(kFolder), list);
        const LarkGid taken = list.takeAt(2);
        QCOMPARE(save(list), 1);
        QCOMPARE(stored(kFolder), list);
        list.insert(2, taken);
        QCOMPARE(save(list), 1);
        QCOMPARE(stored(kFolder), list);
    }

    // Entries listed twice, lists turned around or cut short: whatever the
    // edits, the rows in seq order are the list, and a list that becomes
    // short is numbered from 0 again.
    void anyEditsKeepTheOrder()
    {
        QList<LarkGid> list = longListTopLevelPositions();
        QRandomGenerator random(72);
        LarkGid next = 50000;
        for (int round = 0; round < 120; ++round) {
            const int kind = int(random.bounded(6));
            const qsizetype at = list.isEmpty() ? 0 : qsizetype(random.bounded(int(list.size())));
            if (kind == 0 && !list.isEmpty())
                list.removeAt(at);
            else if (kind == 1)
                list.insert(at, next++);
            else if (kind == 2 && !list.isEmpty())
                list.move(at, qsizetype(random.bounded(int(list.size()))));
            else if (kind == 3 && !list.isEmpty())
                list.insert(at, list.at(qsizetype(random.bounded(int(list.size()))))); // listed twice
            else if (kind == 4)
                for (int k = 0; k < 30; ++k)
                    list.insert(at, next++);
            else if (!list.isEmpty())
                list.remove(at, std::min<qsizetype>(20, list.size() - at));
            QVERIFY(save(list) >= 0);
            QCOMPARE(stored(kFolder), list);
            if (round % 40 == 39) {
                reopen();
                QCOMPARE(stored(kFolder), list);
            }
        }
        std::reverse(list.begin(), list.end());
        QVERIFY(save(list) >= 0);
        QCOMPARE(stored(kFolder), list);

        list = list.first(100);
        QVERIFY(save(list) >= 0);
        QCOMPARE(stored(kFolder), list);
        const QStringList seqs = rows(raw(), "SELECT seq FROM tli_items WHERE folder_gid=4 ORDER BY seq");
        QCOMPARE(seqs.first(), QStringLiteral("i:0"));
        QCOMPARE(seqs.last(), QStringLiteral("i:99"));
        QCOMPARE(stored(kOther), (QList<LarkGid>{7, 8, 9}));
    }

    void refusedRowLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QByteArray>("trigger");
        QTest::newRow("a row taken out") << QByteArray("BEFORE DELETE ON tli_items WHEN OLD.item_gid = 10020");
        QTest::newRow("a row put back") << QByteArray("BEFORE INSERT ON tli_items WHEN NEW.item_gid = 10007");
    }

    // A trigger stored in the file that silently drops a write (RAISE(IGNORE))
    // fails the save and leaves the file as it was; without it, the same
    // save goes through.
    void refusedRowLeavesTheFileAsItWas()
    {
        QFETCH(QByteArray, trigger);
        QList<LarkGid> list = longListTopLevelPositions();
        list.removeAt(7);
        QVERIFY(save(list) >= 0);
        list.insert(7, 10007);
        list.removeAt(20);
        QVERIFY(exec(raw(), "CREATE TRIGGER drop_row " + trigger + " BEGIN SELECT RAISE(IGNORE); END"));
        const QStringList before = dump(raw());
        QCOMPARE(save(list), -1);
        QCOMPARE(dump(raw()), before);
        QVERIFY(exec(raw(), "DROP TRIGGER drop_row"));
        QVERIFY(save(list) >= 0);
        QCOMPARE(stored(kFolder), list);
    }
};

QTEST_GUILESS_MAIN(TestTopLevelPositions)
#include "tst_toplevelpositions.moc"
