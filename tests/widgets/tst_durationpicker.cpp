/*
 * Checks the duration picker: a button that shows a number of minutes as text, and the popup it
 * opens to choose another value. Values are passed as whole minutes, and a `kind` number decides
 * both the wording of the text and which buttons the popup has. A pick in the popup reaches the
 * picker, which changes its text, emits durationChanged() and hides the popup. Opening again makes
 * a new popup, so picker.popup() and its buttons must be fetched afresh after each openPopup().
 */
#include "widgets/durationpicker.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

namespace {

// Texts of the buttons shown as current (bold and pressed), in list order.
QStringList currentTexts(const DurationPickerPopup *popup)
{
    QStringList out;
    const QList<QPushButton *> all = popup->findChildren<QPushButton *>();
    for (QPushButton *b : all) {
        const bool bold = b->font().weight() == QFont::Bold;
        // Bold and pressed must go together. A mismatch is put in the list as a sentence, so the
        // caller's comparison fails and its message names the button.
        if (bold != b->isDown())
            out << QStringLiteral("bold but not pressed, or pressed but not bold: ") + b->text();
        else if (bold)
            out << b->text();
    }
    return out;
}

QString textAt(QGridLayout *grid, int row, int col)
{
    QLayoutItem *item = grid->itemAtPosition(row, col);
    if (!item || !item->widget())
        return QString();
    if (auto *b = qobject_cast<QPushButton *>(item->widget()))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(item->widget()))
        return l->text();
    return QStringLiteral("<line>");
}

} // namespace

// The rows name the kind by number: 0 and 10 give minutes, 1 and 9 whole hours, 3 and 5 hours with
// minutes, 6 a 12-hour clock, 7 a 24-hour clock and 8 one number with a unit.
class TestDurationPicker : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void setDurationClampsAndIsQuiet();
    void popupHighlight_data();
    void popupHighlight();
    void twelveHourPick();
    void twentyFourHourLayout();
    void hoursOnlyKeepMinutes();
    void unitPicks_data();
    void unitPicks();
    void clockFace();
    void closing();
    void clockTextsInTheInterfaceLanguage_data();
    void clockTextsInTheInterfaceLanguage();
    void unitsInTheInterfaceLanguage_data();
    void unitsInTheInterfaceLanguage();
};

void TestDurationPicker::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0: minutes") << 0 << 95 << "95";
    // 179 minutes are 2 hours and 59 minutes; the rest is dropped, not rounded.
    QTest::newRow("1: whole hours") << 1 << 179 << "2";
    QTest::newRow("9: whole hours") << 9 << 600 << "10";
    QTest::newRow("10: minutes") << 10 << 55 << "55";
    QTest::newRow("3: minutes only") << 3 << 45 << "45";
    QTest::newRow("3: hours and minutes") << 3 << 65 << "1:05";
    // Kind 5 leaves out zero minutes, so 120 reads 2 and not 2:00. The row after it expects the
    // number 42 to be treated as kind 5.
    QTest::newRow("5: whole hours") << 5 << 120 << "2";
    QTest::newRow("42: like 5") << 42 << 605 << "10:05";
    QTest::newRow("6: midnight") << 6 << 0 << "12:00 AM";
    QTest::newRow("6: noon") << 6 << 720 << "12:00 PM";
    QTest::newRow("6: half past noon") << 6 << 750 << "12:30 PM";
    QTest::newRow("6: evening") << 6 << 1395 << "11:15 PM";
    QTest::newRow("7: padded") << 7 << 65 << "01:05";
    QTest::newRow("7: evening") << 7 << 1439 << "23:59";
    QTest::newRow("8: 30m") << 8 << 30 << "30m";
    QTest::newRow("8: 90m") << 8 << 90 << "90m";
    QTest::newRow("8: 2h") << 8 << 120 << "2h";
    // Kind 8 takes the largest unit that divides evenly: 1500 = 25 × 60 is no whole day, so 25h;
    // 1450 is no whole hour, so it stays in minutes; 10080 = 7 × 1440 is a week.
    QTest::newRow("8: 25h") << 8 << 1500 << "25h";
    QTest::newRow("8: 1450m") << 8 << 1450 << "1450m";
    QTest::newRow("8: 2d") << 8 << 2880 << "2d";
    QTest::newRow("8: 1w") << 8 << 10080 << "1w";
    QTest::newRow("8: 2w") << 8 << 20160 << "2w";
    // Zero divides evenly by every unit, so it needs its own rule to read 0m and not 0w.
    QTest::newRow("8: zero") << 8 << 0 << "0m";
}

