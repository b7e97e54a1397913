// Items dragged inside an outline view: the drop place is tracked with the
// mouse (no Qt drag object), and the release moves the items in the outline,
// indents or outdents an item dragged sideways on its own row, reorders the
// folder's own list, or hands items dragged into another folder section to
// the panel.

#include "views/grid/larkoutlineview.h"

#include "model/larkmodel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

bool isItemGid(LarkRowId id)
{
    return id != 0 && !isSentinelRowId(id);
}

} // namespace

const QCursor &outlineMoveCursor()
{
    // Built on the first call rather than at program start, because a QPixmap needs a running GUI
    // application. Later calls reuse the same cursor.
    static const QCursor cursor = [] {
        const QPixmap pixmap(QStringLiteral(":/img/treemove.cur"));
        return pixmap.isNull() ? QCursor(Qt::SizeAllCursor) : QCursor(pixmap, -4, 2);
    }();
    return cursor;
}

// ---- small outline helpers ---------------------------------------------------------------

bool LarkOutlineView::hasAncestorIn(const LarkModel *model, LarkGid item, const QSet<LarkGid> &set)
{
    const LarkNode *node = model ? model->item(item) : nullptr;
    // The climb starts at the parent, so an item that is itself in the set does not count;
    // finishItemDrag tests that separately. The step limit ends the loop if parent links form a
    // ring.
    for (int steps = 0; node && node->par != 0 && steps < 1024; ++steps) {
        if (set.contains(node->par))
            return true;
        node = model->item(node->par);
    }
    return false;
}

// Follows the nex chain while levels stay deeper than the item's own. With levels 1, 2, 3, 2, 1
// and the first as item, the fourth is returned. An item without children, or one the model does
// not know, is returned itself.
LarkGid LarkOutlineView::lastDescendant(const LarkModel *model, LarkGid item)
{
    const LarkNode *node = model ? model->item(item) : nullptr;
    if (!node)
        return item;
    const int level = node->lvl;
    LarkGid last = item;
    // Bounded by the item count, so a damaged chain cannot loop.
    for (qsizetype steps = 0; steps <= model->items.size(); ++steps) {
        const LarkNode *next = model->item(model->item(last)->nex);
        if (!next || next->lvl <= level)
            break;
        last = next->gid;
    }
    return last;
}

// Turns a tracked row into two answers: rowId is the row under the mark, targetId the item the
// moved ones should follow. They differ only for a drop before a row.
LarkOutlineView::DropTarget LarkOutlineView::dropTargetAt(int row, bool asChild) const
{
    DropTarget t;
    if (row < 0 || row >= rowCount())
        return t;
    t.row = row;
    t.rowId = rowId(row);
    t.isHeader = isFolderHeaderRow(row);
    t.folder = folderOfRow(row);
    t.valid = true;
    if (!m_dropBefore || asChild) {
        t.targetRow = row;
        t.targetId = t.rowId;
        return t;
    }
    // Before a row: the drop follows the nearest row above at the row's level.
    const LarkNode *item = model() && isItemGid(t.rowId) ? model()->item(t.rowId) : nullptr;
    for (int r = row - 1; r >= 0; --r) {
        if (folderOfRow(r) != t.folder)
            break;
        const LarkRowId id = rowId(r);
        // The pressed item is about to leave its place, so it cannot serve as the one to follow.
        if (id == pressedItem() || isSentinelRowId(id))
            continue;
        const LarkNode *other = model() ? model()->item(id) : nullptr;
        // For rows A (level 1), A1 (its child, level 2) and B (level 1), a drop before B passes
        // over A1 and settles on A. If either row has no node, levels cannot be compared and the
        // nearest row is taken.
        if (!item || !other || (other->par == item->par && other->lvl == item->lvl)) {
            t.targetRow = r;
            t.targetId = id;
            return t;
        }
        // The parent's row: its children's rows all follow it, so a first
        // child has no sibling above, however long the outline above it.
        if (item->par != 0 && other->gid == item->par)
            break;
    }
    // Still a valid target: id 0 says that no sibling was found above the row.
    t.targetRow = -1;
    t.targetId = 0;
    return t;
}

// ---- tracking --------------------------------------------------------------------------------

