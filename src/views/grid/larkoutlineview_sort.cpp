// The column sort of the outline view: each section ordered by one folder's
// values while the rows are built. Only the display order changes.
//
// A sort of 100,000 items runs inside every row build, so the values are not
// read, parsed and collated in each comparison: every item gets a key once
// (its number, its point in time, its collation key when text is compared)
// and keeps it while its value stays the same.

#include "views/grid/larkoutlineview_sortkeys.h"

#include "model/larkmodel.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace {

constexpr quint8 KindEmpty = SortKindEmpty;
constexpr quint8 KindNumber = SortKindNumber;
constexpr quint8 KindDate = SortKindDate;
constexpr quint8 KindText = SortKindText;

constexpr qint64 kSecondsPerDay = 86400;

// Reads "yyyy-MM-dd", optionally followed by "THH:mm" or " HH:mm" with
// seconds and fractions: the form values are stored in. Anything else is
// left to the general parser.
bool readPlainIsoDate(const QString &t, qint64 *seconds)
{
    const auto digits = [&t](int from, int count, int *out) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = t.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            v = v * 10 + (c - u'0');
        }
        *out = v;
        return true;
    };
    const int n = int(t.size());
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (n < 10 || t.at(4) != u'-' || t.at(7) != u'-' || !digits(0, 4, &y) || !digits(5, 2, &mo) || !digits(8, 2, &d))
        return false;
    const QDate date(y, mo, d);
    if (!date.isValid())
        return false;
    if (n > 10) {
        if ((t.at(10) != u'T' && t.at(10) != u' ') || n < 16 || t.at(13) != u':' || !digits(11, 2, &h)
            || !digits(14, 2, &mi))
            return false;
        int end = 16;
        if (n > 16) {
            if (t.at(16) != u':' || n < 19 || !digits(17, 2, &s))
                return false;
            end = 19;
            if (n > 19 && t.at(19) == u'.') {
                end = 20;
                while (end < n && t.at(end).isDigit())
                    ++end;
            }
        }
        if (end != n || h > 23 || mi > 59 || s > 59)
            return false;
    }
    *seconds = date.toJulianDay() * kSecondsPerDay + h * 3600 + mi * 60 + s;
    return true;
}

// A point in time in whole seconds of the local wall clock: an ISO 8601 date
// or date and time, else a month/day/year date (two-digit years are 19xx)
// from the start of its day.
bool readPointInTime(const QString &t, qint64 *seconds)
{
    if (readPlainIsoDate(t, seconds))
        return true;
    QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    if (dt.isValid()) {
        dt = dt.toLocalTime();
        *seconds = dt.date().toJulianDay() * kSecondsPerDay + dt.time().msecsSinceStartOfDay() / 1000;
        return true;
    }
    static const QString formats[] = {QStringLiteral("M/d/yyyy"), QStringLiteral("MM/dd/yyyy"),
                                      QStringLiteral("M/d/yy"), QStringLiteral("MM/dd/yy")};
    for (const QString &format : formats) {
        const QDate date = QDate::fromString(t, format);
        if (date.isValid()) {
            *seconds = date.toJulianDay() * kSecondsPerDay;
            return true;
        }
    }
    return false;
}

// A decimal number as QString::toDouble reads it; the plain ASCII forms
// without the general parser's cost. NaN orders with nothing: no number.
bool readNumber(const QString &t, double *value)
{
    char buffer[64];
    const qsizetype n = t.size();
    bool ascii = n > 0 && n < qsizetype(sizeof buffer);
    for (qsizetype i = 0; ascii && i < n; ++i) {
        const char16_t c = t.at(i).unicode();
        ascii = c > u' ' && c < 0x7f && c != u'+';
        buffer[i] = char(c);
    }
    if (ascii) {
        const auto [end, error] = std::from_chars(buffer, buffer + n, *value);
        if (error == std::errc() && end == buffer + n)
            return !std::isnan(*value);
    }
    bool ok = false;
    *value = t.toDouble(&ok);
    return ok && !std::isnan(*value);
}

} // namespace

QVariant LarkOutlineView::SortKeys::sourceOf(const LarkNode *node, LarkGid folder)
{
    if (!node)
        return QVariant();
    if (folder == 0)
        return node->text.isEmpty() ? QVariant() : QVariant(node->text);
    const auto it = node->folderValues.constFind(folder);
    return it == node->folderValues.constEnd() ? QVariant() : it.value();
}

