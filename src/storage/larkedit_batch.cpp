/*
 * Each operation here works in two halves. It first reads the current model and keeps just the
 * entries that would change something, each item once, passing over items the model does not hold.
 * Then it applies that selection inside checkedStep. When nothing is left to change it returns
 * true without starting a step, so a request that is already satisfied counts as success. Because
 * the selection is made against the same model the step then edits, the lambdas use mutableItem
 * without testing for null.
 */
#include "storage/larkedit.h"

#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit_p.h"

#include <QSet>

// The operations that change many items in one step: the model in one pass,
// the rows of what changed in one loop of the writer's prepared statements.

namespace {

// Turns the flag into a pointer to member, so setItemsFlag can compare and assign through one loop
// whatever the flag is. RestartSequence leaves the switch and is answered by the last return, as
// is any value without a case.
bool LarkNode::*flagMember(LarkEdit::ItemFlag flag)
{
    switch (flag) {
    case LarkEdit::Done:
        return &LarkNode::done;
    case LarkEdit::Locked:
        return &LarkNode::locked;
    case LarkEdit::Marked:
        return &LarkNode::marked;
    case LarkEdit::Collapsed:
        return &LarkNode::collapsed;
    case LarkEdit::SkipLabel:
        return &LarkNode::skipLabel;
    case LarkEdit::RestartSequence:
        break;
    }
    return &LarkNode::restartSequence;
}

bool isBlankBatchText(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

bool LarkEdit::setItemContents(const QList<ContentChange> &changes)
{
    if (!isOk())
        return false;
    const LarkModel &now = model();
    // Holds positions in changes rather than gids, so the step can reach the new content of each
    // entry without a search.
    QList<qsizetype> changing;
    QSet<LarkGid> seen;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const ContentChange &c = changes.at(i);
        const LarkNode *node = now.item(c.item);
        // The first entry that really changes an item wins, because seen is filled after the
        // comparison below. For an item holding "a", the entries "a", "b", "c" skip the first,
        // take "b" and ignore "c". Locked items are passed over without failing the call.
        if (!node || node->locked || seen.contains(c.item))
            continue;
        // A null and an empty QString compare equal, so the isNull test is what makes a switch
        // between the two count as a change.
        if (node->text == c.text && node->text.isNull() == c.text.isNull() && node->formatRuns == c.runs
            && node->attachments == c.attachments)
            continue;
        seen.insert(c.item);
        changing.append(i);
    }
    if (changing.isEmpty())
        return true;
    const bool ok = checkedStep([&](LarkModel &m) {
        for (qsizetype i : std::as_const(changing)) {
            const ContentChange &c = changes.at(i);
            LarkNode *n = m.mutableItem(c.item);
            n->text = c.text;
            n->formatRuns = c.runs;
            n->attachments = c.attachments;
            // Text of spaces alone counts as blank and leaves skipLabel as it was.
            if (!isBlankBatchText(c.text))
                n->skipLabel = false;
        }
        return true;
    });
    // The notes wait for the step to succeed, and go out for each selected item even when just its
    // runs or attachments differ.
    if (ok) {
        for (qsizetype i : std::as_const(changing))
            d->noteTextChange(changes.at(i).item);
    }
    return ok;
}

bool LarkEdit::setItemsFlag(const QList<LarkGid> &items, ItemFlag flag, bool on)
{
    if (!isOk())
        return false;
    bool LarkNode::*const member = flagMember(flag);
    const LarkModel &now = model();
    QList<LarkGid> changing;
    QSet<LarkGid> seen;
    for (LarkGid gid : items) {
        const LarkNode *node = now.item(gid);
        // Unlike in setItemContents, locked items are not passed over: otherwise Locked could not
        // be switched off again.
        if (node && node->*member != on && !seen.contains(gid)) {
            seen.insert(gid);
            changing.append(gid);
        }
    }
    if (changing.isEmpty())
        return true;
    return checkedStep([&](LarkModel &m) {
        for (LarkGid gid : std::as_const(changing))
            m.mutableItem(gid)->*member = on;
        return true;
    });
}

bool LarkEdit::setFolderValues(LarkGid folder, const QList<ValueChange> &values)
{
    if (!isOk() || !model().folder(folder))
        return false;
    const LarkModel &now = model();
    const QList<LarkGid> &listedNow = now.folderItems(folder);
    // A set, so that membership is cheap to test per item. It keeps the state from before the
    // step, which the lambda relies on when it decides who joins.
    const QSet<LarkGid> listed(listedNow.cbegin(), listedNow.cend());
    QList<qsizetype> changing;
    QSet<LarkGid> seen;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const ValueChange &v = values.at(i);
        const LarkNode *node = now.item(v.item);
        if (!node || seen.contains(v.item))
            continue;
        // constFind tells a missing value from a stored one that equals an empty QVariant. An item
        // whose value, details and runs all match is still taken when the folder's list lacks it.
        const auto value = node->folderValues.constFind(folder);
        if (value != node->folderValues.constEnd() && value.value() == v.value
            && node->valueDetails.value(folder) == v.details && node->valueFormatRuns.value(folder) == v.runs
            && listed.contains(v.item))
            continue;
        seen.insert(v.item);
        changing.append(i);
    }
    if (changing.isEmpty())
        return true;
    return checkedStep([&](LarkModel &m) {
        QList<LarkGid> joining;
        for (qsizetype i : std::as_const(changing)) {
            const ValueChange &v = values.at(i);
            LarkNode *n = m.mutableItem(v.item);
            n->folderValues.insert(folder, v.value);
            // Empty details are kept as no entry at all, and empty runs likewise below, so the
            // maps hold just what has content.
            if (v.details.isEmpty())
                n->valueDetails.remove(folder);
            else
                n->valueDetails.insert(folder, v.details);
            if (v.runs.isEmpty())
                n->valueFormatRuns.remove(folder);
            else
                n->valueFormatRuns.insert(folder, v.runs);
            // No item can join twice, since changing names each one once. With the list at 5, 7
            // and values for 7, 9, 9, joining is 9 and the list ends as 5, 7, 9.
            if (!listed.contains(v.item))
                joining.append(v.item);
        }
        // The list is extended once: a look-up in it per item would cost the
        // square of the count.
        if (!joining.isEmpty())
            m.folderItemLists[folder].append(joining);
        return true;
    });
}

