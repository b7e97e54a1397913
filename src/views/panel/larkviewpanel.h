#pragma once

#include "model/larkgid.h"
#include "storage/outlinelevelstyle.h"
#include "views/grid/itemdragmove.h"
#include "views/grid/outlinelabellevel.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class DropDownButton;
class Frame3DButton;
class LarkDocument;
class LarkFolderTree;
class LarkGridCore;
class LarkModel;
class LarkNotepadBar;
class LarkNotepadHost;
class LarkNotesView;
class PhonebookPanel;
class LarkOutlineView;
struct LarkNotepad;
class QFrame;
class QHBoxLayout;
class QMenu;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;

// What a panel shows: the notepad's outline, the calendar, the phone book, or
// the notepad outline under its second toggle (4); 5 is a special view.
enum LarkPanelMode : int {
    PanelNotepad = 0,
    PanelCalendar = 1,
    PanelPhonebook = 2,
    PanelNotepadAlt = 4,
    PanelSpecial = 5,
};

// What a folder command acts on, taken from one view of a panel (gids 0 for
// none).
struct PanelEditContext
{
    LarkGridCore *view = nullptr;
    LarkGid currentItem = 0;
    LarkGid folder = 0;              // the pending insert folder, else the folder window's
    LarkGid pendingInsertFolder = 0; // the folder of a header row made current
    LarkGid folderTreeFolder = 0;
    LarkGid columnFolder = 0;        // the folder of the current column, not the item column
};

// One notepad of an open document: the folder panel (a header with the close
// notch and the "Folder" menu button above the folder window) beside the view
// area, whose stack starts with the notepad's main outline view. The panel
// holds no items: its views keep gids and read the document's model, and the
// panel refreshes them when the document reports a change.
class LarkCalendarView;
class LarkCellEditor;

class LarkViewPanel : public QWidget
{
    Q_OBJECT

public:
    // With a null document the widgets and connections are built and no model
    // is attached: the tree and the view are empty.
    explicit LarkViewPanel(LarkDocument *document, QWidget *parent = nullptr);
    ~LarkViewPanel() override;

    LarkDocument *document() const { return m_document; }

    // ---- widgets -------------------------------------------------------------------
    LarkFolderTree *folderTree() const { return m_folderTree; }
    LarkOutlineView *mainView() const { return m_mainView; }
    QWidget *folderPanel() const { return m_folderPanel; }
    QWidget *folderPanelHeader() const { return m_folderHeader; }
    Frame3DButton *folderCloseButton() const { return m_closeButton; }
    DropDownButton *folderMenuButton() const { return m_folderMenuButton; }
    QMenu *folderMenu() const { return m_folderMenu; }
    QSplitter *mainSplitter() const { return m_mainSplitter; }
    QSplitter *viewSplitter() const { return m_viewSplitter; }
    QStackedWidget *viewStack() const { return m_viewStack; }
    QWidget *viewArea() const { return m_viewArea; }
    const QString &splitterStyleSheet() const { return m_splitterStyleSheet; }

    // ---- the acting view -----------------------------------------------------------
    // The main surface of the current mode: the phone-book view in mode 2 once
    // it exists, else the main view.
    LarkGridCore *currentView() const;
    // Refreshes the current view and returns the view whose rows hold the
    // item after an insert: the current view while the panel has no calendar.
    LarkGridCore *viewShowingItem(LarkGid gid);
    // The view of this panel the user is working in; falls back to currentView.
    LarkGridCore *focusedView() const;
    // The view that last reported a selection or a column-title click.
    LarkGridCore *lastFocusedView() const;
    // The notepad record that keeps a view's columns and colours: the open
    // notepad of the view's "larkNotepadIndex" when that is in range, else the
    // host's current tab; null without a host or tab.
    LarkNotepad *notepadIdentity(LarkGridCore *view) const;
    PanelEditContext editContext(bool useFocusedView) const;
    // The context's folder; else, when asked, the current column's folder;
    // else, when asked, the view's primary folder; else 0.
    LarkGid targetFolder(bool usePrimaryFolder, bool useColumnFolder, bool useFocusedView) const;
    bool hasCurrentItem(bool useFocusedView) const;
    // The folder of the header row current in a view, 0 while an item row is.
    static LarkGid pendingInsertFolder(const LarkGridCore *view);

