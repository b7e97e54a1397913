/*
 * Checks how LarkModel::applyAutoAssignRules turns the rules in folderRules into folder values for
 * a single item. A test builds a model with fixture(), appends rules, applies them, mostly to item
 * 10 with the text "Call Bob", and then compares two results that have to agree: the returned list
 * of changes and the state left in the model. Rules run in list order and keep their compiled
 * pattern, so some tests also look at the rule objects afterwards. The expression clock is set
 * outside the models and stays fixed from initTestCase to cleanupTestCase.
 */
#include "model/larkexpr.h"
#include "model/larkmodel.h"

#include "tst_exprfixture.h"

#include <QTest>

using namespace exprfixture;

namespace {

enum : LarkGid { CallF = 300, PopUpF = 301, LookupF = 302 };

// The rule does nothing until it is appended to a model's folderRules. Fields not set here keep
// their defaults; the tests count on regexCompiled being false until the rule has been used.
LarkRule rule(LarkGid folder, qint32 trigger, const QString &script, bool enabled = true)
{
    LarkRule r;
    r.folderGid = folder;
    r.triggerType = trigger;
    r.script = script;
    r.enabled = enabled;
    return r;
}

// The expression fixture plus items to match and a few more folder kinds.
LarkModel fixture()
{
    LarkModel m = exprfixture::model();
    addFolder(m, CallF, QStringLiteral("Calls"), LarkFolder::Check);
    addFolder(m, PopUpF, QStringLiteral("Kind"), LarkFolder::PopUp);
    addFolder(m, LookupF, QStringLiteral("Contact"), LarkFolder::Lookup);
    addOutline(m, {{10, QStringLiteral("Call Bob"), 0}, {11, QStringLiteral("Recall the order"), 0}});
    // addOutline starts with no previous item on every call, so the call above made item 10 the
    // first item and left Leaf without a link to it. These lines join the two outlines into one
    // chain of gids: 1, 2, 5, 3, 4, 6, 10, 11.
    m.firstItemGid = Parent;
    m.mutableItem(Leaf)->nex = 10;
    m.mutableItem(10)->prv = Leaf;
    m.mutableItem(Leaf)->sis = 10;
    return m;
}

// A fixed day makes the value expected for the date folder independent of when the tests run.
const QDate today(2026, 2, 15);

} // namespace

class TestExprAutoAssign : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void valueByFolderType_data();
    void valueByFolderType();
    void patternMatching_data();
    void patternMatching();
    void ignoredRules_data();
    void ignoredRules();
    void changedScriptIsRecompiled();
    void ruleLines();
    void reportsOnlyWhatChanged();
    void laterAssignmentToSameFolderWins();
    void missingItemOrFolder();
    void snapshotCopyIsUntouched();
};

void TestExprAutoAssign::initTestCase()
{
    setExpressionClock([] { return today; });
}

void TestExprAutoAssign::cleanupTestCase()
{
    setExpressionClock({});
}

// Every row is tested with the pattern "^call", which matches item 10, so the folder's type alone
// decides the outcome.
void TestExprAutoAssign::valueByFolderType_data()
{
    QTest::addColumn<LarkGid>("folder");
    QTest::addColumn<QVariant>("value"); // invalid: the folder is left alone

    QTest::newRow("check") << LarkGid(CallF) << QVariant(true);
    QTest::newRow("text") << LarkGid(StatusF) << QVariant(QStringLiteral("Call Bob"));
    QTest::newRow("pop-up") << LarkGid(PopUpF) << QVariant(QStringLiteral("Call Bob"));
    // A date folder receives the clock's day as text, where text and pop-up folders receive the
    // item's own text.
    QTest::newRow("date") << LarkGid(DueF) << QVariant(QStringLiteral("2026-02-15"));
    QTest::newRow("number") << LarkGid(HoursF) << QVariant();
    QTest::newRow("lookup") << LarkGid(LookupF) << QVariant();
}

void TestExprAutoAssign::valueByFolderType()
{
    QFETCH(LarkGid, folder);
    QFETCH(QVariant, value);

    LarkModel m = fixture();
    m.folderRules.append(rule(folder, LarkRule::AutoAssign, QStringLiteral("^call")));
    const QList<LarkModel::AutoAssignedValue> assigned = m.applyAutoAssignRules(10);

    // Number and Lookup folders get nothing even though the pattern matches. Looking in
    // folderValues directly also rules out an empty entry left behind.
    if (!value.isValid()) {
        QVERIFY(assigned.isEmpty());
        QVERIFY(!m.item(10)->folderValues.contains(folder));
        QVERIFY(!m.folderItems(folder).contains(10));
        return;
    }
    QCOMPARE(m.folderValue(10, folder), value);
    QVERIFY(m.folderItems(folder).contains(10));
    QVERIFY(m.isItemInFolder(10, folder));
    QCOMPARE(assigned.size(), 1);
    QCOMPARE(assigned.front().folder, folder);
    QCOMPARE(assigned.front().value, value);
    QVERIFY(assigned.front().newlyListed);
}

