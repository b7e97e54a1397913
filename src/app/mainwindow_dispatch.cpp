#include "app/mainwindow.h"

#include "app/desktopservices.h"
#include "app/dialogabout.h"
#include "commands/commandgates.h"
#include "commands/commandtable.h"
#include "platform/settingspaths.h"
#include "settings/uistrings.h"
#include "views/calendar/larkcalendarview.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QUrl>

namespace {


// The SPECIAL names of the calendar sidebar choices, by sidebar mode.
const char *const kSidebarNames[] = {"CAL_NO_SIDEBAR", "CAL_THREE_MONTHS", "CAL_DAY_SIDEBAR",
                                     "CAL_WEEK_SIDEBAR", "CAL_MONTH_SIDEBAR"};
constexpr int kSidebarModes = 5;

void collectSidebarActions(QMenu *menu, QList<QPointer<QAction>> &choices)
{
    for (QAction *action : menu->actions()) {
        if (QMenu *sub = action->menu()) {
            collectSidebarActions(sub, choices);
            continue;
        }
        const QString special = action->property("SPECIAL").toString();
        if (special.isEmpty())
            continue;
        for (int mode = 0; mode < kSidebarModes; ++mode)
            if (special == QLatin1String(kSidebarNames[mode]))
                choices[mode] = action; // a later match replaces an earlier one
    }
}

} // namespace

void MainWindow::registerBuiltInCommandRows()
{
    m_dispatcher.setRow(CommandIds::FI_EXIT, [this] { exitApplication(); });
    m_dispatcher.setRow(CommandIds::TL_SCRIPT_LOG, [this] { onToggleScriptLog(); });
    m_dispatcher.setRow(CommandIds::TL_RESTOREALERT, [this] { onRestoreAlerts(); });
    m_dispatcher.setRow(CommandIds::HLP_VIEW, [this] { openHelpPage(QStringLiteral("/introduction")); });
    m_dispatcher.setRow(CommandIds::HLP_CONTENTS, [this] { openHelpPage(QStringLiteral("/introduction")); });
    m_dispatcher.setRow(CommandIds::HLP_MENU, [this] { openHelpPage(QStringLiteral("/larkspan/ui-elements")); });
    m_dispatcher.setRow(CommandIds::HLP_OPEN_LOGS, [this] { onOpenLogsFolder(); });
    m_dispatcher.setRow(CommandIds::HLP_REPORT_ISSUE, [this] { onReportIssue(); });
    m_dispatcher.setRow(CommandIds::HLP_ABOUT, [this] { onAbout(); });
    m_dispatcher.setRow(CommandIds::TL_TOOLBAR, [this] { onToolbar(); });
    m_dispatcher.setRow(CommandIds::CAL_CUSTOM_HOL, [this] { onCustomHolidays(); });
    m_dispatcher.setRow(CommandIds::MG_USAGE, [this] { onUsage(); });
    // Printer set-up and the day planner are gone; their ids stay harmless.
    m_dispatcher.setRow(CommandIds::FI_PRINTERSETUP, [] {});
    m_dispatcher.setRow(CommandIds::VI_DAYPLANNER, [] {});
    // Edit > Delete Items (and the phone book's Delete Name, the same id).
    m_dispatcher.setContextRow(CommandIds::ED_DELETE, [this](const CommandContext &context) { deleteItems(context); });
    m_dispatcher.setRow(CommandIds::FI_IMPORT_ECCO, [this] { onImportEcco(); });
}

void MainWindow::dispatchCommand(int id)
{
    // The redirect happens at most once; the gates see the id before and after it.
    CommandContext context;
    for (int pass = 0; pass < 2; ++pass) {
        context = m_gateInput ? m_gateInput() : CommandContext();
        switch (checkCommandGates(id, context)) {
        case CommandGate::ReadOnly:
            showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
            return;
        case CommandGate::Locked:
            showStatusMessage(commandGateRefusal(CommandGate::Locked), 3000);
            return;
        case CommandGate::Pass:
            break;
        }
        const CommandId target = CommandDispatcher::redirectTarget(id);
        if (target == id)
            break;
        id = target;
    }
    m_dispatcher.run(id, context);
}

void MainWindow::registerCommandRow(CommandId id, CommandDispatcher::Handler handler)
{
    m_dispatcher.setRow(id, std::move(handler));
    refreshCommandActionStates();
}

