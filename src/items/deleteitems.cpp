/*
 * Decides what to ask before a delete, then either clears folder values or deletes subtrees. A
 * request is filtered to the items that exist, turned into a question and answered through the
 * callback, all before an edit is opened; the chosen scope then selects one of the two workers,
 * and the edit is committed only if that worker succeeded. The workers write into the edit they
 * are given and leave the commit to their caller. Neighbours and parents are read before the
 * writes, since the nodes may be gone afterwards.
 */
#include "items/deleteitems.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The item and every item of its subtree have no text.
bool subtreeIsBlank(const LarkModel &model, LarkGid gid)
{
    const LarkNode *node = model.item(gid);
    // An unknown item has no text to lose, so it counts as blank.
    if (!node)
        return true;
    const LarkGid last = model.lastInSubtree(gid);
    // The walk follows nex from the item to the last one of its subtree. The step count is bounded
    // by the number of items, so a chain that misses the last item still ends.
    for (qsizetype steps = 0; node && steps <= model.items.size(); ++steps) {
        if (!node->text.trimmed().isEmpty())
            return false;
        if (node->gid == last)
            break;
        node = model.item(node->nex);
    }
    return true;
}

QString tr(const char *text)
{
    // The strings are looked up in the LarkViewPanel context; under another context name their
    // existing translations would not be found.
    return QCoreApplication::translate("LarkViewPanel", text);
}

} // namespace

QString deleteFailedText()
{
    return tr("Could not delete the items. No items were deleted.");
}

QString removeFromFolderFailedText()
{
    return tr("Could not remove items from the folder. No items were changed.");
}

DeleteQuestion deleteQuestionFor(const LarkModel &model, const QList<LarkGid> &items, LarkGid viewFolder,
                                 ViewKind view, bool several)
{
    DeleteQuestion question;
    question.several = several;
    // Only the first item decides whether the scope question is asked, even for a selection; an
    // empty list gives gid 0.
    const LarkGid gid = items.isEmpty() ? 0 : items.first();
    const LarkFolder *folder = viewFolder != 0 ? model.folder(viewFolder) : nullptr;
    question.calendarDate = folder && folder->effectiveType() == LarkFolder::Date
                            && (view == ViewKind::Tickler || view == ViewKind::Day);
    // Any one of the three makes it a member: a value in the folder, a row in the folder's item
    // list, or a place in its top-level list. An item can be listed without having a value.
    const bool inFolder = folder
                          && (!model.folderValue(gid, viewFolder).isNull()
                              || model.folderItems(viewFolder).contains(gid)
                              || model.tliItems(viewFolder).contains(gid));
    // A system folder gets through only as the date folder of a tickler or day view, where taking
    // an item out clears its date.
    if (folder && view != ViewKind::Phonebook && (!folder->system || question.calendarDate) && inFolder) {
        question.kind = DeleteQuestion::Scope;
        question.folderName = folder->name;
        return question;
    }
    // Blank items go without a question, but only when nothing with text
    // would go with them.
    bool blank = true;
    // One subtree with text is enough to make the whole selection ask for confirmation.
    for (LarkGid g : items)
        blank = blank && subtreeIsBlank(model, g);
    question.kind = blank ? DeleteQuestion::None : DeleteQuestion::Confirm;
    return question;
}

bool removeItemsFromFolder(LarkEdit &edit, const QList<LarkGid> &items, const ShownRows *rows, LarkGid viewFolder)
{
    const LarkModel &model = edit.model();
    bool any = false;
    for (LarkGid gid : items) {
        const LarkNode *node = model.item(gid);
        if (!node)
            continue;
        // Items earlier in the list may already be cleared in this edit, so the edit is failed as
        // a whole instead of skipping the locked item; deleteFromView then does not commit it.
        if (node->locked)
            return edit.fail(removeFromFolderFailedText());
        const int row = rows ? rows->rowOf(gid) : -1;
        // A view can show rows of several folders, so the row's own folder wins. Without rows, or
        // for an item that has none, the view's folder is used.
        const LarkGid own = row >= 0 ? rows->folderOfRow(row) : 0;
        const LarkGid folder = own != 0 ? own : viewFolder;
        if (edit.clearFolderValue(gid, folder))
            any = true;
        else if (!edit.isOk())
            return false;
    }
    return any || edit.isOk();
}

