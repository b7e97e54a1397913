/*
 * Checks the way back from Lua to builder steps, and that both directions fit together. Reading is
 * compared with step lists written out by describeSteps. The round trip then generates Lua from
 * steps, reads it and expects the same steps; for operations that come back as generic steps, only
 * the rewritten text has to be equal. The last test covers ruleLuaRoundTrips, which tells whether
 * a script survives reading and rewriting. The reader leaves depths at 0, so they are dropped
 * before steps are compared and recomputed before Lua is generated again.
 */
#include "rulestepfixture.h"

#include "scripting/builder/ruleluareader.h"

#include <QTest>

class TestRuleLuaReader : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void roundTrip_data();
    void roundTrip();
    void everyOperationRewritesToTheSameText();
    void roundTripCheck_data();
    void roundTripCheck();
};

namespace {

// Field texts that Lua must carry exactly: a quote, a backslash, a line
// feed, a placeholder, a letter outside ASCII and blanks around them.
const QString Tricky = QStringLiteral("  say \"hi\\there\"\nnext %2 é  ");

// Picks a text that fits how the Lua carries the field: quoted strings can hold anything, names
// must be identifiers, and raw fields stand bare, so they get a number. The value field gets a
// name of its own, so that mixing it up with another name field shows.
QString roundTripText(const RuleLuaParam &param)
{
    switch (param.kind) {
    case RuleParamKind::String:
        return Tricky;
    case RuleParamKind::Name:
        return param.field == RuleField::Value ? QStringLiteral("other_item") : QStringLiteral("item_1");
    case RuleParamKind::Raw:
        break;
    }
    return QStringLiteral("7");
}

RuleStep filled(int type)
{
    RuleStep step = filledStep(type, roundTripText);
    // A Lua comment ends at the line break, so the text with a line feed cannot serve here;
    // quotes, a backslash and a placeholder still can.
    if (type == 0)
        step.extra = QStringLiteral("note %2 é \"q\" \\");
    // Three different numbers, so that fields read back in the wrong order do not go unnoticed.
    if (type == RuleOp::SetMonthWeekday) {
        step.value = QStringLiteral("-1");
        step.extra = QStringLiteral("5");
        step.variable = QStringLiteral("-2");
    }
    if (type == RuleOp::LuaExpression)
        step.value = QStringLiteral("print(\"x\")");
    if (type == RuleOp::FunctionCall)
        step.variable = QStringLiteral("print");
    return step;
}

RuleStep condition(int type, int condOp, const QString &folder, const QString &value)
{
    RuleStep step = makeStep(type, folder, value);
    step.condOp = condOp;
    return step;
}

// The whole Lua condition travels in the value field; folder and operator keep their defaults.
RuleStep rawCondition(int type, const QString &lua)
{
    RuleStep step = makeStep(type);
    step.rawCondition = true;
    step.value = lua;
    return step;
}

} // namespace

