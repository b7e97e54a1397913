/*
 * Tests the script functions for links, plain dependencies, referencing items and aggregates by
 * running short Lua texts in a real document and comparing what they return. Before each test
 * init() builds a new document file and defines a Lua global for each named item and folder, so a
 * script can say add_link(Related, A, B) without knowing gids. The data-driven tests compare one
 * result per row, and the link tests also read item_dependencies from the file, so a change that
 * reached only the model fails. The later tests run scripts as the rule of an item, undo and redo
 * edits, reopen the file and make a save fail.
 */
#include "scriptfixture.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "scripting/luaruleengine.h"
#include "scripting/scripteditfailure.h"
#include "storage/larkdocumentaccess.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Links, dependencies, referencing items and aggregates through scripts.
// Every test starts from this outline:
//   P  "project"
//     K1  "k1"
//       GK  "gk"
//         GGK "ggk"
//     K2  "k2"
//   A "a", B "b", C "c", X "A", Y "b", Z "c"
// and the folders Cost (number), Flag (check mark), Text (text), Related (a
// lookup folder of linked items) and Who (a lookup folder, multi-select).
class TestScriptLinks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, while init() and cleanup() run around each
    // test and each data row, so no row sees the values or links of another.
    void initTestCase();
    void init();
    void cleanup();

    void links_data();
    void links();
    void aggregates_data();
    void aggregates();
    void ruleItemIsTheDefault();
    void linksAreSavedAndUndone();
    void undoOfRemoveLink_data();
    void undoOfRemoveLink();
    void refusedLinkFailsTheEvaluation();

private:
    QString evaluate(const QString &body, QString *error = nullptr) { return evaluateText(*m_doc, body, error); }
    // Reads the file at m_path rather than the model and sorts the rows, so a test need not know
    // the order in which they were written.
    QStringList fileRows(const QString &sql);
    QString withGids(QString text) const;
    // Returns 0 when the folder could not be made or its relation could not be saved. A relMode of
    // 0 leaves the relation as create_folder made it.
    LarkGid makeFolder(const QString &name, int type, int relMode = 0);

    // Declared in the order in which init() fills them, so that even without cleanup() the
    // document is destroyed before the host and the host before the directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
    std::unique_ptr<LarkDocument> m_doc;
    QString m_path;
    QList<QPair<QString, LarkGid>> m_names; // longest names first
    // Set by init() for the tests that ask the model directly instead of through a script.
    LarkGid m_related = 0;
};

void TestScriptLinks::initTestCase()
{
    installScriptApi();
}

LarkGid TestScriptLinks::makeFolder(const QString &name, int type, int relMode)
{
    // The name is pasted between single quotes, so it must not contain one itself. The last two
    // arguments are 0 because this script is not the rule of an item.
    const RuleResult made =
        m_doc->scriptEngine.evaluate(QStringLiteral("return create_folder(%1, '%2')").arg(type).arg(name), 0, 0);
    // A gid of 0 is treated as a failure even when the script itself ran without an error.
    const LarkGid gid = LarkGid(made.value.toDouble());
    if (!made.ok || !gid)
        return 0;
    // The relation is set in the model and written to the database within one undoable edit, so
    // both hold the same mode. If that edit fails, the caller gets 0 although the folder exists by
    // then, and the check in init() stops the test.
    if (relMode && !LarkDocumentAccess::runUndoableEdit(*m_doc, 
                       [&] {
                           LarkDocumentAccess::model(*m_doc).mutableFolder(gid)->rel_mode = LarkFolder::RelMode(relMode);
                           return LarkDocumentAccess::db(*m_doc).updateFolderRelation(gid, quint8(relMode), 0, 0, 0);
                       },
                       true))
        return 0;
    return gid;
}

