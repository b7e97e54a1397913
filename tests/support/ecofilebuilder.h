#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// Writes Ecco Pro files from the record layouts the reader decodes, for the
// tests and the benchmarks: nothing here comes from a file made elsewhere.
//
// The builder lays out what the reader expects and zeros wherever the reader
// leaves bytes unread. Three habits keep its files unambiguous:
// - each "SUBHEAP" segment ends with a one-byte record (0xFF) under a spare
//   number 1000 or more above the heap's last, since the last record of a
//   segment is cut 64 bytes after its last non-zero byte;
// - every heap has a record 1 (a single zero byte when none was set), since a
//   directory is recognised through its first entry;
// - string lists and their pools take numbers whose low byte (200 to 254)
//   matches no record shape, and a pool begins with a zero byte.

// Little-endian record bytes that grow with zeros as fields are written past
// their end.
class EcoBytes
{
public:
    EcoBytes() = default;
    explicit EcoBytes(int size) : m_bytes(size, '\0') {}
    EcoBytes(const QByteArray &bytes) : m_bytes(bytes) {}

    EcoBytes &u8(int offset, int value);
    EcoBytes &u16(int offset, int value);
    EcoBytes &u32(int offset, quint32 value);
    EcoBytes &f32(int offset, float value);
    EcoBytes &put(int offset, const QByteArray &bytes);
    EcoBytes &append(const QByteArray &bytes);
    EcoBytes &resize(int size);

    int size() const { return int(m_bytes.size()); }
    const QByteArray &bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    void reach(qsizetype end);
    QByteArray m_bytes;
};

// Encoders of the small values records are made of.
namespace ecoenc {
QByteArray u16(int value);
QByteArray u32(quint32 value);
// Windows-1252; a character outside it becomes '?'.
QByteArray cp1252(const QString &text);
// Day 1 is 1940-01-01.
quint16 dayNumber(const QDate &date);
// Year after 1940 in bits 25-31, month - 1 in bits 21-24, day in bits 16-20.
quint32 packedDate(const QDate &date);
// A 9-byte head (0xB7 at byte 1, the length at byte 7) and the text.
QByteArray textBlock(const QString &text);
// A zero byte, a u16 count and the text.
QByteArray countedText(const QString &text);
// Each text as a length byte and its bytes.
QByteArray pascalStrings(const QStringList &texts);
} // namespace ecoenc

