// Alarms ringing in the real main window: the check driven tick by tick with a
// clock the test sets, the reminder and its buttons, sounds and launches through
// the URL hook, and what a refused write does.

#include "alarms/alarmclock.h"
#include "alarms/ui/dialogalarmnotify.h"
#include "app/desktopservices.h"
#include "alarmfixture.h"
#include "app/mainwindow.h"
#include "nextmodal.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <sqlite3.h>

#include <memory>

using namespace alarmfixture;

namespace {

// Runs SQL on the document's own connection, past its methods. The cases use it to plant triggers
// that make later writes fail. An SQL error gives false and its message is dropped.
bool exec(LarkDocument *doc, const char *sql)
{
    return sqlite3_exec(LarkDocumentAccess::db(*doc).connection(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Replaces what the file held. False means that it could not be opened, that not all bytes were
// taken, or that the owner's execute permission could not be added.
bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closing flushes the buffered bytes to the file before its permissions are changed.
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// A missing label and an empty one both give an empty text, so a case that must prove a label
// absent has to look for the label itself.
QString labelText(QWidget *dialog, const char *name)
{
    auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

} // namespace

// Each case and each data row starts with a new directory, window and clock from init. A case
// writes and opens a file with openWith, moves the clock with tickAt or checks at the present
// time, and then compares three things: the visible reminders, the rows stored in the document,
// and the URLs caught by the hook.
class TestAlarms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dueAlarmsFireOnceAndAreMarked_data();
    void dueAlarmsFireOnceAndAreMarked();
    void deletedItemTakesItsAlarmsAndUndoBringsThemBack();
    void filesAreAnnouncedInOpeningOrder();
    void reminderShowsTheAlarm();
    void alarmWithoutItemCannotGoToIt();
    void goToItemSelectsIt();
    void goToItemShowsItInAnotherNotepad();
    void closingTheReminderDismisses();
    void snoozeRingsAgainLater();
    void snoozeAfterTheFileClosedDoesNothing();
    void refusedFiredWriteStillRingsOnce();
    void refusedSnoozeWarns();
    void clockJumps();
    void soundWithoutReminder();
    void launches_data();
    void launches();
    void launchQuestionHoldsNothingBack();
    void confirmLaunchDefaultsToNo();
    void missingOrWrongFilesOpenNothing();

private:
    // A file with the items "Call" and "Write" and these alarms (item 1 and 2
    // stand for the two items) and templates; opened in the window.
    LarkDocument *openWith(const QString &name, QList<ItemAlarm> alarms, const QList<NamedAlarm> &templates = {});
    // Only visible dialogs count, because a closed one can remain a child of the window until it
    // is deleted.
    QList<DialogAlarmNotify *> reminders() const
    {
        QList<DialogAlarmNotify *> shown;
        for (DialogAlarmNotify *dialog : m_window->findChildren<DialogAlarmNotify *>())
            if (dialog->isVisible())
                shown.append(dialog);
        return shown;
    }
    // Sets the clock first and then makes one check, so the check sees the new time. The text has
    // no zone and is read as local time, like the start time in init.
    void tickAt(const QString &when)
    {
        m_now = QDateTime::fromString(when, Qt::ISODate);
        m_window->checkAlarms();
    }
    // The launch question on the screen, or null.
    DialogMessage *confirmLaunch() const
    {
        for (DialogMessage *box : m_window->findChildren<DialogMessage *>(QStringLiteral("alarmConfirmLaunch")))
            if (box->isVisible())
                return box;
        return nullptr;
    }
    // Reads the alarms from the document anew on each call and gives one line for each, such as "1
    // 2026-05-04T11:00:00 pending". Trigger and fired mark are thereby compared together.
    static QStringList firedRows(LarkDocument *doc)
    {
        QStringList rows;
        for (const ItemAlarm &alarm : doc->loadItemAlarms())
            rows.append(QStringLiteral("%1 %2 %3")
                            .arg(alarm.id)
                            .arg(alarmTriggerText(alarm.trigger), alarm.fired ? QStringLiteral("fired") : QStringLiteral("pending")));
        return rows;
    }

    // Declared before the window so that it is destroyed after it, should cleanup not have reset
    // them.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // What the alarm clock answers. The clock function reads this member at each call, so
    // assigning it is enough to move the time.
    QDateTime m_now;
    // The URLs handed to the hook in order, sounds and launches alike. The hook reports success
    // without opening them.
    QList<QUrl> m_opened;
    // The ids of the two items, passed to writeAlarmDocument for each file. After a second
    // openWith they belong to the second file.
    LarkGid m_call = 0;
    LarkGid m_write = 0;
};

void TestAlarms::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_alarms"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestAlarms::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The triggers in the cases are chosen around this time: 09:45 is overdue at the first check,
    // 10:00:00 is just due and 10:30 is still to come.
    m_now = QDateTime(QDate(2026, 5, 4), QTime(10, 0));
    setAlarmClock([this] { return m_now; });
    m_opened.clear();
    setExternalUrlHook([this](const QUrl &url) {
        m_opened.append(url);
        return true;
    });
    // The window is made after the clock and the hook are set, so its start already runs with
    // both.
    m_window = std::make_unique<MainWindow>();
    // The test drives every tick itself.
    m_window->alarmCheckTimer()->stop();
    m_window->resize(900, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAlarms::cleanup()
{
    // The window goes first, while the clock and the hook still stand and the directory with its
    // open files still exists.
    m_window.reset();
    setAlarmClock({});
    setExternalUrlHook({});
    m_dir.reset();
}

// Gives null when the file could not be written or is not the active one afterwards, so callers
// check the result before using it. The document comes from the file window and must not be used
// once that window has closed.
LarkDocument *TestAlarms::openWith(const QString &name, QList<ItemAlarm> alarms, const QList<NamedAlarm> &templates)
{
    const QString path = m_dir->filePath(name + QStringLiteral(".lkb"));
    if (!writeAlarmDocument(path, alarms, templates, &m_call, &m_write))
        return nullptr;
    m_window->openFile(path);
    LarkFileWindow *window = m_window->activeFileWindow();
    // Comparing the path catches a file that did not open while an earlier one stayed active.
    return window && window->filePath() == path ? window->document() : nullptr;
}

// Each row is judged at 10:00:00. Item 1 is Call, 0 means no item, and 777777 is an id that the
// file does not hold. An overdue alarm without an item rings, but one whose item is missing stays
// silent.
void TestAlarms::dueAlarmsFireOnceAndAreMarked_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("fired");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("rings");
    QTest::addRow("equal to now") << "2026-05-04T10:00:00" << false << 1 << true;
    QTest::addRow("a second later") << "2026-05-04T10:00:01" << false << 1 << false;
    QTest::addRow("fired") << "2026-05-04T09:00:00" << true << 1 << false;
    QTest::addRow("empty") << "" << false << 1 << false;
    QTest::addRow("no item") << "2026-05-04T09:00:00" << false << 0 << true;
    QTest::addRow("item missing") << "2026-05-04T09:00:00" << false << 777777 << false;
}

void TestAlarms::dueAlarmsFireOnceAndAreMarked()
{
    QFETCH(QString, trigger);
    QFETCH(bool, fired);
    QFETCH(int, item);
    QFETCH(bool, rings);
    ItemAlarm alarm = alarmAt(1, LarkGid(item), trigger, QStringLiteral("Ring"));
    alarm.fired = fired;
    LarkDocument *doc = openWith(QStringLiteral("due"), {alarm});
    QVERIFY(doc);
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), rings ? 1 : 0);
    // An alarm that was marked before stays marked, one that rings becomes marked, and a silent
    // one is left as it was. The row with the missing item therefore stays unfired although it is
    // overdue.
    QCOMPARE(doc->loadItemAlarms().first().fired, fired || rings);
    // Once fired, never again.
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), rings ? 1 : 0);
    // Only the row "a second later" gets here. Moving the clock by that second shows that the
    // alarm was waiting and had not been dropped.
    if (!rings && !fired && !trigger.isEmpty() && item != 777777) {
        tickAt(QStringLiteral("2026-05-04T10:00:01"));
        QCOMPARE(reminders().size(), 1);
    }
}

