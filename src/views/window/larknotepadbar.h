#pragma once

#include "model/larknotepad.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class LarkNotepadBar;

// One of the two narrow strips that carry the notepad tabs down the sides of a
// panel while the tabs are placed at the sides. The bar paints it and answers
// its clicks, so both strips always agree with the bar's tabs.
class NotepadStrip : public QWidget
{
    Q_OBJECT
public:
    enum Kind { Leading = 0, Trailing = 1 };

    NotepadStrip(Kind kind, LarkNotepadBar *bar, QWidget *parent);
    ~NotepadStrip() override;

    Kind kind() const { return m_kind; }
    LarkNotepadBar *bar() const { return m_bar; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    LarkNotepadBar *m_bar;
};

// The row of notepad tabs of a file window: slanted tabs in the notepads' own
// colours that open into the views above or below them, scrolled with two
// arrow buttons when they do not fit. In side mode the bar hides itself and the
// two strips show the tabs instead. The bar never changes the notepads; its
// owner hands it a copy of the list after every change.
class LarkNotepadBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BarHeight = 25;
    static constexpr int StripWidth = 25;
    static constexpr int ArrowWidth = 18;

    explicit LarkNotepadBar(QWidget *parent = nullptr);
    ~LarkNotepadBar() override;

    // Replaces the tabs without emitting anything; the current index stays when
    // it is still valid, else becomes 0 (-1 for an empty list).
    void setTabs(const QList<LarkNotepad> &tabs);
    const QList<LarkNotepad> &tabs() const { return m_tabs; }
    int count() const { return int(m_tabs.size()); }

    int currentIndex() const { return m_currentIndex; }
    // Out of range or unchanged: nothing. Otherwise emits tabAboutToChange,
    // scrolls the tab into view, repaints, then emits tabChanged, all before
    // returning.
    void setCurrentIndex(int index);

    bool atTop() const { return m_atTop; }
    void setAtTop(bool top);
    bool sideMode() const { return m_sideMode; }
    // On: creates the strips beside the bar (first time), shows them and hides
    // the bar. Off: hides the strips and shows the bar.
    void setSideMode(bool on);
    // Null until side mode was first switched on.
    NotepadStrip *leadingStrip() const { return m_leading; }
    NotepadStrip *trailingStrip() const { return m_trailing; }

    // ---- geometry (pixels, in bar coordinates) ---------------------------------
    int scrollOffset() const { return m_scrollOffset; }
    bool overflows() const;
    int contentWidth() const;
    int maxScrollOffset() const;
    // The left edge and body width of a tab as laid out now.
    int tabX(int index) const;
    int tabWidth(int index) const;
    // The tab under x, -1 for none.
    int tabAtPosition(int x) const;
    void scrollBy(int step);
    void ensureTabVisible(int index);

    // Side strips: the length of one side tab, its top edge, the tab under y.
    int sideTabLength() const;
    int sideTabY(int index) const;
    int sideTabAt(int y) const;

    // Painting and clicks of the two strips.
    void paintStrip(NotepadStrip *strip, QPainter &painter) const;
    void stripPressed(NotepadStrip *strip, QMouseEvent *event);

signals:
    void tabAboutToChange(int oldIndex, int newIndex);
    void tabChanged(int index);
    void tabRightClicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool isShown(int index) const;
    int textWidth(int index) const;
    void measure() const;
    void clampScroll();
    void repaintAll();
    void pressTab(int tab, Qt::MouseButton button);
    void paintTab(QPainter &p, int index, bool current) const;
    void paintArrows(QPainter &p) const;

    QList<LarkNotepad> m_tabs;
    int m_currentIndex = -1;
    int m_scrollOffset = 0;
    bool m_atTop = false;
    bool m_sideMode = false;
    QPointer<NotepadStrip> m_leading;
    QPointer<NotepadStrip> m_trailing;
    // Text widths of the names, measured once per tab list and font.
    mutable QList<int> m_textWidths;
    mutable int m_maxTextWidth = 0;
    mutable bool m_measured = false;
};
