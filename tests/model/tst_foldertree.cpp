/*
 * Checks the folder tree that LarkModel keeps as links between gids: par for the parent, sis for
 * the next sibling, and prv and nex for the chain in outline order. Each test starts from its own
 * Tree, edits or damages it, and looks at single links or reads the whole tree back in two ways:
 * chain() follows the raw nex links, while order() asks the model for its outline. After an edit
 * that kept the links whole, both give the same names.
 */
#include "model/larkmodel.h"

#include <QTest>

namespace {

// root(A(A1 A2) B) as a new document has it, built with the model's own calls.
struct Tree
{
    LarkModel m;
    LarkGid root = 0, a = 0, a1 = 0, a2 = 0, b = 0;

    Tree()
    {
        root = m.createFolder(QStringLiteral("Larkspan Folders"), LarkFolder::Text);
        m.mutableFolder(root)->system = true;
        a = m.createSubFolder(root, QStringLiteral("A"), LarkFolder::Check);
        b = m.createSubFolder(root, QStringLiteral("B"), LarkFolder::Date);
        // A already has B after it, so its subfolders have to be linked into the middle of the
        // chain, not at its end.
        a1 = m.createSubFolder(a, QStringLiteral("A1"), LarkFolder::Text);
        a2 = m.createSubFolder(a, QStringLiteral("A2"), LarkFolder::Text);
    }

    // Names along the nex chain from the root, so the chain itself is checked.
    QStringList chain() const
    {
        QStringList names;
        LarkGid g = m.rootFolderGid;
        LarkGid previous = 0;
        // The limit of 100 steps ends a chain that loops; the overlong list then fails the
        // comparison instead of hanging the test.
        for (int i = 0; g != 0 && i < 100; ++i) {
            const LarkFolder *f = m.folder(g);
            if (!f)
                return names << QStringLiteral("<missing>");
            // Markers go into the list of names, so a broken link shows up in the failed
            // comparison at the place where it sits.
            if (f->prv != previous)
                names << QStringLiteral("<bad prv>");
            names << f->name;
            previous = g;
            g = f->nex;
        }
        return names;
    }

    QStringList order() const
    {
        QStringList names;
        for (LarkGid g : m.foldersInOutlineOrder())
            names << m.folder(g)->name;
        return names;
    }
};

} // namespace

class TestFolderTree : public QObject
{
    Q_OBJECT

private slots:
    void createdTree();
    void createFolderAfterRootSubtree();
    void orderListsEveryFolderOnce();
    void depth();
    void moveFolder();
    void moveFolderRefusals();
    void removeFolder();
    void removeSystemFolderRefused();
    void adoptOrphanFolders();
};

void TestFolderTree::createdTree()
{
    Tree t;
    QCOMPARE(t.chain(), (QStringList{"Larkspan Folders", "A", "A1", "A2", "B"}));
    QCOMPARE(t.order(), t.chain());
    QCOMPARE(t.m.folder(t.a)->sis, t.b);
    QCOMPARE(t.m.folder(t.a1)->sis, t.a2);
    QCOMPARE(t.m.folder(t.a2)->par, t.a);
    QCOMPARE(t.m.folder(t.b)->type, quint8(LarkFolder::Date));
    QCOMPARE(t.m.createSubFolder(999, QStringLiteral("x"), 3), LarkGid(0));
}

void TestFolderTree::createFolderAfterRootSubtree()
{
    Tree t;
    const LarkGid top = t.m.createFolder(QStringLiteral("Top"), LarkFolder::Text);
    QCOMPARE(t.chain(), (QStringList{"Larkspan Folders", "A", "A1", "A2", "B", "Top"}));
    QCOMPARE(t.m.folder(t.root)->sis, top);
    QCOMPARE(t.m.folder(top)->par, LarkGid(0));
    // Gids come from the counter shared with items.
    QCOMPARE(t.m.newItem(QStringLiteral("item"), 1), top + 1);
}