void TestRuleLuaReader::read_data()
{
    QTest::addColumn<QString>("lua");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("blank lines") << "\n  \n\t\n" << QStringList{};
    // Once the "local _sw" line has opened a switch, the same Lua keywords mean other steps: "if"
    // and "elseif" on _sw become cases, "else" the default case and "end" the end of the switch.
    QTest::newRow("switch")
        << "local _sw = GetValue(\"Status\")\nif _sw == \"Open\" then\n  SetText(\"a\")\nelseif _sw == \"Done\" then\n"
           "  SetText(\"b\")\nelse\n  SetText(\"c\")\nend"
        << QStringList{"Switch folder='Status'", "Case value='Open'", "Set Text value='a'", "Case value='Done'",
                       "Set Text value='b'", "Default Case", "Set Text value='c'", "End Switch"};
    // The reader has to track open blocks: the first "else" and "end" belong to the inner if, the
    // second pair to the switch.
    QTest::newRow("an if inside a case")
        << "local _sw = GetValue(\"S\")\nif _sw == \"a\" then\nif x then\nelse\nend\nelse\nend"
        << QStringList{"Switch folder='S'", "Case value='a'", "If raw value='x'", "Else", "End If", "Default Case",
                       "End Switch"};
    // The lines that save, set and restore _item belong to the loop and give no steps of their
    // own. The "end" becomes the closer of the kind of loop that is open.
    QTest::newRow("for each in folder")
        << "for _, _fldGid in ipairs(GetFolderItems(\"Tasks\")) do\n  local _savedItem = _item\n  _item = _fldGid\n"
           "  SetValue(\"Status\", \"Done\")\n  _item = _savedItem\nend"
        << QStringList{"For Each In Folder folder='Tasks'", "Set Value folder='Status' value='Done'", "End For Folder"};
    // With no block open, "else" and "end" fall back to the steps of an if.
    QTest::newRow("only else") << "else" << QStringList{"Else"};
    QTest::newRow("only end") << "end" << QStringList{"End If"};
    QTest::newRow("raw condition") << "if x > 3 then" << QStringList{"If raw value='x > 3'"};
    QTest::newRow("less or equal")
        << "if tonumber(GetValue(\"Cost\")) <= 10 then" << QStringList{"If op=4 folder='Cost' value='10'"};
    QTest::newRow("is empty")
        << "if (GetValue(\"Notes\") == nil or GetValue(\"Notes\") == \"\") then" << QStringList{"If op=8 folder='Notes'"};
    // The missing "end" is supplied as an End If step. The statement after "then" keeps its
    // argument as written, quotes included; on a line of its own, SetText("x") would become Set
    // Text with the bare x.
    QTest::newRow("one-line form: the statement is read generically")
        << "if GetValue(\"Done\") == true then SetText(\"x\")"
        << QStringList{"If op=10 folder='Done'", "Function Call value='\"x\"' variable='SetText'", "End If"};
    QTest::newRow("one-line form with its end")
        << "if a then b() end" << QStringList{"If raw value='a'", "Function Call variable='b'", "End If"};
    QTest::newRow("one-line form with an empty body") << "if a then end" << QStringList{"If raw value='a'", "End If"};
    // Unlike the one-line "if", this form gets no End If added.
    QTest::newRow("one-line else if") << "elseif a then x = 1" << QStringList{"Else If raw value='a'", "Math Expression value='1' variable='x'"};
    QTest::newRow("blanks after then open a block")
        << "if a then  \nend" << QStringList{"If raw value='a'", "End If"};
    QTest::newRow("comment") << "-- note" << QStringList{"Comment extra='note'"};
    QTest::newRow("comment, empty") << "--" << QStringList{"Comment"};
    // Just one blank after the dashes is taken as the separator the generator writes; further
    // blanks belong to the text and must survive.
    QTest::newRow("comment: one blank dropped") << "--  note" << QStringList{"Comment extra=' note'"};
    QTest::newRow("get siblings") << "local n = get_siblings()" << QStringList{"Get Siblings variable='n'"};
    QTest::newRow("a local of another call stays a local")
        << "  local t = get_depends()" << QStringList{"Lua Expression value='local t = get_depends()'"};
    QTest::newRow("a hand-written local") << "local x = 5" << QStringList{"Lua Expression value='local x = 5'"};
    QTest::newRow("an unknown call")
        << "create_folder(\"X\")" << QStringList{"Function Call value='\"X\"' variable='create_folder'"};
    // Counts as an increment only if the name on both sides is the same, since the step has room
    // for just one; the next row falls back to math.
    QTest::newRow("increment") << "x = (x or 0) + 1" << QStringList{"Increment Variable value='1' variable='x'"};
    QTest::newRow("another name is math") << "x = (y or 0) + 1" << QStringList{"Math Expression value='(y or 0) + 1' variable='x'"};
    QTest::newRow("method call") << "obj:method(1, 2)" << QStringList{"Function Call value='1, 2' variable='obj:method'"};
    QTest::newRow("a bare name") << "print" << QStringList{"Lua Expression value='print'"};
    QTest::newRow("return") << "return" << QStringList{"Return"};
    QTest::newRow("return a text") << "return \"done\"" << QStringList{"Return Value value='done'"};
    // Return Value holds its text without quotes, so a bare number is kept as an expression;
    // otherwise 5 and "5" could not be told apart.
    QTest::newRow("return a number") << "return 5" << QStringList{"Lua Expression value='return 5'"};
    QTest::newRow("add days")
        << "SetValue(\"Due\", AddDays(GetValue(\"Start\"), 7))" << QStringList{"Add Days folder='Start' target='Due' value='7'"};
    // The day count must be a number for the Add Days step. With a variable the whole call stays
    // generic, its arguments kept up to the outer closing bracket.
    QTest::newRow("add days by a variable")
        << "SetValue(\"Due\", AddDays(GetValue(\"Start\"), n))"
        << QStringList{"Function Call value='\"Due\", AddDays(GetValue(\"Start\"), n)' variable='SetValue'"};
    // Only a bare "end" closes a block. The line with the comment is kept as an expression, so the
    // loop is still open when the last line comes.
    QTest::newRow("end with a comment is no closer")
        << "for _, _childGid in ipairs(GetChildren()) do\nend -- loop\nend"
        << QStringList{"For Each Child", "Lua Expression value='end -- loop'", "End For"};
    QTest::newRow("text after a call is dropped") << "SetText(\"x\") -- note" << QStringList{"Set Text value='x'"};
    QTest::newRow("escapes are decoded")
        << "SetValue(\"a\\\"b\", \"c\\\\d\\n\\065\\x42\\u{E9}\\q\")"
        << QStringList{QStringLiteral("Set Value folder='a\"b' value='c\\d\nAB\u00e9\\q'")};
    // The "else" leaves the if open, the first "end" closes it, and the second finds nothing open
    // and still becomes End If.
    QTest::newRow("an else closes nothing")
        << "if a then\nelse\nend\nend" << QStringList{"If raw value='a'", "Else", "End If", "End If"};
    QTest::newRow("crlf lines")
        << "if a then\r\n  SetText(\"x\")\r\nend\r\n" << QStringList{"If raw value='a'", "Set Text value='x'", "End If"};
}

