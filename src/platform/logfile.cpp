#include "platform/logfile.h"

#include "platform/settingspaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcLogFileOnly, "larkspan.logfile")

namespace {

constexpr qint64 kLogFileLimit = 1024 * 1024;

QtMessageHandler g_previousHandler = nullptr;
QMutex g_logMutex;
QFile *g_logFile = nullptr;

const char *messageTypeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "info";
}

void writeToLogFile(QtMsgType type, const QString &text)
{
    const QMutexLocker lock(&g_logMutex);
    if (!g_logFile)
        return;
    // One line a message: a text with line breaks cannot pass for more entries.
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1String("\n    | "));
    const QByteArray entry = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' '
                             + messageTypeName(type) + ": " + line.toUtf8() + '\n';
    g_logFile->write(entry);
    g_logFile->flush();
}

void logFileHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    writeToLogFile(type, text);
    const bool fileOnly = context.category && qstrcmp(context.category, lcLogFileOnly().categoryName()) == 0;
    if (fileOnly && type != QtFatalMsg)
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

void installLogFile()
{
    if (g_logFile)
        return;
    const QString folder = logsDirectory();
    const QString path = folder + QStringLiteral("/larkspan.log");
    const QFileInfo info(path);
    // A link or anything but a plain file at the log's place is left alone:
    // the log never writes through it.
    if (!QDir().mkpath(folder) || info.isSymLink() || (info.exists() && !info.isFile()))
        return;
    auto *file = new QFile(path);
    const QIODevice::OpenMode mode =
        info.exists() && info.size() > kLogFileLimit ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append;
    if (!file->open(mode | QIODevice::Text)) {
        delete file;
        return;
    }
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        const QMutexLocker lock(&g_logMutex);
        g_logFile = file; // kept to the end of the process, as messages come until then
    }
    g_previousHandler = qInstallMessageHandler(logFileHandler);
}
