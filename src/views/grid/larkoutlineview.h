#pragma once

#include "items/dragmoves.h"
#include "model/larkitemtable.h"
#include "storage/outlinelevelstyle.h"
#include "storage/savedfilter.h"
#include "views/grid/labelwidthtally.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/outlinelabellevel.h"

#include <QDate>
#include <QTime>
#include <QHash>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QPoint>
#include <QSet>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QMimeData;
class QTextEdit;
struct LarkChange;
struct SortedSectionRows; // the kept rows of one sorted section

// What kind of row a row-list entry is.
enum LarkRowKind : quint8 {
    RowKindItem = 0,
    RowKindFolderHeader = 1,
    RowKindDayHeader = 2,
    RowKindTimeSlot = 4,
};

// What an outline view shows.
enum LarkOutlineMode : int {
    OutlineNotepad = 0,
    OutlinePhonebook = 1,
    OutlineTickler = 2,
    OutlineDay = 3,
};

// Per row, rebuilt with the rows.
struct RowInfo
{
    LarkGid folder = 0;     // the folder of the row's section
    QDate date;             // day-header rows only
    qint32 minuteOfDay = -1; // time-slot rows only
    quint8 kind = RowKindItem;
    // An ancestor shown only for the folder members below it.
    bool contextOnly = false;
};

// A folder and the items of its section, in row order.
struct FolderSection
{
    LarkGid folder = 0;
    QList<LarkGid> items;
};

// The visible row above an item that an indent would make its parent.
struct RowNeighbour
{
    enum Relation : int { None = 0, Parent = 1, PreviousSibling = 2 };
    int relation = None;
    LarkGid gid = 0;
    int row = -1; // the row of the item asked about, -1 when it has none
};

// Walking up from the item's row, the first row at the item's level or above:
// its parent (the item has no visible previous sibling) or the sibling an indent
// moves it under. A sentinel or a missing item ends the walk.
RowNeighbour findVisiblePreviousSibling(const QList<LarkRowId> &rows, LarkGid gid, const LarkModel *model);

// Whether a day view lists an item at its minute: always with text or when the
// user works with it, else only where no item with text and no blank one kept
// before starts at that minute.
bool keepBlankItem(bool hasText, bool special, int minute, const QSet<int> &textMinutes,
                   const QSet<int> &keptBlankMinutes);

// The rows of a notepad, a phone book, a tickler list or a day, built from the
// model: one section per shown folder, each item once, ancestors before the
// members below them and whole subtrees under members. The view holds gids
// only and looks every item up in the model; a build never writes the model,
// and a damaged outline (parent cycles, links to missing items) still gives
// rows.
class LarkOutlineView : public LarkGridCore
{
    Q_OBJECT

public:
    explicit LarkOutlineView(QWidget *parent = nullptr);
    ~LarkOutlineView() override;

    // ---- folders, mode and date --------------------------------------------------
    void setViewFolders(const QList<LarkGid> &folders);
    void setViewFolder(LarkGid folder);
    const QList<LarkGid> &viewFolders() const { return m_viewFolders; }
    LarkGid primaryFolder() const { return m_primaryFolder; }
    void setOutlineMode(LarkOutlineMode mode);
    LarkOutlineMode outlineMode() const { return m_outlineMode; }
    void setViewDate(const QDate &date);
    void setViewDateRange(const QDate &start, const QDate &end);
    QDate viewDate() const { return m_viewDate; }
    QDate viewDateEnd() const { return m_viewDateEnd; }
    void setCollapsedFolders(const QSet<LarkGid> &folders);
    const QSet<LarkGid> &collapsedFolders() const { return m_collapsedFolders; }
    void setHoistedItems(const QSet<LarkGid> &items, bool active);
    bool hoistActive() const { return m_hoistActive; }
    void setHideBlankItems(bool on);
    void setItemFullText(LarkGid gid, bool full);
    bool isItemFullText(LarkGid gid) const { return m_fullTextItems.contains(gid); }

    // ---- overrides of the grid's settings ------------------------------------------
    void setSortColumn(LarkGid folder, int mode) override;
    LarkGid sortFolder() const { return m_sortFolder; }
    int sortMode() const { return m_sortMode; }
    void setShowAllWithoutFolder(bool on) override;
    bool showAllWithoutFolder() const { return m_showAllWithoutFolder; }
    void setEditingItem(LarkGid gid) override;
    LarkGid editingItem() const { return m_editingItem; }

    // ---- filters ---------------------------------------------------------------------
    void setFilterCriteria(const QList<FilterLine> &lines, bool matchAll) override;
    void setPredicateFilter(std::function<bool(LarkGid)> predicate) override;
    void setFilterActive(bool on) override;
    void clearFilters() override;
    void setQuickFilterText(const QString &text) override;
    const QList<FilterLine> &filterCriteria() const { return m_filterCriteria; }
    bool hasRowPredicate() const { return bool(m_rowPredicate); }
    bool filterActive() const { return m_filterActive; }
    const QString &quickFilterText() const { return m_quickFilterText; }
    void addQuickFilterMatch(LarkGid gid);
    void invalidateMatchingContacts(bool alsoKept);
    void setMatchList(const QList<LarkGid> &gids, LarkGid focus);
    void clearMatchList() { m_phoneMatchList.clear(); }
    const QList<LarkGid> &matchList() const { return m_phoneMatchList; }
    // In the phone book, the rows its builds start from before any filter,
    // while they still describe the model and the view's folders; every row
    // a build shows is among them. Null when a build would have to list them
    // again.
    const QList<LarkRowId> *keptPhonebookRows() const;

    // One line of the criteria, or all of them joined, tested on an item.
    bool matchesFilterLine(LarkGid gid, int index, bool subItem) const;
    bool matchesFilterLines(LarkGid gid) const;

    // ---- times of day (minutes after midnight, -1 when none) ----
    int itemStartMinute(LarkGid item, LarkGid folder) const;
    int itemEndMinute(LarkGid item, LarkGid folder) const;
    // The start, or 99999 so that untimed items sort after every timed one.
    int itemSortMinute(LarkGid item, LarkGid folder) const;
    // The day view's first time slot.
    void setStartOfDayHour(int hour);
    int startOfDayHour() const { return m_startOfDayHour; }

