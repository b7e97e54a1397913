#include "views/grid/larkoutlineview.h"
#include "views/grid/larkoutlineview_labelmeasure.h"

#include "items/values/datetimevalue.h"
#include "model/blankitem.h"
#include "model/calendarentries.h"
#include "model/larkmodel.h"

#include <QDateTime>
#include <QTime>
#include <QVarLengthArray>

#include <memory>
#include <vector>

namespace {

// A clock time as the label column shows it: " 2:30p " in English, the
// interface language's own form otherwise.
QString clockLabel(int minuteOfDay)
{
    const QTime time(minuteOfDay / 60, minuteOfDay % 60);
    if (time.isValid())
        return QLatin1Char(' ') + formatTime(time) + QLatin1Char(' ');
    // A minute past the day (a slot at 24:00) keeps counting the hours on.
    const int hour = minuteOfDay / 60;
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral(" %1:%2%3 ")
        .arg(h12)
        .arg(minuteOfDay % 60, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QLatin1Char('a') : QLatin1Char('p'));
}

// The start time of an appointment in minutes after midnight, -1 for none:
// its slot, else the time in its value text.
int startMinute(const LarkModel &m, LarkGid gid, LarkGid folder)
{
    const int slot = m.folderValueDetails(gid, folder).start_time;
    if (slot >= 1 && slot <= 288)
        return (slot - 1) * 5;
    const QString text = m.folderValue(gid, folder).toString();
    if (text.size() <= 10)
        return -1;
    QString rest = text.mid(10).trimmed();
    if (rest.startsWith(QLatin1Char('T')))
        rest.remove(0, 1);
    QTime t = QTime::fromString(rest.left(5), QStringLiteral("HH:mm"));
    if (!t.isValid())
        t = QDateTime::fromString(text, QStringLiteral("M/d/yyyy h:mm AP")).time();
    return t.isValid() ? t.hour() * 60 + t.minute() : -1;
}

// Whether a text is empty after trimming, without making the trimmed copy
// (this runs for every row of every build).
bool isWhiteSpaceOnly(const QString &s)
{
    for (QChar c : s) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

bool isNoneText(const QString &s)
{
    return s.isEmpty() || s == u"<None>";
}

} // namespace

// ---- row information -------------------------------------------------------------------

void LarkOutlineView::rebuildRowInfo()
{
    rebuildRowInfo(0, m_rowIds.size());
}

// The rows [from, to) only, where `from` is the first row, a header or a
// top-level item and `to` the end, a header or a top-level item: nothing in
// one top-level item's rows reads another's, so a splice inside a section
// rebuilds the info of the top-level items it touched alone (the info of
// the other rows spliced along by the caller).
void LarkOutlineView::rebuildRowInfo(qsizetype from, qsizetype to)
{
    const bool whole = from == 0 && to == m_rowIds.size();
    if (whole) {
        takeRowFacts();
    } else {
        m_factsLive = true;
        for (qsizetype r = from; r < to; ++r) {
            if (m_rowFacts[std::size_t(r)].id != m_rowIds.at(r))
                m_rowFacts[std::size_t(r)] = factsOf(m_rowIds.at(r), rowNode(r));
        }
    }
    const LarkModel *m = model();
    // Rows whose membership an earlier pass decided keep it; the others are
    // few after an update in place, and then a scan of the lists is cheaper
    // than a set of them.
    qsizetype unknown = 0;
    for (qsizetype r = from; r < to; ++r)
        unknown += m_rowFacts[std::size_t(r)].memberKnown ? 0 : 1;
    // Per folder: its top-level and item lists. The lists are asked first, so
    // the record of a listed item is not read.
    QHash<LarkGid, std::shared_ptr<RowIndex>> listedMembers;
    const auto isListed = [&](LarkGid gid, LarkGid folder) {
        if (unknown < 64)
            return m->tliItems(folder).contains(gid) || m->folderItems(folder).contains(gid);
        std::shared_ptr<RowIndex> &set = listedMembers[folder];
        if (!set) {
            const QList<LarkGid> &tli = m->tliItems(folder);
            const QList<LarkGid> &items = m->folderItems(folder);
            set = std::make_shared<RowIndex>();
            set->reset(tli.size() + items.size());
            for (LarkGid g : tli)
                set->insertIfAbsent(g, 0);
            for (LarkGid g : items)
                set->insertIfAbsent(g, 0);
        }
        return set->contains(gid);
    };

    // Every row starts as an item row of the first section and is written
    // only where it differs: a whole outline writes nothing but the folder.
    RowInfo plain;
    plain.folder = m_primaryFolder;
    if (whole) {
        if (m_rowInfo.capacity() < m_rowIds.size()) {
            // A little room beyond the rows, so that the next few inserted
            // rows do not move the whole list again.
            m_rowInfo.clear();
            m_rowInfo.reserve(m_rowIds.size() + 64);
        }
        m_rowInfo.fill(plain, m_rowIds.size());
    } else {
        std::fill(m_rowInfo.begin() + from, m_rowInfo.begin() + to, plain);
    }
    RowInfo *infos = m_rowInfo.data();
    bool anyMember = false;
    // Rows from inside a section belong to the folder of the rows above.
    LarkGid folder = from > 0 && m_rowIds.at(from) != kFolderHeaderRowId ? m_rowInfo.at(from - 1).folder : m_primaryFolder;
    for (qsizetype r = from; r < to; ++r) {
        const LarkRowId id = m_rowIds.at(r);
        RowInfo &info = infos[r];
        if (id == kFolderHeaderRowId) {
            folder = m_headerRowFolders.value(int(r), m_primaryFolder);
            const auto day = m_dayHeaderDates.constFind(int(r));
            if (day != m_dayHeaderDates.constEnd()) {
                info.kind = RowKindDayHeader;
                info.date = day.value();
            } else {
                info.kind = RowKindFolderHeader;
            }
        } else if (isSentinelRowId(id)) {
            info.kind = RowKindTimeSlot;
            info.minuteOfDay = qint32(id & 0xFFFFFFFFULL);
        } else if (folder == 0) {
            // Outside a section no row is a member, so none is context only.
        } else if (RowFacts &f = m_rowFacts[std::size_t(r)]; f.memberKnown) {
            anyMember = anyMember || f.member;
        } else if (const bool asked = f.id == id && f.item; asked && isListed(id, folder)) {
            f.member = true;
            f.memberKnown = true;
            anyMember = true;
        } else if (const LarkNode *node = rowNode(r)) {
            // The lists were asked above for a row with its own facts.
            f.member = node->folderValues.contains(folder) || (!asked && isListed(id, folder))
                || isBlankRowOf(*node, folder);
            f.memberKnown = true;
            anyMember = anyMember || f.member;
        }
        info.folder = folder;
    }
    if (!anyMember)
        return;

    // Ancestor rows above a real member, that are not members themselves, are
    // shown for context only.
    QVarLengthArray<QPair<int, int>, 32> stack; // row, level
    for (qsizetype r = from; r < to; ++r) {
        const quint8 kind = m_rowInfo.at(r).kind;
        if (kind == RowKindFolderHeader || kind == RowKindDayHeader) {
            stack.clear();
            continue;
        }
        if (kind != RowKindItem)
            continue;
        const RowFacts node = rowFacts(r);
        if (!node.item)
            continue;
        while (!stack.isEmpty() && stack.last().second >= node.lvl)
            stack.removeLast();
        if (node.member && !node.blank) {
            for (const auto &entry : stack) {
                if (!m_rowFacts[std::size_t(entry.first)].member)
                    m_rowInfo[entry.first].contextOnly = true;
            }
        }
        stack.append({int(r), int(node.lvl)});
    }
}

// A row's info reads its own facts and those of its ancestors (shown for
// context where a member lies below them): after rows [lo, end) of a section
// [sectionFrom, sectionTo) changed, the top-level items around them, with
// their subtrees, are all whose info can change.
void LarkOutlineView::rebuildRowInfoAround(int lo, int end, int sectionFrom, int sectionTo)
{
    const auto topRow = [this](int r) {
        const LarkRowId id = m_rowIds.at(r);
        if (id == kFolderHeaderRowId || isSentinelRowId(id))
            return true;
        const RowFacts f = rowFacts(r);
        return f.item && f.par == 0;
    };
    int from = std::max(sectionFrom, lo - 1);
    while (from > sectionFrom && !topRow(from))
        --from;
    int to = std::max(end, from);
    while (to < sectionTo && !topRow(to))
        ++to;
    rebuildRowInfo(from, to);
}

int LarkOutlineView::rowKind(int row) const
{
    if (row < 0)
        return RowKindItem;
    if (row < m_rowInfo.size())
        return m_rowInfo.at(row).kind;
    const LarkRowId id = rowId(row);
    if (id == kFolderHeaderRowId)
        return m_dayHeaderDates.contains(row) ? RowKindDayHeader : RowKindFolderHeader;
    return isSentinelRowId(id) ? RowKindTimeSlot : RowKindItem;
}

// ---- labels ---------------------------------------------------------------------------------

bool LarkOutlineView::isBlankItem(LarkGid, const LarkNode *node) const
{
    if (!node)
        return false;
    if (!isWhiteSpaceOnly(node->text) || !node->attachments.isEmpty())
        return false;
    for (auto it = node->folderValues.constBegin(); it != node->folderValues.constEnd(); ++it) {
        const QVariant &v = it.value();
        if (!v.isValid() || v.isNull())
            continue;
        if (v.typeId() == QMetaType::QString) {
            if (!isWhiteSpaceOnly(v.toString()))
                return false;
        } else if (v.typeId() == QMetaType::Bool) {
            if (v.toBool())
                return false;
        } else {
            return false;
        }
    }
    return true;
}

void LarkOutlineView::setOutlineLabels(const QList<OutlineLabelLevel> &levels)
{
    m_outlineLabels = levels;
    labelsChanged();
}

void LarkOutlineView::clearOutlineLabels()
{
    m_outlineLabels.clear();
    labelsChanged();
}

void LarkOutlineView::labelsChanged()
{
    // A build is due at the end of the batch, and it numbers and measures
    // the rows it makes: doing so now for the old rows would be done twice.
    if (isRefreshPending()) {
        dropLabelTally();
        update();
        return;
    }
    rebuildRowLabels();
    updateLabelColumnWidth();
    requestRelayout();
    update();
}

void LarkOutlineView::rebuildRowLabels()
{
    // The tally counts every item with its number of the rows it was made
    // for; rows numbered afresh may be tallied again.
    dropLabelTally();
    m_labelTallyDeclined = false;
    m_labelTexts.clear();
    m_rowNumbers.clear();
    QHash<int, LarkGid> keptHeaderLabels = std::move(m_headerLabelItems);
    m_headerLabelItems.clear();
    const LarkModel *m = model();
    if (!m)
        return;

    if (m_outlineMode == OutlineTickler || m_outlineMode == OutlineDay) {
        m_labelTexts.reserve(m_rowIds.size());
        bool haveFolder = false;
        LarkGid folder = 0;
        int lastMinutes = -1;
        for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
            const LarkRowId id = m_rowIds.at(r);
            if (id == kFolderHeaderRowId) {
                haveFolder = m_headerRowFolders.contains(int(r));
                folder = m_headerRowFolders.value(int(r), 0);
                lastMinutes = -1;
                continue;
            }
            if (isSentinelRowId(id)) {
                const int minutes = int(id & 0xFFFFFFFFULL);
                m_labelTexts.insert(id, clockLabel(minutes));
                lastMinutes = -1;
                continue;
            }
            const LarkNode *node = rowNode(r);
            if (!haveFolder || !node)
                continue;
            if (m_outlineMode == OutlineDay) {
                if (node->par != 0 && rowOf(node->par) >= 0)
                    continue;
                const int minutes = startMinute(*m, id, folder);
                if (minutes >= 0 && minutes != lastMinutes) {
                    m_labelTexts.insert(id, clockLabel(minutes));
                    lastMinutes = minutes;
                }
                continue;
            }
            if (node->lvl > 1)
                continue;
            QVariant value = m->folderValue(id, folder);
            if ((!value.isValid() || value.isNull()) && r < m_rowInfo.size() && m_rowInfo.at(r).contextOnly) {
                // An ancestor shown for its dated members shows the first date below it.
                for (qsizetype next = r + 1; next < m_rowIds.size(); ++next) {
                    const LarkRowId nid = m_rowIds.at(next);
                    if (nid == kFolderHeaderRowId)
                        break;
                    if (isSentinelRowId(nid) || !m->isInSubtree(nid, id))
                        continue;
                    const QVariant v = m->folderValue(nid, folder);
                    if (v.isValid() && !v.isNull()) {
                        value = v;
                        break;
                    }
                }
            }
            if (!value.isValid() || value.isNull())
                continue;
            // Parsed once per value text, as the date filter reads it.
            const QDate date = cachedDate(value);
            if (date.isValid())
                m_labelTexts.insert(id, QStringLiteral(" %1 ").arg(date.toString(QStringLiteral("M/d/yyyy"))));
        }
        return;
    }

