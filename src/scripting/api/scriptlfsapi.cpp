#include "scripting/api/scriptapifamilies.h"

#include "scripting/api/scriptargs.h"
#include "scripting/scripthost.h"

#include <lua.hpp>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The table lfs: names and attributes of files and folders, never their
// contents; the one function that changes anything, mkdir, only makes
// folders below the scripts folder.

namespace {

// The iterator of lfs.dir: upvalue 1 the table of names, upvalue 2 the
// index of the last name given. The names live in Lua, so an iterator left
// early is simply collected.
int nextDirEntry(lua_State *L)
{
    const int index = int(lua_tointeger(L, lua_upvalueindex(2))) + 1;
    lua_rawgeti(L, lua_upvalueindex(1), index);
    if (lua_isnil(L, -1))
        return 0;
    lua_pushinteger(L, index);
    lua_replace(L, lua_upvalueindex(2));
    return 1;
}

int lfsDir(lua_State *L)
{
    size_t size = 0;
    const char *raw = luaL_checklstring(L, 1, &size);
    const QString path = QString::fromUtf8(raw, qsizetype(size));
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return luaL_error(L, "cannot open %s: No such directory", raw);
    // Hidden (dot) entries and system entries (sockets, devices, broken
    // links) are left out; "." and ".." too.
    const QStringList names =
        QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    lua_createtable(L, int(names.size()), 0);
    int i = 0;
    for (const QString &name : names) {
        luaPushText(L, name);
        lua_rawseti(L, -2, ++i);
    }
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, nextDirEntry, 2);
    return 1;
}

qint64 secondsOf(const QDateTime &moment)
{
    return moment.isValid() ? moment.toSecsSinceEpoch() : 0;
}

// Pushes one attribute of info; false for a name that is none.
bool pushAttribute(lua_State *L, const QFileInfo &info, const QByteArray &name)
{
    if (name == "mode") {
        lua_pushstring(L, info.isDir() ? "directory" : info.isSymLink() ? "link" : "file");
    } else if (name == "size") {
        lua_pushnumber(L, double(info.size()));
    } else if (name == "modification") {
        lua_pushnumber(L, double(secondsOf(info.lastModified())));
    } else if (name == "access") {
        lua_pushnumber(L, double(secondsOf(info.lastRead())));
    } else if (name == "change") {
        // The birth time where the file system keeps one.
        const QDateTime born = info.birthTime();
        lua_pushnumber(L, double(secondsOf(born.isValid() ? born : info.metadataChangeTime())));
    } else if (name == "permissions") {
        lua_pushstring(L, info.isWritable() ? "rw" : "r");
    } else {
        return false;
    }
    return true;
}

int lfsAttributes(lua_State *L)
{
    const QFileInfo info(luaCheckText(L, 1));
    if (!info.exists() && !info.isSymLink()) {
        lua_pushnil(L);
        lua_pushliteral(L, "cannot obtain information from file");
        return 2;
    }
    const int nameType = lua_type(L, 2);
    if (nameType == LUA_TSTRING || nameType == LUA_TNUMBER) {
        if (!pushAttribute(L, info, QByteArray(lua_tostring(L, 2))))
            lua_pushnil(L);
        return 1;
    }
    lua_createtable(L, 0, 6);
    for (const char *name : {"mode", "size", "modification", "access", "change", "permissions"}) {
        pushAttribute(L, info, QByteArray(name));
        lua_setfield(L, -2, name);
    }
    return 1;
}

int lfsCurrentDir(lua_State *L)
{
    luaPushText(L, QDir::currentPath());
    return 1;
}

int lfsExists(lua_State *L)
{
    lua_pushboolean(L, QFileInfo::exists(luaCheckText(L, 1)));
    return 1;
}

int lfsIsDir(lua_State *L)
{
    lua_pushboolean(L, QFileInfo(luaCheckText(L, 1)).isDir());
    return 1;
}

int lfsIsFile(lua_State *L)
{
    lua_pushboolean(L, QFileInfo(luaCheckText(L, 1)).isFile());
    return 1;
}

// The path with every link of its deepest existing ancestor resolved: where
// a folder made at path would really be.
QString resolvedPath(const QString &path)
{
    QString existing = path;
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const int cut = int(existing.lastIndexOf(QLatin1Char('/')));
        if (cut <= 0)
            return path;
        rest.prepend(existing.mid(cut));
        existing.truncate(cut);
    }
    return QFileInfo(existing).canonicalFilePath() + rest;
}

int refuseMkdir(lua_State *L, const char *reason)
{
    ScriptHost::log(QStringLiteral("lfs.mkdir blocked: %1").arg(QLatin1String(reason)));
    lua_pushnil(L);
    lua_pushstring(L, reason);
    return 2;
}

int failMkdir(lua_State *L)
{
    lua_pushnil(L);
    lua_pushliteral(L, "failed to create directory");
    return 2;
}

int lfsMkdir(lua_State *L)
{
    const QString path = luaCheckText(L, 1);
    if (path.isEmpty() || path.size() > 1024)
        return refuseMkdir(L, "invalid path length");
    if (path.contains(QChar(0)))
        return refuseMkdir(L, "path contains NUL");
    QString relative = path;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.startsWith(QLatin1String("//")))
        return refuseMkdir(L, "UNC paths not permitted");
    if (relative.startsWith(QLatin1Char('/')) || (relative.size() >= 2 && relative.at(1) == QLatin1Char(':')))
        return refuseMkdir(L, "absolute paths not permitted");
    if (relative.split(QLatin1Char('/'), Qt::SkipEmptyParts).contains(QStringLiteral("..")))
        return refuseMkdir(L, "path traversal (..) not permitted");

    const QString base =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/scripts"));
    if (!QDir().mkpath(base))
        return failMkdir(L);
    const QString target = QDir::cleanPath(base + QLatin1Char('/') + relative);
    const bool inside = target == base || target.startsWith(base + QLatin1Char('/'));
    // A link inside the scripts folder must not lead the new folder out of it.
    const QString realBase = QFileInfo(base).canonicalFilePath();
    const QString realTarget = resolvedPath(target);
    const bool reallyInside = realTarget == realBase || realTarget.startsWith(realBase + QLatin1Char('/'));
    if (!inside || !reallyInside)
        return refuseMkdir(L, "path escapes scripts directory");
    if (!QDir().mkpath(target) || !QFileInfo(target).isDir())
        return failMkdir(L);
    lua_pushboolean(L, 1);
    return 1;
}

const luaL_Reg LfsFunctions[] = {
    {"dir", lfsDir},       {"attributes", lfsAttributes}, {"currentdir", lfsCurrentDir}, {"mkdir", lfsMkdir},
    {"exists", lfsExists}, {"isdir", lfsIsDir},           {"isfile", lfsIsFile},         {nullptr, nullptr},
};

void setUpLfs(lua_State *L, LuaRuleEngine *)
{
    lua_createtable(L, 0, 7);
    for (const luaL_Reg *f = LfsFunctions; f->name; ++f) {
        lua_pushcfunction(L, f->func);
        lua_setfield(L, -2, f->name);
    }
    lua_setfield(L, LUA_GLOBALSINDEX, "lfs");
}

} // namespace

ScriptApiFamily scriptFileSystemFamily()
{
    return {{}, setUpLfs};
}
