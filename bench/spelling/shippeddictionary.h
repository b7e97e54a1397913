#pragma once

// The process-wide checker on the word files the build ships beside the program,
// shared by the spelling benchmarks.

#include "spelling/larkspellchecker.h"

#include <QEventLoop>
#include <QString>
#include <QTimer>

// Points the checker at the program folder and waits (a minute at most) until its
// dictionary is active; false when it did not load or its word file is missing.
inline bool waitForShippedDictionary(const QString &programDir)
{
    LarkSpellChecker &checker = LarkSpellChecker::instance();
    checker.setProgramFolder(programDir);
    QEventLoop loop;
    QObject::connect(&checker, &LarkSpellChecker::ready, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    checker.requestLoad();
    if (!checker.isLoaded())
        loop.exec();
    return checker.isLoaded() && checker.dictionaryFound();
}
