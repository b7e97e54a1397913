// Appointments moved on the calendar keep what they are, and what any command
// adds or changes shows at once.

#include "model/calendarentries.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Lets the details travel through a test data column; the macro has to stand at global scope.
Q_DECLARE_METATYPE(FolderValueDetails)

namespace {

// Nothing here creates this folder: the tests count on createNew to supply it under this gid.
constexpr LarkGid kAppointments = 4;

// Times are slots of five minutes counted from 1 at midnight: 109 is (109 - 1) * 5 = 540 minutes,
// or 09:00. A 0 for both goes with a value that has no time. days counts those after the first, so
// 4 makes a span of five.
FolderValueDetails detailsOf(int startSlot, int endSlot, int type = 0, int pattern = 0, int days = 0,
                             const QString &end = QString())
{
    FolderValueDetails d;
    d.start_time = startSlot;
    d.end_time = endSlot;
    d.recurring_type = type;
    d.recurring_pattern = pattern;
    d.multi_days = days;
    d.recurring_end = end;
    d.show_in_tickler = days > 0;
    return d;
}

// The days the calendar draws an item on from..to.
QList<QDate> daysShown(const LarkModel &model, LarkGid item, const QDate &from, const QDate &to)
{
    // Keeps the order of entriesInRange, which matters because the lists are later compared
    // element by element.
    QList<QDate> days;
    for (const CalendarEntry &e : entriesInRange(model, from, to))
        if (e.itemGid == item)
            days.append(e.date);
    return days;
}

} // namespace

// Every slot, and every data row of a slot, gets its own document file and a visible panel from
// init. The tests act on the views through events, signals or document calls, and then read the
// model, the lists and in places the file again.
class TestCalendarMoves : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void droppedEntryKeepsItsAppointment_data();
    void droppedEntryKeepsItsAppointment();
    void dayGridDragMovesTheStart_data();
    void dayGridDragMovesTheStart();
    void addedItemShowsAtOnce();
    void escapeLeavesNoAppointment();

private:
    LarkGid dated(const QString &text, const QString &value, const FolderValueDetails &d);
    QPoint monthPointOf(const QDate &date) const;
    QString path() const { return m_dir->filePath(QStringLiteral("moves.lkb")); }

    // The members are destroyed in reverse order, so the panel goes before the document it was
    // given, and the document before the directory its file is in.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    std::unique_ptr<LarkViewPanel> m_panel;
    // Borrowed from m_panel: init sets it anew, and it is not to be used once cleanup has run.
    LarkCalendarView *m_calendar = nullptr;
};

void TestCalendarMoves::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_doc = std::make_unique<LarkDocument>();
    // A failed check in init makes Qt Test skip the test function, so the slots can rely on an
    // open document.
    QVERIFY(m_doc->createNew(path(), QStringLiteral("en")));
    m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
    m_panel->resize(1000, 760);
    m_panel->setPanelMode(PanelCalendar);
    m_calendar = m_panel->calendarView();
    QVERIFY(m_calendar);
    m_calendar->setDefaultAppointmentDuration(60);
    m_calendar->setSidebarMode(LarkCalendarView::NoSidebar);
    m_panel->show();
    // The tests turn dates and rows into pixels, which needs a window that has its size and is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void TestCalendarMoves::cleanup()
{
    m_panel.reset();
    m_doc.reset();
    m_dir.reset();
}

LarkGid TestCalendarMoves::dated(const QString &text, const QString &value, const FolderValueDetails &d)
{
    DateValue v;
    v.text = value;
    v.details = d;
    v.hasDetails = !d.isEmpty();
    return m_doc->createDatedItem(text, kAppointments, v);
}

QPoint TestCalendarMoves::monthPointOf(const QDate &date) const
{
    // Scans below the header in steps of 4 pixels. The first hit lies near the top left corner of
    // the day's cell, and the 6 pixels added move the point inside it.
    for (int y = LarkCalendarView::HeaderHeight; y < m_calendar->height(); y += 4)
        for (int x = 0; x < m_calendar->width(); x += 4)
            if (m_calendar->dateAt(QPoint(x, y)) == date)
                return QPoint(x + 6, y + 6);
    // The date is not on the page shown; the caller checks for a negative x.
    return QPoint(-1, -1);
}

