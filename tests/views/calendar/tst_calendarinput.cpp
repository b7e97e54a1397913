// The calendar under the pointer and the keyboard: which date a point is,
// presses on days and entry lines, drags of entries out, drops of items in,
// the mode and navigation keys, tooltips and the header's "Copy".

#include "calendarfixture.h"

#include "settings/uistrings.h"
#include "views/calendar/larkcalendarview.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

#include <memory>

namespace {

// A calendar whose entry drags are recorded instead of run: a real drag
// waits for the mouse in a loop of its own.
class RecordingCalendar : public LarkCalendarView
{
public:
    // One map per started drag, from format name to bytes. QMap keeps its keys sorted, so the key
    // list compared in the drag test comes out in a fixed order.
    QList<QMap<QString, QByteArray>> drags;

protected:
    // The view calls this in place of a real drag, so sendMove() returns at once and the test can
    // read drags straight after it.
    void runEntryDrag(QMimeData *payload) override
    {
        // The bytes are copied out by format because the payload does not outlive this call.
        QMap<QString, QByteArray> formats;
        for (const QString &f : payload->formats())
            formats.insert(f, payload->data(f));
        drags.append(formats);
        // The payload belongs to this function once it is handed over; without the delete each
        // recorded drag would leak one.
        delete payload;
    }
};

// 900 x 600 without a sidebar, so that the pictures start at x = 0.
void prepare(LarkCalendarView &v, int mode, const QDate &date)
{
    // The size is fixed first because the pixel positions in the tests follow from it: 900 wide
    // gives month columns of 128 (7 x 128 = 896) and year blocks of 225 (4 x 225).
    v.resize(900, 600);
    v.setSidebarMode(LarkCalendarView::NoSidebar);
    // 1 is Monday in Qt's day numbering. The expected dates in the month, week and year rows all
    // count columns from Monday.
    v.firstDayOfWeek = 1;
    v.setCurrentDate(date);
    v.setViewMode(mode);
    v.show();
    v.grab(); // the hit areas and band rectangles are those of the last paint
}

// Somewhere the view paints date: the centre of the first point found on a
// 4-pixel raster.
QPoint pointOf(const LarkCalendarView &v, const QDate &date)
{
    // The scan starts below the header and goes row by row, so the first hit lies near the top
    // left corner of the date's area. The 8 pixels added on both axes move the point off the
    // border and into the cell.
    for (int y = LarkCalendarView::HeaderHeight; y < v.height(); y += 4)
        for (int x = 0; x < v.width(); x += 4)
            if (v.dateAt(QPoint(x, y)) == date)
                return QPoint(x + 8, y + 8);
    // The date is not painted anywhere. The point lies outside the widget and callers do not test
    // for it, so ask only for dates that the current mode shows.
    return QPoint(-1, -1);
}

// Gives the first recorded area of the item, or a null rectangle when the last paint drew no line
// for it. Check isValid() before pressing at its centre if the line may be absent.
QRect hitAreaOf(const LarkCalendarView &v, LarkGid gid)
{
    for (const CalendarHitArea &a : v.hitAreas())
        if (a.itemGid == gid)
            return a.rect;
    return QRect();
}

// Delivers a move with the left button reported as held, synchronously, so its effects can be
// checked on the next line. The held button is claimed by the event itself, whether or not a press
// came before.
void sendMove(QWidget *w, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Builds what a drag of items carries: a comma-separated gid list and, if given, a time. An empty
// time leaves the format out altogether instead of adding an empty one. The caller owns the
// result.
std::unique_ptr<QMimeData> itemsPayload(const QByteArray &gids, const QByteArray &time = {})
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QLatin1String(LarkCalendarView::ItemsMimeType), gids);
    if (!time.isEmpty())
        mime->setData(QLatin1String(LarkCalendarView::TimeMimeType), time);
    return mime;
}

