/*
 * Edits the fields of one related date and hands them back as a RelatedDate record. The
 * constructor sets up an empty entry dated today under a heading with the item's text;
 * setRelatedDate() then fills the fields when an existing record is to be changed. relatedDate()
 * builds a new record from the widgets each time it is called. Both directions use the same
 * "yyyy-MM-dd" text for the date, so a change of format has to be made in both.
 */
#include "views/calendar/dialogaddrelateddate.h"

#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString DialogAddRelatedDate::headingItemText(const QString &itemText)
{
    // The cut comes before the escaping, so it cannot split an entity such as "&amp;". The result
    // can therefore be longer than 60 characters: 60 ampersands give 300.
    return itemText.left(60).toHtmlEscaped();
}

DialogAddRelatedDate::DialogAddRelatedDate(const QString &itemText, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add Related Date"));
    setMinimumSize(360, 280);
    auto *layout = new QVBoxLayout(this);

    m_heading = new QLabel(tr("Related to: <b>%1</b>").arg(headingItemText(itemText)), this);
    // The format is fixed to rich text for the <b> tag, which is why the item's text has to arrive
    // escaped.
    m_heading->setTextFormat(Qt::RichText);
    m_heading->setWordWrap(true);
    layout->addWidget(m_heading);

    layout->addWidget(new QLabel(tr("Description:"), this));
    m_description = new QLineEdit(this);
    m_description->setPlaceholderText(tr("e.g. Book flight, Hotel check-in"));
    layout->addWidget(m_description);

    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(tr("Date:"), this));
    m_date = new KwDateEdit(this);
    m_date->setDate(QDate::currentDate());
    dateRow->addWidget(m_date);
    dateRow->addStretch();
    layout->addLayout(dateRow);

    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(new QLabel(tr("Time:"), this));
    m_start = new QLineEdit(this);
    m_start->setPlaceholderText(tr("9:00 AM"));
    m_start->setFixedWidth(80);
    timeRow->addWidget(m_start);
    timeRow->addWidget(new QLabel(tr("to"), this));
    m_end = new QLineEdit(this);
    m_end->setPlaceholderText(tr("10:00 AM"));
    m_end->setFixedWidth(80);
    timeRow->addWidget(m_end);
    timeRow->addStretch();
    layout->addLayout(timeRow);

    layout->addWidget(new QLabel(tr("Notes:"), this));
    m_notes = new QPlainTextEdit(this);
    // Tab goes on to the next control, as in every dialog.
    m_notes->setTabChangesFocus(true);
    m_notes->setFixedHeight(60);
    m_notes->setPlaceholderText(tr("Transport, location, or other details"));
    layout->addWidget(m_notes);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_description->setFocus();
}

// Call it after construction and before the dialog is shown. It copies only the visible fields;
// the record's id and item are not kept, so the caller has to hold on to them.
void DialogAddRelatedDate::setRelatedDate(const RelatedDate &date)
{
    setWindowTitle(tr("Edit Related Date"));
    m_description->setText(date.description);
    m_start->setText(date.timeStart);
    m_end->setText(date.timeEnd);
    m_notes->setPlainText(date.notes);
    // Text that does not match the pattern gives an invalid date, and the field then keeps the day
    // set by the constructor.
    const QDate stored = QDate::fromString(date.date, QStringLiteral("yyyy-MM-dd"));
    if (stored.isValid())
        m_date->setDate(stored);
    // The whole description is selected so that typing replaces it.
    m_description->selectAll();
}

RelatedDate DialogAddRelatedDate::relatedDate() const
{
    RelatedDate date;
    date.description = m_description->text().trimmed();
    const QDate day = m_date->date();
    // An invalid day is stored as an empty string. The times below are passed on as typed, without
    // being parsed.
    date.date = day.isValid() ? day.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    date.timeStart = m_start->text().trimmed();
    date.timeEnd = m_end->text().trimmed();
    date.notes = m_notes->toPlainText().trimmed();
    return date;
}
