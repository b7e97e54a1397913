/*
 * Holds an outline document in memory: items and folders by gid, the per-folder lists and the link
 * tables, with the queries and edits on them. A folder value lives in the item's node;
 * setFolderValue and clearFolderValue keep folderItemLists in step with it, while tliLists is left
 * alone by value edits and catches up when refreshTliItems is called. Edits of an existing item go
 * through mutableItem, which reports them with noteWritten. Links are kept apart from values, in
 * linkMap, and are stored from both ends.
 */
#include "model/larkmodel.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Ids that carry the cloud-sync values of items; no item or folder may take one.
constexpr LarkGid FirstReservedGid = 910001;
// Both ends belong to the range, so 910001, 910002 and 910003 are all refused.
constexpr LarkGid LastReservedGid = 910003;

// The file keeps gids as signed 64-bit numbers: nothing above this can be
// written, and a counter past it has run out.
constexpr LarkGid MaxGid = LarkGid(std::numeric_limits<qint64>::max());

bool isReservedGid(LarkGid gid)
{
    return gid >= FirstReservedGid && gid <= LastReservedGid;
}

// folderItems and tliItems return references, so a missing list needs an object that outlives the
// call.
const QList<LarkGid> &emptyGidList()
{
    static const QList<LarkGid> empty;
    return empty;
}

// Texts that differ only in case compare as equal, and std::sort gives equal entries no fixed
// order.
void sortEntriesByText(QList<LarkModel::Entry> &entries)
{
    std::sort(entries.begin(), entries.end(), [](const LarkModel::Entry &a, const LarkModel::Entry &b) {
        return a.second.compare(b.second, Qt::CaseInsensitive) < 0;
    });
}

} // namespace

LarkModel::LarkModel()
{
    registerLarkGidMetaTypes();
}

// Goes back to an empty document. The counter restarts at 1, so a gid kept from before the call
// may later name a different record.
void LarkModel::clear()
{
    items.clear();
    folders.clear();
    folderRules.clear();
    globalRules.clear();
    phoneForms.clear();
    activePhoneFormId = -1;
    folderItemLists.clear();
    tliLists.clear();
    linkMap.clear();
    firstItemGid = 0;
    rootFolderGid = 0;
    nextGid = 1;
}

// Drops the membership lists only. Values stay in the items, so isItemInFolder changes its answer
// only for items of a check folder that hold no value there.
void LarkModel::clearFolderItemLists()
{
    folderItemLists.clear();
}

// Hands out the counter and steps it on, after moving it off gids that may not be used; 0 means
// that none is left. With the counter at 910002 and 910004 free, the result is 910004 and the
// counter becomes 910005.
LarkGid LarkModel::allocateGid()
{
    if (isReservedGid(nextGid))
        nextGid = LastReservedGid + 1;
    // A counter that would hand out a gid in use (a stale or damaged stored
    // counter: a -1 reads as the largest number) moves past every gid in use,
    // so a new record never overwrites an old one and the counter never wraps.
    if (nextGid == 0 || nextGid > MaxGid || items.contains(nextGid) || folders.contains(nextGid)) {
        // Starting at 0 makes a model without records begin at 1. Reserved gids and gids above
        // MaxGid are not counted, or one damaged record would push the counter past the end. Gaps
        // below the highest gid are not filled.
        LarkGid highest = 0;
        const auto note = [&highest](LarkGid gid) {
            if (gid <= MaxGid && !isReservedGid(gid) && gid > highest)
                highest = gid;
        };
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            note(it.key());
        for (auto it = folders.cbegin(); it != folders.cend(); ++it)
            note(it.key());
        // highest is at most MaxGid, so adding 1 cannot wrap the unsigned number. A highest gid of
        // 910000 gives 910001 here, which the next test moves to 910004.
        nextGid = highest + 1;
        if (isReservedGid(nextGid))
            nextGid = LastReservedGid + 1;
    }
    if (nextGid > MaxGid)
        return 0; // every gid the file can hold is taken
    return nextGid++;
}

