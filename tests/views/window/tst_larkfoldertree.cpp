#include "foldertreefixture.h"

#include "platform/settingspaths.h"
#include "widgets/dialogmessage.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/window/dialogfindfolder.h"
#include "model/larkchange.h"
#include "views/window/larkfoldertree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace {

// Root(1) > A(2) [A1(3), A2(4)], B(5) [B1(6)], C(7), D(8), E(9), F(10), G(11)
const QList<FolderEntry> kNavTree = {
    {1, 0, QStringLiteral("Root")}, {2, 1, QStringLiteral("A")},  {3, 2, QStringLiteral("A1")},
    {4, 2, QStringLiteral("A2")},   {5, 1, QStringLiteral("B")},  {6, 5, QStringLiteral("B1")},
    {7, 1, QStringLiteral("C")},    {8, 1, QStringLiteral("D")},  {9, 1, QStringLiteral("E")},
    {10, 1, QStringLiteral("F")},   {11, 1, QStringLiteral("G")},
};

// A tree on a model, the way a view panel holds one: the host carries out the
// tree's edits on its model, and removes a folder when the tree reports it
// deleted, then reloads.
struct Host : FolderTreeEdits
{
    LarkModel model;
    LarkFolderTree tree;

    LarkGid createFolder(LarkGid after) override
    {
        return after != 0 ? model.createFolderAfter(after, QString(), LarkFolder::Text)
                          : model.createFolder(QString(), LarkFolder::Text);
    }
    bool renameFolder(LarkGid folder, const QString &name) override
    {
        LarkFolder *f = model.mutableFolder(folder);
        if (f)
            f->name = name;
        return f != nullptr;
    }
    bool indentFolder(LarkGid folder) override { return model.indentFolder(folder); }
    bool outdentFolder(LarkGid folder) override { return model.outdentFolder(folder); }
    bool moveFolder(LarkGid folder, bool up) override { return model.moveFolderAmongSiblings(folder, up); }
    bool moveFolders(const QList<LarkGid> &folders, LarkGid target, bool asFirstChild) override
    {
        return model.moveFolders(folders, target, asFirstChild);
    }

    explicit Host(const QList<FolderEntry> &entries = kNavTree)
    {
        buildFolders(model, entries);
        tree.setFolderEdits(this);
        QObject::connect(&tree, &LarkFolderTree::folderDeleted, &tree, [this](LarkGid gid) {
            model.removeFolder(gid);
            tree.reload();
        });
        tree.resize(300, 400);
        tree.setModel(&model);
        tree.show();
        tree.activateWindow();
        tree.setFocus();
    }

    QPoint rowPoint(LarkGid gid, int x = -1) const
    {
        const int row = tree.rowOf(gid);
        const int h = tree.rowHeight();
        if (x < 0)
            x = tree.rows().at(row).depth * 16 + 60;
        return QPoint(x, h * (row - tree.firstVisibleRow()) + h / 2);
    }
    void click(LarkGid gid, Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(&tree, b, mods, rowPoint(gid));
    }
    QString name(LarkGid gid) const { return model.folder(gid)->name; }
    LarkGid par(LarkGid gid) const { return model.folder(gid)->par; }
    QList<LarkGid> children(LarkGid parent) const
    {
        QList<LarkGid> out;
        for (LarkGid g : model.foldersInOutlineOrder()) {
            if (model.folder(g)->par == parent)
                out.append(g);
        }
        return out;
    }
    // The sibling chain from a folder along sis.
    QList<LarkGid> siblingsFrom(LarkGid first) const
    {
        QList<LarkGid> out;
        for (LarkGid g = first; g != 0 && out.size() <= model.folders.size(); g = model.folder(g)->sis)
            out.append(g);
        return out;
    }
};

// Five folders over 3,000 items, spread over most shards of the item table:
// "Listed" and "Nested" list some, "Valued" only holds values, "Empty" is empty.
QList<LarkGid> fillCountingModel(LarkModel &model)
{
    buildFolders(model, {{1, 0, "Root"}, {2, 1, "Listed"}, {3, 1, "Valued"}, {4, 2, "Nested"}, {5, 1, "Empty"}});
    QList<LarkGid> items;
    for (int i = 0; i < 3000; ++i)
        items.append(model.newItem(QStringLiteral("item %1").arg(i), 1));
    for (int i = 0; i < 3000; i += 2)
        model.setFolderValue(items[i], 2, QStringLiteral("a"));
    for (int i = 0; i < 3000; i += 7)
        model.setFolderValue(items[i], 4, QStringLiteral("b"));
    for (int i = 1; i < 3000; i += 3)
        model.mutableItem(items[i])->folderValues.insert(3, 1.5); // valued, not listed
    return items;
}

void mouseMoveHeld(QWidget *w, QPoint pos)
{
    QMouseEvent ev(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// Presses on one folder's row, moves the pointer to a point, releases there.
void dragTo(Host &h, LarkGid from, QPoint to)
{
    const QPoint start = h.rowPoint(from);
    QTest::mousePress(&h.tree, Qt::LeftButton, Qt::NoModifier, start);
    mouseMoveHeld(&h.tree, start + QPoint(0, 3));
    mouseMoveHeld(&h.tree, start + QPoint(3, 3));
    mouseMoveHeld(&h.tree, to);
    QTest::mouseRelease(&h.tree, Qt::LeftButton, Qt::NoModifier, to);
}

bool hasRedPixel(const QImage &img, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    }
    return false;
}

} // namespace

class TestFolderTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rowText_data();
    void rowText();
    void narrowRowKeepsItsCounts();
    void countsFollowItemEdits();
    void repaintsOnlyWhatChanged();
    void keptCountsMatchAFreshCount_data();
    void keptCountsMatchAFreshCount();
    void keptCountsFollowASeriesOfEdits();
    void keptCountsFollowListEdits_data();
    void keptCountsFollowListEdits();
    void laterTreeStartsFromKeptCounts_data();
    void laterTreeStartsFromKeptCounts();
    void refreshAfterAnEditMatchesAReload_data();
    void refreshAfterAnEditMatchesAReload();
    void keptTextLayoutsPaintAsFresh();
    void newDocumentTree();
    void tooltip_data();
    void tooltip();
    void namesArePlainText();

    void shiftHomeFromRow7();
    void rightClickKeepsMultiSelection();
    void redCheckUnderCollapsedFolder();
    void highlightFollowsFocus();
    void focusFrameBelowTheRows();
    void wheelStaysInRange();

    void renameEnds_data();
    void renameEnds();
    void enterOnRootAddsTopLevelFolder();
    void tabAndShiftTabAtTheLimits();
    void outdentFirstOfThree();
    void altMovesAmongSiblings_data();
    void altMovesAmongSiblings();
    void altDownOnTopLevelStaysTopLevel();
    void deleteAsksFirst();

    void f3WrapsSilently();
    void searchQuestionsAndAlerts();
    void findDialogRoundTrip();
    void wholeWords_data();
    void wholeWords();
    void typeAhead();

    void dragThreshold_data();
    void dragThreshold();
    void dropAsChildOrSibling_data();
    void dropAsChildOrSibling();
    void dropOnDraggedFolderChangesNothing();
    void movingNestedSelection();
    void dragOutPayload();
    void itemAndColumnDrops();

    void damagedTreeLoads_data();
    void damagedTreeLoads();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFolderTree::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    settingsFilePath() = m_dir->filePath(QStringLiteral("larkspan.ini"));
}

// ---- rows ----------------------------------------------------------------------------------

void TestFolderTree::rowText_data()
{
    QTest::addColumn<bool>("types");
    QTest::addColumn<LarkGid>("gid");
    QTest::addColumn<QString>("expected");
    QTest::newRow("system date folder with types") << true << LarkGid(2) << "Accounts [Date,S]";
    QTest::newRow("own and total") << false << LarkGid(3) << "Clients (3/12)";
    QTest::newRow("own and total with types") << true << LarkGid(3) << "Clients [Text] (3/12)";
    QTest::newRow("leaf with listed items") << false << LarkGid(4) << "Big (12)";
    QTest::newRow("parent without own items") << false << LarkGid(5) << "Archive (0/5)";
    QTest::newRow("valued items, no list entries") << false << LarkGid(6) << "Old (5)";
    QTest::newRow("nothing to count") << false << LarkGid(7) << "Empty";
    QTest::newRow("root totals everything") << false << LarkGid(1) << "Root (0/20)";
}

