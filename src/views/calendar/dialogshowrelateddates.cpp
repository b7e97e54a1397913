/*
 * Shows one item's related dates in a list and passes each add, edit or delete on to the document.
 * reload fills m_records and the list rows together in the same order, so a row number is also an
 * index into m_records. A handler that has tried a change reports the outcome through showError
 * and then calls reload, which leaves no row selected. With a null document the list stays empty
 * and changes count as failed.
 */
#include "views/calendar/dialogshowrelateddates.h"

#include "storage/larkdocument.h"
#include "views/calendar/dialogaddrelateddate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

DialogShowRelatedDates::DialogShowRelatedDates(LarkDocument *document, LarkGid itemGid, const QString &itemText,
                                               QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_itemGid(itemGid)
    , m_itemText(itemText)
{
    setWindowTitle(tr("Related Dates"));
    setMinimumSize(420, 300);
    auto *layout = new QVBoxLayout(this);
    auto *heading =
        new QLabel(tr("Dates related to: <b>%1</b>").arg(DialogAddRelatedDate::headingItemText(itemText)), this);
    // Set outright so that the b tags around the item text are always read as markup, not left to
    // Qt's guess at the format.
    heading->setTextFormat(Qt::RichText);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    m_list = new QListWidget(this);
    layout->addWidget(m_list, 1);
    m_error = new QLabel(this);
    m_error->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    m_add = new QPushButton(tr("&Add..."), this);
    m_edit = new QPushButton(tr("&Edit..."), this);
    m_delete = new QPushButton(tr("&Delete"), this);
    auto *close = new QPushButton(tr("C&lose"), this);
    buttons->addWidget(m_add);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &DialogShowRelatedDates::onAdd);
    connect(m_edit, &QPushButton::clicked, this, &DialogShowRelatedDates::onEdit);
    connect(m_delete, &QPushButton::clicked, this, &DialogShowRelatedDates::onDelete);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Row -1 means that no row is current, so Edit and Delete are enabled only while there is a
    // row to act on.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_edit->setEnabled(row >= 0);
        m_delete->setEnabled(row >= 0);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &DialogShowRelatedDates::onEdit);
    // Comes last because it fills m_list and disables m_edit and m_delete, which must exist by
    // then.
    reload();
}

// Builds the line from the parts that are set. With a start of "9:00 AM", no end and no notes it
// reads "2026-05-01 9:00 AM  Flight"; the two blanks before the description are added even when it
// is empty.
QString DialogShowRelatedDates::lineText(const RelatedDate &date)
{
    QString line = date.date;
    if (!date.timeStart.isEmpty())
        line += QLatin1Char(' ') + date.timeStart;
    if (!date.timeEnd.isEmpty())
        line += QLatin1Char('-') + date.timeEnd;
    line += QStringLiteral("  ") + date.description;
    // Only the first 40 characters of the notes are shown, with no mark where they were cut.
    if (!date.notes.isEmpty())
        line += QStringLiteral("  (") + date.notes.left(40) + QLatin1Char(')');
    return line;
}

void DialogShowRelatedDates::reload()
{
    m_list->clear();
    m_records = m_document ? m_document->relatedDatesOf(m_itemGid) : QList<RelatedDate>();
    // Ordering by id keeps the rows in the same sequence after each reload, whatever order the
    // document returns them in.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const RelatedDate &a, const RelatedDate &b) { return a.id < b.id; });
    for (const RelatedDate &date : std::as_const(m_records))
        m_list->addItem(lineText(date));
    // Clearing makes no row current, but say so in case the list had none.
    m_list->setCurrentRow(-1);
    m_edit->setEnabled(false);
    m_delete->setEnabled(false);
}

// An empty text hides the label, so a change that succeeds also clears the message of an earlier
// failure.
void DialogShowRelatedDates::showError(const QString &text)
{
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

void DialogShowRelatedDates::onAdd()
{
    DialogAddRelatedDate editor(m_itemText, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    RelatedDate date = editor.relatedDate();
    // A time or notes alone do not make a record: without a description and a date nothing is
    // added.
    if (date.description.isEmpty() && date.date.isEmpty())
        return;
    date.parentItemGid = m_itemGid;
    QString error;
    showError(m_document && m_document->addRelatedDate(date, &error) ? QString() : error);
    reload();
}

void DialogShowRelatedDates::onEdit()
{
    const int row = m_list->currentRow();
    // These methods are public and can run with no current row, so the index is checked before
    // m_records is read.
    if (row < 0 || row >= m_records.size())
        return;
    // A copy, not a reference: exec runs an event loop, and a reload during it would replace
    // m_records.
    const RelatedDate was = m_records.at(row);
    DialogAddRelatedDate editor(m_itemText, this);
    editor.setRelatedDate(was);
    if (editor.exec() != QDialog::Accepted)
        return;
    // An edit is kept even when it empties both description and date: the
    // user chose to, and the row stays in the list to be deleted.
    RelatedDate date = editor.relatedDate();
    // The editor's result gets the old id back, so that the save addresses the existing record.
    date.id = was.id;
    date.parentItemGid = m_itemGid;
    const bool ok = m_document && m_document->saveRelatedDate(date);
    showError(ok ? QString() : tr("The related date could not be saved."));
    reload();
}

void DialogShowRelatedDates::onDelete()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_records.size())
        return;
    // The row is deleted at once, without asking the user first.
    const bool ok = m_document && m_document->deleteRelatedDate(m_records.at(row).id);
    showError(ok ? QString() : tr("The related date could not be deleted."));
    reload();
}
