/*
 * Syncs the active document's appointments with Google Calendar, downloads from Office 365 and
 * checks the sign-in for iCloud, on command or from a timer. runCalendarSync settles the choices
 * in one CalendarSyncRun and passes it by reference to the provider's branch. The Google and
 * Office 365 branches connect, read events, for Google also upload, and end in finishCalendarSync,
 * which imports and reports. The steps that wait can outlive the document, so their results go
 * through calendarSyncStepHeld or calendarSyncTargetAlive before the run goes on. A separate
 * command removes the stored links between items and remote events.
 */
#include "app/mainwindow.h"

#include "app/larklogpane.h"
#include "cloudsync/appointments/calendarimport.h"
#include "cloudsync/appointments/calendarupload.h"
#include "cloudsync/googlecalendarclient.h"
#include "cloudsync/icloudcaldavclient.h"
#include "cloudsync/office365calendarclient.h"
#include "cloudsync/ui/dialogcalendarsync.h"
#include "commands/commandtable.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

// These numbers are shared with the sync dialog and the stored settings, so changing one changes
// the meaning of saved choices. Provider 2 has no constant: runCalendarSync sends whatever is
// neither Google nor Office 365 to the iCloud branch.
constexpr int kProviderGoogle = 0;
constexpr int kProviderOffice365 = 1;
constexpr int kDirectionDownload = 0;
constexpr int kDirectionUpload = 1;
constexpr int kDirectionTwoWay = 2;

// Two-way satisfies both this test and uploads(), so the branches run their download and upload
// parts one after the other without a third case.
bool downloads(int direction)
{
    return direction == kDirectionDownload || direction == kDirectionTwoWay;
}

bool uploads(int direction)
{
    return direction == kDirectionUpload || direction == kDirectionTwoWay;
}

// Keeps the running flag for exactly as long as the run, whichever way it ends.
class RunningFlag
{
public:
    // Does not look at the old value, so the caller must test the flag first. A second guard on
    // the same flag would clear it when it ends, while the first run is still going.
    explicit RunningFlag(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~RunningFlag() { m_flag = false; }
    // A copy would clear the flag when it is destroyed, before the run has ended.
    RunningFlag(const RunningFlag &) = delete;
    RunningFlag &operator=(const RunningFlag &) = delete;

private:
    bool &m_flag;
};

} // namespace

// What one run works with. The window and the document are held weakly: every wait
// (a request, the browser, a dialog) runs the event loop, in which the user may close
// them.
struct MainWindow::CalendarSyncRun
{
    bool interactive = false;
    QPointer<LarkFileWindow> window;
    QPointer<LarkDocument> document;
    int provider = kProviderGoogle;
    int direction = kDirectionDownload;
    int range = 1;
    QString calendarId;
    QString calendarName;
    // Known only from the dialog's choice of calendar; a scheduled run keeps false.
    bool readOnly = false;
    // What the provider's branch brought for the finish.
    QString label;
    QList<RemoteCalendarEvent> events;
    // Filled by the upload and read by the import and the final report, which receive it even when
    // nothing was uploaded.
    CalendarUploadResult upload;
    // Cancel of the progress window (interactive runs only); the clients ask for it in
    // every wait, and nothing is imported once it is pressed.
    bool cancelled = false;
    // Mutable because the reporting helpers take a const run and still have to close the window.
    mutable std::shared_ptr<QProgressDialog> progress;

    // Gone for good: a hidden progress window would show itself again once its delay
    // has passed, over the message that ends the run.
    void closeProgress() const { progress.reset(); }
};

void MainWindow::registerCalendarSyncCommandRows()
{
    m_dispatcher.setRow(CommandIds::CAL_SYNC, [this] { onCalendarSync(); });
}

void MainWindow::onCalendarSync()
{
    runCalendarSync(true);
}

// A tick that comes during a run, or with no window active, is dropped and not queued; the next
// interval tries again.
void MainWindow::onCalendarSyncTimer()
{
    if (!m_calendarSyncRunning && activeFileWindow())
        runCalendarSync(false);
}

