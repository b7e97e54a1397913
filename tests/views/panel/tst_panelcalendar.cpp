/*
 * Drives a calendar panel against a real document on disk and checks what ends up in the document
 * after clicks, drags, drops and dialogs. Most tests emit a view's signal or call a drop method on
 * the panel, then read the item's folder value, its details and its place in the outline back from
 * the model. Dialog tests arm a handler with whenModal before the emit that opens the dialog,
 * because the emit returns only once the dialog is closed. A fresh document, panel and calendar
 * are set up before a test and torn down after it, so no state passes from one test to the next.
 */
#include "model/calendarentries.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/calendar/dialogaddappt.h"
#include "views/calendar/dialogaddtickler.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/durationpicker.h"
#include "widgets/kwcalendar.h"

#include "../calendar/modaldriver.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Folder gids looked up in a document straight from createNew. Nothing here creates these folders,
// so the numbers have to match what a new document contains.
constexpr LarkGid kAppointmentsPanelCalendar = 4;
constexpr LarkGid kDueDates = 12;
constexpr LarkGid kToDosPanelCalendar = 15;
// The calendar's date at the start of a test. Expected strings spell it out as 2026-03-04, so
// changing it means changing those literals too.
const QDate kDayPanelCalendar(2026, 3, 4);

// A missing item and an item without a value in the folder both give an empty string. Where a test
// must prove that a value was removed, it asks folderValues.contains on the item instead.
QString valueIn(const LarkDocument &doc, LarkGid item, LarkGid folder)
{
    const LarkNode *node = doc.model().item(item);
    return node ? node->folderValues.value(folder).toString() : QString();
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests, except init,
// cleanup and the _data slot, which it calls around them. A helper declared among the slots would
// be run as a test, so the helpers stay in the plain private section.
class TestPanelCalendar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and again before each data row, so the rows of
    // freeSlotMakesAnAppointment do not see each other's items.
    void init();
    void cleanup();
    void freeSlotMakesAnAppointment_data();
    void freeSlotMakesAnAppointment();
    void editAppointmentReadsTheSlotsFirst();
    void editAppointmentWithoutTimes();
    void ticklerOptions();
    void newAppointmentOpensTheEditor();
    void editorFollowsTheItemToAnotherDate();
    void appointmentDraggedToAnotherTime();
    void contactDroppedOnADay();
    void ticklerItemDroppedOnADay();
    void dropOnTheDayGridReachesThePanel();
    void notepadItemOnATicklerSection();
    void ticklerAreaWithoutTicklerFolders();
    void calendarViewsKeepTheirNotepads();

private:
    // Returns the new item's gid; d may stay empty for a value that is text only.
    LarkGid datedItem(const QString &text, LarkGid folder, const QString &value, const FolderValueDetails &d = {});
    QList<LarkGid> childrenOf(LarkGid parent) const;

    // Declared in order of dependence: the panel is built on the document, whose file lies in the
    // directory. Implicit destruction runs in reverse, the same order cleanup uses.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    std::unique_ptr<LarkViewPanel> m_panel;
    // Borrowed from m_panel, never deleted here. It dangles between cleanup and the next init.
    LarkCalendarView *m_calendar = nullptr;
};

void TestPanelCalendar::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_doc = std::make_unique<LarkDocument>();
    // Tests that reopen the document build this same path again, so the file name must stay the
    // same in all of them.
    QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("cal.lkb")), QStringLiteral("en")));
    m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
    m_panel->resize(900, 700);
    m_panel->setPanelMode(PanelCalendar);
    m_calendar = m_panel->calendarView();
    QVERIFY(m_calendar);
    // Sixty minutes is what turns a click at 09:00 into 09:00-10:00 in the expected values. Tests
    // that need another length set their own.
    m_calendar->setDefaultAppointmentDuration(60);
    m_calendar->setCurrentDate(kDayPanelCalendar);
}

void TestPanelCalendar::cleanup()
{
    // The panel goes first because it was given a raw pointer to the document, and the directory
    // last because the document's file is inside it.
    m_panel.reset();
    m_doc.reset();
    m_dir.reset();
}

