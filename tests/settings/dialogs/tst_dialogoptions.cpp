/*
 * Drives the options dialog and the transparency dialog through their real widgets and checks the
 * outcome. A typical test fills the options of a FakeHost, builds the dialog on it, finds controls
 * by caption or object name, changes them, and presses OK or Cancel. It then reads the host's
 * options and its call list. Tests with a _data function run once per row. Captions are looked up
 * in English, except in the test that installs a translation. A few tests change state of the
 * whole process or the disk, and undo it before the next row runs.
 */
#include "platform/settingspaths.h"
#include "settings/dialogs/dialogoptions.h"
#include "settings/dialogs/dialogtransparency.h"
#include "settings/dialogs/optionshost.h"
#include "settings/options.h"
#include "holidays/holidayengine.h"
#include "widgets/durationpicker.h"
#include "widgets/larktabwidget.h"

#include "../../widgets/widgettesthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTime>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include "fakeoptionshost.h"

namespace {

// Finds a check box by its exact caption. The warning names the caption that was not found, which
// a null pointer alone would not tell.
QCheckBox *box(QWidget *root, const QString &text)
{
    QCheckBox *b = byText<QCheckBox>(root, text);
    if (!b)
        qWarning("no check box \"%s\"", qPrintable(text));
    return b;
}

// Goes through the button itself, so its connection to the dialog is tested along with what OK
// does. The caption is the untranslated one, with its mnemonic mark.
void pressOk(DialogOptions &dialog)
{
    byText<QPushButton>(&dialog, QStringLiteral("&OK"))->click();
}

} // namespace

// The pages as they show the options, what their controls do to one another, and
// what OK writes back and in which order it makes the changes take effect.
class TestDialogOptions : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    // Called by name through QDesktopServices::setUrlHandler, so it has to stay a slot with this
    // signature. Being public it is not run as a test, since Qt Test takes only private slots.
    void openUrl(const QUrl &url) { m_openedUrls << url; }

private Q_SLOTS:
    void initTestCase();

    void frame();
    void okWritesEveryPageAndAppliesInOrder();
    void cancelChangesNothing();
    void trayBoxesFollowShowTrayIcon();
    void backupPage();
    void clockFormatBoxes_data();
    void clockFormatBoxes();
    void clockFormatMenu();
    void emptyClockFormatFollowsTheLanguage();
    void defaultFonts_data();
    void defaultFonts();
    void unknownCodesSelectTheFirstEntry();
    void restoreAll();
    void storageMode_data();
    void storageMode();
    void transparencySlider();
    void dayLength_data();
    void dayLength();
    void dayHoursStored_data();
    void dayHoursStored();
    void calendarChoicesStored();
    void countryList();
    void holidayPreview();
    void holidayPreviewInTheInterfaceLanguage_data();
    void holidayPreviewInTheInterfaceLanguage();

private:
    // Shared by the rows of storageMode(), which clears it before each click.
    QList<QUrl> m_openedUrls;
};

void TestDialogOptions::initTestCase()
{
    // Test mode moves the standard writable locations away from the user's own, and the
    // application name becomes part of such paths. Both are set before any test builds a dialog,
    // so no dialog works with the real settings folder.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanDialogOptionsTest"));
}

