// The keyboard side of LarkGridCore: moving the current item, extending the
// selection with Shift, the context-menu keys, and the selection primitives
// that keys, commands and drops share.

#include "views/grid/larkgridcore.h"

#include "model/larkmodel.h"

#include <QCursor>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// The keys that move through the rows or act on the current item.
bool actsOnCurrentItem(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
    default:
        return false;
    }
}

bool isIgnoredKey(int key)
{
    return key == Qt::Key_Print || key == Qt::Key_Pause || key == Qt::Key_SysReq || key == Qt::Key_ScrollLock
        || (key >= Qt::Key_F13 && key <= Qt::Key_F35);
}

} // namespace

void LarkGridCore::keyPressEvent(QKeyEvent *event)
{
    if (!m_model) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (isIgnoredKey(key)) {
        event->ignore();
        QWidget::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Escape && hasCrossItemTextSelection()) {
        clearTextSelection();
        update();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        if (contextMenuFromKey()) {
            event->accept();
            return;
        }
    }
    if (actsOnCurrentItem(event))
        ensureKeyboardCurrent();
    if (handleKeyPress(event)) {
        event->accept();
        return;
    }
    // Typing into an item the user may not change says why instead of doing nothing.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(mods & ~Qt::ShiftModifier) && m_currentItemGid != 0
        && refuseEdit(m_currentItemGid)) {
        event->accept();
        return;
    }
    if (m_rowIds.isEmpty() || m_currentItemGid == 0 || !keyMovesCurrent(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

QString LarkGridCore::editRefusal(LarkGid gid) const
{
    if (m_readOnly)
        return readOnlyViewText();
    const LarkNode *node = m_model && gid != 0 && !isSentinelRowId(gid) ? m_model->item(gid) : nullptr;
    if (node && node->locked)
        return lockedItemText();
    return QString();
}

QString LarkGridCore::readOnlyViewText()
{
    return tr("This view is read-only.");
}

QString LarkGridCore::lockedItemText()
{
    return tr("The item is locked.");
}

bool LarkGridCore::refuseEdit(LarkGid gid)
{
    const QString reason = editRefusal(gid);
    if (reason.isEmpty())
        return false;
    emit editRefused(reason);
    return true;
}

bool LarkGridCore::contextMenuFromKey()
{
    int row = m_currentItemGid != 0 ? rowOf(m_currentItemGid) : -1;
    if (row < 0)
        row = m_currentRow;
    if (row < 0 || row >= rowCount() || isFolderHeaderRow(row)) {
        row = -1;
        for (int r = 0; r < rowCount(); ++r) {
            if (!isFolderHeaderRow(r)) {
                row = r;
                break;
            }
        }
        if (row < 0)
            return false;
        setCurrentItem(m_rowIds.at(row));
    }
    const int column = std::clamp(m_currentColumn, 0, std::max(0, columnCount() - 1));
    setCurrentCell(m_currentItemGid, row, column);
    QPoint global;
    const QPoint cursorPos = mapFromGlobal(QCursor::pos());
    if (rect().contains(cursorPos)) {
        global = QCursor::pos();
    } else {
        const QRect text = cellTextRect(row, column);
        global = mapToGlobal(text.isEmpty() ? rect().center() : text.center());
    }
    emit contextMenuRequested(global, m_currentItemGid, m_currentColumn);
    return true;
}

// The first or last row that a Home or End lands on: an existing item.
static int edgeItemRow(const LarkGridCore &grid, const LarkModel *model, bool last,
                       const std::function<bool(int)> &isHeader)
{
    const int n = grid.rowCount();
    for (int i = 0; i < n; ++i) {
        const int r = last ? n - 1 - i : i;
        if (isHeader(r))
            continue;
        const LarkRowId id = grid.rowId(r);
        if (!model || (!isSentinelRowId(id) && model->item(id)))
            return r;
    }
    return -1;
}

bool LarkGridCore::keyMovesCurrent(QKeyEvent *event)
{
    const int cur = rowOf(m_currentItemGid);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const auto isHeader = [this](int r) { return isFolderHeaderRow(r); };
    // Up and Down also stop on the insert row and on time slots.
    const auto stepTarget = [this](int r) {
        if (isFolderHeaderRow(r))
            return false;
        const LarkRowId id = m_rowIds.at(r);
        return isSentinelRowId(id) ? id != kFolderHeaderRowId : m_model->item(id) != nullptr;
    };
    const int body = height() - headerHeight();
    switch (event->key()) {
    case Qt::Key_A:
        if (!(event->modifiers() & Qt::ControlModifier))
            return false;
        selectAll();
        return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool end = event->key() == Qt::Key_End;
        const int row = edgeItemRow(*this, m_model, end, isHeader);
        if (row < 0)
            return true;
        if (shift)
            extendSelectionTo(row);
        else
            setCurrentItem(m_rowIds.at(row));
        if (end) {
            scrollRowToBottom(row);
        } else {
            m_firstVisibleRow = 0;
            m_verticalScrollBar->setValue(0);
        }
        update();
        return true;
    }
    case Qt::Key_Up:
        if (shift) {
            extendSelectionBy(-1);
            return true;
        }
        for (int r = cur - 1; cur >= 1 && r >= 0; --r) {
            if (!stepTarget(r))
                continue;
            setCurrentItem(m_rowIds.at(r));
            if (r < m_firstVisibleRow) {
                m_firstVisibleRow = r;
                m_verticalScrollBar->setValue(r);
            }
            break;
        }
        return true;
    case Qt::Key_Down:
        if (shift) {
            extendSelectionBy(1);
            return true;
        }
        for (int r = cur + 1; cur >= 0 && r < rowCount(); ++r) {
            if (!stepTarget(r))
                continue;
            setCurrentItem(m_rowIds.at(r));
            ensureRowVisibleBelow(r);
            break;
        }
        return true;
    case Qt::Key_PageUp: {
        if (cur < 0)
            return true;
        int r = cur;
        int sum = 0;
        while (r > 0 && sum < body) {
            --r;
            sum += rowHeight(r);
        }
        if (r > 0 && isFolderHeaderRow(r))
            --r;
        setCurrentItem(m_rowIds.at(r));
        m_firstVisibleRow = r;
        m_verticalScrollBar->setValue(r);
        update();
        return true;
    }
    case Qt::Key_PageDown: {
        if (cur < 0)
            return true;
        const int last = rowCount() - 1;
        int r = cur;
        int sum = 0;
        while (r < last && sum < body) {
            sum += rowHeight(r);
            ++r;
        }
        // A page that ends on a folder header goes on to the row below it.
        if (r < last && isFolderHeaderRow(r))
            ++r;
        setCurrentItem(m_rowIds.at(r));
        scrollRowToBottom(r);
        update();
        return true;
    }
    case Qt::Key_F2:
        if (!refuseEdit(m_currentItemGid))
            emit editRequested(m_currentItemGid, m_currentColumn);
        return true;
    default:
        return false;
    }
}

// ---- Shift selection --------------------------------------------------------------------

bool LarkGridCore::extendSelectionTo(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    const int anchorOfGid = m_selectionAnchorGid != 0 ? rowOf(m_selectionAnchorGid) : -1;
    const int anchorRow = anchorOfGid >= 0 ? anchorOfGid : m_currentRow >= 0 ? m_currentRow : row;
    selectShownRange(anchorRow, row);
    setCurrentCell(m_rowIds.at(row), row, m_currentColumn);
    m_selectionAnchorGid = m_rowIds.at(anchorRow);
    clearTextSelection();
    update();
    return true;
}

bool LarkGridCore::extendSelectionBy(int step)
{
    if (step == 0 || m_rowIds.isEmpty() || m_currentItemGid == 0)
        return false;
    const int from = rowOf(m_currentItemGid);
    if (from < 0)
        return false;
    const int dir = step > 0 ? 1 : -1;
    int row = from + dir;
    while (row >= 0 && row < rowCount() && !isExistingItemRow(row))
        row += dir;
    if (row < 0 || row >= rowCount())
        return false;
    int anchorRow = m_selectionAnchorGid != 0 ? rowOf(m_selectionAnchorGid) : -1;
    if (anchorRow < 0)
        anchorRow = from;
    selectShownRange(anchorRow, row);
    setCurrentCell(m_rowIds.at(row), row, m_currentColumn);
    m_selectionAnchorGid = m_rowIds.at(anchorRow);
    if (dir > 0) {
        ensureRowVisibleBelow(row);
    } else if (row < m_firstVisibleRow) {
        m_firstVisibleRow = row;
        m_verticalScrollBar->setValue(row);
    }
    update();
    return true;
}

void LarkGridCore::ensureRowVisibleBelow(int row)
{
    const int body = height() - headerHeight();
    const int bottom = rowTop(row) + rowHeight(row) - rowTop(m_firstVisibleRow);
    if (body < bottom)
        scrollRowToBottom(row);
}

void LarkGridCore::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // A click picks its own row.
    if (event->reason() != Qt::MouseFocusReason)
        ensureKeyboardCurrent();
    update();
}

