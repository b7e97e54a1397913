#include "printing/pagepreviewgeometry.h"

#include "printing/inches.h"

#include <algorithm>
#include <cmath>

namespace {

// The size of the two address blocks, in inches.
constexpr double kReturnWidth = 1.5;
constexpr double kReturnHeight = 0.75;
constexpr double kMailWidth = 2.5;
constexpr double kMailHeight = 1.5;
// Cells beyond any count the dialog offers are not drawn.
constexpr int kMostCells = 1000;

double positiveOr(double value, double fallback)
{
    return value > 0.0 && std::isfinite(value) ? value : fallback;
}

} // namespace

PagePreviewGeometry::PagePreviewGeometry(QSize widgetSize, const PagePreviewValues &values)
    : m_values(values)
{
    m_paperWidth = positiveOr(values.paperWidth, 8.5);
    m_paperHeight = positiveOr(values.paperHeight, 11.0);
    m_values.paperWidth = m_paperWidth;
    m_values.paperHeight = m_paperHeight;

    const double aspect = m_paperWidth / m_paperHeight;
    const int aw = std::max(widgetSize.width() - 19, 1);
    const int ah = std::max(widgetSize.height() - 19, 1);
    int pw = 0;
    int ph = 0;
    if (aspect > double(aw) / double(ah)) {
        pw = aw;
        ph = nearestPixel(aw / aspect);
    } else {
        ph = ah;
        pw = nearestPixel(ah * aspect);
    }
    // A sheet of extreme proportions still gets one pixel each way, so that the
    // scales below never become 0.
    pw = std::clamp(pw, 1, aw);
    ph = std::clamp(ph, 1, ah);
    const int left = (aw - pw) / 2 + 8;
    const int top = (ah - ph) / 2 + 8;
    m_page = QRect(left, top, pw, ph);
    m_sx = pw / m_paperWidth;
    m_sy = ph / m_paperHeight;

    const double half = std::min(m_paperWidth, m_paperHeight) / 2.0;
    auto limited = [half](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, half) : 0.0; };
    auto atLeastZero = [](double v) { return std::isfinite(v) ? std::max(v, 0.0) : 0.0; };
    m_values.marginTop = limited(values.marginTop);
    m_values.marginBottom = limited(values.marginBottom);
    m_values.marginLeft = limited(values.marginLeft);
    m_values.marginRight = limited(values.marginRight);
    m_values.spaceColumns = limited(values.spaceColumns);
    m_values.spaceRows = limited(values.spaceRows);
    m_values.returnOffLeft = atLeastZero(values.returnOffLeft);
    m_values.returnOffTop = atLeastZero(values.returnOffTop);
    m_values.mailOffLeft = atLeastZero(values.mailOffLeft);
    m_values.mailOffTop = atLeastZero(values.mailOffTop);
    m_values.across = std::clamp(values.across, 1, kMostCells);
    m_values.down = std::clamp(values.down, 1, kMostCells);

    m_ml = m_page.left() + nearestPixel(m_values.marginLeft * m_sx);
    m_mr = m_page.right() - nearestPixel(m_values.marginRight * m_sx);
    m_mt = m_page.top() + nearestPixel(m_values.marginTop * m_sy);
    m_mb = m_page.bottom() - nearestPixel(m_values.marginBottom * m_sy);
    m_printable = m_paperWidth - m_values.marginLeft - m_values.marginRight > 0.0
        && m_paperHeight - m_values.marginTop - m_values.marginBottom > 0.0;
}

