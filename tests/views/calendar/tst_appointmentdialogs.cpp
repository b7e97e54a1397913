/*
 * Drives the calendar dialogs through their own widgets and checks the values, labels and records
 * they give back. Many tests come in pairs: a slot ending in _data fills a table and its partner
 * runs once for each row. Message boxes and nested dialogs block inside exec(), so a handler is
 * queued with whenModal() before the click that opens them. Recurrence records are built with
 * pattern(), and kBase is the date from which weekdays and default ends are worked out.
 */
#include "model/larkmodel.h"
#include "views/calendar/dialogaddappt.h"
#include "views/calendar/dialogaddmulti.h"
#include "views/calendar/dialogaddtickler.h"
#include "views/calendar/dialogrecurrence.h"
#include "widgets/dialogmessage.h"
#include "widgets/durationpicker.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include "modaldriver.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>

#include <memory>

// Lets the record be a column type in the test tables, which store their cells by meta type.
Q_DECLARE_METATYPE(FolderValueDetails)

namespace {

// The mask holds one bit per weekday with Monday as the lowest: Monday 1, Wednesday 4, Friday 16,
// Saturday 32, Sunday 64. Monday and Wednesday together are therefore 5. Fields not named here
// keep their defaults, which matters where whole records are compared.
FolderValueDetails pattern(int type, int interval, int mask = 0, const QString &end = {})
{
    FolderValueDetails d;
    d.recurring_type = type;
    d.recurring_interval = interval;
    d.recurring_pattern = mask;
    d.recurring_end = end;
    return d;
}

// A Wednesday, so dayOfWeek() is 3, the weekday box index is 2 and the mask bit is 4.
const QDate kBase(2026, 3, 4);

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in order of declaration. A
// slot ending in _data is called to fill the table of its partner and is not a test by itself.
class TestAppointmentDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The recurrence pattern.
    void newPatternOpensBlankAndDisabled();
    void patternWrittenBack_data();
    void patternWrittenBack();
    void monthlyLabelNamesTheWeekOfTheBase_data();
    void monthlyLabelNamesTheWeekOfTheBase();

    // The appointment dialog.
    void startAndEndTimes_data();
    void startAndEndTimes();
    void editedTimesAreReturnedAsSet();
    void clockFollowsTheLanguage_data();
    void clockFollowsTheLanguage();
    void recurButtonKeepsTheAcceptedPatternOnly();
    void describeRecurrenceSummaries_data();
    void describeRecurrenceSummaries();

    // Times that cannot be are refused, naming the field.
    void impossibleTimesKeepTheDialogOpen_data();
    void impossibleTimesKeepTheDialogOpen();

    // Multi-day and tickler dialogs.
    void multiDayNeedsTextAndEndsTheNextDay();
    void ticklerListsDateFoldersToDoFirst();
    void ticklerWithoutDateFolders();
    void ticklerPeriodsAndEditMode();
};

namespace {

// The text a message box shows, whatever widget holds it.
QString messageText(const QWidget *box)
{
    // Collects the text of all labels and text browsers below the box, at any depth. Other labels
    // may be in the result as well, so callers look for their message inside it instead of
    // comparing the whole.
    QStringList texts;
    for (const QLabel *label : box->findChildren<QLabel *>())
        texts << label->text();
    for (const QTextBrowser *browser : box->findChildren<QTextBrowser *>())
        texts << browser->toPlainText();
    return texts.join(QLatin1Char('\n'));
}

// The rows carry these as int, so the table needs no meta type for an enum of this file.
enum ImpossibleCase { EndBeforeStart, PointInTime, SeriesEndsFirst, PatternEndsFirst, SpanEndsFirst, WeekWithoutDay };

} // namespace

void TestAppointmentDialogs::impossibleTimesKeepTheDialogOpen_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("end before the start") << int(EndBeforeStart) << "The end time must be after the start time.";
    // The boundary of the rule: 10:00 to 10:00 is accepted, and only an end earlier than the start
    // is refused.
    QTest::newRow("equal times are a point in time") << int(PointInTime) << QString();
    QTest::newRow("series ending before the appointment")
        << int(SeriesEndsFirst) << "The recurrence must end after the first appointment.";
    QTest::newRow("pattern ending before its base")
        << int(PatternEndsFirst) << "The recurrence must end after the first appointment.";
    QTest::newRow("span ending before it begins")
        << int(SpanEndsFirst) << "The ending date must not be before the beginning date.";
    QTest::newRow("a week without a day") << int(WeekWithoutDay) << "Choose at least one day of the week.";
}

