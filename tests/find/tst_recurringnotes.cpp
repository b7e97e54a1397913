// The recurring-notes report: one line per recurring value, ordered by text,
// texts cut and escaped, and the sentence for a document without any.

#include "find/recurringnotes.h"
#include "findfixture.h"

// Follows date values from the document to the finished report: they are written through the
// fixture, collectRecurringNotes picks out the recurring ones, and recurringNotesMessage turns
// those entries into the text that is compared. What makes a value recurring here is the type
// given as the last argument of set. Each test and each data row starts with a new document.
class TestRecurringNotes : public QObject
{
    Q_OBJECT

private:
    FindFixture f;

private slots:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void report()
    {
        const LarkGid f1 = f.folder(QStringLiteral("F1"), LarkFolder::Date);
        const LarkGid f2 = f.folder(QStringLiteral("F2"), LarkFolder::Date);
        const LarkGid apple = f.add(QStringLiteral("apple"));
        const LarkGid zebra = f.add(QStringLiteral("Zebra"));
        const LarkGid once = f.add(QStringLiteral("once"));
        QVERIFY(f.set(apple, f1, QStringLiteral("2024-01-01"), 0, FolderValueDetails::Weekly));
        QVERIFY(f.set(zebra, f1, QStringLiteral("2024-02-01"), 0, FolderValueDetails::Daily));
        QVERIFY(f.set(zebra, f2, QStringLiteral("2024-03-01"), 0, FolderValueDetails::Yearly));
        // Set without a recurrence type, so it must stay out: four values are written and the
        // headline says 3. It counts values, not items, as Zebra alone gives two.
        QVERIFY(f.set(once, f1, QStringLiteral("2024-04-01")));
        const QList<RecurringNoteEntry> entries = collectRecurringNotes(f.doc->model());
        QString message = recurringNotesMessage(entries);
        // Zebra's two lines may come in either order.
        message.replace(QStringLiteral("• Zebra  [F2: 2024-03-01]\n• Zebra  [F1: 2024-02-01]\n"),
                        QStringLiteral("• Zebra  [F1: 2024-02-01]\n• Zebra  [F2: 2024-03-01]\n"));
        // Zebra stands before apple although it was added later, because a capital Z sorts before
        // a small a.
        QCOMPARE(message, QStringLiteral("3 recurring item(s):\n\n• Zebra  [F1: 2024-02-01]\n• Zebra  [F2: "
                                         "2024-03-01]\n• apple  [F1: 2024-01-01]\n"));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The cut comes at 60 and leaves no mark such as an ellipsis.
        QTest::newRow("seventy characters") << QString(70, QLatin1Char('x')) << QString(60, QLatin1Char('x'));
        QTest::newRow("empty") << QString() << QStringLiteral("(empty)");
        // A character of two code units is never cut in half.
        const QString clef = QStringLiteral("\U0001D11E");
        // The clef would take units 59 and 60, counted from 0. Only its first half fits below the
        // limit, so it is dropped whole and 59 letters remain.
        QTest::newRow("a pair across the cut")
            << QString(59, QLatin1Char('a')) + clef + QStringLiteral("b") << QString(59, QLatin1Char('a'));
        // Here the clef takes units 58 and 59 and fills the 60 exactly; only "bc" goes.
        QTest::newRow("a pair just inside") << QString(58, QLatin1Char('a')) + clef + QStringLiteral("bc")
                                            << QString(58, QLatin1Char('a')) + clef;
        QTest::newRow("markup") << QStringLiteral("<b>bold") << QStringLiteral("&lt;b&gt;bold");
    }
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // Markup in the folder name as well, since the escape function has to reach both texts of
        // a line.
        const LarkGid dates = f.folder(QStringLiteral("<i>Dates"), LarkFolder::Date);
        const LarkGid item = f.add(text);
        QVERIFY(f.set(item, dates, QStringLiteral("2024-01-01"), 0, FolderValueDetails::MonthlyByDate));
        const QList<RecurringNoteEntry> entries = collectRecurringNotes(f.doc->model());
        // QCOMPARE wants the same type on both sides, hence the qsizetype.
        QCOMPARE(entries.size(), qsizetype(1));
        const auto escape = [](const QString &s) { return s.toHtmlEscaped(); };
        QCOMPARE(recurringNotesMessage(entries, escape),
                 QStringLiteral("1 recurring item(s):\n\n• %1  [&lt;i&gt;Dates: 2024-01-01]\n").arg(shown));
    }

    void none()
    {
        const LarkGid dates = f.folder(QStringLiteral("Dates"), LarkFolder::Date);
        // The document does hold a date, so the sentence depends on recurrence and not on an empty
        // list of values.
        QVERIFY(f.set(f.add(QStringLiteral("plain")), dates, QStringLiteral("2024-01-01")));
        QCOMPARE(recurringNotesMessage(collectRecurringNotes(f.doc->model())),
                 QStringLiteral("No recurring items in this document."));
    }
};

QTEST_GUILESS_MAIN(TestRecurringNotes)
#include "tst_recurringnotes.moc"
