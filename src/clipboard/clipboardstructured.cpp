/*
 * Reads Markdown, OPML, RTF and tab-indented text into flat lists of items in document order, each
 * with a text, a requested level and format flags, and inserts such a list into a document. RTF is
 * first turned into tab-indented text and then takes the same way as that. Requested levels may
 * start above zero or leave gaps; insertStructuredItems closes these while it builds one
 * LarkFragment. It works in an edit that is already open, while pasteStructuredItems opens and
 * commits its own.
 */
#include "clipboard/clipboardstructured.h"

#include "clipboard/indentlevels.h"
#include "interchange/outlinexml.h"
#include "model/larkmodel.h"
#include "model/larkfragment.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>
#include <QHash>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

// The deepest outline level an item can have below the top: the level is one byte.
constexpr int kStructuredDeepest = 255;
// As deep as the OPML file import reads.
constexpr int kOpmlMaxDepth = 128;
// More digits than any 32-bit parameter has: such a number is no number.
constexpr int kRtfMaxDigits = 10;

// Captures the indent and the text after the marker: "  - Milk" gives two spaces and "Milk". "12.
// Milk" matches too, but "-Milk" does not, as a blank must follow the marker.
const QRegularExpression &markdownListLine()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\s*)(?:[-*]|\\d+\\.)\\s+(.*)$"));
    return pattern;
}

// The whole trimmed line must match, so a sentence that merely contains one of these stays an
// item. A plain "---" rule is dropped as well.
bool markdownIsExportFiller(const QString &trimmed)
{
    return trimmed == QLatin1String("---") || trimmed == QLatin1String("_Exported from Larkspan._")
           || trimmed == QLatin1String("_(empty)_");
}

void markdownEmphasis(StructuredPasteItem &item)
{
    QString &t = item.text;
    // Double stars are tried first, since such text also starts and ends with a single star.
    // "**Milk**" becomes "Milk" with flag 1 and "_Milk_" becomes "Milk" with flag 2. Only one pair
    // is removed: "***Milk***" ends as "*Milk*" with flag 1.
    if (t.size() > 4 && t.startsWith(QLatin1String("**")) && t.endsWith(QLatin1String("**"))) {
        t = t.mid(2, t.size() - 4);
        item.formatFlags |= 1;
    } else if (t.size() > 2
               && ((t.startsWith(QLatin1Char('*')) && t.endsWith(QLatin1Char('*')))
                   || (t.startsWith(QLatin1Char('_')) && t.endsWith(QLatin1Char('_'))))) {
        t = t.mid(1, t.size() - 2);
        item.formatFlags |= 2;
    }
}

// ---- RTF ------------------------------------------------------------------------

struct RtfReader
{
    explicit RtfReader(const QString &text) : in(text) {}
    // A reference, so the source text must outlive the reader.
    const QString &in;
    // The result: a line per paragraph, led by as many tabs as its indent.
    QString out;
    // The read position, shared by run(), controlWord() and apply(), which all move it forward.
    qsizetype i = 0;
    int depth = 0;
    int skipDepth = 0; // the depth of the group being skipped, 0 when none is
    int indent = 0;
    bool atLineStart = true;
    // The paragraph belongs to a list (\ls, \ilvl, old-style \pn numbering, or
    // a hanging first line): its text may begin with the list's marker and a tab.
    bool listParagraph = false;
    qsizetype paragraphText = -1; // where the paragraph's text starts in out

    // The indent is written with the first character, not at the break, so an \li between the two
    // still counts and a paragraph without text leaves no tabs behind.
    void put(QChar c)
    {
        if (atLineStart) {
            out.append(QString(indent, QLatin1Char('\t')));
            atLineStart = false;
            paragraphText = out.size();
        }
        out.append(c);
    }

