// Drags on the grid: an item pressed and moved inside the grid (the view on
// top decides where it lands), the selected items dragged out to another
// widget as a list of gids, folders dropped onto the body or the columns, and
// the column titles and borders dragged to reorder and resize the columns.

#include "views/grid/larkgridcore.h"

#include "model/larkmodel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <cmath>

// The result is compared with a Manhattan distance, so with the plain value of 5 a move of 3 right
// and 2 down already counts. The wide variant takes the platform's drag distance but at least 15:
// a platform value of 10 gives 15, one of 20 gives 20.
int LarkGridCore::dragThreshold() const
{
    return m_wideDragThreshold ? std::max(15, QApplication::startDragDistance()) : 5;
}

// Keeps the order of the list and the first of any repeats, because dropEvent inserts columns in
// this order. Pieces that are not decimal numbers, are zero or overflow are skipped without
// failing the rest: "12, 7,x,0,12" gives 12 and 7.
QList<LarkGid> LarkGridCore::parseFolderGids(const QByteArray &data, const LarkModel *model)
{
    QList<LarkGid> out;
    QSet<LarkGid> seen;
    for (const QByteArray &piece : data.split(',')) {
        bool ok = false;
        const LarkGid gid = piece.trimmed().toULongLong(&ok, 10);
        if (!ok || gid == 0 || seen.contains(gid))
            continue;
        // Without a model the gids are taken as they are; with one, a gid it has no folder for is
        // dropped.
        if (model && !model->folder(gid))
            continue;
        seen.insert(gid);
        out.append(gid);
    }
    return out;
}

// The caller owns the returned object until it passes it on, as dragOutOfWidget does to its QDrag.
// The ids travel as comma-separated decimal text, such as "5,9".
QMimeData *LarkGridCore::makeItemsMimeData(const QList<LarkRowId> &items, const LarkModel *model)
{
    QStringList numbers;
    numbers.reserve(items.size());
    for (LarkRowId id : items)
        numbers.append(QString::number(id));
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(ItemsMimeType), numbers.join(QLatin1Char(',')).toUtf8());
    // Plain text is added for the first item alone, and left out when there is no model, no item
    // or no such node.
    if (const LarkNode *first = model && !items.isEmpty() ? model->item(items.first()) : nullptr)
        mime->setText(first->text);
    return mime;
}

void LarkGridCore::beginItemMove()
{
    // A press that was waiting to become an edit selects its item now, since it has turned into a
    // move. The gid is cleared afterwards because selectOnly still needs it.
    if (m_pendingEditGid != 0)
        selectOnly(m_pendingEditGid, m_pendingEditRow, m_pendingEditColumn);
    m_pendingEditGid = 0;
    m_itemMoveActive = true;
    m_selectOnRelease = false;
}

// ---- moves of a press -----------------------------------------------------------------

// The item move inside the grid starts once the pointer has gone far enough;
// from then on the view tracks the target and paints the mark.
bool LarkGridCore::startItemMove(QMouseEvent *event, QPoint pos)
{
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (m_pressedGid == 0 || !leftHeld || m_pressWithModifier || m_itemMoveActive
        || m_resizingColumn >= 0 || (pos - m_pressPos).manhattanLength() < dragThreshold())
        return false;
    beginItemMove();
    setCursor(Qt::SizeAllCursor);
    update();
    return true;
}

// Leaving the widget with a pressed item hands the selection to a Qt drag, so
// that other widgets can take the items; inside the widget no such drag starts.
bool LarkGridCore::dragOutOfWidget(QMouseEvent *event, QPoint pos)
{
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    // A press held with a modifier or an armed column gesture rules out an item drag, and a
    // pointer still inside the widget leaves the press to startItemMove.
    if (m_pressedGid == 0 || !leftHeld || m_pressWithModifier || columnGestureArmed()
        || rect().contains(pos) || (pos - m_pressPos).manhattanLength() < dragThreshold())
        return false;
    // The move inside the grid ends here, along with its drop mark, so that one press does not
    // drive two drags at once.
    if (m_itemMoveActive) {
        clearDropIndicator();
        m_itemMoveActive = false;
        update();
    }
    const QList<LarkRowId> items = selectedOrCurrentItems();
    if (items.isEmpty())
        return false;

    auto *drag = new QDrag(this);
    drag->setMimeData(makeItemsMimeData(items, m_model));
    unsetCursor();
    // Press state is settled before exec, which blocks until the drop is over; the mouse release
    // ends the Qt drag and does not arrive here as a normal release. The dragged items were
    // collected above, so this selection change does not alter them.
    if (m_pendingEditGid != 0)
        selectOnly(m_pendingEditGid, m_pendingEditRow, m_pendingEditColumn);
    m_selectOnRelease = false;
    resetPressState();

    // The drop runs other widgets' code in a nested event loop, which may
    // close the document or this view; nothing is touched once it is gone.
    const QPointer<LarkGridCore> self(this);
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    if (!self)
        return true;
    m_pressedGid = 0;
    m_itemMoveActive = false;
    resetPressState();
    // No target took the items, so focus returns to the grid and a lone current item is announced
    // again.
    if (action == Qt::IgnoreAction) {
        setFocus(Qt::OtherFocusReason);
        if (m_currentItemGid != 0 && m_selectedGids.size() <= 1)
            emit itemSelected(m_currentItemGid);
    }
    return true;
}

