#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class MainWindow;
class QSettings;
class SingleInstanceChannel;

// What the command line asks for.
struct StartupCommandLine
{
    // "--gen-templates OUT [LANG]": write the starter templates and exit.
    bool generateTemplates = false;
    QString templateOutputFolder;
    QString templateLanguage; // empty when none was given
    // Otherwise the first argument, if any: the document to open.
    QString documentPath;
};

// `arguments` without the program name. "--gen-templates" counts (exact, at any
// position, first occurrence) only when at least one argument follows it.
StartupCommandLine parseStartupCommandLine(const QStringList &arguments);

// The path as an absolute, cleaned path (empty stays empty): a second instance's
// working directory is not the first one's.
QString absoluteDocumentPath(const QString &path);

// Which files open when no path is given (0 none, 1 last file, 2 active files,
// 3 start-up files): "Options/StartupMode", or the two older booleans when that key
// is missing.
int startupMode(const QSettings &mainSettings);

// The files to open for that mode, read from the list file, unquoted; entries that
// are empty or name no existing file are skipped.
QStringList startupFilesToOpen(const QSettings &mainSettings, const QSettings &listSettings);

// The 250 ms poll of the first instance: takes at most one waiting message, brings
// the window forward and opens its path.
void pollSingleInstanceChannel(SingleInstanceChannel &channel, MainWindow &window);

// The application font: the Windows UI family (or its stand-in) at 8 points, with
// the installed fonts that cover Chinese, Japanese and Korean behind it.
QFont startupApplicationFont();

// The one line told on stderr when no window can be opened: which display was
// tried (from the platform list Qt was given, empty for its default, and the
// DISPLAY and WAYLAND_DISPLAY values) and how to get one.
QString noDisplayMessage(const QString &platforms, const QString &display, const QString &waylandDisplay);

// The whole start of the program after the crash handler is in place; returns the
// process exit code.
int runLarkspan(int argc, char **argv);
