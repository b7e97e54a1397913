#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QString>

class LarkDocument;
class LarkModel;
struct LarkNode;

// The done, locked and marked flags of items, and gathering the marked items
// under one item. Each change is one undoable edit of the document, written
// all or nothing and announced with dataChanged.

// A flag of LarkNode: done, locked or marked.
using ItemFlagMember = bool LarkNode::*;

// The value a toggle of the flag gives the targets: true when at least one
// target that exists lacks it, so a mixed selection is set everywhere first;
// false when every existing target has it.
bool toggledFlagValue(const LarkModel &model, const QList<LarkGid> &targets, ItemFlagMember flag);

// Gives the flag the value on the targets, as one edit of one pass that
// writes only the items whose flag differs. True when it held or nothing had
// to change (then no edit is made, and the undo state stays); false when a
// write failed, with the file and the model as they were.
bool setItemsFlag(LarkDocument &document, const QList<LarkGid> &targets, ItemFlagMember flag, bool value);

// Clears every mark of the document. A marked item that is locked refuses the
// whole edit (false, nothing changed). Without any mark nothing is written and
// the undo state stays. cleared, when given, gets the number of marks cleared.
bool unmarkAllItems(LarkDocument &document, int *cleared = nullptr);

// The marked items of the document in outline order (collapsed sub-items
// included), target left out.
QList<LarkGid> markedItemsInOutlineOrder(const LarkModel &model, LarkGid target);

// Moves the marked items, with their sub-items and in outline order, to be
// the first children of target, and clears their marks. Refused as a whole
// when target is locked, when a locked item lies in a marked item's subtree
// (the marked item itself included), when a marked item cannot move under
// target (an ancestor of it) or when the tree check or a write fails: the
// file and the model are then as they were. gathered gets the number of
// items moved; 0 with true when nothing was marked.
bool gatherMarkedItems(LarkDocument &document, LarkGid target, int *gathered = nullptr);

// What the commands tell the user.
QString markDoneFailedText();
QString itemFlagsFailedText();
QString unmarkAllFailedText();
QString gatherFailedText();
QString nothingToGatherText();
QString gatheredText(int count);
