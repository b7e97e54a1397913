#include "storage/larkedit.h"

#include "formatting/itemcontentops.h"
#include "model/larkmodel.h"
#include "model/treeintegrity.h"
#include "storage/larkdocument.h"
#include "storage/larkedit_p.h"

#include <QSet>

#include <algorithm>
#include <utility>

// The operations that change the shape of the outline: inserting, moving,
// indenting, deleting, joining and splitting items.

namespace {

using FolderLists = QHash<LarkGid, QList<LarkGid>>;

// Drops the gone items from every list that holds one. A list that holds none
// of them, and a table of lists that holds none, stay shared with the copies
// of the model that hold them, so the record sees them unchanged.
void dropFromLists(FolderLists &lists, const QSet<LarkGid> &gone)
{
    if (gone.isEmpty())
        return;
    // Items deleted together are mostly near in gid: most entries lie outside
    // the range that goes and are passed at one comparison each.
    const auto [low, high] = std::minmax_element(gone.cbegin(), gone.cend());
    const auto goes = [&gone, lo = *low, hi = *high](LarkGid g) { return g >= lo && g <= hi && gone.contains(g); };
    const auto holds = [&goes](const QList<LarkGid> &list) { return std::any_of(list.cbegin(), list.cend(), goes); };
    const FolderLists &read = lists;
    if (std::none_of(read.cbegin(), read.cend(), holds))
        return;
    for (auto it = lists.begin(); it != lists.end(); ++it)
        if (holds(std::as_const(it.value())))
            it.value().removeIf(goes);
}

} // namespace

LarkGid LarkEdit::insertItem(LarkGid anchor, Place place, const QString &text, LarkGid homeFolder)
{
    if (!isOk())
        return 0;
    if (place != End && !(place == After && anchor == 0) && !model().item(anchor))
        return 0;
    LarkGid created = 0;
    const bool ok = checkedStep([&](LarkModel &m) {
        switch (place) {
        case After:
            created = anchor != 0 ? m.createSiblingItem(anchor, text) : m.appendTopLevelItem(text, 1);
            break;
        case Before:
            created = m.createItemBefore(anchor, text);
            break;
        case FirstChild:
            created = m.createChildItem(anchor, text);
            break;
        case End:
            created = m.appendTopLevelItem(text, 1);
            break;
        }
        LarkNode *node = m.mutableItem(created);
        if (!node)
            return false;
        node->home_folder = homeFolder;
        return true;
    });
    if (!ok)
        return 0;
    if (!text.isEmpty())
        d->noteTextChange(created);
    return created;
}

bool LarkEdit::moveItem(LarkGid item, LarkGid target, bool asFirstChild)
{
    return step([=](LarkModel &m) { return m.moveItem(item, target, asFirstChild); });
}

bool LarkEdit::moveItemBefore(LarkGid item, LarkGid target)
{
    return step([=](LarkModel &m) { return m.moveItemBefore(item, target); });
}

bool LarkEdit::indentItem(LarkGid item)
{
    return step([=](LarkModel &m) { return m.indentItem(item); });
}

bool LarkEdit::outdentItem(LarkGid item)
{
    return step([=](LarkModel &m) { return m.outdentItem(item); });
}

bool LarkEdit::outdentItemInPlace(LarkGid item)
{
    return step([=](LarkModel &m) { return m.outdentItemInPlace(item); });
}

bool LarkEdit::deleteItems(const QList<LarkGid> &gids, QList<LarkGid> *removed, LarkGid *after, LarkGid *before)
{
    if (!isOk() || gids.isEmpty())
        return false;
    QList<LarkGid> gone;
    LarkGid next = 0;
    LarkGid previous = 0;
    const bool ok = step([&](LarkModel &m) {
        // Removing an item walks every folder's lists for it; set aside, the
        // lists are walked once for all the items instead.
        FolderLists folderLists = std::exchange(m.folderItemLists, {});
        FolderLists topLists = std::exchange(m.tliLists, {});
        const auto putListsBack = [&] {
            m.folderItemLists = std::move(folderLists);
            m.tliLists = std::move(topLists);
        };
        for (const LarkGid gid : gids) {
            // Unknown gids, and those inside a subtree already cut, are skipped.
            if (!m.item(gid))
                continue;
            QList<LarkGid> block;
            LarkGid blockNext = 0;
            LarkGid blockPrevious = 0;
            if (!m.cutSubtree(gid, &block, &blockNext, &blockPrevious)) {
                putListsBack();
                return false;
            }
            if (gone.isEmpty()) {
                next = blockNext;
                previous = blockPrevious;
            }
            for (const LarkGid member : std::as_const(block)) {
                const LarkNode *node = m.item(member);
                if (node && node->locked) {
                    putListsBack();
                    return false;
                }
                m.removeItemLinks(member);
                m.removeItem(member);
            }
            gone += block;
        }
        const QSet<LarkGid> goneSet(gone.cbegin(), gone.cend());
        dropFromLists(folderLists, goneSet);
        dropFromLists(topLists, goneSet);
        putListsBack();
        return !gone.isEmpty();
    });
    if (!ok)
        return false;
    for (LarkGid gid : std::as_const(gone))
        d->textChanged.remove(gid);
    if (removed)
        *removed = gone;
    if (after)
        *after = next;
    if (before)
        *before = previous;
    return true;
}

