#pragma once

#include <QList>
#include <QString>

struct FormatRun;
struct LarkNode;

// Item texts as HTML fragments for the print documents: every format run
// becomes an inline span of CSS that Qt's rich-text engine understands,
// special characters are escaped and line breaks become "<br/>".

// The text escaped for HTML: &, <, > and the double quote.
QString escapedHtml(const QString &text);
// The same for a value inside a '...' attribute: the single quote too.
QString escapedHtmlAttribute(const QString &text);

// The CSS declarations of one run, possibly empty: family, size, the style
// flags, then the colour, each only where the run sets it.
QString cssForFormatRun(const FormatRun &run);

// Appends text[from] to text[to - 1] to out: &, < and > escaped, a line feed
// (or a carriage return not followed by one inside the range) as "<br/>".
// The double quote stays as it is.
void escapeHtmlInto(QString &out, const QString &text, int from, int to);

// An already escaped text with every line break (CRLF, CR, LF) as "<br/>".
QString lineBreaksToHtml(const QString &escaped);

// The fragment of a formatted text. Each run formats the stretch from its
// position to the next run's; the text before the first run is plain, and of
// runs at one position the last in list order counts.
QString richTextToHtml(const QString &text, const QList<FormatRun> &runs);

// The item's text, escaped; empty for a null item.
QString escapedItemText(const LarkNode *item);
