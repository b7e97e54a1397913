// The form of one item's folder values, driven with keys and clicks on real
// document files: what it lists, what a commit writes (and what it leaves
// alone), the editor's keys, and the phone-form mode with its contact renames.

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/form/larkformview.h"
#include "views/grid/larkoutlineview.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// The tests use these ids right after newDocument() without looking the folders up by name, so
// they must match the numbers that createNew() gives its folders.
constexpr LarkGid QuickNotes = 34; // a check-mark folder of every new document
constexpr LarkGid Appointments = 4;
constexpr LarkGid PhoneBook = 13;
constexpr LarkGid Salutation = 136;
constexpr LarkGid JobTitle = 116;
constexpr LarkGid Company = 117;
// Serves as the parent under which lookupRowsOpenNoEditor() creates its lookup folder.
constexpr LarkGid Notes = 2; // the root: no value is ever written there

// SQLite counts every row inserted, updated or deleted since the connection was opened, so only
// the difference between two readings means anything. An UPDATE that writes the same value again
// still counts, which lets a test tell "wrote nothing" from "wrote the same".
int totalChanges(LarkDocument &doc)
{
    return sqlite3_total_changes(LarkDocumentAccess::db(doc).connection());
}

QString storedValue(LarkDocument &doc, LarkGid item, LarkGid folder)
{
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), "SELECT value FROM item_folder_values WHERE item_gid=? AND folder_gid=?", -1,
                       &s, nullptr);
    sqlite3_bind_int64(s, 1, qint64(item));
    sqlite3_bind_int64(s, 2, qint64(folder));
    QString value = QStringLiteral("<none>");
    if (sqlite3_step(s) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    // The connection belongs to the document and stays in use, so the statement must not be left
    // open on it.
    sqlite3_finalize(s);
    return value;
}

