#include "printing/pagesetup.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

const QString kArray = QStringLiteral("PageSetups");
constexpr int kMostEntries = 10000;

PageSetup sheet(const char *name, double width, double height, double margin)
{
    PageSetup s;
    s.name = QString::fromUtf8(name);
    s.paperWidth = width;
    s.paperHeight = height;
    s.marginTop = s.marginBottom = s.marginLeft = s.marginRight = margin;
    return s;
}

PageSetup labels(const char *name, double top, double bottom, double left, double right, int across, int down,
                 double spaceColumns, double spaceRows)
{
    PageSetup s = sheet(name, 8.5, 11.0, 0.0);
    s.marginTop = top;
    s.marginBottom = bottom;
    s.marginLeft = left;
    s.marginRight = right;
    s.pagesAcross = across;
    s.pagesDown = down;
    s.spaceColumns = spaceColumns;
    s.spaceRows = spaceRows;
    return s;
}

PageSetup envelope(const char *name, double width, double height, double returnLeft, double returnTop,
                   double mailLeft, double mailTop)
{
    PageSetup s = sheet(name, width, height, 0.0);
    s.landscape = true;
    s.isEnvelope = true;
    s.returnOffLeft = returnLeft;
    s.returnOffTop = returnTop;
    s.mailOffLeft = mailLeft;
    s.mailOffTop = mailTop;
    return s;
}

} // namespace

QList<PageSetup> builtInPageSetups()
{
    // The label names carry a plain double quote as the inch mark.
    QList<PageSetup> setups = {
        sheet("Letter, 8.5 x 11 in.", 8.5, 11, 0.5),
        sheet("Legal, 8.5 x 14 in.", 8.5, 14, 0.5),
        sheet("Tabloid, 11 x 17 in.", 11, 17, 0.5),
        sheet("Statement, 5.5 x 8.5 in.", 5.5, 8.5, 0.5),
        sheet("Executive, 7.25 x 10.5 in.", 7.25, 10.5, 0.5),
        sheet("A3, 297 x 420 mm", 11.693, 16.535, 0.5),
        sheet("A4, 210 x 297 mm", 8.268, 11.693, 0.5),
        sheet("A5, 148 x 210 mm", 5.827, 8.268, 0.49),
        sheet("B5, 176 x 250 mm", 6.929, 9.843, 0.49),
        sheet("Filofax Personal, 95 x 171 mm", 3.74, 6.73, 0.3),
        sheet("Filofax Pocket, 81 x 120 mm", 3.19, 4.72, 0.25),
        sheet("Filofax Mini, 67 x 105 mm", 2.64, 4.13, 0.2),
        envelope("Envelope #10, 4.125 x 9.5 in.", 9.5, 4.125, 0.375, 0.375, 3.75, 1.625),
        envelope("Envelope #9, 3.875 x 8.875 in.", 8.875, 3.875, 0.375, 0.375, 3.5, 1.5),
        envelope("Envelope Monarch, 3.875 x 7.5 in.", 7.5, 3.875, 0.325, 0.325, 2.75, 1.625),
        envelope("Envelope DL, 110 x 220 mm", 8.661, 4.331, 0.394, 0.394, 3.543, 1.772),
        envelope("Envelope C5, 162 x 229 mm", 9.016, 6.378, 0.394, 0.394, 3.937, 2.756),
        labels("Avery 5160/5260 Address (1x2⅝\", 30/sht)", 0.125, 0.5, 0.125, 0.5, 3, 10, 0.125, 0.1),
        labels("Avery 5161/5261 Address (1x4\", 20/sht)", 0.125, 0.5, 0.125, 0.5, 2, 10, 0.125, 0.1),
        labels("Avery 5162/5262 Address (1⅓x4\", 14/sht)", 0.125, 0.833, 0.125, 0.833, 2, 7, 0.125, 0.125),
        labels("Avery 5163 Shipping (2x4\", 10/sht)", 0.125, 0.5, 0.125, 0.5, 2, 5, 0.125, 0.125),
        labels("Avery 5164 Shipping (3⅓x4\", 6/sht)", 0.125, 0.5, 0.125, 0.5, 2, 3, 0.125, 0.125),
        labels("Avery 5267 Return Addr (½x1¾\", 80/sht)", 0.125, 0.5, 0.125, 0.5, 4, 20, 0.125, 0),
    };
    // The first setup is the one a new profile prints on. Letter is the sheet of
    // the United States and Canada; elsewhere (by the locale of the interface
    // language) A4 takes its place. A locale naming no country keeps Letter.
    const QLocale::Territory territory = QLocale().territory();
    if (territory != QLocale::UnitedStates && territory != QLocale::Canada && territory != QLocale::AnyTerritory) {
        const auto a4 = std::find_if(setups.begin(), setups.end(),
                                     [](const PageSetup &s) { return s.name.startsWith(QLatin1String("A4,")); });
        if (a4 != setups.end())
            std::rotate(setups.begin(), a4, a4 + 1);
    }
    return setups;
}