bool LarkOutlineView::dragMouseMove(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return false;
    const QPoint pos = roundedEventPosition(event);
    if (m_headerDragFolder != 0) {
        headerDragMove(pos);
        return true;
    }
    if (!isItemMoveActive()) {
        // Until the pointer has travelled the threshold, counted as horizontal plus vertical
        // distance, the press may still be a plain click, so the event is left unhandled.
        if (pressedItem() == 0 || columnGestureArmed() || (pos - pressPosition()).manhattanLength() < dragThreshold())
            return false;
        beginItemMove();
        setCursor(outlineMoveCursor());
    }
    trackItemDrop(pos);
    update();
    return true;
}

// Sets m_dropRow and the two flags that dropTargetAt and paintDragMarks read. Both flags false
// means after the row, or on a folder header; at most one is ever true.
void LarkOutlineView::trackItemDrop(QPoint pos)
{
    const int row = rowAt(pos.y());
    m_dropBefore = m_dropAsChild = false;
    if (row < 0 || row >= rowCount()) {
        m_dropRow = -1;
        // Below the last row the drop goes after the last real item. Above the rows, over the
        // column header, there is no drop row.
        if (rowCount() > 0 && pos.y() >= headerHeight()) {
            for (int r = rowCount() - 1; r >= 0; --r) {
                if (!isFolderHeaderRow(r) && isExistingItemRow(r)) {
                    m_dropRow = r;
                    break;
                }
            }
        }
        return;
    }
    if (isFolderHeaderRow(row)) {
        m_dropRow = row;
        return;
    }
    const LarkRowId id = rowId(row);
    if (id == pressedItem() || !isExistingItemRow(row)) {
        m_dropRow = -1;
        return;
    }
    // With an indent of 40 the pointer must be 20 pixels past the start of the text to mean "as
    // child"; with 20 the minimum of 12 applies.
    const int threshold = std::max(12, levelIndentWidth() / 2);
    m_dropAsChild = pos.x() >= itemTextLeft(LarkGid(id)) + threshold;
    m_dropRow = row;
    m_dropBefore = !m_dropAsChild;
}

void LarkOutlineView::clearDropIndicator()
{
    m_dropRow = -1;
    m_dropBefore = m_dropAsChild = false;
    resetHeaderDrag();
}

// ---- release -----------------------------------------------------------------------------------

void LarkOutlineView::handleMouseRelease(QMouseEvent *event)
{
    const QPoint pos = roundedEventPosition(event);
    if (m_headerDragFolder != 0) {
        finishHeaderDrag();
        return;
    }
    if (isItemMoveActive())
        finishItemDrag(pos);
}

