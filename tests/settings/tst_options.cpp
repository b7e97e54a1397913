/*
 * Runs LarkOptions against small INI files in both directions: what its load methods make of a
 * given text, and what its save methods leave on disk. Tests of loading put raw bytes in a file
 * and compare the loaded fields; tests of saving open the file again and compare the stored text
 * or the options loaded from it. Main options, launch entries and start-up files have separate
 * load and save methods, so a full round trip calls all three pairs. QSettings objects that save
 * live in inner blocks, since their destructor writes the file the next step reads.
 */
#include "settings/options.h"

#include <QFile>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The options store: what a settings file with missing, hand-edited or wrong values
// loads as, and the text each option is written back in.
class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void missingKeysWriteEveryDefault_data();
    void missingKeysWriteEveryDefault();
    void missingKeysLoadDefaults();
    void userNameFallsBackToPosixLogin();
    void saveAndLoadKeepEveryValue();
    void wrongValuesGiveDefaults_data();
    void wrongValuesGiveDefaults();
    void startupModeFromLegacyKeys_data();
    void startupModeFromLegacyKeys();
    void windowAlphaIsClamped_data();
    void windowAlphaIsClamped();
    void textForms_data();
    void textForms();
    void handWrittenBooleans_data();
    void handWrittenBooleans();
    void fontListDropsEmptyParts();
    void hostileListSizesAreCapped_data();
    void hostileListSizesAreCapped();
    void unparsableColourKeepsItsDefault();
    void refusedValueStaysAsWritten();
    void languageKeepsItsOneKey_data();
    void languageKeepsItsOneKey();
    void newProfileFollowsTheLanguage_data();
    void newProfileFollowsTheLanguage();
    void launchEntriesWithoutNameAreDropped();
    void launchTextsReadBackUnchanged_data();
    void launchTextsReadBackUnchanged();
    void handWrittenLaunchEntry();
    void emptyLaunchListLeavesOnlyTheCount();
    void startupFilesReplaceOnlyTheirGroup();

private:
    // Full path of a file in the current test's folder. It needs init() to have run, so
    // initTestCase(), which comes earlier, cannot use it.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void writeRaw(const QString &name, const QByteArray &content);
    LarkOptions loadMainFrom(const QString &name);

    // Replaced before each test function and each data row, which deletes the previous folder with
    // its files, so fixed names such as launch.ini do not clash. It is a pointer because a
    // QTemporaryDir cannot be assigned anew and its folder lives as long as the object.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {
// An entry with all fields but the name at their defaults. The name is needed because loading
// drops entries without one.
LaunchEntry namedEntry(const QString &name)
{
    LaunchEntry entry;
    entry.name = name;
    return entry;
}
} // namespace

void TestOptions::initTestCase()
{
    // The default user name comes from the environment. A fixed value lets the tests expect
    // "tester" whatever account runs them, and it has to be set before a LarkOptions is built.
    qputenv("USERNAME", "tester");
}

// When a QVERIFY fails in init(), Qt Test does not run the test function that was to follow, so no
// test goes on without a folder.
void TestOptions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Takes the exact bytes of the file, where QSettings would add its own quoting and escapes. Tests
// can thus present text as a person may have typed it, such as a value without quotes or a broken
// number. The file is closed when the function returns, before anything opens it to read.
void TestOptions::writeRaw(const QString &name, const QByteArray &content)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Loads through a const QSettings, so loading cannot change the file. A name that was never
// written is fine: QSettings treats a missing file as an empty one, and the options get their
// defaults.
LarkOptions TestOptions::loadMainFrom(const QString &name)
{
    const QSettings settings(path(name), QSettings::IniFormat);
    LarkOptions options;
    options.loadMain(settings);
    return options;
}

