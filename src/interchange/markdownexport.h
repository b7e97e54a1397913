#pragma once

#include <QString>

class LarkModel;
struct LarkNode;

// The outline as a Markdown file: a heading with the title, one list entry per
// visible item (the children of collapsed items are left out) indented by level,
// with bold, italic and strikeout, up to eight folder values per item as nested
// entries, task boxes on every entry once any item is done, and a closing footer.

// Builds the text and writes it whole as UTF-8; false when the file could not be
// written (an earlier file is then left as it was).
bool writeMarkdownFile(const LarkModel &model, const QString &path, const QString &title);

// The whole Markdown text; an empty title reads "Larkspan outline".
QString buildMarkdownOutline(const LarkModel &model, const QString &title);

// Appends the lines of one item.
void writeMarkdownItem(QString &out, const LarkModel &model, const LarkNode &item, bool withCheckBoxes);

// The item's text with its bold, italic and strikeout runs as emphasis.
QString itemTextAsMarkdown(const LarkNode &item);

// text[start, end) escaped and wrapped in the emphasis of the style flags
// (1 bold, 2 italic, 16 strikeout); empty when the stretch is.
QString markdownSpan(const QString &text, int start, int end, int styleFlags);

// Markdown's special characters escaped, tabs as four spaces, control characters
// other than the line feed dropped, an image placeholder as "[image]".
QString escapeMarkdown(const QString &text);
