#pragma once

#include "model/larkgid.h"

#include <QDateTime>
#include <QDialog>

class DurationPicker;
class KwDateEdit;
class LarkFileWindow;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Create an Alarm": a text, a date and a time (five minutes from now to start
// with), a type (a simple alarm or one of the document's named alarms) and
// whether the alarm belongs to the selected item. It only collects the values;
// the caller reads them after an accepted run.
class DialogCreateAlarm : public QDialog
{
    Q_OBJECT
public:
    // The file window supplies the named alarms (it may be null); the selected
    // item is 0 when there is none. The parent's main window gives the first
    // day of the week.
    DialogCreateAlarm(LarkFileWindow *fileWindow, LarkGid selectedItem, QWidget *parent = nullptr);

    QString alarmText() const;
    bool attachToItem() const;
    int namedAlarmId() const;
    // The date and the time picked, to the minute. A time that the night of a
    // daylight-saving change skips gives an invalid date-time that still holds
    // them, which is what is stored.
    QDateTime triggerDateTime() const;

    QCheckBox *attachBox() const { return m_attach; }
    QLineEdit *textEdit() const { return m_text; }
    KwDateEdit *dateEdit() const { return m_date; }
    DurationPicker *timePicker() const { return m_time; }
    QComboBox *typeBox() const { return m_type; }
    QPushButton *okButton() const { return m_ok; }

private:
    QCheckBox *m_attach = nullptr;
    QLineEdit *m_text = nullptr;
    KwDateEdit *m_date = nullptr;
    DurationPicker *m_time = nullptr;
    QComboBox *m_type = nullptr;
    QPushButton *m_ok = nullptr;
};

// The first day of the week that the main window above widget asks for: its
// option when that is 1 (Monday) to 6 (Saturday), else 7 (Sunday); 7 when
// there is no main window.
int alarmFirstDayOfWeek(const QWidget *widget);
