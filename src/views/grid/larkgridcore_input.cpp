// The mouse side of LarkGridCore: what a press, a release, a double click and
// a move do to the current item, the selection, the text selection across
// items and the values of check-mark, pop-up and subfolder cells.

#include "views/grid/larkgridcore.h"

#include "model/larkmodel.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

namespace {

// Turns mouse events into selection, editing, column and drag actions, split between what happens
// at the press and what waits for the release. A press passes through the header, the column
// borders and the empty space before it reaches an item, where pressOnItem stores its plans in the
// pending-edit, collapse, select-on-release and text-selection fields. Moves may turn that press
// into a text selection, a range selection or an item move. The release reads the same fields,
// finishes what was put off and clears them, so a press has to reset them before it stores
// anything new.
bool hasSelectModifier(Qt::KeyboardModifiers m)
{
    return m & (Qt::ShiftModifier | Qt::ControlModifier);
}

// Alt counts here but not in hasSelectModifier, so an Alt click is neither plain nor selecting:
// pressOnItem selects the item at once, without text selection, pending edit or deferred signal.
bool hasNoModifier(Qt::KeyboardModifiers m)
{
    return !(m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

// A hit never depends on which way a high-resolution pointer's fraction rounds.
QPoint LarkGridCore::roundedEventPosition(const QMouseEvent *event)
{
    const QPointF p = event->position();
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

// Leaves m_selectOnRelease, m_textSelecting and m_pressedGid alone; callers settle those
// themselves. A m_pendingEditGid of 0 is what tells the release that no edit is waiting.
void LarkGridCore::resetPressState()
{
    m_pressWithModifier = false;
    m_pendingEditGid = 0;
    m_pendingEditRow = -1;
    m_pendingEditColumn = 0;
    m_suppressPressSelection = false;
    m_collapseOnRelease = false;
}

// The bounds test comes first because m_rowIds is indexed right after it. crossItemSelectedText
// dereferences the model's item on the strength of a true result, so the model and item tests have
// to stay.
bool LarkGridCore::isExistingItemRow(int row) const
{
    if (row < 0 || row >= rowCount() || isFolderHeaderRow(row))
        return false;
    const LarkRowId id = m_rowIds.at(row);
    return !isSentinelRowId(id) && m_model && m_model->item(id);
}

// Claims the press for an item gesture: with text selection and select-on-release both off, the
// release takes its last branch, which ends an item move or collapses the selection. The wide
// threshold lasts until the next left or middle press resets it.
void LarkGridCore::markItemPressed(LarkGid gid)
{
    m_pressedGid = gid;
    m_textSelecting = false;
    m_selectOnRelease = false;
    clearTextSelection();
    m_wideDragThreshold = true;
}

// The anchor is dropped along with its item, so a later Shift press does not range from an item
// that was taken out; with no anchor it starts at the clicked row.
void LarkGridCore::deselectItem(LarkGid gid)
{
    m_selectedGids.remove(gid);
    if (m_selectionAnchorGid == gid)
        m_selectionAnchorGid = 0;
}

// Takes the first visible child widget other than the scroll bar, in child order, and does nothing
// if there is none.
void LarkGridCore::focusOpenEditor()
{
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && w != m_verticalScrollBar && w->isVisible()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Returns the column to the left of the border, which is the one a resize changes, or -1. The last
// column's right edge is not a border, and columns without width are skipped.
int LarkGridCore::columnBorderAt(int x) const
{
    const int count = columnCount();
    for (int c = 0; c + 1 < count; ++c) {
        const int w = columnWidth(c);
        if (w <= 0)
            continue;
        const int left = columnX(c);
        if (left == -9999)
            continue; // paged out of view
        // A column at x 100 with width 50 has its border at 150, so x from 147 to 153 hits it.
        // When two borders are that close, the left one wins.
        if (std::abs(left + w - x) < 4)
            return c;
    }
    return -1;
}

// ---- press ---------------------------------------------------------------------------

void LarkGridCore::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = roundedEventPosition(event);
    // Tested before the button, so a held press leaves focus, selection and press state untouched
    // whichever button arrives.
    if (pressHeld()) {
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        rightButtonPress(event, pos);
        return;
    }
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton)
        setFocus(Qt::MouseFocusReason);
    m_wideDragThreshold = false;
    if (pressInHeader(event, pos))
        return;
    // Borders win over items: a press within three pixels of one starts a resize and never reaches
    // pressOnItem.
    if (pos.y() >= headerHeight() && columnBorderAt(pos.x()) >= 0) {
        beginColumnResize(columnBorderAt(pos.x()), pos.x());
        return;
    }

    const int row = rowAt(pos.y());
    const int column = columnAt(pos.x());
    // Below the rows, nothing happens while trailing empty items exist. Otherwise the open editor
    // gets the focus back, or, when clicks below insert or the editor does not open by itself, a
    // new item is added unless the view is read-only.
    if (row < 0 || row >= rowCount()) {
        if (trailingEmptyItemCount() > 0)
            return;
        if (m_autoOpenEditor && !m_clickBelowRowsInserts)
            focusOpenEditor();
        else if (!m_readOnly)
            insertAfterLastItem();
        return;
    }
    if (isFolderHeaderRow(row)) {
        // A true result means the press was consumed; only an unconsumed one hands the focus back
        // to the editor.
        if (!handleMousePress(event, row, column, m_rowIds.at(row)) && m_autoOpenEditor)
            focusOpenEditor();
        return;
    }
    pressOnItem(event, pos, row, column, LarkGid(m_rowIds.at(row)));
}

void LarkGridCore::rightButtonPress(QMouseEvent *event, QPoint pos)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint global = event->globalPosition().toPoint();
    if (pos.y() < titleBandHeight())
        return;
    if (pos.y() < headerHeight()) {
        const int column = columnAt(pos.x());
        if (column >= 0) {
            m_currentColumn = column;
            emit columnTitleClicked(global, column);
        }
        return;
    }
    const int row = rowAt(pos.y());
    const int column = columnAt(pos.x());
    if (row >= 0 && row < rowCount() && !isFolderHeaderRow(row)) {
        const LarkRowId id = m_rowIds.at(row);
        // A right press inside the selection keeps all of it, so the menu can act on several
        // items; one outside replaces the selection first.
        if (m_selectedGids.contains(id))
            setCurrentCell(id, row, column);
        else
            selectOnly(id, row, column);
        update();
    }
    // Sent even when no item was hit, in which case it carries the item and column that were
    // current before.
    emit contextMenuRequested(global, m_currentItemGid, m_currentColumn);
}

// True means the press is used up and must not reach the rows. The order matters where areas
// overlap: buttons come first, then the scroll arrows, the close area, the borders and last the
// titles.
bool LarkGridCore::pressInHeader(QMouseEvent *event, QPoint pos)
{
    if (m_notepadHeaderMode) {
        const bool searchText = m_searchCombo && !m_searchCombo->currentText().isEmpty();
        if (!m_addButtonRect.isNull() && m_addButtonRect.contains(pos)) {
            emit addButtonClicked();
            return true;
        }
        if (!m_cancelButtonRect.isNull() && m_cancelButtonRect.contains(pos)) {
            // The press is consumed even with an empty search text, so it does not fall through to
            // the titles underneath; only the signal is held back.
            if (searchText)
                emit notepadCloseClicked();
            return true;
        }
        if (!m_acceptButtonRect.isNull() && m_acceptButtonRect.contains(pos)) {
            if (searchText)
                emit notepadAcceptClicked();
            return true;
        }
        if (!m_hiliteButtonRect.isNull() && m_hiliteButtonRect.contains(pos)) {
            m_hiliteOn = !m_hiliteOn;
            emit notepadHiliteToggled(m_hiliteOn);
            update();
            return true;
        }
    }
    if (!m_filterButtonRect.isNull() && m_filterButtonRect.contains(pos)) {
        emit filterButtonClicked();
        return true;
    }
    const int band = titleBandHeight();
    if (columnTitleRowHeight() <= 0 || pos.y() < band || pos.y() >= headerHeight())
        return false;

    const int x = pos.x();
    const int w = width() - 1 - scrollBarWidthIfVisible();
    // Two 16-pixel arrows sit at the right end. With a width of 400 and a 15-pixel scroll bar, w
    // is 384: x from 352 to 367 steps back and 368 to 383 steps forward. A step at either limit is
    // still consumed.
    if (isColumnScrolling() && x >= w - 32 && x < w) {
        if (x < w - 16) {
            if (m_firstScrolledColumn > 0) {
                --m_firstScrolledColumn;
                update();
            }
        } else if (m_firstScrolledColumn < columnCount() - 1 - visibleFolderColumnCount()) {
            // With 10 columns and 3 visible folder columns the limit is 10 - 1 - 3 = 6, so the
            // first scrolled column goes no higher than 6.
            ++m_firstScrolledColumn;
            update();
        }
        return true;
    }
    if (x < 18) {
        emit headerCloseClicked();
        return true;
    }
    if (columnBorderAt(x) >= 0) {
        beginColumnResize(columnBorderAt(x), x);
        return true;
    }
    const int column = columnAt(x);
    if (column >= 0) {
        m_currentColumn = column;
        update();
    }
    // Column 0 can become current but is never armed for a move.
    if (column > 0)
        armColumnMove(column, pos); // a title dragged sideways moves its column
    Q_UNUSED(event);
    return true;
}

// Runs in a fixed order: choose the selection change, set up text selection, let handleMousePress
// take the press, then try the cell click, and only then announce the selection. An early return
// at any stage skips the later ones.
void LarkGridCore::pressOnItem(QMouseEvent *event, QPoint pos, int row, int column, LarkGid gid)
{
    if (!itemPressed(event, row, column, gid))
        return;
    // Only the column changes here. The item stays as it was because the branches below decide
    // which item becomes current, and a pending edit leaves that to the release.
    setCurrentCell(m_currentItemGid, m_currentRow, column);
    ensureColumnVisible(column);
    setFocus(Qt::MouseFocusReason);

    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool plainLeft = event->button() == Qt::LeftButton && hasNoModifier(mods);
    const bool stickyToggle = m_stickySelect && plainLeft;
    const bool textClick = plainLeft && !m_autoOpenEditor && !stickyToggle && isOverItemText(row, pos);
    const LarkNode *node = m_model ? m_model->item(gid) : nullptr;
    // The editor opens on no road for a read-only view or a locked item.
    const bool editable = !m_readOnly && !(node && node->locked);

    // Has to run before the branches below, which store this press's own pending edit and collapse
    // flag.
    resetPressState();
    bool pendingEdit = false;
    bool deferSelection = false;
    if (plainLeft && !stickyToggle && m_selectedGids.size() > 1 && m_selectedGids.contains(gid)) {
        // The selection stays so that it can be dragged; a release without a
        // drag reduces it to the clicked item.
        setCurrentCell(gid, row, m_currentColumn);
        m_selectionAnchorGid = gid;
        m_collapseOnRelease = true;
    } else if (m_autoOpenEditor && plainLeft && !stickyToggle && column >= 0 && column < columnCount()
               && editable) {
        // Neither the selection nor the current item changes yet. The release selects the item
        // from the stored gid, row and column and then announces it.
        pendingEdit = true;
        m_pendingEditGid = gid;
        m_pendingEditRow = row;
        m_pendingEditColumn = column;
        if (isOverItemText(row, pos))
            setEditorClickPosition(textPositionAt(row, pos));
    } else if ((mods & Qt::ControlModifier) || stickyToggle) {
        // Toggling an item off moves the current item to something still selected; toggling it on
        // makes it both current and the new anchor.
        if (m_selectedGids.contains(gid)) {
            m_selectedGids.remove(gid);
            syncCurrentToSelection(m_currentColumn);
        } else {
            m_selectedGids.insert(gid);
            setCurrentCell(gid, row, m_currentColumn);
            m_selectionAnchorGid = gid;
        }
    } else if (mods & Qt::ShiftModifier) {
        // With the anchor at row 2, a Shift press on row 5 ranges from 2 to 5. If the anchor is
        // unset or its item no longer has a row, the range is just the clicked row.
        const int anchorRow = m_selectionAnchorGid != 0 ? rowOf(m_selectionAnchorGid) : -1;
        selectRange(anchorRow >= 0 ? anchorRow : row, row, false);
        setCurrentCell(gid, row, m_currentColumn);
    } else {
        selectOnly(gid, row, m_currentColumn);
        // Where a press drags its item, the selection is announced at the
        // release: a drag must not open the editor on the way.
        deferSelection = plainLeft && textPressDragsItem();
    }

    // Must precede the block below, which would otherwise lose the text selection it starts.
    clearTextSelection();
    if (textClick) {
        // Both ends start at the same character, so the selection is empty until a move shifts the
        // end. The release then tells a plain click from a drag by whether a cross-item selection
        // exists.
        m_textSelecting = m_textSelectionActive = true;
        m_selectOnRelease = true;
        const int at = textPositionAt(row, pos);
        m_textSelStartGid = m_textSelEndGid = gid;
        m_textSelStartPos = m_textSelEndPos = at;
        setEditorClickPosition(at);
    } else {
        m_selectOnRelease = pendingEdit;
    }

    if (handleMousePress(event, row, column, gid))
        return;
    // Set only after handleMousePress has let the press through, because the line above it assigns
    // m_selectOnRelease from the pending edit alone.
    if (deferSelection)
        m_selectOnRelease = true;
    // mouseMoveEvent measures the drag distance from this position and uses the stored modifiers
    // to extend a range, so later key changes during the drag do not count.
    m_pressPos = pos;
    m_pressedGid = gid;
    m_pressWithModifier = hasSelectModifier(mods);
    m_pressModifiers = mods;
    // The last argument holds back the cell's own selection signal while several items may stay
    // selected.
    if (handleCellClick(event, gid, column, hasSelectModifier(mods) || m_collapseOnRelease))
        return;
    if (!pendingEdit)
        update();
    // Works once. It was cleared at the start of this press, so a true value was set by something
    // called since then.
    const bool suppressed = m_suppressPressSelection;
    m_suppressPressSelection = false;
    if (!hasSelectModifier(mods) && !m_collapseOnRelease && !m_selectOnRelease && !suppressed && !pendingEdit
        && !textClick) {
        // A sticky click that took the item out of the selection leaves
        // another item current: the window hears of that one, so nothing
        // acts on the item just deselected.
        emit itemSelected(stickyToggle ? m_currentItemGid : gid);
    }
}

// True means the cell took the click and the caller must not announce the selection again. Column
// 0 is not a folder cell and is left to the caller.
bool LarkGridCore::handleCellClick(QMouseEvent *event, LarkGid gid, int column, bool noSelectSignal)
{
    if (column <= 0 || column >= columnCount())
        return false;
    const GridColumn &k = m_columns.at(column);
    // This display mode opens the subfolder form whatever the folder's type, so it is tested
    // before the type switch. A null event skips it.
    if (event && event->button() == Qt::LeftButton && hasNoModifier(event->modifiers()) && k.displayMode == 1
        && m_model) {
        emit itemSelected(gid);
        const bool opened = openSubfolderForm(gid, LarkGid(k.folderGid));
        if (opened)
            update();
        return opened;
    }
    const LarkFolder *folder = m_model && k.folderGid > 0 ? m_model->folder(LarkGid(k.folderGid)) : nullptr;
    if (!folder)
        return false;
    const LarkNode *node = m_model->item(gid);
    // Asks for the refusal without acting on it; the pop-up case decides below whether to report
    // it.
    const bool barred = !node || !editRefusal(gid).isEmpty();
    switch (folder->type) {
    case LarkFolder::Check: {
        if (!node || refuseEdit(gid))
            return true;
        // A stored value wins over membership: a stored false on a listed item counts as
        // unchecked, so the click sends true. With no stored value the listed item counts as
        // checked and the click sends false.
        const QVariant value = m_model->folderValue(gid, folder->gid);
        // An item listed in the folder without a stored value counts as checked.
        const bool checked = value.isValid() && !value.isNull() ? LarkModel::isTrueValue(value)
                                                                : m_model->folderItems(folder->gid).contains(gid);
        emit checkmarkToggled(gid, folder->gid, !checked);
        update();
        return true;
    }
    case LarkFolder::PopUp:
    case LarkFolder::Lookup:
        // The selection is announced before the pop-up is requested, so listeners already know the
        // item when the pop-up signal arrives. A locked cell still consumes the click but reports
        // the refusal instead.
        update();
        if (!noSelectSignal)
            emit itemSelected(gid);
        if (!barred)
            emit popupCellClicked(gid, column);
        else if (node)
            refuseEdit(gid);
        return true;
    default:
        return false;
    }
}

// Collects the folder's direct children in outline order and leaves out the folder itself, even if
// it is listed as its own parent. The result is true even without children; then no form is
// requested, yet the click counts as handled.
bool LarkGridCore::openSubfolderForm(LarkGid gid, LarkGid folderGid)
{
    if (!m_model || gid == 0 || folderGid == 0)
        return false;
    const LarkFolder *folder = m_model->folder(folderGid);
    const QString title = folder && !folder->name.isEmpty() ? folder->name : tr("Subfolders");
    QList<LarkGid> children;
    for (LarkGid f : m_model->foldersInOutlineOrder()) {
        const LarkFolder *candidate = m_model->folder(f);
        if (candidate && candidate->par == folderGid && f != folderGid)
            children.append(f);
    }
    if (!children.isEmpty())
        emit customPhoneFormRequested(gid, children, tr("Subfolders of %1").arg(title));
    return true;
}

// ---- release, double click, move -----------------------------------------------------------

void LarkGridCore::mouseReleaseEvent(QMouseEvent *event)
{
    // A column resize or move ends here, before any item state is read. The mouse grab is released
    // on this path too because the one at the end is not reached.
    if (columnGestureRelease(event)) {
        if (mouseGrabber() == this)
            releaseMouse();
        return;
    }
    // Copied up front because resetPressState clears the pending fields before the signals go out.
    // A pending edit uses its own target, since its press did not make that item current.
    const bool pending = m_pendingEditGid != 0;
    const LarkGid targetGid = pending ? m_pendingEditGid : m_currentItemGid;
    const int targetRow = pending ? m_pendingEditRow : m_currentRow;
    const int targetColumn = pending ? m_pendingEditColumn : m_currentColumn;

    // A drag across text keeps its range and sends no selection signal; a press that never became
    // a range selects its single item.
    if (m_textSelecting) {
        const bool ranged = hasCrossItemTextSelection();
        const bool plainClick = m_selectOnRelease && !ranged;
        m_textSelecting = false;
        m_selectOnRelease = false;
        m_itemMoveActive = false;
        m_pressedGid = 0;
        if (plainClick && targetGid != 0)
            selectOnly(targetGid, targetRow, targetColumn);
        resetPressState();
        if (ranged)
            setEditorClickPosition(-1);
        else
            clearTextSelection();
        unsetCursor();
        // Sent after the press state is cleared, so a directly connected slot that calls back into
        // the grid finds no press under way.
        if (plainClick && targetGid != 0)
            emit itemSelected(targetGid);
        update();
    } else if (m_selectOnRelease) {
        m_selectOnRelease = false;
        m_itemMoveActive = false;
        m_pressedGid = 0;
        if (targetGid != 0)
            selectOnly(targetGid, targetRow, targetColumn);
        resetPressState();
        unsetCursor();
        if (targetGid != 0) {
            // The panel opens the editor for this selection: it came from a click.
            setProperty("_lkSelectionFromGridClick", true);
            emit itemSelected(targetGid);
        }
        update();
    } else {
        // A move in progress wins over the collapse, so dragging several selected items does not
        // reduce them to one.
        if (m_itemMoveActive) {
            handleMouseRelease(event);
        } else if (m_collapseOnRelease) {
            selectOnly(m_currentItemGid, m_currentRow, m_currentColumn);
            update();
            if (m_currentItemGid != 0)
                emit itemSelected(m_currentItemGid);
        }
        m_itemMoveActive = false;
        m_pressedGid = 0;
        resetPressState();
        clearDropIndicator();
        unsetCursor();
    }
    if (mouseGrabber() == this)
        releaseMouse();
}

void LarkGridCore::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (pressHeld()) {
        event->accept();
        return;
    }
    const QPoint pos = roundedEventPosition(event);
    // The title row ends where the rows begin; only there does a double click expand a column
    // instead of asking for an editor.
    const bool onTitles = columnTitleRowHeight() > 0 && pos.y() >= titleBandHeight() && pos.y() < headerHeight();
    if (!onTitles) {
        const int row = rowAt(pos.y());
        if (row < 0 || row >= rowCount() || isFolderHeaderRow(row))
            return;
        const LarkRowId id = m_rowIds.at(row);
        const int column = columnAt(pos.x());
        if (column > 0 && m_columns.at(column).displayMode == 1 && m_model) {
            emit itemSelected(id);
            openSubfolderForm(id, LarkGid(m_columns.at(column).folderGid));
            update();
            return;
        }
        // A double click asks for the cell editor, which a read-only view and
        // a locked item never open.
        if (refuseEdit(isSentinelRowId(id) ? 0 : id))
            return;
        emit itemDoubleClicked(id, column);
        return;
    }
    const int column = columnAt(pos.x());
    if (column < 1 || column >= columnCount())
        return;
    const qint64 folder = m_columns.at(column).folderGid;
    if (folder == GridColumn::ItemColumn || folder == GridColumn::HomeFolderColumn
        || folder == GridColumn::GanttColumn)
        return;
    // remove() reports whether the column was there, so one call both collapses an expanded column
    // and detects one that still has to be expanded.
    if (!m_expandedColumns.remove(LarkGid(folder)))
        m_expandedColumns.insert(LarkGid(folder));
    // The layout has to be recomputed before the scroll bar, since expanding a column can change
    // the size of the content.
    relayout();
    updateScrollBar();
    emit columnExpansionChanged();
    update();
}

void LarkGridCore::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = roundedEventPosition(event);
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (columnGestureMove(event, pos))
        return;
    // Where a press drags its item, moving far enough gives up the text selection and lets this
    // same event go on to the item move below. The distance is the sum of both axes: with a
    // threshold of 10, 6 across and 4 down is enough.
    if (m_textSelecting && leftHeld && m_pressedGid != 0 && textPressDragsItem()
        && (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        m_textSelecting = false;
        m_textSelectionActive = false;
        clearTextSelection();
        setEditorClickPosition(-1);
    }
    if (m_textSelecting && leftHeld) {
        // The start row is looked up again on each move, because the gid identifies the item even
        // if its row has changed.
        const int startRow = rowOf(m_textSelStartGid);
        const int anchorRow = startRow >= 0 ? startRow : m_currentRow;
        const int row = nearestItemRow(rowAt(pos.y()), pos.y(), anchorRow);
        if (row < 0 || row >= rowCount())
            return;
        const LarkRowId id = m_rowIds.at(row);
        m_textSelEndGid = id;
        m_textSelEndPos = textPositionAt(row, pos);
        setCurrentCell(id, row, m_currentColumn);
        // Whole items are selected along with the text, from the starting row to the one under the
        // pointer.
        selectRange(startRow >= 0 ? startRow : row, row, false);
        update();
        return;
    }
    // A drag begun with Shift or Ctrl extends the selection and leaves column gestures alone. Ctrl
    // is passed on separately to selectRange, so the two keys can treat the existing selection
    // differently.
    if (m_pressWithModifier && m_pressedGid != 0 && leftHeld && m_resizingColumn < 0 && m_movingColumn < 0) {
        const int row = rowAt(pos.y());
        if (row >= 0 && row < rowCount() && !isFolderHeaderRow(row)) {
            const int anchorRow = m_selectionAnchorGid != 0 ? rowOf(m_selectionAnchorGid) : m_currentRow;
            if (anchorRow < 0)
                return;
            selectRange(anchorRow, row, m_pressModifiers & Qt::ControlModifier);
            setCurrentCell(m_rowIds.at(row), row, m_currentColumn);
            update();
            return;
        }
    }
    if (dragOutOfWidget(event, pos))
        return;
    // A press with Shift or Ctrl never starts an item move, because that drag belongs to the range
    // selection above.
    if (!m_pressWithModifier) {
        if (handleMouseMove(event)) {
            if (m_itemMoveActive)
                beginItemMove();
            return;
        }
        if (startItemMove(event, pos))
            return;
    }

    const bool resizing = m_resizingColumn >= 0;
    // Covers the title row and the rows below it, matching the places where a press can start a
    // resize. Elsewhere only the split cursor is undone, so cursors set for other reasons stay.
    if (pos.y() >= titleBandHeight() && columnBorderAt(pos.x()) >= 0)
        setCursor(Qt::SplitHCursor);
    else if (!resizing && !m_itemMoveActive && cursor().shape() == Qt::SplitHCursor)
        unsetCursor();

    if (!m_itemMoveActive && !resizing && !leftHeld) {
        const int row = rowAt(pos.y());
        const LarkGid hovered = row >= 0 && row < rowCount() && !isFolderHeaderRow(row) ? m_rowIds.at(row) : 0;
        // Signals only a change, with 0 when the pointer leaves the items, so moving within one
        // item stays quiet.
        if (hovered != m_hoveredGid) {
            m_hoveredGid = hovered;
            emit itemHovered(hovered);
        }
    }
}

// ---- text selection across items ---------------------------------------------------------

bool LarkGridCore::textSelectionRange(TextSelectionRange *range) const
{
    // On failure the caller's range is left untouched.
    if (!hasCrossItemTextSelection())
        return false;
    TextSelectionRange r{rowOf(m_textSelStartGid), rowOf(m_textSelEndGid), m_textSelStartPos, m_textSelEndPos};
    // Puts the ends in reading order. A drag from row 5, character 3 up to row 2, character 7
    // becomes row 2, character 7 to row 5, character 3; within one row the positions alone decide.
    if (r.endRow < r.startRow || (r.endRow == r.startRow && r.endPos < r.startPos)) {
        std::swap(r.startRow, r.endRow);
        std::swap(r.startPos, r.endPos);
    }
    *range = r;
    return true;
}

// Joins the selected part of each item with line breaks. Folder headers and rows without a stored
// item add nothing, while an item with an empty span still adds an empty line.
QString LarkGridCore::crossItemSelectedText() const
{
    TextSelectionRange range;
    if (!m_model || !textSelectionRange(&range))
        return QString();
    QStringList pieces;
    for (int row = range.startRow; row <= range.endRow; ++row) {
        if (!isExistingItemRow(row))
            continue;
        const QString &text = m_model->item(m_rowIds.at(row))->text;
        const QPair<int, int> span = rowTextSelectionSpan(row, int(text.size()));
        // The span is a start and an end while mid() wants a length: a span of 4 to 9 takes five
        // characters.
        pieces.append(text.mid(span.first, span.second - span.first));
    }
    return pieces.join(QLatin1Char('\n'));
}

// Puts the grid in the state a text drag from one point to the other would leave, ready for
// further moves. Both rows are checked before anything changes, so a false result leaves the
// selection as it was.
bool LarkGridCore::beginCrossItemTextSelection(QPoint from, QPoint to)
{
    const int fromRow = rowAt(from.y());
    if (!isExistingItemRow(fromRow) || !isOverItemText(fromRow, from))
        return false;
    const int toRow = nearestItemRow(rowAt(to.y()), to.y(), fromRow);
    if (toRow < 0 || toRow >= rowCount())
        return false;
    clearTextSelection();
    selectRange(fromRow, toRow, false);
    setCurrentCell(m_rowIds.at(toRow), toRow, 0);
    m_selectionAnchorGid = m_rowIds.at(fromRow);
    // Keeps the release from treating this as a plain click and selecting a single item.
    m_selectOnRelease = false;
    m_textSelecting = m_textSelectionActive = true;
    m_textSelStartGid = m_rowIds.at(fromRow);
    m_textSelStartPos = textPositionAt(fromRow, from);
    m_textSelEndGid = m_rowIds.at(toRow);
    m_textSelEndPos = textPositionAt(toRow, to);
    m_itemMoveActive = false;
    // With no pressed item, later moves cannot turn this text selection into an item drag; the
    // remaining resets drop whatever an earlier press had planned for its release.
    m_pressedGid = 0;
    m_pressWithModifier = false;
    m_pendingEditGid = 0;
    m_pendingEditRow = -1;
    m_pendingEditColumn = 0;
    m_collapseOnRelease = false;
    m_suppressPressSelection = false;
    update();
    return true;
}
