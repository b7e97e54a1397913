// A double click on a bullet collapses or expands the item's subtree; the
// rows the view shows afterwards must be the ones a fresh view of the same
// outline builds, in the whole outline and in a section, around collapsed
// items inside the subtree, listed children and context rows.

#include "outlinefixture.h"
#include "shownrows.h"

#include "views/grid/larkoutlineview.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const char *const kOutline = R"(A
  A1
    A1a
    A1b
      A1b1
  A2
    A2a
B
  B1
  _
  B2
C
D
  D1
    D1a
)";

QList<OutlineLabelLevel> numbering()
{
    return {{"1,2,3", "", ".", "", "", false}, {"a,b,c", "", ")", "", "", true}, {"i,ii,iii", "", "", "", "", true}};
}

void showIn(LarkOutlineView &view, OutlineFixture &f, bool section)
{
    view.resize(600, 500);
    view.setOutlineLabels(numbering());
    if (section)
        view.setViewFolders({f.folder.value("Notebook")});
    else
        view.setShowAllWithoutFolder(true);
    f.showIn(view);
}

bool doubleClickBullet(LarkOutlineView &view, LarkGid gid)
{
    const int row = view.rowOf(gid);
    if (row < 0)
        return false;
    const int y = view.cellRect(row, 0).center().y();
    for (int x = 0; x < view.width(); ++x) {
        if (view.hitInfoAt(QPoint(x, y)).overToggle) {
            QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(x + 2, y));
            return true;
        }
    }
    return false;
}

} // namespace

class TestOutlineCollapse : public QObject
{
    Q_OBJECT

private slots:
    void toggleMatchesRebuild_data();
    void toggleMatchesRebuild();
};

void TestOutlineCollapse::toggleMatchesRebuild_data()
{
    QTest::addColumn<bool>("section");
    QTest::addColumn<QStringList>("collapsedFirst"); // collapsed before the view is built
    QTest::addColumn<QString>("toggled");
    QTest::addColumn<QStringList>("listedChildren"); // listed in the folder besides the top-level items

    for (const bool section : {false, true}) {
        const QByteArray where = section ? "section: " : "outline: ";
        QTest::newRow(where + "collapse a subtree with grandchildren") << section << QStringList{} << "A1" << QStringList{};
        QTest::newRow(where + "expand a subtree with grandchildren") << section << QStringList{"A1"} << "A1" << QStringList{};
        QTest::newRow(where + "expand around a collapsed inner item")
            << section << QStringList{"A", "A1b"} << "A" << QStringList{};
        QTest::newRow(where + "collapse around a collapsed inner item")
            << section << QStringList{"A1b"} << "A" << QStringList{};
        QTest::newRow(where + "expand inside a subtree that stays open")
            << section << QStringList{"A2"} << "A2" << QStringList{};
        QTest::newRow(where + "collapse the last subtree") << section << QStringList{} << "D" << QStringList{};
        QTest::newRow(where + "expand with a blank child") << section << QStringList{"B"} << "B" << QStringList{};
        QTest::newRow(where + "collapse hides a listed grandchild")
            << section << QStringList{} << "A1" << QStringList{"A1b1"};
        QTest::newRow(where + "expand shows a listed grandchild")
            << section << QStringList{"A1"} << "A1" << QStringList{"A1b1"};
    }
}

void TestOutlineCollapse::toggleMatchesRebuild()
{
    QFETCH(bool, section);
    QFETCH(QStringList, collapsedFirst);
    QFETCH(QString, toggled);
    QFETCH(QStringList, listedChildren);

    OutlineFixture f(kOutline, {"Notebook"});
    for (const char *top : {"A", "B", "C", "D"})
        f.model.appendTliItem(f.folder["Notebook"], f.gid[top]);
    for (const QString &child : listedChildren)
        f.model.appendFolderItem(f.folder["Notebook"], f.gid[child]);
    for (const QString &item : collapsedFirst)
        f.model.mutableItem(f.gid[item])->collapsed = true;

    LarkOutlineView view;
    showIn(view, f, section);
    const bool wasCollapsed = f.model.item(f.gid[toggled])->collapsed;
    const QStringList before = shownRows(view);
    QSignalSpy changed(&view, &LarkOutlineView::itemCollapseChanged);
    QVERIFY(doubleClickBullet(view, f.gid[toggled]));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(f.model.item(f.gid[toggled])->collapsed, !wasCollapsed);
    QVERIFY(shownRows(view) != before);

    LarkOutlineView fresh;
    showIn(fresh, f, section);
    QCOMPARE(shownRows(view), shownRows(fresh));
    for (int r = 0; r < view.rowCount(); ++r) {
        if (view.rowId(r) != kFolderHeaderRowId)
            QCOMPARE(view.rowOf(view.rowId(r)), r);
    }

    // And back: the rows the view started with.
    QVERIFY(doubleClickBullet(view, f.gid[toggled]));
    QCOMPARE(shownRows(view), before);
}

QTEST_MAIN(TestOutlineCollapse)
#include "tst_outlinecollapse.moc"
