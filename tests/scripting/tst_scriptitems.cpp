/*
 * Runs small scripts against a real document on disk and compares what the script returned, what
 * the model holds and what SQL reads back from the file. A fresh document with the same outline
 * and folders is built before each test and each data row, so no test sees what another one did.
 * Tests that need no rule item go through evaluate(), while those that need one, or the failure
 * itself, call the document's script engine directly. Closing and opening the document again
 * proves that a result came from the file and not from memory.
 */
#include "scriptfixture.h"

#include "items/valueedits.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larkrule.h"
#include "model/treeintegrity.h"
#include "scripting/luaruleengine.h"
#include "scripting/scripteditfailure.h"
#include "storage/larkedit.h"
#include "storage/larkdocumentaccess.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Items, values and folders through scripts, and how what a script changed
// reaches the file. Every test starts from this outline:
//   F   the document's first item, empty
//   T2  "two"
//     C1  "c1"
//       G   "g"
//     C2  "c2"
//   T3  "three"
// and three folders a script made: Cost (number), Ok (check mark), Note (text).
class TestScriptItems : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this one once for the whole class, while init() and cleanup() run around every
    // test function and around every row of a data-driven one.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data runs before the slot of the same name and fills the table that QFETCH
    // reads there. Both names must stay in step, or the test runs without its rows.
    void items_data();
    void items();
    void values_data();
    void values();
    void ruleItemIsTheDefault();
    void deleteKeepsChildren();
    void nullAndClearedValues();
    void nothingReadsBackAsNothing_data();
    void nothingReadsBackAsNothing();
    void valueClearedInACell_data();
    void valueClearedInACell();
    void folderRules();

    // The tests from here on look at a run as a whole: one change signal, one undo step, and
    // nothing left behind when the run fails.
    void changesReachTheFileAndUndo();
    void failedRuleChangesNothing();
    void readingRuleWritesNothing();
    void refusedWriteLeavesDocument();

private:
    // Runs body against the current document and hands back its result as text. Callers that pass
    // error check that it stayed empty; the others rely on comparing the returned text.
    QString evaluate(const QString &body, QString *error = nullptr) { return evaluateText(*m_doc, body, error); }
    // Every item row of the file and of the model, in one comparable form.
    QStringList fileItems();
    // Must build its rows exactly as fileItems() does, since the tests compare the two lists
    // directly.
    QStringList modelItems();
    QStringList fileRows(const QString &sql);
    // What a script reads of item's value in Note ("type:value"), and whether
    // Note's list of items holds the item.
    QString noteValue(LarkGid item);
    // Returns false when the file cannot be opened again; callers wrap it in QVERIFY so that they
    // stop there.
    bool reopen();

    // The document's file lives in this directory, so the directory has to outlast m_doc. Members
    // are destroyed in reverse order, which fits this declaration order, and cleanup() keeps the
    // same sequence.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
    std::unique_ptr<LarkDocument> m_doc;
    QString m_path;
    // Gids of the outline, given out anew by init() for each test. Zero stands for no item, which
    // is why init() checks that none of them stayed zero.
    LarkGid m_f = 0, m_t2 = 0, m_c1 = 0, m_g = 0, m_c2 = 0, m_t3 = 0;
    LarkGid m_cost = 0, m_ok = 0, m_note = 0;
};

void TestScriptItems::initTestCase()
{
    // Done once before any document exists; the fixtures made in init() rely on it for every test.
    installScriptApi();
}