    // Tables, document information, ignorable destinations ("{\*\..."), and the
    // marker text a word processor writes before each list paragraph for
    // readers that do not number lists themselves: none of it is the text.
    bool isSkippedDestination() const
    {
        // Looks ahead with its own index; i stays on the opening brace for run() to step over.
        qsizetype j = i + 1;
        while (j < in.size() && in.at(j) == QLatin1Char(' '))
            ++j;
        if (j >= in.size() || in.at(j) != QLatin1Char('\\'))
            return false;
        ++j;
        if (j < in.size() && in.at(j) == QLatin1Char('*'))
            return true;
        const qsizetype from = j;
        while (j < in.size() && in.at(j).isLetter())
            ++j;
        static const QLatin1String skipped[] = {
            QLatin1String("fonttbl"),  QLatin1String("colortbl"), QLatin1String("stylesheet"),
            QLatin1String("info"),     QLatin1String("listtext"), QLatin1String("pntext"),
            QLatin1String("listtable"), QLatin1String("listoverridetable"), QLatin1String("pn"),
        };
        const QStringView word = QStringView(in).mid(from, j - from);
        for (QLatin1String name : skipped)
            if (word == name)
                return true;
        return false;
    }

    // At the end of a list paragraph: a marker and the tab after it ("•", "o",
    // "1.", "a)", "iv." ...) that begin its text are the list's, not the item's.
    void dropListMarker()
    {
        // Outside a list paragraph "a)" and a tab may be the user's own text, so nothing is
        // removed there.
        if (!listParagraph || paragraphText < 0 || paragraphText >= out.size())
            return;
        static const QRegularExpression marker(QStringLiteral(
            "^(?:[\\x{2022}\\x{00B7}\\x{25AA}\\x{25AB}\\x{25CF}\\x{25E6}\\x{25A0}\\x{25A1}\\x{2023}\\x{2043}"
            "\\x{2013}\\x{2014}\\x{F0A7}\\x{F0B7}\\x{F0D8}\\x{F0FC}o*+>-]|\\(?[0-9]{1,4}[.)]|\\(?[A-Za-z]{1,6}[.)])\\t"));
        // Matching starts behind the indent tabs, which therefore stay. The tab after the marker
        // is required: "1.\tMilk" becomes "Milk", while "1. Milk" keeps its number.
        const QRegularExpressionMatch m = marker.match(QStringView(out).mid(paragraphText));
        if (m.hasMatch())
            out.remove(paragraphText, m.capturedLength());
    }

    void endParagraph()
    {
        // Must come before paragraphText is cleared, because the marker is looked for from there.
        dropListMarker();
        paragraphText = -1;
        // Breaks in a row give a single line feed, so empty paragraphs between texts add no lines.
        if (!out.endsWith(QLatin1Char('\n')))
            out.append(QLatin1Char('\n'));
        atLineStart = true;
    }

    // The control word at i (just after its backslash) with its parameter; moves i
    // past them and past one delimiting space.
    void controlWord()
    {
        const qsizetype start = i;
        while (i < in.size() && in.at(i).isLetter())
            ++i;
        const QStringView word = QStringView(in).mid(start, i - start);
        bool hasParameter = false;
        bool valid = false;
        qint64 parameter = 0;
        if (i < in.size() && (in.at(i) == QLatin1Char('-') || in.at(i).isDigit())) {
            hasParameter = true;
            const qsizetype from = i;
            if (in.at(i) == QLatin1Char('-'))
                ++i;
            const qsizetype digitsFrom = i;
            while (i < in.size() && in.at(i) >= QLatin1Char('0') && in.at(i) <= QLatin1Char('9'))
                ++i;
            const qsizetype digits = i - digitsFrom;
            // Ten digits always fit in 64 bits. A longer number or a lone minus sign is read past
            // but stays invalid, so \li then leaves the indent as it was.
            if (digits > 0 && digits <= kRtfMaxDigits)
                parameter = QStringView(in).mid(from, i - from).toLongLong(&valid);
        }
        if (word.isEmpty() && !hasParameter)
            return; // the character after the backslash is read as text
        // One space belongs to the control word as its delimiter; a second one is text.
        if (i < in.size() && in.at(i) == QLatin1Char(' '))
            ++i;
        apply(word, valid, parameter);
    }

