// "Export Notepad" as a user sees and drives it: what it offers, what it reports,
// the columns the folder picker edits, and the browse button's file dialog.

#include "interchange/ui/dialogexportnotepad.h"
#include "platform/dialogs/nativefiledialog.h"
#include "views/window/dialogfolderpicker.h"
#include "views/window/foldertreefixture.h"
#include "views/window/larkfoldertree.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Collects the entries in row order, so a single list comparison checks wording, order and count
// together.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out.append(combo->itemText(i));
    return out;
}

// Clicks Columns... and hands the picker to answer once it is up.
void withPicker(DialogExportNotepad &dialog, const std::function<void(DialogFolderPicker &)> &answer)
{
    bool seen = false;
    // The click below blocks until the picker closes, so the answer must be queued beforehand. The
    // zero timer fires inside the picker's own event loop, when the picker is the active modal
    // widget.
    QTimer::singleShot(0, &dialog, [&] {
        auto *picker = qobject_cast<DialogFolderPicker *>(QApplication::activeModalWidget());
        if (!picker)
            return;
        seen = true;
        answer(*picker);
        // A check that fails inside the answer returns with the picker still open. Rejecting it
        // here lets click() return instead of leaving the test hanging.
        if (picker->isVisible())
            picker->reject();
    });
    dialog.columnsButton()->click();
    // A failure here returns only from this helper; the caller carries on, though the test is
    // already marked as failed.
    QVERIFY(seen);
}

} // namespace

// Each test opens its own dialog over the folder model that init() rebuilds, and passes a pointer
// to a local column list. The picker tests read that list afterwards, since OK in the picker
// writes through the pointer and Cancel must not. The browse test replaces the file dialog with a
// runner function.
class TestDialogExportNotepad : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // The runner outlives the dialog, and one of them captures a test's locals by reference, so it
    // must not stay installed after that test, even a failed one.
    void cleanup() { setFileDialogRunner({}); }
    void offersTheChoices();
    void reportsTheChoices();
    void columnsFromThePicker();
    void cancelledPickerKeepsColumns();
    void browseFillsTheFileName();

private:
    LarkModel m_model;
};

void TestDialogExportNotepad::init()
{
    m_model = LarkModel();
    // The first number is the id used throughout the tests: 2 is Due, 3 is Owner and 4 is Status.
    buildFolders(m_model, {{1, 0, "Root"}, {2, 1, "Due"}, {3, 1, "Owner"}, {4, 1, "Status"}});
}

void TestDialogExportNotepad::offersTheChoices()
{
    QList<LarkGid> columns{2};
    DialogExportNotepad dialog(&m_model, QStringLiteral("MY_NOTES.TXT"), &columns);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export Notepad"));
    QCOMPARE(dialog.size(), QSize(310, 200));
    // Equal minimum and maximum sizes are what stop the user from resizing the dialog; the size
    // check alone would not show that.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QStringList scopes;
    for (int i = 0; i < 3; ++i)
        scopes.append(dialog.scopeButton(i)->text());
    // The doubled ampersand is Qt's escape for a literal one. A single one would turn the next
    // character into a shortcut.
    QCOMPARE(scopes, (QStringList{"All Items in View", "Selected Items", "Selected Items && Subs"}));
    QVERIFY(dialog.scopeButton(0)->isChecked());
    QCOMPARE(itemsOf(dialog.formatCombo()),
             (QStringList{"Larkspan to Larkspan", "Tab Delimited", "Comma Delimited (CSV)"}));
    QCOMPARE(itemsOf(dialog.encodingCombo()), (QStringList{"UTF-8", "ANSI", "UTF-16"}));
    QCOMPARE(dialog.fileNameEdit()->text(), QStringLiteral("MY_NOTES.TXT"));
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels.append(label->text());
    // Comparing the whole list also fails when a label is added or the labels are created in
    // another order.
    QCOMPARE(labels, (QStringList{"Format:", "Export to file:"}));
    for (QPushButton *b : {dialog.okButton(), dialog.cancelButton(), dialog.columnsButton(), dialog.browseButton()})
        QCOMPARE(b->width(), 72);
    QVERIFY(dialog.okButton()->isDefault());
    QCOMPARE(dialog.browseButton()->text(), QStringLiteral("&."));
    QVERIFY(!dialog.browseButton()->icon().isNull());
    // Every control fits the fixed size.
    for (QWidget *w : dialog.findChildren<QWidget *>())
        QVERIFY2(dialog.rect().contains(w->geometry()) || !w->isVisible(), qPrintable(w->objectName()));
}

