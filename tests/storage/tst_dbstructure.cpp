// Saving the outline structure: after any edit the file holds exactly the
// model's links, levels, folder item lists, top-level lists and gid counter,
// only rows that changed are written, and a failed or rolled-back save never
// leaves the file and the layer's idea of it apart.

#include "model/larkmodel.h"
#include "platform/networkdrive.h"
#include "storage/db/larkdb.h"
#include "documentfixture.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace dbtest;

namespace {

using Order = QList<QPair<LarkGid, int>>; // items in outline order with their levels

// A model whose four links follow from the outline order and the levels.
void relink(LarkModel &m, const Order &order)
{
    m.items.clear();
    QHash<int, LarkGid> lastAtLevel;
    for (qsizetype i = 0; i < order.size(); ++i) {
        const auto [gid, lvl] = order.at(i);
        LarkNode n;
        n.gid = gid;
        n.lvl = quint8(lvl);
        n.text = QStringLiteral("item %1").arg(gid);
        n.prv = i > 0 ? order.at(i - 1).first : 0;
        n.nex = i + 1 < order.size() ? order.at(i + 1).first : 0;
        n.par = lvl > 1 ? lastAtLevel.value(lvl - 1) : 0;
        if (const LarkGid before = lastAtLevel.value(lvl))
            m.items[before].sis = gid;
        for (auto it = lastAtLevel.begin(); it != lastAtLevel.end();)
            it = it.key() > lvl ? lastAtLevel.erase(it) : std::next(it);
        lastAtLevel[lvl] = gid;
        m.items.insert(gid, n);
    }
    m.firstItemGid = order.isEmpty() ? 0 : order.first().first;
}

Order baseOrder()
{
    Order o;
    LarkGid g = 100;
    for (int top = 0; top < 3; ++top) {
        o.append({g++, 1});
        for (int child = 0; child < 4; ++child) {
            o.append({g++, 2});
            if (child == 1)
                o.append({g++, 3});
        }
    }
    return o;
}

LarkModel baseModel()
{
    LarkModel m;
    const Order o = baseOrder();
    relink(m, o);
    QList<LarkGid> all;
    QList<LarkGid> some;
    QList<LarkGid> top;
    for (const auto &[gid, lvl] : o) {
        all.append(gid);
        if (gid % 3 == 0)
            some.append(gid);
        if (lvl == 1)
            top.append(gid);
    }
    m.folderItemLists = {{4, all}, {11, some}, {12, {all.at(2), all.at(5)}}};
    m.tliLists = {{4, top}, {11, some}};
    m.nextGid = 200;
    return m;
}

struct FileState
{
    QMap<LarkGid, QString> links;          // gid -> "nex prv par sis lvl"
    QMap<LarkGid, QList<LarkGid>> lists;   // folder_items by pk
    QMap<LarkGid, QStringList> listRows;   // folder -> "pk:item" rows
    QMap<LarkGid, QList<LarkGid>> tli;     // tli_items by seq, seq checked to run from 0
    QString nextGid;
};

FileState readFile(sqlite3 *db)
{
    FileState s;
    for (const QString &r : rows(db, "SELECT gid, nex, prv, par, sis, lvl FROM items")) {
        QStringList c = r.split(QLatin1Char('|'));
        const LarkGid gid = c.takeFirst().mid(2).toULongLong();
        s.links.insert(gid, c.join(QLatin1Char(' ')));
    }
    for (const QString &r : rows(db, "SELECT folder_gid, item_gid, pk FROM folder_items ORDER BY pk")) {
        const QStringList c = r.split(QLatin1Char('|'));
        const LarkGid f = c.at(0).mid(2).toULongLong();
        s.lists[f].append(c.at(1).mid(2).toULongLong());
        s.listRows[f].append(c.at(2) + QLatin1Char(':') + c.at(1));
    }
    for (const QString &r : rows(db, "SELECT folder_gid, seq, item_gid FROM tli_items ORDER BY folder_gid, seq")) {
        const QStringList c = r.split(QLatin1Char('|'));
        QList<LarkGid> &l = s.tli[c.at(0).mid(2).toULongLong()];
        if (c.at(1) != QStringLiteral("i:%1").arg(l.size()))
            l.append(0); // a gap in seq shows as a wrong list
        l.append(c.at(2).mid(2).toULongLong());
    }
    s.nextGid = value(db, "SELECT value FROM metadata WHERE key='next_gid'");
    return s;
}

// Whether two states hold the same structure; the pk numbers may differ.
bool sameContent(const FileState &a, const FileState &b)
{
    return a.links == b.links && a.lists == b.lists && a.tli == b.tli && a.nextGid == b.nextGid;
}

// What the file must hold after saving the model.
FileState expectedState(const LarkModel &m)
{
    FileState s;
    for (auto it = m.items.cbegin(); it != m.items.cend(); ++it) {
        const LarkNode &n = *it;
        s.links.insert(n.gid, QStringLiteral("i:%1 i:%2 i:%3 i:%4 i:%5").arg(n.nex).arg(n.prv).arg(n.par).arg(n.sis).arg(n.lvl));
    }
    for (auto it = m.folderItemLists.cbegin(); it != m.folderItemLists.cend(); ++it) {
        if (!it->isEmpty())
            s.lists.insert(it.key(), *it);
    }
    for (auto it = m.tliLists.cbegin(); it != m.tliLists.cend(); ++it) {
        if (!it->isEmpty())
            s.tli.insert(it.key(), *it);
    }
    s.nextGid = QStringLiteral("t:%1").arg(m.nextGid);
    return s;
}

void insertItems(LarkDB &db, const LarkModel &m)
{
    for (const LarkNode &n : m.items)
        QVERIFY(db.insertItem(n.gid, n.nex, n.prv, n.par, n.sis, n.lvl, n.text, 0, 0, 0));
}

enum StructureEdit {
    MoveDown,
    StructureIndent,
    DeleteItem,
    AppendToList,
    InsertIntoList,
    ReorderList,
    DropList,
    NewList,
    ShortenTli,
    LengthenTli,
    ChangeTli,
    BumpNextGid,
    Nothing,
};

// Applies an edit as the model's structural operations would leave it.
void applyEdit(LarkModel &m, StructureEdit edit, LarkGid *deleted)
{
    Order o = baseOrder();
    *deleted = 0;
    switch (edit) {
    case MoveDown: // the second child of the first item changes place with the third (with its child)
        o.move(4, 5);
        o.move(2, 4);
        o.move(2, 4);
        relink(m, o);
        break;
    case StructureIndent:
        o[6].second = 3;
        relink(m, o);
        break;
    case DeleteItem: {
        *deleted = o.at(7).first;
        o.removeAt(7);
        relink(m, o);
        for (auto &l : m.folderItemLists)
            l.removeAll(*deleted);
        for (auto &l : m.tliLists)
            l.removeAll(*deleted);
        break;
    }
    case AppendToList:
        m.folderItemLists[11].append(101);
        break;
    case InsertIntoList:
        m.folderItemLists[4].insert(3, 150);
        m.folderItemLists[11].insert(1, 151);
        break;
    case ReorderList:
        m.folderItemLists[4].move(1, 10);
        break;
    case DropList:
        m.folderItemLists.remove(11);
        m.folderItemLists[12].clear();
        break;
    case NewList:
        m.folderItemLists.insert(13, {105, 101});
        break;
    case ShortenTli:
        m.tliLists[4].removeLast();
        m.tliLists.remove(11);
        break;
    case LengthenTli:
        m.tliLists[4].append(101);
        m.tliLists.insert(13, {102});
        break;
    case ChangeTli:
        m.tliLists[4].move(0, 2);
        break;
    case BumpNextGid:
        m.nextGid = 201;
        break;
    case Nothing:
        break;
    }
}

// Edits of a long top-level list, as moves, drags and deletions leave it.
enum LongListEdit {
    PutInFront,
    TakeFront,
    FrontToEnd,
    EndToFront,
    SwapFarApart,
    CloseChanges,
    DistantChanges,
    ReplaceAll,
    Lengthen,
    Shorten,
    Clear,
};

QList<LarkGid> longList()
{
    QList<LarkGid> list;
    for (LarkGid g = 1000; g < 1200; ++g)
        list.append(g);
    return list;
}

void applyLongListEdit(QList<LarkGid> &list, LongListEdit edit)
{
    switch (edit) {
    case PutInFront:
        list.prepend(5000);
        break;
    case TakeFront:
        list.removeFirst();
        break;
    case FrontToEnd:
        list.move(0, list.size() - 1);
        break;
    case EndToFront:
        list.move(list.size() - 1, 0);
        break;
    case SwapFarApart:
        list.swapItemsAt(10, 150);
        break;
    case CloseChanges: // a few equal positions between changed ones
        for (qsizetype i : {20, 30, 40, 41})
            list[i] += 5000;
        break;
    case DistantChanges: // many equal positions between changed ones
        for (qsizetype i : {20, 60, 100, 199})
            list[i] += 5000;
        break;
    case ReplaceAll:
        for (LarkGid &g : list)
            g += 5000;
        list.append(9000);
        break;
    case Lengthen:
        for (LarkGid g = 6000; g < 6100; ++g)
            list.append(g);
        break;
    case Shorten:
        list.remove(100, 60);
        break;
    case Clear:
        list.clear();
        break;
    }
}

// The rows of tli_items an edit of one list must write: one per position whose
// gid differs or that is new, and the rows of the dropped tail.
QString rowsToWrite(const QList<LarkGid> &old, const QList<LarkGid> &now)
{
    const qsizetype common = std::min(old.size(), now.size());
    qsizetype written = now.size() - common;
    for (qsizetype i = 0; i < common; ++i)
        written += old.at(i) != now.at(i);
    return QStringLiteral("written %1, deleted %2").arg(written).arg(old.size() - common);
}

} // namespace

