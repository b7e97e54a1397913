/*
 * Creates, manages and copies notepads, and changes which folders the current notepad shows. The
 * handlers start from the active window and give up quietly when it has no open document. A change
 * to the current notepad's folders keeps one order: edit folderGids, save the notepads, hand the
 * list to the panel, and only then trim blank items, because the trimming reads the folders back
 * from the notepad. A notepad pointer belongs to the window's list, so it is looked up again once
 * a modal dialog has run.
 */
#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "model/larkchange.h"
#include "model/larkmodel.h"
#include "platform/fileidentity.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/dialogcopynotepads.h"
#include "views/filewindow/dialogeditnotepad.h"
#include "views/filewindow/dialognewnotepad.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/larkrowid.h"
#include "views/panel/larkviewpanel.h"
#include "views/panel/outlinehelpers.h"
#include "views/window/dialogfolderpicker.h"
#include "views/window/larkfoldertree.h"
#include "views/window/notepadgrid.h"
#include "widgets/dialogmanagelist.h"
#include "widgets/dialogmessage.h"

#include <QFileInfo>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>

// The View menu's notepad commands: new, manage, copy and the notepad's folders,
// and the requests of the view panels to add a folder to the current notepad or
// take one out of it.

namespace {

constexpr LarkGid kTopFolder = 2;
constexpr int kTextFolderType = 3;

// The match is by name and ignores case. Notepads with these names are left out of the count that
// picks a default tab colour, so they do not use up a turn in the cycle of four.
bool isCalendarOrPhoneBook(const QString &name)
{
    return name.compare(QLatin1String("Calendar"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("PhoneBook"), Qt::CaseInsensitive) == 0;
}

// onManageNotepads clears the visible flag of notepads with these names, whatever their check box
// says.
bool isNeverATab(const QString &name)
{
    return name.compare(QLatin1String("Appointments"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("Tickler"), Qt::CaseInsensitive) == 0;
}

// A result other than null also proves that window is not null. Callers rely on this: they test
// just the document and then use the window.
LarkDocument *openDocumentOf(LarkFileWindow *window)
{
    LarkDocument *document = window ? window->document() : nullptr;
    return document && document->isOpen() ? document : nullptr;
}

// The current notepad of the window, null when the tab index is out of range.
LarkNotepad *currentNotepadOf(LarkFileWindow *window)
{
    return window ? window->openNotepadAt(window->currentNotepadIndex()) : nullptr;
}

// A folder of the document with this name, ignoring case; 0 for none.
LarkGid folderNamed(const LarkModel &model, const QString &name)
{
    // When several folders share the name, the first one in the iteration order of the model's
    // folders is returned.
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
        if (it.value().name.compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return 0;
}

// A Text folder as the last child of the top folder, as one edit that keeps
// the undo; 0 when the file refused it.
LarkGid createNotepadFolder(LarkDocument &document, const QString &name)
{
    LarkEdit edit(document, LarkEdit::KeepsUndo);
    const LarkGid gid = edit.createSubFolder(kTopFolder, name, kTextFolderType);
    // The commit runs only if the folder was created, and a failed commit also gives 0. A caller
    // that gets an id can therefore count on the folder being part of a committed edit.
    return gid != 0 && edit.commit() ? gid : 0;
}

// Renames a folder in the file and the model; false leaves both.
bool renameFolderIn(LarkDocument &document, LarkGid gid, const QString &name)
{
    const LarkFolder *folder = document.model().folder(gid);
    if (!folder)
        return false;
    // The new name goes into a copy, so the model's own folder keeps its old name until
    // updateFolder takes the record. The other fields travel along as they were.
    LarkFolder renamed = *folder;
    renamed.name = name;
    return document.updateFolder(renamed);
}

// The views added to a panel through View > Add View to Window name the
// notepads they show by their position among the visible notepads.
QList<int> addedViewNotepadIndexes(const LarkViewPanel *panel)
{
    QList<int> indexes;
    if (!panel)
        return indexes;
    for (const QVariant &v : panel->property("addedViewNotepadIndexes").toList())
        indexes.append(v.toInt());
    return indexes;
}

// Tells whether a panel shows the notepad as an added view. The index counts through the whole
// list, hidden notepads included, while panels remember positions among the visible ones, so it
// has to be converted first. A hidden notepad or an index out of range gives false.
bool isOpenAsAddedView(const LarkFileWindow *window, const QList<LarkNotepad> &all, int index)
{
    if (index < 0 || index >= all.size() || !all.at(index).visible)
        return false;
    int position = 0;
    // Counts the visible notepads in front of this one. With a list of visible, hidden, visible,
    // index 2 becomes position 1.
    for (int i = 0; i < index; ++i)
        position += all.at(i).visible ? 1 : 0;
    for (const LarkViewPanel *panel : window->panels())
        if (addedViewNotepadIndexes(panel).contains(position))
            return true;
    return false;
}

} // namespace

void MainWindow::registerNotepadCommandRows()
{
    registerCommandRow(CommandIds::VI_NPAD_NEW, [this] { onNewNotepad(); });
    registerCommandRow(CommandIds::VI_NPAD_MANAGE, [this] { onManageNotepads(); });
    registerCommandRow(CommandIds::VI_NPAD_COPY, [this] { onCopyNotepad(); });
    registerCommandRow(CommandIds::VI_CHOOSEFLD, [this] { onChooseNotepadFolders(); });
}

void MainWindow::wireNotepadRequests(LarkFileWindow *window)
{
    // The window is the context, not the main window: binding a window drops
    // the main window's own connections to its activeViewChanged, and the
    // tidying on every tab change must outlive that.
    connect(window, &LarkFileWindow::activeViewChanged, window, [this](LarkViewPanel *panel) {
        if (!panel)
            return;
        // Each panel's requests are connected once, whenever it is first shown.
        connect(panel, &LarkViewPanel::addFoldersToViewRequested, this, &MainWindow::addFolderToView,
                Qt::UniqueConnection);
        // This code runs on every change of the active view. UniqueConnection refuses a connection
        // that already exists; without it, a second visit to a panel would make one request run
        // its slot twice. It works for pointers to member functions, not for lambdas, so the slots
        // have to stay methods.
        connect(panel, &LarkViewPanel::removeFolderFromViewRequested, this, &MainWindow::removeFolderFromView,
                Qt::UniqueConnection);
        if (LarkFolderTree *tree = panel->folderTree())
            connect(tree, &LarkFolderTree::folderRemoveFromViewDropped, this, &MainWindow::removeFolderFromView,
                    Qt::UniqueConnection);
        // The first flag leaves notepads with one or two folders alone on a mere tab change. For
        // them the call returns before it reaches the view, so the second flag has no effect there
        // either.
        trimTrailingEmptyItems(true, true);
    });
}

// Callers pass a count modulo 4 plus 1, which gives 1 to 4. Any other number falls back to the
// first colour.
QColor MainWindow::defaultTabColor(int number) const
{
    switch (number) {
    case 2:
        return m_options.tabColor2;
    case 3:
        return m_options.tabColor3;
    case 4:
        return m_options.tabColor4;
    default:
        return m_options.tabColor1;
    }
}

// ---- New Notepad -------------------------------------------------------------------------

void MainWindow::onNewNotepad()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    if (!document)
        return;

    QString proposed;
    // Finds the lowest number not in use among the open notepads, ignoring case. With "Notepad 1"
    // and "notepad 3" open, it proposes "Notepad 2".
    for (int d = 1;; ++d) {
        proposed = QStringLiteral("Notepad %1").arg(d);
        bool taken = false;
        for (const LarkNotepad &n : window->openNotepads())
            taken = taken || n.name.compare(proposed, Qt::CaseInsensitive) == 0;
        if (!taken)
            break;
    }

    DialogNewNotepad dialog(window, proposed, document->loadOutlineLabelSets(), this);
    if (dialog.exec() != QDialog::Accepted || dialog.name().isEmpty())
        return;
    const QString name = dialog.name();

    // Counted before the new notepad is added, so the first ordinary one gets colour 1. With five
    // already open, 5 % 4 + 1 picks colour 2.
    int ordinary = 0;
    for (const LarkNotepad &n : window->openNotepads())
        ordinary += isCalendarOrPhoneBook(n.name) ? 0 : 1;
    const QColor tabColor = defaultTabColor(ordinary % 4 + 1);

    // A folder that already has the notepad's name is reused instead of creating a second one.
    // This is settled before addNotepad, so a folder that cannot be created leaves no notepad
    // behind.
    LarkGid own = folderNamed(document->model(), name);
    if (own == 0) {
        own = createNotepadFolder(*document, name);
        if (own == 0) {
            DialogMessage::critical(this, tr("New Notepad"),
                                    tr("The folder of the new notepad could not be created. No notepad was added."));
            return;
        }
    }

    window->addNotepad(name, own, tabColor, dialog.labelSetId());
    if (!dialog.createNewFolder() && !dialog.chosenFolders().isEmpty()) {
        // The notepad's own folder stays first, and the chosen ones follow in their order without
        // repeats. With own folder 12 and 30, 12, 30 chosen, the list becomes 12, 30. The lookup
        // below counts on addNotepad having made the new notepad the current one.
        QList<quint64> folders{own};
        for (const LarkGid gid : dialog.chosenFolders())
            if (!folders.contains(gid))
                folders.append(gid);
        if (LarkNotepad *notepad = currentNotepadOf(window)) {
            notepad->folderGids = folders;
            window->saveNotepads();
            if (LarkViewPanel *panel = window->currentViewPanel())
                panel->setViewFolders(folders);
        }
    }
    window->reloadAllPanels();

    // Typing can start at once in the new notepad's first item.
    QTimer::singleShot(0, this, [this] {
        // The timer fires after this handler has returned to the event loop. The active window may
        // be another one by then, or none, so the window, panel, view and document are fetched
        // anew instead of being captured.
        LarkFileWindow *active = activeFileWindow();
        LarkViewPanel *panel = active ? active->currentViewPanel() : nullptr;
        LarkGridCore *view = panel ? panel->currentView() : nullptr;
        LarkDocument *doc = openDocumentOf(active);
        if (!view || !doc)
            return;
        view->setFocus(Qt::OtherFocusReason);
        // Stops at the first row that stands for a real item. Sentinel rows have no item behind
        // them and cannot become the current item here.
        for (int row = 0; row < view->rowCount(); ++row) {
            const LarkRowId id = view->rowId(row);
            if (!isSentinelRowId(id) && doc->model().item(id)) {
                view->setCurrentItem(id);
                return;
            }
        }
    });
}

// ---- Manage Named Notepads -----------------------------------------------------------------

void MainWindow::onManageNotepads()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    if (!document)
        return;

    // This list stays as it was and serves as the reference for the whole method. The dialog's
    // handlers change just the copy in work and the index list startIndex, so Cancel leaves the
    // window's notepads untouched.
    const QList<LarkNotepad> before = window->allNotepads();
    QStringList names;
    QList<bool> visible;
    QList<int> startIndex;
    QHash<int, QString> nameBefore;
    for (int i = 0; i < before.size(); ++i) {
        names.append(before.at(i).name);
        visible.append(before.at(i).visible);
        // Remembers where each row of work came from in the old list. For A, B, C it starts as 0,
        // 1, 2; moving C up one place makes it 0, 2, 1, and deleting A then leaves 2, 1. The old
        // panels are found again through it.
        startIndex.append(i);
        // Keyed by id, because both the name and the place in the list can change in the dialog.
        nameBefore.insert(before.at(i).id, before.at(i).name);
    }
    const QList<OutlineLabelSet> labelSets = document->loadOutlineLabelSets();
    QList<LarkNotepad> work = before;

    DialogManageList::Config config;
    config.title = tr("Manage Named Notepads");
    config.prompt = tr("Edit/Create Named Notepads");
    config.canRename = true;
    config.renameMaxLength = 60;
    config.canEdit = true;
    config.editOnDoubleClick = true;
    config.checkable = true;
    config.multiSelect = true;
    config.editSystemEntries = true;
    config.width = 310;
    config.height = 300;
    DialogManageList dialog(config, names, visible, this);

    QList<bool> system;
    QList<bool> undeletable;
    for (int i = 0; i < before.size(); ++i) {
        system.append(isSystemNotepadName(before.at(i).name));
        undeletable.append(isOpenAsAddedView(window, before, i));
    }
    dialog.setSystemFlags(system);
    dialog.setUndeletableFlags(undeletable);

    // The handlers capture local variables by reference. That holds because they are called while
    // the dialog is running inside this method, when those variables still exist.
    dialog.editHandler = [&](int row, const QString &rowName) -> QString {
        if (row < 0 || row >= work.size())
            return QString();
        LarkNotepad &notepad = work[row];
        QColor defaultColor;
        if (notepad.name.compare(QLatin1String("Calendar"), Qt::CaseInsensitive) == 0) {
            defaultColor = QColor(255, 255, 128);
        } else if (notepad.name.compare(QLatin1String("PhoneBook"), Qt::CaseInsensitive) == 0) {
            defaultColor = QColor(219, 244, 253);
        } else {
            // The default colour depends on the ordinary notepads above this row in the edited
            // order. With Calendar, PhoneBook and three others above it, the count is 3 and the
            // colour number is 3 % 4 + 1 = 4.
            int count = 0;
            for (int i = 0; i < row; ++i)
                count += isCalendarOrPhoneBook(work.at(i).name) ? 0 : 1;
            defaultColor = defaultTabColor(count % 4 + 1);
        }
        DialogEditNotepad edit(notepad, row, labelSets, defaultColor, window, &dialog);
        if (edit.exec() != QDialog::Accepted)
            return QString();
        notepad.visible = edit.isVisibleChecked();
        dialog.setEntryChecked(row, notepad.visible);
        notepad.outlineLabelSetId = edit.labelSetId();
        notepad.tabColor = edit.tabColor();
        notepad.bgColor = edit.backgroundColor();
        notepad.gridColor = edit.gridColor();
        notepad.labelBgColor = edit.labelAreaColor();
        notepad.labelLineColor = edit.verticalLineColor();
        const QString edited = edit.name();
        // A system notepad keeps its name, because it is recognised by nothing else, and an empty
        // entry keeps the old name too. The other settings made in the dialog are taken over in
        // either case.
        notepad.name = edited.isEmpty() || isSystemNotepadName(rowName) ? rowName : edited;
        return notepad.name;
    };
    dialog.moveHandler = [&](int from, int to) {
        if (from < 0 || to < 0 || from >= work.size() || to >= work.size())
            return;
        // Both lists must be swapped together. If startIndex fell behind, a notepad would later be
        // given the panel of another one.
        work.swapItemsAt(from, to);
        startIndex.swapItemsAt(from, to);
    };
    dialog.deleteHandler = [&](int row) {
        if (row < 0 || row >= work.size())
            return true;
        // This is a reference into work, valid only until removeAt below. Returning false from
        // this handler refuses the deletion.
        const QString &name = work.at(row).name;
        if (isSystemNotepadName(name)) {
            DialogMessage::information(
                &dialog, tr("Cannot Delete"),
                tr("%1 is a system notepad and cannot be deleted.\n\nTo stop showing it, use Edit and uncheck "
                   "\"Visible\".")
                    .arg(name));
            return false;
        }
        // The row is translated back to its old index, because the panels' stored positions refer
        // to the list as it was before the dialog. Looking it up in work would go wrong as soon as
        // a row had been moved or deleted.
        if (startIndex.at(row) >= 0 && isOpenAsAddedView(window, before, startIndex.at(row))) {
            DialogMessage::information(
                &dialog, tr("Cannot Delete"),
                tr("%1 is currently open through View > Add View to Window.\n\nRemove that added view before "
                   "deleting the notepad.")
                    .arg(name));
            return false;
        }
        work.removeAt(row);
        startIndex.removeAt(row);
        return true;
    };

    if (dialog.exec() != QDialog::Accepted)
        return;

    // The dialog's rows and work are taken to be in the same order here: the move and delete
    // handlers have kept work in step, so one index serves both.
    const QStringList finalNames = dialog.names();
    const QList<bool> checked = dialog.checkedFlags();
    for (int i = 0; i < work.size(); ++i) {
        work[i].visible = checked.value(i, work.at(i).visible);
        // Both names are tested because a name changed in the dialog's own list reaches the
        // notepad only in the later loop that builds the new lists.
        if (isNeverATab(work.at(i).name) || isNeverATab(finalNames.value(i)))
            work[i].visible = false;
    }

    // The panel of each notepad that had a tab, by its index in the old list.
    QHash<int, LarkViewPanel *> panelOfOld;
    {
        // Has to run before replaceNotepads, while tab numbers still match the old open notepads.
        // Tabs are matched to the old list by id, and a notepad that was hidden gets no entry.
        const QList<LarkNotepad> &open = window->openNotepads();
        for (int tab = 0; tab < open.size(); ++tab)
            for (int i = 0; i < before.size(); ++i)
                if (before.at(i).id == open.at(tab).id && before.at(i).visible)
                    panelOfOld.insert(i, window->panelAt(tab));
    }

    // The new open list and keptPanels grow together, one entry for each visible notepad, so equal
    // indexes belong together. A notepad that had no tab before, such as one just made visible,
    // gets a null panel.
    QList<LarkNotepad> newAll;
    QList<LarkNotepad> newOpen;
    QList<LarkViewPanel *> keptPanels;
    QSet<LarkViewPanel *> kept;
    for (int i = 0; i < work.size(); ++i) {
        LarkNotepad notepad = work.at(i);
        if (!finalNames.value(i).isEmpty())
            notepad.name = finalNames.at(i);
        newAll.append(notepad);
        if (!notepad.visible)
            continue;
        newOpen.append(notepad);
        LarkViewPanel *panel = panelOfOld.value(startIndex.value(i, -1), nullptr);
        keptPanels.append(panel);
        if (panel)
            kept.insert(panel);
    }
    // These panels no longer belong to a visible notepad. deleteLater postpones their destruction
    // until control is back in the event loop, so the pointers are still valid while
    // replaceNotepads changes the tabs.
    for (LarkViewPanel *panel : window->panels())
        if (panel && !kept.contains(panel))
            panel->deleteLater();

    window->setAllNotepads(newAll);
    window->replaceNotepads(newOpen, keptPanels);

    // A renamed notepad takes its folder of the old name along.
    for (const LarkNotepad &notepad : std::as_const(newAll)) {
        // A notepad whose id was not in the old list yields an empty name and is skipped. The
        // comparison is case-sensitive, so changing "notes" to "Notes" also renames the folder.
        const QString old = nameBefore.value(notepad.id);
        if (old.isEmpty() || notepad.name.isEmpty() || old == notepad.name)
            continue;
        // Renames at most one folder, the first in the notepad that bore its old name. The other
        // folders it shows keep their names, since they are not named after it.
        for (const quint64 gid : notepad.folderGids) {
            const LarkFolder *folder = document->model().folder(gid);
            if (folder && folder->name.compare(old, Qt::CaseInsensitive) == 0) {
                if (!renameFolderIn(*document, gid, notepad.name))
                    showStatusMessage(tr("The folder \"%1\" could not be renamed.").arg(folder->name), 5000);
                break;
            }
        }
    }
    window->reloadAllPanels();
}

// ---- Copy Notepad ---------------------------------------------------------------------------

void MainWindow::onCopyNotepad()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    if (!document || window->openNotepads().isEmpty())
        return;

