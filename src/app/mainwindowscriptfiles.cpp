#include "app/mainwindowscripthost.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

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

bool anyScriptRunning()
{
    for (LarkDocument *document : LarkDocument::liveDocuments()) {
        if (document->scriptEngine.isBusy())
            return true;
    }
    return false;
}

// Closes the sub-window once no evaluation of any document runs: closing
// the script's own document while its Lua state is still inside the call
// would free the state under the script, and its close rules could not run.
void closeWhenIdle(QPointer<QMdiSubWindow> sub)
{
    QTimer::singleShot(anyScriptRunning() ? 20 : 0, [sub] {
        if (!sub)
            return;
        if (anyScriptRunning()) {
            closeWhenIdle(sub);
            return;
        }
        sub->close();
    });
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
    m_window->dispatchCommand(commandIdByName(QStringLiteral("FI_NEW")));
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
        if (sub->widget() == active)
            closeWhenIdle(sub);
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
