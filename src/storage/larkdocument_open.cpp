#include "storage/larkdocument.h"

#include "model/treeintegrity.h"
#include "platform/bulkheap.h"
#include "storage/documentlock.h"
#include "storage/larkdocument_p.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkdocumentload_p.h"
#include "storage/loadedrows.h"
#include "storage/stagedfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSet>
#include <QtDebug>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <utility>

using larkdoc::colorFromText;
using larkdoc::textOrEmpty;

namespace {

// The ids that carry cloud-sync values are never handed out, so a record that
// holds one does not push the counter past them.
constexpr LarkGid FirstReservedGid = 910001;
constexpr LarkGid LastReservedGid = 910003;

// Gids are stored as signed 64-bit integers; 0 means "none", and anything
// above the signed range was a negative number in the file.
constexpr LarkGid HighestValidGid = LarkGid(std::numeric_limits<qint64>::max());

bool isValidGid(LarkGid gid)
{
    return gid != 0 && gid <= HighestValidGid;
}

// A pop-up list with a few holes keeps its positions; a position far past the
// rows the folder has is not a size to trust, so such a choice joins the end.
constexpr int MaxPopupChoiceGap = 64;

bool isDamageCode(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_IOERR;
}

// Runs "SELECT COUNT(*) ..." once; -1 when it gives no row. Counting walks the
// whole table, so a damaged table shows here already.
qint64 countRows(sqlite3 *db, const char *sql, int *rc)
{
    sqlite3_stmt *s = nullptr;
    qint64 count = -1;
    *rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (*rc == SQLITE_OK) {
        *rc = sqlite3_step(s);
        if (*rc == SQLITE_ROW) {
            count = sqlite3_column_int64(s, 0);
            *rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(s);
    return count;
}

quint32 bigEndian32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

} // namespace

namespace {

// Finds entries of a table by gid, remembering the last one: rows grouped by
// a key ask for the same entry again and again. Nothing may be inserted into
// the table while it is in use, or the remembered entry may move.
template <typename Table>
class LastFound
{
public:
    explicit LastFound(Table &table) : m_table(table) {}
    typename Table::mapped_type *operator()(LarkGid gid)
    {
        if (gid != m_gid || !m_found) {
            const auto it = m_table.find(gid);
            m_gid = gid;
            m_found = it == m_table.end() ? nullptr : &it.value();
        }
        return m_found;
    }
    void forget() { m_found = nullptr; }

private:
    Table &m_table;
    LarkGid m_gid = 0;
    typename Table::mapped_type *m_found = nullptr;
};

// Reads an open file into a document, one step per function, in the order the
// rows depend on each other: items before the first item is found, folders
// before their choices, values before the folder lists they imply. Repairs
// the load makes in memory (orphan folders, date values in their old forms)
// are collected and written back together at the end, in one transaction.
class DocumentLoader
{
public:
    explicit DocumentLoader(LarkDocument &doc)
        : m_doc(doc), m_model(LarkDocumentAccess::model(doc)), m_db(LarkDocumentAccess::db(doc)), m_connection(m_db.connection()),
          m_nodeOf(m_model.items),
          m_folderOf(m_model.folders)
    {
    }

    bool run(QString *damage, bool *repairFailed, QString *notice);

private:
    struct ValueRewrite
    {
        LarkGid item;
        LarkGid folder;
        FolderValueDetails details;
    };
    // One value row of the item being read, until its rows end.
    struct PendingValue
    {
        LarkGid folder = 0;
        QVariant value;
        FolderValueDetails details;
    };

    void noteDamage(int rc);
    // The row loaders end with a reset, which leaves the outcome of their last
    // step as the connection's error code.
    //
    // A read that could not run at all (a column renamed by damage, say)
    // leaves a table the document needs unread: the outline would open with
    // rows missing, and what the user then typed would hide again at the
    // next open. That is damage too.
    void checkRead()
    {
        if (m_connection)
            noteDamage(sqlite3_errcode(m_connection));
        if (!m_damaged && !m_db.readFailure().isEmpty()) {
            m_damaged = true;
            m_damageText = LarkDocument::tr("a table it needs cannot be read (%1)").arg(m_db.readFailure());
        }
    }
    void noteGid(LarkGid gid)
    {
        // A gid outside the valid range is never used as a record's, so it must
        // not push the counter to where highestGid + 1 wraps.
        if (isValidGid(gid) && (gid < FirstReservedGid || gid > LastReservedGid) && gid > m_highestGid)
            m_highestGid = gid;
    }

    void reserveRoom();
    // The rows of the three big tables, counted for the open's progress; a
    // model read again estimates them from what it held, which costs no scan
    // of the two big tables.
    void countRowsToRead();
    void estimateRowsFromModel();
    void noteRowRead()
    {
        if (m_rowsToRead > 0 && (++m_rowsRead & 0x3ff) == 0)
            sayProgress();
    }
    void sayProgress();
    void readItems();
    void findFirstItem();
    void repairBackLinks();
    void renumberStrayItems();
    void repairItemTree();
    bool rebuildItemTree();
    bool chainReachesEveryItem() const;
    void orderBySiblingLinks(QList<LarkGid> &siblings) const;
    // The item a row of another table names: a stray row's new gid.
    LarkGid itemKey(LarkGid stored) const
    {
        return m_renumbered.isEmpty() ? stored : m_renumbered.value(stored, stored);
    }
    void readFolders();
    void findRootFolder();
    void adoptOrphanFolders();
    void readPopupChoices();
    void readValues();
    void installValues(LarkGid item, LarkNode *node, QList<PendingValue> &rows);
    void readRules();
    void readFolderItemLists();
    void readTopLevelLists();
    void readLinks();
    void readFormattingAndImages();
    void settleGidCounter();
    void readPhoneFormsAndBookmarks();
    bool writeRepairs();
    void announceToScriptEngine();

    LarkDocument &m_doc;
    LarkModel &m_model;
    LarkDB &m_db;
    sqlite3 *m_connection;
    LastFound<LarkItemTable> m_nodeOf;
    LastFound<QHash<LarkGid, LarkFolder>> m_folderOf;
    bool m_damaged = false;
    QString m_damageText;
    qint64 m_itemCount = 0;
    LarkGid m_highestGid = 0;
    bool m_orphansAdopted = false;
    QList<LarkGid> m_relinkedItems;
    // Item rows under a gid no record can have (0, negative), kept aside
    // until the counter is known, then given fresh gids.
    QList<LarkNode> m_strayItems;
    QHash<LarkGid, LarkGid> m_renumbered;
    // The new gids of all of them: several rows can share one stored key.
    QList<LarkGid> m_strayGids;
    // Items whose links or level the rebuilt tree changed.
    QList<LarkGid> m_restructured;
    bool m_treeRebuilt = false;
    QString m_integrityProblem;
    QList<LarkGid> m_reformattedFolders;
    QList<ValueRewrite> m_valueRewrites;
    qint64 m_rowsToRead = 0; // 0: nobody watches the progress
    // The rows and items the model held before the read, when it held any:
    // counting them in the file costs a scan of the big tables.
    qint64 m_estimatedRows = 0;
    qint64 m_estimatedItems = 0;
    qint64 m_rowsRead = 0;
    QElapsedTimer m_sinceSaid;
    static constexpr qint64 ReportEveryMs = 75;
};

void DocumentLoader::noteDamage(int rc)
{
    if (m_damaged || !isDamageCode(rc))
        return;
    m_damaged = true;
    m_damageText = QString::fromUtf8(m_connection ? sqlite3_errmsg(m_connection) : sqlite3_errstr(rc));
}

void DocumentLoader::estimateRowsFromModel()
{
    if (!m_doc.openProgress || m_model.items.isEmpty())
        return;
    qint64 values = 0;
    for (auto it = m_model.items.cbegin(); it != m_model.items.cend(); ++it)
        values += it->folderValues.size();
    qint64 listed = 0;
    for (auto it = m_model.folderItemLists.cbegin(); it != m_model.folderItemLists.cend(); ++it)
        listed += it->size();
    m_estimatedRows = qint64(m_model.items.size()) + values + listed;
    m_estimatedItems = qint64(m_model.items.size());
}

// Room for every row before the rows come.
void DocumentLoader::countRowsToRead()
{
    if (!m_doc.openProgress || !m_connection)
        return;
    if (m_estimatedRows > 0) {
        m_rowsToRead = m_estimatedRows;
        return;
    }
    int rc = SQLITE_OK;
    const qint64 values = countRows(m_connection, "SELECT COUNT(*) FROM item_folder_values", &rc);
    const qint64 listed = countRows(m_connection, "SELECT COUNT(*) FROM folder_items", &rc);
    m_rowsToRead = std::max<qint64>(0, m_itemCount) + std::max<qint64>(0, values) + std::max<qint64>(0, listed);
}

// A report every 75 ms or so: the window repaints for each, and a window
// that waits a tenth of a second looks slow to answer. The looks come every
// 1024 rows, so the stretch between two reports stays under 100 ms.
void DocumentLoader::sayProgress()
{
    const int percent = int(std::min<qint64>(99, m_rowsRead * 100 / m_rowsToRead));
    if (m_sinceSaid.elapsed() < ReportEveryMs)
        return;
    m_sinceSaid.restart();
    m_doc.openProgress(percent);
}

void DocumentLoader::reserveRoom()
{
    if (!m_connection)
        return;
    // A model read again grows as its rows come: room for all of it at once
    // is one long wait on the memory, with no word to the window.
    if (m_estimatedItems > 0) {
        m_itemCount = m_estimatedItems;
        return;
    }
    int rc = SQLITE_OK;
    m_itemCount = countRows(m_connection, "SELECT COUNT(*) FROM items", &rc);
    noteDamage(rc);
    if (m_itemCount > 0)
        m_model.items.reserve(m_itemCount);
    const qint64 folderCount = countRows(m_connection, "SELECT COUNT(*) FROM folders", &rc);
    noteDamage(rc);
    if (folderCount > 0)
        m_model.folders.reserve(folderCount);
}

void DocumentLoader::readItems()
{
    m_db.forEachItemRow([&](LarkGid gid, LarkGid nex, LarkGid prv, LarkGid par, LarkGid sis, int lvl,
                            const QString &text, int done, int formatFlags, int locked, LarkGid homeFolder,
                            int marked, int extFlags, LarkGid linkedTo, int ganttColor) {
        noteRowRead();
        LarkNode node;
        node.gid = gid;
        node.nex = nex;
        node.prv = prv;
        node.par = par;
        node.sis = sis;
        node.lvl = quint8(lvl & 0xff);
        node.format_flags = quint8(formatFlags & 0xff);
        node.text = textOrEmpty(text);
        node.home_folder = homeFolder;
        node.linked_to = linkedTo;
        node.gantt_color = ganttColor;
        node.done = done != 0;
        node.locked = locked != 0;
        node.marked = marked != 0;
        node.setExtFlags(extFlags);
        // A row without a usable gid cannot be linked to or edited as it is;
        // it gets a gid of its own once the counter is known.
        if (!isValidGid(gid)) {
            m_strayItems.append(std::move(node));
            return;
        }
        noteGid(gid);
        m_model.items.insert(gid, std::move(node));
    });
    checkRead();
}

// Every row of the items table is an item of the outline: a row stored under
// a gid no record can have is given the next free one, with the rows that
// name it, and the tree repair then puts it in place.
void DocumentLoader::renumberStrayItems()
{
    if (m_strayItems.isEmpty())
        return;
    LarkGid next = std::max<LarkGid>(m_highestGid + 1, m_db.getNextGid());
    if (next > HighestValidGid)
        next = m_highestGid + 1;
    for (LarkNode &node : m_strayItems) {
        while (next >= FirstReservedGid && next <= LastReservedGid)
            ++next;
        if (next > HighestValidGid || m_model.items.contains(next)) {
            m_damaged = true;
            m_damageText = LarkDocument::tr("an item has no usable number and none is free to give it");
            return;
        }
        m_renumbered.insert(node.gid, next);
        m_strayGids.append(next);
        node.gid = next;
        noteGid(next);
        m_model.items.insert(next, std::move(node));
        ++next;
    }
    m_strayItems.clear();
}

// A sound tree passes the check untouched. Anything else (a chain that names
// a missing item or loops, a stray row, a level that contradicts its parent)
// is rebuilt from what the rows hold; a tree that cannot be rebuilt refuses
// the file.
void DocumentLoader::repairItemTree()
{
    if (m_damaged || m_model.items.isEmpty())
        return;
    if (m_renumbered.isEmpty() && checkTreeIntegrity(m_model) && chainReachesEveryItem())
        return;
    if (!rebuildItemTree()) {
        m_damaged = true;
        m_damageText = LarkDocument::tr("its items cannot be put back into one outline");
        return;
    }
    m_treeRebuilt = true;
}

// The outline shows what the chain from the first item reaches. A row it
// never reaches (a nex cut short, or one that skips an item) is in the file
// but hidden, and the first edit near it writes around it.
bool DocumentLoader::chainReachesEveryItem() const
{
    const qsizetype n = m_model.items.size();
    qsizetype reached = 0;
    for (LarkGid at = m_model.firstItemGid; at != 0 && reached <= n; ++reached) {
        const auto found = m_model.items.constFind(at);
        if (found == m_model.items.cend())
            return false;
        at = found.value().nex;
    }
    return reached == n;
}

// The parent of each item is its stored parent when that names an item and
// does not lead round to the item again, else the top level. Siblings keep
// the order in which the stored chain meets them, up to where it breaks; the
// items it never reaches follow in gid order. From the parents and that order
// the chain, the sibling links and the levels are set anew.
bool DocumentLoader::rebuildItemTree()
{
    LarkItemTable &items = m_model.items;
    const qsizetype n = items.size();
    QHash<LarkGid, LarkGid> parentOf;
    parentOf.reserve(n);
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const LarkNode &node = it.value();
        const bool usable = node.par != 0 && node.par != node.gid && items.contains(node.par);
        parentOf.insert(node.gid, usable ? node.par : 0);
    }
    // Parent cycles: climbing from each item, a return to an item of the same
    // climb breaks the cycle at the item that closes it.
    QHash<LarkGid, int> state; // 1 on the current climb, 2 settled
    state.reserve(n);
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        QList<LarkGid> path;
        LarkGid at = it.key();
        while (at != 0 && state.value(at) == 0) {
            state.insert(at, 1);
            path.append(at);
            const LarkGid up = parentOf.value(at);
            if (up != 0 && state.value(up) == 1) {
                parentOf[at] = 0;
                break;
            }
            at = up;
        }
        for (LarkGid gid : std::as_const(path))
            state.insert(gid, 2);
    }

    // The order of siblings: as the stored chain meets them, then by gid.
    QList<LarkGid> order;
    order.reserve(n);
    QSet<LarkGid> placed;
    placed.reserve(n);
    for (LarkGid at = m_model.firstItemGid; at != 0 && !placed.contains(at);) {
        const auto found = items.constFind(at);
        if (found == items.cend())
            break;
        placed.insert(at);
        order.append(at);
        at = found.value().nex;
    }
    QList<LarkGid> rest;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (!placed.contains(it.key()))
            rest.append(it.key());
    }
    std::sort(rest.begin(), rest.end());
    order += rest;

