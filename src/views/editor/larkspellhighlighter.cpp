#include "views/editor/larkspellhighlighter.h"

#include "spelling/larkspellchecker.h"
#include "spelling/spellwords.h"

#include <QRegularExpression>
#include <QTextCharFormat>

LarkSpellHighlighter::LarkSpellHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    LarkSpellChecker &checker = LarkSpellChecker::instance();
    connect(&checker, &LarkSpellChecker::changed, this, &QSyntaxHighlighter::rehighlight);
    connect(&checker, &LarkSpellChecker::ready, this, &QSyntaxHighlighter::rehighlight);
}

void LarkSpellHighlighter::highlightBlock(const QString &text)
{
    LarkSpellChecker &checker = LarkSpellChecker::instance();
    if (!checker.isEnabled())
        return;
    if (!checker.isLoaded()) {
        // Nothing is marked until the dictionary is active; its ready signal brings the
        // whole document back here.
        checker.requestLoad();
        return;
    }
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt.setUnderlineColor(Qt::red);
    QRegularExpressionMatchIterator it = spellWordPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!checker.isCorrect(match.captured()))
            setFormat(int(match.capturedStart()), int(match.capturedLength()), misspelt);
    }
}
