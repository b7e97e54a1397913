#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QString>
#include <QStringList>

class LarkModel;

// Tables of text imported as items: each data row becomes a top-level item
// whose first cell is its text and whose other cells are text values in the
// folders the header row names.

// The most lines of a file that are read; the rest is left unread.
inline constexpr int kCsvMaxLines = 10000;

// The cells of one line split at delimiter. A double quote opens or closes a
// quoted stretch wherever it stands, "" inside one is a quote, and the
// delimiter inside one is text; each cell is trimmed once its quotes are gone.
// A line is always one record: an unclosed quote runs to its end, an empty
// line is one empty cell and n delimiters give n + 1 cells.
QStringList parseCsvLine(const QString &line, QChar delimiter);

// The text lines of the file, at most maxLines of them: UTF-8 unless a
// byte-order mark names UTF-16 or UTF-32, bytes invalid in the encoding as
// U+FFFD, a line ending at a line feed with a carriage return before it
// dropped. A file that cannot be opened gives no lines.
QStringList readCsvLines(const QString &path, int maxLines = kCsvMaxLines);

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
