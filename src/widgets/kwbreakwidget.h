#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

class QFont;
class QScrollBar;

// "Courier New" at the size where it is installed; elsewhere the system's
// fixed-pitch font at that size, so columns of text line up.
QFont fixedPitchFont(int pointSize);

// Sample lines of a fixed-width text in a monospaced font under a column
// ruler. The user places, drags and removes column breaks with the mouse, or
// has them detected from the columns that are blank in every line.
class KwBreakWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KwBreakWidget(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    QStringList lines() const { return m_lines; }
    // The fields of a line cut at the breaks; one more than there are breaks.
    QStringList splitLine(const QString &line) const;
    QList<int> breakPositions() const;
    void setBreakPositions(const QList<int> &positions);
    QString breakLabel(int index) const;
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on);
    int breakNear(int column) const;
    int columnAt(int x) const;
    void autoDetectBreaks();

    QScrollBar *horizontalScrollBar() const { return m_hBar; }
    QScrollBar *verticalScrollBar() const { return m_vBar; }
    int charWidth() const;
    int lineHeight() const;
    int rulerHeight() const;

    QSize sizeHint() const override;

signals:
    void breaksChanged();
    void scrollHorizontal(int pos);
    void scrollVertical(int pos);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    using Break = QPair<int, QString>;  // position (characters before it), label
    void sortBreaks();
    void removeBreak(int index);
    int viewWidth() const;
    int viewHeight() const;

    QStringList m_lines;
    QList<Break> m_breaks;
    int m_hOffset = 0;
    int m_vOffset = 0;
    int m_dragIndex = -1;
    bool m_dragging = false;
    bool m_readOnly = false;
    QScrollBar *m_hBar = nullptr;
    QScrollBar *m_vBar = nullptr;
};
