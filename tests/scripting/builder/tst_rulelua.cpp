/*
 * Compares the Lua that the rule builder writes with texts spelled out in full. Whole step lists
 * go through generateRuleLua, while conditions, string literals and identifiers are also checked
 * through the functions that build them. Each test pairs a _data slot, which holds the input and
 * expected text, with a slot that runs once per row. The generator takes the depths as given in
 * the steps and does not need a balanced list, which is why many rows hold fragments that are not
 * complete Lua chunks.
 */
#include "rulestepfixture.h"

#include <QTest>

class TestRuleLua : public QObject
{
    Q_OBJECT

private slots:
    void generate_data();
    void generate();
    void conditions_data();
    void conditions();
    void stringLiterals_data();
    void stringLiterals();
    void identifiers_data();
    void identifiers();
};

namespace {

RuleStep step(int type, int depth = 0)
{
    return makeStep(type, QString(), QString(), depth);
}

RuleStep setValue(const QString &folder, const QString &value, int depth = 0)
{
    return makeStep(RuleOp::SetValue, folder, value, depth);
}

RuleStep withValue(int type, const QString &value)
{
    return makeStep(type, QString(), value);
}

} // namespace

void TestRuleLua::generate_data()
{
    QTest::addColumn<QList<RuleStep>>("steps");
    QTest::addColumn<QString>("lua");

    QTest::newRow("no steps") << QList<RuleStep>{} << QString();
    // The loop saves _item, points it at the child and restores it before the end, so steps inside
    // act on the child and steps after it on the former item. The body is indented because
    // SetValue is given depth 1 here; nothing computes it.
    QTest::newRow("for each child")
        << QList<RuleStep>{step(19), setValue("Status", "Done", 1), step(20)}
        << QStringLiteral("for _, _childGid in ipairs(GetChildren()) do\n"
                          "  local _savedItem = _item\n"
                          "  _item = _childGid\n"
                          "  SetValue(\"Status\", \"Done\")\n"
                          "  _item = _savedItem\n"
                          "end");
    // A skipped step must not leave an empty line either: three steps give a single line without
    // line breaks.
    QTest::newRow("unknown codes write nothing")
        << QList<RuleStep>{step(179), setValue("A", "1"), step(-1)} << QStringLiteral("SetValue(\"A\", \"1\")");
    // Two blanks per level, so depth 2 gives four; a negative depth counts as 0.
    QTest::newRow("depth 2 and a negative depth")
        << QList<RuleStep>{setValue("A", "1", 2), setValue("B", "2", -3)}
        << QStringLiteral("    SetValue(\"A\", \"1\")\nSetValue(\"B\", \"2\")");

    // Only the first case opens with "if"; later ones continue with "elseif", so the whole switch
    // needs a single "end". The value is read once into _sw and the cases compare against that.
    QTest::newRow("switch")
        << QList<RuleStep>{[] { RuleStep s = step(15); s.folder = "Status"; return s; }(),
                           withValue(16, "Open"), withValue(16, "Done"), step(17), step(18)}
        << QStringLiteral("local _sw = GetValue(\"Status\")\n"
                          "if _sw == \"Open\" then\n"
                          "elseif _sw == \"Done\" then\n"
                          "else\n"
                          "end");
    QTest::newRow("a case without a switch opens with if")
        << QList<RuleStep>{withValue(16, "x"), step(18)} << QStringLiteral("if _sw == \"x\" then\nend");
    // The generator has to remember per open switch whether a case was already written. After the
    // inner End Switch, case "c" must continue the outer chain with "elseif". The inner _sw is
    // local to the outer case's block, so that "elseif" still tests the outer value.
    QTest::newRow("a nested switch leaves the outer cases on elseif")
        << QList<RuleStep>{step(15), withValue(16, "a"), step(15), withValue(16, "b"), step(18), withValue(16, "c")}
        << QStringLiteral("local _sw = GetValue(\"\")\nif _sw == \"a\" then\nlocal _sw = GetValue(\"\")\n"
                          "if _sw == \"b\" then\nend\nelseif _sw == \"c\" then");

    // The fields do not follow the order of the Lua arguments: extra comes first, then value, then
    // variable. Left empty they become 1, 1 and 0; with value -1, extra 7 and variable -3 the call
    // ends in 7, -1, -3. Changing the step after a row was added does not alter that row, which
    // holds its own copy.
    RuleStep weekday = step(65);
    weekday.targetFolder = "T";
    weekday.folder = "F";
    QTest::newRow("month weekday with empty codes")
        << QList<RuleStep>{weekday} << QStringLiteral("SetValue(\"T\", nth_weekday_of_month(GetValue(\"F\"), 1, 1, 0))");
    weekday.value = "-1";
    weekday.extra = "7";
    weekday.variable = "-3";
    QTest::newRow("month weekday: weekday, which, offset")
        << QList<RuleStep>{weekday} << QStringLiteral("SetValue(\"T\", nth_weekday_of_month(GetValue(\"F\"), 7, -1, -3))");

    // The text looks like a placeholder of QString::arg, so it shows whether inserted text is
    // scanned again for placeholders.
    RuleStep comment = step(0);
    comment.extra = "keep %2 as it is";
    QTest::newRow("a comment holding %2") << QList<RuleStep>{comment} << QStringLiteral("-- keep %2 as it is");

    // The name is trimmed before it is put in at both places. The "or 0" lets the first increment
    // work on a variable that is still nil.
    RuleStep increment = step(24);
    increment.variable = " n ";
    increment.value = "2";
    QTest::newRow("increment fills %1 twice") << QList<RuleStep>{increment} << QStringLiteral("n = (n or 0) + 2");

    // The separator is written as a quoted literal, blank included. The "or" with an empty text is
    // needed because Lua raises an error when nil is concatenated.
    RuleStep concat = step(31);
    concat.targetFolder = "T";
    concat.folder = "A";
    concat.value = ", ";
    concat.extra = "B";
    QTest::newRow("concatenate")
        << QList<RuleStep>{concat}
        << QStringLiteral("SetValue(\"T\", (GetValue(\"A\") or \"\") .. \", \" .. (GetValue(\"B\") or \"\"))");

    // Closed on purpose by the closer of the child loop: both kinds of loop keep the old item in
    // _savedItem, so the same two closing lines fit.
    RuleStep folderLoop = step(21);
    folderLoop.folder = "Tasks";
    QTest::newRow("for each in folder closed by end for")
        << QList<RuleStep>{folderLoop, step(20)}
        << QStringLiteral("for _, _fldGid in ipairs(GetFolderItems(\"Tasks\")) do\n  local _savedItem = _item\n"
                          "  _item = _fldGid\n  _item = _savedItem\nend");

    // A raw condition is not trimmed: its own blanks add to those around "if" and "then", hence
    // two on either side.
    RuleStep ifRaw = step(1);
    ifRaw.rawCondition = true;
    ifRaw.value = " x>3 ";
    QTest::newRow("a raw condition as written") << QList<RuleStep>{ifRaw, step(4)} << QStringLiteral("if  x>3  then\nend");

    // The calls the script API registers, with the arguments it reads.
    RuleStep links = step(92);
    // The value goes in bare, as a Lua name, while the folder is quoted; _item is supplied by the
    // generator.
    links.variable = "linked";
    links.folder = "Refs";
    links.value = "other";
    QTest::newRow("has link on the current item")
        << QList<RuleStep>{links} << QStringLiteral("local linked = has_link(\"Refs\", _item, other)");
    RuleStep carry = withValue(156, "3");
    QTest::newRow("carry forward in appointments") << QList<RuleStep>{carry} << QStringLiteral("set_carry_forward(4, _item, 3)");
    RuleStep newFolder = withValue(97, "Notes");
    QTest::newRow("a new text folder") << QList<RuleStep>{newFolder} << QStringLiteral("create_folder(3, \"Notes\")");
    RuleStep parse = withValue(141, "2024-03-04");
    parse.variable = "d";
    QTest::newRow("parse date") << QList<RuleStep>{parse} << QStringLiteral("local d = ParseDate(\"2024-03-04\", \"yyyy-MM-dd\")");
    // A single value still becomes a one-element table, and it is quoted although it looks like a
    // number.
    RuleStep values = withValue(111, "12");
    values.folder = "Refs";
    QTest::newRow("folder values as a list")
        << QList<RuleStep>{values} << QStringLiteral("set_folder_values(\"Refs\", _item, {\"12\"})");
}

