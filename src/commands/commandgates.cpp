#include "commands/commandgates.h"

#include "model/larkmodel.h"

#include <QSet>

namespace {

bool isExtendedPaste(CommandId id)
{
    switch (id) {
    case 5031: case 5038: case 5039: case 5040: case 5043: case 5044: case 5045: case 5046:
        return true;
    default:
        return false;
    }
}

constexpr CommandId kCut = 1152;
constexpr CommandId kPaste = 1154;
constexpr CommandId kDelete = 1157;
constexpr CommandId kPasteSpecial = 1180;
constexpr CommandId kSplit = 1329;
constexpr CommandId kJoin = 1330;

} // namespace

bool isReadOnlyGatedCommand(CommandId id)
{
    if (id == kCut || id == kPaste || id == kDelete || id == kPasteSpecial || id == kSplit || id == kJoin)
        return true;
    // The item range holds the add and move commands; the show/hide commands in
    // its middle change nothing stored.
    if ((id >= 1301 && id <= 1305) || (id >= 1312 && id <= 1319))
        return true;
    // Every column command but showing the column list.
    if (id >= 2521 && id <= 2550)
        return true;
    return isExtendedPaste(id);
}

bool isLockCheckedCommand(CommandId id)
{
    if (id >= 1301 && id <= 1319)
        return true;
    return id == kSplit || id == kJoin || id == kCut || id == kDelete || id == kPaste || id == kPasteSpecial
        || isExtendedPaste(id);
}

bool commandAffectsSubtrees(CommandId id)
{
    return id == kCut || id == kDelete;
}

bool anyAffectedItemLocked(const LarkModel &model, const QList<LarkGid> &items, bool withSubtrees)
{
    for (LarkGid gid : items)
        if (const LarkNode *node = model.item(gid); node && node->locked)
            return true;
    if (!withSubtrees)
        return false;

    // A selected item met inside an earlier item's subtree needs no walk of its own.
    QSet<LarkGid> pending;
    if (items.size() > 1)
        pending = QSet<LarkGid>(items.cbegin(), items.cend());
    const qsizetype bound = model.items.size() + 1;
    QList<LarkGid> path; // the walked item's ancestors inside the subtree, root first
    for (LarkGid root : items) {
        const LarkNode *node = model.item(root);
        if (!node || (items.size() > 1 && !pending.remove(root)))
            continue;
        // Descendants follow their ancestor in the outline chain; the run ends at the
        // first item whose parent is not the root or an ancestor met on the way down.
        path = {root};
        const LarkNode *cur = node;
        for (qsizetype steps = 0; steps < bound; ++steps) {
            const LarkNode *next = model.item(cur->nex);
            if (!next || next->gid == root)
                break;
            while (!path.isEmpty() && path.constLast() != next->par)
                path.removeLast();
            if (path.isEmpty())
                break;
            if (next->locked)
                return true;
            if (!pending.isEmpty())
                pending.remove(next->gid);
            path.append(next->gid);
            cur = next;
        }
    }
    return false;
}

CommandGate checkCommandGates(CommandId id, const CommandGateInput &input)
{
    if (!input.hasActingView)
        return CommandGate::Pass;
    if (input.readOnly && isReadOnlyGatedCommand(id))
        return CommandGate::ReadOnly;
    if (!input.model || !isLockCheckedCommand(id))
        return CommandGate::Pass;
    QList<LarkGid> affected = input.selected;
    if (affected.isEmpty() && input.current != 0)
        affected.append(input.current);
    return anyAffectedItemLocked(*input.model, affected, commandAffectsSubtrees(id)) ? CommandGate::Locked
                                                                                       : CommandGate::Pass;
}
