/*
 * Gives scripts the values items hold in folders, the gid lists kept as such values, the folders
 * themselves and their rules. Each function first gets the engine with its model; without one it
 * does nothing or returns a neutral result (nil, 0, -1, an empty text or table) before it looks at
 * its arguments. Folder arguments become a gid, with 0 for no folder. Reads go straight to the
 * model, and pushValue shapes single values by folder type. Writes check the model first, mostly
 * to avoid an edit that changes nothing, then pass a lambda to luaChangeDocument, which hands it
 * the LarkEdit to use.
 */
#include "scripting/api/scriptapifamilies.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larkrule.h"
#include "scripting/api/scriptargs.h"
#include "scripting/luaruleengine.h"
#include "storage/larkedit.h"

#include <lua.hpp>

#include <QLocale>

#include <cmath>

// Values of items in folders, and the folders themselves, as scripts read and
// change them. Every change is an operation of the run's edit.

namespace {

// Returns the result count as well, so a caller can end with "return pushEmptyTable(L)".
int pushEmptyTable(lua_State *L)
{
    lua_newtable(L);
    return 1;
}

// The value a Lua value stores, as the program's own edits store values: a
// text, with a number in its shortest form and a boolean as "true" or
// "false"; anything else (nil in SetValue, a table, a function) a null value.
QVariant storedValue(lua_State *L, int index)
{
    switch (lua_type(L, index)) {
    case LUA_TNUMBER:
        // The shortest form that reads back as the same double: 3 becomes "3" and 0.1 becomes
        // "0.1", with no trailing digits.
        return QString::number(double(lua_tonumber(L, index)), 'g', QLocale::FloatingPointShortest);
    case LUA_TBOOLEAN:
        return QString::fromLatin1(lua_toboolean(L, index) ? "true" : "false");
    case LUA_TSTRING: {
        size_t size = 0;
        const char *text = lua_tolstring(L, index, &size);
        // Charged by its length in bytes, before the copy below is made.
        luaChargeStoredText(L, index, size);
        return QString::fromUtf8(text, qsizetype(size));
    }
    default:
        // A missing argument ends here too, since an index past the top has none of the types
        // above.
        return QVariant();
    }
}

// A number folder gives a number where the value reads as one, a check-mark
// folder a boolean, every other folder (and one that no longer exists) text.
int pushValue(lua_State *L, const LarkModel &model, LarkGid item, LarkGid folder)
{
    const QVariant value = model.folderValue(item, folder);
    // An entry that holds a null value looks the same to the script as no entry at all, although
    // holdsValueEntry tells them apart.
    if (!value.isValid() || value.isNull()) {
        lua_pushnil(L);
        return 1;
    }
    const LarkFolder *f = model.folder(folder);
    // -1 matches neither type below, so a value whose folder is gone goes on to the text branch.
    const int type = f ? f->type : -1;
    if (type == LarkFolder::Number) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // A value that does not read as a number falls through to the text at the end: in a Number
        // folder "12.5" gives 12.5, but "abc" gives "abc".
        if (ok) {
            lua_pushnumber(L, number);
            return 1;
        }
    } else if (type == LarkFolder::Check) {
        // Only known false values give false: false, a numeric 0, and the texts "", "0" and
        // "false" in any case. Anything else counts as checked, so "no" gives true.
        bool isFalse = false;
        if (value.typeId() == QMetaType::Bool) {
            isFalse = !value.toBool();
        } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
                   || value.typeId() == QMetaType::LongLong) {
            isFalse = value.toDouble() == 0.0;
        } else {
            const QString text = value.toString();
            isFalse = text.isEmpty() || text == QLatin1String("0")
                      || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
        }
        lua_pushboolean(L, !isFalse);
        return 1;
    }
    // A double is written in the same shortest form that storedValue uses, so a number reads back
    // as the text a script would have stored.
    luaPushText(L, value.typeId() == QMetaType::Double
                       ? QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest)
                       : value.toString());
    return 1;
}