// Drags mime over the calendar to pos and drops it there, as a drag from
// another view does (moves and drops go only to the widget that took the
// enter). Tells whether the calendar took the drop; moved, whether it took
// the last move.
bool drop(LarkCalendarView &v, QPoint pos, const QMimeData *mime, bool *moved = nullptr)
{
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // The enter happens near the bottom left corner, away from pos, so a refusal over the header
    // is a decision about pos and not about where the drag came in.
    QDragEnterEvent enter(QPoint(1, v.height() - 2), actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&v, &enter);
    QDragMoveEvent move(pos, actions, mime, Qt::LeftButton, Qt::NoModifier);
    // Starts as refused, so a true result can only come from a handler that accepted the move. If
    // the enter was turned down, the move reaches no widget and the flag stays false.
    move.setAccepted(false);
    QApplication::sendEvent(&v, &move);
    if (moved)
        *moved = move.isAccepted();
    QDropEvent event(QPointF(pos), actions, mime, Qt::LeftButton, Qt::NoModifier);
    // Same as for the move: without an explicit accept, the drop counts as not taken.
    event.setAccepted(false);
    QApplication::sendEvent(&v, &event);
    return event.isAccepted();
}

} // namespace

// Every test builds its own view, so dates, modes and selections do not carry over. The interface
// strings are shared by the whole process; a test that changes the language has to put English
// back.
class TestCalendarInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the other slots. The tooltip and menu tests compare English texts and
    // depend on it.
    void initTestCase() { initUiStrings(QStringLiteral("en")); }
    void dateAtPoints_data();
    void dateAtPoints();
    void rightPress_data();
    void rightPress();
    void previousMonthTailSelectsThatDay();
    void entryLinePressSelectsAndLaterDayPressClears();
    void lineWithoutItemActsAsItsDay();
    void dragStartsAfterDistanceAndCarriesTime();
    void doubleClickOpensTheDay();
    void gidsFromPayload_data();
    void gidsFromPayload();
    void drops();
    void keys_data();
    void keys();
    void modeKeysFollowTheButtons_data();
    void modeKeysFollowTheButtons();
    void returnInDayModeAsksForAnItem();
    void tooltips_data();
    void tooltips();
    void headerCopy();
};

void TestCalendarInput::dateAtPoints_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("weekNumbers");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QDate>("date");

    // Month: March 2026 starts on a Sunday, so with Monday first the grid
    // (from y 66, cells 128 x 89) opens with six days of February.
    QTest::newRow("month first cell") << int(CalendarMonth) << false << QPoint(64, 110) << QDate(2026, 2, 23);
    // x = 832 is in the seventh column, Sunday. Six days after 23 February is 1 March, so the new
    // month begins at the end of the first row.
    QTest::newRow("month the 1st") << int(CalendarMonth) << false << QPoint(6 * 128 + 64, 110) << QDate(2026, 3, 1);
    // y = 551 is in the sixth row. The last cell is 41 days after the first: 23 February + 41 = 5
    // April.
    QTest::newRow("month last cell") << int(CalendarMonth) << false << QPoint(6 * 128 + 64, 66 + 5 * 89 + 40)
                                     << QDate(2026, 4, 5);
    // Seven columns of 128 end at 896, which leaves 4 pixels at the right edge of 900 that belong
    // to no day.
    QTest::newRow("month right of the columns") << int(CalendarMonth) << false << QPoint(898, 110) << QDate();
    QTest::newRow("month weekday strip") << int(CalendarMonth) << false << QPoint(64, 60) << QDate();
    QTest::newRow("month week numbers") << int(CalendarMonth) << true << QPoint(10, 110) << QDate();
    // With week numbers on, the first day column starts somewhere between x = 10 and x = 30, still
    // with the same first date.
    QTest::newRow("month beside week numbers") << int(CalendarMonth) << true << QPoint(30, 110) << QDate(2026, 2, 23);
    // Year: months 225 wide, day columns 32; January 2026 starts on a Thursday.
    QTest::newRow("year 21 px into the block") << int(CalendarYear) << false << QPoint(112, 48 + 21) << QDate();
    // x = 112 falls in the fourth 32-pixel column (96 to 127), which is Thursday. The day rows
    // start 22 pixels into a block, so one pixel higher is still no date.
    QTest::newRow("year 22 px is the first row") << int(CalendarYear) << false << QPoint(112, 48 + 22)
                                                 << QDate(2026, 1, 1);
    QTest::newRow("year 34 px") << int(CalendarYear) << false << QPoint(112, 48 + 34) << QDate(2026, 1, 1);
    QTest::newRow("year second row") << int(CalendarYear) << false << QPoint(112, 48 + 49) << QDate(2026, 1, 8);
    // x = 16 is the Monday column of January's first row. The 1st is a Thursday, and unlike Month
    // mode the Year picture gives no date for the cells before it.
    QTest::newRow("year before the 1st") << int(CalendarYear) << false << QPoint(16, 48 + 40) << QDate();
    // Four months fit across, so May opens the second row of blocks, 123 pixels further down. 1
    // May 2026 is a Friday; the Monday column is therefore blank in the first row and holds the
    // 4th in the second.
    QTest::newRow("year May") << int(CalendarYear) << false << QPoint(16, 48 + 123 + 54) << QDate(2026, 5, 4);
    QTest::newRow("year week-number column") << int(CalendarYear) << true << QPoint(230, 48 + 40) << QDate();
    // Week: Monday 2 March to Sunday 8 March, three boxes down the left half.
    QTest::newRow("week first box") << int(CalendarWeek) << false << QPoint(100, 60) << QDate(2026, 3, 2);
    QTest::newRow("week last box") << int(CalendarWeek) << false << QPoint(800, 590) << QDate(2026, 3, 8);
    QTest::newRow("week header") << int(CalendarWeek) << false << QPoint(100, 20) << QDate();
    // Day mode maps no point to a date. The last drop in drops() depends on this too.
    QTest::newRow("day mode") << int(CalendarDay) << false << QPoint(400, 300) << QDate();
}

