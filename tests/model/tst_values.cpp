/*
 * Pins down how LarkModel stores folder values, decides which items belong to a folder, and keeps
 * its per-folder lists. Tests that need a model take a new one from fixtureValues(), so they share
 * no state. Setting a value also lists the item, but what the listing means depends on the folder
 * type: a check folder falls back on it when the item has no value, while the other types tested
 * go by the value alone. The tli lists are a separate table with calls of their own, and the
 * normalize, refresh and prune calls report whether they changed anything.
 */
#include "model/larkmodel.h"

#include <QTest>

namespace {

// Folder gids start at 100 so that they stay clear of the item gids, which count up from 1. The
// gids 77, 99, 555 and 999 used below name neither an item nor a folder.
enum : LarkGid { CheckF = 100, DateF = 101, ValuesTextF = 102, NumberF = 103 };

LarkFolder makeFolder(LarkGid gid, quint8 type)
{
    LarkFolder f;
    f.gid = gid;
    f.type = type;
    return f;
}

// Four top-level items 1..4, with 5 a child of 1 and 6 a child of 5.
LarkModel fixtureValues()
{
    LarkModel m;
    m.folders.insert(CheckF, makeFolder(CheckF, LarkFolder::Check));
    m.folders.insert(DateF, makeFolder(DateF, LarkFolder::Date));
    m.folders.insert(ValuesTextF, makeFolder(ValuesTextF, LarkFolder::Text));
    m.folders.insert(NumberF, makeFolder(NumberF, LarkFolder::Number));
    for (int i = 1; i <= 6; ++i)
        m.newItem(QStringLiteral("item %1").arg(i), 1);
    // Only par and lvl are set by hand; nex and sis are not touched. That is enough for tests that
    // look up through parents, but this is not a complete outline to walk.
    m.mutableItem(5)->par = 1;
    m.mutableItem(5)->lvl = 2;
    m.mutableItem(6)->par = 5;
    m.mutableItem(6)->lvl = 3;
    return m;
}

} // namespace

class TestValues : public QObject
{
    Q_OBJECT

private slots:
    void truth_data();
    void truth();
    void checkFolderValueDecides();
    void otherFoldersNeedNonBlankValue_data();
    void otherFoldersNeedNonBlankValue();
    void setValueJoinsList();
    void clearValueKeepsDetails();
    void detailsAndRunsStoredOnlyWhenNotEmpty();
    void removeFolderItemDropsEmptiedList();
    void loadingListsItemOnce();
    void missingItemIsIgnored();
    void nearestAncestor();
    void topLevelInFolder();
    void damagedParentChain();
    void addTliItem();
    void insertTliItemAfterThenNormalize();
    void refreshTliItems();
    void pruneEmptyTliItems_data();
    void pruneEmptyTliItems();
};

// Text counts as false when it is blank or, with outer blanks and case ignored, one of 0, no,
// false and off. Any other text in these rows is true.
void TestValues::truth_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("truth");
    QTest::newRow("1") << QVariant(QStringLiteral("1")) << true;
    QTest::newRow("yes") << QVariant(QStringLiteral("yes")) << true;
    QTest::newRow("true") << QVariant(QStringLiteral("true")) << true;
    QTest::newRow("x") << QVariant(QStringLiteral("x")) << true;
    // The text is compared, not read as a number: "00" is not "0", so it is true.
    QTest::newRow("00") << QVariant(QStringLiteral("00")) << true;
    QTest::newRow("on") << QVariant(QStringLiteral("on")) << true;
    QTest::newRow("bool true") << QVariant(true) << true;
    QTest::newRow("0") << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("empty") << QVariant(QString()) << false;
    QTest::newRow("blanks") << QVariant(QStringLiteral("   ")) << false;
    // A no-break space is white space to Qt, so this value is as blank as plain spaces.
    QTest::newRow("no-break space") << QVariant(QStringLiteral("\u00a0\t")) << false;
    QTest::newRow(" No ") << QVariant(QStringLiteral(" No ")) << false;
    QTest::newRow("FALSE") << QVariant(QStringLiteral("FALSE")) << false;
    QTest::newRow("Off") << QVariant(QStringLiteral("Off")) << false;
    QTest::newRow("bool false") << QVariant(false) << false;
    QTest::newRow("null") << QVariant() << false;
}

