// The calendar view: its state and clamps, navigation, the layout of the
// embedded day views, options, and the month and year pictures as they come
// out of an offscreen paint.

#include "holidays/holidayengine.h"
#include "model/larkmodel.h"
#include "settings/options.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/calendar/calendaroptions.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"

#include "calendarfixture.h"

#include <QDir>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The centre of the month cell of a date, from the grid's own arithmetic.
QPoint cellCentre(const LarkCalendarView &v, const QDate &date)
{
    // The arithmetic below repeats the view's own cell layout, so a change to the week number
    // column, the integer divisions or the row count in the view has to be made here too, or the
    // pixel probes land in the wrong cells.
    const QRect grid = v.monthGridRect();
    const int w = v.showWeekNumbers ? 25 : 0;
    // Integer division drops the remainder, so up to 6 px at the right edge belong to no column.
    // At 840 px with the 48 px sidebar the cells are 792 / 7 = 113 px wide.
    const int c = (grid.width() - w) / 7;
    const int r = grid.height() / 6;
    const QDate anchor = v.monthAnchor();
    // Qt counts Monday as 1 and Sunday as 7, and % 7 turns Sunday into 0 on both sides. f is the
    // number of cells before the 1st: a month starting on Sunday gives 0 with Sunday first, and (0
    // - 1 + 7) % 7 = 6 with Monday first.
    const int f = (anchor.dayOfWeek() % 7 - v.firstDayOfWeek % 7 + 7) % 7;
    // Counted from the top-left cell, so 10 September 2024 with Sunday first is index 9: row 1,
    // column 2. The date must lie within the 42 cells shown, because nothing here checks it.
    const int index = int(anchor.addDays(-f).daysTo(date));
    return QPoint(grid.left() + w + (index % 7) * c + c / 2, grid.top() + (index / 7) * r + r / 2);
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the test of the same name, which then runs once per row with a view of its own.
class TestCalendarView : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. The titles compared in defaults() are the English ones, so
    // the language has to be set before a view is built.
    void initTestCase() { initUiStrings(QStringLiteral("en")); }
    void defaults();
    void navigation_data();
    void navigation();
    void clamps_data();
    void clamps();
    void setCurrentDateSignalOrder();
    void sidebarModes_data();
    void sidebarModes();
    void embeddedViewsFollowTheMode();
    void splitterHandle();
    void monthGridTop_data();
    void monthGridTop();
    void altCalendarLabels();
    void entriesAreKeptUntilTheDocumentChanges();
    void monthPicture();
    void monthTodayAndSelection();
    void yearPicture();
    void optionsAtCreationAndAfterTheDialog();
    void picturesOfAWeeklyAndAMonthlyAppointment();
};

void TestCalendarView::defaults()
{
    LarkCalendarView v;
    QCOMPARE(v.viewMode(), int(CalendarDay));
    QCOMPARE(v.sidebarMode(), int(LarkCalendarView::DayBusyBar));
    QCOMPARE(v.currentDate(), QDate::currentDate());
    QCOMPARE(v.monthAnchor().day(), 1);
    QCOMPARE(v.appointmentView()->outlineMode(), OutlineDay);
    QCOMPARE(v.ticklerView()->outlineMode(), OutlineTickler);
    QCOMPARE(v.ticklerView()->headerTitle(), QStringLiteral("Ticklers"));
    QCOMPARE(v.appointmentView()->headerTitle(), QStringLiteral("Appointments"));
    // The header is 48 px high. The geometry tests further down build on that number: the
    // splitter's top, the month grid's top and the first row of year boxes.
    QCOMPARE(v.headerRect(), QRect(0, 0, v.width(), 48));
    // No document: nothing to show, and a hit test before any paint finds nothing.
    QVERIFY(v.entriesInRange(QDate(2024, 1, 1), QDate(2024, 12, 31)).isEmpty());
    QVERIFY(v.hitAreas().isEmpty());

    // The spy must be in place before the signal goes out. Emitting the button's signal by hand
    // stands for a click; the calendar has to pass it on with its current date as the first
    // argument.
    QSignalSpy add(&v, &LarkCalendarView::ticklerAddRequested);
    emit v.ticklerView()->addButtonClicked();
    QCOMPARE(add.count(), 1);
    QCOMPARE(add.first().first().toDate(), v.currentDate());
}

