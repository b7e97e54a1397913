#pragma once

#include "model/formatrun.h"
#include "model/larkgid.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkrowid.h"
#include "views/grid/rowheights.h"
#include "views/grid/rowindex.h"
#include "views/grid/textdocumentcache.h"
#include "views/grid/textheightcache.h"

#include <QColor>
#include <QCursor>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <functional>
#include <memory>

class LarkDocument;
class LarkModel;
struct FilterLine;
struct LarkNode;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFocusEvent;
class QMimeData;
class QKeyEvent;
class QMouseEvent;
class QScrollBar;
class QTimer;

// The custom-painted grid that every outline-like view builds on. It shows a
// list of rows (item gids and sentinels) in columns (the item column and
// folder columns), holds the current item and the selection as ids, and looks
// every item up in the document's model when it needs it: the grid never
// owns or changes items. Row heights are measured lazily around the viewport,
// so a paint lays out only the rows it shows; the passes that touch every row
// run over integer arrays alone.
class LarkGridCore : public QWidget
{
    Q_OBJECT

public:
    explicit LarkGridCore(QWidget *parent = nullptr);
    ~LarkGridCore() override;

    // ---- model and rows -------------------------------------------------------
    void setModel(const LarkModel *model);
    // Shows the document's model; the folds that only views show (Show
    // Levels) go to the document for all its views.
    void setDocumentModel(LarkDocument *document);
    const LarkModel *model() const { return m_model; }
    // Rebuilds rows, index, current item and selection from the model.
    void refresh();
    void requestRefresh();
    void requestRelayout();
    void beginUpdate();
    void endUpdate();
    void rebuildFolderNameSet();
    const QSet<QString> &folderNameSet() const { return m_folderNameSet; }

    int rowCount() const { return int(m_rowIds.size()); }
    // Rows whose item exists and has text, counted once after each row build
    // (a status line asks on every selection change); an update of rows in
    // place that can change it calls invalidateTextItemRowCount.
    int textItemRowCount() const;
    void invalidateTextItemRowCount() { m_textItemRowCount = -1; }
    // Inside a beginUpdate/endUpdate batch.
    bool isUpdating() const { return m_updateDepth > 0; }
    // Inside a batch whose end builds the rows afresh.
    bool isRefreshPending() const { return m_updateDepth > 0 && m_refreshPending; }
    LarkRowId rowId(int row) const;
    // The row of an id (not of a folder header), or -1.
    int rowOf(LarkRowId id) const { return m_rowIndexByGid.value(id); }

    // ---- current item and selection --------------------------------------------
    void setCurrentItem(LarkGid gid);
    // Makes the first item row current when no shown item is; false without one.
    bool ensureKeyboardCurrent();
    void setCurrentCell(LarkGid gid, int row, int column);
    void selectOnly(LarkGid gid, int row, int column);
    void selectRange(int rowA, int rowB, bool add);
    void selectAll();
    void clearSelection();
    void syncCurrentToSelection(int column);
    QList<LarkRowId> selectedItems() const;
    QList<LarkRowId> selectedOrCurrentItems() const;
    QFont fontForItem(LarkGid gid) const;
    // No current item, nothing selected, scrolled to the top.
    void resetPosition();
    LarkGid currentItem() const { return m_currentItemGid; }
    // The item a mouse press began on, 0 for none.
    LarkGid pressedItem() const { return m_pressedGid; }
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    const QSet<LarkRowId> &selectedGids() const { return m_selectedGids; }

    // The ends of a text selection across items (item and character position).
    void setTextSelection(LarkGid startGid, int startPos, LarkGid endGid, int endPos);
    void clearTextSelection();
    bool hasTextSelection() const { return m_textSelectionActive; }
    bool hasCrossItemTextSelection() const;
    // First and last row of the text selection; false when either end has no row.
    bool textSelectionRange(int *firstRow, int *lastRow) const;
    // The selected characters [start, end) of a row's text of the given length.
    QPair<int, int> rowTextSelectionSpan(int row, int length) const;

