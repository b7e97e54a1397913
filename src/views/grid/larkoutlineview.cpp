#include "views/grid/larkoutlineview.h"

#include "model/larkmodel.h"
#include "model/larknode.h"

#include <QScrollBar>
#include <QStringList>
#include <QVariant>

LarkOutlineView::LarkOutlineView(QWidget *parent) : LarkGridCore(parent) {}

LarkOutlineView::~LarkOutlineView() = default;

int LarkOutlineView::trailingEmptyItemCount() const
{
    return m_outlineMode == OutlineNotepad ? 20 : -1;
}

bool LarkOutlineView::isFolderHeaderRow(int row) const
{
    return rowId(row) == kFolderHeaderRowId && row < rowCount();
}

void LarkOutlineView::currentItemChanged(LarkGid, int)
{
    m_currentHeaderFolder = 0;
}

void LarkOutlineView::rowsRebuilt()
{
    // A sorted build's record of its sections goes with the rows it gave.
    keepSortedRowsOfBuild();
    // The label column is measured from the labels, so they come first. A
    // splice that moved only rows whose labels stay leaves both as they are;
    // another one numbers and measures what it changed.
    const RowSplice *splice = rowSpliceBeingFinished();
    m_labelsKeptThroughSplice = m_keepLabelsForSplice && splice;
    if (m_labelsKeptThroughSplice) {
        // Items that traded rows trade their widths in the tally.
        if (m_labelTallyValid && !tallyLabelWidths(splice, {}))
            dropLabelTally();
    } else if (!splice || !updateLabelsForSplice(*splice)) {
        // Rows built afresh are numbered afresh, and the label column is
        // measured by building the tally with them where it applies: the
        // first edit after an open or a switch then keeps it as the later
        // ones do, instead of building it itself.
        rebuildRowLabels();
        if (!tallyLabelWidths(nullptr, {})) {
            dropLabelTally();
            updateLabelColumnWidth();
        }
    }
    m_splicedOut.clear();
    m_splicedOutIds.clear();
    m_splicedOutNumbers.clear();
    m_splicedOutKnown = false;
    m_labelTallyTouched.clear();
    rebuildFolderItemNames();
    // The status line's count of rows with text, from the records the build
    // took: a look-up of each row's item afterwards would cost more than the
    // build's own walk.
    if (!splice && m_rowNodes.size() == std::size_t(m_rowIds.size())) {
        int texts = 0;
        for (qsizetype r = 0; r < m_rowIds.size(); ++r) {
            const LarkRowId id = m_rowIds.at(r);
            if (id == kFolderHeaderRowId || isSentinelRowId(id))
                continue;
            const LarkNode *node = rowNode(r);
            texts += node && !node->text.isEmpty() ? 1 : 0;
        }
        setTextItemRowCount(texts);
    }
    // The records taken during the build describe the model as it is now
    // only; the next change may move them.
    m_rowNodes = {};
    m_indexLive = false;
    // The facts stay for the next update in place, which trusts them for the
    // rows its edit did not touch.
    m_factsLive = false;
}

// ---- folders, mode and date ------------------------------------------------------------

void LarkOutlineView::setViewFolders(const QList<LarkGid> &folders)
{
    if (folders == m_viewFolders && folders.value(0, 0) == m_primaryFolder)
        return;
    resetHeaderDrag();
    m_viewFolders = folders;
    m_primaryFolder = folders.value(0, 0);
    resetPosition();
    requestRefresh();
}

void LarkOutlineView::setViewFolder(LarkGid folder)
{
    const bool same = folder == 0 ? m_viewFolders.isEmpty()
                                  : m_viewFolders.size() == 1 && m_viewFolders.first() == folder;
    if (same)
        return;
    m_primaryFolder = folder;
    m_viewFolders = folder == 0 ? QList<LarkGid>() : QList<LarkGid>{folder};
    resetPosition();
    requestRefresh();
}

QString LarkOutlineView::rowHeightContext() const
{
    // Where item text starts decides where it wraps.
    return LarkGridCore::rowHeightContext() + QLatin1Char('/') + QString::number(m_labelColumnWidth)
           + QLatin1Char('/') + QString::number(levelIndentWidth()) + QLatin1Char('/') + QString::number(m_outlineMode);
}

