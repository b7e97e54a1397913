#include "scripting/api/scriptapifamilies.h"

#include "model/larkmodel.h"
#include "scripting/api/scriptargs.h"
#include "scripting/luaruleengine.h"
#include "storage/larkedit.h"

#include <lua.hpp>

// Links between items in a folder's link set, dependencies and the items
// that refer to an item. Links are operations of the run's edit, which
// writes both rows of each pair it changed; plain dependencies, which the
// model does not hold, are rows of that same edit.

namespace {

int pushEmptyTable(lua_State *L)
{
    lua_newtable(L);
    return 1;
}

// Already linked, or not linked, pairs leave the model untouched, so that a
// repeated call changes nothing.
void link(lua_State *L, LuaRuleEngine *engine, LarkGid folder, LarkGid a, LarkGid b, bool linked)
{
    const LarkModel &model = *engine->model();
    if (folder == 0 || model.hasLink(folder, a, b) == linked)
        return;
    luaChangeDocument(L, engine, [&](LarkEdit &edit) {
        return linked ? edit.addLink(folder, a, b) : edit.removeLink(folder, a, b);
    });
}

// A link joins two items of the outline: a gid of nothing would leave a pair
// of rows that no view shows and no delete of an item ever removes.
void checkLinkedItem(lua_State *L, const LarkModel &model, int index, LarkGid gid)
{
    if (model.item(gid))
        return;
    lua_pushvalue(L, index);
    lua_pushfstring(L, "no item has gid %s", lua_tostring(L, -1));
    luaL_argerror(L, index, lua_tostring(L, -1));
}

int changeLink(lua_State *L, bool linked)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const LarkGid a = checkGid(L, 2);
    const LarkGid b = checkGid(L, 3);
    if (linked) {
        checkLinkedItem(L, *engine->model(), 2, a);
        checkLinkedItem(L, *engine->model(), 3, b);
    }
    link(L, engine, folder, a, b, linked);
    return 0;
}

int luaAddLink(lua_State *L)
{
    return changeLink(L, true);
}

int luaRemoveLink(lua_State *L)
{
    return changeLink(L, false);
}

int luaGetLinks(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const LarkGid item = checkGid(L, 2);
    luaPushGidList(L, folder ? engine->model()->links(folder, item) : QList<LarkGid>());
    return 1;
}

int luaHasLink(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushboolean(L, 0);
        return 1;
    }
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const LarkGid a = checkGid(L, 2);
    const LarkGid b = checkGid(L, 3);
    lua_pushboolean(L, folder && engine->model()->hasLink(folder, a, b));
    return 1;
}

LarkGid dependenciesFolder(const LuaRuleEngine &engine)
{
    return folderByName(*engine.model(), QStringLiteral("Dependencies"));
}

int changeDependency(lua_State *L, bool linked)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid a = checkGid(L, 1);
    const LarkGid b = checkGid(L, 2);
    if (const LarkGid folder = dependenciesFolder(*engine)) {
        link(L, engine, folder, a, b, linked);
        return 0;
    }
    // One direction only, and unseen by the model: a row of the edit.
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.setPlainDependency(a, b, linked); });
    return 0;
}

int luaAddDependItem(lua_State *L)
{
    return changeDependency(L, true);
}

int luaRemoveDependItem(lua_State *L)
{
    return changeDependency(L, false);
}

int luaGetDependItems(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkGid item = checkGid(L, 1);
    const LarkGid folder = dependenciesFolder(*engine);
    luaPushGidList(L, folder ? engine->model()->links(folder, item) : QList<LarkGid>());
    return 1;
}

int luaHasDependItem(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushboolean(L, 0);
        return 1;
    }
    const LarkGid a = checkGid(L, 1);
    const LarkGid b = checkGid(L, 2);
    const LarkGid folder = dependenciesFolder(*engine);
    lua_pushboolean(L, folder && engine->model()->hasLink(folder, a, b));
    return 1;
}

// The items whose value in a lookup folder names the item, by their texts
// ignoring case.
int luaGetReferencingItems(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const LarkGid item = checkGid(L, 2);
    QList<LarkGid> gids;
    for (const LarkModel::Entry &entry : engine->model()->referencingItems(item, folder))
        gids.append(entry.first);
    luaPushGidList(L, gids);
    return 1;
}

const ScriptFunction LinkFunctions[] = {
    {"get_referencing_items", luaGetReferencingItems},
    {"add_link", luaAddLink},
    {"remove_link", luaRemoveLink},
    {"get_links", luaGetLinks},
    {"has_link", luaHasLink},
    {"add_depend_item", luaAddDependItem},
    {"remove_depend_item", luaRemoveDependItem},
    {"get_depend_items", luaGetDependItems},
    {"has_depend_item", luaHasDependItem},
};

} // namespace

ScriptApiFamily scriptLinkFamily()
{
    return {LinkFunctions};
}