// Each row gives a key and the text its default is stored as. Changing a default in LarkOptions
// means changing its row here, and a new saved option needs a new row, since keys without one are
// not checked.
void TestOptions::missingKeysWriteEveryDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Options/StartupMinimized") << QStringLiteral("Options/StartupMinimized") << QStringLiteral("0");
    QTest::newRow("Options/SpellEnabled") << QStringLiteral("Options/SpellEnabled") << QStringLiteral("1");
    // The quotes are part of the stored value: saving wraps this text and the clock format in a
    // pair of quotes, and loading takes them off again. A plain en here would mean that the
    // wrapper was lost.
    QTest::newRow("Options/SpellLanguage") << QStringLiteral("Options/SpellLanguage") << QStringLiteral("\"en\"");
    QTest::newRow("Options/ShowTrayIcon") << QStringLiteral("Options/ShowTrayIcon") << QStringLiteral("0");
    QTest::newRow("Options/MinimizeToTray") << QStringLiteral("Options/MinimizeToTray") << QStringLiteral("0");
    QTest::newRow("Options/CloseToTray") << QStringLiteral("Options/CloseToTray") << QStringLiteral("0");
    // An empty format still gets its two quotes, so the stored text is two characters long and not
    // empty.
    QTest::newRow("Options/ClockFormat") << QStringLiteral("Options/ClockFormat") << QStringLiteral("\"\"");
    // The value set by initTestCase(). Unlike the spelling language and the clock format, it is
    // stored without added quotes.
    QTest::newRow("Options/UserName") << QStringLiteral("Options/UserName") << QStringLiteral("tester");
    QTest::newRow("Options/OpenLastFile") << QStringLiteral("Options/OpenLastFile") << QStringLiteral("0");
    QTest::newRow("Options/RestoreAllFiles") << QStringLiteral("Options/RestoreAllFiles") << QStringLiteral("0");
    QTest::newRow("Options/StartupMode") << QStringLiteral("Options/StartupMode") << QStringLiteral("0");
    QTest::newRow("Options/FolderListWidth") << QStringLiteral("Options/FolderListWidth") << QStringLiteral("150");
    // An empty list reads back as an empty text, but its key must still be in the file.
    QTest::newRow("Options/FontMru") << QStringLiteral("Options/FontMru") << QStringLiteral("");
    QTest::newRow("Options/Language") << QStringLiteral("Options/Language") << QStringLiteral("en");
    QTest::newRow("Options/DateStampFormat") << QStringLiteral("Options/DateStampFormat") << QStringLiteral("yyyy-MM-dd hh:mm");
    QTest::newRow("Options/SuppressedDialogs") << QStringLiteral("Options/SuppressedDialogs") << QStringLiteral("");
    QTest::newRow("Options/BackupOnClose") << QStringLiteral("Options/BackupOnClose") << QStringLiteral("1");
    QTest::newRow("Options/BackupInterval") << QStringLiteral("Options/BackupInterval") << QStringLiteral("0");
    QTest::newRow("Options/BackupKeepCount") << QStringLiteral("Options/BackupKeepCount") << QStringLiteral("3");
    QTest::newRow("Options/TipFolder") << QStringLiteral("Options/TipFolder") << QStringLiteral("1");
    QTest::newRow("Options/TipFolderType") << QStringLiteral("Options/TipFolderType") << QStringLiteral("0");
    QTest::newRow("Options/TipItemCount") << QStringLiteral("Options/TipItemCount") << QStringLiteral("1");
    QTest::newRow("Options/TipNotepad") << QStringLiteral("Options/TipNotepad") << QStringLiteral("1");
    QTest::newRow("Options/TipFollowCursor") << QStringLiteral("Options/TipFollowCursor") << QStringLiteral("0");
    QTest::newRow("Options/TipCalendar") << QStringLiteral("Options/TipCalendar") << QStringLiteral("1");
    QTest::newRow("Options/WindowAlpha") << QStringLiteral("Options/WindowAlpha") << QStringLiteral("255");
    // Colours are compared as text, so they must be stored as # and six lower-case hex digits. The
    // default bgAltRow of 219, 240, 219 becomes #dbf0db, as 219 is 13 * 16 + 11 and 240 is 15 *
    // 16.
    QTest::newRow("Options-Color/HolidayColor") << QStringLiteral("Options-Color/HolidayColor") << QStringLiteral("#e8e8ff");
    QTest::newRow("Options-Color/TabColor1") << QStringLiteral("Options-Color/TabColor1") << QStringLiteral("#00ff00");
    QTest::newRow("Options-Color/HolidayFontColor") << QStringLiteral("Options-Color/HolidayFontColor") << QStringLiteral("#ff0000");
    QTest::newRow("Options-Color/TabColor2") << QStringLiteral("Options-Color/TabColor2") << QStringLiteral("#ffff00");
    QTest::newRow("Options-Color/NamedHolidayFontColor") << QStringLiteral("Options-Color/NamedHolidayFontColor") << QStringLiteral("#008000");
    QTest::newRow("Options-Color/TabColor3") << QStringLiteral("Options-Color/TabColor3") << QStringLiteral("#dbf4fd");
    QTest::newRow("Options-Color/CalColorToday") << QStringLiteral("Options-Color/CalColorToday") << QStringLiteral("#ffff00");
    QTest::newRow("Options-Color/TabColor4") << QStringLiteral("Options-Color/TabColor4") << QStringLiteral("#ff0000");
    QTest::newRow("Options-Color/CalColorSelected") << QStringLiteral("Options-Color/CalColorSelected") << QStringLiteral("#c0c0ff");
    // In memory this colour is theme.btnFace; the wrong-value test reads it there under the name
    // uiBase.
    QTest::newRow("Options-Color/UiBase") << QStringLiteral("Options-Color/UiBase") << QStringLiteral("#f0f0f0");
    QTest::newRow("Options-Color/CalColorItems") << QStringLiteral("Options-Color/CalColorItems") << QStringLiteral("#ffffc0");
    QTest::newRow("Options-Color/UiSurface0") << QStringLiteral("Options-Color/UiSurface0") << QStringLiteral("#c0c0c0");
    QTest::newRow("Options-Color/CalColorOutOfMonth") << QStringLiteral("Options-Color/CalColorOutOfMonth") << QStringLiteral("#e0e0e0");
    QTest::newRow("Options-Color/UiSurface1") << QStringLiteral("Options-Color/UiSurface1") << QStringLiteral("#b8b8b8");
    QTest::newRow("Options-Color/ColorCurrentTime") << QStringLiteral("Options-Color/ColorCurrentTime") << QStringLiteral("#ff0000");
    QTest::newRow("Options-Color/UiSurface2") << QStringLiteral("Options-Color/UiSurface2") << QStringLiteral("#0078d7");
    QTest::newRow("Options-Color/ColorAlertIcon") << QStringLiteral("Options-Color/ColorAlertIcon") << QStringLiteral("#c83c3c");
    QTest::newRow("Options-Color/UiText") << QStringLiteral("Options-Color/UiText") << QStringLiteral("#000000");
    QTest::newRow("Options-Color/ColorMarkDot") << QStringLiteral("Options-Color/ColorMarkDot") << QStringLiteral("#ff9900");
    QTest::newRow("Options-Color/UiSubtext") << QStringLiteral("Options-Color/UiSubtext") << QStringLiteral("#606060");
    QTest::newRow("Options-Color/ColorBusyBar") << QStringLiteral("Options-Color/ColorBusyBar") << QStringLiteral("#0080c0");
    QTest::newRow("Options-Color/UiTooltip") << QStringLiteral("Options-Color/UiTooltip") << QStringLiteral("#ffffe1");
    QTest::newRow("Options-Color/ColorHourLine") << QStringLiteral("Options-Color/ColorHourLine") << QStringLiteral("#ff0080");
    QTest::newRow("Options-Color/BgCalBg") << QStringLiteral("Options-Color/BgCalBg") << QStringLiteral("#ffffff");
    QTest::newRow("Options-Color/ColorHalfHourLine") << QStringLiteral("Options-Color/ColorHalfHourLine") << QStringLiteral("#80c0c0");
    QTest::newRow("Options-Color/BgCalDay") << QStringLiteral("Options-Color/BgCalDay") << QStringLiteral("#e0ffff");
    QTest::newRow("Options-Color/ColorUntimedAppt") << QStringLiteral("Options-Color/ColorUntimedAppt") << QStringLiteral("#008000");
    QTest::newRow("Options-Color/BgCalTickler") << QStringLiteral("Options-Color/BgCalTickler") << QStringLiteral("#ffffe0");
    QTest::newRow("Options-Color/ColorLabelSep") << QStringLiteral("Options-Color/ColorLabelSep") << QStringLiteral("#ff0000");
    QTest::newRow("Options-Color/BgCalWeek") << QStringLiteral("Options-Color/BgCalWeek") << QStringLiteral("#ffffff");
    QTest::newRow("Options-Color/ColorHebrewCal") << QStringLiteral("Options-Color/ColorHebrewCal") << QStringLiteral("#000080");
    QTest::newRow("Options-Color/BgCalMonth") << QStringLiteral("Options-Color/BgCalMonth") << QStringLiteral("#ffffff");
    QTest::newRow("Options-Color/ColorIslamicCal") << QStringLiteral("Options-Color/ColorIslamicCal") << QStringLiteral("#008000");
    QTest::newRow("Options-Color/BgOutline") << QStringLiteral("Options-Color/BgOutline") << QStringLiteral("#ffffe0");
    QTest::newRow("Options-Color/ColorJapaneseCal") << QStringLiteral("Options-Color/ColorJapaneseCal") << QStringLiteral("#800080");
    QTest::newRow("Options-Color/BgFolderTree") << QStringLiteral("Options-Color/BgFolderTree") << QStringLiteral("#ffffff");
    QTest::newRow("Options-Color/ColorMonthBar") << QStringLiteral("Options-Color/ColorMonthBar") << QStringLiteral("#6060c0");
    QTest::newRow("Options-Color/BgPhone") << QStringLiteral("Options-Color/BgPhone") << QStringLiteral("#e0ffff");
    QTest::newRow("Options-Color/ColorSelectBg") << QStringLiteral("Options-Color/ColorSelectBg") << QStringLiteral("#3060c0");
    QTest::newRow("Options-Color/BgPhoneCard") << QStringLiteral("Options-Color/BgPhoneCard") << QStringLiteral("#0000ff");
    QTest::newRow("Options-Color/ColorSelectText") << QStringLiteral("Options-Color/ColorSelectText") << QStringLiteral("#ffffff");
    QTest::newRow("Options-Color/BgAltRow") << QStringLiteral("Options-Color/BgAltRow") << QStringLiteral("#dbf0db");
    QTest::newRow("Options-Color/ColorDisabledBg") << QStringLiteral("Options-Color/ColorDisabledBg") << QStringLiteral("#eeeeee");
    QTest::newRow("Options-Color/BgEditor") << QStringLiteral("Options-Color/BgEditor") << QStringLiteral("#ffffff");
    QTest::newRow("Options-Color/ColorDragBar") << QStringLiteral("Options-Color/ColorDragBar") << QStringLiteral("#000000");
    // 65 is 64 + 1, so the default sets bits 0 and 6 of the seven that a mask of all days (127)
    // uses.
    QTest::newRow("Options-Calendar/HolidayMask") << QStringLiteral("Options-Calendar/HolidayMask") << QStringLiteral("65");
    QTest::newRow("Options-Calendar/HolidayCountry") << QStringLiteral("Options-Calendar/HolidayCountry") << QStringLiteral("US");
    QTest::newRow("Options-Calendar/HolShowChristian") << QStringLiteral("Options-Calendar/HolShowChristian") << QStringLiteral("1");
    QTest::newRow("Options-Calendar/HolShowOrthodox") << QStringLiteral("Options-Calendar/HolShowOrthodox") << QStringLiteral("1");
    QTest::newRow("Options-Calendar/HolShowJewish") << QStringLiteral("Options-Calendar/HolShowJewish") << QStringLiteral("1");
    QTest::newRow("Options-Calendar/HolShowIslamic") << QStringLiteral("Options-Calendar/HolShowIslamic") << QStringLiteral("1");
    QTest::newRow("Options-Calendar/HolShowHindu") << QStringLiteral("Options-Calendar/HolShowHindu") << QStringLiteral("1");
    QTest::newRow("Options-Calendar/HolShowBuddhist") << QStringLiteral("Options-Calendar/HolShowBuddhist") << QStringLiteral("1");
    QTest::newRow("Options-Calendar/HolShowChinese") << QStringLiteral("Options-Calendar/HolShowChinese") << QStringLiteral("1");
    QTest::newRow("Options-Calendar/HolShowShinto") << QStringLiteral("Options-Calendar/HolShowShinto") << QStringLiteral("1");
    QTest::newRow("Options-Calendar/HolShowSikh") << QStringLiteral("Options-Calendar/HolShowSikh") << QStringLiteral("1");
    // Times are stored as hours and minutes with two digits each, so 8:00 becomes 08:00.
    QTest::newRow("Options-Calendar/StartOfDay") << QStringLiteral("Options-Calendar/StartOfDay") << QStringLiteral("08:00");
    QTest::newRow("Options-Calendar/EndOfDay") << QStringLiteral("Options-Calendar/EndOfDay") << QStringLiteral("18:00");
    QTest::newRow("Options-Calendar/CalShowWeekNumbers") << QStringLiteral("Options-Calendar/CalShowWeekNumbers") << QStringLiteral("0");
    QTest::newRow("Options-Calendar/CalSlotInterval") << QStringLiteral("Options-Calendar/CalSlotInterval") << QStringLiteral("60");
    QTest::newRow("Options-Calendar/DefaultApptDuration") << QStringLiteral("Options-Calendar/DefaultApptDuration") << QStringLiteral("60");
    QTest::newRow("Options-Calendar/CalShowDaysLeft") << QStringLiteral("Options-Calendar/CalShowDaysLeft") << QStringLiteral("1");
    QTest::newRow("Options-Calendar/CalShowZodiac") << QStringLiteral("Options-Calendar/CalShowZodiac") << QStringLiteral("0");
    QTest::newRow("Options-Calendar/CalShowChineseCal") << QStringLiteral("Options-Calendar/CalShowChineseCal") << QStringLiteral("0");
    QTest::newRow("Options-Calendar/CalShowChineseZodiac") << QStringLiteral("Options-Calendar/CalShowChineseZodiac") << QStringLiteral("0");
    QTest::newRow("Options-Calendar/CalShowIslamicCal") << QStringLiteral("Options-Calendar/CalShowIslamicCal") << QStringLiteral("0");
    QTest::newRow("Options-Calendar/CalShowJewishCal") << QStringLiteral("Options-Calendar/CalShowJewishCal") << QStringLiteral("0");
    QTest::newRow("Options-Calendar/CalShowJapaneseCal") << QStringLiteral("Options-Calendar/CalShowJapaneseCal") << QStringLiteral("0");
    QTest::newRow("Options-Calendar/FirstDayOfWeek") << QStringLiteral("Options-Calendar/FirstDayOfWeek") << QStringLiteral("1");
    QTest::newRow("Options-Calendar/CalSidebarMode") << QStringLiteral("Options-Calendar/CalSidebarMode") << QStringLiteral("2");
    // A ratio of 0.5 is stored as 0.50. The values in the round-trip test, 0.37 and 0.25, keep to
    // two decimals as well, so the stored form can hold them exactly as written.
    QTest::newRow("Options-Calendar/CalSplitterRatio") << QStringLiteral("Options-Calendar/CalSplitterRatio") << QStringLiteral("0.50");
    QTest::newRow("Options-PhoneBook/PhoneFormOnRight") << QStringLiteral("Options-PhoneBook/PhoneFormOnRight") << QStringLiteral("1");
    QTest::newRow("Options-PhoneBook/PhnUseCalendar") << QStringLiteral("Options-PhoneBook/PhnUseCalendar") << QStringLiteral("0");
    QTest::newRow("Options-PhoneBook/CalUsePhoneBook") << QStringLiteral("Options-PhoneBook/CalUsePhoneBook") << QStringLiteral("0");
    QTest::newRow("Options-PhoneBook/PhoneFormVisible") << QStringLiteral("Options-PhoneBook/PhoneFormVisible") << QStringLiteral("1");
    QTest::newRow("Options-PhoneBook/PhoneSplitterRatio") << QStringLiteral("Options-PhoneBook/PhoneSplitterRatio") << QStringLiteral("0.50");
    QTest::newRow("Options-PhoneBook/PhnNewPagePerLetter") << QStringLiteral("Options-PhoneBook/PhnNewPagePerLetter") << QStringLiteral("0");
    QTest::newRow("Options-PhoneBook/PhnSwapNames") << QStringLiteral("Options-PhoneBook/PhnSwapNames") << QStringLiteral("0");
    QTest::newRow("Options-PhoneBook/PhnBothAddresses") << QStringLiteral("Options-PhoneBook/PhnBothAddresses") << QStringLiteral("0");
    QTest::newRow("Options-PhoneBook/PhnLimitLevel") << QStringLiteral("Options-PhoneBook/PhnLimitLevel") << QStringLiteral("0");
    QTest::newRow("Options-PhoneBook/PhnMaxLevel") << QStringLiteral("Options-PhoneBook/PhnMaxLevel") << QStringLiteral("1");
    QTest::newRow("Options-PhoneBook/PhnSkipHidden") << QStringLiteral("Options-PhoneBook/PhnSkipHidden") << QStringLiteral("0");
    QTest::newRow("Options-PhoneBook/PhnPrintIcons") << QStringLiteral("Options-PhoneBook/PhnPrintIcons") << QStringLiteral("0");
    QTest::newRow("Options-PhoneBook/PhnSearchFirstName") << QStringLiteral("Options-PhoneBook/PhnSearchFirstName") << QStringLiteral("0");
    QTest::newRow("Options-PhoneBook/PhnSearchNotes") << QStringLiteral("Options-PhoneBook/PhnSearchNotes") << QStringLiteral("1");
    QTest::newRow("Options-PhoneBook/PhnPromptSearch") << QStringLiteral("Options-PhoneBook/PhnPromptSearch") << QStringLiteral("0");
    QTest::newRow("Options-PhoneBook/PhnSearchBegins") << QStringLiteral("Options-PhoneBook/PhnSearchBegins") << QStringLiteral("1");
    QTest::newRow("Options-Scripting/AllowScriptProcessLaunch") << QStringLiteral("Options-Scripting/AllowScriptProcessLaunch") << QStringLiteral("0");

}

