// The composites that keep several tables consistent: deleting an item's or a
// folder's rows, rewriting top-level lists and saving the outline structure.
// The savers compare the wanted state with the structure cache and write only
// the rows that differ, so an edit costs what it changed, not what the
// document holds.

#include "storage/db/larkdb.h"

#include "model/larkmodel.h"
#include "storage/db/larkdb_cache_p.h"
#include "storage/db/larkdb_p.h"
#include "storage/db/toplevelpositions.h"

#include <algorithm>
#include <limits>

using namespace larkdb;

namespace {

constexpr qint64 kMaxPk = std::numeric_limits<qint32>::max();

// Equal positions a top-level list's stretch of changed rows may span before
// the next changed row gets a statement of its own: passing over a row inside
// the statement costs a small part of starting one.
constexpr qsizetype kEqualPositionsInAStretch = 16;
// Rows from which a stretch statement costs less than a statement per row:
// an update pays for its range from the second row on, an insert for its
// row numbers from about the eighth.
constexpr qsizetype kRowsForAnUpdateStretch = 2;
constexpr qsizetype kRowsForAnInsertStretch = 8;

// Rows a top-level list may renumber to keep its seqs running from 0, the form
// a whole rewrite gives; renumbering that many costs well under a millisecond.
// An edit of a long list that would renumber more leaves gaps in seq instead
// and writes only the rows of the entries it moved.
constexpr qsizetype kDenseRowsAtMost = 512;

// Whether keeping seq equal to the position would write more than limit rows
// to turn old into wanted: one per position whose gid changes, plus the rows
// a longer or shorter list adds or drops.
bool denseRowsExceed(const QList<LarkGid> &old, const QList<LarkGid> &wanted, qsizetype limit)
{
    const qsizetype common = std::min(old.size(), wanted.size());
    qsizetype rows = std::max(old.size(), wanted.size()) - common;
    for (qsizetype i = 0; i < common && rows <= limit; ++i)
        rows += old.at(i) != wanted.at(i);
    return rows > limit;
}

bool isInteger(sqlite3_stmt *s, int i)
{
    return sqlite3_column_type(s, i) == SQLITE_INTEGER;
}

// The cache's copy of a list that holds what the model's does takes the
// model's own data, so that comparing the two at the next save is a pointer
// check while the model leaves the list alone: a save then compares only the
// lists an edit wrote, not every item of every folder.
void shareFolderList(QList<LarkGid> &cached, const QList<LarkGid> &model)
{
    if (!cached.isSharedWith(model))
        cached = model;
}

} // namespace

void LarkDB::markCacheChanged()
{
    ++m_cacheGen;
}

void LarkDB::invalidateCache()
{
    if (m_cache)
        m_cache->clear();
    m_metadata.clear();
    m_metadataLoaded = false;
    ++m_cacheGen;
}

void LarkDB::StructureCache::noteItemRow(sqlite3_stmt *s, int first)
{
    // A row whose links are not plain integers (NULL, text) is left out: an
    // item the cache does not know is always written.
    for (int i = first; i < first + 6; ++i) {
        if (!isInteger(s, i))
            return;
    }
    items.insert(colGid(s, first),
                 Links{colGid(s, first + 1), colGid(s, first + 2), colGid(s, first + 3), colGid(s, first + 4),
                       colInt(s, first + 5)});
}

void LarkDB::StructureCache::noteFolderItemRow(sqlite3_stmt *s, int first)
{
    if (!folderItemsRegular)
        return;
    const qint64 pk = sqlite3_column_int64(s, first);
    if (!isInteger(s, first) || !isInteger(s, first + 1) || !isInteger(s, first + 2) || pk < 0 || pk > kMaxPk) {
        folderItemsRegular = false;
        folderItems.clear();
        return;
    }
    // Rows come in pk order, so every folder's list stays in pk order.
    const LarkGid folder = colGid(s, first + 1);
    const LarkGid item = colGid(s, first + 2);
    FolderList &list = folderItems[folder];
    list.pks.append(qint32(pk));
    maxPk = std::max(maxPk, pk);
    if (list.pks.size() == 1 && !expectedFolderItems.isEmpty()) {
        list.expected = expectedFolderItems.value(folder);
        list.matching = !list.expected.isEmpty();
    }
    if (list.matching) {
        if (list.matched < list.expected.size() && list.expected.at(list.matched) == item) {
            ++list.matched;
            return;
        }
        // The rows part from the expected list here: from now on they are
        // kept one by one.
        list.gids = list.expected.first(list.matched);
        list.expected = QList<LarkGid>();
        list.matching = false;
    }
    list.gids.append(item);
}