void TestAlarms::deletedItemTakesItsAlarmsAndUndoBringsThemBack()
{
    LarkDocument *doc = openWith(QStringLiteral("undo"), {alarmAt(1, 2, QStringLiteral("2026-05-04T10:30:00"))});
    QVERIFY(doc);
    // Alarm 1 belongs to item 2, which is Write, so this deletion has to take the alarm with it.
    QVERIFY(doc->deleteItems({m_write}));
    // The test changes the document directly and sends the signal itself, so that listeners know
    // of the change before the next check.
    emit doc->dataChanged();
    QVERIFY(doc->loadItemAlarms().isEmpty());
    tickAt(QStringLiteral("2026-05-04T11:00:00"));
    QVERIFY(reminders().isEmpty());
    QVERIFY(doc->performUndo());
    // The clock still stands at 11:00, so the restored alarm of 10:30 is overdue and rings at
    // once. The item text shows that its link to the item came back too.
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    QCOMPARE(labelText(reminders().first(), "item"), QStringLiteral("Item: Write"));
}

void TestAlarms::filesAreAnnouncedInOpeningOrder()
{
    LarkDocument *first = openWith(QStringLiteral("first"), {alarmAt(1, 1, QStringLiteral("2026-05-04T09:00:00"), QStringLiteral("one"))});
    LarkDocument *second = openWith(QStringLiteral("second"), {alarmAt(1, 1, QStringLiteral("2026-05-04T09:30:00"), QStringLiteral("two"))});
    QVERIFY(first && second);
    // What each file holds at the moment its reminder appears.
    QStringList seen;
    // Sees show events throughout the application and acts while a reminder is being shown, before
    // checkAlarms returns. It returns false so that the event goes on to the dialog.
    struct ShowWatch : QObject
    {
        std::function<void(QObject *)> onShow;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<DialogAlarmNotify *>(watched))
                onShow(watched);
            return false;
        }
    } watch;
    watch.onShow = [&](QObject *watched) {
        auto *dialog = static_cast<DialogAlarmNotify *>(watched);
        // The marks are read from both documents at this moment, and a bool prints as 1 or 0.
        seen.append(QStringLiteral("%1 first:%2 second:%3")
                        .arg(dialog->alarm().note)
                        .arg(first->loadItemAlarms().first().fired)
                        .arg(second->loadItemAlarms().first().fired));
    };
    qApp->installEventFilter(&watch);
    m_window->checkAlarms();
    // Removed at once, since the filter and the variables it refers to live only in this function.
    qApp->removeEventFilter(&watch);
    // Each alarm is already marked when its reminder appears, and the second file is still
    // untouched while the first is announced. Marking both files ahead of the reminders would give
    // "second:1" in the first entry.
    QCOMPARE(seen, (QStringList{"one first:1 second:0", "two first:1 second:1"}));
}

