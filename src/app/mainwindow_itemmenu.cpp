/*
 * Works out one acting view and one current item, then derives the enabled states from them. The
 * panel's focused view comes first, then its current view, and a calendar's embedded list steps in
 * when that view has no current item. The item's node and level decide the simple commands, while
 * the move commands examine the whole selection. Missing windows, documents, panels or views are
 * carried along as null, so the code still reaches each command and turns off those that need an
 * item.
 */
#include "app/mainwindow.h"

#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/panel/outlinehelpers.h"

#include <QAction>
#include <QHash>

#include <algorithm>

// The Item menu's states: which item commands apply to the item the user is acting
// on, which in the calendar may sit in its tickler or day view.

namespace {

bool hasCurrentOrSelection(const LarkGridCore *view)
{
    return view && (view->currentItem() != 0 || !view->selectedGids().isEmpty());
}

// Without a selection the current item counts as one, so the result is 0 only when the view is
// missing or has neither.
int selectionCount(const LarkGridCore *view)
{
    if (!view)
        return 0;
    const int selected = int(view->selectedGids().size());
    return selected > 0 ? selected : (view->currentItem() != 0 ? 1 : 0);
}

// The positions of a folder's top-level items, built once per folder and opening.
class TopLevelPositions
{
public:
    // Holds the model by reference and caches what it reads, so an instance must not outlive the
    // model or be kept across a change to the item order.
    explicit TopLevelPositions(const LarkModel &model) : m_model(model) {}
    // -1 when the item is not among them; -2 when the folder has none.
    int positionOf(LarkGid folder, LarkGid item)
    {
        auto it = m_positions.find(folder);
        if (it == m_positions.end()) {
            QHash<LarkGid, int> positions;
            const QList<LarkGid> &list = m_model.tliItems(folder);
            positions.reserve(list.size());
            for (int i = 0; i < list.size(); ++i)
                positions.insert(list.at(i), i);
            // The folder's map and its size are stored together on the first lookup, even for an
            // empty folder, so later lookups do not walk the list again.
            it = m_positions.insert(folder, positions);
            m_sizes.insert(folder, int(list.size()));
        }
        if (m_sizes.value(folder) == 0)
            return -2;
        return it->value(item, -1);
    }
    // Gives 0 for a folder that positionOf has not been asked about yet, so call positionOf first.
    int sizeOf(LarkGid folder) const { return m_sizes.value(folder); }

private:
    const LarkModel &m_model;
    QHash<LarkGid, QHash<LarkGid, int>> m_positions;
    QHash<LarkGid, int> m_sizes;
};

} // namespace

void MainWindow::refreshItemMenu()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    if (!view && panel)
        view = panel->currentView();
    LarkCalendarView *calendar = nullptr;
    // A calendar shown on the right wins over the panel's own mode. The main calendar counts only
    // while the panel is in calendar mode.
    if (panel)
        calendar = panel->isRightCalendarShown() ? panel->rightCalendarView()
                                                 : (panel->panelMode() == PanelCalendar ? panel->calendarView() : nullptr);

    LarkGridCore *embedded = nullptr;
    if (calendar) {
        // The tickler is tried first, so it wins when both embedded lists have a current item or a
        // selection.
        for (LarkGridCore *candidate : {static_cast<LarkGridCore *>(calendar->ticklerView()),
                                        static_cast<LarkGridCore *>(calendar->appointmentView())})
            if (!embedded && hasCurrentOrSelection(candidate))
                embedded = candidate;
    }
    if (embedded && (!view || view->currentItem() == 0))
        view = embedded;
    LarkGid item = view ? view->currentItem() : 0;
    // Still needed after the switch above: a tickler with a selection but no current item becomes
    // the view, and the item may then come from the day view.
    if (item == 0 && calendar) {
        if (calendar->ticklerView() && calendar->ticklerView()->currentItem() != 0)
            item = calendar->ticklerView()->currentItem();
        else if (calendar->appointmentView())
            item = calendar->appointmentView()->currentItem();
    }
    const LarkNode *node = item != 0 && document ? document->model().item(item) : nullptr;
    const int level = node ? node->lvl : 0;

    QList<LarkGid> selection;
    if (view) {
        for (LarkRowId id : view->selectedItems())
            selection.append(LarkGid(id));
        if (selection.isEmpty() && view->currentItem() != 0)
            selection.append(view->currentItem());
    }

    const auto enable = [this](CommandId id, bool on) {
        if (QAction *action = commandAction(id))
            setCommandActionEnabled(action, on);
    };
    enable(CommandIds::IT_ADD, window != nullptr);
    enable(CommandIds::IT_ADDRIGHT, window != nullptr);
    enable(CommandIds::IT_ADDLEFT, node && level > 1);
    // Null for a view that is no outline. Folders then stay 0 below, and the sibling links alone
    // decide the moves.
    const auto *outline = qobject_cast<const LarkOutlineView *>(view);
    const bool canIndent = node && hasItemAbove(document, outline, item);

    bool up = false;
    bool down = false;
    if (node && document && view && !selection.isEmpty()) {
        const int mode = outline ? int(outline->outlineMode()) : 0;
        // In these two modes both directions are offered without looking at positions.
        if (mode == OutlineTickler || mode == OutlineDay) {
            up = down = true;
        } else {
            TopLevelPositions positions(document->model());
            // Up and down each turn on as soon as one selected item can go that way, so the loop
            // may stop once both are on.
            for (LarkGid g : std::as_const(selection)) {
                const int row = view->rowOf(g);
                const LarkGid folder = row >= 0 && outline ? outline->folderOfRow(row) : 0;
                const LarkNode *n = document->model().item(g);
                // Only top-level items follow a folder's own order; sub-items move among their siblings.
                const int p = folder != 0 && n && n->par == 0 ? positions.positionOf(folder, g) : -2;
                if (p != -2) {
                    // In a folder of three, position 0 can go down and position 2 up; going past
                    // either end needs an adjoining section of another folder. An item missing
                    // from the list has -1 and enables neither.
                    up = up || p > 0 || (p == 0 && adjoinsOtherFolderSection(outline, g, true));
                    down = down
                        || (p >= 0 && (p + 1 < positions.sizeOf(folder) || adjoinsOtherFolderSection(outline, g, false)));
                } else if (n) {
                    // A prv that equals the parent is no sibling to move past, so such an item
                    // cannot go up.
                    up = up || (n->prv != 0 && n->prv != n->par);
                    down = down || n->sis != 0;
                }
                if (up && down)
                    break;
            }
        }
    }
    enable(CommandIds::IT_MOVEUP, up);
    enable(CommandIds::IT_MOVEDOWN, down);
    enable(CommandIds::IT_MOVELEFT, node && level > 1);
    enable(CommandIds::IT_MOVERIGHT, canIndent);

    // The largest count among the panel's current view and both embedded lists decides. Two items
    // selected in the tickler turn off Split and Info even when the current view has just one.
    int count = panel ? selectionCount(panel->currentView()) : 0;
    if (calendar)
        count = std::max({count, selectionCount(calendar->ticklerView()), selectionCount(calendar->appointmentView())});
    enable(CommandIds::IT_SPLIT, node && count <= 1);
    enable(CommandIds::IT_INFO, node && count <= 1);
    // One item joins its next sibling.
    enable(CommandIds::IT_JOIN, node && (count > 1 || node->sis != 0));
    if (QAction *sticky = commandAction(CommandIds::IT_SELECT_STICKY))
        sticky->setChecked(view && view->stickySelect());
}
