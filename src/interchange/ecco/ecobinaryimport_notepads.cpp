// The notepad passes: notepads with their names, columns and outline-level
// styles, and the view roots that say which items each shows under which folder.

#include "interchange/ecco/ecobinaryimport.h"

#include "interchange/ecco/ecodecode.h"
#include "interchange/ecco/ecopass.h"

#include <QSet>

#include <tuple>

namespace {

// A name list (type 5) or an order list: entry i at 8 + 5i, its notepad number at 9 + 5i.
constexpr int NameListType = 5;
constexpr int LayoutType = 31;
constexpr int OrderType = 4;
// The fallback scan looks at no more name-list look-alikes than this.
constexpr int ScanCandidateLimit = 4096;

QString kindText(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Calendar");
    case 1:
        return QStringLiteral("Notepad");
    case 2:
        return QStringLiteral("PhoneBook");
    case 3:
        return QStringLiteral("Folder");
    default:
        return QStringLiteral("type%1").arg(code);
    }
}

// How many length-prefixed strings a run read from each start in [from, to)
// holds, as readPascalStrings would count them with its limit of 512 bytes
// from the start, for every start at once: each position's one step is found
// once and the steps are combined by doubling, so a start costs a handful of
// lookups instead of a walk of up to 256 strings.
class PascalRuns
{
public:
    PascalRuns(QByteArrayView bytes, qint64 from, qint64 to) : m_bytes(bytes), m_from(from)
    {
        const qint64 size = bytes.size();
        m_end = qMin(size, to - 1 + 512);
        const qint64 span = qMax<qint64>(0, m_end - from) + 1;
        // Prefix counts over the window of the bytes that end a list and of
        // the printable ones, so that each position's test is two lookups.
        std::vector<int> bad(size_t(span) + 61, 0);
        std::vector<int> printable(size_t(span) + 61, 0);
        for (qint64 i = 0; i + 1 < qint64(bad.size()); ++i) {
            const qint64 at = from + i;
            const quint8 byte = at < size ? quint8(bytes[at]) : 0;
            bad[size_t(i) + 1] = bad[size_t(i)] + ((byte != 0 && (byte < 32 || byte > 126)) ? 1 : 0);
            printable[size_t(i) + 1] = printable[size_t(i)] + ((byte >= 32 && byte <= 126) ? 1 : 0);
        }
        for (auto &level : m_up)
            level.assign(size_t(span), -1);
        for (qint64 q = from; q < m_end; ++q) {
            const int n = quint8(bytes[q]);
            if (n == 0 || n > 60 || q + 1 + n > size)
                continue;
            const size_t a = size_t(q + 1 - from);
            const size_t b = a + size_t(n);
            if (bad[b] - bad[a] == 0 && printable[b] - printable[a] > 0)
                m_up[0][size_t(q - from)] = q + 1 + n;
        }
        for (size_t level = 1; level < m_up.size(); ++level) {
            for (size_t i = 0; i < size_t(span); ++i) {
                const qint64 half = m_up[level - 1][i];
                m_up[level][i] = half >= 0 && half <= m_end ? m_up[level - 1][size_t(half - from)] : -1;
            }
        }
    }

    int count(qint64 start) const
    {
        const qint64 limit = qMin<qint64>(m_bytes.size(), start + 512);
        qint64 at = start;
        int strings = 0;
        for (size_t level = m_up.size(); level-- > 0;) {
            const qint64 next = m_up[level][size_t(at - m_from)];
            if (next >= 0 && next <= limit) {
                at = next;
                strings += 1 << level;
            }
        }
        return strings;
    }

private:
    QByteArrayView m_bytes;
    qint64 m_from;
    qint64 m_end;
    // m_up[k][q - from]: where 2^k strings from q end, -1 when the run stops first.
    std::array<std::vector<qint64>, 9> m_up;
};

} // namespace

