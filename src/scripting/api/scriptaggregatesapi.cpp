#include "scripting/api/scriptapifamilies.h"

#include "model/larkmodel.h"
#include "scripting/api/scriptargs.h"
#include "scripting/luaruleengine.h"

#include <lua.hpp>

#include <QVariant>

#include <charconv>
#include <optional>

// Sums, counts, averages, extremes and truth over the values that a set of
// items holds in one folder: every item of the document, the children of an
// item, its ancestors or the items linked to it. They only read.
//
// A value is present when it is not null, numeric when it also reads as a
// number (QVariant's own conversion: numbers, booleans, text in the C
// locale with blanks around it), and true when it is present and QVariant
// calls it true (not 0, not empty, not "0" and not "false").

namespace {

bool isPresent(const QVariant &value)
{
    return !value.isNull();
}

// Plain decimal text (digits, a dot, an exponent, a minus sign, blanks
// around) is read without Qt's locale machinery, which costs most of a
// document-wide sum; everything else, and anything out of range, goes the
// general way, so both give the same answers.
std::optional<double> plainDecimal(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    constexpr qsizetype Longest = 40;
    if (end == begin || end - begin > Longest)
        return std::nullopt;
    char buffer[Longest];
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'e' || c == u'E'))
            return std::nullopt;
        buffer[i - begin] = char(c);
    }
    double number = 0.0;
    const char *last = buffer + (end - begin);
    const auto [ptr, ec] = std::from_chars(buffer, last, number);
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return number;
}

