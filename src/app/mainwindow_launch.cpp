// Tools > Launch: the user's launch tools at the end of the submenu, adding a
// file as a tool and managing the list; launching the current item, a tool or a
// double-clicked item, and adding a file as an item. Nothing is ever handed to a
// shell, and a program that a document names runs only after the user said yes.

#include "app/mainwindow.h"

#include "commands/commandgates.h"
#include "commands/commandtable.h"
#include "items/dialogs/dialogimportlaunch.h"
#include "items/dialogs/dialogitemnotafile.h"
#include "items/dialogs/dialoglaunchtool.h"
#include "items/launch/launchcommand.h"
#include "items/launch/launchtools.h"
#include "model/larknode.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/launcher.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmanagelist.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace {

// Marks the separator and the tool actions, so that a rebuild takes out exactly
// what the last one put in and leaves the menu table's entries alone.
const char *const kDynamicLaunch = "lkDynamicLaunch";

} // namespace

void MainWindow::registerLaunchCommandRows()
{
    registerCommandRow(CommandIds::TL_LAUNCH_MENU, [this] { onLaunchAddFileToMenu(); });
    registerCommandRow(CommandIds::TL_LAUNCH_MGRMENU, [this] { onLaunchManageMenu(); });
    registerCommandRow(CommandIds::TL_LAUNCH_CUR, [this] { onLaunchCurrentItem(); });
    registerCommandRow(CommandIds::TL_LAUNCH_ITEM, [this] { onLaunchAddFileAsItem(); });
}

void MainWindow::rebuildLaunchMenu()
{
    QMenu *menu = menuByPath(QStringLiteral("Tools/Launch"));
    if (!menu)
        return;
    for (QAction *action : menu->actions()) {
        if (!action->property(kDynamicLaunch).toBool())
            continue;
        menu->removeAction(action);
        delete action;
    }
    const QList<LaunchEntry> &tools = m_options.launchEntries;
    if (tools.isEmpty())
        return;
    QAction *separator = menu->addSeparator();
    separator->setProperty(kDynamicLaunch, true);
    for (const LaunchEntry &tool : tools) {
        auto *action = new QAction(launchMenuText(tool.name), menu);
        action->setProperty(kDynamicLaunch, true);
        menu->addAction(action);
        // The action keeps the tool as it is now; later edits reach it by the next rebuild.
        connect(action, &QAction::triggered, this, [this, tool] { runLaunchEntry(tool); });
    }
}

void MainWindow::onLaunchAddFileToMenu()
{
    const QString path = chooseOpenFileName(this, tr("Add File to Launch Menu"), QString(), tr("All Files (*)"));
    if (path.isEmpty())
        return;
    LaunchEntry tool;
    // The whole path, unquoted: a command naming an existing file is that file.
    tool.command = QDir::toNativeSeparators(path);
    tool.name = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
    m_options.launchEntries.append(tool);
    const bool saved = saveOptions();
    rebuildLaunchMenu();
    // A failed save has said so; the tool is in the menu for this run all the same.
    if (saved)
        showStatusMessage(tr("Added to Launch menu: %1").arg(tool.name), 3000);
}

void MainWindow::onLaunchManageMenu()
{
    QList<LaunchEntry> working = m_options.launchEntries;
    QStringList names;
    for (const LaunchEntry &tool : std::as_const(working))
        names.append(tool.name);

    DialogManageList::Config config;
    config.title = tr("Manage Launch Menu");
    config.prompt = tr("Launchable Tools");
    config.canNew = true;
    config.canEdit = true;
    config.allowDeleteAll = true;
    config.editOnDoubleClick = true;
    config.multiSelect = true;
    config.width = 380;
    config.height = 280;
    DialogManageList dialog(config, names, this);

    // A tool without a name or a command is no tool: such a result changes nothing.
    const auto editTool = [&dialog](const LaunchEntry &tool, LaunchEntry *result) {
        DialogLaunchTool editor(tool, &dialog);
        if (editor.exec() != QDialog::Accepted)
            return false;
        *result = editor.entry();
        return !result->name.isEmpty() && !result->command.isEmpty();
    };
    dialog.newHandler = [&working, editTool] {
        LaunchEntry tool;
        if (!editTool(LaunchEntry(), &tool))
            return QString();
        working.append(tool);
        return tool.name;
    };
    dialog.editHandler = [&working, editTool](int row, const QString &) {
        LaunchEntry tool;
        if (row < 0 || row >= working.size() || !editTool(working.at(row), &tool))
            return QString();
        working[row] = tool;
        return tool.name;
    };
    wireManageListVectorHandlers<LaunchEntry>(dialog, working, {});

    auto *importButton = new QPushButton(tr("&Import..."));
    importButton->setAutoDefault(false);
    connect(importButton, &QPushButton::clicked, &dialog, [this, &dialog, &working] {
        const int count = importRegistryLaunchTools(&dialog, working);
        if (count <= 0)
            return;
        showStatusMessage(tr("Imported %1 launch tools from registry").arg(count), 3000);
        dialog.accept();
    });
    dialog.addButton(importButton);

    if (dialog.exec() != QDialog::Accepted)
        return;
    m_options.launchEntries = working;
    saveOptions();
    rebuildLaunchMenu();
}

