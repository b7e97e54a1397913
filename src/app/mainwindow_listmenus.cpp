/*
 * Menus are found by path once, and their aboutToShow signal then runs a fill method that reads
 * the active window at that moment. Entries keep an index, a form id or a command id instead of a
 * pointer to a window or document, and the target is looked up again on triggering. Notepad and
 * phone form entries carry data, by which the next fill tells them from the menu's fixed entries,
 * whereas bookmark menus are emptied completely. Bookmark entries go through the command
 * dispatcher, and choosing a phone form is committed as an edit of the document.
 */
#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

// The submenus that list what the active document holds: its notepads, its phone
// forms and its bookmarks. Each is filled afresh every time it opens.

namespace {

// Compares whole names without regard to case: "calendar" is reserved, "Calendar 2" is not.
bool isReservedNotepadName(const QString &name)
{
    for (const char *reserved : {"Calendar", "PhoneBook", "Appointments", "Tickler", "InkSum"})
        if (name.compare(QLatin1String(reserved), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void clearMenu(QMenu *menu)
{
    // The loop runs over its own copy of the list, because removeAction changes the menu's list on
    // each pass.
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        menu->removeAction(action);
        delete action;
    }
}

} // namespace

// An item's text as a caption suffix: at most 30 UTF-16 units, and never half
// of a surrogate pair.
QString MainWindow::captionOfItemText(const QString &text)
{
    constexpr qsizetype limit = 30;
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    // With a pair at indexes 29 and 30, the cut falls back from 30 to 29 and drops the whole
    // character.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

// The menus must exist before this runs: a path that is not found is passed over silently, and its
// menu would never be filled.
void MainWindow::wireListMenus()
{
    if (QMenu *menu = menuByPath(QStringLiteral("View/Notepads")))
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillNotepadMenu(menu); });
    if (QMenu *menu = menuByPath(QStringLiteral("Phone/ChangeForm")))
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillPhoneFormMenu(menu); });
    // The first flag means go to rather than set, the second global rather than per file.
    const std::pair<const char *, std::pair<bool, bool>> bookmarkMenus[] = {
        {"View/SetBookmark", {false, false}},
        {"View/GotoBookmark", {true, false}},
        {"View/SetGlobalBookmark", {false, true}},
        {"View/GotoGlobalBookmark", {true, true}},
    };
    // The flags are copied into named captures, since C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto &[path, kind] : bookmarkMenus)
        if (QMenu *menu = menuByPath(QString::fromLatin1(path)))
            connect(menu, &QMenu::aboutToShow, this,
                    [this, menu, go = kind.first, global = kind.second] { fillBookmarkMenu(menu, go, global); });
    wireDocumentListMenus();
}

void MainWindow::fillNotepadMenu(QMenu *menu)
{
    removeEntriesWithData(menu);
    LarkFileWindow *window = activeFileWindow();
    if (!window)
        return;
    const int current = window->currentNotepadIndex();
    // Reserved notepads are skipped but still use up their index, so i stays the window's own
    // index and can be handed back to setCurrentNotepadIndex.
    for (int i = 0; i < window->openNotepads().size(); ++i) {
        const QString name = window->notepadName(i);
        if (isReservedNotepadName(name))
            continue;
        QAction *entry = menu->addAction(name);
        entry->setData(i);
        entry->setCheckable(true);
        entry->setChecked(i == current);
        // The key is the index plus one: index 2 gets Alt+3 and index 8 gets Alt+9. Other indexes
        // get no shortcut.
        if (i >= 2 && i <= 8)
            entry->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + i + 1)));
        connect(entry, &QAction::triggered, this, [this, i] {
            if (LarkFileWindow *active = activeFileWindow())
                active->setCurrentNotepadIndex(i);
        });
    }
}

void MainWindow::fillPhoneFormMenu(QMenu *menu)
{
    removeEntriesWithData(menu);
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || document->model().phoneForms.isEmpty())
        return;
    QAction *separator = menu->addSeparator();
    // The value itself is not read here; having data is what lets the separator go with the form
    // entries on the next fill.
    separator->setData(1);
    for (const PhoneForm &form : std::as_const(document->model().phoneForms)) {
        QAction *entry = menu->addAction(form.name);
        entry->setData(form.id);
        entry->setCheckable(true);
        entry->setChecked(form.id == document->model().activePhoneFormId);
        connect(entry, &QAction::triggered, this, [this, id = form.id] { setActivePhoneForm(id); });
    }
}

