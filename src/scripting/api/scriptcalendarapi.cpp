/*
 * Gives Lua scripts the calendar functions: dated values and their details, recurrence lookups,
 * tickler settings and an item's done flag. A call first asks scriptEngineWithModel for the engine
 * and, when there is no model, answers with a neutral result such as 0, an empty text or an empty
 * table before it looks at its arguments. Reads go straight to the engine's model. Writes compare
 * with the stored state where they can and then go through luaChangeDocument, so they join the
 * run's single edit and stop the script when the file refuses them. The table at the end binds the
 * script names to the functions.
 */
#include "scripting/api/scriptapifamilies.h"

#include "model/calendarentries.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "scripting/api/scriptargs.h"
#include "scripting/luaruleengine.h"
#include "scripting/scriptclock.h"
#include "storage/larkedit.h"

#include <lua.hpp>

#include <QDate>
#include <QDateTime>

namespace {

// Where a calendar function reads when no folder is given.
constexpr LarkGid AppointmentsFolder = 4;
// How far get_next_recurring_date looks ahead.
constexpr int RecurrenceSearchYears = 10;

// ---- changes through the run's edit -------------------------------------------------------------

// New details of the item's value in the folder, the value as it is.
void storeDetails(lua_State *L, LuaRuleEngine *engine, LarkGid item, LarkGid folder,
                  const FolderValueDetails &details)
{
    // Only the details are replaced here, so callers pass a full set: the stored details with one
    // field altered, or the other fields would be lost.
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.setFolderValueDetails(item, folder, details); });
}

// The folder's record with one change.
template <typename Change>
void updateFolderRecord(lua_State *L, LuaRuleEngine *engine, const LarkFolder &folder, Change &&change)
{
    // The edit takes a whole record, so the change is made on a copy. The model's own record stays
    // untouched until updateFolder applies the copy, and the fields that change does not touch
    // keep their values.
    LarkFolder wanted = folder;
    change(wanted);
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.updateFolder(wanted); });
}

// ---- dated values ----------------------------------------------------------------------------

// The text of the item's first value in a date folder; null for none.
QString containedDate(const LarkModel &model, LarkGid item)
{
    // Null and empty differ in the result: null means that the item is unknown or has no value in
    // a date folder, while a value without text comes back as an empty, non-null string.
    // luaHasContainDate relies on that difference.
    const LarkNode *node = model.item(item);
    if (!node)
        return QString();
    for (auto it = node->folderValues.constBegin(); it != node->folderValues.constEnd(); ++it) {
        const LarkFolder *folder = model.folder(it.key());
        // A key may name a folder the model does not have, so the folder is tested before its
        // type. Invalid and null values are passed over and the search goes on to the next folder.
        if (folder && folder->type == LarkFolder::Date && it.value().isValid() && !it.value().isNull()) {
            const QString text = it.value().toString();
            // A null text would read as "no date found" to the callers, so it is turned into an
            // empty one.
            return text.isNull() ? QStringLiteral("") : text;
        }
    }
    return QString();
}

int luaHasContainDate(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    // Answers the number 1 or 0, not a boolean; in Lua both count as true, so a script has to
    // compare the result with 1.
    lua_pushinteger(L, engine && !containedDate(*engine->model(), checkGid(L, 1)).isNull() ? 1 : 0);
    return 1;
}

int luaGetContainDate(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    // A missing date and a date value without text both reach the script as an empty text;
    // has_contain_date tells them apart.
    luaPushText(L, engine ? containedDate(*engine->model(), checkGid(L, 1)) : QString());
    return 1;
}

int luaCopyDateFolderValue(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushinteger(L, 0);
        return 1;
    }
    const LarkGid from = luaFolderArg(L, 1, engine);
    const LarkGid to = luaFolderArg(L, 2, engine);
    const LarkGid item = checkGid(L, 3);
    const LarkModel &model = *engine->model();
    // Held as a copy of its own, so it does not depend on the model's storage while the edit below
    // writes to the same item.
    const QVariant value = model.folderValue(item, from);
    // Nothing is written unless there is a value to copy and both the item and the target folder
    // exist; otherwise the script gets 0.
    if (!value.isValid() || !model.item(item) || !model.folder(to)) {
        lua_pushinteger(L, 0);
        return 1;
    }
    // The target's own details are read and passed back with the new value. Only the date is
    // copied: the source folder's recurrence or advance warning does not come along.
    const FolderValueDetails details = model.folderValueDetails(item, to);
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.setFolderValue(item, to, value, details); });
    lua_pushinteger(L, 1);
    return 1;
}

// ---- date details ----------------------------------------------------------------------------

