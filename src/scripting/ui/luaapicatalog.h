#pragma once

#include <QList>
#include <QString>

// One name the Lua code editor completes and explains: a function of the
// script API, a Lua keyword, or a library function or date method.
struct LuaApiEntry
{
    QString name;
    QString signature;  // the name with its arguments, "d:getdate()" for date methods
    QString returnType; // empty for keywords
    QString description;
};

// Every entry, the script API first, then the keywords, then the library and
// the module date; built once, never changed.
const QList<LuaApiEntry> &luaApiCatalog();
