/*
 * Checks how dates and times are read from free text, and that the lists of format names agree
 * with their codes. The reading tests are driven by tables: Qt Test runs a _data function first
 * and then the test of the same name once for each row. One reader fills a date, a start and an
 * end and reports whether it found a date; the other returns just a date, invalid on failure. An
 * invalid QDate or QTime stands for "none" throughout.
 */
#include "items/values/datetimevalue.h"
#include "items/values/formatcodes.h"

#include <QTest>

class TestDateTimeValue : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void outputsResetBeforeReading();
    void dates_data();
    void dates();
    void formatCodeLists();
};

void TestDateTimeValue::forms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");

    const QDate d(2024, 3, 5);
    QTest::newRow("range") << "2024-03-05 09:30-10:45" << true << d << QTime(9, 30) << QTime(10, 45);
    QTest::newRow("range, several blanks") << "2024-03-05 \t 09:30-10:45" << true << d << QTime(9, 30) << QTime(10, 45);
    // The shape alone makes this a range. The date holds, hour 25 and minute 61 leave both times
    // invalid, and the result is still true because a date was found.
    QTest::newRow("range with impossible times") << "2024-03-05 25:00-23:61" << true << d << QTime() << QTime();
    // With a 'T' the text is no range but an ISO time with a UTC offset of -10:45.
    QTest::newRow("iso time with offset") << "2024-03-05T09:30-10:45" << true << d << QTime(9, 30) << QTime();
    QTest::newRow("iso date-time") << "2024-03-05T14:20:00" << true << d << QTime(14, 20) << QTime();
    QTest::newRow("iso utc") << "2024-03-05T14:20:00Z" << true << d << QTime(14, 20) << QTime();
    QTest::newRow("date and time") << "2024-03-05 14:20" << true << d << QTime(14, 20) << QTime();
    QTest::newRow("plain date has no time") << "2024-03-05" << true << d << QTime() << QTime();
    QTest::newRow("us with am/pm") << "3/5/2024 2:15 PM" << true << d << QTime(14, 15) << QTime();
    // Midnight is the valid time 0:00 and not the invalid QTime() of a text without a time; 12 AM
    // must not become hour 12.
    QTest::newRow("us midnight am") << "12/31/1999 12:00 AM" << true << QDate(1999, 12, 31) << QTime(0, 0) << QTime();
    QTest::newRow("us 24 hour") << "3/5/2024 14:15" << true << d << QTime(14, 15) << QTime();
    QTest::newRow("us date") << "03/05/2024" << true << d << QTime() << QTime();
    QTest::newRow("us date short") << "3/5/2024" << true << d << QTime() << QTime();
    QTest::newRow("range on impossible date") << "2024-02-30 09:30-10:45" << false << QDate() << QTime() << QTime();
    QTest::newRow("empty") << "" << false << QDate() << QTime() << QTime();
    QTest::newRow("word") << "tomorrow" << false << QDate() << QTime() << QTime();
    // The first number is the month, so 31 fails, and no day-first reading is tried instead.
    QTest::newRow("day first") << "31/12/2024" << false << QDate() << QTime() << QTime();
    // What follows the date must be readable as a time, or the whole text is refused;
    // parseDateValue() on the other hand ignores what follows an ISO date.
    QTest::newRow("date with bad time") << "2024-03-05 9h" << false << QDate() << QTime() << QTime();
}

void TestDateTimeValue::forms()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QDate, date);
    QFETCH(QTime, start);
    QFETCH(QTime, end);

    QDate gotDate;
    QTime gotStart, gotEnd;
    QCOMPARE(parseDateTimeValue(text, gotDate, gotStart, gotEnd), found);
    QCOMPARE(gotDate, date);
    // QTime() in a row means that no time may come out, so validity is compared first and the
    // value only where a time is expected.
    QCOMPARE(gotStart.isValid(), start.isValid());
    if (start.isValid())
        QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd.isValid(), end.isValid());
    if (end.isValid())
        QCOMPARE(gotEnd, end);
}

void TestDateTimeValue::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    const QDate d(2024, 3, 5);
    QTest::newRow("iso") << "2024-03-05" << d;
    QTest::newRow("iso with more after it") << "2024-03-05 09:00-10:00 and a note" << d;
    QTest::newRow("early year") << "0999-01-01" << QDate(999, 1, 1);
    QTest::newRow("impossible day") << "2024-02-30" << QDate();
    QTest::newRow("impossible month, then more") << "2024-13-01 x" << QDate();
    QTest::newRow("letters in the year") << "20x4-03-05" << QDate();
    QTest::newRow("us") << "3/5/2024" << d;
    QTest::newRow("us with zeros") << "03/05/2024" << d;
    QTest::newRow("dotted") << "05.03.2024" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestDateTimeValue::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(parseDateValue(text), date);
}

void TestDateTimeValue::outputsResetBeforeReading()
{
    // A caller reusing its variables must not see the previous value's times.
    QDate date(2000, 1, 1);
    QTime start(8, 0), end(9, 0);
    QVERIFY(parseDateTimeValue(QStringLiteral("2024-03-05"), date, start, end));
    QCOMPARE(date, QDate(2024, 3, 5));
    QVERIFY(!start.isValid());
    QVERIFY(!end.isValid());

    // The date still holds 2024-03-05 from the call above, so an invalid one here shows that a
    // failed read clears it too.
    QVERIFY(!parseDateTimeValue(QStringLiteral("nonsense"), date, start, end));
    QVERIFY(!date.isValid());
}

void TestDateTimeValue::formatCodeLists()
{
    const QStringList dates = FormatCodes::dateFormatNames();
    QCOMPARE(dates.value(0), QStringLiteral("Default"));
    QCOMPARE(dates.value(1), QStringLiteral("m/d/yy"));
    QCOMPARE(dates.value(16), QStringLiteral("mmm d, yyyy"));
    QCOMPARE(dates.value(FormatCodes::DateWithTime), QStringLiteral("m/d/yy hh:mm"));
    QCOMPARE(dates.value(FormatCodes::DateWithTimeRange), QStringLiteral("m/d/yy hh:mm hh:mm"));
    // The codes index the list of names, so it needs one more entry than the highest code. value()
    // gives an empty string past the end, so a list that is too short fails a comparison and does
    // not stop the program.
    QCOMPARE(dates.size(), FormatCodes::LastDateFormat + 1);

    const QStringList numbers = FormatCodes::numberFormatNames();
    QCOMPARE(numbers.value(FormatCodes::NumberGeneral), QStringLiteral("General (%.7G)"));
    QCOMPARE(numbers.value(FormatCodes::NumberCurrency), QStringLiteral("Currency"));
    QCOMPARE(numbers.value(FormatCodes::NumberAccountingInteger), QStringLiteral("Accounting, integer"));
    QCOMPARE(numbers.size(), FormatCodes::LastNumberFormat + 1);
}

QTEST_GUILESS_MAIN(TestDateTimeValue)
#include "tst_datetimevalue.moc"
