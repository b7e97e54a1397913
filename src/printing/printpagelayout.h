#pragma once

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

struct PageSetup;

// The page layout of one print job: the paper in its portrait dimensions, the
// orientation and the margins in inches.
struct PrintPageLayout
{
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins;

    // As a QPageLayout in inches with no minimum margins, for a printer.
    QPageLayout pageLayout() const;
};

// The setup a print uses: the entry at index, or, when the index names none,
// the one the print dialog then shows: Letter, portrait, 0.5-inch margins.
PageSetup printPageSetup(const QList<PageSetup> &setups, int index);

// The job's layout for that setup: its paper named after it and matched
// loosely to a standard size, landscape when it says so, its margins.
PrintPageLayout printPageLayoutFor(const PageSetup &setup);

// The width that the page leaves for the print, in points and less 16: the
// horizontal extent of the sheet (its height when landscape) less the side
// margins, at least 200 before the 16 are taken off.
int printContentWidth(const PageSetup &setup);
