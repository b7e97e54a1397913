/*
 * Keeps a grid's rows, current item, selections, columns and header options, and turns changes to
 * them into a rebuild, a new layout or a repaint. A rebuild runs buildRows and then finishRefresh,
 * which brings the row index up to date and looks up the current item and the selection in it by
 * gid. Row numbers thus hold only until the next rebuild, while gids outlast it. Between
 * beginUpdate and endUpdate, requestRefresh and requestRelayout only set flags, which the
 * outermost endUpdate acts on once. The model is read-only here, so folds go out through handlers.
 */
#include "views/grid/larkgridcore.h"

#include "model/larkmodel.h"
#include "storage/larkdocument.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <vector>

namespace {

QFont gridFont()
{
    QFont preferred(QStringLiteral("Segoe UI"), 10);
    // Qt silently substitutes another family for a missing one, so only an exact match shows that
    // the preferred font is installed.
    if (QFontInfo(preferred).exactMatch())
        return preferred;
    return QFont(QStringLiteral("Arial"), 10);
}

QCursor loadCursor(const QString &resource)
{
    const QPixmap pixmap(resource);
    // A picture that cannot be loaded gives the standard move cursor. Otherwise the hot spot is
    // the middle of the picture.
    if (pixmap.isNull())
        return QCursor(Qt::SizeAllCursor);
    return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

} // namespace

LarkGridCore::LarkGridCore(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    setMinimumSize(200, 100);
    // With these two attributes Qt does not clear the widget before painting, so the paint code
    // has to fill every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    m_textDocument.setUndoRedoEnabled(false);
    setFont(gridFont());

    m_verticalScrollBar = new QScrollBar(Qt::Vertical, this);
    m_verticalScrollBar->hide(); // shown once the rows need it
    // These two signals come from the user working the bar, while setValue() in code sends
    // valueChanged alone. Scrolling done by the program therefore starts no gesture.
    connect(m_verticalScrollBar, &QScrollBar::actionTriggered, this, [this] { startScrollGesture(); });
    connect(m_verticalScrollBar, &QScrollBar::sliderMoved, this, [this] { startScrollGesture(); });
    connect(m_verticalScrollBar, &QScrollBar::valueChanged, this, &LarkGridCore::onScrollValueChanged);

    // The item column is there from the start, so the column list is never empty.
    m_columns.append(GridColumn());

    m_scrollGestureTimer = new QTimer(this);
    m_scrollGestureTimer->setSingleShot(true);
    // Each further scroll step restarts this timer, so a gesture ends 150 ms after its last step.
    m_scrollGestureTimer->setInterval(150);
    connect(m_scrollGestureTimer, &QTimer::timeout, this, [this] {
        m_scrollGestureActive = false;
        m_suppressAutoScroll = false;
        emit wheelScrollFinished();
    });

    m_columnMoveCursor = loadCursor(QStringLiteral(":/img/columnmove.cur"));
    m_columnMoveTimer = new QTimer(this);
    m_columnMoveTimer->setSingleShot(true);
    // The move cursor appears only when a column is still being moved 350 ms after the timer
    // started, so a short click on a title does not flash it.
    m_columnMoveTimer->setInterval(350);
    connect(m_columnMoveTimer, &QTimer::timeout, this, [this] {
        if (m_movingColumn >= 0)
            setCursor(m_columnMoveCursor);
    });
}

LarkGridCore::~LarkGridCore() = default;

// Marks a scroll by the user. wheelScrollStarted is sent only for the first step of a gesture, and
// until the timer runs out setCurrentItem does not scroll the current row back into view.
void LarkGridCore::startScrollGesture()
{
    if (!m_scrollGestureActive) {
        m_scrollGestureActive = true;
        emit wheelScrollStarted();
    }
    m_suppressAutoScroll = true;
    m_scrollGestureTimer->start();
}

void LarkGridCore::onScrollValueChanged(int value)
{
    // The scroll bar counts whole rows, so its value is the first visible row and a partly
    // scrolled top row snaps back to its upper edge.
    m_firstVisibleRow = value;
    m_topRowPixelOffset = 0;
    update();
    emit viewScrolled();
}

// ---- model and rows -------------------------------------------------------------

void LarkGridCore::setDocumentModel(LarkDocument *document)
{
    // The handler may outlive the document. The guarded pointer turns null when the document is
    // destroyed, and the handler then returns false.
    if (document)
        m_displayCollapse = [guarded = QPointer<LarkDocument>(document)](const QList<QPair<LarkGid, bool>> &changes) {
            return guarded && guarded->setItemsCollapsedInViews(changes);
        };
    else
        m_displayCollapse = nullptr;
    setModel(document ? &document->model() : nullptr);
}

void LarkGridCore::setModel(const LarkModel *model)
{
    m_model = model;
    // Needed besides the call in finishRefresh: the refresh may be put off by an open update, and
    // without a model it never gets to finishRefresh.
    rebuildFolderNameSet();
    requestRefresh();
    update();
}

LarkRowId LarkGridCore::rowId(int row) const
{
    return row >= 0 && row < m_rowIds.size() ? m_rowIds.at(row) : 0;
}

void LarkGridCore::refresh()
{
    if (!m_model) {
        m_toolTipGid = 0;
        m_toolTipText.clear();
        m_rowIds.clear();
        m_rowIndexByGid.clear();
        relayout();
        updateScrollBar();
        update();
        return;
    }
    buildRows();
    finishRefresh();
}

// Second half of a refresh, run once the row ids are in place. The row index comes first because
// everything after it looks rows up there. A splice describes the one stretch that changed and
// allows the index and the layout to be patched; without one, or when patching is refused, both
// are rebuilt whole.
void LarkGridCore::finishRefresh(const RowSplice *splice)
{
    // Tooltip texts describe items as they were; any refresh may have changed them.
    m_toolTipGid = 0;
    m_toolTipText.clear();
    // -1 means not counted yet; textItemRowCount() counts again when next asked.
    m_textItemRowCount = -1;
    if (!splice || !updateRowIndexInPlace(*splice))
        m_rowIndexByGid.rebuild(m_rowIds, [this](int row) { return isFolderHeaderRow(row); });
    // Points at the caller's splice, so it is valid only while rowsRebuilt and the layout below
    // run and is reset right after them.
    m_finishingSplice = splice;

    if (m_currentItemGid == 0) {
        m_currentRow = -1;
    } else {
        // The current item is followed by gid to its new row. If it has no row any more, the item
        // and the column are reset with it.
        m_currentRow = m_rowIndexByGid.value(m_currentItemGid);
        if (m_currentRow < 0) {
            m_currentItemGid = 0;
            m_currentColumn = 0;
        }
    }

    for (auto it = m_selectedGids.begin(); it != m_selectedGids.end();) {
        if (m_rowIndexByGid.contains(*it))
            ++it;
        else
            it = m_selectedGids.erase(it);
    }
    // The current item still has a row at this point, so it takes over when every selected item
    // has gone.
    if (m_currentItemGid != 0 && m_selectedGids.isEmpty())
        m_selectedGids.insert(m_currentItemGid);

    rebuildFolderNameSet();
    rowsRebuilt();
    if (!splice || !relayoutSplicedRows(*splice))
        relayout();
    m_finishingSplice = nullptr;
    updateScrollBar();
    update();
}

// A stretch that holds the same rows as before in another order moves their
// entries of the row index; every other row keeps its entry.
bool LarkGridCore::updateRowIndexInPlace(const RowSplice &splice)
{
    if (splice.lo < 0 || splice.lo + splice.added > m_rowIds.size())
        return false;
    // When the stretch grew or shrank, the index needs the ids that went as well as those that
    // came. If they are not all listed, or a folder header lies in the stretch, the caller
    // rebuilds the index instead.
    if (splice.removed != splice.added) {
        if (splice.removedIds.size() != splice.removed)
            return false;
        for (int r = splice.lo; r < splice.lo + splice.added; ++r) {
            if (isFolderHeaderRow(r))
                return false;
        }
        return m_rowIndexByGid.splice(splice.lo, splice.removedIds, m_rowIds.mid(splice.lo, splice.added));
    }
    const int lo = splice.lo;
    const int n = splice.added;
    // Each row of the stretch must take the entry of a different old row of
    // the stretch; then the stretch holds exactly the ids it held.
    std::vector<bool> taken(std::size_t(n), false);
    // from[i] is the old offset of the row now at offset i. If rows A B C become C A B, from is 2,
    // 0, 1 and all three are reassigned. The whole stretch is checked before anything is written,
    // so a refusal leaves the index as it was.
    std::vector<int> from(std::size_t(n), -1);
    for (int i = 0; i < n; ++i) {
        if (isFolderHeaderRow(lo + i))
            return false;
        const int old = m_rowIndexByGid.value(m_rowIds.at(lo + i)) - lo;
        if (old < 0 || old >= n || taken[std::size_t(old)])
            return false;
        taken[std::size_t(old)] = true;
        from[std::size_t(i)] = old;
    }
    for (int i = 0; i < n; ++i) {
        if (from[std::size_t(i)] != i)
            m_rowIndexByGid.reassign(m_rowIds.at(lo + i), lo + i);
    }
    return true;
}

// Counts the rows whose item has text and keeps the result until finishRefresh resets it. The
// index is no help here, as the texts themselves have to be looked at.
int LarkGridCore::textItemRowCount() const
{
    if (m_textItemRowCount >= 0)
        return m_textItemRowCount;
    int count = 0;
    if (m_model) {
        for (const LarkRowId id : m_rowIds) {
            if (isSentinelRowId(id))
                continue;
            const LarkNode *node = m_model->item(id);
            if (node && !node->text.isEmpty())
                ++count;
        }
    }
    m_textItemRowCount = count;
    return count;
}

// Refreshes at once, or when the outermost endUpdate comes if an update is open. Code that reads
// rows right after this call within an update still sees the old ones.
void LarkGridCore::requestRefresh()
{
    if (m_updateDepth > 0)
        m_refreshPending = true;
    else
        refresh();
}

void LarkGridCore::requestRelayout()
{
    if (m_updateDepth > 0) {
        m_relayoutPending = true;
        return;
    }
    relayout();
    updateScrollBar();
    update();
}

void LarkGridCore::beginUpdate()
{
    ++m_updateDepth;
}

void LarkGridCore::endUpdate()
{
    // An endUpdate without its beginUpdate is ignored, so the depth never falls below zero.
    if (m_updateDepth < 1)
        return;
    if (--m_updateDepth > 0)
        return;
    // The flags are copied and cleared first, so an update opened and closed during the refresh
    // does not run the same work again. A refresh includes a layout, so it covers both wishes.
    const bool refreshWanted = m_refreshPending;
    const bool relayoutWanted = m_relayoutPending;
    m_refreshPending = false;
    m_relayoutPending = false;
    if (refreshWanted) {
        refresh();
    } else if (relayoutWanted) {
        relayout();
        updateScrollBar();
        update();
    }
}

void LarkGridCore::rebuildFolderNameSet()
{
    m_folderNameSet.clear();
    if (!m_model)
        return;
    // Names are stored in lower case, so a lookup must lower its text too. Folders whose names
    // differ only in case share one entry.
    for (auto it = m_model->folders.cbegin(); it != m_model->folders.cend(); ++it)
        m_folderNameSet.insert(it->name.toLower());
}

// ---- current item and selection ----------------------------------------------------

void LarkGridCore::setCurrentItem(LarkGid gid)
{
    // An item without a row gives a negative row here. It still becomes the current item, but
    // currentItemChanged is not called for it.
    const int row = m_rowIndexByGid.value(gid);
    m_currentRow = row;
    m_currentItemGid = gid;
    // An item that is part of a larger selection becomes current without breaking that selection
    // up. In every other case it becomes the only one selected.
    if (!m_selectedGids.contains(gid) || m_selectedGids.size() <= 1)
        selectOnly(gid, row, m_currentColumn);
    if (row >= 0)
        currentItemChanged(gid, row);
    if (!m_suppressAutoScroll)
        ensureCurrentRowVisible();
    update();
    // While m_selectOnRelease is set the signal is held back here.
    if (!m_selectOnRelease)
        emit itemSelected(gid);
}

void LarkGridCore::ensureCurrentRowVisible()
{
    if (m_currentRow < 0 || m_currentRow >= rowCount())
        return;
    if (m_currentRow < m_firstVisibleRow) {
        // Set directly as well, because the scroll bar signals only when its value really changes.
        m_firstVisibleRow = m_currentRow;
        m_verticalScrollBar->setValue(m_currentRow);
    } else {
        const int body = height() - headerHeight();
        int sum = 0;
        // The sum stops once it passes the body height, so a row far below does not cost measuring
        // every row before it. With a body of 100 and rows of 30, row 3 seen from row 0 needs 90 +
        // 30 = 120 and is scrolled to the bottom.
        for (int r = m_firstVisibleRow; r < m_currentRow && sum <= body; ++r)
            sum += rowHeight(r);
        if (body < sum + rowHeight(m_currentRow))
            scrollRowToBottom(m_currentRow);
    }
}

void LarkGridCore::setCurrentCell(LarkGid gid, int row, int column)
{
    m_currentItemGid = gid;
    m_currentRow = row;
    m_currentColumn = column;
}

void LarkGridCore::selectOnly(LarkGid gid, int row, int column)
{
    m_selectedGids.clear();
    // Gid 0 stands for no item, so it empties the selection. The anchor is set to the same gid
    // below.
    if (gid != 0)
        m_selectedGids.insert(gid);
    setCurrentCell(gid, row, column);
    m_selectionAnchorGid = gid;
}

void LarkGridCore::selectRange(int rowA, int rowB, bool add)
{
    if (!add)
        m_selectedGids.clear();
    if (!m_model)
        return;
    // The rows may come in either order and may lie outside the grid: 5 and 2 select rows 2 to 5.
    // The current item and the anchor are left to the caller.
    const int from = std::max(0, std::min(rowA, rowB));
    const int to = std::min(rowCount() - 1, std::max(rowA, rowB));
    if (to >= from)
        m_selectedGids.reserve(m_selectedGids.size() + (to - from + 1));
    for (int row = from; row <= to; ++row) {
        if (isFolderHeaderRow(row))
            continue;
        const LarkRowId id = m_rowIds.at(row);
        if (!isSentinelRowId(id) && m_model->item(id))
            m_selectedGids.insert(id);
    }
}

void LarkGridCore::selectAll()
{
    clearTextSelection();
    m_selectedGids.clear();
    for (int row = 0; row < rowCount(); ++row) {
        if (isFolderHeaderRow(row))
            continue;
        const LarkRowId id = m_rowIds.at(row);
        // Without a model there is nothing to check an id against, so each row that is not a
        // folder header is taken.
        if (!m_model || (!isSentinelRowId(id) && m_model->item(id)))
            m_selectedGids.insert(id);
    }
    update();
}

void LarkGridCore::clearSelection()
{
    m_selectedGids.clear();
    m_currentRow = -1;
    m_currentItemGid = 0;
    m_selectionAnchorGid = 0;
    clearTextSelection();
    m_selectOnRelease = false;
    update();
}

void LarkGridCore::resetPosition()
{
    // clearSelection keeps the current column and the scroll place, so both are reset here.
    clearSelection();
    m_currentColumn = 0;
    m_firstVisibleRow = 0;
    m_topRowPixelOffset = 0;
    m_verticalScrollBar->setValue(0);
}

void LarkGridCore::setSortColumn(LarkGid, int) {}
void LarkGridCore::setShowAllWithoutFolder(bool) {}
void LarkGridCore::setEditingItem(LarkGid) {}
void LarkGridCore::setFilterCriteria(const QList<FilterLine> &, bool) {}
void LarkGridCore::setPredicateFilter(std::function<bool(LarkGid)>) {}
void LarkGridCore::setFilterActive(bool) {}
void LarkGridCore::clearFilters() {}
void LarkGridCore::setQuickFilterText(const QString &) {}

void LarkGridCore::setQuickFilterKey(QChar key)
{
    setQuickFilterText(key.isNull() ? QString() : QString(key));
}

void LarkGridCore::showLevels(int n, bool currentOnly)
{
    if (!m_model)
        return;
    // Items at level n and deeper are folded, a negative n unfolds everything, and items with lvl
    // 0 are never folded. With n = 2, level 1 stays open while levels 2 and 3 are folded.
    const auto collapsedAt = [n](const LarkNode &node) { return n >= 0 && node.lvl != 0 && node.lvl >= n; };
    // Only items whose flag changes are written, so unchanged shards stay shared.
    QList<QPair<LarkGid, bool>> changes;
    if (currentOnly) {
        if (const LarkNode *node = m_model->item(m_currentItemGid); node && node->collapsed != collapsedAt(*node))
            changes.append({node->gid, collapsedAt(*node)});
    } else {
        for (auto it = m_model->items.cbegin(); it != m_model->items.cend(); ++it) {
            if (it.value().collapsed != collapsedAt(it.value()))
                changes.append({it.key(), collapsedAt(it.value())});
        }
    }
    setDisplayCollapsed(changes);
    refresh();
}

bool LarkGridCore::setDisplayCollapsed(const QList<QPair<LarkGid, bool>> &changes)
{
    // False when there is no handler or nothing to change; the handler is not called in either
    // case.
    return m_displayCollapse && !changes.isEmpty() && m_displayCollapse(changes);
}

bool LarkGridCore::applyCollapse(const QList<QPair<LarkGid, bool>> &changes)
{
    if (changes.isEmpty())
        return false;
    // A collapse handler takes the whole decision and its answer is passed on. The display handler
    // is used only when there is none.
    if (m_collapseHandler)
        return m_collapseHandler(changes);
    if (!m_displayCollapse)
        return false;
    // A fold asked for is a fold made, even one that was there already.
    m_displayCollapse(changes);
    return true;
}

void LarkGridCore::setFilteredMark(bool on)
{
    if (m_filterActive == on)
        return;
    m_filterActive = on;
    update();
}

void LarkGridCore::syncCurrentToSelection(int column)
{
    const QList<LarkRowId> selected = selectedItems();
    // selectedItems() returns only ids that have a row, in row order, so the topmost selected item
    // becomes both current item and anchor.
    m_currentItemGid = selected.isEmpty() ? 0 : selected.first();
    m_currentRow = selected.isEmpty() ? -1 : m_rowIndexByGid.value(m_currentItemGid);
    m_selectionAnchorGid = m_currentItemGid;
    m_currentColumn = column;
}

QList<LarkRowId> LarkGridCore::selectedItems() const
{
    // Walks the selection, not the rows: a selection is small and the rows may
    // be many. Sorting by row gives row order.
    QList<QPair<int, LarkRowId>> byRow;
    byRow.reserve(m_selectedGids.size());
    for (LarkRowId id : m_selectedGids) {
        const int row = m_rowIndexByGid.value(id);
        // An id in the selection that has no row is left out instead of being sorted to the front
        // by its negative row.
        if (row >= 0)
            byRow.append({row, id});
    }
    std::sort(byRow.begin(), byRow.end());
    QList<LarkRowId> out;
    out.reserve(byRow.size());
    for (const auto &entry : byRow)
        out.append(entry.second);
    return out;
}

QList<LarkRowId> LarkGridCore::selectedOrCurrentItems() const
{
    QList<LarkRowId> out = selectedItems();
    // With nothing selected, the item in m_pressedGid stands in, not the one in m_currentItemGid.
    if (out.isEmpty() && m_pressedGid != 0)
        out.append(m_pressedGid);
    return out;
}

QFont LarkGridCore::fontForItem(LarkGid gid) const
{
    const int row = m_rowIndexByGid.value(gid);
    return row >= 0 ? rowFont(row) : font();
}

void LarkGridCore::setTextSelection(LarkGid startGid, int startPos, LarkGid endGid, int endPos)
{
    m_textSelStartGid = startGid;
    m_textSelStartPos = startPos;
    m_textSelEndGid = endGid;
    m_textSelEndPos = endPos;
    // Two equal ends are just a caret position and do not count as a selection. The ends are
    // stored as given, so the start may lie below the end.
    m_textSelectionActive = startGid != 0 && endGid != 0 && (startGid != endGid || startPos != endPos);
    update();
}

void LarkGridCore::clearTextSelection()
{
    m_textSelecting = false;
    m_selectOnRelease = false;
    m_textSelectionActive = false;
    m_textSelStartGid = m_textSelEndGid = 0;
    m_textSelStartPos = m_textSelEndPos = 0;
}

bool LarkGridCore::hasCrossItemTextSelection() const
{
    if (!m_textSelectionActive || !m_model)
        return false;
    const int a = m_rowIndexByGid.value(m_textSelStartGid);
    const int b = m_rowIndexByGid.value(m_textSelEndGid);
    // Both ends must still have a row. A span inside a single item counts too, as long as its
    // positions differ.
    return a >= 0 && b >= 0 && (a != b || m_textSelStartPos != m_textSelEndPos);
}

bool LarkGridCore::textSelectionRange(int *firstRow, int *lastRow) const
{
    TextSelectionRange range;
    // Both pointers must be valid, and they are written only when there is a range.
    if (!textSelectionRange(&range))
        return false;
    *firstRow = range.startRow;
    *lastRow = range.endRow;
    return true;
}

QPair<int, int> LarkGridCore::rowTextSelectionSpan(int row, int length) const
{
    TextSelectionRange range;
    if (!textSelectionRange(&range) || row < range.startRow || row > range.endRow)
        return {0, 0};
    // Within one item only the span between the ends; across items every
    // item of the range is taken whole, as Copy takes it.
    int from = 0;
    int to = length;
    if (range.startRow == range.endRow) {
        from = range.startPos;
        to = range.endPos;
    }
    // The stored positions may lie past the text given here: positions 3 and 8 in a text of length
    // 5 give 3 to 5.
    from = std::clamp(from, 0, length);
    to = std::clamp(to, 0, length);
    if (to < from)
        std::swap(from, to);
    return {from, to};
}

// ---- columns ----------------------------------------------------------------------

void LarkGridCore::setColumns(const QList<GridColumn> &columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    if (m_columns.isEmpty())
        m_columns.append(GridColumn()); // the item column is always there
    // An expanded mark is dropped once its folder has no column, so a folder shown again later
    // does not come back expanded by a leftover mark.
    QSet<LarkGid> shownFolders;
    for (const GridColumn &c : std::as_const(m_columns))
        shownFolders.insert(LarkGid(c.folderGid));
    for (auto it = m_expandedColumns.begin(); it != m_expandedColumns.end();) {
        if (shownFolders.contains(*it))
            ++it;
        else
            it = m_expandedColumns.erase(it);
    }
    // While folder columns are hidden the saved list must keep the columns to bring back, so it
    // follows changes only while they are shown.
    if (m_folderColumnsShown)
        m_savedColumns = m_columns;
    requestRelayout();
    emit columnWidthChanged();
}

void LarkGridCore::setFolderColumnsShown(bool shown)
{
    if (shown == m_folderColumnsShown)
        return;
    m_folderColumnsShown = shown;
    if (shown) {
        // A saved list with only the item column has no folder column to bring back, so the
        // present columns stay.
        if (m_savedColumns.size() > 1)
            m_columns = m_savedColumns;
    } else {
        // The columns must be saved before the next line cuts them down to the item column.
        m_savedColumns = m_columns;
        m_columns = {GridColumn()};
        m_firstScrolledColumn = 0;
    }
    requestRelayout();
    emit columnWidthChanged();
}

void LarkGridCore::setExpandedColumns(const QSet<LarkGid> &expanded)
{
    if (expanded == m_expandedColumns)
        return;
    m_expandedColumns = expanded;
    requestRelayout();
    emit columnExpansionChanged();
}

// Builds the column list from parallel lists, with the item column first and then one column per
// folder. It touches no grid state.
QList<GridColumn> LarkGridCore::columnLayout(const QList<quint64> &folders, const QList<int> &widths,
                                             const QList<int> &displayModes, const QList<int> &sortModes,
                                             int itemWidth, const QList<bool> &wordWraps)
{
    const qsizetype n = folders.size();
    // A list of another length belongs to some other set of folders.
    const auto used = [n](qsizetype size) { return n > 0 && size == n; };
    // With three folders and two widths the widths are ignored altogether, and each folder column
    // gets the default of 100.
    const bool useWidths = used(widths.size());
    const bool useDisplay = used(displayModes.size());
    const bool useSort = used(sortModes.size());
    const bool useWrap = used(wordWraps.size());
    QList<GridColumn> columns;
    columns.reserve(n + 1);
    GridColumn item;
    item.folderGid = GridColumn::ItemColumn;
    item.width = itemWidth;
    columns.append(item);
    for (qsizetype i = 0; i < n; ++i) {
        GridColumn c;
        c.folderGid = qint64(folders.at(i));
        c.width = useWidths && widths.at(i) > 0 ? widths.at(i) : GridColumn::DefaultFolderWidth;
        // Any display mode other than 1 is taken as 0.
        c.displayMode = useDisplay && displayModes.at(i) == 1 ? 1 : 0;
        c.sortMode = useSort ? sortModes.at(i) : 0;
        c.wordWrap = useWrap && wordWraps.at(i);
        columns.append(c);
    }
    return columns;
}

QSet<LarkGid> LarkGridCore::expandedLayout(const QList<quint64> &folders, const QList<bool> &expanded)
{
    QSet<LarkGid> set;
    for (qsizetype i = 0; i < folders.size(); ++i)
        if (i >= expanded.size() || expanded.at(i))
            set.insert(LarkGid(folders.at(i)));
    return set;
}

void LarkGridCore::applyColumnLayout(const QList<quint64> &folders, const QList<int> &widths,
                                     const QList<bool> &expanded, const QList<int> &displayModes,
                                     const QList<int> &sortModes, int itemWidth, const QList<bool> &wordWraps)
{
    // Each of these two calls may ask for a layout of its own. Inside beginUpdate and endUpdate
    // the requests are joined into one.
    setColumns(columnLayout(folders, widths, displayModes, sortModes, itemWidth, wordWraps));
    setExpandedColumns(expandedLayout(folders, expanded));
}

void LarkGridCore::setWrapColumnTitles(bool on)
{
    if (on == m_wrapColumnTitles)
        return;
    m_wrapColumnTitles = on;
    requestRelayout();
}

void LarkGridCore::setHeaderTitle(const QString &title)
{
    // A new title needs a layout only when it changes the height of the title band; otherwise a
    // repaint is enough.
    const int before = titleBandHeight();
    m_headerTitle = title;
    if (titleBandHeight() != before)
        requestRelayout();
    update();
}

void LarkGridCore::setGridLinesShown(bool shown)
{
    m_gridLinesShown = shown;
    update();
}

void LarkGridCore::setColumnLinesToLastRow(bool on)
{
    m_columnLinesToLastRow = on;
    update();
}

void LarkGridCore::setLeftMargin(int margin)
{
    m_leftMargin = margin;
    requestRelayout();
}

void LarkGridCore::setFilterButton(bool shown, bool active)
{
    m_filterButtonShown = shown;
    m_filterActive = active;
    requestRelayout();
}

void LarkGridCore::setNotepadHeaderMode(bool on)
{
    m_notepadHeaderMode = on;
    requestRelayout();
}

void LarkGridCore::setCompactHeader(bool on)
{
    if (on == m_compactHeader)
        return;
    m_compactHeader = on;
    requestRelayout();
    update();
}

void LarkGridCore::setTitleBandAlways(bool on)
{
    if (on == m_titleBandAlways)
        return;
    m_titleBandAlways = on;
    requestRelayout();
    update();
}

void LarkGridCore::setAddButton(bool shown, const QString &text)
{
    m_addButtonShown = shown;
    m_addButtonText = text;
    update();
}

void LarkGridCore::setSearchHighlight(LarkGid matchGid, const QRegularExpression &pattern)
{
    m_searchHighlightOn = true;
    m_searchMatchGid = matchGid;
    m_searchPattern = pattern;
    update();
    emit searchHighlightChanged();
}

void LarkGridCore::clearSearchHighlight()
{
    m_searchHighlightOn = false;
    m_searchMatchGid = 0;
    m_searchPattern = QRegularExpression();
    update();
    emit searchHighlightChanged();
}

// ---- colours ----------------------------------------------------------------------

void LarkGridCore::setBackgroundColor(const QColor &c)
{
    m_backgroundColor = c;
    update();
}

void LarkGridCore::setDefaultBackgroundColor(const QColor &c)
{
    m_defaultBackgroundColor = c;
    update();
}

void LarkGridCore::setGridLineColor(const QColor &c)
{
    m_gridLineColor = c;
    update();
}

// ---- tooltips ------------------------------------------------------------------------

void LarkGridCore::setItemToolTipProvider(std::function<QString(LarkGid)> provider)
{
    m_itemToolTipProvider = std::move(provider);
    // The kept text came from the provider before, so it must not be shown for the new one.
    m_toolTipGid = 0;
    m_toolTipText.clear();
}

QString LarkGridCore::columnTitle(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return QString();
    const GridColumn &c = m_columns.at(column);
    // The first column is titled as the item column whatever its folderGid says.
    if (column == 0 || c.folderGid == GridColumn::ItemColumn)
        return m_headerTitle.isEmpty() ? tr("Item") : m_headerTitle;
    if (c.folderGid == GridColumn::HomeFolderColumn)
        return tr("Home Folder");
    if (c.folderGid == GridColumn::GanttColumn)
        return tr("Gantt");
    const LarkFolder *folder = m_model && c.folderGid > 0 ? m_model->folder(LarkGid(c.folderGid)) : nullptr;
    // A folder that cannot be found shows its gid, so the title is not left blank.
    if (!folder)
        return QString::number(c.folderGid);
    return folder->column_name.isEmpty() ? folder->name : folder->column_name;
}

bool LarkGridCore::event(QEvent *e)
{
    // Only drops the cached measurements; the event itself still goes on to QWidget::event below.
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ApplicationFontChange:
    case QEvent::ScreenChangeInternal:
        // The same font may measure otherwise now.
        m_textHeights.clear();
        m_textDocuments.clear();
        break;
    default:
        break;
    }
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        // QWidget::event would use Tab and Backtab to move the focus before keyPressEvent saw
        // them, so they are handed over here.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);

