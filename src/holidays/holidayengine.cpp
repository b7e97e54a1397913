#include "holidays/holidayengine.h"

#include <algorithm>

void HolidayEngine::addCountry(const QString &code, const QString &displayName)
{
    m_countryNames.insert(code.toUpper(), displayName);
}

void HolidayEngine::addRule(const QString &country, const QString &name, const QString &type, const QString &rule)
{
    m_rules.append({country.toUpper(), name, type, rule});
    clearCache();
}

void HolidayEngine::loadBuiltInHolidays()
{
    // The six tables together hold about 2,600 rules; one allocation takes them all.
    m_rules.reserve(m_rules.size() + 2600);
    addEuropeHolidays();
    addAmericasHolidays();
    addAsiaHolidays();
    addAfricaHolidays();
    addMiddleEastHolidays();
    addOceaniaHolidays();
}

void HolidayEngine::setCountry(const QString &code)
{
    m_currentCountry = code.toUpper();
    clearCache();
}

void HolidayEngine::setEnabledTypes(const QSet<QString> &types)
{
    m_enabledTypes = types;
    clearCache();
}

int HolidayEngine::removeRulesOfType(const QString &type)
{
    const qsizetype removed = m_rules.removeIf([&type](const HolidayRule &rule) { return rule.type == type; });
    clearCache();
    return int(removed);
}

void HolidayEngine::clearCache()
{
    m_yearCache.clear();
    m_currentRules.clear();
    m_currentRulesValid = false;
}

QStringList HolidayEngine::countryCodes() const
{
    QSet<QString> distinct;
    for (const HolidayRule &rule : m_rules)
        distinct.insert(rule.country);
    QStringList codes(distinct.cbegin(), distinct.cend());
    std::sort(codes.begin(), codes.end());
    return codes;
}

QString HolidayEngine::countryName(const QString &code) const
{
    return m_countryNames.value(code.toUpper(), code);
}

bool HolidayEngine::isCivilType(const QString &type)
{
    return type == QLatin1String("public") || type == QLatin1String("bank") || type == QLatin1String("observance");
}

// Builds the current country's table of the year once; an empty table counts as built,
// so a year without holidays is not evaluated again.
const HolidayYearMap &HolidayEngine::ensureYear(int year)
{
    const QString key = m_currentCountry + QString::number(year);
    auto found = m_yearCache.constFind(key);
    if (found != m_yearCache.constEnd())
        return *found;

    // Which rules concern the country depends on neither the year nor the date, so the
    // choice is made once for all the years the calendars ask about.
    if (!m_currentRulesValid) {
        for (qsizetype i = 0; i < m_rules.size(); ++i) {
            const HolidayRule &rule = m_rules.at(i);
            if (!m_enabledTypes.isEmpty() && !m_enabledTypes.contains(rule.type))
                continue;
            // Civil rules of other countries are turned away before the costlier evaluation.
            if (isCivilType(rule.type) && rule.country != m_currentCountry)
                continue;
            m_currentRules.append(i);
        }
        m_currentRulesValid = true;
    }

    HolidayYearMap table;
    for (const qsizetype i : std::as_const(m_currentRules)) {
        const HolidayRule &rule = m_rules.at(i);
        const bool civil = isCivilType(rule.type);
        const QDate date = evaluateHolidayRule(rule.rule, year);
        if (!date.isValid())
            continue;
        QList<HolidayOccurrence> &day = table[date];
        // A feast that several religious sets or countries put on one date shows once,
        // with the type of the first rule; civil holidays are never merged.
        if (!civil && std::any_of(day.cbegin(), day.cend(), [&rule](const HolidayOccurrence &o) {
                return o.name == rule.name && !isCivilType(o.type);
            }))
            continue;
        day.append({rule.name, rule.type});
    }
    return *m_yearCache.insert(key, table);
}

const QList<HolidayOccurrence> *HolidayEngine::occurrencesOn(const QDate &date)
{
    // An invalid date is looked up in the (empty) table of year 0.
    const HolidayYearMap &table = ensureYear(date.isValid() ? date.year() : 0);
    auto found = table.constFind(date);
    return found == table.constEnd() || found->isEmpty() ? nullptr : &*found;
}

QString HolidayEngine::holidayNames(const QDate &date)
{
    const QList<HolidayOccurrence> *day = occurrencesOn(date);
    return day ? day->constFirst().name : QString();
}

QStringList HolidayEngine::holidaysOn(const QDate &date)
{
    QStringList names;
    if (const QList<HolidayOccurrence> *day = occurrencesOn(date)) {
        names.reserve(day->size());
        for (const HolidayOccurrence &o : *day)
            names.append(o.name);
    }
    return names;
}

bool HolidayEngine::isPublicHoliday(const QDate &date)
{
    const QList<HolidayOccurrence> *day = occurrencesOn(date);
    return day && std::any_of(day->cbegin(), day->cend(),
                              [](const HolidayOccurrence &o) { return o.type == QLatin1String("public"); });
}

HolidayYearMap HolidayEngine::holidaysOfYear(int year)
{
    return ensureYear(year);
}
