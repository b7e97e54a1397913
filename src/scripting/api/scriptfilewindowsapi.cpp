#include "scripting/api/scriptapifamilies.h"

#include "scripting/api/scriptargs.h"
#include "scripting/scripthost.h"
#include "scripting/scriptwatchdog.h"

#include <lua.hpp>

// The main window's file windows as scripts reach them: list, open, create,
// switch and close files, and the active file window's notepad tabs. They act
// on whichever file window is active at the moment of the call; the item,
// folder and value functions still act on the script's own document. The
// time a file's own dialogs take does not count against the script's budget.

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

const ScriptFunction FileWindowFunctions[] = {
    {"get_current_notepad_id", luaGetCurrentNotepadId},
    {"get_view_names", luaGetViewNames},
    {"get_open_files", luaGetOpenFiles},
    {"open_file", luaOpenFile},
    {"close_file", luaCloseFile},
    {"new_file", luaNewFile},
    {"change_file", luaChangeFile},
};

} // namespace

ScriptApiFamily scriptFileWindowFamily()
{
    return {FileWindowFunctions};
}
