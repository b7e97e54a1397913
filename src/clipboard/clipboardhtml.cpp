/*
 * Turns outline items into HTML for the clipboard, as rows or as a complete page with style and
 * script, and wraps HTML in the CF_HTML header that Windows expects. itemsToHtmlDocument calls
 * itemsToHtmlRows, which calls itemTextToHtml for each item; text passes through escapeHtmlText on
 * its way out. The lk- class names and the data-level attribute are shared by the rows, the style
 * sheet and the script, so they must be changed together.
 */
#include "clipboard/clipboardhtml.h"

#include "model/larkmodel.h"

#include <QFont>
#include <QRegularExpression>

#include <cmath>

namespace {

// A family inside font-family:'...': the quote and backslash escaped for CSS, then
// the markup characters for HTML.
QString htmlFamily(const QString &family)
{
    QString css = family;
    // Backslashes are doubled first; in the other order the backslash added before a quote would
    // be doubled as well, and the quote would end the CSS string.
    css.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return css.toHtmlEscaped();
}

// Declarations are joined in table order: flags 3 give "font-weight:bold;font-style:italic;". A
// bit outside the table adds nothing.
QString htmlFlagsCss(int flags)
{
    static const std::pair<int, const char *> css[] = {
        {1, "font-weight:bold;"},
        {2, "font-style:italic;"},
        {4, "text-decoration:underline;"},
        {16, "text-decoration:line-through;"},
        {32, "vertical-align:super;font-size:smaller;"},
        {64, "vertical-align:sub;font-size:smaller;"},
    };
    QString out;
    for (const auto &[bit, text] : css)
        if (flags & bit)
            out += QLatin1String(text);
    return out;
}

QString htmlSpan(const QString &style, const QString &text)
{
    return QLatin1String("<span style=\"") + style + QLatin1String("\">") + escapeHtmlText(text)
        + QLatin1String("</span>");
}

QString htmlHex2(int v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0'));
}

// refresh() passes over the rows in order, with collapsed[n] telling whether the current ancestor
// at level n is closed. Cutting the array to the row's level forgets siblings and deeper rows. For
// levels 0, 1, 2, 1 with the second row closed, the array becomes [false, true], which hides the
// level 2 row; the last row cuts it to [false] and stays visible.
const char kHtmlScript[] =
    "document.addEventListener('DOMContentLoaded', function () {\n"
    "  var rows = Array.prototype.slice.call(document.querySelectorAll('.lk-row'));\n"
    "  function levelOf(row) { var v = parseInt(row.getAttribute('data-level'), 10); return isNaN(v) ? 0 : v; }\n"
    "  function refresh() {\n"
    "    var collapsed = [];\n"
    "    rows.forEach(function (row) {\n"
    "      var level = levelOf(row);\n"
    "      collapsed.length = Math.min(collapsed.length, level);\n"
    "      row.hidden = collapsed.some(function (c) { return c; });\n"
    "      if (row.classList.contains('lk-collapsed')) { while (collapsed.length < level) collapsed.push(false); collapsed[level] = true; }\n"
    "    });\n"
    "  }\n"
    "  rows.forEach(function (row) {\n"
    "    var button = row.querySelector('.lk-toggle');\n"
    "    if (!button || button.classList.contains('lk-toggle-empty')) return;\n"
    "    button.addEventListener('click', function () {\n"
    "      var now = row.classList.toggle('lk-collapsed');\n"
    "      button.textContent = now ? '+' : '-';\n"
    "      button.setAttribute('aria-expanded', now ? 'false' : 'true');\n"
    "      refresh();\n"
    "    });\n"
    "  });\n"
    "  refresh();\n"
    "});\n";

} // namespace

int viewFontPointSize(const QFont &font)
{
    // A font sized in pixels reports -1 for both point sizes and ends at the fallback of 10. A
    // size that rounds to 0, such as 0.4, is raised to 1.
    if (font.pointSize() > 0)
        return font.pointSize();
    if (font.pointSizeF() > 0)
        return qMax(1, int(std::lround(font.pointSizeF())));
    return 10;
}

