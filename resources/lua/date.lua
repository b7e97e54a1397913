-- The module "date" of scripts: dates with a time of day on the proleptic
-- Gregorian calendar. A date object holds a day number (days from
-- 1970-01-01) and the seconds into that day; it carries no time zone, and
-- tolocal and toutc move it by the machine's offset from UTC at that moment.
-- Only the sandbox's math and os (time and date) are used.

local floor, abs = math.floor, math.abs
local type, tonumber, tostring, error = type, tonumber, tostring, error
local setmetatable, getmetatable, select = setmetatable, getmetatable, select
local format, match = string.format, string.match
local osdate, ostime = os.date, os.time

local DAY = 86400
-- Years beyond a million either way are no calendar dates, and far beyond
-- them a day number loses its precision: such dates are refused.
local MAXYEAR = 1000000
local MAXDAYS = MAXYEAR * 366

local DAYS = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}
local MONTHS = {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                "October", "November", "December"}

local function isLeap(y)
  return (y % 4 == 0 and y % 100 ~= 0) or y % 400 == 0
end

local function daysInMonth(y, m)
  if m == 2 then return isLeap(y) and 29 or 28 end
  if m == 4 or m == 6 or m == 9 or m == 11 then return 30 end
  return 31
end

-- Day number of a civil date. Years are counted from March so that the leap
-- day ends a year; 146097 days make 400 years.
local function dayNumber(y, m, d)
  if m <= 2 then y = y - 1 end
  local era = floor(y / 400)
  local yearOfEra = y - era * 400
  local monthFromMarch = (m + 9) % 12
  local dayOfYear = floor((153 * monthFromMarch + 2) / 5) + d - 1
  local dayOfEra = yearOfEra * 365 + floor(yearOfEra / 4) - floor(yearOfEra / 100) + dayOfYear
  return era * 146097 + dayOfEra - 719468
end

local function civilDate(n)
  n = n + 719468
  local era = floor(n / 146097)
  local dayOfEra = n - era * 146097
  local yearOfEra = floor((dayOfEra - floor(dayOfEra / 1460) + floor(dayOfEra / 36524)
                           - floor(dayOfEra / 146096)) / 365)
  local dayOfYear = dayOfEra - (365 * yearOfEra + floor(yearOfEra / 4) - floor(yearOfEra / 100))
  local monthFromMarch = floor((5 * dayOfYear + 2) / 153)
  local d = dayOfYear - floor((153 * monthFromMarch + 2) / 5) + 1
  local m = monthFromMarch < 10 and monthFromMarch + 3 or monthFromMarch - 9
  local y = yearOfEra + era * 400
  if m <= 2 then y = y + 1 end
  return y, m, d
end

local date = {}
local methods = {}
local meta = {__index = methods}
local defaultFormat = "%Y-%m-%d %H:%M:%S"

local function isDate(v)
  return type(v) == "table" and getmetatable(v) == meta
end

local function outOfRange()
  error("date: the date is out of range", 4)
end

local function make(days, secs)
  local extra = floor(secs / DAY)
  days = days + extra
  if not (abs(days) <= MAXDAYS) then outOfRange() end
  return setmetatable({days = days, secs = secs - extra * DAY}, meta)
end

local function number(v, what, level)
  local n = tonumber(v)
  if n == nil or n ~= n or n == 1 / 0 or n == -1 / 0 then
    error(format("date: %s must be a number", what), level or 3)
  end
  return n
end

local function whole(v, what)
  local n = number(v, what, 4)
  return n < 0 and -floor(-n) or floor(n)
end

local function checkSelf(self)
  if not isDate(self) then error("date: a date object expected", 3) end
  return self
end

local function set(self, days, secs)
  local extra = floor(secs / DAY)
  if not (abs(days + extra) <= MAXDAYS) then outOfRange() end
  self.days = days + extra
  self.secs = secs - extra * DAY
  return self
end

local function fromParts(y, m, d, h, mi, s)
  -- Months past 12 or below 1 move the year; days past the month move on.
  local months = y * 12 + (m - 1)
  y = floor(months / 12)
  if not (abs(y) <= MAXYEAR) then outOfRange() end
  m = months - y * 12 + 1
  return make(dayNumber(y, m, 1) + d - 1, h * 3600 + mi * 60 + s)
end

-- level: where the script called date, counted from the caller of this.
local function cannotRead(v, level)
  error(format("date: cannot read '%s'", tostring(v)), (level or 2) + 1)
end

