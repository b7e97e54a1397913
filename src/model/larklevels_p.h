#pragma once

// Private to the model: the levels an outline item may take.

#include <QtGlobal>

namespace larklevels {

// Levels run from 1 (top level) to 255.
inline quint8 clampLevel(int level)
{
    return quint8(qBound(1, level, 255));
}

// The level of a child: one below its parent's, the last level staying.
inline quint8 childLevel(quint8 parentLevel)
{
    return parentLevel >= 255 ? 255 : quint8(parentLevel + 1);
}

} // namespace larklevels
