#include "model/calendarentries.h"
#include "storage/larkdocument.h"
#include "views/calendar/dialogaddappt.h"
#include "views/calendar/dialogaddtickler.h"
#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/durationpicker.h"
#include "widgets/kwcalendar.h"

#include "../calendar/modaldriver.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr LarkGid kAppointments = 4;
constexpr LarkGid kDueDates = 12;
constexpr LarkGid kToDos = 15;
const QDate kDay(2026, 3, 4);

QString valueIn(const LarkDocument &doc, LarkGid item, LarkGid folder)
{
    const LarkNode *node = doc.model.item(item);
    return node ? node->folderValues.value(folder).toString() : QString();
}

} // namespace

class TestPanelCalendar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void freeSlotMakesAnAppointment_data();
    void freeSlotMakesAnAppointment();
    void editAppointmentReadsTheSlotsFirst();
    void editAppointmentWithoutTimes();
    void ticklerOptions();

private:
    LarkGid datedItem(const QString &text, LarkGid folder, const QString &value, const FolderValueDetails &d = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    std::unique_ptr<LarkViewPanel> m_panel;
    LarkCalendarView *m_calendar = nullptr;
};

void TestPanelCalendar::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_doc = std::make_unique<LarkDocument>();
    QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("cal.lkb")), QStringLiteral("en")));
    m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
    m_panel->resize(900, 700);
    m_panel->setPanelMode(PanelCalendar);
    m_calendar = m_panel->calendarView();
    QVERIFY(m_calendar);
    m_calendar->setDefaultAppointmentDuration(60);
    m_calendar->setCurrentDate(kDay);
}

void TestPanelCalendar::cleanup()
{
    m_panel.reset();
    m_doc.reset();
    m_dir.reset();
}

LarkGid TestPanelCalendar::datedItem(const QString &text, LarkGid folder, const QString &value,
                                     const FolderValueDetails &d)
{
    DateValue v;
    v.text = value;
    v.details = d;
    v.hasDetails = !d.isEmpty();
    return m_doc->createDatedItem(text, folder, v);
}

void TestPanelCalendar::freeSlotMakesAnAppointment_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end"); // -1: a click on one slot
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("endSlot");
    QTest::newRow("late click held at 23:55") << 23 * 60 + 30 << -1 << "2026-03-04 23:30-23:55" << 283 << 288;
    QTest::newRow("morning click") << 9 * 60 << -1 << "2026-03-04 09:00-10:00" << 109 << 121;
    QTest::newRow("empty range takes the default") << 10 * 60 << 10 * 60 << "2026-03-04 10:00-11:00" << 121 << 133;
    QTest::newRow("reversed range takes the default") << 14 * 60 << 13 * 60 << "2026-03-04 14:00-15:00" << 169 << 181;
    QTest::newRow("dragged range") << 8 * 60 + 15 << 9 * 60 + 45 << "2026-03-04 08:15-09:45" << 100 << 118;
}

void TestPanelCalendar::freeSlotMakesAnAppointment()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, value);
    QFETCH(int, startSlot);
    QFETCH(int, endSlot);

    // A nested last item: the appointment still lands at the top level after
    // its top-level ancestor.
    const LarkGid top = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Project"));
    const LarkGid child = m_doc->insertItem(top, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Step"));
    QVERIFY(top && child);
    LarkOutlineView *day = m_calendar->appointmentView();
    if (end < 0)
        emit day->requestInsertAtTimeSlot(start);
    else
        emit day->requestInsertAtTimeRange(start, end);

    const LarkGid made = m_doc->model.item(top)->sis;
    QVERIFY(made != 0);
    const LarkNode *node = m_doc->model.item(made);
    QCOMPARE(node->par, LarkGid(0));
    QCOMPARE(node->prv, child);
    QCOMPARE(valueIn(*m_doc, made, kAppointments), value);
    const FolderValueDetails d = m_doc->model.folderValueDetails(made, kAppointments);
    QCOMPARE(d.start_time, startSlot);
    QCOMPARE(d.end_time, endSlot);
    QCOMPARE(day->currentItem(), made);

    QVERIFY(m_doc->performUndo());
    QVERIFY(!m_doc->model.item(made));
    QCOMPARE(m_doc->model.item(top)->sis, LarkGid(0));

    // A read-only day grid makes nothing.
    day->setReadOnly(true);
    emit day->requestInsertAtTimeSlot(start);
    QCOMPARE(m_doc->model.item(top)->sis, LarkGid(0));
}