void LarkDB::StructureCache::settleExpectedFolderItems()
{
    for (auto it = folderItems.begin(); it != folderItems.end(); ++it) {
        FolderList &list = it.value();
        if (list.matching)
            list.gids = list.matched == list.expected.size() ? list.expected : list.expected.first(list.matched);
        list.expected = QList<LarkGid>();
        list.matched = 0;
        list.matching = false;
    }
    expectedFolderItems.clear();
}

void LarkDB::StructureCache::noteTliRow(sqlite3_stmt *s, int first)
{
    if (!isInteger(s, first)) {
        tliRegular = false;
        return;
    }
    TliList &list = tli[colGid(s, first)];
    const qint64 seq = sqlite3_column_int64(s, first + 1);
    if (!isInteger(s, first + 1) || !isInteger(s, first + 2) || seq < std::numeric_limits<qint32>::min()
        || seq > std::numeric_limits<qint32>::max()) {
        list.regular = false;
    } else if (list.regular && (!list.seqs.isEmpty() || seq != list.gids.size())) {
        // A list with gaps (left by an earlier save or by an archive) keeps
        // the seq of every row from here on.
        if (list.seqs.isEmpty()) {
            list.seqs.reserve(list.gids.size() + 1);
            for (qsizetype i = 0; i < list.gids.size(); ++i)
                list.seqs.append(qint32(i));
        }
        list.seqs.append(qint32(seq));
    }
    list.gids.append(colGid(s, first + 2));
}

void LarkDB::StructureCache::noteNextGidRow(sqlite3_stmt *s, int column)
{
    // Known only when the stored text is exactly what setNextGid writes.
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, column));
    const QByteArray text = p ? QByteArray(p, sqlite3_column_bytes(s, column)) : QByteArray();
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (ok && sqlite3_column_type(s, column) == SQLITE_TEXT && QByteArray::number(v) == text) {
        nextGidKnown = true;
        nextGid = LarkGid(v);
    }
}

namespace {

const char kNextGidQuery[] = "SELECT value FROM metadata WHERE key='next_gid'";

qint64 countOf(sqlite3 *db, const char *sql)
{
    OneShot q(db, sql);
    return q.s && sqlite3_step(q.s) == SQLITE_ROW ? sqlite3_column_int64(q.s, 0) : 0;
}

// Steps the query to its end, handing every row to note; true when it got there.
template <typename Note>
bool readAll(sqlite3 *db, const char *sql, const Note &note)
{
    OneShot q(db, sql);
    if (!q.s)
        return false;
    int rc;
    while ((rc = sqlite3_step(q.s)) == SQLITE_ROW)
        note(q.s);
    return rc == SQLITE_DONE;
}

} // namespace

bool LarkDB::ensureCacheLoaded()
{
    checkForeignWrites();
    if (m_cache->loaded)
        return true;
    if (!m_db)
        return false;

    StructureCache c;
    c.items.reserve(countOf(m_db, "SELECT COUNT(*) FROM items"));
    if (!readAll(m_db, "SELECT gid,nex,prv,par,sis,lvl FROM items", [&](sqlite3_stmt *s) { c.noteItemRow(s, 0); }))
        return false;
    // In pk order, the table's own: going through the folder index instead
    // costs a lookup per row, ten times slower on a big file.
    if (!readAll(m_db, "SELECT pk,folder_gid,item_gid FROM folder_items ORDER BY pk",
                 [&](sqlite3_stmt *s) { c.noteFolderItemRow(s, 0); }))
        return false;
    if (!readAll(m_db, "SELECT folder_gid,seq,item_gid FROM tli_items ORDER BY folder_gid,seq",
                 [&](sqlite3_stmt *s) { c.noteTliRow(s, 0); }))
        return false;
    if (!readAll(m_db, kNextGidQuery,
                 [&](sqlite3_stmt *s) { c.noteNextGidRow(s, 0); }))
        return false;
    c.loaded = true;
    *m_cache = std::move(c);
    markCacheChanged();
    return true;
}

void LarkDB::beginStructureFill(qint64 itemCount)
{
    m_fill.reset();
    if (!m_db)
        return;
    m_fill = std::make_unique<StructureCache>();
    if (itemCount > 0)
        m_fill->items.reserve(itemCount);
    m_fillChanges = sqlite3_total_changes64(m_db);
    m_fillReads = 0;
}

