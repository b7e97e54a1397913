// Copying notepads into another document, or into the same one: the copies get
// fresh ids and names that clash with nothing, their folders come along (system
// folders that agree are shared), their items come with subtrees, ancestors and
// every row that hangs on them, all under new gids; a failed copy leaves the
// target's file and undo exactly as they were.

#include "documentfixture.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

// The source: folders Projects (check) with Status (pop-up) and Ref (lookup
// from Projects) below it, the shared Appointments folder 4, PhoneBook 13
// which the target lacks, and the never-loaded folder row 6. Items:
//   Parent > Task > Sub, Meeting, Other, Call
// Task and Meeting are in Projects; Meeting and Call in Appointments.
const char *const kSourceRows =
    "INSERT INTO folders(gid,nex,prv,par,sis,name,type,system) VALUES"
    " (2,4,0,0,0,'Larkspan Folders',3,1),"
    " (4,50,2,2,50,'Appointments',1,1),"
    " (50,51,4,2,13,'Projects',0,0),"
    " (51,52,50,50,52,'Status',4,0),"
    " (52,13,51,50,0,'Ref',5,0),"
    " (13,0,52,2,0,'PhoneBook',3,1),"
    " (6,0,0,0,0,'Appointment Section',3,1);"
    "UPDATE folders SET source_folder_gid=50 WHERE gid=52;"
    "INSERT INTO popup_choices(folder_gid,seq,label) VALUES(51,0,'open'),(51,1,'closed');"
    "INSERT INTO items(gid,nex,prv,par,sis,lvl,text,text_color) VALUES"
    " (100,101,0,0,103,1,'Parent',-1),"
    " (101,102,100,100,0,2,'Task',255),"
    " (102,103,101,101,0,3,'Sub',-1),"
    " (103,104,102,0,104,1,'Meeting',-1),"
    " (104,105,103,0,105,1,'Other',-1),"
    " (105,0,104,0,0,1,'Call',-1);"
    "INSERT INTO item_folder_values(item_gid,folder_gid,value) VALUES"
    " (101,50,'1'),(103,50,'1'),(102,52,'999,,103'),(101,51,'open'),"
    " (103,4,'2026-01-05'),(105,4,'2026-01-06'),"
    " (101,910001,'remote-event-id'),(101,910002,'google'),(101,6,'section');"
    "INSERT INTO folder_items(pk,folder_gid,item_gid) VALUES(0,50,101),(1,50,103),(2,4,103),(3,4,105);"
    "INSERT INTO tli_items(folder_gid,seq,item_gid) VALUES(50,0,101),(50,1,103),(4,0,103),(4,1,105);"
    "INSERT INTO format_runs(item_gid,char_pos,style_mask,style_flags) VALUES(101,0,4,1);"
    "INSERT INTO attachments(item_gid,id,mime_type,data,width,height) VALUES(102,1,'image/png',X'89504E47',2,2);"
    "INSERT INTO item_dependencies(item_gid,depends_on_gid,folder_gid) VALUES(101,103,0),(101,104,0);"
    "INSERT INTO named_alarms(id,name,seq) VALUES(4,'Ring',0),(5,'Beep',1);"
    "INSERT INTO item_alarms(id,named_alarm_id,item_gid,trigger_dt) VALUES"
    " (1,4,101,'2026-01-05T09:00:00'),(2,4,103,'2026-01-05T10:00:00'),(3,5,104,'');"
    "INSERT INTO related_dates(id,parent_item_gid,description) VALUES(1,100,'kick-off');"
    "INSERT INTO outline_label_sets(id,name,seq,system) VALUES(7,'Legal',3,0);"
    "INSERT INTO outline_labels(set_id,id,name,seq,label) VALUES(7,1,'L1',0,'I'),(7,2,'L2',1,'A');"
    "INSERT INTO metadata(key,value) VALUES('next_gid','106');";

