/*
 * Drives a real MainWindow through its options, language, transparency and alert dialogs, then
 * compares what they leave in the window, in qApp and in the settings file. A modal dialog blocks
 * the code that opens it, so a test first queues a callback with whenModal() and only then
 * triggers the command; the callback runs from a timer inside the dialog's event loop, works its
 * widgets and closes it. What the callback saw goes into locals captured by reference, which are
 * checked once the command has returned. The tests share the ini files, the queued probes and
 * qApp, so init() removes the files and resets the layout direction, and cleanup() drops leftover
 * probes.
 */
#include "app/mainwindow.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/colorswatch.h"
#include "holidays/holidayengine.h"
#include "commands/commandtable.h"
#include "platform/settingspaths.h"
#include "platform/settingstext.h"
#include "settings/dialogs/dialogoptions.h"
#include "settings/dialogs/dialogtransparency.h"
#include "views/window/larkfoldertree.h"
#include "views/window/larkstatusbar.h"
#include "widgets/larktabwidget.h"
#include "widgets/dialogmessage.h"

#include "../widgets/widgettesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSystemTrayIcon>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// Probes still waiting for their dialog; each test's end removes them, so that one
// waiting in vain cannot answer the next test's dialog.
QList<QPointer<QTimer>> &pendingProbes()
{
    // QPointer entries turn null once a finished probe has deleted itself, so cleanup() never
    // deletes the same timer twice.
    static QList<QPointer<QTimer>> probes;
    return probes;
}

// Runs `act` on the next modal dialog of type T once it is up (the test's own code
// cannot run while exec() blocks). Gives up after five seconds.
template<typename T>
void whenModal(std::function<void(T *)> act)
{
    // The timer has no parent: it frees itself after a hit or on giving up, and cleanup() frees it
    // if the test ends first.
    auto *timer = new QTimer;
    pendingProbes().append(timer);
    // The lambda is not mutable and so cannot change its own captures; the count therefore lives
    // on the heap behind a shared pointer.
    auto tries = std::make_shared<int>(0);
    timer->setInterval(10);
    // One try every 10 ms: the 501st miss ends the probe, a little over five seconds after the
    // start.
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        // A modal widget of another type counts as a miss, so a probe for a second dialog can wait
        // while the first is still up.
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before `act` runs, since `act` may enter another event loop in which the
            // timer would fire again. deleteLater() rather than delete, because this lambda
            // belongs to the timer and is still running.
            timer->stop();
            timer->deleteLater();
            act(dialog);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Goes through the real button instead of calling accept(), so whatever the dialog ties to its OK
// button runs too. The button must exist, as the result is used at once.
void clickOk(QDialog *dialog)
{
    byText<QPushButton>(dialog, QStringLiteral("&OK"))->click();
}

void clickCancel(QDialog *dialog)
{
    byText<QPushButton>(dialog, QStringLiteral("&Cancel"))->click();
}

// A document window stand-in that notes its own close.
class FakeFileWindow : public QWidget
{
public:
    // Borrowed from the test and may stay null; when set, the flag has to outlive the widget.
    bool *closed = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (closed)
            *closed = true;
        QWidget::closeEvent(event);
    }
};

// Opens the file by its path on each call, apart from the window's own settings object. QSettings
// can be neither copied nor moved, so returning it relies on C++17 building it directly in the
// caller.
QSettings mainSettings()
{
    return QSettings(MainWindow::settingsIniPath(), QSettings::IniFormat);
}

// Adds to what the file already holds. Call it before the MainWindow is built, so that the window
// starts from these values. A key without a slash, such as "Language", lies outside any named
// group.
void writeSettings(const QList<QPair<QString, QVariant>> &values)
{
    QSettings settings(MainWindow::settingsIniPath(), QSettings::IniFormat);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    settings.sync();
}

} // namespace

// The options dialog opened from the running window, and what its OK, Cancel and
// "Restore All" leave in the window and in the settings file; the language and
// transparency commands; the tray's tooltip and entries.
class TestOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, while init() and cleanup() run around each test and again around each of its data
    // rows.
    void initTestCase();
    void init();
    void cleanup();

    void openedFromToolsMenu();
    // A test finds its rows by name: pageTable() takes them from pageTable_data(), so the two must
    // be renamed together.
    void pageTable_data();
    void pageTable();
    void phoneBookCommandsOpenCalendar_data();
    void phoneBookCommandsOpenCalendar();
    void calendarPageReachesEngine();
    void trayOffStoresAllOff();
    void autoBackupTimerFollows();
    void cancelKeepsFileAndWindow();
    void statusBarAndFolderTreesFollow();
    void suppressedAlertCount();
    void languageFromMenu_data();
    void languageFromMenu();
    void sameLanguageDoesNothing();
    void staleTopLevelLanguageIsReplaced();
    void languageFromDialogClosesDocuments();
    void transparency_data();
    void transparency();
    void trayToolTipAndEntries();
    void screenshots();
    // Colors page
    void colorResetThenCancelOrOk();
    void colorsReachTheWindowAndViews();
    void unreadableColoursPaintTheDefaults();
    void toolkitTextsFollowTheLanguage();
};

