#pragma once

#include <QAbstractNativeEventFilter>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <utility>

#include "commands/commanddispatcher.h"
#include "commands/commandgates.h"
#include "commands/iconsheets.h"
#include "commands/menubuilder.h"
#include "cloudsync/calendarsyncsettings.h"
#include "model/larkgid.h"
#include "model/phoneform.h"
#include "settings/customholidays.h"
#include "settings/options.h"

class DialogGoogleOAuth;
class HolidayEngine;
class LarkCalendarView;
class LarkDocument;
struct DateValue;
class LarkFileWindow;
class LarkFolderTree;
class LarkGridCore;
class LarkLogPane;
class LarkStatusBar;
class LarkFormView;
class LarkToolbar;
class LarkViewPanel;
struct NaturalDateResult;
struct LarkFolder;
// folder commands and context menus
struct LarkNotepad;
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
// the result of a backup checkpoint (storage/backupcheckpoint.h)
enum class BackupCheckpointResult;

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
    // A tool-window form on the active panel's view showing the phone form;
    // null without an active document window.
    LarkFormView *openViewByForm(int formId);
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
    // Item > Hoist and Item > Select on the active panel's view (mainwindow_hoist.cpp).
    void onHoist();
    void onUnhoist();
    void onRehoist();
    void onHoistUp();
    void onSelectCurrentItem();
    void onSelectAllItem();
    void onSelectAllSibling();
    void onSelectAllChildren();
    void onSelectAllItemNotFiltered();
    void onSelectVisibleItems();
    void onSelectSameLevelItems();
    void onSelectBiggerLevelItems();
    void onSelectSmallerLevelItems();
    void onInvertItemSelection();
    void registerHoistCommandRows();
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
    // The same from a menu table file of the caller's choice.
    void createMenusFrom(const QString &path);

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

    // ---- editing commands (mainwindow_edit.cpp) --------------------------------------
    // Edit > Undo: an open cell edit with changes is only cancelled; otherwise the
    // document's last edit is undone (a second Undo redoes it).
    void onUndo();
    // Types the current date and time into the open cell editor.
    void onInsertDateStamp();
    // Edit > Delete Items: the acting view's selection goes to its panel's delete.
    void onDeleteItems();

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
    // Magic > Usage...: the machine's and the program's memory and what every open
    // document holds, in a read-only report (mainwindow_usage.cpp).
    void onUsage();
    QString usageReportHtml() const;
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

    // ---- Notepad commands (mainwindow_notepads.cpp) ----------------------------------
public:
    // View > Notepads > New, Manage and Copy, and View > Choose Notepad Folders, on the
    // active document; each returns quietly without one.
    void onNewNotepad();
    void onManageNotepads();
    void onCopyNotepad();
    void onChooseNotepadFolders();
    // The current notepad's folder list: a folder put in at position (negative: after
    // the last folder showing a real item), or taken out after a question.
    void addFolderToView(LarkGid folder, int position);
    void removeFolderFromView(LarkGid folder);
    // Deletes the blank items at the end of the current notepad's folder sections.
    void trimTrailingEmptyItems(bool onlyWithMoreThanTwoFolders, bool ensureTrailingItems);
    // "TabColor1" to "TabColor4" by number; any other number gives the first.
    QColor defaultTabColor(int number) const;
    // The submenus listing the active document's notepads, phone forms and
    // bookmarks, filled each time they open (mainwindow_listmenus.cpp).
    void fillNotepadMenu(QMenu *menu);
    void fillPhoneFormMenu(QMenu *menu);
    // go: the Goto submenu, else the Set one; global: the program's 26 slots, else
    // the document's nine.
    void fillBookmarkMenu(QMenu *menu, bool go, bool global);
    // Makes an existing form the active one and stores the forms; false, with the
    // model as before and a status message, when the file refused them.
    bool setActivePhoneForm(qint32 id);
    // Phone > New Form and Manage Forms on the active document
    // (mainwindow_phoneforms.cpp).
    void onNewPhoneForm();
    void onManagePhoneForms();
    // Installs the forms and the active id in the model and writes them in one
    // transaction; when the file refuses, the model is as before, nothing is
    // signalled and the status bar says so.
    bool storePhoneForms(LarkDocument &document, const QList<PhoneForm> &forms, qint32 activeId);
private:
    void registerNotepadCommandRows();
    void registerPhoneFormCommandRows();
    void wireNotepadRequests(LarkFileWindow *window);
    void wireListMenus();
    // ---- end of notepad commands
    // ---- Backups, file properties, the manage dialogs and templates
    // (mainwindow_backup.cpp)
