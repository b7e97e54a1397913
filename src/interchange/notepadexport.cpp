/*
 * Writes the given items as delimited text, in the order of the entries. build composes a header
 * and one line per item; for Ansi each line is encoded at once into the result, while the other
 * encodings collect a string that is converted at the end. appendDescendants is a separate step
 * with which a caller can extend the entry list beforehand.
 */
#include "interchange/notepadexport.h"

#include "items/values/csvfield.h"
#include "model/blankitem.h"
#include "model/larkmodel.h"

#include <QHash>
#include <QSet>
#include <QStringEncoder>

namespace NotepadExport {

namespace {

// Windows-1252 for the system's ANSI code page. A character it cannot hold is
// written "?", as the Windows converter writes it; Qt's encoder would write 0x1A.
class AnsiEncoder
{
public:
    AnsiEncoder() : m_encoder("windows-1252", QStringConverter::Flag::Stateless) {}

    void append(QByteArray &out, const QString &line)
    {
        QByteArray bytes = m_encoder.encode(line);
        // The byte may also stand for a real U+001A in the line, so finding it only starts the
        // closer comparison with the text.
        if (bytes.contains('\x1a'))
            markUnencodable(bytes, line);
        out += bytes;
    }

private:
    void markUnencodable(QByteArray &bytes, const QString &line)
    {
        // A single-byte code page writes one byte per code point.
        const QList<uint> points = line.toUcs4();
        // With differing counts a byte's position no longer tells its character, so each code
        // point is encoded alone and judged by itself.
        if (points.size() != bytes.size()) {
            bytes.clear();
            for (uint point : points) {
                const QByteArray one = m_encoder.encode(QString::fromUcs4(reinterpret_cast<const char32_t *>(&point), 1));
                bytes += one == "\x1a" && point != 0x1a ? QByteArray("?") : one;
            }
            return;
        }
        // Byte i belongs to code point i here: "a€Ω" encodes to 61 80 1A, and only the last byte
        // becomes "?".
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes.at(i) == '\x1a' && points.at(i) != 0x1a)
                bytes[i] = '?';
    }

    QStringEncoder m_encoder;
};

} // namespace

QString proposedFileName(const QString &notepadName)
{
    return notepadName.toUpper().simplified().replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".TXT");
}

void appendDescendants(const LarkModel &model, const QList<quint64> &rows, LarkGid parent, QList<quint64> &list)
{
    // Grouped in one pass, so the walk need not search the rows for each parent. Top-level items
    // have no parent and are not filed, so a parent of 0 finds nothing.
    QHash<LarkGid, QList<LarkGid>> children;
    for (quint64 row : rows)
        if (const LarkNode *node = model.item(row))
            if (node->par)
                children[node->par].append(row);
    // Starting from the list's present entries prevents duplicates and also ends a parent loop. An
    // item already held is passed over together with its branch.
    QSet<quint64> held(list.cbegin(), list.cend());

    // Depth first: a stack of (parent, next child index) pairs.
    QList<std::pair<LarkGid, qsizetype>> stack{{parent, 0}};
    while (!stack.isEmpty()) {
        auto &[at, next] = stack.last();
        const QList<LarkGid> kids = children.value(at);
        if (next >= kids.size()) {
            stack.removeLast();
            continue;
        }
        // The index moves on before the append below, which may reallocate the stack and leave the
        // references at and next dangling.
        const LarkGid child = kids.at(next++);
        if (held.contains(child))
            continue;
        held.insert(child);
        list.append(child);
        stack.append({child, 0});
    }
}

Text build(const LarkModel &model, const QList<quint64> &entries, const QList<LarkGid> &columns, int layout,
           int encoding)
{
    const QChar delimiter = layout == CommaDelimited ? QLatin1Char(',') : QLatin1Char('\t');
    const QLatin1String lineEnd = encoding == Ansi ? QLatin1String("\r\n") : QLatin1String("\n");

    // One flag per column, so the item loop need not look the folders up again.
    QList<bool> known;
    QString header = quoteCsvField(QStringLiteral("Item Text"), delimiter);
    for (LarkGid gid : columns) {
        const LarkFolder *folder = model.folder(gid);
        known.append(folder != nullptr);
        header += delimiter;
        header += quoteCsvField(folder ? folder->name : QString::number(gid), delimiter);
    }
    header += lineEnd;

    Text result;
    AnsiEncoder ansi;
    QString text;
    const qsizetype expected = qsizetype(entries.size()) * 64;
    if (encoding == Ansi) {
        result.bytes.reserve(expected);
        ansi.append(result.bytes, header);
    } else {
        text.reserve(expected);
        text += header;
    }

    QString line;
    for (quint64 gid : entries) {
        const LarkNode *item = model.item(gid);
        // Blank rows (the ruled lines a notepad keeps to type into) are no items.
        if (!item || isBlankItem(model, *item))
            continue;
        line.clear();
        // An item at level 3 gets two tabs before its text. They go through quoteCsvField with the
        // text because the delimiter of this layout is a tab as well.
        if (layout == LarkspanToLarkspan && item->lvl > 1)
            line = quoteCsvField(QString(item->lvl - 1, QLatin1Char('\t')) + item->text, delimiter);
        else
            line = quoteCsvField(item->text, delimiter);
        // The delimiter is written for an unknown folder too, which keeps later values under their
        // headers.
        for (qsizetype c = 0; c < columns.size(); ++c) {
            line += delimiter;
            if (known.at(c))
                line += quoteCsvField(item->folderValues.value(columns.at(c)).toString(), delimiter);
        }
        line += lineEnd;
        if (encoding == Ansi)
            ansi.append(result.bytes, line);
        else
            text += line;
        ++result.itemCount;
    }

    if (encoding == Utf16) {
        // The encoder adds no byte-order mark by default, so the two bytes are put in front by
        // hand.
        QStringEncoder utf16(QStringConverter::Utf16LE);
        result.bytes = QByteArray("\xff\xfe", 2) + QByteArray(utf16.encode(text));
    } else if (encoding != Ansi) {
        result.bytes = text.toUtf8();
    }
    return result;
}

} // namespace NotepadExport
