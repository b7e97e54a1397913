/*
 * Pins down the tables behind the rule builder: the list of operations, the nesting depth of steps
 * and the parameter page of an operation. Operations appear here mostly as plain numbers, so
 * renumbering a code breaks these expectations. The depth and layout tests are driven by rows: a
 * _data slot fills a table, and Qt Test runs the slot of the same name once per row. The other
 * slots walk the catalogue or the range of codes themselves, and no state passes between slots.
 */
#include "rulestepfixture.h"

#include "scripting/builder/ruleparameterlayout.h"

#include <QSet>
#include <QTest>

class TestRuleCatalog : public QObject
{
    Q_OBJECT

private slots:
    void codesAndNames();
    void searchWordsStayInTheirGroups();
    void depths_data();
    void depths();
    void parameterLayouts_data();
    void parameterLayouts();
    void everyOperationHasItsPage();
};

void TestRuleCatalog::codesAndNames()
{
    QSet<int> codes;
    for (const RuleOperation &op : RuleOperationCatalog::entries()) {
        QVERIFY2(op.type >= 0 && op.type <= RuleOp::Last, op.name);
        // Has to come before the insert: a set swallows a repeated code silently, and the size
        // check below could then report only a wrong total, not the operation's name.
        QVERIFY2(!codes.contains(op.type), op.name);
        codes.insert(op.type);
        QVERIFY(*op.name && *op.category && *op.description);
    }
    // With ranges and duplicates checked, the size equals the number of entries, so adding or
    // dropping an entry without adjusting Count fails here.
    QCOMPARE(codes.size(), RuleOp::Count);

    // Start stands far down the list; the name is found by code, not position.
    QCOMPARE(RuleOperationCatalog::entries()[132].type, 178);
    QCOMPARE(operationName(178), QStringLiteral("Start"));
    QCOMPARE(operationName(5), QStringLiteral("Set Value"));
    QCOMPARE(operationName(179), QStringLiteral("?"));
    QCOMPARE(operationName(-1), QStringLiteral("?"));
}

// The picker searches names, group labels, categories and descriptions: a
// search for "log" must find only the show-ask-log group, one for "date"
// only the date group and a few named operations.
void TestRuleCatalog::searchWordsStayInTheirGroups()
{
    // Compared in both directions below: an operation listed here must contain the word, an
    // unlisted one outside the date group must not. The match is a plain substring, so "update"
    // counts as a hit for "date", as "dialog" does for "log".
    const QSet<int> dateOutsideItsGroup = {37, 38, 101, 136, 137, 139};
    for (const RuleOperation &op : RuleOperationCatalog::entries()) {
        // The blanks between the parts keep a match from spanning the end of one text and the
        // start of the next.
        const QString words = QStringLiteral("%1 %2 %3")
                                  .arg(QString::fromUtf8(op.name), QString::fromUtf8(op.category),
                                       QString::fromUtf8(op.description));
        const QString group = RuleOperationCatalog::groupLabel(op.type);
        if (group != QLatin1String("Show, ask, or log"))
            QVERIFY2(!words.contains(QLatin1String("log"), Qt::CaseInsensitive), op.name);
        if (group != QLatin1String("Work with dates"))
            QCOMPARE(words.contains(QLatin1String("date"), Qt::CaseInsensitive),
                     dateOutsideItsGroup.contains(op.type));
    }
}

void TestRuleCatalog::depths_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("depths");

    // A closer need not match the kind of the opener: If stands at 0 and the loop at 1, End If
    // takes back the loop's level and stands at 1, and End For then returns to 0.
    QTest::newRow("closers close the innermost level") << QList<int>{1, 19, 4, 20} << QList<int>{0, 1, 1, 0};
    QTest::newRow("cases stand at the switch's depth")
        << QList<int>{15, 16, 5, 16, 5, 18} << QList<int>{0, 0, 1, 0, 1, 0};
    // The depth stops at 0, so a stray closer does not push the following steps below it.
    QTest::newRow("a closer with nothing open") << QList<int>{4, 5} << QList<int>{0, 0};
    QTest::newRow("an if without end if") << QList<int>{1, 5, 1, 5} << QList<int>{0, 1, 1, 2};
    QTest::newRow("else if and else") << QList<int>{1, 5, 2, 5, 3, 5, 4} << QList<int>{0, 1, 0, 1, 0, 1, 0};
    QTest::newRow("unknown codes open nothing") << QList<int>{179, -1, 5} << QList<int>{0, 0, 0};
}

void TestRuleCatalog::depths()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, depths);
    QList<RuleStep> steps;
    for (int type : types)
        steps.append(makeStep(type));
    // Works in place on steps that all start at depth 0, so a nonzero depth can only come from
    // this call.
    updateRuleStepDepths(steps);
    QList<int> got;
    for (const RuleStep &step : steps)
        got.append(step.depth);
    QCOMPARE(got, depths);
}

