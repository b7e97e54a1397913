// The item pass: heap-4 records into the item outline, in preorder with depths.

#include "interchange/ecco/ecobinaryimport.h"

#include "interchange/ecco/ecodecode.h"

namespace {

bool allTextBytes(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (!isEccoTextByte(quint8(c)))
            return false;
    }
    return true;
}

// The text of a record whose reference list is damaged: the first plausible
// counted text between bytes 40 and 80.
QString fallbackItemText(QByteArrayView record)
{
    const qint64 size = record.size();
    if (size < 44)
        return QString();
    for (qint64 j = 40; j < qMin<qint64>(80, size - 4); ++j) {
        const int length = ecoU16(record, j);
        if (length < 1 || length > 8000 || j + 2 + length > size || (length < 3 && j + 2 > 48))
            continue;
        const QByteArrayView text = record.sliced(j + 2, length);
        if (allTextBytes(text))
            return decodeEccoText(text);
    }
    return QString();
}

} // namespace

QString EcoBinaryImport::readItemBody(QByteArrayView record, QList<EcoValueRef> *valueRefs,
                                      QList<EcoFormatRef> *formatRefs)
{
    valueRefs->clear();
    formatRefs->clear();
    const qint64 size = record.size();
    if (size < 34)
        return QString();
    const qint64 b = ecoU16(record, 32);
    if (b > 200 || (b > 0 && size < 34 + 4 * b))
        return fallbackItemText(record);
    valueRefs->reserve(b);
    for (qint64 i = 0; i < b; ++i)
        valueRefs->append({ecoU16(record, 34 + 4 * i), ecoU16(record, 36 + 4 * i)});
    const qint64 header = 35 + 4 * b;
    if (header >= size)
        return QString();
    const qint64 start = (ecoU8(record, header) & 0x80) ? 43 + 4 * b : 39 + 4 * b;
    const qint64 length = ecoU16(record, start - 2);
    if (start >= size || length == 0 || start + length > size)
        return QString();
    const QByteArrayView bytes = record.sliced(start, length);
    if (!allTextBytes(bytes))
        return QString();
    const QString text = decodeEccoText(bytes);

    const qint64 end = start + length;
    if (size >= end + 3) {
        const qint64 skipped = qint64(ecoU16(record, end)) + 1;
        if (skipped > 500)
            return text;
        const qint64 p = end + 4 * skipped;
        if (p + 2 < size) {
            const qint64 n = qint64(ecoU8(record, p + 2)) + 1;
            if (n <= 200 && p + 3 + 4 * n <= size) {
                formatRefs->reserve(n);
                for (qint64 j = 0; j < n; ++j)
                    formatRefs->append({ecoU16(record, p + 3 + 4 * j), ecoU16(record, p + 5 + 4 * j)});
            }
        }
    }
    return text;
}

namespace {

struct Placed
{
    int number;
    int depth;
};

// The items of heap 4 in outline order with their depths. Its working arrays
// are gone before the items are decoded, so they do not add to the peak.
std::vector<Placed> itemOutline(const EcoRecordTable &records)
{
    const size_t count = size_t(records.lastNumber()) + 1;
    std::vector<bool> isItem(count, false);
    size_t itemCount = 0;
    for (int number = 1; number <= records.lastNumber(); ++number) {
        if (records.contains(number) && records.record(number).size() >= 12) {
            isItem[size_t(number)] = true;
            ++itemCount;
        }
    }
    // Links that name the item itself or no item count as none.
    const auto cleaned = [&](int number, int link) {
        return link != 0 && link != number && size_t(link) < count && isItem[size_t(link)] ? link : 0;
    };
    std::vector<int> parent(count, 0);
    std::vector<int> next(count, 0);
    for (size_t number = 1; number < count; ++number) {
        if (!isItem[number])
            continue;
        const QByteArrayView record = records.record(int(number));
        parent[number] = cleaned(int(number), ecoU16(record, 6));
        next[number] = cleaned(int(number), ecoU16(record, 8));
    }
    // An item's depth is how many items its parent chain meets before it
    // ends or repeats: what the chain from its parent reaches.
    const std::vector<int> reach = countReachable(parent);
    const auto depth = [&](int number) { return parent[size_t(number)] ? reach[size_t(parent[size_t(number)])] : 0; };

    // Children of each parent (0: the top level), in ascending number, then
    // along their next-sibling links.
    std::vector<int> firstChild(count + 1, 0);
    for (size_t number = 1; number < count; ++number) {
        if (isItem[number])
            ++firstChild[size_t(parent[number]) + 1];
    }
    for (size_t i = 1; i <= count; ++i)
        firstChild[i] += firstChild[i - 1];
    std::vector<int> children(static_cast<size_t>(firstChild[count]));
    {
        std::vector<int> fill(firstChild.begin(), firstChild.end() - 1);
        for (size_t number = 1; number < count; ++number) {
            if (isItem[number])
                children[size_t(fill[size_t(parent[number])]++)] = int(number);
        }
    }
    const auto orderedChildren = [&](int of) {
        const QList<int> group(children.begin() + firstChild[size_t(of)], children.begin() + firstChild[size_t(of) + 1]);
        return orderByNextLinks(next, group);
    };

    std::vector<Placed> order;
    order.reserve(itemCount);
    std::vector<bool> visited(count, false);
    std::vector<int> stack;
    const QList<int> top = orderedChildren(0);
    for (qsizetype i = top.size(); i-- > 0;)
        stack.push_back(top.at(i));
    while (!stack.empty()) {
        const int number = stack.back();
        stack.pop_back();
        if (visited[size_t(number)])
            continue;
        visited[size_t(number)] = true;
        order.push_back({number, depth(number)});
        if (firstChild[size_t(number)] == firstChild[size_t(number) + 1])
            continue;
        const QList<int> kids = orderedChildren(number);
        for (qsizetype i = kids.size(); i-- > 0;)
            stack.push_back(kids.at(i));
    }
    // Items the walk cannot reach (a loop of parents and what hangs from it)
    // follow in ascending number.
    for (size_t number = 1; number < count; ++number) {
        if (isItem[number] && !visited[number])
            order.push_back({int(number), depth(int(number))});
    }
    return order;
}

} // namespace

void EcoBinaryImport::readItems()
{
    m_ecoItems.clear();
    if (!m_heapDirectories.contains(4))
        return;
    const EcoRecordTable &records = heap(4);
    const std::vector<Placed> order = itemOutline(records);

    // Creation dates repeat across items: one text each, shared.
    QHash<quint32, QString> dates;
    m_ecoItems.reserve(qsizetype(order.size()));
    for (const Placed &placed : order) {
        const QByteArrayView record = records.record(placed.number);
        EcoItem item;
        item.number = placed.number;
        item.depth = placed.depth;
        if (record.size() >= 20)
            item.homeFolder = ecoU16(record, 18);
        if (record.size() >= 24) {
            if (const quint32 created = ecoU32(record, 20)) {
                auto date = dates.find(created);
                if (date == dates.end())
                    date = dates.insert(created, eccoCreationDateToText(created, 100000));
                item.createdDate = date.value();
            }
        }
        item.text = readItemBody(record, &item.valueRefs, &item.formatRefs);
        m_ecoItems.append(std::move(item));
    }
}
