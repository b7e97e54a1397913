#include "app/mainwindow.h"

#include "alarms/alarmcheck.h"
#include "alarms/alarmclock.h"
#include "alarms/alarmschedule.h"
#include "alarms/ui/dialogalarmnotify.h"
#include "app/desktopservices.h"
#include "platform/notify/desktopnotification.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QApplication>
#include <QScopeGuard>
#include <QUrl>

void MainWindow::checkAlarms()
{
    // A check that asks before a launch runs a nested event loop, in which the
    // timer fires again; the second call must not fire the same alarms twice.
    if (m_alarmCheckRunning)
        return;
    m_alarmCheckRunning = true;
    const auto done = qScopeGuard([this] { m_alarmCheckRunning = false; });

    const qint64 now = alarmWallTime(alarmNow());
    // Guarded: a window may go away while a launch question is open.
    QList<QPointer<LarkFileWindow>> windows;
    for (LarkFileWindow *window : fileWindows())
        windows.append(window);
    for (const QPointer<LarkFileWindow> &window : std::as_const(windows)) {
        LarkDocument *document = window ? window->document() : nullptr;
        if (!document || !document->isOpen())
            continue;
        AlarmSchedule *schedule = AlarmSchedule::of(document);
        if (!schedule->isDue(now))
            continue;

        // The rows as they are now, so that a change made meanwhile counts.
        const DueAlarms found = collectDueAlarms(*document, now);
        if (found.due.isEmpty()) {
            // The schedule had an alarm whose item has gone.
            schedule->rebuildFrom(found.rows);
            continue;
        }
        // Fired in the file before anyone hears of it; when that fails they stay
        // unfired and ring at the next tick.
        const bool current = schedule->isCurrent();
        if (!document->setItemAlarmsFired(found.dueIds())) {
            showStatusMessage(tr("Could not save alarm state; alarms will be retried"), 4000);
            continue;
        }
        // The schedule matched the rows just read: the fired ones leave it.
        if (current && found.due.size() <= 16) {
            for (const ItemAlarm &alarm : found.due)
                schedule->replace(AlarmSchedule::Row{alarm.id, alarm.itemGid, kNoAlarmWallTime, true});
        } else {
            schedule->rebuildFrom(found.rows);
        }

        const QList<AlarmAnnouncement> announcements =
            prepareAlarmAnnouncements(document->model, found.due, document->loadNamedAlarms());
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
            DialogMessage question(DialogMessage::Question, tr("Alarm - Confirm Launch"),
                                   tr("Launch \"%1\"?").arg(DialogMessage::escaped(path)),
                                   DialogMessage::Yes | DialogMessage::No, this);
            // The document names the program: Enter must not start it unread.
            question.setDefaultButton(DialogMessage::No);
            question.exec();
            if (question.clickedButton() == DialogMessage::Yes)
                openExternalUrl(QUrl::fromLocalFile(path));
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
    connect(dialog, &DialogAlarmNotify::navigateToItem, this, [window](LarkGid gid) {
        if (!window)
            return;
        LarkViewPanel *panel = window->currentViewPanel();
        LarkGridCore *view = panel ? panel->currentView() : nullptr;
        if (view)
            view->setCurrentItem(gid);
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
