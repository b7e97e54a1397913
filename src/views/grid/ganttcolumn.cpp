// Painting the Gantt column: its date scale and the bars of the items.

#include "views/grid/ganttcolumn.h"

#include "model/larkmodel.h"
#include "items/values/ganttdate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <limits>

namespace {

// Days from chart start to chart end. It is 0 when either date is missing and negative when the
// end comes first, so callers test for span <= 0 before they divide by it.
qint64 chartSpan(const GridColumn &column)
{
    if (!column.ganttChartStart.isValid() || !column.ganttChartEnd.isValid())
        return 0;
    return column.ganttChartStart.daysTo(column.ganttChartEnd);
}

// The pixel of a date in a band starting at left, p pixels a day.
int dayX(const GridColumn &column, int left, double pixelsPerDay, const QDate &date)
{
    // The cast cuts the fraction off towards zero. With 365 days over 730 pixels a day is 2 pixels
    // wide, so day 10 lies at left + 20. A date before the chart start gives an x left of the
    // band, which callers clip.
    return left + int(double(column.ganttChartStart.daysTo(date)) * pixelsPerDay);
}

} // namespace

// Works out how many days one label covers at this scale, then takes the first step of the ladder
// that fits: 1, 7 or 14 days, 1, 3 or 6 months, or a year. When it returns no ticks for an empty
// chart or width, labelFormat is left unwritten.
QList<QDate> ganttTicksForLabelWidth(const GridColumn &column, int width, double labelWidth, QString *labelFormat)
{
    const qint64 span = chartSpan(column);
    if (span <= 0 || width <= 0)
        return {};
    // The 16 pixels keep neighbouring labels apart. A 44 pixel label at 2 pixels a day needs (44 +
    // 16) / 2 = 30 days, which gives monthly ticks still labelled "M/d".
    const double daysPerLabel = (labelWidth + 16.0) / (double(width) / double(span));
    enum Unit { Days, Months, Years };
    Unit unit = Days;
    int step = 1;
    QString format = QStringLiteral("M/d");
    if (daysPerLabel <= 1)
        step = 1;
    else if (daysPerLabel <= 7)
        step = 7;
    else if (daysPerLabel <= 14)
        step = 14;
    else if (daysPerLabel <= 30)
        unit = Months;
    else if (daysPerLabel <= 90) {
        unit = Months;
        step = 3;
        format = QStringLiteral("MMM");
    } else if (daysPerLabel <= 180) {
        unit = Months;
        step = 6;
        format = QStringLiteral("MMM yy");
    } else {
        unit = Years;
        format = QStringLiteral("yyyy");
    }
    if (labelFormat)
        *labelFormat = format;
    QList<QDate> ticks;
    // Steps are counted from the chart start, so a month step keeps its day
    // even past shorter months.
    for (int k = 0;; ++k) {
        // A chart that starts on 31 January gets its next monthly ticks on the last day of
        // February and on 31 March.
        const QDate t = unit == Days     ? column.ganttChartStart.addDays(qint64(k) * step)
                        : unit == Months ? column.ganttChartStart.addMonths(k * step)
                                         : column.ganttChartStart.addYears(k);
        // A tick that falls on the end date itself is kept. The loop has no other way out, so a
        // date that runs out of range must end it too.
        if (!t.isValid() || t > column.ganttChartEnd)
            break;
        ticks.append(t);
    }
    return ticks;
}

QList<QDate> ganttTicks(const GridColumn &column, int width, QString *labelFormat, const QFontMetrics *metrics)
{
    const QFontMetrics fallback(QApplication::font());
    const QFontMetrics &fm = metrics ? *metrics : fallback;
    // The step has to be known before the label format is, so the wider of two sample texts stands
    // in for whichever labels come out.
    const int m = std::max(fm.horizontalAdvance(QStringLiteral(" MMM yyyy ")),
                           fm.horizontalAdvance(QStringLiteral(" 00/00 ")));
    return ganttTicksForLabelWidth(column, width, m, labelFormat);
}

