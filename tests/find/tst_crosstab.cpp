// Cross tabulation: the keys that place items, the order of rows and
// columns, the cells and the TOTAL row and column under each aggregate.

#include "find/crosstab.h"
#include "findfixture.h"

// Places the items of small documents in a table with crossTabulate and checks the keys, the cells
// and the totals worked out from them. fill writes the items from plain strings, and the cells
// then go with the model and a value folder into crossTabTotals. texts flattens those totals, so
// one data table can cover Count, Sum and Average. Each test and each data row has a document of
// its own, which is why folder names can repeat.
class TestCrossTab : public QObject
{
    Q_OBJECT

private:
    FindFixture f;

    // One item per entry: its row value, column value and number value ("-"
    // for none).
    QList<LarkGid> fill(LarkGid rows, LarkGid columns, LarkGid numbers, const QList<QStringList> &entries)
    {
        // Keeps the order of the entries, so items[2] in a test is the item of the third entry.
        QList<LarkGid> made;
        for (const QStringList &entry : entries) {
            const LarkGid item = f.add(QStringLiteral("i%1").arg(made.size()));
            // The position in an entry picks the folder. A test without numbers passes 0 as the
            // third folder and gives entries of two strings, so that 0 never reaches f.set.
            const LarkGid folders[] = {rows, columns, numbers};
            // "-" leaves the value unset. A refused write gives an empty list, which can't be
            // mistaken for a result because the callers pass at least one entry.
            for (int k = 0; k < 3 && k < entry.size(); ++k)
                if (entry.at(k) != QLatin1String("-") && !f.set(item, folders[k], entry.at(k)))
                    return {};
            made.append(item);
        }
        return made;
    }
    static QStringList texts(const CrossTabTotals &totals, bool hasValue, CrossTabAggregate aggregate)
    {
        // Rows, columns and grand total in one list, with "|" between them so that a missing row
        // can't be made up for by an extra column. hasValue has to agree with the value folder
        // given to crossTabTotals, as it decides between "1" and "1.50" for an average.
        QStringList out;
        for (const double v : totals.rows)
            out.append(crossTabTotalText(v, hasValue, aggregate));
        out.append(QStringLiteral("|"));
        for (const double v : totals.columns)
            out.append(crossTabTotalText(v, hasValue, aggregate));
        out.append(QStringLiteral("|"));
        out.append(crossTabTotalText(totals.grand, hasValue, aggregate));
        return out;
    }

private slots:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void keysAndOrder()
    {
        const LarkGid done = f.folder(QStringLiteral("Done"), LarkFolder::Check);
        const LarkGid status = f.folder(QStringLiteral("Status"), LarkFolder::PopUp);
        // Rows by check mark: an item without one is "No".
        const QList<LarkGid> items = fill(done, status, 0,
                                          {{"-", "open"}, {"true", "closed"}, {"-", "-"}, {"1", "open"}, {"-", "waiting"}});
        // The checks below index items, so an empty list has to end the test here.
        QVERIFY(!items.isEmpty());
        const CrossTabCells byDone = crossTabulate(f.doc->model(), done, status);
        // Both "true" and "1" count as a set check mark; otherwise there would be a third row.
        QCOMPARE(byDone.rowKeys, (QStringList{"No", "Yes"}));
        // Order of first appearance, not alphabetical; the item with nothing
        // in Status is "(blank)" (its check mark is never empty).
        QCOMPARE(byDone.columnKeys, (QStringList{"open", "closed", "(blank)", "waiting"}));
        // The row index comes first, then the column index, both into the key lists above: (1, 0)
        // is "Yes" and "open", the fourth entry.
        QCOMPARE(byDone.cell(0, 0), (QList<LarkGid>{items[0]}));
        QCOMPARE(byDone.cell(1, 0), (QList<LarkGid>{items[3]}));
        QCOMPARE(byDone.cell(0, 2), (QList<LarkGid>{items[2]}));
        // No item is both "Yes" and "waiting"; such a pair still has a cell, an empty one.
        QVERIFY(byDone.cell(1, 3).isEmpty());
    }

    void blankKeys()
    {
        const LarkGid row = f.folder(QStringLiteral("Row"), LarkFolder::Text);
        const LarkGid column = f.folder(QStringLiteral("Column"), LarkFolder::Text);
        const QList<LarkGid> items = fill(row, column, 0, {{"a", "-"}, {"-", "-"}, {"-", "x"}});
        const CrossTabCells cells = crossTabulate(f.doc->model(), row, column);
        // One empty side is enough for "(blank)": the first entry lands in a and "(blank)", the
        // third in "(blank)" and x.
        QCOMPARE(cells.rowKeys, (QStringList{"a", "(blank)"}));
        QCOMPARE(cells.columnKeys, (QStringList{"(blank)", "x"}));
        QCOMPARE(cells.cell(0, 0), (QList<LarkGid>{items[0]}));
        QCOMPARE(cells.cell(1, 1), (QList<LarkGid>{items[2]}));
        // The item with neither counts nowhere.
        const CrossTabTotals totals = crossTabTotals(f.doc->model(), cells, 0, CrossTabAggregate::Count);
        QCOMPARE(totals.grand, 2.0);
    }