void TestAlarms::reminderShowsTheAlarm()
{
    QVERIFY(openWith(QStringLiteral("shown"), {alarmAt(1, 1, QStringLiteral("2026-05-04T09:45:00"), QStringLiteral("Bring <b>forms</b>"))}));
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    DialogAlarmNotify *dialog = reminders().first();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Alarm"));
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    // The reminder stays on top yet does not block the main window.
    QVERIFY(!dialog->isModal());
    QCOMPARE(labelText(dialog, "heading"), QStringLiteral("<b>Alarm!</b>"));
    QCOMPARE(labelText(dialog, "note"), QStringLiteral("Bring <b>forms</b>"));
    // The note comes from the document, so its tags must appear as typed. The heading, in
    // contrast, carries markup of its own.
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("note"))->textFormat(), Qt::PlainText);
    QCOMPARE(labelText(dialog, "item"), QStringLiteral("Item: Call"));
    QCOMPARE(labelText(dialog, "scheduled"), QStringLiteral("Scheduled: 2026-05-04 09:45 AM"));
    QComboBox *box = dialog->snoozeBox();
    QCOMPARE(box->count(), 8);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->itemText(0), QStringLiteral("5 minutes"));
    QCOMPARE(box->itemText(7), QStringLiteral("1 day"));
    // The item data holds minutes, and one day is 24 times 60, or 1440.
    QCOMPARE(box->itemData(7).toInt(), 1440);
    QCOMPARE(dialog->snoozeMinutes(), 5);
    QVERIFY(dialog->snoozeButton()->isDefault());
    QCOMPARE(dialog->dismissButton()->text(), QStringLiteral("&Dismiss"));
    QVERIFY(dialog->goToItemButton()->isEnabled());
    keepPicture(dialog, QStringLiteral("alarm-reminder"));
}

