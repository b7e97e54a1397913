#include "holidays/holidayengine.h"

#include <QFile>
#include <QTextStream>

bool HolidayEngine::loadHolidaysFile(const QString &path)
{
    m_rules.clear();
    clearCache();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The file is there but unreadable (a folder, no permission): rather than show no
        // holidays at all, fall back on the tables compiled in.
        qWarning("%s", qUtf8Printable(QStringLiteral("[holidays] cannot open %1: %2; using the built-in tables")
                                          .arg(path, file.errorString())));
        loadBuiltInHolidays();
        return false;
    }
    // UTF-8 unless a byte-order mark says otherwise (QTextStream honours UTF-16 and UTF-32
    // marks and skips a UTF-8 one).
    QTextStream in(&file);
    bool header = true;
    QString line;
    while (in.readLineInto(&line)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (header) {
            header = false;
            continue;
        }
        const QStringList fields = trimmed.split(QLatin1Char(','));
        if (fields.size() < 4)
            continue;
        m_rules.append({fields.at(0).trimmed().toUpper(), fields.at(1).trimmed(), fields.at(2).trimmed(),
                        fields.at(3).trimmed()});
    }
    return true;
}
