/*
 * Finds the occurrences of a text or a pattern, builds the replaced text beside the original and
 * notes each replaced range in the original's positions. The literal and the regex search feed the
 * same output and the same list of ranges. The format runs are moved from that list afterwards,
 * and the caller's text is assigned last, so each early return leaves both arguments as they were.
 */
#include "find/textreplace.h"

#include "formatting/itemcontentops.h"
#include "model/formatrun.h"

#include <vector>

namespace {

struct ReplacedRange
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype newLength = 0;
};

// The replacement of one match: \N and \NN name a captured group when the
// pattern has that many (two digits only when they make such a group), as
// QString::replace reads them; any other backslash stays as written.
QString expandReplacement(const QString &replacement, const QRegularExpressionMatch &match, int groups)
{
    if (!replacement.contains(QLatin1Char('\\')))
        return replacement;
    QString out;
    out.reserve(replacement.size());
    const qsizetype n = replacement.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replacement.at(i);
        if (c == QLatin1Char('\\') && i + 1 < n) {
            int no = replacement.at(i + 1).digitValue();
            // A character that is no digit gives -1, so this test turns away both it and \0, and
            // the backslash is then copied as written.
            if (no > 0 && no <= groups) {
                qsizetype used = 2;
                if (i + 2 < n) {
                    const int second = replacement.at(i + 2).digitValue();
                    // With 12 groups \12 names group 12; with 5 groups it is group 1 followed by a
                    // plain 2.
                    if (second != -1 && no * 10 + second <= groups) {
                        no = no * 10 + second;
                        used = 3;
                    }
                }
                out += match.captured(no);
                // The loop's own ++i steps over the last character used.
                i += used - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

bool replaceInText(QString &text, const QString &find, const QString &replacement, bool regex,
                   const QRegularExpression &pattern, QList<FormatRun> *runs)
{
    if (text.isEmpty())
        return false;
    std::vector<ReplacedRange> ranges;
    QString out;
    qsizetype copied = 0;
    if (regex) {
        if (!pattern.isValid())
            return false;
        const int groups = pattern.captureCount();
        QRegularExpressionMatchIterator it = pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const QString with = expandReplacement(replacement, match, groups);
            out += QStringView(text).mid(copied, match.capturedStart() - copied);
            out += with;
            copied = match.capturedEnd();
            ranges.push_back({match.capturedStart(), match.capturedEnd(), with.size()});
        }
    } else {
        if (find.isEmpty())
            return false;
        // The search goes on after the match in the unchanged text, so a replacement that contains
        // find is not replaced again, and aa is found once in aaa.
        for (qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(find, at + find.size(), Qt::CaseInsensitive)) {
            out += QStringView(text).mid(copied, at - copied);
            out += replacement;
            copied = at + find.size();
            ranges.push_back({at, copied, replacement.size()});
        }
    }
    if (ranges.empty())
        return false;
    out += QStringView(text).mid(copied);
    // Matches replaced by identical characters count as no change, and the runs are left alone
    // too.
    if (out == text)
        return false;
    if (runs && !runs->isEmpty()) {
        // From the last range to the first, so each range's positions are
        // still those of the text before any replacement.
        for (auto r = ranges.crbegin(); r != ranges.crend(); ++r)
            *runs = adjustFormatRunsForReplacement(*runs, int(r->start), int(r->end), int(r->newLength));
    }
    text = out;
    return true;
}