// ---- folder drops ------------------------------------------------------------------------

void LarkGridCore::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(FolderMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The position is not checked here. dropEvent decides between body and columns and may still
// ignore a drop that was accepted on the way.
void LarkGridCore::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(FolderMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

// With fromFirstFolder set, column 0 and the home and Gantt columns are left out. Otherwise all
// columns are walked and just those with a zero gid are skipped, so the special column values stay
// in the list.
QList<LarkGid> LarkGridCore::columnFolderGids(const QList<GridColumn> &columns, bool fromFirstFolder) const
{
    QList<LarkGid> gids;
    for (qsizetype i = fromFirstFolder ? 1 : 0; i < columns.size(); ++i) {
        const qint64 g = columns.at(i).folderGid;
        if (fromFirstFolder ? (g == GridColumn::HomeFolderColumn || g == GridColumn::GanttColumn) : g == 0)
            continue;
        gids.append(LarkGid(g));
    }
    return gids;
}

void LarkGridCore::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(FolderMimeType)) || !m_model) {
        event->ignore();
        return;
    }
    const QList<LarkGid> gids = parseFolderGids(event->mimeData()->data(QLatin1String(FolderMimeType)), m_model);
    if (gids.isEmpty() || refuseEdit(0)) {
        event->ignore();
        return;
    }
    const int x = int(std::lround(event->position().x()));
    const int y = int(std::lround(event->position().y()));
    // A body drop must lie below the header and left of the item column's right edge; anything
    // else becomes a column insertion.
    const int itemRight = columnCount() > 0 ? columnX(0) + columnWidth(0) : width();
    if (acceptsFoldersOnBody() && y >= headerHeight() && x < itemRight) {
        emit folderDroppedOnBody(gids, rowAt(y));
        event->acceptProposedAction();
        return;
    }

    int e = columnInsertIndexAt(x);
    QList<GridColumn> copy = m_columns;
    for (LarkGid gid : gids) {
        int m = -1;
        // The search starts at 1 because column 0 holds the items and must stay first, which is
        // also why insert positions are clamped to at least 1.
        for (qsizetype i = 1; i < copy.size(); ++i) {
            if (copy.at(i).folderGid == qint64(gid)) {
                m = int(i);
                break;
            }
        }
        if (m >= 1) {
            // A folder already shown moves to the drop place instead of showing twice.
            const GridColumn moved = copy.takeAt(m);
            // Taking out a column left of the target shifts the target by one: moving column 2 to
            // index 4 inserts at 3.
            const int at = std::max(1, std::min(int(copy.size()), m < e ? e - 1 : e));
            copy.insert(at, moved);
            e = at;
        } else {
            GridColumn added;
            added.folderGid = qint64(gid);
            added.width = 100;
            added.textFlags = 129;
            const int at = std::max(1, std::min(int(copy.size()), e));
            copy.insert(at, added);
            e = at;
            m_expandedColumns.insert(gid);
        }
        // Stepping past the column just placed keeps several folders in their dropped order: two
        // new ones dropped at 3 land at 3 and 4.
        ++e;
    }
    const QList<LarkGid> newGids = columnFolderGids(copy, true);
    // The columns are in place before the signal goes out, so a listener that reads the grid sees
    // the new order.
    setColumns(copy);
    if (e > 0)
        ensureColumnVisible(std::max(1, std::min(columnCount() - 1, e)));
    emit columnOrderChanged(newGids);
    update();
    event->acceptProposedAction();
}

// ---- column resize and move ----------------------------------------------------------------

void LarkGridCore::beginColumnResize(int column, int x)
{
    // Both starting widths are stored so that applyColumnResize can work from the total distance
    // since the press.
    m_resizingColumn = column;
    m_resizePressX = x;
    m_resizeGuideX = x;
    m_resizeStartWidth = columnWidth(column);
    m_resizeNextStartWidth = columnWidth(column + 1);
    setCursor(Qt::SplitHCursor);
}

