#include "ecoimportfixture.h"

#include "model/treeintegrity.h"

#include <QTest>

// An Ecco file read into a new document: the rows in the file and the model
// the import builds, step by step.
class TestEcoImport : public QObject
{
    Q_OBJECT
private slots:
    void folderLinks_data();
    void folderLinks();
    void numbering();
    void reservedFolderNumbers();
    void values_data();
    void values();
    void relatedDates_data();
    void relatedDates();
    void notepadsColumnsAndLists();
    void filtersAndRules();
    void ruleOnEdit_data();
    void ruleOnEdit();
    void phoneForms_data();
    void phoneForms();
    void formatRunsAndTouchUps();
    void contactNames_data();
    void contactNames();
};

namespace {

SketchFolder textFolder(int number, const QString &name, int level = 0)
{
    SketchFolder folder;
    folder.number = number;
    folder.name = name;
    folder.level = level;
    return folder;
}

ecorec::DateValue dateValue(const QDate &date, int start = 0, int end = 0)
{
    ecorec::DateValue value;
    value.date = date;
    value.startSlot = start;
    value.endSlot = end;
    return value;
}

} // namespace

void TestEcoImport::folderLinks_data()
{
    QTest::addColumn<QList<int>>("levels"); // of folders 11, 12, ... in list order
    QTest::addColumn<QStringList>("links"); // "gid:nex,prv,par,sis level"

    QTest::newRow("nested") << QList<int>{0, 1, 2, 1, 0}
                            << QStringList{"11:12,0,0,15 0", "12:13,11,11,14 1", "13:14,12,12,0 2",
                                           "14:15,13,11,0 1", "15:0,14,0,0 0"};
    QTest::newRow("levels out of range are the top level")
        << QList<int>{0, -3, 1, 1000}
        << QStringList{"11:12,0,0,12 0", "12:13,11,0,14 0", "13:14,12,12,0 1", "14:0,13,0,0 0"};
    QTest::newRow("a jump is clamped below the folder before")
        << QList<int>{0, 3, 2} << QStringList{"11:12,0,0,0 0", "12:13,11,11,0 1", "13:0,12,12,0 2"};
    QTest::newRow("a fall cuts the levels back")
        << QList<int>{0, 1, 2, 0, 2}
        << QStringList{"11:12,0,0,14 0", "12:13,11,11,0 1", "13:14,12,12,0 2", "14:15,13,0,0 0",
                       "15:0,14,14,0 1"};
}

void TestEcoImport::folderLinks()
{
    QFETCH(QList<int>, levels);
    QFETCH(QStringList, links);
    EcoSketch sketch;
    for (int i = 0; i < levels.size(); ++i)
        sketch.addFolder(textFolder(11 + i, QStringLiteral("F%1").arg(11 + i)));
    ImportFixture fixture;
    QVERIFY(fixture.create());
    QVERIFY(parseBytes(fixture.reader, sketch.build()));
    // Levels a file cannot hold are set on the parsed folders.
    for (int i = 0; i < levels.size(); ++i)
        fixture.reader.ecoFoldersToLink()[i].level = levels.at(i);
    QVERIFY(EcoImportLoader::importInto(fixture.reader, fixture.document.get()));

    QStringList written;
    for (const EcoFolder &folder : fixture.reader.ecoFolders()) {
        const QString row = fixture.value(
            QStringLiteral("SELECT nex||','||prv||','||par||','||sis FROM folders WHERE gid=%1").arg(folder.number)
                .toUtf8());
        written.append(QStringLiteral("%1:%2 %3").arg(folder.number).arg(row).arg(folder.level));
        const LarkFolder *inModel = fixture.document->model().folder(LarkGid(folder.number));
        QVERIFY(inModel);
        QCOMPARE(QStringLiteral("%1,%2,%3,%4").arg(inModel->nex).arg(inModel->prv).arg(inModel->par).arg(inModel->sis),
                 row);
    }
    QCOMPARE(written, links);
    QCOMPARE(fixture.document->model().rootFolderGid, LarkGid(11));
}