// The item's value in the folder becomes value; its date details stay. The
// same value, an unknown item or folder: nothing happens.
void storeValue(lua_State *L, LuaRuleEngine *engine, LarkGid item, LarkGid folder, const QVariant &value)
{
    const LarkModel &model = *engine->model();
    const LarkNode *node = model.item(item);
    if (!node || !model.folder(folder))
        return;
    const auto now = node->folderValues.constFind(folder);
    // An equal value is not enough to skip the edit: the item must also be in the folder's own
    // item list. If it is missing there, the edit still runs.
    if (now != node->folderValues.constEnd() && now.value() == value && model.folderItems(folder).contains(item))
        return;
    // The edit takes value and details together, so the present details are read first and handed
    // back unchanged.
    const FolderValueDetails details = model.folderValueDetails(item, folder);
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.setFolderValue(item, folder, value, details); });
}

// Tests for the key, not the value: an entry with a null value counts, even though reading it
// gives nil.
bool holdsValueEntry(const LarkNode &node, LarkGid folder)
{
    return node.folderValues.contains(folder);
}

// The items holding a value entry in the folder, in item-table order.
QList<LarkGid> itemsWithValueEntry(const LarkModel &model, LarkGid folder)
{
    QList<LarkGid> gids;
    // Gid 0 is what a name that matches no folder turns into, so an unknown folder gives an empty
    // list.
    if (folder == 0)
        return gids;
    for (auto it = model.items.constBegin(); it != model.items.constEnd(); ++it) {
        if (holdsValueEntry(it.value(), folder))
            gids.append(it.key());
    }
    return gids;
}

// ---- values ------------------------------------------------------------------------------------

int luaGetValue(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushnil(L);
        return 1;
    }
    const LarkGid folder = folderByName(*engine->model(), luaCheckText(L, 1));
    if (!folder) {
        lua_pushnil(L);
        return 1;
    }
    // The name-based functions work on the engine's current item; get_folder_value takes the item
    // as an argument instead.
    return pushValue(L, *engine->model(), engine->currentItem(), folder);
}

// SetValue never removes an entry: nil, or no second argument, stores a null value. Removing one
// takes set_folder_value with an explicit nil.
int luaSetValue(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid folder = folderByName(*engine->model(), luaCheckText(L, 1));
    if (folder)
        storeValue(L, engine, engine->currentItem(), folder, storedValue(L, 2));
    return 0;
}

int luaGetFolderValue(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushnil(L);
        return 1;
    }
    const LarkGid folder = luaFolderArg(L, 1, engine);
    // Both arguments are read before the folder is tested, so the item argument is processed even
    // when the folder is unknown.
    const LarkGid item = luaItemArg(L, 2);
    if (!folder) {
        lua_pushnil(L);
        return 1;
    }
    return pushValue(L, *engine->model(), item, folder);
}

// nil clears the value; no value at all stores a null one.
int luaSetFolderValue(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const LarkGid item = luaItemArg(L, 2);
    if (!folder)
        return 0;
    // The count tells an explicit nil from a missing argument, since lua_isnil alone is false for
    // an index past the top. So (f, i, nil) clears the entry, while (f, i) goes to storedValue and
    // stores a null value.
    if (lua_gettop(L) >= 3 && lua_isnil(L, 3)) {
        const LarkNode *node = engine->model()->item(item);
        // With no entry to clear, no edit is made.
        if (node && node->folderValues.contains(folder))
            luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.clearFolderValue(item, folder); });
    } else {
        storeValue(L, engine, item, folder, storedValue(L, 3));
    }
    return 0;
}

// ---- multi-value lists ---------------------------------------------------------------------

// The gids of a value: the numeric parts between commas, 0 and the rest
// dropped, order and repeats kept.
QList<LarkGid> valueGids(const LarkModel &model, LarkGid item, LarkGid folder)
{
    return model.linkedItemGids(item, folder);
}

// A non-empty list is stored as its gids joined by commas; an empty one
// removes the value (its date details stay).
void storeValueGids(lua_State *L, LuaRuleEngine *engine, LarkGid item, LarkGid folder, const QList<LarkGid> &gids)
{
    // An unknown item makes no edit. The folder is not looked up here; callers have only ruled out
    // gid 0.
    if (!engine->model()->item(item))
        return;
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.setLinkedItemGids(item, folder, gids); });
}

int luaGetFolderValues(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const LarkGid item = luaItemArg(L, 2);
    luaPushGidList(L, folder ? valueGids(*engine->model(), item, folder) : QList<LarkGid>());
    return 1;
}