void TestFolderTree::orderListsEveryFolderOnce()
{
    Tree t;
    LarkFolder stray;
    stray.gid = 90;
    stray.name = QStringLiteral("Stray");
    stray.par = 77; // a deleted parent
    t.m.folders.insert(stray.gid, stray);
    t.m.mutableFolder(t.a2)->sis = t.a1; // a sibling loop
    t.m.mutableFolder(t.b)->nex = t.root; // a chain loop
    const QStringList names = t.order();
    // Equal sizes for the list, the folder table and the set of names show that no folder is left
    // out or listed twice; this needs the names to be unique.
    QCOMPARE(names.size(), t.m.folders.size());
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    QCOMPARE(names.first(), QStringLiteral("Larkspan Folders"));
    // Stray hangs below no existing folder, so a walk down from the root cannot reach it and it
    // has to be added at the end.
    QCOMPARE(names.last(), QStringLiteral("Stray"));
}

void TestFolderTree::depth()
{
    Tree t;
    QCOMPARE(t.m.folderDepth(t.root), 0);
    QCOMPARE(t.m.folderDepth(t.a), 1);
    QCOMPARE(t.m.folderDepth(t.a1), 2);
    QCOMPARE(t.m.folderDepth(999), 0);
    t.m.mutableFolder(t.a1)->par = 555; // parent gone: that step still counts
    QCOMPARE(t.m.folderDepth(t.a1), 1);
    t.m.mutableFolder(t.a)->par = t.a2;
    t.m.mutableFolder(t.a2)->par = t.a; // a parent cycle
    // The climb from A goes A2, A, A2 and never meets parent 0, so a step limit ends it, with the
    // count at 101.
    QCOMPARE(t.m.folderDepth(t.a), 101);
}

void TestFolderTree::moveFolder()
{
    Tree t;
    // With true the folder becomes the target's first child; with false, below, it becomes the
    // target's next sibling.
    QVERIFY(t.m.moveFolder(t.b, t.a, true));
    QCOMPARE(t.chain(), (QStringList{"Larkspan Folders", "A", "B", "A1", "A2"}));
    QCOMPARE(t.m.folder(t.b)->sis, t.a1);
    QCOMPARE(t.m.folder(t.a)->sis, LarkGid(0));

    QVERIFY(t.m.moveFolder(t.a1, t.a, false));
    // A1 lands behind A2, not directly behind A, because a following sibling comes after the
    // target's whole subtree.
    QCOMPARE(t.chain(), (QStringList{"Larkspan Folders", "A", "B", "A2", "A1"}));
    QCOMPARE(t.m.folder(t.a1)->par, t.root);
    QCOMPARE(t.m.folder(t.a)->sis, t.a1);
    QCOMPARE(t.order(), t.chain());

    // After a top-level folder means into the root, first.
    const LarkGid top = t.m.createFolder(QStringLiteral("Top"), LarkFolder::Text);
    QVERIFY(t.m.moveFolder(t.a2, top, false));
    QCOMPARE(t.m.folder(t.a2)->par, t.root);
    QCOMPARE(t.m.folder(t.root)->nex, t.a2);
    QCOMPARE(t.order(), t.chain());
}

void TestFolderTree::moveFolderRefusals()
{
    Tree t;
    const QStringList before = t.chain();
    QVERIFY(!t.m.moveFolder(t.a, t.a1, true));   // onto its own subfolder
    QVERIFY(!t.m.moveFolder(t.root, t.a2, false));
    QVERIFY(!t.m.moveFolder(t.a, t.a, true));
    QVERIFY(!t.m.moveFolder(t.a, 999, true));
    // A refusal has to come before any link is changed; a half-done move would show here.
    QCOMPARE(t.chain(), before);
}

