// Adding up a column: each folder type's reading, products of two columns,
// the folders offered and the totals item written as one edit.

#include "find/columnsum.h"
#include "findfixture.h"
#include "model/treeintegrity.h"
#include "storage/larkdocumentaccess.h"

#include <sqlite3.h>

// Every test builds its own folders and items through the fixture, calls one of the column
// functions and compares the text, the list or the tree that results.
class TestColumnSum : public QObject
{
    Q_OBJECT

private:
    // One fixture object serves all tests, but its document is made anew for each of them and for
    // each data row.
    FindFixture f;

private slots:
    void init() { QVERIFY(f.open()); }
    // Runs after a failed test as well. The document is closed before its temporary directory is
    // removed.
    void cleanup() { f.close(); }

    void sum_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("values");
        // Matched to values by index. A value beyond the end of this list gets slot 0, which means
        // no start slot.
        QTest::addColumn<QList<int>>("startSlots");
        QTest::addColumn<QString>("result");
        const QList<int> none;
        // "true", "1" and "yes" count; "false" and the empty value do not, which makes 3.
        QTest::newRow("check marks count the true ones")
            << int(LarkFolder::Check) << QStringList{"true", "false", "1", "", "yes"} << none << "3";
        // Only the start times count: 9:30 and 14:45 make 24:15. The hours run past 24 without
        // wrapping into days.
        QTest::newRow("times of day add up to hours and minutes")
            << int(LarkFolder::Date) << QStringList{"2024-03-05 09:30-10:00", "2024-03-06 14:45-15:00"} << none
            << "24:15";
        QTest::newRow("a time kept only in the start slot")
            << int(LarkFolder::Date) << QStringList{"2024-03-05"} << QList<int>{115} << "9:30";
        QTest::newRow("plain dates are midnight")
            << int(LarkFolder::Date) << QStringList{"2024-03-05", "2024-03-06"} << none << "0:00";
        // The result is 7:05, neither the slot's 9:30 nor the two added together.
        QTest::newRow("a time in the text wins over the slot")
            << int(LarkFolder::Date) << QStringList{"2024-03-05 07:05"} << QList<int>{115} << "7:05";
        // The 10:00 is ignored because the text in front of it is not a date.
        QTest::newRow("what is no date adds nothing")
            << int(LarkFolder::Date) << QStringList{"soon 10:00"} << none << "0:00";
        // 2.5 and 10 make 12.5, written with two decimals. The empty value adds nothing.
        QTest::newRow("numbers, one empty")
            << int(LarkFolder::Number) << QStringList{"2.5", "10", ""} << none << "12.50";
        QTest::newRow("negative numbers") << int(LarkFolder::Number) << QStringList{"-5", "2"} << none << "-3.00";
        // 4 and 6 make 10: the blanks around the 6 do no harm and "word" is passed over.
        QTest::newRow("text adds only what reads as a number")
            << int(LarkFolder::Text) << QStringList{"4", "word", " 6 "} << none << "10.00";
    }
    void sum()
    {
        QFETCH(int, type);
        QFETCH(QStringList, values);
        QFETCH(QList<int>, startSlots);
        QFETCH(QString, result);
        const LarkGid folder = f.folder(QStringLiteral("Column"), type);
        QVERIFY(folder);
        QList<LarkGid> items;
        for (qsizetype i = 0; i < values.size(); ++i) {
            const LarkGid item = f.add(QStringLiteral("item %1").arg(i));
            QVERIFY(item);
            // An empty value without a slot is not stored at all, so that item has no value in the
            // folder when the column is summed.
            if (!values.at(i).isEmpty() || i < startSlots.size())
                QVERIFY(f.set(item, folder, values.at(i), i < startSlots.size() ? startSlots.at(i) : 0));
            items.append(item);
        }
        // An item that is gone is passed over.
        items.append(LarkGid(999999));
        QCOMPARE(sumColumn(f.doc->model(), items, folder), result);
    }

    void products()
    {
        const LarkGid a = f.folder(QStringLiteral("Quantity"), LarkFolder::Number);
        // A text folder on purpose: a factor may come from text that reads as a number.
        const LarkGid b = f.folder(QStringLiteral("Price"), LarkFolder::Text);
        const LarkGid one = f.add(QStringLiteral("one"));
        const LarkGid two = f.add(QStringLiteral("two"));
        const LarkGid three = f.add(QStringLiteral("three"));
        QVERIFY(f.set(one, a, QStringLiteral("2")) && f.set(one, b, QStringLiteral("3")));
        // "x" is no number, so this product adds nothing, not even the 4.
        QVERIFY(f.set(two, a, QStringLiteral("4")) && f.set(two, b, QStringLiteral("x")));
        // Without a value in b the item is skipped as well.
        QVERIFY(f.set(three, a, QStringLiteral("5")));
        // Only the first item has a number in both columns: 2 times 3 is 6.
        QCOMPARE(sumColumnProducts(f.doc->model(), {one, two, three}, a, b), QStringLiteral("6.00"));
    }

    // The sections and the root organise the document: only a column showing
    // one brings it into the choosers.
    void foldersOffered()
    {
        const LarkGid mine = f.folder(QStringLiteral("Mine"), LarkFolder::Number);
        // A document from older programs may still hold the section folders.
        LarkModel model = f.doc->model();
        const QList<LarkGid> fixed{2, 5, 6, 7, 9};
        // The missing folders go into the local copy of the model, so the document itself stays as
        // it was.
        for (const LarkGid gid : fixed) {
            if (!model.folder(gid)) {
                LarkFolder section;
                section.gid = gid;
                section.name = QStringLiteral("Section %1").arg(gid);
                model.folders.insert(gid, section);
            }
        }
        // With no columns shown, the user's own folder is offered but none of the fixed ones.
        const QList<LarkGid> plain = columnSumFolders(model, {});
        QVERIFY(plain.contains(mine));
        for (const LarkGid gid : fixed)
            QVERIFY2(!plain.contains(gid), qPrintable(QString::number(gid)));
        // Columns come first, in their order, each folder once; the item
        // column and unknown folders are no folders.
        const QList<LarkGid> shown = columnSumFolders(model, {0, qint64(mine), 6, -1, 424242, qint64(mine)});
        // Of the six columns passed in, 0, -1 and 424242 fall away and the repeated folder is
        // merged, which leaves these two in front.
        QCOMPARE(shown.mid(0, 2), (QList<LarkGid>{mine, 6}));
        QCOMPARE(shown.count(mine), 1);
        // The user's folder was already in the plain list, so folder 6 is the only addition.
        QCOMPARE(shown.size(), plain.size() + 1);
    }

    void totalsItemAfterTheSubtree()
    {
        LarkDocument &doc = *f.doc;
        const LarkGid amount = f.folder(QStringLiteral("Amount"), LarkFolder::Number);
        const LarkGid parent = f.add(QStringLiteral("parent"));
        // The anchor gets two levels below it, so that placing the new item after the parent
        // differs from placing it after the whole subtree.
        const LarkGid child = f.add(QStringLiteral("child"), parent, LarkDocument::InsertPlace::FirstChild);
        const LarkGid grandchild = f.add(QStringLiteral("grandchild"), child, LarkDocument::InsertPlace::FirstChild);
        const LarkGid next = f.add(QStringLiteral("next"));
        QVERIFY(parent && child && grandchild && next);
        const LarkGid gidBefore = doc.model().nextGid;

        const LarkGid made = addColumnSumTotalsItem(doc, parent, QStringLiteral("Sum of 'Notebook' is 12.50."), 0,
                                                    amount, QStringLiteral("12.50"));
        QVERIFY(made);
        // The new item follows the grandchild; it must not split the parent from its descendants.
        QCOMPARE(doc.model().itemsInOutlineOrder(false), (QList<LarkGid>{parent, child, grandchild, made, next}));
        const LarkNode *node = doc.model().item(made);
        QCOMPARE(node->lvl, doc.model().item(parent)->lvl);
        QCOMPARE(node->par, LarkGid(0));
        // The sibling chain has to be relinked on both sides: parent to the new item, and the new
        // item to next.
        QCOMPARE(doc.model().item(parent)->sis, made);
        QCOMPARE(node->sis, next);
        QCOMPARE(node->text, QStringLiteral("Sum of 'Notebook' is 12.50."));
        QCOMPARE(doc.model().folderValue(made, amount).toString(), QStringLiteral("12.50"));
        QString problem;
        QVERIFY2(checkTreeIntegrity(doc.model(), &problem), qPrintable(problem));
        QVERIFY(doc.model().nextGid > gidBefore);

        // What the file holds reads back the same.
        LarkDocument again;
        const QString path = f.dir->filePath(QStringLiteral("analysis.lkb"));
        // Read now, because doc is a reference to the object that the next line destroys. After
        // that only the copied ids and this number may be used.
        const LarkGid counter = doc.model().nextGid;
        // Closes the first document before the same file is opened again, so the checks below see
        // what was stored and not what was in memory.
        f.doc.reset();
        QVERIFY(again.open(path));
        QCOMPARE(again.model().itemsInOutlineOrder(false), (QList<LarkGid>{parent, child, grandchild, made, next}));
        QCOMPARE(again.model().folderValue(made, amount).toString(), QStringLiteral("12.50"));
        // The counter may be higher after loading but not lower, or ids already given out could be
        // used again.
        QVERIFY(again.model().nextGid >= counter);
    }

    void totalsItemUndoes()
    {
        LarkDocument &doc = *f.doc;
        const LarkGid only = f.add(QStringLiteral("only"));
        // Without an anchor it goes to the end of the outline.
        const LarkGid made = addColumnSumTotalsItem(doc, 0, QStringLiteral("Sum"), 0, 0, QString());
        QVERIFY(made);
        QCOMPARE(doc.model().itemsInOutlineOrder(false), (QList<LarkGid>{only, made}));
        // One undo step must take the whole item away, leaving the outline as it was before the
        // call.
        QVERIFY(doc.performUndo());
        QCOMPARE(doc.model().itemsInOutlineOrder(false), (QList<LarkGid>{only}));
    }

    void refusedTotalsItemChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("trigger");
        // Refuses the first table the totals item needs, so no row gets in.
        QTest::newRow("the item row") << QByteArray("CREATE TEMP TRIGGER refuse BEFORE INSERT ON items "
                                                    "BEGIN SELECT RAISE(ABORT, 'no'); END");
        // Refuses the value and not the item row. ABORT undoes just the failing statement, so an
        // item row inserted earlier in the same transaction has to be rolled back by the edit.
        QTest::newRow("its value") << QByteArray("CREATE TEMP TRIGGER refuse BEFORE INSERT ON item_folder_values "
                                                 "BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
    void refusedTotalsItemChangesNothing()
    {
        QFETCH(QByteArray, trigger);
        LarkDocument &doc = *f.doc;
        const LarkGid amount = f.folder(QStringLiteral("Amount"), LarkFolder::Number);
        const LarkGid only = f.add(QStringLiteral("only"));
        // Taken after the setup edits, so any later difference comes from the refused call.
        const LarkGid counter = doc.model().nextGid;
        const quint64 serial = doc.changeSerial();
        // A temporary trigger exists only on the connection that created it, so it must be made on
        // the document's own. It comes after the setup, which would otherwise be refused as well.
        QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(doc).connection(), trigger.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(addColumnSumTotalsItem(doc, only, QStringLiteral("Sum"), 0, amount, QStringLiteral("1.00")),
                 LarkGid(0));
        QCOMPARE(doc.model().itemsInOutlineOrder(false), (QList<LarkGid>{only}));
        // Also catches an item left in the map without being linked into the outline.
        QVERIFY(doc.model().items.size() == 1);
        // The id reserved for the refused item must be given back, and the change serial below
        // must not count the attempt.
        QCOMPARE(doc.model().nextGid, counter);
        QCOMPARE(doc.changeSerial(), serial);
    }
};

// Runs the tests without a GUI application. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestColumnSum)
#include "tst_columnsum.moc"
