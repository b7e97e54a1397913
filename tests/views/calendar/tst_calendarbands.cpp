// The calendar's header band (information line, navigator, Today button,
// segment menus), the paper week picture, the day headers' holiday context and
// the sidebar (small months, busy bars, clicks and its menu).

#include "holidays/holidayengine.h"
#include "model/larkmodel.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"

#include "calendarfixture.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QTranslator>

#include <functional>

namespace {

// Leaves the other details at their defaults, so an entry made with this has no start or end slot
// of its own and differs from a plain one just in its span and recurrence.
FolderValueDetails spanning(int multiDays, int recurringType)
{
    FolderValueDetails d;
    d.multi_days = multiDays;
    d.recurring_type = recurringType;
    return d;
}

// Paints the band alone at a width, as the paint handler would.
QImage paintBand(LarkCalendarView &v, int width)
{
    // RGB32 keeps every pixel opaque, so a pixel read back can be compared directly with
    // QColor::rgb(), which carries full alpha. The height of 48 is the band's own: the week boxes
    // and the sidebar further down start at y = 48.
    QImage image(width, 48, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory; without the fill, pixels the band leaves alone
    // would vary from run to run.
    image.fill(Qt::white);
    QPainter p(&image);
    // A painter on an image does not take over the widget's font. The tests measure captions with
    // v.font(), so the band has to be painted with the same one for the widths to agree.
    p.setFont(v.font());
    // Painting is also what brings headerInfoText, headerTitleText and the button and segment
    // rectangles up to date. Tests therefore call this helper after each change of date, mode or
    // width, before they read those members, even where the image itself is dropped.
    v.paintHeaderBand(p, QRect(0, 0, width, 48));
    return image;
}

// A date that is not today, so that the Today button reads its long form.
QDate notToday(const QDate &d)
{
    return d == QDate::currentDate() ? d.addDays(1) : d;
}

// Flattens a menu into a list so that one comparison covers order, wording and the place of the
// separators, which appear as "|".
QStringList actionTexts(QMenu &menu)
{
    QStringList texts;
    for (QAction *a : menu.actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return texts;
}

// Matches the whole text exactly, including the two spaces in a caption such as "2034  (+10)", and
// returns the first match, or nullptr when there is none.
QAction *actionNamed(QMenu &menu, const QString &text)
{
    for (QAction *a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before and
// cleanupTestCase after them, and a slot named X_data supplies the rows for X. The tests build
// their own views and share just the process-wide state: the default locale and the interface
// strings. A test that switches either has to put it back, or the tests after it compare against
// the wrong language.
class TestCalendarBands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Gives back the default locale that initTestCase saved before it switched to American
    // English.
    void cleanupTestCase() { QLocale::setDefault(m_locale); }
    void ordinals_data();
    void ordinals();
    void informationLine_data();
    void informationLine();
    void informationLineInTheInterfaceLanguage_data();
    void informationLineInTheInterfaceLanguage();
    void holidaysOnTheInformationLineInDayModeOnly();
    void todayButtonAndNavigatorFit();
    void informationLineNeedsRoom();
    void segmentMenus();
    void titleFollowsTheLanguage_data();
    void titleFollowsTheLanguage();
    void weekBoxes();
    void weekPicture();
    void dayHeaderHolidayContext();
    void dayBusyBar_data();
    void dayBusyBar();
    void weekAndMonthCounts();
    void monthBarClicks();
    void weekBarAndSmallMonthClicks();
    void sidebarMenu();
    void sidebarPictures();

private:
    // The default locale from before the run, held from initTestCase to cleanupTestCase.
    QLocale m_locale;
};

void TestCalendarBands::initTestCase()
{
    // The band speaks the interface language's locale; these cases read American English.
    m_locale = QLocale();
    // Has to come after the line that saves the old default, since QLocale() returns whatever
    // default is set at that moment.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    initUiStrings(QStringLiteral("en"));
}

// The last two digits decide before the last one does: 11, 12 and 13 take "th", and so do 111 and
// 112, while 21 and 101 go by their final 1 and take "st".
void TestCalendarBands::ordinals_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    // Writing out the first pair fixes the element type as int and const char *; the bare braces
    // after it are converted to that type.
    for (const auto &[n, text] : {std::pair{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"},
                                  {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {111, "111th"},
                                  {112, "112th"}, {101, "101st"}})
        QTest::addRow("%d", n) << n << QString::fromLatin1(text);
}

void TestCalendarBands::ordinals()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(ordinalText(n), text);
}

// A row gives the view mode, the date, a string of switch letters and the exact line expected. The
// letter n works the other way round from the rest: it turns the countdown off, so an empty string
// means countdown alone.
void TestCalendarBands::informationLine_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("switches"); // n: no days left, z: zodiac, c: Chinese zodiac, j: Japanese, i, h
    QTest::addColumn<QString>("line");

    const auto row = [](const char *name, int mode, QDate d, const char *sw, const char *line) {
        QTest::newRow(name) << mode << d << QString::fromLatin1(sw) << QString::fromUtf8(line);
    };
    // 31 days of January plus 14 make day 45; 365 - 45 leaves 320, and 45 / 365 is 12.3 percent.
    // The next rows cover both ends of the count: a leap year runs to day 366, and one day left
    // takes the singular.
    row("14 February", CalendarDay, QDate(2026, 2, 14), "", "45th day, 320 days left (12.3%)");
    row("31 December", CalendarDay, QDate(2026, 12, 31), "", "365th day, 0 days left (100.0%)");
    row("31 December, leap year", CalendarDay, QDate(2024, 12, 31), "", "366th day, 0 days left (100.0%)");
    row("30 December: one day", CalendarDay, QDate(2026, 12, 30), "", "364th day, 1 day left (99.7%)");
    row("with both zodiacs", CalendarDay, QDate(2026, 3, 4), "zc",
        "63rd day, 302 days left (17.3%)   ♓ Pisces   Year of the Horse");
    // The expected 9 agrees with runs of seven days counted from 1 January, since 4 March is day
    // 63 = 9 x 7, and 52 - 9 leaves 43. ISO numbering would make this the 10th week, so it can't
    // be swapped in.
    row("week", CalendarWeek, QDate(2026, 3, 4), "", "9th week, 43 weeks left");
    // The sign runs from 12/22 to 1/19, so its first day comes later in the calendar year than its
    // last. A plain test for start <= day <= end would miss 2 January.
    row("Capricorn across the new year", CalendarWeek, QDate(2027, 1, 2), "nz", "♑ Capricorn");
    row("March", CalendarMonth, QDate(2026, 3, 4), "", "9 months left");
    row("November", CalendarMonth, QDate(2026, 11, 4), "", "1 month left");
    row("December", CalendarMonth, QDate(2026, 12, 4), "", "0 months left");
    // Month mode lists each sign that touches the month, with its range: Capricorn covers January
    // up to the 19th and Aquarius begins on the 20th.
    row("January's two signs", CalendarMonth, QDate(2026, 1, 10), "nz",
        "♑ Capricorn 12/22 - 1/19   ♒ Aquarius 1/20 - 2/18");
    // The animals repeat every 12 years, with the Rat where (year - 4) is a multiple of 12: 2020
    // gives 2016 = 168 x 12. Year 3 gives -1, which has to wrap round to the last animal, the Pig,
    // although the C++ remainder of -1 is negative.
    row("year 3", CalendarDay, QDate(3, 6, 1), "nc", "Year of the Pig");
    row("2020", CalendarDay, QDate(2020, 6, 1), "nc", "Year of the Rat");
    // The countdown and the zodiac are both switched on here, yet the line holds just the animal:
    // year mode leaves out the sign as well as the days left.
    row("year mode has no countdown", CalendarYear, QDate(2020, 6, 1), "zc", "Year of the Rat");
    // Reiwa 1 is 2019, so 2026 is year 8. The rows below sit on the edges of the eras: the change
    // from Showa to Heisei falls between 7 and 8 January 1989, and an era's first year is written
    // 元年, not with the number 1.
    row("Japanese, Reiwa", CalendarDay, QDate(2026, 12, 14), "nj", "令和8年12月14日");
    row("Japanese, first day of Heisei", CalendarDay, QDate(1989, 1, 8), "nj", "平成元年1月8日");
    row("Japanese, last day of Showa", CalendarDay, QDate(1989, 1, 7), "nj", "昭和64年1月7日");
    row("Japanese, first day of Reiwa", CalendarDay, QDate(2019, 5, 1), "nj", "令和元年5月1日");
    // The day before Showa begins, so the year still counts as Taisho: 1926 - 1911 = 15.
    row("Japanese, Taisho", CalendarDay, QDate(1926, 12, 24), "nj", "大正15年12月24日");
    row("Japanese in year mode", CalendarYear, QDate(2026, 12, 14), "j", "令和8年12月14日");
    // Year mode gives just the year of these calendars. Both change their year in the course of
    // 2026, so the numbers hold for 1 June and not for the whole of the year.
    row("Islamic and Jewish years in year mode", CalendarYear, QDate(2026, 6, 1), "ih",
        "Islamic year 1447 AH   Jewish year 5786");
}

void TestCalendarBands::informationLine()
{
    QFETCH(int, mode);
    QFETCH(QDate, date);
    QFETCH(QString, switches);
    QFETCH(QString, line);
    LarkCalendarView v;
    // Each switch is set from the row, on or off, so the result does not lean on the view's
    // defaults.
    v.showDaysLeft = !switches.contains(QLatin1Char('n'));
    v.showZodiac = switches.contains(QLatin1Char('z'));
    v.showChineseZodiac = switches.contains(QLatin1Char('c'));
    v.showJapaneseCalendar = switches.contains(QLatin1Char('j'));
    v.showIslamicCalendar = switches.contains(QLatin1Char('i'));
    v.showJewishCalendar = switches.contains(QLatin1Char('h'));
    v.setViewMode(mode);
    v.setCurrentDate(date);
    // At 800 pixels the line has ample room, but the text compared below is the stored one, which
    // is set even when it is too long to be drawn.
    paintBand(v, 800);
    QCOMPARE(v.headerInfoText, line);
}

// Same switch letters as informationLine, except that j is not read: the Japanese calendar has its
// rows there.
void TestCalendarBands::informationLineInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("switches"); // as in informationLine
    QTest::addColumn<QString>("line");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    const auto row = [](const char *name, const char *language, const QLocale &locale, int mode, QDate d, const char *sw,
                        const char *line) {
        // The language and switches are plain ASCII, but the expected line holds umlauts, signs
        // and Japanese, so it has to be read as UTF-8.
        QTest::newRow(name) << QString::fromLatin1(language) << locale << mode << d << QString::fromLatin1(sw)
                            << QString::fromUtf8(line);
    };
    row("German sign and animal", "de", german, CalendarDay, QDate(2026, 3, 4), "nzc", "♓ Fische   Jahr des Pferdes");
    row("Japanese sign and animal", "jp", japanese, CalendarDay, QDate(2026, 3, 4), "nzc", "♓ 魚座   午年");
    // The signs' days in the language's own day and month order, not 12/22.
    row("German January's signs", "de", german, CalendarMonth, QDate(2026, 1, 10), "nz",
        "♑ Steinbock 22.12. - 19.01.   ♒ Wassermann 20.01. - 18.02.");
    // The Japanese day and month form pads with a zero, 01/19, where the English row of
    // informationLine reads 1/19.
    row("Japanese January's signs", "jp", japanese, CalendarMonth, QDate(2026, 1, 10), "nz",
        "♑ 山羊座 12/22 - 01/19   ♒ 水瓶座 01/20 - 02/18");
    row("German years", "de", german, CalendarYear, QDate(2026, 6, 1), "ih", "Islamisches Jahr 1447 n. H.   Jüdisches Jahr 5786");
    row("Japanese years", "jp", japanese, CalendarYear, QDate(2026, 6, 1), "ih", "ヒジュラ暦 1447 年   ユダヤ暦 5786 年");
    // The months of the other calendars are named in the language too.
    row("German Islamic and Jewish dates", "de", german, CalendarDay, QDate(2026, 12, 18), "nih",
        "8. Radschab 1448 n. H.   8 Tevet 5787");
    row("Japanese Islamic and Jewish dates", "jp", japanese, CalendarDay, QDate(2026, 12, 18), "nih",
        "ヒジュラ暦 1448 年 ラジャブ 8 日   8 テヴェット 5787");
}

void TestCalendarBands::informationLineInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    QFETCH(int, mode);
    QFETCH(QDate, date);
    QFETCH(QString, switches);
    QFETCH(QString, line);
    QTranslator catalogue;
    // The language code completes a resource path, "de" giving ":/i18n/larkspan_de"; QTranslator
    // tries the .qm suffix by itself. Japanese goes by "jp" here, the catalogue's name, not by the
    // locale's "ja". A failed load ends the test before anything global has been changed.
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/larkspan_") + language));
    QCoreApplication::installTranslator(&catalogue);
    // A default-constructed QLocale is a copy of the current default, so this must stand before
    // setDefault.
    const QLocale before;
    QLocale::setDefault(locale);
    // QCOMPARE returns from the function when it fails, so a plain restore at the end would be
    // skipped and the next tests would run in this row's language. The guard is declared after the
    // catalogue and is therefore run before the catalogue is destroyed, while the translator can
    // still be removed.
    auto restore = qScopeGuard([&] {
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&catalogue);
    });
    // Created after the translator and the locale are in place, so that texts made during
    // construction are in the row's language too.
    LarkCalendarView v;
    v.showDaysLeft = !switches.contains(QLatin1Char('n'));
    v.showZodiac = switches.contains(QLatin1Char('z'));
    v.showChineseZodiac = switches.contains(QLatin1Char('c'));
    v.showIslamicCalendar = switches.contains(QLatin1Char('i'));
    v.showJewishCalendar = switches.contains(QLatin1Char('h'));
    v.setViewMode(mode);
    v.setCurrentDate(date);
    paintBand(v, 800);
    QCOMPARE(v.headerInfoText, line);
}