void LarkDB::expectFolderItemLists(const GidLists &lists)
{
    if (m_fill)
        m_fill->expectedFolderItems = lists;
}

void LarkDB::endStructureFill()
{
    std::unique_ptr<StructureCache> filled = std::move(m_fill);
    if (!m_db)
        return;
    // A fill inside a savepoint is kept as well: the cache's generation moves
    // with it, so a rollback of that savepoint drops the cache again.
    const bool complete = filled && m_fillReads == StructureCache::AllRead
                          && sqlite3_total_changes64(m_db) == m_fillChanges;
    if (complete
        && readAll(m_db, kNextGidQuery,
                   [&](sqlite3_stmt *s) { filled->noteNextGidRow(s, 0); })) {
        checkForeignWrites();
        filled->settleExpectedFolderItems();
        filled->loaded = true;
        *m_cache = std::move(*filled);
        markCacheChanged();
        return;
    }
    ensureCacheLoaded();
}

// ---- top-level lists ------------------------------------------------------------

namespace larkdb {

namespace {

void listGid(sqlite3_context *context, int, sqlite3_value **argv)
{
    const auto *stretch = static_cast<const GidStretch *>(sqlite3_value_pointer(argv[0], kGidStretchType));
    const qint64 offset =
        sqlite3_value_type(argv[1]) == SQLITE_INTEGER && stretch ? sqlite3_value_int64(argv[1]) - stretch->first : -1;
    if (offset < 0 || offset >= stretch->count) {
        // A wrong row written is worse than a failed save.
        sqlite3_result_error(context, "lark_list_gid: no such position in the list", -1);
        return;
    }
    sqlite3_result_int64(context, sqlite3_int64(stretch->gids[offset]));
}

} // namespace

int registerListFunctions(sqlite3 *db)
{
    // Direct only: a trigger or view stored in a file must never reach it.
    return sqlite3_create_function_v2(db, "lark_list_gid", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                      nullptr, listGid, nullptr, nullptr, nullptr);
}

} // namespace larkdb

bool LarkDB::writeTliRows(LarkGid folder, const QList<LarkGid> &list, qsizetype from, qsizetype to,
                          qsizetype differing, bool newRows)
{
    if (to - from < (newRows ? kRowsForAnInsertStretch : kRowsForAnUpdateStretch)) {
        for (qsizetype i = from; i < to; ++i) {
            if (!write(P_UpsertTliItem, folder, int(i), list.at(i)))
                return false;
        }
        return true;
    }
    const int slot = newRows                  ? P_InsertTliItemsBetween
                     : differing == to - from ? P_UpdateTliItemsBetween
                                              : P_UpdateDifferingTliItemsBetween;
    return writeTliStretch(slot, folder, list, from, to, differing);
}

bool LarkDB::writeTliStretch(int slot, LarkGid folder, const QList<LarkGid> &list, qsizetype from, qsizetype to,
                             qsizetype rows)
{
    sqlite3_stmt *s = stmt(slot);
    if (!s || !canWrite() || from >= to || to > list.size())
        return false;
    const GidStretch stretch{list.constData() + from, from, to - from};
    sqlite3_reset(s);
    bool done = bindAll(s, folder, int(from), int(to), stretch);
    if (done) {
        done = sqlite3_step(s) == SQLITE_DONE && sqlite3_changes64(m_db) == rows;
        noteOwnWrites();
    }
    sqlite3_reset(s);
    // The statement must not keep a pointer into a list that may go away.
    sqlite3_bind_null(s, 4);
    return done;
}