void TestExprAutoAssign::patternMatching_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");

    QTest::newRow("case ignored") << "^call" << "Call Bob" << true;
    QTest::newRow("upper case") << "^call" << "CALL BOB" << true;
    QTest::newRow("anchored") << "^call" << "Recall the order" << false;
    QTest::newRow("found anywhere") << "call" << "Recall the order" << true;
    QTest::newRow("empty script matches all") << "" << "Recall the order" << true;
    // The text is the same as the broken pattern, so a fallback to plain text comparison would
    // show up as a match.
    QTest::newRow("bad pattern matches nothing") << "(" << "(" << false;
}

void TestExprAutoAssign::patternMatching()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matches);

    LarkModel m = fixture();
    m.mutableItem(10)->text = text;
    m.folderRules.append(rule(CallF, LarkRule::AutoAssign, pattern));
    const bool assigned = !m.applyAutoAssignRules(10).isEmpty();
    QCOMPARE(assigned, matches);
    QCOMPARE(m.isItemInFolder(10, CallF), matches);
}

void TestExprAutoAssign::ignoredRules_data()
{
    QTest::addColumn<qint32>("trigger");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("disabled auto-assign") << qint32(LarkRule::AutoAssign) << false;
    QTest::newRow("disabled rule line") << qint32(LarkRule::ExpressionRule) << false;
    // These rows hold only while AutoAssign and ExpressionRule lie outside 0 to 5 and 8, since an
    // enabled rule of either kind would match with the script chosen in ignoredRules.
    for (qint32 code = 0; code <= 5; ++code)
        QTest::addRow("trigger %d", code) << code << true;
    QTest::newRow("trigger 8") << qint32(8) << true;
}

void TestExprAutoAssign::ignoredRules()
{
    QFETCH(qint32, trigger);
    QFETCH(bool, enabled);

    LarkModel m = fixture();
    // Either script would match: as a pattern and as a rule line.
    const QString script = trigger == LarkRule::ExpressionRule ? QStringLiteral("++:FL:") : QStringLiteral("");
    m.folderRules.append(rule(CallF, trigger, script, enabled));
    const auto before = m.item(10)->folderValues;
    QVERIFY(m.applyAutoAssignRules(10).isEmpty());
    QCOMPARE(m.item(10)->folderValues, before);
    QVERIFY(!m.folderItems(CallF).contains(10));
    // A skipped rule is not even compiled.
    QVERIFY(!m.folderRules.front().regexCompiled);
}

void TestExprAutoAssign::changedScriptIsRecompiled()
{
    LarkModel m = fixture();
    m.folderRules.append(rule(CallF, LarkRule::AutoAssign, QStringLiteral("^call")));
    QVERIFY(!m.applyAutoAssignRules(10).isEmpty());
    QVERIFY(m.folderRules.front().regexCompiled);

    // Without this the mark from the first run would still be there and hide whether the new
    // script matched.
    m.clearFolderValue(10, CallF);
    m.folderRules.front().script = QStringLiteral("^mail");
    QVERIFY(m.applyAutoAssignRules(10).isEmpty());
    QVERIFY(!m.isItemInFolder(10, CallF));
    // The run found no match, yet it must have replaced the compiled "^call", as a stale pattern
    // would still match "Call Bob".
    QCOMPARE(m.folderRules.front().compiledRegex.pattern(), QStringLiteral("^mail"));

    m.mutableItem(10)->text = QStringLiteral("Mail Alice");
    QVERIFY(!m.applyAutoAssignRules(10).isEmpty());
    QVERIFY(m.isItemInFolder(10, CallF));
}

