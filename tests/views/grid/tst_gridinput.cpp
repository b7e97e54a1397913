// Mouse, wheel and keys on the grid: clicks with and without modifiers, the
// check-mark cell, the text selection across items, and the moving keys,
// driven by real Qt events on a small grid built in code.

#include "testgrid.h"

#include <QRect>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

namespace {

// Builds the model and grid that the tests share in shape but not in state: each test makes its
// own fixture. The grid holds a pointer to the model, so the model is declared first and is
// destroyed last. Row r shows items.at(r) until a test puts a header in its place.
struct GridInputFixture
{
    LarkModel model;
    TestGrid grid;
    QList<LarkGid> items;

    // A widget 300 high cannot show the 40 to 60 rows some tests ask for, and this is what gives
    // them something to scroll.
    explicit GridInputFixture(int count, int height = 300)
    {
        model.createFolder(QStringLiteral("Root"), 3);
        for (int i = 0; i < count; ++i)
            items.append(model.appendTopLevelItem(QStringLiteral("item number %1 text").arg(i), 1));
        // The grid reads its rows from this plain list, so a change to it needs a refresh()
        // afterwards, as pageDownSkipsFolderHeader does too.
        grid.rows = QList<LarkRowId>(items.cbegin(), items.cend());
        grid.resize(400, height);
        grid.setModel(&model);
        grid.refresh();
    }

    // A point over the text of a row, a little way into it.
    QPoint textPoint(int row, int dx = 30) const
    {
        // The default dx of 30 lands 40 pixels right of the cell's left edge, at mid height. Drag
        // tests vary dx to reach different characters of the same text.
        const QRect cell = grid.cellRect(row, 0);
        return QPoint(cell.left() + 10 + dx, cell.center().y());
    }

