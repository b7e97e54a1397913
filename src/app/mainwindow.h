#pragma once

#include <QAbstractNativeEventFilter>
#include <QMainWindow>
#include <QPointer>

#include <functional>

#include "commands/commanddispatcher.h"
#include "commands/commandgates.h"
#include "commands/iconsheets.h"
#include "commands/menubuilder.h"
#include "settings/customholidays.h"
#include "settings/options.h"

class HolidayEngine;
class LarkDocument;
struct DateValue;
class LarkFileWindow;
class LarkFolderTree;
class LarkLogPane;
class LarkStatusBar;
class LarkToolbar;
class QDockWidget;
class QFrame;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSettings;
class QSystemTrayIcon;
class QTimer;
class QUrl;
class QVBoxLayout;

// The geometry the window takes at start from its stored "X", "Y", "Width" and
// "Height", clamped to the available area of its screen.
struct RestoredWindowGeometry
{
    QSize clientSize;
    bool move = false; // false when both X and Y are -1: the system places the window
    QPoint framePosition;
};
RestoredWindowGeometry restoredWindowGeometry(int x, int y, int width, int height, const QRect &available);

// The number of levels Ctrl+digit shows in a view: the digit, or one less in the
// notepad outline (outline mode 0), whose top level counts as the first.
int showLevelsDepth(int digit, int outlineMode);

