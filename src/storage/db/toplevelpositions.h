#pragma once

// Where the rows of one folder's top-level list go in tli_items. Readers only
// ever order the rows by seq, so seq need not be the position itself: a list
// may keep gaps, and an item taken out or put back into a long list writes its
// own row instead of renumbering every row after it.

#include "model/larkgid.h"

#include <QList>

#include <utility>

namespace larkdb {

// What one save of a top-level list writes.
struct TopLevelRows
{
    QList<qint32> deletes;                        // seq of each row to delete
    QList<std::pair<qint32, qsizetype>> inserts;  // seq and index in the wanted list of each row to write
    QList<qint32> seqs;                           // seq of every wanted entry, ascending
};

// Plans the rows that turn the stored list old (with oldSeqs, ascending, the
// seq of each entry; empty when seq is the position) into wanted. Entries
// that keep their order keep their rows; every other entry gets a row between
// its neighbours, and where two neighbours leave no room a stretch around
// them is spread out again, so later edits there find room. False when the
// numbers would leave the range a seq is kept in: the caller then writes the
// list afresh.
bool planTopLevelRows(const QList<LarkGid> &old, const QList<qint32> &oldSeqs, const QList<LarkGid> &wanted,
                      TopLevelRows *plan);

} // namespace larkdb