// Test mode and the application name are set before the first path is asked for, so that whatever
// the path takes from either is already the test's own. settingsFilePath() hands out a reference;
// it is pointed at the same file that MainWindow names.
void TestOptions::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanOptionsDialogTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

// Without the files each row starts from built-in defaults, which several tests count on, for
// example US as the holiday country or a settings file that must not exist at the end.
void TestOptions::init()
{
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath(), MainWindow::launchIniPath(),
                                MainWindow::toolbarIniPath()})
        QFile::remove(path);
    // qApp outlives each test, and the Hebrew row of languageFromMenu() leaves it right to left.
    qApp->setLayoutDirection(Qt::LeftToRight);
}

// Deleting a null pointer does nothing, so probes that have already gone need no check.
// sameLanguageDoesNothing() also calls this halfway through to withdraw its first probe.
void TestOptions::cleanup()
{
    for (const QPointer<QTimer> &probe : std::as_const(pendingProbes()))
        delete probe.data();
    pendingProbes().clear();
}

void TestOptions::openedFromToolsMenu()
{
    MainWindow window;
    QAction *options = window.commandAction(commandIdByName(QStringLiteral("TL_OPTIONS")));
    QVERIFY(options);
    QVERIFY(options->isEnabled());
    QString title;
    int page = -1;
    // Queued before trigger(), which does not return until the dialog has closed. Title and page
    // are copied out here because they are compared only after that.
    whenModal<DialogOptions>([&](DialogOptions *dialog) {
        title = dialog->windowTitle();
        page = dialog->tabWidget()->currentIndex();
        QCOMPARE(dialog->parentWidget(), &window);
        clickOk(dialog);
    });
    options->trigger();
    QCOMPARE(title, QStringLiteral("Options"));
    QCOMPARE(page, 0);
    // OK saved the whole set, though nothing was changed.
    QVERIFY(mainSettings().contains(QStringLiteral("Options/ShowTrayIcon")));
}

// Matches page numbers with visible tab texts, so moving or renaming a tab shows up here. -1 and 9
// lie just outside the pages 0 to 8, and both are expected to fall back to "General".
void TestOptions::pageTable_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("shown");
    QTest::newRow("backup") << 1 << "Backup";
    QTest::newRow("scripting") << 5 << "Scripting";
    QTest::newRow("negative") << -1 << "General";
    QTest::newRow("colors") << 6 << "Colors";
    QTest::newRow("calendar") << 7 << "Calendar";
    QTest::newRow("phone book") << 8 << "PhoneBook";
    QTest::newRow("past the end") << 9 << "General";
}

// Leaves by Cancel, as only the page shown at the start matters.
void TestOptions::pageTable()
{
    QFETCH(int, asked);
    QFETCH(QString, shown);
    MainWindow window;
    QString current;
    whenModal<DialogOptions>([&](DialogOptions *dialog) {
        current = dialog->tabWidget()->tabText(dialog->tabWidget()->currentIndex());
        clickCancel(dialog);
    });
    window.onOptions(asked, -1);
    QCOMPARE(current, shown);
}

// A PhoneBook page exists (8 in pageTable_data()), yet both commands are expected on the Calendar
// page, at its first inner tab.
void TestOptions::phoneBookCommandsOpenCalendar_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("options") << "PHN_OPTIONS";
    QTest::newRow("address printing") << "PHN_ADDR_PRINT";
}

void TestOptions::phoneBookCommandsOpenCalendar()
{
    QFETCH(QString, command);
    MainWindow window;
    QString current;
    int subPage = -1;
    whenModal<DialogOptions>([&](DialogOptions *dialog) {
        current = dialog->tabWidget()->tabText(dialog->tabWidget()->currentIndex());
        // The inner tabs are found by object name, as they are a second LarkTabWidget inside the
        // one that dialog->tabWidget() returns.
        subPage = dialog->findChild<LarkTabWidget *>(QStringLiteral("calendarTabs"))->currentIndex();
        clickCancel(dialog);
    });
    window.dispatchCommand(commandIdByName(command));
    QCOMPARE(current, QStringLiteral("Calendar"));
    QCOMPARE(subPage, 0);
}

