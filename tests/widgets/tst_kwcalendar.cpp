/*
 * Tests a calendar widget that shows a grid of months: its geometry, the dates in its cells, range
 * and multiple selection by mouse and keyboard, the month menu, and holiday display. Most tests
 * fix the year and month first, because dates, rows and pixel positions all follow from them.
 * Mouse tests go through centreOf(), which turns a date into a cell and the cell into a point, and
 * then send press, move and release. Holidays come from FakeHolidays, whose public fields let a
 * test plant days and count the calls made to it.
 */
#include "holidays/holidaysource.h"
#include "widgets/kwcalendar.h"
#include "widgettesthelpers.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

// A holiday source with a fixed table, standing in for the program's engine.
class FakeHolidays : public HolidaySource
{
public:
    QStringList countryCodes() const override { return {QStringLiteral("DE"), QStringLiteral("US")}; }
    QString countryName(const QString &code) const override
    {
        // "US" has no name of its own and falls back to its code, which is why the combo box test
        // expects "US (US)".
        return code == QLatin1String("DE") ? QStringLiteral("Germany") : code;
    }
    QString currentCountry() const override { return current; }
    void setCurrentCountry(const QString &code) override
    {
        // Counting the calls lets a test tell a real choice of country from a mere refill of the
        // combo box.
        current = code;
        ++cacheClears;
    }
    // A date without an entry gives an empty list, meaning no holiday name.
    QStringList holidaysOn(const QDate &date) override { return names.value(date); }
    bool isPublicHoliday(const QDate &date) override { return publicDays.contains(date); }

    QString current = QStringLiteral("US");
    int cacheClears = 0;
    QMap<QDate, QStringList> names;
    QSet<QDate> publicDays;
};

// Just the day number of the date is used; the month comes from the grid position. For a day in
// the second month shown, the caller therefore has to pass gridCol 1, otherwise the point falls in
// the first month.
QPoint centreOf(const KwCalendar &cal, const QDate &d, int gridCol = 0, int gridRow = 0)
{
    int col = 0, week = 0;
    cal.cellOfDay(d.day(), gridCol, gridRow, col, week);
    return cal.cellRect(gridCol, gridRow, col, week).center();
}

} // namespace

class TestKwCalendar : public QObject
{
    Q_OBJECT
private slots:
    void clamps_data();
    void clamps();
    void zeroDayWidthClickIsSafe();
    void geometryFollowsFontMetrics();
    void gridOfSixMonthsReportsItsDates();
    void stepsStopAtTheEndsOfTime();
    void weekdayTitlesAreOneCharacterEach_data();
    void weekdayTitlesAreOneCharacterEach();
    void firstWeekdayPlacement_data();
    void firstWeekdayPlacement();
    void nextMonthDaysOnlyInLastMonth();
    void weekNumbers_data();
    void weekNumbers();
    void weekNumbersWidenBorder_data();
    void weekNumbersWidenBorder();
    void rangeOperations();
    void multiSelectionLimit();
    void dragExtendsToWholeMonth();
    void dragAcrossMonthBoundary();
    void dragRefusedByMaxSelections();
    void multiSelectMouseAndKeys();
    void customCellDrawing();
    void dayAndWeekKinds();
    void refusedDayDoesNothing();
    void clickOnSelectedDayStillReports();
    void heldArrowRepeats();
    void keyboardNavigation_data();
    void keyboardNavigation();
    void monthMenu();
    void monthMenuFollowsTheLanguage_data();
    void monthMenuFollowsTheLanguage();
    void countryCombo();
    void holidayTooltip();
    void cellColours_data();
    void cellColours();
};

// Values outside a range are moved to its nearest end rather than refused: 1 to 10 months each
// way, months 1 to 12, years 1 to 9999, cells of at least one pixel, and a selection limit of at
// least 0.
void TestKwCalendar::clamps_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("width 0") << QByteArray("monthsInWidth") << 0 << 1;
    QTest::newRow("width -3") << QByteArray("monthsInWidth") << -3 << 1;
    QTest::newRow("width 11") << QByteArray("monthsInWidth") << 11 << 10;
    QTest::newRow("height 0") << QByteArray("monthsInHeight") << 0 << 1;
    QTest::newRow("height 25") << QByteArray("monthsInHeight") << 25 << 10;
    QTest::newRow("month 13") << QByteArray("month") << 13 << 12;
    QTest::newRow("month 0") << QByteArray("month") << 0 << 1;
    QTest::newRow("year 10000") << QByteArray("year") << 10000 << 9999;
    QTest::newRow("year -4") << QByteArray("year") << -4 << 1;
    QTest::newRow("day width 0") << QByteArray("dayWidth") << 0 << 1;
    QTest::newRow("day height -5") << QByteArray("dayHeight") << -5 << 1;
    QTest::newRow("max selections -2") << QByteArray("maxSelections") << -2 << 0;
}

void TestKwCalendar::clamps()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, expected);
    KwCalendar cal;
    // setProperty() returns false for a name that is not a declared property, so a misspelt row
    // fails here.
    QVERIFY(cal.setProperty(property.constData(), value));
    QCOMPARE(cal.property(property.constData()).toInt(), expected);
}

