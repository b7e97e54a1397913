#!/usr/bin/python3
"""Checks the generated festival tables against a second, independent computation and
against the days governments have published.

The second computation keeps the calendar rules of gen_festival_tables.py but takes every
position and every new and full moon from PyEphem (Debian's python3-ephem, built on the
VSOP87 and ELP-2000 theories in full) instead of the truncated series of astronomy.py.
Every date of both tables must agree, except the days listed in KNOWN_DIFFERENCES, where
the lunar day or the solar term ends within a minute or two of the instant that decides
the day and the two ephemerides (and their differing TT - UT) fall on either side.

Usage: /usr/bin/python3 tools/hinducalendar/check_festival_tables.py src/holidays
Exits with 0 when everything agrees, else prints every difference and exits with 1.
"""
import datetime
import math
import os
import re
import sys

import ephem

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import astronomy as astro  # noqa: E402
import gen_festival_tables as gen  # noqa: E402
import hinducalendar as hc  # noqa: E402

D = datetime.date

# (table, year, column): (date in the table, date from PyEphem)
KNOWN_DIFFERENCES = {
    ("solar-term", 1951, 22): ("1951-12-23", "1951-12-22"),  # both within 20 s of midnight
    ("solar-term", 1979, 24): ("1979-01-21", "1979-01-20"),  # both within 20 s of midnight
}

# Published days. India: the central government's lists of holidays for its offices in
# Delhi (Diwali as "Deepavali", Holi, Dussehra); Singapore: the Ministry of Manpower's public
# holidays; Hong Kong: the Observatory's solar terms (the festival day itself, before any
# day in lieu). Singapore's 2002 and 2003 are left out: the days are not known here for
# certain.
PUBLISHED = {
    "lakshmi-puja": {
        2010: D(2010, 11, 5), 2011: D(2011, 10, 26), 2012: D(2012, 11, 13), 2013: D(2013, 11, 3),
        2014: D(2014, 10, 23), 2015: D(2015, 11, 11), 2016: D(2016, 10, 30), 2017: D(2017, 10, 19),
        2018: D(2018, 11, 7), 2019: D(2019, 10, 27), 2020: D(2020, 11, 14), 2021: D(2021, 11, 4),
        2022: D(2022, 10, 24), 2023: D(2023, 11, 12), 2024: D(2024, 10, 31), 2025: D(2025, 10, 20),
    },
    "holi": {
        2010: D(2010, 3, 1), 2011: D(2011, 3, 20), 2012: D(2012, 3, 8), 2013: D(2013, 3, 27),
        2014: D(2014, 3, 17), 2015: D(2015, 3, 6), 2016: D(2016, 3, 24), 2017: D(2017, 3, 13),
        2018: D(2018, 3, 2), 2019: D(2019, 3, 21), 2020: D(2020, 3, 10), 2021: D(2021, 3, 29),
        2022: D(2022, 3, 18), 2023: D(2023, 3, 8), 2024: D(2024, 3, 25), 2025: D(2025, 3, 14),
    },
    "dussehra": {
        2010: D(2010, 10, 17), 2011: D(2011, 10, 6), 2012: D(2012, 10, 24), 2013: D(2013, 10, 13),
        2014: D(2014, 10, 3), 2015: D(2015, 10, 22), 2016: D(2016, 10, 11), 2017: D(2017, 9, 30),
        2018: D(2018, 10, 19), 2019: D(2019, 10, 8), 2020: D(2020, 10, 25), 2021: D(2021, 10, 15),
        2022: D(2022, 10, 5), 2023: D(2023, 10, 24), 2024: D(2024, 10, 12), 2025: D(2025, 10, 2),
    },
    "deepavali": {
        2001: D(2001, 11, 14), 2004: D(2004, 11, 11), 2005: D(2005, 11, 1), 2006: D(2006, 10, 21),
        2007: D(2007, 11, 8), 2008: D(2008, 10, 27), 2009: D(2009, 10, 17), 2010: D(2010, 11, 5),
        2011: D(2011, 10, 26), 2012: D(2012, 11, 13), 2013: D(2013, 11, 2), 2014: D(2014, 10, 22),
        2015: D(2015, 11, 10), 2016: D(2016, 10, 29), 2017: D(2017, 10, 18), 2018: D(2018, 11, 6),
        2019: D(2019, 10, 27), 2020: D(2020, 11, 14), 2021: D(2021, 11, 4), 2022: D(2022, 10, 24),
        2023: D(2023, 11, 12), 2024: D(2024, 10, 31), 2025: D(2025, 10, 20),
    },
    "solar-term-05": {
        2008: D(2008, 4, 4), 2009: D(2009, 4, 4), 2010: D(2010, 4, 5), 2011: D(2011, 4, 5),
        2012: D(2012, 4, 4), 2013: D(2013, 4, 4), 2014: D(2014, 4, 5), 2015: D(2015, 4, 5),
        2016: D(2016, 4, 4), 2017: D(2017, 4, 4), 2018: D(2018, 4, 5), 2019: D(2019, 4, 5),
        2020: D(2020, 4, 4), 2021: D(2021, 4, 4), 2022: D(2022, 4, 5), 2023: D(2023, 4, 5),
        2024: D(2024, 4, 4), 2025: D(2025, 4, 4), 2026: D(2026, 4, 5),
    },
}

