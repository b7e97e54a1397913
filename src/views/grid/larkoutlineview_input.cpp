// What a press, a double click, a move and a key mean in an outline: folder
// headers that are made current and renamed in place, bullets that collapse
// subtrees, the day view's time slots, and the requests to insert, indent,
// outdent and delete that the view panel carries out.

#include "views/grid/larkoutlineview.h"

#include "model/blankitem.h"
#include "model/itemwalks.h"
#include "model/larkmodel.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

#include <cmath>

namespace {

// The Meta key and the keypad flag are not looked at, so a press with Meta held still counts as
// plain.
bool noModifier(Qt::KeyboardModifiers m)
{
    return !(m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

bool isUpOrDown(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// ---- hit description ---------------------------------------------------------------------

int LarkOutlineView::hitLabelColumnWidth() const
{
    return m_labelColumnWidth;
}

// The row comes from y and the column from x. A point outside the rows still gives a HitInfo, with
// valid false.
LarkOutlineView::HitInfo LarkOutlineView::hitInfoAt(QPoint point) const
{
    const int row = rowAt(point.y());
    return makeHitInfo(row, columnAt(point.x()), rowId(row), point);
}

// Fills the description in stages and stops as soon as the next one has no basis. A row outside
// the view keeps only row, column and kind, a header or time slot adds the folder and the on...
// flags, and only a row with a real item gets the label, toggle and text zones. Callers therefore
// test valid before they use rowId or folder.
LarkOutlineView::HitInfo LarkOutlineView::makeHitInfo(int row, int column, LarkRowId id, QPoint point) const
{
    HitInfo hit;
    hit.row = row;
    hit.column = column;
    hit.valid = row >= 0 && row < rowCount();
    hit.rowId = hit.valid ? id : 0;
    // The built row info decides the kind where it covers the row. Otherwise the id decides: a
    // header id is a day header if its row is in m_dayHeaderDates and a folder header if not, and
    // any other sentinel id is a time slot.
    if (hit.valid && row < m_rowInfo.size()) {
        hit.kind = m_rowInfo.at(row).kind;
        hit.minuteOfDay = m_rowInfo.at(row).minuteOfDay;
    } else if (id == kFolderHeaderRowId) {
        hit.kind = m_dayHeaderDates.contains(row) ? RowKindDayHeader : RowKindFolderHeader;
    } else if (isSentinelRowId(id)) {
        hit.kind = RowKindTimeSlot;
    }
    if (!hit.valid)
        return hit;
    hit.folder = folderOfRow(row);
    hit.isHeader = isFolderHeaderRow(row);
    hit.onFolderHeader = hit.kind == RowKindFolderHeader;
    hit.onDayHeader = hit.kind == RowKindDayHeader;
    hit.onTimeSlot = hit.kind == RowKindTimeSlot;

    // The zones below depend on the item's level, so a row without a model item ends here with all
    // of them false.
    const LarkNode *node = model() && hit.kind == RowKindItem && !isSentinelRowId(id) ? model()->item(id) : nullptr;
    if (!node)
        return hit;
    const int labelWidth = hitLabelColumnWidth();
    const int x = point.x();
    // In the day view the label zone ends 9 pixels before the column does: with a width of 60, x
    // up to 50 hits the label there, and up to 59 in the tickler.
    if ((m_outlineMode == OutlineTickler || m_outlineMode == OutlineDay) && labelWidth > 0) {
        const int limit = m_outlineMode == OutlineTickler ? labelWidth : std::max(0, labelWidth - 9);
        hit.onDateLabel = x < limit;
    }
    if (column != 0)
        return hit;
    const int left = columnX(0);
    const int level = node->lvl;
    const int baseIndent = LarkGridCore::levelIndentWidth();
    const int indent = levelIndentWidth();
    const int levelBelow = std::max(0, level - 1);
    // With a label column the first level has no indent and the column's own left edge is not
    // added. For a label width of 60, an indent of 20 and level 3, the bullet starts at 20 * 2 +
    // 60 + 8 = 108, and the toggle covers 108 to 123. itemPressed works out the same x and has to
    // change along with this.
    const int bullet = labelWidth <= 0 ? level * baseIndent + left + 10 : indent * levelBelow + labelWidth + 8;
    const LarkNode *next = node->nex != 0 ? model()->item(node->nex) : nullptr;
    // The outline is a chain in which an item's first child follows it directly, so one look at
    // the next item tells whether there are children.
    const bool hasChildren = next && next->par == node->gid;
    hit.overToggle = hasChildren && x >= bullet && x < bullet + 16;
    const int textLeft = labelWidth <= 0 ? level * indent + 34 : indent * levelBelow + labelWidth + 32;
    const int indentEnd = labelWidth <= 0 ? level * baseIndent + left + 26 : indent * levelBelow + labelWidth + 24;
    // The larger of the two ends counts. With the numbers above and left at 0 they are 124 and
    // 132, so x from 0 to 131 lies before the text.
    hit.beforeText = x >= left && x < std::max(indentEnd, textLeft + left);
    return hit;
}

// The zone before the text is ruled out first, so that the bullet and the indent never count as
// text, whatever the grid answers for them.
bool LarkOutlineView::isOverItemText(int row, QPoint p) const
{
    if (row < 0 || row >= rowCount())
        return false;
    if (makeHitInfo(row, columnAt(p.x()), rowId(row), p).beforeText)
        return false;
    return LarkGridCore::isOverItemText(row, p);
}

bool LarkOutlineView::isPhonebookFolderHeader(const HitInfo &hit) const
{
    return m_outlineMode == OutlinePhonebook && hit.onFolderHeader && model()
        && model()->isPhonebookFolder(hit.folder);
}

// ---- editor hand-over --------------------------------------------------------------------

bool LarkOutlineView::commitOpenEditor()
{
    // Without a callback there is nothing to commit and the answer is false. Otherwise the
    // callback's own result is passed on, and the property is true only while it runs.
    if (!m_commitOpenEditor)
        return false;
    // The panel reopens no editor after a commit that a press forced.
    setProperty("_lkSuppressCommitAutoReopen", true);
    const bool committed = m_commitOpenEditor();
    setProperty("_lkSuppressCommitAutoReopen", false);
    return committed;
}

// The editing item is let go only after a commit that reports success. After a failed one it stays
// set, so the editor keeps its item.
void LarkOutlineView::commitEditorBeforePress()
{
    if (commitOpenEditor() && editingItem() != 0) {
        setEditingItem(0);
        update();
    }
}

void LarkOutlineView::rememberEditorCursor(int position, LarkGid gid)
{
    m_savedEditorCursor = position;
    m_savedEditorItem = gid;
}

// Gives the stored position once and puts it back to -1, so a later opening does not reuse an old
// click.
int LarkOutlineView::takeEditorClickPosition()
{
    const int p = m_editorClickPosition;
    m_editorClickPosition = -1;
    return p;
}

// Gives the hint once and puts it back to 0. itemKeyPress sets -1 for the left arrow and 1 for the
// right one.
int LarkOutlineView::takeEditorOpenHint()
{
    const int h = m_editorOpenHint;
    m_editorOpenHint = 0;
    return h;
}

// Takes a blank item out of the current cell, the selection and the editing state, but does not
// delete it. An item in m_fullTextItems is left alone even when blank. The result tells whether
// anything changed, and the view is repainted only then.
bool LarkOutlineView::releaseBlankItem(LarkGid gid)
{
    const LarkNode *node = model() ? model()->item(gid) : nullptr;
    if (!node || m_fullTextItems.contains(gid) || !isBlankItem(gid, node))
        return false;
    bool changed = false;
    if (currentItem() == gid) {
        setCurrentCell(0, -1, -1);
        changed = true;
    }
    if (selectedGids().contains(gid) || selectionAnchor() == gid) {
        deselectItem(gid);
        changed = true;
    }
    if (editingItem() == gid) {
        setEditingItem(0);
        changed = true;
    }
    if (changed)
        update();
    return changed;
}

bool LarkOutlineView::releaseBlankCurrent()
{
    return releaseBlankItem(currentItem());
}

// ---- folder-section drag bookkeeping ---------------------------------------------------------

void LarkOutlineView::armHeaderDrag(LarkGid folder, QPoint pos, int fromIndex)
{
    // Only notes where a drag could begin: m_headerDragActive stays false and the target is still
    // -1. From here until resetHeaderDrag the folder is nonzero, which makes mouseReleaseEvent
    // hand the release to handleMouseRelease instead of the grid.
    m_headerDragFolder = folder;
    m_headerDragPressPos = pos;
    m_headerDragFromIndex = fromIndex;
    m_headerDragToIndex = -1;
    m_headerDragTargetRow = -1;
    m_headerDragActive = false;
    m_headerDragAfter = false;
}

void LarkOutlineView::resetHeaderDrag()
{
    // A folder of 0 is the mark for "no section armed", so it has to be cleared together with the
    // rows and flags.
    m_headerDragFolder = 0;
    m_headerDragFromIndex = m_headerDragToIndex = m_headerDragTargetRow = -1;
    m_headerDragActive = m_headerDragAfter = false;
}

// ---- presses -------------------------------------------------------------------------------

bool LarkOutlineView::handleMousePress(QMouseEvent *event, int row, int column, LarkRowId id)
{
    const QPoint pos = roundedEventPosition(event);
    const HitInfo hit = makeHitInfo(row, column, id, pos);
    // The handlers are asked in order and the first that returns true ends the press. Headers come
    // before items, and pressBelowHeader comes last of them because it takes part of an item row
    // for the header above.
    if (pressHeaderBand(event, hit, pos) || pressDayHeader(event, hit) || pressFolderHeader(event, hit, pos) || pressBelowHeader(event, hit, pos))
        return true;
    // Reached only when no header took the press, so from now on keys go to the items and no
    // longer to a header.
    m_currentHeaderFolder = 0;
    if (pressTimeSlot(hit) || pressDateLabel(event, hit))
        return true;
    // The result stays false even when this has selected the item, so the caller goes on with the
    // press.
    pressItemRow(event, hit);
    return false;
}

bool LarkOutlineView::pressDayHeader(QMouseEvent *event, const HitInfo &hit)
{
    // The date is read from the row info, so a row it does not cover cannot be handled here.
    if (event->button() != Qt::LeftButton || !hit.valid || !hit.onDayHeader || hit.row >= m_rowInfo.size())
        return false;
    const QDate date = m_rowInfo.at(hit.row).date;
    if (!date.isValid())
        return false;
    // A day header stands for no item: the selection is emptied and the current cell gets item 0
    // with the header's row.
    clearSelection();
    setCurrentCell(0, hit.row, hit.column);
    setFocus(Qt::MouseFocusReason);
    emit dayHeaderClicked(date);
    update();
    return true;
}

// A press on the title renames the folder or makes the header current. A plain left press beside
// the title only arms a section drag and leaves the current row alone. A press with a modifier or
// another button makes the header current without a rename.
bool LarkOutlineView::pressFolderHeader(QMouseEvent *event, const HitInfo &hit, QPoint pos)
{
    if (!hit.valid || !hit.onFolderHeader)
        return false;
    // Phonebook headers swallow the press before the open editor is committed, so that editor
    // stays as it is.
    if (isPhonebookFolderHeader(hit))
        return true;
    const bool plain = event->button() == Qt::LeftButton && noModifier(event->modifiers());
    // Worked out before the commit, which runs a callback, so that the press is judged by the
    // layout it was made on.
    const bool onTitle = renameRect(hit.row).contains(pos);
    commitEditorBeforePress();
    // With this property set a title press goes straight to the rename, without asking editOnClick
    // and without making the header current first.
    if (plain && onTitle && property("larkRightSideOrganizer").toBool()) {
        startFolderRename(hit.folder, hit.row, QString(), false, pos, true);
        return true;
    }
    const int index = viewFolderIndex(hit.folder);
    // Sections can be reordered only in the notepad, and only when there is more than one folder.
    const bool sections = m_outlineMode == OutlineNotepad && m_viewFolders.size() > 1;
    if (plain && !onTitle) {
        if (sections && index >= 0)
            armHeaderDrag(hit.folder, pos, index);
        setFocus(Qt::MouseFocusReason);
        update();
        return true;
    }
    selectFolderHeaderRow(hit.folder, hit.row, hit.column);
    if (event->button() == Qt::LeftButton) {
        if (editOnClick() && plain && onTitle) {
            startFolderRename(hit.folder, hit.row, QString(), false, pos, true);
            return true;
        }
        // A plain press that gets here was on the title while editing on click is off, so the
        // title serves as a drag handle too.
        if (sections && plain)
            armHeaderDrag(hit.folder, pos, index);
    }
    setFocus(Qt::MouseFocusReason);
    update();
    return true;
}

bool LarkOutlineView::pressBelowHeader(QMouseEvent *event, const HitInfo &hit, QPoint pos)
{
    if (event->button() != Qt::LeftButton || !noModifier(event->modifiers()) || m_outlineMode != OutlineNotepad
        || m_viewFolders.size() < 2 || !hit.valid || hit.row < 1 || hit.isHeader)
        return false;
    const int above = hit.row - 1;
    if (!isFolderHeaderRow(above) || rowKind(above) != RowKindFolderHeader)
        return false;
    const LarkGid folder = folderOfRow(above);
    const int index = viewFolderIndex(folder);
    if (index < 0)
        return false;
    // The top edge of the first item is a handle for the header above it, so
    // a section can be dragged by a header that is hard to hit.
    const QRect cell = cellRect(hit.row, 0);
    // The handle is a third of the cell's height, held between 4 and 8 pixels: a cell 18 high
    // gives 6, one 30 high gives 8 and one 9 high gives 4.
    const int d = std::min(8, std::max(4, cell.height() / 3));
    if (pos.y() < cell.top() || pos.y() > cell.top() + d)
        return false;
    commitEditorBeforePress();
    // The header row is made current, not the item under the pointer, and the item gets nothing of
    // this press.
    selectFolderHeaderRow(folder, above, 0);
    armHeaderDrag(folder, pos, index);
    setFocus(Qt::MouseFocusReason);
    update();
    return true;
}

// Starts a time range with both ends on the pressed slot. A start of 0 or more is what tells
// handleMouseMove and mouseReleaseEvent that a range is running.
bool LarkOutlineView::pressTimeSlot(const HitInfo &hit)
{
    if (!hit.valid || !hit.onTimeSlot)
        return false;
    m_rangeStartMinute = m_rangeEndMinute = hit.minuteOfDay;
    update();
    return true;
}

bool LarkOutlineView::pressDateLabel(QMouseEvent *event, const HitInfo &hit)
{
    if (event->button() != Qt::LeftButton || !hit.onDateLabel)
        return false;
    // onDateLabel is set only for rows with a model item, so the row id is an item's gid here.
    emit dateLabelClicked(LarkGid(hit.rowId));
    return true;
}

// Handles a left press on the zone before the text, which selects the item. A press on the text
// itself returns at once and is left to the caller.
void LarkOutlineView::pressItemRow(QMouseEvent *event, const HitInfo &hit)
{
    if (event->button() != Qt::LeftButton || !hit.beforeText || !hit.valid)
        return;
    commitEditorBeforePress();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool extend = mods & (Qt::ShiftModifier | Qt::ControlModifier);
    const LarkGid gid = LarkGid(hit.rowId);
    // An item counts as inside the selection only when at least two are selected. A plain press on
    // such an item keeps the whole selection.
    const bool inSelection = selectedGids().size() >= 2 && selectedGids().contains(gid);
    bool toPressState = false;
    // A press without Shift or Ctrl selects this item alone if it lies outside a multiple
    // selection, or if Alt is held. With three items selected, a plain press on one of them skips
    // this, while an Alt press reduces the selection to that one.
    if ((mods & Qt::AltModifier) || extend || !inSelection) {
        if (!extend) {
            selectOnly(gid, hit.row, hit.column);
            if (m_outlineMode == OutlinePhonebook) {
                // Set before the signal, so that whoever receives itemSelected already finds it.
                setProperty("_lkSuppressNextSelectionAutoOpen", true);
                emit itemSelected(gid);
            }
            toPressState = true;
        }
    }
    if (!toPressState) {
        // The selection stays as it was. A selected item becomes the current one and the anchor,
        // while for an unselected one the current cell is taken from the selection, so that it
        // does not move to an item outside it.
        if (selectedGids().contains(gid)) {
            setCurrentCell(gid, hit.row, hit.column);
            setSelectionAnchor(gid);
        } else {
            currentFromSelection(hit.column);
        }
    }
    markItemPressed(gid);
    update();
    setFocus(Qt::MouseFocusReason);
}

bool LarkOutlineView::itemPressed(QMouseEvent *event, int, int, LarkGid gid)
{
    if (!event || !model())
        return true;
    const LarkNode *node = model()->item(gid);
    const bool blank = node && isBlankItem(gid, node);
    const bool plainLeft = event->button() == Qt::LeftButton && noModifier(event->modifiers());
    // In the day view a plain press on a blank item asks for a new first item instead of going on
    // with the blank one.
    if (blank && plainLeft && m_outlineMode == OutlineDay) {
        emit requestInsertFirst();
        return false;
    }
    if (m_outlineMode != OutlineNotepad || m_fullTextItems.contains(gid) || !blank)
        return true;
    // A blank item left current by an earlier press is let go, so that empty
    // items do not linger as the selection; a press that extends the
    // selection stops there.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        releaseBlankCurrent();
        return false;
    }
    const int labelWidth = hitLabelColumnWidth();
    const int level = node->lvl;
    // The x of the bullet, as in makeHitInfo. Without a label column, level 2 with a base indent
    // of 20 and the column at 0 gives 2 * 20 + 0 + 10 = 50. Presses left of it leave a blank
    // current item alone.
    const int b = labelWidth <= 0 ? level * LarkGridCore::levelIndentWidth() + columnX(0) + 10
                                  : labelWidth + levelIndentWidth() * std::max(0, level - 1) + 8;
    if (roundedEventPosition(event).x() >= b)
        releaseBlankCurrent();
    return true;
}

void LarkOutlineView::insertAfterLastItem()
{
    // Searches upwards from the last row, so headers and time slots at the bottom are passed over.
    // In the other modes, or when no row holds an item, the request for a first item below is
    // used.
    if (m_outlineMode == OutlineNotepad || m_outlineMode == OutlineDay) {
        for (int r = rowCount() - 1; r >= 0; --r) {
            const LarkRowId id = rowId(r);
            if (isSentinelRowId(id))
                continue;
            if (model() && model()->item(id)) {
                emit requestInsertSibling(id);
                return;
            }
        }
    }
    emit requestInsertFirst();
}

// ---- double click, release, move ------------------------------------------------------------

bool LarkOutlineView::toggleSectionCollapsed(int row)
{
    // Collapses or expands a folder's section. False means that the row is no folder header or its
    // folder is not in the model, and then nothing has changed.
    if (row < 0 || row >= rowCount() || rowKind(row) != RowKindFolderHeader)
        return false;
    const LarkGid folder = folderOfRow(row);
    if (!model() || !model()->folder(folder))
        return false;
    commitEditorBeforePress();
    // remove() tells whether the folder was in the set, so one call both tests and expands; only a
    // folder that was not collapsed is inserted.
    if (!m_collapsedFolders.remove(folder))
        m_collapsedFolders.insert(folder);
    selectFolderHeaderRow(folder, row, 0);
    refresh();
    // The refresh builds the rows again, so the current cell is put back on the header's row, with
    // item 0. The section's own rows lie below it and do not shift it.
    setCurrentCell(0, row, 0);
    update();
    return true;
}

// Headers are dealt with first, then the bullet, then context rows; whatever is left goes to the
// grid. A folder header whose section could not be toggled also ends up at the grid.
void LarkOutlineView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (pressHeld()) {
        event->accept();
        return;
    }
    const QPoint pos = roundedEventPosition(event);
    const HitInfo hit = hitInfoAt(pos);
    if (event->button() == Qt::LeftButton && hit.valid && hit.onDayHeader && hit.row < m_rowInfo.size()
        && m_rowInfo.at(hit.row).date.isValid()) {
        emit dayHeaderDoubleClicked(m_rowInfo.at(hit.row).date);
        return;
    }
    if (hit.valid && hit.onFolderHeader) {
        if (isPhonebookFolderHeader(hit))
            return;
        if (renameRect(hit.row).contains(pos)) {
            startFolderRename(hit.folder, hit.row, QString(), false, pos, true);
            return;
        }
        if (toggleSectionCollapsed(hit.row))
            return;
    }
    if (!hit.valid || hit.isHeader) {
        LarkGridCore::mouseDoubleClickEvent(event);
        return;
    }
    const LarkGid gid = LarkGid(hit.rowId);
    // Without a handler to carry out the fold, a double click on the bullet is treated like any
    // other on the row.
    if (hit.overToggle && (hasDisplayCollapseHandler() || hasCollapseHandler())) {
        clearTextSelection();
        selectOnly(gid, hit.row, hit.column);
        // Committed before the fold, because the edited item may be in the subtree whose rows are
        // about to go. The editing state is then cleared whatever the commit answered.
        commitEditorBeforePress();
        setEditingItem(0);
        const LarkNode *node = model() ? model()->item(gid) : nullptr;
        setItemCollapsed(gid, node && !node->collapsed);
        setFocus(Qt::OtherFocusReason);
        update();
        return;
    }
    // Context rows in the tickler can be selected, but the grid does not get the double click. The
    // left and right keys stop at them in the same way.
    if (m_outlineMode == OutlineTickler && hit.row < m_rowInfo.size() && m_rowInfo.at(hit.row).contextOnly) {
        clearTextSelection();
        selectOnly(gid, hit.row, hit.column);
        setFocus(Qt::OtherFocusReason);
        update();
        return;
    }
    LarkGridCore::mouseDoubleClickEvent(event);
}

// Gives the minute of the slot whose middle is nearest to y, or -1 if there are no slots. On a tie
// the upper one wins: with middles at 10 and 30, y = 20 gives the first.
int LarkOutlineView::minuteNearest(int y) const
{
    int best = -1;
    int bestDistance = 0;
    // Turns a row's top in the content into a y in the view, so that it can be compared with the
    // pointer.
    const int offset = headerHeight() - scrollOffset();
    for (int r = 0; r < rowCount() && r < m_rowInfo.size(); ++r) {
        if (m_rowInfo.at(r).kind != RowKindTimeSlot)
            continue;
        const int distance = std::abs(offset + rowTop(r) + rowHeight(r) / 2 - y);
        if (best < 0 || distance < bestDistance) {
            best = m_rowInfo.at(r).minuteOfDay;
            bestDistance = distance;
        }
    }
    return best;
}

void LarkOutlineView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_headerDragFolder != 0) {
        // An armed folder section ends here, whatever the grid had pressed.
        handleMouseRelease(event);
        return;
    }
    int start = -1;
    int lastEnd = -1;
    if (m_headerDragFolder == 0) {
        // The range is taken out and cleared before the grid handles the release, so that code run
        // from there finds no range in progress.
        start = m_rangeStartMinute;
        lastEnd = m_rangeEndMinute;
        m_rangeStartMinute = m_rangeEndMinute = -1;
    }
    LarkGridCore::mouseReleaseEvent(event);
    resetHeaderDrag();
    if (start < 0)
        return;
    const HitInfo hit = hitInfoAt(roundedEventPosition(event));
    // A release outside the slots uses the last slot that the move recorded, so a drag that leaves
    // the slots still has an end.
    const int end = hit.valid && hit.onTimeSlot ? hit.minuteOfDay : lastEnd;
    if (end < 0 || end == start) {
        emit requestInsertAtTimeSlot(start);
        return;
    }
    // The range ends after its last slot, never past 23:59.
    const int slot = std::max(std::min(m_slotMinutes, 60), 10);
    // The ends are sorted, so dragging upwards works too: with 30-minute slots, from 600 to 540
    // gives 540 to 630. A range that ends in the slot at 1430 stops at 1439.
    emit requestInsertAtTimeRange(std::min(start, end), std::min(std::max(start, end) + slot, 1439));
}

