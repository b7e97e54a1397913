/*
 * Sorts the items of a document into a grid by the text they hold in two folders, then adds the
 * grid up and words its cells and totals for display. crossTabulate makes one pass over the
 * outline and stores gids, not nodes; crossTabTotals and crossTabCellText take that grid and look
 * each gid up in the model again when they need its values or text. A null node there is passed
 * over. The model is only read.
 */
#include "find/crosstab.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

QString crossTabText(const char *text)
{
    return QCoreApplication::translate("CrossTab", text);
}

// Whether an item holds a value in the folder at all (a value that does not
// read as a number still counts, as 0).
bool crossTabHasValue(const LarkModel &model, LarkGid item, LarkGid folder)
{
    const LarkNode *node = model.item(item);
    return node && node->folderValues.contains(folder) && node->folderValues.value(folder).isValid();
}

QList<LarkGid> crossTabFoldersOf(const LarkModel &model, std::initializer_list<LarkFolder::Type> types)
{
    QList<LarkGid> list;
    for (const LarkGid gid : model.foldersInOutlineOrder()) {
        const LarkFolder *folder = model.folder(gid);
        if (folder && std::find(types.begin(), types.end(), folder->effectiveType()) != types.end())
            list.append(gid);
    }
    return list;
}

} // namespace

QList<LarkGid> crossTabKeyFolders(const LarkModel &model)
{
    return crossTabFoldersOf(model, {LarkFolder::Check, LarkFolder::Text, LarkFolder::PopUp, LarkFolder::Lookup});
}

QList<LarkGid> crossTabValueFolders(const LarkModel &model)
{
    return crossTabFoldersOf(model, {LarkFolder::Number});
}

namespace {

// The key of a node for a folder whose record is known (null: none).
QString crossTabNodeKey(const LarkModel &model, const LarkNode &node, const LarkFolder *record)
{
    if (!record)
        return QString();
    // An item without a value here gives an invalid QVariant, so the cases below test for it
    // instead of asking contains first.
    const QVariant value = node.folderValues.value(record->gid);
    switch (record->effectiveType()) {
    case LarkFolder::Check:
        // A check folder has no empty key. Since crossTabulate leaves an item out only when both
        // keys are empty, a check folder on either side gives every visited item a place.
        return LarkModel::isTrueValue(value) ? crossTabText("Yes") : crossTabText("No");
    case LarkFolder::Lookup: {
        bool ok = false;
        // The value is the target's gid as text: " 42 " reads as 42. Text that is no number, or 0,
        // leads to an empty key, the same as no value.
        const LarkGid target = value.isValid() ? value.toString().trimmed().toULongLong(&ok) : 0;
        return ok && target != 0 ? model.itemTextOrDeleted(target) : QString();
    }
    default:
        return value.isValid() ? value.toString() : QString();
    }
}

} // namespace

QString crossTabKey(const LarkModel &model, LarkGid item, LarkGid folder)
{
    const LarkNode *node = model.item(item);
    if (!node) {
        // An item the model lacks is keyed as a node without values, so the answer follows from
        // the folder's type as it would for an item not filed there.
        LarkNode none;
        none.gid = item;
        return crossTabNodeKey(model, none, model.folder(folder));
    }
    return crossTabNodeKey(model, *node, model.folder(folder));
}

CrossTabCells crossTabulate(const LarkModel &model, LarkGid rowFolder, LarkGid columnFolder)
{
    CrossTabCells cells;
    QHash<QString, int> rowIndex;
    QHash<QString, int> columnIndex;
    // Cells as they fill, keyed by row * 2^32 + column: the table's width is
    // known only at the end.
    QHash<quint64, QList<LarkGid>> filled;
    const QString blank = crossTabText("(blank)");
    // Looked up once for the whole walk. A folder the model lacks makes each key on its side
    // empty: with one such folder the items gather under "(blank)", with two the table stays
    // empty.
    const LarkFolder *rowRecord = model.folder(rowFolder);
    const LarkFolder *columnRecord = model.folder(columnFolder);
    model.forEachItemInOutlineOrder(
        [&](const LarkNode &node) {
            QString rowKey = crossTabNodeKey(model, node, rowRecord);
            QString columnKey = crossTabNodeKey(model, node, columnRecord);
            if (rowKey.isEmpty() && columnKey.isEmpty())
                return true;
            if (rowKey.isEmpty())
                rowKey = blank;
            if (columnKey.isEmpty())
                columnKey = blank;
            // The new index is the list's size before the key is appended, so the insert has to
            // come first: the first key gets 0, the second 1. Keys are compared as text, so two
            // looked-up items with the same text share a row.
            auto row = rowIndex.constFind(rowKey);
            if (row == rowIndex.cend()) {
                row = rowIndex.insert(rowKey, int(cells.rowKeys.size()));
                cells.rowKeys.append(rowKey);
            }
            auto column = columnIndex.constFind(columnKey);
            if (column == columnIndex.cend()) {
                column = columnIndex.insert(columnKey, int(cells.columnKeys.size()));
                cells.columnKeys.append(columnKey);
            }
            // The row is widened to 64 bits before the shift, as shifting a 32-bit int by 32 is
            // undefined. Row 2, column 3 gives 2 * 4294967296 + 3 = 8589934595.
            filled[(quint64(*row) << 32) | quint64(*column)].append(node.gid);
            return true;
        },
        false);
    const qsizetype width = cells.columnKeys.size();
    // A list for every pair, so cell() can be asked for a pair no item fell into and gives an
    // empty list. With 2 rows and 3 columns there are 6, and cell (1, 2) is index 5.
    cells.items.resize(cells.rowKeys.size() * width);
    // The hash runs in no fixed order, which does no harm: the key alone decides where a list
    // lands, and the outline order is kept inside each list.
    for (auto it = filled.begin(); it != filled.end(); ++it)
        cells.items[qsizetype(it.key() >> 32) * width + qsizetype(it.key() & 0xffffffffu)] = std::move(it.value());
    return cells;
}

