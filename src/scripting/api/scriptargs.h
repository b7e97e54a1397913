#pragma once

#include "model/larkgid.h"

#include <QtGlobal>

#include <QList>

#include <cstddef>

struct lua_State;
struct FolderValueDetails;
class LarkEdit;
class LuaRuleEngine;
class LarkModel;
class QDate;
class QString;

// The argument and result conventions every family of the script API shares.
// No reader converts a number out of range: NaN reads as 0 and every other
// number is clamped into the range asked for before it becomes an integer.

// The engine of the calling state when it has a model, else null.
LuaRuleEngine *scriptEngineWithModel(lua_State *L);

// The edit of the running run, which every change a script makes goes
// through; opened at the run's first change. Raises the Lua error when the
// document takes no change.
LarkEdit &luaScriptEdit(lua_State *L, LuaRuleEngine *engine);
// Raises the error of an edit that a write of the file has failed, so that
// the run stops at once (the document is then as it was before the run).
void luaCheckEdit(lua_State *L, const LarkEdit &edit);
// Runs change on the run's edit and stops the run when the file refused it;
// returns what change returned.
template <typename Change>
auto luaChangeDocument(lua_State *L, LuaRuleEngine *engine, Change &&change)
{
    LarkEdit &edit = luaScriptEdit(L, engine);
    auto result = change(edit);
    luaCheckEdit(L, edit);
    return result;
}

// A number clamped to lo..hi and cut toward zero; NaN gives 0 (or lo when 0
// lies outside).
qint64 clampedInteger(double number, qint64 lo, qint64 hi);
// A required number at index (the standard argument error otherwise), clamped.
qint64 checkClampedInteger(lua_State *L, int index, qint64 lo, qint64 hi);
// A required item or folder gid: a number that names no possible gid (below
// 1, above 2^53, a fraction is cut off) gives 0, which no record has.
LarkGid checkGid(lua_State *L, int index);

// The number at index as an item gid when it is a number, else the global
// _item; 0 when neither is a number.
LarkGid luaItemArg(lua_State *L, int index);
// A number is a folder gid (unchecked), a text a folder name ignoring case;
// anything else 0.
LarkGid luaFolderArg(lua_State *L, int index, const LuaRuleEngine *engine);

// The date of a text as Qt's ISO 8601 form reads it ("yyyy-MM-dd", perhaps
// followed by a time); invalid when it does not read. Plain dates, which
// scripts pass most, are read without building a QString.
QDate isoDateOf(const char *text, std::size_t size);
// A "yyyy-MM-dd" text at index that names a valid date, else today.
QDate luaDateArg(lua_State *L, int index);
// Pushes the date as "yyyy-MM-dd", an invalid date as "".
void luaPushDate(lua_State *L, const QDate &date);
// 1 Monday .. 7 Sunday from a number (clamped, unchecked) or a name or digit;
// 0 for anything else and for no value.
int luaWeekdayArg(lua_State *L, int index);
// A required text at index (a number is taken as its text); one longer than
// LuaRuleEngine::MaxStoredText bytes is an argument error.
QString luaCheckText(lua_State *L, int index);
// The same for a text the document or the session keeps (an item's text, a
// value, a variable, a name): counted against the run's allowance, past
// which it is an error.
QString luaCheckStoredText(lua_State *L, int index);
// Raises the error for a text the script may not store: over the size limit
// of one text, or past the run's allowance. Returns only when size is fine.
void luaChargeStoredText(lua_State *L, int index, std::size_t size);
// Pushes the UTF-8 of text.
void luaPushText(lua_State *L, const QString &text);

// The date of an item's value in a folder: the value as a date, else its text
// as "yyyy-MM-dd"; invalid when there is no value or neither reads.
QDate folderValueDate(const LarkModel &model, LarkGid item, LarkGid folder);
// The first folder, in the model's folder order, whose name equals name
// ignoring case; 0 for none.
LarkGid folderByName(const LarkModel &model, const QString &name);

// The children of parent (0: the top-level items) in outline order, found
// through the sibling links at a cost proportional to their number; a
// damaged chain ends the walk. Empty when parent names no item.
QList<LarkGid> childrenInOutlineOrder(const LarkModel &model, LarkGid parent);
// The same pushed as a new table, without a list in between.
void luaPushChildren(lua_State *L, const LarkModel &model, LarkGid parent);
// Pushes a new table holding the gids at 1..n.
void luaPushGidList(lua_State *L, const QList<LarkGid> &gids);

// Compiles the program's own Lua source at a resource path as text and
// pushes the chunk; raises the Lua error "cannot load embedded NAME" when the
// resource is missing, or the compiler's message.
void loadEmbeddedChunk(lua_State *L, const char *resourcePath, const char *chunkName, const char *fileName);