// The target: its own root and Appointments with a, b listed there, a folder
// of its own, and the notepads Notes and Copy of Notes.
const char *const kTargetRows =
    "INSERT INTO folders(gid,nex,prv,par,sis,name,type,system) VALUES"
    " (2,4,0,0,0,'Larkspan Folders',3,1),"
    " (4,60,2,2,60,'Appointments',1,1),"
    " (60,0,4,2,0,'Own',3,0);"
    "INSERT INTO items(gid,nex,prv,par,sis,lvl,text) VALUES(200,201,0,0,201,1,'a'),(201,0,200,0,0,1,'b');"
    "INSERT INTO item_folder_values(item_gid,folder_gid,value) VALUES(200,4,'2026-02-01'),(201,4,'2026-02-02');"
    "INSERT INTO tli_items(folder_gid,seq,item_gid) VALUES(4,0,200),(4,1,201);"
    "INSERT INTO folder_items(pk,folder_gid,item_gid) VALUES(0,4,200),(1,4,201);"
    "INSERT INTO notepads(id,name,seq) VALUES(10,'Notes',0),(11,'Copy of Notes',1);"
    "INSERT INTO outline_label_sets(id,name,seq,system) VALUES(3,'Mine',0,0);"
    "INSERT INTO metadata(key,value) VALUES('next_gid','300');";

// The values are chosen to meet the target's: the name notes clashes with Notes there, and id 9
// must give way to a fresh one. Status, Ref and PhoneBook are missing from the folder list and
// appear just as columns, so a copy has to take folders from both places.
LarkNotepad sourceNotepad()
{
    LarkNotepad n;
    n.id = 9;
    n.name = QStringLiteral("notes");
    n.folderGids = {50, 4};
    // quint64(-1) is no folder gid. Such a column has to keep its value in the copy, while the
    // others get the gid their folder has in the target.
    for (quint64 folder : {quint64(50), quint64(51), quint64(52), quint64(-1), quint64(13)}) {
        NotepadColumn column;
        column.folderGid = folder;
        column.widthPx = 80;
        n.columns.append(column);
    }
    n.outlineLabelSetId = 7;
    n.tliGids = {101};
    return n;
}

// Each level gets its own size, from 10 at level 0 to 18 at level 8, and level 0 alone is bold, so
// styles stored under the wrong level make the comparison fail.
QList<OutlineLevelStyle> someStyles()
{
    QList<OutlineLevelStyle> styles;
    for (int level = 0; level < 9; ++level) {
        OutlineLevelStyle s;
        s.level = level;
        s.font = QStringLiteral("Serif");
        s.size = 10 + level;
        s.bold = level == 0;
        styles.append(s);
    }
    return styles;
}

