// Item > Mark as Done, Lock/Unlock Item, Mark/Unmark, Gather Marked, Unmark
// All, Select > Stick Select and Show Item Info. The flag commands and the
// gather are document edits (items/itemflags.h): each is one Edit > Undo step,
// announced to every view of the document. Sticky selection is a setting of
// one view and is not stored.

#include "app/mainwindow.h"

#include "commands/commandgates.h"
#include "commands/commandtable.h"
#include "items/iteminfo.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The typed text is written before the flags of its item change.
void commitEditBeforeFlags(LarkViewPanel *panel)
{
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    if (editor && editor->isEditing())
        editor->commit(true);
}

// The items a flag command acts on: the selection in row order, else the
// current item alone.
QList<LarkGid> flagTargets(const CommandContext &context)
{
    if (!context.selected.isEmpty())
        return context.selected;
    if (context.current != 0)
        return {context.current};
    return {};
}

} // namespace

void MainWindow::registerItemFlagCommandRows()
{
    const std::pair<CommandId, CommandDispatcher::ContextHandler> rows[] = {
        {CommandIds::IT_MARKDONE, [this](const CommandContext &c) { onMarkDone(c); }},
        {CommandIds::IT_LOCK, [this](const CommandContext &c) { onToggleLock(c); }},
        {CommandIds::IT_MARK, [this](const CommandContext &c) { onMarkItem(c); }},
        {CommandIds::IT_GATHER, [this](const CommandContext &c) { onGatherMarked(c); }},
        {CommandIds::IT_UNMARKALL, [this](const CommandContext &c) { onUnmarkAll(c); }},
        {CommandIds::IT_SELECT_STICKY, [this](const CommandContext &c) { onToggleStickySelect(c); }},
        {CommandIds::IT_INFO, [this](const CommandContext &c) { onShowItemInfo(c); }},
    };
    for (const auto &[id, handler] : rows)
        registerContextCommandRow(id, handler);
}

// ---- done, lock and mark ---------------------------------------------------------------

void MainWindow::onMarkDone(const CommandContext &context)
{
    toggleSelectionFlag(context, &LarkNode::done, markDoneFailedText());
}

void MainWindow::onToggleLock(const CommandContext &context)
{
    toggleSelectionFlag(context, &LarkNode::locked, itemFlagsFailedText());
}

void MainWindow::onMarkItem(const CommandContext &context)
{
    toggleSelectionFlag(context, &LarkNode::marked, itemFlagsFailedText());
}

void MainWindow::toggleSelectionFlag(const CommandContext &context, ItemFlagMember flag, const QString &failedText)
{
    if (!context.document || !context.panel || !context.view)
        return;
    const QList<LarkGid> targets = flagTargets(context);
    if (targets.isEmpty())
        return;
    commitEditBeforeFlags(context.panel);
    LarkDocument &document = *context.document;
    const bool value = toggledFlagValue(document.model(), targets, flag);
    if (!setItemsFlag(document, targets, flag, value)) {
        showStatusMessage(failedText, 8000);
        return;
    }
    context.panel->updateStatusHint();
}

// ---- gathering and clearing marks ------------------------------------------------------

void MainWindow::onGatherMarked(const CommandContext &context)
{
    if (!context.document || !context.panel)
        return;
    commitEditBeforeFlags(context.panel);
    LarkGridCore *view = context.view;
    if (!view)
        return;
    if (view->isReadOnly()) {
        showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return;
    }
    const LarkGid target = context.current;
    LarkDocument &document = *context.document;
    if (target == 0 || !document.model().item(target))
        return;
    int gathered = 0;
    if (!gatherMarkedItems(document, target, &gathered)) {
        showStatusMessage(gatherFailedText(), 8000);
        return;
    }
    if (gathered == 0) {
        showStatusMessage(nothingToGatherText(), 3000);
        return;
    }
    // The views follow the announced change; the target stays the current
    // item, with the gathered items right below it.
    showStatusMessage(gatheredText(gathered), 3000);
}

void MainWindow::onUnmarkAll(const CommandContext &context)
{
    if (!context.document || !context.panel)
        return;
    if (!unmarkAllItems(*context.document))
        showStatusMessage(unmarkAllFailedText(), 8000);
}

// ---- sticky selection --------------------------------------------------------------------

void MainWindow::onToggleStickySelect(const CommandContext &context)
{
    LarkGridCore *view = context.view;
    if (!view)
        return;
    view->setStickySelect(!view->stickySelect());
    if (QAction *action = commandAction(CommandIds::IT_SELECT_STICKY))
        action->setChecked(view->stickySelect());
}

// ---- item information ----------------------------------------------------------------------

void MainWindow::onShowItemInfo(const CommandContext &context)
{
    if (!context.document || !context.panel || !context.view)
        return;
    const LarkGid gid = context.current;
    const QString report = itemInfoReport(context.document->model(), gid);
    if (report.isEmpty())
        return;

    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ItemInfoDialog"));
    dialog.setWindowTitle(tr("Item Information — GID %1").arg(gid));
    dialog.resize(480, 400);
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QPlainTextEdit(&dialog);
    text->setReadOnly(true);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    text->setFont(font);
    text->setPlainText(report);
    layout->addWidget(text);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("&OK"), &dialog);
    ok->setMinimumWidth(75);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    dialog.exec();
}
