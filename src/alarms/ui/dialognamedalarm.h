#pragma once

#include "storage/alarms.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// "Edit Named Alarm": one alarm template's name, whether it rings at the event,
// its lead times and follow-ups, and in the options panel its message, sound
// and launch. Lead times are kept as typed; the alarm commands read them.
class DialogNamedAlarm : public QDialog
{
    Q_OBJECT
public:
    // The record must outlive the dialog; it is only read.
    DialogNamedAlarm(const NamedAlarm &alarm, QWidget *parent = nullptr);

    // The record with the controls' values.
    NamedAlarm result() const;

    bool optionsOpen() const { return m_optionsOpen; }
    QLineEdit *nameEdit() const { return m_name; }
    QCheckBox *invokeBox() const { return m_invoke; }
    QComboBox *beforeBox() const { return m_before; }
    QComboBox *afterBox() const { return m_after; }
    QPushButton *optionsButton() const { return m_options; }
    QWidget *optionsPanel() const { return m_panel; }
    QCheckBox *messageBox() const { return m_message; }
    QLineEdit *messageEdit() const { return m_messageText; }
    QCheckBox *soundBox() const { return m_sound; }
    QLineEdit *soundEdit() const { return m_soundPath; }
    QPushButton *soundBrowse() const { return m_soundBrowse; }
    QCheckBox *launchBox() const { return m_launch; }
    QLineEdit *launchEdit() const { return m_launchPath; }
    QPushButton *launchBrowse() const { return m_launchBrowse; }
    QCheckBox *confirmBox() const { return m_confirm; }
    QPushButton *okButton() const { return m_ok; }

private:
    void toggleOptions();
    void updateEnabling();
    void browseSoundFile();
    void browseLaunchFile();

    const NamedAlarm &m_alarm;
    bool m_optionsOpen = false;
    QLineEdit *m_name = nullptr;
    QCheckBox *m_invoke = nullptr;
    QComboBox *m_before = nullptr;
    QComboBox *m_after = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_options = nullptr;
    QWidget *m_panel = nullptr;
    QCheckBox *m_message = nullptr;
    QLineEdit *m_messageText = nullptr;
    QCheckBox *m_sound = nullptr;
    QLineEdit *m_soundPath = nullptr;
    QPushButton *m_soundBrowse = nullptr;
    QCheckBox *m_launch = nullptr;
    QLineEdit *m_launchPath = nullptr;
    QPushButton *m_launchBrowse = nullptr;
    QCheckBox *m_confirm = nullptr;
};

// Runs the editor on alarm. Accepted with a name that is not blank, alarm
// takes the result and true comes back; otherwise alarm is left as it was.
bool editNamedAlarm(QWidget *parent, NamedAlarm &alarm);
