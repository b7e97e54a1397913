/*
 * Checks the text expression language of the outline model: values, conditions and "++:FL:" filter
 * lines, plus the scanning helpers that cut such text into pieces. Tables of rows feed the first
 * group of tests, while the later ones build their own models or long inputs to pin limits,
 * caching and behaviour on damaged links. Most evaluations go through a shared fixture model and a
 * replaced clock, which initTestCase must set up first. A failed evaluation is expected to be one
 * exact state, not valid, not a number, zero and null text, and many checks lean on that.
 */
#include "model/larkexpr.h"
#include "model/larkmodel.h"
#include "model/treeintegrity.h"

#include "tst_exprfixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <limits>
#include <random>

using namespace exprfixture;

namespace {

// A Sunday, so the week calls have something to snap.
const QDate sunday(2026, 2, 15);

// The installed clock reads this at the moment of each call, so assigning it changes what TODAY
// and the week, month and year calls see. A test that changes it has to put Sunday back for the
// tests that follow.
QDate pinnedToday = sunday;

} // namespace

// Qt Test runs the private slots in declared order and pairs a slot with the one named the same
// plus "_data": the data slot fills a table, and the test slot then runs once per row.
class TestExpr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void values_data();
    void values();
    void conditions_data();
    void conditions();
    void ruleLines_data();
    void ruleLines();

    void comparisonOperator_data();
    void comparisonOperator();
    void arithmeticOperator_data();
    void arithmeticOperator();
    void keyword_data();
    void keyword();
    void splitTopLevel_data();
    void splitTopLevel();

    void withoutModel();
    void dependencyFallbackToLinkedItems();
    void aggregatesSurviveDamagedLinks();
    void childrenOffTheSiblingChainCount();
    void childCountsFollowEdits();
    void patternCacheKeepsResultsAndCase();

    void nestingLimit();
    void hostileInputIsInvalidQuickly_data();
    void hostileInputIsInvalidQuickly();
    void builtTextIsBounded_data();
    void builtTextIsBounded();
    void replaceReadsGroupsAsQtDoes_data();
    void replaceReadsGroupsAsQtDoes();
    void farDateShiftsOverManyChildrenAreQuick();
    void nestedAncestorAggregatesStayBounded();
    void randomInputKeepsTheInvalidValueCleared();

private:
    // Shared by the slots and not changed after initTestCase. Tests that damage or edit links
    // build a separate model, since a change here would alter the results of later tests.
    LarkModel m_model;
};

void TestExpr::initTestCase()
{
    // Runs once before the other slots; the rows look up their items in this model and dereference
    // the result without a check.
    m_model = exprfixture::model();
    // The lambda captures nothing and returns the variable's current value, so one installation
    // serves the rows with their own date too.
    setExpressionClock([] { return pinnedToday; });
}

void TestExpr::cleanupTestCase()
{
    // An empty function removes the test clock, so nothing keeps calling into this file after the
    // run.
    setExpressionClock({});
}