// An empty file loads the defaults; saving them shows each one in its written form.
void TestOptions::missingKeysWriteEveryDefault()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    LarkOptions loaded;
    loaded.spellLanguage = QStringLiteral("fr"); // must be replaced by the default
    // The same for a number: the missing key has to bring back 65 and not leave this 0 in place.
    loaded.holidayMask = 0;
    {
        const QSettings empty(path(QStringLiteral("empty.ini")), QSettings::IniFormat);
        loaded.loadMain(empty);
    }
    {
        QSettings out(path(QStringLiteral("out.ini")), QSettings::IniFormat);
        loaded.saveMain(out);
    }
    const QSettings written(path(QStringLiteral("out.ini")), QSettings::IniFormat);
    // Checked before the value, because value() gives an empty text for a missing key, which would
    // match the rows that expect an empty text.
    QVERIFY2(written.contains(key), qPrintable(key));
    QCOMPARE(written.value(key).toString(), text);
}

void TestOptions::missingKeysLoadDefaults()
{
    // No step creates none.ini, so all reads in this test see an absent file and not just an empty
    // one.
    const LarkOptions o = loadMainFrom(QStringLiteral("none.ini"));
    QCOMPARE(o.startOfDay, QTime(8, 0));
    QCOMPARE(o.endOfDay, QTime(18, 0));
    QCOMPARE(o.calSplitterRatio, 0.5);
    QCOMPARE(o.holidayCountry, QStringLiteral("US"));
    QCOMPARE(o.userName, QStringLiteral("tester"));
    QCOMPARE(o.standardFonts,
             QStringList({QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New")}));
    // Without colour keys, loading must leave the theme exactly as its constructor makes it.
    QCOMPARE(o.theme, ThemeColors());
    QCOMPARE(o.bgAltRow, QColor(219, 240, 219));
    QCOMPARE(o.bgEditor, QColor(255, 255, 255));
    QVERIFY(o.fontMru.isEmpty());

    LarkOptions launch;
    // Old content shows whether the load methods replace the lists or add to them. With nothing in
    // the file, both lists must end up empty.
    launch.launchEntries.append(namedEntry(QStringLiteral("stale")));
    launch.startupFiles.append(QStringLiteral("/stale.lkb"));
    const QSettings none(path(QStringLiteral("none.ini")), QSettings::IniFormat);
    launch.loadLaunchEntries(none);
    launch.loadStartupFiles(none);
    QVERIFY(launch.launchEntries.isEmpty());
    QVERIFY(launch.startupFiles.isEmpty());
}

// The LarkOptions constructor takes the name from USERNAME, and from USER when USERNAME is unset.
// Nothing is loaded here, so the environment alone decides.
void TestOptions::userNameFallsBackToPosixLogin()
{
    const QByteArray kept = qgetenv("USER");
    qunsetenv("USERNAME");
    qputenv("USER", "posix");
    const QString name = LarkOptions().userName;
    // Restored before the comparisons, because a failing QCOMPARE returns at once and later tests
    // would then see the name "posix".
    qputenv("USERNAME", "tester");
    qputenv("USER", kept);
    QCOMPARE(name, QStringLiteral("posix"));
    QCOMPARE(LarkOptions().userName, QStringLiteral("tester"));
}

// Each main option set here gets a value that differs from its default, since a field that was not
// saved or not loaded would otherwise still compare equal. The values also have to be ones that
// loading accepts: a window alpha of 50 would come back as 100, and a first weekday of 7 as 1.
void TestOptions::saveAndLoadKeepEveryValue()
{
    LarkOptions o;
    o.startupMinimized = true;
    o.spellEnabled = false;
    // Quotes inside the text test the escaping within the added outer pair: the text has to come
    // back with its own quotes and without the extra ones.
    o.spellLanguage = QStringLiteral("say \"de\"");
    o.clockFormat = QStringLiteral("HH:mm \"x\"");
    // A comma splits an unquoted INI value into a list, so a name with one shows that the text
    // stays in one piece.
    o.userName = QStringLiteral("Ann, B.");
    o.startupMode = 3;
    o.folderListWidth = 222;
    o.fontMru = {QStringLiteral("Verdana"), QStringLiteral("Arial")};
    o.language = QStringLiteral("uk");
    o.dateStampFormat = QStringLiteral("dd.MM.yyyy");
    o.suppressedDialogs = {QStringLiteral("a"), QStringLiteral("b")};
    o.backupOnClose = false;
    o.backupInterval = 15;
    o.backupKeepCount = 9;
    o.tipFolderType = true;
    o.tipCalendar = false;
    o.windowAlpha = 180;
    o.holidayColor = QColor(1, 2, 3);
    o.colorDragBar = QColor(4, 5, 6);
    o.tabColor4 = QColor(7, 8, 9);
    o.theme.btnFace = QColor(10, 11, 12);
    o.theme.subtext = QColor(13, 14, 15);
    o.bgEditor = QColor(16, 17, 18);
    o.holidayMask = 3;
    o.holidayCountry = QStringLiteral("DE");
    o.holShowSikh = false;
    o.holShowChristian = false;
    o.startOfDay = QTime(7, 30);
    o.endOfDay = QTime(21, 15);
    o.calSlotInterval = 15;
    o.firstDayOfWeek = 0;
    o.calSplitterRatio = 0.37;
    o.phoneFormOnRight = false;
    o.phoneSplitterRatio = 0.25;
    o.phnMaxLevel = 4;
    o.phnSearchBegins = false;
    o.allowScriptProcessLaunch = true;
    // The flags whose defaults handWrittenLaunchEntry() shows are reversed here: a new tool has
    // launchAsProgram and dontLaunchOnDblClk off, availableAlways and useDefaultIcons on.
    LaunchEntry e;
    e.name = QStringLiteral("Mail \"it\"");
    e.command = QStringLiteral("mailto:%1");
    e.launchAsProgram = true;
    e.availableAlways = false;
    e.folderName = QStringLiteral("E-mail");
    e.prefix = QStringLiteral("<");
    e.suffix = QStringLiteral(">");
    e.contains = QStringLiteral("@");
    e.checkParentValues = true;
    e.dontLaunchOnDblClk = true;
    e.useDefaultIcons = false;
    e.iconFile = QStringLiteral("/icons/m.png");
    e.showOnMenus = {QStringLiteral("Item"), QStringLiteral("Context")};
    // The second entry has only a name. It must not pick up values of the first, and the order of
    // the two must hold.
    o.launchEntries = {e, namedEntry(QStringLiteral("second"))};
    // The second path has quotes of its own, inside the pair that saving adds.
    o.startupFiles = {QStringLiteral("/a/one.lkb"), QStringLiteral("/b/\"two\".lkb")};

    {
        // saveLaunchEntries() leaves nothing but launch data in its file, so the main options and
        // the start-up list need files of their own.
        QSettings main(path(QStringLiteral("main.ini")), QSettings::IniFormat);
        o.saveMain(main);
        QSettings launch(path(QStringLiteral("launch.ini")), QSettings::IniFormat);
        o.saveLaunchEntries(launch);
        QSettings list(path(QStringLiteral("list.ini")), QSettings::IniFormat);
        o.saveStartupFiles(list);
    }
    // Starts from plain defaults, so the changed values can only have come from the files.
    LarkOptions back;
    const QSettings main(path(QStringLiteral("main.ini")), QSettings::IniFormat);
    back.loadMain(main);
    const QSettings launch(path(QStringLiteral("launch.ini")), QSettings::IniFormat);
    back.loadLaunchEntries(launch);
    const QSettings list(path(QStringLiteral("list.ini")), QSettings::IniFormat);
    back.loadStartupFiles(list);

    // The single comparisons come first for their messages: QCOMPARE can print both texts, while
    // the QVERIFY on the whole options can only say that something differs.
    QCOMPARE(back.spellLanguage, o.spellLanguage);
    QCOMPARE(back.userName, o.userName);
    QCOMPARE(back.launchEntries, o.launchEntries);
    QCOMPARE(back.startupFiles, o.startupFiles);
    QCOMPARE(back.theme, o.theme);
    QVERIFY(back == o);
}

// Each row gives the file's content, a field name known to the test and the text expected for that
// field. A number out of range goes back to the default and is not moved to the nearest limit: a
// width of -5 gives 150, not the smallest width. windowAlpha is treated differently, see
// windowAlphaIsClamped_data().
void TestOptions::wrongValuesGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("width as text") << QByteArray("[Options]\nFolderListWidth=wide\n") << "folderListWidth" << "150";
    QTest::newRow("keep count as text") << QByteArray("[Options]\nBackupKeepCount=three\n") << "backupKeepCount" << "3";
    QTest::newRow("slot interval as text") << QByteArray("[Options-Calendar]\nCalSlotInterval=abc\n") << "calSlotInterval" << "60";
    // The expected texts are made by the test from the loaded value and not read from the file.
    // Hence 0.5 here and 08:00:00 for the time below, where a saved file has 0.50 and 08:00.
    QTest::newRow("ratio as text") << QByteArray("[Options-Calendar]\nCalSplitterRatio=half\n") << "calSplitterRatio" << "0.5";
    QTest::newRow("ratio infinite") << QByteArray("[Options-PhoneBook]\nPhoneSplitterRatio=inf\n") << "phoneSplitterRatio" << "0.5";
    QTest::newRow("alpha as text") << QByteArray("[Options]\nWindowAlpha=opaque\n") << "windowAlpha" << "255";
    QTest::newRow("mask empty") << QByteArray("[Options-Calendar]\nHolidayMask=\n") << "holidayMask" << "65";
    // QSettings reads the unquoted 1,2 as a list of two texts and not as one text, and such a list
    // gives no number.
    QTest::newRow("max level as list") << QByteArray("[Options-PhoneBook]\nPhnMaxLevel=1,2\n") << "phnMaxLevel" << "1";
    // Booleans with an unknown word do not go back to their default: BackupOnClose is on by
    // default, yet yes turns it off.
    QTest::newRow("bool as word") << QByteArray("[Options]\nBackupOnClose=yes\n") << "backupOnClose" << "false";
    // Being nonzero is not enough: 2 gives false, although TipFolder is on by default.
    QTest::newRow("bool as 2") << QByteArray("[Options]\nTipFolder=2\n") << "tipFolder" << "false";
    QTest::newRow("time as text") << QByteArray("[Options-Calendar]\nStartOfDay=morning\n") << "startOfDay" << "08:00:00";
    QTest::newRow("colour as a word") << QByteArray("[Options-Color]\nUiBase=notacolor\n") << "uiBase" << "#f0f0f0";
    // Qt knows no colour form with two hex digits, so #12 is as invalid as a word.
    QTest::newRow("colour too short") << QByteArray("[Options-Color]\nCalColorToday=#12\n") << "calColorToday" << "#ffff00";
    QTest::newRow("colour not hex") << QByteArray("[Options-Color]\nTabColor1=#GGGGGG\n") << "tabColor1" << "#00ff00";
    // This parses as a number, so only a range check can refuse it. The same goes for the rows
    // that follow, down to the weekday.
    QTest::newRow("keep count of none") << QByteArray("[Options]\nBackupKeepCount=0\n") << "backupKeepCount" << "3";
    QTest::newRow("negative width") << QByteArray("[Options]\nFolderListWidth=-5\n") << "folderListWidth" << "150";
    QTest::newRow("sidebar mode past range") << QByteArray("[Options-Calendar]\nCalSidebarMode=9\n") << "calSidebarMode" << "2";
    QTest::newRow("ratio past one") << QByteArray("[Options-Calendar]\nCalSplitterRatio=1.5\n") << "calSplitterRatio" << "0.5";
    QTest::newRow("max level zero") << QByteArray("[Options-PhoneBook]\nPhnMaxLevel=0\n") << "phnMaxLevel" << "1";
    // 999999 has bits above the seven that 127 fills. The whole mask is refused and not cut down
    // to 63, the value of its lowest seven bits.
    QTest::newRow("mask with unknown bits") << QByteArray("[Options-Calendar]\nHolidayMask=999999\n") << "holidayMask" << "65";
    QTest::newRow("slot interval of none") << QByteArray("[Options-Calendar]\nCalSlotInterval=0\n") << "calSlotInterval" << "60";
    QTest::newRow("weekday past Saturday") << QByteArray("[Options-Calendar]\nFirstDayOfWeek=7\n") << "firstDayOfWeek" << "1";
    QTest::newRow("unknown language") << QByteArray("[Options]\nLanguage=xx\n") << "language" << "en";
    // Values in range stay.
    QTest::newRow("mask of all days") << QByteArray("[Options-Calendar]\nHolidayMask=127\n") << "holidayMask" << "127";
    // Qt doubles each digit of the three-digit form, so #abc becomes #aabbcc.
    QTest::newRow("short colour form") << QByteArray("[Options-Color]\nUiBase=#abc\n") << "uiBase" << "#aabbcc";
    // Zero is in range and differs from the default 1, so it must not be taken for a missing
    // value.
    QTest::newRow("Sunday first") << QByteArray("[Options-Calendar]\nFirstDayOfWeek=0\n") << "firstDayOfWeek" << "0";
}

void TestOptions::wrongValuesGiveDefaults()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    writeRaw(QStringLiteral("bad.ini"), ini);
    const LarkOptions o = loadMainFrom(QStringLiteral("bad.ini"));
    // Maps the field names used by the rows to the loaded values as text, so one test body serves
    // fields of different types. A row for a further field needs an entry here too: value() gives
    // an empty text for an unknown name, which no row expects, so the comparison would fail.
    const QHash<QString, QString> seen{
        {QStringLiteral("folderListWidth"), QString::number(o.folderListWidth)},
        {QStringLiteral("backupKeepCount"), QString::number(o.backupKeepCount)},
        {QStringLiteral("calSlotInterval"), QString::number(o.calSlotInterval)},
        {QStringLiteral("calSplitterRatio"), QString::number(o.calSplitterRatio)},
        {QStringLiteral("phoneSplitterRatio"), QString::number(o.phoneSplitterRatio)},
        {QStringLiteral("windowAlpha"), QString::number(o.windowAlpha)},
        {QStringLiteral("holidayMask"), QString::number(o.holidayMask)},
        {QStringLiteral("phnMaxLevel"), QString::number(o.phnMaxLevel)},
        {QStringLiteral("backupOnClose"), o.backupOnClose ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("tipFolder"), o.tipFolder ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("startOfDay"), o.startOfDay.isValid() ? o.startOfDay.toString() : QStringLiteral("invalid")},
        {QStringLiteral("uiBase"), o.theme.btnFace.name()},
        {QStringLiteral("calColorToday"), o.calColorToday.name()},
        {QStringLiteral("tabColor1"), o.tabColor1.name()},
        {QStringLiteral("calSidebarMode"), QString::number(o.calSidebarMode)},
        {QStringLiteral("firstDayOfWeek"), QString::number(o.firstDayOfWeek)},
        {QStringLiteral("language"), o.language},
    };
    QCOMPARE(seen.value(field), expected);
}

// Without StartupMode the mode is worked out from two booleans: OpenLastFile alone gives 1, and
// both together give 2. RestoreAllFiles counts only along with OpenLastFile, so on its own it
// gives 0.
void TestOptions::startupModeFromLegacyKeys_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("mode");
    QTest::newRow("both legacy true") << QByteArray("[Options]\nOpenLastFile=1\nRestoreAllFiles=true\n") << 2;
    QTest::newRow("only last file") << QByteArray("[Options]\nOpenLastFile=1\n") << 1;
    QTest::newRow("only restore all") << QByteArray("[Options]\nRestoreAllFiles=1\n") << 0;
    QTest::newRow("neither") << QByteArray("[Options]\nOpenLastFile=0\n") << 0;
    QTest::newRow("present mode wins") << QByteArray("[Options]\nOpenLastFile=1\nRestoreAllFiles=1\nStartupMode=3\n") << 3;
    // What decides is whether the key is there, not its value. A check for a nonzero mode would
    // fall through to OpenLastFile and give 1.
    QTest::newRow("present mode zero wins") << QByteArray("[Options]\nOpenLastFile=1\nStartupMode=0\n") << 0;
}

