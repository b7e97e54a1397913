// The quick filter, the criteria filter and the row predicate of an outline view:
// passes of the row build that narrow the rows a view shows.

#include "views/grid/larkoutlineview.h"
#include "views/grid/larkoutlineview_filtertext.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/savedfilter.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The words a check-mark value or a filter value reads as ticked.
bool isCheckWord(const QString &text)
{
    const QString word = text.toLower();
    return word == QLatin1String("1") || word == QLatin1String("true") || word == QLatin1String("yes")
        || word == QLatin1String("y") || word == QLatin1String("checked") || word == QLatin1String("x");
}

bool checkTruth(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return isCheckWord(value.toString());
}

// A number as the file stores it or as the user types it (either decimal
// mark); NaN when the text is not one.
double readFilterNumber(const QString &text)
{
    QString t = text.trimmed();
    bool ok = false;
    double n = t.toDouble(&ok);
    if (!ok) {
        n = QLocale().toDouble(t, &ok);
        if (!ok) {
            t.replace(QLatin1Char(','), QLatin1Char('.'));
            n = t.toDouble(&ok);
        }
    }
    return ok ? n : std::numeric_limits<double>::quiet_NaN();
}

// A date as the file stores it ("yyyy-MM-dd", maybe with a time after it)
// or as the user types it.
QDate readFilterDate(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (d.isValid())
        return d;
    const QLocale locale;
    for (const QString &format : {locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat),
                                  QStringLiteral("M/d/yyyy"), QStringLiteral("d.M.yyyy")}) {
        d = locale.toDate(t, format);
        if (d.isValid())
            return d;
    }
    return QDate();
}

// Equals, Not Equal, Greater Than and Less Than on a number or date column
// compare the values as numbers or dates: "9" comes before "10". A value
// that does not read as the column's type fails the comparison.
bool typedComparison(int folderType, int op, const QVariant &stored, const QString &typed, bool *result)
{
    if (op != filtertext::Equals && op != filtertext::NotEqual && op != filtertext::Greater && op != filtertext::Less)
        return false;
    int order = 0;
    if (folderType == LarkFolder::Number) {
        const double a = readFilterNumber(stored.toString());
        const double b = readFilterNumber(typed);
        if (std::isnan(a) || std::isnan(b)) {
            *result = false;
            return true;
        }
        order = a < b ? -1 : a > b ? 1 : 0;
    } else if (folderType == LarkFolder::Date) {
        const QDate a = readFilterDate(stored.toString());
        const QDate b = readFilterDate(typed);
        if (!a.isValid() || !b.isValid()) {
            *result = false;
            return true;
        }
        order = a < b ? -1 : a > b ? 1 : 0;
    } else {
        return false;
    }
    switch (op) {
    case filtertext::Equals: *result = order == 0; break;
    case filtertext::NotEqual: *result = order != 0; break;
    case filtertext::Greater: *result = order > 0; break;
    default: *result = order < 0; break;
    }
    return true;
}

using filtertext::Equals;
using filtertext::IsEmpty;
using filtertext::IsNotEmpty;
using filtertext::NotEqual;

} // namespace

const QString &LarkOutlineView::loweredText(const QString &text) const
{
    // Keyed by the text's own buffer: an unchanged item keeps sharing its buffer
    // with the cached copy, an edited one has a new buffer and is lowered afresh.
    const quintptr key = quintptr(text.constData());
    auto it = m_loweredTexts.find(key);
    if (it == m_loweredTexts.end() || it->source.size() != text.size() || it->source.constData() != text.constData())
        it = m_loweredTexts.insert(key, LoweredText{text, text.toLower()});
    return it->lowered;
}

void LarkOutlineView::applyQuickFilter()
{
    const LarkModel *m = model();
    keepItemRows([this, m](LarkGid g) {
        const LarkNode *node = m ? m->item(g) : nullptr;
        if (!node || node->text.isEmpty())
            return false;
        return m_quickFilterText.contains(node->text.at(0).toUpper());
    });
}

bool LarkOutlineView::matchesFilterLine(LarkGid gid, int index, bool subItem) const
{
    const LarkModel *m = model();
    const LarkNode *node = m ? m->item(gid) : nullptr;
    return node && lineMatches(*node, index, subItem);
}