void TestValues::truth()
{
    QFETCH(QVariant, value);
    QFETCH(bool, truth);
    QCOMPARE(LarkModel::isTrueValue(value), truth);
}

// Shows the precedence in a check folder: a stored value decides, true or false, and the list is
// asked only when there is none.
void TestValues::checkFolderValueDecides()
{
    LarkModel m = fixtureValues();
    // Listed but holding "false": the value wins.
    m.appendFolderItem(CheckF, 1);
    // Written straight into the item, since setFolderValue() would also touch the list and the two
    // could not be set up independently.
    m.mutableItem(1)->folderValues.insert(CheckF, QStringLiteral("false"));
    QVERIFY(!m.isItemInFolder(1, CheckF));
    // Listed without any value: the list makes it a member.
    m.appendFolderItem(CheckF, 2);
    QVERIFY(m.isItemInFolder(2, CheckF));
    // A true value without a list entry is a member too.
    m.mutableItem(3)->folderValues.insert(CheckF, true);
    QVERIFY(m.isItemInFolder(3, CheckF));
    // Setting false still lists the item, yet it is no member.
    m.setFolderValue(4, CheckF, false);
    // Being listed and being a member are separate questions: the item is in the list and the
    // false value still keeps it out of the folder.
    QVERIFY(m.folderItems(CheckF).contains(4));
    QVERIFY(!m.isItemInFolder(4, CheckF));

    QVERIFY(!m.isItemInFolder(0, CheckF));
    QVERIFY(!m.isItemInFolder(2, 0));
    QVERIFY(!m.isItemInFolder(2, 999)); // no such folder
}

void TestValues::otherFoldersNeedNonBlankValue_data()
{
    QTest::addColumn<LarkGid>("folder");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("member");
    // The cast is needed because QTest compares the type of the data with that of the column, and
    // the enum is a type of its own.
    QTest::newRow("text value") << LarkGid(ValuesTextF) << QVariant(QStringLiteral("a")) << true;
    // The next-line character U+0085 is white space too, so this text holds nothing visible.
    QTest::newRow("text blank") << LarkGid(ValuesTextF) << QVariant(QStringLiteral(" \u0085 ")) << false;
    QTest::newRow("text null") << LarkGid(ValuesTextF) << QVariant() << false;
    // The same "0" would be false in a check folder; here any text that is not blank makes the
    // item a member.
    QTest::newRow("number 0 is a value") << LarkGid(NumberF) << QVariant(QStringLiteral("0")) << true;
    QTest::newRow("date text") << LarkGid(DateF) << QVariant(QStringLiteral("2024-01-02")) << true;
}

void TestValues::otherFoldersNeedNonBlankValue()
{
    QFETCH(LarkGid, folder);
    QFETCH(QVariant, value);
    QFETCH(bool, member);
    LarkModel m = fixtureValues();
    m.setFolderValue(1, folder, value); // also lists the item: the list must not count
    QVERIFY(m.folderItems(folder).contains(1));
    QCOMPARE(m.isItemInFolder(1, folder), member);
}

void TestValues::setValueJoinsList()
{
    LarkModel m = fixtureValues();
    m.setFolderValue(2, ValuesTextF, QStringLiteral("b"));
    m.setFolderValue(1, ValuesTextF, QStringLiteral("a"));
    m.setFolderValue(2, ValuesTextF, QStringLiteral("b2"));
    // The second value for item 2 replaces the first without a new entry or a new place, so the
    // list keeps the order in which items first got a value: 2, then 1.
    QCOMPARE(m.folderItems(ValuesTextF), (QList<LarkGid>{2, 1}));
    QCOMPARE(m.folderValue(2, ValuesTextF).toString(), QStringLiteral("b2"));
    QVERIFY(m.folderValue(3, ValuesTextF).isNull());
}

