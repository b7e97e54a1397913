// The column sort of the outline view: how values of each folder type order
// a section, where empty values go, and that kept keys follow edited values.

#include "outlinefixture.h"
#include "shownrows.h"
#include "views/grid/larkoutlineview.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTest>

namespace {

// Item texts of the item rows, headers left out.
QString itemRows(const LarkOutlineView &view, const LarkModel &model)
{
    QStringList out;
    for (int r = 0; r < view.rowCount(); ++r) {
        if (const LarkNode *n = view.rowId(r) == kFolderHeaderRowId ? nullptr : model.item(view.rowId(r)))
            out.append(n->text.isEmpty() ? QStringLiteral("_") : n->text);
    }
    return out.join(QLatin1Char(' '));
}

// Top-level items A, B, C, ... of one folder of the given type, each with the
// value at its position ("" for none), shown in one section.
struct SortFixture
{
    OutlineFixture f;
    LarkGid folder = 0;
    LarkOutlineView view;

    SortFixture(int type, const QStringList &values, const QStringList &texts = {})
        : f(outlineOf(values.size(), texts))
    {
        folder = f.model.createFolder(QStringLiteral("Values"), type);
        for (int i = 0; i < values.size(); ++i) {
            const LarkGid g = f.gid.value(texts.isEmpty() ? QString(QChar(u'A' + i)) : texts.at(i));
            f.model.appendTliItem(folder, g);
            if (!values.at(i).isEmpty())
                f.model.setFolderValue(g, folder, values.at(i));
        }
        view.setModel(&f.model);
        view.setViewFolders({folder});
    }

    static QString outlineOf(qsizetype n, const QStringList &texts)
    {
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines.append(texts.isEmpty() ? QString(QChar(u'A' + i)) : texts.at(i));
        return lines.join(QLatin1Char('\n'));
    }

    QString sorted(LarkGid by, int mode)
    {
        view.setSortColumn(by, mode);
        view.refresh();
        return itemRows(view, f.model);
    }
};

} // namespace

class TestOutlineSort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void orders_data();
    void orders();
    void itemTextWhenFolderIsZero();
    void subItemBeforeCollapsedParentStaysVisible();
    void keptKeysFollowEditedValues();
    void largeTextSection();
    void inPlaceMatchesRebuild_data();
    void inPlaceMatchesRebuild();
    void firstChoiceMatchesRebuild_data();
    void firstChoiceMatchesRebuild();
};

void TestOutlineSort::initTestCase()
{
    // Text order is the user's locale's; the cases are written for English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestOutlineSort::orders_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("values"); // of A, B, C, ... in outline order
    QTest::addColumn<QString>("ascending");
    QTest::addColumn<QString>("descending");

    const int date = LarkFolder::Date;
    const int number = LarkFolder::Number;
    const int text = LarkFolder::Text;
    QTest::newRow("numbers as numbers, empty last both ways")
        << number << QStringList{"10", "9", "", "9.5"} << "B D A C" << "A D B C";
    QTest::newRow("equal values keep outline order both ways")
        << number << QStringList{"5", "3", "5", "3"} << "B D A C" << "A C B D";
    // "abc" against a number compares as text; two numbers still as numbers.
    QTest::newRow("letters against numbers compare as text")
        << number << QStringList{"abc", "5", "10"} << "B C A" << "A C B";
    QTest::newRow("the same digits in a text folder are text")
        << text << QStringList{"5", "10", "9"} << "B A C" << "C A B";
    QTest::newRow("ISO and month/day/year dates, two-digit years 19xx")
        << date << QStringList{"2020-03-01", "2/1/2020", "1/15/99", "12/31/98"} << "D C B A" << "A B C D";
    QTest::newRow("a date and time after the start of its day")
        << date << QStringList{"2020-01-01T10:00:00", "2020-01-01", "01/01/2020"} << "B C A" << "A B C";
    QTest::newRow("text by the locale, not by code")
        << text << QStringList{"b", "B", "a", "Ä"} << "C D A B" << "B A D C";
}

