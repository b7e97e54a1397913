"""The Hindu lunisolar calendar as the festival tables reckon it.

Choices (where the schools differ, one is taken and kept):
- Months are amanta: a lunar month runs from one new moon to the next and is named after
  the sidereal sign that the Sun enters during it (Lahiri ayanamsha): the month in which
  the Sun enters Mesha is Chaitra, Vrishabha Vaishakha, and so on to Meena, Phalguna. A
  month in which the Sun enters no sign is adhika (an extra month) and takes the name of
  the month after it; its festivals are kept in that following (nija) month. A month in
  which the Sun enters two signs (kshaya, as in 1983) bears both names and the festivals
  of both months.
- A lunar day (tithi) n of a month runs from the instant the Moon's elongation from the
  Sun reaches 12(n-1) degrees to the instant it reaches 12n degrees; the 15th ends at the
  full moon (purnima), the 30th at the new moon (amavasya).
- Days are civil days of a place: New Delhi (28.61 N, 77.21 E) in India Standard Time for
  the festivals kept by the Indian calendar, Singapore (1.29 N, 103.85 E) in its own civil
  time for Deepavali as Singapore and Malaysia keep it. Sunrise and sunset are those of
  the Sun's upper limb with standard refraction.
- The parts of a day: sunrise; the afternoon (aparahna) is the fourth of five equal parts
  of the daylight; pradosh, the evening, runs from sunset for 2 h 24 min (three
  muhurtas); midday (madhyahna) is the third of the five parts; nishita is the muhurta
  (48 min) about the midnight that follows the day, halfway between its sunset and the
  next sunrise.
"""
import datetime
import math

import astronomy as astro

MONTHS = ["chaitra", "vaishakha", "jyeshtha", "ashadha", "shravana", "bhadrapada",
          "ashvina", "kartika", "margashirsha", "pausha", "magha", "phalguna"]

NEW_DELHI = (28.6139, 77.2090)
SINGAPORE = (1.2897, 103.8501)
MUHURTA = 48.0 / 1440.0  # days


def ist_offset(_date):
    return 5.5 / 24.0


def singapore_offset(date):
    # Singapore kept UTC+7:30 until the end of 1981, UTC+8 since (and during 1942-45,
    # UTC+9; the war years are left at 7:30, no festival of the tables turns on them).
    return 8.0 / 24.0 if date >= datetime.date(1982, 1, 1) else 7.5 / 24.0


class Place:
    def __init__(self, latlon, offset):
        self.lat, self.lon = latlon
        self.offset = offset
        self._sun = {}

    def civil_date(self, jd_ut):
        """The local civil date of an instant."""
        guess = datetime.date(*astro.calendar_date(jd_ut + 5.5 / 24.0))
        y, m, d = astro.calendar_date(jd_ut + self.offset(guess))
        return datetime.date(y, m, d)

    def sun(self, date):
        """(sunrise, sunset) of the local date as JD (UT)."""
        if date not in self._sun:
            self._sun[date] = astro.sun_rise_set(date.year, date.month, date.day, self.lat, self.lon)
        return self._sun[date]

    def window(self, date, part):
        rise, sett = self.sun(date)
        daylight = sett - rise
        if part == "madhyahna":
            return rise + 2 * daylight / 5, rise + 3 * daylight / 5
        if part == "aparahna":
            return rise + 3 * daylight / 5, rise + 4 * daylight / 5
        if part == "pradosh":
            return sett, sett + 3 * MUHURTA
        if part == "nishita":
            nxt, _ = self.sun(date + datetime.timedelta(days=1))
            midnight = 0.5 * (sett + nxt)
            return midnight - MUHURTA / 2, midnight + MUHURTA / 2
        raise ValueError(part)


DELHI = Place(NEW_DELHI, ist_offset)
SINGAPORE_PLACE = Place(SINGAPORE, singapore_offset)


# The lunar mansion Shravana: the Moon's sidereal longitude from 280 to 293 deg 20'.
SHRAVANA = (280.0, 280.0 + 40.0 / 3.0)