// Equal hashes mean that the main file is the same byte for byte. That covers the notepads,
// metadata and schema as well, which the dumps of kDataTables leave out.
QByteArray fileHash(LarkDocument &doc)
{
    // Everything committed sits in the main file after a checkpoint.
    fixture::exec(doc, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    QFile file(QString::fromUtf8(sqlite3_db_filename(LarkDocumentAccess::db(doc).connection(), "main")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

LarkGid gidOfText(const LarkModel &model, const QString &text)
{
    // The item texts in the test rows are unique, so the order of the container doesn't matter. A
    // result of 0 means that no item has the text, and tests use it to check that an item is
    // absent.
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
        if (it->text == text)
            return it.key();
    }
    return 0;
}

LarkGid gidOfFolder(const LarkModel &model, const QString &name)
{
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it) {
        if (it->name == name)
            return it.key();
    }
    return 0;
}

template <typename Hash>
QList<LarkGid> sortedKeys(const Hash &hash)
{
    // keys returns the gids in no fixed order, which can differ between two models with the same
    // content; sorting makes them comparable.
    QList<LarkGid> keys = hash.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

int count(LarkDocument &doc, const QString &table)
{
    return fixture::rows(doc, QStringLiteral("SELECT COUNT(*) FROM ") + table).value(0).toInt();
}

// Tables that a copy within one document must leave alone. The notepad tables aren't in the list
// because such a copy does write to them.
const QStringList kDataTables = {
    QStringLiteral("folders"),        QStringLiteral("popup_choices"),      QStringLiteral("items"),
    QStringLiteral("item_folder_values"), QStringLiteral("format_runs"), QStringLiteral("folder_value_format_runs"),
    QStringLiteral("attachments"),    QStringLiteral("item_dependencies"),  QStringLiteral("item_alarms"),
    QStringLiteral("named_alarms"),   QStringLiteral("related_dates"),      QStringLiteral("folder_items"),
    QStringLiteral("tli_items"),      QStringLiteral("outline_label_sets"), QStringLiteral("outline_labels")};

} // namespace

// The source and the target are built anew for each test or data row. makeDocument fills their
// files, init then adds the outline styles of the source's notepad, and cleanup lets go of both
// before the directory is removed.
class TestCopyNotepads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameDocumentCopyWritesOnlyTheNotepad();
    void namesClashIgnoringCase_data();
    void namesClashIgnoringCase();
    void notepadIdRange_data();
    void notepadIdRange();
    void crossDocumentCopyBringsItemsAndRows_data();
    void crossDocumentCopyBringsItemsAndRows();
    void withoutItemsOnlyFoldersTravel();
    void emptyFolderListCopiesEveryItem();
    void failedCopyLeavesTargetAsItWas_data();
    void failedCopyLeavesTargetAsItWas();

private:
    bool makeDocument(LarkDocument &doc, const QString &name, const char *rows);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_source;
    std::unique_ptr<LarkDocument> m_target;
};

bool TestCopyNotepads::makeDocument(LarkDocument &doc, const QString &name, const char *rows)
{
    if (!fixture::openFile(doc, m_dir->filePath(name)) || !fixture::exec(doc, QString::fromUtf8(rows)))
        return false;
    // The rows went into the file by SQL, past the document, so its model doesn't have them until
    // it reads the file again.
    doc.loadFromDB();
    return true;
}

void TestCopyNotepads::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_source = std::make_unique<LarkDocument>();
    m_target = std::make_unique<LarkDocument>();
    QVERIFY(makeDocument(*m_source, QStringLiteral("source.lkb"), kSourceRows));
    QVERIFY(makeDocument(*m_target, QStringLiteral("target.lkb"), kTargetRows));
    // 9 is the id that sourceNotepad uses. Styles are stored per notepad, and a copy has to find
    // them by that id.
    QVERIFY(m_source->saveOutlineStyles(someStyles(), 9));
}

void TestCopyNotepads::cleanup()
{
    m_source.reset();
    m_target.reset();
    m_dir.reset();
}

void TestCopyNotepads::sameDocumentCopyWritesOnlyTheNotepad()
{
    LarkDocument &doc = *m_target;
    // Ids 2 and 3 belong to the built-in Calendar and PhoneBook notepads.
    LarkNotepad notes;
    notes.id = 10;
    notes.name = QStringLiteral("Notes");
    notes.folderGids = {60, 4};
    NotepadColumn column;
    column.folderGid = 60;
    column.expanded = true;
    notes.columns = {column};
    notes.outlineLabelSetId = 3;
    notes.tliGids = {200};
    LarkNotepad other;
    other.id = 11;
    other.name = QStringLiteral("Copy of Notes");
    QVERIFY(doc.saveNotepads({notes, other}));
    QVERIFY(doc.saveOutlineStyles(someStyles(), 10));
    QStringList before;
    for (const QString &table : kDataTables)
        before << fixture::dump(doc, table);
    const QList<LarkGid> itemsBefore = sortedKeys(doc.model().items);

    // The copy gets id 20, the next id passed in. Copy of Notes is taken by the second notepad,
    // hence the name with two prefixes below.
    QVERIFY(doc.copyNotepadsFrom(doc, {notes}, {notes, other}, 20, false));

    QStringList after;
    for (const QString &table : kDataTables)
        after << fixture::dump(doc, table);
    QCOMPARE(after, before);
    QCOMPARE(sortedKeys(doc.model().items), itemsBefore);
    const QList<LarkNotepad> stored = doc.loadNotepads();
    const auto copy = std::find_if(stored.cbegin(), stored.cend(), [](const LarkNotepad &n) { return n.id == 20; });
    QVERIFY(copy != stored.cend());
    QCOMPARE(copy->name, QStringLiteral("Copy of Copy of Notes"));
    // Within one document folders and label sets are shared: the copy refers to the same gids and
    // to set 3. The styles are kept per notepad, so they are duplicated under id 20.
    QCOMPARE(copy->folderGids, notes.folderGids);
    QCOMPARE(copy->columns, notes.columns);
    QCOMPARE(copy->outlineLabelSetId, 3);
    QCOMPARE(doc.loadOutlineStyles(20), someStyles());
    QVERIFY(!doc.undoAvailable);
}

