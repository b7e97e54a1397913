/*
 * Drives the custom holidays dialog as a user would. Entries go in through the constructor, the
 * tests change the table's cells, spin boxes and rows, and holidays() gives back the table as it
 * stands at that moment, with no OK needed first. The widgets are found by object name, so
 * renaming holidayTable, addButton or deleteButton in the dialog breaks these tests.
 */
#include "views/calendar/dialogcustomholidays.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

class TestDialogCustomHolidays : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void returnsTrimmedNamedRowsInOrder();
    void addAndDelete();
};

void TestDialogCustomHolidays::returnsTrimmedNamedRowsInOrder()
{
    DialogCustomHolidays empty({});
    QVERIFY(empty.holidays().isEmpty());
    QCOMPARE(empty.size(), QSize(400, 340));

    DialogCustomHolidays dialog({{QStringLiteral("A"), 1, 2}, {QStringLiteral("B"), 3, 4}, {QStringLiteral("C"), 5, 6}});
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("holidayTable"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    table->item(0, 0)->setText(QStringLiteral("  Padded  "));
    // A name made only of spaces trims to nothing and holidays() leaves that row out, so two of
    // the three rows come back.
    table->item(1, 0)->setText(QStringLiteral("   "));
    // The spin boxes keep their ranges whatever the month: 31 February can be entered.
    auto *month = qobject_cast<QSpinBox *>(table->cellWidget(2, 1));
    auto *day = qobject_cast<QSpinBox *>(table->cellWidget(2, 2));
    month->setValue(2);
    day->setValue(31);
    // QSpinBox pulls 99 down to its maximum, 12, and the day stays at 31, so row C ends as 12/31.
    month->setValue(99);
    const QList<CustomHoliday> expected{{QStringLiteral("Padded"), 1, 2}, {QStringLiteral("C"), 12, 31}};
    QCOMPARE(dialog.holidays(), expected);
}

void TestDialogCustomHolidays::addAndDelete()
{
    DialogCustomHolidays dialog({{QStringLiteral("A"), 1, 2}});
    dialog.show();
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("holidayTable"));
    auto *add = dialog.findChild<QPushButton *>(QStringLiteral("addButton"));
    auto *remove = dialog.findChild<QPushButton *>(QStringLiteral("deleteButton"));

    // With no current cell the delete button must leave the rows alone.
    table->setCurrentCell(-1, -1);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(table->rowCount(), 1);

    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->currentRow(), 1);
    QVERIFY(table->findChild<QLineEdit *>()); // the new name is being edited
    const QDate today = QDate::currentDate();
    QCOMPARE(dialog.holidays().value(1), (CustomHoliday{QStringLiteral("New Holiday"), today.month(), today.day()}));

    table->setCurrentCell(0, 0);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(dialog.holidays().value(0).name, QStringLiteral("New Holiday"));
}

QTEST_MAIN(TestDialogCustomHolidays)
#include "tst_dialogcustomholidays.moc"