void TestCalendarMoves::droppedEntryKeepsItsAppointment_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<FolderValueDetails>("details");
    QTest::addColumn<QDate>("from"); // the day the entry is dragged from
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("movedValue");
    QTest::addColumn<FolderValueDetails>("movedDetails");

    // Weekdays are bits: 1 Monday, 2 Tuesday, 4 Wednesday, 8 Thursday, 16
    // Friday, 32 Saturday, 64 Sunday.
    const FolderValueDetails tueThu = detailsOf(109, 115, FolderValueDetails::Weekly, 2 | 8);
    // tueThu moved by one day: each bit goes up one place, so 2 | 8 becomes 4 | 16.
    const FolderValueDetails wedFri = detailsOf(109, 115, FolderValueDetails::Weekly, 4 | 16);
    QTest::newRow("weekly series from its first day") << "2027-03-16 09:00-09:30" << tueThu << QDate(2027, 3, 16)
                                                      << QDate(2027, 3, 17) << "2027-03-17 09:00-09:30" << wedFri;
    // The drag goes from the 25th to the 26th, but the stored start moves from the 16th to the
    // 17th: the distance counts, not the day dropped on.
    QTest::newRow("weekly series from a later occurrence")
        << "2027-03-16 09:00-09:30" << tueThu << QDate(2027, 3, 25) << QDate(2027, 3, 26) << "2027-03-17 09:00-09:30"
        << wedFri;
    // Two days on, Saturday becomes Monday and Sunday becomes Tuesday, so the bits wrap from 32 |
    // 64 to 1 | 2.
    QTest::newRow("weekend turns into the week")
        << "2027-03-13" << detailsOf(0, 0, FolderValueDetails::Weekly, 32 | 64) << QDate(2027, 3, 13)
        << QDate(2027, 3, 15) << "2027-03-15" << detailsOf(0, 0, FolderValueDetails::Weekly, 1 | 2);
    // Two days back from a later occurrence: the start goes from the 10th to the 8th, and the end
    // of the series from the 20th to the 18th with it.
    QTest::newRow("daily series back with its end")
        << "2027-03-10 08:00-08:15" << detailsOf(97, 100, FolderValueDetails::Daily, 0, 0, QStringLiteral("2027-03-20"))
        << QDate(2027, 3, 12) << QDate(2027, 3, 10) << "2027-03-08 08:00-08:15"
        << detailsOf(97, 100, FolderValueDetails::Daily, 0, 0, QStringLiteral("2027-03-18"));
    // The span covers the 1st to the 5th and is held at the 3rd. Seven days on, it starts on the
    // 8th with its length unchanged.
    QTest::newRow("five days from their middle by a week")
        << "2027-03-01" << detailsOf(0, 0, 0, 0, 4) << QDate(2027, 3, 3) << QDate(2027, 3, 10) << "2027-03-08"
        << detailsOf(0, 0, 0, 0, 4);
    QTest::newRow("a point in time") << "2027-03-02 07:00-07:00" << detailsOf(85, 85) << QDate(2027, 3, 2)
                                     << QDate(2027, 3, 4) << "2027-03-04 07:00-07:00" << detailsOf(85, 85);
}

// An entry dragged in the Month view to another day: its whole value moves
// by the days between, and every occurrence is drawn that much later.
void TestCalendarMoves::droppedEntryKeepsItsAppointment()
{
    QFETCH(QString, value);
    QFETCH(FolderValueDetails, details);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, movedValue);
    QFETCH(FolderValueDetails, movedDetails);

    const LarkGid item = dated(QStringLiteral("Standup"), value, details);
    QVERIFY(item != 0);
    // A weekly series without an end has no last day, so the occurrences are compared within a
    // fixed range.
    const QDate first(2027, 3, 1);
    const QDate last(2027, 4, 30);
    const qint64 days = from.daysTo(to);
    const QList<QDate> before = daysShown(m_doc->model(), item, first, last);
    // The drag has to start from a day the item is drawn on, or the row would test a drag no user
    // can make.
    QVERIFY(before.contains(from));

    // The month of the target has to be on the page for monthPointOf to find it. The day dragged
    // from need not be, since it travels in the payload.
    m_calendar->setCurrentDate(to);
    m_calendar->setViewMode(CalendarMonth);
    m_calendar->grab();
    const QPoint at = monthPointOf(to);
    QVERIFY(at.x() >= 0);
    QMimeData payload;
    payload.setData(QLatin1String(LarkCalendarView::ItemsMimeType), QByteArray::number(item));
    // The date tells which occurrence was picked up. Without it the gid alone could not give the
    // distance of the drag.
    payload.setData(QLatin1String(LarkCalendarView::DateMimeType), from.toString(Qt::ISODate).toUtf8());
    const Qt::DropActions actions = Qt::CopyAction;
    // The events are sent straight to the calendar, enter before drop as in a real drag, so no
    // drag loop has to run.
    QDragEnterEvent enter(at, actions, &payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_calendar, &enter);
    QDropEvent drop(QPointF(at), actions, &payload, Qt::LeftButton, Qt::NoModifier);
    // Starts out refused, so that the check below shows the calendar itself took the drop.
    drop.setAccepted(false);
    QApplication::sendEvent(m_calendar, &drop);
    QVERIFY(drop.isAccepted());

    QCOMPARE(m_doc->model().folderValue(item, kAppointments).toString(), movedValue);
    QCOMPARE(m_doc->model().folderValueDetails(item, kAppointments), movedDetails);
    QList<QDate> expected;
    for (const QDate &d : before)
        expected.append(d.addDays(days));
    // The range moves along with the series. In a fixed one, occurrences near its edges could
    // leave or enter and the lists would differ.
    QCOMPARE(daysShown(m_doc->model(), item, first.addDays(days), last.addDays(days)), expected);
    {
        // A second document reads the file, which shows that the move was stored and not only made
        // in memory.
        LarkDocument reopened;
        QVERIFY(reopened.open(path()));
        QCOMPARE(reopened.model().folderValue(item, kAppointments).toString(), movedValue);
        QCOMPARE(reopened.model().folderValueDetails(item, kAppointments), movedDetails);
    }

    // One Undo puts the series back as it was.
    QVERIFY(m_doc->performUndo());
    QCOMPARE(m_doc->model().folderValue(item, kAppointments).toString(), value);
    QCOMPARE(m_doc->model().folderValueDetails(item, kAppointments), details);
}