void TestScriptLinks::init()
{
    // The directory comes first because the document's path lies in it, and the engine is started
    // only once the document has its file.
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
    m_doc = std::make_unique<LarkDocument>();
    m_path = m_dir->filePath(QStringLiteral("links.lkb"));
    QVERIFY(m_doc->createNew(m_path, QStringLiteral("en")));
    m_doc->scriptEngine.start();

    using Place = LarkDocument::InsertPlace;
    const LarkGid first = m_doc->model().firstItemGid;
    // The new document already has a first item. The outline goes after it, and that item gets no
    // name in m_names.
    const LarkGid p = m_doc->insertItem(first, Place::After, QStringLiteral("project"));
    const LarkGid k1 = m_doc->insertItem(p, Place::FirstChild, QStringLiteral("k1"));
    const LarkGid gk = m_doc->insertItem(k1, Place::FirstChild, QStringLiteral("gk"));
    const LarkGid ggk = m_doc->insertItem(gk, Place::FirstChild, QStringLiteral("ggk"));
    // Placed after k1 and not under it, so K2 is a sibling of K1 and the second child of P, which
    // the check of its parent below confirms.
    const LarkGid k2 = m_doc->insertItem(k1, Place::After, QStringLiteral("k2"));
    LarkGid last = p;
    QList<LarkGid> plain;
    // Each item goes after the one before, all at the top level. The texts repeat on purpose of
    // the outline above: "a" and "A" differ in case only, and "b" and "c" occur twice, so the
    // tests must tell items apart by gid and not by text.
    for (const char *text : {"a", "b", "c", "A", "b", "c"}) {
        last = m_doc->insertItem(last, Place::After, QString::fromLatin1(text));
        plain.append(last);
    }
    // Checks all the inserts at once, as a failed one would leave a 0 here and make later tests
    // fail in confusing ways.
    QVERIFY(p && k1 && gk && ggk && k2 && !plain.contains(0));
    QCOMPARE(m_doc->model().item(k2)->par, p);
    QCOMPARE(m_doc->model().item(plain.first())->par, LarkGid(0));
    m_related = makeFolder(QStringLiteral("Related"), LarkFolder::Lookup, LarkFolder::LinkedItems);
    m_names = {{QStringLiteral("Related"), m_related},
               {QStringLiteral("Cost"), makeFolder(QStringLiteral("Cost"), LarkFolder::Number)},
               {QStringLiteral("Flag"), makeFolder(QStringLiteral("Flag"), LarkFolder::Check)},
               {QStringLiteral("Text"), makeFolder(QStringLiteral("Text"), 3)},
               {QStringLiteral("Who"), makeFolder(QStringLiteral("Who"), LarkFolder::Lookup, LarkFolder::MultiSelect)},
               {QStringLiteral("GGK"), ggk},
               {QStringLiteral("GK"), gk},
               {QStringLiteral("K1"), k1},
               {QStringLiteral("K2"), k2},
               {QStringLiteral("P"), p},
               {QStringLiteral("A"), plain.at(0)},
               {QStringLiteral("B"), plain.at(1)},
               {QStringLiteral("C"), plain.at(2)},
               {QStringLiteral("X"), plain.at(3)},
               {QStringLiteral("Y"), plain.at(4)},
               {QStringLiteral("Z"), plain.at(5)}};
    // Builds one script such as "Related = 12 Cost = 13", which is valid because Lua needs no
    // separator between statements. The globals outlive this evaluation, and the bodies of the
    // later tests rely on that.
    QStringList assignments;
    for (const auto &[name, gid] : std::as_const(m_names)) {
        QVERIFY2(gid, qPrintable(name));
        assignments.append(QStringLiteral("%1 = %2").arg(name).arg(gid));
    }
    QVERIFY(m_doc->scriptEngine.evaluate(assignments.join(QLatin1Char(' ')), 0, 0).ok);
    // Drops the undo state of the setup, so that a test's undo concerns the test's own edit and
    // not the building of the outline.
    m_doc->clearUndoSnapshot();
}

