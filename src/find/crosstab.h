#pragma once

#include "model/larkgid.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class LarkModel;

// What a cross tabulation sums in its TOTAL row and column.
enum class CrossTabAggregate { Count = 0, Sum = 1, Average = 2 };

// The folders a cross tab offers, in folder outline order: rows and columns
// by check-mark, text, pop-up and lookup folders; values by number folders.
QList<LarkGid> crossTabKeyFolders(const LarkModel &model);
QList<LarkGid> crossTabValueFolders(const LarkModel &model);

// The text that places an item in a row or column: "Yes" or "No" for a check
// mark, the looked-up item's text (or "[deleted]") for a lookup, the value's
// text otherwise; empty for a folder the model does not know.
QString crossTabKey(const LarkModel &model, LarkGid item, LarkGid folder);

// The items of a document placed by their keys in two folders. Rows and
// columns keep the order in which their keys first occur in the outline; an
// empty key reads "(blank)", and an item empty in both is left out.
struct CrossTabCells
{
    QStringList rowKeys;
    QStringList columnKeys;
    // Row-major: cell (r, c) is items[r * columnKeys.size() + c], in outline
    // order.
    QList<QList<LarkGid>> items;

    const QList<LarkGid> &cell(int row, int column) const { return items.at(row * columnKeys.size() + column); }
};
CrossTabCells crossTabulate(const LarkModel &model, LarkGid rowFolder, LarkGid columnFolder);

// The TOTAL column, row and grand total: the items counted, or with a value
// folder their values there added up; Average divides by how many counted.
struct CrossTabTotals
{
    QList<double> rows;
    QList<double> columns;
    double grand = 0;
};
CrossTabTotals crossTabTotals(const LarkModel &model, const CrossTabCells &cells, LarkGid valueFolder,
                              CrossTabAggregate aggregate);

// A TOTAL as shown: two decimals for an average or a fraction of values,
// otherwise a whole number.
QString crossTabTotalText(double value, bool hasValueFolder, CrossTabAggregate aggregate);

// A cell as shown: one line per item the model knows, with its value in the
// value folder in brackets when it has one.
QString crossTabCellText(const LarkModel &model, const QList<LarkGid> &items, LarkGid valueFolder);