    // ---- what the panel shows ------------------------------------------------------
    int panelMode() const { return m_panelMode; }
    void setPanelMode(int mode);
    // The calendar surface, made the first time the panel enters calendar mode.
    LarkCalendarView *calendarView() const { return m_calendarView; }
    // What a new calendar takes from the program (its options and holidays);
    // the application installs it once.
    using CalendarSetup = std::function<void(LarkCalendarView &)>;
    static void setCalendarSetup(CalendarSetup setup);
    // The notepad's folders, the first being the primary one.
    void setViewFolders(const QList<LarkGid> &folders);
    const QList<LarkGid> &viewFolders() const { return m_shownFolders; }
    // One folder in the main view (the stored folder list stays).
    void setViewFolder(LarkGid folder);
    void setShowAllWithoutFolder(bool on);
    void syncFolderTree();

    // ---- the folder panel ----------------------------------------------------------
    bool isFolderPanelVisible() const;
    void setFolderPanelVisible(bool visible);
    // The folder panel's width in pixels, at most 60% of the splitter (a
    // quarter when out of range); kept until the splitter has a width.
    void setFolderPanelWidth(int width);
    int pendingFolderPanelWidth() const { return m_pendingFolderPanelWidth; }
    void showFolderMenu(QPoint globalPos);
    void popupFolderMenu();

    // ---- refreshing ----------------------------------------------------------------
    // Rebuilds the folder tree and the current view after the document changed.
    void refreshAll();
    // The one-shot flag of a refresh that waited while the panel was hidden.
    bool takeRefreshPending();

    // ---- the notepad tab bar -------------------------------------------------------
    // Takes the file window's notepad bar into the view area: its side strips at
    // both ends of the view row in side mode, else above (top) or below the views.
    void placeNotepadBar(LarkNotepadBar *bar, bool top);

    // ---- notepad layout and lookups ------------------------------------------------
    // The window whose notepads this panel's views keep their layout in: the one
    // given, else the nearest ancestor that is a notepad host; null for none.
    void setNotepadHost(LarkNotepadHost *host) { m_notepadHost = host; }
    LarkNotepadHost *notepadHost() const;
    // The notepad a view's layout changes are written to: the open notepad at
    // the view's notepad index; null without a host or for an index outside.
    LarkNotepad *notepadOfView(LarkOutlineView *view) const;

    // Standard presentation and model for a notepad view of this panel, with
    // its layout signals connected; notepadIndex maps the host to the index of
    // the view's notepad among the open notepads.
    void setupOutlineView(LarkOutlineView *view, std::function<int(LarkNotepadHost *)> notepadIndex);
    static void applyStandardOutlinePresentation(LarkOutlineView *view);
    static QList<OutlineLabelLevel> standardOutlineLabels();

    LarkNotepad *findNotepadForView(LarkOutlineView *view, const QString &name, bool byPart, bool applyColumns,
                                    bool applyColors) const;
    LarkNotepad *notepadByName(const QString &name, bool byPart) const;
    // Hands a notepad's columns (item width, folders, widths, flags) to a view.
    static bool applyNotepadColumns(LarkOutlineView *view, const LarkNotepad &notepad);
    // Copies a view's columns and item width back into a notepad.
    static void captureNotepadColumns(const LarkOutlineView *view, LarkNotepad &notepad);
    static void applyNotepadColors(LarkOutlineView *view, const LarkNotepad &notepad, bool force);

    QList<LarkGid> childFolders(LarkGid folder) const;
    LarkGid folderByCompactName(const QString &name, LarkGid fallback) const;
    LarkGid folderByNamePart(const QString &text, LarkGid fallback) const;

    // Handle width 5, the panel's splitter style, the stretch of each half when
    // not negative.
    void styleSplitter(QSplitter *splitter, int stretch0, int stretch1) const;
    static void setSplitterPercent(QSplitter *splitter, int percent0, int percent1);
    // The main view's single item column (stretching, left and centred text).
    void resetMainViewColumns();

    // The outline level styles the main view was given (the file-wide ones
    // unless notepad 0 has its own).
    const QList<OutlineLevelStyle> &outlineLevelStyles() const { return m_outlineStyles; }
    // ---- per-view connections, each made once per view ------------------------------
    // Collapsing or expanding an item in the view is written to the file at
    // once; a refused write puts the flag back and says so.
    void wireCollapsePersistence(LarkOutlineView *view);
    // Items dragged from one folder section into another move between the
    // folders' lists.
    void onItemsMovedToFolder(LarkOutlineView *view, LarkGid sourceFolder, LarkGid targetFolder,
                              const QList<LarkGid> &items, LarkGid insertAfter);
    // Items of another view dropped onto a folder of this one join that folder
    // (an item dropped with its ancestor takes the value through the ancestor).
    void onItemsLinkedToFolder(LarkOutlineView *view, LarkGid targetFolder, const QList<LarkGid> &items,
                               LarkGid targetItem, LarkGid sourceFolder);