void TestScriptLinks::cleanup()
{
    // The document goes first because it uses the other two. QTemporaryDir deletes its directory
    // when destroyed, so the file should no longer be in use by then.
    m_doc.reset();
    m_host.reset();
    m_dir.reset();
}

QString TestScriptLinks::withGids(QString text) const
{
    // The braces are part of the search, so {GK} is not found inside {GGK}. A name in braces that
    // is not in the list stays as it is.
    for (const auto &[name, gid] : m_names)
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), QString::number(gid));
    return text;
}

QStringList TestScriptLinks::fileRows(const QString &sql)
{
    QStringList rows = rowsOfFile(m_path, sql);
    // This sorts text and not numbers, so a row starting with "10" comes before one starting with
    // "9". Expected rows have to be in the same order.
    rows.sort();
    return rows;
}

// A script body and what it returns; then the rows of item_dependencies, each
// "item|depends on|folder", sorted. Names in braces stand for their gids.
void TestScriptLinks::links_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("rows");

    // The second call names the folder in another case and repeats the link. One link is expected,
    // held as two rows, one from each item.
    QTest::newRow("add_link twice")
        << "add_link(Related, A, B); add_link('related', A, B); return #get_links(Related, A)" << "1"
        << QStringList{"{A}|{B}|{Related}", "{B}|{A}|{Related}"};
    QTest::newRow("links both ways")
        << "add_link(Related, A, B); return table.concat(get_links(Related, B), ',') .. tostring(has_link(Related, "
           "B, A)) .. tostring(has_link(Related, A, C))"
        << "{A}truefalse" << QStringList{"{A}|{B}|{Related}", "{B}|{A}|{Related}"};
    QTest::newRow("links in ascending order")
        << "add_link(Related, A, C); add_link(Related, A, B); return table.concat(get_links(Related, A), ',')"
        << "{B},{C}" << QStringList{"{A}|{B}|{Related}", "{A}|{C}|{Related}", "{B}|{A}|{Related}", "{C}|{A}|{Related}"};
    // select('#', ...) counts returned values, so "0" means that remove_link returns nothing at
    // all, not even nil.
    QTest::newRow("removing a link that is not there")
        << "local n = select('#', remove_link(Related, A, C)); return n" << "0" << QStringList();
    // Removed with the items the other way round from how they were linked. Both rows of the pair
    // must go, while the link to B stays.
    QTest::newRow("removing a link")
        << "add_link(Related, A, C); add_link(Related, A, B); remove_link(Related, C, A); "
           "return table.concat(get_links(Related, A), ',')"
        << "{B}" << QStringList{"{A}|{B}|{Related}", "{B}|{A}|{Related}"};
    // An unknown folder is ignored without an error, unlike an unknown item below. Folder 0 must
    // not end up as a plain dependency either, which is the kind of row that has 0 as its folder.
    QTest::newRow("folder 0") << "add_link(0, A, B); add_link('nope', A, B); return #get_links(0, A)" << "0"
                              << QStringList();
    // A gid of nothing is refused before anything is linked, in either place;
    // the refusal is an argument error a script can catch.
    const QString refused = "local ok, e = pcall(function() %1 end); "
                            "return tostring(ok) .. ' ' .. e:match('bad argument.*') .. ' ' .. #get_links(Related, A)";
    // The match drops whatever Lua puts before "bad argument", such as the script position. The
    // last 0 is the number of links A has after the refusal.
    QTest::newRow("a gid that names no item is refused")
        << refused.arg("add_link(Related, A, 999999)")
        << "false bad argument #3 to 'add_link' (no item has gid 999999) 0" << QStringList();
    // B is deleted within the same script, so its gid was good when the script began and has to be
    // checked at the time of the call.
    QTest::newRow("a deleted item is refused")
        << refused.arg("delete_item(B); add_link(Related, B, A)")
        << "false bad argument #2 to 'add_link' (no item has gid {B}) 0" << QStringList();
    QTest::newRow("a folder is no item")
        << refused.arg("add_link(Related, Related, A)")
        << "false bad argument #2 to 'add_link' (no item has gid {Related}) 0" << QStringList();
    // The message must show -1 as the script wrote it, not the large number it would become as an
    // unsigned gid.
    QTest::newRow("no gid at all")
        << refused.arg("add_link(Related, A, -1)") << "false bad argument #3 to 'add_link' (no item has gid -1) 0"
        << QStringList();
    // A plain dependency is one row with folder 0 and has no row back from B. The script functions
    // that read dependencies are expected to report none here, giving "false", 0 and 0, so the row
    // in the file is what shows that it was added.
    QTest::newRow("plain dependency")
        << "add_depend_item(A, B); return tostring(has_depend_item(A, B)) .. #get_depend_items(A) .. "
           "#get_links(Related, A)"
        << "false00" << QStringList{"{A}|{B}|0"};
    QTest::newRow("plain dependency removed")
        << "add_depend_item(A, B); add_depend_item(A, C); remove_depend_item(A, B); return 1" << "1"
        << QStringList{"{A}|{C}|0"};
    // The lookup value is text holding gids, alone or in a list, so Z counts through the second
    // entry of '7, ' .. C, and B with '77' does not. Y is set before X, yet the result comes in
    // ascending order. Values set this way add no rows to item_dependencies.
    QTest::newRow("referencing items by text")
        << "set_folder_value(Who, Y, tostring(C)); set_folder_value(Who, X, tostring(C)); "
           "set_folder_value(Who, Z, '7, ' .. C); set_folder_value(Who, B, '77'); "
           "return table.concat(get_referencing_items('who', C), ',')"
        << "{X},{Y},{Z}" << QStringList();
    // The same text in a folder that is no lookup folder is not a reference, and folder 0 gives an
    // empty list.
    QTest::newRow("referencing items of a text folder")
        << "set_folder_value(Text, Y, tostring(C)); return #get_referencing_items(Text, C) .. "
           "#get_referencing_items(0, C)"
        << "00" << QStringList();
    // Without a rule item there is nothing to stand in for the missing argument, so the call
    // fails. ruleItemIsTheDefault() covers the other case. The true passed to find makes it a
    // plain search, not a pattern.
    QTest::newRow("get_links needs an item")
        << "local ok, e = pcall(function() local t = get_links(Related) return t end); "
           "return tostring(e:find(\"bad argument #2 to 'get_links'\", 1, true) ~= nil)"
        << "true" << QStringList();
}