// Runs on the document's own connection. That matters for refusedWriteRestoresTheModel(), because
// a TEMP trigger acts only on the connection that created it.
bool exec(LarkDocument &doc, const char *sql)
{
    return sqlite3_exec(LarkDocumentAccess::db(doc).connection(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

// Each test function, and each data row of one, starts from its own new document, so they share
// nothing but the temporary directory, the file counter and the path of the newest file.
class TestLarkFormView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counted up before use, so the files are form1.lkb, form2.lkb and so on, and a data-driven
    // test that runs several times never meets its earlier file.
    int m_fileNumber = 0;
    // Holds the newest file only: reopen() works for the last document made by newDocument(), not
    // for an earlier one.
    QString m_path;

    // Stops the whole run through qFatal() when it fails, since QVERIFY contains a plain return
    // and cannot be used in a function that returns a value.
    std::unique_ptr<LarkDocument> newDocument()
    {
        auto doc = std::make_unique<LarkDocument>();
        m_path = m_dir.filePath(QStringLiteral("form%1.lkb").arg(++m_fileNumber));
        if (!doc->createNew(m_path, QStringLiteral("en")))
            qFatal("cannot create %s", qPrintable(m_path));
        return doc;
    }

    // Gives a document read from disk, so that what a test finds in it was really saved. Forms and
    // grids on the old document hold plain pointers to it, so callers end their scope before they
    // call this.
    std::unique_ptr<LarkDocument> reopen(std::unique_ptr<LarkDocument> &doc)
    {
        // Must come before open(): the old document lets go of the file first. The caller's
        // pointer is null from here until it is assigned the result.
        doc.reset();
        auto again = std::make_unique<LarkDocument>();
        if (!again->open(m_path))
            qFatal("cannot reopen %s", qPrintable(m_path));
        return again;
    }

    // Gives -1 when the folder has no row. Row 0 is the item text, so tests check for a result
    // above 0, which rules out both a missing folder and a mix-up with that row.
    static int rowOf(const LarkFormView &form, LarkGid folder)
    {
        for (int r = 0; r < form.rows().size(); ++r)
            if (form.rows()[r].folderGid == folder)
                return r;
        return -1;
    }

    // Clicks the value cell of a row and types text over what it holds.
    static void typeInto(LarkFormView &form, int row, const QString &text)
    {
        // The rectangle is in the form's own coordinates, and its centre keeps the click clear of
        // cell borders. One click is enough to open the editor on an editable row.
        QTest::mouseClick(&form, Qt::LeftButton, {}, form.valueCellRect(row).center());
        QVERIFY(form.editor());
        // With everything selected, the first key replaces the old text whatever the cursor
        // position or selection was when the editor opened.
        form.editor()->selectAll();
        QTest::keyClicks(form.editor(), text);
    }

    // Has to run before a test clicks or types, as the cells need a laid-out, exposed window to be
    // hit.
    static void showForm(LarkFormView &form)
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

private slots:
    // Qt Test calls this before the other slots and runs none of them if it fails, so no test has
    // to cope with a missing directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void itemWithoutValuesShowsOnlyItsText();
    void phoneFormWithoutFoldersListsEveryFolder();
    void typingTheShownTextWritesNothing();
    void checkMarkRowsStoreTruth_data();
    void checkMarkRowsStoreTruth();
    void tabAndBacktabStayInTheLastAndFirstRow();
    void escapeKeepsTheStoredValue();
    void lookupRowsOpenNoEditor_data();
    void lookupRowsOpenNoEditor();
    void dateRowKeepsTheValuesDetails_data();
    void dateRowKeepsTheValuesDetails();
    void itemTextRowIsOneUndoableEdit();
    void refusedWriteRestoresTheModel();
    void blankPhoneFormInsertsAContactFirst();
    void nameAndCompanyFieldsRenameTheContact_data();
    void nameAndCompanyFieldsRenameTheContact();
    void followsTheGridAndItsDocument();
    void labelColumnWidensForLongLabels_data();
    void labelColumnWidensForLongLabels();
};

// One form is switched between an item with no values and an item with one, so the rows, the note
// and the title are seen to be rebuilt each time.
void TestLarkFormView::itemWithoutValuesShowsOnlyItsText()
{
    auto doc = newDocument();
    const LarkGid bare = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Bare"));
    const LarkGid filed = doc->insertItem(bare, LarkDocument::InsertPlace::After, QStringLiteral("Filed"));
    QVERIFY(doc->setFolderValueText(filed, JobTitle, QStringLiteral("Engineer")));

    LarkFormView form;
    form.setDocument(doc.get());
    form.setCurrentItem(bare);
    // Outside phone-form mode only folders that hold a value get a row, which leaves the item text
    // alone here.
    QCOMPARE(form.rows().size(), 1);
    QCOMPARE(form.rows()[0].label, QStringLiteral("Item Text"));
    QCOMPARE(form.rows()[0].value, QStringLiteral("Bare"));
    QCOMPARE(form.noteText(), QStringLiteral("No folder values for this item."));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form - Bare"));

    form.setCurrentItem(filed);
    QCOMPARE(form.rows().size(), 2);
    QCOMPARE(form.rows()[1].label, QStringLiteral("Job Title"));
    QCOMPARE(form.rows()[1].value, QStringLiteral("Engineer"));
    // The note belongs to the empty case and has to go once there is a folder row to show.
    QVERIFY(form.noteText().isEmpty());

    // A gid the model does not have is no item.
    form.setCurrentItem(987654);
    QCOMPARE(form.currentItem(), LarkGid(0));
    QVERIFY(form.rows().isEmpty());
    QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
}

// A phone form that names no folders falls back to all of them, in outline order, whether or not
// the item has values there.
void TestLarkFormView::phoneFormWithoutFoldersListsEveryFolder()
{
    auto doc = newDocument();
    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Someone"));
    // Added to the model only, with an id of its own and an empty folder list; the file never
    // learns of it, and the test does not reopen the document.
    LarkDocumentAccess::model(*doc).phoneForms.append(PhoneForm{77, QStringLiteral("Empty"), {}});

    LarkFormView form;
    form.setDocument(doc.get());
    form.setFormFolder(77);
    form.setCurrentItem(item);
    QCOMPARE(form.windowTitle(), QStringLiteral("View by Form: Empty"));
    const QList<LarkGid> all = doc->model().foldersInOutlineOrder();
    // The extra row is the item's own text in row 0, so folder i is found in row i + 1 below.
    QCOMPARE(form.rows().size(), all.size() + 1);
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(form.rows()[i + 1].folderGid, all[i]);
        QCOMPARE(form.rows()[i + 1].label, doc->model().folder(all[i])->name);
    }
    // Job Title has no value here and is listed all the same with an empty cell, unlike in the
    // plain form.
    QCOMPARE(form.rows()[rowOf(form, JobTitle)].value, QString());
}

void TestLarkFormView::typingTheShownTextWritesNothing()
{
    auto doc = newDocument();
    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Alpha"));
    QVERIFY(doc->setFolderValueText(item, JobTitle, QStringLiteral("Pilot")));
    // Setting the value above may leave something to undo. Clearing it makes the last check of
    // undoAvailable speak for the form's commits alone.
    doc->clearUndoSnapshot();
    LarkFormView form;
    form.setDocument(doc.get());
    form.setCurrentItem(item);
    showForm(form);
    // Read after all the preparation, so that only writes made through the editor can move the
    // count.
    const int before = totalChanges(*doc);

    // Covers both kinds of row: the item's own text and a folder value.
    for (int row : {0, rowOf(form, JobTitle)}) {
        typeInto(form, row, form.rows()[row].value);
        QTest::keyClick(form.editor(), Qt::Key_Return); // commits and moves on to the next row
        // There are two rows, 0 and 1. Return in row 0 goes to min(1, 1) = 1, and Return in row 1
        // gives min(2, 1) = 1, so the last row is opened again.
        QCOMPARE(form.editRow(), std::min(row + 1, int(form.rows().size()) - 1));
        // Return has left an editor open on the next row. Escape closes it without a commit, so
        // the next round starts with none.
        QTest::keyClick(form.editor(), Qt::Key_Escape);
        QVERIFY(!form.editor());
    }
    QCOMPARE(totalChanges(*doc), before);
    QVERIFY(!doc->undoAvailable);
}

// The true words are typed in different letter cases from the stored "true" or the shown "Yes".
// Text that is neither a yes nor a no word counts as false instead of being refused.
void TestLarkFormView::checkMarkRowsStoreTruth_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("checked");
    QTest::newRow("YES") << QStringLiteral("YES") << true;
    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("no") << QStringLiteral("no") << false;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("anything else") << QStringLiteral("maybe") << false;
}

