// The folder window's drag and drop: moving folders inside the tree, dragging
// them out as columns, and taking item drops and column headers dragged off a
// view.

#include "views/window/larkfoldertree.h"

#include "model/larkmodel.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// The folder format is only written here, by startDragOut; the other two are only read. Since
// dragEnterEvent does not look for it, a folder drag that comes back over the tree is ignored.
const QString kFolderFormat = QStringLiteral("application/x-larkspan-folder");
const QString kItemsFormat = QStringLiteral("application/x-larkspan-items");
const QString kRemoveFormat = QStringLiteral("application/x-larkspan-folder-remove-from-view");

// Zero stands for "no gid": empty, non-numeric or overflowing text gives 0, just as a literal 0
// does. Blanks around the number are allowed.
LarkGid parseOneGid(const QByteArray &payload)
{
    bool ok = false;
    const LarkGid gid = payload.trimmed().toULongLong(&ok);
    return ok ? gid : 0;
}

} // namespace

// Keeps the order of first appearance and drops what does not parse, zeros and repeats: "12,
// 7,x,12,0" gives 12 and 7.
QList<LarkGid> LarkFolderTree::parseItemGids(const QByteArray &payload)
{
    QList<LarkGid> result;
    QSet<LarkGid> seen;
    for (const QByteArray &part : payload.split(',')) {
        const LarkGid gid = parseOneGid(part);
        if (gid == 0 || seen.contains(gid))
            continue;
        seen.insert(gid);
        result.append(gid);
    }
    return result;
}

// Only remembers the press; mouseMoveEvent decides whether it becomes a drag. The folder is taken
// from m_currentFolder, so the pressed row must already be current, and row must be a valid index.
// With Shift only the point is stored, so such a press arms no folder drag.
void LarkFolderTree::armDrag(const QMouseEvent *event, int row, bool leftPress)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const QPoint pos = event->position().toPoint();
    if (mods & Qt::ShiftModifier) {
        m_pressPoint = pos;
        return;
    }
    if (readOnly || (mods & Qt::ControlModifier))
        return;
    m_pressFolder = m_currentFolder;
    m_pressPoint = pos;
    const int depth = m_rows.at(row).depth;
    // At depth 2 this band is x from 50 to 65. It affects the cursor alone: the drag is armed
    // wherever the row was pressed.
    if (leftPress && pos.x() >= depth * 16 + 18 && pos.x() < depth * 16 + 34)
        setCursor(m_moveCursor);
}

void LarkFolderTree::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool leftDown = event->buttons() & Qt::LeftButton;
    if (m_rangeDrag && leftDown) {
        if (m_rows.isEmpty())
            return;
        const int h = rowHeight();
        // With rows 20 high and row 5 on top, y = 47 gives row 5 + 2 = 7. A pointer above the
        // widget gives the top visible row, one below the last row is clamped to it.
        int row = pos.y() >= 0 && h > 0 ? m_firstVisibleRow + pos.y() / h : m_firstVisibleRow;
        row = std::clamp(row, 0, int(m_rows.size()) - 1);
        m_currentFolder = m_rows.at(row).gid;
        selectRangeTo(row);
        update();
        Q_EMIT folderSelected(m_currentFolder);
        return;
    }
    if (m_pressFolder != 0 && !m_dragging && leftDown) {
        const QPoint d = pos - m_pressPoint;
        // The distance is the sum of both axes: a shift of (2, 2) is still a click, (3, 2) starts
        // the drag. Small jitters thus leave the click free to start a rename on release.
        if (std::abs(d.x()) + std::abs(d.y()) > 4)
            m_dragging = true;
    }
    if (!m_dragging)
        return;
    // Up to 8 pixels outside the widget the drag stays a move within the tree; beyond that it
    // becomes a drag out.
    if (rect().adjusted(-8, -8, 8, 8).contains(pos)) {
        int target = rowAt(pos.y());
        // The pressed folder is no target for itself; with -1 the release moves nothing.
        if (target >= 0 && m_rows.at(target).gid == m_pressFolder)
            target = -1;
        // Over a target at depth 1, x = 67 and more means its first child, 66 and less means after
        // it.
        const bool asChild = target >= 0 && pos.x() > m_rows.at(target).depth * 16 + 50;
        setCursor(m_moveCursor);
        if (target != m_moveTarget || asChild != m_moveAsChild) {
            m_moveTarget = target;
            m_moveAsChild = asChild;
            update();
        }
        return;
    }
    startDragOut();
}

void LarkFolderTree::startDragOut()
{
    QList<LarkGid> folders;
    const QList<LarkGid> selected = selectedFolderGids();
    if (selected.contains(m_pressFolder) && selected.size() >= 2)
        folders = selected;
    else
        folders = {m_pressFolder};
    QStringList parts;
    for (LarkGid g : std::as_const(folders)) {
        // Folders that are gone from the model are left out; if none remain, no drag starts.
        if (m_model && m_model->folder(g))
            parts.append(QString::number(g));
    }
    // The press state is cleared before the drag runs, as exec does not return until the drag
    // ends. The folders are already copied into parts.
    resetDrag();
    setCursor(m_addCursor);
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    update();
    if (!parts.isEmpty()) {
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        mime->setData(kFolderFormat, parts.join(QLatin1Char(',')).toLatin1());
        // The drag owns mime from here on, so only the drag itself is deleted below.
        drag->setMimeData(mime);
        if (!m_addCursorPixmap.isNull())
            drag->setDragCursor(m_addCursorPixmap, Qt::CopyAction);
        if (runDrag)
            runDrag(drag);
        else
            drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        drag->deleteLater();
    }
    applyModeCursor();
}

