/*
 * Moves the document's lists between the database and plain structures: filters, bookmarks,
 * alarms, phone-book forms, related dates and touch-ups. Loaders turn rows into records, with
 * numbers read as flags where zero is false. Savers of whole lists mostly clear the table and
 * insert the records again in list order inside one transaction; item alarms are compared with the
 * stored rows instead. Bookmarks and phone-book forms also live in memory on the document, so
 * loading them replaces that state. Single alarm changes go through a LarkEdit.
 */
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "storage/larkdocument_p.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <sqlite3.h>

using namespace larkdoc;

// ---- saved filters --------------------------------------------------------------

QList<SavedFilter> LarkDocument::loadFilters()
{
    QList<SavedFilter> filters;
    // Maps a filter id to its place in the list. Places are stored because appending may move the
    // filters in memory, which would break pointers to them.
    QHash<int, int> indexOfId;
    m_db.forEachFilterRow([&](int id, const QString &name, int /*seq*/) {
        SavedFilter filter;
        filter.id = id;
        filter.name = textOrEmpty(name);
        indexOfId.insert(id, int(filters.size()));
        filters.append(filter);
    });
    m_db.forEachFilterLineRow([&](int /*id*/, int filterId, LarkGid folderGid, int op, const QString &value,
                                int connector) {
        const auto it = indexOfId.constFind(filterId);
        // A line whose filter does not exist is skipped. Since saveFilters writes only what is in
        // the list, such a line is gone after the next save.
        if (it == indexOfId.constEnd())
            return;
        FilterLine line;
        line.folderGid = folderGid;
        line.op = op;
        line.value = textOrEmpty(value);
        line.connector = connector;
        filters[*it].lines.append(line);
    });
    return filters;
}

// Replaces the stored filters and their lines completely. The order of the list becomes the stored
// order.
bool LarkDocument::saveFilters(const QList<SavedFilter> &filters)
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([&] {
        if (!m_db.clearFilterLines() || !m_db.clearFilters())
            return false;
        // Line ids are given afresh on each save and run on across filters: with two lines in the
        // first filter, the second filter starts at 3. Nothing should hold on to a line id between
        // saves.
        int lineId = 1;
        for (int i = 0; i < filters.size(); ++i) {
            const SavedFilter &filter = filters.at(i);
            if (!m_db.insertFilter(filter.id, textOrEmpty(filter.name), i))
                return false;
            for (const FilterLine &line : filter.lines) {
                if (!m_db.insertFilterLine(lineId++, filter.id, line.folderGid, line.op, textOrEmpty(line.value),
                                         line.connector))
                    return false;
            }
        }
        return true;
    });
}

// ---- bookmarks ----------------------------------------------------------------------

void LarkDocument::loadBookmarks()
{
    // Cleared first so that slots from an earlier load do not remain when the file has no row for
    // them.
    bookmarks.clear();
    m_db.forEachBookmarkRow([this](int slot, LarkGid itemGid, int notepadId, const QString &name) {
        bookmarks.insert(slot, Bookmark{itemGid, notepadId, textOrEmpty(name)});
    });
}

bool LarkDocument::setBookmark(int slot, const Bookmark &bookmark)
{
    // Replaces whatever the slot held in memory. The result reports the write to the file only;
    // the slot in memory has changed either way.
    bookmarks.insert(slot, bookmark);
    return m_db.saveBookmark(slot, bookmark.itemGid, bookmark.notepadId, textOrEmpty(bookmark.name));
}

// ---- alarms -------------------------------------------------------------------------

QList<ItemAlarm> LarkDocument::loadItemAlarms()
{
    QList<ItemAlarm> alarms;
    m_db.forEachItemAlarmRow([&](int id, int namedAlarmId, LarkGid itemGid, const QString &triggerDt, int fired,
                               const QString &note) {
        ItemAlarm alarm;
        alarm.id = id;
        alarm.namedAlarmId = namedAlarmId;
        alarm.itemGid = itemGid;
        // The trigger is stored as text. alarmTriggerFromText reads it and alarmTriggerText writes
        // it, so the two must agree on the form.
        alarm.trigger = alarmTriggerFromText(triggerDt);
        alarm.fired = fired != 0;
        alarm.note = textOrEmpty(note);
        alarms.append(alarm);
    });
    return alarms;
}

