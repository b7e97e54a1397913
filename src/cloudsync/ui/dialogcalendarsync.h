#pragma once

#include "cloudsync/remotecalendar.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

// "Sync Calendar": the provider, the Google calendar, the direction, the date range and
// the schedule of a sync the user starts. It only holds choices: the sync run fills it
// from its settings and the account's calendar list and reads the choices back after
// "&Sync". Codes: provider 0 Google Calendar, 1 Office 365 / Outlook, 2 Apple iCloud;
// direction 0 download, 1 upload, 2 two-way; range 0 next 7 days .. 4 all future events.
class DialogCalendarSync : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCalendarSync(QWidget *parent = nullptr);
    ~DialogCalendarSync() override;

    void setProvider(int provider);
    // Upload for 1, two-way for 2, download for anything else.
    void setDirection(int direction);
    // A code outside the list changes nothing.
    void setRange(int range);
    // Refills the calendar list ("Primary calendar" alone when it is empty) and selects
    // the stored calendar, else the primary one, else the first.
    void setGoogleCalendars(const QList<RemoteCalendarInfo> &calendars, const QString &storedCalendarId);
    // Minutes above 0 set the interval, held to 5..1440.
    void setSchedule(bool enabled, int minutes);

    int provider() const;
    int direction() const;
    int range() const;
    QString calendarId() const;
    // The entry's text, its marks included.
    QString calendarName() const;
    bool selectedCalendarReadOnly() const;
    bool scheduleEnabled() const;
    int scheduleMinutes() const;

private:
    void onProviderChanged(int index);

    QComboBox *m_provider = nullptr;
    QComboBox *m_calendars = nullptr;
    QRadioButton *m_download = nullptr;
    QRadioButton *m_upload = nullptr;
    QRadioButton *m_twoWay = nullptr;
    QComboBox *m_range = nullptr;
    QCheckBox *m_schedule = nullptr;
    QSpinBox *m_minutes = nullptr;
};