void TestDialogOptions::frame()
{
    FakeHost host;
    DialogOptions dialog(host, 0, -1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(dialog.size(), QSize(640, 480));
    QCOMPARE(dialog.font().pointSize(), 8);
    LarkTabWidget *tabs = dialog.tabWidget();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    // The order matters beyond this check: the tests pass 1, 2 and 7 as the dialog's second
    // argument, which are the positions of Backup, Display and Calendar counted from 0.
    QCOMPARE(titles, QStringList({"General", "Backup", "Display", "Tooltips", "Spelling", "Scripting", "Colors",
                                  "Calendar", "PhoneBook"}));
    QVERIFY(byText<QPushButton>(&dialog, QStringLiteral("&OK"))->isDefault());
    QVERIFY(byText<QPushButton>(&dialog, QStringLiteral("&Cancel")));
}

void TestDialogOptions::okWritesEveryPageAndAppliesInOrder()
{
    FakeHost host;
    DialogOptions dialog(host, 0, -1);
    dialog.findChild<QComboBox *>(QStringLiteral("languageCombo"))->setCurrentIndex(3); // German
    box(&dialog, QStringLiteral("Start minimized *"))->setChecked(true);
    box(&dialog, QStringLiteral("Backup on file close"))->setChecked(false);
    dialog.findChild<QSpinBox *>(QStringLiteral("backupKeep"))->setValue(7);
    // The blanks around the format are there to be trimmed: the stored value has to be plain
    // HH:mm.
    dialog.findChild<QLineEdit *>(QStringLiteral("clockFormat"))->setText(QStringLiteral("  HH:mm  "));
    box(&dialog, QStringLiteral("Folder Tooltip"))->setChecked(false);
    box(&dialog, QStringLiteral("Notepad Tooltip"))->setChecked(false);
    box(&dialog, QStringLiteral("Follow Cursor Tooltip"))->setChecked(true);
    box(&dialog, QStringLiteral("Calendar Tooltip"))->setChecked(false);
    box(&dialog, QStringLiteral("Folder Type"))->setChecked(true);
    box(&dialog, QStringLiteral("Folder Item Count"))->setChecked(false);
    dialog.findChild<QComboBox *>(QStringLiteral("spellLanguageCombo"))->setCurrentIndex(2); // Spanish
    box(&dialog, QStringLiteral("Check spelling as you type"))->setChecked(false);
    box(&dialog, QStringLiteral("Allow scripts to launch external programs (lk.start)"))->setChecked(true);
    // Changing controls must not reach the host by itself. Requests begin with OK, so a call
    // logged here would mean that a control applies its change early.
    QVERIFY(host.calls.isEmpty());
    pressOk(dialog);

    const LarkOptions &o = host.opts;
    QVERIFY(o.startupMinimized);
    QVERIFY(!o.backupOnClose);
    QCOMPARE(o.backupKeepCount, 7);
    QCOMPARE(o.clockFormat, QStringLiteral("HH:mm"));
    QVERIFY(!o.tipFolder && !o.tipNotepad && o.tipFollowCursor && !o.tipCalendar && o.tipFolderType
            && !o.tipItemCount);
    QVERIFY(!o.spellEnabled);
    QCOMPARE(o.spellLanguage, QStringLiteral("es"));
    QVERIFY(o.allowScriptProcessLaunch);
    // The language is only requested: the window switches once the dialog is gone.
    QCOMPARE(o.language, QStringLiteral("en"));
    // Comparing the whole list catches a missing, extra or moved call alike. Saving comes last,
    // after the other requests have been made. Index 3 in the language box shows up here as
    // "language de", between the backup timer and the calendar.
    QCOMPARE(host.calls, QStringList({"spell", "stylesheet", "holidays", "tooltips", "backup", "language de",
                                      "calendar", "views", "tray", "statusbar", "save"}));
}

void TestDialogOptions::cancelChangesNothing()
{
    FakeHost host;
    // A copy rather than a reference, so a write made by the dialog would show up as a difference.
    const LarkOptions before = host.opts;
    DialogOptions dialog(host, 0, -1);
    box(&dialog, QStringLiteral("Show tray icon"))->setChecked(true);
    dialog.findChild<QComboBox *>(QStringLiteral("languageCombo"))->setCurrentIndex(4);
    dialog.findChild<QLineEdit *>(QStringLiteral("clockFormat"))->setText(QStringLiteral("HH:mm"));
    byText<QPushButton>(&dialog, QStringLiteral("&Cancel"))->click();
    QVERIFY(host.calls.isEmpty());
    QVERIFY(host.opts == before);

    // Escape rejects the same way.
    DialogOptions again(host, 0, -1);
    // The dialog has to be visible before the key is sent. One that was never shown would pass the
    // isVisible() check below even if Escape did nothing.
    again.show();
    box(&again, QStringLiteral("Close to tray"))->setChecked(true);
    QTest::keyClick(&again, Qt::Key_Escape);
    QVERIFY(!again.isVisible());
    QVERIFY(host.calls.isEmpty());
    QVERIFY(host.opts == before);
}

void TestDialogOptions::trayBoxesFollowShowTrayIcon()
{
    FakeHost host;
    host.opts.showTrayIcon = true;
    host.opts.minimizeToTray = true;
    host.opts.closeToTray = true;
    DialogOptions dialog(host, 0, -1);
    QCheckBox *show = box(&dialog, QStringLiteral("Show tray icon"));
    QCheckBox *minimize = box(&dialog, QStringLiteral("Minimize to tray"));
    QCheckBox *close = box(&dialog, QStringLiteral("Close to tray"));
    QVERIFY(minimize->isEnabled() && close->isEnabled());
    // A click sends the same signals as a user's, so the dependent boxes react as they would in
    // the running dialog.
    show->click();
    QVERIFY(!minimize->isEnabled() && !close->isEnabled());
    // Turning the icon off disables the two boxes but keeps their ticks. A tick alone therefore
    // does not decide what is stored: OK writes false for both, because the icon they depend on is
    // off.
    QVERIFY(minimize->isChecked() && close->isChecked());
    pressOk(dialog);
    QVERIFY(!host.opts.showTrayIcon);
    QVERIFY(!host.opts.minimizeToTray);
    QVERIFY(!host.opts.closeToTray);

    // Opened with the icon off, the two boxes start disabled.
    DialogOptions off(host, 0, -1);
    QVERIFY(!box(&off, QStringLiteral("Minimize to tray"))->isEnabled());
    // The options now hold false for the icon, as the first dialog wrote it, so this click turns
    // it on and must enable the box again.
    box(&off, QStringLiteral("Show tray icon"))->click();
    QVERIFY(box(&off, QStringLiteral("Minimize to tray"))->isEnabled());
}

void TestDialogOptions::backupPage()
{
    FakeHost host;
    // An interval of 0 means that auto-backup is off. The minutes box still needs a usable number,
    // so it shows 15, which becomes the interval once the box is ticked and OK is pressed.
    host.opts.backupInterval = 0;
    // A stored value above what the page accepts: 25 is shown as 20, and OK writes that 20 back
    // even though nobody touched the box.
    host.opts.backupKeepCount = 25;
    {
        // The inner blocks end one dialog's life before the next is built, so the second starts
        // from the options the first has stored.
        DialogOptions dialog(host, 1, -1);
        QCheckBox *every = box(&dialog, QStringLiteral("Auto-backup every"));
        auto *minutes = dialog.findChild<QSpinBox *>(QStringLiteral("backupMinutes"));
        auto *keep = dialog.findChild<QSpinBox *>(QStringLiteral("backupKeep"));
        QVERIFY(!every->isChecked());
        QVERIFY(!minutes->isEnabled());
        QCOMPARE(minutes->value(), 15);
        QCOMPARE(minutes->suffix(), QStringLiteral(" min"));
        QCOMPARE(keep->value(), 20);
        every->click();
        QVERIFY(minutes->isEnabled());
        pressOk(dialog);
    }
    QCOMPARE(host.opts.backupInterval, 15);
    QCOMPARE(host.opts.backupKeepCount, 20);
    {
        // Unticked stores 0 whatever the minutes box shows.
        DialogOptions dialog(host, 1, -1);
        auto *minutes = dialog.findChild<QSpinBox *>(QStringLiteral("backupMinutes"));
        QCOMPARE(minutes->value(), 15);
        // 45 differs from both the stored 15 and the expected 0, so a result of 0 can come only
        // from the unticked box.
        minutes->setValue(45);
        box(&dialog, QStringLiteral("Auto-backup every"))->click();
        pressOk(dialog);
    }
    QCOMPARE(host.opts.backupInterval, 0);
}

void TestDialogOptions::clockFormatBoxes_data()
{
    // The format the dialog opens with, followed by the states the two boxes must derive from it
    // before anything is clicked.
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<bool>("single");
    // Each step clicks "L" (Lowercase) or "S" (Single letter); then the text it leaves.
    QTest::addColumn<QStringList>("steps");

    // Each click acts on the text left by the one before. L turns AP into ap, S cuts it to a, and
    // the second S unticks the box and widens it to ap again, with the small letters kept.
    QTest::newRow("lower, single, wide again")
        << "dd/MM/yy h:mm AP" << false << false
        << QStringList{"L", "dd/MM/yy h:mm ap", "S", "dd/MM/yy h:mm a", "S", "dd/MM/yy h:mm ap"};
    // A lone capital A opens with Single letter ticked, so the first S is an untick that gives AP,
    // and the second ticks it again and gives A.
    QTest::newRow("capital single letter")
        << "h:mm A" << false << true << QStringList{"S", "h:mm AP", "S", "h:mm A"};
    // Unlike the capital, a lone small a opens with both boxes clear. Ticking Lowercase then finds
    // nothing to change.
    QTest::newRow("small lone a is not lowercase")
        << "h:mm a" << false << false << QStringList{"L", "h:mm a"};
    QTest::newRow("lowercase pair") << "h:mm ap" << true << false << QStringList{"L", "h:mm AP"};
    // Without an AM/PM marker the boxes can still be ticked and unticked, but they must not add a
    // marker to a 24-hour format.
    QTest::newRow("24-hour untouched")
        << "HH:mm" << false << false << QStringList{"L", "HH:mm", "S", "HH:mm", "S", "HH:mm", "L", "HH:mm"};
    // Letters of day and month names are no markers.
    QTest::newRow("names keep their a")
        << "dddd h:mm A" << false << true << QStringList{"S", "dddd h:mm AP"};
}

void TestDialogOptions::clockFormatBoxes()
{
    QFETCH(QString, format);
    QFETCH(bool, lowercase);
    QFETCH(bool, single);
    QFETCH(QStringList, steps);
    FakeHost host;
    host.opts.clockFormat = format;
    DialogOptions dialog(host, 2, -1);
    QCheckBox *lower = box(&dialog, QStringLiteral("Lowercase (am/pm)"));
    QCheckBox *letter = box(&dialog, QStringLiteral("Single letter (A/P)"));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("clockFormat"));
    QCOMPARE(edit->text(), format);
    QCOMPARE(lower->isChecked(), lowercase);
    QCOMPARE(letter->isChecked(), single);
    // Takes the steps in pairs, the box to click and then the text expected. The clicks are
    // toggles and nothing is reset between pairs, so a row's order is part of its meaning.
    for (int i = 0; i + 1 < steps.size(); i += 2) {
        (steps.at(i) == QLatin1String("L") ? lower : letter)->click();
        QCOMPARE(edit->text(), steps.at(i + 1));
    }
}

