#pragma once

#include "model/larkfolder.h"
#include "model/larkgid.h"
#include "model/larkitemtable.h"
#include "model/larknode.h"
#include "model/larkrule.h"
#include "model/phoneform.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

// The whole content of one open document in memory. Every container is
// implicitly shared, so copying a model (for an edit's working copy or the undo
// snapshot) costs a few reference counts; the first write on either side copies
// only the container it touches. The model never touches the file.
//
// Operations report refusal by returning 0, false or null and change nothing
// then; lookups of gid 0 or of a gid without a record give null or empty.
class LarkModel
{
public:
    using Entry = QPair<LarkGid, QString>;

    // What detachSubtree took out of the chain.
    struct DetachedBlock
    {
        LarkGid item = 0;
        LarkGid last = 0;  // last item of the item's subtree
        LarkGid after = 0; // the item that followed the subtree, 0 for none
        bool detached = false;
    };

    LarkModel();
    LarkModel(const LarkModel &) = default;
    LarkModel(LarkModel &&) noexcept = default;
    LarkModel &operator=(const LarkModel &) = default;
    LarkModel &operator=(LarkModel &&) noexcept = default;
    ~LarkModel() = default;

    // ---- container ----------------------------------------------------------
    void clear();
    void clearFolderItemLists();

    // The current nextGid, then the counter grows. Skips the reserved ids that
    // carry cloud-sync values and every gid in use; 0 when no gid the file can
    // store is left, and every caller then refuses its edit.
    LarkGid allocateGid();
    // A new item in no chain, with no parent and no siblings; 0 when no gid is left.
    LarkGid newItem(const QString &text, quint8 level);

    const LarkNode *item(LarkGid gid) const;
    LarkNode *mutableItem(LarkGid gid);
    const LarkFolder *folder(LarkGid gid) const;
    LarkFolder *mutableFolder(LarkGid gid);
    const QList<LarkGid> &folderItems(LarkGid folder) const;
    const QList<LarkGid> &tliItems(LarkGid folder) const;
    bool isCollapsed(LarkGid item) const;
    QList<LarkGid> ticklerFolderGids() const;
    LarkGid resolveItemGid(LarkGid item, bool calendarMode) const;

    // ---- folder values and membership --------------------------------------
    QVariant folderValue(LarkGid item, LarkGid folder) const;
    void setFolderValue(LarkGid item, LarkGid folder, const QVariant &value);
    FolderValueDetails folderValueDetails(LarkGid item, LarkGid folder) const;
    void setFolderValueDetails(LarkGid item, LarkGid folder, const FolderValueDetails &details);
    QList<FormatRun> folderValueFormatRuns(LarkGid item, LarkGid folder) const;
    void setFolderValueFormatRuns(LarkGid item, LarkGid folder, const QList<FormatRun> &runs);
    void clearFolderValue(LarkGid item, LarkGid folder);
    void appendFolderItem(LarkGid folder, LarkGid item);
    void removeFolderItem(LarkGid folder, LarkGid item);

    static bool isTrueValue(const QVariant &value);
    // Blank: missing, null, of an invalid type, or only white space.
    static bool isBlankValue(const QVariant &value);
    bool isItemInFolder(LarkGid item, LarkGid folder) const;
    bool hasDateValue(LarkGid item, LarkGid folder) const;
    LarkGid nearestAncestorWithValue(LarkGid item, LarkGid folder) const;
    bool isTopLevelInFolder(LarkGid item, LarkGid folder) const;
    // A top-level item, or an item dated in a date folder none of whose
    // ancestors is dated there: the items a day or tickler list starts from.
    bool isOutermostDatedItem(LarkGid item, LarkGid folder) const;

    void appendTliItem(LarkGid folder, LarkGid item);
    void addTliItem(LarkGid folder, LarkGid item);
    void insertTliItemAfter(LarkGid folder, LarkGid after, LarkGid item);
    bool normalizeTliItems(LarkGid folder);
    // Drops from the folder's top-level list the entries that hold nothing there
    // (blank text, no attachment, a blank value, no date details) and the ones
    // normalizeTliItems drops; true when the list changed. A list with nothing
    // to drop is not touched, so copies of it stay shared.
    bool pruneEmptyTliItems(LarkGid folder);
    // The same test without changing the model: the folder's list as
    // pruneEmptyTliItems would leave it; *changed says whether it drops anything.
    QList<LarkGid> tliItemsPruned(LarkGid folder, bool *changed) const;
    bool refreshTliItems(LarkGid folder);