void TestExprAutoAssign::ruleLines()
{
    LarkModel m = fixture();
    // The quoted text is lower case and still equals "Call Bob", so the comparison ignores case.
    // The second rule lacks the "++:FL:" start and assigns nothing, although its script says to
    // return true.
    m.folderRules.append(rule(StatusF, LarkRule::ExpressionRule, QStringLiteral("++:FL:TLI:ITT = 'call bob'")));
    m.folderRules.append(rule(CallF, LarkRule::ExpressionRule, QStringLiteral("return true")));

    const QList<LarkModel::AutoAssignedValue> assigned = m.applyAutoAssignRules(10);
    QCOMPARE(assigned.size(), 1);
    QCOMPARE(assigned.front().folder, LarkGid(StatusF));
    QCOMPARE(m.folderValue(10, StatusF), QVariant(QStringLiteral("Call Bob")));
    QVERIFY(!m.isItemInFolder(10, CallF));

    QVERIFY(m.applyAutoAssignRules(11).isEmpty());
    QVERIFY(m.folderValue(11, StatusF).isNull());
}

void TestExprAutoAssign::reportsOnlyWhatChanged()
{
    LarkModel m = fixture();
    m.folderRules.append(rule(StatusF, LarkRule::AutoAssign, QStringLiteral("bob")));
    m.folderRules.append(rule(CallF, LarkRule::AutoAssign, QStringLiteral("bob")));
    // The item already holds its text in Status and is listed there.
    m.setFolderValue(10, StatusF, QStringLiteral("Call Bob"));

    // Both rules match, but Status already holds "Call Bob", so only Calls is reported. Running
    // again changes neither folder and returns an empty list.
    const QList<LarkModel::AutoAssignedValue> first = m.applyAutoAssignRules(10);
    QCOMPARE(first.size(), 1);
    QCOMPARE(first.front().folder, LarkGid(CallF));
    QVERIFY(m.applyAutoAssignRules(10).isEmpty());

    // A changed text is a changed value in the text folder, but no new row of
    // its item list.
    m.mutableItem(10)->text = QStringLiteral("Call Bob again");
    const QList<LarkModel::AutoAssignedValue> second = m.applyAutoAssignRules(10);
    QCOMPARE(second.size(), 1);
    QCOMPARE(second.front().folder, LarkGid(StatusF));
    QCOMPARE(second.front().value, QVariant(QStringLiteral("Call Bob again")));
    QVERIFY(!second.front().newlyListed);
    QCOMPARE(m.folderItems(StatusF).count(10), 1);
}

void TestExprAutoAssign::laterAssignmentToSameFolderWins()
{
    // A rule line sees what an earlier rule assigned: the second rule matches
    // only because the first gave the item its Calls check mark.
    LarkModel m = fixture();
    m.folderRules.append(rule(CallF, LarkRule::AutoAssign, QStringLiteral("^call")));
    m.folderRules.append(rule(StatusF, LarkRule::ExpressionRule, QStringLiteral("++:FL:FV('Calls') = 'true'")));
    m.folderRules.append(rule(CallF, LarkRule::AutoAssign, QStringLiteral("bob$")));

    // Three rules match but two changes come back: the third one sets the Calls check mark that
    // the first already set, so it adds neither a second entry nor a second row in the item list.
    const QList<LarkModel::AutoAssignedValue> assigned = m.applyAutoAssignRules(10);
    QCOMPARE(assigned.size(), 2);
    QCOMPARE(assigned.at(0).folder, LarkGid(CallF));
    QCOMPARE(assigned.at(1).folder, LarkGid(StatusF));
    QCOMPARE(m.folderItems(CallF).count(10), 1);
}

void TestExprAutoAssign::missingItemOrFolder()
{
    LarkModel m = fixture();
    // An empty script matches any text, so the missing folder 999 is the only thing that stops
    // this rule.
    m.folderRules.append(rule(999, LarkRule::AutoAssign, QString()));
    QVERIFY(m.applyAutoAssignRules(10).isEmpty());
    QVERIFY(!m.folderItemLists.contains(999));
    QVERIFY(m.applyAutoAssignRules(12345).isEmpty());
    QVERIFY(!m.items.contains(12345));
}

void TestExprAutoAssign::snapshotCopyIsUntouched()
{
    // An undo snapshot shares the model's containers; assigning must copy
    // them, never write through to the snapshot.
    LarkModel m = fixture();
    m.folderRules.append(rule(CallF, LarkRule::AutoAssign, QStringLiteral("^call")));
    const LarkModel snapshot = m;
    QVERIFY(!m.applyAutoAssignRules(10).isEmpty());
    QVERIFY(m.isItemInFolder(10, CallF));
    QVERIFY(!snapshot.isItemInFolder(10, CallF));
    QVERIFY(!snapshot.folderItems(CallF).contains(10));
    // Compiling writes to the rule itself, so the list of rules has to separate from the snapshot
    // just as the items do.
    QVERIFY(!snapshot.folderRules.front().regexCompiled);
}

QTEST_GUILESS_MAIN(TestExprAutoAssign)
#include "tst_exprautoassign.moc"
