#pragma once

#include "support/ecofilebuilder.h"

// A synthetic Ecco file with the shape of a well-used one: folders of every
// type with values, dates with details and alarm references, a nested outline
// of items with folder values and character formats, notepads with columns and
// views of items, saved filters, folder rules, phone forms, fonts, text styles,
// touch-ups and alarms. Deterministic for a given set of options.
struct SyntheticEcoOptions
{
    int items = 1000;
    int folders = 300;
    int valuesPerItem = 2;
    int dates = 20000; // date values in all (at most one per item)
    int notepads = 30;
    int filters = 20;
    int rules = 50; // folders with rules
};

EcoFileBuilder syntheticEcoFile(const SyntheticEcoOptions &options);

// A damaged outline: count items, each the parent of the next, or all in one
// loop of parents.
EcoFileBuilder parentChainFile(int count, bool loop);
