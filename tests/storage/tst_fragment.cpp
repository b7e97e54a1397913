// LarkEdit::insertFragment: where a fragment's items go and at what level,
// what they carry into the file, how the view's folder files them, and what a
// refusal leaves.

#include "documentfixture.h"
#include "model/larkfolder.h"
#include "model/larkfragment.h"
#include "model/larkmodel.h"
#include "model/treeintegrity.h"
#include "storage/larkedit.h"
#include "storage/larkdocumentaccess.h"

#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

namespace {

// Texts follow the position, n0, n1 and so on, so an expected outline shows order and level
// together: levels {0, 1, 0} give n0, n1 and n2, with n1 one deeper.
LarkFragment fragmentOfLevels(const QList<int> &levels)
{
    LarkFragment fragment;
    for (qsizetype i = 0; i < levels.size(); ++i) {
        LarkFragmentItem item;
        item.text = QStringLiteral("n%1").arg(i);
        item.level = levels.at(i);
        fragment.items.append(item);
    }
    return fragment;
}

// Takes the lowest gid that matches, so the choice does not depend on the order in which the
// folders are iterated. System folders are passed over. A result of 0 means no folder of that
// type, which callers check before using it.
LarkGid fragmentTestFolder(const LarkModel &m, int type)
{
    LarkGid best = 0;
    for (auto it = m.folders.cbegin(); it != m.folders.cend(); ++it)
        if (it->effectiveType() == type && !it->system && (best == 0 || it.key() < best))
            best = it.key();
    return best;
}

} // namespace

class TestFragment : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Raised by make() before each use, so documents in the shared directory get the names f1.lkb,
    // f2.lkb and so on and never reopen one another's file.
    int m_serial = 0;
    LarkGid m_a = 0; // "a" with child "b", then "c"
    LarkGid m_b = 0;
    LarkGid m_c = 0;

    // Builds the outline "a .b c" that the placement rows start from. The three gids are
    // overwritten on each call, so they belong to the document made last. An insert that returned
    // 0 makes the whole call fail, as does a failed commit.
    bool make(LarkDocument &doc)
    {
        if (!doc.createNew(m_dir.filePath(QStringLiteral("f%1.lkb").arg(++m_serial)), QStringLiteral("en")))
            return false;
        LarkEdit edit(doc);
        // Each later insert is placed relative to m_a: b goes inside it, and c goes after it,
        // which means behind its child b and back on the top level.
        m_a = edit.insertItem(0, LarkEdit::End, QStringLiteral("a"));
        m_b = edit.insertItem(m_a, LarkEdit::FirstChild, QStringLiteral("b"));
        m_c = edit.insertItem(m_a, LarkEdit::After, QStringLiteral("c"));
        return m_a && m_b && m_c && edit.commit();
    }

    // The texts from the first item on, each indented by its level below the top.
    static QString outline(const LarkModel &m)
    {
        QStringList out;
        // The walk ends at the first gid the model has no item for, such as the 0 after the last
        // one. A top-level item has lvl 1 and gets no dot, while b with lvl 2 prints as ".b".
        // Items with empty text are left out.
        for (LarkGid g = m.firstItemGid; const LarkNode *n = m.item(g); g = n->nex)
            if (!n->text.isEmpty())
                out << QString(n->lvl - 1, QLatin1Char('.')) + n->text;
        return out.join(QLatin1Char(' '));
    }

private slots:
    void placement_data();
    void placement();
    void contentReachesTheFile();
    void viewFolderFilesInOrder_data();
    void viewFolderFilesInOrder();
    void refusedAnchorChangesNothing();
};

void TestFragment::placement_data()
{
    QTest::addColumn<int>("anchor"); // 0: none, 1: a, 2: b, 3: c
    QTest::addColumn<int>("place");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("expected");

    // Levels count from the anchor's own level here. n0 has level 0 and becomes a sibling of a,
    // but it lands behind b because a's whole subtree is stepped over.
    QTest::newRow("after a subtree") << 1 << int(LarkEdit::After) << QList<int>{0, 1, 0}
                                     << QStringLiteral("a .b n0 .n1 n2 c");
    // A first level of 1 means one deeper than a, so n0 joins a's children behind b, and n1 with
    // level 2 goes below n0.
    QTest::newRow("first one deeper is the last child")
        << 1 << int(LarkEdit::After) << QList<int>{1, 2} << QStringLiteral("a .b .n0 ..n1 c");
    QTest::newRow("before an item") << 3 << int(LarkEdit::Before) << QList<int>{0, 1}
                                    << QStringLiteral("a .b n0 .n1 c");
    // An item can be at most one level below the item before it. The 5 after n0 becomes 1, the 9
    // after n1 becomes 2, and the last 1 is taken as it is, which makes n3 a sibling of n1.
    QTest::newRow("jumps come one level at a time")
        << 3 << int(LarkEdit::After) << QList<int>{0, 5, 9, 1} << QStringLiteral("a .b c n0 .n1 ..n2 .n3");
    // Going up has no such limit: n3 returns from level 2 to level 0 in one step.
    QTest::newRow("back out several levels")
        << 3 << int(LarkEdit::After) << QList<int>{0, 1, 2, 0} << QStringLiteral("a .b c n0 .n1 ..n2 n3");
    QTest::newRow("at the end") << 0 << int(LarkEdit::End) << QList<int>{0, 1} << QStringLiteral("a .b c n0 .n1");
    // For FirstChild, level 0 is the level of a's children, so n0 gets one dot and stands before
    // b.
    QTest::newRow("as first child") << 1 << int(LarkEdit::FirstChild) << QList<int>{0, 1}
                                    << QStringLiteral("a .n0 ..n1 .b c");
}

