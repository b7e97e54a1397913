// File and global bookmarks: View > Set/Goto Bookmark (nine per document, in
// its bookmarks table), Set/Goto Global Bookmark (26 for the user, in
// larkspan_globalbookmarks.ini, which also remember the document), the two
// rename commands, and the item context menu's Set entries.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "items/dialogs/dialogrenamebookmark.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "platform/fileidentity.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>

namespace {

constexpr int kBookmarkStatusMs = 3000;
const QString kGlobalBookmarkGroup = QStringLiteral("GlobalBookmarks");

// Builds the ini key from a letter and a field: slot 0 with "gid" gives "A_gid", slot 25 with
// "name" gives "Z_name". Loading and saving both go through here, so a change to the form makes
// bookmarks already stored unreadable.
QString globalBookmarkKey(int slot, const char *field)
{
    return QString(QChar(u'A' + slot)) + QLatin1Char('_') + QLatin1String(field);
}

// The item's current view and its gid, or 0.
LarkGid bookmarkTargetItem(LarkViewPanel *panel)
{
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    return view ? view->currentItem() : 0;
}

// Works on whichever panel is active at the time of the call, so the goto commands must switch the
// window and the notepad first. Without an active panel or view it does nothing.
void showBookmarkedItem(MainWindow &main, LarkGid gid)
{
    if (LarkViewPanel *panel = main.activeViewPanel())
        if (LarkGridCore *view = panel->currentView())
            view->setCurrentItem(gid);
}

} // namespace

// An item the model does not hold is shown by its bare gid number, so the label is not empty for a
// missing item.
QString MainWindow::bookmarkItemLabel(const LarkModel &model, LarkGid gid)
{
    const LarkNode *node = model.item(gid);
    if (!node)
        return QString::number(gid);
    return cutBookmarkLabel(node->text);
}

QString MainWindow::cutBookmarkLabel(const QString &text)
{
    constexpr qsizetype kMax = 40;
    if (text.size() <= kMax)
        return text;
    // A cut between the halves of a surrogate pair would leave half a character.
    const qsizetype cut = text.at(kMax - 1).isHighSurrogate() ? kMax - 1 : kMax;
    // Lengths are UTF-16 units. A text of 50 is cut to 40, or to 39 when the unit at index 39 is
    // the first half of a pair; a text of exactly 40 was returned whole above.
    return text.left(cut);
}

QString MainWindow::globalBookmarksIniPath()
{
    return settingsFileInConfigFolder(QStringLiteral("_globalbookmarks.ini"));
}

void MainWindow::registerBookmarkCommandRows()
{
    // File slots count from 1 and global slots from 0, as the two rename lists show. That is why
    // messages about global bookmarks add 1 to the slot and those about file bookmarks do not.
    registerCommandBlockRow(CommandDispatcher::Block::SetFileBookmark, [this](int slot) { onSetFileBookmark(slot); });
    registerCommandBlockRow(CommandDispatcher::Block::GotoFileBookmark,
                            [this](int slot) { onGotoFileBookmark(slot); });
    registerCommandBlockRow(CommandDispatcher::Block::SetGlobalBookmark,
                            [this](int slot) { onSetGlobalBookmark(slot); });
    registerCommandBlockRow(CommandDispatcher::Block::GotoGlobalBookmark,
                            [this](int slot) { onGotoGlobalBookmark(slot); });
    registerCommandRow(CommandIds::BK_NAME_FILE, [this] { onRenameFileBookmark(); });
    registerCommandRow(CommandIds::BK_NAME_GLOBAL, [this] { onRenameGlobalBookmark(); });
    // Loaded along with the registration, so the map is filled before a command registered here
    // can read or save it. A save before the load would replace the stored bookmarks with an empty
    // set.
    loadGlobalBookmarks();
}

