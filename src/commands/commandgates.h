#pragma once

#include "commands/commandtable.h"
#include "model/larkgid.h"

#include <QList>

class LarkModel;

// What the two gates of the dispatcher look at: the view the command acts on (the
// focused view of the active view panel, else its current view) and the document
// of the active file window.
struct CommandGateInput
{
    bool hasActingView = false;
    bool readOnly = false;           // the acting view's read-only flag
    QList<LarkGid> selected;         // the acting view's selected items
    LarkGid current = 0;             // its current item, 0 for none
    const LarkModel *model = nullptr; // null without an active file window
};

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
CommandGate checkCommandGates(CommandId id, const CommandGateInput &input);

// True when one of `items` (or, with `withSubtrees`, one of their descendants) is
// locked. Unknown gids are skipped. The descendants are found by walking the outline
// chain after each item while the walked items' parents belong to its subtree, so
// the cost follows the size of the affected subtrees, not of the document; every
// walk is bounded by the number of items.
bool anyAffectedItemLocked(const LarkModel &model, const QList<LarkGid> &items, bool withSubtrees);
