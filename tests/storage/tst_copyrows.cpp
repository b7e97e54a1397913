// Copying rows between two document files: values arrive with their storage
// class, every gid and id column is rewritten to the target's numbering, rows
// that would point at nothing stay behind, and a source file cannot steer the
// statements with the names of its columns.

#include "model/larkmodel.h"
#include "storage/db/larkdb.h"
#include "storage/larkrowcopy.h"
#include "documentfixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace dbtest;
using RowMap = LarkRowCopy::RowMap;

namespace {

LarkFolder makeFolder(LarkGid gid, int type, bool system = false)
{
    LarkFolder f;
    f.gid = gid;
    f.type = quint8(type);
    f.system = system;
    f.name = QStringLiteral("folder %1").arg(gid);
    return f;
}

LarkNode makeItem(LarkGid gid, LarkGid nex = 0, LarkGid prv = 0, LarkGid par = 0, LarkGid sis = 0, int lvl = 1)
{
    LarkNode n;
    n.gid = gid;
    n.nex = nex;
    n.prv = prv;
    n.par = par;
    n.sis = sis;
    n.lvl = quint8(lvl);
    return n;
}

} // namespace

class TestCopyRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nextIdOfATable_data();
    void nextIdOfATable();
    void missingColumnIsAnErrorNotAText();
    void valuesKeepTheirStorageClass_data();
    void valuesKeepTheirStorageClass();
    void everySchemaColumnTravels_data();
    void everySchemaColumnTravels();
    void craftedColumnNamesChangeNothing();
    void itemRowTakesTheTargetLinks();
    void lookupValuesFollowTheCopiedItems_data();
    void lookupValuesFollowTheCopiedItems();
    void dependenciesNeedBothEnds_data();
    void dependenciesNeedBothEnds();
    void sharedSystemFolderKeepsItsOwnRows();
    void alarmsShareOneNamedAlarmCopy();
    void missingNamedAlarmFailsAndRollsBack();
    void copiedItemsLeadTheTopLevelList();
    void labelSetIsRenumbered();
    void relatedDatesTakeFreshIds();

private:
    sqlite3 *src() { return m_source->connection(); }
    sqlite3 *dst() { return m_target->connection(); }
    LarkRowCopy &copier()
    {
        m_copy = std::make_unique<LarkRowCopy>(*m_source, m_sourceModel, *m_target, m_targetModel, m_work,
                                               m_folderMap, m_itemMap);
        return *m_copy;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDB> m_source;
    std::unique_ptr<LarkDB> m_target;
    LarkModel m_sourceModel;
    LarkModel m_targetModel;
    LarkModel m_work;
    LarkRowCopy::GidMap m_folderMap;
    LarkRowCopy::GidMap m_itemMap;
    std::unique_ptr<LarkRowCopy> m_copy;
};

void TestCopyRows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_source = std::make_unique<LarkDB>();
    m_target = std::make_unique<LarkDB>();
    QVERIFY(m_source->open(m_dir->filePath(QStringLiteral("source.lkb"))) && m_source->createSchema());
    QVERIFY(m_target->open(m_dir->filePath(QStringLiteral("target.lkb"))) && m_target->createSchema());
    m_sourceModel = LarkModel();
    m_targetModel = LarkModel();
    m_work = LarkModel();
    m_folderMap.clear();
    m_itemMap.clear();
}

void TestCopyRows::cleanup()
{
    m_copy.reset();
    m_source.reset();
    m_target.reset();
    m_dir.reset();
}

void TestCopyRows::nextIdOfATable_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QByteArray>("column");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("empty table") << QByteArray() << QByteArray("id") << qint64(1);
    QTest::newRow("largest id 7")
        << QByteArray("INSERT INTO related_dates(id,parent_item_gid) VALUES(3,1),(7,1),(5,1)") << QByteArray("id")
        << qint64(8);
    QTest::newRow("no such column") << QByteArray() << QByteArray("nope") << qint64(-1);
}

void TestCopyRows::nextIdOfATable()
{
    QFETCH(QByteArray, setup);
    QFETCH(QByteArray, column);
    QFETCH(qint64, expected);
    if (!setup.isEmpty())
        QVERIFY(exec(dst(), setup));
    QCOMPARE(LarkRowCopy::nextId(dst(), "related_dates", column.constData()), expected);
}

