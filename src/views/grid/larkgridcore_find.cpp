// Finding item texts in a grid's rows and marking the matches of a search.

#include "views/grid/larkgridcore.h"

#include "model/larkmodel.h"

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

// A quick test that a text cannot hold a needle whose first one or two
// characters fold (as a case-blind comparison folds them) to c0 and c1:
// no place where an ASCII character folds to c0, followed by one that folds
// to c1. Any other character may fold to anything and counts as a place, so
// a true answer is only a maybe, and a false one is sure.
bool mayHoldFolded(const QString &text, char16_t c0, char16_t c1, qsizetype needleSize)
{
    const qsizetype last = text.size() - needleSize;
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const auto fold = [](char16_t u) { return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u; };
    for (qsizetype i = 0; i <= last; ++i) {
        const char16_t u = p[i];
        if (u < 128 && fold(u) != c0)
            continue;
        if (needleSize < 2)
            return true;
        const char16_t v = p[i + 1];
        if (v < 128 && fold(v) != c1)
            continue;
        return true;
    }
    return false;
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

// The find over many rows: one pass over the model's records in the order
// they are stored, which reads memory in a stream instead of looking up
// every row's item, and then the nearest matching row after the current one
// by the row index. -1: no row matches; -2: the answer is left to the walk
// over the rows (few rows, rows that show an item twice, or so many matches
// that the walk meets one at once).
int LarkGridCore::findRowByModelScan(bool wrap) const
{
    constexpr int kMinRows = 2048;
    constexpr std::size_t kMaxCandidates = 256;
    const int n = rowCount();
    if (n < kMinRows || m_model->items.size() > 4 * qsizetype(n))
        return -2;
    qsizetype itemRows = n;
    for (const LarkRowId id : m_rowIds)
        itemRows -= id == kFolderHeaderRowId ? 1 : 0;
    if (m_rowIndexByGid.size() != itemRows)
        return -2;
    const int from = m_rowIndexByGid.value(m_currentItemGid) + 1;
    // Texts that cannot hold the searched text at all are passed over before
    // the general comparison: a plain search, or a pattern that is plain text.
    const bool plain = !m_findUsesPattern || !m_findPattern.isValid();
    const bool literal = !plain && isLiteralPattern(m_findText);
    const bool quickTest = !m_findCaseSensitive && !m_findText.isEmpty() && (plain || literal);
    const bool exactTest = m_findCaseSensitive && literal;
    const char16_t c0 = quickTest ? QChar(m_findText.at(0)).toCaseFolded().unicode() : 0;
    const char16_t c1 = quickTest && m_findText.size() > 1 ? QChar(m_findText.at(1)).toCaseFolded().unicode() : 0;
    QElapsedTimer clock;
    clock.start();
    std::vector<int> rows;
    qsizetype seen = 0;
    for (auto it = m_model->items.cbegin(); it != m_model->items.cend(); ++it) {
        if ((++seen & 1023) == 0 && clock.elapsed() > kWalkBudgetMs)
            return -1;
        if (quickTest && !mayHoldFolded(it.value().text, c0, c1, m_findText.size()))
            continue;
        if (exactTest && !it.value().text.contains(m_findText))
            continue;
        if (!nodeMatchesFind(it.value()))
            continue;
        const int row = m_rowIndexByGid.value(it.key());
        if (row < 0 || isSentinelRowId(it.key()))
            continue;
        rows.push_back(row);
        if (rows.size() > kMaxCandidates)
            return -2;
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