bool MainWindow::storeFileBookmark(LarkDocument *document, int slot, const Bookmark &bookmark)
{
    // Both are read before the write, since the map may already hold the new bookmark when
    // setBookmark reports failure. value() returns a default bookmark for an absent slot, so only
    // contains() can tell an unset slot from a stored one.
    const bool had = document->bookmarks.contains(slot);
    const Bookmark before = document->bookmarks.value(slot);
    if (document->setBookmark(slot, bookmark))
        return true;
    // The map says what the file holds: a bookmark the file refused is none.
    if (had)
        document->bookmarks.insert(slot, before);
    else
        document->bookmarks.remove(slot);
    showStatusMessage(tr("File bookmark %1 could not be saved; the document was not changed.").arg(slot), kBookmarkStatusMs);
    return false;
}

void MainWindow::onSetFileBookmark(int slot)
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    if (!panel || !document)
        return;
    const LarkGid gid = bookmarkTargetItem(panel);
    if (gid == 0) {
        showStatusMessage(tr("No item selected"), kBookmarkStatusMs);
        return;
    }
    Bookmark bookmark;
    bookmark.itemGid = gid;
    // Holds the notepad's index in the window, the same number that onGotoFileBookmark passes to
    // setCurrentNotepadIndex.
    bookmark.notepadId = window->currentNotepadIndex();
    // Pointing a slot at another item keeps the name the user gave it; an unset slot yields an
    // empty name.
    bookmark.name = document->bookmarks.value(slot).name;
    if (!storeFileBookmark(document, slot, bookmark))
        return;
    showStatusMessage(tr("File bookmark %1 set → %2").arg(slot).arg(bookmarkItemLabel(document->model(), gid)),
                      kBookmarkStatusMs);
}

void MainWindow::onGotoFileBookmark(int slot)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    if (!document->bookmarks.contains(slot)) {
        showStatusMessage(tr("File bookmark %1 is not set").arg(slot), kBookmarkStatusMs);
        return;
    }
    const Bookmark bookmark = document->bookmarks.value(slot);
    // Checked before the notepad is switched, so a bookmark whose item was deleted leaves the view
    // where it was.
    if (bookmark.itemGid == 0 || !document->model().item(bookmark.itemGid)) {
        showStatusMessage(tr("Bookmarked item no longer exists"), kBookmarkStatusMs);
        return;
    }
    // The notepad comes first because showBookmarkedItem selects in the view that is current by
    // then. A negative index means no notepad is recorded, and the current one stays.
    if (bookmark.notepadId >= 0)
        window->setCurrentNotepadIndex(bookmark.notepadId);
    showBookmarkedItem(*this, bookmark.itemGid);
}

void MainWindow::onSetGlobalBookmark(int slot)
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    // The upper bound matters for storage too: loadGlobalBookmarks reads only slots below
    // GlobalBookmarkCount, so a bookmark saved beyond it would not come back.
    if (!panel || !document || slot < 0 || slot >= CommandBlocks::GlobalBookmarkCount)
        return;
    const LarkGid gid = bookmarkTargetItem(panel);
    if (gid == 0) {
        showStatusMessage(tr("No item selected"), kBookmarkStatusMs);
        return;
    }
    GlobalBookmark bookmark;
    bookmark.itemGid = gid;
    bookmark.documentPath = window->filePath();
    bookmark.notepadId = window->currentNotepadIndex();
    bookmark.name = m_globalBookmarks.value(slot).name;
    // The map changes before the save and is not rolled back if that fails, unlike a file
    // bookmark: the new one stays usable for this session. saveGlobalBookmarks reports the failure
    // itself.
    setGlobalBookmark(slot, bookmark);
    if (!saveGlobalBookmarks())
        return;
    showStatusMessage(
        tr("Global bookmark %1 set → %2").arg(slot + 1).arg(bookmarkItemLabel(document->model(), gid)), kBookmarkStatusMs);
}

