/*
 * Tests that leaving the program really ends its process, using one executable in two roles.
 * Started normally, it runs the test, which prepares a settings file in a temporary home and
 * starts itself again under xvfb-run. Environment variables tell that second process to act as the
 * child: it shows a main window, triggers a command and reports on standard error. The parent
 * reads "exiting" to start timing, then checks the exit code, the "left with 0" line and the
 * settings the child wrote.
 */
#include "app/mainwindow.h"
#include "platform/settingspaths.h"

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Whether this variable is set picks the role in main(); its value is not read.
const char kChildVariable[] = "LARK_EXIT_TEST_CHILD";
// The command the child leaves by when not File > Exit.
const char kCommandVariable[] = "LARK_EXIT_TEST_COMMAND";

// The child: a real main window on a real (virtual) display, left by File > Exit.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Larkspan"));
    // Set before the window is built. The parent prepares and later reads
    // data/Larkspan/larkspan.ini in its temporary home, so both must mean the same file.
    settingsFilePath() = settingsDirectory() + QStringLiteral("/larkspan.ini");
    MainWindow window;
    window.show();
    // An unset variable reads as 0, which selects the File > Exit route below.
    const int command = qEnvironmentVariableIntValue(kCommandVariable);
    if (command) {
        // Answers the message the command shows (the language change says it closes).
        auto *answer = new QTimer(&window);
        // A repeating timer can answer while a modal dialog runs its own event loop and trigger()
        // has not yet returned. Ticks without an active modal dialog do nothing.
        QObject::connect(answer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                std::fprintf(stderr, "message \"%s\"\n", qPrintable(box->windowTitle()));
                std::fflush(stderr);
                box->accept();
            }
        });
        answer->start(20);
        QTimer::singleShot(0, &window, [&window, command] {
            if (!QTest::qWaitForWindowExposed(&window, 5000))
                std::fprintf(stderr, "window not exposed\n");
            // Printed after the wait for the window and before the command, so the parent's time
            // limit covers the way out and not the start.
            std::fprintf(stderr, "exiting\n");
            std::fflush(stderr);
            window.commandAction(command)->trigger();
        });
        const int status = app.exec();
        std::fprintf(stderr, "left with %d\n", status);
        return status;
    }
    QTimer::singleShot(0, &window, [&window] {
        const bool active = QTest::qWaitForWindowActive(&window, 5000);
        std::fprintf(stderr, "exiting\n");
        std::fflush(stderr);
        // Alt+X is File > Exit's key; without keyboard focus choose the menu entry.
        if (active)
            QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
        else
            window.commandAction(1012)->trigger();
    });
    const int status = app.exec();
    // Reached only when the event loop ended: a window hidden in the tray would keep it.
    std::fprintf(stderr, "left with %d\n", status);
    return status;
}

} // namespace

class TestExit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
};

void TestExit::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("tray");
    QTest::addColumn<int>("command"); // 0: File > Exit
    QTest::newRow("plain") << false << 0;
    QTest::newRow("close to tray") << true << 0;
    // View > Language > Deutsch stores the language and ends the program, tray or not.
    QTest::newRow("language change") << true << 9116;
}

void TestExit::exitEndsTheProgram()
{
    QFETCH(bool, tray);
    QFETCH(int, command);
    // Without a virtual display the child cannot be run, so the test is skipped and not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        QSKIP("xvfb-run is not installed");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString configDir = home.filePath(QStringLiteral("data/Larkspan"));
    QVERIFY(QDir().mkpath(configDir));
    const QString ini = configDir + QStringLiteral("/larkspan.ini");
    // The options must be on disk before the child starts, hence the explicit sync and status
    // check.
    if (tray) {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Options/CloseToTray"), QStringLiteral("true"));
        s.setValue(QStringLiteral("Options/ShowTrayIcon"), QStringLiteral("true"));
        s.sync();
        QCOMPARE(s.status(), QSettings::NoError);
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    if (command)
        env.insert(QString::fromLatin1(kCommandVariable), QString::number(command));
    // These directories keep the child away from the settings of the user running the test.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // With -a, xvfb-run picks a free display number. The program it runs is this same executable.
    child.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24"),
                                             QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForStarted());

    // Wait for the child to choose Exit, then time the way out.
    QByteArray err;
    QElapsedTimer clock;
    clock.start();
    // Output is collected because the word may arrive in pieces. The loop also ends after 30
    // seconds or when the child has gone.
    while (!err.contains("exiting") && clock.elapsed() < 30000 && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(100);
        err += child.readAllStandardError();
    }
    QVERIFY2(err.contains("exiting"), err.constData());
    clock.restart();
    // The child may already be gone: waitForFinished() says false for a finished process.
    const bool finished = child.state() == QProcess::NotRunning || child.waitForFinished(2000);
    const qint64 took = clock.elapsed();
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    // Fetches what came after the loop, which normally includes the "left with" line.
    err += child.readAllStandardError();
    QVERIFY2(finished, qPrintable(QStringLiteral("still running after %1 ms: %2").arg(took).arg(QString::fromLocal8Bit(err))));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(err.contains("left with 0"), err.constData());
    QCOMPARE(child.exitCode(), 0);

    // The parent wrote nothing but Options keys, so a MainWindow group shows that the child saved
    // its window state while leaving.
    const QSettings written(ini, QSettings::IniFormat);
    QVERIFY2(written.childGroups().contains(QStringLiteral("MainWindow")), qPrintable(ini));
    QVERIFY(written.contains(QStringLiteral("MainWindow/Width")));
    if (command) {
        QVERIFY2(err.contains("message \"Translation\""), err.constData());
        QCOMPARE(written.value(QStringLiteral("Options/Language")).toString(), QStringLiteral("de"));
    }
}

int main(int argc, char **argv)
{
    // Decided before a QApplication exists, since runChild() makes its own and a process can have
    // just one.
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestExit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exit.moc"
