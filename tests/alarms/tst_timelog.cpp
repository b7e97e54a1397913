// Logging time to items, pricing billable hours and expenses, and counting
// the phone and time log: what the Tools commands compute and write.

#include "alarms/timelog.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The helpers find folders by name and build small outlines; the tests pass these to the time log
// functions and read the result from the returned struct or from the document. Logging and the
// totals item change the document, and each must be taken back by a single undo. Pricing and
// counting take only the model and a list of rows or a folder.
class TestTimeLog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    // A fixed clock with seconds that are not zero, so the stamp shows that they are kept.
    const QDateTime m_now{QDate(2026, 3, 31), QTime(14, 5, 9)};

    // Looked up anew on each call, since every test has its own document and gids from an earlier
    // one mean nothing in it.
    LarkGid folder(const char *name) const { return timeLogFolder(m_doc->model(), name); }
    // Left at 0, "after" names no neighbour, which the tests use for the first item of the empty
    // outline. Later items pass the one before them to fix the order.
    LarkGid add(const QString &text, LarkGid after = 0)
    {
        return m_doc->insertItem(after, LarkDocument::InsertPlace::After, text);
    }
    // A failing QVERIFY here returns from this helper only: the test is marked failed but carries
    // on with its next line.
    void setValue(LarkGid item, const char *folderName, const QString &value)
    {
        QVERIFY(m_doc->setFolderValueText(item, folder(folderName), value));
    }
    QString value(LarkGid item, const char *folderName) const
    {
        return m_doc->model().folderValue(item, folder(folderName)).toString();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("time.lkb")), QStringLiteral("en")));
        // The outline starts empty: what a test adds is all there is.
        const QList<LarkGid> present = m_doc->model().itemsInOutlineOrder(false);
        if (!present.isEmpty()) {
            // Deletes whatever items the new document came with in one edit. Tests that compare
            // the whole outline or its size rely on this.
            LarkEdit edit(*m_doc);
            QVERIFY(edit.deleteItems(present) && edit.commit());
        }
    }
    // The document must go before the directory that holds its file.
    void cleanup()
    {
        m_doc.reset();
        m_dir.reset();
    }

    void clock_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << "00:00:00";
        // 59 × 60 + 59 = 3599, the last value before minutes carry into hours.
        QTest::newRow("last second of the first hour") << 3599 << "00:59:59";
        QTest::newRow("an hour") << 3600 << "01:00:00";
        // 360000 / 3600 = 100: hours do not wrap at 24, and the field grows to three digits.
        QTest::newRow("a hundred hours") << 360000 << "100:00:00";
    }
    void clock()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(timeLoggerClockText(seconds), text);
    }

    // Hours add to what the item holds; a value that is no number counts as 0.
    void logging_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("after");
        // 2700 / 3600 = 0.75, and 2.25 + 0.75 = 3, written with two decimals.
        QTest::newRow("2.25 and 45 minutes") << "2.25" << 2700 << "3.00";
        // 10 / 3600 is about 0.003 and rounds to 0.00; the time still counts as logged and the
        // item still gets its stamp.
        QTest::newRow("ten seconds on nothing") << "" << 10 << "0.00";
        // The text is replaced, not kept: 0 + 5400 / 3600 = 1.50.
        QTest::newRow("not a number") << "abc" << 5400 << "1.50";
    }
    void logging()
    {
        QFETCH(QString, before);
        QFETCH(int, seconds);
        QFETCH(QString, after);
        const LarkGid item = add(QStringLiteral("Call with Ann"));
        if (!before.isEmpty())
            setValue(item, TimeLogFolders::BillableHours, before);
        const TimeLogOutcome outcome = logTimeToItem(*m_doc, item, seconds, m_now, QStringLiteral("Time Logged"));
        QCOMPARE(outcome.result, TimeLogOutcome::Logged);
        QCOMPARE(outcome.hours, after);
        // The outcome reports the new total, not the hours added, and it must equal the text now
        // in the folder.
        QCOMPARE(value(item, TimeLogFolders::BillableHours), after);
        QCOMPARE(value(item, TimeLogFolders::PhoneTimeLog), QStringLiteral("2026-03-31T14:05:09"));
        // One edit: one undo takes the hours and the stamp back.
        QVERIFY(m_doc->performUndo());
        // Undo restores the old text itself, "abc" included, rather than the number it was read
        // as.
        QCOMPARE(value(item, TimeLogFolders::BillableHours), before);
        QCOMPARE(value(item, TimeLogFolders::PhoneTimeLog), QString());
    }

    void loggingWithoutItemOrFolder()
    {
        // No item: a "Time Logged" item after the last one, at its level.
        const LarkGid top = add(QStringLiteral("Project"));
        // Makes the last item of the outline a child, so that "at its level" differs from the top
        // level.
        const LarkGid child = m_doc->insertItem(top, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Task"));
        QVERIFY(child);
        // Item 0 asks for a new item. The outline ends with Task, so the new one must become its
        // sibling under Project.
        TimeLogOutcome outcome = logTimeToItem(*m_doc, 0, 60, m_now, QStringLiteral("Time Logged"));
        QCOMPARE(outcome.result, TimeLogOutcome::Logged);
        const LarkNode *made = m_doc->model().item(outcome.item);
        QVERIFY(made);
        QCOMPARE(made->text, QStringLiteral("Time Logged"));
        QCOMPARE(made->par, top);
        QCOMPARE(made->lvl, m_doc->model().item(child)->lvl);

        // An item deleted while the clock ran gets nothing, and nothing is made.
        const qsizetype items = m_doc->model().items.size();
        // No item has this gid. Unlike 0, it is not a request for a new item, which is why the
        // number of items must stay the same.
        outcome = logTimeToItem(*m_doc, 999999, 60, m_now, QStringLiteral("Time Logged"));
        QCOMPARE(outcome.result, TimeLogOutcome::ItemGone);
        QCOMPARE(m_doc->model().items.size(), items);
        // No time: nothing.
        QCOMPARE(logTimeToItem(*m_doc, top, 0, m_now, QString()).result, TimeLogOutcome::NothingToLog);

        // Without the hours folder nothing is logged at all.
        LarkFolder renamed = *m_doc->model().folder(folder(TimeLogFolders::BillableHours));
        // The folder is found by its name, so another name is enough to make it missing. The
        // change is made on a copy and then put into the model; the file is not touched.
        renamed.name = QStringLiteral("Stunden");
        LarkDocumentAccess::model(*m_doc).folders[renamed.gid] = renamed;
        // The item exists and a minute is on the clock, so only the missing folder can be the
        // reason for the refusal.
        QCOMPARE(logTimeToItem(*m_doc, top, 60, m_now, QString()).result, TimeLogOutcome::NothingToLog);
        QCOMPARE(m_doc->model().items.size(), items);
    }

    // With item 0 and no last item to follow, the new item becomes the first in the outline.
    void emptyOutlineGetsTheOnlyItem()
    {
        QVERIFY(m_doc->model().itemsInOutlineOrder(false).isEmpty());
        const TimeLogOutcome outcome = logTimeToItem(*m_doc, 0, 30, m_now, QStringLiteral("Time Logged"));
        QCOMPARE(outcome.result, TimeLogOutcome::Logged);
        QCOMPARE(m_doc->model().itemsInOutlineOrder(false), QList<LarkGid>{outcome.item});
    }

    void billing_data()
    {
        // Holds the number of an ExpenseScope value, which billing() casts back; a change in the
        // order of that enum would change what these rows test.
        QTest::addColumn<int>("scope");
        // Hours times rate: A gives 1.5 × 80 = 120, B 1.5 × 60 = 90 and E 2 × 60 = 120, together
        // 330.
        QTest::addColumn<double>("hourly");
        // D's 40 is left out beside the 100 of its parent C, so C and E give 100 + 15 = 115. D
        // still counts as an item, as does F with no amounts at all.
        QTest::addColumn<double>("other");
        QTest::addColumn<int>("counted");
        QTest::addColumn<bool>("subItemWarning");
        // Set by E, which has both hours and an amount; both go into the totals.
        QTest::addColumn<bool>("bothWarning");
        // The fixture: A 1.5 h at 80; B 1.5 h at the default; C 100 with child D 40;
        // E 2 h and 15; F nothing. Default rate 60. Selected: D only.
        QTest::newRow("all in view") << 0 << (120.0 + 90.0 + 120.0) << (100.0 + 15.0) << 6 << true << true;
        // With D as the only row its 40 counts, and there is nothing to warn about.
        QTest::newRow("the child alone") << 1 << 0.0 << 40.0 << 1 << false << false;
        // Matching with no date range and no billing code set lets all items through, the same as
        // the first row.
        QTest::newRow("matching, no criteria") << 2 << (120.0 + 90.0 + 120.0) << (100.0 + 15.0) << 6 << true << true;
    }
    void billing()
    {
        QFETCH(int, scope);
        QFETCH(double, hourly);
        QFETCH(double, other);
        QFETCH(int, counted);
        QFETCH(bool, subItemWarning);
        QFETCH(bool, bothWarning);
        using namespace TimeLogFolders;
        const LarkGid a = add(QStringLiteral("A"));
        const LarkGid b = add(QStringLiteral("B"), a);
        const LarkGid c = add(QStringLiteral("C"), b);
        const LarkGid d = m_doc->insertItem(c, LarkDocument::InsertPlace::FirstChild, QStringLiteral("D"));
        const LarkGid e = add(QStringLiteral("E"), c);
        const LarkGid f = add(QStringLiteral("F"), e);
        setValue(a, BillableHours, QStringLiteral("1.5"));
        setValue(a, HourlyRate, QStringLiteral("80"));
        setValue(b, BillableHours, QStringLiteral("1.5"));
        setValue(c, ExpenseAmount, QStringLiteral("100"));
        setValue(d, ExpenseAmount, QStringLiteral("40"));
        setValue(e, BillableHours, QStringLiteral("2"));
        setValue(e, ExpenseAmount, QStringLiteral("15"));
        ExpenseCriteria criteria;
        criteria.scope = ExpenseScope(scope);
        // Applies to B and E, which have hours but no rate of their own.
        criteria.defaultRate = 60;
        // A view's rows hold more than items: a header and a blank row.
        const QList<LarkGid> rows = scope == 1 ? QList<LarkGid>{d} : QList<LarkGid>{0, a, b, c, d, e, f, 424242};
        const ExpenseTotals totals = calculateExpenses(m_doc->model(), rows, criteria);
        QCOMPARE(totals.hourly, hourly);
        QCOMPARE(totals.other, other);
        // 0 and 424242 belong to no item, so eight rows give a count of six.
        QCOMPARE(totals.counted, counted);
        QCOMPARE(totals.subItemAmountDropped, subItemWarning);
        // These two flags report what the totals alone cannot show: an amount left out, and an
        // item that was charged both ways.
        QCOMPARE(totals.bothKinds, bothWarning);
    }

    void billingCriteria()
    {
        using namespace TimeLogFolders;
        const LarkGid a = add(QStringLiteral("Lunch"));
        const LarkGid b = add(QStringLiteral("Taxi"), a);
        const LarkGid c = add(QStringLiteral("Undated"), b);
        const LarkGid d = add(QStringLiteral("Garbled"), c);
        for (const LarkGid item : {a, b, c, d})
            setValue(item, ExpenseAmount, QStringLiteral("10"));
        // The first two dates lie exactly on the bounds set below; the third item has no date and
        // the fourth has a text that is none.
        setValue(a, ExpenseDate, QStringLiteral("2026-03-01"));
        setValue(b, ExpenseDate, QStringLiteral("2026-03-31"));
        setValue(d, ExpenseDate, QStringLiteral("soon"));
        setValue(a, BillingCode, QStringLiteral("ACME"));
        setValue(b, BillingCode, QStringLiteral("other"));
        ExpenseCriteria criteria;
        criteria.scope = ExpenseScope::ItemsMatching;
        criteria.useDateRange = true;
        criteria.from = QDate(2026, 3, 1);
        criteria.to = QDate(2026, 3, 31);
        // Both bounds count; no date and no readable date do not.
        QCOMPARE(calculateExpenses(m_doc->model(), {a, b, c, d}, criteria).counted, 2);
        // The code narrows the date range and does not replace it. Both conditions must hold, so
        // of Lunch and Taxi only Lunch remains.
        criteria.useBillingCode = true;
        // Lower case on purpose: "acme" must find the item marked "ACME".
        criteria.billingCode = QStringLiteral("acme");
        const ExpenseTotals totals = calculateExpenses(m_doc->model(), {a, b, c, d}, criteria);
        QCOMPARE(totals.counted, 1);
        QCOMPARE(totals.other, 10.0);
    }

    void totalsItem()
    {
        const LarkGid a = add(QStringLiteral("A"));
        // Filled in by hand, so this test covers only how totals are written, not how they are
        // worked out.
        ExpenseTotals totals;
        totals.hourly = 210;
        totals.other = 0.5;
        totals.counted = 1;
        // The 0 at the end of the rows is no item, so the totals must follow A.
        QVERIFY(addExpenseTotalsItem(*m_doc, {a, 0}, totals, QStringLiteral("All Items in view"), QDate(2026, 3, 9)));
        const QList<LarkGid> order = m_doc->model().itemsInOutlineOrder(false);
        // Item A, the heading and its three lines.
        QCOMPARE(order.size(), 5);
        QCOMPARE(order.first(), a);
        const LarkNode *head = m_doc->model().item(order.at(1));
        QVERIFY(head);
        // Month and day have no leading zero and the year has two digits; the scope text goes on a
        // second line of the same item.
        QCOMPARE(head->text, QStringLiteral("Totals calculated on 3/9/26\nAll Items in view"));
        QCOMPARE(head->par, m_doc->model().item(a)->par);
        QStringList lines;
        // Skips A and the heading; what remains must be the heading's own children.
        for (const LarkGid child : order.mid(2)) {
            QCOMPARE(m_doc->model().item(child)->par, head->gid);
            lines.append(m_doc->model().item(child)->text);
        }
        // The first line is the sum of the other two, 210 + 0.5, and each amount has two decimals.
        QCOMPARE(lines, (QStringList{QStringLiteral("Total Expenses: $210.50"),
                                     QStringLiteral("Total Other Expenses: $0.50"),
                                     QStringLiteral("Total Hourly Expenses: $210.00")}));
        const LarkGid due = folder(TimeLogFolders::ExpensesDue);
        QVERIFY(m_doc->model().isItemInFolder(head->gid, due));
        // One undo takes all four away.
        QVERIFY(m_doc->performUndo());
        QCOMPARE(m_doc->model().itemsInOutlineOrder(false), QList<LarkGid>{a});
    }

    // Blank rows, such as those a notepad keeps below its items, are not
    // counted, and the totals go below the last item that was, above them.
    void blankRowsAndTheTotalsPlace_data()
    {
        QTest::addColumn<QString>("outline"); // item texts in order; "_" a blank row
        QTest::addColumn<bool>("matchingAcme"); // count only the billing code ACME
        QTest::addColumn<int>("counted");
        QTest::addColumn<QString>("after"); // the item the totals follow
        QTest::newRow("trailing blank rows") << "A B _ _" << false << 2 << "B";
        QTest::newRow("a blank row between") << "A _ B _" << false << 2 << "B";
        // C is an item but not a match, so the totals go between B and C and not at the end.
        QTest::newRow("the last item does not match") << "A B C _" << true << 2 << "B";
    }
    void blankRowsAndTheTotalsPlace()
    {
        QFETCH(QString, outline);
        QFETCH(bool, matchingAcme);
        QFETCH(int, counted);
        QFETCH(QString, after);
        using namespace TimeLogFolders;
        QList<LarkGid> rows;
        QHash<QString, LarkGid> byText;
        for (const QString &text : outline.split(QLatin1Char(' '))) {
            // Each row goes in below the previous one, so the outline and the list of rows have
            // the same order, which the last comparison needs.
            const LarkGid gid = add(text == QLatin1String("_") ? QString() : text, rows.isEmpty() ? 0 : rows.last());
            QVERIFY(gid);
            rows.append(gid);
            // A blank row gets no hours and no code, and it is not put in byText; it stays in
            // rows, as a view would hold it.
            if (text == QLatin1String("_"))
                continue;
            byText.insert(text, gid);
            setValue(gid, BillableHours, QStringLiteral("1"));
            // C alone gets another code, so only the row that filters by ACME treats it
            // differently.
            setValue(gid, BillingCode, text == QLatin1String("C") ? QStringLiteral("other") : QStringLiteral("ACME"));
        }
        ExpenseCriteria criteria;
        criteria.defaultRate = 50;
        if (matchingAcme) {
            criteria.scope = ExpenseScope::ItemsMatching;
            criteria.useBillingCode = true;
            criteria.billingCode = QStringLiteral("ACME");
        }
        const ExpenseTotals totals = calculateExpenses(m_doc->model(), rows, criteria);
        QCOMPARE(totals.counted, counted);
        // Each item has one hour at the default rate, so two counted items give 100. A counted
        // blank row would show in the count above.
        QCOMPARE(totals.hourly, 50.0 * counted);
        QVERIFY(addExpenseTotalsItem(*m_doc, rows, totals, QStringLiteral("All Items in view"), QDate(2026, 3, 9)));
        const QList<LarkGid> order = m_doc->model().itemsInOutlineOrder(false);
        const qsizetype at = order.indexOf(byText.value(after));
        // Checks both places before they are used: indexOf() gives -1 when the item is missing,
        // and at() must not go past the end.
        QVERIFY(at >= 0 && at + 1 < order.size());
        QVERIFY(m_doc->model().item(order.at(at + 1))->text.startsWith(QLatin1String("Totals calculated on")));
        // What followed that item stays below the totals and their three lines.
        QCOMPARE(order.size(), rows.size() + 4);
        // The heading and its three lines take at + 1 to at + 4, so the old rows go on at at + 5.
        // In "A B _ _", B is at 1 and the two blank rows follow from 6.
        QCOMPARE(order.mid(at + 5), rows.mid(rows.indexOf(byText.value(after)) + 1));
    }

    void phoneLog()
    {
        const LarkGid log = folder(TimeLogFolders::PhoneTimeLog);
        const LarkGid a = add(QStringLiteral("From day"));
        const LarkGid b = add(QStringLiteral("Stamped"), a);
        const LarkGid c = add(QStringLiteral("Too late"), b);
        const LarkGid d = add(QStringLiteral("No date"), c);
        // A bare date on the first day counts.
        setValue(a, TimeLogFolders::PhoneTimeLog, QStringLiteral("2026-02-28"));
        // The last day counts to its end; comparing with its midnight would lose this entry.
        setValue(b, TimeLogFolders::PhoneTimeLog, QStringLiteral("2026-03-31T23:59:59"));
        setValue(c, TimeLogFolders::PhoneTimeLog, QStringLiteral("2026-04-01"));
        setValue(d, TimeLogFolders::PhoneTimeLog, QStringLiteral("call back"));
        const LarkGid e = add(QStringLiteral("No such day"), d);
        // Has the form of a date but names no real day. Rolled over to 2 March it would fall in
        // the range and make the count 3.
        setValue(e, TimeLogFolders::PhoneTimeLog, QStringLiteral("2026-02-30T10:00:00"));
        QCOMPARE(countPhoneTimeLogEntries(m_doc->model(), log, QDate(2026, 2, 28), QDate(2026, 3, 31)), 2);
        // A range that ends before it starts is empty; the bounds are not swapped.
        QCOMPARE(countPhoneTimeLogEntries(m_doc->model(), log, QDate(2026, 3, 31), QDate(2026, 2, 28)), 0);
        // Case does not matter.
        QVERIFY(isPhoneTimeLogName(QStringLiteral("PHONE / TIME LOG")));
        // The name may go on after "Time Log", so this is not a comparison of whole names.
        QVERIFY(isPhoneTimeLogName(QStringLiteral("Time Logging")));
        // "Phone" and "Log" are not enough without "Time".
        QVERIFY(!isPhoneTimeLogName(QStringLiteral("Phone Log")));
    }

    void moneyIgnoresTheLocale()
    {
        // German writes a decimal comma, so a format that followed the default locale would fail
        // the comparison.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(twoDecimals(1234.5), QStringLiteral("1234.50"));
        // The default locale holds for the whole process, so German must not stay set.
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_GUILESS_MAIN(TestTimeLog)
#include "tst_timelog.moc"