void TestCopyRows::missingColumnIsAnErrorNotAText()
{
    // SQLite reads an unknown double-quoted name as a string constant; a
    // misspelt column must fail the read instead of copying its own name.
    QVERIFY(exec(src(), "INSERT INTO related_dates(id,parent_item_gid) VALUES(1,40)"));
    QList<RowMap> read;
    QVERIFY(!LarkRowCopy::selectRows(src(), "related_dates", {"id", "nope"}, nullptr, 0, read));
    QVERIFY(read.isEmpty());
    QVERIFY(!LarkRowCopy::selectRows(src(), "related_dates", {"id"}, "nope", 1, read));
}

void TestCopyRows::valuesKeepTheirStorageClass_data()
{
    QTest::addColumn<QByteArray>("literal");
    QTest::newRow("null") << QByteArray("NULL");
    QTest::newRow("blob with zero bytes") << QByteArray("X'00FF0010'");
    QTest::newRow("empty blob") << QByteArray("X''");
    QTest::newRow("utf-8 text") << QByteArray("'Grüße ✓ 日本'");
    QTest::newRow("empty text") << QByteArray("''");
    QTest::newRow("integer") << QByteArray("-9007199254740993");
    QTest::newRow("real") << QByteArray("2.5");
}

void TestCopyRows::valuesKeepTheirStorageClass()
{
    QFETCH(QByteArray, literal);
    // attachments.data is declared BLOB, so SQLite stores every value as given.
    QVERIFY(exec(src(), "INSERT INTO attachments(item_gid,id,mime_type,data) VALUES(1,1,'image/png'," + literal + ")"));
    QList<RowMap> read;
    QVERIFY(LarkRowCopy::selectRows(src(), "attachments", LarkRowCopy::schemaColumns("attachments"), nullptr, 0, read));
    QCOMPARE(read.size(), 1);
    QVERIFY(LarkRowCopy::insertRow(dst(), "attachments", read.first()));
    const QByteArray probe = "SELECT typeof(data), quote(data), typeof(mime_type), mime_type FROM attachments";
    QCOMPARE(rows(dst(), probe), rows(src(), probe));
}

void TestCopyRows::everySchemaColumnTravels_data()
{
    QTest::addColumn<QByteArray>("table");
    for (const char *table : {"folders", "popup_choices", "items", "item_folder_values", "format_runs",
                              "folder_value_format_runs", "attachments", "item_dependencies", "item_alarms",
                              "named_alarms", "related_dates", "outline_label_sets", "outline_labels",
                              "folder_items"})
        QTest::newRow(table) << QByteArray(table);
}

void TestCopyRows::everySchemaColumnTravels()
{
    // A column the schema gains but the copy does not know would be dropped
    // from every copied row without a word.
    QFETCH(QByteArray, table);
    const QList<QByteArray> inFile = LarkRowCopy::tableColumns(dst(), table.constData());
    QVERIFY(!inFile.isEmpty());
    QCOMPARE(LarkRowCopy::schemaColumns(table.constData()), inFile);
}

void TestCopyRows::craftedColumnNamesChangeNothing()
{
    QVERIFY(exec(src(), "ALTER TABLE items ADD COLUMN \"x) VALUES(1); DROP TABLE items; --\" TEXT DEFAULT 'boom'"));
    QVERIFY(exec(src(), "ALTER TABLE items ADD COLUMN extra INTEGER DEFAULT 7"));
    QVERIFY(exec(src(), "ALTER TABLE item_folder_values ADD COLUMN \"a\"\"b\" TEXT DEFAULT 'q'"));
    QVERIFY(exec(src(), "INSERT INTO items(gid,text,done,font_family) VALUES(40,'crafted',1,'Serif')"));
    QVERIFY(exec(src(), "INSERT INTO item_folder_values(item_gid,folder_gid,value) VALUES(40,0,'v')"));
    const QStringList schemaBefore = schema(dst());

    m_itemMap.insert(40, 500);
    m_work.items.insert(500, makeItem(500));
    LarkRowCopy &copy = copier();
    QVERIFY(copy.copyTable("items", [&](RowMap &row) { return copy.remapItemRow(row); }));
    QVERIFY(copy.copyTable("item_folder_values",
                           [&](RowMap &row) { return copy.remapItemDataRow("item_folder_values", row); }));

    QCOMPARE(schema(dst()), schemaBefore);
    QCOMPARE(rows(dst(), "SELECT gid,text,done,font_family FROM items"),
             QStringList{QStringLiteral("i:500|t:crafted|i:1|t:Serif")});
    QCOMPARE(rows(dst(), "SELECT item_gid,folder_gid,value FROM item_folder_values"),
             QStringList{QStringLiteral("i:500|i:0|t:v")});
    // The source is only read.
    QCOMPARE(rows(src(), "SELECT gid FROM items"), QStringList{QStringLiteral("i:40")});
}

