/*
 * Cuts, joins and wraps rich text while keeping three things in step: the text, the runs by
 * character position, and the attachments by the order of their U+FFFC characters. Joining and
 * affixing both build on extractItemContent, which returns runs counted from 0, and then shift
 * those runs by the place where the piece lands in the result. Each function reads its input and
 * returns a new value. The replacement adjustment stands apart and handles runs alone.
 */
#include "formatting/itemcontentops.h"

#include "model/larknode.h"

#include <QSet>

#include <algorithm>

namespace {

// Written at file scope because the scan for attachments depends on this exact character.
constexpr QChar placeholder(0xFFFC);

// The bit of a run's style mask that says the run sets the style flags.
constexpr qint32 styleBits = 4;

} // namespace

ItemContent extractItemContent(const LarkNode &item, int start, int length)
{
    ItemContent out;
    const qsizetype size = item.text.size();
    const qsizetype from = std::clamp<qsizetype>(start, 0, size);
    const qsizetype count = std::clamp<qsizetype>(length, 0, size - from);
    const qsizetype end = from + count;
    out.text = item.text.mid(from, count);
    if (count == 0)
        return out;

    // The last run at or before from wins, so the runs must be in ascending order of position.
    // With runs at 0, 4 and 9 and the range [6, 11), the run at 4 is in force and goes to 0, and
    // the run at 9 moves to 3.
    const FormatRun *inForce = nullptr;
    for (const FormatRun &run : item.formatRuns) {
        if (run.charPos <= from) {
            inForce = &run;
        } else if (run.charPos < end) {
            FormatRun moved = run;
            moved.charPos = qint32(run.charPos - from);
            out.runs.append(moved);
        }
    }
    if (inForce) {
        FormatRun first = *inForce;
        first.charPos = 0;
        out.runs.prepend(first);
    }

    // The scan starts at the beginning of the text, not at from, because an attachment's index is
    // the number of placeholders before it. Placeholders beyond the last attachment bring nothing
    // along.
    qsizetype index = 0;
    for (qsizetype i = 0; i < end && index < item.attachments.size(); ++i) {
        if (item.text.at(i) != placeholder)
            continue;
        if (i >= from)
            out.attachments.append(item.attachments.at(index));
        ++index;
    }
    return out;
}

ItemContent joinItemContents(const QList<LarkNode> &items)
{
    ItemContent out;
    for (const LarkNode &item : items) {
        if (item.text.isEmpty())
            continue;
        // The space goes in before offset is read, so it belongs to the previous item's last run.
        // Joining "ab" and "cd" gives offset 3.
        if (!out.text.isEmpty())
            out.text.append(u' ');
        const qint32 offset = qint32(out.text.size());
        const ItemContent part = extractItemContent(item, 0, int(item.text.size()));
        const qint32 flags = item.format_flags;

        FormatRun base;
        base.charPos = offset;
        base.styleMask = flags ? styleBits : 0;
        base.styleFlags = flags;
        // The place of the base run is kept so that an own run at position 0 can overwrite it;
        // appending that run instead would leave two runs at one position.
        const qsizetype baseIndex = out.runs.size();
        out.runs.append(base);

        for (FormatRun run : part.runs) {
            const bool atStart = run.charPos == 0;
            run.charPos += offset;
            // A run takes over from the base run where it begins, so a run without the style bits
            // has to repeat the item's flags or they would end there.
            if (!(run.styleMask & styleBits) && flags) {
                run.styleMask |= styleBits;
                run.styleFlags = flags;
            }
            if (atStart)
                out.runs[baseIndex] = run;
            else
                out.runs.append(run);
        }

        out.text.append(part.text);
        for (Attachment attachment : part.attachments) {
            attachment.id = qint32(out.attachments.size() + 1);
            out.attachments.append(attachment);
        }
    }
    return out;
}

ItemContent affixItemContent(const LarkNode &item, const QString &prefix, const QString &suffix)
{
    if (prefix.isEmpty() && suffix.isEmpty())
        return ItemContent{item.text, item.formatRuns, item.attachments};

    const QString &text = item.text;
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    qsizetype end = text.size();
    while (end > first && text.at(end - 1).isSpace())
        --end;
    ItemContent out;
    // Only white space, or no text at all. U+FFFC is not white space, so an item holding just an
    // image does not end up here.
    if (first == end) {
        out.text = prefix.trimmed();
        return out;
    }

    out = extractItemContent(item, int(first), int(end - first));
    const qint32 offset = qint32(prefix.size());
    for (FormatRun &run : out.runs)
        run.charPos += offset;
    // After the shift, a run that was in force at the first kept character sits exactly at offset.
    // A first run further on means the opening characters have none, and without this one they
    // would fall under the prefix's plain run.
    if (out.runs.isEmpty() || out.runs.first().charPos > offset) {
        FormatRun own;
        own.charPos = offset;
        own.styleMask = item.format_flags ? styleBits : 0;
        own.styleFlags = item.format_flags;
        out.runs.prepend(own);
    }
    // With an empty prefix offset is 0 and a run already stands there, so a default run is added
    // only when there is a prefix to cover.
    if (!prefix.isEmpty())
        out.runs.prepend(FormatRun());
    if (!suffix.isEmpty()) {
        FormatRun plain;
        plain.charPos = qint32(offset + (end - first));
        out.runs.append(plain);
    }
    out.text = prefix + out.text + suffix;
    return out;
}

QList<FormatRun> adjustFormatRunsForReplacement(const QList<FormatRun> &runs, int start, int end, int newLength)
{
    // Replacing [2, 6) by two characters gives delta -2, so a run at 6 moves to 4. A run at 4 gets
    // (2*2*2 + 4) / 8 = 1 and lands on 3; a run at 3 gets (1*2*2 + 4) / 8 = 1 and lands there too,
    // so only the earlier of them stays.
    const int delta = newLength + start - end;
    const int oldLength = end - start;
    QList<FormatRun> out;
    out.reserve(runs.size());
    QSet<int> taken;
    for (const FormatRun &run : runs) {
        int p = run.charPos;
        if (p >= end) {
            p += delta;
        } else if (p > start) {
            // Doubling both sides and adding oldLength rounds to the nearest in whole numbers; 64
            // bits keep the product from overflowing.
            const qint64 offset =
                oldLength > 0 ? (qint64(p - start) * newLength * 2 + oldLength) / (2 * qint64(oldLength)) : 0;
            const int inside = int(std::min<qint64>(newLength, offset));
            p = inside <= 0 ? start : start + inside;
        }
        p = std::max(p, 0);
        if (taken.contains(p))
            continue;
        taken.insert(p);
        FormatRun moved = run;
        moved.charPos = p;
        out.append(moved);
    }
    return out;
}
