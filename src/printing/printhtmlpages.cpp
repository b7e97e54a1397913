#include "printing/printhtmlpages.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Where a kept unit begins in the unpaged document, and where its own
// content ends (its trailing margin and what follows, up to the next unit,
// are not counted when it is fitted on a page).
struct KeptUnit
{
    double top = 0;
    double contentBottom = 0;
    bool newPage = false;
    // The places inside it where it may be cut when it is taller than a
    // page: the bottoms of its blocks and table rows.
    QList<double> cuts;
};

// The units of an unpaged document in order; what comes before the first
// unit (the page header) is a unit of its own.
QList<KeptUnit> keptUnits(QTextDocument &document, int state)
{
    QList<KeptUnit> units;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    auto grow = [&units](double bottom) {
        if (units.isEmpty())
            units.append({0, 0, false, {}});
        units.last().contentBottom = std::max(units.last().contentBottom, bottom);
        units.last().cuts.append(bottom);
    };
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (block.isValid()) {
            const QRectF box = layout->blockBoundingRect(block);
            if (block.userState() == state) {
                const bool newPage = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
                units.append({units.isEmpty() ? 0 : box.top(), box.top(), newPage, {}});
            }
            grow(box.bottom());
            continue;
        }
        QTextFrame *frame = it.currentFrame();
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            for (int row = 1; row < table->rows(); ++row) {
                const QTextTableCell cell = table->cellAt(row, 0);
                const QTextTableCellFormat format = cell.format().toTableCellFormat();
                grow(layout->blockBoundingRect(cell.firstCursorPosition().block()).top() - format.topPadding()
                     - format.topBorder());
            }
        }
        grow(layout->frameBoundingRect(frame).bottom());
    }
    return units;
}

// A stretch of the unpaged document and where it goes on its page.
struct PageSlice
{
    double from = 0;
    double to = 0;
    double y = 0;
};

