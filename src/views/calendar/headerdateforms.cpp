#include "views/calendar/headerdateforms.h"

#include <QList>

namespace {

enum class DateField { Weekday, Day, Month, Year, Text };

struct DateToken
{
    DateField field;
    QString pattern; // as written in the pattern, quotes included
};

// A date pattern split into its fields and the literal text between them.
QList<DateToken> dateTokens(const QString &pattern)
{
    QList<DateToken> tokens;
    const auto addText = [&tokens](const QString &text) {
        if (!tokens.isEmpty() && tokens.last().field == DateField::Text)
            tokens.last().pattern += text;
        else
            tokens.append({DateField::Text, text});
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
            qsizetype j = i;
            while (j < pattern.size() && pattern.at(j) == c)
                ++j;
            const qsizetype n = j - i;
            DateField field = DateField::Year;
            if (c == QLatin1Char('d'))
                field = n >= 3 ? DateField::Weekday : DateField::Day;
            else if (c == QLatin1Char('M'))
                field = DateField::Month;
            tokens.append({field, pattern.mid(i, n)});
            i = j;
        } else if (c == QLatin1Char('\'')) {
            // A quoted literal runs to the next lone quote; '' inside it is a quote.
            qsizetype j = i + 1;
            while (j < pattern.size()) {
                if (pattern.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < pattern.size() && pattern.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            addText(pattern.mid(i, j + 1 - i));
            i = j + 1;
        } else {
            addText(QString(c));
            ++i;
        }
    }
    return tokens;
}

QString datePattern(const QList<DateToken> &tokens)
{
    QString pattern;
    for (const DateToken &t : tokens)
        pattern += t.pattern;
    return pattern;
}

// Text that belongs to the field before it: the 年, 月 and 日 (or 년, 월, 일)
// that follow their numbers, not a separator.
bool isFieldSuffix(const DateToken &t)
{
    if (t.field != DateField::Text)
        return false;
    const QChar first = t.pattern.at(0) == QLatin1Char('\'') && t.pattern.size() > 1 ? t.pattern.at(1) : t.pattern.at(0);
    return first.script() == QChar::Script_Han || first.script() == QChar::Script_Hangul;
}

// Spaces and commas at either end of a pattern go with a field taken out.
QString trimmedDatePattern(QString pattern)
{
    const auto loose = [](QChar c) { return c.isSpace() || c == QLatin1Char(','); };
    while (!pattern.isEmpty() && loose(pattern.front()))
        pattern.remove(0, 1);
    while (!pattern.isEmpty() && loose(pattern.back()))
        pattern.chop(1);
    return pattern;
}

// The pattern without one field: the field goes with its own suffix, else with
// the separator after it, else with the one before it.
QString withoutField(const QString &pattern, DateField field)
{
    QList<DateToken> tokens = dateTokens(pattern);
    for (qsizetype i = 0; i < tokens.size();) {
        if (tokens.at(i).field != field) {
            ++i;
            continue;
        }
        const bool hasNext = i + 1 < tokens.size() && tokens.at(i + 1).field == DateField::Text;
        const bool hasPrevious = i > 0 && tokens.at(i - 1).field == DateField::Text;
        if (hasNext && (isFieldSuffix(tokens.at(i + 1)) || !hasPrevious || !isFieldSuffix(tokens.at(i - 1)))) {
            tokens.remove(i, 2);
        } else if (hasPrevious && !isFieldSuffix(tokens.at(i - 1))) {
            tokens.remove(i - 1, 2);
            --i;
        } else {
            tokens.remove(i);
        }
    }
    // Two literals left side by side read as one.
    QList<DateToken> merged;
    for (const DateToken &t : std::as_const(tokens)) {
        if (!merged.isEmpty() && t.field == DateField::Text && merged.last().field == DateField::Text)
            merged.last().pattern += t.pattern;
        else
            merged.append(t);
    }
    return trimmedDatePattern(datePattern(merged));
}

QString abbreviatedNames(const QString &pattern)
{
    QList<DateToken> tokens = dateTokens(pattern);
    for (DateToken &t : tokens) {
        if (t.field == DateField::Weekday && t.pattern.size() == 4)
            t.pattern = QStringLiteral("ddd");
        else if (t.field == DateField::Month && t.pattern.size() == 4)
            t.pattern = QStringLiteral("MMM");
    }
    return datePattern(tokens);
}

QString fourDigitYear(const QString &pattern)
{
    QList<DateToken> tokens = dateTokens(pattern);
    for (DateToken &t : tokens)
        if (t.field == DateField::Year)
            t.pattern = QStringLiteral("yyyy");
    return datePattern(tokens);
}

QString quotedLiteral(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

namespace HeaderDateForms {

QString longDate(const QLocale &locale) { return locale.dateFormat(QLocale::LongFormat); }

QString mediumDate(const QLocale &locale) { return abbreviatedNames(longDate(locale)); }

QString dateWithoutWeekday(const QLocale &locale, bool abbreviated)
{
    const QString pattern = withoutField(longDate(locale), DateField::Weekday);
    return abbreviated ? abbreviatedNames(pattern) : pattern;
}

QString numericDate(const QLocale &locale) { return fourDigitYear(shortNumericDate(locale)); }

QString shortNumericDate(const QLocale &locale) { return locale.dateFormat(QLocale::ShortFormat); }

QString dayMonth(const QLocale &locale, bool abbreviated)
{
    return withoutField(dateWithoutWeekday(locale, abbreviated), DateField::Year);
}

QString numericDayMonth(const QLocale &locale) { return withoutField(shortNumericDate(locale), DateField::Year); }

QString monthName(const QLocale &locale, int month, bool abbreviated)
{
    return locale.standaloneMonthName(month, abbreviated ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString monthYear(const QLocale &locale, const QDate &date, bool abbreviated)
{
    // Without a day the month stands alone, so its name takes the standalone form.
    QList<DateToken> tokens = dateTokens(withoutField(dateWithoutWeekday(locale, false), DateField::Day));
    for (DateToken &t : tokens)
        if (t.field == DateField::Month && t.pattern.size() >= 3)
            t.pattern = quotedLiteral(monthName(locale, date.month(), abbreviated || t.pattern.size() == 3));
    return locale.toString(date, datePattern(tokens));
}

} // namespace HeaderDateForms
