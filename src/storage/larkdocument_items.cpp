#include "storage/larkdocument.h"

#include "formatting/itemcontentops.h"
#include "model/treeintegrity.h"
#include "storage/larkdocument_p.h"

#include <QSet>

QString LarkDocument::deleteItemsFailedText()
{
    return QStringLiteral("Could not delete the items. No items were deleted.");
}

QString LarkDocument::joinItemsFailedText()
{
    return QStringLiteral("Could not join the items. The original items were preserved.");
}

QString LarkDocument::splitItemFailedText()
{
    return QStringLiteral("Could not split the item. The original item was preserved.");
}

bool LarkDocument::deleteItems(const QList<LarkGid> &gids, QList<LarkGid> *removed, LarkGid *after,
                               LarkGid *before)
{
    if (!db.isOpen() || gids.isEmpty())
        return false;
    // Everything is worked out on a copy sharing the live containers, so a
    // refusal or a failed write leaves the live model as it was.
    LarkModel work = model;
    QList<LarkGid> gone;
    LarkGid next = 0;
    LarkGid previous = 0;
    for (const LarkGid gid : gids) {
        // Unknown gids, and those inside a subtree already cut, are skipped.
        if (!work.item(gid))
            continue;
        QList<LarkGid> block;
        LarkGid blockNext = 0;
        LarkGid blockPrevious = 0;
        if (!work.cutSubtree(gid, &block, &blockNext, &blockPrevious))
            return false;
        if (gone.isEmpty()) {
            next = blockNext;
            previous = blockPrevious;
        }
        for (const LarkGid member : std::as_const(block)) {
            const LarkNode *node = work.item(member);
            if (node && node->locked)
                return false;
            work.removeItemLinks(member);
            work.removeItem(member);
        }
        gone += block;
    }
    if (gone.isEmpty())
        return false;

    LarkUndoSnapshot snapshot;
    startUndoSnapshot(snapshot, false);
    const bool written = writeForSnapshot(snapshot, [&] {
        for (const LarkGid gid : std::as_const(gone)) {
            if (!db.deleteItemRows(gid))
                return false;
        }
        return db.saveStructure(work);
    });
    if (!written)
        return false;
    installWorkingCopy(std::move(work), &snapshot);
    if (removed)
        *removed = gone;
    if (after)
        *after = next;
    if (before)
        *before = previous;
    return true;
}

bool LarkDocument::joinItems(const QList<LarkGid> &gids)
{
    if (!db.isOpen() || gids.size() < 2)
        return false;
    QList<LarkNode> nodes;
    QSet<LarkGid> seen;
    for (const LarkGid gid : gids) {
        const LarkNode *node = model.item(gid);
        if (!node || node->locked || seen.contains(gid))
            return false;
        seen.insert(gid);
        nodes.append(*node);
    }
    const ItemContent joined = joinItemContents(nodes);

    LarkModel work = model;
    const LarkGid first = gids.first();
    {
        LarkNode *target = work.mutableItem(first);
        target->text = joined.text;
        target->formatRuns = joined.runs;
        target->attachments = joined.attachments;
        // The item-wide flags now live in the runs.
        target->format_flags = 0;
    }
    for (qsizetype i = 1; i < gids.size(); ++i) {
        const LarkGid gid = gids.at(i);
        const LarkGid parent = work.item(gid)->par;
        // The children move up one level into the joined item's place, in
        // their order, each with its subtree: the first right after the
        // joined item's subtree (placing after a sibling means after all of
        // it), each next after the one before.
        // They lie in the item's subtree, the run of the chain after it whose
        // levels are deeper, so only that run is read.
        QList<LarkGid> children;
        const quint8 level = work.item(gid)->lvl;
        LarkGid candidate = work.item(gid)->nex;
        for (qsizetype steps = 0; candidate != 0 && steps < work.items.size(); ++steps) {
            const LarkNode *c = work.item(candidate);
            if (!c || c->lvl <= level)
                break;
            if (c->par == gid)
                children.append(candidate);
            candidate = c->nex;
        }
        LarkGid previousChild = 0;
        for (const LarkGid child : std::as_const(children)) {
            const LarkGid placeAfter = previousChild ? previousChild : gid;
            if (!work.placeItemUnder(child, parent, placeAfter))
                return false;
            previousChild = child;
        }
        work.removeItemLinks(gid);
        work.removeItem(gid);
    }
    // The moves above keep the sibling links and the tree sound; the
    // whole-outline rebuild and check run only when a look at what the join
    // touched cannot vouch for that.
    if (!changedLinksKeepTreeSound(model, work)) {
        work.rebuildSiblingLinks();
        if (!checkTreeIntegrity(work))
            return false;
    }

    LarkUndoSnapshot snapshot;
    startUndoSnapshot(snapshot, false);
    const bool written = writeForSnapshot(snapshot, [&] {
        if (!db.updateItemText(first, larkdoc::textOrEmpty(joined.text)) || !db.updateItemFormatFlags(first, 0)
            || !saveFormatRuns(first, joined.runs) || !saveAttachments(first, joined.attachments))
            return false;
        for (qsizetype i = 1; i < gids.size(); ++i) {
            if (!db.deleteItemRows(gids.at(i)))
                return false;
        }
        return db.saveStructure(work);
    });
    if (!written)
        return false;
    installWorkingCopy(std::move(work), &snapshot);
    return true;
}

