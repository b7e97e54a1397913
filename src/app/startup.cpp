#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/templategenerator.h"
#include "platform/crashhandler.h"
#include "platform/logfile.h"
#include "platform/qtenvironment.h"
#include "platform/settingspaths.h"
#include "platform/settingstext.h"
#include "platform/singleinstancechannel.h"
#include "settings/options.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include <unistd.h>

namespace {

const QString kGenTemplatesSwitch = QStringLiteral("--gen-templates");

void applyStartupAppearance(QApplication &app)
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setQuitOnLastWindowClosed(true);

    QApplication::setFont(startupApplicationFont());

    // Editors and selections before the main window installs the themed sheet.
    app.setStyleSheet(selectionStyleSheet(QColor(0x30, 0x60, 0xc0), QColor(0xff, 0xff, 0xff),
                                          QColor(0xee, 0xee, 0xee)));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/appicon.ico")));
}

// Appends the files of one list group ("ActiveFiles" or "StartupFiles") that exist.
QStringList existingListFiles(const QSettings &list, const QString &group)
{
    QStringList files;
    const int count = std::min(list.value(group + QStringLiteral("/Count"), 0).toInt(), kMaxSettingsListEntries);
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

// While the application object is made, Qt's messages are held back: when it
// finds no display it warns several times and then gives up with a fatal
// message and an abort, which the crash handler would take for a crash. The
// user gets one line of ours instead and the exit status 1; a start that works
// passes the held messages on unchanged.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> g_heldMessages;
QByteArray g_noDisplayLine;
QtMessageHandler g_outerHandler = nullptr;

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"), Qt::CaseInsensitive)) {
        // No Qt call here: the fatal message ends the process as soon as we return.
        if (::write(STDERR_FILENO, g_noDisplayLine.constData(), size_t(g_noDisplayLine.size())) < 0) {
            // nothing better to do without a terminal
        }
        ::_exit(1);
    }
    if (type == QtFatalMsg) {
        if (g_outerHandler)
            g_outerHandler(type, context, text);
        return;
    }
    g_heldMessages.append({type, QByteArray(context.category), text});
}

// The platform list Qt will try: "-platform NAME" on the command line wins over
// QT_QPA_PLATFORM.
QString requestedPlatforms(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

std::unique_ptr<QApplication> createApplication(int &argc, char **argv)
{
    g_noDisplayLine = noDisplayMessage(requestedPlatforms(argc, argv), qEnvironmentVariable("DISPLAY"),
                                       qEnvironmentVariable("WAYLAND_DISPLAY"))
                          .toLocal8Bit()
        + '\n';
    g_outerHandler = qInstallMessageHandler(holdStartupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_outerHandler);
    const QList<HeldMessage> held = std::exchange(g_heldMessages, {});
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return app;
}

// Raw arguments, before Qt has seen them.
QStringList rawArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

QFont startupApplicationFont()
{
    const QStringList installed = QFontDatabase::families();
    // "Segoe UI" where it is installed; "Arial" otherwise, and the font system picks
    // its own stand-in when Arial is missing too.
    QStringList families{installed.contains(QStringLiteral("Segoe UI")) ? QStringLiteral("Segoe UI")
                                                                         : QStringLiteral("Arial")};
    // Neither covers Chinese, Japanese or Korean: name the installed fonts that
    // do, so that those menus and texts show characters rather than boxes
    // whatever the system's own fallback would pick.
    static const char *const cjkFamilies[] = {
        "Microsoft YaHei",   "Yu Gothic UI",       "Malgun Gothic",      "Noto Sans CJK SC",
        "Noto Sans CJK JP",  "Noto Sans CJK KR",   "Noto Sans CJK TC",   "Source Han Sans SC",
        "WenQuanYi Micro Hei", "WenQuanYi Zen Hei", "Droid Sans Fallback",
    };
    for (const char *name : cjkFamilies) {
        const QString family = QString::fromLatin1(name);
        if (installed.contains(family))
            families.append(family);
    }
    QFont font(families.constFirst(), 8);
    font.setFamilies(families);
    return font;
}

QString noDisplayMessage(const QString &platforms, const QString &display, const QString &waylandDisplay)
{
    QStringList reasons;
    QStringList tried = platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (tried.isEmpty())
        tried.append(QStringLiteral("xcb")); // what Qt uses here when nothing is asked for
    for (const QString &entry : std::as_const(tried)) {
        // "name:option=value,..." names the plug-in before the first colon.
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        QString reason;
        if (name.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0) {
            reason = display.isEmpty() ? QStringLiteral("no display (DISPLAY is not set)")
                                       : QStringLiteral("cannot connect to display %1 (DISPLAY)").arg(display);
        } else if (name.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive)) {
            reason = waylandDisplay.isEmpty()
                ? QStringLiteral("no Wayland display (WAYLAND_DISPLAY is not set)")
                : QStringLiteral("cannot connect to Wayland display %1 (WAYLAND_DISPLAY)").arg(waylandDisplay);
        } else {
            reason = QStringLiteral("the platform plug-in \"%1\" could not be started").arg(name);
        }
        if (!reasons.contains(reason))
            reasons.append(reason);
    }
    return QStringLiteral("larkspan: cannot open a window: %1. Run it in a desktop session, or under xvfb-run.")
        .arg(reasons.join(QStringLiteral("; ")));
}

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
    // The batch mode opens no window, so it needs no display either.
    if (parseStartupCommandLine(rawArguments(argc, argv)).generateTemplates)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    QApplication &app = *application;
    QApplication::setApplicationName(QStringLiteral("Larkspan"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.1.3"));
    installLogFile();
    qCInfo(lcLogFileOnly, "[spell] compiled IN (SYM_SPELL=1) — index loads on first edit");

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

    // A hand-off is taken when it arrives: an idle program has no reason to wake.
    QObject::connect(&channel, &SingleInstanceChannel::messageArrived, window.get(),
                     [&channel, &window]() { pollSingleInstanceChannel(channel, *window); }, Qt::QueuedConnection);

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

    // The window's frame first: reading a big document takes seconds, and a
    // window that stays black meanwhile looks hung.
    if (window->isVisible()) {
        QElapsedTimer waited;
        waited.start();
        while (window->windowHandle() && !window->windowHandle()->isExposed() && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
    }

    if (!documentPath.isEmpty()) {
        window->openStartupPath(documentPath);
    } else {
        const QSettings mainSettings(settingsFilePath(), QSettings::IniFormat);
        const QSettings listSettings(MainWindow::mruIniPath(), QSettings::IniFormat);
        for (const QString &path : startupFilesToOpen(mainSettings, listSettings))
            window->openStartupPath(path);
    }

    const int result = QApplication::exec();
    window.reset();
    return result;
}