    auto *help = static_cast<QHelpEvent *>(e);
    const int y = help->pos().y();
    const int band = titleBandHeight();
    const int titles = columnTitleRowHeight();
    // The column titles lie right below the title band: with a band of 20 and titles of 18, y from
    // 20 to 37 belongs to them.
    if (m_model && titles > 0 && y >= band && y < band + titles) {
        const QString text = columnTitle(columnAt(help->pos().x()));
        if (!text.isEmpty()) {
            QToolTip::showText(help->globalPos(), text, this);
            return true;
        }
    } else if (m_model && m_itemToolTipsEnabled && m_itemToolTipProvider) {
        const int row = rowAt(y);
        const LarkRowId id = rowId(row);
        if (row >= 0 && !isFolderHeaderRow(row) && !isSentinelRowId(id) && m_model->item(id)) {
            // The provider is asked once per item, and its text is reused while the mouse stays on
            // that item. A refresh resets the gid, so changed items are asked for again.
            if (id != m_toolTipGid) {
                m_toolTipGid = id;
                m_toolTipText = m_itemToolTipProvider(id);
            }
            if (!m_toolTipText.isEmpty()) {
                QToolTip::showText(help->globalPos(), m_toolTipText, this);
                return true;
            }
        }
    }
    // Reached when there is nothing to show here, so a tooltip left from the last place is taken
    // away.
    QToolTip::hideText();
    e->ignore();
    return true;
}
