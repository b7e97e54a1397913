/*
 * Checks how the model ties items together through folders: symmetric link pairs, gid lists kept
 * as comma-separated folder values, reverse queries for the items that refer to another, and text
 * fetched through a reference. Each test body works on its own model from fixtureLinks(), so
 * changes made by one test can't reach the next. Qt Test runs the private slots, and a slot ending
 * in _data supplies the rows for the slot of the same name without that ending.
 */
#include "model/larkmodel.h"

#include <QTest>

namespace {

// The underlying type is LarkGid, so these constants pass as gids without a cast. They start at
// 100 to stay clear of the item gids 1 to 7.
enum : LarkGid { LinkF = 100, OtherF = 101, SingleF = 102, MultiF = 103, TextF = 104, ValueF = 105 };

LarkModel fixtureLinks()
{
    LarkModel m;
    // The map key and f.gid must be the same number, so both come from the one argument.
    const auto addFolder = [&m](LarkGid gid, quint8 type, quint8 relMode) {
        LarkFolder f;
        f.gid = gid;
        f.type = type;
        f.rel_mode = relMode;
        m.folders.insert(gid, f);
    };
    addFolder(LinkF, LarkFolder::Lookup, LarkFolder::LinkedItems);
    addFolder(OtherF, LarkFolder::Lookup, LarkFolder::LinkedItems);
    addFolder(SingleF, LarkFolder::Lookup, LarkFolder::SingleLookup);
    addFolder(MultiF, LarkFolder::Lookup, LarkFolder::MultiSelect);
    addFolder(TextF, LarkFolder::Text, 0);
    addFolder(ValueF, LarkFolder::Text, 0);
    // Numbering has to be set before the loop because the tests address items by fixed gid: "one"
    // becomes 1 and "seven" becomes 7. Gids such as 77 and 99 therefore name no item.
    m.nextGid = 1;
    for (const char *text : {"one", "two", "three", "four", "five", "six", "seven"})
        m.newItem(QString::fromLatin1(text), 1);
    return m;
}

} // namespace

class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void linksAreSymmetricPerFolder();
    void removeLink();
    void removeItemLinksEveryFolder();
    void linkedItemGids_data();
    void linkedItemGids();
    void setLinkedItemGids();
    void linkedItemsText();
    void referencingItems();
    void lookupDisplayText_data();
    void lookupDisplayText();
    void folderItemEntries();
};

void TestLinks::linksAreSymmetricPerFolder()
{
    LarkModel m = fixtureLinks();
    m.addLink(LinkF, 3, 5);
    // A single addLink() has to be readable from both ends, whichever gid is asked for.
    QCOMPARE(m.links(LinkF, 3), QList<LarkGid>{5});
    QCOMPARE(m.links(LinkF, 5), QList<LarkGid>{3});
    QVERIFY(m.hasLink(LinkF, 5, 3));
    // Links are kept per folder, so the pair 3 and 5 is unknown to OtherF. This query must come
    // before the linkMap check below, which proves that it left no entry behind.
    QVERIFY(!m.hasLink(OtherF, 3, 5));
    QVERIFY(!m.linkMap.contains(OtherF)); // asking creates nothing
    // 1 is added after 5 but expected before it, so the list doesn't follow the order of
    // insertion.
    m.addLink(LinkF, 3, 1);
    m.addLink(LinkF, 3, 5); // again: no change
    QCOMPARE(m.links(LinkF, 3), (QList<LarkGid>{1, 5}));
    // Both ends are the same item here, and it must still be listed once.
    m.addLink(LinkF, 7, 7);
    QCOMPARE(m.links(LinkF, 7), QList<LarkGid>{7});
}

void TestLinks::removeLink()
{
    LarkModel m = fixtureLinks();
    m.addLink(LinkF, 3, 5);
    m.removeLink(LinkF, 3, 5);
    QVERIFY(m.links(LinkF, 3).isEmpty());
    QVERIFY(m.links(LinkF, 5).isEmpty());
    QVERIFY(!m.hasLink(LinkF, 3, 5));
}