void TestAlarms::alarmWithoutItemCannotGoToIt()
{
    QVERIFY(openWith(QStringLiteral("noitem"), {alarmAt(1, 0, QStringLiteral("2026-05-04T09:45:00"))}));
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    DialogAlarmNotify *dialog = reminders().first();
    // Looks for the label itself, as labelText would give the same empty text for a label that
    // exists but is empty.
    QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("item")));
    QVERIFY(!dialog->goToItemButton()->isEnabled());
}

void TestAlarms::goToItemSelectsIt()
{
    LarkDocument *doc = openWith(QStringLiteral("goto"), {alarmAt(1, 2, QStringLiteral("2026-05-04T09:45:00"))});
    QVERIFY(doc);
    // A long item text shows whole in the reminder.
    const QString longText(121, QLatin1Char('w'));
    // Changed after the file was opened, so the reminder has to show the text as it is when the
    // alarm rings.
    QVERIFY(doc->setItemText(m_write, longText));
    emit doc->dataChanged();
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    DialogAlarmNotify *dialog = reminders().first();
    QCOMPARE(labelText(dialog, "item"), QStringLiteral("Item: ") + longText);
    LarkGridCore *view = m_window->activeFileWindow()->currentViewPanel()->currentView();
    QVERIFY(view);
    QTest::mouseClick(dialog->goToItemButton(), Qt::LeftButton);
    QCOMPARE(view->currentItem(), m_write);
    // The click on Go To Item also closes the reminder, which may take a turn of the event loop.
    QTRY_VERIFY(reminders().isEmpty());
}

// An item the current notepad does not show: Go To Item shows it where it is,
// here in the Notebook, as Review Alarms does; the file opens on its phone
// book, so the Notebook has not been shown yet.
void TestAlarms::goToItemShowsItInAnotherNotepad()
{
    const QString path = m_dir->filePath(QStringLiteral("elsewhere.lkb"));
    QVERIFY(writeAlarmDocument(path, {alarmAt(1, 2, QStringLiteral("2026-05-04T09:45:00"))}, {}, &m_call, &m_write));
    {
        // The start notepad is changed in the file itself, and the block closes the file before
        // the window opens it. The check of the current notepad below confirms that the change
        // took effect.
        LarkDocument file;
        QVERIFY(file.open(path));
        QVERIFY(LarkDocumentAccess::db(file).setMetadata(QStringLiteral("LastActiveNotepadId"), QString()));
        QVERIFY(LarkDocumentAccess::db(file).setMetadata(QStringLiteral("LastActiveNotepadName"), QStringLiteral("PhoneBook")));
    }
    m_window->openFile(path);
    LarkFileWindow *window = m_window->activeFileWindow();
    QVERIFY(window && window->filePath() == path);
    const int phoneBook = window->currentNotepadIndex();
    QVERIFY(window->openNotepads().at(phoneBook).isNamed(u"PhoneBook"));
    LarkGridCore *phoneView = window->currentViewPanel()->currentView();
    QVERIFY(phoneView);
    // Row -1 means that this view does not hold the item. Without this check the case could pass
    // although no change of notepad was needed.
    QCOMPARE(phoneView->rowOf(m_write), -1);
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    QTest::mouseClick(reminders().first()->goToItemButton(), Qt::LeftButton);
    QVERIFY(window->openNotepads().at(window->currentNotepadIndex()).isNamed(u"Notebook"));
    // The view is fetched again because the one taken above belongs to the phone book.
    LarkGridCore *view = window->currentViewPanel()->currentView();
    QVERIFY(view);
    QVERIFY(view->rowOf(m_write) >= 0);
    QCOMPARE(view->currentItem(), m_write);
    QTRY_VERIFY(reminders().isEmpty());
}