void TestCalendarBands::holidaysOnTheInformationLineInDayModeOnly()
{
    HolidayEngine holidays;
    holidays.loadBuiltInHolidays();
    holidays.setCountry(QStringLiteral("US"));
    const QDate july4(2026, 7, 4);
    // The expected names come from the engine itself, so the test checks how the band joins and
    // shows them and does not depend on their wording.
    const QStringList names = holidays.holidaysOn(july4);
    // With no names the join below would be an empty string, and an empty line would pass for a
    // correct one.
    QVERIFY(!names.isEmpty());

    LarkCalendarView v;
    // The view gets the address of a local engine. The engine is declared first, so it outlives
    // the view.
    v.holidayEngine = &holidays;
    // With the countdown off, the holidays are all that is left on the line, and an empty string
    // then proves that neither a name nor a separator was added.
    v.showDaysLeft = false;
    v.setCurrentDate(july4);
    paintBand(v, 800);
    QCOMPARE(v.headerInfoText, names.join(QStringLiteral(", ")));
    v.setViewMode(CalendarWeek);
    paintBand(v, 800);
    QCOMPARE(v.headerInfoText, QString());
    // A day without a holiday adds no empty item.
    v.setViewMode(CalendarDay);
    v.setCurrentDate(QDate(2026, 7, 8));
    paintBand(v, 800);
    QCOMPARE(v.headerInfoText, QString());
}