    QHash<LarkGid, QList<LarkGid>> children;
    for (LarkGid gid : std::as_const(order))
        children[parentOf.value(gid)].append(gid);
    // The sibling links survive where the chain broke: siblings that name
    // each other keep their order, so an item the chain skipped goes back
    // after the one before it, not to the end.
    for (auto it = children.begin(); it != children.end(); ++it)
        orderBySiblingLinks(it.value());

    // Preorder from the top level, each item with its depth.
    QList<QPair<LarkGid, int>> preorder;
    preorder.reserve(n);
    QList<QPair<LarkGid, int>> stack;
    const QList<LarkGid> top = children.value(0);
    for (auto it = top.crbegin(); it != top.crend(); ++it)
        stack.append({*it, 1});
    while (!stack.isEmpty()) {
        const QPair<LarkGid, int> at = stack.takeLast();
        // Levels are stored in a byte; deeper than that no outline can show.
        if (at.second > 255)
            return false;
        preorder.append(at);
        const QList<LarkGid> below = children.value(at.first);
        for (auto it = below.crbegin(); it != below.crend(); ++it)
            stack.append({*it, at.second + 1});
    }
    if (preorder.size() != n)
        return false;

    QHash<LarkGid, LarkGid> nextSibling;
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        const QList<LarkGid> &list = it.value();
        for (qsizetype i = 0; i + 1 < list.size(); ++i)
            nextSibling.insert(list.at(i), list.at(i + 1));
    }
    QSet<LarkGid> renumbered;
    for (LarkGid gid : std::as_const(m_renumbered))
        renumbered.insert(gid);
    for (qsizetype i = 0; i < preorder.size(); ++i) {
        const LarkGid gid = preorder.at(i).first;
        LarkNode *node = m_model.mutableItem(gid);
        const LarkNode was = *node;
        node->nex = i + 1 < preorder.size() ? preorder.at(i + 1).first : 0;
        node->prv = i > 0 ? preorder.at(i - 1).first : 0;
        node->par = parentOf.value(gid);
        node->sis = nextSibling.value(gid);
        node->lvl = quint8(preorder.at(i).second);
        if (node->nex != was.nex || node->prv != was.prv || node->par != was.par || node->sis != was.sis
            || node->lvl != was.lvl || renumbered.contains(gid))
            m_restructured.append(gid);
    }
    m_model.firstItemGid = preorder.isEmpty() ? 0 : preorder.first().first;
    return checkTreeIntegrity(m_model);
}