void paintGanttScale(QPainter &painter, const QRect &rect, const GridColumn &column)
{
    const QFontMetrics fm = painter.fontMetrics();
    QString format;
    const QList<QDate> ticks = ganttTicks(column, rect.width(), &format, &fm);
    if (ticks.isEmpty())
        return;
    const double perDay = double(rect.width()) / double(chartSpan(column));
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(Qt::black);
    // Far enough left that the first label passes the overlap test below, with room to add 4
    // without overflow.
    int lastRight = std::numeric_limits<int>::min() / 2;
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const int x = dayX(column, rect.left(), perDay, ticks.at(i));
        painter.drawLine(x, rect.bottom() - 2, x, rect.bottom());
        const QString label = ticks.at(i).toString(format);
        const int l = fm.horizontalAdvance(label);
        // Labels are centred on their tick, but the first is pushed right and the last pulled left
        // to stay inside the cell.
        int g = x - l / 2;
        if (i == 0)
            g = std::max(g, rect.left() + 1);
        if (i == ticks.size() - 1 && g + l > rect.right() - 1)
            g = rect.right() - l - 1;
        // A label needs 4 pixels after the one before: if that ended at 100, one starting at 103
        // is dropped and one at 104 is drawn. The tick mark of a dropped label is already painted
        // and stays.
        if (g < lastRight + 4)
            continue;
        painter.drawText(QRect(QPoint(g, rect.top()), QPoint(g + l - 1, rect.bottom() - 4)), Qt::AlignCenter, label);
        lastRight = g + l;
    }
    painter.restore();
}

// Turns the item's start and end values into pixels, then clips them to the cell. Without a chart
// span, an item, a start folder or a readable start date it returns a default GanttBar.
GanttBar ganttBarGeometry(const QRect &cell, const GridColumn &column, const LarkModel &model, LarkGid gid)
{
    const qint64 span = chartSpan(column);
    const LarkNode *item = model.item(gid);
    if (span <= 0 || !item || column.ganttStartFolder == 0)
        return {};
    const QDate start = parseGanttDate(model.folderValue(gid, column.ganttStartFolder).toString());
    if (!start.isValid())
        return {};
    QDate end = column.ganttEndFolder ? parseGanttDate(model.folderValue(gid, column.ganttEndFolder).toString())
                                      : QDate();
    // An item with only a start date still gets a bar, of the least width.
    if (!end.isValid())
        end = start;
    const double perDay = double(cell.width()) / double(span);
    int x1 = dayX(column, cell.left(), perDay, start);
    int x2 = dayX(column, cell.left(), perDay, end);
    if (x1 > x2)
        std::swap(x1, x2);
    // Keeps short bars visible: with both ends at 50, x2 becomes 53 and the bar fills pixels 50 to
    // 52.
    if (x2 - x1 < 3)
        x2 = x1 + 3;
    const int b = std::max(4, cell.height() - 6);
    const int top = cell.top() + (cell.height() - b) / 2;
    const int left = std::max(x1, cell.left() + 1);
    // x2 is the pixel after the bar, hence the last - 1. A bar wholly outside the chart ends up
    // with right < left and keeps its empty rectangle, though it still gets a colour.
    const int right = std::min(x2, cell.right() - 1) - 1;
    GanttBar bar;
    if (right >= left)
        bar.rect = QRect(QPoint(left, top), QPoint(right, top + b - 1));
    // The item's own colour wins over the column's, and a negative value means it has none. The
    // value is packed as 0xRRGGBB, so 0xFF8000 gives 255, 128, 0.
    if (item->gantt_color >= 0)
        bar.color = QColor((item->gantt_color >> 16) & 0xFF, (item->gantt_color >> 8) & 0xFF,
                           item->gantt_color & 0xFF);
    else if (column.ganttBarColor.isValid())
        bar.color = column.ganttBarColor;
    else
        bar.color = QColor(128, 0, 0);
    return bar;
}

void paintGanttCell(QPainter &painter, const QRect &cell, const GridColumn &column, const LarkModel &model,
                    LarkGid gid)
{
    const qint64 span = chartSpan(column);
    if (span <= 0)
        return;
    const double perDay = double(cell.width()) / double(span);
    const QFontMetrics fm = painter.fontMetrics();
    // These lines meet the ticks of the title cell only if both are painted at the same width and
    // with the same font metrics, since both go into the choice of step.
    const QList<QDate> ticks = ganttTicks(column, cell.width(), nullptr, &fm);
    if (!ticks.isEmpty()) {
        painter.save();
        painter.setPen(QPen(QColor(208, 208, 208), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (const QDate &t : ticks) {
            const int x = dayX(column, cell.left(), perDay, t);
            // Lines on the cell's own edges are left out, among them the tick of the chart start,
            // which lies at cell.left().
            if (x > cell.left() && x < cell.right())
                painter.drawLine(x, cell.top(), x, cell.bottom());
        }
        painter.restore();
    }
    const GanttBar bar = ganttBarGeometry(cell, column, model, gid);
    if (bar.rect.isEmpty())
        return;
    painter.save();
    painter.fillRect(bar.rect, bar.color);
    painter.setPen(QPen(bar.color.darker(130), 1));
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen draws the outline one pixel past the rectangle's width and height, so it is
    // shrunk to stay on the filled area.
    painter.drawRect(bar.rect.adjusted(0, 0, -1, -1));
    painter.restore();
}
