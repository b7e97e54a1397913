// Finding item texts in a view's rows, the search highlight's pattern and the
// search box's list of recent texts.

#include "outlinefixture.h"
#include "views/grid/larkoutlineview.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

struct FindFixture
{
    OutlineFixture f;
    LarkOutlineView view;

    explicit FindFixture(const QString &outline) : f(outline, {"F1"})
    {
        for (LarkGid g : f.model.itemsInOutlineOrder(false))
            if (f.model.item(g)->par == 0)
                f.model.appendTliItem(f.folder["F1"], g);
        view.setModel(&f.model);
        view.setViewFolders({f.folder["F1"]});
        view.refresh();
    }

    QString current() const
    {
        const LarkNode *n = f.model.item(view.currentItem());
        return n ? n->text : QStringLiteral("-");
    }
};

const char *const kFruit = "apple\nbanana\ncherry (red)\napple pie\n";

} // namespace

class TestGridFind : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void caseBlindOverManyRows();
    void emptyTextForgetsTheRequest();
    void runawayPatternGivesUp();
    void highlightPattern_data();
    void highlightPattern();
    void recentSearchTexts();
};

void TestGridFind::find_data()
{
    QTest::addColumn<QString>("start"); // current item before, "-" for none
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("pattern");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("after");

    QTest::newRow("next match below") << "apple" << "APPLE" << false << false << false << true << "apple pie";
    QTest::newRow("case-sensitive misses") << "-" << "APPLE" << true << true << false << false << "-";
    QTest::newRow("from no current item: the first row") << "-" << "apple" << false << false << false << true
                                                          << "apple";
    QTest::newRow("wrap to the top") << "apple pie" << "ban" << false << true << false << true << "banana";
    QTest::newRow("only the current item matches, with wrap")
        << "banana" << "nan" << false << true << false << true << "banana";
    QTest::newRow("last row without wrap") << "apple pie" << "apple" << false << false << false << false
                                           << "apple pie";
    QTest::newRow("a pattern") << "-" << "^b.n" << false << true << true << true << "banana";
    QTest::newRow("a pattern of plain text, case-blind") << "-" << "BANANA" << false << true << true << true
                                                         << "banana";
    QTest::newRow("a pattern of plain text, case-sensitive") << "-" << "Banana" << true << true << true << false
                                                             << "-";
    QTest::newRow("an invalid pattern searches its text") << "-" << "(red" << false << true << true << true
                                                          << "cherry (red)";
}

void TestGridFind::find()
{
    QFETCH(QString, start);
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, wrap);
    QFETCH(bool, pattern);
    QFETCH(bool, found);
    QFETCH(QString, after);

    // The same fruit alone, and among thousands of rows that match nothing
    // (where the search reads the model's texts instead of walking the rows).
    for (int filler : {0, 600}) {
        QStringList lines;
        for (const QString &fruit : QString(kFruit).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            for (int i = 0; i < filler; ++i)
                lines.append(QStringLiteral("row %1 %2").arg(fruit.size()).arg(i));
            lines.append(fruit);
        }
        FindFixture s(lines.join(QLatin1Char('\n')));
        if (start != "-")
            s.view.setCurrentItem(s.f.gid[start]);
        QSignalSpy selected(&s.view, &LarkGridCore::itemSelected);
        QCOMPARE(s.view.findText(text, caseSensitive, wrap, pattern), found);
        QCOMPARE(s.current(), after);
        QCOMPARE(selected.size(), found ? 1 : 0);
        // Find Next repeats the request from where the first one stopped.
        if (found && wrap && text == "ban")
            QVERIFY(s.view.findNext(true) && s.current() == "banana");
    }
}

void TestGridFind::caseBlindOverManyRows()
{
    // Letters that fold to ASCII ones from outside ASCII, and a match in a
    // row the view does not show.
    QStringList lines;
    for (int i = 0; i < 2100; ++i)
        lines.append(QStringLiteral("row %1").arg(i));
    lines.insert(1000, QStringLiteral("\u00c9clair"));
    lines.insert(2000, QStringLiteral("box"));
    lines.insert(2001, QStringLiteral("  hidden gem"));
    lines.append(QStringLiteral("Temp \u212a"));
    FindFixture s(lines.join(QLatin1Char('\n')));
    s.f.model.mutableItem(s.f.gid["box"])->collapsed = true;
    s.view.refresh();
    QVERIFY(s.view.findText(QStringLiteral("\u00e9CLAIR"), false, false, false));
    QCOMPARE(s.current(), QStringLiteral("\u00c9clair"));
    QVERIFY(s.view.findText(QStringLiteral("temp k"), false, false, false));
    QCOMPARE(s.current(), QStringLiteral("Temp \u212a"));
    QVERIFY(!s.view.findText(QStringLiteral("gem"), false, true, false));
    QVERIFY(!s.view.findText(QStringLiteral("clair"), false, false, false));
    QVERIFY(s.view.findNext(true));
    QCOMPARE(s.current(), QStringLiteral("\u00c9clair"));
    // The texts the search keeps follow edits of the model.
    s.f.model.mutableItem(s.f.gid["row 5"])->text = QStringLiteral("fresh words");
    s.f.model.mutableItem(s.f.gid["\u00c9clair"])->text = QStringLiteral("gone");
    QVERIFY(s.view.findText(QStringLiteral("FRESH"), false, true, false));
    QCOMPARE(s.current(), QStringLiteral("fresh words"));
    QVERIFY(!s.view.findText(QStringLiteral("clair"), false, true, false));
}

