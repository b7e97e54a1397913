"""Positions of the Sun and the Moon and the instants of the lunar phases, for the
festival tables that gen_festival_tables.py writes.

Everything follows the series of Jean Meeus, "Astronomical Algorithms" (2nd ed.):
- the Sun's apparent longitude from the leading terms of VSOP87 (chapters 25 and 32,
  about one arc second, a few tens of seconds of time) and, as a cross-check, from
  the short solar series of chapter 25 (about 0.01 degree);
- the Moon's apparent longitude from the truncated ELP-2000/82 series of chapter 47
  (about ten arc seconds, under a minute of time for a lunar day's boundary);
- the mean phases with their periodic corrections from chapter 49 (a few seconds);
- nutation in longitude from the four leading terms of chapter 22;
- the difference TT - UT from the polynomials of Espenak and Meeus (NASA, 2006).
Times are Julian days; "jde" means Terrestrial Time, "jd" Universal Time.
Pure Python, no third-party module.
"""
import math

RAD = math.pi / 180.0


def norm360(x):
    x = math.fmod(x, 360.0)
    return x + 360.0 if x < 0 else x


def sind(x):
    return math.sin(x * RAD)


def cosd(x):
    return math.cos(x * RAD)


def julian_day(year, month, day, hour=0.0):
    """Julian day of a proleptic Gregorian date at the given hour (UT or TT)."""
    if month <= 2:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + b - 1524.5 + hour / 24.0


def calendar_date(jd):
    """(year, month, day) of the civil day that contains the instant jd."""
    z = math.floor(jd + 0.5)
    alpha = math.floor((z - 1867216.25) / 36524.25)
    a = z + 1 + alpha - alpha // 4
    b = a + 1524
    c = math.floor((b - 122.1) / 365.25)
    d = math.floor(365.25 * c)
    e = math.floor((b - d) / 30.6001)
    day = int(b - d - math.floor(30.6001 * e))
    month = int(e - 1 if e < 14 else e - 13)
    year = int(c - 4716 if month > 2 else c - 4715)
    return year, month, day


def delta_t_seconds(year_fraction):
    """TT - UT in seconds for a decimal year, 1900 to 2150."""
    y = year_fraction
    if y < 1920:
        t = y - 1900
        return -2.79 + 1.494119 * t - 0.0598939 * t**2 + 0.0061966 * t**3 - 0.000197 * t**4
    if y < 1941:
        t = y - 1920
        return 21.20 + 0.84493 * t - 0.076100 * t**2 + 0.0020936 * t**3
    if y < 1961:
        t = y - 1950
        return 29.07 + 0.407 * t - t**2 / 233 + t**3 / 2547
    if y < 1986:
        t = y - 1975
        return 45.45 + 1.067 * t - t**2 / 260 - t**3 / 718
    if y < 2005:
        t = y - 2000
        return (63.86 + 0.3345 * t - 0.060374 * t**2 + 0.0017275 * t**3 + 0.000651814 * t**4
                + 0.00002373599 * t**5)
    if y < 2050:
        t = y - 2000
        return 62.92 + 0.32217 * t + 0.005589 * t**2
    return -20 + 32 * ((y - 1820) / 100) ** 2 - 0.5628 * (2150 - y)


def delta_t_days(jd):
    return delta_t_seconds(2000.0 + (jd - 2451545.0) / 365.25) / 86400.0


def tt_from_ut(jd):
    return jd + delta_t_days(jd)


def ut_from_tt(jde):
    return jde - delta_t_days(jde)


def nutation_longitude(jde):
    """Nutation in longitude in degrees (leading terms, about half an arc second)."""
    t = (jde - 2451545.0) / 36525.0
    omega = 125.04452 - 1934.136261 * t
    l_sun = 280.4665 + 36000.7698 * t
    l_moon = 218.3165 + 481267.8813 * t
    arcsec = -17.20 * sind(omega) - 1.32 * sind(2 * l_sun) - 0.23 * sind(2 * l_moon) + 0.21 * sind(2 * omega)
    return arcsec / 3600.0


