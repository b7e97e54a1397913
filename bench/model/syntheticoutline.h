#pragma once

#include "model/larkmodel.h"

// Builds a sound outline of count items for the benchmarks: runs of top-level
// items with children and grandchildren (levels 1 to 4, a few children each),
// every item holding a value in one of a few text folders. The same seed gives
// the same outline.
LarkModel buildSyntheticOutline(int count, unsigned seed = 1);