void TestRuleLuaReader::read()
{
    QFETCH(QString, lua);
    QFETCH(QStringList, steps);
    // A depth other than 0 would show up in the described lines, so this also checks that the
    // reader leaves depths unset.
    QCOMPARE(describeSteps(parseRuleLua(lua)), steps);
}

void TestRuleLuaReader::roundTrip_data()
{
    QTest::addColumn<QList<RuleStep>>("steps");

    // Up to code 92 the very same steps must come back. Higher codes are only held to the same
    // text, in everyOperationRewritesToTheSameText. If and ElseIf are skipped here because they
    // get a row per operator below.
    for (int type = 0; type <= 92; ++type) {
        if (type == RuleOp::If || type == RuleOp::ElseIf || type == RuleOp::LuaExpression
            || type == RuleOp::FunctionCall)
            continue;
        QTest::addRow("%d %s", type, qPrintable(operationName(type))) << balancedSteps(filled(type));
    }
    for (int condOp = 0; condOp < RuleConditionOperatorCount; ++condOp) {
        QString value = Tricky;
        // These operators write the value bare, so it has to be a number. The empty and checked
        // tests do not write it at all; a value set there would be lost and the comparison would
        // fail.
        if (condOp >= CondLess && condOp <= CondGreaterOrEqual)
            value = QStringLiteral("-1.5");
        else if (condOp >= CondEmpty && condOp <= CondNotChecked)
            value.clear();
        QTest::addRow("if %s", qPrintable(conditionOperatorLabel(condOp)))
            << balancedSteps(condition(RuleOp::If, condOp, Tricky, value));
        QTest::addRow("else if %s", qPrintable(conditionOperatorLabel(condOp)))
            << balancedSteps(condition(RuleOp::ElseIf, condOp, Tricky, value));
    }
    QTest::newRow("raw if") << balancedSteps(rawCondition(RuleOp::If, QStringLiteral("x > 3 and y ~= nil")));
    QTest::newRow("raw else if") << balancedSteps(rawCondition(RuleOp::ElseIf, QStringLiteral("ok")));

    const auto s = [](int type) { return filled(type); };
    // If, a child loop with Set Value, Else, then a switch whose default case holds a folder loop.
    // Every block closes with the same word "end", so the reader can tell them apart only by what
    // is open.
    QList<RuleStep> nested = {condition(RuleOp::If, CondEquals, "Status", "Open"),
                              s(19), s(5), s(20),
                              s(3),
                              s(15), s(16), s(6), s(17), s(21), s(43), s(22), s(18),
                              s(4)};
    updateRuleStepDepths(nested);
    QTest::newRow("loops and a switch inside an if") << nested;
    // The case after the inner switch has to rejoin the outer one. The if that follows brings its
    // own "else" right before the "else" of the default case.
    QList<RuleStep> switches = {s(15), s(16), s(15), s(16), s(28), s(18), s(16),
                                rawCondition(RuleOp::If, "x"), s(3), s(4), s(17), s(18)};
    updateRuleStepDepths(switches);
    QTest::newRow("a switch and an if inside cases") << switches;
    // Both loops save into a local called _savedItem; the inner one hides the outer only within
    // its own block. The return stands last because Lua allows no statement after it in a block.
    QList<RuleStep> loops = {s(21), s(19), s(0), s(20), s(22), s(8)};
    updateRuleStepDepths(loops);
    QTest::newRow("nested loops") << loops;
}

