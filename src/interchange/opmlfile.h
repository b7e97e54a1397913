#pragma once

#include <QString>

class LarkModel;

// OPML 2.0 outlines: each item an `outline` element whose only attribute is
// its text, nested as the items are. Folders, values and formatting stay out.

// Writes the model's outline to path; false, with an earlier file as it was,
// when the file cannot be written.
bool writeOpml(const LarkModel &model, const QString &path);

// Adds the outlines of the OPML file at path to the model, after its last
// top-level item and nested as in the file. Returns the number of items made,
// or -1, with the model unchanged, for a file that cannot be read, XML that is
// not well-formed or nesting deeper than 128 levels.
int importOpmlFile(LarkModel &model, const QString &path);
