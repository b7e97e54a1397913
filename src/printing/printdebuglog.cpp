#include "printing/printdebuglog.h"

#include "platform/privatefile.h"
#include "platform/settingspaths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

QString PrintDebugLog::path()
{
    return logsDirectory() + QStringLiteral("/larkspan_print.log");
}

bool PrintDebugLog::open(const QString &path)
{
    close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!openPrivateFileForWriting(m_file, path))
        return false;
    writeLine(QStringLiteral("=== Larkspan print debug \u2014 %1 ===")
                  .arg(QDateTime::currentDateTime().toString(Qt::ISODate)));
    return true;
}

void PrintDebugLog::writeLine(const QString &line)
{
    if (!m_file.isOpen())
        return;
    m_file.write(line.toUtf8());
    m_file.write("\n");
    m_file.flush();
}

void PrintDebugLog::close()
{
    if (m_file.isOpen())
        m_file.close();
}