    // The item whose editor was open when a wheel scroll of the main view began.
    LarkGid wheelEditItem() const { return m_wheelEditItem; }

    // ---- the notes panel on the right -------------------------------------------------
    // The notes of the main view's selected item, in a side panel made on first
    // use and only hidden when closed; closing writes pending notes first.
    void showRightNotesPanel();
    void closeRightNotesPanel();
    void toggleRightNotesPanel();
    bool isRightNotesPanelVisible() const;
    LarkNotesView *rightNotesView() const { return m_rightNotesView; }
    // The phone book the panel shows in mode 2, null until first shown.
    PhonebookPanel *phonebookPanel() const { return m_phonebookPanel; }
    void showPhonebookPanel();
    // ---- side views and the status hint (larkviewpanel_sideviews.cpp) ---------------
    // Notepads shown as extra views beside the main one, oldest first, with the
    // index of each among the open notepads.
    const QList<int> &addedNotepadIndexes() const { return m_addedNotepadIndexes; }
    LarkOutlineView *addedNotepadView(int k) const;
    void addRightNotepadPanel(int notepadIndex);
    void removeLastNotepadView();
    // The right-side calendar, phone book and notes panels: null until first shown.
    QWidget *rightCalendarPanel() const { return m_rightCalendarPanel; }
    QWidget *rightPhonebookPanel() const { return m_rightPhonebookPanel; }
    QWidget *rightNotesPanel() const { return m_rightNotesPanel; }
    LarkCalendarView *rightCalendarView() const;
    bool isRightCalendarShown() const;
    bool isRightPhonebookShown() const;
    bool isRightNotesShown() const;
    void addRightCalendarPanel();
    void addRightPhonePanel();
    void addRightNotesPanel();
    void closeRightCalendarPanel();
    void closeRightPhonebookPanel();
    void closeRightNotepadPanel();
    // What a notes panel shows; the program installs its notes view. Without one the
    // panel is an empty pane.
    using NotesViewFactory = std::function<QWidget *(LarkViewPanel &, QWidget *parent)>;
    static void setNotesViewFactory(NotesViewFactory factory);
    // The calendar beside a phone book (mode 2) or the phone book beside a calendar
    // (mode 1), made on first use; outside its mode a call only records nothing.
    void setCalendarPhonebookPaired(bool on);
    void setPhonebookCalendarPaired(bool on);
    bool isPairedPanelVisible() const;
    // Added notepad views plus each right-side panel shown.
    int visiblePaneCount() const;
    // The last hint sent; updateStatusHint recomputes it from the current view.
    const QString &statusHint() const { return m_statusHint; }
    void setStatusHint(const QString &text);
    void updateStatusHint();
    // The folder panel's menu at a screen position; nothing without a menu.
    void execFolderMenu(QPoint globalPos);
    // ---- editing in place --------------------------------------------------------------
    // The panel's one cell editor, moved to whichever view is being edited.
    LarkCellEditor *cellEditor() const { return m_cellEditor; }
    // Selecting one item of the view opens the editor on it (wired once per view).
    void wireAutoOpenSelection(LarkOutlineView *view, bool updatesStatusHint);
    // Opens the editor on the item's text in the view (null: the current view),
    // committing an edit open elsewhere first.
    void openEditorOnItem(LarkGid gid, LarkGridCore *view);
    // The editor on a folder column of an item; only text folders have one yet.
    void openColumnEditor(LarkGid gid, int column, LarkOutlineView *view);
    // The editor's Up (-1) and Down (+1): commit and open on the next item row.
    void moveEditorToAdjacentRow(int direction);
    // Whether the last commit wrote something.
    bool commitSaved() const { return m_commitSaved; }
    // Blank items the panel made that have no content yet; one left empty goes.
    QSet<LarkGid> &pendingBlankItems() { return m_pendingBlankItems; }
    QSet<LarkGid> &abandonableAppointments() { return m_abandonableAppointments; }

