#pragma once

#include "model/itemcontent.h"
#include "model/larkchange.h"
#include "model/larkgid.h"
#include "storage/outlinelevelstyle.h"
#include "items/dragmoves.h"
#include "views/grid/outlinelabellevel.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class DropDownButton;
class Frame3DButton;
class LarkDocument;
class LarkEdit;
class LarkFolderTree;
class LarkGridCore;
class LarkModel;
class LarkNotepadBar;
class LarkNotepadHost;
class LarkNotesView;
class ViewHost;
class PhonebookPanel;
class LarkOutlineView;
class LinkedItemIndex;
struct LarkNotepad;
struct LarkUndoSnapshot;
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
class FolderValueIndex;
struct GridColumn;
class QUrl;

class LarkViewPanel : public QWidget
{
    Q_OBJECT

public:
    // With a null document the widgets and connections are built and no model
    // is attached: the tree and the view are empty.
    explicit LarkViewPanel(LarkDocument *document, QWidget *parent = nullptr);
    // holdMainViewBuild: the main view gets the model but builds no rows until
    // releaseMainViewBuild(), so a caller that goes on to give it its notepad
    // (folders, columns, sort, labels) builds the rows once, not twice.
    LarkViewPanel(LarkDocument *document, QWidget *parent, bool holdMainViewBuild);
    ~LarkViewPanel() override;
    // Builds the main view's rows held back by the constructor; does nothing
    // when none were held or after the first call.
    void releaseMainViewBuild();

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
    // The notepad's folders, the first being the primary one.
    void setViewFolders(const QList<LarkGid> &folders);
    const QList<LarkGid> &viewFolders() const { return m_shownFolders; }
    // One folder in the main view (the stored folder list stays).
    void setViewFolder(LarkGid folder);
    void setShowAllWithoutFolder(bool on);
    // The folder window's hoist marks repeat the shown folders while the
    // current view is hoisted (never in calendar or phone-book mode).
    void syncFolderTree();
    // A deleted folder leaves the columns and expanded columns of every view
    // of the panel; views that did not show it are left alone.
    void removeFolderFromViews(LarkGid folder);
    // The numbering and label colours a view takes from its notepad: the
    // notepad's own label set, else (built-in names, no set) the set named like
    // the notepad; no numbering when none matches.
    void applyNotepadLabels(LarkOutlineView *view, const QString &notepadName);
    void applyBuiltinNotepadLabels();
    // Ends an edit open on the view, writing it, without the editor opening
    // again on the current item as a commit otherwise does.
    void commitEditorWithoutReopen(LarkGridCore *view);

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
    // Shows an announced change now rather than at the next turn of the event
    // loop, from its record as ever: for a command that goes on to put the
    // cursor on what it made.
    void showAnnouncedChanges();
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
    // The program around the panel, handed on to its cell editor and phone
    // books: the form dialogs, the calendar's setup, how an address leaves
    // the program, the launch tools a double click tries first (not in a
    // day's time slots), "Add Folder to Notepad" and the add actions'
    // commands. Without a host the panel does without them.
    void setViewHost(ViewHost *host);
    ViewHost *viewHost() const { return m_viewHost; }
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
    LarkNotesView *rightNotesView() const { return m_rightNotesView; }
    // The phone book the panel shows in mode 2, null until first shown.
    PhonebookPanel *phonebookPanel() const { return m_phonebookPanel; }
    void showPhonebookPanel();
    // ---- right-side panels (larkviewpanel_rightpanels.cpp, _sideviews.cpp) ----------
    // The view splitter holds the stack of main views and, once a panel opens
    // on the right, the vertical splitter of the right-side panels.
    QSplitter *addViewSplitter() const { return m_viewSplitter; }
    QSplitter *rightPanelSplitter() const { return m_rightPanelSplitter; }
    // Notepads open on the right, oldest first: their containers, views and
    // the index of each among the open notepads (the three lists match).
    const QList<QWidget *> &rightNotepadPanels() const { return m_rightNotepadPanels; }
    const QList<LarkOutlineView *> &rightNotepadViews() const { return m_rightNotepadViews; }
    const QList<int> &rightNotepadIndexes() const { return m_rightNotepadIndexes; }
    // Opens the open notepad of that tab index on the right, or shows its
    // panel again; nothing outside a notepad host or for an index outside.
    void addRightNotepadPanel(int notepadIndex);
    // Title, folders, columns, sort and colours of a notepad for a view.
    void applyNotepadToView(LarkOutlineView *view, const LarkNotepad &notepad, bool rightSide);
    // After the notepad list changed: each panel takes its notepad's new index
    // (map from old to new); a panel whose notepad went, or every panel for a
    // null map, is closed.
    void remapRightNotepadPanels(const QHash<int, int> *map);
    void closeRightNotepadPanelFor(int notepadIndex);
    void closeLastRightNotepadPanel();
    // Out-of-range positions are ignored; the container is deleted later.
    void closeRightNotepadPanelAt(int position);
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
    void closeRightCalendarPanel();
    void closeRightPhonebookPanel();
    // The calendar beside a phone book (mode 2) or the phone book beside a calendar
    // (mode 1), made on first use; outside its mode a call only records nothing.
    void setCalendarPhonebookPaired(bool on);
    void setPhonebookCalendarPaired(bool on);
    bool isPairedPanelVisible() const;
    // Notepads open on the right plus each other right-side panel shown.
    int visiblePaneCount() const;
    // ---- the status hint and option pushes (larkviewpanel_status.cpp) ---------------
    // The last hint sent; updateStatusHint recomputes it from the current view.
    const QString &statusHint() const { return m_statusHint; }
    void setStatusHint(const QString &text);
    void updateStatusHint();
    // Options the main window pushes to every panel; a notepad panel has no
    // use for them.
    void setDateTimeFormat(const QString &format);
    void setLanguage(const QString &language);
    void setShowChineseCalendar(bool on);
    void setShowIslamicCalendar(bool on);
    void setShowJapaneseCalendar(bool on);
    void setShowJewishCalendar(bool on);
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
    // After a refused commit: the editor again on the item, holding what was typed.
    void keepUnsavedText(LarkGid itemGid, const QString &text, LarkGridCore *view);
    // The editor a folder column's type calls for (a Gantt column opens its
    // dates dialog, a check column none); the item column opens the text editor.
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
    // A non-zero homeFolder files the item there instead; alsoWrite, when
    // given, changes more for the new item inside the same edit.
    LarkGid insertItemInView(LarkOutlineView *view, LarkGid after, LarkGid parent, LarkGid before,
                             LarkGid homeFolder = 0,
                             const std::function<bool(LarkEdit &, LarkGid)> &alsoWrite = {});
    // Makes the item current and opens the editor on it one event-loop turn later.
    void queueOpenEditor(LarkGid gid, LarkOutlineView *view);
    // A new item holding the text after the current view's current item (none
    // current: after its last item), made current and selected; one undoable
    // edit. 0 without a document or in a view that takes no new items.
    LarkGid addItemWithText(const QString &text);
    // ---- phone forms (larkviewpanel_forms.cpp) ---------------------------------------
    // Ends an edit open in a phone-book view, writing it, without reopening.
    void closeEditorInPhonebook(LarkOutlineView *view);
    // After a form changed the phone book: the editor closes, the list is
    // rebuilt, and the item (0: the current one) is current again.
    void refreshPhonebookAfterChange(LarkOutlineView *view, LarkGid item);
    // A grid's request to edit an item through a form of these folders.
    void editItemWithForm(LarkOutlineView *view, LarkGid item, const QList<LarkGid> &folders,
                          const QString &formName);
    // The phone book's "&Query...": the query dialog for its list, on the
    // document's active form. Cancelled, the contact current before is again.
    void openQueryByForm(PhonebookPanel *phonebook);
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
    // ---- folder values in their columns (larkviewpanel_valueeditors.cpp) ------------
    // A double click on a cell: a contact's web address opens, else the editor.
    void onItemDoubleClicked(LarkGid gid, int column);
    void onEditRequested(LarkGid gid, int column);
    // Opens a contact's "Net Location" (web and mail addresses only) in a phone-book
    // view; true when the value was an address, so that no editor opens.
    bool launchNetLocation(LarkDocument *document, LarkOutlineView *view, LarkGid gid);
    // A double click's launch: true when a launch tool (or the item's web or
    // mail address) took the item, which then gets no editor.
    bool launchByDoubleClick(LarkGid gid, LarkOutlineView *view);
    // The editor on the item's text (column 0) or on a column's value.
    void openEditorFor(LarkGid gid, int column, LarkOutlineView *view);
    void setDateFolderValue(LarkGid item, LarkGid folder, const QDate &date);
    // The pop-up choices of a folder: its own, then the texts its items hold.
    QList<QString> popupChoicesOf(LarkGid folder);
    // Value counts and texts of the document's folders, kept edit by edit.
    FolderValueIndex &folderValueIndex();
    // The appointment dialog in place of the editor of a "Phone / Time Log"
    // cell; the accepted date and times are one undoable edit.
    bool editTimeLogEntry(LarkGid gid, LarkGid folder, LarkOutlineView *view);
    // ---- the Folder menu and item information (larkviewpanel_foldermenu.cpp) ---------
    void updateFolderMenu();
    void updateFolderTypeMenu();
    void rebuildFormatMenu();
    // A date (expectedType 1) or number (2) folder's display format; no undo.
    void setFolderFormat(LarkGid folder, int code, int expectedType);
    void addFolderToNotepad();
    // The folders selected in the folder window as columns of the focused view.
    void showSelectedFolderColumns();
    void showAddItemToFolderMenu();
    void showRemoveItemFromFolderMenu();
    void showItemFoldersMenu();
    void toggleItemInFolder(LarkGid item, LarkGid folder, bool wasAssigned);
    // The item's text, its ancestors and its folder values, for tooltips.
    QString itemTooltipText(LarkGid gid) const;
    // ---- folder assignment and folder drops (larkviewpanel_folders.cpp) ---------------
    // A new or pasted item joins the folder the view shows at its current row.
    bool addItemToViewFolder(LarkGid item, LarkOutlineView *view = nullptr, LarkGid after = 0);
    void showItemFolderAssignments(LarkGid item);
    void onFolderAssignmentToggled(LarkGid folder);
    void onItemsDroppedOnFolder(LarkGid folder, const QList<LarkGid> &items);
    void onFoldersDroppedOnView(const QList<LarkGid> &folders, int row);
    // Folders dropped on the view's rows (once per view).
    void wireFolderDrops(LarkOutlineView *view);
    // ---- trailing blank items (larkviewpanel_trailing.cpp) --------------------------
    // What a view shows of one folder's section: its item rows, how many of them
    // hold something, the last of them (else the item above the section) and
    // the item row above the section.
    struct SectionCensus
    {
        int itemCount = 0;
        int contentCount = 0;
        LarkGid lastItem = 0;
        LarkGid itemBefore = 0;
    };
    SectionCensus sectionCensus(const LarkOutlineView *view, LarkGid folder) const;
    // Keeps `count` rows of blank items to type into at the end of a notepad
    // view's last section: tops them up, prunes the surplus and, in a view of the
    // whole outline, moves stray blank items back to the top level. Nothing while
    // a filter or hoist narrows the view.
    void ensureTrailingEmptyItems(LarkOutlineView *view, int count);
    // Pads the current view's section of the folder with blank items up to
    // `count` rows (onlyWhenEmpty: only while nothing in it has content) or
    // prunes the surplus; true when it changed the section.
    bool fillFolderSection(LarkGid folder, int count, bool onlyWhenEmpty);
    // Makes up to `count` blank items after the top-level ancestor of afterItem
    // (none: at the end of the outline), rows of the folder's section that are
    // no members of it. One transaction that leaves the undo state alone; 0,
    // with file and model as they were, when a write failed.
    int createBlankItems(LarkOutlineView *view, LarkGid folder, LarkGid afterItem, int count);
    // The top-level item above an item (the gid itself at the top or when missing).
    LarkGid topmostAncestor(LarkGid gid) const;
    // ---- linked counterparts (larkviewpanel_linked.cpp) ------------------------------
    // The items that name the source as their linked item, in table order.
    QList<LarkGid> itemsLinkedTo(LarkGid source) const;
    // The item, the one it is linked to and that one's counterparts, then the
    // item's own counterparts; each once.
    QList<LarkGid> linkedGroup(LarkGid gid) const;
    // What a counterpart shows of its source: the source's rich text between the
    // counterpart's own "Appt - " or "Tickler - " and the name of its date folder.
    ItemContent counterpartContent(LarkGid source, LarkGid counterpart) const;
    // Gives every counterpart of the edited source its new content, each in one
    // transaction; at the first refused write the user is told and the rest keep
    // their text (false).
    bool syncLinkedCounterpartText(LarkGid source);
    // The panel's views, each once: main, phone book, added notepads, calendars.
    QList<LarkGridCore *> allViews() const;
    // Makes the first member of the item's linked group current in each other
    // visible view that shows one, without opening an editor there.
    void selectLinkGroupInOtherViews(LarkGridCore *source, LarkGid gid);
    // ---- drops onto the calendar (larkviewpanel_calendardrops.cpp) ----------------
    // Items dropped on a day or a time slot: a notepad's items and a contact
    // get a dated child ("Appt. - "), appointments and tickler entries move
    // their own date there. sourceView is the view they were dragged from.
    // An appointment moves by the days from fromDate (the day its entry was
    // dragged from; invalid: its own date) and keeps its times, unless toTime
    // (a time of the day grid) gives it a new start.
    void dropItemsOnCalendarDay(const QList<LarkGid> &gids, const QDate &date, const QTime &time,
                                LarkOutlineView *sourceView, const QDate &fromDate = QDate(), bool toTime = false);
    // Items dropped in a section of a tickler view, after insertAfter (0: first).
    void dropItemsOnTicklerFolder(LarkOutlineView *ticklerView, LarkGid folder, const QList<LarkGid> &gids,
                                  LarkGid insertAfter, LarkOutlineView *sourceView);
    void wireDateDrops(LarkOutlineView *view);
    // Items dropped on a calendar's tickler area: dated in the first tickler folder.
    void dropItemsOnCalendarTickler(LarkCalendarView *calendar, const QList<LarkGid> &gids, const QDate &date);
    // An appointment of the day grid moved to start at minuteOfDay, keeping its
    // length; one undoable edit. False when nothing was written.
    bool moveAppointmentToTime(LarkOutlineView *dayView, LarkGid gid, int minuteOfDay);
    // The dropped items in order, each once: a contact's lines stand for the contact.
    QList<LarkGid> distinctDropItems(const QList<LarkGid> &gids) const;
    int defaultAppointmentMinutes() const;
    // The calendar a view belongs to: the right-side one for its own views, else the main one.
    LarkCalendarView *calendarOwning(const LarkGridCore *view) const;
    // Today's marks and both views of every calendar of the panel.
    void updateCalendars();
    // The hidden notepad a calendar view keeps its layout in ("Appointments",
    // "Tickler"), by its trimmed name in any case; made hidden when asked.
    LarkNotepad *calendarNotepad(const QString &name, bool create) const;
    // ---- the phone books' layout (larkviewpanel_phonebook.cpp) ---------------------
    // The "PhoneBook" notepad, found by its name without spaces in any case.
    LarkNotepad *phonebookNotepad() const;
    // Columns from that notepad and the form placed as the program says.
    void layoutPhonebook(PhonebookPanel *phonebook);
    // Its "&Query..." button and its list's form requests open the form dialogs.
    void wirePhoneForms(PhonebookPanel *phonebook);
    // A phone book beside the panel's main view: on the right of another
    // notepad (no index tabs, Un-Query or dial), or paired with the calendar.
    PhonebookPanel *makeSidePhonebook(QWidget *parent, bool rightSide);
    // A phone view's plain click opens the contact's editor, and a press below
    // the contacts adds one (once per view).
    void wirePhoneViewClicks(LarkOutlineView *view);
    // Every phone book of the panel (main, paired and right-side) takes the
    // form place or the form visibility the program's options now hold.
    void applyPhoneFormPlace(bool onRight);
    void applyPhoneFormVisible(bool visible);
    // ---- the header band and check-mark cells (larkviewpanel_band.cpp) ----------------
    // The search box, its close and accept buttons, Hilite and Filter of the
    // view's header band, and the same buttons on its first folder header (once per view).
    void wireHeaderBand(LarkGridCore *view);
    // Return in the search box or the accept button: the same text as the last
    // search goes on from the current item, another starts a search; without a
    // match the user may start again from the top.
    void findFromHeader(LarkGridCore *view);
    // Hilite on marks the search text in every row; off takes the marks away.
    void setHeaderHighlight(LarkGridCore *view, bool on);
    // The Filter button: the search text becomes the view's one filter line
    // (item text contains it); while that line or a saved filter is in place,
    // or without a text, the filter is switched off and on instead.
    void toggleHeaderFilter(LarkGridCore *view);
    // A click in a check-mark cell: the item joins (on) or leaves the folder
    // in one undoable edit, the view keeps its selection. False when nothing
    // was written (the user is told when a write failed).
    bool toggleFolderByCheckmark(LarkGridCore *view, LarkGid gid, LarkGid folder, bool on);
    void wireCheckmarkToggles(LarkGridCore *view);
    // Refreshes the view and, with select, makes gid current (in the phone book
    // its contact when the line has no row), else clears the current item;
    // the item made current, 0 for none.
    LarkGid refreshViewAndSelect(LarkGridCore *view, LarkGid gid, bool select, bool blockSignals, bool focus);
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
    // ---- notepad appearance after the notepad commands (larkviewpanel_modes.cpp) ----------
    // The built-in notepads' labels and colours and the added views' colours
    // again, after notepads were created, renamed or reordered.
    void reapplyNotepadAppearance();
    // ---- the common wiring of an outline view (larkviewpanel_wiring.cpp) -----------------
    // How a view of the panel answers the user; every option off is a plain view.
    struct OutlineViewWiring
    {
        // Run on an insert into an empty view instead of inserting a blank item.
        std::function<void()> addAction;
        bool dateLabels = false;                 // a click on a date label opens its dialog
        bool addActionForTopLevelSiblings = false; // Enter on a top-level item runs the add action
        bool folderDrops = false;                // items dragged between sections or from other views
        bool autoOpen = false;                   // selecting one item opens the editor on it
        bool columnTitleMenu = false;            // a column-title click asks for the column menu
        bool contextMenu = false;                // a right click asks for the item menu
        std::function<void(LarkOutlineView *)> afterDrag; // after an item drag inside the view
    };
    // Connects the view's inserts, indent, outdent, delete, double click, drags,
    // check marks and menus to the panel (once per view).
    void wireOutlineView(LarkOutlineView *view, const OutlineViewWiring &options);
    // The view's refusals of the user's changes reach the status bar.
    void wireEditRefusals(LarkGridCore *view);
    // The insert, indent and outdent requests with an add action in place of
    // inserting into an empty view (and on top-level items, when asked).
    void wireOutlineEditRequests(LarkOutlineView *view, const std::function<void()> &addAction,
                                 bool addActionForTopLevelSiblings);
    // The calendar's appointment and tickler views, wired as their surface wants:
    // the tickler view also carries the header band.
    void wireCalendarOutlineViews(LarkCalendarView *calendar);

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
    // The right-side panels' splitter, made by the first panel opened there.
    void ensureRightPanelSplitter();
    // Where a paired calendar or phone book sits: beside the view while at
    // most one pane shows, else at the top of the right side.
    void syncAddedViewSplitterOrientation();
    // Equal halves for the view and the right side, equal heights on the right.
    void resizeAddViewSplitter();
    void showRightSidePanel(QWidget *panel);
    // Moves the shared cell editor out of a panel about to go, writing an open
    // edit first, so that the editor and the typing outlive the panel.
    void rescueCellEditorFrom(QWidget *owner);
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
    // Folds or unfolds the items as one edit; false, with the items as they
    // were, when the file refused.
    bool setItemsCollapsed(LarkOutlineView *view, const QList<QPair<LarkGid, bool>> &changes);
    void onItemCollapseChanged(LarkOutlineView *view, LarkGid gid, bool collapsed);
    // The calendar's day and tickler grids report slot clicks and date labels here.
    void wireCalendarSurface(LarkCalendarView *calendar);
    bool editTicklerOptions(LarkGid gid, LarkOutlineView *view);
    // calendar drops and the calendar's notepads
    QList<LarkGid> addDatedChildren(const QList<LarkGid> &parents, const QStringList &texts, LarkGid folder,
                                    const struct DateValue &value);
    // With placeAfter other than -1 the moved items also take their place in
    // the folder's own list after it (0: at its front), in the same edit.
    bool moveItemsDateValues(LarkGid folder, const QList<LarkGid> &gids, const QDate &date, const QTime &time,
                             int minutes, QList<LarkGid> *moved, bool *fromOtherFolder,
                             LarkGid placeAfter = LarkGid(-1), const QDate &fromDate = QDate(), bool toTime = false);
    void addTicklerChildItems(LarkOutlineView *sourceView, const QList<LarkGid> &gids, LarkGid folder,
                              const QDate &date);
    void showDropOnMainCalendar(const QDate &date, LarkGid select);
    void bindCalendarNotepads(LarkCalendarView *calendar);
    void wireCalendarColumnPersistence(LarkOutlineView *view, const QString &notepadName);
    LarkGid m_dateChangeEditItem = 0;
    QPointer<LarkOutlineView> m_dateChangeEditView;

