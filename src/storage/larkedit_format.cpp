#include "storage/larkedit.h"

#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit_p.h"

#include <QSet>

// The style of many items' texts in one step: the model in one pass, the
// rows of what changed in one loop of the writer's statements.

bool LarkEdit::setItemsFormatting(const QList<FormatChange> &changes)
{
    if (!isOk())
        return false;
    const LarkModel &now = model();
    QList<qsizetype> changing;
    QList<LarkGid> rerun;
    QSet<LarkGid> seen;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const FormatChange &c = changes.at(i);
        const LarkNode *node = now.item(c.item);
        if (!node || node->locked || seen.contains(c.item))
            continue;
        const bool runsChange = node->formatRuns != c.runs;
        if (node->format_flags == c.flags && !runsChange)
            continue;
        seen.insert(c.item);
        changing.append(i);
        if (runsChange)
            rerun.append(c.item);
    }
    if (changing.isEmpty())
        return true;
    const bool ok = checkedStep([&](LarkModel &m) {
        for (qsizetype i : std::as_const(changing)) {
            const FormatChange &c = changes.at(i);
            LarkNode *n = m.mutableItem(c.item);
            n->format_flags = c.flags;
            if (n->formatRuns != c.runs) {
                n->formatRuns = c.runs;
                // As for any change of an item's content: real text ends
                // the mark that spares a blank item its outline label.
                if (!n->text.trimmed().isEmpty())
                    n->skipLabel = false;
            }
        }
        return true;
    });
    if (ok) {
        for (LarkGid gid : std::as_const(rerun))
            d->noteTextChange(gid);
    }
    return ok;
}
