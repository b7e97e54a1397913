// Edit > Find, Find Next and Find/Replace over the active panel's view.

#include "app/mainwindow.h"

#include "commands/commandids.h"
#include "commands/commandtable.h"
#include "find/ui/dialogfind.h"
#include "find/ui/dialogfindreplace.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QPointer>

void MainWindow::registerFindCommandRows()
{
    registerCommandRow(CommandIds::ED_FIND, [this] { onFind(); });
    registerCommandRow(CommandIds::ED_FINDNEXT, [this] { onFindNext(); });
    registerCommandRow(CommandIds::ED_FINDREPLACE, [this] { onFindReplace(); });
}

void MainWindow::onFind()
{
    LarkViewPanel *panel = activeViewPanel();
    QPointer<LarkGridCore> view = panel ? panel->currentView() : nullptr;
    if (!view)
        return;
    {
        DialogFind dialog(view, this);
        dialog.exec();
    }
    if (view)
        view->clearSearchHighlight();
}

void MainWindow::onFindNext()
{
    LarkViewPanel *panel = activeViewPanel();
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (!view)
        return;
    if (view->lastFindText().isEmpty()) {
        onFind();
        return;
    }
    if (!view->findNext(true))
        DialogMessage::information(this, tr("Find"), tr("Text not found."));
}

void MainWindow::onFindReplace()
{
    QPointer<LarkViewPanel> panel = activeViewPanel();
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (!view)
        return;
    LarkFileWindow *window = activeFileWindow();
    DialogFindReplace dialog(view, window ? window->document() : nullptr, this);
    const QPointer<LarkGridCore> guarded(view);
    dialog.setCommitOpenEditor([panel, guarded] {
        if (panel && guarded)
            panel->commitEditorWithoutReopen(guarded);
    });
    dialog.exec();
}
