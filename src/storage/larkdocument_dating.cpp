#include "storage/larkdocument.h"

#include "storage/datevalue.h"
#include "storage/larkdocument_p.h"
#include "model/calendarentries.h"

#include <QSet>

DateValue makeDateValue(const QDate &date, const QTime &time, int minutes)
{
    DateValue value;
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (!time.isValid()) {
        value.text = day;
        return value;
    }
    const int h = time.hour();
    const int m = time.minute();
    const int length = minutes > 0 ? minutes : 60;
    // Held within the day: the latest slot starts at 23:55.
    const int end = qMin(h * 60 + m + length, 23 * 60 + 55);
    const int eh = end / 60;
    const int em = end % 60;
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    value.text = QStringLiteral("%1 %2:%3-%4:%5").arg(day, two(h), two(m), two(eh), two(em));
    value.details.start_time = h * 12 + m / 5 + 1;
    value.details.end_time = eh * 12 + em / 5 + 1;
    value.hasDetails = true;
    return value;
}

QVariant defaultValueForFolderType(int folderType)
{
    switch (folderType) {
    case LarkFolder::Check:
        return true;
    case LarkFolder::Date:
        return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    default:
        return QString(QLatin1String(""));
    }
}

bool LarkDocument::applyDateValue(LarkGid item, LarkGid folder, const DateValue &value)
{
    model.setFolderValue(item, folder, value.text);
    if (value.hasDetails) {
        model.setFolderValueDetails(item, folder, value.details);
        return db.saveFolderValue(item, folder, value.text, value.details);
    }
    model.setFolderValueDetails(item, folder, FolderValueDetails());
    return db.saveFolderValueText(item, folder, value.text);
}

QList<LarkGid> LarkDocument::collectDateTargets(const QList<LarkGid> &items, bool keepSubItems) const
{
    QList<LarkGid> targets;
    QSet<LarkGid> seen;
    for (LarkGid gid : items) {
        if (!model.item(gid))
            continue;
        if (!keepSubItems) {
            // A line of a contact stands for the contact: dating it dates the
            // whole entry.
            const LarkGid top = model.topLevelAncestor(gid);
            if (top != 0 && top != gid && model.item(top) && model.isPhonebookItem(top))
                gid = top;
        }
        if (seen.contains(gid))
            continue;
        seen.insert(gid);
        targets.append(gid);
    }
    return targets;
}

namespace {

bool isDateFolder(const LarkModel &model, LarkGid folder)
{
    const LarkFolder *f = model.folder(folder);
    return f && f->effectiveType() == LarkFolder::Date;
}

} // namespace

bool LarkDocument::setItemsDate(LarkGid folder, const QList<LarkGid> &items, const QDate &date, const QTime &time,
                                int minutes, bool keepSubItems)
{
    if (!db.isOpen() || items.isEmpty() || !date.isValid() || !isDateFolder(model, folder))
        return false;
    const DateValue value = makeDateValue(date, time, minutes);
    const QList<LarkGid> targets = collectDateTargets(items, keepSubItems);
    if (targets.isEmpty())
        return false;
    const bool ok = runUndoableEdit([&] {
        for (LarkGid gid : targets) {
            if (!applyDateValue(gid, folder, value))
                return false;
        }
        // Only the list rows that differ are written.
        return db.saveStructure(model);
    });
    if (ok)
        emit dataChanged();
    return ok;
}

bool LarkDocument::moveItemsToDateFolder(LarkGid from, LarkGid to, const QList<LarkGid> &items, const QDate &date,
                                         const QTime &time, int minutes)
{
    if (!db.isOpen() || items.isEmpty() || !date.isValid() || from == to || !isDateFolder(model, from)
        || !isDateFolder(model, to))
        return false;
    const DateValue value = makeDateValue(date, time, minutes);
    const QList<LarkGid> targets = collectDateTargets(items, false);
    if (targets.isEmpty())
        return false;
    const bool ok = runUndoableEdit([&] {
        QList<LarkGid> source = model.tliItems(from);
        QList<LarkGid> destination = model.tliItems(to);
        for (LarkGid gid : targets) {
            source.removeAll(gid);
            destination.removeAll(gid);
            // Each moved item goes to the front, so the last one moved leads.
            destination.prepend(gid);
            model.setFolderValueDetails(gid, from, FolderValueDetails());
            model.clearFolderValue(gid, from);
            model.removeFolderItem(from, gid);
            if (!db.deleteFolderValue(gid, from) || !db.deleteFolderItem(from, gid)
                || !applyDateValue(gid, to, value))
                return false;
        }
        model.tliLists.insert(from, source);
        model.tliLists.insert(to, destination);
        return db.saveStructure(model);
    });
    if (ok)
        emit dataChanged();
    return ok;
}