// An element as a gid: a number cut to its integer part, a text that reads as
// a number converted, anything else 0 (written as it is).
LarkGid elementGid(lua_State *L, int index)
{
    // lua_isnumber also accepts a string that converts to a number, so "7" passes and "x" does
    // not.
    if (!lua_isnumber(L, index))
        return 0;
    const double number = std::trunc(double(lua_tonumber(L, index)));
    // The upper bound is 2^53, up to which a double holds every whole number exactly. The test
    // comes before the cast because casting a double outside the target's range is undefined. 12.9
    // gives 12; 0.5, -3 and NaN give 0.
    return number >= 1.0 && number <= 9007199254740992.0 ? LarkGid(number) : 0;
}

int luaSetFolderValues(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const LarkGid item = luaItemArg(L, 2);
    // Checked before the folder, so a third argument that is not a table raises an error even when
    // the folder is unknown.
    luaL_checktype(L, 3, LUA_TTABLE);
    if (!folder)
        return 0;
    QList<LarkGid> gids;
    const int count = int(lua_objlen(L, 3));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, 3, i);
        // Every element takes a place in the list, unusable ones as 0: {5, "7", "x"} gives 5, 7,
        // 0. An empty table gives an empty list, which removes the value.
        gids.append(elementGid(L, -1));
        lua_pop(L, 1);
    }
    storeValueGids(L, engine, item, folder, gids);
    return 0;
}

// One gid added to (when absent) or removed from (every occurrence) an
// item's list. A removal writes the list back even when nothing went: a value
// that was not a pure list keeps only its gids.
int changeFolderValueList(lua_State *L, bool add)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const LarkGid item = luaItemArg(L, 2);
    const LarkGid gid = checkGid(L, 3);
    // Either gid being 0 ends the call without an edit.
    if (!folder || !gid)
        return 0;
    QList<LarkGid> gids = valueGids(*engine->model(), item, folder);
    // Returning here leaves the stored value untouched, including any repeats or parts that are
    // not gids.
    if (add && gids.contains(gid))
        return 0;
    // The new gid goes to the end, so with 4, 7 stored, adding 9 gives 4, 7, 9. Removing the last
    // gid left gives an empty list, and storeValueGids then removes the value.
    if (add)
        gids.append(gid);
    else
        gids.removeAll(gid);
    storeValueGids(L, engine, item, folder, gids);
    return 0;
}

int luaAddFolderValue(lua_State *L)
{
    return changeFolderValueList(L, true);
}

int luaRemoveFolderValue(lua_State *L)
{
    return changeFolderValueList(L, false);
}

// Returns the first match in item-table order, or nil when the folder is unknown or nothing
// matches.
int luaLookup(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushnil(L);
        return 1;
    }
    const LarkModel &model = *engine->model();
    const LarkGid folder = folderByName(model, luaCheckText(L, 1));
    const QString wanted = luaCheckText(L, 2);
    if (folder) {
        for (auto it = model.items.constBegin(); it != model.items.constEnd(); ++it) {
            const auto value = it.value().folderValues.constFind(folder);
            // Values are compared as whole texts, with case. A Number folder's value is compared
            // in its stored text form too, so a stored "2.50" is not found by "2.5".
            if (value != it.value().folderValues.constEnd() && value.value().toString() == wanted) {
                // Gids go to Lua as doubles, the type of its numbers.
                lua_pushnumber(L, double(it.key()));
                return 1;
            }
        }
    }
    lua_pushnil(L);
    return 1;
}

// ---- folders and their items -----------------------------------------------------------------

int luaGetFolderItemsByName(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkModel &model = *engine->model();
    // An unknown name gives gid 0 and so an empty table, not an error.
    luaPushGidList(L, itemsWithValueEntry(model, folderByName(model, luaCheckText(L, 1))));
    return 1;
}

int luaGetFolderItems(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    luaPushGidList(L, itemsWithValueEntry(*engine->model(), luaFolderArg(L, 1, engine)));
    return 1;
}

// Uses the same test as get_folder_items, so the count equals the length of that list, without
// building it.
int luaGetFolderItemCount(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushinteger(L, 0);
        return 1;
    }
    const LarkModel &model = *engine->model();
    const LarkGid folder = luaFolderArg(L, 1, engine);
    qsizetype count = 0;
    if (folder) {
        for (auto it = model.items.constBegin(); it != model.items.constEnd(); ++it)
            count += holdsValueEntry(it.value(), folder) ? 1 : 0;
    }
    lua_pushnumber(L, double(count));
    return 1;
}