void TestCalendarBands::todayButtonAndNavigatorFit()
{
    LarkCalendarView v;
    v.setCurrentDate(notToday(QDate(2026, 3, 4)));
    QFont bold = v.font();
    // The navigator's segments and the pressed Today button are measured in bold, the unpressed
    // button in the normal weight, so two sets of metrics are needed.
    bold.setWeight(QFont::Bold);
    const QFontMetrics normal(v.font());

    // 399 and 400 are the two sides of the limit: the long caption needs a band at least 400 wide.
    paintBand(v, 399);
    QCOMPARE(v.todayButtonRect.width(), normal.horizontalAdvance(QStringLiteral("Today")) + 12);
    // In a band 399 wide the last pixel column is 398, and the button ends 5 pixels before it, at
    // 393.
    QCOMPARE(v.todayButtonRect.right(), 398 - 5);
    paintBand(v, 400);
    QCOMPARE(v.todayButtonRect.width(), normal.horizontalAdvance(QStringLiteral("Go to Today")) + 12);

    // On today the button is pressed, bold and short at any width.
    v.setCurrentDate(QDate::currentDate());
    paintBand(v, 900);
    QCOMPARE(v.todayButtonRect.width(), QFontMetrics(bold).horizontalAdvance(QStringLiteral("Today")) + 12);

    // A wide Day band shows month, day and year in that order between the arrows.
    v.setCurrentDate(notToday(QDate(2026, 3, 4)));
    paintBand(v, 900);
    QVERIFY(v.previousButtonRect.isValid() && v.nextButtonRect.isValid());
    QVERIFY(v.previousButtonRect.right() < v.monthSegmentRect.left());
    QVERIFY(v.monthSegmentRect.right() < v.daySegmentRect.left());
    QVERIFY(v.daySegmentRect.right() < v.yearSegmentRect.left());
    QVERIFY(v.yearSegmentRect.right() < v.nextButtonRect.left());
    // Day mode has no week segment and no detail button; a null rectangle is how the band says
    // that a part is absent.
    QVERIFY(v.weekSegmentRect.isNull());
    QVERIFY(v.detailButtonRect.isNull());
    QCOMPARE(v.headerTitleText, QStringLiteral("Wednesday, March 4, 2026"));
    // A segment at its preferred width is its bold caption plus 20 pixels.
    QCOMPARE(v.monthSegmentRect.width(), QFontMetrics(bold).horizontalAdvance(QStringLiteral("March")) + 20);
    // The sidebar buttons sit at the right of the lower row.
    QCOMPARE(v.sidebarModeButtonRects[0], QRect(900 - 1 - 112, 26, 20, 20));
    QCOMPARE(v.sidebarModeButtonRects[4], QRect(900 - 1 - 112 + 88, 26, 20, 20));

    // A narrow band drops the whole navigator, not part of it.
    paintBand(v, 300);
    QVERIFY(v.previousButtonRect.isNull());
    QVERIFY(v.nextButtonRect.isNull());
    QVERIFY(v.monthSegmentRect.isNull() && v.daySegmentRect.isNull() && v.yearSegmentRect.isNull());

    // Somewhat narrower than preferred: the segments shrink but stay.
    paintBand(v, 520);
    QVERIFY(v.daySegmentRect.isValid());
    QVERIFY(v.daySegmentRect.width() >= 16);

    // Week and Month have the detail button; Week's segment is the week.
    v.setViewMode(CalendarWeek);
    paintBand(v, 900);
    QCOMPARE(v.detailButtonRect, QRect(160, 2, 36, 19));
    QVERIFY(v.weekSegmentRect.isValid() && v.monthSegmentRect.isNull());
    QCOMPARE(v.headerTitleText, QStringLiteral("Mar 2 - Mar 8, 2026"));
}

// Checks the drawing apart from the text: a narrow band still works out the line and stores it,
// but paints none of it.
void TestCalendarBands::informationLineNeedsRoom()
{
    LarkCalendarView v;
    v.setCurrentDate(QDate(2026, 2, 14));
    const QRgb button = v.palette().color(QPalette::Button).rgb();
    // Looks for a pixel that differs from the button background in rows 26 to 45, the height of
    // the sidebar buttons, starting at x = 2 to keep off the left edge.
    const auto lowerRowIsBlank = [&](const QImage &image, int upTo) {
        for (int y = 26; y < 46; ++y)
            for (int x = 2; x < upTo; ++x)
                if (image.pixel(x, y) != button)
                    return false;
        return true;
    };
    const QImage narrow = paintBand(v, 241);
    QCOMPARE(v.headerInfoText, QStringLiteral("45th day, 320 days left (12.3%)"));
    // The sidebar buttons begin at 241 - 1 - 112 = 128, so the scan covers x = 2 to 127 and stops
    // just before them.
    QVERIFY(lowerRowIsBlank(narrow, 241 - 113));
    const QImage wide = paintBand(v, 700);
    QVERIFY(!lowerRowIsBlank(wide, 700 - 113));
}

