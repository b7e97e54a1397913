#pragma once

#include <QString>

class LarkModel;

// Tests the item links and levels of a model against the rules of the outline
// tree (a top-level item at level 1, a child one below its parent) and names
// the first problem found (a fixed diagnostic line, not translated). The
// problem text is cleared when the check passes. Never changes the model.
bool checkTreeIntegrity(const LarkModel &model, QString *problem = nullptr);

// Whether after, made from before by an edit that changed the links of a few
// items below the top level, passes checkTreeIntegrity and has every sibling
// link rebuildSiblingLinks would give it, taking the rest of before as
// sound and looking only at the items whose links differ, their chain
// neighbours and the child chains of their parents. False means "not known":
// the caller then runs the whole-outline passes. Costs what the edit
// changed, where the whole passes cost what the outline holds.
bool changedLinksKeepTreeSound(const LarkModel &before, const LarkModel &after);