// True only after the edit is committed. An unknown id or a missing document gives false without a
// message, while a failed edit also tells the user.
bool MainWindow::setActivePhoneForm(qint32 id)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    // Only a form that is there can become the active one.
    if (!document || !document->model().phoneFormById(id))
        return false;
    LarkEdit edit(*document, LarkEdit::KeepsUndo);
    // The list of forms is passed back unchanged, and only the active id differs. If setting it
    // fails, commit is not tried.
    if (!edit.setPhoneForms(document->model().phoneForms, id) || !edit.commit()) {
        showStatusMessage(tr("The phone forms could not be saved; nothing was changed."), 5000);
        return false;
    }
    return true;
}

void MainWindow::fillBookmarkMenu(QMenu *menu, bool go, bool global)
{
    // Nothing fixed can live in a bookmark menu, as every entry is deleted here.
    clearMenu(menu);
    if (global) {
        const QHash<int, GlobalBookmark> *store = globalBookmarks();
        for (int slot = 0; slot < CommandBlocks::GlobalBookmarkCount; ++slot) {
            // Slots count from 0 and captions from 1. Slot 9 reads "Bookmark 10" without a
            // mnemonic, since only a single digit can serve as one, and its command is the first
            // id plus 9.
            const int n = slot + 1;
            const QString caption =
                (n <= 9 ? QStringLiteral("Bookmark &%1").arg(n) : QStringLiteral("Bookmark %1").arg(n))
                + globalBookmarkCaptionSuffix(slot, go);
            QAction *entry = menu->addAction(caption);
            // Set entries stay enabled for empty slots; Goto entries need a stored bookmark with
            // an item.
            entry->setEnabled(!go || (store && store->value(slot).itemGid != 0));
            const CommandId first =
                go ? CommandBlocks::GotoGlobalBookmarkFirst : CommandBlocks::SetGlobalBookmarkFirst;
            const CommandId id = first + slot;
            connect(entry, &QAction::triggered, this, [this, id] { dispatchCommand(id); });
        }
        return;
    }
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    // File bookmarks are keyed from 1, unlike the global slots, hence the minus one in the command
    // id: bookmark 4 is the first id plus 3.
    for (int n = 1; n <= 9; ++n) {
        QString caption = QStringLiteral("Bookmark &%1").arg(n);
        bool set = false;
        if (document && document->bookmarks.contains(n)) {
            // value() returns a temporary, which the const reference keeps alive to the end of the
            // block.
            const Bookmark &bookmark = document->bookmarks.value(n);
            set = bookmark.itemGid != 0;
            // The bookmark's own name goes before the item's text. If the item is no longer in the
            // model, the caption stays without a suffix.
            if (!bookmark.name.isEmpty()) {
                caption += QStringLiteral(" - ") + bookmark.name;
            } else if (!go || bookmark.itemGid != 0) {
                if (const LarkNode *item = document->model().item(bookmark.itemGid))
                    caption += QStringLiteral(" - ") + captionOfItemText(item->text);
            }
        }
        QAction *entry = menu->addAction(caption);
        entry->setEnabled(!go || set);
        const CommandId first = go ? CommandBlocks::GotoFileBookmarkFirst : CommandBlocks::SetFileBookmarkFirst;
        const CommandId id = first + n - 1;
        connect(entry, &QAction::triggered, this, [this, id] { dispatchCommand(id); });
    }
}

void MainWindow::setGlobalBookmark(int slot, const GlobalBookmark &bookmark)
{
    // A slot outside the range is dropped silently; one already in use is overwritten.
    if (slot < 0 || slot >= CommandBlocks::GlobalBookmarkCount)
        return;
    m_globalBookmarks.insert(slot, bookmark);
    m_hasGlobalBookmarks = true;
}

QString MainWindow::globalBookmarkCaptionSuffix(int slot, bool go) const
{
    // Empty for a slot that holds nothing, so the caller can append the result unconditionally.
    const QHash<int, GlobalBookmark> *store = globalBookmarks();
    if (!store || !store->contains(slot))
        return QString();
    const GlobalBookmark &bookmark = store->value(slot);
    if (!bookmark.name.isEmpty())
        return QStringLiteral(" - ") + bookmark.name;
    // Only a bookmark that leads somewhere names its file in the Goto menu.
    if (go && bookmark.documentPath.isEmpty())
        return QString();
    return QStringLiteral(" - ") + QFileInfo(bookmark.documentPath).fileName();
}