void TestScriptItems::init()
{
    // The host is created before the document so that it is already there when the engine starts
    // and the first scripts run.
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
    m_doc = std::make_unique<LarkDocument>();
    m_path = m_dir->filePath(QStringLiteral("items.lkb"));
    QVERIFY(m_doc->createNew(m_path, QStringLiteral("en")));
    m_doc->scriptEngine.start();
    // createNew() leaves the document with one item of its own, which becomes F. The rest of the
    // outline is hung after and below it.
    m_f = m_doc->model().firstItemGid;
    QVERIFY(m_f);
    // The order of the inserts matters, as each one names an item made before it. C2 goes in after
    // C1 when C1 already has the child G, and T3 after T2 when T2 has a whole subtree, so both
    // must land behind the subtree and not inside it.
    m_t2 = m_doc->insertItem(m_f, LarkDocument::InsertPlace::After, QStringLiteral("two"));
    m_c1 = m_doc->insertItem(m_t2, LarkDocument::InsertPlace::FirstChild, QStringLiteral("c1"));
    m_g = m_doc->insertItem(m_c1, LarkDocument::InsertPlace::FirstChild, QStringLiteral("g"));
    m_c2 = m_doc->insertItem(m_c1, LarkDocument::InsertPlace::After, QStringLiteral("c2"));
    m_t3 = m_doc->insertItem(m_t2, LarkDocument::InsertPlace::After, QStringLiteral("three"));
    QVERIFY(m_t2 && m_c1 && m_g && m_c2 && m_t3);
    // Checks exactly those two cases: C2 is a child of T2, not of C1, and T3 is top-level, which
    // the model writes as parent 0.
    QCOMPARE(m_doc->model().item(m_c2)->par, m_t2);
    QCOMPARE(m_doc->model().item(m_t3)->par, LarkGid(0));

    QString error;
    // The folders are made by a script, so create_folder() is exercised before each test. The
    // first argument is the type: 2 for number, 0 for check mark, 3 for text. The three gids come
    // back joined by commas in one string.
    const QString folders =
        evaluate(QStringLiteral("return create_folder(2, 'Cost') .. ',' .. create_folder(0, 'Ok') .. ',' .. "
                                "create_folder(3, 'Note')"),
                 &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The order of the parts follows the order of the create_folder() calls above. A failed
    // conversion gives 0, which the check after the assignments catches.
    const QStringList gids = folders.split(QLatin1Char(','));
    QCOMPARE(gids.size(), 3);
    m_cost = gids.at(0).toULongLong();
    m_ok = gids.at(1).toULongLong();
    m_note = gids.at(2).toULongLong();
    QVERIFY(m_cost && m_ok && m_note);
    // Puts the gids into script globals under the names of the outline, so that later scripts can
    // write T2 or Note instead of a number. The nine placeholders must stay in the order of the
    // nine names on the left.
    QVERIFY(m_doc->scriptEngine
                .evaluate(QStringLiteral("F, T2, C1, G, C2, T3, Cost, Ok, Note = %1, %2, %3, %4, %5, %6, %7, %8, %9")
                              .arg(m_f)
                              .arg(m_t2)
                              .arg(m_c1)
                              .arg(m_g)
                              .arg(m_c2)
                              .arg(m_t3)
                              .arg(m_cost)
                              .arg(m_ok)
                              .arg(m_note),
                          0, 0)
                .ok);
    // Building the fixture leaves something to undo. Without this call the tests that expect
    // undoAvailable to be false after a failed run would see the fixture's own edits.
    m_doc->clearUndoSnapshot();
}

void TestScriptItems::cleanup()
{
    // The document goes first, while the host and the directory with its file still exist.
    m_doc.reset();
    m_host.reset();
    m_dir.reset();
}

QStringList TestScriptItems::fileRows(const QString &sql)
{
    // Reads by path, so the rows show what has been written to the file and not what the model
    // believes. Columns come back joined by a vertical bar.
    QStringList rows = rowsOfFile(m_path, sql);
    return rows;
}

QStringList TestScriptItems::fileItems()
{
    // Column order and sorting are the contract with modelItems(). The links (nex, prv, par, sis)
    // and the level are included, so a wrong pointer in the file shows up even if every text is
    // right.
    return fileRows(QStringLiteral("SELECT gid, nex, prv, par, sis, lvl, text, done, locked FROM items ORDER BY gid"));
}

QStringList TestScriptItems::modelItems()
{
    // The gids are collected and sorted first, because the rows must line up with the ORDER BY gid
    // of fileItems().
    QList<LarkGid> gids;
    for (auto it = m_doc->model().items.constBegin(); it != m_doc->model().items.constEnd(); ++it)
        gids.append(it.key());
    std::sort(gids.begin(), gids.end());
    QStringList rows;
    for (LarkGid gid : gids) {
        const LarkNode &n = *m_doc->model().item(gid);
        // Same nine columns in the same order as the query in fileItems(). The flags are written
        // as 1 and 0, the form in which the file holds them.
        rows.append(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                        .arg(n.gid)
                        .arg(n.nex)
                        .arg(n.prv)
                        .arg(n.par)
                        .arg(n.sis)
                        .arg(n.lvl)
                        .arg(n.text)
                        .arg(n.done ? 1 : 0)
                        .arg(n.locked ? 1 : 0));
    }
    return rows;
}

// Each row: a script body (run in no rule's item) and the text of what it
// returns, with the fixture's names standing for their gids in both.
void TestScriptItems::items_data()
{
    // The bodies use the globals set in init(), while the expected texts hold the same names as
    // plain text; items() swaps those for numbers.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("result");

    // A new item goes in front of its siblings: after a and then b, the children of F are b, a.
    // Both are at level 2 because F is at level 1.
    QTest::newRow("create_item makes first children of the first item")
        << "local a = create_item('a'); local b = create_item('b'); local k = get_item_children(F); "
           "return table.concat({item_level(a), item_level(b), get_item_parent(a), #k, tostring(k[1] == b), "
           "tostring(k[2] == a)}, ',')"
        << "2,2,F,2,true,true";
    QTest::newRow("top-level items in outline order") << "return table.concat(get_item_children(0), ',')"
                                                      << "F,T2,T3";
    // Only direct children count, so G, which sits below C1, is not in the list.
    QTest::newRow("children in outline order") << "return table.concat(get_item_children(T2), ',')" << "C1,C2";
    QTest::newRow("children of no item") << "return #get_item_children(999999)" << "0";
    QTest::newRow("tli items are the first item's children") << "return #get_tli_items()" << "0";
    QTest::newRow("siblings leave the item out") << "return table.concat(get_siblings(T3), ',')" << "F,T2";
    QTest::newRow("siblings of no item") << "return #get_siblings(999999)" << "0";
    // The function answers 0 or 1 and not a boolean. In Lua 0 counts as true, so a script that
    // writes "if v" takes the branch even for a missing item; the row pins that down with "yes".
    QTest::newRow("is_valid_itemid gives numbers")
        << "local v = is_valid_itemid(999999); local taken = 'no'; if v then taken = 'yes' end "
           "return type(v) .. v .. is_valid_itemid(G) .. taken"
        << "number01yes";
    // Moving T2 below its own descendant G would cut the subtree off from the outline. The call
    // returns no values at all (n is 0), and both parents stay as they were: 0 for T2 and C1 for
    // G.
    QTest::newRow("move into its own subtree is refused")
        << "local n = select('#', move_item(T2, G)); return n .. get_item_parent(T2) .. ',' .. get_item_parent(G)"
        << "00,C1";
    // T3 lands before G, the child that was already there, and its level follows its new parent:
    // C1 is at level 2, so T3 becomes 3.
    QTest::newRow("move makes a first child")
        << "set_item_parent(T3, C1); return table.concat(get_item_children(C1), ',') .. ';' .. item_level(T3)"
        << "T3,G;3";
    // With no item to hang the child on, the call returns 0 and the top level keeps its three
    // items, which together read "03".
    QTest::newRow("CreateChild without a current item") << "return CreateChild('c') .. #get_item_children(0)"
                                                        << "03";
    // Missing arguments raise a Lua error, whereas the next row shows that a parent which does not
    // exist only gives 0. The search is a plain one, so the quotes and the # are taken literally.
    QTest::newRow("create_sub_item without arguments")
        << "local ok, e = pcall(function() local x = create_sub_item() return x end); "
           "return tostring(ok) .. tostring(e:find(\"bad argument #2 to 'create_sub_item'\", 1, true) ~= nil)"
        << "falsetrue";
    QTest::newRow("create_sub_item under a missing item") << "return create_sub_item(999999, 'x')" << "0";
    QTest::newRow("Trim keeps the inner blank") << "return '[' .. Trim('  a b \\t') .. ']'" << "[a b]";
    // A write to a locked item is ignored without an error: the first read still gives "three",
    // and only the write after unlocking gives "y".
    QTest::newRow("locked text stays until unlocked")
        << "lock_item(T3); set_item_text(T3, 'x'); local a = get_item_text(T3); unlock_item(T3); "
           "set_item_text(T3, 'y'); return a .. ',' .. get_item_text(T3)"
        << "three,y";
    QTest::newRow("locked item is not deleted")
        << "lock_item(C2); delete_item(C2); return is_valid_itemid(C2)" << "1";
    QTest::newRow("text of no item") << "return '[' .. get_item_text(999999) .. ']'" << "[]";
    // For an existing item the result is its gid, for a missing one an empty text, so the comma
    // ends the string.
    QTest::newRow("index") << "return get_item_index(G) .. ',' .. get_item_index(999999)" << "G,";
    // Four digits in a row: T2 is 1, C1 is 2, G is 3, and gid 0, which is no item, has level 0.
    QTest::newRow("levels") << "return item_level(T2) .. item_level(C1) .. item_level(G) .. item_level(0)"
                            << "1230";
    // C1 has no value in any folder, so its type is an empty text and nothing follows the comma.
    QTest::newRow("type names the first value's folder")
        << "set_folder_value(Note, C2, 'n'); return get_item_type(C2) .. ',' .. get_item_type(C1)" << "Note,";
    QTest::newRow("highest gid") << "return get_max_itemid() == math.max(F, T2, C1, G, C2, T3)" << "true";
    QTest::newRow("selection without a current item") << "return #get_select_items() .. get_current_item()"
                                                      << "00";
}

void TestScriptItems::items()
{
    QFETCH(QString, body);
    QFETCH(QString, result);
    // Only the expected text is rewritten, as the script finds the names in its globals. The
    // replacement is plain and case-sensitive, so an expected text must not use T2, T3, C1, C2, G
    // or F for anything but the gids.
    const QList<QPair<QString, LarkGid>> names = {{QStringLiteral("T2"), m_t2}, {QStringLiteral("T3"), m_t3},
                                                  {QStringLiteral("C1"), m_c1}, {QStringLiteral("C2"), m_c2},
                                                  {QStringLiteral("G"), m_g},   {QStringLiteral("F"), m_f}};
    for (const auto &[name, gid] : names)
        result.replace(name, QString::number(gid));
    QString error;
    QCOMPARE(evaluate(body, &error), result);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QString problem;
    // A script can return the right answer and still leave broken links, so the whole outline is
    // checked after every row.
    QVERIFY2(checkTreeIntegrity(m_doc->model(), &problem), qPrintable(problem));
    // Whatever the script did is in the file as the model holds it.
    QCOMPARE(fileItems(), modelItems());
}

void TestScriptItems::values_data()
{
    // The capitalised words FOLDERS, NOTE, C1 and ROOTNAME in the expected texts are filled in by
    // values(), as they are known only once the document exists.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("result");

    // What a script reads depends on the text as well as on the folder: in a number folder "12.5"
    // comes back as a number, while "abc" in the next row stays a string.
    QTest::newRow("number folder, a number") << "set_folder_value(Cost, T2, '12.5'); local v = "
                                                "get_folder_value(Cost, T2); return type(v) .. v"
                                             << "number12.5";
    QTest::newRow("number folder, a text") << "set_folder_value(Cost, T2, 'abc'); local v = "
                                              "get_folder_value(Cost, T2); return type(v) .. v"
                                           << "stringabc";
    // The word false is recognised in any case. The next row shows that other words, even "no",
    // count as checked.
    QTest::newRow("check folder, FALSE") << "set_folder_value(Ok, T2, 'FALSE'); return get_folder_value(Ok, T2)"
                                         << "false";
    QTest::newRow("check folder, no") << "set_folder_value(Ok, T2, 'no'); return get_folder_value(Ok, T2)"
                                      << "true";
    // A number 0 and an empty text both read as unchecked, so together with the rows above only
    // these three forms give false here.
    QTest::newRow("check folder, 0 and empty")
        << "set_folder_value(Ok, T2, 0); set_folder_value(Ok, T3, ''); "
           "return tostring(get_folder_value(Ok, T2)) .. tostring(get_folder_value(Ok, T3))"
        << "falsefalse";
    // A script may pass a number or a boolean, and a text folder gives back its text form. The
    // last read finds the folder by the name 'note', which shows that names are matched ignoring
    // case.
    QTest::newRow("numbers and booleans are stored as text")
        << "set_folder_value(Note, T2, 5); set_folder_value(Note, T3, true); set_folder_value(Note, C1, 0.1); "
           "return get_folder_value(Note, T2) .. ',' .. get_folder_value(Note, T3) .. ',' .. "
           "get_folder_value('note', C1)"
        << "5,true,0.1";
    // Reading '12, 7,,x,0' as a list skips the blank, the empty part, the x and the 0, leaving 12
    // and 7. Adding 7, which is already there, leaves the stored text untouched. Removing 99,
    // which is not there, still writes the list back in its tidy form "12,7".
    QTest::newRow("multi-value list")
        << "set_folder_value(Note, T2, '12, 7,,x,0'); local a = table.concat(get_folder_values(Note, T2), ','); "
           "add_folder_value(Note, T2, 7); local b = get_folder_value(Note, T2); remove_folder_value(Note, T2, 99); "
           "return a .. ';' .. b .. ';' .. get_folder_value(Note, T2)"
        << "12,7;12, 7,,x,0;12,7";
    // An emptied list is not kept as an empty text: the value reads as nil and the item leaves the
    // folder, so the count is 0.
    QTest::newRow("removing the last gid removes the value")
        << "set_folder_values(Note, T2, {9}); remove_folder_value(Note, T2, 9); "
           "return tostring(get_folder_value(Note, T2)) .. #get_folder_items(Note)"
        << "nil0";
    QTest::newRow("set_folder_values needs a table")
        << "local ok, e = pcall(set_folder_values, Note, T2, 5); return tostring(ok)" << "false";
    // Both ends of the range are tried. The folder count at the end proves that neither refused
    // call left a folder behind.
    QTest::newRow("type outside 0-5")
        << "local a, e1 = pcall(create_folder, 6, 'x'); local b, e2 = pcall(create_folder, -1, 'x'); "
           "return e1 .. '|' .. e2 .. '|' .. folder_count()"
        << "create_folder: type must be 0-5|create_folder: type must be 0-5|FOLDERS";
    // 0 / 0 is NaN, which fails every comparison, so a test for "too small or too large" alone
    // would let it through. 2.5 lies within the range but is not whole.
    QTest::newRow("type that is no whole number 0-5")
        << "local a, e1 = pcall(create_folder, 0 / 0, 'x'); local b, e2 = pcall(create_folder, 2.5, 'x'); "
           "return e1 .. '|' .. e2 .. '|' .. folder_count()"
        << "create_folder: type must be 0-5|create_folder: type must be 0-5|FOLDERS";
    QTest::newRow("the root folder keeps its name")
        << "local ok, e = pcall(set_folder_name, 2, 'Mine'); return e .. '|' .. get_folder_name(2)"
        << "set_folder_name: the root folder cannot be renamed|ROOTNAME";
    // A parent that does not exist is no error; the folder appears in the top-level outline with
    // its type and name intact.
    QTest::newRow("missing parent gives a top-level folder")
        << "local x = create_folder(3, 'X', 999999); local top = false; "
           "for _, g in ipairs(get_folder_outline()) do if g == x then top = true end end "
           "return tostring(top) .. get_folder_type(x) .. get_folder_name(x)"
        << "true3X";
    QTest::newRow("sub folder") << "local x = create_folder(3, 'Sub', 'cost'); "
                                   "return table.concat(get_sub_folders(Cost), ',') == tostring(x)"
                                << "true";
    // Each lookup has its own answer for "no such folder": -1 for the type, an empty list, 0 for
    // the id, nil for a value and an empty text for the name. Joined, they read "-100nil[]".
    QTest::newRow("unknown folders")
        << "return get_folder_type(999999) .. #get_sub_folders() .. get_folder_id('nope') .. "
           "tostring(get_folder_value(999999, T2)) .. '[' .. get_folder_name(999999) .. ']'"
        << "-100nil[]";
    QTest::newRow("folder by name ignores case") << "return get_folder_id('COST') == Cost" << "true";
    // Two items in Note by list and by count, one folder on T2, and at least one number folder,
    // which gives "221true".
    QTest::newRow("items of a folder")
        << "set_folder_value(Note, T2, 'a'); set_folder_value(Note, C1, 'b'); "
           "local n = #GetFolderItems('note'); return n .. get_folder_item_count(Note) .. "
           "#get_item_folders(T2) .. tostring(get_folders_by_type(2)[1] ~= nil)"
        << "221true";
    // Folder names ignore case but the looked-up text does not: 'key' finds nothing where 'Key'
    // finds C1.
    QTest::newRow("Lookup matches the exact text")
        << "set_folder_value(Note, C1, 'Key'); return tostring(Lookup('Note', 'key')) .. ',' .. "
           "Lookup('Note', 'Key')"
        << "nil,C1";
    // The folder is found by its new name at once. That the column name stays as it was is checked
    // in values(), after every row.
    QTest::newRow("renaming keeps the column name")
        << "set_folder_name(Note, 'Remark'); return get_folder_name(Note) .. get_folder_id('remark')" << "RemarkNOTE";
}

void TestScriptItems::values()
{
    QFETCH(QString, body);
    QFETCH(QString, result);
    // The folder count is taken before the script runs, so a row that ends in FOLDERS fails if a
    // refused call still added one.
    result.replace(QLatin1String("FOLDERS"), QString::number(m_doc->model().folders.size()));
    result.replace(QLatin1String("NOTE"), QString::number(m_note));
    result.replace(QLatin1String("C1"), QString::number(m_c1));
    // Replaced last, so that none of the other replacements can touch letters inside the folder's
    // own name.
    if (const LarkFolder *root = m_doc->model().folder(LuaRuleEngine::RootFolderGid))
        result.replace(QLatin1String("ROOTNAME"), root->name);
    const QString columnBefore = m_doc->model().folder(m_note)->column_name;
    QString error;
    QCOMPARE(evaluate(body, &error), result);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(m_doc->model().folder(m_note)->column_name, columnBefore);
    // The values as the file holds them are the model's texts.
    for (const QString &row : fileRows(QStringLiteral("SELECT item_gid, folder_gid, value FROM item_folder_values"))) {
        // The parts are item gid, folder gid and value, in the order of the query. None of the
        // rows above stores a vertical bar, which would split a value in two.
        const QStringList parts = row.split(QLatin1Char('|'));
        const QVariant value = m_doc->model().folderValue(parts.at(0).toULongLong(), parts.at(1).toULongLong());
        QVERIFY2(value.isValid(), qPrintable(row));
        QCOMPARE(value.toString(), parts.at(2));
    }
}

void TestScriptItems::ruleItemIsTheDefault()
{
    LuaRuleEngine &engine = m_doc->scriptEngine;
    // The second argument of evaluate() is the rule's item, here T3. All three calls must give its
    // text, hence "three" three times.
    RuleResult r = engine.evaluate(QStringLiteral("return get_item_text() .. GetText() .. get_item_text('7')"), m_t3, 0);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.value.toString(), QStringLiteral("threethreethree"));

    // SetValue finds its folder ignoring case and stores a number in its
    // shortest form; a name no folder has changes nothing.
    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    r = engine.evaluate(QStringLiteral("SetValue('nope', 5)"), m_t3, 0);
    QVERIFY(r.ok);
    QCOMPARE(changed.count(), 0);
    // Stores and reads within one run: Cost is a number folder, so GetValue() gives a number to
    // which 1 can be added.
    r = engine.evaluate(QStringLiteral("SetValue('cost', 5); return GetValue('COST') + 1"), m_t3, 0);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.value.toDouble(), 6.0);
    // Still one in total: the run with the unknown folder name sent no signal, and this one sent
    // exactly one.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_doc->model().folderValue(m_t3, m_cost).toString(), QStringLiteral("5"));
    QCOMPARE(fileRows(QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2")
                          .arg(m_t3)
                          .arg(m_cost)),
             QStringList{QStringLiteral("5")});

    // The capitalised family acts on the rule's item.
    r = engine.evaluate(QStringLiteral("local s = CreateSibling('s'); local c = CreateChild('c'); SetText('T'); "
                                       "SetItemDone(); return GetParent() .. ',' .. #GetChildren() .. ',' .. "
                                       "get_item_parent(c) .. ',' .. table.concat(get_item_children(T2), ',') .. "
                                       "',' .. item_level(s)"),
                        m_c1, 0);
    QVERIFY2(r.ok, qPrintable(r.error));
    const LarkNode *c1 = m_doc->model().item(m_c1);
    QCOMPARE(c1->text, QStringLiteral("T"));
    QVERIFY(c1->done);
    // The new sibling is looked up through C1's link, which also proves that it stands directly
    // behind C1, with C2 after it.
    const LarkGid sibling = c1->sis;
    QCOMPARE(m_doc->model().item(sibling)->text, QStringLiteral("s"));
    QCOMPARE(m_doc->model().item(sibling)->sis, m_c2);
    // In order: the parent of C1 is T2; C1 has two children, c and G; the parent of c is C1; the
    // children of T2 are C1, the new sibling and C2; and the sibling is at level 2.
    QCOMPARE(r.value.toString(), QStringLiteral("%1,2,%2,%2,%3,%4,2").arg(m_t2).arg(m_c1).arg(sibling).arg(m_c2));
    QString problem;
    QVERIFY2(checkTreeIntegrity(m_doc->model(), &problem), qPrintable(problem));
    QCOMPARE(fileItems(), modelItems());
}

