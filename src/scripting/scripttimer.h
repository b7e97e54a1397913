#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>

// One running script timer of a document's engine. The engine deletes the
// timer; the guarded pointer keeps teardown safe should the timer's parent go
// first.
struct ScriptTimer
{
    QPointer<QTimer> timer;
    QString name; // at most one timer per name in an engine
    QString code; // the Lua text run at each timeout
};