    LarkDocument *m_document = nullptr;
    std::unique_ptr<class DocumentFolderEdits> m_folderEdits;

    bool m_mainViewBuildHeld = false;
    // Made on the first look for linked counterparts.
    mutable std::unique_ptr<LinkedItemIndex> m_linkedIndex;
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
    ViewHost *m_viewHost = nullptr;

    QList<LarkGid> m_shownFolders;
    QList<OutlineLevelStyle> m_outlineStyles;
    int m_pendingFolderPanelWidth = 0;
    bool m_splitterSized = false;
    bool m_refreshQueued = false;
    bool m_refreshPendingWhileHidden = false;
    int m_changesSinceRefresh = 0; // dataChanged signals since the last refresh
    LarkGid m_wheelEditItem = 0;
    // the notes view of the right-side notes pane; it goes with the pane
    LarkNotesView *m_rightNotesView = nullptr;
    PhonebookPanel *m_phonebookPanel = nullptr;

    // right-side panels and the status hint
    static QWidget *makeSidePane(const QString &name);
    void setPairedView(int mode, bool on);
    QSplitter *m_rightPanelSplitter = nullptr;
    QList<QWidget *> m_rightNotepadPanels;
    QList<LarkOutlineView *> m_rightNotepadViews;
    QList<int> m_rightNotepadIndexes;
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
    void continueIntoNewBlankRows(LarkOutlineView *view);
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
    // The undo state from before a slot click or drag made an appointment:
    // one left empty goes again as if it had never been made, as long as no
    // other edit came after it (serial is the document's change count then).
    struct AppointmentUndo
    {
        std::shared_ptr<const LarkUndoSnapshot> snapshot;
        bool available = false;
        quint64 serial = 0;
    };
    QHash<LarkGid, AppointmentUndo> m_appointmentUndo;

