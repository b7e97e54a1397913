// File and global bookmarks: View > Set/Goto Bookmark (nine per document, in
// its bookmarks table), Set/Goto Global Bookmark (26 for the user, in
// larkspan_globalbookmarks.ini, which also remember the document), the two
// rename commands, and the item context menu's Set entries.

#include "items/ui/bookmarkcommands.h"

#include "commands/commanddispatcher.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "items/dialogs/dialogrenamebookmark.h"
#include "items/ui/globalbookmarks.h"
#include "items/ui/itemcommandhost.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Free functions have no translation context of their own, so the texts here are looked up under
// MainWindow; translations filed under another context would not be found.
QString tr(const char *text) { return QCoreApplication::translate("MainWindow", text); }

constexpr int kBookmarkStatusMs = 3000;

// The current item of the panel's current view, or 0.
LarkGid bookmarkTargetItem(LarkViewPanel *panel)
{
    // A missing panel and a panel without a view both end as 0, which the two Set commands report
    // as "No item selected".
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    return view ? view->currentItem() : 0;
}

// The item made current in the window's current view, on the notepad the
// bookmark remembers.
void showBookmarkedItem(LarkFileWindow *window, qint32 notepadId, LarkGid gid)
{
    // The notepad is switched before the panel and view are asked for, so the item becomes current
    // in the view shown after the switch, not in the one before it. A negative id skips the switch
    // and uses the view as it stands.
    if (notepadId >= 0)
        window->setCurrentNotepadIndex(notepadId);
    if (LarkViewPanel *panel = window->currentViewPanel())
        if (LarkGridCore *view = panel->currentView())
            view->setCurrentItem(gid);
}

// Stores the bookmark; a write the file refuses leaves the map as it was and
// says so.
bool storeFileBookmark(CommandHost &host, LarkDocument *document, int slot, const Bookmark &bookmark)
{
    // Both values are read before the write, because the map may already hold the new bookmark
    // when setBookmark returns false. An unset slot yields a default bookmark from value(), so the
    // separate flag decides between putting the old one back and removing the entry.
    const bool had = document->bookmarks.contains(slot);
    const Bookmark before = document->bookmarks.value(slot);
    if (document->setBookmark(slot, bookmark))
        return true;
    // The map says what the file holds: a bookmark the file refused is none.
    if (had)
        document->bookmarks.insert(slot, before);
    else
        document->bookmarks.remove(slot);
    host.showStatusMessage(tr("File bookmark %1 could not be saved; the document was not changed.").arg(slot),
                           kBookmarkStatusMs);
    // The failure has been reported by now; on false the callers add no success message of their
    // own.
    return false;
}

// Takes the current item and notepad of the window and leaves the write and its rollback to
// storeFileBookmark. File slots count from 1, so the slot number goes into the message unchanged,
// unlike the global ones.
void setFileBookmark(CommandHost &host, const CommandContext &context, int slot)
{
    LarkFileWindow *window = context.window;
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkDocument *document = context.document;
    if (!panel || !document)
        return;
    const LarkGid gid = bookmarkTargetItem(panel);
    if (gid == 0) {
        host.showStatusMessage(tr("No item selected"), kBookmarkStatusMs);
        return;
    }
    Bookmark bookmark;
    bookmark.itemGid = gid;
    bookmark.notepadId = window->currentNotepadIndex();
    // Setting a slot again moves the bookmark but keeps the name it was given by the rename
    // command. For an unset slot the default bookmark supplies the name.
    bookmark.name = document->bookmarks.value(slot).name;
    if (!storeFileBookmark(host, document, slot, bookmark))
        return;
    // The item's text is filled in by the last arg() call. Were it put in earlier, a "%2" typed in
    // the item would be taken for a placeholder by the call that follows.
    host.showStatusMessage(tr("File bookmark %1 set → %2").arg(slot).arg(bookmarkItemLabel(document->model(), gid)),
                           kBookmarkStatusMs);
}

void gotoFileBookmark(CommandHost &host, const CommandContext &context, int slot)
{
    LarkDocument *document = context.document;
    if (!document)
        return;
    if (!document->bookmarks.contains(slot)) {
        host.showStatusMessage(tr("File bookmark %1 is not set").arg(slot), kBookmarkStatusMs);
        return;
    }
    const Bookmark bookmark = document->bookmarks.value(slot);
    // A bookmark can outlast its item, so the gid is looked up in the model before anything is
    // shown; a stale bookmark leaves the current notepad and item as they were.
    if (bookmark.itemGid == 0 || !document->model().item(bookmark.itemGid)) {
        host.showStatusMessage(tr("Bookmarked item no longer exists"), kBookmarkStatusMs);
        return;
    }
    showBookmarkedItem(context.window, bookmark.notepadId, bookmark.itemGid);
}

