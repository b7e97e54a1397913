/*
 * Stands in for the options window in tests. It hands the dialog a plain options object that a
 * test can fill beforehand and read afterwards, and it turns each request to apply, push or save
 * into a word added to one list, so a test can compare both the requests and their order.
 */
#pragma once

// A window for the options dialog that records what the dialog asks of it.

#include "settings/dialogs/optionshost.h"
#include "settings/options.h"

#include <QStringList>

class HolidayEngine;

// Records what the dialog asks of its window, in order.
class FakeHost : public OptionsHost
{
public:
    LarkOptions opts;
    QStringList calls;
    int suppressed = 0;

    LarkOptions &options() override { return opts; }
    // Not owned, and null unless a test sets it, so the dialog must also cope without an engine.
    HolidayEngine *engine = nullptr;
    HolidayEngine *holidayEngine() override { return engine; }
    void applyHolidayTypes() override { calls << QStringLiteral("holidays"); }
    void applySpellSettings() override { calls << QStringLiteral("spell"); }
    void applyStyleSheet() override { calls << QStringLiteral("stylesheet"); }
    void pushTooltipPrefsToViews() override { calls << QStringLiteral("tooltips"); }
    void updateAutoBackupTimer() override { calls << QStringLiteral("backup"); }
    // Logs the code but leaves opts.language alone, so a test can tell a request from a change.
    void requestLanguageChange(const QString &code) override { calls << QStringLiteral("language ") + code; }
    void pushCalendarOptionsToViews() override { calls << QStringLiteral("calendar"); }
    void pushViewOptionsToOpenDocuments() override { calls << QStringLiteral("views"); }
    void applyTrayOptions() override { calls << QStringLiteral("tray"); }
    void applyStatusBarOptions() override { calls << QStringLiteral("statusbar"); }
    bool saveOptions() override
    {
        calls << QStringLiteral("save");
        return true;
    }
    int suppressedDialogCount() const override { return suppressed; }
    void restoreSuppressedDialogs() override
    {
        calls << QStringLiteral("restore");
        suppressed = 0;
    }
};