    // ---- links, relations and lookups ---------------------------------------
    void addLink(LarkGid folder, LarkGid a, LarkGid b);
    void removeLink(LarkGid folder, LarkGid a, LarkGid b);
    QList<LarkGid> links(LarkGid folder, LarkGid item) const;
    bool hasLink(LarkGid folder, LarkGid a, LarkGid b) const;
    void removeItemLinks(LarkGid item);
    QList<LarkGid> linkedItemGids(LarkGid item, LarkGid folder) const;
    void setLinkedItemGids(LarkGid item, LarkGid folder, const QList<LarkGid> &gids);
    QString itemTextOrDeleted(LarkGid item) const;
    QString linkedItemsText(LarkGid item, LarkGid folder) const;
    QList<Entry> referencingItems(LarkGid item, LarkGid folder) const;
    QString lookupDisplayText(LarkGid item, LarkGid via, LarkGid valueFolder) const;
    QList<Entry> folderItemEntries(LarkGid folder) const;

    // ---- outline tree: walks ------------------------------------------------------
    // Every walk is bounded (a visited set or item count plus one steps), so a
    // damaged chain ends the walk instead of hanging it.
    QList<LarkGid> itemsInOutlineOrder(bool skipCollapsed) const;
    void forEachItemInOutlineOrder(const std::function<bool(const LarkNode &)> &visitor,
                                   bool skipCollapsed) const;
    QList<LarkGid> preorderChain() const;
    bool isInSubtree(LarkGid item, LarkGid root) const;
    LarkGid topLevelAncestor(LarkGid item) const;
    LarkGid topOfParentChain(LarkGid item) const;
    LarkGid lastInSubtree(LarkGid item) const;
    // The end of the chain: the item without a next one (or whose next names
    // no item), or, where the chain loops, the one whose next leads back into
    // it; 0 for an empty outline. The walk goes on from `from` while that item
    // is linked in (a caller keeps the end it found last, so appending again
    // and again costs a step or two) and from the first item otherwise.
    LarkGid lastChainItem(LarkGid from = 0) const;
    LarkGid previousSibling(LarkGid item) const;
    int subtreeEndIndex(const QList<LarkGid> &list, int start) const;
    int takeSubtreeBlock(QList<LarkGid> &list, int start, QList<LarkGid> &block, LarkGid &before,
                         LarkGid &after) const;

    // ---- outline tree: upkeep, placing and inserts --------------------------------
    bool relinkChain(const QList<LarkGid> &order);
    void rebuildSiblingLinks();
    void relevelFromParents(const QList<LarkGid> &block);
    bool placeItemUnder(LarkGid item, LarkGid parent, LarkGid after);
    bool moveItemAfterSibling(LarkGid item, LarkGid target);
    bool moveItemBeforeSibling(LarkGid item, LarkGid target);
    bool appendItemAtEnd(LarkGid item);
    LarkGid appendTopLevelItem(const QString &text, int level);
    LarkGid createChildItem(LarkGid parent, const QString &text);
    LarkGid createSiblingItem(LarkGid item, const QString &text);
    LarkGid createItemBefore(LarkGid item, const QString &text);

    // ---- outline tree: structural edits -------------------------------------------
    bool moveItem(LarkGid item, LarkGid target, bool asFirstChild);
    bool moveItemBefore(LarkGid item, LarkGid target);
    bool moveItemUp(LarkGid item, QSet<LarkGid> *changed = nullptr);
    bool moveItemDown(LarkGid item, QSet<LarkGid> *changed = nullptr);
    bool indentItem(LarkGid item);
    bool outdentItem(LarkGid item);
    bool outdentItemInPlace(LarkGid item);
    bool reparentFromList(const QList<LarkGid> &list, LarkGid item);
    // Children of the removed item take its place among its parent's children.
    void removeItem(LarkGid item);
    bool cutSubtree(LarkGid item, QList<LarkGid> *block = nullptr, LarkGid *next = nullptr,
                    LarkGid *previous = nullptr);
    void sortChildren(LarkGid parent, LarkGid key1, bool ascending1, LarkGid key2, bool ascending2,
                      bool recursive);
    void sortTliListsByOutlineOrder();
    void sortTliListsOfFolders(const QSet<LarkGid> &folderGids);
    LarkNode *toggleCollapsed(LarkGid item);
    DetachedBlock detachSubtree(LarkGid item);
    void shiftLevels(LarkGid from, LarkGid to, int delta);
    void relevelDescendants(LarkGid item);

    // ---- the write log of an edit --------------------------------------------------
    // While a log is set, every item handed out for writing (mutableItem),
    // created or removed is noted in it: an edit writes the rows of exactly
    // those items. A copy of a model starts without a log, and assigning a
    // model to another keeps the log of the one assigned to.
    void setWriteLog(QSet<LarkGid> *log) { m_writeLog.log = log; }
    QSet<LarkGid> *writeLog() const { return m_writeLog.log; }