    void apply(QStringView word, bool valid, qint64 parameter)
    {
        if (word == u"par" || word == u"line") {
            endParagraph();
        } else if (word == u"ls" || word == u"ilvl" || word == u"pnlvl" || word == u"pnlvlblt"
                   || word == u"pnlvlbody" || (word == u"fi" && valid && parameter < 0)) {
            // A list paragraph, or one that hangs its first line out to the
            // left as writers without list tables set a bullet or a number.
            listParagraph = true;
        } else if (word == u"tab") {
            // Goes into the text, where dropListMarker() needs it after a marker. Before any other
            // text it adds to the leading tabs, which parseIndentedTextItems counts as level.
            put(QLatin1Char('\t'));
        } else if (word == u"li") {
            if (valid) {
                // Rounds to the nearest step of 400 twips, the indent itemsToRtf writes per level:
                // \li800 gives 2, \li720 is 1.8 steps and also gives 2, \li199 gives 0. Negative
                // indents become 0 and large ones are capped.
                const double steps = double(parameter) / 400.0;
                const qint64 rounded = qint64(steps < 0 ? steps - 0.5 : steps + 0.5);
                indent = rounded < 1 ? 0 : int(qMin<qint64>(rounded, kStructuredDeepest));
            }
        } else if (word == u"pard") {
            // Paragraph settings start afresh, so a list paragraph has to name its list and indent
            // again after this.
            indent = 0;
            listParagraph = false;
        } else if (word == u"u") {
            // Writers give units above 32767 as negative numbers: -3913 + 65536 is 61623, U+F0B7.
            // A number outside the range puts nothing.
            if (valid && parameter >= -32768 && parameter <= 65535)
                put(QChar(ushort(parameter < 0 ? parameter + 65536 : parameter)));
            // Passes over the substitute character for readers without Unicode, often a question
            // mark. A backslash or brace is no substitute and is left for run().
            if (i < in.size() && in.at(i) != QLatin1Char('\\') && in.at(i) != QLatin1Char('{')
                && in.at(i) != QLatin1Char('}'))
                ++i;
        } else {
            static const QHash<QString, char16_t> symbols = {
                {QStringLiteral("lquote"), 0x2018},   {QStringLiteral("rquote"), 0x2019},
                {QStringLiteral("ldblquote"), 0x201C}, {QStringLiteral("rdblquote"), 0x201D},
                {QStringLiteral("emdash"), 0x2014},   {QStringLiteral("endash"), 0x2013},
                {QStringLiteral("bullet"), 0x2022},
            };
            // Words not in the table are ignored. A \bullet goes through put() like text, so
            // dropListMarker() can still remove it as a marker.
            const auto it = symbols.constFind(word.toString());
            if (it != symbols.cend())
                put(QChar(*it));
        }
    }

    void run()
    {
        while (i < in.size()) {
            const QChar c = in.at(i);
            if (c == QLatin1Char('{')) {
                ++depth;
                // The outermost group is the document itself, so only groups from depth 2 on are
                // tested. Groups within a skipped one need no test, as they end before it does.
                if (skipDepth == 0 && depth >= 2 && isSkippedDestination())
                    skipDepth = depth;
                ++i;
                continue;
            }
            if (c == QLatin1Char('}')) {
                // Compared before depth is lowered, because skipDepth holds the depth inside the
                // skipped group.
                if (depth == skipDepth)
                    skipDepth = 0;
                --depth;
                ++i;
                continue;
            }
            const bool skip = skipDepth != 0;
            if (skip && c == QLatin1Char('\\') && i + 1 < in.size()
                && (in.at(i + 1) == QLatin1Char('{') || in.at(i + 1) == QLatin1Char('}')
                    || in.at(i + 1) == QLatin1Char('\\'))) {
                i += 2; // an escaped brace inside a skipped group opens or closes nothing
                continue;
            }
            // Raw line breaks in the source are layout, not text; paragraphs come from control
            // words.
            if (skip || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                ++i;
                continue;
            }
            if (c != QLatin1Char('\\')) {
                put(c);
                ++i;
                continue;
            }
            if (i + 1 >= in.size())
                return;
            const QChar next = in.at(i + 1);
            // The two hex digits are used directly as the character code: \'e9 gives U+00E9.
            // Digits that are not hex put nothing but are still passed over.
            if (next == QLatin1Char('\'')) {
                if (i + 3 < in.size()) {
                    bool ok = false;
                    const int code = QStringView(in).mid(i + 2, 2).toInt(&ok, 16);
                    if (ok)
                        put(QChar(char16_t(code)));
                    i += 4;
                } else {
                    i += 2;
                }
            } else if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
                put(next);
                i += 2;
            } else if (next == QLatin1Char('\r') || next == QLatin1Char('\n')) {
                i += 2;
            } else {
                // controlWord() expects i behind the backslash. If it finds neither a word nor a
                // number, it leaves i on that character, which the next round reads as text.
                ++i;
                controlWord();
            }
        }
    }
};