// Follows a change from the dialog's widgets into the running holiday engine and from there to the
// file.
void TestOptions::calendarPageReachesEngine()
{
    MainWindow window;
    QVERIFY(window.holidayEngine());
    whenModal<DialogOptions>([](DialogOptions *dialog) {
        auto *country = dialog->findChild<QComboBox *>(QStringLiteral("holidayCountry"));
        // US is the default here, since init() removed the settings file. The combo is searched by
        // its item data, the country code, so the test does not depend on the labels.
        QCOMPARE(country->currentData().toString(), QStringLiteral("US"));
        country->setCurrentIndex(country->findData(QStringLiteral("DE")));
        // The box starts ticked, so one click takes "islamic" out of the enabled types; "jewish"
        // is checked later to show that the other types stay.
        byText<QCheckBox>(dialog, QStringLiteral("Islamic"))->click();
        clickOk(dialog);
    });
    window.onOptions(7, -1);
    QCOMPARE(window.holidayEngine()->country(), QStringLiteral("DE"));
    QVERIFY(!window.holidayEngine()->enabledTypes().contains(QStringLiteral("islamic")));
    QVERIFY(window.holidayEngine()->enabledTypes().contains(QStringLiteral("jewish")));
    // The stored text passes through unquotedSettingText() before the compare, the counterpart of
    // the quotedSettingText() that statusBarAndFolderTreesFollow() uses for the clock format.
    const QSettings s = mainSettings();
    QCOMPARE(unquotedSettingText(s.value(QStringLiteral("Options-Calendar/HolidayCountry")).toString()),
             QStringLiteral("DE"));
}

// Showing the icon is the master switch: with it off, the two options that send the window to the
// tray are stored as off as well, whatever their boxes say.
void TestOptions::trayOffStoresAllOff()
{
    writeSettings({{QStringLiteral("Options/ShowTrayIcon"), QStringLiteral("1")},
                   {QStringLiteral("Options/MinimizeToTray"), QStringLiteral("1")},
                   {QStringLiteral("Options/CloseToTray"), QStringLiteral("1")}});
    MainWindow window;
    QVERIFY(window.options().showTrayIcon);
    whenModal<DialogOptions>([](DialogOptions *dialog) {
        byText<QCheckBox>(dialog, QStringLiteral("Show tray icon"))->click();
        // Both boxes are still ticked when OK is clicked, so the zeros found in the file come from
        // applying the options and not from the click on "Show tray icon".
        QVERIFY(byText<QCheckBox>(dialog, QStringLiteral("Minimize to tray"))->isChecked());
        QVERIFY(byText<QCheckBox>(dialog, QStringLiteral("Close to tray"))->isChecked());
        clickOk(dialog);
    });
    window.commandAction(commandIdByName(QStringLiteral("TL_OPTIONS")))->trigger();
    const QSettings s = mainSettings();
    QCOMPARE(s.value(QStringLiteral("Options/ShowTrayIcon")).toString(), QStringLiteral("0"));
    QCOMPARE(s.value(QStringLiteral("Options/MinimizeToTray")).toString(), QStringLiteral("0"));
    QCOMPARE(s.value(QStringLiteral("Options/CloseToTray")).toString(), QStringLiteral("0"));
    QVERIFY(!window.trayIcon()->isVisible());
    // With no icon to come back to, the last window closing ends the program.
    QVERIFY(qApp->quitOnLastWindowClosed());
}

// Checks that OK starts the window's existing backup timer, and what the page makes of stored
// values it does not show as they are.
void TestOptions::autoBackupTimerFollows()
{
    // An interval of 0 means no automatic backup: the timer must be idle and the minutes box
    // disabled.
    writeSettings({{QStringLiteral("Options/BackupInterval"), 0}, {QStringLiteral("Options/BackupKeepCount"), 25}});
    MainWindow window;
    auto *timer = window.findChild<QTimer *>(QStringLiteral("autoBackupTimer"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    whenModal<DialogOptions>([](DialogOptions *dialog) {
        auto *minutes = dialog->findChild<QSpinBox *>(QStringLiteral("backupMinutes"));
        QVERIFY(!minutes->isEnabled());
        // The box offers 15 minutes although 0 is stored, and the keep count of 25 appears as 20.
        // OK writes both shown values back, so the file ends with 15 and 20 though neither box was
        // edited.
        QCOMPARE(minutes->value(), 15);
        QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("backupKeep"))->value(), 20);
        byText<QCheckBox>(dialog, QStringLiteral("Auto-backup every"))->click();
        clickOk(dialog);
    });
    window.onOptions(1, -1);
    const QSettings s = mainSettings();
    QCOMPARE(s.value(QStringLiteral("Options/BackupInterval")).toInt(), 15);
    QCOMPARE(s.value(QStringLiteral("Options/BackupKeepCount")).toInt(), 20);
    QVERIFY(timer->isActive());
    // 15 minutes * 60 * 1000 = 900000 ms.
    QCOMPARE(timer->interval(), 900000);
}