// Folders keep Ecco's numbers, but for those a document keeps for rows of its
// own, which move past the largest; items move past the folders, and the gid
// counter starts past every number used. An item two levels deeper than the
// one before becomes its child.
void TestEcoImport::numbering()
{
    EcoSketch sketch;
    SketchFolder five = textFolder(5, QStringLiteral("Five"));
    five.texts = {QStringLiteral("a")};
    sketch.addFolder(five);
    sketch.addFolder(textFolder(300, QStringLiteral("Last")));
    // Items 1 and 2 name each other as parents: the reader places them, and
    // 3 under them, two levels below item 4, the last of the top level.
    const auto item = [&](int number, int parent, int next = 0) {
        SketchItem i;
        i.number = number;
        i.parent = parent;
        i.next = next;
        i.text = QStringLiteral("item %1").arg(number);
        if (number == 5)
            i.refs = {{5, 0}};
        sketch.addItem(i);
    };
    item(1, 2);
    item(2, 1);
    item(3, 1);
    item(4, 0);
    item(5, 0, 300);
    item(300, 0, 4);
    sketch.builder.setRecord(6, 700, ecorec::notepad(1));

    ImportFixture fixture;
    QVERIFY(fixture.import(sketch.build()));
    QCOMPARE(fixture.rows("SELECT gid, name FROM folders ORDER BY gid"), QStringList({"300|Last", "301|Five"}));
    QCOMPARE(fixture.rows("SELECT gid, lvl, par, text FROM items ORDER BY gid"),
             QStringList({"302|2|305|item 1", "303|3|302|item 2", "304|3|302|item 3", "305|1|0|item 4",
                          "306|1|0|item 5", "601|1|0|item 300"}));
    QCOMPARE(fixture.value("SELECT sis FROM items WHERE gid=303"), QStringLiteral("304"));
    QCOMPARE(fixture.rows("SELECT item_gid, folder_gid, value FROM item_folder_values"), QStringList({"306|301|a"}));
    QCOMPARE(fixture.value("SELECT value FROM metadata WHERE key='next_gid'"), QStringLiteral("701"));
    QCOMPARE(fixture.document->model().nextGid, LarkGid(701));
    QVERIFY(!fixture.document->model().folder(5));
    QCOMPARE(fixture.document->model().folderValue(306, 301).toString(), QStringLiteral("a"));
    QString problem;
    QVERIFY2(checkTreeIntegrity(fixture.document->model(), &problem), qPrintable(problem));
    QCOMPARE(fixture.document->model().firstItemGid, LarkGid(306));
}

