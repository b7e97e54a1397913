#pragma once

#include <QAbstractNativeEventFilter>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

#include "commands/commanddispatcher.h"
#include "commands/commandgates.h"
#include "commands/commandhost.h"
#include "commands/iconsheets.h"
#include "commands/menubuilder.h"
#include "find/ui/analysiscommands.h"
#include "app/spellmenucontext.h"
#include "clipboard/ui/clipboardcommandrows.h"
#include "cloudsync/calendarsyncsettings.h"
#include "items/ui/globalbookmarks.h"
#include "items/ui/itemcommandhost.h"
#include "items/ui/itemcommands.h"
#include "model/larkgid.h"
#include "model/phoneform.h"
#include "interchange/maintenance/ui/maintenancecommands.h"
#include "interchange/ui/csvimportcommands.h"
#include "printing/ui/printcommands.h"
#include "settings/customholidays.h"
#include "settings/options.h"
#include "views/viewhost.h"

class DialogAlarmNotify;
class DialogTimeLogger;
class DialogCrossTab;
class DialogMergeValues;
struct TransferRequest;
class DialogGoogleOAuth;
struct AlarmAnnouncement;
class EcoImportSource;
class OAuthCalendarClientBase;
class HolidayEngine;
class LarkCalendarView;
class LarkDocument;
class LarkModel;
struct Bookmark;
struct DateValue;
class LarkFileWindow;
class LarkFolderTree;
class LarkGridCore;
class LarkCellEditor;
class LarkNotesView;
class LarkOutlineView;
struct LarkNode;
struct TouchUp;
struct OutlineLabelSet;
struct SavedFilter;
class LarkLogPane;
struct LarkSpellHit;
class ScriptHost;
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

// The geometry of the very first start, with no stored size: nine tenths of the
// available area (so the calendar's side columns and the phone book's index fit,
// with room for the window frame), centred in it.
RestoredWindowGeometry firstWindowGeometry(const QRect &available);