void TestKwCalendar::zeroDayWidthClickIsSafe()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(5);
    cal.setDayWidth(0);
    cal.setDayHeight(0);
    QCOMPARE(cal.dayWidth(), 1);
    QCOMPARE(cal.width(), 7 + 2 * cal.borderWidth());
    // Clicks all over the shrunken day grid, including outside it, must be safe.
    for (int x = -2; x < cal.width() + 4; x += 3) {
        for (int y = cal.captionHeight(); y < cal.height() + 4; y += 3) {
            press(&cal, QPoint(x, y));
            release(&cal, QPoint(x, y));
        }
    }
    // The 1-pixel cells still hit: the first pixel past the border is column 1
    // (Monday) of the week of 3 May.
    QDate day;
    // Going down, one pixel separates the titles from the grid and the next pixel steps to row 1.
    // Going across, one pixel past the border is column 1. With Sunday first, row 1 starts on 3
    // May, so the hit is 4 May.
    QVERIFY(cal.dateAt(cal.borderWidth() + 1, cal.captionHeight() + cal.titlesHeight() + 1 + 1, day));
    QCOMPARE(day, QDate(2026, 5, 4));
    QCOMPARE(cal.month(), 5);
}

void TestKwCalendar::geometryFollowsFontMetrics()
{
    KwCalendar cal;
    const QFontMetrics fm(cal.font());
    QCOMPARE(cal.captionHeight(), fm.height() + 6);
    QCOMPARE(cal.titlesHeight(), fm.height() + 4);
    // The parts are the caption, the weekday titles, six rows of 16 pixels and 3 pixels more. Six
    // rows are reserved whatever the month needs, so the height does not change from month to
    // month.
    const int monthHeight = fm.height() + 6 + fm.height() + 4 + 6 * 16 + 3;
    QCOMPARE(cal.size(), QSize(7 * 16 + 20, monthHeight));
    cal.setMonthsInWidth(2);
    cal.setMonthsInHeight(3);
    QCOMPARE(cal.size(), QSize(2 * (7 * 16 + 20), 3 * monthHeight));
    QCOMPARE(cal.sizeHint(), cal.size());
    // Cells that fill the widget once fixedCellSize is off.
    cal.setFixedCellSize(false);
    cal.show();
    // The 5 and 2 extra pixels are too few to enlarge the cells and must be dropped in the
    // division: each month gets 20 + 7 * 30 = 230 pixels of width, which leaves cells 30 wide.
    cal.resize(2 * (20 + 7 * 30) + 5, 3 * (cal.captionHeight() + cal.titlesHeight() + 3 + 6 * 25) + 2);
    QCOMPARE(cal.dayWidth(), 30);
    QCOMPARE(cal.dayHeight(), 25);
}

void TestKwCalendar::gridOfSixMonthsReportsItsDates()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(11);
    cal.setMonthsInWidth(3);
    QSignalSpy spy(&cal, &KwCalendar::datesChanged);
    // The spy is attached after the width is set, so this change alone is counted. The six months
    // run from November 2026 to April 2027, three to a row, and the signal carries the first and
    // last day of that span.
    cal.setMonthsInHeight(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDate(), QDate(2026, 11, 1));
    QCOMPARE(spy.at(0).at(1).toDate(), QDate(2027, 4, 30));
    QCOMPARE(cal.monthAt(2, 1).month, 4);
    QCOMPARE(cal.monthAt(2, 1).year, 2027);
    QCOMPARE(cal.monthAt(0, 1).month, 2);
    int c = 0, r = 0;
    cal.monthPosition(1, 2027, c, r);
    QCOMPARE(QPoint(c, r), QPoint(2, 0));
    cal.monthPosition(10, 2026, c, r);
    // A month before the grid gives (-1, -1). One after it gives the grid's size, here (3, 2), so
    // callers can tell on which side it lies.
    QCOMPARE(QPoint(c, r), QPoint(-1, -1));
    cal.monthPosition(5, 2027, c, r);
    QCOMPARE(QPoint(c, r), QPoint(3, 2));
    // Setting an unchanged value notifies nobody.
    cal.setMonthsInHeight(2);
    QCOMPARE(spy.count(), 1);
}

// At both ends a step leaves year and month as they are, instead of wrapping the month while the
// year stays clamped. The final step shows that moving away from the end still works.
void TestKwCalendar::stepsStopAtTheEndsOfTime()
{
    KwCalendar cal;
    cal.setYear(9999);
    cal.setMonth(12);
    cal.goToNextMonth();
    QCOMPARE(cal.year(), 9999);
    QCOMPARE(cal.month(), 12);
    cal.setYear(1);
    cal.setMonth(1);
    cal.goToPreviousMonth();
    QCOMPARE(cal.year(), 1);
    QCOMPARE(cal.month(), 1);
    cal.goToNextMonth();
    QCOMPARE(cal.month(), 2);
}

// Titles are compared as one string from Monday to Sunday, using Qt's weekday numbers 1 to 7.
void TestKwCalendar::weekdayTitlesAreOneCharacterEach_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("titles"); // Monday to Sunday
    QTest::newRow("English") << "en_US" << "MTWTFSS";
    QTest::newRow("German") << "de_DE" << "MDMDFSS";
    QTest::newRow("French, as the short names begin") << "fr_FR" << "lmmjvsd";
    QTest::newRow("Ukrainian, as the short names begin") << "uk_UA" << "пвсчпсн";
    QTest::newRow("Japanese") << "ja_JP" << "月火水木金土日";
    QTest::newRow("Korean") << "ko_KR" << "월화수목금토일";
    // Short names all begin with the same character here.
    QTest::newRow("Chinese") << "zh_CN" << "一二三四五六日";
    QTest::newRow("Hebrew") << "he_IL" << "בגדהושא";
}

void TestKwCalendar::weekdayTitlesAreOneCharacterEach()
{
    QFETCH(QString, locale);
    QFETCH(QString, titles);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // The default locale is shared by the whole process, and a failing comparison in the loop
    // returns early, so the guard has to put it back.
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    QString got;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const QString title = KwCalendar::weekdayTitle(weekday);
        QCOMPARE(title.size(), 1);
        got += title;
    }
    QCOMPARE(got, titles);
}