// Reorders one parent's children (in the order the chain met them, then by
// gid) along their sibling links: each run of siblings that name the next one
// stays together, starting from those no sibling names, in the given order.
void DocumentLoader::orderBySiblingLinks(QList<LarkGid> &siblings) const
{
    if (siblings.size() < 2)
        return;
    const QSet<LarkGid> members(siblings.cbegin(), siblings.cend());
    QSet<LarkGid> named;
    for (LarkGid gid : std::as_const(siblings)) {
        const LarkGid next = m_model.items.constFind(gid)->sis;
        if (next != gid && members.contains(next))
            named.insert(next);
    }
    QList<LarkGid> ordered;
    ordered.reserve(siblings.size());
    QSet<LarkGid> placed;
    placed.reserve(siblings.size());
    const auto follow = [&](LarkGid at) {
        while (members.contains(at) && !placed.contains(at)) {
            placed.insert(at);
            ordered.append(at);
            at = m_model.items.constFind(at)->sis;
        }
    };
    for (LarkGid gid : std::as_const(siblings)) {
        if (!named.contains(gid))
            follow(gid);
    }
    // Siblings that only name each other in a ring.
    for (LarkGid gid : std::as_const(siblings))
        follow(gid);
    siblings = std::move(ordered);
}

// The top-level item that starts the chain. A file whose chain is broken
// still gets one to show, if any item has no predecessor.
//
// In a sound file one item has no predecessor. When back links are lost (on
// every row, say) many qualify, and the one that no item names as its
// successor is the true start: starting anywhere else would hide the items
// before it.
void DocumentLoader::findFirstItem()
{
    LarkGid fallbackFirst = 0;
    QList<LarkGid> candidates;
    for (auto it = m_model.items.constBegin(); it != m_model.items.constEnd(); ++it) {
        const LarkNode &node = it.value();
        if (node.prv != 0)
            continue;
        if (fallbackFirst == 0)
            fallbackFirst = node.gid;
        if (node.par == 0 && (node.nex != 0 || node.sis != 0))
            candidates.append(node.gid);
    }
    if (candidates.size() > 1) {
        QSet<LarkGid> named;
        named.reserve(m_model.items.size());
        for (auto it = m_model.items.constBegin(); it != m_model.items.constEnd(); ++it) {
            named.insert(it.value().nex);
            named.insert(it.value().sis);
        }
        std::sort(candidates.begin(), candidates.end());
        const auto start = std::find_if(candidates.cbegin(), candidates.cend(),
                                        [&named](LarkGid gid) { return !named.contains(gid); });
        m_model.firstItemGid = start != candidates.cend() ? *start : candidates.first();
    } else if (!candidates.isEmpty()) {
        m_model.firstItemGid = candidates.first();
    }
    if (m_model.firstItemGid == 0)
        m_model.firstItemGid = fallbackFirst;
}

