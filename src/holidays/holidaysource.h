#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the calendar widgets ask of the program's holiday engine. The engine
// implements this interface; the widgets only hold a pointer to it and never
// own it. Kept free of widget headers so the headless engine can derive from
// it without pulling in Qt Widgets.
class HolidaySource
{
public:
    virtual ~HolidaySource() = default;

    // Distinct country codes of all registered rules, sorted case-sensitively.
    virtual QStringList countryCodes() const = 0;
    // The registered display name of a country, or the code itself.
    virtual QString countryName(const QString &code) const = 0;
    // The country whose holidays the queries below answer for.
    virtual QString currentCountry() const = 0;
    // Makes another country current and empties the holiday cache, so later
    // queries are evaluated for that country.
    virtual void setCurrentCountry(const QString &code) = 0;
    // Names of the holidays on a date (current country, enabled types);
    // empty when there is none.
    virtual QStringList holidaysOn(const QDate &date) = 0;
    // Whether at least one holiday on the date has the type "public".
    virtual bool isPublicHoliday(const QDate &date) = 0;
};
