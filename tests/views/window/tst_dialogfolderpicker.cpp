/*
 * Checks that the folder picker's gid list, the names it shows and its buttons' enabled states
 * stay in step. Each test starts from the same small folder model, builds its own picker with the
 * options under test, then clicks or writes pickedFolders and compares the result. A direct write
 * to pickedFolders reaches the list widget only through refreshSelectedList(), so that call
 * follows each such write. Tests that click in the tree show the window and wait for its exposure
 * first.
 */
#include "foldertreefixture.h"

#include "views/window/dialogfolderpicker.h"
#include "views/window/larkfoldertree.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The folder picker driven as a user drives it: clicks in the tree, the list's
// buttons, and the picked gids it hands back.
class TestDialogFolderPicker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void clickAddsOnceAndMarksTheTree();
    void addButtonTakesTheTreeSelection();
    void withoutClickToAddAClickOnlySelects();
    void missingFolderShowsItsGid();
    void removeAndReorder();
    void viewOnlyMode();

private:
    static QStringList shownNames(const DialogFolderPicker &picker);
    void clickFolder(DialogFolderPicker &picker, LarkGid gid, Qt::KeyboardModifiers mods = {});

    LarkModel m_model;
};

// Qt Test calls this before each test function. Pickers are locals of the tests, so none still
// points at m_model when it is replaced here.
void TestDialogFolderPicker::init()
{
    m_model = LarkModel();
    // Entries are gid, parent gid and name, with parent 0 for the root. Name, Phone and Ideas are
    // siblings under Top, in that row order.
    buildFolders(m_model, {{1, 0, "Root"}, {2, 1, "Top"}, {10, 2, "Name"}, {11, 2, "Phone"}, {12, 2, "Ideas"}});
}

// Reads the names from the list widget, not from pickedFolders, so a test can compare the two.
QStringList TestDialogFolderPicker::shownNames(const DialogFolderPicker &picker)
{
    QStringList names;
    for (int i = 0; i < picker.selectedList()->count(); ++i)
        names.append(picker.selectedList()->item(i)->text());
    return names;
}

// Returns void because QVERIFY2 leaves the function without a value when the gid has no row.
void TestDialogFolderPicker::clickFolder(DialogFolderPicker &picker, LarkGid gid, Qt::KeyboardModifiers mods)
{
    LarkFolderTree *tree = picker.folderTree();
    const int row = tree->rowOf(gid);
    QVERIFY2(row >= 0, qPrintable(QString::number(gid)));
    // The centre of the row's text keeps the click away from the expander.
    QTest::mouseClick(tree, Qt::LeftButton, mods, tree->rowTextRect(row).center());
}

void TestDialogFolderPicker::clickAddsOnceAndMarksTheTree()
{
    FolderPickerOptions options;
    DialogFolderPicker picker(&m_model, options);
    picker.resize(600, 400);
    picker.refreshSelectedList();
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QVERIFY(!picker.okButton()->isEnabled()); // nothing picked yet

    clickFolder(picker, 11);
    clickFolder(picker, 11);
    clickFolder(picker, 10);
    // The second click on 11 adds nothing, and the order is that of the clicks, not of the rows:
    // 11 before 10.
    QCOMPARE(picker.pickedFolders, (QList<LarkGid>{11, 10}));
    QCOMPARE(shownNames(picker), (QStringList{"Phone", "Name"}));
    QVERIFY(picker.okButton()->isEnabled());

    // The tree only shows here and ticks the picked folders in green.
    LarkFolderTree *tree = picker.folderTree();
    QVERIFY(tree->readOnly);
    QCOMPARE(tree->markedFolders, (QSet<LarkGid>{10, 11}));
    const QImage image = tree->grab().toImage();
    const QRect phone = tree->rowTextRect(tree->rowOf(11));
    bool green = false;
    // Scans the leftmost 16 pixels over the height of Phone's row and stops at the first exact
    // match, so a blended edge pixel does not count.
    for (int x = 0; x < 16 && !green; ++x)
        for (int y = phone.top(); y <= phone.bottom() && !green; ++y)
            green = image.pixelColor(x, y) == QColor(30, 142, 62);
    QVERIFY(green);

    QTest::mouseClick(picker.okButton(), Qt::LeftButton);
    QCOMPARE(picker.result(), int(QDialog::Accepted));
}

void TestDialogFolderPicker::addButtonTakesTheTreeSelection()
{
    FolderPickerOptions options;
    options.clickToAdd = false;
    DialogFolderPicker picker(&m_model, options);
    picker.pickedFolders = {11};
    picker.refreshSelectedList();
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    clickFolder(picker, 12);
    // Ctrl extends the selection and leaves 12 current, which is why 12 comes before 10 in the
    // result although its row is lower.
    clickFolder(picker, 10, Qt::ControlModifier);
    clickFolder(picker, 11, Qt::ControlModifier);
    QTest::mouseClick(picker.addButton(), Qt::LeftButton);
    // The current folder first, then the others in row order; 11 was there.
    QCOMPARE(picker.pickedFolders, (QList<LarkGid>{11, 12, 10}));
}

