#include "app/mainwindow.h"

#include "holidays/holidayengine.h"
#include "widgets/dialogmessage.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>

#include <cmath>

void MainWindow::loadOptions()
{
    {
        const QSettings main(settingsIniPath(), QSettings::IniFormat);
        m_options.loadMain(main);
    }
    setWindowOpacity(m_options.windowAlpha / 255.0);

    updateAutoBackupTimer();
    if (!m_alarmCheckTimer) {
        m_alarmCheckTimer = new QTimer(this);
        m_alarmCheckTimer->setObjectName(QStringLiteral("alarmCheckTimer"));
        connect(m_alarmCheckTimer, &QTimer::timeout, this, &MainWindow::checkItemAlarms);
        m_alarmCheckTimer->start(1000);
    }

    {
        const QSettings launch(launchIniPath(), QSettings::IniFormat);
        m_options.loadLaunchEntries(launch);
    }
    {
        const QSettings list(mruIniPath(), QSettings::IniFormat);
        m_options.loadStartupFiles(list);
    }
}

bool MainWindow::saveOptions()
{
    // Rounded half away from zero, as the slider shows it.
    m_options.windowAlpha = int(std::lround(windowOpacity() * 255.0));

    QStringList failed;
    const auto finish = [&failed](QSettings &settings) {
        settings.sync();
        if (settings.status() != QSettings::NoError)
            failed.append(settings.fileName());
    };
    {
        QSettings main(settingsIniPath(), QSettings::IniFormat);
        m_options.saveMain(main);
        finish(main);
    }
    {
        QSettings launch(launchIniPath(), QSettings::IniFormat);
        m_options.saveLaunchEntries(launch);
        finish(launch);
    }
    {
        QSettings list(mruIniPath(), QSettings::IniFormat);
        m_options.saveStartupFiles(list);
        finish(list);
    }
    if (failed.isEmpty())
        return true;
    for (const QString &file : failed)
        qWarning("[options] cannot write %s; the changed options hold until the program ends",
                 qUtf8Printable(file));
    showStatusMessage(tr("Options could not be saved to %1; they hold until Larkspan closes.")
                          .arg(failed.join(QStringLiteral(", "))),
                      10000);
    return false;
}

void MainWindow::applyStyleSheet()
{
    qApp->setStyleSheet(menuBarStyleSheet(m_options.theme)
                        + selectionStyleSheet(m_options.colorSelectBg, m_options.colorSelectText,
                                              m_options.colorDisabledBg));
    for (QWidget *widget : QApplication::allWidgets())
        widget->update();
}

void MainWindow::applyHolidayTypes()
{
    if (!m_holidayEngine)
        return;
    QSet<QString> types{QStringLiteral("public"), QStringLiteral("bank"), QStringLiteral("observance"),
                        QStringLiteral("custom")};
    const QPair<bool, const char *> religious[] = {
        {m_options.holShowChristian, "christian"}, {m_options.holShowOrthodox, "orthodox"},
        {m_options.holShowJewish, "jewish"},       {m_options.holShowIslamic, "islamic"},
        {m_options.holShowHindu, "hindu"},         {m_options.holShowBuddhist, "buddhist"},
        {m_options.holShowChinese, "chinese"},     {m_options.holShowShinto, "shinto"},
        {m_options.holShowSikh, "sikh"},
    };
    for (const auto &[on, word] : religious)
        if (on)
            types.insert(QLatin1String(word));
    m_holidayEngine->setEnabledTypes(types);
}

void MainWindow::updateAutoBackupTimer()
{
    if (!m_autoBackupTimer) {
        m_autoBackupTimer = new QTimer(this);
        m_autoBackupTimer->setObjectName(QStringLiteral("autoBackupTimer"));
    }
    m_autoBackupTimer->stop();
    if (m_options.backupInterval > 0)
        m_autoBackupTimer->start(m_options.backupInterval * 60000);
}

void MainWindow::onRestoreAlerts()
{
    m_options.suppressedDialogs.clear();
    const bool alertsRestored = DialogMessage::restoreAllAlerts();
    const bool saved = saveOptions();
    if (!alertsRestored) {
        showStatusMessage(tr("The dialog alerts could not be restored: %1 cannot be written.").arg(settingsIniPath()),
                          10000);
        return;
    }
    if (saved)
        showStatusMessage(tr("All dialog alerts restored"), 3000);
}
