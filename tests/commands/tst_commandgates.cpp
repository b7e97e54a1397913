#include "commands/commanddispatcher.h"
#include "commands/commandgates.h"
#include "model/larkmodel.h"

#include <QTest>

// A small outline:  a          (top level)
//                     b        (child of a)
//                       c      (grandchild, locked in the cases that say so)
//                   d          (top level, sibling of a)
struct Outline
{
    LarkModel model;
    LarkGid a = 0, b = 0, c = 0, d = 0;
    Outline()
    {
        a = model.appendTopLevelItem(QStringLiteral("a"), 1);
        d = model.appendTopLevelItem(QStringLiteral("d"), 1);
        b = model.createChildItem(a, QStringLiteral("b"));
        c = model.createChildItem(b, QStringLiteral("c"));
    }
    void lock(LarkGid gid) { model.mutableItem(gid)->locked = true; }
};

class TestCommandGates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixtureIsAChain();
    void readOnlyGate_data();
    void readOnlyGate();
    void lockGate_data();
    void lockGate();
    void noActingViewPassesEverything();
    void damagedChainEndsTheWalk();
    void decoding_data();
    void decoding();
    void redirectRunsTheTargetRow();
    void blockRowsTakeTheContext();
};

void TestCommandGates::fixtureIsAChain()
{
    Outline o;
    // The subtree walk relies on a's descendants following it in the chain.
    QCOMPARE(o.model.item(o.a)->nex, o.b);
    QCOMPARE(o.model.item(o.b)->nex, o.c);
    QCOMPARE(o.model.item(o.c)->nex, o.d);
    QCOMPARE(o.model.item(o.c)->par, o.b);
}

void TestCommandGates::readOnlyGate_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("refused");
    QTest::newRow("paste") << 1154 << true;
    QTest::newRow("cut") << 1152 << true;
    QTest::newRow("delete") << 1157 << true;
    QTest::newRow("paste special") << 1180 << true;
    QTest::newRow("add item") << 1301 << true;
    QTest::newRow("tools new form") << 1304 << true;
    QTest::newRow("tools manage forms") << 1305 << true;
    QTest::newRow("move up") << 1312 << true;
    QTest::newRow("end of the move range") << 1319 << true;
    QTest::newRow("split") << 1329 << true;
    QTest::newRow("column insert") << 2521 << true;
    QTest::newRow("column width") << 2537 << true;
    QTest::newRow("header word wrap") << 2550 << true;
    QTest::newRow("paste opml outline") << 5046 << true;
    QTest::newRow("copy") << 1153 << false;
    QTest::newRow("item info") << 1306 << false;
    QTest::newRow("show levels") << 1307 << false;
    QTest::newRow("one level") << 1311 << false;
    QTest::newRow("lock") << 5024 << false;
    QTest::newRow("show columns") << 2520 << false;
    QTest::newRow("after the column range") << 2551 << false;
    QTest::newRow("phone new form") << 4179 << false;
    QTest::newRow("phone manage forms") << 4180 << false;
    QTest::newRow("read-only toggle") << 9090 << false;
    QTest::newRow("copy as markdown") << 5041 << false;
}

void TestCommandGates::readOnlyGate()
{
    QFETCH(int, id);
    QFETCH(bool, refused);
    CommandGateInput input;
    input.hasActingView = true;
    input.readOnly = true;
    QCOMPARE(checkCommandGates(id, input) == CommandGate::ReadOnly, refused);
    input.readOnly = false;
    QCOMPARE(checkCommandGates(id, input), CommandGate::Pass);
}

void TestCommandGates::lockGate_data()
{
    QTest::addColumn<QString>("locked");   // letters of the locked items
    QTest::addColumn<QString>("selected"); // letters of the selected items
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("refused");
    QTest::newRow("delete a parent with a locked grandchild") << "c" << "a" << "" << 1157 << true;
    QTest::newRow("cut a parent with a locked grandchild") << "c" << "a" << "" << 1152 << true;
    QTest::newRow("move that parent up") << "c" << "a" << "" << 1312 << false;
    QTest::newRow("delete the sibling of a locked subtree") << "c" << "d" << "" << 1157 << false;
    QTest::newRow("delete the locked item's child") << "b" << "c" << "" << 1157 << false;
    QTest::newRow("locked current item, nothing selected, hide") << "a" << "" << "a" << 1308 << true;
    QTest::newRow("locked current item, item info") << "a" << "" << "a" << 1306 << true;
    QTest::newRow("selection decides over the current item") << "a" << "d" << "a" << 1308 << false;
    QTest::newRow("neither selection nor current item") << "a" << "" << "" << 1157 << false;
    QTest::newRow("lock itself unlocks") << "a" << "a" << "" << 5024 << false;
    QTest::newRow("copy of a locked item") << "a" << "a" << "" << 1153 << false;
    QTest::newRow("paste onto a locked item") << "b" << "b" << "" << 1154 << true;
    QTest::newRow("paste onto the parent of a locked item") << "b" << "a" << "" << 1154 << false;
    QTest::newRow("extended paste") << "d" << "d" << "" << 5038 << true;
}

void TestCommandGates::lockGate()
{
    QFETCH(QString, locked);
    QFETCH(QString, selected);
    QFETCH(QString, current);
    QFETCH(int, id);
    QFETCH(bool, refused);
    Outline o;
    const auto gid = [&o](QChar letter) {
        switch (letter.toLatin1()) {
        case 'a': return o.a;
        case 'b': return o.b;
        case 'c': return o.c;
        default: return o.d;
        }
    };
    for (QChar l : locked)
        o.lock(gid(l));
    CommandGateInput input;
    input.hasActingView = true;
    input.model = &o.model;
    for (QChar l : selected)
        input.selected.append(gid(l));
    input.current = current.isEmpty() ? 0 : gid(current.at(0));
    QCOMPARE(checkCommandGates(id, input) == CommandGate::Locked, refused);
}

