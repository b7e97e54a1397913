#pragma once

// A second program on the same file. A test program starts itself again with
// LARK_PEER naming what the peer is to do; its main() hands over to the peer
// before any test runs. The peer prints what it found on its standard output.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

namespace peer {

inline constexpr char kVariable[] = "LARK_PEER";

// What any SQLite program (the shell, a backup tool) does with a file: open
// it, count the items, close it. Prints the count; 1 when it could not.
inline int readItemCount(const char *path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return 1;
    }
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM items", -1, &st, nullptr);
    if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        std::printf("%lld\n", static_cast<long long>(sqlite3_column_int64(st, 0)));
    else
        rc = SQLITE_ERROR;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 1;
}

struct Result
{
    int exitCode = -1;
    QString output;
};

// Runs this test program again as a peer doing mode with arguments, and waits
// for it to end.
inline Result run(const QString &mode, const QStringList &arguments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kVariable), mode);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    Result result;
    if (!child.waitForStarted() || !child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        return result;
    }
    result.output = QString::fromUtf8(child.readAllStandardOutput());
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return result;
}

} // namespace peer