// Ecco folders numbered as the rows a document keeps for itself take free ids,
// and everything that names them follows: values, the folder tree, notepad
// folders and columns, top-level lists, filters, rules and phone forms. The
// document, opened again, shows every folder and value.
void TestEcoImport::reservedFolderNumbers()
{
    EcoSketch sketch;
    sketch.addFolder(textFolder(2, QStringLiteral("Ecco Folders")));
    SketchFolder due;
    due.number = 5;
    due.typeCode = 2;
    due.name = QStringLiteral("Due");
    due.level = 1;
    due.dates = {dateValue(QDate(2026, 3, 6), 175)};
    sketch.addFolder(due);
    SketchFolder notes = textFolder(6, QStringLiteral("Notes"), 1);
    notes.texts = {QStringLiteral("first"), QStringLiteral("second")};
    notes.ruleRecord = sketch.ruleLines({"Call*"});
    sketch.addFolder(notes);
    SketchFolder status = textFolder(7, QStringLiteral("Status"), 2);
    status.typeCode = 5;
    status.choices = {QStringLiteral("Open"), QStringLiteral("Closed")};
    status.texts = {QStringLiteral("1")};
    sketch.addFolder(status);
    SketchFolder kept = textFolder(8, QStringLiteral("Kept"), 1);
    kept.texts = {QStringLiteral("eight")};
    sketch.addFolder(kept);
    SketchFolder cost = textFolder(9, QStringLiteral("Cost"), 1);
    cost.texts = {QStringLiteral("12")};
    sketch.addFolder(cost);
    SketchItem first;
    first.number = 1;
    first.text = QStringLiteral("Call Anna");
    first.next = 2;
    first.homeFolder = 6;
    first.refs = {{5, 0}, {6, 0}, {7, 0}, {9, 0}};
    sketch.addItem(first);
    SketchItem second;
    second.number = 2;
    second.text = QStringLiteral("Write");
    second.refs = {{6, 1}, {8, 0}};
    sketch.addItem(second);

    EcoFileBuilder &b = sketch.builder;
    const int layout = sketch.general(
        ecorec::columnLayout({{0x83, 0, 0, false, 0}, {3, 5, 0, false, 0}, {3, 9, 0, false, 0}}));
    const int order = sketch.general(ecorec::columnOrder({{0, 300}, {1, 100}, {2, 80}}));
    b.setRecord(6, 5, ecorec::notepad(1, 500, layout, order));
    b.setGeneral(23, ecorec::nameList(b.addStringList({"Plans"}), {{0, 5}}));
    b.setRecord(2, 500, ecorec::viewRoot(0, 6, 5));
    b.setRecord(2, 510, ecorec::viewEntry(500, 0, 1));
    b.setGeneral(21, ecorec::filterDirectory(b.addStringList({"Open ones"}),
                                             {{0, sketch.general(ecorec::conditions(12, {{7, 3, 0}, {9, 3, 0}}))}}));
    b.setGeneral(22, ecorec::formList(b.addStringList({"Phone Form"}), {{0, sketch.general(ecorec::fieldList({6, 9}))}}));

    ImportFixture fixture;
    QVERIFY(fixture.import(sketch.build()));

    // Past the file's folders and the new document's own: 137 on.
    QCOMPARE(fixture.rows("SELECT gid, name, par FROM folders ORDER BY gid"),
             QStringList({"2|Ecco Folders|0", "8|Kept|2", "137|Due|2", "138|Notes|2", "139|Status|138", "140|Cost|2"}));
    QCOMPARE(fixture.rows("SELECT item_gid, folder_gid, value FROM item_folder_values ORDER BY item_gid, folder_gid"),
             QStringList({"141|137|2026-03-06", "141|138|first", "141|139|Closed", "141|140|12", "142|8|eight",
                          "142|138|second"}));
    QCOMPARE(fixture.value("SELECT home_folder FROM items WHERE gid=141"), QStringLiteral("138"));
    QCOMPARE(fixture.rows("SELECT folder_gid, label FROM popup_choices ORDER BY seq"),
             QStringList({"139|Open", "139|Closed"}));
    QCOMPARE(fixture.rows("SELECT notepad_id, folder_gid FROM notepad_columns ORDER BY pk"),
             QStringList({"5|137", "5|140"}));
    QCOMPARE(fixture.rows("SELECT notepad_id, folder_gid FROM notepad_folders"), QStringList({"5|138"}));
    QCOMPARE(fixture.rows("SELECT folder_gid, item_gid FROM tli_items"), QStringList({"138|141"}));
    QCOMPARE(fixture.rows("SELECT folder_gid FROM filter_lines ORDER BY id"), QStringList({"139", "140"}));
    QCOMPARE(fixture.rows("SELECT folder_gid FROM folder_rules"), QStringList({"138"}));
    QCOMPARE(fixture.rows("SELECT folder_gids FROM phonebook_forms"), QStringList({"138,140"}));
    QVERIFY(fixture.reader.warnings().contains(
        "Folder \"Status\" is number 7 in the Ecco file, a number Larkspan documents keep for themselves; it was "
        "imported as folder 139, with its values and everything that names it."));
    int moved = 0;
    for (const QString &warning : fixture.reader.warnings())
        moved += warning.contains(QLatin1String("keep for themselves")) ? 1 : 0;
    QCOMPARE(moved, 4);

    // Opened again, the document shows what the import built.
    const LarkModel &imported = fixture.document->model();
    LarkDocument reopened;
    QVERIFY(reopened.open(fixture.path));
    QCOMPARE(reopened.model().folders.size(), fixture.reader.ecoFolders().size());
    for (auto it = imported.folders.cbegin(); it != imported.folders.cend(); ++it) {
        const LarkFolder *folder = reopened.model().folder(it.key());
        QVERIFY2(folder, qPrintable(it->name));
        QCOMPARE(folder->name, it->name);
    }
    int values = 0;
    for (auto item = imported.items.cbegin(); item != imported.items.cend(); ++item) {
        for (auto value = item->folderValues.cbegin(); value != item->folderValues.cend(); ++value) {
            QCOMPARE(reopened.model().folderValue(item.key(), value.key()), value.value());
            ++values;
        }
    }
    QCOMPARE(values, 6);
    QCOMPARE(reopened.model().folderItems(139), QList<LarkGid>{141});
}

