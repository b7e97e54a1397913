#include "scripting/api/scriptapifamilies.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "scripting/api/scriptargs.h"
#include "scripting/luaruleengine.h"
#include "storage/larkedit.h"

#include <lua.hpp>

#include <algorithm>

// The items of a document as scripts read and change them. Every change is
// an operation of the run's edit (see LuaRuleEngine::edit), so the rules of
// every edit hold for it: auto-assign files a new text, linked copies follow.
// Item arguments are gids when they are numbers and the rule's item (_item)
// otherwise; required texts raise the standard argument error.

namespace {

int pushGid(lua_State *L, LarkGid gid)
{
    lua_pushnumber(L, double(gid));
    return 1;
}

int pushEmptyText(lua_State *L)
{
    lua_pushliteral(L, "");
    return 1;
}

int pushEmptyTable(lua_State *L)
{
    lua_newtable(L);
    return 1;
}

// ---- creating --------------------------------------------------------------------------------

// Counts an item the run is about to create; an error past the run's limit.
void chargeNewItem(lua_State *L, LuaRuleEngine *engine)
{
    if (!engine->chargeNewItem())
        luaL_error(L, "the script created more than %d items in one run", LuaRuleEngine::MaxItemsCreatedPerRun);
}

LarkGid createItem(lua_State *L, LuaRuleEngine *engine, LarkGid anchor, LarkEdit::Place place, const QString &text)
{
    if (!engine->model()->item(anchor))
        return 0;
    chargeNewItem(L, engine);
    return luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.insertItem(anchor, place, text); });
}

int createChildOf(lua_State *L, LuaRuleEngine *engine, LarkGid parent, int textIndex)
{
    const QString text = luaCheckStoredText(L, textIndex);
    return pushGid(L, createItem(L, engine, parent, LarkEdit::FirstChild, text));
}

int luaCreateChild(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushGid(L, 0);
    return createChildOf(L, engine, engine->currentItem(), 1);
}

int luaCreateSibling(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushGid(L, 0);
    const QString text = luaCheckStoredText(L, 1);
    return pushGid(L, createItem(L, engine, engine->currentItem(), LarkEdit::After, text));
}

int luaCreateItem(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushGid(L, 0);
    return createChildOf(L, engine, engine->model()->firstItemGid, 1);
}

int luaCreateSubItem(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushGid(L, 0);
    return createChildOf(L, engine, luaItemArg(L, 1), 2);
}

// ---- text ------------------------------------------------------------------------------------

int pushItemText(lua_State *L, const LarkModel &model, LarkGid gid)
{
    const LarkNode *node = model.item(gid);
    if (!node)
        return pushEmptyText(L);
    luaPushText(L, node->text);
    return 1;
}

// A locked item keeps its text, as it does against the user's typing.
void setItemText(lua_State *L, LuaRuleEngine *engine, LarkGid gid, const QString &text)
{
    const LarkNode *node = engine->model()->item(gid);
    if (!node || node->locked || node->text == text)
        return;
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.setItemText(gid, text); });
}

int luaGetText(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyText(L);
    return pushItemText(L, *engine->model(), engine->currentItem());
}

int luaGetItemText(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyText(L);
    return pushItemText(L, *engine->model(), luaItemArg(L, 1));
}

int luaSetText(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    setItemText(L, engine, engine->currentItem(), luaCheckStoredText(L, 1));
    return 0;
}

int luaSetItemText(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid gid = luaItemArg(L, 1);
    setItemText(L, engine, gid, luaCheckStoredText(L, 2));
    return 0;
}

int luaTrim(lua_State *L)
{
    luaPushText(L, luaCheckText(L, 1).trimmed());
    return 1;
}

// ---- the tree ----------------------------------------------------------------------------------

LarkGid parentOf(const LarkModel &model, LarkGid gid)
{
    const LarkNode *node = model.item(gid);
    return node ? node->par : 0;
}

int luaGetParent(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    return pushGid(L, engine ? parentOf(*engine->model(), engine->currentItem()) : 0);
}

int luaGetItemParent(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    return pushGid(L, engine ? parentOf(*engine->model(), luaItemArg(L, 1)) : 0);
}

int luaGetChildren(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkModel &model = *engine->model();
    const LarkGid current = engine->currentItem();
    if (current == 0)
        return pushEmptyTable(L);
    luaPushChildren(L, model, current);
    return 1;
}

int luaGetItemChildren(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    luaPushChildren(L, *engine->model(), luaItemArg(L, 1));
    return 1;
}

int luaGetSiblings(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkModel &model = *engine->model();
    const LarkGid gid = luaItemArg(L, 1);
    const LarkNode *node = model.item(gid);
    QList<LarkGid> siblings = node ? childrenInOutlineOrder(model, node->par) : QList<LarkGid>();
    siblings.removeAll(gid);
    luaPushGidList(L, siblings);
    return 1;
}

int luaGetTliItems(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkModel &model = *engine->model();
    if (model.firstItemGid == 0)
        return pushEmptyTable(L);
    luaPushChildren(L, model, model.firstItemGid);
    return 1;
}

