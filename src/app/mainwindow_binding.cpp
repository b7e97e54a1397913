#include "app/mainwindow.h"

#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/calendar/calendaroptions.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

// The main window follows the document window that is active: when another one (or
// another notepad of it) becomes active, the main window binds to its view panel, so
// that what the user does inside a document (renaming a folder in its folder window,
// asking for the toolbar) reaches the menus and commands.
//
// Every panel that was ever bound stays connected. A handler that writes acts on the
// document of the panel that sent the signal, never on whichever document is active
// when the signal arrives.

namespace {

constexpr int kFolderWriteFailedMs = 5000;

// Drops every connection of one signal of the sender to the receiver, then makes the
// one wanted: binding a panel twice never doubles a connection.
template <typename Sender, typename Signal, typename Fn>
void rebind(Sender *sender, Signal signal, MainWindow *receiver, Fn &&fn)
{
    QObject::disconnect(sender, signal, receiver, nullptr);
    QObject::connect(sender, signal, receiver, std::forward<Fn>(fn));
}

} // namespace

LarkViewPanel *MainWindow::boundViewPanel() const
{
    return m_boundViewPanel.data();
}

LarkViewPanel *MainWindow::activeViewPanel()
{
    LarkFileWindow *window = activeFileWindow();
    return window ? window->currentViewPanel() : nullptr;
}

void MainWindow::forEachViewPanel(const std::function<void(LarkViewPanel *)> &fn) const
{
    for (LarkFileWindow *window : fileWindows())
        forEachViewPanelOf(window, fn);
}

void MainWindow::forEachViewPanelOf(const LarkFileWindow *window, const std::function<void(LarkViewPanel *)> &fn)
{
    if (!window)
        return;
    for (LarkViewPanel *panel : window->panels())
        if (panel)
            fn(panel);
}

LarkFileWindow *MainWindow::fileWindowOfPanel(const LarkViewPanel *panel) const
{
    for (QWidget *w = panel ? panel->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *window = qobject_cast<LarkFileWindow *>(w))
            return window;
    return nullptr;
}

void MainWindow::onSubWindowActivated(QMdiSubWindow *sub)
{
    updateTitle();
    activateTaskbarTab(sub);
    if (sub && sub == m_handledSubWindow) {
        updateDocumentActions();
        scheduleMenuStateRefresh();
        return;
    }
    m_handledSubWindow = sub;
    if (LarkFileWindow *window = fileWindowOf(sub)) {
        // A document just opened or brought forward takes the keyboard in its
        // outline, not on its tab bar.
        window->focusCurrentView();
        m_boundViewPanel = nullptr;
        LarkViewPanel *panel = window->currentViewPanel();
        bindActiveViewPanel(panel);
        if (panel && panel->panelMode() == PanelPhonebook && m_options.phnUseCalendar)
            panel->setCalendarPhonebookPaired(true);
        else if (panel && panel->panelMode() == PanelCalendar && m_options.calUsePhoneBook)
            panel->setPhonebookCalendarPaired(true);

        rebind(window, &LarkFileWindow::viewAboutToChange, this, [this](LarkViewPanel *leaving) {
            if (!leaving)
                return;
            if (leaving->panelMode() == PanelCalendar && m_options.calUsePhoneBook)
                leaving->setPhonebookCalendarPaired(false);
            else if (leaving->panelMode() == PanelPhonebook && m_options.phnUseCalendar)
                leaving->setCalendarPhonebookPaired(false);
        });
        const int position = window->notepadPosition();
        for (const auto &[id, value] : {std::pair{CommandIds::VI_NPTAB_BOT, 0}, {CommandIds::VI_NPTAB_TOP, 1},
                                                  {CommandIds::VI_NPTAB_SIDE, 2}})
            if (QAction *action = commandAction(id))
                action->setChecked(value == position);

        const QPointer<LarkFileWindow> guarded(window);
        rebind(window, &LarkFileWindow::activeViewChanged, this, [this, guarded](LarkViewPanel *panel) {
            bindActiveViewPanel(panel);
            // A notepad switch inside one document window: only that window's own
            // switch counts, and only while it is the active one.
            if (guarded && guarded == activeFileWindow())
                refreshActiveNotepad(QStringLiteral("active notepad changed"), true, true);
            updateTitle();
            syncTaskbarTabs();
            updateCalendarPhoneMenus();
            scheduleMenuStateRefresh();
        });
    }
    rebuildFolderMenu();
    updateDocumentActions();
    updateCalendarPhoneMenus();
    scheduleMenuStateRefresh();
}

