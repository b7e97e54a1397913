#include "items/values/naturaldate.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

// Dates the program can store and show; anything further counts as no date.
QDate withinYears(const QDate &d)
{
    return d.isValid() && d.year() >= kMinYear && d.year() <= kMaxYear ? d : QDate();
}

// r plus days, or invalid when that leaves the years the program keeps. The
// sum is taken in 64 bits so that "in 999999999 weeks" cannot wrap around.
QDate addDaysWithin(const QDate &r, qint64 days)
{
    static const qint64 first = QDate(kMinYear, 1, 1).toJulianDay();
    static const qint64 last = QDate(kMaxYear, 12, 31).toJulianDay();
    const qint64 jd = r.toJulianDay() + days;
    return jd < first || jd > last ? QDate() : QDate::fromJulianDay(jd);
}

// r plus months, the day held to the target month's length as
// QDate::addMonths does, or invalid outside the years the program keeps.
QDate addMonthsWithin(const QDate &r, qint64 months)
{
    if (r.year() < kMinYear)
        return {};
    const qint64 index = qint64(r.year()) * 12 + (r.month() - 1) + months;
    const qint64 year = index / 12;
    if (year < kMinYear || year > kMaxYear)
        return {};
    const int month = int(index % 12) + 1;
    const int day = std::min(r.day(), QDate(int(year), month, 1).daysInMonth());
    return QDate(int(year), month, day);
}

// (year of r, month, day), or the next year's when that is not a day or is
// already past: a date written without a year means the next one to come.
QDate nextOccurrence(const QDate &r, int month, int day)
{
    const QDate thisYear(r.year(), month, day);
    if (thisYear.isValid() && thisYear >= r)
        return withinYears(thisYear);
    return withinYears(QDate(r.year() + 1, month, day));
}

QDate afterUnits(const QDate &r, const QString &countText, const QString &unitText)
{
    const qint64 n = countText.toInt(); // 0 when it does not fit an int
    const QString unit = unitText.toLower();
    if (unit.startsWith(QLatin1String("day")))
        return addDaysWithin(r, n);
    if (unit.startsWith(QLatin1String("week")))
        return addDaysWithin(r, 7 * n);
    return addMonthsWithin(r, n);
}

// A time is an hour of the clock and a minute of the hour; "at 25" or "at
// 7:99" name none, though their words still leave the title.
void readTime(const QRegularExpressionMatch &m, NaturalDateResult &out)
{
    const int hour = m.captured(1).toInt();
    const int minute = m.hasCaptured(2) && !m.captured(2).isEmpty() ? m.captured(2).toInt() : 0;
    const QString suffix = m.captured(3).toLower();
    const bool twelveHour = !suffix.isEmpty();
    const bool valid = minute <= 59 && (twelveHour ? hour >= 1 && hour <= 12 : hour <= 23);
    if (!valid)
        return;
    int h = hour;
    if (suffix == QLatin1String("pm") && h < 12)
        h += 12;
    if (suffix == QLatin1String("am") && h == 12)
        h = 0;
    out.hour = h;
    out.minute = minute;
}

// Full English names and their first three letters, numbered from 1 in
// list order.
QHash<QString, int> numberedNames(std::initializer_list<const char *> names)
{
    QHash<QString, int> table;
    int n = 0;
    for (const char *name : names) {
        const QString full = QString::fromLatin1(name);
        table.insert(full, ++n);
        table.insert(full.left(3), n);
    }
    return table;
}

enum class Rule {
    Time,
    Today,
    Tomorrow,
    Yesterday,
    NextWeekOrMonth,
    NextWeekday,
    Weekday,
    InUnits,
    UnitsFromNow,
    MonthAndDay,
    YearMonthDay,
    MonthSlashDay,
};

struct Pattern
{
    Rule rule;
    QRegularExpression re;
};

const std::array<Pattern, 12> &patterns()
{
    const auto ci = QRegularExpression::CaseInsensitiveOption;
    const auto cs = QRegularExpression::NoPatternOption;
    static const std::array<Pattern, 12> all = {{
        {Rule::Time, QRegularExpression(QStringLiteral("\\bat\\s+(\\d{1,2})(?::(\\d{2}))?\\s*(am|pm)?\\b"), ci)},
        {Rule::Today, QRegularExpression(QStringLiteral("\\btoday\\b"), ci)},
        {Rule::Tomorrow, QRegularExpression(QStringLiteral("\\btomorrow\\b"), ci)},
        {Rule::Yesterday, QRegularExpression(QStringLiteral("\\byesterday\\b"), ci)},
        {Rule::NextWeekOrMonth, QRegularExpression(QStringLiteral("\\bnext\\s+(week|month)\\b"), ci)},
        {Rule::NextWeekday,
         QRegularExpression(QStringLiteral("\\bnext\\s+(monday|tuesday|wednesday|thursday|friday|saturday|sunday"
                                           "|mon|tue|wed|thu|fri|sat|sun)\\b"),
                            ci)},
        {Rule::Weekday,
         QRegularExpression(QStringLiteral("\\b(monday|tuesday|wednesday|thursday|friday|saturday|sunday)\\b"), ci)},
        {Rule::InUnits, QRegularExpression(QStringLiteral("\\bin\\s+(\\d+)\\s+(days?|weeks?|months?)\\b"), ci)},
        {Rule::UnitsFromNow,
         QRegularExpression(QStringLiteral("\\b(\\d+)\\s+(days?|weeks?|months?)\\s+from\\s+now\\b"), ci)},
        {Rule::MonthAndDay,
         QRegularExpression(QStringLiteral("\\b(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|jun(?:e)?"
                                           "|jul(?:y)?|aug(?:ust)?|sep(?:tember)?|oct(?:ober)?|nov(?:ember)?"
                                           "|dec(?:ember)?)\\s+(\\d{1,2})(?:st|nd|rd|th)?\\b"),
                            ci)},
        {Rule::YearMonthDay, QRegularExpression(QStringLiteral("\\b(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})\\b"), cs)},
        {Rule::MonthSlashDay, QRegularExpression(QStringLiteral("\\b(\\d{1,2})/(\\d{1,2})\\b"), cs)},
    }};
    return all;
}