// ---- OPML -------------------------------------------------------------------------

struct OpmlReader
{
    QXmlStreamReader xml;
    bool withOutline = false;
    // The caller's list, only borrowed; it must be set before run(), which appends to it
    // unchecked.
    QList<StructuredPasteItem> *items = nullptr;

    // A document that names an outside entity would read outside data.
    bool namesOutsideEntity() const
    {
        for (const QXmlStreamEntityDeclaration &entity : xml.entityDeclarations())
            if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                return true;
        return false;
    }

    // The reading loops below advance through this. An error raised here makes it return false in
    // each caller in turn, which ends the nested calls and lets readOpmlData throw away what was
    // read.
    bool next()
    {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD && namesOutsideEntity())
            xml.raiseError(QStringLiteral("external entity"));
        if (xml.tokenType() == QXmlStreamReader::EntityReference)
            xml.raiseError(QStringLiteral("unresolved entity"));
        return !xml.atEnd() && !xml.hasError();
    }

    void outline(int depth)
    {
        // Each nested outline is a further recursive call, so the limit also bounds the stack.
        if (depth > kOpmlMaxDepth) {
            xml.raiseError(QStringLiteral("outlines nested too deep"));
            return;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        QString text = attributes.value(QLatin1String("text")).toString();
        // The title stands in when the text attribute is missing or empty.
        if (text.isEmpty())
            text = attributes.value(QLatin1String("title")).toString();
        // The outermost outline has depth 1 and level 0, the next depth 2 and level 1. One without
        // text or title adds no item, yet its children are still read with their own depth.
        if (!text.isEmpty())
            items->append({text, withOutline && depth >= 2 ? depth - 1 : 0, 0});
        // A nested outline() reads up to its own end element, so an end element seen in this loop
        // closes the current outline.
        while (next()) {
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("outline"))
                    outline(depth + 1);
                else
                    xml.skipCurrentElement();
            } else if (xml.isEndElement()) {
                return;
            }
        }
    }

    void body()
    {
        while (next()) {
            if (xml.isStartElement() && xml.name() == QLatin1String("outline"))
                outline(1);
            else if (xml.isEndElement())
                return;
        }
    }

    void opml()
    {
        while (next()) {
            if (xml.isStartElement()) {
                // Other elements, such as the head, are passed over whole, so the end element seen
                // here is that of opml.
                if (xml.name() == QLatin1String("body"))
                    body();
                else
                    xml.skipCurrentElement();
            } else if (xml.isEndElement()) {
                return;
            }
        }
    }

    void run()
    {
        // Outlines are taken only from a body within an opml element; well-formed XML without
        // these gives an empty list, not an error.
        while (next())
            if (xml.isStartElement() && xml.name() == QLatin1String("opml"))
                opml();
    }
};