QVariant LarkOutlineView::SortKeys::sourceOf(const LarkModel *m, LarkGid item, LarkGid folder)
{
    return sourceOf(m ? m->item(item) : nullptr, folder);
}

QString LarkOutlineView::SortKeys::textOf(const QVariant &source)
{
    return source.isValid() && !source.isNull() ? source.toString() : QString();
}

// The same text is usually the very same string, so most items cost a
// pointer comparison.
bool LarkOutlineView::SortKeys::sameSource(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || a.typeId() != b.typeId())
        return false;
    if (a.typeId() == QMetaType::QString) {
        const auto *sa = static_cast<const QString *>(a.constData());
        const auto *sb = static_cast<const QString *>(b.constData());
        return (sa->constData() == sb->constData() && sa->size() == sb->size()) || *sa == *sb;
    }
    return a == b;
}

void LarkOutlineView::SortKeys::fill(SortKey &key, const QVariant &source) const
{
    key = SortKey();
    key.source = source;
    const QString t = textOf(source);
    if (t.isEmpty())
        return;
    key.kind = KindText;
    if (folderType == LarkFolder::Number && readNumber(t, &key.number))
        key.kind = KindNumber;
    else if (folderType == LarkFolder::Date && readPointInTime(t, &key.seconds))
        key.kind = KindDate;
    else
        ++textEpoch;
}

const QCollatorSortKey &LarkOutlineView::SortKeys::textKey(SortKey &key) const
{
    if (!key.text)
        key.text.emplace(collator.sortKey(textOf(key.source).normalized(QString::NormalizationForm_C)));
    return *key.text;
}