void TestCopyRows::itemRowTakesTheTargetLinks()
{
    QVERIFY(exec(src(), "INSERT INTO items(gid,nex,prv,par,sis,lvl,text,home_folder,linked_to,text_color) "
                        "VALUES(40,41,0,0,0,1,'parent',30,41,255),(41,0,40,40,0,2,'child',31,99,-1)"));
    m_folderMap.insert(30, 300);
    m_itemMap.insert(40, 500);
    m_itemMap.insert(41, 501);
    m_work.items.insert(500, makeItem(500, 501, 7, 0, 0, 1));
    m_work.items.insert(501, makeItem(501, 0, 500, 500, 0, 2));
    LarkRowCopy &copy = copier();
    QVERIFY(copy.copyTable("items", [&](RowMap &row) { return copy.remapItemRow(row); }));
    // Home folder 31 and linked item 99 are not copied: they become 0.
    QCOMPARE(rows(dst(), "SELECT gid,nex,prv,par,sis,lvl,text,home_folder,linked_to,text_color FROM items "
                         "ORDER BY gid"),
             (QStringList{QStringLiteral("i:500|i:501|i:7|i:0|i:0|i:1|t:parent|i:300|i:501|i:255"),
                          QStringLiteral("i:501|i:0|i:500|i:500|i:0|i:2|t:child|i:0|i:0|i:-1")}));
}

void TestCopyRows::lookupValuesFollowTheCopiedItems_data()
{
    QTest::addColumn<int>("folderType");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("written");
    const int lookup = LarkFolder::Lookup;
    QTest::newRow("only 40 copied") << lookup << "12,,40" << QStringList{QStringLiteral("t:901")};
    QTest::newRow("both copied, order kept") << lookup << "41,40" << QStringList{QStringLiteral("t:902,901")};
    QTest::newRow("none copied") << lookup << "12,13" << QStringList{};
    QTest::newRow("not a number") << lookup << "abc,40x" << QStringList{};
    QTest::newRow("text folder unchanged") << int(LarkFolder::Text) << "12,,40"
                                           << QStringList{QStringLiteral("t:12,,40")};
}

void TestCopyRows::lookupValuesFollowTheCopiedItems()
{
    QFETCH(int, folderType);
    QFETCH(QString, value);
    QFETCH(QStringList, written);
    m_sourceModel.folders.insert(30, makeFolder(30, folderType));
    m_folderMap.insert(30, 300);
    m_itemMap.insert(50, 900);
    m_itemMap.insert(40, 901);
    m_itemMap.insert(41, 902);
    QVERIFY(exec(src(), "INSERT INTO item_folder_values(item_gid,folder_gid,value) VALUES(50,30,'"
                            + value.toUtf8() + "')"));
    LarkRowCopy &copy = copier();
    QVERIFY(copy.copyTable("item_folder_values",
                           [&](RowMap &row) { return copy.remapItemDataRow("item_folder_values", row); }));
    if (written.isEmpty())
        QCOMPARE(rows(dst(), "SELECT value FROM item_folder_values"), QStringList{});
    else
        QCOMPARE(rows(dst(), "SELECT value FROM item_folder_values WHERE item_gid=900 AND folder_gid=300"), written);
}

void TestCopyRows::dependenciesNeedBothEnds_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("plain, both copied") << QByteArray("40,41,0") << QStringList{QStringLiteral("i:500|i:501|i:0")};
    QTest::newRow("in a copied folder") << QByteArray("40,41,30") << QStringList{QStringLiteral("i:500|i:501|i:300")};
    QTest::newRow("on an item left behind") << QByteArray("40,77,0") << QStringList{};
    QTest::newRow("of an item left behind") << QByteArray("77,40,0") << QStringList{};
    QTest::newRow("in a folder left behind") << QByteArray("40,41,31") << QStringList{};
}

void TestCopyRows::dependenciesNeedBothEnds()
{
    QFETCH(QByteArray, row);
    QFETCH(QStringList, written);
    m_folderMap.insert(30, 300);
    m_itemMap.insert(40, 500);
    m_itemMap.insert(41, 501);
    QVERIFY(exec(src(), "INSERT INTO item_dependencies(item_gid,depends_on_gid,folder_gid) VALUES(" + row + ")"));
    // The dependent item's other rows travel whatever happens to the relation.
    QVERIFY(exec(src(), "INSERT INTO format_runs(item_gid,char_pos,style_mask) VALUES(40,0,4)"));
    LarkRowCopy &copy = copier();
    for (const char *table : {"item_dependencies", "format_runs"})
        QVERIFY(copy.copyTable(table, [&](RowMap &r) { return copy.remapItemDataRow(table, r); }));
    QCOMPARE(rows(dst(), "SELECT item_gid,depends_on_gid,folder_gid FROM item_dependencies"), written);
    QCOMPARE(rows(dst(), "SELECT item_gid,char_pos,style_mask FROM format_runs"),
             QStringList{QStringLiteral("i:500|i:0|i:4")});
}

