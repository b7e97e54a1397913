#include "model/larknode.h"
#include "model/storedrows.h"

quint8 LarkNode::extFlags() const
{
    return quint8((skipLabel ? ExtSkipLabel : 0) | (restartSequence ? ExtRestartSequence : 0)
                  | (collapsed ? ExtCollapsed : 0));
}

void LarkNode::setExtFlags(int flags)
{
    skipLabel = flags & ExtSkipLabel;
    restartSequence = flags & ExtRestartSequence;
    collapsed = flags & ExtCollapsed;
}

namespace {

bool sameText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

bool sameStoredRows(const LarkNode &a, const LarkNode &b)
{
    return a.nex == b.nex && a.prv == b.prv && a.par == b.par && a.sis == b.sis && a.lvl == b.lvl
           && a.done == b.done && a.format_flags == b.format_flags && a.locked == b.locked && a.marked == b.marked
           && a.gantt_color == b.gantt_color && a.extFlags() == b.extFlags() && a.linked_to == b.linked_to
           && a.home_folder == b.home_folder && sameText(a.text, b.text) && a.folderValues == b.folderValues
           && a.valueDetails == b.valueDetails && a.valueFormatRuns == b.valueFormatRuns
           && a.formatRuns == b.formatRuns && a.attachments == b.attachments;
}
