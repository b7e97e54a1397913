#include "printing/printpagelayout.h"

#include "printing/pagesetup.h"

#include <QSizeF>

#include <algorithm>
#include <cmath>

QPageLayout PrintPageLayout::pageLayout() const
{
    return QPageLayout(pageSize, orientation, margins, QPageLayout::Inch, QMarginsF(0, 0, 0, 0));
}

PageSetup printPageSetup(const QList<PageSetup> &setups, int index)
{
    if (index >= 0 && index < setups.size())
        return setups.at(index);
    PageSetup letter;
    letter.name = QStringLiteral("Letter, 8.5 x 11 in.");
    return letter;
}

PrintPageLayout printPageLayoutFor(const PageSetup &setup)
{
    PrintPageLayout layout;
    // A size that is no sheet at all (a hand-edited file) prints on Letter.
    const bool sound = setup.paperWidth > 0 && setup.paperHeight > 0 && std::isfinite(setup.paperWidth)
        && std::isfinite(setup.paperHeight);
    layout.pageSize = sound ? QPageSize(QSizeF(setup.paperWidth, setup.paperHeight), QPageSize::Inch, setup.name,
                                        QPageSize::FuzzyMatch)
                            : QPageSize(QPageSize::Letter);
    layout.orientation = setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    auto margin = [](double m) { return std::isfinite(m) ? std::max(m, 0.0) : 0.0; };
    layout.margins = QMarginsF(margin(setup.marginLeft), margin(setup.marginTop), margin(setup.marginRight),
                               margin(setup.marginBottom));
    return layout;
}

int printContentWidth(const PageSetup &setup)
{
    const double across = setup.landscape ? setup.paperHeight : setup.paperWidth;
    const double points = (across - setup.marginLeft - setup.marginRight) * 72.0;
    int width = std::isfinite(points) ? int(std::clamp(points, 0.0, 1.0e6)) : 0;
    if (width <= 200)
        width = 200;
    return width - 16;
}
