#include "views/panel/larkviewpanel.h"
#include "commands/commandids.h"

#include "items/membership.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "views/viewhost.h"

#include <QPointer>
#include <QSet>

namespace {

// Marks a view as connected for one kind of handler; false when it was already.
bool wireOnce(QObject *view, const char *property)
{
    if (!view || view->property(property).toBool())
        return false;
    view->setProperty(property, true);
    return true;
}

// The commands a calendar view's add actions run: a new tickler entry and a
// new appointment, each by its dialog.
constexpr int kAddTicklerCommand = CommandIds::TL_TICKLERS;
constexpr int kAddAppointmentCommand = CommandIds::CAL_ADD_APPT;

// An add action that runs a command of the program around the panel.
std::function<void()> commandAction(LarkViewPanel *panel, int commandId)
{
    const QPointer<LarkViewPanel> guarded(panel);
    return [guarded, commandId] {
        if (guarded && guarded->viewHost())
            guarded->viewHost()->runCommand(commandId);
    };
}

} // namespace

void LarkViewPanel::wireEditRefusals(LarkGridCore *view)
{
    if (!view || !wireOnce(view, "_lkEditRefusalsWired"))
        return;
    connect(view, &LarkGridCore::editRefused, this,
            [this](const QString &reason) { emit statusMessage(reason, 3000); });
}

void LarkViewPanel::wireOutlineView(LarkOutlineView *view, const OutlineViewWiring &options)
{
    if (!wireOnce(view, "_lkOutlineViewWired"))
        return;
    wireEditRefusals(view);
    if (options.autoOpen)
        wireAutoOpenSelection(view, false);
    connect(view, &LarkGridCore::itemDoubleClicked, this, &LarkViewPanel::onItemDoubleClicked);
    connect(view, &LarkGridCore::editRequested, this, &LarkViewPanel::onEditRequested);
    wireOutlineEditRequests(view, options.addAction, options.addActionForTopLevelSiblings);
    wireDeleteRequests(view);
    connect(view, &LarkOutlineView::folderRenameCommitted, this, &LarkViewPanel::folderRenameCommitted);
    if (options.dateLabels)
        connect(view, &LarkOutlineView::dateLabelClicked, this,
                [this, view](LarkGid gid) { onDateLabelClicked(gid, view); });
    // Item drags inside the view are applied by the panel as one edit; items
    // crossing sections or coming from other views only with folder drops.
    if (options.folderDrops) {
        wireDragAndDrop(view);
    } else {
        const QPointer<LarkOutlineView> guarded(view);
        view->setItemDragHandler([this, guarded](const ItemDragMove &move, ItemDragResult *result) {
            return guarded && applyItemDrag(guarded, move, result);
        });
    }
    if (options.afterDrag)
        connect(view, &LarkOutlineView::itemDragMoved, this,
                [view, after = options.afterDrag](LarkGid) { after(view); });
    wireCollapsePersistence(view);
    // A click on a pop-up cell opens it as a double click does.
    connect(view, &LarkGridCore::popupCellClicked, this, &LarkViewPanel::onItemDoubleClicked);
    wireCheckmarkToggles(view);
    connect(view, &LarkGridCore::columnTitleClicked, this,
            [this, view, menu = options.columnTitleMenu](QPoint globalPos) {
                m_lastFocusedView = view;
                if (menu)
                    emit columnTitleMenuRequested(globalPos);
            });
    if (options.contextMenu)
        connect(view, &LarkGridCore::contextMenuRequested, this,
                [this](QPoint globalPos) { emit outlineContextMenuRequested(globalPos); });
}