QList<PageSetup> readPageSetups(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    int size = file.beginReadArray(kArray);
    if (size > kMostEntries) {
        // A size no one could have made by hand: as many entries as the file
        // holds keys for, so that a damaged count cannot fill the memory.
        file.endArray();
        file.beginGroup(kArray);
        int highest = 0;
        for (const QString &group : file.childGroups())
            highest = std::max(highest, group.toInt());
        file.endGroup();
        size = std::min(highest, kMostEntries);
        file.beginReadArray(kArray);
    }
    if (size <= 0) {
        file.endArray();
        return builtInPageSetups();
    }
    QList<PageSetup> setups;
    setups.reserve(size);
    for (int i = 0; i < size; ++i) {
        file.setArrayIndex(i);
        PageSetup s;
        // A value that does not read as a number gives 0, as toDouble() and
        // toInt() do for text.
        // Nor does "nan" or "inf" of a hand edit count as a number.
        auto length = [&file](const char *key, double fallback) {
            const double value = file.value(QLatin1String(key), fallback).toDouble();
            return std::isfinite(value) ? value : 0.0;
        };
        auto count = [&file](const char *key, int fallback) { return file.value(QLatin1String(key), fallback).toInt(); };
        auto flag = [&file](const char *key, bool fallback) { return file.value(QLatin1String(key), fallback).toBool(); };
        s.name = file.value(QStringLiteral("name"), QString()).toString();
        s.paperWidth = length("paperWidth", s.paperWidth);
        s.paperHeight = length("paperHeight", s.paperHeight);
        s.landscape = flag("landscape", s.landscape);
        s.marginTop = length("marginTop", s.marginTop);
        s.marginBottom = length("marginBottom", s.marginBottom);
        s.marginLeft = length("marginLeft", s.marginLeft);
        s.marginRight = length("marginRight", s.marginRight);
        s.pagesAcross = count("pagesAcross", s.pagesAcross);
        s.pagesDown = count("pagesDown", s.pagesDown);
        s.spaceColumns = length("spaceColumns", s.spaceColumns);
        s.spaceRows = length("spaceRows", s.spaceRows);
        s.cutSheets = flag("cutSheets", s.cutSheets);
        s.isEnvelope = flag("isEnvelope", s.isEnvelope);
        s.returnOffLeft = length("returnOffLeft", s.returnOffLeft);
        s.returnOffTop = length("returnOffTop", s.returnOffTop);
        s.mailOffLeft = length("mailOffLeft", s.mailOffLeft);
        s.mailOffTop = length("mailOffTop", s.mailOffTop);
        setups.append(s);
    }
    file.endArray();
    return setups;
}

