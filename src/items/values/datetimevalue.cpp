#include "items/values/datetimevalue.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// Splits "date time" at the first blank and reads both halves. Parsing the two
// halves apart, rather than as one local date-time, keeps a wall-clock time that
// falls into a daylight-saving gap readable.
bool readDateAndTime(const QString &text, const QString &dateFormat, const QString &timeFormat,
                     QDate &date, QTime &start)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return false;
    const QDate d = QDate::fromString(text.left(blank), dateFormat);
    const QTime t = QTime::fromString(text.mid(blank + 1), timeFormat);
    if (!d.isValid() || !t.isValid())
        return false;
    date = d;
    start = t;
    return true;
}

bool readDate(const QString &text, const QString &format, QDate &date)
{
    const QDate d = QDate::fromString(text, format);
    if (!d.isValid())
        return false;
    date = d;
    return true;
}

} // namespace

bool parseDateTimeValue(const QString &text, QDate &date, QTime &start, QTime &end)
{
    date = QDate();
    start = QTime();
    end = QTime();

    static const QRegularExpression withRange(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})\\s+(\\d{2}:\\d{2})-(\\d{2}:\\d{2})$"));
    const QRegularExpressionMatch m = withRange.match(text);
    if (m.hasMatch()) {
        const QDate d = QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid()) {
            date = d;
            // An impossible time such as 25:00 stays invalid; the date still counts.
            start = QTime::fromString(m.captured(2), QStringLiteral("HH:mm"));
            end = QTime::fromString(m.captured(3), QStringLiteral("HH:mm"));
            return true;
        }
    }

    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid()) {
        date = iso.date();
        if (text.contains(QLatin1Char('T')) || text.contains(QLatin1Char(' ')))
            start = iso.time();
        return true;
    }

    if (readDateAndTime(text, QStringLiteral("yyyy-MM-dd"), QStringLiteral("HH:mm"), date, start))
        return true;
    if (readDate(text, QStringLiteral("yyyy-MM-dd"), date))
        return true;
    if (readDateAndTime(text, QStringLiteral("M/d/yyyy"), QStringLiteral("h:mm AP"), date, start))
        return true;
    if (readDateAndTime(text, QStringLiteral("M/d/yyyy"), QStringLiteral("H:mm"), date, start))
        return true;
    return readDate(text, QStringLiteral("M/d/yyyy"), date);
}

QDate parseDateValue(const QString &text)
{
    if (text.size() >= 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        const QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return d;
    }
    for (const char *format : {"yyyy-MM-dd", "M/d/yyyy", "MM/dd/yyyy"}) {
        const QDate d = QDate::fromString(text, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return QDate::fromString(text, Qt::ISODate);
}
