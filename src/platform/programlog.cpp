#include "platform/programlog.h"

#include "platform/privatefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>

Q_LOGGING_CATEGORY(larkLogFileOnly, "lark.logfile", QtInfoMsg)

namespace {

std::unique_ptr<QFile> g_programLogFile;
QtMessageHandler g_handlerBeforeLog = nullptr;

void writeToProgramLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_programLogFile && g_programLogFile->isOpen()) {
        g_programLogFile->write(qFormatLogMessage(type, context, text).toUtf8() + '\n');
        g_programLogFile->flush();
    }
    const bool fileOnly = context.category && std::strcmp(context.category, "lark.logfile") == 0;
    if ((!fileOnly || type == QtFatalMsg || !g_programLogFile) && g_handlerBeforeLog)
        g_handlerBeforeLog(type, context, text);
}

} // namespace

bool installProgramLog(const QString &path)
{
    removeProgramLog();
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto file = std::make_unique<QFile>(path);
    if (!openPrivateFileForWriting(*file, path))
        return false;
    g_programLogFile = std::move(file);
    g_handlerBeforeLog = qInstallMessageHandler(writeToProgramLog);
    return true;
}

void removeProgramLog()
{
    if (!g_programLogFile)
        return;
    qInstallMessageHandler(g_handlerBeforeLog);
    g_handlerBeforeLog = nullptr;
    g_programLogFile.reset();
}
