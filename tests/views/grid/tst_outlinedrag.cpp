// Drags in an outline view: items moved in the outline by the mouse, a
// sideways drag on an item's own row, folder sections reordered by their
// headers or dragged off the view, and items dropped from other views.

#include "outlinefixture.h"
#include "items/dragmoves.h"
#include "views/grid/larkoutlineview.h"

#include <QMimeData>
#include <QRect>
#include <QSignalSpy>
#include <QTest>

namespace {

const char *const kOutlineOutlineDrag = R"(A
  A1
    A1a
  A2
B
C
D
E
)";

struct TestView : LarkOutlineView
{
    using LarkOutlineView::levelIndentWidth;
};

struct DragFixture
{
    OutlineFixture f{QString::fromLatin1(kOutlineOutlineDrag), {"F1", "F2"}};
    TestView view;

    explicit DragFixture(bool twoSections = false)
    {
        for (const char *t : {"A", "B", "C", "D"})
            f.model.appendTliItem(f.folder["F1"], f.gid[t]);
        f.model.appendTliItem(twoSections ? f.folder["F2"] : f.folder["F1"], f.gid["E"]);
        view.resize(500, 400);
        view.setModel(&f.model);
        // The view works the moves out; the model carries them out here, as
        // the panel's edit does for a document.
        view.setItemDragHandler([this](const ItemDragMove &move, ItemDragResult *result) {
            *result = moveDraggedItems(f.model, move);
            return result->moved || result->reordered;
        });
        view.setViewFolders(twoSections ? QList<LarkGid>{f.folder["F1"], f.folder["F2"]}
                                        : QList<LarkGid>{f.folder["F1"]});
        view.refresh();
    }

    int row(const char *text) const { return view.rowOf(f.gid.value(QString::fromLatin1(text))); }

    // The bullet area left of an item's text: a press there arms an item drag.
    QPoint grip(const char *text) const
    {
        const int r = row(text);
        const int y = view.cellRect(r, 0).center().y();
        for (int x = 0; x < view.width(); ++x)
            if (view.hitInfoAt(QPoint(x, y)).beforeText)
                return QPoint(x + 2, y);
        return QPoint(-1, y);
    }
    // Just inside the top of a row, left of the child threshold: "before it".
    QPoint before(const char *text) const
    {
        const QRect cell = view.cellRect(row(text), 0);
        return QPoint(view.itemTextLeft(f.gid.value(QString::fromLatin1(text))), cell.top() + 2);
    }

    int headerRow(const char *folder) const
    {
        for (auto it = view.headerRowFolders().cbegin(); it != view.headerRowFolders().cend(); ++it)
            if (it.value() == f.folder.value(QString::fromLatin1(folder)))
                return it.key();
        return -1;
    }

    QStringList order() const
    {
        QStringList out;
        for (LarkGid g : f.model.itemsInOutlineOrder(false)) {
            const LarkNode *n = f.model.item(g);
            out.append(QString(2 * (n->lvl - 1), QLatin1Char(' ')) + n->text);
        }
        return out;
    }
};

void dragToOutlineDrag(QWidget &w, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &move);
}

// Press, two moves (past the start distance, then to the end) and release.
void dragItem(LarkOutlineView &view, QPoint from, QPoint to)
{
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
    dragToOutlineDrag(view, from + QPoint(0, 20));
    dragToOutlineDrag(view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, to);
}

bool dropItems(LarkOutlineView &view, const QByteArray &payload, QPoint at, QObject *source)
{
    return view.dropItemsFrom(source, payload, at);
}

} // namespace