void TestDialogFolderPicker::withoutClickToAddAClickOnlySelects()
{
    FolderPickerOptions options;
    options.clickToAdd = false;
    DialogFolderPicker picker(&m_model, options);
    picker.refreshSelectedList();
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    clickFolder(picker, 12);
    QVERIFY(picker.pickedFolders.isEmpty());
    QCOMPARE(picker.folderTree()->currentFolder(), LarkGid(12));
    LarkFolderTree *tree = picker.folderTree();
    // With clickToAdd off, a double click still adds the folder.
    QTest::mouseDClick(tree, Qt::LeftButton, {}, tree->rowTextRect(tree->rowOf(12)).center());
    QCOMPARE(picker.pickedFolders, (QList<LarkGid>{12}));
}

void TestDialogFolderPicker::missingFolderShowsItsGid()
{
    DialogFolderPicker picker(&m_model, FolderPickerOptions());
    // No folder has gid 99999; it keeps its place in the list, so rows and picked gids still match
    // by index.
    picker.pickedFolders = {99999, 10};
    picker.refreshSelectedList();
    QCOMPARE(shownNames(picker), (QStringList{"99999", "Name"}));
}

void TestDialogFolderPicker::removeAndReorder()
{
    FolderPickerOptions options;
    options.showReorder = true;
    DialogFolderPicker picker(&m_model, options);
    QVERIFY(picker.upButton() && picker.downButton());
    picker.pickedFolders = {10, 11, 12};
    picker.refreshSelectedList();
    QListWidget *list = picker.selectedList();
    // Three folders are picked but no row is selected, and Remove depends on the selection.
    QVERIFY(!picker.removeButton()->isEnabled());

    list->setCurrentRow(0);
    QTest::mouseClick(picker.upButton(), Qt::LeftButton); // first: nothing
    QCOMPARE(picker.pickedFolders, (QList<LarkGid>{10, 11, 12}));
    QTest::mouseClick(picker.downButton(), Qt::LeftButton);
    QCOMPARE(picker.pickedFolders, (QList<LarkGid>{11, 10, 12}));
    // The current row follows the moved folder: 10 went from row 0 to row 1, so a further click
    // would move it again.
    QCOMPARE(list->currentRow(), 1);
    list->setCurrentRow(2);
    QTest::mouseClick(picker.downButton(), Qt::LeftButton); // last: nothing
    QCOMPARE(picker.pickedFolders, (QList<LarkGid>{11, 10, 12}));

    QVERIFY(picker.removeButton()->isEnabled());
    // Row 2 is still selected from setCurrentRow(). The rows now hold 11, 10, 12; removing rows 0
    // and 2 together must leave 10, although taking out row 0 first shifts 12 up to row 1.
    list->clearSelection();
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    QTest::mouseClick(picker.removeButton(), Qt::LeftButton);
    QCOMPARE(picker.pickedFolders, (QList<LarkGid>{10}));
    QVERIFY(picker.okButton()->isEnabled());
    list->setCurrentRow(0);
    QTest::mouseClick(picker.removeButton(), Qt::LeftButton);
    QVERIFY(picker.pickedFolders.isEmpty());
    QVERIFY(!picker.okButton()->isEnabled());
    QVERIFY(!picker.removeButton()->isEnabled());
}

void TestDialogFolderPicker::viewOnlyMode()
{
    FolderPickerOptions options;
    options.viewOnly = true;
    options.showName = true;
    DialogFolderPicker picker(&m_model, options);
    QVERIFY(picker.nameEdit && picker.nameEdit->isReadOnly());
    QCOMPARE(picker.cancelButton()->text(), QStringLiteral("&Close"));
    QVERIFY(!picker.okButton()->isEnabled());
    // isHidden() tests the explicit hide; isVisible() would be false for every button here, as
    // this dialog is never shown.
    QVERIFY(picker.addButton()->isHidden() && picker.removeButton()->isHidden());
    picker.pickedFolders = {10};
    picker.refreshSelectedList();
    QVERIFY(picker.okButton()->isEnabled()); // the refresh has the last word
    // The button reads Close in this mode but still rejects the dialog.
    QTest::mouseClick(picker.cancelButton(), Qt::LeftButton);
    QCOMPARE(picker.result(), int(QDialog::Rejected));
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(TestDialogFolderPicker)
#include "tst_dialogfolderpicker.moc"