void TestOutlineSort::orders()
{
    QFETCH(int, type);
    QFETCH(QStringList, values);
    QFETCH(QString, ascending);
    QFETCH(QString, descending);

    SortFixture s(type, values);
    QCOMPARE(s.sorted(s.folder, 1), ascending);
    QCOMPARE(s.sorted(s.folder, 2), descending);
    // Without a sort the section is in outline order again.
    QCOMPARE(s.sorted(0, 0), SortFixture::outlineOf(values.size(), {}).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void TestOutlineSort::itemTextWhenFolderIsZero()
{
    SortFixture s(LarkFolder::Text, {"", "", ""}, {"pear", "Apple", "fig"});
    QCOMPARE(s.sorted(0, 1), QStringLiteral("Apple fig pear"));
    QCOMPARE(s.sorted(0, 2), QStringLiteral("pear fig Apple"));
}

void TestOutlineSort::subItemBeforeCollapsedParentStaysVisible()
{
    OutlineFixture f("P\n  c1\nQ\n");
    const LarkGid folder = f.model.createFolder(QStringLiteral("N"), LarkFolder::Number);
    f.model.appendTliItem(folder, f.gid["P"]);
    f.model.appendTliItem(folder, f.gid["Q"]);
    f.model.setFolderValue(f.gid["P"], folder, QStringLiteral("5"));
    f.model.setFolderValue(f.gid["c1"], folder, QStringLiteral("1"));
    f.model.setFolderValue(f.gid["Q"], folder, QStringLiteral("3"));
    f.model.mutableItem(f.gid["P"])->collapsed = true;
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders({folder});
    view.refresh();
    QCOMPARE(itemRows(view, f.model), QStringLiteral("P Q"));
    view.setSortColumn(folder, 1);
    view.refresh();
    QCOMPARE(itemRows(view, f.model), QStringLiteral("c1 Q P"));
    // Descending the sub-item comes after its collapsed parent and is hidden.
    view.setSortColumn(folder, 2);
    view.refresh();
    QCOMPARE(itemRows(view, f.model), QStringLiteral("P Q"));
}

void TestOutlineSort::keptKeysFollowEditedValues()
{
    SortFixture s(LarkFolder::Number, {"10", "20", "30"});
    QCOMPARE(s.sorted(s.folder, 1), QStringLiteral("A B C"));
    // A new value, a value taken away and one that is no number any more.
    s.f.model.setFolderValue(s.f.gid["C"], s.folder, QStringLiteral("1"));
    s.f.model.mutableItem(s.f.gid["A"])->folderValues.remove(s.folder);
    s.view.refresh();
    QCOMPARE(itemRows(s.view, s.f.model), QStringLiteral("C B A"));
    s.f.model.setFolderValue(s.f.gid["B"], s.folder, QStringLiteral("zz"));
    s.view.refresh();
    QCOMPARE(itemRows(s.view, s.f.model), QStringLiteral("C B A"));
    s.f.model.setFolderValue(s.f.gid["B"], s.folder, QStringLiteral("0.5"));
    s.view.refresh();
    QCOMPARE(itemRows(s.view, s.f.model), QStringLiteral("B C A"));
    // A change of the folder's type makes new keys: as text "1" < "10" < "2".
    s.f.model.setFolderValue(s.f.gid["A"], s.folder, QStringLiteral("10"));
    s.f.model.setFolderValue(s.f.gid["B"], s.folder, QStringLiteral("2"));
    s.view.refresh();
    QCOMPARE(itemRows(s.view, s.f.model), QStringLiteral("C B A"));
    s.f.model.mutableFolder(s.folder)->type = LarkFolder::Text;
    s.view.refresh();
    QCOMPARE(itemRows(s.view, s.f.model), QStringLiteral("C A B"));
}

void TestOutlineSort::largeTextSection()
{
    // Enough items that the kept keys are stored and moved around while one
    // build takes them; descending values in outline order sort reversed.
    OutlineFixture f{QString()};
    const LarkGid folder = f.model.createFolder(QStringLiteral("T"), LarkFolder::Text);
    LarkGid last = 0;
    QList<LarkGid> items;
    for (int i = 0; i < 5000; ++i) {
        last = last ? f.model.createSiblingItem(last, QString::number(i)) : f.model.appendTopLevelItem("0", 1);
        items.append(last);
        f.model.appendTliItem(folder, last);
        f.model.mutableItem(last)->folderValues.insert(folder, QStringLiteral("v%1").arg(9999 - i, 4, 10, QChar(u'0')));
    }
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders({folder});
    view.setSortColumn(folder, 1);
    view.refresh();
    QCOMPARE(view.rowCount(), 5001);
    for (int r = 1; r <= 5000; ++r)
        QCOMPARE(view.rowId(r), LarkRowId(items.at(5000 - r)));
    view.setSortColumn(folder, 2);
    view.refresh();
    for (int r = 1; r <= 5000; ++r)
        QCOMPARE(view.rowId(r), LarkRowId(items.at(r - 1)));
}

// A new direction and an edit of a few values reorder the rows of a sorted
// view where they can; either way the rows are the ones a build gives.
void TestOutlineSort::inPlaceMatchesRebuild_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("edit");     // what happens to the model before the update
    QTest::addColumn<bool>("inPlace");     // whether the update may stay in place
    QTest::addColumn<int>("mode");

    const int number = LarkFolder::Number;
    const int text = LarkFolder::Text;
    const int date = LarkFolder::Date;
    for (int mode : {1, 2}) {
        const char *const dir = mode == 1 ? "ascending" : "descending";
        QTest::addRow("%s: a value moves to the top", dir) << number << "B=0.5" << true << mode;
        QTest::addRow("%s: a value moves to the end", dir) << number << "c1=999" << true << mode;
        QTest::addRow("%s: a value equal to others keeps outline order", dir) << number << "Q=5" << true << mode;
        QTest::addRow("%s: a value taken away goes last", dir) << number << "A=" << true << mode;
        QTest::addRow("%s: an empty value gets one", dir) << number << "E=4" << true << mode;
        QTest::addRow("%s: two values at once", dir) << number << "A=7 Q=1" << true << mode;
        QTest::addRow("%s: an item text only", dir) << number << "text B" << true << mode;
        QTest::addRow("%s: text values", dir) << text << "B=apple" << true << mode;
        QTest::addRow("%s: dates", dir) << date << "Q=1/2/1999" << true << mode;
        QTest::addRow("%s: a letter among numbers", dir) << number << "B=abc" << false << mode;
        QTest::addRow("%s: a moved item", dir) << number << "move Q" << false << mode;
        QTest::addRow("%s: a collapsed item", dir) << number << "collapse A" << false << mode;
    }
}

namespace {

// Two sections of one outline, the first sorted by a folder of the given type;
// c1 and E are listed in both and shown in the first. Values tie (A and B),
// some items have none, and sub-items sort among the top-level items.
struct TwoSections
{
    OutlineFixture f{"Intro\nA\n  a1\n  a2\nB\nc1\nQ\n  q1\nE\nF\n"};
    LarkGid sorted = 0;
    LarkGid other = 0;
    OutlineLabelLevel numbers;

    explicit TwoSections(int type)
    {
        sorted = f.model.createFolder(QStringLiteral("S"), type);
        other = f.model.createFolder(QStringLiteral("O"), LarkFolder::Text);
        for (const char *t : {"A", "B", "c1", "Q", "E"})
            f.model.appendTliItem(sorted, f.gid[t]);
        for (const char *t : {"c1", "E", "F"})
            f.model.appendTliItem(other, f.gid[t]);
        const QHash<QString, QString> values = type == LarkFolder::Date
            ? QHash<QString, QString>{{"A", "2020-01-02"}, {"a1", "3/4/2001"}, {"B", "2020-01-02"}, {"q1", "1999-12-31"}, {"F", "2021-05-05"}}
            : type == LarkFolder::Text
            ? QHash<QString, QString>{{"A", "pear"}, {"a1", "Fig"}, {"B", "pear"}, {"Q", "plum"}, {"q1", "fig"}, {"F", "kiwi"}}
            : QHash<QString, QString>{{"A", "5"}, {"a1", "2"}, {"B", "5"}, {"c1", "3"}, {"Q", "2.5"}, {"q1", "5"}, {"F", "1"}};
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            f.model.setFolderValue(f.gid[it.key()], sorted, it.value());
        numbers.text = QStringLiteral("1");
    }

    // Shows both sections, unsorted.
    void show(LarkOutlineView &view)
    {
        view.setModel(&f.model);
        view.setViewFolders({sorted, other});
        view.setOutlineLabels({numbers});
    }

    // What a view built afresh with the sort shows.
    QStringList rebuilt(int direction)
    {
        LarkOutlineView fresh;
        show(fresh);
        fresh.setSortColumn(sorted, direction);
        fresh.refresh();
        return shownRows(fresh);
    }
};

} // namespace

void TestOutlineSort::inPlaceMatchesRebuild()
{
    QFETCH(int, type);
    QFETCH(QString, edit);
    QFETCH(bool, inPlace);
    QFETCH(int, mode);

    TwoSections t(type);
    OutlineFixture &f = t.f;
    const LarkGid sorted = t.sorted;
    LarkOutlineView view;
    t.show(view);
    view.setSortColumn(sorted, 3 - mode);
    view.setSortColumn(sorted, mode);
    const auto rebuilt = [&t](int direction) { return t.rebuilt(direction); };
    QCOMPARE(shownRows(view), rebuilt(mode));

    QSet<LarkGid> touched;
    for (const QString &step : edit.split(QLatin1Char(';'))) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.first() == u"text") {
            f.model.mutableItem(f.gid[words.at(1)])->text += QStringLiteral(" more");
            touched.insert(f.gid[words.at(1)]);
        } else if (words.first() == u"move") {
            QVERIFY(f.model.moveItemUp(f.gid[words.at(1)], &touched));
        } else if (words.first() == u"collapse") {
            f.model.mutableItem(f.gid[words.at(1)])->collapsed = true;
            touched.insert(f.gid[words.at(1)]);
        } else {
            for (const QString &assignment : words) {
                const QString item = assignment.section(QLatin1Char('='), 0, 0);
                const QString value = assignment.section(QLatin1Char('='), 1);
                if (value.isEmpty())
                    f.model.clearFolderValue(f.gid[item], sorted);
                else
                    f.model.setFolderValue(f.gid[item], sorted, value);
                touched.insert(f.gid[item]);
            }
        }
    }
    QCOMPARE(view.refreshItems(touched), inPlace);
    QCOMPARE(shownRows(view), rebuilt(mode));
    // The other direction afterwards, from the rows the update left.
    view.setSortColumn(sorted, 3 - mode);
    QCOMPARE(shownRows(view), rebuilt(3 - mode));
}

