#include "items/valueedits.h"

#include "items/blankitems.h"
#include "items/values/datetimevalue.h"
#include "model/blankitem.h"
#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"

#include <algorithm>

namespace {

// A date folder keeps the date alone; times typed with it go into the value's
// start and end slots. Text that names no date is kept as typed.
QString storedDateText(const QString &text, FolderValueDetails &details)
{
    QDate date;
    QTime start;
    QTime end;
    if (!parseDateTimeValue(text, date, start, end) || !date.isValid())
        return text;
    if (start.isValid())
        details.start_time = FolderValueDetails::timeToSlot(start);
    if (end.isValid())
        details.end_time = FolderValueDetails::timeToSlot(end);
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// A value typed into a blank row ends its blank mark, and the row becomes a
// member of the folder it was made for, as typing its text would make it.
bool endBlankMark(LarkEdit &edit, LarkGid item, const QString &text)
{
    const LarkNode *node = edit.model().item(item);
    if (!node || !node->skipLabel || text.isEmpty())
        return true;
    const bool blankRow = isBlankItem(edit.model(), *node);
    return edit.setItemFlag(item, LarkEdit::SkipLabel, false) && (!blankRow || joinHomeFolder(edit, item));
}

} // namespace

bool commitFolderValue(LarkEdit &edit, LarkGid item, LarkGid folder, const QString &text,
                       const QList<FormatRun> &runs)
{
    const LarkModel &model = edit.model();
    if (!model.item(item) || !endBlankMark(edit, item, text))
        return false;
    // A cell passed through without typing: an item with no value in the
    // folder gets none, and does not become a member of it.
    if (text.isEmpty() && !model.isItemInFolder(item, folder))
        return true;
    // A value cleared takes the item out of the folder with it, unless the
    // folder is the item's home, whose section it must stay in.
    const LarkNode *node = model.item(item);
    if (text.isEmpty() && node->home_folder != folder)
        return edit.clearFolderValue(item, folder);
    FolderValueDetails details = model.folderValueDetails(item, folder);
    const LarkFolder *f = model.folder(folder);
    const QString stored = f && f->effectiveType() == LarkFolder::Date ? storedDateText(text, details) : text;
    if (!edit.setFolderValue(item, folder, stored, details))
        return false;
    if (f && f->effectiveType() == LarkFolder::Text)
        return edit.setFolderValueRuns(item, folder, runs);
    return true;
}

bool commitTypedValue(LarkEdit &edit, LarkGid item, LarkGid folder, const QString &text)
{
    const LarkModel &model = edit.model();
    const LarkFolder *f = model.folder(folder);
    if (!f || !model.item(item))
        return false;
    switch (f->effectiveType()) {
    case LarkFolder::Check: {
        const QString lower = text.toLower();
        return edit.setFolderValue(item, folder,
                                   lower == QLatin1String("yes") || lower == QLatin1String("true")
                                       || text == QLatin1String("1"));
    }
    case LarkFolder::Date: {
        FolderValueDetails details = model.folderValueDetails(item, folder);
        const QString stored = storedDateText(text, details);
        return edit.setFolderValue(item, folder, stored, details);
    }
    default:
        return edit.setFolderValue(item, folder, text, model.folderValueDetails(item, folder));
    }
}

bool followContactName(LarkEdit &edit, LarkGid item, LarkGid folder, const QString &text)
{
    const LarkModel &model = edit.model();
    const LarkFolder *f = model.folder(folder);
    const LarkNode *node = model.item(item);
    if (!f || !node)
        return false;
    const bool nameField = LarkModel::isContactNameFolderName(f->name);
    const bool otherField = LarkModel::isCompanyFolderName(f->name) || LarkModel::isSalutationFolderName(f->name);
    const QString current = node->text;
    QString newName;
    if (nameField && !text.trimmed().isEmpty())
        newName = text.trimmed();
    else if ((current.isEmpty() || LarkModel::isNoNameText(current)) && otherField)
        newName = model.contactDisplayNameOfItem(item);
    if (newName.isEmpty() || newName == current)
        return edit.isOk();
    return edit.setItemText(item, newName);
}

bool setLinkList(LarkEdit &edit, LarkGid item, LarkGid folder, const QSet<LarkGid> &wanted)
{
    const LarkModel &model = edit.model();
    if (!model.item(item) || !endBlankMark(edit, item, QStringLiteral("link:")))
        return false;
    const QList<LarkGid> present = model.links(folder, item);
    for (LarkGid other : present) {
        if (!wanted.contains(other) && !edit.removeLink(folder, item, other))
            return false;
    }
    QList<LarkGid> added(wanted.cbegin(), wanted.cend());
    std::sort(added.begin(), added.end());
    for (LarkGid other : added) {
        if (present.contains(other) || other == item || !model.item(other))
            continue;
        if (!edit.addLink(folder, item, other))
            return false;
    }
    return edit.isOk();
}

bool moveDateKeepingTimes(LarkEdit &edit, LarkGid item, LarkGid folder, const QDate &date)
{
    if (!date.isValid())
        return edit.isOk();
    const FolderValueDetails details = edit.model().folderValueDetails(item, folder);
    return edit.setFolderValue(item, folder, date.toString(QStringLiteral("yyyy-MM-dd")), details);
}