bool LarkDB::saveTliItemsDiff(const GidLists &lists, bool wholeTable)
{
    StructureCache &c = *m_cache;
    const bool cached = c.loaded;

    if (!cached || (wholeTable && !c.tliRegular)) {
        // Nothing known about the table: rewrite it as a whole.
        if (wholeTable) {
            if (!execWrite("DELETE FROM tli_items"))
                return false;
        }
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            if (!wholeTable && !write(P_DeleteTliItemsOfFolder, it.key()))
                return false;
            if (!writeTliRows(it.key(), *it, 0, it->size(), it->size(), true))
                return false;
        }
        if (c.loaded) {
            c.tli.clear();
            c.tliRegular = true;
            for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
                if (!it->isEmpty())
                    c.tli.insert(it.key(), StructureCache::TliList{*it, {}, true});
            }
            markCacheChanged();
        }
        return true;
    }

    if (wholeTable) {
        QList<LarkGid> gone;
        for (auto it = c.tli.cbegin(); it != c.tli.cend(); ++it) {
            if (lists.value(it.key()).isEmpty())
                gone.append(it.key());
        }
        for (LarkGid folder : gone) {
            if (!write(P_DeleteTliItemsOfFolder, folder))
                return false;
            c.tli.remove(folder);
            markCacheChanged();
        }
    }

    // The rows of a folder are now list, at seqs (empty: from 0).
    const auto remember = [&](LarkGid folder, const QList<LarkGid> &list, const QList<qint32> &seqs) {
        if (list.isEmpty())
            c.tli.remove(folder);
        else
            c.tli.insert(folder, StructureCache::TliList{list, seqs, true});
        markCacheChanged();
    };
    // Brings one folder's rows from old (at oldSeqs, empty when they run from
    // 0) to wanted by writing the rows of the entries that moved, leaving
    // gaps in seq. A new or short list is numbered from 0, a stretch at a
    // time, and a list whose numbers ran out of room is numbered afresh.
    const auto saveSpaced = [&](LarkGid folder, const QList<LarkGid> &old, const QList<qint32> &oldSeqs,
                                const QList<LarkGid> &wanted) {
        TopLevelRows plan;
        if (old.isEmpty() || wanted.size() <= kDenseRowsAtMost || !planTopLevelRows(old, oldSeqs, wanted, &plan)) {
            if (!old.isEmpty() && !write(P_DeleteTliItemsOfFolder, folder))
                return false;
            if (!writeTliRows(folder, wanted, 0, wanted.size(), wanted.size(), true))
                return false;
            remember(folder, wanted, {});
            return true;
        }
        // The old rows go first, so no row written lands on a seq still taken.
        for (qint32 seq : std::as_const(plan.deletes)) {
            if (!write(P_DeleteTliItemAt, folder, seq))
                return false;
        }
        for (const auto &[seq, at] : std::as_const(plan.inserts)) {
            if (!write(P_UpsertTliItem, folder, seq, wanted.at(at)))
                return false;
        }
        bool fromZero = true;
        for (qsizetype i = 0; i < plan.seqs.size() && fromZero; ++i)
            fromZero = plan.seqs.at(i) == i;
        remember(folder, wanted, fromZero ? QList<qint32>() : plan.seqs);
        return true;
    };

    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        const LarkGid folder = it.key();
        const QList<LarkGid> &wanted = *it;
        const auto known = c.tli.constFind(folder);
        QList<LarkGid> old;
        QList<qint32> oldSeqs;
        if (known != c.tli.cend()) {
            if (known->regular) {
                old = known->gids;
                oldSeqs = known->seqs;
            } else if (!write(P_DeleteTliItemsOfFolder, folder)) {
                return false;
            }
        }
        // Two empty lists are equal without comparing their (possibly null) storage.
        const bool same = old.isEmpty() || wanted.isEmpty() ? old.isEmpty() == wanted.isEmpty() : old == wanted;
        if (same && (known == c.tli.cend() || known->regular)) {
            if (known != c.tli.cend() && !known->gids.isSharedWith(wanted))
                shareFolderList(c.tli[folder].gids, wanted);
            continue;
        }
        if (!oldSeqs.isEmpty() || denseRowsExceed(old, wanted, kDenseRowsAtMost)) {
            if (!saveSpaced(folder, old, oldSeqs, wanted))
                return false;
            continue;
        }
        // seq is the position itself, so every position whose gid differs is
        // one row to write, and an item put in at the front renumbers all the
        // rows after it. The rows that differ are written a stretch at a time,
        // one statement each, so the cost per row is SQLite's own b-tree work;
        // a few equal positions inside a stretch cost less to pass over than a
        // statement of their own. A longer list adds its tail the same way, a
        // shorter one drops it in one statement.
        const qsizetype common = std::min(old.size(), wanted.size());
        for (qsizetype i = 0; i < common;) {
            if (old.at(i) == wanted.at(i)) {
                ++i;
                continue;
            }
            qsizetype end = i + 1;
            qsizetype differing = 1;
            for (qsizetype j = end; j < common && j - end < kEqualPositionsInAStretch; ++j) {
                if (old.at(j) != wanted.at(j)) {
                    end = j + 1;
                    ++differing;
                }
            }
            if (!writeTliRows(folder, wanted, i, end, differing, false))
                return false;
            i = end;
        }
        if (!writeTliRows(folder, wanted, common, wanted.size(), wanted.size() - common, true))
            return false;
        if (old.size() > wanted.size() && !write(P_DeleteTliItemsFrom, folder, int(wanted.size())))
            return false;
        remember(folder, wanted, {});
    }
    return true;
}

