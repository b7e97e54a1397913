#include "views/panel/larkviewpanel.h"

#include "storage/larkdocument.h"
#include "views/grid/larkoutlineview.h"

#include <QSet>

namespace {

// Marks a view as connected for one kind of handler; false when it was already.
bool wireOnce(QObject *view, const char *property)
{
    if (!view || view->property(property).toBool())
        return false;
    view->setProperty(property, true);
    return true;
}

} // namespace

void LarkViewPanel::wireCollapsePersistence(LarkOutlineView *view)
{
    if (!wireOnce(view, "_lkCollapsePersistenceWired"))
        return;
    connect(view, &LarkOutlineView::itemCollapseChanged, this,
            [this, view](LarkGid gid, bool collapsed) { onItemCollapseChanged(view, gid, collapsed); });
}

// The view has flipped the item's flag in the model already; the file follows
// at once so that the outline opens the same way next time.
void LarkViewPanel::onItemCollapseChanged(LarkOutlineView *view, LarkGid gid, bool collapsed)
{
    if (!m_document)
        return;
    LarkNode *node = m_document->model.mutableItem(gid);
    if (!node)
        return;
    if (!m_document->db.updateItemExtFlags(gid, node->extFlags())) {
        node->collapsed = !collapsed;
        view->refreshItems({gid});
        emit statusMessage(tr("Could not save the collapse state. The item is shown as before."), 5000);
        return;
    }
    // The view that collapsed the item shows it already: the announcement is
    // for the other views, so it leaves this panel's count of unshown changes
    // as it was (a phone book shows the outline in a second view as well).
    const int unshown = m_changesSinceRefresh;
    emit m_document->dataChanged();
    if (view == m_mainView && m_panelMode != PanelPhonebook)
        m_changesSinceRefresh = unshown;
}

void LarkViewPanel::onItemsMovedToFolder(LarkOutlineView *view, LarkGid sourceFolder, LarkGid targetFolder,
                                         const QList<LarkGid> &items, LarkGid insertAfter)
{
    if (!m_document || !view || items.isEmpty() || sourceFolder == targetFolder)
        return;
    if (!m_document->moveItemsToFolder(sourceFolder, targetFolder, items, insertAfter))
        return;
    view->refresh();
    view->update();
    emit m_document->dataChanged();
}

void LarkViewPanel::onItemsLinkedToFolder(LarkOutlineView *view, LarkGid targetFolder, const QList<LarkGid> &items,
                                          LarkGid targetItem, LarkGid sourceFolder)
{
    Q_UNUSED(targetItem);
    Q_UNUSED(sourceFolder);
    if (!m_document || targetFolder == 0 || items.isEmpty())
        return;
    // A dropped item whose ancestor is dropped too takes the folder through it.
    const LarkModel &model = m_document->model;
    const QSet<LarkGid> dropped(items.cbegin(), items.cend());
    QList<LarkGid> outermost;
    for (LarkGid gid : items) {
        const LarkNode *node = model.item(gid);
        if (!node || outermost.contains(gid))
            continue;
        bool underDropped = false;
        QSet<LarkGid> seen;
        for (LarkGid up = node->par; up != 0 && !seen.contains(up); up = model.item(up) ? model.item(up)->par : 0) {
            seen.insert(up);
            if (dropped.contains(up)) {
                underDropped = true;
                break;
            }
        }
        if (!underDropped)
            outermost.append(gid);
    }
    if (outermost.isEmpty() || !m_document->assignItemsToFolder(targetFolder, outermost, false))
        return;
    if (view) {
        view->refresh();
        if (view->rowOf(outermost.first()) >= 0)
            view->setCurrentItem(outermost.first());
        view->setFocus(Qt::OtherFocusReason);
        view->update();
    }
    emit m_document->dataChanged();
}
