/*
 * Checks the list of dates related to an item, and the add and edit form it opens, against a real
 * document in a temporary folder. Rows are saved straight into the document, the list dialog is
 * opened for one item, and its buttons are clicked while a callback fills in and closes the form.
 * The outcome is then read twice, from the document and from the lines in the list, so a write
 * that the list does not show, or the reverse, is caught. One test makes SQLite refuse a query, to
 * see that a failed write is reported and harms no row.
 */
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/calendar/dialogaddrelateddate.h"
#include "views/calendar/dialogshowrelateddates.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include "modaldriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// Dates are stored as text in this form, so the expected rows can be compared with it directly.
const QString kToday = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));

// Builds a row with only the fields a test cares about. Those left out are empty strings, which is
// also how the dialog stores a field that was not filled in.
RelatedDate related(int id, LarkGid item, const QString &description, const QString &date,
                    const QString &start = {}, const QString &end = {}, const QString &notes = {})
{
    return RelatedDate{id, item, description, date, start, end, notes};
}

QStringList listLines(const DialogShowRelatedDates &dialog)
{
    QStringList lines;
    for (int i = 0; i < dialog.list()->count(); ++i)
        lines << dialog.list()->item(i)->text();
    return lines;
}

// Refuses any statement that asks for a largest value, so the next free id
// cannot be read while rows can still be written.
int denyMax(void *, int action, const char *, const char *function, const char *, const char *)
{
    // For SQLITE_FUNCTION the function's name comes in the second text argument, which is the one
    // compared here. The comparison ignores case, so MAX is refused as well as max, and anything
    // else goes through.
    return action == SQLITE_FUNCTION && function && qstricmp(function, "max") == 0 ? SQLITE_DENY : SQLITE_OK;
}

} // namespace

class TestRelatedDates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void listLinesShowWhatIsStored();
    void headingCutsAndEscapesTheItemText();
    void addWritesWhenDateOrDescriptionIsGiven();
    void editKeepsTheRowAndFillsAnEmptyDate();
    void deletingTheLastRowDisablesEditAndDelete();
    void failedWritesAreReportedAndNothingIsReplaced();

private:
    // Members are destroyed in reverse order, so the document goes before the folder that holds
    // its file, the same order as in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
};

void TestRelatedDates::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_doc = std::make_unique<LarkDocument>();
    // A new document for each test lets the tests use fixed ids such as 1 and 140 without meeting
    // each other's rows.
    QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("related.lkb")), QStringLiteral("en")));
}

void TestRelatedDates::cleanup()
{
    // The document has to close its file before QTemporaryDir deletes the folder; some systems do
    // not remove a file that is still open.
    m_doc.reset();
    m_dir.reset();
}