void TestFolderTree::rowText()
{
    QFETCH(bool, types);
    QFETCH(LarkGid, gid);
    QFETCH(QString, expected);
    LarkModel model;
    buildFolders(model, {{1, 0, "Root"}, {2, 1, "Accounts"}, {3, 1, "Clients"}, {4, 3, "Big"},
                         {5, 1, "Archive"}, {6, 5, "Old"}, {7, 1, "Empty"}});
    model.folders[2].type = LarkFolder::Date;
    model.folders[2].system = true;
    model.folders[6].type = LarkFolder::Number;
    for (int i = 0; i < 20; ++i)
        model.newItem(QStringLiteral("item %1").arg(i), 1);
    const QList<LarkGid> items = model.items.keys();
    // Clients lists three items and one that no longer exists.
    model.folderItemLists[3] = {items[0], items[1], items[2], 999999};
    for (int i = 3; i < 15; ++i)
        model.folderItemLists[4].append(items[i]);
    for (int i = 15; i < 20; ++i)
        model.mutableItem(items[i])->folderValues.insert(6, 7.5);

    LarkFolderTree tree;
    tree.showFolderTypes = types;
    tree.setModel(&model);
    QCOMPARE(tree.rows().at(tree.rowOf(gid)).text, expected);
}

// The tree keeps what it counted between reloads; every kind of item edit must
// still show in the next reload.
// A window too narrow for a row cuts the folder's name and keeps its counts
// whole; a row that fits is drawn as it is.
void TestFolderTree::narrowRowKeepsItsCounts()
{
    const QFontMetrics fm(QApplication::font());
    const QString row = QStringLiteral("PhoneBook Contacts (3/6)");
    QCOMPARE(LarkFolderTree::fittedRowText(fm, row, fm.horizontalAdvance(row)), row);
    const int narrow = fm.horizontalAdvance(QStringLiteral("PhoneBook (3/6)"));
    const QString fitted = LarkFolderTree::fittedRowText(fm, row, narrow);
    QVERIFY2(fitted.endsWith(QLatin1String(" (3/6)")), qPrintable(fitted));
    QVERIFY(fitted.contains(QChar(0x2026)));
    QVERIFY(fm.horizontalAdvance(fitted) <= narrow);
    const QString rule = QStringLiteral("Work items (12) *");
    QVERIFY(LarkFolderTree::fittedRowText(fm, rule, fm.horizontalAdvance(QStringLiteral("Work (12) *")))
                .endsWith(QLatin1String(" (12) *")));
}

void TestFolderTree::countsFollowItemEdits()
{
    LarkModel model;
    buildFolders(model, {{1, 0, "Root"}, {2, 1, "Listed"}, {3, 1, "Valued"}});
    QList<LarkGid> items;
    for (int i = 0; i < 300; ++i)
        items.append(model.newItem(QStringLiteral("item %1").arg(i), 1));
    model.folderItemLists[2] = {items[0], items[1]};
    model.mutableItem(items[2])->folderValues.insert(3, QStringLiteral("x"));
    LarkFolderTree tree;
    tree.setModel(&model);
    const auto text = [&](LarkGid g) { return tree.rows().at(tree.rowOf(g)).text; };
    QCOMPARE(text(3), QStringLiteral("Valued (1)"));
    const LarkModel before = model;

    model.mutableItem(items[200])->folderValues.insert(3, QStringLiteral("y"));
    tree.reload();
    QCOMPARE(text(3), QStringLiteral("Valued (2)"));
    model.items.remove(items[1]); // a listed item goes
    tree.reload();
    QCOMPARE(text(2), QStringLiteral("Listed (1)"));
    model.folderItemLists[2].append(items[250]);
    tree.reload();
    QCOMPARE(text(2), QStringLiteral("Listed (2)"));
    QCOMPARE(text(1), QStringLiteral("Root (0/4)"));
    model = before; // an undo puts the old tables back
    tree.reload();
    QCOMPARE(text(2), QStringLiteral("Listed (2)"));
    QCOMPARE(text(3), QStringLiteral("Valued (1)"));
    QCOMPARE(text(1), QStringLiteral("Root (0/3)"));

    // A value held for a gid that is no folder yet counts once the folder is there
    // (an undone deletion), though no item changed in between.
    const LarkGid late = model.nextGid;
    model.mutableItem(items[5])->folderValues.insert(late, QStringLiteral("z"));
    tree.reload();
    QCOMPARE(model.createSubFolder(1, QStringLiteral("Late"), LarkFolder::Text), late);
    tree.reload();
    QCOMPARE(text(late), QStringLiteral("Late (1)"));
}

// A reload after an edit that changed nothing the tree shows asks for no
// repaint, nor does another item in the same folders; a folder that changed
// repaints, even where no row's text shows the change (the type is drawn as
// the icon).
void TestFolderTree::repaintsOnlyWhatChanged()
{
    LarkModel model;
    buildFolders(model, {{1, 0, "Root"}, {2, 1, "Listed"}, {3, 1, "Valued"}});
    const LarkGid a = model.newItem(QStringLiteral("a"), 1);
    model.setFolderValue(a, 3, QStringLiteral("x"));
    LarkFolderTree tree;
    tree.resize(240, 200);
    tree.setModel(&model);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    tree.installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;

    model.mutableItem(a)->text = QStringLiteral("a edited");
    tree.reload();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    model.folders[3].type = LarkFolder::Number;
    tree.reload();
    QCoreApplication::processEvents();
    QVERIFY(counter.paints > 0);
    counter.paints = 0;
    model.setFolderValue(model.newItem(QStringLiteral("b"), 1), 3, QStringLiteral("y"));
    tree.reload();
    QCoreApplication::processEvents();
    QVERIFY(counter.paints > 0);
    QCOMPARE(tree.rows().at(tree.rowOf(3)).text, QStringLiteral("Valued (2)"));

    const auto paintsAfter = [&](const std::function<void()> &change) {
        QCoreApplication::processEvents();
        counter.paints = 0;
        change();
        QCoreApplication::processEvents();
        return counter.paints;
    };
    QVERIFY(paintsAfter([&] { tree.setAssignedFolders(a, {3}); }) > 0);
    QCOMPARE(paintsAfter([&] { tree.setAssignedFolders(a + 1, {3}); }), 0);
    QVERIFY(paintsAfter([&] { tree.setAssignedFolders(a + 1, {2}); }) > 0);
    QVERIFY(paintsAfter([&] { tree.setAssignedFolders(0, {2}); }) > 0);
}

// Whatever an edit did, a tree that kept its counts shows what a tree counting
// the model afresh shows. The model is big enough to spread its items over most
// shards of the item table, and its lists hold entries of items that are gone,
// one of them past the next gid.
void TestFolderTree::keptCountsMatchAFreshCount_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("insert items with values") << "insert";
    QTest::newRow("delete listed items") << "delete";
    QTest::newRow("assign items to a folder") << "assign";
    QTest::newRow("unassign items") << "unassign";
    QTest::newRow("reload the whole model") << "reload";
    QTest::newRow("move items in the outline") << "move";
    QTest::newRow("edit texts and delete an item") << "edit and delete";
}

void TestFolderTree::keptCountsMatchAFreshCount()
{
    QFETCH(QString, edit);
    LarkModel model;
    const QList<LarkGid> items = fillCountingModel(model);
    model.folderItemLists[2].append({model.nextGid + 5000, items[2999] + 1});
    const LarkModel original = model;

    LarkFolderTree kept;
    kept.setModel(&model);
    if (edit == "insert") {
        for (int i = 0; i < 40; ++i)
            model.setFolderValue(model.newItem(QStringLiteral("new %1").arg(i), 1), i % 2 ? 2 : 3, 1.0);
    } else if (edit == "delete") {
        for (int i = 0; i < 3000; i += 90)
            model.items.remove(items[i]);
    } else if (edit == "assign") {
        for (int i = 1; i < 3000; i += 50)
            model.setFolderValue(items[i], 5, QStringLiteral("c"));
    } else if (edit == "unassign") {
        for (int i = 0; i < 3000; i += 14) {
            model.clearFolderValue(items[i], 2);
            model.removeFolderItem(2, items[i]);
            model.clearFolderValue(items[i], 4);
        }
    } else if (edit == "move") {
        // Items written in many shards, none of them come or gone.
        for (int i = 0; i < 3000; i += 3)
            model.mutableItem(items[i])->nex = items[(i + 7) % 3000];
    } else if (edit == "edit and delete") {
        for (int i = 0; i < 3000; i += 5)
            model.mutableItem(items[i])->text += QStringLiteral(" edited");
        model.items.remove(items[10]);
    } else {
        // Read afresh: equal content in tables that share nothing with the kept ones.
        model.items = LarkItemTable();
        for (auto it = original.items.cbegin(); it != original.items.cend(); ++it)
            if (it.key() != items[3])
                model.items.insert(it.key(), it.value());
    }
    kept.reload();

    // A copy of the model: a tree of the model itself starts from the counts kept.
    LarkModel counted = model;
    LarkFolderTree fresh;
    fresh.setModel(&counted);
    QCOMPARE(kept.rowCount(), fresh.rowCount());
    for (int r = 0; r < fresh.rowCount(); ++r)
        QCOMPARE(kept.rows().at(r).text, fresh.rows().at(r).text);
    // And the fresh count is the plain one: list entries that are items, else
    // the items holding a value.
    for (LarkGid folder : {LarkGid(2), LarkGid(3), LarkGid(4), LarkGid(5)}) {
        int own = 0;
        for (LarkGid g : model.folderItems(folder))
            own += int(model.items.contains(g));
        if (own == 0) {
            for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
                own += int(it.value().folderValues.contains(folder));
        }
        const QString text = fresh.rows().at(fresh.rowOf(folder)).text;
        QVERIFY2(own == 0 ? !text.contains(QLatin1Char('(')) || text.contains(QStringLiteral("(0/"))
                          : text.contains(QStringLiteral(" (%1").arg(own)),
                 qPrintable(text));
    }
}