    if (m_outlineLabels.isEmpty())
        return;

    // Sequence numbers in one pass.
    m_rowNumbers.resize(m_rowIds.size());
    NumberRun run;
    bool hasHeader = false;
    // The facts taken with the rows are read in place; a row whose entry
    // names another id reads them from the model.
    const bool factsTaken = m_factsLive && m_rowFacts.size() == std::size_t(m_rowIds.size());
    const RowFacts *taken = m_rowFacts.data();
    const LarkRowId *ids = m_rowIds.constData();
    qint32 *numbers = m_rowNumbers.data();
    RowFacts read;
    for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
        const RowFacts &node = factsTaken && taken[r].id == ids[r] ? taken[r] : (read = rowFacts(r));
        hasHeader = hasHeader || node.id == kFolderHeaderRowId;
        numbers[r] = run.step(node);
    }

    if (hasHeader && m_keepHeaderLabels) {
        m_headerLabelItems = std::move(keptHeaderLabels);
    } else if (hasHeader) {
        // A folder header shows the label of the first top item named like the folder.
        QHash<QString, LarkGid> firstByName;
        for (LarkGid g : levelZeroItems()) {
            const LarkNode *node = m->item(g);
            if (node && !firstByName.contains(node->text))
                firstByName.insert(node->text, g);
        }
        for (auto it = m_headerRowFolders.cbegin(); it != m_headerRowFolders.cend(); ++it) {
            const LarkFolder *f = m->folder(it.value());
            const LarkGid g = f ? firstByName.value(f->name, 0) : 0;
            if (g != 0)
                m_headerLabelItems.insert(it.key(), g);
        }
    }
}