void TestEcoImport::values_data()
{
    QTest::addColumn<SketchFolder>("folder");
    QTest::addColumn<QString>("row");   // value|start|end of the value on item 1
    QTest::addColumn<QString>("types"); // the folder's type|format

    SketchFolder text = textFolder(20, QStringLiteral("Notes"));
    text.texts = {QStringLiteral("Lunch 09:00-10:30")};
    QTest::newRow("a word and two times") << text << "Lunch 09:00-10:30|109|127" << "3|0";
    text.texts = {QStringLiteral("Lunch 9:00-10:30")};
    QTest::newRow("a one-digit hour is no time") << text << "Lunch 9:00-10:30|0|0" << "3|0";
    text.texts = {QStringLiteral("Call 14:05 please")};
    QTest::newRow("a start alone") << text << "Call 14:05 please|170|0" << "3|0";

    SketchFolder date;
    date.number = 21;
    date.typeCode = 2;
    date.name = QStringLiteral("Due");
    date.dates = {dateValue(QDate(2024, 3, 10), 109, 127)};
    QTest::newRow("a date keeps its times in its slots") << date << "2024-03-10|109|127" << "1|0";
    date.dates = {dateValue(QDate(2024, 3, 10))};
    QTest::newRow("a plain date") << date << "2024-03-10|0|0" << "1|0";
    date.dateFormatFlag = true;
    QTest::newRow("a date folder flagged for times") << date << "2024-03-10|0|0" << "1|21";
    date.dateFormatFlag = false;
    date.typeCode = 11;
    date.dates = {dateValue(QDate(2024, 3, 10), 109)};
    QTest::newRow("type 11 becomes a text folder") << date << "2024-03-10|109|0" << "3|0";
    SketchFolder popup = textFolder(23, QStringLiteral("Status"));
    popup.typeCode = 5;
    popup.choices = {QStringLiteral("Open"), QStringLiteral("Closed")};
    popup.texts = {QStringLiteral("1")};
    QTest::newRow("a pop-up choice") << popup << "Closed|0|0" << "4|0";
}

void TestEcoImport::values()
{
    QFETCH(SketchFolder, folder);
    QFETCH(QString, row);
    QFETCH(QString, types);
    EcoSketch sketch;
    sketch.addFolder(folder);
    SketchItem item;
    item.number = 1;
    item.text = QStringLiteral("x");
    item.refs = {{folder.number, 0}, {folder.number, 5}}; // the second names no value
    sketch.addItem(item);
    ImportFixture fixture;
    QVERIFY(fixture.import(sketch.build()));

    const LarkGid gid = LarkGid(1 + folder.number);
    QCOMPARE(fixture.value("SELECT value||'|'||start_time||'|'||end_time FROM item_folder_values"), row);
    QCOMPARE(fixture.value("SELECT type||'|'||fmt FROM folders"), types);
    QCOMPARE(fixture.reader.importedValueCount(), 1);
    const LarkModel &model = fixture.document->model();
    const FolderValueDetails details = model.folderValueDetails(gid, folder.number);
    QCOMPARE(QStringLiteral("%1|%2|%3")
                 .arg(model.folderValue(gid, folder.number).toString())
                 .arg(details.start_time)
                 .arg(details.end_time),
             row);
    QCOMPARE(model.folderItems(folder.number), QList<LarkGid>{gid});
    QCOMPARE(fixture.rows("SELECT folder_gid, item_gid FROM folder_items"),
             QStringList{QStringLiteral("%1|%2").arg(folder.number).arg(gid)});
    if (!folder.choices.isEmpty())
        QCOMPARE(model.folder(folder.number)->popupChoices, folder.choices);
}

void TestEcoImport::relatedDates_data()
{
    QTest::addColumn<QList<int>>("folders"); // the item's dated folders, in record order
    QTest::addColumn<QStringList>("related");

    QTest::newRow("Appointments is the primary date")
        << QList<int>{7, 4, 9} << QStringList{"Seven|2024-01-07||", "Nine|2024-01-09||"};
    QTest::newRow("the first date is primary without Appointments")
        << QList<int>{9, 7} << QStringList{"Seven|2024-01-07||"};
    QTest::newRow("a single date has none") << QList<int>{7} << QStringList();
    QTest::newRow("type 11 counts as a date") << QList<int>{4, 11} << QStringList{"Eleven|2024-01-11||"};
    QTest::newRow("a folder that is no date") << QList<int>{4, 12} << QStringList();
}

