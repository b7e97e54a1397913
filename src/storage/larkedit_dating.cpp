/*
 * Arguments are checked against the current model first, and the change itself then runs in a
 * step. The date operations accept only folders whose effective type is Date and store the date
 * through applyDate, so text and details stay in agreement. The moves between folders edit copies
 * of the folders' lists and put them back after the loop, while the value changes go to the model
 * item by item. Unlike the batch operations, a request that leaves nothing to do is mostly
 * answered with false.
 */
#include "storage/larkedit.h"

#include "model/calendarentries.h"
#include "model/larkmodel.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "storage/larkedit_p.h"

// Giving items dates and moving them between folders' lists.

namespace {

// Goes by the effective type, and an unknown folder is simply not a date folder.
bool isDateFolder(const LarkModel &model, LarkGid folder)
{
    const LarkFolder *f = model.folder(folder);
    return f && f->effectiveType() == LarkFolder::Date;
}

// A null value counts as none, which lets callers fill in a default without overwriting anything
// an item already has.
bool hasValue(const LarkModel &model, LarkGid item, LarkGid folder)
{
    return !model.folderValue(item, folder).isNull();
}

// The details are written even when the value has none: the empty ones replace the times of an
// earlier date, which would otherwise stay beside the new text.
void applyDate(LarkModel &m, LarkGid item, LarkGid folder, const DateValue &value)
{
    m.setFolderValue(item, folder, value.text);
    m.setFolderValueDetails(item, folder, value.hasDetails ? value.details : FolderValueDetails());
}

} // namespace

bool LarkEdit::setItemsDate(LarkGid folder, const QList<LarkGid> &items, const QDate &date, const QTime &time,
                            int minutes, bool keepSubItems)
{
    // An invalid date is refused here, while the time is handed to makeDateValue unchecked.
    if (!isOk() || items.isEmpty() || !date.isValid() || !isDateFolder(model(), folder))
        return false;
    const DateValue value = makeDateValue(date, time, minutes);
    // The targets can differ from the items passed in, so the result is tested for being empty
    // again.
    const QList<LarkGid> targets = d->doc.collectDateTargets(items, keepSubItems);
    if (targets.isEmpty())
        return false;
    return step([&](LarkModel &m) {
        for (LarkGid gid : targets)
            applyDate(m, gid, folder, value);
        return true;
    });
}

bool LarkEdit::moveItemsToDateFolder(LarkGid from, LarkGid to, const QList<LarkGid> &items, const QDate &date,
                                     const QTime &time, int minutes)
{
    // The folders must differ: with one folder for both, two copies of the same list would be
    // edited and the second insert at the end would overwrite the first.
    if (!isOk() || items.isEmpty() || !date.isValid() || from == to || !isDateFolder(model(), from)
        || !isDateFolder(model(), to))
        return false;
    const DateValue value = makeDateValue(date, time, minutes);
    const QList<LarkGid> targets = d->doc.collectDateTargets(items, false);
    if (targets.isEmpty())
        return false;
    return step([&](LarkModel &m) {
        // Working copies: the two inserts after the loop replace the stored lists, whatever the
        // calls in the loop did to those.
        QList<LarkGid> source = m.tliItems(from);
        QList<LarkGid> destination = m.tliItems(to);
        // Removing before prepending keeps an item from standing twice in the destination. With
        // the destination at 8, 9 and the targets 3, 8, the list becomes 3, 8, 9 and then 8, 3, 9.
        for (LarkGid gid : targets) {
            source.removeAll(gid);
            destination.removeAll(gid);
            // Each moved item goes to the front, so the last one moved leads.
            destination.prepend(gid);
            m.setFolderValueDetails(gid, from, FolderValueDetails());
            m.clearFolderValue(gid, from);
            m.removeFolderItem(from, gid);
            applyDate(m, gid, to, value);
        }
        m.tliLists.insert(from, source);
        m.tliLists.insert(to, destination);
        return true;
    });
}

LarkGid LarkEdit::createDatedItem(const QString &text, LarkGid folder, const DateValue &value, bool addToFolderList)
{
    // The text has to yield a valid base date, so no item is made for a value that cannot be
    // placed on a day.
    if (!isOk() || !isDateFolder(model(), folder) || !calendarBaseDate(value.text).isValid())
        return 0;
    LarkDocument &doc = d->doc;
    LarkGid created = 0;
    const bool ok = step([&](LarkModel &m) {
        // The end of the outline the last append found is where this one
        // starts looking, so appointment after appointment costs a step or two.
        const LarkGid gid = m.newItem(text, 1);
        LarkNode *node = m.mutableItem(gid);
        if (!node)
            return false;
        node->home_folder = folder;
        // In an empty outline the new item becomes the start of the chain and has no neighbour to
        // link.
        if (m.firstItemGid == 0) {
            m.firstItemGid = gid;
        } else {
            const LarkGid last = m.lastChainItem(doc.m_chainEnd);
            doc.m_chainEnd = last;
            // Both directions of the chain are set, and the sibling link goes to the top-level
            // ancestor of the last item, not to that item. If 12 is last and sits under top-level
            // 10, then 20 is added as 12.nex = 20, 20.prv = 12 and 10.sis = 20.
            if (LarkNode *l = last != 0 ? m.mutableItem(last) : nullptr) {
                l->nex = gid;
                m.mutableItem(gid)->prv = last;
                const LarkGid top = m.topOfParentChain(last);
                if (LarkNode *t = top != 0 && top != gid ? m.mutableItem(top) : nullptr)
                    t->sis = gid;
            }
        }
        applyDate(m, gid, folder, value);
        // An empty list means the folder shows its items in outline order,
        // the new one among them; a first entry would hide all the others.
        if (addToFolderList)
            if (auto top = m.tliLists.find(folder); top != m.tliLists.end() && !top->isEmpty())
                top->append(gid);
        // Set at the very end of the lambda, and handed to the caller only when the step as a
        // whole succeeds.
        created = gid;
        return true;
    });
    if (!ok)
        return 0;
    if (!text.isEmpty())
        d->noteTextChange(created);
    return created;
}