// One pass over the characters, so the ampersands of entities just added are not escaped again:
// "a<b" gives "a&lt;b".
QString escapeHtmlText(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\t': out += QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;"); break;
        case '\n': out += QLatin1String("<br>"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

QString itemStyleToCss(int formatFlags, const QFont &viewFont)
{
    return QLatin1String("font-family:'") + htmlFamily(viewFont.family()) + QLatin1String("';")
        + htmlFlagsCss(formatFlags);
}

// With runs present the styling comes from them alone and the item's format_flags are not used.
// Runs must be in ascending order of charPos, since each ends where the next begins. Ten
// characters with runs at 3 and 7 give plain text for 0 to 2, then spans for 3 to 6 and 7 to 9.
QString itemTextToHtml(const LarkNode &item, const QFont &viewFont)
{
    if (item.formatRuns.isEmpty())
        return htmlSpan(itemStyleToCss(item.format_flags, viewFont), item.text);
    const qsizetype length = item.text.size();
    QString out;
    // Characters before a first run that starts late are kept, in the page's font.
    const qsizetype lead = qMin<qsizetype>(qMax(0, item.formatRuns.first().charPos), length);
    if (lead > 0)
        out += escapeHtmlText(item.text.left(lead));
    for (qsizetype i = 0; i < item.formatRuns.size(); ++i) {
        const FormatRun &run = item.formatRuns.at(i);
        const qsizetype start = qMax(0, run.charPos);
        if (start >= length)
            break;
        // The last run reaches to the end of the text. A next position beyond the text is cut to
        // its length, and two runs at one position make the first span empty.
        const qsizetype end =
            qMin(length, i + 1 < item.formatRuns.size() ? qsizetype(item.formatRuns.at(i + 1).charPos) : length);
        QString style = QLatin1String("font-family:'")
            + htmlFamily((run.styleMask & 1) ? run.fontFamily : viewFont.family()) + QLatin1String("';");
        // A run that sets the size but holds none above 0 gets the view font's size.
        if (run.styleMask & 2)
            style += QStringLiteral("font-size:%1pt;").arg(run.fontSize > 0 ? run.fontSize : viewFontPointSize(viewFont));
        style += htmlFlagsCss(run.styleFlags);
        if ((run.styleMask & 8) && run.colorR >= 0)
            style += QLatin1String("color:#") + htmlHex2(run.colorR) + htmlHex2(run.colorG) + htmlHex2(run.colorB)
                + QLatin1Char(';');
        out += htmlSpan(style, item.text.mid(start, qMax<qsizetype>(0, end - start)));
    }
    return out;
}

// Levels are used as they are, not relative to the shallowest item as in the binary block. Level 3
// gives a margin of 135 hundredths, written as 1.35cm.
QString itemsToHtmlRows(const LarkModel &model, const QList<LarkGid> &items, const QFont &viewFont)
{
    QString out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const LarkNode *node = model.item(items.at(i));
        if (!node)
            continue;
        const LarkNode *next = i + 1 < items.size() ? model.item(items.at(i + 1)) : nullptr;
        // Having children is judged from the next listed item being deeper, so the items must come
        // in outline order, and a parent copied without its children gets no working button.
        const bool parent = next && next->lvl > node->lvl;
        // Whole hundredths, so the margin never depends on the locale or on rounding.
        const int margin = node->lvl * 45;
        out += QStringLiteral("<div class=\"lk-row\" data-level=\"%1\" style=\"margin-left:%2.%3cm;\">")
                   .arg(int(node->lvl))
                   .arg(margin / 100)
                   .arg(margin % 100, 2, 10, QLatin1Char('0'));
        // The empty button is hidden by visibility, not display, so it keeps its width and the
        // texts of leaves and parents line up. The script gives it no click handler.
        out += parent ? QLatin1String("<button class=\"lk-toggle\" type=\"button\" aria-expanded=\"true\">-</button>")
                      : QLatin1String("<button class=\"lk-toggle lk-toggle-empty\" type=\"button\" "
                                      "aria-expanded=\"true\"></button>");
        out += QLatin1String("<span class=\"lk-text\">") + itemTextToHtml(*node, viewFont)
            + QLatin1String("</span></div>\n");
    }
    return out;
}

QString itemsToHtmlDocument(const LarkModel &model, const QList<LarkGid> &items, const QFont &viewFont)
{
    QString out = QStringLiteral("<!doctype html>\n<html><head><meta charset=\"utf-8\">\n");
    out += QLatin1String("\n<style>\n");
    out += QLatin1String("body { margin: 16px; background: #ffffff; color: #111111; }\n");
    out += QStringLiteral(".lk-outline { font-family: '%1'; font-size: %2pt; line-height: 1.35; }\n")
               .arg(htmlFamily(viewFont.family()))
               .arg(viewFontPointSize(viewFont));
    out += QLatin1String(".lk-row { min-height: 1.35em; white-space: pre-wrap; }\n"
                         ".lk-row[hidden] { display: none; }\n"
                         ".lk-toggle { width: 1.4em; height: 1.4em; margin: 0 0.25em 0 0; border: 0; "
                         "background: transparent; color: #111111; cursor: pointer; font: inherit; "
                         "vertical-align: top; }\n"
                         ".lk-toggle-empty { visibility: hidden; cursor: default; }\n"
                         ".lk-text { vertical-align: top; }\n"
                         "</style>\n");
    out += QLatin1String("</head><body>\n<div class=\"lk-outline\">\n");
    out += itemsToHtmlRows(model, items, viewFont);
    out += QLatin1String("</div>\n");
    out += QLatin1String("\n<script>\n") + QLatin1String(kHtmlScript) + QLatin1String("</script>\n");
    out += QLatin1String("</body></html>\n");
    return out;
}

// Header offsets count bytes from the start of the result, so they are taken from the UTF-8 form
// after the markers are in place. For "<p>x</p>" the marked text has 46 bytes: StartHTML is 105,
// EndHTML 151, StartFragment 125 and EndFragment 133.
QByteArray wrapCfHtml(const QString &html)
{
    static const QLatin1String startMarker("<!--StartFragment-->");
    static const QLatin1String endMarker("<!--EndFragment-->");
    QString text = html;
    const qsizetype s = text.indexOf(startMarker, 0, Qt::CaseInsensitive);
    const qsizetype e = text.indexOf(endMarker, 0, Qt::CaseInsensitive);
    // Markers already present in the right order are kept. Otherwise the fragment becomes the
    // content of the body, or the whole text if there is no body tag.
    if (s < 0 || e < 0 || e < s) {
        static const QRegularExpression bodyTag(QStringLiteral("<body\\b[^>]*>"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = bodyTag.match(text);
        const qsizetype start = m.hasMatch() ? m.capturedEnd() : 0;
        qsizetype end = text.lastIndexOf(QLatin1String("</body>"), -1, Qt::CaseInsensitive);
        if (end < 0 || end < start)
            end = text.size();
        // The end marker goes in first; inserting the start marker before it would shift the text
        // and make the end position stale.
        text.insert(end, endMarker);
        text.insert(start, startMarker);
    }
    const QByteArray utf8 = text.toUtf8();
    // The header's length: five lines, each ten-digit field included.
    constexpr qsizetype h = 105;
    const auto field = [](qsizetype v) { return QByteArray::number(qlonglong(v)).rightJustified(10, '0'); };
    const QByteArray lower = utf8.toLower(); // ASCII only, so every byte keeps its place
    const qsizetype fs = lower.indexOf(QByteArray("<!--startfragment-->"));
    const qsizetype fe = lower.indexOf(QByteArray("<!--endfragment-->"));
    // The 20 is the length of the start marker, so the fragment begins just after it and ends just
    // before the end marker. The fixed ten-digit fields keep the header at h bytes whatever the
    // offsets are; a change to its wording must change h too.
    QByteArray out = "Version:0.9\r\nStartHTML:" + field(h) + "\r\nEndHTML:" + field(h + utf8.size())
        + "\r\nStartFragment:" + field(h + fs + 20) + "\r\nEndFragment:" + field(h + fe) + "\r\n";
    return out + utf8;
}