// Counts the whole folder table, so sub-folders are included.
int luaFolderCount(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    lua_pushnumber(L, engine ? double(engine->model()->folders.size()) : 0.0);
    return 1;
}

int luaGetFolderId(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushinteger(L, 0);
        return 1;
    }
    lua_pushnumber(L, double(folderByName(*engine->model(), luaCheckText(L, 1))));
    return 1;
}

int luaGetFolderName(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushliteral(L, "");
        return 1;
    }
    // Takes a gid through checkGid, not a folder argument through luaFolderArg as most functions
    // here do. A gid without a folder gives an empty text.
    const LarkFolder *folder = engine->model()->folder(checkGid(L, 1));
    luaPushText(L, folder ? folder->name : QString());
    return 1;
}

int luaSetFolderName(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid gid = luaFolderArg(L, 1, engine);
    const QString name = luaCheckStoredText(L, 2);
    // The root folder holds the file's own rules and is no folder a user names.
    if (gid == LuaRuleEngine::RootFolderGid)
        return luaL_error(L, "set_folder_name: the root folder cannot be renamed");
    const LarkFolder *folder = engine->model()->folder(gid);
    if (folder && folder->name != name) {
        // The model is only read here; the change is made on a copy, which carries all the other
        // fields over, and the edit stores it.
        LarkFolder renamed = *folder;
        renamed.name = name;
        luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.updateFolder(renamed); });
    }
    return 0;
}

int luaGetFolderType(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    const LarkFolder *folder = engine ? engine->model()->folder(luaFolderArg(L, 1, engine)) : nullptr;
    // -1 stands for no such folder, because 0 is a real type that create_folder accepts.
    lua_pushinteger(L, folder ? int(folder->type) : -1);
    return 1;
}

// Folders of the folder table whose parent is parent, in its order.
QList<LarkGid> foldersUnder(const LarkModel &model, LarkGid parent)
{
    // Direct children only; a script that wants the whole tree has to call again for each gid it
    // gets.
    QList<LarkGid> gids;
    for (auto it = model.folders.constBegin(); it != model.folders.constEnd(); ++it) {
        if (it.value().par == parent)
            gids.append(it.key());
    }
    return gids;
}

int luaGetSubFolders(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkGid folder = luaFolderArg(L, 1, engine);
    // Gid 0 gives an empty table here, whereas get_folder_outline passes it on.
    luaPushGidList(L, folder ? foldersUnder(*engine->model(), folder) : QList<LarkGid>());
    return 1;
}

int luaGetFolderOutline(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    // There is no test for 0: a folder argument that resolves to 0 lists the folders whose par is
    // 0.
    luaPushGidList(L, foldersUnder(*engine->model(), luaFolderArg(L, 1, engine)));
    return 1;
}

int luaGetFoldersByType(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    // Clamped so that a huge number cannot wrap round to a real type: 4294967297 becomes 256, not
    // 1.
    const qint64 type = checkClampedInteger(L, 1, -1, 256);
    QList<LarkGid> gids;
    const LarkModel &model = *engine->model();
    for (auto it = model.folders.constBegin(); it != model.folders.constEnd(); ++it) {
        if (it.value().type == type)
            gids.append(it.key());
    }
    luaPushGidList(L, gids);
    return 1;
}

int luaGetItemFolders(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkNode *node = engine->model()->item(luaItemArg(L, 1));
    QList<LarkGid> gids;
    if (node) {
        // Lists every folder the item has an entry in, null values included, in the order of its
        // value table. An unknown item gives an empty table.
        for (auto it = node->folderValues.constBegin(); it != node->folderValues.constEnd(); ++it)
            gids.append(it.key());
    }
    luaPushGidList(L, gids);
    return 1;
}

int luaGetPopupValues(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushEmptyTable(L);
    const LarkFolder *folder = engine->model()->folder(luaFolderArg(L, 1, engine));
    // Made before the folder is tested, so an unknown folder gives an empty table and not nil.
    lua_newtable(L);
    if (folder) {
        int i = 0;
        for (const QString &choice : folder->popupChoices) {
            luaPushText(L, choice);
            lua_rawseti(L, -2, ++i);
        }
    }
    return 1;
}

