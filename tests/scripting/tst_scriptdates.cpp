/*
 * Runs short Lua scripts against the date functions and compares the text that comes back with a
 * fixed expectation. The _data functions fill tables of scripts and results. Qt Test then calls
 * the function of the same name once for each row, and that function passes the script through
 * evaluate() to the one document made in initTestCase(). Because the rows share this document, a
 * script that changes a module-wide setting has to put it back. The clock and the default locale
 * are process-wide too, so cleanupTestCase() resets them. The last test runs its scripts in a
 * separate state instead.
 */
#include "scriptfixture.h"

#include "scripting/luaruleengine.h"
#include "scripting/scriptclock.h"
#include "scripting/scriptstate.h"

#include <lua.hpp>

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// The date functions and the module date, in a document's state and in the
// Data Viewer's, with the clock fixed at Wednesday 2024-03-13 10:05:09.5.
class TestScriptDates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void dateFunctions_data();
    void dateFunctions();
    void dateModule_data();
    void dateModule();
    void argumentErrors_data();
    void argumentErrors();
    void nowHasNoFraction();
    void withoutDocument();

private:
    QString evaluate(const QString &script, QString *error = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
    std::unique_ptr<LarkDocument> m_doc;
};

void TestScriptDates::initTestCase()
{
    installScriptApi();
    // Names come out in English whatever the user's language.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The half second is there for nowHasNoFraction(). The day matters as well: rows that pass no
    // date, or one that cannot be read, expect results counted from this Wednesday.
    ScriptClock::setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 5, 9, 500)); });
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
    m_doc = std::make_unique<LarkDocument>();
    QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("dates.lkb")), QStringLiteral("en")));
    m_doc->scriptEngine.start();
}

// The document goes before the host, and both before the folder, which is removed with the test
// object because m_dir is not reset here.
void TestScriptDates::cleanupTestCase()
{
    m_doc.reset();
    m_host.reset();
    ScriptClock::setClock(nullptr);
    QLocale::setDefault(QLocale::c());
}

QString TestScriptDates::evaluate(const QString &script, QString *error)
{
    return evaluateText(*m_doc, script, error);
}

