// The column sort of the outline view: each section ordered by one folder's
// values while the rows are built. Only the display order changes.
//
// A sort of 100,000 items runs inside every row build, so the values are not
// read, parsed and collated in each comparison: every item gets a key once
// (its number, its point in time, its collation key when text is compared)
// and keeps it while its value stays the same.

#include "views/grid/larkoutlineview.h"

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

enum SortKind : quint8 { KindEmpty = 0, KindNumber = 1, KindDate = 2, KindText = 3 };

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

// Whether a key made from a still holds for b: the same text is usually the
// very same string, so most items cost a pointer comparison.
bool sameSource(const QVariant &a, const QVariant &b)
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

} // namespace

// One item's key in the sort folder, made from the value it was read from.
struct SortKey
{
    QVariant source;
    quint8 kind = KindEmpty; // KindNumber and KindDate also have a text
    double number = 0;
    qint64 seconds = 0;
    std::optional<QCollatorSortKey> text; // made when text is first compared
};

struct LarkOutlineView::SortKeys
{
    LarkGid folder = 0;
    int folderType = -1;
    QString localeName;
    QCollator collator;
    // Node-based, so a key stays where it is while others are added during
    // a build (the sort holds pointers to them).
    std::unordered_map<LarkGid, SortKey> keys;

    // The item's text for folder 0, else its value in the folder (invalid
    // for a missing item or one without a value).
    static QVariant sourceOf(const LarkModel *m, LarkGid item, LarkGid folder)
    {
        const LarkNode *node = m ? m->item(item) : nullptr;
        if (!node)
            return QVariant();
        if (folder == 0)
            return node->text.isEmpty() ? QVariant() : QVariant(node->text);
        const auto it = node->folderValues.constFind(folder);
        return it == node->folderValues.constEnd() ? QVariant() : it.value();
    }

    static QString textOf(const QVariant &source)
    {
        return source.isValid() && !source.isNull() ? source.toString() : QString();
    }

    void fill(SortKey &key, const QVariant &source) const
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
    }

    const QCollatorSortKey &textKey(SortKey &key) const
    {
        if (!key.text)
            key.text.emplace(collator.sortKey(textOf(key.source).normalized(QString::NormalizationForm_C)));
        return *key.text;
    }

    // Both keys are not empty.
    int compare(SortKey &a, SortKey &b) const
    {
        if (a.kind == KindNumber && b.kind == KindNumber)
            return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
        if (a.kind == KindDate && b.kind == KindDate)
            return a.seconds < b.seconds ? -1 : (b.seconds < a.seconds ? 1 : 0);
        const int c = textKey(a).compare(textKey(b));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }

    // Starts over when the folder, its type or the user's locale changed.
    void prepare(const LarkModel *m, LarkGid sortFolder)
    {
        const LarkFolder *f = m && sortFolder != 0 ? m->folder(sortFolder) : nullptr;
        const int type = f ? int(f->type) : -1;
        const QString locale = QLocale().name();
        if (sortFolder == folder && type == folderType && locale == localeName)
            return;
        folder = sortFolder;
        folderType = type;
        localeName = locale;
        collator = QCollator(QLocale());
        keys.clear();
    }
};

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
    if ((m_sortMode != 1 && m_sortMode != 2) || items.size() < 2 || !model())
        return;
    if (!m_sortKeys)
        m_sortKeys = std::make_shared<SortKeys>();
    SortKeys &cache = *m_sortKeys;
    cache.prepare(model(), m_sortFolder);

    // Keys of the section in list order; an item whose value changed since
    // its key was made gets a new one.
    cache.keys.reserve(cache.keys.size() + std::size_t(items.size()));
    struct Entry
    {
        double value; // the number, or the point in time in seconds
        SortKey *key;
        int index;
    };
    std::vector<Entry> entries;
    entries.reserve(std::size_t(items.size()));
    std::vector<int> empty;
    quint8 kind = KindEmpty;
    bool oneKind = true;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QVariant source = SortKeys::sourceOf(model(), items.at(i), m_sortFolder);
        SortKey &key = cache.keys[items.at(i)];
        if (!sameSource(key.source, source))
            cache.fill(key, source);
        if (key.kind == KindEmpty) {
            empty.push_back(int(i));
            continue;
        }
        if (kind == KindEmpty)
            kind = key.kind;
        oneKind = oneKind && key.kind == kind;
        entries.push_back({key.kind == KindDate ? double(key.seconds) : key.number, &key, int(i)});
    }

    // Empty values go last in both directions, in the order they came; the
    // others are ordered among themselves. When all of them are numbers (or
    // all dates) the comparison reads no key at all.
    const bool ascending = m_sortMode == 1;
    if (oneKind && (kind == KindNumber || kind == KindDate)) {
        if (ascending)
            std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.value < b.value; });
        else
            std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return b.value < a.value; });
    } else {
        std::stable_sort(entries.begin(), entries.end(), [&cache, ascending](const Entry &a, const Entry &b) {
            const int c = cache.compare(*a.key, *b.key);
            return ascending ? c < 0 : c > 0;
        });
    }
    QList<LarkGid> sorted;
    sorted.reserve(items.size());
    for (const Entry &e : entries)
        sorted.append(items.at(e.index));
    for (int i : empty)
        sorted.append(items.at(i));
    items = std::move(sorted);

    // Keys of items that left the document go once they outnumber the rest.
    if (cache.keys.size() > 2 * std::size_t(model()->items.size()) + 64) {
        for (auto it = cache.keys.begin(); it != cache.keys.end();) {
            if (model()->item(it->first))
                ++it;
            else
                it = cache.keys.erase(it);
        }
    }
}
