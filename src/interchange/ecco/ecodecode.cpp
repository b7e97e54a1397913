#include "interchange/ecco/ecodecode.h"

#include "interchange/ecco/ecorecords.h"

#include <QDate>
#include <QSet>

namespace {

// Windows-1252 for the bytes 0x80 to 0x9F; the rest of the code page is
// Latin-1. The five bytes the code page leaves unassigned keep their value.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// "yyyy-MM-dd" without going through QDate's format parser: date texts are
// made by the tens of thousands for a big file.
QString isoDateText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    int year = date.year();
    const int month = date.month();
    const int day = date.day();
    if (year < 0 || year > 9999)
        return date.toString(Qt::ISODate);
    char16_t text[10];
    for (int i = 3; i >= 0; --i) {
        text[i] = char16_t(u'0' + year % 10);
        year /= 10;
    }
    text[4] = u'-';
    text[5] = char16_t(u'0' + month / 10);
    text[6] = char16_t(u'0' + month % 10);
    text[7] = u'-';
    text[8] = char16_t(u'0' + day / 10);
    text[9] = char16_t(u'0' + day % 10);
    return QString(reinterpret_cast<const QChar *>(text), 10);
}

} // namespace

QString decodeEccoText(const char *bytes, qint64 length)
{
    if (length <= 0 || !bytes)
        return QString();
    QString text(qsizetype(length), Qt::Uninitialized);
    QChar *out = text.data();
    for (qint64 i = 0; i < length; ++i) {
        const quint8 byte = quint8(bytes[i]);
        out[i] = (byte >= 0x80 && byte <= 0x9F) ? QChar(Cp1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

bool encodeEccoText(const QString &text, QByteArray *bytes)
{
    QByteArray encoded;
    encoded.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            encoded.append(char(unit));
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i) {
            if (Cp1252High[i] == unit) {
                found = i;
                break;
            }
        }
        if (found < 0)
            return false;
        encoded.append(char(0x80 + found));
    }
    *bytes = encoded;
    return true;
}

QString eccoDayToText(quint16 day)
{
    if (day == 0)
        return QString();
    static const qint64 base = QDate(1940, 1, 1).toJulianDay();
    return isoDateText(QDate::fromJulianDay(base + day - 1));
}

QString eccoPackedDateToText(quint32 packed)
{
    if (packed == 0)
        return QString();
    const int year = int(packed >> 25) + 1940;
    const int monthField = int((packed >> 21) & 0xF);
    const int day = int((packed >> 16) & 0x1F);
    if (monthField > 11 || day == 0 || !QDate::isValid(year, monthField + 1, day))
        return QString();
    return isoDateText(QDate(year, monthField + 1, day));
}

QString eccoCreationDateToText(quint32 value, quint32 dayNumbersBelow)
{
    if (value == 0)
        return QString();
    const QString packed = eccoPackedDateToText(value);
    if (!packed.isEmpty() || value >= dayNumbersBelow)
        return packed;
    return eccoDayToText(quint16(value & 0xFFFF));
}

QList<QByteArray> readPascalStrings(QByteArrayView bytes, qint64 start)
{
    QList<QByteArray> strings;
    if (start < 0)
        return strings;
    const qint64 limit = qMin<qint64>(bytes.size(), start + 512);
    qint64 p = start;
    while (p < limit) {
        const int n = quint8(bytes[p]);
        if (n == 0 || n > 60 || p + 1 + n > limit)
            break;
        bool printable = false;
        for (qint64 i = p + 1; i <= p + n; ++i) {
            const quint8 byte = quint8(bytes[i]);
            if (byte == 0)
                continue;
            if (byte < 32 || byte > 126)
                return strings;
            printable = true;
        }
        if (!printable)
            break;
        strings.append(QByteArray(bytes.data() + p + 1, n));
        p += 1 + n;
    }
    return strings;
}

QString readTextBlockAt(QByteArrayView record, qint64 pos)
{
    const qint64 size = record.size();
    if (pos < 0 || size < pos + 9 || quint8(record[pos + 1]) != 0xB7)
        return QString();
    const int length = ecoU16(record, pos + 7);
    if (length < 1 || length > 1000 || size < pos + 9 + length)
        return QString();
    qint64 from = pos + 9;
    const qint64 end = from + length;
    while (from < end && quint8(record[from]) < 32 && quint8(record[from]) != 9)
        ++from;
    if (from == end)
        return QString();
    for (qint64 i = from; i < end; ++i) {
        if (!isEccoTextByte(quint8(record[i])))
            return QString();
    }
    return decodeEccoText(record.data() + from, end - from);
}

QString findEmbeddedText(QByteArrayView record, qint64 start)
{
    const qint64 size = record.size();
    start = qBound<qint64>(0, start, size);
    // The first byte at or after a position that cannot be part of a counted
    // text; it only moves forward, so the search stays linear in the record.
    qint64 bad = start;
    for (qint64 p = start; p < size - 4; ++p) {
        if (record[p] != 0 || p + 3 >= size)
            continue;
        const int count = ecoU16(record, p + 1);
        if (count < 2 || count > 200 || p + 3 + count > size)
            continue;
        if (bad < p + 3)
            bad = p + 3;
        while (bad < size && (quint8(record[bad]) >= 32 || record[bad] == 10 || record[bad] == 13))
            ++bad;
        if (bad < p + 3 + count)
            continue;
        const QString text = decodeEccoText(record.data() + p + 3, count);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

namespace {

template <typename NextOf>
QList<int> orderAlongNextLinks(const QList<int> &numbers, NextOf nextOf)
{
    if (numbers.size() <= 1)
        return numbers;
    const QSet<int> inList(numbers.cbegin(), numbers.cend());
    QSet<int> followers;
    for (const int number : numbers) {
        const int next = nextOf(number);
        if (next != 0 && inList.contains(next))
            followers.insert(next);
    }
    QList<int> ordered;
    ordered.reserve(numbers.size());
    QSet<int> placed;
    for (const int head : numbers) {
        if (followers.contains(head))
            continue;
        for (int current = head; current != 0 && inList.contains(current) && !placed.contains(current);
             current = nextOf(current)) {
            ordered.append(current);
            placed.insert(current);
        }
    }
    for (const int number : numbers) {
        if (!placed.contains(number)) {
            ordered.append(number);
            placed.insert(number);
        }
    }
    return ordered;
}

} // namespace

QList<int> orderByNextLinks(const QHash<int, int> &next, const QList<int> &numbers)
{
    return orderAlongNextLinks(numbers, [&next](int number) { return next.value(number, 0); });
}

QList<int> orderByNextLinks(const std::vector<int> &next, const QList<int> &numbers)
{
    return orderAlongNextLinks(numbers, [&next](int number) {
        return number > 0 && size_t(number) < next.size() ? next[size_t(number)] : 0;
    });
}

std::vector<int> countReachable(const std::vector<int> &link)
{
    const size_t count = link.size();
    std::vector<int> reach(count, 0);
    // Where a number stands on the walk being followed, -1 when it is not on it.
    std::vector<int> onPath(count, -1);
    std::vector<int> path;
    for (size_t start = 1; start < count; ++start) {
        if (reach[start])
            continue;
        path.clear();
        int at = int(start);
        while (at != 0 && reach[size_t(at)] == 0 && onPath[size_t(at)] < 0) {
            onPath[size_t(at)] = int(path.size());
            path.push_back(at);
            at = link[size_t(at)];
            if (at < 0 || size_t(at) >= count)
                at = 0;
        }
        size_t tail = path.size();
        int reached = 0;
        if (at != 0 && onPath[size_t(at)] >= 0) {
            // The walk came back onto itself: every number of the loop reaches the loop.
            tail = size_t(onPath[size_t(at)]);
            reached = int(path.size() - tail);
            for (size_t i = tail; i < path.size(); ++i)
                reach[size_t(path[i])] = reached;
        } else if (at != 0) {
            reached = reach[size_t(at)];
        }
        for (size_t i = tail; i-- > 0;)
            reach[size_t(path[i])] = ++reached;
        for (const int number : path)
            onPath[size_t(number)] = -1;
    }
    return reach;
}

QString eccoLeadTimesText(quint32 mask)
{
    static constexpr int Minutes[24] = {5,    10,   15,   30,   45,   90,   60,    120,   180,   240,   300,   360,
                                        1440, 2880, 4320, 5760, 7200, 8640, 10080, 20160, 30240, 40320, 50400, 60480};
    QStringList times;
    for (int bit = 0; bit < 24; ++bit) {
        if (mask & (1u << bit))
            times.append(QStringLiteral("%1 min").arg(Minutes[bit]));
    }
    return times.join(QLatin1String(", "));
}

int countDistinctLevelStyles(const EcoNotepad &notepad)
{
    QSet<int> styles;
    for (const int style : notepad.levelStyles) {
        if (style > 0)
            styles.insert(style);
    }
    return int(styles.size());
}

bool isProperName(int number, const QString &text)
{
    return !text.isEmpty() && text != QString::number(number);
}
