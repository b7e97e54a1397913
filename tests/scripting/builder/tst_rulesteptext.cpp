/*
 * Checks the one-line text that stepDisplayText gives for a rule step. texts_data fills a table of
 * steps with their expected lines, and Qt Test runs texts once for each row, comparing the whole
 * string, so indentation, quotes and brackets count. Some rows set fields that the line must leave
 * out.
 */
#include "rulestepfixture.h"

#include "scripting/builder/rulestepdisplay.h"

#include <QTest>

class TestRuleStepText : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

namespace {

RuleStep textStep(int type, int depth = 0)
{
    return makeStep(type, QString(), QString(), depth);
}

// The codes are passed as text so that rows can also try empty and non-numeric ones: which goes to
// value, weekday to extra and the day offset to variable.
RuleStep monthWeekday(const QString &which, const QString &weekday, const QString &offset)
{
    RuleStep s = textStep(65);
    s.targetFolder = QStringLiteral("T");
    s.folder = QStringLiteral("F");
    s.value = which;
    s.extra = weekday;
    s.variable = offset;
    return s;
}

} // namespace

void TestRuleStepText::texts_data()
{
    QTest::addColumn<RuleStep>("step");
    QTest::addColumn<QString>("text");

    // Each level of depth adds three blanks, so depth 2 gives six.
    const RuleStep setValue = makeStep(5, QStringLiteral("F"), QStringLiteral("v"), 2);
    QTest::newRow("set value at depth 2") << setValue << QStringLiteral("      Set [F] = \"v\"");

    RuleStep negative = setValue;
    negative.depth = -1;
    QTest::newRow("negative depth") << negative << QStringLiteral("Set [F] = \"v\"");

    RuleStep notEmpty = textStep(2);
    notEmpty.condOp = CondNotEmpty;
    notEmpty.folder = QStringLiteral("F");
    notEmpty.value = QStringLiteral("hidden");
    QTest::newRow("else if is not empty") << notEmpty << QStringLiteral("Else If [F] is not empty");

    // With rawCondition set, value is the whole condition; folder and condOp are filled only to
    // show that they are ignored.
    RuleStep raw = textStep(1);
    raw.rawCondition = true;
    raw.value = QStringLiteral("x > 3");
    raw.folder = QStringLiteral("F");
    raw.condOp = CondLess;
    QTest::newRow("raw if") << raw << QStringLiteral("If x > 3");

    RuleStep equalsNothing = textStep(1);
    equalsNothing.folder = QStringLiteral("F");
    QTest::newRow("if equals an empty value") << equalsNothing << QStringLiteral("If [F] equals \"\"");

    RuleStep unknownOperator = equalsNothing;
    unknownOperator.condOp = 14;
    unknownOperator.value = QStringLiteral("v");
    QTest::newRow("operator outside the fourteen") << unknownOperator << QStringLiteral("If [F] ? \"v\"");

    // Value -1 reads as last and extra 7 as Sunday; the sign of -3 is set apart from its number,
    // giving "- 3 days".
    QTest::newRow("last sunday less 3 days")
        << monthWeekday("-1", "7", "-3") << QStringLiteral("Set [T] = last Sunday of month([F]) - 3 days");
    QTest::newRow("fifth friday and 2 days")
        << monthWeekday("5", "5", "2") << QStringLiteral("Set [T] = fifth Friday of month([F]) + 2 days");
    QTest::newRow("empty codes") << monthWeekday("", "", "") << QStringLiteral("Set [T] = first Monday of month([F])");
    // Neither 9 nor x is a usable code, so the line falls back to first and Monday, and an offset
    // of 0 adds no tail.
    QTest::newRow("codes out of range") << monthWeekday("9", "x", "0") << QStringLiteral("Set [T] = first Monday of month([F])");

    // Filling in fields by chained QString::arg calls could replace the markers inside this text;
    // they have to come through unchanged.
    RuleStep comment = textStep(0);
    comment.extra = QStringLiteral("keep %2 and %1");
    QTest::newRow("placeholders in a field stay") << comment << QStringLiteral("-- keep %2 and %1");

    QTest::newRow("unknown code") << textStep(179, 1) << QStringLiteral("   ?");

    // Here folder holds the name of the result variable, shown with $ and without brackets.
    RuleStep sessionVar = textStep(48);
    sessionVar.folder = QStringLiteral("result");
    sessionVar.variable = QStringLiteral("key");
    QTest::newRow("get session var") << sessionVar << QStringLiteral("$result = GetVar(\"key\")");

    RuleStep clear = textStep(7);
    QTest::newRow("empty folder keeps its brackets") << clear << QStringLiteral("Clear []");

    RuleStep concat = textStep(31);
    concat.targetFolder = QStringLiteral("T");
    concat.folder = QStringLiteral("A");
    concat.value = QStringLiteral(", ");
    concat.extra = QStringLiteral("B");
    QTest::newRow("concatenate") << concat << QStringLiteral("Set [T] = [A] + \", \" + [B]");

    QTest::newRow("end for folder") << textStep(22, 1) << QStringLiteral("   End For Folder");
}

void TestRuleStepText::texts()
{
    QFETCH(RuleStep, step);
    QFETCH(QString, text);
    QCOMPARE(stepDisplayText(step), text);
}

QTEST_APPLESS_MAIN(TestRuleStepText)
#include "tst_rulesteptext.moc"