void TestRuleLua::generate()
{
    QFETCH(QList<RuleStep>, steps);
    QFETCH(QString, lua);
    QCOMPARE(generateRuleLua(steps), lua);
}

void TestRuleLua::conditions_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("condOp");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("lua");

    QTest::newRow("equals") << "Cost" << 0 << "10" << "GetValue(\"Cost\") == \"10\"";
    QTest::newRow("does not equal") << "Cost" << 1 << "10" << "GetValue(\"Cost\") ~= \"10\"";
    // Operators 2 to 5 compare as numbers, so the folder's text goes through tonumber and the
    // value stands unquoted. Compared as texts, "10" would come before "9".
    QTest::newRow("less: the value bare") << "Cost" << 2 << "10" << "tonumber(GetValue(\"Cost\")) < 10";
    QTest::newRow("greater or equal") << "Cost" << 5 << "1.5" << "tonumber(GetValue(\"Cost\")) >= 1.5";
    QTest::newRow("contains") << "N" << 6 << "a.b" << "string.find(GetValue(\"N\"), \"a.b\")";
    QTest::newRow("does not contain") << "N" << 7 << "x" << "not string.find(GetValue(\"N\"), \"x\")";
    // Both nil and the empty text count as empty, and the value field plays no part.
    QTest::newRow("is empty") << "N" << 8 << "ignored" << "(GetValue(\"N\") == nil or GetValue(\"N\") == \"\")";
    QTest::newRow("is not empty") << "N" << 9 << "" << "(GetValue(\"N\") ~= nil and GetValue(\"N\") ~= \"\")";
    QTest::newRow("is checked") << "Done" << 10 << "" << "GetValue(\"Done\") == true";
    QTest::newRow("is not checked") << "Done" << 11 << "" << "not GetValue(\"Done\")";
    // Dates are compared as texts; written as year, month and day with leading zeros, they sort in
    // date order.
    QTest::newRow("is before") << "Due" << 12 << "2024-01-01" << "GetValue(\"Due\") < \"2024-01-01\"";
    QTest::newRow("is after") << "Due" << 13 << "2024-01-01" << "GetValue(\"Due\") > \"2024-01-01\"";
    // An operator outside 0 to 13 yields "true", which keeps the line valid Lua and lets the block
    // run.
    QTest::newRow("14") << "Cost" << 14 << "10" << "true";
    QTest::newRow("-1") << "Cost" << -1 << "10" << "true";
    QTest::newRow("quotes in both") << "a\"b" << 0 << "c\\d" << "GetValue(\"a\\\"b\") == \"c\\\\d\"";
}