// Each row gives an expression, the item it is evaluated on, the date of "today" and the complete
// expected ExprValue. The three lambdas fill the columns that follow from the kind of result.
void TestExpr::values_data()
{
    QTest::addColumn<QString>("expr");
    QTest::addColumn<LarkGid>("item");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");

    // The number and its text are given separately because the text is rounded: a sum can hold
    // 0.30000000000000004 and still print as 0.3.
    auto number = [](const char *name, const QString &expr, double n, const QString &text, LarkGid item = Parent,
                     QDate today = sunday) {
        QTest::newRow(name) << expr << item << today << true << true << n << text;
    };
    // A text result must still carry the number 0, so 0.0 is an expectation here and not a filler.
    auto text = [](const char *name, const QString &expr, const QString &t, LarkGid item = Parent,
                   QDate today = sunday) {
        QTest::newRow(name) << expr << item << today << true << false << 0.0 << t;
    };
    // QString() is null, not merely empty, and values() checks that difference. Passing "" to the
    // text lambda instead describes a valid result that happens to be empty.
    auto invalid = [](const char *name, const QString &expr, LarkGid item = Parent) {
        QTest::newRow(name) << expr << item << sunday << false << false << 0.0 << QString();
    };

    // Arithmetic: the order of the forms is the grammar.
    number("parentheses not stripped when closed early", "(1 + 2) * 3", 9, "9");
    // The text is first cut at a top-level + or -, giving 2 and 3 * 4, so the product is worked
    // out inside one side: 2 + 12 = 14.
    number("product binds tighter", "2 + 3 * 4", 14, "14");
    number("product first", "2 * 3 + 4", 10, "10");
    // Cutting at the last minus gives (10 - 4) and 3, so 3. Cutting at the first would give 10 -
    // (4 - 3) = 9.
    number("minus associates left", "10 - 4 - 3", 3, "3");
    // The same rule for division: 8 / 4 = 2, then 2 / 2 = 1. Grouping from the right would give 8
    // / (4 / 2) = 4.
    number("division associates left", "8 / 4 / 2", 1, "1");
    number("leading sign belongs to the number", "-5 + 2", -3, "-3");
    // The second minus directly follows an operator and so is a sign: the cut is at index 1 and
    // leaves 3 and -2.
    number("sign after operator", "3--2", 5, "5");
    number("sign in parentheses", "3 - (-2)", 5, "5");
    // With a space in between, the second minus counts as the operator. The cut falls at index 4
    // and leaves "3 -" on the left, which has no value.
    invalid("spaced double minus", "3 - -2");
    // A leading minus is not an operator and belongs to a number literal. Before a call it is
    // neither, so the whole text has no value.
    invalid("no unary minus", "-FV('Hours')", ChildA);
    invalid("division by zero", "6 / 0");
    number("exponent literal", "1e3", 1000, "1000");
    // The stored number keeps full double precision; the text is cut to fifteen significant
    // digits.
    number("fifteen digits", "1/3", 1.0 / 3, "0.333333333333333");
    number("large numbers in exponent form", "1000000 * 1000000000000000", 1e21, "1e+21");
    number("sum text rounded", "0.1 + 0.2", 0.1 + 0.2, "0.3");
    number("enclosing parentheses", "((2))", 2, "2");
    invalid("empty", "");
    invalid("blank", " \t ");
    text("quoted text", "'abc'", "abc");
    number("quoted number", " '12' ", 12, "12");
    // The text begins and ends with the same quote, so the outer pair is stripped before an
    // operator is looked for. The inner quotes and the plus become part of the literal.
    text("one literal between outer quotes", "'a' + 'b'", "a' + 'b");
    text("double quotes", "\"it's\"", "it's");
    invalid("text in arithmetic", "'x' + 1");

    // NOT, OR, AND.
    number("not zero", "not 0", 1, "1");
    number("not empty text", "NOT ''", 1, "1");
    number("not text", "NOT 'x'", 0, "0");
    invalid("not alone", "NOT");
    invalid("not without space", "NOT(1)");
    // NOT applies to everything after it: NOT (1 OR 1) is 0. Binding to the first operand would
    // give (NOT 1) OR 1 = 1.
    number("not takes the whole rest", "NOT 1 OR 1", 0, "0");
    // Read as 1 OR (0 AND 0) = 1; the other grouping, (1 OR 0) AND 0, would give 0.
    number("and binds tighter than or", "1 OR 0 AND 0", 1, "1");
    number("or in lower case", "0 or 1", 1, "1");
    // The keywords need plain spaces around them, so tabs leave the text unsplit and without a
    // value.
    invalid("tab is no keyword space", "0\tOR\t1");
    number("true any case", "True", 1, "1");
    number("false", "FALSE", 0, "0");

    // Keywords.
    number("level of top item", "ITL", 0, "0");
    number("level of grandchild", "il", 2, "2", Grandchild);
    number("top-level item", "TLI", 1, "1");
    number("child is not top level", "TLI", 0, "0", ChildA);
    text("parent text of top item", "PTT", "");
    text("parent text", "PTT()", "Parent", ChildA);
    text("item text", "ITT", "A", ChildB);
    number("item id", "ITEM_ID", 3, "3", ChildB);
    number("no folder values", "IFC", 0, "0");
    number("folder value count", "IFC()", 4, "4", ChildA);
    invalid("FN has no value", "FN");
    text("today", "TODAY", "2026-02-15");
    text("now is a date", "now()", "2026-02-15");
    invalid("today takes no argument", "TODAY(1)");
    invalid("no call form of item id", "ITEM_ID()");

    // Week, month and year: the snap comes before the shift.
    text("week start", "WS()", "2026-02-09");
    // Weeks run from Monday to Sunday, so a Sunday is the end of its own week. With weeks starting
    // on Sunday the answer would be 2026-02-21.
    text("week end on a Sunday", "WE()", "2026-02-15");
    // Snap to Monday the 9th, then add one week: the 16th.
    text("next week start", "WS(1)", "2026-02-16");
    text("month end", "ME()", "2026-02-28");
    // The snap gives February 28 and the month is added afterwards, so the result is March 28 and
    // not the real month end, March 31.
    text("next month end keeps the day", "ME(1)", "2026-03-28");
    text("next month end in a leap year", "ME(1)", "2024-03-29", Parent, QDate(2024, 2, 11));
    // January 31 is already the month end. One month later there is no day 31, so the date is
    // clamped to February 29 of the leap year.
    text("month end from January", "ME(1)", "2024-02-29", Parent, QDate(2024, 1, 31));
    text("month start back", "MS(-2)", "2025-12-01");
    text("last year end", "YE(-1)", "2025-12-31");
    // The shift 1.9 counts as 1, not 2, giving the same date as WS(1).
    text("shift truncates", "WS(1.9)", "2026-02-16");
    text("non-number shift ignored", "ME('x')", "2026-02-28");
    // 2026 + 8000 is the year 10026, which has no four-digit form. This is still a valid result,
    // unlike the shifts below that are errors.
    text("year past 9999", "YS(8000)", "");
    invalid("shift beyond 32 bits is an error", "WE(1e12)");
    // Both ends of the 32-bit range are rejected as well, although they fit in an int.
    invalid("largest shift is an error", "ME(2147483647)");
    invalid("smallest shift is an error", "MS(-2147483648)");
    // 30,000 months are 2,500 years, which leads to before the year 1. The shift itself is
    // acceptable, so the result stays valid.
    text("shift across the whole calendar", "MS(-30000)", "");

    // Folder values.
    number("value as number", "FV('Priority')", 3, "3", Leaf);
    number("folder name trimmed, case ignored", "gfv(' priority ')", 3, "3", Leaf);
    // A folder that exists but holds nothing for the item gives a valid value; an unknown folder
    // name, as in the next row, makes the expression invalid.
    text("missing value is empty text", "FV('Priority')", "", ChildA);
    invalid("no such folder", "FV('Missing')");
    invalid("blank folder argument", "FV()");
    text("check value reads true", "FV('Done')", "true", Leaf);
    // The argument is evaluated first and its text is used as the name: UPPER gives HOURS, which
    // matches Hours regardless of case, and ChildB's 3 times 2 is 6.
    number("folder name from an expression", "FV(UPPER('hours')) * 2", 6, "6", ChildB);
    number("type of check folder", "GFT('Done')", 0, "0");
    number("type of date folder", "GFT('Due Dates')", 1, "1");
    invalid("type of missing folder", "GFT('Nowhere')");

    // Text functions.
    number("length of number text", "LEN(12.50)", 4, "4");
    number("length", "LENGTH('abc')", 3, "3");
    invalid("length without argument", "LEN()");
    invalid("length with two arguments", "LEN(1, 2)");
    text("left", "LEFT('abc', 2)", "ab");
    text("left zero", "LEFT('abc', 0)", "");
    text("left negative", "LEFT('abc', -1)", "");
    text("left beyond", "LEFT('abc', 9)", "abc");
    invalid("left of text count", "LEFT('abc', 'x')");
    // Results of text functions are read again as numbers where they look like one, so "12" comes
    // back as the number 12.
    number("left of a number is a number", "LEFT(12345, 2)", 12, "12");
    text("right", "RIGHT('abc', 2)", "bc");
    text("substring to end", "SUBSTR('abcdef', 2)", "bcdef");
    // Positions count from 1: three characters from position 2 are b, c and d.
    text("substring with length", "SUBSTR('abcdef', 2, 3)", "bcd");
    // A start below 1 is moved to 1 and the length is kept, giving "ab". Counting the two
    // characters from position 0 would leave just "a".
    text("substring start below one", "SUBSTR('abcdef', 0, 2)", "ab");
    text("substring zero length", "SUBSTR('abcdef', 2, 0)", "");
    text("substring past end", "SUBSTR('abcdef', 9)", "");
    invalid("substring text length", "SUBSTR('abcdef', 2, 'x')");
    text("comma inside quotes", "SUBSTR('a,b', 2)", ",b");
    // What to look for comes first, then the text to search; MATCH takes them the other way round.
    // The result counts from 1, so 0 can mean not found.
    number("position ignores case", "POS('b', 'ABC')", 2, "2");
    number("position not found", "POS('z', 'abc')", 0, "0");
    // The letter stands at positions 2, 4 and 6, and the search from the right reports 6, still
    // counted from the left.
    number("last position", "RPOS('a','banana')", 6, "6");
    number("match is case-sensitive", "MATCH('Hello','^h')", 0, "0");
    number("imatch ignores case", "IMATCH('Hello','^h')", 1, "1");
    // A pattern that does not compile gives a valid 0 and not an invalid expression.
    number("bad pattern matches nothing", "MATCH('abc', '(')", 0, "0");
    text("replace all", "REPLACE('a-b-c', '-', '+')", "a+b+c");
    // The pattern matches one digit at a time, so 1 and 2 are wrapped separately, each with its
    // own group text.
    text("replace with group", "REPLACE('ab12', '(\\d)', '<\\1>')", "ab<1><2>");
    text("ireplace", "IREPLACE('aAa', 'a', 'b')", "bbb");
    text("bad pattern replaces nothing", "REPLACE('a(b', '(', 'x')", "a(b");
    invalid("replace needs three", "REPLACE('ab', 'a')");
    text("upper", "UPPER('abc')", "ABC");
    text("trim", "TRIM(' x ')", "x");
    number("upper of a number", "UPPER(12)", 12, "12");
    invalid("invalid argument", "UPPER(FV('Missing'))");
    invalid("unknown name", "FOO");
    invalid("unknown call", "FOO(1)");

    // Aggregates over children (2, 3 and nothing in Hours), ancestors, dependencies.
    number("sum of children", "SUMC(FV('Hours'))", 5, "5");
    // The child without hours is left out of the divisor too: 5 / 2 = 2.5, not 5 / 3.
    number("average skips non-numbers", "AVGC(FV('Hours'))", 2.5, "2.5");
    // The second argument selects the children. ChildA is the open one and has 2 hours; ChildB's 3
    // are not added.
    number("sum with condition", "SUMC(FV('Hours'), FV('Status') = 'open')", 2, "2");
    number("min of children", "MINC(FV('Hours'))", 2, "2");
    number("max of children", "maxc(FV('Hours'))", 3, "3");
    number("count children", "COUNTC()", 3, "3");
    number("count with true", "COUNTC(TRUE)", 3, "3");
    number("count text ignoring case", "COUNTC(ITT = 'a')", 2, "2");
    number("any child", "ANYC()", 1, "1");
    number("all children fail", "ALLC(ITL > 5)", 0, "0");
    number("all children hold", "ALLC(ITL = 1)", 1, "1");
    number("leaf count", "COUNTC()", 0, "0", Leaf);
    number("leaf any", "ANYC()", 0, "0", Leaf);
    // Without children ALLC is 0, not the 1 that "holds for all of none" would suggest. MINC gives
    // a valid 0 as well.
    number("leaf all", "ALLC()", 0, "0", Leaf);
    number("leaf sum", "SUMC(1)", 0, "0", Leaf);
    number("leaf min", "MINC(1)", 0, "0", Leaf);
    // The inner count runs with each child as its item: ChildA has one child and the other two
    // have none, so 1 + 0 + 0 = 1.
    number("nested aggregate", "SUMC(COUNTC())", 1, "1");
    number("aggregates in arithmetic", "COUNTC() + SUMC(FV('Hours'))", 8, "8");
    number("ancestors of top item", "COUNTP()", 0, "0");
    number("ancestors of grandchild", "COUNTP()", 2, "2", Grandchild);
    number("nearest ancestors", "MINP(ITEM_ID)", 1, "1", Grandchild);
    // COUNTC works without arguments, but a sum has nothing to add. Of the ancestor aggregates,
    // COUNTP and MINP exist while SUMP and AVGP are unknown names.
    invalid("sum needs a value", "SUMC()");
    invalid("no sum of ancestors", "SUMP(1)");
    invalid("no average of ancestors", "AVGP(1)");
    number("dependencies counted once", "COUNTD()", 2, "2", Leaf);
    number("sum of dependencies", "SUMD(FV('Hours'))", 5, "5", Leaf);
    number("folder count", "COUNT_Hours()", 2, "2");
    // Underscores in the name stand for spaces, so this finds the folder "Due Dates". A known
    // folder without values counts 0, whereas an unknown one below is invalid.
    number("folder count with spaces as underscores", "COUNT_Due_Dates()", 0, "0");
    // A child whose value is set but blank is counted, so this asks whether a value exists and not
    // whether it has text.
    number("blank values count", "COUNT_Status()", 2, "2");
    // The argument is the id of the item whose children are counted, by default the current item.
    // Id 2 is ChildA, and its one child has no hours.
    number("folder count of the item itself", "COUNT_Hours(ITEM_ID)", 2, "2");
    number("folder count of another item", "COUNT_Hours(2)", 0, "0");
    invalid("folder count of no folder", "COUNT_Nowhere()");
    invalid("folder count of no item", "COUNT_Hours('x')");
}