QHash<int, QString> EcoBinaryImport::scanNotepadNames(const EcoRecordTable &notepads) const
{
    QHash<int, QString> best;
    std::pair<int, int> bestScore{-1, -1};
    // Every number of heap 6 mapped is the highest score there is.
    const qsizetype everyNotepad = notepads.count();
    int candidates = 0;
    for (auto it = m_segments.cbegin(); it != m_segments.cend(); ++it) {
        const QByteArrayView segment = it.value();
        const qint64 size = segment.size();
        for (qint64 p = 0; p < size - 16; ++p) {
            if (quint8(segment[p]) != NameListType)
                continue;
            const int k = ecoU16(segment, p + 1);
            if (k < 1 || k > 32 || p + 8 + 5 * k > size)
                continue;
            int largestIndex = 0;
            bool named = true;
            for (int e = 0; e < k && named; ++e) {
                largestIndex = qMax<int>(largestIndex, ecoU8(segment, p + 8 + 5 * e));
                named = notepads.contains(ecoU16(segment, p + 9 + 5 * e));
            }
            if (!named)
                continue;
            if (++candidates > ScanCandidateLimit) {
                ecoLog(QStringLiteral("[import] notepad name scan stopped after %1 candidate lists")
                           .arg(ScanCandidateLimit));
                return best;
            }
            const qint64 from = p + 5 * k + 8;
            const qint64 to = qMin(from + 512, size - 2);
            if (from >= to)
                continue;
            const PascalRuns runs(segment, from, to);
            qint64 bestStart = -1;
            int most = largestIndex;
            for (qint64 start = from; start < to; ++start) {
                const int strings = runs.count(start);
                if (strings > most) {
                    most = strings;
                    bestStart = start;
                }
            }
            if (bestStart < 0)
                continue;
            const QList<QByteArray> strings = readPascalStrings(segment, bestStart);
            QHash<int, QString> names;
            for (int e = 0; e < k; ++e) {
                QByteArray raw = strings.value(ecoU8(segment, p + 8 + 5 * e));
                while (raw.endsWith('\0'))
                    raw.chop(1);
                QString text = decodeEccoText(raw);
                if (text.endsWith(QLatin1String("...")))
                    text.chop(3);
                if (!text.isEmpty())
                    names.insert(ecoU16(segment, p + 9 + 5 * e), text);
            }
            if (names.isEmpty())
                continue;
            int user = 0;
            for (auto name = names.cbegin(); name != names.cend(); ++name)
                user += name.key() > 4 ? 1 : 0;
            const std::pair<int, int> score{user, int(names.size())};
            if (score > bestScore) {
                bestScore = score;
                best = names;
                // Naming every notepad is a score nothing later can beat.
                if (names.size() >= everyNotepad)
                    return best;
            }
        }
    }
    return best;
}