EPHEM_EPOCH = 2415020.0  # PyEphem counts days from 1899-12-31 12:00 UT


def _true_obliquity(jde):
    t = (jde - 2451545.0) / 36525.0
    omega = 125.04452 - 1934.136261 * t
    l_sun = 280.4665 + 36000.7698 * t
    l_moon = 218.3165 + 481267.8813 * t
    nutation = (9.20 * astro.cosd(omega) + 0.57 * astro.cosd(2 * l_sun) + 0.10 * astro.cosd(2 * l_moon)
                - 0.09 * astro.cosd(2 * omega)) / 3600.0
    return 23.4392911 - 0.0130041667 * t + nutation


def _ecliptic_longitude(body, jde):
    # PyEphem's own ecliptic conversion starts from the astrometric place (without the
    # aberration), so the apparent right ascension and declination of the date are turned
    # into a longitude here, with the true obliquity.
    jd = astro.ut_from_tt(jde)
    date = ephem.Date(jd - EPHEM_EPOCH)
    body.compute(date, epoch=date)
    eps = math.radians(_true_obliquity(jde))
    ra, dec = float(body.ra), float(body.dec)
    return math.degrees(math.atan2(math.sin(ra) * math.cos(eps) + math.tan(dec) * math.sin(eps),
                                   math.cos(ra))) % 360.0


def ephem_sun(jde):
    return _ecliptic_longitude(ephem.Sun(), jde)


def ephem_moon(jde):
    return _ecliptic_longitude(ephem.Moon(), jde)


_series_phase = astro.lunar_phase


def ephem_phase(k):
    guess = astro.ut_from_tt(_series_phase(k)) - EPHEM_EPOCH - 3.0
    full = abs(k - math.floor(k) - 0.5) < 1e-9
    found = ephem.next_full_moon(guess) if full else ephem.next_new_moon(guess)
    return astro.tt_from_ut(float(found) + EPHEM_EPOCH)


def use_ephem():
    astro.sun_apparent_longitude = ephem_sun
    astro.moon_apparent_longitude = ephem_moon
    astro.lunar_phase = ephem_phase
    hc.DELHI._sun.clear()
    hc.SINGAPORE_PLACE._sun.clear()


ROW = re.compile(r"\{(\d{4}), \{([\d, ]+)\}\}")


def read_rows(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        for match in ROW.finditer(f.read()):
            rows[int(match.group(1))] = [int(x) for x in match.group(2).split(",")]
    return rows


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    festivals = read_rows(os.path.join(sys.argv[1], "hindufestivaltable.cpp"))
    terms = read_rows(os.path.join(sys.argv[1], "solartermtable.cpp"))
    years = list(range(gen.FIRST_YEAR, gen.LAST_YEAR + 1))
    problems = []
    if sorted(festivals) != years or sorted(terms) != years:
        problems.append("the tables must hold the years 1900 to 2100")

    def festival_date(year, column):
        mmdd = festivals[year][column]
        return D(year, mmdd // 100, mmdd % 100)

    def term_date(year, term):
        return D(year, gen.solar_term_month(term), terms[year][term - 1])

    names = [f[0] for f in gen.FESTIVALS]
    for name, days in PUBLISHED.items():
        for year, want in days.items():
            if name.startswith("solar-term-"):
                got = term_date(year, int(name[-2:]))
            else:
                got = festival_date(year, names.index(name))
            if got != want:
                problems.append(f"{name} {year}: {got} in the table, {want} published")

    use_ephem()
    calendar = hc.Calendar(gen.FIRST_YEAR, gen.LAST_YEAR)
    seen = set()
    for year, days in gen.festival_rows(calendar):
        for column, other in enumerate(days):
            here = festival_date(year, column)
            key = ("festival", year, names[column])
            if here != other:
                if KNOWN_DIFFERENCES.get(key) == (here.isoformat(), other.isoformat()):
                    seen.add(key)
                    continue
                problems.append(f"{names[column]} {year}: {here} in the table, {other} from PyEphem")
    for year in years:
        for term in range(1, 25):
            here = term_date(year, term)
            other = gen.solar_term_day(year, term, ephem_sun)
            key = ("solar-term", year, term)
            if here != other:
                if KNOWN_DIFFERENCES.get(key) == (here.isoformat(), other.isoformat()):
                    seen.add(key)
                    continue
                problems.append(f"solar term {term:02d} {year}: {here} in the table, {other} from PyEphem")
    problems += [f"known difference {k} does not occur" for k in KNOWN_DIFFERENCES if k not in seen]
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