// Adds an item with only a gid, a text and a level, the level being stored as given. Placing it
// among parents, siblings and folder lists is left to the caller. Returns 0 and adds nothing when
// no gid is left.
LarkGid LarkModel::newItem(const QString &text, quint8 level)
{
    LarkNode node;
    node.gid = allocateGid();
    if (node.gid == 0)
        return 0;
    node.text = text;
    node.lvl = level;
    const LarkGid gid = node.gid;
    items.insert(gid, std::move(node));
    noteWritten(gid);
    return gid;
}

// The pointer leads into the table, so it should not be kept across a write to items, which may
// copy or move the records.
const LarkNode *LarkModel::item(LarkGid gid) const
{
    if (gid == 0)
        return nullptr;
    const auto it = items.constFind(gid);
    return it == items.constEnd() ? nullptr : &it.value();
}

LarkNode *LarkModel::mutableItem(LarkGid gid)
{
    if (gid == 0)
        return nullptr;
    // QHash::find detaches a shared non-empty table before it looks, and leaves an
    // empty one alone, which is exactly the copy-on-first-write we want.
    const auto it = items.find(gid);
    if (it == items.end())
        return nullptr;
    // Reported at the lookup, before the caller has changed anything: an item counts as written
    // even when the caller then leaves it as it was. Use item() for reading.
    noteWritten(gid);
    return &it.value();
}

const LarkFolder *LarkModel::folder(LarkGid gid) const
{
    if (gid == 0)
        return nullptr;
    const auto it = folders.constFind(gid);
    return it == folders.constEnd() ? nullptr : &it.value();
}

// Unlike mutableItem, this makes no noteWritten call.
LarkFolder *LarkModel::mutableFolder(LarkGid gid)
{
    if (gid == 0)
        return nullptr;
    const auto it = folders.find(gid);
    return it == folders.end() ? nullptr : &it.value();
}

// The reference leads into the list table; take a copy before calling anything that changes the
// lists. An unknown folder gives an empty list and adds none.
const QList<LarkGid> &LarkModel::folderItems(LarkGid folder) const
{
    const auto it = folderItemLists.constFind(folder);
    return it == folderItemLists.constEnd() ? emptyGidList() : it.value();
}

const QList<LarkGid> &LarkModel::tliItems(LarkGid folder) const
{
    const auto it = tliLists.constFind(folder);
    return it == tliLists.constEnd() ? emptyGidList() : it.value();
}

bool LarkModel::isCollapsed(LarkGid gid) const
{
    const LarkNode *node = item(gid);
    return node && node->collapsed;
}

// The gids come in the iteration order of the folder table, not in the order of the folder tree.
QList<LarkGid> LarkModel::ticklerFolderGids() const
{
    QList<LarkGid> result;
    for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
        if (it.value().show_in_tickler)
            result.append(it.key());
    }
    return result;
}

LarkGid LarkModel::resolveItemGid(LarkGid item, bool calendarMode) const
{
    Q_UNUSED(calendarMode);
    return item;
}

// ---- folder values and membership ---------------------------------------------

QVariant LarkModel::folderValue(LarkGid gid, LarkGid folder) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return QVariant();
    // A folder the item has no value for gives an invalid QVariant, just as an unknown item does.
    return node->folderValues.value(folder);
}

// Stores the value even when it is blank or invalid, and the item joins the membership list either
// way. An unknown gid changes nothing, the list included. Formatting runs and details already
// stored stay, so a caller that replaces a formatted text must set its runs too.
void LarkModel::setFolderValue(LarkGid gid, LarkGid folder, const QVariant &value)
{
    LarkNode *node = mutableItem(gid);
    if (!node)
        return;
    node->folderValues.insert(folder, value);
    QList<LarkGid> &list = folderItemLists[folder];
    // The list is a plain QList, so this test is what keeps a second write of the value from
    // listing the gid twice.
    if (!list.contains(gid))
        list.append(gid);
}

FolderValueDetails LarkModel::folderValueDetails(LarkGid gid, LarkGid folder) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return FolderValueDetails();
    return node->valueDetails.value(folder);
}