void TestAppointmentDialogs::impossibleTimesKeepTheDialogOpen()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    // Each case builds its dialog through a pointer of its own type, because the setters belong to
    // that type, and then hands it over here. The steps after the switch need only a QDialog.
    std::unique_ptr<QDialog> dialog;
    switch (kind) {
    case EndBeforeStart:
    case PointInTime: {
        auto *appt = new DialogAddAppt(kBase, 1, 0, 8, 60);
        appt->setStartTime(10, 0);
        // The start is 10:00 in both cases; the end is 10:00 for the point in time and 9:00 for
        // the refused one.
        appt->setEndTime(kind == PointInTime ? 10 : 9, 0);
        dialog.reset(appt);
        break;
    }
    case SeriesEndsFirst: {
        auto *appt = new DialogAddAppt(kBase, 1, 0, 8, 60);
        // The series ends on 1 March, three days before the appointment on the 4th.
        appt->setRecurrence(pattern(FolderValueDetails::Daily, 1, 0, QStringLiteral("2026-03-01")));
        dialog.reset(appt);
        break;
    }
    case PatternEndsFirst: {
        // One day before the base is enough to be refused.
        auto *recur = new DialogRecurrence(kBase, pattern(FolderValueDetails::Daily, 1, 0, QStringLiteral("2026-03-03")));
        dialog.reset(recur);
        break;
    }
    case WeekWithoutDay: {
        auto *recur = new DialogRecurrence(kBase, pattern(FolderValueDetails::Weekly, 1));
        // A weekly pattern with an empty mask opens with the base's weekday ticked, so the boxes
        // have to be cleared by hand to reach a week without a day.
        for (int k = 0; k < 7; ++k)
            recur->weekdayBox(k)->setChecked(false);
        dialog.reset(recur);
        break;
    }
    case SpanEndsFirst: {
        auto *multi = new DialogAddMulti(kBase);
        // The text is needed to get as far as the date check: without it OK is disabled and the
        // click would do nothing.
        multi->textEdit()->setPlainText(QStringLiteral("Fair"));
        multi->endEdit()->setDate(kBase.addDays(-1));
        dialog.reset(multi);
        break;
    }
    }
    // The dialog has to be on screen for the later isVisible() check to tell an open dialog from a
    // closed one.
    dialog->show();
    QString shown;
    // Queued before OK is clicked, since that click returns only after the message box has closed.
    // By then the handler has filled shown, which it holds by reference.
    if (!message.isEmpty())
        whenModal<DialogMessage>([&shown](DialogMessage *box) {
            shown = messageText(box);
            QTest::mouseClick(buttonByText<QPushButton>(box, QStringLiteral("&OK")), Qt::LeftButton);
        });
    QPushButton *ok = buttonByText<QPushButton>(dialog.get(), QStringLiteral("&OK"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    if (message.isEmpty()) {
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        return;
    }
    QVERIFY(shown.contains(message));
    QVERIFY(dialog->isVisible());
    // Rejected is also the result of a dialog that has not finished yet, so this shows that OK did
    // not accept it; the visibility check above shows that it did not close either.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestAppointmentDialogs::newPatternOpensBlankAndDisabled()
{
    DialogRecurrence dialog(kBase, FolderValueDetails());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Recurrence Pattern"));
    QCOMPARE(dialog.selectedType(), 0);
    QCOMPARE(dialog.typeGroup()->checkedButton()->text(), QStringLiteral("&None (one-time)"));
    QCOMPARE(dialog.intervalBox()->value(), 1);
    // A weekly pattern starts on the base's weekday (a Wednesday).
    for (int k = 0; k < 7; ++k)
        QCOMPARE(dialog.weekdayBox(k)->isChecked(), k == kBase.dayOfWeek() - 1);
    QVERIFY(dialog.noEndButton()->isChecked());
    // The suggested end is one year after the base, even while the field is disabled. The
    // recurrence button test relies on this to work out which base it was given.
    QCOMPARE(dialog.endDateEdit()->date(), QDate(2027, 3, 4));
    QCOMPARE(dialog.endDateEdit()->lineEdit()->text(), QStringLiteral("3/4/27"));
    // The element type is spelled out because the widgets have different classes and a list cannot
    // be deduced from them.
    for (QWidget *w : std::initializer_list<QWidget *>{dialog.intervalBox(), dialog.noEndButton(),
                                                       dialog.endByButton(), dialog.endDateEdit()})
        QVERIFY(!w->isEnabled());
    // The type buttons stay enabled, as they are the way out of the disabled state.
    for (QAbstractButton *type : dialog.typeGroup()->buttons())
        QVERIFY(type->isEnabled());
    // isHidden() asks about the widget's own flag. The dialog is never shown here, so isVisible()
    // would be false whatever the stack's state.
    QVERIFY(dialog.detailStack()->isHidden());

    // What the controls turn into once a type is chosen.
    dialog.typeGroup()->button(2)->click();
    // The button ids in the group are the recurrence type numbers, so button 2 is the weekly type
    // and button 4 the monthly one by weekday.
    QVERIFY(dialog.intervalBox()->isEnabled());
    QVERIFY(!dialog.detailStack()->isHidden());
    QCOMPARE(dialog.detailStack()->currentIndex(), 1);
    QCOMPARE(dialog.unitLabel()->text(), QStringLiteral("week(s)"));
    // Choosing a type is not enough for the end date: it stays disabled until the "end by" button
    // is picked.
    QVERIFY(!dialog.endDateEdit()->isEnabled());
    dialog.endByButton()->click();
    QVERIFY(dialog.endDateEdit()->isEnabled());
    dialog.typeGroup()->button(4)->click();
    QCOMPARE(dialog.detailStack()->currentIndex(), 2);
    QCOMPARE(dialog.unitLabel()->text(), QStringLiteral("month(s)"));
}

void TestAppointmentDialogs::patternWrittenBack_data()
{
    QTest::addColumn<FolderValueDetails>("current");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<FolderValueDetails>("expected");

    // Nothing but the type is clicked, so the mask 4 comes from the Wednesday ticked on opening.
    QTest::newRow("weekly on the base's weekday") << FolderValueDetails() << QStringList{"&Weekly"} << pattern(2, 1, 4);
    // Monday is added to the ticked Wednesday: 1 + 4 = 5.
    QTest::newRow("weekly days") << FolderValueDetails() << QStringList{"&Weekly", "Mon"} << pattern(2, 1, 5);
    QTest::newRow("a stored week without a day reads as the base's weekday")
        << pattern(2, 1) << QStringList{} << pattern(2, 1, 4);
    // The day boxes were ticked, but a daily pattern must not carry them, so the expected mask is
    // 0.
    QTest::newRow("weekly to daily clears the days")
        << FolderValueDetails() << QStringList{"&Weekly", "Mon", "Fri", "&Daily"} << pattern(1, 1);
    // The slash form is read as month, day, year and written back in ISO form. It lies before the
    // base, which does not matter here: applyTo() is called without OK, and the order of dates is
    // checked on OK.
    QTest::newRow("older end form read and rewritten")
        << pattern(1, 2, 0, "3/31/2025") << QStringList{} << pattern(1, 2, 0, "2025-03-31");
    QTest::newRow("no end date empties the end")
        << pattern(6, 1, 0, "2026-12-31") << QStringList{"No e&nd date"} << pattern(6, 1);
    // Two repairs in one row: the interval 0 becomes 1, and the end that is no date becomes empty.
    QTest::newRow("unreadable end keeps no end") << pattern(3, 0, 0, "soon") << QStringList{} << pattern(3, 1);
    // Type 9 falls back to 0, the interval 150 is held at 99 and the mask is dropped.
    QTest::newRow("unknown type is none") << pattern(9, 150, 3) << QStringList{} << pattern(0, 99);
    // 64 | 1 is Sunday and Monday. The base's Wednesday is not added, because the stored mask is
    // not empty.
    QTest::newRow("stored days shown and kept") << pattern(2, 3, 64 | 1) << QStringList{} << pattern(2, 3, 65);
}

void TestAppointmentDialogs::patternWrittenBack()
{
    QFETCH(FolderValueDetails, current);
    QFETCH(QStringList, clicks);
    QFETCH(FolderValueDetails, expected);

    current.tickler_color = 7; // not the dialog's to touch
    current.start_time = 109;
    DialogRecurrence dialog(kBase, current);
    for (const QString &text : clicks) {
        QAbstractButton *button = buttonByText(&dialog, text);
        // The row's button text goes into the failure message, so a renamed button can be told
        // from a wrong result.
        QVERIFY2(button, qPrintable(text));
        button->click();
    }
    // Starts as a copy of the current record, so that fields the dialog leaves alone can be seen
    // to survive applyTo().
    FolderValueDetails result = current;
    dialog.applyTo(result);
    expected.tickler_color = 7;
    expected.start_time = 109;
    // The fields are compared one by one first, so that a failure names the field; the comparison
    // of whole records at the end covers the rest.
    QCOMPARE(result.recurring_type, expected.recurring_type);
    QCOMPARE(result.recurring_interval, expected.recurring_interval);
    QCOMPARE(result.recurring_pattern, expected.recurring_pattern);
    QCOMPARE(result.recurring_end, expected.recurring_end);
    QVERIFY(result == expected);
}

void TestAppointmentDialogs::monthlyLabelNamesTheWeekOfTheBase_data()
{
    QTest::addColumn<QDate>("base");
    QTest::addColumn<QString>("label");
    // The week counts in sevens from the 1st of the month: (30 - 1) / 7 + 1 = 5. The other rows
    // sit on either side of the first boundary, where the 7th gives 1 and the 8th gives 2.
    QTest::newRow("30th") << QDate(2026, 4, 30) << QStringLiteral("Repeats on the 5th Thursday of each month");
    QTest::newRow("7th") << QDate(2026, 4, 7) << QStringLiteral("Repeats on the 1st Tuesday of each month");
    QTest::newRow("8th") << QDate(2026, 4, 8) << QStringLiteral("Repeats on the 2nd Wednesday of each month");
}

void TestAppointmentDialogs::monthlyLabelNamesTheWeekOfTheBase()
{
    QFETCH(QDate, base);
    QFETCH(QString, label);
    DialogRecurrence dialog(base, pattern(4, 1));
    QCOMPARE(dialog.monthlyLabel()->text(), label);
    QCOMPARE(dialog.detailStack()->currentWidget(), dialog.monthlyLabel());
}

void TestAppointmentDialogs::startAndEndTimes_data()
{
    // startHour and returnedStartHour count from 0 to 23, while shownStartHour is what the picker
    // shows beside the A or P button, from 0 to 11.
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("shownStartHour");
    QTest::addColumn<QString>("startAmPm");
    QTest::addColumn<int>("returnedStartHour");
    QTest::addColumn<QString>("value");

    QTest::newRow("no duration gives five minutes") << 9 << 0 << 9 << "A" << 9 << "2026-03-04 09:00-09:05";
    QTest::newRow("five minutes") << 9 << 5 << 9 << "A" << 9 << "2026-03-04 09:00-09:05";
    // Six minutes are kept exactly, so five is a minimum and not a step to which durations are
    // rounded.
    QTest::newRow("six minutes stay") << 9 << 6 << 9 << "A" << 9 << "2026-03-04 09:00-09:06";
    // 23:00 plus 60 minutes would reach midnight, so the end is held at 23:55 on the same day.
    QTest::newRow("held at the end of the day") << 23 << 60 << 11 << "P" << 23 << "2026-03-04 23:00-23:55";
    // 5000 minutes is more than the 1440 of a day; the end again stops at 23:55 instead of running
    // into a later date.
    QTest::newRow("over a day is a day") << 2 << 5000 << 2 << "A" << 2 << "2026-03-04 02:00-23:55";
    // Noon is shown as hour 0 with P, yet is returned as 12; 90 minutes later is 13:30.
    QTest::newRow("noon") << 12 << 90 << 0 << "P" << 12 << "2026-03-04 12:00-13:30";
    QTest::newRow("midnight") << 0 << 30 << 0 << "A" << 0 << "2026-03-04 00:00-00:30";
}

void TestAppointmentDialogs::startAndEndTimes()
{
    QFETCH(int, startHour);
    QFETCH(int, duration);
    QFETCH(int, shownStartHour);
    QFETCH(QString, startAmPm);
    QFETCH(int, returnedStartHour);
    QFETCH(QString, value);

    DialogAddAppt dialog(kBase, 1, 65, startHour, duration);
    // The hour picker holds its value in minutes, hence the factor 60.
    QCOMPARE(dialog.startHourPicker()->duration(), shownStartHour * 60);
    QCOMPARE(dialog.startAmPmButton()->text(), startAmPm);
    QCOMPARE(dialog.startHour(), returnedStartHour);
    QCOMPARE(dialog.startMinute(), 0);
    QCOMPARE(dialog.appointmentValue(), value);
}

void TestAppointmentDialogs::editedTimesAreReturnedAsSet()
{
    DialogAddAppt dialog(kBase, 1, 65, 8, 60);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Appointment"));
    // The 1 passed to the constructor makes Monday the first column; the recurrence button test
    // passes 0 and gets Sunday.
    QCOMPARE(dialog.calendar()->firstWeekDay(), Qt::Monday);
    QCOMPARE(dialog.calendar()->holidayMask(), 65);
    QCOMPARE(dialog.calendar()->month(), 3);
    QCOMPARE(dialog.recurrence(), FolderValueDetails());

    // The value reads the times as set; OK is what refuses an end before the start.
    dialog.setStartTime(10, 0);
    dialog.setEndTime(9, 0);
    QCOMPARE(dialog.appointmentValue(), QStringLiteral("2026-03-04 10:00-09:00"));

    // The AM/PM button flips the half of the day; the picked date comes along.
    QTest::mouseClick(dialog.startAmPmButton(), Qt::LeftButton);
    QCOMPARE(dialog.startAmPmButton()->text(), QStringLiteral("P"));
    // Flipping to P adds twelve hours to 10, and flipping back takes them off again.
    QCOMPARE(dialog.startHour(), 22);
    QTest::mouseClick(dialog.startAmPmButton(), Qt::LeftButton);
    QCOMPARE(dialog.startHour(), 10);
    // A range of one day: its date replaces the base in the value, while the start time set
    // earlier stays.
    dialog.calendar()->setSelectedRange(QDate(2026, 3, 20), QDate(2026, 3, 20));
    dialog.setEndTime(12, 45);
    QCOMPARE(dialog.appointmentValue(), QStringLiteral("2026-03-20 10:00-12:45"));

    dialog.setText(QStringLiteral("  Dentist <b>\n"));
    // Blanks and line breaks at the ends are cut, and the tag inside stays as typed text.
    QCOMPARE(dialog.text(), QStringLiteral("Dentist <b>"));
}

void TestAppointmentDialogs::clockFollowsTheLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("twelveHour");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
    QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea) << true;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << false;
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << false;
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << false;
}

