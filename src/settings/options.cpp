#include "settings/options.h"

#include "platform/settingstext.h"

#include <QHash>
#include <QSettings>

#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kOptions = QStringLiteral("Options/");
const QString kColor = QStringLiteral("Options-Color/");
const QString kCalendar = QStringLiteral("Options-Calendar/");
const QString kPhoneBook = QStringLiteral("Options-PhoneBook/");
const QString kScripting = QStringLiteral("Options-Scripting/");
const QString kTimeFormat = QStringLiteral("HH:mm");

// A value as text. An unquoted value with commas comes back from the INI reader as a
// list; join it again so hand-edited files read as they look.
QString textOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString plainText(const QSettings &s, const QString &key, const QString &defaultValue)
{
    return s.contains(key) ? textOf(s.value(key)) : defaultValue;
}

QString quotedText(const QSettings &s, const QString &key, const QString &defaultValue)
{
    return s.contains(key) ? unquotedSettingText(textOf(s.value(key))) : defaultValue;
}

// Keys whose stored text was refused by its check while loading; the option
// then holds its default. Null when the caller does not ask.
using Refusals = QStringList;

void refuse(Refusals *refused, const QString &key)
{
    if (refused)
        refused->append(key);
}

// A number outside [low, high], or text where a number belongs, gives the
// default: a slot length or backup count of 0, or a width of minus a million,
// would break what reads it.
int intValue(const QSettings &s, const QString &key, int defaultValue, Refusals *refused = nullptr,
             int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max())
{
    if (!s.contains(key))
        return defaultValue;
    bool ok = false;
    const int value = textOf(s.value(key)).trimmed().toInt(&ok);
    if (ok && value >= low && value <= high)
        return value;
    refuse(refused, key);
    return defaultValue;
}

// A bit mask with no bit beyond `knownBits`.
int maskValue(const QSettings &s, const QString &key, int defaultValue, int knownBits, Refusals *refused)
{
    const int value = intValue(s, key, defaultValue, refused);
    if (value >= 0 && (value & ~knownBits) == 0)
        return value;
    refuse(refused, key);
    return defaultValue;
}

double doubleValue(const QSettings &s, const QString &key, double defaultValue, Refusals *refused, double low,
                   double high)
{
    if (!s.contains(key))
        return defaultValue;
    bool ok = false;
    const double value = textOf(s.value(key)).trimmed().toDouble(&ok);
    if (ok && std::isfinite(value) && value >= low && value <= high)
        return value;
    refuse(refused, key);
    return defaultValue;
}

QStringList listValue(const QSettings &s, const QString &key)
{
    return textOf(s.value(key)).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QTime timeValue(const QSettings &s, const QString &key, const QTime &defaultValue, Refusals *refused)
{
    if (!s.contains(key))
        return defaultValue;
    const QTime time = QTime::fromString(textOf(s.value(key)).trimmed(), kTimeFormat);
    if (time.isValid())
        return time;
    refuse(refused, key);
    return defaultValue;
}

// A colour in any form the toolkit reads ("#rrggbb", "#rgb", names), as an
// opaque colour; anything else gives the default, since an unreadable colour
// paints black.
QColor colorValue(const QSettings &s, const QString &key, const QColor &defaultColor, Refusals *refused)
{
    if (!s.contains(key))
        return defaultColor;
    const QColor color = readColorSetting(s, key, defaultColor);
    if (color.isValid())
        return QColor(color.red(), color.green(), color.blue());
    refuse(refused, key);
    return defaultColor;
}

// One of the interface languages.
QString languageValue(const QSettings &s, const QString &key, const QString &defaultValue, Refusals *refused)
{
    static const QStringList known = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                      QStringLiteral("fr"), QStringLiteral("pt"), QStringLiteral("uk"),
                                      QStringLiteral("he"), QStringLiteral("cn"), QStringLiteral("jp"),
                                      QStringLiteral("ko")};
    const QString code = plainText(s, key, defaultValue).trimmed();
    if (known.contains(code))
        return code;
    refuse(refused, key);
    return defaultValue;
}