void TestCalendarInput::dateAtPoints()
{
    QFETCH(int, mode);
    QFETCH(bool, weekNumbers);
    QFETCH(QPoint, point);
    QFETCH(QDate, date);
    LarkCalendarView v;
    // Set before prepare(), so that the paint done there already has the week-number column in it.
    v.showWeekNumbers = weekNumbers;
    prepare(v, mode, QDate(2026, 3, 4));
    QCOMPARE(v.dateAt(point), date);
}

void TestCalendarInput::rightPress_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inHeader");
    QTest::addColumn<bool>("emitted");
    QTest::newRow("week date") << int(CalendarWeek) << false << true;
    QTest::newRow("month date") << int(CalendarMonth) << false << true;
    QTest::newRow("year date") << int(CalendarYear) << false << true;
    // Week mode treats its header as standing for the current date, so the menu is asked for
    // without moving the date. Month mode ignores the same press.
    QTest::newRow("week header keeps the date") << int(CalendarWeek) << true << true;
    QTest::newRow("month header is ignored") << int(CalendarMonth) << true << false;
}

void TestCalendarInput::rightPress()
{
    QFETCH(int, mode);
    QFETCH(bool, inHeader);
    QFETCH(bool, emitted);
    LarkCalendarView v;
    prepare(v, mode, QDate(2026, 3, 4));
    const QDate target(2026, 3, 6);
    // The target is two days after the current date, so a press that fails to select it shows up
    // in the date comparison.
    const QPoint p = inHeader ? QPoint(v.width() / 2, 40) : pointOf(v, target);
    // Attached after prepare(), so only signals caused by the press are counted.
    QSignalSpy menu(&v, &LarkCalendarView::dayContextMenuRequested);
    // A press without a release: the menu request has to come from the press itself.
    QTest::mousePress(&v, Qt::RightButton, Qt::NoModifier, p);
    QCOMPARE(menu.size(), emitted ? 1 : 0);
    // In the header rows the date stays at 4 March, also in the row where no signal is expected.
    const QDate expected = inHeader ? QDate(2026, 3, 4) : target;
    QCOMPARE(v.currentDate(), expected);
    QCOMPARE(v.viewMode(), mode);
    if (emitted) {
        // The signal carries the global position first and the date second.
        QCOMPARE(menu.at(0).at(1).toDate(), expected);
        QCOMPARE(menu.at(0).at(0).toPoint(), v.mapToGlobal(p));
    }
}

// The point is the first cell of the March grid, 23 February. Selecting it also turns the picture
// to February, whose first day becomes the month anchor.
void TestCalendarInput::previousMonthTailSelectsThatDay()
{
    LarkCalendarView v;
    prepare(v, CalendarMonth, QDate(2026, 3, 4));
    QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier, QPoint(64, 110));
    QCOMPARE(v.currentDate(), QDate(2026, 2, 23));
    QCOMPARE(v.monthAnchor(), QDate(2026, 2, 1));
}