    // Announces a delete of several items to the panel before requestDelete.
    void setDeleteBatchRequestedGids(const QList<LarkGid> &gids);
    // Asks the panel to delete the selected items (the current one without a
    // selection); with onlyExisting nothing is asked when one of them is gone.
    bool requestDeleteOfSelection(bool onlyExisting = false);
    // Folds (collapse) or unfolds the item as a double-click on its bullet
    // does: the host keeps the state, and the rows of its subtree go or come.
    // False when nothing was changed.
    bool setItemCollapsed(LarkGid gid, bool collapse);

    // ---- rows --------------------------------------------------------------------------
    const QHash<int, LarkGid> &headerRowFolders() const { return m_headerRowFolders; }
    const QList<RowInfo> &rowInfo() const { return m_rowInfo; }
    int rowKind(int row) const;
    QList<LarkGid> effectiveFolderItems(LarkGid folder) const;
    QList<FolderSection> sectionsFromRows() const;
    void rowsFromSections(const QList<FolderSection> &sections);
    QPair<int, int> sectionBounds(int row) const;
    LarkGid folderOfRow(int row) const;
    int viewFolderIndex(LarkGid folder) const;
    int viewFolderIndexOfRow(int row) const;
    int headerRowOfViewFolder(int index) const;
    bool hasHoistedAncestor(LarkGid gid) const;
    bool isSectionCollapsed(LarkGid folder) const;
    // How many blank rows the view wants below its last section (0 or less: none).
    int wantedTrailingEmptyItems() const { return trailingEmptyItemCount(); }
    bool hidesBlankItems() const { return m_hideBlankItems; }

    // ---- updating rows after an edit ----------------------------------------------------
    // Brings the rows up to date after an edit that touched the given items
    // (written, inserted or removed; for a collapse or an expand, the item).
    // Where the view shows the plain outline (every item, or one section of
    // top-level items, with no filter, sort, hoist or hidden blanks) only the
    // stretch of rows around the touched items is walked again and spliced
    // in, and the numbering, row index and layout follow; anywhere else, or
    // when the stretch cannot be found, every row is rebuilt as refresh()
    // does. Either way the rows are the ones refresh() would build. Callers
    // that know what an edit changed call this instead of refresh(). True
    // when the rows were updated in place.
    bool refreshItems(const QSet<LarkGid> &touched);
    // The same for the document's record of an edit: every item it names is
    // touched; a change of everything, of folders or of notepads rebuilds.
    bool refreshForChange(const LarkChange &change);
    // After an edit that changed only values of contacts the phone book lists
    // (no name, place, membership or sort key), its kept rows still hold: the
    // view is refreshed from them and true comes back; false, and nothing
    // done, for any other edit or view.
    bool refreshKeptPhonebookRows(const LarkChange &change);
    // A sorted view's rows after an edit that wrote the values or texts of a
    // few shown items: their rows move to their new sorted places. False,
    // with nothing changed, when the edit may have changed which rows there
    // are; the caller rebuilds then.
    bool updateSortedRowsInPlace(const QSet<LarkGid> &touched);
    // After the item was collapsed or expanded in the model: the rows of its
    // subtree leave or join below its row in a plain outline view. False,
    // with nothing changed, where that cannot stand for a build.
    bool updateCollapsedRowsInPlace(LarkGid gid);

    // ---- labels --------------------------------------------------------------------------
    void setOutlineLabels(const QList<OutlineLabelLevel> &levels);
    void clearOutlineLabels();
    const QList<OutlineLabelLevel> &outlineLabels() const { return m_outlineLabels; }
    // The label drawn left of an item row or a time-slot row: a time in the
    // day view, a date in the tickler, the numbering label otherwise.
    QString rowLabel(LarkRowId id) const;
    QString outlineLabelFor(LarkGid gid) const;
    int labelSequenceNumber(LarkGid gid) const;
    // The item whose numbering label a folder-header row shows (0 for none).
    LarkGid headerLabelItem(int row) const;
    bool isBlankItem(LarkGid gid, const LarkNode *node) const;
    // Heap bytes of the view's per-row state beyond the grid's.
    qsizetype perRowStateBytes() const;

    // ---- label column, row metrics and painting -------------------------------------
    int labelColumnWidth() const { return m_labelColumnWidth; }
    const QList<int> &levelLabelWidths() const { return m_levelLabelWidths; }
    void updateLabelColumnWidth();
    // Whether the last refresh kept the numbers and the label column as they
    // were, the update in place having only moved rows whose labels it leaves.
    bool labelsKeptThroughSplice() const { return m_labelsKeptThroughSplice; }
    // Where an item's text area (bullet included) begins within its row.
    int itemTextLeft(LarkGid gid) const;
    void setOutlineLevelStyles(const QList<OutlineLevelStyle> &styles);
    const QList<OutlineLevelStyle> &outlineLevelStyles() const { return m_levelStyles; }
    void setLabelBackgroundColor(const QColor &c);
    void setLabelLineColor(const QColor &c);
    QColor labelBackgroundColor() const { return m_labelBackgroundColor; }
    QColor labelLineColor() const { return m_labelLineColor; }
    void setLockMarkColor(const QColor &c) { m_lockMarkColor = c; update(); }
    void setMarkDotColor(const QColor &c) { m_markDotColor = c; update(); }
    QColor lockMarkColor() const { return m_lockMarkColor; }
    QColor markDotColor() const { return m_markDotColor; }
    // Day headers: weekend days as a mask (bit 0 Sunday), their colour, and
    // holidays as a test of a date and its weekday (0 Sunday .. 6).
    void setWeekendDays(int mask, const QColor &color);
    void setHolidays(std::function<bool(const QDate &, int)> test, const QColor &color);
    // The colour a day header's text is drawn in: the holiday colour, else the
    // weekend colour, else the button text's.
    QColor dayHeaderTextColor(const QDate &date) const;
    void setHeaderButtonsShown(bool shown);
    bool headerButtonsShown() const { return m_headerButtonsShown; }
    void setHeaderToggles(bool hiliteOn, bool filterOn);
    // The Hilite and Filter toggles of the first folder header.
    bool headerRowHiliteOn() const { return m_hiliteOn; }
    bool headerRowFilterOn() const { return m_filterOn; }
    void setCurrentHeaderFolder(LarkGid folder) override;
    LarkGid currentHeaderFolder() const { return m_currentHeaderFolder; }
    // The day view's time-range bar while a drag over its slots runs (-1: none).
    void setTimeRange(int startMinute, int endMinute);
    void setSlotMinutes(int minutes);
    // The title area of a folder-header row; null for other rows.
    QRect folderTitleRect(int row) const;
    QRect headerTitleRect() const { return m_headerTitleRect; }
    QRect headerCloseButtonRect() const { return m_headerCloseRect; }
    QRect headerAcceptButtonRect() const { return m_headerAcceptRect; }
    QRect headerHiliteButtonRect() const { return m_headerHiliteRect; }
    QRect headerFilterButtonRect() const { return m_headerFilterRect; }
    // An item of level 0 named like a folder: drawn with the folder icon.
    bool isFolderItem(const LarkNode *node) const;
    static bool hasVisibleValue(const LarkModel *model, const LarkNode &node);
    static bool isCheckValueTrue(const QVariant &value);
    // A day header's text: "MMM dd yyyy (dddd)" in English, or the short
    // "MMM d yyyy (ddd)" when the long one is wider than maxWidth.
    static QString dayHeaderText(const QDate &date, const QFontMetrics &metrics, int maxWidth);