void TestOptions::cancelKeepsFileAndWindow()
{
    MainWindow window;
    // Saving first gives the file its full set of options, so the compare after the dialog is byte
    // for byte against a real file and not against a missing one.
    QVERIFY(window.saveOptions());
    QFile file(MainWindow::settingsIniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // A copy, since window.options() is the live set that a wrong apply would change.
    const LarkOptions options = window.options();
    whenModal<DialogOptions>([](DialogOptions *dialog) {
        byText<QCheckBox>(dialog, QStringLiteral("Show tray icon"))->click();
        byText<QCheckBox>(dialog, QStringLiteral("Backup on file close"))->click();
        // Cancel has to drop a pending language change too; carried out, it would ask the window
        // to quit, which the last check rules out.
        dialog->findChild<QComboBox *>(QStringLiteral("languageCombo"))->setCurrentIndex(3);
        // Leaves by the Escape key, where the other tests click the Cancel button.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window.onOptions();
    QVERIFY(window.options() == options);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(window.isVisible() == false && !window.quitRequested());
}

void TestOptions::statusBarAndFolderTreesFollow()
{
    MainWindow window;
    // Set directly in the live options, not through the dialog: OK must carry it on to the tree
    // along with the edited values.
    window.options().bgFolderTree = QColor(0x12, 0x34, 0x56);
    // A plain QWidget instead of a LarkFileWindow, so the options have to reach the tree without
    // any help from that class.
    auto *fileWindow = new QWidget;
    auto *layout = new QVBoxLayout(fileWindow);
    auto *tree = new LarkFolderTree;
    layout->addWidget(tree);
    window.mdiArea()->addSubWindow(fileWindow);
    QVERIFY(!tree->showFolderTypes);
    whenModal<DialogOptions>([](DialogOptions *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("clockFormat"))->setText(QStringLiteral("HH:mm:ss"));
        // Each click flips a box. Tooltips and item counts start on and end off, while folder
        // types start off and end on, so both directions are covered.
        byText<QCheckBox>(dialog, QStringLiteral("Folder Tooltip"))->click();
        byText<QCheckBox>(dialog, QStringLiteral("Folder Type"))->click();
        byText<QCheckBox>(dialog, QStringLiteral("Folder Item Count"))->click();
        clickOk(dialog);
    });
    window.onOptions(3, -1);
    QCOMPARE(window.statusBarWidget()->clockFormat(), QStringLiteral("HH:mm:ss"));
    // In the file the clock format is stored in its quoted form; the status bar gets the bare
    // text.
    QCOMPARE(mainSettings().value(QStringLiteral("Options/ClockFormat")).toString(),
             quotedSettingText(QStringLiteral("HH:mm:ss")));
    QVERIFY(!tree->showTooltips);
    QVERIFY(tree->showFolderTypes);
    QVERIFY(!tree->showItemCounts);
    QCOMPARE(tree->backgroundColor, QColor(0x12, 0x34, 0x56));
}

// Suppresses one alert, then restores it from the options dialog, which is closed by Cancel to
// show that "Restore All" does not wait for OK.
void TestOptions::suppressedAlertCount()
{
    MainWindow window;
    // One alert suppressed the way a user does it.
    whenModal<DialogMessage>([](DialogMessage *box) {
        // Without a name findChild() takes the first check box it meets in the message box; ticked
        // when the box is accepted, it suppresses the alert.
        box->findChild<QCheckBox *>()->setChecked(true);
        box->accept();
    });
    // The last argument is the key the alert is suppressed under, and isSuppressed() is asked with
    // the same one.
    DialogMessage::information(&window, QStringLiteral("Backup"), QStringLiteral("Done."), DialogMessage::Ok,
                               QStringLiteral("backup/done"));
    QVERIFY(DialogMessage::isSuppressed(QStringLiteral("backup/done")));

    QString label;
    bool enabled = false;
    whenModal<DialogOptions>([&](DialogOptions *dialog) {
        label = dialog->findChild<QLabel *>(QStringLiteral("suppressedDialogs"))->text();
        QPushButton *restore = byText<QPushButton>(dialog, QStringLiteral("Restore All"));
        enabled = restore->isEnabled();
        restore->click();
        // Already in the file, before the dialog closes.
        QVERIFY(mainSettings().childGroups().contains(QStringLiteral("SuppressedAlerts")) == false);
        clickCancel(dialog);
    });
    window.onOptions(2, -1);
    QCOMPARE(label, QStringLiteral("1 dialog(s) suppressed"));
    QVERIFY(enabled);
    // Not const like the other uses, because beginGroup() changes the object.
    QSettings s = mainSettings();
    s.beginGroup(QStringLiteral("SuppressedAlerts"));
    QVERIFY(s.childKeys().isEmpty());
    QVERIFY(!DialogMessage::isSuppressed(QStringLiteral("backup/done")));
}

// Hebrew is the row that turns the layout round; with German the direction stays as init() set it.
void TestOptions::languageFromMenu_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("code");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("Deutsch") << "TL_LANG_DE" << "de" << Qt::LeftToRight;
    QTest::newRow("Hebrew") << "TL_LANG_HE" << "he" << Qt::RightToLeft;
}

// The order matters: the language is saved and the layout direction switched before the message
// box appears, and the window closes only after the box is accepted.
void TestOptions::languageFromMenu()
{
    QFETCH(QString, command);
    QFETCH(QString, code);
    QFETCH(Qt::LayoutDirection, direction);
    MainWindow window;
    // Shown, so that the isVisible() check at the end proves a real close.
    window.show();
    QString title;
    QString text;
    // Neither row expects this value, so the compare cannot pass if the probe never ran.
    Qt::LayoutDirection shownWith = Qt::LayoutDirectionAuto;
    whenModal<DialogMessage>([&](DialogMessage *box) {
        title = box->windowTitle();
        // If there is no text browser, `text` stays empty and the compare below fails, instead of
        // a null pointer being used.
        if (auto *browser = box->findChild<QTextBrowser *>())
            text = browser->toPlainText();
        shownWith = qApp->layoutDirection();
        // What the box says was saved before it asks.
        QCOMPARE(mainSettings().value(QStringLiteral("Options/Language")).toString(), code);
        box->accept();
    });
    QAction *action = window.commandAction(commandIdByName(command));
    QVERIFY(action);
    action->trigger();
    QCOMPARE(title, QStringLiteral("Translation"));
    QCOMPARE(text, QStringLiteral("Language changed. Larkspan will now close.\nPlease reopen to apply the new language."));
    QCOMPARE(shownWith, direction);
    // The tick must have moved: set on the chosen language and gone from English.
    QVERIFY(action->isChecked());
    QVERIFY(!window.commandAction(commandIdByName(QStringLiteral("TL_LANG_EN")))->isChecked());
    QVERIFY(window.quitRequested());
    QVERIFY(!window.isVisible());
}

// Choosing the language already in use must ask nothing, save nothing and close nothing, from the
// menu as well as from the dialog.
void TestOptions::sameLanguageDoesNothing()
{
    MainWindow window;
    window.show();
    bool asked = false;
    // Waits for any QDialog, not just a message box, and rejects it so that an unexpected one
    // cannot block the test.
    whenModal<QDialog>([&](QDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    QAction *english = window.commandAction(commandIdByName(QStringLiteral("TL_LANG_EN")));
    QVERIFY(english->isChecked());
    // Triggering a checkable action may flip its tick, which is why the tick is checked again
    // afterwards.
    english->trigger();
    // Leaves time for about five tries of the probe, and for work queued by the command.
    QTest::qWait(50);
    QVERIFY(!asked);
    QVERIFY(english->isChecked());
    QVERIFY(window.isVisible());
    QVERIFY(!window.quitRequested());
    // init() removed the file, so its absence shows that neither the start of the window nor the
    // command saved anything.
    QVERIFY(!QFile::exists(MainWindow::settingsIniPath()));

    cleanup(); // the probe for an unwanted dialog must not answer the next one
    // Nor from the dialog: OK with the language unchanged does not end the program.
    whenModal<DialogOptions>([](DialogOptions *dialog) { clickOk(dialog); });
    window.onOptions();
    // A language switch from the dialog follows only after the dialog has gone, so a wrong one
    // needs the event loop to show itself.
    QTest::qWait(50);
    QVERIFY(window.isVisible());
}

// Where the language is stored depends on the file: with a top-level key present the new language
// replaces it there, while languageFromMenu(), starting without a file, finds it under
// Options/Language.
void TestOptions::staleTopLevelLanguageIsReplaced()
{
    // A file of an older version: the language outside any group wins at start.
    writeSettings({{QStringLiteral("Language"), QStringLiteral("fr")}});
    MainWindow window;
    // setLanguage() asks through the same message box as the menu commands, so it needs a probe to
    // answer it.
    whenModal<DialogMessage>([](DialogMessage *box) { box->accept(); });
    window.setLanguage(QStringLiteral("es"));
    const QSettings s = mainSettings();
    QCOMPARE(s.value(QStringLiteral("Language")).toString(), QStringLiteral("es"));
    // One key for the language: no second one to disagree with it.
    QVERIFY(!s.contains(QStringLiteral("Options/Language")));
}

// From the dialog the switch has to wait: first the options are applied and saved and the dialog
// is destroyed, then the message box appears, and accepting it closes the documents and the main
// window.
void TestOptions::languageFromDialogClosesDocuments()
{
    auto *window = new MainWindow;
    window->show();
    bool closed[2] = {false, false};
    for (bool &flag : closed) {
        auto *doc = new FakeFileWindow;
        doc->closed = &flag;
        window->mdiArea()->addSubWindow(doc)->show();
    }
    bool boxShown = false;
    bool dialogGone = false;
    whenModal<DialogOptions>([&](DialogOptions *dialog) {
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("languageCombo"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("de")));
        clickOk(dialog);
        // Queued from inside the first callback, as the box comes only after this dialog. The
        // inner lambda runs when the outer one has long returned, so it may use the test's own
        // locals but not `dialog` or `combo`.
        whenModal<DialogMessage>([&](DialogMessage *box) {
            boxShown = box->windowTitle() == QLatin1String("Translation");
            // Empty only if the dialog object has been deleted; a merely hidden one would still be
            // found.
            dialogGone = window->findChildren<DialogOptions *>().isEmpty();
            // The apply and its save are complete before the switch runs.
            QCOMPARE(mainSettings().value(QStringLiteral("Options/Language")).toString(), QStringLiteral("de"));
            box->accept();
        });
    });
    window->onOptions();
    // The box may come up after onOptions() has returned, so the event loop is kept running until
    // it has been answered.
    QTRY_VERIFY(boxShown);
    QVERIFY(dialogGone);
    QTRY_VERIFY(closed[0] && closed[1]);
    QVERIFY(!window->isVisible());
    QVERIFY(window->quitRequested());
    delete window;
}

// An opacity of 0.3 would be 0.3 * 255 = 76.5, below the slider's lowest value, so that row starts
// at 100. The stored alpha is compared only in the row that accepts.
void TestOptions::transparency_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("startsAt");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("storedAlpha");
    QTest::newRow("cancel restores") << 1.0 << 255 << false << 255;
    QTest::newRow("ok stores") << 1.0 << 255 << true << 180;
    QTest::newRow("too faint starts at 100") << 0.3 << 100 << false << 100;
}

// The slider acts on the window at once; OK keeps and stores the value, Cancel puts the starting
// value back.
void TestOptions::transparency()
{
    QFETCH(double, opacity);
    QFETCH(int, startsAt);
    QFETCH(bool, accept);
    QFETCH(int, storedAlpha);
    MainWindow window;
    window.setWindowOpacity(opacity);
    int sliderStart = -1;
    double live = -1;
    whenModal<DialogTransparency>([&](DialogTransparency *dialog) {
        sliderStart = dialog->slider()->value();
        // 180 / 255 is about 0.71. The opacity is read back while the dialog is open, to show the
        // preview at work.
        dialog->slider()->setValue(180);
        live = window.windowOpacity();
        if (accept)
            clickOk(dialog);
        else
            clickCancel(dialog);
    });
    window.commandAction(commandIdByName(QStringLiteral("MG_TRANSPARENCY")))->trigger();
    QCOMPARE(sliderStart, startsAt);
    // Opacity is a fraction that may not come back exactly, so it is scaled to 0..255 and rounded
    // before the compare.
    QCOMPARE(qRound(live * 255), 180);
    if (accept) {
        QCOMPARE(qRound(window.windowOpacity() * 255), 180);
        QCOMPARE(mainSettings().value(QStringLiteral("Options/WindowAlpha")).toInt(), storedAlpha);
    } else {
        // Cancel returns to where the slider started, not to the earlier opacity: the window set
        // to 0.3 ends at 100 / 255, about 0.39.
        QCOMPARE(qRound(window.windowOpacity() * 255), startsAt);
        QVERIFY(!QFile::exists(MainWindow::settingsIniPath()));
    }
}

// Tooltip and menu follow the active document window: with none, the tooltip is the bare program
// name and the properties entry is disabled.
void TestOptions::trayToolTipAndEntries()
{
    MainWindow window;
    window.show();
    QSystemTrayIcon *tray = window.trayIcon();
    QVERIFY(tray);
    QCOMPARE(tray->toolTip(), QStringLiteral("Larkspan"));
    QMenu *menu = tray->contextMenu();
    QAction *properties = byText<QAction>(menu, QStringLiteral("Larkspan Properties..."));
    QVERIFY(properties);
    QVERIFY(!properties->isEnabled());

    auto *doc = new QWidget;
    QMdiSubWindow *sub = window.mdiArea()->addSubWindow(doc);
    // The title goes into the tooltip in brackets; it is set before the window is shown and
    // activated.
    sub->setWindowTitle(QStringLiteral("notes.lkb"));
    sub->show();
    window.mdiArea()->setActiveSubWindow(sub);
    QCOMPARE(tray->toolTip(), QStringLiteral("Larkspan - [notes.lkb]"));
    QVERIFY(properties->isEnabled());

    // The tray's options entry opens the dialog on its first page.
    int page = -1;
    whenModal<DialogOptions>([&](DialogOptions *dialog) {
        page = dialog->tabWidget()->currentIndex();
        clickCancel(dialog);
    });
    byText<QAction>(menu, QStringLiteral("Larkspan Options..."))->trigger();
    QCOMPARE(page, 0);
}

void TestOptions::screenshots()
{
    // A picture of every page, for looking at by eye; the test checks only that each
    // page paints at the dialog's size.
    const QString folder = qEnvironmentVariable("LARK_SHOT_DIR");
    MainWindow window;
    whenModal<DialogOptions>([&](DialogOptions *dialog) {
        LarkTabWidget *tabs = dialog->tabWidget();
        auto *calendar = dialog->findChild<LarkTabWidget *>(QStringLiteral("calendarTabs"));
        const auto take = [&](const QString &name) {
            const QImage shot = dialog->grab().toImage();
            // The picture is measured in device pixels: a dialog of 600 x 400 at a ratio of 2 must
            // give 1200 x 800.
            QCOMPARE(shot.size(), dialog->size() * shot.devicePixelRatio());
            if (!folder.isEmpty())
                shot.save(QStringLiteral("%1/options-%2.png").arg(folder, name));
        };
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            take(QString::number(i));
            if (tabs->currentWidget()->isAncestorOf(calendar)) {
                // Starts at 1 because the picture of the outer page already shows inner tab 0.
                // With the Calendar as page 7 the names run options-7, options-7-1, options-7-2.
                for (int sub = 1; sub < calendar->count(); ++sub) {
                    calendar->setCurrentIndex(sub);
                    // "Compute" is clicked before the third inner tab is taken, so the picture is
                    // of the page after the click.
                    if (sub == 2)
                        byText<QPushButton>(dialog, QStringLiteral("Compute"))->click();
                    take(QStringLiteral("%1-%2").arg(i).arg(sub));
                }
            }
        }
        clickCancel(dialog);
    });
    window.onOptions();
}