void MainWindow::onGotoGlobalBookmark(int slot)
{
    const GlobalBookmark bookmark = m_globalBookmarks.value(slot);
    // A slot can hold a name alone, from a rename. Without both an item and a path there is
    // nowhere to go, so it counts as not set.
    if (!m_globalBookmarks.contains(slot) || bookmark.itemGid == 0 || bookmark.documentPath.isEmpty()) {
        showStatusMessage(tr("Global bookmark %1 is not set").arg(slot + 1), kBookmarkStatusMs);
        return;
    }
    // The same file, never one whose name only looks alike.
    LarkFileWindow *target = nullptr;
    // Open windows are searched first, so that a document already open is brought forward instead
    // of being opened again.
    for (LarkFileWindow *window : fileWindows()) {
        if (isSameFilePath(window->filePath(), bookmark.documentPath)) {
            target = window;
            // Activating the window already active would rebind its panel for nothing.
            if (activeFileWindow() != window)
                m_mdiArea->setActiveSubWindow(subWindowOf(window));
            break;
        }
    }
    if (!target) {
        openFile(bookmark.documentPath);
        LarkFileWindow *opened = activeFileWindow();
        // Success is judged by the result: the active window must now show the bookmarked file. If
        // opening failed, another document may still be active, and its items must not be searched
        // for this gid.
        if (!opened || !isSameFilePath(opened->filePath(), bookmark.documentPath)) {
            showStatusMessage(tr("Could not open file: %1").arg(bookmark.documentPath), kBookmarkStatusMs);
            return;
        }
        target = opened;
    }
    LarkDocument *document = target->document();
    // The gid is looked up only in the document it was stored with; the item may have been deleted
    // since.
    if (!document || !document->model().item(bookmark.itemGid)) {
        showStatusMessage(
            tr("Bookmarked item no longer exists in %1").arg(QFileInfo(bookmark.documentPath).fileName()),
            kBookmarkStatusMs);
        return;
    }
    if (bookmark.notepadId >= 0)
        target->setCurrentNotepadIndex(bookmark.notepadId);
    showBookmarkedItem(*this, bookmark.itemGid);
}

void MainWindow::onRenameFileBookmark()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    QList<BookmarkRenameRow> rows;
    // Unset slots get a row as well, so they can be named before they point at an item.
    for (int slot = 1; slot <= CommandBlocks::FileBookmarkCount; ++slot) {
        BookmarkRenameRow row;
        row.slot = slot;
        row.label = tr("Bookmark %1").arg(slot);
        if (document->bookmarks.contains(slot)) {
            const Bookmark &bookmark = document->bookmarks[slot];
            row.currentName = bookmark.name;
            QString description = bookmark.name;
            // The description is the bookmark's name, else the item's shortened text, else its gid
            // when the item is gone. Slot 3 named "Plan" reads "Bookmark 3 - Plan"; with none of
            // these the label stays "Bookmark 3".
            if (description.isEmpty() && bookmark.itemGid != 0)
                description = document->model().item(bookmark.itemGid)
                                  ? bookmarkItemLabel(document->model(), bookmark.itemGid)
                                  : tr("GID %1").arg(bookmark.itemGid);
            if (!description.isEmpty())
                row.label += QStringLiteral(" - ") + description;
        }
        rows.append(row);
    }
    DialogRenameBookmark dialog(this, tr("Change File Bookmark Name"), tr("&File Bookmarks:"), rows);
    // File slots start at 1, so a smaller number means that no row was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenSlot() < 1)
        return;
    const int slot = dialog.chosenSlot();
    // Starts from the stored bookmark so that only the name changes; its item and notepad are
    // carried over.
    Bookmark bookmark = document->bookmarks.value(slot);
    bookmark.name = dialog.newName();
    if (storeFileBookmark(document, slot, bookmark))
        showStatusMessage(tr("File bookmark %1 renamed").arg(slot), kBookmarkStatusMs);
}

