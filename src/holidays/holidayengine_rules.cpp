#include "holidays/holidayengine.h"

#include "holidays/alternativecalendars.h"
#include "holidays/holidaycalendars.h"

#include <QHash>

namespace {

int weekdayNumber(const QString &word)
{
    static const QHash<QString, int> ruleWeekdays{
        {QStringLiteral("sun"), 7}, {QStringLiteral("mon"), 1}, {QStringLiteral("tue"), 2},
        {QStringLiteral("wed"), 3}, {QStringLiteral("thu"), 4}, {QStringLiteral("fri"), 5},
        {QStringLiteral("sat"), 6},
    };
    return ruleWeekdays.value(word.toLower(), 0);
}

int number(const QString &text)
{
    return text.toInt(nullptr, 10);
}

// ORD-WKD-MM: the n-th (1st to 5th) or the last weekday of a month.
QDate nthWeekday(const QStringList &parts, int year)
{
    const int weekday = weekdayNumber(parts.at(1));
    const int month = number(parts.at(2));
    if (!weekday || month < 1 || month > 12)
        return {};
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    const QString ordinal = parts.at(0).toLower();
    if (ordinal == QLatin1String("last")) {
        QDate d = first.addDays(first.daysInMonth() - 1);
        while (d.dayOfWeek() != weekday)
            d = d.addDays(-1);
        return d;
    }
    static const char *const ordinals[] = {"1st", "2nd", "3rd", "4th", "5th"};
    for (int n = 1; n <= 5; ++n) {
        if (ordinal != QLatin1String(ordinals[n - 1]))
            continue;
        // The first such weekday, then whole weeks on while the month lasts.
        const QDate d = first.addDays((weekday - first.dayOfWeek() + 7) % 7 + 7 * (n - 1));
        return d.month() == month ? d : QDate();
    }
    return {};
}

// last-WKD-before-MM-DD: the latest such weekday strictly before the day (or before the
// month's last day when the month is shorter).
QDate lastWeekdayBefore(const QStringList &parts, int year)
{
    const int weekday = weekdayNumber(parts.at(1));
    const int month = number(parts.at(3));
    const int day = number(parts.at(4));
    if (!weekday || month < 1 || month > 12 || day < 1)
        return {};
    QDate reference(year, month, day);
    if (!reference.isValid()) {
        const QDate first(year, month, 1);
        if (!first.isValid())
            return {};
        reference = first.addDays(first.daysInMonth() - 1);
    }
    QDate d = reference.addDays(-1);
    while (d.dayOfWeek() != weekday)
        d = d.addDays(-1);
    return d;
}

// WKD-D1-to-D2-MM: the first such weekday among the days D1 to D2 of the month. A month
// has no day above 31, so a longer range is refused rather than walked.
QDate firstWeekdayInRange(const QStringList &parts, int year)
{
    const int weekday = weekdayNumber(parts.at(0));
    const int from = number(parts.at(1));
    const int to = number(parts.at(3));
    const int month = number(parts.at(4));
    if (!weekday || from < 1 || to < from || to > 31 || month < 1)
        return {};
    for (int day = from; day <= to; ++day) {
        const QDate d(year, month, day);
        if (d.isValid() && d.dayOfWeek() == weekday)
            return d;
    }
    return {};
}

} // namespace

QDate easterSunday(int year)
{
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451, n = h + l - 7 * m + 114;
    return QDate(year, n / 31, n % 31 + 1);
}

QDate orthodoxEasterSunday(int year)
{
    const int a = year % 4, b = year % 7, c = year % 19;
    const int d = (19 * c + 15) % 30, e = (2 * a + 4 * b - d + 34) % 7, n = d + e + 114;
    // The computus gives a day of the Julian calendar; the day number carries it over
    // whatever the gap to the Gregorian calendar is in that century.
    return QDate::fromJulianDay(julianCalendarToJulianDay(year, n / 31, n % 31 + 1));
}

QDate HolidayEngine::evaluateHolidayRule(const QString &rule, int year) const
{
    // MM-DD. A valid month and day settle the rule even when the date does not exist
    // that year (29 February).
    if (rule.size() == 5 && rule.at(2) == QLatin1Char('-')) {
        const int month = number(rule.left(2));
        const int day = number(rule.mid(3, 2));
        if (month >= 1 && month <= 12 && day >= 1 && day <= 31)
            return QDate(year, month, day);
    }
    if (rule.startsWith(QLatin1String("easter")))
        return easterSunday(year).addDays(rule.size() > 6 ? number(rule.mid(6)) : 0);
    if (rule.startsWith(QLatin1String("orthodox")))
        return orthodoxEasterSunday(year).addDays(rule.size() > 8 ? number(rule.mid(8)) : 0);
    if (rule.startsWith(QLatin1String("hebrew-"))) {
        const QStringList parts = rule.mid(7).split(QLatin1Char('-'));
        if (parts.size() == 2) {
            const int day = number(parts.at(0));
            const int month = hebrewMonthNumber(parts.at(1));
            if (day >= 1 && month >= 1)
                return hebrewDateInGregorianYear(day, month, year);
        }
    }
    if (rule.startsWith(QLatin1String("hijri-"))) {
        const QStringList parts = rule.mid(6).split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (parts.size() >= 2) {
            const int day = number(parts.at(0));
            const int month = hijriMonthNumber(parts.mid(1).join(QLatin1Char('-')));
            if (day >= 1 && month >= 1)
                return hijriDateInGregorianYear(day, month, year);
        }
    }
    if (rule.startsWith(QLatin1String("chinese-"))) {
        const QStringList parts = rule.mid(8).split(QLatin1Char('-'));
        if (parts.size() == 2) {
            const int month = number(parts.at(0));
            const int day = number(parts.at(1));
            if (month >= 1 && day >= 1)
                return chineseDateInGregorianYear(month, day, year);
        }
    }
    if (rule.startsWith(QLatin1String("hindu-")))
        return hinduFestivalInGregorianYear(rule.mid(6), year);
    // solar-term-NN: 01 (Beginning of Spring) to 24 (Major Cold).
    if (rule.startsWith(QLatin1String("solar-term-"))) {
        const QString digits = rule.mid(11);
        bool ok = false;
        const int term = digits.toInt(&ok, 10);
        if (ok && digits.size() <= 2 && digits.at(0).isDigit())
            return solarTermInGregorianYear(term, year);
        return {};
    }
    const QStringList parts = rule.split(QLatin1Char('-'));
    if (parts.size() == 3)
        return nthWeekday(parts, year);
    if (parts.size() == 5) {
        if (parts.at(0).toLower() == QLatin1String("last") && parts.at(2).toLower() == QLatin1String("before"))
            return lastWeekdayBefore(parts, year);
        if (parts.at(2).toLower() == QLatin1String("to"))
            return firstWeekdayInRange(parts, year);
    }
    return {};
}
