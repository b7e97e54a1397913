#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;
class KwContactsTable;

// The alphabetic index of a contact list: painted flat buttons "All",
// optionally "123", and "A" to "Z", stacked vertically or side by side.
// Letters without room of their own are offered by a last "|>" button's menu.
class KwButtonsBar : public QWidget
{
    Q_OBJECT
public:
    // The first button always shows every contact. Its caption is in the
    // interface language, so it is known by its place, never by its text.
    static constexpr int AllButton = 0;

    explicit KwButtonsBar(QWidget *parent = nullptr);

    void setCurrentButton(int index);
    int currentButton() const { return m_currentIndex; }
    int previousButton() const { return m_previousIndex; }
    QRect buttonRect(int index) const;
    QString buttonCaption(int index) const;
    int visibleCount() const { return m_visibleCount; }
    int menuButtonIndex() const { return m_menuButtonIndex; }
    int firstMenuLetter() const { return m_firstMenuLetter; }

    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing);
    int buttonWidth() const { return m_buttonWidth; }
    void setButtonWidth(int width);
    int buttonHeight() const { return m_buttonHeight; }
    void setButtonHeight(int height);
    bool showDigitsButton() const { return m_showDigitsButton; }
    void setShowDigitsButton(bool show);
    QColor buttonColor() const { return m_buttonColor; }
    void setButtonColor(const QColor &color);
    void setContactsTable(KwContactsTable *table);

    // A bevel of `lines` one-pixel rings: light top-left and dark
    // bottom-right when raised, swapped when sunken.
    static void drawShadeFrame(QPainter &p, const QRect &r, const QColor &light, const QColor &dark, int lines,
                               bool raised, bool topLeft, bool bottomRight, int penWidth);

signals:
    void buttonClicked(int buttonIndex, QString buttonCaption);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    struct Slot
    {
        QRect rect;
        QString caption;
    };
    static constexpr int Capacity = 28;

    void layoutButtons();
    void paintButton(QPainter &p, int index, bool highlighted);
    void showLetterMenu();
    void jumpTable(int index, const QString &caption);

    bool m_pressed = false;
    bool m_pressedInside = false;
    int m_pressedIndex = -1;
    int m_currentIndex = -1;
    int m_previousIndex = -1;
    Slot m_buttons[Capacity];
    int m_visibleCount = 0;
    int m_menuButtonIndex = -1;
    int m_firstMenuLetter = -1;
    int m_spacing = 1;
    int m_buttonWidth = 30;
    int m_buttonHeight = 16;
    int m_orientation = 1;
    QColor m_buttonColor;
    bool m_showDigitsButton = true;
    QPointer<KwContactsTable> m_contactsTable;
};
