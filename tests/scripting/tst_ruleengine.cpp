#include "scripting/luaruleengine.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <lua.hpp>

#include <memory>

namespace {

int finalisedStates = 0;

int countFinalisation(lua_State *)
{
    ++finalisedStates;
    return 0;
}

// A state holding one value whose finaliser runs when the state is closed.
lua_State *stateWithFinaliser()
{
    lua_State *L = luaL_newstate();
    lua_newuserdata(L, 1);
    lua_newtable(L);
    lua_pushcfunction(L, countFinalisation);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "probe");
    return L;
}

} // namespace

class TestRuleEngine : public QObject
{
    Q_OBJECT

private slots:
    void constructedEmpty()
    {
        const LuaRuleEngine engine;
        QVERIFY(engine.luaState() == nullptr);
        QVERIFY(engine.model() == nullptr);
        QVERIFY(engine.database() == nullptr);
        QVERIFY(!engine.isBusy());
        QVERIFY(engine.filePath().isEmpty());
        QVERIFY(engine.timers().isEmpty());
    }

    void setModelStoresThePointer()
    {
        LuaRuleEngine engine;
        auto *model = reinterpret_cast<LarkModel *>(quintptr(0x1000));
        engine.setModel(model);
        QCOMPARE(engine.model(), model);
        engine.setModel(nullptr);
        QVERIFY(engine.model() == nullptr);
    }

    void teardownStopsAndDeletesPendingTimers()
    {
        int ticks = 0;
        QPointer<QTimer> first = new QTimer(QCoreApplication::instance());
        QPointer<QTimer> second = new QTimer(QCoreApplication::instance());
        for (QTimer *t : {first.data(), second.data()}) {
            connect(t, &QTimer::timeout, this, [&ticks] { ++ticks; });
            t->start(1);
        }
        {
            auto engine = std::make_unique<LuaRuleEngine>();
            engine->addTimer(ScriptTimer{first, QStringLiteral("a"), QStringLiteral("x = 1")});
            engine->addTimer(ScriptTimer{second, QStringLiteral("b"), QStringLiteral("x = 2")});
        }
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
        QTest::qWait(20);
        QCOMPARE(ticks, 0);
    }

    void teardownSurvivesTimersDeletedElsewhere()
    {
        auto engine = std::make_unique<LuaRuleEngine>();
        auto *timer = new QTimer;
        engine->addTimer(ScriptTimer{timer, QStringLiteral("gone"), QString()});
        delete timer;
        engine.reset(); // must not touch the deleted timer
        QVERIFY(!engine);
    }

    void teardownClosesTheLuaState()
    {
        finalisedStates = 0;
        {
            LuaRuleEngine engine;
            engine.adoptLuaState(stateWithFinaliser());
            QVERIFY(engine.luaState());
        }
        QCOMPARE(finalisedStates, 1);
        {
            LuaRuleEngine withoutState; // nothing to close
        }
        QCOMPARE(finalisedStates, 1);
    }
};

QTEST_GUILESS_MAIN(TestRuleEngine)
#include "tst_ruleengine.moc"
