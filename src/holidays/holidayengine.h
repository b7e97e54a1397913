#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One holiday of one country: its display name, a type word ("public", "bank",
// "observance", a religious set such as "christian", or "custom" for the user's own)
// and its rule text ("%1-%2": a fixed month and day).
struct HolidayRule
{
    QString country; // always upper case
    QString name;
    QString type;
    QString rule;
};

// The program's one registry of holiday rules: the main window creates it, owns it and
// hands non-owning pointers to the calendars.
class HolidayEngine
{
public:
    HolidayEngine() = default;

    // Stores the display name under the code upper-cased.
    void addCountry(const QString &code, const QString &displayName);
    // Appends a rule (country upper-cased, nothing validated) and drops the cached dates.
    void addRule(const QString &country, const QString &name, const QString &type, const QString &rule);
    // The region tables compiled into the program.
    void loadBuiltInHolidays();
    // The region tables that loadBuiltInHolidays runs.
    void addEuropeHolidays();
    void addAmericasHolidays();
    void addAsiaHolidays();
    void addAfricaHolidays();
    // Replaces the rule list with the rows of a UTF-8 file of "country,name,type,rule"
    // after one header line; blank lines and lines starting with "#" are skipped. A file
    // that cannot be opened leaves the list empty.
    void loadHolidaysFile(const QString &path);

    QString country() const { return m_currentCountry; }
    // Upper-cased; drops the cached dates also when the code is unchanged.
    void setCountry(const QString &code);
    QSet<QString> enabledTypes() const { return m_enabledTypes; }
    // An empty set enables every type.
    void setEnabledTypes(const QSet<QString> &types);
    void removeRulesOfType(const QString &type);
    // Empties the per-country, per-year results; the next query evaluates afresh.
    void clearCache();

    const QList<HolidayRule> &rules() const { return m_rules; }
    // Every country that has rules, once, sorted.
    QStringList countryCodes() const;
    // The display name, or the code as passed when there is none.
    QString countryName(const QString &code) const;

private:
    QList<HolidayRule> m_rules;
    QHash<QString, QString> m_countryNames;
    QString m_currentCountry = QStringLiteral("US");
    QSet<QString> m_enabledTypes;
    // Key: the country followed by the year ("US2025").
    QHash<QString, QHash<QDate, QStringList>> m_yearCache;
};