bool structuredHasText(const QList<StructuredPasteItem> &items)
{
    for (const StructuredPasteItem &item : items)
        if (!item.text.trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

QList<StructuredPasteItem> parseMarkdownItems(const QString &text, bool withOutline)
{
    QList<StructuredPasteItem> out;
    // Editors indent nested lists by two, three or four spaces a step, or by
    // tabs: a list line nests under the nearest list line indented less.
    IndentLevels listLevels;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // A Windows line end keeps its emphasis and its list text.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Blank and filler lines leave listLevels alone, so a list goes on across them with its
        // nesting kept.
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || markdownIsExportFiller(trimmed))
            continue;
        StructuredPasteItem item{trimmed, 0, 0};
        // Without the outline a heading line keeps its hashes as plain text.
        if (withOutline && trimmed.startsWith(QLatin1Char('#'))) {
            // A heading ends the list before it, so the next list does not nest under older lines.
            listLevels.reset();
            qsizetype hashes = 0;
            while (hashes < trimmed.size() && trimmed.at(hashes) == QLatin1Char('#'))
                ++hashes;
            // "### Milk" becomes "Milk" at level 2 with flag 1. "#Milk" and lines with more than
            // six hashes stay plain text at level 0.
            if (hashes <= 6 && hashes < trimmed.size() && trimmed.at(hashes) == QLatin1Char(' ')) {
                item.level = int(hashes - 1);
                item.text = trimmed.mid(hashes + 1);
                item.formatFlags = 1;
            }
        } else if (const QRegularExpressionMatch m = markdownListLine().match(line); m.hasMatch()) {
            item.text = m.captured(2);
            int weight = 0;
            // A tab weighs as much as two spaces, so lists indented either way can be compared.
            for (QChar c : m.capturedView(1))
                weight += c == QLatin1Char('\t') ? 2 : 1;
            item.level = withOutline ? listLevels.levelOf(weight, weight / 2) : 0;
        } else {
            listLevels.reset();
        }
        // Runs after the list marker or hashes are cut off, so "- **Milk**" is recognised as bold.
        markdownEmphasis(item);
        if (!item.text.trimmed().isEmpty())
            out.append(std::move(item));
    }
    return out;
}

QList<StructuredPasteItem> parseIndentedTextItems(const QString &text, bool withOutline)
{
    // The level is the raw count of tabs: the placement nests a line under the
    // nearest one before it with fewer.
    QList<StructuredPasteItem> out;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        qsizetype tabs = 0;
        while (tabs < line.size() && line.at(tabs) == QLatin1Char('\t'))
            ++tabs;
        // Trimmed only after the tabs were counted; this also takes off the "\r" of a Windows line
        // end.
        const QString rest = line.mid(tabs).trimmed();
        if (!rest.isEmpty())
            out.append({rest, withOutline ? int(tabs) : 0, 0});
    }
    return out;
}

// The lines come out in the form parseIndentedTextItems reads: "{\rtf1 A\par\li400 B}" gives "A",
// a line feed, a tab and "B".
QString rtfToIndentedText(const QString &rtf)
{
    RtfReader reader(rtf);
    reader.run();
    reader.dropListMarker(); // a last paragraph without its \par
    return reader.out;
}

namespace {

// text: what the NotOpml test and the expansion check look at; data: what the
// XML reader reads (the same text, or the bytes it was decoded from, whose
// declaration names their encoding).
template <typename Data>
OpmlRead readOpmlData(const QString &text, const Data &data, bool withOutline, QList<StructuredPasteItem> *items)
{
    items->clear();
    if (text.isEmpty())
        return OpmlRead::NoText;
    // Separates text that is no outline at all from a broken one, as the two have different
    // messages.
    if (!text.contains(QLatin1String("<opml"), Qt::CaseInsensitive)
        && !text.contains(QLatin1String("<outline"), Qt::CaseInsensitive))
        return OpmlRead::NotOpml;
    // Asked before the reader gets the data, since the reader expands entities while it parses.
    if (!entityExpansionWithinLimit(data))
        return OpmlRead::Unparsed;
    OpmlReader reader;
    reader.xml.addData(data);
    reader.withOutline = withOutline;
    reader.items = items;
    reader.run();
    // An error late in the document also drops the items read before it, so half an outline is not
    // pasted.
    if (reader.xml.hasError()) {
        items->clear();
        return OpmlRead::Unparsed;
    }
    return items->isEmpty() ? OpmlRead::NoItems : OpmlRead::Read;
}

} // namespace

