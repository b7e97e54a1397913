/*
 * Drives a KwDateEdit as its user would and compares the date it holds, the text it shows and the
 * dateChanged signals it sends. Typed input goes through the line edit and commitText(), while
 * picks and Escape go through the calendar in the popup. Where signals are counted, the spy is
 * created after the starting date is set, so that first change is not in the count. Every test
 * builds its own edit, so none depends on the order in which they run.
 */
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestKwDateEdit : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: typedText_data() fills the table once, then typedText()
    // runs once per row with a fresh edit.
    void typedText_data();
    void typedText();
    void clearing();
    void sameDateReformats();
    void popupShowsDateAndSettings();
    void pickingInPopup();
    void escapeKeepsDate();
    void marksReachThePopup_data();
    void marksReachThePopup();
};

// setText() raises no editingFinished signal as a key press of Enter would, so the commit has to
// be called by hand.
static void type(KwDateEdit &edit, const QString &text)
{
    edit.lineEdit()->setText(text);
    edit.commitText();
}

void TestKwDateEdit::typedText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected");  // invalid: the input is refused
    QTest::addColumn<QString>("shown");
    // The century rows hold for any today between 1975 and 2030.
    QTest::newRow("two-digit year, nearer this century") << "M/d/yy" << "3/4/25" << QDate(2025, 3, 4) << "3/4/25";
    // The century nearest to today wins: seen from 2026, 1980 is 46 years away and 2080 is 54. The
    // two turn equal in 2030, just as 1925 and 2025 do in 1975, hence the limits above.
    QTest::newRow("two-digit year, last century") << "M/d/yy" << "3/4/80" << QDate(1980, 3, 4) << "3/4/80";
    QTest::newRow("ISO form in a short field") << "M/d/yy" << "2026-12-31" << QDate(2026, 12, 31) << "12/31/26";
    QTest::newRow("dotted day first") << "M/d/yy" << "31.12.2026" << QDate(2026, 12, 31) << "12/31/26";
    // 31 cannot be a month, so the text is read day first although the field's own format puts the
    // month first.
    QTest::newRow("slashed day first") << "M/d/yy" << "31/12/2026" << QDate(2026, 12, 31) << "12/31/26";
    // Only the text loses the century: the edit holds 1925 but shows the same 3/4/25 as the first
    // row does for 2025.
    QTest::newRow("four-digit year is kept") << "M/d/yy" << "3/4/1925" << QDate(1925, 3, 4) << "3/4/25";
    QTest::newRow("surrounding blanks") << "yyyy-MM-dd" << "  2026/07/09 " << QDate(2026, 7, 9) << "2026-07-09";
    // Refused text is replaced by the date still held, here the 2 January 2026 that typedText()
    // sets before typing.
    QTest::newRow("garbage") << "M/d/yy" << "next tuesday" << QDate() << "1/2/26";
    QTest::newRow("impossible day") << "M/d/yy" << "2/30/2026" << QDate() << "1/2/26";
}

void TestKwDateEdit::typedText()
{
    QFETCH(QString, format);
    QFETCH(QString, typed);
    QFETCH(QDate, expected);
    QFETCH(QString, shown);
    KwDateEdit edit;
    // The format goes in first, so that setDate() already writes its text with it.
    edit.displayFormat = format;
    edit.setDate(QDate(2026, 1, 2));
    QSignalSpy changed(&edit, &KwDateEdit::dateChanged);
    type(edit, typed);
    if (expected.isValid()) {
        QCOMPARE(edit.date(), expected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), expected);
    } else {
        QCOMPARE(edit.date(), QDate(2026, 1, 2));
        QCOMPARE(changed.count(), 0);
    }
    QCOMPARE(edit.lineEdit()->text(), shown);
}

// Blank input is not refused like garbage: it sets an invalid date and reports that once.
// Committing an empty text again changes nothing, so the count stays at 1.
void TestKwDateEdit::clearing()
{
    KwDateEdit edit;
    edit.setDate(QDate(2026, 6, 1));
    QSignalSpy changed(&edit, &KwDateEdit::dateChanged);
    type(edit, QStringLiteral("   "));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!changed.at(0).at(0).toDate().isValid());
    QVERIFY(!edit.date().isValid());
    QVERIFY(edit.lineEdit()->text().isEmpty());
    type(edit, QString());
    QCOMPARE(changed.count(), 1);
}

// Text that means the held date is rewritten in the display format without a signal, and setDate()
// with the same date is silent too.
void TestKwDateEdit::sameDateReformats()
{
    KwDateEdit edit;
    edit.displayFormat = QStringLiteral("M/d/yy");
    edit.setDate(QDate(2026, 3, 4));
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("3/4/26"));
    QSignalSpy changed(&edit, &KwDateEdit::dateChanged);
    type(edit, QStringLiteral("2026-03-04"));
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("3/4/26"));
    QCOMPARE(changed.count(), 0);
    edit.setDate(QDate(2026, 3, 4));
    QCOMPARE(changed.count(), 0);
}

