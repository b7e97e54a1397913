/*
 * Wraps the everyday changes to a document so that callers make one call and get one result. The
 * usual path opens a LarkEdit on the document, runs a single step on it and commits only if that
 * step succeeded. Some methods first check the model, so that a request which cannot apply returns
 * before an edit is opened. The dated-item calls build on each other: an appointment becomes a
 * DateValue and then goes through createDatedItem. writeAutoAssignedValues differs, as it writes
 * to the database directly in its own transaction.
 */
#include "storage/larkdocument.h"

#include "model/calendarentries.h"
#include "storage/datevalue.h"
#include "storage/larkdocument_p.h"
#include "storage/larkedit.h"

#include <algorithm>

// The everyday edits, each one LarkEdit of its own (or a part of the edit
// open on the document).

namespace {

LarkEdit::Place placeOf(LarkDocument::InsertPlace place, LarkGid anchor)
{
    switch (place) {
    case LarkDocument::InsertPlace::Before:
        return LarkEdit::Before;
    case LarkDocument::InsertPlace::FirstChild:
        return LarkEdit::FirstChild;
    case LarkDocument::InsertPlace::After:
        break;
    }
    // After needs an item to stand behind. With anchor 0 there is none, so the new item goes to
    // the end instead.
    return anchor != 0 ? LarkEdit::After : LarkEdit::End;
}

} // namespace

bool LarkDocument::setItemText(LarkGid item, const QString &text)
{
    const LarkNode *node = m_model.item(item);
    // An unknown or locked item is refused here, before an edit is opened.
    if (!node || node->locked)
        return false;
    LarkEdit edit(*this);
    return edit.setItemText(item, text) && edit.commit();
}

bool LarkDocument::setFolderValueText(LarkGid item, LarkGid folder, const QString &text)
{
    LarkEdit edit(*this);
    return edit.setFolderValue(item, folder, QVariant(text)) && edit.commit();
}

bool LarkDocument::setCheckMark(LarkGid item, LarkGid folder, bool checked)
{
    LarkEdit edit(*this);
    return edit.setCheckMark(item, folder, checked) && edit.commit();
}

bool LarkDocument::clearFolderValue(LarkGid item, LarkGid folder)
{
    const LarkNode *node = m_model.item(item);
    // An item without a value in this folder has nothing to clear, so the call returns false and
    // opens no edit.
    if (!node || !node->folderValues.contains(folder))
        return false;
    LarkEdit edit(*this);
    return edit.clearFolderValue(item, folder) && edit.commit();
}

LarkGid LarkDocument::insertItem(LarkGid anchor, InsertPlace place, const QString &text)
{
    LarkEdit edit(*this);
    const LarkGid created = edit.insertItem(anchor, placeOf(place, anchor), text);
    // The new gid is handed out only once the commit has succeeded; 0 stands for failure at either
    // step.
    return created != 0 && edit.commit() ? created : 0;
}

bool LarkDocument::indentItem(LarkGid item)
{
    LarkEdit edit(*this);
    return edit.indentItem(item) && edit.commit();
}

bool LarkDocument::outdentItem(LarkGid item)
{
    LarkEdit edit(*this);
    return edit.outdentItem(item) && edit.commit();
}

bool LarkDocument::moveItem(LarkGid item, LarkGid target, bool asFirstChild)
{
    LarkEdit edit(*this);
    return edit.moveItem(item, target, asFirstChild) && edit.commit();
}

bool LarkDocument::updateFolder(const LarkFolder &folder)
{
    // KeepsUndo is passed because changing a folder's own settings should leave the user's last
    // undo in place.
    LarkEdit edit(*this, LarkEdit::KeepsUndo);
    return edit.updateFolder(folder) && edit.commit();
}