void TestScriptLinks::links()
{
    QFETCH(QString, body);
    QFETCH(QString, result);
    QFETCH(QStringList, rows);
    QString error;
    // The body runs as written, since its names are Lua globals. Only the expected texts need
    // their braces replaced.
    QCOMPARE(evaluate(body, &error), withGids(result));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList wanted;
    for (const QString &row : std::as_const(rows))
        wanted.append(withGids(row));
    // Sorted after the replacement, because the gids and not the letters decide the order in the
    // file rows.
    wanted.sort();
    QCOMPARE(fileRows(QStringLiteral("SELECT item_gid, depends_on_gid, folder_gid FROM item_dependencies")), wanted);
}

void TestScriptLinks::aggregates_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("result");

    // The text '2' and the padded ' 3 ' count as numbers, while 'x' is left out even of Count. So
    // the sum is 1.5 + 2 + 3 = 6.5, the count 3 and the average 6.5 / 3.
    QTest::newRow("document totals")
        << "set_folder_value(Cost, K1, 1.5); set_folder_value(Cost, K2, '2'); set_folder_value(Cost, A, ' 3 '); "
           "set_folder_value(Cost, B, 'x'); "
           "return table.concat({Sum('cost'), Count('Cost'), Avg('Cost'), Min('Cost'), Max('Cost')}, ',')"
        << "6.5,3,2.1666666666667,1.5,3";
    // With no numbers, sums, counts and averages are 0 but minimum and maximum are nil, so an
    // average never divides by zero here.
    QTest::newRow("no folder, no numbers")
        << "set_folder_value(Text, A, 'a'); return Sum('Nope') .. tostring(Min('Nope')) .. tostring(Max('Nope')) .. "
           "Count('Nope') .. Sum('Text') .. tostring(Min('Text')) .. Avg('Text')"
        << "0nilnil00nil0";
    // Three rounds with K1 at '0' and K2 at 'FALSE', then empty, then 'false'. None of these
    // counts as true, whatever the case of the letters.
    QTest::newRow("children that are not true")
        << "set_folder_value(Text, K1, '0'); set_folder_value(Text, K2, 'FALSE'); local a = any_children(Text, P); "
           "set_folder_value(Text, K2, ''); local b = any_children(Text, P); set_folder_value(Text, K2, 'false'); "
           "return tostring(a) .. tostring(b) .. tostring(any_children(Text, P))"
        << "falsefalsefalse";
    // The text 'no' is true because it is not one of the false values above. K1 has no value in
    // this row, so not all children are true.
    QTest::newRow("a child holding no is true")
        << "set_folder_value(Text, K2, 'no'); return tostring(any_children(Text, P)) .. "
           "tostring(all_children(Text, P))"
        << "truefalse";
    QTest::newRow("all children true")
        << "set_folder_value(Flag, K1, true); set_folder_value(Flag, K2, 'yes'); "
           "return tostring(all_children(Flag, P))"
        << "true";
    // Without children all_children is false as well, not true as "all of none" would be in logic.
    QTest::newRow("childless item")
        << "return tostring(all_children(Text, GGK)) .. tostring(any_children(Text, GGK)) .. "
           "sum_children(Cost, GGK) .. tostring(min_children(Cost, GGK))"
        << "falsefalse0nil";
    // count_children counts both texts, unlike Count above, which skips 'x'. For the sum and
    // average '12 kg' is not read as 12.
    QTest::newRow("children that are no numbers")
        << "set_folder_value(Text, K1, 'a'); set_folder_value(Text, K2, '12 kg'); "
           "return count_children(Text, P) .. ',' .. sum_children(Text, P) .. ',' .. avg_children(Text, P)"
        << "2,0,0";
    // GK is a child of K1, so its 100 stays out: 1 + 4 = 5 and 5 / 2 = 2.5.
    QTest::newRow("grandchildren are not children")
        << "set_folder_value(Cost, K1, 1); set_folder_value(Cost, K2, 4); set_folder_value(Cost, GK, 100); "
           "return table.concat({sum_children(Cost, P), min_children(Cost, P), max_children(Cost, P), "
           "avg_children(Cost, P)}, ',')"
        << "5,1,4,2.5";
    // An item is not its own parent or root, so the 3 on P itself is ignored.
    QTest::newRow("top-level item")
        << "set_folder_value(Cost, P, 3); return sum_parents(Cost, P) .. tostring(get_parent_value(Cost, P)) .. "
           "tostring(get_root_value(Cost, P)) .. tostring(any_parents(Cost, P))"
        << "0nilnilfalse";
    QTest::newRow("parent value as a number")
        << "set_folder_value(Text, P, '12'); local v = get_parent_value(Text, K1); return type(v) .. v" << "number12";
    QTest::newRow("parent value as a text")
        << "set_folder_value(Text, P, '12 kg'); local v = get_parent_value(Text, K1); return type(v) .. v"
        << "string12 kg";
    // The ancestors of GGK hold 1, 'x' and 2. count_parents gives 2, so here the text is skipped,
    // unlike in count_children, and the root value comes from P at the top.
    QTest::newRow("ancestors")
        << "set_folder_value(Text, GK, 1); set_folder_value(Text, K1, 'x'); set_folder_value(Text, P, 2); "
           "return sum_parents(Text, GGK) .. ',' .. count_parents(Text, GGK) .. ',' .. get_root_value(Text, GGK) .. "
           "',' .. tostring(any_parents(Text, GGK))"
        << "3,2,2,true";
    // The arguments are the link folder, the folder of the values and then the item. B gives 2 and
    // C's 'z' is skipped in the sum, while a value folder that does not exist gives 0 without an
    // error.
    QTest::newRow("links")
        << "add_link(Related, A, B); add_link(Related, A, C); set_folder_value(Cost, B, 2); "
           "set_folder_value(Cost, C, 'z'); "
           "return table.concat({count_links(Related, A), sum_links(Related, 'NoSuchFolder', A), "
           "sum_links(Related, Cost, A), max_links(Related, Cost, A), tostring(any_links(Related, Flag, A)), "
           "tostring(any_links(Related, Cost, A))}, ',')"
        << "2,0,2,2,false,true";
    QTest::newRow("Sum needs a name")
        << "local ok, e = pcall(function() local s = Sum({}) return s end); "
           "return tostring(e:find(\"bad argument #1 to 'Sum'\", 1, true) ~= nil)"
        << "true";
}