    // ---- typing an outline ---------------------------------------------------------------
    // The view's insert, indent and outdent requests (wired once per view).
    void wireOutlineEditRequests(LarkOutlineView *view);
    // A new empty item after `after`, as the first child of `parent` or before
    // `before` (the first non-zero of parent, before, after; none: at the end),
    // in the view's folder; one undoable edit. 0 when it was refused.
    LarkGid insertItemInView(LarkOutlineView *view, LarkGid after, LarkGid parent, LarkGid before);
    // Makes the item current and opens the editor on it one event-loop turn later.
    void queueOpenEditor(LarkGid gid, LarkOutlineView *view);
    // ---- the calendar surface (larkviewpanel_calendar.cpp) --------------------------
    // The date a view of the calendar works on: the calendar's current date,
    // today without a calendar or a valid date.
    QDate calendarDateForView(const LarkGridCore *view) const;
    // A new appointment in Appointments for the minutes of the calendar's day,
    // made current in the view; 0 when nothing was made.
    LarkGid insertAppointmentAt(LarkOutlineView *view, int startMinute, int endMinute);
    // The appointment dialog on an existing appointment, its times read from
    // the details' slots first; true when the accepted changes were written.
    bool editAppointment(LarkGid gid, const QDate &fallbackDate);
    void onInsertAtTimeSlot(int minuteOfDay, LarkOutlineView *sourceView);
    void onInsertAtTimeRange(int startMinute, int endMinute, LarkOutlineView *sourceView);
    void onDateLabelClicked(LarkGid gid, LarkOutlineView *view);
    // ---- drags and deletes (larkviewpanel_drops.cpp, larkviewpanel_delete.cpp) -------------
    // The view's drag, move and drop signals and its item-drag handler (once per view).
    void wireDragAndDrop(LarkOutlineView *view);
    // Carries out the moves of an item drag inside the view as one undoable
    // edit that writes only the moved items' links and levels and the changed
    // top-level lists, then refreshes the view. False, with the model and file
    // as before, when nothing moved or a write failed (the user is told).
    bool applyItemDrag(LarkOutlineView *view, const ItemDragMove &move,
                       ItemDragResult *result);
    // The view's delete requests (once per view).
    void wireDeleteRequests(LarkOutlineView *view);
    // 1: remove from the view's folder, 0: delete from the file, -1: cancelled.
    int askDeleteScope(bool several, const QString &folderName, bool calendarDate);

signals:
    void folderPanelClosed();
    void toggleToolbarRequested();
    void toggleFolderWindowRequested();
    void newFolderRequested();
    void folderRenameCommitted(LarkGid gid, const QString &name);
    void folderPropertiesRequested(LarkGid gid);
    void folderTypeChanged(LarkGid gid, int type);
    void folderDeleteRequested(LarkGid gid);
    void folderMergeRequested(LarkGid gid);
    void addFoldersToViewRequested(LarkGid gid, int insertIndex = -1);
    void removeFolderFromViewRequested(LarkGid gid);
    void showFolderColumnAdded(LarkGid gid);
    void viewFolderRequested(LarkGid gid);
    void columnTitleMenuRequested(QPoint globalPos);
    void outlineContextMenuRequested(QPoint globalPos);
    void calendarDayContextMenuRequested(QPoint globalPos);
    void statusHintChanged(const QString &text);
    // The user moved the folder panel's splitter: the width to remember as the
    // folder list width (capped at 60% of the splitter).
    void folderPanelWidthChanged(int width);
    // A short message for the status bar, such as a display state that could
    // not be saved.
    void statusMessage(const QString &text, int timeoutMs);

public slots:
    // Carries out one delete request of a view; a burst of requests for a
    // multi-item selection asks once and deletes in one transaction.
    void onDelete(quint64 gid);
    void onDocumentDataChanged();
    void onSplitterMoved();
    void onEditCommitted(LarkGid itemGid, LarkGid folderGid, const QVariant &value);
    void discardAbandonedCalendarAppointment(LarkGid gid);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildFolderPanel();
    void buildViewArea();
    void wireMainView();
    void attachDocument();
    void runQueuedRefresh();
    bool refreshChangedRows();
    void applyFolderPanelWidth(int width);
    QSet<LarkGid> panelFolderSet(const QList<LarkGid> &folders) const;
    void onViewColumnOrderChanged(LarkOutlineView *view);
    void onViewColumnExpansionChanged(LarkOutlineView *view);
    void onItemCollapseChanged(LarkOutlineView *view, LarkGid gid, bool collapsed);
    // The calendar's day and tickler grids report slot clicks and date labels here.
    void wireCalendarSurface(LarkCalendarView *calendar);
    bool editTicklerOptions(LarkGid gid, LarkOutlineView *view);