// The language used to live outside any group; a file that still has it
// there keeps it there, and only there.
const QString kTopLevelLanguage = QStringLiteral("Language");

QString ratioText(double value)
{
    return QString::number(value, 'f', 2);
}

// The 45 colours in the order they are read and written.
template<typename Options, typename Color>
QList<QPair<const char *, Color *>> colorFields(Options &o)
{
    return {
        {"HolidayColor", &o.holidayColor},
        {"HolidayFontColor", &o.holidayFontColor},
        {"NamedHolidayFontColor", &o.namedHolidayFontColor},
        {"CalColorToday", &o.calColorToday},
        {"CalColorSelected", &o.calColorSelected},
        {"CalColorItems", &o.calColorItems},
        {"CalColorOutOfMonth", &o.calColorOutOfMonth},
        {"ColorCurrentTime", &o.colorCurrentTime},
        {"ColorAlertIcon", &o.colorAlertIcon},
        {"ColorMarkDot", &o.colorMarkDot},
        {"ColorBusyBar", &o.colorBusyBar},
        {"ColorHourLine", &o.colorHourLine},
        {"ColorHalfHourLine", &o.colorHalfHourLine},
        {"ColorUntimedAppt", &o.colorUntimedAppt},
        {"ColorLabelSep", &o.colorLabelSep},
        {"ColorHebrewCal", &o.colorHebrewCal},
        {"ColorIslamicCal", &o.colorIslamicCal},
        {"ColorJapaneseCal", &o.colorJapaneseCal},
        {"ColorMonthBar", &o.colorMonthBar},
        {"ColorSelectBg", &o.colorSelectBg},
        {"ColorSelectText", &o.colorSelectText},
        {"ColorDisabledBg", &o.colorDisabledBg},
        {"ColorDragBar", &o.colorDragBar},
        {"TabColor1", &o.tabColor1},
        {"TabColor2", &o.tabColor2},
        {"TabColor3", &o.tabColor3},
        {"TabColor4", &o.tabColor4},
        {"UiBase", &o.theme.btnFace},
        {"UiSurface0", &o.theme.surface0},
        {"UiSurface1", &o.theme.surface1},
        {"UiSurface2", &o.theme.surface2},
        {"UiText", &o.theme.text},
        {"UiSubtext", &o.theme.subtext},
        {"UiTooltip", &o.theme.tooltip},
        {"BgCalBg", &o.bgCalBg},
        {"BgCalDay", &o.bgCalDay},
        {"BgCalTickler", &o.bgCalTickler},
        {"BgCalWeek", &o.bgCalWeek},
        {"BgCalMonth", &o.bgCalMonth},
        {"BgOutline", &o.bgOutline},
        {"BgFolderTree", &o.bgFolderTree},
        {"BgPhone", &o.bgPhone},
        {"BgPhoneCard", &o.bgPhoneCard},
        {"BgAltRow", &o.bgAltRow},
        {"BgEditor", &o.bgEditor},
    };
}

// The boolean options of one group, in table order, for the groups made of booleans
// alone or where they can be read together.
template<typename Options, typename Bool>
QList<QPair<const char *, Bool *>> holidayTypeFields(Options &o)
{
    return {
        {"HolShowChristian", &o.holShowChristian}, {"HolShowOrthodox", &o.holShowOrthodox},
        {"HolShowJewish", &o.holShowJewish},       {"HolShowIslamic", &o.holShowIslamic},
        {"HolShowHindu", &o.holShowHindu},         {"HolShowBuddhist", &o.holShowBuddhist},
        {"HolShowChinese", &o.holShowChinese},     {"HolShowShinto", &o.holShowShinto},
        {"HolShowSikh", &o.holShowSikh},
    };
}

} // namespace

QColor readColorSetting(const QSettings &settings, const QString &key, const QColor &defaultColor)
{
    return QColor(textOf(settings.value(key, defaultColor.name(QColor::HexRgb))).trimmed());
}

namespace {
// The login name as the desktop reports it: USERNAME where that is set, else the
// USER of POSIX systems.
QString environmentUserName()
{
    const QString name = qEnvironmentVariable("USERNAME");
    return name.isEmpty() ? qEnvironmentVariable("USER") : name;
}
} // namespace