LarkGid TestPanelCalendar::datedItem(const QString &text, LarkGid folder, const QString &value,
                                     const FolderValueDetails &d)
{
    DateValue v;
    v.text = value;
    v.details = d;
    // Set only when there is something in the details, so a plain date is passed on as text
    // without an empty details record.
    v.hasDetails = !d.isEmpty();
    return m_doc->createDatedItem(text, folder, v);
}

void TestPanelCalendar::freeSlotMakesAnAppointment_data()
{
    // start and end are minutes since midnight. The slots count five-minute steps from 1, so 09:00
    // is 540 / 5 + 1 = 109 and 10:00 is 600 / 5 + 1 = 121.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end"); // -1: a click on one slot
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("endSlot");
    // 23:30 plus the default hour would pass midnight, so the end is held at 23:55: 1435 / 5 + 1 =
    // 288, the last slot of the day.
    QTest::newRow("late click held at 23:55") << 23 * 60 + 30 << -1 << "2026-03-04 23:30-23:55" << 283 << 288;
    QTest::newRow("morning click") << 9 * 60 << -1 << "2026-03-04 09:00-10:00" << 109 << 121;
    QTest::newRow("empty range takes the default") << 10 * 60 << 10 * 60 << "2026-03-04 10:00-11:00" << 121 << 133;
    QTest::newRow("reversed range takes the default") << 14 * 60 << 13 * 60 << "2026-03-04 14:00-15:00" << 169 << 181;
    // A real range keeps its own length instead of the default: 495 / 5 + 1 = 100 and 585 / 5 + 1
    // = 118.
    QTest::newRow("dragged range") << 8 * 60 + 15 << 9 * 60 + 45 << "2026-03-04 08:15-09:45" << 100 << 118;
}

void TestPanelCalendar::freeSlotMakesAnAppointment()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, value);
    QFETCH(int, startSlot);
    QFETCH(int, endSlot);

    // A nested last item: the appointment still lands at the top level after
    // its top-level ancestor.
    const LarkGid top = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Project"));
    // Makes the last line of the outline a nested one, so the test can tell "after the last line"
    // from "after the last top-level item".
    const LarkGid child = m_doc->insertItem(top, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Step"));
    QVERIFY(top && child);
    LarkOutlineView *day = m_calendar->appointmentView();
    // A negative end picks the single-slot signal, which carries no end, so the length has to come
    // from the default duration.
    if (end < 0)
        emit day->requestInsertAtTimeSlot(start);
    else
        emit day->requestInsertAtTimeRange(start, end);

    // The signal returns nothing, so the new item is found through the next-sibling link of
    // Project, which was the last top-level item until now.
    const LarkGid made = m_doc->model().item(top)->sis;
    QVERIFY(made != 0);
    const LarkNode *node = m_doc->model().item(made);
    QCOMPARE(node->par, LarkGid(0));
    // prv follows the outline line by line, not the siblings: the line before the appointment is
    // the nested Step, although its sibling is Project.
    QCOMPARE(node->prv, child);
    QCOMPARE(valueIn(*m_doc, made, kAppointmentsPanelCalendar), value);
    const FolderValueDetails d = m_doc->model().folderValueDetails(made, kAppointmentsPanelCalendar);
    QCOMPARE(d.start_time, startSlot);
    QCOMPARE(d.end_time, endSlot);
    QCOMPARE(day->currentItem(), made);

    QVERIFY(m_doc->performUndo());
    QVERIFY(!m_doc->model().item(made));
    // Undo must also unhook the sibling link, or Project would point at an item that no longer
    // exists.
    QCOMPARE(m_doc->model().item(top)->sis, LarkGid(0));

    // A read-only day grid makes nothing.
    day->setReadOnly(true);
    // Emitting by hand bypasses the grid's own mouse handling, so the refusal has to come from the
    // code that receives the signal.
    emit day->requestInsertAtTimeSlot(start);
    QCOMPARE(m_doc->model().item(top)->sis, LarkGid(0));
}