// Can be called again after each change of settings. The timer is created once, then stopped and
// restarted, so a new interval counts from this call. A disabled schedule or an interval of 0 or
// less leaves it stopped.
void MainWindow::applyCalendarSyncSchedule()
{
    if (!m_calendarSyncTimer) {
        m_calendarSyncTimer = new QTimer(this);
        connect(m_calendarSyncTimer, &QTimer::timeout, this, &MainWindow::onCalendarSyncTimer);
    }
    m_calendarSyncTimer->stop();
    // The timer takes milliseconds: 30 minutes become 1800000.
    if (m_calendarSync.scheduleEnabled && m_calendarSync.scheduleMinutes > 0)
        m_calendarSyncTimer->start(m_calendarSync.scheduleMinutes * 60000);
}

QString MainWindow::calendarSyncLogPath()
{
    return settingsDirectory() + QStringLiteral("/log/larkspan_sync.log");
}

// The log pane, if there is one, gets the lines before the file is touched, so they appear there
// even when the file cannot be written. Failures of the file are silent.
void MainWindow::writeCalendarSyncLog(const QStringList &lines)
{
    if (LarkLogPane *pane = LarkLogPane::instance()) {
        pane->appendLine(QStringLiteral("[Calendar Sync]"));
        for (const QString &line : lines)
            pane->appendLine(QStringLiteral("[Calendar Sync] %1").arg(line));
    }
    const QString path = calendarSyncLogPath();
    // Opening a file does not create its directory, so the path has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The log tells what a user keeps in the calendar: only the user may read it.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // The permissions passed here apply only to a file that this call creates. An existing log is
    // therefore checked below, and nothing is written to it if its permissions cannot be set.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, ownerOnly))
        return;
    if (file.permissions() != ownerOnly && !file.setPermissions(ownerOnly)) {
        file.close();
        return;
    }
    QTextStream out(&file);
    out << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) << " Calendar Sync\n";
    // A message of several lines stays inside its entry: every line is indented, so
    // only the empty line at the end closes it.
    for (const QString &line : lines)
        for (const QString &part : line.split(QLatin1Char('\n')))
            out << "  " << part << '\n';
    out << '\n';
}

// The text may hold a %1 for the detail. The log and the status bar get the detail as it is, while
// the message box gets it escaped: "a<b" stays "a<b" in the log and is escaped for the box.
// Without a %1 the detail is ignored.
void MainWindow::reportSyncProblem(const CalendarSyncRun &run, const QString &title, const QString &text,
                                   const QString &detail)
{
    const bool withDetail = text.contains(QLatin1String("%1"));
    const QString plain = withDetail ? text.arg(detail) : text;
    run.closeProgress();
    writeCalendarSyncLog({title, plain});
    // A scheduled run reports in the status bar, so no modal box waits for a user who started
    // nothing.
    if (run.interactive)
        DialogMessage::warning(this, title, withDetail ? text.arg(DialogMessage::escaped(detail)) : text);
    else
        showStatusMessage(title + QStringLiteral(": ") + plain, 5000);
}

// Reports the closed document itself, so callers only have to return on false. The weak pointers
// are tested before isOpen(), which needs a living document.
bool MainWindow::calendarSyncTargetAlive(const CalendarSyncRun &run)
{
    if (run.window && run.document && run.document->isOpen())
        return true;
    reportSyncProblem(run, tr("Calendar Sync"),
                      tr("The document was closed during the calendar sync. Nothing was imported."));
    return false;
}

// Meant to be called right after a step that waited. The target is checked before the outcome, so
// a document closed during the step is reported as closed and not as a failure of the service.
// After false the problem has already been reported.
bool MainWindow::calendarSyncStepHeld(const CalendarSyncRun &run, bool held, const QString &title,
                                      const QString &text, const QString &error)
{
    if (!calendarSyncTargetAlive(run))
        return false;
    if (!held)
        reportSyncProblem(run, title, text, error);
    return held;
}

// The caller must pass the setting itself and not a temporary copy, because the same reference is
// read again after the prompt; a copy would still be empty then. Only interactive runs prompt,
// since a scheduled one has nobody to answer.
bool MainWindow::haveCalendarClientId(const CalendarSyncRun &run, const QString &clientId, const QString &title,
                                      const QString &scheduledText, const QString &missingText)
{
    if (!clientId.isEmpty())
        return true;
    if (!run.interactive) {
        reportSyncProblem(run, title, scheduledText);
        return false;
    }
    const bool accepted = promptCalendarLogin();
    // The target is checked first, so a closed document is reported even if the prompt was
    // declined. Declining alone ends the run without a message.
    if (!calendarSyncTargetAlive(run) || !accepted)
        return false;
    // clientId is the setting itself, which the prompt has just filled in.
    if (clientId.isEmpty()) {
        reportSyncProblem(run, title, missingText);
        return false;
    }
    return true;
}