// Opens the segments' menus without showing them and triggers their actions. The first three
// blocks use one view in turn, and the Day and Week blocks start from the date the block before
// left behind, so their order matters.
void TestCalendarBands::segmentMenus()
{
    LarkCalendarView v;
    v.setCurrentDate(QDate(2024, 2, 29));

    {
        auto menu = v.segmentMenu(LarkCalendarView::HeaderSegment::Year);
        // Five years on either side of the current one, which puts 2024 at index 5, then a
        // separator and two jumps of ten years.
        QCOMPARE(actionTexts(*menu), QStringList({"2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026",
                                                  "2027", "2028", "2029", "|", "2014  (-10)", "2034  (+10)"}));
        QVERIFY(menu->actions().at(5)->isChecked());
        actionNamed(*menu, QStringLiteral("2034  (+10)"))->trigger();
        QCOMPARE(v.currentDate(), QDate(2034, 2, 28)); // 29 February falls back
    }
    {
        v.setCurrentDate(QDate(2026, 1, 31));
        auto menu = v.segmentMenu(LarkCalendarView::HeaderSegment::Month);
        QCOMPARE(menu->actions().size(), 12);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("January"));
        QVERIFY(menu->actions().at(0)->isChecked());
        menu->actions().at(1)->trigger();
        // February 2026 has no 31st, so the day drops to the 28th. The Day menu below is built
        // around this date.
        QCOMPARE(v.currentDate(), QDate(2026, 2, 28)); // Day mode clamps the day
    }
    {
        auto menu = v.segmentMenu(LarkCalendarView::HeaderSegment::Day);
        QCOMPARE(menu->actions().size(), 11);
        // The menu runs from five days before to five days after 28 February: index 0 is the 23rd,
        // index 5 the current day, and index 7 is 2 March, across the month's end.
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Mon - February 23"));
        QVERIFY(menu->actions().at(5)->isChecked());
        menu->actions().at(7)->trigger();
        QCOMPARE(v.currentDate(), QDate(2026, 3, 2));
    }
    {
        v.firstDayOfWeek = 1;
        v.setViewMode(CalendarWeek);
        auto menu = v.segmentMenu(LarkCalendarView::HeaderSegment::Week);
        QCOMPARE(menu->actions().size(), 11);
        // The current date is still 2 March, a Monday, so the middle entry is the week that starts
        // there. Menu entries join the two dates with an en dash, the band's title with a hyphen.
        QCOMPARE(menu->actions().at(5)->text(), QStringLiteral("Mar 2 – Mar 8, 2026"));
        menu->actions().at(4)->trigger();
        // One entry up is the week before: 2 March less 7 days.
        QCOMPARE(v.currentDate(), QDate(2026, 2, 23));
    }
    {
        // Month mode moves only the month shown; the year menu keeps its month.
        v.setViewMode(CalendarMonth);
        v.setCurrentDate(QDate(2026, 5, 20));
        auto months = v.segmentMenu(LarkCalendarView::HeaderSegment::Month);
        months->actions().at(8)->trigger();
        // The anchor is the first day of the month on show, kept apart from the current date.
        // Index 8 is September because the list starts with January at 0.
        QCOMPARE(v.monthAnchor(), QDate(2026, 9, 1));
        QCOMPARE(v.currentDate(), QDate(2026, 5, 20));
        auto years = v.segmentMenu(LarkCalendarView::HeaderSegment::Year);
        actionNamed(*years, QStringLiteral("2016  (-10)"))->trigger();
        QCOMPARE(v.monthAnchor(), QDate(2016, 9, 1));
        QCOMPARE(v.currentDate(), QDate(2026, 5, 20));
    }
    {
        // Year mode sets the date without announcing it.
        v.setViewMode(CalendarYear);
        v.setCurrentDate(QDate(2024, 2, 29));
        // The spy is made after setCurrentDate, so it records what the menu does and nothing from
        // the setup.
        QSignalSpy selected(&v, &LarkCalendarView::dateSelected);
        auto years = v.segmentMenu(LarkCalendarView::HeaderSegment::Year);
        actionNamed(*years, QStringLiteral("2025"))->trigger();
        // 2025 is not a leap year, so 29 February falls back as in Day mode.
        QCOMPARE(v.currentDate(), QDate(2025, 2, 28));
        QCOMPARE(v.monthAnchor().year(), 2025);
        QCOMPARE(selected.count(), 0);
    }
}

// Widths of 900 and 250 ask for the long and the short form of the title. The casts to int are
// needed because a row's value must have exactly the type its column was declared with.
void TestCalendarBands::titleFollowsTheLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("title");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale jp(QLocale::Japanese, QLocale::Japan);
    const QLocale uk(QLocale::Ukrainian, QLocale::Ukraine);
    const QLocale he(QLocale::Hebrew, QLocale::Israel);
    // Friday 18 December 2026; its week runs from Monday the 14th.
    QTest::newRow("en day") << en << int(CalendarDay) << 900 << QStringLiteral("Friday, December 18, 2026");
    QTest::newRow("en day narrow") << en << int(CalendarDay) << 250 << QStringLiteral("12/18/2026");
    QTest::newRow("en week") << en << int(CalendarWeek) << 900 << QStringLiteral("Dec 14 - Dec 20, 2026");
    QTest::newRow("en month") << en << int(CalendarMonth) << 900 << QStringLiteral("December 2026");
    QTest::newRow("de day") << de << int(CalendarDay) << 900 << QStringLiteral("Freitag, 18. Dezember 2026");
    QTest::newRow("de day narrow") << de << int(CalendarDay) << 250 << QStringLiteral("18.12.2026");
    QTest::newRow("de week") << de << int(CalendarWeek) << 900 << QStringLiteral("14. Dez. - 20. Dez. 2026");
    // The short week form gives the year just once, at the end and with two digits, to save room.
    QTest::newRow("de week narrow") << de << int(CalendarWeek) << 250 << QStringLiteral("14.12. - 20.12.26");
    QTest::newRow("de month") << de << int(CalendarMonth) << 900 << QStringLiteral("Dezember 2026");
    QTest::newRow("jp day") << jp << int(CalendarDay) << 900 << QString::fromUtf8("2026年12月18日金曜日");
    QTest::newRow("jp day narrow") << jp << int(CalendarDay) << 250 << QStringLiteral("2026/12/18");
    // Each end of the range is written in the locale's own order, so the year that belongs to the
    // second date stands in front of it here, not at the end as in German.
    QTest::newRow("jp week") << jp << int(CalendarWeek) << 900 << QString::fromUtf8("12月14日 - 2026年12月20日");
    QTest::newRow("jp month") << jp << int(CalendarMonth) << 900 << QString::fromUtf8("2026年12月");
    // A month standing alone takes the nominative, not the "грудня" of a date.
    QTest::newRow("uk month") << uk << int(CalendarMonth) << 900 << QString::fromUtf8("грудень 2026 р.");
    QTest::newRow("he month") << he << int(CalendarMonth) << 900 << QString::fromUtf8("דצמבר 2026");
}

