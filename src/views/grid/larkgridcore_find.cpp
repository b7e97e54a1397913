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
    if (!node)
        return false;
    if (m_findUsesPattern && m_findPattern.isValid())
        return m_findPattern.match(node->text).hasMatch();
    return node->text.contains(m_findText, m_findCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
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
    return searchRows([this](LarkGid gid) { return itemMatchesFind(gid); }, wrap);
}

bool LarkGridCore::findNext(bool wrap)
{
    if (m_findText.isEmpty() || !m_model)
        return false;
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
