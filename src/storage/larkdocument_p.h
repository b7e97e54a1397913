#pragma once

// Private to LarkDocument: the stored forms of texts, colours and dates that the
// larkdocument_*.cpp files share.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class LarkDB;
struct LarkNode;

namespace larkdoc {

// Empty texts are stored as '' rather than NULL, so that every reader of the
// file sees one form of "empty"; a NULL column reads back as an empty text.
inline QString textOrEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A folder value that holds nothing (what a script's nil stores, the item
// staying in the folder) is the one NULL of the value column, so that it
// reads back as nothing rather than as an empty text.
inline QString storedValueText(const QVariant &value)
{
    return value.isValid() ? textOrEmpty(value.toString()) : QString();
}

// "#rrggbb" in lower case, '' for an unset colour.
inline QString colorText(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("");
}

// '' or text that does not parse gives the unset colour.
inline QColor colorFromText(const QString &text)
{
    if (text.isEmpty())
        return QColor();
    const QColor color(text);
    return color.isValid() ? color : QColor();
}

inline QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("");
}

inline QDate dateFromText(const QString &text)
{
    return text.isEmpty() ? QDate() : QDate::fromString(text, Qt::ISODate);
}

inline QString dateTimeText(const QDateTime &dateTime)
{
    return dateTime.isValid() ? dateTime.toString(Qt::ISODate) : QStringLiteral("");
}

inline QDateTime dateTimeFromText(const QString &text)
{
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODate);
}

// Writes the item's own row, every column the model holds of it; its values,
// formatting and images are the caller's.
bool insertItemRow(LarkDB &db, const LarkNode &node);

} // namespace larkdoc