// The hooks keep references to the run, so the client must not outlive it. The callers hold the
// client as a local, while the run lives in runCalendarSync's frame.
bool MainWindow::connectCalendarClient(const CalendarSyncRun &run, OAuthCalendarClientBase &client,
                                       const QString &title, const QString &failureText)
{
    OAuthCalendarClientBase::Hooks hooks;
    hooks.cancelled = [&run] { return run.cancelled; };
    hooks.notice = [this, &run](const QString &text) {
        // The progress window is tested at the time of the call: it does not exist while
        // connecting, in a scheduled run, or after closeProgress().
        showStatusMessage(text, 5000);
        if (run.progress)
            run.progress->setLabelText(text);
    };
    hooks.progress = [&run](int read) {
        if (run.progress)
            run.progress->setLabelText(tr("Reading calendar events... %1 read").arg(read));
    };
    client.setHooks(hooks);
    // The setup function, when there is one, gets the client before its first request, so what it
    // sets holds for the sign-in too.
    if (m_calendarClientSetup)
        m_calendarClientSetup(client);
    QString error;
    // A scheduled run never opens the browser: a missing or revoked sign-in fails like
    // any connection, and the user signs in with the next sync they start.
    const bool connected = client.ensureAccessToken(
        this, &error, run.interactive ? OAuthCalendarClientBase::SignIn::Allowed : OAuthCalendarClientBase::SignIn::Never);
    return calendarSyncStepHeld(run, connected, title, failureText, error);
}

void MainWindow::runCalendarSync(bool interactive)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen()) {
        // A scheduled run ends silently here; a message on every interval would only repeat that
        // no file is open.
        if (interactive)
            showStatusMessage(tr("No file open"), 3000);
        return;
    }
    if (m_calendarSyncRunning)
        return;
    // Set before the first wait, since the timer and the menu command can fire in the event loop
    // of that wait. Every return below clears the flag.
    const RunningFlag running(m_calendarSyncRunning);

    CalendarSyncRun run;
    run.interactive = interactive;
    run.window = window;
    run.document = document;

    const QString apis = apisIniPath();
    QList<RemoteCalendarInfo> calendars;
    if (interactive && !m_calendarSync.googleClientId.isEmpty()) {
        // The calendar list is a convenience of the dialog: without it the dialog
        // offers the primary calendar, so failures here are not reported.
        GoogleCalendarClient client(apis, m_calendarSync.googleClientId, m_calendarSync.googleClientSecret);
        if (m_calendarClientSetup)
            m_calendarClientSetup(client);
        if (client.ensureAccessToken(this, nullptr))
            client.listCalendars(&calendars, nullptr);
        if (!calendarSyncTargetAlive(run))
            return;
    }

    // Stored values are forced into the known ranges: a provider of 7 becomes 2 and a direction of
    // -1 becomes 0. A scheduled run uses these values as they are, an interactive one shows them
    // as the dialog's starting choices.
    run.provider = qBound(0, m_calendarSync.syncProvider, 2);
    run.direction = qBound(0, m_calendarSync.syncDirection, 2);
    run.range = qBound(0, m_calendarSync.syncRange, 4);
    run.calendarId = normalizeCalendarId(m_calendarSync.googleCalendarId);
    run.calendarName = m_calendarSync.googleCalendarName;

    if (interactive) {
        DialogCalendarSync dialog(this);
        dialog.setProvider(run.provider);
        dialog.setDirection(run.direction);
        dialog.setRange(run.range);
        dialog.setGoogleCalendars(calendars, run.calendarId);
        dialog.setSchedule(m_calendarSync.scheduleEnabled, m_calendarSync.scheduleMinutes);
        // Cancelling leaves the stored settings and the schedule as they were.
        if (dialog.exec() != QDialog::Accepted)
            return;
        run.provider = dialog.provider();
        run.direction = dialog.direction();
        run.range = dialog.range();
        run.calendarId = normalizeCalendarId(dialog.calendarId());
        run.calendarName = dialog.calendarName();
        run.readOnly = dialog.selectedCalendarReadOnly();
        // Stored before the sync starts, so the choices survive a failed run and serve the
        // scheduled runs that follow.
        m_calendarSync.syncProvider = run.provider;
        m_calendarSync.syncDirection = run.direction;
        m_calendarSync.syncRange = run.range;
        m_calendarSync.googleCalendarId = run.calendarId;
        m_calendarSync.googleCalendarName = run.calendarName;
        m_calendarSync.scheduleEnabled = dialog.scheduleEnabled();
        m_calendarSync.scheduleMinutes = dialog.scheduleMinutes();
        saveCalendarLoginSettings();
        applyCalendarSyncSchedule();
        if (!calendarSyncTargetAlive(run))
            return;
    }

    // Tested before any connection is made, and for scheduled runs too, which take the direction
    // from the settings. A two-way run that cannot upload is refused as a whole, not reduced to a
    // download.
    if (uploads(run.direction)) {
        if (run.provider != kProviderGoogle) {
            reportSyncProblem(run, tr("Calendar Sync"),
                              tr("Upload and two-way sync are currently available for Google Calendar only."));
            return;
        }
        if (run.readOnly) {
            reportSyncProblem(run, tr("Google Calendar Sync"),
                              tr("The selected Google calendar is read-only. Choose Download or a writable calendar."));
            return;
        }
    }

    if (run.provider == kProviderGoogle)
        runGoogleCalendarSync(run);
    else if (run.provider == kProviderOffice365)
        runOffice365CalendarSync(run);
    else
        runICloudCalendarSync(run);
}