// Shapes of the records, with the fields most tests set; tests write further
// fields into the EcoBytes they get back.
namespace ecorec {

// Bytes per value entry of a folder of that type code.
int entrySize(int typeCode);

// A folder record (heap 3): type code, value entries at 50, then the name as a
// text block (none for an empty name).
EcoBytes folder(int typeCode, const QString &name, const QByteArray &entries = {}, int entryCount = -1);
QByteArray dateEntry(int tableIndex);      // into the folder's date table
QByteArray numberEntry(float value);
QByteArray textEntry(int generalRecord);   // the general record holding the text
QByteArray popupEntry(int choiceIndex);
QByteArray checkEntry();

// One 24-byte record of a date table.
struct DateValue
{
    QDate date;
    int advanceDays = 0;
    int multiDays = 0;
    int carryForward = 0;
    bool showInTickler = false;
    int startSlot = 0;
    int endSlot = 0;
    int ticklerColour = 0;
    int alarm = 0;
    int recurrenceType = 0;
    QDate recurrenceEnd;
    int interval = 0;
    quint32 pattern = 0;
};
EcoBytes dateRecord(const DateValue &value);

// An item record (heap 4).
struct Item
{
    int parent = 0;
    int next = 0;
    int homeFolder = 0;
    quint32 created = 0; // packed date, or a day number below 100000
    QList<QPair<int, int>> refs;    // (folder, value index)
    QString text;
    bool longTextHeader = false;    // bit 7 of the header byte: length 4 bytes further on
    QList<QPair<int, int>> formats; // (character position, text style)
};
EcoBytes item(const Item &item);

// Heap 2: a node of the folder outline, a notepad's view root and an entry
// under a root.
EcoBytes treeNode(int next, int level, int folder);
EcoBytes viewRoot(int nextRoot, int folder, int notepad);
EcoBytes viewEntry(int root, int nextEntry, int item);

// A notepad record (heap 6), 216 bytes.
EcoBytes notepad(int kindCode, int contentRoot = 0, int layoutRecord = 0, int orderRecord = 0,
                 const QList<int> &levelStyles = {});

// Column layout (type 31) and column order (type 4) records of a notepad.
struct LayoutEntry
{
    int flags = 3; // bits 0 and 1: visible
    int folder = 0;
    int sortMode = 0;
    bool wordWrap = false;
    int textStyle = 0;
};
EcoBytes columnLayout(const QList<LayoutEntry> &entries);
EcoBytes columnOrder(const QList<QPair<int, int>> &entries); // (layout index, width)

// A type-5 list naming notepads: (string index, notepad number) entries.
EcoBytes nameList(int stringList, const QList<QPair<int, int>> &entries);

// A filter directory (type 19): (name index, condition record) per filter.
EcoBytes filterDirectory(int stringList, const QList<QPair<int, int>> &filters);
// A condition record: lines of lineSize bytes from 16.
struct FilterLine
{
    int folder = 0;
    int operatorCode = 0;
    int valueRecord = 0;
};
EcoBytes conditions(int lineSize, const QList<FilterLine> &lines);

// A rule record in its indexed form: entries of entrySize bytes from first,
// each naming its line of the string list at its byte 8.
EcoBytes indexedRules(int entrySize, int first, int stringList, const QList<int> &lineIndexes);

// A phone-form list (type 25): (name index, field list) per form; a field
// list (type 4) of folder numbers.
EcoBytes formList(int stringList, const QList<QPair<int, int>> &forms);
EcoBytes fieldList(const QList<int> &folders);

// The text-style table: 20-byte entries from offset 3, 21 bytes apart.
struct StyleEntry
{
    int fontIndex = 0;
    int mask = 0;   // bit 0 bold, 1 italic, 2 underline, 5 superscript, 6 subscript
    int size = 0;
    int colour = 0;
    int flags = 0;  // the same bits enable the styles; bit 3 a font, bit 4 a size
    bool hasColour = false;
};
EcoBytes styleTable(const QList<StyleEntry> &entries);

// A touch-up list: entries of entrySize bytes from base + 8, each a name
// index and, two bytes on, a style number.
EcoBytes touchUpList(int entrySize, int base, int stringList, const QList<QPair<int, int>> &entries);

// One packed 21-byte alarm definition.
struct AlarmDefinition
{
    int eventSlot = 0;
    int otherDaysSlot = 0;
    int flags = 0; // bits 2 to 6; the slot's high bits are added
    quint32 before = 0;
    quint32 after = 0;
    int note = 0;
    int sound = 0;
    int launch = 0;
};
QByteArray alarmDefinition(const AlarmDefinition &definition);
// The definition table (type 21): definitions 1, 2, ... after the unused slot 0.
EcoBytes alarmDefinitions(int base, const QList<QByteArray> &definitions);
// The named-alarm list (type 20): (definition, name index) per alarm, 20 bytes apart.
EcoBytes namedAlarmList(int base, int stringList, const QList<QPair<int, int>> &alarms);

} // namespace ecorec

class EcoFileBuilder
{
public:
    quint32 magic = 0x378B6010;
    quint16 version = 0;
    quint16 flags = 0;
    // Where the segment table begins; 0 puts it right after a 512-byte header.
    quint32 segmentTableOffset = 0;
    // Segments per segment-table block, 1 to 36.
    int segmentsPerBlock = 36;

    // A segment written as it is, before the heaps' segments.
    void addSegment(quint16 id, const QByteArray &bytes);

    void setRecord(int kind, int number, const QByteArray &bytes);
    void removeRecord(int kind, int number);
    bool hasRecord(int kind, int number) const;
    QByteArray record(int kind, int number) const;
    void setGeneral(int number, const QByteArray &bytes) { setRecord(1, number, bytes); }

    // A string list and its pool as general records.
    void setStringList(int listNumber, int poolNumber, const QStringList &texts);
    // The same under two fresh numbers; gives the list's number.
    int addStringList(const QStringList &texts);
    // A general record number nothing uses, its low byte 200 to 254.
    int freeGeneralNumber();

    // The whole file. segmentPositions, when given, receives where the data of
    // each segment begins in it.
    QByteArray build(QHash<quint16, qint64> *segmentPositions = nullptr) const;
    bool write(const QString &path, QString *error = nullptr) const;

private:
    QList<QPair<quint16, QByteArray>> m_segments;
    QMap<int, QMap<int, QByteArray>> m_heaps;
    int m_nextFree = 0x1C8;
};