    // Goes from selected ids back to row numbers through rowOf(), as a set, so a comparison does
    // not depend on the order in which the grid lists its selection.
    QSet<int> selectedRows() const
    {
        QSet<int> rows;
        for (LarkRowId id : grid.selectedGids())
            rows.insert(grid.rowOf(id));
        return rows;
    }
};

QSet<int> rowSet(const QList<int> &rows)
{
    return QSet<int>(rows.cbegin(), rows.cend());
}

// Sends the press directly because QTest::keyClick does not report whether the widget accepted the
// key. sendEvent() is synchronous, so the event can live on the stack and be asked right after. No
// release follows.
void sendKey(QWidget &w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool *accepted = nullptr)
{
    QKeyEvent event(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(&w, &event);
    if (accepted)
        *accepted = event.isAccepted();
}

// A negative deltaY scrolls towards later rows. Qt counts 120 units to a notch of an ordinary
// wheel. The pixel delta is left null, so the grid has only the angle to go by.
void wheel(QWidget &w, int deltaY)
{
    const QPointF at(50, 50);
    QWheelEvent event(at, w.mapToGlobal(at), QPoint(), QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&w, &event);
}

} // namespace

// QTest runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, calling the test once per data row. Renaming one of a pair without the other breaks the
// link.
class TestGridInput : public QObject
{
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
    void autoOpenSelectsAtRelease_data();
    void autoOpenSelectsAtRelease();
    void titleRowCloseArea();
    void checkmarkPress_data();
    void checkmarkPress();
    void crossItemTextSelection();
    void wheelScrollsByDefaultRows_data();
    void wheelScrollsByDefaultRows();
    void pageDownSkipsFolderHeader();
    void shiftEndSelectsToLastAndScrolls();
    void upFromFirstItemStays();
    void escapeClearsOnlySpanningTextSelection();
    void f2RefusedOnLockedItem();
    void selectItemsAndHeaderRow();
    void contextMenuFromMouseAndKeys();
};

// A press and a release on one row: the selection after each, the current
// row and the anchor at the end.
void TestGridInput::clicks_data()
{
    QTest::addColumn<QList<int>>("selected"); // rows selected before, the first is the anchor
    QTest::addColumn<bool>("sticky");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("afterPress");
    QTest::addColumn<QList<int>>("afterRelease");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("anchorRow");

    // Taking out the last selected row leaves neither a current row nor an anchor, hence -1 twice
    // and empty lists after press and release.
    QTest::newRow("ctrl+click on the only selected item") << QList<int>{2} << false << int(Qt::ControlModifier)
                                                          << 2 << QList<int>{} << QList<int>{} << -1 << -1;
    QTest::newRow("ctrl+click adds") << QList<int>{2} << false << int(Qt::ControlModifier) << 4
                                     << QList<int>{2, 4} << QList<int>{2, 4} << 4 << 4;
    // Shift with no anchor selects just the clicked row and makes it current, but does not set an
    // anchor.
    QTest::newRow("shift+click without anchor") << QList<int>{} << false << int(Qt::ShiftModifier) << 3
                                                << QList<int>{3} << QList<int>{3} << 3 << -1;
    // The range runs from anchor 1 to the clicked row 4. The anchor stays at 1 while the current
    // row moves, so a later Shift click would start from 1 again.
    QTest::newRow("shift+click from the anchor") << QList<int>{1} << false << int(Qt::ShiftModifier) << 4
                                                 << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4} << 4 << 1;
    // The press alone keeps all three rows; only the release narrows the selection to row 2. This
    // is the case where the two expected lists differ.
    QTest::newRow("plain click inside three") << QList<int>{1, 2, 3} << false << 0 << 2 << QList<int>{1, 2, 3}
                                              << QList<int>{2} << 2 << 2;
    QTest::newRow("plain click outside a selection") << QList<int>{1, 2} << false << 0 << 5 << QList<int>{5}
                                                     << QList<int>{5} << 5 << 5;
    QTest::newRow("sticky click adds") << QList<int>{1} << true << 0 << 3 << QList<int>{1, 3} << QList<int>{1, 3}
                                       << 3 << 3;
    // Clicking row 1 takes it out, so current row and anchor go to row 3, which is still selected,
    // and not to the row under the pointer.
    QTest::newRow("sticky click removes") << QList<int>{1, 3} << true << 0 << 1 << QList<int>{3}
                                          << QList<int>{3} << 3 << 3;
}

void TestGridInput::clicks()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, sticky);
    QFETCH(int, modifiers);
    QFETCH(int, row);
    QFETCH(QList<int>, afterPress);
    QFETCH(QList<int>, afterRelease);
    QFETCH(int, currentRow);
    QFETCH(int, anchorRow);

    GridInputFixture f(8);
    f.grid.setStickySelect(sticky);
    // With an empty list the grid keeps its initial state, which the case without an anchor relies
    // on.
    if (!selected.isEmpty()) {
        // selectOnly() sets the anchor to the first listed row. The loop then adds the rows one at
        // a time, the true argument keeping what is already selected; without it only the last row
        // would remain.
        f.grid.selectOnly(f.items.at(selected.first()), selected.first(), 0);
        for (int r : selected)
            f.grid.selectRange(r, r, true);
    }
    // Created after the setup, so signals from preparing the selection are not counted as coming
    // from the click.
    QSignalSpy selections(&f.grid, &LarkGridCore::itemSelected);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QTest::mousePress(&f.grid, Qt::LeftButton, mods, f.textPoint(row));
    QCOMPARE(f.selectedRows(), rowSet(afterPress));
    QTest::mouseRelease(&f.grid, Qt::LeftButton, mods, f.textPoint(row));
    QCOMPARE(f.selectedRows(), rowSet(afterRelease));
    QCOMPARE(f.grid.currentRow(), currentRow);
    // An anchor row of -1 in the table stands for no anchor, which the grid reports as id 0.
    QCOMPARE(f.grid.selectionAnchor(), anchorRow < 0 ? LarkGid(0) : f.items.at(anchorRow));
    // A click with Shift or Ctrl only extends the selection and tells no one.
    const bool told = !selections.isEmpty();
    QCOMPARE(told, modifiers == 0);
    // What the window hears of is the item now current, never one a sticky
    // click just took out of the selection.
    if (told)
        QCOMPARE(selections.last().at(0).value<LarkGid>(), f.grid.currentItem());
}

