#include "spelling/larkspellchecker.h"
#include "views/editor/larkspellhighlighter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

struct Mark
{
    int start, length;
};

// The spell-check underlines that the highlighter laid over the first block.
QList<Mark> underlines(const QTextDocument &document)
{
    QList<Mark> marks;
    for (const QTextLayout::FormatRange &range : document.firstBlock().layout()->formats()) {
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline
            && range.format.underlineColor() == QColor(Qt::red))
            marks.append({range.start, range.length});
    }
    return marks;
}

QString marked(const QTextDocument &document)
{
    QStringList words;
    const QString text = document.firstBlock().text();
    for (const Mark &m : underlines(document))
        words.append(text.mid(m.start, m.length));
    return words.join(QLatin1Char(' '));
}

} // namespace

class TestLarkSpellHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void underlinesOnceReadyAndKeepsFormats();
    void wholeWordsWithAccents();
    void disablingRemovesUnderlines();

private:
    QTemporaryDir m_folder;
};

void TestLarkSpellHighlighter::initTestCase()
{
    QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("spell"))));
    QFile words(m_folder.filePath(QStringLiteral("spell/frequency_dictionary_en_82_765.txt")));
    QVERIFY(words.open(QIODevice::WriteOnly));
    words.write("this 100\nsentence 50\nhas 40\nmisspelled 20\nword 30\nbusiness 10\n");
    words.close();
    LarkSpellChecker::instance().setProgramFolder(m_folder.path());
    QFile::remove(LarkSpellChecker::userDictionaryPath());
}

void TestLarkSpellHighlighter::underlinesOnceReadyAndKeepsFormats()
{
    LarkSpellChecker &checker = LarkSpellChecker::instance();
    QVERIFY(!checker.isLoaded());
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("This sentense has a "));
    QTextCharFormat boldRed;
    boldRed.setFontWeight(QFont::Bold);
    boldRed.setForeground(Qt::red);
    cursor.insertText(QStringLiteral("mispelled"), boldRed);
    cursor.insertText(QStringLiteral(" word x2y http"));

    QSignalSpy ready(&checker, &LarkSpellChecker::ready);
    new LarkSpellHighlighter(&document);
    QCoreApplication::processEvents(); // the first highlighting starts the load
    QVERIFY(underlines(document).isEmpty());
    QVERIFY(ready.wait(10000));
    // Underlined without another keystroke; the bold red word keeps bold and red.
    QCOMPARE(marked(document), QStringLiteral("sentense mispelled"));
    QTextCursor probe(&document);
    probe.setPosition(22);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::red));
}

void TestLarkSpellHighlighter::wholeWordsWithAccents()
{
    QTextDocument document(QString::fromUtf8("Geschäft business café"));
    new LarkSpellHighlighter(&document);
    QCoreApplication::processEvents();
    QVERIFY(LarkSpellChecker::instance().isLoaded());
    const QList<Mark> marks = underlines(document);
    QCOMPARE(marks.size(), 2);
    QCOMPARE(marks.at(0).start, 0);
    QCOMPARE(marks.at(0).length, 8); // every letter, the ä too
    QCOMPARE(marked(document), QString::fromUtf8("Geschäft café"));
}

void TestLarkSpellHighlighter::disablingRemovesUnderlines()
{
    LarkSpellChecker &checker = LarkSpellChecker::instance();
    QTextDocument document(QStringLiteral("a wrongg word"));
    new LarkSpellHighlighter(&document);
    QCoreApplication::processEvents();
    QCOMPARE(marked(document), QStringLiteral("wrongg"));
    checker.setEnabled(false);
    QVERIFY(underlines(document).isEmpty());
    checker.setEnabled(true);
    QCOMPARE(marked(document), QStringLiteral("wrongg"));
    checker.addToDictionary(QStringLiteral("wrongg"));
    QVERIFY(underlines(document).isEmpty());
}

QTEST_MAIN(TestLarkSpellHighlighter)
#include "tst_larkspellhighlighter.moc"