// The three out parameters are optional and are written only after the commit. On failure the
// caller's variables keep their old values, so they must not be read unless the result is true.
bool LarkDocument::deleteItems(const QList<LarkGid> &gids, QList<LarkGid> *removed, LarkGid *after,
                               LarkGid *before)
{
    // Results are gathered in locals first, so that a commit that fails after a good delete step
    // reports nothing to the caller.
    QList<LarkGid> gone;
    LarkGid next = 0;
    LarkGid previous = 0;
    LarkEdit edit(*this);
    if (!edit.deleteItems(gids, &gone, &next, &previous) || !edit.commit())
        return false;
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
    LarkEdit edit(*this);
    return edit.joinItems(gids) && edit.commit();
}

bool LarkDocument::splitItem(LarkGid gid, int position, LarkGid *newItem)
{
    // Reset before the first check, so that a false result, or a true one without a split, leaves
    // 0 here and not an old gid.
    if (newItem)
        *newItem = 0;
    const LarkNode *node = m_model.item(gid);
    // Both ends are valid positions: for a text of 5 characters, 0 to 5 pass and 6 is refused.
    if (!node || position < 0 || position > node->text.size())
        return false;
    // Spaces alone leave nothing to split: no edit, and the undo stays.
    if (std::all_of(node->text.cbegin(), node->text.cend(), [](QChar c) { return c == QLatin1Char(' '); }))
        return m_db.isOpen();
    LarkEdit edit(*this);
    // Passed on to newItem only after the commit, like the results of deleteItems.
    LarkGid created = 0;
    if (!edit.splitItem(gid, position, &created) || !edit.commit())
        return false;
    if (newItem)
        *newItem = created;
    return true;
}

bool LarkDocument::saveItemContent(LarkGid item, const QString &text, const QList<FormatRun> &runs,
                                   const QList<Attachment> &attachments)
{
    LarkEdit edit(*this);
    return edit.setItemContent(item, text, runs, attachments) && edit.commit();
}

LarkGid LarkDocument::createAppointmentItem(const QDate &date, const QTime &start, int minutes)
{
    // The gid of the folder that new appointments are filed under. It is fixed here, so the
    // document has to hold its appointments under this number.
    constexpr LarkGid appointments = 4;
    if (!date.isValid())
        return 0;
    // The item starts with no text. An invalid start time is allowed: makeDateValue then gives a
    // date without times.
    return createDatedItem(QString(), appointments, makeDateValue(date, start, minutes));
}

LarkGid LarkDocument::createDatedItem(const QString &text, LarkGid folder, const DateValue &value,
                                      bool addToFolderList)
{
    LarkEdit edit(*this);
    const LarkGid created = edit.createDatedItem(text, folder, value, addToFolderList);
    return created != 0 && edit.commit() ? created : 0;
}

// Sets text and date in one edit, and moves the date from one folder to another when the two
// differ. The target must exist, have Date as its effective type, and the value's text must yield
// a valid base date.
bool LarkDocument::rewriteDatedValue(LarkGid item, LarkGid fromFolder, LarkGid toFolder, const DateValue &value,
                                     const QString &text)
{
    const LarkNode *node = m_model.item(item);
    if (!node || !m_model.folder(toFolder) || m_model.folder(toFolder)->effectiveType() != LarkFolder::Date
        || !calendarBaseDate(value.text).isValid())
        return false;
    // A locked item may still be given a new date, provided its text stays as it is.
    if (node->text != text && node->locked)
        return false;
    LarkEdit edit(*this);
    if (!edit.setItemText(item, text))
        return false;
    // The old value is cleared only when the folder really changes and the item has a value there.
    // The item is looked up again because the text step has already run on the model, and node was
    // fetched before it.
    if (fromFolder != toFolder && m_model.item(item)->folderValues.contains(fromFolder)
        && !edit.clearFolderValue(item, fromFolder))
        return false;
    return edit.setDateValue(item, toFolder, value) && edit.commit();
}

bool LarkDocument::setItemsDate(LarkGid folder, const QList<LarkGid> &items, const QDate &date, const QTime &time,
                                int minutes, bool keepSubItems)
{
    LarkEdit edit(*this);
    return edit.setItemsDate(folder, items, date, time, minutes, keepSubItems) && edit.commit();
}

