#pragma once

#include <QString>

class SecretStore;

// The calendar sync settings: the login values of the three providers and the choices
// of the sync run, as the calendar API settings file ("larkspan_apis.ini") keeps them.
// The client secrets and the app password are secrets: they live in the secret store,
// and a plain value that an older file holds is still read.
struct CalendarSyncSettings
{
    QString googleClientId;
    QString googleClientSecret;
    QString office365ClientId;
    QString office365ClientSecret;
    QString icloudUserName;
    QString icloudAppPassword;
    QString icloudServerUrl;
    int syncProvider = 0;  // 0 Google, 1 Office 365, 2 iCloud; the run clamps it
    int syncDirection = 0; // 0 download, 1 upload, 2 two-way
    int syncRange = 1;     // 0 next 7 days .. 4 all future events
    QString googleCalendarId = QStringLiteral("primary");
    QString googleCalendarName;
    bool scheduleEnabled = false;
    int scheduleMinutes = 30;
    // "DetailedLog": the sync log names the events it speaks of (for finding a fault);
    // by default it keeps counts only. Set by hand in the file; no save writes it.
    bool detailedLog = false;

    CalendarSyncSettings();
    bool operator==(const CalendarSyncSettings &other) const = default;
};

// A calendar id trimmed; "primary" when that leaves nothing.
QString normalizeCalendarId(const QString &id);

// The settings of the file at path; a missing or unreadable file gives the defaults.
CalendarSyncSettings readCalendarSyncSettings(const QString &path, SecretStore &store);

// Writes every value as it is (the obsolete Google "ApiKey" goes; tokens and addresses
// stay). The secrets go to the store: a plain copy leaves the file only once the store
// has taken the secret, and a secret no keyring took is never written to the file.
// False with a reason when the file could not be written; it is then as it was.
// *allSecretsKept turns false when some secret could only be kept in memory.
bool writeCalendarLoginSettings(const QString &path, const CalendarSyncSettings &settings, SecretStore &store,
                                bool *allSecretsKept, QString *error);

// What the user is told once per run when no keyring took a calendar secret.
QString calendarSecretsInMemoryNotice();