namespace {

// One stored row as the file holds it.
struct StoredAlarmRow
{
    int namedAlarmId = 0;
    LarkGid itemGid = 0;
    QString trigger;
    int fired = 0;
    QString note;
};

// Whether writing alarm would store the text the row holds. The common case,
// a local time in the stored form, is compared without formatting the
// date-time, which costs a time-zone look-up per row.
bool storedTriggerMatches(const QString &stored, const QDateTime &trigger)
{
    // The quick comparison is only for a stored text of 19 characters and a local time without
    // milliseconds. Anything else, such as a UTC time, has to be formatted and compared as text
    // below.
    if (stored.size() == 19 && trigger.timeSpec() == Qt::LocalTime && trigger.time().msec() == 0) {
        const qint64 wall = alarmWallTime(trigger);
        // A trigger without a usable wall time cannot be compared as a number and falls through to
        // the text comparison.
        if (wall != kNoAlarmWallTime)
            return alarmWallTimeOfText(stored) == wall;
    }
    return stored == alarmTriggerText(trigger);
}

} // namespace

// Makes the table equal to the list while touching only rows that differ. With rows 1, 2 and 3
// stored and a list of 2 (edited) and 4, it updates 2, inserts 4 and deletes 1 and 3. An empty
// list deletes all item alarms.
bool LarkDocument::saveItemAlarms(const QList<ItemAlarm> &alarms)
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([&] {
        // Read inside the transaction, so that the comparison and the writes work from the same
        // state of the table.
        QHash<int, StoredAlarmRow> stored;
        stored.reserve(alarms.size());
        m_db.forEachItemAlarmRow([&](int id, int namedAlarmId, LarkGid itemGid, const QString &triggerDt, int fired,
                                   const QString &note) {
            stored.insert(id, StoredAlarmRow{namedAlarmId, itemGid, triggerDt, fired, note});
        });
        QSet<int> listed;
        listed.reserve(alarms.size());
        for (const ItemAlarm &alarm : alarms) {
            // Two alarms with one id cannot both be stored, so the whole save is given up.
            if (listed.contains(alarm.id))
                return false;
            listed.insert(alarm.id);
            const int fired = alarm.fired ? 1 : 0;
            const QString note = textOrEmpty(alarm.note);
            const auto it = stored.constFind(alarm.id);
            if (it == stored.constEnd()) {
                if (!m_db.insertItemAlarm(alarm.id, alarm.namedAlarmId, alarm.itemGid,
                                        textOrEmpty(alarmTriggerText(alarm.trigger)), fired, note))
                    return false;
                continue;
            }
            // fired is compared as the stored number and not as a flag: a row holding 2 differs
            // from 1 and is written again. The trigger comes last because it is the costliest test
            // and is skipped once another field differs.
            if (it->namedAlarmId == alarm.namedAlarmId && it->itemGid == alarm.itemGid && it->fired == fired
                && textOrEmpty(it->note) == note && storedTriggerMatches(textOrEmpty(it->trigger), alarm.trigger))
                continue;
            if (!m_db.updateItemAlarm(alarm.id, alarm.namedAlarmId, alarm.itemGid,
                                    textOrEmpty(alarmTriggerText(alarm.trigger)), fired, note))
                return false;
        }
        // Rows not named in the list belong to alarms that were removed. This needs the finished
        // set of listed ids, so it has to follow the loop above.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (!listed.contains(it.key()) && !m_db.deleteItemAlarm(it.key()))
                return false;
        }
        return true;
    });
}

// Reads one alarm without loading the others. The pointer must not be null, as the callback writes
// through it unchecked, and the record is meaningful only if the result is true.
bool LarkDocument::loadItemAlarm(int id, ItemAlarm *alarm)
{
    return m_db.itemAlarmRow(id, [&](int rowId, int namedAlarmId, LarkGid itemGid, const QString &triggerDt, int fired,
                                   const QString &note) {
        alarm->id = rowId;
        alarm->namedAlarmId = namedAlarmId;
        alarm->itemGid = itemGid;
        alarm->trigger = alarmTriggerFromText(triggerDt);
        alarm->fired = fired != 0;
        alarm->note = textOrEmpty(note);
    });
}