// The column of the 1st is its distance from the first weekday: a Sunday is 0 columns from Sunday,
// 6 from Monday and 1 from Saturday. With Monday first, six days of February lead, and the
// earliest is 23 February.
void TestKwCalendar::firstWeekdayPlacement_data()
{
    QTest::addColumn<int>("firstWeekDay");
    QTest::addColumn<bool>("showPrev");
    QTest::addColumn<int>("columnOfFirst");
    QTest::addColumn<QDate>("cell00");  // invalid: empty cell
    // 1 March 2026 is a Sunday.
    QTest::newRow("sunday first") << 7 << false << 0 << QDate(2026, 3, 1);
    QTest::newRow("monday first") << 1 << false << 6 << QDate();
    QTest::newRow("monday first, previous days") << 1 << true << 6 << QDate(2026, 2, 23);
    QTest::newRow("saturday first") << 6 << false << 1 << QDate();
}

void TestKwCalendar::firstWeekdayPlacement()
{
    QFETCH(int, firstWeekDay);
    QFETCH(bool, showPrev);
    QFETCH(int, columnOfFirst);
    QFETCH(QDate, cell00);
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(3);
    cal.setFirstWeekDay(Qt::DayOfWeek(firstWeekDay));
    cal.setShowPrevMonth(showPrev);
    const KwCMonth &m = cal.monthAt(0, 0);
    QCOMPARE(m.cells[0][columnOfFirst].text, QStringLiteral("1"));
    QCOMPARE(m.cells[0][columnOfFirst].date, QDate(2026, 3, 1));
    const KwCCell &first = m.cells[0][0];
    if (cell00.isValid()) {
        QVERIFY(first.flags & KwCCell::Shown);
        QCOMPARE(first.date, cell00);
        // When the month itself starts in column 0, the cell is shown but is not a previous-month
        // day.
        QCOMPARE(bool(first.flags & KwCCell::PrevMonth), cell00.month() != 3);
    } else {
        QVERIFY(!(first.flags & KwCCell::Shown));
        QVERIFY(first.text.isEmpty());
        QDate hit;
        // An empty cell must not resolve to a date, so a click on it hits no day.
        QVERIFY(!cal.dateAt(cal.cellRect(0, 0, 0, 0).center().x(), cal.cellRect(0, 0, 0, 0).center().y(), hit));
    }
    // Column 0 of the first row is always recorded as the week's start.
    QCOMPARE(m.weekStart[0], QDate(2026, 3, 1).addDays(-columnOfFirst));
}

void TestKwCalendar::nextMonthDaysOnlyInLastMonth()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(3);
    cal.setMonthsInWidth(2);
    cal.setShowNextMonth(true);
    // March 2026 ends on a Tuesday (row 4), April on a Thursday (row 4).
    QVERIFY(!(cal.monthAt(0, 0).cells[4][3].flags & KwCCell::Shown));
    const KwCCell &trailing = cal.monthAt(1, 0).cells[4][5];
    QVERIFY(trailing.flags & KwCCell::NextMonth);
    QCOMPARE(trailing.date, QDate(2026, 5, 1));
    QCOMPARE(trailing.text, QStringLiteral("1"));
}

// Week 1 is the row that holds 1 January, however short, so in 2022 that Saturday fills week 1
// alone and 2 to 8 January is week 2. In 2026, 1 January is a Thursday in column 4, so 31 December
// sits at (364 + 4) / 7 = 52 full rows and belongs to week 53.
void TestKwCalendar::weekNumbers_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // 1 January 2022 is a Saturday: row 1 runs 2..8 January.
    QTest::newRow("ends on 8 January") << 2022 << 1 << 1 << QStringLiteral("2");
    QTest::newRow("only 1 January") << 2022 << 1 << 0 << QStringLiteral("1");
    QTest::newRow("ends on 31 December") << 2026 << 12 << 4 << QStringLiteral("53");
    QTest::newRow("row past the month") << 2026 << 12 << 5 << QString();
}

void TestKwCalendar::weekNumbers()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, row);
    QFETCH(QString, text);
    KwCalendar cal;
    cal.setYear(year);
    cal.setMonth(month);
    cal.setShowWeekNumbers(true);
    QCOMPARE(cal.monthAt(0, 0).weekText[row], text);
}

// The numbers need a border of 24. A narrower border is widened to that and a wider one is kept.
// Switching off returns a border of exactly 24 to 10, even if it was set to 24 beforehand, because
// the value alone decides.
void TestKwCalendar::weekNumbersWidenBorder_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("whenOn");
    QTest::addColumn<int>("whenOff");
    QTest::newRow("default") << 10 << 24 << 10;
    QTest::newRow("wide border kept") << 30 << 30 << 30;
    QTest::newRow("exactly 24") << 24 << 24 << 10;
}

void TestKwCalendar::weekNumbersWidenBorder()
{
    QFETCH(int, border);
    QFETCH(int, whenOn);
    QFETCH(int, whenOff);
    KwCalendar cal;
    cal.setBorderWidth(border);
    cal.setShowWeekNumbers(true);
    QCOMPARE(cal.borderWidth(), whenOn);
    QCOMPARE(cal.width(), 7 * cal.dayWidth() + 2 * whenOn);
    cal.setShowWeekNumbers(false);
    QCOMPARE(cal.borderWidth(), whenOff);
}