void TestCalendarView::navigation_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QDate>("to");

    // The step is a day, a week, a month or a year depending on the mode. The rows sit on the
    // borders where simple arithmetic on day, month or year would go wrong.
    QTest::newRow("day forward") << int(CalendarDay) << QDate(2024, 12, 31) << true << QDate(2025, 1, 1);
    QTest::newRow("week back") << int(CalendarWeek) << QDate(2024, 3, 3) << false << QDate(2024, 2, 25);
    // February 2024 has no 31st, so the day is cut to the last one of the target month: the 29th
    // here, the 28th in the 2023 row. The day must not spill over into March.
    QTest::newRow("month 31 Jan to leap Feb") << int(CalendarMonth) << QDate(2024, 1, 31) << true << QDate(2024, 2, 29);
    QTest::newRow("month 31 Jan to common Feb") << int(CalendarMonth) << QDate(2023, 1, 31) << true
                                                << QDate(2023, 2, 28);
    QTest::newRow("month back over the year") << int(CalendarMonth) << QDate(2024, 1, 15) << false
                                              << QDate(2023, 12, 15);
    // The same cut applies to a year step: 29 February 2024 has no counterpart in 2025 and becomes
    // the 28th.
    QTest::newRow("year from 29 Feb") << int(CalendarYear) << QDate(2024, 2, 29) << true << QDate(2025, 2, 28);
    QTest::newRow("year back") << int(CalendarYear) << QDate(2024, 6, 1) << false << QDate(2023, 6, 1);
}

void TestCalendarView::navigation()
{
    QFETCH(int, mode);
    QFETCH(QDate, from);
    QFETCH(bool, forward);
    QFETCH(QDate, to);
    LarkCalendarView v;
    // The mode comes first because it decides how far the step below goes.
    v.setViewMode(mode);
    v.setCurrentDate(from);
    forward ? v.stepForward() : v.stepBack();
    QCOMPARE(v.currentDate(), to);
    // The anchor is the first of the current date's month in every mode tested, so a day step from
    // 31 December 2024 moves it to 1 January 2025.
    QCOMPARE(v.monthAnchor(), QDate(to.year(), to.month(), 1));
}

void TestCalendarView::clamps_data()
{
    // The text picks the branch in clamps(); whatever is neither "slot" nor "start" is treated as
    // the duration there, so a misspelt name would test the wrong setter.
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    // Slots are held between 10 and 60 minutes. The row with 15 shows that a value inside the
    // range is kept as it is and not rounded to a multiple of 10.
    QTest::newRow("slot 5") << "slot" << 5 << 10;
    QTest::newRow("slot 90") << "slot" << 90 << 60;
    QTest::newRow("slot 15") << "slot" << 15 << 15;
    // Hours run from 0 to 23, so 24 becomes 23 and does not wrap round to 0.
    QTest::newRow("start hour 24") << "start" << 24 << 23;
    QTest::newRow("start hour -1") << "start" << -1 << 0;
    QTest::newRow("duration -1") << "duration" << -1 << 0;
    // The upper limit is one whole day: 24 * 60 = 1440 minutes. Zero is allowed as the shortest
    // duration.
    QTest::newRow("duration 2000") << "duration" << 2000 << 1440;
}

void TestCalendarView::clamps()
{
    QFETCH(QString, setter);
    QFETCH(int, value);
    LarkCalendarView v;
    // A value that no row expects, so it cannot pass for a stored result.
    int stored = -99;
    if (setter == QLatin1String("slot")) {
        v.setSlotInterval(value);
        stored = v.slotMinutes();
    } else if (setter == QLatin1String("start")) {
        v.setStartOfDayHour(value);
        stored = v.startOfDayHour();
    } else {
        v.setDefaultAppointmentDuration(value);
        stored = v.defaultAppointmentMinutes();
    }
    // QTEST compares with the current row's column of that name, which is why "stored" is not
    // fetched above.
    QTEST(stored, "stored");
}

void TestCalendarView::setCurrentDateSignalOrder()
{
    LarkCalendarView v;
    // Moves the view off today before the handlers are connected, so that the starting date is
    // fixed and this first change leaves no event in the list.
    v.setCurrentDate(QDate(2024, 5, 10));
    QStringList events;
    // The handler runs inside setCurrentDate(), so it records the view in mid-change. The anchor
    // is still 2024-05-01 here: listeners can save what belongs to the old date before anything
    // moves.
    connect(&v, &LarkCalendarView::aboutToChangeDate, this, [&](const QDate &from, const QDate &to) {
        events << QStringLiteral("about %1 %2 anchor %3")
                      .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate),
                           v.monthAnchor().toString(Qt::ISODate));
    });
    // By the time this signal arrives both embedded views already show the new date, so a listener
    // may read them directly.
    connect(&v, &LarkCalendarView::dateSelected, this, [&](const QDate &d) {
        events << QStringLiteral("selected %1 views %2 %3")
                      .arg(d.toString(Qt::ISODate), v.appointmentView()->viewDate().toString(Qt::ISODate),
                           v.ticklerView()->viewDate().toString(Qt::ISODate));
    });
    // Setting the date that is already current is silent. Listeners that set the date in return
    // therefore do not start a loop.
    v.setCurrentDate(QDate(2024, 5, 10));
    QVERIFY(events.isEmpty());
    v.setCurrentDate(QDate(2024, 6, 2));
    QCOMPARE(events, (QStringList{QStringLiteral("about 2024-05-10 2024-06-02 anchor 2024-05-01"),
                                  QStringLiteral("selected 2024-06-02 views 2024-06-02 2024-06-02")}));
}

