// Nested savepoints: all-or-nothing writes at every level, their names, and
// what happens when SQLite ends a transaction by itself.

#include "platform/networkdrive.h"
#include "storage/db/larkdb.h"
#include "documentfixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace dbtest;

namespace {

int traceStatement(unsigned, void *ctx, void *, void *x)
{
    auto *list = static_cast<QStringList *>(ctx);
    if (const char *sql = static_cast<const char *>(x))
        list->append(QString::fromUtf8(sql));
    return 0;
}

QString meta(LarkDB &db, const char *key)
{
    return db.getMetadata(QString::fromLatin1(key));
}

} // namespace

class TestDbSavepoints : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savepointsAreNamedByDepth();
    void transactionKeepsOrDropsAllWrites_data();
    void transactionKeepsOrDropsAllWrites();
    void failingInnerTransactionUndoesOnlyItsOwn();
    void failingOuterTransactionUndoesTheInnerToo();
    void throwingFunctionRollsBackAndRethrows();
    void releaseAtDepthZeroRunsNothing();
    void transactionEndedBySqliteIsRemembered();
    void singleLevelEndedBySqliteRollsBackQuietly();
    void nothingIsEverLeftUnsaved();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    LarkDB m_db;
    NetworkDrive::FileSystemProbe m_savedProbe;
};

void TestDbSavepoints::init()
{
    m_savedProbe = NetworkDrive::setFileSystemProbe([](const QString &) { return false; });
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_db.open(m_dir->filePath(QStringLiteral("tx.lkb"))));
    QVERIFY(m_db.createSchema());
}

void TestDbSavepoints::cleanup()
{
    m_db.close();
    m_dir.reset();
    NetworkDrive::setFileSystemProbe(m_savedProbe);
}

void TestDbSavepoints::savepointsAreNamedByDepth()
{
    QCOMPARE(LarkDB::savepointName(0), QByteArray("lk_tx_0"));
    QCOMPARE(LarkDB::savepointName(12), QByteArray("lk_tx_12"));
    QStringList trace;
    sqlite3_trace_v2(m_db.connection(), SQLITE_TRACE_STMT, traceStatement, &trace);
    const bool ok = m_db.transaction([&] {
        return m_db.transaction([&] { return m_db.savepointDepth() == 2; });
    });
    sqlite3_trace_v2(m_db.connection(), 0, nullptr, nullptr);
    QVERIFY(ok);
    QCOMPARE(trace, QStringList({"SAVEPOINT lk_tx_0", "SAVEPOINT lk_tx_1", "RELEASE lk_tx_1", "RELEASE lk_tx_0"}));
    QCOMPARE(m_db.savepointDepth(), 0);
}

void TestDbSavepoints::transactionKeepsOrDropsAllWrites_data()
{
    QTest::addColumn<bool>("functionResult");
    QTest::newRow("function succeeds") << true;
    QTest::newRow("function fails") << false;
}

void TestDbSavepoints::transactionKeepsOrDropsAllWrites()
{
    QFETCH(bool, functionResult);
    const bool ok = m_db.transaction([&] {
        return m_db.setMetadata(QStringLiteral("a"), QStringLiteral("1"))
               && m_db.insertItem(7, 0, 0, 0, 0, 1, QStringLiteral("kept?"), 0, 0, 0) && functionResult;
    });
    QCOMPARE(ok, functionResult);
    QCOMPARE(m_db.savepointDepth(), 0);
    QCOMPARE(meta(m_db, "a").isNull(), !functionResult);
    QCOMPARE(value(m_db.connection(), "SELECT count(*) FROM items"), functionResult ? "i:1" : "i:0");
}

void TestDbSavepoints::failingInnerTransactionUndoesOnlyItsOwn()
{
    const bool outer = m_db.transaction([&] {
        m_db.setMetadata(QStringLiteral("outer"), QStringLiteral("1"));
        const bool inner = m_db.transaction([&] {
            m_db.setMetadata(QStringLiteral("inner"), QStringLiteral("1"));
            return false;
        });
        // The outer edit goes on after the inner one failed.
        return !inner && m_db.setMetadata(QStringLiteral("after"), QStringLiteral("1"));
    });
    QVERIFY(outer);
    QCOMPARE(meta(m_db, "outer"), QStringLiteral("1"));
    QVERIFY(meta(m_db, "inner").isNull());
    QCOMPARE(meta(m_db, "after"), QStringLiteral("1"));
}