// A section drag comes first, then a time range, and only a move without the left button gets to
// the pointer shapes. True means that the move has been used up.
bool LarkOutlineView::handleMouseMove(QMouseEvent *event)
{
    if (dragMouseMove(event))
        return true;
    const QPoint pos = roundedEventPosition(event);
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (leftHeld && m_rangeStartMinute >= 0) {
        const HitInfo hit = hitInfoAt(pos);
        // Beside the slots the range follows the nearest one, so it keeps growing while the
        // pointer is off them.
        const int minute = hit.valid && hit.onTimeSlot ? hit.minuteOfDay : minuteNearest(pos.y());
        if (minute >= 0 && minute != m_rangeEndMinute) {
            m_rangeEndMinute = minute;
            update();
        }
        return true;
    }
    if (leftHeld)
        return false;
    // No left button is held any more, so a section still armed belongs to a press that has ended
    // and must not turn into a drag.
    resetHeaderDrag();
    const HitInfo hit = hitInfoAt(pos);
    if (hit.valid && hit.onFolderHeader && m_outlineMode == OutlineNotepad && m_viewFolders.size() >= 3) {
        setCursor(Qt::ArrowCursor);
        return false;
    }
    if (hit.valid && hit.onDayHeader) {
        setCursor(Qt::PointingHandCursor);
        return false;
    }
    if (pos.y() >= titleBandHeight() && columnBorderAt(pos.x()) >= 0)
        return false; // the grid shows the column-split pointer
    if (hit.valid && hit.kind == RowKindItem) {
        const bool text = !(hit.column == 0 && hit.beforeText) && isOverItemText(hit.row, pos);
        setCursor(text ? Qt::IBeamCursor : Qt::ArrowCursor);
    }
    return false;
}

