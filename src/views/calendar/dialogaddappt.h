#pragma once

#include "model/foldervaluedetails.h"

#include <QDate>
#include <QDialog>
#include <QString>

class DurationPicker;
class KwCalendar;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The one-line summary of a recurrence: "Every 2 weeks: Mon, Wed, Fri",
// "Yearly until 2026-12-31"; empty for a value that does not recur.
QString describeRecurrence(const FolderValueDetails &details);

// Picks the date, the start and end time, the text and the recurrence of one
// appointment. Nothing is written to the document: after an accepted exec the
// caller reads the results and writes the item.
class DialogAddAppt : public QDialog
{
    Q_OBJECT
public:
    // firstDayOfWeek 1 starts the weeks on Monday, anything else on Sunday.
    // The start is startHour:00; the end lies defaultDuration minutes later
    // (at least five), held within the day.
    DialogAddAppt(const QDate &date, int firstDayOfWeek, int holidayMask, int startHour, int defaultDuration,
                  QWidget *parent = nullptr);

    // ---- results ---------------------------------------------------------------
    QString text() const;
    int startHour() const;
    int startMinute() const;
    int endHour() const;
    int endMinute() const;
    QDate selectedDate() const;
    // "yyyy-MM-dd HH:mm-HH:mm" of the chosen date and times, as chosen: an end
    // before the start is kept.
    QString appointmentValue() const;
    const FolderValueDetails &recurrence() const { return m_recurrence; }
    // Writes the chosen times into details as five-minute slots, and the
    // dialog's recurrence over the stored one (none clears it); the tickler
    // fields stay.
    void applyTo(FolderValueDetails &details) const;

    // ---- preparing an edit -----------------------------------------------------
    void setText(const QString &text);
    void setStartTime(int hour, int minute);
    void setEndTime(int hour, int minute);
    void setRecurrence(const FolderValueDetails &details);

    // OK keeps the dialog open, naming the field, while the end lies before
    // the start or the recurrence ends before the chosen day. Equal times
    // make an appointment at a point in time.
    void accept() override;

    // ---- widgets, for the tests --------------------------------------------------
    KwCalendar *calendar() const { return m_calendar; }
    DurationPicker *startHourPicker() const { return m_startHour; }
    DurationPicker *startMinutePicker() const { return m_startMinute; }
    QPushButton *startAmPmButton() const { return m_startAmPm; }
    DurationPicker *endHourPicker() const { return m_endHour; }
    DurationPicker *endMinutePicker() const { return m_endMinute; }
    QPushButton *endAmPmButton() const { return m_endAmPm; }
    QPlainTextEdit *textEdit() const { return m_text; }
    QPushButton *recurButton() const { return m_recur; }
    QLabel *recurrenceLabel() const { return m_summary; }

private:
    void onRecur();
    static void showTime(DurationPicker *hour, DurationPicker *minute, QPushButton *amPm, int h, int m);
    static int hourOf(const DurationPicker *hour, const QPushButton *amPm);

    KwCalendar *m_calendar = nullptr;
    DurationPicker *m_startHour = nullptr;
    DurationPicker *m_startMinute = nullptr;
    QPushButton *m_startAmPm = nullptr;
    DurationPicker *m_endHour = nullptr;
    DurationPicker *m_endMinute = nullptr;
    QPushButton *m_endAmPm = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_recur = nullptr;
    QLabel *m_summary = nullptr;
    FolderValueDetails m_recurrence;
};