std::optional<double> numberOf(const QVariant &value)
{
    if (!isPresent(value))
        return std::nullopt;
    if (value.typeId() == QMetaType::QString) {
        if (const std::optional<double> number = plainDecimal(*static_cast<const QString *>(value.constData())))
            return number;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

bool isTrue(const QVariant &value)
{
    return isPresent(value) && value.toBool();
}

// The numbers of a set of values, reduced as they come.
struct Numbers
{
    double sum = 0.0;
    qint64 count = 0;
    double min = 0.0;
    double max = 0.0;

    void add(const QVariant &value)
    {
        const std::optional<double> number = numberOf(value);
        if (!number)
            return;
        if (count == 0 || *number < min)
            min = *number;
        if (count == 0 || *number > max)
            max = *number;
        sum += *number;
        ++count;
    }
};

enum class Reduce { Sum, Count, Avg, Min, Max };

int pushReduced(lua_State *L, const Numbers &numbers, Reduce how)
{
    switch (how) {
    case Reduce::Sum:
        lua_pushnumber(L, numbers.sum);
        break;
    case Reduce::Count:
        lua_pushnumber(L, double(numbers.count));
        break;
    case Reduce::Avg:
        lua_pushnumber(L, numbers.count ? numbers.sum / double(numbers.count) : 0.0);
        break;
    case Reduce::Min:
    case Reduce::Max:
        if (numbers.count == 0)
            lua_pushnil(L);
        else
            lua_pushnumber(L, how == Reduce::Min ? numbers.min : numbers.max);
        break;
    }
    return 1;
}

int pushNothing(lua_State *L, Reduce how)
{
    return pushReduced(L, Numbers(), how);
}

// ---- every item ------------------------------------------------------------------------------

int overDocument(lua_State *L, Reduce how)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return pushNothing(L, how);
    const LarkModel &model = *engine->model();
    const LarkGid folder = folderByName(model, luaCheckText(L, 1));
    Numbers numbers;
    if (folder) {
        for (auto it = model.items.constBegin(); it != model.items.constEnd(); ++it) {
            const auto value = it.value().folderValues.constFind(folder);
            if (value != it.value().folderValues.constEnd())
                numbers.add(value.value());
        }
    }
    return pushReduced(L, numbers, how);
}

int luaSum(lua_State *L) { return overDocument(L, Reduce::Sum); }
int luaCount(lua_State *L) { return overDocument(L, Reduce::Count); }
int luaAvg(lua_State *L) { return overDocument(L, Reduce::Avg); }
int luaMin(lua_State *L) { return overDocument(L, Reduce::Min); }
int luaMax(lua_State *L) { return overDocument(L, Reduce::Max); }

// ---- children ----------------------------------------------------------------------------------

// The folder at 1 and the item at 2; null when either is 0 or there is no
// document.
struct FolderAndItem
{
    const LarkModel *model = nullptr;
    LarkGid folder = 0;
    LarkGid item = 0;
};

FolderAndItem folderAndItem(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return {};
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const LarkGid item = luaItemArg(L, 2);
    if (!folder || !item)
        return {};
    return {engine->model(), folder, item};
}

int overChildren(lua_State *L, Reduce how)
{
    const FolderAndItem at = folderAndItem(L);
    Numbers numbers;
    if (at.model) {
        for (LarkGid child : childrenInOutlineOrder(*at.model, at.item))
            numbers.add(at.model->folderValue(child, at.folder));
    }
    return pushReduced(L, numbers, how);
}

int luaSumChildren(lua_State *L) { return overChildren(L, Reduce::Sum); }
int luaAvgChildren(lua_State *L) { return overChildren(L, Reduce::Avg); }
int luaMinChildren(lua_State *L) { return overChildren(L, Reduce::Min); }
int luaMaxChildren(lua_State *L) { return overChildren(L, Reduce::Max); }

int luaCountChildren(lua_State *L)
{
    const FolderAndItem at = folderAndItem(L);
    qint64 count = 0;
    if (at.model) {
        for (LarkGid child : childrenInOutlineOrder(*at.model, at.item))
            count += isPresent(at.model->folderValue(child, at.folder)) ? 1 : 0;
    }
    lua_pushnumber(L, double(count));
    return 1;
}

int luaAnyChildren(lua_State *L)
{
    const FolderAndItem at = folderAndItem(L);
    bool any = false;
    if (at.model) {
        for (LarkGid child : childrenInOutlineOrder(*at.model, at.item)) {
            if ((any = isTrue(at.model->folderValue(child, at.folder))))
                break;
        }
    }
    lua_pushboolean(L, any);
    return 1;
}

int luaAllChildren(lua_State *L)
{
    const FolderAndItem at = folderAndItem(L);
    bool all = false;
    if (at.model) {
        const QList<LarkGid> children = childrenInOutlineOrder(*at.model, at.item);
        all = !children.isEmpty();
        for (LarkGid child : children) {
            if (!(all = isTrue(at.model->folderValue(child, at.folder))))
                break;
        }
    }
    lua_pushboolean(L, all);
    return 1;
}

// ---- ancestors ----------------------------------------------------------------------------------

// Parent first. A parent gid that names no item is taken and ends the walk;
// a damaged chain that loops ends after as many steps as there are items.
QList<LarkGid> ancestorsOf(const LarkModel &model, LarkGid item)
{
    QList<LarkGid> ancestors;
    const LarkNode *node = model.item(item);
    LarkGid current = node ? node->par : 0;
    const qsizetype limit = model.items.size();
    while (current != 0 && ancestors.size() <= limit) {
        ancestors.append(current);
        const LarkNode *up = model.item(current);
        current = up ? up->par : 0;
    }
    return ancestors;
}

int overAncestors(lua_State *L, Reduce how)
{
    const FolderAndItem at = folderAndItem(L);
    Numbers numbers;
    if (at.model) {
        for (LarkGid ancestor : ancestorsOf(*at.model, at.item))
            numbers.add(at.model->folderValue(ancestor, at.folder));
    }
    return pushReduced(L, numbers, how);
}

int luaSumParents(lua_State *L) { return overAncestors(L, Reduce::Sum); }
int luaCountParents(lua_State *L) { return overAncestors(L, Reduce::Count); }

int luaAnyParents(lua_State *L)
{
    const FolderAndItem at = folderAndItem(L);
    bool any = false;
    if (at.model) {
        for (LarkGid ancestor : ancestorsOf(*at.model, at.item)) {
            if ((any = isTrue(at.model->folderValue(ancestor, at.folder))))
                break;
        }
    }
    lua_pushboolean(L, any);
    return 1;
}

// A number where the value reads as one, else its text; nil for null.
int pushPlainValue(lua_State *L, const QVariant &value)
{
    if (!isPresent(value)) {
        lua_pushnil(L);
        return 1;
    }
    if (const std::optional<double> number = numberOf(value))
        lua_pushnumber(L, *number);
    else
        luaPushText(L, value.toString());
    return 1;
}

int luaGetParentValue(lua_State *L)
{
    const FolderAndItem at = folderAndItem(L);
    const LarkNode *node = at.model ? at.model->item(at.item) : nullptr;
    if (!node || node->par == 0) {
        lua_pushnil(L);
        return 1;
    }
    return pushPlainValue(L, at.model->folderValue(node->par, at.folder));
}

int luaGetRootValue(lua_State *L)
{
    const FolderAndItem at = folderAndItem(L);
    const LarkNode *node = at.model ? at.model->item(at.item) : nullptr;
    const QList<LarkGid> ancestors = node ? ancestorsOf(*at.model, at.item) : QList<LarkGid>();
    if (ancestors.isEmpty()) {
        lua_pushnil(L);
        return 1;
    }
    return pushPlainValue(L, at.model->folderValue(ancestors.constLast(), at.folder));
}

// ---- linked items --------------------------------------------------------------------------

// The link folder at 1, the value folder at 2 and the item at 3.
struct Linked
{
    const LarkModel *model = nullptr;
    LarkGid valueFolder = 0;
    QList<LarkGid> items;
};

Linked linkedOf(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return {};
    const LarkGid linkFolder = luaFolderArg(L, 1, engine);
    const LarkGid valueFolder = luaFolderArg(L, 2, engine);
    const LarkGid item = luaItemArg(L, 3);
    if (!linkFolder || !valueFolder || !item)
        return {};
    return {engine->model(), valueFolder, engine->model()->links(linkFolder, item)};
}

int overLinks(lua_State *L, Reduce how)
{
    const Linked linked = linkedOf(L);
    Numbers numbers;
    for (LarkGid gid : linked.items)
        numbers.add(linked.model->folderValue(gid, linked.valueFolder));
    return pushReduced(L, numbers, how);
}

int luaSumLinks(lua_State *L) { return overLinks(L, Reduce::Sum); }
int luaMinLinks(lua_State *L) { return overLinks(L, Reduce::Min); }
int luaMaxLinks(lua_State *L) { return overLinks(L, Reduce::Max); }

int luaAnyLinks(lua_State *L)
{
    const Linked linked = linkedOf(L);
    bool any = false;
    for (LarkGid gid : linked.items) {
        if ((any = isTrue(linked.model->folderValue(gid, linked.valueFolder))))
            break;
    }
    lua_pushboolean(L, any);
    return 1;
}

// The links themselves, whatever the linked items hold.
int luaCountLinks(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    qsizetype count = 0;
    if (engine) {
        const LarkGid linkFolder = luaFolderArg(L, 1, engine);
        const LarkGid item = luaItemArg(L, 2);
        if (linkFolder && item)
            count = engine->model()->links(linkFolder, item).size();
    }
    lua_pushnumber(L, double(count));
    return 1;
}

const ScriptFunction AggregateFunctions[] = {
    {"Sum", luaSum},
    {"Count", luaCount},
    {"Avg", luaAvg},
    {"Min", luaMin},
    {"Max", luaMax},
    {"sum_children", luaSumChildren},
    {"count_children", luaCountChildren},
    {"min_children", luaMinChildren},
    {"max_children", luaMaxChildren},
    {"avg_children", luaAvgChildren},
    {"any_children", luaAnyChildren},
    {"all_children", luaAllChildren},
    {"sum_parents", luaSumParents},
    {"count_parents", luaCountParents},
    {"any_parents", luaAnyParents},
    {"get_parent_value", luaGetParentValue},
    {"get_root_value", luaGetRootValue},
    {"sum_links", luaSumLinks},
    {"count_links", luaCountLinks},
    {"min_links", luaMinLinks},
    {"max_links", luaMaxLinks},
    {"any_links", luaAnyLinks},
};

} // namespace

ScriptApiFamily scriptAggregateFamily()
{
    return {AggregateFunctions};
}