void TestCopyNotepads::namesClashIgnoringCase_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no clash") << QStringList{QStringLiteral("Other")} << QStringList{QStringLiteral("notes")}
                              << QStringList{QStringLiteral("notes")};
    QTest::newRow("one prefix")
        << QStringList{QStringLiteral("Notes")} << QStringList{QStringLiteral("notes")}
        << QStringList{QStringLiteral("Copy of notes")};
    QTest::newRow("two prefixes")
        << QStringList{QStringLiteral("Notes"), QStringLiteral("Copy of Notes")}
        << QStringList{QStringLiteral("notes")} << QStringList{QStringLiteral("Copy of Copy of notes")};
    // The chosen names clash with each other here: Plan is free and is taken over, after which
    // plan meets it and gets the prefix but keeps its own case.
    QTest::newRow("second chosen meets the first copy")
        << QStringList{QStringLiteral("Other")} << QStringList{QStringLiteral("Plan"), QStringLiteral("plan")}
        << QStringList{QStringLiteral("Plan"), QStringLiteral("Copy of plan")};
}

void TestCopyNotepads::namesClashIgnoringCase()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, expected);
    // Clashes are decided by this list, not by the notepads in the target's file: the file has
    // Notes, yet in the row "no clash" the copy keeps the name notes.
    QList<LarkNotepad> targetNotepads;
    for (const QString &name : existing) {
        LarkNotepad n;
        n.id = int(targetNotepads.size()) + 10;
        n.name = name;
        targetNotepads.append(n);
    }
    QList<LarkNotepad> notepads;
    for (const QString &name : chosen) {
        LarkNotepad n;
        n.id = 40 + int(notepads.size());
        n.name = name;
        n.outlineLabelSetId = -1;
        notepads.append(n);
    }
    QVERIFY(m_target->copyNotepadsFrom(*m_source, notepads, targetNotepads, 20, false));
    QStringList names;
    // Copies are numbered from 20 in the order chosen, so sorting by id gives the names in that
    // order. Text comes back in quotes, which mid cuts off: 'notes' has 7 characters with them,
    // and 5 from position 1 leave notes.
    for (const QString &row : fixture::rows(*m_target, QStringLiteral("SELECT name FROM notepads WHERE id>=20 "
                                                                       "ORDER BY id")))
        names << row.mid(1, row.size() - 2);
    QCOMPARE(names, expected);
}

void TestCopyNotepads::notepadIdRange_data()
{
    QTest::addColumn<int>("nextId");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("accepted");
    // The rows mark the limit: nextId plus the number of notepads may reach 2147483647, the
    // largest int, at most. One notepad from 2147483646 ends exactly there; one from 2147483647,
    // or two from 2147483646, would go past it.
    QTest::newRow("last id 2147483646") << 2147483646 << 1 << true;
    QTest::newRow("first id 2147483647") << 2147483647 << 1 << false;
    QTest::newRow("two from 2147483646") << 2147483646 << 2 << false;
    QTest::newRow("zero") << 0 << 1 << false;
    QTest::newRow("negative") << -5 << 1 << false;
    QTest::newRow("no notepads") << 3 << 0 << false;
}