// The forward chain is what the outline shows; a back link that disagrees
// with it (unreadable, or naming another item) would make the first edit
// near it splice the wrong neighbours. It is set from the chain and written
// with the other repairs. A chain that loops stops after one round.
void DocumentLoader::repairBackLinks()
{
    LarkGid previous = 0;
    LarkGid at = m_model.firstItemGid;
    for (qsizetype steps = m_model.items.size(); at != 0 && steps > 0; --steps) {
        const auto found = m_model.items.find(at);
        if (found == m_model.items.end())
            break;
        LarkNode &node = found.value();
        if (node.prv != previous) {
            node.prv = previous;
            m_relinkedItems.append(at);
        }
        previous = at;
        at = node.nex;
    }
}

void DocumentLoader::readFolders()
{
    m_db.forEachFolderRow([&](LarkGid gid, LarkGid nex, LarkGid prv, LarkGid par, LarkGid sis, const QString &name,
                              int type, int system, int /*collapsed*/, const QString &columnName, int align,
                              int valign, int fmt, const QString &bgColor, LarkGid sourceFolderGid, int relMode,
                              LarkGid reverseLookupFolderGid, LarkGid lookupViaFolderGid,
                              LarkGid lookupValueFolderGid, int showInTickler, int ticklerColor) {
        noteGid(gid);
        if (!isValidGid(gid) || isFolderRowKeptOutOfModel(gid))
            return;
        LarkFolder folder;
        folder.gid = gid;
        folder.nex = nex;
        folder.prv = prv;
        folder.par = par;
        folder.sis = sis;
        folder.name = loadedFolderName(gid, textOrEmpty(name));
        folder.type = quint8(type & 0xff);
        folder.system = system != 0;
        folder.collapsed = false;
        folder.column_name = textOrEmpty(columnName);
        folder.align = quint8(align & 0xff);
        folder.valign = quint8(valign & 0xff);
        folder.fmt = quint8(fmt & 0xff);
        folder.bg_color = colorFromText(textOrEmpty(bgColor));
        folder.source_folder_gid = sourceFolderGid;
        folder.rel_mode = quint8(relMode & 0xff);
        folder.reverse_lookup_folder_gid = reverseLookupFolderGid;
        folder.lookup_via_folder_gid = lookupViaFolderGid;
        folder.lookup_value_folder_gid = lookupValueFolderGid;
        folder.show_in_tickler = showInTickler != 0;
        folder.tickler_color = quint8(ticklerColor & 0xff);
        m_model.folders.insert(gid, std::move(folder));
    });
    checkRead();
}

void DocumentLoader::findRootFolder()
{
    for (auto it = m_model.folders.constBegin(); it != m_model.folders.constEnd(); ++it) {
        const LarkFolder &folder = it.value();
        if (folder.prv == 0 && folder.par == 0 && (folder.nex != 0 || folder.sis != 0)) {
            m_model.rootFolderGid = folder.gid;
            break;
        }
    }
}

// Folders that lost their parent go back under the root; the file gets the
// new links with the other repairs.
void DocumentLoader::adoptOrphanFolders()
{
    m_orphansAdopted = !m_model.adoptOrphanFolders(false).isEmpty();
}

// In folder and seq order.
void DocumentLoader::readPopupChoices()
{
    m_db.forEachPopupChoiceRow([&](LarkGid folderGid, int seq, const QString &label) {
        const auto found = m_model.folders.find(folderGid);
        if (found == m_model.folders.end() || seq < 0)
            return;
        QList<QString> &choices = found.value().popupChoices;
        if (seq < choices.size()) {
            choices[seq] = textOrEmpty(label);
            return;
        }
        if (seq - choices.size() <= MaxPopupChoiceGap) {
            while (choices.size() < seq)
                choices.append(QStringLiteral(""));
        }
        choices.append(textOrEmpty(label));
    });
    checkRead();
}

// Values, with dates brought to their canonical form. Rows come grouped by
// item (the table's key starts with it), so one item's values are collected
// and handed to it together: its maps get exactly the room they need, where
// growing them row by row would keep room for four details on every item of
// a big file. Each (item, folder) pair has one row, so an item met here is
// not in its folder's list yet unless the file repeats the pair.
void DocumentLoader::readValues()
{
    QHash<QPair<LarkGid, LarkGid>, qsizetype> rewriteIndex;
    m_nodeOf.forget();
    m_folderOf.forget();
    LarkGid pendingItem = 0;
    LarkNode *pendingNode = nullptr;
    QList<PendingValue> pending;
    // The values of a column repeat (dates, choices, check marks): equal
    // texts share one copy, tens of megabytes on a big file. A column whose
    // values are mostly different stops being looked up, which bounds both
    // the time and the memory this takes.
    struct SharedTexts
    {
        QSet<QString> texts;
        qint64 seen = 0;
        bool open = true;
    };
    QHash<LarkGid, SharedTexts> sharedTexts;
    const auto shareText = [&sharedTexts](LarkGid folder, QString text) {
        SharedTexts &shared = sharedTexts[folder];
        if (!shared.open || text.isEmpty())
            return text;
        ++shared.seen;
        const auto known = shared.texts.constFind(text);
        if (known != shared.texts.constEnd())
            return *known;
        const qsizetype distinct = shared.texts.size();
        if (distinct >= 65536 || (distinct >= 4096 && distinct * 2 > shared.seen)) {
            shared.texts = QSet<QString>();
            shared.open = false;
        } else {
            shared.texts.insert(text);
        }
        return text;
    };
    m_db.forEachFolderValueRow([&](LarkGid itemGid, LarkGid folderGid, const QString &value, int startTime,
                                   int endTime, int multiDays, int carryForward, int advanceWarning,
                                   int recurringType, int recurringInterval, const QString &recurringEnd,
                                   int recurringPattern, int ticklerColor, int showInTickler) {
        noteRowRead();
        itemGid = itemKey(itemGid);
        // A new item, or a row that breaks the folder order of this one's
        // rows, ends what was collected.
        if (itemGid != pendingItem || (!pending.isEmpty() && pending.constLast().folder >= folderGid)) {
            installValues(pendingItem, pendingNode, pending);
            if (itemGid != pendingItem) {
                pendingItem = itemGid;
                pendingNode = m_nodeOf(itemGid);
            }
        }
        if (!pendingNode)
            return;
        PendingValue row;
        row.folder = folderGid;
        QString text = textOrEmpty(value);
        FolderValueDetails &details = row.details;
        details.start_time = startTime;
        details.end_time = endTime;
        details.multi_days = multiDays;
        details.carry_forward = carryForward;
        details.advance_warning = advanceWarning;
        details.recurring_type = recurringType;
        details.recurring_interval = recurringInterval;
        details.recurring_end = textOrEmpty(recurringEnd);
        details.recurring_pattern = recurringPattern;
        details.tickler_color = ticklerColor;
        details.show_in_tickler = showInTickler != 0;

        bool changed = false;
        LarkFolder *folderFound = m_folderOf(folderGid);
        if (folderFound && folderFound->type == LarkFolder::Date) {
            bool touchesFormat = false;
            changed = normalizeStoredDateValue(text, details, &touchesFormat);
            LarkFolder &folder = *folderFound;
            if (touchesFormat && !showsDateTimes(folder.fmt)) {
                folder.fmt = DateWithStartAndEnd;
                m_reformattedFolders.append(folderGid);
            }
        }

        if (changed) {
            const QPair<LarkGid, LarkGid> key(itemGid, folderGid);
            const auto same = rewriteIndex.constFind(key);
            if (same == rewriteIndex.constEnd()) {
                rewriteIndex.insert(key, m_valueRewrites.size());
                m_valueRewrites.append(ValueRewrite{itemGid, folderGid, details});
            } else {
                m_valueRewrites[same.value()].details = details;
            }
        }
        // NULL is a value that holds nothing; every text, '' too, is a text.
        row.value = value.isNull() ? QVariant() : QVariant(shareText(folderGid, std::move(text)));
        pending.append(std::move(row));
    });
    installValues(pendingItem, pendingNode, pending);
    checkRead();
}