    // ---- columns ---------------------------------------------------------------
    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    void setFolderColumnsShown(bool shown);
    bool folderColumnsShown() const { return m_folderColumnsShown; }
    void setExpandedColumns(const QSet<LarkGid> &expanded);
    const QSet<LarkGid> &expandedColumns() const { return m_expandedColumns; }
    // A notepad's column lists as the view's columns: the item column of itemWidth
    // (taken as it is), then one column per folder. A list whose length differs
    // from the folders' is not used, and its defaults apply: width 100 (also for a
    // width of 0 or less), no display flag, no sort, no wrap. A folder without an
    // expanded flag counts as expanded.
    void applyColumnLayout(const QList<quint64> &folders, const QList<int> &widths, const QList<bool> &expanded,
                           const QList<int> &displayModes, const QList<int> &sortModes, int itemWidth,
                           const QList<bool> &wordWraps);
    // The two halves of applyColumnLayout, for lists that are not yet a view's.
    static QList<GridColumn> columnLayout(const QList<quint64> &folders, const QList<int> &widths,
                                          const QList<int> &displayModes, const QList<int> &sortModes, int itemWidth,
                                          const QList<bool> &wordWraps);
    static QSet<LarkGid> expandedLayout(const QList<quint64> &folders, const QList<bool> &expanded);
    void setWrapColumnTitles(bool on);
    void setHeaderTitle(const QString &title);
    QString headerTitle() const { return m_headerTitle; }
    void setGridLinesShown(bool shown);
    void setColumnLinesToLastRow(bool on);
    void setLeftMargin(int margin);
    // Read back by the Column menu's title-wrap, grid-line and width commands.
    bool wrapColumnTitles() const { return m_wrapColumnTitles; }
    bool gridLinesShown() const { return m_gridLinesShown; }
    const QList<GridColumn> &savedColumns() const { return m_savedColumns; }
    int minimumItemColumnWidth() const { return itemColumnMinWidth(); }

    // ---- header band --------------------------------------------------------------
    void setFilterButton(bool shown, bool active);
    void setNotepadHeaderMode(bool on);
    void setAddButton(bool shown, const QString &text);
    QRect filterButtonRect() const { return m_filterButtonRect; }
    QRect cancelButtonRect() const { return m_cancelButtonRect; }
    QRect acceptButtonRect() const { return m_acceptButtonRect; }
    QRect hiliteButtonRect() const { return m_hiliteButtonRect; }
    QRect addButtonRect() const { return m_addButtonRect; }
    QComboBox *searchCombo() const { return m_searchCombo; }
    // The header band's Hilite toggle.
    bool isHiliteOn() const { return m_hiliteOn; }
    void setSearchHighlight(LarkGid matchGid, const QRegularExpression &pattern);
    void clearSearchHighlight();
    // A header of one line: column titles never wrap and no title band shows
    // (a notepad tab above or below the view names it). It wins over
    // titleBandAlways, which keeps the band also without a title.
    void setCompactHeader(bool on);
    bool compactHeader() const { return m_compactHeader; }
    void setTitleBandAlways(bool on);
    bool titleBandAlways() const { return m_titleBandAlways; }

    // ---- settings that the view on top decides -------------------------------------
    // Menus and the calendar hold views as grids; these reach the outline view's
    // state through the grid. The grid alone has no sort, filter or editor state.
    virtual void setSortColumn(LarkGid folder, int mode);
    virtual void setShowAllWithoutFolder(bool on);
    virtual void setEditingItem(LarkGid gid);
    virtual void setFilterCriteria(const QList<FilterLine> &lines, bool matchAll);
    virtual void setPredicateFilter(std::function<bool(LarkGid)> predicate);
    virtual void setFilterActive(bool on);
    virtual void clearFilters();
    virtual void setQuickFilterText(const QString &text);
    void setQuickFilterKey(QChar key);
    // Collapses every item at level n or deeper (n < 0 expands all), or only the
    // current item, then refreshes. Collapsing is a display state: it is written
    // to the model directly, outside any document edit.
    void showLevels(int n, bool currentOnly);
    // Sets the collapsed flags of the model for the eye only, past the collapse
    // handler: the file keeps what it holds and no edit is recorded. The rows
    // are not rebuilt; false when no flag changed.
    bool setDisplayCollapsed(const QList<QPair<LarkGid, bool>> &changes);
    // Who folds and unfolds items for the view: the host of a document
    // carries the change out as an edit and returns whether it held. Without
    // one the folds go where the display folds go.
    using CollapseHandler = std::function<bool(const QList<QPair<LarkGid, bool>> &changes)>;
    void setCollapseHandler(CollapseHandler handler) { m_collapseHandler = std::move(handler); }
    // Who keeps the folds only the views show (setDocumentModel installs the
    // document's); without one the view cannot fold. True when a fold changed.
    void setDisplayCollapseHandler(CollapseHandler handler) { m_displayCollapse = std::move(handler); }
    bool hasDisplayCollapseHandler() const { return bool(m_displayCollapse); }
    // The saved filter applied to the view, 0 for none (the header's Filter button reads it).
    int appliedSavedFilterId() const { return m_appliedSavedFilterId; }
    void setAppliedSavedFilterId(int id) { m_appliedSavedFilterId = id; }
    // The header band's filtered mark.
    void setFilteredMark(bool on);
    bool filteredMark() const { return m_filterActive; }