void TestExpr::values()
{
    QFETCH(QString, expr);
    QFETCH(LarkGid, item);
    QFETCH(QDate, today);
    QFETCH(bool, valid);
    QFETCH(bool, isNumber);
    QFETCH(double, number);
    QFETCH(QString, text);

    pinnedToday = today;
    const ExprValue v = evaluateExpression(expr, &m_model, *m_model.item(item));
    // Restored before the first check, because a failing QCOMPARE returns from the function at
    // once and would leave the row's date in place for later tests.
    pinnedToday = sunday;

    QCOMPARE(v.valid, valid);
    QCOMPARE(v.isNumber, isNumber);
    // QCOMPARE compares doubles with a small relative tolerance, so the rounding and the number
    // format are pinned by the text check that follows.
    QCOMPARE(v.number, number);
    QCOMPARE(v.text, text);
    // Null text marks an invalid result; a valid one must have non-null text even when it is
    // empty.
    QCOMPARE(v.text.isNull(), !valid);
}

// A condition gives a plain bool, so an expression that cannot be evaluated shows up as false and
// not as a separate state.
void TestExpr::conditions_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<LarkGid>("item");
    QTest::addColumn<bool>("holds");

    QTest::newRow("greater or equal") << "2>=2" << LarkGid(Parent) << true;
    // The = at index 1 is taken as the operator, which leaves ">1" on the right. That has no
    // value, so the condition is false although 2 is greater than 1.
    QTest::newRow("equal then greater") << "2=>1" << LarkGid(Parent) << false;
    QTest::newRow("operator inside quotes") << "'x>=y' = 'X>=Y'" << LarkGid(Parent) << true;
    // The first top-level = splits the whole text, so X is compared with the value of "1 OR
    // FV('Y') = 2". The author of a filter has to add brackets to get two comparisons.
    QTest::newRow("comparison before or")
        << "FV('X') = 1 OR FV('Y') = 2" << LarkGid(ChildA) << false;
    // The brackets hide the = signs from the comparison search. OR is then found inside them and
    // its two sides are read as conditions; the second one, Y = 2, holds.
    QTest::newRow("parenthesised or compares twice")
        << "(FV('X') = 1 OR FV('Y') = 2)" << LarkGid(ChildA) << true;
    // Without an OR inside the brackets nothing reads the content as a condition, and a plain
    // value has no comparison, so this is false even though Y is 2.
    QTest::newRow("parenthesised comparison is a value") << "(FV('Y') = 2)" << LarkGid(ChildA) << false;
    QTest::newRow("no <> operator") << "1<>2" << LarkGid(Parent) << false;
    // Sides that are numbers are compared as exact doubles and not by their rounded texts, which
    // would both be 0.3.
    QTest::newRow("sum is not 0.3") << "0.1 + 0.2 = 0.3" << LarkGid(Parent) << false;
    // '9x' is not a number, so both sides are compared as text, and "10" sorts before "9x". In the
    // next row '9' reads as a number and 10 > 9 holds.
    QTest::newRow("number against text compares texts") << "10 > '9x'" << LarkGid(Parent) << false;
    QTest::newRow("two numbers") << "10 > '9'" << LarkGid(Parent) << true;
    QTest::newRow("numbers equal") << "3 = 3.0" << LarkGid(Parent) << true;
    QTest::newRow("double equals") << "3 == 3" << LarkGid(Parent) << true;
    QTest::newRow("texts ignore case") << "'abc' = 'ABC'" << LarkGid(Parent) << true;
    QTest::newRow("text order ignores case") << "'b' > 'A'" << LarkGid(Parent) << true;
    QTest::newRow("not equal") << "'a' != 'b'" << LarkGid(Parent) << true;
    QTest::newRow("less or equal") << "ITL <= 0" << LarkGid(Parent) << true;
    QTest::newRow("less") << "ITL < 1" << LarkGid(ChildA) << false;
    // An invalid side makes = false and != false too, so != is not simply the opposite of =.
    QTest::newRow("invalid side is false") << "FV('Missing') = ''" << LarkGid(Parent) << false;
    QTest::newRow("invalid side unequal is false") << "FV('Missing') != 'x'" << LarkGid(Parent) << false;
    QTest::newRow("missing value is empty") << "FV('Priority') = ''" << LarkGid(ChildA) << true;
    QTest::newRow("not binds to its side") << "NOT FV('X') = 0" << LarkGid(ChildA) << true;
    QTest::newRow("truth of text") << "ITT" << LarkGid(ChildA) << true;
    // Quoted, this is ordinary text, and text that is not empty counts as true. The bare word
    // FALSE is the number 0.
    QTest::newRow("text false is true") << "'false'" << LarkGid(Parent) << true;
    QTest::newRow("zero is false") << "0" << LarkGid(Parent) << false;
    QTest::newRow("nan is true") << "'nan'" << LarkGid(Parent) << true;
    QTest::newRow("invalid is false") << "FOO" << LarkGid(Parent) << false;
}