// A refresh from an edit's record shows what a full reload shows: counts
// that moved in a folder, in one under a collapsed folder (only its
// ancestors' totals show it), several edits while the tree was not
// refreshed, and edits that changed a folder or replaced every item.
void TestFolderTree::refreshAfterAnEditMatchesAReload_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("value in a listed folder") << "listed";
    QTest::newRow("value under a collapsed folder") << "collapsed";
    QTest::newRow("items deleted and inserted") << "delete and insert";
    QTest::newRow("several edits, one refresh") << "several";
    QTest::newRow("a folder renamed") << "rename";
    QTest::newRow("every item read afresh") << "reread";
    QTest::newRow("no count moved") << "text";
}

void TestFolderTree::refreshAfterAnEditMatchesAReload()
{
    QFETCH(QString, edit);
    LarkModel model;
    const QList<LarkGid> items = fillCountingModel(model);
    model.folders[2].collapsed = true; // hides Nested (4)
    LarkFolderTree refreshed;
    refreshed.setModel(&model);
    const LarkModel before = model;
    if (edit == "listed") {
        model.setFolderValue(items[1], 2, QStringLiteral("a"));
    } else if (edit == "collapsed") {
        model.setFolderValue(items[1], 4, QStringLiteral("b"));
        model.setFolderValue(items[3], 4, QStringLiteral("b"));
    } else if (edit == "delete and insert") {
        model.items.remove(items[0]);
        model.items.remove(items[7]);
        model.setFolderValue(model.newItem(QStringLiteral("new"), 1), 3, 2.0);
    } else if (edit == "several") {
        model.setFolderValue(items[5], 2, QStringLiteral("a"));
        model.items.remove(items[14]);
        model.clearFolderValue(items[4], 3);
        model.mutableItem(items[4])->folderValues.insert(5, QStringLiteral("c"));
    } else if (edit == "rename") {
        model.setFolderValue(items[1], 2, QStringLiteral("a"));
        model.folders[3].name = QStringLiteral("Renamed");
    } else if (edit == "reread") {
        LarkItemTable fresh;
        for (auto it = before.items.cbegin(); it != before.items.cend(); ++it)
            if (it.key() != items[2])
                fresh.insert(it.key(), it.value());
        model.items = fresh;
    } else {
        model.mutableItem(items[9])->text = QStringLiteral("edited");
    }
    const LarkChange change = LarkChange::between(before, model);
    refreshed.refreshFor(&change);

    // A copy of the model: a tree of the model itself starts from the counts kept.
    LarkModel counted = model;
    LarkFolderTree reloaded;
    reloaded.setModel(&counted);
    QCOMPARE(refreshed.rows(), reloaded.rows());
    // The edit was seen at all: the collapsed folder's total moved.
    if (edit == "collapsed")
        QVERIFY(refreshed.rows() != [&] {
            LarkModel was = before;
            LarkFolderTree old;
            old.setModel(&was);
            return old.rows();
        }());
}

// The kept counts after each of a series of edits equal a fresh count: items
// that go and come back while lists naming them stay as they were, lists that
// change between two such edits, items moved from one folder's list to
// another's, undo and redo as whole tables put back, and a model read afresh.
void TestFolderTree::keptCountsFollowASeriesOfEdits()
{
    LarkModel model;
    const QList<LarkGid> items = fillCountingModel(model);
    // One item listed twice: it counts twice, and so does its going.
    model.folderItemLists[4].append(items[14]);

    LarkFolderTree kept;
    kept.setModel(&model);
    // A second tree of the same model (another panel's) shares the kept
    // counts and sorted lists with the first; it is refreshed only every
    // other step, so the two count from different starting points.
    LarkFolderTree other;
    other.setModel(&model);
    int steps = 0;
    const auto sameAsFresh = [&](const char *step) {
        kept.reload();
        // A copy of the model: a tree of the model itself starts from the counts kept.
        LarkModel counted = model;
        LarkFolderTree fresh;
        fresh.setModel(&counted);
        if (kept.rowCount() != fresh.rowCount())
            return QStringLiteral("%1: row counts differ").arg(QLatin1String(step));
        for (int r = 0; r < fresh.rowCount(); ++r) {
            if (kept.rows().at(r).text != fresh.rows().at(r).text)
                return QStringLiteral("%1: kept \"%2\", fresh \"%3\"")
                    .arg(QLatin1String(step), kept.rows().at(r).text, fresh.rows().at(r).text);
        }
        if (++steps % 2 == 0) {
            other.reload();
            if (other.rows() != fresh.rows())
                return QStringLiteral("%1: the other tree's rows differ").arg(QLatin1String(step));
        }
        return QString();
    };
#define SAME_AS_FRESH(step)                                                                                            \
    do {                                                                                                               \
        const QString why = sameAsFresh(step);                                                                         \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                                      \
    } while (false)

    const LarkNode gone14 = *model.item(items[14]);
    const LarkNode gone20 = *model.item(items[20]);
    model.items.remove(items[14]); // listed in 2 and twice in 4, the lists left as they are
    SAME_AS_FRESH("delete an item its lists still name");
    model.items.remove(items[20]);
    SAME_AS_FRESH("delete a second one");
    const LarkModel afterDeletes = model;
    model.folderItemLists[2].append({items[1], items[3]}); // the list changes, its items stay
    SAME_AS_FRESH("add to a list");
    model.items.remove(items[3]);
    SAME_AS_FRESH("delete an item just added to the list");
    model.items.insert(items[14], gone14); // an undone delete: the same gid again
    SAME_AS_FRESH("an item comes back");
    model.removeFolderItem(2, items[40]);
    model.folderItemLists[4].append(items[40]);
    SAME_AS_FRESH("move an item from one folder to another");
    const LarkModel afterMove = model;
    model = afterDeletes;
    SAME_AS_FRESH("undo");
    model.items.insert(items[20], gone20);
    SAME_AS_FRESH("an item comes back after the undo");
    model = afterMove;
    SAME_AS_FRESH("redo");
    model.items.remove(items[40]);
    SAME_AS_FRESH("delete the moved item");
    const LarkItemTable before = model.items;
    model.items = LarkItemTable();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        model.items.insert(it.key(), it.value());
    SAME_AS_FRESH("reload");
    model.items.remove(items[0]);
    SAME_AS_FRESH("delete after the reload");
#undef SAME_AS_FRESH
}

// A list written in one place is counted from the stretch that changed: the
// entries kept before and after it must still follow items that came or went
// in the same refresh, an entry listed twice counts twice, and a list
// rewritten end to end is counted whole.
void TestFolderTree::keptCountsFollowListEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("moves"); // how the folder's listed count moves
    QTest::newRow("take an entry from the middle") << "take" << -1;
    QTest::newRow("take a listed item and delete it") << "take and delete" << -1;
    QTest::newRow("insert an entry, delete a kept one") << "insert and delete kept" << -2;
    QTest::newRow("append an entry of an item that is gone") << "append gone" << 0;
    QTest::newRow("an item listed twice comes back") << "twice back" << 3;
    QTest::newRow("replace the first and last entries") << "ends" << -1;
    QTest::newRow("reverse the list") << "reverse" << -1;
    QTest::newRow("empty the list") << "empty" << -1502;
}