LarkOptions::LarkOptions()
    : userName(environmentUserName())
    , standardFonts{QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New")}
{
}

namespace {

// The country whose holidays a profile shows until the user picks one.
QString languageHolidayCountry(const QString &language)
{
    static const QHash<QString, QString> countries = {
        {QStringLiteral("de"), QStringLiteral("DE")}, {QStringLiteral("es"), QStringLiteral("ES")},
        {QStringLiteral("fr"), QStringLiteral("FR")}, {QStringLiteral("pt"), QStringLiteral("BR")},
        {QStringLiteral("uk"), QStringLiteral("UA")}, {QStringLiteral("he"), QStringLiteral("IL")},
        {QStringLiteral("cn"), QStringLiteral("CN")}, {QStringLiteral("jp"), QStringLiteral("JP")},
        {QStringLiteral("ko"), QStringLiteral("KR")},
    };
    return countries.value(language, QStringLiteral("US"));
}

// The spelling dictionary of a language, "off" for a language the program has none for.
QString languageSpellDictionary(const QString &language)
{
    static const QStringList withDictionary = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                               QStringLiteral("fr")};
    return withDictionary.contains(language) ? language : QStringLiteral("off");
}

} // namespace

void LarkOptions::loadMain(const QSettings &s)
{
    QStringList refused;
    loadMainChecked(s, &refused);
    for (const QString &key : std::as_const(refused))
        qWarning("[options] %s: \"%s\" is not a value this option can take; its default is used",
                 qUtf8Printable(key), qUtf8Printable(textOf(s.value(key))));
}

