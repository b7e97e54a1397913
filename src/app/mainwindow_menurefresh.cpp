#include "app/mainwindow.h"

#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>

#include <cmath>

// The menus that set their entries' states as they open. Each opening recomputes
// everything from the active document, its panel and views; nothing is kept from one
// opening to the next.

namespace {

// What the handlers read, resolved afresh each time.
struct MenuContext
{
    LarkFileWindow *window = nullptr;
    LarkDocument *document = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkGridCore *current = nullptr;
    LarkGridCore *focused = nullptr;
    // The right-side calendar when shown, else the panel's own in calendar mode.
    LarkCalendarView *calendar = nullptr;

    LarkGridCore *view() const { return focused ? focused : current; }
};

bool hasCurrentItem(const LarkGridCore *view)
{
    return view && view->currentItem() != 0;
}

void forEachAction(QMenu *menu, const std::function<void(QAction *)> &fn)
{
    if (!menu)
        return;
    for (QAction *action : menu->actions()) {
        fn(action);
        if (QMenu *sub = action->menu())
            forEachAction(sub, fn);
    }
}

} // namespace

static MenuContext menuContext(MainWindow &main)
{
    MenuContext c;
    c.window = main.activeFileWindow();
    c.document = c.window ? c.window->document() : nullptr;
    c.panel = c.window ? c.window->currentViewPanel() : nullptr;
    if (c.panel) {
        c.current = c.panel->currentView();
        c.focused = c.panel->focusedView();
        c.calendar = main.activeCalendar();
    }
    return c;
}

void MainWindow::refreshViewMenu()
{
    const MenuContext c = menuContext(*this);
    const QString notepad = c.window ? c.window->notepadName(c.window->currentNotepadIndex()) : QString();
    const bool isCalendar = notepad == QLatin1String("Calendar");
    const bool isPhonebook = notepad == QLatin1String("PhoneBook");
    const auto check = [this](CommandId id, bool on) {
        if (QAction *action = commandAction(id))
            action->setChecked(on);
    };
    check(CommandIds::VI_CALENDAR, isCalendar);
    check(CommandIds::VI_PHONEBOOK, isPhonebook);
    check(CommandIds::VI_FOLDERWND, c.panel && c.panel->isFolderPanelVisible());

    const bool open = c.window != nullptr;
    const int mode = c.panel ? c.panel->panelMode() : PanelNotepad;
    const bool rightPhone = c.panel && c.panel->isRightPhonebookShown();
    const bool rightCalendar = c.panel && c.panel->isRightCalendarShown();
    const int rightNotepads = c.panel ? int(c.panel->rightNotepadIndexes().size()) : 0;
    const bool phnUseCalendar = m_options.phnUseCalendar;
    const bool calUsePhone = m_options.calUsePhoneBook;

    const CommandId chooseFolders = CommandIds::VI_CHOOSEFLD;
    const CommandId addCalendar = CommandIds::VI_ADDVIEW_CAL;
    const CommandId addPhone = CommandIds::VI_ADDVIEW_PHN;
    const CommandId removeView = CommandIds::VI_REMOVEVIEW;
    forEachAction(m_menus.menu(QStringLiteral("View")), [&](QAction *action) {
        const QVariant idm = action->property("IDM");
        if (!idm.isValid())
            return;
        const CommandId id = idm.toInt();
        if (id == chooseFolders)
            setCommandActionEnabled(action, open && !isCalendar && !isPhonebook);
        else if (id == addCalendar)
            setCommandActionEnabled(action, open && !isCalendar && !(mode == PanelPhonebook && phnUseCalendar)
                                                && !rightCalendar);
        else if (id == addPhone)
            setCommandActionEnabled(action, open && !isPhonebook && !(mode == PanelCalendar && calUsePhone)
                                                && !rightPhone);
        else if (id == removeView)
            setCommandActionEnabled(action, open
                                                && ((mode == PanelCalendar && calUsePhone)
                                                    || (mode == PanelPhonebook && phnUseCalendar) || rightPhone
                                                    || rightCalendar || rightNotepads > 0));
    });
}

