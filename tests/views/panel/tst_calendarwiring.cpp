// The calendar's two outline views answer the user as a notepad does: Enter
// and the empty view insert (a top-level appointment or tickler entry by its
// own command), a click in a check-mark cell joins or leaves the folder, and
// the tickler's title row carries the search box, Hilite, Filter and its add
// button.

#include "model/calendarentries.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "support/viewhoststub.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr LarkGid kAppointmentsCalendarWiring = 4;
constexpr LarkGid kToDos = 15;
constexpr LarkGid kCheckFolder = 34;
constexpr int kAddTickler = 1413;
constexpr int kAddAppointment = 9080;
const QDate kDay(2026, 3, 4);

GridColumn columnOf(qint64 folder, int width)
{
    GridColumn c;
    c.folderGid = folder;
    c.width = width;
    return c;
}

} // namespace

class TestCalendarWiring : public QObject
{
    Q_OBJECT

    ViewHostStub m_host; // the panel's program
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    std::unique_ptr<LarkViewPanel> m_panel;
    LarkCalendarView *m_calendar = nullptr;
    QList<int> m_commands; // the commands the add actions ran

    LarkGid datedItem(const QString &text, LarkGid folder, const QString &value)
    {
        DateValue v;
        v.text = value;
        return m_doc->createDatedItem(text, folder, v);
    }
    LarkOutlineView *day() const { return m_calendar->appointmentView(); }
    LarkOutlineView *tickler() const { return m_calendar->ticklerView(); }
    int itemCount() const { return int(m_doc->model().items.size()); }
    void press(LarkOutlineView *view, LarkGid current, Qt::Key key)
    {
        view->setFocus();
        if (current != 0) {
            QVERIFY(view->rowOf(current) >= 0);
            const QSignalBlocker quiet(view); // no editor in the way of the key
            view->setCurrentItem(current);
        } else {
            view->resetSelection();
        }
        QTest::keyClick(view, key);
    }

private slots:
    void initTestCase() { initUiStrings(QStringLiteral("en")); }