void TestScriptLinks::aggregates()
{
    QFETCH(QString, body);
    QFETCH(QString, result);
    QString error;
    QCOMPARE(evaluate(withGids(body), &error), result);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestScriptLinks::ruleItemIsTheDefault()
{
    LuaRuleEngine &engine = m_doc->scriptEngine;
    // Run without a rule item, so each call names its item. The rules below leave the item out and
    // must find these same values.
    QVERIFY(engine.evaluate(QStringLiteral("set_folder_value(Cost, K1, 2); set_folder_value(Cost, K2, 3); "
                                           "set_folder_value(Cost, P, 10); add_link(Related, K1, A); "
                                           "set_folder_value(Cost, A, 7)"),
                            0, 0)
                .ok);
    // A project's total from its children, as a rule on the project item.
    // Folder names are quoted: in a rule, the item's values are globals
    // named after their folders.
    const LarkGid p = withGids(QStringLiteral("{P}")).toULongLong();
    const LarkGid k1 = withGids(QStringLiteral("{K1}")).toULongLong();
    // With P as the rule item, SetValue writes to P and the aggregates read its children K1 and
    // K2: 2 + 3 = 5 goes into Text, and the largest is 3.
    RuleResult r = engine.evaluate(QStringLiteral("SetValue('Text', sum_children('Cost')) "
                                                  "return table.concat({count_children('cost'), "
                                                  "tostring(any_children('cost')), tostring(all_children('cost')), "
                                                  "max_children('cost')}, ',')"),
                                   p, 0);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.value.toString(), QStringLiteral("2,true,true,3"));
    QCOMPARE(m_doc->model().folderValue(p, withGids(QStringLiteral("{Text}")).toULongLong()).toString(),
             QStringLiteral("5"));
    // The same functions as a rule of K1. Its only ancestor is P, so sum, parent value and root
    // value are all 10, and its one link leads to A with 7.
    r = engine.evaluate(QStringLiteral("return table.concat({sum_parents('cost'), count_parents('cost'), "
                                       "get_parent_value('cost'), get_root_value('cost'), count_links(Related), "
                                       "sum_links(Related, 'cost')}, ',')"),
                        k1, 0);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.value.toString(), QStringLiteral("10,1,10,10,1,7"));
}

