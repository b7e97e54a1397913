// The Phone menu's commands in a main window with a real document: the
// search options kept in larkspan.ini, showing all names, dialling the current
// contact and starting a new name through the form.

#include "app/desktopservices.h"
#include "app/dialogphonedial.h"
#include "app/mainwindow.h"
#include "find/ui/dialogaddbyform.h"
#include "commands/commandtable.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/datevalue.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/form/larkformview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/larkstatusbar.h"

#include "../views/calendar/modaldriver.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// The gid openPhonebook() checks for every contact it inserts, and the one whose item list the
// show-all test reads.
constexpr LarkGid kPhoneBookPhoneCommands = 13;
constexpr LarkGid kWork = 123; // "Work #"
constexpr LarkGid kHome = 124; // "Home #"

// Tests name commands as text and look the id up at run time, so they do not depend on the numeric
// ids.
int commandPhoneCommands(const char *name)
{
    return commandIdByName(QLatin1String(name));
}

} // namespace

// Each test builds its own window over a fresh file. QtTest calls init() before and cleanup()
// after every slot, so nothing held in the members carries over from one test to the next.
class TestPhoneCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void searchOptionsAreKeptInTheSettings();
    void showAllNamesChecksItsCommand();
    void dialOffersTheContactsNumber();
    void dialDialogButtons();
    void newNameStartsAContact();
    void formPlaceFollowsTheOptions();
    void calendarBesideThePhoneBook();
    void onlyTheMainCalendarKeepsItsSplit();

private:
    // A main window with a document of these contacts, its panel in the phone book.
    LarkViewPanel *openPhonebook(const QStringList &names);

    // Declared before the window, so that even plain member destruction, which runs in reverse,
    // drops the window before the directory its file lives in.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Contact name to gid, filled by openPhonebook(). Names must differ within a test, since a
    // repeated name would replace the earlier gid.
    QHash<QString, LarkGid> m_contacts;
};

void TestPhoneCommands::initTestCase()
{
    // Test mode moves the QStandardPaths locations away from the user's own. It comes first, with
    // the application names, because init() deletes the settings file before each test.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_phonecommands"));
    // settingsFilePath() hands back a reference, so this assignment redirects it to the same ini
    // file that the tests read back through QSettings.
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestPhoneCommands::init()
{
    // Starting without an ini file means a stored value found later was written by the running
    // test. A file that does not exist is fine, as the result is ignored.
    QFile::remove(MainWindow::settingsIniPath());
    m_dir = std::make_unique<QTemporaryDir>();
    m_contacts.clear();
}

// Runs even when a failed check has left the test early. The window goes before the directory
// holding its open file, and the URL hook is cleared because it refers to a list local to the
// finished test.
void TestPhoneCommands::cleanup()
{
    m_window.reset();
    m_dir.reset();
    setExternalUrlHook({});
}

// Writes the contacts to a file through a separate document, then opens that file in a new window.
// Returns null if the file cannot be created or no file window becomes active. A second call in
// one test replaces the window.
LarkViewPanel *TestPhoneCommands::openPhonebook(const QStringList &names)
{
    const QString path = m_dir->filePath(QStringLiteral("phone.lkb"));
    {
        // The inner scope destroys this document before the window opens the same path, so two
        // documents never hold the file at once.
        LarkDocument document;
        if (!document.createNew(path, QStringLiteral("en")))
            return nullptr;
        for (const QString &name : names) {
            const LarkGid gid = document.insertItem(0, LarkDocument::InsertPlace::After, name);
            document.setCheckMark(gid, kPhoneBookPhoneCommands, true);
            // The gid is recorded here but used later against the window's own document, so the
            // tests rely on gids surviving the close and reopen.
            m_contacts.insert(name, gid);
        }
    }
    // The new window is constructed before the assignment destroys any earlier one, so the two
    // exist together for a moment.
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1000, 700);
    m_window->show();
    m_window->openFile(path);
    LarkFileWindow *fileWindow = m_window->activeFileWindow();
    LarkViewPanel *panel = fileWindow ? fileWindow->currentViewPanel() : nullptr;
    if (panel)
        panel->setPanelMode(PanelPhonebook);
    return panel;
}