// The program's one main window. Its members are spread over several source files
// (mainwindow.cpp for construction and teardown, mainwindow_<topic>.cpp for the rest).
class MainWindow : public QMainWindow, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Options (mainwindow_options.cpp). Read once at construction; every editor changes
    // a field and then calls saveOptions(), which writes the whole set back.
    LarkOptions &options() { return m_options; }
    const LarkOptions &options() const { return m_options; }
    using LaunchEntry = ::LaunchEntry;
    void loadOptions();
    // False when a settings file could not be written; the status bar says so and the
    // options stay in effect for this run.
    bool saveOptions();
    void applyStyleSheet();
    void applyHolidayTypes();

    // Personal fixed-date holidays: kept in the holidays settings file and registered in
    // the holiday engine as rules of type "custom".
    void loadCustomHolidays();
    bool saveCustomHolidays(QString *error = nullptr);
    void registerCustomHolidays();
    void onCustomHolidays();
    const QList<CustomHoliday> &customHolidays() const { return m_customHolidays; }

    // Window parts.
    QMdiArea *mdiArea() const { return m_mdiArea; }
    LarkToolbar *toolbarWidget() const { return m_toolbar; }
    LarkStatusBar *statusBarWidget() const { return m_statusBar; }
    QDockWidget *logDock() const { return m_logDock; }
    LarkLogPane *logPane() const { return m_logPane; }
    HolidayEngine *holidayEngine() const { return m_holidayEngine; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QTimer *alarmCheckTimer() const { return m_alarmCheckTimer; }
    QTimer *autoBackupTimer() const { return m_autoBackupTimer; }

    // The transient message of the status bar; 0 keeps it until the next one.
    void showStatusMessage(const QString &text, int timeoutMs);

    // The tray icon is in use: the option is on and the desktop offers a tray. Only then
    // do minimise-to-tray, close-to-tray and start-in-the-tray apply.
    bool trayIconActive() const;
    // Closing quits even when closing to the tray is on (File > Exit, the tray's exit,
    // a language change).
    bool quitRequested() const { return m_quitRequested; }
    void setQuitRequested() { m_quitRequested = true; }
    // File > Exit: sets quitRequested and closes the window, which ends the program.
    void exitApplication();
    void setupTrayIcon();
    void updateTrayToolTip();

    // Tools > Restore All Alerts: every suppressed message box and dialog shows again.
    void onRestoreAlerts();

    // The script log dock: shown when hidden, hidden when shown (mainwindow_log.cpp).
    void onToggleScriptLog();
    // The toolbar's own toggle, as the status bar's notch and the views ask for it: hides
    // it, remembering its rows, or shows it again with them.
    void onToggleToolbar();
    // Tools > Toolbar...: rows, large buttons and alignment.
    void onToolbar();
    // The folder window of the active view panel.
    void onViewFolderWindow();
    // Closes the active document window.
    void onClose();
    // Enables the document commands only while a document window is active.
    void updateDocumentActions();
    // The toolbar's buttons from, and back to, the toolbar settings file
    // (mainwindow_toolbar.cpp). The stored list keeps names that gave no button.
    void buildToolbar();
    void saveToolbarButtons();
    // Adds a button for the command at the toolbar's end and stores its name at `index`
    // (appended when the index is outside the list), then saves the list.
    void addToolbarCommand(QAction *action, const QString &name, int index);
    void onToolbarButtonClicked(const QString &name);
    const QStringList &toolbarCommandNames() const { return m_toolbarCommandNames; }
    int lastToolbarRows() const { return m_lastToolbarRows; }
    // The timeout of alarmCheckTimer: fires the due alarms of the open files; a call
    // that arrives while one runs returns at once.
    void checkItemAlarms();
    // (Re)starts "autoBackupTimer" from "BackupInterval" minutes; stopped at 0 or less.
    void updateAutoBackupTimer();
    // The paths of the open documents, in the order their windows were created.
    QStringList openDocumentPaths() const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

public:

    // Builds the whole menu bar from the language's menu table (mainwindow_menus.cpp).
    void createMenus();

    // Menus, command actions and icons (mainwindow_menus.cpp, mainwindow_menuhints.cpp).
    // The user-interface language; "he" also lays the application out right to left.
    QString languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString &code);
    void loadIconSheets();
    QIcon menuIcon(const QString &sheet, int index) const;
    // The action of a command id (the later one when a table offers it twice), or null.
    QAction *commandAction(CommandId id) const { return m_menus.commandActions.value(id); }
    const QHash<CommandId, QAction *> &commandActions() const { return m_menus.commandActions; }
    const QHash<CommandId, QKeySequence> &defaultShortcuts() const { return m_menus.defaultShortcuts; }
    // Enabled only while a file window is active.
    const QList<QAction *> &documentActions() const { return m_menus.documentActions; }
    const QList<QMenu *> &documentMenus() const { return m_menus.documentMenus; }
    QMenu *menuByPath(const QString &path) const { return m_menus.menu(path); }
    const MenuBuild &menuBuild() const { return m_menus; }
    // Hovering an enabled entry of `menu` or its submenus shows its caption in the status
    // bar; `inheritedIcon` stands in for entries without an icon.
    void installMenuHoverHints(QMenu *menu, const QIcon &inheritedIcon);

    // Commands (mainwindow_dispatch.cpp). Every menu action, shortcut and toolbar button
    // ends here with its id: the read-only and locked-item gates, the form redirects,
    // then the command's row of the dispatch table. Safe with any int.
    void dispatchCommand(int id);
    // Adds (or, with an empty handler, removes) the row of a command and updates the
    // enabled state of its actions.
    void registerCommandRow(CommandId id, CommandDispatcher::Handler handler);
    void registerCommandBlockRow(CommandDispatcher::Block block, CommandDispatcher::SlotHandler handler);
    bool commandHasRow(CommandId id) const { return m_dispatcher.hasRow(id); }
    // The one way a command action is enabled: `enabled` and the command has a row.
    // Actions without a command id (submenus, choices) take `enabled` as it is.
    void setCommandActionEnabled(QAction *action, bool enabled);
    // What the gates look at; until view panels exist nothing acts and the gates pass.
    using GateInputProvider = std::function<CommandGateInput()>;
    void setGateInputProvider(GateInputProvider provider) { m_gateInput = std::move(provider); }

    // The calendar sidebar choices of the Calendar menu, by mode 0..4 (null when the
    // table has no such choice), and the choice handler.
    QAction *sidebarChoice(int mode) const;
    void onSidebarChoice(int mode);
    // "Persistent Sort" under the Column menu; its choices are enabled once a column
    // sort handler is set.
    QMenu *persistentSortMenu() const;
    void setPersistentColumnSortHandler(std::function<void(int)> handler);

    // Keyboard shortcuts (mainwindow_shortcuts.cpp). The keys in force are the menu
    // table's, then the stored overrides of the group "Shortcuts"; Ctrl+Q and
    // Ctrl+Shift+Q always stay on the two date-stamp commands.
    void applyShortcutSettings();
    // Stores changed keys: a key equal to the table's is dropped from the file, an
    // empty one is kept as empty so the command stays without a key.
    bool saveShortcutChanges(const QHash<CommandId, QKeySequence> &changes);
    // Every command back to its table key; the stored overrides are removed.
    bool resetAllShortcuts();
    // The action a key of the command goes to (the one the menu table gave it to).
    QAction *shortcutAction(CommandId id) const;
    void onCustomizeMenu();
    void onKeyboardShortcuts();
    // Chooses and stores the date-stamp format.
    void onDateStampFormat();

    // Help commands.
    void onAbout();
    void onOpenLogsFolder();
    void onReportIssue();
    // Opens a page of the online help ("/introduction") in the browser.
    void openHelpPage(const QString &path);

    // ---- Options dialog and applying options (mainwindow_options.cpp) -------------
    // Tools > Options...: the options dialog on page `tabIndex` (the first page when
    // there is no such page). It writes, applies and saves the options itself on OK.
    void onOptions(int tabIndex = 0, int subTabIndex = -1);
    // View > Language: stores the code and ends the program, since menus and texts
    // are only built in a language at start. The language in use changes nothing.
    void setLanguage(const QString &code);
    // Magic > Transparency...: the window's opacity, followed live, kept on OK.
    void onTransparency();
    // What the options dialog's OK makes take effect, in the order it calls them.
    void applySpellSettings();
    void pushCalendarOptionsToViews();
    // Document windows read this window's options; every calendar a panel makes
    // takes its options and holidays; the notepad tab placement acts on the
    // active document.
    void installViewHooks();
    void pushViewOptionsToOpenDocuments();
    void applyTrayOptions();
    void applyStatusBarOptions();
    // The view panels of one document window: each panel's current view takes the
    // outline background and the alert, mark and label colours.
    void pushOutlineViewOptions(QWidget *fileWindow);
