// Item > Move Items > Up and Down: the selection moves one step as a block.
// In an outline a step is the neighbouring sibling, or the neighbour in the
// folder's own top-level order, or the next folder group; in the calendar's
// day view and tickler a timed entry moves one time slot. All the writes of
// one command are one edit: a failure leaves the model and the file as they
// were.

#include "app/mainwindow.h"

#include "commands/commandids.h"
#include "commands/commandtable.h"
#include "items/values/datetimevalue.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/larkrowid.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QScopeGuard>
#include <QSet>

namespace {

// The last minute an appointment may end at: the last five-minute slot of the day.
constexpr int kMoveLastEndMinute = 1435;

int moveSlotOfMinute(int minute)
{
    return minute / 5 + 1;
}

// The start of the item's value in the folder in minutes after midnight, or
// -1; the value's date goes to date (ISO form) when it has one. The slots of
// the details come before the times of the text.
int moveStartMinute(const LarkModel &model, LarkGid gid, LarkGid folder, QString *date)
{
    const LarkNode *node = model.item(gid);
    if (!node)
        return -1;
    const QString text = node->folderValues.value(folder).toString();
    const QDate day = parseDateValue(text);
    if (date)
        *date = day.isValid() ? day.toString(Qt::ISODate) : QString();
    const FolderValueDetails details = model.folderValueDetails(gid, folder);
    if (details.start_time > 0)
        return (details.start_time - 1) * 5;
    QDate parsed;
    QTime start;
    QTime end;
    if (parseDateTimeValue(text, parsed, start, end) && start.isValid()) {
        if (date)
            *date = parsed.toString(Qt::ISODate);
        return start.hour() * 60 + start.minute();
    }
    return -1;
}

bool moveHasTimedValue(const LarkModel &model, LarkGid gid, LarkGid folder)
{
    const LarkNode *node = model.item(gid);
    if (!node)
        return false;
    QDate date;
    QTime start;
    QTime end;
    if (!parseDateTimeValue(node->folderValues.value(folder).toString(), date, start, end))
        return false;
    return start.isValid() || model.folderValueDetails(gid, folder).start_time > 0;
}

// The folder's top-level list without entries whose item is gone or holds
// nothing there (the blank entries a day collects), and with the top-level
// items the view shows in the folder's group that it lacks, after its entries
// in the order of their rows: so an appointment and its neighbour at the same
// time are both in it, in the order the day shows them.
QList<LarkGid> moveCompletedList(const LarkModel &model, const LarkOutlineView *view, LarkGid folder, bool *changed)
{
    QList<LarkGid> list = model.tliItemsPruned(folder, changed);
    // The day's rows are few, the folder's list may hold years of entries:
    // the rows' items are looked for in the list, not the other way round.
    QList<LarkGid> shown;
    QSet<LarkGid> missing;
    for (int r = 0; r < view->rowCount(); ++r) {
        const LarkRowId id = view->rowId(r);
        if (isSentinelRowId(id) || view->folderOfRow(r) != folder)
            continue;
        if (const LarkNode *n = model.item(LarkGid(id)); n && n->par == 0 && !missing.contains(n->gid)) {
            shown.append(n->gid);
            missing.insert(n->gid);
        }
    }
    for (qsizetype i = 0; i < list.size() && !missing.isEmpty(); ++i)
        missing.remove(list.at(i));
    for (LarkGid gid : std::as_const(shown)) {
        if (missing.contains(gid)) {
            list.append(gid);
            *changed = true;
        }
    }
    return list;
}

// Puts the item at position in the folder's list (taken out of it first);
// false when the list stays as it was.
bool moveStoreList(LarkEdit &edit, LarkGid folder, QList<LarkGid> list, qsizetype oldIndex, qsizetype position,
                   LarkGid gid, bool pruned)
{
    position = qBound(qsizetype(0), position, list.size());
    list.insert(position, gid);
    if (!pruned && position == oldIndex)
        return false;
    return edit.setTopLevelItems(folder, list);
}

// In the folder's list the item goes before the first entry starting at its
// new time on its date when it moves later, after the last such entry when
// it moves earlier, else it keeps its place.
bool movePlaceByStartTime(LarkEdit &edit, const LarkOutlineView *view, LarkGid gid, LarkGid folder, int newStart,
                          int step)
{
    const LarkModel &model = edit.model();
    bool pruned = false;
    QList<LarkGid> list = moveCompletedList(model, view, folder, &pruned);
    const qsizetype oldIndex = list.indexOf(gid);
    if (oldIndex >= 0)
        list.removeAt(oldIndex);
    QString date;
    moveStartMinute(model, gid, folder, &date);
    qsizetype position = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // An entry stored on another day is passed over by its text alone:
        // the folder's list holds every day's entries.
        const LarkNode *other = model.item(list.at(i));
        const QString otherText = other ? other->folderValues.value(folder).toString() : QString();
        if (otherText.size() >= 10 && otherText.at(4) == QLatin1Char('-') && otherText.at(7) == QLatin1Char('-')
            && QStringView(otherText).left(10) != date)
            continue;
        QString otherDate;
        if (moveStartMinute(model, list.at(i), folder, &otherDate) != newStart || otherDate != date)
            continue;
        if (step > 0) {
            position = i;
            break;
        }
        position = i + 1;
    }
    if (position < 0)
        position = oldIndex >= 0 ? oldIndex : list.size();
    return moveStoreList(edit, folder, list, oldIndex, position, gid, pruned);
}