void TestCalendarView::sidebarModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("width");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("three months") << 1 << 120;
    QTest::newRow("day busy bar") << 2 << 48;
    QTest::newRow("week busy bar") << 3 << 120;
    QTest::newRow("month busy bar") << 4 << 120;
    // An unknown mode takes no room, just like mode 0, instead of leaving a strip that nothing
    // paints.
    QTest::newRow("out of range") << 9 << 0;
}

void TestCalendarView::sidebarModes()
{
    QFETCH(int, mode);
    QFETCH(int, width);
    LarkCalendarView v;
    v.resize(700, 500);
    v.setViewMode(CalendarMonth);
    QSignalSpy changed(&v, &LarkCalendarView::sidebarModeChanged);
    v.setSidebarMode(mode);
    QCOMPARE(changed.count(), 0); // only the header buttons announce a mode
    QCOMPARE(v.sidebarWidth(), width);
    // The month grid begins exactly where the sidebar ends; with no sidebar it starts at 0 and the
    // sidebar rectangle is null.
    QCOMPARE(v.monthGridRect().left(), width);
    QCOMPARE(v.sidebarRect().isNull(), width == 0);
    v.grab(); // a paint with any mode draws nothing out of place and does not fail
}

void TestCalendarView::embeddedViewsFollowTheMode()
{
    LarkCalendarView v;
    v.resize(800, 500);
    v.show();
    // grab() paints at once, without an event loop. The tests call it after changing the view so
    // that the layout they read is the current one.
    v.grab();
    QVERIFY(v.splitter()->isVisible());
    // The left 48 is the day busy bar and the top 48 the header. A QRect made from two points
    // includes both, so the splitter reaches the last pixel of the 800 by 500 view and measures
    // 752 by 452.
    QCOMPARE(v.splitter()->geometry(), QRect(QPoint(48, 48), QPoint(799, 499)));
    QCOMPARE(v.splitter()->widget(0), static_cast<QWidget *>(v.appointmentView()));
    // The pane's own geometry is relative to the splitter; ticklerPaneGeometry() gives it in the
    // calendar's coordinates.
    QCOMPARE(v.ticklerPaneGeometry(), v.ticklerPane()->geometry().translated(v.splitter()->pos()));

    v.setViewMode(CalendarWeek);
    v.grab();
    QVERIFY(!v.splitter()->isVisible());
    // With the splitter hidden the pane has no place in the view, which callers see as a null
    // rectangle.
    QVERIFY(v.ticklerPaneGeometry().isNull());

    QSignalSpy detail(&v, &LarkCalendarView::weekDetailModeChanged);
    v.setCurrentDate(QDate(2024, 3, 6));
    v.firstDayOfWeek = 7;
    v.setDetailMode(true);
    // The second call changes nothing and must not announce the mode again, hence the single
    // signal below.
    v.setDetailMode(true);
    QCOMPARE(detail.count(), 1);
    v.grab();
    QVERIFY(v.splitter()->isVisible());
    // 6 March 2024 is a Wednesday. With Sunday first its week runs from the 3rd to the 9th, and
    // the detail view is given that whole range and not just the current date.
    QCOMPARE(v.appointmentView()->viewDate(), QDate(2024, 3, 3));
    QCOMPARE(v.appointmentView()->viewDateEnd(), QDate(2024, 3, 9));

    // Detail mode stays on across the change of view mode, so the appointment view now spans the
    // full month. No paint is needed for this: the dates are set straight away.
    v.setViewMode(CalendarMonth);
    QCOMPARE(v.appointmentView()->viewDate(), QDate(2024, 3, 1));
    QCOMPARE(v.appointmentView()->viewDateEnd(), QDate(2024, 3, 31));

    // The tickler on top turns the splitter and puts the tickler pane first.
    v.ticklerOnTop = true;
    v.grab();
    QCOMPARE(v.splitter()->orientation(), Qt::Vertical);
    QCOMPARE(v.splitter()->widget(0), v.ticklerPane());
}

