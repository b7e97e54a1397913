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
        if (c.panel->isRightCalendarShown())
            c.calendar = c.panel->rightCalendarView();
        else if (c.panel->panelMode() == PanelCalendar)
            c.calendar = c.panel->calendarView();
    }
    return c;
}

void MainWindow::refreshViewMenu()
{
    const MenuContext c = menuContext(*this);
    const QString notepad = c.window ? c.window->notepadName(c.window->currentNotepadIndex()) : QString();
    const bool isCalendar = notepad == QLatin1String("Calendar");
    const bool isPhonebook = notepad == QLatin1String("PhoneBook");
    const auto check = [this](const char *name, bool on) {
        if (QAction *action = commandAction(commandIdByName(QLatin1String(name))))
            action->setChecked(on);
    };
    check("VI_CALENDAR", isCalendar);
    check("VI_PHONEBOOK", isPhonebook);
    check("VI_FOLDERWND", c.panel && c.panel->isFolderPanelVisible());

    const bool open = c.window != nullptr;
    const int mode = c.panel ? c.panel->panelMode() : PanelNotepad;
    const bool rightPhone = c.panel && c.panel->isRightPhonebookShown();
    const bool rightCalendar = c.panel && c.panel->isRightCalendarShown();
    const int rightNotepads = c.panel ? int(c.panel->addedNotepadIndexes().size()) : 0;
    const bool phnUseCalendar = m_options.phnUseCalendar;
    const bool calUsePhone = m_options.calUsePhoneBook;

    const CommandId chooseFolders = commandIdByName(QStringLiteral("VI_CHOOSEFLD"));
    const CommandId addCalendar = commandIdByName(QStringLiteral("VI_ADDVIEW_CAL"));
    const CommandId addPhone = commandIdByName(QStringLiteral("VI_ADDVIEW_PHN"));
    const CommandId removeView = commandIdByName(QStringLiteral("VI_REMOVEVIEW"));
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
    QAction *removeFolders = commandAction(commandIdByName(QStringLiteral("ED_REMOVEFLDR")));
    if (!removeFolders)
        return;
    const MenuContext c = menuContext(*this);
    const LarkModel *model = c.document ? &c.document->model : nullptr;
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

    const auto enable = [this](const char *name, bool on) {
        if (QAction *action = commandAction(commandIdByName(QLatin1String(name))))
            setCommandActionEnabled(action, on);
    };
    enable("ED_UNDO", c.document != nullptr);
    const bool headerTargeted = header != 0;
    bool hasItem = hasCurrentItem(c.current);
    if (!hasItem && c.calendar)
        hasItem = hasCurrentItem(c.calendar->ticklerView()) || hasCurrentItem(c.calendar->appointmentView());
    for (const char *name : {"ED_CUT", "ED_COPY", "ED_PASTE"})
        enable(name, hasItem);
    enable("ED_DELETE", hasItem && !headerTargeted);
    for (const char *name : {"ED_GOPANE_LR", "ED_GOPANE_TB", "ED_INS_DATESTAMP", "ED_INS_DATESTAMP_FMT",
                             "ED_INS_NEWLINE", "ED_INS_TAB", "ED_INS_CHARMAP"})
        enable(name, c.window != nullptr);
}

void MainWindow::refreshToolsMenu()
{
    QAction *moveDates = commandAction(commandIdByName(QStringLiteral("TL_MOVEDATES")));
    if (!moveDates)
        return;
    const MenuContext c = menuContext(*this);
    // Only the focused view counts here, not the current view.
    const bool focusedItem = c.panel && hasCurrentItem(c.focused);
    setCommandActionEnabled(moveDates, focusedItem);
    for (const char *name : {"TL_LAUNCH_ITEM", "TL_LAUNCH_CUR"})
        if (QAction *action = commandAction(commandIdByName(QLatin1String(name))))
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
    const LarkNode *node = c.document && hasCurrentItem(c.current) ? c.document->model.item(c.current->currentItem())
                                                                  : nullptr;
    const int flags = node ? node->format_flags : 0;
    const std::pair<const char *, int> bits[] = {{"FO_BOLD", 0x01},          {"FO_ITALIC", 0x02},
                                                 {"FO_UNDERLINE", 0x04},     {"FO_STRIKETHROUGH", 0x10},
                                                 {"FO_SUPERSCRIPT", 0x20},   {"FO_SUBSCRIPT", 0x40}};
    for (const auto &[name, bit] : bits)
        if (QAction *action = commandAction(commandIdByName(QLatin1String(name))))
            action->setChecked(flags & bit);
    if (QAction *plain = commandAction(commandIdByName(QStringLiteral("FO_PLAIN"))))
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
    const auto check = [this](const char *name, bool on) {
        if (QAction *action = commandAction(commandIdByName(QLatin1String(name))))
            action->setChecked(on);
    };
    check("PHN_SHOW_ALL", isShowingAllNames());
    check("PHN_USE_CALENDAR", m_options.phnUseCalendar);
    check("PHN_FORM_ON_RIGHT", m_options.phoneFormOnRight);
    check("PHN_FORM_RIGHT", !m_options.phoneFormOnRight);
    check("PHN_HIDE_FORM", !m_options.phoneFormVisible);
}

void MainWindow::refreshCalendarMenu()
{
    const MenuContext c = menuContext(*this);
    const int mode = c.calendar ? c.calendar->sidebarMode() : 0;
    for (int m = 0; m < m_sidebarChoices.size(); ++m)
        if (QAction *choice = m_sidebarChoices.at(m))
            choice->setChecked(m == mode);
    if (QAction *action = commandAction(commandIdByName(QStringLiteral("CAL_USE_PHONE"))))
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