void TestScriptDates::dateFunctions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");

    QTest::newRow("AddDays leap day") << "AddDays('2024-02-28', 1)" << "2024-02-29";
    // With the month first this is 1 March, and a day less is 29 February. Read with the day
    // first, it would be 3 January and give 2024-01-02.
    QTest::newRow("AddDays month-first") << "AddDays('3/1/2024', -1)" << "2024-02-29";
    QTest::newRow("AddDays unreadable") << "AddDays('x', 1)" << "nil";
    QTest::newRow("AddDays huge count") << "AddDays('2024-01-01', 1e300)" << "nil";
    QTest::newRow("AddDays NaN") << "AddDays('2024-01-01', 0/0)" << "nil";
    // The count is cut towards zero: -1.9 becomes -1 and gives 31 December. Rounding down to -2
    // would give 30 December.
    QTest::newRow("AddDays fraction") << "AddDays('2024-01-01', -1.9)" << "2023-12-31";
    // The result is the second date minus the first, so an earlier second date counts negative: 1
    // - 10 = -9.
    QTest::newRow("DateDiff backwards") << "DateDiff('2024-03-10', '2024-03-01')" << "-9";
    QTest::newRow("DateDiff unreadable") << "DateDiff('2024-03-10', 'x')" << "nil";
    // select('#') counts the returned values, nils included. An unreadable date therefore has to
    // give one value, not three and not none.
    QTest::newRow("DateParts unreadable") << "select('#', DateParts('x'))" << "1";
    QTest::newRow("DateParts") << "table.concat({DateParts('2024-03-04')}, ',')" << "2024,3,4";
    QTest::newRow("DayOfWeek") << "DayOfWeek('2024-01-01')" << "Monday";
    QTest::newRow("MonthName") << "MonthName('2024-01-01')" << "January";
    // 1 January 2021 is a Friday, so by ISO rules it still belongs to week 53 of 2020.
    QTest::newRow("WeekNumber") << "WeekNumber('2021-01-01')" << "53";
    QTest::newRow("IsLeapYear 1900") << "IsLeapYear(1900)" << "false";
    QTest::newRow("IsLeapYear 2000") << "IsLeapYear(2000)" << "true";
    QTest::newRow("IsLeapYear 2024.9") << "IsLeapYear(2024.9)" << "true";
    // The sum is itself divisible by 4 and not by 100, and cut to 32 bits it would be 2024. Either
    // way of reckoning would say true; the expected false shows that a year this large is turned
    // down before the leap rule applies.
    QTest::newRow("IsLeapYear huge") << "IsLeapYear(2^32 + 2024)" << "false";
    QTest::newRow("EndOfMonth") << "EndOfMonth('2023-02-10')" << "2023-02-28";
    QTest::newRow("week_start of a Sunday") << "week_start('2024-03-10')" << "2024-03-04";
    QTest::newRow("week_end of a Monday") << "week_end('2024-03-04')" << "2024-03-10";
    // A number is not taken as a date here. The function falls back on the clock's day, Wednesday
    // 13 March, whose week starts on Monday the 11th. AddDays, in contrast, returns nil for a date
    // it cannot read.
    QTest::newRow("week_start of a number") << "week_start(5)" << "2024-03-11";
    QTest::newRow("impossible date is today") << "month_end('2024-02-30')" << "2024-03-31";
    QTest::newRow("month_start") << "month_start('2024-02-10')" << "2024-02-01";
    QTest::newRow("year_start, year_end") << "year_start() .. ' ' .. year_end('2023-05-05')"
                                          << "2024-01-01 2023-12-31";
    QTest::newRow("first Monday") << "nth_weekday_of_month('2024-03-15', 'mon', 1)" << "2024-03-04";
    QTest::newRow("last Monday") << "nth_weekday_of_month('2024-03-15', 'mon', -1)" << "2024-03-25";
    // The Mondays of March 2024 are the 4th, 11th, 18th and 25th. A fifth does not exist, and the
    // answer is an empty text instead of nil or a day in April.
    QTest::newRow("fifth Monday") << "nth_weekday_of_month('2024-03-15', 'mon', 5)" << "";
    // The offset is added once the weekday has been found: the first Monday is the 4th, and one
    // day less is Sunday the 3rd.
    QTest::newRow("offset after the test") << "nth_weekday_of_month('2024-03-15', 'mon', 1, -1)" << "2024-03-03";
    QTest::newRow("weekday 8") << "nth_weekday_of_month('2024-03-15', 8, 1)" << "";
    QTest::newRow("funday") << "nth_weekday_of_month('2024-03-15', 'funday', 1)" << "";
    QTest::newRow("Thurs between blanks") << "nth_weekday_of_month('2024-03-15', ' Thurs ', 1)" << "2024-03-07";
    // A negative count runs from the end of the month. The last Friday of February 2024 is the
    // 23rd, and three days less is the 20th.
    QTest::newRow("last Friday minus 3") << "nth_weekday_of_month('2024-02-10', 'fri', -1, -3)" << "2024-02-20";
    QTest::newRow("nth out of range") << "nth_weekday_of_month('2024-03-15', 1, 2^40)" << "";
    QTest::newRow("nth 0") << "nth_weekday_of_month('2024-03-15', 1, 0)" << "";
    QTest::newRow("ParseDate two-digit year") << "ParseDate('03/04/05', 'MM/dd/yy')" << "1905-03-04";
    QTest::newRow("ParseDate unreadable") << "ParseDate('x', 'yyyy')" << "nil";
    // Under the German default locale set in initTestCase(), names taken from that locale would
    // differ from "Mon" and "Mar", so this row fails if formatting follows the default.
    QTest::newRow("DateFormat in English") << "DateFormat('2024-03-04', 'ddd d MMM yyyy')" << "Mon 4 Mar 2024";
    QTest::newRow("DateFormat of Today") << "DateFormat(Today(), 'dddd d MMMM yyyy')" << "Wednesday 13 March 2024";
    QTest::newRow("DateFormat unreadable") << "DateFormat('4.3.2024', 'd')" << "nil";
}

