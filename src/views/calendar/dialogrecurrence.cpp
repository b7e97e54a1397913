/*
 * Edits how an appointment repeats: type, interval, weekdays and end. The constructor loads the
 * stored pattern into the controls, updateControls() then shows and enables those that fit the
 * chosen type, and applyTo() writes the controls back into a FolderValueDetails. accept() runs
 * applyTo() on a scratch record and checks that, so what is checked is what the caller will get.
 * The caller's details change only when it calls applyTo() itself.
 */
#include "views/calendar/dialogrecurrence.h"

#include "widgets/dialogmessage.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QLocale>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Tries the ISO form first and then the older one, so "2024-03-05" and "3/5/2024" give the same
// day. Text in neither form, an empty one included, gives an invalid date.
QDate storedRecurrenceEnd(const QString &end)
{
    // Older files wrote the end as month/day/year.
    const QDate d = QDate::fromString(end, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d : QDate::fromString(end, QStringLiteral("M/d/yyyy"));
}

} // namespace

// True only when both dates are valid and the end lies earlier. An end on the first day itself is
// allowed, and an empty end, meaning no end, never counts as before.
bool recurrenceEndsBefore(const FolderValueDetails &details, const QDate &first)
{
    const QDate end = storedRecurrenceEnd(details.recurring_end);
    return end.isValid() && first.isValid() && end < first;
}

QString DialogRecurrence::monthlyText(const QDate &base)
{
    // The label names the week of the month the base date falls in, with the
    // weekday in the interface language.
    static const char *const ordinals[5] = {QT_TR_NOOP("1st"), QT_TR_NOOP("2nd"), QT_TR_NOOP("3rd"), QT_TR_NOOP("4th"),
                                            QT_TR_NOOP("5th")};
    // Days 1 to 7 are week 0, 8 to 14 week 1, and so on: the 15th gives 14 / 7 = 2, "3rd", and the
    // 29th gives 4, "5th". An invalid base falls back to "1st" with no weekday name.
    const int week = base.isValid() ? qBound(0, (base.day() - 1) / 7, 4) : 0;
    return tr("Repeats on the %1 %2 of each month")
        .arg(tr(ordinals[week]), base.isValid() ? QLocale().dayName(base.dayOfWeek()) : QString());
}

DialogRecurrence::DialogRecurrence(const QDate &base, const FolderValueDetails &current, QWidget *parent)
    : QDialog(parent)
    , m_base(base)
{
    setWindowTitle(tr("Recurrence Pattern"));
    setFixedSize(380, 290);
    auto *layout = new QVBoxLayout(this);

    auto *typeBox = new QGroupBox(tr("Recurrence Type"), this);
    auto *typeGrid = new QGridLayout(typeBox);
    typeGrid->setColumnStretch(0, 1);
    typeGrid->setColumnStretch(1, 1);
    m_types = new QButtonGroup(this);
    m_types->setExclusive(true);
    // The position of a text is its button id, and the id is stored as recurring_type and compared
    // with the FolderValueDetails constants. Reordering the texts would therefore change the
    // meaning of stored patterns.
    const char *const typeTexts[7] = {QT_TR_NOOP("&None (one-time)"),      QT_TR_NOOP("&Daily"),
                                      QT_TR_NOOP("&Weekly"),               QT_TR_NOOP("Monthly (by &date)"),
                                      QT_TR_NOOP("Monthly (by wee&kday)"), QT_TR_NOOP("Monthly (&business day)"),
                                      QT_TR_NOOP("&Yearly")};
    for (int id = 0; id < 7; ++id) {
        auto *button = new QRadioButton(tr(typeTexts[id]), typeBox);
        m_types->addButton(button, id);
        // Two buttons to a row: id 5 lands in row 2, column 1.
        typeGrid->addWidget(button, id / 2, id % 2);
    }
    layout->addWidget(typeBox);

    auto *everyRow = new QHBoxLayout;
    everyRow->addWidget(new QLabel(tr("Every"), this));
    m_interval = new QSpinBox(this);
    m_interval->setRange(1, 99);
    m_interval->setValue(1);
    m_interval->setFixedWidth(50);
    everyRow->addWidget(m_interval);
    m_unit = new QLabel(tr("day(s)"), this);
    everyRow->addWidget(m_unit);
    everyRow->addStretch();
    layout->addLayout(everyRow);

    // updateControls() picks the pages by number, so their order is fixed: 0 is empty, 1 holds the
    // weekday boxes, 2 the monthly label.
    m_stack = new QStackedWidget(this);
    auto *empty = new QWidget(m_stack);
    empty->setFixedHeight(0);
    m_stack->addWidget(empty);
    auto *days = new QWidget(m_stack);
    auto *dayRow = new QHBoxLayout(days);
    dayRow->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < 7; ++k) {
        // QLocale counts days from 1 for Monday, so box 0 is Monday and box 6 Sunday, whatever day
        // the locale starts its week on.
        m_weekdays[k] = new QCheckBox(QLocale().dayName(k + 1, QLocale::ShortFormat), days);
        dayRow->addWidget(m_weekdays[k]);
    }
    m_stack->addWidget(days);
    m_monthly = new QLabel(monthlyText(base), m_stack);
    m_stack->addWidget(m_monthly);
    layout->addWidget(m_stack);

    auto *rangeBox = new QGroupBox(tr("Range of Recurrence"), this);
    auto *rangeLayout = new QVBoxLayout(rangeBox);
    m_noEnd = new QRadioButton(tr("No e&nd date"), rangeBox);
    m_noEnd->setChecked(true);
    rangeLayout->addWidget(m_noEnd);
    auto *endRow = new QHBoxLayout;
    // Both end choices have rangeBox as parent, which makes them exclude each other without a
    // button group.
    m_endBy = new QRadioButton(tr("End &by:"), rangeBox);
    endRow->addWidget(m_endBy);
    m_endDate = new KwDateEdit(rangeBox);
    // A year after the base date is only a proposal; it counts once "End by" is chosen.
    m_endDate->setDate(base.addYears(1));
    endRow->addWidget(m_endDate);
    endRow->addStretch();
    rangeLayout->addLayout(endRow);
    layout->addWidget(rangeBox);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    layout->addLayout(buttonRow);
    // The call is virtual and reaches the accept() below, so OK cannot bypass its checks.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The stored pattern.
    QAbstractButton *type = m_types->button(current.recurring_type);
    (type ? type : m_types->button(0))->setChecked(true);
    // An interval of 0 or less is ignored and leaves 1; one above 99 is held to 99 by the spin
    // box.
    if (current.recurring_interval > 0)
        m_interval->setValue(current.recurring_interval);
    // A pattern without a day (a new one, or one stored so) starts on the
    // weekday of the first appointment, the day it recurs on anyway.
    const qint32 weekly = current.weeklyPattern(base.isValid() ? base.dayOfWeek() : 0);
    // Bit k belongs to box k, with bit 0 for Monday: a pattern of 5 (1 + 4) checks Monday and
    // Wednesday.
    for (int k = 0; k < 7; ++k)
        m_weekdays[k]->setChecked(weekly & (1 << k));
    if (!current.recurring_end.isEmpty()) {
        const QDate end = storedRecurrenceEnd(current.recurring_end);
        // An end that cannot be read leaves "No end date" chosen.
        if (end.isValid()) {
            m_endBy->setChecked(true);
            m_endDate->setDate(end);
        }
    }

    connect(m_types, &QButtonGroup::idClicked, this, &DialogRecurrence::updateControls);
    // Watching this one button is enough, since choosing "No end date" switches it off and so
    // toggles it.
    connect(m_endBy, &QRadioButton::toggled, this, &DialogRecurrence::updateControls);
    // idClicked is not sent for buttons checked by code, so the loaded type needs this first call.
    updateControls();
}

