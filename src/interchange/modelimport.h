#pragma once

#include "model/larkfragment.h"
#include "model/larkgid.h"

#include <QList>
#include <QString>
#include <QStringList>

class LarkDocument;
class LarkEdit;
class LarkModel;

// Every import that adds items to an open document reads its file into an
// outline fragment first and then inserts the fragment after the last
// top-level item as one undoable edit: either all of it is stored or none of
// it, the rules of every edit run for the new items, and one Undo takes the
// whole import back.

// The outline of a model read from another program's file, in outline order,
// each item with its text, done mark, whole-text format and runs, its level
// relative to the top level.
LarkFragment outlineFragment(const LarkModel &outline);

// The OPML or mind-map file at path as a fragment; the number of items, or -1
// for a file its reader refuses (fragment then empty).
int readOpmlFragment(const QString &path, LarkFragment *fragment);
int readFreeMindFragment(const QString &path, LarkFragment *fragment);

// One top-level item per row: columns from the second on go, as text, to the
// folder the header cell names (matched without regard to case; a name no
// folder has makes a new text folder under the root folder, an empty cell is
// named "Column <n>"). Rows with no cells or one empty cell make no item;
// cells beyond the header are dropped.
LarkFragment csvFragment(const QStringList &headers, const QList<QStringList> &rows);

// Inserts the fragment after the last top-level item in the open edit. The
// number of items made, or -1 when the edit failed. folders, when given,
// receives the folders the fragment's folders came to, each once, in order.
int insertImportedFragment(LarkEdit &edit, const LarkFragment &fragment, QList<LarkGid> *folders = nullptr);

// The same as an edit of its own: the number of items made (0 for an empty
// fragment, which changes nothing), or -2 when nothing was stored because the
// document has no open file or a write failed; the model and the file are
// then as they were.
int importFragment(LarkDocument *document, const LarkFragment &fragment, QList<LarkGid> *folders = nullptr);