    LarkDocument *m_document = nullptr;
    int m_panelMode = PanelNotepad;
    QString m_splitterStyleSheet;
    QVBoxLayout *m_layout = nullptr;
    QSplitter *m_mainSplitter = nullptr;
    QWidget *m_folderPanel = nullptr;
    QWidget *m_folderHeader = nullptr;
    Frame3DButton *m_closeButton = nullptr;
    QWidget *m_headerSpacer = nullptr;
    QWidget *m_editModeStrip = nullptr;
    DropDownButton *m_folderMenuButton = nullptr;
    QMenu *m_folderMenu = nullptr;
    LarkFolderTree *m_folderTree = nullptr;
    QWidget *m_viewArea = nullptr;
    QHBoxLayout *m_viewAreaLayout = nullptr;
    QWidget *m_viewColumn = nullptr;
    QVBoxLayout *m_viewColumnLayout = nullptr;
    QStackedWidget *m_viewStack = nullptr;
    LarkOutlineView *m_mainView = nullptr;
    LarkCalendarView *m_calendarView = nullptr;
    QSplitter *m_viewSplitter = nullptr;
    QPointer<LarkGridCore> m_lastFocusedView;
    LarkNotepadHost *m_notepadHost = nullptr;

    QList<LarkGid> m_shownFolders;
    QList<OutlineLevelStyle> m_outlineStyles;
    int m_pendingFolderPanelWidth = 0;
    bool m_splitterSized = false;
    bool m_refreshQueued = false;
    bool m_refreshPendingWhileHidden = false;
    int m_changesSinceRefresh = 0; // dataChanged signals since the last refresh
    QSet<LarkGid> m_shownWritten;   // items written by the edit record the views caught up with
    LarkGid m_wheelEditItem = 0;
    // the notes view of the right-side notes pane; it goes with the pane
    LarkNotesView *m_rightNotesView = nullptr;
    PhonebookPanel *m_phonebookPanel = nullptr;

    // side views and the status hint
    QWidget *makeSidePane(const QString &name);
    void relayoutSideViews();
    void setPairedView(int mode, bool on);
    QList<QPointer<LarkOutlineView>> m_addedNotepadViews;
    QList<int> m_addedNotepadIndexes;
    QPointer<QWidget> m_rightCalendarPanel;
    QPointer<QWidget> m_rightCalendarView; // a LarkCalendarView
    QPointer<QWidget> m_rightPhonebookPanel;
    QPointer<QWidget> m_rightNotesPanel;
    QPointer<QWidget> m_pairedPanel;
    int m_pairedMode = -1; // the panel mode the paired view was made for
    QString m_statusHint;

    // ---- editing in place --------------------------------------------------------------
    void wireCellEditor();
    void onSelectionInView(LarkOutlineView *view, bool updatesStatusHint, LarkGid gid);
    void onEditCancelled();
    void commitFolderValue(LarkGid itemGid, LarkGid folderGid, const QVariant &value);
    bool commitItemText(LarkGid itemGid, const QVariant &value);
    void finishCommit(LarkGid itemGid, bool folderValue);
    void discardEmptyNewItem(LarkGid itemGid);
    void removeEmptyItem(LarkGid itemGid);
    LarkGridCore *editorView() const;
    LarkCellEditor *m_cellEditor = nullptr;
    bool m_commitSaved = false;
    bool m_reopenPending = false;
    bool m_selectionGuard = false;
    QSet<LarkGid> m_pendingBlankItems;
    QSet<LarkGid> m_abandonableAppointments;

    // ---- typing an outline ---------------------------------------------------------------
    void onInsertSiblingIn(LarkOutlineView *view, LarkGid after);
    void onInsertChildIn(LarkOutlineView *view, LarkGid parent);
    void onInsertFirstIn(LarkOutlineView *view);
    void relevel(LarkOutlineView *view, LarkGid anchor, bool indent);
    void refreshAfterStructureEdit(LarkOutlineView *view);
    LarkGid m_pendingEditorItem = 0;
    QPointer<LarkOutlineView> m_pendingEditorView;
    bool m_editorOpenQueued = false;

    // ---- drags and deletes ---------------------------------------------------------------
    bool writeOutlineChanges(const LarkModel &before);
    void onFolderSectionOrderChanged(LarkOutlineView *view, const QList<LarkGid> &folders);
    LarkOutlineView *deletingView() const;
    bool removeItemsFromViewFolder(LarkOutlineView *view, const QList<LarkGid> &items, LarkGid viewFolderGid);
    void finishDeleteRefresh(LarkOutlineView *view, LarkGid current, bool phoneViews);
    void keepTrailingBlankItems(LarkOutlineView *view);
    void advanceDeleteBatch(LarkOutlineView *view);
    void advancePhoneDeleteBatch(LarkOutlineView *view);
};