void TestCalendarInput::entryLinePressSelectsAndLaterDayPressClears()
{
    for (int mode : {int(CalendarWeek), int(CalendarMonth)}) {
        CalendarDocument cal;
        const LarkGid dentist = cal.add(QStringLiteral("Dentist"), kAppointments, QStringLiteral("2026-03-06 09:30-10:30"));
        // Declared after the document, so the view is destroyed first and never outlives what
        // setDocument() was given.
        LarkCalendarView v;
        v.setDocument(&cal.doc);
        prepare(v, mode, QDate(2026, 3, 4));
        const QRect line = hitAreaOf(v, dentist);
        // Without a painted line there is no meaningful point to press, and the checks below would
        // fail for a misleading reason.
        QVERIFY2(line.isValid(), "the entry line was painted");

        // One press does three things: it selects the entry, moves the current date from the 4th
        // to the entry's day, and notes the entry as a candidate for a drag.
        QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, line.center());
        QCOMPARE(v.selectedItemGid(), dentist);
        QCOMPARE(v.currentDate(), QDate(2026, 3, 6));
        QCOMPARE(v.dragItemGid(), dentist);
        // The release ends only the drag candidate. The selection and the date are left as the
        // press set them.
        QTest::mouseRelease(&v, Qt::LeftButton, Qt::NoModifier, line.center());
        QCOMPARE(v.dragItemGid(), LarkGid(0));
        QCOMPARE(v.selectedItemGid(), dentist); // the highlight stays
        v.grab().save(pictureFolder() + QStringLiteral("/input-selected-entry-%1.png").arg(mode));

        v.grab();
        // The 5th has no entries, so this press lands on the day itself, which drops the selection
        // and moves the date.
        QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier, pointOf(v, QDate(2026, 3, 5)));
        QCOMPARE(v.selectedItemGid(), LarkGid(0));
        QCOMPARE(v.currentDate(), QDate(2026, 3, 5));
    }
}

// Hit areas can overlap. The one recorded last lies on top, and its gid of 0 means the press is
// handled as one on its date: nothing is selected and no drag is prepared.
void TestCalendarInput::lineWithoutItemActsAsItsDay()
{
    CalendarDocument cal;
    const LarkGid dentist = cal.add(QStringLiteral("Dentist"), kAppointments, QStringLiteral("2026-03-06"));
    LarkCalendarView v;
    v.setDocument(&cal.doc);
    prepare(v, CalendarMonth, QDate(2026, 3, 4));
    const QRect line = hitAreaOf(v, dentist);
    QVERIFY(line.isValid());
    // A line that is no item, drawn over the entry's: the press goes to the day.
    v.recordHitArea({line, 0, 0, QDate(2026, 3, 6), QTime()});
    v.setCurrentDate(QDate(2026, 3, 4));
    // There must be no grab() before this press: the hit areas are those of the last paint, and a
    // new one would not contain the area added by hand.
    QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, line.center());
    QCOMPARE(v.selectedItemGid(), LarkGid(0));
    QCOMPARE(v.dragItemGid(), LarkGid(0));
    QCOMPARE(v.currentDate(), QDate(2026, 3, 6));
}

void TestCalendarInput::dragStartsAfterDistanceAndCarriesTime()
{
    CalendarDocument cal;
    const LarkGid dentist = cal.add(QStringLiteral("Dentist"), kAppointments, QStringLiteral("2026-03-06"),
                                    timed(115, 127));
    const LarkGid untimed = cal.add(QStringLiteral("Taxes"), kDueDates, QStringLiteral("2026-03-06"));
    RecordingCalendar v;
    v.setDocument(&cal.doc);
    prepare(v, CalendarWeek, QDate(2026, 3, 6));
    // Taken from the application because it is a setting, not a constant. The offsets below are
    // relative to it, so they hold for any usual value.
    const int distance = QApplication::startDragDistance();

    const QPoint from = hitAreaOf(v, dentist).center();
    QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, from);
    // With a distance of 10 the moves are (9, 0) = 9, then (8, 1) = 9, then (9, 1) = 10. Each is
    // measured from the press, not from the previous move.
    sendMove(&v, from + QPoint(distance - 1, 0));
    QVERIFY(v.drags.isEmpty());
    sendMove(&v, from + QPoint(distance - 2, 1)); // |dx| + |dy| counts
    QVERIFY(v.drags.isEmpty());
    // Reaching the distance exactly is enough; it need not be exceeded.
    sendMove(&v, from + QPoint(distance - 1, 1));
    QCOMPARE(v.drags.size(), 1);
    QCOMPARE(v.drags.at(0).value(QLatin1String(LarkCalendarView::ItemsMimeType)), QByteArray::number(dentist));
    // The start time travels as hours and minutes and the day in ISO form, each in a format of its
    // own beside the gid.
    QCOMPARE(v.drags.at(0).value(QLatin1String(LarkCalendarView::TimeMimeType)), QByteArray("09:30"));
    QCOMPARE(v.drags.at(0).value(QLatin1String(LarkCalendarView::DateMimeType)), QByteArray("2026-03-06"));
    // The candidate is cleared once the drag has run, although the button is still down. That is
    // what keeps the longer move below from starting a second drag.
    QCOMPARE(v.dragItemGid(), LarkGid(0));
    sendMove(&v, from + QPoint(3 * distance, 0)); // one drag per press
    QCOMPARE(v.drags.size(), 1);
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::NoModifier, from);

    v.grab();
    const QPoint other = hitAreaOf(v, untimed).center();
    QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, other);
    sendMove(&v, other + QPoint(distance, distance));
    QCOMPARE(v.drags.size(), 2);
    // An entry without a time carries no time format at all, so the receiver need not tell an
    // empty time from a missing one. The expected list is in sorted order, as QMap::keys() returns
    // it.
    QCOMPARE(v.drags.at(1).keys(), (QStringList{QLatin1String(LarkCalendarView::DateMimeType),
                                                QLatin1String(LarkCalendarView::ItemsMimeType)}));

    // Released first, nothing is dragged.
    v.grab();
    QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, other);
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::NoModifier, other);
    // The move still claims a held left button, so it is the release before it that must have
    // ended the drag candidate.
    sendMove(&v, other + QPoint(distance, distance));
    QCOMPARE(v.drags.size(), 2);
}

