#pragma once

#include "model/larkgid.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTime>

class LarkEdit;
class LarkModel;
struct DateValue;
struct FolderValueDetails;

// What items dropped on the calendar do: give each a dated child (the item
// stays where it was), or move their own dates into the target's date folder.
// Each runs inside the caller's edit.

// The items of a drop, each once in first-seen order: a line of a contact
// stands for the contact, unknown gids are left out.
QList<LarkGid> distinctDropItems(const LarkModel &model, const QList<LarkGid> &gids);

// A child under each parent with the text at the same place, dated in the
// folder. The children made, in order; empty when one could not be made.
QList<LarkGid> addDatedChildren(LarkEdit &edit, const QList<LarkGid> &parents, const QStringList &texts,
                                LarkGid folder, const DateValue &value);

// The items get the date in a date folder: an item dated in another date
// folder (the Appointments folder first, then the tickler folders) moves its
// date from there, the others are dated where they stand. moved gets the
// items that have the new date; a group the document refused (its folders
// no longer fit) sets refused and leaves the others to go on.
struct DateMove
{
    QList<LarkGid> moved;
    bool fromOtherFolder = false;
    bool refused = false;
};
// An item already dated in the folder keeps its value there and moves by the
// days from the occurrence it was dragged from (fromDate; invalid: its base
// date) to date: its times, span, tickler flag and recurrence stay.
// With toTime (a drop on a time of the day grid) such a value also starts at
// time and keeps its length.
bool moveItemsDateValues(LarkEdit &edit, LarkGid folder, const QList<LarkGid> &gids, const QDate &date,
                         const QTime &time, int minutes, DateMove *result, const QDate &fromDate = QDate(),
                         bool toTime = false);

// A date value moved by days: the leading date of the text shifts and what
// follows it stays; a recurrence's end shifts with it and a weekly pattern
// turns with its days, so every occurrence lands the same number of days
// later. False when the text holds no date.
bool shiftDateValue(const QString &text, const FolderValueDetails &details, qint64 days, DateValue *shifted);

// The value starting at startMinute of its own day, as long as it was (a
// point in time stays one); a value without times lasts fallbackMinutes. It
// ends within the day. The rest of the details stay.
void retimeDateValue(DateValue *value, int startMinute, int fallbackMinutes);

// The items take their place in the folder's own top-level list after
// insertAfter (0: at its front), in their order.
bool placeInTopLevelList(LarkEdit &edit, LarkGid folder, const QList<LarkGid> &items, LarkGid insertAfter);

// An appointment dragged to another time of the day grid: a nested one comes
// out to the top level, and its value in the folder takes the new text and
// times.
bool moveAppointment(LarkEdit &edit, LarkGid item, LarkGid folder, const QString &text,
                     const FolderValueDetails &details);