void TestDurationPicker::clockTextsInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << "en_GB" << 815 << "1:35 PM";
    QTest::newRow("German") << "de_DE" << 815 << "1:35 PM";
    // 815 is 13 × 60 + 35. Korean, Chinese and Japanese put the half of the day before the time,
    // while German keeps AM and PM after it.
    QTest::newRow("Korean, afternoon") << "ko_KR" << 815 << "오후 1:35";
    QTest::newRow("Korean, morning") << "ko_KR" << 495 << "오전 8:15";
    QTest::newRow("Chinese") << "zh_CN" << 815 << "下午 1:35";
    QTest::newRow("Japanese, midnight") << "ja_JP" << 0 << "午前 12:00";
}

void TestDurationPicker::clockTextsInTheInterfaceLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, minutes);
    QFETCH(QString, text);
    // A default-built QLocale copies the current default. The guard below puts it back even when
    // the comparison fails, since a failing QCOMPARE leaves the function at once.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    QCOMPARE(DurationPicker::textFor(6, minutes), text);
}

void TestDurationPicker::unitsInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");     // the compact duration of kind 8
    QTest::addColumn<QString>("hours");    // the 24-hour popup's two labels
    QTest::addColumn<QString>("minuteLabel");
    QTest::newRow("German minutes") << "de" << 30 << "30 Min." << "Std." << "Min.";
    QTest::newRow("German hours") << "de" << 120 << "2 Std." << "Std." << "Min.";
    QTest::newRow("German days") << "de" << 2880 << "2 T." << "Std." << "Min.";
    QTest::newRow("German weeks") << "de" << 10080 << "1 Wo." << "Std." << "Min.";
    QTest::newRow("Japanese minutes") << "jp" << 90 << QString::fromUtf8("90分") << QString::fromUtf8("時")
                                      << QString::fromUtf8("分");
    QTest::newRow("Japanese weeks") << "jp" << 20160 << QString::fromUtf8("2週") << QString::fromUtf8("時")
                                    << QString::fromUtf8("分");
}

void TestDurationPicker::unitsInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QFETCH(QString, hours);
    QFETCH(QString, minuteLabel);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/larkspan_") + language));
    // Installed before the texts are made and before the popup is built. The guard is declared
    // after the catalogue, so it runs first on leaving and removes the translator while it still
    // exists.
    QCoreApplication::installTranslator(&catalogue);
    auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    QCOMPARE(DurationPicker::textFor(8, minutes), text);
    DurationPickerPopup popup(7);
    auto *grid = qobject_cast<QGridLayout *>(popup.layout());
    QVERIFY(grid);
    QCOMPARE(textAt(grid, 0, 0), hours);
    QCOMPARE(textAt(grid, 4, 0), minuteLabel);
}

void TestDurationPicker::texts()
{
    QFETCH(int, kind);
    QFETCH(int, minutes);
    QFETCH(QString, text);
    DurationPicker picker(nullptr, kind);
    picker.setDuration(minutes);
    QCOMPARE(picker.text(), text);
    QCOMPARE(picker.button()->text(), text);
}

void TestDurationPicker::setDurationClampsAndIsQuiet()
{
    DurationPicker picker(nullptr, 6);
    QSignalSpy changed(&picker, &DurationPicker::durationChanged);
    // 800 is 13:20, past noon at 720. Setting the same value again must not emit, which the count
    // of 1 shows.
    picker.setDuration(800);
    QVERIFY(picker.isPm());
    picker.setDuration(800);
    QCOMPARE(changed.count(), 1);
    // A negative value is clamped to 0, and the signal carries the clamped value, not -5.
    picker.setDuration(-5);
    QCOMPARE(picker.duration(), 0);
    QVERIFY(!picker.isPm());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), 0);
    picker.setKind(7);
    QCOMPARE(picker.button()->text(), QStringLiteral("00:00"));
}

void TestDurationPicker::popupHighlight_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QStringList>("current");
    QTest::newRow("6: midnight") << 6 << 0 << QStringList{"A", "12", "0"};
    QTest::newRow("6: noon") << 6 << 720 << QStringList{"P", "12", "0"};
    QTest::newRow("6: 1:35 PM") << 6 << 815 << QStringList{"P", "1", "35"};
    QTest::newRow("3: 2:10") << 3 << 130 << QStringList{"2", "10"};
    QTest::newRow("7: 13:05") << 7 << 785 << QStringList{"13", "5"};
    // No button stands for 7 minutes, and none for 7 hours in kind 8 below, so nothing is marked,
    // not even the nearest.
    QTest::newRow("0: 7 minutes") << 0 << 7 << QStringList{};
    QTest::newRow("8: 30m") << 8 << 30 << QStringList{"30"};
    QTest::newRow("8: 3h") << 8 << 180 << QStringList{"3"};
    QTest::newRow("8: 7h") << 8 << 420 << QStringList{};
    QTest::newRow("8: 2w") << 8 << 20160 << QStringList{"2"};
    QTest::newRow("9: 4 o'clock") << 9 << 240 << QStringList{"4"};
}