void TestAlarms::closingTheReminderDismisses()
{
    LarkDocument *doc = openWith(QStringLiteral("dismiss"), {alarmAt(1, 1, QStringLiteral("2026-05-04T09:45:00"))});
    QVERIFY(doc);
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    reminders().first()->close();
    QTRY_VERIFY(reminders().isEmpty());
    // Closing leaves the alarm as the check marked it: fired, with its trigger unchanged.
    QCOMPARE(firedRows(doc), QStringList{"1 2026-05-04T09:45:00 fired"});
}

void TestAlarms::snoozeRingsAgainLater()
{
    LarkDocument *doc = openWith(QStringLiteral("snooze"), {alarmAt(1, 1, QStringLiteral("2026-05-04T10:00:00"))});
    QVERIFY(doc);
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    DialogAlarmNotify *dialog = reminders().first();
    dialog->snoozeBox()->setCurrentIndex(dialog->snoozeBox()->findText(QStringLiteral("1 hour")));
    QTest::mouseClick(dialog->snoozeButton(), Qt::LeftButton);
    // One hour from 10:00 is 11:00. Snoozing moves the stored trigger and clears the fired mark,
    // so the ordinary check rings it again without a separate list of snoozed alarms in the
    // document.
    QCOMPARE(firedRows(doc), QStringList{"1 2026-05-04T11:00:00 pending"});
    QTRY_VERIFY(reminders().isEmpty());
    // One second short of the new trigger nothing may ring; at the exact second it must.
    tickAt(QStringLiteral("2026-05-04T10:59:59"));
    QVERIFY(reminders().isEmpty());
    tickAt(QStringLiteral("2026-05-04T11:00:00"));
    QCOMPARE(reminders().size(), 1);
    QCOMPARE(firedRows(doc), QStringList{"1 2026-05-04T11:00:00 fired"});
}

void TestAlarms::snoozeAfterTheFileClosedDoesNothing()
{
    QVERIFY(openWith(QStringLiteral("closed"), {alarmAt(1, 1, QStringLiteral("2026-05-04T10:00:00"))}));
    const QString path = m_window->activeFileWindow()->filePath();
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    // Becomes null if the dialog is deleted, so the check below proves that the reminder outlives
    // its file window.
    QPointer<DialogAlarmNotify> dialog = reminders().first();
    m_window->onClose();
    QTRY_VERIFY(!m_window->activeFileWindow());
    QVERIFY(dialog);
    const ShownMessage shown = nextMessage([&] { QTest::mouseClick(dialog->snoozeButton(), Qt::LeftButton); });
    // An empty title means that no message came up: the click is ignored without a warning.
    QVERIFY(shown.title.isEmpty());
    // Opened anew from disk, the alarm still has its old trigger and mark, so the snooze wrote
    // nothing.
    LarkDocument reopened;
    QVERIFY(reopened.open(path));
    QCOMPARE(firedRows(&reopened), QStringList{"1 2026-05-04T10:00:00 fired"});
}

