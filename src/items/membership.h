#pragma once

#include "model/larkgid.h"

#include <QDate>
#include <QVariant>

class LarkEdit;
class LarkModel;

// Putting items into folders and taking them out, as the folder window's
// check boxes, drops on folders and a view's sections do it. Each runs inside
// the caller's edit.

// The value an item gets when it joins the folder by a tick or a drop: true
// for a check mark, day (today when invalid) for a date folder when dated,
// otherwise an empty text.
QVariant joiningValue(const LarkModel &model, LarkGid folder, bool dated, const QDate &day = QDate());

// The item's value in the folder; a null value takes the item out (value,
// details, formatting and its row in the folder's item list; the folder's
// top-level list stays as it is).
bool setItemMembership(LarkEdit &edit, LarkGid item, LarkGid folder, const QVariant &value);

// The item gets the value in the folder and, when the folder keeps its own
// top-level list (or forceTopLevel), a place in it after `after` (at its end
// when after is 0 or not in the list). changed says whether the list changed.
bool assignItemToFolder(LarkEdit &edit, LarkGid item, LarkGid folder, LarkGid after, const QVariant &value,
                        bool forceTopLevel = false, bool *changed = nullptr);

// The dropped items that are not under another dropped item, in their order.
QList<LarkGid> outermostItems(const LarkModel &model, const QList<LarkGid> &items);
