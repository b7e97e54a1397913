/*
 * Reads comma-separated menu tables into rows, chooses the table resource for a language and
 * strips mnemonics from captions. Both parseMenuTable() overloads wrap their source in a text
 * stream and share one line parser, so files and strings follow the same rules. Rows are checked
 * for their number of fields alone; unknown types or names go through for the caller to judge.
 */
#include "commands/menutable.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace {

const QString kProductName = QStringLiteral("Larkspan");

QList<MenuTableRow> parseLines(QTextStream &in)
{
    QList<MenuTableRow> rows;
    bool headerSeen = false;
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Counted before the skips, so comments, blank lines and the header are included and the
        // number matches the file.
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        // Empty cells are kept by split(), so the field positions hold.
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 9)
            continue;
        // After the size check the tenth field alone may be missing, which gives an empty tooltip.
        auto field = [&fields](int i) { return i < fields.size() ? fields.at(i).trimmed() : QString(); };

        MenuTableRow row;
        row.line = lineNo;
        row.type = field(0);
        row.menuPath = field(1);
        row.idm = field(2);
        row.spriteSheet = field(3);
        const QString iconText = field(4);
        // An empty cell means no icon; text that is no number reads as cell 0.
        row.iconIndex = iconText.isEmpty() ? -1 : iconText.toInt();
        row.caption = field(5).replace(QLatin1String("%APP%"), kProductName);
        row.shortcut = field(6);
        row.docAction = field(7) == QLatin1String("1");
        row.checkable = field(8) == QLatin1String("1");
        row.tooltip = field(9).replace(QLatin1String("%APP%"), kProductName);
        rows.append(row);
    }
    return rows;
}

} // namespace

QString MenuTableRow::parentPath() const
{
    // "File/Recent" gives "File" and "A/B/C" gives "A/B"; a path without a slash gives an empty
    // string.
    const int slash = menuPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : menuPath.left(slash);
}

QList<MenuTableRow> parseMenuTable(QIODevice *device)
{
    QTextStream in(device);
    in.setEncoding(QStringConverter::Utf8);
    return parseLines(in);
}

QList<MenuTableRow> parseMenuTable(const QString &text)
{
    // QTextStream takes a pointer to a modifiable string, hence the copy.
    QString copy = text;
    QTextStream in(&copy, QIODevice::ReadOnly);
    return parseLines(in);
}

QString menuTablePath(const QString &languageCode)
{
    const QString path = QStringLiteral(":/data/menu_%1.csv").arg(languageCode);
    if (QFile::exists(path))
        return path;
    return QStringLiteral(":/data/menu_en.csv");
}

const QStringList &menuTableLanguages()
{
    static const QStringList languages = {
        QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
        QStringLiteral("pt"), QStringLiteral("uk"), QStringLiteral("he"), QStringLiteral("cn"),
        QStringLiteral("jp"), QStringLiteral("ko"),
    };
    return languages;
}

QString captionWithoutMnemonic(const QString &caption)
{
    // Removes the bracketed suffix whole, with the white space before it: "Open (&O)..." becomes
    // "Open...". Dropping the "&" alone would leave "Open (O)...", as menuCaptionText() does.
    static const QRegularExpression suffix(QStringLiteral("\\s*\\(&[^&\\s]\\)"));
    QString text = caption;
    text.remove(suffix);
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            // "&&" is an ampersand; a lone "&" only marks the next letter.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                plain.append(text.at(++i));
            continue;
        }
        plain.append(text.at(i));
    }
    return plain;
}
