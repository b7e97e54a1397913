// Writes src/holidays/chineselunartable.cpp: the month starts of the Chinese lunar years
// whose New Year falls in 1900 to 2100, leap months included, as ICU's Chinese calendar
// reckons them. The program itself does not link ICU; this tool runs only when the table
// is to be made again:
//
//   apt-get install libicu-dev python3-lunardate
//   g++ -std=c++17 -O1 tools/chinesecalendar/gen_chinese_table.cpp
//       $(pkg-config --cflags --libs icu-i18n) -o /tmp/gen_chinese_table   (one line)
//   /tmp/gen_chinese_table > src/holidays/chineselunartable.cpp
//   /usr/bin/python3 tools/chinesecalendar/check_chinese_table.py src/holidays/chineselunartable.cpp
//
// The last step compares the table with a second, independent one and must pass before
// the table is committed.
//
// ICU's astronomy is of low precision: a new moon a few minutes from midnight in Beijing
// can land on the wrong day, and a principal term just as close to midnight can move the
// leap month. The corrections below put those months where the published calendars have
// them (each agrees with a modern ephemeris); the month before and the month itself then
// take up the difference. The tool refuses to write a table in which a correction finds
// nothing to correct or a month would not have 29 or 30 days.
#include <unicode/ucal.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int kFirstYear = 1900;
const long kEpochJdn = 2440588; // 1970-01-01, where ICU's milliseconds start
const int kLastYear = 2100;

// A first day of a month that ICU puts one day off: the date ICU gives, then the kept one.
struct MonthStartFix
{
    int year, month, day;
    int keptYear, keptMonth, keptDay;
};

const MonthStartFix kMonthStartFixes[] = {
    {1954, 2, 4, 1954, 2, 3},   {1955, 2, 23, 1955, 2, 22}, {1999, 1, 18, 1999, 1, 17},
    {2012, 8, 18, 2012, 8, 17}, {2018, 11, 7, 2018, 11, 8}, {2027, 2, 7, 2027, 2, 6},
    {2030, 2, 2, 2030, 2, 3},   {2057, 9, 29, 2057, 9, 28}, {2070, 3, 13, 2070, 3, 12},
};

// A lunar year whose leap month follows another month than ICU's: the months keep their
// days, only the number of the leap month changes.
struct LeapFix
{
    int year; // of the lunar year's New Year
    int icuLeapMonth;
    int keptLeapMonth;
};

const LeapFix kLeapFixes[] = {{1917, 3, 2}, {1922, 6, 5}, {1987, 7, 6}};

void check(UErrorCode status, const char *what)
{
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "%s: %s\n", what, u_errorName(status));
        std::exit(1);
    }
}

UCalendar *gregorianCalendar()
{
    static const UChar utc[] = {'U', 'T', 'C', 0};
    UErrorCode status = U_ZERO_ERROR;
    static UCalendar *cal = ucal_open(utc, -1, "en@calendar=gregorian", UCAL_GREGORIAN, &status);
    check(status, "ucal_open gregorian");
    return cal;
}

long julianDay(int y, int m, int d)
{
    UErrorCode status = U_ZERO_ERROR;
    UCalendar *cal = gregorianCalendar();
    ucal_clear(cal);
    ucal_setDateTime(cal, y, m - 1, d, 12, 0, 0, &status);
    const long jdn = ucal_get(cal, UCAL_JULIAN_DAY, &status);
    check(status, "julianDay");
    return jdn;
}

void gregorianDate(long jdn, int &y, int &m, int &d)
{
    UErrorCode status = U_ZERO_ERROR;
    UCalendar *cal = gregorianCalendar();
    ucal_setMillis(cal, (double(jdn - kEpochJdn) * 86400.0 + 43200.0) * 1000.0, &status);
    y = ucal_get(cal, UCAL_EXTENDED_YEAR, &status);
    m = ucal_get(cal, UCAL_MONTH, &status) + 1;
    d = ucal_get(cal, UCAL_DATE, &status);
    check(status, "gregorianDate");
}

int gregorianYear(long jdn)
{
    int y = 0, m = 0, d = 0;
    gregorianDate(jdn, y, m, d);
    return y;
}

struct MonthStart
{
    long jdn;
    int month; // 1 to 12
    bool leap;
};

} // namespace