void TestCommandGates::noActingViewPassesEverything()
{
    Outline o;
    o.lock(o.a);
    CommandGateInput input; // no acting view
    input.readOnly = true;
    input.model = &o.model;
    input.selected = {o.a};
    QCOMPARE(checkCommandGates(1157, input), CommandGate::Pass);
    // An acting view without a document window: only the read-only gate applies.
    input.hasActingView = true;
    input.readOnly = false;
    input.model = nullptr;
    QCOMPARE(checkCommandGates(1157, input), CommandGate::Pass);
}

void TestCommandGates::damagedChainEndsTheWalk()
{
    Outline o;
    o.lock(o.d);
    // A chain that comes back to the selected item must not hang the walk.
    o.model.mutableItem(o.c)->nex = o.a;
    QVERIFY(!anyAffectedItemLocked(o.model, {o.a}, true));
    // An unknown gid is skipped.
    QVERIFY(!anyAffectedItemLocked(o.model, {987654}, true));
}

void TestCommandGates::decoding_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected"); // what ran, "" for nothing
    QTest::newRow("set file bookmark 1") << 5051 << "set file 1";
    QTest::newRow("set file bookmark 2") << 5052 << "set file 2";
    QTest::newRow("set file bookmark 9") << 5059 << "set file 9";
    QTest::newRow("between the file blocks") << 5060 << "";
    QTest::newRow("go to file bookmark 8") << 5068 << "goto file 8";
    QTest::newRow("set global 0 (A)") << 5070 << "set global 0";
    QTest::newRow("set global 1") << 5071 << "set global 1";
    QTest::newRow("set global 25 (Z)") << 5095 << "set global 25";
    QTest::newRow("after the set globals") << 5096 << "";
    QTest::newRow("go to global 24") << 5124 << "goto global 24";
    QTest::newRow("after the go-to globals") << 5126 << "";
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("negative") << -3 << "";
    QTest::newRow("named command without a row") << 1424 << "";
    QTest::newRow("unknown") << 99999 << "";
    QTest::newRow("row of its own") << 1423 << "row 1423";
}

void TestCommandGates::decoding()
{
    QFETCH(int, id);
    QFETCH(QString, expected);
    QStringList ran;
    CommandDispatcher d;
    using B = CommandDispatcher::Block;
    d.setBlockRow(B::SetFileBookmark, [&](int s) { ran << QStringLiteral("set file %1").arg(s); });
    d.setBlockRow(B::GotoFileBookmark, [&](int s) { ran << QStringLiteral("goto file %1").arg(s); });
    d.setBlockRow(B::SetGlobalBookmark, [&](int s) { ran << QStringLiteral("set global %1").arg(s); });
    d.setBlockRow(B::GotoGlobalBookmark, [&](int s) { ran << QStringLiteral("goto global %1").arg(s); });
    d.setRow(1423, [&] { ran << QStringLiteral("row 1423"); });
    QCOMPARE(d.run(id), !expected.isEmpty());
    QCOMPARE(d.hasRow(id), !expected.isEmpty());
    QCOMPARE(ran, expected.isEmpty() ? QStringList() : QStringList{expected});
}

void TestCommandGates::redirectRunsTheTargetRow()
{
    CommandDispatcher d;
    QCOMPARE(CommandDispatcher::redirectTarget(1305), 4180);
    QCOMPARE(CommandDispatcher::redirectTarget(1304), 4179);
    QCOMPARE(CommandDispatcher::redirectTarget(4180), 4180);
    QVERIFY(!d.hasRow(1305));
    d.setRow(4180, [] {});
    // The Tools entry is enabled by the phone book's row.
    QVERIFY(d.hasRow(1305));
    QVERIFY(!d.hasRow(1304));
}

void TestCommandGates::blockRowsTakeTheContext()
{
    // A bookmark block acts on the view the dispatch worked out, with its slot.
    CommandDispatcher d;
    using B = CommandDispatcher::Block;
    QList<QPair<int, LarkGid>> ran;
    d.setContextBlockRow(B::SetGlobalBookmark,
                         [&](int slot, const CommandContext &c) { ran.append({slot, c.current}); });
    CommandContext context;
    context.current = 42;
    QVERIFY(d.run(CommandBlocks::SetGlobalBookmarkFirst + 25, context));
    QCOMPARE(ran, (QList<QPair<int, LarkGid>>{{25, 42}}));
    // A plain block row is a context row that ignores the context; an empty
    // handler takes the block's row away.
    d.setBlockRow(B::SetGlobalBookmark, [&](int slot) { ran.append({slot, 0}); });
    QVERIFY(d.run(CommandBlocks::SetGlobalBookmarkFirst, context));
    QCOMPARE(ran.last(), (QPair<int, LarkGid>{0, 0}));
    d.setBlockRow(B::SetGlobalBookmark, nullptr);
    QVERIFY(!d.hasRow(CommandBlocks::SetGlobalBookmarkFirst));
    QVERIFY(!d.run(CommandBlocks::SetGlobalBookmarkFirst, context));
}

QTEST_GUILESS_MAIN(TestCommandGates)
#include "tst_commandgates.moc"