void TestScriptItems::deleteKeepsChildren()
{
    QString error;
    evaluate(QStringLiteral("delete_item(C1)"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!m_doc->model().item(m_c1));
    const LarkNode *g = m_doc->model().item(m_g);
    // G moves up into the place of the deleted C1: its parent becomes T2, its level drops from 3
    // to 2, and it stands before C2.
    QCOMPARE(g->par, m_t2);
    QCOMPARE(int(g->lvl), 2);
    QCOMPARE(evaluate(QStringLiteral("return table.concat(get_item_children(T2), ',')")),
             QStringLiteral("%1,%2").arg(m_g).arg(m_c2));
    QString problem;
    QVERIFY2(checkTreeIntegrity(m_doc->model(), &problem), qPrintable(problem));
    QCOMPARE(fileItems(), modelItems());

    // The model is thrown away and read back from the file, so the new parent of G must have been
    // saved and not just set in memory.
    m_doc->close();
    QVERIFY(m_doc->open(m_path));
    QVERIFY2(checkTreeIntegrity(m_doc->model(), &problem), qPrintable(problem));
    QCOMPARE(m_doc->model().item(m_g)->par, m_t2);
}

void TestScriptItems::nullAndClearedValues()
{
    QString error;
    // An explicit nil and a missing argument differ. With nil the value goes and the item leaves
    // the folder; without the third argument the item stays in the folder with a value that holds
    // nothing.
    evaluate(QStringLiteral("set_folder_value(Note, T2, 'a'); set_folder_value(Note, T3, 'b'); "
                            "set_folder_value(Note, T2, nil); set_folder_value(Note, T3)"),
             &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const LarkModel &m = m_doc->model();
    QVERIFY(!m.item(m_t2)->folderValues.contains(m_note));
    QVERIFY(!m.folderItems(m_note).contains(m_t2));
    QVERIFY(m.item(m_t3)->folderValues.contains(m_note));
    QVERIFY(m.folderItems(m_note).contains(m_t3));
    // T3's value reads as nil although the item is still listed, so the list has one entry:
    // "nil1".
    QCOMPARE(evaluate(QStringLiteral("return tostring(get_folder_value(Note, T3)) .. #get_folder_items(Note)")),
             QStringLiteral("nil1"));
    // Membership has a table of its own, separate from the values, so an item can stay in a folder
    // without a readable value.
    QCOMPARE(fileRows(QStringLiteral("SELECT item_gid FROM folder_items WHERE folder_gid=%1").arg(m_note)),
             QStringList{QString::number(m_t3)});
}

QString TestScriptItems::noteValue(LarkGid item)
{
    QString error;
    // The gids are written in as numbers, so the read does not depend on the globals set in
    // init(), which matters after reopen().
    const QString read =
        evaluate(QStringLiteral("local v = get_folder_value(%1, %2) return type(v) .. ':' .. tostring(v)")
                     .arg(m_note)
                     .arg(item),
                 &error);
    // A script error takes the place of the value, so it shows up in the failed comparison. A
    // usual result looks like "string:b listed".
    return (error.isEmpty() ? read : error)
           + (m_doc->model().folderItems(m_note).contains(item) ? QStringLiteral(" listed") : QStringLiteral(" unlisted"));
}

bool TestScriptItems::reopen()
{
    m_doc->close();
    if (!m_doc->open(m_path))
        return false;
    // Scripts are run right after this, so the engine is started again just as init() does for a
    // new document.
    m_doc->scriptEngine.start();
    return true;
}

// A value that holds nothing reads back as nothing after the file is closed
// and opened again, as it read before; an empty text stays a text. Each step
// is an edit of its own, run as a rule on T3 (so folders are named in quotes:
// a rule's globals hold its item's values); the last returns the item to read.
void TestScriptItems::nothingReadsBackAsNothing_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("wanted");
    // Expected texts have the form of noteValue(): type, colon, value, then whether the folder
    // lists the item. Only an explicit nil given to set_folder_value() makes the item leave.
    QTest::newRow("nil clears the value") << QStringList{"set_folder_value('Note', T3, 'b')",
                                                         "set_folder_value('Note', T3, nil) return T3"}
                                          << "nil:nil unlisted";
    QTest::newRow("no value at all") << QStringList{"set_folder_value('Note', T3) return T3"} << "nil:nil listed";
    QTest::newRow("a stored value becomes nothing")
        << QStringList{"set_folder_value('Note', T3, 'b')", "set_folder_value('Note', T3) return T3"} << "nil:nil listed";
    // SetValue() treats nil differently from set_folder_value(): the value becomes nothing, but
    // the item stays listed.
    QTest::newRow("SetValue nil in a rule")
        << QStringList{"SetValue('Note', 'b')", "SetValue('Note', nil) return T3"} << "nil:nil listed";
    QTest::newRow("a new item holding nothing")
        << QStringList{"local g = create_item('new') set_folder_value('Note', g) return g"} << "nil:nil listed";
    QTest::newRow("an empty text stays a text") << QStringList{"set_folder_value('Note', T3, '') return T3"}
                                                << "string: listed";
}

void TestScriptItems::nothingReadsBackAsNothing()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, wanted);
    // Declared outside the loop because the return value of the last step is needed after it;
    // earlier steps need only succeed.
    RuleResult result;
    for (const QString &step : std::as_const(steps)) {
        result = m_doc->scriptEngine.evaluate(step, m_t3, 0);
        QVERIFY2(result.ok, qPrintable(result.error));
    }
    // Script numbers arrive as doubles. If the last step forgot to return an item, this would be
    // 0, and the next check would stop the test.
    const LarkGid item = LarkGid(result.value.toDouble());
    QVERIFY(m_doc->model().item(item));
    QCOMPARE(noteValue(item), wanted);
    QVERIFY(reopen());
    QCOMPARE(noteValue(item), wanted);
}