// Switches the default locale but installs no catalogue, so the month and weekday names in the
// title have to come from QLocale.
void TestCalendarBands::titleFollowsTheLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(int, mode);
    QFETCH(int, width);
    QFETCH(QString, title);
    const QLocale before;
    QLocale::setDefault(locale);
    LarkCalendarView v;
    v.setViewMode(mode);
    v.setCurrentDate(QDate(2026, 12, 18));
    paintBand(v, width);
    // The title is copied and the locale put back before the comparison, because a failing
    // QCOMPARE leaves the function at once and would skip the restore.
    const QString shown = v.headerTitleText;
    QLocale::setDefault(before);
    QCOMPARE(shown, title);
}

void TestCalendarBands::weekBoxes()
{
    // QRect built from two points includes both, so this area is 700 by 300 pixels. The first
    // three days fill the left column in rows of 100, and a gap of 4 (348 to 351) separates the
    // columns. The last two days share the third row on the right: 49 pixels for the sixth and 50
    // for the seventh, with row 299 left over.
    const std::array<QRect, 7> boxes = weekDayCells(QRect(QPoint(0, 0), QPoint(699, 299)));
    QCOMPARE(boxes[0], QRect(QPoint(0, 0), QPoint(347, 99)));
    QCOMPARE(boxes[1], QRect(QPoint(0, 100), QPoint(347, 199)));
    QCOMPARE(boxes[2], QRect(QPoint(0, 200), QPoint(347, 299)));
    QCOMPARE(boxes[3], QRect(QPoint(352, 0), QPoint(699, 99)));
    QCOMPARE(boxes[4], QRect(QPoint(352, 100), QPoint(699, 199)));
    QCOMPARE(boxes[5], QRect(QPoint(352, 200), QPoint(699, 248)));
    QCOMPARE(boxes[6], QRect(QPoint(352, 249), QPoint(699, 298)));

    CalendarEntry untimed;
    untimed.itemText = QStringLiteral("Taxes");
    untimed.folderName = QStringLiteral("Due Dates");
    // An entry without a time has one leading space and names its folder; a timed one shows its
    // range, two spaces and the text, without the folder.
    QCOMPARE(weekEntryText(untimed), QStringLiteral(" Taxes : Due Dates"));
    CalendarEntry timedEntry = untimed;
    timedEntry.hasTime = true;
    timedEntry.startTime = QTime(9, 0);
    timedEntry.endTime = QTime(10, 30);
    QCOMPARE(weekEntryText(timedEntry), formatTimeRange(QTime(9, 0), QTime(10, 30)) + QStringLiteral("  Taxes"));
}

void TestCalendarBands::weekPicture()
{
    CalendarDocument cal;
    const QDate wed(2026, 3, 4);
    QList<LarkGid> crowded;
    // Slots count five-minute steps from 1 at midnight: 109 is (109 - 1) x 5 = 540 minutes, 9:00,
    // and 121 is 10:00. So these are thirty one-hour meetings that start five minutes apart, far
    // more than the box can hold.
    for (int i = 0; i < 30; ++i)
        crowded << cal.add(QStringLiteral("Meeting %1").arg(i), kAppointments, wed.toString(Qt::ISODate),
                           timed(109 + i, 121 + i));
    const LarkGid dueMonday = cal.add(QStringLiteral("Report"), kDueDates, QStringLiteral("2026-03-02"));
    // Long enough to need several lines in the seventh day's box, which has half the usual height.
    const LarkGid sunday = cal.add(QStringLiteral("Brunch with a rather long title that wraps over lines because it says far more "
                                                  "than one line of a box can hold, as notes do"),
                                   kAppointments, QStringLiteral("2026-03-08 11:00-12:30"));

    HolidayEngine holidays;
    holidays.loadBuiltInHolidays();
    holidays.setCountry(QStringLiteral("US"));

    LarkCalendarView v;
    v.resize(900, 620);
    v.holidayEngine = &holidays;
    v.setDocument(&cal.doc);
    v.setViewMode(CalendarWeek);
    v.setCurrentDate(wed);
    // Without a sidebar the week gets the full width, which the rectangle passed to weekDayCells
    // below takes for granted.
    v.setSidebarMode(LarkCalendarView::NoSidebar);
    v.setSelectedItemGid(dueMonday);
    // Grabbing renders the widget without showing it, and that painting also fills hitAreas(),
    // which the rest of the test reads.
    const QImage picture = v.grab().toImage();
    // The saved picture is for looking at; no check depends on it.
    picture.save(pictureFolder() + QStringLiteral("/week-2026-03-02.png"));

    const std::array<QRect, 7> boxes = weekDayCells(QRect(QPoint(0, 48), QPoint(899, 619)));
    // Indexed by item for the checks below. An item with several areas would keep the last one,
    // but each entry here lies on a single day.
    QHash<LarkGid, CalendarHitArea> areas;
    for (const CalendarHitArea &a : v.hitAreas())
        areas.insert(a.itemGid, a);
    // Monday first: box 0 holds Monday's entries, box 6 Sunday's.
    QVERIFY(areas.contains(dueMonday));
    QCOMPARE(areas[dueMonday].date, QDate(2026, 3, 2));
    QVERIFY(boxes[0].contains(areas[dueMonday].rect));
    QVERIFY(areas.contains(sunday));
    QVERIFY(boxes[6].contains(areas[sunday].rect));
    QVERIFY(areas[sunday].rect.height() > QFontMetrics(v.font()).height()); // the long text wraps
    QCOMPARE(areas[sunday].startTime, QTime(11, 0));
    // The crowded Wednesday stops at the box's bottom: the rest is "...".
    int shown = 0;
    for (LarkGid g : std::as_const(crowded)) {
        // An entry that did not fit was not drawn and so has no hit area.
        if (!areas.contains(g))
            continue;
        ++shown;
        QVERIFY(areas[g].rect.bottom() <= boxes[2].bottom() - 2);
    }
    QVERIFY(shown > 0);
    // Together with the check above this shows that the box was filled and then cut, neither left
    // empty nor overrun.
    QVERIFY(shown < crowded.size());
    QCOMPARE(areas[crowded.first()].startTime, QTime(9, 0));
    // The selected entry is highlighted.
    const QRect sel = areas[dueMonday].rect;
    // Sampled near the right end of the entry's row, away from its short text, so the pixel shows
    // the background.
    QCOMPARE(picture.pixel(sel.right() - 2, sel.center().y()), v.palette().color(QPalette::Highlight).rgb());

    // Sunday first moves Sunday into box 0.
    v.firstDayOfWeek = 7;
    // With Sunday first, 8 March opens its week. The second grab is needed because the hit areas
    // belong to the last painting.
    v.setCurrentDate(QDate(2026, 3, 8));
    v.grab();
    // Without this flag the test would pass if the entry were missing, as the loop would then
    // check nothing.
    bool found = false;
    for (const CalendarHitArea &a : v.hitAreas())
        if (a.itemGid == sunday) {
            found = true;
            QVERIFY(weekDayCells(QRect(QPoint(0, 48), QPoint(899, 619)))[0].contains(a.rect));
        }
    QVERIFY(found);
}

