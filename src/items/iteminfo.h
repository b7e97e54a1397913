#pragma once

#include "model/larkgid.h"

#include <QString>

class LarkModel;

// The stored record of one item as a plain-text report, for users and support
// to read what the file holds: gid, text, level, flags, home folder, tree
// links, folder values, folder memberships and format runs. Values and
// memberships come in gid order, so the report of an unchanged item reads the
// same every time. Empty for an item the model does not hold.
QString itemInfoReport(const LarkModel &model, LarkGid gid);

// The text's first count characters; a surrogate pair that the cut would
// split is left out whole.
QString leadingCharacters(const QString &text, qsizetype count);
