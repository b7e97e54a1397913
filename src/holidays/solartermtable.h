#pragma once

// The days of the 24 solar terms in China Standard Time, one row per Gregorian year from
// 1900 to 2100, computed from the Sun's apparent longitude by
// tools/hinducalendar/gen_festival_tables.py. Term 1 is the Beginning of Spring (315
// degrees), each next one 15 degrees on, so term 5 is Qingming and term 22 the Winter
// Solstice. Each term falls once a year: terms 23 and 24 in January, term n otherwise in
// month (n + 1) / 2 + 1; the table keeps the day of that month.
constexpr int solarTermCount = 24;
constexpr int solarTermFirstYear = 1900;
constexpr int solarTermLastYear = 2100;
constexpr int solarTermYearCount = solarTermLastYear - solarTermFirstYear + 1;

struct SolarTermYear
{
    short year;
    unsigned char days[solarTermCount];
};

extern const SolarTermYear solarTermYears[solarTermYearCount];

// The month (1 to 12) in which a term (1 to 24) falls.
constexpr int solarTermMonth(int term)
{
    return (term + 1) / 2 % 12 + 1;
}