void TestFolderTree::keptCountsFollowListEdits()
{
    QFETCH(QString, edit);
    QFETCH(int, moves);
    LarkModel model;
    const QList<LarkGid> items = fillCountingModel(model);
    QList<LarkGid> &listed = model.folderItemLists[2];
    listed.append(items[1]); // items[1] holds no value in the folder, only the entry
    listed.append(items[1]);
    const LarkNode one = *model.item(items[1]);
    if (edit == "twice back")
        model.items.remove(items[1]);

    LarkFolderTree kept;
    kept.setModel(&model);
    const auto listedCount = [](const LarkModel &m) {
        int n = 0;
        for (LarkGid g : m.folderItems(2))
            n += int(m.items.contains(g));
        return n;
    };
    const int before = listedCount(model);
    QList<LarkGid> &list = model.folderItemLists[2];
    if (edit == "take") {
        list.removeAt(list.size() / 2);
    } else if (edit == "take and delete") {
        const LarkGid g = list.at(list.size() / 3);
        list.removeAt(list.size() / 3);
        model.items.remove(g);
    } else if (edit == "insert and delete kept") {
        list.insert(list.size() / 2, items[5]);
        model.items.remove(list.at(3));
        model.items.remove(list.last());
    } else if (edit == "append gone") {
        model.items.remove(items[9]);
        list.append(items[9]);
    } else if (edit == "twice back") {
        model.items.insert(items[1], one);
        list.insert(0, items[11]);
    } else if (edit == "ends") {
        list.first() = items[13];
        list.last() = items[17];
        model.items.remove(list.at(10));
    } else if (edit == "reverse") {
        std::reverse(list.begin(), list.end());
        model.items.remove(list.at(20));
    } else {
        list.clear();
    }
    kept.reload();

    // A copy of the model: a tree of the model itself starts from the counts kept.
    LarkModel counted = model;
    LarkFolderTree fresh;
    fresh.setModel(&counted);
    QCOMPARE(kept.rows().at(kept.rowOf(2)).text, fresh.rows().at(fresh.rowOf(2)).text);
    QCOMPARE(listedCount(model) - before, moves);
    for (int r = 0; r < fresh.rowCount(); ++r)
        QCOMPARE(kept.rows().at(r).text, fresh.rows().at(r).text);
}

// A tree of a model that another tree has counted starts from those counts:
// after edits made since (items gone, a list written, values set) and while
// the first tree is still there or after it went, its counts are those of a
// tree counting the model afresh.
void TestFolderTree::laterTreeStartsFromKeptCounts_data()
{
    QTest::addColumn<bool>("firstStays");
    QTest::newRow("the first tree still shown") << true;
    QTest::newRow("the first tree gone") << false;
}

void TestFolderTree::laterTreeStartsFromKeptCounts()
{
    QFETCH(bool, firstStays);
    LarkModel model;
    const QList<LarkGid> items = fillCountingModel(model);
    auto first = std::make_unique<LarkFolderTree>();
    first->setModel(&model);
    auto second = std::make_unique<LarkFolderTree>();
    second->setModel(&model);
    model.items.remove(items[4]);
    model.removeFolderItem(2, items[6]);
    model.setFolderValue(items[9], 3, 2.5);
    if (!firstStays) {
        first.reset();
        second.reset(); // the last tree of the model: its counts go with it
    }
    LarkFolderTree later;
    later.setModel(&model);
    LarkModel counted = model;
    LarkFolderTree fresh;
    fresh.setModel(&counted);
    QCOMPARE(later.rows(), fresh.rows());
    if (first) {
        first->reload();
        QCOMPARE(first->rows(), fresh.rows());
    }
}

// A paint from kept layouts is the paint that lays every name out afresh: after
// a rename, after a change of font, and for a name too long for its row.
void TestFolderTree::keptTextLayoutsPaintAsFresh()
{
    LarkModel model;
    buildFolders(model, {{1, 0, "Root"},
                         {2, 1, "Listed"},
                         {3, 1, QStringLiteral("A folder name far too long to fit in the narrow window at all")},
                         {4, 2, "Nested"}});
    model.setFolderValue(model.newItem(QStringLiteral("a"), 1), 4, QStringLiteral("x"));
    LarkFolderTree tree;
    tree.resize(200, 120);
    tree.setModel(&model);
    const auto sameAsFresh = [&] {
        tree.keepTextLayouts = true;
        const QImage keptPaint = tree.grab().toImage();
        tree.keepTextLayouts = false;
        const QImage freshPaint = tree.grab().toImage();
        tree.keepTextLayouts = true;
        return keptPaint == freshPaint;
    };
    QVERIFY(sameAsFresh());
    QVERIFY(sameAsFresh()); // drawn from the kept layouts this time

    model.folders[2].name = QStringLiteral("Renamed");
    tree.reload();
    QVERIFY(sameAsFresh());
    const QImage renamed = tree.grab().toImage();
    model.folders[2].name = QStringLiteral("Listed");
    tree.reload();
    QVERIFY(tree.grab().toImage() != renamed); // the old name's layout is not drawn

    QFont big = tree.font();
    big.setPointSize(big.pointSize() + 5);
    big.setItalic(true);
    tree.setFont(big);
    QVERIFY(sameAsFresh());
    tree.resize(120, 120);
    QVERIFY(sameAsFresh());
}

void TestFolderTree::newDocumentTree()
{
    QTemporaryDir dir;
    LarkDocument doc;
    QVERIFY(doc.createNew(dir.filePath(QStringLiteral("new.lark")), QStringLiteral("en")));
    // A few items in the folders of the fourth and fifth rows give them counts.
    const QList<LarkGid> order = doc.model().foldersInOutlineOrder();
    for (int i = 0; i < 5; ++i) {
        const LarkGid item = LarkDocumentAccess::model(doc).newItem(QStringLiteral("item %1").arg(i), 1);
        LarkDocumentAccess::model(doc).folderItemLists[order.at(i < 3 ? 4 : 5)].append(item);
    }
    LarkFolderTree tree;
    tree.showFolderTypes = true;
    tree.resize(280, 460);
    tree.setModel(&doc.model());
    tree.show();
    QVERIFY(tree.rowCount() == doc.model().folders.size());
    QCOMPARE(tree.rows().first().gid, doc.model().rootFolderGid);
    QCOMPARE(tree.rows().first().depth, 0);
    for (int r = 1; r < tree.rowCount(); ++r)
        QVERIFY2(tree.rows().at(r).depth >= 1, qPrintable(tree.rows().at(r).text));

    // A picture with one folder being renamed and a move marker under another
    // row, kept under the build folder for a look.
    const LarkGid pressed = tree.rows().at(3).gid;
    const int h = tree.rowHeight();
    const QPoint start(tree.rows().at(3).depth * 16 + 60, 3 * h + h / 2);
    QTest::mousePress(&tree, Qt::LeftButton, Qt::NoModifier, start);
    mouseMoveHeld(&tree, start + QPoint(3, 3));
    mouseMoveHeld(&tree, QPoint(start.x() + 10, 6 * h + h / 2));
    tree.setEditMode(true);
    QCOMPARE(tree.renamingFolder(), pressed);
    const QImage shot = tree.grab().toImage();
    QVERIFY(!shot.isNull());
    const QString out = qEnvironmentVariable("LARK_BUILD_DIR", QDir::tempPath())
                        + QStringLiteral("/foldertree_new_document.png");
    QVERIFY(shot.save(out));
    QTest::mouseRelease(&tree, Qt::LeftButton, Qt::NoModifier, start);
}

void TestFolderTree::tooltip_data()
{
    QTest::addColumn<LarkGid>("gid");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain text folder") << LarkGid(18) << "ID: 18 (12)\nName: Clients\nType: Text\nItems: 3";
    QTest::newRow("column, system and rules")
        << LarkGid(23) << "ID: 23 (17)\nName: Rates\nColumn: Rate\nType: Number, System\nItems: 0\nRules: Check, Rule 2";
}

void TestFolderTree::tooltip()
{
    QFETCH(LarkGid, gid);
    QFETCH(QString, expected);
    Host h({{1, 0, "Root"}, {18, 1, "Clients"}, {23, 1, "Rates"}});
    h.model.folderItemLists[18] = {100, 101, 102};
    LarkFolder &rates = h.model.folders[23];
    rates.type = LarkFolder::Number;
    rates.system = true;
    rates.column_name = QStringLiteral("Rate");
    LarkRule named;
    named.folderGid = 23;
    named.seq = 1;
    named.name = QStringLiteral("Check");
    LarkRule unnamed;
    unnamed.folderGid = 23;
    unnamed.seq = 2;
    h.model.folderRules = {named, unnamed};

    const QPoint pos = h.rowPoint(gid);
    QHelpEvent ev(QEvent::ToolTip, pos, h.tree.mapToGlobal(pos));
    QApplication::sendEvent(&h.tree, &ev);
    QCOMPARE(QToolTip::text(), expected);
    QToolTip::hideText();
}

void TestFolderTree::namesArePlainText()
{
    Host h({{1, 0, "Root"}, {2, 1, "<b>Bold</b> & co"}});
    const QString tip = h.tree.folderTooltip(2);
    QVERIFY(tip.contains(QStringLiteral("Name: <b>Bold</b> & co")));
    QVERIFY(!Qt::mightBeRichText(tip));
    h.tree.setCurrentFolder(2);
    h.tree.setEditMode(true);
    QVERIFY(h.tree.renameEditor());
    QCOMPARE(h.tree.renameEditor()->text(), QStringLiteral("<b>Bold</b> & co"));
}