void TestDialogOptions::clockFormatMenu()
{
    FakeHost host;
    DialogOptions dialog(host, 2, -1);
    auto *menu = dialog.findChild<QMenu *>(QStringLiteral("clockFormatMenu"));
    QVERIFY(menu);
    // The order is the menu's order, and the checks further down pick entries by position: 5 is
    // yyyy-MM-dd HH:mm and 7 is HH:mm:ss.
    const QStringList formats{"dd/MM/yy h:mm AP",   "dd/M/yy h:mm AP",     "dd/M/yyyy h:mm AP", "MM/dd/yyyy h:mm AP",
                              "M/dd/yyyy h:mm AP",  "yyyy-MM-dd HH:mm",    "h:mm AP",           "HH:mm:ss",
                              "ddd MMM d, h:mm AP", "ddd dd/MM/yy h:mm AP", "dd-MMM-yyyy HH:mm"};
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), formats.size());
    for (int i = 0; i < formats.size(); ++i) {
        // The bare format travels in the action's data. The caption cannot serve for that, since
        // it also carries a sample in brackets after three spaces.
        QCOMPARE(actions.at(i)->data().toString(), formats.at(i));
        const QString caption = actions.at(i)->text();
        QVERIFY2(caption.startsWith(formats.at(i) + QStringLiteral("   (")) && caption.endsWith(QLatin1Char(')')),
                 qPrintable(caption));
        QVERIFY(!caption.startsWith(formats.at(i) + QStringLiteral("    ")));
    }
    // The sample is the format rendered (a year of four digits for "yyyy").
    QVERIFY(actions.at(5)->text().contains(QRegularExpression(QStringLiteral("\\(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\\)$"))));

    auto *button = byText<QPushButton>(&dialog, QStringLiteral("..."));
    QCOMPARE(button->width(), 24);
    // The dialog is shown first, because the menu opens at a place on the screen worked out from
    // the button.
    dialog.show();
    // The click has to return while the menu is open. A menu run in a blocking loop would hold the
    // test here, and would be closed again by the time its visibility is checked.
    button->click();
    QTRY_VERIFY(menu->isVisible());
    // Just below the button; the screen's edge may push it to the left.
    QCOMPARE(menu->pos().y(), button->mapToGlobal(button->rect().bottomLeft()).y());
    // Choosing an entry replaces the text in the field. The options are not involved until OK.
    actions.at(7)->trigger();
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("clockFormat"))->text(), QStringLiteral("HH:mm:ss"));
}

