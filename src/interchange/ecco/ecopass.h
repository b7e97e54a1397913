#pragma once

#include <QString>

// Shared by the files that hold the reader's passes.

// A text for the user, through the translation function.
QString ecoTr(const char *text);

// A diagnostic line of the import, at warning level; callers begin it with
// "[import]".
void ecoLog(const QString &line);

// Ecco's date folder types.
inline bool isEccoDateType(int typeCode)
{
    return typeCode == 2 || (typeCode >= 9 && typeCode <= 14);
}