// ---- keys ------------------------------------------------------------------------------------

void LarkOutlineView::makeRowVisible(int row)
{
    // The scroll bar is set to a row number, which puts that row at the top. A row further down
    // goes through ensureRowVisibleBelow.
    if (row < firstVisibleRow())
        verticalScrollBar()->setValue(row);
    else
        ensureRowVisibleBelow(row);
}

// Keys the current header does not use still go on to itemKeyPress.
bool LarkOutlineView::handleKeyPress(QKeyEvent *event)
{
    if (m_currentHeaderFolder != 0 && headerKeyPress(event))
        return true;
    return itemKeyPress(event);
}

bool LarkOutlineView::headerKeyPress(QKeyEvent *event)
{
    const int key = event->key();
    const int row = currentRow();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (isUpOrDown(key) && !(mods & Qt::ShiftModifier)) {
        const int step = key == Qt::Key_Up ? -1 : 1;
        int r = row + step;
        // Passes over rows of other kinds, such as day headers, until an item, a folder header or
        // a time slot is found.
        while (r >= 0 && r < rowCount()) {
            const int kind = rowKind(r);
            if (kind == RowKindItem || kind == RowKindFolderHeader || kind == RowKindTimeSlot)
                break;
            r += step;
        }
        // At either end of the view the key is used up and the header stays current.
        if (r < 0 || r >= rowCount())
            return true;
        if (rowKind(r) == RowKindFolderHeader) {
            renameFolderOfRow(r);
            return true;
        }
        // Cleared before the item becomes current, as otherwise the next key would still be taken
        // as one for the header.
        m_currentHeaderFolder = 0;
        setCurrentItem(rowId(r));
        update();
        makeRowVisible(r);
        return true;
    }
    if (isReturn(key)) {
        if (!refuseEdit(0))
            emit requestInsertFirst();
        return true;
    }
    if (key == Qt::Key_Delete) {
        // Closing the only folder would leave the view with nothing to show.
        if (m_viewFolders.size() > 1)
            emit headerCloseClicked(m_currentHeaderFolder);
        return true;
    }
    const QString text = event->text();
    const bool printable = !text.isEmpty() && text.at(0).isPrint()
        && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // The typed character replaces the name: "a" on a header opens the rename editor holding just
    // "a", with the cursor behind it.
    if (printable) {
        startFolderRename(m_currentHeaderFolder, row, text, false);
        return true;
    }
    return false;
}

