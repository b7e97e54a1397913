/*
 * Collects the first day, the last day and the text of an appointment that spans several days. The
 * constructor builds the fields and ties the OK button to the text, accept() checks the order of
 * the dates, and the getters read the answers straight from the widgets. No copy of the answers is
 * kept, so what a getter returns follows the fields as they stand.
 */
#include "views/calendar/dialogaddmulti.h"

#include "widgets/dialogmessage.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogAddMulti::DialogAddMulti(const QDate &date, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add Multi-Day Appointment"));
    resize(300, 250);
    setMinimumWidth(180);

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Multi-day appointments are shown in the Tickler Section."), this);
    intro->setWordWrap(true); // the dialog may be narrower than the sentence
    layout->addWidget(intro);
    layout->addSpacing(8);

    auto *form = new QFormLayout;
    m_begin = new KwDateEdit(this);
    m_begin->setDate(date);
    m_end = new KwDateEdit(this);
    // The ending starts one day after the beginning: for 31 March the dialog opens with 1 April.
    m_end->setDate(date.addDays(1));
    form->addRow(tr("Beginning:"), m_begin);
    form->addRow(tr("Ending:"), m_end);
    layout->addLayout(form);

    layout->addWidget(new QLabel(tr("Appointment Text:"), this));
    m_text = new QPlainTextEdit(this);
    // Tab goes on to the next control, as in every dialog.
    m_text->setTabChangesFocus(true);
    m_text->setMinimumHeight(30);
    layout->addWidget(m_text, 1);

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setEnabled(false);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    auto *notes = new QPushButton(tr("Jump to Notes"), this);
    // Notes belong to an item, and the item does not exist until OK.
    notes->setEnabled(false);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(notes);
    layout->addLayout(buttons);

    // accept() is virtual, so this pointer to QDialog::accept still runs the override below, with
    // its date check.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // text() is trimmed, so spaces or line breaks alone leave OK disabled.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { m_ok->setEnabled(!text().isEmpty()); });
    m_text->setFocus();
}

void DialogAddMulti::accept()
{
    // The order is checked only when both dates are valid, and equal dates pass: 10 to 10 March
    // closes the dialog, 10 to 9 March warns and leaves it open with the input intact.
    if (beginDate().isValid() && endDate().isValid() && endDate() < beginDate()) {
        DialogMessage::warning(this, windowTitle(), tr("The ending date must not be before the beginning date."));
        return;
    }
    QDialog::accept();
}

QString DialogAddMulti::text() const
{
    return m_text->toPlainText().trimmed();
}

QDate DialogAddMulti::beginDate() const
{
    return m_begin->date();
}

QDate DialogAddMulti::endDate() const
{
    return m_end->date();
}
