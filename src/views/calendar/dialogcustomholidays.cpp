/*
 * Edits a list of yearly holidays in a table with one row per holiday. The table is the only
 * working copy: the constructor loads the given list into it through appendRow(), adding and
 * deleting change its rows, and holidays() reads it back into a new list. The name is an ordinary
 * table item, while month and day are spin boxes set into the cells, so the two kinds of column
 * are read in different ways.
 */
#include "views/calendar/dialogcustomholidays.h"

#include <QAbstractItemView>
#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

DialogCustomHolidays::DialogCustomHolidays(const QList<CustomHoliday> &holidays, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Custom Holidays"));
    setFixedSize(400, 340);

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Add your own fixed-date holidays to the calendar:"), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("holidayTable"));
    m_table->setHorizontalHeaderLabels({tr("Name"), tr("Month"), tr("Day")});
    QHeaderView *header = m_table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    m_table->setColumnWidth(1, 60);
    m_table->setColumnWidth(2, 50);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole rows are selected, one at a time, which fits onDelete() removing just the current row.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table);

    auto *rowButtons = new QHBoxLayout;
    auto *add = new QPushButton(tr("&Add"), this);
    add->setObjectName(QStringLiteral("addButton"));
    auto *remove = new QPushButton(tr("&Delete"), this);
    remove->setObjectName(QStringLiteral("deleteButton"));
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch();
    layout->addLayout(rowButtons);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    // The Add and Delete buttons act on the table at once, but the list passed to the constructor
    // is untouched, so Cancel needs no undo.
    connect(add, &QPushButton::clicked, this, &DialogCustomHolidays::onAdd);
    connect(remove, &QPushButton::clicked, this, &DialogCustomHolidays::onDelete);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Rows are appended one by one, which keeps the order of the given list.
    for (const CustomHoliday &holiday : holidays)
        appendRow(holiday);
}

// Adds a row at the end, so the new row is the last one, as onAdd() relies on. The spin boxes hold
// values to their ranges: a stored month of 0 shows as 1, and a day of 40 as 31.
void DialogCustomHolidays::appendRow(const CustomHoliday &holiday)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setItem(row, 0, new QTableWidgetItem(holiday.name));
    auto *month = new QSpinBox(m_table);
    month->setRange(1, 12);
    month->setValue(holiday.month);
    // The table takes ownership of a cell widget and deletes it together with its row.
    m_table->setCellWidget(row, 1, month);
    auto *day = new QSpinBox(m_table);
    day->setRange(1, 31);
    day->setValue(holiday.day);
    m_table->setCellWidget(row, 2, day);
}

void DialogCustomHolidays::onAdd()
{
    const QDate today = QDate::currentDate();
    appendRow({tr("New Holiday"), today.month(), today.day()});
    const int row = m_table->rowCount() - 1;
    m_table->setCurrentCell(row, 0);
    // Opens the name for editing at once, so the placeholder name can be typed over.
    m_table->editItem(m_table->item(row, 0));
}

void DialogCustomHolidays::onDelete()
{
    const int row = m_table->currentRow();
    // currentRow() is -1 when no cell is current, as in an empty table; nothing is removed then.
    if (row >= 0)
        m_table->removeRow(row);
}

QList<CustomHoliday> DialogCustomHolidays::holidays() const
{
    QList<CustomHoliday> result;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *nameItem = m_table->item(row, 0);
        // A cell without an item counts as an empty name, and the row is left out like one holding
        // only spaces.
        const QString name = nameItem ? nameItem->text().trimmed() : QString();
        if (name.isEmpty())
            continue;
        const auto *month = qobject_cast<const QSpinBox *>(m_table->cellWidget(row, 1));
        const auto *day = qobject_cast<const QSpinBox *>(m_table->cellWidget(row, 2));
        // The cast gives null if a cell does not hold a spin box; 1 then stands in, which is valid
        // for both month and day.
        result.append({name, month ? month->value() : 1, day ? day->value() : 1});
    }
    return result;
}