void TestCopyNotepads::notepadIdRange()
{
    QFETCH(int, nextId);
    QFETCH(int, chosen);
    QFETCH(bool, accepted);
    QList<LarkNotepad> notepads;
    for (int i = 0; i < chosen; ++i) {
        LarkNotepad n;
        n.id = 1;
        n.name = QStringLiteral("Notes");
        notepads.append(n);
    }
    const QByteArray before = fileHash(*m_target);
    // The list of target notepads is empty, so the name Notes clashes with nothing and the copy
    // keeps it. An accepted copy leaves just its own row of that name: notepad 10, also Notes,
    // isn't in the list and is gone from the file. A refused one must not write at all, which the
    // hash shows.
    QCOMPARE(m_target->copyNotepadsFrom(*m_target, notepads, {}, nextId, false), accepted);
    if (accepted)
        QCOMPARE(fixture::rows(*m_target, QStringLiteral("SELECT id FROM notepads WHERE name='Notes'")),
                 QStringList{QString::number(nextId)});
    else
        QCOMPARE(fileHash(*m_target), before);
}

void TestCopyNotepads::crossDocumentCopyBringsItemsAndRows_data()
{
    QTest::addColumn<QString>("sourceChange");
    QTest::newRow("plain source") << QString();
    // These column names are legal in SQLite but would break a statement that pasted them in as
    // they are. Two double quotes inside a quoted name stand for one, so the last name would close
    // its quotes early. The target has no such columns, and the copy has to get by without them.
    QTest::newRow("crafted source columns")
        << QStringLiteral("ALTER TABLE items ADD COLUMN \"x) VALUES(1); DROP TABLE items; --\" TEXT DEFAULT 'x';"
                          "ALTER TABLE items ADD COLUMN extra INTEGER DEFAULT 5;"
                          "ALTER TABLE item_alarms ADD COLUMN \"id\"\") --\" INTEGER DEFAULT 1;");
}