void TestEcoImport::relatedDates()
{
    QFETCH(QList<int>, folders);
    QFETCH(QStringList, related);
    EcoSketch sketch;
    const QHash<int, QString> names = {{4, "Appointments"}, {7, "Seven"}, {9, "Nine"}, {11, "Eleven"}, {12, "Twelve"}};
    for (const int number : {4, 7, 9, 11, 12}) {
        SketchFolder folder = textFolder(number, names.value(number));
        if (number == 12) {
            folder.texts = {QStringLiteral("2024-01-12")};
        } else {
            folder.typeCode = number == 11 ? 11 : 2;
            folder.dates = {dateValue(QDate(2024, 1, number), 97)};
        }
        sketch.addFolder(folder);
    }
    SketchItem item;
    item.number = 1;
    item.text = QStringLiteral("Trip");
    for (const int folder : folders)
        item.refs.append({folder, 0});
    sketch.addItem(item);
    ImportFixture fixture;
    QVERIFY(fixture.import(sketch.build()));
    QCOMPARE(fixture.rows("SELECT description, date, time_start, time_end FROM related_dates ORDER BY id"), related);
    // Folders 7 and 9 are numbers a document keeps: they become 137 and 138,
    // and the item follows them.
    if (!related.isEmpty())
        QCOMPARE(fixture.value("SELECT DISTINCT parent_item_gid FROM related_dates"), QStringLiteral("139"));
}

// Notepads come with Ecco's colours, folders and columns; Ecco's folder view
// is the document's own folder window and is left out. Each view root's items
// become its folder's top-level list, each once.
void TestEcoImport::notepadsColumnsAndLists()
{
    EcoSketch sketch;
    sketch.addFolder(textFolder(2, QStringLiteral("Ecco Folders")));
    sketch.addFolder(textFolder(3, QStringLiteral("Projects"), 1));
    sketch.addFolder(textFolder(4, QStringLiteral("Appointments"), 1));
    for (int number = 1; number <= 4; ++number) {
        SketchItem item;
        item.number = number;
        item.text = QStringLiteral("item %1").arg(number);
        sketch.addItem(item);
    }
    EcoFileBuilder &b = sketch.builder;
    b.setRecord(6, 1, ecorec::notepad(3, 0, sketch.general(ecorec::columnLayout({{3, 3, 0, false, 0}})),
                                      sketch.general(ecorec::columnOrder({{0, 50}}))));
    b.setRecord(6, 4, ecorec::notepad(1));
    const int layout = sketch.general(ecorec::columnLayout(
        {{0x83, 0, 0, false, 0}, {3, 3, 1, true, 0}, {0x07, 4, 2, false, 0}, {0x13, 2, 0, false, 0}, {1, 2, 0, false, 0}}));
    const int order = sketch.general(ecorec::columnOrder({{0, 300}, {1, 100}, {2, 7}, {3, 80}, {4, 80}}));
    b.setRecord(6, 5, ecorec::notepad(1, 500, layout, order));
    b.setGeneral(23, ecorec::nameList(b.addStringList({"appointments", "Plans"}), {{0, 4}, {1, 5}}));
    // Notepad 5: roots for folders 3 and 4 and a second root for 3.
    b.setRecord(2, 500, ecorec::viewRoot(501, 3, 5));
    b.setRecord(2, 501, ecorec::viewRoot(502, 4, 5));
    b.setRecord(2, 502, ecorec::viewRoot(0, 3, 5));
    b.setRecord(2, 510, ecorec::viewEntry(500, 511, 2));
    b.setRecord(2, 511, ecorec::viewEntry(500, 0, 1));
    b.setRecord(2, 512, ecorec::viewEntry(501, 0, 3));
    b.setRecord(2, 513, ecorec::viewEntry(502, 514, 1));
    b.setRecord(2, 514, ecorec::viewEntry(502, 0, 4));
    ImportFixture fixture;
    QVERIFY(fixture.import(sketch.build()));

    QCOMPARE(fixture.rows("SELECT id, name, seq, visible, outline_label_set_id, tab_color, bg_color, grid_color, "
                          "label_bg_color, label_line_color, item_width_px FROM notepads ORDER BY seq"),
             QStringList({"4|appointments|0|0|-1|#ffff80|#fffff0|#c3c3c3|#e0e0e0|#606060|0",
                          "5|Plans|1|1|-1||||||0"}));
    QCOMPARE(fixture.rows("SELECT notepad_id, folder_gid, width_px, expanded, display_mode, sort_mode, word_wrap "
                          "FROM notepad_columns ORDER BY pk"),
             QStringList({"5|3|93|1|0|1|1", "5|4|0|1|1|2|0"}));
    QCOMPARE(fixture.rows("SELECT notepad_id, folder_gid FROM notepad_folders ORDER BY pk"),
             QStringList({"5|3", "5|4"}));
    QCOMPARE(fixture.rows("SELECT folder_gid, seq, item_gid FROM tli_items ORDER BY folder_gid, seq"),
             QStringList({"3|0|6", "3|1|5", "3|2|8", "4|0|7"}));
    QCOMPARE(fixture.document->model().tliItems(3), QList<LarkGid>({6, 5, 8}));
    // The root folder keeps its name in the file and is shown by the program's.
    QCOMPARE(fixture.value("SELECT name FROM folders WHERE gid=2"), QStringLiteral("Ecco Folders"));
    QCOMPARE(fixture.document->model().folder(2)->name, QStringLiteral("Larkspan Folders"));
}

