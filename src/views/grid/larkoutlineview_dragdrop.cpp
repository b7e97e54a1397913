// Qt drags of an outline view: a folder header dragged inside the view
// reorders the folder sections, dragged off it becomes a Qt drag that lets
// the receiver remove the folder from the view; items dropped from another
// view of the same document join the folder under the pointer.

#include "views/grid/larkoutlineview.h"

#include "model/larkmodel.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>

// Two separate paths run through this code. For a folder header, move events keep a target index
// and a before/after flag in the m_headerDrag members; release reads these, resets them and
// reorders m_viewFolders, while leaving the view ends that state and starts a Qt drag instead. For
// items, enter, move and drop events settle whether the source is acceptable, then a target folder
// is derived from the row hit or the outline mode. The drop changes no items itself: it emits a
// signal chosen by mode and rebuilds the rows afterwards. Folder drags and the view's own item
// drags go to the base class.
const QCursor &outlineMoveCursor();

namespace {

constexpr LarkGid AppointmentsFolder = 4;
constexpr LarkGid ToDoFolder = 15;

const QPixmap &folderRemovePixmap()
{
    static const QPixmap pixmap(QStringLiteral(":/img/treefolderremove.cur"));
    return pixmap;
}

const QCursor &removeFolderCursor()
{
    static const QCursor cursor = folderRemovePixmap().isNull() ? QCursor(Qt::ForbiddenCursor)
                                                                : QCursor(folderRemovePixmap(), -4, 2);
    return cursor;
}

bool hasItems(const QMimeData *mime)
{
    return mime && mime->hasFormat(QLatin1String(LarkGridCore::ItemsMimeType));
}

} // namespace

// Order is kept, because callers treat the first gid as the leading item. Pieces that are not
// numbers, zeros and repeats are skipped, so "12,,x,12,7" gives 12, 7 and an empty payload gives
// an empty list.
QList<LarkGid> LarkOutlineView::parseItemGids(const QByteArray &data)
{
    QList<LarkGid> out;
    QSet<LarkGid> seen;
    for (const QByteArray &piece : data.split(',')) {
        bool ok = false;
        const LarkGid gid = piece.toULongLong(&ok, 10);
        if (!ok || gid == 0 || seen.contains(gid))
            continue;
        seen.insert(gid);
        out.append(gid);
    }
    return out;
}

// The same decimal gid is stored under both formats. The object has no parent; in
// dragHeaderOffView the QDrag takes ownership of it.
QMimeData *LarkOutlineView::makeFolderDragMimeData(LarkGid folder)
{
    auto *mime = new QMimeData;
    const QByteArray digits = QByteArray::number(folder);
    mime->setData(QLatin1String(FolderMimeType), digits);
    mime->setData(QLatin1String(FolderRemoveMimeType), digits);
    return mime;
}

// ---- folder sections ---------------------------------------------------------------------------

void LarkOutlineView::headerDragMove(QPoint pos)
{
    if ((pos - m_headerDragPressPos).manhattanLength() < dragThreshold())
        return;
    // The margin of 8 pixels lets the pointer overshoot the edge a little before the reorder turns
    // into a Qt drag.
    if (!rect().adjusted(-8, -8, 8, 8).contains(pos)) {
        dragHeaderOffView();
        return;
    }
    m_headerDragActive = true;
    setCursor(outlineMoveCursor());
    const int t = rowAt(pos.y());
    const int index = t >= 0 && rowKind(t) == RowKindFolderHeader ? viewFolderIndex(folderOfRow(t)) : -1;
    // Only the header of another folder is a target. Anywhere else the indexes go back to -1,
    // which finishHeaderDrag reads as nothing to move.
    if (index >= 0 && index != m_headerDragFromIndex) {
        m_headerDragToIndex = index;
        m_headerDragTargetRow = t;
        // Row tops are content coordinates, so the column header is added and the scrolling taken
        // off. With a header of 20, a scroll offset of 50 and a row top of 100, the row starts at
        // 70; at a height of 18 the "after" half begins at 79.
        const int top = headerHeight() - scrollOffset() + rowTop(t);
        m_headerDragAfter = pos.y() >= top + rowHeight(t) / 2;
    } else {
        m_headerDragToIndex = m_headerDragTargetRow = -1;
        m_headerDragAfter = false;
    }
    update();
}

// Off the view the section becomes a Qt drag; whoever takes it decides what
// becomes of the folder (the folder window removes it from the view).
void LarkOutlineView::dragHeaderOffView()
{
    // Read before the reset, so the payload does not depend on what the reset leaves behind.
    const LarkGid folder = m_headerDragFolder;
    resetHeaderDrag();
    unsetCursor();
    update();
    auto *drag = new QDrag(this);
    drag->setMimeData(makeFolderDragMimeData(folder));
    if (!folderRemovePixmap().isNull())
        drag->setDragCursor(folderRemovePixmap(), Qt::MoveAction);
    setCursor(removeFolderCursor());
    // exec runs an event loop of its own in which this view may be deleted, so the cursor is
    // restored only if the guard still holds.
    const QPointer<LarkOutlineView> self(this);
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    if (self)
        unsetCursor();
}

