/*
 * Lets the user pick one day from a month grid. The constructor shows and selects the start day,
 * applies the week start and holiday marks, and only then lets a change of selection accept the
 * dialog. selectedDate() asks the calendar for its selection, so no date is stored here.
 */
#include "views/calendar/dialoggotodate.h"

#include "widgets/kwcalendar.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

DialogGoToDate::DialogGoToDate(const QDate &start, int firstDayOfWeek, int holidayMask, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Go to Date"));
    resize(250, 300);
    auto *layout = new QVBoxLayout(this);
    m_calendar = new KwCalendar(this);
    layout->addWidget(m_calendar);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_calendar->setSelectionKind(KwCSelectDay);
    // An invalid start selects nothing and leaves the calendar on the month it shows by itself.
    if (start.isValid()) {
        m_calendar->setMonth(start.month());
        m_calendar->setYear(start.year());
        m_calendar->setSelectedRange(start, start);
    }
    m_calendar->setFirstWeekDay(firstDayOfWeek == 1 ? Qt::Monday : Qt::Sunday);
    m_calendar->setFlatLook(true);
    m_calendar->setShowLines(true);
    m_calendar->setHolidayMask(holidayMask);
    // Connected only now, so that setting up the start day does not close
    // the dialog while any later pick does.
    connect(m_calendar, &KwCalendar::selectionChanged, this, &QDialog::accept);
}

QDate DialogGoToDate::selectedDate() const
{
    QDate d;
    // firstSelected() reports through its return value whether d was filled; on false an invalid
    // date goes back to the caller.
    return m_calendar->firstSelected(d) ? d : QDate();
}