void TestEcoImport::filtersAndRules()
{
    EcoSketch sketch;
    SketchFolder folder = textFolder(30, QStringLiteral("Tasks"));
    folder.ruleRecord = sketch.ruleLines({"a*b?", "a+b", "-- [lua] return 1", "++30:FL:30 = \"x\""});
    sketch.addFolder(folder);
    EcoFileBuilder &b = sketch.builder;
    const int bad = sketch.general(QByteArray("\x01\x02", 2));
    b.setGeneral(21, ecorec::filterDirectory(b.addStringList({"F", "G"}),
                                             {{0, sketch.general(ecorec::conditions(12, {{30, 3, 0}, {30, 5, 0}, {30, 3, 0}}))},
                                              {1, sketch.general(ecorec::conditions(12, {{30, 6, bad}, {30, 7, bad}}))}}));
    ImportFixture fixture;
    QVERIFY(fixture.import(sketch.build()));

    QCOMPARE(fixture.rows("SELECT id, name, seq FROM filters ORDER BY id"), QStringList({"1|F|1", "2|G|2"}));
    QCOMPARE(fixture.rows("SELECT id, filter_id, folder_gid, op, connector FROM filter_lines ORDER BY id"),
             QStringList({"1|1|30|7|0", "2|1|30|8|0", "3|1|30|7|0", "4|2|30|0|0", "5|2|30|2|0"}));
    const QStringList warnings = fixture.reader.warnings();
    QVERIFY(warnings.contains(
        "Filter \"F\": \"greater or equal\" imported as \"greater than\"; \"less or equal\" imported as \"less than\"."));
    QVERIFY(warnings.contains("Filter \"G\": 2 condition(s) use a comparison value that cannot be represented (a date "
                              "relative to today, or a numeric value); the value was left blank and needs to be "
                              "re-entered."));

    const QString rule = QString::number(folder.ruleRecord);
    QCOMPARE(fixture.rows("SELECT folder_gid, seq, name, script, trigger_type, enabled FROM folder_rules ORDER BY seq"),
             QStringList({"30|1|Imported Ecco auto-assign rule " + rule + ".1|a.*b.|6|1",
                          "30|2|Imported Ecco auto-assign rule " + rule + ".2|a\\+b|6|1",
                          "30|3|Imported Ecco Slang rule " + rule + ".3|-- [lua] return 1|7|1",
                          "30|4|Imported Ecco Slang rule " + rule + ".4|++:FL:30 = \"x\"|7|1"}));
    QCOMPARE(fixture.value("SELECT value FROM metadata WHERE key='ecco:folder:30:rule:3:raw'"),
             QStringLiteral("-- [lua] return 1"));
    QCOMPARE(fixture.document->model().folderRules.size(), 4);
}

// A rule from the file only ever matches as what it is: a pattern or a rule
// line. A text marked as Lua assigns nothing and never runs.
void TestEcoImport::ruleOnEdit_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("assigned");

    QTest::newRow("a pattern") << "Call*" << "Call Anna" << true;
    QTest::newRow("a pattern that does not match") << "Call*" << "Write" << false;
    QTest::newRow("a text marked as Lua") << "-- [lua] return true" << "Call Anna" << false;
}

