#include "interchange/csvimport.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// One record being split: the cells so far and the open cell.
struct CsvRecordSplit
{
    QChar delimiter;
    QStringList cells;
    QString cell;
    bool quoted = false;
    bool cellStarted = false;    // the open cell has had more than white space
    bool quotedFromStart = false; // the open quoted stretch began the cell

    // Splits one line into the record; true when it ends inside a quoted
    // field, which goes on on the next line.
    bool addLine(const QString &line)
    {
        const qsizetype n = line.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = line.at(i);
            if (c == QLatin1Char('"')) {
                if (quoted && i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = !quoted;
                    quotedFromStart = quoted && !cellStarted;
                }
                cellStarted = true;
            } else if (c == delimiter && !quoted) {
                cells.append(cell.trimmed());
                cell.clear();
                cellStarted = false;
                quotedFromStart = false;
            } else {
                cell += c;
                if (!c.isSpace())
                    cellStarted = true;
            }
        }
        return quoted && quotedFromStart;
    }

    QStringList finish()
    {
        cells.append(cell.trimmed());
        QStringList out = std::move(cells);
        cells.clear();
        cell.clear();
        quoted = cellStarted = quotedFromStart = false;
        return out;
    }
};

} // namespace

QStringList parseCsvLine(const QString &line, QChar delimiter)
{
    CsvRecordSplit split{delimiter, {}, {}};
    split.addLine(line);
    return split.finish();
}

QList<QStringList> parseCsvRecords(const QStringList &lines, QChar delimiter)
{
    QList<QStringList> records;
    records.reserve(lines.size());
    CsvRecordSplit split{delimiter, {}, {}};
    const qsizetype n = lines.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype first = i;
        bool open = split.addLine(lines.at(i++));
        while (open && i < n) {
            split.cell += QLatin1Char('\n');
            open = split.addLine(lines.at(i++));
        }
        if (open && i - first > 1) {
            // Still open at the end: read the rest line by line, as before
            // quoted line breaks, so that no line is swallowed whole.
            split.finish();
            for (qsizetype j = first; j < n; ++j)
                records.append(parseCsvLine(lines.at(j), delimiter));
            return records;
        }
        records.append(split.finish());
    }
    return records;
}

namespace {

// The encoding a byte-order mark names, and the mark's length; UTF-8 without one.
QStringConverter::Encoding encodingOf(const QByteArray &head, qsizetype *markLength)
{
    const auto starts = [&](const char *mark, qsizetype length) {
        return head.size() >= length && head.startsWith(QByteArray(mark, length));
    };
    struct Mark
    {
        const char *bytes;
        qsizetype length;
        QStringConverter::Encoding encoding;
    };
    // The four-byte marks first: the UTF-32 little-endian mark begins like UTF-16's.
    static const Mark marks[] = {
        {"\xFF\xFE\x00\x00", 4, QStringConverter::Utf32LE}, {"\x00\x00\xFE\xFF", 4, QStringConverter::Utf32BE},
        {"\xEF\xBB\xBF", 3, QStringConverter::Utf8},         {"\xFF\xFE", 2, QStringConverter::Utf16LE},
        {"\xFE\xFF", 2, QStringConverter::Utf16BE},
    };
    for (const Mark &mark : marks) {
        if (starts(mark.bytes, mark.length)) {
            *markLength = mark.length;
            return mark.encoding;
        }
    }
    *markLength = 0;
    return QStringConverter::Utf8;
}

} // namespace

QStringList readCsvLines(const QString &path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QByteArray head = file.peek(4);
    qsizetype markLength = 0;
    QStringDecoder decode(encodingOf(head, &markLength));
    file.skip(markLength);

    QString pending;
    const auto takeLines = [&](bool atEnd) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype lf = pending.indexOf(QLatin1Char('\n'), from);
            if (lf < 0)
                break;
            qsizetype end = lf;
            if (end > from && pending.at(end - 1) == QLatin1Char('\r'))
                --end;
            lines.append(pending.mid(from, end - from));
            from = lf + 1;
        }
        pending.remove(0, from);
        if (atEnd && !pending.isEmpty())
            lines.append(pending);
    };
    constexpr qint64 kBlock = 64 * 1024;
    for (;;) {
        const QByteArray block = file.read(kBlock);
        if (block.isEmpty()) {
            pending += decode(QByteArray()); // an incomplete sequence at the end
            takeLines(true);
            break;
        }
        pending += decode(block);
        takeLines(false);
    }
    return lines;
}

int importCsvRows(LarkModel &model, const QStringList &headers, const QList<QStringList> &rows,
                  QList<LarkGid> *mapped)
{
    if (mapped)
        mapped->clear();
    QList<LarkGid> folders;
    for (qsizetype c = 1; c < headers.size(); ++c) {
        const QString name = headers.at(c).isEmpty() ? QStringLiteral("Column %1").arg(c + 1) : headers.at(c);
        LarkGid folder = model.findFolderByName(name);
        if (folder == 0)
            folder = model.createSubFolder(model.rootFolderGid, name, LarkFolder::Text);
        if (folder == 0)
            return -1;
        folders.append(folder);
        if (mapped && !mapped->contains(folder))
            mapped->append(folder);
    }

    int count = 0;
    LarkGid previous = 0;
    for (const QStringList &row : rows) {
        if (row.isEmpty() || (row.size() == 1 && row.first().isEmpty()))
            continue;
        // The first row finds the end of the outline; each next one follows it.
        const LarkGid item = previous != 0 ? model.createSiblingItem(previous, row.first())
                                           : model.appendTopLevelItem(row.first(), 1);
        if (item == 0)
            return -1;
        previous = item;
        LarkNode *node = model.mutableItem(item);
        const qsizetype columns = std::min(row.size(), folders.size() + 1);
        for (qsizetype j = 1; j < columns; ++j) {
            const QString &cell = row.at(j);
            if (cell.isEmpty())
                continue;
            const LarkGid folder = folders.at(j - 1);
            // A new item is in no folder's list yet: no need to search the list.
            const bool listed = node->folderValues.contains(folder);
            node->folderValues.insert(folder, QVariant(cell));
            if (!listed)
                model.folderItemLists[folder].append(item);
        }
        ++count;
    }
    return count;
}