// A value emptied in its cell reads back after a reopen as it read before:
// nothing where the item leaves the folder with it, an empty text where the
// folder is the item's home and keeps it.
void TestScriptItems::valueClearedInACell_data()
{
    QTest::addColumn<bool>("home");
    QTest::addColumn<QString>("wanted");
    QTest::newRow("leaves the folder") << false << "nil:nil unlisted";
    QTest::newRow("home folder") << true << "string: listed";
}

void TestScriptItems::valueClearedInACell()
{
    QFETCH(bool, home);
    QFETCH(QString, wanted);
    {
        // The edit has a block of its own, so it is committed and gone before the next one on the
        // same document begins.
        LarkEdit edit(*m_doc);
        QVERIFY(edit.setFolderValue(m_t3, m_note, QStringLiteral("b")));
        // The home folder is set only in the row that asks for it; in the other row the left side
        // is already true and the call is skipped.
        QVERIFY(!home || edit.setHomeFolder(m_t3, m_note));
        QVERIFY(edit.commit());
    }
    {
        LarkEdit edit(*m_doc);
        // Takes the path of a cell edit with an empty text instead of a script call. The edit
        // still has to be committed afterwards.
        QVERIFY(commitFolderValue(edit, m_t3, m_note, QString(), {}));
        QVERIFY(edit.commit());
    }
    QCOMPARE(noteValue(m_t3), wanted);
    QVERIFY(reopen());
    QCOMPARE(noteValue(m_t3), wanted);
}

