#include "documentfixture.h"

#include "model/treeintegrity.h"
#include "storage/larkdocument.h"
#include "storage/stagedfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace fixture;

namespace {

QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray("<missing>");
}

QStringList queryFile(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    QStringList out;
    const QByteArray uri = "file:" + QFile::encodeName(path) + "?mode=ro";
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
        out = rows(db, sql, ColumnStyle::Typed);
    sqlite3_close(db);
    return out;
}

QStringList listing(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// The texts of the file's item rows, as a set: what the outline must show.
QSet<QString> itemTextsOfFile(const QString &path)
{
    QSet<QString> texts;
    for (const QString &row : queryFile(path, QStringLiteral("SELECT text FROM items")))
        texts.insert(row);
    return texts;
}

QSet<QString> itemTextsOfOutline(const LarkDocument &doc)
{
    QSet<QString> texts;
    for (LarkGid gid : doc.model().itemsInOutlineOrder(false))
        texts.insert(QStringLiteral("t:") + doc.model().item(gid)->text);
    return texts;
}

quint64 readVarint(const uchar *p, int *length)
{
    quint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        if (i == 8) {
            value = (value << 8) | p[i];
            *length = 9;
            return value;
        }
        value = (value << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) {
            *length = i + 1;
            return value;
        }
    }
    return value;
}

// Byte damage SQL cannot make: the key of the item rows stored under gid 0
// and 1 (whose records hold no bytes for the key, only its type) turned into
// NULL, as a flipped bit in the record header does.
bool nullItemKeys(const QString &path)
{
    const QStringList pages = queryFile(
        path, QStringLiteral("SELECT pageno FROM dbstat WHERE name='items' AND pagetype='leaf'"));
    const QStringList pageSizeRow = queryFile(path, QStringLiteral("PRAGMA page_size"));
    if (pages.isEmpty() || pageSizeRow.isEmpty())
        return false;
    const qint64 pageSize = pageSizeRow.first().mid(2).toLongLong();
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    int patched = 0;
    for (const QString &row : pages) {
        const qint64 pageNo = row.mid(2).toLongLong();
        const qint64 base = (pageNo - 1) * pageSize;
        const qint64 header = base + (pageNo == 1 ? 100 : 0);
        auto *p = reinterpret_cast<uchar *>(bytes.data());
        if (p[header] != 0x0a)
            continue;
        const int cells = (p[header + 3] << 8) | p[header + 4];
        for (int c = 0; c < cells; ++c) {
            const qint64 at = base + ((p[header + 8 + 2 * c] << 8) | p[header + 9 + 2 * c]);
            int length = 0;
            readVarint(p + at, &length); // payload size
            const qint64 record = at + length;
            readVarint(p + record, &length); // header size
            uchar &keyType = p[record + length];
            if (keyType == 8 || keyType == 9) {
                keyType = 0;
                ++patched;
            }
        }
    }
    file.seek(0);
    return patched == 2 && file.write(bytes) == bytes.size();
}

} // namespace

// What a document file meets from outside while it is open or before it is
// opened: damage that hides items, another program holding it, the file
// deleted or moved under the program, a read-only file with a crash's log,
// something that is not a file at all. Nothing the file holds is lost or
// hidden, and a file that is refused is left exactly as it was.
class TestFileSafety : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void damageIsRepairedWholeOrRefused_data();
    void damageIsRepairedWholeOrRefused();
    void fileLeavingItsPathIsNoticed_data();
    void fileLeavingItsPathIsNoticed();
    void readOnlyFileWithCrashLog_data();
    void readOnlyFileWithCrashLog();
    void pipeIsRefusedAtOnce();
    void fileOfAnotherRunningProgramIsNeverReplaced();
    void paddedFileWithoutSizeIsRefused();
    void killedSavesTemporaryGoesAtNextOpen();
    void fullDiskIsSaid();

