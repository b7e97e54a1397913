#pragma once

#include <QString>
#include <QWidget>

class QTimer;

// The status bar at the bottom of the main window's central widget: a transient
// message (or, without one, the current hint), the clock at the right-hand end, and
// two notches that toggle the folder window and the toolbar: at the left edge, or
// just inside the clock when the layout runs right to left.
class LarkStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit LarkStatusBar(QWidget *parent = nullptr);

    // Shows the text; a positive time-out clears it after that many milliseconds, 0
    // keeps it until the next message.
    void showMessage(const QString &text, int timeoutMs = 0);
    QString currentMessage() const { return m_message; }
    // The date-time format of the clock.
    void setClockFormat(const QString &format);
    QString clockFormat() const { return m_clockFormat; }
    void setLanguage(const QString &languageCode);
    QString language() const { return m_language; }
    // A lasting hint, shown while no message is.
    void setHint(const QString &text);
    QString hint() const { return m_hint; }

    // Alternative-calendar dates beside the clock; set directly, then repainted.
    bool showChineseDate = false;
    bool showIslamicDate = false;
    bool showJewishDate = false;
    bool showJapaneseDate = false;

    QSize sizeHint() const override;

    // Where the two notches and the clock are painted (and the notches clicked).
    QRect folderNotchRect() const;
    QRect toolbarNotchRect() const;
    QRect clockRect() const;

Q_SIGNALS:
    void folderNotchClicked();
    void toolbarNotchClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString clockText() const;

    QString m_message;
    QString m_hint;
    QString m_clockFormat = QStringLiteral("dd/MM/yy h:mm AP");
    QString m_language = QStringLiteral("en");
    QTimer *m_messageTimer = nullptr;
    QTimer *m_clockTimer = nullptr;
};
