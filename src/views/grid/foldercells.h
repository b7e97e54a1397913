#pragma once

#include "model/larkgid.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class LarkModel;
struct LarkFolder;
struct LarkNode;

// The texts that folder columns show, shared by the grid's cell painters and
// whatever else writes a cell as text.

// A folder's name; its gid in decimal when the folder is missing or unnamed.
QString folderDisplayName(const LarkModel *model, LarkGid folderGid);
// The folder an item lives in: its home folder, else the first folder (in
// folder-tree order) where it holds a value, is listed, or is a top-level item.
QString homeFolderName(const LarkModel *model, LarkGid gid, const LarkNode *item);
// Column names (else names) of the child folders of a folder that hold the
// item, in folder-tree order, each once.
QStringList subfolderNames(const LarkModel *model, LarkGid folderGid, LarkGid itemGid);

// A date value as its cell shows it in a date format, with the times of its
// start and end slots after it in the two timed formats.
QString folderDateText(const QString &value, int format, int startSlot, int endSlot);
// A number value in a number format; a value that is no number shows as stored.
QString folderNumberText(const QVariant &value, int format);
// Qt alignment flags of a folder's cells: its own alignment, else by type.
int folderCellAlignment(const LarkFolder &folder);