QList<QRect> PagePreviewGeometry::cells() const
{
    QList<QRect> result;
    if (!m_printable || !m_values.hasAreaCounts)
        return result;
    const int across = m_values.across;
    const int down = m_values.down;
    if (qint64(across) * down > kMostCells)
        return result;
    const double cw = m_paperWidth - m_values.marginLeft - m_values.marginRight;
    const double ch = m_paperHeight - m_values.marginTop - m_values.marginBottom;
    double cellWidth = (cw - (across - 1) * m_values.spaceColumns) / across;
    if (!(cellWidth > 0.0))
        cellWidth = cw / across;
    double cellHeight = (ch - (down - 1) * m_values.spaceRows) / down;
    if (!(cellHeight > 0.0))
        cellHeight = ch / down;
    const double kx = (m_mr - m_ml) / cw;
    const double ky = (m_mb - m_mt) / ch;
    result.reserve(across * down);
    for (int i = 0; i < down; ++i)
        for (int j = 0; j < across; ++j)
            result.append(QRect(m_ml + nearestPixel(j * (cellWidth + m_values.spaceColumns) * kx),
                                m_mt + nearestPixel(i * (cellHeight + m_values.spaceRows) * ky),
                                nearestPixel(cellWidth * kx), nearestPixel(cellHeight * ky)));
    return result;
}

QRect PagePreviewGeometry::block(double left, double top, double width, double height) const
{
    return QRect(m_page.left() + nearestPixel(left * m_sx), m_page.top() + nearestPixel(top * m_sy),
                 nearestPixel(width * m_sx), nearestPixel(height * m_sy));
}

QRect PagePreviewGeometry::returnBlock() const
{
    return block(m_values.returnOffLeft, m_values.returnOffTop, kReturnWidth, kReturnHeight);
}

QRect PagePreviewGeometry::mailBlock() const
{
    return block(m_values.mailOffLeft, m_values.mailOffTop, kMailWidth, kMailHeight);
}

PagePreviewPart PagePreviewGeometry::hitTest(QPoint point, bool showMargins, bool showEnvelope) const
{
    if (!m_printable)
        return PagePreviewPart::None;
    if (showEnvelope) {
        if (returnBlock().adjusted(0, 0, 0, kStripHeight).contains(point))
            return PagePreviewPart::ReturnBlock;
        if (mailBlock().adjusted(0, 0, 0, kStripHeight).contains(point))
            return PagePreviewPart::MailBlock;
    }
    if (!showMargins)
        return PagePreviewPart::None;
    const int x = point.x();
    const int y = point.y();
    const bool alongWidth = m_ml - 6 < x && x < m_mr + 6;
    const bool alongHeight = m_mt - 6 < y && y < m_mb + 6;
    if (std::abs(y - m_mt) <= kHandleReach && alongWidth)
        return PagePreviewPart::TopMargin;
    if (std::abs(y - m_mb) <= kHandleReach && alongWidth)
        return PagePreviewPart::BottomMargin;
    if (std::abs(x - m_ml) <= kHandleReach && alongHeight)
        return PagePreviewPart::LeftMargin;
    if (std::abs(x - m_mr) <= kHandleReach && alongHeight)
        return PagePreviewPart::RightMargin;
    return PagePreviewPart::None;
}

double PagePreviewGeometry::marginDragValue(PagePreviewPart part, QPoint point) const
{
    double value = 0.0;
    switch (part) {
    case PagePreviewPart::TopMargin: value = (point.y() - m_page.top()) / m_sy; break;
    case PagePreviewPart::BottomMargin: value = (m_page.bottom() - point.y()) / m_sy; break;
    case PagePreviewPart::LeftMargin: value = (point.x() - m_page.left()) / m_sx; break;
    case PagePreviewPart::RightMargin: value = (m_page.right() - point.x()) / m_sx; break;
    default: return 0.0;
    }
    return std::clamp(value, 0.0, std::min(m_paperWidth, m_paperHeight) / 2.0);
}

QPointF PagePreviewGeometry::blockDragOffsets(PagePreviewPart part, QPointF startOffsets, QPoint press,
                                              QPoint point) const
{
    const bool mail = part == PagePreviewPart::MailBlock;
    const double width = mail ? kMailWidth : kReturnWidth;
    const double height = mail ? kMailHeight : kReturnHeight;
    // The far limit first, then 0: a sheet narrower than the block keeps it at
    // its left edge.
    const double left = std::max(std::min(startOffsets.x() + (point.x() - press.x()) / m_sx, m_paperWidth - width), 0.0);
    const double top = std::max(std::min(startOffsets.y() + (point.y() - press.y()) / m_sy, m_paperHeight - height), 0.0);
    return QPointF(left, top);
}