void MainWindow::registerContextCommandRow(CommandId id, CommandDispatcher::ContextHandler handler)
{
    m_dispatcher.setContextRow(id, std::move(handler));
    refreshCommandActionStates();
}

void MainWindow::registerCommandBlockRow(CommandDispatcher::Block block, CommandDispatcher::SlotHandler handler)
{
    m_dispatcher.setBlockRow(block, std::move(handler));
    refreshCommandActionStates();
}

void MainWindow::setCommandActionEnabled(QAction *action, bool enabled)
{
    if (!action)
        return;
    const QVariant idm = action->property("IDM");
    if (idm.isValid() && !m_dispatcher.hasRow(idm.toInt()))
        enabled = false;
    action->setEnabled(enabled);
}

void MainWindow::refreshCommandActionStates()
{
    // The document commands want an active document window; the others are always on.
    const bool hasDocument = m_mdiArea->activeSubWindow() != nullptr;
    const QList<QAction *> &document = documentActions();
    const QSet<QAction *> needsDocument(document.cbegin(), document.cend());
    for (const QPointer<QAction> &action : std::as_const(m_allCommandActions))
        if (action)
            setCommandActionEnabled(action, hasDocument || !needsDocument.contains(action));
    for (QAction *action : document)
        if (!action->property("IDM").isValid())
            action->setEnabled(hasDocument);
    for (QMenu *menu : documentMenus())
        if (menu)
            menu->setEnabled(hasDocument);
    if (m_persistentSortMenu) {
        // The choices act on a column of the acting view: without a document the
        // submenu cannot be opened.
        m_persistentSortMenu->menuAction()->setEnabled(hasDocument);
        for (QAction *choice : m_persistentSortMenu->actions())
            choice->setEnabled(bool(m_persistentSortHandler));
    }
    updateToolbarButtonStates();
}

void MainWindow::wireMenus()
{
    QMenuBar *bar = menuBar();

    m_allCommandActions.clear();
    for (const QPointer<QMenu> &menu : std::as_const(m_menus.menus))
        if (menu)
            for (QAction *action : menu->actions())
                if (!action->menu() && action->property("IDM").isValid())
                    m_allCommandActions.append(action);

    // Persistent sort choices, appended after the table's last Column row.
    if (QMenu *column = m_menus.menu(QStringLiteral("Column"))) {
        if (!m_persistentSortMenu) {
            m_persistentSortMenu = new QMenu(tr("Persistent &Sort"), column);
            auto *group = new QActionGroup(m_persistentSortMenu);
            group->setExclusive(true);
            const std::pair<const char *, int> choices[] = {
                {QT_TR_NOOP("Sort &None"), 0}, {QT_TR_NOOP("Sort &Up"), 1}, {QT_TR_NOOP("Sort &Down"), 2}};
            for (const auto &[text, value] : choices) {
                QAction *choice = m_persistentSortMenu->addAction(tr(text));
                choice->setCheckable(true);
                choice->setData(value);
                group->addAction(choice);
                connect(choice, &QAction::triggered, this, [this, value = value] {
                    if (m_persistentSortHandler)
                        m_persistentSortHandler(value);
                });
            }
            column->addMenu(m_persistentSortMenu);
        }
    }

    // The Calendar and Phone menus show only while a panel shows those views.
    QMenu *calendar = m_menus.menu(QStringLiteral("Calendar"));
    for (QMenu *menu : {calendar, m_menus.menu(QStringLiteral("Phone"))})
        if (menu)
            menu->menuAction()->setVisible(false);
    m_sidebarChoices = QList<QPointer<QAction>>(kSidebarModes);
    if (calendar)
        setupSidebarChoices(calendar);

    // A menu's triggered signal also carries the actions of its submenus and those
    // started by their shortcuts, so the top-level menus alone route every command
    // action once. Actions without "IDM" (plain rows, choices) pass without effect.
    for (QAction *top : bar->actions()) {
        QMenu *menu = top->menu();
        if (!menu)
            continue;
        connect(menu, &QMenu::triggered, this, [this](QAction *action) {
            const QVariant idm = action->property("IDM");
            if (idm.isValid())
                dispatchCommand(idm.toInt());
        });
    }

    for (QAction *top : bar->actions())
        if (QMenu *menu = top->menu())
            installMenuHoverHints(menu, top->icon());

    refreshCommandActionStates();
}