local function parse(text)
  local y, m, d, rest = match(text, "^%s*(%d%d%d%d)%-(%d%d)%-(%d%d)(.-)%s*$")
  if not y then cannotRead(text, 3) end
  y, m, d = tonumber(y), tonumber(m), tonumber(d)
  local h, mi, s = 0, 0, 0
  if rest ~= "" then
    local hh, mm, tail = match(rest, "^[T ](%d%d):(%d%d)(.*)$")
    if not hh then cannotRead(text, 3) end
    h, mi = tonumber(hh), tonumber(mm)
    if tail ~= "" then
      local ss = match(tail, "^:(%d%d)$")
      if not ss then cannotRead(text, 3) end
      s = tonumber(ss)
    end
  end
  if m < 1 or m > 12 or d < 1 or d > daysInMonth(y, m) or h > 23 or mi > 59 or s > 59 then
    cannotRead(text, 3)
  end
  return make(dayNumber(y, m, d), h * 3600 + mi * 60 + s)
end

local function fromTable(t)
  return make(dayNumber(t.year, t.month, t.day), t.hour * 3600 + t.min * 60 + t.sec)
end

-- date(), date(value) or date(year, month, day [, hour [, min [, sec]]]).
setmetatable(date, {__call = function(_, ...)
  local count = select("#", ...)
  local a = ...
  if count == 0 then
    return fromTable(osdate("*t"))
  end
  if count >= 3 then
    local y, m, d, h, mi, s = ...
    return fromParts(whole(y, "year"), whole(m, "month"), whole(d, "day"), whole(h or 0, "hour"),
                     whole(mi or 0, "minute"), number(s or 0, "second"))
  end
  if isDate(a) then
    return make(a.days, a.secs)
  end
  if type(a) == "string" then
    return parse(a)
  end
  if type(a) == "number" and a == a and abs(a) < 1e15 then
    -- Seconds since the epoch, as the local time of that moment.
    local t = osdate("*t", floor(a))
    if t then return fromTable(t) end
  end
  cannotRead(a, 2)
end})

function date.time(h, m, s)
  return make(0, number(h or 0, "hour") * 3600 + number(m or 0, "minute") * 60 + number(s or 0, "second"))
end

function date.epoch()
  return make(0, 0)
end

function date.isleapyear(y)
  if isDate(y) then y = (civilDate(y.days)) end
  return isLeap(whole(y, "year"))
end

-- The date of a weekday (1 Monday .. 7 Sunday) in an ISO 8601 week.
function date.isodate(year, week, weekday)
  year = whole(year, "year")
  week = whole(week or 1, "week")
  weekday = whole(weekday or 1, "weekday")
  local jan4 = dayNumber(year, 1, 4)
  local monday = jan4 - ((jan4 + 3) % 7)
  return make(monday + (week - 1) * 7 + (weekday - 1), 0)
end

function date.fmt(f)
  if f ~= nil then
    if type(f) ~= "string" then error("date: the format must be a string", 2) end
    defaultFormat = f
  end
  return defaultFormat
end

-- ---- reading ---------------------------------------------------------------------------------

local function isoWeekday(days) return (days + 3) % 7 + 1 end

local function isoWeek(days)
  local thursday = days - isoWeekday(days) + 4
  local y = civilDate(thursday)
  return floor((thursday - dayNumber(y, 1, 1)) / 7) + 1, y
end

local function clock(secs)
  local h = floor(secs / 3600)
  local mi = floor((secs - h * 3600) / 60)
  return h, mi, secs - h * 3600 - mi * 60
end

function methods:getdate() checkSelf(self) return civilDate(self.days) end
function methods:gettime() checkSelf(self) return clock(self.secs) end
function methods:getyear() checkSelf(self) local y = civilDate(self.days) return y end
function methods:getmonth() checkSelf(self) local _, m = civilDate(self.days) return m end
function methods:getday() checkSelf(self) local _, _, d = civilDate(self.days) return d end
function methods:gethours() checkSelf(self) local h = clock(self.secs) return h end
function methods:getminutes() checkSelf(self) local _, mi = clock(self.secs) return mi end
function methods:getseconds() checkSelf(self) local _, _, s = clock(self.secs) return s end
-- 1 Sunday .. 7 Saturday.
function methods:getweekday() checkSelf(self) return (self.days + 4) % 7 + 1 end
-- 1 Monday .. 7 Sunday.
function methods:getisoweekday() checkSelf(self) return isoWeekday(self.days) end

-- Weeks that start on the given weekday (1 Sunday .. 7 Saturday, Sunday when
-- absent); the days before the year's first such day are week 0.
function methods:getweeknumber(base)
  checkSelf(self)
  base = whole(base or 1, "weekday")
  if base < 1 or base > 7 then error("date: the weekday must be 1 to 7", 2) end
  local y = civilDate(self.days)
  local dayOfYear = self.days - dayNumber(y, 1, 1)
  local shifted = ((self.days + 4) % 7 - (base - 1)) % 7
  return floor((dayOfYear + 7 - shifted) / 7)
end

function methods:getisoweeknumber() checkSelf(self) return (isoWeek(self.days)) end

-- ---- changing --------------------------------------------------------------------------------