// Only checks the sign-in. No events are read and finishCalendarSync is not called, so the
// direction and range have no effect here.
void MainWindow::runICloudCalendarSync(CalendarSyncRun &run)
{
    const QString title = tr("Apple iCloud Calendar");
    if (m_calendarSync.icloudUserName.isEmpty() || m_calendarSync.icloudAppPassword.isEmpty()) {
        if (!run.interactive) {
            reportSyncProblem(run, title, tr("iCloud credentials are required for scheduled Calendar sync."));
            return;
        }
        const bool accepted = promptCalendarLogin();
        if (!calendarSyncTargetAlive(run) || !accepted)
            return;
    }
    // Built after the prompt, so it takes the credentials as they stand then.
    ICloudCalDavClient client(m_calendarSync.icloudUserName, m_calendarSync.icloudAppPassword,
                              m_calendarSync.icloudServerUrl);
    client.setTimeout(m_icloudTimeoutMs);
    QString error;
    // The error is passed by reference, so the helper sees what checkPrincipal wrote, whatever
    // order the arguments are evaluated in.
    if (!calendarSyncStepHeld(run, client.checkPrincipal(&error), title,
                              tr("Could not connect to iCloud Calendar:\n\n%1"), error))
        return;
    if (run.interactive)
        DialogMessage::information(this, title,
                                   tr("iCloud CalDAV login succeeded. Event import will be added through the CalDAV "
                                      "calendar discovery path."));
    showStatusMessage(tr("iCloud Calendar login succeeded"), 3000);
}

// Runs the step once, and a second time only if the service refused the sign-in and the user of an
// interactive run has signed in again. The step must therefore bear being called twice. A failed
// step is not reported here: its error is left for the caller, which tests for a cancel and then
// calls calendarSyncStepHeld.
bool MainWindow::calendarStepAfterSignIn(CalendarSyncRun &run, OAuthCalendarClientBase &client, const QString &title,
                                         const std::function<bool(QString *)> &step, QString *error)
{
    if (step(error))
        return true;
    if (run.cancelled || !client.signInRefused() || !calendarSyncTargetAlive(run))
        return false;
    // The service no longer takes the stored sign-in, and a refresh did not help. A
    // scheduled run never opens the browser: it reports it, and the user signs in with
    // the next sync they start.
    if (!run.interactive)
        return false;
    // Closed before the question so that it does not cover it. The second attempt then runs
    // without a progress window, which is why later code tests run.progress before using it.
    run.closeProgress();
    const int answer = DialogMessage::question(
        this, title, tr("%1 no longer accepts the stored sign-in.\n\nSign in again in the browser?").arg(run.label));
    if (answer != DialogMessage::Yes || !calendarSyncTargetAlive(run))
        return false;
    if (!client.authorizeInteractively(this, error) || !calendarSyncTargetAlive(run))
        return false;
    return step(error);
}