// ---- selection, markers and scrolling --------------------------------------------------------

void TestFolderTree::shiftHomeFromRow7()
{
    Host h;
    const LarkGid row7 = h.tree.rows().at(7).gid;
    h.click(row7);
    QCOMPARE(h.tree.currentFolder(), row7);
    QSignalSpy selected(&h.tree, &LarkFolderTree::folderSelected);
    QTest::keyClick(&h.tree, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(h.tree.currentFolder(), h.tree.rows().at(0).gid);
    QSet<LarkGid> expected;
    for (int r = 1; r <= 7; ++r)
        expected.insert(h.tree.rows().at(r).gid);
    QCOMPARE(h.tree.multiSelection(), expected);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(h.tree.selectedFolderGids().size(), 8);
}

void TestFolderTree::rightClickKeepsMultiSelection()
{
    Host h;
    h.click(7);
    h.click(9, Qt::ControlModifier);
    h.click(10, Qt::ControlModifier);
    QSignalSpy menu(&h.tree, &LarkFolderTree::contextMenuRequested);
    h.click(9, Qt::NoModifier, Qt::RightButton);
    QCOMPARE(h.tree.currentFolder(), LarkGid(7));
    QCOMPARE(h.tree.multiSelection(), (QSet<LarkGid>{9, 10}));
    QCOMPARE(menu.size(), 1);
    QCOMPARE(menu.at(0).at(1).value<LarkGid>(), LarkGid(9));

    // Outside the selection a right click selects the folder alone.
    h.click(11, Qt::NoModifier, Qt::RightButton);
    QCOMPARE(h.tree.currentFolder(), LarkGid(11));
    QVERIFY(h.tree.multiSelection().isEmpty());
}

void TestFolderTree::redCheckUnderCollapsedFolder()
{
    Host h;
    h.tree.setAssignedFolders(500, {3}); // A1, below A
    QVERIFY(h.tree.hiddenAssignments().isEmpty());
    QSignalSpy collapsed(&h.tree, &LarkFolderTree::folderCollapsedChanged);
    // The expander of A (depth 1) sits at x 18..33.
    QTest::mouseClick(&h.tree, Qt::LeftButton, Qt::NoModifier, h.rowPoint(2, 16 + 6));
    QCOMPARE(collapsed.size(), 1);
    QCOMPARE(h.tree.rowOf(3), -1);
    QCOMPARE(h.tree.hiddenAssignments(), QSet<LarkGid>{2});
    const int row = h.tree.rowOf(2);
    const int rh = h.tree.rowHeight();
    const QImage img = h.tree.grab().toImage();
    QVERIFY(hasRedPixel(img, QRect(3, rh * row, 10, rh)));
    // Other rows carry no red mark.
    QVERIFY(!hasRedPixel(img, QRect(3, rh * h.tree.rowOf(5), 10, rh)));
}

void TestFolderTree::focusFrameBelowTheRows()
{
    // With the keys (after F11, say) the window shows it even where no row is:
    // the strip below the last folder differs from the same strip without them.
    Host h;
    // In the program's own style, whose focus frame does not wait for a key.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(style);
    h.tree.setStyle(style.get());
    QVERIFY(QTest::qWaitForWindowActive(&h.tree));
    h.tree.setFocus(Qt::ShortcutFocusReason);
    QTRY_VERIFY(h.tree.hasFocus());
    const QRect strip(0, h.tree.height() - 12, h.tree.width(), 12);
    const QImage focused = h.tree.grab(strip).toImage();
    h.tree.clearFocus();
    QVERIFY(!h.tree.hasFocus());
    QVERIFY(h.tree.grab(strip).toImage() != focused);
}

void TestFolderTree::highlightFollowsFocus()
{
    Host h;
    QVERIFY(QTest::qWaitForWindowActive(&h.tree));
    h.click(7);
    QVERIFY(h.tree.hasFocus());
    const QColor highlight = h.tree.palette().color(QPalette::Highlight);
    const QPoint probe(h.tree.width() - 30, h.rowPoint(7).y());
    QCOMPARE(h.tree.grab().toImage().pixelColor(probe), highlight);
    h.tree.clearFocus();
    QVERIFY(h.tree.grab().toImage().pixelColor(probe) != highlight);
    // The find hit keeps its row highlighted without the focus.
    QCOMPARE(h.tree.searchFolders(QStringLiteral("C"), true, true, 0), 1);
    QCOMPARE(h.tree.currentFolder(), LarkGid(7));
    QCOMPARE(h.tree.grab().toImage().pixelColor(probe), highlight);
}

void TestFolderTree::wheelStaysInRange()
{
    QList<FolderEntry> list{{1, 0, "Root"}};
    for (LarkGid g = 2; g < 60; ++g)
        list.append({g, 1, QStringLiteral("Folder %1").arg(g)});
    Host h(list);
    h.tree.resize(200, 150);
    auto *bar = h.tree.findChild<QScrollBar *>();
    QVERIFY(bar && bar->maximum() > 0);
    const auto wheel = [&](int dy) {
        QWheelEvent ev(QPointF(50, 50), QPointF(h.tree.mapToGlobal(QPoint(50, 50))), QPoint(), QPoint(0, dy),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&h.tree, &ev);
    };
    wheel(120);
    QCOMPARE(h.tree.firstVisibleRow(), 0);
    wheel(-120);
    QCOMPARE(h.tree.firstVisibleRow(), 1);
    for (int i = 0; i < bar->maximum() + 5; ++i)
        wheel(-120);
    QCOMPARE(h.tree.firstVisibleRow(), bar->maximum());
    QCOMPARE(bar->value(), bar->maximum());
    wheel(-120);
    QCOMPARE(h.tree.firstVisibleRow(), bar->maximum());
}

// ---- editing ---------------------------------------------------------------------------------

void TestFolderTree::renameEnds_data()
{
    QTest::addColumn<bool>("onNewFolder");
    QTest::addColumn<QString>("typed"); // replaces the name; empty clears it
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("renamedTo"); // null: no folderRenamed
    QTest::addColumn<bool>("discarded");
    QTest::addColumn<bool>("addsAnother");
    QTest::newRow("Enter names a new folder") << true << "Leads" << int(Qt::Key_Return) << "Leads" << false << true;
    QTest::newRow("Enter on an empty new folder") << true << "" << int(Qt::Key_Return) << QString() << true << true;
    QTest::newRow("Escape on a new folder") << true << "Leads" << int(Qt::Key_Escape) << QString() << true << false;
    QTest::newRow("Escape on an existing folder") << false << "Other" << int(Qt::Key_Escape) << QString() << false
                                                  << false;
    QTest::newRow("Enter renames an existing folder") << false << "Other" << int(Qt::Key_Return) << "Other" << false
                                                      << true;
    QTest::newRow("Enter clears an existing folder's name") << false << "" << int(Qt::Key_Return) << "" << false
                                                            << true;
}

void TestFolderTree::renameEnds()
{
    QFETCH(bool, onNewFolder);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, renamedTo);
    QFETCH(bool, discarded);
    QFETCH(bool, addsAnother);

    Host h;
    h.click(7); // C
    QSignalSpy editMode(&h.tree, &LarkFolderTree::editModeChanged);
    h.tree.setEditMode(true);
    QCOMPARE(editMode.size(), 1);
    QCOMPARE(h.tree.renamingFolder(), LarkGid(7));
    LarkGid edited = 7;
    QSignalSpy added(&h.tree, &LarkFolderTree::folderAdded);
    if (onNewFolder) {
        h.tree.addFolder();
        QCOMPARE(added.size(), 1);
        edited = added.at(0).at(0).value<LarkGid>();
        QCOMPARE(h.model.folder(7)->sis, edited); // right after C
        QCOMPARE(h.tree.renamingFolder(), edited);
        added.clear();
    }
    QSignalSpy renamed(&h.tree, &LarkFolderTree::folderRenamed);
    QSignalSpy deleted(&h.tree, &LarkFolderTree::folderDeleted);
    QLineEdit *editor = h.tree.renameEditor();
    editor->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key(key));

    if (renamedTo.isNull()) {
        QCOMPARE(renamed.size(), 0);
    } else {
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(renamed.at(0).at(0).value<LarkGid>(), edited);
        QCOMPARE(renamed.at(0).at(1).toString(), renamedTo);
        QCOMPARE(h.name(edited), renamedTo);
    }
    if (!onNewFolder && renamedTo.isNull())
        QCOMPARE(h.name(7), QStringLiteral("C"));
    QCOMPARE(deleted.size(), discarded ? 1 : 0);
    QCOMPARE(h.model.folder(edited) == nullptr, discarded);
    QCOMPARE(added.size(), addsAnother ? 1 : 0);
    if (addsAnother) {
        // The further folder follows the one just named, or the row above a
        // discarded one, and is being named with its (empty) text selected.
        const LarkGid fresh = added.at(0).at(0).value<LarkGid>();
        const LarkGid after = discarded ? LarkGid(7) : edited;
        QCOMPARE(h.model.folder(after)->sis, fresh);
        QCOMPARE(h.tree.currentFolder(), fresh);
        QCOMPARE(h.tree.renamingFolder(), fresh);
    } else {
        QCOMPARE(h.tree.renamingFolder(), LarkGid(0));
        QCOMPARE(h.tree.currentFolder(), LarkGid(7));
    }
    QVERIFY(h.tree.isEditMode());
}

