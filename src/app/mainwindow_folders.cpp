#include "app/mainwindow.h"
#include "commands/commandids.h"

#include "app/dialogrenamefolder.h"
#include "model/larkmodel.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QPointer>
#include <QSet>

#include <memory>

// The folder commands: new, rename, delete and the home-folder column. A folder edit
// is written at once; each write is checked, and a refused one leaves the file and
// the model as they were and says so in the status bar.

namespace {

constexpr int kFolderWriteFailedMs = 5000;

// The folder of the folder-header row the view's cursor is on, 0 elsewhere.
LarkGid selectedHeaderFolder(const LarkGridCore *view)
{
    const auto *outline = qobject_cast<const LarkOutlineView *>(view);
    return outline ? outline->headerRowFolders().value(outline->currentRow(), 0) : 0;
}

LarkGid primaryFolderOf(const LarkGridCore *view)
{
    const auto *outline = qobject_cast<const LarkOutlineView *>(view);
    return outline ? outline->primaryFolder() : 0;
}

bool notepadShows(const LarkNotepad *notepad, LarkGid folder)
{
    return notepad && folder != 0 && notepad->folderGids.contains(quint64(folder));
}

// Takes every column and folder entry of the folder out of one notepad.
void dropFolderFromNotepad(LarkNotepad &notepad, LarkGid folder)
{
    for (qsizetype k = notepad.columns.size() - 1; k >= 0; --k)
        if (notepad.columns.at(k).folderGid == folder)
            notepad.columns.removeAt(k);
    notepad.folderGids.removeAll(quint64(folder));
}

} // namespace

QList<LarkNotepad> MainWindow::collectFileNotepads(LarkFileWindow *window)
{
    if (!window)
        return {};
    QList<LarkNotepad> all = window->allNotepads();
    for (const LarkNotepad &open : window->openNotepads()) {
        auto same = std::find_if(all.begin(), all.end(), [&open](const LarkNotepad &n) { return n.id == open.id; });
        if (same != all.end())
            *same = open;
        else
            all.append(open);
    }
    return all;
}

void MainWindow::onNewFolder()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkFolderTree *tree = panel ? panel->folderTree() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    if (!tree || !document)
        return;
    if (tree->currentFolder() == 0) {
        LarkGid anchor = primaryFolderOf(panel->currentView());
        if (anchor == 0)
            for (LarkGid gid : document->model().foldersInOutlineOrder())
                if (gid != document->model().rootFolderGid) {
                    anchor = gid;
                    break;
                }
        if (anchor == 0)
            return;
        tree->setCurrentFolder(anchor);
    }
    if (!panel->isFolderPanelVisible())
        panel->setFolderPanelVisible(true);
    if (!tree->isEditMode())
        tree->setEditMode(true);
    // The tree makes the record and reports it; the folderAdded handling writes it.
    tree->addFolder();
}

void MainWindow::renameFolder(LarkGid gid)
{
    askFolderNameIn(activeFileWindow(), gid);
}

void MainWindow::askFolderNameIn(LarkFileWindow *window, LarkGid gid)
{
    const LarkFolder *folder = window && window->document() ? window->document()->model().folder(gid) : nullptr;
    if (!folder)
        return;
    const QPointer<LarkFileWindow> guarded(window);
    DialogRenameFolder dialog(folder->name, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The window may have closed, or the folder gone, while the dialog was open.
    renameFolderInWindow(guarded, gid, dialog.newName());
}

void MainWindow::renameFolder(LarkGid gid, const QString &name)
{
    renameFolderInWindow(activeFileWindow(), gid, name);
}

void MainWindow::renameFolderInWindow(LarkFileWindow *window, LarkGid gid, const QString &name)
{
    LarkDocument *document = window ? window->document() : nullptr;
    const LarkFolder *folder = document && document->isOpen() ? document->model().folder(gid) : nullptr;
    if (!folder)
        return;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == folder->name)
        return;
    LarkFolder renamed = *folder;
    renamed.name = trimmed;
    if (!document->updateFolder(renamed)) {
        showStatusMessage(folderWriteFailedText(), kFolderWriteFailedMs);
        return;
    }
    window->renameNotepad(gid, trimmed);
    window->reloadAllPanels();
    if (window == activeFileWindow())
        rebuildFolderMenu();
}

void MainWindow::deleteFolder(LarkGid gid, bool ask, bool takeSnapshot)
{
    deleteFolderIn(activeFileWindow(), gid, ask, takeSnapshot);
}

