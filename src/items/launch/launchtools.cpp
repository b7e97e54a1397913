/*
 * Prepares launch tools for the menu and brings in tools from legacy data. A legacy line is first
 * split into fields, which are then picked by position to fill a LaunchEntry. Merging works on the
 * caller's list in place and matches tools by name alone.
 */
#include "items/launch/launchtools.h"

#include "settings/options.h"

#include <algorithm>
#include <utility>

QString launchMenuText(const QString &name)
{
    QString text = name;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

QStringList parseLegacyLaunchFields(const QString &data)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar c : data) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted)
            fields.append(std::exchange(field, QString()));
        else
            field.append(c);
    }
    // The last field has no comma to end it, so it is added here: a,"b,c", gives "a", "b,c" and an
    // empty field.
    fields.append(field);
    return fields;
}

LaunchEntry legacyLaunchEntry(const QString &name, const QString &data)
{
    const QStringList fields = parseLegacyLaunchFields(data);
    // value() gives an empty string past the end, so short data leaves the later fields empty.
    const auto field = [&fields](int i) { return fields.value(i).trimmed(); };
    LaunchEntry tool;
    tool.name = name;
    tool.command = field(5);
    tool.folderName = field(7);
    tool.availableAlways = tool.folderName.isEmpty();
    tool.prefix = field(8);
    tool.suffix = field(9);
    tool.contains = field(10);
    return tool;
}

int mergeImportedLaunchEntries(QList<LaunchEntry> &tools, const QList<LaunchEntry> &imported)
{
    // A name repeated within the import ends with its last entry, yet each one counts in the
    // result.
    for (const LaunchEntry &tool : imported) {
        const auto same = std::find_if(tools.begin(), tools.end(),
                                       [&tool](const LaunchEntry &t) { return t.name == tool.name; });
        if (same != tools.end())
            *same = tool;
        else
            tools.append(tool);
    }
    return int(imported.size());
}