bool LarkDocument::saveItemAlarm(const ItemAlarm &alarm)
{
    if (!m_db.isOpen())
        return false;
    // A snooze or an edited alarm stands beside the outline: the user's last
    // undo stays.
    LarkEdit edit(*this, LarkEdit::KeepsUndo);
    return edit.saveItemAlarm(alarm) && edit.commit();
}

// Marks alarms as fired by id, so callers need not load and save whole records. Like
// saveItemAlarm, it leaves the user's last undo alone.
bool LarkDocument::setItemAlarmsFired(const QList<int> &ids)
{
    if (!m_db.isOpen())
        return false;
    LarkEdit edit(*this, LarkEdit::KeepsUndo);
    return edit.setItemAlarmsFired(ids) && edit.commit();
}

QList<NamedAlarm> LarkDocument::loadNamedAlarms()
{
    QList<NamedAlarm> alarms;
    m_db.forEachNamedAlarmRow([&](int id, const QString &name, int /*seq*/, int invokeAtEvent,
                                const QString &alarmsBefore, const QString &alarmsAfter, int dialogMessage,
                                int playSound, const QString &soundFile, int launchFile,
                                const QString &launchFilePath, int confirmLaunch, int repeatType, int repeatValue,
                                int flags, const QString &note) {
        NamedAlarm alarm;
        alarm.id = id;
        alarm.name = textOrEmpty(name);
        alarm.invokeAtEvent = invokeAtEvent != 0;
        alarm.alarmsBefore = textOrEmpty(alarmsBefore);
        alarm.alarmsAfter = textOrEmpty(alarmsAfter);
        alarm.dialogMessage = dialogMessage != 0;
        alarm.playSound = playSound != 0;
        alarm.soundFile = textOrEmpty(soundFile);
        alarm.launchFile = launchFile != 0;
        alarm.launchFilePath = textOrEmpty(launchFilePath);
        alarm.confirmLaunch = confirmLaunch != 0;
        alarm.repeatType = repeatType;
        alarm.repeatValue = repeatValue;
        alarm.flags = flags;
        alarm.note = textOrEmpty(note);
        alarms.append(alarm);
    });
    return alarms;
}

// Replaces all templates with the list. The ids are checked before the transaction begins, so a
// refused list leaves the stored templates untouched.
bool LarkDocument::saveNamedAlarms(const QList<NamedAlarm> &alarms)
{
    if (!m_db.isOpen())
        return false;
    // Item alarms refer to their template by id, so ids must be real and unique.
    QSet<int> ids;
    for (const NamedAlarm &alarm : alarms) {
        // 0 is refused as well, which is also what nextNamedAlarmId returns when it has no number
        // to give. An id from a failed call therefore cannot be saved by mistake.
        if (alarm.id <= 0 || ids.contains(alarm.id))
            return false;
        ids.insert(alarm.id);
    }
    return m_db.transaction([&] {
        if (!m_db.clearNamedAlarms())
            return false;
        // The position in the list is stored as the sequence number, while the id stays as given
        // so that item alarms keep their template.
        for (int i = 0; i < alarms.size(); ++i) {
            const NamedAlarm &a = alarms.at(i);
            if (!m_db.insertNamedAlarm(a.id, textOrEmpty(a.name), i, a.invokeAtEvent ? 1 : 0,
                                     textOrEmpty(a.alarmsBefore), textOrEmpty(a.alarmsAfter),
                                     a.dialogMessage ? 1 : 0, a.playSound ? 1 : 0, textOrEmpty(a.soundFile),
                                     a.launchFile ? 1 : 0, textOrEmpty(a.launchFilePath), a.confirmLaunch ? 1 : 0,
                                     a.repeatType, a.repeatValue, a.flags, textOrEmpty(a.note)))
                return false;
        }
        return true;
    });
}

