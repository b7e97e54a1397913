/*
 * Checks the colouring of Lua text in two ways: against a hand-written map with one letter per
 * character, and against a slow reference that applies the rules one word at a time. colour() runs
 * the real highlighter on a document and turns its formats into such maps through kindOf(), while
 * referenceColour() paints the same letters straight from the line. Both work line by line, so
 * they can be compared by index.
 */
#include "scripting/ui/luasyntaxhighlighter.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>


namespace {

char kindOf(const QTextCharFormat &f)
{
    const QColor c = f.foreground().color();
    // Without a foreground brush the colour read above is only a default, so the text counts as
    // plain.
    if (!f.hasProperty(QTextFormat::ForegroundBrush))
        return '.';
    if (c == QColor(0, 0, 200) && f.fontWeight() == 700)
        return 'k';
    if (c == QColor(0, 128, 128) && f.fontWeight() == 700)
        return 'a';
    if (c == QColor(200, 100, 0))
        return 'n';
    if (c == QColor(0, 128, 0))
        return 's';
    if (c == QColor(128, 128, 128) && f.fontItalic())
        return 'c';
    // A colour outside the rules gives a letter that no expected map contains, so the comparison
    // fails and shows where.
    return '?';
}

// Per line, what every character is coloured as: k keyword, a API name,
// n number, s string, c comment, . plain.
QStringList colour(const QString &text)
{
    QTextDocument doc;
    doc.documentLayout(); // a document tells of changes once it has a layout, as an editor's has
    // The highlighter is attached while the document is still empty, so that setPlainText() itself
    // sets off the highlighting and no event loop has to run.
    new LuaSyntaxHighlighter(&doc);
    doc.setPlainText(text);
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // A block's length includes its separator, which has no colour of its own, hence the minus
        // one.
        QString kinds(block.length() - 1, QLatin1Char('.'));
        for (const QTextLayout::FormatRange &r : block.layout()->formats())
            for (int i = r.start; i < r.start + r.length && i < kinds.size(); ++i)
                kinds[i] = QLatin1Char(kindOf(r.format));
        lines.append(kinds);
    }
    return lines;
}

// The colouring rule by rule, one pattern per word, as the reference the
// combined patterns must equal.
QString referenceColour(const QString &line)
{
    QString kinds(line.size(), QLatin1Char('.'));
    // Painting overwrites, so the order of the calls below is the precedence: a keyword inside
    // quotes is first marked k and then s, and a comment covers whatever was there.
    const auto paint = [&](const QRegularExpression &re, char kind) {
        for (auto it = re.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
                kinds[i] = QLatin1Char(kind);
        }
    };
    for (const QString &word : LuaSyntaxHighlighter::keywords())
        paint(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word)), 'k');
    for (const QString &word : LuaSyntaxHighlighter::apiNames())
        paint(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word)), 'a');
    // The word boundaries at both ends keep digits inside words plain: x1, 12px and 0x1F do not
    // match, not even in part.
    paint(QRegularExpression(QStringLiteral("\\b[0-9]+\\.?[0-9]*([eE][+-]?[0-9]+)?\\b")), 'n');
    paint(QRegularExpression(QStringLiteral("\"[^\"]*\"|'[^']*'")), 's');
    // The first two dashes start the comment even within quotes. In print("a--b") they stand at 8,
    // so 6 and 7 stay s and 8 to 12 become c.
    const qsizetype dashes = line.indexOf(QLatin1String("--"));
    if (dashes >= 0)
        for (qsizetype i = dashes; i < line.size(); ++i)
            kinds[i] = QLatin1Char('c');
    return kinds;
}

} // namespace

class TestLuaSyntaxHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
};

void TestLuaSyntaxHighlighter::colours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("kinds");

    QTest::newRow("keywords") << "if x then return nil end" << QStringList{"kk...kkkk.kkkkkk.kkk.kkk"};
    // A dot is a word boundary but a letter is not, so GetValue is coloured after "x." and left
    // plain inside myGetValue.
    QTest::newRow("word boundaries") << "endif myGetValue x.GetValue"
                                     << QStringList{"...................aaaaaaaa"};
    QTest::newRow("numbers") << "12 3.5 1e10 2.5E-3 x1 12px 0x1F" << QStringList{"nn.nnn.nnnn.nnnnnn............."};
    QTest::newRow("strings") << "SetValue(\"a\", 'if')" << QStringList{"aaaaaaaa.sss..ssss."};
    QTest::newRow("comment from the first dashes") << "print(\"a--b\")" << QStringList{"......ssccccc"};
    // No state passes from one line to the next: the second line is coloured as code although the
    // bracket was not closed.
    QTest::newRow("no block comments") << "--[[ x\nif y" << QStringList{"cccccc", "kk.."};
    QTest::newRow("apostrophe in a comment") << "x -- don't" << QStringList{"..cccccccc"};
}

void TestLuaSyntaxHighlighter::colours()
{
    QFETCH(QString, text);
    QFETCH(QStringList, kinds);
    const QStringList got = colour(text);
    QCOMPARE(got, kinds);
    // One pattern per kind colours as one pattern per word would.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The comparison above has already fixed the number of lines, so the index is valid in both
    // lists.
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(got.at(i), referenceColour(lines.at(i)));
}

QTEST_MAIN(TestLuaSyntaxHighlighter)
#include "tst_luasyntaxhighlighter.moc"