private:
    void registerOptionsCommandRows();
    void syncLanguageChecks();
    // A folder window takes the tooltip options; its rows are rebuilt only when
    // the folder-type or item-count suffix changed.
    void applyFolderTreeTooltips(LarkFolderTree *tree) const;
    // ---- end of options dialog -------------------------------------------------------

Q_SIGNALS:
    // An enabled menu command is under the mouse: its caption without "&", its icon or
    // the nearest enclosing menu's, and the action (the toolbar's navigator button).
    void menuCommandHovered(const QString &text, const QIcon &icon, QAction *action);
    // The toolbar's "All" button asks the active file window to show this notepad.
    void notepadRequested(const QString &name);

public:
    // Settings files of the configuration folder, built afresh on each call
    // (mainwindow_settings.cpp).
    static QString settingsIniPath();
    static QString mruIniPath();
    static QString launchIniPath();
    static QString toolbarIniPath();
    static QString holidaysIniPath();
    static QString apisIniPath();

    // Start-up and the single-instance channel (mainwindow_startup.cpp).
    // A second start handed over a path (absolute, or empty to only come forward):
    // show, raise and activate the window, then open the path.
    void onInstanceMessage(const QString &path);
    // Opens a document named on the command line or by the start-up files.
    void openStartupPath(const QString &path);

    // ---- Documents in windows (mainwindow_windows.cpp), the file commands
    // (mainwindow_file.cpp) and the recent and favourite files (mainwindow_filelists.cpp).
public:
    // Opens the document at path in a sub-window of its own, or only activates the
    // window that already shows it; a file that cannot be opened is reported.
    void openFile(const QString &path);
    // Puts a file window whose document is created or opened into the document area.
    QMdiSubWindow *addFileWindow(LarkFileWindow *window);
    // The file window of the active sub-window; when none is active and there is just
    // one, that one is activated and used.
    LarkFileWindow *activeFileWindow();
    // The file path of the active document, empty without one.
    QString activeFilePath();
    QList<LarkFileWindow *> fileWindows() const;
    // File > New, Open, Save As, Close, Tools > Launch > Email.
    void onNew();
    void onOpen();
    void onSaveAs();
    void onSendMail();
    // True when the window may close; no document ever holds unsaved changes.
    bool confirmSaveBeforeClose(LarkFileWindow *window);
    // The file exists and the program may not write it.
    static bool isFilePhysicallyReadOnly(const QString &path);
    // The document window titles: file name, notepad, " [Read-Only]", " *".
    void updateTitle();
    void refreshDirtyTitle();
    void updateSubWindowTitle(QMdiSubWindow *sub);
    void pushTooltipPrefsToViews();
    // The Window menu's document entries, and its arrangements.
    void updateWindowMenu();
    // The Calendar and Phone menus show while the active panel shows those views.
    void updateSideViewMenus();
    void cascadeSubWindows();
    void tileSubWindowsSideBySide();
    void tileSubWindowsStacked();
    // Taskbar tabs per document exist only on Windows; elsewhere these keep titles.
    void syncTaskbarTabs();
    void activateTaskbarTab(QMdiSubWindow *sub);
    void unregisterTaskbarTabs();
    void scheduleSubWindowActivated();

    const QStringList &recentFiles() const { return m_recentFiles; }
    const QStringList &favoriteFiles() const { return m_favoriteFiles; }
    void loadRecentFiles();
    void loadFavorites();
    bool saveRecentFiles();
    bool saveFavorites();
    void addRecentFile(const QString &path);
    void onAddCurrentFileToFavorites();
    void rebuildRecentMenu();
    void rebuildFavoritesMenu();

