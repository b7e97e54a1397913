#include "items/values/headerdateforms.h"

#include <QList>

namespace {

enum class HeaderDateField { Weekday, Day, Month, Year, Text };

struct HeaderDateToken
{
    HeaderDateField field;
    QString pattern; // as written in the pattern, quotes included
};

// A date pattern split into its fields and the literal text between them.
QList<HeaderDateToken> headerDateTokens(const QString &pattern)
{
    QList<HeaderDateToken> tokens;
    const auto addText = [&tokens](const QString &text) {
        if (!tokens.isEmpty() && tokens.last().field == HeaderDateField::Text)
            tokens.last().pattern += text;
        else
            tokens.append({HeaderDateField::Text, text});
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
            qsizetype j = i;
            while (j < pattern.size() && pattern.at(j) == c)
                ++j;
            const qsizetype n = j - i;
            HeaderDateField field = HeaderDateField::Year;
            if (c == QLatin1Char('d'))
                field = n >= 3 ? HeaderDateField::Weekday : HeaderDateField::Day;
            else if (c == QLatin1Char('M'))
                field = HeaderDateField::Month;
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

QString headerDatePattern(const QList<HeaderDateToken> &tokens)
{
    QString pattern;
    for (const HeaderDateToken &t : tokens)
        pattern += t.pattern;
    return pattern;
}

// Text that belongs to the field before it: the 年, 月 and 日 (or 년, 월, 일)
// that follow their numbers, not a separator.
bool isHeaderFieldSuffix(const HeaderDateToken &t)
{
    if (t.field != HeaderDateField::Text)
        return false;
    const QChar first = t.pattern.at(0) == QLatin1Char('\'') && t.pattern.size() > 1 ? t.pattern.at(1) : t.pattern.at(0);
    return first.script() == QChar::Script_Han || first.script() == QChar::Script_Hangul;
}

// Spaces and commas at either end of a pattern go with a field taken out.
QString trimmedHeaderPattern(QString pattern)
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
QString headerPatternWithout(const QString &pattern, HeaderDateField field)
{
    QList<HeaderDateToken> tokens = headerDateTokens(pattern);
    for (qsizetype i = 0; i < tokens.size();) {
        if (tokens.at(i).field != field) {
            ++i;
            continue;
        }
        const bool hasNext = i + 1 < tokens.size() && tokens.at(i + 1).field == HeaderDateField::Text;
        const bool hasPrevious = i > 0 && tokens.at(i - 1).field == HeaderDateField::Text;
        if (hasNext && (isHeaderFieldSuffix(tokens.at(i + 1)) || !hasPrevious || !isHeaderFieldSuffix(tokens.at(i - 1)))) {
            tokens.remove(i, 2);
        } else if (hasPrevious && !isHeaderFieldSuffix(tokens.at(i - 1))) {
            tokens.remove(i - 1, 2);
            --i;
        } else {
            tokens.remove(i);
        }
    }
    // Two literals left side by side read as one.
    QList<HeaderDateToken> merged;
    for (const HeaderDateToken &t : std::as_const(tokens)) {
        if (!merged.isEmpty() && t.field == HeaderDateField::Text && merged.last().field == HeaderDateField::Text)
            merged.last().pattern += t.pattern;
        else
            merged.append(t);
    }
    return trimmedHeaderPattern(headerDatePattern(merged));
}

QString headerPatternAbbreviated(const QString &pattern)
{
    QList<HeaderDateToken> tokens = headerDateTokens(pattern);
    for (HeaderDateToken &t : tokens) {
        if (t.field == HeaderDateField::Weekday && t.pattern.size() == 4)
            t.pattern = QStringLiteral("ddd");
        else if (t.field == HeaderDateField::Month && t.pattern.size() == 4)
            t.pattern = QStringLiteral("MMM");
    }
    return headerDatePattern(tokens);
}

QString headerPatternFourDigitYear(const QString &pattern)
{
    QList<HeaderDateToken> tokens = headerDateTokens(pattern);
    for (HeaderDateToken &t : tokens)
        if (t.field == HeaderDateField::Year)
            t.pattern = QStringLiteral("yyyy");
    return headerDatePattern(tokens);
}

QString headerQuotedLiteral(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

namespace HeaderDateForms {

QString longDate(const QLocale &locale) { return locale.dateFormat(QLocale::LongFormat); }

QString mediumDate(const QLocale &locale) { return headerPatternAbbreviated(longDate(locale)); }

QString dateWithoutWeekday(const QLocale &locale, bool abbreviated)
{
    const QString pattern = headerPatternWithout(longDate(locale), HeaderDateField::Weekday);
    return abbreviated ? headerPatternAbbreviated(pattern) : pattern;
}

QString weekdayDayMonth(const QLocale &locale)
{
    QList<HeaderDateToken> tokens = headerDateTokens(headerPatternWithout(longDate(locale), HeaderDateField::Year));
    for (HeaderDateToken &t : tokens)
        if (t.field == HeaderDateField::Month && t.pattern.size() == 4)
            t.pattern = QStringLiteral("MMM");
    return headerDatePattern(tokens);
}

QString numericDate(const QLocale &locale) { return headerPatternFourDigitYear(shortNumericDate(locale)); }

QString shortNumericDate(const QLocale &locale) { return locale.dateFormat(QLocale::ShortFormat); }

QString dayMonth(const QLocale &locale, bool abbreviated)
{
    return headerPatternWithout(dateWithoutWeekday(locale, abbreviated), HeaderDateField::Year);
}

QString numericDayMonth(const QLocale &locale)
{
    const QString pattern = headerPatternWithout(shortNumericDate(locale), HeaderDateField::Year);
    // German and the Nordic languages close a numeric day and month with the
    // dot that stood before the year ("24.12."); the others drop it ("24.12").
    const QLocale::Language language = locale.language();
    const bool keepsDot = language == QLocale::German || language == QLocale::Danish
        || language == QLocale::NorwegianBokmal || language == QLocale::Finnish;
    if (keepsDot && !pattern.endsWith(QLatin1Char('.')) && shortNumericDate(locale).contains(QStringLiteral(".y")))
        return pattern + QLatin1Char('.');
    return pattern;
}

QString monthName(const QLocale &locale, int month, bool abbreviated)
{
    return locale.standaloneMonthName(month, abbreviated ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString monthYear(const QLocale &locale, const QDate &date, bool abbreviated)
{
    // Without a day the month stands alone, so its name takes the standalone form.
    QList<HeaderDateToken> tokens = headerDateTokens(headerPatternWithout(dateWithoutWeekday(locale, false), HeaderDateField::Day));
    for (HeaderDateToken &t : tokens)
        if (t.field == HeaderDateField::Month && t.pattern.size() >= 3)
            t.pattern = headerQuotedLiteral(monthName(locale, date.month(), abbreviated || t.pattern.size() == 3));
    return locale.toString(date, headerDatePattern(tokens));
}

QString weekdayInitial(const QLocale &locale, int dayOfWeek)
{
    const int day = dayOfWeek % 7 == 0 ? 7 : dayOfWeek % 7;
    return locale.standaloneDayName(day, QLocale::NarrowFormat);
}

} // namespace HeaderDateForms