// Only Average is told apart; Count and Sum give the same numbers, because valueFolder decides
// whether items or values are added. Sums and counts are carried separately to the end, so an
// average is over items and not over cell averages: cells holding 10 and 20, 30 give 60 / 3 = 20,
// not 17.5.
CrossTabTotals crossTabTotals(const LarkModel &model, const CrossTabCells &cells, LarkGid valueFolder,
                              CrossTabAggregate aggregate)
{
    const int rows = int(cells.rowKeys.size());
    const int columns = int(cells.columnKeys.size());
    const bool average = aggregate == CrossTabAggregate::Average;
    CrossTabTotals totals;
    totals.rows.resize(rows);
    totals.columns.resize(columns);
    QList<qint64> columnCounts(columns, 0);
    for (int r = 0; r < rows; ++r) {
        double rowTotal = 0;
        qint64 rowCount = 0;
        for (int c = 0; c < columns; ++c) {
            const QList<LarkGid> &items = cells.cell(r, c);
            double total = 0;
            qint64 count = 0;
            if (valueFolder == 0) {
                count = items.size();
                total = double(count);
            } else {
                for (const LarkGid gid : items) {
                    const LarkNode *node = model.item(gid);
                    if (!node || !node->folderValues.contains(valueFolder))
                        continue;
                    const QVariant value = node->folderValues.value(valueFolder);
                    if (!value.isValid())
                        continue;
                    // Counted before it is read as a number, so a text value adds 0 yet still
                    // weighs in the average: 10 and "n/a" give 5.
                    ++count;
                    bool ok = false;
                    const double number = value.toString().trimmed().toDouble(&ok);
                    if (ok && std::isfinite(number))
                        total += number;
                }
            }
            rowTotal += total;
            rowCount += count;
            totals.columns[c] += total;
            columnCounts[c] += count;
        }
        totals.rows[r] = average && rowCount > 0 ? rowTotal / double(rowCount) : rowTotal;
    }
    double grand = 0;
    qint64 grandCount = 0;
    for (int c = 0; c < columns; ++c) {
        // The grand total needs the column's plain sum, so it is taken before the column is
        // divided in place.
        grand += totals.columns[c];
        grandCount += columnCounts[c];
        if (average && columnCounts[c] > 0)
            totals.columns[c] /= double(columnCounts[c]);
    }
    totals.grand = average && grandCount > 0 ? grand / double(grandCount) : grand;
    return totals;
}

QString crossTabTotalText(double value, bool hasValueFolder, CrossTabAggregate aggregate)
{
    // A sum of 2.5 shows as 2.50 and a sum of 3 as 3, while an average of 3 shows as 3.00. Without
    // a value folder the result is a whole number even for Average.
    if (hasValueFolder && (aggregate == CrossTabAggregate::Average || value != std::trunc(value)))
        return QString::number(value, 'f', 2);
    // Printed as an integer to show all digits; the default format for a double would turn 1000000
    // into 1e+06.
    return QString::number(qint64(std::round(value)));
}

QString crossTabCellText(const LarkModel &model, const QList<LarkGid> &items, LarkGid valueFolder)
{
    QStringList lines;
    lines.reserve(items.size());
    for (const LarkGid gid : items) {
        const LarkNode *node = model.item(gid);
        if (!node)
            continue;
        // An item "Milk" with the value 3 gives "Milk  [3]"; without a value, or with no value
        // folder chosen, it gives just "Milk".
        if (valueFolder != 0 && crossTabHasValue(model, gid, valueFolder))
            lines.append(node->text + QStringLiteral("  [") + model.folderValue(gid, valueFolder).toString()
                         + QLatin1Char(']'));
        else
            lines.append(node->text);
    }
    return lines.join(QLatin1Char('\n'));
}
