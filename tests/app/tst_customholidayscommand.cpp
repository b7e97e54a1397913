#include "app/mainwindow.h"
#include "holidays/holidayengine.h"
#include "platform/settingspaths.h"
#include "views/calendar/dialogcustomholidays.h"
#include "views/window/larkstatusbar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kCustomHolidays = 9053;

int occurrencesOfType(HolidayEngine *engine, int year, const QString &type, const QString &name = {})
{
    int found = 0;
    const HolidayYearMap year_ = engine->holidaysOfYear(year);
    for (auto it = year_.cbegin(); it != year_.cend(); ++it)
        for (const HolidayOccurrence &o : it.value())
            if (o.type == type && (name.isEmpty() || o.name == name))
                ++found;
    return found;
}

int rulesOfType(HolidayEngine *engine, const QString &type)
{
    int n = 0;
    for (const HolidayRule &rule : engine->rules())
        n += rule.type == type;
    return n;
}

// Runs `drive` on the custom-holidays dialog as soon as the command shows it.
void whenDialogShowsCustomHolidays(std::function<void(DialogCustomHolidays *)> drive)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, drive] {
        if (auto *dialog = qobject_cast<DialogCustomHolidays *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            drive(dialog);
        }
    });
    poll->start(10);
}

} // namespace

class TestCustomHolidaysCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void registeredHolidaysSurviveCountryAndTypeChanges();
    void theMenuCommandSavesRegistersAndReports();
    void cancelKeepsTheList();
};

void TestCustomHolidaysCommand::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanCustomHolidaysTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestCustomHolidaysCommand::init()
{
    QFile::remove(MainWindow::settingsIniPath());
    QFile::remove(MainWindow::holidaysIniPath());
}

void TestCustomHolidaysCommand::cleanup()
{
    init();
}

void TestCustomHolidaysCommand::registeredHolidaysSurviveCountryAndTypeChanges()
{
    QVERIFY(writeCustomHolidays(MainWindow::holidaysIniPath(), {{QStringLiteral("Founders"), 7, 5}}));
    MainWindow w;
    HolidayEngine *engine = w.holidayEngine();
    QVERIFY(engine);
    QCOMPARE(w.customHolidays().size(), 1);
    QVERIFY(engine->holidaysOn(QDate(2026, 7, 5)).contains(QStringLiteral("Founders")));

    w.registerCustomHolidays();
    QCOMPARE(rulesOfType(engine, QStringLiteral("custom")), 1);

    engine->setCountry(QStringLiteral("JP"));
    QCOMPARE(occurrencesOfType(engine, 2026, QStringLiteral("custom"), QStringLiteral("Founders")), 1);

    w.options().holShowJewish = true;
    w.applyHolidayTypes();
    QVERIFY(occurrencesOfType(engine, 2026, QStringLiteral("jewish")) > 0);
    w.options().holShowJewish = false;
    w.applyHolidayTypes();
    QCOMPARE(occurrencesOfType(engine, 2026, QStringLiteral("jewish")), 0);
    QCOMPARE(occurrencesOfType(engine, 2026, QStringLiteral("custom")), 1);
}

void TestCustomHolidaysCommand::theMenuCommandSavesRegistersAndReports()
{
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        whenDialogShowsCustomHolidays([](DialogCustomHolidays *dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);
            dialog->accept();
        });
        w.dispatchCommand(kCustomHolidays);
        QCOMPARE(w.customHolidays().size(), 1);
        QCOMPARE(w.statusBarWidget()->currentMessage(), QStringLiteral("1 custom holidays saved"));
        QCOMPARE(rulesOfType(w.holidayEngine(), QStringLiteral("custom")), 1);
        QSettings file(MainWindow::holidaysIniPath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Count")).toInt(), 1);
        QCOMPARE(file.value(QStringLiteral("H0/Name")).toString(), QStringLiteral("New Holiday"));
    }
    // A restart shows the holiday again.
    MainWindow again;
    QCOMPARE(again.customHolidays().value(0).name, QStringLiteral("New Holiday"));
    const QDate today = QDate::currentDate();
    QVERIFY(again.holidayEngine()->holidaysOn(today).contains(QStringLiteral("New Holiday")));

    // Accepting an empty table stores none and says so.
    whenDialogShowsCustomHolidays([](DialogCustomHolidays *dialog) {
        dialog->findChild<QTableWidget *>(QStringLiteral("holidayTable"))->setCurrentCell(0, 0);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("deleteButton")), Qt::LeftButton);
        dialog->accept();
    });
    again.dispatchCommand(kCustomHolidays);
    QVERIFY(again.customHolidays().isEmpty());
    QCOMPARE(again.statusBarWidget()->currentMessage(), QStringLiteral("0 custom holidays saved"));
    QCOMPARE(rulesOfType(again.holidayEngine(), QStringLiteral("custom")), 0);
}

void TestCustomHolidaysCommand::cancelKeepsTheList()
{
    QVERIFY(writeCustomHolidays(MainWindow::holidaysIniPath(), {{QStringLiteral("Kept"), 3, 3}}));
    MainWindow w;
    whenDialogShowsCustomHolidays([](DialogCustomHolidays *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);
        dialog->reject();
    });
    w.dispatchCommand(kCustomHolidays);
    QCOMPARE(w.customHolidays().size(), 1);
    QCOMPARE(readCustomHolidays(MainWindow::holidaysIniPath()).size(), 1);
    QVERIFY(w.statusBarWidget()->currentMessage().isEmpty());
}

QTEST_MAIN(TestCustomHolidaysCommand)
#include "tst_customholidayscommand.moc"