void TestAppointmentDialogs::clockFollowsTheLanguage()
{
    // A language that writes 14:30 picks hours 0 to 23 and has no A/P toggle; the
    // times the dialog returns are the same either way.
    QFETCH(QLocale, locale);
    QFETCH(bool, twelveHour);
    // A default QLocale copies the default in force, so it has to be taken before setDefault()
    // changes it.
    const QLocale before;
    QLocale::setDefault(locale);
    // A failing QCOMPARE returns from the slot at once. The guard restores the locale on that path
    // too, so later tests don't run in this row's language.
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    DialogAddAppt dialog(kBase, 1, 65, 14, 90);
    QCOMPARE(dialog.startAmPmButton()->isHidden(), !twelveHour);
    // The same 14:00 start is picked as 2 on a twelve-hour clock and as 14 otherwise.
    QCOMPARE(dialog.startHourPicker()->duration(), (twelveHour ? 2 : 14) * 60);
    QCOMPARE(dialog.startHour(), 14);
    // 14:00 plus 90 minutes ends at 15:30, so the hour is 15.
    QCOMPARE(dialog.endHour(), 15);
    // The setter takes hours from 0 to 23 whichever clock is shown.
    dialog.setEndTime(23, 15);
    QCOMPARE(dialog.endHour(), 23);
    QCOMPARE(dialog.appointmentValue(), QStringLiteral("2026-03-04 14:00-23:15"));
}

