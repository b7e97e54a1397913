#include "views/filewindow/larkfilewindow.h"

#include "storage/larkdocument.h"
#include "storage/scriptidle.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larknotepadbar.h"
#include "views/window/notepadgrid.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QSignalBlocker>

// What scripts need of the window beyond the notepads: a close that waits
// for the document's running script, and the notepad changes they made.
//
// Scripts change the notepad lists in memory while they run; once no script
// runs, the window shows the changes and keeps them. A new notepad only
// needs its tab (its panel is built when the tab is first shown), so this
// costs the save and the bar, not a build of the outline.

bool LarkFileWindow::showChangedNotepads(const QSet<int> &columnsChanged)
{
    if (!m_document || !m_document->isOpen())
        return true;
    const bool saved = saveNotepads();
    const bool hadTabs = m_bar->count() > 0;
    m_bar->setTabs(m_openNotepads);
    for (int i = 0; i < m_openNotepads.size(); ++i) {
        if (columnsChanged.contains(m_openNotepads.at(i).id))
            showNotepadColumns(i);
    }
    // A window without tabs showed its stand-in panel; its first notepad
    // takes over now, with the bar.
    if (!hadTabs && !m_openNotepads.isEmpty())
        selectTab(0);
    else
        m_bar->update();
    return saved;
}

void LarkFileWindow::showNotepadColumns(int index)
{
    LarkViewPanel *panel = panelAt(index);
    auto *view = panel ? qobject_cast<LarkOutlineView *>(panel->currentView()) : nullptr;
    if (!view)
        return;
    const LarkNotepad &notepad = m_openNotepads.at(index);
    if (!notepad.columns.isEmpty()) {
        LarkViewPanel::applyNotepadColumns(view, notepad);
    } else if (view->folderColumnsShown()) {
        view->setColumns(buildGridColumns(notepad)); // the item column alone
    } else {
        // The folder columns are hidden: the item column alone is also what
        // the view shows when they come back.
        const QSignalBlocker quiet(view);
        view->setFolderColumnsShown(true);
        view->setColumns(buildGridColumns(notepad));
        view->setFolderColumnsShown(false);
    }
    view->refresh();
    view->update();
}

bool LarkFileWindow::closeLaterWhileScriptRuns(QCloseEvent *event)
{
    if (!m_document || !m_document->scriptEngine.isBusy())
        return false;
    if (!event) {
        whenNoScriptRuns(this, [this] {
            if (m_document->isOpen())
                closeFile();
        });
        return true;
    }
    // The window stays until then, and with it the document it owns; what
    // closes later is the frame the user closed, the sub-window when there
    // is one.
    event->ignore();
    QWidget *closing = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!closing)
        closing = this;
    whenNoScriptRuns(closing, [closing] { closing->close(); });
    return true;
}