// Follows one typed word through the model, the table and a reopened file. For example "YES"
// starts from a row showing "No", is stored as "true" and is shown as "Yes" after reopening.
void TestLarkFormView::checkMarkRowsStoreTruth()
{
    QFETCH(QString, typed);
    QFETCH(bool, checked);
    auto doc = newDocument();
    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Task"));
    // Start from the other state, so that every row is a change.
    QVERIFY(doc->setCheckMark(item, QuickNotes, !checked));
    {
        // This form lives in an inner block because it points to the document that reopen()
        // destroys.
        LarkFormView form;
        form.setDocument(doc.get());
        form.setCurrentItem(item);
        showForm(form);
        const int row = rowOf(form, QuickNotes);
        QVERIFY(row > 0);
        // A cleared mark is still a value, so the row is there and reads "No"; only a folder
        // without any value would be left out.
        QCOMPARE(form.rows()[row].value, checked ? QStringLiteral("No") : QStringLiteral("Yes"));
        typeInto(form, row, typed);
        QTest::keyClick(form.editor(), Qt::Key_Return);
        QCOMPARE(LarkModel::isTrueValue(doc->model().folderValue(item, QuickNotes)), checked);
        // The table holds lower-case "true" or "false", never the typed word and not the "Yes" or
        // "No" of the form.
        QCOMPARE(storedValue(*doc, item, QuickNotes), checked ? QStringLiteral("true") : QStringLiteral("false"));
        QVERIFY(doc->undoAvailable);
    }
    doc = reopen(doc);
    QCOMPARE(LarkModel::isTrueValue(doc->model().folderValue(item, QuickNotes)), checked);
    LarkFormView form;
    form.setDocument(doc.get());
    form.setCurrentItem(item);
    QCOMPARE(form.rows()[rowOf(form, QuickNotes)].value, checked ? QStringLiteral("Yes") : QStringLiteral("No"));
}