public:
    // File > Save: every edit is already in the file, so Save moves the write-ahead
    // log into it and takes a backup checkpoint.
    void onSave();
    // A checkpoint of the window's document with its keep count and backup folder;
    // a failure is logged and shown in the status bar. Disabled without a document.
    BackupCheckpointResult createBackupCheckpoint(LarkFileWindow *window);
    // The timeout of "autoBackupTimer": a checkpoint of every open document.
    void onAutoBackupTimeout();
    // File > Database > Open Backup Folder.
    void onOpenBackupFolder();
    // File > Properties...: the active document's backup settings.
    void onFileProperties();
    // Open Recent > Manage... and Open Favorites > Manage Favorites...: the lists,
    // the start-up mode and start-up files, applied when the dialog is accepted.
    void onManageRecentFiles();
    void onManageFavorites();
    // File > New > Manage Templates...
    void onManageTemplates();
private:
    void registerBackupCommandRows();
    void runManageFilesDialog();
    // ---- end of backups

    // ---- The window follows the active document: binding (mainwindow_binding.cpp),
    // the side views (mainwindow_sideviews.cpp), the view toggles
    // (mainwindow_viewtoggles.cpp), the menu states (mainwindow_menurefresh.cpp) and
    // the Folder menu (mainwindow_foldermenu.cpp).
public:
    // The current view panel of the active file window, or null.
    LarkViewPanel *activeViewPanel();
    // Every panel of every file window (sub-windows in creation order), or of one.
    void forEachViewPanel(const std::function<void(LarkViewPanel *)> &fn) const;
    static void forEachViewPanelOf(const LarkFileWindow *window, const std::function<void(LarkViewPanel *)> &fn);
    // Connects the panel's signals to this window; twice for one panel connects once.
    void bindActiveViewPanel(LarkViewPanel *panel);
    LarkViewPanel *boundViewPanel() const;
    // The Calendar and Phone menus and their commands, as the active panel shows them.
    void updateCalendarPhoneMenus();
    // View > Add View to Window: the open notepads of the active document.
    void populateAddViewMenu();
    // The side views of the active panel.
    void onAddViewCalendar();
    void onAddViewPhonebook();
    void onRemoveView();
    void onToggleNotesPane();
    // Both paired-view options at once, saved, with the active panel following them.
    void setCalendarPhonePaired(bool on);
    // Re-applies the active notepad's folders to the current panel and refreshes it.
    void refreshActiveNotepad(const QString &reason, bool refreshView, bool syncTree);
    // View > Set Read-Only: the current view of the active panel.
    void onToggleReadOnly();
    void setNotepadTabPosition(int position);
    // The states of the menus that set them as they open; also recomputed, at most
    // once per turn of the event loop, whenever the document, notepad, focused view,
    // current item or selection changes, so no shortcut keeps a stale state.
    void refreshViewMenu();
    void refreshEditMenu();
    void refreshToolsMenu();
    void refreshStyleMenu();
    void refreshFontMenu();
    void refreshSizeMenu();
    void refreshPhoneMenu();
    void refreshCalendarMenu();
    // The Item menu: adds, moves, split, join and item information by the item under
    // the user's hands (mainwindow_itemmenu.cpp).
    void refreshItemMenu();
    // Column > Alignment, Vertical Alignment and Word Wrap on the acting view's
    // current column (mainwindow_columns.cpp).
    void setColumnAlignment(int align);
    void setColumnVerticalCentre(bool centre);
    void onToggleColumnWordWrap();
    static QString columnChangeFailedText();
    // The Column menu for one column of one view (mainwindow_columnmenu.cpp): popped
    // up from a column title, or opened from the menu bar for the focused view's
    // current column. The target lasts until a turn after the menu hides.
    void refreshColumnMenu();
    void popupColumnMenu(LarkGridCore *view, int column, QPoint globalPos);
    LarkGridCore *columnMenuView() const;
    int columnMenuColumn() const { return m_columnMenuColumn; }
    // A date (type 1) or number (type 2) format picked for a folder.
    void setFolderFormat(LarkGid folder, int type, int format);
    void refreshMenuStates();
    void scheduleMenuStateRefresh();
    // The top-level "Folder" menu of the menu table (none in the shipped tables):
    // its two fixed entries, then every folder of the active document.
    QMenu *folderMenu() const;
    void rebuildFolderMenu();
    void onNavigatorButtonClicked();
    // A folder's entry: two blanks per level, the name, the type's suffix.
    static QString folderMenuEntryText(const LarkFolder &folder, int depth);
    // Where a folder change of the folder window failed to be written.
    static QString folderWriteFailedText();