namespace {

// The settings file is written by hand in Qt's INI format so that each entry's
// keys stand together in the record's order (QSettings would sort them), which
// keeps the file readable for the people who edit it. QSettings reads it back.

// A string value as QSettings writes one: "@" doubled at the start, control
// characters, quotes and backslashes escaped, UTF-8 otherwise, and the whole in
// double quotes when it holds ";", "," or "=" or begins or ends with a blank.
QByteArray iniStringValue(const QString &text)
{
    QString value = text;
    if (value.startsWith(QLatin1Char('@')))
        value.prepend(QLatin1Char('@'));
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false;
    const QByteArray utf8 = value.toUtf8();
    for (const char c : utf8) {
        const auto ch = static_cast<unsigned char>(c);
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfHexDigit && std::isxdigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (ch) {
        case '\0': out += "\\0"; escapeNextIfHexDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfHexDigit = true;
            } else {
                out += char(ch);
            }
        }
    }
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

QByteArray iniNumber(double value)
{
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray iniFlag(bool value)
{
    return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// The entry number of a key line of the array section ("12\name=..." gives 12),
// or 0 when the line is no such key.
int entryNumberOfLine(const QByteArray &line)
{
    const int slash = line.indexOf('\\');
    if (slash <= 0)
        return 0;
    bool ok = false;
    const int n = line.left(slash).trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

bool writePageSetups(const QString &path, const QList<PageSetup> &setups, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };

    // What the file holds besides the current entries stays as it is: keys of
    // entries beyond the new size, and any other section of a hand edit.
    QList<QByteArray> leadingLines; // before any section: the file's general keys
    QList<QByteArray> staleKeys;
    QList<QByteArray> otherLines;
    {
        QFile old(path);
        if (old.exists() && old.open(QIODevice::ReadOnly)) {
            bool inArray = false;
            bool inSection = false;
            const QList<QByteArray> lines = old.readAll().split('\n');
            for (QByteArray line : lines) {
                if (line.endsWith('\r'))
                    line.chop(1);
                const QByteArray trimmed = line.trimmed();
                if (trimmed.startsWith('[')) {
                    inSection = true;
                    inArray = trimmed == "[" + kArray.toLatin1() + "]";
                    if (!inArray)
                        otherLines.append(line);
                    continue;
                }
                if (!inArray) {
                    if (!trimmed.isEmpty())
                        (inSection ? otherLines : leadingLines).append(line);
                    continue;
                }
                if (trimmed.isEmpty() || trimmed.startsWith("size") || entryNumberOfLine(trimmed) <= setups.size())
                    continue;
                staleKeys.append(line);
            }
        }
    }

    QByteArray text;
    for (const QByteArray &line : std::as_const(leadingLines))
        text += line + '\n';
    if (!leadingLines.isEmpty())
        text += '\n';
    text += "[" + kArray.toLatin1() + "]\n";
    for (int i = 0; i < setups.size(); ++i) {
        const PageSetup &s = setups.at(i);
        const QByteArray n = QByteArray::number(i + 1) + '\\';
        const std::pair<const char *, QByteArray> keys[] = {
            {"name", iniStringValue(s.name)},
            {"paperWidth", iniNumber(s.paperWidth)},
            {"paperHeight", iniNumber(s.paperHeight)},
            {"landscape", iniFlag(s.landscape)},
            {"marginTop", iniNumber(s.marginTop)},
            {"marginBottom", iniNumber(s.marginBottom)},
            {"marginLeft", iniNumber(s.marginLeft)},
            {"marginRight", iniNumber(s.marginRight)},
            {"pagesAcross", QByteArray::number(s.pagesAcross)},
            {"pagesDown", QByteArray::number(s.pagesDown)},
            {"spaceColumns", iniNumber(s.spaceColumns)},
            {"spaceRows", iniNumber(s.spaceRows)},
            {"cutSheets", iniFlag(s.cutSheets)},
            {"isEnvelope", iniFlag(s.isEnvelope)},
            {"returnOffLeft", iniNumber(s.returnOffLeft)},
            {"returnOffTop", iniNumber(s.returnOffTop)},
            {"mailOffLeft", iniNumber(s.mailOffLeft)},
            {"mailOffTop", iniNumber(s.mailOffTop)},
        };
        for (const auto &[key, value] : keys)
            text += n + key + '=' + value + '\n';
    }
    for (const QByteArray &line : std::as_const(staleKeys))
        text += line + '\n';
    text += "size=" + QByteArray::number(setups.size()) + '\n';
    if (!otherLines.isEmpty()) {
        text += '\n';
        for (const QByteArray &line : std::as_const(otherLines))
            text += line + '\n';
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("The file %1 cannot be written: %2").arg(path, file.errorString()));
    if (file.write(text) != text.size() || !file.commit())
        return fail(QStringLiteral("The file %1 cannot be written: %2").arg(path, file.errorString()));
    return true;
}
