/*
 * Turns a names file from the program's resources into a map from gid to name, with English
 * standing in for a language that has no file.
 */
#include "storage/foldernames.h"

#include <QFile>
#include <QList>

QHash<int, QString> parseFolderNames(const QByteArray &text)
{
    QHash<int, QString> names;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma <= 0)
            continue;
        bool ok = false;
        const int gid = line.left(comma).toInt(&ok, 10);
        // "7,Home, garden" has its first comma at 1 and gives gid 7 the name "Home, garden";
        // insert replaces a name read earlier for the same gid.
        names.insert(ok ? gid : 0, line.mid(comma + 1));
    }
    return names;
}

QHash<int, QString> folderNamesForLanguage(const QString &languageCode)
{
    QFile file(QStringLiteral(":/data/folders_%1.csv").arg(languageCode));
    if (languageCode.isEmpty() || !file.exists())
        file.setFileName(QStringLiteral(":/data/folders_en.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseFolderNames(file.readAll());
}