void LarkOutlineView::setOutlineMode(LarkOutlineMode mode)
{
    if (mode == m_outlineMode)
        return;
    m_outlineMode = mode;
    updateLabelColumnWidth();
    requestRelayout();
}

void LarkOutlineView::setViewDate(const QDate &date)
{
    if (date == m_viewDate && !m_viewDateEnd.isValid())
        return;
    m_viewDate = date;
    m_viewDateEnd = QDate();
    m_dayHeaderDates.clear();
    requestRefresh();
}

void LarkOutlineView::setViewDateRange(const QDate &start, const QDate &end)
{
    if (start == m_viewDate && end == m_viewDateEnd)
        return;
    m_viewDate = start;
    m_viewDateEnd = end;
    m_dayHeaderDates.clear();
    requestRefresh();
}

void LarkOutlineView::setCollapsedFolders(const QSet<LarkGid> &folders)
{
    if (folders == m_collapsedFolders)
        return;
    m_collapsedFolders = folders;
    requestRefresh();
}

void LarkOutlineView::setHoistedItems(const QSet<LarkGid> &items, bool active)
{
    m_hoistedItems = items;
    m_hoistActive = active;
    requestRefresh();
}

void LarkOutlineView::setHideBlankItems(bool on)
{
    if (on == m_hideBlankItems)
        return;
    m_hideBlankItems = on;
    requestRefresh();
}

void LarkOutlineView::setItemFullText(LarkGid gid, bool full)
{
    if (full == m_fullTextItems.contains(gid))
        return;
    if (full)
        m_fullTextItems.insert(gid);
    else
        m_fullTextItems.remove(gid);
    // Only the item's own row changes, unless blank rows are hidden, where
    // the flag decides whether the row is shown at all.
    if (m_hideBlankItems) {
        rebuildRowLabels();
        requestRelayout();
        return;
    }
    invalidateItemRow(gid);
    update();
}

void LarkOutlineView::setSortColumn(LarkGid folder, int mode)
{
    if (mode < 0 || mode >= 3)
        mode = 0;
    if (mode == 0)
        folder = 0;
    if (folder == m_sortFolder && mode == m_sortMode)
        return;
    const LarkGid previousFolder = m_sortFolder;
    const int previousMode = m_sortMode;
    m_sortFolder = folder;
    m_sortMode = mode;
    // The other direction on the same folder reorders the kept rows.
    if (resortRowsInPlace(previousFolder, previousMode))
        return;
    requestRefresh();
}

void LarkOutlineView::setShowAllWithoutFolder(bool on)
{
    if (on == m_showAllWithoutFolder)
        return;
    m_showAllWithoutFolder = on;
    if (m_viewFolders.isEmpty())
        requestRefresh();
}

void LarkOutlineView::setEditingItem(LarkGid gid)
{
    if (gid == m_editingItem)
        return;
    // The numbering does not depend on which item is edited.
    m_editingItem = gid;
    update();
}

// ---- filters -------------------------------------------------------------------------------

namespace {

// In the phone book the current item follows the filter: the first shown item.
void selectFirstShownContact(LarkOutlineView *view)
{
    if (!view->model())
        return;
    for (int r = 0; r < view->rowCount(); ++r) {
        const LarkRowId id = view->rowId(r);
        if (!isSentinelRowId(id) && view->model()->item(id)) {
            view->setCurrentItem(id);
            return;
        }
    }
    view->clearSelection();
}

} // namespace

void LarkOutlineView::setFilterCriteria(const QList<FilterLine> &lines, bool matchAll)
{
    m_filterCriteria = lines;
    m_rowPredicate = nullptr;
    if (!matchAll) {
        for (FilterLine &line : m_filterCriteria)
            line.connector = 1;
    }
    m_filterActive = !m_filterCriteria.isEmpty();
    filterInstalled();
}

void LarkOutlineView::setPredicateFilter(std::function<bool(LarkGid)> predicate)
{
    m_filterCriteria.clear();
    m_rowPredicate = std::move(predicate);
    m_filterActive = bool(m_rowPredicate);
    filterInstalled();
}

void LarkOutlineView::filterInstalled()
{
    // A filter set by hand is no longer the saved filter the header shows.
    setAppliedSavedFilterId(0);
    if (isPhonebookMode()) {
        if (m_filterActive) {
            m_quickFilterText.clear();
            m_keptContacts.clear();
        }
        invalidateMatchingContacts(false);
    }
    filterStateChanged();
}

