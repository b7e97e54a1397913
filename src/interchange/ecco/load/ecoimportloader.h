#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class EcoBinaryImport;
class LarkDocument;

// Writes what an EcoBinaryImport parsed into a new document: folders with their
// tree and pop-up choices, items with their outline, memberships and values,
// related dates, contact names, notepads with columns and top-level lists,
// saved filters, folder rules, phone forms, named and item alarms, layout and
// outline-style settings, character formats and touch-ups.
//
// Ecco's folder numbers become the folders' gids; an item's gid is its Ecco
// number plus the largest folder number, so that no item and folder ever share
// one. Rules from the file are stored as text and never run here.
class EcoImportLoader
{
public:
    // Empties a document created for an import: its folders, items, values,
    // choices, memberships and notepads, in the file and in the model. The
    // other tables keep what the new file was created with. False, with the
    // file as it was, when a write fails.
    static bool emptyForImport(LarkDocument &document);

    // Fills the emptied document from a reader that parsed successfully (and
    // whose password was checked), in one transaction: every row is written,
    // or the file is left exactly as it was and the model emptied. The reader
    // gets its counts, the warnings of the load and, on failure, its error
    // text. Alarm moments before now are written as already fired; an invalid
    // now is the moment of the call. No undo snapshot and no dataChanged: the
    // document is new, and its windows are built afterwards.
    //
    // progress, when given, hears now and then how far the writing has come
    // (0 to 100); answering false cancels the import, which then ends as a
    // failed one does, with the error "The import was cancelled.".
    static bool importInto(EcoBinaryImport &reader, LarkDocument *document, const QDateTime &now = QDateTime(),
                           const std::function<bool(int percent)> &progress = {});

    // The document's folder type for an Ecco folder type code.
    static int mapEccoFolderType(int typeCode);
};
