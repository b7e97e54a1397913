#!/usr/bin/python3
"""Writes the festival tables of the holiday rules from astronomy, for 1900 to 2100:

  src/holidays/hindufestivaltable.cpp   Hindu festivals, one row per Gregorian year
  src/holidays/solartermtable.cpp       the 24 solar terms, one row per Gregorian year

Usage (from the top of the source tree; pure Python, runs in under a minute):

  /usr/bin/python3 tools/hinducalendar/gen_festival_tables.py src/holidays
  apt-get install python3-ephem
  /usr/bin/python3 tools/hinducalendar/check_festival_tables.py src/holidays

The check recomputes every date with a second, independent ephemeris and compares the
tables with the days governments have published; it must pass before the tables are
committed. Before writing, this generator also times every new and full moon twice, from
the phase series and from the Moon's and Sun's longitudes, and stops when the two differ
by more than two minutes.

The calendar itself (months, lunar days, places and parts of the day) is described in
hinducalendar.py. The festivals and the day each is kept on:

  holika-dahan   full moon (15th) of Phalguna, the bonfire evening. The evening is taken
                 from sunset to local midnight. The first half of the lunar day (bhadra)
                 is avoided: the day is the one whose evening holds some of the second
                 half. When bhadra covers the whole first evening and beyond midnight, the
                 next day is taken if the full moon's lunar day lasts three quarters of
                 that day's daylight (three prahars) or more, else the first evening.
  holi           the day after holika-dahan (Dhulandi, the day of colours).
  lakshmi-puja   new moon (30th) that ends Ashvina: the day whose pradosh the lunar day
                 covers longest (Diwali in North India).
  deepavali      the 29th of Ashvina (Naraka Chaturdashi) as kept in Singapore and
                 Malaysia: the day at whose sunrise in Singapore the lunar day runs. It
                 is the same day as lakshmi-puja in most years and a day earlier in others.
  ram-navami     9th of Chaitra, the day whose midday the lunar day covers longest.
  buddha-purnima 15th of Vaishakha, the day at whose sunrise it runs.
  raksha-bandhan 15th of Shravana, the day at whose sunrise it runs if it lasts three
                 muhurtas (2 h 24 min) past that sunrise, else the day before.
  janmashtami    23rd of Shravana (amanta; the 8th of the dark half of Bhadrapada in the
                 months that end at the full moon), the day at whose sunrise it runs.
  ganesh-chaturthi 4th of Bhadrapada, the day whose midday it covers longest.
  navratri       1st of Ashvina, the day at whose sunrise it runs.
  dussehra       10th of Ashvina, the day whose afternoon it covers longest; but when
                 it runs at a sunrise and three muhurtas past it, and the Moon stands in
                 Shravana in that day's afternoon, that day.
  valmiki-jayanti 15th of Ashvina, the day at whose sunrise it runs.
  maha-shivaratri 29th of Magha (amanta), the day whose following nishita it covers
                 longest.
  guru-nanak-jayanti 15th of Kartika, the day at whose sunrise it runs.

A day at sunrise: when two sunrises fall in the lunar day, the first; when none does,
the day in which the lunar day lies. A part of the day covered longest: on a tie the
earlier day; when no day's part is covered at all, the day whose part lies nearest.

Solar terms are numbered from the Beginning of Spring (lichun, the Sun's apparent
longitude at 315 degrees) as 01 to Major Cold (dahan, 300 degrees) as 24, so the Clear
and Bright term (qingming, 15 degrees) is 05 and the Winter Solstice (dongzhi, 270
degrees) is 22. The day is the civil day of the instant in China Standard Time (UTC+8).
Every term falls once in each Gregorian year: 23 and 24 in January, the others in order
from February to December.
"""
import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import astronomy as astro  # noqa: E402
import hinducalendar as hc  # noqa: E402

FIRST_YEAR = 1900
LAST_YEAR = 2100
ONE_DAY = datetime.timedelta(days=1)

# Name in the rule, month, lunar day, how the day is chosen. The order is the table's.
FESTIVALS = [
    ("holika-dahan", "phalguna", 15, "holika"),
    ("holi", "phalguna", 15, "holi"),
    ("lakshmi-puja", "ashvina", 30, "pradosh"),
    ("deepavali", "ashvina", 29, "sunrise-singapore"),
    ("ram-navami", "chaitra", 9, "madhyahna"),
    ("buddha-purnima", "vaishakha", 15, "sunrise"),
    ("raksha-bandhan", "shravana", 15, "raksha"),
    ("janmashtami", "shravana", 23, "sunrise"),
    ("ganesh-chaturthi", "bhadrapada", 4, "madhyahna"),
    ("navratri", "ashvina", 1, "sunrise"),
    ("dussehra", "ashvina", 10, "vijaya"),
    ("valmiki-jayanti", "ashvina", 15, "sunrise"),
    ("maha-shivaratri", "magha", 29, "nishita"),
    ("guru-nanak-jayanti", "kartika", 15, "sunrise"),
]


def holika_dahan(place, tithi):
    second_half = (0.5 * (tithi[0] + tithi[1]), tithi[1])
    days = hc.candidate_days(place, tithi)

    def evening(d):
        sunset = place.sun(d)[1]
        return sunset, 0.5 * (sunset + place.sun(d + ONE_DAY)[0])

    for d in days:
        if hc.overlap(evening(d), second_half) > 0:
            return d
    first = None
    for d in days:
        if hc.overlap(evening(d), tithi) > 0:
            first = d
            break
    if first is None:
        raise RuntimeError("full moon without an evening")
    rise, sunset = place.sun(first + ONE_DAY)
    if tithi[1] >= rise + 0.75 * (sunset - rise):
        return first + ONE_DAY
    return first


