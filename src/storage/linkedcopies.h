#pragma once

#include "model/itemcontent.h"
#include "model/larkgid.h"

class LarkModel;

// The content a linked copy (an item whose linked_to names a source) takes
// from its source: the source's text, runs and images between the copy's own
// "Appt - " or "Tickler - " prefix (matched without regard to case and put
// back as written here) and, when the copy is dated, a space and the name of
// its date folder (Appointments first). A copy without either takes the
// source's content as it is. Empty when either item is missing.
ItemContent linkedCopyContent(const LarkModel &model, LarkGid source, LarkGid copy);