void TestDbSavepoints::failingOuterTransactionUndoesTheInnerToo()
{
    const bool outer = m_db.transaction([&] {
        const bool inner = m_db.transaction([&] { return m_db.setMetadata(QStringLiteral("inner"), "1"); });
        return inner && false;
    });
    QVERIFY(!outer);
    QVERIFY(meta(m_db, "inner").isNull());
    QCOMPARE(m_db.savepointDepth(), 0);
}

void TestDbSavepoints::throwingFunctionRollsBackAndRethrows()
{
    QVERIFY(m_db.setMetadata(QStringLiteral("k"), QStringLiteral("before")));
    const std::runtime_error thrown("disk on fire");
    bool caught = false;
    try {
        m_db.transaction([&]() -> bool {
            m_db.setMetadata(QStringLiteral("k"), QStringLiteral("during"));
            m_db.transaction([&]() -> bool { throw thrown; });
            return true;
        });
    } catch (const std::runtime_error &e) {
        caught = QByteArray(e.what()) == "disk on fire";
    }
    QVERIFY(caught);
    QCOMPARE(m_db.savepointDepth(), 0);
    QCOMPARE(meta(m_db, "k"), QStringLiteral("before"));
}

void TestDbSavepoints::releaseAtDepthZeroRunsNothing()
{
    QStringList trace;
    sqlite3_trace_v2(m_db.connection(), SQLITE_TRACE_STMT, traceStatement, &trace);
    QVERIFY(!m_db.releaseSavepoint());
    QVERIFY(!m_db.rollbackSavepoint());
    sqlite3_trace_v2(m_db.connection(), 0, nullptr, nullptr);
    QCOMPARE(trace, QStringList());
    QCOMPARE(m_db.savepointDepth(), 0);
}

void TestDbSavepoints::transactionEndedBySqliteIsRemembered()
{
    // A trigger that makes SQLite roll back the whole transaction, as a full
    // disk or a broken constraint can.
    QVERIFY(exec(m_db.connection(), "CREATE TEMP TRIGGER abort_all BEFORE INSERT ON bookmarks "
                                    "BEGIN SELECT RAISE(ROLLBACK, 'gone'); END"));
    QVERIFY(m_db.setMetadata(QStringLiteral("k"), QStringLiteral("before")));
    bool laterWrite = true;
    bool innerResult = true;
    const bool outer = m_db.transaction([&] {
        m_db.setMetadata(QStringLiteral("k"), QStringLiteral("during"));
        innerResult = m_db.transaction([&] { return m_db.saveBookmark(1, 5, -1, QStringLiteral("b")); });
        // Without the transaction this write would commit on its own.
        laterWrite = m_db.setMetadata(QStringLiteral("late"), QStringLiteral("1"));
        return true;
    });
    QVERIFY(!innerResult);
    QVERIFY(!laterWrite);
    QVERIFY(!outer);
    QCOMPARE(m_db.savepointDepth(), 0);
    QVERIFY(!m_db.transactionLost());
    QCOMPARE(meta(m_db, "k"), QStringLiteral("before"));
    QVERIFY(meta(m_db, "late").isNull());
    // Once unwound, the connection writes again.
    QVERIFY(m_db.setMetadata(QStringLiteral("late"), QStringLiteral("2")));
    QCOMPARE(meta(m_db, "late"), QStringLiteral("2"));
}

void TestDbSavepoints::singleLevelEndedBySqliteRollsBackQuietly()
{
    QVERIFY(exec(m_db.connection(), "CREATE TEMP TRIGGER abort_all BEFORE INSERT ON bookmarks "
                                    "BEGIN SELECT RAISE(ROLLBACK, 'gone'); END"));
    QVERIFY(m_db.beginSavepoint());
    QVERIFY(!m_db.saveBookmark(1, 5, -1, QStringLiteral("b")));
    QStringList trace;
    sqlite3_trace_v2(m_db.connection(), SQLITE_TRACE_STMT, traceStatement, &trace);
    QVERIFY(m_db.rollbackSavepoint());
    sqlite3_trace_v2(m_db.connection(), 0, nullptr, nullptr);
    QCOMPARE(trace, QStringList());
    QCOMPARE(m_db.savepointDepth(), 0);
}

void TestDbSavepoints::nothingIsEverLeftUnsaved()
{
    QVERIFY(!m_db.hasUnsavedChanges());
    QVERIFY(m_db.setMetadata(QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(!m_db.hasUnsavedChanges());
    // A second connection sees the committed write at once.
    RawFile other(m_dir->filePath(QStringLiteral("tx.lkb")));
    QCOMPARE(value(other.db, "SELECT value FROM metadata WHERE key='k'"), QStringLiteral("t:v"));
}

QTEST_GUILESS_MAIN(TestDbSavepoints)
#include "tst_dbsavepoints.moc"
