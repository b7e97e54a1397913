#include "scripting/api/scriptargs.h"

#include "model/larkmodel.h"
#include "scripting/luaruleengine.h"
#include "scripting/scriptclock.h"
#include "scripting/scripteditfailure.h"
#include "scripting/scriptstate.h"
#include "storage/larkedit.h"

#include <lua.hpp>

#include <QDate>
#include <QFile>
#include <QString>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Above this a double no longer holds every whole number, so no gid lies there.
constexpr double LargestGid = 9007199254740992.0; // 2^53

} // namespace

LuaRuleEngine *scriptEngineWithModel(lua_State *L)
{
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    return engine && engine->model() ? engine : nullptr;
}

LarkEdit &luaScriptEdit(lua_State *L, LuaRuleEngine *engine)
{
    QString error;
    LarkEdit *edit = engine ? engine->edit(&error) : nullptr;
    if (!edit) {
        const QByteArray message = error.toUtf8();
        luaL_error(L, "%s", message.constData());
    }
    return *edit;
}

void luaCheckEdit(lua_State *L, const LarkEdit &edit)
{
    if (edit.isOk())
        return;
    const QByteArray message = scriptSaveFailedText().toUtf8();
    luaL_error(L, "%s", message.constData());
}

qint64 clampedInteger(double number, qint64 lo, qint64 hi)
{
    if (std::isnan(number))
        return std::clamp<qint64>(0, lo, hi);
    if (number <= double(lo))
        return lo;
    if (number >= double(hi))
        return hi;
    return qint64(std::trunc(number));
}

qint64 checkClampedInteger(lua_State *L, int index, qint64 lo, qint64 hi)
{
    return clampedInteger(luaL_checknumber(L, index), lo, hi);
}

LarkGid checkGid(lua_State *L, int index)
{
    const double number = std::trunc(luaL_checknumber(L, index));
    if (!(number >= 1.0 && number <= LargestGid))
        return 0;
    return LarkGid(number);
}

namespace {

LarkGid gidOf(double number)
{
    number = std::trunc(number);
    return number >= 1.0 && number <= LargestGid ? LarkGid(number) : 0;
}

} // namespace

LarkGid luaItemArg(lua_State *L, int index)
{
    if (lua_gettop(L) >= index && lua_type(L, index) == LUA_TNUMBER)
        return gidOf(lua_tonumber(L, index));
    lua_getfield(L, LUA_GLOBALSINDEX, "_item");
    const LarkGid item = lua_type(L, -1) == LUA_TNUMBER ? gidOf(lua_tonumber(L, -1)) : 0;
    lua_pop(L, 1);
    return item;
}

LarkGid folderByName(const LarkModel &model, const QString &name)
{
    for (auto it = model.folders.constBegin(); it != model.folders.constEnd(); ++it) {
        if (it.value().name.compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return 0;
}

LarkGid luaFolderArg(lua_State *L, int index, const LuaRuleEngine *engine)
{
    switch (lua_type(L, index)) {
    case LUA_TNUMBER:
        return gidOf(lua_tonumber(L, index));
    case LUA_TSTRING: {
        if (!engine || !engine->model())
            return 0;
        size_t size = 0;
        const char *text = lua_tolstring(L, index, &size);
        return folderByName(*engine->model(), QString::fromUtf8(text, qsizetype(size)));
    }
    default:
        return 0;
    }
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int digitsValue(const char *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

} // namespace

QDate isoDateOf(const char *text, std::size_t size)
{
    // The form Qt reads, with dashes and nothing but a non-digit after it.
    const bool plain = size >= 10 && text[4] == '-' && text[7] == '-' && (size == 10 || !isDigit(text[10]))
        && isDigit(text[0]) && isDigit(text[1]) && isDigit(text[2]) && isDigit(text[3]) && isDigit(text[5])
        && isDigit(text[6]) && isDigit(text[8]) && isDigit(text[9]);
    if (plain) {
        const int year = digitsValue(text, 4);
        return year > 0 ? QDate(year, digitsValue(text + 5, 2), digitsValue(text + 8, 2)) : QDate();
    }
    return QDate::fromString(QString::fromUtf8(text, qsizetype(size)), Qt::ISODate);
}

QDate luaDateArg(lua_State *L, int index)
{
    if (lua_type(L, index) == LUA_TSTRING) {
        size_t size = 0;
        const char *text = lua_tolstring(L, index, &size);
        const QDate date = isoDateOf(text, size);
        if (date.isValid())
            return date;
    }
    return ScriptClock::today();
}

void luaPushDate(lua_State *L, const QDate &date)
{
    if (!date.isValid()) {
        lua_pushliteral(L, "");
        return;
    }
    const int year = date.year();
    if (year < 1 || year > 9999) {
        const QByteArray text = date.toString(Qt::ISODate).toLatin1();
        lua_pushlstring(L, text.constData(), size_t(text.size()));
        return;
    }
    char text[10];
    const int parts[] = {year / 1000, year / 100 % 10, year / 10 % 10, year % 10};
    for (int i = 0; i < 4; ++i)
        text[i] = char('0' + parts[i]);
    text[4] = text[7] = '-';
    text[5] = char('0' + date.month() / 10);
    text[6] = char('0' + date.month() % 10);
    text[8] = char('0' + date.day() / 10);
    text[9] = char('0' + date.day() % 10);
    lua_pushlstring(L, text, sizeof text);
}

int luaWeekdayArg(lua_State *L, int index)
{
    switch (lua_type(L, index)) {
    case LUA_TNUMBER:
        return int(clampedInteger(lua_tonumber(L, index), INT_MIN, INT_MAX));
    case LUA_TSTRING: {
        static const char *const Names[7][6] = {
            {"1", "mon", "monday"},
            {"2", "tue", "tues", "tuesday"},
            {"3", "wed", "wednesday"},
            {"4", "thu", "thur", "thurs", "thursday"},
            {"5", "fri", "friday"},
            {"6", "sat", "saturday"},
            {"7", "sun", "sunday"},
        };
        size_t size = 0;
        const char *raw = lua_tolstring(L, index, &size);
        // Plain ASCII, the usual case, is trimmed and lower-cased in place;
        // any other text the way QString does it.
        QByteArray text;
        const QByteArray bytes = QByteArray::fromRawData(raw, qsizetype(size));
        if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; }))
            text = bytes.trimmed().toLower();
        else
            text = QString::fromUtf8(bytes).trimmed().toLower().toUtf8();
        for (int day = 0; day < 7; ++day) {
            for (const char *name : Names[day]) {
                if (name && text == name)
                    return day + 1;
            }
        }
        return 0;
    }
    default:
        return 0;
    }
}

