#pragma once

#include <QSyntaxHighlighter>

// Spelling marks in the cell editor. The checker is not part of the program
// yet, so it marks nothing; the editor attaches it all the same.
class LarkSpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit LarkSpellHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &) override {}
};