void TestAppointmentDialogs::recurButtonKeepsTheAcceptedPatternOnly()
{
    DialogAddAppt dialog(kBase, 0, 65, 9, 60);
    QCOMPARE(dialog.calendar()->firstWeekDay(), Qt::Sunday);
    QDate seenBase;
    whenModal<DialogRecurrence>([&seenBase](DialogRecurrence *recur) {
        // The dialog is not asked for its base directly; its suggested end is a year after the
        // base, so going back a year gives it.
        seenBase = recur->endDateEdit()->date().addYears(-1);
        buttonByText(recur, QStringLiteral("&Weekly"))->click();
        // Wednesday, the base's weekday, is ticked already.
        buttonByText(recur, QStringLiteral("Mon"))->click();
        buttonByText(recur, QStringLiteral("&OK"))->click();
    });
    // The click blocks until the nested dialog has closed, so the checks below see the finished
    // record.
    dialog.recurButton()->click();
    QCOMPARE(seenBase, kBase);
    QCOMPARE(dialog.recurrence().recurring_type, 2);
    QCOMPARE(dialog.recurrence().recurring_pattern, 5);
    QCOMPARE(dialog.recurrenceLabel()->text(), QStringLiteral("Weekly: Mon, Wed"));

    // A cancelled second try changes neither record nor summary; the pattern
    // dialog opens on what the record holds.
    bool showedWeekly = false;
    whenModal<DialogRecurrence>([&showedWeekly](DialogRecurrence *recur) {
        // Noted before Daily is clicked, as that click changes the selected type. The check itself
        // is made after exec() has returned.
        showedWeekly = recur->selectedType() == 2 && recur->weekdayBox(2)->isChecked();
        buttonByText(recur, QStringLiteral("&Daily"))->click();
        buttonByText(recur, QStringLiteral("&Cancel"))->click();
    });
    dialog.recurButton()->click();
    QVERIFY(showedWeekly);
    QCOMPARE(dialog.recurrence().recurring_type, 2);
    QCOMPARE(dialog.recurrenceLabel()->text(), QStringLiteral("Weekly: Mon, Wed"));

    // Choosing None again empties the summary.
    whenModal<DialogRecurrence>([](DialogRecurrence *recur) {
        buttonByText(recur, QStringLiteral("&None (one-time)"))->click();
        buttonByText(recur, QStringLiteral("&OK"))->click();
    });
    dialog.recurButton()->click();
    QCOMPARE(dialog.recurrence().recurring_type, 0);
    // Going back to None clears the weekday mask as well, not only the type.
    QCOMPARE(dialog.recurrence().recurring_pattern, 0);
    QVERIFY(dialog.recurrenceLabel()->text().isEmpty());
}

