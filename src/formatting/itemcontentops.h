#pragma once

#include "model/itemcontent.h"

#include <QList>

struct LarkNode;

// Cutting and joining the rich text of items (text, format runs and embedded
// images), as splitting and joining items need it. Neither can fail.

// The content of one range of the item's text. start is held within the text
// and length within the rest of it. The run in force at start comes first, at
// position 0, followed by the runs that begin inside the range, moved by start.
// The i-th U+FFFC of the text stands for the i-th attachment; those inside the
// range come along with their ids unchanged. An empty range gives nothing.
ItemContent sliceItemContent(const LarkNode &item, int start, int length);

// The items' contents joined by single spaces, items without text skipped.
// Each item's part opens with a run that carries its whole-item format flags
// (or plain style when it has none), which the item's own run at its start
// replaces; the item's runs take those flags unless they set the style bits
// themselves. Attachments are renumbered from 1 in order.
ItemContent joinItemContents(const QList<LarkNode> &items);