def festival_day(calendar, year, month, number, how):
    tithi = calendar.tithi(month, year, number)
    if tithi is None:
        raise RuntimeError(f"no {month} in {year}")
    if how == "holika":
        return holika_dahan(hc.DELHI, tithi)
    if how == "holi":
        return holika_dahan(hc.DELHI, tithi) + ONE_DAY
    if how == "raksha":
        d = hc.day_at_sunrise(hc.DELHI, tithi)
        return d if tithi[1] - hc.DELHI.sun(d)[0] >= 3 * hc.MUHURTA else d - ONE_DAY
    if how == "sunrise":
        return hc.day_at_sunrise(hc.DELHI, tithi)
    if how == "vijaya":
        d = hc.day_at_sunrise(hc.DELHI, tithi)
        rise = hc.DELHI.sun(d)[0]
        if (tithi[0] < rise and tithi[1] - rise >= 3 * hc.MUHURTA
                and hc.moon_in_shravana(hc.DELHI.window(d, "aparahna"))):
            return d
        return hc.day_of_part(hc.DELHI, tithi, "aparahna")
    if how == "sunrise-singapore":
        return hc.day_at_sunrise(hc.SINGAPORE_PLACE, tithi)
    return hc.day_of_part(hc.DELHI, tithi, how)


def festival_rows(calendar):
    rows = []
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        days = []
        for name, month, number, how in FESTIVALS:
            d = festival_day(calendar, year, month, number, how)
            if d.year != year:
                raise RuntimeError(f"{name} of {year} falls on {d}")
            days.append(d)
        rows.append((year, days))
    return rows


def solar_term_longitude(term):
    return (315 + 15 * (term - 1)) % 360


def solar_term_month(term):
    return (term + 1) // 2 % 12 + 1


def solar_term_day(year, term, longitude_of=None):
    """The date in China Standard Time of the term in the Gregorian year."""
    month = solar_term_month(term)
    guess_day = 5 if term % 2 else 20
    guess = astro.tt_from_ut(astro.julian_day(year, month, guess_day, 12.0))
    jde = astro.sun_crossing(solar_term_longitude(term), guess, longitude_of or astro.sun_apparent_longitude)
    y, m, d = astro.calendar_date(astro.ut_from_tt(jde) + 8.0 / 24.0)
    return datetime.date(y, m, d)


def solar_term_rows():
    rows = []
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        days = []
        for term in range(1, 25):
            d = solar_term_day(year, term)
            if d.year != year or d.month != solar_term_month(term):
                raise RuntimeError(f"solar term {term} of {year} falls on {d}")
            days.append(d.day)
        rows.append((year, days))
    return rows


def check_phases(calendar):
    """The phase series against the longitudes: every new moon, and the full moons."""
    worst = 0.0
    for jde in calendar.new_moons:
        root = astro.find_crossing(astro.elongation, 0.0, jde - 0.5, jde + 0.5)
        worst = max(worst, abs(root - jde))
        k = round((jde - 2451550.09766) / 29.530588861)
        full = astro.lunar_phase(k + 0.5)
        root = astro.find_crossing(astro.elongation, 180.0, full - 0.5, full + 0.5)
        worst = max(worst, abs(root - full))
    if worst > 2.0 / 1440.0:
        raise RuntimeError(f"phase series and longitudes differ by {worst * 1440:.1f} min")
    return worst


HEADER = "// Generated by tools/hinducalendar/gen_festival_tables.py; do not edit.\n"


def write_festivals(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEADER)
        f.write('#include "holidays/hindufestivaltable.h"\n\n')
        f.write("// Each day as month * 100 + day; columns in the order of hinduFestivalNames.\n")
        f.write("const char *const hinduFestivalNames[hinduFestivalCount] = {\n")
        for name, *_ in FESTIVALS:
            f.write(f'    "{name}",\n')
        f.write("};\n\n")
        f.write("const HinduFestivalYear hinduFestivalYears[hinduFestivalYearCount] = {\n")
        for year, days in rows:
            cells = ", ".join(str(d.month * 100 + d.day) for d in days)
            f.write(f"    {{{year}, {{{cells}}}}},\n")
        f.write("};\n")


def write_solar_terms(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEADER)
        f.write('#include "holidays/solartermtable.h"\n\n')
        f.write("const SolarTermYear solarTermYears[solarTermYearCount] = {\n")
        for year, days in rows:
            cells = ", ".join(str(d) for d in days)
            f.write(f"    {{{year}, {{{cells}}}}},\n")
        f.write("};\n")


def main():
    if len(sys.argv) != 2:
        print("usage: gen_festival_tables.py OUTPUT_FOLDER", file=sys.stderr)
        return 2
    calendar = hc.Calendar(FIRST_YEAR, LAST_YEAR)
    worst = check_phases(calendar)
    print(f"phases: series and longitudes agree within {worst * 86400:.0f} s", file=sys.stderr)
    write_festivals(os.path.join(sys.argv[1], "hindufestivaltable.cpp"), festival_rows(calendar))
    write_solar_terms(os.path.join(sys.argv[1], "solartermtable.cpp"), solar_term_rows())
    return 0


if __name__ == "__main__":
    sys.exit(main())
