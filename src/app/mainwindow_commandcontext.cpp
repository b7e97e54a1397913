// What a command acts on, worked out once per dispatch: the gates read it and the
// handlers that take it act on it, so a command never sees one view at its gate and
// another when it runs.

#include "app/mainwindow.h"

#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

CommandContext MainWindow::commandContext()
{
    CommandContext c;
    c.window = activeFileWindow();
    if (!c.window)
        return c;
    c.document = c.window->document();
    c.model = c.document ? &c.document->model() : nullptr;
    c.panel = c.window->currentViewPanel();
    if (!c.panel)
        return c;
    c.view = c.panel->focusedView();
    if (!c.view)
        c.view = c.panel->currentView();
    if (!c.view)
        return c;
    c.hasActingView = true;
    c.readOnly = c.view->isReadOnly();
    const QList<LarkRowId> rows = c.view->selectedItems();
    c.selected.reserve(rows.size());
    for (LarkRowId id : rows)
        c.selected.append(LarkGid(id));
    c.current = c.view->currentItem();
    if (c.model)
        if (const LarkNode *node = c.model->item(c.current))
            c.currentLocked = node->locked;
    return c;
}
