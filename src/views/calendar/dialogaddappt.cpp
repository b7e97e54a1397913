/*
 * Builds a modal form for one appointment and turns its widgets into results on request. The
 * pickers and A/P toggles are the only store of the times: showTime writes them, hourOf reads the
 * hours back, and the getters, appointmentValue and applyTo all build on that. The recurrence is
 * the exception, held in m_recurrence and edited through a second dialog, with its summary label
 * rewritten at each change. A caller preparing an edit uses the setters before exec, and accept
 * checks the combination before the dialog closes.
 */
#include "views/calendar/dialogaddappt.h"

#include "views/calendar/dialogrecurrence.h"
#include "widgets/dialogmessage.h"
#include "widgets/durationpicker.h"
#include "widgets/kwcalendar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The picker kinds: minutes as a plain number, and the hour of a 12-hour clock.
constexpr int kMinuteKind = 0;
constexpr int kTwelveHourKind = 9;
// 1435 minutes, or 23:55. Holding the end here keeps its hour at 23 or below, so it stays within
// the chosen day.
constexpr int kLastMinuteOfDay = 23 * 60 + 55;

// Pads with a zero to two places, so 5 gives "05"; a longer number is not cut.
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Where the interface language writes times on a 24-hour clock, the hour pickers
// show 0 to 23 and the A/P toggles stay hidden.
bool usesTwelveHourClock()
{
    // An "a" in the short time format, in either case, is taken as the AM/PM marker, as in "h:mm
    // AP". The C locale counts as twelve-hour whatever its format says.
    const QLocale locale;
    return locale.language() == QLocale::C
        || locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

// The caption is the toggle's whole state: hourOf compares it with "P" and showTime sets it. The
// letters are therefore left untranslated; a translated caption would break both the toggling and
// the reading.
QPushButton *amPmButton(QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("A"), parent);
    button->setFixedSize(26, 22);
    QObject::connect(button, &QPushButton::clicked, button, [button] {
        button->setText(button->text() == QLatin1String("A") ? QStringLiteral("P") : QStringLiteral("A"));
    });
    return button;
}

} // namespace

QString describeRecurrence(const FolderValueDetails &details)
{
    const int t = details.recurring_type;
    if (t == FolderValueDetails::NotRecurring)
        return QString();
    // An interval of 0 or 1 gets the singular wording; numbers appear from 2 on.
    const int n = details.recurring_interval;
    const bool plural = n >= 2;
    QString text;
    switch (t) {
    case FolderValueDetails::Daily:
        text = plural ? QCoreApplication::translate("DialogAddAppt", "Every %1 days").arg(n)
                      : QCoreApplication::translate("DialogAddAppt", "Daily");
        break;
    case FolderValueDetails::Weekly: {
        QStringList days;
        // Bit 0 is Monday, while dayName counts Monday as 1, hence k + 1. A pattern of 21 (1 + 4 +
        // 16) lists Monday, Wednesday and Friday.
        for (int k = 0; k < 7; ++k)
            if (details.recurring_pattern & (1 << k))
                days.append(QLocale().dayName(k + 1, QLocale::ShortFormat));
        const QString list = days.join(QStringLiteral(", "));
        text = plural ? QCoreApplication::translate("DialogAddAppt", "Every %1 weeks: %2").arg(n).arg(list)
                      : QCoreApplication::translate("DialogAddAppt", "Weekly: %1").arg(list);
        break;
    }
    case FolderValueDetails::MonthlyByDate:
        text = plural ? QCoreApplication::translate("DialogAddAppt", "Every %1 months").arg(n)
                      : QCoreApplication::translate("DialogAddAppt", "Monthly");
        break;
    case FolderValueDetails::MonthlyByWeekday:
        text = plural ? QCoreApplication::translate("DialogAddAppt", "Every %1 months (by weekday)").arg(n)
                      : QCoreApplication::translate("DialogAddAppt", "Monthly (by weekday)");
        break;
    case FolderValueDetails::MonthlyByBusinessDay:
        text = plural ? QCoreApplication::translate("DialogAddAppt", "Every %1 months (business day)").arg(n)
                      : QCoreApplication::translate("DialogAddAppt", "Monthly (business day)");
        break;
    case FolderValueDetails::Yearly:
        text = plural ? QCoreApplication::translate("DialogAddAppt", "Every %1 years").arg(n)
                      : QCoreApplication::translate("DialogAddAppt", "Yearly");
        break;
    default:
        break;
    }
    // The end is shown as the stored string, not reformatted for the locale.
    if (!details.recurring_end.isEmpty())
        text += QCoreApplication::translate("DialogAddAppt", " until %1").arg(details.recurring_end);
    return text;
}

