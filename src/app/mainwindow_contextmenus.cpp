/*
 * Builds and shows the right-click menus for items and for calendar days.
 * connectContextMenuSignals leads the requests of a panel, its views and its calendars to the two
 * show methods. An item request builds a new menu, runs it and deletes it, whereas a calendar
 * request pops up the Calendar menu already held in m_menus. Fixed entries come from caption and
 * command pairs and bookmark entries from loops over id ranges; both become actions in
 * addContextCommand, which sends the chosen id to dispatchCommand.
 */
#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

// The right-click menus of the outline and of the calendar. The item menu is built
// afresh for every click, so its spelling section, bookmark captions and states are
// those of the moment; its entries run through the dispatcher, so the read-only and
// locked-item refusals apply to them as to the menu bar's (the spelling corrections
// apply the same refusals themselves).

namespace {

// In a caption, & marks the mnemonic, and QMenu shows the text after the tab in the shortcut
// column. That text binds no key; changing it changes only what is displayed.
struct MenuEntry
{
    const char *caption; // nullptr: a separator
    CommandId command;
};

const MenuEntry kExtendCopy[] = {
    {"Copy &Normally\tCtrl+C", CommandIds::ED_COPY},
    {"&Selected Items Only\tCtrl+Alt+C", CommandIds::ED_COPY_NOSUBITEM},
    {"With &Column\tCtrl+Shift+C", CommandIds::ED_COPY_COLS},
    {"With &Folder Value\tCtrl+C", CommandIds::ED_COPY_FLDVAL},
    {"CS&V With Folder Value", CommandIds::ED_COPY_CSV},
    {nullptr, 0},
    {"&RTF Text", CommandIds::ED_COPY_RTF},
    {"RTF Text To &File", CommandIds::ED_COPY_RTF_FILE},
    {"&HTML Text", CommandIds::ED_COPY_HTML},
    {"HTML Text To F&ile", CommandIds::ED_COPY_HTML_FILE},
};

const MenuEntry kExtendPaste[] = {
    {"Paste &Normally\tCtrl+V", CommandIds::ED_PASTE},
    {"One &Item Block\tCtrl+Alt+V", CommandIds::ED_PASTE_BLOCK},
    {"With &Column\tCtrl+Shift+V", CommandIds::ED_PASTE_COLS},
    {nullptr, 0},
    {"&RTF Text", CommandIds::ED_PASTE_RTF},
    {"RTF Text With &Outline", CommandIds::ED_PASTE_RTF_OUTLINE},
    {"&OPML Outline", CommandIds::ED_PASTE_OPML},
    {"OPML With &Hierarchy", CommandIds::ED_PASTE_OPML_OUTLINE},
};

} // namespace

QAction *MainWindow::addContextCommand(QMenu *menu, const QString &caption, CommandId id)
{
    // The menu owns the action, so the action and its connection go when the menu is deleted. Only
    // the presence of a handler decides whether the entry is enabled; a read-only view or locked
    // item is refused after the click, in dispatchCommand.
    QAction *entry = menu->addAction(caption);
    // An entry whose command is not built yet stays visible but cannot be chosen.
    entry->setEnabled(m_dispatcher.hasRow(id));
    connect(entry, &QAction::triggered, this, [this, id] { dispatchCommand(id); });
    return entry;
}

