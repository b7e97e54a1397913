// The item report of Item > Show Item Info, read as the user sees it: every
// line of a plain item, the cuts of long texts and values, folders the model
// no longer holds, and values and memberships in the same order every time.

#include "items/iteminfo.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"

#include <QTest>

namespace {

// Two top-level items, 5 and 7, and two folders, 20 "Notes" and 30 "Topics".
LarkModel twoItems()
{
    LarkModel model;
    LarkNode five;
    five.gid = 5;
    five.nex = 7;
    five.sis = 7;
    five.lvl = 1;
    five.text = QStringLiteral("First");
    LarkNode seven;
    seven.gid = 7;
    seven.prv = 5;
    seven.lvl = 1;
    seven.text = QStringLiteral("Second");
    model.items.insert(5, five);
    model.items.insert(7, seven);
    model.firstItemGid = 5;
    for (const auto &[gid, name] : {std::pair<LarkGid, const char *>{20, "Notes"}, {30, "Topics"}}) {
        LarkFolder folder;
        folder.gid = gid;
        folder.name = QString::fromLatin1(name);
        folder.type = LarkFolder::Text;
        model.folders.insert(gid, folder);
    }
    model.nextGid = 31;
    return model;
}

const QString kPlainSeven = QStringLiteral("Item GID: 7\nText: Second\nLevel: 1\nDone: No\nMarked: No\nFormat: 0x00\n"
                                           "\nTree Links:\n  nex=0  prv=5  par=0  sis=0\n");

} // namespace

class TestItemInfo : public QObject
{
    Q_OBJECT

private slots:
    void plainItemEndsWithTheLinks()
    {
        const LarkModel model = twoItems();
        QCOMPARE(itemInfoReport(model, 7), kPlainSeven);
        QCOMPARE(itemInfoReport(model, 99), QString());
    }

    void everySection()
    {
        LarkModel model = twoItems();
        LarkNode *seven = model.mutableItem(7);
        seven->done = true;
        seven->marked = true;
        seven->format_flags = LarkNode::Bold | LarkNode::Strikethrough;
        seven->home_folder = 30;
        seven->formatRuns = {FormatRun(), FormatRun()};
        // Inserted out of gid order, and the folder lists of a hash: the
        // report still reads in gid order.
        model.setFolderValue(7, 30, QStringLiteral("topic"));
        model.setFolderValue(7, 20, QStringLiteral("note"));
        model.setFolderValue(7, 25, 42);
        model.folderItemLists.insert(30, {5, 7});
        model.folderItemLists.insert(25, {7});
        model.folderItemLists.insert(20, {7});
        model.folderItemLists.insert(40, {5});
        QCOMPARE(itemInfoReport(model, 7),
                 QStringLiteral("Item GID: 7\nText: Second\nLevel: 1\nDone: Yes\nMarked: Yes\nFormat: 0x11\n"
                                "Home Folder: Topics (GID 30)\n"
                                "\nTree Links:\n  nex=0  prv=5  par=0  sis=0\n"
                                "\nFolder Values (3):\n  Notes = note\n  GID 25 = 42\n  Topics = topic\n"
                                "\nMember of folders (3): Notes, GID 25, Topics\n"
                                "\nFormat runs: 2\n"));
    }

    void unknownHomeFolder()
    {
        LarkModel model = twoItems();
        model.mutableItem(7)->home_folder = 77;
        QVERIFY(itemInfoReport(model, 7).contains(QStringLiteral("\nHome Folder: (unknown) (GID 77)\n")));
    }

    void longTextsAreCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QString>("shownValue");

        const QString x500(500, QLatin1Char('x'));
        const QString v250(250, QLatin1Char('v'));
        QTest::newRow("500 and 250 characters") << x500 << v250 << x500.left(200) << v250.left(100);
        // A pair of surrogates across the cut is left out whole, never halved.
        const QString clef = QString::fromUcs4(U"\U0001D11E");
        const QString textAcross = QString(199, QLatin1Char('t')) + clef + QStringLiteral("tail");
        const QString valueAcross = QString(99, QLatin1Char('w')) + clef + QStringLiteral("tail");
        QTest::newRow("a pair across the cut") << textAcross << valueAcross << QString(199, QLatin1Char('t'))
                                               << QString(99, QLatin1Char('w'));
        const QString textBefore = QString(198, QLatin1Char('t')) + clef + QStringLiteral("tail");
        QTest::newRow("a pair before the cut") << textBefore << QStringLiteral("short") << textBefore.left(200)
                                               << QStringLiteral("short");
    }

    void longTextsAreCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(QString, shownText);
        QFETCH(QString, shownValue);
        LarkModel model = twoItems();
        model.mutableItem(7)->text = text;
        model.setFolderValue(7, 20, value);
        const QStringList lines = itemInfoReport(model, 7).split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("Text: ") + shownText));
        QVERIFY(lines.contains(QStringLiteral("  Notes = ") + shownValue));
    }
};

QTEST_GUILESS_MAIN(TestItemInfo)
#include "tst_iteminfo.moc"