void TestExpr::conditions()
{
    QFETCH(QString, condition);
    QFETCH(LarkGid, item);
    QFETCH(bool, holds);
    QCOMPARE(evaluateCondition(condition, &m_model, *m_model.item(item)), holds);
}

// A line is "++:", then FL, then conditions separated by colons that must all hold. Anything
// without that shape matches no item.
void TestExpr::ruleLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<LarkGid>("item");
    QTest::addColumn<bool>("holds");

    QTest::newRow("top level") << "++:FL:ITL = 0" << LarkGid(Parent) << true;
    QTest::newRow("not top level") << "++:FL:ITL = 0" << LarkGid(ChildA) << false;
    QTest::newRow("fl in lower case") << "++:fl:ITL = 0" << LarkGid(Parent) << true;
    QTest::newRow("wrong first piece") << "++:XX:ITL = 0" << LarkGid(Parent) << false;
    // The colon after FL is what makes the line complete: without it nothing matches, while in the
    // next row an empty condition after it matches.
    QTest::newRow("no condition piece") << "++:FL" << LarkGid(Parent) << false;
    QTest::newRow("empty condition") << "++:FL:" << LarkGid(ChildA) << true;
    QTest::newRow("empty conditions") << "++:FL::" << LarkGid(ChildA) << true;
    QTest::newRow("empty piece skipped") << "++:FL:ITL = 0::TLI" << LarkGid(Parent) << true;
    QTest::newRow("all must hold") << "++:FL:FV('Status') = 'open':ITL = 1" << LarkGid(ChildA) << true;
    QTest::newRow("first failing ends") << "++:FL:ITL = 1:FV('Status') = 'x'" << LarkGid(ChildA) << false;
    QTest::newRow("colon inside quotes") << "++:FL:'a:b' = 'A:B'" << LarkGid(Parent) << true;
    // Neither the quoted colon nor the bracketed text ends the condition. SUBSTR gives ":b", whose
    // length is 2.
    QTest::newRow("colon inside brackets") << "++:FL:LEN(SUBSTR('a:b', 2)) = 2" << LarkGid(Parent) << true;
    QTest::newRow("no prefix") << "FL:ITL = 0" << LarkGid(Parent) << false;
    QTest::newRow("a script is no rule line") << "return true" << LarkGid(Parent) << false;
}

void TestExpr::ruleLines()
{
    QFETCH(QString, line);
    QFETCH(LarkGid, item);
    QFETCH(bool, holds);
    QCOMPARE(matchesExpressionFilterLine(line, &m_model, *m_model.item(item)), holds);
}

// A position of -1 means that no operator may be found; the op column is then not looked at.
void TestExpr::comparisonOperator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("pos");
    QTest::addColumn<QString>("op");

    QTest::newRow("longest first") << "a>=b" << qsizetype(1) << ">=";
    // The scan goes from left to right and tries the two-character operators first at each place.
    // "=>" is not one of them, so the single = at index 1 wins.
    QTest::newRow("equal before greater") << "a=>b" << qsizetype(1) << "=";
    QTest::newRow("outside quotes") << "'x>=y' = 'x>=y'" << qsizetype(7) << "=";
    QTest::newRow("after the call") << "FV('a=b') = 1" << qsizetype(10) << "=";
    QTest::newRow("less of <>") << "1<>2" << qsizetype(1) << "<";
    QTest::newRow("not equal") << "a != b" << qsizetype(2) << "!=";
    QTest::newRow("inside brackets only") << "(a=b)" << qsizetype(-1) << "";
    // An unclosed quote runs to the end of the text, so the = after it is not seen.
    QTest::newRow("unterminated quote hides the rest") << "'a = b" << qsizetype(-1) << "";
}

void TestExpr::comparisonOperator()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, pos);
    QFETCH(QString, op);
    qsizetype at = -1;
    QString found;
    QCOMPARE(findComparisonOperator(text, &at, &found), pos >= 0);
    if (pos >= 0) {
        // The output arguments are compared after a hit only, so what the helper leaves in them on
        // failure is not pinned.
        QCOMPARE(at, pos);
        QCOMPARE(found, op);
    }
}

void TestExpr::arithmeticOperator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("operators");
    QTest::addColumn<qsizetype>("pos");

    // The last operator of the given set is reported, here the minus at 6 and not the plus at 2.
    // Left-to-right arithmetic depends on this.
    QTest::newRow("last of the pair") << "1 + 2 - 3" << "+-" << qsizetype(6);
    QTest::newRow("leading sign skipped") << "-5" << "+-" << qsizetype(-1);
    QTest::newRow("sign after operator skipped") << "3--2" << "+-" << qsizetype(1);
    QTest::newRow("sign after comma skipped") << "f(1,-2)" << "+-" << qsizetype(-1);
    QTest::newRow("space before minus splits") << "3 - -2" << "+-" << qsizetype(4);
    QTest::newRow("inside parentheses") << "(1+2)" << "+-" << qsizetype(-1);
    // Square and curly brackets hide their content just as parentheses do. The * at index 5 lies
    // between two closed pairs.
    QTest::newRow("brackets of other kinds") << "[1+2]*{3}" << "*/" << qsizetype(5);
    QTest::newRow("inside quotes") << "'a+b'" << "+-" << qsizetype(-1);
    QTest::newRow("product") << "2*3/4" << "*/" << qsizetype(3);
}

void TestExpr::arithmeticOperator()
{
    QFETCH(QString, text);
    QFETCH(QString, operators);
    QFETCH(qsizetype, pos);
    qsizetype at = -1;
    QChar op;
    QCOMPARE(findTopLevelOperator(text, operators, &at, &op), pos >= 0);
    if (pos >= 0) {
        QCOMPARE(at, pos);
        QCOMPARE(op, text.at(pos));
    }
}