void TestGridInput::autoOpenSelectsAtRelease_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("editable view") << false;
    QTest::newRow("read-only view") << true;
}

void TestGridInput::autoOpenSelectsAtRelease()
{
    QFETCH(bool, readOnly);
    GridInputFixture f(4);
    f.grid.setAutoOpenEditor(true);
    f.grid.setReadOnly(readOnly);
    f.grid.selectOnly(f.items.at(0), 0, 0);
    QList<bool> propertyAtSignal;
    // The property is read inside the signal because its value at that moment is what counts; a
    // check after the release could not tell what a listener saw. A property that was never set
    // reads as false.
    QObject::connect(&f.grid, &LarkGridCore::itemSelected, &f.grid, [&] {
        propertyAtSignal.append(f.grid.property("_lkSelectionFromGridClick").toBool());
    });

    QTest::mousePress(&f.grid, Qt::LeftButton, Qt::NoModifier, f.textPoint(2));
    if (readOnly) {
        // No editor road on a read-only view: the click selects at once and
        // never claims to come from a click that opens the editor.
        QCOMPARE(f.selectedRows(), rowSet({2}));
        QCOMPARE(propertyAtSignal, QList<bool>{false});
        QTest::mouseRelease(&f.grid, Qt::LeftButton, Qt::NoModifier, f.textPoint(2));
        // Still one entry: the release on a read-only view does not announce the selection a
        // second time.
        QCOMPARE(propertyAtSignal, QList<bool>{false});
        return;
    }
    // On an editable view the press changes nothing yet: row 0 stays selected and no signal is
    // sent. The release then selects row 2, and the property reads true while the signal is being
    // delivered.
    QCOMPARE(f.selectedRows(), rowSet({0}));
    QVERIFY(propertyAtSignal.isEmpty());
    QTest::mouseRelease(&f.grid, Qt::LeftButton, Qt::NoModifier, f.textPoint(2));
    QCOMPARE(f.selectedRows(), rowSet({2}));
    QCOMPARE(f.grid.currentItem(), f.items.at(2));
    QCOMPARE(propertyAtSignal, QList<bool>{true});
}

void TestGridInput::titleRowCloseArea()
{
    GridInputFixture f(4);
    f.grid.setColumns({column(0, 200), column(-1, 100)});
    // Without a title row the y computed below would fall on the items, and the clicks would test
    // something else.
    QVERIFY(f.grid.columnTitleRowHeight() > 0);
    f.grid.selectOnly(f.items.at(1), 1, 0);
    QSignalSpy close(&f.grid, &LarkGridCore::headerCloseClicked);
    QSignalSpy selections(&f.grid, &LarkGridCore::itemSelected);
    QSignalSpy titles(&f.grid, &LarkGridCore::columnTitleClicked);
    // The title row lies under the title band, so this is the middle of the title row.
    const int y = f.grid.titleBandHeight() + f.grid.columnTitleRowHeight() / 2;
    QTest::mouseClick(&f.grid, Qt::LeftButton, Qt::NoModifier, QPoint(17, y));
    QCOMPARE(close.count(), 1);
    // At x 17 the click reports a close, at x 40 it does not, so the count stays at 1. Neither
    // click selects an item or counts as a click on a column title.
    QTest::mouseClick(&f.grid, Qt::LeftButton, Qt::NoModifier, QPoint(40, y));
    QCOMPARE(close.count(), 1);
    QCOMPARE(selections.count(), 0);
    QCOMPARE(titles.count(), 0);
    QCOMPARE(f.selectedRows(), rowSet({1}));
}

