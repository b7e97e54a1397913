#pragma once

#include <QString>

// Shared by the files that hold the reader's passes.

// A text for the user, through the translation function.
QString ecoTr(const char *text);

// A diagnostic line of the import, at warning level; callers begin it with
// "[import]".
void ecoLog(const QString &line);