    // ---- colours ------------------------------------------------------------------
    void setBackgroundColor(const QColor &c);
    void setDefaultBackgroundColor(const QColor &c);
    void setGridLineColor(const QColor &c);
    QColor effectiveBackgroundColor() const;
    QColor effectiveGridLineColor() const;
    QColor selectedTextColor() const;
    QColor dragBarColor() const;

    // Asked before a press or double click in the rows or titles: true keeps the
    // press from the view (an open editor holding text it cannot store yet).
    void setPressHold(std::function<bool()> hold) { m_pressHold = std::move(hold); }
    bool pressHeld() const { return m_pressHold && m_pressHold(); }

    // ---- tooltips -----------------------------------------------------------------
    void setItemToolTipProvider(std::function<QString(LarkGid)> provider);
    void setItemToolTipsEnabled(bool on) { m_itemToolTipsEnabled = on; }
    bool itemToolTipsEnabled() const { return m_itemToolTipsEnabled; }
    void setToolTipOption(bool on) { m_toolTipOption = on; }
    bool toolTipOption() const { return m_toolTipOption; }
    // The tooltip of a column title: the header title or "Item", "Home Folder",
    // "Gantt", or the folder's column name or name.
    QString columnTitle(int column) const;

    // ---- geometry --------------------------------------------------------------------
    int availableWidth() const;
    int storedColumnWidth(int column) const;
    int columnWidth(int column) const;
    int columnX(int column) const;
    bool isColumnScrolling() const;
    int visibleFolderColumnCount() const;
    int scrolledItemColumnWidth(int available) const;
    void ensureColumnVisible(int column);
    int clampFirstScrolledColumn();
    int firstScrolledColumn() const { return m_firstScrolledColumn; }
    void setMaxExpandedScrolledColumns(int n) { m_maxExpandedScrolledColumns = n; }
    int titleBandHeight() const;
    int columnTitleRowHeight() const;
    int headerHeight() const;
    int defaultRowHeight() const;
    int rowHeight(int row) const;
    int rowTop(int row) const;
    int contentHeight() const;
    int scrollOffset() const;
    QRect cellRect(int row, int column) const;
    QRect cellTextRect(int row, int column) const;
    int rowAt(int y) const;
    int columnAt(int x) const;
    int columnInsertIndexAt(int x) const;
    int nearestItemRow(int row, int y, int anchorRow) const;
    int textPositionAt(int row, QPoint point);
    int measureRowHeight(int row);
    // Whether measuring keeps the heights of item texts for the next layout
    // (the default) or lays every measured text out again; both give the
    // same heights.
    void setTextHeightsKept(bool on);
    // The same for painting: item texts keep their laid-out documents for
    // the next paint (the default) or are laid out on every paint; both paint
    // the same pixels.
    void setTextDocumentsKept(bool on);
    void invalidateItemRow(quint64 gid);
    void setItemRowHeight(quint64 gid, int height);
    void measureVisibleRows();
    void updateScrollBar();
    int layoutSignature() const;
    bool rowIsMeasured(int row) const;
    QScrollBar *verticalScrollBar() const { return m_verticalScrollBar; }
    int firstVisibleRow() const { return m_firstVisibleRow; }
    int topRowPixelOffset() const { return m_topRowPixelOffset; }

    // ---- scrolling ------------------------------------------------------------------
    void scrollByPixels(int delta);
    void scrollRowToBottom(int row);

    // ---- text layout ----------------------------------------------------------------
    static void prepareTextDocument(QTextDocument &doc, const QFont &font, const QString &text, double width);
    static void setDocumentTextColor(QTextDocument &doc, const QColor &color);
    // Lays an item's text out as it is painted: images at their placeholders
    // (a placeholder without a usable image is a space), runs over them, a done
    // item struck out. Measuring and painting share it, so a row is exactly as
    // tall as its painted text.
    // baseColor, when valid, colours the characters that no run colours.
    static void layoutItemText(QTextDocument &doc, const QFont &font, const LarkNode &item, double width,
                               const QColor &baseColor = QColor());
    void drawFormattedText(QPainter &painter, QRect rect, const LarkNode *item, bool selected,
                           QColor selectedTextColor, QColor textColor);
    void drawFormattedValue(QPainter &painter, QRect rect, const QString &text, const QList<FormatRun> &runs,
                            int alignment, bool wrap, bool selected, QColor textColor, QColor selectedTextColor);
    // Text laid out at the width in the font and colour, drawn with its top
    // left at the point and clipped to the height.
    void drawTextDocument(QPainter &painter, QPoint at, const QString &text, const QFont &font, int width, int height,
                          const QColor &color);
    void drawPlainText(QPainter &painter, QRect rect, const QString &text, int indent, bool selected,
                       QColor textColor, QColor selectedTextColor);
    void paintTextSelectionBackground(QPainter &painter, int row, QRect textRect, const QString &text);
    static void paintRangeBackgrounds(QPainter &painter, QRect rect, const QString &text,
                                      const QList<QPair<int, int>> &ranges, QColor color);