void DocumentLoader::installValues(LarkGid item, LarkNode *node, QList<PendingValue> &rows)
{
    if (!node || rows.isEmpty()) {
        rows.clear();
        return;
    }
    if (node->folderValues.isEmpty() && node->valueDetails.isEmpty()) {
        // The usual case: the rows are the item's first, in folder order.
        QList<GidMap<QVariant>::Entry> values;
        values.reserve(rows.size());
        qsizetype withDetails = 0;
        for (PendingValue &row : rows) {
            values.append({row.folder, std::move(row.value)});
            m_model.folderItemLists[row.folder].append(item);
            if (!row.details.isEmpty())
                ++withDetails;
        }
        node->folderValues = GidMap<QVariant>::fromSortedEntries(std::move(values));
        if (withDetails > 0) {
            QList<GidMap<FolderValueDetails>::Entry> details;
            details.reserve(withDetails);
            for (PendingValue &row : rows) {
                if (!row.details.isEmpty())
                    details.append({row.folder, std::move(row.details)});
            }
            node->valueDetails = GidMap<FolderValueDetails>::fromSortedEntries(std::move(details));
        }
    } else {
        // More rows of an item met before, or a repeated pair: each row in
        // turn, the last one of a pair winning.
        for (PendingValue &row : rows) {
            const bool repeated = node->folderValues.contains(row.folder);
            node->folderValues.insert(row.folder, row.value);
            if (!repeated)
                m_model.folderItemLists[row.folder].append(item);
            if (!row.details.isEmpty())
                node->valueDetails.insert(row.folder, row.details);
            else
                node->valueDetails.remove(row.folder);
        }
    }
    rows.clear();
}

void DocumentLoader::readRules()
{
    m_db.forEachFolderRuleRow([&](LarkGid folderGid, int seq, const QString &name, const QString &script,
                                  int triggerType, int enabled) {
        LarkRule rule;
        rule.folderGid = folderGid;
        rule.seq = seq;
        rule.name = textOrEmpty(name);
        rule.script = textOrEmpty(script);
        rule.triggerType = triggerType;
        rule.enabled = enabled != 0;
        m_model.folderRules.append(rule);
    });
    checkRead();
    m_db.forEachGlobalRuleRow([&](int id, const QString &name, const QString &script, int triggerType,
                                  int enabled) {
        LarkRule rule;
        rule.folderGid = 0;
        rule.seq = id;
        rule.name = textOrEmpty(name);
        rule.script = textOrEmpty(script);
        rule.triggerType = triggerType;
        rule.enabled = enabled != 0;
        m_model.globalRules.append(rule);
    });
    checkRead();
}

// An item with a value in the folder is listed already; the others are
// remembered so a repeated row adds nothing.
//
// A file this program wrote stores each list in the order the values gave
// it, so the rows mostly name the items of the list as it stands, one after
// the other: a cursor per folder recognises those without looking the item
// up, which on a big file would be a lookup in cold memory per row.
void DocumentLoader::readFolderItemLists()
{
    m_nodeOf.forget();
    QSet<QPair<LarkGid, LarkGid>> listedWithoutValue;
    // Each cursor holds the list as the values left it (a shared copy, so
    // appending below cannot move it) and the position of its next item.
    struct Cursor
    {
        LarkGid folder = 0;
        QList<LarkGid> list;
        qsizetype next = 0;
    };
    QHash<LarkGid, qsizetype> cursorOf;
    QList<Cursor> cursors;
    qsizetype current = -1;
    m_db.forEachFolderItemRow([&](LarkGid folderGid, LarkGid itemGid) {
        noteRowRead();
        // A gid no record can have names nothing a list could show.
        if (!isValidGid(folderGid) || !isValidGid(itemGid))
            return;
        if (current < 0 || cursors.at(current).folder != folderGid) {
            const auto known = cursorOf.constFind(folderGid);
            if (known == cursorOf.constEnd()) {
                current = cursors.size();
                cursorOf.insert(folderGid, current);
                cursors.append(Cursor{folderGid, m_model.folderItemLists.value(folderGid), 0});
            } else {
                current = *known;
            }
        }
        // Whatever the list holds is listed already, with a value or by an
        // earlier row.
        Cursor &cursor = cursors[current];
        if (cursor.next < cursor.list.size() && cursor.list.at(cursor.next) == itemGid) {
            ++cursor.next;
            return;
        }
        const LarkNode *node = m_nodeOf(itemGid);
        if (node && node->folderValues.contains(folderGid))
            return;
        const QPair<LarkGid, LarkGid> key(folderGid, itemGid);
        if (listedWithoutValue.contains(key))
            return;
        listedWithoutValue.insert(key);
        m_model.folderItemLists[folderGid].append(itemGid);
    });
    checkRead();
}

