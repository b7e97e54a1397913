#include "printing/printpagemetrics.h"

#include "printing/printdebuglog.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextStream>

#include <algorithm>

PrintPageMetrics measurePrintPage(QPagedPaintDevice *device, const QFont &font, const char *tag, bool fullLine,
                                  PrintDebugLog *log)
{
    PrintPageMetrics metrics;
    metrics.font = font;
    if (!device)
        return metrics;
    // The resolution a printer paints at: its logical one (a PDF writer's
    // physical resolution is a fixed 1200 whatever it was set to).
    const int res = device->logicalDpiY();
    const QPageLayout layout = device->pageLayout();
    const QRect paint = layout.paintRectPixels(res);
    metrics.pageWidth = paint.right() - paint.left() + 1;
    metrics.pageHeight = paint.bottom() - paint.top() + 1;
    metrics.scale = res / 72.0;
    if (metrics.pageWidth < res || metrics.pageHeight < res) {
        const QRect full = layout.fullRectPixels(res);
        const QMargins margins = layout.marginsPixels(res);
        metrics.pageWidth = std::max(0, full.width() - margins.left() - margins.right());
        metrics.pageHeight = std::max(0, full.height() - margins.top() - margins.bottom());
    }
    if (log && log->isOpen()) {
        QString line;
        QTextStream out(&line);
        out << tag << " PW=" << metrics.pageWidth << " PH=" << metrics.pageHeight << " res=" << res;
        if (fullLine) {
            const QRectF paper = layout.fullRectPoints();
            out << " logDpiY=" << device->logicalDpiY() << " orient=" << int(layout.orientation())
                << " paper=" << qRound(paper.width()) << 'x' << qRound(paper.height()) << "pt";
        } else {
            out << " orient=" << int(layout.orientation());
        }
        out.flush();
        log->writeLine(line);
    }
    return metrics;
}