void TestPanelCalendar::editAppointmentReadsTheSlotsFirst()
{
    // Stored as a date with slots only, and a recurrence the edit drops.
    FolderValueDetails d;
    // The text holds no times, so 09:00-10:00 can only come from the slots: (109 - 1) * 5 = 540
    // minutes and (121 - 1) * 5 = 600 minutes.
    d.start_time = 109;
    d.end_time = 121;
    d.recurring_type = FolderValueDetails::Daily;
    d.recurring_interval = 2;
    const LarkGid gid = datedItem(QStringLiteral("Dentist"), kAppointmentsPanelCalendar, QStringLiteral("2026-03-04"), d);
    QVERIFY(gid);

    QString title;
    QString shown;
    QString summary;
    // Armed before the signal below. The handler copies what the dialog shows into locals, so the
    // comparisons run after the dialog has closed.
    whenModal<DialogAddAppt>([&](DialogAddAppt *dialog) {
        title = dialog->windowTitle();
        shown = dialog->appointmentValue();
        summary = describeRecurrence(dialog->recurrence());
        // Empty details stand for no recurrence; the type and interval must both read 0
        // afterwards.
        dialog->setRecurrence(FolderValueDetails());
        dialog->setText(QStringLiteral("Dentist, room 4"));
        buttonByText(dialog, QStringLiteral("&OK"))->click();
    });
    emit m_calendar->appointmentView()->dateLabelClicked(gid);
    QCOMPARE(title, QStringLiteral("Edit Appointment"));
    QCOMPARE(shown, QStringLiteral("2026-03-04 09:00-10:00"));
    QCOMPARE(summary, QStringLiteral("Every 2 days"));

    const FolderValueDetails after = m_doc->model().folderValueDetails(gid, kAppointmentsPanelCalendar);
    QCOMPARE(after.start_time, 109);
    QCOMPARE(after.end_time, 121);
    QCOMPARE(after.recurring_type, 0);
    QCOMPARE(after.recurring_interval, 0);
    // OK writes the times into the text as well, where the stored value had only the date.
    QCOMPARE(valueIn(*m_doc, gid, kAppointmentsPanelCalendar), QStringLiteral("2026-03-04 09:00-10:00"));
    QCOMPARE(m_doc->model().item(gid)->text, QStringLiteral("Dentist, room 4"));

    // One undo brings text, value and recurrence back together.
    QVERIFY(m_doc->performUndo());
    QCOMPARE(m_doc->model().item(gid)->text, QStringLiteral("Dentist"));
    // The recurrence lives in the details, apart from the text, so it is checked on its own: an
    // undo that restored only text would leave it at 0.
    QCOMPARE(m_doc->model().folderValueDetails(gid, kAppointmentsPanelCalendar).recurring_type, int(FolderValueDetails::Daily));

    // Cancelling changes nothing.
    whenModal<DialogAddAppt>([](DialogAddAppt *dialog) {
        dialog->setText(QStringLiteral("gone"));
        buttonByText(dialog, QStringLiteral("&Cancel"))->click();
    });
    emit m_calendar->appointmentView()->dateLabelClicked(gid);
    QCOMPARE(m_doc->model().item(gid)->text, QStringLiteral("Dentist"));
}

void TestPanelCalendar::editAppointmentWithoutTimes()
{
    // Differs from the 60 set in init, so an end of 09:45 proves that the dialog reads the current
    // setting.
    m_calendar->setDefaultAppointmentDuration(45);
    const LarkGid gid = datedItem(QStringLiteral("All day"), kAppointmentsPanelCalendar, QStringLiteral("2026-03-09"));
    QString shown;
    whenModal<DialogAddAppt>([&shown](DialogAddAppt *dialog) {
        shown = dialog->appointmentValue();
        buttonByText(dialog, QStringLiteral("&OK"))->click();
    });
    emit m_calendar->appointmentView()->dateLabelClicked(gid);
    // With neither slots nor times in the text, the dialog starts at 09:00 and adds the default
    // duration.
    QCOMPARE(shown, QStringLiteral("2026-03-09 09:00-09:45"));
    // Accepting the proposed times stores them, even though the user changed nothing: the item had
    // no slots before.
    QCOMPARE(m_doc->model().folderValueDetails(gid, kAppointmentsPanelCalendar).start_time, 109);
}

