// The numbers of the label schemes and the label each level shows in the
// label editor's preview.

#include "formatting/outlinelabeltext.h"
#include "storage/outlinelabelset.h"

#include <QTest>

using namespace outlinelabeltext;

namespace {

// Builds one level from its key, text, prefix, suffix and cumulative flag. Everything but the key
// defaults to empty or false, so a row names just the parts it tests.
OutlineLabel level(const QString &key, const QString &text = {}, const QString &prefix = {},
                   const QString &suffix = {}, bool cumulative = false)
{
    OutlineLabel l;
    l.label = key;
    l.text = text;
    l.prefix = prefix;
    l.suffix = suffix;
    l.cumulative = cumulative;
    return l;
}

} // namespace

class TestOutlineLabelText : public QObject
{
    Q_OBJECT

private slots:
    // Positions count from zero, so 8 gives the ninth numeral, ix. A scheme that has run out falls
    // back to the plain number, position + 1: position 9 gives 10. An unknown key such as "Greek"
    // does the same and gives 1, while an empty key gives no text.
    void formatLevelLabel_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("roman ix") << 8 << "i,ii,iii" << "ix";
        QTest::newRow("ROMAN past the table") << 9 << "I,II,III" << "10";
        QTest::newRow("korean") << 8 << "korean" << QStringLiteral(u"\uC790");
        QTest::newRow("Greek is no key") << 0 << "Greek" << "1";
        QTest::newRow("greek") << 2 << "greek" << QStringLiteral(u"\u03B3");
        QTest::newRow("hebrew") << 3 << "hebrew" << QStringLiteral(u"\u05D3");
        QTest::newRow("cjk past the table") << 9 << "cjk" << "10";
        QTest::newRow("cyrillic") << 1 << "CYRILLIC" << QStringLiteral(u"\u0411");
        QTest::newRow("letters") << 2 << "A,B,C" << "C";
        QTest::newRow("none") << 0 << "" << "";
    }
    void formatLevelLabel()
    {
        QFETCH(int, position);
        QFETCH(QString, key);
        QFETCH(QString, text);
        // The namespace is spelled out because this slot has the same name, and the member would
        // hide the free function.
        QCOMPARE(outlinelabeltext::formatLevelLabel(position, key), text);
    }

    void labelTexts_data()
    {
        QTest::addColumn<QList<OutlineLabel>>("levels");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        // Nine unnumbered levels are the common start. Each row changes its own copy, so no
        // setting leaks into the next row.
        QList<OutlineLabel> nine(9, level(QString()));
        QList<OutlineLabel> a = nine;
        a[0] = level("a,b,c", {}, "(", ")");
        QTest::newRow("prefix and suffix") << a << 0 << "(a)";
        QList<OutlineLabel> b = nine;
        b[1] = level("1,2,3", "Section");
        QTest::newRow("text and number") << b << 1 << "Section 2";
        QList<OutlineLabel> c = nine;
        c[2] = level({}, "Part");
        QTest::newRow("text alone") << c << 2 << "Part";
        QList<OutlineLabel> d = nine;
        // A level with neither key nor text shows nothing, even if it has a prefix and suffix.
        d[0] = level({}, {}, "[", "]");
        QTest::newRow("brackets alone") << d << 0 << "";
        QList<OutlineLabel> e = nine;
        e[0] = level("1,2,3");
        e[1] = level("1,2,3");
        // Levels 2 and 3 have no key and drop out, so the numbers 1, 2 and 5 join as 1.2.5.
        e[4] = level("1,2,3", {}, {}, {}, true);
        QTest::newRow("cumulative skips unnumbered levels") << e << 4 << "1.2.5";
        QList<OutlineLabel> f = nine;
        // The brackets belong to level 0's own label and do not reappear in the cumulative label
        // of level 2, which is I.b.c.
        f[0] = level("I,II,III", {}, "(", ")");
        f[1] = level("a,b,c");
        f[2] = level("a,b,c", {}, {}, {}, true);
        QTest::newRow("cumulative mixed schemes") << f << 2 << "I.b.c";
        QList<OutlineLabel> g = nine;
        g[0] = level("1,2,3");
        g[1] = level({}, "X", {}, {}, true);
        QTest::newRow("cumulative without its own key") << g << 1 << "X";
    }
    void labelTexts()
    {
        QFETCH(QList<OutlineLabel>, levels);
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(levelLabelText(levels, index), text);
    }

    void editorLists()
    {
        QCOMPARE(schemeKeys().size(), 15);
        QCOMPARE(schemeTexts().size(), 15);
        QCOMPARE(prefixes().size(), 7);
        QCOMPARE(suffixes().size(), 8);
        QCOMPARE(suffixes().last(), QStringLiteral(".)"));
    }
};

QTEST_GUILESS_MAIN(TestOutlineLabelText)
#include "tst_outlinelabeltext.moc"