void TestCopyNotepads::crossDocumentCopyBringsItemsAndRows()
{
    QFETCH(QString, sourceChange);
    if (!sourceChange.isEmpty())
        QVERIFY(fixture::exec(*m_source, sourceChange));
    LarkDocument &target = *m_target;
    const QStringList schemaBefore =
        fixture::rows(target, QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
    QHash<QString, int> countsBefore;
    for (const QString &table : kDataTables)
        countsBefore.insert(table, count(target, table));
    // A snapshot is taken first so that there is an undo for the copy to discard; the test ends by
    // checking that it's gone.
    target.captureUndoSnapshot(nullptr);
    QVERIFY(target.undoAvailable);

    LarkNotepad notes;
    notes.id = 10;
    notes.name = QStringLiteral("Notes");
    LarkNotepad other;
    other.id = 11;
    other.name = QStringLiteral("Copy of Notes");
    QVERIFY(target.copyNotepadsFrom(*m_source, {sourceNotepad()}, {notes, other}, 20, true));

    QCOMPARE(fixture::rows(target, QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")), schemaBefore);
    const LarkModel &m = target.model();
    // Parent, Task, Sub, Meeting and Call; not Other.
    const LarkGid parent = gidOfText(m, QStringLiteral("Parent")), task = gidOfText(m, QStringLiteral("Task")),
                  sub = gidOfText(m, QStringLiteral("Sub")), meeting = gidOfText(m, QStringLiteral("Meeting")),
                  call = gidOfText(m, QStringLiteral("Call"));
    // 300 is the target's stored next_gid, so gids from there on are new and none of the source's
    // 100 to 105 is reused. Task and Meeting come through Projects, Meeting and Call through
    // Appointments, Parent as the ancestor of Task and Sub as its child. Other is in neither
    // folder and has no copied relative.
    for (LarkGid gid : {parent, task, sub, meeting, call})
        QVERIFY(gid >= 300);
    QCOMPARE(gidOfText(m, QStringLiteral("Other")), LarkGid(0));
    QCOMPARE(m.item(task)->par, parent);
    QCOMPARE(m.item(sub)->par, task);
    QCOMPARE(m.item(sub)->lvl, quint8(3));
    QCOMPARE(m.item(201)->sis, parent); // after the target's last top-level item
    // In the source Other stands between Meeting and Call, so the siblings have to be linked
    // afresh around it.
    QCOMPARE(m.item(parent)->sis, meeting);
    QCOMPARE(m.item(meeting)->sis, call);

    const LarkGid projects = gidOfFolder(m, QStringLiteral("Projects")), status = gidOfFolder(m, QStringLiteral("Status")),
                  ref = gidOfFolder(m, QStringLiteral("Ref")), phoneBook = gidOfFolder(m, QStringLiteral("PhoneBook"));
    // PhoneBook is a system folder the target lacks, so it is copied under a new gid, unlike
    // folders 2 and 4, which both documents have.
    for (LarkGid gid : {projects, status, ref, phoneBook})
        QVERIFY(gid >= 300);
    QCOMPARE(m.folder(projects)->par, LarkGid(2));
    QCOMPARE(m.folder(status)->par, projects);
    // References inside folder rows are translated too: 50 in the source becomes the new gid of
    // Projects.
    QCOMPARE(m.folder(ref)->source_folder_gid, projects);
    QCOMPARE(m.folder(status)->popupChoices, (QList<QString>{QStringLiteral("open"), QStringLiteral("closed")}));
    QCOMPARE(m.folder(4)->name, QStringLiteral("Appointments")); // shared, not copied
    QVERIFY(!gidOfFolder(m, QStringLiteral("Appointment Section")));

    // Every row of the copied items, under their new gids; the lookup keeps
    // only the listed item that came along; cloud-sync values stay behind.
    QCOMPARE(count(target, QStringLiteral("items")), countsBefore.value(QStringLiteral("items")) + 5);
    // The source has nine values on the copied items. The two with folder gids 910001 and 910002
    // and the one for folder 6 are left out, which makes six.
    QCOMPARE(count(target, QStringLiteral("item_folder_values")),
             countsBefore.value(QStringLiteral("item_folder_values")) + 6);
    // The stored list 999,,103 names an item that doesn't exist, an empty entry and Meeting. Just
    // Meeting is left, under its new gid.
    QCOMPARE(m.folderValue(sub, ref).toString(), QString::number(meeting));
    QCOMPARE(m.folderValue(task, status).toString(), QStringLiteral("open"));
    QCOMPARE(fixture::rows(target, QStringLiteral("SELECT COUNT(*) FROM item_folder_values WHERE folder_gid IN "
                                                  "(6,910001,910002,910003)")),
             QStringList{QStringLiteral("0")});
    QCOMPARE(count(target, QStringLiteral("format_runs")), countsBefore.value(QStringLiteral("format_runs")) + 1);
    QCOMPARE(count(target, QStringLiteral("attachments")), countsBefore.value(QStringLiteral("attachments")) + 1);
    QCOMPARE(fixture::rows(target, QStringLiteral("SELECT item_gid,data FROM attachments")),
             QStringList{QStringLiteral("%1|X'89504e47'").arg(sub)});
    QCOMPARE(fixture::rows(target, QStringLiteral("SELECT text_color FROM items WHERE gid=%1").arg(task)),
             QStringList{QStringLiteral("255")});
    // Task also depends on Other, which isn't copied, so that row is dropped rather than left
    // pointing at nothing.
    QCOMPARE(fixture::rows(target, QStringLiteral("SELECT item_gid,depends_on_gid,folder_gid FROM item_dependencies")),
             QStringList{QStringLiteral("%1|%2|0").arg(task).arg(meeting)});
    // Two alarms name Ring: one copy of it; Beep belongs to Other and stays.
    QCOMPARE(count(target, QStringLiteral("item_alarms")), countsBefore.value(QStringLiteral("item_alarms")) + 2);
    QCOMPARE(fixture::rows(target, QStringLiteral("SELECT name FROM named_alarms")),
             QStringList{QStringLiteral("'Ring'")});
    // The subquery gives one definite id because the check before showed exactly one named alarm.
    // A single 1 means that both alarms refer to it by its id in the target.
    QCOMPARE(fixture::rows(target, QStringLiteral("SELECT DISTINCT named_alarm_id = (SELECT id FROM named_alarms) "
                                                  "FROM item_alarms")),
             QStringList{QStringLiteral("1")});
    QCOMPARE(fixture::rows(target, QStringLiteral("SELECT parent_item_gid,description FROM related_dates")),
             QStringList{QStringLiteral("%1|'kick-off'").arg(parent)});
    // The copied items lead the shared folder's top-level list.
    QCOMPARE(m.tliItems(4), (QList<LarkGid>{meeting, call, 200, 201}));
    // Projects is new in the target, so its lists hold the copied items alone, in the source's
    // order.
    QCOMPARE(m.tliItems(projects), (QList<LarkGid>{task, meeting}));
    QCOMPARE(m.folderItems(projects), (QList<LarkGid>{task, meeting}));

    // The gid counter is stored past every new gid.
    LarkGid highest = 0;
    // New items and new folders both get gids from 300 on, so the highest of both is needed. A
    // stored counter at or below it would hand out a gid in use.
    for (auto it = m.items.cbegin(); it != m.items.cend(); ++it)
        highest = std::max(highest, it.key());
    for (auto it = m.folders.cbegin(); it != m.folders.cend(); ++it)
        highest = std::max(highest, it.key());
    QVERIFY(LarkDocumentAccess::db(target).getNextGid() > highest);

    // The notepad: next id, prefixed name, folders and columns of the
    // target, its own copy of the label set, the source's styles.
    const QList<LarkNotepad> stored = target.loadNotepads();
    const auto copy = std::find_if(stored.cbegin(), stored.cend(), [](const LarkNotepad &n) { return n.id == 20; });
    QVERIFY(copy != stored.cend());
    QCOMPARE(copy->name, QStringLiteral("Copy of Copy of notes"));
    QCOMPARE(copy->folderGids, (QList<quint64>{projects, 4}));
    QList<quint64> columns;
    for (const NotepadColumn &column : copy->columns)
        columns << column.folderGid;
    QCOMPARE(columns, (QList<quint64>{projects, status, ref, quint64(-1), phoneBook}));
    // Unlike a copy within one document, this one brings the label set along as a set of its own,
    // with both labels.
    QCOMPARE(fixture::rows(target, QStringLiteral("SELECT name,system FROM outline_label_sets WHERE id=%1")
                                       .arg(copy->outlineLabelSetId)),
             QStringList{QStringLiteral("'Legal'|0")});
    QCOMPARE(fixture::rows(target, QStringLiteral("SELECT name FROM outline_labels WHERE set_id=%1 ORDER BY seq")
                                       .arg(copy->outlineLabelSetId)),
             (QStringList{QStringLiteral("'L1'"), QStringLiteral("'L2'")}));
    QCOMPARE(target.loadOutlineStyles(20), someStyles());
    QVERIFY(!target.undoAvailable);
}

void TestCopyNotepads::withoutItemsOnlyFoldersTravel()
{
    LarkDocument &target = *m_target;
    const QStringList itemsBefore = fixture::dump(target, QStringLiteral("items"));
    const QStringList valuesBefore = fixture::dump(target, QStringLiteral("item_folder_values"));
    // The last argument leaves the items out. The folders of the notepad are created all the same,
    // and the two item tables must not change.
    QVERIFY(target.copyNotepadsFrom(*m_source, {sourceNotepad()}, {}, 20, false));
    QCOMPARE(fixture::dump(target, QStringLiteral("items")), itemsBefore);
    QCOMPARE(fixture::dump(target, QStringLiteral("item_folder_values")), valuesBefore);
    QVERIFY(gidOfFolder(target.model(), QStringLiteral("Projects")) >= 300);
    QCOMPARE(gidOfText(target.model(), QStringLiteral("Task")), LarkGid(0));
}

void TestCopyNotepads::emptyFolderListCopiesEveryItem()
{
    LarkNotepad all = sourceNotepad();
    // A notepad without a folder list has no filter, so Other, which belongs to no folder, comes
    // along as well.
    all.folderGids.clear();
    QVERIFY(m_target->copyNotepadsFrom(*m_source, {all}, {}, 20, true));
    for (const char *text : {"Parent", "Task", "Sub", "Meeting", "Other", "Call"})
        QVERIFY2(gidOfText(m_target->model(), QString::fromLatin1(text)) >= 300, text);
}

void TestCopyNotepads::failedCopyLeavesTargetAsItWas_data()
{
    QTest::addColumn<QString>("sourceChange");
    QTest::addColumn<QString>("targetChange");
    QTest::addColumn<bool>("ganttFolderMissing");
    // The rows give the copy different reasons to fail: alarms 1 and 2 refer to the deleted named
    // alarm 4, folder 777 isn't in the source, and the trigger refuses a row of related_dates.
    // RAISE(ABORT) undoes the one statement and leaves the transaction open, so the document has
    // to roll back what it wrote before.
    QTest::newRow("alarm names a missing named alarm")
        << QStringLiteral("DELETE FROM named_alarms WHERE id=4") << QString() << false;
    QTest::newRow("gantt folder missing") << QString() << QString() << true;
    QTest::newRow("late write refused")
        << QString()
        << QStringLiteral("CREATE TRIGGER no_dates BEFORE INSERT ON related_dates BEGIN SELECT RAISE(ABORT, 'no'); END")
        << false;
}

void TestCopyNotepads::failedCopyLeavesTargetAsItWas()
{
    QFETCH(QString, sourceChange);
    QFETCH(QString, targetChange);
    QFETCH(bool, ganttFolderMissing);
    LarkDocument &target = *m_target;
    // The source isn't loaded again after this change; the copy has to meet it in the file.
    if (!sourceChange.isEmpty())
        QVERIFY(fixture::exec(*m_source, sourceChange));
    if (!targetChange.isEmpty())
        QVERIFY(fixture::exec(target, targetChange));
    LarkNotepad notepad = sourceNotepad();
    if (ganttFolderMissing)
        notepad.columns[0].ganttStartFolder = 777;

    // The snapshot is taken and its contents are noted before the attempt, because a failed copy
    // must keep the undo usable, gid counter included.
    target.captureUndoSnapshot(nullptr);
    const LarkGid undoNextGid = target.undoSnapshot.model.nextGid;
    const QList<LarkGid> undoItems = sortedKeys(target.undoSnapshot.model.items);
    // Hashed after the trigger was added and the snapshot taken, so that the copy alone lies
    // between the two hashes.
    const QByteArray before = fileHash(target);
    const QList<LarkGid> itemsBefore = sortedKeys(target.model().items);

    QVERIFY(!target.copyNotepadsFrom(*m_source, {notepad}, {}, 20, true));

    QCOMPARE(fileHash(target), before);
    // The file and the model are checked separately, since a rollback in SQLite doesn't restore
    // objects in memory.
    QCOMPARE(sortedKeys(target.model().items), itemsBefore);
    QVERIFY(target.undoAvailable);
    QCOMPARE(target.undoSnapshot.model.nextGid, undoNextGid);
    QCOMPARE(sortedKeys(target.undoSnapshot.model.items), undoItems);
    QVERIFY(!target.undoSnapshot.includesNotepads);
}

QTEST_GUILESS_MAIN(TestCopyNotepads)
#include "tst_copynotepads.moc"
