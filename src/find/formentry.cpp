/*
 * Carries out what a phone form asks of a document: add an item, change one, or search.
 * formAddPlace picks a place in the same parent, before and after terms that FormAddRequest uses;
 * addItemByForm inserts the item there and passes the rows to writeFormValues, which
 * applyFormToItem shares. All writes go into the caller's LarkEdit and nothing is committed here,
 * so after a failure the caller has to look at the edit and let it go.
 */
#include "find/formentry.h"

#include "find/filterlines.h"
#include "items/insertitems.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"
#include "storage/savedfilter.h"

#include <QSet>

namespace {

bool isCheckFolder(const LarkModel &model, LarkGid folder)
{
    const LarkFolder *f = model.folder(folder);
    return f && f->effectiveType() == LarkFolder::Check;
}

// The folder's top-level members in outline order: what the folder shows
// while it keeps no order of its own. Walks the top-level items only.
QList<LarkGid> topLevelMembersInOutlineOrder(const LarkModel &model, LarkGid folder)
{
    const QList<LarkGid> &members = model.folderItems(folder);
    const QSet<LarkGid> memberSet(members.cbegin(), members.cend());
    QList<LarkGid> ordered;
    QSet<LarkGid> seen;
    // Follows the sibling chain from the first item. The seen set ends the walk if the chain ever
    // leads back to an item already passed, which would otherwise loop forever.
    for (LarkGid gid = model.firstItemGid; gid != 0 && !seen.contains(gid);) {
        seen.insert(gid);
        const LarkNode *node = model.item(gid);
        if (!node)
            break;
        if (memberSet.contains(gid))
            ordered.append(gid);
        gid = node->sis;
    }
    return ordered;
}

// The new contact leads the folder's list. A folder that keeps no list of
// its own gets one that begins with the contact and goes on as it showed.
bool putFirstInTopLevelList(LarkEdit &edit, LarkGid folder, LarkGid item)
{
    const LarkModel &model = edit.model();
    QList<LarkGid> list = model.tliItems(folder);
    if (!list.isEmpty() && list.first() == item)
        return true;
    // An empty list means the folder shows its members in outline order, so that order is written
    // out first. If it shows A, B and the new N, the list becomes N, A, B; removing N before
    // prepending it keeps it from being listed twice.
    if (list.isEmpty())
        list = topLevelMembersInOutlineOrder(model, folder);
    list.removeAll(item);
    list.prepend(item);
    return edit.setTopLevelItems(folder, list);
}

} // namespace

FormAddPlace formAddPlace(const LarkModel &model, bool asChild, bool phonebookView, LarkGid current,
                          LarkGid firstShownItem)
{
    FormAddPlace place;
    // A current item the model lacks counts as none, so asChild then leaves all three fields 0 and
    // the item goes to the end of the outline.
    if (!model.item(current))
        current = 0;
    if (asChild) {
        place.parent = current;
        return place;
    }
    if (phonebookView) {
        if (const LarkGid first = model.topLevelAncestor(firstShownItem)) {
            place.before = first;
            return place;
        }
        // The current row may be a sub-item of a contact. Going up to its top-level ancestor makes
        // the new item a sibling of the contact and not of the sub-item.
        const LarkGid contact = model.topLevelAncestor(current);
        place.after = contact != 0 ? contact : current;
        return place;
    }
    place.after = current;
    return place;
}

bool writeFormValues(LarkEdit &edit, LarkGid item, const QList<FormEntryValue> &values)
{
    for (const FormEntryValue &value : values) {
        const LarkModel &model = edit.model();
        if (!model.folder(value.folder))
            continue;
        if (isCheckFolder(model, value.folder)) {
            // Clearing a folder the item is not in changes nothing and is no failure.
            if (value.checked)
                edit.setCheckMark(item, value.folder, true);
            else
                edit.clearFolderValue(item, value.folder);
        } else {
            // An empty text is written like any other; only an unticked check folder clears a
            // value.
            edit.setFolderValue(item, value.folder, QVariant(value.text));
        }
        // Stops at the first refused write. The rows before it are already in the edit, so
        // dropping them is up to the caller.
        if (!edit.isOk())
            return false;
    }
    // With no rows, or only unknown folders, this still reports an edit that had failed before the
    // call.
    return edit.isOk();
}

LarkGid addItemByForm(LarkEdit &edit, const FormAddRequest &request)
{
    const LarkModel &model = edit.model();
    if (request.text.isEmpty() || !edit.isOk())
        return 0;
    InsertRequest insert;
    insert.parent = request.parent;
    insert.before = request.before;
    insert.after = request.after;
    insert.text = request.text;
    // An unknown home folder becomes 0. The tests further down use insert.viewFolder and not
    // request.homeFolder, so they see this checked value.
    insert.viewFolder = model.folder(request.homeFolder) ? request.homeFolder : 0;
    insert.view = request.view;
    const LarkGid created = insertItem(edit, insert);
    if (created == 0)
        return 0;
    // The rows need the new gid, so they come after the insert. A 0 from here on means a failed
    // edit that already contains the item, unlike the 0 for an empty text.
    if (!writeFormValues(edit, created, request.values))
        return 0;
    const LarkGid viewFolder = request.viewFolder;
    bool formHasViewFolder = false;
    for (const FormEntryValue &value : request.values)
        formHasViewFolder = formHasViewFolder || value.folder == viewFolder;
    // The form's own row for the view's folder says what the item holds there.
    if (request.addToView && viewFolder != 0 && viewFolder != insert.viewFolder && !formHasViewFolder
        && model.folder(viewFolder)) {
        const QVariant value = isCheckFolder(model, viewFolder) ? QVariant(true) : QVariant(QString(QLatin1String("")));
        if (!edit.setFolderValue(created, viewFolder, value))
            return 0;
    }
    // Membership is asked afresh, because the form may have its own row for the home folder, and
    // an unticked box there has just taken the item out. Sub-items are left out too, as the list
    // holds top-level items.
    const LarkNode *node = model.item(created);
    if (request.firstInHomeList && insert.viewFolder != 0 && node && node->par == 0
        && model.folderItems(insert.viewFolder).contains(created)
        && !putFirstInTopLevelList(edit, insert.viewFolder, created))
        return 0;
    return edit.isOk() ? created : 0;
}

bool applyFormToItem(LarkEdit &edit, LarkGid item, const QString &text, const QList<FormEntryValue> &values)
{
    const LarkNode *node = edit.model().item(item);
    if (!node || node->locked || !edit.isOk())
        return false;
    // An empty text keeps the item's present text instead of blanking it, and a refused text stops
    // before any row is written.
    if (!text.isEmpty() && !edit.setItemText(item, text))
        return false;
    return writeFormValues(edit, item, values);
}

QList<FilterLine> queryLinesFromForm(const QList<QPair<LarkGid, QString>> &rows, const QString &everyText,
                                     bool beginsWith, bool notes)
{
    QList<FilterLine> lines;
    for (const auto &[folder, own] : rows) {
        // The row's own text wins over everyText. With everyText "Ann", rows "" and "Bob" search
        // for Ann and Bob; with no everyText the first row gives no line.
        const QString text = own.isEmpty() ? everyText : own;
        if (text.isEmpty())
            continue;
        FilterLine line;
        line.folderGid = folder;
        line.op = beginsWith ? FilterBeginsWith : FilterContains;
        line.value = text;
        // FilterAnd starts a new group on each line, so an item has to pass all the lines.
        line.connector = FilterAnd;
        line.extraFlag = notes;
        lines.append(line);
    }
    return lines;
}