// As stored, without rows of unusable gids.
void DocumentLoader::readTopLevelLists()
{
    m_db.forEachTliItemRow([&](LarkGid folderGid, LarkGid itemGid) {
        if (isValidGid(folderGid) && isValidGid(itemGid))
            m_model.appendTliItem(folderGid, itemGid);
    });
    checkRead();
}

// Links of lookup folders.
void DocumentLoader::readLinks()
{
    m_db.forEachFolderLinkRow([&](LarkGid folderGid, LarkGid itemGid, LarkGid dependsOnGid) {
        m_model.addLink(folderGid, itemGid, dependsOnGid);
    });
    checkRead();
}

// Formatting of item texts and values, then images.
void DocumentLoader::readFormattingAndImages()
{
    m_nodeOf.forget();
    m_db.forEachFormatRunRow([&](LarkGid itemGid, int charPos, int styleMask, const QString &fontFamily,
                                 int fontSize, int styleFlags, int colorR, int colorG, int colorB) {
        LarkNode *node = m_nodeOf(itemKey(itemGid));
        if (!node)
            return;
        node->formatRuns.append(
            FormatRun{charPos, styleMask, textOrEmpty(fontFamily), fontSize, styleFlags, colorR, colorG, colorB});
    });
    checkRead();
    m_db.forEachFolderValueRunRow([&](LarkGid itemGid, LarkGid folderGid, int charPos, int styleMask,
                                      const QString &fontFamily, int fontSize, int styleFlags, int colorR,
                                      int colorG, int colorB) {
        LarkNode *node = m_nodeOf(itemKey(itemGid));
        if (!node)
            return;
        node->valueFormatRuns[folderGid].append(
            FormatRun{charPos, styleMask, textOrEmpty(fontFamily), fontSize, styleFlags, colorR, colorG, colorB});
    });
    checkRead();
    m_db.forEachAttachmentRow([&](LarkGid itemGid, int id, const QString &mimeType, const QByteArray &data,
                                  int width, int height) {
        LarkNode *node = m_nodeOf(itemKey(itemGid));
        if (!node)
            return;
        Attachment attachment;
        attachment.id = id;
        if (!mimeType.isEmpty())
            attachment.mimeType = mimeType;
        attachment.data = data;
        attachment.width = width;
        attachment.height = height;
        node->attachments.append(std::move(attachment));
    });
    checkRead();
}

// Never at or below a gid in use: a stale counter would hand out the gid of an
// existing record and overwrite it.
void DocumentLoader::settleGidCounter()
{
    LarkGid stored = m_db.getNextGid();
    if (stored > HighestValidGid)
        stored = 0;
    m_model.nextGid = std::max<LarkGid>({stored, m_highestGid + 1, LarkGid(1)});
}

void DocumentLoader::readPhoneFormsAndBookmarks()
{
    m_doc.loadPhoneForms();
    checkRead();
    m_doc.loadBookmarks();
    checkRead();
}

// All the load's repairs or none: a write that fails rolls every one of them
// back, so the file stays as it was.
bool DocumentLoader::writeRepairs()
{
    if (!m_orphansAdopted && m_relinkedItems.isEmpty() && m_reformattedFolders.isEmpty() && m_valueRewrites.isEmpty()
        && m_renumbered.isEmpty() && m_restructured.isEmpty())
        return true;
    const bool written = m_db.transaction([&] {
        // Rows under one unusable key cannot be told apart by it: they go,
        // and come back whole under their new gids.
        for (auto it = m_renumbered.cbegin(); it != m_renumbered.cend(); ++it) {
            if (!m_db.deleteStrayItemRows(it.key()) || !m_db.renumberStrayItemReferences(it.key(), it.value()))
                return false;
        }
        for (LarkGid gid : std::as_const(m_strayGids)) {
            const LarkNode *n = m_model.item(gid);
            if (n && !larkdoc::insertItemRow(m_db, *n))
                return false;
        }
        for (LarkGid gid : std::as_const(m_restructured)) {
            const LarkNode *n = m_model.item(gid);
            if (n && (!m_db.updateItemLinks(n->gid, n->nex, n->prv, n->par, n->sis)
                      || !m_db.updateItemLevel(n->gid, n->lvl)))
                return false;
        }
        for (LarkGid gid : std::as_const(m_relinkedItems)) {
            const LarkNode *n = m_model.item(gid);
            if (n && !m_db.updateItemLinks(n->gid, n->nex, n->prv, n->par, n->sis))
                return false;
        }
        if (m_orphansAdopted) {
            for (auto it = m_model.folders.constBegin(); it != m_model.folders.constEnd(); ++it) {
                const LarkFolder &f = it.value();
                if (!m_db.updateFolderLinks(f.gid, f.nex, f.prv, f.par, f.sis))
                    return false;
            }
        }
        for (LarkGid folder : std::as_const(m_reformattedFolders)) {
            if (!m_db.updateFolderFormat(folder, DateWithStartAndEnd))
                return false;
        }
        for (const ValueRewrite &r : std::as_const(m_valueRewrites)) {
            if (!m_db.saveFolderValue(r.item, r.folder, m_model.folderValue(r.item, r.folder).toString(), r.details))
                return false;
        }
        // Damage that reached the rows can have reached the file's own
        // structure too: the repair holds only when the whole file is sound
        // after it.
        if (!m_treeRebuilt && m_renumbered.isEmpty())
            return true;
        const QString problem = larkdoc::integrityProblem(m_connection);
        if (!problem.isEmpty()) {
            m_integrityProblem = problem;
            return false;
        }
        return true;
    });
    if (written && !m_valueRewrites.isEmpty())
        qInfo("LarkDocument: normalized date/time values for %d appointment rows", int(m_valueRewrites.size()));
    return written;
}

// The script engine sees the new model and whether its rules are still those
// the user answered for; it runs nothing while the file loads.
void DocumentLoader::announceToScriptEngine()
{
    m_doc.scriptEngine.setModel(&m_model);
    if (!m_damaged)
        m_doc.scriptEngine.onFileOpened();
}