void TestOptions::startupModeFromLegacyKeys()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, mode);
    writeRaw(QStringLiteral("m.ini"), ini);
    QCOMPARE(loadMainFrom(QStringLiteral("m.ini")).startupMode, mode);
}

// Numbers outside 100 to 255 move to the nearest limit, unlike those in
// wrongValuesGiveDefaults_data(): 40 becomes 100 and 300 becomes 255. Text that is no number still
// gives the default of 255.
void TestOptions::windowAlphaIsClamped_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("alpha");
    QTest::newRow("40") << QByteArray("40") << 100;
    QTest::newRow("300") << QByteArray("300") << 255;
    QTest::newRow("100") << QByteArray("100") << 100;
    QTest::newRow("200") << QByteArray("200") << 200;
}

void TestOptions::windowAlphaIsClamped()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, alpha);
    writeRaw(QStringLiteral("a.ini"), "[Options]\nWindowAlpha=" + stored + "\n");
    QCOMPARE(loadMainFrom(QStringLiteral("a.ini")).windowAlpha, alpha);
}

// What hand-edited and older files hold for text options.
void TestOptions::textForms_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("spellLanguage");
    QTest::addColumn<QString>("holidayCountry");
    QTest::addColumn<QString>("clockFormat");
    // An empty text counts as missing, so it gives en and not an empty language. The clock format
    // has an empty default, hence the last column.
    QTest::newRow("empty language") << QByteArray("[Options]\nSpellLanguage=\n") << "en" << "US" << "";
    // There are two layers of escapes: the C++ literal puts "\"de\"" in the file, QSettings turns
    // that into de with one pair of quotes, and loading removes this pair.
    QTest::newRow("quoted language") << QByteArray("[Options]\nSpellLanguage=\"\\\"de\\\"\"\n") << "de" << "US" << "";
    // The country stays US although the spelling is French, because its default follows the
    // Language option and not SpellLanguage.
    QTest::newRow("unquoted language") << QByteArray("[Options]\nSpellLanguage=fr\n") << "fr" << "US" << "";
    // Nothing is left once the outer quotes are gone, and the result is then treated like an empty
    // value.
    QTest::newRow("quotes only") << QByteArray("[Options]\nSpellLanguage=\"\\\"\\\"\"\n") << "en" << "US" << "";
    // Loading raises the country code to upper case, so a hand-typed de and DE mean the same.
    QTest::newRow("lower-case country") << QByteArray("[Options-Calendar]\nHolidayCountry=de\n") << "en" << "DE" << "";
    // QSettings undoes one layer and yields "HH:mm \"x\"" with those backslashes still in it.
    // Loading then strips the outer pair and turns each \" into a plain quote.
    QTest::newRow("clock with escaped quote")
        << QByteArray("[Options]\nClockFormat=\"\\\"HH:mm \\\\\\\"x\\\\\\\"\\\"\"\n") << "en" << "US" << "HH:mm \"x\"";
}

