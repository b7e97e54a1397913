// Typing an outline: the views' insert, indent and outdent requests become
// one undoable edit each, and the editor opens on the item that the edit
// leaves current, one event-loop turn later.

#include "views/panel/larkviewpanel.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "items/values/datetimevalue.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/appointmenttext.h"
#include "widgets/dialogmessage.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

namespace {

constexpr LarkGid AppointmentsFolder = 4;

// The last item row above a row that lies in the same folder section and is
// at the given level, passing over deeper rows; 0 when the section, the
// outline or the level ends the search first.
LarkGid shownPreviousSibling(const LarkOutlineView *view, const LarkModel &model, int row, const LarkNode &item)
{
    const LarkGid section = view->folderOfRow(row);
    for (int r = row - 1; r >= 0; --r) {
        const LarkRowId id = view->rowId(r);
        const LarkNode *above = isSentinelRowId(id) ? nullptr : model.item(id);
        if (!above || view->folderOfRow(r) != section)
            return 0;
        if (above->lvl > item.lvl)
            continue;
        return above->lvl == item.lvl && above->par == item.par ? above->gid : 0;
    }
    return 0;
}

// The last child of an item, following the sibling chain from its first child.
LarkGid lastChildOf(const LarkModel &model, const LarkNode &item)
{
    const LarkNode *child = item.nex ? model.item(item.nex) : nullptr;
    if (!child || child->par != item.gid)
        return 0;
    QSet<LarkGid> seen;
    while (child->sis != 0 && !seen.contains(child->sis)) {
        seen.insert(child->gid);
        const LarkNode *next = model.item(child->sis);
        if (!next || next->par != item.gid)
            break;
        child = next;
    }
    return child->gid;
}

// A date folder value of a day: the date, and its times only when they make
// a span within the day.
QString formatAppointmentValue(const QDate &date, int startMinute, int endMinute)
{
    if (startMinute >= 0 && startMinute < endMinute)
        return appointmentValueText(date, startMinute, endMinute);
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The minute of the day a 5-minute slot of a value's details starts at, -1 for none.
int minuteOfSlot(int slot)
{
    return slot > 0 ? (slot - 1) * 5 : -1;
}

bool hasMovedAncestor(const LarkModel &model, LarkGid gid, const QSet<LarkGid> &moved)
{
    const LarkNode *node = model.item(gid);
    for (int steps = 0; node && node->par != 0 && steps < 1024; ++steps) {
        if (moved.contains(node->par))
            return true;
        node = model.item(node->par);
    }
    return false;
}

} // namespace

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
            const LarkNode *node = m_document ? m_document->model.item(after) : nullptr;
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

// The edit is announced and the rows are rebuilt at once, so that the new
// place can be made current; the refresh the announcement queued for this
// panel then finds nothing new and does not build the rows a second time.
void LarkViewPanel::refreshAfterStructureEdit(LarkOutlineView *view)
{
    emit m_document->dataChanged();
    if (view == m_mainView)
        refreshAll();
    else
        view->refresh();
}

LarkGid LarkViewPanel::insertItemInView(LarkOutlineView *view, LarkGid after, LarkGid parent, LarkGid before,
                                        LarkGid homeFolder, const std::function<bool(LarkGid)> &alsoWrite)
{
    if (!m_document || !view)
        return 0;
    LarkGid viewFolder = homeFolder != 0 ? homeFolder : view->primaryFolder();
    if (viewFolder == 0 && view->currentRow() >= 0)
        viewFolder = view->folderOfRow(view->currentRow());
    LarkGid created = 0;
    const bool ok = m_document->runUndoableEdit([&] {
        LarkModel &model = m_document->model;
        if (parent != 0)
            created = model.createChildItem(parent, QString());
        else if (before != 0)
            created = model.createItemBefore(before, QString());
        else if (after != 0)
            created = model.createSiblingItem(after, QString());
        else
            created = model.appendTopLevelItem(QString(), 1);
        LarkNode *node = model.mutableItem(created);
        if (!node)
            return false;
        node->home_folder = viewFolder;
        if (!m_document->db.insertItem(node->gid, node->nex, node->prv, node->par, node->sis, node->lvl, QString(""),
                                       0, node->format_flags, node->home_folder))
            return false;
        // A line under a contact is part of it, not a contact of its own; a
        // line under an appointment of the day is no appointment either.
        const bool contactLine = node->par != 0
                                 && ((view->outlineMode() == OutlinePhonebook
                                      && viewFolder == model.phonebookFolderGid())
                                     || view->outlineMode() == OutlineDay);
        const LarkFolder *folder = viewFolder && !contactLine ? model.folder(viewFolder) : nullptr;
        if (folder) {
            // The new item joins the section it was typed into.
            const bool check = folder->effectiveType() == LarkFolder::Check;
            model.setFolderValue(created, viewFolder, check ? QVariant(true) : QVariant(QString()));
            if (!m_document->db.saveFolderValueText(created, viewFolder,
                                                    check ? QStringLiteral("1") : QString("")))
                return false;
            // A folder without its own order of top-level items shows its
            // members in outline order; starting one here would hide the rest.
            if (node->par == 0 && !model.tliItems(viewFolder).isEmpty()) {
                const LarkGid reference = after ? model.topLevelAncestor(after) : 0;
                if (reference != 0 && model.tliItems(viewFolder).contains(reference))
                    model.insertTliItemAfter(viewFolder, reference, created);
                else
                    model.appendTliItem(viewFolder, created);
            }
        }
        if (model.item(created)->par != 0 && addLinkedChildren(created) < 0)
            return false;
        if (alsoWrite && !alsoWrite(created))
            return false;
        return m_document->db.saveStructure(model);
    });
    if (!ok) {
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
        if (item != 0 && in && m_document && m_document->model.item(item))
            openEditorOnItem(item, in);
    });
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
        int lastItemRow = -1;
        for (int r = 0; r < view->rowCount(); ++r) {
            const LarkRowId id = view->rowId(r);
            if (isSentinelRowId(id) || !m_document->model.item(id))
                continue;
            if (bySection && view->folderOfRow(r) != section)
                continue;
            ++itemRows;
            lastItemRow = r;
        }
        afterLastRow = lastItemRow == row;
    }
    // In a day's time slots the new item takes the time of the one it follows.
    if (view->outlineMode() == OutlineDay && row >= 0) {
        const LarkGid dayFolder = view->folderOfRow(row);
        const LarkFolder *f = m_document->model.folder(dayFolder);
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
    const LarkNode *reference = m_document->model.item(after);
    // A sub-item of an appointment gets a sibling under the same appointment
    // and no time of its own.
    if (!reference || reference->par != 0)
        return insertItemInView(view, after, 0, 0, dateFolder);
    const auto dateIt = [this, view, after, dateFolder](LarkGid created) {
        LarkModel &model = m_document->model;
        const FolderValueDetails details = model.folderValueDetails(after, dateFolder);
        QDate date = parseDateValue(model.folderValue(after, dateFolder).toString());
        if (!date.isValid())
            date = calendarDateForView(view);
        const QString text =
            formatAppointmentValue(date, minuteOfSlot(details.start_time), minuteOfSlot(details.end_time));
        model.setFolderValue(created, dateFolder, text);
        model.setFolderValueDetails(created, dateFolder, details);
        if (!model.tliItems(dateFolder).isEmpty() && !model.tliItems(dateFolder).contains(created))
            model.insertTliItemAfter(dateFolder, after, created);
        return m_document->db.saveFolderValue(created, dateFolder, text, details);
    };
    return insertItemInView(view, after, 0, 0, dateFolder, dateIt);
}

