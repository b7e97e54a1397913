#include "items/values/datetimevalue.h"
#include "items/values/valuetext.h"

#include <QCoreApplication>
#include <QTest>

// Number and date texts follow the system locale; the cases are written for US English.
class TestValueText : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void dates_data();
    void dates();
    void storedDates_data();
    void storedDates();
    void slotTimes();
};

void TestValueText::numbers_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("default is %.7G") << 1234.5 << 0 << "1234.5";
    QTest::newRow("general, large") << 123456789.0 << 1 << "1.234568E+08";
    QTest::newRow("unknown code is general") << 0.5 << 99 << "0.5";
    QTest::newRow("integer rounds half away") << -2.5 << 2 << "-3";
    QTest::newRow("integer groups") << 1234.56 << 2 << "1,235";
    QTest::newRow("thousands integer as integer") << 1234.56 << 5 << "1,235";
    QTest::newRow("two decimals") << 1234.567 << 3 << "1,234.57";
    QTest::newRow("thousands two decimals") << 1234.567 << 6 << "1,234.57";
    QTest::newRow("four decimals") << 0.5 << 4 << "0.5000";
    QTest::newRow("currency") << 1234.5 << 7 << "$1,234.50";
    QTest::newRow("currency integer") << 1234.5 << 8 << "$1,235.00";
    QTest::newRow("percent one decimal") << 0.125 << 9 << "12.5%";
    QTest::newRow("percent two decimals") << 0.125 << 10 << "12.50%";
    QTest::newRow("scientific") << 0.125 << 11 << "1.25E-01";
    QTest::newRow("accounting negative") << -1234.5 << 12 << "(1,234.50)";
    QTest::newRow("accounting positive") << 1234.5 << 12 << "1,234.50";
    QTest::newRow("accounting integer negative") << -1234.5 << 13 << "(1,235)";
    QTest::newRow("accounting integer rounds to zero") << -0.3 << 13 << "(0)";
    // Far beyond 32 bits the rounded value stays at the range's end.
    QTest::newRow("integer beyond range") << 1e12 << 2 << "2,147,483,647";
}

void TestValueText::numbers()
{
    QFETCH(double, x);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(formatNumberValue(x, code), text);
}

void TestValueText::dates_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("m/d/yy") << "2026-03-05" << 1 << "3/5/26";
    QTest::newRow("mm/dd/yy") << "2026-03-05" << 3 << "03/05/26";
    QTest::newRow("mmm/dd") << "2026-03-05" << 4 << "Mar/05";
    QTest::newRow("m.d") << "2026-03-05" << 12 << "3.5";
    QTest::newRow("mmmm d, yyyy") << "2026-03-05" << 17 << "March 5, 2026";
    QTest::newRow("d mmmm yyyy") << "2026-03-05" << 19 << "5 March 2026";
    QTest::newRow("us form read") << "3/5/2026" << 18 << "5-Mar-2026";
    QTest::newRow("with time") << "2026-03-05 14:30" << 20 << "3/5/26 2:30 PM";
    QTest::newRow("us form with time") << "3/5/2026 9:05 AM" << 20 << "3/5/26 9:05 AM";
    // The cell adds the slot times after a date without its own time.
    QTest::newRow("timed format, date only") << "2026-03-05" << 21 << "3/5/26";
    // The default format is the interface language's short form (English
    // until a language is set), not the stored text.
    QTest::newRow("code 0 in the language's form") << "2026-03-05" << 0 << "3/5/26";
    QTest::newRow("code 0 with a time") << "2026-03-05 14:30" << 0 << "3/5/26 2:30 PM";
    QTest::newRow("code 0, unreadable as stored") << "next week" << 0 << "next week";
    QTest::newRow("code 0 with a time range") << "2026-03-05 09:00-10:30" << 0 << "3/5/26 9:00 AM-10:30 AM";
    QTest::newRow("code 0, impossible end as stored") << "2026-03-05 09:00-25:00" << 0 << "2026-03-05 09:00-25:00";
    QTest::newRow("code beyond the table") << "2026-03-05" << 22 << "3/5/26";
    QTest::newRow("unreadable as stored") << "next week" << 1 << "next week";
    QTest::newRow("impossible date as stored") << "2026-02-30" << 1 << "2026-02-30";
    QTest::newRow("time range form as stored") << "2026-03-05 09:00-10:00" << 20 << "2026-03-05 09:00-10:00";
    QTest::newRow("empty") << "" << 1 << "";
}

void TestValueText::dates()
{
    QFETCH(QString, value);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(formatDateForDisplay(value, code), text);
}

void TestValueText::storedDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    const QDate d(2024, 3, 5);
    QTest::newRow("iso date") << "2024-03-05" << d;
    QTest::newRow("date with time range") << "2024-03-05 10:00-11:00" << d;
    QTest::newRow("date with any tail") << "2024-03-05 whatever" << d;
    QTest::newRow("us short") << "3/5/2024" << d;
    QTest::newRow("us padded") << "03/05/2024" << d;
    QTest::newRow("iso date-time read as iso") << "2024-03-05T10:00" << d;
    QTest::newRow("dotted is no date") << "05.03.2024" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("impossible day") << "2024-02-30" << QDate();
}

void TestValueText::storedDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(parseDateValue(text), date);
}

void TestValueText::slotTimes()
{
    QCOMPARE(slotTimeText(1), QStringLiteral("0:00"));
    QCOMPARE(slotTimeText(109), QStringLiteral("9:00"));
    QCOMPARE(slotTimeText(288), QStringLiteral("23:55"));
    QCOMPARE(slotTimeText(0), QString());
}

int main(int argc, char **argv)
{
    // The system locale is read from the environment when first used.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    TestValueText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_valuetext.moc"
