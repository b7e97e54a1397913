/*
 * Builds the list dialog from a Config and a list of names, works its buttons and fields, and
 * checks rows, button states and results. Handlers are plain callables assigned to the dialog: new
 * and edit return a name, delete returns whether the row may go, and move is told the old and new
 * row. System flags and handlers are set after construction and before the click they should
 * affect. Most tests select rows first, because the buttons follow the selection, and then compare
 * names() with what the handlers recorded. Every test makes its own dialog, so nothing carries
 * over.
 */
#include "widgets/dialogmanagelist.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The list editor as its callers meet it: the rows it shows, the buttons it
// allows, and what its handlers and names() hand back.
class TestDialogManageList : public QObject
{
    Q_OBJECT
private slots:
    void emptyListThenNew();
    void deleteRefusedForTheLastOrdinaryRows_data();
    void deleteRefusedForTheLastOrdinaryRows();
    void deleteSkipsSystemAndVetoedRows();
    void currentRowAfterDelete_data();
    void currentRowAfterDelete();
    void renameTrimsAndKeepsBlankAndLimitsLength();
    void upAndDownRules_data();
    void upAndDownRules();
    void downAboveSystemRowSwapsWithIt();
    void checkStatesFollowRowsThroughMovesAndDeletes();
    void systemRowsShowTheirMark();
    void editHandlerRenamesTheRow();
    void vectorHandlersFollowTheRows();

private:
    static void select(DialogManageList &dialog, const QList<int> &rows);
};

// Makes exactly the given rows selected, with the first as current. The current row is set before
// the loop because setCurrentRow can itself change the selection. Every row must exist: item()
// returns null for one out of range, and it is dereferenced here.
void TestDialogManageList::select(DialogManageList &dialog, const QList<int> &rows)
{
    QListWidget *list = dialog.listWidget();
    list->clearSelection();
    if (rows.isEmpty())
        return;
    list->setCurrentRow(rows.first());
    for (int r : rows)
        list->item(r)->setSelected(true);
}

void TestDialogManageList::emptyListThenNew()
{
    DialogManageList::Config config;
    config.canRename = true;
    config.canNew = true;
    config.canEdit = true;
    // With no rows there is no current one, so what acts on a row is disabled even though the
    // Config allows rename and edit.
    DialogManageList dialog(config, {});
    QCOMPARE(dialog.listWidget()->currentRow(), -1);
    QVERIFY(dialog.renameEdit()->text().isEmpty());
    QVERIFY(!dialog.renameEdit()->isEnabled());
    for (QPushButton *b : {dialog.deleteButton(), dialog.editButton(), dialog.upButton(), dialog.downButton()})
        QVERIFY2(!b->isEnabled(), qPrintable(b->text()));

    int calls = 0;
    dialog.newHandler = [&calls] {
        ++calls;
        return QStringLiteral("First");
    };
    QTest::mouseClick(dialog.newButton(), Qt::LeftButton);
    QCOMPARE(calls, 1);
    // The handler's answer becomes a new row, which is made current and so fills the rename field.
    QCOMPARE(dialog.names(), QStringList{QStringLiteral("First")});
    QCOMPARE(dialog.listWidget()->currentRow(), 0);
    QCOMPARE(dialog.renameEdit()->text(), QStringLiteral("First"));

    // An empty answer adds nothing.
    dialog.newHandler = [] { return QString(); };
    QTest::mouseClick(dialog.newButton(), Qt::LeftButton);
    QCOMPARE(dialog.names().size(), 1);
}

// Delete needs an ordinary row in the selection and at least one ordinary row left over
// afterwards.
void TestDialogManageList::deleteRefusedForTheLastOrdinaryRows_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("system");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("enabled");

    const QStringList two{QStringLiteral("A"), QStringLiteral("B")};
    QTest::newRow("one ordinary row") << QStringList{QStringLiteral("A")} << QList<bool>{} << QList<int>{0} << false;
    // Two rows exist, but removing B would leave just the system row, so it is refused.
    QTest::newRow("one ordinary beside a system row")
        << two << QList<bool>{true, false} << QList<int>{1} << false;
    QTest::newRow("both of two selected") << two << QList<bool>{} << QList<int>{0, 1} << false;
    QTest::newRow("one of two selected") << two << QList<bool>{} << QList<int>{1} << true;
    // B would remain here, yet the selection holds nothing that may be deleted.
    QTest::newRow("a system row alone") << two << QList<bool>{true, false} << QList<int>{0} << false;
}

