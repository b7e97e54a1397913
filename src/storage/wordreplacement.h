#pragma once

#include "model/larkgid.h"

#include <QString>

class LarkDocument;

// How a word replacement in an item's text ended.
enum class WordReplacement {
    Replaced,
    Stale,  // no such item, or the range no longer reads the word: nothing done
    Locked, // the item is locked: nothing done
    Failed, // the file refused the write: the file and the model are as they were
};

// Replaces the characters [start, end) of the item's text by replacement, its format
// runs shifted to match, when those characters still spell expected exactly (a text
// edited since the word was found is left alone). One undoable edit, announced as
// every edit is.
WordReplacement replaceItemWord(LarkDocument &document, LarkGid item, int start, int end, const QString &expected,
                                const QString &replacement);
