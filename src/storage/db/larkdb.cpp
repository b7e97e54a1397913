#include "storage/db/larkdb.h"

#include "platform/networkdrive.h"
#include "storage/db/larkdb_cache_p.h"
#include "storage/db/larkdb_p.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <QtDebug>

#include <cctype>
#include <cstring>

using namespace larkdb;

LarkDB::LarkDB()
    : m_cache(std::make_unique<StructureCache>())
{
}

LarkDB::~LarkDB()
{
    close();
    delete[] m_slots;
}

sqlite3_stmt *LarkDB::stmt(int slot) const
{
    return m_slots ? m_slots[slot] : nullptr;
}

// ---- connection ---------------------------------------------------------------

bool LarkDB::open(const QString &path, bool setJournalMode)
{
    close();
    if (m_db)
        return false; // the old connection refused to close; keep it rather than leak it

    sqlite3 *db = nullptr;
    const QByteArray utf8 = path.toUtf8();
    // A connection is only ever used by the thread that opened it, so SQLite
    // need not lock it around every call; reading a big file calls it a few
    // million times.
    if (sqlite3_open_v2(utf8.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr)
        != SQLITE_OK) {
        if (db)
            sqlite3_close(db);
        return false;
    }
    if (registerConnectionFunctions(db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_path = path;
    m_readOnly = false;
    m_identity = fileIdentityOf(path);
    if (setJournalMode)
        applyJournalMode();
    sqlite3_exec(m_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // A command over many items writes thousands of rows in one transaction:
    // with SQLite's default 2 MB of page cache their index pages spill to the
    // log before the commit and are written twice. 32 MB holds what an edit
    // of a big outline touches; it is taken only as pages are read.
    sqlite3_exec(m_db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
    m_knownChanges = sqlite3_total_changes64(m_db);
    invalidateCache();
    return true;
}

bool LarkDB::openReadOnly(const QString &path, bool writerRunning)
{
    close();
    if (m_db)
        return false;

    // With a writer at work (its shared memory is there, or a log not yet folded
    // in) the file is read as it changes; otherwise as it stands, which needs no
    // shared memory and takes no lock.
    const QFileInfo info(path);
    const bool live = writerRunning || QFileInfo::exists(path + QStringLiteral("-shm"))
                      || QFileInfo(path + QStringLiteral("-wal")).size() > 0;
    QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded();
    uri += live ? "?mode=ro" : "?mode=ro&immutable=1";
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK
        || registerConnectionFunctions(db) != SQLITE_OK) {
        if (db)
            sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_path = path;
    m_readOnly = true;
    m_identity = fileIdentityOf(path);
    m_knownChanges = sqlite3_total_changes64(m_db);
    invalidateCache();
    return true;
}

int LarkDB::registerConnectionFunctions(sqlite3 *db)
{
    // The structure savers' statements call the list functions; without them
    // they would not even prepare.
    const int lists = registerListFunctions(db);
    if (lists != SQLITE_OK)
        return lists;
    // Called by this connection's own temporary triggers only. A read-only
    // connection gets the triggers too, and without the function every
    // statement on the alarm table would fail to prepare there.
    return sqlite3_create_function_v2(db, "lark_item_alarms_written", 0, SQLITE_UTF8 | SQLITE_DIRECTONLY, this,
                                      &LarkDB::noteItemAlarmWrite, nullptr, nullptr, nullptr);
}

void LarkDB::applyJournalMode()
{
    if (!m_db || m_readOnly)
        return;
    // The write-ahead log relies on shared memory between processes, which
    // network file systems do not give reliably; there the rollback journal is
    // the safe choice.
    const bool remote = NetworkDrive::isRemotePath(m_path);
    sqlite3_exec(m_db, remote ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL", nullptr, nullptr,
                 nullptr);
}

void LarkDB::close()
{
    finalizeAll();
    if (m_db) {
        const int rc = sqlite3_close(m_db);
        if (rc != SQLITE_OK) {
            qWarning("sqlite3_close failed (%d): %s", rc, sqlite3_errmsg(m_db));
            return;
        }
    }
    if (m_movedAway) {
        // The emptied log and shared memory of a file that left its path go
        // too, unless their names have come to be another file's.
        if (m_movedLog.valid && fileIdentityOf(m_path + QStringLiteral("-wal")) == m_movedLog)
            QFile::remove(m_path + QStringLiteral("-wal"));
        if (m_movedShm.valid && fileIdentityOf(m_path + QStringLiteral("-shm")) == m_movedShm)
            QFile::remove(m_path + QStringLiteral("-shm"));
    }
    m_identity = FileIdentity();
    m_movedLog = FileIdentity();
    m_movedShm = FileIdentity();
    m_movedAway = false;
    m_db = nullptr;
    m_readOnly = false;
    m_depth = 0;
    m_txLost = false;
    m_levelCacheGen.clear();
    m_levelAlarmWrites.clear();
    m_itemAlarmRowsWritten = false;
    invalidateCache();
}

void LarkDB::finalizeAll()
{
    m_unprepared.clear();
    sqlite3_finalize(m_schemaVersion);
    m_schemaVersion = nullptr;
    for (sqlite3_stmt *probe : std::as_const(m_probes))
        sqlite3_finalize(probe);
    m_probes.clear();
    for (QList<sqlite3_stmt *> *kept : {&m_savepointBegins, &m_savepointReleases}) {
        for (sqlite3_stmt *statement : std::as_const(*kept))
            sqlite3_finalize(statement);
        kept->clear();
    }
    // What follows may change the schema (an upgrade, a repair): the
    // triggers are looked up again.
    m_triggerTablesKnown = false;
    if (!m_slots)
        return;
    for (int i = 0; i < SlotCount; ++i) {
        if (m_slots[i]) {
            sqlite3_finalize(m_slots[i]);
            m_slots[i] = nullptr;
        }
    }
}

void LarkDB::noteReadFailure(int slot, int rc)
{
    if (!m_readFailure.isEmpty())
        return;
    if (!m_db) {
        m_readFailure = QStringLiteral("the file is not open");
        return;
    }
    const auto unprepared = m_unprepared.constFind(slot);
    m_readFailure = unprepared != m_unprepared.constEnd() ? *unprepared
                    : sqlite3_errcode(m_db) != SQLITE_OK  ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                                          : QString::fromUtf8(sqlite3_errstr(rc));
}

void LarkDB::prepareStatements()
{
    if (!m_db)
        return;
    if (!m_slots)
        m_slots = new sqlite3_stmt *[SlotCount]();
    for (int i = 0; i < SlotCount; ++i) {
        if (m_slots[i]) {
            sqlite3_finalize(m_slots[i]);
            m_slots[i] = nullptr;
        }
        const int rc = sqlite3_prepare_v2(m_db, kStatements[i], -1, &m_slots[i], nullptr);
        m_unprepared.remove(i);
        if (rc != SQLITE_OK) {
            m_unprepared.insert(i, QString::fromUtf8(sqlite3_errmsg(m_db)));
            qWarning("sqlite3_prepare_v2 failed (%d): %s\nSQL: %s", rc, sqlite3_errmsg(m_db), kStatements[i]);
            if (m_slots[i]) {
                sqlite3_finalize(m_slots[i]);
                m_slots[i] = nullptr;
            }
        }
    }
}

namespace {

bool execIgnoringError(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The expression that stands for one old column in the copy: the column itself
// when the old table has it, else its default.
QByteArray copiedColumn(const QList<QByteArray> &columns, const char *name, const char *fallback)
{
    return columns.contains(QByteArray(name)) ? QByteArray(name) : QByteArray(fallback);
}

} // namespace

namespace {

// Runs a query of one text column, handing each row's text on; false when it
// cannot be prepared or does not finish.
template <typename Fn>
bool readTexts(sqlite3 *db, const QByteArray &sql, int column, Fn &&fn)
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, column));
        fn(s, QByteArray(text ? text : ""));
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE;
}

// The word that follows `lead` in sql, up to a blank or an opening bracket.
QByteArray nameAfter(const char *sql, const char *lead)
{
    const char *at = strstr(sql, lead);
    if (!at)
        return QByteArray();
    at += strlen(lead);
    const char *end = at;
    while (*end && *end != ' ' && *end != '(' && *end != '\n')
        ++end;
    return QByteArray(at, int(end - at));
}

} // namespace

bool LarkDB::schemaIsCurrent()
{
    if (!m_db)
        return false;
    QSet<QByteArray> tables;
    QSet<QByteArray> indexes;
    if (!readTexts(m_db, "SELECT name,type FROM sqlite_master", 0, [&](sqlite3_stmt *s, const QByteArray &name) {
            const auto *type = reinterpret_cast<const char *>(sqlite3_column_text(s, 1));
            if (type && strcmp(type, "table") == 0)
                tables.insert(name);
            else if (type && strcmp(type, "index") == 0)
                indexes.insert(name);
        }))
        return false;
    static const char TableLead[] = "CREATE TABLE IF NOT EXISTS ";
    for (const char *at = strstr(kCreateTables, TableLead); at; at = strstr(at + 1, TableLead)) {
        if (!tables.contains(nameAfter(at, TableLead)))
            return false;
    }
    for (const char *sql : kIndexes) {
        if (!indexes.contains(nameAfter(sql, "CREATE INDEX IF NOT EXISTS ")))
            return false;
    }
    QHash<QByteArray, QSet<QByteArray>> columnsOf;
    for (const char *sql : kColumnAdditions) {
        const QByteArray table = nameAfter(sql, "ALTER TABLE ");
        auto known = columnsOf.find(table);
        if (known == columnsOf.end()) {
            QSet<QByteArray> columns;
            if (!readTexts(m_db, "PRAGMA table_info(" + table + ")", 1,
                           [&](sqlite3_stmt *, const QByteArray &name) { columns.insert(name); }))
                return false;
            known = columnsOf.insert(table, columns);
        }
        if (!known->contains(nameAfter(sql, " ADD COLUMN ")))
            return false;
    }
    bool folderInKey = false;
    if (!readTexts(m_db, "PRAGMA table_info(item_dependencies)", 1, [&](sqlite3_stmt *s, const QByteArray &name) {
            if (name == "folder_gid" && sqlite3_column_int(s, 5) != 0)
                folderInKey = true;
        }))
        return false;
    if (!folderInKey)
        return false;
    bool zeroAlarm = false;
    if (!readTexts(m_db, "SELECT 1 FROM named_alarms WHERE id=0 LIMIT 1", 0,
                   [&](sqlite3_stmt *, const QByteArray &) { zeroAlarm = true; }))
        return false;
    return !zeroAlarm;
}

bool LarkDB::createSchema()
{
    if (!m_db)
        return false;

    // Nothing to bring up to date: no statement that could write runs. Even a
    // write transaction that changes nothing rewrites the first page of a file
    // whose header's page count is stale.
    if (schemaIsCurrent()) {
        m_knownChanges = sqlite3_total_changes64(m_db);
        invalidateCache();
        installItemAlarmWatch();
        prepareStatements();
        return true;
    }

    if (sqlite3_exec(m_db, kCreateTables, nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;

    // An old item_dependencies keyed without folder_gid cannot hold the same
    // pair in several folders' link sets; find out whether it needs rebuilding.
    sqlite3_stmt *probe = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA table_info(item_dependencies)", -1, &probe, nullptr) != SQLITE_OK) {
        sqlite3_finalize(probe);
        return false;
    }
    QList<QByteArray> columns;
    bool folderInKey = false;
    int rc;
    while ((rc = sqlite3_step(probe)) == SQLITE_ROW) {
        const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(probe, 1));
        const QByteArray column = name ? QByteArray(name) : QByteArray();
        columns.append(column);
        if (column == "folder_gid" && sqlite3_column_int(probe, 5) != 0)
            folderInKey = true;
    }
    sqlite3_finalize(probe);
    if (rc != SQLITE_DONE)
        return false;

    if (!folderInKey) {
        finalizeAll();
        if (!beginSavepoint())
            return false;
        // The copy is built from the columns the old table really has, so a
        // table without folder_gid migrates too, and OR IGNORE folds duplicate
        // pairs instead of failing on them. The new table is created from the
        // same statement as in a new file, so the stored schema text is the
        // current one.
        QByteArray script = "ALTER TABLE item_dependencies RENAME TO item_dependencies_old;";
        const char *create = strstr(kCreateTables, "CREATE TABLE IF NOT EXISTS item_dependencies (");
        const char *end = create ? strstr(create, ";\n") : nullptr;
        if (!create || !end) {
            rollbackSavepoint();
            return false;
        }
        script += QByteArray(create, int(end - create) + 1);
        script += "INSERT OR IGNORE INTO item_dependencies (item_gid, depends_on_gid, folder_gid) SELECT "
                  + copiedColumn(columns, "item_gid", "NULL") + ", "
                  + copiedColumn(columns, "depends_on_gid", "NULL") + ", COALESCE("
                  + copiedColumn(columns, "folder_gid", "0") + ", 0) FROM item_dependencies_old;"
                  + "DROP TABLE item_dependencies_old;";
        const bool copied = execIgnoringError(m_db, script.constData());
        if (!copied || !releaseSavepoint()) {
            rollbackSavepoint();
            return false;
        }
    }

    for (const char *sql : kColumnAdditions)
        execIgnoringError(m_db, sql);
    for (const char *sql : kIndexes)
        execIgnoringError(m_db, sql);

    // A named alarm with id 0 cannot be told from "no alarm"; give it the next
    // id above everything in use. Only a file that has one is written.
    bool zeroAlarm = false;
    if (!readTexts(m_db, "SELECT 1 FROM named_alarms WHERE id=0 LIMIT 1", 0,
                   [&](sqlite3_stmt *, const QByteArray &) { zeroAlarm = true; }))
        return false;
    if (zeroAlarm && !transaction([this] { return execIgnoringError(m_db, kRepairNamedAlarmIds); }))
        return false;

    m_knownChanges = sqlite3_total_changes64(m_db);
    invalidateCache();
    installItemAlarmWatch();
    prepareStatements();
    return true;
}

bool LarkDB::reindex(QString *error)
{
    return runMaintenance("REINDEX;", error);
}

bool LarkDB::vacuum(QString *error)
{
    return runMaintenance("VACUUM;", error);
}

// Both rebuild what prepared statements depend on, so the set is finalized
// around them and prepared again whatever the outcome.
bool LarkDB::runMaintenance(const char *sql, QString *error)
{
    if (error)
        error->clear();
    if (!m_db)
        return false;
    finalizeAll();
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (message) {
        if (error)
            *error = QString::fromUtf8(message);
        sqlite3_free(message);
    }
    prepareStatements();
    noteOwnWrites();
    return rc == SQLITE_OK;
}

// ---- savepoints -----------------------------------------------------------------

QByteArray LarkDB::savepointName(int depth)
{
    return QByteArray("lk_tx_") + QByteArray::number(depth);
}

bool LarkDB::checkFileAtPath()
{
    if (!m_db || m_movedAway)
        return !m_movedAway;
    if (!m_identity.valid || fileIdentityOf(m_path) == m_identity)
        return true;
    // A transaction under way finishes first; its end looks again.
    if (m_depth > 0)
        return false;
    m_movedAway = true;
    if (!m_readOnly) {
        // Everything the log holds goes into the file the connection has
        // open (the moved one, or the deleted one Save As copies from), and
        // the log is cut to nothing: an orphan log would be replayed onto
        // whatever file is next put at this path.
        sqlite3_exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        int persist = 1;
        sqlite3_file_control(m_db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
        // With another file at the path already, the names beside it may be
        // that file's: they are never removed then.
        if (!fileIdentityOf(m_path).valid) {
            m_movedLog = fileIdentityOf(m_path + QStringLiteral("-wal"));
            m_movedShm = fileIdentityOf(m_path + QStringLiteral("-shm"));
        }
    }
    invalidateCache();
    qWarning("[files] %s no longer names the file that was opened there", qUtf8Printable(m_path));
    if (m_onMovedAway)
        m_onMovedAway();
    return false;
}

bool LarkDB::beginSavepoint()
{
    if (!m_db || m_txLost)
        return false;
    if (m_depth == 0 && !checkFileAtPath())
        return false;
    if (m_depth > 0 && sqlite3_get_autocommit(m_db)) {
        // SQLite already ended the enclosing transaction; a savepoint now would
        // start a fresh one and let the rest of the edit commit on its own.
        m_txLost = true;
        invalidateCache();
        return false;
    }
    if (m_depth == 0)
        m_lastWriteError = SQLITE_OK;
    const int rc = runSavepointStatement(m_savepointBegins, "SAVEPOINT ", m_depth);
    if (rc != SQLITE_OK) {
        m_lastWriteError = rc;
        qWarning("SQLite SAVEPOINT failed (%d): %s", rc, sqlite3_errmsg(m_db));
        return false;
    }
    ++m_depth;
    m_levelCacheGen.append(m_cacheGen);
    m_levelAlarmWrites.append(m_itemAlarmRowsWritten);
    return true;
}

bool LarkDB::releaseSavepoint()
{
    if (!m_db || m_depth <= 0)
        return false;
    if (m_txLost)
        return false;
    if (sqlite3_get_autocommit(m_db)) {
        m_txLost = true;
        invalidateCache();
        return false;
    }
    const int rc = runSavepointStatement(m_savepointReleases, "RELEASE ", m_depth - 1);
    if (rc != SQLITE_OK) {
        m_lastWriteError = rc;
        qWarning("SQLite RELEASE failed (%d): %s", rc, sqlite3_errmsg(m_db));
        return false;
    }
    --m_depth;
    // The released level's changes now belong to the enclosing one, whose
    // generation mark stays in place.
    m_levelCacheGen.removeLast();
    m_levelAlarmWrites.removeLast();
    if (m_depth == 0)
        reportItemAlarmCommit();
    return true;
}

// Beginning and releasing a level happen around every small write; their
// statements are kept, one per level, instead of prepared each time.
int LarkDB::runSavepointStatement(QList<sqlite3_stmt *> &kept, const char *verb, int depth)
{
    while (kept.size() <= depth)
        kept.append(nullptr);
    sqlite3_stmt *&s = kept[depth];
    if (!s) {
        const QByteArray sql = verb + savepointName(depth);
        const int rc = sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &s, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(s);
            s = nullptr;
            return rc;
        }
    }
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool LarkDB::rollbackSavepoint()
{
    if (!m_db || m_depth < 1)
        return false;
    if (m_txLost || sqlite3_get_autocommit(m_db)) {
        // SQLite has rolled the whole transaction back by itself. Unwind one
        // level at a time, and keep refusing writes and releases until the
        // outermost level is gone, so no enclosing edit continues in autocommit.
        m_txLost = true;
        --m_depth;
        m_levelCacheGen.removeLast();
        m_levelAlarmWrites.removeLast();
        m_itemAlarmRowsWritten = false;
        invalidateCache();
        if (m_depth == 0)
            m_txLost = false;
        return true;
    }
    if (m_depth == 1) {
        // The outermost level ends the transaction with nothing in it: rolling
        // back to the savepoint and releasing it would commit an empty
        // transaction, which still rewrites the file's change counter.
        const int rc = sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            qWarning("SQLite ROLLBACK failed (%d): %s", rc, sqlite3_errmsg(m_db));
            return false;
        }
        m_depth = 0;
        const quint64 levelGen = m_levelCacheGen.takeLast();
        if (levelGen != m_cacheGen)
            invalidateCache();
        m_levelAlarmWrites.removeLast();
        m_itemAlarmRowsWritten = false;
        return true;
    }
    const QByteArray name = savepointName(m_depth - 1);
    const QByteArray rollback = "ROLLBACK TO " + name;
    int rc = sqlite3_exec(m_db, rollback.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        qWarning("SQLite ROLLBACK failed (%d): %s", rc, sqlite3_errmsg(m_db));
        return false;
    }
    const QByteArray release = "RELEASE " + name;
    rc = sqlite3_exec(m_db, release.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        qWarning("SQLite rollback RELEASE failed (%d): %s", rc, sqlite3_errmsg(m_db));
        return false;
    }
    --m_depth;
    const quint64 levelGen = m_levelCacheGen.takeLast();
    // What the cache learned inside the level is no longer in the file.
    if (levelGen != m_cacheGen)
        invalidateCache();
    m_itemAlarmRowsWritten = m_levelAlarmWrites.takeLast();
    return true;
}

bool LarkDB::transaction(const std::function<bool()> &fn)
{
    if (!beginSavepoint())
        return false;
    bool ok = false;
    try {
        ok = fn();
    } catch (...) {
        rollbackSavepoint();
        throw;
    }
    if (ok && releaseSavepoint())
        return true;
    rollbackSavepoint();
    return false;
}

// ---- write bookkeeping ----------------------------------------------------------

bool LarkDB::canWrite()
{
    if (!m_db || m_txLost || m_movedAway)
        return false;
    if (m_depth == 0 && !checkFileAtPath())
        return false;
    if (m_depth > 0 && sqlite3_get_autocommit(m_db)) {
        m_txLost = true;
        invalidateCache();
        return false;
    }
    checkForeignWrites();
    return true;
}

void LarkDB::noteOwnWrites()
{
    if (m_db)
        m_knownChanges = sqlite3_total_changes64(m_db);
    // A statement outside any savepoint commits by itself.
    if (m_depth == 0)
        reportItemAlarmCommit();
}

// ---- item alarm writes ------------------------------------------------------------

void LarkDB::installItemAlarmWatch()
{
    // The triggers live in this connection's temporary schema: the file never
    // holds them. A trigger also keeps SQLite from emptying the table in one
    // step, which would write its rows unseen.
    static const char *const kWatch =
        "CREATE TEMP TRIGGER IF NOT EXISTS lark_item_alarms_insert AFTER INSERT ON main.item_alarms"
        " BEGIN SELECT lark_item_alarms_written(); END;"
        "CREATE TEMP TRIGGER IF NOT EXISTS lark_item_alarms_update AFTER UPDATE ON main.item_alarms"
        " BEGIN SELECT lark_item_alarms_written(); END;"
        "CREATE TEMP TRIGGER IF NOT EXISTS lark_item_alarms_delete AFTER DELETE ON main.item_alarms"
        " BEGIN SELECT lark_item_alarms_written(); END;";
    char *message = nullptr;
    if (sqlite3_exec(m_db, kWatch, nullptr, nullptr, &message) != SQLITE_OK) {
        qWarning("[alarms] cannot watch the alarm table: %s", message ? message : "");
    }
    sqlite3_free(message);
}

void LarkDB::noteItemAlarmWrite(sqlite3_context *context, int, sqlite3_value **)
{
    static_cast<LarkDB *>(sqlite3_user_data(context))->m_itemAlarmRowsWritten = true;
    sqlite3_result_null(context);
}

void LarkDB::reportItemAlarmCommit()
{
    if (!m_itemAlarmRowsWritten || !m_db || !sqlite3_get_autocommit(m_db))
        return;
    m_itemAlarmRowsWritten = false;
    if (m_itemAlarmsCommitted)
        m_itemAlarmsCommitted();
}

void LarkDB::setItemAlarmsCommitted(std::function<void()> committed)
{
    m_itemAlarmsCommitted = std::move(committed);
}

void LarkDB::checkForeignWrites()
{
    // Rows written through connection() by other code may touch the tables the
    // cache mirrors; the cache cannot tell which, so it starts over.
    if (m_db && sqlite3_total_changes64(m_db) != m_knownChanges) {
        invalidateCache();
        m_knownChanges = sqlite3_total_changes64(m_db);
    }
}

bool LarkDB::execWrite(const char *sql)
{
    if (!canWrite())
        return false;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    noteOwnWrites();
    return rc == SQLITE_OK;
}

namespace {

// An insert of one row of values changes a row whenever it succeeds. One that
// changed nothing was silently dropped (a trigger of the file answered
// RAISE(IGNORE)), and reporting it as done would leave the model holding a
// row the file lacks.
bool mustInsertARow(const char *sql)
{
    return sql && std::strncmp(sql, "INSERT ", 7) == 0 && std::strncmp(sql, "INSERT OR IGNORE", 16) != 0
        && std::strstr(sql, " VALUES ") != nullptr && std::strstr(sql, "SELECT") == nullptr;
}

// The probe of a keyed write: SELECT 1 FROM table with the statement's own
// WHERE, each of its parameters numbered as it is in the statement, so that
// the values the write bound bind to it in the same order. Empty for a text
// with numbered or named parameters of its own.
QByteArray keyedProbeText(const char *sql, const QByteArray &table, const char *where)
{
    QByteArray probe = "SELECT 1 FROM " + table;
    int number = 0;
    char quote = 0;
    for (const char *p = sql; *p; ++p) {
        const char c = *p;
        const bool inWhere = p >= where;
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            if (std::isdigit(static_cast<unsigned char>(p[1])))
                return QByteArray();
            ++number;
            if (inWhere)
                probe += '?' + QByteArray::number(number);
            continue;
        } else if (c == ':' || c == '@' || c == '$') {
            return QByteArray();
        }
        if (inWhere)
            probe += c;
    }
    return probe + " LIMIT 1";
}

} // namespace

// Only a file with triggers on the table can have dropped a write. The answer
// is kept for as long as the schema stays the same: any trigger made or
// dropped, by this connection or another, changes the schema version.
bool LarkDB::tableHasTriggers(const QByteArray &table)
{
    if (!m_schemaVersion
        && sqlite3_prepare_v2(m_db, "PRAGMA main.schema_version", -1, &m_schemaVersion, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_schemaVersion);
        m_schemaVersion = nullptr;
        return false;
    }
    const bool read = sqlite3_step(m_schemaVersion) == SQLITE_ROW;
    const int version = read ? sqlite3_column_int(m_schemaVersion, 0) : 0;
    sqlite3_reset(m_schemaVersion);
    if (!read)
        return false;
    if (!m_triggerTablesKnown || version != m_triggerSchemaVersion) {
        m_triggerTablesKnown = false;
        m_triggerTables.clear();
        OneShot q(m_db, "SELECT DISTINCT lower(tbl_name) FROM sqlite_master WHERE type='trigger'");
        if (!q.s)
            return false;
        int rc;
        while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
            const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(q.s, 0));
            m_triggerTables.insert(QByteArray(name ? name : ""));
        }
        if (rc != SQLITE_DONE) {
            m_triggerTables.clear();
            return false;
        }
        m_triggerTablesKnown = true;
        m_triggerSchemaVersion = version;
    }
    return !m_triggerTables.isEmpty() && m_triggerTables.contains(table.toLower());
}