# Leading terms of VSOP87 for the Earth's heliocentric longitude: (A, B, C), A in units
# of 1e-8 radian, the term A cos(B + C tau), tau in Julian millennia from J2000.
_L0 = [
    (175347046, 0, 0), (3341656, 4.6692568, 6283.0758500), (34894, 4.62610, 12566.15170),
    (3497, 2.7441, 5753.3849), (3418, 2.8289, 3.5231), (3136, 3.6277, 77713.7715),
    (2676, 4.4181, 7860.4194), (2343, 6.1352, 3930.2097), (1324, 0.7425, 11506.7698),
    (1273, 2.0371, 529.6910), (1199, 1.1096, 1577.3435), (990, 5.233, 5884.927),
    (902, 2.045, 26.298), (857, 3.508, 398.149), (780, 1.179, 5223.694),
    (753, 2.533, 5507.553), (505, 4.583, 18849.228), (492, 4.205, 775.523),
    (357, 2.920, 0.067), (317, 5.849, 11790.629), (284, 1.899, 796.298),
    (271, 0.315, 10977.079), (243, 0.345, 5486.778), (206, 4.806, 2544.314),
    (205, 1.869, 5573.143), (202, 2.458, 6069.777), (156, 0.833, 213.299),
    (132, 3.411, 2942.463), (126, 1.083, 20.775), (115, 0.645, 0.980),
    (103, 0.636, 4694.003), (102, 0.976, 15720.839), (102, 4.267, 7.114),
    (99, 6.21, 2146.17), (98, 0.68, 155.42), (86, 5.98, 161000.69),
    (85, 1.30, 6275.96), (85, 3.67, 71430.70), (80, 1.81, 17260.15),
    (79, 3.04, 12036.46), (75, 1.76, 5088.63), (74, 3.50, 3154.69),
    (74, 4.68, 801.82), (70, 0.83, 9437.76), (62, 3.98, 8827.39),
    (61, 1.82, 7084.90), (57, 2.78, 6286.60), (56, 4.39, 14143.50),
    (56, 3.47, 6279.55), (52, 0.19, 12139.55), (52, 1.33, 1748.02),
    (51, 0.28, 5856.48), (49, 0.49, 1194.45), (41, 5.37, 8429.24),
    (41, 2.40, 19651.05), (39, 6.17, 10447.39), (37, 6.04, 10213.29),
    (37, 2.57, 1059.38), (36, 1.71, 2352.87), (36, 1.78, 6812.77),
    (33, 0.59, 17789.85), (30, 0.44, 83996.85), (30, 2.74, 1349.87),
    (25, 3.16, 4690.48),
]
_L1 = [
    (628331966747, 0, 0), (206059, 2.678235, 6283.075850), (4303, 2.6351, 12566.1517),
    (425, 1.590, 3.523), (119, 5.796, 26.298), (109, 2.966, 1577.344),
    (93, 2.59, 18849.23), (72, 1.14, 529.69), (68, 1.87, 398.15),
    (67, 4.41, 5507.55), (59, 2.89, 5223.69), (56, 2.17, 155.42),
    (45, 0.40, 796.30), (36, 0.47, 775.52), (29, 2.65, 7.11),
    (21, 5.34, 0.98), (19, 1.85, 5486.78), (19, 4.97, 213.30),
    (17, 2.99, 6275.96), (16, 0.03, 2544.31), (16, 1.43, 2146.17),
    (15, 1.21, 10977.08), (12, 2.83, 1748.02), (12, 3.26, 5088.63),
    (12, 5.27, 1194.45), (12, 2.08, 4694.00), (11, 0.77, 553.57),
    (10, 1.30, 6286.60), (10, 4.24, 1349.87), (9, 2.70, 242.73),
    (9, 5.64, 951.72), (8, 5.30, 2352.87), (6, 2.65, 9437.76),
    (6, 4.67, 4690.48),
]
_L2 = [
    (52919, 0, 0), (8720, 1.0721, 6283.0758), (309, 0.867, 12566.152),
    (27, 0.05, 3.52), (16, 5.19, 26.30), (16, 3.68, 155.42),
    (10, 0.76, 18849.23), (9, 2.06, 77713.77), (7, 0.83, 775.52),
    (5, 4.66, 1577.34), (4, 1.03, 7.11), (4, 3.44, 5573.14),
    (3, 5.14, 796.30), (3, 6.05, 5507.55), (3, 1.19, 242.73),
    (3, 6.12, 529.69), (3, 0.31, 398.15), (3, 2.28, 553.57),
    (2, 4.38, 5223.69), (2, 3.75, 0.98),
]
_L3 = [
    (289, 5.844, 6283.076), (35, 0, 0), (17, 5.49, 12566.15),
    (3, 5.20, 155.42), (1, 4.72, 3.52), (1, 5.30, 18849.23), (1, 5.97, 242.73),
]
_L4 = [(114, 3.142, 0), (8, 4.13, 6283.08), (1, 3.84, 12566.15)]
_L5 = [(1, 3.14, 0)]


