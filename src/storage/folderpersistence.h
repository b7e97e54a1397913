#pragma once

#include "model/larkgid.h"

class LarkDocument;

// Writing the folder tree that the folder window changed in the model. Each runs
// as one transaction and returns false when any statement failed; the file is then
// as it was (the model is the caller's to put back, restoreFoldersFromFile does).

// The tree links (nex, prv, par, sis) of every folder of the model. False for a
// null or closed document.
bool saveFolderTreeLinks(LarkDocument *document);
// A folder the model already holds written as a new row (name, type and links; the
// other columns zero or empty), then the model's next gid and every folder's links.
// False when the model has no such folder.
bool persistNewFolder(LarkDocument *document, LarkGid folder);
// The name, the type and the tree links of every folder as the file holds them;
// folders the file does not hold leave the model. Used after a refused folder write
// so that the model and the file agree again.
void restoreFoldersFromFile(LarkDocument &document);