bool movePlaceNextTo(LarkEdit &edit, const LarkOutlineView *view, LarkGid gid, LarkGid folder, LarkGid neighbour,
                     bool after)
{
    const LarkModel &model = edit.model();
    const LarkNode *a = model.item(gid);
    const LarkNode *b = model.item(neighbour);
    if (!a || !b || gid == neighbour || a->par != 0 || b->par != 0)
        return false;
    bool pruned = false;
    QList<LarkGid> list = moveCompletedList(model, view, folder, &pruned);
    const qsizetype oldIndex = list.indexOf(gid);
    if (oldIndex >= 0)
        list.removeAt(oldIndex);
    qsizetype position = list.indexOf(neighbour);
    if (position < 0)
        position = oldIndex >= 0 ? oldIndex : list.size();
    else if (after)
        position = qMin(position + 1, list.size());
    return moveStoreList(edit, folder, list, oldIndex, position, gid, pruned);
}

// Every timed value of the item in a date folder moves by minutes, when it
// neither starts before earliest nor ends past the day's last slot.
bool moveShiftItemTimes(LarkEdit &edit, const LarkOutlineView *view, LarkGid gid, int minutes, int earliest,
                        bool reorderByTime)
{
    const LarkNode *node = edit.model().item(gid);
    if (!node)
        return false;
    const GidMap<QVariant> values = node->folderValues;
    bool moved = false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const LarkGid folder = it.key();
        const LarkFolder *f = edit.model().folder(folder);
        if (!f || f->effectiveType() != LarkFolder::Date)
            continue;
        const QString text = it.value().toString();
        FolderValueDetails details = edit.model().folderValueDetails(gid, folder);
        QDate date;
        QTime start;
        QTime end;
        int from = -1;
        int to = -1;
        if (parseDateTimeValue(text, date, start, end) && date.isValid() && start.isValid() && end.isValid()) {
            from = start.hour() * 60 + start.minute();
            to = end.hour() * 60 + end.minute();
        } else {
            date = parseDateValue(text);
            if (date.isValid() && details.start_time > 0 && details.start_time < details.end_time) {
                from = (details.start_time - 1) * 5;
                to = (details.end_time - 1) * 5;
            }
        }
        if (from < 0 || from >= to || from + minutes < earliest || to + minutes > kMoveLastEndMinute)
            continue;
        from += minutes;
        to += minutes;
        const QLatin1Char zero('0');
        const QString moved_text = QStringLiteral("%1 %2:%3-%4:%5")
                                       .arg(date.toString(Qt::ISODate))
                                       .arg(from / 60, 2, 10, zero)
                                       .arg(from % 60, 2, 10, zero)
                                       .arg(to / 60, 2, 10, zero)
                                       .arg(to % 60, 2, 10, zero);
        details.start_time = moveSlotOfMinute(from);
        details.end_time = moveSlotOfMinute(to);
        if (!edit.setFolderValue(gid, folder, QVariant(moved_text), details))
            continue;
        moved = true;
        if (reorderByTime)
            movePlaceByStartTime(edit, view, gid, folder, from, minutes);
    }
    return moved;
}