void TestEcoImport::ruleOnEdit()
{
    QFETCH(QString, rule);
    QFETCH(QString, text);
    QFETCH(bool, assigned);
    EcoSketch sketch;
    SketchFolder folder = textFolder(30, QStringLiteral("Calls"));
    folder.typeCode = 1;
    folder.ruleRecord = sketch.ruleLines({rule});
    sketch.addFolder(folder);
    SketchItem item;
    item.number = 1;
    item.text = QStringLiteral("old");
    sketch.addItem(item);
    ImportFixture fixture;
    QVERIFY(fixture.import(sketch.build()));
    QVERIFY(fixture.document->saveItemContent(31, text, {}, {}));
    QCOMPARE(fixture.document->model().isItemInFolder(31, 30), assigned);
}

void TestEcoImport::phoneForms_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("forms"); // id|name|folders|active

    QTest::newRow("no Default: the first")
        << QStringList{"Phone Book", "Entry Form"} << QStringList{"1|Phone Book|3,4|1", "2|Entry Form|3,4|0"};
    QTest::newRow("Default in any case")
        << QStringList{"Phone Book", "default"} << QStringList{"1|Phone Book|3,4|0", "2|default|3,4|1"};
    QTest::newRow("two Defaults: the first of them")
        << QStringList{"Phone", "Default", "DEFAULT"}
        << QStringList{"1|Phone|3,4|0", "2|Default|3,4|1", "3|DEFAULT|3,4|0"};
}

void TestEcoImport::phoneForms()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, forms);
    EcoSketch sketch;
    sketch.addFolder(textFolder(3, QStringLiteral("Name")));
    sketch.addFolder(textFolder(4, QStringLiteral("Phone")));
    EcoFileBuilder &b = sketch.builder;
    const int fields = sketch.general(ecorec::fieldList({3, 4}));
    QList<QPair<int, int>> entries;
    for (int i = 0; i < names.size(); ++i)
        entries.append({i, fields});
    b.setGeneral(22, ecorec::formList(b.addStringList(names), entries));
    ImportFixture fixture;
    QVERIFY(fixture.import(sketch.build()));
    // The form the new document was created with is gone.
    QCOMPARE(fixture.rows("SELECT id, name, folder_gids, is_active FROM phonebook_forms ORDER BY id"), forms);
    const LarkModel &model = fixture.document->model();
    QCOMPARE(model.phoneForms.size(), names.size());
    for (const QString &form : forms) {
        if (form.endsWith(QLatin1String("|1")))
            QCOMPARE(model.activePhoneForm()->name, form.section('|', 1, 1));
    }
}

void TestEcoImport::formatRunsAndTouchUps()
{
    EcoSketch sketch;
    EcoFileBuilder &b = sketch.builder;
    // Styles: 0 plain, 1 Arial bold, 2 size 10 in colour 11 (red), 3 italic
    // in a colour the palette lacks.
    b.setGeneral(30, ecorec::styleTable({{}, {0, 0x01, 0, 0, 0x09, false}, {0, 0, 10, 11, 0x10, true},
                                         {1, 0x02, 0, 20, 0x02, true}}));
    b.setStringList(31, 241, {QStringLiteral("Arial"), QStringLiteral("Courier New")});
    sketch.settings.u16(145, 30).u16(147, 31);
    b.setGeneral(20, ecorec::touchUpList(12, 0, b.addStringList({"Loud", "Red"}), {{0, 1}, {1, 2}}));
    SketchItem item;
    item.number = 1;
    item.text = QStringLiteral("Hello world");
    item.formats = {{0, 1}, {1, 1}, {4, 3}, {6, 2}, {7, 9}};
    sketch.addItem(item);
    item.number = 2;
    item.formats = {};
    sketch.addItem(item);
    ImportFixture fixture;
    QVERIFY(fixture.import(sketch.build()));

    const QStringList runs = {"0|5|Arial|0|1|-1|-1|-1", "3|12||0|2|-1|-1|-1", "5|10||10|0|255|0|0"};
    QCOMPARE(fixture.rows("SELECT char_pos, style_mask, font_family, font_size, style_flags, color_r, color_g, "
                          "color_b FROM format_runs WHERE item_gid=1 ORDER BY char_pos"),
             runs);
    QCOMPARE(fixture.reader.importedFormatRunCount(), 3);
    QStringList inModel;
    for (const FormatRun &run : fixture.document->model().item(1)->formatRuns)
        inModel.append(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                           .arg(run.charPos)
                           .arg(run.styleMask)
                           .arg(run.fontFamily)
                           .arg(run.fontSize)
                           .arg(run.styleFlags)
                           .arg(run.colorR)
                           .arg(run.colorG)
                           .arg(run.colorB));
    QCOMPARE(inModel, runs);
    QCOMPARE(fixture.rows("SELECT id, name, seq, font_family, font_size, bold, italic, color_r, color_g, color_b, "
                          "format_mask FROM touch_ups ORDER BY id"),
             QStringList({"1|Loud|0|Arial|0|1|0|0|0|0|5", "2|Red|1||10|0|0|255|0|0|66"}));

    // Without touch-ups in the file, none in the document.
    EcoSketch plain;
    plain.addItem(item);
    ImportFixture second;
    QVERIFY(second.import(plain.build()));
    QCOMPARE(second.value("SELECT COUNT(*) FROM touch_ups"), QStringLiteral("0"));
}

