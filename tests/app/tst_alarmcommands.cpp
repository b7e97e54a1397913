// Setting, reviewing and managing alarms from the real main window: "Create an
// Alarm" (F2), "Review Alarms" across open files with Go To Item, and "Manage
// Named Alarms" with "Edit Named Alarm". The clock is the test's.

#include "items/values/datetext.h"
#include "alarms/alarmclock.h"
#include "alarms/ui/dialogalarmnotify.h"
#include "alarms/ui/dialogcreatealarm.h"
#include "alarms/ui/dialognamedalarm.h"
#include "alarms/ui/dialogreviewalarms.h"
#include "alarmfixture.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "nextmodal.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmanagelist.h"
#include "widgets/dialogmessage.h"
#include "widgets/durationpicker.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

using namespace alarmfixture;

namespace {

// Builds a template without going through the editor. Fields not set here keep the defaults of
// NamedAlarm. The before and after texts are written the way a user would type them, such as "15
// min, 1 hour".
NamedAlarm templateOf(int id, const QString &name, bool invoke = true, const QString &before = QString(),
                      const QString &after = QString())
{
    NamedAlarm templ;
    templ.id = id;
    templ.name = name;
    templ.invokeAtEvent = invoke;
    templ.alarmsBefore = before;
    templ.alarmsAfter = after;
    return templ;
}

// Reads the alarms back from the document and flattens each to id, trigger, text, template id and
// item gid, so that a whole list compares in one QCOMPARE. "8 2026-05-04T10:00:00 Call 4 0" is
// alarm 8, made with template 4 and attached to no item. The fired flag is left out, so a test
// that cares about it has to check it separately.
QStringList rowsOf(LarkDocument *doc)
{
    QStringList rows;
    for (const ItemAlarm &alarm : doc->loadItemAlarms())
        rows.append(QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(alarm.id)
                        .arg(alarmTriggerText(alarm.trigger), alarm.note)
                        .arg(alarm.namedAlarmId)
                        .arg(alarm.itemGid));
    return rows;
}

// Joins each table row with "|", taking an empty cell for a position without an item. Columns stay
// aligned in the expected strings that way.
QStringList tableRows(QTableWidget *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells.append(table->item(r, c) ? table->item(r, c)->text() : QString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// Matches the full button text, mnemonic included: "&Yes" finds the button, "Yes" would not.
// Searches nested children too and returns null when there is no match, which lets callers use it
// to tell a question from a plain warning.
QPushButton *buttonNamed(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Answers every message box shown while it lives, also those that appear once
// the dialog a test is answering has closed, and keeps what they said.
class MessageWatch
{
public:
    // Starts polling at once, so construct it before the action that brings up the box. A modal
    // box blocks the test's own code, but its nested event loop still delivers this timer, which
    // is how the box gets answered.
    explicit MessageWatch(std::function<void(QWidget *)> answer = {})
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(10);
        // The timer is also the context object, so the connection ends with it. The lambda
        // captures this and must not outlive the watch.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto *box = qobject_cast<DialogMessage *>(QApplication::activeModalWidget());
            // Other modal dialogs fail the cast and are left to whoever is answering them. A box
            // already handled is skipped, or one that stays open over several ticks would be
            // recorded more than once.
            if (!box || box == m_last)
                return;
            m_last = box;
            ShownMessage message;
            message.title = box->windowTitle();
            message.text = box->findChild<QTextBrowser *>()->toPlainText();
            shown.append(message);
            if (m_answer)
                m_answer(box);
            // The answer may already have closed the box, so the pointer is only compared here and
            // is used again only if that box is still the active one. A box the answer left open
            // is accepted, so that the test does not hang.
            if (QApplication::activeModalWidget() == box)
                box->accept();
        });
        m_timer.start();
    }
    // One entry per box, in the order they appeared. Tests check the size as well as the texts, so
    // an unexpected extra message fails them.
    QList<ShownMessage> shown;

private:
    std::function<void(QWidget *)> m_answer;
    // A QPointer, since it turns null when the box is deleted. A later box that happens to get the
    // same address is then not mistaken for the one already answered.
    QPointer<QWidget> m_last;
    // Declared last and therefore destroyed first, so no tick can reach the other members once
    // they are gone.
    QTimer m_timer;
};

// Makes later saves fail inside SQLite: each trigger aborts the statement that touches a row.
// Inserting or deleting item alarms and inserting named alarms are refused; updates, and deletes
// from named_alarms, still go through. Call it after the file has its starting rows, since those
// could not be written afterwards. Returns false if any trigger could not be created.
bool refuseAlarmWrites(LarkDocument *doc)
{
    return sqlite3_exec(LarkDocumentAccess::db(*doc).connection(),
                        "CREATE TRIGGER refuse_insert BEFORE INSERT ON item_alarms BEGIN SELECT RAISE(ABORT,'no'); END;"
                        "CREATE TRIGGER refuse_delete BEFORE DELETE ON item_alarms BEGIN SELECT RAISE(ABORT,'no'); END;"
                        "CREATE TRIGGER refuse_named BEFORE INSERT ON named_alarms BEGIN SELECT RAISE(ABORT,'no'); END;",
                        nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each data row of the
// _data ones, so every case gets its own folder, window and clock. Files are opened through
// openWith(), which also sets the two item ids that the expected rows are built from.
class TestAlarmCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creatingAlarms_data();
    void creatingAlarms();
    void refusedCreateKeepsTheRows();
    void createDialogDefaults_data();
    void createDialogDefaults();
    void createDialogTextAndTypes();
    void namedAlarmEditor();
    void manageNamedAlarms();
    void refusedManageSaveWarns();
    void reviewTable();
    void reviewActions();
    void reviewDeletesFileByFile();
    void goingToAnItem();
    void asAUserWould();

private:
    // A file with the items "Call" and "Write", these alarms (item 1 and 2 stand
    // for the two items) and templates, opened in the window.
    LarkDocument *openWith(const QString &name, QList<ItemAlarm> alarms = {}, const QList<NamedAlarm> &templates = {},
                           bool withoutNotebook = false);
    // Needs an open file, since the active file window is used unchecked. Returns null when that
    // window has no current panel.
    LarkGridCore *currentView() const
    {
        LarkViewPanel *panel = m_window->activeFileWindow()->currentViewPanel();
        return panel ? panel->currentView() : nullptr;
    }
    // Goes through the window's command dispatch, as a menu would. The commands used here open
    // modal dialogs and return only once those close, so each call is wrapped in
    // answerNextModal().
    void command(const char *name) { m_window->dispatchCommand(commandIdByName(QLatin1String(name))); }
    // Runs "Create an Alarm" and fills it in.
    void createAlarm(const QString &text, const QString &type, bool attach, const QTime &time);

    // Declared before the window so that it is destroyed after it, even if cleanup() does not run:
    // the window has files from this folder open.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // The time the alarm code sees. The clock installed in init() reads this member at each call,
    // so assigning to it moves the clock at once.
    QDateTime m_now;
    // Overwritten by each openWith(), so with several files open these are the items of the file
    // opened last.
    LarkGid m_call = 0;
    LarkGid m_write = 0;
};

// Runs once, before any window exists.
void TestAlarmCommands::initTestCase()
{
    // Sends QStandardPaths to separate test locations, which keeps the user's own settings out of
    // reach. It has to come before the settings path is worked out below.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_alarmcommands"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

// Starts each case on 4 May 2026 at 08:00, the base for the times expected below.
void TestAlarmCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_now = QDateTime(QDate(2026, 5, 4), QTime(8, 0));
    // Installed before the window is built, so that nothing the window does while starting up sees
    // the real time.
    setAlarmClock([this] { return m_now; });
    m_window = std::make_unique<MainWindow>();
    // With the timer stopped, a reminder cannot pop up in the middle of a test and be taken for
    // the dialog under test. A test that wants the check calls checkAlarms() itself.
    m_window->alarmCheckTimer()->stop();
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The order matters. The window goes first, while the clock and the files it uses still exist;
// then the clock, whose lambda points to this object; and the folder last.
void TestAlarmCommands::cleanup()
{
    m_window.reset();
    setAlarmClock({});
    m_dir.reset();
}

// Writes the file to disk first and then opens it as the window would any other, so the tests also
// cover loading. Returns null if writing failed or the file did not become the active window, so
// callers check the result before using it.
LarkDocument *TestAlarmCommands::openWith(const QString &name, QList<ItemAlarm> alarms,
                                          const QList<NamedAlarm> &templates, bool withoutNotebook)
{
    const QString path = m_dir->filePath(name + QStringLiteral(".lkb"));
    if (!writeAlarmDocument(path, alarms, templates, &m_call, &m_write, withoutNotebook))
        return nullptr;
    m_window->openFile(path);
    LarkFileWindow *window = m_window->activeFileWindow();
    // openFile() is not asked for a result; success is read from the active window, which must
    // show exactly this path. Otherwise a file opened earlier could be handed back.
    return window && window->filePath() == path ? window->document() : nullptr;
}

// The date is fixed to 4 May 2026, so callers give only a time. A failed check in here ends this
// helper but not the calling test, which goes on until its own comparison.
void TestAlarmCommands::createAlarm(const QString &text, const QString &type, bool attach, const QTime &time)
{
    // QVERIFY returns from the enclosing function, here just the lambda. That is why whether a
    // dialog appeared at all is checked again after the call.
    const bool shown = answerNextModal([this] { command("CAL_ALARM"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogCreateAlarm *>(modal);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->textEdit(), text);
        dialog->attachBox()->setChecked(attach);
        dialog->dateEdit()->setDate(QDate(2026, 5, 4));
        // The picker counts minutes from midnight: 10:00 becomes 600.
        dialog->timePicker()->setDuration(time.hour() * 60 + time.minute());
        // The type must be one the dialog lists. An unknown name gives index -1, which leaves the
        // box with no selection.
        dialog->typeBox()->setCurrentIndex(dialog->typeBox()->findText(type));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QVERIFY(shown);
}

// Every row sets the alarm for 10:00 with template 4, in a file whose highest alarm id is 7, so
// new ids start at 8. "item" stands for the gid of "Call", which is known only once the file has
// been written.
void TestAlarmCommands::creatingAlarms_data()
{
    QTest::addColumn<bool>("invoke");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("attach");
    QTest::addColumn<QStringList>("added");
    // Lead times keep the order in which they were typed: 15 minutes gives 09:45 as alarm 8, and 1
    // hour gives 09:00 as alarm 9, noted as 60 min.
    QTest::addRow("lead times") << false << "15 min, 1 hour" << "" << true
                                << QStringList{"8 2026-05-04T09:45:00 Call (15 min before) 4 item",
                                               "9 2026-05-04T09:00:00 Call (60 min before) 4 item"};
    // The alarm at the event itself takes the first new id, ahead of the lead times.
    QTest::addRow("at the event first") << true << "15 min" << "" << true
                                        << QStringList{"8 2026-05-04T10:00:00 Call 4 item",
                                                       "9 2026-05-04T09:45:00 Call (15 min before) 4 item"};
    // A template with no alarm at the event and no times around it yields no rows at all.
    QTest::addRow("nothing to add") << false << "" << "" << true << QStringList{};
    // A number without a unit counts as minutes, so "10" after 10:00 gives 10:10. Not attached
    // means item gid 0.
    QTest::addRow("follow-up, not attached") << false << "" << "10" << false
                                             << QStringList{"8 2026-05-04T10:10:00 Call (10 min after) 4 0"};
}

// Checks that creating from a template appends rows and leaves the earlier ones as they were. The
// text is given with spaces around it and is expected back trimmed.
void TestAlarmCommands::creatingAlarms()
{
    QFETCH(bool, invoke);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, attach);
    QFETCH(QStringList, added);
    // The ids 3 and 7 leave a gap on purpose: new alarms must continue after the highest id,
    // neither filling 4 to 6 nor counting the rows.
    LarkDocument *doc = openWith(QStringLiteral("create"),
                                 {alarmAt(3, 2, QStringLiteral("2026-06-01T09:00:00")),
                                  alarmAt(7, 2, QStringLiteral("2026-06-02T09:00:00"))},
                                 {templateOf(4, QStringLiteral("Meeting"), invoke, before, after)});
    QVERIFY(doc);
    LarkGridCore *view = currentView();
    QVERIFY(view);
    // The dialog attaches to the view's current item, so this has to be set before the command
    // runs.
    view->setCurrentItem(m_call);
    const QStringList kept = rowsOf(doc);
    createAlarm(QStringLiteral("  Call  "), QStringLiteral("Meeting"), attach, QTime(10, 0));
    QStringList expected = kept;
    // Iterates by value because replace() changes the string in place.
    for (QString line : added)
        expected.append(line.replace(QStringLiteral("item"), QString::number(m_call)));
    QCOMPARE(rowsOf(doc), expected);
}

// A save that the database refuses must be reported once and leave the earlier alarm in the file.
void TestAlarmCommands::refusedCreateKeepsTheRows()
{
    LarkDocument *doc = openWith(QStringLiteral("refused"), {alarmAt(1, 1, QStringLiteral("2026-06-01T09:00:00"))});
    QVERIFY(doc);
    QVERIFY(refuseAlarmWrites(doc));
    const QStringList kept = rowsOf(doc);
    // Created before the command because the warning appears after the create dialog has closed,
    // when the callback below is already done.
    MessageWatch watch;
    const bool asked = answerNextModal([this] { command("TL_ALARM_NEW"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogCreateAlarm *>(modal);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->textEdit(), QStringLiteral("Call"));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QVERIFY(asked);
    QCOMPARE(watch.shown.size(), 1);
    QCOMPARE(watch.shown.first().title, QStringLiteral("Alarm"));
    QCOMPARE(watch.shown.first().text, QStringLiteral("Could not save the alarm. Existing alarms were preserved."));
    QCOMPARE(rowsOf(doc), kept);
}

// The proposed time is five minutes after opening, without the seconds.
void TestAlarmCommands::createDialogDefaults_data()
{
    QTest::addColumn<QDateTime>("opened");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QDateTime>("trigger");
    // 14:58:40 plus five minutes, seconds dropped, is 15:03, and 15 * 60 + 3 = 903.
    QTest::addRow("afternoon") << QDateTime(QDate(2026, 5, 4), QTime(14, 58, 40)) << 903
                               << QDateTime(QDate(2026, 5, 4), QTime(15, 3));
    // 23:57 plus five minutes is 00:02, so the picker holds 2 and the date has to move on to 5
    // May. Adding to the time alone would put the alarm almost a day in the past.
    QTest::addRow("before midnight") << QDateTime(QDate(2026, 5, 4), QTime(23, 57)) << 2
                                     << QDateTime(QDate(2026, 5, 5), QTime(0, 2));
}

// Builds the dialog directly, with no file and item 0, and reads its defaults without showing it.
void TestAlarmCommands::createDialogDefaults()
{
    QFETCH(QDateTime, opened);
    QFETCH(int, minutes);
    QFETCH(QDateTime, trigger);
    // Has to be set before the dialog is built, since the defaults are compared with this time.
    m_now = opened;
    DialogCreateAlarm dialog(nullptr, 0, m_window.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create an Alarm"));
    QCOMPARE(dialog.timePicker()->duration(), minutes);
    QCOMPARE(dialog.triggerDateTime(), trigger);
    // The date shows in the interface language's form, as everywhere else.
    QCOMPARE(dialog.dateEdit()->lineEdit()->text(), dateText(dialog.dateEdit()->date()));
    // Without a current item there is nothing to attach to.
    QVERIFY(!dialog.attachBox()->isChecked());
    QVERIFY(!dialog.attachBox()->isEnabled());
    QVERIFY(!dialog.attachToItem());
    // Without a file there are no templates to offer, which leaves the one built-in entry.
    QCOMPARE(dialog.typeBox()->count(), 1);
}

// Covers what the dialog takes from an open file, and when OK becomes available.
void TestAlarmCommands::createDialogTextAndTypes()
{
    QVERIFY(openWith(QStringLiteral("types"), {},
                     {templateOf(3, QStringLiteral("Third")), templateOf(7, QStringLiteral("Seventh"))}));
    // 0 and 9 lie outside the accepted days and fall back to 7, while 3 is taken as it is. A new
    // dialog is built for each value so that each one starts from the property just set.
    for (int day : {0, 9, 3}) {
        m_window->setProperty("firstDayOfWeek", day);
        DialogCreateAlarm dialog(m_window->activeFileWindow(), m_call, m_window.get());
        QCOMPARE(dialog.dateEdit()->firstDayOfWeek, day == 3 ? 3 : 7);
    }
    DialogCreateAlarm dialog(m_window->activeFileWindow(), m_call, m_window.get());
    QVERIFY(dialog.attachBox()->isChecked() && dialog.attachBox()->isEnabled());
    QCOMPARE(dialog.typeBox()->count(), 3);
    QCOMPARE(dialog.typeBox()->itemText(0), QStringLiteral("Simple Alarm"));
    QCOMPARE(dialog.typeBox()->itemText(1), QStringLiteral("Third"));
    QCOMPARE(dialog.namedAlarmId(), 0);
    // Index 2 is the second template, after "Simple Alarm" and "Third". The result must be its
    // stored id 7, not its position; the simple alarm above gives 0.
    dialog.typeBox()->setCurrentIndex(2);
    QCOMPARE(dialog.namedAlarmId(), 7);
    QVERIFY(!dialog.okButton()->isEnabled());
    // Typed as keys, so the button follows the text as it would for a user. Spaces alone must not
    // enable OK.
    QTest::keyClicks(dialog.textEdit(), QStringLiteral("   "));
    QVERIFY(!dialog.okButton()->isEnabled());
    // The field now holds "   Call  "; alarmText() returns it trimmed on both sides.
    QTest::keyClicks(dialog.textEdit(), QStringLiteral("Call  "));
    QVERIFY(dialog.okButton()->isEnabled());
    QCOMPARE(dialog.alarmText(), QStringLiteral("Call"));
}

// Checks the editor's initial state first, then what editNamedAlarm() writes back into the
// template it is given, for an accepted and for a refused edit.
void TestAlarmCommands::namedAlarmEditor()
{
    NamedAlarm plain = templateOf(5, QStringLiteral("Plain"));
    // Values the test does not touch in the dialog. They are compared again after the edit,
    // because an editor that built a fresh template from its fields would lose them.
    plain.repeatType = 3;
    plain.repeatValue = 9;
    plain.flags = 17;
    {
        DialogNamedAlarm dialog(plain);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Named Alarm"));
        QVERIFY(!dialog.optionsOpen());
        QCOMPARE(dialog.optionsButton()->text(), QStringLiteral("Options >>"));
        QVERIFY(!dialog.launchEdit()->isEnabled());
        QVERIFY(!dialog.confirmBox()->isEnabled());
    }
    NamedAlarm launching = plain;
    launching.launchFile = true;
    {
        DialogNamedAlarm dialog(launching);
        // The options start unfolded when the template already uses one of them, so that a launch
        // setting is not hidden from the user.
        QVERIFY(dialog.optionsOpen());
        QCOMPARE(dialog.optionsButton()->text(), QStringLiteral("Options <<"));
        QVERIFY(dialog.launchEdit()->isEnabled() && dialog.launchBrowse()->isEnabled()
                && dialog.confirmBox()->isEnabled());
        QVERIFY(!dialog.launchBrowse()->icon().isNull());
    }
    // Texts as typed: trimmed, except the message.
    bool accepted = false;
    QVERIFY(answerNextModal([&] { accepted = editNamedAlarm(m_window.get(), plain); }, [](QWidget *modal) {
        auto *dialog = qobject_cast<DialogNamedAlarm *>(modal);
        QVERIFY(dialog);
        dialog->nameEdit()->setText(QStringLiteral("  Meeting "));
        dialog->beforeBox()->setEditText(QStringLiteral("  2 hours 30 min "));
        // The first entry of the box stands for no follow-up alarms and must be stored as an empty
        // text.
        dialog->afterBox()->setCurrentIndex(0);
        dialog->messageEdit()->setText(QStringLiteral("  be there"));
        dialog->soundBox()->setChecked(true);
        dialog->soundEdit()->setText(QStringLiteral("/tmp/ring.wav  "));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    QVERIFY(accepted);
    QCOMPARE(plain.name, QStringLiteral("Meeting"));
    QCOMPARE(plain.alarmsBefore, QStringLiteral("2 hours 30 min"));
    QCOMPARE(plain.alarmsAfter, QString());
    QCOMPARE(plain.note, QStringLiteral("  be there"));
    QCOMPARE(plain.soundFile, QStringLiteral("/tmp/ring.wav"));
    QVERIFY(plain.playSound);
    QCOMPARE(plain.repeatType, 3);
    QCOMPARE(plain.repeatValue, 9);
    QCOMPARE(plain.flags, 17);
    // A blank name changes nothing.
    const NamedAlarm before = plain;
    // accepted is still true from the first edit, so the false expected below can only come from
    // this call.
    QVERIFY(answerNextModal([&] { accepted = editNamedAlarm(m_window.get(), plain); }, [](QWidget *modal) {
        auto *dialog = qobject_cast<DialogNamedAlarm *>(modal);
        dialog->nameEdit()->setText(QStringLiteral("   "));
        // Changed along with the name, to show that a refused edit does not store part of the
        // fields.
        dialog->invokeBox()->setChecked(false);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    QVERIFY(!accepted);
    QCOMPARE(plain, before);
}

// Works through the manager twice, once confirmed and once cancelled, and compares the document
// after each.
void TestAlarmCommands::manageNamedAlarms()
{
    // The alarm refers to template 6, which the file does not have; its one template is 2.
    LarkDocument *doc = openWith(QStringLiteral("manage"), {alarmAt(1, 1, QStringLiteral("2026-06-01T09:00:00"), QString(), 6)},
                                 {templateOf(2, QStringLiteral("Old"))});
    QVERIFY(doc);
    // The next id lies after the highest one in use by templates or alarms: max(2, 6) + 1 = 7.
    // Handing out 6 would tie the existing alarm to an unrelated new template.
    QCOMPARE(doc->nextNamedAlarmId(), 7);
    // New, cancel the editor; New again, name it; rename the old one; OK.
    QVERIFY(answerNextModal([this] { command("TL_ALARM_MGR"); }, [&](QWidget *modal) {
        auto *list = qobject_cast<DialogManageList *>(modal);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("Manage Named Alarms"));
        // A cancelled editor must add no entry, so the list still has one afterwards.
        QVERIFY(answerNextModal([&] { QTest::mouseClick(list->newButton(), Qt::LeftButton); },
                                [](QWidget *editor) { qobject_cast<QDialog *>(editor)->reject(); }));
        QCOMPARE(list->listWidget()->count(), 1);
        QVERIFY(answerNextModal([&] { QTest::mouseClick(list->newButton(), Qt::LeftButton); }, [](QWidget *editor) {
            auto *dialog = qobject_cast<DialogNamedAlarm *>(editor);
            QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("New Alarm"));
            dialog->nameEdit()->setText(QStringLiteral("Meeting"));
            dialog->beforeBox()->setEditText(QStringLiteral("15 min"));
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        }));
        QCOMPARE(list->listWidget()->count(), 2);
        QTest::mouseClick(list->okButton(), Qt::LeftButton);
    }));
    const QList<NamedAlarm> saved = doc->loadNamedAlarms();
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved.at(0).name, QStringLiteral("Old"));
    QCOMPARE(saved.at(1).name, QStringLiteral("Meeting"));
    // 8 and not 7, because the cancelled attempt above had already used up 7. Ids may have gaps.
    QCOMPARE(saved.at(1).id, 8);
    QCOMPARE(saved.at(1).alarmsBefore, QStringLiteral("15 min"));

    // Cancel drops everything: a new template and a deletion.
    QVERIFY(answerNextModal([this] { command("TL_ALARM_MGR"); }, [&](QWidget *modal) {
        auto *list = qobject_cast<DialogManageList *>(modal);
        QVERIFY(answerNextModal([&] { QTest::mouseClick(list->newButton(), Qt::LeftButton); }, [](QWidget *editor) {
            QTest::mouseClick(qobject_cast<DialogNamedAlarm *>(editor)->okButton(), Qt::LeftButton);
        }));
        // The new entry is in the dialog's list by now, so the comparison after Cancel shows that
        // the list is a working copy and reaches the document only through OK.
        QCOMPARE(list->listWidget()->count(), 3);
        QTest::mouseClick(list->cancelButton(), Qt::LeftButton);
    }));
    QCOMPARE(doc->loadNamedAlarms(), saved);
}

// OK saves the list even when nothing in it was edited, which is enough to run into the refused
// insert.
void TestAlarmCommands::refusedManageSaveWarns()
{
    LarkDocument *doc = openWith(QStringLiteral("nomanage"), {}, {templateOf(2, QStringLiteral("Old"))});
    QVERIFY(doc);
    QVERIFY(refuseAlarmWrites(doc));
    MessageWatch watch;
    QVERIFY(answerNextModal([this] { command("TL_ALARM_MGR"); }, [&](QWidget *modal) {
        auto *list = qobject_cast<DialogManageList *>(modal);
        QTest::mouseClick(list->okButton(), Qt::LeftButton);
    }));
    QCOMPARE(watch.shown.size(), 1);
    QCOMPARE(watch.shown.first().title, QStringLiteral("Named Alarms"));
    QCOMPARE(watch.shown.first().text, QStringLiteral("Could not save named alarms. Existing templates were preserved."));
    // The triggers let deletes from named_alarms pass, so the template that remains shows that a
    // failed save does not leave the old list removed.
    QCOMPARE(doc->loadNamedAlarms().size(), 1);
}

// Checks the texts for references that lead nowhere, and then the table for more than one file.
void TestAlarmCommands::reviewTable()
{
    // One alarm per case: template 0 is shown as (custom), a missing template as (deleted), an
    // unknown gid by its number, and an empty trigger as (none).
    LarkDocument *first = openWith(QStringLiteral("first"),
                                   {alarmAt(1, 1, QStringLiteral("2026-06-01T09:00:00"), QStringLiteral("n1"), 0),
                                    alarmAt(2, 1234, QStringLiteral(""), QStringLiteral("n2"), 2),
                                    alarmAt(3, 2, QStringLiteral("2026-06-01T14:30:00"), QStringLiteral("n3"), 5)},
                                   {templateOf(2, QStringLiteral("Mine"))});
    QVERIFY(first);
    {
        DialogReviewAlarms alone({m_window->activeFileWindow()}, m_window.get());
        QCOMPARE(alone.windowTitle(), QStringLiteral("Review Alarms"));
        QCOMPARE(alone.table()->columnCount(), 5);
        QCOMPARE(alone.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Item"));
        QCOMPARE(tableRows(alone.table()),
                 (QStringList{"Call|2026-06-01 09:00|Pending|(custom)|n1",
                              "(unknown item 1234)|(none)|Pending|Mine|n2",
                              "Write|2026-06-01 14:30|Pending|(deleted)|n3"}));
        // Nothing is selected yet, so none of the three buttons has anything to act on.
        QVERIFY(!alone.editButton()->isEnabled() && !alone.deleteButton()->isEnabled()
                && !alone.goToButton()->isEnabled());
    }
    LarkFileWindow *firstWindow = m_window->activeFileWindow();
    QVERIFY(openWith(QStringLiteral("second"), {}, {templateOf(5, QStringLiteral("Theirs"))}));
    LarkFileWindow *secondWindow = m_window->activeFileWindow();
    // A File column is put in front when there is more than one file, which moves the template
    // from column 3 to 4. The second file is passed first but has no alarms, so the three rows are
    // all from the first.
    DialogReviewAlarms both({secondWindow, firstWindow}, m_window.get());
    QCOMPARE(both.table()->columnCount(), 6);
    QCOMPARE(both.table()->horizontalHeaderItem(0)->text(), QStringLiteral("File"));
    QCOMPARE(both.table()->rowCount(), 3);
    QCOMPARE(both.table()->item(2, 0)->text(), QStringLiteral("first.lkb"));
    // Id 5 is the second file's, not the first's.
    QCOMPARE(both.table()->item(2, 4)->text(), QStringLiteral("(deleted)"));
}

// Goes through the buttons of one dialog in sequence. Each step builds on the rows and the
// selection left by the one before, so reordering them changes the expected numbers.
void TestAlarmCommands::reviewActions()
{
    LarkDocument *doc = openWith(QStringLiteral("actions"),
                                 {alarmAt(1, 1, QStringLiteral("2026-06-01T09:00:00"), QStringLiteral("n1")),
                                  alarmAt(2, 2, QString(), QStringLiteral("n2")),
                                  alarmAt(3, 2, QStringLiteral("2026-06-02T09:00:00"), QStringLiteral("n3"))});
    QVERIFY(doc);
    DialogReviewAlarms dialog({m_window->activeFileWindow()}, m_window.get());
    dialog.show();
    QTableWidget *table = dialog.table();
    table->selectRow(0);
    QVERIFY(dialog.editButton()->isEnabled() && dialog.goToButton()->isEnabled());
    // Adds the second row to the selection. Edit and Go To Item work on exactly one alarm, Delete
    // on several.
    table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, table->columnCount() - 1), true);
    QVERIFY(!dialog.editButton()->isEnabled() && !dialog.goToButton()->isEnabled());
    QVERIFY(dialog.deleteButton()->isEnabled());
    const ShownMessage asked = nextMessage([&] { QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton); });
    QCOMPARE(asked.text, QStringLiteral("Delete 2 alarms?"));
    // The question was not answered with Yes, so nothing may have been removed.
    QCOMPARE(table->rowCount(), 3);

    // The check fires alarm 1 meanwhile; editing alarm 2 keeps that.
    QVERIFY(doc->setItemAlarmsFired({1}));
    // Written to the document behind the open dialog, whose rows were loaded earlier. Saving the
    // edit from that older list would reset the flag, and the alarm would go off a second time.
    table->clearSelection();
    // The two rows selected above have to be released first, as Edit is enabled for a single one
    // only.
    table->setCurrentCell(1, 0);
    QVERIFY(answerNextModal([&] { QTest::mouseClick(dialog.editButton(), Qt::LeftButton); }, [&](QWidget *modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Edit Alarm"));
        auto *edit = modal->findChild<QDateTimeEdit *>();
        // Alarm 2 has no trigger, so the editor proposes the current clock time, 08:00.
        QCOMPARE(edit->dateTime(), m_now);
        modal->findChild<QLineEdit *>()->setText(QStringLiteral("  changed  "));
        qobject_cast<QDialog *>(modal)->accept();
    }));
    QCOMPARE(rowsOf(doc).mid(0, 2),
             (QStringList{QStringLiteral("1 2026-06-01T09:00:00 n1 0 %1").arg(m_call),
                          QStringLiteral("2 2026-05-04T08:00:00 changed 0 %1").arg(m_write)}));
    // rowsOf() does not contain the flag, so it is checked on its own.
    QVERIFY(doc->loadItemAlarms().first().fired);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("2026-05-04 08:00"));

    // Delete one, answering Yes.
    table->setCurrentCell(2, 0);
    table->selectRow(2);
    QVERIFY(answerNextModal([&] { QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton); }, [](QWidget *modal) {
        QCOMPARE(modal->findChild<QTextBrowser *>()->toPlainText(), QStringLiteral("Delete this alarm?"));
        buttonNamed(modal, QStringLiteral("&Yes"))->click();
    }));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(doc->loadItemAlarms().size(), 2);

    // Go To Item closes the dialog first.
    table->setCurrentCell(0, 0);
    table->selectRow(0);
    // Starts as true so that the check below also fails if the signal is not emitted at all.
    bool visibleAtSignal = true;
    connect(&dialog, &DialogReviewAlarms::navigateToItem, this, [&] { visibleAtSignal = dialog.isVisible(); });
    QList<std::pair<LarkFileWindow *, LarkGid>> navigated;
    connect(&dialog, &DialogReviewAlarms::navigateToItemInFile, this,
            [&](LarkFileWindow *file, LarkGid gid) { navigated.append({file, gid}); });
    QTest::mouseClick(dialog.goToButton(), Qt::LeftButton);
    QVERIFY(!visibleAtSignal);
    // Exactly one signal is expected, with the window as well as the item, since a gid alone does
    // not say which file it belongs to.
    QCOMPARE(navigated, (QList<std::pair<LarkFileWindow *, LarkGid>>{{m_window->activeFileWindow(), m_call}}));
}

// Deleting across files goes file by file: a refusal in one must not hold back or undo the other.
// Both alarms have id 1, so matching by id without the file would mix them up.
void TestAlarmCommands::reviewDeletesFileByFile()
{
    LarkDocument *first = openWith(QStringLiteral("one"), {alarmAt(1, 1, QStringLiteral("2026-06-01T09:00:00"))});
    LarkFileWindow *firstWindow = m_window->activeFileWindow();
    LarkDocument *second = openWith(QStringLiteral("two"), {alarmAt(1, 1, QStringLiteral("2026-06-01T09:00:00"))});
    LarkFileWindow *secondWindow = m_window->activeFileWindow();
    QVERIFY(first && second);
    QVERIFY(refuseAlarmWrites(second));
    DialogReviewAlarms dialog({firstWindow, secondWindow}, m_window.get());
    dialog.show();
    dialog.table()->selectAll();
    // Yes to the question; then one warning, for the second file.
    MessageWatch watch([](QWidget *box) {
        // Only the question has a Yes button. The warning has none, and the watch accepts it by
        // itself.
        if (QPushButton *yes = buttonNamed(box, QStringLiteral("&Yes")))
            yes->click();
    });
    QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton);
    QCOMPARE(watch.shown.size(), 2);
    QCOMPARE(watch.shown.at(0).text, QStringLiteral("Delete 2 alarms?"));
    QCOMPARE(watch.shown.at(1).title, QStringLiteral("Delete Alarm"));
    QCOMPARE(watch.shown.at(1).text, QStringLiteral("Could not delete alarms from this file."));
    QVERIFY(first->loadItemAlarms().isEmpty());
    QCOMPARE(second->loadItemAlarms().size(), 1);
    // The table follows what was really deleted: the row of the file that refused stays.
    QCOMPARE(dialog.table()->rowCount(), 1);
    QCOMPARE(dialog.table()->item(0, 0)->text(), QStringLiteral("two.lkb"));
}

// Covers the order in which the review command lists the files, and then the way from an alarm to
// its item in another window.
void TestAlarmCommands::goingToAnItem()
{
    // Three files, the second active: it is listed first.
    QVERIFY(openWith(QStringLiteral("a"), {alarmAt(1, 1, QStringLiteral("2026-06-01T09:00:00"))}));
    LarkFileWindow *a = m_window->activeFileWindow();
    LarkDocument *b = openWith(QStringLiteral("b"), {alarmAt(1, 1, QStringLiteral("2026-06-01T09:00:00"))}, {}, true);
    QVERIFY(b);
    LarkFileWindow *bWindow = m_window->activeFileWindow();
    QVERIFY(openWith(QStringLiteral("c"), {alarmAt(1, 1, QStringLiteral("2026-06-01T09:00:00"))}));
    LarkFileWindow *c = m_window->activeFileWindow();
    // The file window sits inside an MDI subwindow, its parent widget, and that is what the area
    // activates.
    m_window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(bWindow->parentWidget()));
    QCOMPARE(m_window->activeFileWindow(), bWindow);
    QStringList listed;
    QVERIFY(answerNextModal([this] { command("TL_ALARM_REV"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogReviewAlarms *>(modal);
        QVERIFY(dialog);
        for (int r = 0; r < dialog->table()->rowCount(); ++r)
            listed.append(dialog->table()->item(r, 0)->text());
    }));
    // The active file comes first and the others follow in the order they were opened.
    QCOMPARE(listed, (QStringList{"b.lkb", "a.lkb", "c.lkb"}));

    // An appointment no view shows, in a file with a notepad "calendar": that
    // notepad, its calendar at the item's date.
    const LarkGid appointment = b->createAppointmentItem(QDate(2026, 7, 14), QTime(9, 0), 30);
    QVERIFY(appointment);
    // Activates a different file, so that the jump has to change windows as well as notepads.
    m_window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(a->parentWidget()));
    m_window->goToItemInFile(bWindow, appointment);
    QCOMPARE(m_window->activeFileWindow(), bWindow);
    QCOMPARE(bWindow->notepadName(bWindow->currentNotepadIndex()).toLower(), QStringLiteral("calendar"));
    LarkCalendarView *calendar = bWindow->currentViewPanel()->calendarView();
    QVERIFY(calendar);
    QCOMPARE(calendar->currentDate(), QDate(2026, 7, 14));

    // An item that is gone only activates its window.
    const int notepad = c->currentNotepadIndex();
    // No item in this file has that gid. The window still comes to the front, but its current
    // notepad must stay as it was.
    m_window->goToItemInFile(c, 987654);
    QCOMPARE(m_window->activeFileWindow(), c);
    QCOMPARE(c->currentNotepadIndex(), notepad);
}

// One continuous session, from the first alarm to the reminder, using the real key and dialogs.
// Ids, times and the final count all depend on the steps before.
void TestAlarmCommands::asAUserWould()
{
    LarkDocument *doc = openWith(QStringLiteral("user"));
    QVERIFY(doc);
    LarkGridCore *view = currentView();
    QVERIFY(view);
    view->setCurrentItem(m_call);
    m_window->activateWindow();
    view->setFocus();
    // F2 in the Notebook (Tools > Alarms > Create New Alarm...), "Call", OK.
    QCOMPARE(m_window->activeFileWindow()->notepadName(m_window->activeFileWindow()->currentNotepadIndex()),
             QStringLiteral("Notebook"));
    // The key is checked on the action first, so that a changed shortcut fails here and not as a
    // dialog that does not appear.
    QAction *f2 = m_window->commandAction(commandIdByName(QStringLiteral("TL_ALARM_NEW")));
    QVERIFY(f2);
    QCOMPARE(f2->shortcut(), QKeySequence(Qt::Key_F2));
    // Noted inside the callback and checked outside, since a failed QVERIFY in the lambda would
    // not end the test.
    bool attached = false;
    QVERIFY(answerNextModal([&] { QTest::keyClick(view, Qt::Key_F2); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogCreateAlarm *>(modal);
        QVERIFY(dialog);
        attached = dialog->attachBox()->isEnabled() && dialog->attachBox()->isChecked();
        QTest::keyClicks(dialog->textEdit(), QStringLiteral("Call"));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    QVERIFY(attached);
    // The first alarm of an empty file gets id 0. Its time is the untouched proposal, 08:00 plus
    // five minutes, and template 0 means a simple alarm.
    QCOMPARE(rowsOf(doc), QStringList{QStringLiteral("0 2026-05-04T08:05:00 Call 0 %1").arg(m_call)});
    QStringList review;
    QVERIFY(answerNextModal([this] { command("TL_ALARM_REV"); }, [&](QWidget *modal) {
        review = tableRows(qobject_cast<DialogReviewAlarms *>(modal)->table());
        keepPicture(modal, QStringLiteral("alarm-review"));
    }));
    QCOMPARE(review, QStringList{"Call|2026-05-04 08:05|Pending|(custom)|Call"});
    // A template "Meeting" fifteen minutes ahead, then F2 with it at 10:00.
    QVERIFY(answerNextModal([this] { command("TL_ALARM_MGR"); }, [&](QWidget *modal) {
        auto *list = qobject_cast<DialogManageList *>(modal);
        QVERIFY(answerNextModal([&] { QTest::mouseClick(list->newButton(), Qt::LeftButton); }, [](QWidget *editor) {
            auto *dialog = qobject_cast<DialogNamedAlarm *>(editor);
            dialog->nameEdit()->setText(QStringLiteral("Meeting"));
            dialog->beforeBox()->setEditText(QStringLiteral("15 min"));
            keepPicture(editor, QStringLiteral("alarm-named"));
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        }));
        QTest::mouseClick(list->okButton(), Qt::LeftButton);
    }));
    // The dialogs have taken the focus in between; the grid gets it back before the next command.
    view->setFocus();
    createAlarm(QStringLiteral("Standup"), QStringLiteral("Meeting"), true, QTime(10, 0));
    const QStringList rows = rowsOf(doc);
    // Skips the first alarm. The template is the file's first and has id 1; it gives the alarm at
    // 10:00 and then the one 15 minutes earlier, at 09:45.
    QCOMPARE(rows.mid(1), (QStringList{QStringLiteral("1 2026-05-04T10:00:00 Standup 1 %1").arg(m_call),
                                       QStringLiteral("2 2026-05-04T09:45:00 Standup (15 min before) 1 %1").arg(m_call)}));
    // The clock reaches 09:45: the reminder appears.
    m_now = QDateTime(QDate(2026, 5, 4), QTime(9, 45));
    QCoreApplication::processEvents();
    // Called by hand because init() stopped the timer. The clock jumped straight from 08:00 to
    // 09:45, so this is the first check to find any alarm due.
    m_window->checkAlarms();
    QList<DialogAlarmNotify *> shown;
    // Hidden dialogs are found as well, so only the visible ones are counted.
    for (DialogAlarmNotify *dialog : m_window->findChildren<DialogAlarmNotify *>())
        if (dialog->isVisible())
            shown.append(dialog);
    // The alarm for 10:00 is not due yet and must not be among them.
    QCOMPARE(shown.size(), 2); // the 08:05 alarm and the 09:45 one
}

QTEST_MAIN(TestAlarmCommands)
#include "tst_alarmcommands.moc"
