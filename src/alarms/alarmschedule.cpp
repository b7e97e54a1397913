/*
 * Keeps a document's unfired alarms in a sorted vector, so that asking for the next one looks at
 * its front alone, with the alarms of missing items in a hash beside it. A write of the alarm
 * table marks everything stale and queues one rebuild; a caller who asks sooner triggers it
 * through ensureCurrent. Edits of the outline read no table: onDataChanged moves entries between
 * the two containers as items go and return.
 */
#include "alarms/alarmschedule.h"

#include "storage/alarms.h"
#include "storage/larkdocument.h"

#include <algorithm>

AlarmSchedule *AlarmSchedule::of(LarkDocument *document)
{
    if (!document)
        return nullptr;
    if (auto *schedule = document->findChild<AlarmSchedule *>(QString(), Qt::FindDirectChildrenOnly))
        return schedule;
    // The constructor makes the document its parent, so the next call finds it by findChild and it
    // is deleted with the document.
    auto *schedule = new AlarmSchedule(*document);
    schedule->rebuild();
    return schedule;
}

AlarmSchedule::AlarmSchedule(LarkDocument &document)
    : QObject(&document)
    , m_document(document)
{
    connect(&document, &LarkDocument::itemAlarmsChanged, this, &AlarmSchedule::markStale);
    connect(&document, &LarkDocument::dataChanged, this, &AlarmSchedule::onDataChanged);
}

bool AlarmSchedule::isDue(qint64 now)
{
    const qint64 next = nextDue();
    return next != kNoAlarmWallTime && next <= now;
}

qint64 AlarmSchedule::nextDue()
{
    ensureCurrent();
    return m_pending.empty() ? kNoAlarmWallTime : m_pending.front().wall;
}

void AlarmSchedule::ensureCurrent()
{
    if (m_stale)
        rebuild();
}

void AlarmSchedule::rebuild()
{
    QList<Row> rows;
    if (m_document.isOpen()) {
        m_document.forEachItemAlarmRow([&](int id, int, LarkGid itemGid, const QString &trigger, int fired,
                                              const QString &) {
            const bool done = fired != 0 || firedForSession(id, trigger);
            rows.append(Row{id, itemGid, done ? kNoAlarmWallTime : alarmWallTimeOfText(trigger), done});
        });
    }
    // rebuildFrom clears m_stale, so the flag for a closed document has to be set after this call.
    rebuildFrom(rows);
    // A closed document is read again once it is open.
    m_stale = !m_document.isOpen();
}

void AlarmSchedule::rebuildFrom(const QList<Row> &rows)
{
    m_pending.clear();
    m_waiting.clear();
    m_pendingItems.clear();
    m_pending.reserve(size_t(rows.size()));
    for (const Row &row : rows) {
        if (row.fired || row.wall == kNoAlarmWallTime)
            continue;
        const Entry entry{row.wall, row.id, row.item};
        if (row.item == 0 || m_document.model().item(row.item)) {
            m_pending.push_back(entry);
            if (row.item != 0)
                m_pendingItems.insert(row.item);
        } else {
            m_waiting[row.item].push_back(entry);
        }
    }
    // Entries are appended unsorted above and sorted once; nextDue and insertPending both rely on
    // this order.
    std::sort(m_pending.begin(), m_pending.end());
    m_stale = false;
}

void AlarmSchedule::replace(const Row &row)
{
    // Removing the old entry first keeps each alarm to one entry at most, in m_pending or in
    // m_waiting. A fired or unreadable row is then simply gone.
    removeId(row.id);
    if (!row.fired && row.wall != kNoAlarmWallTime) {
        const Entry entry{row.wall, row.id, row.item};
        if (row.item == 0 || m_document.model().item(row.item))
            insertPending(entry);
        else
            m_waiting[row.item].push_back(entry);
    }
    m_stale = false;
}

void AlarmSchedule::keepFiredForSession(int id, const QString &trigger)
{
    m_firedForSession.insert(id, trigger);
}

bool AlarmSchedule::firedForSession(int id, const QString &trigger) const
{
    const auto found = m_firedForSession.constFind(id);
    // Comparing the text lets an alarm that was given another trigger ring again under the same
    // id.
    return found != m_firedForSession.cend() && *found == trigger;
}