    // ---- pointer, keys and selection commands ---------------------------------------
    // A read-only grid changes no value from a press and opens no cell editor.
    void setReadOnly(bool on) { m_readOnly = on; }
    bool isReadOnly() const { return m_readOnly; }
    // Why the user may not change the item (0: the view as a whole) from this view:
    // "This view is read-only." or "The item is locked."; empty when they may.
    QString editRefusal(LarkGid gid) const;
    // Says through editRefused why a change the user tried is not made; true when it
    // is refused, false (and nothing said) when the change may go on.
    bool refuseEdit(LarkGid gid);
    static QString readOnlyViewText();
    static QString lockedItemText();
    // A plain click on an item asks for the cell editor at the release.
    void setAutoOpenEditor(bool on) { m_autoOpenEditor = on; }
    bool autoOpenEditor() const { return m_autoOpenEditor; }
    // Plain clicks add and remove items as Ctrl+click does.
    void setStickySelect(bool on) { m_stickySelect = on; }
    bool stickySelect() const { return m_stickySelect; }
    void setClickBelowRowsInserts(bool on) { m_clickBelowRowsInserts = on; }
    // A plain press on a folder title starts its rename.
    void setEditOnClick(bool on) { m_editOnClick = on; }
    bool editOnClick() const { return m_editOnClick; }
    LarkGid selectionAnchor() const { return m_selectionAnchorGid; }
    LarkGid hoveredItem() const { return m_hoveredGid; }
    void resetPressState();
    // The ends of a text selection in top-to-bottom order.
    struct TextSelectionRange
    {
        int startRow = -1;
        int endRow = -1;
        int startPos = 0;
        int endPos = 0;
    };
    bool textSelectionRange(TextSelectionRange *range) const;
    // The selected characters of the rows of a text selection, joined by "\n".
    QString crossItemSelectedText() const;
    // A text drag that leaves the cell editor goes on as a selection across items.
    bool beginCrossItemTextSelection(QPoint from, QPoint to);
    int columnBorderAt(int x) const;
    bool openSubfolderForm(LarkGid gid, LarkGid folderGid);
    bool extendSelectionTo(int row);
    bool extendSelectionBy(int step);
    void ensureRowVisibleBelow(int row);
    // Scrolls the current item's row into view (nothing without one).
    void ensureCurrentRowVisible();
    // A folder-header row becomes current: nothing is selected, no item is current.
    void selectFolderHeaderRow(LarkGid folder, int row, int column);
    // Selects the listed items that exist; returns the new current item.
    LarkGid selectItems(const QList<LarkGid> &gids, LarkGid preferredCurrent);
    // No current item or header, nothing selected, scrolled to the top.
    void resetSelection();
    void currentFromSelection(int column) { syncCurrentToSelection(column); }

    // ---- the cell editor over the grid ---------------------------------------------
    // A view accepts the cell editor while it is editable and not read-only.
    void setEditable(bool on) { m_editable = on; }
    bool isEditable() const { return m_editable; }
    bool acceptsCellEditor() const { return m_editable && !m_readOnly; }
    // After a commit the editor reopens on the current item while this is on.
    void setKeepEditing(bool on) { m_keepEditing = on; }
    bool keepEditing() const { return m_keepEditing; }
    bool isSearchHighlightOn() const { return m_searchHighlightOn; }
    const QRegularExpression &searchHighlightPattern() const { return m_searchPattern; }
    // The one item the highlight is limited to, 0 for all.
    LarkGid searchHighlightItem() const { return m_searchMatchGid; }

