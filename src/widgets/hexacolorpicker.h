#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QPainter;

// One cell of the hexagonal palette: its centre, relative to the area that holds it,
// and its colour.
struct ColorCell
{
    QPoint position;
    QColor color;
};

// The standard colours: 127 hexagonal cells laid out as one large hexagon, pure
// colours at its corners blending towards a grey centre, a zigzag row of 17 greys
// from white to black under it, and beside it a bar that sets the centre's lightness.
class HexaColorPicker : public QWidget
{
    Q_OBJECT
public:
    explicit HexaColorPicker(QWidget *parent = nullptr);

    // Selects the cell nearest to `color` without announcing it.
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    double lightness() const { return m_lightness; }
    int selectedCell() const { return m_selectedCell; }
    int selectedGreyCell() const { return m_selectedGrey; }
    // The layout for the current size; each of these lays the cells out first when
    // the size or the lightness changed since.
    const QList<ColorCell> &cells();
    const QList<ColorCell> &greyCells();
    QRect lightnessBarArea();
    int radius();
    int cellSize();
    // Cell centres in widget coordinates.
    QPoint cellCenter(int index);
    QPoint greyCellCenter(int index);

Q_SIGNALS:
    void colorChanged(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void computeLayout();
    void rebuildCells();
    void rebuildIfDirty();
    QPoint centerOf(int index) const;
    QPoint greyCenterOf(int index) const;
    int cellAt(const QPoint &pos) const;
    int greyCellAt(const QPoint &pos) const;
    void setLightnessFromY(int y);
    void selectAt(const QPoint &pos, bool dragging);
    void drawCell(QPainter &painter, const QPoint &center, int size) const;

    static constexpr int CellsPerRadius = 7;
    static constexpr int BarWidth = 12;

    int m_radius = 80;
    int m_cellSize = 13;
    double m_lightness = 1.0;
    QList<ColorCell> m_cells;
    QList<ColorCell> m_greys;
    QRect m_hexArea;
    QRect m_greyArea;
    QRect m_barArea;
    int m_selectedCell = -1;
    int m_selectedGrey = -1;
    QColor m_color = Qt::white;
    bool m_dirty = true;
    bool m_lightnessDrag = false;
};