class TestOutlineDrag : public QObject
{
    Q_OBJECT

private slots:
    void sidewaysOnOwnRow_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("indents");
        QTest::addColumn<int>("outdents");
        QTest::newRow("right by the threshold") << 1 << 1 << 0;
        QTest::newRow("left by the threshold") << -1 << 0 << 1;
        QTest::newRow("short of it") << 0 << 0 << 0;
    }
    void sidewaysOnOwnRow()
    {
        QFETCH(int, dx);
        QFETCH(int, indents);
        QFETCH(int, outdents);
        DragFixture d;
        QSignalSpy indent(&d.view, &LarkOutlineView::requestIndent);
        QSignalSpy outdent(&d.view, &LarkOutlineView::requestOutdent);
        QSignalSpy moved(&d.view, &LarkOutlineView::itemDragMoved);
        const QPoint from = d.grip("A1a");
        const int threshold = std::max(12, d.view.levelIndentWidth() / 2);
        const int step = dx == 0 ? threshold - 1 : dx * threshold;
        QTest::mousePress(&d.view, Qt::LeftButton, Qt::NoModifier, from);
        dragToOutlineDrag(d.view, from + QPoint(20, 0)); // past the start distance, on the same row
        QVERIFY(d.view.isItemMoveActive());
        dragToOutlineDrag(d.view, from + QPoint(step, 0));
        QTest::mouseRelease(&d.view, Qt::LeftButton, Qt::NoModifier, from + QPoint(step, 0));
        QCOMPARE(indent.count(), indents);
        QCOMPARE(outdent.count(), outdents);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(d.order().join(u'|'), QStringLiteral("A|  A1|    A1a|  A2|B|C|D|E"));
    }

    void parentOntoOwnDescendantDoesNothing()
    {
        DragFixture d;
        QSignalSpy moved(&d.view, &LarkOutlineView::itemDragMoved);
        dragItem(d.view, d.grip("A"), d.before("A2"));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(d.order().join(u'|'), QStringLiteral("A|  A1|    A1a|  A2|B|C|D|E"));
    }

    void threeSelectedKeepTheirOrder()
    {
        DragFixture d;
        d.view.selectItems(d.f.gids({"B", "C", "D"}), d.f.gid["B"]);
        QSignalSpy moved(&d.view, &LarkOutlineView::itemDragMoved);
        // Dropped before E: after E's previous sibling, one after another.
        dragItem(d.view, d.grip("C"), d.before("A"));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(d.order().join(u'|'), QStringLiteral("B|C|D|A|  A1|    A1a|  A2|E"));
        QCOMPARE(d.f.model.tliItems(d.f.folder["F1"]), d.f.gids({"B", "C", "D", "A", "E"}));
        QCOMPARE(d.view.selectedGids().size(), 3);
    }

    void dropAfterSiblingAndAsChild()
    {
        DragFixture d;
        QSignalSpy moved(&d.view, &LarkOutlineView::itemDragMoved);
        dragItem(d.view, d.grip("E"), d.before("C"));
        QCOMPARE(d.order().join(u'|'), QStringLiteral("A|  A1|    A1a|  A2|B|E|C|D"));
        const QRect cell = d.view.cellRect(d.row("D"), 0);
        const QPoint child(d.view.itemTextLeft(d.f.gid["D"]) + 40, cell.center().y());
        dragItem(d.view, d.grip("B"), child);
        QCOMPARE(d.order().join(u'|'), QStringLiteral("A|  A1|    A1a|  A2|E|C|D|  B"));
        QCOMPARE(moved.count(), 2);
        QCOMPARE(moved.last().first().value<LarkGid>(), d.f.gid["B"]);
    }

    // Before a first child there is no sibling above to follow: the item
    // becomes the first child, however many rows lie above the parent.
    void dropBeforeFirstChild()
    {
        DragFixture d;
        QSignalSpy moved(&d.view, &LarkOutlineView::itemDragMoved);
        dragItem(d.view, d.grip("A2"), d.before("A1"));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(d.order().join(u'|'), QStringLiteral("A|  A2|  A1|    A1a|B|C|D|E"));
        dragItem(d.view, d.grip("E"), d.before("A1a"));
        QCOMPARE(d.order().join(u'|'), QStringLiteral("A|  A2|  A1|    E|    A1a|B|C|D"));
    }

    void alreadyInPlaceRaisesNothing()
    {
        DragFixture d;
        QSignalSpy moved(&d.view, &LarkOutlineView::itemDragMoved);
        dragItem(d.view, d.grip("C"), d.before("D")); // C directly precedes D already
        QCOMPARE(moved.count(), 0);
        QCOMPARE(d.order().join(u'|'), QStringLiteral("A|  A1|    A1a|  A2|B|C|D|E"));
    }

    void itemIntoAnotherSectionGoesToThePanel()
    {
        DragFixture d(true);
        QSignalSpy toFolder(&d.view, &LarkOutlineView::itemsMovedToFolder);
        dragItem(d.view, d.grip("B"), d.before("E"));
        QCOMPARE(toFolder.count(), 1);
        QCOMPARE(toFolder.first().at(0).value<LarkGid>(), d.f.folder["F1"]);
        QCOMPARE(toFolder.first().at(1).value<LarkGid>(), d.f.folder["F2"]);
        QCOMPARE(toFolder.first().at(2).value<QList<LarkGid>>(), d.f.gids({"B"}));
        QCOMPARE(d.order().join(u'|'), QStringLiteral("A|  A1|    A1a|  A2|B|C|D|E")); // the view changed nothing
    }

    void reorderFolderItems_data()
    {
        QTest::addColumn<QStringList>("moving");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("before");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("before a target") << QStringList{"D"} << "B" << true << QStringList{"A", "D", "B", "C"};
        QTest::newRow("after a target") << QStringList{"A", "B"} << "C" << false
                                        << QStringList{"C", "A", "B", "D"};
        QTest::newRow("no change") << QStringList{"B"} << "C" << true << QStringList{"A", "B", "C", "D"};
    }
    void reorderFolderItems()
    {
        QFETCH(QStringList, moving);
        QFETCH(QString, target);
        QFETCH(bool, before);
        QFETCH(QStringList, result);
        OutlineFixture f(QStringLiteral("A\nB\nC\nD\n"), {"F"});
        for (const char *t : {"A", "B", "C", "D"})
            f.model.appendTliItem(f.folder["F"], f.gid[t]);
        const bool changed = ::reorderFolderItems(&f.model, f.folder["F"], f.gids(moving),
                                                                  f.gid[target], 0, before, false);
        QCOMPARE(f.model.tliItems(f.folder["F"]), f.gids(result));
        QCOMPARE(changed, result != QStringList({"A", "B", "C", "D"}));
    }

    void headerDraggedBelowAnotherHeadersMiddle()
    {
        DragFixture d(true);
        QSignalSpy order(&d.view, &LarkOutlineView::folderSectionOrderChanged);
        const int h1 = d.headerRow("F1");
        const QRect r1 = d.view.cellRect(h1, 0);
        const QPoint from(r1.right() - 10, r1.center().y());
        QTest::mousePress(&d.view, Qt::LeftButton, Qt::NoModifier, from);
        // Back over its own header: no reorder.
        dragToOutlineDrag(d.view, from + QPoint(0, 6));
        dragToOutlineDrag(d.view, from);
        const int h2 = d.headerRow("F2");
        const QRect r2 = d.view.cellRect(h2, 0);
        const QPoint lower(from.x(), r2.center().y() + 1);
        dragToOutlineDrag(d.view, lower);
        QVERIFY(d.view.headerDragActive());
        QVERIFY(d.view.headerDragAfter());
        QTest::mouseRelease(&d.view, Qt::LeftButton, Qt::NoModifier, lower);
        QCOMPARE(order.count(), 1);
        QCOMPARE(d.view.viewFolders(), (QList<LarkGid>{d.f.folder["F2"], d.f.folder["F1"]}));
        QCOMPARE(order.first().at(1).value<LarkGid>(), d.f.folder["F1"]);
        QCOMPARE(d.view.currentHeaderFolder(), d.f.folder["F1"]);
    }

    void headerDragOffViewPayload()
    {
        std::unique_ptr<QMimeData> mime(LarkOutlineView::makeFolderDragMimeData(123));
        QCOMPARE(mime->data(QLatin1String(LarkGridCore::FolderMimeType)), QByteArray("123"));
        QCOMPARE(mime->data(QLatin1String(LarkOutlineView::FolderRemoveMimeType)), QByteArray("123"));
        QCOMPARE(mime->formats().size(), 2);
        LarkModel model;
        LarkFolder f;
        f.gid = 123;
        model.folders.insert(123, f);
        QCOMPARE(LarkGridCore::parseFolderGids(mime->data(QLatin1String(LarkGridCore::FolderMimeType)), &model),
                 QList<LarkGid>{123});
    }

    void parseItemGids()
    {
        QCOMPARE(LarkOutlineView::parseItemGids("5,0,abc,5,7"), (QList<LarkGid>{5, 7}));
        QVERIFY(LarkOutlineView::parseItemGids("0,x,").isEmpty());
    }

    // Items come only from a view of the same document: gids of another
    // document would name unrelated items.
    void itemsFromOtherViews()
    {
        DragFixture d(false);
        LarkOutlineView sameDocument;
        sameDocument.setModel(&d.f.model);
        OutlineFixture other(QString::fromLatin1(kOutlineOutlineDrag), {"F1"});
        LarkOutlineView otherDocument;
        otherDocument.setModel(&other.model);
        QSignalSpy linked(&d.view, &LarkOutlineView::itemsLinkedToFolder);
        const QByteArray payload = QStringLiteral("%1,0,abc,%1,%2").arg(d.f.gid["B"]).arg(d.f.gid["C"]).toUtf8();
        const QPoint at = d.view.cellRect(d.row("D"), 0).center();
        QVERIFY(!dropItems(d.view, payload, at, &otherDocument));
        QVERIFY(!dropItems(d.view, payload, at, nullptr));
        QCOMPARE(linked.count(), 0);
        QVERIFY(dropItems(d.view, payload, at, &sameDocument));
        QCOMPARE(linked.count(), 1);
        QCOMPARE(linked.first().at(0).value<LarkGid>(), d.f.folder["F1"]);
        QCOMPARE(linked.first().at(1).value<QList<LarkGid>>(), d.f.gids({"B", "C"}));
        QVERIFY(!dropItems(d.view, "0,abc", at, &sameDocument));
    }

    // A drag in a view without folders puts the moved items of a folder's own
    // list where a sort by the outline would, nested members included, and
    // leaves the order of a list that holds none of them as it was.
    void folderListsFollowTheOutline_data()
    {
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("asChild");
        QTest::newRow("top-level item to the front") << "C" << "" << false;
        QTest::newRow("after a sibling") << "C" << "E" << false;
        QTest::newRow("under another item") << "E" << "B" << true;
        QTest::newRow("nested member out to the top") << "A1a" << "C" << false;
        QTest::newRow("subtree with a nested member") << "A" << "E" << false;
    }
    void folderListsFollowTheOutline()
    {
        QFETCH(QString, moved);
        QFETCH(QString, after);
        QFETCH(bool, asChild);
        OutlineFixture f{QString::fromLatin1(kOutlineOutlineDrag), {"F1", "F2"}};
        // A nested member and a gid that is gone; F2 keeps an order of its own.
        f.model.tliLists.insert(f.folder["F1"], f.gids({"A", "A1a", "C", "E"}) << 9999);
        f.model.tliLists.insert(f.folder["F2"], f.gids({"D", "B"}));
        ItemDragMove move;
        move.items = {f.gid[moved]};
        move.pressed = f.gid[moved];
        move.target = after.isEmpty() ? f.gid["A"] : f.gid[after];
        move.after = after.isEmpty() ? 0 : f.gid[after];
        move.before = after.isEmpty();
        move.asChild = asChild;
        LarkModel expected = f.model;
        QVERIFY(moveDraggedItems(expected, move).moved);
        expected.sortTliListsByOutlineOrder();
        move.sortFolderLists = true;
        QVERIFY(moveDraggedItems(f.model, move).moved);
        QCOMPARE(f.model.tliItems(f.folder["F1"]), expected.tliItems(f.folder["F1"]));
        QCOMPARE(f.model.tliItems(f.folder["F2"]), f.gids({"D", "B"}));
    }
};

QTEST_MAIN(TestOutlineDrag)
#include "tst_outlinedrag.moc"
