#include "scripting/scriptapi.h"

#include <lua.hpp>

#include <QByteArray>
#include <QHash>
#include <QList>

namespace {

const char *const NoDocumentNames[] = {
    "Today", "Now", "IFF", "ShowMessage", "AskYesNo", "InputBox", "AddDays", "DateDiff", "Trim", "Log",
    "MsgBox", "Debug", "say", "alert", "SetResult", "GetVersion", "FormDialog", "ListDialog", "FileDialog",
};

const char *const DocumentNames[] = {
    "GetValue", "SetValue", "GetText", "SetText", "GetParent", "GetChildren", "Sum", "Count", "Avg", "Min", "Max",
    "CreateChild", "CreateSibling", "SetItemDone", "Lookup", "GetFolderItems", "GetFilename", "GetVar", "SetVar",
    "HasVar", "GetFileVar", "SetFileVar", "HasFileVar", "DeleteFileVar", "DeleteFileVars", "create_item",
    "create_sub_item", "set_item_parent", "get_item_text", "set_item_text", "get_item_parent", "get_item_children",
    "get_item_type", "get_select_items", "get_current_item", "get_folder_items", "get_folder_item_count",
    "get_folder_name", "get_folder_id", "get_folder_type", "get_max_itemid", "get_tli_items", "is_valid_itemid",
    "get_sub_folders", "create_folder", "set_folder_rule", "get_folder_rule", "get_folder_value",
    "set_folder_value", "lock_item", "unlock_item", "trigger_rule", "has_contain_date", "get_contain_date",
    "set_timer", "kill_timer", "execute_script", "get_folder_values", "set_folder_values", "add_folder_value",
    "remove_folder_value", "get_referencing_items", "add_link", "remove_link", "get_links", "has_link",
    "add_depend_item", "remove_depend_item", "get_depend_items", "has_depend_item", "get_var_value",
    "set_var_value", "has_var_value", "get_file_var", "set_file_var", "has_file_var", "delete_file_var",
    "delete_file_vars", "get_cur_filename", "set_result", "display", "week_start", "week_end", "month_start",
    "month_end", "nth_weekday_of_month", "year_start", "year_end", "sum_children", "count_children",
    "min_children", "max_children", "avg_children", "any_children", "all_children", "sum_parents",
    "count_parents", "any_parents", "get_parent_value", "get_root_value", "sum_links", "count_links", "min_links",
    "max_links", "any_links", "delete_item", "move_item", "get_siblings", "item_level", "folder_count",
    "set_item_done", "get_tickler_color", "set_tickler_color", "is_item_show_in_tickler",
    "set_item_show_in_tickler", "set_current_calendar_date", "get_current_calendar_date", "get_tickler_items",
    "get_tickler_date_range", "start", "get_item_index", "get_folder_recurring_type", "get_item_recurring_type",
    "get_next_recurring_date", "get_prev_recurring_date", "copy_date_folder_value", "get_advance_warning_days",
    "set_advance_warning_days", "get_carry_forward", "set_carry_forward", "get_multi_day_appointment_days",
    "get_alarm_item", "get_alarm_folder_id", "get_current_notepad_id", "add_folder_to_notepad",
    "remove_folder_from_notepad", "get_item_folders", "get_folders_by_type", "get_folder_outline",
    "get_popup_values", "get_view_names", "get_view_columns", "get_view_tlis", "get_view_folders", "create_view",
    "set_folder_name", "get_open_files", "open_file", "close_file", "new_file", "change_file",
    "show_phonebook_item", "get_dayview_item_time",
};

const char *const DateNames[] = {
    "DateFormat", "ParseDate", "DateParts", "DayOfWeek", "MonthName", "WeekNumber", "IsLeapYear", "EndOfMonth",
};

struct Registry
{
    QHash<QByteArray, int (*)(lua_State *)> functions;
    QList<const void *> families; // by their function tables
    QList<void (*)(lua_State *, LuaRuleEngine *)> setups;
};

Registry &registry()
{
    static Registry r;
    return r;
}

void registerProvided(lua_State *L, std::span<const char *const> names)
{
    const Registry &r = registry();
    for (const char *name : names) {
        if (auto function = r.functions.value(QByteArray::fromRawData(name, qsizetype(qstrlen(name))))) {
            lua_pushcfunction(L, function);
            lua_setfield(L, LUA_GLOBALSINDEX, name);
        }
    }
}

} // namespace

const char *const ScriptApi::EngineKey = "larkspan.engine";

void ScriptApi::addFamily(const ScriptApiFamily &family)
{
    Registry &r = registry();
    // A family is known by its table of globals, or by its setup when it
    // has no globals (a table such as lfs).
    const void *id = family.functions.data();
    if (family.functions.empty() ? r.setups.contains(family.setup) : r.families.contains(id))
        return;
    if (!family.functions.empty())
        r.families.append(id);
    for (const ScriptFunction &f : family.functions)
        r.functions.insert(QByteArray(f.name), f.function);
    if (family.setup)
        r.setups.append(family.setup);
}

void ScriptApi::registerScriptApi(lua_State *L, LuaRuleEngine *engine)
{
    lua_pushlightuserdata(L, engine);
    lua_setfield(L, LUA_REGISTRYINDEX, EngineKey);

    registerProvided(L, NoDocumentNames);
    const Registry &r = registry();
    for (const char *name : DocumentNames) {
        auto function = engine ? r.functions.value(QByteArray::fromRawData(name, qsizetype(qstrlen(name)))) : nullptr;
        if (function) {
            lua_pushcfunction(L, function);
        } else {
            lua_pushstring(L, name);
            lua_pushcclosure(L, requiresDocumentStub, 1);
        }
        lua_setfield(L, LUA_GLOBALSINDEX, name);
    }
    for (auto setup : r.setups)
        setup(L, engine);
    registerProvided(L, DateNames);
}

int ScriptApi::requiresDocumentStub(lua_State *L)
{
    const char *name = lua_tostring(L, lua_upvalueindex(1));
    return luaL_error(L, "%s() requires an open document", name ? name : "?");
}

std::span<const char *const> ScriptApi::globalsWithoutDocument()
{
    return NoDocumentNames;
}

std::span<const char *const> ScriptApi::documentGlobals()
{
    return DocumentNames;
}

std::span<const char *const> ScriptApi::dateGlobals()
{
    return DateNames;
}
