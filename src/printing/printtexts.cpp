#include "printing/printtexts.h"

#include "items/values/datetext.h"
#include "items/values/valuetext.h"
#include "model/larkmodel.h"

#include <QDateTime>
#include <QLocale>

namespace {

constexpr int kLastDateFormat = 21;

bool isDateWithTimeRange(const QString &s)
{
    return s.size() >= 22 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-')
        && s.at(10) == QLatin1Char(' ') && s.at(13) == QLatin1Char(':') && s.at(16) == QLatin1Char('-')
        && s.at(19) == QLatin1Char(':');
}

QDateTime readPrintDateTime(const QString &text)
{
    QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
    for (const char *pattern : {"yyyy-MM-dd HH:mm", "M/d/yyyy", "M/d/yyyy h:mm AP"}) {
        if (dt.isValid())
            return dt;
        dt = QDateTime::fromString(text, QLatin1String(pattern));
    }
    if (dt.isValid())
        return dt;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

} // namespace

QString formatPrintTime(const QTime &time)
{
    if (!time.isValid())
        return QString();
    // English keeps the compact "5:00p"; another interface language writes the
    // time as it does everywhere else ("17:00", "오후 5:00").
    const QLocale locale;
    if (locale.language() != QLocale::C && locale.language() != QLocale::English)
        return locale.toString(time, QLocale::ShortFormat);
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QString::number(hour12) + QLatin1Char(':') + QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'))
        + (time.hour() < 12 ? QLatin1Char('a') : QLatin1Char('p'));
}

QString formatPrintTimeRange(const QTime &start, const QTime &end)
{
    const QString from = formatPrintTime(start);
    if (from.isEmpty())
        return QString();
    // An end earlier than the start is the next morning's (22:00 to 01:00), as
    // the calendar shows it; only a missing end, or one equal to the start,
    // stands for the usual hour.
    const QTime until = end.isValid() && end != start ? end : start.addSecs(3600);
    return from + QStringLiteral(" - ") + formatPrintTime(until);
}

QString formatPrintDate(const QString &stored, int dateFormat)
{
    if (dateFormat < 0 || dateFormat > kLastDateFormat)
        return stored;
    QString datePart = stored;
    QString tail;
    if (isDateWithTimeRange(stored)) {
        datePart = stored.left(16);
        tail = stored.mid(16);
    }
    const QDateTime dt = readPrintDateTime(datePart);
    if (!dt.isValid())
        return stored;
    // The default format prints the date as the cells show it.
    const QLocale locale = dateFormat == 0 ? dateTextLocale() : QLocale();
    QString text = dateFormat != 0         ? locale.toString(dt, dateFormatPattern(dateFormat))
                   : datePart.size() > 10 ? dateTimeText(dt)
                                          : dateText(dt.date());
    if (!tail.isEmpty()) {
        const QTime endTime = QTime::fromString(tail.mid(1), QStringLiteral("HH:mm"));
        if (endTime.isValid())
            text += QLatin1Char('-') + locale.toString(endTime, QLocale::ShortFormat);
    }
    return text;
}

QDate parsePrintDate(const QString &text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    QString word = (blank < 0 ? text : text.left(blank)).trimmed();
    if (word.isEmpty())
        return QDate();
    const qsizetype t = word.indexOf(QLatin1Char('T'));
    if (t > 0)
        word.truncate(t);
    // The stored form of every date value, read without a date parser: a
    // calendar print reads tens of thousands of them.
    if (word.size() == 10 && word.at(4) == QLatin1Char('-') && word.at(7) == QLatin1Char('-')) {
        auto digits = [&word](int from, int count) {
            int n = 0;
            for (int i = from; i < from + count; ++i) {
                const char16_t c = word.at(i).unicode();
                if (c < u'0' || c > u'9')
                    return -1;
                n = n * 10 + (c - u'0');
            }
            return n;
        };
        const int y = digits(0, 4);
        const int m = digits(5, 2);
        const int d = digits(8, 2);
        if (y >= 0 && m >= 0 && d >= 0)
            return QDate::isValid(y, m, d) ? QDate(y, m, d) : QDate();
    }
    for (const char *pattern : {"yyyy-MM-dd", "MM/dd/yyyy", "M/d/yyyy"}) {
        const QDate date = QDate::fromString(word, QLatin1String(pattern));
        if (date.isValid())
            return date;
    }
    return QDate();
}

QDate printDateValue(const LarkModel &model, quint64 itemGid, quint64 folderGid)
{
    const QVariant value = model.folderValue(itemGid, folderGid);
    if (value.isNull() || !value.isValid())
        return QDate();
    return parsePrintDate(value.toString());
}