// Lays the units onto pages of pageHeight: a unit that does not fit below the
// one before starts the next page, as does one that asks for a new page; only
// a unit taller than a page is cut, at the lowest block or row end that fits.
QList<QList<PageSlice>> pagesOfUnits(const QList<KeptUnit> &units, double documentBottom, double pageHeight)
{
    QList<QList<PageSlice>> pages{{}};
    double y = 0;
    for (qsizetype k = 0; k < units.size(); ++k) {
        const KeptUnit &unit = units.at(k);
        const double end = k + 1 < units.size() ? units.at(k + 1).top : std::max(documentBottom, unit.contentBottom);
        const double content = unit.contentBottom - unit.top;
        if (y > 0 && (unit.newPage || y + content > pageHeight + 0.5)) {
            pages.append(QList<PageSlice>());
            y = 0;
        }
        double from = unit.top;
        while (end - from > pageHeight - y + 0.5 && unit.contentBottom - from > pageHeight - y + 0.5) {
            // Too tall for the rest of an empty page: cut it.
            double cut = from + (pageHeight - y);
            double best = -1;
            for (double c : unit.cuts)
                if (c > from + 1 && c <= cut + 0.01)
                    best = std::max(best, c);
            if (best > 0)
                cut = best;
            pages.last().append({from, cut, y});
            pages.append(QList<PageSlice>());
            y = 0;
            from = cut;
        }
        // Units that follow each other on a page make one stretch: a page is
        // then drawn in one go.
        QList<PageSlice> &slices = pages.last();
        if (!slices.isEmpty() && slices.last().to == from
            && qAbs(slices.last().y + (from - slices.last().from) - y) < 0.01)
            slices.last().to = end;
        else
            slices.append({from, end, y});
        y += end - from;
    }
    return pages;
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

// The height of that heading row measured in a small document holding only
// the table's first two rows, at the width of the page: measured in the
// document itself, the whole document would be laid out once at the full page
// height and then again at the page height less the heading.
double headingHeightOf(const QTextDocument &document, double width)
{
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        if (table->rows() < 2 || table->columns() < 1)
            return 0;
        QTextCursor rows(table->cellAt(0, 0).firstCursorPosition());
        rows.setPosition(table->cellAt(1, table->columns() - 1).lastCursorPosition().position(),
                         QTextCursor::KeepAnchor);
        QTextDocument sample;
        sample.setDefaultFont(document.defaultFont());
        sample.setDocumentMargin(document.documentMargin());
        sample.setPageSize(QSizeF(width, -1));
        QTextCursor(&sample).insertFragment(QTextDocumentFragment(rows));
        return headingRowOf(sample).height;
    }
    return 0;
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

// The font of the page numbers: the footer's family (the application's font
// without one; a font with no family at all cannot be recorded by a print
// preview) in the footer's size.
QFont pageNumberFont(const HtmlPageOptions &options)
{
    QFont font;
    if (!options.footerFamily.isEmpty())
        font.setFamily(options.footerFamily);
    font.setPointSize(std::max(1, options.footerPointSize));
    return font;
}

void paintPageNumber(QPainter &painter, QPagedPaintDevice *device, const HtmlPageOptions &options, double bodyHeight,
                     double band, double pageHeight, int page, int pages)
{
    if (!options.pageNumbers)
        return;
    const QFont font = pageNumberFont(options);
    painter.save();
    // The font's size is in points already: it draws at the device's
    // resolution without the painter's scale.
    painter.resetTransform();
    painter.setFont(font);
    painter.setPen(QColor(0x66, 0x66, 0x66));
    const double toDevice = device->height() / pageHeight;
    painter.drawText(QRectF(0, (bodyHeight + 3) * toDevice, device->width(), (band - 3) * toDevice),
                     Qt::AlignHCenter | Qt::AlignTop,
                     QCoreApplication::translate("PrintDocumentBuilder", "Page %1 of %2").arg(QString::number(page), QString::number(pages)));
    painter.restore();
}

// The pages of a document made of kept units: laid out once without pages,
// the units fitted onto pages here and each page painted from its stretches.
bool paintKeptUnits(QTextDocument &document, QPagedPaintDevice *device, const HtmlPageOptions &options,
                    const QSizeF &body, double band, int *pageCount)
{
    const QSizeF unpaged(body.width(), -1);
    if (document.pageSize() != unpaged)
        document.setPageSize(unpaged);
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const QList<KeptUnit> units = keptUnits(document, options.keepTogetherState);
    const QList<QList<PageSlice>> pages =
        pagesOfUnits(units, layout->frameBoundingRect(document.rootFrame()).bottom(), body.height());
    if (pageCount)
        *pageCount = int(pages.size());
    QPainter painter;
    if (!painter.begin(device))
        return false;
    const double pageHeight = body.height() + band;
    painter.scale(device->width() / body.width(), device->height() / pageHeight);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device->newPage();
        for (const PageSlice &slice : pages.at(i)) {
            const QRectF part(0, slice.from, body.width(), slice.to - slice.from);
            painter.save();
            painter.translate(0, slice.y - slice.from);
            painter.setClipRect(part);
            // A hair inside, so that the block that starts where the stretch
            // ends is not drawn (clipped away, it would still be in a PDF's
            // text).
            context.clip = part.adjusted(0, 0.01, 0, -0.01);
            layout->draw(&painter, context);
            painter.restore();
        }
        paintPageNumber(painter, device, options, body.height(), band, pageHeight, int(i + 1), int(pages.size()));
    }
    painter.end();
    return true;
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

    const QFont numberFont = pageNumberFont(options);
    // The band of the page number, in points as the document is laid out.
    const double band = options.pageNumbers
        ? QFontMetricsF(numberFont, device).height() * 72.0 / std::max(1, device->logicalDpiY()) + 6
        : 0;
    QSizeF body(page.width(), std::max(1.0, page.height() - band));
    if (options.keepTogetherState)
        return paintKeptUnits(document, device, options, body, band, pageCount);
    // The heading row repeats at the top of every page the table goes on to.
    // It is painted again from the first page rather than laid out by the
    // text document as header rows: a document repeats those by visiting every
    // page of the table for each page it draws, which made long notepads
    // print in time growing with the square of their pages.
    const double reserved = options.repeatHeadingRow ? headingHeightOf(document, body.width()) : 0;
    if (reserved > 0 && reserved < body.height() / 2)
        body.setHeight(body.height() - reserved);
    if (document.pageSize() != body)
        document.setPageSize(body);
    // Where the heading is on the first page, from the laid out document.
    const HeadingRow heading = body.height() < page.height() - band ? headingRowOf(document) : HeadingRow();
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
            // The space kept for it: the row as laid out here, not taller.
            const QRectF row(0, heading.top, body.width(), std::min(heading.height, reserved));
            painter.save();
            painter.translate(0, -row.top());
            painter.setClipRect(row);
            context.clip = row;
            layout->draw(&painter, context);
            painter.restore();
            offset = reserved;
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
        paintPageNumber(painter, device, options, page.height() - band, band, page.height(), i + 1, pages);
    }
    painter.end();
    return true;
}
