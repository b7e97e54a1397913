#pragma once

#include "settings/themecolors.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <QTime>

class QSettings;

// One entry of the launch menu, as the launch settings file stores it.
struct LaunchEntry
{
    QString name;
    QString command;
    bool launchAsProgram = false;
    bool availableAlways = true;
    QString folderName;
    QString prefix;
    QString suffix;
    QString contains;
    bool checkParentValues = false;
    bool dontLaunchOnDblClk = false;
    bool useDefaultIcons = true;
    QString iconFile;
    QStringList showOnMenus;

    bool operator==(const LaunchEntry &other) const = default;
};

// The most entries a settings file's list is read with. The counts and lists
// come from a file anyone may have edited: a count of two billion would keep
// the start busy for hours, where no menu or start-up ever needs more.
inline constexpr int kMaxSettingsListEntries = 1000;
// The recent fonts the Font menu offers.
inline constexpr int kMaxRecentFontEntries = 10;

// Every program-wide option, with its default. The main window holds one record, reads
// it once at start and writes it back whole after any change; consumers read the
// fields, never the settings files.
struct LarkOptions
{
    LarkOptions();

    // Group "Options".
    bool startupMinimized = false;
    bool spellEnabled = true;
    QString spellLanguage = QStringLiteral("en");
    bool showTrayIcon = false;
    bool minimizeToTray = false;
    bool closeToTray = false;
    // Empty: the interface language's short date and time, as dates show elsewhere.
    QString clockFormat;
    QString userName; // the environment's USERNAME (or USER) by default
    bool openLastFile = false;
    bool restoreAllFiles = false;
    int startupMode = 0; // 0 nothing, 1 last file, 2 files open at exit, 3 start-up list
    int folderListWidth = 150;
    QStringList fontMru;
    QString language = QStringLiteral("en");
    QString dateStampFormat = QStringLiteral("yyyy-MM-dd hh:mm");
    QStringList suppressedDialogs;
    bool backupOnClose = true;
    int backupInterval = 0; // minutes; 0 or less: no timer
    int backupKeepCount = 3;
    bool tipFolder = true;
    bool tipFolderType = false;
    bool tipItemCount = true;
    bool tipNotepad = true;
    bool tipFollowCursor = false;
    bool tipCalendar = true;
    // Not an option field of its own: the main window's opacity times 255, 100..255.
    // Loading clamps it; the window sets it before saving.
    int windowAlpha = 255;
    // Always "Arial", "Times New Roman", "Courier New"; not stored.
    QStringList standardFonts;

    // Group "Options-Color".
    QColor holidayColor{0xE8, 0xE8, 0xFF};
    QColor holidayFontColor{0xFF, 0x00, 0x00};
    QColor namedHolidayFontColor{0x00, 0x80, 0x00};
    QColor calColorToday{0xFF, 0xFF, 0x00};
    QColor calColorSelected{0xC0, 0xC0, 0xFF};
    QColor calColorItems{0xFF, 0xFF, 0xC0};
    QColor calColorOutOfMonth{0xE0, 0xE0, 0xE0};
    QColor colorCurrentTime{0xFF, 0x00, 0x00};
    QColor colorAlertIcon{0xC8, 0x3C, 0x3C};
    QColor colorMarkDot{0xFF, 0x99, 0x00};
    QColor colorBusyBar{0x00, 0x80, 0xC0};
    QColor colorHourLine{0xFF, 0x00, 0x80};
    QColor colorHalfHourLine{0x80, 0xC0, 0xC0};
    QColor colorUntimedAppt{0x00, 0x80, 0x00};
    QColor colorLabelSep{0xFF, 0x00, 0x00};
    QColor colorHebrewCal{0x00, 0x00, 0x80};
    QColor colorIslamicCal{0x00, 0x80, 0x00};
    QColor colorJapaneseCal{0x80, 0x00, 0x80};
    QColor colorMonthBar{0x60, 0x60, 0xC0};
    QColor colorSelectBg{0x30, 0x60, 0xC0};
    QColor colorSelectText{0xFF, 0xFF, 0xFF};
    QColor colorDisabledBg{0xEE, 0xEE, 0xEE};
    QColor colorDragBar{0x00, 0x00, 0x00};
    QColor tabColor1{0x00, 0xFF, 0x00};
    QColor tabColor2{0xFF, 0xFF, 0x00};
    QColor tabColor3{0xDB, 0xF4, 0xFD};
    QColor tabColor4{0xFF, 0x00, 0x00};
    // "UiBase", "UiSurface0".."UiSurface2", "UiText", "UiSubtext", "UiTooltip" are these
    // members; the alternate row and editor background are copied in from the two
    // fields below when the theme is applied.
    ThemeColors theme;
    QColor bgCalBg{0xFF, 0xFF, 0xFF};
    QColor bgCalDay{0xE0, 0xFF, 0xFF};
    QColor bgCalTickler{0xFF, 0xFF, 0xE0};
    QColor bgCalWeek{0xFF, 0xFF, 0xFF};
    QColor bgCalMonth{0xFF, 0xFF, 0xFF};
    QColor bgOutline{0xFF, 0xFF, 0xE0};
    QColor bgFolderTree{0xFF, 0xFF, 0xFF};
    QColor bgPhone{0xE0, 0xFF, 0xFF};
    QColor bgPhoneCard{0x00, 0x00, 0xFF};
    QColor bgAltRow{0xDB, 0xF0, 0xDB};
    QColor bgEditor{0xFF, 0xFF, 0xFF};

