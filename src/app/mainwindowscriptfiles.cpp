#include "app/mainwindowscripthost.h"

#include "app/mainwindow.h"
#include "commands/commandids.h"
#include "commands/commandtable.h"
#include "storage/larkdocument.h"
#include "storage/scriptidle.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larknotepadbar.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>

#include <algorithm>

// What scripts reach of the main window's file windows.

namespace {

// The sub-windows that show a document, in the order they were made.
QList<QMdiSubWindow *> fileSubWindows(MainWindow *window)
{
    QList<QMdiSubWindow *> subs;
    if (!window || !window->mdiArea())
        return subs;
    for (QMdiSubWindow *sub : window->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (qobject_cast<LarkFileWindow *>(sub->widget()))
            subs.append(sub);
    }
    return subs;
}

// The notepad lists scripts changed in a file window, shown and saved once
// no script runs: at the end of the evaluation, from the event loop, so that
// no panel is rebuilt under the code that started the rule. The ids are
// those of the notepads whose columns changed.
struct PendingNotepads
{
    QPointer<LarkFileWindow> window;
    QSet<int> columnsChanged;
};

QList<PendingNotepads> &pendingNotepads()
{
    static QList<PendingNotepads> pending;
    return pending;
}

void notepadsChanged(LarkFileWindow *window, std::optional<int> columnsOfId = std::nullopt)
{
    QList<PendingNotepads> &pending = pendingNotepads();
    pending.removeIf([](const PendingNotepads &p) { return !p.window; });
    auto it = std::find_if(pending.begin(), pending.end(), [window](const PendingNotepads &p) {
        return p.window == window;
    });
    if (it == pending.end()) {
        pending.append(PendingNotepads{window, {}});
        it = pending.end() - 1;
        whenNoScriptRuns(window, [window] {
            QList<PendingNotepads> &list = pendingNotepads();
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (list.at(i).window == window) {
                    const QSet<int> columns = list.takeAt(i).columnsChanged;
                    window->showChangedNotepads(columns);
                    return;
                }
            }
        });
    }
    if (columnsOfId)
        it->columnsChanged.insert(*columnsOfId);
}

} // namespace

QStringList MainWindowScriptHost::scriptFileTitles()
{
    QStringList titles;
    for (QMdiSubWindow *sub : fileSubWindows(m_window))
        titles.append(sub->windowTitle());
    return titles;
}

bool MainWindowScriptHost::openScriptFile(const QString &path)
{
    if (!m_window)
        return false;
    m_window->openFile(path);
    return true;
}

bool MainWindowScriptHost::newScriptFile()
{
    if (!m_window)
        return false;
    m_window->dispatchCommand(CommandIds::FI_NEW);
    return true;
}

bool MainWindowScriptHost::changeScriptFile(const QString &text)
{
    for (QMdiSubWindow *sub : fileSubWindows(m_window)) {
        if (sub->windowTitle().contains(text, Qt::CaseInsensitive)) {
            m_window->mdiArea()->setActiveSubWindow(sub);
            return true;
        }
    }
    return false;
}

bool MainWindowScriptHost::closeActiveScriptFile()
{
    LarkFileWindow *active = m_window ? m_window->activeFileWindow() : nullptr;
    if (!active)
        return false;
    for (QMdiSubWindow *sub : fileSubWindows(m_window)) {
        // Closing the script's own document while its Lua state is still
        // inside the call would free the state under the script, and its
        // close rules could not run: the window closes once no script runs.
        if (sub->widget() == active)
            whenNoScriptRuns(sub, [sub] { sub->close(); });
    }
    return true;
}

std::optional<int> MainWindowScriptHost::activeNotepadIndex()
{
    LarkFileWindow *active = m_window ? m_window->activeFileWindow() : nullptr;
    if (!active)
        return std::nullopt;
    return active->currentNotepadIndex();
}