// With the focus in the view the keys act at once: on the current item, or
// on the first item when none is current (a document just opened, an undo
// that took the current one away). Quietly: choosing it opens no editor.
bool LarkGridCore::ensureKeyboardCurrent()
{
    if (!m_model || m_rowIds.isEmpty())
        return false;
    if (m_currentItemGid != 0 && m_model->item(m_currentItemGid) && rowOf(m_currentItemGid) >= 0)
        return true;
    if (m_currentRow >= 0 && m_currentRow < rowCount() && isFolderHeaderRow(m_currentRow))
        return true; // a section header is current: the keys start there
    // The first item on the screen, so that nothing scrolls away; the first
    // of all when none is shown.
    int row = -1;
    for (int r = std::max(0, m_firstVisibleRow); r < rowCount() && row < 0; ++r)
        if (isExistingItemRow(r))
            row = r;
    if (row < 0)
        row = edgeItemRow(*this, m_model, false, [this](int r) { return isFolderHeaderRow(r); });
    if (row < 0)
        return false;
    const QSignalBlocker blocker(this);
    setCurrentItem(m_rowIds.at(row));
    return true;
}

void LarkGridCore::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// ---- selection primitives ----------------------------------------------------------------

void LarkGridCore::selectFolderHeaderRow(LarkGid folder, int row, int column)
{
    clearSelection();
    m_currentRow = row;
    m_currentColumn = column;
    setCurrentHeaderFolder(folder);
}

LarkGid LarkGridCore::selectItems(const QList<LarkGid> &gids, LarkGid preferredCurrent)
{
    m_selectedGids.clear();
    for (LarkGid g : gids) {
        if (m_model && m_model->item(g))
            m_selectedGids.insert(g);
    }
    LarkGid current = 0;
    if (preferredCurrent != 0 && m_selectedGids.contains(preferredCurrent))
        current = preferredCurrent;
    else if (m_pressedGid != 0 && m_selectedGids.contains(m_pressedGid))
        current = m_pressedGid;
    else if (!gids.isEmpty())
        current = gids.first();
    m_currentItemGid = current;
    m_currentRow = current != 0 ? rowOf(current) : -1;
    m_selectionAnchorGid = current;
    if (m_selectedGids.size() <= 1) {
        m_selectedGids.clear();
        if (current != 0)
            m_selectedGids.insert(current);
    }
    update();
    return current;
}

void LarkGridCore::resetSelection()
{
    resetPosition();
    setCurrentHeaderFolder(0);
}