void TestRuleCatalog::parameterLayouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("rows"); // S shown, D disabled, H hidden, per row of the page
    QTest::addColumn<bool>("trimValue");

    using P = RuleParamPage;
    QTest::newRow("comment") << 0 << int(P::Comment) << "S" << false;
    QTest::newRow("if") << 1 << int(P::Condition) << "SSS" << false;
    QTest::newRow("set value") << 5 << int(P::FolderValue) << "SS" << false;
    QTest::newRow("clear value greys its value") << 7 << int(P::FolderValue) << "SD" << false;
    QTest::newRow("return greys its value") << 8 << int(P::Value) << "D" << false;
    QTest::newRow("end if") << 4 << int(P::None) << "" << false;
    QTest::newRow("lua expression: the expression alone, trimmed") << 26 << int(P::Variable) << "HS" << true;
    QTest::newRow("move item trims its target") << 86 << int(P::Variable) << "SS" << true;
    QTest::newRow("get filename: a variable only") << 44 << int(P::Variable) << "SD" << false;
    QTest::newRow("get version hides the value") << 59 << int(P::Variable) << "SH" << false;
    QTest::newRow("show message") << 28 << int(P::Message) << "SH" << false;
    QTest::newRow("ask yes/no") << 29 << int(P::Message) << "SS" << false;
    QTest::newRow("concatenate") << 31 << int(P::TwoFolders) << "SSSS" << false;
    QTest::newRow("date difference: no separator") << 36 << int(P::TwoFolders) << "SSHS" << false;
    QTest::newRow("add days") << 35 << int(P::AddDays) << "SSS" << false;
    QTest::newRow("month weekday") << 65 << int(P::MonthWeekday) << "SSSSS" << false;
    // The page alone does not settle the trimming: codes 89 and 42 share the Lookup page and the
    // same rows, yet only 89 trims.
    QTest::newRow("add link trims its match value") << 89 << int(P::Lookup) << "SSS" << true;
    QTest::newRow("lookup keeps its match value") << 42 << int(P::Lookup) << "SSS" << false;
    QTest::newRow("get folder items: no match value") << 60 << int(P::Lookup) << "SHS" << false;
    QTest::newRow("get session var") << 48 << int(P::Key) << "SHS" << false;
    QTest::newRow("set file var") << 52 << int(P::Key) << "SSH" << false;
    QTest::newRow("delete file var") << 54 << int(P::Key) << "SHH" << false;
    QTest::newRow("copy date folder") << 152 << int(P::SourceAndStore) << "SS" << false;
    QTest::newRow("count links") << 81 << int(P::Aggregate) << "SS" << false;
    QTest::newRow("unknown code") << 179 << int(P::None) << "" << false;
}

void TestRuleCatalog::parameterLayouts()
{
    QFETCH(int, type);
    QFETCH(int, page);
    QFETCH(QString, rows);
    QFETCH(bool, trimValue);
    const RuleParamLayout layout = ruleParamLayout(type);
    QCOMPARE(int(layout.page), page);
    // Ties the length of the expected text to the page's row count; a page without rows goes with
    // an empty text.
    QCOMPARE(ruleParamRowCount(layout.page), rows.size());
    QString got;
    // The row state serves as an index into "SDH", so the enum's order must stay shown, disabled,
    // hidden.
    for (int i = 0; i < ruleParamRowCount(layout.page); ++i)
        got += QLatin1Char("SDH"[int(layout.rows[size_t(i)])]);
    QCOMPARE(got, rows);
    QCOMPARE(layout.trimValue, trimValue);
}

// Only the block steps and a few fixed calls go without parameters; every
// page that an operation uses edits at least one field, but Return's.
void TestRuleCatalog::everyOperationHasItsPage()
{
    const QSet<int> without = {3, 4, 17, 18, 19, 20, 22, 41, 55, 126, 127, 170, 171};
    for (int type = 0; type <= RuleOp::Last; ++type) {
        const RuleParamLayout layout = ruleParamLayout(type);
        // An exact match is asked for: a listed code that gains a page fails just like an unlisted
        // one that loses its page.
        QCOMPARE(layout.page == RuleParamPage::None, without.contains(type));
        if (layout.page != RuleParamPage::None && type != RuleOp::Return)
            QVERIFY2(layout.stores(0) || layout.stores(1), qPrintable(operationName(type)));
    }
}

// Runs the slots without an application object, so the code under test must not need an event
// loop. The moc include has to follow because the Q_OBJECT class lives in a source file.
QTEST_APPLESS_MAIN(TestRuleCatalog)
#include "tst_rulecatalog.moc"