    // ---- pointer, keys and folder rename ---------------------------------------------
    // What lies under a point of the view.
    struct HitInfo
    {
        int row = -1;
        int column = -1;
        LarkRowId rowId = 0;
        int kind = RowKindItem;
        LarkGid folder = 0;
        int minuteOfDay = -1;
        bool valid = false;
        bool isHeader = false;
        bool onFolderHeader = false;
        bool onDayHeader = false;
        bool onTimeSlot = false;
        bool onDateLabel = false;
        bool overToggle = false; // the bullet of an item with children
        bool beforeText = false; // the indent and bullet left of the item's text
    };
    HitInfo hitInfoAt(QPoint point) const;
    HitInfo makeHitInfo(int row, int column, LarkRowId id, QPoint point) const;
    // The folder of the folder-header row the user made current; 0 once an
    // item row is current. New items typed there go into that folder.
    LarkGid pendingInsertFolder() const { return m_currentHeaderFolder; }

    void startFolderRename(LarkGid folder, int row, const QString &text, bool selectAll,
                           QPoint clickPoint = QPoint(), bool atClick = false);
    void cancelFolderRename();
    void commitFolderRename();
    bool isRenamingFolder() const { return m_renameFolder != 0; }
    LarkGid renamingFolder() const { return m_renameFolder; }
    QTextEdit *renameEditor() const { return m_renameEditor; }
    QRect renameRect(int row) const;
    bool renameFolderOfRow(int row);
    void continueAfterRename(int row, LarkGid folder);
    void stepToNextRow(int row);
    bool toggleSectionCollapsed(int row);
    bool hasItemRowBelow() const;
    // The item holds something and only blank rows, or none, follow it before
    // the next section's header or the end: the end of its section.
    bool endsItsSection(LarkGid item) const;
    bool isPhonebookFolderHeader(const HitInfo &hit) const;
    bool stepPhoneMatch(bool backwards);
    bool releaseBlankCurrent();
    bool releaseBlankItem(LarkGid gid);

    // ---- hand-over to the cell editor ---------------------------------------------------
    // Commits an open cell editor; the editor installs the call when it exists.
    void setOpenEditorCommit(std::function<bool()> commit) { m_commitOpenEditor = std::move(commit); }
    bool commitOpenEditor();
    void rememberEditorCursor(int position, LarkGid gid);
    int savedEditorCursor() const { return m_savedEditorCursor; }
    LarkGid savedEditorItem() const { return m_savedEditorItem; }
    int takeEditorClickPosition();
    int takeEditorOpenHint();
    // +1: the editor that opens next puts the cursor at the end (arriving from
    // below), -1 at the start.
    void setEditorOpenHint(int hint) { m_editorOpenHint = hint; }

    // ---- column sort and hoisting ------------------------------------------------------
    // Orders a section's items by the sort folder's values (a stable sort:
    // empty values last in both directions, equal values in the given order).
    // Nothing without a sort. Keys are parsed and collated once and kept
    // while an item's value stays the same.
    void sortSectionItems(QList<LarkGid> &items);
    // The text an item sorts by in a folder: its own text for folder 0.
    QString sortValueText(LarkGid item, LarkGid folder) const;
    // -1, 0 or 1: numbers as numbers, dates as dates, the rest as text in the
    // user's locale; an empty value after any other.
    int compareSortValues(LarkGid folder, LarkGid a, LarkGid b) const;
    void hoistItem(LarkGid gid) override;
    void unhoist() override;
    void rehoist() override;
    void hoistUp() override;
    const QSet<LarkGid> &hoistedItems() const { return m_hoistedItems; }
    // ---- drag and drop (larkoutlineview_drag*.cpp) ------------------------------------------
    static constexpr const char *FolderRemoveMimeType = "application/x-larkspan-folder-remove-from-view";
    // Where an item dragged inside the view goes when released on a row.
    struct DropTarget
    {
        int row = -1;
        LarkRowId rowId = 0;
        bool isHeader = false;
        int targetRow = -1;
        LarkRowId targetId = 0; // the item after which or under which the drop goes
        LarkGid folder = 0;
        bool valid = false;
    };
    DropTarget dropTargetAt(int row, bool asChild) const;
    // The folder that items dropped from another view are given to, 0 for none.
    LarkGid dropTargetFolder(const HitInfo &hit) const;
    // The item of the folder after which items dropped on a tickler list go.
    LarkGid insertAfterForDateDrop(const HitInfo &hit, LarkGid folder, QPoint pos) const;
    // Whether an ancestor of the item (at most 1024 steps up) is in the set.
    static bool hasAncestorIn(const LarkModel *model, LarkGid item, const QSet<LarkGid> &set);
    // The last item of the item's subtree in outline order.
    static LarkGid lastDescendant(const LarkModel *model, LarkGid item);
    // Item gids of drag data: decimal pieces separated by ",", each once, in
    // order, with 0 and junk left out.
    static QList<LarkGid> parseItemGids(const QByteArray &data);
    // The payload of a folder header dragged off the view: the gid as decimal
    // digits under both folder types. The caller owns the result.
    static QMimeData *makeFolderDragMimeData(LarkGid folder);
    // Items of another widget dropped at a point: accepted (true) only from
    // another view of this document, and only where a folder takes them.
    bool dropItemsFrom(QObject *source, const QByteArray &payload, QPoint pos);

