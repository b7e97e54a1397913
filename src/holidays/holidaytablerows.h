#pragma once

#include "holidays/holidayengine.h"

#include <iterator>

// The built-in region tables are plain arrays of UTF-8 string constants, so that the
// whole set costs no allocation until it is registered and reads as data, not code.
struct HolidayCountryRow
{
    const char *code;
    const char *displayName;
};

struct HolidayRuleRow
{
    const char *country;
    const char *name;
    const char *type;
    const char *rule;
};

// Registers every country of a region, then every rule row, each in array order: the
// order of the rows is the order in which the holidays of one date are listed.
template <std::size_t Countries, std::size_t Rules>
void registerHolidayTable(HolidayEngine &engine, const HolidayCountryRow (&countries)[Countries],
                          const HolidayRuleRow (&rules)[Rules])
{
    for (const HolidayCountryRow &c : countries)
        engine.addCountry(QString::fromUtf8(c.code), QString::fromUtf8(c.displayName));
    for (const HolidayRuleRow &r : rules)
        engine.addRule(QString::fromUtf8(r.country), QString::fromUtf8(r.name), QString::fromUtf8(r.type),
                       QString::fromUtf8(r.rule));
}
