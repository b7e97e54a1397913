// Item > Mark as Done, Lock/Unlock Item, Mark/Unmark, Gather Marked, Unmark
// All, Select > Stick Select and Show Item Info. The flag commands and the
// gather are document edits (items/itemflags.h): each is one Edit > Undo step,
// announced to every view of the document. Sticky selection is a setting of
// one view and is not stored.

#include "items/ui/itemcommandrows.h"

#include "commands/commanddispatcher.h"
#include "commands/commandgates.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "items/itemflags.h"
#include "items/iteminfo.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("MainWindow", text); }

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

// Toggles one flag of the targets (the selected items of the acting view, or
// its current item alone): set on all when any lacks it, else cleared, as one
// undoable edit.
void toggleSelectionFlag(CommandHost &host, const CommandContext &context, ItemFlagMember flag,
                         const QString &failedText)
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
        host.showStatusMessage(failedText, 8000);
        return;
    }
    context.panel->updateStatusHint();
}

// Every marked item of the document, with its sub-items, moved to be the first
// children of the current item; the marks are cleared.
void gatherMarked(CommandHost &host, const CommandContext &context)
{
    if (!context.document || !context.panel)
        return;
    commitEditBeforeFlags(context.panel);
    LarkGridCore *view = context.view;
    if (!view)
        return;
    if (view->isReadOnly()) {
        host.showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return;
    }
    const LarkGid target = context.current;
    LarkDocument &document = *context.document;
    if (target == 0 || !document.model().item(target))
        return;
    int gathered = 0;
    if (!gatherMarkedItems(document, target, &gathered)) {
        host.showStatusMessage(gatherFailedText(), 8000);
        return;
    }
    if (gathered == 0) {
        host.showStatusMessage(nothingToGatherText(), 3000);
        return;
    }
    // The views follow the announced change; the target stays the current
    // item, with the gathered items right below it.
    host.showStatusMessage(gatheredText(gathered), 3000);
}

void unmarkAll(CommandHost &host, const CommandContext &context)
{
    if (!context.document || !context.panel)
        return;
    if (!unmarkAllItems(*context.document))
        host.showStatusMessage(unmarkAllFailedText(), 8000);
}

// Plain clicks add and remove items in the acting view, as Ctrl+click does.
void toggleStickySelect(CommandHost &host, const CommandContext &context)
{
    LarkGridCore *view = context.view;
    if (!view)
        return;
    view->setStickySelect(!view->stickySelect());
    host.setCommandChecked(CommandIds::IT_SELECT_STICKY, view->stickySelect());
}

// A read-only report of the current item's stored record.
void showItemInfo(CommandHost &host, const CommandContext &context)
{
    if (!context.document || !context.panel || !context.view)
        return;
    const LarkGid gid = context.current;
    const QString report = itemInfoReport(context.document->model(), gid);
    if (report.isEmpty())
        return;

    QDialog dialog(host.commandDialogParent());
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
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    dialog.exec();
}

} // namespace

void registerItemFlagRows(CommandDispatcher &dispatcher, CommandHost &host)
{
    CommandHost *h = &host;
    dispatcher.setContextRow(CommandIds::IT_MARKDONE, [h](const CommandContext &c) {
        toggleSelectionFlag(*h, c, &LarkNode::done, markDoneFailedText());
    });
    dispatcher.setContextRow(CommandIds::IT_LOCK, [h](const CommandContext &c) {
        toggleSelectionFlag(*h, c, &LarkNode::locked, itemFlagsFailedText());
    });
    dispatcher.setContextRow(CommandIds::IT_MARK, [h](const CommandContext &c) {
        toggleSelectionFlag(*h, c, &LarkNode::marked, itemFlagsFailedText());
    });
    dispatcher.setContextRow(CommandIds::IT_GATHER, [h](const CommandContext &c) { gatherMarked(*h, c); });
    dispatcher.setContextRow(CommandIds::IT_UNMARKALL, [h](const CommandContext &c) { unmarkAll(*h, c); });
    dispatcher.setContextRow(CommandIds::IT_SELECT_STICKY, [h](const CommandContext &c) { toggleStickySelect(*h, c); });
    dispatcher.setContextRow(CommandIds::IT_INFO, [h](const CommandContext &c) { showItemInfo(*h, c); });
}