void TestExpr::keyword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<qsizetype>("pos");

    QTest::newRow("or") << "a OR b" << "OR" << qsizetype(2);
    QTest::newRow("case ignored") << "a or b" << "OR" << qsizetype(2);
    // Unlike the arithmetic search, this one reports the first top-level hit: the OR at 3 is in
    // brackets, so 9 is returned and not the later one. The position is that of the keyword's
    // first letter, not of the space before it.
    QTest::newRow("first at top level") << "(a OR b) OR c OR d" << "OR" << qsizetype(9);
    QTest::newRow("needs single spaces") << "a\tOR\tb" << "OR" << qsizetype(-1);
    QTest::newRow("inside quotes") << "'x AND y'" << "AND" << qsizetype(-1);
    QTest::newRow("part of a word") << "a ORDER b" << "OR" << qsizetype(-1);
    // A space is needed after the keyword as well, so one that ends the text does not count.
    QTest::newRow("at the very end") << "a OR" << "OR" << qsizetype(-1);
}

void TestExpr::keyword()
{
    QFETCH(QString, text);
    QFETCH(QString, keyword);
    QFETCH(qsizetype, pos);
    qsizetype at = -1;
    QCOMPARE(findTopLevelKeyword(text, keyword, &at), pos >= 0);
    if (pos >= 0)
        QCOMPARE(at, pos);
}

void TestExpr::splitTopLevel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("pieces");

    // Pieces come back trimmed, as the space after "[x,y]" shows, and commas inside quotes or any
    // of the bracket kinds do not separate.
    QTest::newRow("arguments")
        << "a, 'b,c', f(d, e), [x,y] " << QChar(u',') << QStringList{"a", "'b,c'", "f(d, e)", "[x,y]"};
    QTest::newRow("empty text") << "" << QChar(u',') << QStringList{""};
    QTest::newRow("trailing separator") << "a," << QChar(u',') << QStringList{"a", ""};
    QTest::newRow("rule line") << "FL:\"b:c\":d" << QChar(u':') << QStringList{"FL", "\"b:c\"", "d"};
    // A closing bracket without an opening one must not push the depth below zero, or the comma
    // after it would no longer count as top level.
    QTest::newRow("stray closing bracket") << "a),b" << QChar(u',') << QStringList{"a)", "b"};
}

void TestExpr::splitTopLevel()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QStringList, pieces);
    // The leading :: is needed because this slot has the same name as the function under test and
    // would hide it.
    QCOMPARE(::splitTopLevel(text, separator), pieces);
}

void TestExpr::withoutModel()
{
    LarkNode item;
    item.gid = 9;
    item.text = QStringLiteral("alone");
    item.lvl = 1;
    // The item names a parent that cannot be looked up without a model. The parent text is then
    // valid but empty, while folder values and folder types are invalid.
    item.par = 4;
    QCOMPARE(evaluateExpression(QStringLiteral("PTT"), nullptr, item).text, QString());
    QVERIFY(evaluateExpression(QStringLiteral("PTT"), nullptr, item).valid);
    QVERIFY(!evaluateExpression(QStringLiteral("FV('Hours')"), nullptr, item).valid);
    QVERIFY(!evaluateExpression(QStringLiteral("GFT('Hours')"), nullptr, item).valid);
    QCOMPARE(evaluateExpression(QStringLiteral("COUNTC()"), nullptr, item).number, 0.0);
    QCOMPARE(evaluateExpression(QStringLiteral("ITT"), nullptr, item).text, QStringLiteral("alone"));
    QCOMPARE(findFolderByName(nullptr, QStringLiteral("Hours")), LarkGid(0));
}

void TestExpr::dependencyFallbackToLinkedItems()
{
    // Without folders of the dependency names, Linked Items lookup folders
    // serve, and an item linked through two of them counts once.
    LarkModel m;
    addFolder(m, 200, QStringLiteral("Related"), LarkFolder::Lookup, LarkFolder::LinkedItems);
    addFolder(m, 201, QStringLiteral("See also"), LarkFolder::Lookup, LarkFolder::LinkedItems);
    addFolder(m, 202, QStringLiteral("Owner"), LarkFolder::Lookup, LarkFolder::SingleLookup);
    addOutline(m, {{1, QStringLiteral("one"), 0}, {2, QStringLiteral("two"), 0}, {3, QStringLiteral("three"), 0}});
    m.addLink(200, 1, 2);
    // Item 2 is now linked through both folders, three links in all to two items, so the expected
    // count is 2.
    m.addLink(201, 1, 2);
    m.addLink(201, 1, 3);
    m.addLink(202, 1, 3);
    QCOMPARE(collectDependencyItems(&m, 1), (QList<LarkGid>{2, 3}));
    QCOMPARE(evaluateExpression(QStringLiteral("COUNTD()"), &m, *m.item(1)).number, 2.0);

    // Once a folder named Depends exists, only it is used.
    addFolder(m, 203, QStringLiteral("depends"), LarkFolder::Lookup);
    m.addLink(203, 1, 3);
    // The name is matched regardless of case, and item 2, known from the Linked Items folders
    // alone, drops out.
    QCOMPARE(collectDependencyItems(&m, 1), QList<LarkGid>{3});
}

void TestExpr::aggregatesSurviveDamagedLinks()
{
    // A sibling cycle must end the child walk; a parent cycle the ancestor walk.
    LarkModel m = exprfixture::model();
    // The last child points back to the first, so following sibling links would go round the three
    // children for good.
    m.mutableItem(ChildX)->sis = ChildA;
    // The parent chain becomes Grandchild, ChildA, Parent and Grandchild again, with no top item
    // to stop at.
    m.mutableItem(Parent)->par = Grandchild;
    const ExprValue children = evaluateExpression(QStringLiteral("COUNTC()"), &m, *m.item(Parent));
    QVERIFY(children.valid);
    // What matters is that the walk ends with a valid result. The exact count on a damaged tree is
    // left open, apart from not losing a real child.
    QVERIFY(children.number >= 3);
    const ExprValue ancestors = evaluateExpression(QStringLiteral("COUNTP()"), &m, *m.item(Grandchild));
    QVERIFY(ancestors.valid);
}

void TestExpr::childrenOffTheSiblingChainCount()
{
    // Children are the items naming their parent, not what the sibling links
    // reach: a damaged file counts the same before and after it is mended, and
    // the tree check names the stray.
    LarkModel m = exprfixture::model();
    m.mutableItem(ChildA)->sis = ChildX; // "A" drops out of Parent's chain
    const LarkGid loose = m.newItem(QStringLiteral("loose"), 2);
    m.mutableItem(loose)->par = Parent; // and one item on no chain at all
    m.setFolderValue(loose, HoursF, QStringLiteral("10"));

    QList<LarkGid> children = childItemGids(&m, Parent);
    // Sorted so that the comparison does not depend on the order in which chained and stray
    // children are listed.
    std::sort(children.begin(), children.end());
    QCOMPARE(children, (QList<LarkGid>{ChildA, ChildB, ChildX, loose}));
    const LarkNode &parent = *m.item(Parent);
    QCOMPARE(evaluateExpression(QStringLiteral("COUNTC()"), &m, parent).number, 4.0);
    // 2 + 3 from the fixture and 10 from the loose item make 15; ChildX has no hours and so is
    // missing from the folder count of 3 below.
    QCOMPARE(evaluateExpression(QStringLiteral("SUMC(FV('Hours'))"), &m, parent).number, 15.0);
    QCOMPARE(evaluateExpression(QStringLiteral("COUNT_Hours()"), &m, parent).number, 3.0);

    QString problem;
    QVERIFY(!checkTreeIntegrity(m, &problem));
    // The message begins with the item it complains about, so just its end is compared. 1 is the
    // id of Parent.
    QVERIFY2(problem.endsWith(QStringLiteral("has par 1 but is not in its child chain")), qPrintable(problem));
    QVERIFY(childItemGids(&m, 4242).isEmpty());
    QVERIFY(childItemGids(&m, 0).isEmpty());
}

