#pragma once

#include "model/larkgid.h"

#include <QString>
#include <QStringList>

class LarkEdit;

// The list of values a new lookup column picks from: items of its source
// folder, one per value.

// The values typed one per line: each line trimmed, blank lines dropped, and a
// line that differs from an earlier one only in case dropped; the first form
// and the order are kept.
QStringList lookupValueLines(const QString &text);

// Inside the edit, one new top-level item at the end of the outline for each
// value the source folder does not hold yet (compared trimmed and case-folded
// with the texts of its items): filed under the folder as home folder, with an
// empty value in it, and last in its top-level list. Returns how many items
// were made, or -1 when the edit failed.
int addLookupValueItems(LarkEdit &edit, LarkGid source, const QStringList &values);