void TestCalendarBands::dayHeaderHolidayContext()
{
    LarkCalendarView v;
    // One bit per weekday with Sunday as bit 0 and Saturday as bit 6: 65 = 1 + 64 marks both days
    // of the weekend.
    v.holidayWeekdayMask = 65;
    // The settings are plain members, so changing them has no effect on the day headers until this
    // call carries them into the context.
    v.refreshDayHeaderHolidayContext();
    const DayHeaderHolidayContext &context = v.dayHeaderHolidayContext();
    QCOMPARE(context.weekdayMask, 65);
    QCOMPARE(context.namedHolidayFontColor, v.namedHolidayFontColor);
    // The callback is set even though the view has no holiday engine yet, and it then answers
    // false, for an invalid date as well.
    QVERIFY(context.isNamedHoliday);
    QVERIFY(!context.isNamedHoliday(QDate(2026, 7, 4)));
    QVERIFY(!context.isNamedHoliday(QDate()));
    // The appointment view's day headers follow the same settings.
    const LarkOutlineView *days = v.appointmentView();
    QCOMPARE(days->dayHeaderTextColor(QDate(2026, 7, 4)), v.holidayFontColor); // a Saturday
    QCOMPARE(days->dayHeaderTextColor(QDate(2026, 7, 8)), days->palette().color(QPalette::ButtonText));

    HolidayEngine holidays;
    holidays.loadBuiltInHolidays();
    holidays.setCountry(QStringLiteral("US"));
    v.holidayEngine = &holidays;
    // Just Sunday is left in the mask. 4 July 2026 is a Saturday, so its colour below can come
    // from nothing but its being a named holiday.
    v.holidayWeekdayMask = 1;
    v.refreshDayHeaderHolidayContext();
    QCOMPARE(v.dayHeaderHolidayContext().weekdayMask, 1);
    QVERIFY(v.dayHeaderHolidayContext().isNamedHoliday(QDate(2026, 7, 4)));
    QVERIFY(!v.dayHeaderHolidayContext().isNamedHoliday(QDate(2026, 7, 8)));
    QCOMPARE(days->dayHeaderTextColor(QDate(2026, 7, 4)), v.namedHolidayFontColor);
    QCOMPARE(days->dayHeaderTextColor(QDate(2026, 7, 5)), v.holidayFontColor); // Sunday, in the mask
    // The Saturday after is neither in the mask nor a named holiday, so it goes back to the
    // ordinary text colour.
    QCOMPARE(days->dayHeaderTextColor(QDate(2026, 7, 11)), days->palette().color(QPalette::ButtonText));
}

// A row describes one appointment and the hours of 14 December 2026 it should fill. Slots of 0
// mean that no time is set there, so the time has to come from the text.
void TestCalendarBands::dayBusyBar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("endSlot");
    QTest::addColumn<int>("defaultMinutes");
    QTest::addColumn<QList<int>>("hours");

    // A date without a time fills the ten hours from 8 to 17, whether it is written in ISO or in
    // US order.
    const QList<int> working = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    // An end before the start is dropped in favour of the default length: 9:00 plus 60 minutes
    // ends at 10:00, and an end on the full hour does not fill the next one.
    QTest::newRow("end before start") << "a" << "2026-12-14 09:00-08:30" << 0 << 0 << 60 << QList<int>{9};
    // 9:30 plus 60 minutes reaches 10:30, so both hours are touched.
    QTest::newRow("T form") << "a" << "2026-12-14T09:30" << 0 << 0 << 60 << QList<int>{9, 10};
    // 23:00 plus 120 minutes would run past midnight; the bar stops at the day's last hour.
    QTest::newRow("late and long") << "a" << "2026-12-14 23:00" << 0 << 0 << 120 << QList<int>{23};
    QTest::newRow("no item text") << "" << "2026-12-14 09:00" << 0 << 0 << 60 << QList<int>{};
    QTest::newRow("US date") << "a" << "12/14/2026" << 0 << 0 << 60 << working;
    QTest::newRow("date only") << "a" << "2026-12-14" << 0 << 0 << 60 << working;
    // 109 is 9:00 and 127 is (127 - 1) x 5 = 630 minutes, 10:30, so hours 9 and 10 are filled.
    QTest::newRow("slots") << "a" << "2026-12-14" << 109 << 127 << 60 << QList<int>{9, 10};
    QTest::newRow("slots win over the text") << "a" << "2026-12-14 15:00-16:00" << 109 << 127 << 60
                                             << QList<int>{9, 10};
    QTest::newRow("another day") << "a" << "2026-12-15 09:00" << 0 << 0 << 60 << QList<int>{};
}

void TestCalendarBands::dayBusyBar()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(int, startSlot);
    QFETCH(int, endSlot);
    QFETCH(int, defaultMinutes);
    QFETCH(QList<int>, hours);
    CalendarDocument cal;
    cal.add(text, kAppointments, value, timed(startSlot, endSlot));
    LarkCalendarView v;
    v.setDefaultAppointmentDuration(defaultMinutes);
    v.setSidebarMode(LarkCalendarView::DayBusyBar);
    v.setCurrentDate(QDate(2026, 12, 14));
    v.setDocument(&cal.doc);
    v.recomputeBusyBarData();
    // Checks all 24 hours against exactly 0 or 1, so a stray hour fails as well as a missing one,
    // and the message gives the hour.
    for (int h = 0; h < 24; ++h)
        QVERIFY2(v.dayBusyByHour()[std::size_t(h)] == int(hours.contains(h)), qPrintable(QString::number(h)));
}

