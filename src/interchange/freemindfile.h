#pragma once

#include <QString>

class LarkModel;

// Mind maps (.mm): the map's root node stands for the document, each item is a
// `node` element with its text, nested as the items are.

// Writes the model's outline as a map to path; false, with an earlier file as
// it was, when the file cannot be written.
bool writeFreeMind(const LarkModel &model, const QString &path);

// Adds the nodes below the map's root nodes to the model as items after its
// last top-level item, nested as in the file. Returns the number of items
// made, or -1, with the model unchanged, for a file that cannot be read, XML
// that is not well-formed or more than 128 levels below the root.
int importFreeMindFile(LarkModel &model, const QString &path);