    // ---- find, search highlight, hoisting and selection commands --------------------
    // Makes the next row whose item text holds the text current; the request
    // is kept for findNext. A pattern that does not compile searches as text.
    bool findText(const QString &text, bool caseSensitive, bool wrap, bool usePattern);
    bool findNext(bool wrap);
    bool itemMatchesFind(LarkGid gid) const;
    // Walks the rows after the current one (with wrap round to it); the first
    // item row passing the test becomes current.
    bool searchRows(const std::function<bool(LarkGid)> &test, bool wrap);
    const QString &lastFindText() const { return m_findText; }
    void setSearchHighlight(const QString &text, bool usePattern, bool caseSensitive);
    void setSearchMatchGid(LarkGid gid);
    // The search box's text and its list of recent texts (at most 20).
    QString searchText() const;
    void setSearchText(const QString &text);
    void setSearchComboText(const QString &text);
    void setSearchEditText(const QString &text) { setSearchComboText(text); }
    // A user's pattern compiled so that a runaway match gives up (no match)
    // instead of hanging the program; invalid when the pattern is.
    static QRegularExpression guardedPattern(const QString &pattern, bool caseSensitive);
    // Hoisting narrows a view to the subtrees of chosen items; the grid alone
    // shows everything, the outline view overrides these.
    virtual void hoistItem(LarkGid gid);
    virtual void unhoist();
    virtual void rehoist();
    virtual void hoistUp();
    // The selection commands: each replaces the selection by a rule over the
    // rows shown, then makes the first selected row current.
    void selectAllChildren();
    void selectCurrentItem();
    void selectAllItems();
    void selectAllSiblings();
    void selectAllNotFiltered();
    void selectVisibleItems();
    void selectSameLevelItems();
    void selectBiggerLevelItems();
    void selectSmallerLevelItems();
    void invertSelection();
    // ---- drag and drop, column moves and resizes (larkgridcore_drag.cpp) ---------------
    static constexpr const char *ItemsMimeType = "application/x-larkspan-items";
    static constexpr const char *FolderMimeType = "application/x-larkspan-folder";
    // Manhattan distance from the press at which a drag starts: 5 pixels, or
    // the wider system distance (at least 15) after a press on an item's bullet.
    int dragThreshold() const;
    // Folder gids of drag data: trimmed decimal pieces separated by ",", each
    // taken once, in order; 0, junk and (with a model) unknown folders left out.
    static QList<LarkGid> parseFolderGids(const QByteArray &data, const LarkModel *model);
    // What a drag of items to other widgets carries: the gids joined by "," and,
    // as plain text, the first item's text. The caller owns the result.
    static QMimeData *makeItemsMimeData(const QList<LarkRowId> &items, const LarkModel *model);
    void beginColumnResize(int column, int x);
    bool isItemMoveActive() const { return m_itemMoveActive; }
    int resizingColumn() const { return m_resizingColumn; }
    int resizeGuideX() const { return m_resizeGuideX; }
    int movingColumn() const { return m_movingColumn; }
    int columnDropIndex() const { return m_columnDropIndex; }
    // ---- paged folder columns (larkgridcore_paging.cpp) --------------------------------
    // The most columns wider than 20 pixels shown at once when the folder
    // columns do not fit and are paged; 99 by default, at least 1.
    int maxPagedColumns() const { return m_maxExpandedScrolledColumns; }
    void setMaxPagedColumns(int n);

signals:
    // A change the user tried was refused; the text says why, for the status bar.
    void editRefused(const QString &reason);
    void itemSelected(LarkGid gid);
    // A double click on an item: a launch tool may take it before the editor opens.
    void itemDoubleClicked(LarkGid gid, int column);
    // The keyboard asks for the editor on an item (F2, the arrows): never a launch.
    void editRequested(LarkGid gid, int column);
    void popupCellClicked(LarkGid gid, int column);
    void checkmarkToggled(LarkGid gid, LarkGid folderGid, bool newValue);
    void customPhoneFormRequested(LarkGid gid, const QList<LarkGid> &folderGids, const QString &formName);
    void contextMenuRequested(QPoint globalPos, LarkGid gid, int col);
    void columnTitleClicked(QPoint globalPos, int col);
    void columnExpansionChanged();
    void columnWidthChanged();
    void columnOrderChanged(const QList<LarkGid> &newFolderGids);
    void folderDroppedOnBody(const QList<LarkGid> &folderGids, int dropRow);
    void headerCloseClicked();
    void headerFolderClicked();
    void wheelScrollStarted();
    void wheelScrollFinished();
    void itemHovered(LarkGid gid);
    void filterButtonClicked();
    void notepadCloseClicked();
    void notepadAcceptClicked();
    void notepadHiliteToggled(bool on);
    void addButtonClicked();
    void searchComboReturnPressed();
    // The rows moved under a fixed viewport, or the search marks changed: an
    // editor lying over a cell follows.
    void viewScrolled();
    void searchHighlightChanged();

protected:
    // The count of textItemRowCount, where a build has it at hand.
    void setTextItemRowCount(int count) const { m_textItemRowCount = count; }
    // ---- what the subclass decides ---------------------------------------------------
    virtual int levelIndentWidth() const;
    virtual int trailingEmptyItemCount() const { return -1; }
    virtual void buildRows() = 0;
    virtual void rowsRebuilt() {}
    // One stretch of rows replaced in place: rows [lo, lo + removed) of the
    // rows before are rows [lo, lo + added) now, and every other row shows
    // what it showed, shifted by the difference below the stretch.
    struct RowSplice
    {
        int lo = 0;
        int removed = 0;
        int added = 0;
        // The ids the removed rows held, where the subclass kept them: the
        // row index then follows the splice instead of being rebuilt.
        QList<LarkRowId> removedIds;
    };
    // What refresh() does once the rows are built: the row index, current item
    // and selection, rowsRebuilt(), layout and repaint. For a subclass that
    // changed m_rowIds in place instead of building them; with a splice, the
    // row index, the row heights and what the subclass keeps per row follow
    // the stretch instead of being made again for every row.
    void finishRefresh(const RowSplice *splice = nullptr);
    // The splice the running finishRefresh() applies, or null while rows
    // built afresh are finished (and outside finishRefresh()).
    const RowSplice *rowSpliceBeingFinished() const { return m_finishingSplice; }
    // What a measured row height depends on besides the row's item; heights
    // measured under another context are measured again.
    virtual QString rowHeightContext() const;
    virtual bool isFolderHeaderRow(int) const { return false; }
    virtual int folderHeaderOffset(int, int defaultHeight) const { return defaultHeight; }
    virtual void paintDayHeader(QPainter &, int, int, int, int) {}
    virtual void paintCell(QPainter &painter, int row, QRect rect, bool selected, QColor textColor,
                           QColor selectedTextColor, const QFontMetrics &metrics);
    virtual bool drawsRowLine(int) const { return true; }
    virtual bool isPhonebookMode() const { return false; }
    virtual int textIndent(int) const { return 2; }
    virtual QFont rowFont(int row) const;
    virtual int itemColumnMinWidth() const { return 75; }
    virtual void paintLabelColumn(QPainter &, int) {}
    virtual void paintDropIndicator(QPainter &, int) {}
    virtual void currentItemChanged(LarkGid, int) {}
    virtual void insertAfterLastItem() {}
    virtual bool isOverItemText(int row, QPoint p) const;
    virtual void relayout();
    // Paints one folder column's cell of an item row.
    virtual void paintFolderValue(QPainter &painter, int row, int column, QRect cell, bool selected,
                                  QColor textColor, QColor selectedTextColor);
    // The first and last row of the section a row lies in, and its folder
    // (0 where the view has no folders), for the selection commands.
    virtual QPair<int, int> sectionRowBounds(int row) const;
    virtual LarkGid sectionFolderOfRow(int row) const { Q_UNUSED(row); return 0; }
    // Whether a row shows an item of the model (not a header or a time slot),
    // for the selection commands; a view that keeps what its rows show
    // answers without a lookup.
    virtual bool rowShowsItem(int row) const;