void LarkOutlineView::filterStateChanged()
{
    setFilteredMark(m_filterActive);
    update();
    requestRefresh();
    if (isPhonebookMode())
        selectFirstShownContact(this);
}

void LarkOutlineView::setFilterActive(bool on)
{
    if (on == m_filterActive)
        return;
    m_filterActive = on;
    filterStateChanged();
}

void LarkOutlineView::clearFilters()
{
    m_filterCriteria.clear();
    m_rowPredicate = nullptr;
    m_filterActive = false;
    invalidateMatchingContacts(true);
    filterStateChanged();
}

void LarkOutlineView::setQuickFilterText(const QString &text)
{
    m_quickFilterText = text.toUpper();
    invalidateMatchingContacts(true);
    verticalScrollBar()->setValue(0);
    requestRefresh();
    if (isPhonebookMode())
        selectFirstShownContact(this);
}

void LarkOutlineView::addQuickFilterMatch(LarkGid gid)
{
    if (!isPhonebookMode() || !model() || gid == 0)
        return;
    if (const LarkGid top = model()->topLevelAncestor(gid))
        m_keptContacts.insert(top);
}

void LarkOutlineView::invalidateMatchingContacts(bool alsoKept)
{
    if (alsoKept)
        m_keptContacts.clear();
    m_matchingContacts.clear();
    m_matchingContactsValid = false;
}

void LarkOutlineView::setMatchList(const QList<LarkGid> &gids, LarkGid focus)
{
    m_phoneMatchList.clear();
    QSet<LarkGid> seen;
    for (LarkGid g : gids) {
        if (g != 0 && model() && model()->item(g) && !seen.contains(g)) {
            seen.insert(g);
            m_phoneMatchList.append(g);
        }
    }
    // The focus item takes the search-match highlight (an open editor's too);
    // a list without one clears it, so no earlier match stays marked.
    setSearchMatchGid(focus);
    update();
}

void LarkOutlineView::setDeleteBatchRequestedGids(const QList<LarkGid> &gids)
{
    static const char *const batch = "_lkDeleteBatchRequestedGids";
    static const char *const phoneBatch = "_lkPhoneDeleteBatchRequestedGids";
    if (gids.size() < 2) {
        setProperty(batch, QVariant());
        setProperty(phoneBatch, QVariant());
        return;
    }
    QStringList texts;
    texts.reserve(gids.size());
    for (LarkGid g : gids)
        texts.append(QString::number(g));
    setProperty(batch, texts);
    setProperty(phoneBatch, isPhonebookMode() ? QVariant(texts) : QVariant());
}

qsizetype LarkOutlineView::perRowStateBytes() const
{
    qsizetype bytes = m_rowInfo.capacity() * qsizetype(sizeof(RowInfo))
        + m_rowNumbers.capacity() * qsizetype(sizeof(qint32));
    // Hash entries: key, value and about one control byte per slot at half load.
    bytes += m_labelTexts.capacity() * qsizetype(sizeof(LarkRowId) + sizeof(QString) + 2);
    for (auto it = m_labelTexts.cbegin(); it != m_labelTexts.cend(); ++it)
        bytes += (it.value().capacity() + 1) * 2 + 16;
    bytes += (m_headerRowFolders.capacity() + m_headerLabelItems.capacity()) * qsizetype(sizeof(int) + sizeof(LarkGid) + 2);
    bytes += qsizetype(m_index.order.capacity() * sizeof(LarkGid) + m_index.nodes.capacity() * sizeof(void *)
                       + m_index.parentPos.capacity() * sizeof(int) + m_index.childStart.capacity() * sizeof(int)
                       + m_index.childList.capacity() * sizeof(int) + m_index.levels.capacity()
                       + m_index.flags.capacity())
        + m_index.position.bytes() + qsizetype(m_rowNodes.capacity() * sizeof(void *))
        + qsizetype(m_rowFacts.capacity() * sizeof(RowFacts));
    for (const std::vector<quint16> &advances : m_numberAdvance)
        bytes += qsizetype(advances.capacity() * sizeof(quint16));
    bytes += sectionRowsBytes(); // what several sections keep for updates in place
    return bytes;
}