void TestCopyRows::sharedSystemFolderKeepsItsOwnRows()
{
    // Folder 13 is a system folder in both files: the target keeps its row,
    // name and choices; folder 60 is new and goes below it as 200.
    QVERIFY(exec(src(), "INSERT INTO folders(gid,name,type,system,par) VALUES(13,'PhoneBook elsewhere',3,1,0),"
                        "(60,'Status',4,0,13)"));
    QVERIFY(exec(src(), "INSERT INTO popup_choices(folder_gid,seq,label) VALUES(13,0,'src choice'),"
                        "(60,0,'open'),(60,1,'closed')"));
    QVERIFY(exec(dst(), "INSERT INTO folders(gid,name,type,system,nex) VALUES(13,'PhoneBook',3,1,0)"));
    QVERIFY(exec(dst(), "INSERT INTO popup_choices(folder_gid,seq,label) VALUES(13,0,'own choice')"));

    m_sourceModel.folders.insert(13, makeFolder(13, 3, true));
    m_sourceModel.folders.insert(60, makeFolder(60, 4));
    m_targetModel.folders.insert(13, makeFolder(13, 3, true));
    m_targetModel.nextGid = 200;
    m_work = m_targetModel;
    const LarkGid newGid = m_work.createSubFolder(13, QStringLiteral("Status"), 4);
    QVERIFY(newGid != 0);
    m_folderMap.insert(13, 13);
    m_folderMap.insert(60, newGid);

    LarkRowCopy &copy = copier();
    QVERIFY(copy.copyDataRows());
    QCOMPARE(rows(dst(), "SELECT gid,name,system,par FROM folders ORDER BY gid"),
             (QStringList{QStringLiteral("i:13|t:PhoneBook|i:1|i:0"),
                          QStringLiteral("i:%1|t:Status|i:0|i:13").arg(newGid)}));
    QCOMPARE(rows(dst(), "SELECT folder_gid,seq,label FROM popup_choices ORDER BY folder_gid,seq"),
             (QStringList{QStringLiteral("i:13|i:0|t:own choice"), QStringLiteral("i:%1|i:0|t:open").arg(newGid),
                          QStringLiteral("i:%1|i:1|t:closed").arg(newGid)}));
    // The shared folder's links now lead to its new child.
    QCOMPARE(rows(dst(), "SELECT nex FROM folders WHERE gid=13"), QStringList{QStringLiteral("i:%1").arg(newGid)});
}

void TestCopyRows::alarmsShareOneNamedAlarmCopy()
{
    QVERIFY(exec(src(), "INSERT INTO named_alarms(id,name,seq,play_sound) VALUES(4,'Ring',0,1),(5,'Unused',1,0)"));
    QVERIFY(exec(src(), "INSERT INTO item_alarms(id,named_alarm_id,item_gid,trigger_dt,note) VALUES"
                        "(1,4,40,'2026-01-01T09:00:00','a'),(2,4,41,'2026-01-02T09:00:00','b'),"
                        "(3,0,41,'2026-01-03T09:00:00','c'),(4,5,77,'','not copied')"));
    QVERIFY(exec(dst(), "INSERT INTO named_alarms(id,name,seq) VALUES(9,'Own',0)"));
    QVERIFY(exec(dst(), "INSERT INTO item_alarms(id,named_alarm_id,item_gid) VALUES(6,9,1)"));
    m_itemMap.insert(40, 500);
    m_itemMap.insert(41, 501);
    QVERIFY(copier().copyDataRows());
    QCOMPARE(rows(dst(), "SELECT id,name,seq,play_sound FROM named_alarms ORDER BY id"),
             (QStringList{QStringLiteral("i:9|t:Own|i:0|i:0"), QStringLiteral("i:10|t:Ring|i:10|i:1")}));
    QCOMPARE(rows(dst(), "SELECT id,named_alarm_id,item_gid,trigger_dt,note FROM item_alarms ORDER BY id"),
             (QStringList{QStringLiteral("i:6|i:9|i:1|t:|t:"),
                          QStringLiteral("i:7|i:10|i:500|t:2026-01-01T09:00:00|t:a"),
                          QStringLiteral("i:8|i:10|i:501|t:2026-01-02T09:00:00|t:b"),
                          QStringLiteral("i:9|i:0|i:501|t:2026-01-03T09:00:00|t:c")}));
}

