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