    // Where an item's formatted text goes in its item-column cell: after the
    // row's indent, as wide as the measurement lays it out.
    QRect formattedTextRect(int row, QRect cell) const;
    // Width the item text of a row is laid out at.
    int itemTextWidth(int row) const;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;


    // ---- pointer and key hooks ---------------------------------------------------------
    // A press on an item row before the grid handles it; false stops the grid.
    virtual bool itemPressed(QMouseEvent *, int /*row*/, int /*column*/, LarkGid /*gid*/) { return true; }
    // A press the view may take (true: the grid does nothing more).
    virtual bool handleMousePress(QMouseEvent *, int /*row*/, int /*column*/, LarkRowId /*id*/) { return false; }
    virtual void handleMouseRelease(QMouseEvent *) {}
    // A move the view handled itself (true: the grid does nothing more with it).
    virtual bool handleMouseMove(QMouseEvent *) { return false; }
    // Whether a press on item text that moves the drag distance drags the
    // item instead of selecting text (a list of times has no text to select
    // across items).
    virtual bool textPressDragsItem() const { return false; }
    // A key the view may take before the grid's own keys.
    virtual bool handleKeyPress(QKeyEvent *) { return false; }
    virtual void clearDropIndicator() {}
    // Where the view's cell editor opens after a click on item text (-1: unset).
    virtual void setEditorClickPosition(int) {}
    // The folder of the folder-header row that is current (0 for an item row).
    virtual void setCurrentHeaderFolder(LarkGid) {}
    bool handleCellClick(QMouseEvent *event, LarkGid gid, int column, bool noSelectSignal);
    // Focus to the open cell editor, the first visible child that is not the scroll bar.
    void focusOpenEditor();
    bool isExistingItemRow(int row) const;
    // A press the view took for an item: an item drag may start from it, and
    // no text selection runs.
    void markItemPressed(LarkGid gid);
    // Takes an item out of the selection; it stops being the anchor too.
    void deselectItem(LarkGid gid);
    void setSelectionAnchor(LarkGid gid) { m_selectionAnchorGid = gid; }
    // Fractional pointer positions count at the nearest pixel, halves away from zero.
    static QPoint roundedEventPosition(const QMouseEvent *event);