void TestRuleLua::conditions()
{
    QFETCH(QString, folder);
    QFETCH(int, condOp);
    QFETCH(QString, value);
    QFETCH(QString, lua);
    QCOMPARE(buildConditionLua(folder, condOp, value), lua);
    // The same condition once more as part of a step: the ElseIf line must carry exactly the text
    // that buildConditionLua returned.
    RuleStep s = step(RuleOp::ElseIf);
    s.folder = folder;
    s.condOp = condOp;
    s.value = value;
    QCOMPARE(generateRuleLua({s}), QStringLiteral("elseif %1 then").arg(lua));
}

void TestRuleLua::stringLiterals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");

    QTest::newRow("empty") << "" << "\"\"";
    QTest::newRow("backslash and quote") << "\\\"" << "\"\\\\\\\"\"";
    QTest::newRow("line feed") << "a\nb" << "\"a\\nb\"";
    QTest::newRow("carriage return") << "a\r\n" << "\"a\\r\\n\"";
    QTest::newRow("tab stays") << "a\tb" << "\"a\tb\"";
    // Lua reads up to three decimal digits after a backslash, so the code is padded: "\19" would
    // be a single character 19, while "\0019" is character 1 followed by the digit 9. The C++
    // literal is split for the same reason, since "\x019" would take in the 9.
    QTest::newRow("other control characters") << QStringLiteral("a\x01" "9\x1f") << "\"a\\0019\\031\"";
    QTest::newRow("blanks and letters stay") << " é %2 " << "\" é %2 \"";
}

void TestRuleLua::stringLiterals()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(luaStringLiteral(text), literal);
}

void TestRuleLua::identifiers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << "" << "_v";
    // Blanks are trimmed first, so a name made up of blanks ends as the same stand-by name as an
    // empty one.
    QTest::newRow("blank") << "  \t" << "_v";
    QTest::newRow("inner blank") << " my var " << "my_var";
    // A Lua name cannot begin with a digit; an underscore is put in front, so no character of the
    // input is lost.
    QTest::newRow("leading digit") << "1abc" << "_1abc";
    QTest::newRow("leading underscore") << "_x" << "_x";
    QTest::newRow("accented letter") << "é…" << "é…";
    QTest::newRow("hyphen stays") << "a-b" << "a-b";
    QTest::newRow("leading hyphen") << "-a" << "_-a";
    QTest::newRow("unicode blanks trimmed") << QStringLiteral("\u00a0x\u2003") << "x";
}

void TestRuleLua::identifiers()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(luaIdentifier(text), name);
}

QTEST_APPLESS_MAIN(TestRuleLua)
#include "tst_rulelua.moc"
