// Dates typed as words: what the parser finds in a line, what it leaves as
// the title, and the value an appointment made from it gets.

#include "items/values/naturaldate.h"

#include <QTest>

class TestNaturalDate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void appointmentValue_data();
    void appointmentValue();
    void nameTables();
};

void TestNaturalDate::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("title");

    const QDate wed(2026, 3, 4); // a Wednesday
    const QDate none;
    const auto row = [&](const char *name, const char *text, const QDate &date, int hour, int minute,
                         const char *title, const QDate &reference = QDate(2026, 3, 4)) {
        QTest::newRow(name) << QString::fromUtf8(text) << reference << date << hour << minute
                            << QString::fromUtf8(title);
    };
    row("weekday and time in a sentence", "Meeting with Bob next tuesday at 2pm", QDate(2026, 3, 10), 14, 0,
        "Meeting with Bob");
    row("same weekday is a week later", "wednesday", QDate(2026, 3, 11), -1, 0, "");
    row("next with a short name", "next wed", QDate(2026, 3, 11), -1, 0, "");
    row("any case", "NEXT Friday", QDate(2026, 3, 6), -1, 0, "");
    row("tomorrow at 3pm", "tomorrow at 3pm", QDate(2026, 3, 5), 15, 0, "");
    row("12am is midnight", "lunch at 12am", none, 0, 0, "lunch");
    row("12pm is noon", "lunch at 12pm", none, 12, 0, "lunch");
    row("12 alone is noon", "at 12", none, 12, 0, "");
    row("minutes", "at 7:05", none, 7, 5, "");
    row("hour past the clock", "at 25", none, -1, 0, "");
    row("minute past the hour", "tomorrow at 7:99", QDate(2026, 3, 5), -1, 0, "");
    row("no zero o'clock pm", "at 0pm", none, -1, 0, "");
    row("no 13pm", "call at 13pm", none, -1, 0, "call");
    row("month/day and time", "Dentist 12/25 at 9:30am", QDate(2026, 12, 25), 9, 30, "Dentist");
    row("month/day ahead", "3/30", QDate(2026, 3, 30), -1, 0, "");
    row("month/day past is next year", "3/1", QDate(2027, 3, 1), -1, 0, "");
    row("29 February in neither year", "2/29", none, -1, 0, "");
    row("month name past", "jan 15", QDate(2027, 1, 15), -1, 0, "");
    row("month name on the reference day", "March 4th", wed, -1, 0, "");
    row("month name with ordinal and title", "dec 3rd dinner", QDate(2026, 12, 3), -1, 0, "dinner");
    row("impossible ISO day", "2026-02-30", none, -1, 0, "");
    row("impossible ISO day, then month/day", "2026-02-30 4/5", QDate(2026, 4, 5), -1, 0, "");
    row("ISO day", "review 2027/1/9", QDate(2027, 1, 9), -1, 0, "review");
    row("in weeks", "in 2 weeks", QDate(2026, 3, 18), -1, 0, "");
    row("months from now", "3 months from now", QDate(2026, 6, 4), -1, 0, "");
    row("a month from the 31st", "in 1 month", QDate(2026, 2, 28), -1, 0, "", QDate(2026, 1, 31));
    row("count too large for an int", "in 99999999999 days", wed, -1, 0, "");
    row("past year 9999", "in 99999 months", none, -1, 0, "");
    row("before year 1", "yesterday", none, -1, 0, "", QDate(1, 1, 1));
    row("next year is 10000", "1/1", none, -1, 0, "", QDate(9999, 12, 31));
    row("punctuation around the title", "today, - call Ann ...", wed, -1, 0, "call Ann");
    row("next week", "next week", QDate(2026, 3, 11), -1, 0, "");
    row("next month", "next month", QDate(2026, 4, 4), -1, 0, "");
    row("white space inside the title", "  buy\t milk   tomorrow  ", QDate(2026, 3, 5), -1, 0, "buy milk");
    row("empty", "", none, -1, 0, "");
}

void TestNaturalDate::parse()
{
    QFETCH(QString, text);
    QFETCH(QDate, reference);
    QFETCH(QDate, date);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, title);

    const NaturalDateResult r = NaturalDateParser::parse(text, reference);
    QCOMPARE(r.date, date);
    QCOMPARE(r.hasDate(), date.isValid());
    QCOMPARE(r.hour, hour);
    QCOMPARE(r.minute, minute);
    QCOMPARE(r.title, title);
}

void TestNaturalDate::appointmentValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("an hour long") << QStringLiteral("Dentist 12/25 at 9:30am") << QStringLiteral("2026-12-25 09:30-10:30");
    QTest::newRow("held on the day") << QStringLiteral("tomorrow at 11:30pm") << QStringLiteral("2026-03-05 23:30-23:59");
    QTest::newRow("date alone") << QStringLiteral("tomorrow") << QStringLiteral("2026-03-05");
    QTest::newRow("no date") << QStringLiteral("at 9") << QString();
}

void TestNaturalDate::appointmentValue()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(NaturalDateParser::parse(text, QDate(2026, 3, 4)).appointmentValueText(), value);
}

void TestNaturalDate::nameTables()
{
    QCOMPARE(NaturalDateParser::weekdayFromName(QStringLiteral("Sun")), 7);
    QCOMPARE(NaturalDateParser::weekdayFromName(QStringLiteral("THURSDAY")), 4);
    QCOMPARE(NaturalDateParser::weekdayFromName(QStringLiteral("thur")), 0);
    QCOMPARE(NaturalDateParser::monthFromName(QStringLiteral("May")), 5);
    QCOMPARE(NaturalDateParser::monthFromName(QStringLiteral("sept")), 0);
}

QTEST_APPLESS_MAIN(TestNaturalDate)
#include "tst_naturaldate.moc"
