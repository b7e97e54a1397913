/*
 * Turns script calls into calls on the installed ScriptHost and its answers back into Lua values.
 * Each function reads its arguments into Qt types first, then holds a ScriptWatchdog::Pause while
 * the host call runs, then pushes one result, or none for ShowMessage. Optional arguments of the
 * wrong type count as missing and take a default, while the required title, text or prompt goes
 * through luaCheckText. In the functions that return text, a table or a path, nil means the user
 * gave no answer. The table at the end binds the script names to these functions.
 */
#include "scripting/api/scriptapifamilies.h"

#include "scripting/api/scriptargs.h"
#include "scripting/scripthost.h"
#include "scripting/scriptwatchdog.h"

#include <lua.hpp>

// The messages, questions and dialogs a script shows. They need no document,
// so they work alike in rules, timers and the Data Viewer; the host shows
// them. The time the user takes does not count against the script's budget.

namespace {

// An optional text at index: a string or a number, else none.
std::optional<QString> optionalText(lua_State *L, int index)
{
    // A nil, boolean or table here reads as no text instead of raising an error, so a script can
    // pass nil to skip an argument and still give the next one.
    if (lua_gettop(L) < index || (lua_type(L, index) != LUA_TSTRING && lua_type(L, index) != LUA_TNUMBER))
        return std::nullopt;
    size_t size = 0;
    // The length comes from Lua, not from a terminating zero, so a text with zero bytes inside is
    // kept whole.
    const char *text = lua_tolstring(L, index, &size);
    return QString::fromUtf8(text, qsizetype(size));
}

// A field of a table as text when it is a string or a number.
std::optional<QString> textField(lua_State *L, int table, const char *key)
{
    lua_getfield(L, table, key);
    std::optional<QString> text;
    if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
        size_t size = 0;
        // For a number, lua_tolstring converts the stack slot itself to a string. Only the pushed
        // copy changes; the script's table keeps its number.
        const char *bytes = lua_tolstring(L, -1, &size);
        // The text must be copied before the pop below, because Lua guarantees the bytes only
        // while the value is on the stack.
        text = QString::fromUtf8(bytes, qsizetype(size));
    }
    lua_pop(L, 1);
    return text;
}

// The entries 1..#t of the table at index that are strings or numbers.
QStringList textEntries(lua_State *L, int index)
{
    QStringList entries;
    const int count = int(lua_objlen(L, index));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, index, i);
        // Other entries are left out and the later ones move up: {"a", true, 3} gives "a" and "3".
        if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
            size_t size = 0;
            const char *text = lua_tolstring(L, -1, &size);
            entries.append(QString::fromUtf8(text, qsizetype(size)));
        }
        lua_pop(L, 1);
    }
    return entries;
}

// Returns a reference that is valid even with no host installed, so the callers need no null
// check.
ScriptHost &host()
{
    // A host that shows nothing answers every dialog as cancelled.
    static ScriptHost *const none = [] {
        // Overrides just two functions; the dialog calls fall to ScriptHost's own implementations.
        struct Silent : ScriptHost
        {
            void appendLogLine(const QString &) override {}
            bool allowDocumentScripts(int, const QString &) override { return false; }
        };
        // Made once, on the first call, and kept until the program ends, so references to it stay
        // valid.
        return new Silent;
    }();
    // Looked up on every call, so a host installed or removed between two calls takes effect at
    // once.
    ScriptHost *installed = ScriptHost::instance();
    return installed ? *installed : *none;
}

int luaShowMessage(lua_State *L)
{
    const QString text = luaCheckText(L, 1);
    // The pause lasts until the end of the scope and so spans the whole host call.
    const ScriptWatchdog::Pause paused;
    host().showScriptMessage(text);
    return 0;
}

int luaAskYesNo(lua_State *L)
{
    const QString prompt = luaCheckText(L, 1);
    const ScriptWatchdog::Pause paused;
    lua_pushboolean(L, host().askScriptYesNo(prompt));
    return 1;
}