bool LarkDocument::moveItemsToDateFolder(LarkGid from, LarkGid to, const QList<LarkGid> &items, const QDate &date,
                                         const QTime &time, int minutes)
{
    LarkEdit edit(*this);
    return edit.moveItemsToDateFolder(from, to, items, date, time, minutes) && edit.commit();
}

bool LarkDocument::moveItemsToFolder(LarkGid from, LarkGid to, const QList<LarkGid> &items, LarkGid after)
{
    LarkEdit edit(*this);
    return edit.moveItemsToFolder(from, to, items, after) && edit.commit();
}

// Moves items from the anchor's group to the one next to it in folderOrder, the order the caller
// displays. With the order 3, 7, 9 and anchor 7, up leads to 3 and down to 9.
bool LarkDocument::moveItemsToAdjacentFolder(LarkGid anchor, const QList<LarkGid> &folderOrder,
                                             const QList<LarkGid> &items, bool up)
{
    if (!m_db.isOpen() || anchor == 0 || items.isEmpty())
        return false;
    const qsizetype i = folderOrder.indexOf(anchor);
    if (i < 0)
        return false;
    const qsizetype t = up ? i - 1 : i + 1;
    // The first group has nothing above it and the last nothing below: anchor 3 moving up gives -1
    // and is refused.
    if (t < 0 || t >= folderOrder.size())
        return false;
    const LarkGid target = folderOrder.at(t);
    // 0 names no item to follow. It is kept when moving down, and when the group above is empty.
    LarkGid after = 0;
    if (up) {
        // Joining the end of the group above.
        const QList<LarkGid> list = effectiveTliItems(m_model, target, m_model.folderItems(target), m_model.tliItems(target));
        after = list.isEmpty() ? 0 : list.last();
    }
    return moveItemsToFolder(anchor, target, items, after);
}

bool LarkDocument::assignItemsToFolder(LarkGid folder, const QList<LarkGid> &items, bool toTop)
{
    LarkEdit edit(*this);
    return edit.assignItemsToFolder(folder, items, toTop) && edit.commit();
}

bool LarkDocument::addTopLevelItemToFolder(LarkGid item, LarkGid folder)
{
    // Uses KeepsUndo, as updateFolder does, so listing an item in a folder does not cost the user
    // the last undo.
    LarkEdit edit(*this, LarkEdit::KeepsUndo);
    return edit.addTopLevelItemToFolder(item, folder) && edit.commit();
}

bool LarkDocument::applyDateValue(LarkGid item, LarkGid folder, const DateValue &value)
{
    LarkEdit edit(*this);
    return edit.setDateValue(item, folder, value) && edit.commit();
}

bool LarkDocument::writeAutoAssignedValues(LarkGid item, const QList<LarkModel::AutoAssignedValue> &values)
{
    if (!m_db.isOpen())
        return false;
    // Nothing to write counts as success, but only after the check that the file is open.
    if (values.isEmpty())
        return true;
    // The values are in the model already; the edit writes them by comparing
    // with what the file holds.
    return m_db.transaction([&] {
        for (const LarkModel::AutoAssignedValue &v : values) {
            // Exactly what the model holds, its times and recurrence included,
            // so that the next open shows what this session showed.
            if (!m_db.saveFolderValue(item, v.folder, larkdoc::textOrEmpty(v.value.toString()),
                                    m_model.folderValueDetails(item, v.folder)))
                return false;
        }
        // The lambda is called on the spot to build its argument: the set of folders where a value
        // put the item on the list for the first time. Values in folders that already listed the
        // item are saved above but add no folder here.
        return m_db.saveStructureOf(m_model, {}, [&] {
            QSet<LarkGid> folders;
            for (const LarkModel::AutoAssignedValue &v : values)
                if (v.newlyListed)
                    folders.insert(v.folder);
            return folders;
        }());
    });
}
