#include "views/panel/larkviewpanel.h"

#include "model/calendarentries.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "views/calendar/dialogaddtickler.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/appointmenttext.h"
#include "views/panel/calendardroprules.h"
#include "views/phonebook/phonebookcontacts.h"

#include <QMap>

// Items dropped onto the calendar from the panel's other surfaces, and an
// appointment dragged to another time of the day grid. A drop either gives
// each item a dated child (the item stays where it was) or moves the items'
// own dates into the target's date folder. Each change is written as checked
// transactions; a refused write leaves the model and the file as they were
// and the status bar says what was kept.

namespace {

constexpr LarkGid kAppointments = 4;
constexpr LarkGid kDefaultTicklerFolder = 15;
constexpr int kMaxOutdents = 64;

bool isDateFolder(const LarkModel &model, LarkGid folder)
{
    const LarkFolder *f = model.folder(folder);
    return f && f->effectiveType() == LarkFolder::Date;
}

bool hasValueIn(const LarkModel &model, LarkGid item, LarkGid folder)
{
    const LarkNode *node = model.item(item);
    if (!node)
        return false;
    const QVariant value = node->folderValues.value(folder);
    return value.isValid() && !value.isNull();
}

LarkGid firstTicklerFolderWithValue(const LarkModel &model, LarkGid item)
{
    for (LarkGid folder : model.ticklerFolderGids())
        if (hasValueIn(model, item, folder))
            return folder;
    return 0;
}

// The text of the child a drop makes under an item: a contact keeps its name
// (prefixed once) and names its work number.
QString dropChildText(const LarkModel &model, LarkGid item, const DropRule &rule)
{
    const LarkNode *node = model.item(item);
    const QString text = node ? node->text : QString();
    if (rule.source != DropSurface::PhoneBook)
        return rule.prefix + text;
    QString child = text.startsWith(rule.prefix, Qt::CaseInsensitive) ? text : rule.prefix + text;
    const QString phone = contactWorkPhone(model, item);
    if (!phone.isEmpty())
        child += QStringLiteral(", W: ") + phone;
    return child;
}

int minuteOf(const QTime &t)
{
    return t.hour() * 60 + t.minute();
}

} // namespace

int LarkViewPanel::defaultAppointmentMinutes() const
{
    const int minutes = m_calendarView ? m_calendarView->defaultAppointmentMinutes() : 60;
    return minutes > 0 ? minutes : 60;
}

QList<LarkGid> LarkViewPanel::distinctDropItems(const QList<LarkGid> &gids) const
{
    QList<LarkGid> items;
    if (!m_document)
        return items;
    const LarkModel &model = m_document->model;
    QSet<LarkGid> taken;
    for (LarkGid gid : gids) {
        if (gid == 0)
            continue;
        // A line of a contact stands for the contact.
        const LarkGid top = model.topLevelAncestor(gid);
        if (top != 0 && model.isPhonebookItem(top))
            gid = top;
        if (!model.item(gid) || taken.contains(gid))
            continue;
        taken.insert(gid);
        items.append(gid);
    }
    return items;
}

QList<LarkGid> LarkViewPanel::addDatedChildren(const QList<LarkGid> &parents, const QStringList &texts, LarkGid folder,
                                               const DateValue &value)
{
    QList<LarkGid> made;
    if (!m_document || parents.isEmpty() || parents.size() != texts.size())
        return made;
    LarkDocument &doc = *m_document;
    const bool ok = doc.runUndoableEdit([&] {
        LarkModel &model = doc.model;
        for (qsizetype i = 0; i < parents.size(); ++i) {
            const LarkGid child = model.createChildItem(parents.at(i), texts.at(i));
            const LarkNode *n = model.item(child);
            if (!n
                || !doc.db.insertItem(n->gid, n->nex, n->prv, n->par, n->sis, n->lvl, texts.at(i), 0, n->format_flags,
                                      n->home_folder)
                || !doc.applyDateValue(child, folder, value))
                return false;
            made.append(child);
        }
        return doc.db.saveStructure(model);
    });
    if (!ok) {
        emit statusMessage(tr("The dated items could not be added; the document is unchanged."), 5000);
        return {};
    }
    emit doc.dataChanged();
    return made;
}

