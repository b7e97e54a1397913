#pragma once

#include "model/foldervaluedetails.h"
#include "model/larkgid.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QHash>
#include <QTime>

#include <vector>

class LarkModel;
struct LarkChange;
struct LarkNode;

// One item shown on one day because of its value in one date folder. The
// painters copy it freely.
struct CalendarEntry
{
    LarkGid itemGid = 0;
    LarkGid folderGid = 0;
    QDate date;           // the day this entry is shown on
    QString itemText;
    QString folderName;   // empty when the folder record is missing
    QTime startTime;      // invalid when the value has no time
    QTime endTime;
    bool hasTime = false; // the start came from the details or the value text
    bool inTicklerFolder = false;
};
// Its members move by memcpy, so the long lists a month of recurring series
// makes grow without moving each entry one by one.
Q_DECLARE_TYPEINFO(CalendarEntry, Q_RELOCATABLE_TYPE);

// The times of a date value: the start and end slots of the details first,
// else an "HH:mm" start (and "-HH:mm" end) after the date in the value text.
// Any output may be null. Every reader of appointment times goes through here
// so that the calendar, the day view and the busy bars agree.
void appointmentTimes(const FolderValueDetails &details, const QString &valueText, QTime *start, QTime *end,
                      bool *hasTime);

// The base date of a date folder's value text, read leniently: a leading
// "yyyy-MM-dd" (what the program writes, times may follow), then the whole
// text as "yyyy-MM-dd", "M/d/yyyy", "MM/dd/yyyy" or ISO 8601. Invalid when
// none reads.
QDate calendarBaseDate(const QString &valueText);

// Whether a value dated base, with these details, has an occurrence starting
// on candidate. The base date itself always counts (even past the recurrence's
// end); an interval below 2 means every period. No stored number drives a
// loop here, so any interval or type costs the same.
bool recurrenceOccursOn(const QDate &base, const FolderValueDetails &details, const QDate &candidate);

// Every entry of every day from..to inclusive, from every date folder: items
// in outline order (collapsed children included), each item's date folders in
// folder-table order, each value's base days before its recurring ones; then
// tickler entries are moved to the front, keeping their order. Empty for an
// invalid or reversed range. A stored span or interval never makes the work
// grow past the range (plus, for a recurring span, one year of lead-in).
QList<CalendarEntry> entriesInRange(const LarkModel &model, const QDate &from, const QDate &to);

// Every date value of a document read once, in the order the calendar lists
// entries (items in outline order, each item's date folders in folder-table
// order), so that a range asks only the dated values and not the whole
// outline. An edit that leaves the outline and the folders alone is applied in
// place, at the cost of the items it touched.
class CalendarValueIndex
{
public:
    void rebuild(const LarkModel &model);
    // Brings the index up to the model after change; a change it cannot apply
    // in place (the outline moved, folders changed, a newly dated item whose
    // place is unknown) rebuilds it.
    void apply(const LarkModel &model, const LarkChange &change);
    // Brings the values up to the model after change without putting them
    // back in outline order: an outline move, or an item dated for the first
    // time, keeps its values where they were or at the end. Enough for the
    // counts, which do not depend on order; the next apply rebuilds first.
    void applyValues(const LarkModel &model, const LarkChange &change);
    void clear();
    bool isBuilt() const { return m_built; }
    // Whether the list is in outline order, as entriesInRange needs it.
    bool isOrdered() const { return m_built && !m_orderStale; }
    qsizetype valueCount() const { return qsizetype(m_values.size()); }

    QList<CalendarEntry> entriesInRange(const QDate &from, const QDate &to) const;

    // Calls visit(day offset, item gid, folder gid, value text, item text,
    // details) for every value whose base date lies in from .. from + days - 1,
    // in list order; recurrences and spans are not followed.
    template<typename Visit>
    void forEachValueBasedIn(const QDate &from, int days, Visit visit) const
    {
        if (!from.isValid() || days < 1)
            return;
        const qint64 first = from.toJulianDay();
        for (const Value &v : m_values) {
            const qint64 k = v.baseDay - first;
            if (k >= 0 && k < days)
                visit(int(k), v.item, m_folders[std::size_t(v.folder)].gid, v.text, v.itemText, v.details);
        }
    }

private:
    struct Value
    {
        LarkGid item = 0;
        int folder = 0; // index into m_folders
        qint64 baseDay = 0;
        qint64 span = 0;
        QDate end; // of the recurrence; invalid for none
        FolderValueDetails details;
        QString text;
        QString itemText;
    };
    struct Folder
    {
        LarkGid gid = 0;
        QString name;
        bool tickler = false;
    };

    void readItem(const LarkNode &node, std::vector<Value> &out) const;
    void reindex();
    // Re-reads the items change touched in place; false when a walk of the
    // outline is needed instead (too many items, or a newly dated item while
    // the order must hold).
    bool splice(const LarkModel &model, const LarkChange &change, bool appendNew);

    std::vector<Folder> m_folders; // ascending gid
    std::vector<Value> m_values;   // collection order
    QHash<LarkGid, int> m_firstValue; // item gid -> its first record in m_values
    bool m_built = false;
    bool m_orderStale = false; // applyValues left the list out of outline order
    // The sizes of the last range's lists: the next range, usually the same
    // month again after an edit, reserves them instead of growing step by step.
    mutable qsizetype m_lastTicklerCount = 0;
    mutable qsizetype m_lastOtherCount = 0;
};

// The display order of entries within one day: tickler entries, then timed
// ones by start time, then the rest by folder, text and gid. Not a strict weak
// order when timed and untimed tickler entries mix, so sort with a merge sort
// (std::stable_sort), which stays within bounds whatever the comparator says.
bool calendarEntryLess(const CalendarEntry &a, const CalendarEntry &b);

// The first day of the week that holds d, with firstDay in Qt's numbering
// (1 Monday .. 7 Sunday; 0 is read as Sunday too).
QDate weekStartOf(const QDate &d, int firstDay);

// "9:05a", "12:30p", "12:15a": the calendar's short clock.
QString formatTime(const QTime &time);
// The start's text, and "-" and the end's when the end is valid and differs.
QString formatTimeRange(const QTime &start, const QTime &end);