void TestScriptItems::folderRules()
{
    QString error;
    // Folder 0 is no folder: that call raises no error and must leave no rule.
    evaluate(QStringLiteral("set_folder_rule(Cost, 'return 1'); set_folder_rule(0, 'return 2')"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QList<LarkRule> rules;
    // Rules of folder 0 are collected as well, so a rule filed there by mistake would make the
    // count 2.
    for (const LarkRule &rule : std::as_const(m_doc->model().folderRules)) {
        if (rule.folderGid == m_cost || rule.folderGid == 0)
            rules.append(rule);
    }
    QCOMPARE(rules.size(), 1);
    QCOMPARE(rules.at(0).name, QStringLiteral("lua_rule"));
    QCOMPARE(rules.at(0).script, QStringLiteral("return 1"));
    QCOMPARE(rules.at(0).triggerType, int(LarkRule::OnColumnChange));
    QCOMPARE(rules.at(0).seq, 0);
    QVERIFY(rules.at(0).enabled);
    QCOMPARE(fileRows(QStringLiteral("SELECT seq, name, script, trigger_type, enabled FROM folder_rules WHERE "
                                     "folder_gid=%1")
                          .arg(m_cost)),
             QStringList{QStringLiteral("0|lua_rule|return 1|0|1")});

    // With two rules only the first one changes.
    QVERIFY(LarkDocumentAccess::runUndoableEdit(*m_doc, 
        [&] {
            LarkRule second = rules.at(0);
            second.seq = 1;
            second.name = QStringLiteral("second");
            second.script = QStringLiteral("return 'second'");
            LarkDocumentAccess::model(*m_doc).folderRules.append(second);
            return LarkDocumentAccess::db(*m_doc).saveFolderRule(m_cost, 1, second.name, second.script, 0, 1);
        },
        true));
    evaluate(QStringLiteral("set_folder_rule('cost', 'return 3')"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(evaluate(QStringLiteral("return get_folder_rule(Cost)")), QStringLiteral("return 3"));
    QCOMPARE(fileRows(QStringLiteral("SELECT script FROM folder_rules WHERE folder_gid=%1 ORDER BY seq").arg(m_cost)),
             (QStringList{QStringLiteral("return 3"), QStringLiteral("return 'second'")}));
    // The user's trust follows rules the program wrote: the next opening asks
    // nothing.
    const int questions = m_host->questions;
    m_doc->close();
    QVERIFY(m_doc->open(m_path));
    m_doc->scriptEngine.start();
    QCOMPARE(m_host->questions, questions);
    QVERIFY(m_doc->scriptEngine.scriptsAllowed());
}

void TestScriptItems::changesReachTheFileAndUndo()
{
    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    QString error;
    // Mixes new, changed and deleted items, a new folder, its rule and a value in one run. The new
    // gids come back as "item,folder". SetValue() has no rule item here and must simply raise no
    // error.
    const QString result = evaluate(
        QStringLiteral("SetValue('cost', 5); local n = create_item('new'); set_item_text(T3, 'renamed'); "
                       "local f = create_folder(3, 'Made'); set_folder_rule(f, 'return 7'); delete_item(C2); "
                       "set_folder_value(f, n, 'v'); return n .. ',' .. f"),
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // However many calls a run makes, listeners hear of it once, after it has ended.
    QCOMPARE(changed.count(), 1);
    const LarkGid item = result.section(QLatin1Char(','), 0, 0).toULongLong();
    const LarkGid folder = result.section(QLatin1Char(','), 1, 1).toULongLong();
    QVERIFY(item && folder);
    QVERIFY(m_doc->lastChange().itemsInserted.contains(item));
    QVERIFY(m_doc->lastChange().itemsRemoved.contains(m_c2));
    QVERIFY(m_doc->lastChange().folders.contains(folder));

    // Checks the whole result in either direction: present means the run's changes are in,
    // otherwise the document looks as before. A failed QCOMPARE leaves only the lambda, but Qt
    // Test still records the failure.
    auto checkChanged = [&](bool present) {
        const LarkModel &m = m_doc->model();
        QCOMPARE(bool(m.item(item)), present);
        QCOMPARE(bool(m.folder(folder)), present);
        QCOMPARE(bool(m.item(m_c2)), !present);
        QCOMPARE(m.item(m_t3)->text, present ? QStringLiteral("renamed") : QStringLiteral("three"));
        QCOMPARE(fileItems(), modelItems());
        QCOMPARE(fileRows(QStringLiteral("SELECT name FROM folders WHERE gid=%1").arg(folder)),
                 present ? QStringList{QStringLiteral("Made")} : QStringList());
        QCOMPARE(fileRows(QStringLiteral("SELECT script FROM folder_rules WHERE folder_gid=%1").arg(folder)),
                 present ? QStringList{QStringLiteral("return 7")} : QStringList());
        QCOMPARE(fileRows(QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2")
                              .arg(item)
                              .arg(folder)),
                 present ? QStringList{QStringLiteral("v")} : QStringList());
        QCOMPARE(fileRows(QStringLiteral("SELECT item_gid FROM folder_items WHERE folder_gid=%1").arg(folder)),
                 present ? QStringList{QString::number(item)} : QStringList());
        QString problem;
        QVERIFY2(checkTreeIntegrity(m, &problem), qPrintable(problem));
    };
    checkChanged(true);
    QVERIFY(m_doc->undoAvailable);
    QVERIFY(m_doc->performUndo());
    checkChanged(false);
    // A second undo takes back the first, so it brings the run's changes in again, in the model
    // and in the file.
    QVERIFY(m_doc->performUndo());
    checkChanged(true);

    m_doc->close();
    QVERIFY(m_doc->open(m_path));
    checkChanged(true);
}

void TestScriptItems::failedRuleChangesNothing()
{
    const QStringList itemsBefore = fileItems();
    const qsizetype count = m_doc->model().items.size();
    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    // The error comes last on purpose: items, a folder and a value have been made by then, and all
    // of it has to be rolled back.
    const RuleResult r = m_doc->scriptEngine.evaluate(
        QStringLiteral("create_item('1'); create_item('2'); create_item('3'); create_folder(3, 'Z'); "
                       "set_folder_value(Cost, T2, 4); error('x')"),
        0, 0);
    QVERIFY(!r.ok);
    QVERIFY(r.error.contains(QLatin1String("x")));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_doc->model().items.size(), count);
    QVERIFY(!m_doc->model().folderValue(m_t2, m_cost).isValid());
    // The model is compared with rows taken from the file before the run, so the links must be
    // restored too, not just the number of items.
    QCOMPARE(modelItems(), itemsBefore);
    QCOMPARE(fileItems(), itemsBefore);
    QVERIFY(!m_doc->undoAvailable);
}

void TestScriptItems::readingRuleWritesNothing()
{
    // The user's last edit, which Undo must still take back after the rule.
    const LarkGid typed = m_doc->insertItem(m_t3, LarkDocument::InsertPlace::After, QStringLiteral("typed"));
    QVERIFY(typed);
    QVERIFY(m_doc->undoAvailable);
    const QStringList itemsBefore = fileItems();
    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    QString error;
    // Four top-level items (F, T2, T3 and the typed one), the text of T2 and no items in Cost give
    // "4two0". Locking and unlocking cancel out, so even these two calls must not count as a
    // change.
    QCOMPARE(evaluate(QStringLiteral("local k = get_item_children(0); lock_item(T2); unlock_item(T2); "
                                     "return #k .. get_item_text(T2) .. get_folder_item_count(Cost)"),
                      &error),
             QStringLiteral("4two0"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(fileItems(), itemsBefore);
    // If the rule had taken an undo step of its own, this would undo the rule and leave the typed
    // item in place.
    QVERIFY(m_doc->performUndo());
    QVERIFY(!m_doc->model().item(typed));
}

void TestScriptItems::refusedWriteLeavesDocument()
{
    // Makes the database itself refuse a new item, through the document's own connection.
    // RAISE(ABORT) fails the insert with the given message.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*m_doc).connection(),
                          "CREATE TRIGGER refuse BEFORE INSERT ON items "
                          "BEGIN SELECT RAISE(ABORT, 'no room'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    const QStringList itemsBefore = fileItems();
    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    // The text change comes first, so there is something to roll back when the insert behind
    // create_item() is refused.
    const RuleResult r =
        m_doc->scriptEngine.evaluate(QStringLiteral("set_item_text(T2, 'changed'); create_item('x')"), 0, 0);
    QVERIFY(!r.ok);
    QCOMPARE(r.error, scriptSaveFailedText());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(modelItems(), itemsBefore);
    QCOMPARE(fileItems(), itemsBefore);
    QVERIFY(!m_doc->undoAvailable);
    // The script gets the general message about saving, while the database's own reason goes to
    // the host's lines.
    QVERIFY(m_host->lines.join(QLatin1Char('\n')).contains(QLatin1String("no room")));
}

// Provides main() with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestScriptItems)
#include "tst_scriptitems.moc"