// Moves through three rows to both ends: moving past an end must neither wrap round nor close the
// editor.
void TestLarkFormView::tabAndBacktabStayInTheLastAndFirstRow()
{
    auto doc = newDocument();
    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Rows"));
    QVERIFY(doc->setFolderValueText(item, Salutation, QStringLiteral("Dr.")));
    QVERIFY(doc->setFolderValueText(item, JobTitle, QStringLiteral("Surgeon")));
    LarkFormView form;
    form.setDocument(doc.get());
    form.setCurrentItem(item);
    showForm(form);
    // Rows 0 to 2 are the item text, Salutation and Job Title, so the last row is the Job Title
    // one that is edited next.
    const int last = int(form.rows().size()) - 1;
    QCOMPARE(last, 2);

    typeInto(form, last, QStringLiteral("Chief"));
    QTest::keyClick(form.editor(), Qt::Key_Tab);
    // Tab has no row to go to, yet it still commits; the editor then comes back on the same row.
    QCOMPARE(form.editRow(), last);
    QVERIFY(form.editor());
    QCOMPARE(form.editor()->selectedText(), QStringLiteral("Chief")); // committed, then opened again
    QCOMPARE(doc->model().folderValue(item, JobTitle).toString(), QStringLiteral("Chief"));

    // Up leads from row 2 to row 1, and the two Backtabs after it lead to row 0 and then nowhere.
    QTest::keyClick(form.editor(), Qt::Key_Up);
    QCOMPARE(form.editRow(), last - 1);
    QTest::keyClick(form.editor(), Qt::Key_Backtab);
    QCOMPARE(form.editRow(), 0);
    QTest::keyClick(form.editor(), Qt::Key_Backtab);
    QCOMPARE(form.editRow(), 0);
    QCOMPARE(form.currentRow(), 0);
    // The item text was never typed over on the way, so the reopened editor still shows it.
    QCOMPARE(form.editor()->text(), QStringLiteral("Rows"));
}

// Escape has to drop the typed text everywhere: the model, the shown row and the file all keep
// "Baker".
void TestLarkFormView::escapeKeepsTheStoredValue()
{
    auto doc = newDocument();
    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Keep"));
    QVERIFY(doc->setFolderValueText(item, JobTitle, QStringLiteral("Baker")));
    LarkFormView form;
    form.setDocument(doc.get());
    form.setCurrentItem(item);
    showForm(form);
    // Taken after "Baker" was stored, so that this write is not counted against the Escape.
    const int before = totalChanges(*doc);
    const int row = rowOf(form, JobTitle);
    typeInto(form, row, QStringLiteral("Butcher"));
    QTest::keyClick(form.editor(), Qt::Key_Escape);
    QVERIFY(!form.editor());
    QCOMPARE(doc->model().folderValue(item, JobTitle).toString(), QStringLiteral("Baker"));
    QCOMPARE(form.rows()[row].value, QStringLiteral("Baker"));
    QCOMPARE(totalChanges(*doc), before);
    QVERIFY(form.isVisible()); // Escape in the editor is not Escape in the form
}

// Each relation mode of a lookup folder gets a run, as the rule that no text editor opens must
// hold for all five.
void TestLarkFormView::lookupRowsOpenNoEditor_data()
{
    QTest::addColumn<int>("relMode");
    QTest::newRow("single lookup") << int(LarkFolder::SingleLookup);
    QTest::newRow("multi-select") << int(LarkFolder::MultiSelect);
    QTest::newRow("back-reference") << int(LarkFolder::BackReference);
    QTest::newRow("linked items") << int(LarkFolder::LinkedItems);
    QTest::newRow("computed lookup") << int(LarkFolder::ComputedLookup);
}

// A lookup value is a reference to another item, so typing free text over it would destroy the
// link. The test tries a click, a double click and F2 in turn.
void TestLarkFormView::lookupRowsOpenNoEditor()
{
    QFETCH(int, relMode);
    auto doc = newDocument();
    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Order"));
    const LarkGid other = doc->insertItem(item, LarkDocument::InsertPlace::After, QStringLiteral("Customer"));
    // Folder, mode and value are set in the model alone, which is enough because the form reads
    // the model and this test never reopens the file.
    const LarkGid lookup = LarkDocumentAccess::model(*doc).createSubFolder(Notes, QStringLiteral("Customer"), LarkFolder::Lookup);
    LarkDocumentAccess::model(*doc).mutableFolder(lookup)->rel_mode = quint8(relMode);
    // The value is the other item's gid written as a decimal number, not that item's text.
    LarkDocumentAccess::model(*doc).setFolderValue(item, lookup, QString::number(other));
    LarkFormView form;
    form.setDocument(doc.get());
    form.setCurrentItem(item);
    showForm(form);
    const int row = rowOf(form, lookup);
    QVERIFY(row > 0);
    // A single lookup shows the text of the item it points to, so the gid is turned into
    // "Customer". What the other modes show is not checked.
    if (relMode == LarkFolder::SingleLookup)
        QCOMPARE(form.rows()[row].value, QStringLiteral("Customer"));

    QTest::mouseClick(&form, Qt::LeftButton, {}, form.valueCellRect(row).center());
    // The click still makes the row current, which is what gives the later F2 a row to act on.
    QCOMPARE(form.currentRow(), row);
    QVERIFY(!form.editor());
    QTest::mouseDClick(&form, Qt::LeftButton, {}, form.valueCellRect(row).center());
    QVERIFY(!form.editor());
    QTest::keyClick(&form, Qt::Key_F2);
    QVERIFY(!form.editor());
    // None of the three attempts may have replaced the gid.
    QCOMPARE(doc->model().folderValue(item, lookup).toString(), QString::number(other));
}

