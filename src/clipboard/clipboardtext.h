#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QString>

class LarkModel;

// The list every copy starts from, and the plain-text layouts written from it.
// Writers skip gids that name no item.

// The selected items (in row order) each followed by its subtree, an item never
// twice and a descendant of a selected item only with that ancestor; with nothing
// selected, the current item with its subtree (empty when there is none).
QList<LarkGid> itemsToCopy(const LarkModel &model, const QList<LarkGid> &selectedInRowOrder, LarkGid current);

// The item followed by its subtree in outline order; empty for a gid without item.
QList<LarkGid> itemWithDescendants(const LarkModel &model, LarkGid item);

// columns: the folder gid of each column of the view, the item column first; a
// column whose gid names no folder is headed "?" with empty cells. Rows end with
// CR LF.
QString itemsToCsv(const LarkModel &model, const QList<LarkGid> &items, const QList<qint64> &columns);
QString itemsToTsvWithColumns(const LarkModel &model, const QList<LarkGid> &items, const QList<qint64> &columns);

// A Markdown list: level 0 as a heading, deeper levels as nested entries.
QString itemsToMarkdown(const LarkModel &model, const QList<LarkGid> &items);

// One line per item, tab-indented by its level above the shallowest item's.
QString itemsToIndentedText(const LarkModel &model, const QList<LarkGid> &items);
