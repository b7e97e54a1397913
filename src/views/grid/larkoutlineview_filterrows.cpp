// The rows of a filtered outline, built from lower-cased item texts kept
// between builds: a filter tests a search in one flat buffer instead of a
// lookup per item, and lists only the matches and their ancestors instead of
// walking the whole outline first and dropping what fails.

#include "views/grid/larkoutlineview.h"
#include "views/grid/larkoutlineview_filtertext.h"

#include "model/larkmodel.h"
#include "storage/savedfilter.h"

#include <algorithm>
#include <vector>

struct LarkOutlineView::FilterTexts
{
    // What the texts were taken from: the positions of one walk of the outline
    // and the model's table as it was, which shows the shards written since.
    const LarkModel *model = nullptr;
    quint64 generation = 0;
    LarkItemTable items;
    bool valid = false;
    // The lower-cased text of position p is buffer[starts[p] .. starts[p + 1] - 1);
    // each is followed by a nul, so a search for a text without one never
    // runs from one item into the next.
    QString buffer;
    std::vector<int> starts;

    QStringView at(std::size_t p) const
    {
        return QStringView(buffer).mid(starts[p], starts[p + 1] - starts[p] - 1);
    }
};

namespace {

constexpr char kFailed = 2; // failed for good, past the reach of a later "or"

} // namespace

bool LarkOutlineView::syncFilterTexts()
{
    const LarkModel *m = model();
    if (!m_filterTexts)
        m_filterTexts = std::make_shared<FilterTexts>();
    FilterTexts &t = *m_filterTexts;
    const std::size_t n = std::size_t(m_index.chainLength);
    const auto takeAll = [&] {
        t.buffer.clear();
        t.starts.assign(1, 0);
        t.starts.reserve(n + 1);
        for (std::size_t p = 0; p < n; ++p) {
            t.buffer += m_index.nodes[p]->text.toLower();
            t.buffer += QChar(0);
            t.starts.push_back(int(t.buffer.size()));
        }
    };
    if (!t.valid || t.model != m || t.generation != m_indexGeneration || t.starts.size() != n + 1) {
        takeAll();
    } else if (!t.items.isSharedWith(m->items)) {
        // The same positions: only the items of written shards whose text
        // changed are lowered again.
        std::vector<std::pair<int, QString>> changed;
        m->items.forEachChangedShard(t.items, [&](const LarkItemTable::Shard &now, const LarkItemTable::Shard &was) {
            for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
                const auto old = was.constFind(it.key());
                if (old != was.constEnd() && old.value().text == it.value().text)
                    continue;
                const int p = m_index.position.value(it.key());
                if (p >= 0 && std::size_t(p) < n)
                    changed.emplace_back(p, it.value().text.toLower());
            }
            return true;
        });
        if (!changed.empty()) {
            std::sort(changed.begin(), changed.end(),
                      [](const auto &a, const auto &b) { return a.first < b.first; });
            QString buffer;
            buffer.reserve(t.buffer.size() + 64);
            std::vector<int> starts;
            starts.reserve(n + 1);
            starts.push_back(0);
            std::size_t from = 0;
            const auto copyUpTo = [&](std::size_t end) {
                // Untouched stretches go over whole, their starts shifted.
                if (end <= from)
                    return;
                const int shift = int(buffer.size()) - t.starts[from];
                buffer += QStringView(t.buffer).mid(t.starts[from], t.starts[end] - t.starts[from]);
                for (std::size_t p = from + 1; p <= end; ++p)
                    starts.push_back(t.starts[p] + shift);
                from = end;
            };
            for (const auto &[p, text] : changed) {
                copyUpTo(std::size_t(p));
                if (from != std::size_t(p))
                    continue; // the same position twice
                buffer += text;
                buffer += QChar(0);
                starts.push_back(int(buffer.size()));
                from = std::size_t(p) + 1;
            }
            copyUpTo(n);
            t.buffer = std::move(buffer);
            t.starts = std::move(starts);
        }
    }
    t.model = m;
    t.generation = m_indexGeneration;
    t.items = m->items;
    t.valid = true;
    return true;
}