    // ---- folder tree ----------------------------------------------------------------
    QList<LarkGid> foldersInOutlineOrder() const;
    // The first folder (in the folder table's order) whose name is name,
    // compared without regard to case and to spaces around it; 0 for none.
    LarkGid findFolderByName(QStringView name) const;
    int folderDepth(LarkGid folder) const;
    LarkGid createFolder(const QString &name, int type);
    LarkGid createSubFolder(LarkGid parent, const QString &name, int type);
    // A new folder right after the folder's subtree, as its next sibling.
    LarkGid createFolderAfter(LarkGid folder, const QString &name, int type);
    bool moveFolder(LarkGid folder, LarkGid target, bool asFirstChild);
    // moveFolder for each folder, each next one after the one moved before;
    // true when any moved.
    bool moveFolders(const QList<LarkGid> &folders, LarkGid target, bool asFirstChild);
    // The folder becomes the last child of its previous sibling.
    bool indentFolder(LarkGid folder);
    // The folder follows its parent's subtree as its parent's next sibling;
    // refused for a folder whose parent is at the top level.
    bool outdentFolder(LarkGid folder);
    // One place up or down among its siblings, with its subfolders; two
    // top-level folders swap their whole subtrees.
    bool moveFolderAmongSiblings(LarkGid folder, bool up);
    LarkGid lastInFolderSubtree(LarkGid folder) const;
    LarkGid previousSiblingFolder(LarkGid folder) const;
    // Never removes a system folder; subfolders take the removed folder's place.
    void removeFolder(LarkGid folder);
    QList<LarkGid> adoptOrphanFolders(bool includeSystem);

    // ---- phone book --------------------------------------------------------------------
    bool isPhonebookFolder(LarkGid folder) const;
    LarkGid phonebookFolderGid() const;
    bool isPhonebookItem(LarkGid item) const;
    LarkGid phonebookEntryItem(LarkGid item) const;
    QList<LarkGid> markPhonebookMembers();
    const PhoneForm *activePhoneForm() const;
    const PhoneForm *phoneFormById(qint32 id) const;
    QString contactDisplayName(const QList<QPair<LarkGid, QString>> &fields) const;
    QString contactDisplayNameOfItem(LarkGid item) const;
    static bool isContactNameFolderName(const QString &name);
    static bool isCompanyFolderName(const QString &name);
    static bool isNoteFolderName(const QString &name);
    static bool isSalutationFolderName(const QString &name);
    static bool isNoNameText(const QString &text);

    // ---- auto-assign rules ----------------------------------------------------------
    // A value that auto-assign gave an item. The model holds it already; the
    // caller writes it (and, when newlyListed, the item's row in the folder's
    // item list) in the transaction of the edit that triggered it.
    struct AutoAssignedValue
    {
        LarkGid folder = 0;
        QVariant value;
        bool newlyListed = false;
    };
    // Applies the enabled auto-assign rules (a pattern searched in the item's
    // text, or a rule line) to one item, in rule order. Returns the values that
    // changed the model, one per folder, the last assignment winning.
    QList<AutoAssignedValue> applyAutoAssignRules(LarkGid item);
    // Check-mark folders get true, text and pop-up folders the item's text, date
    // folders today's date; number and lookup folders are left alone (false).
    bool assignItemToRuleFolder(LarkNode &item, LarkGid folder);

    // ---- members --------------------------------------------------------------
    LarkItemTable items;
    QHash<LarkGid, LarkFolder> folders;
    QList<LarkRule> folderRules;
    QList<LarkRule> globalRules;
    QList<PhoneForm> phoneForms;
    qint32 activePhoneFormId = -1;
    QHash<LarkGid, QList<LarkGid>> folderItemLists;
    QHash<LarkGid, QList<LarkGid>> tliLists;
    QHash<LarkGid, QHash<LarkGid, QSet<LarkGid>>> linkMap;
    LarkGid firstItemGid = 0;
    LarkGid rootFolderGid = 0;
    LarkGid nextGid = 1;

private:
    // Belongs to one model object: copies do not take it over.
    struct WriteLog
    {
        QSet<LarkGid> *log = nullptr;
        WriteLog() = default;
        WriteLog(const WriteLog &) noexcept {}
        WriteLog &operator=(const WriteLog &) noexcept { return *this; }
    };
    void noteWritten(LarkGid gid)
    {
        if (m_writeLog.log)
            m_writeLog.log->insert(gid);
    }
    bool swapTopLevelFolders(LarkGid first, LarkGid second);
    // A folder record under the next gid (0 when none is left), in no tree yet.
    LarkFolder newFolderRecord(const QString &name, int type);

    WriteLog m_writeLog;
    enum class LocalEdit { Done, Refused, Fallback };
    void walkOutline(const std::function<bool(const LarkNode &)> &visitor, bool skipCollapsed,
                     qsizetype maxVisits) const;
    bool isOnChain(LarkGid item) const;
    LarkGid siblingBefore(LarkGid item, bool *found) const;
    bool soundBlock(LarkGid item, QList<LarkGid> &block, LarkGid &afterBlock,
                    LarkGid &siblingBeforeBlock) const;
    QList<LarkGid> subtreeRun(LarkGid item) const;
    LocalEdit placeBlockLocally(LarkGid item, LarkGid parent, LarkGid anchor, bool beforeAnchor);
};