private:
    static LarkFileWindow *fileWindowOf(const QMdiSubWindow *sub);
    static QString currentNotepadNameOf(const LarkFileWindow *window);
    static bool isCurrentViewReadOnly(const LarkFileWindow *window);
    static LarkGid currentItemOf(const LarkFileWindow *window);
    void applyFolderPanelWidth(LarkFileWindow *window);
    void saveNotepadsOf(LarkFileWindow *window);
    void registerFileCommandRows();
    void wireDocumentMenus();
    static void removeEntriesWithData(QMenu *menu);
    void tileSubWindows(bool sideBySide);
    void rebuildFileListMenu(QMenu *menu, QAction *marker, const QStringList &paths, bool afterMarker);
    QMdiSubWindow *subWindowOf(const LarkFileWindow *window) const;
    void closeSubWindow(QMdiSubWindow *sub, bool takeCheckpoint);
    void applyReadOnlyOnOpen(LarkFileWindow *window, bool readOnly);
    void finishOpenCommand(const QString &path);
    bool replaceWithNewDocument(const QString &path, const QString &languageCode);
    void onSubWindowActivated(QMdiSubWindow *sub);
    QStringList m_recentFiles;
    QStringList m_favoriteFiles;
    bool m_activationPending = false;
    bool m_lastDirtyState = false;
    // ---- end of documents in windows

    // ---- Calendar menu: adding appointments, ticklers and related dates
    // (mainwindow_calendaradd.cpp). Each dialog's result is one undoable edit.
public:
    void onAddAppointment();
    void onAddMultiDayAppointment();
    void onAddTickler();
    void onAddRelatedDate();
    void onShowRelatedDates();
private:
    void registerCalendarAddCommandRows();
    // The new item in the active document, or 0 with the failure in the status bar.
    LarkGid addDatedItemToActiveDocument(const QString &text, LarkGid folder, const DateValue &value,
                                         bool addToFolderList);
    // The active document and the item its related dates belong to; false, after
    // telling the user when no item is chosen.
    bool relatedDatesTarget(LarkDocument **document, LarkGid *item);
    // ---- end of the Calendar menu's adds

private:
    void showMenuHint(const QString &text);

    QString m_languageCode = QStringLiteral("en");
    IconSheets m_iconSheets;
    MenuBuild m_menus;

    void registerBuiltInCommandRows();
    void registerShortcutCommandRows();
    void collectShortcutActions();
    void keepWindowShortcuts();
    bool flushShortcutSettings(QSettings &settings);
    QHash<CommandId, QPointer<QAction>> m_shortcutActions;
    void wireMenus();
    void setupSidebarChoices(QMenu *calendar);
    void refreshCommandActionStates();
    CommandDispatcher m_dispatcher;
    GateInputProvider m_gateInput;
    QList<QPointer<QAction>> m_allCommandActions;
    QList<QPointer<QAction>> m_sidebarChoices; // five slots, by mode
    QPointer<QMenu> m_persistentSortMenu;
    std::function<void(int)> m_persistentSortHandler;

    // Construction steps and the window state (mainwindow.cpp).
    void buildCentralWidget();
    void buildLogDock();
    void readLanguageSetting();
    void restoreWindowGeometry();
    void saveWindowGeometry();
    void createHolidayEngine();
    void applyStartupCheckStates();
    void addWindowShortcuts();
    void onShowLevelsShortcut(int digit);
    void onFolderMenuShortcut();
    void saveActiveFiles();

    LarkOptions m_options;
    QWidget *m_central = nullptr;
    QVBoxLayout *m_centralLayout = nullptr;
    LarkToolbar *m_toolbar = nullptr;
    QStringList m_toolbarCommandNames;
    int m_lastToolbarRows = 0;
    void onToolbarButtonDropped(const QString &name, int index);
    void onToolbarButtonRemoved(const QString &name);
    void updateToolbarButtonStates();
    QMdiArea *m_mdiArea = nullptr;
    QFrame *m_separator = nullptr;
    LarkStatusBar *m_statusBar = nullptr;
    QDockWidget *m_logDock = nullptr;
    LarkLogPane *m_logPane = nullptr;
    HolidayEngine *m_holidayEngine = nullptr;
    QList<CustomHoliday> m_customHolidays;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QTimer *m_alarmCheckTimer = nullptr;
    QTimer *m_autoBackupTimer = nullptr;
    bool m_quitRequested = false;
    bool m_checkingAlarms = false;
};