void TestDialogOptions::emptyClockFormatFollowsTheLanguage()
{
    // An emptied (or blank) field is no blank clock: it gives the clock the
    // language's own form back.
    FakeHost host;
    host.opts.clockFormat = QStringLiteral("h:mm AP");
    DialogOptions dialog(host, 2, -1);
    // Blanks only, so trimming leaves an empty string, and that is what gets stored in place of
    // the old h:mm AP.
    dialog.findChild<QLineEdit *>(QStringLiteral("clockFormat"))->setText(QStringLiteral("   "));
    pressOk(dialog);
    // An empty string and a null one compare equal here, so either form passes.
    QCOMPARE(host.opts.clockFormat, QString());
}

void TestDialogOptions::defaultFonts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fonts");
    // Split at the commas this gives " Courier New ", " ", "Verdana" and "". Trimming the parts
    // and dropping the empty ones leaves two names, in the order they were typed.
    QTest::newRow("blanks and empty parts") << " Courier New , ,Verdana," << QStringList{"Courier New", "Verdana"};
    QTest::newRow("padded first") << "  Arial  ,   , Courier New," << QStringList{"Arial", "Courier New"};
    // An emptied field stores an empty list. The default fonts are not put back into the options.
    QTest::newRow("empty") << "" << QStringList();
}

void TestDialogOptions::defaultFonts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fonts);
    FakeHost host;
    DialogOptions dialog(host, 2, -1);
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("defaultFonts"));
    // The list is shown joined with a comma and a space. The placeholder has the same text, so the
    // defaults stay readable once the field is emptied.
    QCOMPARE(edit->text(), QStringLiteral("Arial, Times New Roman, Courier New"));
    QCOMPARE(edit->placeholderText(), QStringLiteral("Arial, Times New Roman, Courier New"));
    edit->setText(text);
    pressOk(dialog);
    QCOMPARE(host.opts.standardFonts, fonts);
}

