#include "cloudsync/ui/dialogcalendarsync.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kReadOnlyRole = Qt::UserRole + 1;

} // namespace

DialogCalendarSync::DialogCalendarSync(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Sync Calendar"));
    setFixedSize(470, 340);
    auto *layout = new QVBoxLayout(this);

    auto *top = new QFormLayout;
    m_provider = new QComboBox(this);
    m_provider->setObjectName(QStringLiteral("provider"));
    m_provider->addItems({tr("Google Calendar"), tr("Office 365 / Outlook"), tr("Apple iCloud")});
    m_calendars = new QComboBox(this);
    m_calendars->setObjectName(QStringLiteral("googleCalendar"));
    m_calendars->addItem(tr("Primary calendar"), QStringLiteral("primary"));
    top->addRow(tr("Provider:"), m_provider);
    top->addRow(tr("Google calendar:"), m_calendars);
    layout->addLayout(top);

    auto *directions = new QGroupBox(tr("Sync Direction"), this);
    auto *directionLayout = new QVBoxLayout(directions);
    m_download = new QRadioButton(tr("Download from provider"), directions);
    m_upload = new QRadioButton(tr("Upload to provider"), directions);
    m_twoWay = new QRadioButton(tr("Two-way sync"), directions);
    m_download->setObjectName(QStringLiteral("download"));
    m_upload->setObjectName(QStringLiteral("upload"));
    m_twoWay->setObjectName(QStringLiteral("twoWay"));
    m_download->setChecked(true);
    for (QRadioButton *button : {m_download, m_upload, m_twoWay})
        directionLayout->addWidget(button);
    layout->addWidget(directions);

    auto *rangeForm = new QFormLayout;
    m_range = new QComboBox(this);
    m_range->setObjectName(QStringLiteral("range"));
    m_range->addItems({tr("Next 7 days"), tr("Next 30 days"), tr("Next 90 days"), tr("This month"),
                       tr("All future events")});
    m_range->setCurrentIndex(1);
    rangeForm->addRow(tr("Date range:"), m_range);
    layout->addLayout(rangeForm);

    auto *scheduleForm = new QFormLayout;
    m_schedule = new QCheckBox(tr("Run automatically while this file is open"), this);
    m_schedule->setObjectName(QStringLiteral("schedule"));
    m_minutes = new QSpinBox(this);
    m_minutes->setObjectName(QStringLiteral("minutes"));
    m_minutes->setRange(5, 1440);
    m_minutes->setSuffix(tr(" minutes"));
    m_minutes->setValue(30);
    m_minutes->setEnabled(false);
    scheduleForm->addRow(m_schedule);
    scheduleForm->addRow(tr("Every:"), m_minutes);
    layout->addLayout(scheduleForm);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *sync = new QPushButton(tr("&Sync"), this);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    sync->setDefault(true);
    buttons->addWidget(sync);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(sync, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_schedule, &QCheckBox::toggled, m_minutes, &QWidget::setEnabled);
    connect(m_provider, &QComboBox::currentIndexChanged, this, &DialogCalendarSync::onProviderChanged);
}

DialogCalendarSync::~DialogCalendarSync() = default;

void DialogCalendarSync::onProviderChanged(int index)
{
    const bool google = index == 0;
    m_calendars->setEnabled(google);
    m_upload->setEnabled(google);
    m_twoWay->setEnabled(google);
    if (!google && (m_upload->isChecked() || m_twoWay->isChecked()))
        m_download->setChecked(true);
}

void DialogCalendarSync::setProvider(int provider)
{
    if (provider >= 0 && provider < m_provider->count())
        m_provider->setCurrentIndex(provider);
}

void DialogCalendarSync::setDirection(int direction)
{
    (direction == 1 ? m_upload : direction == 2 ? m_twoWay : m_download)->setChecked(true);
}

void DialogCalendarSync::setRange(int range)
{
    if (range >= 0 && range < m_range->count())
        m_range->setCurrentIndex(range);
}

void DialogCalendarSync::setGoogleCalendars(const QList<RemoteCalendarInfo> &calendars,
                                            const QString &storedCalendarId)
{
    m_calendars->clear();
    if (calendars.isEmpty()) {
        m_calendars->addItem(tr("Primary calendar"), QStringLiteral("primary"));
        return;
    }
    int stored = -1;
    int primary = -1;
    for (const RemoteCalendarInfo &calendar : calendars) {
        QString text = calendar.name;
        if (calendar.primary)
            text += tr(" (primary)");
        if (calendar.readOnly)
            text += tr(" (read-only)");
        const int at = m_calendars->count();
        m_calendars->addItem(text, calendar.id);
        m_calendars->setItemData(at, calendar.readOnly, kReadOnlyRole);
        if (calendar.id == storedCalendarId)
            stored = at;
        if (calendar.primary)
            primary = at;
    }
    m_calendars->setCurrentIndex(stored >= 0 ? stored : primary >= 0 ? primary : 0);
}

void DialogCalendarSync::setSchedule(bool enabled, int minutes)
{
    m_schedule->setChecked(enabled);
    if (minutes > 0)
        m_minutes->setValue(qBound(m_minutes->minimum(), minutes, m_minutes->maximum()));
}

int DialogCalendarSync::provider() const
{
    return m_provider->currentIndex();
}

int DialogCalendarSync::direction() const
{
    return m_upload->isChecked() ? 1 : m_twoWay->isChecked() ? 2 : 0;
}

int DialogCalendarSync::range() const
{
    return m_range->currentIndex();
}

QString DialogCalendarSync::calendarId() const
{
    return m_calendars->currentData().toString();
}

QString DialogCalendarSync::calendarName() const
{
    return m_calendars->currentText();
}

bool DialogCalendarSync::selectedCalendarReadOnly() const
{
    return m_calendars->currentData(kReadOnlyRole).toBool();
}

bool DialogCalendarSync::scheduleEnabled() const
{
    return m_schedule->isChecked();
}

int DialogCalendarSync::scheduleMinutes() const
{
    return m_minutes->value();
}
