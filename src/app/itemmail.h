#pragma once

#include "model/larkgid.h"

#include <QUrl>

class LarkModel;

// The "mailto:" URL that hands an item to the mail program: no recipient, the item's
// text as the subject, and as the body the text, a blank line and one line
// "Folder: value" per value of the item, folders in folder-tree order. An empty URL
// when the model has no such item.
QUrl itemMailUrl(const LarkModel &model, LarkGid item);
