#pragma once

#include "model/larkgid.h"
#include "platform/launcher.h"

#include <QString>
#include <QStringList>

class LarkDocument;
class LarkModel;
struct LaunchEntry;

// What a launch tool makes of an item. A tool's command is split into its program
// and arguments before anything of the document goes into it, and each value goes
// into the piece that names it, so no value can add, split or drop an argument or
// change the program. Where the document's value is the whole command, it is one
// target (a file, a folder or an address), never split.

struct LaunchCommand
{
    // One target named whole; else a program and its arguments.
    bool whole = false;
    QString target;
    QString program;
    QStringList arguments;
    // What would run came from the document, not from the tool as the user wrote it.
    bool namedByDocument = false;

    bool isEmpty() const { return whole ? target.isEmpty() : program.isEmpty(); }
    // The target, or the program and its arguments, for messages.
    QString text() const;
    LaunchPlan plan() const;
};

// The folder whose name, trimmed, equals the trimmed name ignoring case (the lowest
// gid when several do); 0 for none or an empty name.
LarkGid findFolderGidByName(const LarkModel &model, const QString &name);

// The item's value in the named folder as text, empty without one; folder, when
// given, gets that folder's gid (0 when there is no such folder).
QString folderValueText(const LarkDocument *document, LarkGid item, const QString &folderName,
                        LarkGid *folder = nullptr);

// Every "<Folder Name>" of the text for which the item has a value becomes that
// value; the others, and "<launch-string>", stay as typed. Inserted values are not
// searched again.
void expandFolderTokens(QString &text, const LarkDocument *document, LarkGid item);

// The command of the tool for the item. ok is set to whether one was built: not
// without a document and an item of it; by double-click only for tools with a
// folder in which the item has a value and that allow it; never for a missing
// folder, a tool based on a folder where the item has no value, or a value without
// the tool's Contains text.
LaunchCommand buildLaunchCommand(const LaunchEntry &tool, const LarkDocument *document, LarkGid item,
                                 bool fromDoubleClick, bool *ok = nullptr);

// The tool's command as the user wrote it, with no item: an existing file or
// folder or an address as a whole, else its program and arguments.
LaunchCommand toolOwnCommand(const QString &command);

// True when the text names an existing file or folder, when its program part does,
// or when it is an address of an allowed scheme.
bool looksLaunchable(const QString &text);