void TestCopyRows::missingNamedAlarmFailsAndRollsBack()
{
    QVERIFY(exec(src(), "INSERT INTO items(gid,text) VALUES(40,'with alarm')"));
    QVERIFY(exec(src(), "INSERT INTO item_alarms(id,named_alarm_id,item_gid) VALUES(1,33,40)"));
    m_itemMap.insert(40, 500);
    m_work.items.insert(500, makeItem(500));
    const QStringList before = dump(dst());
    LarkRowCopy &copy = copier();
    QVERIFY(!m_target->transaction([&] { return copy.copyDataRows(); }));
    QVERIFY(!copy.errorText().isEmpty());
    QCOMPARE(dump(dst()), before);
}

void TestCopyRows::copiedItemsLeadTheTopLevelList()
{
    // Target folder 4 lists a, b at top level; the copied c, d join it.
    const LarkGid a = 10, b = 11, c = 500, d = 501;
    m_targetModel.folders.insert(4, makeFolder(4, 1, true));
    m_targetModel.tliLists.insert(4, {a, b});
    m_targetModel.nextGid = 502;
    QVERIFY(m_target->saveTliItems(m_targetModel.tliLists));
    m_work = m_targetModel;
    m_sourceModel.folders.insert(4, makeFolder(4, 1, true));
    m_sourceModel.tliLists.insert(4, {70, 71, 72});
    m_sourceModel.folderItemLists.insert(4, {71, 70});
    m_folderMap.insert(4, 4);
    m_itemMap.insert(70, c);
    m_itemMap.insert(71, d);
    QVERIFY(copier().copyDataRows());
    QCOMPARE(rows(dst(), "SELECT item_gid FROM tli_items WHERE folder_gid=4 ORDER BY seq"),
             (QStringList{QStringLiteral("i:500"), QStringLiteral("i:501"), QStringLiteral("i:10"),
                          QStringLiteral("i:11")}));
    QCOMPARE(rows(dst(), "SELECT folder_gid,item_gid FROM folder_items ORDER BY pk"),
             (QStringList{QStringLiteral("i:4|i:501"), QStringLiteral("i:4|i:500")}));
    QCOMPARE(m_target->getNextGid(), LarkGid(502));
}

void TestCopyRows::labelSetIsRenumbered()
{
    QVERIFY(exec(src(), "INSERT INTO outline_label_sets(id,name,seq,system) VALUES(5,'Legal',2,1),(6,'Other',3,0)"));
    QVERIFY(exec(src(), "INSERT INTO outline_labels(set_id,id,name,seq,label) VALUES(5,1,'L1',0,'I'),"
                        "(5,2,'L2',1,'A'),(6,1,'X',0,'x')"));
    LarkRowCopy &copy = copier();
    QVERIFY(copy.copyLabelSet(5, 12));
    QVERIFY(copy.copyLabelSet(99, 13)); // no such set: nothing to write
    QCOMPARE(rows(dst(), "SELECT id,name,seq,system FROM outline_label_sets"),
             QStringList{QStringLiteral("i:12|t:Legal|i:12|i:0")});
    QCOMPARE(rows(dst(), "SELECT set_id,id,name,seq,label FROM outline_labels ORDER BY id"),
             (QStringList{QStringLiteral("i:12|i:1|t:L1|i:0|t:I"), QStringLiteral("i:12|i:2|t:L2|i:1|t:A")}));
}

void TestCopyRows::relatedDatesTakeFreshIds()
{
    QVERIFY(exec(src(), "INSERT INTO related_dates(id,parent_item_gid,description,date) VALUES"
                        "(1,40,'kick-off','2026-03-01'),(2,77,'elsewhere',''),(3,40,'review','2026-04-01')"));
    QVERIFY(exec(dst(), "INSERT INTO related_dates(id,parent_item_gid,description) VALUES(4,1,'own')"));
    m_itemMap.insert(40, 500);
    QVERIFY(copier().copyDataRows());
    QCOMPARE(rows(dst(), "SELECT id,parent_item_gid,description,date FROM related_dates ORDER BY id"),
             (QStringList{QStringLiteral("i:4|i:1|t:own|t:"), QStringLiteral("i:5|i:500|t:kick-off|t:2026-03-01"),
                          QStringLiteral("i:6|i:500|t:review|t:2026-04-01")}));
}

QTEST_GUILESS_MAIN(TestCopyRows)
#include "tst_copyrows.moc"