void TestDialogManageList::deleteRefusedForTheLastOrdinaryRows()
{
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, system);
    QFETCH(QList<int>, selected);
    QFETCH(bool, enabled);
    DialogManageList::Config config;
    config.multiSelect = true;
    DialogManageList dialog(config, names);
    // The flags may be fewer than the names, even empty; rows without a flag count as ordinary.
    dialog.setSystemFlags(system);
    int calls = 0;
    dialog.deleteHandler = [&calls](int) {
        ++calls;
        return true;
    };
    select(dialog, selected);
    QCOMPARE(dialog.deleteButton()->isEnabled(), enabled);
    // The click itself follows the same rule (a disabled button aside).
    QMetaObject::invokeMethod(dialog.deleteButton(), "clicked");
    // A permitted delete asks the handler once per row, here 2 - 1 = 1 name left after one call. A
    // refused one must not reach the handler at all, or the caller would drop data for a row that
    // stays.
    QCOMPARE(dialog.names().size(), enabled ? names.size() - selected.size() : names.size());
    QCOMPARE(calls, enabled ? int(selected.size()) : 0);
}

void TestDialogManageList::deleteSkipsSystemAndVetoedRows()
{
    DialogManageList::Config config;
    config.multiSelect = true;
    const QStringList names{QStringLiteral("Sys"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                            QStringLiteral("D")};
    DialogManageList dialog(config, names);
    dialog.setSystemFlags({true});
    QList<int> asked;
    // Returning false vetoes that row alone; the others in the selection are still handled.
    dialog.deleteHandler = [&asked](int row) {
        asked.append(row);
        return row != 2; // B stays
    };
    // D stays unselected on purpose, so that an ordinary row remains and the delete is allowed.
    select(dialog, {0, 1, 2, 3});
    // Raising the signal directly runs the connected code without a mouse event and whatever the
    // button's enabled state.
    QMetaObject::invokeMethod(dialog.deleteButton(), "clicked");
    // Going from the highest row down keeps the remaining row numbers valid: C goes from row 3, B
    // at 2 is refused, A goes from row 1.
    QCOMPARE(asked, (QList<int>{3, 2, 1})); // highest first, the system row never asked
    QCOMPARE(dialog.names(), (QStringList{QStringLiteral("Sys"), QStringLiteral("B"), QStringLiteral("D")}));
}

// Without b and d the rows are a, c, e, f, and c stands at row 1, where the first deleted row was.
// After the last row goes there is no row 5, so the new last row e becomes current.
void TestDialogManageList::currentRowAfterDelete_data()
{
    QTest::addColumn<QList<int>>("deleted");
    QTest::addColumn<QString>("current");
    QTest::newRow("second and fourth") << QList<int>{1, 3} << QStringLiteral("c");
    QTest::newRow("the last") << QList<int>{5} << QStringLiteral("e");
}

void TestDialogManageList::currentRowAfterDelete()
{
    QFETCH(QList<int>, deleted);
    QFETCH(QString, current);
    DialogManageList::Config config;
    config.multiSelect = true;
    DialogManageList dialog(config, {"a", "b", "c", "d", "e", "f"});
    // No deleteHandler is set in this test, and the rows go without being asked about.
    select(dialog, deleted);
    QMetaObject::invokeMethod(dialog.deleteButton(), "clicked");
    const int row = dialog.listWidget()->currentRow();
    QVERIFY(row >= 0);
    QCOMPARE(dialog.names().at(row), current);
}

void TestDialogManageList::renameTrimsAndKeepsBlankAndLimitsLength()
{
    DialogManageList::Config config;
    config.canRename = true;
    config.renameMaxLength = 60;
    DialogManageList dialog(config, {"Ideas", "Plans"});
    QLineEdit *edit = dialog.renameEdit();
    QCOMPARE(edit->maxLength(), 60);
    QCOMPARE(edit->text(), QStringLiteral("Ideas"));

    // Spaces trim to nothing, and an empty name is not accepted, so the row keeps its old one.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("   "));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.names().first(), QStringLiteral("Ideas"));

    edit->clear();
    // The outer spaces are typed like any other characters and are removed when Return commits the
    // name.
    QTest::keyClicks(edit, QStringLiteral("  Thoughts  "));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.listWidget()->item(0)->text(), QStringLiteral("Thoughts"));

    // OK takes a rename still being typed.
    dialog.listWidget()->setCurrentRow(1);
    QCOMPARE(edit->text(), QStringLiteral("Plans"));
    // QLineEdit cuts text set from code to maxLength as well, so 70 characters become 60.
    edit->setText(QString(70, QLatin1Char('x')));
    QCOMPARE(edit->text().size(), 60);
    edit->setText(QStringLiteral("Goals"));
    // No Return was pressed after "Goals", so the click on OK has to commit the pending text to
    // row 1 before the dialog closes.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.names(), (QStringList{QStringLiteral("Thoughts"), QStringLiteral("Goals")}));
}