    // Who carries an item drag out: the panel does it as one undoable edit and
    // refreshes the view; false from it means nothing changed. Without a
    // handler the view moves nothing.
    using ItemDragHandler = std::function<bool(const ItemDragMove &, ItemDragResult *)>;
    void setItemDragHandler(ItemDragHandler handler) { m_itemDragHandler = std::move(handler); }
    int dropRow() const { return m_dropRow; }
    bool dropBefore() const { return m_dropBefore; }
    bool dropAsChild() const { return m_dropAsChild; }
    bool headerDragActive() const { return m_headerDragActive; }
    int headerDragToIndex() const { return m_headerDragToIndex; }
    bool headerDragAfter() const { return m_headerDragAfter; }

signals:
    void requestInsertSibling(LarkGid afterGid);
    void requestInsertChild(LarkGid parentGid);
    void requestIndent(LarkGid gid);
    void requestOutdent(LarkGid gid);
    void requestDelete(LarkGid gid);
    void requestInsertFirst();
    void itemCollapseChanged(LarkGid gid, bool collapsed);
    // ---- pointer and key signals ----
    void requestInsertAtTimeSlot(int minuteOfDay);
    void requestInsertAtTimeRange(int startMinute, int endMinute);
    void dateLabelClicked(LarkGid gid);
    void dayHeaderClicked(QDate date);
    void dayHeaderDoubleClicked(QDate date);
    void folderRenameCommitted(LarkGid folderGid, const QString &name);
    // Beside the grid's headerCloseClicked(): the folder of a header row.
    void headerCloseClicked(LarkGid folderGid);
    // An appointment of the day grid dropped on the slot starting at that
    // minute: the panel retimes (and outdents) it as one undoable edit.
    void appointmentTimeDropRequested(LarkGid itemGid, int minuteOfDay);
    // ---- drag and drop signals ----
    void itemDragMoved(LarkGid movedGid);
    void itemsMovedToFolder(LarkGid sourceFolderGid, LarkGid targetFolderGid, const QList<LarkGid> &itemGids,
                            LarkGid insertAfterGid);
    void itemsLinkedToFolder(LarkGid targetFolderGid, const QList<LarkGid> &itemGids, LarkGid targetItemGid,
                             LarkGid sourceFolderGid);
    void itemsDroppedOnDateFolder(LarkGid folderGid, const QList<LarkGid> &itemGids, LarkGid insertAfterGid,
                                  LarkOutlineView *sourceView);
    void itemsDroppedOnCalendarTime(const QList<LarkGid> &itemGids, const QDate &date, const QTime &time,
                                    LarkOutlineView *sourceView);
    void folderSectionOrderChanged(const QList<LarkGid> &folderGids, LarkGid movedFolderGid);
    // ---- the buttons on the first folder header (larkoutlineview_band.cpp) ----
    void headerAcceptClicked();
    void headerHiliteToggled(bool on);
    void headerFilterToggled(bool on);
    void headerTitleClicked();

protected:
    int trailingEmptyItemCount() const override;
    void buildRows() override;
    void rowsRebuilt() override;
    bool isFolderHeaderRow(int row) const override;
    bool isPhonebookMode() const override { return m_outlineMode == OutlinePhonebook; }
    void currentItemChanged(LarkGid gid, int row) override;

    // Painting and metrics.
    int levelIndentWidth() const override;
    QFont rowFont(int row) const override;
    int textIndent(int row) const override;
    QString rowHeightContext() const override;
    int itemColumnMinWidth() const override;
    int folderHeaderOffset(int row, int defaultHeight) const override;
    bool drawsRowLine(int row) const override;
    void paintCell(QPainter &painter, int row, QRect rect, bool selected, QColor textColor,
                   QColor selectedTextColor, const QFontMetrics &metrics) override;
    void paintDayHeader(QPainter &painter, int row, int top, int height, int width) override;
    void paintLabelColumn(QPainter &painter, int viewportWidth) override;
    void paintDropIndicator(QPainter &painter, int viewportWidth) override;
    // ---- pointer and key hooks ----
    bool handleKeyPress(QKeyEvent *event) override;
    bool handleMousePress(QMouseEvent *event, int row, int column, LarkRowId id) override;
    bool itemPressed(QMouseEvent *event, int row, int column, LarkGid gid) override;
    bool handleMouseMove(QMouseEvent *event) override;
    bool textPressDragsItem() const override { return m_outlineMode == OutlineDay; }
    // ---- drag and drop ----
    void handleMouseRelease(QMouseEvent *event) override;
    void clearDropIndicator() override;
    bool acceptsFoldersOnBody() const override { return m_outlineMode == OutlineNotepad; }
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void insertAfterLastItem() override;
    bool isOverItemText(int row, QPoint p) const override;
    void setEditorClickPosition(int position) override { m_editorClickPosition = position; }
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Sections for the selection commands.
    QPair<int, int> sectionRowBounds(int row) const override { return sectionBounds(row); }
    LarkGid sectionFolderOfRow(int row) const override { return folderOfRow(row); }
    bool rowShowsItem(int row) const override;

private:
    // Preorder of the outline with a children index over positions, built once
    // per build; items outside the outline chain (reachable in the day view)
    // follow the chain.
    struct OutlineIndex
    {
        std::vector<LarkGid> order;  // outline order, then the extra items
        // The model's record of each entry of order, taken in the same walk:
        // valid for one build only, while the model stays as it is.
        std::vector<const LarkNode *> nodes;
        std::vector<int> parentPos;  // position of each entry's parent, -1 outside the index
        qsizetype chainLength = 0;   // entries of order that are in outline order
        PositionIndex position;      // flat gid -> position map over order, a probe or two per lookup
        std::vector<int> childStart; // children of position p: childList[childStart[p] .. childStart[p+1])
        std::vector<int> childList;
        bool childrenBuilt = false;
        // What the row passes read of each entry, kept flat so that a build
        // from a kept index reads no record: the level and the flags below.
        enum : quint8 { Collapsed = 1, Blank = 2, SkipLabel = 4, Restart = 8, ParentOutside = 16 };
        std::vector<quint8> levels;
        std::vector<quint8> flags;
        bool chainRepeats = false; // a damaged chain met an item twice
    };

