#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <array>
#include <vector>

struct EcoNotepad;

// Small decoders shared by every pass over an Ecco file. Integers in the file
// are little-endian. A read at an offset where the bytes are too short to hold
// the value gives 0: the record layouts rely on that, so no caller has to
// check a record's length before reading a field it may lack.

inline quint8 ecoU8(QByteArrayView bytes, qint64 offset)
{
    return offset >= 0 && offset < bytes.size() ? quint8(bytes[offset]) : 0;
}

inline quint16 ecoU16(QByteArrayView bytes, qint64 offset)
{
    return offset >= 0 && offset + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.data() + offset) : 0;
}

inline quint32 ecoU32(QByteArrayView bytes, qint64 offset)
{
    return offset >= 0 && offset + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.data() + offset) : 0;
}

inline float ecoF32(QByteArrayView bytes, qint64 offset)
{
    return offset >= 0 && offset + 4 <= bytes.size() ? qFromLittleEndian<float>(bytes.data() + offset) : 0.0f;
}

// Windows-1252 text, byte by byte over the whole length, zero bytes included.
// The five bytes the code page leaves unassigned stand for themselves. A
// negative length gives an empty text.
QString decodeEccoText(const char *bytes, qint64 length);
inline QString decodeEccoText(QByteArrayView bytes)
{
    return decodeEccoText(bytes.data(), bytes.size());
}

// A byte that may stand in a text: printable, a tab or a line break.
inline bool isEccoTextByte(quint8 byte)
{
    return byte >= 32 || byte == 9 || byte == 10 || byte == 13;
}

// The reverse: false (and bytes untouched) when a character has no byte in
// Windows-1252.
bool encodeEccoText(const QString &text, QByteArray *bytes);

// Day number n is n - 1 days after 1 January 1940; 0 is no date. Gives
// "yyyy-MM-dd", or an empty text for no date.
QString eccoDayToText(quint16 day);

// Packed date: bits 25-31 the year after 1940, bits 21-24 the month - 1,
// bits 16-20 the day; 0, an impossible month or day, or a day the calendar
// lacks gives an empty text.
QString eccoPackedDateToText(quint32 packed);

// A creation date: a packed date, or, when that is none and the value is
// below dayNumbersBelow, its low 16 bits as a day number.
QString eccoCreationDateToText(quint32 value, quint32 dayNumbersBelow);

// A run of length-prefixed strings from start, within 512 bytes of it. The
// strings are raw bytes, zero bytes included; the run stops at a length of 0
// or above 60, at a string that would pass the limit, at an all-zero string,
// and at any byte that is neither printable ASCII nor zero.
QList<QByteArray> readPascalStrings(QByteArrayView bytes, qint64 start);

// The text of the text block (a 9-byte head marked 0xB7 at its second byte,
// the length at its eighth) starting at pos; empty when none starts there or
// the text holds control characters other than tab and line breaks.
QString readTextBlockAt(QByteArrayView record, qint64 pos);

// The first counted text (a zero byte, a u16 count of 2 to 200, that many
// printable bytes) at or after start; empty when there is none.
QString findEmbeddedText(QByteArrayView record, qint64 start);

// The numbers ordered along their "next" links: each chain from a number no
// other names, then the numbers no chain reached (caught in a loop), in list
// order. Every number of a list without repeats comes out once.
QList<int> orderByNextLinks(const QHash<int, int> &next, const QList<int> &numbers);
// The same with the links in an array indexed by number (0: no next).
QList<int> orderByNextLinks(const std::vector<int> &next, const QList<int> &numbers);

// For numbers 1..n that each name at most one other (link[v]; 0 for none, and
// only numbers in range), how many distinct numbers a walk from each reaches,
// itself included, before it ends or meets a number twice. One pass over all
// of them, whatever loops and shared tails the links form; index 0 is unused.
std::vector<int> countReachable(const std::vector<int> &link);

// How many different text styles (numbers above 0) the notepad's nine outline
// levels use.
int countDistinctLevelStyles(const EcoNotepad &notepad);

// A name worth keeping for the record of that number: not empty and not just
// the number written out.
bool isProperName(int number, const QString &text);

// The saved-filter operator (0 Contains, 1 Does Not Contain, 2 Begins With,
// 3 Equals, 4 Not Equal, 5 Is Empty, 6 Is Not Empty, 7 Greater Than, 8 Less
// Than) nearest to an Ecco comparison code. note, when given, is cleared and
// then says what changed where the match is not exact.
int ecoFilterOperator(int code, QString *note = nullptr);

// Rule lines with continued Slang lines (ending in two backslashes) joined,
// each Slang line rewritten as a rule line "++:..." and other lines kept.
QStringList joinSlangLines(const QStringList &lines);

// Whether a rule text is a rule line ("++:...") or carries the Lua marker
// ("-- [lua]" at its start, any case and spacing). Only a mark: nothing here
// runs or compiles the text.
bool isScriptRuleText(const QString &text);

// The lead times of a reminder mask, "5 min, 60 min, ...", in bit order:
// bits 0-5 are 5, 10, 15, 30, 45 and 90 minutes, bits 6-11 one to six hours,
// bits 12-17 one to six days, bits 18-23 one to six weeks; bits 24-31 mean
// nothing.
QString eccoLeadTimesText(quint32 mask);

// The 14 colours an Ecco colour index selects.
struct EcoRgb
{
    int red;
    int green;
    int blue;
};
inline constexpr std::array<EcoRgb, 14> eccoPalette = {{
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},     {128, 0, 128}, {128, 0, 0},
    {128, 128, 0},   {128, 128, 128}, {192, 192, 192}, {0, 0, 255},   {0, 255, 0},
    {255, 0, 255},   {255, 0, 0},   {255, 255, 0},   {255, 255, 255},
}};