bool LarkEdit::moveItemsToFolder(LarkGid from, LarkGid to, const QList<LarkGid> &items, LarkGid after)
{
    if (!isOk() || items.isEmpty() || from == to)
        return false;
    const LarkFolder *target = model().folder(to);
    if (!target)
        return false;
    // Used just for items that have no value in the target yet; an existing value there is kept.
    const QVariant defaultValue = defaultValueForFolderType(target->effectiveType());
    return step([&](LarkModel &m) {
        QList<LarkGid> source = m.tliItems(from);
        QList<LarkGid> destination = effectiveTliItems(m, to, m.folderItems(to), m.tliItems(to));
        QList<LarkGid> sourceItems = m.folderItems(from);
        QList<LarkGid> destinationItems = m.folderItems(to);
        // Without an anchor the items start at the front; an anchor that is not in the destination
        // sends them to the end.
        qsizetype at = 0;
        if (after != 0) {
            const qsizetype i = destination.indexOf(after);
            at = i >= 0 ? i + 1 : destination.size();
        }
        bool anyItem = false;
        for (LarkGid gid : items) {
            const LarkNode *n = m.item(gid);
            if (!n)
                continue;
            anyItem = true;
            source.removeAll(gid);
            destination.removeAll(gid);
            // Taking out gid may have shortened the list below at. With 4, 5 in the list, after =
            // 5 and 5 itself moving, at is 2 but one entry is left, so it is bounded to 1 and the
            // order stays 4, 5. The increment keeps several items in the order given.
            at = qBound(qsizetype(0), at, destination.size());
            destination.insert(at++, gid);
            sourceItems.removeAll(gid);
            if (!destinationItems.contains(gid))
                destinationItems.append(gid);
            // Decided before the calls below change the model. An item whose home is some third
            // folder keeps it.
            const bool homeFollows = n->home_folder == from || n->home_folder == 0;
            // The row goes whole, times and all, so the model lets go of them
            // too: a later plain date typed there must not bring them back.
            m.setFolderValueDetails(gid, from, FolderValueDetails());
            m.clearFolderValue(gid, from);
            if (!hasValue(m, gid, to)) {
                // A fresh value has no times, in the file or in memory.
                m.setFolderValue(gid, to, defaultValue);
                m.setFolderValueDetails(gid, to, FolderValueDetails());
            }
            if (homeFollows)
                m.mutableItem(gid)->home_folder = to;
        }
        // Unknown gids are skipped, but a request made up of nothing else fails and leaves the
        // lists alone.
        if (!anyItem)
            return false;
        m.tliLists.insert(from, source);
        m.tliLists.insert(to, destination);
        m.folderItemLists.insert(from, sourceItems);
        m.folderItemLists.insert(to, destinationItems);
        return true;
    });
}

bool LarkEdit::assignItemsToFolder(LarkGid folder, const QList<LarkGid> &items, bool toTop)
{
    if (!isOk() || folder == 0 || items.isEmpty())
        return false;
    const LarkFolder *f = model().folder(folder);
    if (!f)
        return false;
    const QVariant defaultValue = defaultValueForFolderType(f->effectiveType());
    return step([&](LarkModel &m) {
        bool changed = false;
        for (LarkGid gid : items) {
            if (!m.item(gid))
                continue;
            if (!hasValue(m, gid, folder)) {
                m.setFolderValue(gid, folder, defaultValue);
                changed = true;
            }
            if (toTop) {
                // The index operator creates the list if the folder has none. Items are prepended
                // one by one, so the last one given leads: 1, 2 ends up as 2, 1.
                QList<LarkGid> &list = m.tliLists[folder];
                list.removeAll(gid);
                list.prepend(gid);
                // Going to the top counts as a change even for an item that already led the list.
                // Without toTop, a call in which all known items have values returns false from
                // the lambda.
                changed = true;
            }
        }
        return changed;
    });
}

bool LarkEdit::addTopLevelItemToFolder(LarkGid item, LarkGid folder)
{
    if (!isOk() || item == 0 || folder == 0)
        return false;
    const LarkNode *n = model().item(item);
    // Just a top-level item without a value in the folder qualifies, so a second call for the same
    // pair is refused once the first has stored a value.
    if (!n || n->par != 0 || hasValue(model(), item, folder))
        return false;
    return step([&](LarkModel &m) {
        m.setFolderValue(item, folder, QString(QLatin1String("")));
        m.addTliItem(folder, item);
        return true;
    });
}
