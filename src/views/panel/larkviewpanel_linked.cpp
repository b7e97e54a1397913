// Linked counterparts: items that name another item as the one they stand for
// (a calendar entry dropped on a notepad, say). They follow their source's
// text, and selecting one member of a linked group shows the group's member in
// the panel's other views.

#include "views/panel/larkviewpanel.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "storage/linkedcopies.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "model/linkeditemindex.h"
#include "views/phonebook/phonebookpanel.h"
#include "widgets/dialogmessage.h"

#include <QSet>

// The index is made on first use and kept, while each lookup hands it the model's present items. A
// source of 0 is turned away, since 0 in linked_to stands for no link.
QList<LarkGid> LarkViewPanel::itemsLinkedTo(LarkGid source) const
{
    if (!m_document || source == 0)
        return {};
    if (!m_linkedIndex)
        m_linkedIndex = std::make_unique<LinkedItemIndex>();
    return m_linkedIndex->itemsLinkedTo(m_document->model().items, source);
}

// Follows links one step up and one step down from the item. If 20 and 21 both name 10, asking for
// 20 gives 20, 10, 21, and asking for 10 gives 10 followed by the other two. The item asked for
// always comes first, which selectLinkGroupInOtherViews relies on.
QList<LarkGid> LarkViewPanel::linkedGroup(LarkGid gid) const
{
    QList<LarkGid> group;
    if (!m_document || gid == 0)
        return group;
    // The same item can be reached twice, as the item asked for is also among those linked to its
    // source; the set keeps the first place it got.
    QSet<LarkGid> seen;
    const auto take = [&](LarkGid g) {
        if (g != 0 && !seen.contains(g)) {
            seen.insert(g);
            group.append(g);
        }
    };
    take(gid);
    const LarkNode *node = m_document->model().item(gid);
    // An item that names itself is treated as having no source.
    if (node && node->linked_to != 0 && node->linked_to != gid) {
        take(node->linked_to);
        for (LarkGid g : itemsLinkedTo(node->linked_to))
            take(g);
    }
    for (LarkGid g : itemsLinkedTo(gid))
        take(g);
    return group;
}

ItemContent LarkViewPanel::counterpartContent(LarkGid source, LarkGid counterpart) const
{
    return m_document ? linkedCopyContent(m_document->model(), source, counterpart) : ItemContent();
}

// True also when there was nothing to update; false only after a counterpart was refused, which
// ends the loop and has already been reported to the user.
bool LarkViewPanel::syncLinkedCounterpartText(LarkGid source)
{
    if (!m_document || !m_document->model().item(source))
        return true;
    // Each counterpart is an edit of its own: those before one the file
    // refuses keep their new content, and the user retries the rest.
    for (LarkGid counterpart : itemsLinkedTo(source)) {
        if (!m_document->model().item(counterpart))
            continue;
        LarkEdit edit(*m_document, LarkEdit::FollowsUndo);
        if (!edit.updateLinkedCopy(source, counterpart) || !edit.commit()) {
            DialogMessage::warning(this, tr("Linked item"),
                                   tr("Could not save the linked item's update. Please retry the edit."),
                                   DialogMessage::Ok);
            return false;
        }
    }
    return true;
}

// Gathers the main view, the phone book, the notepads on the right and both calendars' lists,
// leaving out null and repeated ones. Visibility is for the caller to check.
QList<LarkGridCore *> LarkViewPanel::allViews() const
{
    QList<LarkGridCore *> views;
    const auto take = [&views](LarkGridCore *view) {
        if (view && !views.contains(view))
            views.append(view);
    };
    take(m_mainView);
    if (m_phonebookPanel)
        take(m_phonebookPanel->view());
    for (LarkOutlineView *view : m_rightNotepadViews)
        take(view);
    for (LarkCalendarView *calendar : {m_calendarView, rightCalendarView()}) {
        if (!calendar)
            continue;
        take(calendar->appointmentView());
        take(calendar->ticklerView());
    }
    return views;
}

void LarkViewPanel::selectLinkGroupInOtherViews(LarkGridCore *source, LarkGid gid)
{
    if (!m_document || gid == 0)
        return;
    const QList<LarkGid> group = linkedGroup(gid);
    // The group holds the item itself, so a size of 1 means it has no counterparts.
    if (group.size() < 2)
        return;
    for (LarkGridCore *view : allViews()) {
        if (view == source || !view->isVisible())
            continue;
        // The first member the view lists wins. As the item itself leads the group, a view that
        // lists it selects it in preference to a counterpart.
        for (LarkGid member : group) {
            if (view->rowOf(member) < 0)
                continue;
            // Without the blocker this selection would be announced like one by the user, and the
            // views could go on selecting for each other.
            const QSignalBlocker blocker(view);
            view->setCurrentItem(member);
            view->update();
            break;
        }
    }
}
