/*
 * Runs a stopwatch dialog whose two pages take turns in the same window. The constructor builds
 * the choice page; begin() reads the choice, announces the view if one is wanted, tears the page
 * down with clearPage() and puts up the clock page, which starts the timer. Each timeout goes
 * through tick(), which counts in m_seconds, and done() reports that count with the item's id and
 * the target. The button pointers tell which page is up: m_begin is set only on the first, m_done
 * and m_clock only on the second.
 */
#include "alarms/ui/dialogtimelogger.h"

#include "alarms/timelog.h"
#include "widgets/dialogmessage.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

DialogTimeLogger::DialogTimeLogger(const QString &itemText, LarkGid itemGid, QWidget *parent)
    : QDialog(parent)
    , m_itemText(itemText)
    , m_itemGid(itemGid)
{
    setWindowTitle(tr("Time Logger"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The dialog deletes itself once closed, so results leave through the signals and a caller
    // must not use its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &DialogTimeLogger::tick);
    buildTargetPage();
}

QRadioButton *DialogTimeLogger::targetButton(int target) const
{
    // An index outside 0 to 2 gives null, and so does a valid one once begin() has cleared the
    // first page.
    return target >= 0 && target < 3 ? m_targets[target] : nullptr;
}

bool DialogTimeLogger::clockRunning() const
{
    return m_timer->isActive();
}

QString DialogTimeLogger::clockText() const
{
    return m_clock ? m_clock->text() : QString();
}

// Empties the dialog for the next page. The timer stays: it is a child of the dialog but no
// widget. The radio buttons go with their group box.
void DialogTimeLogger::clearPage()
{
    // A QWidget accepts no second layout while it has one, so the old one must be gone before
    // buildClockPage() installs its own. Deleting the entries frees the layout items, not the
    // widgets they place.
    if (QLayout *old = layout()) {
        while (QLayoutItem *entry = old->takeAt(0))
            delete entry;
        delete old;
    }
    // The Begin button that got us here is still in its click handler: the
    // old widgets leave the dialog now and are deleted once it returns.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->setParent(nullptr);
        child->deleteLater();
    }
    // Null here keeps begin() and targetButton() from reaching widgets that are about to be
    // deleted.
    for (QRadioButton *&button : m_targets)
        button = nullptr;
    m_begin = m_done = nullptr;
    m_clock = nullptr;
}

void DialogTimeLogger::buildTargetPage()
{
    setMinimumSize(280, 140);
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Add Logged Item"));
    auto *choices = new QVBoxLayout(group);
    // The order follows TimeLogTarget, which indexes m_targets. A doubled ampersand shows as one;
    // a single one would mark a shortcut key.
    const QString labels[] = {tr("below selected item"), tr("to Time && Expenses view"), tr("to both")};
    for (int i = 0; i < 3; ++i) {
        m_targets[i] = new QRadioButton(labels[i]);
        choices->addWidget(m_targets[i]);
    }
    m_targets[TimeExpensesView]->setChecked(true);
    layout->addWidget(group);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_begin = new QPushButton(tr("&Begin"));
    m_begin->setDefault(true);
    m_begin->setFixedWidth(70);
    auto *cancel = new QPushButton(tr("&Cancel"));
    cancel->setFixedWidth(70);
    buttons->addWidget(m_begin);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_begin, &QPushButton::clicked, this, &DialogTimeLogger::begin);
    connect(cancel, &QPushButton::clicked, this, &DialogTimeLogger::reject);
}

void DialogTimeLogger::begin()
{
    // A call after the page has changed does nothing, so a running clock is not restarted.
    if (!m_begin)
        return;
    const bool toView = m_targets[TimeExpensesView]->isChecked() || m_targets[Both]->isChecked();
    if (toView) {
        const int answer = DialogMessage::information(
            this, tr("Set Up Time Expense Billing"),
            tr("Larkspan will now add a Time & Expenses view to this file.\n\nTo enter expenses you can:\n\n"
               "  \u2022 Enter them directly in this view;\n\n"
               "  \u2022 Or, choose \"Expense\" from the Add New Item\n     by Form command in the Tools menu;\n\n"
               "  \u2022 Or, specify hourly expenses for any Phone Log\n     or appointment by selecting it and "
               "choosing the\n     View Item by Form command in the Tools menu."),
            DialogMessage::Ok | DialogMessage::Cancel);
        // Declining leaves the first page up and m_target as it was.
        if (answer != DialogMessage::Ok)
            return;
    }
    m_target = m_targets[BelowSelectedItem]->isChecked() ? BelowSelectedItem
               : m_targets[Both]->isChecked()            ? Both
                                                         : TimeExpensesView;
    // Sent before the clock page exists, so the work of a directly connected receiver is not
    // counted as logged time. logTarget() already gives the confirmed choice.
    if (toView)
        emit timeExpensesViewWanted();
    clearPage();
    buildClockPage();
}

void DialogTimeLogger::buildClockPage()
{
    setMinimumSize(220, 110);
    auto *layout = new QVBoxLayout(this);
    auto *item = new QLabel(m_itemText.isEmpty() ? tr("(no item selected)") : m_itemText);
    item->setWordWrap(true);
    item->setAlignment(Qt::AlignCenter);
    layout->addWidget(item);
    m_clock = new QLabel(timeLoggerClockText(0));
    QFont big = m_clock->font();
    big.setPointSize(12);
    big.setBold(true);
    m_clock->setFont(big);
    m_clock->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_clock);
    auto *running = new QLabel(tr("Timer running..."));
    running->setStyleSheet(QStringLiteral("color: #666;"));
    layout->addWidget(running);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_done = new QPushButton(tr("&Done"));
    m_done->setDefault(true);
    m_done->setFixedWidth(60);
    auto *cancel = new QPushButton(tr("&Cancel"));
    cancel->setFixedWidth(60);
    buttons->addWidget(m_done);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_done, &QPushButton::clicked, this, &DialogTimeLogger::done);
    connect(cancel, &QPushButton::clicked, this, &DialogTimeLogger::reject);
    m_seconds = 0;
    m_timer->start();
}

void DialogTimeLogger::tick()
{
    // Elapsed time is the number of ticks: 90 ticks count as 90 seconds.
    ++m_seconds;
    if (m_clock)
        m_clock->setText(timeLoggerClockText(m_seconds));
}

void DialogTimeLogger::done()
{
    m_timer->stop();
    // Done within the first second leaves the count at 0, and the dialog closes without a report.
    // The signal must precede accept(), since closing sets off the deletion.
    if (m_seconds > 0)
        emit timeStopped(m_itemGid, m_seconds, m_target);
    accept();
}

// Cancel, Escape and closing the window all end here, so the timer stops and timeStopped is not
// sent.
void DialogTimeLogger::reject()
{
    m_timer->stop();
    QDialog::reject();
}
