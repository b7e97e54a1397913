#pragma once

#include "model/larkgid.h"

class LarkModel;
struct LarkNode;

// A blank item: one the user has not put anything into yet, the kind a notepad keeps
// below its real items to type into. Its text is empty (white space is text), it
// has no attachment, no non-empty value or value details in any folder, no
// children, and it is not locked. An item holding only a date, a check mark or a
// number is never blank.
bool isBlankItem(const LarkModel &model, const LarkNode &node);
// False for a gid the model does not hold.
bool isBlankItem(const LarkModel &model, LarkGid gid);

// A row a notepad made for a folder's section: a top-level item that still
// carries the blank mark (skip label) and was made for that folder (its home).
// The section shows it without its being a member: nothing of it is in the
// folder's values or lists until the user puts something into it.
bool isBlankRowOf(const LarkNode &node, LarkGid folder);