void TestScriptDates::dateFunctions()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    QString error;
    QCOMPARE(evaluate(QStringLiteral("return ") + expression, &error), result);
    // The error is checked apart from the result, so a bad date has to come back as an ordinary
    // value and not as a raised script error.
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestScriptDates::dateModule_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("result");

    QTest::newRow("adddays") << "return date(2024, 2, 28):adddays(1):fmt('%Y-%m-%d')" << "2024-02-29";
    // The day is clamped to the length of the target month: 31 January plus one month is 29
    // February, not 2 March.
    QTest::newRow("addmonths keeps the month") << "return date(2024, 1, 31):addmonths(1):getday()" << "29";
    QTest::newRow("addyears of a leap day") << "return date(2024, 2, 29):addyears(1):fmt('%Y-%m-%d')"
                                            << "2025-02-28";
    // Thirteen months before March 2024 is February 2023, so the step crosses a year boundary, and
    // day 31 is then clamped to 28.
    QTest::newRow("addmonths back over a year") << "return date(2024, 3, 31):addmonths(-13):fmt('%Y-%m-%d')"
                                                << "2023-02-28";
    // getweekday() counts from Sunday = 1, which makes this Monday 2; getisoweekday() in the next
    // row counts from Monday = 1.
    QTest::newRow("getweekday") << "return date(2024, 1, 1):getweekday()" << "2";
    QTest::newRow("getisoweekday") << "return date(2024, 1, 1):getisoweekday()" << "1";
    QTest::newRow("weekday long ago") << "return date(1900, 1, 1):getweekday()" << "2";
    // The arguments are ISO year, week and weekday, not year, month and day. Week 1 of 2021 starts
    // on Monday 4 January.
    QTest::newRow("isodate") << "return date.isodate(2021, 1, 1):fmt('%Y-%m-%d')" << "2021-01-04";
    QTest::newRow("epoch") << "return date.epoch():fmt()" << "1970-01-01 00:00:00";
    QTest::newRow("require") << "return require('date') == date" << "true";
    // The date has 31 + 29 + 4 = 64 days behind it, itself included, hence 064 for %j.
    QTest::newRow("parsed with time")
        << "return date('2024-03-04T09:30'):fmt('%H:%M:%S %p %j %a %A %b %B %V %G %y %%')"
        << "09:30:00 AM 064 Mon Monday Mar March 10 2024 24 %";
    QTest::newRow("ISO year differs") << "return date(2024, 12, 30):fmt('%G-%V')" << "2025-01";
    QTest::newRow("getisoweeknumber") << "return date(2021, 1, 1):getisoweeknumber()" << "53";
    // The result is two numbers joined, 1 and 0, not ten. Weeks start on Sunday here: 7 January
    // 2024 is the first Sunday and opens week 1, while the Saturday before it is in week 0.
    QTest::newRow("getweeknumber") << "return date(2024, 1, 7):getweeknumber() .. date(2024, 1, 6):getweeknumber()"
                                   << "10";
    QTest::newRow("addhours over midnight") << "return date(2024, 3, 4, 23, 30):addhours(1):fmt()"
                                            << "2024-03-05 00:30:00";
    QTest::newRow("getdate, gettime") << "return table.concat({date(2024, 3, 4, 9, 5, 7):getdate()}, ',') .. ' ' "
                                         ".. table.concat({date.time(9, 30, 0):gettime()}, ',')"
                                      << "2024,3,4 9,30,0";
    QTest::newRow("setters return the object")
        << "return date(2024, 1, 31):setmonth(2):sethours(7):fmt()" << "2024-02-29 07:00:00";
    QTest::newRow("copy is separate") << "local d = date(2024, 1, 1); d:copy():adddays(5); return d:getday()" << "1";
    QTest::newRow("isleapyear") << "return tostring(date.isleapyear(1900)) .. tostring(date.isleapyear(2000))"
                                << "falsetrue";
    QTest::newRow("utc and back") << "return date(2024, 6, 1, 12, 0, 0):toutc():tolocal():fmt()"
                                  << "2024-06-01 12:00:00";
    // date.fmt() changes the default for the module, so the script restores it before returning.
    // Other rows call fmt() without a format and rely on it.
    QTest::newRow("default format") << "date.fmt('%d.%m.%Y'); local s = tostring(date(2024, 3, 4)); "
                                       "date.fmt('%Y-%m-%d %H:%M:%S'); return s"
                                    << "04.03.2024";
    // Both sides are worked out inside the script, so the row asks that date() and os.date agree
    // on the day without naming it.
    QTest::newRow("today") << "return date():fmt('%Y-%m-%d') == os.date('%Y-%m-%d')" << "true";
}