void TestKwCalendar::rangeOperations()
{
    KwCalendar cal;
    QSignalSpy changed(&cal, &KwCalendar::selectionChanged);
    // The ends are given in reverse and come back ordered; both ends count, so 1 to 3 March is
    // three days.
    cal.setSelectedRange(QDate(2026, 3, 3), QDate(2026, 3, 1));
    QCOMPARE(cal.selectionStart(), QDate(2026, 3, 1));
    QCOMPARE(cal.selectedCount(), 3);
    QCOMPARE(changed.count(), 1);
    cal.setSelectedRange(QDate(2026, 3, 1), QDate(2026, 3, 3));
    QCOMPARE(changed.count(), 1);  // unchanged

    QDate d;
    QVERIFY(cal.firstSelected(d));
    // nextSelected() reads the date passed in and moves it to the next selected day, so the same
    // variable has to be handed back each time. It returns false after the last day.
    QVERIFY(cal.nextSelected(d));
    QVERIFY(cal.nextSelected(d));
    QCOMPARE(d, QDate(2026, 3, 3));
    QVERIFY(!cal.nextSelected(d));

    cal.setMaxSelections(7);
    // Ten days exceed the limit of 7, so the whole call is refused: the range is not shortened,
    // the old one stays and nothing is emitted.
    cal.setSelectedRange(QDate(2026, 3, 1), QDate(2026, 3, 10));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 3, 3));
    QCOMPARE(changed.count(), 1);

    // An invalid start clears the end as well, so a half-open range cannot remain, and the
    // clearing is reported once.
    cal.setSelectionStart(QDate());
    QVERIFY(!cal.selectionStart().isValid());
    QVERIFY(!cal.selectionEnd().isValid());
    QCOMPARE(cal.selectedCount(), 0);
    QCOMPARE(changed.count(), 2);

    cal.setMultiSelect(true);
    // Multiple selection starts with an empty set of its own.
    QCOMPARE(cal.selectedCount(), 0);
    QVERIFY(!cal.firstSelected(d));
}

void TestKwCalendar::multiSelectionLimit()
{
    KwCalendar cal;
    cal.setMultiSelect(true);
    QSignalSpy changed(&cal, &KwCalendar::selectionChanged);
    cal.addToSelection(QDate(2026, 5, 1), QDate(2026, 5, 2));
    cal.addToSelection(QDate(2026, 5, 10), QDate(2026, 5, 11));
    QCOMPARE(cal.selectedCount(), 4);
    cal.setMaxSelections(6);
    // 1..5 May holds 3 unselected days: 3 + 4 > 6, nothing is added.
    cal.addToSelection(QDate(2026, 5, 5), QDate(2026, 5, 1));
    QCOMPARE(cal.selectedCount(), 4);
    QVERIFY(!cal.isSelected(QDate(2026, 5, 3)));
    // Just the two accepted additions were reported; the refused one stayed silent.
    QCOMPARE(changed.count(), 2);
    // A range longer than the limit cannot replace the selection either.
    cal.replaceSelection(QDate(2026, 6, 1), QDate(2026, 6, 7));
    QCOMPARE(cal.selectedCount(), 4);
    // canSelect vetoes single days of a range.
    connect(&cal, &KwCalendar::canSelectRequested, &cal,
            [](QDate day, bool &ok) { ok = day.dayOfWeek() != Qt::Sunday; });
    cal.replaceSelection(QDate(2026, 6, 6), QDate(2026, 6, 8));  // Sat, Sun, Mon
    QCOMPARE(cal.selectedCount(), 2);
    QVERIFY(!cal.isSelected(QDate(2026, 6, 7)));
    QDate d;
    QVERIFY(cal.firstSelected(d));
    QCOMPARE(d, QDate(2026, 6, 6));
    QVERIFY(cal.nextSelected(d));
    QCOMPARE(d, QDate(2026, 6, 8));
    // The range may include days that are not selected; they are simply passed over.
    cal.removeFromSelection(QDate(2026, 6, 1), QDate(2026, 6, 30));
    QCOMPARE(cal.selectedCount(), 0);
}

// Up to 6 days from the pressed day, a drag selects the days between; from 7 days on it takes the
// whole month under the pointer. The pressed day stays the anchor, so moving back from the 10th to
// the 9th restores 3 to 9 May. dateClicked comes at the press, while selectionChanged waits for
// the release.
void TestKwCalendar::dragExtendsToWholeMonth()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(5);
    QSignalSpy changed(&cal, &KwCalendar::selectionChanged);
    QSignalSpy clicked(&cal, &KwCalendar::dateClicked);
    press(&cal, centreOf(cal, QDate(2026, 5, 3)));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toDate(), QDate(2026, 5, 3));
    move(&cal, centreOf(cal, QDate(2026, 5, 9)));
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 3));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 9));
    move(&cal, centreOf(cal, QDate(2026, 5, 10)));
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 1));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 31));
    move(&cal, centreOf(cal, QDate(2026, 5, 9)));
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 3));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 9));
    QCOMPARE(changed.count(), 0);  // nothing while dragging
    release(&cal, centreOf(cal, QDate(2026, 5, 9)));
    QCOMPARE(changed.count(), 1);
}

