// The buttons that the first folder header carries while the view has no tab
// above it to name it: close, accept, Hilite and Filter, and its title.

#include "views/grid/larkoutlineview.h"

#include <QMouseEvent>

bool LarkOutlineView::pressHeaderBand(QMouseEvent *event, const HitInfo &hit, QPoint pos)
{
    if (!m_headerButtonsShown || event->button() != Qt::LeftButton || !hit.valid || !hit.onFolderHeader)
        return false;
    if (!m_headerCloseRect.isNull() && m_headerCloseRect.contains(pos)) {
        LarkGid folder = m_headerRowFolders.value(hit.row);
        if (folder == 0)
            folder = m_primaryFolder;
        if (folder != 0)
            emit headerCloseClicked(folder);
        return true;
    }
    if (!m_headerAcceptRect.isNull() && m_headerAcceptRect.contains(pos)) {
        emit headerAcceptClicked();
        return true;
    }
    if (!m_headerHiliteRect.isNull() && m_headerHiliteRect.contains(pos)) {
        m_hiliteOn = !m_hiliteOn;
        emit headerHiliteToggled(m_hiliteOn);
        update();
        return true;
    }
    if (!m_headerFilterRect.isNull() && m_headerFilterRect.contains(pos)) {
        m_filterOn = !m_filterOn;
        emit headerFilterToggled(m_filterOn);
        update();
        return true;
    }
    if (m_headerTitleRect.isValid() && m_headerTitleRect.contains(pos)) {
        emit headerTitleClicked();
        // The title still starts a rename or a section drag as any header does.
        return false;
    }
    return false;
}