    // ---- drag and drop (larkgridcore_drag.cpp) ----
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Folders dropped left of the folder columns go to the item under the
    // pointer instead of becoming columns (a notepad outline says yes).
    virtual bool acceptsFoldersOnBody() const { return false; }
    QPoint pressPosition() const { return m_pressPos; }
    // The item move a view tracks has started: a pending edit becomes a plain
    // selection and the release selects nothing more.
    void beginItemMove();
    bool columnGestureArmed() const { return m_resizingColumn >= 0 || m_movingColumn >= 0; }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // Folds or unfolds the items (item, collapsed): through the collapse
    // handler when there is one, else as display folds. False when nothing
    // was changed.
    bool applyCollapse(const QList<QPair<LarkGid, bool>> &changes);
    bool hasCollapseHandler() const { return bool(m_collapseHandler); }

    // ---- what the views on top paint with --------------------------------------------
    bool searchHighlightOn() const { return m_searchHighlightOn; }
    const QRegularExpression &searchPattern() const { return m_searchPattern; }
    LarkGid searchMatchItem() const { return m_searchMatchGid; }
    void drawButtonFrame(QPainter &painter, QRect rect, bool pressed) { draw3DFrame(painter, rect, pressed); }

    QList<LarkRowId> m_rowIds;
    QTextDocument m_textDocument;

private:
    void startScrollGesture();
    void onScrollValueChanged(int value);
    void setRowsToDefaultHeight();
    bool measureFlaggedRow(int row);
    int scrollBarWidthIfVisible() const;
    int itemReserve(int available) const;
    QRect selectionFillRect(int row, QRect cell, const QFont &font);
    void paintHeader(QPainter &painter, int viewportWidth);
    void paintColumnTitle(QPainter &painter, int column, int top, int height, int minLeft, int clipRight,
                          int viewportRight);
    void paintHeaderButtons(QPainter &painter, int x, int top, int height, int right);
    QRect drawHeaderTextButton(QPainter &painter, int &x, int top, int height, int right, const QString &text,
                               bool pressed);
    QRect drawHeaderIconButton(QPainter &painter, int &x, int top, int height, int right, const QPixmap &pixmap,
                               bool enabled);
    void draw3DFrame(QPainter &painter, QRect rect, bool pressed);
    void paintRows(QPainter &painter, int viewportWidth);
    void ensureSearchCombo();

    QColor m_backgroundColor;
    QColor m_defaultBackgroundColor;
    QColor m_gridLineColor;
    const LarkModel *m_model = nullptr; // read only: the grid never changes items
    CollapseHandler m_collapseHandler;
    CollapseHandler m_displayCollapse;
    int m_appliedSavedFilterId = 0;
    QList<GridColumn> m_columns;
    QList<GridColumn> m_savedColumns;
    bool m_folderColumnsShown = true;
    bool m_wrapColumnTitles = false;
    bool m_gridLinesShown = true;
    bool m_columnLinesToLastRow = false;

    RowIndex m_rowIndexByGid;
    // Heights and tops of the rows, kept through splices and measurements
    // without a pass over every row.
    RowHeights m_rowHeights;
    QList<quint8> m_rowNeedsMeasure;
    int m_layoutSignature = -1;
    // Item text heights of earlier layouts, so rows measured again after a
    // rebuild are not laid out again while their text, font and width hold.
    TextHeightCache m_textHeights;
    bool m_textHeightsKept = true;
    // Item texts laid out by earlier paints, drawn again as they are.
    TextDocumentCache m_textDocuments;
    bool m_textDocumentsKept = true;
    QScrollBar *m_verticalScrollBar = nullptr;
    int m_firstScrolledColumn = 0;
    int m_maxExpandedScrolledColumns = 99;
    QSet<LarkGid> m_expandedColumns;
    int m_leftMargin = 0;

    LarkGid m_currentItemGid = 0;
    int m_currentRow = -1;
    int m_currentColumn = 0;
    QSet<LarkRowId> m_selectedGids;
    LarkGid m_selectionAnchorGid = 0;
    bool m_textSelectionActive = false;
    bool m_selectOnRelease = false;
    LarkGid m_textSelStartGid = 0;
    int m_textSelStartPos = 0;
    LarkGid m_textSelEndGid = 0;
    int m_textSelEndPos = 0;
    LarkGid m_pressedGid = 0;

    int m_firstVisibleRow = 0;
    int m_topRowPixelOffset = 0;

