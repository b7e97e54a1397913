#include "platform/launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace {

LaunchHook &launchHook()
{
    static LaunchHook hook;
    return hook;
}

QString schemeOf(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^([a-zA-Z][a-zA-Z0-9+.-]+):"));
    const QRegularExpressionMatch match = scheme.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool needsQuotes(const QString &argument)
{
    if (argument.isEmpty())
        return true;
    for (const QChar c : argument)
        if (c.isSpace() || c == QLatin1Char('"'))
            return true;
    return false;
}

} // namespace

const QStringList &launchUrlSchemes()
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                     QStringLiteral("tel"), QStringLiteral("sms")};
    return schemes;
}

bool looksLikeUrl(const QString &text)
{
    return !schemeOf(text).isEmpty();
}

bool isLaunchableUrl(const QString &text)
{
    const QString scheme = schemeOf(text);
    return !scheme.isEmpty() && launchUrlSchemes().contains(scheme, Qt::CaseInsensitive);
}

QString launchDisplayText(const QString &program, const QStringList &arguments)
{
    QStringList parts{program};
    for (const QString &argument : arguments) {
        if (!needsQuotes(argument)) {
            parts.append(argument);
            continue;
        }
        QString quoted = argument;
        quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
        parts.append(QLatin1Char('"') + quoted + QLatin1Char('"'));
    }
    return parts.join(QLatin1Char(' '));
}

QString commandLineProgram(const QString &line, QString *rest)
{
    QString program = line;
    QString after;
    if (line.startsWith(QLatin1Char('"'))) {
        const qsizetype close = line.indexOf(QLatin1Char('"'), 1);
        if (close > 0) {
            program = line.mid(1, close - 1);
            after = line.mid(close + 1).trimmed();
        }
    } else {
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank > 0) {
            program = line.left(blank);
            after = line.mid(blank + 1).trimmed();
        }
    }
    if (rest)
        *rest = after;
    return program;
}

LaunchPlan planTargetLaunch(const QString &target, bool namedByDocument)
{
    LaunchPlan plan;
    plan.text = target;
    if (target.isEmpty())
        return plan;
    const QFileInfo info(target);
    if (info.exists()) {
        plan.target = info.absoluteFilePath();
        if (info.isFile() && info.isExecutable()) {
            // The desktop's open action runs a program; here it is started as one.
            plan.action = LaunchAction::StartProgram;
            plan.runs = true;
        } else {
            plan.action = LaunchAction::OpenPath;
            plan.runs = info.isFile() && info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0;
        }
    } else if (isLaunchableUrl(target)) {
        plan.action = LaunchAction::OpenUrl;
        plan.target = target;
    }
    plan.askFirst = plan.runs && namedByDocument;
    return plan;
}

LaunchPlan planProgramLaunch(const QString &program, const QStringList &arguments, bool namedByDocument)
{
    if (arguments.isEmpty())
        if (QFileInfo::exists(program) || program.isEmpty())
            return planTargetLaunch(program, namedByDocument);
    LaunchPlan plan;
    plan.action = LaunchAction::StartProgram;
    // An existing relative path means that file, not a program of the same name on PATH.
    plan.target = QFileInfo::exists(program) ? QFileInfo(program).absoluteFilePath() : program;
    plan.arguments = arguments;
    plan.runs = true;
    plan.askFirst = namedByDocument;
    plan.text = launchDisplayText(program, arguments);
    return plan;
}

LaunchPlan planCommandLineLaunch(const QString &line, bool namedByDocument)
{
    if (line.isEmpty() || QFileInfo::exists(line) || looksLikeUrl(line))
        return planTargetLaunch(line, namedByDocument);
    QString rest;
    const QString program = commandLineProgram(line, &rest);
    return planProgramLaunch(program, rest.isEmpty() ? QStringList() : QProcess::splitCommand(rest),
                             namedByDocument);
}

bool performLaunch(const LaunchPlan &plan)
{
    if (const LaunchHook &hook = launchHook())
        return hook(plan);
    switch (plan.action) {
    case LaunchAction::None:
        return false;
    case LaunchAction::OpenPath:
        return QDesktopServices::openUrl(QUrl::fromLocalFile(plan.target));
    case LaunchAction::OpenUrl:
        return QDesktopServices::openUrl(QUrl(plan.target, QUrl::TolerantMode));
    case LaunchAction::StartProgram:
        // No working folder: the program starts in the program's own current folder.
        if (QProcess::startDetached(plan.target, plan.arguments))
            return true;
        // A document that merely carries the executable mark (as every file of some
        // mounted drives does) still opens in its application.
        return plan.arguments.isEmpty() && QFileInfo(plan.target).isFile()
            && QDesktopServices::openUrl(QUrl::fromLocalFile(plan.target));
    }
    return false;
}

void setLaunchHook(LaunchHook hook)
{
    launchHook() = std::move(hook);
}

LaunchOutcome runLaunchPlan(const LaunchPlan &plan, const std::function<bool(const QString &text)> &confirm)
{
    if (plan.action == LaunchAction::None)
        return LaunchOutcome::Failed;
    if (plan.askFirst && !(confirm && confirm(plan.text)))
        return LaunchOutcome::Declined;
    return performLaunch(plan) ? LaunchOutcome::Launched : LaunchOutcome::Failed;
}