void TestGridInput::checkmarkPress_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("emitted"); // -1: nothing, else the new value

    QTest::newRow("checked value") << QVariant(true) << false << false << false << 0;
    // A stored value wins over membership: the item is listed in the folder, yet false is stored,
    // so the click asks for true.
    QTest::newRow("unchecked value") << QVariant(false) << true << false << false << 1;
    // With nothing stored, being listed counts as checked, so the click asks for false. The next
    // case is the reverse: not listed counts as unchecked.
    QTest::newRow("no value, listed in the folder") << QVariant() << true << false << false << 0;
    QTest::newRow("no value, not listed") << QVariant() << false << false << false << 1;
    QTest::newRow("locked item") << QVariant(true) << true << true << false << -1;
    QTest::newRow("read-only view") << QVariant(false) << false << false << true << -1;
}

void TestGridInput::checkmarkPress()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, listed);
    QFETCH(bool, locked);
    QFETCH(bool, readOnly);
    QFETCH(int, emitted);

    GridInputFixture f(3);
    const LarkGid done = f.model.createFolder(QStringLiteral("Done"), LarkFolder::Check);
    const LarkGid item = f.items.at(1);
    // An invalid QVariant means that no value is stored at all, which differs from a stored false,
    // so the setter must be skipped.
    if (stored.isValid())
        f.model.setFolderValue(item, done, stored);
    if (listed)
        f.model.appendFolderItem(done, item);
    f.model.mutableItem(item)->locked = locked;
    f.grid.setReadOnly(readOnly);
    // The check-mark column is tied to its folder by the folder's id. It is column 1 in the grid,
    // which is why the click goes to cellRect(1, 1).
    f.grid.setColumns({column(0, 200), column(qint64(done), 80)});

    QSignalSpy toggled(&f.grid, &LarkGridCore::checkmarkToggled);
    QSignalSpy selections(&f.grid, &LarkGridCore::itemSelected);
    QTest::mouseClick(&f.grid, Qt::LeftButton, Qt::NoModifier, f.grid.cellRect(1, 1).center());
    // A refused press must not fall through to a normal click either, so the selection signal has
    // to stay silent as well.
    if (emitted < 0) {
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(selections.count(), 0);
        return;
    }
    QCOMPARE(toggled.count(), 1);
    // The signal carries the item, the folder and the wanted new value, in that order. Only the
    // signal is checked here, not what the model stores afterwards.
    QCOMPARE(toggled.at(0).at(0).value<LarkGid>(), item);
    QCOMPARE(toggled.at(0).at(1).value<LarkGid>(), done);
    QCOMPARE(toggled.at(0).at(2).toBool(), emitted == 1);
}

void TestGridInput::crossItemTextSelection()
{
    GridInputFixture f(4);
    const QString first = f.model.item(f.items.at(1))->text;
    const QString second = f.model.item(f.items.at(2))->text;

    // From the middle of one item into the middle of the next: both whole.
    QTest::mousePress(&f.grid, Qt::LeftButton, Qt::NoModifier, f.textPoint(1, 40));
    QTest::mouseMove(&f.grid, f.textPoint(2, 30));
    QTest::mouseRelease(&f.grid, Qt::LeftButton, Qt::NoModifier, f.textPoint(2, 30));
    QVERIFY(f.grid.hasCrossItemTextSelection());
    // Both ends lie inside the texts, yet the result is "item number 1 text", a line break and
    // "item number 2 text". The rows touched by the drag become the item selection too.
    QCOMPARE(f.grid.crossItemSelectedText(), first + QLatin1Char('\n') + second);
    QCOMPARE(f.selectedRows(), rowSet({1, 2}));

    // Dragged upwards the order stays top to bottom.
    QTest::mousePress(&f.grid, Qt::LeftButton, Qt::NoModifier, f.textPoint(2, 30));
    QTest::mouseMove(&f.grid, f.textPoint(1, 40));
    QTest::mouseRelease(&f.grid, Qt::LeftButton, Qt::NoModifier, f.textPoint(1, 40));
    QCOMPARE(f.grid.crossItemSelectedText(), first + QLatin1Char('\n') + second);

    // Within one item only the characters between the two ends.
    const QPoint from = f.textPoint(1, 20);
    const QPoint to = f.textPoint(1, 70);
    // The expected positions come from the grid itself, so the test does not depend on the width
    // of the font's letters.
    const int a = f.grid.textPositionAt(1, from);
    const int b = f.grid.textPositionAt(1, to);
    // Both ends must fall strictly inside the 18 characters of the text, with a before b;
    // otherwise the comparison below could pass on an empty or whole text.
    QVERIFY(a > 0 && b > a && b < first.size());
    QTest::mousePress(&f.grid, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&f.grid, to);
    QTest::mouseRelease(&f.grid, Qt::LeftButton, Qt::NoModifier, to);
    // The end position is exclusive: from a up to, but not including, b.
    QCOMPARE(f.grid.crossItemSelectedText(), first.mid(a, b - a));

    // A click without a drag leaves no text selection behind.
    QTest::mouseClick(&f.grid, Qt::LeftButton, Qt::NoModifier, f.textPoint(3));
    QVERIFY(!f.grid.hasCrossItemTextSelection());
    QCOMPARE(f.grid.crossItemSelectedText(), QString());
    QCOMPARE(f.selectedRows(), rowSet({3}));
}