private:
    LarkFileWindow *fileWindowOfPanel(const LarkViewPanel *panel) const;
    void connectPanelSignals(LarkViewPanel *panel);
    void connectFolderTreeSignals(LarkViewPanel *panel);
    void applyCalendarBinding(LarkViewPanel *panel);
    void onFolderTreeRenamed(LarkViewPanel *panel, LarkGid gid, const QString &name);
    void onFolderTreeAdded(LarkViewPanel *panel, LarkGid gid);
    void onFoldersRelinked(LarkViewPanel *panel);
    void onPanelFolderTypeChanged(LarkViewPanel *panel, LarkGid gid, int type);
    void onShowFolderColumnAdded(LarkViewPanel *panel, LarkGid gid);
    void onViewFolderRequested(LarkViewPanel *panel, LarkGid gid);
    void afterFolderWrite(LarkFileWindow *window, bool ok);
    void registerBindingCommandRows();
    void registerColumnCommandRows();
    void wireColumnMenu();
    void wireMenuRefreshHandlers();
    void onGoPaneLeftRight();
    void onGoPaneTopBottom();
    void onToggleNotepad2();
    QPointer<LarkViewPanel> m_boundViewPanel;
    QPointer<QMdiSubWindow> m_handledSubWindow;
    QPointer<QMenu> m_folderMenu;
    bool m_menuStatePending = false;
    QPointer<LarkGridCore> m_columnMenuView;
    int m_columnMenuColumn = -1;
    QString m_columnFormatTitle;
    // ---- end of the window following the active document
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

    // ---- Calendar commands (mainwindow_calendar.cpp) ------------------------------
public:
    // The calendar a calendar command acts on, and the panel it belongs to:
    // the calendar holding the focus, else the active panel's when it shows
    // its calendar, else the first other panel of the window that does.
    static std::pair<LarkViewPanel *, LarkCalendarView *> findCalendarTarget(LarkFileWindow *window);
    // Calendar > Go to Date: the month grid on the calendar's date.
    void onGoToDate();
    // Calendar > Type a Date: the line read, then the calendar moved to its
    // date or an appointment made there.
    void onNaturalDate();
    // Makes the appointment an accepted line asks for in Appointments and
    // moves the calendar to it; false, with a message and nothing changed,
    // when the document refused the write.
    // view may be null: the appointment is made all the same.
    bool addNaturalDateAppointment(LarkDocument *document, LarkCalendarView *view, const NaturalDateResult &parsed);
private:
    void registerCalendarCommandRows();
    // ---- end of calendar commands

    // ---- Folder commands, the editor's inserts, column layout and the right-click
    // menus (mainwindow_folders.cpp, mainwindow_columns.cpp, mainwindow_contextmenus.cpp)
public:
    void onNewFolder();
    void onRemoveFolder();
    void onToggleHomeFolder();
    // Asks for the name, then renames.
    void renameFolder(LarkGid gid);
    // Trimmed; an empty or unchanged name changes nothing.
    void renameFolder(LarkGid gid, const QString &name);
    void deleteFolder(LarkGid gid, bool ask, bool takeSnapshot);
    // Several folders selected in the folder window: all of them, after one
    // question; else the one asked for.
    void onFolderDeleteRequested(LarkGid gid);
    // The file's notepads with the open ones' present state.
    static QList<LarkNotepad> collectFileNotepads(LarkFileWindow *window);
    void onColumnWidth();
    void onToggleColumnTitleWrap();
    void onToggleGridLines();
    // A modal number question; *ok tells whether it was accepted.
    int promptInteger(const QString &title, const QString &label, int value, int minimum, int maximum, int step,
                      bool *ok);
    // The item menu, built for one right click; the caller owns it.
    QMenu *createItemContextMenu();
    void showItemContextMenu(QPoint globalPos);
    void showCalendarContextMenu(QPoint globalPos);
    static QString captionOfItemText(const QString &text);

    // The program's own bookmarks, into any document; absent until set or loaded.
    struct GlobalBookmark
    {
        LarkGid itemGid = 0;
        QString documentPath;
        qint32 notepadId = -1;
        QString name;
    };
    const QHash<int, GlobalBookmark> *globalBookmarks() const { return m_hasGlobalBookmarks ? &m_globalBookmarks : nullptr; }
    void setGlobalBookmark(int slot, const GlobalBookmark &bookmark);
    // " - " and the name, else the document's file name; empty for an empty slot.
    QString globalBookmarkCaptionSuffix(int slot, bool go = false) const;