bool LarkDB::saveTliItems(const GidLists &lists)
{
    if (!m_db)
        return false;
    return transaction([&] {
        ensureCacheLoaded();
        return saveTliItemsDiff(lists, true);
    });
}

bool LarkDB::saveTliItemsOfFolder(LarkGid folderGid, const QList<LarkGid> &list)
{
    if (!m_db)
        return false;
    return transaction([&] {
        ensureCacheLoaded();
        GidLists one;
        one.insert(folderGid, list);
        return saveTliItemsDiff(one, false);
    });
}

// ---- folder item lists ------------------------------------------------------------

bool LarkDB::writeAllFolderItems(const GidLists &lists)
{
    if (!clearFolderItems())
        return false;
    qint64 pk = 0;
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        for (LarkGid item : *it) {
            if (pk > kMaxPk || !insertFolderItem(int(pk), it.key(), item))
                return false;
            ++pk;
        }
    }
    return true;
}

bool LarkDB::deleteCachedFolderItem(LarkGid folder, qint32 pk)
{
    if (!write(P_DeleteFolderItemByPk, int(pk)))
        return false;
    forgetCachedFolderItem(folder, pk);
    return true;
}

void LarkDB::forgetCachedFolderItem(LarkGid folder, qint32 pk)
{
    const auto found = m_cache->folderItems.find(folder);
    if (found == m_cache->folderItems.end())
        return;
    StructureCache::FolderList &cached = *found;
    const auto at = std::lower_bound(cached.pks.begin(), cached.pks.end(), pk);
    if (at != cached.pks.end() && *at == pk) {
        const qsizetype index = at - cached.pks.begin();
        cached.pks.removeAt(index);
        cached.gids.removeAt(index);
    }
    markCacheChanged();
}

bool LarkDB::freeFolderItemPks(qint64 low, qint64 high, qsizetype count, qsizetype tailRows, QList<qint32> *pks)
{
    pks->clear();
    if (high - low - 1 < count)
        return true;
    sqlite3_stmt *s = stmt(P_UsedFolderItemPks);
    if (!s)
        return false;
    sqlite3_reset(s);
    sqlite3_bind_int64(s, 1, low);
    sqlite3_bind_int64(s, 2, high);
    // Walks the used pks of the gap, collecting the unused ones between them.
    // Folder lists interleave in pk order, so the gap between two rows of one
    // list is mostly other folders' rows; stepping over one costs a fraction
    // of the delete and insert that each tail row takes when the search gives
    // up, so it walks on as long as that stays the cheaper way.
    const qsizetype patience = 4 * count + 64 + 8 * tailRows;
    qsizetype passed = 0;
    bool gaveUp = false;
    qint64 next = low + 1;
    int rc = SQLITE_DONE;
    while (pks->size() < count) {
        rc = sqlite3_step(s);
        if (rc != SQLITE_ROW)
            break;
        const qint64 used = sqlite3_column_int64(s, 0);
        for (; next < used && pks->size() < count; ++next)
            pks->append(qint32(next));
        next = used + 1;
        if (++passed > patience) {
            gaveUp = true;
            break;
        }
    }
    sqlite3_reset(s);
    if (pks->size() < count && !gaveUp) {
        if (rc != SQLITE_DONE) {
            pks->clear();
            return false;
        }
        // Past the last used pk of the gap everything up to high is free.
        for (; next < high && pks->size() < count; ++next)
            pks->append(qint32(next));
    }
    if (pks->size() < count)
        pks->clear();
    return true;
}

