#pragma once

#include <QColor>

// The colour options of the main window that grids paint with. The top-level
// window of a grid implements this; a grid in any other window paints with
// its own defaults.
class GridColorSource
{
public:
    virtual ~GridColorSource() = default;
    // Text of selected cells ("ColorSelectText"); white counts as unset.
    virtual QColor gridSelectTextColor() const = 0;
    // Column drop marker and resize guide ("ColorDragBar").
    virtual QColor gridDragBarColor() const = 0;
};