Q_DECLARE_METATYPE(StructureEdit)
Q_DECLARE_METATYPE(LongListEdit)

class TestDbStructure : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstSaveNumbersTheListsFromZero();
    void everyEditReachesTheFile_data();
    void everyEditReachesTheFile();
    void manyEditsInARowMatchAFreshSave();
    void rolledBackSaveIsWrittenAgain();
    void rowsChangedBehindItsBackAreRepaired();
    void failingSaverLeavesTheFileAsItWas_data();
    void failingSaverLeavesTheFileAsItWas();
    void listsSurviveReopening();
    void itemPutBackIntoAListGetsItsRowBack();
    void itemTakenOutOfAFolder_data();
    void itemTakenOutOfAFolder();
    void cacheFilledWhileOpeningMatchesTheFile_data();
    void cacheFilledWhileOpeningMatchesTheFile();
    void rowsInsertedAfterASaveGetTheModelsLinks_data();
    void rowsInsertedAfterASaveGetTheModelsLinks();
    void longTopLevelListWritesItsChangedRows_data();
    void longTopLevelListWritesItsChangedRows();
    void droppedTopLevelRowsFailTheSave_data();
    void droppedTopLevelRowsFailTheSave();

private:
    sqlite3 *raw() { return m_db.connection(); }
    void saveBase()
    {
        insertItems(m_db, m_base);
        QVERIFY(m_db.saveStructure(m_base));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    LarkDB m_db;
    LarkModel m_base;
    NetworkDrive::FileSystemProbe m_savedProbe;
};