void TestKwCalendar::dragAcrossMonthBoundary()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(5);
    cal.setMonthsInWidth(2);
    press(&cal, centreOf(cal, QDate(2026, 5, 28)));
    // June is the second month of the grid, so its cells need gridCol 1. From 28 May to 2 June is
    // 5 days, near enough for a plain range across the boundary.
    move(&cal, centreOf(cal, QDate(2026, 6, 2), 1, 0));
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 28));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 6, 2));
    // More than a week away: the whole month under the pointer.
    move(&cal, centreOf(cal, QDate(2026, 6, 5), 1, 0));
    QCOMPARE(cal.selectionStart(), QDate(2026, 6, 1));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 6, 30));
    move(&cal, centreOf(cal, QDate(2026, 6, 2), 1, 0));
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 28));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 6, 2));
    release(&cal, centreOf(cal, QDate(2026, 6, 2), 1, 0));

    // With canSelectAnother off the drag stays in the anchor's month.
    cal.setCanSelectAnother(false);
    press(&cal, centreOf(cal, QDate(2026, 5, 28)));
    move(&cal, centreOf(cal, QDate(2026, 6, 2), 1, 0));
    // The move into June is ignored, so the selection is still the single day that was pressed.
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 28));
    release(&cal, centreOf(cal, QDate(2026, 6, 2), 1, 0));
}

// From the 3rd to the 7th is 5 days and just fits the limit. A move that would exceed it is
// ignored, and the last accepted range stays; the drag itself goes on.
void TestKwCalendar::dragRefusedByMaxSelections()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(5);
    cal.setMaxSelections(5);
    press(&cal, centreOf(cal, QDate(2026, 5, 3)));
    move(&cal, centreOf(cal, QDate(2026, 5, 7)));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 7));
    move(&cal, centreOf(cal, QDate(2026, 5, 9)));  // 7 days: too long
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 3));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 7));
    move(&cal, centreOf(cal, QDate(2026, 5, 20)));  // a whole month: too long
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 7));
    release(&cal, centreOf(cal, QDate(2026, 5, 20)));
}

void TestKwCalendar::multiSelectMouseAndKeys()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(5);
    cal.setMultiSelect(true);
    auto click = [&](int day, Qt::KeyboardModifiers mods) {
        press(&cal, centreOf(cal, QDate(2026, 5, day)), Qt::LeftButton, mods);
        release(&cal, centreOf(cal, QDate(2026, 5, day)), Qt::LeftButton, mods);
    };
    // Walks the selection with the iteration pair, which yields the days in date order whatever
    // order they were clicked in.
    auto selected = [&] {
        QList<int> days;
        QDate d;
        for (bool ok = cal.firstSelected(d); ok; ok = cal.nextSelected(d))
            days << d.day();
        return days;
    };
    click(5, Qt::NoModifier);
    click(7, Qt::ControlModifier);
    QCOMPARE(selected(), (QList<int>{5, 7}));
    click(5, Qt::ControlModifier);
    QCOMPARE(selected(), QList<int>{7});
    // A Ctrl drag from an unselected day adds the days it passes.
    press(&cal, centreOf(cal, QDate(2026, 5, 10)), Qt::LeftButton, Qt::ControlModifier);
    // One move jumps from the 10th to the 12th, yet the 11th is selected too: the days between two
    // pointer positions are filled in, so a fast drag leaves no holes.
    move(&cal, centreOf(cal, QDate(2026, 5, 12)), Qt::LeftButton, Qt::ControlModifier);
    release(&cal, centreOf(cal, QDate(2026, 5, 12)), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(selected(), (QList<int>{7, 10, 11, 12}));
    // ... and one from a selected day removes them.
    press(&cal, centreOf(cal, QDate(2026, 5, 11)), Qt::LeftButton, Qt::ControlModifier);
    move(&cal, centreOf(cal, QDate(2026, 5, 12)), Qt::LeftButton, Qt::ControlModifier);
    release(&cal, centreOf(cal, QDate(2026, 5, 12)), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(selected(), (QList<int>{7, 10}));
    // Keys: the first selected day moves; Shift adds instead.
    QTest::keyClick(&cal, Qt::Key_Right);
    QCOMPARE(selected(), QList<int>{8});
    QTest::keyClick(&cal, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{8, 15}));
    // A plain click replaces the whole set.
    click(20, Qt::NoModifier);
    QCOMPARE(selected(), QList<int>{20});
    QVERIFY(!cal.selectionStart().isValid());  // the range selection was never touched
}

void TestKwCalendar::customCellDrawing()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(5);
    cal.setShowPrevMonth(true);
    cal.setSelectedRange(QDate(2026, 5, 15), QDate(2026, 5, 15));
    connect(&cal, &KwCalendar::markRequested, &cal, [](QDate d, bool &m) { m = d.day() == 20; });
    // Marks are requested when the months are built, and these were built before the handler was
    // connected, so they have to be built again.
    cal.refreshMonths();
    cal.setCustomCellsDraw(true);
    QMap<QDate, QRect> rects;
    QMap<QDate, QString> states;
    connect(&cal, &KwCalendar::cellDrawRequested, &cal,
            [&](QDate day, bool selected, bool marked, bool inMonth, QPainter *painter, QRect rect) {
                QVERIFY(painter);
                rects.insert(day, rect);
                // The three digits stand for selected, marked and in-month, in that order; "101"
                // is a selected, unmarked day of the shown month.
                states.insert(day, QStringLiteral("%1%2%3").arg(selected).arg(marked).arg(inMonth));
            });
    // Rendering into a pixmap paints at once, so the signals have all arrived when this returns,
    // without the widget being shown.
    cal.grab();
    // May 2026 starts on a Friday: 5 days of April lead, 31 of May follow.
    QCOMPARE(rects.size(), 36);
    QCOMPARE(rects.value(QDate(2026, 4, 26)), cal.cellRect(0, 0, 0, 0));
    QCOMPARE(states.value(QDate(2026, 4, 26)), QStringLiteral("000"));
    QCOMPARE(states.value(QDate(2026, 5, 15)), QStringLiteral("101"));
    QCOMPARE(states.value(QDate(2026, 5, 20)), QStringLiteral("011"));
    // With five leading days, 31 May is cell 5 + 30 = 35, which is row 5, column 0.
    QCOMPARE(rects.value(QDate(2026, 5, 31)), cal.cellRect(0, 0, 0, 5));
}