void TestAppointmentDialogs::describeRecurrenceSummaries_data()
{
    QTest::addColumn<FolderValueDetails>("details");
    QTest::addColumn<QString>("summary");
    // For type 0 the interval, the days and the end are all ignored, and the summary is empty.
    QTest::newRow("none") << pattern(0, 3, 5, "2026-12-31") << QString();
    QTest::newRow("every 3 days") << pattern(1, 3) << QStringLiteral("Every 3 days");
    // An interval of 0 reads like 1, so there is no "Every 0 days".
    QTest::newRow("daily, interval 0") << pattern(1, 0) << QStringLiteral("Daily");
    QTest::newRow("yearly until") << pattern(6, 1, 0, "2026-12-31") << QStringLiteral("Yearly until 2026-12-31");
    // With no days to list, the colon and the blank after it remain.
    QTest::newRow("weekly without days") << pattern(2, 1) << QStringLiteral("Weekly: ");
    // 21 is 1 + 4 + 16, which is Monday, Wednesday and Friday.
    QTest::newRow("every 2 weeks") << pattern(2, 2, 21) << QStringLiteral("Every 2 weeks: Mon, Wed, Fri");
    // 96 is 32 + 64; the days are listed from Monday on, so Sunday comes last.
    QTest::newRow("weekend") << pattern(2, 0, 96) << QStringLiteral("Weekly: Sat, Sun");
    QTest::newRow("monthly") << pattern(3, 1) << QStringLiteral("Monthly");
    QTest::newRow("every 4 months by weekday") << pattern(4, 4) << QStringLiteral("Every 4 months (by weekday)");
    QTest::newRow("business day") << pattern(5, 1) << QStringLiteral("Monthly (business day)");
    QTest::newRow("every 2 years") << pattern(6, 2) << QStringLiteral("Every 2 years");
    // An unknown type adds no words of its own, which leaves only the part about the end, leading
    // blank included.
    QTest::newRow("unknown type with an end") << pattern(8, 1, 0, "2027-01-01") << QStringLiteral(" until 2027-01-01");
}