// Day 1 of the month is at index 0 and the first day of the week is at index 0 of its bar. The
// first half reads a hand-filled document, the second half follows edits that are recorded and
// reported.
void TestCalendarBands::weekAndMonthCounts()
{
    CalendarDocument cal;
    cal.add(QStringLiteral("one"), kAppointments, QStringLiteral("2026-12-01 09:00"));
    const LarkGid both = cal.add(QStringLiteral("two folders, one day"), kAppointments, QStringLiteral("2026-12-14"));
    // The item now has the same date in two folders but must count once: with "three" that makes 2
    // on the 14th, not 3.
    LarkDocumentAccess::model(cal.doc).setFolderValue(both, kDueDates, QStringLiteral("2026-12-14"));
    cal.add(QStringLiteral("three"), kDueDates, QStringLiteral("12/14/2026"));
    cal.add(QStringLiteral(""), kDueDates, QStringLiteral("2026-12-31")); // counts here: no text needed
    // Recurrences and spans are not literal dates: they count only on their base day.
    cal.add(QStringLiteral("daily"), kAppointments, QStringLiteral("2026-12-15"),
            spanning(3, 1));
    // Also a first of the month: were the month not compared, index 0 would read 2.
    cal.add(QStringLiteral("next month"), kAppointments, QStringLiteral("2027-01-01"));

    LarkCalendarView v;
    v.firstDayOfWeek = 1;
    v.setDocument(&cal.doc);
    v.setSidebarMode(LarkCalendarView::MonthBusyBar);
    v.setCurrentDate(QDate(2026, 12, 16));
    QCOMPARE(v.monthBusyByDay()[0], 1);
    QCOMPARE(v.monthBusyByDay()[13], 2);
    QCOMPARE(v.monthBusyByDay()[14], 1);
    QCOMPARE(v.monthBusyByDay()[15], 0);
    QCOMPARE(v.monthBusyByDay()[30], 1);
    QCOMPARE(v.countDatedItemsOn(QDate(2026, 12, 14)), 2);
    QCOMPARE(v.countDatedItemsOn(QDate(2026, 12, 16)), 0);

    v.setSidebarMode(LarkCalendarView::WeekBusyBar); // the week of Monday 14 December
    QCOMPARE(v.weekBusyByDay()[0], 2);
    QCOMPARE(v.weekBusyByDay()[1], 1);
    QCOMPARE(v.weekBusyByDay()[2], 0);

    // The owner's refresh reads everything again.
    cal.add(QStringLiteral("new"), kAppointments, QStringLiteral("2026-12-16"));
    // Adding to the fixture's document reports nothing to the view, so the new item shows up once
    // the view is told to read again.
    v.updateToday();
    QCOMPARE(v.weekBusyByDay()[2], 1);

    // An edit the document records and reports is counted at once, in every
    // bar: a new dated item, a moved date and a removed one.
    QTemporaryDir dir;
    LarkDocument doc;
    QVERIFY(doc.createNew(dir.filePath(QStringLiteral("busy.lkb")), QStringLiteral("en")));
    LarkCalendarView w;
    w.firstDayOfWeek = 1;
    w.setDocument(&doc);
    w.setCurrentDate(QDate(2026, 12, 16));
    // Makes the change through the undoable path and then emits dataChanged, the signal that tells
    // the view. QVERIFY inside a lambda returns from the lambda alone, so a failed edit skips the
    // signal but does not end the test.
    const auto edit = [&](const std::function<void(LarkModel &)> &change) {
        QVERIFY(LarkDocumentAccess::runUndoableEdit(doc, [&] {
            change(LarkDocumentAccess::model(doc));
            return true;
        }));
        emit doc.dataChanged();
    };
    // Filled in by the first edit through the reference capture; the later edits change that same
    // item.
    LarkGid dated = 0;
    edit([&](LarkModel &m) {
        dated = m.appendTopLevelItem(QStringLiteral("dentist"), 1);
        m.setFolderValue(dated, kAppointments, QStringLiteral("2026-12-16 09:00-10:00"));
    });
    // The month bar comes last and is thus the one on show when it is read below.
    for (int mode : {int(LarkCalendarView::WeekBusyBar), int(LarkCalendarView::DayBusyBar),
                     int(LarkCalendarView::MonthBusyBar)})
        w.setSidebarMode(mode); // each bar builds from the same index
    QCOMPARE(w.monthBusyByDay()[15], 1);
    w.setSidebarMode(LarkCalendarView::DayBusyBar);
    QCOMPARE(w.dayBusyByHour()[9], 1);
    edit([&](LarkModel &m) { m.setFolderValue(dated, kAppointments, QStringLiteral("2026-12-16 14:00-15:00")); });
    QCOMPARE(w.dayBusyByHour()[9], 0);
    QCOMPARE(w.dayBusyByHour()[14], 1);
    // The entry moves to another day, so the day bar for the 16th has to let go of hour 14. It
    // turns up at index 3 of the week bar, Thursday the 17th.
    edit([&](LarkModel &m) { m.setFolderValue(dated, kAppointments, QStringLiteral("2026-12-17")); });
    QCOMPARE(w.dayBusyByHour()[14], 0);
    w.setSidebarMode(LarkCalendarView::WeekBusyBar);
    QCOMPARE(w.weekBusyByDay()[3], 1);

    // With no document set, the counts are zero.
    LarkCalendarView empty;
    empty.setSidebarMode(LarkCalendarView::WeekBusyBar);
    empty.recomputeBusyBarData();
    QCOMPARE(empty.weekBusyByDay()[0], 0);
    QCOMPARE(empty.countDatedItemsOn(QDate(2026, 12, 14)), 0);
}

void TestCalendarBands::monthBarClicks()
{
    LarkCalendarView v;
    v.resize(700, 500);
    v.setSidebarMode(LarkCalendarView::MonthBusyBar);
    v.setCurrentDate(QDate(2026, 12, 16)); // 1 December 2026 is a Tuesday
    const QRect s = v.sidebarRect();
    const int x1 = s.left(), y1 = s.top(), x2 = s.right(), y2 = s.bottom();
    // Rebuilds the bar's grid of 7 columns and 5 rows. Across, 34 is a margin of 11 on either side
    // plus six gaps of 2; down, 84 is 51 above, four gaps of 2 and 25 below.
    const int c = (x2 - x1 - 34) / 7, h = (y2 - y1 - 84) / 5;
    // dx and dy are offsets inside a cell: 0 to c - 1 and 0 to h - 1 lie on it, and the next two
    // pixels are the gap.
    const auto cellPoint = [&](int col, int row, int dx, int dy) {
        return QPoint(x1 + 11 + col * (c + 2) + dx, y1 + 51 + row * (h + 2) + dy);
    };
    // Day 1 is in the first column whatever its weekday.
    v.sidebarClicked(cellPoint(0, 0, 1, 1));
    QCOMPARE(v.currentDate(), QDate(2026, 12, 1));
    // Row 1, column 2 is 1 x 7 + 2 + 1 = day 10, pressed on the last pixel of its far corner to
    // test the cell's limit.
    v.sidebarClicked(cellPoint(2, 1, c - 1, h - 1));
    QCOMPARE(v.currentDate(), QDate(2026, 12, 10));
    // The gaps select nothing, nor does the place of a day the month lacks.
    v.sidebarClicked(cellPoint(2, 1, c, 1));
    v.sidebarClicked(cellPoint(2, 1, c + 1, 1));
    v.sidebarClicked(cellPoint(2, 1, 1, h));
    v.sidebarClicked(cellPoint(3, 4, 1, 1)); // day 32
    QCOMPARE(v.currentDate(), QDate(2026, 12, 10));
    v.sidebarClicked(cellPoint(2, 4, 1, 1));
    QCOMPARE(v.currentDate(), QDate(2026, 12, 31));
}

