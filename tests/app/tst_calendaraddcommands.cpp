/*
 * Runs the Calendar add commands and the related-date commands in a real MainWindow on a new
 * document, and checks what reaches the model, the views and the file. A test arms whenModal with
 * a handler for the dialog it expects and then dispatches the command; the handler fills in and
 * closes the dialog, and the checks follow once the dispatch returns. Added items are found again
 * by their text, and their database rows are read through a separate SQLite connection. init
 * supplies a fresh settings state and document before each test.
 */
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "model/calendarentries.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/calendar/dialogaddappt.h"
#include "views/calendar/dialogaddmulti.h"
#include "views/calendar/dialogaddrelateddate.h"
#include "views/calendar/dialogaddtickler.h"
#include "views/calendar/dialogrecurrence.h"
#include "views/calendar/dialogshowrelateddates.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include "../views/calendar/modaldriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Folder gid under which the rows of timed and multi-day appointments are looked up; the tickler
// test uses the folder its dialog reports instead.
constexpr LarkGid kAppointments = 4;

// A command that opens a modal dialog returns only after the dialog closes, so the whenModal
// handler has to be armed before this call.
void run(MainWindow &window, const char *command)
{
    window.dispatchCommand(commandIdByName(QLatin1String(command)));
}

// The stored row of a value, read from the file by a connection of its own.
struct StoredValue
{
    QString value;
    // The numbers start at -1 so that a missing row can be told from a stored 0. SQLite reads a
    // NULL integer column as 0, not as -1.
    int startSlot = -1, endSlot = -1, multiDays = -1, carryForward = -1, advanceWarning = -1;
    int recurringType = -1, recurringInterval = -1, recurringPattern = -1, showInTickler = -1;
    QString recurringEnd;
};

// A failed open, a failed prepare or no matching row gives back the defaults. The connection sees
// only what has been committed to the file, so a change held just in the model does not satisfy
// the checks.
StoredValue storedValue(const QString &path, LarkGid item, LarkGid folder)
{
    StoredValue row;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when the open fails, and it still has to be
        // closed.
        sqlite3_close(db);
        return row;
    }
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT value, start_time, end_time, multi_days, carry_forward, advance_warning, "
                       "recurring_type, recurring_interval, recurring_end, recurring_pattern, show_in_tickler "
                       "FROM item_folder_values WHERE item_gid = ? AND folder_gid = ?",
                       -1, &s, nullptr);
    // Parameters are numbered from 1, result columns from 0. If the prepare failed, s is null:
    // binding and stepping then return an error code, and finalizing null does nothing.
    sqlite3_bind_int64(s, 1, sqlite3_int64(item));
    sqlite3_bind_int64(s, 2, sqlite3_int64(folder));
    if (sqlite3_step(s) == SQLITE_ROW) {
        // A NULL text column gives a null pointer, which fromUtf8 turns into a null QString. The
        // text is copied here because SQLite's pointer does not outlive the statement.
        row.value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        row.startSlot = sqlite3_column_int(s, 1);
        row.endSlot = sqlite3_column_int(s, 2);
        row.multiDays = sqlite3_column_int(s, 3);
        row.carryForward = sqlite3_column_int(s, 4);
        row.advanceWarning = sqlite3_column_int(s, 5);
        row.recurringType = sqlite3_column_int(s, 6);
        row.recurringInterval = sqlite3_column_int(s, 7);
        row.recurringEnd = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 8)));
        row.recurringPattern = sqlite3_column_int(s, 9);
        row.showInTickler = sqlite3_column_int(s, 10);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return row;
}

// The items of the document whose text is text.
QList<LarkGid> itemsWithText(const LarkDocument &doc, const QString &text)
{
    QList<LarkGid> found;
    for (LarkGid gid : doc.model().itemsInOutlineOrder(false))
        if (const LarkNode *node = doc.model().item(gid); node && node->text == text)
            found.append(gid);
    return found;
}

} // namespace

class TestCalendarAddCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void weeklyAppointmentShowsOnItsDaysAndIsUndoable();
    void multiDayAppointmentOrdersItsDates();
    void ticklerGoesToTheChosenFolder();
    void cancelledOrEmptyDialogsAddNothing();
    void relatedDatesOfTheCurrentItem();
    void addedItemsShowOnTheDayShown();