void TestDialogOptions::unknownCodesSelectTheFirstEntry()
{
    FakeHost host;
    host.opts.language = QStringLiteral("DE"); // codes are exact: not German
    host.opts.spellLanguage = QStringLiteral("pt");
    DialogOptions dialog(host, 0, -1);
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("languageCombo"))->currentText(), QStringLiteral("English"));
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("spellLanguageCombo"))->currentText(),
             QStringLiteral("English"));
    pressOk(dialog);
    // The box shows English while the stored code is still DE. The two differ, so OK asks for en
    // although the user chose nothing.
    QVERIFY(host.calls.contains(QStringLiteral("language en")));
    QCOMPARE(host.opts.spellLanguage, QStringLiteral("en"));

    // The language in use is not asked for again.
    host.opts.language = QStringLiteral("ko");
    host.calls.clear();
    DialogOptions same(host, 0, -1);
    QCOMPARE(same.findChild<QComboBox *>(QStringLiteral("languageCombo"))->currentText(), QStringLiteral("Korean"));
    pressOk(same);
    // Joining the log lets one search cover the word with whatever code might follow it.
    QVERIFY(!host.calls.join(QLatin1Char(' ')).contains(QLatin1String("language")));
}

void TestDialogOptions::restoreAll()
{
    FakeHost host;
    {
        // With a count of 0 the button has nothing to restore and must be disabled from the start.
        DialogOptions dialog(host, 2, -1);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("suppressedDialogs"))->text(),
                 QStringLiteral("No suppressed dialogs"));
        QVERIFY(!byText<QPushButton>(&dialog, QStringLiteral("Restore All"))->isEnabled());
    }
    // Set before the next dialog is built, so that its label and button start from a count of 1.
    host.suppressed = 1;
    DialogOptions dialog(host, 2, -1);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("suppressedDialogs"));
    QPushButton *restore = byText<QPushButton>(&dialog, QStringLiteral("Restore All"));
    QCOMPARE(label->text(), QStringLiteral("1 dialog(s) suppressed"));
    QVERIFY(restore->isEnabled());
    restore->click();
    // At once, before OK or Cancel.
    QCOMPARE(host.calls, QStringList{"restore"});
    // The fake host sets its count to 0 when asked to restore, which is what the label and the
    // button must now reflect.
    QCOMPARE(label->text(), QStringLiteral("No suppressed dialogs"));
    QVERIFY(!restore->isEnabled());
    byText<QPushButton>(&dialog, QStringLiteral("&Cancel"))->click();
    // Cancel neither undoes the restore nor asks for it again, so the log still holds the one
    // entry.
    QCOMPARE(host.calls, QStringList{"restore"});
}

void TestDialogOptions::storageMode_data()
{
    QTest::addColumn<QString>("marker");
    // An empty marker means that no file is created, and the dialog should show the ordinary
    // settings folder.
    QTest::newRow("installed") << QString();
    QTest::newRow("portable") << "larkspan.ini";
    // The capitalised name must count as the marker too. Where the file system tells case apart,
    // this row fails if the lookup accepts just the lower-case name.
    QTest::newRow("portable, capital") << "Larkspan.ini";
}

void TestDialogOptions::storageMode()
{
    QFETCH(QString, marker);
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString markerPath = appDir + QLatin1Char('/') + marker;
    if (!marker.isEmpty()) {
        // An empty file is enough, since its presence alone selects the mode. It is closed at the
        // end of this block, before the dialog looks for it.
        QFile file(markerPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Runs even when a failed check returns early. A marker left in the application folder would
    // put later rows and tests into USB Mode.
    const auto cleanup = qScopeGuard([&] {
        if (!marker.isEmpty())
            QFile::remove(markerPath);
    });
    const QString folder = marker.isEmpty() ? settingsDirectory() : appDir;

    FakeHost host;
    DialogOptions dialog(host, 0, -1);
    auto *group = dialog.findChild<QGroupBox *>(QStringLiteral("storageGroup"));
    QCOMPARE(group->title(), marker.isEmpty() ? QStringLiteral("Installed Mode") : QStringLiteral("USB Mode"));
    QVERIFY(byText<QLabel>(group, marker.isEmpty() ? QStringLiteral("Settings are stored in:")
                                                   : QStringLiteral("larkspan.ini detected in the application folder")));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("storageFolder"));
    QCOMPARE(edit->text(), QDir::toNativeSeparators(folder));
    QVERIFY(edit->isReadOnly());
    // With the cursor at the start, a path too long for the field shows its beginning rather than
    // its end.
    QCOMPARE(edit->cursorPosition(), 0);

    auto *open = dialog.findChild<QPushButton *>(QStringLiteral("openStorageFolder"));
    QCOMPARE(open->toolTip(), QStringLiteral("Open folder in Explorer"));
    QVERIFY(!open->icon().isNull());
    m_openedUrls.clear();
    // Takes over file URLs for the length of the click, so the test records the folder and no file
    // manager opens.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    open->click();
    // Unregistered before the comparison, because a failing QCOMPARE returns at once and would
    // leave the handler in place for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(m_openedUrls, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void TestDialogOptions::transparencySlider()
{
    // 180 lies inside the slider's range of 100 to 255, so it must come through unchanged to both
    // the slider and the label.
    DialogTransparency dialog(180, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Window Transparency"));
    QSlider *slider = dialog.slider();
    QCOMPARE(slider->minimum(), 100);
    QCOMPARE(slider->maximum(), 255);
    QCOMPARE(slider->value(), 180);
    QCOMPARE(slider->tickInterval(), 50);
    auto *value = dialog.findChild<QLabel *>(QStringLiteral("alphaValue"));
    QCOMPARE(value->text(), QStringLiteral("180"));
    // Attached after construction, so signals sent while the dialog sets itself up are not
    // counted. The single move to 120 must then give exactly one signal that carries 120.
    QSignalSpy spy(&dialog, &DialogTransparency::alphaChanged);
    slider->setValue(120);
    QCOMPARE(value->text(), QStringLiteral("120"));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 120);
}

void TestDialogOptions::dayLength_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("text");
    // Equal times read as a full day, not as a length of zero.
    QTest::newRow("same hour is a whole day") << QTime(9, 0) << QTime(9, 0) << "Duration 24 hours";
    // An end before the start belongs to the next day: 90 minus 1320 is -1230 minutes, and adding
    // 1440 gives 210, or 3 hr 30 min.
    QTest::newRow("past midnight") << QTime(22, 0) << QTime(1, 30) << "Duration 3 hr 30 min";
    QTest::newRow("default") << QTime(8, 0) << QTime(18, 0) << "Duration 10 hours";
}

void TestDialogOptions::dayLength()
{
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QFETCH(QString, text);
    FakeHost host;
    host.opts.startOfDay = start;
    host.opts.endOfDay = end;
    DialogOptions dialog(host, 7, -1);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("dayLength"));
    QCOMPARE(label->text(), text);
    // The label follows the pickers.
    dialog.findChild<DurationPicker *>(QStringLiteral("endOfDay"))->setDuration(start.hour() * 60 + start.minute() + 90);
    // The signal is sent by hand with 0, while the picker holds the start plus 90 minutes. The
    // expected 1 hr 30 min shows that the label is worked out from the pickers and not from the
    // signal's argument.
    Q_EMIT dialog.findChild<DurationPicker *>(QStringLiteral("endOfDay"))->durationChanged(0);
    QCOMPARE(label->text(), QStringLiteral("Duration 1 hr 30 min"));
}