int luaInputBox(lua_State *L)
{
    const QString prompt = luaCheckText(L, 1);
    const QString initial = optionalText(L, 2).value_or(QString());
    std::optional<QString> answer;
    {
        const ScriptWatchdog::Pause paused;
        answer = host().askScriptText(prompt, initial);
    }
    // An answer that is present but empty is pushed as an empty text; nil is kept for no answer at
    // all.
    if (answer)
        luaPushText(L, *answer);
    else
        lua_pushnil(L);
    return 1;
}

int luaMsgBox(lua_State *L)
{
    const QString text = luaCheckText(L, 1);
    const QString title = optionalText(L, 2).value_or(QStringLiteral("Larkspan"));
    const QString kind = optionalText(L, 3).value_or(QStringLiteral("ok")).toLower();
    // Ok stays in force for a kind that matches none of the names below. The kind was lowercased,
    // so "YesNo" gives the YesNo buttons, while "retry" gives just Ok.
    ScriptHost::MessageButtons buttons = ScriptHost::MessageButtons::Ok;
    if (kind == QLatin1String("yesno"))
        buttons = ScriptHost::MessageButtons::YesNo;
    else if (kind == QLatin1String("yesnocancel"))
        buttons = ScriptHost::MessageButtons::YesNoCancel;
    else if (kind == QLatin1String("okcancel"))
        buttons = ScriptHost::MessageButtons::OkCancel;
    ScriptHost::MessageAnswer answer = ScriptHost::MessageAnswer::Cancel;
    {
        const ScriptWatchdog::Pause paused;
        answer = host().showScriptMessageBox(text, title, buttons);
    }
    // Every case pushes exactly one string, which the return count of 1 relies on; a new
    // MessageAnswer value needs its own case here.
    switch (answer) {
    case ScriptHost::MessageAnswer::Cancel:
        lua_pushliteral(L, "cancel");
        break;
    case ScriptHost::MessageAnswer::Yes:
        lua_pushliteral(L, "yes");
        break;
    case ScriptHost::MessageAnswer::No:
        lua_pushliteral(L, "no");
        break;
    case ScriptHost::MessageAnswer::Ok:
        lua_pushliteral(L, "ok");
        break;
    }
    return 1;
}

int luaFileDialog(lua_State *L)
{
    const QString title = luaCheckText(L, 1);
    // "*.*" would match only names with a dot here.
    const QString filter = optionalText(L, 2).value_or(QStringLiteral("All Files (*)"));
    const QString mode = optionalText(L, 3).value_or(QStringLiteral("open")).toLower();
    // A mode other than "save" or "dir", a misspelt one included, chooses a file to open.
    const ScriptHost::FileMode fileMode = mode == QLatin1String("save")  ? ScriptHost::FileMode::Save
                                          : mode == QLatin1String("dir") ? ScriptHost::FileMode::Directory
                                                                         : ScriptHost::FileMode::Open;
    QString path;
    {
        const ScriptWatchdog::Pause paused;
        path = host().chooseScriptFile(title, filter, fileMode);
    }
    // An empty path becomes nil because an empty string counts as true in Lua, and a script's "if
    // path then" would take it for a choice.
    if (path.isEmpty())
        lua_pushnil(L);
    else
        luaPushText(L, path);
    return 1;
}

