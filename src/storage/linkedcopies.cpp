/*
 * Builds a linked copy's content afresh from its source: the copy's current text decides only the
 * prefix, its folder values only the suffix, and the model is just read.
 */
#include "storage/linkedcopies.h"

#include "formatting/itemcontentops.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"

namespace {

constexpr LarkGid AppointmentsFolder = 4;

const QString &apptPrefix()
{
    static const QString text = QStringLiteral("Appt - ");
    return text;
}

const QString &ticklerPrefix()
{
    static const QString text = QStringLiteral("Tickler - ");
    return text;
}

} // namespace

ItemContent linkedCopyContent(const LarkModel &model, LarkGid source, LarkGid copy)
{
    const LarkNode *from = model.item(source);
    const LarkNode *to = model.item(copy);
    if (!from || !to)
        return {};
    QString prefix;
    for (const QString *candidate : {&apptPrefix(), &ticklerPrefix()}) {
        // A copy reading "appt - old" whose source says "Call bank", dated in a folder named
        // "Due", becomes "Appt - Call bank Due".
        if (to->text.startsWith(*candidate, Qt::CaseInsensitive)) {
            prefix = *candidate;
            break;
        }
    }
    // The date folder the copy is filed under names it at the end.
    const LarkFolder *dated = nullptr;
    if (to->folderValues.contains(AppointmentsFolder))
        dated = model.folder(AppointmentsFolder);
    // Skipped once Appointments is found; otherwise, also when that gid has no folder in the
    // model, the first date folder met ends the search.
    for (auto it = to->folderValues.cbegin(); !dated && it != to->folderValues.cend(); ++it) {
        const LarkFolder *f = model.folder(it.key());
        if (f && f->type == LarkFolder::Date)
            dated = f;
    }
    // An unnamed date folder adds nothing, so no stray space trails the text.
    const QString suffix = dated && !dated->name.isEmpty() ? QLatin1Char(' ') + dated->name : QString();
    // A source of white space alone leaves the prefix by itself, as it reads.
    if (!prefix.isEmpty() && from->text.trimmed().isEmpty())
        return ItemContent{prefix, {}, {}};
    return affixItemContent(*from, prefix, suffix);
}