bool LarkEdit::clearFolderValues(LarkGid folder, const QList<LarkGid> &items)
{
    if (!isOk() || folder == 0)
        return false;
    const LarkModel &now = model();
    const QList<LarkGid> &listedNow = now.folderItems(folder);
    const QList<LarkGid> &topNow = now.tliItems(folder);
    const QSet<LarkGid> listed(listedNow.cbegin(), listedNow.cend());
    const QSet<LarkGid> top(topNow.cbegin(), topNow.cend());
    QSet<LarkGid> leaving;
    for (LarkGid gid : items) {
        const LarkNode *node = now.item(gid);
        // Any single trace is enough: a value, details, runs, or a place in either list. This also
        // clears an item that is listed but has no value.
        if (node
            && (node->folderValues.contains(folder) || node->valueDetails.contains(folder)
                || node->valueFormatRuns.contains(folder) || listed.contains(gid) || top.contains(gid)))
            leaving.insert(gid);
    }
    if (leaving.isEmpty())
        return true;
    return checkedStep([&](LarkModel &m) {
        for (LarkGid gid : std::as_const(leaving)) {
            LarkNode *n = m.mutableItem(gid);
            n->folderValues.remove(folder);
            n->valueDetails.remove(folder);
            n->valueFormatRuns.remove(folder);
        }
        const auto goes = [&leaving](LarkGid gid) { return leaving.contains(gid); };
        // An empty listed set means there is nothing to take out, so the look-up is skipped.
        // removeIf keeps the order of those that stay, and a list left empty loses its entry.
        if (auto list = listed.isEmpty() ? m.folderItemLists.end() : m.folderItemLists.find(folder);
            list != m.folderItemLists.end()) {
            list->removeIf(goes);
            if (list->isEmpty())
                m.folderItemLists.erase(list);
        }
        // Here an emptied list keeps its entry; createDatedItem treats an empty list like a
        // missing one.
        if (!top.isEmpty()) {
            if (auto list = m.tliLists.find(folder); list != m.tliLists.end())
                list->removeIf(goes);
        }
        return true;
    });
}
