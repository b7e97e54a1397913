#pragma once

#include <QCursor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QTimer;

// The strip at the bottom of the main window. From left to right: a notch that
// toggles the folder window, the current message (or, without one, the hint),
// the dates of the alternative calendars the user chose, a notch that toggles
// the toolbar, and the clock. Right to left the folder notch moves next to the
// toolbar notch, just inside the clock, which stays at the right-hand end.
class LarkStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit LarkStatusBar(QWidget *parent = nullptr);

    // Shows the text; a positive time-out clears it after that many milliseconds,
    // 0 or less keeps it until the next message.
    void showMessage(const QString &text, int timeoutMs = 0);
    QString currentMessage() const { return m_message; }
    // The time-out the current message was shown with (0: until the next one).
    int messageTimeoutMs() const { return m_messageTimeoutMs; }
    // The lasting hint, shown while no message is.
    void setHintText(const QString &text);
    QString hintText() const { return m_hintText; }
    // The date-time format of the clock; empty for the language's short date and time.
    void setClockFormat(const QString &format);
    QString clockFormat() const { return m_clockFormat; }
    // The interface language code picks the clock's locale (localeForLanguage).
    void setLanguage(const QString &languageCode);
    QString language() const { return m_language; }
    QLocale clockLocale() const { return m_clockLocale; }
    // What the clock shows now.
    QString clockText() const;

    // Which alternative calendars show a date box; set directly, then repainted.
    bool showChinese = false;
    bool showIslamic = false;
    bool showJewish = false;
    bool showJapanese = false;

    // Where "today" comes from; tests pin it. An empty function restores the clock.
    void setTodaySource(std::function<QDate()> today);
    // How often the four date texts were worked out since construction.
    int dateComputations() const { return m_dateComputations; }

    // The texts of one date in the four calendars.
    static QString chineseDateText(const QDate &date);
    static QString hebrewDateText(const QDate &date);
    static QString islamicDateText(const QDate &date);
    static QString japaneseDateText(const QDate &date);

    // Where the parts are painted and where the notches take clicks, for the
    // current size, time and options.
    QRect folderNotchRect() const;
    QRect toolbarNotchRect() const;
    QRect clockRect() const;
    QRect textRect() const;
    // The shown date boxes from left to right, with their texts.
    QList<QPair<QRect, QString>> dateBoxes() const;
    // The message or hint as it is painted, elided to the text area.
    QString displayedText() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void folderNotchClicked();
    void toolbarNotchClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct Layout
    {
        int clockLeft = 0;  // t: the clock box starts two pixels right of it
        int toolbarLeft = 0; // the toolbar notch's left edge (its click zone is 19 wide)
        int folderLeft = 0;  // the folder notch's left edge (14 wide, clicks up to 15)
        int datesRight = 0;  // the right edge the date boxes are laid out from
        int textLeft = 0;
        QString clockText;
        QList<QPair<QRect, QString>> dateBoxes; // right to left
        int textRight = 0;
    };
    Layout layout() const;
    void ensureDateTexts() const;
    bool anyCalendarShown() const { return showChinese || showIslamic || showJewish || showJapanese; }
    void drawSunkenBox(QPainter &p, const QRect &box, const QString &text) const;

    QString m_hintText;
    QString m_message;
    int m_messageTimeoutMs = 0;
    QString m_clockFormat;
    QString m_language;
    QLocale m_clockLocale = QLocale(QLocale::English, QLocale::AnyTerritory);
    QTimer *m_messageTimer = nullptr;
    QTimer *m_clockTimer = nullptr;
    void armClock();
    QCursor m_optionsCursor;
    QFont m_font;
    std::function<QDate()> m_today;

    // The date texts belong to one day and one set of shown calendars; both are
    // checked at every paint, the texts redone only when either changed.
    mutable QString m_chineseDateText;
    mutable QString m_hebrewDateText;
    mutable QString m_islamicDateText;
    mutable QString m_japaneseDateText;
    mutable QDate m_datesComputedFor;
    mutable int m_datesComputedMask = -1;
    mutable int m_dateComputations = 0;
};