void TestCalendarInput::doubleClickOpensTheDay()
{
    LarkCalendarView v;
    prepare(v, CalendarYear, QDate(2026, 3, 4));
    // The same point as the "year May" row, 4 May. The date has to move there as well as the mode
    // changing, since the view starts on 4 March.
    QTest::mouseDClick(&v, Qt::LeftButton, Qt::NoModifier, QPoint(16, 48 + 123 + 54));
    QCOMPARE(v.viewMode(), int(CalendarDay));
    QCOMPARE(v.currentDate(), QDate(2026, 5, 4));
}

void TestCalendarInput::gidsFromPayload_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<LarkGid>>("gids");
    // Blanks around a number are ignored, a repeated gid is kept once at its first place, and
    // words and 0 are skipped without stopping the rest: 12 and 7 remain, in that order.
    QTest::newRow("mixed") << QByteArray("12, 7,12,abc,0") << QList<LarkGid>{12, 7};
    // The highest unsigned 64-bit value. Reading through a signed type would lose it.
    QTest::newRow("largest gid") << QByteArray("18446744073709551615") << QList<LarkGid>{18446744073709551615ULL};
    // One more than fits. It is dropped instead of wrapping round to 0, and the 3 after it is
    // still read.
    QTest::newRow("past 64 bits") << QByteArray("18446744073709551616,3") << QList<LarkGid>{3};
    // A sign makes the entry unreadable; it must not turn into a huge unsigned gid.
    QTest::newRow("negative") << QByteArray("-4") << QList<LarkGid>{};
    QTest::newRow("empty") << QByteArray() << QList<LarkGid>{};
}

void TestCalendarInput::gidsFromPayload()
{
    QFETCH(QByteArray, payload);
    QFETCH(QList<LarkGid>, gids);
    QCOMPARE(LarkCalendarView::itemGidsFromMime(itemsPayload(payload).get()), gids);
    // The same characters as plain text must give nothing: the format decides what counts as
    // items, not the look of the content.
    QMimeData text;
    text.setText(QString::fromLatin1(payload));
    QVERIFY(LarkCalendarView::itemGidsFromMime(&text).isEmpty());
}