// An update or delete that changed nothing is done when no row matched it (a
// missing row is no failure), and was dropped by a trigger of the file
// (RAISE(IGNORE)) when rows it names are still there. Only a file with
// triggers can drop a write, so only such a file pays for the look.
bool LarkDB::keyedRowsRemain(sqlite3_stmt *s, const ProbeBinder &binder)
{
    const char *sql = sqlite3_sql(s);
    if (!sql)
        return false;
    const char *table = nullptr;
    if (std::strncmp(sql, "UPDATE ", 7) == 0)
        table = sql + 7;
    else if (std::strncmp(sql, "DELETE FROM ", 12) == 0)
        table = sql + 12;
    const char *where = table ? std::strstr(sql, " WHERE ") : nullptr;
    if (!where)
        return false;
    const QByteArray name(table, qsizetype(std::strcspn(table, " ")));
    if (!tableHasTriggers(name))
        return false;

    // A statement of the set probes with a statement kept beside it, bound
    // to the same values.
    if (binder.bind) {
        const QByteArray key(sql);
        auto probe = m_probes.find(key);
        if (probe == m_probes.end()) {
            sqlite3_stmt *q = nullptr;
            const QByteArray text = keyedProbeText(sql, name, where);
            if (text.isEmpty() || sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &q, nullptr) != SQLITE_OK
                || sqlite3_bind_parameter_count(q) < sqlite3_bind_parameter_count(s)) {
                sqlite3_finalize(q);
                q = nullptr;
            }
            probe = m_probes.insert(key, q);
        }
        if (sqlite3_stmt *q = probe.value()) {
            sqlite3_reset(q);
            const bool bound = binder.bind(binder.values, q);
            const bool row = bound && sqlite3_step(q) == SQLITE_ROW;
            sqlite3_reset(q);
            sqlite3_clear_bindings(q);
            if (bound)
                return row;
        }
    }

    // Otherwise the statement's own text with its bound values, as SQLite
    // quotes them.
    char *expanded = sqlite3_expanded_sql(s);
    if (!expanded)
        return false;
    const char *expandedWhere = std::strstr(expanded, " WHERE ");
    const QByteArray text = expandedWhere ? "SELECT 1 FROM " + name + expandedWhere + " LIMIT 1" : QByteArray();
    sqlite3_free(expanded);
    if (text.isEmpty())
        return false;
    OneShot q(m_db, text.constData());
    return q.s && sqlite3_step(q.s) == SQLITE_ROW;
}

bool LarkDB::runDone(sqlite3_stmt *s, const ProbeBinder &binder)
{
    const int rc = sqlite3_step(s);
    const bool dropped = rc == SQLITE_DONE && sqlite3_changes(m_db) == 0
        && (mustInsertARow(sqlite3_sql(s)) || keyedRowsRemain(s, binder));
    if (rc != SQLITE_DONE && m_lastWriteError == SQLITE_OK)
        m_lastWriteError = rc;
    noteOwnWrites();
    sqlite3_reset(s);
    return rc == SQLITE_DONE && !dropped;
}