    QString m_headerTitle;
    bool m_filterButtonShown = false;
    bool m_filterActive = false;
    QRect m_filterButtonRect;
    bool m_notepadHeaderMode = false;
    bool m_hiliteOn = true;
    QRect m_cancelButtonRect;
    QRect m_acceptButtonRect;
    QRect m_hiliteButtonRect;
    QPixmap m_cancelPixmap;
    QPixmap m_acceptPixmap;
    QString m_addButtonText;
    bool m_addButtonShown = false;
    QRect m_addButtonRect;
    QComboBox *m_searchCombo = nullptr;
    bool m_searchHighlightOn = false;
    LarkGid m_searchMatchGid = 0;
    QRegularExpression m_searchPattern;
    // header shape (larkgridcore.cpp)
    bool m_compactHeader = false;
    bool m_titleBandAlways = false;

    // drag and drop, column moves and resizes (larkgridcore_drag.cpp)
    bool dragOutOfWidget(QMouseEvent *event, QPoint pos);
    bool startItemMove(QMouseEvent *event, QPoint pos);
    bool columnGestureMove(QMouseEvent *event, QPoint pos);
    bool columnGestureRelease(QMouseEvent *event);
    void armColumnMove(int column, QPoint pos);
    void applyColumnResize(int d);
    QList<LarkGid> columnFolderGids(const QList<GridColumn> &columns, bool fromFirstFolder) const;
    int m_resizePressX = -1;
    int m_resizeStartWidth = 0;
    int m_resizeNextStartWidth = 0;
    QPoint m_columnPressPos;

    int m_resizingColumn = -1;
    int m_resizeGuideX = -1;
    int m_columnDropIndex = -1;
    bool m_columnDropActive = false;
    int m_movingColumn = -1;
    QCursor m_columnMoveCursor;
    QTimer *m_columnMoveTimer = nullptr;
    QTimer *m_scrollGestureTimer = nullptr;
    bool m_scrollGestureActive = false;
    bool m_suppressAutoScroll = false;

    QSet<QString> m_folderNameSet;
    int m_updateDepth = 0;
    mutable int m_textItemRowCount = -1; // -1: not counted since the last row build
    bool m_refreshPending = false;
    bool m_relayoutPending = false;
    const RowSplice *m_finishingSplice = nullptr;
    // The context the kept heights were measured in, and the items whose row
    // height an editor set instead (measured again with the next layout).
    QString m_measuredHeightContext;
    QSet<LarkGid> m_itemsWithSetHeight;
    bool updateRowIndexInPlace(const RowSplice &splice);
    bool relayoutSplicedRows(const RowSplice &splice);
    std::function<QString(LarkGid)> m_itemToolTipProvider;
    std::function<bool()> m_pressHold;
    bool m_itemToolTipsEnabled = false;
    bool m_toolTipOption = false;
    LarkGid m_toolTipGid = 0;
    QString m_toolTipText;
    // The last find request; its pattern is its own, so a highlight changes
    // no search that Find Next repeats.
    QString m_findText;
    bool m_findCaseSensitive = false;
    bool m_findUsesPattern = false;
    QRegularExpression m_findPattern;
    void selectRowsWhere(const std::function<bool(int row, LarkRowId id)> &take);
    // find over many rows (larkgridcore_find.cpp)
    bool nodeMatchesFind(const LarkNode &node) const;
    int findRowByModelScan(bool wrap) const;
    // The item texts laid end to end, shard by shard of the model's table,
    // read again only for the shards the model wrote since.
    struct FindTexts;
    mutable std::shared_ptr<FindTexts> m_findTexts;
    void updateFindTexts() const;


    // ---- pointer and key state ---------------------------------------------------------
    void rightButtonPress(QMouseEvent *event, QPoint pos);
    bool pressInHeader(QMouseEvent *event, QPoint pos);
    void pressOnItem(QMouseEvent *event, QPoint pos, int row, int column, LarkGid gid);
    bool keyMovesCurrent(QKeyEvent *event);
    bool contextMenuFromKey();
    // Shift selection: the selection becomes the item rows between the two
    // rows, asked of rowShowsItem (larkgridcore_select.cpp).
    void selectShownRange(int rowA, int rowB);
    bool m_readOnly = false;
    bool m_autoOpenEditor = false;
    bool m_stickySelect = false;
    bool m_clickBelowRowsInserts = false;
    bool m_editOnClick = false;
    bool m_editable = true;
    bool m_keepEditing = true;
    bool m_textSelecting = false;
    bool m_suppressPressSelection = false;
    bool m_collapseOnRelease = false;
    bool m_pressWithModifier = false;
    bool m_itemMoveActive = false;
    bool m_wideDragThreshold = false;
    Qt::KeyboardModifiers m_pressModifiers;
    QPoint m_pressPos;
    LarkGid m_pendingEditGid = 0;
    int m_pendingEditRow = -1;
    int m_pendingEditColumn = 0;
    LarkGid m_hoveredGid = 0;

    friend class LarkGridCoreTestAccess;
};
