#include "formatting/richfixture.h"
#include "model/formatrun.h"
#include "printing/printhtml.h"
#include "printing/printtexts.h"

#include <QLocale>
#include <QTest>

using Runs = QList<FormatRun>;

namespace {

using rich::run;

FormatRun fontRun(int pos, const QString &family, int size)
{
    FormatRun f;
    f.charPos = pos;
    f.styleMask = 1 | 2;
    f.fontFamily = family;
    f.fontSize = size;
    return f;
}

} // namespace

// Item texts as HTML for printing, and the time and date texts of printed items.
class TestPrintHtml : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void richText_data();
    void richText();
    void styleOfOneRun_data();
    void styleOfOneRun();
    void times_data();
    void times();
    void timesInTheInterfaceLanguage_data();
    void timesInTheInterfaceLanguage();
    void dates_data();
    void dates();
    void readDates_data();
    void readDates();
};

void TestPrintHtml::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPrintHtml::richText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Runs>("runs");
    QTest::addColumn<QString>("html");

    QTest::newRow("bold then red")
        << "Hello world" << Runs{run(0, 4, 1), run(5, 8, 0, 255, 0, 0)}
        << "<span style='font-weight:bold;'>Hello</span><span style='color:rgb(255,0,0);'> world</span>";
    QTest::newRow("escapes without runs") << "a<b & c" << Runs{} << "a&lt;b &amp; c";
    QTest::newRow("double quote without runs") << "say \"hi\"" << Runs{} << "say &quot;hi&quot;";
    QTest::newRow("double quote inside a run")
        << "say \"hi\"" << Runs{run(0, 4, 2)} << "<span style='font-style:italic;'>say \"hi\"</span>";
    QTest::newRow("CRLF") << "a\r\nb" << Runs{} << "a<br/>b";
    QTest::newRow("lone CR") << "a\rb" << Runs{} << "a<br/>b";
    QTest::newRow("LF LF") << "a\n\nb" << Runs{} << "a<br/><br/>b";
    QTest::newRow("run boundary between CR and LF")
        << "a\r\nb" << Runs{run(0, 4, 1), run(2, 4, 2)}
        << "<span style='font-weight:bold;'>a<br/></span><span style='font-style:italic;'><br/>b</span>";
    QTest::newRow("first run at 3") << "abcdef" << Runs{run(3, 4, 1)}
                                    << "abc<span style='font-weight:bold;'>def</span>";
    QTest::newRow("run beyond the text") << "abc" << Runs{run(10, 4, 1)} << "abc";
    QTest::newRow("runs out of order, two at one place: the later counts")
        << "abcd" << Runs{run(2, 4, 4), run(0, 4, 1), run(0, 4, 2)}
        << "<span style='font-style:italic;'>ab</span><span style='text-decoration:underline;'>cd</span>";
    QTest::newRow("no colour and no size set nothing")
        << "abc" << Runs{run(0, 8, 0, -1, 5, 5), fontRun(1, QString(), 0)} << "abc";
    QTest::newRow("empty text") << "" << Runs{run(0, 4, 1)} << "";
}

void TestPrintHtml::richText()
{
    QFETCH(QString, text);
    QFETCH(Runs, runs);
    QFETCH(QString, html);
    QCOMPARE(richTextToHtml(text, runs), html);
}

void TestPrintHtml::styleOfOneRun_data()
{
    QTest::addColumn<FormatRun>("format");
    QTest::addColumn<QString>("css");

    QTest::newRow("family and size") << fontRun(0, "Sans", 12) << "font-family:&quot;Sans&quot;;font-size:12pt;";
    QTest::newRow("quotes in the family")
        << fontRun(0, "O'Neil \"Bold\"", 0) << "font-family:&quot;O&#39;Neil &quot;Bold&quot;&quot;;";
    QTest::newRow("every flag in order")
        << run(0, 4, 1 | 2 | 4 | 16 | 32 | 64)
        << "font-weight:bold;font-style:italic;text-decoration:underline;text-decoration:line-through;"
           "vertical-align:super;font-size:smaller;vertical-align:sub;font-size:smaller;";
    QTest::newRow("flags without their mask bit") << run(0, 8, 1, 1, 2, 3) << "color:rgb(1,2,3);";
}