// Empty details are removed rather than stored. The membership list is not touched: details alone
// do not put an item in a folder, though hasDateValue does count date details.
void LarkModel::setFolderValueDetails(LarkGid gid, LarkGid folder, const FolderValueDetails &details)
{
    LarkNode *node = mutableItem(gid);
    if (!node)
        return;
    if (details.isEmpty())
        node->valueDetails.remove(folder);
    else
        node->valueDetails.insert(folder, details);
}

QList<FormatRun> LarkModel::folderValueFormatRuns(LarkGid gid, LarkGid folder) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return {};
    return node->valueFormatRuns.value(folder);
}

void LarkModel::setFolderValueFormatRuns(LarkGid gid, LarkGid folder, const QList<FormatRun> &runs)
{
    LarkNode *node = mutableItem(gid);
    if (!node)
        return;
    if (runs.isEmpty())
        node->valueFormatRuns.remove(folder);
    else
        node->valueFormatRuns.insert(folder, runs);
}

// Removes the value with its formatting runs but keeps the details, so an item with date details
// still passes hasDateValue afterwards.
void LarkModel::clearFolderValue(LarkGid gid, LarkGid folder)
{
    LarkNode *node = mutableItem(gid);
    if (!node)
        return;
    node->folderValues.remove(folder);
    node->valueFormatRuns.remove(folder);
    // The list stays even when this empties it; only removeFolderItem drops lists.
    folderItemLists[folder].removeOne(gid);
}

// Lists the item without giving it a value. isItemInFolder goes by this list only for check
// folders, and only while the item holds no value there.
void LarkModel::appendFolderItem(LarkGid folder, LarkGid gid)
{
    QList<LarkGid> &list = folderItemLists[folder];
    if (!list.contains(gid))
        list.append(gid);
}

void LarkModel::removeFolderItem(LarkGid folder, LarkGid gid)
{
    // Looking through const access first means that a call with nothing to remove neither creates
    // a list nor copies a shared one.
    const auto found = folderItemLists.constFind(folder);
    if (found == folderItemLists.constEnd())
        return;
    if (!found.value().contains(gid))
        return;
    QList<LarkGid> &list = folderItemLists[folder];
    list.removeAll(gid);
    if (list.isEmpty())
        folderItemLists.remove(folder);
}

// Works on the trimmed text: " No " is false, while "0.0" is true because only the exact text "0"
// counts as zero.
bool LarkModel::isTrueValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    const QString t = value.toString().trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return false;
    for (const char *no : {"false", "no", "off"}) {
        if (t.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

// A text of spaces is blank, but 0 and false are not, since they read as "0" and "false".
bool LarkModel::isBlankValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    return value.toString().trimmed().isEmpty();
}

// A check folder goes by the truth of the value, other folders by its not being blank. A stored
// "0" therefore puts an item in a number folder but not in a check folder.
bool LarkModel::isItemInFolder(LarkGid gid, LarkGid folderGid) const
{
    if (gid == 0 || folderGid == 0)
        return false;
    const LarkFolder *f = folder(folderGid);
    const LarkNode *node = item(gid);
    if (!f || !node)
        return false;
    const auto value = node->folderValues.constFind(folderGid);
    if (f->type == LarkFolder::Check) {
        // For a check mark the stored value decides; the item list only speaks for
        // items that hold no value at all.
        if (value != node->folderValues.constEnd())
            return isTrueValue(value.value());
        return folderItems(folderGid).contains(gid);
    }
    return value != node->folderValues.constEnd() && !isBlankValue(value.value());
}

// Date details are enough when the value itself is blank. The folder's type is not tested.
bool LarkModel::hasDateValue(LarkGid gid, LarkGid folder) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return false;
    const auto value = node->folderValues.constFind(folder);
    if (value != node->folderValues.constEnd() && !isBlankValue(value.value()))
        return true;
    const auto details = node->valueDetails.constFind(folder);
    return details != node->valueDetails.constEnd() && details.value().hasDateDetails();
}