// Clearing takes the value, its format runs and the list entry, but not the details. Code that
// wants the date entry gone as well has to clear the details itself.
void TestValues::clearValueKeepsDetails()
{
    LarkModel m = fixtureValues();
    FolderValueDetails d;
    d.start_time = 110;
    m.setFolderValue(1, DateF, QStringLiteral("2024-01-02"));
    m.setFolderValueDetails(1, DateF, d);
    FormatRun run;
    run.charPos = 0;
    run.styleFlags = 1;
    m.setFolderValueFormatRuns(1, DateF, {run});

    m.clearFolderValue(1, DateF);
    QVERIFY(m.folderValue(1, DateF).isNull());
    QVERIFY(m.folderValueFormatRuns(1, DateF).isEmpty());
    QCOMPARE(m.folderValueDetails(1, DateF).start_time, 110);
    // hasDateValue() therefore cannot stand in for a test that the value is set.
    QVERIFY(m.hasDateValue(1, DateF)); // the time alone still makes a date entry
    // The list stays, emptied.
    QVERIFY(m.folderItemLists.contains(DateF));
    // Unlike removeFolderItem(), which drops a list once it is empty, clearing leaves the empty
    // list in the table.
    QVERIFY(m.folderItems(DateF).isEmpty());
}

void TestValues::detailsAndRunsStoredOnlyWhenNotEmpty()
{
    LarkModel m = fixtureValues();
    FolderValueDetails d;
    d.tickler_color = 2;
    m.setFolderValueDetails(1, DateF, d);
    QCOMPARE(m.folderValueDetails(1, DateF).tickler_color, 2);
    QVERIFY(m.item(1)->valueDetails.contains(DateF));
    // Details alone do not make a date entry; it depends on which field is set. A colour does not
    // count, while the start time in the test above does.
    QVERIFY(!m.hasDateValue(1, DateF));

    // Storing default details removes the entry, so contains() on valueDetails tells whether there
    // is something in it.
    m.setFolderValueDetails(1, DateF, FolderValueDetails());
    QVERIFY(!m.item(1)->valueDetails.contains(DateF));

    FormatRun run;
    // One run with default fields is enough to be stored: only the length of the list matters, and
    // the empty list below removes the entry.
    m.setFolderValueFormatRuns(1, ValuesTextF, {run});
    QVERIFY(m.item(1)->valueFormatRuns.contains(ValuesTextF));
    m.setFolderValueFormatRuns(1, ValuesTextF, {});
    QVERIFY(!m.item(1)->valueFormatRuns.contains(ValuesTextF));
}

void TestValues::removeFolderItemDropsEmptiedList()
{
    LarkModel m = fixtureValues();
    m.appendFolderItem(ValuesTextF, 1);
    m.appendFolderItem(ValuesTextF, 2);
    m.removeFolderItem(ValuesTextF, 1);
    QCOMPARE(m.folderItems(ValuesTextF), QList<LarkGid>{2});
    m.removeFolderItem(ValuesTextF, 2);
    // The key itself must be gone: folderItems() alone could not show the difference between an
    // empty list and none.
    QVERIFY(!m.folderItemLists.contains(ValuesTextF));
    m.removeFolderItem(ValuesTextF, 2); // no list: nothing happens, nothing is created
    QVERIFY(!m.folderItemLists.contains(ValuesTextF));
}