void TestFolderTree::enterOnRootAddsTopLevelFolder()
{
    Host h;
    h.click(1);
    h.tree.setEditMode(true);
    QSignalSpy added(&h.tree, &LarkFolderTree::folderAdded);
    QSignalSpy relinked(&h.tree, &LarkFolderTree::foldersRelinked);
    QTest::keyClick(h.tree.renameEditor(), Qt::Key_Return);
    QCOMPARE(added.size(), 1);
    QCOMPARE(relinked.size(), 1);
    const LarkGid fresh = added.at(0).at(0).value<LarkGid>();
    const LarkFolder *f = h.model.folder(fresh);
    QCOMPARE(f->par, LarkGid(0));
    QCOMPARE(h.model.folder(1)->sis, fresh);
    QCOMPARE(f->type, quint8(LarkFolder::Text));
    QCOMPARE(chainOrder(h.model).last(), fresh); // after the root's whole subtree
    QCOMPARE(h.model.nextGid, fresh + 1);
    QCOMPARE(h.tree.rows().last().gid, fresh);
    QCOMPARE(h.tree.rows().last().depth, 0);
}

void TestFolderTree::tabAndShiftTabAtTheLimits()
{
    Host h;
    const QList<LarkGid> before = chainOrder(h.model);
    QSignalSpy relinked(&h.tree, &LarkFolderTree::foldersRelinked);
    h.click(3); // A1, the first child of A
    h.tree.setEditMode(true);
    QTest::keyClick(h.tree.renameEditor(), Qt::Key_Tab);
    QCOMPARE(h.par(3), LarkGid(2));
    h.click(2); // A, a child of the root
    QTest::keyClick(h.tree.renameEditor(), Qt::Key_Backtab);
    QCOMPARE(h.par(2), LarkGid(1));
    QCOMPARE(relinked.size(), 0);
    QCOMPARE(chainOrder(h.model), before);

    // Tab on a later sibling makes it the last child of the one above.
    h.click(7); // C, below B [B1]
    QSignalSpy indented(&h.tree, &LarkFolderTree::folderIndented);
    QTest::keyClick(h.tree.renameEditor(), Qt::Key_Tab);
    QCOMPARE(indented.size(), 1);
    QCOMPARE(h.par(7), LarkGid(5));
    QCOMPARE(h.model.folder(6)->sis, LarkGid(7));
    QCOMPARE(h.model.folder(5)->sis, LarkGid(8));
    QCOMPARE(chainOrder(h.model), before);
    QCOMPARE(h.tree.renamingFolder(), LarkGid(7));
}