// Starts at the parent, so the item's own value does not count; 0 means that no ancestor was
// found. The text is not trimmed here: a value of spaces ends the search, although isBlankValue
// would call it blank.
LarkGid LarkModel::nearestAncestorWithValue(LarkGid gid, LarkGid folder) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return 0;
    QSet<LarkGid> visited;
    LarkGid g = node->par;
    while (g != 0) {
        if (visited.contains(g))
            return 0; // damaged parent chain
        visited.insert(g);
        const LarkNode *ancestor = item(g);
        if (!ancestor)
            return 0;
        const auto value = ancestor->folderValues.constFind(folder);
        if (value != ancestor->folderValues.constEnd() && value.value().isValid()
            && !value.value().toString().isEmpty())
            return g;
        g = ancestor->par;
    }
    return 0;
}

// An item without a parent is top level in any folder. One with a parent qualifies only through a
// date: it must have one and no ancestor may. With undated A above dated B above dated C, B gives
// true and C gives false, because the walk from C meets B.
bool LarkModel::isTopLevelInFolder(LarkGid gid, LarkGid folderGid) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return false;
    if (node->par == 0)
        return true;
    const LarkFolder *f = folder(folderGid);
    // Only a folder known to be of another type ends here; a gid without a folder record goes on
    // to the date tests.
    if (f && f->type != LarkFolder::Date)
        return false;
    if (!hasDateValue(gid, folderGid))
        return false;
    // Holds the item itself from the start, so a parent chain that leads back to it ends with
    // false instead of looping.
    QSet<LarkGid> visited{gid};
    LarkGid g = node->par;
    while (g != 0) {
        if (visited.contains(g))
            return false;
        visited.insert(g);
        if (hasDateValue(g, folderGid))
            return false;
        const LarkNode *ancestor = item(g);
        // A parent without a record ends the chain as a top would, and the item still counts as
        // top level.
        if (!ancestor)
            break;
        g = ancestor->par;
    }
    return true;
}

// Differs from isTopLevelInFolder when the folder has no record: an item with a parent then gives
// false without a look at its dates.
bool LarkModel::isOutermostDatedItem(LarkGid gid, LarkGid folderGid) const
{
    const LarkNode *node = item(gid);
    if (node && node->par == 0)
        return true;
    const LarkFolder *f = folder(folderGid);
    return f && f->type == LarkFolder::Date && isTopLevelInFolder(gid, folderGid);
}

// Does not look for the gid first, so it can leave a repeat; addTliItem takes out an old entry
// before it adds.
void LarkModel::appendTliItem(LarkGid folder, LarkGid gid)
{
    tliLists[folder].append(gid);
}

void LarkModel::addTliItem(LarkGid folderGid, LarkGid gid)
{
    QList<LarkGid> &list = tliLists[folderGid];
    // Adding a gid that is already listed moves it to its new place instead of listing it twice.
    list.removeAll(gid);
    const LarkFolder *f = folder(folderGid);
    // Date views show the newest entry first; other views in creation order.
    if (f && f->type == LarkFolder::Date)
        list.prepend(gid);
    else
        list.append(gid);
}

// In the list 5, 8, inserting 9 after 5 gives 5, 9, 8; an entry that is not listed puts 9 at the
// end. Repeats of gid are not looked for.
void LarkModel::insertTliItemAfter(LarkGid folder, LarkGid after, LarkGid gid)
{
    QList<LarkGid> &list = tliLists[folder];
    const qsizetype at = list.indexOf(after);
    if (at < 0)
        list.append(gid);
    else
        list.insert(at + 1, gid);
}

// Drops gids without an item, items that are not top level in the folder, and repeats after the
// first. Unlike pruneEmptyTliItems it keeps entries that have no content. Returns true when the
// list got shorter.
bool LarkModel::normalizeTliItems(LarkGid folder)
{
    const auto found = tliLists.constFind(folder);
    if (found == tliLists.constEnd())
        return false;
    const QList<LarkGid> &old = found.value();
    QList<LarkGid> kept;
    kept.reserve(old.size());
    QSet<LarkGid> seen;
    for (LarkGid g : old) {
        if (!item(g) || !isTopLevelInFolder(g, folder) || seen.contains(g))
            continue;
        seen.insert(g);
        kept.append(g);
    }
    // Entries are only dropped, never added or reordered, so an equal size means an equal list and
    // the table need not be written.
    if (kept.size() >= old.size())
        return false;
    // old refers to the list being replaced here and must not be read after this line.
    tliLists[folder] = kept;
    return true;
}

