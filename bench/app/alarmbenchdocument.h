#pragma once

// Shared by the alarm benchmarks: item alarms written straight into a copy of
// the synthetic document before it is opened.

#include <QDateTime>
#include <QFile>
#include <QString>

#include <sqlite3.h>

namespace benchsupport {

// count alarms on the first items of the file, one every 52 minutes or so
// through 2027.
inline bool addBenchAlarms(const QString &path, int count)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt *items = nullptr;
    sqlite3_stmt *insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "SELECT gid FROM items ORDER BY gid LIMIT ?", -1, &items, nullptr) == SQLITE_OK;
    ok = ok
        && sqlite3_prepare_v2(db, "INSERT INTO item_alarms (id,named_alarm_id,item_gid,trigger_dt,fired,note) "
                                  "VALUES (?,0,?,?,0,'Reminder')",
                              -1, &insert, nullptr)
            == SQLITE_OK;
    sqlite3_bind_int(items, 1, count);
    const QDateTime start(QDate(2027, 1, 1), QTime(0, 0));
    for (int id = 1; ok && sqlite3_step(items) == SQLITE_ROW; ++id) {
        const QByteArray trigger = start.addSecs(qint64(id) * 3153).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_int(insert, 1, id);
        sqlite3_bind_int64(insert, 2, sqlite3_column_int64(items, 0));
        sqlite3_bind_text(insert, 3, trigger.constData(), int(trigger.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(items);
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace benchsupport
