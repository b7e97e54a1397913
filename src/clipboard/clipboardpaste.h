#pragma once

#include "clipboard/clipboardblock.h"
#include "clipboard/clipboardfields.h"
#include "model/larkgid.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class LarkDocument;
class LarkEdit;
class QMimeData;

// Pasting copied items back into a document. Each paste is one undoable edit: every
// item, value, image and removal lands, or the file and the model stay as they were.
// Nothing here touches a widget; the view's part (filing a new item under the folder
// the view shows) comes in as data the view worked out beforehand.

// The folder the view shows, which every new item joins with the joining value, in
// the folder's own order after the view's current item (folder 0: none).
struct AddToViewFolder
{
    LarkGid folder = 0;
    QVariant joiningValue;
    LarkGid currentItem = 0;
};

// Where and how the items of an ordinary paste go, and what came of it.
struct ItemPaste
{
    // The first item goes directly before this one when it is not 0...
    LarkGid beforeItem = 0;
    // ...otherwise after this item's subtree, as its next sibling.
    LarkGid anchor = 0;
    LarkGid homeFolder = 0;
    // A day view puts the day it shows into the dated values of its home folder.
    bool dayView = false;
    QDate viewDate;
    // Blank items the paste takes the place of; they go once an item has been made.
    QList<LarkGid> replace;
    AddToViewFolder addToViewFolder;

    // Results.
    LarkGid firstNew = 0;
    LarkGid lastNew = 0;
    int created = 0;
    int skipped = 0; // values without a destination folder
};

// One item to make: its text, level relative to the paste position, whole-text
// format flags, character runs, images and values. Plain text gives records
// without the last four.
using PasteRecord = ClipboardRecord;

// What the clipboard holds for an ordinary paste, read before anything is written.
struct PastePlan
{
    bool damaged = false;     // an item block that cannot be read whole
    bool fromBlock = false;   // the records come from an item block
    QList<PasteRecord> items; // records with empty text already left out
    FolderMap folders;        // for a block: source folder to target folder
};

// The item block when the data holds one this program can read, else the text
// cut into tab-levelled lines.
PastePlan planClipboardPaste(LarkDocument *document, const QMimeData *data);
// Tab-levelled plain text: "\r\n" and "\r" end lines, empty lines are dropped, a
// first line whose first field is "ItemText" is a header and dropped, and a line
// nests by its leading tabs under the nearest line before it with fewer.
QList<PasteRecord> indentedTextRecords(const QString &text);

// The edit itself, in an open edit of the document: places and levels the plan's
// items, moves their values through the plan's folder map and removes the blank
// items to replace, as one fragment.
bool pasteItemsFromClipboard(LarkEdit &edit, const PastePlan &plan, ItemPaste &paste);

enum class PasteResult {
    Pasted,
    Nothing, // nothing to paste: no change, the last edit stays undoable
    Failed,  // nothing was kept
};
// The whole ordinary paste as one undoable edit.
PasteResult pasteItems(LarkDocument &document, const QMimeData *data, ItemPaste &paste);

// Paste With Column: each line (from firstLine on) cut at tabs makes an item after
// the one before, its first field the text and field k+1 a value in folders[k]
// (0: not kept). anchor moves on to each new item.
struct ColumnPaste
{
    QStringList lines;
    int firstLine = 0;
    QList<LarkGid> folders;
    LarkGid anchor = 0;
    LarkGid homeFolder = 0;
    AddToViewFolder addToViewFolder;
    int created = 0;
};
bool pasteColumnRows(LarkEdit &edit, ColumnPaste &paste);
// The clipboard text as column rows: blank lines dropped, an "ItemText" first line
// read as the header naming each value column's folder (no folder of the name: 0),
// else the view's column folders after the item column.
ColumnPaste planColumnPaste(const LarkDocument &document, const QString &text, const QList<LarkGid> &viewColumns);
PasteResult pasteColumns(LarkDocument &document, ColumnPaste &paste);

// One Item Block: the trimmed text, line breaks and all, as one new item after
// anchor. The new item's gid, 0 when the paste failed (nothing kept).
LarkGid pasteTextAsOneItem(LarkDocument &document, const QString &text, LarkGid anchor, LarkGid homeFolder,
                           const AddToViewFolder &addToViewFolder);

// A date value of "yyyy-MM-dd HH:mm-HH:mm" as its start and end slots; false when
// the text ends in no such pair of times.
bool timeSlotsOfValue(const QString &text, qint32 *start, qint32 *end);