// A top-level appointment next to one starting at the same time on the same
// day only changes places with it.
bool moveReorderSameTime(LarkEdit &edit, const LarkOutlineView *view, LarkGid gid, bool down)
{
    const int row = view->rowOf(gid);
    const LarkGid folder = row >= 0 ? view->folderOfRow(row) : 0;
    if (folder == 0)
        return false;
    const LarkModel &model = edit.model();
    LarkGid neighbour = 0;
    for (int r = down ? row + 1 : row - 1; r >= 0 && r < view->rowCount() && neighbour == 0; r += down ? 1 : -1) {
        const LarkRowId id = view->rowId(r);
        if (isSentinelRowId(id) || view->folderOfRow(r) != folder)
            continue;
        if (const LarkNode *n = model.item(LarkGid(id)); n && n->par == 0)
            neighbour = n->gid;
    }
    if (neighbour == 0)
        return false;
    QString date;
    QString otherDate;
    const int start = moveStartMinute(model, gid, folder, &date);
    const int otherStart = moveStartMinute(model, neighbour, folder, &otherDate);
    if (start < 0 || otherStart < 0 || start != otherStart || date != otherDate)
        return false;
    return movePlaceNextTo(edit, view, gid, folder, neighbour, down);
}

// Sub-items of appointments move among their siblings as the rows show them.
bool moveReorderSubItems(LarkEdit &edit, const LarkOutlineView *view, const QList<LarkGid> &gids, bool down)
{
    bool moved = false;
    for (qsizetype i = 0; i < gids.size(); ++i) {
        const LarkGid gid = gids.at(down ? gids.size() - 1 - i : i);
        const LarkNode *node = edit.model().item(gid);
        const int row = view->rowOf(gid);
        if (!node || node->par == 0 || row < 0)
            continue;
        const LarkGid folder = view->folderOfRow(row);
        for (int r = down ? row + 1 : row - 1; r >= 0 && r < view->rowCount(); r += down ? 1 : -1) {
            const LarkRowId id = view->rowId(r);
            const LarkNode *other = isSentinelRowId(id) ? nullptr : edit.model().item(LarkGid(id));
            if (!other || view->folderOfRow(r) != folder)
                continue;
            if (other->par == node->par) {
                const LarkGid target = other->gid;
                moved = edit.moveItemNextToSibling(gid, target, down) || moved;
                break;
            }
            if (other->lvl <= node->lvl)
                break;
        }
    }
    return moved;
}

// The folder's own order of its top-level items; a folder that keeps none
// shows them as the view's rows of its group do.
QList<LarkGid> moveFolderOrder(const LarkModel &model, const LarkOutlineView *view, LarkGid folder)
{
    const QList<LarkGid> &stored = model.tliItems(folder);
    if (!stored.isEmpty())
        return stored;
    QList<LarkGid> shown;
    for (int r = 0; r < view->rowCount(); ++r) {
        const LarkRowId id = view->rowId(r);
        if (isSentinelRowId(id) || view->folderOfRow(r) != folder)
            continue;
        if (const LarkNode *n = model.item(LarkGid(id)); n && n->par == 0)
            shown.append(n->gid);
    }
    return shown;
}

// One outline step of the item: among its siblings, in its folder's own
// top-level order, or into the neighbouring folder group.
bool moveOutlineStep(LarkEdit &edit, LarkDocument &document, const LarkOutlineView *view, LarkGid gid, bool up)
{
    const int row = view->rowOf(gid);
    const LarkNode *node = edit.model().item(gid);
    if (row < 0 || !node)
        return false;
    // A notepad without folder sections shows the outline itself: the item
    // moves among its siblings there, as a sub-item does.
    const LarkGid folder = view->folderOfRow(row);
    const QList<LarkGid> list =
        node->par == 0 && folder != 0 ? moveFolderOrder(edit.model(), view, folder) : QList<LarkGid>();
    if (node->par != 0 || list.isEmpty())
        return up ? edit.moveItemUp(gid) : edit.moveItemDown(gid);
    const qsizetype n = list.indexOf(gid);
    if (n < 0)
        return false;
    const qsizetype to = up ? n - 1 : n + 1;
    if (to >= 0 && to < list.size()) {
        QList<LarkGid> order = list;
        order.swapItemsAt(n, to);
        return edit.setTopLevelItems(folder, order);
    }
    if (view->viewFolders().size() < 2)
        return false;
    return document.moveItemsToAdjacentFolder(folder, view->viewFolders(), {gid}, up);
}

} // namespace

