#pragma once

#include "model/larkgid.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class LarkDocument;

// A date or date and time read from text typed or imported in the usual forms:
// ISO 8601 (also with a start and end time, "2026-03-02 09:00-10:30", read by
// its start), "yyyy-MM-dd HH:mm", "M/d/yyyy h:mm AP", "M/d/yyyy", "M/d/yy",
// "MM/dd/yy", "d/M/yyyy" and the locale's short form. A two-digit year is put
// in the century that brings the date nearest to today; a four-digit year is
// kept. Invalid when nothing reads the text.
QDateTime parseDateTimeTolerant(const QString &text, const QDate &today);

// The date moved by days: calendar days, or business days (Monday to Friday;
// the start day does not count, so the result is always a weekday).
QDate moveDateBy(const QDate &date, int days, bool businessDaysOnly);

// What moving the dates of some items did.
struct MoveDatesResult
{
    int found = 0;      // values in date folders, an empty one included
    int moved = 0;
    int unreadable = 0; // left as they were
    bool failed = false; // the file refused the writes: nothing changed
};

// Moves every date the items hold, in every date folder, by days, as one
// undoable edit: each value keeps its time of day and its date details and is
// stored as "yyyy-MM-ddTHH:mm:ss". Values that read as no date stay and are
// logged. Nothing is written when nothing moves.
MoveDatesResult moveItemsDates(LarkDocument &document, const QList<LarkGid> &items, int days, bool businessDaysOnly,
                               const QDate &today);