private:
    // A document window on a fresh document showing its Calendar notepad.
    LarkCalendarView *openCalendar(MainWindow &window);
    LarkDocument *documentOf(MainWindow &window);

    // Owns the directory that holds the document; resetting it removes the directory and its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestCalendarAddCommands::initTestCase()
{
    // Test mode moves the standard paths away from the user's own files. It and the application
    // name are set before the settings path is asked for, and that path is then assigned through
    // the reference settingsFilePath() returns.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanCalendarAddTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestCalendarAddCommands::init()
{
    // Keeps options saved by an earlier test out of this one.
    QFile::remove(MainWindow::settingsIniPath());
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("calendar.lkb"));
    // A local document, gone when init returns, so that the test opens the file through its own
    // window.
    LarkDocument document;
    QVERIFY(document.createNew(m_path, QStringLiteral("en")));
}

void TestCalendarAddCommands::cleanup()
{
    m_dir.reset();
}

LarkDocument *TestCalendarAddCommands::documentOf(MainWindow &window)
{
    LarkFileWindow *fileWindow = window.activeFileWindow();
    return fileWindow ? fileWindow->document() : nullptr;
}

LarkCalendarView *TestCalendarAddCommands::openCalendar(MainWindow &window)
{
    // These options give the times of an appointment whose dialog times are left alone: 9:00 plus
    // 45 minutes is the 09:00-09:45 the weekly test expects.
    window.options().startOfDay = QTime(9, 0);
    window.options().defaultApptDuration = 45;
    window.openFile(m_path);
    LarkFileWindow *fileWindow = window.activeFileWindow();
    if (!fileWindow)
        return nullptr;
    fileWindow->selectNotepadByName(QStringLiteral("Calendar"));
    LarkViewPanel *panel = fileWindow->currentViewPanel();
    // Null also when no file window opened, so callers verify the result before they use it.
    return panel ? panel->calendarView() : nullptr;
}