def _series(terms, tau):
    return sum(a * math.cos(b + c * tau) for a, b, c in terms)


def sun_apparent_longitude(jde):
    """The Sun's apparent geocentric longitude in degrees, from VSOP87."""
    tau = (jde - 2451545.0) / 365250.0
    l_rad = (_series(_L0, tau) + _series(_L1, tau) * tau + _series(_L2, tau) * tau**2
             + _series(_L3, tau) * tau**3 + _series(_L4, tau) * tau**4 + _series(_L5, tau) * tau**5) / 1e8
    geometric = norm360(l_rad / RAD + 180.0)
    # Conversion to the FK5 system, then aberration (the Earth-Sun distance changes it by
    # a third of an arc second only, so the mean distance serves) and nutation.
    fk5 = -0.09033 / 3600.0
    aberration = -20.4898 / 3600.0 / _sun_distance(jde)
    return norm360(geometric + fk5 + aberration + nutation_longitude(jde))


def _sun_distance(jde):
    t = (jde - 2451545.0) / 36525.0
    m = 357.52911 + 35999.05029 * t
    e = 0.016708634 - 0.000042037 * t
    c = (1.914602 - 0.004817 * t) * sind(m) + 0.019993 * sind(2 * m)
    return 1.000001018 * (1 - e * e) / (1 + e * cosd(m + c))


def sun_apparent_longitude_low(jde):
    """The short solar series of chapter 25 (about 0.01 degree), for cross-checks."""
    t = (jde - 2451545.0) / 36525.0
    l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t
    m = 357.52911 + 35999.05029 * t - 0.0001537 * t * t
    c = ((1.914602 - 0.004817 * t - 0.000014 * t * t) * sind(m) + (0.019993 - 0.000101 * t) * sind(2 * m)
         + 0.000289 * sind(3 * m))
    omega = 125.04 - 1934.136 * t
    return norm360(l0 + c - 0.00569 - 0.00478 * sind(omega))