void TestDurationPicker::popupHighlight()
{
    QFETCH(int, kind);
    QFETCH(int, minutes);
    QFETCH(QStringList, current);
    DurationPicker picker(nullptr, kind);
    picker.setDuration(minutes);
    picker.show();
    picker.button()->click();
    DurationPickerPopup *popup = picker.popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QStringList got = currentTexts(popup);
    // Sorted because the buttons come in tree order, which need not match the order written in the
    // rows.
    got.sort();
    current.sort();
    QCOMPARE(got, current);
    // Kind 8 has a 2 among the days and another among the weeks, so the label alone does not tell
    // which is marked. Index 1 is the second button of each row.
    if (kind == 8 && minutes == 20160) {
        QVERIFY(popup->weekButtons().at(1)->isDown());
        QVERIFY(!popup->dayButtons().at(1)->isDown());
    }
}

void TestDurationPicker::twelveHourPick()
{
    DurationPicker picker(nullptr, 6);
    picker.setDuration(720);
    picker.show();
    picker.openPopup();
    DurationPickerPopup *popup = picker.popup();
    QSignalSpy changed(&picker, &DurationPicker::durationChanged);
    // 12 PM and 15 minutes: 12 mod 12 = 0, plus 720, plus 15.
    popup->minuteButtons().at(3)->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 735);
    QCOMPARE(picker.text(), QStringLiteral("12:15 PM"));
    QVERIFY(!popup->isVisible());

    picker.openPopup();
    popup = picker.popup();
    // Switching to AM counts as a pick of its own: 735 − 720 = 15, a quarter past midnight.
    popup->amButton()->click();
    QCOMPARE(changed.last().at(0).toInt(), 15);
    QCOMPARE(picker.text(), QStringLiteral("12:15 AM"));
    QVERIFY(!picker.isPm());
}

void TestDurationPicker::twentyFourHourLayout()
{
    DurationPickerPopup popup(7);
    auto *grid = qobject_cast<QGridLayout *>(popup.layout());
    QVERIFY(grid);
    QCOMPARE(textAt(grid, 0, 0), QStringLiteral("Hrs"));
    QCOMPARE(textAt(grid, 0, 12), QStringLiteral("X"));
    // Column 0 is kept for the labels, so hour h of the first row is in column h + 1, and 12 to 23
    // repeat that one row down. Minutes go up in fives, six to a row: 25 ends row 5 and 55 ends
    // row 6.
    QCOMPARE(textAt(grid, 1, 1), QStringLiteral("0"));
    QCOMPARE(textAt(grid, 1, 12), QStringLiteral("11"));
    QCOMPARE(textAt(grid, 2, 1), QStringLiteral("12"));
    QCOMPARE(textAt(grid, 2, 12), QStringLiteral("23"));
    QCOMPARE(textAt(grid, 3, 0), QStringLiteral("<line>"));
    QCOMPARE(textAt(grid, 4, 0), QStringLiteral("Mins"));
    QCOMPARE(textAt(grid, 5, 1), QStringLiteral("0"));
    QCOMPARE(textAt(grid, 5, 6), QStringLiteral("25"));
    QCOMPARE(textAt(grid, 6, 6), QStringLiteral("55"));
    QCOMPARE(popup.hourButtons().first()->size(), QSize(26, 20));

    // Twelve hours fit one row of thirteen.
    DurationPickerPopup twelve(3);
    auto *g3 = qobject_cast<QGridLayout *>(twelve.layout());
    QCOMPARE(textAt(g3, 1, 12), QStringLiteral("12"));
    // One row of hours instead of two, so the line and the minutes label move up by one.
    QCOMPARE(textAt(g3, 2, 0), QStringLiteral("<line>"));
    QCOMPARE(textAt(g3, 3, 0), QStringLiteral("Mins"));

    DurationPickerPopup minutesOnly(0);
    auto *g0 = qobject_cast<QGridLayout *>(minutesOnly.layout());
    QCOMPARE(textAt(g0, 0, 0), QStringLiteral("Mins"));
    // The close button sits in column 6 here because the minutes take six columns, against 12 with
    // two rows of hours.
    QCOMPARE(textAt(g0, 0, 6), QStringLiteral("X"));
    QVERIFY(minutesOnly.hourButtons().isEmpty());
}