void TestCalendarAddCommands::weeklyAppointmentShowsOnItsDaysAndIsUndoable()
{
    MainWindow window;
    LarkCalendarView *calendar = openCalendar(window);
    QVERIFY(calendar);
    calendar->setCurrentDate(QDate(2026, 3, 4)); // a Wednesday
    LarkDocument *doc = documentOf(window);

    QDate offered;
    whenModal<DialogAddAppt>([&offered](DialogAddAppt *dialog) {
        offered = dialog->selectedDate();
        dialog->textEdit()->setPlainText(QStringLiteral("Standup"));
        // The inner handler is armed before the recurrence button is clicked, because that click
        // returns only when DialogRecurrence has closed. The outer OK then takes the appointment
        // together with its recurrence.
        whenModal<DialogRecurrence>([](DialogRecurrence *recur) {
            buttonByText(recur, QStringLiteral("&Weekly"))->click();
            // Wednesday, the day of the appointment, comes ticked.
            buttonByText(recur, QStringLiteral("Mon"))->click();
            buttonByText(recur, QStringLiteral("&OK"))->click();
        });
        dialog->recurButton()->click();
        buttonByText(dialog, QStringLiteral("&OK"))->click();
    });
    run(window, "CAL_ADD_APPT");
    QCOMPARE(offered, QDate(2026, 3, 4));

    const QList<LarkGid> added = itemsWithText(*doc, QStringLiteral("Standup"));
    QCOMPARE(added.size(), 1);
    const LarkGid gid = added.first();

    // Every Monday and Wednesday of the month from the fourth on, at once.
    QList<QDate> days;
    for (const CalendarEntry &entry : calendar->entriesInRange(QDate(2026, 3, 1), QDate(2026, 3, 31)))
        if (entry.itemGid == gid)
            days.append(entry.date);
    // 2 March is a Monday too but lies before the first date, and the next Wednesday, 1 April, is
    // outside the range. The lists are compared by position, so the entries must come in date
    // order.
    const QList<QDate> expected{QDate(2026, 3, 4),  QDate(2026, 3, 9),  QDate(2026, 3, 11), QDate(2026, 3, 16),
                                QDate(2026, 3, 18), QDate(2026, 3, 23), QDate(2026, 3, 25), QDate(2026, 3, 30)};
    QCOMPARE(days, expected);

    const StoredValue row = storedValue(m_path, gid, kAppointments);
    QCOMPARE(row.value, QStringLiteral("2026-03-04 09:00-09:45"));
    // Times are stored as five-minute slots counted from 1: 9:00 is 108 slots after midnight,
    // giving 109, and 9:45 is 117, giving 118.
    QCOMPARE(row.startSlot, 9 * 12 + 1);
    QCOMPARE(row.endSlot, 9 * 12 + 45 / 5 + 1);
    // The weekly choice is stored as type 2, and Monday with Wednesday as pattern 5. No end was
    // set in the dialog, so the end stays empty.
    QCOMPARE(row.recurringType, 2);
    QCOMPARE(row.recurringPattern, 5);
    QCOMPARE(row.recurringInterval, 1);
    QVERIFY(row.recurringEnd.isEmpty());

    // Opened again, the document holds the same.
    {
        // Loads the file from scratch, independent of the window's model. The block ends before
        // the undo, so this second document is gone by the time the first one writes again.
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        const FolderValueDetails d = reopened.model().folderValueDetails(gid, kAppointments);
        QCOMPARE(reopened.model().item(gid)->text, QStringLiteral("Standup"));
        QCOMPARE(reopened.model().item(gid)->folderValues.value(kAppointments).toString(),
                 QStringLiteral("2026-03-04 09:00-09:45"));
        QCOMPARE(d.recurring_type, 2);
        QCOMPARE(d.recurring_pattern, 5);
    }

    // The Edit menu's Undo runs the document's undo.
    QVERIFY(doc->performUndo());
    // One undo takes back the whole add: the item, its repeated dates in the calendar and its
    // value in the file. The last check also passes for a missing row, since storedValue then
    // returns an empty value.
    QVERIFY(!doc->model().item(gid));
    const QList<CalendarEntry> left = calendar->entriesInRange(QDate(2026, 3, 1), QDate(2026, 3, 31));
    QVERIFY(std::none_of(left.cbegin(), left.cend(), [gid](const CalendarEntry &e) { return e.itemGid == gid; }));
    QCOMPARE(storedValue(m_path, gid, kAppointments).value, QString());
}

void TestCalendarAddCommands::multiDayAppointmentOrdersItsDates()
{
    MainWindow window;
    LarkCalendarView *calendar = openCalendar(window);
    QVERIFY(calendar);
    calendar->setCurrentDate(QDate(2026, 6, 10));
    QString refusal;
    whenModal<DialogAddMulti>([&refusal](DialogAddMulti *dialog) {
        QCOMPARE(dialog->beginDate(), QDate(2026, 6, 10));
        dialog->endEdit()->setDate(QDate(2026, 6, 7));
        // The outer blanks are not kept: the item is found below as Conference.
        dialog->textEdit()->setPlainText(QStringLiteral(" Conference "));
        // An ending before the beginning is refused; the dates put right, OK takes them.
        whenModal<DialogMessage>([&refusal, dialog](DialogMessage *box) {
            for (const QTextBrowser *text : box->findChildren<QTextBrowser *>())
                refusal += text->toPlainText();
            buttonByText(box, QStringLiteral("&OK"))->click();
            // The second try is queued on the event loop instead of running inside the message
            // handler, so that the box can close first. With the dialog as context object, the
            // call is dropped if the dialog is destroyed before it runs.
            QTimer::singleShot(0, dialog, [dialog] {
                dialog->beginEdit()->setDate(QDate(2026, 6, 7));
                dialog->endEdit()->setDate(QDate(2026, 6, 10));
                dialog->okButton()->click();
            });
        });
        dialog->okButton()->click();
    });
    run(window, "CAL_ADD_MDAY");
    // Had no message box come up, refusal would still be empty and this would fail.
    QVERIFY(refusal.contains(QStringLiteral("The ending date must not be before the beginning date.")));
    const QList<LarkGid> added = itemsWithText(*documentOf(window), QStringLiteral("Conference"));
    QCOMPARE(added.size(), 1);
    const StoredValue row = storedValue(m_path, added.first(), kAppointments);
    // The value holds only the beginning date, and multiDays the days that follow it: 7 to 10 June
    // gives 3, although the event covers four dates.
    QCOMPARE(row.value, QStringLiteral("2026-06-07"));
    QCOMPARE(row.multiDays, 3);
    QCOMPARE(row.showInTickler, 1);
    QCOMPARE(row.recurringType, 0);
}