void TestGridInput::wheelScrollsByDefaultRows_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("rows");
    QTest::newRow("one notch") << -120 << 3;
    // At three rows per 120 units, 30 units come to three quarters of a row, and less than a whole
    // row does not move the view.
    QTest::newRow("a small step") << -30 << 0;
    QTest::newRow("two notches") << -240 << 6;
}

void TestGridInput::wheelScrollsByDefaultRows()
{
    QFETCH(int, delta);
    QFETCH(int, rows);
    // Enough rows that a scroll by six is not cut short by the end of the list.
    GridInputFixture f(60);
    wheel(f.grid, delta);
    QCOMPARE(f.grid.scrollOffset(), rows * f.grid.defaultRowHeight());
    // The same delta the other way must land exactly on 0, with no leftover offset.
    wheel(f.grid, -delta);
    QCOMPARE(f.grid.scrollOffset(), 0);
}

void TestGridInput::pageDownSkipsFolderHeader()
{
    GridInputFixture f(40);
    // The row a page below row 2, where a header now goes.
    const int body = f.grid.height() - f.grid.headerHeight();
    int landing = 2;
    // Adds row heights from row 2 on until they fill the body; landing ends one past the last row
    // counted. With a body of 270 and rows of 20, for example, 14 rows are added and landing is
    // 16.
    for (int sum = 0; sum < body; ++landing)
        sum += f.grid.rowHeight(landing);
    // The header replaces an item and is not inserted, so the rows after it keep their numbers and
    // items.at(landing + 1) still matches its row. The id in rows and the entry in headerRows
    // belong together and must be set before the refresh.
    f.grid.rows[landing] = kFolderHeaderRowId;
    f.grid.headerRows = {landing};
    f.grid.refresh();
    f.grid.setCurrentItem(f.items.at(2));
    QTest::keyClick(&f.grid, Qt::Key_PageDown);
    QCOMPARE(f.grid.currentRow(), landing + 1);
    QCOMPARE(f.grid.currentItem(), f.items.at(landing + 1));
    // The page move must also scroll far enough to show the whole of the row it reached.
    QVERIFY(f.grid.cellRect(landing + 1, 0).bottom() < f.grid.height());
    QTest::keyClick(&f.grid, Qt::Key_PageUp);
    // Going back up must cross the header as well: the current row ends above it and is an item,
    // not a header.
    QVERIFY(f.grid.currentRow() < landing);
    QVERIFY(!f.grid.headerRows.contains(f.grid.currentRow()));
}