void TestEcoImport::contactNames_data()
{
    QTest::addColumn<int>("book");            // the phone book's folder number
    QTest::addColumn<QString>("bookName");
    QTest::addColumn<QStringList>("names");   // item text, then its value in "Last Name" (140)
    QTest::addColumn<QStringList>("expected"); // item gid|value in "Full Name" (120)

    const QStringList items = {"Anna Berg", "", "no name", "Carl|Carlsson", "Dora"};
    // F = 140: items 1 to 5 are gids 141 to 145.
    QTest::newRow("folder 13") << 13 << "Contacts" << items << QStringList{"141|Anna Berg", "145|Dora"};
    QTest::newRow("a folder named Phone Book") << 50 << "Phone Book" << items
                                               << QStringList{"141|Anna Berg", "145|Dora"};
    QTest::newRow("no phone book") << 50 << "People" << items << QStringList();
}

void TestEcoImport::contactNames()
{
    QFETCH(int, book);
    QFETCH(QString, bookName);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    EcoSketch sketch;
    sketch.addFolder(textFolder(book, bookName));
    SketchFolder salutation = textFolder(110, QStringLiteral("Mr./Ms."), 1);
    salutation.texts = {QStringLiteral("Dr.")};
    sketch.addFolder(salutation);
    sketch.addFolder(textFolder(120, QStringLiteral("Full Name"), 1));
    SketchFolder last = textFolder(140, QStringLiteral("Last Name"), 1);
    SketchFolder company = textFolder(130, QStringLiteral("Company"), 1);
    company.texts = {QStringLiteral("Acme")};
    for (int i = 0; i < names.size(); ++i) {
        SketchItem item;
        item.number = i + 1;
        item.text = names.at(i).section('|', 0, 0);
        if (names.at(i).contains('|')) {
            last.texts.append(names.at(i).section('|', 1));
            item.refs.append({140, int(last.texts.size()) - 1});
        }
        // Dora is known only by her company; the others by the phone book.
        if (item.text == QLatin1String("Dora"))
            item.refs.append({130, 0});
        else
            item.homeFolder = book;
        sketch.addItem(item);
    }
    sketch.addFolder(last);
    sketch.addFolder(company);
    ImportFixture fixture;
    QVERIFY(fixture.import(sketch.build()));
    QCOMPARE(fixture.rows("SELECT item_gid, value FROM item_folder_values WHERE folder_gid=120 ORDER BY item_gid"),
             expected);
    // A filled last name stays, and nothing goes into the salutation.
    QCOMPARE(fixture.rows("SELECT item_gid, value FROM item_folder_values WHERE folder_gid=140"),
             QStringList{"144|Carlsson"});
    QCOMPARE(fixture.value("SELECT COUNT(*) FROM item_folder_values WHERE folder_gid=110"), QStringLiteral("0"));
    for (const QString &row : expected)
        QCOMPARE(fixture.document->model().folderValue(row.section('|', 0, 0).toULongLong(), 120).toString(),
                 row.section('|', 1));
}

QTEST_GUILESS_MAIN(TestEcoImport)
#include "tst_ecoimport.moc"
