#include "find/ui/dialogcrosstab.h"

#include "find/crosstab.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

DialogCrossTab::DialogCrossTab(LarkFileWindow *window, QWidget *parent)
    : QDialog(parent), m_window(window), m_document(window ? window->document() : nullptr)
{
    setWindowTitle(tr("Cross Tab"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(700, 500);
    auto *layout = new QVBoxLayout(this);

    auto *keys = new QHBoxLayout;
    m_rows = new QComboBox(this);
    m_rows->setMinimumWidth(140);
    m_columns = new QComboBox(this);
    m_columns->setMinimumWidth(140);
    keys->addWidget(new QLabel(tr("Row folder:"), this));
    keys->addWidget(m_rows);
    keys->addSpacing(16);
    keys->addWidget(new QLabel(tr("Col folder:"), this));
    keys->addWidget(m_columns);
    keys->addStretch();
    layout->addLayout(keys);

    auto *values = new QHBoxLayout;
    m_values = new QComboBox(this);
    m_values->setMinimumWidth(140);
    m_aggregate = new QComboBox(this);
    m_aggregate->addItem(tr("Count"), int(CrossTabAggregate::Count));
    m_aggregate->addItem(tr("Sum"), int(CrossTabAggregate::Sum));
    m_aggregate->addItem(tr("Average"), int(CrossTabAggregate::Average));
    values->addWidget(new QLabel(tr("Value folder:"), this));
    values->addWidget(m_values);
    values->addSpacing(16);
    values->addWidget(new QLabel(tr("Aggregate:"), this));
    values->addWidget(m_aggregate);
    values->addStretch();
    layout->addLayout(values);

    m_table = new QTableWidget(this);
    m_table->setAlternatingRowColors(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Sizing to contents measures the rows and columns around the visible
    // ones, not every cell of a table of thousands.
    m_table->horizontalHeader()->setResizeContentsPrecision(200);
    m_table->verticalHeader()->setResizeContentsPrecision(200);
    layout->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *close = new QPushButton(tr("&Close"), this);
    close->setFixedWidth(80);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    fillFolders();

    m_pending.setSingleShot(true);
    m_pending.setInterval(RecomputeDelayMs);
    connect(&m_pending, &QTimer::timeout, this, &DialogCrossTab::recompute);
    for (QComboBox *combo : {m_rows, m_columns, m_values, m_aggregate})
        connect(combo, &QComboBox::currentIndexChanged, this, &DialogCrossTab::recompute);
    if (m_document)
        connect(m_document, &LarkDocument::dataChanged, this, &DialogCrossTab::scheduleRecompute);
    if (m_window)
        connect(m_window, &QObject::destroyed, this, &QWidget::close);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &DialogCrossTab::goToCell);

    recompute();
}

DialogCrossTab::~DialogCrossTab() = default;

void DialogCrossTab::fillFolders()
{
    if (!m_document)
        return;
    const LarkModel &model = m_document->model;
    for (const LarkGid gid : crossTabKeyFolders(model)) {
        const QString name = model.folder(gid)->name;
        m_rows->addItem(name, QVariant::fromValue(gid));
        m_columns->addItem(name, QVariant::fromValue(gid));
    }
    m_values->addItem(tr("(none)"), QVariant::fromValue(LarkGid(0)));
    for (const LarkGid gid : crossTabValueFolders(model))
        m_values->addItem(model.folder(gid)->name, QVariant::fromValue(gid));
    // Rows and columns start on different folders.
    if (m_columns->count() > 1)
        m_columns->setCurrentIndex(1);
}

void DialogCrossTab::scheduleRecompute()
{
    // Closing the document is the end of the table too.
    if (!m_document || !m_document->isOpen()) {
        close();
        return;
    }
    // The first edit of a burst starts the wait; the ones that follow ride
    // on it, so the edits cost nothing here and the table is computed once.
    if (!m_pending.isActive())
        m_pending.start();
}

void DialogCrossTab::recompute()
{
    m_pending.stop();
    ++m_computations;
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(0);
    m_cells.clear();
    if (!m_window || !m_document || m_window->document() != m_document || !m_document->isOpen()
        || m_rows->count() == 0 || m_columns->count() == 0)
        return;
    const LarkModel &model = m_document->model;
    const LarkGid rowFolder = m_rows->currentData().value<LarkGid>();
    const LarkGid columnFolder = m_columns->currentData().value<LarkGid>();
    const LarkGid valueFolder = m_values->currentData().value<LarkGid>();
    const auto aggregate = CrossTabAggregate(m_aggregate->currentData().toInt());
    const CrossTabCells cells = crossTabulate(model, rowFolder, columnFolder);
    if (cells.rowKeys.isEmpty() || cells.columnKeys.isEmpty())
        return;
    const CrossTabTotals totals = crossTabTotals(model, cells, valueFolder, aggregate);
    const int rows = int(cells.rowKeys.size());
    const int columns = int(cells.columnKeys.size());

    m_table->setUpdatesEnabled(false);
    m_table->setRowCount(rows + 1);
    m_table->setColumnCount(columns + 1);
    const QString total = tr("TOTAL");
    m_table->setHorizontalHeaderLabels(cells.columnKeys + QStringList{total});
    m_table->setVerticalHeaderLabels(cells.rowKeys + QStringList{total});
    QFont bold = m_table->font();
    bold.setWeight(QFont::Bold);
    const auto totalItem = [&](double value) {
        auto *item = new QTableWidgetItem(crossTabTotalText(value, valueFolder != 0, aggregate));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setFont(bold);
        return item;
    };
    m_cells.reserve(rows * columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QList<LarkGid> &items = cells.cell(r, c);
            m_cells.insert({r, c}, items);
            auto *item = new QTableWidgetItem(items.isEmpty() ? QString() : crossTabCellText(model, items, valueFolder));
            if (!items.isEmpty())
                item->setToolTip(tr("%n item(s)", nullptr, int(items.size())));
            m_table->setItem(r, c, item);
        }
        m_table->setItem(r, columns, totalItem(totals.rows.at(r)));
    }
    for (int c = 0; c < columns; ++c)
        m_table->setItem(rows, c, totalItem(totals.columns.at(c)));
    m_table->setItem(rows, columns, totalItem(totals.grand));
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    m_table->setUpdatesEnabled(true);
}

void DialogCrossTab::goToCell(int row, int column)
{
    if (!m_window || m_cells.isEmpty())
        return;
    const auto found = m_cells.constFind({row, column});
    if (found == m_cells.cend() || found->isEmpty())
        return;
    LarkViewPanel *panel = m_window->currentViewPanel();
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (view)
        view->setCurrentItem(found->first());
}