// The date one matched rule gives, invalid when its values name no day.
QDate dateOf(Rule rule, const QRegularExpressionMatch &m, const QDate &r)
{
    switch (rule) {
    case Rule::Today: return withinYears(r);
    case Rule::Tomorrow: return addDaysWithin(r, 1);
    case Rule::Yesterday: return addDaysWithin(r, -1);
    case Rule::NextWeekOrMonth:
        return m.captured(1).toLower() == QLatin1String("week") ? addDaysWithin(r, 7) : addMonthsWithin(r, 1);
    case Rule::NextWeekday:
    case Rule::Weekday:
        return withinYears(NaturalDateParser::nextWeekday(r, NaturalDateParser::weekdayFromName(m.captured(1))));
    case Rule::InUnits:
    case Rule::UnitsFromNow: return afterUnits(r, m.captured(1), m.captured(2));
    case Rule::MonthAndDay: {
        const int month = NaturalDateParser::monthFromName(m.captured(1));
        const int day = m.captured(2).toInt();
        return month != 0 && day >= 1 && day <= 31 ? nextOccurrence(r, month, day) : QDate();
    }
    case Rule::YearMonthDay: {
        const int month = m.captured(2).toInt();
        const int day = m.captured(3).toInt();
        return month >= 1 && month <= 12 && day >= 1 && day <= 31
            ? withinYears(QDate(m.captured(1).toInt(), month, day))
            : QDate();
    }
    case Rule::MonthSlashDay: {
        const int month = m.captured(1).toInt();
        const int day = m.captured(2).toInt();
        return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? nextOccurrence(r, month, day) : QDate();
    }
    case Rule::Time: break;
    }
    return {};
}

} // namespace

QTime NaturalDateResult::startTime() const
{
    return hasTime() ? QTime(hour, minute) : QTime();
}

QTime NaturalDateResult::endTime() const
{
    if (!hasTime())
        return {};
    const int end = std::min(hour * 60 + minute + 60, 23 * 60 + 59);
    return QTime(end / 60, end % 60);
}

QString NaturalDateResult::appointmentValueText() const
{
    if (!hasDate())
        return {};
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (!hasTime())
        return day;
    const QTime start = startTime();
    const QTime end = endTime();
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1 %2:%3-%4:%5").arg(day, two(start.hour()), two(start.minute()), two(end.hour()),
                                                 two(end.minute()));
}

int NaturalDateParser::weekdayFromName(const QString &name)
{
    static const QHash<QString, int> table =
        numberedNames({"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"});
    return table.value(name.toLower(), 0);
}

int NaturalDateParser::monthFromName(const QString &name)
{
    static const QHash<QString, int> table =
        numberedNames({"january", "february", "march", "april", "may", "june", "july", "august", "september",
                       "october", "november", "december"});
    return table.value(name.toLower(), 0);
}

QDate NaturalDateParser::nextWeekday(const QDate &from, int weekday)
{
    if (!from.isValid() || weekday < 1 || weekday > 7)
        return {};
    const int ahead = (weekday - from.dayOfWeek() + 7) % 7;
    return from.addDays(ahead == 0 ? 7 : ahead);
}

NaturalDateResult NaturalDateParser::parse(const QString &text, const QDate &reference)
{
    NaturalDateResult out;
    QString s = text.trimmed();
    for (const Pattern &p : patterns()) {
        if (p.rule != Rule::Time && out.date.isValid())
            break; // the time rule comes first; a found date ends the rest
        const bool countsFromReference = p.rule != Rule::Time && p.rule != Rule::YearMonthDay;
        if (countsFromReference && !reference.isValid())
            continue;
        const QRegularExpressionMatch m = p.re.match(s);
        if (!m.hasMatch())
            continue;
        // The words go even when their values name no day or time: they were
        // meant as one, not as part of the title.
        if (p.rule == Rule::Time)
            readTime(m, out);
        else
            out.date = dateOf(p.rule, m, reference);
        s.remove(m.capturedStart(0), m.capturedLength(0));
    }

    static const QRegularExpression leading(QStringLiteral("^[\\s,.\\-]+"));
    static const QRegularExpression trailing(QStringLiteral("[\\s,.\\-]+$"));
    QString title = s.simplified();
    title.remove(leading);
    title.remove(trailing);
    out.title = title.trimmed();
    return out;
}