// Called after the connection stands, so the browser sign-in is not covered by it. The range from
// 0 to 0 gives a busy bar without a percentage, as the number of events is not known beforehand.
// Scheduled runs get no window and so cannot be cancelled from one.
void MainWindow::showCalendarSyncProgress(CalendarSyncRun &run)
{
    if (!run.interactive)
        return;
    // Shown only when the run takes a moment; its Cancel stops the run at the next
    // wait, before anything is imported.
    run.progress = std::make_shared<QProgressDialog>(tr("Reading calendar events..."), tr("Cancel"), 0, 0, this);
    run.progress->setWindowTitle(tr("Calendar Sync"));
    run.progress->setWindowModality(Qt::WindowModal);
    // Without these two the dialog could hide or reset itself; here closeProgress() alone ends it.
    run.progress->setAutoClose(false);
    run.progress->setAutoReset(false);
    run.progress->setMinimumDuration(400);
    // Only sets a flag. The clients poll it through their cancelled hook, and the branches test it
    // after each step. The reference stays valid because the run owns the window.
    connect(run.progress.get(), &QProgressDialog::canceled, this, [&run] { run.cancelled = true; });
    run.progress->setValue(0);
}

// Called before calendarSyncStepHeld, so a step that stopped because of the Cancel is not reported
// as a failure. The user asked for this end, so it goes to the log and the status bar without a
// message box.
bool MainWindow::calendarSyncCancelled(const CalendarSyncRun &run, const QString &title, const QString &text)
{
    if (!run.cancelled)
        return false;
    run.closeProgress();
    writeCalendarSyncLog({title, text});
    showStatusMessage(text, 5000);
    return true;
}

// Has no upload part, because runCalendarSync has already turned away every upload or two-way run
// for this provider.
void MainWindow::runOffice365CalendarSync(CalendarSyncRun &run)
{
    const QString title = tr("Office 365 Calendar");
    run.label = tr("Office 365 Calendar");
    if (!haveCalendarClientId(run, m_calendarSync.office365ClientId, title,
                              tr("Office 365 Application/Client ID is required for scheduled Calendar sync."),
                              tr("Office 365 Application/Client ID is required for Calendar sync.")))
        return;
    showStatusMessage(tr("Connecting to Office 365 Calendar..."), 3000);
    {
        // The inner block destroys the client before finishCalendarSync, so no request is open
        // while the document is changed.
        Office365CalendarClient client(apisIniPath(), m_calendarSync.office365ClientId,
                                       m_calendarSync.office365ClientSecret);
        if (!connectCalendarClient(run, client, title, tr("Could not connect to Office 365 Calendar:\n\n%1")))
            return;
        showCalendarSyncProgress(run);
        QString error;
        if (downloads(run.direction)) {
            const bool listed = calendarStepAfterSignIn(
                run, client, title, [&](QString *e) { return client.listEvents(run.range, &run.events, e); }, &error);
            if (calendarSyncCancelled(run, title, tr("Calendar sync cancelled. Nothing was imported.")))
                return;
            if (!calendarSyncStepHeld(run, listed, title, tr("Could not read Office 365 Calendar events:\n\n%1"),
                                      error))
                return;
        }
    }
    finishCalendarSync(run);
}