// Backspace is swallowed in the phonebook and deletes nothing. Elsewhere it differs from Delete in
// that every item must still exist.
bool LarkOutlineView::deleteKey(bool backspace)
{
    if (backspace && m_outlineMode == OutlinePhonebook)
        return true;
    return requestDeleteOfSelection(backspace);
}

// Returns whether the fold changed anything. The rows are brought up to date in either case, in
// place if possible and otherwise by refreshing the item.
bool LarkOutlineView::setItemCollapsed(LarkGid gid, bool collapse)
{
    const LarkNode *node = model() ? model()->item(gid) : nullptr;
    if (!node)
        return false;
    // A host writes the fold itself; a view of a bare model reports it.
    const bool handled = hasCollapseHandler();
    const bool changed = applyCollapse({{gid, collapse}});
    if (changed && !handled)
        emit itemCollapseChanged(gid, collapse);
    // Only the rows of the item's subtree go or come.
    if (!updateCollapsedRowsInPlace(gid))
        refreshItems({gid});
    update();
    return changed;
}

// Asks for the deletion of the selected items, or of the current one if none is selected. A
// refusal also returns true, because the key has been dealt with.
bool LarkOutlineView::requestDeleteOfSelection(bool onlyExisting)
{
    QList<LarkGid> gids;
    for (LarkRowId id : selectedItems())
        gids.append(LarkGid(id));
    if (gids.isEmpty())
        gids.append(currentItem());
    // A locked item among them keeps them all; a locked item further down a subtree
    // is the delete's own to report.
    if (refuseEdit(0))
        return true;
    if (model() && anyAffectedItemLocked(*model(), gids, false)) {
        emit editRefused(lockedItemText());
        return true;
    }
    // The whole set is announced before the first requestDelete, so that its receiver can tell one
    // burst from single deletions.
    setDeleteBatchRequestedGids(gids);
    // One missing item is enough to stop here, before any requestDelete goes out.
    if (onlyExisting) {
        for (LarkGid g : std::as_const(gids)) {
            if (!model() || !model()->item(g))
                return false;
        }
    }
    // The panel asks once for the whole burst; the last item comes first.
    for (qsizetype i = gids.size() - 1; i >= 0; --i)
        emit requestDelete(gids.at(i));
    return true;
}

