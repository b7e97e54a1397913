// Type a Date: the preview follows the line as typed, OK waits for a date,
// and the dialog says which action was chosen.

#include "views/calendar/dialognlpdate.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestDialogNlpDate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void preview_data();
    void preview();
    void typingDrivesPreviewAndOk();
};

// The rows are read against Wednesday, March 4, 2026, which preview() passes as today. So
// "tomorrow" is Thursday the 5th, and "jan 15", already past in 2026, falls in 2027.
void TestDialogNlpDate::preview_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("preview");
    QTest::newRow("empty") << QString() << QStringLiteral("(no date detected)");
    QTest::newRow("a time is not enough") << QStringLiteral("lunch at 12") << QStringLiteral("(no date detected)");
    QTest::newRow("date and time") << QStringLiteral("tomorrow at 3pm")
                                   << QStringLiteral("Date: Thursday, March 5, 2026  •  Time: 15:00");
    // Words left over once the date and time are taken out become a title on a second line. The
    // row above leaves none, so its preview has one line.
    QTest::newRow("title") << QStringLiteral("Dentist 12/25 at 9:30am")
                           << QStringLiteral("Date: Friday, December 25, 2026  •  Time: 09:30\nTitle: \"Dentist\"");
    QTest::newRow("date alone") << QStringLiteral("jan 15") << QStringLiteral("Date: Friday, January 15, 2027");
}

void TestDialogNlpDate::preview()
{
    QFETCH(QString, text);
    QFETCH(QString, preview);
    QCOMPARE(DialogNlpDate::previewText(NaturalDateParser::parse(text, QDate(2026, 3, 4))), preview);
}

void TestDialogNlpDate::typingDrivesPreviewAndOk()
{
    DialogNlpDate d;
    QPushButton *ok = d.buttonBox()->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());
    // The label starts out blank. The "no date" text appears only after the line has been changed,
    // as the clear() below shows.
    QVERIFY(d.previewLabel()->text().isEmpty());
    QVERIFY(d.navigateChosen());
    QCOMPARE(d.focusWidget(), d.lineEdit());

    QTest::keyClicks(d.lineEdit(), QStringLiteral("Dentist tomorrow"));
    QVERIFY(ok->isEnabled());
    // The dialog takes the real current date as today, so the expected text is worked out from it
    // too instead of being written down.
    QCOMPARE(d.previewLabel()->text(),
             DialogNlpDate::previewText(NaturalDateParser::parse(QStringLiteral("Dentist tomorrow"),
                                                                 QDate::currentDate())));
    QCOMPARE(d.result().date, QDate::currentDate().addDays(1));
    QCOMPARE(d.result().title, QStringLiteral("Dentist"));

    // clear() counts as a change of the text, so OK goes off again and the earlier date does not
    // linger.
    d.lineEdit()->clear();
    QVERIFY(!ok->isEnabled());
    QCOMPARE(d.previewLabel()->text(), QStringLiteral("(no date detected)"));

    // Navigating is the choice at the start; picking the other button has to undo it.
    d.createButton()->click();
    QVERIFY(!d.navigateChosen());
}

QTEST_MAIN(TestDialogNlpDate)
#include "tst_dialognlpdate.moc"