void TestDbStructure::init()
{
    m_savedProbe = NetworkDrive::setFileSystemProbe([](const QString &) { return false; });
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_db.open(m_dir->filePath(QStringLiteral("s.lkb"))));
    QVERIFY(m_db.createSchema());
    m_base = baseModel();
}

void TestDbStructure::cleanup()
{
    m_db.close();
    m_dir.reset();
    NetworkDrive::setFileSystemProbe(m_savedProbe);
}

void TestDbStructure::firstSaveNumbersTheListsFromZero()
{
    LarkModel m;
    relink(m, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    m.folderItemLists = {{20, {3, 1, 2}}, {21, {5, 4}}};
    m.nextGid = 6;
    insertItems(m_db, m);
    QVERIFY(m_db.saveStructure(m));
    const QStringList pks = rows(raw(), "SELECT pk FROM folder_items ORDER BY pk");
    QCOMPARE(pks, QStringList({"i:0", "i:1", "i:2", "i:3", "i:4"}));
    const FileState f = readFile(raw());
    QCOMPARE(f.lists.value(20), QList<LarkGid>({3, 1, 2}));
    QCOMPARE(f.lists.value(21), QList<LarkGid>({5, 4}));
    // Each folder's rows lie together.
    const QStringList first = f.listRows.value(20);
    QVERIFY(first == QStringList({"i:0:i:3", "i:1:i:1", "i:2:i:2"}) || first == QStringList({"i:2:i:3", "i:3:i:1", "i:4:i:2"}));
    QCOMPARE(f.nextGid, QStringLiteral("t:6"));
}

void TestDbStructure::everyEditReachesTheFile_data()
{
    QTest::addColumn<StructureEdit>("edit");
    QTest::newRow("move an item down") << MoveDown;
    QTest::newRow("indent an item") << StructureIndent;
    QTest::newRow("delete an item") << DeleteItem;
    QTest::newRow("append to a folder list") << AppendToList;
    QTest::newRow("insert into folder lists") << InsertIntoList;
    QTest::newRow("reorder a folder list") << ReorderList;
    QTest::newRow("empty folder lists") << DropList;
    QTest::newRow("new folder list") << NewList;
    QTest::newRow("shorter top-level lists") << ShortenTli;
    QTest::newRow("longer top-level lists") << LengthenTli;
    QTest::newRow("reordered top-level list") << ChangeTli;
    QTest::newRow("next gid") << BumpNextGid;
    QTest::newRow("nothing changed") << Nothing;
}

void TestDbStructure::everyEditReachesTheFile()
{
    QFETCH(StructureEdit, edit);
    saveBase();
    const FileState before = readFile(raw());
    QCOMPARE(before.links, expectedState(m_base).links);

    LarkModel edited = m_base;
    LarkGid deleted = 0;
    applyEdit(edited, edit, &deleted);
    // Record which item rows the save touches.
    QVERIFY(exec(raw(), "CREATE TEMP TABLE touched (gid INTEGER);"
                        "CREATE TEMP TRIGGER log_touch AFTER UPDATE ON items BEGIN INSERT INTO touched VALUES (NEW.gid); END"));
    const bool ok = m_db.transaction([&] {
        return (deleted == 0 || m_db.deleteItemRows(deleted)) && m_db.saveStructure(edited);
    });
    QVERIFY(ok);

    const FileState after = readFile(raw());
    const FileState wanted = expectedState(edited);
    QVERIFY(sameContent(after, wanted));

    // Only items whose links or level changed were written ...
    QSet<LarkGid> changed;
    for (auto it = wanted.links.cbegin(); it != wanted.links.cend(); ++it) {
        if (before.links.value(it.key()) != *it)
            changed.insert(it.key());
    }
    QSet<LarkGid> touched;
    for (const QString &r : rows(raw(), "SELECT gid FROM touched"))
        touched.insert(r.mid(2).toULongLong());
    QCOMPARE(touched, changed);
    // ... and the rows of folder lists that did not change kept their numbers.
    for (auto it = before.listRows.cbegin(); it != before.listRows.cend(); ++it) {
        if (edited.folderItemLists.value(it.key()) == m_base.folderItemLists.value(it.key()))
            QCOMPARE(after.listRows.value(it.key()), *it);
    }
}

void TestDbStructure::manyEditsInARowMatchAFreshSave()
{
    saveBase();
    LarkModel m = m_base;
    for (StructureEdit e : {InsertIntoList, MoveDown, ReorderList, NewList, ShortenTli, InsertIntoList, AppendToList}) {
        LarkGid deleted = 0;
        applyEdit(m, e, &deleted);
        QVERIFY(m_db.saveStructure(m));
    }
    m.folderItemLists[4].prepend(160);
    m.folderItemLists[4].insert(5, 161);
    QVERIFY(m_db.saveStructure(m));
    const FileState incremental = readFile(raw());

    LarkDB fresh;
    QVERIFY(fresh.open(m_dir->filePath(QStringLiteral("fresh.lkb"))) && fresh.createSchema());
    insertItems(fresh, m);
    QVERIFY(fresh.saveStructure(m));
    const FileState whole = readFile(fresh.connection());
    QCOMPARE(incremental.links, whole.links);
    QCOMPARE(incremental.lists, whole.lists);
    QCOMPARE(incremental.tli, whole.tli);
    QCOMPARE(incremental.lists, expectedState(m).lists);
}

void TestDbStructure::rolledBackSaveIsWrittenAgain()
{
    saveBase();
    LarkModel edited = m_base;
    LarkGid deleted = 0;
    applyEdit(edited, MoveDown, &deleted);
    edited.folderItemLists[4].insert(2, 170);
    edited.tliLists[4].append(171);
    // The edit saves its structure, then fails later on: everything goes.
    QVERIFY(!m_db.transaction([&] { return m_db.saveStructure(edited) && false; }));
    QCOMPARE(readFile(raw()).links, expectedState(m_base).links);
    QCOMPARE(readFile(raw()).lists, expectedState(m_base).lists);
    // Saving the same model again must write it, not take it as already there.
    QVERIFY(m_db.saveStructure(edited));
    const FileState after = readFile(raw());
    QCOMPARE(after.links, expectedState(edited).links);
    QCOMPARE(after.lists, expectedState(edited).lists);
    QCOMPARE(after.tli, expectedState(edited).tli);
}

void TestDbStructure::rowsChangedBehindItsBackAreRepaired()
{
    saveBase();
    QVERIFY(exec(raw(), "UPDATE items SET nex=0, lvl=9 WHERE gid=101;"
                        "DELETE FROM folder_items WHERE item_gid=102;"
                        "DELETE FROM tli_items WHERE folder_gid=4 AND seq=0;"
                        "UPDATE metadata SET value='7' WHERE key='next_gid'"));
    QVERIFY(m_db.saveStructure(m_base));
    const FileState after = readFile(raw());
    const FileState wanted = expectedState(m_base);
    QVERIFY(sameContent(after, wanted));
}

void TestDbStructure::failingSaverLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("trigger");
    QTest::addColumn<int>("saver");
    const QByteArray folderItems = "BEFORE INSERT ON folder_items";
    const QByteArray tli = "BEFORE INSERT ON tli_items";
    QTest::newRow("structure, folder items") << folderItems << 0;
    QTest::newRow("structure, top-level lists") << tli << 0;
    QTest::newRow("structure, item links") << QByteArray("BEFORE UPDATE ON items") << 0;
    QTest::newRow("all top-level lists") << tli << 1;
    QTest::newRow("one top-level list") << tli << 2;
    QTest::newRow("item rows") << QByteArray("BEFORE DELETE ON items") << 3;
    QTest::newRow("folder rows") << QByteArray("BEFORE DELETE ON folders") << 4;
}

