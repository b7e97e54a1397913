// Typing an outline: the views' insert, indent and outdent requests become
// one undoable edit each, and the editor opens on the item that the edit
// leaves current, one event-loop turn later.

#include "views/panel/larkviewpanel.h"
#include "model/wellknownfolders.h"

#include "items/insertitems.h"
#include "items/relevelitems.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/outlinerows.h"
#include "widgets/dialogmessage.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

void LarkViewPanel::wireOutlineEditRequests(LarkOutlineView *view)
{
    wireOutlineEditRequests(view, {}, false);
}

void LarkViewPanel::wireOutlineEditRequests(LarkOutlineView *view, const std::function<void()> &addAction,
                                            bool addActionForTopLevelSiblings)
{
    if (!view || view->property("_lkOutlineEditRequestsWired").toBool())
        return;
    view->setProperty("_lkOutlineEditRequestsWired", true);
    if (addAction && addActionForTopLevelSiblings) {
        // A top-level entry of such a view is made by its own dialog; only
        // the lines under an entry are typed in place.
        connect(view, &LarkOutlineView::requestInsertSibling, this, [this, view, addAction](LarkGid after) {
            const LarkNode *node = m_document ? m_document->model().item(after) : nullptr;
            if (!node || node->par == 0) {
                addAction();
                return;
            }
            view->setFocus(Qt::OtherFocusReason);
            onInsertSiblingIn(view, after);
        });
    } else {
        connect(view, &LarkOutlineView::requestInsertSibling, this,
                [this, view](LarkGid after) { onInsertSiblingIn(view, after); });
    }
    connect(view, &LarkOutlineView::requestInsertChild, this,
            [this, view](LarkGid parent) { onInsertChildIn(view, parent); });
    if (addAction)
        connect(view, &LarkOutlineView::requestInsertFirst, this, [addAction] { addAction(); });
    else
        connect(view, &LarkOutlineView::requestInsertFirst, this, [this, view] { onInsertFirstIn(view); });
    connect(view, &LarkOutlineView::requestIndent, this, [this, view](LarkGid gid) { relevel(view, gid, true); });
    connect(view, &LarkOutlineView::requestOutdent, this, [this, view](LarkGid gid) { relevel(view, gid, false); });
}

// ---- inserting -------------------------------------------------------------------------

// The edit announced itself when it committed; the rows are rebuilt at once,
// so that the new place can be made current, and the refresh the
// announcement queued for this panel then finds nothing new.
void LarkViewPanel::refreshAfterStructureEdit(LarkOutlineView *view)
{
    if (view == m_mainView)
        refreshAll();
    else
        view->refresh();
}

LarkGid LarkViewPanel::insertItemInView(LarkOutlineView *view, LarkGid after, LarkGid parent, LarkGid before,
                                        LarkGid homeFolder, const std::function<bool(LarkEdit &, LarkGid)> &alsoWrite)
{
    if (!m_document || !view)
        return 0;
    InsertRequest request;
    request.after = after;
    request.parent = parent;
    request.before = before;
    request.viewFolder = homeFolder != 0 ? homeFolder : view->primaryFolder();
    if (request.viewFolder == 0 && view->currentRow() >= 0)
        request.viewFolder = view->folderOfRow(view->currentRow());
    request.view = viewKindOf(view);
    LarkEdit edit(*m_document);
    const LarkGid created = insertItem(edit, request);
    if (created == 0 || (alsoWrite && !alsoWrite(edit, created)) || !edit.commit()) {
        DialogMessage::warning(this, tr("Insert item"), tr("Could not insert the item. Nothing was changed."),
                               DialogMessage::Ok);
        return 0;
    }
    return created;
}

