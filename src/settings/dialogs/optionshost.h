#pragma once

#include <QString>

class HolidayEngine;
struct LarkOptions;

// What the options dialog needs of the window whose options it edits. The dialog
// reads and writes the option fields itself; everything that makes a changed option
// take effect goes through these calls, in the order the dialog's apply makes them.
class OptionsHost
{
public:
    virtual ~OptionsHost() = default;

    virtual LarkOptions &options() = 0;
    // The program's holiday engine; null when there is none.
    virtual HolidayEngine *holidayEngine() = 0;

    // The spell checker follows "SpellEnabled" and "SpellLanguage".
    virtual void applySpellSettings() = 0;
    // The application style sheet is rebuilt from the theme and the selection and
    // disabled-field colours.
    virtual void applyStyleSheet() = 0;
    // The holiday engine's enabled types follow the nine religion options.
    virtual void applyHolidayTypes() = 0;
    // The views' tooltip behaviour follows the six tooltip options.
    virtual void pushTooltipPrefsToViews() = 0;
    // The auto-backup timer follows "BackupInterval".
    virtual void updateAutoBackupTimer() = 0;
    // A different user-interface language was chosen. The switch ends the program, so
    // the host runs it only once the dialog has closed.
    virtual void requestLanguageChange(const QString &code) = 0;
    // The calendar views of the open documents take the calendar options.
    virtual void pushCalendarOptionsToViews() = 0;
    // The folder windows and views of the open documents take their options.
    virtual void pushViewOptionsToOpenDocuments() = 0;
    // The tray icon's visibility follows "ShowTrayIcon".
    virtual void applyTrayOptions() = 0;
    // The status bar's clock and alternative-calendar dates follow their options.
    virtual void applyStatusBarOptions() = 0;
    // Writes every option; false when a settings file could not be written.
    virtual bool saveOptions() = 0;

    // Suppressed dialogs and "don't show this alert again" choices, counted together.
    virtual int suppressedDialogCount() const = 0;
    // Shows them all again and saves at once.
    virtual void restoreSuppressedDialogs() = 0;
};
