#include "support/ecofilebuilder.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// The Windows-1252 characters of the bytes 0x80 to 0x9F, in byte order; a
// space marks the five bytes the code page leaves unassigned, which stand for
// themselves.
const char16_t HighCharacters[] = u"\u20AC \u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152 "
                                  u"\u017D  \u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A"
                                  u"\u0153 \u017E\u0178";

constexpr int SubheapLimit = 65000;
constexpr int HeaderBytes = 512;
constexpr int BlockBytes = 436;

} // namespace

void EcoBytes::reach(qsizetype end)
{
    if (m_bytes.size() < end)
        m_bytes.append(QByteArray(end - m_bytes.size(), '\0'));
}

EcoBytes &EcoBytes::u8(int offset, int value)
{
    reach(offset + 1);
    m_bytes[offset] = char(value);
    return *this;
}

EcoBytes &EcoBytes::u16(int offset, int value)
{
    reach(offset + 2);
    qToLittleEndian<quint16>(quint16(value), m_bytes.data() + offset);
    return *this;
}

EcoBytes &EcoBytes::u32(int offset, quint32 value)
{
    reach(offset + 4);
    qToLittleEndian<quint32>(value, m_bytes.data() + offset);
    return *this;
}

EcoBytes &EcoBytes::f32(int offset, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    return u32(offset, bits);
}

EcoBytes &EcoBytes::put(int offset, const QByteArray &bytes)
{
    reach(offset + bytes.size());
    std::memcpy(m_bytes.data() + offset, bytes.constData(), size_t(bytes.size()));
    return *this;
}

EcoBytes &EcoBytes::append(const QByteArray &bytes)
{
    m_bytes.append(bytes);
    return *this;
}

EcoBytes &EcoBytes::resize(int size)
{
    m_bytes.resize(size, '\0');
    return *this;
}

namespace ecoenc {

QByteArray u16(int value)
{
    return EcoBytes().u16(0, value);
}

QByteArray u32(quint32 value)
{
    return EcoBytes().u32(0, value);
}

QByteArray cp1252(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            bytes.append(char(unit));
        } else if (unit == 0x81 || unit == 0x8D || unit == 0x8F || unit == 0x90 || unit == 0x9D) {
            bytes.append(char(unit));
        } else {
            const char16_t *found = std::find(std::begin(HighCharacters), std::end(HighCharacters) - 1, unit);
            bytes.append(found == std::end(HighCharacters) - 1 || unit == u' '
                             ? '?'
                             : char(0x80 + (found - std::begin(HighCharacters))));
        }
    }
    return bytes;
}

quint16 dayNumber(const QDate &date)
{
    return date.isValid() ? quint16(QDate(1939, 12, 31).daysTo(date)) : 0;
}

quint32 packedDate(const QDate &date)
{
    if (!date.isValid())
        return 0;
    return (quint32(date.year() - 1940) << 25) | (quint32(date.month() - 1) << 21) | (quint32(date.day()) << 16);
}

QByteArray textBlock(const QString &text)
{
    const QByteArray bytes = cp1252(text);
    return EcoBytes(9).u8(1, 0xB7).u16(7, int(bytes.size())).append(bytes);
}

QByteArray countedText(const QString &text)
{
    const QByteArray bytes = cp1252(text);
    return EcoBytes(3).u16(1, int(bytes.size())).append(bytes);
}

QByteArray pascalStrings(const QStringList &texts)
{
    QByteArray run;
    for (const QString &text : texts) {
        const QByteArray bytes = cp1252(text);
        run.append(char(bytes.size()));
        run.append(bytes);
    }
    return run;
}

} // namespace ecoenc