# Periodic terms of the Moon's longitude: multiples of D, M, M', F and the coefficient in
# 1e-6 degree.
_MOON_L = [
    (0, 0, 1, 0, 6288774), (2, 0, -1, 0, 1274027), (2, 0, 0, 0, 658314), (0, 0, 2, 0, 213618),
    (0, 1, 0, 0, -185116), (0, 0, 0, 2, -114332), (2, 0, -2, 0, 58793), (2, -1, -1, 0, 57066),
    (2, 0, 1, 0, 53322), (2, -1, 0, 0, 45758), (0, 1, -1, 0, -40923), (1, 0, 0, 0, -34720),
    (0, 1, 1, 0, -30383), (2, 0, 0, -2, 15327), (0, 0, 1, 2, -12528), (0, 0, 1, -2, 10980),
    (4, 0, -1, 0, 10675), (0, 0, 3, 0, 10034), (4, 0, -2, 0, 8548), (2, 1, -1, 0, -7888),
    (2, 1, 0, 0, -6766), (1, 0, -1, 0, -5163), (1, 1, 0, 0, 4987), (2, -1, 1, 0, 4036),
    (2, 0, 2, 0, 3994), (4, 0, 0, 0, 3861), (2, 0, -3, 0, 3665), (0, 1, -2, 0, -2689),
    (2, 0, -1, 2, -2602), (2, -1, -2, 0, 2390), (1, 0, 1, 0, -2348), (2, -2, 0, 0, 2236),
    (0, 1, 2, 0, -2120), (0, 2, 0, 0, -2069), (2, -2, -1, 0, 2048), (2, 0, 1, -2, -1773),
    (2, 0, 0, 2, -1595), (4, -1, -1, 0, 1215), (0, 0, 2, 2, -1110), (3, 0, -1, 0, -892),
    (2, 1, 1, 0, -810), (4, -1, -2, 0, 759), (0, 2, -1, 0, -713), (2, 2, -1, 0, -700),
    (2, 1, -2, 0, 691), (2, -1, 0, -2, 596), (4, 0, 1, 0, 549), (0, 0, 4, 0, 537),
    (4, -1, 0, 0, 520), (1, 0, -2, 0, -487), (2, 1, 0, -2, -399), (0, 0, 2, -2, -381),
    (1, 1, 1, 0, 351), (3, 0, -2, 0, -340), (4, 0, -3, 0, 330), (2, -1, 2, 0, 327),
    (0, 2, 1, 0, -323), (1, 1, -1, 0, 299), (2, 0, 3, 0, 294),
]


def moon_apparent_longitude(jde):
    """The Moon's apparent geocentric longitude in degrees (truncated ELP-2000/82)."""
    t = (jde - 2451545.0) / 36525.0
    lp = 218.3164477 + 481267.88123421 * t - 0.0015786 * t**2 + t**3 / 538841 - t**4 / 65194000
    d = 297.8501921 + 445267.1114034 * t - 0.0018819 * t**2 + t**3 / 545868 - t**4 / 113065000
    m = 357.5291092 + 35999.0502909 * t - 0.0001536 * t**2 + t**3 / 24490000
    mp = 134.9633964 + 477198.8675055 * t + 0.0087414 * t**2 + t**3 / 69699 - t**4 / 14712000
    f = 93.2720950 + 483202.0175233 * t - 0.0036539 * t**2 - t**3 / 3526000 + t**4 / 863310000
    a1 = 119.75 + 131.849 * t
    a2 = 53.09 + 479264.290 * t
    e = 1 - 0.002516 * t - 0.0000074 * t * t
    total = 0.0
    for cd, cm, cmp_, cf, coeff in _MOON_L:
        term = coeff * sind(cd * d + cm * m + cmp_ * mp + cf * f)
        if cm:
            term *= e if abs(cm) == 1 else e * e
        total += term
    total += 3958 * sind(a1) + 1962 * sind(lp - f) + 318 * sind(a2)
    return norm360(lp + total / 1e6 + nutation_longitude(jde))


def elongation(jde):
    """Apparent longitude of the Moon less that of the Sun, 0 to 360 degrees."""
    return norm360(moon_apparent_longitude(jde) - sun_apparent_longitude(jde))


