#pragma once

#include <QColor>
#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

class QFrame;
class QLineEdit;
class QPushButton;
class KwCalendar;
class HolidaySource;

// A one-line date field that reads dates typed in many common forms and
// opens a month calendar below itself for picking one. Settings are plain
// members that the owner sets; the popup reads them when it opens.
class KwDateEdit : public QWidget
{
    Q_OBJECT
public:
    explicit KwDateEdit(QWidget *parent = nullptr);
    ~KwDateEdit() override;

    QDate date() const { return m_date; }
    void setDate(const QDate &d);
    // Shows the date in displayFormat (the interface language's short form when
    // it is empty), or nothing when there is no date.
    void updateText();
    // Reads what the user typed (editing finished).
    void commitText();
    void openPopup();

    QLineEdit *lineEdit() const { return m_edit; }
    QPushButton *dropButton() const { return m_button; }
    // The open popup frame and its calendar, or null.
    QFrame *popup() const { return m_popup; }
    KwCalendar *popupCalendar() const { return m_calendar; }

    QString displayFormat;
    int firstDayOfWeek = 7;  // Qt weekday, 1 Monday .. 7 Sunday
    int holidayMask = 0;     // bit 0 Sunday .. bit 6 Saturday
    HolidaySource *holidayEngine = nullptr;  // not owned
    bool showHolidays = false;
    QColor publicHolidayColor{120, 200, 120};
    QColor markColor{210, 150, 30};
    QColor holidayColor{220, 60, 60};

signals:
    void dateChanged(QDate date);
    void markRequested(QDate day, bool &marked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onPicked();
    void dropPopup();
    QDate parseText(const QString &text) const;

    QDate m_date;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_button = nullptr;
    QPointer<QFrame> m_popup;
    QPointer<KwCalendar> m_calendar;
};