void TestPanelCalendar::ticklerOptions()
{
    // Due dates show in the tickler too, beside the To-Do's.
    LarkDocumentAccess::model(*m_doc).folders[kDueDates].show_in_tickler = true;
    FolderValueDetails d;
    d.advance_warning = 3;
    d.carry_forward = 31;
    const LarkGid gid = datedItem(QStringLiteral("Pay rent"), kDueDates, QStringLiteral("2026-03-06"), d);
    QVERIFY(gid);
    LarkOutlineView *tickler = m_calendar->ticklerView();

    // OK without a change writes nothing and takes no undo snapshot.
    m_doc->clearUndoSnapshot();
    QString title;
    whenModal<DialogAddTickler>([&title](DialogAddTickler *dialog) {
        title = dialog->windowTitle();
        QCOMPARE(dialog->date(), QDate(2026, 3, 6));
        QCOMPARE(dialog->advanceWarning(), 3);
        QCOMPARE(dialog->targetFolderGid(), kDueDates);
        dialog->accept();
    });
    emit tickler->dateLabelClicked(gid);
    QCOMPARE(title, QStringLiteral("Item's Calendar Tickler Options"));
    QVERIFY(!m_doc->undoAvailable);

    // Another folder: the value moves, the old one is gone.
    whenModal<DialogAddTickler>([](DialogAddTickler *dialog) {
        // Folder, date and carry forward change in one go; the advance warning is left alone on
        // purpose.
        dialog->setTargetFolderGid(kToDosPanelCalendar);
        dialog->setDate(QDate(2026, 3, 10));
        dialog->setCarryForward(7);
        dialog->accept();
    });
    emit tickler->dateLabelClicked(gid);
    QVERIFY(!m_doc->model().item(gid)->folderValues.contains(kDueDates));
    QCOMPARE(valueIn(*m_doc, gid, kToDosPanelCalendar), QStringLiteral("2026-03-10"));
    const FolderValueDetails moved = m_doc->model().folderValueDetails(gid, kToDosPanelCalendar);
    // The details move along with the value: the untouched 3 survives the change of folder, while
    // 7 replaces the earlier 31.
    QCOMPARE(moved.advance_warning, 3);
    QCOMPARE(moved.carry_forward, 7);
    QVERIFY(m_doc->undoAvailable);

    // And reopened from the file.
    LarkDocument reopened;
    // No save is called in this test, so the move must have reached the file as part of the edit
    // itself.
    QVERIFY(reopened.open(m_dir->filePath(QStringLiteral("cal.lkb"))));
    QVERIFY(!reopened.model().item(gid)->folderValues.contains(kDueDates));
    QCOMPARE(reopened.model().folderValueDetails(gid, kToDosPanelCalendar).carry_forward, 7);
}

// Direct children only, in the order of the items container rather than outline order. With more
// than one child, first() says nothing about position, so callers remove the known ones before
// using it.
QList<LarkGid> TestPanelCalendar::childrenOf(LarkGid parent) const
{
    QList<LarkGid> children;
    for (auto it = m_doc->model().items.constBegin(); it != m_doc->model().items.constEnd(); ++it)
        if (it->par == parent)
            children.append(it.key());
    return children;
}

void TestPanelCalendar::newAppointmentOpensTheEditor()
{
    m_panel->show();
    // Waits until the window is really on screen, since this test looks at a live editor widget;
    // it gives false on a timeout.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    LarkOutlineView *day = m_calendar->appointmentView();
    emit day->requestInsertAtTimeSlot(9 * 60);
    // The new item is made current in the grid, which is how the test learns its gid.
    const LarkGid made = day->currentItem();
    QVERIFY(made != 0);
    LarkCellEditor *editor = m_panel->cellEditor();
    QVERIFY(editor->isEditing());
    QCOMPARE(editor->editedItem(), made);
    // The panel's cell editor is placed inside the view that shows the item, here the day grid.
    QCOMPARE(editor->parentWidget(), day);
}