void LarkOptions::loadMainChecked(const QSettings &s, QStringList *refused)
{
    const LarkOptions d;
    const auto b = [&s](const QString &group, const char *key, bool def) {
        return readBoolSetting(s, group + QLatin1String(key), def);
    };
    const auto k = [](const QString &group, const char *key) { return group + QLatin1String(key); };

    startupMinimized = b(kOptions, "StartupMinimized", d.startupMinimized);
    spellEnabled = b(kOptions, "SpellEnabled", d.spellEnabled);
    spellLanguage = quotedText(s, k(kOptions, "SpellLanguage"), d.spellLanguage);
    if (spellLanguage.isEmpty())
        spellLanguage = QStringLiteral("en");
    showTrayIcon = b(kOptions, "ShowTrayIcon", d.showTrayIcon);
    minimizeToTray = b(kOptions, "MinimizeToTray", d.minimizeToTray);
    closeToTray = b(kOptions, "CloseToTray", d.closeToTray);
    clockFormat = quotedText(s, k(kOptions, "ClockFormat"), d.clockFormat);
    userName = plainText(s, k(kOptions, "UserName"), d.userName);
    openLastFile = b(kOptions, "OpenLastFile", d.openLastFile);
    restoreAllFiles = b(kOptions, "RestoreAllFiles", d.restoreAllFiles);
    if (s.contains(k(kOptions, "StartupMode")))
        startupMode = intValue(s, k(kOptions, "StartupMode"), 0, refused, 0, 3);
    else
        startupMode = (openLastFile && restoreAllFiles) ? 2 : (openLastFile ? 1 : 0);
    folderListWidth = intValue(s, k(kOptions, "FolderListWidth"), d.folderListWidth, refused, 0, 10000);
    standardFonts = d.standardFonts;
    fontMru = listValue(s, k(kOptions, "FontMru")).mid(0, kMaxRecentFontEntries);
    language = s.contains(kTopLevelLanguage) ? languageValue(s, kTopLevelLanguage, d.language, refused)
                                             : languageValue(s, k(kOptions, "Language"), d.language, refused);
    dateStampFormat = plainText(s, k(kOptions, "DateStampFormat"), d.dateStampFormat);
    suppressedDialogs = listValue(s, k(kOptions, "SuppressedDialogs"));
    backupOnClose = b(kOptions, "BackupOnClose", d.backupOnClose);
    // 0 or less is no timer; more than two hours is past what the editor offers,
    // and far past it the timer's milliseconds would not fit.
    backupInterval = intValue(s, k(kOptions, "BackupInterval"), d.backupInterval, refused,
                              std::numeric_limits<int>::min(), 120);
    // At least one; above the editor's 20 it still works, and the editor clamps it.
    backupKeepCount = intValue(s, k(kOptions, "BackupKeepCount"), d.backupKeepCount, refused, 1, 999);
    tipFolder = b(kOptions, "TipFolder", d.tipFolder);
    tipFolderType = b(kOptions, "TipFolderType", d.tipFolderType);
    tipItemCount = b(kOptions, "TipItemCount", d.tipItemCount);
    tipNotepad = b(kOptions, "TipNotepad", d.tipNotepad);
    tipFollowCursor = b(kOptions, "TipFollowCursor", d.tipFollowCursor);
    tipCalendar = b(kOptions, "TipCalendar", d.tipCalendar);
    windowAlpha = qBound(100, intValue(s, k(kOptions, "WindowAlpha"), d.windowAlpha, refused), 255);

    const auto defaults = colorFields<const LarkOptions, const QColor>(d);
    const auto fields = colorFields<LarkOptions, QColor>(*this);
    for (int i = 0; i < fields.size(); ++i)
        *fields[i].second = colorValue(s, k(kColor, fields[i].first), *defaults[i].second, refused);

    holidayMask = maskValue(s, k(kCalendar, "HolidayMask"), d.holidayMask, 0x7f, refused);
    holidayCountry = plainText(s, k(kCalendar, "HolidayCountry"), d.holidayCountry).toUpper();
    // Until the user picks them, the holidays are those of the interface
    // language's country, and spelling is checked in that language where a
    // dictionary exists for it and not at all where none does: Japanese text
    // would otherwise be underlined word by word as misspelt English.
    if (!s.contains(k(kCalendar, "HolidayCountry")))
        holidayCountry = languageHolidayCountry(language);
    if (!s.contains(k(kOptions, "SpellLanguage")))
        spellLanguage = languageSpellDictionary(language);
    for (const auto &[key, field] : holidayTypeFields<LarkOptions, bool>(*this))
        *field = b(kCalendar, key, true);
    startOfDay = timeValue(s, k(kCalendar, "StartOfDay"), d.startOfDay, refused);
    endOfDay = timeValue(s, k(kCalendar, "EndOfDay"), d.endOfDay, refused);
    calShowWeekNumbers = b(kCalendar, "CalShowWeekNumbers", d.calShowWeekNumbers);
    // Minutes of a day; the calendar takes the nearest length it offers.
    calSlotInterval = intValue(s, k(kCalendar, "CalSlotInterval"), d.calSlotInterval, refused, 1, 24 * 60);
    // 0 or less is taken as the default length where it is used; longer than a
    // day is no appointment length.
    defaultApptDuration = intValue(s, k(kCalendar, "DefaultApptDuration"), d.defaultApptDuration, refused,
                                   std::numeric_limits<int>::min(), 24 * 60);
    calShowDaysLeft = b(kCalendar, "CalShowDaysLeft", d.calShowDaysLeft);
    calShowZodiac = b(kCalendar, "CalShowZodiac", d.calShowZodiac);
    calShowChineseCal = b(kCalendar, "CalShowChineseCal", d.calShowChineseCal);
    calShowChineseZodiac = b(kCalendar, "CalShowChineseZodiac", d.calShowChineseZodiac);
    calShowIslamicCal = b(kCalendar, "CalShowIslamicCal", d.calShowIslamicCal);
    calShowJewishCal = b(kCalendar, "CalShowJewishCal", d.calShowJewishCal);
    calShowJapaneseCal = b(kCalendar, "CalShowJapaneseCal", d.calShowJapaneseCal);
    firstDayOfWeek = intValue(s, k(kCalendar, "FirstDayOfWeek"), d.firstDayOfWeek, refused, 0, 6);
    calSidebarMode = intValue(s, k(kCalendar, "CalSidebarMode"), d.calSidebarMode, refused, 0, 4);
    calSplitterRatio = doubleValue(s, k(kCalendar, "CalSplitterRatio"), d.calSplitterRatio, refused, 0.0, 1.0);

    phoneFormOnRight = b(kPhoneBook, "PhoneFormOnRight", d.phoneFormOnRight);
    phnUseCalendar = b(kPhoneBook, "PhnUseCalendar", d.phnUseCalendar);
    calUsePhoneBook = b(kPhoneBook, "CalUsePhoneBook", d.calUsePhoneBook);
    phoneFormVisible = b(kPhoneBook, "PhoneFormVisible", d.phoneFormVisible);
    phoneSplitterRatio = doubleValue(s, k(kPhoneBook, "PhoneSplitterRatio"), d.phoneSplitterRatio, refused, 0.0, 1.0);
    phnNewPagePerLetter = b(kPhoneBook, "PhnNewPagePerLetter", d.phnNewPagePerLetter);
    phnSwapNames = b(kPhoneBook, "PhnSwapNames", d.phnSwapNames);
    phnBothAddresses = b(kPhoneBook, "PhnBothAddresses", d.phnBothAddresses);
    phnLimitLevel = b(kPhoneBook, "PhnLimitLevel", d.phnLimitLevel);
    phnMaxLevel = intValue(s, k(kPhoneBook, "PhnMaxLevel"), d.phnMaxLevel, refused, 1, 255);
    phnSkipHidden = b(kPhoneBook, "PhnSkipHidden", d.phnSkipHidden);
    phnPrintIcons = b(kPhoneBook, "PhnPrintIcons", d.phnPrintIcons);
    phnSearchFirstName = b(kPhoneBook, "PhnSearchFirstName", d.phnSearchFirstName);
    phnSearchNotes = b(kPhoneBook, "PhnSearchNotes", d.phnSearchNotes);
    phnPromptSearch = b(kPhoneBook, "PhnPromptSearch", d.phnPromptSearch);
    phnSearchBegins = b(kPhoneBook, "PhnSearchBegins", d.phnSearchBegins);

    allowScriptProcessLaunch = b(kScripting, "AllowScriptProcessLaunch", d.allowScriptProcessLaunch);
}

