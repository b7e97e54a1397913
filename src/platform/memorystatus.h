#pragma once

#include <QString>
#include <QtGlobal>

// How much memory the machine has and how much this process uses, for the
// usage report. Each query answers false when the figures cannot be had, and
// the caller leaves them out.

struct SystemMemoryStatus {
    quint64 totalBytes = 0;
    quint64 availableBytes = 0;
    int loadPercent = 0; // round(100 × (1 − available ÷ total))
};

struct ProcessMemoryStatus {
    quint64 workingSetBytes = 0;
    quint64 peakWorkingSetBytes = 0;
};

// The machine's physical memory now.
bool querySystemMemoryStatus(SystemMemoryStatus *status);
// This process's resident memory and its peak.
bool queryProcessMemoryStatus(ProcessMemoryStatus *status);

// The readers behind the queries on Linux, taking the file so that tests can
// hand in their own: "MemTotal" and "MemAvailable" of a meminfo file, and
// "VmRSS" and "VmHWM" of a process status file. A file that cannot be read, a
// missing line or a total of 0 answers false.
bool readSystemMemoryStatus(const QString &meminfoPath, SystemMemoryStatus *status);
bool readProcessMemoryStatus(const QString &statusPath, ProcessMemoryStatus *status);