void TestValues::loadingListsItemOnce()
{
    // The loader stores values first, then the stored list rows.
    LarkModel m = fixtureValues();
    m.setFolderValue(3, CheckF, QStringLiteral("1"));
    m.appendFolderItem(CheckF, 2);
    m.appendFolderItem(CheckF, 3);
    // Setting the value lists 3 first, then the stored rows add 2 and name 3 again. The repeat is
    // ignored, and 3 keeps its place at the front.
    QCOMPARE(m.folderItems(CheckF), (QList<LarkGid>{3, 2}));
    QVERIFY(m.isItemInFolder(3, CheckF));
    m.clearFolderValue(3, CheckF);
    // This needs the single entry: a second one left behind would keep 3 a member, because a
    // listed item without a value belongs to a check folder.
    QVERIFY(!m.isItemInFolder(3, CheckF));
    QCOMPARE(m.folderItems(CheckF), QList<LarkGid>{2});
}

// Writes for a gid without an item must create neither the item nor a folder list, and reading its
// details gives an empty set instead of failing.
void TestValues::missingItemIsIgnored()
{
    LarkModel m = fixtureValues();
    m.setFolderValue(77, ValuesTextF, QStringLiteral("x"));
    FolderValueDetails d;
    d.start_time = 3;
    m.setFolderValueDetails(77, ValuesTextF, d);
    m.clearFolderValue(77, ValuesTextF);
    QVERIFY(!m.folderItemLists.contains(ValuesTextF));
    QVERIFY(!m.item(77));
    QVERIFY(m.folderValueDetails(77, ValuesTextF).isEmpty());
}

void TestValues::nearestAncestor()
{
    LarkModel m = fixtureValues();
    m.setFolderValue(1, ValuesTextF, QStringLiteral(" "));
    // The search only asks whether a value is stored. A single space is enough, although
    // isItemInFolder() would treat it as blank. Item 5 has no value yet, so the search from 6
    // passes it and reaches 1.
    QCOMPARE(m.nearestAncestorWithValue(6, ValuesTextF), LarkGid(1)); // white space counts here
    m.setFolderValue(5, ValuesTextF, QStringLiteral("mid"));
    // The search goes up from the item and stops at the first hit, so 5 now hides 1.
    QCOMPARE(m.nearestAncestorWithValue(6, ValuesTextF), LarkGid(5));
    // The search starts at the parent: item 5 has a value itself and still gets 1.
    QCOMPARE(m.nearestAncestorWithValue(5, ValuesTextF), LarkGid(1));
    QCOMPARE(m.nearestAncestorWithValue(1, ValuesTextF), LarkGid(0)); // own value not examined
    QCOMPARE(m.nearestAncestorWithValue(2, ValuesTextF), LarkGid(0));
    QCOMPARE(m.nearestAncestorWithValue(77, ValuesTextF), LarkGid(0));
}

void TestValues::topLevelInFolder()
{
    LarkModel m = fixtureValues();
    // In a text folder the value plays no part: item 1 has none and counts as top level because it
    // has no parent.
    QVERIFY(m.isTopLevelInFolder(1, ValuesTextF));
    m.setFolderValue(5, ValuesTextF, QStringLiteral("x"));
    QVERIFY(!m.isTopLevelInFolder(5, ValuesTextF)); // text folders: only items without parent

    QVERIFY(!m.isTopLevelInFolder(6, DateF)); // no date value
    m.setFolderValue(6, DateF, QStringLiteral("2024-05-01"));
    // A date folder goes by date entries instead of depth: 6 sits two levels down, but neither 5
    // nor 1 has an entry, so it is top level there.
    QVERIFY(m.isTopLevelInFolder(6, DateF));
    FolderValueDetails d;
    // A span of days without a date is already an entry, and item 1 hides 6 from two levels up,
    // past item 5, which has none.
    d.multi_days = 2;
    m.setFolderValueDetails(1, DateF, d); // an ancestor with a date entry hides it
    QVERIFY(!m.isTopLevelInFolder(6, DateF));
    // A gid that names no folder behaves like a date folder.
    m.setFolderValue(6, 555, QStringLiteral("v"));
    QVERIFY(m.isTopLevelInFolder(6, 555));
    QVERIFY(!m.isTopLevelInFolder(77, DateF));
}