const QList<LarkGid> &LarkOutlineView::levelZeroItems() const
{
    // The items of level 0 in the table's order. While the kept outline index
    // holds and the model wrote nothing since it was checked, no item came,
    // went or changed level, and the table keeps its order: the list of the
    // last walk holds.
    const LarkModel *m = model();
    const bool indexHolds = keptIndexIsCurrent();
    if (indexHolds && m_levelZeroGeneration == m_indexGeneration)
        return m_levelZeroItems;
    m_levelZeroItems.clear();
    for (auto it = m->items.cbegin(); it != m->items.cend(); ++it) {
        if (it.value().lvl == 0)
            m_levelZeroItems.append(it.key());
    }
    m_levelZeroGeneration = indexHolds ? m_indexGeneration : 0;
    return m_levelZeroItems;
}

LarkGid LarkOutlineView::headerLabelItem(int row) const
{
    return m_headerLabelItems.value(row, 0);
}

QString LarkOutlineView::rowLabel(LarkRowId id) const
{
    const auto it = m_labelTexts.constFind(id);
    if (it != m_labelTexts.constEnd())
        return it.value();
    if (m_outlineMode == OutlineTickler || m_outlineMode == OutlineDay || isSentinelRowId(id))
        return QString();
    return outlineLabelFor(id);
}

