/*
 * Edits the am/pm marker inside a clock format as plain text, and holds a font list parser and a
 * day length formatter. The functions keep no state of their own: each takes its input and returns
 * a new value, so the caller must put the result back where the input came from.
 */
#include "settings/dialogs/clockformattext.h"

#include <QCoreApplication>
#include <QRegularExpression>

QStringList clockFormatPresets()
{
    return {QStringLiteral("dd/MM/yy h:mm AP"),  QStringLiteral("dd/M/yy h:mm AP"),
            QStringLiteral("dd/M/yyyy h:mm AP"), QStringLiteral("MM/dd/yyyy h:mm AP"),
            QStringLiteral("M/dd/yyyy h:mm AP"), QStringLiteral("yyyy-MM-dd HH:mm"),
            QStringLiteral("h:mm AP"),           QStringLiteral("HH:mm:ss"),
            QStringLiteral("ddd MMM d, h:mm AP"), QStringLiteral("ddd dd/MM/yy h:mm AP"),
            QStringLiteral("dd-MMM-yyyy HH:mm")};
}

bool clockFormatIsLowercase(const QString &format)
{
    return format.contains(QLatin1String("ap"));
}

bool clockFormatIsSingleLetter(const QString &format)
{
    return format.contains(QLatin1Char('A')) && !format.contains(QLatin1String("AP"))
        && !format.contains(QLatin1String("ap"));
}

QString clockFormatWithLowercase(const QString &format, bool lowercase)
{
    QString text = format;
    if (lowercase)
        text.replace(QLatin1String("AP"), QLatin1String("ap"));
    else
        text.replace(QLatin1String("ap"), QLatin1String("AP"));
    return text;
}

QString clockFormatWithSingleLetter(const QString &format, bool singleLetter, bool lowercase)
{
    QString text = format;
    if (singleLetter) {
        // Only the marker in the chosen case shrinks: with lowercase set, "h:mm ap" becomes "h:mm
        // a" while "h:mm AP" stays as it is.
        if (lowercase)
            text.replace(QLatin1String("ap"), QLatin1String("a"));
        else
            text.replace(QLatin1String("AP"), QLatin1String("A"));
        return text;
    }
    // Only a marker standing alone widens again: the "a" of "dddd" or of a quoted word
    // has letters beside it.
    static const QRegularExpression loneLower(QStringLiteral("(?<![a-zA-Z])a(?![a-zA-Z])"));
    // The look-around tests take up no characters, so the spaces or colons beside the letter
    // survive: "h:mm A" becomes "h:mm AP", and an existing "AP" does not match.
    static const QRegularExpression loneUpper(QStringLiteral("(?<![a-zA-Z])A(?![a-zA-Z])"));
    if (lowercase)
        text.replace(loneLower, QStringLiteral("ap"));
    else
        text.replace(loneUpper, QStringLiteral("AP"));
    return text;
}

QStringList parseDefaultFontList(const QString &text)
{
    QStringList fonts;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString family = part.trimmed();
        if (!family.isEmpty())
            fonts.append(family);
    }
    return fonts;
}

QString dayLengthText(int startMinutes, int endMinutes)
{
    int m = endMinutes - startMinutes;
    // From 22:00 to 06:00 is 360 - 1320 = -960, plus 1440 gives 480, shown as 8 hours. Equal times
    // give 1440, a full 24 hours.
    if (m <= 0)
        m += 1440;
    // 510 minutes leave a remainder of 30 and read as 8 hr 30 min; whole hours take the shorter
    // text.
    if (m % 60)
        return QCoreApplication::translate("DialogOptions", "Duration %1 hr %2 min").arg(m / 60).arg(m % 60);
    return QCoreApplication::translate("DialogOptions", "Duration %1 hours").arg(m / 60);
}