// A file that cannot take the fired state rings its alarms all the same, each
// once; the user hears once that it will not be kept.
void TestAlarms::refusedFiredWriteStillRingsOnce()
{
    LarkDocument *doc = openWith(QStringLiteral("refused"), {alarmAt(1, 1, QStringLiteral("2026-05-04T10:00:00")),
                                                            alarmAt(2, 2, QStringLiteral("2026-05-04T10:30:00"))});
    QVERIFY(doc);
    // Every update of the alarm rows now fails while reading still works. The trigger is stored in
    // the temporary file and goes with it.
    QVERIFY(exec(doc, "CREATE TRIGGER refuse BEFORE UPDATE ON item_alarms BEGIN SELECT RAISE(ABORT, 'no'); END"));
    const auto notices = [this] {
        QList<DialogMessage *> shown;
        for (DialogMessage *box : m_window->findChildren<DialogMessage *>(QStringLiteral("alarmStateNotKept")))
            if (box->isVisible())
                shown.append(box);
        return shown;
    };
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    QCOMPARE(notices().size(), 1);
    QVERIFY(notices().first()->findChild<QTextBrowser *>()->toPlainText().contains(
        QStringLiteral("\"refused.lkb\" cannot be written.")));
    // The first alarm has rung but is still pending in the file. The next check must therefore
    // know from elsewhere that it rang, or it would ring at each tick.
    QCOMPARE(firedRows(doc), (QStringList{"1 2026-05-04T10:00:00 pending", "2 2026-05-04T10:30:00 pending"}));
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    tickAt(QStringLiteral("2026-05-04T10:30:00"));
    QCOMPARE(reminders().size(), 2);
    // The second alarm rings at its time and its write fails as well, yet no second notice comes
    // for the same file.
    QCOMPARE(notices().size(), 1);
    tickAt(QStringLiteral("2026-05-04T10:31:00"));
    QCOMPARE(reminders().size(), 2);
}

void TestAlarms::refusedSnoozeWarns()
{
    LarkDocument *doc = openWith(QStringLiteral("nosnooze"), {alarmAt(1, 1, QStringLiteral("2026-05-04T10:00:00"))});
    QVERIFY(doc);
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 1);
    // Planted after the check, so the fired mark has been saved and only the write of the snooze
    // is refused.
    QVERIFY(exec(doc, "CREATE TRIGGER refuse BEFORE UPDATE ON item_alarms BEGIN SELECT RAISE(ABORT, 'no'); END"));
    DialogAlarmNotify *dialog = reminders().first();
    const ShownMessage shown = nextMessage([&] { QTest::mouseClick(dialog->snoozeButton(), Qt::LeftButton); });
    QCOMPARE(shown.title, QStringLiteral("Snooze Alarm"));
    QCOMPARE(shown.text, QStringLiteral("Could not save the snoozed alarm."));
    // The failed snooze leaves the row as it was, so the alarm does not count as pending again.
    QCOMPARE(firedRows(doc), QStringList{"1 2026-05-04T10:00:00 fired"});
}

void TestAlarms::clockJumps()
{
    LarkDocument *doc = openWith(QStringLiteral("jumps"), {alarmAt(1, 1, QStringLiteral("2026-05-04T10:30:00")),
                                                          alarmAt(2, 2, QStringLiteral("2026-05-04T11:30:00")),
                                                          alarmAt(3, 0, QStringLiteral("2026-05-04T12:30:00")),
                                                          alarmAt(4, 0, QStringLiteral("2026-05-04T14:00:00"))});
    QVERIFY(doc);
    m_window->checkAlarms();
    QVERIFY(reminders().isEmpty());
    // A suspend or a clock set forward: everything due rings at the first tick.
    tickAt(QStringLiteral("2026-05-04T13:00:00"));
    // At 13:00 the triggers of 10:30, 11:30 and 12:30 have passed and 14:00 has not, which makes
    // three.
    QCOMPARE(reminders().size(), 3);
    m_window->checkAlarms();
    QCOMPARE(reminders().size(), 3);
    // Set back an hour: nothing rings a second time.
    tickAt(QStringLiteral("2026-05-04T12:00:00"));
    QCOMPARE(reminders().size(), 3);
    QCOMPARE(firedRows(doc).last(), QStringLiteral("4 2026-05-04T14:00:00 pending"));
}