void TestCalendarView::splitterHandle()
{
    {
        // Both panes at size 0 (never laid out): nothing to take a share of.
        LarkCalendarView hidden;
        QSignalSpy ratio(&hidden, &LarkCalendarView::splitterRatioChanged);
        // setSizes() does not emit splitterMoved, so the tests send that signal themselves to play
        // the part of a dragged handle.
        hidden.splitter()->setSizes({0, 0});
        emit hidden.splitter()->splitterMoved(0, 1);
        QCOMPARE(ratio.count(), 0);
        // 0.65 is the ratio a new view starts with. Dividing by a total of 0 would have destroyed
        // it, so the handler has to leave it alone and stay silent.
        QCOMPARE(hidden.splitterRatio, 0.65);
    }
    LarkCalendarView v;
    v.resize(800, 500);
    // Set before the view is shown, so that the first layout already uses it.
    v.splitterRatio = 0.25;
    v.show();
    v.grab();
    const QList<int> sizes = v.splitter()->sizes();
    // The share is taken of the width right of the sidebar: 752 * 0.25 = 188 px for the
    // appointments.
    QCOMPARE(sizes.at(0), int((800 - 48) * 0.25));

    QSignalSpy ratio(&v, &LarkCalendarView::splitterRatioChanged);
    v.splitter()->setSizes({376, 376});
    emit v.splitter()->splitterMoved(376, 1);
    QCOMPARE(ratio.count(), 1);
    // The new ratio is the first pane's share of both: 376 / (376 + 376) = 0.5.
    QCOMPARE(v.splitterRatio, 0.5);
}

void TestCalendarView::monthGridTop_data()
{
    QTest::addColumn<int>("calendars");
    QTest::addColumn<int>("top");
    // Without alternative calendars the grid starts 18 px below the 48 px header. A calendar that
    // is switched on pushes it down by another 18 px: 66 + 2 * 18 = 102 and 66 + 4 * 18 = 138.
    QTest::newRow("none") << 0 << 66;
    QTest::newRow("two") << 2 << 102;
    QTest::newRow("all four") << 4 << 138;
}

void TestCalendarView::monthGridTop()
{
    QFETCH(int, calendars);
    LarkCalendarView v;
    v.resize(700, 500);
    // The count switches the calendars on in a fixed sequence, so 2 means Japanese and Chinese.
    // The height depends on how many are on.
    v.showJapaneseCalendar = calendars > 0;
    v.showChineseCalendar = calendars > 1;
    v.showIslamicCalendar = calendars > 2;
    v.showJewishCalendar = calendars > 3;
    QTEST(v.monthGridRect().top(), "top");
    // Only the top moves. The bottom and right edges stay on the last pixel of the view, so more
    // calendars make the rows lower.
    QCOMPARE(v.monthGridRect().bottom(), 499);
    QCOMPARE(v.monthGridRect().right(), 699);
}

void TestCalendarView::altCalendarLabels()
{
    LarkCalendarView v;
    QVERIFY(v.altCalendarDayLabels(QDate(2000, 1, 1), false).isEmpty());
    v.showJewishCalendar = v.showIslamicCalendar = v.showChineseCalendar = v.showJapaneseCalendar = true;
    // With all four calendars on, an invalid date still gives no labels, so callers need not test
    // the date first.
    QVERIFY(v.altCalendarDayLabels(QDate(), false).isEmpty());

    const QList<AltCalendarDayLabel> labels = v.altCalendarDayLabels(QDate(2000, 1, 1), false);
    // The labels come in a fixed order, Japanese, Chinese, Islamic, Jewish, although the flags
    // were set in another. The checks below rely on these positions.
    QCOMPARE(labels.size(), 4);
    QCOMPARE(labels.at(0).text, QStringLiteral("1月1日"));
    QVERIFY(labels.at(0).anchoredAtBottom);
    QCOMPARE(labels.at(1).text, QStringLiteral("戊午"));
    QCOMPARE(labels.at(1).color, v.chineseCalendarColor);
    QCOMPARE(labels.at(2).color, v.islamicCalendarColor);
    QCOMPARE(labels.at(3).color, v.jewishCalendarColor);
    QVERIFY(!labels.at(1).anchoredAtBottom && !labels.at(2).anchoredAtBottom && !labels.at(3).anchoredAtBottom);
    // Short forms are the day numbers; the long ones add the month name.
    QCOMPARE(labels.at(2).text.toInt() > 0, true);
    QCOMPARE(labels.at(3).text.toInt() > 0, true);
    const QList<AltCalendarDayLabel> longForm = v.altCalendarDayLabels(QDate(2000, 1, 1), true);
    QVERIFY(longForm.at(2).text.startsWith(labels.at(2).text + QLatin1Char(' ')));
    QVERIFY(longForm.at(3).text.startsWith(labels.at(3).text + QLatin1Char(' ')));
    QCOMPARE(v.altCalendarDayLabels(QDate(2024, 12, 14), false).first().text, QStringLiteral("12月14日"));
}