void TestFragment::placement()
{
    QFETCH(int, anchor);
    QFETCH(int, place);
    QFETCH(QList<int>, levels);
    QFETCH(QString, expected);
    LarkDocument doc;
    QVERIFY(make(doc));
    // The rows are built before the document exists and cannot hold gids, so they hold an index
    // into this array. Index 0 gives gid 0, which is no anchor.
    const LarkGid anchors[] = {0, m_a, m_b, m_c};
    LarkEdit::FragmentPlace where;
    where.anchor = anchors[anchor];
    where.place = LarkEdit::Place(place);
    LarkEdit::FragmentResult result;
    {
        LarkEdit edit(doc);
        QVERIFY(edit.insertFragment(fragmentOfLevels(levels), where, &result));
        QVERIFY(edit.commit());
    }
    QCOMPARE(result.items.size(), levels.size());
    QCOMPARE(outline(doc.model()), expected);
    QString problem;
    // outline() reads only nex, lvl and text, so a matching outline alone would not reveal a wrong
    // link of another kind.
    QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(problem));
    // The file holds the same outline.
    LarkDocument again;
    QVERIFY(again.open(LarkDocumentAccess::db(doc).path()));
    QCOMPARE(outline(again.model()), expected);
}

// Inserts one fragment with formatting, images, folder values and a link, then reads it all back
// through a second LarkDocument, so that the checks see what the file holds and not what the first
// model kept.
void TestFragment::contentReachesTheFile()
{
    LarkDocument doc;
    QVERIFY(make(doc));
    const LarkGid date = fragmentTestFolder(doc.model(), LarkFolder::Date);
    QVERIFY(date != 0);
    LarkFragment fragment = fragmentOfLevels({0, 0});
    LarkGid related = 0;
    {
        LarkEdit edit(doc, LarkEdit::UndoableWithFolders);
        related = edit.createFolder(QStringLiteral("Related"), LarkFolder::Lookup);
        QVERIFY(related != 0);
        // updateFolder() takes a complete folder, so the present one is copied and only its link
        // mode changed.
        LarkFolder linked = *edit.model().folder(related);
        linked.rel_mode = LarkFolder::LinkedItems;
        QVERIFY(edit.updateFolder(linked));
        QVERIFY(edit.commit());
    }
    // A folder the document has, found by its name whatever its case, and one it lacks.
    fragment.folders.append(LarkFragmentFolder{QStringLiteral("related"), LarkFolder::Text});
    // Entry 0 resolves to the existing folder although it asks for Text and that folder was
    // created as Lookup. Entry 1 has no match and is created.
    fragment.folders.append(LarkFragmentFolder{QStringLiteral("Where"), LarkFolder::Text});
    LarkFragmentItem &first = fragment.items[0];
    first.formatFlags = 1;
    first.done = true;
    FormatRun run;
    run.charPos = 1;
    run.styleMask = 1;
    run.styleFlags = 1;
    first.runs = {run};
    Attachment image;
    image.id = 77;
    image.data = QByteArray("png bytes");
    // The same image twice, both with id 77: keeping the ids would give one item two attachments
    // with the same number.
    first.attachments = {image, image};
    LarkFragmentValue when;
    // A value names its folder in one of two ways: by gid for a folder of the document, as here,
    // or by index into fragment.folders, as the next value does with 1 for "Where".
    when.folder = date;
    when.text = QStringLiteral("2024-03-05");
    when.hasDetails = true;
    when.details.start_time = 109;
    when.details.end_time = 127;
    LarkFragmentValue where;
    where.newFolder = 1;
    where.text = QStringLiteral("town");
    first.values = {when, where};
    // Joins items 0 and 1 through fragment folder 0, which resolves to Related. The last checks
    // ask for the link in both directions.
    fragment.links.append(LarkFragmentLink{0, 0, 0, 1});
    LarkEdit::FragmentResult result;
    {
        LarkEdit edit(doc, LarkEdit::UndoableWithFolders);
        LarkEdit::FragmentPlace place;
        QVERIFY(edit.insertFragment(fragment, place, &result));
        QVERIFY(edit.commit());
    }
    QCOMPARE(result.items.size(), 2);
    QCOMPARE(result.folders.size(), 2);
    // result.folders runs parallel to fragment.folders, so entry 0 must be the gid found by name
    // and entry 1 a new one.
    QCOMPARE(result.folders.at(0), related);
    QVERIFY(result.folders.at(1) != related && doc.model().folder(result.folders.at(1)));
    LarkDocument again;
    QVERIFY(again.open(LarkDocumentAccess::db(doc).path()));
    const LarkNode *n = again.model().item(result.items.first());
    QVERIFY(n);
    QCOMPARE(n->format_flags, quint8(1));
    QVERIFY(n->done);
    QCOMPARE(n->formatRuns.size(), 1);
    // Images are numbered anew within their item.
    QCOMPARE(n->attachments.size(), 2);
    QCOMPARE(n->attachments.at(0).id, 1);
    QCOMPARE(n->attachments.at(1).id, 2);
    QCOMPARE(again.model().folderValue(n->gid, date).toString(), QStringLiteral("2024-03-05"));
    QCOMPARE(again.model().folderValueDetails(n->gid, date).start_time, 109);
    QCOMPARE(again.model().folderValue(n->gid, result.folders.at(1)).toString(), QStringLiteral("town"));
    QVERIFY(again.model().folderItems(result.folders.at(1)).contains(n->gid));
    QVERIFY(again.model().hasLink(result.folders.at(0), result.items.at(0), result.items.at(1)));
    QVERIFY(again.model().hasLink(result.folders.at(0), result.items.at(1), result.items.at(0)));
}