void TestPanelCalendar::editorFollowsTheItemToAnotherDate()
{
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    FolderValueDetails daily;
    // Daily recurrence is what makes Standup appear on the following day as well; Dentist has none
    // and stays on its own date.
    daily.recurring_type = FolderValueDetails::Daily;
    daily.start_time = 109;
    daily.end_time = 121;
    const LarkGid standup = datedItem(QStringLiteral("Standup"), kAppointmentsPanelCalendar, QStringLiteral("2026-03-04"), daily);
    const LarkGid once = datedItem(QStringLiteral("Dentist"), kAppointmentsPanelCalendar, QStringLiteral("2026-03-04 11:00-12:00"));
    LarkOutlineView *day = m_calendar->appointmentView();
    // Both items were created directly in the document, so the grid is rebuilt before an editor is
    // opened on them.
    day->refresh();
    LarkCellEditor *editor = m_panel->cellEditor();

    // Shown on the new date too: the text is written and the editor reopens there.
    m_panel->openEditorOnItem(standup, day);
    QVERIFY(editor->isEditing());
    // The typed text is not committed by hand. Changing the date below has to write it.
    QTest::keyClicks(editor->richTextEditor(), QStringLiteral(" call"));
    m_calendar->setCurrentDate(kDayPanelCalendar.addDays(1));
    QCOMPARE(m_doc->model().item(standup)->text, QStringLiteral("Standup call"));
    // The text is checked at once, but the editor may reopen only after events have run, hence the
    // retrying check.
    QTRY_VERIFY(editor->isEditing() && editor->editedItem() == standup);
    QCOMPARE(editor->parentWidget(), day);

    // Not shown there: written, and no editor comes back.
    m_calendar->setCurrentDate(kDayPanelCalendar);
    // Going back to the first day may bring the editor back too. Waiting for it here keeps a late
    // reopen from taking the editor away from Dentist.
    QTRY_VERIFY(editor->isEditing());
    m_panel->openEditorOnItem(once, day);
    QTRY_COMPARE(editor->editedItem(), once);
    QTest::keyClicks(editor->richTextEditor(), QStringLiteral(" 4pm"));
    m_calendar->setCurrentDate(kDayPanelCalendar.addDays(2));
    QCOMPARE(m_doc->model().item(once)->text, QStringLiteral("Dentist 4pm"));
    // Gives a delayed reopen time to happen; without the wait the check below could pass before
    // the editor had a chance to come back.
    QTest::qWait(20);
    // An editor on another item is accepted. What must not happen is editing Dentist on a day that
    // does not show it.
    QVERIFY(!editor->isEditing() || editor->editedItem() != once);
}

void TestPanelCalendar::appointmentDraggedToAnotherTime()
{
    // Used by the last case, where an appointment without times gets the length of one grid slot.
    m_calendar->setSlotInterval(30);
    const LarkGid project = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Project"));
    FolderValueDetails d;
    d.start_time = 109;
    d.end_time = 121;
    const LarkGid meeting =
        datedItem(QStringLiteral("Review"), kAppointmentsPanelCalendar, QStringLiteral("2026-03-04 09:00-10:00"), d);
    // Puts the meeting under Project, so the drag has a parent to take it away from.
    QVERIFY(m_doc->indentItem(meeting));
    QCOMPARE(m_doc->model().item(meeting)->par, project);

    LarkOutlineView *day = m_calendar->appointmentView();
    // The meeting keeps its hour, but 23:30 plus 60 minutes passes midnight, so it ends at 23:59.
    // That is minute 1439, and 1439 / 5 + 1 = 288 in whole numbers.
    QVERIFY(m_panel->moveAppointmentToTime(day, meeting, 23 * 60 + 30));
    QCOMPARE(valueIn(*m_doc, meeting, kAppointmentsPanelCalendar), QStringLiteral("2026-03-04 23:30-23:59"));
    FolderValueDetails after = m_doc->model().folderValueDetails(meeting, kAppointmentsPanelCalendar);
    QCOMPARE(after.start_time, 283);
    QCOMPARE(after.end_time, 288);
    // The move also lifts the item to the top level, so time and place change in one step and one
    // undo has to restore both.
    QCOMPARE(m_doc->model().item(meeting)->par, LarkGid(0));

    // The file has it too, and one Undo puts it back where and when it was.
    {
        LarkDocument reopened;
        QVERIFY(reopened.open(m_dir->filePath(QStringLiteral("cal.lkb"))));
        QCOMPARE(reopened.model().folderValueDetails(meeting, kAppointmentsPanelCalendar).end_time, 288);
        QCOMPARE(reopened.model().item(meeting)->par, LarkGid(0));
    }
    QVERIFY(m_doc->performUndo());
    QCOMPARE(m_doc->model().item(meeting)->par, project);
    QCOMPARE(valueIn(*m_doc, meeting, kAppointmentsPanelCalendar), QStringLiteral("2026-03-04 09:00-10:00"));
    QCOMPARE(m_doc->model().folderValueDetails(meeting, kAppointmentsPanelCalendar).end_time, 121);

    // Without times it takes one slot of the grid.
    const LarkGid bare = datedItem(QStringLiteral("Call"), kAppointmentsPanelCalendar, QStringLiteral("2026-03-04"));
    // 14:00 plus the 30-minute slot gives 14:30; the default duration of 60 would have given
    // 15:00.
    QVERIFY(m_panel->moveAppointmentToTime(day, bare, 14 * 60));
    QCOMPARE(valueIn(*m_doc, bare, kAppointmentsPanelCalendar), QStringLiteral("2026-03-04 14:00-14:30"));
}