void TestCalendarView::entriesAreKeptUntilTheDocumentChanges()
{
    // Declared before the document so that it is destroyed after it: the directory must still
    // exist while the document is being closed.
    QTemporaryDir dir;
    LarkDocument doc;
    QVERIFY(doc.createNew(dir.filePath(QStringLiteral("cal.lkb")), QStringLiteral("en")));
    QCOMPARE(doc.model().folder(kDueDates)->type, quint8(LarkFolder::Date));
    // An edit as the panel makes it: through the document, which records what
    // changed, then announced.
    const auto edit = [&](const std::function<void(LarkModel &)> &change, bool announce = true) {
        // A failing QVERIFY returns from this lambda and not from the test, so the lines after a
        // failed edit still run. The failure is recorded all the same.
        QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [&] {
            change(LarkDocumentAccess::model(doc));
            return true;
        }));
        if (announce)
            emit doc.dataChanged();
    };
    LarkGid first = 0;
    edit([&](LarkModel &m) {
        first = m.appendTopLevelItem(QStringLiteral("one"), 1);
        m.setFolderValue(first, kDueDates, QStringLiteral("2024-03-10"));
    });
    LarkCalendarView v;
    v.setDocument(&doc);
    const QDate from(2024, 3, 1), to(2024, 3, 31);
    // This first query makes the view read the document; the checks that follow depend on what it
    // kept.
    QCOMPARE(v.entriesInRange(from, to).size(), 1);

    // An edit the document has not announced yet is not seen, in any range...
    edit([&](LarkModel &m) { m.setFolderValue(first, kDueDates, QStringLiteral("2024-04-10")); }, false);
    QCOMPARE(v.entriesInRange(from, to).size(), 1);
    // This range was never asked for before, yet it still finds the old entry of 10 March. What is
    // kept is therefore not tied to one range.
    QCOMPARE(v.entriesInRange(from, to.addDays(1)).size(), 1);
    // ...until it is: a value edited in place moves its entry.
    emit doc.dataChanged();
    QVERIFY(v.entriesInRange(from, to).isEmpty());
    QCOMPARE(v.entriesInRange(to, to.addDays(30)).first().date, QDate(2024, 4, 10));

    // A newly dated item, a renamed one and a removed value.
    LarkGid second = 0;
    edit([&](LarkModel &m) {
        second = m.appendTopLevelItem(QStringLiteral("two"), 1);
        m.setFolderValue(second, kDueDates, QStringLiteral("2024-04-11"));
    });
    // Only the text changes, not the date. An entry carries the item's text, so a rename has to
    // refresh the entries as well.
    edit([&](LarkModel &m) { m.mutableItem(first)->text = QStringLiteral("renamed"); });
    QList<CalendarEntry> april = v.entriesInRange(to, to.addDays(30));
    QCOMPARE(april.size(), 2);
    // Entries are in date order: the 10th before the 11th.
    QCOMPARE(april.at(0).itemText, QStringLiteral("renamed"));
    QCOMPARE(april.at(1).itemGid, second);
    edit([&](LarkModel &m) { m.clearFolderValue(first, kDueDates); });
    april = v.entriesInRange(to, to.addDays(30));
    QCOMPARE(april.size(), 1);
    QCOMPARE(april.at(0).itemGid, second);

    // The owner's refresh reads everything again, whatever was announced.
    LarkDocumentAccess::model(doc).setFolderValue(second, kDueDates, QStringLiteral("2024-03-02"));
    v.updateToday();
    QCOMPARE(v.entriesInRange(from, to).size(), 1);

    CalendarDocument other;
    // Another document must bring its own entries; this one has none, and the 2 March entry of the
    // first must be gone.
    v.setDocument(&other.doc);
    QVERIFY(v.entriesInRange(from, to).isEmpty());
    // Lets go of the second document before it is destroyed, which happens before the view's own
    // end because it was declared later.
    v.setDocument(nullptr);
    QVERIFY(v.entriesInRange(from, to).isEmpty());
}

