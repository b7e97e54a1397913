// Every Tab stop of the calendar's dialogs shows where the focus is: Tab from
// the first control walks every stop and comes back, and each control drawn
// with the focus does not look as it does without it. Runs in the program's
// own style and style sheet. With LARK_FOCUS_SHOTS set to a folder, each
// dialog is saved there once per stop, to look at.

#include "model/foldervaluedetails.h"
#include "views/calendar/dialogaddappt.h"
#include "views/calendar/dialogaddmulti.h"
#include "views/calendar/dialogaddrelateddate.h"
#include "views/calendar/dialoggotodate.h"
#include "views/calendar/dialogrecurrence.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

using DialogMaker = std::function<QDialog *()>;
Q_DECLARE_METATYPE(DialogMaker)

class TestDialogFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
            QApplication::setStyle(style);
        qApp->setStyleSheet(selectionStyleSheet(QColor(0x30, 0x60, 0xc0), Qt::white, QColor(0xee, 0xee, 0xee)));
    }

    void everyStopShowsFocus_data();
    void everyStopShowsFocus();
};

void TestDialogFocus::everyStopShowsFocus_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<int>("leastStops");
    const QDate day(2026, 12, 18);
    // The month grid, six time buttons, the text, OK, Cancel and Recur.
    QTest::newRow("add appointment") << DialogMaker([day] { return new DialogAddAppt(day, 7, 0, 9, 60); }) << 11;
    QTest::newRow("add multi-day item") << DialogMaker([day] { return new DialogAddMulti(day); }) << 4;
    QTest::newRow("add related date") << DialogMaker([] { return new DialogAddRelatedDate(QStringLiteral("Trip")); })
                                      << 3;
    QTest::newRow("go to date") << DialogMaker([day] { return new DialogGoToDate(day, 7, 0); }) << 2;
    QTest::newRow("recurrence") << DialogMaker([day] { return new DialogRecurrence(day, FolderValueDetails()); }) << 3;
}

void TestDialogFocus::everyStopShowsFocus()
{
    QFETCH(DialogMaker, make);
    QFETCH(int, leastStops);
    const std::unique_ptr<QDialog> dialog(make());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    const QString shots = qEnvironmentVariable("LARK_FOCUS_SHOTS");

    // The stops as Tab reaches them from the control that has the focus first.
    QWidget *first = dialog->focusWidget();
    QVERIFY(first);
    QList<QWidget *> stops{first};
    for (int presses = 0; presses < 40; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        if (now == first)
            break;
        QVERIFY2(!stops.contains(now), "Tab goes round without coming back to the first control");
        stops.append(now);
    }
    QVERIFY2(stops.size() >= leastStops, qPrintable(QString::number(stops.size())));

    QStringList unseen;
    for (int i = 0; i < stops.size(); ++i) {
        QWidget *stop = stops.at(i);
        stop->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(stop->hasFocus());
        QApplication::processEvents();
        const QImage focused = stop->grab().toImage();
        if (!shots.isEmpty())
            dialog->grab().save(QDir(shots).filePath(
                QStringLiteral("%1-stop%2.png").arg(QString::fromLatin1(QTest::currentDataTag())).arg(i)));
        stops.at((i + 1) % stops.size())->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!stop->hasFocus());
        QApplication::processEvents();
        if (stop->grab().toImage() == focused)
            unseen.append(QStringLiteral("%1 %2").arg(i).arg(QLatin1String(stop->metaObject()->className())));
    }
    QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("no focus shown at: ") + unseen.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestDialogFocus)
#include "tst_dialogfocus.moc"