void TestAppointmentDialogs::describeRecurrenceSummaries()
{
    QFETCH(FolderValueDetails, details);
    QFETCH(QString, summary);
    QCOMPARE(describeRecurrence(details), summary);
}

void TestAppointmentDialogs::multiDayNeedsTextAndEndsTheNextDay()
{
    // The last day of a year, so the suggested end on the next day has to cross into the next
    // month and year.
    DialogAddMulti dialog(QDate(2026, 12, 31));
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Multi-Day Appointment"));
    QCOMPARE(dialog.endDate(), QDate(2027, 1, 1));
    QCOMPARE(dialog.endEdit()->lineEdit()->text(), QStringLiteral("1/1/27"));
    QCOMPARE(dialog.beginEdit()->lineEdit()->text(), QStringLiteral("12/31/26"));
    QVERIFY(!dialog.okButton()->isEnabled());
    // Blanks and a line break don't count as text, so OK stays disabled until the first real
    // character.
    QTest::keyClicks(dialog.textEdit(), QStringLiteral("   "));
    QTest::keyClick(dialog.textEdit(), Qt::Key_Return);
    QVERIFY(!dialog.okButton()->isEnabled());
    QTest::keyClicks(dialog.textEdit(), QStringLiteral("x"));
    QVERIFY(dialog.okButton()->isEnabled());
    // The blanks and the line break typed before the x are cut from the returned text.
    QCOMPARE(dialog.text(), QStringLiteral("x"));
    QVERIFY(!buttonByText(&dialog, QStringLiteral("Jump to Notes"))->isEnabled());
}