// A system row does not move. An ordinary row goes up if the row above is ordinary too, and goes
// down if there is a row below it.
void TestDialogManageList::upAndDownRules_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    // Rows: Sys (system), A, B, C.
    QTest::newRow("system row") << 0 << false << false;
    QTest::newRow("below the system row") << 1 << false << true;
    QTest::newRow("middle") << 2 << true << true;
    QTest::newRow("last") << 3 << true << false;
}

void TestDialogManageList::upAndDownRules()
{
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(bool, down);
    // Moving needs no switch in the Config; the default one offers both buttons.
    DialogManageList dialog(DialogManageList::Config(), {"Sys", "A", "B", "C"});
    dialog.setSystemFlags({true});
    dialog.listWidget()->setCurrentRow(row);
    QCOMPARE(dialog.upButton()->isEnabled(), up);
    QCOMPARE(dialog.downButton()->isEnabled(), down);
}

void TestDialogManageList::downAboveSystemRowSwapsWithIt()
{
    // The rules are not symmetric: an ordinary row may go down past a system row but not back up
    // past one, so this move cannot be undone with the Up button.
    DialogManageList dialog(DialogManageList::Config(), {"A", "Sys", "B"});
    dialog.setSystemFlags({false, true});
    QList<QPair<int, int>> moves;
    dialog.moveHandler = [&moves](int from, int to) { moves.append({from, to}); };
    dialog.listWidget()->setCurrentRow(0);
    QVERIFY(dialog.downButton()->isEnabled());
    QTest::mouseClick(dialog.downButton(), Qt::LeftButton);
    QCOMPARE(dialog.names(), (QStringList{"Sys", "A", "B"}));
    // The handler gets the row numbers before and after the swap, once per click, so a caller can
    // repeat it on its own data.
    QCOMPARE(moves, (QList<QPair<int, int>>{{0, 1}}));
    // The moved row stays current at its new place. The system flag has moved to row 0 with Sys,
    // and that is what blocks Up here.
    QCOMPARE(dialog.listWidget()->currentRow(), 1);
    // Now A sits below the system row and cannot go up past it.
    QVERIFY(!dialog.upButton()->isEnabled());
}

void TestDialogManageList::checkStatesFollowRowsThroughMovesAndDeletes()
{
    DialogManageList::Config config;
    config.checkable = true;
    config.canNew = true;
    // Two flags for three names: C has none and starts ticked.
    DialogManageList dialog(config, {"A", "B", "C"}, {true, false});
    QCOMPARE(dialog.checkedFlags(), (QList<bool>{true, false, true}));
    // The user unticks C.
    dialog.listWidget()->item(2)->setCheckState(Qt::Unchecked);
    // checkedFlags() has to reflect a tick changed on the list item itself, not just the flags
    // passed in.
    QCOMPARE(dialog.checkedFlags(), (QList<bool>{true, false, false}));

    // Ticks at each step: A on, B off, C off; after Down B off, A on, C off; after deleting row 0
    // A on, C off; then D is added ticked. A tick kept by row number instead of by row would end
    // up on the wrong name.
    dialog.listWidget()->setCurrentRow(0);
    QTest::mouseClick(dialog.downButton(), Qt::LeftButton); // B A C
    dialog.listWidget()->setCurrentRow(0);
    QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton); // A C
    dialog.newHandler = [] { return QStringLiteral("D"); };
    QTest::mouseClick(dialog.newButton(), Qt::LeftButton);
    QCOMPARE(dialog.names(), (QStringList{"A", "C", "D"}));
    QCOMPARE(dialog.checkedFlags(), (QList<bool>{true, false, true}));
    // The item's own box is checked too, so that the display and the returned flags agree.
    QCOMPARE(dialog.listWidget()->item(1)->checkState(), Qt::Unchecked);

    // Ticking C turns all three on, and the call for row 9 must change nothing.
    dialog.setChecked(1, true);
    dialog.setChecked(9, false); // out of range: nothing
    QCOMPARE(dialog.checkedFlags(), (QList<bool>{true, true, true}));
}

