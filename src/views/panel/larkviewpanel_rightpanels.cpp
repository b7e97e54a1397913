// The right side of a panel: the vertical splitter of the panels opened there
// (other notepads, the notes, a second calendar and phone book), how notepad
// panels open, follow the notepad list and close, and how the shared cell
// editor is kept out of a panel that goes away.

#include "views/panel/larkviewpanel.h"

#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/window/notepadgrid.h"

#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const kNotepadIndex = "larkNotepadIndex";
const char *const kRightSide = "larkRightSideOrganizer";
const QString NotebookName = QStringLiteral("Notebook");

int notepadIndexProperty(const QObject *view)
{
    bool ok = false;
    const int index = view->property(kNotepadIndex).toInt(&ok);
    return ok ? index : -1;
}

bool isInside(const QWidget *widget, const QWidget *owner)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w == owner)
            return true;
    return false;
}

int visibleWidgets(const QSplitter *splitter)
{
    int n = 0;
    for (int i = 0; i < splitter->count(); ++i)
        if (!splitter->widget(i)->isHidden())
            ++n;
    return n;
}

} // namespace

// ---- the splitters ---------------------------------------------------------------------------

void LarkViewPanel::ensureRightPanelSplitter()
{
    if (m_rightPanelSplitter)
        return;
    m_rightPanelSplitter = new QSplitter(Qt::Vertical, m_viewSplitter);
    m_rightPanelSplitter->setObjectName(QStringLiteral("rightPanelSplitter"));
    m_rightPanelSplitter->setChildrenCollapsible(false);
    styleSplitter(m_rightPanelSplitter, -1, -1);
    m_viewSplitter->addWidget(m_rightPanelSplitter);
    styleSplitter(m_viewSplitter, -1, -1);
}

void LarkViewPanel::showRightSidePanel(QWidget *panel)
{
    if (!panel)
        return;
    ensureRightPanelSplitter();
    if (m_rightPanelSplitter->indexOf(panel) < 0)
        m_rightPanelSplitter->addWidget(panel);
    panel->show();
    syncAddedViewSplitterOrientation();
}

void LarkViewPanel::resizeAddViewSplitter()
{
    // An empty right side takes no room.
    if (m_rightPanelSplitter)
        m_rightPanelSplitter->setVisible(visibleWidgets(m_rightPanelSplitter) > 0);
    // The numbers are proportions: the splitter scales them to its size.
    if (m_viewSplitter->count() >= 2)
        m_viewSplitter->setSizes(QList<int>(m_viewSplitter->count(), 49));
    if (m_rightPanelSplitter && m_rightPanelSplitter->count() > 0) {
        const int n = visibleWidgets(m_rightPanelSplitter);
        const int each = n <= 1 ? 100 : std::max(1, 100 / n - 1);
        QList<int> sizes;
        for (int i = 0; i < m_rightPanelSplitter->count(); ++i)
            sizes.append(m_rightPanelSplitter->widget(i)->isHidden() ? 0 : each);
        m_rightPanelSplitter->setSizes(sizes);
    }
}

void LarkViewPanel::syncAddedViewSplitterOrientation()
{
    if (m_viewSplitter->orientation() != Qt::Horizontal)
        m_viewSplitter->setOrientation(Qt::Horizontal);
    if (m_rightPanelSplitter && m_rightPanelSplitter->orientation() != Qt::Vertical)
        m_rightPanelSplitter->setOrientation(Qt::Vertical);
    // The calendar paired with a phone book (or the reverse) sits beside the
    // view while it is the only pane; with other panes it goes to the top of
    // the right side so that the view keeps half the width.
    if (isPairedPanelVisible()) {
        const int panes = 1 + visiblePaneCount();
        if (panes < 2 || !m_rightPanelSplitter) {
            if (m_viewSplitter->indexOf(m_pairedPanel) != 1)
                m_viewSplitter->insertWidget(1, m_pairedPanel);
        } else if (m_rightPanelSplitter->indexOf(m_pairedPanel) != 0) {
            m_rightPanelSplitter->insertWidget(0, m_pairedPanel);
        }
        m_pairedPanel->show();
    }
    resizeAddViewSplitter();
}

// ---- the cell editor and panels that go -------------------------------------------------------

void LarkViewPanel::rescueCellEditorFrom(QWidget *owner)
{
    if (!owner || !m_cellEditor || !m_mainView)
        return;
    QWidget *holder = m_cellEditor->parentWidget();
    if (!isInside(holder, owner))
        return;
    // What was typed is written, not dropped: closing a pane is no reason to
    // lose an edit.
    if (m_cellEditor->isEditing())
        commitEditorWithoutReopen(qobject_cast<LarkGridCore *>(holder));
    if (m_cellEditor->isEditing())
        m_cellEditor->cancelEdit();
    m_cellEditor->hide();
    m_cellEditor->setParent(m_mainView);
}