void TestScriptDates::dateModule()
{
    QFETCH(QString, script);
    QFETCH(QString, result);
    QString error;
    QCOMPARE(evaluate(script, &error), result);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestScriptDates::argumentErrors_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");

    QTest::newRow("unreadable date object") << "date('x')" << "date: cannot read 'x'";
    QTest::newRow("impossible date object") << "date('2023-02-29')" << "date: cannot read '2023-02-29'";
    QTest::newRow("year past a million") << "date(1e300, 1, 1)" << "date: the date is out of range";
    // 1e15 months are about 8.3e13 years, so the limit has to hold for the year reached after
    // months are carried over, not just for the year passed in.
    QTest::newRow("months past a million years") << "date(2024, 1e15, 1)" << "date: the date is out of range";
    QTest::newRow("days past a million years") << "date(2024, 1, 1):adddays(1e300)" << "date: the date is out of range";
    QTest::newRow("AddDays without days") << "AddDays('2024-01-01')" << "bad argument #2 to 'AddDays'";
    QTest::newRow("nth without count") << "nth_weekday_of_month('2024-01-01', 1)"
                                       << "bad argument #3 to 'nth_weekday_of_month'";
    QTest::newRow("offset not a number") << "nth_weekday_of_month('2024-01-01', 1, 1, {})"
                                         << "bad argument #4 to 'nth_weekday_of_month'";
}

void TestScriptDates::argumentErrors()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    QString message;
    evaluate(script, &message);
    // A part of the message is enough, so that text around it, such as a position in the script,
    // does not matter.
    QVERIFY2(message.contains(error), qPrintable(message));
}

// The fixed time ends in 9.5 seconds and must come out as 09: the fraction is dropped, not rounded
// up. The same shape is then required with the fixed clock taken away, where the value cannot be
// foretold and only a pattern can be matched.
void TestScriptDates::nowHasNoFraction()
{
    QCOMPARE(evaluate(QStringLiteral("return Now()")), QStringLiteral("2024-03-13T10:05:09"));
    ScriptClock::setClock(nullptr);
    const QString now = evaluate(QStringLiteral("return Now()"));
    // The fixed clock is put back before the check, because a failing QVERIFY2 leaves the function
    // at once and later tests would run without it.
    ScriptClock::setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 5, 9, 500)); });
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")).match(now).hasMatch(),
             qPrintable(now));
}

// The Data Viewer's state: the date functions that need no document, and
// the module, work; the others are stubs.
void TestScriptDates::withoutDocument()
{
    const std::unique_ptr<ScriptState> state = ScriptState::create(nullptr);
    QVERIFY(state);
    // Returns the script's result or, if the run fails, the error text, so both outcomes can be
    // compared in the same way.
    auto run = [&](const QByteArray &script) {
        QString result;
        QString error;
        const bool ok = state->run(
            std::chrono::milliseconds(1000),
            [&](lua_State *L) {
                // On a load failure the value on top of the stack is raised as a Lua error, so a
                // syntax error ends the run as a runtime error does.
                if (ScriptState::loadText(L, script, "=eval") != 0)
                    lua_error(L);
                lua_call(L, 0, 1);
                // The text is copied into a QString while the value is still on the Lua stack; the
                // pointer from lua_tostring must not be kept beyond that.
                result = QString::fromUtf8(lua_tostring(L, -1));
            },
            &error);
        return ok ? result : error;
    };
    QCOMPARE(run("return AddDays('2024-02-28', 1) .. DayOfWeek('2024-01-01')"), QStringLiteral("2024-02-29Monday"));
    QCOMPARE(run("return date.epoch():fmt('%Y')"), QStringLiteral("1970"));
    QCOMPARE(run("return week_start()"), QStringLiteral("week_start() requires an open document"));
    QCOMPARE(run("return set_advance_warning_days(4, 1, 2)"),
             QStringLiteral("set_advance_warning_days() requires an open document"));
}

QTEST_GUILESS_MAIN(TestScriptDates)
#include "tst_scriptdates.moc"
