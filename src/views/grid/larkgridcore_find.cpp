// Finding item texts in a grid's rows and marking the matches of a search.

#include "views/grid/larkgridcore.h"

#include "model/larkmodel.h"

#include <algorithm>
#include <vector>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

namespace {

// A pattern such as "(a+)+$" backtracks exponentially on a text that almost
// matches. PCRE2 gives up on one subject after this many backtracking steps
// (measured here: well under a millisecond), and ordinary patterns on long
// item texts stay far below it.
constexpr int kMatchLimit = 100000;

// A walk over many rows with a pattern that gives up on each of them still
// adds up; past this the walk ends without a match.
constexpr qint64 kWalkBudgetMs = 1000;

constexpr int kRecentSearchTexts = 20;

// The first place from `from` where an ASCII character folds (as a
// case-blind comparison folds it) to c0 and the next one to c1, or -1. Any
// other character may fold to anything and counts as a place, so a place is
// only a maybe, while -1 is sure: no text in p holds the needle there.
qsizetype nextFoldedPlace(const char16_t *p, qsizetype from, qsizetype size, char16_t c0, char16_t c1,
                          qsizetype needleSize)
{
    const qsizetype last = size - needleSize;
    const auto fold = [](char16_t u) { return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u; };
    for (qsizetype i = from; i <= last; ++i) {
        const char16_t u = p[i];
        if (u < 128 && fold(u) != c0)
            continue;
        if (needleSize < 2)
            return i;
        const char16_t v = p[i + 1];
        if (v < 128 && fold(v) != c1)
            continue;
        return i;
    }
    return -1;
}

// A pattern without a character that means anything to the pattern syntax
// matches as its own text does.
bool isLiteralPattern(const QString &pattern)
{
    for (QChar c : pattern) {
        if (QStringView(u"\\^$.|?*+()[]{}").contains(c))
            return false;
    }
    return true;
}

} // namespace

QRegularExpression LarkGridCore::guardedPattern(const QString &pattern, bool caseSensitive)
{
    const QRegularExpression::PatternOptions options =
        caseSensitive ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption;
    if (pattern.isEmpty())
        return QRegularExpression(QString(), options);
    // A limit written at the start of a pattern can only lower the library's
    // own, so a user's "(*LIMIT_MATCH=...)" cannot lift it.
    return QRegularExpression(QStringLiteral("(*LIMIT_MATCH=%1)").arg(kMatchLimit) + pattern, options);
}

// ---- find --------------------------------------------------------------------------

bool LarkGridCore::itemMatchesFind(LarkGid gid) const
{
    const LarkNode *node = m_model ? m_model->item(gid) : nullptr;
    return node && nodeMatchesFind(*node);
}