void LarkGridCore::armColumnMove(int column, QPoint pos)
{
    m_movingColumn = column;
    m_columnPressPos = pos;
    // Arming is not yet a move. columnGestureMove makes it active after 5 pixels, so a plain click
    // on a title reorders nothing.
    m_columnDropActive = false;
    m_columnDropIndex = -1;
    m_columnMoveTimer->start();
}

// A border drag changes the column and its right neighbour together: a fixed
// pair keeps its sum, a stretching neighbour takes up what is left.
void LarkGridCore::applyColumnResize(int d)
{
    // The caller has checked that a column follows c, so n is a valid index.
    const int c = m_resizingColumn;
    const int n = c + 1;
    const int w0 = m_resizeStartWidth;
    const int n0 = m_resizeNextStartWidth;
    const int m = m_columns.at(c).folderGid == GridColumn::GanttColumn ? 80 : 20;
    if (c == 0) {
        m_columns[0].width = std::max(w0 + d, itemColumnMinWidth());
    } else if (m_columns.at(c).width <= 0 && m_columns.at(n).width > 0) {
        m_columns[n].width = std::max(m, n0 - d);
    } else {
        const int w = std::max(m, w0 + d);
        if (m_columns.at(n).width <= 0) {
            m_columns[c].width = w;
        } else {
            const int total = w0 + n0;
            // With widths 100 and 60, a minimum of 20 and d = 60, the wanted 160 is cut to 140 and
            // the neighbour gets 20. If the pair is narrower than two minimums, both get the
            // minimum and the sum grows.
            m_columns[c].width = std::max(m, std::min(w, std::max(m, total - m)));
            m_columns[n].width = std::max(m, total - m_columns.at(c).width);
        }
    }
    if (m_folderColumnsShown)
        m_savedColumns = m_columns;
}

bool LarkGridCore::columnGestureMove(QMouseEvent *event, QPoint pos)
{
    if (m_resizingColumn >= 0) {
        if (m_resizingColumn <= columnCount() - 2) {
            // During the drag just the guide line moves, kept within the widget; widths change on
            // release.
            m_resizeGuideX = std::max(0, std::min(width(), pos.x()));
            update();
        }
        return true;
    }
    if (m_movingColumn < 0 || !(event->buttons() & Qt::LeftButton))
        return false;
    if (!m_columnDropActive) {
        if ((pos - m_columnPressPos).manhattanLength() < 5)
            return true;
        m_columnDropActive = true;
        m_columnMoveTimer->stop();
        setCursor(m_columnMoveCursor);
    }
    int index = columnCount();
    for (int i = 1; i < columnCount(); ++i) {
        const int w = columnWidth(i);
        // The pointer's side of a column's middle decides: for a column at 100 that is 80 wide, x
        // = 139 drops before it and 140 goes on to the next. Columns without width are skipped,
        // and past the last middle the index is columnCount().
        if (w > 0 && pos.x() < columnX(i) + w / 2) {
            index = i;
            break;
        }
    }
    m_columnDropIndex = std::max(1, index);
    setCursor(m_columnMoveCursor);
    update();
    return true;
}

bool LarkGridCore::columnGestureRelease(QMouseEvent *)
{
    if (m_resizingColumn >= 0) {
        if (m_resizeGuideX >= 0 && m_resizingColumn < columnCount() - 1) {
            applyColumnResize(m_resizeGuideX - m_resizePressX);
            relayout();
            updateScrollBar();
            update();
            emit columnWidthChanged();
        }
        m_resizeGuideX = -1;
        m_resizingColumn = -1;
        unsetCursor();
        update();
        emit columnOrderChanged(columnFolderGids(m_columns, false));
        return true;
    }
    if (m_movingColumn < 0)
        return false;
    // The gesture fields are cleared before setColumns and the signal run, so code called from
    // there finds no gesture in progress.
    const int e = std::exchange(m_movingColumn, -1);
    const int f = std::exchange(m_columnDropIndex, -1);
    const bool active = std::exchange(m_columnDropActive, false);
    m_columnMoveTimer->stop();
    unsetCursor();
    // Dropping column 2 at index 2 or 3 would leave it where it is, so both count as no move.
    if (active && f >= 1 && f != e && f != e + 1 && e >= 0 && e < columnCount()) {
        QList<GridColumn> copy = m_columns;
        const GridColumn moved = copy.takeAt(e);
        // The drop index was measured with the column still in place: moving column 1 to index 4
        // inserts at 3.
        copy.insert(std::min(f > e ? f - 1 : f, int(copy.size())), moved);
        setColumns(copy);
        emit columnOrderChanged(columnFolderGids(copy, true));
    }
    update();
    return true;
}
