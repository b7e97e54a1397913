/*
 * Shows a fired alarm and records how the user answered it. The constructor builds the whole
 * window from the alarm and the item text; each button then stores its action and closes the
 * dialog. The dialog carries out neither the snooze nor the dismissal: its owner reads action()
 * and snoozeMinutes() afterwards. Go To Item also sends a signal with the item's gid.
 */
#include "alarms/ui/dialogalarmnotify.h"

#include "alarms/alarmcheck.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

DialogAlarmNotify::DialogAlarmNotify(const ItemAlarm &alarm, const QString &itemText, QWidget *parent)
    : QDialog(parent)
    , m_alarm(alarm)
{
    setWindowTitle(tr("Alarm"));
    // The flag is added to the existing ones, so the window keeps its dialog type and buttons.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setMinimumWidth(350);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);

    auto *top = new QHBoxLayout;
    auto *icon = new QLabel;
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(size, size));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto *labels = new QVBoxLayout;
    auto *heading = new QLabel(tr("<b>Alarm!</b>"));
    heading->setObjectName(QStringLiteral("heading"));
    labels->addWidget(heading);
    // The texts come from the document: shown as they are, never as markup.
    const auto plainLabel = [&](const QString &text, const char *name) {
        auto *label = new QLabel(text);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        labels->addWidget(label);
    };
    // An empty note or item text gets no row, so no bare "Item:" is shown; the scheduled time
    // always appears.
    if (!alarm.note.isEmpty())
        plainLabel(alarm.note, "note");
    if (!itemText.isEmpty())
        plainLabel(tr("Item: %1").arg(itemText), "item");
    plainLabel(tr("Scheduled: %1").arg(alarmScheduledText(alarm.trigger)), "scheduled");
    top->addLayout(labels, 1);
    layout->addLayout(top);

    auto *snoozeRow = new QHBoxLayout;
    snoozeRow->addWidget(new QLabel(tr("Snooze for:")));
    m_snoozeBox = new QComboBox;
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop translates them. The
    // minutes go along as item data, so that reading the choice does not depend on the label's
    // language.
    const std::pair<const char *, int> lengths[] = {
        {QT_TR_NOOP("5 minutes"), 5},   {QT_TR_NOOP("10 minutes"), 10}, {QT_TR_NOOP("15 minutes"), 15},
        {QT_TR_NOOP("30 minutes"), 30}, {QT_TR_NOOP("1 hour"), 60},     {QT_TR_NOOP("2 hours"), 120},
        {QT_TR_NOOP("4 hours"), 240},   {QT_TR_NOOP("1 day"), 1440},
    };
    for (const auto &[text, minutes] : lengths)
        m_snoozeBox->addItem(tr(text), minutes);
    m_snoozeBox->setCurrentIndex(0);
    snoozeRow->addWidget(m_snoozeBox, 1);
    layout->addLayout(snoozeRow);

    auto *buttons = new QHBoxLayout;
    m_dismiss = new QPushButton(tr("&Dismiss"));
    m_snooze = new QPushButton(tr("&Snooze"));
    // Enter snoozes, for five minutes unless another length is chosen.
    m_snooze->setDefault(true);
    m_goTo = new QPushButton(tr("&Go To Item"));
    // An alarm without an item has nowhere to go.
    m_goTo->setEnabled(alarm.itemGid != 0);
    buttons->addWidget(m_dismiss);
    buttons->addWidget(m_snooze);
    buttons->addStretch(1);
    buttons->addWidget(m_goTo);
    layout->addLayout(buttons);

    connect(m_dismiss, &QPushButton::clicked, this, [this] {
        // The action is set before accept(), because accept() emits finished() and a slot on it
        // may read action() at once. Closing by Escape or the title bar leaves the initial
        // Dismiss.
        m_action = AlarmNotifyAction::Dismiss;
        accept();
    });
    connect(m_snooze, &QPushButton::clicked, this, [this] {
        m_action = AlarmNotifyAction::Snooze;
        accept();
    });
    connect(m_goTo, &QPushButton::clicked, this, [this] {
        m_action = AlarmNotifyAction::GoToItem;
        accept();
        // Sent after accept(), when the dialog is already hidden. The gid comes from the dialog's
        // own copy of the alarm, as the constructor's reference may be gone by the time of the
        // click.
        emit navigateToItem(m_alarm.itemGid);
    });

    adjustSize();
    // The trim is taken from the fitted height, so adjustSize() has to come first.
    resize(width(), height() - 20);
}

int DialogAlarmNotify::snoozeMinutes() const
{
    return m_snoozeBox->currentData(Qt::UserRole).toInt();
}
