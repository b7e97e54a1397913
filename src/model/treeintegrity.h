#pragma once

#include <QString>

class LarkModel;

// Tests the item links of a model against the rules of the outline tree and
// names the first problem found (a fixed diagnostic line, not translated). The
// problem text is cleared when the check passes. Never changes the model.
bool checkTreeIntegrity(const LarkModel &model, QString *problem = nullptr);