// The caller has to delete the returned menu: its parent is the main window, so menus left alone
// would pile up until that window is destroyed.
QMenu *MainWindow::createItemContextMenu(const SpellMenuContext &spell)
{
    // The captions are the program's own fixed texts, as the menu table's are.
    auto *menu = new QMenu(this);
    addSpellMenuSection(menu, spell);
    // A null caption is tested first because it stands for a separator, whose command is ignored.
    // fromLatin1 reads one character per byte, so a caption with multi-byte UTF-8 characters would
    // come out garbled.
    const auto add = [this](QMenu *into, const MenuEntry &entry) {
        if (!entry.caption)
            into->addSeparator();
        else
            addContextCommand(into, QString::fromLatin1(entry.caption), entry.command);
    };
    for (const MenuEntry &entry : {MenuEntry{"Cu&t\tCtrl+X", CommandIds::ED_CUT}, MenuEntry{"&Copy\tCtrl+C", CommandIds::ED_COPY},
                                   MenuEntry{"&Paste\tCtrl+V", CommandIds::ED_PASTE},
                                   MenuEntry{"&Delete Items\tCtrl+D", CommandIds::ED_DELETE}})
        add(menu, entry);
    QMenu *copy = menu->addMenu(QStringLiteral("Extend Cop&y"));
    for (const MenuEntry &entry : kExtendCopy)
        add(copy, entry);
    QMenu *paste = menu->addMenu(QStringLiteral("Extend Past&e"));
    for (const MenuEntry &entry : kExtendPaste)
        add(paste, entry);

    LarkFileWindow *window = activeFileWindow();
    // Without a window or document the bookmark entries are still made, with their bare numbers.
    const LarkDocument *document = window ? window->document() : nullptr;
    QMenu *fileMarks = menu->addMenu(QStringLiteral("Set &File Bookmark"));
    for (int n = 1; n <= 9; ++n) {
        // Bookmark 3 named Plans gives "&3 - Plans". Without a name the text of its item is used,
        // and if the model no longer has that item the caption stays "&3".
        QString caption = QStringLiteral("&%1").arg(n);
        if (document && document->bookmarks.contains(n)) {
            const Bookmark &bookmark = document->bookmarks.value(n);
            if (!bookmark.name.isEmpty())
                caption += QStringLiteral(" - ") + bookmark.name;
            else if (const LarkNode *item = document->model().item(bookmark.itemGid))
                caption += QStringLiteral(" - ") + captionOfItemText(item->text);
        }
        // The ids of the block are consecutive and start at bookmark 1, hence the n - 1: bookmark
        // 9 is the first id plus 8.
        addContextCommand(fileMarks, caption, CommandBlocks::SetFileBookmarkFirst + n - 1);
    }
    QMenu *globalMarks = menu->addMenu(QStringLiteral("Set &Global Bookmark"));
    // Here k counts from 0 and is added to the first id directly: k = 2 gives the letter C and the
    // third id. Letters follow from A, so the count must not pass 26.
    for (int k = 0; k < CommandBlocks::GlobalBookmarkCount; ++k)
        addContextCommand(globalMarks, QStringLiteral("&") + QChar(u'A' + k) + globalBookmarkCaptionSuffix(k),
                          CommandBlocks::SetGlobalBookmarkFirst + k);

    menu->addSeparator();
    for (const MenuEntry &entry : {MenuEntry{"Lock &Item", CommandIds::IT_LOCK}, MenuEntry{"&Add Item Right", CommandIds::IT_ADDRIGHT},
                                   MenuEntry{"&Mark as Done", CommandIds::IT_MARKDONE},
                                   MenuEntry{"&Show Item Info...", CommandIds::IT_INFO}, MenuEntry{nullptr, 0},
                                   MenuEntry{"Cha&racter...", CommandIds::FO_CHARACTER}})
        add(menu, entry);
    return menu;
}

void MainWindow::showItemContextMenu(QPoint globalPos)
{
    QMenu *menu = createItemContextMenu(buildSpellMenuContext(globalPos));
    // exec runs an event loop, and the chosen command runs inside it. If the main window is
    // destroyed meanwhile, its child menu goes too; the guard is then null and the delete does
    // nothing, where deleting the plain pointer would free the menu twice.
    const QPointer<QMenu> guard(menu);
    menu->exec(globalPos);
    delete guard.data();
}

void MainWindow::showCalendarContextMenu(QPoint globalPos)
{
    // popup returns at once, unlike exec, and the menu stays in m_menus for the next use, so it is
    // not deleted here.
    if (QMenu *calendar = m_menus.menu(QStringLiteral("Calendar")))
        calendar->popup(globalPos);
}

// Wires the views the panel has at the time of the call, so it has to run again when the panel
// gets another current view or calendar. Repeated calls for the same panel are fine, because each
// connection replaces the one before.
void MainWindow::connectContextMenuSignals(LarkViewPanel *panel)
{
    const auto reconnect = [this](auto *sender, auto signal, auto fn) {
        // Qt cannot detect duplicate lambda connections, so a second call without this would open
        // the menu twice. It removes every connection of the signal to the main window, so another
        // handler placed there for the same signal would be lost too.
        QObject::disconnect(sender, signal, this, nullptr);
        QObject::connect(sender, signal, this, fn);
    };
    // The item and the number sent with the signal are dropped; the commands work out what they
    // act on when they are dispatched.
    const auto itemMenu = [this](QPoint pos, LarkGid, int) { showItemContextMenu(pos); };
    // The panel passes its main view's requests on as its own: listening to both
    // would show the menu twice.
    if (LarkGridCore *view = panel->currentView(); view && view != panel->mainView())
        reconnect(view, &LarkGridCore::contextMenuRequested, itemMenu);
    reconnect(panel, &LarkViewPanel::outlineContextMenuRequested, [this](QPoint pos) { showItemContextMenu(pos); });
    reconnect(panel, &LarkViewPanel::calendarDayContextMenuRequested,
              [this](QPoint pos) { showCalendarContextMenu(pos); });
    for (LarkCalendarView *calendar : {panel->calendarView(), panel->rightCalendarView()}) {
        if (!calendar)
            continue;
        reconnect(calendar, &LarkCalendarView::dayContextMenuRequested,
                  [this](const QPoint &pos, const QDate &) { showCalendarContextMenu(pos); });
        // The casts give both list elements the same base type, which the braced list needs. A
        // null view stays null through the cast and is skipped below.
        for (LarkGridCore *list : {static_cast<LarkGridCore *>(calendar->appointmentView()),
                                   static_cast<LarkGridCore *>(calendar->ticklerView())})
            if (list)
                reconnect(list, &LarkGridCore::contextMenuRequested, itemMenu);
    }
}
