#pragma once

// Private to LarkDB: what the file holds of the outline structure (links and
// levels of the items, the folder item lists with their pk numbers, the
// top-level lists, the next gid), so the structure savers can write only the
// rows that differ from the model.
//
// The cache mirrors the file exactly or is not loaded at all. It is filled from
// the file on the first save that needs it, kept up to date by every statement
// of LarkDB that writes these tables, and dropped whenever it could be wrong: a
// savepoint level that changed it is rolled back, SQLite ends a transaction by
// itself, or rows were changed through the raw connection.

#include "model/larkitemtable.h"
#include "storage/db/larkdb.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>

struct LarkDB::StructureCache
{
    struct Links
    {
        LarkGid nex = 0;
        LarkGid prv = 0;
        LarkGid par = 0;
        LarkGid sis = 0;
        int lvl = 0;
    };

    // The links of the items rows by gid. The file hands the rows over in
    // gid order and new items take gids above every other, so the table is
    // an array sorted by gid that grows at its end: no hashing, and no spare
    // room beyond what was reserved for the rows counted. A removed row keeps
    // its slot, marked absent, so removing shifts nothing; a gid that comes
    // out of order and has no slot goes to a small hash beside the array.
    class LinkTable
    {
    public:
        void reserve(qsizetype n) { m_sorted.reserve(n); }
        void clear()
        {
            m_sorted.clear();
            m_other.clear();
        }

        void insert(LarkGid gid, const Links &links)
        {
            if (m_sorted.isEmpty() || gid > m_sorted.constLast().gid) {
                m_sorted.append(Slot{gid, links, true});
                return;
            }
            if (Slot *slot = slotOf(gid)) {
                slot->links = links;
                slot->present = true;
                return;
            }
            m_other.insert(gid, links);
        }

        // Null when the table holds no row of gid.
        Links *find(LarkGid gid)
        {
            if (Slot *slot = slotOf(gid))
                return slot->present ? &slot->links : nullptr;
            const auto it = m_other.find(gid);
            return it == m_other.end() ? nullptr : &it.value();
        }
        const Links *constFind(LarkGid gid) const { return const_cast<LinkTable *>(this)->find(gid); }

        // Whether there was a row to remove.
        bool remove(LarkGid gid)
        {
            if (Slot *slot = slotOf(gid)) {
                const bool was = slot->present;
                slot->present = false;
                return was;
            }
            return m_other.remove(gid);
        }

    private:
        struct Slot
        {
            LarkGid gid = 0;
            Links links;
            bool present = false;
        };

        Slot *slotOf(LarkGid gid)
        {
            const auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), gid,
                                             [](const Slot &slot, LarkGid g) { return slot.gid < g; });
            return it != m_sorted.end() && it->gid == gid ? &*it : nullptr;
        }

        QList<Slot> m_sorted;
        QHash<LarkGid, Links> m_other;
    };
    // One folder's rows in folder_items, in pk order (pks ascending).
    struct FolderList
    {
        QList<LarkGid> gids;
        QList<qint32> pks;
        // While filling: the list the rows were expected to repeat and how
        // many of them did so far; gids is empty until a row differs.
        QList<LarkGid> expected;
        qsizetype matched = 0;
        bool matching = false;

        // Removes every row of item; true when there was one.
        bool removeItem(LarkGid item)
        {
            bool removed = false;
            for (qsizetype i = gids.size() - 1; i >= 0; --i) {
                if (gids.at(i) == item) {
                    gids.removeAt(i);
                    pks.removeAt(i);
                    removed = true;
                }
            }
            return removed;
        }
    };
    // One folder's rows in tli_items, in seq order; regular when every
    // column is an integer and seq fits 32 bits. seqs holds each row's seq,
    // and is empty while they run 0..n-1.
    struct TliList
    {
        QList<LarkGid> gids;
        QList<qint32> seqs;
        bool regular = true;
    };

    bool loaded = false;
    LinkTable items;                        // rows with plain integer links only
    QHash<LarkGid, FolderList> folderItems;
    bool folderItemsRegular = true;         // every row has integer keys within 32 bits
    qint64 maxPk = -1;                      // at least the highest pk in folder_items
    QHash<LarkGid, TliList> tli;
    bool tliRegular = true;                 // every folder_gid is an integer
    bool nextGidKnown = false;              // the row exists and holds exactly nextGid
    LarkGid nextGid = 0;

    // The items as the last structure save saw them. While valid, an item in
    // a shard the model still shares with this table has the links and level
    // its row was given then, unless its gid is in touchedSinceLastSave: rows
    // written outside the saver since, and items that had no row at the save.
    // An edit's working copy shares every shard it did not write, so the next
    // save compares only the shards the edit touched.
    LarkItemTable lastSaved;
    bool lastSavedValid = false;
    QSet<LarkGid> touchedSinceLastSave;

    // A row of the item was written outside the structure saver.
    void noteItemRowWritten(LarkGid gid)
    {
        if (lastSavedValid)
            touchedSinceLastSave.insert(gid);
    }

    // The reads that fill the cache, as bits of LarkDB::m_fillReads.
    enum FillRead { ItemsRead = 1, FolderItemsRead = 2, TliRead = 4, AllRead = 7 };

    // One row of each table, its columns from `first` in the order of the
    // cache's own queries: gid,nex,prv,par,sis,lvl; pk,folder_gid,item_gid;
    // folder_gid,seq,item_gid; the next_gid value.
    void noteItemRow(sqlite3_stmt *s, int first);
    void noteFolderItemRow(sqlite3_stmt *s, int first);
    void noteTliRow(sqlite3_stmt *s, int first);
    void noteNextGidRow(sqlite3_stmt *s, int column);

    // While filling: what expectFolderItemLists was given.
    QHash<LarkGid, QList<LarkGid>> expectedFolderItems;
    // Turns the lists whose rows matched what was expected into shares of
    // those lists; after it, every gids holds its folder's rows.
    void settleExpectedFolderItems();

    void clear()
    {
        loaded = false;
        items.clear();
        folderItems.clear();
        folderItemsRegular = true;
        maxPk = -1;
        tli.clear();
        tliRegular = true;
        nextGidKnown = false;
        nextGid = 0;
        lastSaved.clear();
        lastSavedValid = false;
        touchedSinceLastSave.clear();
    }
};