void TestGridInput::shiftEndSelectsToLastAndScrolls()
{
    GridInputFixture f(50);
    // Making an item current also sets the anchor, from which the Shift keys below build their
    // ranges.
    f.grid.setCurrentItem(f.items.at(3));
    QTest::keyClick(&f.grid, Qt::Key_End, Qt::ShiftModifier);
    QList<int> expected;
    for (int r = 3; r < 50; ++r)
        expected.append(r);
    QCOMPARE(f.selectedRows(), rowSet(expected));
    QCOMPARE(f.grid.currentItem(), f.items.last());
    QCOMPARE(f.grid.selectionAnchor(), f.items.at(3));
    // The last row sits at the bottom of the body: fully shown, no row after it.
    const QRect last = f.grid.cellRect(49, 0);
    QVERIFY(last.bottom() < f.grid.height());
    // If another row's height added below the last row reaches the bottom edge, the gap under it
    // is at most one row, so the view has not scrolled too far.
    QVERIFY(last.bottom() + f.grid.rowHeight(48) >= f.grid.height());
    // Shift+Home goes back over the anchor to the first row.
    QTest::keyClick(&f.grid, Qt::Key_Home, Qt::ShiftModifier);
    // The range is rebuilt from anchor 3 to row 0 and not added to the old one, so rows 4 to 49
    // drop out.
    QCOMPARE(f.selectedRows(), rowSet({0, 1, 2, 3}));
    QCOMPARE(f.grid.firstVisibleRow(), 0);
}