namespace {

// Only white space, without making a trimmed copy of every text.
bool isBlankText(const QString &text)
{
    // An empty text counts as blank too, because all_of is true for an empty range.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

} // namespace

// Works out what pruneEmptyTliItems will store without writing to the model. The changed pointer
// must not be null, since it is written on every path.
QList<LarkGid> LarkModel::tliItemsPruned(LarkGid folder, bool *changed) const
{
    *changed = false;
    if (folder == 0)
        return {};
    const auto found = tliLists.constFind(folder);
    if (found == tliLists.constEnd())
        return {};
    const QList<LarkGid> &list = found.value();
    // Repeats are found with a bit per gid where the gids are about as dense
    // as the list (the usual case: a few hash probes fewer per entry), else
    // with a set.
    LarkGid highest = 0;
    for (LarkGid g : list)
        highest = std::max(highest, g);
    // A list of 100 entries counts as dense up to gid 7296 (100 * 32 + 4096). The bound keeps a
    // single huge gid from asking for a bit table of that size.
    const bool dense = highest <= LarkGid(list.size()) * 32 + 4096;
    // One bit more than highest, so that highest itself has a place.
    std::vector<bool> seenBits(dense ? std::size_t(highest) + 1 : 0);
    QSet<LarkGid> seenSet;
    if (!dense)
        seenSet.reserve(list.size());
    // Marks g as met; false when it was met before.
    const auto firstMeeting = [&](LarkGid g) {
        if (dense) {
            if (seenBits[std::size_t(g)])
                return false;
            seenBits[std::size_t(g)] = true;
            return true;
        }
        if (seenSet.contains(g))
            return false;
        seenSet.insert(g);
        return true;
    };
    // Call this once per entry and in list order: it marks the gid as met, so a second call for
    // the same entry would answer that it goes.
    const auto goes = [&](LarkGid g) {
        const LarkNode *node = item(g);
        if (!node || !firstMeeting(g))
            return true;
        // An entry is empty only when text, attachments, this folder's value and its date details
        // are all missing. Values in other folders do not keep it.
        if (isBlankText(node->text) && node->attachments.isEmpty() && isBlankValue(node->folderValues.value(folder))
            && !node->valueDetails.value(folder).hasDateDetails())
            return true;
        // A top-level item needs no walk up its parents.
        return node->par != 0 && !isTopLevelInFolder(g, folder);
    };
    // Most lists lose nothing: they are read only, and copied once the first
    // entry that goes is met.
    qsizetype first = 0;
    while (first < list.size() && !goes(list.at(first)))
        ++first;
    if (first == list.size())
        return list;
    QList<LarkGid> kept;
    kept.reserve(list.size() - 1);
    for (qsizetype i = 0; i < first; ++i)
        kept.append(list.at(i));
    // Starts after first, whose answer is already known to be that it goes. Gids met before it are
    // still marked, so later repeats of them go as well.
    for (qsizetype i = first + 1; i < list.size(); ++i)
        if (!goes(list.at(i)))
            kept.append(list.at(i));
    *changed = true;
    return kept;
}

// Writes the table only when an entry goes, so an unchanged list is not copied.
bool LarkModel::pruneEmptyTliItems(LarkGid folder)
{
    bool changed = false;
    QList<LarkGid> kept = tliItemsPruned(folder, &changed);
    if (changed)
        tliLists[folder] = std::move(kept);
    return changed;
}

// Prunes the list, then adds the top-level items that hold a value in the folder but are not
// listed. Returns true when either step changed something. Date details alone can keep a listed
// item but do not bring in a new one.
bool LarkModel::refreshTliItems(LarkGid folder)
{
    if (folder == 0)
        return false;
    bool changed = pruneEmptyTliItems(folder);
    // Looked up after the prune, which may have replaced the list.
    const auto found = tliLists.constFind(folder);
    const QList<LarkGid> empty;
    const QList<LarkGid> &list = found == tliLists.constEnd() ? empty : found.value();

    // A set, because searching the list for each item would cost items times entries.
    QSet<LarkGid> listed(list.cbegin(), list.cend());
    QList<LarkGid> missing;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const LarkGid g = it.key();
        if (g == 0 || listed.contains(g))
            continue;
        // The value test is one hash lookup; only items that pass it may need the
        // ancestor walk of the top-level test.
        if (isBlankValue(it.value().folderValues.value(folder)))
            continue;
        if (!isTopLevelInFolder(g, folder))
            continue;
        missing.append(g);
        listed.insert(g);
    }
    if (missing.isEmpty())
        return changed;
    // The scan order of the table means nothing to a reader, so new entries are put in gid order.
    // They go to the end even in a date folder, where addTliItem puts a new entry first.
    std::sort(missing.begin(), missing.end());
    tliLists[folder].append(missing);
    return true;
}

