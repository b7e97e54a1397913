/*
 * Makes text fit to sit in one field or one line, by quoting it as CSV or by blanking the
 * characters that would break it up.
 */
#include "items/values/csvfield.h"

QString quoteCsvField(const QString &field, QChar delimiter)
{
    const bool needsQuotes = field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
        || field.contains(QLatin1Char('\r')) || (!delimiter.isNull() && field.contains(delimiter));
    if (!needsQuotes)
        return field;
    QString quoted = field;
    // Doubling comes before wrapping, or the outer quotes would be doubled too.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString replaceLineBreaksWithSpaces(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return result;
}