void TestCalendarMoves::dayGridDragMovesTheStart_data()
{
    QTest::addColumn<int>("pressOffset"); // from the left of the item's text
    QTest::newRow("on the text") << 2;
    QTest::newRow("on the bullet") << -5;
}

// In the Day view an appointment pressed and dragged to another time starts
// there and keeps its length; a click without a move still edits it.
void TestCalendarMoves::dayGridDragMovesTheStart()
{
    QFETCH(int, pressOffset);
    const QDate day(2027, 3, 16);
    // Slots 157 and 193 are 13:00 and 16:00, and pattern 2 is Tuesday, the weekday of the day
    // shown.
    FolderValueDetails weekly = detailsOf(157, 193, FolderValueDetails::Weekly, 2);
    const LarkGid item = dated(QStringLiteral("Workshop"), QStringLiteral("2027-03-16 13:00-16:00"), weekly);
    // With slots of an hour there is a row that starts at 10:00 for the drop to aim at.
    m_calendar->setSlotInterval(60);
    m_calendar->setCurrentDate(day);
    m_calendar->setViewMode(CalendarDay);
    LarkOutlineView *grid = m_calendar->appointmentView();
    grid->refresh();
    grid->grab();
    int itemRow = grid->rowOf(item);
    int slotRow = -1;
    // rowInfo is read by index, so its own size bounds the loop as well as rowCount.
    for (int r = 0; r < grid->rowCount() && r < grid->rowInfo().size(); ++r)
        if (grid->rowKind(r) == RowKindTimeSlot && grid->rowInfo().at(r).minuteOfDay == 10 * 60)
            slotRow = r;
    QVERIFY(itemRow >= 0 && slotRow >= 0);
    const QRect text = grid->cellTextRect(itemRow, 0);
    const QPoint press(text.left() + pressOffset, text.center().y());
    const QPoint target = grid->cellRect(slotRow, 0).center();
    // Both rows have to be within the visible part of the grid, as the events are placed by pixel.
    QVERIFY(grid->rect().contains(press) && grid->rect().contains(target));

    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, press);
    // One pixel more than the drag distance, so the first move already counts as a drag. The
    // second move then goes to the target.
    const int step = QApplication::startDragDistance() + 1;
    QMouseEvent move(QEvent::MouseMove, QPointF(press + QPoint(0, -step)), grid->mapToGlobal(QPointF(press)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    QMouseEvent over(QEvent::MouseMove, QPointF(target), grid->mapToGlobal(QPointF(target)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &over);
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, target);
    // Read right after the release, before the checks and the Undo, to tell whether the drag
    // itself opened the editor.
    const bool editing = m_panel->cellEditor()->isEditing();

    // Both ends go back 36 slots, which is three hours: 121 is 10:00 and 157 is 13:00. The weekday
    // pattern stays, since the day does.
    weekly.start_time = 121;
    weekly.end_time = 157;
    QCOMPARE(m_doc->model().folderValue(item, kAppointments).toString(), QStringLiteral("2027-03-16 10:00-13:00"));
    QCOMPARE(m_doc->model().folderValueDetails(item, kAppointments), weekly);
    // Dropping on a row must change the time only and not put the item under a parent.
    QCOMPARE(m_doc->model().item(item)->par, LarkGid(0));
    QVERIFY(!editing);
    QVERIFY(m_doc->performUndo());
    QCOMPARE(m_doc->model().folderValue(item, kAppointments).toString(), QStringLiteral("2027-03-16 13:00-16:00"));

    // A click alone, at the same place, opens the editor on it.
    grid->refresh();
    grid->grab();
    // Undo has put the item back at 13:00 and the rows were refreshed, so the row number from
    // before the drag no longer counts.
    itemRow = grid->rowOf(item);
    const QRect shown = grid->cellTextRect(itemRow, 0);
    const QPoint click(shown.left() + pressOffset, shown.center().y());
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, click);
    QTRY_VERIFY(m_panel->cellEditor()->isEditing());
    QCOMPARE(m_panel->cellEditor()->editedItem(), item);
}