bool LarkViewPanel::moveItemsDateValues(LarkGid folder, const QList<LarkGid> &gids, const QDate &date,
                                        const QTime &time, int minutes, QList<LarkGid> *moved, bool *fromOtherFolder)
{
    moved->clear();
    *fromOtherFolder = false;
    if (!m_document || folder == 0 || gids.isEmpty() || !date.isValid() || !isDateFolder(m_document->model, folder))
        return false;
    const LarkModel &model = m_document->model;
    QMap<LarkGid, QList<LarkGid>> groups; // by the date folder the items come from
    QList<LarkGid> plain;
    for (LarkGid item : distinctDropItems(gids)) {
        LarkGid source = 0;
        if (folder != kAppointments && hasValueIn(model, item, kAppointments))
            source = kAppointments;
        else
            source = firstTicklerFolderWithValue(model, item);
        if (source == 0 || source == folder)
            plain.append(item);
        else
            groups[source].append(item);
    }
    bool refused = false;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (m_document->moveItemsToDateFolder(it.key(), folder, it.value(), date, time, minutes)) {
            moved->append(it.value());
            *fromOtherFolder = true;
        } else {
            refused = true;
        }
    }
    if (!plain.isEmpty()) {
        if (m_document->setItemsDate(folder, plain, date, time, minutes, false))
            moved->append(plain);
        else
            refused = true;
    }
    if (refused && moved->isEmpty())
        emit statusMessage(tr("The dates could not be moved; the document is unchanged."), 5000);
    else if (refused)
        emit statusMessage(tr("Some dates could not be moved; %n item(s) have the new date.", nullptr,
                              int(moved->size())),
                           5000);
    return !moved->isEmpty();
}

void LarkViewPanel::showDropOnMainCalendar(const QDate &date, LarkGid select)
{
    LarkCalendarView *calendar = m_calendarView;
    if (!calendar)
        return;
    if (date.isValid())
        calendar->setCurrentDate(date);
    calendar->updateToday();
    if (LarkOutlineView *day = calendar->appointmentView()) {
        day->refresh();
        if (select != 0 && day->rowOf(select) >= 0)
            day->setCurrentItem(select);
    }
    if (LarkOutlineView *tickler = calendar->ticklerView())
        tickler->refresh();
}

void LarkViewPanel::dropItemsOnCalendarDay(const QList<LarkGid> &gids, const QDate &date, const QTime &time,
                                           LarkOutlineView *sourceView)
{
    if (!m_document || gids.isEmpty() || !date.isValid())
        return;
    const DropSurface source =
        sourceView ? dropSurfaceOfOutlineMode(sourceView->outlineMode()) : DropSurface::CalendarDay;
    const DropRule rule = dropRuleFor(source, DropSurface::CalendarDay);
    const int minutes = defaultAppointmentMinutes();
    const LarkModel &model = m_document->model;

    if (rule.action == DropAction::CreateChildSubItem) {
        // Several lines of one contact make one appointment under the contact.
        const QList<LarkGid> items = source == DropSurface::PhoneBook ? distinctDropItems(gids) : gids;
        QList<LarkGid> parents;
        QStringList texts;
        for (LarkGid item : items)
            if (model.item(item)) {
                parents.append(item);
                texts.append(dropChildText(model, item, rule));
            }
        const QList<LarkGid> children =
            addDatedChildren(parents, texts, kAppointments, makeDateValue(date, time, minutes));
        if (children.isEmpty())
            return;
        showDropOnMainCalendar(date, children.first());
        if (sourceView)
            sourceView->refresh();
        return;
    }

    QList<LarkGid> moved;
    bool fromOtherFolder = false;
    if (!moveItemsDateValues(kAppointments, gids, date, time, minutes, &moved, &fromOtherFolder))
        return;
    showDropOnMainCalendar(date, moved.first());
    if (sourceView && (!m_calendarView || sourceView != m_calendarView->appointmentView()))
        sourceView->refresh();
}