void TestOptions::textForms()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, spellLanguage);
    QFETCH(QString, holidayCountry);
    QFETCH(QString, clockFormat);
    writeRaw(QStringLiteral("t.ini"), ini);
    // All three texts are compared for each row, so a row also shows that its key leaves the other
    // two options alone.
    const LarkOptions o = loadMainFrom(QStringLiteral("t.ini"));
    QCOMPARE(o.spellLanguage, spellLanguage);
    QCOMPARE(o.holidayCountry, holidayCountry);
    QCOMPARE(o.clockFormat, clockFormat);
}

// 1 and true count as true, with upper case and blanks around allowed; the other texts tried here
// give false.
void TestOptions::handWrittenBooleans_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("value");
    QTest::newRow("true") << QByteArray("true") << true;
    // The quotes in the file keep the blanks. QSettings trims an unquoted value itself, and the
    // loader would not get to see them.
    QTest::newRow("TRUE with blanks") << QByteArray("\" TRUE \"") << true;
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    // ShowTrayIcon is off by default as well, so this row alone cannot tell false from the
    // default; the row with BackupOnClose=yes can.
    QTest::newRow("on") << QByteArray("on") << false;
}

void TestOptions::handWrittenBooleans()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, value);
    writeRaw(QStringLiteral("b.ini"), "[Options]\nShowTrayIcon=" + stored + "\n");
    QCOMPARE(loadMainFrom(QStringLiteral("b.ini")).showTrayIcon, value);
}