void TestKwDateEdit::popupShowsDateAndSettings()
{
    KwDateEdit edit;
    // Both settings are given before the popup opens, and the new calendar has to take them over;
    // 1 must arrive as Qt::Monday.
    edit.firstDayOfWeek = 1;
    edit.holidayMask = 65;
    edit.setDate(QDate(2025, 8, 14));
    edit.show();
    edit.dropButton()->click();
    KwCalendar *cal = edit.popupCalendar();
    QVERIFY(cal);
    QVERIFY(edit.popup()->isVisible());
    QCOMPARE(cal->year(), 2025);
    QCOMPARE(cal->month(), 8);
    QCOMPARE(cal->selectionStart(), QDate(2025, 8, 14));
    QCOMPARE(cal->selectionEnd(), QDate(2025, 8, 14));
    QCOMPARE(cal->firstWeekDay(), Qt::Monday);
    QCOMPARE(cal->holidayMask(), 65);
    QCOMPARE(cal->selectionKind(), KwCSelectDay);

    // A second opening replaces the first popup; with no date nothing is selected.
    QPointer<QFrame> first = edit.popup();
    edit.setDate(QDate());
    edit.openPopup();
    QVERIFY(edit.popup() != first);
    QVERIFY(!edit.popupCalendar()->selectionStart().isValid());
    QCOMPARE(edit.popupCalendar()->month(), QDate::currentDate().month());
    // The old frame may outlive the call that replaced it. QTRY_VERIFY runs the event loop until
    // it is destroyed, which sets the QPointer to null.
    QTRY_VERIFY(first.isNull());
}

void TestKwDateEdit::pickingInPopup()
{
    KwDateEdit edit;
    edit.setDate(QDate(2026, 4, 10));
    edit.show();
    QSignalSpy changed(&edit, &KwDateEdit::dateChanged);
    edit.openPopup();
    edit.popupCalendar()->setSelectedRange(QDate(2026, 4, 20), QDate(2026, 4, 20));
    QCOMPARE(edit.date(), QDate(2026, 4, 20));
    // Shown in the interface language's short form (English here).
    QCOMPARE(edit.lineEdit()->text(), QStringLiteral("4/20/26"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!edit.popup());

    // Picking the day already held reports it again.
    edit.openPopup();
    KwCalendar *cal = edit.popupCalendar();
    // cellOfDay() returns the column and week through its last two arguments, and cellRect() turns
    // them into the place to click in the first month shown.
    const QPoint pos = [&] {
        int col = 0, week = 0;
        cal->cellOfDay(20, 0, 0, col, week);
        return cal->cellRect(0, 0, col, week).center();
    }();
    QTest::mouseClick(cal, Qt::LeftButton, Qt::NoModifier, pos);
    // A pick counts even if the date stays the same, unlike typing or setDate() in
    // sameDateReformats().
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toDate(), QDate(2026, 4, 20));
}

void TestKwDateEdit::escapeKeepsDate()
{
    KwDateEdit edit;
    edit.setDate(QDate(2026, 9, 9));
    edit.show();
    QSignalSpy changed(&edit, &KwDateEdit::dateChanged);
    edit.openPopup();
    QPointer<QFrame> popup = edit.popup();
    QTest::keyClick(edit.popupCalendar(), Qt::Key_Escape);
    // popup() is null as soon as the key is handled, while the frame itself may be destroyed
    // later, so only the next check waits.
    QVERIFY(!edit.popup());
    QTRY_VERIFY(popup.isNull());
    QCOMPARE(edit.date(), QDate(2026, 9, 9));
    QCOMPARE(changed.count(), 0);
}

void TestKwDateEdit::marksReachThePopup_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("another month") << QDate(2026, 2, 1);
    // The popup calendar starts on this month: the marks must still be asked for.
    QTest::newRow("this month") << QDate::currentDate();
}

void TestKwDateEdit::marksReachThePopup()
{
    QFETCH(QDate, date);
    KwDateEdit edit;
    edit.setDate(date);
    // The handler answers through the bool reference, so it must run during the emit, and it must
    // be connected before openPopup() for its answers to reach the cells read below.
    connect(&edit, &KwDateEdit::markRequested, &edit, [](QDate d, bool &m) { m = d.day() == 14; });
    edit.show();
    edit.openPopup();
    const KwCMonth &m = edit.popupCalendar()->monthAt(0, 0);
    int col = 0, week = 0;
    edit.popupCalendar()->cellOfDay(14, 0, 0, col, week);
    // The cells are indexed week first, though cellOfDay() gives the column first. Day 15 is
    // checked as well, to show that the flag follows the answer for its own day.
    QVERIFY(m.cells[week][col].flags & KwCCell::Marked);
    edit.popupCalendar()->cellOfDay(15, 0, 0, col, week);
    QVERIFY(!(m.cells[week][col].flags & KwCCell::Marked));
}

QTEST_MAIN(TestKwDateEdit)
#include "tst_kwdateedit.moc"