bool LarkOutlineView::itemKeyPress(QKeyEvent *event)
{
    const int key = event->key();
    // Without a current item only Return does something: it asks for a first item. Other keys are
    // reported as unhandled.
    if (rowCount() == 0 || currentItem() == 0) {
        if (isReturn(key)) {
            if (refuseEdit(0))
                return true;
            emit requestInsertFirst();
            return true;
        }
        return false;
    }
    const LarkGid current = currentItem();
    // The row is looked up by the item; the current cell's row is only the fallback for an item
    // that has no row.
    const int rowOfCurrent = rowOf(current);
    const int r = rowOfCurrent >= 0 ? rowOfCurrent : currentRow();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool plainStep = isUpOrDown(key) && noModifier(mods);

    if (plainStep && m_outlineMode == OutlinePhonebook && stepPhoneMatch(key == Qt::Key_Up))
        return true;
    // An arrow that would land on a folder header opens its rename at once. Any other step falls
    // through to the end and returns false.
    if (plainStep && m_outlineMode == OutlineNotepad) {
        const int next = key == Qt::Key_Up ? r - 1 : r + 1;
        if (next >= 0 && next < rowCount() && isFolderHeaderRow(next)) {
            renameFolderOfRow(next);
            return true;
        }
    }
    // Going down from the last phonebook entry asks for a new one. Sentinel rows are passed over
    // first, and an empty top-level item below counts as the end as well.
    if (plainStep && key == Qt::Key_Down && m_outlineMode == OutlinePhonebook) {
        int next = r + 1;
        while (next < rowCount() && isSentinelRowId(rowId(next)))
            ++next;
        const LarkNode *node = next < rowCount() && model() ? model()->item(rowId(next)) : nullptr;
        if (!node || (node->par == 0 && node->text.isEmpty())) {
            emit requestInsertFirst();
            return true;
        }
    }

    const LarkNode *node = model() ? model()->item(current) : nullptr;
    // Indenting, outdenting, deleting and adding at the item are changes: a read-only
    // view or a locked item refuses them with the reason.
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (refuseEdit(current))
            return true;
        break;
    default:
        break;
    }
    switch (key) {
    case Qt::Key_Tab:
        // Qt usually reports Shift+Tab as Key_Backtab, but it can also arrive as Tab with Shift,
        // so both lead to an outdent.
        if (mods & Qt::ShiftModifier)
            emit requestOutdent(current);
        else
            emit requestIndent(current);
        return true;
    case Qt::Key_Backtab:
        emit requestOutdent(current);
        return true;
    case Qt::Key_Backspace:
        return deleteKey(true);
    case Qt::Key_Delete:
        return deleteKey(false);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setItemFullText(current, true);
        if (m_outlineMode == OutlinePhonebook || m_outlineMode == OutlineDay) {
            // In the phonebook and the day view the new item's place depends on the current one:
            // below a parent it becomes a sibling, at a top-level item with text it becomes a
            // child, and an empty or missing item leads to a first item instead.
            if (node && node->par != 0)
                emit requestInsertSibling(current);
            else if (!node || node->text.isEmpty())
                emit requestInsertFirst();
            else
                emit requestInsertChild(current);
        } else {
            emit requestInsertSibling(current);
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (m_outlineMode == OutlineTickler && r >= 0 && r < m_rowInfo.size() && m_rowInfo.at(r).contextOnly)
            return true;
        // The arrows open the cell editor, which a read-only view and a locked
        // item never get.
        if (!editRefusal(current).isEmpty())
            return true;
        // Set before the signal, so that the editor opened by its receiver can fetch it with
        // takeEditorOpenHint.
        m_editorOpenHint = key == Qt::Key_Left ? -1 : 1;
        emit editRequested(current, 0);
        return true;
    }
    default:
        return false;
    }
}