// One view and two spies serve the whole test, so the signal counts add up and each drop starts
// from the date the one before it left.
void TestCalendarInput::drops()
{
    LarkCalendarView v;
    prepare(v, CalendarWeek, QDate(2026, 3, 4));
    QSignalSpy onDate(&v, &LarkCalendarView::itemsDroppedOnDate);
    QSignalSpy onTickler(&v, &LarkCalendarView::itemsDroppedOnTickler);
    bool moved = false;

    // On a Week cell: the day is selected and the carried time reported.
    QVERIFY(drop(v, pointOf(v, QDate(2026, 3, 7)), itemsPayload("5,9", "14:30").get(), &moved));
    QVERIFY(moved);
    QCOMPARE(v.currentDate(), QDate(2026, 3, 7));
    QCOMPARE(onDate.size(), 1);
    QCOMPARE(onDate.at(0).at(0).value<QList<LarkGid>>(), (QList<LarkGid>{5, 9}));
    QCOMPARE(onDate.at(0).at(1).toDate(), QDate(2026, 3, 7));
    QCOMPARE(onDate.at(0).at(2).toTime(), QTime(14, 30));
    // The fourth argument is the day an entry was dragged from. It is invalid here because the
    // payload has no date format.
    QVERIFY(!onDate.at(0).at(3).toDate().isValid());
    // A time that does not read is no time; an entry's day comes along.
    const std::unique_ptr<QMimeData> fromEntry = itemsPayload("5", "25:99");
    fromEntry->setData(QLatin1String(LarkCalendarView::DateMimeType), "2026-03-05");
    QVERIFY(drop(v, pointOf(v, QDate(2026, 3, 2)), fromEntry.get()));
    QVERIFY(!onDate.at(1).at(2).toTime().isValid());
    QCOMPARE(onDate.at(1).at(3).toDate(), QDate(2026, 3, 5));

    // Outside every date, or with no gid, nothing happens.
    moved = true;
    // The point is in the header band. moved is set to true beforehand so that the false checked
    // next must have been written by drop().
    QVERIFY(!drop(v, QPoint(300, 20), itemsPayload("5").get(), &moved));
    QVERIFY(!moved);
    // The items format is present but holds no usable gid, so this drop is refused over a date
    // that would otherwise take one.
    QVERIFY(!drop(v, pointOf(v, QDate(2026, 3, 4)), itemsPayload("0,abc").get()));
    QMimeData plain;
    plain.setText(QStringLiteral("5"));
    moved = true;
    QVERIFY(!drop(v, pointOf(v, QDate(2026, 3, 4)), &plain, &moved));
    QVERIFY(!moved);
    // The refused drops have neither emitted a signal nor moved the date from 2 March, where the
    // second drop left it.
    QCOMPARE(onDate.size(), 2);
    QCOMPARE(v.currentDate(), QDate(2026, 3, 2));

    // The tickler pane takes them for the current date.
    v.setViewMode(CalendarDay);
    // Paints Day mode once, so that the pane has its geometry before it is read.
    v.grab();
    const QRect pane = v.ticklerPaneGeometry();
    QVERIFY(pane.isValid());
    QVERIFY(drop(v, pane.center(), itemsPayload("8").get()));
    QCOMPARE(onTickler.size(), 1);
    QCOMPARE(onTickler.at(0).at(0).value<QList<LarkGid>>(), QList<LarkGid>{8});
    // The pane has no date of its own, so the signal reports the view's current date, still 2
    // March.
    QCOMPARE(onTickler.at(0).at(1).toDate(), QDate(2026, 3, 2));
    // Day mode has no dates of its own to drop on.
    QVERIFY(!drop(v, QPoint(pane.left() - 20, pane.center().y()), itemsPayload("8").get()));
}