void LarkViewPanel::onInsertChildIn(LarkOutlineView *view, LarkGid parent)
{
    if (!m_document || !view || view->isReadOnly())
        return;
    // In the phone book a new line under a folded contact must show: the
    // contact unfolds with it. A notepad item stays folded.
    const auto unfoldContact = [this, view, parent](LarkGid) {
        LarkNode *contact = m_document->model.mutableItem(parent);
        if (view->outlineMode() != OutlinePhonebook || !contact || !contact->collapsed)
            return true;
        contact->collapsed = false;
        return m_document->db.updateItemExtFlags(parent, contact->extFlags());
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
        section = AppointmentsFolder;
    LarkGid before = 0;
    for (int row = 0; row < view->rowCount() && before == 0; ++row) {
        const LarkRowId id = view->rowId(row);
        if (!isSentinelRowId(id) && m_document->model.item(id) && (section == 0 || view->folderOfRow(row) == section))
            before = id;
    }
    // The calendar's first item is dated on the day it shows, stored as dates are.
    const QDate day = calendar ? m_calendarView->currentDate() : QDate();
    const auto dateIt = [this, day](LarkGid gid) {
        if (!day.isValid())
            return true;
        const QString text = day.toString(QStringLiteral("yyyy-MM-dd"));
        m_document->model.setFolderValue(gid, AppointmentsFolder, text);
        return m_document->db.saveFolderValueText(gid, AppointmentsFolder, text);
    };
    const LarkGid created = insertItemInView(view, 0, 0, before, before == 0 ? section : 0, dateIt);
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
    QList<LarkGid> list;
    for (LarkRowId id : view->selectedItems())
        list.append(LarkGid(id));
    if (!list.contains(anchor))
        list = {anchor};
    LarkModel &model = m_document->model;
    bool moved = false;
    bool failed = false;
    // Nothing to move is no edit: the undo state stays the previous edit's.
    // The model's moves keep the sibling links themselves; rebuilding them
    // would touch every item of the outline for one move.
    m_document->runUndoableEdit([&] {
        const LarkModel before = model;
        QSet<LarkGid> done;
        if (indent) {
            for (LarkGid x : list) {
                const int row = view->rowOf(x);
                const LarkNode *node = model.item(x);
                if (!node || row < 1 || hasMovedAncestor(model, x, done))
                    continue;
                bool step = false;
                if (view->outlineMode() == OutlineNotepad) {
                    const LarkGid w = shownPreviousSibling(view, model, row, *node);
                    const LarkNode *sibling = w ? model.item(w) : nullptr;
                    if (!sibling)
                        continue;
                    const LarkGid last = lastChildOf(model, *sibling);
                    step = last ? model.moveItem(x, last, false) : model.moveItem(x, w, true);
                } else {
                    step = model.indentItem(x);
                }
                if (step) {
                    done.insert(x);
                    moved = true;
                }
            }
        } else {
            for (qsizetype i = list.size() - 1; i >= 0; --i) {
                const LarkGid x = list.at(i);
                const LarkGid section = view->rowOf(x) >= 0 ? view->folderOfRow(view->rowOf(x)) : 0;
                const LarkNode *node = model.item(x);
                const LarkGid oldTop = node ? model.topLevelAncestor(x) : 0;
                if (!model.outdentItem(x))
                    continue;
                moved = true;
                // An item that reaches the top stays in the section it was in.
                if (section != 0 && model.item(x)->par == 0 && !model.tliItems(section).contains(x)) {
                    if (!model.isItemInFolder(x, section)) {
                        const LarkFolder *f = model.folder(section);
                        const bool check = f && f->effectiveType() == LarkFolder::Check;
                        model.setFolderValue(x, section, check ? QVariant(true) : QVariant(QString()));
                        if (!m_document->db.saveFolderValueText(x, section, check ? QStringLiteral("1") : QString(""))) {
                            failed = true;
                            return false;
                        }
                    }
                    model.insertTliItemAfter(section, oldTop, x);
                }
            }
        }
        if (!moved)
            return false;
        // Only the links and levels that changed and the lists that differ.
        failed = !writeOutlineChanges(before);
        return !failed;
    });
    if (failed) {
        moved = false;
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
