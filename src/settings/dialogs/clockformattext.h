#pragma once

#include <QString>
#include <QStringList>

// Text edits of a status-bar clock format (a Qt date-time format) made by the two
// am/pm boxes of the options dialog, and the other small parsers of its pages.
// Every test and replacement is case-sensitive and acts on the whole text.

// The formats the "..." menu of the clock field offers, in menu order.
QStringList clockFormatPresets();

// "Lowercase (am/pm)" starts ticked when the format holds "ap".
bool clockFormatIsLowercase(const QString &format);
// "Single letter (A/P)" starts ticked when the format holds "A" but neither "AP" nor "ap".
bool clockFormatIsSingleLetter(const QString &format);

// Lowercase ticked: "AP" becomes "ap"; unticked: "ap" becomes "AP".
QString clockFormatWithLowercase(const QString &format, bool lowercase);
// Single letter ticked: "ap" becomes "a" (lowercase) or "AP" becomes "A". Unticked: a lone
// "a" (or "A") with no ASCII letter beside it becomes "ap" (or "AP").
QString clockFormatWithSingleLetter(const QString &format, bool singleLetter, bool lowercase);

// The "Default fonts:" text: split at commas, each part trimmed, empty parts dropped.
QStringList parseDefaultFontList(const QString &text);

// The day-length note of the start and end pickers (minutes after midnight); an end
// at or before the start lies on the next day.
QString dayLengthText(int startMinutes, int endMinutes);