private:
    // A document of 200 items in a tree: top-level items, each with a few
    // children, some of which have children of their own.
    QString makeDocument(const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileSafety::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileSafety::cleanup()
{
    if (m_dir)
        QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

QString TestFileSafety::makeDocument(const QString &name)
{
    const QString path = m_dir->filePath(name);
    LarkDocument doc;
    if (!doc.createNew(path, QStringLiteral("en")))
        return QString();
    int made = int(doc.model().items.size());
    LarkGid top = 0;
    while (made < 200) {
        top = doc.insertItem(top, LarkDocument::InsertPlace::After, QStringLiteral("item %1").arg(made++));
        LarkGid child = doc.insertItem(top, LarkDocument::InsertPlace::FirstChild, QStringLiteral("item %1").arg(made++));
        for (int i = 0; i < 3 && made < 200; ++i) {
            child = doc.insertItem(child, LarkDocument::InsertPlace::After, QStringLiteral("item %1").arg(made++));
            if (i == 1 && made < 200)
                doc.insertItem(child, LarkDocument::InsertPlace::FirstChild, QStringLiteral("item %1").arg(made++));
        }
        if (top == 0 || child == 0)
            return QString();
    }
    doc.close();
    // One file, no log: the damage below is made to the file itself.
    if (!execOnFile(path, QStringLiteral("PRAGMA journal_mode=DELETE;")))
        return QString();
    return path;
}

void TestFileSafety::damageIsRepairedWholeOrRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("opens");

    // The chain of items cut or bent: every item is still a row, so every
    // item must still be in the outline, and the user hears of the repair.
    QTest::newRow("nex NULL on the first item")
        << "UPDATE items SET nex=NULL WHERE gid=(SELECT gid FROM items WHERE prv=0 AND par=0);" << true;
    QTest::newRow("prv NULL on every row") << "UPDATE items SET prv=NULL;" << true;
    QTest::newRow("prv text on every row") << "UPDATE items SET prv='abc';" << true;
    QTest::newRow("nex skips an item")
        << "UPDATE items SET nex=(SELECT b.nex FROM items b WHERE b.gid=items.nex) "
           "WHERE gid=(SELECT a.gid FROM items a JOIN items b ON b.gid=a.nex WHERE b.nex<>0 "
           "ORDER BY a.gid LIMIT 1 OFFSET 60);"
        << true;
    QTest::newRow("NULL gid on two rows") << "nullkeys" << true;
    // A column of the table renamed: the table cannot be read, so the file
    // is refused as it is rather than opened empty.
    for (const char *column : {"linked_to", "text", "sis", "lvl", "done", "format_flags"}) {
        const QString name = QString::fromLatin1(column);
        QTest::newRow(qPrintable(QStringLiteral("column %1 renamed").arg(name)))
            << QStringLiteral("ALTER TABLE items RENAME COLUMN %1 TO %2X;").arg(name, name.chopped(1)) << false;
    }
}

void TestFileSafety::damageIsRepairedWholeOrRefused()
{
    QFETCH(QString, damage);
    QFETCH(bool, opens);
    const QString path = makeDocument(QStringLiteral("damaged.lkb"));
    QVERIFY(!path.isEmpty());
    if (damage == QLatin1String("nullkeys")) {
        // Two items at the key values whose records hold no key bytes.
        for (int key : {0, 1})
            QVERIFY(execOnFile(path, QStringLiteral("UPDATE items SET gid=%1 WHERE gid=(SELECT max(gid) FROM items "
                                                    "WHERE par<>0) AND NOT EXISTS (SELECT 1 FROM items WHERE gid=%1);")
                                         .arg(key)));
        QVERIFY(nullItemKeys(path));
        QCOMPARE(queryFile(path, QStringLiteral("SELECT count(*) FROM items WHERE typeof(gid)='null'")),
                 QStringList{QStringLiteral("i:2")});
    } else {
        QVERIFY(execOnFile(path, damage));
    }
    const QSet<QString> rowsOfFile = itemTextsOfFile(path);
    const qsizetype rowCount = queryFile(path, QStringLiteral("SELECT gid FROM items")).size();
    QVERIFY(rowCount >= 200);
    const QByteArray before = sha256Of(path);
    const QStringList filesBefore = listing(m_dir->path());

    QString error;
    {
        LarkDocument doc;
        const bool opened = doc.open(path, &error);
        QVERIFY2(!error.contains(QLatin1String("not an error")), qPrintable(error));
        if (!opens) {
            QVERIFY2(!opened, "a table that cannot be read opened as if it were empty");
            QVERIFY2(error.contains(QLatin1String("is damaged")), qPrintable(error));
            QVERIFY(!doc.isOpen());
            QCOMPARE(sha256Of(path), before);
            QCOMPARE(listing(m_dir->path()), filesBefore);
            return;
        }
        QVERIFY2(opened, qPrintable(error));
        QString problem;
        QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(problem));
        QVERIFY2(!doc.openNotice().isEmpty(), "the repair was not said");
        QCOMPARE(doc.model().itemsInOutlineOrder(false).size(), rowCount);
        QCOMPARE(itemTextsOfOutline(doc), rowsOfFile);
        // The repair is in the file already, whole.
        QCOMPARE(queryFile(path, QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("t:ok")});
        QCOMPARE(queryFile(path, QStringLiteral("SELECT count(*) FROM items WHERE typeof(gid)<>'integer'")),
                 QStringList{QStringLiteral("i:0")});
        // An edit after the repair, at the top and inside the outline.
        const LarkGid first = doc.model().firstItemGid;
        QVERIFY(doc.insertItem(first, LarkDocument::InsertPlace::After, QStringLiteral("typed after repair")) != 0);
        const QList<LarkGid> order = doc.model().itemsInOutlineOrder(false);
        QVERIFY(doc.setItemText(order.at(order.size() / 2), QStringLiteral("edited after repair")));
        doc.close();
    }
    LarkDocument again;
    QVERIFY2(again.open(path, &error), qPrintable(error));
    QVERIFY2(again.openNotice().isEmpty(), qPrintable(again.openNotice()));
    QString problem;
    QVERIFY2(checkTreeIntegrity(again.model(), &problem), qPrintable(problem));
    QCOMPARE(again.model().itemsInOutlineOrder(false).size(), rowCount + 1);
    const QSet<QString> shown = itemTextsOfOutline(again);
    QVERIFY(shown.contains(QStringLiteral("t:typed after repair")));
    QVERIFY(shown.contains(QStringLiteral("t:edited after repair")));
    QCOMPARE(shown, itemTextsOfFile(path));
}