// Slots are five minutes long and counted from 1 at midnight, so an hour is 12 slots and 09:00 is
// 9 * 12 + 1 = 109.
void TestLarkFormView::dateRowKeepsTheValuesDetails_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("endSlot");
    // The appointment starts at 09:00 (slot 109) and lasts an hour (slot 121).
    QTest::newRow("another day") << QStringLiteral("2026-03-11") << QStringLiteral("2026-03-11") << 109 << 121;
    // A date with slashes is read month first and stored in ISO form: 3/12/2026 becomes
    // 2026-03-12.
    QTest::newRow("written the other way") << QStringLiteral("3/12/2026") << QStringLiteral("2026-03-12") << 109 << 121;
    // Typed times replace both ends: 10:00 is 10 * 12 + 1 = 121, and 11:30 is 11 * 12 + 6 + 1 =
    // 139. Only the date part is expected in the text.
    QTest::newRow("with new times") << QStringLiteral("2026-03-11 10:00-11:30") << QStringLiteral("2026-03-11") << 121
                                    << 139;
    // Text that holds no date is kept as typed, and the times stay what they were.
    QTest::newRow("no date") << QStringLiteral("next week") << QStringLiteral("next week") << 109 << 121;
}

// Typing a new date rewrites the value's text, but the recurrence and the warning sit in separate
// details that a plain text write could lose. They are read back from the file to show that they
// survive.
void TestLarkFormView::dateRowKeepsTheValuesDetails()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, startSlot);
    QFETCH(int, endSlot);
    auto doc = newDocument();
    const LarkGid appt = doc->createAppointmentItem(QDate(2026, 3, 4), QTime(9, 0), 60);
    QVERIFY(appt != 0);
    QVERIFY(doc->setItemText(appt, QStringLiteral("Stand-up")));
    FolderValueDetails weekly = doc->model().folderValueDetails(appt, Appointments);
    // Ties the slot numbers in the data rows to the appointment created at 09:00; if this fails,
    // the expected slots are wrong too.
    QCOMPARE(weekly.start_time, 109);
    weekly.recurring_type = FolderValueDetails::Weekly;
    weekly.recurring_interval = 1;
    weekly.advance_warning = 2;
    const QString before = doc->model().folderValue(appt, Appointments).toString();
    // The details go to the file and to the model in two separate calls. The form works from the
    // model, and the reopened document from the file, so both need the weekly recurrence. The text
    // is passed unchanged.
    QVERIFY(LarkDocumentAccess::db(*doc).saveFolderValue(appt, Appointments, before, weekly));
    LarkDocumentAccess::model(*doc).setFolderValueDetails(appt, Appointments, weekly);
    {
        LarkFormView form;
        form.setDocument(doc.get());
        form.setCurrentItem(appt);
        showForm(form);
        typeInto(form, rowOf(form, Appointments), typed);
        QTest::keyClick(form.editor(), Qt::Key_Return);
    }
    doc = reopen(doc);
    // Only the beginning is compared, so the stored text may go on after the date.
    QCOMPARE(doc->model().folderValue(appt, Appointments).toString().left(stored.size()), stored);
    const FolderValueDetails after = doc->model().folderValueDetails(appt, Appointments);
    QCOMPARE(after.start_time, startSlot);
    QCOMPARE(after.end_time, endSlot);
    // A value edited through the form stays a weekly one with its interval and its warning,
    // whatever was typed.
    QCOMPARE(after.recurring_type, int(FolderValueDetails::Weekly));
    QCOMPARE(after.recurring_interval, 1);
    QCOMPARE(after.advance_warning, 2);
}

