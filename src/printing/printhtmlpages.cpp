#include "printing/printhtmlpages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>

namespace {

// The page (from 0) that holds document height y.
int pageAt(double y, double pageHeight)
{
    return int(std::floor(y / pageHeight + 1e-9));
}

// Puts a page break before each kept unit that would otherwise cross a page
// end. The units are taken in order and the layout is asked afresh after each
// break, so a break moves only what follows it.
void keepUnitsTogether(QTextDocument &document, int state)
{
    const double pageHeight = document.pageSize().height();
    if (pageHeight <= 0)
        return;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    QTextBlock start;
    double top = 0;
    double bottom = 0;
    auto close = [&] {
        if (!start.isValid() || (start.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            return;
        // Touching the page end is no crossing.
        if (bottom - top > pageHeight || pageAt(top, pageHeight) == pageAt(bottom - 0.5, pageHeight))
            return;
        QTextCursor cursor(start);
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.mergeBlockFormat(format);
    };
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (block.isValid() && block.userState() == state) {
            close();
            start = block;
            top = layout->blockBoundingRect(block).top();
            bottom = layout->blockBoundingRect(block).bottom();
            continue;
        }
        if (!start.isValid())
            continue;
        const QRectF box = block.isValid() ? layout->blockBoundingRect(block)
                                           : layout->frameBoundingRect(it.currentFrame());
        if (!box.isEmpty())
            bottom = std::max(bottom, box.bottom());
    }
    close();
}

// The first row of the document's first top-level table: its top and height
// in document coordinates; no height without one.
struct HeadingRow
{
    QTextTable *table = nullptr;
    double top = 0;
    double height = 0;
};

HeadingRow headingRowOf(QTextDocument &document)
{
    HeadingRow heading;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        if (table->rows() < 2)
            return heading;
        const QTextTableCell second = table->cellAt(1, 0);
        const QTextTableCellFormat format = second.format().toTableCellFormat();
        const double top = layout->frameBoundingRect(table).top();
        const double next = layout->blockBoundingRect(second.firstCursorPosition().block()).top()
            - format.topPadding() - format.topBorder();
        if (next > top) {
            heading.table = table;
            heading.top = top;
            heading.height = next - top;
        }
        return heading;
    }
    return heading;
}

// The bottom edges, in document coordinates, of the bordered table cells that
// run over the end of page, with their colour and width: a text document
// leaves such a cell open at the foot of the page.
struct CutEdge
{
    double left = 0;
    double right = 0;
    double width = 0;
    QBrush brush;
};

QList<CutEdge> cutEdgesAt(QTextDocument &document, double y)
{
    QList<CutEdge> edges;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    for (QTextFrame *frame : frames) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        const QRectF box = layout->frameBoundingRect(table);
        if (box.top() >= y - 1 || box.bottom() <= y + 1)
            continue;
        const int position = layout->hitTest(QPointF(box.left() + 2, y - 1), Qt::FuzzyHit);
        if (position < 0)
            continue;
        const QTextTableCell first = table->cellAt(position);
        if (!first.isValid())
            continue;
        // Each cell of the cut row from its left edge to the next cell's; the
        // cell's left edge is its first block's less the cell's padding and
        // border.
        const int row = first.row();
        QList<std::pair<double, QTextTableCellFormat>> cells;
        for (int column = 0; column < table->columns();) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (!cell.isValid())
                break;
            const QTextTableCellFormat format = cell.format().toTableCellFormat();
            const double left = layout->blockBoundingRect(cell.firstCursorPosition().block()).left()
                - format.leftPadding() - format.leftBorder();
            cells.append({column == 0 ? box.left() : left, format});
            column += std::max(1, cell.columnSpan());
        }
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QTextTableCellFormat &format = cells.at(i).second;
            if (format.bottomBorder() <= 0 || format.bottomBorderStyle() == QTextFrameFormat::BorderStyle_None)
                continue;
            const double right = i + 1 < cells.size() ? cells.at(i + 1).first : box.right();
            edges.append({cells.at(i).first, right, format.bottomBorder(), format.bottomBorderBrush()});
        }
    }
    return edges;
}

} // namespace