    QStringList names;
    for (const LarkNotepad &n : window->openNotepads())
        names.append(n.name);
    DialogCopyNotepads dialog(names, m_recentFiles, this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedNotepads().isEmpty() || dialog.destination().isEmpty())
        return;
    const QString path = dialog.destination();

    // The window being copied from is tried first, so a copy within one file is recognised by
    // target being equal to window. Other windows are searched only when the paths differ.
    LarkFileWindow *target = nullptr;
    if (isSameFilePath(path, window->filePath())) {
        target = window;
    } else {
        for (LarkFileWindow *open : fileWindows()) {
            if (isSameFilePath(path, open->filePath())) {
                target = open;
                break;
            }
        }
    }
    if (!target || !openDocumentOf(target)) {
        DialogMessage::information(this, tr("Copy Notepad"),
                                   tr("The destination file must be open.\nPlease open \"%1\" first, then try again.")
                                       .arg(QFileInfo(path).fileName()));
        return;
    }

    QList<LarkNotepad> toCopy;
    // The dialog was given the names of the open notepads in tab order, so a selected row is also
    // a tab index. The notepads are copied by value.
    for (const int row : dialog.selectedNotepads())
        if (const LarkNotepad *n = window->openNotepadAt(row))
            toCopy.append(*n);
    // Open notepads come first and hidden ones after them, so the copy is told about the hidden
    // notepads of the target as well.
    QList<LarkNotepad> existing = target->openNotepads();
    for (const LarkNotepad &n : target->allNotepads())
        if (!n.visible)
            existing.append(n);