void TestCalendarView::monthPicture()
{
    // September 2024 starts on a Sunday: with Sunday first its first row starts
    // on the 1st and the last rows hold October.
    CalendarDocument d;
    // 31 August is the day just before the first cell, so it must leave neither a hit area nor a
    // line.
    const LarkGid lastOfAugust = d.add(QStringLiteral("August tail"), kDueDates, QStringLiteral("2024-08-31"));
    const LarkGid dentist = d.add(QStringLiteral("Dentist"), kAppointments, QStringLiteral("2024-09-10"), timed(97, 109));
    // Added after the dentist but with the earlier start, 85 against 97, so a list in order of
    // creation would fail the comparison below.
    const LarkGid early = d.add(QStringLiteral("Early call"), kAppointments, QStringLiteral("2024-09-10"), timed(85, 90));
    d.add(QStringLiteral("October"), kDueDates, QStringLiteral("2024-10-02"));
    LarkCalendarView v;
    v.resize(840, 600);
    v.firstDayOfWeek = 7;
    // With no weekday masked and no holiday engine, the cells probed below can have only the base,
    // items or out-of-month colour.
    v.holidayWeekdayMask = 0;
    v.setDocument(&d.doc);
    v.setViewMode(CalendarMonth);
    // The 20th is none of the probed days, so the current date's frame cannot disturb them.
    v.setCurrentDate(QDate(2024, 9, 20));
    v.setSelectedItemGid(dentist);
    // The paint also fills hitAreas() and monthDaysWithEntries(), so both must be read after it.
    const QImage picture = v.grab().toImage();
    picture.save(pictureFolder() + QStringLiteral("/month-september-2024.png"));

    // The entries of the 10th, timed ones by start; none from August or October.
    QList<LarkGid> hits;
    for (const CalendarHitArea &h : v.hitAreas()) {
        QCOMPARE(h.date, QDate(2024, 9, 10));
        hits << h.itemGid;
    }
    QCOMPARE(hits, (QList<LarkGid>{early, dentist}));
    QCOMPARE(v.hitAreas().at(1).startTime, QTime(8, 0));
    QVERIFY(!hits.contains(lastOfAugust));
    QCOMPARE(v.monthDaysWithEntries(), QSet<int>{10});

    // The hit rectangles lie in the 10th's cell.
    const QPoint tenth = cellCentre(v, QDate(2024, 9, 10));
    QVERIFY(qAbs(v.hitAreas().first().rect.center().x() - tenth.x()) < 10);
    // The selected item's line is highlighted.
    const QRect selectedLine = v.hitAreas().at(1).rect;
    const QRgb highlight = v.palette().color(QPalette::Highlight).rgb();
    int highlighted = 0;
    // Walks one pixel row just inside the top of the line and counts the highlighted pixels. A
    // third of the width is enough, so the check does not depend on the exact extent of the
    // highlight.
    for (int x = selectedLine.left(); x <= selectedLine.right(); ++x)
        highlighted += picture.pixel(x, selectedLine.top() + 1) == highlight;
    QVERIFY(highlighted > selectedLine.width() / 3);
    QVERIFY(picture.pixel(v.hitAreas().at(0).rect.left() + 1, v.hitAreas().at(0).rect.top() + 1) != highlight);

    struct Probe
    {
        QDate date;
        QColor fill;
    };
    const QColor base = v.palette().color(QPalette::Base);
    for (const Probe &probe : {Probe{QDate(2024, 9, 1), base}, Probe{QDate(2024, 9, 10), v.itemsColor},
                               Probe{QDate(2024, 9, 30), base}, Probe{QDate(2024, 10, 1), v.outOfMonthColor},
                               Probe{QDate(2024, 10, 12), v.outOfMonthColor}}) {
        // Low in the cell, right of centre: clear of numbers, entries and labels.
        const QPoint at = cellCentre(v, probe.date) + QPoint(30, 20);
        QVERIFY2(picture.pixel(at) == probe.fill.rgb(), qPrintable(probe.date.toString(Qt::ISODate)));
    }
    // 42 cells: the last one is 12 October, in the bottom-right corner.
    QCOMPARE(cellCentre(v, QDate(2024, 10, 12)).y() > v.monthGridRect().bottom() - v.monthGridRect().height() / 6,
             true);
}

void TestCalendarView::monthTodayAndSelection()
{
    // Today's cell takes the today colour over the items colour; a masked
    // weekend day takes the holiday colour.
    CalendarDocument d;
    const QDate today = QDate::currentDate();
    d.add(QStringLiteral("Today's thing"), kDueDates, today.toString(Qt::ISODate));
    LarkCalendarView v;
    v.resize(840, 600);
    v.setDocument(&d.doc);
    v.setViewMode(CalendarMonth);
    // In this mask Sunday is bit 0 and Saturday bit 6. On a Wednesday bit 3 is cleared, giving
    // 0x77, so today's cell cannot get its colour from the mask.
    v.holidayWeekdayMask = 0x7f & ~(1 << (today.dayOfWeek() % 7)); // every weekday but today's
    // Looks back in the second half of the month and ahead in the first, so that both neighbours
    // stay within the month: from the 16th they are the 15th and 14th, from the 15th the 16th and
    // 17th.
    const int step = today.day() > 15 ? -1 : 1;
    // Moves the current date off today, so that today's fill is tested apart from the current
    // date's frame.
    v.setCurrentDate(today.addDays(step));
    const QDate masked = today.addDays(2 * step);
    const QImage picture = v.grab().toImage();
    QCOMPARE(picture.pixel(cellCentre(v, today) + QPoint(30, 20)), v.todayColor.rgb());
    QVERIFY(v.monthDaysWithEntries().contains(today.day()));
    QCOMPARE(picture.pixel(cellCentre(v, masked) + QPoint(30, 20)), v.holidayColor.rgb());
    // The current date keeps its own background and gets a dotted frame.
    QCOMPARE(picture.pixel(cellCentre(v, v.currentDate()) + QPoint(30, 20)), v.holidayColor.rgb());
}

