#pragma once

class ItemCommandHost;
class LarkFileWindow;
class LarkGridCore;
class LarkOutlineView;
class LarkViewPanel;
struct CommandContext;
struct LarkFolder;

// What a command of the Column menu acts on: the column whose title was
// clicked while its menu is up, else the focused view's current column. With
// orCurrentView a panel without a focused view lends its current view (the
// inserts and the sort do so).
struct ColumnTarget
{
    LarkFileWindow *window = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkGridCore *grid = nullptr;
    LarkOutlineView *view = nullptr; // the grid, when it is an outline
    int column = -1;
    const LarkFolder *folder = nullptr; // the folder of a folder column
};

ColumnTarget columnTarget(const CommandContext &context, const ItemCommandHost &host, bool orCurrentView = false);
