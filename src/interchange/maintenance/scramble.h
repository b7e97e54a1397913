#pragma once

#include <QString>

class LarkDocument;

// A text of the same length in UTF-16 units and of the same shape: every
// upper-case letter becomes a random 'A'-'Z', every lower-case letter a random
// 'a'-'z', every decimal digit a random '0'-'9'; everything else (letters
// without case, title-case letters, marks, symbols, white space, surrogates)
// stays. Random from the process-wide generator, so two calls differ.
QString scrambleText(const QString &text);

// True for the word that confirms a scramble: "YES" in any case, white space
// around it allowed.
bool isScrambleConfirmation(const QString &typed);

struct ScrambleResult
{
    int items = 0;  // items whose text was replaced
    int values = 0; // text and pop-up values replaced
    QString error;  // why nothing was changed, when it failed
};

// Replaces the text of every item and every text or pop-up value of the
// document with scrambleText, in one transaction that cannot be undone: on
// failure the file and the model are as they were. Afterwards the document
// keeps no undo state (which would bring the texts back), and the freed space
// and the write-ahead log are cleared so that the file holds none of the
// original texts.
bool scrambleDocument(LarkDocument &document, ScrambleResult &result);