DialogAddAppt::DialogAddAppt(const QDate &date, int firstDayOfWeek, int holidayMask, int startHour,
                             int defaultDuration, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add Appointment"));
    resize(302, 307);
    setSizeGripEnabled(false);

    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    layout->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(right, 0);

    left->addWidget(new QLabel(tr("Change Date:"), this));
    m_calendar = new KwCalendar(this);
    // Free cell sizes first: that lifts the fixed size, and with it any minimum.
    m_calendar->setFixedCellSize(false);
    m_calendar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_calendar->setMinimumHeight(140);
    m_calendar->setFlatLook(true);
    m_calendar->setShowLines(true);
    m_calendar->setSelectionKind(KwCSelectDay);
    m_calendar->setFirstWeekDay(firstDayOfWeek == 1 ? Qt::Monday : Qt::Sunday);
    m_calendar->setHolidayMask(holidayMask);
    // An invalid date leaves the calendar at the month and selection it was created with.
    if (date.isValid()) {
        m_calendar->setYear(date.year());
        m_calendar->setMonth(date.month());
        m_calendar->setSelectedRange(date, date);
    }
    left->addWidget(m_calendar);
    // Kept for a conflict check; nothing shows it yet.
    auto *conflict = new QLabel(tr("*** TIME CONFLICT ***"), this);
    conflict->setAlignment(Qt::AlignCenter);
    conflict->setStyleSheet(QStringLiteral("font-weight: bold;"));
    conflict->hide();
    left->addWidget(conflict);
    left->addWidget(new QLabel(tr("Change Time:"), this));

    auto *timeRow = new QHBoxLayout;
    timeRow->setSpacing(2);
    m_startHour = new DurationPicker(this, kTwelveHourKind);
    m_startMinute = new DurationPicker(this, kMinuteKind);
    m_startAmPm = amPmButton(this);
    m_endHour = new DurationPicker(this, kTwelveHourKind);
    m_endMinute = new DurationPicker(this, kMinuteKind);
    m_endAmPm = amPmButton(this);
    // A hidden toggle is also the sign of the 24-hour clock for showTime and hourOf, so this must
    // come before the showTime calls below. They ask isHidden() because isVisible() is false for
    // every child until the dialog itself is shown.
    if (!usesTwelveHourClock()) {
        m_startAmPm->hide();
        m_endAmPm->hide();
    }
    timeRow->addWidget(m_startHour);
    timeRow->addWidget(m_startMinute);
    timeRow->addWidget(m_startAmPm);
    timeRow->addSpacing(6);
    timeRow->addWidget(new QLabel(tr("to"), this));
    timeRow->addSpacing(6);
    timeRow->addWidget(m_endHour);
    timeRow->addWidget(m_endMinute);
    timeRow->addWidget(m_endAmPm);
    timeRow->addStretch();
    left->addLayout(timeRow);

    m_text = new QPlainTextEdit(this);
    // Tab goes on to the next control, as everywhere in a dialog: the text is a
    // short description, and a keyboard user must be able to leave it.
    m_text->setTabChangesFocus(true);
    left->addWidget(m_text);
    left->addStretch();

    const auto button = [this, right](const QString &text, bool enabled) {
        auto *b = new QPushButton(text, this);
        // 70 pixels hold the English captions; a longer translation widens the column.
        b->setFixedWidth(std::max(70, b->sizeHint().width()));
        b->setEnabled(enabled);
        right->addWidget(b);
        return b;
    };
    QPushButton *ok = button(tr("&OK"), true);
    ok->setDefault(true);
    QPushButton *cancel = button(tr("&Cancel"), true);
    right->addSpacing(6);
    // Tickler options, alarms and colours are set on the item after it exists.
    button(tr("Tickler..."), false);
    button(tr("Alarms"), false);
    m_recur = button(tr("Recur..."), true);
    button(tr("Color"), false);
    right->addStretch();
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_summary->setStyleSheet(QStringLiteral("color: #666; font-size: 7pt;"));
    right->addWidget(m_summary);

    // accept() is virtual, so this connection reaches the checks in DialogAddAppt::accept().
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_recur, &QPushButton::clicked, this, &DialogAddAppt::onRecur);

    const int hour = qBound(0, startHour, 23);
    // The upper cap keeps a huge duration from overflowing the sum below. Anything under 6,
    // negative values included, becomes 5 minutes.
    const int capped = qMin(defaultDuration, 1440);
    const int duration = capped < 6 ? 5 : capped;
    // A start at 23 with 90 minutes would end at 1470 and is held to 1435, shown as 23:55; a start
    // at 9 with 60 minutes ends at 600, shown as 10:00.
    const int end = qMin(hour * 60 + duration, kLastMinuteOfDay);
    showTime(m_endHour, m_endMinute, m_endAmPm, end / 60, end % 60);
    showTime(m_startHour, m_startMinute, m_startAmPm, hour, 0);
    m_text->setFocus();
}