// Editing the text also changes the formatting, and both have to come back with a single undo.
void TestLarkFormView::itemTextRowIsOneUndoableEdit()
{
    auto doc = newDocument();
    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Bold tail here"));
    FormatRun plain;
    FormatRun bold;
    // The run starts at the "h" of "here", position 10 of 14. "Short" has only 5 characters, so
    // after the edit this run would begin beyond the text.
    bold.charPos = 10;
    bold.styleMask = 4;
    bold.styleFlags = 1;
    QVERIFY(doc->saveItemContent(item, QStringLiteral("Bold tail here"), {plain, bold}, {}));
    LarkFormView form;
    form.setDocument(doc.get());
    form.setCurrentItem(item);
    showForm(form);
    typeInto(form, 0, QStringLiteral("Short"));
    QTest::keyClick(form.editor(), Qt::Key_Return);
    QCOMPARE(doc->model().item(item)->text, QStringLiteral("Short"));
    QCOMPARE(doc->model().item(item)->formatRuns, QList<FormatRun>{plain}); // the run past the end is gone

    // Called once: the text and the dropped run must both belong to the same undo step.
    QVERIFY(doc->performUndo());
    QCOMPARE(doc->model().item(item)->text, QStringLiteral("Bold tail here"));
    QCOMPARE(doc->model().item(item)->formatRuns.size(), 2);
    QCOMPARE(form.rows()[0].value, QStringLiteral("Bold tail here")); // the undo's change reached the form
}