// Moves the current item to the next or previous phone match and wraps at the ends. False, with
// nothing moved, if no match has a row.
bool LarkOutlineView::stepPhoneMatch(bool backwards)
{
    if (m_outlineMode != OutlinePhonebook || m_phoneMatchList.isEmpty())
        return false;
    QList<LarkGid> candidates;
    for (LarkGid g : std::as_const(m_phoneMatchList)) {
        if (rowOf(g) >= 0)
            candidates.append(g);
    }
    if (candidates.isEmpty())
        return false;
    const int n = int(candidates.size());
    int start = int(candidates.indexOf(currentItem()));
    // Starts just outside the list when the current item is no match, so the first step down
    // reaches the first match and the first step up the last.
    if (start < 0)
        start = backwards ? n : -1;
    // The remainder of a negative number is negative in C++, hence the added n: from 0 upwards
    // with three matches, -1 % 3 + 3 = 2, the last one.
    const int next = ((backwards ? start - 1 : start + 1) % n + n) % n;
    setCurrentItem(candidates.at(next));
    return true;
}

bool LarkOutlineView::hasItemRowBelow() const
{
    // Only the first row below that is no header decides, so a time slot there gives false. With
    // no current row r starts at 0, and the r >= 1 test ends the loop at once.
    for (int r = currentRow() + 1; r >= 1 && r < rowCount(); ++r) {
        const LarkRowId id = rowId(r);
        if (id == kFolderHeaderRowId)
            continue;
        return !isSentinelRowId(id) && model() && model()->item(id);
    }
    return false;
}