bool deleteItemsFromFile(LarkEdit &edit, const QList<LarkGid> &items, ViewKind view, DeletedItems *result)
{
    const LarkNode *first = items.isEmpty() ? nullptr : edit.model().item(items.first());
    const LarkGid parent = first ? first->par : 0;
    QList<LarkGid> removed;
    LarkGid following = 0;
    LarkGid preceding = 0;
    if (!edit.deleteItems(items, &removed, &following, &preceding)) {
        // An edit that has already failed keeps its own, more specific error text.
        if (edit.isOk())
            edit.fail(deleteFailedText());
        return false;
    }
    if (result) {
        // A neighbour or the parent may have been deleted in the same call, so each candidate is
        // checked against the removed gids. When none is left, nextCurrent stays 0.
        const QSet<LarkGid> gone(removed.cbegin(), removed.cend());
        const QList<LarkGid> candidates = view == ViewKind::Phonebook ? QList<LarkGid>{following, preceding, parent}
                                                                      : QList<LarkGid>{preceding, following, parent};
        result->removed = removed;
        result->nextCurrent = 0;
        for (LarkGid c : candidates) {
            if (c != 0 && !gone.contains(c)) {
                result->nextCurrent = c;
                break;
            }
        }
    }
    return true;
}

bool deleteFromView(LarkDocument &document, const DeleteRequest &request,
                    const std::function<DeleteScope(const DeleteQuestion &)> &ask, DeletedItems *result,
                    QString *error)
{
    const LarkModel &model = document.model();
    QList<LarkGid> items;
    for (LarkGid gid : request.items)
        if (model.item(gid))
            items.append(gid);
    if (items.isEmpty())
        return false;
    // The question comes before the edit opens: while the user thinks, the
    // views paint the document as it is.
    const DeleteQuestion question =
        deleteQuestionFor(model, items, request.viewFolder, request.view, request.items.size() > 1);
    DeleteScope scope = DeleteScope::FromFile;
    // Without a callback, anything that needs a question counts as cancelled, so text is not
    // deleted unasked.
    if (question.kind != DeleteQuestion::None)
        scope = ask ? ask(question) : DeleteScope::Cancel;
    // The confirmation offers no folder choice, so any answer other than Cancel means deleting
    // from the file.
    if (question.kind == DeleteQuestion::Confirm && scope == DeleteScope::FromFolder)
        scope = DeleteScope::FromFile;
    if (scope == DeleteScope::Cancel)
        return false;
    LarkEdit edit(document);
    const LarkNode *first = model.item(items.first());
    // These are copied as gids because the node behind first may not outlast the writes below.
    const LarkGid prv = first->prv;
    const LarkGid nex = first->nex;
    const LarkGid par = first->par;
    bool done = false;
    if (scope == DeleteScope::FromFolder) {
        done = removeItemsFromFolder(edit, items, request.rows, request.viewFolder);
        if (result) {
            result->removed.clear();
            // The items stay in the file here, so the previous neighbour is preferred, then the
            // next, then the parent, with no check against removed gids.
            result->nextCurrent = prv != 0 ? prv : nex != 0 ? nex : par;
        }
    } else {
        done = deleteItemsFromFile(edit, items, request.view, result);
    }
    if (done && edit.commit())
        return true;
    // The edit's own message comes first; the general text for the chosen scope fills in when it
    // has none.
    if (error)
        *error = !edit.errorText().isEmpty() ? edit.errorText()
                 : scope == DeleteScope::FromFolder ? removeFromFolderFailedText()
                                                    : deleteFailedText();
    return false;
}
