#include "items/values/datetimevalue.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// The value of count ASCII digits at from, or -1 when one of them is not one.
int asciiNumber(QStringView text, qsizetype from, int count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "yyyy-MM-dd" in ASCII digits, read without the general pattern reader: a
// day view or a move reads thousands of stored dates, and the reader builds
// a parser per call. The result is what that reader gives for such a text;
// false (and nothing read) for any other text, which goes the general road.
bool readIsoDateQuickly(QStringView text, QDate &date)
{
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return false;
    const int year = asciiNumber(text, 0, 4);
    const int month = asciiNumber(text, 5, 2);
    const int day = asciiNumber(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return false;
    date = QDate(year, month, day);
    return true;
}

// "HH:mm" in ASCII digits, as readIsoDateQuickly.
bool readTimeQuickly(QStringView text, QTime &time)
{
    if (text.size() != 5 || text.at(2) != u':')
        return false;
    const int hour = asciiNumber(text, 0, 2);
    const int minute = asciiNumber(text, 3, 2);
    if (hour < 0 || minute < 0)
        return false;
    time = QTime(hour, minute);
    return true;
}

QDate readIsoDate(QStringView text)
{
    QDate date;
    if (readIsoDateQuickly(text, date))
        return date;
    return QDate::fromString(text.toString(), QStringLiteral("yyyy-MM-dd"));
}

QTime readTime(QStringView text)
{
    QTime time;
    if (readTimeQuickly(text, time))
        return time;
    return QTime::fromString(text.toString(), QStringLiteral("HH:mm"));
}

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
    // No form reads an empty text; items without a value are the most common.
    if (text.isEmpty())
        return false;

    static const QRegularExpression withRange(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})\\s+(\\d{2}:\\d{2})-(\\d{2}:\\d{2})$"));
    const QRegularExpressionMatch m = withRange.match(text);
    if (m.hasMatch()) {
        const QDate d = readIsoDate(m.capturedView(1));
        if (d.isValid()) {
            date = d;
            // An impossible time such as 25:00 stays invalid; the date still counts.
            start = readTime(m.capturedView(2));
            end = readTime(m.capturedView(3));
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
    if (text.isEmpty())
        return QDate();
    if (text.size() >= 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        const QDate d = readIsoDate(QStringView(text).left(10));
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
