// Edit > Delete Items: the same road as the Delete key of the acting view, so
// the panel asks once for the whole selection and deletes it in one step.

#include "app/mainwindow.h"

#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

void MainWindow::onDeleteItems()
{
    LarkViewPanel *panel = activeViewPanel();
    if (!panel)
        return;
    LarkGridCore *grid = panel->focusedView();
    if (!grid)
        grid = panel->currentView();
    auto *view = qobject_cast<LarkOutlineView *>(grid);
    if (!view || view->isReadOnly())
        return;
    if (view->selectedItems().isEmpty() && view->currentItem() == 0)
        return;
    view->requestDeleteOfSelection();
}