LarkGid LarkDocument::appendTopLevelItemRow(const QString &text, LarkGid homeFolder)
{
    const LarkGid gid = model.newItem(text, 1);
    LarkNode *node = model.mutableItem(gid);
    if (!node)
        return 0;
    node->home_folder = homeFolder;
    if (model.firstItemGid == 0) {
        model.firstItemGid = gid;
    } else {
        const LarkGid last = model.lastChainItem(m_chainEnd);
        m_chainEnd = last;
        if (LarkNode *l = last != 0 ? model.mutableItem(last) : nullptr) {
            l->nex = gid;
            model.mutableItem(gid)->prv = last;
            if (!db.updateItemLinks(l->gid, l->nex, l->prv, l->par, l->sis))
                return 0;
            const LarkGid top = model.topOfParentChain(last);
            if (LarkNode *t = top != 0 && top != gid ? model.mutableItem(top) : nullptr) {
                t->sis = gid;
                if (!db.updateItemLinks(t->gid, t->nex, t->prv, t->par, t->sis))
                    return 0;
            }
        }
    }
    const LarkNode *n = model.item(gid);
    if (!db.insertItem(gid, n->nex, n->prv, n->par, n->sis, 1, larkdoc::textOrEmpty(text), 0, 0, homeFolder)
        || !db.setNextGid(model.nextGid))
        return 0;
    return gid;
}

LarkGid LarkDocument::createAppointmentItem(const QDate &date, const QTime &start, int minutes)
{
    constexpr LarkGid appointments = 4;
    if (!date.isValid())
        return 0;
    return createDatedItem(QString(), appointments, makeDateValue(date, start, minutes));
}

LarkGid LarkDocument::createDatedItem(const QString &text, LarkGid folder, const DateValue &value,
                                      bool addToFolderList)
{
    if (!db.isOpen() || !isDateFolder(model, folder) || !calendarBaseDate(value.text).isValid())
        return 0;
    LarkGid created = 0;
    const bool ok = runUndoableEdit([&] {
        const LarkGid gid = appendTopLevelItemRow(text, folder);
        if (gid == 0 || !applyDateValue(gid, folder, value))
            return false;
        // An empty list means the folder shows its items in outline order,
        // the new one among them; a first entry would hide all the others.
        if (addToFolderList)
            if (auto top = model.tliLists.find(folder); top != model.tliLists.end() && !top->isEmpty())
                top->append(gid);
        if (!db.saveStructure(model))
            return false;
        created = gid;
        return true;
    });
    if (!ok)
        return 0;
    emit dataChanged();
    return created;
}

bool LarkDocument::rewriteDatedValue(LarkGid item, LarkGid fromFolder, LarkGid toFolder, const DateValue &value,
                                     const QString &text)
{
    const LarkNode *node = model.item(item);
    if (!db.isOpen() || !node || !isDateFolder(model, toFolder) || !calendarBaseDate(value.text).isValid())
        return false;
    const bool newText = node->text != text;
    if (newText && node->locked)
        return false;
    const bool ok = runUndoableEdit([&] {
        if (newText) {
            model.mutableItem(item)->text = text;
            if (!db.updateItemText(item, larkdoc::textOrEmpty(text)))
                return false;
        }
        if (fromFolder != toFolder && model.item(item)->folderValues.contains(fromFolder)) {
            model.setFolderValueDetails(item, fromFolder, FolderValueDetails());
            model.clearFolderValue(item, fromFolder);
            model.removeFolderItem(fromFolder, item);
            if (auto list = model.tliLists.find(fromFolder); list != model.tliLists.end())
                list->removeAll(item);
            if (!db.deleteFolderValue(item, fromFolder) || !db.deleteFolderValueRuns(item, fromFolder))
                return false;
        }
        return applyDateValue(item, toFolder, value) && db.saveStructure(model);
    });
    if (ok)
        emit dataChanged();
    return ok;
}
