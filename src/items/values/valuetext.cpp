#include "items/values/valuetext.h"

#include "items/values/datetext.h"
#include "items/values/formatcodes.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Half away from zero into 32 bits. Values beyond the range (or not a number)
// are held at its ends, so an absurd stored value still prints instead of
// overflowing the conversion.
int roundToInt(double x)
{
    if (std::isnan(x))
        return 0;
    const double r = x >= 0 ? x + 0.5 : x - 0.5;
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

QString generalForm(double x)
{
    return QString::asprintf("%.7G", x);
}

// The display pattern of each date code from 1; codes 20 and 21 share theirs.
const char *const kDatePatterns[] = {
    "M/d/yy",      "M/d",         "MM/dd/yy",     "MMM/dd",       "MMM/dd/yy",  "M-d-yy",
    "M-d",         "MM-dd-yy",    "MMM-dd",       "MMM-dd-yy",    "M.d.yy",     "M.d",
    "MM.dd.yy",    "MMM.dd",      "MMM.dd.yy",    "MMM d, yyyy",  "MMMM d, yyyy", "d-MMM-yyyy",
    "d MMMM yyyy", "M/d/yy h:mm AP", "M/d/yy h:mm AP",
};
static_assert(sizeof(kDatePatterns) / sizeof(kDatePatterns[0]) == FormatCodes::LastDateFormat);

} // namespace

QString formatNumberValue(double x, int code)
{
    using namespace FormatCodes;
    const QLocale locale = QLocale::system();
    switch (code) {
    case NumberInteger:
    case NumberThousandsInteger:
        return locale.toString(roundToInt(x));
    case NumberTwoDecimals:
    case NumberThousandsTwoDecimals:
        return locale.toString(x, 'f', 2);
    case NumberFourDecimals:
        return locale.toString(x, 'f', 4);
    case NumberCurrency:
        return locale.toCurrencyString(x, locale.currencySymbol(QLocale::CurrencySymbol));
    case NumberCurrencyInteger:
        return locale.toCurrencyString(double(roundToInt(x)), locale.currencySymbol(QLocale::CurrencySymbol));
    case NumberPercentOneDecimal:
        return locale.toString(x * 100, 'f', 1) + QLatin1Char('%');
    case NumberPercentTwoDecimals:
        return locale.toString(x * 100, 'f', 2) + QLatin1Char('%');
    case NumberScientific:
        return QString::asprintf("%.2E", x);
    case NumberAccounting: {
        const QString text = locale.toString(std::fabs(x), 'f', 2);
        return x < 0 ? QStringLiteral("(%1)").arg(text) : text;
    }
    case NumberAccountingInteger: {
        // The sign comes from the value before rounding, so -0.3 reads (0).
        const qint64 r = roundToInt(x);
        const QString text = locale.toString(r < 0 ? -r : r);
        return x < 0 ? QStringLiteral("(%1)").arg(text) : text;
    }
    default:
        return generalForm(x);
    }
}

QString formatDateForDisplay(const QString &text, int code)
{
    // The default format (and a code this program does not know) shows the
    // interface language's short form, as the cell editor and the status bar do.
    const bool ownPattern = code > FormatCodes::DateDefault && code <= FormatCodes::LastDateFormat;
    if (!ownPattern) {
        // An appointment's "yyyy-MM-dd HH:mm-HH:mm" reads as its date and both times.
        QDate day;
        QTime start;
        QTime end;
        if (text.size() == 22 && text.at(10) == QLatin1Char(' ') && text.at(16) == QLatin1Char('-')) {
            day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
            start = QTime::fromString(text.mid(11, 5), QStringLiteral("HH:mm"));
            end = QTime::fromString(text.mid(17, 5), QStringLiteral("HH:mm"));
        }
        if (day.isValid() && start.isValid() && end.isValid()) {
            const QLocale locale = dateTextLocale();
            return dateText(day) + QLatin1Char(' ') + locale.toString(start, QLocale::ShortFormat) + QLatin1Char('-')
                + locale.toString(end, QLocale::ShortFormat);
        }
    }
    // Date and time are read apart (not as one local date-time), so a wall-clock
    // time inside a daylight-saving gap still shows.
    QDate date;
    QTime time;
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank > 0) {
        const QString day = text.left(blank);
        const QString clock = text.mid(blank + 1);
        date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
        if (date.isValid()) {
            time = QTime::fromString(clock, QStringLiteral("HH:mm"));
        } else {
            date = QDate::fromString(day, QStringLiteral("M/d/yyyy"));
            time = QTime::fromString(clock, QStringLiteral("h:mm AP"));
        }
        if (!time.isValid())
            date = QDate();
    } else {
        date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            date = QDate::fromString(text, QStringLiteral("M/d/yyyy"));
    }
    if (!date.isValid())
        return text;
    if (!ownPattern) {
        const QString day = dateText(date);
        return time.isValid() ? day + QLatin1Char(' ') + dateTextLocale().toString(time, QLocale::ShortFormat) : day;
    }
    const QString pattern = dateFormatPattern(code);
    const QLocale locale = QLocale::system();
    if (time.isValid())
        return locale.toString(QDateTime(date, time, Qt::UTC), pattern);
    // A date without a time of day writes only the date half of a timed
    // pattern: the cell appends the value's slot times after it.
    return locale.toString(date, code >= FormatCodes::DateWithTime ? pattern.section(QLatin1Char(' '), 0, 0) : pattern);
}

QString dateFormatPattern(int code)
{
    if (code <= FormatCodes::DateDefault || code > FormatCodes::LastDateFormat)
        return QString();
    return QLatin1String(kDatePatterns[code - 1]);
}

QString slotTimeText(int slot)
{
    if (slot <= 0)
        return QString();
    return QStringLiteral("%1:%2").arg((slot - 1) / 12).arg(((slot - 1) % 12) * 5, 2, 10, QLatin1Char('0'));
}