    void buildBaseRows();
    void keepItemRows(const std::function<bool(LarkGid)> &keep);
    void keepFirstOfEachRow();
    void applyHoistFilter();
    void dropEmptySectionHeaders();
    void applyDateFilter();
    void dropEmptyFirstItem();
    void dropLookupListEntries();
    void dropBlankItems();
    void rebuildRowInfo();
    void rebuildRowInfo(qsizetype from, qsizetype to);
    // The info of the top-level items around rows [lo, end) of a section
    // [sectionFrom, sectionTo), with their subtrees.
    void rebuildRowInfoAround(int lo, int end, int sectionFrom, int sectionTo);
    void rebuildRowLabels();

    QList<LarkGid> sectionItems(LarkGid folder) const;
    QList<LarkGid> walkSectionItems(LarkGid folder) const;
    // The items of a day or tickler view's sections do not follow its date:
    // a step of the calendar's date builds its rows from those of the last
    // build while the model wrote nothing since.
    struct DatedSectionItems;
    mutable std::shared_ptr<DatedSectionItems> m_datedSectionItems;
    QList<LarkGid> memberSectionItems(LarkGid folder, const QList<LarkGid> &listed, bool tickler) const;
    // The index positions, in outline order, of the blank rows a notepad made
    // for the folder's section (isBlankRowOf); empty in the other modes.
    std::vector<int> blankRowPositions(LarkGid folder) const;
    void ensureOutlineOrder() const;
    void ensureChildren() const;
    struct Visited;
    void walkSubtree(LarkGid gid, QList<LarkGid> &out, Visited &visited) const;
    QList<LarkGid> ancestorsRootFirst(LarkGid gid) const;
    QList<LarkGid> phonebookExpansion(const QList<LarkGid> &list) const;
    // The folder's contacts in outline order, kept with the phone book's rows
    // while the items and folder lists stay as they were; members, when
    // given, gets them added.
    QList<LarkGid> contactsOfFolder(LarkGid folder, QSet<LarkGid> *members) const;
    QList<LarkGid> listContactsOfFolder(LarkGid folder) const;
    bool contactsOutlast(const LarkItemTable &was, const LarkItemTable &now, LarkGid folder) const;
    bool hasValue(const LarkNode &node, LarkGid folder) const;
    int labelRecordIndex(int level) const;
    QString labelPart(const OutlineLabelLevel &r, int number) const;
    void labelsChanged();
    void filterInstalled();
    void filterStateChanged();
    void resetHeaderDrag();

    // ---- pointer, keys and folder rename ----
    bool headerKeyPress(QKeyEvent *event);
    bool itemKeyPress(QKeyEvent *event);
    bool deleteKey(bool backspace);
    bool pressDayHeader(QMouseEvent *event, const HitInfo &hit);
    // The close, accept, Hilite and Filter buttons and the title of the first folder header.
    bool pressHeaderBand(QMouseEvent *event, const HitInfo &hit, QPoint pos);
    bool pressFolderHeader(QMouseEvent *event, const HitInfo &hit, QPoint pos);
    bool pressBelowHeader(QMouseEvent *event, const HitInfo &hit, QPoint pos);
    bool pressTimeSlot(const HitInfo &hit);
    bool pressDateLabel(QMouseEvent *event, const HitInfo &hit);
    void pressItemRow(QMouseEvent *event, const HitInfo &hit);
    void armHeaderDrag(LarkGid folder, QPoint pos, int fromIndex);
    void commitEditorBeforePress();
    void makeRowVisible(int row);
    void placeRenameEditor();
    int hitLabelColumnWidth() const;
    int minuteNearest(int y) const;
    void ensureRenameEditor();
    QTextEdit *m_renameEditor = nullptr;
    LarkGid m_renameFolder = 0;
    int m_editorClickPosition = -1;
    int m_editorOpenHint = 0;
    int m_savedEditorCursor = -1;
    LarkGid m_savedEditorItem = 0;
    std::function<bool()> m_commitOpenEditor;
    LarkGid m_headerDragFolder = 0;
    QPoint m_headerDragPressPos;
    int m_headerDragFromIndex = -1;
    int m_headerDragToIndex = -1;
    int m_headerDragTargetRow = -1;
    bool m_headerDragActive = false;
    bool m_headerDragAfter = false;
    // drag and drop (larkoutlineview_drag*.cpp)
    bool dragMouseMove(QMouseEvent *event);
    void trackItemDrop(QPoint pos);
    void finishItemDrag(QPoint pos);
    void headerDragMove(QPoint pos);
    void finishHeaderDrag();
    void dragHeaderOffView();
    void paintDragMarks(QPainter &painter, int viewportWidth);
    bool acceptsItemsFrom(const QObject *source) const;
    ItemDragHandler m_itemDragHandler;
    int m_dropRow = -1;
    bool m_dropBefore = false;
    bool m_dropAsChild = false;

    QList<LarkGid> m_viewFolders;
    LarkGid m_primaryFolder = 0;
    LarkOutlineMode m_outlineMode = OutlineNotepad;
    QDate m_viewDate;
    QDate m_viewDateEnd;
    QHash<int, QDate> m_dayHeaderDates;
    QSet<LarkGid> m_collapsedFolders;
    LarkGid m_sortFolder = 0;
    int m_sortMode = 0;
    bool m_showAllWithoutFolder = false;
    LarkGid m_editingItem = 0;
    QSet<LarkGid> m_fullTextItems;
    bool m_hideBlankItems = false;
    QSet<LarkGid> m_hoistedItems;
    bool m_hoistActive = false;
    LarkGid m_currentHeaderFolder = 0;

