#pragma once

#include "model/larkgid.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <vector>

class LarkDocument;

// When the next alarm of one open document is due, so that the once-a-second
// check reads a document's alarm table only when one may ring.
//
// It holds the document's unfired alarms with a readable trigger, ordered by
// their wall-clock time (see alarmWallTime): those whose item exists, or that
// belong to no item, are pending; those whose item is gone wait aside, costing
// no check anything, until an edit inserts that item again (an undo) or the
// document changes as a whole. It is built from the table on first use, and
// read again after any write of the table (itemAlarmsChanged), queued so that
// the write's edit has installed its model first. It follows the change
// record of dataChanged for items removed and inserted.
//
// It only says when to look: the check itself reads the rows and decides
// what is due, so an alarm the schedule has wrong is at most looked at once.
//
// A child of its document; GUI thread only.
class AlarmSchedule : public QObject
{
    Q_OBJECT
public:
    // One alarm as the schedule needs it.
    struct Row
    {
        int id = 0;
        LarkGid item = 0;
        qint64 wall = 0; // kNoAlarmWallTime when the trigger is empty or unreadable
        bool fired = false;
    };

    // The document's schedule, made and built from its table on first use;
    // null for null.
    static AlarmSchedule *of(LarkDocument *document);

    // Whether the earliest pending alarm is due at the wall-clock reading now.
    // Reads the table first when it was written since the last read.
    bool isDue(qint64 now);
    // The wall-clock time of the earliest pending alarm; kNoAlarmWallTime when
    // none is pending.
    qint64 nextDue();

    // Builds the schedule from the table now.
    void rebuild();
    // Builds it from rows the caller has just read from the table (and written
    // back, with the fired flags it set), which spares a second read.
    void rebuildFrom(const QList<Row> &rows);
    // The alarm's row was rewritten by the caller, which knew the schedule
    // current before: it takes the alarm's new place without reading the table.
    void replace(const Row &row);
    // True when the schedule matches the table as last read or told.
    bool isCurrent() const { return !m_stale; }

    // Alarms that rang while the file could not be written: they count as
    // fired until the program ends, unless their row changes meanwhile, so
    // that they do not ring again at every check. The trigger is the text the
    // row held when it rang.
    void keepFiredForSession(int id, const QString &trigger);
    bool firedForSession(int id, const QString &trigger) const;
    // True once per document: the first time the fired state of its alarms
    // could not be written, to tell the user.
    bool takeFiredStateLostNotice();

    qsizetype pendingCount() const { return qsizetype(m_pending.size()); }
    qsizetype waitingCount() const;
    // What the schedule holds on the heap, roughly, in bytes.
    qsizetype memoryUse() const;

private:
    explicit AlarmSchedule(LarkDocument &document);

    struct Entry
    {
        qint64 wall;
        int id;
        LarkGid item;
        bool operator<(const Entry &other) const
        {
            return wall != other.wall ? wall < other.wall : id < other.id;
        }
    };

    void ensureCurrent();
    void markStale();
    void onDataChanged();
    void insertPending(const Entry &entry);
    void removeId(int id);

    LarkDocument &m_document;
    std::vector<Entry> m_pending;                  // ascending wall time, then id
    QSet<LarkGid> m_pendingItems;                  // at least the items of m_pending
    QHash<LarkGid, std::vector<Entry>> m_waiting;  // by the missing item
    bool m_stale = true;
    bool m_rebuildQueued = false;
    QHash<int, QString> m_firedForSession; // id to the trigger text it rang at
    bool m_firedStateLostTold = false;
};