void LarkViewPanel::queueOpenEditor(LarkGid gid, LarkOutlineView *view)
{
    if (gid == 0 || !view)
        return;
    view->setItemFullText(gid, true);
    refreshAfterStructureEdit(view);
    // An item that the acting view does not list (a dated item made from the
    // calendar's day list lands in the tickler list) opens where it shows.
    if (view->rowOf(gid) < 0) {
        auto *showing = qobject_cast<LarkOutlineView *>(viewShowingItem(gid));
        if (showing && showing->rowOf(gid) >= 0) {
            view = showing;
            view->setItemFullText(gid, true);
        }
    }
    {
        const QSignalBlocker blocker(view);
        view->setCurrentItem(gid);
    }
    if (!view->acceptsCellEditor())
        return;
    // A second insert in the same turn replaces the first: the editor opens once.
    m_pendingEditorItem = gid;
    m_pendingEditorView = view;
    if (m_editorOpenQueued)
        return;
    m_editorOpenQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_editorOpenQueued = false;
        const LarkGid item = std::exchange(m_pendingEditorItem, 0);
        const QPointer<LarkOutlineView> in = std::exchange(m_pendingEditorView, nullptr);
        if (item != 0 && in && m_document && m_document->model().item(item))
            openEditorOnItem(item, in);
    });
}

LarkGid LarkViewPanel::addItemWithText(const QString &text)
{
    auto *view = qobject_cast<LarkOutlineView *>(currentView());
    if (!m_document || !view || view->isReadOnly())
        return 0;
    const LarkModel &model = m_document->model();
    LarkGid after = model.item(view->currentItem()) ? view->currentItem() : 0;
    for (int row = view->rowCount() - 1; row >= 0 && after == 0; --row) {
        const LarkRowId id = view->rowId(row);
        if (!isSentinelRowId(id) && model.item(id))
            after = id;
    }
    const LarkGid created = insertItemInView(view, after, 0, 0, 0, [&text](LarkEdit &edit, LarkGid gid) {
        return edit.setItemText(gid, text);
    });
    if (created == 0)
        return 0;
    refreshAfterStructureEdit(view);
    // Made current without the signal that would open an editor on it.
    const QSignalBlocker blocker(view);
    view->setCurrentItem(created);
    view->update();
    return created;
}

void LarkViewPanel::onInsertSiblingIn(LarkOutlineView *view, LarkGid after)
{
    if (!m_document || !view || view->isReadOnly())
        return;
    // Where the new item lands decides the blank rows below it: after the
    // last item of a section the section grows, and it still wants its spare
    // rows after the new one.
    LarkGid section = 0;
    int itemRows = 0;
    bool afterLastRow = false;
    const int row = after != 0 ? view->rowOf(after) : -1;
    if (row >= 0 && view->wantedTrailingEmptyItems() > 0) {
        section = view->folderOfRow(row);
        const bool bySection = section != 0 && (!view->viewFolders().isEmpty() || view->primaryFolder() != 0);
        const auto countsHere = [&](int r) {
            const LarkRowId id = view->rowId(r);
            return !isSentinelRowId(id) && m_document->model().item(id)
                   && (!bySection || view->folderOfRow(r) == section);
        };
        // Only the rows below are looked at, and only those of the section:
        // Enter in a long outline must not walk it from the top, nor the
        // sections below this one.
        afterLastRow = true;
        for (int r = row + 1; r < view->rowCount() && afterLastRow; ++r) {
            if (bySection && view->folderOfRow(r) != section)
                break;
            afterLastRow = !countsHere(r);
        }
        if (afterLastRow && section == 0)
            for (int r = 0; r <= row; ++r)
                itemRows += countsHere(r) ? 1 : 0;
    }
    // In a day's time slots the new item takes the time of the one it follows.
    if (view->outlineMode() == OutlineDay && row >= 0) {
        const LarkGid dayFolder = view->folderOfRow(row);
        const LarkFolder *f = m_document->model().folder(dayFolder);
        if (f && f->effectiveType() == LarkFolder::Date) {
            queueOpenEditor(insertAtSameTime(view, after, dayFolder), view);
            return;
        }
    }
    const QList<LarkGid> &folders = view->viewFolders();
    // Blank rows belong below the last section only; a section above it grows
    // into the rows it has.
    const bool innerSection = section != 0 && folders.size() >= 2 && section != folders.last();

    // The refresh of the insert leaves the blank rows to the pass below.
    setProperty("_lkSuppressNextRefreshTrailingEmpties", true);
    const LarkGid created = insertItemInView(view, after, 0, 0);
    queueOpenEditor(created, view);
    setProperty("_lkSuppressNextRefreshTrailingEmpties", false);
    if (created == 0 || innerSection)
        return;
    int wanted = 20;
    if (afterLastRow)
        wanted = section != 0 ? sectionCensus(view, section).itemCount + 20 : itemRows + 21;
    ensureTrailingEmptyItems(view, wanted);
}

