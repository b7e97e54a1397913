/*
 * Writes items as an RTF document in two passes. The first collects the nodes that exist and
 * enters the fonts and colours of their runs in the tables; the tables are then written, and the
 * second pass writes one paragraph per node, looking up indexes in the same lists. The first pass
 * must enter whatever the second will ask for, since an entry appended after the tables are
 * written would have no definition in the document.
 */
#include "clipboard/clipboardrtf.h"

#include "clipboard/clipboardhtml.h"
#include "model/larkmodel.h"

#include <QFont>

#include <tuple>

namespace {

// Both passes use this test, which keeps the colour table and the \cf words in step.
bool rtfHasColor(const FormatRun &run)
{
    return (run.styleMask & 8) && run.colorR >= 0;
}

QColor rtfRunColor(const FormatRun &run)
{
    return QColor(qBound(0, run.colorR, 255), qBound(0, run.colorG, 255), qBound(0, run.colorB, 255));
}

// The style words of the flags, opening or closing, in one fixed order.
void rtfFlagWords(QString &out, int flags, bool open)
{
    // An opening word ends in the space that delimits it. A closing word has none, so a backslash
    // must follow it, as the next closing word, the reset and \par provide.
    static const std::tuple<int, const char *, const char *> words[] = {
        {1, "\\b ", "\\b0"},
        {2, "\\i ", "\\i0"},
        {4, "\\ul ", "\\ulnone"},
        {16, "\\strike ", "\\strike0"},
    };
    for (const auto &[bit, opening, closing] : words)
        if (flags & bit)
            out += QLatin1String(open ? opening : closing);
}

} // namespace

int rtfFontIndex(QStringList &fonts, const QString &family)
{
    qsizetype i = fonts.indexOf(family);
    if (i < 0) {
        fonts.append(family);
        i = fonts.size() - 1;
    }
    return int(i);
}

int rtfColorIndex(QList<QColor> &colors, const QColor &color)
{
    qsizetype i = colors.indexOf(color);
    if (i < 0) {
        colors.append(color);
        i = colors.size() - 1;
    }
    // The written table starts with a bare semicolon, which is entry 0, so the first listed colour
    // is number 1.
    return int(i) + 1;
}

QString escapeRtfText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '{': out += QLatin1String("\\{"); break;
        case '}': out += QLatin1String("\\}"); break;
        case '\t': out += QLatin1String("\\tab "); break;
        case '\n': out += QLatin1String("\\par\n"); break;
        default:
            if (u < 128)
                out += c;
            else
                out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
    return out;
}

QString itemsToRtf(const LarkModel &model, const QList<LarkGid> &items, const QFont &viewFont)
{
    QList<const LarkNode *> nodes;
    nodes.reserve(items.size());
    // The view's family comes first, so \deff0 and the \f0 of the reset both mean it.
    QStringList fonts{viewFont.family()};
    QList<QColor> colors;
    for (LarkGid gid : items) {
        const LarkNode *node = model.item(gid);
        if (!node)
            continue;
        nodes.append(node);
        for (const FormatRun &run : node->formatRuns) {
            if (run.styleMask & 1)
                rtfFontIndex(fonts, run.fontFamily);
            if (rtfHasColor(run))
                rtfColorIndex(colors, rtfRunColor(run));
        }
    }
    // RTF gives font sizes in half points: 10 points are \fs20.
    const int baseHalfPoints = 2 * viewFontPointSize(viewFont);

    QString out = QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720\n{\\fonttbl");
    for (qsizetype i = 0; i < fonts.size(); ++i)
        out += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(escapeRtfText(fonts.at(i)));
    out += QLatin1String("}\n{\\colortbl;");
    for (const QColor &c : std::as_const(colors))
        out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    out += QLatin1String("}\n");

    // Written after each run, so a font, size or colour does not carry over into the next one.
    const QString reset = QStringLiteral("\\f0\\fs%1\\cf0 ").arg(baseHalfPoints);
    for (const LarkNode *node : std::as_const(nodes)) {
        // Level 2 gives \li800. Level 0 needs no word, because the \pard ending the paragraph
        // before has cleared the indent.
        if (node->lvl != 0)
            out += QStringLiteral("\\li%1 ").arg(int(node->lvl) * 400);
        const QString &text = node->text;
        const qsizetype length = text.size();
        if (node->formatRuns.isEmpty()) {
            // The whole-item flags count only for an item without runs.
            rtfFlagWords(out, node->format_flags, true);
            out += escapeRtfText(text);
            rtfFlagWords(out, node->format_flags, false);
        } else {
            // Characters before a first run that starts late are kept, unstyled.
            const qsizetype lead = qMin<qsizetype>(qMax(0, node->formatRuns.first().charPos), length);
            out += escapeRtfText(text.left(lead));
            for (qsizetype i = 0; i < node->formatRuns.size(); ++i) {
                const FormatRun &run = node->formatRuns.at(i);
                const qsizetype start = qMax(0, run.charPos);
                if (start >= length)
                    break;
                // A run reaches to the start of the next, the last one to the end of the text:
                // runs at 0 and 4 in ten characters cover 0 to 4 and 4 to 10.
                const qsizetype end = qMin(
                    length, i + 1 < node->formatRuns.size() ? qsizetype(node->formatRuns.at(i + 1).charPos) : length);
                if (run.styleMask & 1)
                    out += QStringLiteral("\\f%1 ").arg(rtfFontIndex(fonts, run.fontFamily));
                if (run.styleMask & 2)
                    out += QStringLiteral("\\fs%1 ").arg(run.fontSize >= 1 ? 2 * run.fontSize : baseHalfPoints);
                rtfFlagWords(out, run.styleFlags, true);
                if (rtfHasColor(run))
                    out += QStringLiteral("\\cf%1 ").arg(rtfColorIndex(colors, rtfRunColor(run)));
                // If the next run starts earlier than this one, the length is held at 0, as mid()
                // takes a negative length to mean the whole rest.
                out += escapeRtfText(text.mid(start, qMax<qsizetype>(0, end - start)));
                rtfFlagWords(out, run.styleFlags, false);
                out += reset;
            }
        }
        out += QLatin1String("\\par\\pard\n");
    }
    out += QLatin1Char('}');
    return out;
}