void TestExpr::childCountsFollowEdits()
{
    // The children found for one table must not leak into the next question,
    // whether it is about the same table after an edit, a copy, or another outline.
    LarkModel m = exprfixture::model();
    // The model is taken by reference, so the count is asked of the very object that was edited.
    // Passing a copy would test a different thing.
    auto countOf = [](const LarkModel &model, LarkGid gid) {
        return evaluateExpression(QStringLiteral("COUNTC()"), &model, *model.item(gid)).number;
    };
    QCOMPARE(countOf(m, Parent), 3.0);
    const LarkModel before = m; // shares every shard with m until m is written

    const LarkGid added = m.createChildItem(Parent, QStringLiteral("new"));
    QVERIFY(added);
    QCOMPARE(countOf(m, Parent), 4.0);
    // The copy must still answer 3 after the original has answered 4. The original is then asked
    // again, to catch an answer kept from the copy.
    QCOMPARE(countOf(before, Parent), 3.0);
    QCOMPARE(countOf(m, Parent), 4.0);

    // Parent had four children and loses one, while Leaf gains it, without a sibling link being
    // touched.
    m.mutableItem(ChildB)->par = Leaf; // a damaged move: only the parent link changes
    QCOMPARE(countOf(m, Parent), 3.0);
    QCOMPARE(countOf(m, Leaf), 1.0);
    // One child goes and its own child takes the place, so the count stays 3 although the set of
    // children has changed.
    m.removeItem(ChildA); // its grandchild moves up to Parent
    QCOMPARE(countOf(m, Parent), 3.0);
    QCOMPARE(childItemGids(&m, ChildA), QList<LarkGid>());

    // An outline written from scratch, with the same gids.
    LarkModel other;
    exprfixture::addOutline(other, {{Parent, QStringLiteral("p"), 0}, {ChildA, QStringLiteral("c"), Parent}});
    QCOMPARE(countOf(other, Parent), 1.0);
    QCOMPARE(countOf(before, Parent), 3.0);

    // Many items at once (an open, a large paste) change most shards.
    for (int i = 0; i < 3000; ++i)
        other.createChildItem(ChildA, QStringLiteral("x"));
    QCOMPARE(countOf(other, ChildA), 3000.0);
    QCOMPARE(countOf(other, Parent), 1.0);
}

void TestExpr::patternCacheKeepsResultsAndCase()
{
    // The cache is keyed by pattern and case: the same pattern must still
    // answer differently for MATCH and IMATCH, before and after the cache has
    // been emptied by many other patterns.
    const LarkNode &item = *m_model.item(Parent);
    auto match = [&](const QString &expr) { return evaluateExpression(expr, &m_model, item).number; };
    QCOMPARE(match(QStringLiteral("MATCH('Hello', '^h')")), 0.0);
    QCOMPARE(match(QStringLiteral("IMATCH('Hello', '^h')")), 1.0);
    // arg() fills both %1 marks, so each round uses a new pattern such as ^X7Y$ against x7y, which
    // matches only when case is ignored.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(match(QStringLiteral("IMATCH('x%1y', '^X%1Y$')").arg(i)), 1.0);
    QCOMPARE(match(QStringLiteral("MATCH('Hello', '^h')")), 0.0);
    QCOMPARE(match(QStringLiteral("IMATCH('Hello', '^h')")), 1.0);
    // A pattern that does not compile is handed back as an invalid object, which callers have to
    // test for.
    QVERIFY(!cachedRegularExpression(QStringLiteral("("), false).isValid());
    QVERIFY(cachedRegularExpression(QStringLiteral("^h"), true).patternOptions()
            & QRegularExpression::CaseInsensitiveOption);
}

void TestExpr::nestingLimit()
{
    const LarkNode &item = *m_model.item(Parent);
    auto nested = [](int depth, const QString &core) {
        return QString(depth, u'(') + core + QString(depth, u')');
    };
    // The limit itself is still allowed; one more pair of brackets, as checked below, makes the
    // expression invalid.
    const ExprValue deepest = evaluateExpression(nested(exprMaxNesting, QStringLiteral("1")), &m_model, item);
    QVERIFY(deepest.valid);
    QCOMPARE(deepest.number, 1.0);
    QVERIFY(!evaluateExpression(nested(exprMaxNesting + 1, QStringLiteral("1")), &m_model, item).valid);

    // Too deep also where the deep part would never be evaluated, and for
    // conditions and rule lines.
    QVERIFY(!evaluateExpression(QStringLiteral("1 OR ") + nested(300, QStringLiteral("1")), &m_model, item).valid);
    QVERIFY(!evaluateCondition(nested(300, QStringLiteral("1")) + QStringLiteral(" = 1"), &m_model, item));
    QVERIFY(!matchesExpressionFilterLine(QStringLiteral("++:FL:") + nested(300, QStringLiteral("1")), &m_model,
                                         item));
    // Deep but within bounds: every level runs the aggregate machinery.
    const QString counts = QStringLiteral("COUNTC(").repeated(250) + u'1'
                           + QString(250, u')');
    // 250 levels are accepted and 300 are not in the checks above, so exprMaxNesting has to stay
    // in that range for this test to pass.
    QVERIFY(evaluateExpression(counts, &m_model, item).valid);
    QString ors;
    for (int i = 0; i < 100; ++i)
        ors += QStringLiteral("0 OR ");
    QCOMPARE(evaluateExpression(ors + u'1', &m_model, item).number, 1.0);

    // Brackets inside quotes are text, not nesting.
    const QString quoted = QStringLiteral("LEN('%1')").arg(QString(1000, u'('));
    QCOMPARE(evaluateExpression(quoted, &m_model, item).number, 1000.0);
}

void TestExpr::hostileInputIsInvalidQuickly_data()
{
    QTest::addColumn<QString>("expr");

    QString sum = QStringLiteral("1");
    // This chain has no brackets at all, so counting bracket depth is not enough to reject it. The
    // same goes for the NOT and OR chains; 100 ORs are still valid in nestingLimit.
    for (int i = 0; i < 20000; ++i)
        sum += QStringLiteral("+1");
    QString nots;
    for (int i = 0; i < 10000; ++i)
        nots += QStringLiteral("NOT ");
    QString ors;
    for (int i = 0; i < 5000; ++i)
        ors += QStringLiteral("0 OR ");
    QString calls;
    for (int i = 0; i < 100; ++i)
        calls += QStringLiteral("LEN(");

    QTest::newRow("100,000-deep parentheses") << QString(100000, u'(') + u'1' + QString(100000, u')');
    QTest::newRow("unbalanced parentheses") << QString(100000, u'(') + u'1';
    QTest::newRow("1 MB expression") << QString(1 << 20, u'1');
    QTest::newRow("1 MB quoted text") << u'\'' + QString(1 << 20, u'x') + u'\'';
    QTest::newRow("long chain of sums") << sum;
    QTest::newRow("long chain of NOT") << nots + u'0';
    QTest::newRow("long chain of OR") << ors + u'1';
    // 101 levels of brackets are within the nesting limit. The result is invalid because the
    // innermost LEN() has no argument, and that failure passes outwards through each call.
    QTest::newRow("calls inside a call argument") << QStringLiteral("FV(") + calls + QString(100, u')') + u')';
}

