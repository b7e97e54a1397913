#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QString>
#include <QStringList>

class LarkModel;

// Tables of text imported as items: each data row becomes a top-level item
// whose first cell is its text and whose other cells are text values in the
// folders the header row names.

// The cells of one line split at delimiter. A double quote opens or closes a
// quoted stretch wherever it stands, "" inside one is a quote, and the
// delimiter inside one is text; each cell is trimmed once its quotes are gone.
// A line is always one record: an unclosed quote runs to its end, an empty
// line is one empty cell and n delimiters give n + 1 cells.
QStringList parseCsvLine(const QString &line, QChar delimiter);

// The records of a delimited file given as its lines, each split as
// parseCsvLine splits a line, except that a field that begins with a quote (a
// quoted field, white space before it allowed) may hold line breaks: while it
// is open at the end of a line, the record goes on with a line feed and the
// next line. Should such a field still be open at the end of the file, the
// quote was never meant to span lines, and the lines from the record's first
// on are read one record each.
QList<QStringList> parseCsvRecords(const QStringList &lines, QChar delimiter);

// Every text line of the file: UTF-8 unless a byte-order mark names UTF-16 or
// UTF-32, bytes invalid in the encoding as U+FFFD, a line ending at a line
// feed with a carriage return before it dropped. A file that cannot be opened
// gives no lines.
QStringList readCsvLines(const QString &path);

// Adds one top-level item per row after the last top-level item: columns from
// the second on go, as text, to the folder the header cell names (matched
// without regard to case; a name no folder has makes a new text folder under
// the root folder, an empty cell is named "Column <n>"). Rows with no cells
// or one empty cell make no item; cells beyond the header are dropped.
// Returns the number of items made, or -1 when an item or a folder could not
// be made. folders, when given, receives the folders the columns map to, found
// and made alike, in header order and each once: the columns a view of the
// import shows.
int importCsvRows(LarkModel &model, const QStringList &headers, const QList<QStringList> &rows,
                  QList<LarkGid> *folders = nullptr);
