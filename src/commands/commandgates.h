#pragma once

#include "commands/commandtable.h"
#include "model/itemwalks.h"
#include "model/larkgid.h"

#include <QList>
#include <QString>

class LarkDocument;
class LarkFileWindow;
class LarkGridCore;
class LarkModel;
class LarkViewPanel;

// Everything a command acts on, worked out once per dispatch: the view it acts on (the
// focused view of the active view panel, else its current view), that view's
// selection, current item and read-only flag, and the document of the active file
// window. The gates read it, and so do the handlers that take it. The pointers are
// null where there is no such thing; they stay valid only while the command runs.
struct CommandContext
{
    bool hasActingView = false;
    bool readOnly = false;            // the acting view's read-only flag
    QList<LarkGid> selected;          // the acting view's selected items
    LarkGid current = 0;              // its current item, 0 for none
    bool currentLocked = false;       // the current item is locked
    const LarkModel *model = nullptr; // null without an active file window

    LarkFileWindow *window = nullptr;
    LarkDocument *document = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkGridCore *view = nullptr;
};
// The gates' older name for the same record.
using CommandGateInput = CommandContext;

enum class CommandGate {
    Pass,
    ReadOnly, // an editing command in a read-only view
    Locked,   // a command that would touch a locked item
};

// Editing commands refused while the acting view is read-only.
bool isReadOnlyGatedCommand(CommandId id);
// Commands refused when an item they affect is locked. IT_LOCK is never among
// them, so a locked item can always be unlocked.
bool isLockCheckedCommand(CommandId id);
// Cut and delete take the whole subtree of each affected item with them.
bool commandAffectsSubtrees(CommandId id);

// The verdict of both gates for one id. Without an acting view both pass; without a
// model the lock gate passes.
CommandGate checkCommandGates(CommandId id, const CommandContext &context);

// The status-bar text of a gate's refusal, in the interface language; empty for
// CommandGate::Pass. Every command that refuses for the same reason says it this way.
QString commandGateRefusal(CommandGate gate);