QCheckBox *DialogRecurrence::weekdayBox(int index) const
{
    // Index 0 is Monday; anything outside 0 to 6 gives null.
    return index >= 0 && index < 7 ? m_weekdays[index] : nullptr;
}

int DialogRecurrence::selectedType() const
{
    const int id = m_types->checkedId();
    // checkedId() is -1 when no button is checked, which is treated as type 0, no recurrence.
    return id < 0 ? 0 : id;
}

// Brings the page, unit label and enabled states in line with the chosen type. It reads everything
// from the buttons and changes no choice, so it can be called at any time and the weekdays survive
// a switch to another type and back.
void DialogRecurrence::updateControls()
{
    const int t = selectedType();
    if (t == FolderValueDetails::Weekly) {
        m_stack->setCurrentIndex(1);
        m_stack->show();
    } else if (t == FolderValueDetails::MonthlyByWeekday) {
        m_stack->setCurrentIndex(2);
        m_stack->show();
    } else {
        m_stack->hide();
    }
    switch (t) {
    case FolderValueDetails::Weekly:
        m_unit->setText(tr("week(s)"));
        break;
    case FolderValueDetails::MonthlyByDate:
    case FolderValueDetails::MonthlyByWeekday:
    case FolderValueDetails::MonthlyByBusinessDay:
        m_unit->setText(tr("month(s)"));
        break;
    case FolderValueDetails::Yearly:
        m_unit->setText(tr("year(s)"));
        break;
    default:
        m_unit->setText(tr("day(s)"));
        break;
    }
    const bool recurs = t > 0;
    m_interval->setEnabled(recurs);
    m_stack->setEnabled(recurs);
    m_noEnd->setEnabled(recurs);
    m_endBy->setEnabled(recurs);
    // The end date needs both a recurring type and "End by".
    m_endDate->setEnabled(recurs && m_endBy->isChecked());
}

void DialogRecurrence::accept()
{
    FolderValueDetails chosen;
    applyTo(chosen);
    // A pattern of 0 is an error for the weekly type only; applyTo() writes 0 for the other types
    // as a matter of course.
    if (chosen.recurring_type == FolderValueDetails::Weekly && chosen.recurring_pattern == 0) {
        DialogMessage::warning(this, windowTitle(), tr("Choose at least one day of the week."));
        return;
    }
    // A one-time appointment is not held back by an end date left in the disabled field.
    if (chosen.recurring_type > 0 && recurrenceEndsBefore(chosen, m_base)) {
        DialogMessage::warning(this, windowTitle(), tr("The recurrence must end after the first appointment."));
        return;
    }
    QDialog::accept();
}

// Overwrites the four recurring fields and leaves the rest of details as it was.
void DialogRecurrence::applyTo(FolderValueDetails &details) const
{
    const int t = selectedType();
    details.recurring_type = t;
    details.recurring_interval = m_interval->value();
    // The mask is built the way the constructor reads it: Tuesday and Friday set bits 1 and 4, 2 +
    // 16 = 18. Other types store 0, even if boxes on the hidden page are still checked.
    int mask = 0;
    if (t == FolderValueDetails::Weekly)
        for (int k = 0; k < 7; ++k)
            if (m_weekdays[k]->isChecked())
                mask |= 1 << k;
    details.recurring_pattern = mask;
    const QDate end = m_endDate->date();
    // Written in the ISO form only, so an end read in the older form is converted when applied. An
    // empty string means no end.
    details.recurring_end =
        m_endBy->isChecked() && end.isValid() ? end.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}
