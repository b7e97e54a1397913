#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// Colours Lua line by line: keywords, the script API's global names,
// numbers, string literals and comments. No state runs from one line to the
// next, so a long string or block comment is coloured on its first line
// only. It formats and never changes the text.
class LuaSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    // Formats document and lives as its child.
    explicit LuaSyntaxHighlighter(QTextDocument *document);
    ~LuaSyntaxHighlighter() override;

    // The words coloured as keywords and as API names, in rule order.
    static const QStringList &keywords();
    static const QStringList &apiNames();

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    // Keywords, API names and numbers; the words of one kind share a format
    // and never overlap, so each kind is one alternation.
    QList<HighlightRule> rules;
    QTextCharFormat stringFormat;
    QTextCharFormat commentFormat;
};