// The reset only fills the dialog: followed by Cancel it leaves the file byte for byte as it was,
// followed by OK it replaces both custom colours with the defaults.
void TestOptions::colorResetThenCancelOrOk()
{
    MainWindow window;
    // Two colours away from their defaults, saved first, so that a reset has something to change
    // and the file something to lose.
    window.options().bgPhoneCard = QColor(0x10, 0x20, 0x30);
    window.options().bgAltRow = QColor(0x40, 0x50, 0x60);
    QVERIFY(window.saveOptions());
    QFile file(MainWindow::settingsIniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Opened from the Calendar menu, on the Colors page.
    QString page;
    whenModal<DialogOptions>([&page](DialogOptions *dialog) {
        page = dialog->tabWidget()->tabText(dialog->tabWidget()->currentIndex());
        byText<QPushButton>(dialog, QStringLiteral("Reset All to Defaults"))->click();
        clickCancel(dialog);
    });
    window.dispatchCommand(commandIdByName(QStringLiteral("CAL_OPTIONS")));
    QCOMPARE(page, QStringLiteral("Colors"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();

    whenModal<DialogOptions>([](DialogOptions *dialog) {
        byText<QPushButton>(dialog, QStringLiteral("Reset All to Defaults"))->click();
        clickOk(dialog);
    });
    window.onOptions(6, -1);
    QSettings s = mainSettings();
    QCOMPARE(s.value(QStringLiteral("Options-Color/BgPhoneCard")).toString(), QStringLiteral("#0000ff"));
    QCOMPARE(s.value(QStringLiteral("Options-Color/BgAltRow")).toString(), QStringLiteral("#e8f5e9"));
    // The alternate row colour also feeds the application palette, so the reset has to arrive
    // there as well: #e8f5e9 is (0xe8, 0xf5, 0xe9).
    QCOMPARE(qApp->palette().color(QPalette::AlternateBase), QColor(0xe8, 0xf5, 0xe9));
}

// Follows five colours from the dialog's swatches to the palette, the style sheet, an open outline
// view and the file.
void TestOptions::colorsReachTheWindowAndViews()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("colors.lkb"));
    {
        // Made and closed in a scope of its own, so the document is released before the window
        // opens the same file.
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
        document.close();
    }
    MainWindow window;
    window.resize(900, 600);
    window.show();
    window.openFile(path);
    auto *fileWindow = window.findChild<LarkFileWindow *>();
    QVERIFY(fileWindow && fileWindow->currentViewPanel());
    // The Calendar's outline has no paper of its own (the Notebook has).
    fileWindow->setCurrentNotepadIndex(0);
    auto *outline = qobject_cast<LarkOutlineView *>(fileWindow->currentViewPanel()->currentView());
    QVERIFY(outline);

    // All five colours differ, so one that lands in the wrong place cannot pass for another.
    const QColor base(0x33, 0x44, 0x55), outlineBg(0xc0, 0xff, 0xee), altRow(0x01, 0x02, 0x03);
    const QColor markDot(0x0f, 0x0e, 0x0d), alert(0x99, 0x00, 0x11);
    whenModal<DialogOptions>([&](DialogOptions *dialog) {
        // The swatch buttons carry their settings key as object name, the same word that follows
        // "Options-Color/" in the file.
        const auto set = [dialog](const char *key, const QColor &color) {
            setSwatchColor(dialog->findChild<QPushButton *>(QLatin1String(key)), color);
        };
        set("UiBase", base);
        set("BgOutline", outlineBg);
        set("BgAltRow", altRow);
        set("ColorMarkDot", markDot);
        set("ColorAlertIcon", alert);
        clickOk(dialog);
    });
    window.onOptions(6, -1);

    // One swatch, UiBase, sets both the window colour of the palette and the menu bar rule of the
    // style sheet: (0x33, 0x44, 0x55) is written there as #334455.
    QCOMPARE(qApp->palette().color(QPalette::Window), base);
    QCOMPARE(qApp->palette().color(QPalette::AlternateBase), altRow);
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("QMenuBar { background-color: #334455;")));
    // The selection rules are installed with the theme.
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("selection-background-color: #3060c0;")));
    QCOMPARE(outline->effectiveBackgroundColor(), outlineBg);
    QCOMPARE(outline->markDotColor(), markDot);
    QCOMPARE(outline->lockMarkColor(), alert);
    // The view paints it: the bottom row of pixels lies below every item.
    const QImage shot = outline->grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() - 3), outlineBg);
    QCOMPARE(mainSettings().value(QStringLiteral("Options-Color/UiBase")).toString(), QStringLiteral("#334455"));
    window.close();
}