    QList<FilterLine> m_filterCriteria;
    std::function<bool(LarkGid)> m_rowPredicate;
    bool m_filterActive = false;
    QString m_quickFilterText;
    QSet<LarkGid> m_keptContacts;
    QSet<LarkGid> m_matchingContacts;
    bool m_matchingContactsValid = false;
    QList<LarkGid> m_phoneMatchList;

    QHash<int, LarkGid> m_headerRowFolders;
    QList<RowInfo> m_rowInfo;
    QList<OutlineLabelLevel> m_outlineLabels;
    // Numbering is kept as one sequence number per row and spelled out when a
    // label is asked for, so 100,000 numbered rows cost four bytes each.
    QList<qint32> m_rowNumbers;
    QHash<LarkRowId, QString> m_labelTexts; // time and date labels of day and tickler views
    QHash<int, LarkGid> m_headerLabelItems;

    mutable OutlineIndex m_index;
    mutable bool m_indexValid = false;
    // What the index was built from, so that a build after an edit that moved
    // nothing takes it over instead of walking the outline again.
    bool keepOutlineIndex(const LarkModel &m) const;
    struct KeptItems;
    mutable std::shared_ptr<KeptItems> m_indexItems;
    mutable const LarkModel *m_indexModel = nullptr;
    mutable LarkGid m_indexFirst = 0;
    mutable bool m_indexDay = false;
    mutable bool m_indexKept = false;
    mutable quint64 m_indexGeneration = 0; // counts the walks that built the index
    // Items of level 0 (named like folders, they label folder headers).
    const QList<LarkGid> &levelZeroItems() const;
    // Whether the kept index was checked against the model as it is now.
    bool keptIndexIsCurrent() const;
    mutable QList<LarkGid> m_levelZeroItems;
    mutable quint64 m_levelZeroGeneration = 0;
    bool m_building = false;
    // The model's record of each row, taken while the rows are built and
    // dropped once the refresh is done (the model may change after it); a
    // row whose entry does not name its id is looked up instead.
    std::vector<const LarkNode *> m_rowNodes;
    const LarkNode *rowNode(qsizetype row) const;
    const LarkNode *indexedNode(LarkGid gid, int position) const;
    // What the passes after a build read of a row's item, taken in one pass
    // over the rows into a flat array, so row information, numbering and the
    // label column's width do not each reach into the model's records again.
    // Dropped with the records; an entry whose id is not the row's is taken
    // again from the model.
    struct RowFacts
    {
        LarkRowId id = 0;
        LarkGid par = 0;
        quint8 lvl = 0;
        bool item = false; // the row shows an item the model holds
        bool blank = false;
        bool skipLabel = false;
        bool restartSequence = false;
        bool member = false;      // a member of its row's section (not shown for context only)
        bool memberKnown = false;
        bool collapsed = false;
    };
    // Set while rows and facts describe the model as it is: inside a refresh
    // or an update in place. Outside, every fact is read from the model again.
    bool m_factsLive = false;
    bool m_keepHeaderLabels = false;
    std::vector<RowFacts> m_rowFacts;
    // Rows spliced since the last refresh finished, and the last stretch;
    // one stretch is finished as a splice, several as rows built afresh.
    int m_splicesPending = 0;
    RowSplice m_lastSplice;
    // The splice being finished leaves every row's number and label as they
    // were (spliceLeavesLabels), so the refresh keeps them.
    bool m_keepLabelsForSplice = false;
    bool m_labelsKeptThroughSplice = false;
    bool spliceLeavesLabels(int lo, int tail, const QList<LarkRowId> &rows, const std::vector<RowFacts> &facts,
                            const QSet<LarkGid> &touched) const;
    // Updates in place: the section walked (0 for the whole outline) and what
    // the walk needs of the view's state.
    enum class PlainShape { None, WholeOutline, TopLevelSection };
    PlainShape plainShape(LarkGid *section) const;
    bool updateRowsInPlace(const QSet<LarkGid> &touched);
    QList<LarkGid> m_tliOfRows;   // the section's top-level list as the rows show it
    QSet<LarkGid> m_tliOfSection; // the same as a set, once an update needed it
    bool m_tliSetValid = false;
    bool m_tliOrderKnown = false; // whether m_tliTopLevelOrdered was checked since
    bool m_tliTopLevelOrdered = false;
    void takeRowFacts();
    RowFacts rowFacts(qsizetype row) const;
    RowFacts factsOf(LarkRowId id, const LarkNode *node) const;
    // The facts of an entry of the index, and the whole outline's rows
    // replayed on the index (false where the replay cannot stand for a walk).
    void takePositionFacts(std::size_t p) const;
    RowFacts factsAt(int p) const;
    bool appendWalkFromIndex();
    void appendSortedOutline();
    // The items no row shows, when they all lie below collapsed rows (false
    // when they do not, or the chain is damaged).
    bool itemsBelowCollapsedRows(qsizetype shownItems, std::vector<const LarkNode *> &hidden) const;

    // ---- label column, row metrics and painting -------------------------------------
    int baseIndent() const;
    void paintItemRow(QPainter &painter, int row, QRect cell, bool selected, QColor textColor,
                      QColor selectedTextColor);
    void paintTimeSlotRow(QPainter &painter, int row, QRect cell);
    void paintFolderHeaderRow(QPainter &painter, int row, int top, int height, int width);
    void paintDayHeaderRow(QPainter &painter, int row, int top, int height, int width);
    void paintHeaderRowButtons(QPainter &painter, int x, int top, int height);
    void drawItemMarkers(QPainter &painter, const LarkNode &item, int x, int y, bool linked) const;
    void paintSearchMatches(QPainter &painter, QRect rect, const QString &text, bool selected) const;
    int measureCellTextHeight(int row, QRect cell, const QFont &font);
    void drawDayViewBarLines(QPainter &painter, int top, int bottom) const;
    void rebuildFolderItemNames();