void TestKwCalendar::dayAndWeekKinds()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(5);
    // In this mode a drag does not extend the selection; the pressed day remains the sole one.
    cal.setSelectionKind(KwCSelectDay);
    press(&cal, centreOf(cal, QDate(2026, 5, 5)));
    move(&cal, centreOf(cal, QDate(2026, 5, 8)));
    release(&cal, centreOf(cal, QDate(2026, 5, 8)));
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 5));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 5));

    // A click on Wednesday 13 May selects its row, from the first weekday.
    cal.setSelectionKind(KwCSelectWeek);
    cal.setFirstWeekDay(Qt::Monday);
    QSignalSpy clicked(&cal, &KwCalendar::dateClicked);
    press(&cal, centreOf(cal, QDate(2026, 5, 13)));
    release(&cal, centreOf(cal, QDate(2026, 5, 13)));
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 11));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 17));
    QCOMPARE(clicked.count(), 0);

    // In the left margin a range calendar selects the week too.
    cal.setSelectionKind(KwCSelectRange);
    // Half the border's width is left of the day cells, and the height is taken from a day in the
    // wanted row.
    const QPoint margin(cal.borderWidth() / 2, centreOf(cal, QDate(2026, 5, 20)).y());
    press(&cal, margin);
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 18));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 24));
    // Dragging up the margin joins whole weeks: the week of 4 May up to the end of the week
    // pressed first, the 24th.
    move(&cal, QPoint(margin.x(), centreOf(cal, QDate(2026, 5, 4)).y()));
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 4));
    QCOMPARE(cal.selectionEnd(), QDate(2026, 5, 24));
    release(&cal, margin);

    // Without a selection mode the press is ignored and the earlier selection stays instead of
    // being cleared.
    cal.setSelectionKind(KwCSelectNone);
    press(&cal, centreOf(cal, QDate(2026, 5, 2)));
    release(&cal, centreOf(cal, QDate(2026, 5, 2)));
    QCOMPARE(cal.selectionStart(), QDate(2026, 5, 4));
}

void TestKwCalendar::refusedDayDoesNothing()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(5);
    connect(&cal, &KwCalendar::canSelectRequested, &cal,
            [](QDate day, bool &ok) { ok = day != QDate(2026, 5, 12); });
    QSignalSpy changed(&cal, &KwCalendar::selectionChanged);
    QSignalSpy clicked(&cal, &KwCalendar::dateClicked);
    press(&cal, centreOf(cal, QDate(2026, 5, 12)));
    release(&cal, centreOf(cal, QDate(2026, 5, 12)));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!cal.selectionStart().isValid());
}

// The release reports a finished click even when the selection stays the same, whereas
// setSelectedRange() is silent for an unchanged range. Receivers can therefore react to a repeated
// click on one day.
void TestKwCalendar::clickOnSelectedDayStillReports()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(5);
    cal.setSelectedRange(QDate(2026, 5, 6), QDate(2026, 5, 6));
    QSignalSpy changed(&cal, &KwCalendar::selectionChanged);
    press(&cal, centreOf(cal, QDate(2026, 5, 6)));
    QCOMPARE(changed.count(), 0);
    release(&cal, centreOf(cal, QDate(2026, 5, 6)));
    QCOMPARE(changed.count(), 1);
}

// A pressed arrow steps at once, waits longer before the second step and then repeats faster until
// the release. The time of each step is recorded from datesChanged and the gaps are compared
// afterwards.
void TestKwCalendar::heldArrowRepeats()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(1);
    QElapsedTimer clock;
    QList<qint64> stamps;
    // The next-month arrow sits in a square as high as the caption, at its right end; this is the
    // square's centre.
    const QPoint arrow(cal.width() - cal.captionHeight() / 2, cal.captionHeight() / 2);
    // Release right after the fourth step, so a busy machine that oversleeps a fixed
    // wait cannot let a fifth step in before the button goes up.
    connect(&cal, &KwCalendar::datesChanged, &cal, [&] {
        stamps << clock.elapsed();
        if (stamps.size() == 4)
            QTimer::singleShot(0, &cal, [&] { release(&cal, arrow); });
    });
    clock.start();
    press(&cal, arrow);
    QTRY_VERIFY_WITH_TIMEOUT(stamps.size() >= 4, 5000);
    // Gives the queued release time to arrive before the number of steps is noted. The 300 ms
    // after that are longer than one repeat, so a timer still running would show up as a fifth
    // step.
    QTest::qWait(50);
    const int steps = int(stamps.size());
    QTest::qWait(300);
    QCOMPARE(stamps.size(), steps);  // the release stopped the timer
    QCOMPARE(steps, 4);
    QVERIFY(stamps[0] < 100);
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY2(stamps[1] >= 450 && stamps[1] < 650, qPrintable(QString::number(stamps[1])));
    QVERIFY(stamps[2] - stamps[1] >= 170);
    QVERIFY(stamps[3] - stamps[2] >= 170);
    // Four steps from January lead to May.
    QCOMPARE(cal.month(), 5);

    // The previous arrow steps back; its release keeps the month it reached.
    cal.setSelectedRange(QDate(2026, 5, 10), QDate(2026, 5, 10));
    press(&cal, QPoint(cal.captionHeight() / 2, cal.captionHeight() / 2));
    release(&cal, QPoint(cal.captionHeight() / 2, cal.captionHeight() / 2));
    QCOMPARE(cal.month(), 4);
}

