#include "views/editor/larkspellhighlighter.h"

LarkSpellHighlighter::LarkSpellHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}