// The order matters for a two-way run: the events are read first, the upload compares against
// them, and the import comes last in finishCalendarSync. If the upload fails, the events already
// read are not imported.
void MainWindow::runGoogleCalendarSync(CalendarSyncRun &run)
{
    const QString title = tr("Google Calendar Sync");
    run.label = tr("Google Calendar");
    if (!haveCalendarClientId(run, m_calendarSync.googleClientId, title,
                              tr("Google OAuth Client ID is required for scheduled Calendar sync."),
                              tr("Google OAuth Client ID is required for Calendar sync.")))
        return;
    showStatusMessage(tr("Connecting to Google Calendar..."), 3000);
    {
        GoogleCalendarClient client(apisIniPath(), m_calendarSync.googleClientId, m_calendarSync.googleClientSecret);
        if (!connectCalendarClient(run, client, title, tr("Could not connect to Google Calendar:\n\n%1")))
            return;
        showCalendarSyncProgress(run);
        QString error;
        if (downloads(run.direction)) {
            const bool listed = calendarStepAfterSignIn(
                run, client, title,
                [&](QString *e) { return client.listEvents(run.calendarId, run.range, &run.events, e); }, &error);
            if (calendarSyncCancelled(run, title, tr("Calendar sync cancelled. Nothing was imported.")))
                return;
            if (!calendarSyncStepHeld(run, listed, title, tr("Could not read Google Calendar events:\n\n%1"), error))
                return;
        }
        if (uploads(run.direction)) {
            showStatusMessage(tr("Uploading Larkspan appointments to Google Calendar..."), 3000);
            if (run.progress)
                run.progress->setLabelText(tr("Uploading appointments to Google Calendar..."));
            // The document can be used without a new test, as connectCalendarClient or the
            // download's calendarSyncStepHeld has just confirmed it.
            const bool uploaded = calendarStepAfterSignIn(
                run, client, title,
                [&](QString *e) {
                    // The remote events are passed only for a two-way run; an upload alone has
                    // read none and passes null. The current time is taken inside the step, so a
                    // second attempt after a new sign-in gets a fresh one.
                    return uploadCalendarAppointments(*run.document, client, run.calendarId, run.range,
                                                      m_options.defaultApptDuration, QDateTime::currentDateTime(),
                                                      run.direction == kDirectionTwoWay ? &run.events : nullptr,
                                                      &run.upload, e);
                },
                &error);
            if (calendarSyncCancelled(run, title,
                                      tr("Calendar sync cancelled. Appointments sent before the Cancel stay on Google "
                                         "Calendar; nothing was imported.")))
                return;
            QString text = tr("Could not write Google Calendar events:\n\n%1");
            // The cause is recognised by words in the error text, in any letter case:
            // "Insufficient Permission" gets the hint, a timeout does not. The hint is added to
            // the text while its %1 is still open, and reportSyncProblem fills that in.
            if (error.contains(QLatin1String("scope"), Qt::CaseInsensitive)
                || error.contains(QLatin1String("permission"), Qt::CaseInsensitive)
                || error.contains(QLatin1String("insufficient"), Qt::CaseInsensitive))
                text += tr("\n\nIf this account was connected before upload support was added, open OAuth Logins "
                           "and reconnect Google Calendar so Larkspan can request write permission.");
            if (!calendarSyncStepHeld(run, uploaded, title, text, error))
                return;
        }
    }
    finishCalendarSync(run);
}