void TestCalendarInput::keys_data()
{
    QTest::addColumn<int>("startMode");
    QTest::addColumn<QDate>("startDate");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("mode");
    // The expected date after the key. The mode keys must leave it as it was; the arrow and page
    // keys must leave the mode.
    QTest::addColumn<QDate>("date");
    const QDate d(2026, 3, 4);
    const int alt = Qt::AltModifier;
    QTest::newRow("Alt+M") << int(CalendarWeek) << d << int(Qt::Key_M) << alt << int(CalendarMonth) << d;
    // A further modifier beside Alt does not disable the mode key.
    QTest::newRow("Ctrl+Alt+M") << int(CalendarWeek) << d << int(Qt::Key_M) << int(alt | Qt::ControlModifier)
                                << int(CalendarMonth) << d;
    QTest::newRow("M alone") << int(CalendarWeek) << d << int(Qt::Key_M) << 0 << int(CalendarWeek) << d;
    QTest::newRow("Alt+D") << int(CalendarMonth) << d << int(Qt::Key_D) << alt << int(CalendarDay) << d;
    QTest::newRow("Alt+K") << int(CalendarMonth) << d << int(Qt::Key_K) << alt << int(CalendarWeek) << d;
    QTest::newRow("Alt+Y") << int(CalendarMonth) << d << int(Qt::Key_Y) << alt << int(CalendarYear) << d;
    QTest::newRow("Return opens the day") << int(CalendarMonth) << d << int(Qt::Key_Return) << 0 << int(CalendarDay)
                                          << d;
    QTest::newRow("Left") << int(CalendarMonth) << d << int(Qt::Key_Left) << 0 << int(CalendarMonth) << d.addDays(-1);
    QTest::newRow("Right") << int(CalendarMonth) << d << int(Qt::Key_Right) << 0 << int(CalendarMonth) << d.addDays(1);
    // Up and Down move by a whole week, so the weekday stays the same.
    QTest::newRow("Up") << int(CalendarWeek) << d << int(Qt::Key_Up) << 0 << int(CalendarWeek) << d.addDays(-7);
    QTest::newRow("Down") << int(CalendarWeek) << d << int(Qt::Key_Down) << 0 << int(CalendarWeek) << d.addDays(7);
    // Paging goes by a month even in Day mode. 31 January plus one month has no 31st to land on
    // and ends on 28 February.
    QTest::newRow("Page Down clamps the day") << int(CalendarDay) << QDate(2026, 1, 31) << int(Qt::Key_PageDown) << 0
                                              << int(CalendarDay) << QDate(2026, 2, 28);
    // In Year mode too the step is one month, not one year: 31 March goes back to 28 February.
    QTest::newRow("Page Up") << int(CalendarYear) << QDate(2026, 3, 31) << int(Qt::Key_PageUp) << 0
                             << int(CalendarYear) << QDate(2026, 2, 28);
    // Starts far in the past, so reaching today cannot be a leftover of the start date.
    QTest::newRow("Home") << int(CalendarMonth) << QDate(2001, 1, 1) << int(Qt::Key_Home) << 0 << int(CalendarMonth)
                          << QDate::currentDate();
}

void TestCalendarInput::keys()
{
    QFETCH(int, startMode);
    QFETCH(QDate, startDate);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, mode);
    QFETCH(QDate, date);
    LarkCalendarView v;
    prepare(v, startMode, startDate);
    // Goes straight to the view, so the test does not depend on which window has the keyboard
    // focus.
    QTest::keyClick(&v, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(v.viewMode(), mode);
    QCOMPARE(v.currentDate(), date);
}

void TestCalendarInput::modeKeysFollowTheButtons_data()
{
    QTest::addColumn<QString>("language");
    // Qt's key code for a letter is the Unicode value of its capital, so a letter without a named
    // Qt::Key can be given as a number.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mode");
    // The letter underlined on a button, whatever script it is in.
    QTest::newRow("de Alt+G") << "de" << int(Qt::Key_G) << int(CalendarDay);
    QTest::newRow("de Alt+W") << "de" << int(Qt::Key_W) << int(CalendarWeek);
    QTest::newRow("uk Alt+Н") << "uk" << 0x41D << int(CalendarDay);
    QTest::newRow("uk Alt+С") << "uk" << 0x421 << int(CalendarMonth);
    // This is the Cyrillic К, 0x41A, which stands for Year here. The Latin K, 0x4B, is a different
    // key and means Week.
    QTest::newRow("uk Alt+К") << "uk" << 0x41A << int(CalendarYear);
    QTest::newRow("he Alt+ב") << "he" << 0x5D1 << int(CalendarWeek);
    QTest::newRow("jp Alt+年") << "jp" << 0x5E74 << int(CalendarYear);
    // The English letters keep working in every language.
    QTest::newRow("uk Alt+M") << "uk" << int(Qt::Key_M) << int(CalendarMonth);
    // A letter no button shows changes nothing: Д is no longer the Day button's.
    QTest::newRow("uk Alt+Д") << "uk" << 0x414 << -1;
}

void TestCalendarInput::modeKeysFollowTheButtons()
{
    QFETCH(QString, language);
    QFETCH(int, key);
    QFETCH(int, mode);
    // Done before the view is built, so the view works with the labels of this language from the
    // start.
    initUiStrings(language);
    // Start away from the mode the key should reach; -1 is "stays where it was".
    const int start = mode == CalendarMonth ? CalendarDay : CalendarMonth;
    LarkCalendarView v;
    prepare(v, start, QDate(2026, 3, 4));
    // Sent as the window system would: Qt Test types only Latin keys.
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, QString(QChar(key).toLower()));
    QApplication::sendEvent(&v, &press);
    // The result is kept and English restored before comparing. A failed QCOMPARE leaves the
    // function at once, and the tests that follow would then run with foreign texts.
    const int after = v.viewMode();
    initUiStrings(QStringLiteral("en"));
    QCOMPARE(after, mode < 0 ? start : mode);
}

