#include "holidays/holidayengine.h"

#include <QFile>
#include <QTextStream>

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
    // The region tables register themselves here as they are compiled in; without
    // them the engine knows only the holidays of a data file and the user's own.
}

void HolidayEngine::loadHolidaysFile(const QString &path)
{
    m_rules.clear();
    clearCache();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    bool header = true;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (header) {
            header = false;
            continue;
        }
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 4)
            continue;
        m_rules.append({fields.at(0).trimmed().toUpper(), fields.at(1).trimmed(), fields.at(2).trimmed(),
                        fields.at(3).trimmed()});
    }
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

void HolidayEngine::removeRulesOfType(const QString &type)
{
    m_rules.removeIf([&type](const HolidayRule &rule) { return rule.type == type; });
    clearCache();
}

void HolidayEngine::clearCache()
{
    m_yearCache.clear();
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