OpmlRead readOpmlItems(const QString &text, bool withOutline, QList<StructuredPasteItem> *items)
{
    return readOpmlData(text, text, withOutline, items);
}

OpmlRead readOpmlItems(const QByteArray &xml, bool withOutline, QList<StructuredPasteItem> *items)
{
    // The encoding is recognised by a byte order mark or by the byte layout of the leading "<";
    // otherwise UTF-8 is assumed.
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(xml, u'<');
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
    const QString text = decode(xml);
    return readOpmlData(text, xml, withOutline, items);
}

QString opmlReadMessage(OpmlRead result)
{
    switch (result) {
    case OpmlRead::NotOpml:
        return QCoreApplication::translate("MainWindow", "Clipboard does not contain OPML data");
    case OpmlRead::Unparsed:
        return QCoreApplication::translate("MainWindow", "Could not parse OPML data");
    case OpmlRead::NoItems:
        return QCoreApplication::translate("MainWindow", "No OPML items found");
    // These two give an empty string, so a caller has no message to show.
    case OpmlRead::Read:
    case OpmlRead::NoText:
        break;
    }
    return QString();
}

OpmlRead readOpmlFromClipboard(const QMimeData *data, bool withOutline, QList<StructuredPasteItem> *items)
{
    items->clear();
    if (!data)
        return OpmlRead::NoText;
    OpmlRead fromText = OpmlRead::NoText;
    // Text is tried first and wins if it yields items.
    if (data->hasText()) {
        fromText = readOpmlItems(data->text(), withOutline, items);
        if (fromText == OpmlRead::Read)
            return fromText;
    }
    // Outliners and browsers offer an outline as XML only, or beside a text
    // that is not the outline.
    for (const char *format : {"text/x-opml+xml", "text/x-opml", "application/xml", "text/xml"}) {
        const QByteArray xml = data->data(QString::fromLatin1(format));
        if (xml.isEmpty())
            continue;
        const OpmlRead fromXml = readOpmlItems(xml, withOutline, items);
        // The XML result counts if it has items, or if the text was missing or no OPML. Otherwise
        // the text was a broken or empty outline, and that result is reported instead.
        if (fromXml == OpmlRead::Read || fromText == OpmlRead::NoText || fromText == OpmlRead::NotOpml)
            return fromXml;
        // Only the first format that holds data is tried.
        break;
    }
    if (fromText != OpmlRead::Read)
        items->clear();
    return fromText;
}

bool readRtfFromClipboard(const QMimeData *data, bool withOutline, QList<StructuredPasteItem> *items)
{
    if (!data)
        return false;
    QByteArray bytes = data->data(QStringLiteral("text/rtf"));
    if (bytes.isEmpty())
        bytes = data->data(QStringLiteral("application/rtf"));
    QString text;
    if (!bytes.isEmpty()) {
        // Latin-1 maps each byte to the character of the same code, so no byte is lost before
        // RtfReader interprets the escapes.
        text = rtfToIndentedText(QString::fromLatin1(bytes));
    } else if (data->hasText()) {
        text = data->text();
        // RTF source offered as plain text is converted too; other text is taken as tab-indented
        // lines.
        if (text.trimmed().startsWith(QLatin1String("{\\rtf"), Qt::CaseInsensitive))
            text = rtfToIndentedText(text);
    }
    // False leaves the caller's list untouched. True says only that there was text: the list can
    // still be empty if the lines were blank.
    if (text.isEmpty())
        return false;
    *items = parseIndentedTextItems(text, withOutline);
    return true;
}

bool readMarkdownFromClipboard(const QMimeData *data, bool withOutline, QList<StructuredPasteItem> *items)
{
    // As for RTF, true can come with an empty list, for example when the text holds nothing but
    // filler lines.
    const QString text = data && data->hasText() ? data->text() : QString();
    if (text.isEmpty())
        return false;
    *items = parseMarkdownItems(text, withOutline);
    return true;
}