namespace {

// The document, panel, acting view and its current item the launch commands act
// on; any of them may be missing. The acting view is the one the user works in (a
// calendar's tickler list, say), as the menu's enabled states have it.
struct LaunchContext
{
    LarkFileWindow *window = nullptr;
    LarkDocument *document = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkGridCore *view = nullptr;
    LarkGid item = 0;
};

LaunchContext launchContext(MainWindow &main)
{
    LaunchContext c;
    c.window = main.activeFileWindow();
    c.document = c.window ? c.window->document() : nullptr;
    c.panel = c.document ? c.window->currentViewPanel() : nullptr;
    c.view = c.panel ? c.panel->focusedView() : nullptr;
    c.item = c.view ? c.view->currentItem() : 0;
    return c;
}

// Asked before a program that a document named runs; No is the default, and no
// "don't show again" can switch the question off.
std::function<bool(const QString &)> askBeforeRunning(QWidget *parent)
{
    return [parent](const QString &text) {
        DialogMessage box(DialogMessage::Question, MainWindow::tr("Launch"),
                          MainWindow::tr("Run this program named in the document?\n\n%1")
                              .arg(DialogMessage::escaped(text)),
                          DialogMessage::Yes | DialogMessage::No, parent);
        box.setDefaultButton(DialogMessage::No);
        box.exec();
        return box.clickedButton() == DialogMessage::Yes;
    };
}

// A launch the user declined needs no word.
void reportLaunch(MainWindow &main, LaunchOutcome outcome, const QString &text)
{
    if (outcome == LaunchOutcome::Launched)
        main.showStatusMessage(MainWindow::tr("Launched: %1").arg(text), 3000);
    else if (outcome == LaunchOutcome::Failed)
        main.showStatusMessage(MainWindow::tr("Cannot launch: %1").arg(text), 3000);
}

} // namespace

void MainWindow::runLaunchEntry(const LaunchEntry &tool)
{
    const LaunchContext c = launchContext(*this);
    bool ok = false;
    LaunchCommand command = buildLaunchCommand(tool, c.document, c.item, false, &ok);
    // A tool that needs no item runs as it is, with or without a document.
    if (!ok && tool.availableAlways && !tool.command.contains(QLatin1Char('<')))
        command = toolOwnCommand(tool.command);
    if (command.isEmpty()) {
        showStatusMessage(tr("Select an item first"), 3000);
        return;
    }
    if (runLaunchPlan(command.plan(), askBeforeRunning(this)) == LaunchOutcome::Failed)
        showStatusMessage(tr("Cannot launch: %1").arg(command.text()), 3000);
}

void MainWindow::onLaunchCurrentItem()
{
    const LaunchContext c = launchContext(*this);
    if (!c.panel)
        return;
    if (c.item == 0) {
        showStatusMessage(tr("No item selected"), 3000);
        return;
    }
    const LarkNode *node = c.document->model().item(c.item);
    if (!node)
        return;
    const QString text = node->text.trimmed();
    if (looksLaunchable(text)) {
        reportLaunch(*this, runLaunchPlan(planCommandLineLaunch(text, true), askBeforeRunning(this)), text);
        return;
    }
    const QPointer<LarkFileWindow> window(c.window);
    DialogItemNotAFile dialog(QFileInfo::exists(text) ? text : QString(), !c.view->isReadOnly(), this);
    if (dialog.exec() != QDialog::Accepted || dialog.path().isEmpty())
        return;
    const QString path = dialog.path();
    LarkDocument *document = window ? window->document() : nullptr;
    if (dialog.replaceItemText() && document == c.document) {
        // An item that went away meanwhile, or a locked one, keeps what it has; the
        // file is launched all the same.
        const LarkNode *now = document->model().item(c.item);
        if (now && !now->locked && now->text != path && !document->setItemText(c.item, path))
            DialogMessage::warning(this, tr("Launch"),
                                   tr("The item's text could not be changed; it was kept as it was."));
    }
    // The user chose this file to run: it runs unasked.
    reportLaunch(*this, runLaunchPlan(planTargetLaunch(QDir::fromNativeSeparators(path), false), {}), path);
}

bool MainWindow::launchOnDoubleClick(LarkDocument *document, LarkGid item)
{
    if (!document || item == 0)
        return false;
    for (const LaunchEntry &tool : std::as_const(m_options.launchEntries)) {
        bool ok = false;
        const LaunchCommand command = buildLaunchCommand(tool, document, item, true, &ok);
        if (!ok)
            continue;
        const LaunchOutcome outcome = runLaunchPlan(command.plan(), askBeforeRunning(this));
        reportLaunch(*this, outcome, command.text());
        if (outcome == LaunchOutcome::Failed)
            DialogMessage::warning(this, tr("Launch"),
                                   tr("Cannot launch:\n%1").arg(DialogMessage::escaped(command.text())));
        return true;
    }
    return false;
}

void MainWindow::onLaunchAddFileAsItem()
{
    const LaunchContext c = launchContext(*this);
    if (!c.panel)
        return;
    // The new item goes into the panel's current view.
    if (const LarkGridCore *view = c.panel->currentView(); view && view->isReadOnly()) {
        showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return;
    }
    const QPointer<LarkViewPanel> panel(c.panel);
    const QString chosen = chooseOpenFileName(this, tr("Add File as Item"), QString(), tr("All Files (*)"));
    if (chosen.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(chosen);
    const QString name = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
    const LarkGid added = panel ? panel->addItemWithText(path) : 0;
    showStatusMessage(added != 0 ? tr("Added file item: %1").arg(name) : tr("Could not add file item: %1").arg(name),
                      3000);
}