// The fields of a form, in order: an entry that is not a table is skipped but
// counted, so the next one is still "Field n" by its place.
QList<ScriptFormField> formFields(lua_State *L, int index)
{
    QList<ScriptFormField> fields;
    const int count = int(lua_objlen(L, index));
    for (int n = 1; n <= count; ++n) {
        lua_rawgeti(L, index, n);
        // An absolute index: the fields pushed below would shift a relative one away from the
        // entry.
        const int entry = lua_gettop(L);
        if (lua_type(L, entry) != LUA_TTABLE) {
            lua_pop(L, 1);
            continue;
        }
        ScriptFormField field;
        // The label is also the key of the answer in FormDialog's result. A second entry without a
        // label is "Field 2".
        field.label = textField(L, entry, "label").value_or(QStringLiteral("Field %1").arg(n));
        field.type = textField(L, entry, "type").value_or(QStringLiteral("text")).toLower();
        lua_getfield(L, entry, "default");
        // The Lua type of the default is kept, so true, 5 and "5" reach the host as a boolean, a
        // double and a text. For nil or any other type, initial stays unset.
        switch (lua_type(L, -1)) {
        case LUA_TBOOLEAN:
            field.initial = bool(lua_toboolean(L, -1));
            break;
        case LUA_TNUMBER:
            field.initial = double(lua_tonumber(L, -1));
            break;
        case LUA_TSTRING: {
            size_t size = 0;
            const char *text = lua_tolstring(L, -1, &size);
            field.initial = QString::fromUtf8(text, qsizetype(size));
            break;
        }
        default:
            break;
        }
        lua_pop(L, 1);
        // Items are read for a combo only; without an items table its choices stay empty.
        if (field.type == QLatin1String("combo")) {
            lua_getfield(L, entry, "items");
            if (lua_type(L, -1) == LUA_TTABLE)
                field.choices = textEntries(L, lua_gettop(L));
            lua_pop(L, 1);
        }
        fields.append(field);
        lua_pop(L, 1);
    }
    return fields;
}

int luaFormDialog(lua_State *L)
{
    const QString title = luaCheckText(L, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    const QList<ScriptFormField> fields = formFields(L, 2);
    std::optional<QVariantList> values;
    {
        const ScriptWatchdog::Pause paused;
        values = host().fillScriptForm(title, fields);
    }
    if (!values) {
        lua_pushnil(L);
        return 1;
    }
    lua_newtable(L);
    // Values are matched to fields by position, and the loop stops at the shorter of the two
    // lists.
    for (qsizetype i = 0; i < fields.size() && i < values->size(); ++i) {
        luaPushText(L, fields.at(i).label);
        const QVariant &value = values->at(i);
        // Booleans and doubles go back as Lua booleans and numbers; a value of any other type goes
        // back as text.
        if (value.typeId() == QMetaType::Bool)
            lua_pushboolean(L, value.toBool());
        else if (value.typeId() == QMetaType::Double)
            lua_pushnumber(L, value.toDouble());
        else
            luaPushText(L, value.toString());
        // Takes the key and value off the stack and leaves the table on top. Two fields with the
        // same label share one key, so the later value replaces the earlier.
        lua_rawset(L, -3);
    }
    return 1;
}

int luaListDialog(lua_State *L)
{
    const QString title = luaCheckText(L, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    const QStringList entries = textEntries(L, 2);
    // Lua truth applies: every value but false and nil turns multiple selection on, even 0.
    const bool multiSelect = lua_gettop(L) >= 3 && lua_toboolean(L, 3);
    std::optional<QStringList> chosen;
    {
        const ScriptWatchdog::Pause paused;
        chosen = host().pickFromScriptList(title, entries, multiSelect);
    }
    // With multiple selection an empty choice is still an answer and gives an empty table, so a
    // script can tell it from a cancelled dialog. With single selection both cases give nil.
    if (!chosen || (!multiSelect && chosen->isEmpty())) {
        lua_pushnil(L);
        return 1;
    }
    if (!multiSelect) {
        luaPushText(L, chosen->first());
        return 1;
    }
    lua_createtable(L, int(chosen->size()), 0);
    int i = 0;
    for (const QString &entry : std::as_const(*chosen)) {
        luaPushText(L, entry);
        lua_rawseti(L, -2, ++i);
    }
    return 1;
}

const ScriptFunction DialogFunctions[] = {
    {"ShowMessage", luaShowMessage}, {"AskYesNo", luaAskYesNo}, {"InputBox", luaInputBox},
    {"MsgBox", luaMsgBox},           {"FormDialog", luaFormDialog}, {"ListDialog", luaListDialog},
    {"FileDialog", luaFileDialog},
};

} // namespace

// DialogFunctions has static storage, so it outlives the family returned here.
ScriptApiFamily scriptDialogFamily()
{
    return {DialogFunctions};
}