void TestDbStructure::failingSaverLeavesTheFileAsItWas()
{
    QFETCH(QByteArray, trigger);
    QFETCH(int, saver);
    saveBase();
    QVERIFY(m_db.insertFolder(4, QStringLiteral("Four"), 3, 0, 0, 2, 0, 0, QString(), 0, 0));
    QVERIFY(m_db.insertFolderLink(4, 101, 102));
    QVERIFY(m_db.saveFolderValueText(101, 4, QStringLiteral("v")));
    LarkModel edited = m_base;
    LarkGid deleted = 0;
    applyEdit(edited, MoveDown, &deleted);
    edited.folderItemLists[4].insert(1, 180);
    edited.tliLists[4].insert(0, 181);

    const auto run = [&] {
        switch (saver) {
        case 0: return m_db.saveStructure(edited);
        case 1: return m_db.saveTliItems(edited.tliLists);
        case 2: return m_db.saveTliItemsOfFolder(4, edited.tliLists.value(4));
        case 3: return m_db.deleteItemRows(101);
        default: return m_db.deleteFolder(4);
        }
    };
    QVERIFY(exec(raw(), "CREATE TEMP TRIGGER refuse " + trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList before = dump(raw());
    QVERIFY(!run());
    QCOMPARE(dump(raw()), before);
    QCOMPARE(m_db.savepointDepth(), 0);

    // Once the cause is gone the same call does its whole work.
    QVERIFY(exec(raw(), "DROP TRIGGER refuse"));
    QVERIFY(run());
    const FileState after = readFile(raw());
    if (saver == 0) {
        QCOMPARE(after.links, expectedState(edited).links);
        QCOMPARE(after.lists, expectedState(edited).lists);
    }
    if (saver <= 1)
        QCOMPARE(after.tli, expectedState(edited).tli);
    if (saver == 2)
        QCOMPARE(after.tli.value(4), edited.tliLists.value(4));
    if (saver == 3)
        QVERIFY(!after.links.contains(101));
}

void TestDbStructure::listsSurviveReopening()
{
    saveBase();
    LarkModel m = m_base;
    LarkGid deleted = 0;
    applyEdit(m, InsertIntoList, &deleted);
    m.folderItemLists[4].move(0, 6);
    QVERIFY(m_db.saveStructure(m));
    m_db.close();

    LarkDB again;
    QVERIFY(again.open(m_dir->filePath(QStringLiteral("s.lkb"))) && again.createSchema());
    QHash<LarkGid, QList<LarkGid>> lists;
    again.forEachFolderItemRow([&](LarkGid f, LarkGid i) { lists[f].append(i); });
    QCOMPARE(lists, m.folderItemLists);
    QHash<LarkGid, QList<LarkGid>> tli;
    again.forEachTliItemRow([&](LarkGid f, LarkGid i) { tli[f].append(i); });
    QCOMPARE(tli, m.tliLists);
    QCOMPARE(again.getNextGid(), m.nextGid);
}

// Taking an item out of the middle of folder lists and putting it back, as
// deleting it and undoing does, must write its own rows only: the rows after
// it keep their numbers, and the list ends as it began.
void TestDbStructure::itemPutBackIntoAListGetsItsRowBack()
{
    saveBase();
    const FileState before = readFile(raw());
    LarkModel m = m_base;
    QList<LarkGid> &list = m.folderItemLists[4];
    const qsizetype middle = list.size() / 2;
    const LarkGid taken = list.takeAt(middle);
    QVERIFY(m_db.saveStructure(m));

    QVERIFY(exec(raw(), "CREATE TEMP TABLE written (pk INTEGER);"
                        "CREATE TEMP TRIGGER log_insert AFTER INSERT ON folder_items BEGIN INSERT INTO written VALUES (NEW.pk); END"));
    m.folderItemLists[4].insert(middle, taken);
    QVERIFY(m_db.saveStructure(m));
    const FileState after = readFile(raw());
    QVERIFY(sameContent(after, expectedState(m)));
    QCOMPARE(after.listRows.value(4), before.listRows.value(4));
    QCOMPARE(rows(raw(), "SELECT pk FROM written").size(), 1);

    // A new item between two rows with no number free between them still
    // lands in its place.
    m.folderItemLists[4].insert(middle, 150);
    QVERIFY(m_db.saveStructure(m));
    QVERIFY(sameContent(readFile(raw()), expectedState(m)));
}

void TestDbStructure::itemTakenOutOfAFolder_data()
{
    QTest::addColumn<bool>("listedTwice");
    QTest::addColumn<bool>("writtenBehind");
    QTest::newRow("listed once") << false << false;
    QTest::newRow("listed twice") << true << false;
    QTest::newRow("after a write behind the layer") << false << true;
}

// Taking an item out of one folder removes exactly its rows there, other
// folders keep theirs, and the next save finds nothing left to write.
void TestDbStructure::itemTakenOutOfAFolder()
{
    QFETCH(bool, listedTwice);
    QFETCH(bool, writtenBehind);
    saveBase();
    LarkModel m = m_base;
    QList<LarkGid> &list = m.folderItemLists[4];
    // One from the middle that another folder lists too.
    LarkGid taken = 0;
    for (qsizetype i = list.size() / 2; i < list.size() && taken == 0; ++i) {
        if (m.folderItemLists.value(11).contains(list.at(i)))
            taken = list.at(i);
    }
    QVERIFY(taken != 0);
    if (listedTwice) {
        list.append(taken);
        QVERIFY(m_db.saveStructure(m));
    }
    if (writtenBehind)
        QVERIFY(exec(raw(), "UPDATE metadata SET value=value WHERE key='next_gid'"));
    list.removeAll(taken);
    QVERIFY(m_db.deleteFolderItem(4, taken));
    QCOMPARE(readFile(raw()).lists, expectedState(m).lists);
    const qint64 before = sqlite3_total_changes64(raw());
    QVERIFY(m_db.saveStructure(m));
    QCOMPARE(sqlite3_total_changes64(raw()) - before, 0);
    QVERIFY(sameContent(readFile(raw()), expectedState(m)));
}

void TestDbStructure::cacheFilledWhileOpeningMatchesTheFile_data()
{
    QTest::addColumn<int>("between");
    QTest::newRow("plain reads") << 0;
    QTest::newRow("a write between the reads") << 1;
    QTest::newRow("a read left out") << 2;
    QTest::newRow("rows that repeat the expected lists") << 3;
    QTest::newRow("rows that part from the expected lists") << 4;
}

// Opening fills the structure cache from the loader's own reads. Whatever
// happened in between, the next save must leave the file exactly as the model
// says; with plain reads it must also write only what changed.
void TestDbStructure::cacheFilledWhileOpeningMatchesTheFile()
{
    QFETCH(int, between);
    saveBase();
    m_db.close();
    QVERIFY(m_db.open(m_dir->filePath(QStringLiteral("s.lkb"))) && m_db.createSchema());

    m_db.beginStructureFill();
    if (between == 3)
        m_db.expectFolderItemLists(m_base.folderItemLists);
    if (between == 4) {
        LarkDB::GidLists expected = m_base.folderItemLists;
        expected[4][3] = 999;      // differs in the middle
        expected[11].append(998);  // longer than the rows
        expected[12].removeLast(); // shorter than the rows
        expected.insert(13, {101}); // a list the file does not hold
        m_db.expectFolderItemLists(expected);
    }
    m_db.forEachItemRow([](LarkGid, LarkGid, LarkGid, LarkGid, LarkGid, int, const QString &, int, int, int, LarkGid,
                           int, int, LarkGid, int) {});
    if (between == 1) // written after its row was read: the filled cache is stale
        QVERIFY(m_db.updateItemLinks(100, 999, 0, 0, 999));
    if (between != 2)
        m_db.forEachFolderItemRow([](LarkGid, LarkGid) {});
    m_db.forEachTliItemRow([](LarkGid, LarkGid) {});
    m_db.endStructureFill();

    LarkModel edited = m_base;
    LarkGid deleted = 0;
    applyEdit(edited, MoveDown, &deleted);
    QVERIFY(exec(raw(), "CREATE TEMP TABLE touched (gid INTEGER);"
                        "CREATE TEMP TRIGGER log_touch AFTER UPDATE ON items BEGIN INSERT INTO touched VALUES (NEW.gid); END"));
    const FileState before = readFile(raw());
    QVERIFY(m_db.saveStructure(edited));

    const FileState after = readFile(raw());
    const FileState wanted = expectedState(edited);
    QVERIFY(sameContent(after, wanted));
    // The edit moved items only: a cache that knows the file writes no list row.
    QCOMPARE(after.listRows, before.listRows);
    if (between == 0 || between >= 3) {
        const FileState base = expectedState(m_base);
        qsizetype changed = 0;
        for (auto it = wanted.links.cbegin(); it != wanted.links.cend(); ++it)
            changed += base.links.value(it.key()) != *it;
        QCOMPARE(rows(raw(), "SELECT gid FROM touched").size(), changed);
    }
}

void TestDbStructure::rowsInsertedAfterASaveGetTheModelsLinks_data()
{
    QTest::addColumn<bool>("hadRow");
    QTest::addColumn<LarkGid>("gid");
    QTest::newRow("item that had no row yet") << false << LarkGid(300);
    QTest::newRow("item deleted and inserted again") << true << LarkGid(105);
    // The file's rows come in gid order; this one arrives below all of them.
    QTest::newRow("item whose gid is below every other") << false << LarkGid(50);
}

void TestDbStructure::rowsInsertedAfterASaveGetTheModelsLinks()
{
    QFETCH(bool, hadRow);
    QFETCH(LarkGid, gid);
    saveBase();
    LarkModel m = m_base;
    if (!hadRow) {
        LarkNode extra;
        extra.gid = gid;
        extra.lvl = 1;
        extra.prv = 117;
        m.items.insert(gid, extra);
        m.items[117].nex = gid;
        QVERIFY(m_db.saveStructure(m)); // the row is written later
    } else {
        QVERIFY(m_db.deleteItemRows(gid)); // an undo puts it back
    }
    // Written with placeholder links, as an insert before its structure save is.
    QVERIFY(m_db.insertItem(gid, 0, 0, 0, 0, 1, QStringLiteral("late"), 0, 0, 0));
    QVERIFY(m_db.saveStructure(m));
    QCOMPARE(readFile(raw()).links, expectedState(m).links);

    // Known now: moving it again writes its row and its neighbours' only.
    QVERIFY(exec(raw(), "CREATE TEMP TABLE touched (gid INTEGER);"
                        "CREATE TEMP TRIGGER log_touch AFTER UPDATE ON items BEGIN INSERT INTO touched VALUES (NEW.gid); END"));
    LarkModel moved = m;
    moved.items[gid].lvl = quint8(m.item(gid)->lvl + 1);
    QVERIFY(m_db.saveStructure(moved));
    QCOMPARE(readFile(raw()).links, expectedState(moved).links);
    QCOMPARE(rows(raw(), "SELECT gid FROM touched").size(), 1);
}

void TestDbStructure::longTopLevelListWritesItsChangedRows_data()
{
    QTest::addColumn<LongListEdit>("edit");
    QTest::newRow("an item put in at the front") << PutInFront;
    QTest::newRow("the front item taken out") << TakeFront;
    QTest::newRow("the front item moved to the end") << FrontToEnd;
    QTest::newRow("the last item moved to the front") << EndToFront;
    QTest::newRow("two items far apart swapped") << SwapFarApart;
    QTest::newRow("changes close together") << CloseChanges;
    QTest::newRow("changes far apart") << DistantChanges;
    QTest::newRow("every item replaced, one more") << ReplaceAll;
    QTest::newRow("a long tail added") << Lengthen;
    QTest::newRow("items taken out of the middle") << Shorten;
    QTest::newRow("the list emptied") << Clear;
}

// A top-level list stores each item's position, so one edit may renumber
// thousands of rows. Whichever stretches of the list the edit changed, the
// file ends with exactly the rows a whole rewrite gives, numbered from 0, and
// only the rows whose gid changed were written; a second edit over the rows
// the first wrote does the same.
void TestDbStructure::longTopLevelListWritesItsChangedRows()
{
    QFETCH(LongListEdit, edit);
    m_base.tliLists.insert(4, longList());
    saveBase();
    QVERIFY(exec(raw(), "CREATE TEMP TABLE written (kind TEXT);"
                        "CREATE TEMP TRIGGER log_update AFTER UPDATE ON tli_items BEGIN INSERT INTO written VALUES ('u'); END;"
                        "CREATE TEMP TRIGGER log_insert AFTER INSERT ON tli_items BEGIN INSERT INTO written VALUES ('i'); END;"
                        "CREATE TEMP TRIGGER log_delete AFTER DELETE ON tli_items BEGIN INSERT INTO written VALUES ('d'); END"));
    // Rows logged since the last call (a row replaced in place logs as an
    // insert); the log is only read, since a write behind the layer's back
    // would make it rewrite every list.
    qsizetype seenWritten = 0;
    qsizetype seenDeleted = 0;
    const auto written = [&] {
        const qsizetype all = rows(raw(), "SELECT 1 FROM written WHERE kind IN ('u','i')").size();
        const qsizetype deleted = rows(raw(), "SELECT 1 FROM written WHERE kind='d'").size();
        const QString text = QStringLiteral("written %1, deleted %2").arg(all - seenWritten).arg(deleted - seenDeleted);
        seenWritten = all;
        seenDeleted = deleted;
        return text;
    };
    const QList<LarkGid> others = m_base.tliLists.value(11);

    LarkModel m = m_base;
    for (int round = 0; round < 2; ++round) {
        const QList<LarkGid> old = m.tliLists.value(4);
        QList<LarkGid> &list = m.tliLists[4];
        if (round == 0) {
            applyLongListEdit(list, edit);
        } else {
            list.prepend(7000);
            if (list.size() > 100)
                list.move(100, 0);
        }
        if (list.isEmpty())
            m.tliLists.remove(4);
        QVERIFY(m_db.saveStructure(m));
        QCOMPARE(written(), rowsToWrite(old, m.tliLists.value(4)));

        const FileState after = readFile(raw());
        QCOMPARE(after.tli, expectedState(m).tli);
        QCOMPARE(after.tli.value(11), others);

        LarkDB fresh;
        QVERIFY(fresh.open(m_dir->filePath(QStringLiteral("fresh%1.lkb").arg(round))) && fresh.createSchema());
        insertItems(fresh, m);
        QVERIFY(fresh.saveStructure(m));
        const QByteArray table = "SELECT * FROM tli_items ORDER BY folder_gid, seq";
        QCOMPARE(rows(raw(), table), rows(fresh.connection(), table));
    }
}

void TestDbStructure::droppedTopLevelRowsFailTheSave_data()
{
    QTest::addColumn<QByteArray>("trigger");
    QTest::addColumn<int>("added"); // items put in at the front, or appended when negative
    QTest::newRow("a renumbered row") << QByteArray("BEFORE UPDATE ON tli_items WHEN NEW.seq = 150") << 1;
    QTest::newRow("a new row of its own") << QByteArray("BEFORE INSERT ON tli_items WHEN NEW.seq = 200") << 1;
    QTest::newRow("a row of a long new tail") << QByteArray("BEFORE INSERT ON tli_items WHEN NEW.seq = 210") << -20;
}

// A trigger of the file that silently drops a row of a list (RAISE(IGNORE))
// would leave the file short of what the model holds: the save fails and
// leaves the file as it was, and once the trigger is gone it goes through.
void TestDbStructure::droppedTopLevelRowsFailTheSave()
{
    QFETCH(QByteArray, trigger);
    QFETCH(int, added);
    m_base.tliLists.insert(4, longList());
    saveBase();
    LarkModel edited = m_base;
    for (int i = 0; i < std::abs(added); ++i) {
        if (added > 0)
            edited.tliLists[4].prepend(5000 + i);
        else
            edited.tliLists[4].append(5000 + i);
    }
    QVERIFY(exec(raw(), "CREATE TEMP TRIGGER drop_row " + trigger + " BEGIN SELECT RAISE(IGNORE); END"));
    const QStringList before = dump(raw());
    QVERIFY(!m_db.saveStructure(edited));
    QCOMPARE(dump(raw()), before);
    QCOMPARE(m_db.savepointDepth(), 0);

    QVERIFY(exec(raw(), "DROP TRIGGER drop_row"));
    QVERIFY(m_db.saveStructure(edited));
    QCOMPARE(readFile(raw()).tli, expectedState(edited).tli);
}

QTEST_GUILESS_MAIN(TestDbStructure)
#include "tst_dbstructure.moc"