_NEW_MOON = [
    (-0.40720, 0, 0, 1, 0), (0.17241, 1, 1, 0, 0), (0.01608, 0, 0, 2, 0), (0.01039, 0, 0, 0, 2),
    (0.00739, 1, -1, 1, 0), (-0.00514, 1, 1, 1, 0), (0.00208, 2, 2, 0, 0), (-0.00111, 0, 0, 1, -2),
    (-0.00057, 0, 0, 1, 2), (0.00056, 1, 1, 2, 0), (-0.00042, 0, 0, 3, 0), (0.00042, 1, 1, 0, 2),
    (0.00038, 1, 1, 0, -2), (-0.00024, 1, -1, 2, 0),
]
_FULL_MOON = [
    (-0.40614, 0, 0, 1, 0), (0.17302, 1, 1, 0, 0), (0.01614, 0, 0, 2, 0), (0.01043, 0, 0, 0, 2),
    (0.00734, 1, -1, 1, 0), (-0.00515, 1, 1, 1, 0), (0.00209, 2, 2, 0, 0), (-0.00111, 0, 0, 1, -2),
    (-0.00057, 0, 0, 1, 2), (0.00056, 1, 1, 2, 0), (-0.00042, 0, 0, 3, 0), (0.00042, 1, 1, 0, 2),
    (0.00038, 1, 1, 0, -2), (-0.00024, 1, -1, 2, 0),
]
# The small terms shared by both phases: coefficient, multiples of M, M', F.
_PHASE_SMALL = [
    (-0.00007, 2, 1, 0), (0.00004, 0, 2, -2), (0.00004, 3, 0, 0), (0.00003, 1, 1, -2),
    (0.00003, 0, 2, 2), (-0.00003, 1, 1, 2), (0.00003, -1, 1, 2), (-0.00002, -1, 1, -2),
    (-0.00002, 1, 3, 0), (0.00002, 0, 4, 0),
]
_PLANETARY = [
    (325, 299.77, 0.107408), (165, 251.88, 0.016321), (164, 251.83, 26.651886),
    (126, 349.42, 36.412478), (110, 84.66, 18.206239), (62, 141.74, 53.303771),
    (60, 207.14, 2.453732), (56, 154.84, 7.306860), (47, 34.52, 27.261239),
    (42, 207.19, 0.121824), (40, 291.34, 1.844379), (37, 161.72, 24.198154),
    (35, 239.56, 25.513099), (23, 331.55, 3.592518),
]


def lunar_phase(k):
    """JDE of a new moon (integer k) or a full moon (k + 0.5), k = 0 near 2000-01-06."""
    t = k / 1236.85
    jde = (2451550.09766 + 29.530588861 * k + 0.00015437 * t**2 - 0.000000150 * t**3
           + 0.00000000073 * t**4)
    e = 1 - 0.002516 * t - 0.0000074 * t * t
    m = 2.5534 + 29.10535670 * k - 0.0000014 * t**2 - 0.00000011 * t**3
    mp = 201.5643 + 385.81693528 * k + 0.0107582 * t**2 + 0.00001238 * t**3 - 0.000000058 * t**4
    f = 160.7108 + 390.67050284 * k - 0.0016118 * t**2 - 0.00000227 * t**3 + 0.000000011 * t**4
    omega = 124.7746 - 1.56375588 * k + 0.0020672 * t**2 + 0.00000215 * t**3
    full = abs(k - math.floor(k) - 0.5) < 1e-9
    for coeff, epow, cm, cmp_, cf in (_FULL_MOON if full else _NEW_MOON):
        jde += coeff * e**epow * sind(cm * m + cmp_ * mp + cf * f)
    jde += -0.00017 * sind(omega)
    for coeff, cm, cmp_, cf in _PHASE_SMALL:
        jde += coeff * sind(cm * m + cmp_ * mp + cf * f)
    for i, (coeff, a0, rate) in enumerate(_PLANETARY):
        angle = a0 + rate * k - (0.009173 * t * t if i == 0 else 0.0)
        jde += coeff * 1e-6 * sind(angle)
    return jde


