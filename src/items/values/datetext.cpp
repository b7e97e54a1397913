/*
 * Writes and reads dates in the short form of one process-wide language code. Writing goes through
 * dateTextLocale(), which turns the code into a locale on each call, so a changed language shows
 * at once. Reading is a chain of attempts that ends at the first valid date: the caller's pattern,
 * the locale's short pattern, two looser variants of it, then a fixed list. Two-digit years pass
 * through nearestCentury() on the way out.
 */
#include "items/values/datetext.h"

#include <QDateTime>

#include <mutex>

namespace {

// Guards g_dateTextLanguage; setDateTextLanguage() and dateTextLocale() both take it, so dates may
// be formatted on one thread while another sets the language.
std::mutex g_dateTextMutex;
QString g_dateTextLanguage = QStringLiteral("en");

bool shortYearPattern(const QString &pattern)
{
    // "yyyy" contains "yy" as well, so the second test is what singles out the two-digit form.
    return pattern.contains(QLatin1String("yy")) && !pattern.contains(QLatin1String("yyyy"));
}

// The pattern with numeric days and months of one or two digits and the year
// of the given width, so "19.12.26", "19.12.2026" and "1.2.26" all read in a
// "dd.MM.yy" locale. Month and day names are left as they are.
QString lenientPattern(const QString &pattern, int yearDigits)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('\'')) {
            // A quoted literal is copied through to its closing quote.
            const qsizetype close = pattern.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close + 1;
            out += pattern.mid(i, end - i);
            i = end;
            continue;
        }
        // Runs of three or more are names and fall to the last branch unchanged; "dd.MM.yy" with
        // yearDigits 4 comes out as "d.M.yyyy".
        if ((c == QLatin1Char('d') || c == QLatin1Char('M')) && run <= 2)
            out += c;
        else if (c == QLatin1Char('y'))
            out += QString(yearDigits, QLatin1Char('y'));
        else
            out += pattern.mid(i, run);
        i += run;
    }
    return out;
}

// Qt reads a two-digit year as 1900..1999; the date is moved a century on
// when that lands nearer today, so "26" means 2026 and "98" still 1998.
QDate nearestCentury(const QDate &date, const QDate &today)
{
    if (!date.isValid() || date.year() < 1900 || date.year() > 1999)
        return date;
    const QDate later = date.addYears(100);
    // On a tie the earlier date stays. An invalid today gives a distance of 0 both ways and so
    // also keeps the 1900s date.
    return later.isValid() && qAbs(today.daysTo(later)) < qAbs(today.daysTo(date)) ? later : date;
}

QDate readWith(const QString &text, const QString &pattern, const QDate &today)
{
    // The two-argument readDateText() passes an empty pattern, which makes this first attempt fail
    // and the locale's forms follow.
    if (pattern.isEmpty())
        return QDate();
    const QDate date = dateTextLocale().toDate(text, pattern);
    // Only a two-digit pattern may move the century; 1926 read through "yyyy" stays 1926.
    return shortYearPattern(pattern) ? nearestCentury(date, today) : date;
}

} // namespace

// Codes are compared exactly, case included, so "DE" or "de_DE" ends up as English. AnyTerritory
// leaves the choice of country, and with it the short date form, to Qt.
QLocale localeForLanguage(const QString &code)
{
    if (code == QLatin1String("cn"))
        return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::AnyTerritory);
    if (code == QLatin1String("de"))
        return QLocale(QLocale::German, QLocale::AnyTerritory);
    if (code == QLatin1String("es"))
        return QLocale(QLocale::Spanish, QLocale::AnyTerritory);
    if (code == QLatin1String("fr"))
        return QLocale(QLocale::French, QLocale::AnyTerritory);
    if (code == QLatin1String("he"))
        return QLocale(QLocale::Hebrew, QLocale::AnyTerritory);
    if (code == QLatin1String("jp"))
        return QLocale(QLocale::Japanese, QLocale::AnyTerritory);
    if (code == QLatin1String("ko"))
        return QLocale(QLocale::Korean, QLocale::AnyTerritory);
    if (code == QLatin1String("pt"))
        return QLocale(QLocale::Portuguese, QLocale::AnyTerritory);
    if (code == QLatin1String("uk"))
        return QLocale(QLocale::Ukrainian, QLocale::AnyTerritory);
    return QLocale(QLocale::English, QLocale::AnyTerritory);
}

void setDateTextLanguage(const QString &languageCode)
{
    const std::lock_guard<std::mutex> lock(g_dateTextMutex);
    g_dateTextLanguage = languageCode;
}

QLocale dateTextLocale()
{
    QString code;
    {
        // The lock covers just the copy of the code; the locale is built after it is released.
        const std::lock_guard<std::mutex> lock(g_dateTextMutex);
        code = g_dateTextLanguage;
    }
    return localeForLanguage(code);
}

QString dateTextPattern()
{
    return dateTextLocale().dateFormat(QLocale::ShortFormat);
}

QString dateText(const QDate &date)
{
    return date.isValid() ? dateTextLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString dateTimeText(const QDateTime &moment)
{
    return dateTimeText(moment, dateTextLocale());
}

QString dateTimeText(const QDateTime &moment, const QLocale &locale)
{
    if (!moment.isValid())
        return QString();
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(moment.time(), QLocale::ShortFormat);
}

QDate readDateText(const QString &text, const QDate &today)
{
    return readDateText(text, QString(), today);
}

QDate readDateText(const QString &input, const QString &pattern, const QDate &today)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return QDate();
    QDate date = readWith(text, pattern, today);
    if (date.isValid())
        return date;
    const QString own = dateTextPattern();
    for (const QString &form : {own, lenientPattern(own, 2), lenientPattern(own, 4)}) {
        date = readWith(text, form, today);
        if (date.isValid())
            return date;
    }
    // Month-first forms stand before day-first ones: "25/12/2026" fits no month-first form and
    // gets through to "d/M/yyyy", while "3/4/2026" is March 4 unless the language's own form has
    // already read it as April 3.
    static const char *const fixedForms[] = {"yyyy-MM-dd", "M/d/yy",     "M/d/yyyy", "MM/dd/yy", "MM/dd/yyyy",
                                             "yyyy/MM/dd", "d-M-yyyy",   "d/M/yyyy", "d.M.yyyy"};
    for (const char *form : fixedForms) {
        const QString f = QLatin1String(form);
        date = QDate::fromString(text, f);
        if (date.isValid())
            return shortYearPattern(f) ? nearestCentury(date, today) : date;
    }
    return QDate();
}