// True if only blank items and sentinel rows lie between the item and the next folder header or
// the end of the view. An item that is itself blank or has no row gives false.
bool LarkOutlineView::endsItsSection(LarkGid item) const
{
    const LarkModel *m = model();
    const int row = item != 0 ? rowOf(item) : -1;
    // The leading :: picks the free function, which the member function of the same name would
    // otherwise hide.
    if (!m || row < 0 || rowId(row) != LarkRowId(item) || !m->item(item) || ::isBlankItem(*m, item))
        return false;
    for (int r = row + 1; r < rowCount(); ++r) {
        const LarkRowId id = rowId(r);
        if (id == kFolderHeaderRowId)
            return true;
        if (!isSentinelRowId(id) && m->item(id) && !::isBlankItem(*m, LarkGid(id)))
            return false;
    }
    return true;
}

// ---- folder rename in place ------------------------------------------------------------------

QRect LarkOutlineView::renameRect(int row) const
{
    // The rectangle is both the place of the rename editor and the zone that presses and double
    // clicks take as the title, so a change here moves both.
    QRect r = folderTitleRect(row);
    if (r.isNull())
        return r;
    const int fontHeight = fontMetrics().height();
    // Centres one line of text: a title 30 high with a font height of 16 gives h = 7, so the top
    // moves down by 6 and the other three sides grow by 1.
    const int h = fontHeight > 0 && fontHeight < r.height() ? (r.height() - fontHeight) / 2 : 0;
    r.adjust(-1, h - 1, 1, 1);
    return r;
}

void LarkOutlineView::ensureRenameEditor()
{
    // The editor is made on first use, then only hidden and shown again. As a child of the view it
    // is deleted with it.
    if (m_renameEditor)
        return;
    m_renameEditor = new QTextEdit(this);
    m_renameEditor->setFrameStyle(QFrame::NoFrame);
    m_renameEditor->setFont(font());
    m_renameEditor->setAcceptRichText(false);
    m_renameEditor->setContentsMargins(0, 0, 0, 0);
    m_renameEditor->document()->setDocumentMargin(0);
    m_renameEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_renameEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_renameEditor->setLineWrapMode(QTextEdit::WidgetWidth);
    m_renameEditor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // eventFilter gets the editor's keys and its loss of focus through this, and with them every
    // way in which a rename ends.
    m_renameEditor->installEventFilter(this);
    m_renameEditor->hide();
    connect(m_renameEditor->document(), &QTextDocument::contentsChanged, this, [this] {
        // The folder is 0 while no rename is running or the text is still being filled in, so only
        // real edits cause a relayout.
        if (m_renameFolder == 0)
            return;
        // A name that wraps to another line makes the header row taller.
        relayout();
        updateScrollBar();
        // Must follow the relayout, because the header's rectangle may have changed with it.
        placeRenameEditor();
        update();
    });
}

void LarkOutlineView::startFolderRename(LarkGid folder, int row, const QString &text, bool selectAll,
                                        QPoint clickPoint, bool atClick)
{
    const LarkFolder *f = model() ? model()->folder(folder) : nullptr;
    if (!f)
        return;
    ensureRenameEditor();
    m_renameFolder = 0; // no relayout for the text set below
    clearSelection();
    setCurrentCell(0, row, currentColumn());
    m_currentHeaderFolder = 0;

    const QColor background = effectiveBackgroundColor();
    const QColor textColor = palette().color(QPalette::Text);
    m_renameEditor->setStyleSheet(QStringLiteral("QTextEdit { border: 1px solid black; background-color: %1; "
                                                 "color: %2; padding: 0px; margin: 0px; }")
                                      .arg(background.name(), textColor.name()));
    QPalette pal = m_renameEditor->palette();
    // The inactive and disabled groups get the same colours, so the editor looks no different when
    // its window is not the active one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, background);
        pal.setColor(group, QPalette::Text, textColor);
        pal.setColor(group, QPalette::WindowText, textColor);
    }
    m_renameEditor->setPalette(pal);
    m_renameEditor->setPlainText(text.isEmpty() ? f->name : text);
    // Set before placeRenameEditor, which does nothing while the folder is 0.
    m_renameFolder = folder;
    placeRenameEditor();
    m_renameEditor->show();
    m_renameEditor->raise();
    m_renameEditor->setFocus(Qt::OtherFocusReason);

    // Typed text is never selected, as the next key would then overwrite it. Without a click the
    // cursor goes to the end, so typing goes on behind the first character.
    if (text.isEmpty() && selectAll) {
        m_renameEditor->selectAll();
    } else if (atClick) {
        // The click is in view coordinates and the cursor lookup needs the editor's own, so the
        // editor has to be in its final place by now.
        const QPoint inViewport = m_renameEditor->viewport()->mapFrom(this, clickPoint);
        m_renameEditor->setTextCursor(m_renameEditor->cursorForPosition(inViewport));
    } else {
        m_renameEditor->moveCursor(QTextCursor::End);
    }
    update();
}