bool AlarmSchedule::takeFiredStateLostNotice()
{
    if (m_firedStateLostTold)
        return false;
    m_firedStateLostTold = true;
    return true;
}

qsizetype AlarmSchedule::waitingCount() const
{
    qsizetype count = 0;
    for (const std::vector<Entry> &entries : m_waiting)
        count += qsizetype(entries.size());
    return count;
}

qsizetype AlarmSchedule::memoryUse() const
{
    qsizetype bytes = qsizetype(m_pending.capacity() * sizeof(Entry));
    // A hash node holds its key and value beside the bucket's share.
    bytes += m_pendingItems.capacity() * qsizetype(sizeof(LarkGid) + 2 * sizeof(void *));
    for (const std::vector<Entry> &entries : m_waiting)
        bytes += qsizetype(entries.capacity() * sizeof(Entry) + sizeof(std::vector<Entry>) + 2 * sizeof(void *));
    return bytes;
}

void AlarmSchedule::markStale()
{
    m_stale = true;
    // Several writes before the event loop runs share one queued rebuild.
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    // Read after the writing edit has finished, off the check's tick.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rebuild so that a later write can queue another. m_stale is
            // tested again because a check, rebuildFrom or replace may have brought the schedule
            // up to date meanwhile.
            m_rebuildQueued = false;
            if (m_stale && m_document.isOpen())
                rebuild();
        },
        Qt::QueuedConnection);
}

void AlarmSchedule::onDataChanged()
{
    // The coming rebuild reads the whole table, so following single changes would be wasted.
    if (m_stale)
        return;
    const LarkChange &change = m_document.lastChange();
    if (change.everything) {
        markStale();
        return;
    }
    // Alarms of removed items wait aside until their item comes back.
    bool removedAny = false;
    // A quick way out: m_pendingItems may hold items that have no pending alarm any more, but
    // never lacks one that has. A hit may thus move nothing, while a miss proves there is nothing
    // to move.
    for (LarkGid gid : change.itemsRemoved) {
        if (m_pendingItems.contains(gid)) {
            removedAny = true;
            break;
        }
    }
    if (removedAny) {
        // An item listed as removed but present in the model again keeps its alarms pending. The
        // predicate also files the entry under m_waiting, which works because remove_if calls it
        // exactly once per entry; the entries that stay keep their order.
        const auto gone = [&](const Entry &entry) {
            if (entry.item == 0 || !change.itemsRemoved.contains(entry.item) || m_document.model().item(entry.item))
                return false;
            m_waiting[entry.item].push_back(entry);
            return true;
        };
        m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(), gone), m_pending.end());
    }
    if (m_waiting.isEmpty())
        return;
    for (LarkGid gid : change.itemsInserted) {
        const auto it = m_waiting.find(gid);
        if (it == m_waiting.end())
            continue;
        // Moved out before the erase, which destroys the stored vector. An alarm whose time passed
        // while its item was gone lands among the earliest and is due at the next check.
        const std::vector<Entry> back = std::move(*it);
        m_waiting.erase(it);
        for (const Entry &entry : back)
            insertPending(entry);
    }
}

void AlarmSchedule::insertPending(const Entry &entry)
{
    // With entries at 100 and 300, one at 200 goes between them; equal times are ordered by id.
    m_pending.insert(std::upper_bound(m_pending.begin(), m_pending.end(), entry), entry);
    if (entry.item != 0)
        m_pendingItems.insert(entry.item);
}

void AlarmSchedule::removeId(int id)
{
    const auto pending = std::find_if(m_pending.begin(), m_pending.end(), [id](const Entry &e) { return e.id == id; });
    if (pending != m_pending.end()) {
        // The item stays in m_pendingItems, since another alarm may belong to it too.
        m_pending.erase(pending);
        return;
    }
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        auto &entries = *it;
        const auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry &e) { return e.id == id; });
        if (found == entries.end())
            continue;
        entries.erase(found);
        // Empty lists are dropped so that m_waiting.isEmpty() keeps telling whether anything
        // waits. The erase invalidates it, hence the return straight after.
        if (entries.empty())
            m_waiting.erase(it);
        return;
    }
}