void TestOptions::fontListDropsEmptyParts()
{
    // Two forms of a list reach the loader. The unquoted fonts come from QSettings as a list of
    // three with an empty middle part, the quoted dialogs as the single text "x,,y," that still
    // has to be split. Empty parts are dropped in both cases.
    writeRaw(QStringLiteral("f.ini"), "[Options]\nFontMru=Arial,,Verdana\nSuppressedDialogs=\"x,,y,\"\n");
    const LarkOptions o = loadMainFrom(QStringLiteral("f.ini"));
    QCOMPARE(o.fontMru, QStringList({QStringLiteral("Arial"), QStringLiteral("Verdana")}));
    QCOMPARE(o.suppressedDialogs, QStringList({QStringLiteral("x"), QStringLiteral("y")}));
}

// The first two rows claim the largest int as their count but hold one item, so the number loaded
// must follow from what is there. The third really holds 300,000 fonts and is cut to the limit.
void TestOptions::hostileListSizesAreCapped_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected");
    // Launch groups are numbered from 0 and start-up files from 1, hence Launch0 here and File1 in
    // the next row.
    QTest::newRow("launch count") << "launch" << QByteArray("LaunchCount=2147483647\n[Launch0]\nName=Web\n") << 1;
    QTest::newRow("start-up file count")
        << "startup" << QByteArray("[StartupFiles]\nCount=2147483647\nFile1=\"/a.lkb\"\n") << 1;
    // The line has no quotes, so QSettings splits it and the loader gets the full list, which it
    // then has to shorten.
    QByteArray fonts = "[Options]\nFontMru=";
    for (int i = 0; i < 300000; ++i)
        fonts += "Font" + QByteArray::number(i) + ',';
    QTest::newRow("300,000 recent fonts") << "fonts" << fonts << kMaxRecentFontEntries;
}