def lahiri_ayanamsha(jde):
    """Lahiri (Chitrapaksha) ayanamsha in degrees: 23 deg 51' 11" at J2000 moving with the
    general precession in longitude."""
    t = (jde - 2451545.0) / 36525.0
    return 23.853056 + (5028.796195 * t + 1.1054348 * t * t) / 3600.0


def sun_sidereal_longitude(jde):
    """The Sun's longitude from the start of sidereal Aries (Mesha), Lahiri reckoning; the
    nutation is left out on both sides, as the ayanamsha is a mean one."""
    return norm360(sun_apparent_longitude(jde) - nutation_longitude(jde) - lahiri_ayanamsha(jde))


def moon_sidereal_longitude(jde):
    """The Moon's longitude from the start of sidereal Aries, Lahiri reckoning."""
    return norm360(moon_apparent_longitude(jde) - nutation_longitude(jde) - lahiri_ayanamsha(jde))


def find_crossing(func, target, jde0, jde1, tol=1e-7):
    """The instant in [jde0, jde1] where the angle func crosses target (degrees), by
    bisection on the signed difference; the angle must rise through the interval."""
    def diff(x):
        return (func(x) - target + 180.0) % 360.0 - 180.0
    lo, hi = jde0, jde1
    dlo = diff(lo)
    if dlo > 0 or diff(hi) < 0:
        raise ValueError("no crossing of %.3f in [%f, %f]" % (target, jde0, jde1))
    while hi - lo > tol:
        mid = 0.5 * (lo + hi)
        if diff(mid) < 0:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def sun_crossing(longitude, jde_guess, func):
    """The instant near jde_guess (within ten days) when func reaches the longitude."""
    return find_crossing(func, longitude, jde_guess - 10, jde_guess + 10)


def tithi_end(number, new_moon_jde):
    """JDE at which lunar day `number` (1 to 30) after the new moon new_moon_jde ends,
    that is when the elongation reaches 12 * number degrees (360 for the 30th)."""
    guess = new_moon_jde + number * 29.530588861 / 30.0
    return find_crossing(elongation, (12.0 * number) % 360.0, guess - 1.5, guess + 1.5)


def sun_declination_and_equation_of_time(jd):
    """Declination (degrees) and equation of time (minutes) from the short series; a
    minute of accuracy in sunrise and sunset is ample for the windows of the day."""
    t = (jd - 2451545.0) / 36525.0
    l0 = 280.46646 + 36000.76983 * t
    m = 357.52911 + 35999.05029 * t
    e = 0.016708634 - 0.000042037 * t
    lam = sun_apparent_longitude_low(jd)
    eps = 23.439291 - 0.0130042 * t + 0.00256 * cosd(125.04 - 1934.136 * t)
    decl = math.asin(sind(eps) * sind(lam)) / RAD
    y = math.tan(eps / 2 * RAD) ** 2
    eot = (y * sind(2 * l0) - 2 * e * sind(m) + 4 * e * y * sind(m) * cosd(2 * l0)
           - 0.5 * y * y * sind(4 * l0) - 1.25 * e * e * sind(2 * m))
    return decl, eot / RAD * 4.0


def sun_rise_set(year, month, day, latitude, longitude):
    """(sunrise, sunset) as JD (UT) of the local day, upper limb with refraction."""
    jd0 = julian_day(year, month, day) - longitude / 360.0  # local midnight, roughly
    result = []
    for sign in (-1, 1):
        t = jd0 + 0.5 + sign * 0.25
        for _ in range(3):
            decl, eot = sun_declination_and_equation_of_time(t)
            cos_h = ((sind(-0.833) - sind(latitude) * sind(decl)) / (cosd(latitude) * cosd(decl)))
            h = math.acos(max(-1.0, min(1.0, cos_h))) / RAD
            noon_minutes = 720.0 - 4.0 * longitude - eot
            t = julian_day(year, month, day) + (noon_minutes + sign * 4.0 * h) / 1440.0
        result.append(t)
    return result[0], result[1]
