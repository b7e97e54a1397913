#pragma once

#include <QString>

// The display text of a number value in a number folder's format (the codes of
// FormatCodes::NumberFormatCode), in the system locale. Unknown codes write
// the general form.
QString formatNumberValue(double x, int code);

// The display text of a stored date value in a date folder's format (the codes
// of FormatCodes::DateFormatCode). The text is read as "yyyy-MM-dd",
// "yyyy-MM-dd HH:mm", "M/d/yyyy" or "M/d/yyyy h:mm AP". Code 0 and a code
// outside the table give the interface language's short date (dateText) and
// short time; a text in none of these forms is shown as it is stored.
QString formatDateForDisplay(const QString &text, int code);

// The display pattern of a date format code from 1 to 21, in Qt's date-time
// pattern syntax; empty for 0 (the locale's own form) and codes outside the table.
QString dateFormatPattern(int code);

// Slot numbers of a value's start and end times as text: slot 1 is "0:00",
// each further slot five minutes later; 0 or less gives an empty text.
QString slotTimeText(int slot);