// Left and Right move by one day, Up and Down by seven, and the page keys by one month. When the
// target month is too short, the day becomes its last one: 31 January goes to 28 February, or to
// the 29th in 2028. The calendar turns to the month the new day is in.
void TestKwCalendar::keyboardNavigation_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("shownMonth");
    QTest::newRow("right leaves March") << QDate(2026, 3, 31) << int(Qt::Key_Right) << QDate(2026, 4, 1) << 4;
    QTest::newRow("left stays") << QDate(2026, 3, 31) << int(Qt::Key_Left) << QDate(2026, 3, 30) << 3;
    QTest::newRow("up a week") << QDate(2026, 3, 3) << int(Qt::Key_Up) << QDate(2026, 2, 24) << 2;
    QTest::newRow("down a week") << QDate(2026, 3, 10) << int(Qt::Key_Down) << QDate(2026, 3, 17) << 3;
    QTest::newRow("page down from 31 January") << QDate(2026, 1, 31) << int(Qt::Key_PageDown) << QDate(2026, 2, 28) << 2;
    QTest::newRow("page down in a leap year") << QDate(2028, 1, 31) << int(Qt::Key_PageDown) << QDate(2028, 2, 29) << 2;
    QTest::newRow("page up") << QDate(2026, 3, 31) << int(Qt::Key_PageUp) << QDate(2026, 2, 28) << 2;
}

void TestKwCalendar::keyboardNavigation()
{
    QFETCH(QDate, from);
    QFETCH(int, key);
    QFETCH(QDate, to);
    QFETCH(int, shownMonth);
    KwCalendar cal;
    cal.setYear(from.year());
    cal.setMonth(from.month());
    cal.setSelectedRange(from, from);
    QSignalSpy changed(&cal, &KwCalendar::selectionChanged);
    QTest::keyClick(&cal, Qt::Key(key));
    QCOMPARE(cal.selectionStart(), to);
    QCOMPARE(cal.selectionEnd(), to);
    QCOMPARE(cal.month(), shownMonth);
    // The day and perhaps the shown month change together, but the selection is reported once.
    QCOMPARE(changed.count(), 1);
}

void TestKwCalendar::monthMenuFollowsTheLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("first");
    // The menu starts six months before the shown month, so March 2026 begins with September 2025.
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("September 2025");
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("September 2025");
    QTest::newRow("jp") << QLocale(QLocale::Japanese, QLocale::Japan) << QString::fromUtf8("2025年9月");
    // A month without its day is named standing alone: not "вересня".
    QTest::newRow("uk") << QLocale(QLocale::Ukrainian, QLocale::Ukraine) << QString::fromUtf8("вересень 2025 р.");
}

void TestKwCalendar::monthMenuFollowsTheLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, first);
    const QLocale before;
    QLocale::setDefault(locale);
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(3);
    cal.show();
    QString shown;
    QTimer::singleShot(0, &cal, [&] {
        // Without a popup the text stays empty and the final comparison fails, so no check is
        // needed in here.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            shown = menu->actions().value(0) ? menu->actions().first()->text() : QString();
            menu->close();
        }
    });
    // The press alone opens the menu, and the call returns once the menu has closed; the timer
    // above has to be set first.
    press(&cal, centreOf(cal, QDate(2026, 3, 10)), Qt::RightButton);
    // The locale is restored before the comparison, since a failing QCOMPARE leaves the function
    // at once.
    QLocale::setDefault(before);
    QCOMPARE(shown, first);
}

void TestKwCalendar::monthMenu()
{
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(3);
    cal.show();
    QStringList texts;
    bool boldIsCurrent = false;
    QTimer::singleShot(0, &cal, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        for (QAction *a : actions)
            texts << a->text();
        // The twelve entries run from September 2025 to August 2026, so the shown month, March, is
        // at index 6. Its neighbour is checked too, as a menu that is bold throughout would
        // otherwise pass.
        boldIsCurrent = actions.size() == 12 && actions[6]->font().bold() && !actions[5]->font().bold();
        // September 2025: another year and another month.
        menu->setActiveAction(actions[0]);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QSignalSpy dates(&cal, &KwCalendar::datesChanged);
    press(&cal, centreOf(cal, QDate(2026, 3, 10)), Qt::RightButton);
    QCOMPARE(texts.size(), 12);
    QCOMPARE(texts.first(), QLocale().toString(QDate(2025, 9, 1), QStringLiteral("MMMM yyyy")));
    QCOMPARE(texts.last(), QLocale().toString(QDate(2026, 8, 1), QStringLiteral("MMMM yyyy")));
    QVERIFY(boldIsCurrent);
    QCOMPARE(cal.year(), 2025);
    QCOMPARE(cal.month(), 9);
    // Choosing September 2025 changes the year and the month, and each change is announced
    // separately.
    QCOMPARE(dates.count(), 2);
}

void TestKwCalendar::countryCombo()
{
    FakeHolidays engine;
    KwCalendar cal;
    QComboBox *box = cal.countryComboBox();
    QScopedPointer<QComboBox> owner(box);  // the caller owns the box
    // Without an engine the box exists but is empty.
    QCOMPARE(box->count(), 0);
    cal.setHolidayEngine(&engine);
    // Setting the engine fills the box handed out earlier, so a form that already holds it needs
    // no replacement.
    QCOMPARE(cal.countryComboBox(), box);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("Germany (DE)"));
    QCOMPARE(box->itemText(1), QStringLiteral("US (US)"));
    // The preselected entry is the engine's current country, "US", and not the first in the list.
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(engine.cacheClears, 0);  // refilling chose no country

    QSignalSpy changed(&cal, &KwCalendar::countryChanged);
    // A choice in the box is passed to the engine once and then announced by countryChanged with
    // the country's code.
    box->setCurrentIndex(0);
    QCOMPARE(engine.current, QStringLiteral("DE"));
    QCOMPARE(engine.cacheClears, 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("DE"));

    // A box deleted by its owner is simply made again.
    owner.reset();
    QComboBox *again = cal.countryComboBox();
    QCOMPARE(again->count(), 2);
    delete again;
}