// Covers three kinds of bad colour: an unknown name, digits that are not hexadecimal and too few
// digits. Each falls back to the default of its own key, as the yellow for CalColorToday shows.
void TestOptions::unreadableColoursPaintTheDefaults()
{
    // Typos in the file: the window keeps its own colours, not black ones.
    writeSettings({{QStringLiteral("Options-Color/UiBase"), QStringLiteral("notacolor")},
                   {QStringLiteral("Options-Color/UiText"), QStringLiteral("#GGGGGG")},
                   {QStringLiteral("Options-Color/CalColorToday"), QStringLiteral("#12")},
                   {QStringLiteral("Options-Calendar/HolidayMask"), 999999}});
    MainWindow window;
    window.resize(900, 600);
    window.show();
    QCOMPARE(qApp->palette().color(QPalette::Window), QColor(0xf0, 0xf0, 0xf0));
    QCOMPARE(qApp->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("QMenuBar { background-color: #f0f0f0;")));
    QCOMPARE(window.options().calColorToday, QColor(0xff, 0xff, 0x00));
    // The oversized number is not kept either: 999999 in the file is read as 65.
    QCOMPARE(window.options().holidayMask, 65);
    // A picture of the menu bar shows the default face, not black.
    const QImage shot = window.menuBar()->grab().toImage();
    // Taken three pixels from the right end of the bar at half its height, where its background is
    // expected and no menu title.
    QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() / 2), QColor(0xf0, 0xf0, 0xf0));
    window.close();
}

// Asks for the toolkit's own "Cancel" text under two languages in turn, as the translations are
// installed for the whole application and not for one window.
void TestOptions::toolkitTextsFollowTheLanguage()
{
    // The standard buttons and file dialogs speak the interface language.
    writeSettings({{QStringLiteral("Language"), QStringLiteral("de")}});
    {
        // The block destroys the German window before the English one is built; the second check
        // then shows that no German text lingers.
        MainWindow german;
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
    writeSettings({{QStringLiteral("Language"), QStringLiteral("en")}});
    MainWindow english;
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Creates the QApplication the widgets need and runs the tests in the order they are declared. The
// class with Q_OBJECT is defined in this source file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestOptions)
#include "tst_optionsdialog.moc"