// Global slots count from 0 and are shown one higher: slot 0 reads "Global bookmark 1". The name
// is kept when a slot is set again, as with file bookmarks.
void setGlobalBookmark(CommandHost &host, GlobalBookmarks &table, const CommandContext &context, int slot)
{
    LarkFileWindow *window = context.window;
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkDocument *document = context.document;
    if (!panel || !document || slot < 0 || slot >= CommandBlocks::GlobalBookmarkCount)
        return;
    const LarkGid gid = bookmarkTargetItem(panel);
    if (gid == 0) {
        host.showStatusMessage(tr("No item selected"), kBookmarkStatusMs);
        return;
    }
    GlobalBookmark bookmark;
    bookmark.itemGid = gid;
    // The path is stored with the gid because the jump starts from the file: gotoGlobalBookmark
    // opens the document by this path and then looks for the gid in it. An empty path makes the
    // slot count as not set there.
    bookmark.documentPath = window->filePath();
    bookmark.notepadId = window->currentNotepadIndex();
    bookmark.name = table.value(slot).name;
    table.set(slot, bookmark);
    if (!table.save(host))
        return;
    host.showStatusMessage(
        tr("Global bookmark %1 set → %2").arg(slot + 1).arg(bookmarkItemLabel(document->model(), gid)),
        kBookmarkStatusMs);
}

// Works in two stages, first the file and then the item. The gid can be checked only in the opened
// document, so a vanished item is reported after its file has been activated.
void gotoGlobalBookmark(CommandHost &host, ItemCommandHost &items, const GlobalBookmarks &table, int slot)
{
    const GlobalBookmark bookmark = table.value(slot);
    if (!table.contains(slot) || bookmark.itemGid == 0 || bookmark.documentPath.isEmpty()) {
        host.showStatusMessage(tr("Global bookmark %1 is not set").arg(slot + 1), kBookmarkStatusMs);
        return;
    }
    LarkFileWindow *target = items.activateDocumentFile(bookmark.documentPath);
    if (!target) {
        host.showStatusMessage(tr("Could not open file: %1").arg(bookmark.documentPath), kBookmarkStatusMs);
        return;
    }
    LarkDocument *document = target->document();
    if (!document || !document->model().item(bookmark.itemGid)) {
        host.showStatusMessage(
            tr("Bookmarked item no longer exists in %1").arg(QFileInfo(bookmark.documentPath).fileName()),
            kBookmarkStatusMs);
        return;
    }
    showBookmarkedItem(target, bookmark.notepadId, bookmark.itemGid);
}

// Offers a row for each slot, set or not, and then writes the chosen bookmark back with the new
// name through storeFileBookmark, which restores the old one if the file refuses.
void renameFileBookmark(CommandHost &host, const CommandContext &context)
{
    LarkDocument *document = context.document;
    if (!document)
        return;
    QList<BookmarkRenameRow> rows;
    for (int slot = 1; slot <= CommandBlocks::FileBookmarkCount; ++slot) {
        BookmarkRenameRow row;
        row.slot = slot;
        row.label = tr("Bookmark %1").arg(slot);
        // The test has to come before the bracket access: on a non-const Qt map, operator[]
        // inserts a default entry for a missing key, so merely listing the slots would make them
        // count as set.
        if (document->bookmarks.contains(slot)) {
            const Bookmark &bookmark = document->bookmarks[slot];
            row.currentName = bookmark.name;
            // The description is the name, else the item's text, else its gid when the item is
            // gone. Slot 3 named "Plan" reads "Bookmark 3 - Plan"; unnamed with a deleted item 57
            // it reads "Bookmark 3 - GID 57".
            QString description = bookmark.name;
            if (description.isEmpty() && bookmark.itemGid != 0)
                description = document->model().item(bookmark.itemGid)
                                  ? bookmarkItemLabel(document->model(), bookmark.itemGid)
                                  : tr("GID %1").arg(bookmark.itemGid);
            if (!description.isEmpty())
                row.label += QStringLiteral(" - ") + description;
        }
        rows.append(row);
    }
    DialogRenameBookmark dialog(host.commandDialogParent(), tr("Change File Bookmark Name"), tr("&File Bookmarks:"),
                                rows);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenSlot() < 1)
        return;
    const int slot = dialog.chosenSlot();
    // The stored bookmark is read back whole and just its name replaced, so the item and notepad
    // it remembers survive the rename.
    Bookmark bookmark = document->bookmarks.value(slot);
    bookmark.name = dialog.newName();
    if (storeFileBookmark(host, document, slot, bookmark))
        host.showStatusMessage(tr("File bookmark %1 renamed").arg(slot), kBookmarkStatusMs);
}

