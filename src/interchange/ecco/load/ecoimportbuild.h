#pragma once

#include "interchange/ecco/load/ecoimportsource.h"

#include <QString>

// Makes the document an Ecco file becomes: created under a temporary name
// beside the target, emptied, filled by the source and closed, then moved
// onto the target in one step. Until that step the target is untouched, and
// a kill at any moment leaves the old document or the whole new one; the
// temporary a killed build leaves is removed by the next build in the folder.
class EcoImportBuild
{
public:
    enum class Outcome {
        Done,
        Cancelled,    // the progress listener answered false
        CreateFailed, // no new document could be made beside the target
        ImportFailed, // the source's importInto failed (its error text says why)
        ReplaceFailed // the new document could not be put in the target's place
    };

    // detail receives the source's error text for ImportFailed and the
    // system's reason for the other failures.
    static Outcome run(EcoImportSource &source, const QString &targetPath, const QString &languageCode,
                       const EcoImportProgress &progress = {}, QString *detail = nullptr);
};