void LarkFolderTree::resetDrag()
{
    m_dragging = false;
    m_pressFolder = 0;
    m_moveTarget = -1;
    m_moveAsChild = false;
}

// Moves the pressed folder, or the selected folders without their selected
// descendants, after the target (or as its first child), keeping them together.
void LarkFolderTree::finishMove()
{
    // The caller has checked that m_moveTarget is a valid row and that there is a model.
    const LarkGid target0 = m_rows.at(m_moveTarget).gid;
    const QList<LarkGid> selected = selectedFolderGids();
    const QSet<LarkGid> S(selected.cbegin(), selected.cend());
    QList<LarkGid> moving;
    if (S.contains(m_pressFolder) && S.size() >= 2) {
        // Walking the rows gives the moved folders in row order, whatever order they were selected
        // in; moveFolders then chains them in that order.
        for (const FolderTreeRow &r : std::as_const(m_rows)) {
            if (!S.contains(r.gid))
                continue;
            bool ancestorSelected = false;
            QSet<LarkGid> seen{r.gid};
            // Looks for a selected ancestor: if a folder and its child are both selected, only the
            // folder is listed and the child travels in its subtree. The seen set ends the walk on
            // a loop in the parent links.
            for (LarkGid up = parentOf(r.gid); up != 0 && !seen.contains(up); up = parentOf(up)) {
                seen.insert(up);
                if (S.contains(up)) {
                    ancestorSelected = true;
                    break;
                }
            }
            if (!ancestorSelected)
                moving.append(r.gid);
        }
    } else {
        moving = {m_pressFolder};
    }
    if (moving.contains(target0))
        return;
    if (!edits().moveFolders(moving, target0, m_moveAsChild))
        return;
    // The pressed folder becomes current, and the rest of the old selection, including the former
    // current folder, stays selected.
    const LarkGid pressed = m_pressFolder;
    m_currentFolder = pressed;
    m_multiSelection.clear();
    for (LarkGid g : S) {
        if (g != pressed && m_model->folder(g))
            m_multiSelection.insert(g);
    }
    // Only noted here; mouseReleaseEvent emits foldersRelinked once the drag state and the mouse
    // grab are gone.
    m_movedOnRelease = true;
    reload();
}

void LarkFolderTree::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    m_movedOnRelease = false;
    // Read before resetDrag clears it, because the rename below must not follow a drag. finishMove
    // likewise has to run before the reset, since it needs the pressed folder and the target.
    const bool wasDragging = m_dragging;
    if (m_dragging && m_model && m_moveTarget >= 0 && m_moveTarget < m_rows.size())
        finishMove();
    resetDrag();
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    m_rangeDrag = false;
    applyModeCursor();
    if (m_movedOnRelease)
        Q_EMIT foldersRelinked();
    if (m_editMode && !wasDragging && m_renameCandidate != 0 && m_renameCandidate == m_currentFolder) {
        m_caretColumn = 0;
        startRename(m_currentFolder, false);
    }
    m_renameCandidate = 0;
}

// ---- drops into the tree -----------------------------------------------------------------

void LarkFolderTree::dragEnterEvent(QDragEnterEvent *event)
{
    if (readOnly) {
        event->ignore();
        return;
    }
    const QMimeData *mime = event->mimeData();
    // Tested before the items format, so a payload carrying both counts as a removal;
    // dragMoveEvent and dropEvent keep the same order.
    if (mime->hasFormat(kRemoveFormat)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else if (mime->hasFormat(kItemsFormat)) {
        event->setDropAction(Qt::CopyAction);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void LarkFolderTree::dragMoveEvent(QDragMoveEvent *event)
{
    if (readOnly) {
        event->ignore();
        return;
    }
    const QMimeData *mime = event->mimeData();
    if (mime->hasFormat(kRemoveFormat)) {
        setCursor(m_removeCursor);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    if (!mime->hasFormat(kItemsFormat)) {
        event->ignore();
        return;
    }
    const int row = rowAt(qRound(event->position().y()));
    // Items can be dropped only on folders below the top level that have no children.
    const bool target = row >= 0 && m_rows.at(row).depth >= 1 && !m_rows.at(row).hasChildren;
    const int dropRow = target ? row : -1;
    if (dropRow != m_itemDropRow) {
        m_itemDropRow = dropRow;
        update();
    }
    if (target) {
        event->setDropAction(Qt::CopyAction);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void LarkFolderTree::dragLeaveEvent(QDragLeaveEvent *)
{
    if (m_itemDropRow != -1) {
        m_itemDropRow = -1;
        update();
    }
    applyModeCursor();
}

void LarkFolderTree::dropEvent(QDropEvent *event)
{
    // The drop goes to the row last marked by dragMoveEvent, not to one worked out from the drop
    // position.
    const int row = m_itemDropRow;
    m_itemDropRow = -1;
    update();
    const QMimeData *mime = event->mimeData();
    if (!readOnly && mime->hasFormat(kRemoveFormat)) {
        // A payload without a usable gid emits nothing, yet the drop is still accepted.
        if (const LarkGid gid = parseOneGid(mime->data(kRemoveFormat)))
            Q_EMIT folderRemoveFromViewDropped(gid);
        applyModeCursor();
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    // The upper bound matters because the rows may have been rebuilt since the row was marked.
    if (!readOnly && mime->hasFormat(kItemsFormat) && row >= 0 && row < m_rows.size()) {
        const QList<LarkGid> items = parseItemGids(mime->data(kItemsFormat));
        if (!items.isEmpty())
            Q_EMIT itemsDroppedOnFolder(m_rows.at(row).gid, items);
        event->setDropAction(Qt::CopyAction);
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}