void LarkOutlineView::placeRenameEditor()
{
    if (!m_renameEditor || m_renameFolder == 0)
        return;
    int row = -1;
    // A hash has no order, so all entries are looked at and the topmost header of the folder wins.
    for (auto it = m_headerRowFolders.cbegin(); it != m_headerRowFolders.cend(); ++it) {
        if (it.value() == m_renameFolder && (row < 0 || it.key() < row))
            row = it.key();
    }
    const QRect r = renameRect(row);
    if (r.isNull())
        return;
    m_renameEditor->setGeometry(r);
    m_renameEditor->document()->setTextWidth(r.width());
}

void LarkOutlineView::cancelFolderRename()
{
    if (!m_renameEditor)
        return;
    // Cleared before the hide: hiding a focused editor makes it lose focus, which eventFilter
    // answers with a commit. With the folder at 0 that commit returns at once and the text is
    // dropped.
    m_renameFolder = 0;
    m_renameEditor->hide();
    setFocus(Qt::OtherFocusReason);
}

void LarkOutlineView::commitFolderRename()
{
    if (!m_renameEditor || m_renameFolder == 0)
        return;
    const QString text = m_renameEditor->toPlainText();
    const LarkGid folder = m_renameFolder;
    // Cleared before the hide, so that the loss of focus this causes does not commit the same name
    // a second time.
    m_renameFolder = 0;
    m_renameEditor->hide();
    // An empty text sends no signal, so the folder keeps its name.
    if (!text.isEmpty())
        emit folderRenameCommitted(folder, text);
}

bool LarkOutlineView::renameFolderOfRow(int row)
{
    const int kind = rowKind(row);
    if (row < 0 || row >= rowCount() || (kind != RowKindFolderHeader && kind != RowKindDayHeader))
        return false;
    const LarkGid folder = folderOfRow(row);
    // Day headers pass the kind test above, but get an editor only if their row belongs to a
    // folder in the model.
    if (!model() || !model()->folder(folder))
        return false;
    startFolderRename(folder, row, QString(), false);
    return true;
}

// Called after Return in the rename editor. If the section has rows, or no folder can be found for
// it, this steps to the next row; an empty section asks for its first item.
void LarkOutlineView::continueAfterRename(int row, LarkGid folder)
{
    const int next = row + 1;
    const bool sectionEnds = next >= rowCount() || isFolderHeaderRow(next);
    LarkGid headerFolder = 0;
    if (model()) {
        // The renamed folder is preferred. If the commit has made it disappear from the model, the
        // folder now shown at that row takes its place.
        if (model()->folder(folder))
            headerFolder = folder;
        else if (model()->folder(folderOfRow(row)))
            headerFolder = folderOfRow(row);
    }
    if (!sectionEnds || headerFolder == 0) {
        stepToNextRow(row);
        return;
    }
    // An empty section: the header stays current and the panel puts a first
    // item into it.
    clearSelection();
    setCurrentCell(0, row, 0);
    // Set before requestInsertFirst, so that its receiver can see which section is meant. It
    // follows setCurrentCell, in the order the other header code uses.
    m_currentHeaderFolder = headerFolder;
    clearTextSelection();
    setFocus(Qt::OtherFocusReason);
    update();
    emit requestInsertFirst();
}

void LarkOutlineView::stepToNextRow(int row)
{
    m_currentHeaderFolder = 0;
    const int next = row + 1;
    if (next < rowCount() && isFolderHeaderRow(next)) {
        selectFolderHeaderRow(folderOfRow(next), next, 0);
    } else if (isExistingItemRow(next)) {
        // The selection is made before the signal, so that its receiver finds the item already
        // current.
        selectOnly(rowId(next), next, 0);
        emit itemSelected(rowId(next));
    } else {
        // The next row is neither header nor existing item, or lies past the end, so the current
        // cell moves there without an item and nothing is selected.
        clearSelection();
        setCurrentCell(0, next, 0);
    }
    clearTextSelection();
    setFocus(Qt::OtherFocusReason);
    update();
}

bool LarkOutlineView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_renameEditor || !m_renameEditor)
        return LarkGridCore::eventFilter(watched, event);
    // Losing focus in any way commits the name. False lets the editor handle the event itself as
    // well.
    if (event->type() == QEvent::FocusOut) {
        commitFolderRename();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Folder and row are noted before any commit, which clears m_renameFolder and may lead its
    // receiver to change the rows.
    const LarkGid folder = m_renameFolder;
    int row = -1;
    for (auto it = m_headerRowFolders.cbegin(); it != m_headerRowFolders.cend(); ++it) {
        if (it.value() == folder && (row < 0 || it.key() < row))
            row = it.key();
    }
    if (key->key() == Qt::Key_Escape) {
        cancelFolderRename();
        return true;
    }
    // With Shift held the arrows stay in the editor, where they extend the text selection.
    if (isUpOrDown(key->key()) && !(key->modifiers() & Qt::ShiftModifier)) {
        commitFolderRename();
        setFocus(Qt::OtherFocusReason);
        if (row >= 0)
            selectFolderHeaderRow(folder, row, 0);
        // The arrow goes on moving in the view, from the header.
        QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        // sendEvent returns only after the view has handled the key, so an event on the stack is
        // enough.
        QCoreApplication::sendEvent(this, &again);
        return true;
    }
    if (isReturn(key->key())) {
        commitFolderRename();
        // Return commits with any modifier, but with Ctrl, Alt or Meta it stops there.
        // Shift+Return goes on like a plain one, so a name gets no line break from it.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            continueAfterRename(row, folder);
        return true;
    }
    return false;
}