// A folder of type 0 to 5, the last child of the parent folder when one is
// named and exists, else a top-level folder after the last one.
int luaCreateFolder(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushinteger(L, 0);
        return 1;
    }
    // Read as it is: NaN or 2.5 would otherwise round to a type.
    const double requested = luaL_checknumber(L, 1);
    const QString name = luaCheckStoredText(L, 2);
    // Written as a negated range so that NaN, for which every comparison is false, is refused too;
    // 2.5 fails the trunc test. The error comes before any edit, so nothing is created.
    if (!(requested >= 0 && requested <= 5 && requested == std::trunc(requested)))
        return luaL_error(L, "create_folder: type must be 0-5");
    const int type = int(requested);
    const LarkGid parent = lua_gettop(L) >= 3 ? luaFolderArg(L, 3, engine) : 0;
    // A parent that does not exist is no error: the folder is then created at the top level.
    const bool under = parent && engine->model()->folder(parent);
    // The lambda's result, the new folder's gid, comes back through luaChangeDocument and is what
    // the script receives.
    const LarkGid gid = luaChangeDocument(L, engine, [&](LarkEdit &edit) {
        return under ? edit.createSubFolder(parent, name, type) : edit.createTopLevelFolder(name, type);
    });
    lua_pushnumber(L, double(gid));
    return 1;
}

int luaGetFolderRule(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushliteral(L, "");
        return 1;
    }
    const LarkGid folder = luaFolderArg(L, 1, engine);
    for (const LarkRule &rule : engine->model()->folderRules) {
        // The first match is the same rule that set_folder_rule changes. The test for 0 keeps an
        // unknown folder from matching a rule whose folderGid is 0.
        if (rule.folderGid == folder && folder != 0) {
            luaPushText(L, rule.script);
            return 1;
        }
    }
    lua_pushliteral(L, "");
    return 1;
}

// The folder's first rule gets the script; a folder without rules gets one.
int luaSetFolderRule(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const QString script = luaCheckStoredText(L, 2);
    if (!folder)
        return 0;
    if (!engine->model()->folder(folder))
        return 0;
    // All of the folder's rules are collected in order, because setFolderRules is given the whole
    // list, not a single rule.
    QList<LarkRule> rules;
    for (const LarkRule &rule : engine->model()->folderRules) {
        if (rule.folderGid == folder)
            rules.append(rule);
    }
    if (!rules.isEmpty() && rules.first().script == script)
        return 0;
    // A folder without rules gets an enabled one that is triggered by OnColumnChange, even when
    // the script is empty.
    if (rules.isEmpty()) {
        LarkRule rule;
        rule.name = QStringLiteral("lua_rule");
        rule.triggerType = LarkRule::OnColumnChange;
        rule.enabled = true;
        rules.append(rule);
    }
    // Changes the copy only. An existing first rule keeps its name, trigger and enabled state, and
    // the rules after it stay as they are.
    rules.first().script = script;
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.setFolderRules(folder, rules); });
    return 0;
}

// Two names differ only in style but not in argument: GetFolderItems takes a folder's name, while
// get_folder_items resolves its argument through luaFolderArg.
const ScriptFunction FolderFunctions[] = {
    {"GetValue", luaGetValue},
    {"SetValue", luaSetValue},
    {"Lookup", luaLookup},
    {"GetFolderItems", luaGetFolderItemsByName},
    {"get_folder_items", luaGetFolderItems},
    {"get_folder_item_count", luaGetFolderItemCount},
    {"get_folder_name", luaGetFolderName},
    {"get_folder_id", luaGetFolderId},
    {"get_folder_type", luaGetFolderType},
    {"get_sub_folders", luaGetSubFolders},
    {"create_folder", luaCreateFolder},
    {"set_folder_rule", luaSetFolderRule},
    {"get_folder_rule", luaGetFolderRule},
    {"get_folder_value", luaGetFolderValue},
    {"set_folder_value", luaSetFolderValue},
    {"get_folder_values", luaGetFolderValues},
    {"set_folder_values", luaSetFolderValues},
    {"add_folder_value", luaAddFolderValue},
    {"remove_folder_value", luaRemoveFolderValue},
    {"folder_count", luaFolderCount},
    {"get_item_folders", luaGetItemFolders},
    {"get_folders_by_type", luaGetFoldersByType},
    {"get_folder_outline", luaGetFolderOutline},
    {"get_popup_values", luaGetPopupValues},
    {"set_folder_name", luaSetFolderName},
};

} // namespace

ScriptApiFamily scriptFolderFamily()
{
    return {FolderFunctions};
}
