#pragma once

#include "model/larkgid.h"
#include "storage/alarms.h"

#include <QDialog>

class QComboBox;
class QPushButton;

enum class AlarmNotifyAction { Dismiss = 0, Snooze = 1, GoToItem = 2 };

// The reminder of one alarm that has fired: its note, the item and when it was
// due, a snooze length, and Dismiss, Snooze and Go To Item. It stays on top;
// closing it any other way counts as Dismiss. The owner acts on action() when
// it finishes.
class DialogAlarmNotify : public QDialog
{
    Q_OBJECT
public:
    // itemText is the item's full text, empty when the alarm has no item.
    DialogAlarmNotify(const ItemAlarm &alarm, const QString &itemText, QWidget *parent = nullptr);

    const ItemAlarm &alarm() const { return m_alarm; }
    AlarmNotifyAction action() const { return m_action; }
    // The chosen snooze length in minutes.
    int snoozeMinutes() const;

    QPushButton *dismissButton() const { return m_dismiss; }
    QPushButton *snoozeButton() const { return m_snooze; }
    QPushButton *goToItemButton() const { return m_goTo; }
    QComboBox *snoozeBox() const { return m_snoozeBox; }

signals:
    void navigateToItem(LarkGid gid);

private:
    ItemAlarm m_alarm;
    AlarmNotifyAction m_action = AlarmNotifyAction::Dismiss;
    QComboBox *m_snoozeBox = nullptr;
    QPushButton *m_dismiss = nullptr;
    QPushButton *m_snooze = nullptr;
    QPushButton *m_goTo = nullptr;
};
