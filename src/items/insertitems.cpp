#include "items/insertitems.h"

#include "items/appointmenttext.h"
#include "items/values/datetimevalue.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

namespace {

constexpr LarkGid AppointmentsFolder = 4;

// The minute of the day a 5-minute slot of a value's details starts at, -1 for none.
int minuteOfSlot(int slot)
{
    return slot > 0 ? (slot - 1) * 5 : -1;
}

} // namespace

LarkGid insertItem(LarkEdit &edit, const InsertRequest &request)
{
    const LarkModel &model = edit.model();
    LarkGid created = 0;
    const LarkGid folderGid = request.viewFolder;
    if (request.parent != 0)
        created = edit.insertItem(request.parent, LarkEdit::FirstChild, request.text, folderGid);
    else if (request.before != 0)
        created = edit.insertItem(request.before, LarkEdit::Before, request.text, folderGid);
    else if (request.after != 0)
        created = edit.insertItem(request.after, LarkEdit::After, request.text, folderGid);
    else
        created = edit.insertItem(0, LarkEdit::End, request.text, folderGid);
    if (created == 0)
        return 0;
    const bool hasParent = model.item(created)->par != 0;
    // A line under a contact is part of it, not a contact of its own; a line
    // under an appointment of the day is no appointment either.
    const bool line = hasParent
                      && ((request.view == ViewKind::Phonebook && folderGid == model.phonebookFolderGid())
                          || request.view == ViewKind::Day);
    const LarkFolder *folder = request.joinFolder && folderGid != 0 && !line ? model.folder(folderGid) : nullptr;
    if (folder) {
        // The new item joins the section it was typed into.
        const bool check = folder->effectiveType() == LarkFolder::Check;
        if (!edit.setFolderValue(created, folderGid, check ? QVariant(true) : QVariant(QString(QLatin1String("")))))
            return 0;
        // A folder without its own order of top-level items shows its
        // members in outline order; starting one here would hide the rest.
        QList<LarkGid> top = model.tliItems(folderGid);
        if (!hasParent && !top.isEmpty()) {
            const LarkGid reference = request.after != 0 ? model.topLevelAncestor(request.after) : 0;
            const qsizetype at = reference != 0 ? top.indexOf(reference) : -1;
            if (at >= 0)
                top.insert(at + 1, created);
            else
                top.append(created);
            if (!edit.setTopLevelItems(folderGid, top))
                return 0;
        }
    }
    if (hasParent && addLinkedChildren(edit, created) < 0)
        return 0;
    return edit.isOk() ? created : 0;
}

LarkGid insertAtSameTime(LarkEdit &edit, LarkGid reference, LarkGid dateFolder, const QDate &day)
{
    const LarkModel &model = edit.model();
    const LarkNode *node = model.item(reference);
    InsertRequest request;
    request.after = reference;
    request.viewFolder = dateFolder;
    request.view = ViewKind::Day;
    // A line of an appointment gets a sibling under the same appointment and
    // no time of its own.
    if (!node || node->par != 0)
        return insertItem(edit, request);
    const FolderValueDetails details = model.folderValueDetails(reference, dateFolder);
    QDate date = parseDateValue(model.folderValue(reference, dateFolder).toString());
    if (!date.isValid())
        date = day;
    const QString text =
        formatAppointmentValue(date, minuteOfSlot(details.start_time), minuteOfSlot(details.end_time));
    const LarkGid created = insertItem(edit, request);
    if (created == 0 || !edit.setFolderValue(created, dateFolder, text, details))
        return 0;
    QList<LarkGid> top = model.tliItems(dateFolder);
    if (!top.isEmpty() && !top.contains(created)) {
        const qsizetype at = top.indexOf(reference);
        top.insert(at >= 0 ? at + 1 : top.size(), created);
        if (!edit.setTopLevelItems(dateFolder, top))
            return 0;
    }
    return created;
}

LarkGid insertFirstInSection(LarkEdit &edit, const ShownRows &rows, LarkGid section, ViewKind view, const QDate &day)
{
    const LarkModel &model = edit.model();
    LarkGid before = 0;
    for (int row = 0; row < rows.rowCount() && before == 0; ++row) {
        const LarkGid id = rows.itemAt(row);
        if (id != 0 && model.item(id) && (section == 0 || rows.folderOfRow(row) == section))
            before = id;
    }
    InsertRequest request;
    request.before = before;
    request.viewFolder = section;
    request.view = view;
    const LarkGid created = insertItem(edit, request);
    // The calendar's first item is dated on the day it shows, stored as dates are.
    if (created != 0 && day.isValid()
        && !edit.setFolderValue(created, AppointmentsFolder, day.toString(QStringLiteral("yyyy-MM-dd"))))
        return 0;
    return created;
}

int addLinkedChildren(LarkEdit &edit, LarkGid child)
{
    const LarkModel &model = edit.model();
    const LarkNode *made = model.item(child);
    if (!made || made->par == 0)
        return 0;
    const LarkGid parent = made->par;
    int count = 0;
    for (LarkGid copyOfParent : edit.document().itemsLinkedTo(parent)) {
        const LarkNode *source = model.item(child);
        const LarkNode *copyParent = model.item(copyOfParent);
        if (!source || !copyParent)
            continue;
        const QString text = source->text;
        const QList<FormatRun> runs = source->formatRuns;
        const QList<Attachment> images = source->attachments;
        const LarkGid gid = edit.insertItem(copyOfParent, LarkEdit::FirstChild, text, copyParent->home_folder);
        if (gid == 0) {
            if (!edit.isOk())
                return -1;
            continue;
        }
        if (!edit.setLinkedItem(gid, child) || !edit.setItemContent(gid, text, runs, images))
            return -1;
        ++count;
    }
    return count;
}