void EcoBinaryImport::readNotepads()
{
    m_ecoNotepads.clear();
    if (!m_heapDirectories.contains(6))
        return;
    const EcoRecordTable &notepads = heap(6);

    QHash<int, QString> names = {{1, QStringLiteral("Folder")},
                                 {2, QStringLiteral("Calendar")},
                                 {3, QStringLiteral("PhoneBook")},
                                 {4, QStringLiteral("Appointments")}};
    // The name lists: of those naming only notepads that exist, the one
    // naming most user notepads, then most notepads, then the longest.
    QHash<int, QString> best;
    std::tuple<int, int, int> bestScore{-1, -1, -1};
    for (int number = 1; number <= m_generalRecords.lastNumber(); ++number) {
        const QByteArrayView list = m_generalRecords.record(number);
        if (list.size() <= 7 || ecoU8(list, 0) != NameListType)
            continue;
        const int count = ecoU16(list, 1);
        const int strings = ecoU16(list, 4);
        if (count < 1 || count > 32 || !m_generalRecords.contains(strings) || list.size() < 8 + 5 * count)
            continue;
        bool existing = true;
        for (int i = 0; i < count && existing; ++i)
            existing = notepads.contains(ecoU16(list, 9 + 5 * i));
        if (!existing)
            continue;
        const QStringList texts = readStringList(m_generalRecords.record(strings));
        QHash<int, QString> candidate;
        for (int i = 0; i < count; ++i) {
            const int index = ecoU8(list, 8 + 5 * i);
            const int notepad = ecoU16(list, 9 + 5 * i);
            if (index < texts.size() && isProperName(notepad, texts.at(index)))
                candidate.insert(notepad, texts.at(index));
        }
        if (candidate.isEmpty())
            continue;
        int user = 0;
        for (auto it = candidate.cbegin(); it != candidate.cend(); ++it)
            user += it.key() > 4 ? 1 : 0;
        const std::tuple<int, int, int> score{user, int(candidate.size()), count};
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    for (auto it = best.cbegin(); it != best.cend(); ++it)
        names.insert(it.key(), it.value());

    // Only records long enough to be notepads count as unnamed notepads: a
    // heap's short records (the end marks of its segments among them) never
    // become notepads and need no name.
    const QList<int> numbers = notepads.numbers();
    bool unnamed = false;
    for (const int number : numbers) {
        unnamed = unnamed
            || (number >= 5 && notepads.record(number).size() >= 216 && !isProperName(number, names.value(number)));
    }
    if (unnamed) {
        const QHash<int, QString> scanned = scanNotepadNames(notepads);
        for (auto it = scanned.cbegin(); it != scanned.cend(); ++it) {
            if (it.key() > 4 && isProperName(it.key(), it.value()))
                names.insert(it.key(), it.value());
        }
    }

    // Order: the built-in notepads, the order list of the file's settings,
    // then the rest by number.
    QList<int> order;
    QSet<int> listed;
    for (int number = 1; number <= 4; ++number) {
        if (notepads.contains(number)) {
            order.append(number);
            listed.insert(number);
        }
    }
    const QByteArrayView settings = m_generalRecords.record(7);
    if (settings.size() >= 165) {
        const QByteArrayView list = m_generalRecords.record(ecoU16(settings, 162));
        if (list.size() > 7 && ecoU8(list, 0) == NameListType) {
            const int count = ecoU16(list, 1);
            for (int i = 0; i < count && list.size() >= 13 + 5 * i; ++i) {
                const int number = ecoU16(list, 9 + 5 * i);
                if (notepads.contains(number) && !listed.contains(number)) {
                    order.append(number);
                    listed.insert(number);
                }
            }
        }
    }
    for (const int number : numbers) {
        if (!listed.contains(number))
            order.append(number);
    }

    for (const int number : std::as_const(order)) {
        const QByteArrayView record = notepads.record(number);
        if (record.size() < 216)
            continue;
        EcoNotepad notepad;
        notepad.id = number;
        const QString name = names.value(number);
        notepad.name = isProperName(number, name) ? name : ecoTr("Notepad %1").arg(number);
        notepad.kind = kindText(ecoU16(record, 141));
        notepad.contentRoot = ecoU16(record, 4);
        for (int k = 0; k < 9; ++k)
            notepad.levelStyles[size_t(k)] = ecoU16(record, 54 + 4 * k);

        struct LayoutEntry
        {
            int flags = 0;
            int folder = 0;
            int sort = 0;
            int style = 0;
        };
        QHash<int, LayoutEntry> layout;
        QList<int> layoutOrder;
        const int layoutNumber = ecoU16(record, 212);
        if (layoutNumber != 0 && !m_generalRecords.contains(layoutNumber)) {
            addWarning(ecoTr("Notepad \"%1\": its column layout (record %2) is missing from the file — this is normal "
                             "for Ecco archive files — so it was imported with no columns and they need to be "
                             "re-added.")
                           .arg(notepad.name, QString::number(layoutNumber)));
        } else {
            const QByteArrayView entries = m_generalRecords.record(layoutNumber);
            if (entries.size() >= 4 && ecoU8(entries, 0) == LayoutType) {
                const int count = qMin<int>(200, ecoU16(entries, 1));
                for (int i = 0; i < count && entries.size() >= 39 + 31 * i; ++i) {
                    const qint64 at = 8 + 31 * i;
                    layout.insert(i, {ecoU8(entries, at), ecoU16(entries, at + 2), ecoU8(entries, at + 9),
                                      ecoU16(entries, at + 29)});
                    layoutOrder.append(i);
                }
            }
        }
        const QByteArrayView columns = m_generalRecords.record(ecoU16(record, 214));
        if (columns.size() >= 4 && ecoU8(columns, 0) == OrderType) {
            const int count = ecoU16(columns, 1);
            for (int i = 0; i < count && columns.size() >= 12 + 4 * i; ++i) {
                EcoNotepadColumn column;
                column.width = ecoU16(columns, 10 + 4 * i);
                const auto entry = layout.constFind(ecoU8(columns, 8 + 4 * i));
                if (entry != layout.cend()) {
                    column.folderId = entry->folder;
                    column.sortMode = entry->sort & 0x7;
                    column.isTextColumn = entry->flags & 0x80;
                    column.displayMode = entry->flags & 0x04;
                    column.suppressed = entry->flags & 0x10;
                    column.visible = (entry->flags & 0x03) == 0x03;
                    column.wordWrap = entry->sort & 0x10;
                }
                if (column.folderId > 0 && !column.isTextColumn && !column.suppressed && column.visible)
                    notepad.folderIds.append(column.folderId);
                notepad.columns.append(column);
            }
        }
        for (const int i : std::as_const(layoutOrder)) {
            if (layout.value(i).flags & 0x80) {
                notepad.textStyle = layout.value(i).style;
                break;
            }
        }
        if (notepad.textStyle == 0)
            notepad.textStyle = layout.value(0).style;
        m_ecoNotepads.append(notepad);
    }
}

void EcoBinaryImport::readNotepadContents()
{
    m_ecoViewRoots.clear();
    if (!m_heapDirectories.contains(2))
        return;
    const EcoRecordTable &views = heap(2);
    struct Entry
    {
        int root = 0;
        int next = 0;
        int item = 0;
        int rootAgain = 0;
    };
    QHash<int, Entry> entries;
    for (int number = 1; number <= views.lastNumber(); ++number) {
        const QByteArrayView view = views.record(number);
        if (view.size() < 23)
            continue;
        const quint8 kind = ecoU8(view, 22);
        if (kind & 0x20)
            m_ecoViewRoots.insert(number, {kind & 0x1F, ecoU16(view, 14), {}});
        else if (ecoU16(view, 14) != 0)
            entries.insert(number, {ecoU16(view, 6), ecoU16(view, 8), ecoU16(view, 14), ecoU16(view, 18)});
    }

    // Each notepad claims the roots along its chain; a later notepad's chain
    // takes a root over from an earlier one.
    for (const EcoNotepad &notepad : std::as_const(m_ecoNotepads)) {
        if (notepad.contentRoot == 0)
            continue;
        if (!views.contains(notepad.contentRoot)) {
            addWarning(ecoTr("Notepad \"%1\": its content root (view %2) is missing from the file — this is normal for "
                             "Ecco archive files — so it was imported empty. Re-import from a non-archive .eco to "
                             "recover its rows.")
                           .arg(notepad.name, QString::number(notepad.contentRoot)));
            continue;
        }
        QSet<int> visited;
        for (int number = notepad.contentRoot; number != 0;) {
            const QByteArrayView view = views.record(number);
            if (visited.contains(number) || view.size() < 23)
                break;
            visited.insert(number);
            const auto root = m_ecoViewRoots.find(number);
            if (root != m_ecoViewRoots.end()) {
                root->notepadId = notepad.id;
            } else {
                if (ecoU8(view, 22) != 0)
                    break;
                m_ecoViewRoots.insert(number, {notepad.id, ecoU16(view, 14), {}});
                entries.remove(number);
            }
            number = ecoU16(view, 0);
        }
    }

    // The entries directly under each root, in order along their links.
    QHash<int, QList<int>> byRoot;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it->root == it->rootAgain && m_ecoViewRoots.contains(it->root))
            byRoot[it->root].append(it.key());
    }
    for (auto group = byRoot.begin(); group != byRoot.end(); ++group) {
        QList<int> &taken = group.value();
        std::sort(taken.begin(), taken.end());
        const QSet<int> members(taken.cbegin(), taken.cend());
        QSet<int> followers;
        for (const int number : std::as_const(taken)) {
            const int next = entries.value(number).next;
            if (members.contains(next))
                followers.insert(next);
        }
        QList<int> &items = m_ecoViewRoots[group.key()].itemIds;
        QSet<int> listed;
        const auto add = [&](int item) {
            if (!listed.contains(item)) {
                listed.insert(item);
                items.append(item);
            }
        };
        QSet<int> visited;
        for (const int head : std::as_const(taken)) {
            if (followers.contains(head))
                continue;
            for (int number = head; number != 0 && members.contains(number) && !visited.contains(number);
                 number = entries.value(number).next) {
                visited.insert(number);
                add(entries.value(number).item);
            }
        }
        for (const int number : std::as_const(taken))
            add(entries.value(number).item);
    }
}