// Works on a copy of the folder list. With A, B, C, D and A released on the lower half of C,
// removing A leaves B, C, D, C is found at 1, and A goes in at 2: B, C, A, D.
void LarkOutlineView::finishHeaderDrag()
{
    // The drag state is copied out first because the reset below must happen on every path, the
    // early returns included.
    const bool active = m_headerDragActive;
    const int from = m_headerDragFromIndex;
    const int to = m_headerDragToIndex;
    const bool after = m_headerDragAfter;
    const LarkGid folder = m_headerDragFolder;
    resetHeaderDrag();
    unsetCursor();
    const int count = int(m_viewFolders.size());
    if (!active || from < 0 || to < 0 || from >= count || to >= count || from == to) {
        update();
        return;
    }
    const QList<LarkGid> old = m_viewFolders;
    QList<LarkGid> list = old;
    list.removeAt(from);
    // The target is looked up by gid, since taking out the dragged folder shifts each index behind
    // it.
    const qsizetype targetAt = list.indexOf(old.at(to));
    const qsizetype at = targetAt < 0 ? 0 : std::clamp<qsizetype>(targetAt + (after ? 1 : 0), 0, list.size());
    list.insert(at, folder);
    // A release on the near half of a neighbour gives the old order again, for example A on the
    // upper half of B; no signal is sent then.
    if (list == old) {
        update();
        return;
    }
    setViewFolders(list);
    emit folderSectionOrderChanged(list, folder);
    // Index and row are looked up only now, as the new order has moved the header.
    const int index = viewFolderIndex(folder);
    const int row = headerRowOfViewFolder(index);
    if (row >= 0)
        selectFolderHeaderRow(folder, row, 0);
    update();
}

// ---- items from other views ----------------------------------------------------------------------

// Gids name items of one document only: items from a view of another
// document, instance or program would land on unrelated items.
bool LarkOutlineView::acceptsItemsFrom(const QObject *source) const
{
    // Qt reports a null source for a drag from another application, and the cast then fails too.
    const auto *view = qobject_cast<const LarkOutlineView *>(source);
    return view && view != this && model() && view->model() == model();
}

// The folder of the row under the pointer wins; the outline mode decides only when there is none.
// Zero means that no folder can take the drop.
LarkGid LarkOutlineView::dropTargetFolder(const HitInfo &hit) const
{
    if (hit.valid && hit.folder != 0)
        return hit.folder;
    LarkGid folder = 0;
    // With several folders a notepad has no single obvious target, so only a lone one is used.
    if (m_outlineMode == OutlineNotepad && m_viewFolders.size() == 1)
        folder = m_viewFolders.first();
    else if (m_outlineMode == OutlinePhonebook || m_outlineMode == OutlineTickler)
        folder = m_primaryFolder;
    if (folder != 0)
        return folder;
    if (m_outlineMode == OutlinePhonebook && !m_viewFolders.isEmpty())
        return m_viewFolders.first();
    if (m_outlineMode == OutlineTickler && model()) {
        const LarkFolder *todo = model()->folder(ToDoFolder);
        if (todo && todo->effectiveType() == LarkFolder::Date)
            return ToDoFolder;
    }
    return 0;
}

// Returns the item the dropped ones should follow, or 0 for the top of the folder. On the upper
// half of a row that is the nearest item of the folder above it, on the lower half the row's own
// item.
LarkGid LarkOutlineView::insertAfterForDateDrop(const HitInfo &hit, LarkGid folder, QPoint pos) const
{
    if (rowCount() == 0 || !model())
        return 0;
    // Gives the row's gid only if it is an existing item of this folder that the model still
    // knows, otherwise 0, so the result doubles as a test.
    const auto holdsItemOf = [&](int r) {
        const LarkRowId id = rowId(r);
        return isExistingItemRow(r) && folderOfRow(r) == folder && model()->item(id) ? LarkGid(id) : LarkGid(0);
    };
    const int offset = headerHeight() - scrollOffset();
    if (hit.valid && hit.row >= 0 && hit.row < rowCount()) {
        const int r = hit.row;
        if (isFolderHeaderRow(r))
            return 0;
        if (const LarkGid own = holdsItemOf(r)) {
            if (pos.y() >= offset + rowTop(r) + rowHeight(r) / 2)
                return own;
        }
        for (int up = r - 1; up >= 0; --up) {
            // The folder's own header ends the walk: nothing of the folder precedes the drop.
            if (isFolderHeaderRow(up) && folderOfRow(up) == folder)
                return 0;
            if (const LarkGid g = holdsItemOf(up))
                return g;
        }
        return 0;
    }
    // Without a row hit, the last item of the folder whose middle is not below the pointer counts.
    // With middles at 10, 30 and 50, a drop at 75 follows the third row.
    LarkGid last = 0;
    for (int r = 0; r < rowCount(); ++r) {
        if (offset + rowTop(r) + rowHeight(r) / 2 > pos.y())
            break;
        if (const LarkGid g = holdsItemOf(r))
            last = g;
    }
    return last;
}