    void init()
    {
        m_commands.clear();
        m_host.command = [this](int id) {
            m_commands.append(id);
            return true;
        };
        m_dir = std::make_unique<QTemporaryDir>();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("cal.lkb")), QStringLiteral("en")));
        m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
        m_panel->setViewHost(&m_host);
        m_panel->resize(1100, 700);
        m_panel->setPanelMode(PanelCalendar);
        m_calendar = m_panel->calendarView();
        QVERIFY(m_calendar);
        m_calendar->setCurrentDate(kDay);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    void cleanup()
    {
        m_panel.reset();
        m_doc.reset();
        m_dir.reset();
    }

    // Lines under an appointment are typed in place; a new appointment comes
    // from its dialog, whichever way the user asks for one.
    void appointmentViewInserts()
    {
        const LarkGid dentist = datedItem(QStringLiteral("Dentist"), kAppointmentsCalendarWiring, "2026-03-04 11:00-12:00");
        const LarkGid card = m_doc->insertItem(dentist, LarkDocument::InsertPlace::FirstChild, QStringLiteral("card"));
        QVERIFY(dentist && card);
        day()->refresh();

        int before = itemCount();
        press(day(), card, Qt::Key_Return);
        QCOMPARE(itemCount(), before + 1);
        const LarkGid line = m_doc->model().item(card)->sis;
        QVERIFY(line != 0);
        QCOMPARE(m_doc->model().item(line)->par, dentist);
        QVERIFY(m_commands.isEmpty());
        QTRY_COMPARE(m_panel->cellEditor()->editedItem(), line);
        m_panel->cellEditor()->cancelEdit();

        // Return with nothing current, and Enter as the editor hands it on
        // for a top-level appointment: the Add Appointment command.
        before = itemCount();
        press(day(), 0, Qt::Key_Return);
        emit day()->requestInsertSibling(dentist);
        QCOMPARE(m_commands, (QList<int>{kAddAppointment, kAddAppointment}));
        QCOMPARE(itemCount(), before);
    }

    // Enter in the tickler inserts after the entry; without one the Add
    // Tickler command runs. Wiring the views again doubles nothing.
    void ticklerViewInserts()
    {
        const LarkGid gas = datedItem(QStringLiteral("Pay gas bill"), kToDos, QStringLiteral("2026-03-04"));
        QVERIFY(gas);
        tickler()->refresh();
        m_panel->wireCalendarOutlineViews(m_calendar);

        const int before = itemCount();
        press(tickler(), gas, Qt::Key_Return);
        QCOMPARE(itemCount(), before + 1);
        QCOMPARE(m_doc->model().item(m_doc->model().item(gas)->sis)->par, LarkGid(0));
        QVERIFY(m_commands.isEmpty());
        m_panel->cellEditor()->cancelEdit();

        press(tickler(), 0, Qt::Key_Return);
        QCOMPARE(m_commands, QList<int>{kAddTickler});

        // A click on the entry selects it and opens the editor there.
        tickler()->refresh();
        const int row = tickler()->rowOf(gas);
        QVERIFY(row >= 0);
        QTest::mouseClick(tickler(), Qt::LeftButton, Qt::NoModifier, tickler()->cellTextRect(row, 0).center());
        QTRY_COMPARE(m_panel->cellEditor()->editedItem(), gas);
        QCOMPARE(m_panel->cellEditor()->parentWidget(), tickler());
    }

    // The tickler's own title row: search, continue, filter and add.
    void ticklerHeaderBand()
    {
        const LarkGid gas = datedItem(QStringLiteral("Pay gas bill"), kToDos, QStringLiteral("2026-03-04"));
        const LarkGid tax = datedItem(QStringLiteral("File taxes"), kToDos, QStringLiteral("2026-03-04"));
        QVERIFY(gas && tax);
        // Wide enough for the add button, the search box and all four buttons.
        m_calendar->splitterRatio = 0.4;
        m_panel->resize(1400, 700);
        QTRY_VERIFY(tickler()->width() > 500);
        tickler()->refresh();
        tickler()->repaint();
        QComboBox *search = tickler()->searchCombo();
        QVERIFY(search);
        QVERIFY(search->isVisible());
        QCOMPARE(tickler()->titleBandHeight(), 0);
        QVERIFY(search->geometry().top() < tickler()->headerHeight());

        search->lineEdit()->clear();
        QTest::mouseClick(search->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(search->lineEdit(), QStringLiteral("taxes"));
        QTest::keyClick(search->lineEdit(), Qt::Key_Return);
        QCOMPARE(tickler()->currentItem(), tax);

        QVERIFY(tickler()->filterButtonRect().isValid());
        QTest::mouseClick(tickler(), Qt::LeftButton, Qt::NoModifier, tickler()->filterButtonRect().center());
        QVERIFY(tickler()->filterActive());
        QVERIFY(tickler()->rowOf(tax) >= 0);
        QCOMPARE(tickler()->rowOf(gas), -1);

        tickler()->repaint();
        QSignalSpy add(m_calendar, &LarkCalendarView::ticklerAddRequested);
        QVERIFY(tickler()->addButtonRect().isValid());
        QTest::mouseClick(tickler(), Qt::LeftButton, Qt::NoModifier, tickler()->addButtonRect().center());
        QCOMPARE(add.count(), 1);

        const QImage shot = m_calendar->grab().toImage();
        if (!qEnvironmentVariableIsEmpty("LARK_TEST_SHOTS"))
            shot.save(QStringLiteral("%1/tickler_band.png").arg(qEnvironmentVariable("LARK_TEST_SHOTS")));
    }

    void checkMarkInACalendarView_data()
    {
        QTest::addColumn<bool>("inTickler");
        QTest::newRow("tickler") << true;
        QTest::newRow("appointments") << false;
    }

    // A check-mark column of either view moves the item into and out of the
    // folder, one undo step each.
    void checkMarkInACalendarView()
    {
        QFETCH(bool, inTickler);
        const LarkGid gid = inTickler ? datedItem(QStringLiteral("Renew passport"), kToDos, "2026-03-04")
                                      : datedItem(QStringLiteral("Dentist"), kAppointmentsCalendarWiring, "2026-03-04 11:00-12:00");
        QVERIFY(gid);
        LarkOutlineView *view = inTickler ? tickler() : day();
        view->setColumns({columnOf(GridColumn::ItemColumn, 200), columnOf(qint64(kCheckFolder), 60)});
        view->setFolderColumnsShown(true);
        view->refresh();
        view->repaint();
        const int row = view->rowOf(gid);
        QVERIFY(row >= 0);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->cellTextRect(row, 1).center());
        QVERIFY(m_doc->model().isItemInFolder(gid, kCheckFolder));
        QVERIFY(m_doc->performUndo());
        QVERIFY(!m_doc->model().isItemInFolder(gid, kCheckFolder));
    }
};

QTEST_MAIN(TestCalendarWiring)
#include "tst_calendarwiring.moc"