void TestFolderTree::removeFolder()
{
    Tree t;
    const LarkGid item = t.m.newItem(QStringLiteral("x"), 1);
    // The calls up to the removal enter A's gid in the stores checked below, since an empty store
    // would prove nothing.
    t.m.setFolderValue(item, t.a, QStringLiteral("1"));
    FolderValueDetails d;
    d.start_time = 4;
    t.m.setFolderValueDetails(item, t.a, d);
    t.m.appendTliItem(t.a, item);
    t.m.addLink(t.a, item, item);

    t.m.removeFolder(t.a);
    QVERIFY(!t.m.folder(t.a));
    QCOMPARE(t.chain(), (QStringList{"Larkspan Folders", "A1", "A2", "B"}));
    QCOMPARE(t.order(), t.chain());
    // The subfolders take its place among the root's children.
    QCOMPARE(t.m.folder(t.a1)->par, t.root);
    // A2, last of the promoted subfolders, inherits A's own next sibling; otherwise B would drop
    // out of the sibling links.
    QCOMPARE(t.m.folder(t.a2)->sis, t.b);
    QCOMPARE(t.m.folder(t.root)->nex, t.a1);
    QVERIFY(!t.m.item(item)->folderValues.contains(t.a));
    QVERIFY(!t.m.item(item)->valueDetails.contains(t.a));
    QVERIFY(!t.m.folderItemLists.contains(t.a));
    QVERIFY(!t.m.tliLists.contains(t.a));
    QVERIFY(!t.m.linkMap.contains(t.a));

    t.m.removeFolder(t.b); // a last child without subfolders
    QCOMPARE(t.chain(), (QStringList{"Larkspan Folders", "A1", "A2"}));
    QCOMPARE(t.m.folder(t.a2)->sis, LarkGid(0));
}

void TestFolderTree::removeSystemFolderRefused()
{
    Tree t;
    // A is an ordinary subfolder by its place in the tree, so the flag alone protects it.
    t.m.mutableFolder(t.a)->system = true;
    t.m.removeFolder(t.a);
    t.m.removeFolder(t.root);
    QVERIFY(t.m.folder(t.a));
    QCOMPARE(t.chain(), (QStringList{"Larkspan Folders", "A", "A1", "A2", "B"}));
}

void TestFolderTree::adoptOrphanFolders()
{
    Tree t;
    // Inserting straight into the table skips createFolder, which would link the folder into the
    // chain.
    const auto add = [&t](LarkGid gid, const char *name, bool system) {
        LarkFolder f;
        f.gid = gid;
        f.name = QString::fromLatin1(name);
        f.system = system;
        t.m.folders.insert(gid, f);
    };
    add(80, "Orphan one", false);
    add(81, "Orphan two", false);
    add(82, "System orphan", true);
    t.m.mutableFolder(t.root)->sis = 80; // a top-level sibling chain through them
    t.m.mutableFolder(80)->sis = 82;

    QList<LarkGid> adopted = t.m.adoptOrphanFolders(false);
    std::sort(adopted.begin(), adopted.end());
    QCOMPARE(adopted, (QList<LarkGid>{80, 81}));
    QCOMPARE(t.m.folder(80)->par, t.root);
    QCOMPARE(t.m.folder(82)->par, LarkGid(0));
    // Folder 80 sat between the root and 82, so taking it out has to close the gap in the
    // top-level siblings.
    QCOMPARE(t.m.folder(t.root)->sis, LarkGid(82));
    // Both hang below the root's last child, one after the other.
    const LarkGid first = t.m.folder(t.b)->sis;
    QVERIFY(first == 80 || first == 81);
    QCOMPARE(t.m.folder(first)->sis, first == 80 ? LarkGid(81) : LarkGid(80));
    QCOMPARE(t.order().size(), t.m.folders.size());

    LarkModel empty;
    // A model without folders has no root to adopt into.
    QVERIFY(empty.adoptOrphanFolders(true).isEmpty());
}

QTEST_GUILESS_MAIN(TestFolderTree)
#include "tst_foldertree.moc"