void TestDialogOptions::dayHoursStored_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QTime>("storedStart");
    QTest::addColumn<QTime>("storedEnd");
    // Stored hours follow another rule than the length label. An end that is not later than the
    // start becomes the start plus one hour, so 22:00 twice is stored as 22:00 to 23:00.
    QTest::newRow("equal") << 22 * 60 << 22 * 60 << QTime(22, 0) << QTime(23, 0);
    // 23:00 is before 23:30, so the end is replaced: 1410 plus 60 is 1470 minutes, which passes
    // midnight and wraps to 0:30.
    QTest::newRow("end before start wraps") << 23 * 60 + 30 << 23 * 60 << QTime(23, 30) << QTime(0, 30);
    QTest::newRow("ordinary") << 7 * 60 << 17 * 60 + 15 << QTime(7, 0) << QTime(17, 15);
    // 2000 minutes exceed a day and are cut to 1439, which is 23:59. Both ends are then equal, so
    // the one-hour rule applies: 1439 plus 60 is 1499, less 1440 is 59, or 0:59.
    QTest::newRow("past the day is clamped") << 2000 << 2000 << QTime(23, 59) << QTime(0, 59);
}

void TestDialogOptions::dayHoursStored()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QTime, storedStart);
    QFETCH(QTime, storedEnd);
    FakeHost host;
    DialogOptions dialog(host, 7, -1);
    // Both pickers take minutes since midnight, while the options keep a QTime. OK does the
    // conversion.
    dialog.findChild<DurationPicker *>(QStringLiteral("startOfDay"))->setDuration(start);
    dialog.findChild<DurationPicker *>(QStringLiteral("endOfDay"))->setDuration(end);
    pressOk(dialog);
    QCOMPARE(host.opts.startOfDay, storedStart);
    QCOMPARE(host.opts.endOfDay, storedEnd);
}

void TestDialogOptions::calendarChoicesStored()
{
    FakeHost host;
    // A value missing from the list falls back to 10 min, and OK then stores that 10 over the old
    // 45.
    host.opts.calSlotInterval = 45; // not offered
    host.opts.firstDayOfWeek = 0;
    // One bit for each weekday, with Sunday lowest: 65 is 1 for Sunday plus 64 for Saturday.
    host.opts.holidayMask = 65;
    DialogOptions dialog(host, 7, -1);
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("slotInterval"))->currentText(), QStringLiteral("10 min"));
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("firstDayOfWeek"))->currentText(), QStringLiteral("Sunday"));
    QVERIFY(box(&dialog, QStringLiteral("Sun"))->isChecked());
    QVERIFY(box(&dialog, QStringLiteral("Sat"))->isChecked());
    QVERIFY(!box(&dialog, QStringLiteral("Mon"))->isChecked());
    box(&dialog, QStringLiteral("Sat"))->click();
    box(&dialog, QStringLiteral("Fri"))->click();
    box(&dialog, QStringLiteral("Show week numbers"))->click();
    box(&dialog, QStringLiteral("Show Japanese calendar"))->click();
    box(&dialog, QStringLiteral("Sikh"))->click();
    pressOk(dialog);
    QCOMPARE(host.opts.calSlotInterval, 10);
    QCOMPARE(host.opts.firstDayOfWeek, 0);
    // Sunday's 1 stays, Saturday's 64 was clicked off and Friday's 32 clicked on, so 33 is stored.
    QCOMPARE(host.opts.holidayMask, 1 | 32);
    QVERIFY(host.opts.calShowWeekNumbers);
    QVERIFY(host.opts.calShowJapaneseCal);
    // Not touched in this test, so it shows that OK keeps the default of a box nobody clicked. The
    // Christian box below serves the same purpose.
    QVERIFY(host.opts.calShowDaysLeft);
    QVERIFY(!host.opts.holShowSikh);
    QVERIFY(host.opts.holShowChristian);
    // No engine: "(None)" was shown, so the country is stored empty.
    QCOMPARE(host.opts.holidayCountry, QString());
}

