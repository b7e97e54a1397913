#include "storage/db/larkdb.h"

#include "platform/networkdrive.h"
#include "storage/db/larkdb_cache_p.h"
#include "storage/db/larkdb_p.h"

#include <QtDebug>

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
    // The structure savers' statements call this function; without it they
    // would not even prepare.
    if (registerListFunctions(db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_path = path;
    if (setJournalMode)
        applyJournalMode();
    sqlite3_exec(m_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    m_knownChanges = sqlite3_total_changes64(m_db);
    invalidateCache();
    return true;
}

void LarkDB::applyJournalMode()
{
    if (!m_db)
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
    m_db = nullptr;
    m_depth = 0;
    m_txLost = false;
    m_levelCacheGen.clear();
    invalidateCache();
}

void LarkDB::finalizeAll()
{
    if (!m_slots)
        return;
    for (int i = 0; i < SlotCount; ++i) {
        if (m_slots[i]) {
            sqlite3_finalize(m_slots[i]);
            m_slots[i] = nullptr;
        }
    }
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
        if (rc != SQLITE_OK) {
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

bool LarkDB::createSchema()
{
    if (!m_db)
        return false;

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
    // id above everything in use.
    if (!transaction([this] { return execIgnoringError(m_db, kRepairNamedAlarmIds); }))
        return false;

    m_knownChanges = sqlite3_total_changes64(m_db);
    invalidateCache();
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

bool LarkDB::beginSavepoint()
{
    if (!m_db || m_txLost)
        return false;
    if (m_depth > 0 && sqlite3_get_autocommit(m_db)) {
        // SQLite already ended the enclosing transaction; a savepoint now would
        // start a fresh one and let the rest of the edit commit on its own.
        m_txLost = true;
        invalidateCache();
        return false;
    }
    const QByteArray sql = "SAVEPOINT " + savepointName(m_depth);
    const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        qWarning("SQLite SAVEPOINT failed (%d): %s", rc, sqlite3_errmsg(m_db));
        return false;
    }
    ++m_depth;
    m_levelCacheGen.append(m_cacheGen);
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
    const QByteArray sql = "RELEASE " + savepointName(m_depth - 1);
    const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        qWarning("SQLite RELEASE failed (%d): %s", rc, sqlite3_errmsg(m_db));
        return false;
    }
    --m_depth;
    // The released level's changes now belong to the enclosing one, whose
    // generation mark stays in place.
    m_levelCacheGen.removeLast();
    return true;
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
    if (!m_db || m_txLost)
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

// An update or delete that changed nothing is done when no row matched it (a
// missing row is no failure), and was dropped by a trigger of the file
// (RAISE(IGNORE)) when rows it names are still there. Only a file with
// triggers can drop a write, so only such a file pays for the look.
bool keyedRowsRemain(sqlite3 *db, sqlite3_stmt *s)
{
    const char *sql = sqlite3_sql(s);
    if (!sql)
        return false;
    const char *table = nullptr;
    if (std::strncmp(sql, "UPDATE ", 7) == 0)
        table = sql + 7;
    else if (std::strncmp(sql, "DELETE FROM ", 12) == 0)
        table = sql + 12;
    if (!table || !std::strstr(sql, " WHERE "))
        return false;
    const auto answers = [db](const QByteArray &query) {
        sqlite3_stmt *q = nullptr;
        bool row = false;
        if (sqlite3_prepare_v2(db, query.constData(), int(query.size()), &q, nullptr) == SQLITE_OK)
            row = sqlite3_step(q) == SQLITE_ROW;
        sqlite3_finalize(q);
        return row;
    };
    const QByteArray name(table, qsizetype(std::strcspn(table, " ")));
    if (!answers("SELECT 1 FROM sqlite_master WHERE type='trigger' AND tbl_name='" + name + "' LIMIT 1"))
        return false;
    // The statement's own text with its bound values, as SQLite quotes them.
    char *expanded = sqlite3_expanded_sql(s);
    if (!expanded)
        return false;
    const char *where = std::strstr(expanded, " WHERE ");
    const QByteArray probe = where ? "SELECT 1 FROM " + name + where + " LIMIT 1" : QByteArray();
    sqlite3_free(expanded);
    return !probe.isEmpty() && answers(probe);
}

} // namespace

bool LarkDB::runDone(sqlite3_stmt *s)
{
    const int rc = sqlite3_step(s);
    const bool dropped = rc == SQLITE_DONE && sqlite3_changes(m_db) == 0
        && (mustInsertARow(sqlite3_sql(s)) || keyedRowsRemain(m_db, s));
    noteOwnWrites();
    sqlite3_reset(s);
    return rc == SQLITE_DONE && !dropped;
}
