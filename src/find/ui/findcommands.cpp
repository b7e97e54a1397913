// Edit > Find, Find Next and Find/Replace over the acting panel's current view.

#include "find/ui/findcommands.h"

#include "commands/commanddispatcher.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "find/ui/dialogfind.h"
#include "find/ui/dialogfindreplace.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Find acts on what the panel shows, not on a focused side view of it.
LarkGridCore *findTarget(const CommandContext &context)
{
    return context.panel ? context.panel->currentView() : nullptr;
}

void runFind(CommandHost &host, const CommandContext &context)
{
    // Guarded because the view can be destroyed while the modal dialog runs its event loop.
    QPointer<LarkGridCore> view = findTarget(context);
    if (!view)
        return;
    {
        // The inner block destroys the dialog before the highlight is cleared, so the dialog is
        // gone by the time the view is touched again.
        DialogFind dialog(view, host.commandDialogParent());
        dialog.exec();
    }
    if (view)
        view->clearSearchHighlight();
}

void runFindNext(CommandHost &host, const CommandContext &context)
{
    LarkGridCore *view = findTarget(context);
    if (!view)
        return;
    // The last search text belongs to the view. A view that has not been searched has nothing to
    // repeat, so the Find dialog opens instead.
    if (view->lastFindText().isEmpty()) {
        runFind(host, context);
        return;
    }
    if (!view->findNext(true))
        DialogMessage::information(host.commandDialogParent(), QCoreApplication::translate("MainWindow", "Find"),
                                   QCoreApplication::translate("MainWindow", "Text not found."));
}

void runFindReplace(CommandHost &host, const CommandContext &context)
{
    QPointer<LarkViewPanel> panel = context.panel;
    LarkGridCore *view = findTarget(context);
    if (!view)
        return;
    DialogFindReplace dialog(view, context.document, host.commandDialogParent());
    const QPointer<LarkGridCore> guarded(view);
    // The callback holds guarded pointers, not raw ones: it is called at a time of the dialog's
    // choosing, when the panel or the view may be gone, and then does nothing.
    dialog.setCommitOpenEditor([panel, guarded] {
        if (panel && guarded)
            panel->commitEditorWithoutReopen(guarded);
    });
    dialog.exec();
}

} // namespace

void registerFindCommands(CommandDispatcher &dispatcher, CommandHost &host)
{
    // The host is captured by reference and must outlive these rows. The context arrives afresh
    // with each call, so the target view is the one current when the command runs.
    dispatcher.setContextRow(CommandIds::ED_FIND, [&host](const CommandContext &c) { runFind(host, c); });
    dispatcher.setContextRow(CommandIds::ED_FINDNEXT, [&host](const CommandContext &c) { runFindNext(host, c); });
    dispatcher.setContextRow(CommandIds::ED_FINDREPLACE, [&host](const CommandContext &c) { runFindReplace(host, c); });
}