bool LarkDB::saveFolderItemsDiff(const GidLists &lists, const GidLists &all, bool wholeTable)
{
    StructureCache &c = *m_cache;
    if (!c.loaded || !c.folderItemsRegular)
        return writeAllFolderItems(all);

    if (wholeTable) {
        QList<LarkGid> gone;
        for (auto it = c.folderItems.cbegin(); it != c.folderItems.cend(); ++it) {
            if (lists.value(it.key()).isEmpty())
                gone.append(it.key());
        }
        for (LarkGid folder : gone) {
            if (!deleteFolderItemsOfFolder(folder))
                return false;
        }
    }

    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        const LarkGid folder = it.key();
        const QList<LarkGid> &wanted = *it;
        if (wanted.isEmpty()) {
            if (!wholeTable && c.folderItems.contains(folder) && !deleteFolderItemsOfFolder(folder))
                return false;
            continue;
        }
        const auto known = c.folderItems.find(folder);
        if (known != c.folderItems.end() && known->gids == wanted) {
            shareFolderList(known->gids, wanted);
            continue;
        }
        const StructureCache::FolderList old = known != c.folderItems.end() ? *known : StructureCache::FolderList();

        // Keep the rows of the common head and the common tail, and write the
        // middle again. Its rows need pks between the head's last and the
        // tail's first, so the list keeps its order by pk; pk is unique over
        // all folders, so free ones there (those of the removed middle rows
        // among them) are looked up in the file. Items put back where they
        // were, as an undo of a deletion does, find their old pks free. When
        // the gap is too small, everything after the head is written again
        // with fresh pks above every pk in use.
        const qsizetype oldSize = old.gids.size();
        const qsizetype newSize = wanted.size();
        qsizetype head = 0;
        while (head < oldSize && head < newSize && old.gids.at(head) == wanted.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < oldSize - head && tail < newSize - head
               && old.gids.at(oldSize - 1 - tail) == wanted.at(newSize - 1 - tail))
            ++tail;

        for (qsizetype i = head; i < oldSize - tail; ++i) {
            if (!deleteCachedFolderItem(folder, old.pks.at(i)))
                return false;
        }
        QList<qint32> pks;
        if (newSize - head - tail > 0 && tail > 0) {
            const qint64 low = head > 0 ? old.pks.at(head - 1) : -1;
            const qint64 high = old.pks.at(oldSize - tail);
            if (!freeFolderItemPks(low, high, newSize - head - tail, tail, &pks))
                return false;
        }
        if (newSize - head - tail > 0 && pks.isEmpty()) {
            // No room between: the tail moves up with the middle.
            for (qsizetype i = oldSize - tail; i < oldSize; ++i) {
                if (!deleteCachedFolderItem(folder, old.pks.at(i)))
                    return false;
            }
            tail = 0;
            const qint64 count = newSize - head;
            if (c.maxPk + count > kMaxPk)
                return writeAllFolderItems(all); // pks exhausted: renumber everything
            for (qint64 j = 0; j < count; ++j)
                pks.append(qint32(c.maxPk + 1 + j));
        }
        if (c.folderItems.value(folder).gids.isEmpty())
            c.folderItems.remove(folder);
        if (tail == 0 && pks.size() >= kRowsForAnInsertStretch && pks.first() > c.maxPk
            && pks.last() == pks.first() + pks.size() - 1) {
            // Fresh pks above all others, as an appended list takes them.
            if (!insertFolderItemsFrom(folder, pks.first(), wanted, head, pks.size()))
                return false;
            pks.clear();
        }
        for (qsizetype j = 0; j < pks.size(); ++j) {
            if (!insertFolderItem(pks.at(j), folder, wanted.at(head + j)))
                return false;
        }
        const auto written = c.folderItems.find(folder);
        if (written != c.folderItems.end() && written->gids == wanted)
            shareFolderList(written->gids, wanted);
    }
    return true;
}

bool LarkDB::insertFolderItemsFrom(LarkGid folder, qint64 firstPk, const QList<LarkGid> &list, qsizetype from,
                                   qsizetype count)
{
    sqlite3_stmt *s = stmt(P_InsertFolderItemsFrom);
    if (!s || !canWrite() || count <= 0 || from < 0 || from + count > list.size() || firstPk + count - 1 > kMaxPk)
        return false;
    const GidStretch stretch{list.constData() + from, 0, count};
    sqlite3_reset(s);
    bool done = bindAll(s, stretch, LarkGid(count), LarkGid(firstPk), folder);
    if (done) {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE && m_lastWriteError == SQLITE_OK)
            m_lastWriteError = rc;
        // A trigger of the file that dropped a row fails the save.
        done = rc == SQLITE_DONE && sqlite3_changes64(m_db) == count;
        noteOwnWrites();
    }
    sqlite3_reset(s);
    // The statement must not keep a pointer into a list that may go away.
    sqlite3_bind_null(s, 1);
    if (!done)
        return false;
    StructureCache::FolderList &cached = m_cache->folderItems[folder];
    cached.pks.reserve(cached.pks.size() + count);
    cached.gids.reserve(cached.gids.size() + count);
    for (qsizetype j = 0; j < count; ++j) {
        cached.pks.append(qint32(firstPk + j));
        cached.gids.append(list.at(from + j));
    }
    m_cache->maxPk = std::max<qint64>(m_cache->maxPk, firstPk + count - 1);
    markCacheChanged();
    return true;
}