void TestOptions::hostileListSizesAreCapped()
{
    QFETCH(QString, list);
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    writeRaw(QStringLiteral("hostile.ini"), content);
    // Started before QSettings opens the file, so the limit of five seconds covers parsing as well
    // as loading. The limit is there to catch a loop that looks up a key for each of the two
    // billion claimed items.
    QElapsedTimer clock;
    clock.start();
    LarkOptions o;
    const QSettings in(path(QStringLiteral("hostile.ini")), QSettings::IniFormat);
    if (list == QLatin1String("launch")) {
        o.loadLaunchEntries(in);
        QCOMPARE(o.launchEntries.size(), expected);
    } else if (list == QLatin1String("startup")) {
        o.loadStartupFiles(in);
        QCOMPARE(o.startupFiles.size(), expected);
    } else {
        o.loadMain(in);
        QCOMPARE(o.fontMru.size(), expected);
        // The front of the list is kept and the end is dropped.
        QCOMPARE(o.fontMru.first(), QStringLiteral("Font0"));
    }
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestOptions::refusedValueStaysAsWritten()
{
    // The user's typo stays in the file, the option holds its default, and the
    // log names the key once. An option the user then changes is written.
    writeRaw(QStringLiteral("typo.ini"), "[Options-Color]\nUiBase=notacolor\nCalColorToday=#12\n"
                                         "[Options-Calendar]\nHolidayMask=999999\n");
    QStringList warnings;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture anything. It
    // reaches the list through this static pointer, which is set anew on each run.
    static QStringList *sink = nullptr;
    sink = &warnings;
    // While this handler is installed it collects warnings and prints nothing, so the expected
    // ones do not show up in the test output.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtWarningMsg && sink)
                sink->append(message);
        });
    LarkOptions o = loadMainFrom(QStringLiteral("typo.ini"));
    // Put back right after loading, before the first check that may return early. Clearing sink
    // matters too, as it points to a local list that is gone after this test.
    qInstallMessageHandler(previous);
    sink = nullptr;
    // One warning for each refused value, and none for the many keys that are simply missing,
    // whose defaults are normal.
    QCOMPARE(warnings.size(), 3);
    for (const char *key : {"Options-Color/UiBase", "Options-Color/CalColorToday", "Options-Calendar/HolidayMask"})
        QVERIFY2(warnings.filter(QLatin1String(key)).size() == 1, key);
    // Loading gave #ffff00 in place of the refused #12. Now the option differs from that, so
    // saving has to write it.
    o.calColorToday = QColor(1, 2, 3);
    {
        // This has to be the same file, as the point is that the refused texts survive a save on
        // top of them.
        QSettings out(path(QStringLiteral("typo.ini")), QSettings::IniFormat);
        o.saveMain(out);
    }
    const QSettings back(path(QStringLiteral("typo.ini")), QSettings::IniFormat);
    QCOMPARE(back.value(QStringLiteral("Options-Color/UiBase")).toString(), QStringLiteral("notacolor"));
    QCOMPARE(back.value(QStringLiteral("Options-Calendar/HolidayMask")).toString(), QStringLiteral("999999"));
    QCOMPARE(back.value(QStringLiteral("Options-Color/CalColorToday")).toString(), QStringLiteral("#010203"));
    // A key that was missing is written with its default, so only refused values are held back.
    QCOMPARE(back.value(QStringLiteral("Options-Color/UiSurface0")).toString(), QStringLiteral("#c0c0c0"));
}

// The language may stand outside any group or in [Options]. Saving uses the place it was read from
// and leaves no second key, because two keys could disagree. A file with neither gets
// Options/Language, as the rows for missing keys show.
void TestOptions::languageKeepsItsOneKey_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("absent");
    QTest::newRow("outside any group") << QByteArray("Language=jp\n[Options]\nStartupMode=0\n") << "jp" << "Language"
                                       << "Options/Language";
    // The inner de is ignored on loading and removed by the save.
    QTest::newRow("both: the outer one is read") << QByteArray("Language=jp\n[Options]\nLanguage=de\n") << "jp"
                                                 << "Language" << "Options/Language";
    QTest::newRow("in its group") << QByteArray("[Options]\nLanguage=de\n") << "de" << "Options/Language"
                                  << "Language";
}

void TestOptions::languageKeepsItsOneKey()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, loaded);
    QFETCH(QString, key);
    QFETCH(QString, absent);
    writeRaw(QStringLiteral("lang.ini"), ini);
    LarkOptions o = loadMainFrom(QStringLiteral("lang.ini"));
    QCOMPARE(o.language, loaded);
    o.language = QStringLiteral("ko");
    {
        QSettings out(path(QStringLiteral("lang.ini")), QSettings::IniFormat);
        o.saveMain(out);
    }
    const QSettings back(path(QStringLiteral("lang.ini")), QSettings::IniFormat);
    QCOMPARE(back.value(key).toString(), QStringLiteral("ko"));
    QVERIFY(!back.contains(absent));
    // An outer key left with an old value would win over a new inner one, so loading again proves
    // that the saved language is the one in effect.
    QCOMPARE(loadMainFrom(QStringLiteral("lang.ini")).language, QStringLiteral("ko"));
}

void TestOptions::unparsableColourKeepsItsDefault()
{
    // One bad colour must not touch its neighbours: red is a colour name that Qt knows, #123456
    // splits into 0x12, 0x34 and 0x56, and the missing TabColor1 gets its green default.
    writeRaw(QStringLiteral("c.ini"), "[Options-Color]\nTabColor2=notacolour\nTabColor3=red\nBgPhone=#123456\n");
    const LarkOptions o = loadMainFrom(QStringLiteral("c.ini"));
    QCOMPARE(o.tabColor2, QColor(255, 255, 0));
    QCOMPARE(o.tabColor3, QColor(255, 0, 0));
    QCOMPARE(o.bgPhone, QColor(0x12, 0x34, 0x56));
    QCOMPARE(o.tabColor1, QColor(0, 255, 0));
}

// Language decides the defaults of two other options, the holiday country and the spelling
// language, so its value has to be known before theirs are chosen. Keys that are in the file win
// over these defaults.
void TestOptions::newProfileFollowsTheLanguage_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("spelling");
    QTest::newRow("no language") << QByteArray() << "US" << "en";
    // [General] is how QSettings names the section for keys outside any group, so this is the key
    // Language and not General/Language.
    QTest::newRow("English") << QByteArray("[General]\nLanguage=en\n") << "US" << "en";
    QTest::newRow("German") << QByteArray("[General]\nLanguage=de\n") << "DE" << "de";
    QTest::newRow("French") << QByteArray("[General]\nLanguage=fr\n") << "FR" << "fr";
    // The word off stands for no spelling check and is the default for a language without a
    // dictionary. The country code is JP although the language is written jp.
    QTest::newRow("Japanese: no dictionary") << QByteArray("[General]\nLanguage=jp\n") << "JP" << "off";
    QTest::newRow("Portuguese: Brazil, no dictionary") << QByteArray("[General]\nLanguage=pt\n") << "BR" << "off";
    QTest::newRow("Korean") << QByteArray("[General]\nLanguage=ko\n") << "KR" << "off";
    // The unknown xx counts as en, and both defaults follow from that.
    QTest::newRow("unknown language is English") << QByteArray("[General]\nLanguage=xx\n") << "US" << "en";
    QTest::newRow("the user's choices stay")
        << QByteArray("[General]\nLanguage=jp\n[Options]\nSpellLanguage=en\n[Options-Calendar]\nHolidayCountry=GB\n")
        << "GB" << "en";
    // off is a choice like any language: it must not be taken for a missing value and replaced by
    // de.
    QTest::newRow("spelling turned off in German stays off")
        << QByteArray("[General]\nLanguage=de\n[Options]\nSpellLanguage=off\n") << "DE" << "off";
}

void TestOptions::newProfileFollowsTheLanguage()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, country);
    QFETCH(QString, spelling);
    writeRaw(QStringLiteral("profile.ini"), ini);
    const LarkOptions o = loadMainFrom(QStringLiteral("profile.ini"));
    QCOMPARE(o.holidayCountry, country);
    QCOMPARE(o.spellLanguage, spelling);
}

