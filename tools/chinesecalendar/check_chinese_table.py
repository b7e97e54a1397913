#!/usr/bin/python3
"""Checks the generated Chinese lunar table against a second, independent source.

The second source is the lunar table of Debian's python3-lunardate (years 1900 to 2099),
which comes from long-published calendar tables rather than from ICU's astronomy. Every
first day of a month, and every leap month, must agree with it, except on the days below,
where that older table departs from a modern ephemeris by one day and the generated table
follows the ephemeris (each new moon lies hours away from midnight in Beijing, or minutes
after it on the day the generated table names).

Usage: /usr/bin/python3 tools/chinesecalendar/check_chinese_table.py src/holidays/chineselunartable.cpp
Exits with 0 when the tables agree, else prints every difference and exits with 1.
"""
import datetime
import re
import sys

import lunardate

# (lunar year, month, leap): (first day as generated, first day in the second source)
KNOWN_DIFFERENCES = {
    (1933, 6, False): ("1933-07-23", "1933-07-22"),  # new moon 00:03 in Beijing on the 23rd
    (1954, 11, False): ("1954-11-25", "1954-11-26"),  # new moon 20:30 on the 25th
    (1956, 11, False): ("1956-12-02", "1956-12-03"),  # new moon 16:12 on the 2nd
    (1978, 8, False): ("1978-09-03", "1978-09-02"),  # new moon 00:09 on the 3rd
}

ROW = re.compile(r"\{(\d+), (\d+), (\d+), (\d+), \{([\d, ]+)\}\}")


def generated_months(path):
    months = {}
    years = []
    with open(path, encoding="utf-8") as f:
        for match in ROW.finditer(f.read()):
            year, month, day, leap_month = (int(g) for g in match.groups()[:4])
            offsets = [int(x) for x in match.group(5).split(",")]
            count = 13 if leap_month else 12
            new_year = datetime.date(year, month, day)
            number = 0
            for i in range(count):
                leap = bool(leap_month) and number == leap_month and i == leap_month
                if not leap:
                    number += 1
                months[(year, number, leap)] = new_year + datetime.timedelta(days=offsets[i])
            years.append(year)
    return years, months


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    years, months = generated_months(sys.argv[1])
    if years != list(range(1900, 2101)):
        print("the table must hold the lunar years 1900 to 2100 in order", file=sys.stderr)
        return 1
    problems = []
    for (year, month, leap), start in sorted(months.items()):
        if year > 2099:
            continue
        try:
            other = lunardate.LunarDate(year, month, 1, int(leap)).toSolarDate()
        except ValueError:
            problems.append(f"{year} month {month}{' (leap)' if leap else ''}: not in the second source")
            continue
        known = KNOWN_DIFFERENCES.get((year, month, leap))
        if known and (start.isoformat(), other.isoformat()) == known:
            continue
        if start != other:
            problems.append(f"{year} month {month}{' (leap)' if leap else ''}: {start} here, {other} there")
    unused = [k for k in KNOWN_DIFFERENCES if k not in months]
    problems += [f"known difference {k} names no month of the table" for k in unused]
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