bool MainWindow::deleteFolderIn(LarkFileWindow *window, LarkGid gid, bool ask, bool takeSnapshot)
{
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen())
        return false;
    // An inline rename of this folder is committed first, so its name is not lost
    // into a folder that is about to go.
    if (LarkViewPanel *panel = window->currentViewPanel())
        if (LarkFolderTree *tree = panel->folderTree(); tree && tree->renamingFolder() == gid)
            tree->finishRename(true);
    const LarkModel &model = document->model();
    const LarkFolder *folder = model.folder(gid);
    if (!folder || folder->system)
        return false;
    if (ask && !model.folderItems(gid).isEmpty()) {
        const int answer = DialogMessage::question(
            this, tr("Delete Folder"), tr("Delete Folder from all Views and Columns,\nand remove all Item assignments?"),
            DialogMessage::Ok | DialogMessage::Cancel);
        if (answer != DialogMessage::Ok)
            return false;
    }
    // The folder with its values, lists, choices, rules and notepad columns,
    // in one edit; with the snapshot the notepads come back with an undo. A
    // run over several folders takes one snapshot before the first.
    const QList<LarkNotepad> notepads = takeSnapshot ? collectFileNotepads(window) : QList<LarkNotepad>();
    std::unique_ptr<LarkEdit> edit = takeSnapshot ? std::make_unique<LarkEdit>(*document, notepads)
                                                  : std::make_unique<LarkEdit>(*document, LarkEdit::KeepsUndo);
    if (!edit->removeFolder(gid) || !edit->commit()) {
        showStatusMessage(folderWriteFailedText(), kFolderWriteFailedMs);
        return false;
    }
    edit.reset();

    // The notepads drop the folder in memory; the file lost its rows above.
    QList<LarkNotepad> all = window->allNotepads();
    for (LarkNotepad &notepad : all)
        dropFolderFromNotepad(notepad, gid);
    window->setAllNotepads(all);
    for (int k = 0; k < window->openNotepads().size(); ++k)
        if (LarkNotepad *open = window->openNotepadAt(k))
            dropFolderFromNotepad(*open, gid);
    // The file lost the notepads' rows for the folder with the folder itself, so a
    // refused save here leaves nothing that names it; the notepads say so in the log.
    window->saveNotepads();
    for (LarkViewPanel *panel : window->panels()) {
        if (!panel)
            continue;
        // Every grid of the panel loses the folder's columns, side views too.
        panel->removeFolderFromViews(gid);
        if (!panel->viewFolders().contains(gid))
            continue;
        QList<LarkGid> shown = panel->viewFolders();
        shown.removeAll(gid);
        panel->setViewFolders(shown);
    }
    window->reloadAllPanels();
    if (window == activeFileWindow())
        rebuildFolderMenu();
    return true;
}

void MainWindow::onRemoveFolder()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    if (!panel || !document)
        return;
    LarkGridCore *view = panel->focusedView() ? panel->focusedView() : panel->currentView();
    const int tab = window->currentNotepadIndex();
    const LarkNotepad *notepad = tab >= 0 && tab < window->openNotepads().size() ? window->openNotepadAt(tab) : nullptr;
    LarkFolderTree *tree = panel->folderTree();
    const LarkGid header = selectedHeaderFolder(view);
    const LarkGid treeCurrent = tree ? tree->currentFolder() : 0;

    // A folder the notepad shows only leaves the notepad; nothing is deleted.
    for (LarkGid shown : {header, treeCurrent}) {
        if (notepadShows(notepad, shown)) {
            removeFolderFromView(shown);
            return;
        }
    }

    QList<LarkGid> candidates = tree ? tree->selectedFolderGids() : QList<LarkGid>();
    LarkGid focus = header ? header : treeCurrent ? treeCurrent : primaryFolderOf(view);
    if (focus != 0 && !candidates.contains(focus))
        candidates.prepend(focus);

    QList<LarkGid> kept;
    QSet<LarkGid> seen;
    bool anyAssigned = false;
    for (LarkGid gid : std::as_const(candidates)) {
        if (gid == 0 || seen.contains(gid))
            continue;
        seen.insert(gid);
        const LarkFolder *folder = document->model().folder(gid);
        if (!folder || folder->system)
            continue;
        kept.append(gid);
        anyAssigned = anyAssigned || !document->model().folderItems(gid).isEmpty();
    }
    if (kept.isEmpty())
        return;
    if (kept.size() == 1) {
        deleteFolderIn(window, kept.first(), true, true);
        return;
    }
    const QString text = anyAssigned
                             ? tr("Delete %1 folders from all Views and Columns,\nand remove all Item assignments?")
                             : tr("Delete %1 folders from all Views and Columns?");
    if (DialogMessage::question(this, tr("Delete Folders"), text.arg(kept.size()), DialogMessage::Ok | DialogMessage::Cancel)
        != DialogMessage::Ok)
        return;
    // One edit with one snapshot, so one Undo brings every folder of the
    // selection back; the folders go one by one inside it.
    const QList<LarkNotepad> notepads = collectFileNotepads(window);
    LarkEdit all(*document, notepads);
    for (LarkGid gid : std::as_const(kept))
        if (!deleteFolderIn(window, gid, false, false))
            return;
    if (!all.commit())
        showStatusMessage(folderWriteFailedText(), kFolderWriteFailedMs);
}