void TestDialogManageList::systemRowsShowTheirMark()
{
    DialogManageList::Config config;
    config.canRename = true;
    config.canEdit = true;
    DialogManageList dialog(config, {"PhoneBook", "Ideas"});
    dialog.setSystemFlags({true});
    QListWidgetItem *item = dialog.listWidget()->item(0);
    // The mark belongs to the display. names() and the rename field give the bare name, so that "
    // (System)" cannot get into the caller's data.
    QCOMPARE(item->text(), QStringLiteral("PhoneBook (System)"));
    QVERIFY(item->font().italic());
    QCOMPARE(item->foreground().color(), QColor(96, 96, 96));
    QCOMPARE(dialog.names().first(), QStringLiteral("PhoneBook"));

    dialog.listWidget()->setCurrentRow(0);
    QCOMPARE(dialog.renameEdit()->text(), QStringLiteral("PhoneBook"));
    QVERIFY(!dialog.renameEdit()->isEnabled());
    QVERIFY(!dialog.editButton()->isEnabled()); // system rows are not edited by default
    QVERIFY(!dialog.deleteButton()->isEnabled());
}

void TestDialogManageList::editHandlerRenamesTheRow()
{
    DialogManageList::Config config;
    config.canEdit = true;
    config.canRename = true;
    config.editOnDoubleClick = true;
    config.editSystemEntries = true;
    DialogManageList dialog(config, {"Calendar", "Ideas"});
    dialog.setSystemFlags({true});
    QList<int> edited;
    // Row 0 gets an empty answer and row 1 a changed name, which covers both outcomes with one
    // handler.
    dialog.editHandler = [&edited](int row, const QString &name) {
        edited.append(row);
        return row == 1 ? name + QStringLiteral("!") : QString();
    };
    dialog.listWidget()->setCurrentRow(0);
    // Enabled on a system row because editSystemEntries is set; with canEdit alone it would be
    // disabled.
    QVERIFY(dialog.editButton()->isEnabled());
    QTest::mouseClick(dialog.editButton(), Qt::LeftButton);
    QCOMPARE(dialog.names().first(), QStringLiteral("Calendar")); // empty answer keeps the name

    dialog.listWidget()->setCurrentRow(1);
    // The dialog must be on screen before visualItemRect() is used, since the double-click needs
    // the row's real position. That rectangle is in viewport coordinates, so the events go to the
    // viewport and not to the list.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect rect = dialog.listWidget()->visualItemRect(dialog.listWidget()->item(1));
    QTest::mouseClick(dialog.listWidget()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(dialog.listWidget()->viewport(), Qt::LeftButton, {}, rect.center());
    // One entry per edit: the button on row 0 and the double-click on row 1. The single click
    // before it opened none.
    QCOMPARE(edited, (QList<int>{0, 1}));
    QCOMPARE(dialog.names().at(1), QStringLiteral("Ideas!"));
    // The rename field takes the new name at once; left stale, it could put the old name back when
    // committed.
    QCOMPARE(dialog.renameEdit()->text(), QStringLiteral("Ideas!"));
}

void TestDialogManageList::vectorHandlersFollowTheRows()
{
    // Declared before the dialog and so destroyed after it, because the wired handlers change this
    // list in place.
    QList<int> records{10, 20, 30};
    DialogManageList::Config config;
    config.multiSelect = true;
    DialogManageList dialog(config, {"10", "20", "30"});
    // Installs handlers that repeat each delete and move on records. The predicate decides per
    // record, and false keeps it.
    wireManageListVectorHandlers<int>(dialog, records, [](const int &r) { return r != 20; });
    select(dialog, {0, 1});
    QMetaObject::invokeMethod(dialog.deleteButton(), "clicked");
    // Row 1 is asked first and 20 is refused, then row 0 with 10 goes, leaving 20 and 30 in both
    // the list and the records.
    QCOMPARE(records, (QList<int>{20, 30}));
    QCOMPARE(dialog.names(), (QStringList{"20", "30"}));
    dialog.listWidget()->setCurrentRow(0);
    QTest::mouseClick(dialog.downButton(), Qt::LeftButton);
    QCOMPARE(records, (QList<int>{30, 20}));
    // Only two records are left, so row 7 matches none: the handler agrees to the delete and
    // leaves the list alone.
    QVERIFY(dialog.deleteHandler(7)); // outside the copy: nothing to keep
    QCOMPARE(records.size(), 2);
}

// Widgets need an application object, which this macro creates before it runs the slots.
QTEST_MAIN(TestDialogManageList)
#include "tst_dialogmanagelist.moc"
