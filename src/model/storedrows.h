#pragma once

struct LarkNode;

// Whether the two records hold the same stored rows: the item row (its place
// in the outline included), its values with their details and runs, its text
// runs and its images. Members that still share their data compare by
// pointer, so a record and an untouched copy of it compare at the cost of a
// few checks.
bool sameStoredRows(const LarkNode &a, const LarkNode &b);
