#pragma once

#include "holidays/holidaysource.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One holiday of one country: its display name, a type word ("public", "bank",
// "observance", a religious set such as "christian", or "custom" for the user's own)
// and its rule text in the holiday rule language ("12-25", "easter+1", "last-mon-05").
struct HolidayRule
{
    QString country; // always upper case
    QString name;
    QString type;
    QString rule;
};
// Four implicitly shared strings move as plain bytes, so the rule list can grow by
// reallocation instead of copying each rule.
Q_DECLARE_TYPEINFO(HolidayRule, Q_RELOCATABLE_TYPE);

// One holiday on a date, as the rule that produced it names and types it.
struct HolidayOccurrence
{
    QString name;
    QString type;
};

// The holidays of one country and one year: only dates that have one, each with its
// holidays in rule order.
using HolidayYearMap = QHash<QDate, QList<HolidayOccurrence>>;

// The program's one registry of holiday rules. It evaluates the rules that concern the
// current country one year at a time and keeps each year's table until the rules, the
// country or the enabled types change. The main window creates it, owns it and hands
// non-owning pointers to the calendars. GUI thread only: the date queries fill the cache.
class HolidayEngine : public HolidaySource
{
public:
    HolidayEngine() = default;

    // Stores the display name under the code upper-cased; the cached tables stay.
    void addCountry(const QString &code, const QString &displayName);
    // Appends a rule (country upper-cased, nothing validated) and drops the cached tables.
    void addRule(const QString &country, const QString &name, const QString &type, const QString &rule);
    // The region tables compiled into the program, in their fixed order.
    void loadBuiltInHolidays();
    // Replaces the rule list with the rows of a UTF-8 file of "country,name,type,rule"
    // after one header line; blank lines, lines starting with "#" and lines of fewer than
    // four fields are skipped. A file that cannot be opened is logged and the built-in
    // tables are loaded instead; the result says whether the file was read.
    bool loadHolidaysFile(const QString &path);

    QString country() const { return m_currentCountry; }
    // Upper-cased; drops the cached tables also when the code is unchanged.
    void setCountry(const QString &code);
    QSet<QString> enabledTypes() const { return m_enabledTypes; }
    // An empty set enables every type; drops the cached tables.
    void setEnabledTypes(const QSet<QString> &types);
    // Removes every rule of exactly that type, keeping the order of the rest, and drops
    // the cached tables. Returns the number of rules removed.
    int removeRulesOfType(const QString &type);
    // Empties the per-country, per-year tables; the next query evaluates afresh.
    void clearCache();

    const QList<HolidayRule> &rules() const { return m_rules; }
    // Every country that has rules, once, sorted by UTF-16 code units.
    QStringList countryCodes() const override;
    // The display name, or the code exactly as passed when there is none.
    QString countryName(const QString &code) const override;

    // The first holiday's name on the date, empty when it has none.
    QString holidayNames(const QDate &date);
    QStringList holidaysOn(const QDate &date) override;
    // True when a holiday of the type "public" falls on the date.
    bool isPublicHoliday(const QDate &date) override;
    // A copy of the current country's table of the year.
    HolidayYearMap holidaysOfYear(int year);

    // The date of a rule in a year, or an invalid date when it gives none.
    QDate evaluateHolidayRule(const QString &rule, int year) const;

    // "public", "bank" and "observance" apply only to their own country.
    static bool isCivilType(const QString &type);

    // The calendars' names for the current country.
    QString currentCountry() const override { return country(); }
    void setCurrentCountry(const QString &code) override { setCountry(code); }

    // The region tables that loadBuiltInHolidays runs.
    void addEuropeHolidays();
    void addAmericasHolidays();
    void addAsiaHolidays();
    void addAfricaHolidays();
    void addMiddleEastHolidays();
    void addOceaniaHolidays();

private:
    const HolidayYearMap &ensureYear(int year);
    const QList<HolidayOccurrence> *occurrencesOn(const QDate &date);

    QList<HolidayRule> m_rules;
    QHash<QString, QString> m_countryNames;
    QString m_currentCountry = QStringLiteral("US");
    QSet<QString> m_enabledTypes;
    // Key: the country followed by the year ("US2025").
    QHash<QString, HolidayYearMap> m_yearCache;
    // The places in m_rules of the rules that concern the current country with the
    // enabled types, in rule order; built with the first year and dropped with the cache.
    QList<qsizetype> m_currentRules;
    bool m_currentRulesValid = false;
};

// Western (Gregorian) and Orthodox Easter Sunday of a year, as Gregorian dates.
QDate easterSunday(int year);
QDate orthodoxEasterSunday(int year);