void MainWindow::refreshEditMenu()
{
    QAction *removeFolders = commandAction(CommandIds::ED_REMOVEFLDR);
    if (!removeFolders)
        return;
    const MenuContext c = menuContext(*this);
    const LarkModel *model = c.document ? &c.document->model() : nullptr;
    const auto removable = [model](LarkGid gid, bool systemAllowed) {
        const LarkFolder *folder = model && gid ? model->folder(gid) : nullptr;
        return folder && (systemAllowed || !folder->system);
    };

    bool canRemove = false;
    const LarkGid header = LarkViewPanel::pendingInsertFolder(c.view());
    if (c.window) {
        LarkFolderTree *tree = c.panel ? c.panel->folderTree() : nullptr;
        bool candidateFound = false;
        if (header != 0) {
            candidateFound = true;
            canRemove = removable(header, true);
        } else if (tree && tree->currentFolder() != 0) {
            candidateFound = true;
            canRemove = removable(tree->currentFolder(), false);
        } else if (const auto *outline = qobject_cast<const LarkOutlineView *>(c.current);
                   outline && outline->primaryFolder() != 0) {
            candidateFound = true;
            canRemove = removable(outline->primaryFolder(), false);
        }
        if ((!candidateFound || !canRemove) && tree)
            for (LarkGid gid : tree->selectedFolderGids())
                canRemove = canRemove || removable(gid, false);
    }
    setCommandActionEnabled(removeFolders, canRemove);

    const auto enable = [this](CommandId id, bool on) {
        if (QAction *action = commandAction(id))
            setCommandActionEnabled(action, on);
    };
    enable(CommandIds::ED_UNDO, c.document != nullptr);
    const bool headerTargeted = header != 0;
    bool hasItem = hasCurrentItem(c.current);
    if (!hasItem && c.calendar)
        hasItem = hasCurrentItem(c.calendar->ticklerView()) || hasCurrentItem(c.calendar->appointmentView());
    for (CommandId id : {CommandIds::ED_CUT, CommandIds::ED_COPY, CommandIds::ED_PASTE})
        enable(id, hasItem);
    enable(CommandIds::ED_DELETE, hasItem && !headerTargeted);
    for (CommandId id : {CommandIds::ED_GOPANE_LR, CommandIds::ED_GOPANE_TB, CommandIds::ED_INS_DATESTAMP,
                         CommandIds::ED_INS_DATESTAMP_FMT, CommandIds::ED_INS_NEWLINE, CommandIds::ED_INS_TAB,
                         CommandIds::ED_INS_CHARMAP})
        enable(id, c.window != nullptr);
}

void MainWindow::refreshToolsMenu()
{
    QAction *moveDates = commandAction(CommandIds::TL_MOVEDATES);
    if (!moveDates)
        return;
    const MenuContext c = menuContext(*this);
    // Only the focused view counts here, not the current view.
    const bool focusedItem = c.panel && hasCurrentItem(c.focused);
    setCommandActionEnabled(moveDates, focusedItem);
    for (CommandId id : {CommandIds::TL_LAUNCH_ITEM, CommandIds::TL_LAUNCH_CUR})
        if (QAction *action = commandAction(id))
            setCommandActionEnabled(action, focusedItem);
    if (QMenu *filter = m_menus.menu(QStringLiteral("Tools/Filter"))) {
        const auto *outline = qobject_cast<const LarkOutlineView *>(c.current);
        filter->menuAction()->setCheckable(true);
        filter->menuAction()->setChecked(outline && outline->filterActive());
    }
}

void MainWindow::refreshStyleMenu()
{
    const MenuContext c = menuContext(*this);
    const LarkNode *node = c.document && hasCurrentItem(c.current) ? c.document->model().item(c.current->currentItem())
                                                                  : nullptr;
    const int flags = node ? node->format_flags : 0;
    const std::pair<CommandId, int> bits[] = {{CommandIds::FO_BOLD, 0x01},          {CommandIds::FO_ITALIC, 0x02},
                                                 {CommandIds::FO_UNDERLINE, 0x04},     {CommandIds::FO_STRIKETHROUGH,
                                                  0x10},
                                                 {CommandIds::FO_SUPERSCRIPT, 0x20},   {CommandIds::FO_SUBSCRIPT,
                                                  0x40}};
    for (const auto &[id, bit] : bits)
        if (QAction *action = commandAction(id))
            action->setChecked(flags & bit);
    if (QAction *plain = commandAction(CommandIds::FO_PLAIN))
        plain->setChecked(flags == 0);
}

