// The gid counter stored in a file can be damaged: a -1 reads as the largest
// number, which used to wrap the counter to 0 and crash the second new item.
// New items then take gids above every gid in use, and when no gid the file
// can hold is left, the edit fails and leaves the file as it was.

#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

class TestGidCounter : public QObject
{
    Q_OBJECT

private slots:
    void storedMinusOneGivesFreshGids();
    void exhaustedCounterFailsTheEdit();

private:
    // A new document whose stored counter is -1, with extra SQL run on it.
    QString damagedDocument(const QString &name, const QString &sql);
    QTemporaryDir m_dir;
};

QString TestGidCounter::damagedDocument(const QString &name, const QString &sql)
{
    const QString path = m_dir.filePath(name);
    LarkDocument doc;
    if (!doc.createNew(path, QStringLiteral("en"))
        || !exec(doc, QStringLiteral("UPDATE metadata SET value = -1 WHERE key = 'next_gid';") + sql))
        return QString();
    return path;
}

void TestGidCounter::storedMinusOneGivesFreshGids()
{
    const QString path = damagedDocument(QStringLiteral("minus-one.lkb"), QString());
    QVERIFY(!path.isEmpty());
    LarkGid first = 0;
    LarkGid second = 0;
    {
        LarkDocument doc;
        QString error;
        QVERIFY2(doc.open(path, &error), qPrintable(error));
        first = doc.createAppointmentItem(QDate(2026, 3, 2), QTime(9, 0), 30);
        second = doc.createAppointmentItem(QDate(2026, 3, 3), QTime(9, 0), 30);
    }
    // 136 is the highest gid a new document uses.
    QCOMPARE(first, LarkGid(137));
    QCOMPARE(second, LarkGid(138));

    LarkDocument reopened;
    QString error;
    QVERIFY2(reopened.open(path, &error), qPrintable(error));
    QVERIFY(reopened.model().item(first) && reopened.model().item(second));
    QCOMPARE(rows(reopened, QStringLiteral("SELECT value FROM metadata WHERE key = 'next_gid'")),
             QStringList{QStringLiteral("'139'")});
}

void TestGidCounter::exhaustedCounterFailsTheEdit()
{
    // The largest gid the file can hold is in use, on an item of the chain.
    const QString path = damagedDocument(
        QStringLiteral("exhausted.lkb"),
        QStringLiteral("INSERT INTO items (gid, nex, prv, par, sis, lvl, text) "
                       "VALUES (9223372036854775807, 0, 1, 0, 0, 1, 'last');"
                       "UPDATE items SET nex = 9223372036854775807, sis = 9223372036854775807 WHERE gid = 1;"));
    QVERIFY(!path.isEmpty());
    LarkDocument doc;
    QString error;
    QVERIFY2(doc.open(path, &error), qPrintable(error));
    QVERIFY(doc.model().item(9223372036854775807ull));
    const QStringList before = dumpAll(LarkDocumentAccess::db(doc).connection());
    const qsizetype items = doc.model().items.size();

    QCOMPARE(doc.createAppointmentItem(QDate(2026, 3, 2), QTime(9, 0), 30), LarkGid(0));
    LarkGid split = 1;
    QVERIFY(!doc.splitItem(9223372036854775807ull, 2, &split));
    QCOMPARE(split, LarkGid(0));

    QCOMPARE(doc.model().items.size(), items);
    QVERIFY(!doc.model().item(0));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), before);
}

QTEST_GUILESS_MAIN(TestGidCounter)
#include "tst_gidcounter.moc"
