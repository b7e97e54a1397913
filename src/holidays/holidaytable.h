#pragma once

#include <span>

class HolidayEngine;

// One country of a built-in region table: its code and English display name, as UTF-8.
struct HolidayTableCountry
{
    const char *code;
    const char *name;
};

// One holiday row of a built-in region table, as UTF-8.
struct HolidayTableRule
{
    const char *country;
    const char *name;
    const char *type;
    const char *rule;
};

// Registers every country, then every rule, in table order. Nothing is checked, sorted
// or merged: the order of the rows is the order in which a date lists its holidays.
void registerHolidayTable(HolidayEngine &engine, std::span<const HolidayTableCountry> countries,
                          std::span<const HolidayTableRule> rules);
