#include "model/larknode.h"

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