int luaItemLevel(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    const LarkNode *node = engine ? engine->model()->item(luaItemArg(L, 1)) : nullptr;
    lua_pushinteger(L, node ? node->lvl : 0);
    return 1;
}

int luaGetItemIndex(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyText(L);
    const LarkGid gid = luaItemArg(L, 1);
    luaPushText(L, engine->model()->item(gid) ? QString::number(gid) : QString());
    return 1;
}

int luaGetItemType(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyText(L);
    const LarkModel &model = *engine->model();
    const LarkNode *node = model.item(luaItemArg(L, 1));
    if (!node || node->folderValues.isEmpty())
        return pushEmptyText(L);
    const LarkFolder *folder = model.folder(node->folderValues.constBegin().key());
    luaPushText(L, folder ? folder->name : QString());
    return 1;
}

int luaGetCurrentItem(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    return pushGid(L, engine ? engine->currentItem() : 0);
}

int luaGetSelectItems(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    const LarkGid current = engine ? engine->currentItem() : 0;
    luaPushGidList(L, current ? QList<LarkGid>{current} : QList<LarkGid>());
    return 1;
}

int luaGetMaxItemId(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    LarkGid highest = 0;
    if (engine) {
        const LarkItemTable &items = engine->model()->items;
        for (auto it = items.constBegin(); it != items.constEnd(); ++it)
            highest = std::max(highest, it.key());
    }
    return pushGid(L, highest);
}

int luaIsValidItemId(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    lua_pushinteger(L, engine && engine->model()->item(luaItemArg(L, 1)) ? 1 : 0);
    return 1;
}

// ---- flags -------------------------------------------------------------------------------------

void setFlag(lua_State *L, LuaRuleEngine *engine, LarkGid gid, LarkEdit::ItemFlag flag, bool on)
{
    const LarkNode *node = engine->model()->item(gid);
    if (!node || (flag == LarkEdit::Locked ? node->locked : node->done) == on)
        return;
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.setItemFlag(gid, flag, on); });
}

void setLocked(lua_State *L, bool locked)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return;
    setFlag(L, engine, luaItemArg(L, 1), LarkEdit::Locked, locked);
}

int luaLockItem(lua_State *L)
{
    setLocked(L, true);
    return 0;
}

int luaUnlockItem(lua_State *L)
{
    setLocked(L, false);
    return 0;
}

int luaSetItemDoneCurrent(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    setFlag(L, engine, engine->currentItem(), LarkEdit::Done, true);
    return 0;
}

// ---- moving and deleting -------------------------------------------------------------------

// The item with its subtree becomes the first child of the target; refused
// quietly for the item itself, a missing item and a target inside the
// subtree (the model checks each).
int luaMoveItem(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid gid = luaItemArg(L, 1);
    const LarkGid target = luaItemArg(L, 2);
    const LarkModel &model = *engine->model();
    if (gid == target || !model.item(gid) || !model.item(target) || model.isInSubtree(target, gid))
        return 0;
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.moveItem(gid, target, true); });
    return 0;
}

// Only the one item goes; its children take its place. A locked item stays,
// as it does against the user's Delete.
int luaDeleteItem(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkNode *node = engine->model()->item(luaItemArg(L, 1));
    if (node && !node->locked) {
        const LarkGid gid = node->gid;
        luaChangeDocument(L, engine, [gid](LarkEdit &edit) { return edit.removeItemKeepingChildren(gid); });
    }
    return 0;
}

const ScriptFunction ItemFunctions[] = {
    {"Trim", luaTrim},
    {"GetText", luaGetText},
    {"SetText", luaSetText},
    {"GetParent", luaGetParent},
    {"GetChildren", luaGetChildren},
    {"CreateChild", luaCreateChild},
    {"CreateSibling", luaCreateSibling},
    {"SetItemDone", luaSetItemDoneCurrent},
    {"create_item", luaCreateItem},
    {"create_sub_item", luaCreateSubItem},
    {"set_item_parent", luaMoveItem},
    {"get_item_text", luaGetItemText},
    {"set_item_text", luaSetItemText},
    {"get_item_parent", luaGetItemParent},
    {"get_item_children", luaGetItemChildren},
    {"get_item_type", luaGetItemType},
    {"get_select_items", luaGetSelectItems},
    {"get_current_item", luaGetCurrentItem},
    {"get_max_itemid", luaGetMaxItemId},
    {"get_tli_items", luaGetTliItems},
    {"is_valid_itemid", luaIsValidItemId},
    {"lock_item", luaLockItem},
    {"unlock_item", luaUnlockItem},
    {"delete_item", luaDeleteItem},
    {"move_item", luaMoveItem},
    {"get_siblings", luaGetSiblings},
    {"item_level", luaItemLevel},
    {"get_item_index", luaGetItemIndex},
};

} // namespace

ScriptApiFamily scriptItemFamily()
{
    return {ItemFunctions};
}
