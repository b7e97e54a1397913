#pragma once

#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class PagePreviewGeometry;
class QLineEdit;
class QSpinBox;
struct PagePreviewValues;

// The small page picture of the page setup dialog: the sheet to scale with its
// margins, print areas or envelope address blocks. The margins and the two
// blocks can be dragged; a drag writes the new value into the dialog's field,
// so the fields stay the only place where the values live. The picture reads
// the fields whenever it paints.
class PagePreviewWidget : public QWidget
{
public:
    // The dialog's fields the picture reads and drags. A length field that is
    // gone reads as 0.5 and is never written; without both counts no print
    // areas are drawn.
    struct Fields
    {
        QPointer<QLineEdit> marginTop;
        QPointer<QLineEdit> marginBottom;
        QPointer<QLineEdit> marginLeft;
        QPointer<QLineEdit> marginRight;
        QPointer<QSpinBox> across;
        QPointer<QSpinBox> down;
        QPointer<QLineEdit> spaceColumns;
        QPointer<QLineEdit> spaceRows;
        QPointer<QLineEdit> returnOffLeft;
        QPointer<QLineEdit> returnOffTop;
        QPointer<QLineEdit> mailOffLeft;
        QPointer<QLineEdit> mailOffTop;
    };

    // What a press grabs: 0 nothing, 1 to 4 the top, bottom, left and right
    // margin, 5 the return and 6 the mailing address block.
    enum DragMode { NoDrag = 0, TopMargin, BottomMargin, LeftMargin, RightMargin, ReturnBlock, MailBlock };

    explicit PagePreviewWidget(QWidget *parent = nullptr);
    ~PagePreviewWidget() override;

    // In inches, as the sheet lies on screen (the dialog swaps the sides for
    // landscape).
    void setPaperSize(double width, double height);
    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }

    void setShowFlags(bool margins, bool printAreas, bool envelopeBlocks);
    bool showsMargins() const { return m_showMargins; }
    bool showsPrintAreas() const { return m_showPrintAreas; }
    bool showsEnvelopeBlocks() const { return m_showEnvelope; }

    void setFields(const Fields &fields);

    // The sheet in widget pixels, and what a point of the widget would grab.
    QRect pageRect() const;
    int hitTest(QPoint point) const;
    int dragMode() const { return m_dragMode; }

    // The geometry of the picture as it is now (for painting, hit tests, tests).
    PagePreviewGeometry pageGeometry() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    PagePreviewValues readValues() const;
    void setCursorFor(int part);

    Fields m_fields;
    double m_paperWidth = 8.5;
    double m_paperHeight = 11.0;
    bool m_showMargins = true;
    bool m_showPrintAreas = false;
    bool m_showEnvelope = false;
    int m_dragMode = NoDrag;
    QPoint m_pressPoint;
    QPointF m_pressReturnOffsets;
    QPointF m_pressMailOffsets;
};