void TestPanelCalendar::contactDroppedOnADay()
{
    constexpr LarkGid kPhoneBook = 13;
    // The number's label depends on the phone folder it comes from: a value in Business Phone is
    // written with W: in the appointment text.
    LarkDocumentAccess::model(*m_doc).mutableFolder(123)->name = QStringLiteral("Business Phone");
    LarkDocumentAccess::model(*m_doc).mutableFolder(124)->name = QStringLiteral("Home Phone");
    const LarkGid ann = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Ann Lee"));
    QVERIFY(m_doc->setCheckMark(ann, kPhoneBook, true));
    // The home number is entered first, so the expected 555-0100 shows that the order of entry
    // does not decide which phone is used.
    QVERIFY(m_doc->setFolderValueText(ann, 124, QStringLiteral("555-0199")));
    QVERIFY(m_doc->setFolderValueText(ann, 123, QStringLiteral("555-0100")));
    const LarkGid note = m_doc->insertItem(ann, LarkDocument::InsertPlace::FirstChild, QStringLiteral("met at fair"));
    const LarkGid deeper = m_doc->insertItem(note, LarkDocument::InsertPlace::FirstChild, QStringLiteral("kids"));
    QVERIFY(note && deeper);

    // Only the source of the drop. Its phonebook mode is what makes the panel look for the contact
    // above the dropped lines.
    LarkOutlineView phonebook;
    phonebook.setOutlineMode(OutlinePhonebook);
    // Two lines of one contact make one appointment, under the contact.
    m_panel->dropItemsOnCalendarDay({note, deeper}, kDayPanelCalendar, QTime(10, 0), &phonebook);
    QList<LarkGid> children = childrenOf(ann);
    // The existing note plus one appointment. The line below the note is a grandchild and is not
    // counted, so a second appointment would make this 3.
    QCOMPARE(children.size(), 2);
    children.removeAll(note);
    const LarkGid appt = children.first();
    QCOMPARE(m_doc->model().item(appt)->text, QStringLiteral("Appt. - Ann Lee, W: 555-0100"));
    QCOMPARE(valueIn(*m_doc, appt, kAppointmentsPanelCalendar), QStringLiteral("2026-03-04 10:00-11:00"));
    QCOMPARE(m_doc->model().folderValueDetails(appt, kAppointmentsPanelCalendar).start_time, 121);
    QCOMPARE(m_calendar->appointmentView()->currentItem(), appt);

    // A name that starts with the prefix already gets it once; without a
    // phone there is no number part. One Undo takes the appointment away.
    const LarkGid bob = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("appt. - Bob"));
    QVERIFY(m_doc->setCheckMark(bob, kPhoneBook, true));
    // The prefix is matched without regard to case, and the item's own spelling is kept. An
    // invalid time is allowed here, unlike an invalid date.
    m_panel->dropItemsOnCalendarDay({bob}, kDayPanelCalendar, QTime(), &phonebook);
    const QList<LarkGid> bobs = childrenOf(bob);
    QCOMPARE(bobs.size(), 1);
    QCOMPARE(m_doc->model().item(bobs.first())->text, QStringLiteral("appt. - Bob"));
    QVERIFY(m_doc->performUndo());
    QVERIFY(childrenOf(bob).isEmpty());

    // An invalid date does nothing.
    m_panel->dropItemsOnCalendarDay({bob}, QDate(), QTime(), &phonebook);
    QVERIFY(childrenOf(bob).isEmpty());
}

