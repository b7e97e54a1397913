#include "platform/qtenvironment.h"

#include <QtGlobal>

void preparePlatformEnvironment()
{
#ifdef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:darkmode=0");
#endif
}