void TestPanelCalendar::editAppointmentReadsTheSlotsFirst()
{
    // Stored as a date with slots only, and a recurrence the edit drops.
    FolderValueDetails d;
    d.start_time = 109;
    d.end_time = 121;
    d.recurring_type = FolderValueDetails::Daily;
    d.recurring_interval = 2;
    const LarkGid gid = datedItem(QStringLiteral("Dentist"), kAppointments, QStringLiteral("2026-03-04"), d);
    QVERIFY(gid);

    QString title;
    QString shown;
    QString summary;
    whenModal<DialogAddAppt>([&](DialogAddAppt *dialog) {
        title = dialog->windowTitle();
        shown = dialog->appointmentValue();
        summary = describeRecurrence(dialog->recurrence());
        dialog->setRecurrence(FolderValueDetails());
        dialog->setText(QStringLiteral("Dentist, room 4"));
        buttonByText(dialog, QStringLiteral("&OK"))->click();
    });
    emit m_calendar->appointmentView()->dateLabelClicked(gid);
    QCOMPARE(title, QStringLiteral("Edit Appointment"));
    QCOMPARE(shown, QStringLiteral("2026-03-04 09:00-10:00"));
    QCOMPARE(summary, QStringLiteral("Every 2 days"));

    const FolderValueDetails after = m_doc->model.folderValueDetails(gid, kAppointments);
    QCOMPARE(after.start_time, 109);
    QCOMPARE(after.end_time, 121);
    QCOMPARE(after.recurring_type, 0);
    QCOMPARE(after.recurring_interval, 0);
    QCOMPARE(valueIn(*m_doc, gid, kAppointments), QStringLiteral("2026-03-04 09:00-10:00"));
    QCOMPARE(m_doc->model.item(gid)->text, QStringLiteral("Dentist, room 4"));

    // One undo brings text, value and recurrence back together.
    QVERIFY(m_doc->performUndo());
    QCOMPARE(m_doc->model.item(gid)->text, QStringLiteral("Dentist"));
    QCOMPARE(m_doc->model.folderValueDetails(gid, kAppointments).recurring_type, int(FolderValueDetails::Daily));

    // Cancelling changes nothing.
    whenModal<DialogAddAppt>([](DialogAddAppt *dialog) {
        dialog->setText(QStringLiteral("gone"));
        buttonByText(dialog, QStringLiteral("&Cancel"))->click();
    });
    emit m_calendar->appointmentView()->dateLabelClicked(gid);
    QCOMPARE(m_doc->model.item(gid)->text, QStringLiteral("Dentist"));
}

void TestPanelCalendar::editAppointmentWithoutTimes()
{
    m_calendar->setDefaultAppointmentDuration(45);
    const LarkGid gid = datedItem(QStringLiteral("All day"), kAppointments, QStringLiteral("2026-03-09"));
    QString shown;
    whenModal<DialogAddAppt>([&shown](DialogAddAppt *dialog) {
        shown = dialog->appointmentValue();
        buttonByText(dialog, QStringLiteral("&OK"))->click();
    });
    emit m_calendar->appointmentView()->dateLabelClicked(gid);
    QCOMPARE(shown, QStringLiteral("2026-03-09 09:00-09:45"));
    QCOMPARE(m_doc->model.folderValueDetails(gid, kAppointments).start_time, 109);
}

void TestPanelCalendar::ticklerOptions()
{
    // Due dates show in the tickler too, beside the To-Do's.
    m_doc->model.folders[kDueDates].show_in_tickler = true;
    FolderValueDetails d;
    d.advance_warning = 3;
    d.carry_forward = 31;
    const LarkGid gid = datedItem(QStringLiteral("Pay rent"), kDueDates, QStringLiteral("2026-03-06"), d);
    QVERIFY(gid);
    LarkOutlineView *tickler = m_calendar->ticklerView();

    // OK without a change writes nothing and takes no undo snapshot.
    m_doc->clearUndoSnapshot();
    QString title;
    whenModal<DialogAddTickler>([&title](DialogAddTickler *dialog) {
        title = dialog->windowTitle();
        QCOMPARE(dialog->date(), QDate(2026, 3, 6));
        QCOMPARE(dialog->advanceWarning(), 3);
        QCOMPARE(dialog->targetFolderGid(), kDueDates);
        dialog->accept();
    });
    emit tickler->dateLabelClicked(gid);
    QCOMPARE(title, QStringLiteral("Item's Calendar Tickler Options"));
    QVERIFY(!m_doc->undoAvailable);

    // Another folder: the value moves, the old one is gone.
    whenModal<DialogAddTickler>([](DialogAddTickler *dialog) {
        dialog->setTargetFolderGid(kToDos);
        dialog->setDate(QDate(2026, 3, 10));
        dialog->setCarryForward(7);
        dialog->accept();
    });
    emit tickler->dateLabelClicked(gid);
    QVERIFY(!m_doc->model.item(gid)->folderValues.contains(kDueDates));
    QCOMPARE(valueIn(*m_doc, gid, kToDos), QStringLiteral("2026-03-10"));
    const FolderValueDetails moved = m_doc->model.folderValueDetails(gid, kToDos);
    QCOMPARE(moved.advance_warning, 3);
    QCOMPARE(moved.carry_forward, 7);
    QVERIFY(m_doc->undoAvailable);

    // And reopened from the file.
    LarkDocument reopened;
    QVERIFY(reopened.open(m_dir->filePath(QStringLiteral("cal.lkb"))));
    QVERIFY(!reopened.model.item(gid)->folderValues.contains(kDueDates));
    QCOMPARE(reopened.model.folderValueDetails(gid, kToDos).carry_forward, 7);
}

QTEST_MAIN(TestPanelCalendar)
#include "tst_panelcalendar.moc"