namespace {

// Three named countries (two sharing a name), a nameless one, and rules of each kind.
void fillSmallEngine(HolidayEngine &engine)
{
    // Added before NL under the same name, which lets countryList() check that the later code
    // wins.
    engine.addCountry(QStringLiteral("BQ"), QStringLiteral("Netherlands"));
    engine.addCountry(QStringLiteral("DE"), QStringLiteral("Germany"));
    engine.addCountry(QStringLiteral("NL"), QStringLiteral("Netherlands"));
    engine.addRule(QStringLiteral("NL"), QStringLiteral("New Year"), QStringLiteral("public"), QStringLiteral("01-01"));
    engine.addRule(QStringLiteral("DE"), QStringLiteral("Neujahr"), QStringLiteral("public"), QStringLiteral("01-01"));
    // XX is never added as a country. Its rules alone bring it into the list, where the code also
    // serves as the name.
    engine.addRule(QStringLiteral("XX"), QStringLiteral("Octave"), QStringLiteral("christian"), QStringLiteral("01-01"));
    engine.addRule(QStringLiteral("NL"), QStringLiteral("King's Day"), QStringLiteral("public"), QStringLiteral("04-27"));
    engine.addRule(QStringLiteral("XX"), QStringLiteral("Christmas"), QStringLiteral("christian"), QStringLiteral("12-25"));
    engine.addRule(QStringLiteral("XX"), QStringLiteral("Hanukkah"), QStringLiteral("jewish"), QStringLiteral("12-14"));
    // Belongs to a country the previews do not select, so it must stay out of them, as must the
    // German rule.
    engine.addRule(QStringLiteral("BQ"), QStringLiteral("Rincon Day"), QStringLiteral("public"), QStringLiteral("04-30"));
    // There is no month 13, so this rule must yield no holiday and must not be counted in the
    // preview's total.
    engine.addRule(QStringLiteral("NL"), QStringLiteral("Broken"), QStringLiteral("public"), QStringLiteral("13-01"));
}

} // namespace

void TestDialogOptions::countryList()
{
    HolidayEngine engine;
    fillSmallEngine(engine);
    FakeHost host;
    host.engine = &engine;
    host.opts.holidayCountry = QStringLiteral("DE");
    DialogOptions dialog(host, 7, -1);
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("holidayCountry"));
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // Of two codes with one name the later one stays.
    QCOMPARE(items, QStringList({"(None)", "Germany (DE)", "Netherlands (NL)", "XX (XX)"}));
    QCOMPARE(combo->currentText(), QStringLiteral("Germany (DE)"));
    // Position 2 is Netherlands (NL), after "(None)" and Germany. OK has to pass the choice to the
    // engine as well as to the options, and both are checked.
    combo->setCurrentIndex(2);
    pressOk(dialog);
    QCOMPARE(host.opts.holidayCountry, QStringLiteral("NL"));
    QCOMPARE(engine.country(), QStringLiteral("NL"));

    // A code the engine does not know selects "(None)", the first entry.
    host.opts.holidayCountry = QStringLiteral("ZZ");
    DialogOptions unknown(host, 7, -1);
    QCOMPARE(unknown.findChild<QComboBox *>(QStringLiteral("holidayCountry"))->currentText(), QStringLiteral("(None)"));
}

void TestDialogOptions::holidayPreviewInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("lines");
    // The dates and the kinds of holiday; the names are the table's own.
    QTest::newRow("German") << QStringLiteral("de") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringList{"Do. 1. Jan.     New Year [gesetzlich]", "Fr. 25. Dez.    Christmas [christlich]"};
    // The catalogue goes by the code jp, while dates follow the Japanese locale. The date is
    // padded to 16 characters in each language: 6 characters plus 10 blanks for 1 January here, 11
    // plus 5 in the German row.
    QTest::newRow("Japanese") << QStringLiteral("jp") << QLocale(QLocale::Japanese, QLocale::Japan)
                              << QString::fromUtf8("木 1月1日          New Year [祝日]|金 12月25日        Christmas [キリスト教]")
                                     .split(QLatin1Char('|'));
}