void MainWindow::refreshFontMenu()
{
    const MenuContext c = menuContext(*this);
    const QString family = c.current ? c.current->font().family() : QString();
    if (QMenu *menu = m_menus.menu(QStringLiteral("Format/Font")))
        for (QAction *entry : menu->actions())
            if (entry->isCheckable())
                entry->setChecked(entry->text() == family);
}

void MainWindow::refreshSizeMenu()
{
    const MenuContext c = menuContext(*this);
    // Half a point rounds away from zero.
    const int size = c.current ? int(std::lround(c.current->font().pointSizeF())) : -1;
    if (QMenu *menu = m_menus.menu(QStringLiteral("Format/Size"))) {
        for (QAction *entry : menu->actions()) {
            if (!entry->isCheckable())
                continue;
            bool ok = false;
            int value = entry->text().toInt(&ok);
            if (!ok)
                value = 0;
            entry->setChecked(value == size);
        }
    }
}

void MainWindow::refreshPhoneMenu()
{
    const auto check = [this](CommandId id, bool on) {
        if (QAction *action = commandAction(id))
            action->setChecked(on);
    };
    check(CommandIds::PHN_SHOW_ALL, isShowingAllNames());
    check(CommandIds::PHN_USE_CALENDAR, m_options.phnUseCalendar);
    check(CommandIds::PHN_FORM_ON_RIGHT, m_options.phoneFormOnRight);
    check(CommandIds::PHN_FORM_RIGHT, !m_options.phoneFormOnRight);
    check(CommandIds::PHN_HIDE_FORM, !m_options.phoneFormVisible);
}

void MainWindow::refreshCalendarMenu()
{
    const MenuContext c = menuContext(*this);
    // Without a calendar the choice the next calendar opens with.
    const int mode = c.calendar ? c.calendar->sidebarMode() : m_options.calSidebarMode;
    for (int m = 0; m < m_sidebarChoices.size(); ++m)
        if (QAction *choice = m_sidebarChoices.at(m))
            choice->setChecked(m == mode);
    if (QAction *action = commandAction(CommandIds::CAL_USE_PHONE))
        action->setChecked(m_options.calUsePhoneBook);
}

void MainWindow::refreshMenuStates()
{
    // Only the enabled states matter between openings (they gate the shortcuts);
    // the check marks are set again when a menu opens.
    refreshViewMenu();
    refreshEditMenu();
    refreshToolsMenu();
    refreshItemMenu();
}

void MainWindow::scheduleMenuStateRefresh()
{
    if (m_menuStatePending)
        return;
    m_menuStatePending = true;
    QTimer::singleShot(0, this, [this] {
        m_menuStatePending = false;
        refreshMenuStates();
    });
}

void MainWindow::wireMenuRefreshHandlers()
{
    const std::pair<const char *, void (MainWindow::*)()> handlers[] = {
        {"View", &MainWindow::refreshViewMenu},          {"Edit", &MainWindow::refreshEditMenu},
        {"Tools", &MainWindow::refreshToolsMenu},        {"Format/Style", &MainWindow::refreshStyleMenu},
        {"Format/Font", &MainWindow::refreshFontMenu},   {"Format/Size", &MainWindow::refreshSizeMenu},
        {"Phone", &MainWindow::refreshPhoneMenu},        {"Calendar", &MainWindow::refreshCalendarMenu},
        {"View/AddView", &MainWindow::populateAddViewMenu}, {"Item", &MainWindow::refreshItemMenu},
        {"Column", &MainWindow::refreshColumnMenu},
    };
    for (const auto &[path, handler] : handlers)
        if (QMenu *menu = m_menus.menu(QLatin1String(path)))
            connect(menu, &QMenu::aboutToShow, this, handler);

    wireColumnMenu();
    m_folderMenu = m_menus.menu(QStringLiteral("Folder"));
    // The start state: what no active document shows.
    updateCalendarPhoneMenus();
    // The focus moving between the views and panes of a document changes the acting
    // view; without a document it changes nothing the states depend on.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (!m_mdiArea->subWindowList().isEmpty())
            scheduleMenuStateRefresh();
    });
}