void TestPrintHtml::styleOfOneRun()
{
    QFETCH(FormatRun, format);
    QFETCH(QString, css);
    QCOMPARE(cssForFormatRun(format), css);
}

void TestPrintHtml::times_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("range");

    QTest::newRow("past midnight") << QTime(0, 5) << QTime() << "12:05a" << "12:05a - 1:05a";
    QTest::newRow("noon") << QTime(12, 0) << QTime(13, 30) << "12:00p" << "12:00p - 1:30p";
    QTest::newRow("afternoon") << QTime(13, 30) << QTime() << "1:30p" << "1:30p - 2:30p";
    QTest::newRow("no end") << QTime(9, 0) << QTime() << "9:00a" << "9:00a - 10:00a";
    QTest::newRow("an hour wraps past midnight") << QTime(23, 30) << QTime() << "11:30p" << "11:30p - 12:30a";
    QTest::newRow("end after midnight") << QTime(22, 0) << QTime(1, 0) << "10:00p" << "10:00p - 1:00a";
    QTest::newRow("end equal to start") << QTime(10, 0) << QTime(10, 0) << "10:00a" << "10:00a - 11:00a";
    QTest::newRow("no start") << QTime() << QTime(10, 0) << "" << "";
}

void TestPrintHtml::timesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("range");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "17:00 - 18:30";
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "17:00 - 18:30";
    QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea)
                            << QString::fromUtf8("오후 5:00 - 오후 6:30");
    QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates) << "5:00p - 6:30p";
}

void TestPrintHtml::timesInTheInterfaceLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, range);
    const QLocale before;
    QLocale::setDefault(locale);
    const QString shown = formatPrintTimeRange(QTime(17, 0), QTime(18, 30));
    QLocale::setDefault(before);
    QCOMPARE(shown, range);
}

void TestPrintHtml::times()
{
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QFETCH(QString, time);
    QFETCH(QString, range);
    QCOMPARE(formatPrintTime(start), time);
    QCOMPARE(formatPrintTimeRange(start, end), range);
}

void TestPrintHtml::dates_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    const QLocale locale;
    QTest::newRow("m-d-yy") << "2024-03-05" << 6 << "3-5-24";
    QTest::newRow("date, start and end")
        << "2024-03-05 09:00-10:30" << 1 << "3/5/24-" + locale.toString(QTime(10, 30), QLocale::ShortFormat);
    // The default format prints what the cells show: the interface language's
    // short form (English here).
    QTest::newRow("default form with the end time") << "2024-03-05 09:00-10:30" << 0 << "3/5/24 9:00 AM-10:30 AM";
    QTest::newRow("default form, date only") << "2024-03-05" << 0 << "3/5/24";
    QTest::newRow("month names") << "2024-03-05" << 17 << "March 5, 2024";
    QTest::newRow("American form read") << "3/5/2024" << 3 << "03/05/24";
    QTest::newRow("code outside the table") << "2024-03-05" << 22 << "2024-03-05";
    QTest::newRow("not a date") << "soon" << 1 << "soon";
}

void TestPrintHtml::dates()
{
    QFETCH(QString, stored);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(formatPrintDate(stored, code), text);
}

void TestPrintHtml::readDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("ISO with a time") << "2024-03-05T09:00:00" << QDate(2024, 3, 5);
    QTest::newRow("two-digit month and day") << "03/05/2024" << QDate(2024, 3, 5);
    QTest::newRow("with a time after a blank") << "3/5/2024 9:00 AM" << QDate(2024, 3, 5);
    QTest::newRow("leading blank") << " 2024-03-05" << QDate();
    QTest::newRow("no date") << "tomorrow" << QDate();
}

void TestPrintHtml::readDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(parsePrintDate(text), date);
}

QTEST_GUILESS_MAIN(TestPrintHtml)
#include "tst_printhtml.moc"