// The program's one main window. Its members are spread over several source files
// (mainwindow.cpp for construction and teardown, mainwindow_<topic>.cpp for the rest).
class MainWindow : public QMainWindow,
                   public QAbstractNativeEventFilter,
                   public ViewHost,
                   public CommandHost,
                   public ItemCommandHost,
                   public BackupHost,
                   public CsvImportHost,
                   public PrintCommandHost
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
    void registerCustomHolidays();
    const QList<CustomHoliday> &customHolidays() const { return m_customHolidays; }

    // Window parts.
    QMdiArea *mdiArea() const { return m_mdiArea; }
    LarkToolbar *toolbarWidget() const { return m_toolbar; }
    LarkStatusBar *statusBarWidget() const { return m_statusBar; }
    QDockWidget *logDock() const { return m_logDock; }
    LarkLogPane *logPane() const { return m_logPane; }
    HolidayEngine *holidayEngine() const override { return m_holidayEngine; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QTimer *alarmCheckTimer() const { return m_alarmCheckTimer; }
    QTimer *autoBackupTimer() const { return m_autoBackupTimer; }

    // The transient message of the status bar; 0 keeps it until the next one.
    void showStatusMessage(const QString &text, int timeoutMs) override;
    QWidget *commandDialogParent() override { return this; }
    void setCommandChecked(CommandId id, bool checked) override;

    // The tray icon is in use: the option is on and the desktop offers a tray. Only then
    // do minimise-to-tray, close-to-tray and start-in-the-tray apply.
    bool trayIconActive() const;
    // Closing quits even when closing to the tray is on (File > Exit, the tray's exit,
    // a language change).
    bool quitRequested() const { return m_quitRequested; }

    // Tools > Restore All Alerts: every suppressed message box and dialog shows again.
    void onRestoreAlerts();

    // The script log dock: shown when hidden, hidden when shown (mainwindow_log.cpp).
    void onToggleScriptLog();
    // The toolbar's own toggle, as the status bar's notch and the views ask for it: hides
    // it, remembering its rows, or shows it again with them.
    void onToggleToolbar();
    // Tools > Toolbar...: rows, large buttons and alignment.
    void onToolbar();
    // Closes the active document window.
    void onClose();
    // Enables the document commands only while a document window is active.
    void updateDocumentActions();
    void saveToolbarButtons();
    void onToolbarButtonClicked(const QString &name);
    const QStringList &toolbarCommandNames() const { return m_toolbarCommandNames; }
    int lastToolbarRows() const { return m_lastToolbarRows; }
    // The timeout of alarmCheckTimer: fires the due alarms of the open files, in the
    // order their windows were opened, and announces them; a call that arrives while
    // one runs returns at once. Reads a file only when its schedule says an alarm is due.
    void checkAlarms();
    // Brings the item of the file into view: its window activated, the notepad that
    // shows it (or the calendar, for a dated item) chosen and the item made current.
    void goToItemInFile(LarkFileWindow *window, LarkGid gid);
    // The logger's Done: the hours go to the item of the file it was opened on.
    void logTimeToItem(const QPointer<LarkFileWindow> &window, LarkGid itemGid, int elapsedSeconds, int logTarget);
    DialogTimeLogger *timeLogger() const;
    DialogCrossTab *crossTab() const;
    // (Re)starts "autoBackupTimer" from "BackupInterval" minutes; stopped at 0 or less.
    void updateAutoBackupTimer();
    // The paths of the open documents, in the order their windows were created.
    QStringList openDocumentPaths() const;

    // Builds the whole menu bar from the language's menu table (mainwindow_menus.cpp).
    void createMenus();
    // The same from a menu table file of the caller's choice.
    void createMenusFrom(const QString &path);

    // Menus, command actions and icons (mainwindow_menus.cpp, mainwindow_menuhints.cpp).
    // The user-interface language; "he" also lays the application out right to left.
    QString languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString &code);
    void addEmptyAreaHint();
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
    // What a command acts on now: the active view panel's focused view (else its
    // current view) with its selection, current item, lock and read-only flag, and the
    // active document (mainwindow_commandcontext.cpp). Built afresh for each dispatch.
    CommandContext commandContext();
    // What the gates look at: commandContext() unless a caller puts another in its place.
    using GateInputProvider = std::function<CommandGateInput()>;
    void setGateInputProvider(GateInputProvider provider) { m_gateInput = std::move(provider); }

    // The calendar sidebar choices of the Calendar menu, by mode 0..4 (null when the
    // table has no such choice), and the choice handler.
    QAction *sidebarChoice(int mode) const;
    // "Persistent Sort" under the Column menu; its choices are enabled once a column
    // sort handler is set.
    QMenu *persistentSortMenu() const;
    void setPersistentColumnSortHandler(std::function<void(int)> handler);
    // The action a key of the command goes to (the one the menu table gave it to).
    QAction *shortcutAction(CommandId id) const;
    void onCustomizeMenu();

    // ---- editing commands (mainwindow_edit.cpp) --------------------------------------
    void undo(const CommandContext &context);
    void deleteItems(const CommandContext &context);

    // ---- Options dialog and applying options (mainwindow_options.cpp) -------------
    // Tools > Options...: the options dialog on page `tabIndex` (the first page when
    // there is no such page). It writes, applies and saves the options itself on OK.
    void onOptions(int tabIndex = 0, int subTabIndex = -1);
    // View > Language: stores the code and ends the program, since menus and texts
    // are only built in a language at start. The language in use changes nothing.
    void setLanguage(const QString &code);
    QString usageReportHtml() const;
    // What the options dialog's OK makes take effect, in the order it calls them.
    void applySpellSettings();
    void pushCalendarOptionsToViews();
    void pushViewOptionsToOpenDocuments();
    void applyTrayOptions();
    void applyStatusBarOptions();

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
    // Opens the document at path in a sub-window of its own, or only activates the
    // window that already shows it; a file that cannot be opened is reported.
    void openFile(const QString &path);
    // The file window of the active sub-window; when none is active and there is just
    // one, that one is activated and used.
    LarkFileWindow *activeFileWindow();
    QList<LarkFileWindow *> fileWindows() const;
    // File > New, Open, Save As, Close, Tools > Launch > Email.
    void onNew();
    void onOpen();
    void onSaveAs();
    void onSendMail();
    // Looks whether each open document's file is still at its path; one that
    // was deleted or moved away is said once, made read-only, and offered
    // Save As. Runs when the program comes to the front and a document
    // window is activated; a write that finds it first says the same.
    void checkOpenDocumentFiles();
    // The file exists and the program may not write it.
    static bool isFilePhysicallyReadOnly(const QString &path);
    // The document window titles: file name, notepad, " [Read-Only]", " *".
    void updateTitle();
    void pushTooltipPrefsToViews();

    const QStringList &recentFiles() const { return m_recentFiles; }
    const QStringList &favoriteFiles() const { return m_favoriteFiles; }
    void addRecentFile(const QString &path);
    void onAddCurrentFileToFavorites();
    void rebuildRecentMenu();

    // ---- File > New > Import from Ecco Pro (mainwindow_ecco.cpp) ----------------------
    // Where the command gets its reader of Ecco files; tests put stand-ins here. Empty:
    // the program's own.
    using EccoImportSourceFactory = std::function<std::unique_ptr<EcoImportSource>()>;
    void setEccoImportSourceFactory(EccoImportSourceFactory factory) { m_eccoSourceFactory = std::move(factory); }

    // ---- Notepad commands (mainwindow_notepads.cpp) ----------------------------------
    // View > Notepads > New, Manage and Copy, and View > Choose Notepad Folders, on the
    // active document; each returns quietly without one.
    void onNewNotepad();
    void onManageNotepads();
    void onCopyNotepad();
    // The current notepad's folder list: a folder put in at position (negative: after
    // the last folder showing a real item), or taken out after a question.
    void addFolderToView(LarkGid folder, int position);
    void removeFolderFromView(LarkGid folder);
    // "TabColor1" to "TabColor4" by number; any other number gives the first.
    QColor defaultTabColor(int number) const;
    // Makes an existing form the active one and stores the forms; false, with the
    // model as before and a status message, when the file refused them.
    bool setActivePhoneForm(qint32 id);
    // Phone > New Form and Manage Forms on the active document
    // (mainwindow_phoneforms.cpp).
    void onNewPhoneForm();
    void onManagePhoneForms();

    // ---- Backups, file properties, the manage dialogs and templates
    // (mainwindow_backup.cpp)
    // File > Save: every edit is already in the file, so Save moves the write-ahead
    // log into it and takes a backup checkpoint.
    void onSave();
    // A checkpoint of the window's document with its keep count and backup folder;
    // a failure is logged and shown in the status bar. Disabled without a document.
    BackupCheckpointResult createBackupCheckpoint(LarkFileWindow *window) override;
    // The desktop's file browser on a folder (Open Backup Folder).
    bool showFolder(const QString &folder) override;
    // The timeout of "autoBackupTimer": a checkpoint of every open document.
    void onAutoBackupTimeout();
    // File > Database > Open Backup Folder.
    void onOpenBackupFolder();
    // File > Properties...: the active document's backup settings.
    void onFileProperties();
    // Open Recent > Manage... and Open Favorites > Manage Favorites...: the lists,
    // the start-up mode and start-up files, applied when the dialog is accepted.
    void onManageRecentFiles();
    // File > New > Manage Templates...
    void onManageTemplates();

    // ---- The window follows the active document: binding (mainwindow_binding.cpp),
    // the side views (mainwindow_sideviews.cpp), the view toggles
    // (mainwindow_viewtoggles.cpp), the menu states (mainwindow_menurefresh.cpp) and
    // the Folder menu (mainwindow_foldermenu.cpp).
    // The current view panel of the active file window, or null.
    LarkViewPanel *activeViewPanel();
    static void forEachViewPanelOf(const LarkFileWindow *window, const std::function<void(LarkViewPanel *)> &fn);
    LarkViewPanel *boundViewPanel() const;
    // The Calendar and Phone menus and their commands, as the active panel shows them.
    void updateCalendarPhoneMenus();
    // Both paired-view options at once, saved, with the active panel following them.
    void setCalendarPhonePaired(bool on);
    // Re-applies the active notepad's folders to the current panel and refreshes it.
    void refreshActiveNotepad(const QString &reason, bool refreshView, bool syncTree);
    void refreshEditMenu();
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
    // A folder's entry: two blanks per level, the name, the type's suffix.
    static QString folderMenuEntryText(const LarkFolder &folder, int depth);
    // Where a folder change of the folder window failed to be written.
    static QString folderWriteFailedText();

    // ---- Column menu: new and existing columns, removing, moving and the
    // persistent sort (items/ui/columncommands.cpp). Each is one undoable edit of
    // the folders and every notepad of the file; a refused write leaves the file,
    // the model, the notepad, the view and the undo state as they were.
    // 0 none, 1 up, 2 down; any other value counts as none.
    void onPersistentColumnSort(int mode);

    // ---- Column > Properties and the folder window's Properties
    // (mainwindow_folderproperties.cpp). One apply is one undoable edit: the
    // folder's fields, choices and rules, and the notepad's display mode, are
    // stored all together or not at all.
    static QString folderPropertiesFailedText();

    // ---- Column > Transfer Column Values and the folder window's Transfer
    // Folder Values (mainwindow_transfer.cpp): one undoable edit.
    static QString transferFailedText();

    // ---- Calendar commands (mainwindow_calendar.cpp) ------------------------------
    // The calendar a calendar command acts on, and the panel it belongs to:
    // the calendar holding the focus, else the active panel's when it shows
    // its calendar, else the first other panel of the window that does.
    static std::pair<LarkViewPanel *, LarkCalendarView *> findCalendarTarget(LarkFileWindow *window);
    // Makes the appointment an accepted line asks for in Appointments and
    // moves the calendar to it; false, with a message and nothing changed,
    // when the document refused the write.
    // view may be null: the appointment is made all the same.
    bool addNaturalDateAppointment(LarkDocument *document, LarkCalendarView *view, const NaturalDateResult &parsed);

    // ---- Calendar > Navigate steps and the sidebar's calendar (mainwindow_calendarnav.cpp)
    // The calendar the Calendar menu speaks of: the active panel's right-side
    // calendar while it shows, else the panel's own in calendar mode; null without.
    LarkCalendarView *activeCalendar();

    // ---- Folder commands, the editor's inserts, column layout and the right-click
    // menus (mainwindow_folders.cpp, mainwindow_columns.cpp, mainwindow_contextmenus.cpp)
    void onNewFolder();
    // Asks for the name, then renames.
    void renameFolder(LarkGid gid);
    // Trimmed; an empty or unchanged name changes nothing.
    void renameFolder(LarkGid gid, const QString &name);
    void deleteFolder(LarkGid gid, bool ask, bool takeSnapshot);
    // The file's notepads with the open ones' present state.
    static QList<LarkNotepad> collectFileNotepads(LarkFileWindow *window);
    // The item menu, built for one right click; the caller owns it. With a valid
    // context of a misspelt word it opens with the "Spell" submenu.
    QMenu *createItemContextMenu(const SpellMenuContext &spell = SpellMenuContext());
    void showItemContextMenu(QPoint globalPos);

    // The program's own bookmarks, into any document; absent until set or loaded.
    using GlobalBookmark = ::GlobalBookmark;
    const QHash<int, GlobalBookmark> *globalBookmarks() const { return m_globalBookmarks.table(); }
    void setGlobalBookmark(int slot, const GlobalBookmark &bookmark) { m_globalBookmarks.set(slot, bookmark); }

    // ---- Character formatting and touch-ups (mainwindow_formatting.cpp,
    // mainwindow_touchups.cpp)
    // 1 bold, 2 italic, 4 underline, 16 strike-out, 32 superscript, 64 subscript;
    // 255 plain.
    void toggleFormatFlag(int flag);
    void applyFontFamily(const QString &family);
    void applyFontSize(int points);
    void applyTextColor(const QColor &color);
    void addRecentFont(const QString &family);
    void rebuildFontMenu();
    void applyTouchUp(const TouchUp &touchUp);

    // ---- Outline labels (mainwindow_outlinelabels.cpp)
    void onLabelSetChosen(int setId);

    // ---- The document's filters, touch-ups, label sets and forms in the Tools and
    // Format menus (mainwindow_doclists.cpp)
    void fillFilterMenu(QMenu *menu);

    // ---- phone book commands (mainwindow_phone.cpp)
    // The current panel's phone book shows every contact.
    bool isShowingAllNames();

    // ---- file and global bookmarks (their rows: items/ui/bookmarkcommands.cpp)
    bool saveGlobalBookmarks();

    // ---- Tools > Launch (mainwindow_launch.cpp) ------------------------------------
    // The tool actions at the end of Tools > Launch, after a separator, one per tool
    // of the options' list; without tools only the fixed entries stay.
    void rebuildLaunchMenu();
    // A double-click on the item: the first tool that takes it launches it; true
    // when one did, so that no editor opens.
    bool launchOnDoubleClick(LarkDocument *document, LarkGid item);

    // ---- Page setups (mainwindow_printing.cpp)
    // The page setups of every document, in the user's order: read once while the
    // window is built, stored after every change, never read back during the run.
    const QList<PageSetup> &pageSetups() const { return m_printing.pageSetups(); }
    // Runs the page setup dialog on one entry (parent: the given widget, else this
    // window) and stores the list when it was accepted. False without a dialog for
    // an index outside the list, and false when the dialog was cancelled.
    bool editPageSetup(int index, QWidget *parent, bool withEnvelopes);
    // The phone book's print options of the main settings.
    DialogPrint::PhonePrintOptions phonePrintOptions() const override;

    // ---- Calendar logins and their secrets (mainwindow_cloudsync.cpp) -----------------
    // The calendar sync settings, read once at start from the calendar API settings file.
    const CalendarSyncSettings &calendarSyncSettings() const { return m_calendarSync; }
    // Magic > Online APIs > OAuth Logins...
    void onApiGoogleKey();

    // ---- Calendar > Sync with Google Calendar (mainwindow_calendarsync.cpp) -------------
    void onCalendarSyncTimer();
    // Removes every sync link of the active document, after asking; undoable.
    void clearCalendarSyncLinks();
    // The schedule timer; null until the schedule was first applied.
    QTimer *calendarSyncTimer() const { return m_calendarSyncTimer; }
    bool calendarSyncRunning() const { return m_calendarSyncRunning; }
    // <settings folder>/log/larkspan_sync.log
    static QString calendarSyncLogPath();
    // Tests adjust every calendar client a run makes (a browser, time-outs, a clock).
    void setCalendarClientSetup(std::function<void(OAuthCalendarClientBase &)> setup)
    {
        m_calendarClientSetup = std::move(setup);
    }
    void setICloudRequestTimeout(int ms) { m_icloudTimeoutMs = ms; }

    // ---- File > Database exports: Markdown, iCalendar and the notepad as text
    // (mainwindow_export.cpp)
    void onExportNotepad();

    // ---- File > Database > Import...: CSV and text tables (mainwindow_interchange.cpp)
    void onImportCsv();
    QColor alternateRowColor() const override;

    // ---- Edit > Copy, Cut and Extend Copy (mainwindow_clipboard.cpp)
    // What the last confirmed Cut left for the next Paste.
    LarkGridCore *cutSourceView() const;
    LarkDocument *cutDocument() const;
    LarkGid cutPrecedingItem() const { return m_clipboard.cutMemory().precedingItem; }
    LarkGid cutFollowingItem() const { return m_clipboard.cutMemory().followingItem; }

    // ---- Spelling: the spell-check run over notepads, the corrections it and the
    // item menu make, and the item menu's spelling section (mainwindow_spelling.cpp,
    // mainwindow_spellmenu.cpp)
    // The one spelling correction: [start, end) of the item's text, when it still
    // reads word, becomes newWord, as one undoable edit. Refused in a read-only view
    // (view may be null) and on a locked item; a failed write changes nothing. Each
    // refusal and failure is told in the status bar. True when the text changed.
    bool replaceSpellingWord(LarkDocument *document, LarkGridCore *view, LarkGid gid, int start, int end,
                             const QString &word, const QString &newWord);
    // The word of an item's text under a right click at the point in the active
    // panel's focused view: the letters around the character there (or just before
    // it), in the item column of the current row. Invalid when there is none.
    SpellMenuContext buildSpellMenuContext(QPoint globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

Q_SIGNALS:
    // An enabled menu command is under the mouse: its caption without "&", its icon or
    // the nearest enclosing menu's, and the action (the toolbar's navigator button).
    void menuCommandHovered(const QString &text, const QIcon &icon, QAction *action);
    // The toolbar's "All" button asks the active file window to show this notepad.
    void notepadRequested(const QString &name);

private:
    // Personal fixed-date holidays: kept in the holidays settings file and registered in
    // the holiday engine as rules of type "custom".
    void loadCustomHolidays();
    bool saveCustomHolidays(QString *error = nullptr);
    void onCustomHolidays();
    // A tool-window form on the active panel's view showing the phone form;
    // null without an active document window.
    LarkFormView *openViewByForm(int formId);
    void setQuitRequested() { m_quitRequested = true; }
    // File > Exit: sets quitRequested and closes the window, which ends the program.
    void exitApplication();
    void setupTrayIcon();
    void updateTrayToolTip();
    // Magic > Data Viewer: a new dialog, with a new Lua state, at every opening.
    void onEvaluateExpression();
    // Magic > Script Workspace: the active document's global rules, stored as
    // one edit when the user confirms; the geometry is kept either way.
    void onGlobalRules();
    // The folder window of the active view panel.
    void onViewFolderWindow();
    // Item > Hoist and Item > Select on the active panel's view, dispatched
    // (mainwindow_itemcommands.cpp; their rows: items/ui).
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
    // The toolbar's buttons from, and back to, the toolbar settings file
    // (mainwindow_toolbar.cpp). The stored list keeps names that gave no button.
    void buildToolbar();
    // Adds a button for the command at the toolbar's end and stores its name at `index`
    // (appended when the index is outside the list), then saves the list.
    void addToolbarCommand(QAction *action, const QString &name, int index);
    // A reminder closed: Snooze moves its alarm on and makes it ring again; nothing
    // once the window of the alarm's file has gone.
    void onAlarmNotifyFinished(DialogAlarmNotify *dialog, const QPointer<LarkFileWindow> &window, int alarmId);
    // Tools > Alarms and Calendar > Time Date Alarm (F2): "Create an Alarm" for the
    // current item, with the template's lead-time and follow-up alarms.
    void onAlarmNew();
    // "Review Alarms" over every open file, the active one first.
    void onAlarmReview();
    // "Manage Named Alarms" of the active file.
    void onAlarmManage();
    // Tools > Move Items' Dates: every date of the selected items (or the current
    // one) moved by calendar or business days, as one undoable edit.
    void onMoveDates();
    // Tools > Time Logger: a stopwatch on the current item (one at a time).
    void onTimeLogger();
    // Tools > Time & Expenses: billing totals over the view, the selection or
    // the items matching some criteria.
    void onTimeExpenses();
    // Tools > Phone / Time Log: the log notepad on its folder and a count of
    // the entries in a date range.
    void onPhoneTimeLog();
    // Tools > Sum: adds up a column of the current view's items.
    void onCalculateSum();
    // Magic > Cross Tab: the one cross-tab window, raised when it is open.
    void onCrossTab();
    // Calendar > See All Recurring Notes: every recurring value in one box.
    void showRecurringNotes();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    // The same for a handler that takes what the dispatch worked out.
    void registerContextCommandRow(CommandId id, CommandDispatcher::ContextHandler handler);
    void onSidebarChoice(int mode);

    // Keyboard shortcuts (mainwindow_shortcuts.cpp). The keys in force are the menu
    // table's, then the stored overrides of the group "Shortcuts"; Ctrl+Q and
    // Ctrl+Shift+Q always stay on the two date-stamp commands.
    void applyShortcutSettings();
    // Stores changed keys: a key equal to the table's is dropped from the file, an
    // empty one is kept as empty so the command stays without a key.
    bool saveShortcutChanges(const QHash<CommandId, QKeySequence> &changes);
    // Every command back to its table key; the stored overrides are removed.
    bool resetAllShortcuts();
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

    // ---- Item menu editing commands, dispatched (mainwindow_itemcommands.cpp; their
    // rows: items/ui) -------------------------------------------------------------------
    // A new item after the current one (the first one of an empty view), a
    // child of it, or a sibling after its parent's subtree.
    void onAddItem();
    void onAddItemRight();
    void onAddItemLeft();
    // Folds or unfolds the current item of the panel's current view.
    void onHideSubItems();
    void onExpandSubItems();
    // One level left or right for the selection, or the current item alone.
    void onMoveItemLeft();
    void onMoveItemRight();
    // The current item cut in two; the selection (or the current item and
    // its next sibling) joined into the first.
    void onSplitItem();
    void onJoinItems();

    // ---- Item > Move Items > Up and Down, dispatched -------------------------------------
    void onMoveItemUp();
    void onMoveItemDown();

    // ---- Item > Mark as Done, Lock, Mark, Gather, Stick Select, Item Info, dispatched.
    // Each flag change is one undoable edit.
    // The selected items of the acting view, or its current item alone, struck
    // out; a second use clears them.
    void onMarkDone();
    void onToggleLock();
    void onMarkItem();
    // Every marked item of the document, with its sub-items, moved to be the
    // first children of the current item; the marks are cleared.
    void onGatherMarked();
    void onUnmarkAll();
    // Plain clicks add and remove items in the acting view, as Ctrl+click does.
    void onToggleStickySelect();
    // A read-only report of the current item's stored record.
    void onShowItemInfo();

    // ---- Tools > Sort view and Sort Sub-Items, dispatched --------------------------------
    void onSortView();
    void onSortSubItems(bool ascending);

    // Help commands.
    void onAbout();
    void onOpenLogsFolder();
    void onReportIssue();
    // Opens a page of the online help ("/introduction") in the browser.
    void openHelpPage(const QString &path);

    // ---- Options dialog and applying options (mainwindow_options.cpp) -------------
    // Magic > Transparency...: the window's opacity, followed live, kept on OK.
    void onTransparency();
    // Magic > Usage...: the machine's and the program's memory and what every open
    // document holds, in a read-only report (mainwindow_usage.cpp).
    void onUsage();
    // The notepad tab placement acts on the active document.
    void registerNotepadTabRows();
    // The view panels of one document window: each panel's current view takes the
    // outline background and the alert, mark and label colours.
    void pushOutlineViewOptions(QWidget *fileWindow);
    void registerOptionsCommandRows();
    void syncLanguageChecks();
    // A folder window takes the tooltip options; its rows are rebuilt only when
    // the folder-type or item-count suffix changed.
    void applyFolderTreeTooltips(LarkFolderTree *tree) const;

    // ---- Documents in windows (mainwindow_windows.cpp), the file commands
    // (mainwindow_file.cpp) and the recent and favourite files (mainwindow_filelists.cpp).
    // Puts a file window whose document is created or opened into the document area.
    QMdiSubWindow *addFileWindow(LarkFileWindow *window);
    // After a document window is in place with its read-only state: the
    // Notebook's blank lines, and what opening repaired, said once.
    void settleShownDocument(LarkFileWindow *window);
    // The file path of the active document, empty without one.
    QString activeFilePath();
    void watchDocumentFile(LarkFileWindow *window);
    void onDocumentFileMovedAway(LarkFileWindow *window);
    // True when the window may close; no document ever holds unsaved changes.
    bool confirmSaveBeforeClose(LarkFileWindow *window);
    void refreshDirtyTitle();
    void updateSubWindowTitle(QMdiSubWindow *sub);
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
    void loadRecentFiles();
    void loadFavorites();
    bool saveRecentFiles();
    bool saveFavorites();
    void rebuildFavoritesMenu();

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

    // ---- File > New > Import from Ecco Pro (mainwindow_ecco.cpp) ----------------------
    // Asks for an Ecco file and makes it a document beside it, opened in a window.
    void onImportEcco();

    bool askEccoPassword(EcoImportSource &source);
    bool prepareEccoTarget(const QString &targetPath, QString *backupPath);
    EccoImportSourceFactory m_eccoSourceFactory;

    // ---- Notepad commands (mainwindow_notepads.cpp) ----------------------------------
    void onChooseNotepadFolders();
    // Deletes the blank items at the end of the current notepad's folder sections.
    void trimTrailingEmptyItems(bool onlyWithMoreThanTwoFolders, bool ensureTrailingItems);
    // The submenus listing the active document's notepads, phone forms and
    // bookmarks, filled each time they open (mainwindow_listmenus.cpp).
    void fillNotepadMenu(QMenu *menu);
    void fillPhoneFormMenu(QMenu *menu);
    // go: the Goto submenu, else the Set one; global: the program's 26 slots, else
    // the document's nine.
    void fillBookmarkMenu(QMenu *menu, bool go, bool global);
    // Installs the forms and the active id in the model and writes them in one
    // transaction; when the file refuses, the model is as before, nothing is
    // signalled and the status bar says so.
    bool storePhoneForms(LarkDocument &document, const QList<PhoneForm> &forms, qint32 activeId);
    void registerNotepadCommandRows();
    void registerPhoneFormCommandRows();
    void wireNotepadRequests(LarkFileWindow *window);
    void wireListMenus();

    // ---- Backups, file properties, the manage dialogs and templates
    // (mainwindow_backup.cpp)
    void onManageFavorites();
    void registerBackupCommandRows();
    void runManageFilesDialog();

    // ---- The window follows the active document: binding (mainwindow_binding.cpp),
    // the side views (mainwindow_sideviews.cpp), the view toggles
    // (mainwindow_viewtoggles.cpp), the menu states (mainwindow_menurefresh.cpp) and
    // the Folder menu (mainwindow_foldermenu.cpp).
    // Every panel of every file window (sub-windows in creation order), or of one.
    void forEachViewPanel(const std::function<void(LarkViewPanel *)> &fn) const;
    // Connects the panel's signals to this window; twice for one panel connects once.
    void bindActiveViewPanel(LarkViewPanel *panel);
    // View > Add View to Window: the open notepads of the active document.
    void populateAddViewMenu();
    // The side views of the active panel.
    void onAddViewCalendar();
    void onAddViewPhonebook();
    void onRemoveView();
    void onToggleNotesPane();
    // Calendar > Show Tickler Section on Top, for the active document's calendars.
    void onToggleTicklerOnTop();
    // View > Set Read-Only: the current view of the active panel.
    void onToggleReadOnly();
    void setNotepadTabPosition(int position);
    // The states of the menus that set them as they open; also recomputed, at most
    // once per turn of the event loop, whenever the document, notepad, focused view,
    // current item or selection changes, so no shortcut keeps a stale state.
    void refreshViewMenu();
    void refreshToolsMenu();
    void refreshStyleMenu();
    void refreshFontMenu();
    void refreshSizeMenu();
    void refreshPhoneMenu();
    void refreshCalendarMenu();
    // The Item menu: adds, moves, split, join and item information by the item under
    // the user's hands (mainwindow_itemmenu.cpp).
    void refreshItemMenu();
    // The Column menu for one column of one view (mainwindow_columnmenu.cpp): popped
    // up from a column title, or opened from the menu bar for the focused view's
    // current column. The target lasts until a turn after the menu hides.
    void refreshColumnMenu();
    void onNavigatorButtonClicked();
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

    // ---- Column menu: new and existing columns, removing and moving, dispatched
    // (mainwindow_itemcommands.cpp; their rows: items/ui/columncommands.cpp).
    void onInsertColumnText();
    void onInsertColumnNumber();
    void onInsertColumnCheck();
    void onInsertColumnDate();
    void onInsertColumnPopup();
    void onInsertExistingColumn();
    void onDeleteColumn();
    void onMoveColumn();
    // True, after saying so, when the view takes no stored changes.
    bool refusedAsReadOnly(const LarkGridCore *view);

    // ---- Column > Properties and the folder window's Properties
    // (mainwindow_folderproperties.cpp). One apply is one undoable edit: the
    // folder's fields, choices and rules, and the notepad's display mode, are
    // stored all together or not at all.
    void onColumnProperties();
    // The folder's properties window, then what changed stored; nothing while
    // another properties window is open.
    void editFolderProperties(LarkFileWindow *window, LarkGid folder);
    void registerFolderPropertiesRows();

    // ---- Column > Transfer Column Values and the folder window's Transfer
    // Folder Values (mainwindow_transfer.cpp): one undoable edit.
    void onMergeColumnValues();
    // The transfer offered on every folder with the folder as the source.
    void transferFolderValuesIn(LarkFileWindow *window, LarkGid folder);
    void executeTransfer(LarkFileWindow *window, const DialogMergeValues &dialog);
    void runTransferDialog(LarkFileWindow *window, const TransferRequest &request, LarkGid source);
    void registerTransferRows();

    // ---- Column > Insert > New Gantt and New Lookup, dispatched
    void onInsertColumnGantt();
    void onInsertColumnRel();

    // ---- Calendar menu: adding appointments, ticklers and related dates
    // (mainwindow_calendaradd.cpp). Each dialog's result is one undoable edit.
    void onAddAppointment();
    void onAddMultiDayAppointment();
    void onAddTickler();
    void onAddRelatedDate();
    void onShowRelatedDates();
    void registerCalendarAddCommandRows();
    // The new item in the active document, or 0 with the failure in the status bar.
    LarkGid addDatedItemToActiveDocument(const QString &text, LarkGid folder, const DateValue &value,
                                         bool addToFolderList);
    // The active document and the item its related dates belong to; false, after
    // telling the user when no item is chosen.
    bool relatedDatesTarget(LarkDocument **document, LarkGid *item);

    // ---- Calendar commands (mainwindow_calendar.cpp) ------------------------------
    // Calendar > Go to Date: the month grid on the calendar's date.
    void onGoToDate();
    // Calendar > Type a Date: the line read, then the calendar moved to its
    // date or an appointment made there.
    void onNaturalDate();
    void registerCalendarCommandRows();

    // ---- Calendar > Navigate steps and the sidebar's calendar (mainwindow_calendarnav.cpp)
    // Moves the targeted calendar by days, months and years; a month or year
    // step keeps the day where the target month has it, else its last day.
    void stepCalendarDate(int days, int months, int years);
    void registerCalendarNavRows();

    // ---- Item > Show Levels, Show Sub-Items and Column > Show Columns, dispatched
    // (mainwindow_itemcommands.cpp). The Item menu's rows and what they keep
    // between dispatches live in items/ui; the window gives them the context of
    // the moment and opens the document of a global bookmark.
    void onShowLevels();
    void onShowAllSubs();
    void onShow1Level();
    void onShowColumns();
    CommandContext currentCommandContext() override { return commandContext(); }
    LarkFileWindow *activateDocumentFile(const QString &path) override;
    LarkGridCore *columnTitleMenuView(int *column) const override;
    void foldersChanged(LarkFileWindow *window) override;
    ItemCommands m_items;

    // ---- Folder commands, the editor's inserts, column layout and the right-click
    // menus (mainwindow_folders.cpp, mainwindow_columns.cpp, mainwindow_contextmenus.cpp)
    void onRemoveFolder();
    void onToggleHomeFolder();
    // Several folders selected in the folder window: all of them, after one
    // question; else the one asked for.
    void onFolderDeleteRequested(LarkGid gid);
    void showCalendarContextMenu(QPoint globalPos);
    static QString captionOfItemText(const QString &text);
    // " - " and the name, else the document's file name; empty for an empty slot.
    QString globalBookmarkCaptionSuffix(int slot, bool go = false) const;
    void registerFolderCommandRows();
    void connectFolderCommandSignals(LarkViewPanel *panel);
    void connectContextMenuSignals(LarkViewPanel *panel);
    void renameFolderInWindow(LarkFileWindow *window, LarkGid gid, const QString &name);
    void askFolderNameIn(LarkFileWindow *window, LarkGid gid);
    void folderDeleteRequestedIn(LarkFileWindow *window, LarkGid gid);
    bool deleteFolderIn(LarkFileWindow *window, LarkGid gid, bool ask, bool takeSnapshot);
    QAction *addContextCommand(QMenu *menu, const QString &caption, CommandId id);
    GlobalBookmarks m_globalBookmarks;

    // ---- Character formatting and touch-ups (mainwindow_formatting.cpp,
    // mainwindow_touchups.cpp)
    void onCharacterFormat();
    void rebuildSizeMenu();
    void rebuildColorMenu();
    void onCharacterMap();
    void onTouchupNew();
    void onTouchupManage();
    struct FontAttribute
    {
        std::function<void(LarkNotesView &)> notes;
        std::function<void(LarkCellEditor &)> editor;
        std::function<void(LarkNode &)> item;
        std::function<void(LarkGridCore &)> view;
    };
    bool applyFontAttribute(const FontAttribute &attribute);
    // The one write of every formatting command on items: change runs over each
    // item in one undoable edit, and what it changed in flags and runs is written.
    // False, with the status bar saying so, when the file refused it.
    bool writeItemFormatting(LarkDocument *document, const QList<LarkGid> &items,
                             const std::function<void(LarkNode &)> &change);
    void registerFormattingCommandRows();
    void registerTouchUpCommandRows();
    void rebuildFormattingMenus();

    // ---- Outline labels (mainwindow_outlinelabels.cpp)
    void onLabelManage();
    void onLabelNew();
    void onShowLabels();
    void onSkipLabel();
    void onRestartSequence();
    void onOutlineStyles();
    void registerOutlineLabelCommandRows();
    void toggleLabelMark(bool restart);
    bool saveLabelSetsOrWarn(LarkDocument *document, const QList<OutlineLabelSet> &sets);

    // ---- find and replace (its rows: find/ui/findcommands.cpp)
    // Edit > Find, Find Next and Find/Replace, dispatched.
    void onFind();
    void onFindNext();
    void onFindReplace();

    // ---- saved filters (mainwindow_filters.cpp)
    // Tools > Filter view > New: builds a filter, applies it to the current
    // view and, given a name, saves it in the document.
    void onFilterNew();
    // Tools > Filter view > Manage: renames, adds, edits, deletes and orders
    // the saved filters; Cancel stores nothing.
    void onFilterManage();
    // Tools > Filter view > Ignore Filter: the current view lists every item again.
    void onFilterIgnore();

    // ---- The document's filters, touch-ups, label sets and forms in the Tools and
    // Format menus (mainwindow_doclists.cpp)
    void fillTouchUpMenu(QMenu *menu);
    void fillOutlineLabelMenu(QMenu *menu);
    // Tools > Add New Item by Form and Apply Form to Items.
    void fillFormPickMenu(QMenu *menu, bool apply);
    // The active notepad numbers its outline by the set; false, with a message,
    // when the notepad could not be saved.
    bool useOutlineLabelSet(int setId);
    void wireDocumentListMenus();

    // ---- phone book commands (mainwindow_phone.cpp)
    // The keyboard lands in the active document's view whenever nothing holds it.
    void wireKeyboardFocus();
    void keepKeyboardInView(LarkFileWindow *window);
    bool m_keyboardFocusCheckQueued = false;
    void registerPhoneCommandRows();
    void registerAlarmCommandRows();
    void registerTimeLogCommandRows();
    QPointer<DialogTimeLogger> m_timeLogger;
    AnalysisCommands m_analysis;
    void onPhoneSearchOptions();
    void onShowAllNames();
    void onDialPhone();
    void onNewName();
    // The form place and visibility of every phone book of every document
    // window, saved in the options.
    void setPhoneFormOnRightMode(bool onRight);
    void onTogglePhoneHideForm();

    // ---- file and global bookmarks, dispatched (mainwindow_itemcommands.cpp)
    // View > Set and Goto Bookmark (slots 1 to 9 of the document) and Set and
    // Goto Global Bookmark (slots 0 to 25 of the program); the outcome is said
    // in the status bar.
    void onSetFileBookmark(int slot);
    void onGotoFileBookmark(int slot);
    void onSetGlobalBookmark(int slot);
    void onGotoGlobalBookmark(int slot);
    void onRenameFileBookmark();
    void onRenameGlobalBookmark();
    // The global bookmarks in their file; saving says in the status bar when
    // the file refused them (the table keeps them for the run).
    void loadGlobalBookmarks();

    // ---- adding, applying and querying by phone form (mainwindow_formdialogs.cpp)
    // The view the Tools menu's form commands act on: the active panel's
    // focused view when it is a phone book, else its current view, else a
    // right-side phone book that has the focus; null when none or read-only.
    LarkOutlineView *formTargetView();
    // Tools > Add New Item by Form and Apply Form to Items, for one form.
    void openAddByForm(qint32 formId);
    void openApplyForm(qint32 formId);
    void registerPhoneFormDialogRows();

    // ---- Tools > Launch (mainwindow_launch.cpp) ------------------------------------
    void onLaunchAddFileToMenu();
    void onLaunchManageMenu();
    // A tool action: the tool as it was when the menu was built.
    void runLaunchEntry(const LaunchEntry &tool);
    // Tools > Launch > Launch Current Item: the file, folder, address or program the
    // current item's text names, else a file the user chooses to run.
    void onLaunchCurrentItem();
    // Tools > Launch > Add File as Item: the chosen file's path as a new item.
    void onLaunchAddFileAsItem();
    void registerLaunchCommandRows();

    // ---- Page setups (mainwindow_printing.cpp)
    // File > Manage Page Sizes...: adds, edits, deletes and reorders the entries,
    // each change stored at once. Needs no document.
    void onManagePageSetups();
    // File > Print... (and the phone book's mail merge): the print dialog in the mode
    // of what the focus is on, then the print, preview or PDF it asks for.
    void onPrint();
    PrintCommands m_printing;

    // ---- Calendar logins and their secrets (mainwindow_cloudsync.cpp) -----------------
    void loadCalendarSyncSettings();
    // Writes the settings; on failure the user is told, and the values stay in effect
    // for this run. Tells the user once per run when no keyring took a secret.
    bool saveCalendarLoginSettings();
    // The login dialog of a sync run that misses a login value: true when the user
    // accepted (the values are then saved, or in effect for this run when the file
    // could not be written, which the user was told).
    bool promptCalendarLogin();
    // Once per run, after no keyring took a calendar secret: a warning box when asBox,
    // else the status bar.
    void tellIfCalendarSecretsInMemory(bool asBox);
    void registerCloudSyncCommandRows();
    // The login dialog on the settings in memory, with the configured redirect addresses.
    DialogGoogleOAuth *createCalendarLoginDialog();
    // Runs it; when accepted (true), takes the values back and saves them.
    bool runCalendarLoginDialog(DialogGoogleOAuth &dialog, bool *saved);
    CalendarSyncSettings m_calendarSync;

    // ---- Calendar > Sync with Google Calendar (mainwindow_calendarsync.cpp) -------------
    // The sync run on the active document: interactive (the command; the dialog first,
    // problems and results in boxes) or scheduled (the stored settings, problems in the
    // status bar, never a browser). A run in progress makes both do nothing.
    void runCalendarSync(bool interactive);
    void onCalendarSync();
    // Starts, restarts or stops the schedule timer from the settings.
    void applyCalendarSyncSchedule();
    // Appends one entry to the sync log file and the lines to the script log pane.
    static void writeCalendarSyncLog(const QStringList &lines);
    struct CalendarSyncRun;
    void registerCalendarSyncCommandRows();
    // A problem of the run: logged, then a warning box (interactive) or the status bar.
    // `detail` is outside text put in for %1 of text.
    void reportSyncProblem(const CalendarSyncRun &run, const QString &title, const QString &text,
                           const QString &detail = QString());
    // Whether the run's file window and document are still there; when not, the run
    // says so and must stop.
    bool calendarSyncTargetAlive(const CalendarSyncRun &run);
    // After a wait: true when the target is alive and the step held; else the run
    // reports (text with the error for %1) and stops.
    bool calendarSyncStepHeld(const CalendarSyncRun &run, bool held, const QString &title, const QString &text,
                              const QString &error);
    // A provider's client id (the setting itself, which the login prompt fills): a
    // scheduled run without one reports; an interactive run asks for the logins first.
    // True when the run may go on.
    bool haveCalendarClientId(const CalendarSyncRun &run, const QString &clientId, const QString &title,
                              const QString &scheduledText, const QString &missingText);
    // Makes the client ready (with the browser only when interactive); false when the
    // run must stop, having said why.
    bool connectCalendarClient(const CalendarSyncRun &run, OAuthCalendarClientBase &client, const QString &title,
                               const QString &failureText);
    void runGoogleCalendarSync(CalendarSyncRun &run);
    void runOffice365CalendarSync(CalendarSyncRun &run);
    void runICloudCalendarSync(CalendarSyncRun &run);
    // The import of the downloaded events, the log entry and the summary.
    void finishCalendarSync(CalendarSyncRun &run);
    // Runs a step of the run; when the service refused the sign-in itself, an
    // interactive run asks to sign in again and runs the step once more.
    bool calendarStepAfterSignIn(CalendarSyncRun &run, OAuthCalendarClientBase &client, const QString &title,
                                 const std::function<bool(QString *)> &step, QString *error);
    // The progress window of an interactive run, with its Cancel.
    void showCalendarSyncProgress(CalendarSyncRun &run);
    // True (logged, on the status bar) when the run's Cancel was pressed.
    bool calendarSyncCancelled(const CalendarSyncRun &run, const QString &title, const QString &text);
    QTimer *m_calendarSyncTimer = nullptr;
    bool m_calendarSyncRunning = false;
    std::function<void(OAuthCalendarClientBase &)> m_calendarClientSetup;
    int m_icloudTimeoutMs = 60000;

    // ---- File > Database exports: Markdown, iCalendar and the notepad as text
    // (mainwindow_export.cpp)
    void onExportMarkdown();
    void onExportICalendar();

    // ---- File > Database maintenance: test, compact, recover, archive, scramble
    void onDatabaseTest();
    void onDatabaseCompact();
    void onDatabaseRecover();
    void onDatabaseArchive();
    void onDatabaseScramble();

    // ---- File > Synchronize: synchronised copy, export and import of changes
    void onSyncCopy();
    void onSyncExport();
    void onSyncImport();

    // ---- File > Database OPML and mind-map files (mainwindow_interchange.cpp)
    void onExportOpml();
    void onImportOpml();
    void onExportFreeMind();
    void onImportFreeMind();
    void addOutlineFileToolbarActions();

    // ---- Edit > Copy, Cut and Extend Copy (mainwindow_clipboard.cpp)
    void onCopy();
    void onCopyNoSubitem();
    void onCopyWithColumns();
    void onCopyCSV();
    void onCopyHTML();
    void onCopyRTF();
    void onCopyMarkdown();
    void onCopyHTMLToFile();
    void onCopyRTFToFile();
    void onCopyMarkdownToFile();
    void onCut();
    ClipboardCommandRows m_clipboard;

    // ---- Edit > Paste and Extend Paste (mainwindow_clipboard.cpp)
    void onPaste();
    void onPasteBlock();
    void onPasteWithColumns();
    void onPasteMarkdown(bool withOutline);
    void onPasteRTF(bool withOutline);
    void onPasteOpml(bool withOutline);
    void onPasteSpecial();

    void showMenuHint(const QString &text);

    QString m_languageCode = QStringLiteral("en");
    IconSheets m_iconSheets;
    MenuBuild m_menus;

    // ---- Spelling: the spell-check run over notepads, the corrections it and the
    // item menu make, and the item menu's spelling section (mainwindow_spelling.cpp,
    // mainwindow_spellmenu.cpp)
    // Magic > Spellcheck Current Notepad / All Notepads: scans in the background with
    // a progress dialog, then reviews every misspelt word. Nothing happens while a scan
    // runs, without a document, or with the checker off.
    void onSpellCheck(bool allNotepads);
    // Repaints the item's row in view (either may be null or 0) and the underlines of
    // the active panel's cell editor after a word was changed, ignored or added.
    void refreshAfterSpellingChange(LarkGridCore *view, LarkGid gid);
    // When the active panel's cell editor is open on the item's text, brings it to
    // the new text in place (formatting kept) with the cursor at cursor.
    void syncCellEditorAfterTextChange(LarkGid gid, const QString &text, int cursor);
    // What the status bar says when a word added to the dictionary could not be written
    // to the user dictionary file.
    static QString userDictionaryFailedText();
    // The "Spell" submenu and a separator, for a misspelt word the checker judges.
    void addSpellMenuSection(QMenu *menu, const SpellMenuContext &context);
    struct SpellReview;
    void registerSpellingCommandRows();
    void startSpellReview(const std::shared_ptr<SpellReview> &review, const QList<LarkSpellHit> &hits);
    void showNextSpellingHit(const std::shared_ptr<SpellReview> &review);
    void handleSpellingChoice(const std::shared_ptr<SpellReview> &review, int choice);
    bool applySpellingReplacement(const std::shared_ptr<SpellReview> &review, int index, const QString &replacement);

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
    // Scripts log and ask through this window from now on.
    void installScriptHost();
    void readLanguageSetting();
    static void installToolkitTranslations(const QString &code);
    void restoreWindowGeometry();
    void saveWindowGeometry();
    void createHolidayEngine();
    void applyStartupCheckStates();
    void addWindowShortcuts();
    void onShowLevelsShortcut(int digit);
    void onFolderMenuShortcut();
    void saveActiveFiles();

    // ---- what the views of its documents ask of the window (mainwindow_viewhost.cpp,
    // the form dialogs in mainwindow_formdialogs.cpp) ----------------------------------
    bool runCommand(int commandId) override;
    const LarkOptions *programOptions() const override;
    bool readPhoneSearchOptions(PhoneSearchOptions *options) const override;
    void savePhoneSearchOptions(const PhoneSearchOptions &options) override;
    bool readPhoneLayout(bool *formOnRight, bool *formVisible) const override;
    bool phoneUsesCalendar() const override;
    void setUpCalendar(LarkCalendarView &view) override;
    bool openUrl(const QUrl &url) override;
    bool launchItem(LarkDocument *document, LarkGid item) override;
    void runCloseRules(LarkDocument &document) override;
    void addNotepad(LarkViewPanel &panel, const QString &name, LarkGid folder) override;
    QColor pickColor(const QColor &initial, const QString &title, QWidget *parent) override;
    void openApplyFormDialog(LarkViewPanel &panel, LarkOutlineView *view, LarkGid item,
                             const PhoneForm &form) override;
    QDialog *makeQueryFormDialog(LarkViewPanel &panel, LarkOutlineView *view, const PhoneForm &form,
                                 std::function<void()> letterCleared) override;

    LarkOptions m_options;
    QWidget *m_central = nullptr;
    QVBoxLayout *m_centralLayout = nullptr;
    LarkToolbar *m_toolbar = nullptr;
    QStringList m_toolbarCommandNames;
    int m_lastToolbarRows = 0;
    void onToolbarButtonDropped(const QString &name, int index);
    void onToolbarButtonRemoved(const QString &name);
    void updateToolbarButtonStates();
    // One fired alarm: its sound or launch, the balloon and the reminder.
    void announceAlarm(const AlarmAnnouncement &announcement, const QPointer<LarkFileWindow> &window);
    QMdiArea *m_mdiArea = nullptr;
    QFrame *m_separator = nullptr;
    LarkStatusBar *m_statusBar = nullptr;
    QDockWidget *m_logDock = nullptr;
    LarkLogPane *m_logPane = nullptr;
    std::unique_ptr<ScriptHost> m_scriptHost;
    HolidayEngine *m_holidayEngine = nullptr;
    QList<CustomHoliday> m_customHolidays;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QTimer *m_alarmCheckTimer = nullptr;
    QTimer *m_autoBackupTimer = nullptr;
    bool m_quitRequested = false;
    bool m_alarmCheckRunning = false;
};