QStringList MainWindowScriptHost::activeNotepadNames()
{
    LarkFileWindow *active = m_window ? m_window->activeFileWindow() : nullptr;
    QStringList names;
    if (active) {
        for (int i = 0; i < int(active->openNotepads().size()); ++i)
            names.append(active->notepadName(i));
    }
    return names;
}

namespace {

// The top-level items a notepad's outline shows, in row order. A notepad
// whose tab was never shown gets its panel first, and a panel in the
// background is brought up to date, so a script reads what the tab shows.
QList<quint64> shownTopLevelItems(LarkFileWindow *window, int index)
{
    LarkViewPanel *panel = window->ensurePanel(index);
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    const LarkModel *model = view ? view->model() : nullptr;
    if (!model)
        return {};
    if (panel != window->currentViewPanel())
        view->refresh();
    QList<quint64> gids;
    QSet<LarkGid> seen;
    for (int row = 0; row < view->rowCount(); ++row) {
        const LarkRowId id = view->rowId(row);
        if (isSentinelRowId(id))
            continue;
        const LarkNode *node = model->item(LarkGid(id));
        if (node && node->par == 0 && !seen.contains(node->gid)) {
            seen.insert(node->gid);
            gids.append(node->gid);
        }
    }
    return gids;
}

} // namespace

std::optional<ScriptNotepadLists> MainWindowScriptHost::activeNotepadLists(int index)
{
    LarkFileWindow *active = m_window ? m_window->activeFileWindow() : nullptr;
    const LarkNotepad *notepad = active ? active->openNotepadAt(index) : nullptr;
    if (!notepad)
        return std::nullopt;
    ScriptNotepadLists lists;
    lists.columns.reserve(notepad->columns.size());
    for (const NotepadColumn &column : notepad->columns)
        lists.columns.append(column.folderGid);
    lists.folders = notepad->folderGids;
    lists.topLevelItems = shownTopLevelItems(active, index);
    return lists;
}

int MainWindowScriptHost::createActiveNotepad(const QString &name)
{
    LarkFileWindow *active = m_window ? m_window->activeFileWindow() : nullptr;
    if (!active)
        return -1;
    const int index = active->appendNotepad(name);
    // The tab shows at once, so that a dialog the script opens next shows
    // over it; only the bar changes, nothing under the script's caller. A
    // window without tabs waits for the end, when its first notepad is shown.
    if (active->notepadBar()->count() > 0)
        active->notepadBar()->setTabs(active->openNotepads());
    notepadsChanged(active);
    return index;
}

void MainWindowScriptHost::addActiveNotepadColumn(int index, LarkGid folder)
{
    LarkFileWindow *active = m_window ? m_window->activeFileWindow() : nullptr;
    LarkNotepad *notepad = active ? active->openNotepadAt(index) : nullptr;
    if (!notepad || notepad->hasColumn(folder))
        return;
    // Width 0 is the view's standard width, and stays so in the file.
    notepad->insertColumn(int(notepad->columns.size()), folder, 0, true, 0, 0, false, 0, 0, QDate(), QDate(),
                          QColor());
    notepadsChanged(active, notepad->id);
}

void MainWindowScriptHost::removeActiveNotepadColumns(int index, LarkGid folder)
{
    LarkFileWindow *active = m_window ? m_window->activeFileWindow() : nullptr;
    LarkNotepad *notepad = active ? active->openNotepadAt(index) : nullptr;
    if (!notepad || !notepad->hasColumn(folder))
        return;
    notepad->columns.removeIf([folder](const NotepadColumn &column) { return column.folderGid == folder; });
    notepadsChanged(active, notepad->id);
}

bool MainWindowScriptHost::showItemInActiveView(LarkGid item)
{
    LarkFileWindow *active = m_window ? m_window->activeFileWindow() : nullptr;
    LarkViewPanel *panel = active ? active->panelAt(active->currentNotepadIndex()) : nullptr;
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (!view)
        return false;
    view->setCurrentItem(item);
    return true;
}
