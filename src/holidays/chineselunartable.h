#pragma once

// One Chinese lunar year: the Gregorian date of its New Year, the regular month that its
// leap month follows (0 when it has none) and the days from New Year to the first day of
// each month in calendar order, a leap month in its place; the entry after the last month
// is the length of the year, so the next year begins there. A year has 12 months, or 13
// with its leap month.
struct ChineseLunarYear
{
    short year;
    signed char newYearMonth;
    signed char newYearDay;
    signed char leapMonth;
    unsigned short monthStarts[14];

    int monthCount() const { return leapMonth ? 13 : 12; }
    int length() const { return monthStarts[monthCount()]; }
};

constexpr int chineseFirstLunarYear = 1900;
constexpr int chineseLastLunarYear = 2100;
constexpr int chineseLunarYearCount = chineseLastLunarYear - chineseFirstLunarYear + 1;

// The lunar years whose New Year falls in 1900 to 2100, in order.
extern const ChineseLunarYear chineseLunarYears[chineseLunarYearCount];