void TestExpr::hostileInputIsInvalidQuickly()
{
    QFETCH(QString, expr);
    const LarkNode &item = *m_model.item(Parent);
    QElapsedTimer timer;
    // One timer covers the three entry points together, since each of them has to turn down the
    // same text by itself.
    timer.start();
    QVERIFY(!evaluateExpression(expr, &m_model, item).valid);
    QVERIFY(!evaluateCondition(expr, &m_model, item));
    QVERIFY(!matchesExpressionFilterLine(QStringLiteral("++:FL:") + expr, &m_model, item));
    // A generous bound: what it guards against takes hours, and sanitizer
    // builds on a busy machine are slow.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
}

namespace {

// f applied `levels` times around seed: f is a format with %1 for the inner text.
QString nested(const QString &format, const QString &seed, int levels)
{
    // With zero levels the seed comes back unchanged. Two levels of "LEN(%1)" around 1 give
    // LEN(LEN(1)).
    QString e = seed;
    for (int i = 0; i < levels; ++i)
        e = format.arg(e);
    return e;
}

} // namespace

void TestExpr::builtTextIsBounded_data()
{
    // A null itemText keeps the fixture item's own text. The milliseconds are what a quiet machine
    // may need, not the bound that is finally checked.
    QTest::addColumn<QString>("expr");
    QTest::addColumn<QString>("itemText");
    QTest::addColumn<int>("milliseconds");

    // Each level multiplies the text by ten; eight of them used to take
    // minutes and gigabytes.
    const QString tenfold = QStringLiteral("REPLACE(%1, 'a', 'aaaaaaaaaa')");
    // Ten letters times ten, seven times over, would be 100 million letters, and the next row
    // would make a billion. Both must be given up early.
    QTest::newRow("seven levels of REPLACE") << nested(tenfold, QStringLiteral("'aaaaaaaaaa'"), 7) << QString() << 50;
    QTest::newRow("eight levels of REPLACE") << nested(tenfold, QStringLiteral("'aaaaaaaaaa'"), 8) << QString() << 50;
    QTest::newRow("IREPLACE") << nested(QStringLiteral("IREPLACE(%1, 'A', 'aaaaaaaaaa')"), QStringLiteral("'a'"), 8)
                              << QString() << 50;
    // The greedy group takes the whole text and writes it twice, so 2 letters after 30 levels
    // would be about 2.1 billion.
    QTest::newRow("doubling through a group")
        << nested(QStringLiteral("REPLACE(%1, '(.+)', '\\1\\1')"), QStringLiteral("'xy'"), 30) << QString() << 50;
    // The last step alone passes the limit: 655,360 of ß become twice as
    // many letters in upper case.
    QTest::newRow("UPPER past the limit")
        << QStringLiteral("UPPER(%1)").arg(nested(QStringLiteral("REPLACE(%1, 'ß', 'ßß')"), QStringLiteral("'ßßßßß'"), 17))
        << QString() << 50;
    // UPPER turns ß into SS and REPLACE turns each S back into ß, so the text doubles per level
    // even though both calls look harmless on their own.
    QTest::newRow("UPPER at every level")
        << nested(QStringLiteral("REPLACE(UPPER(%1), 'S', 'ß')"), QStringLiteral("'ß'"), 40) << QString() << 50;
    QTest::newRow("LOWER past the limit")
        << QStringLiteral("LOWER(%1)").arg(
               nested(QStringLiteral("REPLACE(%1, '\u0130', '\u0130\u0130')"), QStringLiteral("'\u0130\u0130\u0130\u0130\u0130'"), 17))
        << QString() << 50;
    // Appending the item's own 50,000 letters again and again.
    QTest::newRow("long chain of appends")
        << nested(QStringLiteral("REPLACE(%1, '$', ITT)"), QStringLiteral("ITT"), 200) << QString(50000, u'x') << 50;
    QTest::newRow("long chain of text sums")
        << (QStringList(5000, QStringLiteral("'%1'").arg(QString(10, u'a'))).join(QStringLiteral(" + ")))
        << QString() << 50;
    // No single text passes the limit, but together they are far beyond
    // what one evaluation may build.
    const QString large = nested(QStringLiteral("REPLACE(%1, '(.+)', '\\1\\1')"), QStringLiteral("'abcdefgh'"), 16);
    QTest::newRow("many large texts") << QStringList(100, QStringLiteral("LEN(%1)").arg(large)).join(u'+')
                                      << QString() << 500;
}

void TestExpr::builtTextIsBounded()
{
    QFETCH(QString, expr);
    QFETCH(QString, itemText);
    QFETCH(int, milliseconds);
    // A copy, so that replacing the text below leaves the shared model as it is.
    LarkNode item = *m_model.item(Parent);
    if (!itemText.isNull())
        item.text = itemText;
    // The best of three: the first run also pays for the system handing out
    // fresh memory. The bound is ten times what a quiet machine needs (bench/expr
    // times these lines), so a busy test machine cannot fail it, while the
    // stalls it guards against took seconds to minutes.
    qint64 elapsed = std::numeric_limits<qint64>::max();
    ExprValue v;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        v = evaluateExpression(expr, &m_model, item);
        elapsed = std::min(elapsed, timer.elapsed());
    }
    // The message shows the first 40 characters, because a text that was built after all could be
    // enormous.
    QVERIFY2(!v.valid && v.text.isNull(), qPrintable(v.text.left(40)));
    // Had the text been built, its length would be above 0 and the condition true, so false shows
    // that the failure passes through LEN and the comparison.
    QVERIFY(!evaluateCondition(QStringLiteral("LEN(%1) > 0").arg(expr), &m_model, item));
    QVERIFY2(elapsed < 10 * milliseconds, qPrintable(QString::number(elapsed)));
}

// The rows hold no expected result: QString::replace supplies it in the test, and they pick the
// places where reading \1 to \99 is easy to get wrong.
void TestExpr::replaceReadsGroupsAsQtDoes_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("caseInsensitive");

    QTest::newRow("plain") << "a-b-c" << "-" << "+" << false;
    QTest::newRow("groups swapped") << "ab cd" << "(\\w)(\\w)" << "\\2\\1" << false;
    QTest::newRow("group zero is text") << "abc" << "b" << "[\\0]" << false;
    QTest::newRow("missing group is text") << "abc" << "(b)" << "\\2\\1" << false;
    // There are twelve groups, so \12 means l and not a followed by 2; the result is "lk-j".
    QTest::newRow("two digits") << "abcdefghijkl" << "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)" << "\\12\\11-\\10" << false;
    // There is no group 13, so this is group 1 followed by the character 3, giving "a3".
    QTest::newRow("second digit past the groups") << "ab" << "(a)(b)" << "\\13" << false;
    // The backslash does not escape another one. The first stays as text and the second still
    // starts \1, giving a backslash and then "ab".
    QTest::newRow("escaped backslash") << "ab" << "(a)" << "\\\\1" << false;
    // The empty match is found before each letter and at the end, so the result is "-a-b-c-".
    QTest::newRow("empty matches") << "abc" << "x*" << "-" << false;
    QTest::newRow("trailing backslash") << "abc" << "c" << "\\" << false;
    QTest::newRow("unmatched optional group") << "ac" << "a(b)?c" << "<\\1>" << false;
    QTest::newRow("no match") << "abc" << "z" << "y" << false;
    QTest::newRow("everything removed") << "aaa" << "a" << "" << false;
    // Plain text found regardless of case, and letters beyond ASCII.
    QTest::newRow("case ignored") << "aAbA" << "a" << "x" << true;
    QTest::newRow("case ignored, Kelvin sign") << "k\u212aK" << "k" << "x" << true;
    // The long s is already lower case and pairs with S only through case folding, so lowering
    // both texts and searching plainly would miss it.
    QTest::newRow("case ignored, long s") << "s\u017fS" << "S" << "x" << true;
    QTest::newRow("case ignored beyond ASCII") << "\u00e9\u00c9" << "\u00e9" << "x" << true;
    QTest::newRow("case kept beyond ASCII") << "\u00df\u00dfS" << "\u00df" << "ss" << false;
}