void TestCalendarView::yearPicture()
{
    HolidayEngine holidays;
    holidays.loadBuiltInHolidays();
    holidays.setCountry(QStringLiteral("US"));
    // 300 px is too low for three rows of boxes and 600 px has room for them, which shows that the
    // boxes keep their height and are cut off rather than squeezed.
    for (const int height : {300, 600}) {
        LarkCalendarView v;
        v.resize(840, height);
        v.holidayEngine = &holidays;
        v.setViewMode(CalendarYear);
        v.setCurrentDate(QDate(2024, 7, 4));
        const QImage picture = v.grab().toImage();
        picture.save(pictureFolder() + QStringLiteral("/year-2024-h%1.png").arg(height));
        const QRgb mid = v.palette().color(QPalette::Mid).rgb();
        const int x = v.sidebarWidth() + 40;
        // The boxes' top frames lie 123 px apart whatever the height.
        QCOMPARE(picture.pixel(x, 48), mid);
        QCOMPARE(picture.pixel(x, 48 + 123), mid);
        // A box is 122 px high, from 48 to 48 + 121, and one free pixel separates it from the
        // next. That is why offset 122 must not have the frame colour while 121 and 123 do.
        QCOMPARE(picture.pixel(x, 48 + 121), mid);
        QVERIFY(picture.pixel(x, 48 + 122) != mid);
        if (height >= 48 + 2 * 123 + 122)
            QCOMPARE(picture.pixel(x, 48 + 2 * 123), mid);

        // 4 July 2024 (the current date, a named holiday): the selected colour.
        const int w = (840 - v.sidebarWidth()) / 4;
        const int dayWidth = w / 7;
        const QDate first(2024, 7, 1);
        // Counts the empty cells before the 1st with Monday first. 1 July 2024 is a Monday, so
        // lead is 0 and the 4th has index 3.
        const int lead = (first.dayOfWeek() % 7 - 1 + 7) % 7;
        const int index = lead + 3;
        // July is the third box of the second row. The day rows start 35 px below the box's top
        // and are 14 px high, so the probe is x = 48 + 396 + 3 * 28 + 1 = 529, y = 207, just
        // inside the cell's corner.
        const QPoint july4(v.sidebarWidth() + 2 * w + (index % 7) * dayWidth + 1,
                           48 + 123 + 35 + (index / 7) * 14 + 1);
        if (height > july4.y())
            QCOMPARE(picture.pixel(july4), v.selectedColor.rgb());
    }
}

