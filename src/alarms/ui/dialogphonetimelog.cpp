/*
 * Asks for a From and a To date and hands them back through two getters. The constructor builds
 * the fields from a single today value, so the caller can fix the day, and OK or Cancel only sets
 * the dialog's result.
 */
#include "alarms/ui/dialogphonetimelog.h"

#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The field has no parent yet; the dialog takes ownership when its row layout is added.
KwDateEdit *logDateEdit(const QDate &date)
{
    auto *edit = new KwDateEdit;
    edit->setDate(date);
    edit->updateText();
    return edit;
}

} // namespace

DialogPhoneTimeLog::DialogPhoneTimeLog(QWidget *parent, const QDate &today)
    : QDialog(parent)
{
    setWindowTitle(tr("Phone / Time Log"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumSize(340, 130);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Show Phone / Time Log Entries")));
    // A month back; the day is held to the end of a shorter month.
    m_from = logDateEdit(today.addMonths(-1));
    // Both ends come from the same today: 31 March gives a range from the last day of February to
    // 31 March.
    m_to = logDateEdit(today);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("From:")));
    row->addWidget(m_from);
    row->addWidget(new QLabel(tr("To:")));
    row->addWidget(m_to);
    layout->addLayout(row);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(tr("&OK"));
    ok->setDefault(true);
    ok->setFixedWidth(75);
    auto *cancel = new QPushButton(tr("&Cancel"));
    cancel->setFixedWidth(75);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the field's current value. OK does not compare the two dates, so an early To is returned
// as entered.
QDate DialogPhoneTimeLog::fromDate() const
{
    return m_from->date();
}

QDate DialogPhoneTimeLog::toDate() const
{
    return m_to->date();
}