void MainWindow::registerMoveItemCommandRows()
{
    registerCommandRow(CommandIds::IT_MOVEUP, [this] { onMoveItemUp(); });
    registerCommandRow(CommandIds::IT_MOVEDOWN, [this] { onMoveItemDown(); });
}

void MainWindow::onMoveItemUp()
{
    moveSelectedItems(true);
}

void MainWindow::onMoveItemDown()
{
    moveSelectedItems(false);
}

void MainWindow::moveSelectedItems(bool up)
{
    if (m_moveRunning)
        return;
    m_moveRunning = true;
    const auto release = qScopeGuard([this] { m_moveRunning = false; });

    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = activeViewPanel();
    LarkDocument *document = window ? window->document() : nullptr;
    LarkOutlineView *view = moveTargetView(panel);
    if (!document || !view)
        return;
    const LarkGid current = view->currentItem();
    QList<LarkGid> gids;
    for (LarkRowId id : view->selectedItems())
        gids.append(LarkGid(id));
    if (gids.isEmpty() && current != 0)
        gids.append(current);
    if (LarkCellEditor *editor = panel->cellEditor(); editor && editor->isEditing())
        editor->commit(true);
    if (gids.isEmpty())
        return;

    const bool down = !up;
    const int mode = int(view->outlineMode());
    const bool calendar = mode == OutlineTickler || mode == OutlineDay;
    // Every move is its own undo step: kept out of the undo, it would be
    // taken back by the undo of whatever edit came before it.
    LarkEdit edit(*document);
    bool changed = false;
    QList<LarkGid> subItems;
    QList<LarkGid> untimed;
    const int step = up ? -m_options.calSlotInterval : m_options.calSlotInterval;
    const int earliest = mode == OutlineDay ? m_options.startOfDay.hour() * 60 : 0;
    // A block keeps its inner order: the item in front moves first.
    for (qsizetype i = 0; i < gids.size(); ++i) {
        const LarkGid gid = gids.at(up ? i : gids.size() - 1 - i);
        if (!calendar) {
            changed = moveOutlineStep(edit, *document, view, gid, up) || changed;
            continue;
        }
        const LarkNode *node = document->model().item(gid);
        if (mode == OutlineDay) {
            if (node && node->par != 0) {
                subItems.append(gid);
                continue;
            }
            if (moveReorderSameTime(edit, view, gid, down)) {
                changed = true;
                continue;
            }
            changed = moveShiftItemTimes(edit, view, gid, step, earliest, true) || changed;
            continue;
        }
        const int row = view->rowOf(gid);
        const LarkGid folder = row >= 0 ? view->folderOfRow(row) : 0;
        if (moveHasTimedValue(document->model(), gid, folder))
            changed = moveShiftItemTimes(edit, view, gid, step, earliest, false) || changed;
        else
            untimed.append(gid);
    }
    if (!subItems.isEmpty())
        changed = moveReorderSubItems(edit, view, subItems, down) || changed;
    for (qsizetype i = 0; i < untimed.size(); ++i)
        changed = moveOutlineStep(edit, *document, view, untimed.at(up ? i : untimed.size() - 1 - i), up) || changed;

    if (!edit.isOk() || (changed && !edit.commit())) {
        DialogMessage::warning(this, tr("Move Items"), tr("Could not move the items. Nothing was changed."),
                               DialogMessage::Ok);
        return;
    }
    if (!changed)
        return;
    // The view shows the moved rows at once, keeps the item the user was on
    // and takes the keys for the next step.
    view->refreshForChange(document->lastChange());
    const LarkGid keep = current != 0 ? current : gids.first();
    if (view->rowOf(keep) >= 0) {
        const QSignalBlocker blocker(view);
        view->setCurrentItem(keep);
    }
    view->setFocus(Qt::OtherFocusReason);
    view->update();
}