// Gives one more than the highest id in use, or 0 if there is no connection, the query fails or
// the numbers are used up. Ids that item alarms refer to count too: otherwise a new template could
// take the number of a deleted one and be picked up by its old alarms. With templates 1 and 2 and
// an item alarm naming 7, the result is 8.
int LarkDocument::nextNamedAlarmId()
{
    sqlite3 *connection = m_db.connection();
    if (!connection)
        return 0;
    sqlite3_stmt *statement = nullptr;
    // The constant row with 0 keeps the maximum from being NULL when both tables are empty, so the
    // first id is 1.
    if (sqlite3_prepare_v2(connection,
                           "SELECT MAX(id) FROM (SELECT 0 AS id UNION ALL SELECT id FROM named_alarms "
                           "UNION ALL SELECT named_alarm_id FROM item_alarms)",
                           -1, &statement, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(statement);
        return 0;
    }
    int next = 0;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const sqlite3_int64 highest = sqlite3_column_int64(statement, 0);
        // 2147483646 is the last value that can be raised by 1 and still fit an int. Above it next
        // stays 0.
        if (highest <= 2147483646)
            next = int(highest + 1);
    }
    // The statement is released on this path too, whatever the step returned, since an open
    // statement would keep the connection from closing cleanly.
    sqlite3_finalize(statement);
    return next;
}

// ---- phone-book forms -----------------------------------------------------------------

void LarkDocument::loadPhoneForms()
{
    m_model.phoneForms.clear();
    // -1 means that no form is active yet; the fallback after the loop relies on it.
    m_model.activePhoneFormId = -1;
    m_db.forEachPhoneFormRow([this](int id, const QString &name, const QString &folderGids, int isActive) {
        PhoneForm form;
        form.id = id;
        form.name = textOrEmpty(name);
        // Folder gids are stored as one comma-separated text. Empty pieces are skipped and pieces
        // that are not numbers are dropped, so "12, x,,15" gives 12 and 15.
        const QStringList pieces = folderGids.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &piece : pieces) {
            bool ok = false;
            const LarkGid gid = piece.trimmed().toULongLong(&ok, 10);
            if (ok)
                form.folderGids.append(gid);
        }
        m_model.phoneForms.append(form);
        // If several rows are marked active, the last one read wins.
        if (isActive != 0)
            m_model.activePhoneFormId = id;
    });
    // Without a marked row the first form becomes active, so a file with forms opens with one
    // chosen.
    if (m_model.activePhoneFormId < 0 && !m_model.phoneForms.isEmpty())
        m_model.activePhoneFormId = m_model.phoneForms.first().id;
}

// Writes the forms held in the model back to the file, replacing those stored. The gids are joined
// with commas, the form loadPhoneForms splits.
bool LarkDocument::savePhoneForms()
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([this] {
        if (!m_db.clearPhoneForms())
            return false;
        for (const PhoneForm &form : std::as_const(m_model.phoneForms)) {
            QStringList gids;
            gids.reserve(form.folderGids.size());
            for (LarkGid gid : form.folderGids)
                gids.append(QString::number(gid));
            // The active mark is worked out from the model's active id and not kept in each form,
            // so changing that id is enough to move the mark.
            if (!m_db.insertPhoneForm(form.id, textOrEmpty(form.name), textOrEmpty(gids.join(QLatin1Char(','))),
                                    form.id == m_model.activePhoneFormId ? 1 : 0))
                return false;
        }
        return true;
    });
}

// ---- related dates --------------------------------------------------------------------

QList<RelatedDate> LarkDocument::loadRelatedDates()
{
    QList<RelatedDate> dates;
    if (!m_db.isOpen())
        return dates;
    m_db.forEachRelatedDateRow([&](int id, LarkGid parentItemGid, const QString &description, const QString &date,
                                 const QString &timeStart, const QString &timeEnd, const QString &notes) {
        dates.append(RelatedDate{id, parentItemGid, textOrEmpty(description), textOrEmpty(date),
                                 textOrEmpty(timeStart), textOrEmpty(timeEnd), textOrEmpty(notes)});
    });
    return dates;
}