void TestRuleLuaReader::roundTrip()
{
    QFETCH(QList<RuleStep>, steps);
    const QString lua = generateRuleLua(steps);
    // The generator needed the depths for indenting, but the reader does not restore them, so they
    // are cleared on the expected side.
    QCOMPARE(describeSteps(parseRuleLua(lua)), describeSteps(withoutDepths(steps)));
    QVERIFY(ruleLuaRoundTrips(lua));
}

// Operations without a form of their own come back as generic steps, which
// write the same Lua again.
void TestRuleLuaReader::everyOperationRewritesToTheSameText()
{
    for (int type = 0; type <= RuleOp::Last; ++type) {
        QList<RuleStep> steps;
        if (type == RuleOp::If || type == RuleOp::ElseIf)
            steps = balancedSteps(condition(type, CondContains, Tricky, Tricky));
        else
            steps = balancedSteps(filled(type));
        const QString lua = generateRuleLua(steps);
        QList<RuleStep> read = parseRuleLua(lua);
        // Without this the steps would all stand at depth 0 and the indentation of nested lines
        // would differ from the first text.
        updateRuleStepDepths(read);
        // No data rows name the case here, so the message carries the operation and its Lua. Both
        // go into one arg call, because the Lua may itself contain %2.
        QVERIFY2(generateRuleLua(read) == lua, qPrintable(QStringLiteral("%1: %2").arg(operationName(type), lua)));
    }
}

void TestRuleLuaReader::roundTripCheck_data()
{
    QTest::addColumn<QString>("lua");
    QTest::addColumn<bool>("same");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("a hand-written local") << "local x = 5" << true;
    // The generator would write this with two blanks of indentation and no empty line; such
    // differences do not count as a change.
    QTest::newRow("indentation and blank lines do not count") << "if a then\n\n      SetText(\"x\")\nend\n" << true;
    QTest::newRow("two comparisons") << "if GetValue(\"A\") == \"x\" and GetValue(\"B\") == \"y\" then\nend" << false;
    // The reader drops what follows a call, so the rewritten script would lose the comment.
    QTest::newRow("a trailing comment") << "SetText(\"x\") -- note" << false;
    // Rewritten, the statement and the "end" move to lines of their own, and that counts as a
    // difference.
    QTest::newRow("a one-line if") << "if a then b() end" << false;
    // The loop lacks the line that restores _item. The closer step writes that line, so the
    // rewritten Lua would have one more than the original.
    QTest::newRow("a closer of another kind")
        << "for _, _childGid in ipairs(GetChildren()) do\n  local _savedItem = _item\n  _item = _childGid\nend" << false;
}

void TestRuleLuaReader::roundTripCheck()
{
    QFETCH(QString, lua);
    QFETCH(bool, same);
    QCOMPARE(ruleLuaRoundTrips(lua), same);
}

QTEST_APPLESS_MAIN(TestRuleLuaReader)
#include "tst_ruleluareader.moc"