void LarkViewPanel::dropItemsOnTicklerFolder(LarkOutlineView *ticklerView, LarkGid folder, const QList<LarkGid> &gids,
                                             LarkGid insertAfter, LarkOutlineView *sourceView)
{
    if (!m_document || gids.isEmpty())
        return;
    const QDate date = calendarDateForView(ticklerView);
    const DropSurface source =
        sourceView ? dropSurfaceOfOutlineMode(sourceView->outlineMode()) : DropSurface::CalendarTickler;
    const DropRule rule = dropRuleFor(source, DropSurface::CalendarTickler);
    if (rule.action == DropAction::CreateChildSubItem) {
        addTicklerChildItems(sourceView, gids, folder, date);
        return;
    }

    QList<LarkGid> moved;
    bool fromOtherFolder = false;
    if (!moveItemsDateValues(folder, gids, date, QTime(), defaultAppointmentMinutes(), &moved, &fromOtherFolder))
        return;
    // The moved items follow the item above the drop point in the section.
    LarkModel &model = m_document->model;
    const QList<LarkGid> before = model.tliItems(folder);
    QList<LarkGid> order = before;
    for (LarkGid item : std::as_const(moved))
        order.removeAll(item);
    qsizetype at = insertAfter == 0 ? 0 : order.indexOf(insertAfter);
    at = insertAfter == 0 ? 0 : at < 0 ? order.size() : at + 1;
    for (LarkGid item : std::as_const(moved))
        order.insert(at++, item);
    if (order != before) {
        model.tliLists[folder] = order;
        if (!m_document->saveTliItemsOfFolder(folder)) {
            model.tliLists[folder] = before;
            emit statusMessage(tr("The new order of the tickler section could not be saved; the dates were moved."),
                               5000);
        }
    }
    if (ticklerView) {
        ticklerView->refresh();
        if (ticklerView->rowOf(moved.first()) >= 0)
            ticklerView->setCurrentItem(moved.first());
    }
    updateCalendars();
}

void LarkViewPanel::addTicklerChildItems(LarkOutlineView *sourceView, const QList<LarkGid> &gids, LarkGid folder,
                                         const QDate &date)
{
    if (!m_document || gids.isEmpty())
        return;
    const LarkModel &model = m_document->model;
    if (!model.item(gids.first()))
        return;
    const DropSurface source = sourceView ? dropSurfaceOfOutlineMode(sourceView->outlineMode()) : DropSurface::Notepad;
    DropRule rule = dropRuleFor(source, DropSurface::CalendarTickler);
    const QDate start = date.isValid() ? date : QDate::currentDate();
    DialogAddTickler dialog(start, model, this);
    dialog.setText(dropChildText(model, gids.first(), rule));
    dialog.setDate(start);
    if (folder != 0)
        dialog.setTargetFolderGid(folder);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QDate day = dialog.date().isValid() ? dialog.date() : start;
    const LarkGid target = dialog.targetFolderGid() != 0 ? dialog.targetFolderGid() : folder;
    if (target == 0 || !isDateFolder(model, target))
        return;

    QList<LarkGid> parents;
    QStringList texts;
    for (LarkGid item : gids) {
        if (!model.item(item))
            continue;
        const bool first = parents.isEmpty();
        parents.append(item);
        texts.append(first && !dialog.text().isEmpty() ? dialog.text() : dropChildText(model, item, rule));
    }
    DateValue value = makeDateValue(day, QTime(), defaultAppointmentMinutes());
    if (dialog.carryForward() != 0 || dialog.advanceWarning() != 0) {
        value.details.carry_forward = dialog.carryForward();
        value.details.advance_warning = dialog.advanceWarning();
        value.hasDetails = true;
    }
    const QList<LarkGid> children = addDatedChildren(parents, texts, target, value);
    if (children.isEmpty())
        return;
    if (sourceView) {
        sourceView->refresh();
        if (sourceView->rowOf(children.first()) >= 0)
            sourceView->setCurrentItem(children.first());
    }
    updateCalendars();
}