bool LarkOutlineView::buildFilteredRows()
{
    // The plain notepad of the whole outline narrowed by lines on the item
    // text; any other shape takes the full build and its filter pass.
    const LarkModel *m = model();
    if (!m_filterTextsUsed || !m || m_outlineMode != OutlineNotepad || !m_viewFolders.isEmpty()
        || !m_showAllWithoutFolder || !m_filterActive || m_filterCriteria.isEmpty() || m_rowPredicate
        || !m_quickFilterText.isEmpty() || m_sortMode != 0 || m_sortFolder != 0)
        return false;
    for (const FilterLine &line : std::as_const(m_filterCriteria))
        if (line.folderGid != 0)
            return false;
    ensureOutlineOrder();
    if (m_index.chainRepeats)
        return false;
    const std::size_t n = std::size_t(m_index.chainLength);
    if (n == 0 || m_index.order[0] != m->firstItemGid)
        return false;
    for (std::size_t p = 0; p < n; ++p)
        if (m_index.flags[p] & OutlineIndex::ParentOutside)
            return false;
    syncFilterTexts();
    const FilterTexts &t = *m_filterTexts;
    lowerFilterValues();

    // One flag per position for each line, joined left to right as the lines
    // are: an "or" line adds its matches, an "and" line keeps only its own.
    std::vector<char> result;
    std::vector<char> line(n);
    for (int i = 0; i < m_filterCriteria.size(); ++i) {
        const int op = m_filterCriteria.at(i).op;
        const QString &v = m_loweredFilterValues.at(i);
        if ((op == filtertext::Contains || op == filtertext::NotContains) && !v.isEmpty() && !v.contains(QChar(0))) {
            std::fill(line.begin(), line.end(), char(0));
            const QStringView all(t.buffer);
            qsizetype at = all.indexOf(v);
            while (at >= 0) {
                const auto s = std::upper_bound(t.starts.cbegin(), t.starts.cend(), int(at));
                const std::size_t p = std::size_t(s - t.starts.cbegin()) - 1;
                if (p >= n)
                    break;
                line[p] = 1;
                if (p + 1 >= n)
                    break;
                at = all.indexOf(v, t.starts[p + 1]);
            }
            if (op == filtertext::NotContains)
                for (char &c : line)
                    c = !c;
        } else {
            for (std::size_t p = 0; p < n; ++p)
                line[p] = filtertext::matches(op, t.at(p), v);
        }
        // An "and" met while the result is false ends the test for good: no
        // "or" after it brings the item back.
        if (i == 0) {
            result = line;
        } else if (m_filterCriteria.at(i).connector == 1) {
            for (std::size_t p = 0; p < n; ++p)
                if (result[p] == 0)
                    result[p] = line[p];
        } else {
            for (std::size_t p = 0; p < n; ++p)
                result[p] = result[p] == 1 ? line[p] : kFailed;
        }
    }

    // A match shows with its ancestors, unless a collapsed one hides it, as
    // the walk of the outline would.
    std::vector<int> shown;
    std::vector<char> marked(n, 0);
    std::vector<int> chain;
    for (std::size_t p = 0; p < n; ++p) {
        if (result[p] != 1 || marked[p])
            continue;
        chain.assign(1, int(p));
        bool hidden = false;
        for (int a = m_index.parentPos[p]; a >= 0; a = m_index.parentPos[std::size_t(a)]) {
            if (m_index.flags[std::size_t(a)] & OutlineIndex::Collapsed) {
                hidden = true;
                break;
            }
            if (marked[std::size_t(a)])
                break;
            chain.push_back(a);
            if (chain.size() > n)
                return false;
        }
        if (hidden)
            continue;
        for (int c : chain) {
            marked[std::size_t(c)] = 1;
            shown.push_back(c);
        }
    }
    std::sort(shown.begin(), shown.end());
    m_rowIds.reserve(qsizetype(shown.size()));
    m_rowNodes.reserve(shown.size());
    m_rowFacts.reserve(shown.size());
    for (int p : shown) {
        m_rowIds.append(m_index.order[std::size_t(p)]);
        m_rowNodes.push_back(m_index.nodes[std::size_t(p)]);
        m_rowFacts.push_back(factsAt(p));
    }
    m_filteredRowsBuilt = true;
    return true;
}