int detailField(lua_State *L, qint32 FolderValueDetails::*field, LarkGid folder, LarkGid item)
{
    // The field is chosen by a pointer to member, which lets one function serve each of the
    // numeric getters. Without an engine it pushes 0 and ignores both gids.
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    lua_pushinteger(L, engine ? engine->model()->folderValueDetails(item, folder).*field : 0);
    return 1;
}

// folder at 1, item at 2, the number at 3, clamped to 0..maximum; 1 when the
// item exists.
int setDateDetailField(lua_State *L, qint32 FolderValueDetails::*field, qint32 maximum)
{
    // Setters also need the engine's document, not just its model, because they may have to open
    // an edit.
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine || !engine->document()) {
        lua_pushinteger(L, 0);
        return 1;
    }
    const LarkGid folder = luaFolderArg(L, 1, engine);
    const LarkGid item = checkGid(L, 2);
    // The clamp to 0..maximum happens before the cast, so the number fits 32 bits: with a maximum
    // of 2047, 5000 is stored as 2047 and -3 as 0.
    const qint32 number = qint32(checkClampedInteger(L, 3, 0, maximum));
    const LarkModel &model = *engine->model();
    if (!model.item(item)) {
        lua_pushinteger(L, 0);
        return 1;
    }
    FolderValueDetails details = model.folderValueDetails(item, folder);
    // An equal number or an unknown folder skips the write, so a call that changes nothing does
    // not open the run's edit. The result is still 1, because it reports that the item exists and
    // not that something was stored.
    if (details.*field != number && model.folder(folder)) {
        details.*field = number;
        storeDetails(L, engine, item, folder, details);
    }
    lua_pushinteger(L, 1);
    return 1;
}

int luaGetAdvanceWarningDays(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    // The arguments stay unread in this case, so a wrong one raises no error; the zero gids only
    // fill the parameters of detailField.
    if (!engine)
        return detailField(L, &FolderValueDetails::advance_warning, 0, 0);
    return detailField(L, &FolderValueDetails::advance_warning, luaFolderArg(L, 1, engine), checkGid(L, 2));
}

int luaSetAdvanceWarningDays(lua_State *L)
{
    return setDateDetailField(L, &FolderValueDetails::advance_warning, 2047);
}

int luaGetCarryForward(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return detailField(L, &FolderValueDetails::carry_forward, 0, 0);
    return detailField(L, &FolderValueDetails::carry_forward, luaFolderArg(L, 1, engine), checkGid(L, 2));
}

int luaSetCarryForward(lua_State *L)
{
    // The largest accepted number is CarryForwardUntilDone, and anything above it is stored as
    // that mode.
    return setDateDetailField(L, &FolderValueDetails::carry_forward, FolderValueDetails::CarryForwardUntilDone);
}

int luaGetMultiDayAppointmentDays(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return detailField(L, &FolderValueDetails::multi_days, 0, 0);
    const LarkGid item = checkGid(L, 1);
    // The folder is read with checkGid here, so it has to be a number; the functions that use
    // optionalFolder take a folder name as well.
    const LarkGid folder = lua_gettop(L) >= 2 ? checkGid(L, 2) : AppointmentsFolder;
    return detailField(L, &FolderValueDetails::multi_days, folder, item);
}

// The folder of a call (item, optional folder): the argument when given, nil
// included, else Appointments.
LarkGid optionalFolder(lua_State *L, const LuaRuleEngine *engine)
{
    // lua_gettop counts an explicit nil as an argument. A call f(item) reads folder 4, while
    // f(item, nil) goes to luaFolderArg, which gives 0 for nil and so does not fall back to
    // Appointments.
    return lua_gettop(L) >= 2 ? luaFolderArg(L, 2, engine) : AppointmentsFolder;
}

int luaGetItemRecurringType(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return detailField(L, &FolderValueDetails::recurring_type, 0, 0);
    const LarkGid item = checkGid(L, 1);
    return detailField(L, &FolderValueDetails::recurring_type, optionalFolder(L, engine), item);
}

int luaGetFolderRecurringType(lua_State *L)
{
    lua_pushinteger(L, 0);
    return 1;
}

// ---- recurrence ------------------------------------------------------------------------------

bool occursOn(const QDate &base, const FolderValueDetails &details, const QDate &day)
{
    // The base date counts as an occurrence whatever the recurrence rule says, and days before it
    // never do. recurrenceOccursOn is asked only about later days.
    return day == base || (day > base && recurrenceOccursOn(base, details, day));
}

