#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QString>

#include <functional>

class CommandHost;
class ItemCommandHost;
class LarkEdit;
class LarkGridCore;
struct GridColumn;
class LarkFileWindow;
class LarkViewPanel;
class QObject;
class QWidget;
struct LarkNotepad;

// Where the Column menu's commands put and find columns.

// What the status bar says, and for how long, when a column change failed.
QString columnChangeFailedText();
inline constexpr int kColumnChangeFailedMs = 5000;

// The file's notepads with the open ones' present state.
QList<LarkNotepad> collectFileNotepads(const LarkFileWindow *window);

// The folder under which new columns' folders are made.
inline constexpr LarkGid kNewColumnsFolder = 115;
// Whether the document has that folder; without it the user is told why no
// column can be made there (parent for the message).
bool newColumnsFolderOrWarn(QWidget *parent, const LarkFileWindow *window);

// The index among the file window's open notepads of the notepad a view shows:
// its own for a view beside the main one, else the current tab's; -1 for none.
int notepadIndexOfView(const QObject *view, const LarkFileWindow *window);

// The notepad position a new folder column takes while view column
// currentColumn is current in a view of a notepad with notepadColumns folder
// columns: the place of the current folder column, which moves one to the
// right, or the first place while the item column is current.
int columnInsertPosition(int currentColumn, int notepadColumns);
// The same for the panel's focused view, else its current view (0 without one).
int columnInsertPosition(const LarkViewPanel *panel, const LarkNotepad &notepad);

// Writes the file window's notepads inside the edit and commits it; on success
// the window keeps the list it wrote.
bool commitNotepadEdit(LarkEdit &edit, LarkFileWindow *window);

// The view's new column list into the notepad the view shows, written as one
// edit; the view takes the list only when the file took it, and the status
// bar says so when it did not. notepadChange puts the change into the notepad
// (null: the notepad takes the view's list).
bool storeViewColumns(CommandHost &host, LarkFileWindow *window, LarkGridCore *view, const QList<GridColumn> &columns,
                      const std::function<void(LarkNotepad &)> &notepadChange = {});

// A column as the insert commands give it: the standard width, expanded, the
// folder's own value, no sort, no wrap, nothing of a Gantt chart.
void insertPlainColumn(LarkNotepad &notepad, int position, LarkGid folder);

// The notepad's columns in the view; folder columns that were hidden come on,
// so that the user sees the column just inserted.
void showInsertedColumns(LarkGridCore *view, const LarkNotepad &notepad);

// After a new folder with its column: the column in the view when the
// notepad took one (insertedIn), every panel of the window and the folder
// menu showing the folder.
void showNewColumnFolder(ItemCommandHost &host, LarkFileWindow *window, LarkGridCore *view, const LarkNotepad *insertedIn);

// How a new column's folder fared.
enum class NewColumnFolder {
    Made,
    NotCreated, // the folder could not be made; nothing changed
    Refused,    // its filling or the file refused the edit; nothing changed
};

// A new folder of folderType under the new-columns folder and, when the view's
// notepad lacks it, a plain column for it beside view column column, all in one
// edit. fill, when given, gives the folder what its type needs inside the same
// edit and answers false to give up. On success the view, every panel of the
// window and the folder menu show the folder; otherwise the notepad is as it
// was and the caller says what failed.
NewColumnFolder insertNewColumnFolder(ItemCommandHost &host, LarkFileWindow *window, LarkViewPanel *panel,
                                      LarkGridCore *view, int column, const QString &header, int folderType,
                                      const std::function<bool(LarkEdit &, LarkGid)> &fill = {});