void TestValues::damagedParentChain()
{
    LarkModel m = fixtureValues();
    m.mutableItem(1)->par = 6; // 1 -> 6 -> 5 -> 1
    m.setFolderValue(6, DateF, QStringLiteral("2024-05-01"));
    // Nothing on the loop has a text value, so no hit can end the search; it has to notice the
    // loop itself and answer 0.
    QCOMPARE(m.nearestAncestorWithValue(5, ValuesTextF), LarkGid(0));
    QCOMPARE(m.nearestAncestorWithValue(6, CheckF), LarkGid(0));
    m.mutableItem(2)->par = 2;
    m.setFolderValue(2, DateF, QStringLiteral("2024-05-02"));
    // With itself as parent, item 2 meets its own date entry one step up, which fits the rule that
    // an ancestor's entry hides the item.
    QVERIFY(!m.isTopLevelInFolder(2, DateF));
}

// The folder type decides where the item goes: to the front in a date folder, to the end in a text
// folder. An item already listed is moved, so 1, 2, 3 becomes 3, 1, 2 in the first and 2, 3, 1 in
// the second.
void TestValues::addTliItem()
{
    LarkModel m = fixtureValues();
    for (LarkGid g : {1, 2, 3}) {
        m.appendTliItem(DateF, g);
        m.appendTliItem(ValuesTextF, g);
    }
    m.addTliItem(DateF, 3);
    QCOMPARE(m.tliItems(DateF), (QList<LarkGid>{3, 1, 2}));
    m.addTliItem(ValuesTextF, 1);
    QCOMPARE(m.tliItems(ValuesTextF), (QList<LarkGid>{2, 3, 1}));
    m.addTliItem(ValuesTextF, 4);
    QCOMPARE(m.tliItems(ValuesTextF), (QList<LarkGid>{2, 3, 1, 4}));
}

void TestValues::insertTliItemAfterThenNormalize()
{
    LarkModel m = fixtureValues();
    m.appendTliItem(ValuesTextF, 1);
    m.appendTliItem(ValuesTextF, 2);
    m.insertTliItemAfter(ValuesTextF, 1, 2);
    // The insert does not look for an existing entry, so 2 is now listed twice; removing repeats
    // is left to normalizeTliItems().
    QCOMPARE(m.tliItems(ValuesTextF), (QList<LarkGid>{1, 2, 2}));
    m.insertTliItemAfter(ValuesTextF, 99, 3);
    // Item 99 is not in the list, so there is no place to insert after and 3 goes to the end.
    QCOMPARE(m.tliItems(ValuesTextF), (QList<LarkGid>{1, 2, 2, 3}));
    m.appendTliItem(ValuesTextF, 77); // gone
    m.appendTliItem(ValuesTextF, 5);  // has a parent: not top level in a text folder
    QVERIFY(m.normalizeTliItems(ValuesTextF));
    // From 1, 2, 2, 3, 77, 5 this keeps the first 2 and drops the repeat, the missing item and the
    // child.
    QCOMPARE(m.tliItems(ValuesTextF), (QList<LarkGid>{1, 2, 3}));
    QVERIFY(!m.normalizeTliItems(ValuesTextF));
    // A folder without a list has nothing to normalize, and asking must not create one.
    QVERIFY(!m.normalizeTliItems(DateF));
    QVERIFY(!m.tliLists.contains(DateF));
}