void MainWindow::bindActiveViewPanel(LarkViewPanel *panel)
{
    if (!panel || panel == m_boundViewPanel)
        return;
    m_boundViewPanel = panel;
    if (LarkDocument *document = panel->document())
        rebind(document, &LarkDocument::dataChanged, this, [this] { refreshDirtyTitle(); });

    // The status bar takes the settings again, as at start.
    applyStatusBarOptions();
    m_statusBar->setLanguage(m_options.language);

    // The folder window's rows follow the model already; they are rebuilt only when
    // a tooltip suffix changed.
    if (LarkFolderTree *tree = panel->folderTree())
        applyFolderTreeTooltips(tree);
    connectPanelSignals(panel);
    applyCalendarBinding(panel);
    connectFolderTreeSignals(panel);
    connectFolderCommandSignals(panel);
    connectContextMenuSignals(panel);
    updateCalendarPhoneMenus();
}

void MainWindow::connectPanelSignals(LarkViewPanel *panel)
{
    const QPointer<LarkViewPanel> guarded(panel);
    rebind(panel, &LarkViewPanel::folderPanelClosed, this, [this] {
        if (QAction *action = commandAction(CommandIds::VI_FOLDERWND))
            action->setChecked(false);
    });
    rebind(panel, &LarkViewPanel::toggleFolderWindowRequested, this, [this] { onViewFolderWindow(); });
    rebind(panel, &LarkViewPanel::toggleToolbarRequested, this, [this] { onToggleToolbar(); });
    rebind(panel, &LarkViewPanel::folderTypeChanged, this,
           [this, guarded](LarkGid gid, int type) { onPanelFolderTypeChanged(guarded, gid, type); });
    rebind(panel, &LarkViewPanel::showFolderColumnAdded, this,
           [this, guarded](LarkGid gid) { onShowFolderColumnAdded(guarded, gid); });
    rebind(panel, &LarkViewPanel::viewFolderRequested, this,
           [this, guarded](LarkGid gid) { onViewFolderRequested(guarded, gid); });
    rebind(panel, &LarkViewPanel::statusHintChanged, this, [this](const QString &text) { m_statusBar->setHintText(text); });
    rebind(panel, &LarkViewPanel::folderPanelWidthChanged, this, [this](int width) {
        m_options.folderListWidth = width;
        saveOptions();
    });
    // The Column menu for the column under the pointer, or for the focused view's
    // current column.
    rebind(panel, &LarkViewPanel::columnTitleMenuRequested, this, [this, guarded](QPoint pos) {
        LarkGridCore *view = guarded ? guarded->focusedView() : nullptr;
        popupColumnMenu(view, view ? view->currentColumn() : -1, pos);
    });
    // The acting view's current item and selection decide menu states.
    if (LarkGridCore *view = panel->currentView()) {
        rebind(view, &LarkGridCore::itemSelected, this, [this](LarkGid) { scheduleMenuStateRefresh(); });
        const QPointer<LarkGridCore> guardedView(view);
        rebind(view, &LarkGridCore::columnTitleClicked, this, [this, guardedView](QPoint pos, int column) {
            if (guardedView)
                popupColumnMenu(guardedView, column, pos);
        });
    }
}

void MainWindow::applyCalendarBinding(LarkViewPanel *panel)
{
    for (LarkCalendarView *calendar : {panel->calendarView(), panel->rightCalendarView()}) {
        if (!calendar)
            continue;
        calendar->holidayEngine = m_holidayEngine;
        initCalendarOptions(*calendar, m_options);
        calendar->refreshDayHeaderHolidayContext();
        calendar->update();
    }
}

void MainWindow::connectFolderTreeSignals(LarkViewPanel *panel)
{
    LarkFolderTree *tree = panel->folderTree();
    if (!tree)
        return;
    const QPointer<LarkViewPanel> guarded(panel);
    rebind(tree, &LarkFolderTree::contextMenuRequested, this, [guarded](const QPoint &pos, LarkGid) {
        if (guarded)
            guarded->execFolderMenu(pos);
    });
    rebind(tree, &LarkFolderTree::folderRenamed, this,
           [this, guarded](LarkGid gid, const QString &name) { onFolderTreeRenamed(guarded, gid, name); });
    rebind(tree, &LarkFolderTree::folderAdded, this, [this, guarded](LarkGid gid) { onFolderTreeAdded(guarded, gid); });
    rebind(tree, &LarkFolderTree::foldersRelinked, this, [this, guarded] { onFoldersRelinked(guarded); });
}