void TestAlarms::soundWithoutReminder()
{
    const QString sound = m_dir->filePath(QStringLiteral("ring.wav"));
    // The length is given because the bytes contain zeros, at the first of which the array would
    // otherwise end. The file has no sound data; only its URL is compared.
    QVERIFY(writeFile(sound, QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16)));
    NamedAlarm quiet;
    quiet.id = 3;
    quiet.name = QStringLiteral("Chime");
    // With the reminder off, the sound must still go out, and it reaches the same hook as a
    // launch.
    quiet.dialogMessage = false;
    quiet.playSound = true;
    quiet.soundFile = sound;
    QVERIFY(openWith(QStringLiteral("sound"), {alarmAt(1, 1, QStringLiteral("2026-05-04T09:00:00"), QString(), 3)}, {quiet}));
    m_window->checkAlarms();
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(sound)});
    QVERIFY(reminders().isEmpty());
}

void TestAlarms::launches_data()
{
    QTest::addColumn<bool>("script");
    QTest::addColumn<bool>("confirm");
    // The button to press in the question; 0 serves as the mark for no question.
    QTest::addColumn<int>("answer"); // 0 not asked
    QTest::addColumn<bool>("launched");
    QTest::addRow("document") << false << false << 0 << true;
    QTest::addRow("document, confirmed") << false << true << int(DialogMessage::Yes) << true;
    QTest::addRow("document, refused") << false << true << int(DialogMessage::No) << false;
    // The template does not ask for a confirmation here, but a script brings up the question all
    // the same.
    QTest::addRow("script asks anyway") << true << false << int(DialogMessage::Yes) << true;
    QTest::addRow("script refused") << true << false << int(DialogMessage::No) << false;
}

void TestAlarms::launches()
{
    QFETCH(bool, script);
    QFETCH(bool, confirm);
    QFETCH(int, answer);
    QFETCH(bool, launched);
    const QString path = m_dir->filePath(script ? QStringLiteral("run.sh") : QStringLiteral("agenda.txt"));
    QVERIFY(writeFile(path, script ? "#!/bin/sh\nexit 0\n" : "agenda\n", script));
    NamedAlarm templ;
    templ.id = 5;
    templ.name = QStringLiteral("Start");
    templ.launchFile = true;
    templ.launchFilePath = path;
    templ.confirmLaunch = confirm;
    LarkDocument *doc = openWith(QStringLiteral("launch"), {alarmAt(1, 1, QStringLiteral("2026-05-04T09:00:00"), QString(), 5)}, {templ});
    QVERIFY(doc);
    m_window->checkAlarms();
    // The question waits beside the reminder; the alarm has fired already.
    QCOMPARE(firedRows(doc), QStringList{"1 2026-05-04T09:00:00 fired"});
    QCOMPARE(reminders().size(), 1);
    DialogMessage *question = confirmLaunch();
    // The question must appear exactly in the rows that name an answer.
    QCOMPARE(question != nullptr, answer != 0);
    if (question) {
        QCOMPARE(question->windowTitle() + QLatin1Char('|') + question->findChild<QTextBrowser *>()->toPlainText(),
                 QStringLiteral("Alarm - Confirm Launch|Launch \"%1\"?\n\nThe document names this program. Launch it "
                                "only if you trust the document.")
                     .arg(path));
        // Nothing may be opened before the user has answered.
        QVERIFY(m_opened.isEmpty());
        // The button is found by its text, including the shortcut mark.
        for (QPushButton *button : question->findChildren<QPushButton *>())
            if (button->text() == (answer == DialogMessage::Yes ? QStringLiteral("&Yes") : QStringLiteral("&No")))
                button->click();
        QTRY_VERIFY(!confirmLaunch());
    }
    QCOMPARE(m_opened, launched ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>{});
}