void TestValues::refreshTliItems()
{
    LarkModel m = fixtureValues();
    m.setFolderValue(6, DateF, QStringLiteral("2024-05-06"));
    m.setFolderValue(4, DateF, QStringLiteral("2024-05-04"));
    m.setFolderValue(2, DateF, QStringLiteral("2024-05-02"));
    m.setFolderValue(3, DateF, QStringLiteral("2024-05-03"));
    m.appendTliItem(DateF, 3);
    // A blank item listed without any value is dropped.
    const LarkGid blank = m.newItem(QStringLiteral("  "), 1);
    m.appendTliItem(DateF, blank);

    QVERIFY(m.refreshTliItems(DateF));
    // The listed item 3 keeps its place in front. The others with a date follow as 2, 4, 6, not in
    // the order 6, 4, 2 in which they were set.
    QCOMPARE(m.tliItems(DateF), (QList<LarkGid>{3, 2, 4, 6}));
    // A second call finds nothing left to do, so the result can be used to tell whether there is a
    // change to store.
    QVERIFY(!m.refreshTliItems(DateF));

    // Only the removal of a blank entry: still a change.
    m.appendTliItem(DateF, blank);
    QVERIFY(m.refreshTliItems(DateF));
    QCOMPARE(m.tliItems(DateF), (QList<LarkGid>{3, 2, 4, 6}));
    QVERIFY(!m.refreshTliItems(0));
}

void TestValues::pruneEmptyTliItems_data()
{
    QTest::addColumn<QList<LarkGid>>("list");
    QTest::addColumn<QList<LarkGid>>("pruned");
    QTest::addColumn<bool>("changed");
    // 1 and 2 have text; 7 is blank; 8 is blank with a date; 9 blank with an
    // image; 10 blank with only a start slot; 5 is a child without a date.
    QTest::newRow("blank without value goes") << QList<LarkGid>{1, 7, 8} << QList<LarkGid>{1, 8} << true;
    QTest::newRow("image kept") << QList<LarkGid>{9, 1} << QList<LarkGid>{9, 1} << false;
    QTest::newRow("start slot kept") << QList<LarkGid>{10} << QList<LarkGid>{10} << false;
    // The first entry stays and the later one is dropped, so the order does not shift.
    QTest::newRow("repeated") << QList<LarkGid>{1, 2, 1} << QList<LarkGid>{1, 2} << true;
    QTest::newRow("missing") << QList<LarkGid>{99, 1} << QList<LarkGid>{1} << true;
    QTest::newRow("no longer top level") << QList<LarkGid>{1, 5, 2} << QList<LarkGid>{1, 2} << true;
    QTest::newRow("nothing to drop") << QList<LarkGid>{2, 1, 8} << QList<LarkGid>{2, 1, 8} << false;
}

void TestValues::pruneEmptyTliItems()
{
    QFETCH(QList<LarkGid>, list);
    QFETCH(QList<LarkGid>, pruned);
    QFETCH(bool, changed);
    LarkModel m = fixtureValues();
    // The rows name items 7 to 10 by number, so each gid is checked as the item is made.
    QCOMPARE(m.newItem(QString(), 1), LarkGid(7));
    QCOMPARE(m.newItem(QStringLiteral("  "), 1), LarkGid(8));
    m.setFolderValue(8, DateF, QStringLiteral("2024-05-08"));
    QCOMPARE(m.newItem(QStringLiteral(" "), 1), LarkGid(9));
    // A default attachment will do; the rule asks whether there is one, not what it holds.
    m.mutableItem(9)->attachments.append(Attachment());
    QCOMPARE(m.newItem(QString(), 1), LarkGid(10));
    FolderValueDetails slot;
    slot.start_time = 109;
    m.setFolderValueDetails(10, DateF, slot);
    // The list goes straight into the table, so repeats and missing gids arrive exactly as the row
    // gives them.
    m.tliLists.insert(DateF, list);

    // This second reference to the list is what makes the sharing test below work: any write by
    // the prune would detach the model's copy from it.
    const QList<LarkGid> before = m.tliItems(DateF);
    QCOMPARE(m.pruneEmptyTliItems(DateF), changed);
    QCOMPARE(m.tliItems(DateF), pruned);
    if (!changed)
        QVERIFY(m.tliItems(DateF).isSharedWith(before));
    QVERIFY(!m.pruneEmptyTliItems(DateF));
    // A gid without a list counts as unchanged, and the call must not leave an empty list behind.
    QVERIFY(!m.pruneEmptyTliItems(555));
    QVERIFY(!m.tliLists.contains(555));
}

QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"
