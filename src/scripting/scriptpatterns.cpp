#include "scripting/scriptpatterns.h"

#include "scripting/scriptstate.h"
#include "scripting/scriptwatchdog.h"

#include <lua.hpp>

#include <QtGlobal>

#include <cstring>

// The matcher may leave by a Lua error from any depth (a malformed pattern,
// the timeout, a failed callback): nothing below keeps a resource that such a
// jump would leak, only pointers into strings the Lua stack holds.

namespace {
namespace pm {

constexpr char Escape = '%';
constexpr int MaxCaptures = 32;
constexpr std::ptrdiff_t CapUnfinished = -1;
constexpr std::ptrdiff_t CapPosition = -2;
const char *const Specials = "^$*+?.([%-";

struct Capture
{
    const char *init;
    std::ptrdiff_t len;
};

struct MatchState
{
    const char *srcInit;
    const char *srcEnd;
    const char *patEnd;
    lua_State *L;
    int level;
    int depth;
    int stepsLeft;
    Capture capture[MaxCaptures];
};

// One unit of work; every so many, the run's clock.
Q_ALWAYS_INLINE void step(MatchState &ms)
{
    if (--ms.stepsLeft > 0)
        return;
    ms.stepsLeft = ScriptPatterns::StepsPerClockCheck;
    ScriptWatchdog::raiseIfOverdue(ms.L);
}

// The character classes of patterns are those of the C locale, whatever
// locale the program runs in: one bit per class letter, looked up by byte.
enum ClassBit : unsigned short {
    AlphaBit = 1 << 0,
    ControlBit = 1 << 1,
    DigitBit = 1 << 2,
    GraphBit = 1 << 3,
    LowerBit = 1 << 4,
    PunctBit = 1 << 5,
    SpaceBit = 1 << 6,
    UpperBit = 1 << 7,
    AlnumBit = 1 << 8,
    HexBit = 1 << 9,
    ZeroBit = 1 << 10,
};

struct ClassTable
{
    unsigned short bits[256] = {};
    constexpr ClassTable()
    {
        for (int c = 0; c < 256; ++c) {
            const bool lower = c >= 'a' && c <= 'z';
            const bool upper = c >= 'A' && c <= 'Z';
            const bool digit = c >= '0' && c <= '9';
            const bool alnum = lower || upper || digit;
            unsigned short b = 0;
            if (lower || upper)
                b |= AlphaBit;
            if (c < 32 || c == 127)
                b |= ControlBit;
            if (digit)
                b |= DigitBit;
            if (c > 32 && c < 127)
                b |= GraphBit;
            if (lower)
                b |= LowerBit;
            if (c > 32 && c < 127 && !alnum)
                b |= PunctBit;
            if (c == ' ' || (c >= '\t' && c <= '\r'))
                b |= SpaceBit;
            if (upper)
                b |= UpperBit;
            if (alnum)
                b |= AlnumBit;
            if (digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
                b |= HexBit;
            if (c == 0)
                b |= ZeroBit;
            bits[c] = b;
        }
    }
};

constexpr ClassTable Classes;

bool isDigit(int c) { return Classes.bits[c & 0xff] & DigitBit; }

Q_ALWAYS_INLINE bool matchClass(int c, int cl)
{
    unsigned short bit;
    switch (cl | 0x20) {
    case 'a': bit = AlphaBit; break;
    case 'c': bit = ControlBit; break;
    case 'd': bit = DigitBit; break;
    case 'g': bit = GraphBit; break;
    case 'l': bit = LowerBit; break;
    case 'p': bit = PunctBit; break;
    case 's': bit = SpaceBit; break;
    case 'u': bit = UpperBit; break;
    case 'w': bit = AlnumBit; break;
    case 'x': bit = HexBit; break;
    case 'z': bit = ZeroBit; break;
    default: return cl == c;
    }
    const bool result = Classes.bits[c] & bit;
    return (cl & 0x20) ? result : !result;
}

// The end of the single-character class at p.
Q_ALWAYS_INLINE const char *classEnd(MatchState &ms, const char *p)
{
    const char c = *p++;
    if (c == Escape) {
        if (p >= ms.patEnd)
            luaL_error(ms.L, "malformed pattern (ends with '%%')");
        return p + 1;
    }
    if (c == '[') {
        if (p < ms.patEnd && *p == '^')
            ++p;
        do {
            // The first character after [ or [^ belongs to the set, even a ].
            if (p >= ms.patEnd)
                luaL_error(ms.L, "malformed pattern (missing ']')");
            if (*(p++) == Escape && p < ms.patEnd)
                ++p;
        } while (p >= ms.patEnd || *p != ']');
        return p + 1;
    }
    return p;
}

// p points at the [ of a set whose ] is at end.
bool matchBracketClass(int c, const char *p, const char *end)
{
    bool found = true;
    if (*(p + 1) == '^') {
        found = false;
        ++p;
    }
    while (++p < end) {
        if (*p == Escape) {
            ++p;
            if (matchClass(c, static_cast<unsigned char>(*p)))
                return found;
        } else if (*(p + 1) == '-' && p + 2 < end) {
            p += 2;
            if (static_cast<unsigned char>(*(p - 2)) <= c && c <= static_cast<unsigned char>(*p))
                return found;
        } else if (static_cast<unsigned char>(*p) == c) {
            return found;
        }
    }
    return !found;
}

Q_ALWAYS_INLINE bool singleMatch(MatchState &ms, const char *s, const char *p, const char *ep)
{
    if (s >= ms.srcEnd)
        return false;
    const int c = static_cast<unsigned char>(*s);
    switch (*p) {
    case '.': return true;
    case Escape: return matchClass(c, static_cast<unsigned char>(*(p + 1)));
    case '[': return matchBracketClass(c, p, ep - 1);
    default: return static_cast<unsigned char>(*p) == c;
    }
}

const char *match(MatchState &ms, const char *s, const char *p);

const char *matchBalance(MatchState &ms, const char *s, const char *p)
{
    if (p + 1 >= ms.patEnd)
        luaL_error(ms.L, "unbalanced pattern");
    if (s >= ms.srcEnd || *s != *p)
        return nullptr;
    const char open = *p;
    const char close = *(p + 1);
    int count = 1;
    while (++s < ms.srcEnd) {
        step(ms);
        if (*s == close) {
            if (--count == 0)
                return s + 1;
        } else if (*s == open) {
            ++count;
        }
    }
    return nullptr;
}

const char *maxExpand(MatchState &ms, const char *s, const char *p, const char *ep)
{
    std::ptrdiff_t i = 0;
    while (singleMatch(ms, s + i, p, ep)) {
        step(ms);
        ++i;
    }
    // Tries the longest run first, then one shorter at a time.
    while (i >= 0) {
        if (const char *result = match(ms, s + i, ep + 1))
            return result;
        --i;
    }
    return nullptr;
}

const char *minExpand(MatchState &ms, const char *s, const char *p, const char *ep)
{
    for (;;) {
        if (const char *result = match(ms, s, ep + 1))
            return result;
        if (!singleMatch(ms, s, p, ep))
            return nullptr;
        ++s;
    }
}

const char *startCapture(MatchState &ms, const char *s, const char *p, std::ptrdiff_t what)
{
    if (ms.level >= MaxCaptures)
        luaL_error(ms.L, "too many captures");
    ms.capture[ms.level].init = s;
    ms.capture[ms.level].len = what;
    ++ms.level;
    const char *result = match(ms, s, p);
    if (!result)
        --ms.level;
    return result;
}

const char *endCapture(MatchState &ms, const char *s, const char *p)
{
    int open = ms.level - 1;
    while (open >= 0 && ms.capture[open].len != CapUnfinished)
        --open;
    if (open < 0)
        luaL_error(ms.L, "invalid pattern capture");
    ms.capture[open].len = s - ms.capture[open].init;
    const char *result = match(ms, s, p);
    if (!result)
        ms.capture[open].len = CapUnfinished;
    return result;
}

int checkCapture(MatchState &ms, int digit)
{
    const int l = digit - '1';
    if (l < 0 || l >= ms.level || ms.capture[l].len == CapUnfinished)
        luaL_error(ms.L, "invalid capture index");
    return l;
}

const char *matchCapture(MatchState &ms, const char *s, int digit)
{
    const int l = checkCapture(ms, digit);
    const std::size_t len = std::size_t(ms.capture[l].len);
    if (std::size_t(ms.srcEnd - s) >= len && std::memcmp(ms.capture[l].init, s, len) == 0)
        return s + len;
    return nullptr;
}

// The end of the match of pattern p at s, or null.
const char *matchItems(MatchState &ms, const char *s, const char *p)
{
    for (;;) {
        step(ms);
        if (p >= ms.patEnd)
            return s;
        switch (*p) {
        case '(':
            if (p + 1 < ms.patEnd && *(p + 1) == ')')
                return startCapture(ms, s, p + 2, CapPosition);
            return startCapture(ms, s, p + 1, CapUnfinished);
        case ')':
            return endCapture(ms, s, p + 1);
        case '$':
            if (p + 1 == ms.patEnd)
                return s == ms.srcEnd ? s : nullptr;
            break;
        case Escape:
            if (p + 1 < ms.patEnd && *(p + 1) == 'b') {
                s = matchBalance(ms, s, p + 2);
                if (!s)
                    return nullptr;
                p += 4;
                continue;
            }
            if (p + 1 < ms.patEnd && *(p + 1) == 'f') {
                p += 2;
                if (p >= ms.patEnd || *p != '[')
                    luaL_error(ms.L, "missing '[' after '%%f' in pattern");
                const char *ep = classEnd(ms, p);
                const int previous = s == ms.srcInit ? 0 : static_cast<unsigned char>(*(s - 1));
                const int current = s < ms.srcEnd ? static_cast<unsigned char>(*s) : 0;
                if (matchBracketClass(previous, p, ep - 1) || !matchBracketClass(current, p, ep - 1))
                    return nullptr;
                p = ep;
                continue;
            }
            if (p + 1 < ms.patEnd && isDigit(static_cast<unsigned char>(*(p + 1)))) {
                s = matchCapture(ms, s, static_cast<unsigned char>(*(p + 1)));
                if (!s)
                    return nullptr;
                p += 2;
                continue;
            }
            break;
        default:
            break;
        }
        const char *ep = classEnd(ms, p);
        const bool matches = singleMatch(ms, s, p, ep);
        const char next = ep < ms.patEnd ? *ep : '\0';
        switch (next) {
        case '?':
            if (matches) {
                if (const char *result = match(ms, s + 1, ep + 1))
                    return result;
            }
            p = ep + 1;
            continue;
        case '*':
            return maxExpand(ms, s, p, ep);
        case '+':
            return matches ? maxExpand(ms, s + 1, p, ep) : nullptr;
        case '-':
            return minExpand(ms, s, p, ep);
        default:
            if (!matches)
                return nullptr;
            ++s;
            p = ep;
            continue;
        }
    }
}

const char *match(MatchState &ms, const char *s, const char *p)
{
    if (++ms.depth > ScriptPatterns::MaxMatchDepth)
        luaL_error(ms.L, "pattern too complex");
    const char *result = matchItems(ms, s, p);
    --ms.depth;
    return result;
}

void prepare(MatchState &ms, lua_State *L, const char *s, std::size_t ls, const char *p, std::size_t lp)
{
    ms.L = L;
    ms.srcInit = s;
    ms.srcEnd = s + ls;
    ms.patEnd = p + lp;
    ms.level = 0;
    ms.depth = 0;
    ms.stepsLeft = ScriptPatterns::StepsPerClockCheck;
}

// Before each new attempt: no captures, no depth; the step count runs on.
void restart(MatchState &ms)
{
    ms.level = 0;
    ms.depth = 0;
}

void pushOneCapture(MatchState &ms, int i, const char *s, const char *e)
{
    if (i >= ms.level) {
        if (i != 0)
            luaL_error(ms.L, "invalid capture index");
        lua_pushlstring(ms.L, s, std::size_t(e - s));
        return;
    }
    const std::ptrdiff_t len = ms.capture[i].len;
    if (len == CapUnfinished)
        luaL_error(ms.L, "unfinished capture");
    if (len == CapPosition)
        lua_pushinteger(ms.L, lua_Integer(ms.capture[i].init - ms.srcInit + 1));
    else
        lua_pushlstring(ms.L, ms.capture[i].init, std::size_t(len));
}

// The captures, or the whole match when the pattern has none and s is set.
int pushCaptures(MatchState &ms, const char *s, const char *e)
{
    const int count = (ms.level == 0 && s) ? 1 : ms.level;
    luaL_checkstack(ms.L, count, "too many captures");
    for (int i = 0; i < count; ++i)
        pushOneCapture(ms, i, s, e);
    return count;
}

// A relative string position: negative counts from the end.
std::ptrdiff_t relativePosition(lua_Integer position, std::size_t length)
{
    if (position < 0)
        position += lua_Integer(length) + 1;
    return position >= 0 ? std::ptrdiff_t(position) : 0;
}

const char *findPlain(const char *s, std::size_t ls, const char *p, std::size_t lp)
{
    if (lp == 0)
        return s;
    if (lp > ls)
        return nullptr;
    const char *last = s + (ls - lp);
    for (const char *at = s; at <= last; ++at) {
        at = static_cast<const char *>(std::memchr(at, *p, std::size_t(last - at) + 1));
        if (!at)
            return nullptr;
        if (std::memcmp(at + 1, p + 1, lp - 1) == 0)
            return at;
    }
    return nullptr;
}

bool hasSpecials(const char *p, std::size_t lp)
{
    for (std::size_t i = 0; i < lp; ++i) {
        if (p[i] == '\0' || std::strchr(Specials, p[i]))
            return true;
    }
    return false;
}

int findOrMatch(lua_State *L, bool find)
{
    std::size_t ls = 0;
    std::size_t lp = 0;
    const char *s = luaL_checklstring(L, 1, &ls);
    const char *p = luaL_checklstring(L, 2, &lp);
    // A start past the end looks at the end, where only an empty match fits.
    std::ptrdiff_t start = relativePosition(luaL_optinteger(L, 3, 1), ls) - 1;
    if (start < 0)
        start = 0;
    else if (start > std::ptrdiff_t(ls))
        start = std::ptrdiff_t(ls);
    if (find && (lua_toboolean(L, 4) || !hasSpecials(p, lp))) {
        if (const char *at = findPlain(s + start, ls - std::size_t(start), p, lp)) {
            lua_pushinteger(L, lua_Integer(at - s + 1));
            lua_pushinteger(L, lua_Integer(at - s) + lua_Integer(lp));
            return 2;
        }
        lua_pushnil(L);
        return 1;
    }
    MatchState ms;
    const bool anchor = lp > 0 && *p == '^';
    if (anchor) {
        ++p;
        --lp;
    }
    prepare(ms, L, s, ls, p, lp);
    const char *s1 = s + start;
    do {
        restart(ms);
        if (const char *e = match(ms, s1, p)) {
            if (find) {
                lua_pushinteger(L, lua_Integer(s1 - s + 1));
                lua_pushinteger(L, lua_Integer(e - s));
                return pushCaptures(ms, nullptr, nullptr) + 2;
            }
            return pushCaptures(ms, s1, e);
        }
    } while (s1++ < ms.srcEnd && !anchor);
    lua_pushnil(L);
    return 1;
}

int stringFind(lua_State *L)
{
    return findOrMatch(L, true);
}

int stringMatch(lua_State *L)
{
    return findOrMatch(L, false);
}

// Where a gmatch loop stands. The text and the pattern are upvalues 2 and
// 3 of the iterator, which keeps them alive; Lua never moves a string, so the
// pointers stay good for as long.
struct GmatchState
{
    const char *text;
    std::size_t textLength;
    const char *pattern;
    std::size_t patternLength;
    std::size_t position;
};

int gmatchNext(lua_State *L)
{
    auto *state = static_cast<GmatchState *>(lua_touserdata(L, lua_upvalueindex(1)));
    const char *s = state->text;
    const char *p = state->pattern;
    MatchState ms;
    prepare(ms, L, s, state->textLength, p, state->patternLength);
    for (const char *src = s + state->position; src <= ms.srcEnd; ++src) {
        restart(ms);
        if (const char *e = match(ms, src, p)) {
            // An empty match moves on by one, so that the loop ends.
            state->position = std::size_t(e - s) + (e == src ? 1 : 0);
            return pushCaptures(ms, src, e);
        }
    }
    state->position = state->textLength + 1;
    return 0;
}

int stringGmatch(lua_State *L)
{
    std::size_t ls = 0;
    std::size_t lp = 0;
    const char *s = luaL_checklstring(L, 1, &ls);
    const char *p = luaL_checklstring(L, 2, &lp);
    lua_settop(L, 2);
    auto *state = static_cast<GmatchState *>(lua_newuserdata(L, sizeof(GmatchState)));
    *state = GmatchState{s, ls, p, lp, 0};
    lua_insert(L, 1);
    lua_pushcclosure(L, gmatchNext, 3);
    return 1;
}

void addReplacementText(MatchState &ms, luaL_Buffer *b, const char *s, const char *e)
{
    std::size_t l = 0;
    const char *news = lua_tolstring(ms.L, 3, &l);
    for (std::size_t i = 0; i < l; ++i) {
        if (news[i] != Escape || i + 1 == l) {
            luaL_addchar(b, news[i]);
            continue;
        }
        ++i;
        const int c = static_cast<unsigned char>(news[i]);
        if (!isDigit(c)) {
            luaL_addchar(b, news[i]);
        } else if (c == '0') {
            luaL_addlstring(b, s, std::size_t(e - s));
        } else {
            pushOneCapture(ms, c - '1', s, e);
            luaL_addvalue(b);
        }
    }
}

void addReplacement(MatchState &ms, luaL_Buffer *b, const char *s, const char *e)
{
    lua_State *L = ms.L;
    switch (lua_type(L, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
        addReplacementText(ms, b, s, e);
        return;
    case LUA_TFUNCTION: {
        ScriptState::checkNesting(L);
        lua_pushvalue(L, 3);
        const int count = pushCaptures(ms, s, e);
        lua_call(L, count, 1);
        break;
    }
    default: // a table
        pushOneCapture(ms, 0, s, e);
        lua_gettable(L, 3);
        break;
    }
    if (!lua_toboolean(L, -1)) {
        lua_pop(L, 1);
        lua_pushlstring(L, s, std::size_t(e - s));
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    }
    luaL_addvalue(b);
}

int stringGsub(lua_State *L)
{
    std::size_t ls = 0;
    std::size_t lp = 0;
    const char *src = luaL_checklstring(L, 1, &ls);
    const char *p = luaL_checklstring(L, 2, &lp);
    const int replacementType = lua_type(L, 3);
    luaL_argcheck(L,
                  replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING
                      || replacementType == LUA_TFUNCTION || replacementType == LUA_TTABLE,
                  3, "string/function/table expected");
    const lua_Integer maxCount = luaL_optinteger(L, 4, lua_Integer(ls) + 1);
    const bool anchor = lp > 0 && *p == '^';
    if (anchor) {
        ++p;
        --lp;
    }
    MatchState ms;
    prepare(ms, L, src, ls, p, lp);
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    lua_Integer count = 0;
    while (count < maxCount) {
        restart(ms);
        const char *e = match(ms, src, p);
        if (e) {
            ++count;
            addReplacement(ms, &b, src, e);
        }
        if (e && e > src)
            src = e;
        else if (src < ms.srcEnd)
            luaL_addchar(&b, *src++);
        else
            break;
        if (anchor)
            break;
    }
    luaL_addlstring(&b, src, std::size_t(ms.srcEnd - src));
    luaL_pushresult(&b);
    lua_pushinteger(L, count);
    return 2;
}

} // namespace pm
} // namespace

void ScriptPatterns::install(lua_State *L, int stringTable)
{
    const luaL_Reg functions[] = {
        {"find", pm::stringFind},
        {"match", pm::stringMatch},
        {"gmatch", pm::stringGmatch},
        {"gsub", pm::stringGsub},
    };
    for (const luaL_Reg &function : functions) {
        lua_pushcfunction(L, function.func);
        lua_setfield(L, stringTable, function.name);
    }
}