bool LarkGridCore::nodeMatchesFind(const LarkNode &node) const
{
    if (m_findUsesPattern && m_findPattern.isValid())
        return m_findPattern.match(node.text).hasMatch();
    return node.text.contains(m_findText, m_findCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

struct LarkGridCore::FindTexts
{
    const LarkModel *model = nullptr;
    LarkItemTable items; // the table the texts were read from
    struct Shard
    {
        std::vector<char16_t> text; // each item's text and a 0 after it
        std::vector<qsizetype> ends; // where each item's text ends in text
        std::vector<LarkGid> gids;
    };
    std::vector<Shard> shards;
};

void LarkGridCore::updateFindTexts() const
{
    if (!m_findTexts)
        m_findTexts = std::make_shared<FindTexts>();
    FindTexts &kept = *m_findTexts;
    const LarkItemTable &table = m_model->items;
    const bool all = kept.model != m_model || kept.shards.size() != std::size_t(LarkItemTable::ShardCount);
    if (all)
        kept.shards.assign(std::size_t(LarkItemTable::ShardCount), FindTexts::Shard());
    for (int i = 0; i < LarkItemTable::ShardCount; ++i) {
        const LarkItemTable::Shard &now = table.shard(i);
        if (!all && now.isSharedWith(kept.items.shard(i)))
            continue;
        FindTexts::Shard &shard = kept.shards[std::size_t(i)];
        shard.text.clear();
        shard.ends.clear();
        shard.gids.clear();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const QString &t = it.value().text;
            const auto *u = reinterpret_cast<const char16_t *>(t.utf16());
            shard.text.insert(shard.text.end(), u, u + t.size());
            shard.ends.push_back(qsizetype(shard.text.size()));
            shard.text.push_back(0);
            shard.gids.push_back(it.key());
        }
    }
    kept.items = table;
    kept.model = m_model;
}

// The find over many rows: a scan of the item texts laid end to end (kept
// from the last find, read again where the model wrote since), which reads
// memory in a stream instead of looking up every row's item, and then the
// nearest matching row after the current one by the row index. -1: no row
// matches; -2: the answer is left to the walk over the rows (few rows, rows
// that show an item twice, a pattern that is not plain text, or so many
// matches that the walk meets one at once).
int LarkGridCore::findRowByModelScan(bool wrap) const
{
    constexpr int kMinRows = 2048;
    constexpr std::size_t kMaxCandidates = 256;
    const int n = rowCount();
    if (n < kMinRows || m_model->items.size() > 4 * qsizetype(n) || m_findText.contains(QChar(0)))
        return -2;
    // Texts that cannot hold the searched text at all are passed over before
    // the general comparison: a plain search, or a pattern that is plain text.
    const bool plain = !m_findUsesPattern || !m_findPattern.isValid();
    if (!plain && !isLiteralPattern(m_findText))
        return -2;
    qsizetype itemRows = n;
    for (const LarkRowId id : m_rowIds)
        itemRows -= id == kFolderHeaderRowId ? 1 : 0;
    if (m_rowIndexByGid.size() != itemRows)
        return -2;
    updateFindTexts();
    const int from = m_rowIndexByGid.value(m_currentItemGid) + 1;
    const bool caseBlind = !m_findCaseSensitive;
    const char16_t c0 = caseBlind ? QChar(m_findText.at(0)).toCaseFolded().unicode() : 0;
    const char16_t c1 = caseBlind && m_findText.size() > 1 ? QChar(m_findText.at(1)).toCaseFolded().unicode() : 0;
    const QStringView needle(m_findText);
    std::vector<int> rows;
    for (const FindTexts::Shard &shard : m_findTexts->shards) {
        const char16_t *text = shard.text.data();
        const qsizetype size = qsizetype(shard.text.size());
        for (qsizetype at = 0; at < size;) {
            const qsizetype place = caseBlind ? nextFoldedPlace(text, at, size, c0, c1, needle.size())
                                              : QStringView(text, size).indexOf(needle, at, Qt::CaseSensitive);
            if (place < 0)
                break;
            // The item whose text holds the place, tested as the walk tests it.
            const auto end = std::upper_bound(shard.ends.cbegin(), shard.ends.cend(), place);
            if (end == shard.ends.cend())
                break;
            const std::size_t k = std::size_t(end - shard.ends.cbegin());
            at = *end + 1;
            const LarkGid gid = shard.gids[k];
            const LarkNode *node = m_model->item(gid);
            if (!node || !nodeMatchesFind(*node))
                continue;
            const int row = m_rowIndexByGid.value(gid);
            if (row < 0 || isSentinelRowId(gid))
                continue;
            rows.push_back(row);
            if (rows.size() > kMaxCandidates)
                return -2;
        }
    }
    // With wrap the rows count from the one after the current row round to
    // the current row itself, which comes last.
    int best = -1;
    int bestDistance = n;
    for (int row : rows) {
        int distance = row - from;
        if (wrap)
            distance = ((distance % n) + n) % n;
        else if (distance < 0)
            continue;
        if (distance < bestDistance) {
            best = row;
            bestDistance = distance;
        }
    }
    return best;
}

bool LarkGridCore::searchRows(const std::function<bool(LarkGid)> &test, bool wrap)
{
    const int n = rowCount();
    if (!test || !m_model || n == 0)
        return false;
    const int from = m_rowIndexByGid.value(m_currentItemGid) + 1;
    // With wrap the current row is tested last, so a search whose only match
    // is the current item finds it again.
    const int steps = wrap ? n : n - from;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < steps; ++i) {
        int row = from + i;
        if (wrap)
            row = ((row % n) + n) % n;
        if (row < 0 || row >= n)
            return false;
        if ((i & 1023) == 1023 && clock.elapsed() > kWalkBudgetMs)
            return false;
        if (isFolderHeaderRow(row))
            continue;
        const LarkRowId id = m_rowIds.at(row);
        if (isSentinelRowId(id) || !test(id))
            continue;
        setCurrentItem(id);
        return true;
    }
    return false;
}

bool LarkGridCore::findText(const QString &text, bool caseSensitive, bool wrap, bool usePattern)
{
    m_findText = text;
    m_findCaseSensitive = caseSensitive;
    m_findUsesPattern = usePattern;
    if (usePattern)
        m_findPattern = guardedPattern(text, caseSensitive);
    if (text.isEmpty() || !m_model)
        return false;
    return findNext(wrap);
}

bool LarkGridCore::findNext(bool wrap)
{
    if (m_findText.isEmpty() || !m_model)
        return false;
    const int row = findRowByModelScan(wrap);
    if (row == -1)
        return false;
    if (row >= 0) {
        setCurrentItem(m_rowIds.at(row));
        return true;
    }
    return searchRows([this](LarkGid gid) { return itemMatchesFind(gid); }, wrap);
}

// ---- highlight ---------------------------------------------------------------------

void LarkGridCore::setSearchHighlight(const QString &text, bool usePattern, bool caseSensitive)
{
    m_searchHighlightOn = !text.isEmpty();
    m_searchMatchGid = 0;
    m_searchPattern = guardedPattern(usePattern ? text : QRegularExpression::escape(text), caseSensitive);
    // A pattern that does not compile marks the text itself.
    if (usePattern && !m_searchPattern.isValid())
        m_searchPattern = guardedPattern(QRegularExpression::escape(text), caseSensitive);
    update();
    emit searchHighlightChanged();
}

void LarkGridCore::setSearchMatchGid(LarkGid gid)
{
    if (gid == m_searchMatchGid)
        return;
    m_searchMatchGid = gid;
    update();
    emit searchHighlightChanged();
}

// ---- the search box ----------------------------------------------------------------

QString LarkGridCore::searchText() const
{
    return m_searchCombo ? m_searchCombo->currentText() : QString();
}

void LarkGridCore::setSearchText(const QString &text)
{
    if (!m_searchCombo || text.isEmpty())
        return;
    const int existing = m_searchCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (existing >= 0)
        m_searchCombo->removeItem(existing);
    m_searchCombo->insertItem(0, text);
    while (m_searchCombo->count() > kRecentSearchTexts)
        m_searchCombo->removeItem(m_searchCombo->count() - 1);
    if (QLineEdit *edit = m_searchCombo->lineEdit())
        edit->setText(text);
}

void LarkGridCore::setSearchComboText(const QString &text)
{
    if (!m_searchCombo)
        return;
    if (QLineEdit *edit = m_searchCombo->lineEdit())
        edit->setText(text);
    else
        m_searchCombo->setCurrentText(text);
}
