#pragma once

#include "model/larkgid.h"

#include <QByteArray>
#include <QList>
#include <QString>

class LarkModel;

// A notepad view written as text: a header line, then one line per item with its
// text and its values in the chosen folders.
namespace NotepadExport {

// The layouts, in the order the dialog lists them.
enum Layout {
    LarkspanToLarkspan = 0, // tab-separated, the level as leading tabs in the text field
    TabDelimited = 1,
    CommaDelimited = 2,
};

// The encodings, in the order the dialog lists them.
enum Encoding {
    Utf8 = 0,  // no byte-order mark, lines end LF
    Ansi = 1,  // Windows-1252, lines end CR LF
    Utf16 = 2, // little-endian with a byte-order mark, lines end LF
};

struct Text
{
    QByteArray bytes;
    int itemCount = 0; // item lines written
};

// The file name proposed for a notepad: its name in upper case, white space
// simplified, spaces as underscores, ".TXT" after it ("My Notes": MY_NOTES.TXT).
QString proposedFileName(const QString &notepadName);

// Appends to list, depth first in row order, every item among rows whose parent
// is parent and that list does not hold yet, each followed at once by its own
// descendants. Only rows count: children hidden in a collapsed branch are not found.
void appendDescendants(const LarkModel &model, const QList<quint64> &rows, LarkGid parent, QList<quint64> &list);

// The file's bytes for the entries (item gids; entries that name no item, such as
// a view's header or time-slot rows, are skipped) and the folder columns. A column
// naming a folder the document does not have is headed by its gid and left empty.
Text build(const LarkModel &model, const QList<quint64> &entries, const QList<LarkGid> &columns, int layout,
           int encoding);

} // namespace NotepadExport
