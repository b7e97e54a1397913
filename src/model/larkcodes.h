#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The code tables of the item and folder records, with the names the program
// shows for them. Codes outside a table get the table's fallback.
namespace LarkCodes {

// "Check", "Date", "Number", "Text", "Pop-Up", "Lookup"; other codes "Text".
QString folderTypeName(int type);
// "Single Lookup" ... "Parent-Child"; codes above 5 read as 0.
QString relModeName(int relMode);
// "Blue", "Red", ... "Gray"; an unknown code gives an empty text.
QString ticklerColorName(int code);
// "Default", "Left", "Right", "Center"; an unknown code reads as "Default".
QString alignName(int code);

// The description of a recurrence: "Daily"/"Every %1 days" and so on.
// weekdays fills the weekday list of weekly recurrence; an interval below 2 reads
// as every one. Not recurring (or an unknown kind) gives an empty text.
QString recurrenceText(int recurringType, int interval, const QString &weekdays = QString());

// The choices the tickler dialog offers, in its order: (value, text).
QList<QPair<int, QString>> advanceWarningChoices();
QList<QPair<int, QString>> carryForwardChoices();

} // namespace LarkCodes
