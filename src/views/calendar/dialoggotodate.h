#pragma once

#include <QDate>
#include <QDialog>

class KwCalendar;

// Calendar > Go to Date: a month grid on which one click on a day picks the
// date and closes the dialog; OK keeps the date it opened on.
class DialogGoToDate : public QDialog
{
    Q_OBJECT
public:
    // firstDayOfWeek 1 starts the weeks on Monday, anything else on Sunday;
    // holidayMask marks weekdays (bit dayOfWeek % 7, bit 0 Sunday).
    DialogGoToDate(const QDate &start, int firstDayOfWeek, int holidayMask, QWidget *parent = nullptr);

    // The first selected day; invalid when nothing is selected.
    QDate selectedDate() const;
    KwCalendar *calendar() const { return m_calendar; }

private:
    KwCalendar *m_calendar = nullptr;
};
