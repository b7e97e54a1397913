// Every Tab stop of a dialog shows where the focus is: the control, drawn with
// the focus, does not look as it does without it. Runs in the program's own
// style and style sheet. With LARK_FOCUS_SHOTS set to a folder, the dialog is
// saved there once per stop, to look at.

#include "views/calendar/dialogaddappt.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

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

    void addAppointmentShowsEveryStop()
    {
        DialogAddAppt dialog(QDate(2026, 12, 18), 7, 0, 9, 60);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString shots = qEnvironmentVariable("LARK_FOCUS_SHOTS");

        QWidget *first = dialog.focusWidget();
        QVERIFY(first);
        QList<QWidget *> stops;
        QWidget *w = first;
        do {
            stops.append(w);
            w = w->nextInFocusChain();
            while (w != first && !(w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(&dialog) && w->isEnabled()))
                w = w->nextInFocusChain();
        } while (w != first && stops.size() < 40);
        QVERIFY(stops.size() >= 8);

        QStringList unseen;
        for (int i = 0; i < stops.size(); ++i) {
            QWidget *stop = stops.at(i);
            stop->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(stop->hasFocus());
            QApplication::processEvents();
            const QImage focused = stop->grab().toImage();
            if (!shots.isEmpty())
                dialog.grab().save(QDir(shots).filePath(QStringLiteral("stop%1.png").arg(i)));
            // The focus on a control that draws no focus of its own state.
            stops.at((i + 1) % stops.size())->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(!stop->hasFocus());
            QApplication::processEvents();
            const QImage unfocused = stop->grab().toImage();
            if (focused == unfocused)
                unseen.append(QStringLiteral("%1 %2").arg(i).arg(QLatin1String(stop->metaObject()->className())));
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("no focus shown at: ") + unseen.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestDialogFocus)
#include "tst_dialogfocus.moc"