bool LarkOutlineView::lineMatches(const LarkNode &item, int index, bool subItem) const
{
    const LarkModel *m = model();
    const LarkNode *node = &item;
    const LarkGid gid = item.gid;
    if (index < 0 || index >= m_filterCriteria.size())
        return false;
    const FilterLine &line = m_filterCriteria.at(index);
    const LarkGid folderGid = LarkGid(line.folderGid);
    const LarkFolder *folder = folderGid ? m->folder(folderGid) : nullptr;

    bool valueTested = folderGid != 0;
    if (subItem)
        valueTested = folder && LarkModel::isNoteFolderName(folder->name);
    const QVariant value = valueTested ? node->folderValues.value(folderGid) : QVariant();

    bool result = false;
    if (!subItem && folder && folder->type == LarkFolder::Check) {
        const bool c = value.isValid() && !value.isNull() && checkTruth(value);
        const bool q = isCheckWord(line.value);
        switch (line.op) {
        case Equals: result = c == q; break;
        case NotEqual: result = c != q; break;
        case IsEmpty: result = !c; break;
        case IsNotEmpty: result = c; break;
        default: result = false; break;
        }
    } else if (!subItem && folder && typedComparison(folder->type, line.op, value, line.value, &result)) {
        // compared as numbers or dates
    } else {
        const bool stringValue = value.typeId() == QMetaType::QString;
        const QString valueText = valueTested && !stringValue ? value.toString() : QString();
        const QString &tested = !valueTested ? node->text
                              : stringValue  ? *static_cast<const QString *>(value.constData())
                                             : valueText;
        // Numbers and other values have no text of their own to key a cache by.
        const QString otherLowered = valueTested && !stringValue ? valueText.toLower() : QString();
        const QString &t = valueTested && !stringValue ? otherLowered : loweredText(tested);
        const QString &v = index < m_loweredFilterValues.size() ? m_loweredFilterValues.at(index) : line.value;
        if (!filtertext::knownOp(line.op))
            return false; // an operator this program does not know never matches
        result = filtertext::matches(line.op, t, v);
    }
    if (result || !line.extraFlag || m_outlineMode != OutlinePhonebook || subItem)
        return result;

    // A contact that fails may still pass through one of its sub-items (a note
    // under it, say), searched depth first in outline order.
    const QList<LarkGid> subtree = subtreeOf(gid);
    for (qsizetype i = 1; i < subtree.size(); ++i)
        if (matchesFilterLine(subtree.at(i), index, true))
            return true;
    return false;
}

bool LarkOutlineView::matchesFilterLines(LarkGid gid) const
{
    if (m_filterCriteria.isEmpty())
        return true;
    const LarkNode *node = model() ? model()->item(gid) : nullptr;
    return node && linesMatch(*node);
}

bool LarkOutlineView::linesMatch(const LarkNode &node) const
{
    if (m_filterCriteria.isEmpty())
        return true;
    // Joined left to right: an "or" line is tried only while the result is false,
    // an "and" line ends the test at once when it already is.
    bool u = lineMatches(node, 0, false);
    for (int i = 1; i < m_filterCriteria.size(); ++i) {
        if (m_filterCriteria.at(i).connector == 1) {
            if (!u)
                u = lineMatches(node, i, false);
        } else {
            if (!u)
                return false;
            u = lineMatches(node, i, false);
        }
    }
    return u;
}

void LarkOutlineView::lowerFilterValues()
{
    m_loweredFilterValues.clear();
    for (const FilterLine &line : std::as_const(m_filterCriteria))
        m_loweredFilterValues.append(line.value.toLower());
}

void LarkOutlineView::applyCriteriaFilter()
{
    if (std::exchange(m_filteredRowsBuilt, false))
        return;
    const LarkModel *m = model();
    if (!m)
        return;
    lowerFilterValues();

    if (m_outlineMode == OutlinePhonebook) {
        QList<FolderSection> sections = currentSections();
        if (!m_matchingContactsValid) {
            m_matchingContacts.clear();
            QHash<LarkGid, bool> tested;
            for (const FolderSection &s : std::as_const(sections)) {
                for (LarkGid g : s.items) {
                    const LarkGid contact = m->item(g) ? m->topLevelAncestor(g) : 0;
                    if (contact == 0 || tested.contains(contact))
                        continue;
                    const bool passes = matchesFilterLines(contact);
                    tested.insert(contact, passes);
                    if (passes)
                        m_matchingContacts.insert(contact);
                }
            }
            m_matchingContactsValid = true;
        }
        filterContacts(sections,
                       [this](LarkGid c) { return m_keptContacts.contains(c) || m_matchingContacts.contains(c); });
        return;
    }

    // Every match keeps its ancestors, so it stays in its outline context.
    // The rows' own records are tested, and the rows that stay keep theirs.
    RowIndex kept;
    kept.reset(64);
    for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
        const LarkRowId g = m_rowIds.at(r);
        if (isSentinelRowId(g))
            continue;
        const LarkNode *node = rowNode(r);
        if (!node || kept.contains(g) || !linesMatch(*node))
            continue;
        kept.insertIfAbsent(g, 0);
        LarkGid p = node->par;
        for (int steps = 0; p != 0 && steps < 1024 && !kept.contains(p); ++steps) {
            const LarkNode *a = m->item(p);
            if (!a)
                break;
            kept.insertIfAbsent(p, 0);
            p = a->par;
        }
    }
    keepItemRows([&kept](LarkGid g) { return kept.contains(g); });
    if (!m_viewFolders.isEmpty())
        dropEmptySectionHeaders();
}