void TestFolderTree::outdentFirstOfThree()
{
    Host h({{1, 0, "Root"}, {2, 1, "P"}, {3, 2, "c1"}, {4, 2, "c2"}, {5, 2, "c3"}, {6, 1, "Q"}});
    h.click(3);
    QSignalSpy relinked(&h.tree, &LarkFolderTree::foldersRelinked);
    QSignalSpy outdented(&h.tree, &LarkFolderTree::folderOutdented);
    QTest::keyClick(&h.tree, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(relinked.size(), 1);
    QCOMPARE(outdented.size(), 1);
    QCOMPARE(chainOrder(h.model), (QList<LarkGid>{1, 2, 4, 5, 3, 6}));
    QCOMPARE(h.par(3), LarkGid(1));
    QCOMPARE(h.children(2), (QList<LarkGid>{4, 5}));
    QCOMPARE(h.siblingsFrom(2), (QList<LarkGid>{2, 3, 6}));
    QCOMPARE(h.siblingsFrom(4), (QList<LarkGid>{4, 5}));
    QCOMPARE(h.model.folder(3)->prv, LarkGid(5));
    QCOMPARE(h.model.folder(6)->prv, LarkGid(3));
    QCOMPARE(h.model.foldersInOutlineOrder(), (QList<LarkGid>{1, 2, 4, 5, 3, 6}));
}

void TestFolderTree::altMovesAmongSiblings_data()
{
    QTest::addColumn<LarkGid>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<LarkGid>>("children"); // P's children afterwards
    QTest::newRow("Alt+Up on the first sibling") << LarkGid(3) << int(Qt::Key_Up) << QList<LarkGid>{3, 4, 5};
    QTest::newRow("Alt+Down on the last sibling") << LarkGid(5) << int(Qt::Key_Down) << QList<LarkGid>{3, 4, 5};
    QTest::newRow("Alt+Up in the middle") << LarkGid(4) << int(Qt::Key_Up) << QList<LarkGid>{4, 3, 5};
    QTest::newRow("Alt+Down in the middle") << LarkGid(4) << int(Qt::Key_Down) << QList<LarkGid>{3, 5, 4};
}

void TestFolderTree::altMovesAmongSiblings()
{
    QFETCH(LarkGid, current);
    QFETCH(int, key);
    QFETCH(QList<LarkGid>, children);
    Host h({{1, 0, "Root"}, {2, 1, "P"}, {3, 2, "c1"}, {4, 2, "c2"}, {5, 2, "c3"}, {6, 1, "Q"}});
    h.click(current);
    QSignalSpy relinked(&h.tree, &LarkFolderTree::foldersRelinked);
    QTest::keyClick(&h.tree, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(h.children(2), children);
    QCOMPARE(h.siblingsFrom(children.first()), children);
    QCOMPARE(relinked.size(), children == (QList<LarkGid>{3, 4, 5}) ? 0 : 1);
    QCOMPARE(h.tree.currentFolder(), current);
}

void TestFolderTree::altDownOnTopLevelStaysTopLevel()
{
    Host h({{1, 0, "T1"}, {2, 1, "T1 child"}, {3, 0, "T2"}, {4, 0, "T3"}, {5, 4, "T3 child"}});
    h.click(1);
    QTest::keyClick(&h.tree, Qt::Key_Down, Qt::AltModifier);
    for (LarkGid g : {1, 3, 4})
        QCOMPARE(h.par(g), LarkGid(0));
    QCOMPARE(h.model.rootFolderGid, LarkGid(3));
    QCOMPARE(h.siblingsFrom(3), (QList<LarkGid>{3, 1, 4}));
    QCOMPARE(chainOrder(h.model), (QList<LarkGid>{3, 1, 2, 4, 5}));
    QCOMPARE(h.model.folder(3)->prv, LarkGid(0));
    QCOMPARE(h.model.folder(4)->prv, LarkGid(2));
    QCOMPARE(h.tree.rows().at(1).gid, LarkGid(1));
    QCOMPARE(h.tree.rows().at(1).depth, 0);

    // And back up again, from the middle of the top-level chain.
    QTest::keyClick(&h.tree, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(h.siblingsFrom(1), (QList<LarkGid>{1, 3, 4}));
    QCOMPARE(h.model.rootFolderGid, LarkGid(1));
    QCOMPARE(chainOrder(h.model), (QList<LarkGid>{1, 2, 3, 4, 5}));
}

void TestFolderTree::deleteAsksFirst()
{
    Host h;
    h.click(8); // D
    h.tree.setEditMode(true);
    h.tree.finishRename(true);
    QSignalSpy deleted(&h.tree, &LarkFolderTree::folderDeleted);
    QString asked;
    onNextModal([&](QWidget *box) {
        asked = box->findChild<QTextBrowser *>()->toPlainText();
        clickButton(box, QStringLiteral("No"));
    });
    QTest::keyClick(&h.tree, Qt::Key_Delete);
    QCOMPARE(asked, QStringLiteral("Delete folder \"D\"?"));
    QCOMPARE(deleted.size(), 0);
    onNextModal([&](QWidget *box) { clickButton(box, QStringLiteral("Yes")); });
    QTest::keyClick(&h.tree, Qt::Key_Delete);
    QCOMPARE(deleted.size(), 1);
    QVERIFY(!h.model.folder(8));
    QCOMPARE(h.tree.currentFolder(), LarkGid(7)); // the row above

    // Outside edit mode Delete is only requested.
    h.tree.setEditMode(false);
    QSignalSpy requested(&h.tree, &LarkFolderTree::deleteRequested);
    QTest::keyClick(&h.tree, Qt::Key_Delete);
    QCOMPARE(requested.size(), 1);
    QCOMPARE(deleted.size(), 1);
}

// ---- search ------------------------------------------------------------------------------------

void TestFolderTree::f3WrapsSilently()
{
    Host h({{1, 0, "Root"}, {2, 1, "Alpha one"}, {3, 1, "Beta"}, {4, 1, "Alpha two"}});
    QCOMPARE(h.tree.searchFolders(QStringLiteral("alpha"), false, false, -1), 1);
    QCOMPARE(h.tree.currentFolder(), LarkGid(2));
    QTest::keyClick(&h.tree, Qt::Key_F3);
    QCOMPARE(h.tree.currentFolder(), LarkGid(4));
    QCOMPARE(h.tree.findHitFolder(), LarkGid(4));
    bool modalSeen = false;
    std::unique_ptr<QTimer> watcher(onNextModal([&](QWidget *w) {
        modalSeen = true;
        w->close();
    }));
    QTest::keyClick(&h.tree, Qt::Key_F3);
    QCOMPARE(h.tree.currentFolder(), LarkGid(2));
    QTest::qWait(50);
    QVERIFY(!modalSeen);
}

void TestFolderTree::searchQuestionsAndAlerts()
{
    Host h({{1, 0, "Root"}, {2, 1, "Alpha one"}, {3, 1, "Beta"}, {4, 1, "Alpha two"}});
    h.tree.setCurrentFolder(4);

    // From the last match the search reaches the end and asks to wrap.
    QString title;
    QString question;
    onNextModal([&](QWidget *box) {
        title = box->windowTitle();
        question = box->findChild<QTextBrowser *>()->toPlainText();
        QVERIFY(!box->findChild<QCheckBox *>()); // no alert id: always asked
        clickButton(box, QStringLiteral("Yes"));
    });
    h.tree.onFindRequested(QStringLiteral("Alpha"), false, false);
    QCOMPARE(title, QStringLiteral("Find Folder"));
    QCOMPARE(question, QStringLiteral("Reached end of folder list.\nContinue from beginning?"));
    QCOMPARE(h.tree.currentFolder(), LarkGid(2));

    // A search from the top that finds nothing says so at once, through an alert
    // that can be switched off.
    h.tree.setCurrentFolder(0);
    QString message;
    onNextModal([&](QWidget *box) {
        message = box->findChild<QTextBrowser *>()->toPlainText();
        QCheckBox *dontShow = box->findChild<QCheckBox *>();
        QVERIFY(dontShow);
        dontShow->setChecked(true);
        clickButton(box, QStringLiteral("OK"));
    });
    QVERIFY(!DialogMessage::isSuppressed(QStringLiteral("find_folder_not_found")));
    h.tree.onFindRequested(QStringLiteral("Gamma"), false, false);
    QCOMPARE(message, QStringLiteral("Folder not found."));
    QVERIFY(DialogMessage::isSuppressed(QStringLiteral("find_folder_not_found")));

    // Suppressed, the answer to the wrap question is still asked; the closing
    // message is not shown.
    h.tree.setCurrentFolder(4);
    int boxes = 0;
    onNextModal([&](QWidget *box) {
        ++boxes;
        clickButton(box, QStringLiteral("Yes"));
    });
    h.tree.onFindRequested(QStringLiteral("Gamma"), false, false);
    QCOMPARE(boxes, 1);
    QCOMPARE(h.tree.currentFolder(), LarkGid(4));
}

void TestFolderTree::findDialogRoundTrip()
{
    Host h({{1, 0, "Root"}, {2, 1, "Alpha"}, {3, 1, "Beta"}});
    h.tree.searchFolders(QStringLiteral("Bet"), false, false, 0);
    h.tree.setCurrentFolder(0);
    QString initial;
    LarkGid hitWhileOpen = 0;
    onNextModal([&](QWidget *w) {
        auto *dlg = qobject_cast<DialogFindFolder *>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Find Folder"));
        auto *combo = dlg->findChild<QComboBox *>();
        initial = combo->currentText();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        hitWhileOpen = h.tree.findHitFolder();
        QVERIFY(dlg->isVisible()); // stays open after a search
        dlg->reject();
    });
    QTest::keyClick(&h.tree, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(initial, QStringLiteral("Bet"));
    QCOMPARE(hitWhileOpen, LarkGid(3));
    QCOMPARE(h.tree.currentFolder(), LarkGid(3));
    QCOMPARE(h.tree.findHitFolder(), LarkGid(0)); // cleared when the dialog closed
}

void TestFolderTree::wholeWords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("between blanks") << "The plan B" << "plan" << true;
    QTest::newRow("inside a word") << "Planets" << "plan" << false;
    QTest::newRow("punctuation is a boundary") << "Plan-B" << "Plan" << true;
    QTest::newRow("a later occurrence stands alone") << "Planets plan" << "plan" << true;
    QTest::newRow("umlaut before") << QString::fromUtf8("Über") << "ber" << false;
    QTest::newRow("sharp s after") << QString::fromUtf8("Straße") << QString::fromUtf8("Stra") << false;
    QTest::newRow("ideographs after") << QString::fromUtf8("Tokyo東京") << "Tokyo" << false;
    QTest::newRow("digit after") << "1st" << "1" << false;
    QTest::newRow("Cyrillic word") << QString::fromUtf8("Мой план") << QString::fromUtf8("план") << true;
}

void TestFolderTree::wholeWords()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, found);
    Host h({{1, 0, "Root"}, {2, 1, name}});
    QCOMPARE(h.tree.searchFolders(text, false, true, 0), found ? 1 : -1);
    QCOMPARE(h.tree.searchFolders(text, false, false, 0), 1);
}

void TestFolderTree::typeAhead()
{
    Host h({{1, 0, "Root"}, {2, 1, "Kappa"}, {3, 1, "Beta"}, {4, 1, "kilo"}, {5, 1, "Kite"}, {6, 1, "Tau"}});
    h.click(1);
    QSignalSpy selected(&h.tree, &LarkFolderTree::folderSelected);
    QList<LarkGid> visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&h.tree, Qt::Key_K);
        visited.append(h.tree.currentFolder());
    }
    QCOMPARE(visited, (QList<LarkGid>{2, 4, 5}));
    QCOMPARE(selected.size(), 3);

    h.click(1);
    QTest::keyClicks(&h.tree, QStringLiteral("ki"));
    QCOMPARE(h.tree.currentFolder(), LarkGid(4));
    QTest::qWait(1100);
    // After a pause "t" starts afresh (within the second "kit" would pick Kite).
    QTest::keyClick(&h.tree, Qt::Key_T);
    QCOMPARE(h.tree.currentFolder(), LarkGid(6));
}

// ---- drag and drop -----------------------------------------------------------------------------

void TestFolderTree::dragThreshold_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("moving");
    QTest::newRow("4 px") << QPoint(2, 2) << false;
    QTest::newRow("5 px") << QPoint(3, 2) << true;
    QTest::newRow("5 px straight") << QPoint(-5, 0) << true;
}

void TestFolderTree::dragThreshold()
{
    QFETCH(QPoint, delta);
    QFETCH(bool, moving);
    Host h;
    const QPoint start = h.rowPoint(9);
    QTest::mousePress(&h.tree, Qt::LeftButton, Qt::NoModifier, start);
    mouseMoveHeld(&h.tree, start + delta);
    // Only a running move shows the move cursor over the text of a row.
    QCOMPARE(h.tree.cursor().shape() == Qt::BitmapCursor, moving);
    QTest::mouseRelease(&h.tree, Qt::LeftButton, Qt::NoModifier, start + delta);
    QCOMPARE(h.tree.cursor().shape(), Qt::ArrowCursor);
}

void TestFolderTree::dropAsChildOrSibling_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("asChild");
    // C has depth 1: the sibling marker stays up to 16 + 50 px.
    QTest::newRow("50 px") << 16 + 50 << false;
    QTest::newRow("51 px") << 16 + 51 << true;
}

