#pragma once

#include <QString>

class QPagedPaintDevice;
class QTextDocument;

// An HTML print document painted page by page, so that every page gets what a
// text document's own print leaves out: its number at the foot, the bottom
// border of table cells that a page end cuts, and blocks kept together.

struct HtmlPageOptions
{
    // "Page N of M" centred at the foot of every page, in the footer's font.
    bool pageNumbers = false;
    QString footerFamily;
    int footerPointSize = 6;
    // Blocks whose user state is this number start a unit that runs up to the
    // next such block (or the end): a unit that would cross a page end starts
    // on the next page instead, unless it is taller than a page. 0 for none.
    int keepTogetherState = 0;
    // The first row of the first table repeats at the top of every page the
    // table runs on to.
    bool repeatHeadingRow = false;
};

// The user state that marks the start of a unit kept on one page.
constexpr int kKeepTogetherState = 1;

// Lays document out for the device's page and paints every page; false when
// painting could not begin. A document of kept units is laid out without
// pages and its units are fitted onto the pages by the painter.
bool paintHtmlDocumentPages(QTextDocument &document, QPagedPaintDevice *device, const HtmlPageOptions &options,
                            int *pageCount = nullptr);
