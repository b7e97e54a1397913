#include "app/columnplacement.h"

#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larknotepadhost.h"
#include "views/panel/larkviewpanel.h"

#include <algorithm>

int notepadIndexOfView(const QObject *view, const LarkFileWindow *window)
{
    if (!window)
        return -1;
    return notepadIndexForView(view, window->currentNotepadIndex(), int(window->openNotepads().size()));
}

int columnInsertPosition(int currentColumn, int notepadColumns)
{
    if (currentColumn <= 0)
        return 0;
    return std::max(0, std::min(currentColumn - 1, notepadColumns));
}

int columnInsertPosition(const LarkViewPanel *panel, const LarkNotepad &notepad)
{
    const LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    if (!view && panel)
        view = panel->currentView();
    return view ? columnInsertPosition(view->currentColumn(), int(notepad.columns.size())) : 0;
}
