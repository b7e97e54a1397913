/*
 * Checks the item and its text in the model, then writes the new text and shifted format runs
 * through one LarkEdit, with an enum telling how it ended.
 */
#include "storage/wordreplacement.h"

#include "formatting/itemcontentops.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

WordReplacement replaceItemWord(LarkDocument &document, LarkGid item, int start, int end, const QString &expected,
                                const QString &replacement)
{
    const LarkNode *node = document.model().item(item);
    // The range tests come first, so mid() sees only valid bounds; an empty range counts as stale.
    if (!node || start < 0 || start >= end || end > node->text.size()
        || QStringView(node->text).mid(start, end - start) != expected)
        return WordReplacement::Stale;
    if (node->locked)
        return WordReplacement::Locked;
    QString text = node->text;
    text.replace(start, end - start, replacement);
    const QList<FormatRun> runs = adjustFormatRunsForReplacement(node->formatRuns, start, end, int(replacement.size()));
    LarkEdit edit(document);
    const bool ok = edit.setItemContent(item, text, runs, node->attachments) && edit.commit();
    return ok ? WordReplacement::Replaced : WordReplacement::Failed;
}