// ---- links, relations and lookups ------------------------------------------------

void LarkModel::addLink(LarkGid folder, LarkGid a, LarkGid b)
{
    // Storing the link from both ends lets links and hasLink look at one end only. The sets make
    // adding the same link again a no-op.
    QHash<LarkGid, QSet<LarkGid>> &table = linkMap[folder];
    table[a].insert(b);
    table[b].insert(a);
}

// Both ends must go, or the link would still show from one side. Sets emptied here stay in the
// table and read as no links.
void LarkModel::removeLink(LarkGid folder, LarkGid a, LarkGid b)
{
    QHash<LarkGid, QSet<LarkGid>> &table = linkMap[folder];
    table[a].remove(b);
    table[b].remove(a);
}

// Sorted because a QSet has no fixed order.
QList<LarkGid> LarkModel::links(LarkGid folder, LarkGid gid) const
{
    const auto table = linkMap.constFind(folder);
    if (table == linkMap.constEnd())
        return {};
    const auto set = table.value().constFind(gid);
    if (set == table.value().constEnd())
        return {};
    QList<LarkGid> result(set.value().cbegin(), set.value().cend());
    std::sort(result.begin(), result.end());
    return result;
}

// Looks from a only, which relies on addLink having stored both directions.
bool LarkModel::hasLink(LarkGid folder, LarkGid a, LarkGid b) const
{
    const auto table = linkMap.constFind(folder);
    if (table == linkMap.constEnd())
        return false;
    const auto set = table.value().constFind(a);
    return set != table.value().constEnd() && set.value().contains(b);
}

void LarkModel::removeItemLinks(LarkGid gid)
{
    // Only tables that hold the item are written, so a model copy keeps sharing
    // every other folder's links.
    const QList<LarkGid> folderGids = linkMap.keys();
    // Runs over a copy of the keys, since writing through linkMap[folder] could invalidate an
    // iterator of the map.
    for (LarkGid folder : folderGids) {
        if (!linkMap.value(folder).contains(gid))
            continue;
        QHash<LarkGid, QSet<LarkGid>> &table = linkMap[folder];
        // take hands back the partners while removing the item's own set, so only the partners'
        // sets are left to edit. A link of the item to itself is gone with it.
        const QSet<LarkGid> linked = table.take(gid);
        for (LarkGid g : linked) {
            // find instead of [], so a partner without a set does not get an empty one.
            const auto other = table.find(g);
            if (other != table.end())
                other.value().remove(gid);
        }
    }
}

// Reads the stored text as gids between commas: "12,, x,0,15" gives 12 and 15. Order and repeats
// are kept, and the gids need not have an item.
QList<LarkGid> LarkModel::linkedItemGids(LarkGid gid, LarkGid folder) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return {};
    const QVariant value = node->folderValues.value(folder);
    if (!value.isValid() || value.isNull())
        return {};
    QList<LarkGid> result;
    const QStringList parts = value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const LarkGid g = part.trimmed().toULongLong(&ok);
        if (ok && g != 0)
            result.append(g);
    }
    return result;
}

// Writes the form linkedItemGids reads: 12 and 15 become "12,15". An empty list clears the value,
// because storing an empty text would leave the item in the membership list. linkMap is not
// touched.
void LarkModel::setLinkedItemGids(LarkGid gid, LarkGid folder, const QList<LarkGid> &gids)
{
    if (gids.isEmpty()) {
        clearFolderValue(gid, folder);
        return;
    }
    QStringList parts;
    parts.reserve(gids.size());
    for (LarkGid g : gids)
        parts.append(QString::number(g));
    setFolderValue(gid, folder, parts.join(QLatin1Char(',')));
}

