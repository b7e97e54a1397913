#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>

// What the page picture of the page setup dialog shows, in inches, as read
// from the dialog's fields.
struct PagePreviewValues
{
    double paperWidth = 8.5;
    double paperHeight = 11.0;
    double marginTop = 0.5;
    double marginBottom = 0.5;
    double marginLeft = 0.5;
    double marginRight = 0.5;
    bool hasAreaCounts = true; // false: no print areas are drawn
    int across = 1;
    int down = 1;
    double spaceColumns = 0.0;
    double spaceRows = 0.0;
    double returnOffLeft = 0.325;
    double returnOffTop = 0.325;
    double mailOffLeft = 2.75;
    double mailOffTop = 1.625;
};

// The part of the picture under the mouse, and what a drag of it moves.
enum class PagePreviewPart { None = 0, TopMargin, BottomMargin, LeftMargin, RightMargin, ReturnBlock, MailBlock };

// The page picture's geometry for one widget size and one set of values, in
// widget pixels: the sheet drawn to scale inside the widget, its margin lines,
// the print-area cells and the two envelope address blocks, plus the hit test
// and the values a drag writes back. Margins and spacings are held to half the
// smaller paper side and, like the offsets, to at least 0; a paper side that is
// not above 0 counts as 8.5 by 11. Nothing here divides by a length that can
// be 0.
class PagePreviewGeometry
{
public:
    static constexpr int kStripHeight = 5; // the orange strip under each block
    static constexpr int kHandleReach = 5; // how near a margin line the mouse grabs it

    PagePreviewGeometry(QSize widgetSize, const PagePreviewValues &values);

    // The sheet, inclusive pixel edges.
    QRect pageRect() const { return m_page; }
    double scaleX() const { return m_sx; }
    double scaleY() const { return m_sy; }
    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }
    // The values as drawn: clamped as the class comment says.
    const PagePreviewValues &drawnValues() const { return m_values; }

    // False while the margins leave no width or height to print on: then the
    // picture shows the bare sheet and nothing of it can be grabbed.
    bool hasPrintableArea() const { return m_printable; }
    // The margin lines: ML, MR (x) and MT, MB (y).
    int marginLeftX() const { return m_ml; }
    int marginRightX() const { return m_mr; }
    int marginTopY() const { return m_mt; }
    int marginBottomY() const { return m_mb; }

    // The print-area cells, row by row; empty without a printable area or
    // without counts. Counts below 1 count as 1.
    QList<QRect> cells() const;

    // The address blocks without their strips.
    QRect returnBlock() const;
    QRect mailBlock() const;

    // The part under point, by the flags of what is shown.
    PagePreviewPart hitTest(QPoint point, bool showMargins, bool showEnvelope) const;

    // The margin a drag of `part` to `point` writes, in inches.
    double marginDragValue(PagePreviewPart part, QPoint point) const;
    // The block offsets (left, top) a drag of `part` writes, the drag having
    // started at `press` on a block then at `startOffsets`.
    QPointF blockDragOffsets(PagePreviewPart part, QPointF startOffsets, QPoint press, QPoint point) const;

private:
    QRect block(double left, double top, double width, double height) const;

    PagePreviewValues m_values;
    double m_paperWidth = 8.5;
    double m_paperHeight = 11.0;
    QRect m_page;
    double m_sx = 1.0;
    double m_sy = 1.0;
    int m_ml = 0;
    int m_mr = 0;
    int m_mt = 0;
    int m_mb = 0;
    bool m_printable = false;
};
