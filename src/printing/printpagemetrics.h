#pragma once

#include <QFont>

class PrintDebugLog;
class QPagedPaintDevice;

// What a painted page measures before it draws: the printable area in device
// pixels, device pixels per point, and the font it was measured with.
struct PrintPageMetrics
{
    double pageWidth = 0;
    double pageHeight = 0;
    double scale = 1.0;
    QFont font;
};

// Measures the device's printable area at its resolution (an area under one
// inch is taken from the paper less the margins, never negative) and writes one
// line to the log when it is open: the tag, PW, PH and res, then logDpiY,
// orient and paper for a full line, or orient alone for a short one.
PrintPageMetrics measurePrintPage(QPagedPaintDevice *device, const QFont &font, const char *tag, bool fullLine,
                                  PrintDebugLog *log);