namespace ecorec {

int entrySize(int typeCode)
{
    switch (typeCode) {
    case 1:
        return 2;
    case 3:
        return 6;
    case 5:
        return 3;
    default:
        return 4;
    }
}

EcoBytes folder(int typeCode, const QString &name, const QByteArray &entries, int entryCount)
{
    EcoBytes record(50);
    record.u16(2, (typeCode - 1) << 5);
    record.u16(48, entryCount >= 0 ? entryCount : int(entries.size()) / entrySize(typeCode));
    record.append(entries);
    if (!name.isEmpty())
        record.append(ecoenc::textBlock(name));
    return record;
}

QByteArray dateEntry(int tableIndex)
{
    return EcoBytes(4).u16(0, tableIndex);
}

QByteArray numberEntry(float value)
{
    return EcoBytes(6).f32(0, value);
}

QByteArray textEntry(int generalRecord)
{
    return EcoBytes(4).u16(0, generalRecord);
}

QByteArray popupEntry(int choiceIndex)
{
    return EcoBytes(3).u8(0, choiceIndex);
}

QByteArray checkEntry()
{
    return EcoBytes(2).u8(0, 1);
}

EcoBytes dateRecord(const DateValue &value)
{
    EcoBytes record(24);
    record.u16(0, ecoenc::dayNumber(value.date));
    record.u16(2, (value.advanceDays & 0x7F) | ((value.multiDays & 0x1FF) << 7));
    record.u32(4, quint32(value.carryForward & 0x1F) | (value.showInTickler ? 0x20u : 0u)
                      | (quint32(value.startSlot & 0x1FF) << 6) | (quint32(value.endSlot & 0x1FF) << 15)
                      | (quint32(value.ticklerColour & 0xF) << 24));
    record.u16(8, value.alarm);
    record.u8(10, value.recurrenceType);
    record.u16(14, value.recurrenceEnd.isValid() ? ecoenc::dayNumber(value.recurrenceEnd) : 0);
    record.u16(16, value.interval);
    record.u32(18, value.pattern);
    return record;
}

EcoBytes item(const Item &item)
{
    EcoBytes record(34);
    record.u16(6, item.parent);
    record.u16(8, item.next);
    record.u16(18, item.homeFolder);
    record.u32(20, item.created);
    const int b = int(item.refs.size());
    record.u16(32, b);
    for (int i = 0; i < b; ++i) {
        record.u16(34 + 4 * i, item.refs.at(i).first);
        record.u16(36 + 4 * i, item.refs.at(i).second);
    }
    const QByteArray text = ecoenc::cp1252(item.text);
    const int header = 35 + 4 * b;
    record.u8(header, item.longTextHeader ? 0x80 : 0);
    const int textStart = item.longTextHeader ? 43 + 4 * b : 39 + 4 * b;
    record.u16(textStart - 2, int(text.size()));
    record.put(textStart, text);
    const int end = textStart + int(text.size());
    // g = 0: four bytes to skip, then a pad byte, the count - 1 and the runs.
    record.u16(end, 0);
    if (!item.formats.isEmpty()) {
        const int p = end + 4;
        record.u8(p + 2, int(item.formats.size()) - 1);
        for (int j = 0; j < item.formats.size(); ++j) {
            record.u16(p + 3 + 4 * j, item.formats.at(j).first);
            record.u16(p + 5 + 4 * j, item.formats.at(j).second);
        }
    } else {
        record.resize(end + 4);
    }
    return record;
}

EcoBytes treeNode(int next, int level, int folder)
{
    return EcoBytes(23).u16(0, next).u8(10, level).u16(14, folder).u8(22, 0x21);
}

EcoBytes viewRoot(int nextRoot, int folder, int notepad)
{
    return EcoBytes(23).u16(0, nextRoot).u16(14, folder).u8(22, 0x20 | (notepad & 0x1F));
}

EcoBytes viewEntry(int root, int nextEntry, int item)
{
    return EcoBytes(23).u16(6, root).u16(8, nextEntry).u16(14, item).u16(18, root);
}

EcoBytes notepad(int kindCode, int contentRoot, int layoutRecord, int orderRecord, const QList<int> &levelStyles)
{
    EcoBytes record(216);
    record.u16(4, contentRoot);
    for (int k = 0; k < levelStyles.size() && k < 9; ++k)
        record.u16(54 + 4 * k, levelStyles.at(k));
    record.u16(141, kindCode);
    record.u16(212, layoutRecord);
    record.u16(214, orderRecord);
    return record;
}

EcoBytes columnLayout(const QList<LayoutEntry> &entries)
{
    EcoBytes record(8);
    record.u8(0, 31).u16(1, int(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        const LayoutEntry &entry = entries.at(i);
        const int at = 8 + 31 * i;
        record.u8(at, entry.flags);
        record.u16(at + 2, entry.folder);
        record.u8(at + 9, (entry.sortMode & 7) | (entry.wordWrap ? 0x10 : 0));
        record.u16(at + 29, entry.textStyle);
    }
    return record;
}

EcoBytes columnOrder(const QList<QPair<int, int>> &entries)
{
    EcoBytes record(8);
    record.u8(0, 4).u16(1, int(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        record.u8(8 + 4 * i, entries.at(i).first);
        record.u16(10 + 4 * i, entries.at(i).second);
    }
    return record;
}

EcoBytes nameList(int stringList, const QList<QPair<int, int>> &entries)
{
    EcoBytes record(8);
    record.u8(0, 5).u16(1, int(entries.size())).u16(4, stringList);
    for (int i = 0; i < entries.size(); ++i) {
        record.u8(8 + 5 * i, entries.at(i).first);
        record.u16(9 + 5 * i, entries.at(i).second);
    }
    return record.resize(qMax(record.size(), 13 + 5 * (int(entries.size()) - 1)));
}

EcoBytes filterDirectory(int stringList, const QList<QPair<int, int>> &filters)
{
    EcoBytes record(8);
    record.u8(0, 19).u16(1, int(filters.size())).u16(4, stringList);
    for (int k = 0; k < filters.size(); ++k)
        record.u8(8 + 19 * k, filters.at(k).first).u16(9 + 19 * k, filters.at(k).second);
    return record.resize(qMax(record.size(), 19 * int(filters.size()) + 8));
}

EcoBytes conditions(int lineSize, const QList<FilterLine> &lines)
{
    EcoBytes record(16);
    record.u8(0, lineSize).u16(1, int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const int at = 16 + lineSize * i;
        record.u16(at, lines.at(i).folder).u16(at + 2, lines.at(i).operatorCode).u16(at + 5, lines.at(i).valueRecord);
        record.resize(qMax(record.size(), at + lineSize));
    }
    return record;
}

EcoBytes indexedRules(int entrySize, int first, int stringList, const QList<int> &lineIndexes)
{
    EcoBytes record(8);
    record.u8(0, entrySize).u16(1, int(lineIndexes.size())).u8(3, first).u16(4, stringList);
    for (int k = 0; k < lineIndexes.size(); ++k) {
        const int at = first + entrySize * k;
        record.u16(at + 8, lineIndexes.at(k));
        record.resize(qMax(record.size(), at + qMax(entrySize, 10)));
    }
    return record;
}

EcoBytes formList(int stringList, const QList<QPair<int, int>> &forms)
{
    EcoBytes record(8);
    record.u8(0, 25).u16(1, int(forms.size())).u16(4, stringList);
    for (int j = 0; j < forms.size(); ++j)
        record.u8(9 + 25 * j, forms.at(j).first).u16(15 + 25 * j, forms.at(j).second);
    return record.resize(qMax(record.size(), 33 + 25 * (int(forms.size()) - 1)));
}

EcoBytes fieldList(const QList<int> &folders)
{
    EcoBytes record(8);
    record.u8(0, 4).u16(1, int(folders.size()));
    for (int l = 0; l < folders.size(); ++l)
        record.u16(8 + 4 * l, folders.at(l));
    return record.resize(qMax(record.size(), 10 + 4 * (int(folders.size()) - 1)));
}

EcoBytes styleTable(const QList<StyleEntry> &entries)
{
    EcoBytes record(2 + 21 * int(entries.size()));
    for (int j = 0; j < entries.size(); ++j) {
        const StyleEntry &entry = entries.at(j);
        const int at = 3 + 21 * j;
        record.u8(at, entry.fontIndex).u8(at + 1, entry.mask).u8(at + 5, entry.size).u8(at + 7, entry.colour);
        record.u8(at + 8, entry.flags).u8(at + 9, entry.hasColour ? 1 : 0);
    }
    return record.resize(qMax(23, 2 + 21 * int(entries.size())));
}

EcoBytes touchUpList(int entrySize, int base, int stringList, const QList<QPair<int, int>> &entries)
{
    EcoBytes record(8);
    record.u8(0, entrySize).u16(1, int(entries.size())).u8(3, base).u16(4, stringList);
    for (int l = 0; l < entries.size(); ++l)
        record.u8(base + 8 + entrySize * l, entries.at(l).first).u16(base + 10 + entrySize * l, entries.at(l).second);
    return record.resize(qMax(record.size(), base + entrySize * int(entries.size()) + 8));
}

QByteArray alarmDefinition(const AlarmDefinition &definition)
{
    EcoBytes packed(21);
    packed.u16(0, (definition.eventSlot & 0x1FF) | ((definition.otherDaysSlot & 0x7F) << 9));
    packed.u8(2, (definition.flags & 0xFC) | ((definition.otherDaysSlot >> 7) & 0x3));
    packed.u32(3, definition.before).u32(7, definition.after);
    packed.u16(11, definition.note).u16(13, definition.sound).u16(15, definition.launch);
    return packed;
}

EcoBytes alarmDefinitions(int base, const QList<QByteArray> &definitions)
{
    EcoBytes record(8);
    record.u8(0, 21).u16(1, int(definitions.size()) + 1).u8(3, base);
    for (int k = 1; k <= definitions.size(); ++k)
        record.put(base + 8 + 21 * k, definitions.at(k - 1));
    return record.resize(qMax(record.size(), base + 29 + 21 * int(definitions.size())));
}

EcoBytes namedAlarmList(int base, int stringList, const QList<QPair<int, int>> &alarms)
{
    EcoBytes record(8);
    record.u8(0, 20).u16(1, int(alarms.size())).u8(3, base).u16(4, stringList);
    for (int i = 0; i < alarms.size(); ++i)
        record.u16(base + 8 + 20 * i, alarms.at(i).first).u16(base + 10 + 20 * i, alarms.at(i).second);
    return record.resize(qMax(record.size(), base + 28 + 20 * (int(alarms.size()) - 1)));
}

} // namespace ecorec

void EcoFileBuilder::addSegment(quint16 id, const QByteArray &bytes)
{
    m_segments.append({id, bytes});
}

void EcoFileBuilder::setRecord(int kind, int number, const QByteArray &bytes)
{
    m_heaps[kind].insert(number, bytes);
}

void EcoFileBuilder::removeRecord(int kind, int number)
{
    m_heaps[kind].remove(number);
}

bool EcoFileBuilder::hasRecord(int kind, int number) const
{
    return m_heaps.value(kind).contains(number);
}

QByteArray EcoFileBuilder::record(int kind, int number) const
{
    return m_heaps.value(kind).value(number);
}

void EcoFileBuilder::setStringList(int listNumber, int poolNumber, const QStringList &texts)
{
    QByteArray pool(1, '\0');
    EcoBytes list(12);
    list.u16(0, poolNumber).u16(8, int(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        list.u16(10 + 2 * i, int(pool.size()));
        const QByteArray bytes = ecoenc::cp1252(texts.at(i));
        pool.append(char(bytes.size()));
        pool.append(bytes);
    }
    setGeneral(poolNumber, pool);
    setGeneral(listNumber, list);
}

int EcoFileBuilder::addStringList(const QStringList &texts)
{
    const int list = freeGeneralNumber();
    setGeneral(list, QByteArray(1, '\0'));
    const int pool = freeGeneralNumber();
    setStringList(list, pool, texts);
    return list;
}

int EcoFileBuilder::freeGeneralNumber()
{
    for (;;) {
        const int number = m_nextFree++;
        if ((number & 0xFF) < 200 || (number & 0xFF) > 254 || hasRecord(1, number))
            continue;
        return number;
    }
}

QByteArray EcoFileBuilder::build(QHash<quint16, qint64> *segmentPositions) const
{
    QList<QPair<quint16, QByteArray>> segments = m_segments;
    int nextId = 1;
    for (const auto &segment : segments)
        nextId = qMax(nextId, segment.first + 1);

    for (auto heap = m_heaps.cbegin(); heap != m_heaps.cend(); ++heap) {
        QMap<int, QByteArray> records = heap.value();
        if (records.isEmpty())
            continue;
        if (!records.contains(1))
            records.insert(1, QByteArray(1, '\0'));
        const quint16 directoryId = quint16(nextId++);
        // Subheaps: "SUBHEAP" and a pad byte, the records, the end mark.
        QList<QPair<quint16, QByteArray>> subheaps;
        QHash<int, quint32> entries;
        // The end marks take numbers well above the heap's own, so that a
        // test naming a record just past the last one finds it missing.
        int spare = records.lastKey() + 1000;
        QByteArray current;
        quint16 currentId = 0;
        const auto close = [&]() {
            if (current.isEmpty())
                return;
            entries.insert(spare++, (quint32(currentId) << 16) | quint32(current.size()));
            current.append(char(0xFF));
            subheaps.append({currentId, current});
            current.clear();
        };
        for (auto record = records.cbegin(); record != records.cend(); ++record) {
            if (!current.isEmpty() && current.size() + record.value().size() > SubheapLimit)
                close();
            if (current.isEmpty()) {
                currentId = quint16(nextId++);
                current = QByteArray("SUBHEAP", 8);
            }
            entries.insert(record.key(), (quint32(currentId) << 16) | quint32(current.size()));
            current.append(record.value());
        }
        close();
        EcoBytes directory(4);
        directory.u32(0, quint32(heap.key()));
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
            directory.u32(4 * entry.key(), entry.value());
        directory.resize(4 + 4 * (spare - 1));
        segments.append({directoryId, directory});
        segments.append(subheaps);
    }

    const int tableOffset = segmentTableOffset ? int(segmentTableOffset) : HeaderBytes;
    EcoBytes file(qMax(HeaderBytes, tableOffset));
    file.u32(0, magic).u16(4, version).u16(6, flags).u32(18, quint32(tableOffset));
    QByteArray bytes = file.bytes();
    bytes.resize(tableOffset);
    const int perBlock = qBound(1, segmentsPerBlock, 36);
    for (int first = 0; first < segments.size(); first += perBlock) {
        const int count = qMin(perBlock, int(segments.size()) - first);
        EcoBytes block(BlockBytes);
        block.u16(0, count).u8(2, first + count >= segments.size() ? 1 : 0);
        for (int k = 0; k < count; ++k) {
            block.u16(4 + 12 * k, segments.at(first + k).first);
            block.u32(8 + 12 * k, quint32(segments.at(first + k).second.size()));
        }
        bytes.append(block.bytes());
        for (int k = 0; k < count; ++k) {
            if (segmentPositions)
                segmentPositions->insert(segments.at(first + k).first, bytes.size());
            bytes.append(segments.at(first + k).second);
        }
    }
    return bytes;
}

bool EcoFileBuilder::write(const QString &path, QString *error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(build()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