void LarkOutlineView::finishItemDrag(QPoint pos)
{
    const LarkGid pressed = pressedItem();
    const int row = rowAt(pos.y());
    if (m_outlineMode == OutlineDay) {
        // The day grid is a list of times, not an outline: an appointment
        // dragged in it changes its time, never its place or level.
        m_dropRow = -1;
        m_dropBefore = m_dropAsChild = false;
        // Only a time slot row supplies its own minute. Anywhere else the minute comes from the
        // height of the pointer, and a negative result requests nothing.
        const bool onSlot = row >= 0 && row < rowCount() && rowKind(row) == RowKindTimeSlot && row < m_rowInfo.size();
        const int minute = onSlot ? int(m_rowInfo.at(row).minuteOfDay) : minuteNearest(pos.y());
        if (pressed != 0 && minute >= 0 && rowId(row) != pressed)
            emit appointmentTimeDropRequested(pressed, minute);
        return;
    }
    if (row >= 0 && row < rowCount() && rowId(row) == pressed) {
        // Sideways on its own row: a change of level, not a move.
        const int dx = pos.x() - pressPosition().x();
        const int threshold = std::max(12, levelIndentWidth() / 2);
        m_dropRow = -1;
        m_dropBefore = m_dropAsChild = false;
        if (dx <= -threshold)
            emit requestOutdent(pressed);
        else if (dx >= threshold)
            emit requestIndent(pressed);
        return;
    }
    // The release may lie elsewhere than the last move event, so the place is worked out again.
    // Over the column header the last tracked row stays in force.
    if (pos.y() >= headerHeight())
        trackItemDrop(pos);

    const DropTarget target = dropTargetAt(m_dropRow, m_dropAsChild);
    if (!model() || !target.valid)
        return;
    // The search for the last item below the rows can end on the pressed item itself, which would
    // be no move.
    if (!target.isHeader && target.rowId == pressed)
        return;
    const LarkRowId t = target.rowId;

    QList<LarkGid> moved;
    // Dragging a selected item takes the whole selection along; dragging an unselected one takes
    // that item alone.
    if (selectedGids().contains(pressed)) {
        for (LarkRowId id : selectedItems())
            moved.append(LarkGid(id));
    } else {
        moved.append(pressed);
    }
    const QSet<LarkGid> movedSet(moved.cbegin(), moved.cend());
    if (!target.isHeader && (movedSet.contains(LarkGid(t)) || hasAncestorIn(model(), LarkGid(t), movedSet)))
        return; // an item cannot go into its own subtree

    const int pressedRow = rowOf(pressed);
    const LarkGid source = pressedRow >= 0 ? folderOfRow(pressedRow) : 0;
    // Needs at least two folder sections and two known, different folders. A drop on a header
    // passes 0, as there is no item to follow.
    if (source != 0 && target.folder != 0 && source != target.folder && m_viewFolders.size() > 1) {
        emit itemsMovedToFolder(source, target.folder, moved, target.isHeader ? 0 : LarkGid(target.targetId));
        refresh();
        selectItems(moved, pressed);
        update();
        return;
    }

    ItemDragMove move;
    move.items = moved;
    move.pressed = pressed;
    move.target = t;
    move.after = isItemGid(target.targetId) ? LarkGid(target.targetId) : 0;
    move.before = !m_dropAsChild && m_dropBefore && isItemGid(t);
    move.asChild = m_dropAsChild;
    // Set only when the drag stays within one known folder; otherwise 0.
    move.reorderFolder = source != 0 && source == target.folder ? source : 0;
    move.sortFolderLists = m_outlineMode != OutlinePhonebook && m_viewFolders.isEmpty();

    // The host carries the move out; a view without one does not move items.
    ItemDragResult result;
    if (!m_itemDragHandler || !m_itemDragHandler(move, &result))
        return;
    if (!result.moved && !result.reordered)
        return;
    // Rows must be current before the moved items are selected, so the view refreshes unless the
    // handler has already rebuilt them.
    if (!result.rowsRebuilt)
        refresh();
    const LarkGid current = selectItems(moved, result.lastMoved);
    update();
    emit itemDragMoved(current != 0 ? current : result.lastMoved);
}

// ---- marks -----------------------------------------------------------------------------------

void LarkOutlineView::paintDragMarks(QPainter &painter, int viewportWidth)
{
    const QColor mark = dragBarColor();
    const int w = m_labelColumnWidth;
    // Turns row tops into viewport heights: with a header of 30 and a scroll of 100, a row top of
    // 150 is drawn at 80.
    const int offset = headerHeight() - scrollOffset();
    if (m_headerDragActive && m_headerDragTargetRow >= 0 && m_headerDragTargetRow < rowCount()) {
        int y = offset + rowTop(m_headerDragTargetRow);
        if (m_headerDragAfter)
            y += rowHeight(m_headerDragTargetRow) - 1;
        const int x = w > 0 ? std::max(2, w - 20) : 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        painter.drawPolygon(QPolygon{QPoint(x - 3, y - 3), QPoint(x - 3, y + 3), QPoint(x + 1, y)});
        // QRect includes both corner points, so the bar is two pixels high.
        painter.fillRect(QRect(QPoint(x, y - 1), QPoint(x + std::max(23, viewportWidth - x - 3), y)), mark);
        painter.setBrush(Qt::NoBrush);
    }
    if (!isItemMoveActive() || m_dropRow < 0 || m_dropRow >= rowCount())
        return;
    const LarkNode *node = model() && isItemGid(rowId(m_dropRow)) ? model()->item(rowId(m_dropRow)) : nullptr;
    if (!node)
        return;
    // A child drop is marked one level deeper than the row it lands on, showing the level the item
    // will get.
    const int depth = node->lvl + (m_dropAsChild ? 1 : 0);
    const int top = offset + rowTop(m_dropRow);
    const int y = m_dropBefore && !m_dropAsChild ? top : top + rowHeight(m_dropRow);
    // With a label column of 120, an indent of 20 and depth 3, the mark starts at 20 * 2 + 120 + 8
    // = 168.
    const int x = w <= 0 ? columnX(0) + depth * LarkGridCore::levelIndentWidth() + 10
                         : levelIndentWidth() * std::max(depth - 1, 0) + w + 8;
    painter.fillRect(QRect(QPoint(x, y - 2), QPoint(x + 9, y + 2)), mark);
}
