#include "printing/pagesetuptestpage.h"

#include "printing/inches.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// A rectangle whose outline runs through the inclusive corner pixels.
void outline(QPainter &painter, int left, int top, int right, int bottom)
{
    painter.drawRect(QRectF(left, top, right - left, bottom - top));
}

} // namespace

bool paintPageSetupTestPage(QPainter &painter, int dpi, const PageSetupTestPage &page)
{
    if (!(page.width > 0.0 && page.height > 0.0))
        return false;
    const int r = std::max(dpi, 1);
    auto px = [r](double inches) { return nearestPixel(r * inches); };
    const int L = px(page.marginLeft);
    const int T = px(page.marginTop);
    const int R = px(page.width) - px(page.marginRight);
    const int B = px(page.height) - px(page.marginBottom);

    const int penWidth = std::max(r / 150, 1);
    QPen solid(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QPen dashed(Qt::gray, penWidth, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);

    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(dashed);
    outline(painter, L, T, R - 1, B - 1);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(r / 12, 10));
    painter.setFont(font);
    painter.setPen(QPen(Qt::black));
    painter.drawText(QPoint(L, T - r / 8),
                     QCoreApplication::translate("PageSetupTestPage", "%1  (%2)  %3 x %4 in")
                         .arg(page.name, page.sizeName, twoDecimals(page.width), twoDecimals(page.height)));
    painter.drawText(QPoint(L, T), QCoreApplication::translate("PageSetupTestPage", "Margins: L=%1  T=%2  R=%3  B=%4 in")
                                       .arg(twoDecimals(page.marginLeft), twoDecimals(page.marginTop),
                                            twoDecimals(page.marginRight), twoDecimals(page.marginBottom)));

    switch (page.section) {
    case PageSetupTestPage::Section::PrintAreas: {
        const int across = std::clamp(page.across, 1, 1000);
        const int down = std::clamp(page.down, 1, 1000);
        const double cellWidth =
            (page.width - page.marginLeft - page.marginRight - (across - 1) * page.spaceColumns) / across;
        const double cellHeight =
            (page.height - page.marginTop - page.marginBottom - (down - 1) * page.spaceRows) / down;
        if (!(cellWidth > 0.0 && cellHeight > 0.0))
            break;
        painter.setPen(solid);
        for (int i = 0; i < down; ++i) {
            for (int j = 0; j < across; ++j) {
                const int left = L + px(j * (cellWidth + page.spaceColumns));
                const int top = T + px(i * (cellHeight + page.spaceRows));
                outline(painter, left, top, left + px(cellWidth) - 1, top + px(cellHeight) - 1);
            }
        }
        painter.setPen(QPen(Qt::black));
        painter.drawText(QPoint(L, px(page.height) - r / 8),
                         QCoreApplication::translate("PageSetupTestPage", "Print Areas: %1 across x %2 down  Cell: %3 x %4 in")
                             .arg(across)
                             .arg(down)
                             .arg(twoDecimals(cellWidth), twoDecimals(cellHeight)));
        break;
    }
    case PageSetupTestPage::Section::EnvelopeAddresses: {
        struct Block
        {
            double left, top, width, height;
            const char *label;
            int labelDown;
        };
        const Block blocks[] = {
            {page.returnOffLeft, page.returnOffTop, 1.5, 0.75, "Return Address", r / 6},
            {page.mailOffLeft, page.mailOffTop, 2.5, 1.5, "Mailing Address", r / 5},
        };
        for (const Block &b : blocks) {
            const int left = px(b.left);
            const int top = px(b.top);
            painter.setPen(solid);
            outline(painter, left, top, left + px(b.width) - 1, top + px(b.height) - 1);
            painter.setPen(QPen(Qt::black));
            painter.drawText(QPoint(left + r / 20, top + b.labelDown), QString::fromLatin1(b.label));
        }
        break;
    }
    case PageSetupTestPage::Section::PageSize:
    case PageSetupTestPage::Section::PageMargins: {
        // Flat ends, so that each line stops exactly at its inset.
        painter.setPen(QPen(Qt::lightGray, std::max(r / 300, 1), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        const int step = std::max(r / 4, 1);
        for (int y = T + step; y < B - step / 2; y += step)
            painter.drawLine(L + r / 10, y, R - r / 10, y);
        break;
    }
    }
    painter.restore();
    return true;
}
