#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// One input of a script's form: its label, its kind ("number", "checkbox",
// "combo" or anything else for a line of text), its starting value (a bool,
// a double or a text; invalid for none) and a combo box's choices.
struct ScriptFormField
{
    QString label;
    QString type;
    QVariant initial;
    QStringList choices;
};

// What a script reads of one notepad: the folders of its columns in column
// order, the folders whose items it shows and the top-level items its view
// lists.
struct ScriptNotepadLists
{
    QList<LarkGid> columns;
    QList<LarkGid> folders;
    QList<LarkGid> topLevelItems;
};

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

    // ---- a script's own dialogs -------------------------------------------------------
    // Each is modal for the whole application, has no parent window and
    // returns once the user closed it. Without dialogs (a host that does not
    // show them) every one answers as if cancelled.
    enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class MessageAnswer { Ok, Cancel, Yes, No };
    enum class FileMode { Open, Save, Directory };
    // A message under "Larkspan Rule" with OK.
    virtual void showScriptMessage(const QString &text);
    // A question under "Larkspan Rule": true only for Yes.
    virtual bool askScriptYesNo(const QString &prompt);
    // A line of text under "Larkspan Rule", as typed; none when cancelled.
    virtual std::optional<QString> askScriptText(const QString &prompt, const QString &initial);
    // A message under title with a set of buttons; Cancel also when the box
    // was closed some other way.
    virtual MessageAnswer showScriptMessageBox(const QString &text, const QString &title, MessageButtons buttons);
    // A path chosen in a file dialog; empty when cancelled.
    virtual QString chooseScriptFile(const QString &title, const QString &filter, FileMode mode);
    // The values of a form (a double, a bool or a text per field, in field
    // order); none when cancelled.
    virtual std::optional<QVariantList> fillScriptForm(const QString &title, const QList<ScriptFormField> &fields);
    // The chosen entries of a list: the selected ones with multiSelect, else
    // the current one (none: an empty list); none when cancelled.
    virtual std::optional<QStringList> pickFromScriptList(const QString &title, const QStringList &entries,
                                                          bool multiSelect);

    // ---- file windows -----------------------------------------------------------------
    // What scripts reach of the main window's file windows. Without a main
    // window (a host that has none) there are no files and nothing happens.
    // The titles of the file windows, in the order they were made.
    virtual QStringList scriptFileTitles();
    // Opens path as File > Open would (or activates its window); true when
    // there is a main window, whatever came of the opening.
    virtual bool openScriptFile(const QString &path);
    // File > New; true when there is a main window.
    virtual bool newScriptFile();
    // Activates the first file window whose title holds text, ignoring
    // case; true when one did.
    virtual bool changeScriptFile(const QString &text);
    // Asks the active file window to close once no script runs any more;
    // true when there is an active file window.
    virtual bool closeActiveScriptFile();
    // The current notepad tab of the active file window (-1 for none); none
    // without an active file window.
    virtual std::optional<int> activeNotepadIndex();
    // The names of the active file window's open notepads, in tab order.
    virtual QStringList activeNotepadNames();
    // The lists of the active file window's open notepad index; none
    // without an active file window or outside its open notepads.
    virtual std::optional<ScriptNotepadLists> activeNotepadLists(int index);
    // A new notepad named name after the active file window's open notepads:
    // its index, -1 without an active file window. Its tab shows, and the
    // notepads are saved, once no script runs any more.
    virtual int createActiveNotepad(const QString &name);
    // A column for folder at the end of open notepad index unless one shows
    // it already; removing takes every column of folder. Out of range or
    // without an active file window: nothing. Shown and saved as above.
    virtual void addActiveNotepadColumn(int index, LarkGid folder);
    virtual void removeActiveNotepadColumns(int index, LarkGid folder);
    // Makes item current in the current view of the active file window's
    // current notepad; true when there is such a view.
    virtual bool showItemInActiveView(LarkGid item);

    // The installed host, or null.
    static ScriptHost *instance();
    // Installs host (null removes it). The caller keeps ownership and removes
    // it before it goes away.
    static void setInstance(ScriptHost *host);
    // Clears the instance only when it is still host.
    static void removeInstance(ScriptHost *host);

    // A line for the script log of the installed host; dropped without one.
    // What a script wrote cannot flood the log or pass for lines of its own:
    // the text is cut at MaxLogText characters (saying so), and every line
    // after its first is marked with ContinuationMark; past MaxLogLines lines
    // the rest is cut too.
    static void log(const QString &line);
    static constexpr int MaxLogText = 8000;
    static constexpr int MaxLogLines = 40;
    static constexpr const char16_t *ContinuationMark = u"↳ ";
    // The text as log() hands it to the host.
    static QString logEntry(const QString &text);
    // text, or its first maxLength characters followed by a note of how long
    // it was.
    static QString clipped(const QString &text, int maxLength);
};
