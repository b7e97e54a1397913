#pragma once

#include <QSet>
#include <QtGlobal>

#include <functional>

class LarkDocument;
class LarkModel;

// Every import that adds items to an open document runs through runModelImport:
// the importer edits the document's live model with the model's own
// operations, and the new rows and the changed links and lists are then
// written in one savepoint of one undoable edit. Either all of it is stored
// or none of it, and one Undo takes the whole import back.
//
// An importer returns how many items it imported (0 or more) or a negative
// code when it failed; a failing importer need not undo what it changed. It
// may add items and folders and relink existing ones, but must not change any
// other field of an existing item or folder: only their links are written.
using ModelImporter = std::function<int(LarkModel &)>;

// The importer's count when everything new is stored; -2 when nothing was
// stored because the document has no open file or a write failed; any other
// negative value is the importer's own failure, passed on unchanged. On every
// negative result the model and the file are as they were.
int runModelImport(LarkDocument *document, const ModelImporter &importer);

// Writes what the open edit added to the model: the folders and items whose
// gids are not in the sets from before (with the items' values), and the links
// of existing items and folders, the item lists, the top-level lists and the
// gid counter where they changed. Returns the number of new items written, or
// -1 when a write failed. Runs in a savepoint of its own inside the edit that
// runModelImport opens, and only there.
int persistNewModelRows(LarkDocument *document, const QSet<quint64> &itemsBefore,
                        const QSet<quint64> &foldersBefore);