def moon_in_shravana(window):
    """Whether the Moon stands in Shravana at some moment of the window (JD, UT); the
    Moon moves on steadily, so the longitudes at the two ends bound the rest."""
    first = astro.moon_sidereal_longitude(astro.tt_from_ut(window[0]))
    last = astro.moon_sidereal_longitude(astro.tt_from_ut(window[1]))
    return first < SHRAVANA[1] and last >= SHRAVANA[0] and last >= first


def overlap(a, b):
    return max(0.0, min(a[1], b[1]) - max(a[0], b[0]))


class Calendar:
    """The lunar months from the new moon before `first_year` to the one after `last_year`."""

    def __init__(self, first_year, last_year):
        k0 = math.floor((first_year - 1 - 2000) * 12.3685)
        k1 = math.ceil((last_year + 1 - 2000) * 12.3685) + 2
        self.new_moons = [astro.lunar_phase(k) for k in range(k0, k1 + 1)]
        self.months = []  # (start jde, end jde, name indexes, adhika)
        sankrantis = []
        for i in range(len(self.new_moons) - 1):
            a, b = self.new_moons[i], self.new_moons[i + 1]
            la, lb = astro.sun_sidereal_longitude(a), astro.sun_sidereal_longitude(b)
            entered = []
            sign = math.floor(la / 30.0)
            steps = int(((lb - la) % 360.0) // 30.0) + 1
            for s in range(1, steps + 1):
                boundary = ((sign + s) % 12) * 30.0
                if (boundary - la) % 360.0 < (lb - la) % 360.0:
                    entered.append((sign + s) % 12)
            sankrantis.append(entered)
        for i, entered in enumerate(sankrantis):
            a, b = self.new_moons[i], self.new_moons[i + 1]
            if entered:
                self.months.append((a, b, tuple(entered), False))
            else:
                following = next((s for s in sankrantis[i + 1:] if s), None)
                self.months.append((a, b, (following[0],) if following else (), True))

    def month(self, name, year):
        """(start, end) JDE of the month of that name, not an adhika one, whose middle
        falls in the Gregorian year; None when there is none."""
        index = MONTHS.index(name)
        for a, b, names, adhika in self.months:
            if index not in names or adhika:
                continue
            mid = astro.calendar_date(0.5 * (a + b))
            if mid[0] == year:
                return a, b
        return None

    def tithi(self, name, year, number):
        """(start, end) of lunar day `number` of the nija month, as JD (UT)."""
        span = self.month(name, year)
        if span is None:
            return None
        a, b = span
        start = a if number == 1 else astro.tithi_end(number - 1, a)
        end = b if number == 30 else astro.tithi_end(number, a)
        return astro.ut_from_tt(start), astro.ut_from_tt(end)


def candidate_days(place, tithi):
    first = place.civil_date(tithi[0]) - datetime.timedelta(days=1)
    last = place.civil_date(tithi[1]) + datetime.timedelta(days=1)
    days = []
    d = first
    while d <= last:
        days.append(d)
        d += datetime.timedelta(days=1)
    return days


def day_at_sunrise(place, tithi):
    """The day at whose sunrise the lunar day runs; when two sunrises fall in it, the
    first; when none does (a lunar day shorter than the gap), the day in which it lies."""
    for d in candidate_days(place, tithi):
        rise = place.sun(d)[0]
        if tithi[0] <= rise < tithi[1]:
            return d
    for d in candidate_days(place, tithi):
        rise, next_rise = place.sun(d)[0], place.sun(d + datetime.timedelta(days=1))[0]
        if rise <= tithi[0] and tithi[1] <= next_rise:
            return d
    raise RuntimeError("lunar day without a day")


def day_of_part(place, tithi, part):
    """The day whose part (afternoon, midday, evening, nishita) the lunar day covers
    longest; on a tie (both covered whole) the earlier day; when no part is covered, the
    day whose part lies nearest to the lunar day."""
    best, best_len, nearest, nearest_gap = None, 0.0, None, None
    for d in candidate_days(place, tithi):
        w = place.window(d, part)
        length = overlap(w, tithi)
        if length > best_len + 1e-9:
            best, best_len = d, length
        gap = max(tithi[0] - w[1], w[0] - tithi[1], 0.0)
        if nearest_gap is None or gap < nearest_gap:
            nearest, nearest_gap = d, gap
    return best if best is not None else nearest