// Expects the window and the document to be alive and uses both without a test, so it must follow
// a checked step directly, with no wait in between.
void MainWindow::finishCalendarSync(CalendarSyncRun &run)
{
    // The client is gone, nothing waits any more.
    run.closeProgress();
    LarkDocument &document = *run.document;
    CalendarImportCounts counts;
    if (downloads(run.direction)) {
        QString error;
        // The import also takes the outcome of the upload, so in a two-way run the upload has to
        // be finished by now. An upload alone skips the import and goes straight to the report.
        if (!importSyncedEvents(document, run.calendarId, run.events, run.upload, &counts, &error)) {
            reportSyncProblem(run, run.provider == kProviderGoogle ? tr("Google Calendar Sync") : tr("Office 365 Calendar"),
                              error);
            return;
        }
    }
    // The day lists show what was typed into them; appointments that came from the
    // calendar service are put in by building them afresh.
    for (LarkCalendarView *calendar : run.window->findChildren<LarkCalendarView *>())
        calendar->reloadDayLists();
    // Repaints the rest of the window, which can show the same items outside the calendars.
    run.window->update();

    const CalendarUploadCounts &up = run.upload.counts;
    const int downloaded = int(run.events.size());
    const QStringList &conflicts = run.upload.changedOnBothSides;
    // Counts only: the log is kept on disk, and what a user has in the calendar is not
    // written there unless the detailed log is asked for.
    QStringList lines{QStringLiteral("Provider: %1").arg(run.label)};
    // An unnamed calendar is listed by its id in both places. Both values go into one arg() call,
    // so a name that itself contains "%2" is not taken for a placeholder.
    if (run.provider == kProviderGoogle)
        lines.append(QStringLiteral("Calendar: %1 [%2]")
                         .arg(run.calendarName.isEmpty() ? run.calendarId : run.calendarName, run.calendarId));
    lines.append(QStringLiteral("Downloaded: %1").arg(downloaded));
    lines.append(QStringLiteral("Imported: %1").arg(counts.imported));
    lines.append(QStringLiteral("Updated locally: %1").arg(counts.updatedLocally));
    lines.append(QStringLiteral("Download skipped: %1").arg(counts.skipped));
    lines.append(QStringLiteral("Uploaded new: %1").arg(up.uploadedNew));
    lines.append(QStringLiteral("Updated on Google: %1").arg(up.updatedOnGoogle));
    if (uploads(run.direction))
        lines.append(QStringLiteral("Unchanged: %1").arg(up.unchanged));
    lines.append(QStringLiteral("Upload skipped: %1").arg(up.skipped));
    // The number of conflicts is logged in any case; the entries themselves follow only with the
    // detailed log.
    if (!conflicts.isEmpty())
        lines.append(QStringLiteral("Changed on both sides, left as they were: %1").arg(conflicts.size()));
    if (m_calendarSync.detailedLog)
        for (const QString &pair : conflicts)
            lines.append(QStringLiteral("  Changed on both sides: %1").arg(pair));
    writeCalendarSyncLog(lines);

    // Scheduled runs skip this box and leave the log and the status bar message as their only
    // report.
    if (run.interactive) {
        QString text =
            tr("Synced %1 events with Larkspan Appointments.\n\nDownloaded: %2\nImported: %3\nUpdated locally: "
               "%4\nDownload skipped: %5\nUploaded new: %6\nUpdated on Google: %7\nUpload skipped: %8")
                .arg(run.label)
                .arg(downloaded)
                .arg(counts.imported)
                .arg(counts.updatedLocally)
                .arg(counts.skipped)
                .arg(up.uploadedNew)
                .arg(up.updatedOnGoogle)
                .arg(up.skipped);
        if (!conflicts.isEmpty()) {
            // Named here, where the user can act on them; both sides stay as they are
            // until one of them is changed back.
            constexpr int kNamed = 15;
            text += tr("\n\nChanged on both sides, left as they were (%1):").arg(conflicts.size());
            // The type is spelled out because kNamed is an int and size() is a qsizetype, and qMin
            // needs both alike. With 20 conflicts, 15 are named and "and 5 more" follows; with
            // exactly 15 that last line is left out.
            for (qsizetype i = 0; i < qMin<qsizetype>(kNamed, conflicts.size()); ++i)
                text += QStringLiteral("\n- ") + DialogMessage::escaped(conflicts.at(i));
            if (conflicts.size() > kNamed)
                text += tr("\n- and %1 more").arg(conflicts.size() - kNamed);
        }
        text += tr("\n\nA sync log was written to the logs folder.");
        DialogMessage::information(this, tr("Calendar Sync"), text);
    }
    showStatusMessage(tr("Calendar sync complete"), 3000);
}

// Works on the document that was active when the command started, even if the user switches
// windows while the question is open.
void MainWindow::clearCalendarSyncLinks()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen()) {
        showStatusMessage(tr("No file open"), 3000);
        return;
    }
    const QString title = tr("Clear Calendar Sync Links");
    // Held weakly because the question runs the event loop, in which the window or the document
    // can be closed.
    const QPointer<LarkFileWindow> shown(window);
    const QPointer<LarkDocument> target(document);
    const int answer = DialogMessage::question(
        this, title,
        tr("This keeps your appointments but removes stored provider/calendar/event links from synced calendar items "
           "in the active file.\n\nAfter this, a future upload may create new provider events instead of updating "
           "old ones.\n\nContinue?"));
    // A document closed in the meantime ends the command without a message.
    if (answer != DialogMessage::Yes || !target || !target->isOpen())
        return;
    int count = 0;
    QString error;
    // The leading :: selects the free function; without it the name would mean this member
    // function, which takes no arguments.
    if (!::clearCalendarSyncLinks(*target, &count, &error)) {
        DialogMessage::warning(this, title, error);
        return;
    }
    // The window is tested apart from the document, since it may be gone while the document is
    // still open.
    if (shown)
        shown->update();
    writeCalendarSyncLog({QStringLiteral("Cleared sync links in active file."),
                          QStringLiteral("Items updated: %1").arg(count)});
    DialogMessage::information(this, title, tr("Cleared calendar sync links from %1 item(s).").arg(count));
}