// While a launch waits for the user's word, the alarm clock goes on: a
// reminder of another file comes on time.
void TestAlarms::launchQuestionHoldsNothingBack()
{
    const QString path = m_dir->filePath(QStringLiteral("agenda.txt"));
    QVERIFY(writeFile(path, "agenda\n"));
    NamedAlarm templ;
    templ.id = 5;
    templ.name = QStringLiteral("Start");
    // This alarm shows no reminder, so the single one counted below can only come from the other
    // file.
    templ.dialogMessage = false;
    templ.launchFile = true;
    templ.launchFilePath = path;
    templ.confirmLaunch = true;
    QVERIFY(openWith(QStringLiteral("launch"), {alarmAt(1, 1, QStringLiteral("2026-05-04T10:00:00"), QString(), 5)},
                     {templ}));
    LarkDocument *other = openWith(QStringLiteral("other"), {alarmAt(1, 2, QStringLiteral("2026-05-04T10:00:30"))});
    QVERIFY(other);
    // Were the question to hold the check, the ticks below would run inside it.
    int remindersWhileAsked = -1;
    // Runs at the next turn of an event loop. That is the loop of a modal question inside
    // checkAlarms if there is one, otherwise the loop of the wait that follows.
    QTimer::singleShot(0, this, [&] {
        tickAt(QStringLiteral("2026-05-04T10:00:31"));
        remindersWhileAsked = int(reminders().size());
        // A question that holds the check is modal: it ends here.
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            modal->reject();
    });
    m_window->checkAlarms();
    QTRY_VERIFY(remindersWhileAsked >= 0);
    // The tick at 10:00:31 is one second past the other alarm. A check that was still held up
    // would leave this at 0.
    QCOMPARE(remindersWhileAsked, 1);
    QCOMPARE(labelText(reminders().first(), "item"), QStringLiteral("Item: Write"));
    QCOMPARE(firedRows(other), QStringList{"1 2026-05-04T10:00:30 fired"});
    DialogMessage *question = confirmLaunch();
    QVERIFY(question);
    question->reject();
    QTRY_VERIFY(!confirmLaunch());
    QVERIFY(m_opened.isEmpty());
}

// Enter on the question does not start what the document names.
void TestAlarms::confirmLaunchDefaultsToNo()
{
    const QString path = m_dir->filePath(QStringLiteral("enter.sh"));
    QVERIFY(writeFile(path, "#!/bin/sh\nexit 0\n", true));
    NamedAlarm templ;
    templ.id = 7;
    templ.name = QStringLiteral("Enter");
    templ.launchFile = true;
    templ.launchFilePath = path;
    templ.confirmLaunch = true;
    LarkDocument *doc = openWith(QStringLiteral("enter"), {alarmAt(1, 1, QStringLiteral("2026-05-04T09:00:00"), QString(), 7)}, {templ});
    QVERIFY(doc);
    m_window->checkAlarms();
    DialogMessage *question = confirmLaunch();
    QVERIFY(question);
    // The key goes to the dialog as a whole and not to a button, so its default button decides. An
    // empty list afterwards shows that this was not Yes.
    QTest::keyClick(question, Qt::Key_Return);
    QTRY_VERIFY(!confirmLaunch());
    QCOMPARE(m_opened, QList<QUrl>{});
}

void TestAlarms::missingOrWrongFilesOpenNothing()
{
    const QString text = m_dir->filePath(QStringLiteral("ring.txt"));
    QVERIFY(writeFile(text, "not a sound"));
    // This file is never created, while the one named as the sound exists but is a text file. The
    // two warnings below keep the cases apart.
    const QString missing = m_dir->filePath(QStringLiteral("gone.pdf"));
    NamedAlarm templ;
    templ.id = 6;
    templ.name = QStringLiteral("Broken");
    templ.playSound = true;
    templ.soundFile = text;
    templ.launchFile = true;
    templ.launchFilePath = missing;
    QVERIFY(openWith(QStringLiteral("broken"), {alarmAt(1, 1, QStringLiteral("2026-05-04T09:00:00"), QString(), 6)}, {templ}));
    // Announced before the check that causes the warnings; Qt Test fails the case if an announced
    // message does not come.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[alarms] sound file not played: %1").arg(text)));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[alarms] launch file not found: %1").arg(missing)));
    m_window->checkAlarms();
    QVERIFY(m_opened.isEmpty());
    // Neither failure keeps the reminder from showing.
    QCOMPARE(reminders().size(), 1);
}

QTEST_MAIN(TestAlarms)
#include "tst_alarms.moc"