void LarkOutlineView::applyPredicateFilter()
{
    const LarkModel *m = model();
    if (m_outlineMode != OutlinePhonebook) {
        // Every item row goes to the predicate, a missing item's too.
        keepItemRows([this](LarkGid g) { return m_rowPredicate(g); });
        return;
    }
    if (!m)
        return;
    QList<FolderSection> sections = currentSections();
    if (!m_matchingContactsValid) {
        m_matchingContacts.clear();
        for (const FolderSection &s : std::as_const(sections)) {
            for (LarkGid g : s.items) {
                if (!m->item(g))
                    continue;
                const LarkGid contact = m->topLevelAncestor(g);
                if (contact && !m_matchingContacts.contains(contact) && m_rowPredicate(contact))
                    m_matchingContacts.insert(contact);
            }
        }
        m_matchingContactsValid = true;
    }
    filterContacts(sections,
                   [this](LarkGid c) { return m_keptContacts.contains(c) || m_matchingContacts.contains(c); });
}

QList<FolderSection> LarkOutlineView::currentSections() const
{
    if (!m_viewFolders.isEmpty())
        return sectionsFromRows();
    FolderSection all;
    for (LarkRowId id : std::as_const(m_rowIds))
        if (!isSentinelRowId(id))
            all.items.append(LarkGid(id));
    return {all};
}

void LarkOutlineView::setSections(const QList<FolderSection> &sections)
{
    if (!m_viewFolders.isEmpty()) {
        rowsFromSections(sections);
        return;
    }
    m_rowIds.clear();
    m_headerRowFolders.clear();
    for (const FolderSection &s : sections)
        for (LarkGid g : s.items)
            m_rowIds.append(g);
}

void LarkOutlineView::filterContacts(QList<FolderSection> sections, const std::function<bool(LarkGid)> &test)
{
    const LarkModel *m = model();
    for (FolderSection &s : sections) {
        QList<LarkGid> items;
        for (LarkGid g : std::as_const(s.items)) {
            const LarkGid contact = m && m->item(g) ? m->topLevelAncestor(g) : 0;
            if (contact && test(contact))
                items.append(g);
        }
        s.items = std::move(items);
    }
    if (!m_viewFolders.isEmpty()) {
        for (FolderSection &s : sections)
            sortRowsByContact(s.items);
        rowsFromSections(sections);
        return;
    }
    QList<LarkGid> joined;
    for (const FolderSection &s : std::as_const(sections))
        joined += s.items;
    sortRowsByContact(joined);
    m_rowIds.clear();
    m_headerRowFolders.clear();
    for (LarkGid g : std::as_const(joined))
        m_rowIds.append(g);
}

void LarkOutlineView::sortRowsByContact(QList<LarkGid> &rows) const
{
    const LarkModel *m = model();
    if (!m || rows.size() < 2)
        return;
    struct Group
    {
        QString key;
        qsizetype first;
        qsizetype count;
    };
    QList<Group> groups;
    LarkGid previous = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const LarkGid contact = m->topLevelAncestor(rows.at(i));
        if (groups.isEmpty() || contact != previous) {
            const LarkNode *c = m->item(contact);
            groups.append({c ? c->text.toLower() : QString(), i, 0});
            previous = contact;
        }
        ++groups.last().count;
    }
    // Whole groups move, so a contact's rows stay together and in their order.
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        return QString::compare(a.key, b.key, Qt::CaseSensitive) < 0;
    });
    QList<LarkGid> sorted;
    sorted.reserve(rows.size());
    for (const Group &g : std::as_const(groups))
        sorted += rows.mid(g.first, g.count);
    rows = std::move(sorted);
}
