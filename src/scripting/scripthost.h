#pragma once

class QString;

// What scripts need of the program around them that the headless engine
// cannot do itself: show a line in the script log, ask the user whether a
// document's scripts may run (and, as the script API grows, dialogs, links,
// programs and file windows). The main window installs one host for the
// process; tests install a fake. Without a host, log lines are dropped and
// every question is answered no.
class ScriptHost
{
public:
    virtual ~ScriptHost();

    virtual void appendLogLine(const QString &line) = 0;
    // Asks whether the scripts of the document at filePath (empty for a
    // document without a file) may run; activeScripts is how many it holds.
    // True only for an explicit yes.
    virtual bool allowDocumentScripts(int activeScripts, const QString &filePath) = 0;
    // Asks the user whether a script may do what text (rich text) says, under
    // title; No is the default answer. True only for an explicit yes.
    virtual bool confirmScriptAction(const QString &title, const QString &text);
    // Hands a web or mail link to the desktop.
    virtual bool openLink(const QString &link);
    // Whether the user lets scripts start programs at all (the option of
    // Tools > Options > Scripting).
    virtual bool scriptProcessLaunchAllowed() const;

    // The installed host, or null.
    static ScriptHost *instance();
    // Installs host (null removes it). The caller keeps ownership and removes
    // it before it goes away.
    static void setInstance(ScriptHost *host);
    // Clears the instance only when it is still host.
    static void removeInstance(ScriptHost *host);

    // A line for the script log of the installed host; dropped without one.
    static void log(const QString &line);
};