int LarkOutlineView::labelSequenceNumber(LarkGid gid) const
{
    const LarkModel *m = model();
    const LarkNode *node = m ? m->item(gid) : nullptr;
    const int row = node ? rowOf(gid) : -1;
    if (row < 0)
        return 1;
    if (m_rowNumbers.size() == m_rowIds.size())
        return m_rowNumbers.at(row);
    // An item that restarts the sequence is number 1, and so are the counts
    // after it.
    int count = 1;
    for (int r = row - 1; r >= 0 && !node->restartSequence; --r) {
        const LarkRowId id = m_rowIds.at(r);
        const LarkNode *above = isSentinelRowId(id) ? nullptr : m->item(id);
        if (!above || above->lvl < node->lvl)
            break;
        if (above->lvl > node->lvl)
            continue;
        const bool counted = !above->skipLabel && !isBlankItem(id, above);
        if (counted)
            ++count;
        if (above->restartSequence)
            break;
    }
    return count;
}

int LarkOutlineView::labelRecordIndex(int level) const
{
    return std::max(0, int(std::min<qsizetype>(m_outlineLabels.size(), level)) - 1);
}

QString LarkOutlineView::labelPart(const OutlineLabelLevel &r, int number) const
{
    QString part = isNoneText(r.prefix) ? QStringLiteral(" ") : r.prefix;
    if (!r.text.isEmpty())
        part += r.label.isEmpty() ? r.text : r.text + QLatin1Char(' ');
    if (!r.label.isEmpty())
        part += formatLabelNumber(r.label, number);
    part += isNoneText(r.suffix) ? QStringLiteral(" ") : r.suffix;
    return part;
}

QString LarkOutlineView::outlineLabelFor(LarkGid gid) const
{
    const LarkModel *m = model();
    const LarkNode *node = m ? m->item(gid) : nullptr;
    if (m_outlineLabels.isEmpty() || !node || node->skipLabel || isBlankItem(gid, node))
        return QString();
    const OutlineLabelLevel &own = m_outlineLabels.at(labelRecordIndex(node->lvl));
    if (own.label.isEmpty() && own.text.isEmpty())
        return QString();
    if (!own.cumulative || node->lvl <= 1)
        return labelPart(own, labelSequenceNumber(gid)) + QLatin1Char(' ');

    // The chain up to the top item, each item once.
    QVarLengthArray<const LarkNode *, 16> chain;
    for (const LarkNode *x = node; x; x = x->par != 0 ? m->item(x->par) : nullptr) {
        if (std::find(chain.cbegin(), chain.cend(), x) != chain.cend() || chain.size() >= 1024)
            break;
        chain.append(x);
    }
    QString label;
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        const OutlineLabelLevel &r = m_outlineLabels.at(labelRecordIndex((*it)->lvl));
        if (!r.label.isEmpty() || !r.text.isEmpty())
            label += labelPart(r, labelSequenceNumber((*it)->gid));
    }
    return label + QLatin1Char(' ');
}