// The first day from today on (today included) on which the value occurs,
// looking ten years ahead at most.
QDate nextOccurrence(const QDate &base, const FolderValueDetails &details, const QDate &today)
{
    if (!base.isValid() || !today.isValid())
        return QDate();
    // A value that does not recur has one occurrence, its base date, which counts as next only
    // while it is not past.
    if (details.recurring_type == FolderValueDetails::NotRecurring)
        return base >= today ? base : QDate();
    const QDate last = today.addYears(RecurrenceSearchYears);
    // Starting at the later of the two dates skips days that cannot match. With base 2024-03-10
    // and today 2024-01-01 the first day tried is the base, which matches at once. A recurring
    // base more than ten years ahead lies past last, so the loop does not run and the result is
    // invalid.
    for (QDate day = std::max(base, today); day <= last; day = day.addDays(1)) {
        if (occursOn(base, details, day))
            return day;
    }
    return QDate();
}

// The last day before today on which the value occurred.
QDate previousOccurrence(const QDate &base, const FolderValueDetails &details, const QDate &today)
{
    if (!base.isValid() || !today.isValid() || base >= today)
        return QDate();
    if (details.recurring_type == FolderValueDetails::NotRecurring)
        return base;
    // Nothing occurs after the recurrence's last day: start there.
    QDate from = today.addDays(-1);
    // The end is kept as text and may be in ISO or month-first form. When neither reads, the
    // recurrence is taken as open and the search starts at yesterday.
    QDate end = QDate::fromString(details.recurring_end, QStringLiteral("yyyy-MM-dd"));
    if (!end.isValid())
        end = QDate::fromString(details.recurring_end, QStringLiteral("M/d/yyyy"));
    // This also saves steps: for a recurrence that ended on 2020-01-31 the walk starts there and
    // not years later at yesterday.
    if (end.isValid() && end < from)
        from = end;
    // The walk stops before the base, which needs no test: it is earlier than today and counts as
    // an occurrence, so it is the answer when no later day matches. An end that lies before the
    // base leads there too.
    for (QDate day = from; day > base; day = day.addDays(-1)) {
        if (recurrenceOccursOn(base, details, day))
            return day;
    }
    return base;
}

int pushRecurringDate(lua_State *L, bool next)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushliteral(L, "");
        return 1;
    }
    const LarkGid item = checkGid(L, 1);
    const LarkGid folder = optionalFolder(L, engine);
    const LarkModel &model = *engine->model();
    // An unknown item or a folder without a value gives an invalid base. Both searches pass that
    // on as an invalid date, and the script receives an empty text.
    const QDate base = folderValueDate(model, item, folder);
    const FolderValueDetails details = model.folderValueDetails(item, folder);
    const QDate today = ScriptClock::today();
    luaPushDate(L, next ? nextOccurrence(base, details, today) : previousOccurrence(base, details, today));
    return 1;
}

int luaGetNextRecurringDate(lua_State *L)
{
    return pushRecurringDate(L, true);
}

int luaGetPrevRecurringDate(lua_State *L)
{
    return pushRecurringDate(L, false);
}

// ---- times and today -------------------------------------------------------------------------

bool hasTimeOfDay(const QDateTime &moment)
{
    // Midnight stands for "no time given", since a plain date turned into a date and time gets
    // 00:00. An appointment really set to 00:00 is therefore reported without a time.
    return moment.isValid() && moment.time() != QTime(0, 0);
}

int luaGetDayviewItemTime(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_pushliteral(L, "");
        return 1;
    }
    const QVariant value = engine->model()->folderValue(checkGid(L, 1), AppointmentsFolder);
    QDateTime moment;
    if (value.isValid()) {
        moment = value.toDateTime();
        // When the conversion yields no time of day, the value's text is read as ISO instead:
        // "2024-05-03T14:30:00" gives "14:30". If that has no time either, the script gets an
        // empty text.
        if (!hasTimeOfDay(moment))
            moment = QDateTime::fromString(value.toString(), Qt::ISODate);
    }
    luaPushText(L, hasTimeOfDay(moment) ? moment.time().toString(QStringLiteral("HH:mm")) : QString());
    return 1;
}

int luaGetCurrentCalendarDate(lua_State *L)
{
    luaPushDate(L, ScriptClock::today());
    return 1;
}

int luaSetCurrentCalendarDate(lua_State *)
{
    return 0;
}

int luaGetTicklerDateRange(lua_State *L)
{
    // Returns two results, the first and last day of the current month. The clock is read once so
    // that both belong to the same month; in February 2024 they are 2024-02-01 and 2024-02-29.
    const QDate today = ScriptClock::today();
    luaPushDate(L, QDate(today.year(), today.month(), 1));
    luaPushDate(L, QDate(today.year(), today.month(), today.daysInMonth()));
    return 2;
}

// ---- tickler folders and done ----------------------------------------------------------------