// An item dated on the day shown by any command (here the document's own
// operations, as the Calendar menu's dialogs use them) is in the day's lists
// without going to another day and back.
void TestCalendarMoves::addedItemShowsAtOnce()
{
    const QDate day(2027, 3, 16);
    m_calendar->setCurrentDate(day);
    m_calendar->setViewMode(CalendarDay);
    LarkOutlineView *grid = m_calendar->appointmentView();
    LarkOutlineView *tickler = m_calendar->ticklerView();
    // Draws the day while it lacks the new items. The test never refreshes the lists after this,
    // so the items can only turn up by the view's own update.
    grid->grab();

    DateValue appointment;
    appointment.text = QStringLiteral("2027-03-16 11:00-12:00");
    appointment.details = detailsOf(133, 145);
    appointment.hasDetails = true;
    const LarkGid meeting = m_doc->createDatedItem(QStringLiteral("Budget meeting"), kAppointments, appointment);
    DateValue span;
    span.text = QStringLiteral("2027-03-15");
    // Three days after the 15th makes a span up to the 18th, which takes in the day shown though
    // it starts before it.
    span.details = detailsOf(0, 0, 0, 0, 3);
    span.hasDetails = true;
    const LarkGid trip = m_doc->createDatedItem(QStringLiteral("Trip"), kAppointments, span);
    const QList<LarkGid> ticklers = m_doc->model().ticklerFolderGids();
    QVERIFY(!ticklers.isEmpty());
    DateValue due;
    due.text = day.toString(Qt::ISODate);
    const LarkGid call = m_doc->createDatedItem(QStringLiteral("Call the bank"), ticklers.first(), due, true);
    QVERIFY(meeting && trip && call);

    // The lists may update later than the call that adds the item, so the check waits with the
    // event loop running.
    QTRY_VERIFY(grid->rowOf(meeting) >= 0);
    QTRY_VERIFY(tickler->rowOf(call) >= 0);
    // Either list will do for the span; it only has to be shown on this day.
    QVERIFY(tickler->rowOf(trip) >= 0 || grid->rowOf(trip) >= 0);
}

// A slot click makes an appointment and opens the editor; Escape there takes
// it away again, from the file too, and Undo goes on to the edit before.
void TestCalendarMoves::escapeLeavesNoAppointment()
{
    const QDate day(2027, 3, 16);
    m_calendar->setCurrentDate(day);
    m_calendar->setViewMode(CalendarDay);
    // Gives Undo an earlier edit to reach. If the cancelled appointment left a step of its own,
    // Undo would stop there and this item would stay.
    const LarkGid earlier = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Earlier"));
    QVERIFY(earlier != 0);
    const qsizetype items = m_doc->model().items.size();
    LarkOutlineView *grid = m_calendar->appointmentView();
    // Stands in for the slot click, with the times in minutes of the day: 840 is 14:00 and 1140 is
    // 19:00.
    emit grid->requestInsertAtTimeRange(14 * 60, 19 * 60);
    LarkCellEditor *editor = m_panel->cellEditor();
    QTRY_VERIFY(editor->isEditing());
    // The signal returns nothing, so the editor is what tells which item was made.
    const LarkGid made = editor->editedItem();
    QVERIFY(made != 0);
    // The key goes to the widget with the focus, as a typed one would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!m_doc->model().item(made));
    QCOMPARE(m_doc->model().items.size(), items);
    QVERIFY(daysShown(m_doc->model(), made, day, day).isEmpty());
    {
        LarkDocument reopened;
        QVERIFY(reopened.open(path()));
        QVERIFY(!reopened.model().item(made));
    }
    // A single Undo has to take back the earlier item, and must not bring the cancelled
    // appointment back.
    QVERIFY(m_doc->performUndo());
    QVERIFY(!m_doc->model().item(earlier));
    QVERIFY(!m_doc->model().item(made));
}

QTEST_MAIN(TestCalendarMoves)
#include "tst_calendarmoves.moc"