    // Group "Options-Calendar".
    int holidayMask = 65; // bit 0 Sunday .. bit 6 Saturday
    QString holidayCountry = QStringLiteral("US");
    bool holShowChristian = true;
    bool holShowOrthodox = true;
    bool holShowJewish = true;
    bool holShowIslamic = true;
    bool holShowHindu = true;
    bool holShowBuddhist = true;
    bool holShowChinese = true;
    bool holShowShinto = true;
    bool holShowSikh = true;
    QTime startOfDay{8, 0};
    QTime endOfDay{18, 0};
    bool calShowWeekNumbers = false;
    int calSlotInterval = 60;
    int defaultApptDuration = 60;
    bool calShowDaysLeft = true;
    bool calShowZodiac = false;
    bool calShowChineseCal = false;
    bool calShowChineseZodiac = false;
    bool calShowIslamicCal = false;
    bool calShowJewishCal = false;
    bool calShowJapaneseCal = false;
    int firstDayOfWeek = 1;
    int calSidebarMode = 2;
    double calSplitterRatio = 0.5;

    // Group "Options-PhoneBook".
    bool phoneFormOnRight = true;
    bool phnUseCalendar = false;
    bool calUsePhoneBook = false;
    bool phoneFormVisible = true;
    double phoneSplitterRatio = 0.5;
    bool phnNewPagePerLetter = false;
    bool phnSwapNames = false;
    bool phnBothAddresses = false;
    bool phnLimitLevel = false;
    int phnMaxLevel = 1;
    bool phnSkipHidden = false;
    bool phnPrintIcons = false;
    bool phnSearchFirstName = false;
    bool phnSearchNotes = true;
    bool phnPromptSearch = false;
    bool phnSearchBegins = true;

    // Group "Options-Scripting".
    bool allowScriptProcessLaunch = false;

    // The launch settings file.
    QList<LaunchEntry> launchEntries;
    // The list file's group "StartupFiles": the files start-up mode 3 opens.
    QStringList startupFiles;

    // The five option groups of the main settings file. A missing key gives the
    // default, and so does a value the option cannot take (text where a number
    // belongs, a number out of its range, a mask with unknown bits, a colour
    // that does not read, an unknown language), with one log line naming the
    // key. Saving writes every option, except that a refused value stays in the
    // file as written while the option still holds its default.
    void loadMain(const QSettings &settings);
    void saveMain(QSettings &settings) const;
    // The same load, quiet, naming the refused keys.
    void loadMainChecked(const QSettings &settings, QStringList *refused);
    // The whole launch settings file; entries without a name are dropped.
    void loadLaunchEntries(const QSettings &settings);
    void saveLaunchEntries(QSettings &settings) const;
    // Only the list file's group "StartupFiles"; empty paths are dropped.
    void loadStartupFiles(const QSettings &settings);
    void saveStartupFiles(QSettings &settings) const;

    bool operator==(const LarkOptions &other) const = default;

private:
    // Every key of the main settings file with the value it is written as, in
    // the order of writing.
    QList<QPair<QString, QVariant>> mainEntries(bool topLevelLanguage) const;
};

// The colour under `key`, `defaultColor` when the key is missing. Text that is no
// colour gives an invalid colour.
QColor readColorSetting(const QSettings &settings, const QString &key, const QColor &defaultColor);