LarkGid LarkViewPanel::insertAtSameTime(LarkOutlineView *view, LarkGid after, LarkGid dateFolder)
{
    LarkEdit edit(*m_document);
    const LarkGid created = ::insertAtSameTime(edit, after, dateFolder, calendarDateForView(view));
    if (created == 0 || !edit.commit()) {
        DialogMessage::warning(this, tr("Insert item"), tr("Could not insert the item. Nothing was changed."),
                               DialogMessage::Ok);
        return 0;
    }
    return created;
}

void LarkViewPanel::onInsertChildIn(LarkOutlineView *view, LarkGid parent)
{
    if (!m_document || !view || view->isReadOnly())
        return;
    // In the phone book a new line under a folded contact must show: the
    // contact unfolds with it. A notepad item stays folded.
    const auto unfoldContact = [view, parent](LarkEdit &edit, LarkGid) {
        const LarkNode *contact = edit.model().item(parent);
        if (view->outlineMode() != OutlinePhonebook || !contact || !contact->collapsed)
            return true;
        return edit.setItemFlag(parent, LarkEdit::Collapsed, false);
    };
    queueOpenEditor(insertItemInView(view, 0, parent, 0, 0, unfoldContact), view);
}

void LarkViewPanel::onInsertFirstIn(LarkOutlineView *view)
{
    if (!m_document || !view || view->isReadOnly())
        return;
    LarkGid section = view->primaryFolder();
    if (section == 0 && view->currentRow() >= 0)
        section = view->folderOfRow(view->currentRow());
    const bool calendar = m_panelMode == PanelCalendar && m_calendarView;
    if (calendar && section == 0)
        section = LarkFolders::Appointments;
    // The calendar's first item is dated on the day it shows.
    const QDate day = calendar ? m_calendarView->currentDate() : QDate();
    const OutlineRows rows(view);
    LarkEdit edit(*m_document);
    LarkGid created = insertFirstInSection(edit, rows, section, viewKindOf(view), day);
    if (created == 0 || !edit.commit()) {
        DialogMessage::warning(this, tr("Insert item"), tr("Could not insert the item. Nothing was changed."),
                               DialogMessage::Ok);
        created = 0;
    }
    const bool fromBlankForm = view->property("_lkInsertFromBlankPhoneForm").toBool();
    if (fromBlankForm) {
        // The form keeps the focus: the record is made and selected, no editor.
        if (created != 0) {
            refreshAfterStructureEdit(view);
            const QSignalBlocker blocker(view);
            view->setCurrentItem(created);
        }
        return;
    }
    queueOpenEditor(created, view);
}

// ---- indent and outdent ----------------------------------------------------------------

void LarkViewPanel::relevel(LarkOutlineView *view, LarkGid anchor, bool indent)
{
    if (!m_document || !view || view->isReadOnly() || anchor == 0)
        return;
    const OutlineRows rows(view);
    const ItemSelection selection = selectionOf(view, rows, anchor);
    // Nothing to move is no edit: the undo state stays the previous edit's.
    LarkEdit edit(*m_document);
    const bool moved = indent ? indentItems(edit, selection) : outdentItems(edit, selection);
    if (moved ? !edit.commit() : !edit.isOk()) {
        DialogMessage::warning(this, indent ? tr("Indent") : tr("Outdent"),
                               indent ? tr("Could not indent the items. Nothing was changed.")
                                      : tr("Could not outdent the items. Nothing was changed."),
                               DialogMessage::Ok);
        return;
    }
    if (moved) {
        refreshAfterStructureEdit(view);
        {
            const QSignalBlocker blocker(view);
            view->setCurrentItem(anchor);
        }
    }
    if (view->acceptsCellEditor())
        openEditorOnItem(anchor, view);
}
