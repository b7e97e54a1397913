#pragma once

#include <QTabBar>
#include <QTabWidget>

class LarkTabWidget;

// The tab bar of the program's tabbed dialogs: the notepad bar's slanted tabs
// on a plain strip, scrolled by two small buttons at the right end and by the
// wheel when the tabs do not fit. It lays out, paints and hit-tests the tabs
// itself; the base class keeps the tab list and the current index.
class LarkTabBar : public QTabBar
{
    Q_OBJECT
public:
    static constexpr int BarHeight = 25;

    explicit LarkTabBar(LarkTabWidget *parent);
    ~LarkTabBar() override;

    int scrollOffset() const { return m_scrollOffset; }
    // Geometry before scrolling, in bar coordinates.
    int tabLeft(int index) const;
    int tabBodyWidth(int index) const;
    int contentWidth() const;
    bool overflows() const;
    int maxScrollOffset() const;
    // The two scroll buttons (empty when the tabs fit).
    QRect leftButtonRect() const;
    QRect rightButtonRect() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;

private:
    int textWidth(int index) const;
    void clampScroll();
    void keepCurrentInView();
    void paintTab(QPainter &p, int index, bool current) const;
    void paintFocusOutline(QPainter &p, int index) const;
    void paintScrollButton(QPainter &p, const QRect &r, bool pointsLeft, bool active) const;

    int m_scrollOffset = 0;
};

// A tab widget that carries a LarkTabBar (the About box, the options dialog, the
// manage dialogs).
class LarkTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit LarkTabWidget(QWidget *parent = nullptr);
    LarkTabBar *larkTabBar() const;
};