    void lookupKeys()
    {
        const LarkGid owner = f.folder(QStringLiteral("Owner"), LarkFolder::Lookup);
        const LarkGid kind = f.folder(QStringLiteral("Kind"), LarkFolder::Text);
        const LarkGid ann = f.add(QStringLiteral("Ann"));
        const LarkGid task = f.add(QStringLiteral("task"));
        const LarkGid orphan = f.add(QStringLiteral("orphan"));
        const LarkGid junk = f.add(QStringLiteral("junk"));
        QVERIFY(f.set(task, owner, QString::number(ann)) && f.set(task, kind, QStringLiteral("k")));
        // A gid that none of the items here has: the row is kept under "[deleted]".
        QVERIFY(f.set(orphan, owner, QStringLiteral("987654")) && f.set(orphan, kind, QStringLiteral("k")));
        // Two numbers are not one gid, so the value is treated like an empty one. The Kind value
        // keeps the item in the table.
        QVERIFY(f.set(junk, owner, QStringLiteral("12 13")) && f.set(junk, kind, QStringLiteral("k")));
        const CrossTabCells cells = crossTabulate(f.doc->model(), owner, kind);
        // Ann has neither an owner nor a kind and is not placed. If she were, "(blank)" would come
        // first, since she was added before the others.
        QCOMPARE(cells.rowKeys, (QStringList{"Ann", "[deleted]", "(blank)"}));
    }

    void totals_data()
    {
        QTest::addColumn<int>("aggregate");
        QTest::addColumn<bool>("withValues");
        QTest::addColumn<QList<QStringList>>("entries");
        QTest::addColumn<QStringList>("expected"); // rows | columns | grand
        // r1 holds 3 and 4, r2 holds 1; c1 holds 3 and 1, c2 holds 4. The sums are therefore 7 and
        // 1 by row, 4 and 4 by column, 8 in all.
        const QList<QStringList> twoByTwo{{"r1", "c1", "3"}, {"r1", "c2", "4"}, {"r2", "c1", "1"}};
        QTest::newRow("count") << int(CrossTabAggregate::Count) << false << twoByTwo
                               << QStringList{"2", "1", "|", "2", "1", "|", "3"};
        QTest::newRow("average without values is one")
            << int(CrossTabAggregate::Average) << false << twoByTwo << QStringList{"1", "1", "|", "1", "1", "|", "1"};
        QTest::newRow("sum of whole numbers")
            << int(CrossTabAggregate::Sum) << true << twoByTwo << QStringList{"7", "1", "|", "4", "4", "|", "8"};
        QTest::newRow("sum with a fraction")
            << int(CrossTabAggregate::Sum) << true
            << QList<QStringList>{{"r1", "c1", "3"}, {"r1", "c1", "4.25"}}
            << QStringList{"7.25", "|", "7.25", "|", "7.25"};
        // An average of values has two decimals even when it is whole ("1.00"), unlike a sum
        // ("7").
        QTest::newRow("average of values")
            << int(CrossTabAggregate::Average) << true
            << QList<QStringList>{{"r1", "c1", "1"}, {"r1", "c2", "2"}}
            << QStringList{"1.50", "|", "1.00", "2.00", "|", "1.50"};
        // A value that is no number divides but adds nothing; no value at all
        // is not counted.
        QTest::newRow("average over a word and a missing value")
            << int(CrossTabAggregate::Average) << true
            << QList<QStringList>{{"r1", "c1", "3"}, {"r1", "c1", "many"}, {"r1", "c1", "-"}}
            << QStringList{"1.50", "|", "1.50", "|", "1.50"};
    }
    void totals()
    {
        QFETCH(int, aggregate);
        QFETCH(bool, withValues);
        QFETCH(QList<QStringList>, entries);
        QFETCH(QStringList, expected);
        const LarkGid row = f.folder(QStringLiteral("Row"), LarkFolder::Text);
        const LarkGid column = f.folder(QStringLiteral("Column"), LarkFolder::Text);
        const LarkGid value = f.folder(QStringLiteral("Value"), LarkFolder::Number);
        // The word "many" has to be accepted by the Number folder too, or fill would return
        // nothing and stop the test.
        QVERIFY(!fill(row, column, value, entries).isEmpty());
        const CrossTabCells cells = crossTabulate(f.doc->model(), row, column);
        const auto kind = CrossTabAggregate(aggregate);
        // With 0 as the value folder each item weighs one, although the entries did write numbers.
        QCOMPARE(texts(crossTabTotals(f.doc->model(), cells, withValues ? value : 0, kind), withValues, kind), expected);
    }

    void cellText()
    {
        const LarkGid value = f.folder(QStringLiteral("Value"), LarkFolder::Number);
        const LarkGid a = f.add(QStringLiteral("alpha"));
        const LarkGid b = f.add(QStringLiteral("beta"));
        QVERIFY(f.set(a, value, QStringLiteral("2.5")));
        // The last gid belongs to no item; it must leave neither a line nor a line break behind.
        const QList<LarkGid> items{a, b, LarkGid(777777)};
        QCOMPARE(crossTabCellText(f.doc->model(), items, value), QStringLiteral("alpha  [2.5]\nbeta"));
        QCOMPARE(crossTabCellText(f.doc->model(), items, 0), QStringLiteral("alpha\nbeta"));
    }

    void foldersOffered()
    {
        const LarkGid number = f.folder(QStringLiteral("Number"), LarkFolder::Number);
        const LarkGid date = f.folder(QStringLiteral("Date"), LarkFolder::Date);
        const LarkGid text = f.folder(QStringLiteral("Text"), LarkFolder::Text);
        // Tested with contains, so other folders of the document don't matter. A Date folder is
        // offered neither as a key nor as a value.
        const QList<LarkGid> keys = crossTabKeyFolders(f.doc->model());
        QVERIFY(keys.contains(text));
        QVERIFY(!keys.contains(number) && !keys.contains(date));
        const QList<LarkGid> values = crossTabValueFolders(f.doc->model());
        QVERIFY(values.contains(number));
        QVERIFY(!values.contains(text) && !values.contains(date));
    }
};

QTEST_GUILESS_MAIN(TestCrossTab)
#include "tst_crosstab.moc"
