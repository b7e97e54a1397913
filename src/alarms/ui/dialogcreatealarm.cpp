/*
 * Collects the values for a new alarm and leaves creating it to the caller. The constructor fills
 * the fields with defaults and lists the named alarms of the window's document; the getters turn
 * the widgets' state into plain values when called. OK is available only while there is a text,
 * and it makes the date field take in what was typed before the dialog is accepted.
 */
#include "alarms/ui/dialogcreatealarm.h"

#include "alarms/alarmclock.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/durationpicker.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The time picker's kind for a 12-hour clock time in minutes after midnight.
constexpr int kClockTime = 6;

} // namespace

int alarmFirstDayOfWeek(const QWidget *widget)
{
    // The option is a dynamic property of the top-level window, so it is found from any widget
    // inside that window.
    const QWidget *top = widget ? widget->window() : nullptr;
    bool ok = false;
    const int day = top ? top->property("firstDayOfWeek").toInt(&ok) : 0;
    // ok is false when the property is missing or is no number. Such a value, like 0 or 9, ends up
    // as 7; the numbers are those of Qt::DayOfWeek.
    return ok && day >= 1 && day <= 6 ? day : 7;
}

DialogCreateAlarm::DialogCreateAlarm(LarkFileWindow *fileWindow, LarkGid selectedItem, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Create an Alarm"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(420, 140);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);

    m_attach = new QCheckBox(tr("Attach alarm to selected Item"));
    // Without a selected item the box is both cleared and disabled, so the user cannot ask to
    // attach the alarm to nothing.
    m_attach->setChecked(selectedItem != 0);
    m_attach->setEnabled(selectedItem != 0);
    grid->addWidget(m_attach, 0, 0, 1, 4);

    auto *textLabel = new QLabel(tr("Alarm\nText:"));
    textLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(textLabel, 1, 0);
    m_text = new QLineEdit;
    m_text->setMaxLength(255);
    grid->addWidget(m_text, 1, 1, 1, 3);

    // Date and time both come from this one moment, so they agree across midnight: at 23:58 the
    // dialog offers 00:03 of the next day.
    const QDateTime start = alarmNow().addSecs(300);
    auto *dateLabel = new QLabel(tr("Date:"));
    dateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(dateLabel, 2, 0);
    m_date = new KwDateEdit;
    m_date->firstDayOfWeek = alarmFirstDayOfWeek(parent);
    m_date->setDate(start.date());
    m_date->updateText();
    grid->addWidget(m_date, 2, 1);
    auto *timeLabel = new QLabel(tr("Time:"));
    timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(timeLabel, 2, 2);
    m_time = new DurationPicker(this, kClockTime);
    // The picker counts minutes after midnight: 14:35 becomes 14 * 60 + 35 = 875. The seconds are
    // dropped.
    m_time->setDuration(start.time().hour() * 60 + start.time().minute());
    grid->addWidget(m_time, 2, 3);

    auto *typeLabel = new QLabel(tr("Type:"));
    typeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(typeLabel, 3, 0);
    m_type = new QComboBox;
    // The item data holds the alarm's id, with 0 for the simple alarm, so namedAlarmId() returns 0
    // when no named alarm is chosen.
    m_type->addItem(tr("Simple Alarm"), 0);
    LarkDocument *document = fileWindow ? fileWindow->document() : nullptr;
    // Without an open document the simple alarm is the only choice.
    if (document && document->isOpen()) {
        for (const NamedAlarm &templ : document->loadNamedAlarms())
            m_type->addItem(templ.name, templ.id);
    }
    grid->addWidget(m_type, 3, 1, 1, 3);

    m_ok = new QPushButton(tr("&OK"));
    m_ok->setFixedWidth(65);
    m_ok->setDefault(true);
    // The text starts empty, and textChanged enables the button later.
    m_ok->setEnabled(false);
    grid->addWidget(m_ok, 0, 4);
    auto *cancel = new QPushButton(tr("&Cancel"));
    cancel->setFixedWidth(65);
    grid->addWidget(cancel, 1, 4);

    // The text is trimmed here as in alarmText(), so a text of spaces alone cannot be accepted and
    // then come out empty.
    connect(m_text, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_ok->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // A date typed but not yet read counts.
        m_date->commitText();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString DialogCreateAlarm::alarmText() const
{
    // Blanks around the text are no part of the alarm.
    return m_text->text().trimmed();
}

bool DialogCreateAlarm::attachToItem() const
{
    return m_attach->isChecked();
}

int DialogCreateAlarm::namedAlarmId() const
{
    return m_type->currentData().toInt();
}

QDateTime DialogCreateAlarm::triggerDateTime() const
{
    const int minutes = m_time->duration();
    // Undoes the sum made for the picker: 875 / 60 = 14 and 875 % 60 = 35 give 14:35. The minutes
    // must lie in 0 to 1439, as QTime has no hour 24.
    return QDateTime(m_date->date(), QTime(minutes / 60, minutes % 60));
}
