#include "printing/printhtml.h"

#include "model/formatrun.h"
#include "model/larknode.h"

#include <algorithm>

namespace {

// Bits of a run's style mask and style flags.
constexpr int kMaskFamily = 1;
constexpr int kMaskSize = 2;
constexpr int kMaskStyle = 4;
constexpr int kMaskColor = 8;

} // namespace

QString escapedHtml(const QString &text)
{
    return text.toHtmlEscaped();
}

QString escapedHtmlAttribute(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return escaped;
}

QString cssForFormatRun(const FormatRun &run)
{
    QString css;
    if ((run.styleMask & kMaskFamily) && !run.fontFamily.isEmpty())
        css += QStringLiteral("font-family:&quot;") + escapedHtmlAttribute(run.fontFamily) + QStringLiteral("&quot;;");
    if ((run.styleMask & kMaskSize) && run.fontSize >= 1)
        css += QStringLiteral("font-size:") + QString::number(run.fontSize) + QStringLiteral("pt;");
    if (run.styleMask & kMaskStyle) {
        const int f = run.styleFlags;
        if (f & LarkNode::Bold)
            css += QStringLiteral("font-weight:bold;");
        if (f & LarkNode::Italic)
            css += QStringLiteral("font-style:italic;");
        if (f & LarkNode::Underline)
            css += QStringLiteral("text-decoration:underline;");
        if (f & LarkNode::Strikethrough)
            css += QStringLiteral("text-decoration:line-through;");
        if (f & LarkNode::Superscript)
            css += QStringLiteral("vertical-align:super;font-size:smaller;");
        if (f & LarkNode::Subscript)
            css += QStringLiteral("vertical-align:sub;font-size:smaller;");
    }
    if ((run.styleMask & kMaskColor) && run.colorR >= 0)
        css += QStringLiteral("color:rgb(%1,%2,%3);")
                   .arg(QString::number(run.colorR), QString::number(run.colorG), QString::number(run.colorB));
    return css;
}

void escapeHtmlInto(QString &out, const QString &text, int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, int(text.size()));
    for (int i = from; i < to; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\n': out += QLatin1String("<br/>"); break;
        case '\r':
            if (i + 1 >= to || text.at(i + 1) != QLatin1Char('\n'))
                out += QLatin1String("<br/>");
            break;
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += c; break;
        }
    }
}

QString lineBreaksToHtml(const QString &escaped)
{
    QString text = escaped;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return text;
}

QString richTextToHtml(const QString &text, const QList<FormatRun> &runs)
{
    if (runs.isEmpty())
        return lineBreaksToHtml(escapedHtml(text));
    QString html;
    html.reserve(2 * (48 * int(runs.size()) + int(text.size())));
    QList<FormatRun> sorted = runs;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FormatRun &a, const FormatRun &b) { return a.charPos < b.charPos; });
    const int length = int(text.size());
    int pos = 0;
    int next = 0;
    const FormatRun *current = nullptr;
    while (pos < length) {
        while (next < sorted.size() && sorted.at(next).charPos <= pos)
            current = &sorted.at(next++);
        int end = length;
        if (next < sorted.size()) {
            end = std::min(length, int(sorted.at(next).charPos));
            if (end <= pos)
                end = pos + 1;
        }
        const QString css = current ? cssForFormatRun(*current) : QString();
        if (!css.isEmpty())
            html += QStringLiteral("<span style='") + css + QStringLiteral("'>");
        escapeHtmlInto(html, text, pos, end);
        if (!css.isEmpty())
            html += QLatin1String("</span>");
        pos = end;
    }
    return html;
}

QString escapedItemText(const LarkNode *item)
{
    return item ? escapedHtml(item->text) : QString();
}