void TestAppointmentDialogs::ticklerListsDateFoldersToDoFirst()
{
    LarkModel model;
    // The table mixes the cases that matter: a To-Do name on a text folder, which must be left
    // out, and two names that differ only in case, which must both be kept.
    const std::tuple<LarkGid, const char *, quint8> folders[] = {
        {20, "Start Dates", LarkFolder::Date}, {21, "To-Do's", LarkFolder::Date},
        {22, "Due Dates", LarkFolder::Date},   {23, "To-Do notes", LarkFolder::Text},
        {24, "due dates", LarkFolder::Date},
    };
    for (const auto &[gid, name, type] : folders) {
        LarkFolder f;
        f.gid = gid;
        f.name = QString::fromLatin1(name);
        f.type = type;
        model.folders.insert(gid, f);
    }
    DialogAddTickler dialog(QDate(2026, 5, 1), model);
    QStringList names;
    for (int i = 0; i < dialog.folderBox()->count(); ++i)
        names << dialog.folderBox()->itemText(i);
    // Upper case sorts before lower case: names compare by code unit.
    QCOMPARE(names, (QStringList{"To-Do's", "Due Dates", "Start Dates", "due dates"}));
    QCOMPARE(dialog.folderBox()->currentText(), QStringLiteral("To-Do's"));
    QCOMPARE(dialog.targetFolderGid(), LarkGid(21));

    dialog.setTargetFolderGid(20);
    QCOMPARE(dialog.targetFolderGid(), LarkGid(20));
    dialog.setTargetFolderGid(23); // a text folder is not offered
    // 0 matches no entry either; both calls are ignored and the earlier choice of 20 stands.
    dialog.setTargetFolderGid(0);
    QCOMPARE(dialog.targetFolderGid(), LarkGid(20));

    // Two To-Do folders: both lead, and the later of them is chosen.
    LarkFolder more;
    more.gid = 25;
    more.name = QStringLiteral("Home to-dos");
    more.type = LarkFolder::Date;
    model.folders.insert(more.gid, more);
    // A new dialog is built after the folder was added. The lower-case "to-dos" still puts the
    // folder among the leading ones, so that match ignores case.
    DialogAddTickler two(QDate(2026, 5, 1), model);
    QCOMPARE(two.folderBox()->itemText(0), QStringLiteral("Home to-dos"));
    QCOMPARE(two.folderBox()->itemText(1), QStringLiteral("To-Do's"));
    QCOMPARE(two.targetFolderGid(), LarkGid(21));
}

