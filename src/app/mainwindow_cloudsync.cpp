/*
 * Connects the calendar login settings to their dialog, the settings file and the secret store.
 * The values in use live in m_calendarSync: loading fills it, the dialog starts from it, and an
 * accepted dialog writes back to it before saving. The settings command and the login prompt share
 * the same create and run steps, and differ in what they do with the result.
 */
#include "app/mainwindow.h"

#include "cloudsync/calendarendpoints.h"
#include "cloudsync/ui/dialoggoogleoauth.h"
#include "cloudsync/ui/oauthdesktopinstall.h"
#include "commands/commandtable.h"
#include "platform/secretstore.h"
#include "widgets/dialogmessage.h"

#include <memory>

void MainWindow::registerCloudSyncCommandRows()
{
    installOAuthDesktop();
    m_dispatcher.setRow(CommandIds::TL_API_GOOGLE_KEY, [this] { onApiGoogleKey(); });
    registerCalendarSyncCommandRows();
}

// Replaces m_calendarSync as a whole, so values that stayed only in memory after a failed save are
// lost on a reload. The schedule is applied after the new settings are in place.
void MainWindow::loadCalendarSyncSettings()
{
    m_calendarSync = readCalendarSyncSettings(apisIniPath(), secretStore());
    applyCalendarSyncSchedule();
}

bool MainWindow::saveCalendarLoginSettings()
{
    bool allSecretsKept = true;
    QString error;
    // A failed write does not roll m_calendarSync back, which is what makes the promise in the
    // warning below true.
    if (!writeCalendarLoginSettings(apisIniPath(), m_calendarSync, secretStore(), &allSecretsKept, &error)) {
        DialogMessage::warning(this, tr("Calendar Login Settings"),
                               tr("Could not save the calendar login settings: %1\n\nThe values you entered stay in "
                                  "effect until Larkspan is closed.")
                                   .arg(DialogMessage::escaped(error)));
        return false;
    }
    return true;
}

// Shows something only when the store has a notice to hand over; asBox picks a blocking message
// box over five seconds in the status bar.
void MainWindow::tellIfCalendarSecretsInMemory(bool asBox)
{
    if (!secretStore().takeUnavailableNotice())
        return;
    if (asBox)
        DialogMessage::warning(this, tr("Calendar Login Settings"), calendarSecretsInMemoryNotice());
    else
        showStatusMessage(calendarSecretsInMemoryNotice(), 5000);
}

// Both callers in this file put the returned dialog in a unique_ptr, so it is destroyed when they
// return rather than staying with the window.
DialogGoogleOAuth *MainWindow::createCalendarLoginDialog()
{
    const CalendarSyncSettings &s = m_calendarSync;
    auto *dialog = new DialogGoogleOAuth(s.googleClientId, s.googleClientSecret, s.office365ClientId,
                                         s.office365ClientSecret, s.icloudUserName, s.icloudAppPassword,
                                         s.icloudServerUrl, this);
    // The redirect addresses are built from the loopback ports that the provider configurations
    // read from the same settings file.
    const QString path = apisIniPath();
    dialog->setRedirectAddresses(loopbackRedirectUri(googleProviderConfig(path).loopbackPort),
                                 loopbackRedirectUri(office365ProviderConfig(path).loopbackPort));
    return dialog;
}

// Reports two separate results: the return value says whether the user accepted, and *saved
// whether the file was written. Accepting with a failed write gives true with *saved false;
// cancelling gives false for both. The pointer is written unconditionally, so it must not be null.
bool MainWindow::runCalendarLoginDialog(DialogGoogleOAuth &dialog, bool *saved)
{
    *saved = false;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The fields go into m_calendarSync first because saveCalendarLoginSettings takes no values
    // and writes whatever that member holds.
    CalendarSyncSettings &s = m_calendarSync;
    s.googleClientId = dialog.googleClientId();
    s.googleClientSecret = dialog.googleClientSecret();
    s.office365ClientId = dialog.office365ClientId();
    s.office365ClientSecret = dialog.office365ClientSecret();
    s.icloudUserName = dialog.icloudUserName();
    s.icloudAppPassword = dialog.icloudAppPassword();
    s.icloudServerUrl = dialog.icloudServerUrl();
    *saved = saveCalendarLoginSettings();
    return true;
}

void MainWindow::onApiGoogleKey()
{
    const std::unique_ptr<DialogGoogleOAuth> dialog(createCalendarLoginDialog());
    // Only the settings command listens for this request; the dialog opened by promptCalendarLogin
    // has no such connection.
    connect(dialog.get(), &DialogGoogleOAuth::clearCalendarSyncLinksRequested, this,
            &MainWindow::clearCalendarSyncLinks);
    bool saved = false;
    runCalendarLoginDialog(*dialog, &saved);
    if (saved)
        showStatusMessage(tr("Calendar login settings saved"), 3000);
    // Runs after a cancel too, since the store may have a notice whether or not anything was
    // saved.
    tellIfCalendarSecretsInMemory(true);
}

bool MainWindow::promptCalendarLogin()
{
    // A file that could not be written was reported; the values the user entered are in
    // effect all the same, so the run may go on with them.
    const std::unique_ptr<DialogGoogleOAuth> dialog(createCalendarLoginDialog());
    bool saved = false;
    const bool accepted = runCalendarLoginDialog(*dialog, &saved);
    tellIfCalendarSecretsInMemory(true);
    return accepted;
}