void TestPanelCalendar::ticklerItemDroppedOnADay()
{
    const LarkGid bills = datedItem(QStringLiteral("Pay bills"), kToDosPanelCalendar, QStringLiteral("2026-03-06"));
    int changes = 0;
    // Counts change signals from the document. Only "at least one" is required, so the drop is
    // free to emit several.
    connect(m_doc.get(), &LarkDocument::dataChanged, this, [&changes] { ++changes; });
    // Coming from the tickler, the item itself is re-dated: it leaves the To-Do folder and no
    // child is made, unlike a drop from the phonebook.
    m_panel->dropItemsOnCalendarDay({bills}, kDayPanelCalendar.addDays(1), QTime(), m_calendar->ticklerView());
    QVERIFY(!m_doc->model().item(bills)->folderValues.contains(kToDosPanelCalendar));
    // An invalid time leaves a plain date with no times in it.
    QCOMPARE(valueIn(*m_doc, bills, kAppointmentsPanelCalendar), QStringLiteral("2026-03-05"));
    QVERIFY(childrenOf(bills).isEmpty());
    QVERIFY(changes > 0);
    // The calendar follows the drop to its day, so the moved item is in view.
    QCOMPARE(m_calendar->currentDate(), kDayPanelCalendar.addDays(1));
}

// The day grid reports a drop of items at a time; the panel dates them there.
void TestPanelCalendar::dropOnTheDayGridReachesThePanel()
{
    const LarkGid bills = datedItem(QStringLiteral("Pay bills"), kToDosPanelCalendar, QStringLiteral("2026-03-06"));
    LarkOutlineView *day = m_calendar->appointmentView();
    QVERIFY(day);
    // Covers the connection between grid and panel. The exact value for such a drop is pinned in
    // the test above, so here it only has to be there.
    emit day->itemsDroppedOnCalendarTime({bills}, kDayPanelCalendar.addDays(1), QTime(), m_calendar->ticklerView());
    QVERIFY(!m_doc->model().item(bills)->folderValues.contains(kToDosPanelCalendar));
    QVERIFY(!valueIn(*m_doc, bills, kAppointmentsPanelCalendar).isEmpty());
}

void TestPanelCalendar::notepadItemOnATicklerSection()
{
    const LarkGid milk = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Buy milk"));
    LarkOutlineView *tickler = m_calendar->ticklerView();
    LarkOutlineView *notepad = m_panel->mainView();

    // The form opens on the child's text and the calendar's date; cancelled, nothing is made.
    QString shown;
    QDate date;
    // Captures the proposed text and date before rejecting, since the dialog is gone once the drop
    // call returns.
    whenModal<DialogAddTickler>([&](DialogAddTickler *dialog) {
        shown = dialog->text();
        date = dialog->date();
        dialog->reject();
    });
    m_panel->dropItemsOnTicklerFolder(tickler, kToDosPanelCalendar, {milk}, 0, notepad);
    QCOMPARE(shown, QStringLiteral("Tickler - Buy milk"));
    QCOMPARE(date, kDayPanelCalendar);
    QVERIFY(childrenOf(milk).isEmpty());

    whenModal<DialogAddTickler>([](DialogAddTickler *dialog) {
        dialog->setDate(QDate(2026, 3, 9));
        dialog->setCarryForward(7);
        dialog->accept();
    });
    m_panel->dropItemsOnTicklerFolder(tickler, kToDosPanelCalendar, {milk}, 0, notepad);
    const QList<LarkGid> children = childrenOf(milk);
    // One child after two drops confirms that the cancelled one left nothing behind.
    QCOMPARE(children.size(), 1);
    QCOMPARE(m_doc->model().item(children.first())->text, QStringLiteral("Tickler - Buy milk"));
    QCOMPARE(valueIn(*m_doc, children.first(), kToDosPanelCalendar), QStringLiteral("2026-03-09"));
    // The date and carry forward chosen in the form win over its defaults, while the proposed text
    // was accepted as it stood.
    QCOMPARE(m_doc->model().folderValueDetails(children.first(), kToDosPanelCalendar).carry_forward, 7);
}