void TestGridInput::upFromFirstItemStays()
{
    GridInputFixture f(5);
    f.grid.setCurrentItem(f.items.at(1));
    QTest::keyClick(&f.grid, Qt::Key_Up);
    QCOMPARE(f.grid.currentRow(), 0);
    // A second Up at row 0 neither wraps around to the last row nor clears the current item.
    QTest::keyClick(&f.grid, Qt::Key_Up);
    QCOMPARE(f.grid.currentRow(), 0);
    QCOMPARE(f.grid.currentItem(), f.items.at(0));
    // Shift+Down and Shift+Up move the active end around the anchor.
    QTest::keyClick(&f.grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&f.grid, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.selectedRows(), rowSet({0, 1, 2}));
    // The anchor is row 0. Two steps down gave rows 0 to 2; one step up pulls the active end back
    // to row 1, so row 2 leaves the selection and row 1 is current.
    QTest::keyClick(&f.grid, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(f.selectedRows(), rowSet({0, 1}));
    QCOMPARE(f.grid.currentRow(), 1);
}

void TestGridInput::escapeClearsOnlySpanningTextSelection()
{
    GridInputFixture f(3);
    f.grid.setCurrentItem(f.items.at(0));
    bool accepted = false;
    // Start and end are the same position, so this is only a caret and not a selected stretch of
    // text.
    f.grid.setTextSelection(f.items.at(0), 2, f.items.at(0), 2);
    sendKey(f.grid, Qt::Key_Escape, Qt::NoModifier, &accepted);
    QVERIFY(!accepted); // nothing to clear: the key goes on to the window

    // From character 2 of one item to character 4 of the next: this spans two items, so Escape has
    // something to clear and keeps the key for itself.
    f.grid.setTextSelection(f.items.at(0), 2, f.items.at(1), 4);
    QVERIFY(f.grid.hasCrossItemTextSelection());
    sendKey(f.grid, Qt::Key_Escape, Qt::NoModifier, &accepted);
    QVERIFY(accepted);
    QVERIFY(!f.grid.hasCrossItemTextSelection());
}

void TestGridInput::f2RefusedOnLockedItem()
{
    GridInputFixture f(3);
    // F2 asks for the editor only; a double click may launch first.
    QSignalSpy edits(&f.grid, &LarkGridCore::editRequested);
    QSignalSpy doubleClicks(&f.grid, &LarkGridCore::itemDoubleClicked);
    f.grid.setCurrentItem(f.items.at(1));
    QTest::keyClick(&f.grid, Qt::Key_F2);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(doubleClicks.count(), 0);
    // The lock is set on the model after the grid was filled and without a refresh, so the grid
    // has to look at it when the key or click arrives.
    f.model.mutableItem(f.items.at(1))->locked = true;
    QTest::keyClick(&f.grid, Qt::Key_F2);
    QTest::mouseDClick(&f.grid, Qt::LeftButton, Qt::NoModifier, f.textPoint(1));
    // The 1 is the edit request from the first F2. Neither F2 nor the double click on the locked
    // item may add to either signal.
    QCOMPARE(edits.count() + doubleClicks.count(), 1);
    f.grid.setReadOnly(true);
    // Item 2 is not locked, so here only the read-only view holds back the edit request. Whether
    // the double click itself is reported is left open.
    QTest::mouseDClick(&f.grid, Qt::LeftButton, Qt::NoModifier, f.textPoint(2));
    QCOMPARE(edits.count(), 1);
}

void TestGridInput::selectItemsAndHeaderRow()
{
    GridInputFixture f(60);
    // Items that no longer exist drop out; the preferred one becomes current.
    f.model.removeItem(f.items.at(4));
    // The return value is the item that became current. It takes the anchor too, although item 1
    // comes first in the list.
    QCOMPARE(f.grid.selectItems({f.items.at(1), f.items.at(4), f.items.at(3)}, f.items.at(3)), f.items.at(3));
    QCOMPARE(f.selectedRows(), rowSet({1, 3}));
    QCOMPARE(f.grid.selectionAnchor(), f.items.at(3));

    // With a header row the grid has a current row but no current item, and no item ids count as
    // selected.
    f.grid.selectFolderHeaderRow(LarkGid(7), 2, 0);
    QCOMPARE(f.grid.currentItem(), LarkGid(0));
    QCOMPARE(f.grid.currentRow(), 2);
    QVERIFY(f.grid.selectedGids().isEmpty());

    // Scrolls away from the top first; otherwise the check for offset 0 after the reset would
    // prove nothing.
    wheel(f.grid, -120);
    QVERIFY(f.grid.scrollOffset() > 0);
    f.grid.resetSelection();
    QCOMPARE(f.grid.currentRow(), -1);
    QCOMPARE(f.grid.scrollOffset(), 0);
}

void TestGridInput::contextMenuFromMouseAndKeys()
{
    GridInputFixture f(6);
    f.grid.selectOnly(f.items.at(1), 1, 0);
    f.grid.selectRange(1, 3, false);
    QSignalSpy menus(&f.grid, &LarkGridCore::contextMenuRequested);
    // A right press inside the selection keeps it; outside, it selects the row.
    QTest::mousePress(&f.grid, Qt::RightButton, Qt::NoModifier, f.textPoint(2));
    QCOMPARE(f.selectedRows(), rowSet({1, 2, 3}));
    QCOMPARE(menus.last().at(1).value<LarkGid>(), f.items.at(2));
    QTest::mousePress(&f.grid, Qt::RightButton, Qt::NoModifier, f.textPoint(5));
    QCOMPARE(f.selectedRows(), rowSet({5}));
    QCOMPARE(menus.last().at(1).value<LarkGid>(), f.items.at(5));
    // Shift+F10 with the pointer away from the grid: at the current cell's text.
    QCursor::setPos(f.grid.mapToGlobal(QPoint(-50, -50)));
    QTest::keyClick(&f.grid, Qt::Key_F10, Qt::ShiftModifier);
    // Two requests from the right presses and one from the keys. Row 5 is current since the second
    // press, so the menu belongs to its text cell.
    QCOMPARE(menus.count(), 3);
    QCOMPARE(menus.last().at(0).toPoint(), f.grid.mapToGlobal(f.grid.cellTextRect(5, 0).center()));
    QCOMPARE(menus.last().at(1).value<LarkGid>(), f.items.at(5));
    // F10 alone is not the menu key.
    QTest::keyClick(&f.grid, Qt::Key_F10);
    QCOMPARE(menus.count(), 3);
}

// Supplies main() with an application object, which widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestGridInput)
#include "tst_gridinput.moc"
