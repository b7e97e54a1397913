#include "storage/scriptidle.h"

#include "storage/larkdocument.h"

#include <QObject>
#include <QTimer>

bool anyScriptRunning()
{
    for (const LarkDocument *document : LarkDocument::liveDocuments()) {
        if (document->scriptEngine.isBusy())
            return true;
    }
    return false;
}

void whenNoScriptRuns(QObject *context, std::function<void()> work)
{
    // A script waiting in one of its dialogs runs a nested event loop, so the
    // timer may fire inside it: it looks again each time and goes on waiting.
    QTimer::singleShot(anyScriptRunning() ? 20 : 0, context, [context, work = std::move(work)]() mutable {
        if (anyScriptRunning()) {
            whenNoScriptRuns(context, std::move(work));
            return;
        }
        work();
    });
}