bool LarkEdit::joinItems(const QList<LarkGid> &gids)
{
    if (!isOk() || gids.size() < 2)
        return false;
    QList<LarkNode> nodes;
    QSet<LarkGid> seen;
    for (const LarkGid gid : gids) {
        const LarkNode *node = model().item(gid);
        if (!node || node->locked || seen.contains(gid))
            return false;
        seen.insert(gid);
        nodes.append(*node);
    }
    const ItemContent joined = joinItemContents(nodes);
    const LarkGid first = gids.first();
    const bool ok = step([&](LarkModel &m) {
        const LarkModel start = m;
        {
            LarkNode *target = m.mutableItem(first);
            target->text = joined.text;
            target->formatRuns = joined.runs;
            target->attachments = joined.attachments;
            // The item-wide flags now live in the runs.
            target->format_flags = 0;
        }
        // A value of a joined item in a folder where the first has none goes
        // to the joined item, with its date details and formatting, so that
        // nothing the user filled in is lost; the first item's own values win.
        for (qsizetype i = 1; i < nodes.size(); ++i) {
            const LarkNode &joinedNode = nodes.at(i);
            for (auto it = joinedNode.folderValues.cbegin(); it != joinedNode.folderValues.cend(); ++it) {
                if (m.item(first)->folderValues.contains(it.key()))
                    continue;
                m.setFolderValue(first, it.key(), it.value());
                if (joinedNode.valueDetails.contains(it.key()))
                    m.setFolderValueDetails(first, it.key(), joinedNode.valueDetails.value(it.key()));
                if (joinedNode.valueFormatRuns.contains(it.key()))
                    m.setFolderValueFormatRuns(first, it.key(), joinedNode.valueFormatRuns.value(it.key()));
            }
        }
        for (qsizetype i = 1; i < gids.size(); ++i) {
            const LarkGid gid = gids.at(i);
            const LarkGid parent = m.item(gid)->par;
            // The children move up one level into the joined item's place, in
            // their order, each with its subtree: the first right after the
            // joined item's subtree, each next after the one before. They lie
            // in the item's subtree, the run of the chain after it whose
            // levels are deeper, so only that run is read.
            QList<LarkGid> children;
            const quint8 level = m.item(gid)->lvl;
            LarkGid candidate = m.item(gid)->nex;
            for (qsizetype steps = 0; candidate != 0 && steps < m.items.size(); ++steps) {
                const LarkNode *c = m.item(candidate);
                if (!c || c->lvl <= level)
                    break;
                if (c->par == gid)
                    children.append(candidate);
                candidate = c->nex;
            }
            LarkGid previousChild = 0;
            for (const LarkGid child : std::as_const(children)) {
                if (!m.placeItemUnder(child, parent, previousChild ? previousChild : gid))
                    return false;
                previousChild = child;
            }
            m.removeItemLinks(gid);
            m.removeItem(gid);
        }
        // The moves above keep the sibling links and the tree sound; the
        // whole-outline rebuild and check run only when a look at what the
        // join touched cannot vouch for that.
        if (!changedLinksKeepTreeSound(start, m)) {
            m.rebuildSiblingLinks();
            if (!checkTreeIntegrity(m))
                return false;
        }
        return true;
    });
    if (!ok)
        return false;
    for (qsizetype i = 1; i < gids.size(); ++i)
        d->textChanged.remove(gids.at(i));
    d->noteTextChange(first);
    return true;
}

bool LarkEdit::splitItem(LarkGid gid, int position, LarkGid *newItem)
{
    if (newItem)
        *newItem = 0;
    const LarkNode *live = model().item(gid);
    if (!isOk() || !live || position < 0 || position > live->text.size())
        return false;
    const LarkNode node = *live;
    const QString &text = node.text;
    int leftEnd = position;
    while (leftEnd > 0 && text.at(leftEnd - 1) == QLatin1Char(' '))
        --leftEnd;
    int rightStart = position;
    while (rightStart < text.size() && text.at(rightStart) == QLatin1Char(' '))
        ++rightStart;
    const ItemContent left = extractItemContent(node, 0, leftEnd);
    const ItemContent right = extractItemContent(node, rightStart, int(text.size()) - rightStart);
    if (left.text.isEmpty() && right.text.isEmpty())
        return true;

    LarkGid created = 0;
    const bool ok = step([&](LarkModel &m) {
        {
            LarkNode *target = m.mutableItem(gid);
            target->text = left.text;
            target->formatRuns = left.runs;
            target->attachments = left.attachments;
        }
        if (right.text.isEmpty())
            return true;
        created = m.createSiblingItem(gid, right.text);
        if (created == 0)
            return false;
        // The new item takes its sibling's level; one that contradicts the
        // parent would be written into a tree the next open must repair.
        const LarkNode *made = m.item(created);
        const LarkNode *parent = made->par != 0 ? m.item(made->par) : nullptr;
        if (int(made->lvl) != (parent ? int(parent->lvl) + 1 : 1)) {
            created = 0;
            return false;
        }
        {
            LarkNode *fresh = m.mutableItem(created);
            fresh->home_folder = node.home_folder;
            fresh->format_flags = node.format_flags;
            fresh->formatRuns = right.runs;
            fresh->attachments = right.attachments;
        }
        // The second half keeps the check marks, stored as the first half's
        // are. The other values belong to the first half: the new item starts
        // without them rather than with empty ones.
        for (auto v = node.folderValues.constBegin(); v != node.folderValues.constEnd(); ++v) {
            const LarkFolder *folder = m.folder(v.key());
            if (folder && folder->type == LarkFolder::Check)
                m.setFolderValue(created, v.key(), v.value());
        }
        QList<LarkGid> holding;
        for (auto l = m.tliLists.constBegin(); l != m.tliLists.constEnd(); ++l) {
            if (l.value().contains(gid))
                holding.append(l.key());
        }
        for (LarkGid folder : std::as_const(holding))
            m.insertTliItemAfter(folder, gid, created);
        return true;
    });
    if (!ok)
        return false;
    d->noteTextChange(gid);
    if (created != 0)
        d->noteTextChange(created);
    if (newItem)
        *newItem = created;
    return true;
}
