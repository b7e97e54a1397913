#include "interchange/markdownexport.h"

#include "interchange/exportfile.h"
#include "items/values/valuetext.h"
#include "model/blankitem.h"
#include "model/larkmodel.h"

#include <algorithm>

namespace {

constexpr int kStyleFlagsSet = 4; // bit of FormatRun::styleMask
constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr int kStrikeout = 16;
constexpr int kMaxValues = 8;
constexpr char16_t kImagePlaceholder = 0xFFFC;

bool isPlain(char16_t u)
{
    switch (u) {
    case '#':
    case '*':
    case '<':
    case '>':
    case '[':
    case '\\':
    case ']':
    case '_':
    case '`':
    case '|':
    case kImagePlaceholder:
        return false;
    default:
        return u >= 0x20 || u == '\n';
    }
}

void appendEscaped(QString &out, QStringView text)
{
    // Runs of ordinary characters go in whole; most texts are one such run.
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (isPlain(u))
            continue;
        out += text.mid(run, i - run);
        run = i + 1;
        if (u == '\t')
            out += QLatin1String("    ");
        else if (u == kImagePlaceholder)
            out += QLatin1String("[image]");
        else if (u >= 0x20) {
            out += QLatin1Char('\\');
            out += QChar(u);
        } // other control characters are dropped
    }
    out += text.mid(run);
}

// Two spaces per level below the first.
void appendIndent(QString &out, int level)
{
    static const QString spaces(512, QLatin1Char(' '));
    const qsizetype width = std::min<qsizetype>(2 * (std::max(level, 1) - 1), spaces.size());
    out += QStringView(spaces).left(width);
}

} // namespace

QString escapeMarkdown(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    appendEscaped(out, text);
    return out;
}

QString markdownSpan(const QString &text, int start, int end, int styleFlags)
{
    if (start < 0 || start >= end || start >= text.size())
        return QString();
    QString escaped;
    appendEscaped(escaped, QStringView(text).mid(start, std::min<qsizetype>(end, text.size()) - start));
    if (escaped.isEmpty())
        return escaped;
    const bool bold = styleFlags & kBold;
    const bool italic = styleFlags & kItalic;
    const QLatin1String marker = bold && italic ? QLatin1String("***")
        : bold                                  ? QLatin1String("**")
        : italic                                ? QLatin1String("*")
                                                : QLatin1String("");
    QString out = marker + escaped + marker;
    if (styleFlags & kStrikeout)
        out = QLatin1String("~~") + out + QLatin1String("~~");
    return out;
}

QString itemTextAsMarkdown(const LarkNode &item)
{
    const QString &text = item.text;
    if (text.isEmpty())
        return QString();
    const QList<FormatRun> &runs = item.formatRuns;
    if (runs.isEmpty())
        return escapeMarkdown(text);

    QString out;
    int flags = 0;
    int pos = 0;
    if (runs.first().charPos > 0) {
        out += markdownSpan(text, 0, runs.first().charPos, 0);
        pos = runs.first().charPos;
    }
    const int length = int(text.size());
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const FormatRun &run = runs.at(i);
        const int end = i + 1 < runs.size() ? runs.at(i + 1).charPos : length;
        if (pos < run.charPos)
            out += markdownSpan(text, pos, run.charPos, flags);
        // A run that sets only a font or a colour keeps the emphasis before it.
        if (run.styleMask & kStyleFlagsSet)
            flags = run.styleFlags;
        out += markdownSpan(text, std::max(pos, run.charPos), end, flags);
        pos = std::max(pos, end);
    }
    if (pos < length)
        out += markdownSpan(text, pos, length, flags);
    return out;
}

void writeMarkdownItem(QString &out, const LarkModel &model, const LarkNode &item, bool withCheckBoxes)
{
    const QLatin1String marker = !withCheckBoxes ? QLatin1String("- ")
        : item.done                              ? QLatin1String("- [x] ")
                                                 : QLatin1String("- [ ] ");
    // An item without text that still holds values or children keeps a
    // placeholder, which the paste reads back as an empty text; blank items
    // are not written at all.
    QString body = itemTextAsMarkdown(item);
    if (body.isEmpty())
        body = QStringLiteral("_(empty)_");

    appendIndent(out, item.lvl);
    out += marker;
    const qsizetype firstBreak = body.indexOf(QLatin1Char('\n'));
    if (firstBreak < 0) {
        out += body;
        out += QLatin1Char('\n');
    } else {
        // Continuation lines end in a hard line break, all but the last.
        out += QStringView(body).left(firstBreak);
        out += QLatin1String("  \n");
        const QList<QStringView> rest = QStringView(body).mid(firstBreak + 1).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < rest.size(); ++i) {
            appendIndent(out, item.lvl);
            out += QLatin1String("  ");
            out += rest.at(i);
            out += i + 1 < rest.size() ? QLatin1String("  \n") : QLatin1String("\n");
        }
    }

    int written = 0;
    for (auto it = item.folderValues.cbegin(); it != item.folderValues.cend() && written < kMaxValues; ++it) {
        const LarkFolder *folder = model.folder(it.key());
        const QString value = it.value().toString();
        if (!folder || value.isEmpty())
            continue;
        appendIndent(out, item.lvl);
        out += QLatin1String("  - _");
        appendEscaped(out, folder->name);
        out += QLatin1String("_: ");
        // A date reads as the folder shows it to the user, not as it is stored.
        appendEscaped(out, folder->effectiveType() == LarkFolder::Date ? formatDateForDisplay(value, folder->fmt) : value);
        out += QLatin1Char('\n');
        ++written;
    }
}

QString buildMarkdownOutline(const LarkModel &model, const QString &title)
{
    QString out;
    out += QLatin1String("# ") + escapeMarkdown(title.isEmpty() ? QStringLiteral("Larkspan outline") : title)
        + QLatin1String("\n\n");

    // Any done item, even one in a collapsed branch, puts boxes on every entry.
    bool withCheckBoxes = false;
    for (auto it = model.items.cbegin(); it != model.items.cend() && !withCheckBoxes; ++it)
        withCheckBoxes = it->done;

    out.reserve(qsizetype(model.items.size()) * 128);
    model.forEachItemInOutlineOrder(
        [&](const LarkNode &item) {
            // Blank items (the ruled lines a notepad keeps to type into, the
            // empty first item of a new document) hold nothing to export.
            if (isBlankItem(model, item))
                return true;
            writeMarkdownItem(out, model, item, withCheckBoxes);
            return true;
        },
        true);
    out += QLatin1String("\n---\n_Exported from Larkspan._\n");
    return out;
}

bool writeMarkdownFile(const LarkModel &model, const QString &path, const QString &title)
{
    return writeBytesToFile(path, buildMarkdownOutline(model, title).toUtf8(), "MdExport");
}