void TestCalendarInput::returnInDayModeAsksForAnItem()
{
    LarkCalendarView v;
    prepare(v, CalendarDay, QDate(2026, 3, 4));
    QSignalSpy asked(&v, &LarkCalendarView::newItemRequested);
    v.setFocus();
    // The keypad's Enter, where the keys test uses Return. In Day mode there is no day left to
    // open, so the key asks for a new item on the current date, with no time chosen.
    QTest::keyClick(&v, Qt::Key_Enter);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toDate(), QDate(2026, 3, 4));
    QVERIFY(!asked.at(0).at(1).toTime().isValid());
}

void TestCalendarInput::tooltips_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // A control is named by text because the rectangles exist only once a view has painted. For
    // the button groups the digit at the end is the index into the group.
    const auto row = [](const char *name, int mode, const char *control, const char *text) {
        QTest::newRow(name) << mode << QString::fromLatin1(control) << QString::fromLatin1(text);
    };
    row("Dy", CalendarMonth, "mode0", "Day View");
    row("Wk", CalendarMonth, "mode1", "Week View");
    row("Mo", CalendarMonth, "mode2", "Month View");
    row("Yr", CalendarMonth, "mode3", "Year View");
    row("three months", CalendarMonth, "sidebar1", "Three Months Busy Bar");
    row("Det", CalendarWeek, "detail", "Detail <-> summary");
    row("month segment", CalendarMonth, "month", "Go to month");
    // The arrows' texts follow the mode, so each of these rows needs its own mode to reach a
    // different wording.
    row("previous week", CalendarWeek, "previous", "Go back a week");
    row("next day", CalendarDay, "next", "Go to next day");
    row("next year", CalendarYear, "next", "Go to next year");
    row("previous month", CalendarMonth, "previous", "Go back a month");
    row("Today", CalendarMonth, "today", "Go to today");
    row("below the band", CalendarMonth, "below", "");
}

void TestCalendarInput::tooltips()
{
    QFETCH(int, mode);
    QFETCH(QString, control);
    QFETCH(QString, text);
    LarkCalendarView v;
    prepare(v, mode, QDate(2026, 3, 4));
    QRect r;
    // mid(4) cuts off "mode" and leaves the index: "mode2" gives 2. For the sidebar buttons mid(7)
    // does the same.
    if (control.startsWith(QLatin1String("mode")))
        r = v.viewModeButtonRects[control.mid(4).toUInt()];
    else if (control.startsWith(QLatin1String("sidebar")))
        r = v.sidebarModeButtonRects[control.mid(7).toUInt()];
    else if (control == QLatin1String("detail"))
        r = v.detailButtonRect;
    else if (control == QLatin1String("month"))
        r = v.monthSegmentRect;
    else if (control == QLatin1String("previous"))
        r = v.previousButtonRect;
    else if (control == QLatin1String("next"))
        r = v.nextButtonRect;
    else if (control == QLatin1String("today"))
        r = v.todayButtonRect;
    else
        r = QRect(300, 200, 10, 10);
    // A null rectangle means that the last paint did not place the control; asking for a tooltip
    // at its centre would test some other spot.
    QVERIFY2(!r.isNull(), "the band paints the control");
    QCOMPARE(v.tooltipAt(r.center()), text);
}

void TestCalendarInput::headerCopy()
{
    LarkCalendarView v;
    prepare(v, CalendarMonth, QDate(2026, 3, 4));
    // The expected text is built from this title, so an empty one would let the comparison pass
    // without showing anything.
    QVERIFY(!v.headerTitleText.isEmpty());
    const std::unique_ptr<QMenu> menu = v.headerContextMenu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Copy"));
    // The action is triggered directly. Opening the menu would wait for input in a loop of its
    // own.
    menu->actions().at(0)->trigger();
    // The info text follows on a second line only if there is one, so no stray line break is
    // copied without it.
    const QString expected = v.headerInfoText.isEmpty() ? v.headerTitleText
                                                        : v.headerTitleText + QLatin1Char('\n') + v.headerInfoText;
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

// Supplies main() with the application object that widgets and the clipboard need. The moc file
// included after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCalendarInput)
#include "tst_calendarinput.moc"