QList<QPair<QString, QVariant>> LarkOptions::mainEntries(bool topLevelLanguage) const
{
    QList<QPair<QString, QVariant>> entries;
    const auto b = [&entries](const QString &group, const char *key, bool value) {
        entries.append({group + QLatin1String(key), boolSettingText(value)});
    };
    const auto v = [&entries](const QString &group, const char *key, const QVariant &value) {
        entries.append({group + QLatin1String(key), value});
    };
    const auto comma = QLatin1Char(',');

    b(kOptions, "StartupMinimized", startupMinimized);
    b(kOptions, "SpellEnabled", spellEnabled);
    v(kOptions, "SpellLanguage", quotedSettingText(spellLanguage));
    b(kOptions, "ShowTrayIcon", showTrayIcon);
    b(kOptions, "MinimizeToTray", minimizeToTray);
    b(kOptions, "CloseToTray", closeToTray);
    v(kOptions, "ClockFormat", quotedSettingText(clockFormat));
    v(kOptions, "UserName", userName);
    b(kOptions, "OpenLastFile", openLastFile);
    b(kOptions, "RestoreAllFiles", restoreAllFiles);
    v(kOptions, "StartupMode", startupMode);
    v(kOptions, "FolderListWidth", folderListWidth);
    v(kOptions, "FontMru", fontMru.join(comma));
    if (topLevelLanguage)
        entries.append({kTopLevelLanguage, language});
    else
        v(kOptions, "Language", language);
    v(kOptions, "DateStampFormat", dateStampFormat);
    v(kOptions, "SuppressedDialogs", suppressedDialogs.join(comma));
    b(kOptions, "BackupOnClose", backupOnClose);
    v(kOptions, "BackupInterval", backupInterval);
    v(kOptions, "BackupKeepCount", backupKeepCount);
    b(kOptions, "TipFolder", tipFolder);
    b(kOptions, "TipFolderType", tipFolderType);
    b(kOptions, "TipItemCount", tipItemCount);
    b(kOptions, "TipNotepad", tipNotepad);
    b(kOptions, "TipFollowCursor", tipFollowCursor);
    b(kOptions, "TipCalendar", tipCalendar);
    v(kOptions, "WindowAlpha", windowAlpha);

    for (const auto &[key, color] : colorFields<const LarkOptions, const QColor>(*this))
        v(kColor, key, color->name(QColor::HexRgb));

    v(kCalendar, "HolidayMask", holidayMask);
    v(kCalendar, "HolidayCountry", holidayCountry);
    for (const auto &[key, field] : holidayTypeFields<const LarkOptions, const bool>(*this))
        b(kCalendar, key, *field);
    v(kCalendar, "StartOfDay", startOfDay.toString(kTimeFormat));
    v(kCalendar, "EndOfDay", endOfDay.toString(kTimeFormat));
    b(kCalendar, "CalShowWeekNumbers", calShowWeekNumbers);
    v(kCalendar, "CalSlotInterval", calSlotInterval);
    v(kCalendar, "DefaultApptDuration", defaultApptDuration);
    b(kCalendar, "CalShowDaysLeft", calShowDaysLeft);
    b(kCalendar, "CalShowZodiac", calShowZodiac);
    b(kCalendar, "CalShowChineseCal", calShowChineseCal);
    b(kCalendar, "CalShowChineseZodiac", calShowChineseZodiac);
    b(kCalendar, "CalShowIslamicCal", calShowIslamicCal);
    b(kCalendar, "CalShowJewishCal", calShowJewishCal);
    b(kCalendar, "CalShowJapaneseCal", calShowJapaneseCal);
    v(kCalendar, "FirstDayOfWeek", firstDayOfWeek);
    v(kCalendar, "CalSidebarMode", calSidebarMode);
    v(kCalendar, "CalSplitterRatio", ratioText(calSplitterRatio));

    b(kPhoneBook, "PhoneFormOnRight", phoneFormOnRight);
    b(kPhoneBook, "PhnUseCalendar", phnUseCalendar);
    b(kPhoneBook, "CalUsePhoneBook", calUsePhoneBook);
    b(kPhoneBook, "PhoneFormVisible", phoneFormVisible);
    v(kPhoneBook, "PhoneSplitterRatio", ratioText(phoneSplitterRatio));
    b(kPhoneBook, "PhnNewPagePerLetter", phnNewPagePerLetter);
    b(kPhoneBook, "PhnSwapNames", phnSwapNames);
    b(kPhoneBook, "PhnBothAddresses", phnBothAddresses);
    b(kPhoneBook, "PhnLimitLevel", phnLimitLevel);
    v(kPhoneBook, "PhnMaxLevel", phnMaxLevel);
    b(kPhoneBook, "PhnSkipHidden", phnSkipHidden);
    b(kPhoneBook, "PhnPrintIcons", phnPrintIcons);
    b(kPhoneBook, "PhnSearchFirstName", phnSearchFirstName);
    b(kPhoneBook, "PhnSearchNotes", phnSearchNotes);
    b(kPhoneBook, "PhnPromptSearch", phnPromptSearch);
    b(kPhoneBook, "PhnSearchBegins", phnSearchBegins);

    b(kScripting, "AllowScriptProcessLaunch", allowScriptProcessLaunch);
    return entries;
}