namespace {

void checkTextSize(lua_State *L, int index, std::size_t size)
{
    if (size > LuaRuleEngine::MaxStoredText) {
        lua_pushfstring(L, "text too long (%d MiB; at most %d MiB)", int(size >> 20),
                        int(LuaRuleEngine::MaxStoredText >> 20));
        luaL_argerror(L, index, lua_tostring(L, -1));
    }
}

} // namespace

QString luaCheckText(lua_State *L, int index)
{
    size_t size = 0;
    const char *text = luaL_checklstring(L, index, &size);
    checkTextSize(L, index, size);
    return QString::fromUtf8(text, qsizetype(size));
}

void luaChargeStoredText(lua_State *L, int index, std::size_t size)
{
    checkTextSize(L, index, size);
    LuaRuleEngine *engine = LuaRuleEngine::fromLua(L);
    if (engine && !engine->chargeStoredText(size)) {
        luaL_error(L, "the script stored more than %d MiB of text in one run",
                   int(LuaRuleEngine::MaxStoredTextPerRun >> 20));
    }
}

QString luaCheckStoredText(lua_State *L, int index)
{
    size_t size = 0;
    const char *text = luaL_checklstring(L, index, &size);
    luaChargeStoredText(L, index, size);
    return QString::fromUtf8(text, qsizetype(size));
}

void luaPushText(lua_State *L, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    lua_pushlstring(L, bytes.constData(), size_t(bytes.size()));
}

namespace {

// The first child of parent (0: the first top-level item), or null.
const LarkNode *firstChildOf(const LarkModel &model, LarkGid parent)
{
    if (parent == 0)
        return model.item(model.firstItemGid);
    const LarkNode *p = model.item(parent);
    if (!p)
        return nullptr;
    // In the preorder chain a first child follows its parent directly.
    const LarkNode *next = model.item(p->nex);
    return next && next->par == parent ? next : nullptr;
}

} // namespace

QList<LarkGid> childrenInOutlineOrder(const LarkModel &model, LarkGid parent)
{
    QList<LarkGid> children;
    const qsizetype limit = model.items.size();
    for (const LarkNode *n = firstChildOf(model, parent); n && n->par == parent && children.size() < limit;
         n = model.item(n->sis))
        children.append(n->gid);
    return children;
}

void luaPushChildren(lua_State *L, const LarkModel &model, LarkGid parent)
{
    lua_newtable(L);
    const qsizetype limit = std::min<qsizetype>(model.items.size(), INT_MAX);
    int i = 0;
    for (const LarkNode *n = firstChildOf(model, parent); n && n->par == parent && i < limit;
         n = model.item(n->sis)) {
        lua_pushnumber(L, double(n->gid));
        lua_rawseti(L, -2, ++i);
    }
}

void luaPushGidList(lua_State *L, const QList<LarkGid> &gids)
{
    lua_createtable(L, int(std::min<qsizetype>(gids.size(), INT_MAX)), 0);
    int i = 0;
    for (LarkGid gid : gids) {
        lua_pushnumber(L, double(gid));
        lua_rawseti(L, -2, ++i);
    }
}

QDate folderValueDate(const LarkModel &model, LarkGid item, LarkGid folder)
{
    const QVariant value = model.folderValue(item, folder);
    if (!value.isValid())
        return QDate();
    const QDate date = value.toDate();
    if (date.isValid())
        return date;
    return QDate::fromString(value.toString(), Qt::ISODate);
}

void loadEmbeddedChunk(lua_State *L, const char *resourcePath, const char *chunkName, const char *fileName)
{
    QFile file(QString::fromLatin1(resourcePath));
    if (!file.open(QIODevice::ReadOnly))
        luaL_error(L, "cannot load embedded %s", fileName);
    if (ScriptState::loadText(L, file.readAll(), chunkName) != 0)
        lua_error(L);
}
