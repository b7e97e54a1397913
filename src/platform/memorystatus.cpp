#include "platform/memorystatus.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <psapi.h>
#endif

namespace {

// The values in bytes of the named "Key:   123 kB" lines of a /proc file; a
// name whose line is missing or unreadable is absent from the answer.
QHash<QByteArray, quint64> readKilobyteLines(const QString &path, std::initializer_list<QByteArray> names)
{
    QHash<QByteArray, quint64> values;
    QFile file(path);
    // /proc files report a size of 0, so read them to the end rather than by size.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray key = line.left(colon);
        if (std::find(names.begin(), names.end(), key) == names.end() || values.contains(key))
            continue;
        QByteArray rest = line.mid(colon + 1).trimmed();
        if (!rest.endsWith(" kB"))
            continue;
        bool ok = false;
        const quint64 kilobytes = rest.chopped(3).trimmed().toULongLong(&ok);
        if (ok)
            values.insert(key, kilobytes * 1024);
    }
    return values;
}

} // namespace

bool readSystemMemoryStatus(const QString &meminfoPath, SystemMemoryStatus *status)
{
    const QHash<QByteArray, quint64> values = readKilobyteLines(meminfoPath, {"MemTotal", "MemAvailable"});
    if (!values.contains("MemTotal") || !values.contains("MemAvailable") || values.value("MemTotal") == 0)
        return false;
    const quint64 total = values.value("MemTotal");
    const quint64 available = qMin(values.value("MemAvailable"), total);
    if (status) {
        status->totalBytes = total;
        status->availableBytes = available;
        status->loadPercent = int(std::lround(100.0 * (1.0 - double(available) / double(total))));
    }
    return true;
}

bool readProcessMemoryStatus(const QString &statusPath, ProcessMemoryStatus *status)
{
    const QHash<QByteArray, quint64> values = readKilobyteLines(statusPath, {"VmRSS", "VmHWM"});
    if (!values.contains("VmRSS") || !values.contains("VmHWM"))
        return false;
    if (status) {
        status->workingSetBytes = values.value("VmRSS");
        status->peakWorkingSetBytes = values.value("VmHWM");
    }
    return true;
}

bool querySystemMemoryStatus(SystemMemoryStatus *status)
{
#ifdef Q_OS_WIN
    MEMORYSTATUSEX memory{};
    memory.dwLength = sizeof memory;
    if (!GlobalMemoryStatusEx(&memory))
        return false;
    if (status) {
        status->totalBytes = memory.ullTotalPhys;
        status->availableBytes = memory.ullAvailPhys;
        status->loadPercent = int(memory.dwMemoryLoad);
    }
    return true;
#else
    return readSystemMemoryStatus(QStringLiteral("/proc/meminfo"), status);
#endif
}

bool queryProcessMemoryStatus(ProcessMemoryStatus *status)
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters{};
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return false;
    if (status) {
        status->workingSetBytes = counters.WorkingSetSize;
        status->peakWorkingSetBytes = counters.PeakWorkingSetSize;
    }
    return true;
#else
    return readProcessMemoryStatus(QStringLiteral("/proc/self/status"), status);
#endif
}
