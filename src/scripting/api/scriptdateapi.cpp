/*
 * Gives Lua scripts date arithmetic, formatting and parsing, and sets up the Lua module "date".
 * Dates cross the border as "yyyy-MM-dd" texts: a function reads its text into a QDate, computes
 * with Qt and pushes the result back as text, a number or a name. The capitalised functions that
 * take a date answer nil when it does not read, while the week_, month_, year_ and nth_ functions
 * use luaDateArg and fall back to today. The current date and time come from ScriptClock. None of
 * the functions needs the engine or a document.
 */
#include "scripting/api/scriptapifamilies.h"

#include "scripting/api/scriptargs.h"
#include "scripting/scriptclock.h"

#include <lua.hpp>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <climits>
#include <cmath>

namespace {

// Scripts get English names whatever the user's language.
const char *const DayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
// Indexed by month() - 1, so the order must stay January to December.
const char *const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// A required text at index read in the ISO form.
QDate checkIsoDate(lua_State *L, int index)
{
    // A missing argument or one that is neither text nor number raises Lua's argument error; a
    // text that is no date only gives an invalid date, which the callers turn into nil.
    size_t size = 0;
    const char *text = luaL_checklstring(L, index, &size);
    return isoDateOf(text, size);
}

// The ISO form, else the month-first form with slashes.
QDate checkLenientDate(lua_State *L, int index)
{
    // ISO is tried first. Only when it fails is "3/7/2024" read, as 7 March and not 3 July.
    const QDate date = checkIsoDate(L, index);
    return date.isValid() ? date : QDate::fromString(luaCheckText(L, index), QStringLiteral("M/d/yyyy"));
}

// A whole number of days or a year within 32 bits; false for anything else.
bool wholeNumberInRange(double number, int *out)
{
    // The bounds lie one beyond the int range because the fraction is cut off afterwards:
    // 2147483647.9 passes and becomes 2147483647, while 2147483648 is refused. Checking first
    // matters, since converting a double that does not fit an int is undefined behaviour. On
    // false, out keeps its old value.
    if (!std::isfinite(number) || number <= double(INT_MIN) - 1.0 || number >= double(INT_MAX) + 1.0)
        return false;
    *out = int(std::trunc(number));
    return true;
}

int luaToday(lua_State *L)
{
    luaPushDate(L, ScriptClock::today());
    return 1;
}

int luaNow(lua_State *L)
{
    // Date and time come from one reading of the clock; two readings around midnight could pair
    // the old date with the new time.
    const QDateTime now = ScriptClock::now();
    luaPushText(L, now.date().toString(Qt::ISODate) + QLatin1Char('T')
                       + now.time().toString(QStringLiteral("HH:mm:ss")));
    return 1;
}

int luaAddDays(lua_State *L)
{
    const QDate date = checkLenientDate(L, 1);
    const double count = luaL_checknumber(L, 2);
    int days = 0;
    // An unreadable date or a count outside 32 bits gives nil. A fraction is cut toward zero, so
    // 2.7 adds 2 days and -2.7 takes 2 away.
    if (!date.isValid() || !wholeNumberInRange(count, &days)) {
        lua_pushnil(L);
        return 1;
    }
    luaPushDate(L, date.addDays(days));
    return 1;
}

int luaDateDiff(lua_State *L)
{
    const QDate first = checkLenientDate(L, 1);
    const QDate second = checkLenientDate(L, 2);
    if (!first.isValid() || !second.isValid())
        lua_pushnil(L);
    else
        lua_pushnumber(L, double(first.daysTo(second)));
    return 1;
}

int luaDateFormat(lua_State *L)
{
    const QDate date = checkIsoDate(L, 1);
    const QString format = luaCheckText(L, 2);
    if (!date.isValid())
        lua_pushnil(L);
    else
        luaPushText(L, QLocale::c().toString(date, format));
    return 1;
}

int luaParseDate(lua_State *L)
{
    const QString text = luaCheckText(L, 1);
    // The script's format describes the input only; the result is in ISO form, so "03.05.2024"
    // with "dd.MM.yyyy" gives "2024-05-03".
    const QDate date = QDate::fromString(text, luaCheckText(L, 2));
    if (!date.isValid())
        lua_pushnil(L);
    else
        luaPushDate(L, date);
    return 1;
}

int luaDateParts(lua_State *L)
{
    const QDate date = checkIsoDate(L, 1);
    if (!date.isValid()) {
        lua_pushnil(L);
        return 1;
    }
    // Success gives three results and failure a single nil, so a script can test the first one
    // alone.
    lua_pushnumber(L, date.year());
    lua_pushnumber(L, date.month());
    lua_pushnumber(L, date.day());
    return 3;
}

int luaDayOfWeek(lua_State *L)
{
    const QDate date = checkIsoDate(L, 1);
    if (!date.isValid())
        lua_pushnil(L);
    else
        lua_pushstring(L, DayNames[date.dayOfWeek() - 1]);
    return 1;
}

int luaMonthName(lua_State *L)
{
    const QDate date = checkIsoDate(L, 1);
    if (!date.isValid())
        lua_pushnil(L);
    else
        lua_pushstring(L, MonthNames[date.month() - 1]);
    return 1;
}

int luaWeekNumber(lua_State *L)
{
    const QDate date = checkIsoDate(L, 1);
    if (!date.isValid())
        lua_pushnil(L);
    else
        lua_pushnumber(L, date.weekNumber());
    // Qt counts ISO 8601 weeks, so the first days of January may belong to the previous year's
    // last week: 2021-01-01 gives 53.
    return 1;
}

int luaIsLeapYear(lua_State *L)
{
    int year = 0;
    lua_pushboolean(L, wholeNumberInRange(luaL_checknumber(L, 1), &year) && QDate::isLeapYear(year));
    return 1;
}

QDate endOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

int luaEndOfMonth(lua_State *L)
{
    const QDate date = checkIsoDate(L, 1);
    if (!date.isValid())
        lua_pushnil(L);
    else
        luaPushDate(L, endOfMonth(date));
    return 1;
}

int luaWeekStart(lua_State *L)
{
    const QDate date = luaDateArg(L, 1);
    // dayOfWeek is 1 for Monday to 7 for Sunday, so a Wednesday moves back 1 - 3 = -2 days to
    // Monday; week_end moves it on 7 - 3 = 4 days to Sunday.
    luaPushDate(L, date.addDays(1 - date.dayOfWeek()));
    return 1;
}

int luaWeekEnd(lua_State *L)
{
    const QDate date = luaDateArg(L, 1);
    luaPushDate(L, date.addDays(7 - date.dayOfWeek()));
    return 1;
}

int luaMonthStart(lua_State *L)
{
    const QDate date = luaDateArg(L, 1);
    luaPushDate(L, QDate(date.year(), date.month(), 1));
    return 1;
}

int luaMonthEnd(lua_State *L)
{
    luaPushDate(L, endOfMonth(luaDateArg(L, 1)));
    return 1;
}

int luaYearStart(lua_State *L)
{
    luaPushDate(L, QDate(luaDateArg(L, 1).year(), 1, 1));
    return 1;
}

int luaYearEnd(lua_State *L)
{
    luaPushDate(L, QDate(luaDateArg(L, 1).year(), 12, 31));
    return 1;
}

QDate nthWeekdayOfMonth(const QDate &date, int weekday, qint64 nth)
{
    if (!date.isValid() || weekday < 1 || weekday > 7 || nth == 0)
        return QDate();
    QDate candidate;
    if (nth > 0) {
        const QDate first(date.year(), date.month(), 1);
        // Adding 7 before the remainder keeps it from going negative. For the second Tuesday of
        // May 2024, whose first day is a Wednesday: (2 - 3 + 7) % 7 = 6, plus 7 is 13 days, giving
        // 14 May.
        candidate = first.addDays((weekday - first.dayOfWeek() + 7) % 7 + 7 * (nth - 1));
    } else {
        const QDate last = endOfMonth(date);
        // Negative counts run back from the month's end, -1 being the last. May 2024 ends on a
        // Friday, so its last Monday is 0 - (5 - 1 + 7) % 7 = -4 days away, on 27 May.
        candidate = last.addDays(7 * (nth + 1) - (last.dayOfWeek() - weekday + 7) % 7);
    }
    // A count the month does not reach lands in a neighbouring month, as a fifth Tuesday of May
    // 2024 would on 4 June, and is refused.
    if (!candidate.isValid() || candidate.year() != date.year() || candidate.month() != date.month())
        return QDate();
    return candidate;
}

int luaNthWeekdayOfMonth(lua_State *L)
{
    const QDate date = luaDateArg(L, 1);
    const int weekday = luaWeekdayArg(L, 2);
    // Past five weeks either way no month has the day, so no count needs more.
    const qint64 nth = checkClampedInteger(L, 3, -6, 6);
    const qint64 offset = lua_isnoneornil(L, 4) ? 0 : checkClampedInteger(L, 4, INT_MIN, INT_MAX);
    const QDate day = nthWeekdayOfMonth(date, weekday, nth);
    // The offset is applied after the month check, so the result may lie in another month. Without
    // a matching day the script gets an empty text.
    luaPushDate(L, day.isValid() ? day.addDays(offset) : QDate());
    return 1;
}

// The module date, compiled from the program's own source.
int loadDateModule(lua_State *L)
{
    loadEmbeddedChunk(L, ":/lua/date.lua", "@:/lua/date.lua", "date.lua");
    // Runs the chunk and leaves its one result, the module. Errors from loading or running it pass
    // to the caller, which is either require or the protected call in setUpDateModule.
    lua_call(L, 0, 1);
    return 1;
}

void setUpDateModule(lua_State *L, LuaRuleEngine *)
{
    lua_getfield(L, LUA_GLOBALSINDEX, "package");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    lua_getfield(L, -1, "preload");
    if (lua_istable(L, -1)) {
        // Registering the loader in preload lets require "date" find the module even if loading it
        // right away fails.
        lua_pushcfunction(L, loadDateModule);
        lua_setfield(L, -2, "date");
        lua_pushcfunction(L, loadDateModule);
        // The protected call keeps a failing module from raising out of the set-up. It leaves one
        // value either way, the module or the error message, so the pop below fits both.
        if (lua_pcall(L, 0, 1, 0) == 0) {
            // The stack holds package, preload and the module, so -3 is package. Entering the
            // module in package.loaded makes a later require return this same table instead of
            // running the chunk again.
            lua_getfield(L, -3, "loaded");
            if (lua_istable(L, -1)) {
                lua_pushvalue(L, -2);
                lua_setfield(L, -2, "date");
            }
            lua_pop(L, 1);
            // lua_setfield pops the value it stores, so a copy is pushed and the module stays for
            // the common pop.
            lua_pushvalue(L, -1);
            lua_setfield(L, LUA_GLOBALSINDEX, "date");
        }
        lua_pop(L, 1); // the module or the error
    }
    lua_pop(L, 2);
}

const ScriptFunction DateFunctions[] = {
    {"Today", luaToday},
    {"Now", luaNow},
    {"AddDays", luaAddDays},
    {"DateDiff", luaDateDiff},
    {"DateFormat", luaDateFormat},
    {"ParseDate", luaParseDate},
    {"DateParts", luaDateParts},
    {"DayOfWeek", luaDayOfWeek},
    {"MonthName", luaMonthName},
    {"WeekNumber", luaWeekNumber},
    {"IsLeapYear", luaIsLeapYear},
    {"EndOfMonth", luaEndOfMonth},
    {"week_start", luaWeekStart},
    {"week_end", luaWeekEnd},
    {"month_start", luaMonthStart},
    {"month_end", luaMonthEnd},
    {"year_start", luaYearStart},
    {"year_end", luaYearEnd},
    {"nth_weekday_of_month", luaNthWeekdayOfMonth},
};

} // namespace

ScriptApiFamily scriptDateFamily()
{
    return {DateFunctions, setUpDateModule};
}