void TestGridFind::emptyTextForgetsTheRequest()
{
    FindFixture s(kFruit);
    QVERIFY(s.view.findText("apple", false, true, false));
    QVERIFY(s.view.findNext(true));
    QCOMPARE(s.current(), QStringLiteral("apple pie"));
    QVERIFY(!s.view.findText(QString(), false, true, false));
    QVERIFY(s.view.lastFindText().isEmpty());
    QVERIFY(!s.view.findNext(true));
    QCOMPARE(s.current(), QStringLiteral("apple pie"));
}

void TestGridFind::runawayPatternGivesUp()
{
    // Each of these texts makes "(a+)+$" backtrack exponentially; without a
    // limit one row alone takes PCRE2's default budget (tens of milliseconds).
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines.append(QString(30, u'a') + QStringLiteral("b%1").arg(i));
    FindFixture s(lines.join(QLatin1Char('\n')));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!s.view.findText(QStringLiteral("(a+)+$"), false, true, true));
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(s.view.currentItem(), LarkGid(0));
    // An ordinary pattern under the same limit still finds its row.
    QVERIFY(s.view.findText(QStringLiteral("a{30}b399$"), false, true, true));
    QCOMPARE(s.current(), lines.last());
}

void TestGridFind::highlightPattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("marked");

    QTest::newRow("a full stop is a full stop") << "." << false << false << "no stop" << false;
    QTest::newRow("a full stop found") << "." << false << false << "a.b" << true;
    QTest::newRow("a pattern's dot is any character") << "." << true << false << "no stop" << true;
    QTest::newRow("case-insensitive by default") << "ABC" << false << false << "xabcx" << true;
    QTest::newRow("case-sensitive") << "ABC" << false << true << "xabcx" << false;
    QTest::newRow("an invalid pattern marks its text") << "[x" << true << false << "a[xb" << true;
}

void TestGridFind::highlightPattern()
{
    QFETCH(QString, text);
    QFETCH(bool, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, subject);
    QFETCH(bool, marked);

    FindFixture s(kFruit);
    QSignalSpy changed(&s.view, &LarkGridCore::searchHighlightChanged);
    s.view.setSearchMatchGid(s.f.gid["apple"]);
    s.view.setSearchHighlight(text, pattern, caseSensitive);
    QVERIFY(s.view.isSearchHighlightOn());
    QCOMPARE(s.view.searchHighlightItem(), LarkGid(0));
    QVERIFY(s.view.searchHighlightPattern().isValid());
    QCOMPARE(s.view.searchHighlightPattern().match(subject).hasMatch(), marked);
    s.view.setSearchMatchGid(s.f.gid["banana"]);
    s.view.setSearchMatchGid(s.f.gid["banana"]);
    QCOMPARE(changed.size(), 3); // the unchanged match item sends nothing

    s.view.setSearchHighlight(QString(), false, false);
    QVERIFY(!s.view.isSearchHighlightOn());
}

void TestGridFind::recentSearchTexts()
{
    FindFixture s(kFruit);
    // Without a search box there is nothing to keep.
    s.view.setSearchText(QStringLiteral("x"));
    QVERIFY(s.view.searchText().isEmpty());

    s.view.setNotepadHeaderMode(true);
    s.view.resize(700, 300);
    s.view.grab();
    QComboBox *box = s.view.searchCombo();
    QVERIFY(box);
    for (int i = 1; i <= 21; ++i)
        s.view.setSearchText(QStringLiteral("text %1").arg(i));
    QCOMPARE(box->count(), 20);
    QCOMPARE(box->itemText(0), QStringLiteral("text 21"));
    QCOMPARE(box->itemText(19), QStringLiteral("text 2"));
    QCOMPARE(s.view.searchText(), QStringLiteral("text 21"));

    // An existing text moves to the top instead of coming twice.
    s.view.setSearchText(QStringLiteral("text 5"));
    QCOMPARE(box->count(), 20);
    QCOMPARE(box->itemText(0), QStringLiteral("text 5"));
    QCOMPARE(box->findText(QStringLiteral("text 5")), 0);
    QCOMPARE(box->itemText(1), QStringLiteral("text 21"));
    // Only an exact match counts as the same text.
    s.view.setSearchText(QStringLiteral("TEXT 5"));
    QCOMPARE(box->count(), 20);
    QCOMPARE(box->itemText(1), QStringLiteral("text 5"));

    s.view.setSearchComboText(QStringLiteral("typed"));
    QCOMPARE(s.view.searchText(), QStringLiteral("typed"));
    QCOMPARE(box->count(), 20);
}

QTEST_MAIN(TestGridFind)
#include "tst_gridfind.moc"
