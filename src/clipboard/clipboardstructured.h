#pragma once

#include "clipboard/clipboardpaste.h"
#include "model/larkgid.h"

#include <QList>
#include <QString>

class LarkDocument;
class LarkEdit;
class QMimeData;

// Text from other programs that carries an outline (Markdown lists, OPML, RTF with
// indents) read as levelled items, and placed after an anchor as one edit.

struct StructuredPasteItem
{
    QString text;
    int level = 0;          // relative to the paste position: 0 is the anchor's sibling
    quint8 formatFlags = 0; // 1 bold, 2 italic

    friend bool operator==(const StructuredPasteItem &, const StructuredPasteItem &) = default;
};

// Markdown: headings and list lines become items (with their levels when
// withOutline), whole-line bold or italic becomes the item's format, and the rule,
// footer and placeholder lines of this program's own Markdown export are dropped.
QList<StructuredPasteItem> parseMarkdownItems(const QString &text, bool withOutline);
// One item per non-blank line, its level the number of leading tabs (withOutline);
// placing the items nests each under the nearest line before it with fewer.
QList<StructuredPasteItem> parseIndentedTextItems(const QString &text, bool withOutline);

// RTF reduced to its text, one line per paragraph led by one tab per 400 twips of
// left indent (at most the deepest outline level). Tables, ignorable destinations
// and the bullets and numbers of lists (their marker text, or a marker and a tab
// that begin a list paragraph) are not text.
QString rtfToIndentedText(const QString &rtf);

enum class OpmlRead {
    Read,
    NoText,   // nothing to read, nothing to say
    NotOpml,  // "Clipboard does not contain OPML data"
    Unparsed, // "Could not parse OPML data"
    NoItems,  // "No OPML items found"
};
// The outlines of an OPML text's body, nested ones one level deeper with
// withOutline. Nesting deeper than the file import allows, an entity that expands
// too far or an external entity ends as malformed XML does.
OpmlRead readOpmlItems(const QString &text, bool withOutline, QList<StructuredPasteItem> *items);
// The same of XML bytes, in the encoding their declaration or byte-order mark names.
OpmlRead readOpmlItems(const QByteArray &xml, bool withOutline, QList<StructuredPasteItem> *items);
// The status text of a reading that ended without items; empty for Read and NoText.
QString opmlReadMessage(OpmlRead result);
// The clipboard's OPML: its text, else the outline it offers as XML
// ("text/x-opml+xml", "application/xml", ...).
OpmlRead readOpmlFromClipboard(const QMimeData *data, bool withOutline, QList<StructuredPasteItem> *items);

// "text/rtf", else "application/rtf" (read as Latin-1), else a text that starts with
// "{\rtf" after white space, else the text as tab-indented lines; false when that
// comes to no text at all.
bool readRtfFromClipboard(const QMimeData *data, bool withOutline, QList<StructuredPasteItem> *items);
// The clipboard's text as Markdown; false when it has no text.
bool readMarkdownFromClipboard(const QMimeData *data, bool withOutline, QList<StructuredPasteItem> *items);

// Shifts the levels so that the shallowest item with text is at 0.
void normalizeStructuredLevels(QList<StructuredPasteItem> &items);

// Places the items after anchor, trimmed, blank ones skipped, inside the open edit
// of the document. An item's parent is the nearest item before it with a smaller
// level, items of one level under one parent are siblings, and a first child
// that jumps deeper goes one level below its parent. The last item placed, the
// anchor when none was, 0 on failure.
LarkGid insertStructuredItems(LarkEdit &edit, LarkGid anchor, QList<StructuredPasteItem> items,
                              LarkGid homeFolder, const AddToViewFolder &addToViewFolder, int *count);

// The whole paste as one undoable edit; a list without items changes nothing and
// keeps the last edit undoable. The item to make current (the anchor when nothing
// was made), 0 when the paste failed and nothing was kept.
LarkGid pasteStructuredItems(LarkDocument &document, LarkGid anchor, QList<StructuredPasteItem> items,
                             LarkGid homeFolder, const AddToViewFolder &addToViewFolder, int *count);