void TestCalendarAddCommands::ticklerGoesToTheChosenFolder()
{
    MainWindow window;
    LarkCalendarView *calendar = openCalendar(window);
    QVERIFY(calendar);
    calendar->setCurrentDate(QDate(2026, 7, 1));
    LarkDocument *doc = documentOf(window);
    LarkGid chosen = 0;
    whenModal<DialogAddTickler>([&chosen](DialogAddTickler *dialog) {
        QCOMPARE(dialog->date(), QDate(2026, 7, 1));
        dialog->setText(QStringLiteral("Renew passport"));
        dialog->setAdvanceWarning(14);
        dialog->setCarryForward(5);
        // The folder is left as the dialog proposes it and noted here, because the test has no
        // access to the dialog once the command has returned.
        chosen = dialog->targetFolderGid();
        dialog->accept();
    });
    run(window, "CAL_ADD_TICK");
    // 0 is the starting value, so this fails both when no dialog came up and when the dialog had
    // no target folder.
    QVERIFY(chosen != 0);
    QVERIFY(doc->model().folder(chosen));
    const QList<LarkGid> added = itemsWithText(*doc, QStringLiteral("Renew passport"));
    QCOMPARE(added.size(), 1);
    const StoredValue row = storedValue(m_path, added.first(), chosen);
    QCOMPARE(row.value, QStringLiteral("2026-07-01"));
    QCOMPARE(row.advanceWarning, 14);
    QCOMPARE(row.carryForward, 5);
}