void TestFolderTree::dropAsChildOrSibling()
{
    QFETCH(int, x);
    QFETCH(bool, asChild);
    Host h;
    h.tree.dragBarColor = QColor(0, 200, 0);
    QSignalSpy relinked(&h.tree, &LarkFolderTree::foldersRelinked);
    // While the move runs, the marker sits on the bottom edge of C's row in the
    // icon column of a sibling, or of a child 16 px further right.
    const QPoint start = h.rowPoint(11);
    QTest::mousePress(&h.tree, Qt::LeftButton, Qt::NoModifier, start);
    mouseMoveHeld(&h.tree, start + QPoint(3, 3));
    mouseMoveHeld(&h.tree, h.rowPoint(7, x));
    const QImage img = h.tree.grab().toImage();
    const int bottom = h.tree.rowHeight() * (h.tree.rowOf(7) + 1);
    const int markerX = (asChild ? 2 : 1) * 16 + 18;
    const int otherX = (asChild ? 1 : 2) * 16 + 18;
    QCOMPARE(img.pixelColor(markerX + 4, bottom), QColor(0, 200, 0));
    QVERIFY(img.pixelColor(otherX + 4, bottom) != QColor(0, 200, 0));
    QTest::mouseRelease(&h.tree, Qt::LeftButton, Qt::NoModifier, h.rowPoint(7, x)); // G onto C
    QCOMPARE(relinked.size(), 1);
    if (asChild) {
        QCOMPARE(h.par(11), LarkGid(7));
        QCOMPARE(h.model.folder(7)->nex, LarkGid(11));
    } else {
        QCOMPARE(h.par(11), LarkGid(1));
        QCOMPARE(h.model.folder(7)->sis, LarkGid(11));
        QCOMPARE(h.model.folder(11)->sis, LarkGid(8));
    }
    QCOMPARE(h.tree.currentFolder(), LarkGid(11));
}

void TestFolderTree::dropOnDraggedFolderChangesNothing()
{
    Host h;
    const QList<LarkGid> before = chainOrder(h.model);
    QSignalSpy relinked(&h.tree, &LarkFolderTree::foldersRelinked);
    dragTo(h, 9, h.rowPoint(9, 200)); // E onto its own row
    h.click(7);
    h.click(9, Qt::ControlModifier);
    dragTo(h, 7, h.rowPoint(9)); // C and E onto E
    QCOMPARE(relinked.size(), 0);
    QCOMPARE(chainOrder(h.model), before);
}

void TestFolderTree::movingNestedSelection()
{
    Host h;
    h.click(2);                        // A
    h.click(3, Qt::ControlModifier);   // A1, inside A
    h.click(7, Qt::ControlModifier);   // C
    QCOMPARE(h.tree.selectedFolderGids().size(), 3);
    QSignalSpy relinked(&h.tree, &LarkFolderTree::foldersRelinked);
    dragTo(h, 2, h.rowPoint(11, 16 + 40)); // after G
    QCOMPARE(relinked.size(), 1);
    QCOMPARE(h.children(1), (QList<LarkGid>{5, 8, 9, 10, 11, 2, 7}));
    QCOMPARE(h.children(2), (QList<LarkGid>{3, 4}));
    QCOMPARE(chainOrder(h.model), (QList<LarkGid>{1, 5, 6, 8, 9, 10, 11, 2, 3, 4, 7}));
    QCOMPARE(h.tree.currentFolder(), LarkGid(2));
    QCOMPARE(h.tree.multiSelection(), (QSet<LarkGid>{3, 7}));
}

void TestFolderTree::dragOutPayload()
{
    Host h({{1, 0, "Root"}, {18, 1, "Clients"}, {20, 1, "Other"}, {23, 1, "Rates"}});
    QByteArray payload;
    h.tree.runDrag = [&](QDrag *drag) {
        payload = drag->mimeData()->data(QStringLiteral("application/x-larkspan-folder"));
        return Qt::CopyAction;
    };
    h.click(18);
    h.click(23, Qt::ControlModifier);
    const QPoint start = h.rowPoint(18);
    QTest::mousePress(&h.tree, Qt::LeftButton, Qt::NoModifier, start);
    mouseMoveHeld(&h.tree, start + QPoint(6, 0));
    // The last column is width - 1: 8 px beyond it the move still runs.
    mouseMoveHeld(&h.tree, QPoint(h.tree.width() + 7, start.y()));
    QVERIFY(payload.isEmpty());
    mouseMoveHeld(&h.tree, QPoint(h.tree.width() + 8, start.y()));
    QCOMPARE(payload, QByteArray("18,23"));
    QTest::mouseRelease(&h.tree, Qt::LeftButton, Qt::NoModifier, QPoint(h.tree.width() + 8, start.y()));
    QCOMPARE(h.children(1), (QList<LarkGid>{18, 20, 23})); // nothing moved

    // A read-only tree never starts a drag.
    payload.clear();
    h.tree.readOnly = true;
    QTest::mousePress(&h.tree, Qt::LeftButton, Qt::NoModifier, start);
    mouseMoveHeld(&h.tree, start + QPoint(10, 0));
    mouseMoveHeld(&h.tree, QPoint(h.tree.width() + 20, start.y()));
    QTest::mouseRelease(&h.tree, Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY(payload.isEmpty());
}

void TestFolderTree::itemAndColumnDrops()
{
    Host h;
    QSignalSpy dropped(&h.tree, &LarkFolderTree::itemsDroppedOnFolder);
    QSignalSpy removed(&h.tree, &LarkFolderTree::folderRemoveFromViewDropped);
    QMimeData items;
    items.setData(QStringLiteral("application/x-larkspan-items"), "5, 7,5,abc,0");
    const auto dragOver = [&](LarkGid gid, const QMimeData *mime) {
        // Qt hands moves only to a widget that took the drag on entering.
        const QPoint p = h.rowPoint(gid);
        QDragEnterEvent enter(p, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(&h.tree, &enter);
        QDragMoveEvent ev(p, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        ev.ignore();
        QApplication::sendEvent(&h.tree, &ev);
        return ev.isAccepted();
    };
    const auto drop = [&](LarkGid gid, const QMimeData *mime) {
        QDropEvent ev(QPointF(h.rowPoint(gid)), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                      Qt::NoModifier);
        ev.ignore();
        QApplication::sendEvent(&h.tree, &ev);
        return ev.isAccepted();
    };
    QVERIFY(!dragOver(1, &items)); // the root
    QVERIFY(!dragOver(2, &items)); // a folder with subfolders
    QVERIFY(!drop(2, &items));
    QCOMPARE(dropped.size(), 0);
    QVERIFY(dragOver(3, &items));
    QVERIFY(drop(3, &items));
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.at(0).at(0).value<LarkGid>(), LarkGid(3));
    QCOMPARE(dropped.at(0).at(1).value<QList<LarkGid>>(), (QList<LarkGid>{5, 7}));

    QMimeData junk;
    junk.setData(QStringLiteral("application/x-larkspan-items"), "abc, 0");
    QVERIFY(dragOver(3, &junk));
    QVERIFY(drop(3, &junk)); // still taken, but nothing to report
    QCOMPARE(dropped.size(), 1);

    QMimeData column;
    column.setData(QStringLiteral("application/x-larkspan-folder-remove-from-view"), " 18 ");
    QVERIFY(dragOver(1, &column));
    QVERIFY(drop(1, &column));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).value<LarkGid>(), LarkGid(18));

    h.tree.readOnly = true;
    QVERIFY(!dragOver(3, &items));
    QVERIFY(!drop(3, &items));
    QCOMPARE(dropped.size(), 1);
}

// ---- damaged trees -----------------------------------------------------------------------------

void TestFolderTree::damagedTreeLoads_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("parent cycle") << "parents";
    QTest::newRow("sibling loop") << "siblings";
    QTest::newRow("chain loop") << "chain";
    QTest::newRow("own parent") << "self";
}

void TestFolderTree::damagedTreeLoads()
{
    QFETCH(QString, damage);
    LarkModel model;
    buildFolders(model, kNavTree);
    if (damage == QLatin1String("parents")) {
        model.folders[2].par = 3; // A under A1, A1 under A
    } else if (damage == QLatin1String("siblings")) {
        model.folders[10].sis = 5; // F -> B -> C -> ... -> F
    } else if (damage == QLatin1String("chain")) {
        model.folders[9].nex = 2;
    } else {
        model.folders[5].par = 5;
    }
    for (int i = 0; i < 4; ++i) {
        const LarkGid item = model.newItem(QStringLiteral("x"), 1);
        model.folderItemLists[3].append(item);
        model.folderItemLists[2].append(item);
    }
    model.folders[2].collapsed = true;

    LarkFolderTree tree;
    tree.resize(250, 300);
    tree.setAssignedFolders(900, {3, 5});
    tree.setModel(&model);
    tree.show();
    QVERIFY(tree.rowCount() <= model.folders.size());
    QSet<LarkGid> seen;
    for (const FolderTreeRow &r : tree.rows()) {
        QVERIFY2(!seen.contains(r.gid), "a folder shown twice");
        seen.insert(r.gid);
    }
    QVERIFY(!tree.grab().toImage().isNull());
    QTest::keyClick(&tree, Qt::Key_End);
    QTest::keyClick(&tree, Qt::Key_Left);
    QTest::keyClick(&tree, Qt::Key_Home);
    QTest::keyClick(&tree, Qt::Key_K);
    tree.searchFolders(QStringLiteral("B1"), false, false, 0);
    tree.reload();
    QVERIFY(!tree.grab().toImage().isNull());
}

QTEST_MAIN(TestFolderTree)
#include "tst_larkfoldertree.moc"
