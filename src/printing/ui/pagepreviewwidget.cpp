#include "printing/ui/pagepreviewwidget.h"

#include "printing/inches.h"
#include "printing/pagepreviewgeometry.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QSpinBox>

namespace {

const QColor kShadow(192, 192, 192);
const QColor kMarginLine(128, 128, 128);
const QColor kCellLine(144, 144, 144);
const QColor kHandle(224, 160, 0);
const QColor kHatch(192, 160, 0);
const QColor kMailFill(224, 224, 224);

double readLength(const QPointer<QLineEdit> &field)
{
    return field ? parseInches(field->text()) : 0.5;
}

void writeLength(const QPointer<QLineEdit> &field, double value, int decimals)
{
    if (field)
        field->setText(inchesText(value, decimals));
}

// The sharp outline of an inclusive pixel rectangle under antialiasing.
QRectF crisp(const QRect &r)
{
    return QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 1);
}

void paintStrip(QPainter &painter, const QRect &block)
{
    const QRect strip(block.left(), block.bottom() + 1, block.width(), PagePreviewGeometry::kStripHeight);
    painter.fillRect(strip, kHandle);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(crisp(strip));
}

} // namespace

PagePreviewWidget::PagePreviewWidget(QWidget *parent)
    : QWidget(parent)
{
}

PagePreviewWidget::~PagePreviewWidget() = default;

void PagePreviewWidget::setPaperSize(double width, double height)
{
    m_paperWidth = width;
    m_paperHeight = height;
    update();
}

void PagePreviewWidget::setShowFlags(bool margins, bool printAreas, bool envelopeBlocks)
{
    m_showMargins = margins;
    m_showPrintAreas = printAreas;
    m_showEnvelope = envelopeBlocks;
    update();
}

void PagePreviewWidget::setFields(const Fields &fields)
{
    m_fields = fields;
    update();
}

PagePreviewValues PagePreviewWidget::readValues() const
{
    PagePreviewValues v;
    v.paperWidth = m_paperWidth;
    v.paperHeight = m_paperHeight;
    v.marginTop = readLength(m_fields.marginTop);
    v.marginBottom = readLength(m_fields.marginBottom);
    v.marginLeft = readLength(m_fields.marginLeft);
    v.marginRight = readLength(m_fields.marginRight);
    v.hasAreaCounts = m_fields.across && m_fields.down;
    if (v.hasAreaCounts) {
        v.across = m_fields.across->value();
        v.down = m_fields.down->value();
    }
    v.spaceColumns = readLength(m_fields.spaceColumns);
    v.spaceRows = readLength(m_fields.spaceRows);
    v.returnOffLeft = readLength(m_fields.returnOffLeft);
    v.returnOffTop = readLength(m_fields.returnOffTop);
    v.mailOffLeft = readLength(m_fields.mailOffLeft);
    v.mailOffTop = readLength(m_fields.mailOffTop);
    return v;
}

PagePreviewGeometry PagePreviewWidget::pageGeometry() const
{
    return PagePreviewGeometry(size(), readValues());
}

QRect PagePreviewWidget::pageRect() const
{
    return pageGeometry().pageRect();
}

int PagePreviewWidget::hitTest(QPoint point) const
{
    return int(pageGeometry().hitTest(point, m_showMargins, m_showEnvelope));
}

void PagePreviewWidget::setCursorFor(int part)
{
    switch (part) {
    case TopMargin:
    case BottomMargin: setCursor(Qt::SizeVerCursor); break;
    case LeftMargin:
    case RightMargin: setCursor(Qt::SizeHorCursor); break;
    case ReturnBlock:
    case MailBlock: setCursor(Qt::SizeAllCursor); break;
    default: setCursor(Qt::ArrowCursor); break;
    }
}

void PagePreviewWidget::mousePressEvent(QMouseEvent *event)
{
    if (!m_showMargins && !m_showEnvelope)
        return;
    const QPoint point = event->position().toPoint();
    const PagePreviewGeometry g = pageGeometry();
    m_dragMode = int(g.hitTest(point, m_showMargins, m_showEnvelope));
    if (m_dragMode == ReturnBlock || m_dragMode == MailBlock) {
        const PagePreviewValues &v = g.drawnValues();
        m_pressPoint = point;
        m_pressReturnOffsets = QPointF(v.returnOffLeft, v.returnOffTop);
        m_pressMailOffsets = QPointF(v.mailOffLeft, v.mailOffTop);
    }
    if (m_dragMode != NoDrag)
        setCursorFor(m_dragMode);
}

void PagePreviewWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_showMargins && !m_showEnvelope) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QPoint point = event->position().toPoint();
    const PagePreviewGeometry g = pageGeometry();
    if (m_dragMode == NoDrag) {
        setCursorFor(int(g.hitTest(point, m_showMargins, m_showEnvelope)));
        return;
    }
    const auto part = PagePreviewPart(m_dragMode);
    switch (m_dragMode) {
    case TopMargin: writeLength(m_fields.marginTop, g.marginDragValue(part, point), 2); break;
    case BottomMargin: writeLength(m_fields.marginBottom, g.marginDragValue(part, point), 2); break;
    case LeftMargin: writeLength(m_fields.marginLeft, g.marginDragValue(part, point), 2); break;
    case RightMargin: writeLength(m_fields.marginRight, g.marginDragValue(part, point), 2); break;
    case ReturnBlock: {
        const QPointF offsets = g.blockDragOffsets(part, m_pressReturnOffsets, m_pressPoint, point);
        writeLength(m_fields.returnOffLeft, offsets.x(), 3);
        writeLength(m_fields.returnOffTop, offsets.y(), 3);
        break;
    }
    case MailBlock: {
        const QPointF offsets = g.blockDragOffsets(part, m_pressMailOffsets, m_pressPoint, point);
        writeLength(m_fields.mailOffLeft, offsets.x(), 3);
        writeLength(m_fields.mailOffTop, offsets.y(), 3);
        break;
    }
    default: break;
    }
    update();
}

void PagePreviewWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_dragMode = NoDrag;
    setCursor(Qt::ArrowCursor);
}

void PagePreviewWidget::paintEvent(QPaintEvent *)
{
    const PagePreviewGeometry g = pageGeometry();
    const QColor window = palette().color(QPalette::Window);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect(), window);

    const QRect page = g.pageRect();
    painter.fillRect(page.translated(2, 2), kShadow);
    painter.fillRect(page, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(crisp(page));

    // Margins that leave nothing to print on show the bare sheet.
    if (!g.hasPrintableArea())
        return;

    const int ml = g.marginLeftX();
    const int mr = g.marginRightX();
    const int mt = g.marginTopY();
    const int mb = g.marginBottomY();
    // The dashed frame runs on the margin lines themselves; the printable area
    // is filled between them.
    painter.setPen(QPen(kMarginLine, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(crisp(QRect(QPoint(ml, mt), QPoint(mr, mb))));

    const QList<QRect> cells = m_showPrintAreas ? g.cells() : QList<QRect>();
    if (!cells.isEmpty()) {
        for (const QRect &cell : cells)
            painter.fillRect(cell.adjusted(1, 1, 0, 0), window);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen line(kCellLine);
        line.setCosmetic(true);
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        for (const QRect &cell : cells)
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setRenderHint(QPainter::Antialiasing, true);
    } else {
        painter.fillRect(QRect(QPoint(ml + 1, mt + 1), QPoint(mr - 1, mb - 1)), window);
    }

    if (m_showMargins) {
        const int cx = (ml + mr) / 2;
        const int cy = (mt + mb) / 2;
        const QPolygon handles[] = {
            QPolygon({QPoint(cx - 5, mt), QPoint(cx + 5, mt), QPoint(cx, mt - 5)}),
            QPolygon({QPoint(cx - 5, mb), QPoint(cx + 5, mb), QPoint(cx, mb + 5)}),
            QPolygon({QPoint(ml, cy - 5), QPoint(ml, cy + 5), QPoint(ml - 5, cy)}),
            QPolygon({QPoint(mr, cy - 5), QPoint(mr, cy + 5), QPoint(mr + 5, cy)}),
        };
        painter.setPen(Qt::NoPen);
        painter.setBrush(kHandle);
        for (const QPolygon &handle : handles)
            painter.drawPolygon(handle);
    }

    if (m_showEnvelope) {
        const QRect back = g.returnBlock();
        painter.save();
        painter.setClipRect(back);
        painter.setPen(QPen(kHatch, 1));
        // Lines running down to the right at 45 degrees, 4 pixels apart.
        for (int start = back.left() - back.height(); start <= back.right(); start += 4)
            painter.drawLine(QPointF(start, back.top()), QPointF(start + back.height(), back.bottom() + 1));
        painter.restore();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(crisp(back));
        paintStrip(painter, back);

        const QRect mail = g.mailBlock();
        painter.fillRect(mail, kMailFill);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(crisp(mail));
        paintStrip(painter, mail);
    }
}