void TestExpr::replaceReadsGroupsAsQtDoes()
{
    QFETCH(QString, subject);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(bool, caseInsensitive);
    const QRegularExpression re(pattern, caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                         : QRegularExpression::NoPatternOption);
    // replace() changes the string in place, so it works on a copy and the subject stays intact
    // for the call below.
    const QString expected = QString(subject).replace(re, replacement);
    // The arguments go straight to the function, already split. They are quoted so that they are
    // taken as literal text and not evaluated as names or numbers.
    const ExprValue v = evaluateExprFunction(caseInsensitive ? QStringLiteral("IREPLACE") : QStringLiteral("REPLACE"),
                                             {u'\'' + subject + u'\'', u'\'' + pattern + u'\'',
                                              u'\'' + replacement + u'\''},
                                             &m_model, *m_model.item(Parent));
    QVERIFY(v.valid);
    QCOMPARE(v.text, expected);
}

void TestExpr::farDateShiftsOverManyChildrenAreQuick()
{
    // The calendar used to step through a far shift a month at a time, and
    // an aggregate repeats it for every child.
    LarkModel m;
    // Parent 1 with the ids 2 to 3001 below it: 3,000 children, and four aggregates over them make
    // 12,000 shifts under one timer.
    QList<Row> rows{{1, QStringLiteral("parent"), 0}};
    for (LarkGid g = 2; g <= 3001; ++g)
        rows.append({g, QStringLiteral("child"), 1});
    addOutline(m, rows);
    const LarkNode &parent = *m.item(1);
    QElapsedTimer timer;
    timer.start();
    // The shift is invalid for every child, so the sum has nothing to add. In the next two lines
    // the invalid side makes the comparison false, which counts 0.
    QCOMPARE(evaluateExpression(QStringLiteral("SUMC(MS(-2147483648))"), &m, parent).number, 0.0);
    QCOMPARE(evaluateExpression(QStringLiteral("COUNTC(MS(-2147483648) = '')"), &m, parent).number, 0.0);
    QCOMPARE(evaluateExpression(QStringLiteral("COUNTC(ME(2147483647) = '')"), &m, parent).number, 0.0);
    // This shift is valid and yields an empty text, so here the comparison holds for all 3,000
    // children.
    QCOMPARE(evaluateExpression(QStringLiteral("COUNTC(YS(8000) = '')"), &m, parent).number, 3000.0);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void TestExpr::nestedAncestorAggregatesStayBounded()
{
    // Each ancestor aggregate runs the inner one for every ancestor: on a
    // 200-deep chain five levels would take billions of evaluations.
    LarkModel m;
    QList<Row> chain;
    // Each item is the child of the one before it; item 1 gets parent 0 and is the top. Item 200
    // therefore has 199 ancestors.
    for (LarkGid g = 1; g <= 200; ++g)
        chain.append({g, QStringLiteral("level %1").arg(g), g - 1});
    addOutline(m, chain);
    const LarkNode &deepest = *m.item(200);
    QCOMPARE(evaluateExpression(QStringLiteral("COUNTP()"), &m, deepest).number, 199.0);
    QCOMPARE(evaluateExpression(QStringLiteral("SUMP(1)"), &m, deepest).valid, false);

    QElapsedTimer timer;
    timer.start();
    // The five levels would visit each choice of five ancestors out of 199 in order, about 2.5
    // billion of them.
    const QString heavy = QStringLiteral("COUNTP(COUNTP(COUNTP(COUNTP(COUNTP(1) > 0) > 0) > 0) > 0)");
    // Work that goes over the budget makes the whole result invalid, so no partial count is passed
    // off as an answer.
    QVERIFY(!evaluateExpression(heavy, &m, deepest).valid);
    QVERIFY(!matchesExpressionFilterLine(QStringLiteral("++:FL:") + heavy, &m, deepest));
    QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
}

void TestExpr::randomInputKeepsTheInvalidValueCleared()
{
    // Token soup from the language's own pieces: whatever comes out, a
    // failure is exactly the invalid value and a success carries a text.
    static const QStringList tokens = {
        "(", ")", "[", "]", "{", "}", "'", "\"", ",", ":", " ", "+", "-", "*", "/", "=", "<", ">", "!",
        "0", "1", "2.5", "1e3", "nan", " OR ", " AND ", "NOT ", "TRUE", "ITT", "ITL", "PTT", "TODAY", "FV(",
        "'Hours'", "GFT(", "SUMC(", "COUNTC(", "COUNTP(", "ANYD(", "MINP(", "COUNT_Hours(", "LEN(", "LEFT(",
        "SUBSTR(", "MATCH(", "REPLACE(", "'(['", "WS(", "ME(", "x", "\u00e9",
    };
    // The seed is fixed and the generator's output is defined by the standard, so each run builds
    // the same expressions and a failing one comes back.
    std::mt19937 rng(20261215);
    const QList<LarkGid> items = m_model.items.keys();
    for (int round = 0; round < 4000; ++round) {
        QString expr;
        // Between 1 and 24 tokens, enough to reach nested calls while leaving most brackets and
        // quotes unbalanced.
        const int length = 1 + int(rng() % 24);
        for (int i = 0; i < length; ++i)
            expr += tokens.at(int(rng() % tokens.size()));
        const LarkNode &item = *m_model.item(items.at(int(rng() % items.size())));
        const ExprValue v = evaluateExpression(expr, &m_model, item);
        if (!v.valid) {
            // Leftovers from a half-finished evaluation, such as a number computed before the
            // failure, would show up here.
            QVERIFY2(!v.isNumber && v.number == 0 && v.text.isNull(), qPrintable(expr));
        } else {
            QVERIFY2(!v.text.isNull(), qPrintable(expr));
            // A text result must leave the number at 0, the same rule that the text rows of
            // values_data state.
            QVERIFY2(v.isNumber || v.number == 0, qPrintable(expr));
        }
        // The results are not compared; these two calls just have to come back for the same input.
        evaluateCondition(expr, &m_model, item);
        matchesExpressionFilterLine(QStringLiteral("++:FL:") + expr, &m_model, item);
    }
}

// Runs the slots with a core application, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExpr)
#include "tst_expr.moc"