private:
    void registerFolderCommandRows();
    void connectFolderCommandSignals(LarkViewPanel *panel);
    void connectContextMenuSignals(LarkViewPanel *panel);
    void renameFolderInWindow(LarkFileWindow *window, LarkGid gid, const QString &name);
    void askFolderNameIn(LarkFileWindow *window, LarkGid gid);
    void folderDeleteRequestedIn(LarkFileWindow *window, LarkGid gid);
    bool deleteFolderIn(LarkFileWindow *window, LarkGid gid, bool ask, bool takeSnapshot);
    QAction *addContextCommand(QMenu *menu, const QString &caption, CommandId id);
    QHash<int, GlobalBookmark> m_globalBookmarks;
    bool m_hasGlobalBookmarks = false;
    // ---- end of folder commands and right-click menus
    // ---- The document's filters, touch-ups, label sets and forms in the Tools and
    // Format menus (mainwindow_doclists.cpp)
public:
    void fillFilterMenu(QMenu *menu);
    void fillTouchUpMenu(QMenu *menu);
    void fillOutlineLabelMenu(QMenu *menu);
    // Tools > Add New Item by Form and Apply Form to Items.
    void fillFormPickMenu(QMenu *menu);
    // The active notepad numbers its outline by the set; false, with a message,
    // when the notepad could not be saved.
    bool useOutlineLabelSet(int setId);
private:
    void wireDocumentListMenus();
    // ---- end of the document's lists
    // ---- phone book commands (mainwindow_phone.cpp)
public:
    // The saved phone-book search options (all but the fields searched, which
    // each phone book keeps for itself); keeping them saves the options.
    void readPhoneSearchOptions(struct PhoneSearchOptions *options) const;
    void keepPhoneSearchOptions(const struct PhoneSearchOptions &options);
    // The current panel's phone book shows every contact.
    bool isShowingAllNames();
private:
    void registerPhoneCommandRows();
    void onPhoneSearchOptions();
    void onShowAllNames();
    void onDialPhone();
    void onNewName();
    // The form place and visibility of every phone book of every document
    // window, saved in the options.
    void setPhoneFormOnRightMode(bool onRight);
    void onTogglePhoneHideForm();
    // ---- end of phone book commands

    // ---- Calendar logins and their secrets (mainwindow_cloudsync.cpp) -----------------
public:
    // The calendar sync settings, read once at start from the calendar API settings file.
    const CalendarSyncSettings &calendarSyncSettings() const { return m_calendarSync; }
    void loadCalendarSyncSettings();
    // Writes the settings; on failure the user is told, and the values stay in effect
    // for this run. Tells the user once per run when no keyring took a secret.
    bool saveCalendarLoginSettings();
    // Magic > Online APIs > OAuth Logins...
    void onApiGoogleKey();
    // The login dialog of a sync run that misses a login value: true when the user
    // accepted (the values are then saved, or in effect for this run when the file
    // could not be written, which the user was told).
    bool promptCalendarLogin();
    // Once per run, after no keyring took a calendar secret: a warning box when asBox,
    // else the status bar.
    void tellIfCalendarSecretsInMemory(bool asBox);
private:
    void registerCloudSyncCommandRows();
    // The login dialog on the settings in memory, with the configured redirect addresses.
    DialogGoogleOAuth *createCalendarLoginDialog();
    // Runs it; when accepted (true), takes the values back and saves them.
    bool runCalendarLoginDialog(DialogGoogleOAuth &dialog, bool *saved);
    CalendarSyncSettings m_calendarSync;
    // ---- end of calendar logins

private:
    void showMenuHint(const QString &text);

    QString m_languageCode = QStringLiteral("en");
    IconSheets m_iconSheets;
    MenuBuild m_menus;

    void registerBuiltInCommandRows();
    void registerEditCommandRows();
    void registerShortcutCommandRows();
    // the item form and the notes pane
    void registerFormCommandRows();
    void wireFormMenus();
    void fillViewByFormMenu();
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

// The folder a document window's backup checkpoints go to: its "BackupPath" when that
// names an existing folder, else the folder of its file; empty without a document.
QString backupFolderForFile(const LarkFileWindow *window);