bool DocumentLoader::run(QString *damage, bool *repairFailed, QString *notice)
{
    if (repairFailed)
        *repairFailed = false;
    // From nothing: loading never merges. A big outline read again (after
    // an import of changes) is freed in steps that let the window repaint.
    estimateRowsFromModel();
    // One clock for every report of the read, from its start: a step that
    // began its own count would let the time before it go unheard.
    m_sinceSaid.start();
    if (m_doc.openProgress) {
        m_model.items.clearInSteps([&] {
            if (m_sinceSaid.elapsed() < ReportEveryMs)
                return;
            m_sinceSaid.restart();
            m_doc.openProgress(0);
        });
    }
    m_model.clear();
    m_db.clearReadFailure();
    reserveRoom();
    countRowsToRead();
    // What a big file's records take in memory, measured on synthetic files
    // with a few values per item; a guess on the high side costs nothing, as
    // room never touched is never given memory.
    constexpr qint64 BytesPerItem = 1280;
    const BulkHeapScope heap(m_itemCount * BytesPerItem);

    // The structure rows are read below anyway; the file's structure cache
    // is filled from the same reads, which keeps the cost of reading it away
    // from the user's first edit without reading the file twice.
    m_db.beginStructureFill(m_itemCount);
    readItems();
    findFirstItem();
    repairBackLinks();
    readFolders();
    renumberStrayItems();
    repairItemTree();
    findRootFolder();
    adoptOrphanFolders();
    readPopupChoices();
    readValues();
    readRules();
    m_db.expectFolderItemLists(m_model.folderItemLists);
    readFolderItemLists();
    readTopLevelLists();
    readLinks();
    m_db.endStructureFill();

    // The steps after the rows take their own time: the window gets its
    // turn between them as between rows.
    const auto between = [this] {
        if (m_doc.openProgress && m_rowsToRead > 0)
            sayProgress();
    };
    between();
    readFormattingAndImages();
    between();
    settleGidCounter();
    readPhoneFormsAndBookmarks();
    between();

    if (!m_damaged && !writeRepairs()) {
        m_damaged = true;
        if (!m_integrityProblem.isEmpty()) {
            m_damageText = LarkDocument::tr("it is damaged beyond what the repair of its items mends (%1)")
                               .arg(m_integrityProblem);
        } else {
            // SQLite's text for a connection without an error is "not an
            // error", which must never reach a message.
            const int code = m_connection ? sqlite3_errcode(m_connection) : SQLITE_MISUSE;
            const bool said = m_connection && code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE;
            m_damageText = said ? LarkDocument::tr("its repairs could not be written (%1)")
                                      .arg(QString::fromUtf8(sqlite3_errmsg(m_connection)))
                                : LarkDocument::tr("its repairs could not be written");
        }
        if (repairFailed)
            *repairFailed = true;
    }
    if (m_damaged && damage)
        *damage = m_damageText;
    if (!m_damaged && (m_treeRebuilt || !m_relinkedItems.isEmpty()) && notice)
        *notice = LarkDocument::tr("The file had damaged item links. They were repaired; every item was kept.");
    announceToScriptEngine();
    return !m_damaged;
}

} // namespace

namespace larkdoc {

bool canWriteDocumentFile(const QString &path);

bool loadDocument(LarkDocument &doc, QString *damage, bool *repairFailed, QString *notice)
{
    return DocumentLoader(doc).run(damage, repairFailed, notice);
}

QString probeDocumentFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return LarkDocument::tr("The file %1 does not exist.").arg(shown);
    if (info.isDir())
        return LarkDocument::tr("%1 is a folder, not a document file.").arg(shown);
    // A pipe or a device would block the first read, waiting for a writer
    // that never comes; a document is always a regular file.
    if (!info.isFile())
        return LarkDocument::tr("%1 is not a regular file, so it cannot be a document.").arg(shown);

    // A log that was not yet folded into the file (after a crash) holds part of
    // the document; then only SQLite can tell what the file holds.
    const bool pendingLog = QFileInfo(path + QStringLiteral("-wal")).size() > 0;
    bool headerCountValid = true;
    if (!pendingLog) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return LarkDocument::tr("The file %1 cannot be read: %2").arg(shown, file.errorString());
        const qint64 size = file.size();
        if (size == 0)
            return LarkDocument::tr("The file %1 is empty; it holds no Larkspan document.").arg(shown);
        const QByteArray header = file.read(100);
        if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
            return LarkDocument::tr("The file %1 is not a Larkspan document.").arg(shown);
        const auto *h = reinterpret_cast<const uchar *>(header.constData());
        const quint32 pageSizeField = (quint32(h[16]) << 8) | quint32(h[17]);
        const qint64 pageSize = pageSizeField == 1 ? 65536 : qint64(pageSizeField);
        const quint32 pageCount = bigEndian32(h + 28);
        // The page count in the header is only kept when these two agree.
        const bool countValid = pageCount > 0 && bigEndian32(h + 24) == bigEndian32(h + 92);
        headerCountValid = countValid;
        if (countValid && pageSize >= 512 && size < pageSize * qint64(pageCount))
            return LarkDocument::tr("The file %1 is damaged: it is shorter than the database it holds (it was "
                                    "probably cut off while being copied or saved).")
                .arg(shown);
    }

    // Read-only and, without a pending log, immutable: looking at a file must
    // not leave a journal or a lock file beside someone else's database.
    // Reading the log needs shared memory beside the file; where that is not
    // there and the file may not be written, none is made for a look: the
    // file alone tells whether it is a document, and the open explains the rest.
    const bool readLog = pendingLog && (QFileInfo::exists(path + QStringLiteral("-shm")) || canWriteDocumentFile(path));
    QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded();
    uri += readLog ? "?mode=ro" : "?mode=ro&immutable=1";
    sqlite3 *probe = nullptr;
    int rc = sqlite3_open_v2(uri.constData(), &probe, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    QStringList tables;
    QString sqliteError;
    if (rc == SQLITE_OK) {
        sqlite3_stmt *s = nullptr;
        rc = sqlite3_prepare_v2(probe, "SELECT name FROM sqlite_master WHERE type='table'", -1, &s, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(s)) == SQLITE_ROW)
                tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        sqlite3_finalize(s);
    }
    if (rc != SQLITE_OK)
        sqliteError = QString::fromUtf8(probe ? sqlite3_errmsg(probe) : sqlite3_errstr(rc));
    // Without a page count in its header, SQLite takes the file's length for
    // the database's: a file padded with empty pages (sparse to gigabytes,
    // say) would then be copied whole by every backup. Such a file is checked
    // as a whole before it is taken for a document.
    QString structureProblem;
    if (rc == SQLITE_OK && !pendingLog && !headerCountValid)
        structureProblem = integrityProblem(probe, true);
    sqlite3_close(probe);
    if (!structureProblem.isEmpty())
        return LarkDocument::tr("The file %1 is damaged: %2").arg(shown, structureProblem);

    if ((rc & 0xff) == SQLITE_NOTADB)
        return LarkDocument::tr("The file %1 is not a Larkspan document.").arg(shown);
    if (rc != SQLITE_OK)
        return LarkDocument::tr("The file %1 cannot be opened: %2").arg(shown, sqliteError);
    const bool isDocument = tables.contains(QLatin1String("items")) || tables.contains(QLatin1String("folders"))
                            || tables.contains(QLatin1String("metadata"));
    if (!isDocument) {
        if (tables.isEmpty())
            return LarkDocument::tr("The file %1 is an empty database; it holds no Larkspan document.").arg(shown);
        return LarkDocument::tr("The file %1 is a database of another program, not a Larkspan document.")
            .arg(shown);
    }
    return QString();
}