void TestDialogExportNotepad::reportsTheChoices()
{
    QList<LarkGid> columns;
    DialogExportNotepad dialog(&m_model, QStringLiteral("X.TXT"), &columns);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.exportScope(), 0);
    QTest::mouseClick(dialog.scopeButton(2), Qt::LeftButton);
    dialog.formatCombo()->setCurrentIndex(2);
    dialog.encodingCombo()->setCurrentIndex(1);
    // keyClicks() inserts at the cursor, so the starting name X.TXT has to go first.
    dialog.fileNameEdit()->clear();
    QTest::keyClicks(dialog.fileNameEdit(), QStringLiteral("  out file.csv  "));
    QCOMPARE(dialog.exportScope(), 2);
    QCOMPARE(dialog.exportFormat(), 2);
    QCOMPARE(dialog.exportEncoding(), 1);
    // Blanks at both ends are dropped and the one inside the name stays.
    QCOMPARE(dialog.exportFileName(), QStringLiteral("out file.csv"));
    QTest::mouseClick(dialog.scopeButton(1), Qt::LeftButton);
    QCOMPARE(dialog.exportScope(), 1);
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Follows one edit from start to finish: {2, 3} loses Due and becomes {3}, the click in the tree
// appends Status to give {3, 4}, and moving row 1 up gives {4, 3}, which OK stores in the caller's
// list.
void TestDialogExportNotepad::columnsFromThePicker()
{
    QList<LarkGid> columns{2, 3};
    DialogExportNotepad dialog(&m_model, QStringLiteral("X.TXT"), &columns);
    withPicker(dialog, [&](DialogFolderPicker &picker) {
        QCOMPARE(picker.windowTitle(), QStringLiteral("Export Columns"));
        QCOMPARE(picker.minimumSize(), QSize(400, 280));
        QStringList labels;
        for (const QLabel *label : picker.findChildren<QLabel *>())
            labels.append(label->text());
        QVERIFY(labels.contains("Choose folders to export as columns:"));
        QVERIFY(labels.contains("Available folders:"));
        QVERIFY(labels.contains("Columns to export:"));
        // The pointer is tested first, so a picker without an Up button fails the check instead of
        // crashing.
        QVERIFY(picker.upButton() && picker.upButton()->isVisible());
        QCOMPARE(picker.pickedFolders, (QList<LarkGid>{2, 3}));
        // Remove Due, add Status with a click in the tree, and move it first.
        picker.selectedList()->setCurrentRow(0);
        picker.removeButton()->click();
        LarkFolderTree *tree = picker.folderTree();
        // The click goes to the tree in its own coordinates, at the middle of the folder's text,
        // because that is the spot that adds the folder.
        QTest::mouseClick(tree, Qt::LeftButton, {}, tree->rowTextRect(tree->rowOf(4)).center());
        picker.selectedList()->setCurrentRow(1);
        picker.upButton()->click();
        picker.okButton()->click();
    });
    QCOMPARE(columns, (QList<LarkGid>{4, 3}));
}

void TestDialogExportNotepad::cancelledPickerKeepsColumns()
{
    QList<LarkGid> columns{2, 3};
    DialogExportNotepad dialog(&m_model, QStringLiteral("X.TXT"), &columns);
    withPicker(dialog, [&](DialogFolderPicker &picker) {
        picker.selectedList()->setCurrentRow(0);
        picker.removeButton()->click();
        // The picker has already changed its own list here, which makes the later check on the
        // caller's list meaningful.
        QCOMPARE(picker.pickedFolders, QList<LarkGid>{3});
        picker.cancelButton()->click();
    });
    QCOMPARE(columns, (QList<LarkGid>{2, 3}));
}

void TestDialogExportNotepad::browseFillsTheFileName()
{
    QList<LarkGid> columns;
    DialogExportNotepad dialog(&m_model, QStringLiteral("/tmp/START.TXT"), &columns);
    QString title;
    QStringList filters;
    // Receives the dialog fully set up, so its title and filters can be noted before a file is
    // chosen.
    setFileDialogRunner([&](QFileDialog &fd) {
        title = fd.windowTitle();
        filters = fd.nameFilters();
        fd.selectFile(QStringLiteral("/tmp/chosen.csv"));
        // QFileDialog declares accept() protected while QDialog has it public. Calling through the
        // base reference still reaches the override.
        static_cast<QDialog &>(fd).accept();
        return fd.result();
    });
    dialog.browseButton()->click();
    QCOMPARE(title, QStringLiteral("Export to File"));
    QCOMPARE(filters, (QStringList{"Text Files (*.txt)", "CSV Files (*.csv)", "All Files (*)"}));
    QCOMPARE(dialog.fileNameEdit()->text(), QStringLiteral("/tmp/chosen.csv"));

    setFileDialogRunner([](QFileDialog &fd) {
        static_cast<QDialog &>(fd).reject();
        return fd.result();
    });
    dialog.browseButton()->click();
    // The path from the first click is still there, so a cancelled dialog neither clears nor
    // changes the field.
    QCOMPARE(dialog.fileNameEdit()->text(), QStringLiteral("/tmp/chosen.csv"));
}

// Creates a QApplication before running the tests, which widgets cannot do without.
QTEST_MAIN(TestDialogExportNotepad)
#include "tst_dialogexportnotepad.moc"