// Keeps two cases apart: gid 0 is no reference and gives a null text, while a gid without an item
// gives the translated mark.
QString LarkModel::itemTextOrDeleted(LarkGid gid) const
{
    if (gid == 0)
        return QString();
    const LarkNode *node = item(gid);
    return node ? node->text : QCoreApplication::translate("LarkModel", "[deleted]");
}

QString LarkModel::linkedItemsText(LarkGid gid, LarkGid folder) const
{
    QStringList texts;
    for (LarkGid g : linkedItemGids(gid, folder)) {
        const QString text = itemTextOrDeleted(g);
        // Skipping empty texts avoids separators with nothing between them.
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(QLatin1String(", "));
}

// Scans all items for a value in the lookup folder that names gid, and returns them sorted by
// text. Any other kind of folder gives an empty list.
QList<LarkModel::Entry> LarkModel::referencingItems(LarkGid gid, LarkGid folderGid) const
{
    QList<Entry> result;
    if (gid == 0 || folderGid == 0)
        return result;
    const LarkFolder *f = folder(folderGid);
    if (!f || f->type != LarkFolder::Lookup)
        return result;
    const QString key = QString::number(gid);
    // Only a multi-select value is split at commas. In the other modes the whole text must equal
    // the gid, so "12,15" refers to item 12 only in a multi-select folder.
    const bool multi = f->rel_mode == LarkFolder::MultiSelect;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const auto value = it.value().folderValues.constFind(folderGid);
        if (value == it.value().folderValues.constEnd() || !value.value().isValid() || value.value().isNull())
            continue;
        const QString s = value.value().toString();
        bool match = false;
        if (multi) {
            const QStringList parts = s.split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString &part : parts) {
                // Whole parts are compared, since a search in the text would find 2 inside
                // "12,15".
                if (part.trimmed() == key) {
                    match = true;
                    break;
                }
            }
        } else {
            match = s == key;
        }
        if (match)
            result.append({it.key(), it.value().text});
    }
    sortEntriesByText(result);
    return result;
}

// Follows one reference: the item's value in via names a target item, and that item's value in
// valueFolder is the text shown.
QString LarkModel::lookupDisplayText(LarkGid gid, LarkGid via, LarkGid valueFolder) const
{
    if (via == 0 || valueFolder == 0)
        return QString();
    const LarkNode *node = item(gid);
    if (!node)
        return QString();
    const QVariant v = node->folderValues.value(via);
    if (!v.isValid() || v.isNull())
        return QString();
    // A text that is not a single number converts to 0, so a list such as "12,15" shows nothing.
    const LarkGid g = v.toString().toULongLong();
    if (g == 0)
        return QString();
    const LarkNode *target = item(g);
    if (!target)
        return QCoreApplication::translate("LarkModel", "[deleted]");
    const QVariant shown = target->folderValues.value(valueFolder);
    if (!shown.isValid() || shown.isNull())
        return QString();
    return shown.toString();
}

// Gathers each item once from three sources: the tli list, the membership list and the items with
// a stored value. A stored value counts here even when it is blank, unlike in isItemInFolder.
QList<LarkModel::Entry> LarkModel::folderItemEntries(LarkGid folder) const
{
    QList<Entry> result;
    if (folder == 0)
        return result;
    QSet<LarkGid> seen;
    // The pointers lead to the lists themselves, which holds because nothing in these loops writes
    // to the model.
    for (const QList<LarkGid> *list : {&tliItems(folder), &folderItems(folder)}) {
        for (LarkGid g : *list) {
            if (seen.contains(g))
                continue;
            seen.insert(g);
            if (const LarkNode *node = item(g))
                result.append({g, node->text});
        }
    }
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        if (seen.contains(it.key()) || !it.value().folderValues.contains(folder))
            continue;
        seen.insert(it.key());
        result.append({it.key(), it.value().text});
    }
    // The sort comes last, so the order in which the sources were read does not decide the result.
    sortEntriesByText(result);
    return result;
}