    // Within one file the items are already there: only the notepads are doubled.
    const bool items = dialog.copyItems() && target != window;
    if (!target->document()->copyNotepadsFrom(*document, toCopy, existing, target->nextNotepadId(), items)) {
        DialogMessage::critical(this, tr("Copy Notepad"), tr("The notepads could not be copied. No changes were saved."));
        return;
    }
    target->reloadFromDocument();
    // The reload has to come first, because the index of the last tab is taken from the reloaded
    // list.
    target->setCurrentNotepadIndex(int(target->openNotepads().size()) - 1);
}

// ---- the current notepad's folders ---------------------------------------------------------

void MainWindow::onChooseNotepadFolders()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    LarkNotepad *notepad = currentNotepadOf(window);
    if (!document || !notepad)
        return;
    DialogFolderPicker picker(&document->model(), notepadFolderPickerOptions(tr("Choose Notepad Folders")), this);
    // The picker starts with the notepad's present folders. They are assigned directly to its
    // field, so its list of selected folders is refreshed by hand before the dialog opens.
    picker.pickedFolders = QList<LarkGid>(notepad->folderGids.cbegin(), notepad->folderGids.cend());
    picker.refreshSelectedList();
    if (picker.exec() != QDialog::Accepted)
        return;
    // The dialog was modal: look the notepad up again.
    notepad = currentNotepadOf(window);
    if (!notepad)
        return;
    notepad->folderGids = QList<quint64>(picker.pickedFolders.cbegin(), picker.pickedFolders.cend());
    window->saveNotepads();
    if (LarkViewPanel *panel = window->currentViewPanel()) {
        panel->setViewFolders(picker.pickedFolders);
        if (!picker.pickedFolders.isEmpty())
            trimTrailingEmptyItems(false, true);
    }
}