// When the database refuses a value, the model must not keep it, or the screen would show
// something the file does not have.
void TestLarkFormView::refusedWriteRestoresTheModel()
{
    auto doc = newDocument();
    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Locked out"));
    // Stored before the triggers exist, as they would refuse this write as well.
    QVERIFY(doc->setFolderValueText(item, JobTitle, QStringLiteral("Clerk")));
    // RAISE(ABORT) makes the statement fail and takes back its changes. Being TEMP, the trigger is
    // not part of the document file.
    QVERIFY(exec(*doc, "CREATE TEMP TRIGGER refuse_values BEFORE UPDATE ON item_folder_values "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The second trigger covers a write done as an INSERT, so the refusal does not depend on which
    // statement the document uses.
    QVERIFY(exec(*doc, "CREATE TEMP TRIGGER refuse_new_values BEFORE INSERT ON item_folder_values "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    LarkFormView form;
    // Connected before the form gets its document, so the count of 1 below also shows that loading
    // the item gave no message.
    QSignalSpy messages(&form, &LarkFormView::statusMessage);
    form.setDocument(doc.get());
    form.setCurrentItem(item);
    showForm(form);
    const int row = rowOf(form, JobTitle);
    typeInto(form, row, QStringLiteral("Manager"));
    QTest::keyClick(form.editor(), Qt::Key_Return);
    QCOMPARE(doc->model().folderValue(item, JobTitle).toString(), QStringLiteral("Clerk"));
    // The row has to be read again from the restored model; checking the model alone would miss a
    // form still showing "Manager".
    QCOMPARE(form.rows()[row].value, QStringLiteral("Clerk"));
    QCOMPARE(messages.count(), 1);
    QVERIFY(!messages.first().at(0).toString().isEmpty());
}

// With no contact to edit, a click in a field has to create one first and then open the editor in
// that field. The form does not insert by itself: it has the grid send requestInsertFirst.
void TestLarkFormView::blankPhoneFormInsertsAContactFirst()
{
    auto doc = newDocument();
    // Declared before the grid and the form so that it is destroyed after them. In the other order
    // the host would delete its children, which are local variables here.
    QWidget host;
    host.resize(600, 400);
    LarkOutlineView grid(&host);
    grid.setGeometry(0, 0, 300, 400);
    grid.setOutlineMode(OutlinePhonebook);
    grid.setModel(&doc->model());
    grid.setViewFolders({PhoneBook});
    LarkGid inserted = 0;
    bool askedFromForm = false;
    // What the view panel does for the form: a new first contact, current before the signal returns.
    connect(&grid, &LarkOutlineView::requestInsertFirst, &grid, [&] {
        // The property is read while the signal is being handled, the only moment at which it is
        // expected to be set.
        askedFromForm = grid.property("_lkInsertFromBlankPhoneForm").toBool();
        inserted = doc->insertItem(0, LarkDocument::InsertPlace::After, QString());
        // The check mark puts the new item into the phone book, so it has to be set before
        // refresh() can list it, and the item has to be listed before it is made current.
        doc->setCheckMark(inserted, PhoneBook, true);
        grid.refresh();
        grid.setCurrentItem(inserted);
    });
    LarkFormView form(&host);
    form.setGeometry(300, 0, 300, 400);
    form.setDocument(doc.get());
    form.setFormFolder(doc->model().activePhoneFormId);
    form.setGrid(&grid);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(form.isPhoneForm());
    // The phone form lists its fields even with no current item, which is what makes the click
    // below possible.
    QCOMPARE(form.currentItem(), LarkGid(0));
    QCOMPARE(form.rows()[0].label, QStringLiteral("Name (Last, First)"));
    const int row = rowOf(form, Company);
    QVERIFY(row > 0);

    // By the time the click returns, the lambda has run, the form has followed the grid to the new
    // contact, and the editor is open in the Company row.
    QTest::mouseClick(&form, Qt::LeftButton, {}, form.valueCellRect(row).center());
    QVERIFY(inserted != 0);
    QVERIFY(askedFromForm);
    // The mark on the grid must be gone again, or a later insert from elsewhere would pass for one
    // from the form.
    QVERIFY(!grid.property("_lkInsertFromBlankPhoneForm").toBool());
    QCOMPARE(form.currentItem(), inserted);
    QCOMPARE(form.editRow(), row);
    QVERIFY(form.editor());
    // Typed straight into the editor that the first click opened; a second click would hide a
    // failure to open it.
    QTest::keyClicks(form.editor(), QStringLiteral("Acme"));
    QTest::keyClick(form.editor(), Qt::Key_Return);
    QCOMPARE(doc->model().folderValue(inserted, Company).toString(), QStringLiteral("Acme"));
    // A contact without a name takes its company's.
    QCOMPARE(doc->model().item(inserted)->text, doc->model().contactDisplayNameOfItem(inserted));
    QVERIFY(!doc->model().item(inserted)->text.isEmpty());
    // The rename must not move the grid away from the contact.
    QCOMPARE(grid.currentItem(), inserted);
}

// A name field renames the contact to the trimmed text, unless that is blank. The company steps in
// only for a contact called "No Name", so "Jones" stays "Jones".
void TestLarkFormView::nameAndCompanyFieldsRenameTheContact_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<LarkGid>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("name field, trimmed") << QStringLiteral("Old") << JobTitle << QStringLiteral("  Smith, Ann  ") << true;
    QTest::newRow("blank name field") << QStringLiteral("Old") << JobTitle << QStringLiteral("   ") << false;
    QTest::newRow("company of No Name") << QStringLiteral("No Name") << Company << QStringLiteral("Acme") << true;
    QTest::newRow("company of a named contact") << QStringLiteral("Jones") << Company << QStringLiteral("Acme")
                                                << false;
}

// Checks the contact's text after a commit in the model and then in the file, for fields that may
// rename it and for cases that must leave it alone.
void TestLarkFormView::nameAndCompanyFieldsRenameTheContact()
{
    QFETCH(QString, before);
    QFETCH(LarkGid, field);
    QFETCH(QString, typed);
    QFETCH(bool, renamed);
    auto doc = newDocument();
    // A name field: the form tells one by its folder's name.
    LarkDocumentAccess::model(*doc).mutableFolder(JobTitle)->name = QStringLiteral("Full Name");
    const LarkGid contact = doc->insertItem(0, LarkDocument::InsertPlace::After, before);
    // Without the mark the contact would not appear in the phone book grid and could not become
    // its current item.
    QVERIFY(doc->setCheckMark(contact, PhoneBook, true));
    QString expected = before;
    {
        LarkOutlineView grid;
        grid.setOutlineMode(OutlinePhonebook);
        grid.setModel(&doc->model());
        grid.setViewFolders({PhoneBook});
        grid.refresh();
        // Made current before the form is given the grid, so the check further down shows that
        // setGrid() takes over the current item at once.
        grid.setCurrentItem(contact);
        LarkFormView form;
        form.setDocument(doc.get());
        form.setFormFolder(doc->model().activePhoneFormId);
        form.setGrid(&grid);
        QCOMPARE(form.currentItem(), contact);
        showForm(form);
        const int row = rowOf(form, field);
        QVERIFY(row > 0);
        typeInto(form, row, typed);
        QTest::keyClick(form.editor(), Qt::Key_Return);
        if (renamed)
            expected = field == Company ? doc->model().contactDisplayNameOfItem(contact) : typed.trimmed();
        QCOMPARE(doc->model().item(contact)->text, expected);
    }
    // The expected name came from the model itself, so this pins it to the typed company and keeps
    // the test from agreeing with a wrong display name.
    if (renamed && field == Company)
        QCOMPARE(expected, QStringLiteral("Acme"));
    doc = reopen(doc);
    QCOMPARE(doc->model().item(contact)->text, expected);
}

// The form follows whichever grid it was given last, copes with that grid's deletion, and hears of
// changes to the document by itself.
void TestLarkFormView::followsTheGridAndItsDocument()
{
    auto doc = newDocument();
    const LarkGid a = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("A"));
    const LarkGid b = doc->insertItem(a, LarkDocument::InsertPlace::After, QStringLiteral("B"));
    LarkOutlineView grid;
    grid.setModel(&doc->model());
    // No view folders are set, so without this the grid would not list the two plain items.
    grid.setShowAllWithoutFolder(true);
    grid.refresh();
    // On the heap so that it can be deleted in the middle of the test while the form still refers
    // to it.
    auto grid2 = std::make_unique<LarkOutlineView>();
    QWidget host;
    LarkFormView form(&host);
    form.setDocument(doc.get());
    form.setGrid(&grid);
    grid.setCurrentItem(b);
    QCOMPARE(form.currentItem(), b);
    // A change made elsewhere shows at once.
    QVERIFY(doc->setFolderValueText(b, JobTitle, QStringLiteral("Pilot")));
    QCOMPARE(form.rows()[rowOf(form, JobTitle)].value, QStringLiteral("Pilot"));
    // Another grid takes over; the first one is no longer followed.
    form.setGrid(grid2.get());
    grid.setCurrentItem(a);
    // The form stays on b although the first grid has moved to a; the second grid has no model and
    // offers nothing to show.
    QCOMPARE(form.currentItem(), b);
    grid2.reset();
    // Deleting the grid clears the form's pointer to it, so the form is not left with a dangling
    // one.
    QCOMPARE(form.grid(), nullptr);
    // The item goes away: the form shows nothing.
    QVERIFY(doc->deleteItems({b}));
    form.refresh();
    QCOMPARE(form.currentItem(), LarkGid(0));
    QVERIFY(form.rows().isEmpty());
}

// The last name repeats a long label four times, so that it needs more than half of the form's
// width.
void TestLarkFormView::labelColumnWidensForLongLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    QTest::newRow("short") << QStringLiteral("Job") << true;
    QTest::newRow("German") << QStringLiteral("Bundesland - Geschäftlich") << true;
    QTest::newRow("longer than half") << QStringLiteral("Bundesland - Geschäftlich ").repeated(4) << false;
}

void TestLarkFormView::labelColumnWidensForLongLabels()
{
    // Three tenths of the width while every label fits there; up to half of it
    // for a label that would be cut.
    QFETCH(QString, name);
    QFETCH(bool, fits);
    auto doc = newDocument();
    // A copy is changed and handed to updateFolder(), so the new name goes through the document.
    LarkFolder folder = *doc->model().folder(JobTitle);
    folder.name = name;
    QVERIFY(doc->updateFolder(folder));
    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Someone"));
    QVERIFY(doc->setFolderValueText(item, JobTitle, QStringLiteral("Engineer")));

    LarkFormView form;
    form.resize(360, 400);
    form.setDocument(doc.get());
    form.setCurrentItem(item);
    showForm(form);
    const int row = rowOf(form, JobTitle);
    QVERIFY(row > 0);
    // The value cell begins where the label column ends, so its left edge is the width of that
    // column.
    const int label = form.valueCellRect(row).left();
    // The form allows 10 pixels beside the label's text; the two must change together.
    const int needed = form.fontMetrics().horizontalAdvance(name) + 10;
    const int width = form.usableWidth();
    QVERIFY(label >= width * 30 / 100);
    // With a usable width of 360 the column starts at 108. A label that needs 150 widens it to
    // 150, and one that needs 700 stops at half, 180, and is cut.
    if (fits)
        QCOMPARE(label, std::max(width * 30 / 100, needed));
    else
        QCOMPARE(label, width / 2);
}

// Supplies main(). The moc output has to be included at the end because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(TestLarkFormView)
#include "tst_larkformview.moc"