bool paintHtmlDocumentPages(QTextDocument &document, QPagedPaintDevice *device, const HtmlPageOptions &options,
                            int *pageCount)
{
    if (pageCount)
        *pageCount = 0;
    if (!device)
        return false;
    const QPageLayout pageLayout = device->pageLayout();
    const QSizeF page = pageLayout.paintRect(QPageLayout::Point).size();
    if (page.width() <= 0 || page.height() <= 0)
        return false;

    QFont numberFont(options.footerFamily);
    numberFont.setPointSize(std::max(1, options.footerPointSize));
    // The band is measured in points, as the document is laid out.
    const double band = options.pageNumbers
        ? QFontMetricsF(numberFont, device).height() * 72.0 / std::max(1, device->logicalDpiY()) + 6
        : 0;
    QSizeF body(page.width(), std::max(1.0, page.height() - band));
    if (document.pageSize() != body)
        document.setPageSize(body);
    // The heading row repeats at the top of every page the table goes on to.
    // It is painted again from the first page rather than laid out by the
    // text document as header rows: a document repeats those by visiting every
    // page of the table for each page it draws, which made long notepads
    // print in time growing with the square of their pages.
    const HeadingRow heading = options.repeatHeadingRow ? headingRowOf(document) : HeadingRow();
    if (heading.height > 0 && heading.height < body.height() / 2) {
        body.setHeight(body.height() - heading.height);
        document.setPageSize(body);
    }
    if (options.keepTogetherState)
        keepUnitsTogether(document, options.keepTogetherState);

    QPainter painter;
    if (!painter.begin(device))
        return false;
    // Points to device pixels, as a text document prints itself.
    const double scale = device->width() / page.width();
    painter.scale(scale, device->height() / page.height());
    const int pages = std::max(1, document.pageCount());
    if (pageCount)
        *pageCount = pages;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    const QRectF table = heading.height > 0 ? layout->frameBoundingRect(heading.table) : QRectF();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device->newPage();
        const QRectF view(0, i * body.height(), body.width(), body.height());
        double offset = 0;
        if (heading.height > 0 && i > 0 && table.top() < view.top() && table.bottom() > view.top() + 1) {
            const QRectF row(0, heading.top, body.width(), heading.height);
            painter.save();
            painter.translate(0, -row.top());
            painter.setClipRect(row);
            context.clip = row;
            layout->draw(&painter, context);
            painter.restore();
            offset = heading.height;
        }
        painter.save();
        painter.translate(0, offset - view.top());
        painter.setClipRect(view);
        context.clip = view;
        layout->draw(&painter, context);
        if (i + 1 < pages) {
            for (const CutEdge &edge : cutEdgesAt(document, view.bottom())) {
                const double y = view.bottom() - edge.width / 2;
                painter.setPen(QPen(edge.brush, edge.width));
                painter.drawLine(QPointF(edge.left, y), QPointF(edge.right, y));
            }
        }
        painter.restore();
        if (options.pageNumbers) {
            painter.setFont(numberFont);
            painter.setPen(QColor(0x66, 0x66, 0x66));
            // The painter's scale maps points; the font's size is in points
            // already, so it draws at the device's resolution unscaled.
            painter.save();
            painter.resetTransform();
            const QRectF foot(0, (body.height() + 3) * device->height() / page.height(), device->width(),
                              (band - 3) * device->height() / page.height());
            painter.drawText(foot, Qt::AlignHCenter | Qt::AlignTop,
                             QStringLiteral("Page %1 of %2").arg(QString::number(i + 1), QString::number(pages)));
            painter.restore();
        }
    }
    painter.end();
    return true;
}