void TestPhoneCommands::searchOptionsAreKeptInTheSettings()
{
    LarkViewPanel *panel = openPhonebook({QStringLiteral("Ann")});
    QVERIFY(panel && panel->phonebookPanel());
    // Arranges the reply to the next modal dialog, so it has to be called before the command that
    // opens it. Both replies make the same edits and differ only in the button, which isolates the
    // effect of Cancel.
    const auto answer = [](bool accept) {
        whenModal<QDialog>([accept](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("searchByCompany"))->setChecked(true);
            dialog->findChild<QCheckBox *>(QStringLiteral("searchNotes"))->setChecked(false);
            dialog->findChild<QRadioButton *>(QStringLiteral("searchContains"))->setChecked(true);
            dialog->findChild<QDialogButtonBox *>()
                ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                ->click();
        });
    };
    // Opens the ini file by path on each call, apart from the window's own options. A key that was
    // never written comes back as a null QVariant.
    const auto stored = [](const char *key) {
        return QSettings(MainWindow::settingsIniPath(), QSettings::IniFormat)
            .value(QStringLiteral("Options-PhoneBook/") + QLatin1String(key));
    };

    answer(false);
    m_window->dispatchCommand(commandPhoneCommands("PHN_SEARCH_OPTS"));
    // After Cancel the key may be absent or still true. The null check is needed because toBool()
    // on an absent value gives false, which would look like the rejected edit.
    QVERIFY(stored("PhnSearchNotes").isNull() || stored("PhnSearchNotes").toBool());
    QCOMPARE(panel->phonebookPanel()->searchOptions.searchBy, int(PhoneSearchByName));

    answer(true);
    m_window->dispatchCommand(commandPhoneCommands("PHN_SEARCH_OPTS"));
    QCOMPARE(stored("PhnSearchNotes").toBool(), false);
    // There is no key of its own for "contains" here: picking that radio button shows up as
    // PhnSearchBegins being false, both in the file and in the live options.
    QCOMPARE(stored("PhnSearchBegins").toBool(), false);
    QCOMPARE(m_window->options().phnSearchBegins, false);
    QCOMPARE(panel->phonebookPanel()->searchOptions.searchBy, int(PhoneSearchByCompany));
}

void TestPhoneCommands::showAllNamesChecksItsCommand()
{
    LarkViewPanel *panel = openPhonebook({QStringLiteral("zeta"), QStringLiteral("alpha")});
    PhonebookPanel *phonebook = panel->phonebookPanel();
    // A search is run first so the panel is not already showing all names, which gives the command
    // a state to change.
    phonebook->searchCombo()->setEditText(QStringLiteral("alpha"));
    phonebook->runSearch();
    QCOMPARE(phonebook->view()->rowCount() > 0, true);
    QVERIFY(!phonebook->isShowingAllNames());
    m_window->dispatchCommand(commandPhoneCommands("PHN_SHOW_ALL"));
    QVERIFY(phonebook->isShowingAllNames());
    QAction *action = m_window->commandAction(commandPhoneCommands("PHN_SHOW_ALL"));
    QVERIFY(action);
    QVERIFY(action->isChecked());
    LarkDocument *doc = m_window->activeFileWindow()->document();
    // zeta was inserted before alpha, yet alpha must head the list once the command has run.
    QCOMPARE(doc->model().tliItems(kPhoneBookPhoneCommands).first(), m_contacts.value(QStringLiteral("alpha")));
}