void TestLinks::removeItemLinksEveryFolder()
{
    LarkModel m = fixtureLinks();
    // Item 3 is linked in two folders, while the pair 5 and 7 doesn't involve it and has to
    // survive the removal.
    m.addLink(LinkF, 3, 5);
    m.addLink(OtherF, 3, 7);
    m.addLink(OtherF, 5, 7);
    m.removeItemLinks(3);
    QVERIFY(m.links(LinkF, 5).isEmpty());
    // 7 was linked to 3 and 5; only 3 is taken out of its list.
    QCOMPARE(m.links(OtherF, 7), QList<LarkGid>{5});
    QVERIFY(m.links(LinkF, 3).isEmpty());
    QVERIFY(m.links(OtherF, 3).isEmpty());
    QVERIFY(m.hasLink(OtherF, 5, 7));
}

void TestLinks::linkedItemGids_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QList<LarkGid>>("gids");
    // Split at the commas, the parts are " 12", " ", "x", "7" and "12". Blanks are trimmed, the
    // empty part and "x" are dropped, and both the order and the repeated 12 are kept.
    QTest::newRow("mixed parts") << QVariant(QStringLiteral(" 12, ,x,7,12")) << QList<LarkGid>{12, 7, 12};
    QTest::newRow("single") << QVariant(QStringLiteral("4")) << QList<LarkGid>{4};
    QTest::newRow("zero dropped") << QVariant(QStringLiteral("0,3")) << QList<LarkGid>{3};
    QTest::newRow("negative is no gid") << QVariant(QStringLiteral("-3,2")) << QList<LarkGid>{2};
    QTest::newRow("empty") << QVariant(QString()) << QList<LarkGid>{};
    QTest::newRow("null") << QVariant() << QList<LarkGid>{};
}

void TestLinks::linkedItemGids()
{
    QFETCH(QVariant, value);
    QFETCH(QList<LarkGid>, gids);
    LarkModel m = fixtureLinks();
    // The value goes straight into folderValues, so linkedItemGids() reads exactly the variant of
    // the row, the null one included.
    m.mutableItem(1)->folderValues.insert(MultiF, value);
    QCOMPARE(m.linkedItemGids(1, MultiF), gids);
    QVERIFY(m.linkedItemGids(77, MultiF).isEmpty());
}

void TestLinks::setLinkedItemGids()
{
    LarkModel m = fixtureLinks();
    // 12 names no item in the fixture but is stored all the same: gids aren't checked against the
    // items, and their order is kept.
    m.setLinkedItemGids(1, MultiF, {12, 7});
    QCOMPARE(m.folderValue(1, MultiF), QVariant(QStringLiteral("12,7")));
    QVERIFY(m.folderItems(MultiF).contains(1));

    // Details outlive the value: the colour set here must still be there after the list has been
    // emptied.
    FolderValueDetails d;
    d.tickler_color = 4;
    m.setFolderValueDetails(1, MultiF, d);
    // An empty list removes the key instead of storing an empty text, and it ends the item's
    // membership in the folder.
    m.setLinkedItemGids(1, MultiF, {});
    QVERIFY(!m.item(1)->folderValues.contains(MultiF));
    QVERIFY(!m.folderItems(MultiF).contains(1));
    QCOMPARE(m.folderValueDetails(1, MultiF).tickler_color, 4);

    // Writing to an unknown item must not create it.
    m.setLinkedItemGids(77, MultiF, {1});
    QVERIFY(!m.item(77));
}

void TestLinks::linkedItemsText()
{
    LarkModel m = fixtureLinks();
    // Item 6 still exists but has no text, unlike 99, which has no item at all.
    m.mutableItem(6)->text.clear();
    m.setLinkedItemGids(1, MultiF, {2, 99, 6, 3});
    // 2 gives "two", 99 gives "[deleted]", 6 is left out without a stray separator, and 3 gives
    // "three".
    QCOMPARE(m.linkedItemsText(1, MultiF), QStringLiteral("two, [deleted], three"));
    QCOMPARE(m.linkedItemsText(2, MultiF), QString());
    // Gid 0 stands for no reference, so it yields an empty text and not "[deleted]".
    QCOMPARE(m.itemTextOrDeleted(0), QString());
    QCOMPARE(m.itemTextOrDeleted(99), QStringLiteral("[deleted]"));
}