// ---- folder changes made in a folder window ---------------------------------------------

QString MainWindow::folderWriteFailedText()
{
    return tr("The folder change could not be saved; the folders are as they were.");
}

void MainWindow::afterFolderWrite(LarkFileWindow *window, bool ok)
{
    if (!ok) {
        // The model follows the file again, and every panel shows that.
        restoreFoldersFromFile(*window->document());
        showStatusMessage(folderWriteFailedText(), kFolderWriteFailedMs);
    }
    window->reloadAllPanels();
    if (window == activeFileWindow())
        rebuildFolderMenu();
}

void MainWindow::onFolderTreeRenamed(LarkViewPanel *panel, LarkGid gid, const QString &name)
{
    LarkFileWindow *window = fileWindowOfPanel(panel);
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen())
        return;
    // The folder's row follows the record the folder window renamed (a
    // window with edits of its own has written it already).
    LarkEdit edit(*document, LarkEdit::KeepsUndo);
    const bool ok = edit.rewriteFolder(gid) && edit.commit();
    if (ok)
        window->renameNotepad(gid, name);
    afterFolderWrite(window, ok);
}

void MainWindow::onFolderTreeAdded(LarkViewPanel *panel, LarkGid gid)
{
    LarkFileWindow *window = fileWindowOfPanel(panel);
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen() || !document->model().folder(gid))
        return;
    // The folder window made the folder as an edit of its document.
    afterFolderWrite(window, true);
}

void MainWindow::onFoldersRelinked(LarkViewPanel *panel)
{
    LarkFileWindow *window = fileWindowOfPanel(panel);
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen())
        return;
    // The folder window moved the folders as an edit of its document.
    afterFolderWrite(window, true);
}

void MainWindow::onPanelFolderTypeChanged(LarkViewPanel *panel, LarkGid gid, int type)
{
    LarkFileWindow *window = fileWindowOfPanel(panel);
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen())
        return;
    const LarkFolder *folder = document->model().folder(gid);
    if (!folder)
        return;
    LarkFolder retyped = *folder;
    retyped.type = quint8(type);
    afterFolderWrite(window, document->updateFolder(retyped));
}

void MainWindow::onShowFolderColumnAdded(LarkViewPanel *panel, LarkGid gid)
{
    LarkFileWindow *window = fileWindowOfPanel(panel);
    if (!window || !panel)
        return;
    LarkNotepad *notepad = panel->notepadIdentity(panel->focusedView());
    if (!notepad)
        return;
    for (const NotepadColumn &column : std::as_const(notepad->columns))
        if (column.folderGid == gid)
            return;
    NotepadColumn column;
    column.folderGid = gid;
    column.widthPx = 100;
    notepad->columns.append(column);
    window->saveNotepads();
}

void MainWindow::onViewFolderRequested(LarkViewPanel *panel, LarkGid gid)
{
    LarkFileWindow *window = fileWindowOfPanel(panel);
    if (!window)
        return;
    window->selectNotepadByName(QStringLiteral("Scratch"));
    LarkViewPanel *current = window->currentViewPanel();
    if (!current)
        return;
    current->setViewFolder(gid);
}

void MainWindow::refreshActiveNotepad(const QString &reason, bool refreshView, bool syncTree)
{
    // The reason only names the occasion for whoever reads a trace.
    Q_UNUSED(reason);
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    const LarkNotepad *notepad = window ? window->openNotepadAt(window->currentNotepadIndex()) : nullptr;
    if (!panel || !notepad || !window->document())
        return;
    if (panel->panelMode() == PanelNotepad || panel->panelMode() == PanelNotepadAlt) {
        const QList<LarkGid> folders(notepad->folderGids.cbegin(), notepad->folderGids.cend());
        if (folders != panel->viewFolders())
            panel->setViewFolders(folders);
    }
    if (refreshView)
        if (LarkGridCore *view = panel->currentView())
            view->update();
    if (syncTree)
        panel->syncFolderTree();
    panel->updateStatusHint();
}