// Shifts the list so that its shallowest item with text is at level 0: 2, 3, 2 becomes 0, 1, 0.
// Blank items do not count, since they are not placed.
void normalizeStructuredLevels(QList<StructuredPasteItem> &items)
{
    int least = -1;
    for (const StructuredPasteItem &item : std::as_const(items))
        if (!item.text.trimmed().isEmpty())
            least = least < 0 ? qMax(0, item.level) : qMin(least, qMax(0, item.level));
    // Covers both a list already at level 0 and one without text, where least is still -1.
    if (least <= 0)
        return;
    for (StructuredPasteItem &item : items)
        item.level = qMax(0, item.level - least);
}

LarkGid insertStructuredItems(LarkEdit &edit, LarkGid anchor, QList<StructuredPasteItem> items, LarkGid homeFolder,
                              const AddToViewFolder &addToViewFolder, int *count)
{
    if (count)
        *count = 0;
    // Returning the anchor means that nothing was placed and nothing failed; 0 is kept for
    // failure.
    if (!edit.model().item(anchor) || items.isEmpty())
        return anchor;
    normalizeStructuredLevels(items);
    // The levels asked for of the item just placed and its ancestors: an
    // item's parent is the nearest earlier one asked for a smaller level, so
    // items asked for one level are siblings even when the first of them had
    // to come up to one below its parent.
    QList<int> open;
    LarkFragment fragment;
    for (const StructuredPasteItem &item : std::as_const(items)) {
        const QString text = item.text.trimmed();
        if (text.isEmpty())
            continue;
        const int level = qMax(0, item.level);
        // Removes siblings and deeper items, which leaves only ancestors. Requested levels 0, 2,
        // 2, 3, 1 come out as 0, 1, 1, 2, 1.
        while (!open.isEmpty() && open.last() >= level)
            open.removeLast();
        LarkFragmentItem made;
        // The number of ancestors is the level, so an item is at most one level below the item
        // before it.
        made.level = int(open.size());
        made.text = text;
        made.formatFlags = item.formatFlags;
        fragment.items.append(std::move(made));
        // The requested level is kept, not the one given. With 0, 2, 2 the first 2 is placed at
        // level 1, and comparing the second 2 with that 1 would nest it under its sibling.
        open.append(level);
    }
    if (fragment.isEmpty())
        return anchor;
    LarkEdit::FragmentPlace place;
    place.anchor = anchor;
    place.place = LarkEdit::After;
    place.homeFolder = homeFolder;
    place.viewFolder = addToViewFolder.folder;
    place.joiningValue = addToViewFolder.joiningValue;
    place.viewFolderAfter = addToViewFolder.currentItem;
    place.inOrder = false;
    LarkEdit::FragmentResult result;
    // After a 0 the edit must not be committed; pasteStructuredItems then returns without doing
    // so.
    if (!edit.insertFragment(fragment, place, &result) || !edit.isOk() || result.items.isEmpty())
        return 0;
    if (count)
        *count = int(result.items.size());
    return result.items.last();
}

LarkGid pasteStructuredItems(LarkDocument &document, LarkGid anchor, QList<StructuredPasteItem> items,
                             LarkGid homeFolder, const AddToViewFolder &addToViewFolder, int *count)
{
    if (count)
        *count = 0;
    // Checked before the edit is opened, so a list of blank texts makes no edit and returns the
    // anchor with a count of 0.
    if (!structuredHasText(items))
        return anchor;
    int made = 0;
    LarkEdit edit(document);
    const LarkGid last = insertStructuredItems(edit, anchor, std::move(items), homeFolder, addToViewFolder, &made);
    // The commit is tried only after a successful insertion.
    if (last == 0 || !edit.commit())
        return 0;
    // The count is passed on only after the commit, so a failed paste reports 0.
    if (count)
        *count = made;
    return last;
}