void TestScriptLinks::linksAreSavedAndUndone()
{
    const LarkGid a = withGids(QStringLiteral("{A}")).toULongLong();
    const LarkGid b = withGids(QStringLiteral("{B}")).toULongLong();
    const LarkGid c = withGids(QStringLiteral("{C}")).toULongLong();
    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    QString error;
    evaluate(QStringLiteral("add_link(Related, A, B); add_depend_item(A, C)"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // One evaluation announces its changes once, although the script made two edits.
    QCOMPARE(changed.count(), 1);
    const QString rows = QStringLiteral("SELECT item_gid, depends_on_gid, folder_gid FROM item_dependencies");
    // Listed in the order in which fileRows() sorts, so the comparison relies on the gids of A, B
    // and C sorting as text in that order.
    const QStringList linked = {withGids(QStringLiteral("{A}|{B}|{Related}")), withGids(QStringLiteral("{A}|{C}|0")),
                                withGids(QStringLiteral("{B}|{A}|{Related}"))};
    QCOMPARE(fileRows(rows), linked);
    QVERIFY(m_doc->lastChange().touchesItem(a));
    QVERIFY(m_doc->lastChange().touchesItem(b));

    // One undo takes back the whole evaluation, the link and the dependency together.
    QVERIFY(m_doc->performUndo());
    QVERIFY(!m_doc->model().hasLink(m_related, a, b));
    QCOMPARE(fileRows(rows), QStringList());
    // Undo again redoes; the link comes back as one row of its pair, which
    // the file reads as the link both ways.
    QVERIFY(m_doc->performUndo());
    QVERIFY(m_doc->model().hasLink(m_related, a, b));
    // Kept as the state to return to below, since the redo may have written either row of the
    // pair.
    QStringList redone = fileRows(rows);
    QVERIFY2(redone.contains(linked.at(1)), qPrintable(redone.join(QLatin1Char(' '))));
    QVERIFY(redone.contains(linked.at(0)) || redone.contains(linked.at(2)));

    // A dependency alone is an edit of its own too.
    evaluate(QStringLiteral("remove_depend_item(A, C)"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!fileRows(rows).contains(linked.at(1)));
    QVERIFY(m_doc->performUndo());
    QCOMPARE(fileRows(rows), redone);

    m_doc->close();
    // The model is now read from the file alone, and the link must show from both items even if
    // one row holds it.
    QVERIFY(m_doc->open(m_path));
    QCOMPARE(m_doc->model().links(m_related, a), QList<LarkGid>{b});
    QCOMPARE(m_doc->model().links(m_related, b), QList<LarkGid>{a});
    // A depends on C with folder 0, which must not turn into a link in Related.
    QVERIFY(!m_doc->model().hasLink(m_related, a, c));
}

// Undo after a rule's remove_link puts back the pair as a row from each of
// its items, however the file held it before, and leaves the other links of
// the item as they were; a second undo takes the pair away again.
void TestScriptLinks::undoOfRemoveLink_data()
{
    QTest::addColumn<bool>("oneRow"); // the file held the pair as one row only
    QTest::newRow("saved by a script") << false;
    QTest::newRow("held as one row") << true;
}

void TestScriptLinks::undoOfRemoveLink()
{
    QFETCH(bool, oneRow);
    const LarkGid a = withGids(QStringLiteral("{A}")).toULongLong();
    const LarkGid b = withGids(QStringLiteral("{B}")).toULongLong();
    const LarkGid c = withGids(QStringLiteral("{C}")).toULongLong();
    QString error;
    evaluate(QStringLiteral("add_link(Related, A, B); add_link(Related, A, C)"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString rows = QStringLiteral("SELECT item_gid, depends_on_gid, folder_gid FROM item_dependencies");
    const QStringList both = {withGids(QStringLiteral("{A}|{B}|{Related}")), withGids(QStringLiteral("{A}|{C}|{Related}")),
                              withGids(QStringLiteral("{B}|{A}|{Related}")), withGids(QStringLiteral("{C}|{A}|{Related}"))};
    QCOMPARE(fileRows(rows), both);
    if (oneRow) {
        // The document is closed first so that the file can be changed from outside through a
        // connection of its own. The count of 4 confirms that both pairs were saved in full.
        m_doc->close();
        QCOMPARE(rowsOfFile(m_path, QStringLiteral("SELECT count(*) FROM item_dependencies")), QStringList{"4"});
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(m_path).constData(), &db), SQLITE_OK);
        // Deletes only the row from B to A, so the file holds that pair from A's side alone.
        const QByteArray sql = QStringLiteral("DELETE FROM item_dependencies WHERE item_gid=%1 AND depends_on_gid=%2")
                                   .arg(b)
                                   .arg(a)
                                   .toUtf8();
        QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        QVERIFY(m_doc->open(m_path));
        // The engine is started again for the reopened document. B still sees its link to A,
        // because one row is read as the link both ways.
        m_doc->scriptEngine.start();
        QCOMPARE(m_doc->model().links(m_related, b), QList<LarkGid>{a});
    }
    // From here the removal below is the only edit to undo, not the links added above.
    m_doc->clearUndoSnapshot();

    // The rule of an item, as the item's own rules run.
    const RuleResult removed = m_doc->scriptEngine.evaluate(
        QStringLiteral("remove_link('Related', %1, %2); return #get_links('Related', %1)").arg(b).arg(a), b, 0);
    QVERIFY2(removed.ok, qPrintable(removed.error));
    QCOMPARE(removed.value.toString(), QStringLiteral("0"));
    // The rows between A and C remain, in both directions.
    QCOMPARE(fileRows(rows), (QStringList{both.at(1), both.at(3)}));

    // Three calls in a row go back, forward and back again, because an undo after an undo redoes.
    // Each time the model and the file must agree, and a restored pair has both rows even if the
    // file held one before.
    QVERIFY(m_doc->performUndo());
    QCOMPARE(m_doc->model().links(m_related, a), (QList<LarkGid>{b, c}));
    QCOMPARE(m_doc->model().links(m_related, b), QList<LarkGid>{a});
    QCOMPARE(fileRows(rows), both);
    QVERIFY(m_doc->performUndo());
    QVERIFY(!m_doc->model().hasLink(m_related, a, b));
    QCOMPARE(fileRows(rows), (QStringList{both.at(1), both.at(3)}));
    QVERIFY(m_doc->performUndo());
    QCOMPARE(fileRows(rows), both);

    m_doc->close();
    QVERIFY(m_doc->open(m_path));
    QCOMPARE(m_doc->model().links(m_related, a), (QList<LarkGid>{b, c}));
    QCOMPARE(m_doc->model().links(m_related, b), QList<LarkGid>{a});
    QCOMPARE(m_doc->model().links(m_related, c), QList<LarkGid>{a});
}

void TestScriptLinks::refusedLinkFailsTheEvaluation()
{
    // The trigger makes SQLite reject each insert into the table, so add_link fails when it saves.
    // It is created on the document's own connection.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*m_doc).connection(),
                          "CREATE TRIGGER refuse BEFORE INSERT ON item_dependencies "
                          "BEGIN SELECT RAISE(ABORT, 'no links today'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // The text change comes first and would succeed alone. The checks below show that the failed
    // link takes it back too, in the model as well as in the file.
    const RuleResult r =
        m_doc->scriptEngine.evaluate(QStringLiteral("set_item_text(A, 'changed'); add_link(Related, A, B)"), 0, 0);
    QVERIFY(!r.ok);
    QCOMPARE(r.error, scriptSaveFailedText());
    const LarkGid a = withGids(QStringLiteral("{A}")).toULongLong();
    QVERIFY(m_doc->model().links(m_related, a).isEmpty());
    QCOMPARE(m_doc->model().item(a)->text, QStringLiteral("a"));
    QCOMPARE(fileRows(QStringLiteral("SELECT text FROM items WHERE gid=%1").arg(a)), QStringList{"a"});
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestScriptLinks)
#include "tst_scriptlinks.moc"