void TestFragment::viewFolderFilesInOrder_data()
{
    QTest::addColumn<bool>("inOrder");
    QTest::addColumn<QList<int>>("expected"); // the folder's top-level list: 0 c, 1.. new items

    QTest::newRow("each after the one before") << true << QList<int>{0, 1, 2, 3};
    // Each new item goes directly behind c and pushes the earlier ones back: c n0, then c n1 n0,
    // then c n2 n1 n0, which is {0, 3, 2, 1}.
    QTest::newRow("each after the view's item") << false << QList<int>{0, 3, 2, 1};
}

void TestFragment::viewFolderFilesInOrder()
{
    QFETCH(bool, inOrder);
    QFETCH(QList<int>, expected);
    LarkDocument doc;
    QVERIFY(make(doc));
    const LarkGid folder = fragmentTestFolder(doc.model(), LarkFolder::Text);
    QVERIFY(folder != 0);
    {
        // The folder keeps its own order of top-level items, with c in it.
        LarkEdit edit(doc);
        QVERIFY(edit.setFolderValue(m_c, folder, QStringLiteral("x")));
        QVERIFY(edit.setTopLevelItems(folder, {m_c}));
        QVERIFY(edit.commit());
    }
    LarkEdit::FragmentPlace place;
    place.anchor = m_c;
    place.place = LarkEdit::After;
    place.viewFolder = folder;
    place.joiningValue = QStringLiteral("joined");
    // The anchor sets the place in the outline, and this sets the place in the folder's own list.
    // Both are c here.
    place.viewFolderAfter = m_c;
    place.inOrder = inOrder;
    LarkEdit::FragmentResult result;
    {
        LarkEdit edit(doc);
        QVERIFY(edit.insertFragment(fragmentOfLevels({0, 0, 0}), place, &result));
        QVERIFY(edit.commit());
    }
    QList<LarkGid> order;
    // Turns the row's indexes into gids, possible only now that the insert has returned them: 0 is
    // c, and 3 is result.items[2].
    for (int index : std::as_const(expected))
        order << (index == 0 ? m_c : result.items.at(index - 1));
    QCOMPARE(doc.model().tliItems(folder), order);
    for (LarkGid gid : std::as_const(result.items))
        QCOMPARE(doc.model().folderValue(gid, folder).toString(), QStringLiteral("joined"));
    LarkDocument again;
    QVERIFY(again.open(LarkDocumentAccess::db(doc).path()));
    QCOMPARE(again.model().tliItems(folder), order);
}

void TestFragment::refusedAnchorChangesNothing()
{
    LarkDocument doc;
    QVERIFY(make(doc));
    // Compared again after the commit below, so a stray write that the outline would not show is
    // noticed too.
    const QStringList file = dumpAll(LarkDocumentAccess::db(doc).connection());
    LarkEdit edit(doc);
    LarkEdit::FragmentPlace place;
    place.anchor = 4242;
    place.place = LarkEdit::After;
    // 4242 is no gid of this small document. The refusal comes back as false without failing the
    // edit, which is used again below.
    QVERIFY(!edit.insertFragment(fragmentOfLevels({0}), place));
    // The edit stays usable, and an empty fragment is no change.
    QVERIFY(edit.isOk());
    place.anchor = m_c;
    QVERIFY(edit.insertFragment(LarkFragment(), place));
    QVERIFY(edit.commit());
    QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), file);
    QCOMPARE(outline(doc.model()), QStringLiteral("a .b c"));
}

QTEST_GUILESS_MAIN(TestFragment)
#include "tst_fragment.moc"