void LarkOutlineView::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (mime->hasFormat(QLatin1String(FolderMimeType)) || !hasItems(mime) || event->source() == this) {
        LarkGridCore::dragEnterEvent(event);
        return;
    }
    // The target folder is not tested yet: Qt sends no move events to a widget that ignored the
    // enter, and the pointer may still reach a row that has a folder.
    if (acceptsItemsFrom(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LarkOutlineView::dragMoveEvent(QDragMoveEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (mime->hasFormat(QLatin1String(FolderMimeType)) || !hasItems(mime) || event->source() == this) {
        LarkGridCore::dragMoveEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (acceptsItemsFrom(event->source()) && dropTargetFolder(hitInfoAt(pos)) != 0)
        event->acceptProposedAction();
    else
        LarkGridCore::dragMoveEvent(event);
}

void LarkOutlineView::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (!hasItems(mime) || event->source() == this) {
        LarkGridCore::dropEvent(event);
        return;
    }
    if (refuseEdit(0)) {
        event->ignore();
        return;
    }
    const QPoint pos(int(std::lround(event->position().x())), int(std::lround(event->position().y())));
    // The view may be gone when this returns true, so only the event is touched afterwards.
    if (dropItemsFrom(event->source(), mime->data(QLatin1String(ItemsMimeType)), pos)) {
        event->setDropAction(event->proposedAction());
        event->accept();
    } else {
        event->ignore();
    }
}

// True means that a signal was sent, even if a receiver then destroyed this view; false leaves the
// drop refused.
bool LarkOutlineView::dropItemsFrom(QObject *source, const QByteArray &payload, QPoint pos)
{
    if (!acceptsItemsFrom(source))
        return false;
    const HitInfo hit = hitInfoAt(pos);
    const LarkGid c = dropTargetFolder(hit);
    // dropTargetFolder is const and can only name the to-do folder as a fallback; the view takes
    // it on here.
    if (c == ToDoFolder && m_outlineMode == OutlineTickler && m_viewFolders.isEmpty()) {
        m_viewFolders = {ToDoFolder};
        m_primaryFolder = ToDoFolder;
    }
    if (c == 0)
        return false;
    const QList<LarkGid> items = parseItemGids(payload);
    if (items.isEmpty())
        return false;
    auto *sourceView = qobject_cast<LarkOutlineView *>(source);
    // The first item alone decides which folder the drag came from; 0 stands for a source that
    // does not show it.
    const int sourceRow = sourceView ? sourceView->rowOf(items.first()) : -1;
    const LarkGid d = sourceView && sourceRow >= 0 ? sourceView->folderOfRow(sourceRow) : 0;
    const bool dayAppointments = m_outlineMode == OutlineDay && c == AppointmentsFolder;
    // Two cases go on within the same folder: in a tickler the position among the rows matters, in
    // a day view the date and time.
    if (c == d && m_outlineMode != OutlineTickler && !dayAppointments)
        return false; // already in that folder

    // The receivers may close the document or this view; nothing is touched then.
    const QPointer<LarkOutlineView> self(this);
    if (m_outlineMode == OutlineTickler) {
        emit itemsDroppedOnDateFolder(c, items, insertAfterForDateDrop(hit, c, pos), sourceView);
        if (!self)
            return true;
        refresh();
        selectItems(items, items.first());
    } else if (dayAppointments) {
        QDate date;
        // The nearest row at or above the hit with a valid date supplies the day. With no hit the
        // loop is skipped and the view's date, then today, is used.
        for (int r = hit.valid ? hit.row : -1; r >= 0 && !date.isValid(); --r)
            if (r < rowInfo().size() && rowInfo().at(r).date.isValid())
                date = rowInfo().at(r).date;
        if (!date.isValid())
            date = m_viewDate.isValid() ? m_viewDate : QDate::currentDate();
        int minute = hit.minuteOfDay;
        if (minute < 0 && hit.valid && hit.row < rowInfo().size())
            minute = rowInfo().at(hit.row).minuteOfDay;
        // Minute 570 becomes 9:30. Outside 0 to 1439 the time stays invalid, so the receiver gets
        // a date without a time.
        const QTime time = minute >= 0 && minute <= 1439 ? QTime(minute / 60, minute % 60) : QTime();
        emit itemsDroppedOnCalendarTime(items, date, time, sourceView);
        if (!self)
            return true;
        refresh();
    } else {
        emit itemsLinkedToFolder(c, items, hit.valid ? LarkGid(hit.rowId) : 0, d);
        if (!self)
            return true;
        refresh();
        selectItems(items, items.first());
    }
    update();
    return true;
}