// Runs without a command context, since the table belongs to the user and not to a document. There
// is therefore no model to take an item's text from, and an unnamed bookmark is described by its
// gid and file name.
void renameGlobalBookmark(CommandHost &host, GlobalBookmarks &table)
{
    QList<BookmarkRenameRow> rows;
    for (int slot = 0; slot < CommandBlocks::GlobalBookmarkCount; ++slot) {
        BookmarkRenameRow row;
        row.slot = slot;
        row.label = tr("Bookmark %1").arg(slot + 1);
        if (table.contains(slot)) {
            const GlobalBookmark bookmark = table.value(slot);
            row.currentName = bookmark.name;
            QString shown = bookmark.name;
            if (shown.isEmpty() && bookmark.itemGid != 0)
                shown = tr("GID %1").arg(bookmark.itemGid);
            const QString file = QFileInfo(bookmark.documentPath).fileName();
            // Both texts go in with one arg() call, which replaces the two placeholders in a
            // single pass, so a percent sign in a name is left alone. A full row reads "Bookmark 3
            // - Plan [home]"; without a name or gid it is "Bookmark 3 [home]".
            if (!shown.isEmpty() && !file.isEmpty())
                row.label += QStringLiteral(" - %1 [%2]").arg(shown, file);
            else if (!file.isEmpty())
                row.label += QStringLiteral(" [") + file + QLatin1Char(']');
            else if (!shown.isEmpty())
                row.label += QStringLiteral(" - ") + shown;
        }
        rows.append(row);
    }
    DialogRenameBookmark dialog(host.commandDialogParent(), tr("Change Global Bookmark Name"),
                                tr("&Global Bookmarks:"), rows);
    // Slot 0 is a valid choice here, so the lower bound is 0 where the file bookmarks use 1.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenSlot() < 0
        || dialog.chosenSlot() >= CommandBlocks::GlobalBookmarkCount)
        return;
    const int slot = dialog.chosenSlot();
    GlobalBookmark bookmark = table.value(slot);
    bookmark.name = dialog.newName();
    table.set(slot, bookmark);
    if (table.save(host))
        host.showStatusMessage(tr("Bookmark %1 renamed").arg(slot + 1), kBookmarkStatusMs);
}

} // namespace

QString bookmarkItemLabel(const LarkModel &model, LarkGid gid)
{
    // The gid stands in only when the item is missing. An item with an empty text gives an empty
    // label.
    const LarkNode *node = model.item(gid);
    if (!node)
        return QString::number(gid);
    return cutBookmarkLabel(node->text);
}

QString cutBookmarkLabel(const QString &text)
{
    // Counted in UTF-16 units. A text of 40 units passes whole; one of 41 is cut to 40, or to 39
    // when unit 39, the last one kept, is a high surrogate. No mark shows that the text was cut.
    constexpr qsizetype kMax = 40;
    if (text.size() <= kMax)
        return text;
    // A cut between the halves of a surrogate pair would leave half a character.
    const qsizetype cut = text.at(kMax - 1).isHighSurrogate() ? kMax - 1 : kMax;
    return text.left(cut);
}

void registerBookmarkCommands(CommandDispatcher &dispatcher, CommandHost &host, ItemCommandHost &items,
                              GlobalBookmarks &globalBookmarks)
{
    using Block = CommandDispatcher::Block;
    // The rows run after this function has returned, so they capture these pointers by value.
    CommandHost *h = &host;
    ItemCommandHost *ih = &items;
    GlobalBookmarks *table = &globalBookmarks;
    dispatcher.setContextBlockRow(Block::SetFileBookmark,
                                  [h](int slot, const CommandContext &c) { setFileBookmark(*h, c, slot); });
    dispatcher.setContextBlockRow(Block::GotoFileBookmark,
                                  [h](int slot, const CommandContext &c) { gotoFileBookmark(*h, c, slot); });
    dispatcher.setContextBlockRow(Block::SetGlobalBookmark, [h, table](int slot, const CommandContext &c) {
        setGlobalBookmark(*h, *table, c, slot);
    });
    // The context is ignored because the bookmark itself names the document to go to; this works
    // whichever window is active.
    dispatcher.setContextBlockRow(Block::GotoGlobalBookmark, [h, ih, table](int slot, const CommandContext &) {
        gotoGlobalBookmark(*h, *ih, *table, slot);
    });
    dispatcher.setContextRow(CommandIds::BK_NAME_FILE, [h](const CommandContext &c) { renameFileBookmark(*h, c); });
    dispatcher.setRow(CommandIds::BK_NAME_GLOBAL, [h, table] { renameGlobalBookmark(*h, *table); });
}