void TestCalendarBands::weekBarAndSmallMonthClicks()
{
    LarkCalendarView v;
    v.resize(700, 500);
    v.firstDayOfWeek = 1;
    v.setSidebarMode(LarkCalendarView::WeekBusyBar);
    v.setCurrentDate(QDate(2026, 12, 16));
    const QRect s = v.sidebarRect();
    // The same division the bar needs for its seven columns; they begin 19 pixels from the left
    // edge.
    const int c = (s.width() - 1 - 24) / 7;
    // Five columns after Monday the 14th is the 19th. The extra pixel keeps the point just inside
    // the column.
    v.sidebarClicked(QPoint(s.left() + 19 + 5 * c + 1, s.top() + 100));
    QCOMPARE(v.currentDate(), QDate(2026, 12, 19)); // Saturday
    // The first column would select Monday the 14th, so an unchanged date shows that the press
    // above the bars was ignored.
    v.sidebarClicked(QPoint(s.left() + 19 + 1, s.top() + 10)); // above the columns
    QCOMPARE(v.currentDate(), QDate(2026, 12, 19));

    v.setSidebarMode(LarkCalendarView::ThreeMonths);
    // The middle month's arrows page the months without changing the date.
    const QRect middle(QPoint(s.left() + 1, s.top() + 131), QPoint(s.right() - 2, s.top() + 253));
    v.sidebarClicked(QPoint(middle.left() + 8, middle.top() + 10));
    QCOMPARE(v.monthAnchor(), QDate(2026, 11, 1));
    QCOMPARE(v.currentDate(), QDate(2026, 12, 19));
    // Two presses go from November over December to January, across the year's end.
    v.sidebarClicked(QPoint(middle.right() - 8, middle.top() + 10));
    v.sidebarClicked(QPoint(middle.right() - 8, middle.top() + 10));
    QCOMPARE(v.monthAnchor(), QDate(2027, 1, 1));
    // The day under the point, here in the first month (December 2026).
    const QRect first(QPoint(s.left() + 1, s.top() + 4), QPoint(s.right() - 2, s.top() + 126));
    const QDate picked = v.miniMonthDayAt(first, QDate(2026, 12, 1), QPoint(first.left() + 2, first.top() + 37));
    QCOMPARE(picked, QDate()); // the Monday before the 1st is no day of this month
    const int cw = first.width() / 7;
    // 1 December 2026 is a Tuesday, so with Monday first it lies one column in on the top row of
    // days.
    const QPoint tuesdayFirst(first.left() + cw + 2, first.top() + 37);
    QCOMPARE(v.miniMonthDayAt(first, QDate(2026, 12, 1), tuesdayFirst), QDate(2026, 12, 1));
    // Seven pixels higher the point is still above the rows of days, so there is no date to
    // return.
    QCOMPARE(v.miniMonthDayAt(first, QDate(2026, 12, 1), QPoint(first.left() + 30, first.top() + 30)), QDate());
    v.sidebarClicked(tuesdayFirst);
    QCOMPARE(v.currentDate(), QDate(2026, 12, 1));
    // A title press on an outer month does nothing.
    const QDate anchor = v.monthAnchor();
    // The same offset as the back arrow of the middle month, which shows that just that month's
    // title has working arrows.
    v.sidebarClicked(QPoint(first.left() + 8, first.top() + 10));
    QCOMPARE(v.monthAnchor(), anchor);
}

void TestCalendarBands::sidebarMenu()
{
    LarkCalendarView v;
    v.setSidebarMode(LarkCalendarView::ThreeMonths);
    auto menu = v.sidebarModeMenu();
    QCOMPARE(actionTexts(*menu), QStringList({"No Sidebar", "Three Months", "Day Busy Bar", "Week Busy Bar",
                                              "Month Busy Bar"}));
    QVERIFY(menu->actions().at(1)->isChecked());
    QVERIFY(!menu->actions().at(4)->isChecked());
    // Connected after the first setSidebarMode, so the count of 1 belongs to the menu action.
    QSignalSpy changed(&v, &LarkCalendarView::sidebarModeChanged);
    menu->actions().at(4)->trigger();
    QCOMPARE(v.sidebarMode(), int(LarkCalendarView::MonthBusyBar));
    QCOMPARE(changed.count(), 1);
}

void TestCalendarBands::sidebarPictures()
{
    CalendarDocument cal;
    const QDate day(2026, 12, 14);
    // Slot 97 is 8:00, and each call starts an hour after the one before. Odd ones last two hours,
    // even ones one, so calls overlap and hours 8 to 14 are busy.
    for (int i = 0; i < 6; ++i)
        cal.add(QStringLiteral("Call %1").arg(i), kAppointments, QStringLiteral("2026-12-14"),
                timed(97 + 12 * i, 109 + 12 * i + (i % 2) * 12));
    // Gives the odd days between 0 and 4 tasks, for instance 3 on the 3rd, none on the 5th and 4
    // on the 9th, so the bars have different heights.
    for (int d = 1; d <= 31; d += 2)
        for (int k = 0; k < d % 5; ++k)
            cal.add(QStringLiteral("Task %1").arg(k), kDueDates, QDate(2026, 12, d).toString(Qt::ISODate));

    HolidayEngine holidays;
    holidays.loadBuiltInHolidays();
    holidays.setCountry(QStringLiteral("US"));
    // The four modes that show a sidebar. Each gets a new view, so nothing carries over from the
    // mode before.
    for (int mode = 1; mode <= 4; ++mode) {
        LarkCalendarView v;
        v.resize(900, 600);
        v.holidayEngine = &holidays;
        v.showZodiac = true;
        v.setDocument(&cal.doc);
        v.setViewMode(CalendarMonth);
        v.setCurrentDate(day);
        v.setSidebarMode(mode);
        const QImage picture = v.grab().toImage();
        picture.save(pictureFolder() + QStringLiteral("/sidebar-mode%1.png").arg(mode));
        // The sidebar's right border is drawn in every mode.
        const QRect s = v.sidebarRect();
        QCOMPARE(picture.pixel(s.right(), s.top() + 200), v.palette().color(QPalette::Mid).rgb());
        if (mode == LarkCalendarView::DayBusyBar) {
            // Busy hours are filled in the busy colour, from the bar's left.
            const int t = s.top() + 16, height = s.height() - 32;
            QCOMPARE(picture.pixel(s.left() + 19, t + height * 10 / 24 + 2), v.busyColor.rgb());
            QVERIFY(picture.pixel(s.left() + 19, t + height * 3 / 24 + 2) != v.busyColor.rgb());
        }
    }
    // A short calendar cuts the third small month off: its title is there.
    LarkCalendarView shortView;
    // Below the band 400 - 48 = 352 pixels remain. The third month starts at 258 and would need
    // 123, so its lower part is cut off.
    shortView.resize(700, 400);
    shortView.setSidebarMode(LarkCalendarView::ThreeMonths);
    shortView.setViewMode(CalendarMonth);
    shortView.setCurrentDate(day);
    const QImage cut = shortView.grab().toImage();
    // 3 pixels down is the background of the third month's title, and 22 pixels down the line
    // drawn in the Mid colour.
    QCOMPARE(cut.pixel(60, 48 + 258 + 3), shortView.palette().color(QPalette::Button).rgb());
    QCOMPARE(cut.pixel(60, 48 + 258 + 22), shortView.palette().color(QPalette::Mid).rgb());
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestCalendarBands)
#include "tst_calendarbands.moc"