// ---- items ----------------------------------------------------------------------------

bool LarkDB::saveItemLinksDiff(const LarkModel &model)
{
    StructureCache &c = *m_cache;
    const bool incremental = c.loaded && c.lastSavedValid;
    // Invalid until this save has gone through: a failure half way leaves
    // the next save to compare everything.
    c.lastSavedValid = false;
    QSet<LarkGid> withoutRow;
    auto saveItem = [&](const LarkNode &n) {
        const StructureCache::Links *cached = c.loaded ? c.items.constFind(n.gid) : nullptr;
        const bool known = cached != nullptr;
        const bool linksDiffer =
            !known || cached->nex != n.nex || cached->prv != n.prv || cached->par != n.par || cached->sis != n.sis;
        const bool levelDiffers = !known || cached->lvl != int(n.lvl);
        if ((linksDiffer && !updateItemLinks(n.gid, n.nex, n.prv, n.par, n.sis))
            || (levelDiffers && !updateItemLevel(n.gid, n.lvl)))
            return false;
        if (known)
            return true;
        // A row the cache did not know now holds exactly the model's values;
        // an item without a row is compared again at every save, so a row
        // inserted for it later still gets its links.
        if (sqlite3_changes(m_db) > 0) {
            if (c.loaded) {
                c.items.insert(n.gid, StructureCache::Links{n.nex, n.prv, n.par, n.sis, int(n.lvl)});
                markCacheChanged();
            }
        } else {
            withoutRow.insert(n.gid);
        }
        return true;
    };

    m_savingStructure = true;
    bool ok = true;
    if (incremental) {
        ok = model.items.forEachChangedShard(c.lastSaved, [&](const LarkItemTable::Shard &now,
                                                               const LarkItemTable::Shard &was) {
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                // An item whose place is what the last save gave its row
                // still has that row (rows written since are saved below),
                // so the edit's shard costs a look at each item, not a
                // lookup in the cache of the whole outline.
                const LarkNode &n = it.value();
                const auto saved = was.constFind(it.key());
                if (saved != was.cend() && saved->nex == n.nex && saved->prv == n.prv && saved->par == n.par
                    && saved->sis == n.sis && saved->lvl == n.lvl)
                    continue;
                if (!saveItem(n))
                    return false;
            }
            return true;
        });
        for (auto it = c.touchedSinceLastSave.cbegin(); ok && it != c.touchedSinceLastSave.cend(); ++it) {
            if (const LarkNode *n = model.item(*it))
                ok = saveItem(*n);
        }
    } else {
        for (auto it = model.items.cbegin(); ok && it != model.items.cend(); ++it)
            ok = saveItem(it.value());
    }
    m_savingStructure = false;
    if (!ok)
        return false;
    if (c.loaded) {
        c.lastSaved = model.items;
        c.touchedSinceLastSave = std::move(withoutRow);
        c.lastSavedValid = true;
        markCacheChanged();
    }
    return true;
}

bool LarkDB::saveStructure(const LarkModel &model)
{
    if (!m_db)
        return false;
    return transaction([&] {
        ensureCacheLoaded();
        if (!saveItemLinksDiff(model))
            return false;
        if (!saveFolderItemsDiff(model.folderItemLists, model.folderItemLists, true))
            return false;
        if (!saveTliItems(model.tliLists))
            return false;
        if (m_cache->loaded && m_cache->nextGidKnown && m_cache->nextGid == model.nextGid)
            return true;
        return setNextGid(model.nextGid);
    });
}

