// Linked counterparts: items that name another item as the one they stand for
// (a calendar entry dropped on a notepad, say). They follow their source's
// text, and selecting one member of a linked group shows the group's member in
// the panel's other views.

#include "views/panel/larkviewpanel.h"

#include "formatting/itemcontentops.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/linkeditemindex.h"
#include "views/phonebook/phonebookpanel.h"
#include "widgets/dialogmessage.h"

#include <QSet>

namespace {

constexpr LarkGid AppointmentsFolder = 4;

const QString &apptPrefix()
{
    static const QString text = QStringLiteral("Appt - ");
    return text;
}

const QString &ticklerPrefix()
{
    static const QString text = QStringLiteral("Tickler - ");
    return text;
}

} // namespace

QList<LarkGid> LarkViewPanel::itemsLinkedTo(LarkGid source) const
{
    if (!m_document || source == 0)
        return {};
    if (!m_linkedIndex)
        m_linkedIndex = std::make_unique<LinkedItemIndex>();
    return m_linkedIndex->itemsLinkedTo(m_document->model.items, source);
}

QList<LarkGid> LarkViewPanel::linkedGroup(LarkGid gid) const
{
    QList<LarkGid> group;
    if (!m_document || gid == 0)
        return group;
    QSet<LarkGid> seen;
    const auto take = [&](LarkGid g) {
        if (g != 0 && !seen.contains(g)) {
            seen.insert(g);
            group.append(g);
        }
    };
    take(gid);
    const LarkNode *node = m_document->model.item(gid);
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
    if (!m_document)
        return {};
    const LarkModel &model = m_document->model;
    const LarkNode *from = model.item(source);
    const LarkNode *to = model.item(counterpart);
    if (!from || !to)
        return {};
    QString prefix;
    for (const QString *candidate : {&apptPrefix(), &ticklerPrefix()}) {
        if (to->text.startsWith(*candidate, Qt::CaseInsensitive)) {
            prefix = *candidate;
            break;
        }
    }
    // The date folder the counterpart is filed under names it at the end.
    const LarkFolder *dated = nullptr;
    if (to->folderValues.contains(AppointmentsFolder))
        dated = model.folder(AppointmentsFolder);
    for (auto it = to->folderValues.cbegin(); !dated && it != to->folderValues.cend(); ++it) {
        const LarkFolder *f = model.folder(it.key());
        if (f && f->type == LarkFolder::Date)
            dated = f;
    }
    const QString suffix = dated && !dated->name.isEmpty() ? QLatin1Char(' ') + dated->name : QString();
    // A source of white space alone leaves the prefix by itself, as it reads.
    if (!prefix.isEmpty() && from->text.trimmed().isEmpty())
        return ItemContent{prefix, {}, {}};
    return affixItemContent(*from, prefix, suffix);
}

bool LarkViewPanel::syncLinkedCounterpartText(LarkGid source)
{
    if (!m_document || !m_document->model.item(source))
        return true;
    LarkModel &model = m_document->model;
    LarkDB &db = m_document->db;
    for (LarkGid counterpart : itemsLinkedTo(source)) {
        LarkNode *node = model.mutableItem(counterpart);
        if (!node)
            continue;
        const ItemContent content = counterpartContent(source, counterpart);
        const bool written = db.transaction([&] {
            return db.updateItemText(counterpart, content.text)
                   && m_document->saveFormatRuns(counterpart, content.runs)
                   && m_document->saveAttachments(counterpart, content.attachments);
        });
        if (!written) {
            // The ones after it keep their text too: the user retries the edit.
            DialogMessage::warning(this, tr("Linked item"),
                                   tr("Could not save the linked item's update. Please retry the edit."),
                                   DialogMessage::Ok);
            return false;
        }
        node->text = content.text;
        node->formatRuns = content.runs;
        node->attachments = content.attachments;
    }
    return true;
}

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
    if (group.size() < 2)
        return;
    for (LarkGridCore *view : allViews()) {
        if (view == source || !view->isVisible())
            continue;
        for (LarkGid member : group) {
            if (view->rowOf(member) < 0)
                continue;
            const QSignalBlocker blocker(view);
            view->setCurrentItem(member);
            view->update();
            break;
        }
    }
}

int LarkViewPanel::addLinkedChildren(LarkGid child)
{
    LarkModel &model = m_document->model;
    LarkDB &db = m_document->db;
    const LarkNode *made = model.item(child);
    if (!made || made->par == 0)
        return 0;
    const LarkGid parent = made->par;
    int count = 0;
    for (LarkGid copyOfParent : itemsLinkedTo(parent)) {
        const LarkNode *source = model.item(child);
        const LarkNode *copyParent = model.item(copyOfParent);
        if (!source || !copyParent)
            continue;
        const QString text = source->text;
        const QList<FormatRun> runs = source->formatRuns;
        const QList<Attachment> images = source->attachments;
        const LarkGid home = copyParent->home_folder;
        const LarkGid gid = model.createChildItem(copyOfParent, text);
        LarkNode *node = model.mutableItem(gid);
        if (!node)
            continue;
        node->home_folder = home;
        node->linked_to = child;
        node->formatRuns = runs;
        node->attachments = images;
        if (!db.insertItem(gid, node->nex, node->prv, node->par, node->sis, node->lvl, text, 0, node->format_flags,
                           home)
            || !db.updateItemLinkedTo(gid, child) || !m_document->saveFormatRuns(gid, runs)
            || !m_document->saveAttachments(gid, images))
            return -1;
        ++count;
    }
    return count;
}