    // ---- typing an outline ---------------------------------------------------------------
    void onInsertSiblingIn(LarkOutlineView *view, LarkGid after);
    void onInsertChildIn(LarkOutlineView *view, LarkGid parent);
    void onInsertFirstIn(LarkOutlineView *view);
    // Enter in a day's time slots: a new appointment after `after`, on its date
    // and at its times, in the day's date folder.
    LarkGid insertAtSameTime(LarkOutlineView *view, LarkGid after, LarkGid dateFolder);
    void relevel(LarkOutlineView *view, LarkGid anchor, bool indent);
    void refreshAfterStructureEdit(LarkOutlineView *view);
    LarkGid m_pendingEditorItem = 0;
    QPointer<LarkOutlineView> m_pendingEditorView;
    bool m_editorOpenQueued = false;

    // ---- folder values in their columns ----------------------------------------------
    bool editGanttBar(LarkGid gid, const GridColumn &column, LarkOutlineView *view);
    void buildFolderMenu();
    void wireFolderAssignment();
    LarkGid assignMenuItem() const;
    void runFolderPopup(const QString &title, bool assignedOnly,
                        const std::function<void(LarkGid folder, bool assigned)> &chosen);
    bool setItemMembership(LarkGid item, LarkGid folder, const QVariant &value);
    // The same write without telling the user; false with file and model as they were.
    bool writeItemMembership(LarkGid item, LarkGid folder, const QVariant &value);
    std::shared_ptr<FolderValueIndex> m_folderValueIndex;
    // ---- trailing blank items --------------------------------------------------------------
    bool pruneTrailingBlankItems(LarkOutlineView *view, LarkGid folder, int count, const SectionCensus &census);
    bool moveStrayBlankItems(LarkOutlineView *view);
    bool trailingPassApplies(const LarkOutlineView *view) const;
    bool m_trailingEmptiesBusy = false;
    // ---- drags and deletes ---------------------------------------------------------------
    void onFolderSectionOrderChanged(LarkOutlineView *view, const QList<LarkGid> &folders);
    void tidySectionsAfterReorder(LarkOutlineView *view, const QList<LarkGid> &folders, LarkGid moved);
    LarkOutlineView *deletingView() const;
    bool removeItemsFromViewFolder(LarkOutlineView *view, const QList<LarkGid> &items, LarkGid viewFolderGid);
    void finishDeleteRefresh(LarkOutlineView *view, LarkGid current, bool phoneViews);
    void keepTrailingBlankItems(LarkOutlineView *view);
    void advanceDeleteBatch(LarkOutlineView *view);
    void advancePhoneDeleteBatch(LarkOutlineView *view);
    // ---- what the views have yet to show (larkviewpanel_refresh.cpp) ----------------------
    void noteAnnouncedChange();
    void catchUpWithDocument();
    void showBlankItemEdit(LarkOutlineView *view);
    void refreshMainViewFor(const LarkChange *edit);
    void onViewStackChanged();
    // The census with its counts stopped at `countUpTo` item rows, taken from
    // the section's end: the last item is exact, the counts are those of the
    // rows walked. Walking up to what a decision needs keeps a long section
    // from costing a look-up per row on every tab change.
    SectionCensus sectionCensus(const LarkOutlineView *view, LarkGid folder, int countUpTo) const;
    // The view whose rows a top-up may trust as current (its caller has just
    // counted them), so that it does not rebuild them first.
    const LarkOutlineView *m_rowsCurrentFor = nullptr;
    // Every edit record announced since the last refresh, joined, while each
    // announcement came with a record of its own; otherwise the rows are
    // rebuilt. m_seenSerial is the number of the document's record joined last.
    LarkChange m_pendingChange;
    bool m_pendingKnown = true;
    quint64 m_seenSerial = 0;
    // The main view skips refreshes while the panel shows another surface and
    // catches up, from the edits it missed, when it is shown again.
    bool m_mainViewStale = false;
    bool m_mainViewStaleKnown = true;
    LarkChange m_mainViewMissed;
};