void TestDialogOptions::holidayPreviewInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, lines);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/larkspan_") + language));
    // Installed before the dialog is built, so its captions are already translated when the
    // widgets are created.
    QCoreApplication::installTranslator(&catalogue);
    // A default-constructed QLocale is a copy of the current default, kept so that it can be put
    // back.
    const QLocale before;
    QLocale::setDefault(locale);
    // Puts the locale and the translator back even if a check fails, so later tests see English
    // again. It is declared after the catalogue and therefore runs while the catalogue still
    // exists.
    auto restore = qScopeGuard([&] {
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&catalogue);
    });
    HolidayEngine engine;
    fillSmallEngine(engine);
    FakeHost host;
    host.engine = &engine;
    host.opts.holidayCountry = QStringLiteral("NL");
    DialogOptions dialog(host, 7, -1);
    dialog.findChild<QSpinBox *>(QStringLiteral("previewYear"))->setValue(2026);
    auto *compute = dialog.findChild<QPlainTextEdit *>(QStringLiteral("holidayPreview"));
    // The button now has a translated caption, so the same translation is looked up and compared.
    // Searching for the English word would find nothing.
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == QCoreApplication::translate("DialogOptions", "Compute"))
            b->click();
    // Checks just that the expected lines occur, which leaves the heading and the total free to
    // differ by language.
    const QStringList shown = compute->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(shown.contains(line), qPrintable(compute->toPlainText()));
}

void TestDialogOptions::holidayPreview()
{
    HolidayEngine engine;
    fillSmallEngine(engine);
    FakeHost host;
    host.engine = &engine;
    host.opts.holidayCountry = QStringLiteral("NL");
    DialogOptions dialog(host, 7, -1);
    auto *preview = dialog.findChild<QPlainTextEdit *>(QStringLiteral("holidayPreview"));
    // Opening the page computes nothing. The text appears when Compute is clicked.
    QVERIFY(preview->toPlainText().isEmpty());
    QCOMPARE(preview->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    auto *year = dialog.findChild<QSpinBox *>(QStringLiteral("previewYear"));
    // The year is held between 2020 and 2050: 2019 comes back as 2020, and 2051 below as 2050.
    year->setValue(2019);
    QCOMPARE(year->value(), 2020);
    year->setValue(2051);
    QCOMPARE(year->value(), 2050);
    year->setValue(2026);
    box(&dialog, QStringLiteral("Jewish"))->click(); // the boxes as they stand, not the options
    byText<QPushButton>(&dialog, QStringLiteral("Compute"))->click();
    const QString rule(50, QChar(0x2500));
    // Four rules remain: two for NL and two Christian ones. Hanukkah is out because its box was
    // just cleared, the German and BQ rules belong to other countries, and the rule for month 13
    // gives no date.
    QCOMPARE(preview->toPlainText(), QStringLiteral("Holidays for 2026 \u2014 Netherlands (NL)\n") + rule
                 + QStringLiteral("\nThu Jan 01      New Year [public]\n"
                                  "Thu Jan 01      Octave [christian]\n"
                                  "Mon Apr 27      King's Day [public]\n"
                                  "Fri Dec 25      Christmas [christian]\n"
                                  "\n4 holidays total.\n"));

    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("holidayCountry"));
    combo->setCurrentIndex(0);
    // Jewish is missing from this list because it was cleared above. With no country chosen and no
    // religion ticked, no rule applies, and the preview must say so instead of printing a total.
    for (const char *religion : {"Christian", "Hindu", "Orthodox", "Buddhist", "Chinese", "Islamic", "Shinto", "Sikh"})
        box(&dialog, QLatin1String(religion))->setChecked(false);
    byText<QPushButton>(&dialog, QStringLiteral("Compute"))->click();
    QCOMPARE(preview->toPlainText(), QStringLiteral("Holidays for 2026 \u2014 (no country)\n") + rule
                 + QStringLiteral("\n(no holidays found)\n"));
    // The preview changed no option.
    QCOMPARE(host.opts.holidayCountry, QStringLiteral("NL"));
    // The Jewish box is clear by now but the option is still set, so the preview worked from the
    // controls and wrote nothing back.
    QVERIFY(host.opts.holShowJewish);

    // This host keeps its null engine, so Compute must answer with a message and not try to use
    // one.
    FakeHost noEngine;
    DialogOptions without(noEngine, 7, -1);
    byText<QPushButton>(&without, QStringLiteral("Compute"))->click();
    QCOMPARE(without.findChild<QPlainTextEdit *>(QStringLiteral("holidayPreview"))->toPlainText(),
             QStringLiteral("No holiday engine."));
}

// Creates the QApplication that widgets need and runs the private slots. The generated moc code is
// included below because a class with Q_OBJECT is defined in this source file rather than in a
// header.
QTEST_MAIN(TestDialogOptions)
#include "tst_dialogoptions.moc"