void LarkOptions::saveMain(QSettings &s) const
{
    // A value the user wrote that loading refused stays in the file as written
    // while the option still holds what loading made of it: the program does
    // not tidy a hand-edited file behind the user's back.
    QStringList refused;
    LarkOptions stored;
    stored.loadMainChecked(s, &refused);
    // The language keeps the one key the file has for it.
    const bool topLevelLanguage = s.contains(kTopLevelLanguage);
    if (topLevelLanguage)
        s.remove(kOptions + QStringLiteral("Language"));
    const QList<QPair<QString, QVariant>> mine = mainEntries(topLevelLanguage);
    const QList<QPair<QString, QVariant>> theirs = stored.mainEntries(topLevelLanguage);
    for (qsizetype i = 0; i < mine.size(); ++i) {
        const auto &[key, value] = mine.at(i);
        if (refused.contains(key) && value == theirs.at(i).second)
            continue;
        s.setValue(key, value);
    }
}

void LarkOptions::loadLaunchEntries(const QSettings &s)
{
    launchEntries.clear();
    const int count = std::min(intValue(s, QStringLiteral("LaunchCount"), 0), kMaxSettingsListEntries);
    for (int i = 0; i < count; ++i) {
        const QString g = QStringLiteral("Launch%1/").arg(i);
        const auto text = [&](const char *key) { return quotedText(s, g + QLatin1String(key), QString()); };
        const auto flag = [&](const char *key, bool def) { return readBoolSetting(s, g + QLatin1String(key), def); };
        LaunchEntry e;
        e.name = text("Name");
        e.command = text("Command");
        e.launchAsProgram = flag("LaunchAsProgram", false);
        e.availableAlways = flag("AvailableAlways", true);
        e.folderName = text("FolderName");
        e.prefix = text("Prefix");
        e.suffix = text("Suffix");
        e.contains = text("Contains");
        e.checkParentValues = flag("CheckParentValues", false);
        e.dontLaunchOnDblClk = flag("DontLaunchOnDblClk", false);
        e.useDefaultIcons = flag("UseDefaultIcons", true);
        e.iconFile = text("IconFile");
        e.showOnMenus = listValue(s, g + QStringLiteral("ShowOnMenus"));
        if (!e.name.isEmpty())
            launchEntries.append(e);
    }
}

