#pragma once

#include <QString>

class LarkModel;

// Mind maps (.mm): each item is a `node` element with its text, nested as the
// items are, under a root node that the export writes for the document.

// Writes the model's outline as a map to path; false, with an earlier file as
// it was, when the file cannot be written.
bool writeFreeMind(const LarkModel &model, const QString &path);

// Adds the map's nodes to the model as items after its last top-level item,
// nested as in the file: a map's central topic is the top item, its branches
// below it, except that the root node the export writes for a document makes
// no item and its children are the top items. Returns the number of items
// made, or -1, with the model unchanged, for a file that cannot be read, XML
// that is not well-formed, entities that expand too far, or items nested more
// than 128 levels deep.
int importFreeMindFile(LarkModel &model, const QString &path);