    int m_labelColumnWidth = 0;
    QList<int> m_levelLabelWidths;
    // Advances of label numbers measured so far, per font class and record,
    // for the label records and view font they were measured with.
    std::vector<std::vector<quint16>> m_numberAdvance;
    QList<OutlineLabelLevel> m_numberAdvanceLabels;
    QString m_numberAdvanceFont;
    QList<OutlineLevelStyle> m_levelStyles;
    bool m_levelStylesSet = false;
    QColor m_lockMarkColor = QColor(200, 60, 60);
    QColor m_markDotColor = QColor(255, 153, 0);
    QColor m_labelLineColor = QColor(255, 0, 0);
    QColor m_labelBackgroundColor;
    int m_weekendDays = 0;
    QColor m_weekendColor;
    QColor m_holidayColor;
    std::function<bool(const QDate &, int)> m_holidayTest;
    bool m_headerButtonsShown = false;
    bool m_hiliteOn = true;
    bool m_filterOn = false;
    int m_slotMinutes = 60;
    int m_rangeStartMinute = -1;
    int m_rangeEndMinute = -1;
    QRect m_headerTitleRect;
    QRect m_headerCloseRect;
    QRect m_headerAcceptRect;
    QRect m_headerHiliteRect;
    QRect m_headerFilterRect;
    // Names of the model's folders, taken once per rebuild: an item named like
    // a folder is painted as the folder's item without a scan per paint.
    QSet<QString> m_folderItemNames;