// ---- notepads on the right --------------------------------------------------------------------

void LarkViewPanel::addRightNotepadPanel(int notepadIndex)
{
    LarkNotepadHost *host = notepadHost();
    LarkNotepad *notepad = host ? host->hostOpenNotepad(notepadIndex) : nullptr;
    if (!notepad)
        return;
    const int at = int(m_rightNotepadIndexes.indexOf(notepadIndex));
    QWidget *container = nullptr;
    LarkOutlineView *view = nullptr;
    LarkOutlineView *createdView = nullptr;
    if (at < 0) {
        ensureRightPanelSplitter();
        container = makeSidePane(QStringLiteral("rightNotepadPanel"));
        view = new LarkOutlineView(container);
        view->setObjectName(QStringLiteral("rightNotepadView"));
        // Its rows are built once, with the notepad's folders and columns,
        // not first for the whole model it is given.
        view->beginUpdate();
        createdView = view;
        static_cast<QVBoxLayout *>(container->layout())->addWidget(view, 1);
        setupOutlineView(view, [view](LarkNotepadHost *) { return notepadIndexProperty(view); });
        view->setOpenEditorCommit([this, view] {
            if (!m_cellEditor->isEditing() || m_cellEditor->parentWidget() != view)
                return false;
            m_cellEditor->commit(true);
            return true;
        });
        // Answers the user as the notepad's own view does, menus included.
        OutlineViewWiring wiring;
        wiring.folderDrops = true;
        wiring.autoOpen = true;
        wiring.contextMenu = true;
        wireOutlineView(view, wiring);
        m_rightNotepadPanels.append(container);
        m_rightNotepadViews.append(view);
        m_rightNotepadIndexes.append(notepadIndex);
    } else {
        container = m_rightNotepadPanels.at(at);
        view = m_rightNotepadViews.at(at);
    }
    view->setProperty(kNotepadIndex, notepadIndex);
    view->setProperty(kRightSide, true);
    applyNotepadToView(view, *notepad, true);
    if (createdView)
        createdView->endUpdate();
    showRightSidePanel(container);
}

void LarkViewPanel::applyNotepadToView(LarkOutlineView *view, const LarkNotepad &notepad, bool rightSide)
{
    if (!view)
        return;
    // One row build for the whole notepad, not one per setting.
    view->beginUpdate();
    view->setHeaderTitle(rightSide ? QString() : notepad.name);
    view->setShowAllWithoutFolder(notepad.name == NotebookName);
    view->setViewFolders(QList<LarkGid>(notepad.folderGids.cbegin(), notepad.folderGids.cend()));
    if (!notepad.columns.isEmpty())
        applyNotepadColumns(view, notepad);
    applyNotepadSort(view, notepad);
    applyNotepadColors(view, notepad, true);
    view->requestRefresh();
    view->endUpdate();
    view->update();
}

void LarkViewPanel::remapRightNotepadPanels(const QHash<int, int> *map)
{
    // Backwards, so that closing one keeps the positions not yet visited.
    for (int k = int(m_rightNotepadIndexes.size()) - 1; k >= 0; --k) {
        const int now = map ? map->value(m_rightNotepadIndexes.at(k), -1) : -1;
        if (now >= 0) {
            m_rightNotepadIndexes[k] = now;
            m_rightNotepadViews.at(k)->setProperty(kNotepadIndex, now);
        } else {
            closeRightNotepadPanelAt(k);
        }
    }
}

void LarkViewPanel::closeRightNotepadPanelFor(int notepadIndex)
{
    closeRightNotepadPanelAt(int(m_rightNotepadIndexes.indexOf(notepadIndex)));
}

void LarkViewPanel::closeLastRightNotepadPanel()
{
    closeRightNotepadPanelAt(int(m_rightNotepadIndexes.size()) - 1);
}

void LarkViewPanel::closeRightNotepadPanelAt(int position)
{
    if (position < 0 || position >= m_rightNotepadPanels.size())
        return;
    QWidget *container = m_rightNotepadPanels.takeAt(position);
    LarkOutlineView *view = m_rightNotepadViews.takeAt(position);
    m_rightNotepadIndexes.removeAt(position);
    rescueCellEditorFrom(container);
    if (view->hasFocus())
        m_mainView->setFocus(Qt::OtherFocusReason);
    // The close may come from the view's own key or mouse handling: it goes
    // when control is back in the event loop.
    container->hide();
    container->setParent(nullptr);
    container->deleteLater();
    syncAddedViewSplitterOrientation();
}