void MainWindow::setupSidebarChoices(QMenu *calendar)
{
    collectSidebarActions(calendar, m_sidebarChoices);
    for (int mode = 0; mode < kSidebarModes; ++mode) {
        QAction *choice = m_sidebarChoices.at(mode);
        if (!choice)
            continue;
        const QIcon icon = menuIcon(QStringLiteral("calendar"), 10 + mode);
        if (!icon.isNull())
            choice->setIcon(icon);
        choice->setChecked(mode == m_options.calSidebarMode);
        connect(choice, &QAction::triggered, this, [this, mode] { onSidebarChoice(mode); });
    }
}

QAction *MainWindow::sidebarChoice(int mode) const
{
    return mode >= 0 && mode < m_sidebarChoices.size() ? m_sidebarChoices.at(mode).data() : nullptr;
}

void MainWindow::onSidebarChoice(int mode)
{
    // The calendar on screen shows the choice at once; the menu and the stored
    // option follow it, also without a calendar, for the next one to open.
    if (LarkCalendarView *calendar = activeCalendar())
        calendar->setSidebarMode(mode);
    for (int m = 0; m < m_sidebarChoices.size(); ++m)
        if (QAction *choice = m_sidebarChoices.at(m))
            choice->setChecked(m == mode);
    m_options.calSidebarMode = mode;
    saveOptions();
}

QMenu *MainWindow::persistentSortMenu() const
{
    return m_persistentSortMenu.data();
}

void MainWindow::setPersistentColumnSortHandler(std::function<void(int)> handler)
{
    m_persistentSortHandler = std::move(handler);
    refreshCommandActionStates();
}

void MainWindow::onAbout()
{
    DialogAbout dialog(this);
    dialog.exec();
}

void MainWindow::onOpenLogsFolder()
{
    const QString folder = logsDirectory();
    // A folder that cannot be made is still handed over; the desktop says what it finds.
    QDir().mkpath(folder);
    openExternalUrl(QUrl::fromLocalFile(folder));
}

void MainWindow::onReportIssue()
{
    openWebAddress(this, QUrl(kMakerSiteRoot + QStringLiteral("/contact-us")));
}

void MainWindow::openHelpPage(const QString &path)
{
    openWebAddress(this, QUrl(kHelpSiteRoot + path));
}

// ---- Options dialog, language and transparency commands --------------------------

void MainWindow::registerOptionsCommandRows()
{
    // The Calendar menu's options command opens the Colors page.
    m_dispatcher.setRow(CommandIds::TL_OPTIONS, [this] { onOptions(0, -1); });
    m_dispatcher.setRow(CommandIds::CAL_OPTIONS, [this] { onOptions(6, -1); });
    m_dispatcher.setRow(CommandIds::PHN_OPTIONS, [this] { onOptions(7, -1); });
    m_dispatcher.setRow(CommandIds::PHN_ADDR_PRINT, [this] { onOptions(7, 0); });
    m_dispatcher.setRow(CommandIds::MG_TRANSPARENCY, [this] { onTransparency(); });
    for (const auto &[code, id] : languageCommandList())
        m_dispatcher.setRow(id, [this, code = code] { setLanguage(code); });
}

// ---- Documents in windows: the file commands and the Window menu's arrangements.
void MainWindow::registerFileCommandRows()
{
    const std::pair<CommandId, CommandDispatcher::Handler> rows[] = {
        {CommandIds::FI_NEW, [this] { onNew(); }},
        {CommandIds::FI_OPEN, [this] { onOpen(); }},
        {CommandIds::FI_SAVEAS, [this] { onSaveAs(); }},
        {CommandIds::FI_CLOSE, [this] { onClose(); }},
        {CommandIds::FI_SENDMAIL, [this] { onSendMail(); }},
        {CommandIds::FI_FAV_ADD, [this] { onAddCurrentFileToFavorites(); }},
        {CommandIds::WI_CASCADE, [this] { cascadeSubWindows(); }},
        {CommandIds::WI_TILE_H, [this] { tileSubWindowsSideBySide(); }},
        {CommandIds::WI_TILE_V, [this] { tileSubWindowsStacked(); }},
    };
    for (const auto &[id, handler] : rows)
        m_dispatcher.setRow(id, handler);
}
// ---- end of documents in windows