bool LarkDocument::splitItem(LarkGid gid, int position, LarkGid *newItem)
{
    if (newItem)
        *newItem = 0;
    const LarkNode *live = model.item(gid);
    if (!db.isOpen() || !live || position < 0 || position > live->text.size())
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

    LarkModel work = model;
    {
        LarkNode *target = work.mutableItem(gid);
        target->text = left.text;
        target->formatRuns = left.runs;
        target->attachments = left.attachments;
    }
    LarkGid created = 0;
    QList<QPair<LarkGid, QString>> newValues;
    if (!right.text.isEmpty()) {
        created = work.createSiblingItem(gid, right.text);
        if (created == 0)
            return false;
        {
            LarkNode *fresh = work.mutableItem(created);
            fresh->home_folder = node.home_folder;
            fresh->format_flags = node.format_flags;
            fresh->formatRuns = right.runs;
            fresh->attachments = right.attachments;
        }
        // The new item joins the same folders. A check mark is carried over
        // as it is, so that a checked item's second half stays checked;
        // other values start empty.
        for (auto v = node.folderValues.constBegin(); v != node.folderValues.constEnd(); ++v) {
            const LarkFolder *folder = work.folder(v.key());
            QVariant value;
            QString stored;
            if (folder && folder->type == LarkFolder::Check) {
                const bool checked = LarkModel::isTrueValue(v.value());
                value = checked;
                stored = checked ? QStringLiteral("true") : QStringLiteral("false");
            } else {
                value = QString();
            }
            work.setFolderValue(created, v.key(), value);
            newValues.append({v.key(), stored});
        }
        for (auto l = work.tliLists.constBegin(); l != work.tliLists.constEnd(); ++l) {
            if (l.value().contains(gid))
                work.insertTliItemAfter(l.key(), gid, created);
        }
    }

    const bool written = db.transaction([&] {
        if (!db.updateItemText(gid, larkdoc::textOrEmpty(left.text)) || !saveFormatRuns(gid, left.runs)
            || !saveAttachments(gid, left.attachments))
            return false;
        if (created != 0) {
            const LarkNode *n = work.item(created);
            if (!db.insertItem(n->gid, n->nex, n->prv, n->par, n->sis, n->lvl, larkdoc::textOrEmpty(n->text), 0,
                               n->format_flags, n->home_folder)
                || !saveFormatRuns(created, n->formatRuns) || !saveAttachments(created, n->attachments))
                return false;
            for (const auto &value : std::as_const(newValues)) {
                if (!db.saveFolderValueText(created, value.first, larkdoc::textOrEmpty(value.second)))
                    return false;
            }
        }
        return db.saveStructure(work);
    });
    if (!written)
        return false;
    installWorkingCopy(std::move(work), nullptr);
    if (newItem)
        *newItem = created;
    return true;
}

bool LarkDocument::writeAutoAssignedValues(LarkGid item, const QList<LarkModel::AutoAssignedValue> &values)
{
    if (!db.isOpen())
        return false;
    if (values.isEmpty())
        return true;
    return db.transaction([&] {
        bool listed = false;
        for (const LarkModel::AutoAssignedValue &v : values) {
            if (!db.saveFolderValueText(item, v.folder, larkdoc::textOrEmpty(v.value.toString())))
                return false;
            listed = listed || v.newlyListed;
        }
        // The folder lists are written as a difference, so only the new rows go.
        return !listed || db.saveStructure(model);
    });
}
