#pragma once

#include "scripting/scripttimer.h"

#include <QList>
#include <QString>

struct lua_State;
class LarkDB;
class LarkModel;

// The script engine of one open document. It is a plain member of the
// document and lives exactly as long as it: it is told the document's file and
// database when the file is opened or created, the model when the file has been
// loaded, and it creates its Lua state only when a rule first needs one.
//
// None of the pointers is owned except the Lua state; model and database are
// members of the same document.
class LuaRuleEngine
{
public:
    LuaRuleEngine() = default;
    // Marks the engine busy for good, so that nothing can run in it any more,
    // stops and deletes every script timer, then closes the Lua state.
    ~LuaRuleEngine();
    LuaRuleEngine(const LuaRuleEngine &) = delete;
    LuaRuleEngine &operator=(const LuaRuleEngine &) = delete;

    // The model that rules and scripts read and change.
    void setModel(LarkModel *documentModel) { model = documentModel; }

    lua_State *L = nullptr;
    LarkModel *model = nullptr;
    LarkDB *database = nullptr;
    // Set while a rule or timer script runs, and for good at teardown; an
    // evaluation refuses to start while it is set.
    bool busy = false;
    QString filePath; // the document's path exactly as it was opened or created
    QList<ScriptTimer> timers;
};