// A negative position means that no place was asked for; the folder then goes after the last one
// that has content. Other positions are limited to the list: with three folders, 7 becomes 3 and
// the folder is appended. A folder the notepad already shows is ignored.
void MainWindow::addFolderToView(LarkGid folder, int position)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    LarkNotepad *notepad = currentNotepadOf(window);
    if (folder == 0 || !document || !notepad || notepad->folderGids.contains(folder))
        return;
    LarkViewPanel *panel = window->currentViewPanel();
    const int count = int(notepad->folderGids.size());
    int index = 0;
    if (position < 0) {
        const QList<LarkGid> folders(notepad->folderGids.cbegin(), notepad->folderGids.cend());
        index = countFoldersUpToLastContent(document, panel ? qobject_cast<LarkOutlineView *>(panel->currentView()) : nullptr,
                                            folders);
    } else {
        index = std::clamp(position, 0, count);
    }
    notepad->folderGids.insert(index, folder);
    const QList<LarkGid> folders(notepad->folderGids.cbegin(), notepad->folderGids.cend());
    window->saveNotepads();
    if (!panel)
        return;
    // The count was taken before the insertion, so an index equal to it means the new folder is
    // now the last one.
    const bool appended = index == count;
    panel->setViewFolders(folders);
    // A folder put between others must not push blank items into the sections
    // that follow it.
    if (!appended)
        panel->setProperty("_lkSuppressNextRefreshTrailingEmpties", true);
    else
        trimTrailingEmptyItems(false, true);
}