int main()
{
    UErrorCode status = U_ZERO_ERROR;
    static const UChar utc[] = {'U', 'T', 'C', 0};
    UCalendar *cal = ucal_open(utc, -1, "en@calendar=chinese", UCAL_DEFAULT, &status);
    check(status, "ucal_open");

    // Walk the days from before the first New Year to after the last lunar year and note
    // every first day of a month. Noon keeps each instant well inside its UTC day; the
    // calendar's own day boundaries are those of China, which it applies internally.
    std::vector<MonthStart> starts;
    for (long jdn = julianDay(kFirstYear, 1, 1); jdn <= julianDay(kLastYear + 1, 3, 31); ++jdn) {
        ucal_setMillis(cal, (double(jdn - kEpochJdn) * 86400.0 + 43200.0) * 1000.0, &status);
        check(status, "ucal_setMillis");
        const int day = ucal_get(cal, UCAL_DATE, &status);
        const int month = ucal_get(cal, UCAL_MONTH, &status) + 1;
        const bool leap = ucal_get(cal, UCAL_IS_LEAP_MONTH, &status) != 0;
        check(status, "ucal_get");
        if (day == 1)
            starts.push_back({jdn, month, leap});
    }
    ucal_close(cal);

    for (const MonthStartFix &fix : kMonthStartFixes) {
        const long icu = julianDay(fix.year, fix.month, fix.day);
        bool found = false;
        for (MonthStart &start : starts) {
            if (start.jdn == icu) {
                start.jdn = julianDay(fix.keptYear, fix.keptMonth, fix.keptDay);
                found = true;
            }
        }
        if (!found) {
            std::fprintf(stderr, "no month of ICU's begins on %d-%02d-%02d\n", fix.year, fix.month, fix.day);
            return 1;
        }
    }

    std::printf("// Generated by tools/chinesecalendar/gen_chinese_table.cpp from ICU %s; do not edit.\n",
                U_ICU_VERSION);
    std::printf("#include \"holidays/chineselunartable.h\"\n\n");
    std::printf("const ChineseLunarYear chineseLunarYears[chineseLunarYearCount] = {\n");
    int written = 0;
    size_t leapFixesUsed = 0;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        // The year's first month: month 1, not leap, starting in this year.
        size_t first = 0;
        while (first < starts.size()) {
            if (starts[first].month == 1 && !starts[first].leap && gregorianYear(starts[first].jdn) == year)
                break;
            ++first;
        }
        size_t next = first + 1;
        while (next < starts.size() && !(starts[next].month == 1 && !starts[next].leap))
            ++next;
        if (first >= starts.size() || next >= starts.size()) {
            std::fprintf(stderr, "no lunar year for %d\n", year);
            return 1;
        }
        std::vector<long> bounds;
        int leapMonth = 0;
        for (size_t i = first; i < next; ++i) {
            bounds.push_back(starts[i].jdn);
            if (starts[i].leap)
                leapMonth = starts[i].month;
        }
        bounds.push_back(starts[next].jdn);
        for (const LeapFix &fix : kLeapFixes) {
            if (fix.year != year)
                continue;
            if (leapMonth != fix.icuLeapMonth) {
                std::fprintf(stderr, "%d: ICU's leap month is %d, not %d\n", year, leapMonth, fix.icuLeapMonth);
                return 1;
            }
            leapMonth = fix.keptLeapMonth;
            ++leapFixesUsed;
        }
        if (bounds.size() != 13 && bounds.size() != 14) {
            std::fprintf(stderr, "%d: %zu months\n", year, bounds.size() - 1);
            return 1;
        }
        for (size_t i = 1; i < bounds.size(); ++i) {
            const long length = bounds[i] - bounds[i - 1];
            if (length != 29 && length != 30) {
                std::fprintf(stderr, "%d: month %zu has %ld days\n", year, i, length);
                return 1;
            }
        }
        int y = 0, m = 0, d = 0;
        gregorianDate(bounds[0], y, m, d);
        std::printf("    {%d, %d, %d, %d, {", year, m, d, leapMonth);
        for (size_t i = 0; i < 14; ++i)
            std::printf(i ? ", %ld" : "%ld", i < bounds.size() ? bounds[i] - bounds[0] : 0L);
        std::printf("}},\n");
        ++written;
    }
    std::printf("};\n");
    if (leapFixesUsed != sizeof kLeapFixes / sizeof kLeapFixes[0]) {
        std::fprintf(stderr, "a leap-month correction names a year outside the table\n");
        return 1;
    }
    return written == kLastYear - kFirstYear + 1 ? 0 : 1;
}
