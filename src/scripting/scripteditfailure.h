#pragma once

#include <QString>

// The error of an evaluation whose changes the file refused: the model went
// back to what it was before the script ran and nothing was written.
QString scriptSaveFailedText();