void LarkViewPanel::dropItemsOnCalendarTickler(LarkCalendarView *calendar, const QList<LarkGid> &gids,
                                               const QDate &date)
{
    if (!m_document || gids.isEmpty() || !date.isValid())
        return;
    const QList<LarkGid> ticklers = m_document->model.ticklerFolderGids();
    const LarkGid folder = ticklers.isEmpty() ? kDefaultTicklerFolder : ticklers.first();
    if (!isDateFolder(m_document->model, folder))
        return;
    QList<LarkGid> moved;
    bool fromOtherFolder = false;
    if (!moveItemsDateValues(folder, distinctDropItems(gids), date, QTime(), defaultAppointmentMinutes(), &moved,
                             &fromOtherFolder))
        return;
    if (LarkOutlineView *tickler = calendar ? calendar->ticklerView() : nullptr) {
        tickler->refresh();
        if (tickler->rowOf(moved.first()) >= 0)
            tickler->setCurrentItem(moved.first());
    }
    updateCalendars();
}

bool LarkViewPanel::moveAppointmentToTime(LarkOutlineView *dayView, LarkGid gid, int minuteOfDay)
{
    const LarkNode *node = m_document && dayView ? m_document->model.item(gid) : nullptr;
    if (!node || dayView->isReadOnly())
        return false;
    LarkGid folder = 0;
    const int row = dayView->rowOf(gid);
    if (row >= 0)
        folder = dayView->folderOfRow(row);
    if (folder == 0)
        folder = kAppointments;
    const QString oldText = node->folderValues.value(folder).toString();
    FolderValueDetails details = m_document->model.folderValueDetails(gid, folder);

    // The length is kept; one without times takes a slot of the grid.
    const LarkCalendarView *calendar = calendarOwning(dayView);
    const int slot = qBound(10, calendar ? calendar->slotMinutes() : 60, 60);
    QTime start;
    QTime end;
    appointmentTimes(details, oldText, &start, &end, nullptr);
    const int length = start.isValid() && end.isValid() && minuteOf(start) < minuteOf(end)
                           ? minuteOf(end) - minuteOf(start)
                           : slot;
    const int from = qBound(0, minuteOfDay, 1439);
    int to = qMin(from + length, 1439);
    if (from >= to)
        to = qMin(from + slot, 1439);
    QDate date = calendarBaseDate(oldText);
    if (!date.isValid())
        date = calendarDateForView(dayView);
    const QString text = appointmentValueText(date, from, to);
    details.start_time = slotOfMinute(from);
    details.end_time = slotOfMinute(to);

    // The day grid lists top-level appointments: a nested one comes out to
    // the top level. The snapshot is taken before anything moves, so one Undo
    // puts it back where and when it was.
    LarkDocument &doc = *m_document;
    const bool ok = doc.runUndoableEdit([&] {
        LarkModel &model = doc.model;
        for (int i = 0; i < kMaxOutdents; ++i) {
            const LarkNode *n = model.item(gid);
            if (!n || n->par == 0 || !model.outdentItem(gid))
                break;
        }
        model.setFolderValue(gid, folder, text);
        model.setFolderValueDetails(gid, folder, details);
        return doc.db.saveFolderValue(gid, folder, text, details) && doc.db.saveStructure(model);
    });
    if (!ok) {
        emit statusMessage(tr("The appointment could not be moved; the document is unchanged."), 5000);
        return false;
    }
    emit doc.dataChanged();
    dayView->refresh();
    if (dayView->rowOf(gid) >= 0)
        dayView->setCurrentItem(gid);
    dayView->setFocus(Qt::OtherFocusReason);
    return true;
}
