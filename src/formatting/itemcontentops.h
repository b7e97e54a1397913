#pragma once

#include "model/itemcontent.h"

#include <QList>

struct LarkNode;

// Cutting and joining the rich text of items (text, format runs and embedded
// images), as splitting, joining and copying items need it. None can fail.

// The content of one range of the item's text. start is held within the text
// and length within the rest of it. The run in force at start comes first, at
// position 0, followed by the runs that begin inside the range, moved by start.
// The i-th U+FFFC of the text stands for the i-th attachment; those inside the
// range come along with their ids unchanged. An empty range gives nothing.
ItemContent extractItemContent(const LarkNode &item, int start, int length);

// The items' contents joined by single spaces, items without text skipped.
// Each item's part opens with a run that carries its whole-item format flags
// (or plain style when it has none), which the item's own run at its start
// replaces; the item's runs take those flags unless they set the style bits
// themselves. Attachments are renumbered from 1 in order.
ItemContent joinItemContents(const QList<LarkNode> &items);

// The item's content trimmed of white space at both ends, between prefix and
// suffix, which stay plain (a default run opens each of them). The trimmed
// text opens with a run of the item's whole-item format flags unless a run of
// its own starts there. With neither prefix nor suffix the content is returned
// as it is; a text of white space alone gives the trimmed prefix and nothing else.
ItemContent affixItemContent(const LarkNode &item, const QString &prefix, const QString &suffix);

// The runs of a text after the characters [start, end) were replaced by newLength
// others. Runs at or before start stay, runs at or after end move by the change in
// length, and runs inside the old characters take the same share of the new ones
// (rounded half away from zero). Where two runs land on one position the first is
// kept, so the list stays one run per position.
QList<FormatRun> adjustFormatRunsForReplacement(const QList<FormatRun> &runs, int start, int end, int newLength);