void TestPanelCalendar::ticklerAreaWithoutTicklerFolders()
{
    // With no folder marked for the tickler there is no section to drop on, and the drop falls
    // back to the To-Do folder.
    for (LarkFolder &f : LarkDocumentAccess::model(*m_doc).folders)
        f.show_in_tickler = false;
    const LarkGid passport = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Renew passport"));
    m_panel->dropItemsOnCalendarTickler(m_calendar, {passport}, kDayPanelCalendar);
    // The dropped item is dated itself, with the day passed to the call and no form in between.
    QCOMPARE(valueIn(*m_doc, passport, kToDosPanelCalendar), QStringLiteral("2026-03-04"));

    // Not a date folder: nothing happens.
    const LarkGid visa = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Visa"));
    // Changed only after the first drop, so the same fallback folder is tried once as a date
    // folder and once as a text folder.
    LarkDocumentAccess::model(*m_doc).mutableFolder(kToDosPanelCalendar)->type = LarkFolder::Text;
    m_panel->dropItemsOnCalendarTickler(m_calendar, {visa}, kDayPanelCalendar);
    QVERIFY(!m_doc->model().item(visa)->folderValues.contains(kToDosPanelCalendar));
}

namespace {

// In-memory notepad host that counts saves and can be told to refuse them, so the panel's handling
// of a failed save is tested without a notepad file.
class NotepadStore : public LarkNotepadHost
{
public:
    QList<LarkNotepad> notepads;
    int saves = 0;
    bool refuse = false;

    // Hands out the list itself, not a copy, so the panel's additions and rollbacks show up
    // directly in notepads.
    QList<LarkNotepad> &hostNotepads() override { return notepads; }
    // No notepad is current, so the panel cannot mistake an open one for the calendar view's own.
    int hostCurrentNotepadIndex() const override { return -1; }
    LarkNotepad *hostOpenNotepad(int) override { return nullptr; }
    bool hostSaveNotepads() override
    {
        // A refused save is not counted, so saves holds successful ones only.
        if (refuse)
            return false;
        ++saves;
        return true;
    }
};

} // namespace

void TestPanelCalendar::calendarViewsKeepTheirNotepads()
{
    // Without their notepads the views have their own paper.
    QCOMPARE(m_calendar->appointmentView()->effectiveBackgroundColor(), QColor(170, 255, 255));
    QCOMPARE(m_calendar->ticklerView()->effectiveBackgroundColor(), QColor(255, 255, 240));

    NotepadStore store;
    // The panel is handed a pointer to a local, so it must be detached before this function ends;
    // the panel itself lives on until cleanup.
    m_panel->setNotepadHost(&store);
    LarkOutlineView *tickler = m_calendar->ticklerView();
    // A refused save leaves the list as the file has it.
    store.refuse = true;
    // The first reorder adds a notepad for the view and then saves. As the save fails, the added
    // entry has to be taken out again.
    emit tickler->columnOrderChanged({});
    QVERIFY(store.notepads.isEmpty());

    store.refuse = false;
    emit tickler->columnOrderChanged({});
    QCOMPARE(store.notepads.size(), 1);
    QCOMPARE(store.notepads.first().name, QStringLiteral("Tickler"));
    // Created hidden: it only stores the view's layout under the view's name.
    QVERIFY(!store.notepads.first().visible);
    QCOMPARE(store.saves, 1);

    // The next reorder goes to the same notepad, found by its trimmed name.
    store.notepads.first().name = QStringLiteral(" tickler ");
    emit tickler->columnOrderChanged({});
    QCOMPARE(store.notepads.size(), 1);
    QCOMPARE(store.saves, 2);
    m_panel->setNotepadHost(nullptr);
}

// Supplies main with an application object, which widgets need before they can be built. The moc
// include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPanelCalendar)
#include "tst_panelcalendar.moc"
