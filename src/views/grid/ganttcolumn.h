#pragma once

#include "views/grid/gridcolumn.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QString>

class LarkModel;
class QFontMetrics;
class QPainter;

// The Gantt column: a date scale over the chart's span in the title row and,
// in each item row, grid lines at the scale's ticks and the item's bar from
// its start date to its end date.

// The tick dates for the column drawn `width` pixels wide and the format of
// their labels; the step grows with the days a label needs. Empty unless both
// chart dates are valid, the chart spans at least a day and width > 0.
// Labels are measured in the metrics given, else in the application font.
QList<QDate> ganttTicks(const GridColumn &column, int width, QString *labelFormat,
                        const QFontMetrics *metrics = nullptr);
// The same for labels that need labelWidth pixels.
QList<QDate> ganttTicksForLabelWidth(const GridColumn &column, int width, double labelWidth,
                                     QString *labelFormat);

// The labelled scale inside the column's title cell.
void paintGanttScale(QPainter &painter, const QRect &rect, const GridColumn &column);

// One item's grid lines and bar in its cell of the Gantt column.
void paintGanttCell(QPainter &painter, const QRect &cell, const GridColumn &column, const LarkModel &model,
                    LarkGid item);

// Where the bar of an item lies in a cell, as painted (an empty rectangle for
// no bar), and the colour it is filled with.
struct GanttBar
{
    QRect rect;
    QColor color;
};
GanttBar ganttBarGeometry(const QRect &cell, const GridColumn &column, const LarkModel &model, LarkGid item);