void TestRelatedDates::listLinesShowWhatIsStored()
{
    // At 51 characters this is longer than the 40 the list shows, so the line must end in "minutes
    // befor" and the bracket.
    const QString notes = QStringLiteral("Terminal 2, gate closes 40 minutes before departure");
    // The rows are saved as 3, 1, 2 so that neither the order of saving nor the order of the dates
    // could give the expected list by chance.
    QVERIFY(m_doc->saveRelatedDate(related(3, 140, QStringLiteral("Flight"), QStringLiteral("2026-05-01"),
                                           QStringLiteral("9:00 AM"), {}, notes)));
    QVERIFY(m_doc->saveRelatedDate(related(1, 140, QStringLiteral("Hotel"), QStringLiteral("2026-05-02"))));
    // The spaces around Dinner are kept. Two spaces set off the description, so three stand before
    // the word in the expected line, and one after it.
    QVERIFY(m_doc->saveRelatedDate(related(2, 140, QStringLiteral(" Dinner "), QStringLiteral("2026-05-02"),
                                           QStringLiteral("7 pm"), QStringLiteral("9 pm"))));
    // This row belongs to another item and must not be listed.
    QVERIFY(m_doc->saveRelatedDate(related(4, 150, QStringLiteral("Other item"), QStringLiteral("2026-05-03"))));

    DialogShowRelatedDates dialog(m_doc.get(), 140, QStringLiteral("Trip"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Related Dates"));
    // In id order, texts as stored.
    QCOMPARE(listLines(dialog), (QStringList{QStringLiteral("2026-05-02  Hotel"),
                                             QStringLiteral("2026-05-02 7 pm-9 pm   Dinner "),
                                             QStringLiteral("2026-05-01 9:00 AM  Flight  (") + notes.left(40)
                                                 + QLatin1Char(')')}));
    // Opening the list selects nothing, and Edit and Delete need a current row.
    QVERIFY(!dialog.editButton()->isEnabled());
    QVERIFY(!dialog.deleteButton()->isEnabled());
    dialog.list()->setCurrentRow(1);
    QVERIFY(dialog.editButton()->isEnabled());
    QVERIFY(dialog.deleteButton()->isEnabled());
}

void TestRelatedDates::headingCutsAndEscapesTheItemText()
{
    // Of the 100 characters the heading keeps 60, with nothing added to mark the cut.
    const QString longText = QString(100, QLatin1Char('x'));
    DialogShowRelatedDates list(m_doc.get(), 140, longText);
    auto *heading = list.findChild<QLabel *>();
    QCOMPARE(heading->text(), QStringLiteral("Dates related to: <b>%1</b>").arg(QString(60, QLatin1Char('x'))));

    // The heading is rich text because of its own bold tag, so the item's text must be escaped or
    // its tags would be taken as markup.
    DialogAddRelatedDate add(QStringLiteral("<i>Trip</i> & more"));
    QCOMPARE(add.headingLabel()->text(), QStringLiteral("Related to: <b>&lt;i&gt;Trip&lt;/i&gt; &amp; more</b>"));
    add.show();
    // The tag is shown as text, not as italics.
    QVERIFY(add.headingLabel()->grab().width() > 0);
    QCOMPARE(add.windowTitle(), QStringLiteral("Add Related Date"));
    QCOMPARE(add.dateEdit()->date(), QDate::currentDate());
    QCOMPARE(add.focusWidget(), add.descriptionEdit());
}

void TestRelatedDates::addWritesWhenDateOrDescriptionIsGiven()
{
    // The largest id in the table belongs to another item. The new row must still get 8, as ids
    // are shared by all items and saving with a used one would hit that item's row.
    QVERIFY(m_doc->saveRelatedDate(related(7, 150, QStringLiteral("Someone else's"), QStringLiteral("2026-01-01"))));
    DialogShowRelatedDates dialog(m_doc.get(), 140, QStringLiteral("Trip"));

    // An empty description with today's date still makes a row.
    whenModal<DialogAddRelatedDate>([](DialogAddRelatedDate *add) {
        add->startEdit()->setText(QStringLiteral(" 9:00 AM "));
        buttonByText(add, QStringLiteral("&OK"))->click();
    });
    // The callback has to be set before this click, because the form is opened and answered within
    // it: the lines after it already expect the row to be there.
    dialog.addButton()->click();
    QCOMPARE(m_doc->relatedDatesOf(140), (QList<RelatedDate>{related(8, 140, {}, kToday, QStringLiteral("9:00 AM"))}));
    // The time was trimmed from " 9:00 AM ". With no description the line ends in the two spaces
    // that would have stood before it.
    QCOMPARE(listLines(dialog), QStringList{kToday + QStringLiteral(" 9:00 AM  ")});

    // Neither date nor description: nothing is written.
    whenModal<DialogAddRelatedDate>([](DialogAddRelatedDate *add) {
        // The form opens on today's date, so the date has to be emptied on purpose. Notes alone do
        // not make a row.
        add->dateEdit()->setDate(QDate());
        add->notesEdit()->setPlainText(QStringLiteral("only notes"));
        buttonByText(add, QStringLiteral("&OK"))->click();
    });
    dialog.addButton()->click();
    QCOMPARE(m_doc->relatedDatesOf(140).size(), 1);

    // Cancel writes nothing either.
    whenModal<DialogAddRelatedDate>([](DialogAddRelatedDate *add) {
        add->descriptionEdit()->setText(QStringLiteral("Flight"));
        buttonByText(add, QStringLiteral("&Cancel"))->click();
    });
    dialog.addButton()->click();
    QCOMPARE(m_doc->relatedDatesOf(140).size(), 1);
    QCOMPARE(m_doc->relatedDatesOf(150).size(), 1);
    // Neither leaving the form empty nor cancelling it counts as a failure.
    QVERIFY(dialog.errorLabel()->isHidden());
}

void TestRelatedDates::editKeepsTheRowAndFillsAnEmptyDate()
{
    // This row has no date, which the form cannot tell from a new one: it offers today, and OK
    // then stores today.
    QVERIFY(m_doc->saveRelatedDate(related(5, 140, QStringLiteral("Visa"), QString(), {}, {},
                                           QStringLiteral("bring photos"))));
    DialogShowRelatedDates dialog(m_doc.get(), 140, QStringLiteral("Trip"));
    dialog.list()->setCurrentRow(0);

    // These carry what the form showed out of the callback, so that it can be checked once the
    // click has returned.
    QString title;
    QDate shownDate;
    QString selected;
    whenModal<DialogAddRelatedDate>([&](DialogAddRelatedDate *edit) {
        title = edit->windowTitle();
        shownDate = edit->dateEdit()->date();
        // The selected text is the whole description, so typing replaces it at once.
        selected = edit->descriptionEdit()->selectedText();
        QCOMPARE(edit->notesEdit()->toPlainText(), QStringLiteral("bring photos"));
        edit->endEdit()->setText(QStringLiteral("noon"));
        buttonByText(edit, QStringLiteral("&OK"))->click();
    });
    dialog.editButton()->click();
    QCOMPARE(title, QStringLiteral("Edit Related Date"));
    QCOMPARE(shownDate, QDate::currentDate());
    QCOMPARE(selected, QStringLiteral("Visa"));
    // Only the end time was typed and the date filled in; id, item, description and notes must
    // come back as they were.
    QCOMPARE(m_doc->relatedDatesOf(140), (QList<RelatedDate>{related(5, 140, QStringLiteral("Visa"), kToday, {},
                                                                     QStringLiteral("noon"),
                                                                     QStringLiteral("bring photos"))}));
    QVERIFY(!dialog.editButton()->isEnabled()); // the reload leaves no row current

    // An edit that empties both fields is still written to the same row.
    dialog.list()->setCurrentRow(0);
    whenModal<DialogAddRelatedDate>([](DialogAddRelatedDate *edit) {
        edit->descriptionEdit()->clear();
        edit->dateEdit()->setDate(QDate());
        buttonByText(edit, QStringLiteral("&OK"))->click();
    });
    // The same empty fields make the add do nothing, but an edit must write them, or the user
    // could not clear a row.
    dialog.editButton()->click();
    const QList<RelatedDate> after = m_doc->relatedDatesOf(140);
    QCOMPARE(after.size(), 1);
    QCOMPARE(after.first().id, 5);
    QVERIFY(after.first().description.isEmpty() && after.first().date.isEmpty());
}

void TestRelatedDates::deletingTheLastRowDisablesEditAndDelete()
{
    QVERIFY(m_doc->saveRelatedDate(related(1, 140, QStringLiteral("A"), QStringLiteral("2026-05-01"))));
    QVERIFY(m_doc->saveRelatedDate(related(2, 140, QStringLiteral("B"), QStringLiteral("2026-05-02"))));
    DialogShowRelatedDates dialog(m_doc.get(), 140, QStringLiteral("Trip"));
    dialog.list()->setCurrentRow(0);
    dialog.deleteButton()->click();
    QCOMPARE(listLines(dialog), QStringList{QStringLiteral("2026-05-02  B")});
    // Deleting reloads the list and leaves no current row, so one has to be chosen again before
    // the next delete.
    dialog.list()->setCurrentRow(0);
    dialog.deleteButton()->click();
    QCOMPARE(dialog.list()->count(), 0);
    QVERIFY(m_doc->relatedDatesOf(140).isEmpty());
    QVERIFY(!dialog.editButton()->isEnabled());
    QVERIFY(!dialog.deleteButton()->isEnabled());
    dialog.onDelete(); // no row: nothing to do
    QVERIFY(dialog.errorLabel()->isHidden());
}

void TestRelatedDates::failedWritesAreReportedAndNothingIsReplaced()
{
    // The row holds id 1, the one an add would take if it read a failed lookup as an empty table.
    QVERIFY(m_doc->saveRelatedDate(related(1, 150, QStringLiteral("Kept"), QStringLiteral("2026-05-01"))));
    DialogShowRelatedDates dialog(m_doc.get(), 150, QStringLiteral("Trip"));

    // The add must not fall back to an id that another row already holds.
    sqlite3 *db = LarkDocumentAccess::db(*m_doc).connection();
    // Set only now, so that the rows above are saved and listed without hindrance, and from here
    // the lookup of the next id fails.
    sqlite3_set_authorizer(db, denyMax, nullptr);
    whenModal<DialogAddRelatedDate>([](DialogAddRelatedDate *add) {
        add->descriptionEdit()->setText(QStringLiteral("Replacement"));
        buttonByText(add, QStringLiteral("&OK"))->click();
    });
    dialog.addButton()->click();
    // Lifted before the row is read back and before the delete below, which must succeed.
    sqlite3_set_authorizer(db, nullptr, nullptr);
    QVERIFY(!dialog.errorLabel()->isHidden());
    QVERIFY(!dialog.errorLabel()->text().isEmpty());
    QCOMPARE(m_doc->relatedDatesOf(150), (QList<RelatedDate>{related(1, 150, QStringLiteral("Kept"),
                                                                     QStringLiteral("2026-05-01"))}));

    // The next change that holds clears the message.
    dialog.reload();
    dialog.list()->setCurrentRow(0);
    // The reload alone is not what this checks; it is the successful delete that must leave the
    // message hidden.
    dialog.deleteButton()->click();
    QVERIFY(dialog.errorLabel()->isHidden());
}

QTEST_MAIN(TestRelatedDates)
#include "tst_relateddates.moc"
