#pragma once

// A small grid over a model built in code: the rows are a list the test sets,
// item text is painted formatted after an indent per level, as an outline
// view paints it.

#include "../../formatting/richfixture.h"
#include "model/larkmodel.h"
#include "views/grid/gridcolorsource.h"
#include "views/grid/larkgridcore.h"

#include <QHash>
#include <QPainter>
#include <QSet>

class TestGrid : public LarkGridCore
{
public:
    using LarkGridCore::LarkGridCore;
    using LarkGridCore::formattedTextRect;

    QList<LarkRowId> rows;      // what buildRows shows
    QSet<int> headerRows;       // rows drawn as folder headers
    int trailingLines = -1;     // trailingEmptyItemCount
    int buildCount = 0;         // buildRows calls
    int paintedCells = 0;       // paintCell calls of the last paints
    QHash<int, QFont> rowFonts; // rowFont, the view's font where none is given

    int trailingEmptyItemCount() const override { return trailingLines; }
    bool isFolderHeaderRow(int row) const override { return headerRows.contains(row); }
    QFont rowFont(int row) const override { return rowFonts.value(row, font()); }
    void buildRows() override
    {
        ++buildCount;
        m_rowIds = rows;
    }
    int textIndent(int row) const override
    {
        const LarkNode *n = model() && !isSentinelRowId(rowId(row)) ? model()->item(rowId(row)) : nullptr;
        return 2 + (n ? (n->lvl - 1) * levelIndentWidth() : 0);
    }
    void paintCell(QPainter &painter, int row, QRect rect, bool selected, QColor textColor,
                   QColor selectedTextColor, const QFontMetrics &) override
    {
        ++paintedCells;
        const LarkNode *n = model() && !isSentinelRowId(rowId(row)) ? model()->item(rowId(row)) : nullptr;
        drawFormattedText(painter, formattedTextRect(row, rect), n, selected, selectedTextColor, textColor);
    }
};

// A top-level window that gives its grids the main window's colour options.
class ColorWindow : public QWidget, public GridColorSource
{
public:
    QColor selectText;
    QColor dragBar;
    QColor gridSelectTextColor() const override { return selectText; }
    QColor gridDragBarColor() const override { return dragBar; }
};


inline GridColumn column(qint64 folder, int width)
{
    GridColumn c;
    c.folderGid = folder;
    c.width = width;
    return c;
}