bool LarkDB::saveStructureOf(const LarkModel &model, const QSet<LarkGid> &items, const QSet<LarkGid> &folderLists)
{
    if (!m_db)
        return false;
    return transaction([&] {
        ensureCacheLoaded();
        StructureCache &c = *m_cache;
        // The rows written here are known by name; the copy of the last
        // whole save would only keep an old item table alive.
        c.lastSaved.clear();
        c.lastSavedValid = false;
        c.touchedSinceLastSave.clear();
        for (LarkGid gid : items) {
            const LarkNode *n = model.item(gid);
            if (!n)
                continue;
            const StructureCache::Links *cached = c.loaded ? c.items.constFind(gid) : nullptr;
            const bool linksDiffer = !cached || cached->nex != n->nex || cached->prv != n->prv
                                     || cached->par != n->par || cached->sis != n->sis;
            const bool levelDiffers = !cached || cached->lvl != int(n->lvl);
            if ((linksDiffer && !updateItemLinks(gid, n->nex, n->prv, n->par, n->sis))
                || (levelDiffers && !updateItemLevel(gid, n->lvl)))
                return false;
        }
        if (!folderLists.isEmpty()) {
            GidLists listed;
            GidLists top;
            for (LarkGid folder : folderLists) {
                listed.insert(folder, model.folderItemLists.value(folder));
                top.insert(folder, model.tliLists.value(folder));
            }
            if (!saveFolderItemsDiff(listed, model.folderItemLists, false) || !saveTliItemsDiff(top, false))
                return false;
        }
        if (c.loaded && c.nextGidKnown && c.nextGid == model.nextGid)
            return true;
        return setNextGid(model.nextGid);
    });
}

// ---- deleting rows ----------------------------------------------------------------------

bool LarkDB::deleteRowsOfItem(LarkGid gid)
{
    beforeUndoListWriteOfItem(gid);
    return write(P_DeleteItemAlarmsOfItem, gid) && deleteFolderValuesOfItem(gid) && deleteFolderItemsOfItem(gid)
           && deleteFormatRunsOfItem(gid) && deleteFolderValueRunsOfItem(gid) && deleteAttachmentsOfItem(gid)
           && deleteItemDependencies(gid) && deleteItem(gid);
}

bool LarkDB::deleteItemRows(LarkGid gid)
{
    if (!m_db)
        return false;
    return transaction([&] { return deleteRowsOfItem(gid); });
}

bool LarkDB::deleteItemRows(const QList<LarkGid> &gids)
{
    if (!m_db)
        return false;
    if (gids.isEmpty())
        return true;
    // A statement over many rows cannot tell which of them a trigger of the
    // file dropped; with such a trigger the items go one by one, each write
    // checked.
    static const char *const kTables[] = {"items", "item_alarms", "item_folder_values", "folder_value_format_runs",
                                          "format_runs", "attachments", "item_dependencies", "folder_items"};
    bool watched = gids.size() < 8;
    for (const char *table : kTables)
        watched = watched || tableHasTriggers(QByteArray(table));
    static constexpr int kSetStatements[] = {P_DeleteAlarmsOfItems,     P_DeleteValuesOfItems,
                                             P_DeleteValueRunsOfItems,  P_DeleteFormatRunsOfItems,
                                             P_DeleteAttachmentsOfItems, P_DeleteDependenciesOfItems,
                                             P_DeleteItems};
    for (int slot : kSetStatements)
        watched = watched || !stmt(slot);
    return transaction([&] {
        if (watched) {
            for (LarkGid gid : gids) {
                if (!deleteRowsOfItem(gid))
                    return false;
            }
            return true;
        }
        for (LarkGid gid : gids) {
            beforeUndoListWriteOfItem(gid);
            // Item by item: the cache of the lists learns which rows went.
            if (!deleteFolderItemsOfItem(gid))
                return false;
        }
        const GidStretch stretch{gids.constData(), 0, gids.size()};
        const LarkGid count = LarkGid(gids.size());
        for (int slot : kSetStatements) {
            if (!write(slot, stretch, count))
                return false;
        }
        if (m_cache->loaded) {
            for (LarkGid gid : gids) {
                if (m_cache->items.remove(gid))
                    markCacheChanged();
                m_cache->noteItemRowWritten(gid);
            }
        }
        return true;
    });
}

bool LarkDB::deleteFolder(LarkGid gid)
{
    if (gid == 0 || !stmt(S_DeleteFolder) || !beginSavepoint())
        return false;
    static const char *const kOwnRows[] = {
        "DELETE FROM item_dependencies WHERE folder_gid=?",
        "DELETE FROM tli_items WHERE folder_gid=?",
    };
    for (const char *sql : kOwnRows) {
        if (!writeOnce(sql, gid)) {
            rollbackSavepoint();
            return false;
        }
    }
    if (m_cache->loaded && m_cache->tli.remove(gid))
        markCacheChanged();
    if (write(S_DeleteFolder, gid) && releaseSavepoint())
        return true;
    rollbackSavepoint();
    return false;
}