function methods:setyear(y, m, d)
  checkSelf(self)
  local _, month, day = civilDate(self.days)
  y = whole(y, "year")
  month = m ~= nil and whole(m, "month") or month
  day = d ~= nil and whole(d, "day") or day
  local moved = fromParts(y, month, 1, 0, 0, 0)
  if d == nil then
    local ny, nm = civilDate(moved.days)
    if day > daysInMonth(ny, nm) then day = daysInMonth(ny, nm) end
  end
  return set(self, moved.days + day - 1, self.secs)
end

function methods:setmonth(m, d)
  checkSelf(self)
  local y = civilDate(self.days)
  return methods.setyear(self, y, m, d)
end

function methods:setday(d)
  checkSelf(self)
  local y, m = civilDate(self.days)
  return set(self, dayNumber(y, m, 1) + whole(d, "day") - 1, self.secs)
end

function methods:sethours(h, mi, s)
  checkSelf(self)
  local _, oldMinutes, oldSeconds = clock(self.secs)
  mi = mi ~= nil and number(mi, "minute") or oldMinutes
  s = s ~= nil and number(s, "second") or oldSeconds
  return set(self, self.days, number(h, "hour") * 3600 + mi * 60 + s)
end

-- Whole months; the day stays within the month it lands in.
function methods:addmonths(n)
  checkSelf(self)
  local y, m, d = civilDate(self.days)
  local months = y * 12 + (m - 1) + whole(n, "count")
  y = floor(months / 12)
  m = months - y * 12 + 1
  if d > daysInMonth(y, m) then d = daysInMonth(y, m) end
  return set(self, dayNumber(y, m, d), self.secs)
end

function methods:addyears(n)
  return methods.addmonths(checkSelf(self), whole(n, "count") * 12)
end

function methods:adddays(n) checkSelf(self) return set(self, self.days, self.secs + number(n, "count") * DAY) end
function methods:addhours(n) checkSelf(self) return set(self, self.days, self.secs + number(n, "count") * 3600) end
function methods:addminutes(n) checkSelf(self) return set(self, self.days, self.secs + number(n, "count") * 60) end
function methods:addseconds(n) checkSelf(self) return set(self, self.days, self.secs + number(n, "count")) end

function methods:copy() checkSelf(self) return make(self.days, self.secs) end

-- The machine's offset from UTC, in seconds, at the moment t (seconds since
-- the epoch); 0 where the system cannot tell.
local function utcOffset(t)
  local utc = osdate("!*t", t)
  local back = utc and ostime(utc)
  if not back then return 0 end
  local here = osdate("*t", t)
  return t - back + ((here and here.isdst) and 3600 or 0)
end

local function instant(self) return floor(self.days * DAY + self.secs) end

-- The date and time taken as UTC, moved to local time.
function methods:tolocal()
  checkSelf(self)
  return set(self, self.days, self.secs + utcOffset(instant(self)))
end

-- The date and time taken as local time, moved to UTC.
function methods:toutc()
  checkSelf(self)
  local guess = instant(self)
  local offset = utcOffset(guess - utcOffset(guess))
  return set(self, self.days, self.secs - offset)
end

-- ---- writing ---------------------------------------------------------------------------------

local function two(n) return format("%02d", n) end

function methods:fmt(f)
  checkSelf(self)
  f = f or defaultFormat
  if type(f) ~= "string" then error("date: the format must be a string", 2) end
  local y, m, d = civilDate(self.days)
  local h, mi, s = clock(self.secs)
  local codes = {
    Y = function() return y >= 0 and format("%04d", y) or tostring(y) end,
    y = function() return two(y % 100) end,
    m = function() return two(m) end,
    d = function() return two(d) end,
    H = function() return two(h) end,
    M = function() return two(mi) end,
    S = function() return two(floor(s)) end,
    j = function() return format("%03d", self.days - dayNumber(y, 1, 1) + 1) end,
    a = function() return DAYS[(self.days + 4) % 7 + 1]:sub(1, 3) end,
    A = function() return DAYS[(self.days + 4) % 7 + 1] end,
    b = function() return MONTHS[m]:sub(1, 3) end,
    B = function() return MONTHS[m] end,
    p = function() return h < 12 and "AM" or "PM" end,
    V = function() return two((isoWeek(self.days))) end,
    G = function() local _, isoYear = isoWeek(self.days) return tostring(isoYear) end,
    ["%"] = function() return "%" end,
  }
  return (f:gsub("%%(.)", function(c)
    local code = codes[c]
    return code and code() or "%" .. c
  end))
end

meta.__tostring = function(self) return methods.fmt(self) end
meta.__eq = function(a, b) return a.days == b.days and a.secs == b.secs end
meta.__lt = function(a, b) return a.days < b.days or (a.days == b.days and a.secs < b.secs) end
meta.__le = function(a, b) return a.days < b.days or (a.days == b.days and a.secs <= b.secs) end

return date
