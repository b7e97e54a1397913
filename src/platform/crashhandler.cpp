#include "platform/crashhandler.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Everything the handler needs is prepared at install time in fixed buffers: a
// signal handler may not allocate, take locks or call into Qt.
constexpr size_t kPathMax = 1024;
char g_crashFolder[kPathMax];   // ".../Larkspan/crashes"
char g_pendingFile[kPathMax];   // ".../Larkspan/crashes-pending.txt"
long g_utcOffsetSeconds = 0;    // local time = UTC + offset, taken at install
std::atomic_flag g_handling = ATOMIC_FLAG_INIT;
bool g_installed = false;

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// An alternate stack lets the handler run after a stack overflow.
alignas(16) char g_altStack[64 * 1024];

bool copyPath(char *dest, const QByteArray &src)
{
    if (size_t(src.size()) + 1 > kPathMax)
        return false;
    std::memcpy(dest, src.constData(), size_t(src.size()));
    dest[src.size()] = 0;
    return true;
}

// --- async-signal-safe text building -------------------------------------------

struct Buf
{
    char *data;
    size_t cap;
    size_t len = 0;
    bool overflow = false;

    void put(const char *s)
    {
        while (*s) {
            if (len + 1 >= cap) {
                overflow = true;
                break;
            }
            data[len++] = *s++;
        }
        data[len] = 0;
    }
    void putUnsigned(unsigned long long v, int minDigits = 1, int base = 10)
    {
        char tmp[32];
        int n = 0;
        do {
            const unsigned digit = unsigned(v % unsigned(base));
            tmp[n++] = char(digit < 10 ? '0' + digit : 'a' + digit - 10);
            v /= unsigned(base);
        } while (v && n < 31);
        while (n < minDigits && n < 31)
            tmp[n++] = '0';
        char out[32];
        for (int i = 0; i < n; ++i)
            out[i] = tmp[n - 1 - i];
        out[n] = 0;
        put(out);
    }
};

void writeAll(int fd, const char *s, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, s, n);
        if (w <= 0)
            return;
        s += w;
        n -= size_t(w);
    }
}

void writeText(int fd, const char *s)
{
    writeAll(fd, s, std::strlen(s));
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGABRT: return "SIGABRT (abort)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGFPE: return "SIGFPE (arithmetic error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    default: return "unknown signal";
    }
}

// Civil date from days since 1970-01-01 (Howard Hinnant's algorithm): localtime()
// is not safe inside a signal handler.
void civilFromDays(long long z, int &y, unsigned &m, unsigned &d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = int(yy + (m <= 2 ? 1 : 0));
}

// mkdir -p: the data folder itself may not exist yet on a fresh account.
void makePath(const char *path)
{
    char partial[kPathMax];
    size_t i = 0;
    for (; path[i] && i + 1 < kPathMax; ++i) {
        if (path[i] == '/' && i > 0) {
            partial[i] = 0;
            ::mkdir(partial, 0700); // an existing folder is used as it is
        }
        partial[i] = path[i];
    }
    partial[i] = 0;
    ::mkdir(partial, 0700);
}

void crashSignalHandler(int sig, siginfo_t *info, void *)
{
    if (g_handling.test_and_set()) {
        // Another thread is writing the report: let it finish; it ends the process.
        for (int i = 0; i < 100; ++i) {
            struct timespec pause = {0, 100 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    } else {
        makePath(g_crashFolder);

        const long long local = (long long)::time(nullptr) + g_utcOffsetSeconds;
        long long days = local / 86400;
        long long secs = local % 86400;
        if (secs < 0) {
            secs += 86400;
            --days;
        }
        int year;
        unsigned month, day;
        civilFromDays(days, year, month, day);

        char pathData[kPathMax + 64];
        Buf path{pathData, sizeof pathData};
        path.put(g_crashFolder);
        path.put("/crash-");
        path.putUnsigned((unsigned long long)year, 4);
        path.putUnsigned(month, 2);
        path.putUnsigned(day, 2);
        path.put("-");
        path.putUnsigned((unsigned long long)(secs / 3600), 2);
        path.putUnsigned((unsigned long long)(secs / 60 % 60), 2);
        path.putUnsigned((unsigned long long)(secs % 60), 2);
        path.put("-");
        path.putUnsigned((unsigned long long)::getpid());
        path.put(".dmp");

        const int fd = path.overflow ? -1 : ::open(path.data, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            char lineData[512];
            Buf line{lineData, sizeof lineData};
            line.put("Larkspan crash report\nsignal: ");
            line.putUnsigned((unsigned long long)sig);
            line.put(" ");
            line.put(signalName(sig));
            line.put("\naddress: 0x");
            line.putUnsigned((unsigned long long)(info ? (uintptr_t)info->si_addr : 0), 1, 16);
            line.put("\ncode: ");
            line.putUnsigned((unsigned long long)(info ? (unsigned)info->si_code : 0));
            line.put("\nprocess: ");
            line.putUnsigned((unsigned long long)::getpid());
            line.put("\n\nbacktrace:\n");
            writeText(fd, line.data);

            void *frames[64];
            const int count = ::backtrace(frames, 64);
            ::backtrace_symbols_fd(frames, count, fd);
            ::close(fd);

            // The marker tells the next start which reports to announce.
            const int marker = ::open(g_pendingFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (marker >= 0) {
                writeText(marker, path.data);
                writeText(marker, "\n");
                ::close(marker);
            }

            char msgData[kPathMax + 256];
            Buf msg{msgData, sizeof msgData};
            msg.put("Larkspan has encountered an unexpected error and must close.\n\n"
                    "A crash report was saved to:\n");
            msg.put(path.data);
            msg.put("\n\nPlease send this file to the developer.\n");
            writeText(STDERR_FILENO, msg.data);
        }
    }

    // End the process by the same signal: the default action, re-raised. The signal
    // is blocked while the handler runs, so it is delivered when the handler returns.
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
}

} // namespace

QString crashReportFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::fromNativeSeparators(base) + QStringLiteral("/Larkspan/crashes");
}

static QString pendingFilePath()
{
    const QString folder = crashReportFolder();
    return folder.left(folder.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/crashes-pending.txt");
}

void installCrashHandler()
{
    if (g_installed)
        return;
    const QString folder = crashReportFolder();
    const QByteArray crash = QFile::encodeName(folder);
    const QByteArray pending = QFile::encodeName(pendingFilePath());
    if (!copyPath(g_crashFolder, crash) || !copyPath(g_pendingFile, pending))
        return; // a path too long for the buffers: no reports rather than truncated ones

    const time_t now = ::time(nullptr);
    struct tm local;
    if (::localtime_r(&now, &local))
        g_utcOffsetSeconds = local.tm_gmtoff;

    // The first backtrace() call loads the unwinder, which allocates: do it now.
    void *warm[2];
    ::backtrace(warm, 2);

    stack_t ss;
    std::memset(&ss, 0, sizeof ss);
    ss.ss_sp = g_altStack;
    ss.ss_size = sizeof g_altStack;
    ::sigaltstack(&ss, nullptr);

    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = crashSignalHandler;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals)
        ::sigaction(sig, &sa, nullptr);
    g_installed = true;
}

QStringList takeUnannouncedCrashReports()
{
    QFile marker(pendingFilePath());
    if (!marker.exists() || !marker.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = marker.readAll();
    marker.close();
    marker.remove();
    QStringList reports;
    for (const QByteArray &line : data.split('\n')) {
        const QString path = QFile::decodeName(line.trimmed());
        if (!path.isEmpty() && QFile::exists(path))
            reports.append(path);
    }
    return reports;
}