void TestPhoneCommands::dialOffersTheContactsNumber()
{
    // No document: the status bar says so.
    m_window = std::make_unique<MainWindow>();
    m_window->dispatchCommand(commandPhoneCommands("PHN_DIAL"));
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), QStringLiteral("No file open"));

    LarkViewPanel *panel = openPhonebook({QStringLiteral("Ann"), QStringLiteral("Bob")});
    LarkDocument *doc = m_window->activeFileWindow()->document();
    const LarkGid bob = m_contacts.value(QStringLiteral("Bob"));
    // Home is entered before Work, so the expected 555 0100 cannot come from simply taking the
    // first number filled in.
    QVERIFY(doc->setFolderValueText(bob, kHome, QStringLiteral("555 0199")));
    QVERIFY(doc->setFolderValueText(bob, kWork, QStringLiteral("555 0100")));
    // The values were set directly on the document, so the view is refreshed before Bob is made
    // the current item that the dial command works on.
    panel->phonebookPanel()->view()->refresh();
    panel->phonebookPanel()->view()->setCurrentItem(bob);

    QList<QUrl> opened;
    // Captures the URL in a local list so the test can inspect what would have been opened.
    setExternalUrlHook([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    QString title;
    QString number;
    // The handler only copies texts out and clicks. The comparisons wait until the command
    // returns, because a failing QCOMPARE inside the lambda would leave just the lambda, not the
    // test.
    whenModal<DialogPhoneDial>([&](DialogPhoneDial *dialog) {
        title = dialog->windowTitle();
        number = dialog->numberEdit()->text();
        buttonByText(dialog, QStringLiteral("Dial (tel://)"))->click();
    });
    m_window->dispatchCommand(commandPhoneCommands("PHN_DIAL"));
    QCOMPARE(title, QStringLiteral("Dial / Send \u2014 Bob"));
    QCOMPARE(number, QStringLiteral("555 0100")); // work before home
    QCOMPARE(opened.size(), 1);
    // The space in the number is kept and percent-encoded: "555 0100" becomes tel:555%200100.
    QCOMPARE(opened.first().toString(QUrl::FullyEncoded), QStringLiteral("tel:555%200100"));
}

void TestPhoneCommands::dialDialogButtons()
{
    QList<QUrl> opened;
    setExternalUrlHook([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    // The dialog is driven directly, without exec() or a main window, so its buttons can be
    // clicked one after another.
    DialogPhoneDial dialog(QStringLiteral("Ann"), QStringLiteral("555 1"));
    dialog.numberEdit()->setText(QStringLiteral("555 2")); // a corrected number is the one used
    buttonByText(&dialog, QStringLiteral("Copy to Clipboard"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("555 2"));
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Copied: 555 2"));

    QString asked;
    // Replaces the prompt for the message text: it records the label, supplies a message and
    // returns true as if the user had confirmed.
    dialog.askMessage = [&asked](QWidget *, const QString &label, QString *message) {
        asked = label;
        *message = QStringLiteral("Running late");
        return true;
    };
    buttonByText(&dialog, QStringLiteral("Send via Twilio..."))->click();
    // The label joins the name given to the constructor with the edited number, 555 2, not the
    // original 555 1.
    QCOMPARE(asked, QStringLiteral("Message to Ann (555 2):"));
    QVERIFY(dialog.statusLabel()->text().startsWith(QStringLiteral("Twilio SMS requires API keys")));
    QVERIFY(opened.isEmpty());

    // An empty number closes the dialog without opening anything.
    dialog.numberEdit()->clear();
    buttonByText(&dialog, QStringLiteral("Send SMS (sms://)"))->click();
    QVERIFY(opened.isEmpty());
    // A QDialog's result starts as Rejected, so Accepted shows that the dialog was really closed
    // by a button.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestPhoneCommands::newNameStartsAContact()
{
    LarkViewPanel *panel = openPhonebook({QStringLiteral("Ann")});
    LarkDocument *doc = m_window->activeFileWindow()->document();
    const PhoneForm *form = doc->model().activePhoneForm();
    QVERIFY(form);
    panel->phonebookPanel()->view()->setCurrentItem(m_contacts.value(QStringLiteral("Ann")));
    // The item count is the yardstick: it must stay the same while the form is open and grow by
    // exactly one after Add.
    const int before = int(doc->model().items.size());
    m_window->dispatchCommand(commandPhoneCommands("PHN_NEW_NAME"));
    // The name and its values are asked for first.
    auto *dialog = m_window->findChild<DialogAddByForm *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("New Name: %1").arg(form->name));
    QCOMPARE(int(doc->model().items.size()), before);
    QCOMPARE(dialog->lastItem(), m_contacts.value(QStringLiteral("Ann"))); // Based on Last starts from her
    dialog->nameEdit()->setText(QStringLiteral("Bea"));
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    QCOMPARE(int(doc->model().items.size()), before + 1);
    // lastItem() named Ann before the click and must now name the new contact, which is how the
    // test learns the new gid.
    const LarkGid made = dialog->lastItem();
    QVERIFY(made != m_contacts.value(QStringLiteral("Ann")));
    QVERIFY(doc->model().isPhonebookItem(made));
    // The cell editor may open only after control returns to the event loop, so this waits up to a
    // second, then checks that it is editing the new contact.
    QVERIFY(QTest::qWaitFor([&] { return panel->cellEditor()->isEditing(); }, 1000));
    QCOMPARE(panel->cellEditor()->editedItem(), made);
}

void TestPhoneCommands::formPlaceFollowsTheOptions()
{
    LarkViewPanel *panel = openPhonebook({QStringLiteral("Ann")});
    PhonebookPanel *phonebook = panel->phonebookPanel();
    QCOMPARE(phonebook->splitter()->orientation(), Qt::Horizontal);
    // options() gives access to the live options, but changing them does not move the form by
    // itself here. Leaving the phone book for the notepad and coming back makes the panel apply
    // them.
    m_window->options().phoneFormOnRight = false;
    m_window->options().phoneFormVisible = false;
    panel->setPanelMode(PanelNotepad);
    panel->setPanelMode(PanelPhonebook);
    QCOMPARE(phonebook->splitter()->orientation(), Qt::Vertical);
    // isHidden() looks at the container's own hidden flag, whereas isVisible() would also be false
    // whenever a parent was not shown.
    QVERIFY(phonebook->form()->parentWidget()->isHidden());
}

void TestPhoneCommands::calendarBesideThePhoneBook()
{
    LarkViewPanel *panel =
        openPhonebook({QStringLiteral("Ann Lee"), QStringLiteral("Bob Smith"), QStringLiteral("Carla Diaz")});
    LarkDocument *doc = m_window->activeFileWindow()->document();
    const QDate day = QDate::currentDate();
    QList<LarkGid> dated;
    // Only the first entry spells out std::tuple; the others take their type from it, so each must
    // be text, folder number, value. An empty value leaves the date alone, otherwise the text
    // reads like "2025-03-04 09:00-10:00".
    for (const auto &[text, folder, value] :
         {std::tuple{"Dentist", 4, "09:00-10:00"}, {"Lunch with Ann", 4, "12:30-13:30"}, {"Pay rent", 15, ""}}) {
        DateValue v;
        v.text = day.toString(QStringLiteral("yyyy-MM-dd"));
        if (*value)
            v.text += QStringLiteral(" ") + QLatin1String(value);
        dated.append(doc->createDatedItem(QLatin1String(text), LarkGid(folder), v));
        // A gid of 0 means no item was made. The order matters below: first() is Dentist and
        // last() is Pay rent.
        QVERIFY(dated.last() != 0);
    }
    panel->setPanelMode(PanelCalendar);
    panel->setPhonebookCalendarPaired(true);
    QVERIFY(panel->isPairedPanelVisible());
    auto *paired = panel->findChild<PhonebookPanel *>(QStringLiteral("pairedPhonebook"));
    QVERIFY(paired);
    QTRY_COMPARE(paired->view()->rowCount() >= 3, true);
    panel->calendarView()->setCurrentDate(day);
    // The timed Dentist item must get a row in the appointment view, and Pay rent, which has no
    // time, one in the tickler view. Both checks poll, since the rows may arrive later.
    QTRY_VERIFY(panel->calendarView()->appointmentView()->rowOf(dated.first()) >= 0);
    QTRY_VERIFY(panel->calendarView()->ticklerView()->rowOf(dated.last()) >= 0);
    // A picture is saved only when the variable is set, and its value is used as the target
    // directory.
    if (!qEnvironmentVariableIsEmpty("LARK_TEST_SHOTS"))
        m_window->grab().save(qEnvironmentVariable("LARK_TEST_SHOTS") + QStringLiteral("/calendar-phonebook.png"));
}

void TestPhoneCommands::onlyTheMainCalendarKeepsItsSplit()
{
    LarkViewPanel *panel = openPhonebook({QStringLiteral("Ann")});
    panel->setPanelMode(PanelCalendar);
    const auto stored = [] {
        return QSettings(MainWindow::settingsIniPath(), QSettings::IniFormat)
            .value(QStringLiteral("Options-Calendar/CalSplitterRatio"))
            .toString();
    };
    // Emitting the signal stands in for dragging the splitter. The ratio is compared as text, so
    // 0.3 must be stored with two decimals, as 0.30.
    emit panel->calendarView()->splitterRatioChanged(0.3);
    QCOMPARE(stored(), QStringLiteral("0.30"));
    panel->addRightCalendarPanel();
    QVERIFY(panel->rightCalendarView());
    // The second calendar reports a clearly different ratio; if it were stored too, the value
    // would read 0.70 instead of 0.30.
    emit panel->rightCalendarView()->splitterRatioChanged(0.7);
    QCOMPARE(stored(), QStringLiteral("0.30"));
}

// Supplies main() with a full QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPhoneCommands)
#include "tst_phonecommands.moc"