// Each add command's item is in the Day view or the tickler pane of the day
// shown as soon as its dialog closes, without going to another day and back.
void TestCalendarAddCommands::addedItemsShowOnTheDayShown()
{
    MainWindow window;
    LarkCalendarView *calendar = openCalendar(window);
    QVERIFY(calendar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    calendar->setCurrentDate(QDate(2026, 3, 4));
    calendar->setViewMode(CalendarDay);
    LarkDocument *doc = documentOf(window);

    whenModal<DialogAddAppt>([](DialogAddAppt *dialog) {
        dialog->textEdit()->setPlainText(QStringLiteral("Dentist"));
        buttonByText(dialog, QStringLiteral("&OK"))->click();
    });
    run(window, "CAL_ADD_APPT");
    whenModal<DialogAddMulti>([](DialogAddMulti *dialog) {
        dialog->textEdit()->setPlainText(QStringLiteral("Conference"));
        dialog->okButton()->click();
    });
    run(window, "CAL_ADD_MDAY");
    whenModal<DialogAddTickler>([](DialogAddTickler *dialog) {
        dialog->setText(QStringLiteral("Renew passport"));
        dialog->accept();
    });
    run(window, "CAL_ADD_TICK");
    // Lets queued events run, so that a refresh posted by the commands is done before the rows are
    // looked up.
    QCoreApplication::processEvents();

    // Counts as shown when exactly one item has the text and the view has a row for it; a negative
    // row means the view does not hold the item.
    const auto shown = [doc](const LarkGridCore *view, const QString &text) {
        const QList<LarkGid> items = itemsWithText(*doc, text);
        return items.size() == 1 && view->rowOf(items.first()) >= 0;
    };
    QVERIFY(shown(calendar->appointmentView(), QStringLiteral("Dentist")));
    // The multi-day item may be in either pane, so one of the two is enough.
    QVERIFY(shown(calendar->ticklerView(), QStringLiteral("Conference"))
            || shown(calendar->appointmentView(), QStringLiteral("Conference")));
    QVERIFY(shown(calendar->ticklerView(), QStringLiteral("Renew passport")));
    // The picture goes to the system's temporary directory, not to m_dir, so it outlasts cleanup.
    // The test result does not depend on the saving.
    window.grab().save(QDir::temp().filePath(QStringLiteral("larkspan-calendar-adds.png")));
}

void TestCalendarAddCommands::cancelledOrEmptyDialogsAddNothing()
{
    MainWindow window;
    QVERIFY(openCalendar(window));
    LarkDocument *doc = documentOf(window);
    // The count is compared rather than a text, since an item added from an empty dialog would
    // have no text to search for.
    const qsizetype before = doc->model().itemsInOutlineOrder(false).size();
    whenModal<DialogAddAppt>([](DialogAddAppt *dialog) {
        dialog->textEdit()->setPlainText(QStringLiteral("Dentist"));
        buttonByText(dialog, QStringLiteral("&Cancel"))->click();
    });
    run(window, "CAL_ADD_APPT");
    whenModal<DialogAddAppt>([](DialogAddAppt *dialog) { buttonByText(dialog, QStringLiteral("&OK"))->click(); });
    run(window, "CAL_ADD_APPT");
    whenModal<DialogAddMulti>([](DialogAddMulti *dialog) { dialog->reject(); });
    run(window, "CAL_ADD_MDAY");
    QCOMPARE(doc->model().itemsInOutlineOrder(false).size(), before);
}

void TestCalendarAddCommands::relatedDatesOfTheCurrentItem()
{
    MainWindow window;
    window.openFile(m_path);
    LarkFileWindow *fileWindow = window.activeFileWindow();
    QVERIFY(fileWindow);
    LarkDocument *doc = fileWindow->document();
    LarkViewPanel *panel = fileWindow->currentViewPanel();
    QVERIFY(panel && panel->currentView());

    // No current item: the user is told what to do and no dialog opens.
    panel->currentView()->setCurrentItem(0);
    // No handler is armed for this run, as no dialog is expected; the status bar message is the
    // whole response.
    run(window, "CAL_ADD_RELATED");
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Select an item or appointment first"));

    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Trip to Lisbon"));
    QVERIFY(item);
    // The item went straight into the document, so the panel is refreshed before the item is made
    // current. The comparison below confirms that the view took it, since the command works on the
    // current item.
    panel->refreshAll();
    panel->currentView()->setCurrentItem(item);
    QCOMPARE(panel->currentView()->currentItem(), item);

    QString heading;
    whenModal<DialogAddRelatedDate>([&heading](DialogAddRelatedDate *dialog) {
        heading = dialog->headingLabel()->text();
        dialog->descriptionEdit()->setText(QStringLiteral("Flight"));
        dialog->dateEdit()->setDate(QDate(2026, 5, 1));
        dialog->startEdit()->setText(QStringLiteral("9:00 AM"));
        buttonByText(dialog, QStringLiteral("&OK"))->click();
    });
    run(window, "CAL_ADD_RELATED");
    QCOMPARE(heading, QStringLiteral("Related to: <b>Trip to Lisbon</b>"));
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Related date added"));
    const QList<RelatedDate> dates = doc->relatedDatesOf(item);
    QCOMPARE(dates.size(), 1);
    // The date comes back as ISO text and the time as it was typed, not as slot numbers like those
    // of an appointment.
    QCOMPARE(dates.first().description, QStringLiteral("Flight"));
    QCOMPARE(dates.first().date, QStringLiteral("2026-05-01"));
    QCOMPARE(dates.first().timeStart, QStringLiteral("9:00 AM"));

    QStringList shown;
    whenModal<DialogShowRelatedDates>([&shown](DialogShowRelatedDates *dialog) {
        // The lines are built from the dialog's records by the static lineText: date, start time,
        // two blanks, description.
        for (int i = 0; i < dialog->records().size(); ++i)
            shown << DialogShowRelatedDates::lineText(dialog->records().at(i));
        dialog->accept();
    });
    run(window, "CAL_SHOW_RELATED");
    QCOMPARE(shown, QStringList{QStringLiteral("2026-05-01 9:00 AM  Flight")});
}

// The Q_OBJECT class is declared in this source file, so its moc output has to be included here;
// without it the meta-object code would be undefined at link time.
QTEST_MAIN(TestCalendarAddCommands)
#include "tst_calendaraddcommands.moc"