void TestFileSafety::fileLeavingItsPathIsNoticed_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted") << "rm";
    QTest::newRow("moved") << "mv";
    QTest::newRow("moved and another file put in its place") << "replace";
}

void TestFileSafety::fileLeavingItsPathIsNoticed()
{
    QFETCH(QString, how);
    const QString path = makeDocument(QStringLiteral("open.lkb"));
    const QString other = makeDocument(QStringLiteral("other.lkb"));
    const QString moved = m_dir->filePath(QStringLiteral("moved.lkb"));
    const QString saved = m_dir->filePath(QStringLiteral("saved.lkb"));
    QVERIFY(!path.isEmpty() && !other.isEmpty());
    QVERIFY(execOnFile(other, QStringLiteral("UPDATE items SET text='theirs' WHERE gid=(SELECT min(gid) FROM items)")));
    const QByteArray otherBytes = sha256Of(other);

    LarkDocument doc;
    QVERIFY(doc.open(path));
    QSignalSpy noticed(&doc, &LarkDocument::fileMovedAway);
    QVERIFY(doc.insertItem(doc.model().firstItemGid, LarkDocument::InsertPlace::After, QStringLiteral("session edit")));
    QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);

    if (how == QLatin1String("rm")) {
        QVERIFY(QFile::remove(path));
    } else {
        QVERIFY(QFile::rename(path, moved));
        if (how == QLatin1String("replace"))
            QVERIFY(QFile::copy(other, path));
    }
    QVERIFY(doc.checkFileAtPath() == false);
    QCOMPARE(noticed.count(), 1);
    QVERIFY(doc.isReadOnly());
    // The next edit is refused and says why, instead of going where no one looks.
    const qsizetype items = doc.model().items.size();
    QCOMPARE(doc.insertItem(doc.model().firstItemGid, LarkDocument::InsertPlace::After, QStringLiteral("lost")),
             LarkGid(0));
    QCOMPARE(doc.model().items.size(), items);
    QVERIFY(doc.writeFailureText(QString()).contains(QLatin1String("deleted or moved")));
    QCOMPARE(noticed.count(), 1);
    // The log was folded into the file the program holds and emptied: nothing
    // beside the path can be replayed onto what comes there next.
    QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), qint64(0));
    if (how != QLatin1String("rm"))
        QVERIFY(itemTextsOfFile(moved).contains(QStringLiteral("t:session edit")));
    // Save As keeps everything.
    QString error;
    QVERIFY2(doc.copyDatabaseTo(saved, &error), qPrintable(error));
    QVERIFY(itemTextsOfFile(saved).contains(QStringLiteral("t:session edit")));
    doc.close();

    if (how == QLatin1String("replace")) {
        // The file now at the path is the other one, whole and alone.
        QCOMPARE(sha256Of(path), otherBytes);
        LarkDocument theirs;
        QVERIFY(theirs.open(path));
        const QSet<QString> texts = itemTextsOfOutline(theirs);
        QVERIFY(texts.contains(QStringLiteral("t:theirs")));
        QVERIFY(!texts.contains(QStringLiteral("t:session edit")));
    } else {
        QVERIFY2(!QFileInfo::exists(path + QStringLiteral("-wal")), qPrintable(listing(m_dir->path()).join(' ')));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-shm")));
    }
}

