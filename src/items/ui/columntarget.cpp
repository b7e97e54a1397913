/*
 * Settles once, for the Column menu's commands, which window, panel, grid, column and folder they
 * act on. Each early return hands back what was found so far, so a caller has to test grid before
 * using it.
 */
#include "items/ui/columntarget.h"

#include "commands/commandgates.h"
#include "items/ui/itemcommandhost.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

ColumnTarget columnTarget(const CommandContext &context, const ItemCommandHost &host, bool orCurrentView)
{
    ColumnTarget t;
    t.window = context.window;
    t.panel = t.window ? t.window->currentViewPanel() : nullptr;
    LarkDocument *document = t.window ? t.window->document() : nullptr;
    if (!t.panel || !document)
        return t;
    int menuColumn = -1;
    LarkGridCore *menuView = host.columnTitleMenuView(&menuColumn);
    t.grid = menuView ? menuView : t.panel->focusedView();
    if (!t.grid && orCurrentView)
        t.grid = t.panel->currentView();
    if (!t.grid)
        return t;
    t.view = qobject_cast<LarkOutlineView *>(t.grid);
    // A title menu's view that reports no column, leaving -1, falls back to that same view's
    // current column.
    t.column = menuView && menuColumn >= 0 ? menuColumn : t.grid->currentColumn();
    // The item column (0) shows no folder.
    if (t.column > 0 && t.column < t.grid->columnCount())
        t.folder = document->model().folder(LarkGid(t.grid->columns().at(t.column).folderGid));
    return t;
}