void TestCalendarView::optionsAtCreationAndAfterTheDialog()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("larkspan.ini"));
    {
        // The inner block ends the life of this object, which writes the values out before the
        // file is opened again for loading.
        QSettings s(path, QSettings::IniFormat);
        s.setValue(QStringLiteral("Options-Calendar/FirstDayOfWeek"), 0);
        // Beyond the allowed share, so the view ends up with 0.9 and both panes keep some room.
        s.setValue(QStringLiteral("Options-Calendar/CalSplitterRatio"), QStringLiteral("0.95"));
        // The view keeps whole hours only, so the 30 minutes are dropped and the day starts at 7.
        s.setValue(QStringLiteral("Options-Calendar/StartOfDay"), QStringLiteral("07:30"));
        s.setValue(QStringLiteral("Options-Calendar/CalSidebarMode"), 1);
        // Goes through the same limit as in clamps(): 5 becomes 10.
        s.setValue(QStringLiteral("Options-Calendar/CalSlotInterval"), 5);
    }
    LarkOptions options;
    options.loadMain(QSettings(path, QSettings::IniFormat));

    LarkCalendarView v;
    initCalendarOptions(v, options);
    QCOMPARE(v.firstDayOfWeek, 7); // Sunday first
    QCOMPARE(v.splitterRatio, 0.9);
    QCOMPARE(v.startOfDayHour(), 7);
    QCOMPARE(v.sidebarMode(), 1);
    QCOMPARE(v.slotMinutes(), 10);
    QCOMPARE(weekStartOf(QDate(2024, 3, 6), v.firstDayOfWeek), QDate(2024, 3, 3));

    // Tools > Options > OK: the new options reach an open calendar.
    CalendarDocument d;
    d.add(QStringLiteral("x"), kDueDates, QStringLiteral("2024-03-10"));
    v.setDocument(&d.doc);
    QCOMPARE(v.entriesInRange(QDate(2024, 3, 1), QDate(2024, 3, 31)).size(), 1);
    d.add(QStringLiteral("y"), kDueDates, QStringLiteral("2024-03-11"));
    options.firstDayOfWeek = 3;
    options.holidayMask = 1;
    options.calColorToday = QColor(1, 2, 3);
    options.calShowJewishCal = true;
    // An end of day at midnight has hour 0, which would leave an empty day; the view gets 1
    // instead.
    options.endOfDay = QTime(0, 0);
    options.colorHourLine = QColor(4, 5, 6);
    options.bgCalMonth = QColor(7, 8, 9);
    options.bgCalTickler = QColor(10, 11, 12);
    options.calSplitterRatio = 0.3; // taken only when a calendar is created
    pushCalendarOptions(v, options);
    QCOMPARE(v.firstDayOfWeek, 3);
    QCOMPARE(v.holidayWeekdayMask, 1);
    QCOMPARE(v.todayColor, QColor(1, 2, 3));
    QVERIFY(v.showJewishCalendar);
    QCOMPARE(v.endOfDayHour, 1);
    QCOMPARE(v.hourLineColor, QColor(4, 5, 6));
    QCOMPARE(v.monthBackgroundColor, QColor(7, 8, 9));
    QCOMPARE(v.ticklerView()->effectiveBackgroundColor(), QColor(10, 11, 12));
    // Still the value from creation: pushing options must not undo a position the user has dragged
    // the handle to.
    QCOMPARE(v.splitterRatio, 0.9);
    // It ends with the calendar's refresh, so the view reads the document again.
    QCOMPARE(v.entriesInRange(QDate(2024, 3, 1), QDate(2024, 3, 31)).size(), 2);

    QCOMPARE(calendarFirstDayOfWeek(7), 7);
    QCOMPARE(calendarFirstDayOfWeek(1), 1);
    QCOMPARE(calendarFirstDayOfWeek(6), 6);
    // A value below the range falls back to 1, Monday.
    QCOMPARE(calendarFirstDayOfWeek(-4), 1);
}

void TestCalendarView::picturesOfAWeeklyAndAMonthlyAppointment()
{
    // The pictures to look at: a weekly Tuesday meeting and a monthly bill on
    // the 4th, US holidays, week numbers and the alternative calendars.
    CalendarDocument d;
    // Here Monday is bit 0, so 1 << 1 is Tuesday. This differs from holidayWeekdayMask, where
    // Sunday is bit 0 and Tuesday would be bit 2.
    d.add(QStringLiteral("Team meeting"), kAppointments, QStringLiteral("2024-07-02"),
          timed(121, 133, FolderValueDetails::Weekly, 1 << 1));
    // Starts a month earlier than the picture, so its July entry can come only from the
    // repetition.
    d.add(QStringLiteral("Pay the rent"), kAppointments, QStringLiteral("2024-06-04"),
          timed(0, 0, FolderValueDetails::MonthlyByDate));
    HolidayEngine holidays;
    holidays.loadBuiltInHolidays();
    holidays.setCountry(QStringLiteral("US"));

    LarkCalendarView v;
    v.resize(900, 640);
    v.holidayEngine = &holidays;
    v.showWeekNumbers = true;
    v.setDocument(&d.doc);
    v.setViewMode(CalendarMonth);
    v.setCurrentDate(QDate(2024, 7, 16));
    QImage picture = v.grab().toImage();
    QVERIFY(picture.save(pictureFolder() + QStringLiteral("/month-july-2024-us.png")));
    // The Tuesdays 2, 9, 16, 23 and 30 come from the meeting and the 4th from the rent.
    QCOMPARE(v.monthDaysWithEntries(), (QSet<int>{2, 4, 9, 16, 23, 30}));

    v.showJapaneseCalendar = v.showChineseCalendar = v.showIslamicCalendar = v.showJewishCalendar = true;
    picture = v.grab().toImage();
    QVERIFY(picture.save(pictureFolder() + QStringLiteral("/month-july-2024-alt.png")));

    v.setViewMode(CalendarYear);
    picture = v.grab().toImage();
    QVERIFY(picture.save(pictureFolder() + QStringLiteral("/year-2024-us.png")));
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCalendarView)
#include "tst_calendarview.moc"