    // ---- filter and date passes, time rows ----
    void applyQuickFilter();
    bool lineMatches(const LarkNode &item, int index, bool subItem) const;
    bool linesMatch(const LarkNode &node) const;
    void applyCriteriaFilter();
    void applyPredicateFilter();
    void lowerFilterValues();
    QList<FolderSection> currentSections() const;
    void setSections(const QList<FolderSection> &sections);
    void filterContacts(QList<FolderSection> sections, const std::function<bool(LarkGid)> &test);
    void sortRowsByContact(QList<LarkGid> &rows) const;
    QList<LarkGid> subtreeOf(LarkGid gid) const;
    bool dateMatches(LarkGid gid, const QDate &last) const;
    void rebuildTimeRows();
    void rebuildDayRangeRows();
    void rebuildTimeSlotRows();
    void appendWithDescendants(LarkGid gid, const QHash<LarkGid, QList<LarkGid>> &children, bool skipCollapsed,
                               QSet<LarkGid> &listed);
    // Lower-cased texts and parsed dates kept between builds, each with the text
    // it came from, so an unchanged item costs a lookup and not a parse.
    const QString &loweredText(const QString &text) const;
    QDate cachedDate(const QVariant &value) const;
    void trimTextCaches() const;
    struct LoweredText
    {
        QString source;
        QString lowered;
    };
    struct ParsedDate
    {
        QString source;
        QDate date;
    };
    mutable QHash<quintptr, LoweredText> m_loweredTexts;
    mutable QHash<quintptr, ParsedDate> m_parsedDates;
    QStringList m_loweredFilterValues;
    int m_startOfDayHour = 8;
    // ---- column sort ----
    struct SortKeys;
    std::shared_ptr<SortKeys> m_sortKeys; // made on the first sorted build
    // ---- day and tickler rows from a kept index of dates ----
    struct DateIndex;
    std::shared_ptr<DateIndex> m_dateIndex; // made on the first dated build
    bool m_dateIndexUsed = true;
    bool m_datedRowsBuilt = false; // the rows of this build came from the index, filtered already
    bool buildDatedRows();
    void updateDateIndex();
    void readItemDates(const LarkNode &node);
    QList<LarkGid> datedMatches(const QDate &last);
    // The positions of the folder's top-level list as the index of dates
    // keeps them, while that list is the model's; null otherwise.
    const QHash<LarkGid, int> *keptTliPositions(LarkGid folder) const;
    // The phone book's rows before its filters, kept while the model, its
    // folder lists and the view's folders stay as they were.
    struct PhonebookRows;
    std::shared_ptr<PhonebookRows> m_phonebookRows;
    bool m_buildingPhonebookRows = false;
    bool buildPhonebookRows();
    bool takeNewContactIntoKeptRows();

public:
    // Whether day and tickler views build their rows from the kept index of
    // dates (the default) or by testing every item of their folders; both
    // give the same rows.
    void setDateIndexUsed(bool on) { m_dateIndexUsed = on; }

private:
    // ---- sorted rows kept for a new direction or an edit (larkoutlineview_sortupdate.cpp) ----
    struct SortedRows;
    std::shared_ptr<SortedRows> m_sortedRows;
    bool m_sortSplicing = false;
    void keepSortedRowsOfBuild();
    bool alignSortedSections();
    bool sortedRowsHold(const std::vector<LarkGid> &written);
    void permuteSortedRows(SortedSectionRows &section, const std::vector<int> &perm);
    bool resortRowsInPlace(LarkGid previousFolder, int previousMode);
    // The first sort choice on unsorted rows (larkoutlineview_sortfirst.cpp).
    void keepUnsortedRowsOfBuild();
    bool sortUnsortedRowsInPlace();
    void finishSortedSplice();
    // ---- collapse and expand in place (larkoutlineview_collapse.cpp) ----
    struct ListedItems;
    std::shared_ptr<ListedItems> m_collapseListed; // the section's lists as a set, kept while they hold
    bool isListedInSection(LarkGid gid, LarkGid folder);
    // ---- numbers and the label column kept through splices (larkoutlineview_labeltally.cpp) ----
    struct LabelMeasure;
    struct NumberRun;
    // A row after a splice's stretch whose number the splice changed.
    struct Renumbered
    {
        int row = 0;
        qint32 was = 0;
        qint32 now = 0;
    };
    // The facts of the rows the last splice took out, while they are the
    // facts the rows were numbered from.
    std::vector<RowFacts> m_splicedOut;
    bool m_splicedOutKnown = false;
    QList<LarkRowId> m_splicedOutIds;
    // Their numbers, once the splice renumbered the rows.
    std::vector<qint32> m_splicedOutNumbers;
    // Items an edit touched since the label column was measured, that the
    // tally measures again with the next splice.
    QSet<LarkGid> m_labelTallyTouched;
    LabelWidthTally m_labelTally;
    bool m_labelTallyValid = false;
    bool m_labelTallyDeclined = false; // the outline cannot be tallied until the next build
    QList<OutlineLabelLevel> m_labelTallyLabels;
    QString m_labelTallyFont;
    int m_labelTallyUpdates = 0;
    // The numbers and labels after a splice, from the ones before it; false,
    // with nothing changed, where they have to be made afresh.
    bool updateLabelsForSplice(const RowSplice &splice);
    // digitsDecide(record): whether the record's labels are as wide as the
    // count of digits of their numbers says (then a row renumbered within
    // as many digits is not handed on in `changed`).
    bool renumberSplice(const RowSplice &splice, std::vector<Renumbered> &changed,
                        const std::function<bool(int)> &digitsDecide = {});
    // The label column from the tally: built where it is not, else updated
    // for the splice (null: nothing moved but the touched items). False where
    // the outline cannot be tallied; the caller measures every item then.
    bool tallyLabelWidths(const RowSplice *splice, const std::vector<Renumbered> &changed);
    bool labelTallyApplies() const;
    bool buildLabelTally(LabelMeasure &lm);
    bool updateLabelTally(LabelMeasure &lm, const RowSplice *splice, const std::vector<Renumbered> &changed);
    bool pairUnchangedLabels(const RowSplice &splice, std::vector<quint8> &keptOut, std::vector<quint8> &keptIn) const;
    // After an edit of items no row shows: the label column counts them as
    // they are now.
    void remeasureRowlessItems();
    void dropLabelTally();
    // The column's width from the widest top label and the count of top items.
    int labelColumnWidthFor(qsizetype topCount, int widestTop) const;
    // ---- hoisting from the rows shown (larkoutlineview_hoist.cpp) ----
    struct HoistRows;
    std::shared_ptr<HoistRows> m_hoistRows;
    bool hoistRowsInPlace(bool wasActive);
    // ---- row building speed (larkoutlineview_rows.cpp, larkoutlineview_rowupdate*.cpp) ----
    // Set by a build whose outline index describes the model as it is, for
    // the passes after it in the same refresh; cleared once they ran.
    bool m_indexLive = false;
    // Views of several sections updated in place (larkoutlineview_rowupdatesections.cpp).
    struct SectionRows;
    std::shared_ptr<SectionRows> m_sectionRows;
    void keepSectionsOfBuild(const std::vector<quint8> &emptyAtBuild);
    bool updateSectionsInPlace(const QSet<LarkGid> &touched);
    qsizetype sectionRowsBytes() const;
    // Pieces the updates in place share (larkoutlineview_rowupdate.cpp).
    // The item after x in outline order, past x's subtree when x is collapsed.
    const LarkNode *nextVisibleInOutline(const LarkNode *x) const;
    // Whether neither the item nor any of its ancestors was touched.
    bool chainUntouched(const LarkNode *node, const QSet<LarkGid> &touched) const;
    // The row after the nearest item before node in the outline that has a
    // row in [start, end); start when none has. False for a damaged chain.
    bool rowAfterNearestBefore(const LarkNode *node, int start, int end, int *row) const;
    // Replaces the rows [lo, tail) and their facts by the walked ones.
    void spliceRows(int lo, int tail, const QList<LarkRowId> &rows, const std::vector<RowFacts> &facts);
    void finishRowSplice(int lo, int removed, qsizetype added, bool rebuildInfo);
    // The same for a splice inside the section of rows [sectionFrom,
    // sectionTo) (its header to the next header, as the rows are now): only
    // that section's row info is rebuilt.
    void finishSectionSplice(int lo, int removed, qsizetype added, int sectionFrom, int sectionTo);
    void finishSplicedRows(int lo, int removed, qsizetype added);
    bool touchedStretch(const QSet<LarkGid> &touched, int rowsFrom, int start, int end,
                        const std::function<bool(const LarkNode *)> &showsHere, int *lo, int *hi) const;
    // Whether nothing sorts, filters or hoists the rows (hidden blank items
    // allowed when blanksHidden): one section's rows or several sections'
    // then follow the outline.
    bool rowsFollowOutline(bool blanksHidden) const;
    // The shapes an update in place walks: plainShape's, and with blanks
    // hidden where the view hides them.
    PlainShape plainShape(LarkGid *section, bool blanksHidden) const;
    // Items whose blank rows stay while blanks are hidden (current, selected,
    // pressed, being edited, shown in full), as the last build or update
    // kept them; an update treats any item that joined or left them as touched.
    QSet<LarkGid> blankRowKeepers() const;
    bool takeBlankRowKeepers(QSet<LarkGid> &touched);
    // Whether a walk of the outline leaves the item out for being blank.
    bool dropsBlankItem(const LarkNode *node) const;
    QSet<LarkGid> m_blankRowKeepers;
    // ---- filtered rows from kept lower-cased texts (larkoutlineview_filterrows.cpp) ----
    struct FilterTexts;
    std::shared_ptr<FilterTexts> m_filterTexts;
    bool m_filterTextsUsed = true;
    bool m_filteredRowsBuilt = false; // the rows of this build were filtered already
    bool syncFilterTexts();
    bool buildFilteredRows();

public:
    // Whether a filtered notepad builds its rows from the kept lower-cased
    // texts (the default) or filters the rows of a full build; both give the
    // same rows.
    void setFilterTextsUsed(bool on) { m_filterTextsUsed = on; }

    // ---- label column over the items no row shows (larkoutlineview_metrics.cpp) ----
    // Whether they are measured on the kept outline index (the default) or
    // on the model's records; both give the same widths.
    void setRowlessLabelsFromIndex(bool on) { m_rowlessLabelsFromIndex = on; }
    // Whether labels that do not run up the parent chain are measured once
    // per number they show (the default) or once per row; both give the same
    // widths.
    void setLabelWidthsPerNumber(bool on) { m_labelWidthsPerNumber = on; }
    // Whether the label column is kept through edits from a tally of every
    // item's label widths (the default) or measured over every item after
    // each; both give the same widths.
    void setLabelWidthsTallied(bool on);
    // How many splices took the label column from the tally so far.
    int labelWidthsTalliedUpdates() const { return m_labelTallyUpdates; }
    // Whether the label column and the records' widths are what measuring
    // every item gives now; the view is left as it was.
    bool labelWidthsMatchFullMeasure();

private:
    bool m_rowlessLabelsFromIndex = true;
    bool m_labelWidthsPerNumber = true;
    bool m_labelWidthsTallied = true;
};