void MainWindow::onFolderDeleteRequested(LarkGid gid)
{
    folderDeleteRequestedIn(activeFileWindow(), gid);
}

void MainWindow::folderDeleteRequestedIn(LarkFileWindow *window, LarkGid gid)
{
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkFolderTree *tree = panel ? panel->folderTree() : nullptr;
    if (tree && tree->selectedFolderGids().size() >= 2 && window == activeFileWindow()) {
        onRemoveFolder();
        return;
    }
    deleteFolderIn(window, gid, true, true);
}

void MainWindow::onToggleHomeFolder()
{
    LarkViewPanel *panel = activeViewPanel();
    LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    if (!view)
        return;
    if (!view->folderColumnsShown())
        view->setFolderColumnsShown(true);
    QList<GridColumn> columns = view->columns();
    const auto home = std::find_if(columns.begin(), columns.end(),
                                   [](const GridColumn &c) { return c.folderGid == GridColumn::HomeFolderColumn; });
    const bool added = home == columns.end();
    if (added) {
        GridColumn column;
        column.folderGid = GridColumn::HomeFolderColumn;
        column.width = 120;
        column.textFlags = int(Qt::AlignLeft | Qt::AlignVCenter);
        columns.append(column);
    } else {
        columns.erase(home);
    }
    view->setColumns(columns);
    view->update();
    if (QAction *action = commandAction(CommandIds::CO_SHOWHOME))
        action->setChecked(added);
}

void MainWindow::connectFolderCommandSignals(LarkViewPanel *panel)
{
    // Each request acts on the document of the window that sent it.
    const QPointer<LarkViewPanel> guarded(panel);
    const auto windowOf = [this, guarded] { return guarded ? fileWindowOfPanel(guarded) : nullptr; };
    const auto reconnect = [this](auto *sender, auto signal, auto fn) {
        QObject::disconnect(sender, signal, this, nullptr);
        QObject::connect(sender, signal, this, fn);
    };
    reconnect(panel, &LarkViewPanel::newFolderRequested, [this] { onNewFolder(); });
    reconnect(panel, &LarkViewPanel::folderRenameCommitted,
              [this, windowOf](LarkGid gid, const QString &name) { renameFolderInWindow(windowOf(), gid, name); });
    reconnect(panel, &LarkViewPanel::folderDeleteRequested,
              [this, windowOf](LarkGid gid) { folderDeleteRequestedIn(windowOf(), gid); });
    reconnect(panel, &LarkViewPanel::folderPropertiesRequested,
              [this, windowOf](LarkGid gid) { editFolderProperties(windowOf(), gid); });
    reconnect(panel, &LarkViewPanel::folderMergeRequested,
              [this, windowOf](LarkGid gid) { transferFolderValuesIn(windowOf(), gid); });
    reconnect(panel, &LarkViewPanel::addFoldersToViewRequested,
              [this](LarkGid gid, int index) { addFolderToView(gid, index); });
    reconnect(panel, &LarkViewPanel::removeFolderFromViewRequested,
              [this](LarkGid gid) { removeFolderFromView(gid); });
    if (LarkFolderTree *tree = panel->folderTree()) {
        reconnect(tree, &LarkFolderTree::renameRequested,
                  [this, windowOf](LarkGid gid) { askFolderNameIn(windowOf(), gid); });
        reconnect(tree, &LarkFolderTree::deleteRequested,
                  [this, windowOf](LarkGid gid) { folderDeleteRequestedIn(windowOf(), gid); });
        reconnect(tree, &LarkFolderTree::folderRemoveFromViewDropped,
                  [this](LarkGid gid) { removeFolderFromView(gid); });
        reconnect(tree, &LarkFolderTree::folderDeleted,
                  [this, windowOf](LarkGid gid) { deleteFolderIn(windowOf(), gid, false, true); });
    }
}

void MainWindow::registerFolderCommandRows()
{
    m_dispatcher.setRow(CommandIds::ED_REMOVEFLDR, [this] { onRemoveFolder(); });
    m_dispatcher.setRow(CommandIds::CO_SHOWHOME, [this] { onToggleHomeFolder(); });
}
