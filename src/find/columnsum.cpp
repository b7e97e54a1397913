/*
 * Adds up the values that a list of items holds in a folder and formats the total as text, by the
 * folder's type or as products of two folders. columnSumFolders() supplies the folders to choose
 * from, and addColumnSumTotalsItem() writes a finished total into the document as a new item.
 * Summing reads the model without changing it; values that cannot be read count as nothing instead
 * of stopping the sum.
 */
#include "find/columnsum.h"

#include "items/values/datetimevalue.h"
#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Folders that organise the document rather than hold values of their own.
constexpr LarkGid columnSumSkippedFolders[] = {2, 5, 6, 7, 9};

QString columnSumTwoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

QList<LarkGid> columnSumFolders(const LarkModel &model, const QList<qint64> &columnFolders)
{
    QList<LarkGid> list;
    // Shared by both passes, so a folder shown as a column keeps its place at the front and is not
    // repeated from the tree.
    QSet<LarkGid> listed;
    for (const qint64 column : columnFolders) {
        if (column <= 0)
            continue;
        const LarkGid gid = LarkGid(column);
        if (!listed.contains(gid) && model.folder(gid)) {
            listed.insert(gid);
            list.append(gid);
        }
    }
    // The folder tree's order, then any folder the tree does not reach.
    QList<LarkGid> all = model.foldersInOutlineOrder();
    QList<LarkGid> unreached;
    const QSet<LarkGid> inTree(all.cbegin(), all.cend());
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
        if (!inTree.contains(it.key()))
            unreached.append(it.key());
    // Sorted by gid so that the order does not hang on how the model iterates its folders.
    std::sort(unreached.begin(), unreached.end());
    all.append(unreached);
    for (const LarkGid gid : std::as_const(all)) {
        if (listed.contains(gid) || std::find(std::begin(columnSumSkippedFolders), std::end(columnSumSkippedFolders),
                                              gid) != std::end(columnSumSkippedFolders))
            continue;
        if (model.folder(gid)) {
            listed.insert(gid);
            list.append(gid);
        }
    }
    return list;
}

// A failed read returns 0, so callers that just add may pass a null ok. The decimal sign is a dot:
// " 12.5 " gives 12.5, while "12,5" is no number.
double columnSumNumber(const QVariant &value, bool *ok)
{
    bool read = false;
    double number = 0;
    if (value.isValid() && !value.isNull())
        number = value.toString().trimmed().toDouble(&read);
    if (!read || !std::isfinite(number)) {
        read = false;
        number = 0;
    }
    if (ok)
        *ok = read;
    return number;
}

namespace {

// The minutes of one item's date value, read from its node.
int columnSumNodeMinutes(const LarkNode &node, LarkGid folder)
{
    const QVariant value = node.folderValues.value(folder);
    if (!value.isValid() || value.isNull())
        return 0;
    QDate date;
    QTime start;
    QTime end;
    // The date and the time are read apart, as the calendar reads them: a
    // wall-clock time never depends on the local zone's daylight saving.
    if (!parseDateTimeValue(value.toString().trimmed(), date, start, end) || !date.isValid())
        return 0;
    // A time in the text wins over the slot: 9:30 gives 9 * 60 + 30 = 570.
    if (start.isValid())
        return start.hour() * 60 + start.minute();
    const QTime slot = FolderValueDetails::slotToTime(node.valueDetails.value(folder).start_time);
    return slot.isValid() ? slot.hour() * 60 + slot.minute() : 0;
}

} // namespace

int columnSumMinutes(const LarkModel &model, LarkGid item, LarkGid folder)
{
    const LarkNode *node = model.item(item);
    return node ? columnSumNodeMinutes(*node, folder) : 0;
}

QString sumColumn(const LarkModel &model, const QList<LarkGid> &items, LarkGid folder)
{
    const LarkFolder *record = model.folder(folder);
    // One type governs the whole column; a folder the model does not know is summed as text, by
    // the default branches below.
    const LarkFolder::Type type = record ? record->effectiveType() : LarkFolder::Text;
    double total = 0;
    // Whole minutes are kept apart from the double, so dates add up without rounding.
    qint64 minutes = 0;
    for (const LarkGid gid : items) {
        const LarkNode *node = model.item(gid);
        if (!node)
            continue;
        switch (type) {
        case LarkFolder::Check:
            if (LarkModel::isTrueValue(node->folderValues.value(folder)))
                total += 1;
            break;
        case LarkFolder::Date:
            minutes += columnSumNodeMinutes(*node, folder);
            break;
        default:
            total += columnSumNumber(node->folderValues.value(folder), nullptr);
            break;
        }
    }
    switch (type) {
    case LarkFolder::Check:
        return QString::number(qint64(total));
    case LarkFolder::Date:
        // The hours do not wrap at a day: 1455 minutes give 24:15, and 65 give 1:05.
        return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    default:
        return columnSumTwoDecimals(total);
    }
}

QString sumColumnProducts(const LarkModel &model, const QList<LarkGid> &items, LarkGid a, LarkGid b)
{
    double total = 0;
    for (const LarkGid gid : items) {
        const LarkNode *node = model.item(gid);
        if (!node)
            continue;
        bool okA = false;
        bool okB = false;
        const double x = columnSumNumber(node->folderValues.value(a), &okA);
        const double y = columnSumNumber(node->folderValues.value(b), &okB);
        // An item with just one readable number adds nothing. Values 2 and 1.5 in one item and 3
        // and 1 in another give 3 + 3, shown as 6.00.
        if (okA && okB)
            total += x * y;
    }
    return columnSumTwoDecimals(total);
}

LarkGid addColumnSumTotalsItem(LarkDocument &document, LarkGid anchor, const QString &text, LarkGid homeFolder,
                               LarkGid valueFolder, const QString &value)
{
    LarkEdit edit(document);
    const LarkModel &model = edit.model();
    if (anchor == 0 || !model.item(anchor))
        anchor = model.lastChainItem();
    // A home folder the model does not know becomes 0 instead of ending the edit.
    if (homeFolder != 0 && !model.folder(homeFolder))
        homeFolder = 0;
    const LarkGid made = edit.insertItem(anchor, LarkEdit::After, text, homeFolder);
    if (made == 0)
        return 0;
    if (valueFolder != 0 && !edit.setFolderValue(made, valueFolder, QVariant(value)))
        return 0;
    // The early returns above leave without commit(); the new gid is handed out only once the
    // commit has succeeded.
    return edit.commit() ? made : 0;
}
