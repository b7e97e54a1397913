// Running a whole SQL text on a connection: the empty answer on success and
// SQLite's own message on failure, with the statements before the failing
// one kept.

#include "interchange/sqltext.h"

#include <QTest>

#include <sqlite3.h>

class TestSqlText : public QObject
{
    Q_OBJECT

private:
    sqlite3 *m_db = nullptr;

    int countRows()
    {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT count(*) FROM t", -1, &s, nullptr);
        const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        return n;
    }

private slots:
    void init()
    {
        QCOMPARE(sqlite3_open(":memory:", &m_db), SQLITE_OK);
    }
    void cleanup()
    {
        sqlite3_close(m_db);
        m_db = nullptr;
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("valid statement") << QByteArray("SELECT 1") << QString();
        QTest::newRow("rows are discarded") << QByteArray("SELECT 1 UNION SELECT 2") << QString();
        QTest::newRow("syntax error") << QByteArray("SELEC 1") << QStringLiteral("near \"SELEC\": syntax error");
        QTest::newRow("unknown table") << QByteArray("SELECT * FROM nowhere")
                                       << QStringLiteral("no such table: nowhere");
        QTest::newRow("empty text") << QByteArray() << QString();
    }
    void answers()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QString, message);
        QCOMPARE(execSqlText(m_db, sql), message);
    }

    // Several statements run in order; the first failure stops the text and
    // what ran before it stays.
    void runsEveryStatementUntilOneFails()
    {
        QCOMPARE(execSqlText(m_db, "CREATE TABLE t(x); INSERT INTO t VALUES(1); INSERT INTO t VALUES(2);"), QString());
        QCOMPARE(countRows(), 2);
        QCOMPARE(execSqlText(m_db, "INSERT INTO t VALUES(3); INSERT INTO nowhere VALUES(4); INSERT INTO t VALUES(5)"),
                 QStringLiteral("no such table: nowhere"));
        QCOMPARE(countRows(), 3);
    }

    // A message in UTF-8 comes back as the same characters.
    void decodesTheMessageFromUtf8()
    {
        QCOMPARE(execSqlText(m_db, QStringLiteral("SELECT * FROM \"tâble€\"").toUtf8()),
                 QStringLiteral("no such table: tâble€"));
    }

    void noConnectionIsAnError()
    {
        QCOMPARE(execSqlText(nullptr, "SELECT 1"), QStringLiteral("SQL error"));
    }
};

QTEST_GUILESS_MAIN(TestSqlText)
#include "tst_sqltext.moc"
