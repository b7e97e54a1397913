#include "holidays/holidaytable.h"

#include "holidays/holidayengine.h"

#include <cstring>

namespace {

// Rows of one country stand together and nearly all share a handful of type words, so
// reusing the previous string lets those rules share one copy instead of each holding
// its own.
const QString &sharedText(const char *text, QString &last, const char *&lastText)
{
    if (!lastText || std::strcmp(text, lastText) != 0) {
        last = QString::fromUtf8(text);
        lastText = text;
    }
    return last;
}

} // namespace

void registerHolidayTable(HolidayEngine &engine, std::span<const HolidayTableCountry> countries,
                          std::span<const HolidayTableRule> rules)
{
    for (const HolidayTableCountry &country : countries)
        engine.addCountry(QString::fromUtf8(country.code), QString::fromUtf8(country.name));

    QString country, type;
    const char *lastCountry = nullptr;
    const char *lastType = nullptr;
    for (const HolidayTableRule &rule : rules) {
        engine.addRule(sharedText(rule.country, country, lastCountry), QString::fromUtf8(rule.name),
                       sharedText(rule.type, type, lastType), QString::fromUtf8(rule.rule));
    }
}