void MainWindow::onRenameGlobalBookmark()
{
    QList<BookmarkRenameRow> rows;
    for (int slot = 0; slot < CommandBlocks::GlobalBookmarkCount; ++slot) {
        BookmarkRenameRow row;
        row.slot = slot;
        row.label = tr("Bookmark %1").arg(slot + 1);
        if (m_globalBookmarks.contains(slot)) {
            const GlobalBookmark &bookmark = m_globalBookmarks[slot];
            row.currentName = bookmark.name;
            QString shown = bookmark.name;
            // Only the gid can stand in for a missing name here: the bookmark may belong to a
            // document that is not open, so no model is asked for the item's text.
            if (shown.isEmpty() && bookmark.itemGid != 0)
                shown = tr("GID %1").arg(bookmark.itemGid);
            const QString file = QFileInfo(bookmark.documentPath).fileName();
            // With the name "Plan" and the file "work.txt", slot 0 reads "Bookmark 1 - Plan
            // [work.txt]". The other branches leave out whichever part is missing, along with its
            // separator.
            if (!shown.isEmpty() && !file.isEmpty())
                row.label += QStringLiteral(" - %1 [%2]").arg(shown, file);
            else if (!file.isEmpty())
                row.label += QStringLiteral(" [") + file + QLatin1Char(']');
            else if (!shown.isEmpty())
                row.label += QStringLiteral(" - ") + shown;
        }
        rows.append(row);
    }
    DialogRenameBookmark dialog(this, tr("Change Global Bookmark Name"), tr("&Global Bookmarks:"), rows);
    // Slot 0 is a real choice here, so only negative numbers and those past the last slot are
    // turned away.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenSlot() < 0
        || dialog.chosenSlot() >= CommandBlocks::GlobalBookmarkCount)
        return;
    const int slot = dialog.chosenSlot();
    GlobalBookmark bookmark = m_globalBookmarks.value(slot);
    bookmark.name = dialog.newName();
    setGlobalBookmark(slot, bookmark);
    if (saveGlobalBookmarks())
        showStatusMessage(tr("Bookmark %1 renamed").arg(slot + 1), kBookmarkStatusMs);
}

void MainWindow::loadGlobalBookmarks()
{
    m_globalBookmarks.clear();
    m_hasGlobalBookmarks = false;
    // A missing file is no error: each value falls back to its default, each slot is skipped and
    // the map stays empty.
    QSettings settings(globalBookmarksIniPath(), QSettings::IniFormat);
    settings.beginGroup(kGlobalBookmarkGroup);
    for (int slot = 0; slot < CommandBlocks::GlobalBookmarkCount; ++slot) {
        GlobalBookmark bookmark;
        // Text that is not a number converts to 0, which counts as no item.
        bookmark.itemGid = settings.value(globalBookmarkKey(slot, "gid"), 0).toULongLong();
        bookmark.name = settings.value(globalBookmarkKey(slot, "name")).toString();
        bookmark.documentPath = settings.value(globalBookmarkKey(slot, "file")).toString();
        // A slot with nothing to say is no entry.
        if (bookmark.itemGid == 0 && bookmark.name.isEmpty() && bookmark.documentPath.isEmpty())
            continue;
        // An absent index becomes -1, which onGotoGlobalBookmark takes as "leave the current
        // notepad".
        bookmark.notepadId = settings.value(globalBookmarkKey(slot, "notepad"), -1).toInt();
        setGlobalBookmark(slot, bookmark);
    }
}

bool MainWindow::saveGlobalBookmarks()
{
    const QString path = globalBookmarksIniPath();
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(kGlobalBookmarkGroup);
    // An empty key removes everything in the current group. Without this, slots no longer in the
    // map would keep their old keys and return at the next load; other groups in the file are not
    // touched.
    settings.remove(QString());
    for (auto it = m_globalBookmarks.cbegin(); it != m_globalBookmarks.cend(); ++it) {
        // Stored as an unsigned 64-bit number to match toULongLong in loadGlobalBookmarks, so
        // large gids survive the round trip.
        settings.setValue(globalBookmarkKey(it.key(), "gid"), QVariant::fromValue<qulonglong>(it->itemGid));
        settings.setValue(globalBookmarkKey(it.key(), "file"), it->documentPath);
        settings.setValue(globalBookmarkKey(it.key(), "notepad"), it->notepadId);
        settings.setValue(globalBookmarkKey(it.key(), "name"), it->name);
    }
    settings.endGroup();
    // setValue only changes the settings in memory. sync writes them out now, so that status() can
    // tell whether the file took them.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    showStatusMessage(tr("Global bookmarks could not be saved to %1; they hold until Larkspan closes.").arg(path),
                      kBookmarkStatusMs);
    return false;
}