QList<RelatedDate> LarkDocument::relatedDatesOf(quint64 itemGid)
{
    // Reads all related dates and drops those of other items, so each call costs a pass over the
    // table. To look at many items, load once and group the result.
    QList<RelatedDate> dates = loadRelatedDates();
    dates.removeIf([itemGid](const RelatedDate &d) { return d.parentItemGid != itemGid; });
    return dates;
}

bool LarkDocument::saveRelatedDate(const RelatedDate &date)
{
    if (!m_db.isOpen())
        return false;
    return m_db.saveRelatedDate(date.id, date.parentItemGid, textOrEmpty(date.description), textOrEmpty(date.date),
                              textOrEmpty(date.timeStart), textOrEmpty(date.timeEnd), textOrEmpty(date.notes));
}

// Numbers and stores a new related date. The caller's record gets its id only after the save has
// succeeded; on failure it is unchanged and error, if given, holds the message.
bool LarkDocument::addRelatedDate(RelatedDate &date, QString *error)
{
    bool ok = false;
    // With a closed file the number is never asked for and ok stays false, so this case ends in
    // the first message as well.
    const int id = m_db.isOpen() ? m_db.nextRelatedDateId(&ok) : 0;
    if (!ok) {
        if (error)
            *error = tr("The related date was not added: the file did not say which number is free.");
        return false;
    }
    // The id is put on a copy, so a failed save does not leave the caller with a number that is
    // not in the file.
    RelatedDate numbered = date;
    numbered.id = id;
    if (!saveRelatedDate(numbered)) {
        if (error)
            *error = tr("The related date could not be saved.");
        return false;
    }
    date.id = id;
    return true;
}

bool LarkDocument::deleteRelatedDate(int id)
{
    return m_db.isOpen() && m_db.deleteRelatedDate(id);
}

bool LarkDocument::deleteRelatedDatesOfItem(quint64 itemGid)
{
    return m_db.isOpen() && m_db.deleteRelatedDatesOfItem(itemGid);
}

// ---- touch-ups -------------------------------------------------------------------------

QList<TouchUp> LarkDocument::loadTouchUps()
{
    QList<TouchUp> touchUps;
    // Superscript and subscript come after the format mask, not beside the other flags. The
    // parameters are all ints, so a swapped pair would compile without complaint; insertTouchUp is
    // called in the same order.
    m_db.forEachTouchUpRow([&](int id, const QString &name, int /*seq*/, const QString &fontFamily, int fontSize,
                             int bold, int italic, int underline, int strikethrough, int colorR, int colorG,
                             int colorB, int formatMask, int superscript, int subscript) {
        TouchUp t;
        t.id = id;
        t.name = textOrEmpty(name);
        t.fontFamily = textOrEmpty(fontFamily);
        t.fontSize = fontSize;
        t.bold = bold != 0;
        t.italic = italic != 0;
        t.underline = underline != 0;
        t.strikethrough = strikethrough != 0;
        t.superscript = superscript != 0;
        t.subscript = subscript != 0;
        t.colorR = colorR;
        t.colorG = colorG;
        t.colorB = colorB;
        t.formatMask = formatMask;
        touchUps.append(t);
    });
    return touchUps;
}

// Replaces the stored touch-ups with the list, whose order becomes the stored sequence. An empty
// list leaves the table empty.
bool LarkDocument::saveTouchUps(const QList<TouchUp> &touchUps)
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([&] {
        if (!m_db.clearTouchUps())
            return false;
        for (int i = 0; i < touchUps.size(); ++i) {
            const TouchUp &t = touchUps.at(i);
            if (!m_db.insertTouchUp(t.id, textOrEmpty(t.name), i, textOrEmpty(t.fontFamily), t.fontSize,
                                  t.bold ? 1 : 0, t.italic ? 1 : 0, t.underline ? 1 : 0, t.strikethrough ? 1 : 0,
                                  t.colorR, t.colorG, t.colorB, t.formatMask, t.superscript ? 1 : 0,
                                  t.subscript ? 1 : 0))
                return false;
        }
        return true;
    });
}