void LarkOptions::saveLaunchEntries(QSettings &s) const
{
    s.clear();
    s.setValue(QStringLiteral("LaunchCount"), int(launchEntries.size()));
    for (int i = 0; i < launchEntries.size(); ++i) {
        const LaunchEntry &e = launchEntries.at(i);
        s.beginGroup(QStringLiteral("Launch%1").arg(i));
        s.setValue(QStringLiteral("Name"), quotedSettingText(e.name));
        s.setValue(QStringLiteral("Command"), quotedSettingText(e.command));
        s.setValue(QStringLiteral("LaunchAsProgram"), boolSettingText(e.launchAsProgram));
        s.setValue(QStringLiteral("AvailableAlways"), boolSettingText(e.availableAlways));
        s.setValue(QStringLiteral("FolderName"), quotedSettingText(e.folderName));
        s.setValue(QStringLiteral("Prefix"), quotedSettingText(e.prefix));
        s.setValue(QStringLiteral("Suffix"), quotedSettingText(e.suffix));
        s.setValue(QStringLiteral("Contains"), quotedSettingText(e.contains));
        s.setValue(QStringLiteral("CheckParentValues"), boolSettingText(e.checkParentValues));
        s.setValue(QStringLiteral("DontLaunchOnDblClk"), boolSettingText(e.dontLaunchOnDblClk));
        s.setValue(QStringLiteral("UseDefaultIcons"), boolSettingText(e.useDefaultIcons));
        s.setValue(QStringLiteral("IconFile"), quotedSettingText(e.iconFile));
        s.setValue(QStringLiteral("ShowOnMenus"), e.showOnMenus.join(QLatin1Char(',')));
        s.endGroup();
    }
}

void LarkOptions::loadStartupFiles(const QSettings &s)
{
    startupFiles.clear();
    const int count = std::min(intValue(s, QStringLiteral("StartupFiles/Count"), 0), kMaxSettingsListEntries);
    for (int i = 1; i <= count; ++i) {
        const QString path = quotedText(s, QStringLiteral("StartupFiles/File%1").arg(i), QString());
        if (!path.isEmpty())
            startupFiles.append(path);
    }
}

void LarkOptions::saveStartupFiles(QSettings &s) const
{
    s.beginGroup(QStringLiteral("StartupFiles"));
    s.remove(QString());
    s.setValue(QStringLiteral("Count"), int(startupFiles.size()));
    for (int i = 0; i < startupFiles.size(); ++i)
        s.setValue(QStringLiteral("File%1").arg(i + 1), quotedSettingText(startupFiles.at(i)));
    s.endGroup();
}
