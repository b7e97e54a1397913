#include "scripting/api/scriptapifamilies.h"

#include "scripting/api/scriptargs.h"
#include "scripting/luaruleengine.h"
#include "scripting/scripthost.h"
#include "scripting/scriptwatchdog.h"
#include "scripting/scriptstate.h"

#include <lua.hpp>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <climits>

namespace {

// ---- timers and Lua text ---------------------------------------------------------------------

int luaSetTimer(lua_State *L)
{
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    if (!engine) {
        lua_pushinteger(L, 0);
        return 1;
    }
    const QString name = luaCheckText(L, 1);
    const int interval = int(checkClampedInteger(L, 2, INT_MIN, INT_MAX));
    const QString code = luaCheckText(L, 3);
    engine->setTimer(name, interval, code);
    lua_pushinteger(L, 1);
    return 1;
}

int luaKillTimer(lua_State *L)
{
    if (LuaRuleEngine *engine = LuaRuleEngine::fromLua(L))
        engine->killTimer(luaCheckText(L, 1));
    return 0;
}

// Runs the text in the caller's evaluation and budget; its failure is
// logged and the caller goes on.
int luaExecuteScript(lua_State *L)
{
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    if (!engine || !engine->luaState())
        return 0;
    size_t size = 0;
    const char *code = luaL_checklstring(L, 1, &size);
    ScriptState::checkNesting(L);
    const int top = lua_gettop(L);
    if (ScriptState::loadText(L, code, size, code) != 0 || lua_pcall(L, 0, LUA_MULTRET, 0) != 0)
        ScriptHost::log(QStringLiteral("execute_script error: %1").arg(ScriptState::errorText(L, -1)));
    lua_settop(L, top);
    return 0;
}

// ---- links and programs ----------------------------------------------------------------------

QString documentName(const LuaRuleEngine *engine)
{
    const QString name = engine ? QFileInfo(engine->filePath()).fileName() : QString();
    return name.isEmpty() ? QCoreApplication::translate("ScriptApi", "this document") : name;
}

int refuse(lua_State *L, const QString &message)
{
    lua_pushnil(L);
    luaPushText(L, message);
    return 2;
}

// The program a text names: an absolute path to an executable file as it
// is, else the name looked up on PATH; empty when there is none. The text is
// one program name, never a command line.
QString resolvedProgram(const QString &text)
{
    if (text.isEmpty())
        return QString();
    const QFileInfo info(text);
    if (info.isAbsolute())
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    return QStandardPaths::findExecutable(text);
}

// The user's answer, with the time they take to give it outside the run's
// budget, as for the script's own dialogs.
bool confirmedByUser(ScriptHost *host, const QString &title, const QString &question)
{
    const ScriptWatchdog::Pause paused;
    return host->confirmScriptAction(title, question);
}

int luaStart(lua_State *L)
{
    const LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    ScriptHost *host = ScriptHost::instance();
    const int count = lua_gettop(L);
    for (int i = 1; i <= count; ++i) {
        const QString text = luaCheckText(L, i);
        const bool link = text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))
            || text.startsWith(QLatin1String("mailto:"));
        if (link) {
            // A link can carry the user's data to any site, so it opens only
            // when the user has seen it whole.
            const QString question =
                QCoreApplication::translate("ScriptApi",
                                            "A script of %1 wants to open this link:<br><br>%2<br><br>Open it?")
                    .arg(documentName(engine).toHtmlEscaped(), text.toHtmlEscaped());
            if (!host || !confirmedByUser(host, QCoreApplication::translate("ScriptApi", "Open link"), question)) {
                ScriptHost::log(QStringLiteral("lk.start declined: %1").arg(text));
                return refuse(L, QStringLiteral("lk.start: the user declined to open the link"));
            }
            host->openLink(text);
            continue;
        }
        if (!host || !host->scriptProcessLaunchAllowed()) {
            ScriptHost::log(QStringLiteral("lk.start blocked: process launch disabled (enable in Tools > Options > "
                                           "Scripting). cmd=%1")
                                .arg(text));
            return refuse(L, QStringLiteral("lk.start: process launch disabled (Tools > Options > Scripting > Allow "
                                            "scripts to launch processes)"));
        }
        const QString program = resolvedProgram(text);
        if (program.isEmpty())
            return refuse(L, QStringLiteral("lk.start: program not found: %1").arg(text));
        const QString question =
            QCoreApplication::translate("ScriptApi",
                                        "A script of %1 wants to start the program:<br><br>%2<br><br>Start it?")
                .arg(documentName(engine).toHtmlEscaped(), program.toHtmlEscaped());
        if (!confirmedByUser(host, QCoreApplication::translate("ScriptApi", "Start program"), question))
            return refuse(L, QStringLiteral("lk.start: the user declined to start %1").arg(program));
        // No shell and no arguments: the program alone.
        QProcess::startDetached(program, {});
    }
    lua_pushboolean(L, 1);
    return 1;
}

// ---- small helpers ---------------------------------------------------------------------------

int luaIff(lua_State *L)
{
    lua_settop(L, 3);
    lua_pushvalue(L, lua_toboolean(L, 1) ? 2 : 3);
    return 1;
}

int luaGetVersion(lua_State *L)
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    lua_createtable(L, int(parts.size()), 0);
    int i = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok, 10);
        lua_pushinteger(L, ok ? number : 0);
        lua_rawseti(L, -2, ++i);
    }
    return 1;
}

int luaGetFilename(lua_State *L)
{
    const LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    luaPushText(L, engine ? engine->filePath() : QString());
    return 1;
}

const ScriptFunction ProcessFunctions[] = {
    {"set_timer", luaSetTimer},
    {"kill_timer", luaKillTimer},
    {"execute_script", luaExecuteScript},
    {"start", luaStart},
    {"IFF", luaIff},
    {"GetVersion", luaGetVersion},
    {"GetFilename", luaGetFilename},
    {"get_cur_filename", luaGetFilename},
};

// The table inspect, from the program's own Lua source.
int loadInspect(lua_State *L)
{
    loadEmbeddedChunk(L, ":/lua/inspect.lua", "=inspect", "inspect.lua");
    lua_call(L, 0, 1);
    return 1;
}

void setUpInspect(lua_State *L, LuaRuleEngine *)
{
    lua_pushcfunction(L, loadInspect);
    if (lua_pcall(L, 0, 1, 0) == 0)
        lua_setfield(L, LUA_GLOBALSINDEX, "inspect");
    else
        lua_pop(L, 1);
}

} // namespace

ScriptApiFamily scriptProcessFamily()
{
    return {ProcessFunctions};
}

ScriptApiFamily scriptInspectFamily()
{
    return {{}, setUpInspect};
}