// Takes the folder out of the notepad's list and leaves the items' folder assignments as they are.
// The last remaining folder cannot be removed, so this command never leaves the notepad without
// one.
void MainWindow::removeFolderFromView(LarkGid folder)
{
    LarkFileWindow *window = activeFileWindow();
    LarkNotepad *notepad = currentNotepadOf(window);
    if (folder == 0 || !openDocumentOf(window) || !notepad || !notepad->folderGids.contains(folder)
        || notepad->folderGids.size() == 1)
        return;
    const int answer = DialogMessage::question(this, tr("Remove Folder..."),
                                               tr("Remove Folder from this View\n\nItems will remain assigned"),
                                               DialogMessage::Ok | DialogMessage::Cancel,
                                               QStringLiteral("notepad-remove-folder-from-view"));
    // A suppressed question answers Yes, which counts as OK.
    if (answer != DialogMessage::Ok && answer != DialogMessage::Yes)
        return;
    // The question may have kept the event loop running, so the pointer from before it is not used
    // again.
    notepad = currentNotepadOf(window);
    if (!notepad)
        return;
    notepad->folderGids.removeAll(folder);
    const QList<LarkGid> folders(notepad->folderGids.cbegin(), notepad->folderGids.cend());
    window->saveNotepads();
    if (LarkViewPanel *panel = window->currentViewPanel()) {
        panel->setViewFolders(folders);
        trimTrailingEmptyItems(false, true);
    }
}