// Takes h as 0 to 23. The hour picker holds its value in minutes, hence the factor 60: 15 o'clock
// is set as 180 with "P" on the twelve-hour clock and as 900 on the other. Noon and midnight both
// become 0 there, and only the letter tells them apart.
void DialogAddAppt::showTime(DurationPicker *hour, DurationPicker *minute, QPushButton *amPm, int h, int m)
{
    hour->setDuration((amPm->isHidden() ? h : h % 12) * 60);
    minute->setDuration(m);
    amPm->setText(h > 11 ? QStringLiteral("P") : QStringLiteral("A"));
}

// The reverse of showTime: 180 with "P" gives 3 + 12 = 15, and 0 with "P" gives noon. An hour that
// is already 12 or more is not shifted again.
int DialogAddAppt::hourOf(const DurationPicker *hour, const QPushButton *amPm)
{
    int h = hour->duration() / 60;
    if (!amPm->isHidden() && amPm->text() == QLatin1String("P") && h < 12)
        h += 12;
    return h;
}

QString DialogAddAppt::text() const
{
    return m_text->toPlainText().trimmed();
}

int DialogAddAppt::startHour() const
{
    return hourOf(m_startHour, m_startAmPm);
}

int DialogAddAppt::startMinute() const
{
    return m_startMinute->duration();
}

int DialogAddAppt::endHour() const
{
    return hourOf(m_endHour, m_endAmPm);
}

int DialogAddAppt::endMinute() const
{
    return m_endMinute->duration();
}

QDate DialogAddAppt::selectedDate() const
{
    return m_calendar->selectionStart();
}

QString DialogAddAppt::appointmentValue() const
{
    return selectedDate().toString(QStringLiteral("yyyy-MM-dd"))
        + QStringLiteral(" %1:%2-%3:%4")
              .arg(twoDigits(startHour()), twoDigits(startMinute()), twoDigits(endHour()), twoDigits(endMinute()));
}

void DialogAddAppt::applyTo(FolderValueDetails &details) const
{
    // Slots count from 1 in steps of five minutes: 0:00 is 1, 9:00 is 109 and 23:55 is 288. The
    // division rounds down, so 9:07 falls into the 9:05 slot, 110.
    details.start_time = startHour() * 12 + startMinute() / 5 + 1;
    details.end_time = endHour() * 12 + endMinute() / 5 + 1;
    // Without a recurrence all four fields are reset, so no old interval, end or pattern stays
    // behind in details.
    const bool recurs = m_recurrence.recurring_type > 0;
    details.recurring_type = recurs ? m_recurrence.recurring_type : 0;
    details.recurring_interval = recurs ? m_recurrence.recurring_interval : 0;
    details.recurring_end = recurs ? m_recurrence.recurring_end : QString();
    details.recurring_pattern = recurs ? m_recurrence.recurring_pattern : 0;
}

void DialogAddAppt::accept()
{
    // Both times belong to the same day, so 23:00 to 01:00 is refused too. Returning without
    // calling QDialog::accept() is what keeps the dialog open.
    if (endHour() * 60 + endMinute() < startHour() * 60 + startMinute()) {
        DialogMessage::warning(this, windowTitle(), tr("The end time must be after the start time."));
        return;
    }
    // Checked here and not only when the recurrence is chosen, because the date can still be
    // changed in the calendar afterwards.
    if (m_recurrence.recurring_type > 0 && recurrenceEndsBefore(m_recurrence, selectedDate())) {
        DialogMessage::warning(this, windowTitle(), tr("The recurrence must end after the first appointment."));
        return;
    }
    QDialog::accept();
}

void DialogAddAppt::setText(const QString &text)
{
    m_text->setPlainText(text);
}

// The hour is 0 to 23 on either clock. The end does not move along; the order of the two is
// checked only in accept().
void DialogAddAppt::setStartTime(int hour, int minute)
{
    showTime(m_startHour, m_startMinute, m_startAmPm, hour, minute);
}

void DialogAddAppt::setEndTime(int hour, int minute)
{
    showTime(m_endHour, m_endMinute, m_endAmPm, hour, minute);
}

// Keeps a copy of the whole value, but applyTo later hands back only its recurrence fields.
void DialogAddAppt::setRecurrence(const FolderValueDetails &details)
{
    m_recurrence = details;
    m_summary->setText(describeRecurrence(m_recurrence));
}

void DialogAddAppt::onRecur()
{
    // Starts from the date selected now and the recurrence held so far. Cancelling returns before
    // applyTo, so both the recurrence and its summary stay as they were.
    DialogRecurrence dialog(selectedDate(), m_recurrence, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.applyTo(m_recurrence);
    m_summary->setText(describeRecurrence(m_recurrence));
}