QString integrityProblem(sqlite3 *connection, bool quick)
{
    if (!connection)
        return QStringLiteral("the file is not open");
    sqlite3_stmt *s = nullptr;
    int rc = sqlite3_prepare_v2(connection, quick ? "PRAGMA quick_check(1)" : "PRAGMA integrity_check(1)", -1, &s,
                                nullptr);
    QString problem;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
            const QString line = QString::fromUtf8(text ? text : "");
            if (line != QLatin1String("ok"))
                problem = line;
        }
    }
    if (rc != SQLITE_ROW && problem.isEmpty())
        problem = QString::fromUtf8(sqlite3_errmsg(connection));
    sqlite3_finalize(s);
    return problem;
}

bool canWriteDocumentFile(const QString &path)
{
    // A read-only mark counts also for a user the system would let write anyway
    // (an administrator): the user set it to keep the file as it is.
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // Writing a document also writes its log and shared memory beside it.
    return file.isWritable() && (file.permissions() & writeBits) && folder.isWritable()
           && (folder.permissions() & writeBits);
}

} // namespace larkdoc

bool LarkDocument::open(const QString &path, QString *error)
{
    auto fail = [this, error](const QString &why) {
        m_db.close();
        m_fileLock.reset();
        m_readOnlyNotice.clear();
        m_model.clear();
        if (error)
            *error = why;
        return false;
    };

    m_db.close();
    m_fileLock.reset();
    m_readOnlyNotice.clear();
    m_model.clear();
    recordEverythingChanged();

    const QString refused = larkdoc::probeDocumentFile(path);
    if (!refused.isEmpty())
        return fail(refused);

    const QString shown = QDir::toNativeSeparators(path);
    // One Larkspan writes a file at a time: two writing in turn would each keep
    // its own picture of the outline and write over the other's edits. The lock
    // file names its owner and goes when that program dies.
    bool heldElsewhere = false;
    if (larkdoc::canWriteDocumentFile(path)) {
        const QString lockPath = documentLockPath(path);
        clearUnreadableDocumentLock(lockPath);
        auto lock = std::make_unique<QLockFile>(lockPath);
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_fileLock = std::move(lock);
        } else if (lock->error() == QLockFile::LockFailedError) {
            heldElsewhere = true;
            const QString owner = documentLockOwner(lockPath);
            m_readOnlyNotice = owner.isEmpty()
                                   ? tr("%1 is open in another Larkspan. It was opened read-only.").arg(shown)
                                   : tr("%1 is open in another Larkspan (%2). It was opened read-only.").arg(shown, owner);
        }
    }
    const bool readOnly = !m_fileLock;
    // A Save or a backup killed on the way leaves its temporary beside the
    // file, as big as the document; the first writable open after it clears
    // what no living program owns.
    if (!readOnly)
        StagedFile::removeStale(QFileInfo(path).absolutePath());
    if (readOnly && !heldElsewhere) {
        // A crash left a log of the last edits and no shared memory: SQLite
        // would create that beside the file to read the log, and a file made
        // by a reader of a read-only document later stops every write to it.
        const QString wal = path + QStringLiteral("-wal");
        if (QFileInfo(wal).size() > 0 && !QFileInfo::exists(path + QStringLiteral("-shm"))) {
            const QFileInfo folder(QFileInfo(path).absolutePath());
            const QString shownWal = QDir::toNativeSeparators(wal);
            const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
            if (!folder.isWritable() || !(folder.permissions() & writeBits))
                return fail(tr("The file %1 cannot be opened: its folder is read-only, and a crash left a journal "
                               "beside it (%2) that holds its last changes and cannot be read without writing in "
                               "that folder. Copy the file together with its journal to a folder you can write to "
                               "and open it there.")
                                .arg(shown, shownWal));
            return fail(tr("The file %1 cannot be opened: it is read-only, and a crash left a journal beside it "
                           "(%2) that holds its last changes and cannot be read without writing beside the file. "
                           "Make the file writable and open it again.")
                            .arg(shown, shownWal));
        }
    }
    if (readOnly) {
        if (!m_db.openReadOnly(path, heldElsewhere))
            return fail(tr("The file %1 cannot be opened for reading.").arg(shown));
        if (!m_db.schemaIsCurrent())
            return fail(tr("The file %1 was written by an older Larkspan and must be brought up to date, which a "
                           "read-only file cannot be. Open a copy of it that can be written.")
                            .arg(shown));
    }
    // The file is only read until the whole load has succeeded: the journal
    // mode stays as the file has it, a file of the current schema is not
    // written at all unless its load finds something to repair, and bringing
    // an older file up to date happens inside a transaction that is rolled
    // back unless the whole open succeeds, so a file that is refused is left
    // exactly as it was.
    if (!readOnly && !m_db.open(path, false))
        return fail(tr("The file %1 cannot be opened.").arg(shown));
    const bool migrating = !m_db.schemaIsCurrent();
    if (migrating && !m_db.beginSavepoint())
        return fail(tr("The file %1 cannot be opened.").arg(shown));
    if (!m_db.createSchema()) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(m_db.connection()));
        if (migrating)
            m_db.rollbackSavepoint();
        return fail(tr("The file %1 cannot be brought up to date: %2").arg(shown, why));
    }

    scriptEngine.setFilePath(path);

    QString damage;
    bool repairFailed = false;
    m_openNotice.clear();
    if (!larkdoc::loadDocument(*this, &damage, &repairFailed, &m_openNotice)) {
        if (migrating)
            m_db.rollbackSavepoint();
        m_openNotice.clear();
        if (repairFailed)
            return fail(tr("The file %1 cannot be opened: %2").arg(shown, damage));
        return fail(tr("The file %1 is damaged: %2").arg(shown, damage));
    }
    if (migrating && !m_db.releaseSavepoint()) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(m_db.connection()));
        m_openNotice.clear();
        return fail(tr("The file %1 cannot be brought up to date: %2").arg(shown, why));
    }
    m_db.applyJournalMode();
    markBackedUp();
    if (error)
        error->clear();
    emit itemAlarmsChanged();
    return true;
}

void LarkDocument::loadFromDB()
{
    larkdoc::loadDocument(*this, nullptr);
    recordEverythingChanged();
    emit itemAlarmsChanged();
    scriptEngine.onReloaded();
}
