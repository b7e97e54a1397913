#pragma once

#include <QFont>
#include <QWidget>

// A range of code points as a grid of 20-pixel-high cells with a current and
// a hover cell.
class SymbolGrid : public QWidget
{
    Q_OBJECT
public:
    explicit SymbolGrid(QWidget *parent = nullptr);

    QFont glyphFont() const { return m_font; }
    void setGlyphFont(const QFont &font);
    int first() const { return m_first; }
    int last() const { return m_last; }
    int current() const { return m_current; }
    int hover() const { return m_hover; }
    int columns() const { return m_columns; }
    int cellWidth() const { return m_cellWidth; }
    int rows() const;
    // Shows first..last with `current` selected and no hover.
    void setRange(int first, int last, int current);
    // Recomputes the columns for the range and fixes the widget's size.
    void updateGridSize();
    // The code point under a point, or -1 outside the columns.
    int codeAt(const QPointF &pos) const;
    QRect cellRect(int code) const;

    QSize sizeHint() const override;

signals:
    void charSelected(uint ch);
    void charDoubleClicked(uint ch);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    static constexpr int RowHeight = 20;
    QFont m_font;
    int m_first = 0;
    int m_last = 255;
    int m_current = 0;
    int m_hover = -1;
    int m_columns = 28;
    int m_cellWidth = 20;
};