void TestKwCalendar::holidayTooltip()
{
    FakeHolidays engine;
    engine.names.insert(QDate(2026, 5, 1), {QStringLiteral("Labour Day"), QStringLiteral("May Day")});
    KwCalendar cal;
    cal.setYear(2026);
    cal.setMonth(5);
    cal.setHolidayEngine(&engine);
    cal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cal));
    // Off: no tooltip is ever shown.
    move(&cal, centreOf(cal, QDate(2026, 5, 1)), Qt::NoButton);
    QVERIFY(!QToolTip::isVisible());
    cal.setShowHolidays(true);
    move(&cal, centreOf(cal, QDate(2026, 5, 1)), Qt::NoButton);
    QTRY_VERIFY(QToolTip::isVisible());
    // Several holidays on one day are joined with line breaks, in the order the engine gives them.
    QCOMPARE(QToolTip::text(), QStringLiteral("Labour Day\nMay Day"));
    // The 2nd has no holiday name, so moving there has to hide the tooltip again.
    move(&cal, centreOf(cal, QDate(2026, 5, 2)), Qt::NoButton);
    QTRY_VERIFY(!QToolTip::isVisible());
}

// The rows fix which colour wins when several apply, and the order is not a simple ranking:
// selection beats a mark, a mark beats a public holiday, and a public holiday beats selection. The
// tint of a holiday weekday gives way to selection. Changing the painting order can break one pair
// while the others still pass.
void TestKwCalendar::cellColours_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("expected");  // colour name, or "tint" for the faint holiday tint
    // 2026-05-01 is a Friday, 2026-05-02 a Saturday.
    QTest::newRow("plain day") << QDate(2026, 5, 5) << false << false << "base";
    QTest::newRow("selected day") << QDate(2026, 5, 5) << false << true << "selection";
    QTest::newRow("marked day") << QDate(2026, 5, 5) << true << false << "mark";
    QTest::newRow("marked and selected") << QDate(2026, 5, 5) << true << true << "selection";
    QTest::newRow("public holiday") << QDate(2026, 5, 1) << false << false << "public";
    QTest::newRow("selected public holiday") << QDate(2026, 5, 1) << false << true << "public";
    QTest::newRow("marked public holiday") << QDate(2026, 5, 1) << true << false << "mark";
    QTest::newRow("holiday weekday") << QDate(2026, 5, 2) << false << false << "tint";
    QTest::newRow("selected holiday weekday") << QDate(2026, 5, 2) << false << true << "selection";
}

void TestKwCalendar::cellColours()
{
    QFETCH(QDate, day);
    QFETCH(bool, marked);
    QFETCH(bool, selected);
    QFETCH(QString, expected);
    FakeHolidays engine;
    engine.publicDays.insert(QDate(2026, 5, 1));
    KwCalendar cal;
    connect(&cal, &KwCalendar::markRequested, &cal, [&](QDate d, bool &m) { m = marked && d == day; });
    cal.setYear(2026);
    // Going through April makes the next call a real change whatever month the calendar opened
    // with; setting the same month again might rebuild nothing, and the marks would be missing.
    cal.setMonth(4);
    cal.setMonth(5);  // rebuilt with the marks
    // With this mask Saturday 2 May gets the tint, while Tuesday 5 May stays plain.
    cal.setHolidayMask(65);
    cal.setHolidayEngine(&engine);
    cal.setShowHolidays(true);
    cal.setSelectionColor(QColor(0, 0, 200));
    if (selected)
        cal.setSelectedRange(day, day);
    const QImage img = cal.grab().toImage();
    int col = 0, week = 0;
    cal.cellOfDay(day.day(), 0, 0, col, week);
    const QRect cell = cal.cellRect(0, 0, col, week);
    // A pixel just inside the corner shows the cell's fill, clear of the day number in the middle.
    const QColor got = img.pixelColor(cell.left() + 1, cell.top() + 1);
    const QColor base = cal.palette().color(QPalette::Base);
    QColor want;
    if (expected == QLatin1String("base"))
        want = base;
    else if (expected == QLatin1String("selection"))
        want = QColor(0, 0, 200);
    else if (expected == QLatin1String("mark"))
        want = cal.markColor();
    else if (expected == QLatin1String("public"))
        want = cal.publicHolidayColor();
    // An invalid colour stands for the "tint" rows, where no exact value is expected.
    if (want.isValid()) {
        QCOMPARE(got.name(), want.name());
    } else {
        // A faint wash of the holiday colour over the base.
        QVERIFY(got != base);
        QVERIFY(got.red() >= got.green());
        // The tint has to differ from the base and must not lean towards green, but its red stays
        // within 40 levels of the base, so a full-strength fill that shifts red further would
        // fail.
        QVERIFY(qAbs(got.red() - base.red()) < 40);
    }
}

QTEST_MAIN(TestKwCalendar)
#include "tst_kwcalendar.moc"
