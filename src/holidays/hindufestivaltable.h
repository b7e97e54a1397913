#pragma once

// Days of the Hindu festivals kept by the lunisolar calendar, one row per Gregorian year
// from 1900 to 2100, computed from the positions of the Sun and the Moon by
// tools/hinducalendar/gen_festival_tables.py (which states the reckoning and the rule of
// each festival). Each day is stored as month * 100 + day of that year.
constexpr int hinduFestivalCount = 14;
constexpr int hinduFestivalFirstYear = 1900;
constexpr int hinduFestivalLastYear = 2100;
constexpr int hinduFestivalYearCount = hinduFestivalLastYear - hinduFestivalFirstYear + 1;

struct HinduFestivalYear
{
    short year;
    unsigned short days[hinduFestivalCount];
};

// The festivals' names as the holiday rules spell them after "hindu-", in column order.
extern const char *const hinduFestivalNames[hinduFestivalCount];
extern const HinduFestivalYear hinduFestivalYears[hinduFestivalYearCount];