void TestDurationPicker::hoursOnlyKeepMinutes()
{
    DurationPicker picker(nullptr, 2);
    picker.setDuration(67);
    picker.show();
    picker.openPopup();
    DurationPickerPopup *popup = picker.popup();
    QVERIFY(popup->minuteButtons().isEmpty());
    QCOMPARE(popup->hourButtons().size(), 12);
    QSignalSpy changed(&picker, &DurationPicker::durationChanged);
    // 67 is 1:07. The hour buttons of this kind count from 0, so index 5 is 5 hours, and the 7
    // minutes are kept although no button shows them: 300 + 7 = 307.
    popup->hourButtons().at(5)->click();
    QCOMPARE(changed.at(0).at(0).toInt(), 307);
}

void TestDurationPicker::unitPicks_data()
{
    QTest::addColumn<int>("row");  // 0 minutes, 1 hours, 2 days, 3 weeks
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    // Index 5 is the sixth minute button, 90. The larger units count from 1, so index 3 is 4 hours
    // and index 5 is 6 days, 6 × 1440 = 8640.
    QTest::newRow("90 minutes") << 0 << 5 << 90 << "90m";
    QTest::newRow("4 hours") << 1 << 3 << 240 << "4h";
    QTest::newRow("6 days") << 2 << 5 << 8640 << "6d";
    QTest::newRow("1 week") << 3 << 0 << 10080 << "1w";
}

void TestDurationPicker::unitPicks()
{
    QFETCH(int, row);
    QFETCH(int, index);
    QFETCH(int, minutes);
    QFETCH(QString, text);
    DurationPicker picker(nullptr, 8);
    picker.show();
    picker.openPopup();
    DurationPickerPopup *popup = picker.popup();
    const QList<QPushButton *> rows[] = {popup->minuteButtons(), popup->hourButtons(), popup->dayButtons(),
                                         popup->weekButtons()};
    QSignalSpy changed(&picker, &DurationPicker::durationChanged);
    rows[row].at(index)->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), minutes);
    QCOMPARE(picker.text(), text);
    QVERIFY(!popup->isVisible());
    // Reopened on the picked value, the same button is current.
    picker.openPopup();
    const QList<QPushButton *> again[] = {picker.popup()->minuteButtons(), picker.popup()->hourButtons(),
                                          picker.popup()->dayButtons(), picker.popup()->weekButtons()};
    QVERIFY(again[row].at(index)->isDown());
}

void TestDurationPicker::clockFace()
{
    DurationPickerPopup hours(9);
    QCOMPARE(hours.size(), QSize(190, 182));
    QCOMPARE(hours.hourButtons().size(), 12);
    // The buttons are 34 by 26, so these corners put their centres at 93,17, then 165,89, 93,161
    // and 21,89: a circle of radius 72 around 93,89. Index 0 is at the top and the rest follow
    // clockwise.
    QCOMPARE(hours.hourButtons().at(0)->pos(), QPoint(76, 4));
    QCOMPARE(hours.hourButtons().at(3)->pos(), QPoint(148, 76));
    QCOMPARE(hours.hourButtons().at(6)->pos(), QPoint(76, 148));
    QCOMPARE(hours.hourButtons().at(9)->pos(), QPoint(4, 76));
    QCOMPARE(hours.hourButtons().at(0)->size(), QSize(34, 26));
    QSignalSpy changed(&hours, &DurationPickerPopup::durationChanged);
    hours.hourButtons().at(3)->click();
    // Index 3 is 3 hours, and 3 × 60 = 180. On the minute face the buttons count in fives, so
    // index 11 gives 55.
    QCOMPARE(changed.at(0).at(0).toInt(), 180);

    DurationPickerPopup minutes(10);
    QCOMPARE(minutes.minuteButtons().at(11)->text(), QStringLiteral("55"));
    QSignalSpy m(&minutes, &DurationPickerPopup::durationChanged);
    minutes.minuteButtons().at(11)->click();
    QCOMPARE(m.at(0).at(0).toInt(), 55);
}

void TestDurationPicker::closing()
{
    DurationPicker picker(nullptr, 7);
    picker.setDuration(600);
    picker.show();
    picker.openPopup();
    // A QPointer, because this popup is deleted while the test still holds on to it.
    QPointer<DurationPickerPopup> popup = picker.popup();
    QSignalSpy changed(&picker, &DurationPicker::durationChanged);
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    picker.openPopup();
    QPushButton *close = nullptr;
    for (QPushButton *b : picker.popup()->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("X"))
            close = b;
    QVERIFY(close);
    close->click();
    QVERIFY(!picker.popup()->isVisible());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(picker.duration(), 600);
    // The deletion is not immediate, so the check keeps the event loop running until the pointer
    // turns null.
    QTRY_VERIFY(popup.isNull());  // the first popup went at the second opening
}

QTEST_MAIN(TestDurationPicker)
#include "tst_durationpicker.moc"