void LarkViewPanel::wireCalendarOutlineViews(LarkCalendarView *calendar)
{
    if (!calendar)
        return;
    // The calendar surface answers the date labels of both views already.
    if (LarkOutlineView *day = calendar->appointmentView()) {
        OutlineViewWiring wiring;
        wiring.addAction = commandAction(this, kAddAppointmentCommand);
        wiring.addActionForTopLevelSiblings = true;
        wiring.autoOpen = true;
        wiring.contextMenu = true;
        wireOutlineView(day, wiring);
    }
    if (LarkOutlineView *tickler = calendar->ticklerView()) {
        OutlineViewWiring wiring;
        wiring.addAction = commandAction(this, kAddTicklerCommand);
        wiring.folderDrops = true;
        wiring.autoOpen = true;
        wiring.contextMenu = true;
        wireOutlineView(tickler, wiring);
        // The tickler's title row carries its add button, the search box and
        // the band's buttons.
        tickler->setNotepadHeaderMode(true);
        tickler->setFilterButton(true, false);
        wireHeaderBand(tickler);
    }
}

void LarkViewPanel::wireCollapsePersistence(LarkOutlineView *view)
{
    if (!wireOnce(view, "_lkCollapsePersistenceWired"))
        return;
    const QPointer<LarkOutlineView> guarded(view);
    view->setCollapseHandler([this, guarded](const QList<QPair<LarkGid, bool>> &changes) {
        return guarded && setItemsCollapsed(guarded, changes);
    });
    connect(view, &LarkOutlineView::itemCollapseChanged, this,
            [this, view](LarkGid gid, bool collapsed) { onItemCollapseChanged(view, gid, collapsed); });
}

// The view asks for items to fold or unfold; the file follows at once, so
// that the outline opens the same way next time. Folding is no edit of the
// content: the user's undo stays.
bool LarkViewPanel::setItemsCollapsed(LarkOutlineView *view, const QList<QPair<LarkGid, bool>> &changes)
{
    if (!m_document)
        return false;
    LarkEdit edit(*m_document, LarkEdit::KeepsUndo);
    for (const auto &change : changes)
        edit.setItemFlag(change.first, LarkEdit::Collapsed, change.second);
    if (!edit.isOk() || !edit.commit()) {
        emit statusMessage(tr("Could not save the collapse state. The item is shown as before."), 5000);
        return false;
    }
    // The view that folded the item shows it already: the announcement is
    // for the other views, so this panel's count of unshown changes stays
    // (a phone book shows the outline in a second view as well).
    if (view == m_mainView && m_panelMode != PanelPhonebook && m_changesSinceRefresh <= 1)
        catchUpWithDocument();
    return true;
}

// A view that flipped the item's flag in the model itself reports it; the
// flag goes back to what the file holds and the fold is made as an edit, so
// a refused write leaves the item as it was.
void LarkViewPanel::onItemCollapseChanged(LarkOutlineView *view, LarkGid gid, bool collapsed)
{
    if (!m_document || !m_document->model().item(gid))
        return;
    m_document->setItemsCollapsedInViews({{gid, !collapsed}});
    if (setItemsCollapsed(view, {{gid, collapsed}}))
        return;
    view->refreshItems({gid});
}

void LarkViewPanel::onItemsMovedToFolder(LarkOutlineView *view, LarkGid sourceFolder, LarkGid targetFolder,
                                         const QList<LarkGid> &items, LarkGid insertAfter)
{
    if (!m_document || !view || items.isEmpty() || sourceFolder == targetFolder)
        return;
    if (!m_document->moveItemsToFolder(sourceFolder, targetFolder, items, insertAfter))
        return;
    view->refresh();
    view->update();
}

void LarkViewPanel::onItemsLinkedToFolder(LarkOutlineView *view, LarkGid targetFolder, const QList<LarkGid> &items,
                                          LarkGid targetItem, LarkGid sourceFolder)
{
    Q_UNUSED(targetItem);
    Q_UNUSED(sourceFolder);
    if (!m_document || targetFolder == 0 || items.isEmpty())
        return;
    // A dropped item whose ancestor is dropped too takes the folder through it.
    const QList<LarkGid> outermost = outermostItems(m_document->model(), items);
    if (outermost.isEmpty() || !m_document->assignItemsToFolder(targetFolder, outermost, false))
        return;
    if (view) {
        view->refresh();
        if (view->rowOf(outermost.first()) >= 0)
            view->setCurrentItem(outermost.first());
        view->setFocus(Qt::OtherFocusReason);
        view->update();
    }
}