int LarkOutlineView::SortKeys::compare(SortKey &a, SortKey &b) const
{
    if (a.kind == KindNumber && b.kind == KindNumber)
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    if (a.kind == KindDate && b.kind == KindDate)
        return a.seconds < b.seconds ? -1 : (b.seconds < a.seconds ? 1 : 0);
    const int c = textKey(a).compare(textKey(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool LarkOutlineView::SortKeys::prepare(const LarkModel *m, LarkGid sortFolder)
{
    const LarkFolder *f = m && sortFolder != 0 ? m->folder(sortFolder) : nullptr;
    const int type = f ? int(f->type) : -1;
    const QString locale = QLocale().name();
    if (sortFolder == folder && type == folderType && locale == localeName)
        return true;
    folder = sortFolder;
    folderType = type;
    localeName = locale;
    collator = QCollator(QLocale());
    keys.clear();
    checked = LarkItemTable();
    ++textEpoch;
    return false;
}

quint64 sortedRowShape(const LarkNode &node)
{
    // Any change of the chain writes prv or nex of the items on both sides
    // of it, so items whose digest holds kept their outline order.
    quint64 h = 0x9e3779b97f4a7c15ULL;
    const auto mix = [&h](quint64 v) {
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
    };
    mix(node.prv);
    mix(node.nex);
    mix(node.par);
    mix(node.sis);
    mix(quint64(node.lvl) | (node.collapsed ? 0x100ULL : 0));
    return h;
}

QString LarkOutlineView::sortValueText(LarkGid item, LarkGid folder) const
{
    return SortKeys::textOf(SortKeys::sourceOf(model(), item, folder));
}

int LarkOutlineView::compareSortValues(LarkGid folder, LarkGid a, LarkGid b) const
{
    SortKeys keys;
    keys.prepare(model(), folder);
    SortKey ka;
    SortKey kb;
    keys.fill(ka, SortKeys::sourceOf(model(), a, folder));
    keys.fill(kb, SortKeys::sourceOf(model(), b, folder));
    if (ka.kind == KindEmpty || kb.kind == KindEmpty)
        return ka.kind == kb.kind ? 0 : (ka.kind == KindEmpty ? 1 : -1);
    return keys.compare(ka, kb);
}

void LarkOutlineView::sortSectionItems(QList<LarkGid> &items)
{
    if ((m_sortMode != 1 && m_sortMode != 2) || !model())
        return;
    if (!m_sortKeys)
        m_sortKeys = std::make_shared<SortKeys>();
    SortKeys &cache = *m_sortKeys;
    cache.prepare(model(), m_sortFolder);

    // Inside a build the section's header row is the last row so far; what
    // the sort learns of each item is kept for that section, so that a new
    // direction or a one-value edit can reorder the rows it gives.
    SortedSectionRows *record = nullptr;
    if (m_building && !m_rowIds.isEmpty() && m_rowIds.constLast() == kFolderHeaderRowId) {
        if (!m_sortedRows)
            m_sortedRows = std::make_shared<SortedRows>();
        SortedRows &kept = *m_sortedRows;
        if (!kept.building) {
            kept.building = true;
            kept.pending.clear();
        }
        kept.pending.emplace_back();
        record = &kept.pending.back();
        record->folder = m_headerRowFolders.value(int(m_rowIds.size()) - 1, 0);
        record->tli = model()->tliItems(record->folder);
        record->listed = model()->folderItems(record->folder);
    }
    if (items.size() < 2 && !record)
        return;

    // Keys of the section in list order; an item whose value changed since
    // its key was made gets a new one. A build reads the records from its
    // outline index instead of the model's table.
    const bool indexed = m_building && m_indexValid;
    cache.keys.reserve(cache.keys.size() + std::size_t(items.size()));
    struct Entry
    {
        double value; // the number, or the point in time in seconds
        SortKey *key;
        int index;
    };
    std::vector<Entry> entries;
    entries.reserve(std::size_t(items.size()));
    std::vector<Entry> empty;
    std::vector<quint64> shapes;
    if (record)
        shapes.resize(std::size_t(items.size()));
    quint8 kind = KindEmpty;
    bool oneKind = true;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const LarkGid g = items.at(i);
        const LarkNode *node = indexed ? indexedNode(g, m_index.position.value(g)) : model()->item(g);
        const QVariant source = SortKeys::sourceOf(node, m_sortFolder);
        SortKey &key = cache.keys[g];
        if (!SortKeys::sameSource(key.source, source))
            cache.fill(key, source);
        if (record && node) {
            shapes[std::size_t(i)] = sortedRowShape(*node);
            record->collapsedItem = record->collapsedItem || node->collapsed;
        }
        if (record)
            ++record->kindCount[key.kind];
        if (key.kind == KindEmpty) {
            empty.push_back({0, &key, int(i)});
            continue;
        }
        if (kind == KindEmpty)
            kind = key.kind;
        oneKind = oneKind && key.kind == kind;
        entries.push_back({key.kind == KindDate ? double(key.seconds) : key.number, &key, int(i)});
    }

    // Every kept key was read again when the section holds them all.
    cache.checked = cache.keys.size() == std::size_t(items.size()) ? model()->items : LarkItemTable();

    // Empty values go last in both directions, in the order they came; the
    // others are ordered among themselves. When all of them are numbers (or
    // all dates) the comparison reads no key at all.
    const bool ascending = m_sortMode == 1;
    if (oneKind && (kind == KindNumber || kind == KindDate)) {
        // Ties are broken by the outline order, so a plain sort gives what a
        // stable one would.
        if (ascending)
            std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
                return a.value < b.value || (a.value == b.value && a.index < b.index);
            });
        else
            std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
                return b.value < a.value || (a.value == b.value && a.index < b.index);
            });
    } else {
        std::stable_sort(entries.begin(), entries.end(), [&cache, ascending](const Entry &a, const Entry &b) {
            const int c = cache.compare(*a.key, *b.key);
            return ascending ? c < 0 : c > 0;
        });
    }
    QList<LarkGid> sorted;
    sorted.reserve(items.size());
    if (record) {
        record->gids.reserve(std::size_t(items.size()));
        record->entries.reserve(std::size_t(items.size()));
    }
    const auto take = [&](int index, SortKey *key) {
        sorted.append(items.at(index));
        if (record) {
            record->gids.push_back(items.at(index));
            record->entries.push_back({key, shapes[std::size_t(index)], index});
        }
    };
    for (const Entry &e : entries)
        take(e.index, e.key);
    for (const Entry &e : empty)
        take(e.index, e.key);
    items = std::move(sorted);

    // Keys of items that left the document go once they outnumber the rest.
    // A build in progress holds pointers to keys of this build's items only,
    // and those items are in the document.
    if (cache.keys.size() > 2 * std::size_t(model()->items.size()) + 64) {
        for (auto it = cache.keys.begin(); it != cache.keys.end();) {
            if (model()->item(it->first))
                ++it;
            else
                it = cache.keys.erase(it);
        }
    }
}