void TestOutlineSort::firstChoiceMatchesRebuild_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("before"); // what happens to the model after the unsorted rows were built
    QTest::addColumn<int>("mode");

    const std::pair<int, const char *> kinds[] = {
        {LarkFolder::Number, "numbers"}, {LarkFolder::Date, "dates"}, {LarkFolder::Text, "texts"}};
    for (int mode : {1, 2}) {
        const char *const dir = mode == 1 ? "ascending" : "descending";
        for (const auto &[type, name] : kinds) {
            QTest::addRow("%s %s: ties, empty values and sub-items", dir, name) << type << "" << mode;
            QTest::addRow("%s %s: a collapsed subtree", dir, name) << type << "collapse A" << mode;
            QTest::addRow("%s %s: a value written since the rows", dir, name) << type << "write" << mode;
            QTest::addRow("%s %s: a value written and the rows updated", dir, name) << type << "write and update" << mode;
        }
        QTest::addRow("%s: a letter among numbers", dir) << int(LarkFolder::Number) << "letter" << mode;
        QTest::addRow("%s: an item added since the rows", dir) << int(LarkFolder::Number) << "add" << mode;
    }
}

// A sort chosen on the unsorted rows gives the rows a sorted build gives, and
// leaves what the next direction and the next edit start from.
void TestOutlineSort::firstChoiceMatchesRebuild()
{
    QFETCH(int, type);
    QFETCH(QString, before);
    QFETCH(int, mode);

    TwoSections t(type);
    OutlineFixture &f = t.f;
    // Earlier keys of the folder are kept by the view: a first choice, and
    // one after the user went back to the unsorted rows.
    for (int round = 0; round < 2; ++round) {
        LarkOutlineView view;
        t.show(view);
        if (round == 1) {
            view.setSortColumn(t.sorted, 3 - mode);
            view.setSortColumn(0, 0);
        }
        // A value that sorts first, new in each round.
        const QString written = type == LarkFolder::Date ? QStringLiteral("19%1-01-01").arg(90 - round)
            : type == LarkFolder::Text                   ? QStringLiteral("a%1").arg(9 - round)
                                                         : QStringLiteral("0.%1").arg(9 - round);
        if (before == u"collapse A") {
            f.model.mutableItem(f.gid["A"])->collapsed = true;
            view.refreshItems({f.gid["A"]});
        } else if (before == u"write") {
            // The view learns of the value from the model's table only.
            f.model.setFolderValue(f.gid["Q"], t.sorted, written);
        } else if (before == u"write and update") {
            f.model.setFolderValue(f.gid["Q"], t.sorted, written);
            view.refreshItems({f.gid["Q"]});
        } else if (before == u"letter") {
            f.model.setFolderValue(f.gid["E"], t.sorted, QStringLiteral("abc"));
            view.refreshItems({f.gid["E"]});
        } else if (before == u"add") {
            const LarkGid g = f.model.createSiblingItem(f.gid["B"], QStringLiteral("new"));
            f.model.insertTliItemAfter(t.sorted, f.gid["B"], g);
            f.model.setFolderValue(g, t.sorted, QStringLiteral("4"));
            view.refreshItems({g});
        }
        view.setSortColumn(t.sorted, mode);
        QCOMPARE(shownRows(view), t.rebuilt(mode));
        view.setSortColumn(t.sorted, 3 - mode);
        QCOMPARE(shownRows(view), t.rebuilt(3 - mode));
        // An edit of one value afterwards moves its row as a build places it.
        f.model.setFolderValue(f.gid["a1"], t.sorted, written);
        view.refreshItems({f.gid["a1"]});
        QCOMPARE(shownRows(view), t.rebuilt(3 - mode));
        if (before == u"collapse A")
            f.model.mutableItem(f.gid["A"])->collapsed = false;
    }
}

QTEST_MAIN(TestOutlineSort)
#include "tst_outlinesort.moc"
