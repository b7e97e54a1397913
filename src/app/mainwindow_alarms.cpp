#include "app/mainwindow.h"

#include "alarms/alarmcheck.h"
#include "alarms/alarmclock.h"
#include "alarms/alarmschedule.h"
#include "alarms/ui/dialogalarmnotify.h"
#include "app/desktopservices.h"
#include "platform/notify/desktopnotification.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

void MainWindow::checkAlarms()
{
    // A reminder's buttons or a launch question are answered in the event loop
    // while the timer goes on; a check never waits for one, but a nested loop
    // (another command's dialog) must not fire the same alarms twice.
    if (m_alarmCheckRunning)
        return;
    m_alarmCheckRunning = true;
    const auto done = qScopeGuard([this] { m_alarmCheckRunning = false; });

    const qint64 now = alarmWallTime(alarmNow());
    // Guarded: a window may go away while a check announces.
    QList<QPointer<LarkFileWindow>> windows;
    for (LarkFileWindow *window : fileWindows())
        windows.append(window);
    for (const QPointer<LarkFileWindow> &window : std::as_const(windows)) {
        LarkDocument *document = window ? window->document() : nullptr;
        if (!document || !document->isOpen())
            continue;
        const RungAlarms rung = ringDueAlarms(*document, now);
        if (rung.due.isEmpty())
            continue;
        if (rung.tellFiredStateLost) {
            // Not modal: the alarms of this and every other file go on ringing.
            auto *notice = new DialogMessage(
                DialogMessage::Warning, tr("Alarms"),
                tr("\"%1\" cannot be written. Its alarms ring, but that they have rung is kept only until "
                   "Larkspan closes.")
                    .arg(DialogMessage::escaped(QFileInfo(window->filePath()).fileName())),
                DialogMessage::Ok, this);
            notice->setObjectName(QStringLiteral("alarmStateNotKept"));
            notice->setAttribute(Qt::WA_DeleteOnClose);
            notice->setWindowModality(Qt::NonModal);
            notice->show();
        }
        const QList<AlarmAnnouncement> announcements =
            prepareAlarmAnnouncements(document->model(), rung.due, document->loadNamedAlarms());
        for (const AlarmAnnouncement &announcement : announcements)
            announceAlarm(announcement, window);
    }
}

void MainWindow::announceAlarm(const AlarmAnnouncement &announcement, const QPointer<LarkFileWindow> &window)
{
    const NamedAlarm &templ = announcement.templ;
    if (announcement.hasTemplate && templ.playSound && !templ.soundFile.isEmpty()) {
        if (isAlarmSoundFile(templ.soundFile))
            openExternalUrl(QUrl::fromLocalFile(templ.soundFile));
        else
            qWarning("%s", qUtf8Printable(QStringLiteral("[alarms] sound file not played: %1").arg(templ.soundFile)));
    }
    if (announcement.hasTemplate && templ.launchFile && !templ.launchFilePath.isEmpty()) {
        const QString &path = templ.launchFilePath;
        switch (alarmLaunchPlan(path, templ.confirmLaunch)) {
        case AlarmLaunch::Missing:
            qWarning("%s", qUtf8Printable(QStringLiteral("[alarms] launch file not found: %1").arg(path)));
            break;
        case AlarmLaunch::Open:
            openExternalUrl(QUrl::fromLocalFile(path));
            break;
        case AlarmLaunch::Ask: {
            // Asked without holding anything back: the alarm clock goes on
            // while the question waits, and other reminders ring meanwhile.
            // The path comes from the document, not from the user: say so, since
            // a document from someone else can name any program here.
            auto *question = new DialogMessage(
                DialogMessage::Question, tr("Alarm - Confirm Launch"),
                tr("Launch \"%1\"?\n\nThe document names this program. Launch it only if you trust the document.")
                    .arg(DialogMessage::escaped(path)),
                DialogMessage::Yes | DialogMessage::No, this);
            question->setObjectName(QStringLiteral("alarmConfirmLaunch"));
            // The document names the program: Enter must not start it unread.
            question->setDefaultButton(DialogMessage::No);
            question->setAttribute(Qt::WA_DeleteOnClose);
            question->setWindowModality(Qt::NonModal);
            question->setWindowFlags(question->windowFlags() | Qt::WindowStaysOnTopHint);
            connect(question, &QDialog::finished, this, [question, path] {
                if (question->clickedButton() == DialogMessage::Yes)
                    openExternalUrl(QUrl::fromLocalFile(path));
            });
            question->show();
            question->raise();
            break;
        }
        }
    }

    showDesktopNotification(m_options.showTrayIcon ? m_trayIcon : nullptr, alarmBalloonTitle(announcement),
                            alarmBalloonBody(announcement), 8000);

    if (!alarmShowsDialog(announcement))
        return;
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *parent = modal ? modal : this;
    auto *dialog = new DialogAlarmNotify(announcement.alarm, announcement.itemText, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    // Over another modal dialog it must take the input, or it could not be answered.
    if (parent != this)
        dialog->setWindowModality(Qt::ApplicationModal);
    // Shown as Review Alarms shows it: in a notepad that holds the item, or
    // the Notebook, when the current view does not.
    connect(dialog, &DialogAlarmNotify::navigateToItem, this, [this, window](LarkGid gid) {
        if (window)
            goToItemInFile(window, gid);
    });
    const int alarmId = announcement.alarm.id;
    connect(dialog, &QDialog::finished, this,
            [this, dialog, window, alarmId] { onAlarmNotifyFinished(dialog, window, alarmId); });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::onAlarmNotifyFinished(DialogAlarmNotify *dialog, const QPointer<LarkFileWindow> &window,
                                       int alarmId)
{
    // Dismiss has nothing to do: the alarm was marked fired before it was shown.
    if (!dialog || dialog->action() != AlarmNotifyAction::Snooze || !window)
        return;
    LarkDocument *document = window->document();
    if (!document || !document->isOpen())
        return;
    ItemAlarm alarm;
    if (!document->loadItemAlarm(alarmId, &alarm))
        return;
    alarm.fired = false;
    alarm.trigger = alarmNow().addSecs(qint64(dialog->snoozeMinutes()) * 60);
    AlarmSchedule *schedule = AlarmSchedule::of(document);
    const bool current = schedule->isCurrent();
    if (!document->saveItemAlarm(alarm)) {
        DialogMessage::warning(this, tr("Snooze Alarm"), tr("Could not save the snoozed alarm."));
        return;
    }
    // The schedule knew every other row: it takes the snoozed one's new time
    // without reading the table again.
    if (current)
        schedule->replace(AlarmSchedule::Row{alarm.id, alarm.itemGid, alarmWallTime(alarm.trigger), false});
}