void TestOptions::launchEntriesWithoutNameAreDropped()
{
    // Launch1 has a command but no name, so it is dropped and the entry after it moves up: Shell
    // goes from number 2 in the file to index 1 in the list.
    writeRaw(QStringLiteral("launch.ini"),
             "LaunchCount=3\n"
             "[Launch0]\nName=\"\\\"Web\\\"\"\nCommand=\"\\\"https://x\\\"\"\nAvailableAlways=0\n"
             "[Launch1]\nName=\nCommand=lost\n"
             "[Launch2]\nName=Shell\nShowOnMenus=\"Item,Context\"\n");
    LarkOptions o;
    {
        const QSettings in(path(QStringLiteral("launch.ini")), QSettings::IniFormat);
        o.loadLaunchEntries(in);
    }
    QCOMPARE(o.launchEntries.size(), 2);
    QCOMPARE(o.launchEntries.at(0).name, QStringLiteral("Web"));
    QCOMPARE(o.launchEntries.at(0).command, QStringLiteral("https://x"));
    QCOMPARE(o.launchEntries.at(0).availableAlways, false);
    QCOMPARE(o.launchEntries.at(0).useDefaultIcons, true);
    QCOMPARE(o.launchEntries.at(1).name, QStringLiteral("Shell"));
    QCOMPARE(o.launchEntries.at(1).showOnMenus, QStringList({QStringLiteral("Item"), QStringLiteral("Context")}));

    {
        // Saving numbers the entries from 0 without gaps. With two left, Shell becomes Launch1 and
        // the old Launch2 group has to go, or the file would hold Shell twice.
        QSettings out(path(QStringLiteral("launch.ini")), QSettings::IniFormat);
        o.saveLaunchEntries(out);
    }
    const QSettings back(path(QStringLiteral("launch.ini")), QSettings::IniFormat);
    QCOMPARE(back.value(QStringLiteral("LaunchCount")).toInt(), 2);
    // Shell had no quotes in the hand-written file; saving adds them.
    QCOMPARE(back.value(QStringLiteral("Launch1/Name")).toString(), QStringLiteral("\"Shell\""));
    QCOMPARE(back.value(QStringLiteral("Launch0/AvailableAlways")).toString(), QStringLiteral("0"));
    QVERIFY(!back.childGroups().contains(QStringLiteral("Launch2")));
}

// Saving wraps these texts in quotes. Each row holds one that would come back changed if its own
// quotes and backslashes were not escaped, or if loading stripped more than the added pair.
void TestOptions::launchTextsReadBackUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes and a backslash") << QStringLiteral("a \"q\" \\b");
    QTest::newRow("trailing quote") << QStringLiteral("x\"");
    QTest::newRow("lone quote") << QStringLiteral("\"");
    // Without an escape for the last backslash, the stored text would end in \" and the closing
    // quote would read as part of the path.
    QTest::newRow("trailing backslash") << QStringLiteral("C:\\dir\\");
    // The text itself contains a backslash followed by a quote. Both have to come back, so this
    // pair must not be read as an escaped quote.
    QTest::newRow("backslash before a quote") << QStringLiteral("/opt/a\\\"b c\"");
    // Starts with a quote but does not end with one. This first pair belongs to the command and
    // must stay when the wrapper is removed.
    QTest::newRow("quoted whole") << QStringLiteral("\"/opt/My App/run\" --x");
}

void TestOptions::launchTextsReadBackUnchanged()
{
    QFETCH(QString, text);
    LarkOptions o;
    LaunchEntry e;
    e.name = text;
    // With the added end, the tested characters stand in the middle of the command, while in the
    // other fields they stand at the end where the row has them there.
    e.command = text + QStringLiteral(" <launch-string>");
    e.folderName = text;
    e.prefix = text;
    e.suffix = text;
    e.contains = text;
    e.iconFile = text;
    o.launchEntries = {e};
    {
        QSettings out(path(QStringLiteral("launch.ini")), QSettings::IniFormat);
        o.saveLaunchEntries(out);
    }
    LarkOptions back;
    const QSettings in(path(QStringLiteral("launch.ini")), QSettings::IniFormat);
    back.loadLaunchEntries(in);
    QCOMPARE(back.launchEntries, o.launchEntries);
}

void TestOptions::handWrittenLaunchEntry()
{
    // The quotes make ShowOnMenus arrive as one text, which the loader splits at the commas,
    // dropping the empty part.
    writeRaw(QStringLiteral("launch.ini"), "LaunchCount=1\n[Launch0]\nName=Tool\nShowOnMenus=\"a,,b\"\n");
    LarkOptions o;
    const QSettings in(path(QStringLiteral("launch.ini")), QSettings::IniFormat);
    o.loadLaunchEntries(in);
    QCOMPARE(o.launchEntries.size(), 1);
    const LaunchEntry &e = o.launchEntries.first();
    QCOMPARE(e.showOnMenus, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    // Missing keys: the defaults of a new tool.
    QVERIFY(!e.launchAsProgram);
    QVERIFY(e.availableAlways);
    QVERIFY(e.useDefaultIcons);
    QVERIFY(!e.dontLaunchOnDblClk);
}

// saveLaunchEntries() clears its whole file: besides the old Launch0 group, the unrelated key
// Other goes too. Nothing that has to last may therefore share that file.
void TestOptions::emptyLaunchListLeavesOnlyTheCount()
{
    writeRaw(QStringLiteral("launch.ini"), "LaunchCount=1\nOther=x\n[Launch0]\nName=Old\n");
    LarkOptions o;
    {
        QSettings out(path(QStringLiteral("launch.ini")), QSettings::IniFormat);
        o.saveLaunchEntries(out);
    }
    const QSettings back(path(QStringLiteral("launch.ini")), QSettings::IniFormat);
    QCOMPARE(back.allKeys(), QStringList{QStringLiteral("LaunchCount")});
    QCOMPARE(back.value(QStringLiteral("LaunchCount")).toString(), QStringLiteral("0"));
}

// Saving the start-up files clears only [StartupFiles], in contrast to the launch list, because
// here the file also holds an [MRU] group that must stay.
void TestOptions::startupFilesReplaceOnlyTheirGroup()
{
    // Count=4 covers File1 to File4. File1 loses its quotes, File2 is empty, File3 has no quotes
    // to lose, File4 is absent and File5 lies beyond the count, so two paths remain.
    writeRaw(QStringLiteral("list.ini"),
             "[MRU]\nFile1=\"\\\"/recent.lkb\\\"\"\n"
             "[StartupFiles]\nCount=4\nFile1=\"\\\"/a.lkb\\\"\"\nFile2=\nFile3=/plain.lkb\nFile5=/beyond.lkb\n");
    LarkOptions o;
    {
        const QSettings in(path(QStringLiteral("list.ini")), QSettings::IniFormat);
        o.loadStartupFiles(in);
    }
    QCOMPARE(o.startupFiles, QStringList({QStringLiteral("/a.lkb"), QStringLiteral("/plain.lkb")}));

    o.startupFiles = {QStringLiteral("/only.lkb")};
    {
        QSettings out(path(QStringLiteral("list.ini")), QSettings::IniFormat);
        o.saveStartupFiles(out);
    }
    const QSettings back(path(QStringLiteral("list.ini")), QSettings::IniFormat);
    QCOMPARE(back.value(QStringLiteral("MRU/File1")).toString(), QStringLiteral("\"/recent.lkb\""));
    QCOMPARE(back.value(QStringLiteral("StartupFiles/Count")).toInt(), 1);
    QCOMPARE(back.value(QStringLiteral("StartupFiles/File1")).toString(), QStringLiteral("\"/only.lkb\""));
    // File5 was not loaded, yet it has to go: saving removes the old keys of the group and not
    // just the numbers it writes again.
    QVERIFY(!back.contains(QStringLiteral("StartupFiles/File5")));
}

// No GUI application is needed: QColor is a plain value type, and the options hold fonts as names
// only.
QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