int luaGetTicklerItems(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine) {
        lua_newtable(L);
        return 1;
    }
    const QList<LarkGid> &items = engine->model()->folderItems(checkGid(L, 1));
    lua_createtable(L, int(items.size()), 0);
    int i = 0;
    for (LarkGid item : items) {
        // Gids travel as Lua numbers, which are doubles; whole numbers up to 2^53, the limit
        // checkGid accepts, are exact in that form.
        lua_pushnumber(L, double(item));
        lua_rawseti(L, -2, ++i);
    }
    return 1;
}

int luaGetTicklerColor(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    const LarkFolder *folder = engine ? engine->model()->folder(checkGid(L, 1)) : nullptr;
    lua_pushinteger(L, folder ? folder->tickler_color : 0);
    return 1;
}

// Numbers outside 0..255 wrap instead of being clamped: 300 is stored as 44 and -1 as 255. An
// unknown folder or an unchanged colour ends the call without an edit.
int luaSetTicklerColor(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid gid = checkGid(L, 1);
    // The colour keeps its low eight bits, as the tickler stores it.
    const auto color = quint8(quint64(checkClampedInteger(L, 2, -(qint64(1) << 53), qint64(1) << 53)) & 0xFF);
    const LarkFolder *folder = engine->model()->folder(gid);
    if (!folder || folder->tickler_color == color)
        return 0;
    updateFolderRecord(L, engine, *folder, [color](LarkFolder &f) { f.tickler_color = color; });
    return 0;
}

int luaIsItemShowInTickler(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    const LarkFolder *folder = engine ? engine->model()->folder(checkGid(L, 1)) : nullptr;
    lua_pushboolean(L, folder && folder->show_in_tickler);
    return 1;
}

int luaSetItemShowInTickler(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid gid = checkGid(L, 1);
    // Lua truth applies: only false, nil or a missing argument turn the flag off, and the number 0
    // turns it on.
    const bool show = lua_toboolean(L, 2);
    const LarkFolder *folder = engine->model()->folder(gid);
    if (!folder || folder->show_in_tickler == show)
        return 0;
    updateFolderRecord(L, engine, *folder, [show](LarkFolder &f) { f.show_in_tickler = show; });
    return 0;
}

int luaSetItemDone(lua_State *L)
{
    LuaRuleEngine *engine = scriptEngineWithModel(L);
    if (!engine)
        return 0;
    const LarkGid gid = checkGid(L, 1);
    // The same Lua truth rule holds here, so passing 0 marks the item as done.
    const bool done = lua_toboolean(L, 2);
    const LarkNode *node = engine->model()->item(gid);
    // An item already in the wanted state is left alone, which keeps a script that sets the flag
    // repeatedly from opening an edit for nothing.
    if (!node || node->done == done)
        return 0;
    luaChangeDocument(L, engine, [&](LarkEdit &edit) { return edit.setItemFlag(gid, LarkEdit::Done, done); });
    return 0;
}

int luaGetAlarmItem(lua_State *L)
{
    lua_pushinteger(L, 0);
    return 1;
}

// Scripts call these names, so renaming one breaks existing scripts. Two of them, get_alarm_item
// and get_alarm_folder_id, share one function, and a change to it affects both.
const ScriptFunction CalendarFunctions[] = {
    {"has_contain_date", luaHasContainDate},
    {"get_contain_date", luaGetContainDate},
    {"set_item_done", luaSetItemDone},
    {"get_tickler_color", luaGetTicklerColor},
    {"set_tickler_color", luaSetTicklerColor},
    {"is_item_show_in_tickler", luaIsItemShowInTickler},
    {"set_item_show_in_tickler", luaSetItemShowInTickler},
    {"set_current_calendar_date", luaSetCurrentCalendarDate},
    {"get_current_calendar_date", luaGetCurrentCalendarDate},
    {"get_tickler_items", luaGetTicklerItems},
    {"get_tickler_date_range", luaGetTicklerDateRange},
    {"get_folder_recurring_type", luaGetFolderRecurringType},
    {"get_item_recurring_type", luaGetItemRecurringType},
    {"get_next_recurring_date", luaGetNextRecurringDate},
    {"get_prev_recurring_date", luaGetPrevRecurringDate},
    {"copy_date_folder_value", luaCopyDateFolderValue},
    {"get_advance_warning_days", luaGetAdvanceWarningDays},
    {"set_advance_warning_days", luaSetAdvanceWarningDays},
    {"get_carry_forward", luaGetCarryForward},
    {"set_carry_forward", luaSetCarryForward},
    {"get_multi_day_appointment_days", luaGetMultiDayAppointmentDays},
    {"get_alarm_item", luaGetAlarmItem},
    {"get_alarm_folder_id", luaGetAlarmItem},
    {"get_dayview_item_time", luaGetDayviewItemTime},
};

} // namespace

ScriptApiFamily scriptCalendarFamily()
{
    return {CalendarFunctions};
}