void TestLinks::referencingItems()
{
    LarkModel m = fixtureLinks();
    m.mutableItem(4)->text = QStringLiteral("Alpha");
    m.mutableItem(5)->text = QStringLiteral("beta");
    m.setFolderValue(5, SingleF, QStringLiteral("2"));
    m.setFolderValue(4, SingleF, QStringLiteral("2"));
    m.setFolderValue(6, SingleF, QStringLiteral(" 2")); // not an exact match
    m.setFolderValue(2, SingleF, QStringLiteral("2"));  // an item may refer to itself
    // The result is ordered by item text: gid order would begin with 2, and the order of the calls
    // with 5.
    const QList<LarkModel::Entry> single = m.referencingItems(2, SingleF);
    QCOMPARE(single, (QList<LarkModel::Entry>{{4, QStringLiteral("Alpha")},
                                               {5, QStringLiteral("beta")},
                                               {2, QStringLiteral("two")}}));

    // A MultiSelect value is compared part by part after trimming, so " 2 " matches here while
    // "22" below doesn't. The single lookup above needs the whole value to be equal.
    m.setFolderValue(6, MultiF, QStringLiteral("9, 2 ,3"));
    m.setFolderValue(7, MultiF, QStringLiteral("22"));
    QCOMPARE(m.referencingItems(2, MultiF), (QList<LarkModel::Entry>{{6, QStringLiteral("six")}}));

    // The same "2" in a Text folder is plain text, not a reference.
    m.setFolderValue(3, TextF, QStringLiteral("2"));
    QVERIFY(m.referencingItems(2, TextF).isEmpty());
    QVERIFY(m.referencingItems(0, SingleF).isEmpty());
    QVERIFY(m.referencingItems(2, 999).isEmpty());
}

void TestLinks::lookupDisplayText_data()
{
    QTest::addColumn<QVariant>("via");
    QTest::addColumn<QString>("shown");
    QTest::newRow("names an item") << QVariant(QStringLiteral("3")) << "value of three";
    // Item 4 exists but holds nothing in ValueF, so the result is empty; "[deleted]" is kept for
    // gids without an item.
    QTest::newRow("names an item without value") << QVariant(QStringLiteral("4")) << "";
    QTest::newRow("names a deleted item") << QVariant(QStringLiteral("99")) << "[deleted]";
    QTest::newRow("no number") << QVariant(QStringLiteral("abc")) << "";
    QTest::newRow("zero") << QVariant(QStringLiteral("0")) << "";
    QTest::newRow("null") << QVariant() << "";
}

void TestLinks::lookupDisplayText()
{
    QFETCH(QVariant, via);
    QFETCH(QString, shown);
    LarkModel m = fixtureLinks();
    m.setFolderValue(3, ValueF, QStringLiteral("value of three"));
    // For the null row nothing is stored, which leaves item 1 without any SingleF value.
    if (!via.isNull())
        m.setFolderValue(1, SingleF, via);
    // Two steps are followed: the SingleF value of item 1 names an item, and that item's ValueF
    // value is shown. "3" thus leads to "value of three".
    QCOMPARE(m.lookupDisplayText(1, SingleF, ValueF), shown);
    QCOMPARE(m.lookupDisplayText(77, SingleF, ValueF), QString());
    QCOMPARE(m.lookupDisplayText(1, 0, ValueF), QString());
}

void TestLinks::folderItemEntries()
{
    LarkModel m = fixtureLinks();
    m.mutableItem(4)->text = QStringLiteral("Zulu");
    m.mutableItem(2)->text = QStringLiteral("alpha");
    // Members are gathered from three places: the tli list, the folder's items and the items' own
    // folderValues. Item 4 is in all three and must appear once, 6 comes from the second only, and
    // 2 from the third only.
    m.appendTliItem(TextF, 4);
    m.appendTliItem(TextF, 99); // gone: skipped
    m.appendFolderItem(TextF, 4);
    m.appendFolderItem(TextF, 6);
    m.mutableItem(4)->folderValues.insert(TextF, QVariant()); // null entry still counts
    m.mutableItem(2)->folderValues.insert(TextF, QVariant());
    const QList<LarkModel::Entry> entries = m.folderItemEntries(TextF);
    // Sorting ignores case; by plain character codes "Zulu" would come before "alpha".
    QCOMPARE(entries, (QList<LarkModel::Entry>{{2, QStringLiteral("alpha")},
                                                {6, QStringLiteral("six")},
                                                {4, QStringLiteral("Zulu")}}));
    QVERIFY(m.folderItemEntries(0).isEmpty());
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
