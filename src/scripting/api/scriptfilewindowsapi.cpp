#include "scripting/api/scriptapifamilies.h"

#include "scripting/api/scriptargs.h"
#include "scripting/luaruleengine.h"
#include "scripting/scripthost.h"
#include "scripting/scriptwatchdog.h"

#include <lua.hpp>

#include <limits>

// The main window's file windows as scripts reach them: list, open, create,
// switch and close files, and the active file window's notepads: their tabs
// and lists, new notepads and columns, the current item of the current view.
// They act on whichever file window is active at the moment of the call; the
// item, folder and value functions still act on the script's own document.
// The time a file's own dialogs take does not count against the script's
// budget.

namespace {

int pushTexts(lua_State *L, const QStringList &texts)
{
    lua_createtable(L, int(texts.size()), 0);
    int i = 0;
    for (const QString &text : texts) {
        luaPushText(L, text);
        lua_rawseti(L, -2, ++i);
    }
    return 1;
}

ScriptHost *host()
{
    return ScriptHost::instance();
}

int luaGetOpenFiles(lua_State *L)
{
    return pushTexts(L, host() ? host()->scriptFileTitles() : QStringList());
}

int luaOpenFile(lua_State *L)
{
    const QString path = luaCheckText(L, 1);
    bool opened = false;
    if (ScriptHost *h = host()) {
        const ScriptWatchdog::Pause paused;
        opened = h->openScriptFile(path);
    }
    lua_pushboolean(L, opened);
    return 1;
}

int luaNewFile(lua_State *L)
{
    bool made = false;
    if (ScriptHost *h = host()) {
        const ScriptWatchdog::Pause paused;
        made = h->newScriptFile();
    }
    lua_pushboolean(L, made);
    return 1;
}

int luaChangeFile(lua_State *L)
{
    const QString text = luaCheckText(L, 1);
    lua_pushboolean(L, host() && host()->changeScriptFile(text));
    return 1;
}

int luaCloseFile(lua_State *L)
{
    lua_pushboolean(L, host() && host()->closeActiveScriptFile());
    return 1;
}

int luaGetCurrentNotepadId(lua_State *L)
{
    const std::optional<int> index = host() ? host()->activeNotepadIndex() : std::nullopt;
    lua_pushinteger(L, index.value_or(0));
    return 1;
}

int luaGetViewNames(lua_State *L)
{
    return pushTexts(L, host() ? host()->activeNotepadNames() : QStringList());
}

// A required notepad index at index (the standard argument error
// otherwise), clamped into an int: a far-off number is out of range, never
// another notepad.
int checkNotepadIndex(lua_State *L, int index)
{
    return int(checkClampedInteger(L, index, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// One of the notepad's lists as a new table; empty without an active file
// window or for an index outside its open notepads.
int pushNotepadList(lua_State *L, QList<LarkGid> ScriptNotepadLists::*list)
{
    const int index = checkNotepadIndex(L, 1);
    const std::optional<ScriptNotepadLists> lists = host() ? host()->activeNotepadLists(index) : std::nullopt;
    luaPushGidList(L, lists ? (*lists).*list : QList<LarkGid>());
    return 1;
}

int luaGetViewColumns(lua_State *L)
{
    return pushNotepadList(L, &ScriptNotepadLists::columns);
}

int luaGetViewFolders(lua_State *L)
{
    return pushNotepadList(L, &ScriptNotepadLists::folders);
}

int luaGetViewTlis(lua_State *L)
{
    return pushNotepadList(L, &ScriptNotepadLists::topLevelItems);
}

int luaCreateView(lua_State *L)
{
    const QString name = luaCheckText(L, 1);
    lua_pushinteger(L, host() ? host()->createActiveNotepad(name) : -1);
    return 1;
}

// The folder is read in the script's own document: a name that matches no
// folder there is gid 0, and a column of 0 is added or removed like any other.
int luaAddFolderToNotepad(lua_State *L)
{
    const int index = checkNotepadIndex(L, 2);
    if (LuaRuleEngine *engine = LuaRuleEngine::fromLua(L); engine && host())
        host()->addActiveNotepadColumn(index, luaFolderArg(L, 1, engine));
    return 0;
}

int luaRemoveFolderFromNotepad(lua_State *L)
{
    const int index = checkNotepadIndex(L, 2);
    if (LuaRuleEngine *engine = LuaRuleEngine::fromLua(L); engine && host())
        host()->removeActiveNotepadColumns(index, luaFolderArg(L, 1, engine));
    return 0;
}

int luaShowPhonebookItem(lua_State *L)
{
    const LarkGid item = checkGid(L, 1);
    lua_pushboolean(L, host() && host()->showItemInActiveView(item));
    return 1;
}

const ScriptFunction FileWindowFunctions[] = {
    {"get_current_notepad_id", luaGetCurrentNotepadId},
    {"get_view_names", luaGetViewNames},
    {"get_open_files", luaGetOpenFiles},
    {"open_file", luaOpenFile},
    {"close_file", luaCloseFile},
    {"new_file", luaNewFile},
    {"change_file", luaChangeFile},
    {"get_view_columns", luaGetViewColumns},
    {"get_view_folders", luaGetViewFolders},
    {"get_view_tlis", luaGetViewTlis},
    {"create_view", luaCreateView},
    {"add_folder_to_notepad", luaAddFolderToNotepad},
    {"remove_folder_from_notepad", luaRemoveFolderFromNotepad},
    {"show_phonebook_item", luaShowPhonebookItem},
};

} // namespace

ScriptApiFamily scriptFileWindowFamily()
{
    return {FileWindowFunctions};
}
