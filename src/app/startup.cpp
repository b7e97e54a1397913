#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/templategenerator.h"
#include "platform/crashhandler.h"
#include "platform/qtenvironment.h"
#include "platform/settingspaths.h"
#include "platform/settingstext.h"
#include "platform/singleinstancechannel.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QtDebug>

#include <memory>

namespace {

const QString kGenTemplatesSwitch = QStringLiteral("--gen-templates");

void applyStartupAppearance(QApplication &app)
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setQuitOnLastWindowClosed(true);

    // "Segoe UI" where it is installed; "Arial" otherwise, and the font system picks
    // its own stand-in when Arial is missing too.
    const QString family = QFontDatabase::families().contains(QStringLiteral("Segoe UI"))
        ? QStringLiteral("Segoe UI")
        : QStringLiteral("Arial");
    QApplication::setFont(QFont(family, 8));

    // Editors and selections before the main window installs the themed sheet.
    app.setStyleSheet(selectionStyleSheet(QColor(0x30, 0x60, 0xc0), QColor(0xff, 0xff, 0xff),
                                          QColor(0xee, 0xee, 0xee)));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/appicon.ico")));
}

// Appends the files of one list group ("ActiveFiles" or "StartupFiles") that exist.
QStringList existingListFiles(const QSettings &list, const QString &group)
{
    QStringList files;
    const int count = list.value(group + QStringLiteral("/Count"), 0).toInt();
    for (int i = 1; i <= count; ++i) {
        const QString path = unquotedSettingText(list.value(group + QStringLiteral("/File%1").arg(i)).toString());
        if (!path.isEmpty() && QFileInfo::exists(path))
            files.append(path);
    }
    return files;
}

QStringList lastFile(const QSettings &list)
{
    const QString path = unquotedSettingText(list.value(QStringLiteral("MRU/File1")).toString());
    if (!path.isEmpty() && QFileInfo::exists(path))
        return {path};
    return {};
}

// Reports of earlier crashes: a signal handler cannot open a dialog, so the user
// learns where the report lies when the program starts again.
void announceCrashReports(MainWindow &window)
{
    const QStringList reports = takeUnannouncedCrashReports();
    if (reports.isEmpty())
        return;
    for (const QString &report : reports)
        qWarning("[crash] report of an earlier crash: %s", qUtf8Printable(QDir::toNativeSeparators(report)));
    QStringList shown;
    for (const QString &report : reports)
        shown.append(QDir::toNativeSeparators(report));
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Larkspan — Crash Report"),
                                QStringLiteral("Larkspan closed unexpectedly the last time it ran.\n\n"
                                               "A crash report was saved to:\n%1\n\n"
                                               "Please send this file to the developer.")
                                    .arg(shown.join(QLatin1Char('\n'))),
                                QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not modal: start-up and the files the user asked for go on behind it.
    box->setWindowModality(Qt::NonModal);
    QTimer::singleShot(0, box, &QMessageBox::show);
}

} // namespace

StartupCommandLine parseStartupCommandLine(const QStringList &arguments)
{
    StartupCommandLine result;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == kGenTemplatesSwitch && i + 1 < arguments.size()) {
            result.generateTemplates = true;
            result.templateOutputFolder = arguments.at(i + 1);
            if (i + 2 < arguments.size())
                result.templateLanguage = arguments.at(i + 2);
            return result;
        }
    }
    if (!arguments.isEmpty())
        result.documentPath = arguments.constFirst();
    return result;
}

QString absoluteDocumentPath(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

int startupMode(const QSettings &mainSettings)
{
    const QString key = QStringLiteral("Options/StartupMode");
    if (mainSettings.contains(key)) {
        const int mode = mainSettings.value(key, 0).toInt();
        return (mode >= 1 && mode <= 3) ? mode : 0;
    }
    if (!readBoolSetting(mainSettings, QStringLiteral("Options/OpenLastFile"), false))
        return 0;
    return readBoolSetting(mainSettings, QStringLiteral("Options/RestoreAllFiles"), false) ? 2 : 1;
}

QStringList startupFilesToOpen(const QSettings &mainSettings, const QSettings &listSettings)
{
    switch (startupMode(mainSettings)) {
    case 1:
        return lastFile(listSettings);
    case 2: {
        const QStringList active = existingListFiles(listSettings, QStringLiteral("ActiveFiles"));
        return active.isEmpty() ? lastFile(listSettings) : active;
    }
    case 3:
        return existingListFiles(listSettings, QStringLiteral("StartupFiles"));
    default:
        return {};
    }
}

void pollSingleInstanceChannel(SingleInstanceChannel &channel, MainWindow &window)
{
    if (!channel.hasMessage())
        return;
    window.onInstanceMessage(channel.takeMessage());
}

int runLarkspan(int argc, char **argv)
{
    preparePlatformEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Larkspan"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.1.3"));
    qInfo("[spell] compiled IN (SYM_SPELL=1) — index loads on first edit");

    settingsFilePath() = settingsDirectory() + QStringLiteral("/larkspan.ini");
    applyStartupAppearance(app);

    QStringList arguments = QApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    const StartupCommandLine command = parseStartupCommandLine(arguments);
    if (command.generateTemplates)
        return TemplateGenerator::run(command.templateOutputFolder, command.templateLanguage);

    const QString documentPath = absoluteDocumentPath(command.documentPath);

    const QString session = SingleInstanceChannel::sessionSuffix();
    SingleInstanceChannel channel(QStringLiteral("Larkspan_Semaphore_2026") + session,
                                  QStringLiteral("Larkspan_SingleInstance_2026") + session);
    if (channel.start() == SingleInstanceChannel::Role::Second) {
        if (channel.sendMessage(documentPath))
            return 0;
        // The running instance did not answer: carry on as an instance of our own
        // rather than lose the user's request.
        qWarning("[instance] the running instance did not answer; starting a separate one");
    }

    auto window = std::make_unique<MainWindow>();

    QTimer poll;
    poll.setInterval(250);
    QObject::connect(&poll, &QTimer::timeout, window.get(),
                     [&channel, &window]() { pollSingleInstanceChannel(channel, *window); });
    poll.start();

    {
        const QSettings mainSettings(settingsFilePath(), QSettings::IniFormat);
        const bool startMinimized = readBoolSetting(mainSettings, QStringLiteral("Options/StartupMinimized"), false);
        // The window decides whether a tray icon really exists (the option is on and the
        // desktop offers a tray); without one, "minimised to tray" would leave nothing on screen.
        const bool showTrayIcon = window->trayIconActive();
        if (showTrayIcon)
            QApplication::setQuitOnLastWindowClosed(false);
        if (startMinimized && !showTrayIcon)
            window->showMinimized();
        else if (!startMinimized)
            window->show();
        // Minimised with a tray icon: stays hidden; the tray icon brings it back.
    }

    announceCrashReports(*window);

    if (!documentPath.isEmpty()) {
        window->openStartupPath(documentPath);
    } else {
        const QSettings mainSettings(settingsFilePath(), QSettings::IniFormat);
        const QSettings listSettings(MainWindow::mruIniPath(), QSettings::IniFormat);
        for (const QString &path : startupFilesToOpen(mainSettings, listSettings))
            window->openStartupPath(path);
    }

    const int result = QApplication::exec();
    poll.stop();
    window.reset();
    return result;
}
