#include "platform/larkauth/helperprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <unistd.h>
#endif

namespace {

// The exit code that Windows reports for a process that has not ended yet; the
// same value stands for it here so that callers see one code on every system.
constexpr quint32 stillActiveCode = 259;

#ifndef Q_OS_WIN
QString canonicalFolder(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}
#endif

} // namespace

bool isProcessElevated()
{
#ifdef Q_OS_WIN
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool queried = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
    CloseHandle(token);
    return queried && elevation.TokenIsElevated != 0;
#else
    return geteuid() == 0;
#endif
}

QString mainProgramFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("larkspan.exe");
#else
    return QStringLiteral("larkspan");
#endif
}

QString resolveHelperProgram(const QString &program)
{
    if (program.isEmpty())
        return {};
#ifdef Q_OS_WIN
    if (program.compare(QLatin1String("powershell.exe"), Qt::CaseInsensitive) == 0) {
        wchar_t folder[MAX_PATH];
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            return {};
        return QString::fromWCharArray(folder, int(length))
            + QStringLiteral("\\WindowsPowerShell\\v1.0\\powershell.exe");
    }
    return QFileInfo(program).isAbsolute() ? program : QString();
#else
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).isAbsolute() ? program : QString();
    const QString ownFolder = canonicalFolder(QCoreApplication::applicationDirPath());
    const QString currentFolder = canonicalFolder(QDir::currentPath());
    const QStringList entries = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        // A relative entry means a folder below wherever the helper was started.
        if (QDir::isRelativePath(entry))
            continue;
        const QString folder = canonicalFolder(entry);
        if (folder.isEmpty() || folder == ownFolder || folder == currentFolder)
            continue;
        const QFileInfo candidate(folder + QLatin1Char('/') + program);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.filePath();
    }
    return {};
#endif
}

bool runHiddenCommand(const QString &program, const QStringList &arguments, quint32 *exitCode, int timeoutMs)
{
    const QString path = resolveHelperProgram(program);
    if (path.isEmpty())
        return false;

    // Held on the heap: destroying a QProcess kills a child that still runs, and
    // one that outlives its wait must be left alone.
    auto *process = new QProcess;
    process->setProgram(path);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    process->setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *args) {
        args->flags |= CREATE_NO_WINDOW;
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
    });
#endif
    process->start(QIODevice::NotOpen);
    if (!process->waitForStarted(timeoutMs)) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(timeoutMs) && process->state() != QProcess::NotRunning) {
        if (exitCode)
            *exitCode = stillActiveCode;
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return false;
    }
    const bool normalExit = process->exitStatus() == QProcess::NormalExit;
    const quint32 code = quint32(process->exitCode());
    delete process;
    if (exitCode)
        *exitCode = code;
    return normalExit && code == 0;
}