void TestFileSafety::readOnlyFileWithCrashLog_data()
{
    QTest::addColumn<bool>("folderReadOnly");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

void TestFileSafety::readOnlyFileWithCrashLog()
{
    QFETCH(bool, folderReadOnly);
    const QString source = makeDocument(QStringLiteral("source.lkb"));
    QVERIFY(!source.isEmpty());
    const QString folder = m_dir->filePath(QStringLiteral("kept"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/crashed.lkb");
    {
        // A crash in the middle of a session: the file and its log as the
        // program left them, with no shared memory (a restart cleared it).
        LarkDocument doc;
        QVERIFY(doc.open(source));
        QVERIFY(doc.insertItem(doc.model().firstItemGid, LarkDocument::InsertPlace::After, QStringLiteral("in the log")));
        QVERIFY(QFile::copy(source, path));
        QVERIFY(QFile::copy(source + QStringLiteral("-wal"), path + QStringLiteral("-wal")));
    }
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QFile::Permissions openFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (folderReadOnly) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = listing(folder);
    const QByteArray bytes = sha256Of(path);

    LarkDocument doc;
    QString error;
    QVERIFY(!doc.open(path, &error));
    QVERIFY2(error.contains(QLatin1String("a crash left a journal")), qPrintable(error));
    QVERIFY2(error.contains(folderReadOnly ? QLatin1String("its folder is read-only") : QLatin1String("it is read-only")),
             qPrintable(error));
    QVERIFY(!error.contains(QLatin1String("unable to open database file")));
    QCOMPARE(listing(folder), before);
    QCOMPARE(sha256Of(path), bytes);

    // Once it may be written, the log is read and nothing of it is lost.
    QVERIFY(QFile::setPermissions(folder, openFolder));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY2(doc.open(path, &error), qPrintable(error));
    QVERIFY(itemTextsOfOutline(doc).contains(QStringLiteral("t:in the log")));
    QVERIFY(doc.insertItem(doc.model().firstItemGid, LarkDocument::InsertPlace::After, QStringLiteral("writable")));
}

void TestFileSafety::pipeIsRefusedAtOnce()
{
    const QString path = m_dir->filePath(QStringLiteral("pipe.lkb"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    LarkDocument doc;
    QString error;
    QVERIFY(!doc.open(path, &error));
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY2(error.contains(QLatin1String("not a regular file")), qPrintable(error));
}

void TestFileSafety::fileOfAnotherRunningProgramIsNeverReplaced()
{
    const QString mine = makeDocument(QStringLiteral("mine.lkb"));
    const QString theirs = makeDocument(QStringLiteral("theirs.lkb"));
    QVERIFY(!mine.isEmpty() && !theirs.isEmpty());
    // Another program at work on theirs: its log and shared memory beside
    // the file, and its lock naming it.
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(theirs).constData(), &other), SQLITE_OK);
    QVERIFY(exec(other, QStringLiteral("PRAGMA journal_mode=WAL; UPDATE items SET text='theirs, unsaved' WHERE "
                                       "gid=(SELECT min(gid) FROM items);")));
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(holder.waitForStarted());
    {
        QFile lock(theirs + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(holder.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    const QByteArray bytes = sha256Of(theirs);
    const QByteArray log = sha256Of(theirs + QStringLiteral("-wal"));

    QVERIFY(LarkDocument::isDatabaseOpen(theirs));
    const QString held = LarkDocument::heldElsewhereText(theirs);
    QVERIFY2(held.contains(QLatin1String("is open in another Larkspan")), qPrintable(held));
    LarkDocument doc;
    QVERIFY(doc.open(mine));
    QString error;
    QVERIFY(!doc.copyDatabaseTo(theirs, &error));
    QCOMPARE(error, held);
    removeDatabaseCompanions(theirs);
    removeDatabaseFiles(theirs);
    QCOMPARE(sha256Of(theirs), bytes);
    QCOMPARE(sha256Of(theirs + QStringLiteral("-wal")), log);
    QVERIFY(QFileInfo::exists(theirs + QStringLiteral("-shm")));
    QCOMPARE(rows(other, QStringLiteral("SELECT count(*) FROM items WHERE text='theirs, unsaved'")),
             QStringList{QStringLiteral("1")});

    // Its program gone, the file is free to replace.
    holder.kill();
    holder.waitForFinished();
    QVERIFY(!LarkDocument::isDatabaseOpen(theirs));
    sqlite3_close(other);
    QVERIFY2(doc.copyDatabaseTo(theirs, &error), qPrintable(error));
}

void TestFileSafety::paddedFileWithoutSizeIsRefused()
{
    const QString path = makeDocument(QStringLiteral("padded.lkb"));
    QVERIFY(!path.isEmpty());
    {
        // No page count in the header, and a file that goes on with nothing
        // for far longer than the database it holds.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(28));
        QCOMPARE(file.write(QByteArray(4, '\0')), qint64(4));
        QVERIFY(file.resize(64LL * 1024 * 1024));
    }
    const QByteArray bytes = sha256Of(path);
    const QStringList before = listing(m_dir->path());
    LarkDocument doc;
    QString error;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!doc.open(path, &error));
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY2(error.contains(QLatin1String("is damaged")), qPrintable(error));
    QCOMPARE(listing(m_dir->path()), before);
    QCOMPARE(sha256Of(path), bytes);
}

void TestFileSafety::killedSavesTemporaryGoesAtNextOpen()
{
    const QString path = makeDocument(QStringLiteral("doc.lkb"));
    QVERIFY(!path.isEmpty());
    // What a Save killed on the way leaves: its temporary and the lock of a
    // program that has ended.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForStarted());
    const qint64 pid = ended.processId();
    QVERIFY(ended.waitForFinished());
    const QString temp = path + QStringLiteral(".AbCdEf.tmp");
    QVERIFY(QFile::copy(path, temp));
    {
        QFile lock(temp + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + "\ntrue\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    LarkDocument doc;
    QVERIFY(doc.open(path));
    QVERIFY(!QFileInfo::exists(temp));
    QVERIFY(!QFileInfo::exists(temp + QStringLiteral(".lock")));
}

void TestFileSafety::fullDiskIsSaid()
{
    const QString path = makeDocument(QStringLiteral("full.lkb"));
    QVERIFY(!path.isEmpty());
    LarkDocument doc;
    QVERIFY(doc.open(path));
    const LarkGid item = doc.model().firstItemGid;
    const QString before = doc.model().item(item)->text;
    // No page more than the file has: what a full disk answers.
    QVERIFY(exec(doc, QStringLiteral("PRAGMA max_page_count=%1")
                          .arg(rows(doc, QStringLiteral("PRAGMA page_count")).value(0).toInt())));
    QVERIFY(!doc.setItemText(item, QString(200000, QLatin1Char('x'))));
    QCOMPARE(doc.model().item(item)->text, before);
    const QString said = doc.writeFailureText(QStringLiteral("fallback"));
    QVERIFY2(said.contains(QLatin1String("is full")), qPrintable(said));
    // Room again, and the same edit holds.
    QVERIFY(exec(doc, QStringLiteral("PRAGMA max_page_count=1073741823")));
    QVERIFY(doc.setItemText(item, QString(200000, QLatin1Char('x'))));
    QCOMPARE(doc.writeFailureText(QStringLiteral("fallback")), QStringLiteral("fallback"));
}

QTEST_GUILESS_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