// Deletes the blank items at the ends of the current notepad's folders and, when asked, has the
// panel provide blank rows for typing. With the first flag set, two folders return at once and
// three go on. Callers that have just changed folderGids must do so before this call, since the
// folders are read from the notepad here.
void MainWindow::trimTrailingEmptyItems(bool onlyWithMoreThanTwoFolders, bool ensureTrailingItems)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = openDocumentOf(window);
    LarkNotepad *notepad = currentNotepadOf(window);
    if (!document || !notepad)
        return;
    const qsizetype n = notepad->folderGids.size();
    if (n == 0 || (onlyWithMoreThanTwoFolders && n <= 2))
        return;
    LarkViewPanel *panel = window->currentViewPanel();
    if (!panel)
        return;
    const QList<LarkGid> folders(notepad->folderGids.cbegin(), notepad->folderGids.cend());
    auto *view = qobject_cast<LarkOutlineView *>(panel->currentView());
    if (!view)
        return;
    // A notepad switch has just built the rows of these folders: rebuilding
    // them again would cost a whole-outline pass on every tab change.
    if (panel->viewFolders() != folders) {
        panel->setViewFolders(folders);
        view->refresh();
    }
    const QList<LarkGid> blanks = collectTrailingEmptyItemsOfFolders(document, view, folders);
    // This has to be a copy. The deletion changes the document's model, and a reference would
    // leave LarkChange::between comparing that model with itself and finding no touched items.
    const LarkModel before = document->model();
    // With no blanks the deletion is not attempted, and if it fails the rows are not refreshed.
    // The step that provides rows for typing follows in either case.
    if (!blanks.isEmpty() && deleteBlankItemsKeepingUndo(document, blanks)) {
        // Only the rows of the deleted blanks and their neighbours change.
        view->refreshItems(LarkChange::between(before, document->model()).touchedItems());
        view->update();
    }
    // The outline keeps its blank rows to type into at the end of the last folder.
    if (ensureTrailingItems)
        panel->ensureTrailingEmptyItems(view, 20);
}