void TestAppointmentDialogs::ticklerWithoutDateFolders()
{
    LarkModel model;
    LarkFolder text;
    text.gid = 30;
    // The folder keeps its default type, which is not one the dialog lists, so the box stays empty
    // and the target is 0.
    text.name = QStringLiteral("Notes");
    model.folders.insert(text.gid, text);
    DialogAddTickler dialog(QDate(2026, 5, 1), model);
    QCOMPARE(dialog.folderBox()->count(), 0);
    QCOMPARE(dialog.targetFolderGid(), LarkGid(0));
}

void TestAppointmentDialogs::ticklerPeriodsAndEditMode()
{
    LarkModel model;
    DialogAddTickler dialog(QDate(2026, 5, 1), model);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Tickler Item"));
    QCOMPARE(dialog.advanceWarningBox()->count(), 12);
    QCOMPARE(dialog.carryForwardBox()->count(), 13);
    QCOMPARE(dialog.advanceWarning(), 0);
    // 31 is the entry "Until marked Done" and not a number of days; the day count just below it,
    // 30, has an entry of its own.
    QCOMPARE(dialog.carryForward(), 31);
    QCOMPARE(dialog.carryForwardBox()->currentText(), QStringLiteral("Until marked Done"));
    // 4 is not among the choices, so the call leaves the current choice as it was.
    dialog.setCarryForward(4);
    QCOMPARE(dialog.carryForward(), 31);
    dialog.setCarryForward(30);
    QCOMPARE(dialog.carryForwardBox()->currentText(), QStringLiteral("30 days after"));
    dialog.setAdvanceWarning(7);
    QCOMPARE(dialog.advanceWarningBox()->currentText(), QStringLiteral("1 week before"));
    QCOMPARE(dialog.advanceWarning(), 7);

    QCOMPARE(dialog.date(), QDate(2026, 5, 1));
    // An invalid date is ignored and the dialog keeps the one it has.
    dialog.setDate(QDate());
    QCOMPARE(dialog.date(), QDate(2026, 5, 1));

    QPushButton *ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());
    // Text set from code passes the same rule as typed text: blanks alone leave OK disabled.
    dialog.setText(QStringLiteral("  "));
    QVERIFY(!ok->isEnabled());
    dialog.setText(QStringLiteral(" Call back "));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.text(), QStringLiteral("Call back"));

    // Edit mode changes the title and the date label, and switching it off must bring both back.
    dialog.setEditMode(true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Item's Calendar Tickler Options"));
    QCOMPARE(dialog.dateLabel()->text(), QStringLiteral("Tickler Date:"));
    dialog.setEditMode(false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Tickler Item"));
    QCOMPARE(dialog.dateLabel()->text(), QStringLiteral("Add Tickler For:"));
}

// Where testgroup.h is in force, this registers the class under the file's base name instead of
// defining main(), and the class is then run by giving that name as the program's first argument.
QTEST_MAIN(TestAppointmentDialogs)
#include "tst_appointmentdialogs.moc"
