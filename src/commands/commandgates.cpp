#include "commands/commandgates.h"

#include "model/larkmodel.h"

#include <QCoreApplication>

namespace {

using namespace CommandIds;

bool isGatedExtendedPaste(CommandId id)
{
    switch (id) {
    case ED_PASTE_COLS: case ED_PASTE_BLOCK: case ED_PASTE_RTF: case ED_PASTE_RTF_OUTLINE:
    case ED_PASTE_MD: case ED_PASTE_MD_OUTLINE: case ED_PASTE_OPML: case ED_PASTE_OPML_OUTLINE:
        return true;
    default:
        return false;
    }
}

// The item range: adding (IT_ADD .. the Tools form commands), showing and hiding,
// then moving. Its unnamed ids belong to it as well.
constexpr CommandId kGateItemsFirst = IT_ADD;
constexpr CommandId kGateItemAddsLast = TL_FORM_MGR;
constexpr CommandId kGateItemMovesFirst = IT_MOVEUP;
constexpr CommandId kGateItemsLast = ITEM_RANGE_LAST;
// Every column command after showing the column list.
constexpr CommandId kGateColumnEditsFirst = CO_INS_EXIST;
constexpr CommandId kGateColumnEditsLast = CO_HEADERWORDWRAP;

} // namespace

bool isReadOnlyGatedCommand(CommandId id)
{
    if (id == ED_CUT || id == ED_PASTE || id == ED_DELETE || id == PASTE_SPECIAL || id == IT_SPLIT || id == IT_JOIN)
        return true;
    // The item range holds the add and move commands; the show/hide commands in
    // its middle change nothing stored.
    if ((id >= kGateItemsFirst && id <= kGateItemAddsLast) || (id >= kGateItemMovesFirst && id <= kGateItemsLast))
        return true;
    if (id >= kGateColumnEditsFirst && id <= kGateColumnEditsLast)
        return true;
    return isGatedExtendedPaste(id);
}

bool isLockCheckedCommand(CommandId id)
{
    if (id >= kGateItemsFirst && id <= kGateItemsLast)
        return true;
    return id == IT_SPLIT || id == IT_JOIN || id == ED_CUT || id == ED_DELETE || id == ED_PASTE
        || id == PASTE_SPECIAL || isGatedExtendedPaste(id);
}

bool commandAffectsSubtrees(CommandId id)
{
    return id == ED_CUT || id == ED_DELETE;
}

CommandGate checkCommandGates(CommandId id, const CommandContext &input)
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

QString commandGateRefusal(CommandGate gate)
{
    // The texts live in the main window's translation context, where the menus'
    // refusals have always been translated.
    switch (gate) {
    case CommandGate::ReadOnly:
        return QCoreApplication::translate("MainWindow", "Read-only mode — editing is disabled");
    case CommandGate::Locked:
        return QCoreApplication::translate("MainWindow", "An affected item is locked — unlock it first");
    case CommandGate::Pass:
        break;
    }
    return QString();
}
