#pragma once

#include <QSyntaxHighlighter>

// Underlines misspelt words of a cell editor's document with Qt's red spell-check line,
// leaving every other format of the text as it is. It follows the one spell checker:
// a new language, checking turned on or off, an ignored or added word, or a dictionary
// that becomes active re-highlights the whole document.
class LarkSpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit LarkSpellHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;
};
