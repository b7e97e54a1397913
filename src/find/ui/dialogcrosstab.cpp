/*
 * Tabulates a document's items by two folders and keeps the table in step with later edits. A
 * change in a chooser goes straight to recompute, while a change in the document goes through
 * scheduleRecompute, which starts a short timer, marks the table stale for showEvent, or closes
 * the dialog. recompute rebuilds the whole table from the model, keeps the items of each cell in
 * m_cells for goToCell, and notes each cell's line count and longest lines in a CrossTabSizing.
 * sizeToContents then derives heights and widths from those notes, so it must run after the table
 * is filled.
 */
#include "find/ui/dialogcrosstab.h"

#include "find/crosstab.h"
#include "find/ui/crosstabcelldelegate.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

// The document is taken from the window once. recompute later compares it with the window's
// current document and leaves the table empty if they differ.
DialogCrossTab::DialogCrossTab(LarkFileWindow *window, QWidget *parent)
    : QDialog(parent), m_window(window), m_document(window ? window->document() : nullptr)
{
    setWindowTitle(tr("Cross Tab"));
    // The dialog is deleted when it closes, so it has to be created with new and callers should
    // not keep a plain pointer to it.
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
    // The aggregate travels as item data, so recompute does not depend on the order of the
    // entries.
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
    // The view does not take ownership of a delegate; giving it the table as parent is what frees
    // it.
    m_table->setItemDelegate(new CrossTabCellDelegate(m_table));
    // Sizing to contents (a double click on a header's edge) measures the
    // rows and columns around the visible ones, not every cell of a table of
    // thousands.
    m_table->horizontalHeader()->setResizeContentsPrecision(SizingSample);
    m_table->verticalHeader()->setResizeContentsPrecision(SizingSample);
    layout->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *close = new QPushButton(tr("&Close"), this);
    close->setFixedWidth(80);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // Done before the choosers are connected, since filling them changes their current index and
    // would otherwise set off recomputations on half-filled choosers. The call at the end of the
    // constructor computes the first table.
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

// Stores each folder's id as item data, which is what recompute reads back; the names are for
// display and need not be unique.
void DialogCrossTab::fillFolders()
{
    if (!m_document)
        return;
    const LarkModel &model = m_document->model();
    for (const LarkGid gid : crossTabKeyFolders(model)) {
        const QString name = model.folder(gid)->name;
        m_rows->addItem(name, QVariant::fromValue(gid));
        m_columns->addItem(name, QVariant::fromValue(gid));
    }
    // The first entry, and so the initial choice. Its id of 0 is what recompute takes to mean that
    // no value folder is set.
    m_values->addItem(tr("(none)"), QVariant::fromValue(LarkGid(0)));
    for (const LarkGid gid : crossTabValueFolders(model))
        m_values->addItem(model.folder(gid)->name, QVariant::fromValue(gid));
    // Rows and columns start on different folders.
    if (m_columns->count() > 1)
        m_columns->setCurrentIndex(1);
}

// A running timer is not restarted: edits at 0, 40 and 90 ms give one recomputation at about 100
// ms, and steady typing cannot put it off for ever.
void DialogCrossTab::scheduleRecompute()
{
    // Closing the document is the end of the table too.
    if (!m_document || !m_document->isOpen()) {
        close();
        return;
    }
    // A hidden table catches up when it is shown again.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    // The first edit of a burst starts the wait; the ones that follow ride
    // on it, so the edits cost nothing here and the table is computed once.
    if (!m_pending.isActive())
        m_pending.start();
}

void DialogCrossTab::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_stale)
        recompute();
}

// Rebuilds the table from nothing. Each early return leaves an empty table and an empty m_cells,
// so no cell from the earlier state can be double-clicked.
void DialogCrossTab::recompute()
{
    // This run covers the edits that were waiting, so the timer must not fire for them a second
    // time.
    m_pending.stop();
    m_stale = false;
    ++m_computations;
    // clear() removes the cells and the header labels but keeps the table's dimensions, which is
    // why both counts are reset as well.
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(0);
    m_cells.clear();
    if (!m_window || !m_document || m_window->document() != m_document || !m_document->isOpen()
        || m_rows->count() == 0 || m_columns->count() == 0)
        return;
    const LarkModel &model = m_document->model();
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

    // No repainting until the matching call at the end. There is no return in between, and one
    // added there would leave the table frozen.
    m_table->setUpdatesEnabled(false);
    // One extra row and column for the totals: 3 row keys and 4 column keys give a 4 by 5 table,
    // with the grand total at row 3, column 4.
    m_table->setRowCount(rows + 1);
    m_table->setColumnCount(columns + 1);
    const QString total = tr("TOTAL");
    {
        // Each label on its own would make the headers lay out all their
        // sections again: thousands of labels, millions of steps. They learn
        // of all labels at once instead.
        QAbstractItemModel *labels = m_table->model();
        // The blocker ends with this block. The two signals after it have to be emitted outside,
        // or the headers would never hear of the new labels.
        const QSignalBlocker quiet(labels);
        m_table->setHorizontalHeaderLabels(cells.columnKeys + QStringList{total});
        m_table->setVerticalHeaderLabels(cells.rowKeys + QStringList{total});
    }
    // The last section is inclusive, so columns (not columns + 1) names the TOTAL column.
    emit m_table->model()->headerDataChanged(Qt::Horizontal, 0, columns);
    emit m_table->model()->headerDataChanged(Qt::Vertical, 0, rows);
    QFont bold = m_table->font();
    bold.setWeight(QFont::Bold);
    const auto totalItem = [&](double value) {
        auto *item = new QTableWidgetItem(crossTabTotalText(value, valueFolder != 0, aggregate));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setFont(bold);
        return item;
    };
    m_cells.reserve(rows * columns);
    // What sizing needs of each cell, gathered while the texts are made.
    CrossTabSizing sizing(rows + 1, columns + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QList<LarkGid> &items = cells.cell(r, c);
            // Just the inner cells are recorded. The TOTAL row and column have no entry, so a
            // double click on them finds nothing.
            m_cells.insert({r, c}, items);
            auto *item = new QTableWidgetItem(items.isEmpty() ? QString() : crossTabCellText(model, items, valueFolder));
            if (!items.isEmpty())
                item->setToolTip(tr("%n item(s)", nullptr, int(items.size())));
            sizing.note(r, c, *item, false);
            m_table->setItem(r, c, item);
        }
        m_table->setItem(r, columns, totalItem(totals.rows.at(r)));
        sizing.note(r, columns, *m_table->item(r, columns), true);
    }
    for (int c = 0; c < columns; ++c) {
        m_table->setItem(rows, c, totalItem(totals.columns.at(c)));
        sizing.note(rows, c, *m_table->item(rows, c), true);
    }
    m_table->setItem(rows, columns, totalItem(totals.grand));
    sizing.note(rows, columns, *m_table->item(rows, columns), true);
    // Needs each item in place and noted, because it measures real cells of the table and reads
    // the line count of the others.
    sizeToContents(sizing);
    m_table->setUpdatesEnabled(true);
}

// lines and bold are flat arrays, row after row. The product is taken in qsizetype so that a large
// table does not overflow int.
DialogCrossTab::CrossTabSizing::CrossTabSizing(int rows, int columns)
    : rows(rows), columns(columns), lines(qsizetype(rows) * columns, 0), bold(qsizetype(rows) * columns, false),
      widest(columns)
{
}

// Records one cell for sizeToContents. The line count is kept for each noted cell because any row
// needs a height, while the longest lines are collected just for rows in the sample.
void DialogCrossTab::CrossTabSizing::note(int row, int column, QTableWidgetItem &item, bool isTotal)
{
    // With 5 columns, row 2 and column 3 land at 2 * 5 + 3 = 13; sizeToContents uses the same
    // formula.
    const qsizetype at = qsizetype(row) * columns + column;
    const bool sampled = row < SizingSample;
    const CrossTabLineScan scan = scanCrossTabLines(item.text(), sampled ? LinesPerCell : 0);
    lines[at] = scan.count;
    bold[at] = isTotal;
    // Counts above ExactLines are stored on the item, under the role the delegate defines for
    // them; shorter cells carry no such data.
    if (scan.count > CrossTabCellDelegate::ExactLines)
        item.setData(CrossTabCellDelegate::LineCountRole, scan.count);
    if (!sampled)
        return;
    QList<Line> &kept = widest[column];
    for (const QStringView line : scan.longest)
        kept.append({line.toString(), isTotal});
    // Keep the longest few of the column, not every line of its sample.
    if (kept.size() > 4 * LinesPerColumn) {
        // Trimming waits until the list passes 4 * 16 = 64 lines, then cuts it to 16, so the sort
        // does not run for each cell. Length is counted in characters, which only approximates
        // width; keeping 16 candidates leaves the exact choice to the font metrics in
        // sizeToContents.
        std::partial_sort(kept.begin(), kept.begin() + LinesPerColumn, kept.end(),
                          [](const Line &a, const Line &b) { return a.text.size() > b.text.size(); });
        kept.resize(LinesPerColumn);
    }
}

// Sets row heights first, then column widths, from the notes in sizing plus a few measured cells.
void DialogCrossTab::sizeToContents(const CrossTabSizing &sizing)
{
    // Laying out the text of every cell, as sizing a table to its contents
    // does, takes seconds on a large document. A row's height follows from
    // the line counts of its cells: one measured cell per count (and font).
    // A column's width comes from its longest lines in the sample of rows the
    // table itself would measure, set with the margin the cells are drawn with.
    const int grid = m_table->showGrid() ? 1 : 0;
    QHeaderView *across = m_table->horizontalHeader();
    QHeaderView *down = m_table->verticalHeader();

    QHash<int, int> heightOf; // line count * 2 + bold -> the cell's height
    // Measures the first cell met for each key and reuses its height for the rest. This holds as
    // long as height depends on nothing but line count and boldness; a cell with its own font size
    // would need a further part in the key.
    const auto cellHeight = [&](int row, int column) {
        const qsizetype at = qsizetype(row) * sizing.columns + column;
        // Three lines give key 6 in plain type and 7 in bold, so the two never share an entry.
        const int key = sizing.lines[at] * 2 + (sizing.bold[at] ? 1 : 0);
        auto found = heightOf.constFind(key);
        if (found == heightOf.cend())
            found = heightOf.insert(key, m_table->sizeHintForIndex(m_table->model()->index(row, column)).height());
        return *found;
    };
    // The last row's label is a single line, so its height serves for all labels without a line
    // break.
    const int plainLabel = down->sectionSizeHint(sizing.rows - 1); // "TOTAL"
    // Cells beyond the first 200 columns do not affect a row's height, in line with the precision
    // set on the vertical header.
    const int sampledColumns = std::min(sizing.columns, int(SizingSample));
    for (int r = 0; r < sizing.rows; ++r) {
        int height = 0;
        for (int c = 0; c < sampledColumns; ++c)
            height = std::max(height, cellHeight(r, c));
        const QTableWidgetItem *label = m_table->verticalHeaderItem(r);
        const bool plain = !label || !label->text().contains(QLatin1Char('\n'));
        // The grid line belongs to the cell's section, so its pixel is added before the comparison
        // with the label.
        height = std::max(height + grid, plain ? plainLabel : down->sectionSizeHint(r));
        down->resizeSection(r, std::clamp(height, down->minimumSectionSize(), down->maximumSectionSize()));
    }

    // The cells' margin beside their text, from one measured cell of each font.
    const auto marginOf = [&](bool isBold) {
        for (int r = 0; r < sizing.rows; ++r)
            for (int c = 0; c < sizing.columns; ++c) {
                const qsizetype at = qsizetype(r) * sizing.columns + c;
                // A one-line cell is needed, because its whole text is then the line whose width
                // can be subtracted.
                if (sizing.bold[at] != isBold || sizing.lines[at] != 1)
                    continue;
                const QTableWidgetItem *item = m_table->item(r, c);
                const QFontMetricsF metrics(item->font());
                // If the cell asks for 46 pixels and its text is 39.4 wide, the text rounds up to
                // 40 and the margin is 6.
                return m_table->sizeHintForIndex(m_table->model()->index(r, c)).width()
                       - int(std::ceil(metrics.horizontalAdvance(item->text())));
            }
        // Used when no one-line cell of that font exists: the style's focus margin plus one pixel,
        // on both sides, so a style margin of 2 gives 6.
        return 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1);
    };
    const int plainMargin = marginOf(false);
    const int boldMargin = marginOf(true);
    QFont boldFont = m_table->font();
    boldFont.setWeight(QFont::Bold);
    const QFontMetricsF plainMetrics(m_table->font());
    const QFontMetricsF boldMetrics(boldFont);
    for (int c = 0; c < sizing.columns; ++c) {
        int width = 0;
        for (const CrossTabSizing::Line &line : sizing.widest[c]) {
            const QFontMetricsF &metrics = line.bold ? boldMetrics : plainMetrics;
            width = std::max(width, int(std::ceil(metrics.horizontalAdvance(line.text)))
                                        + (line.bold ? boldMargin : plainMargin));
        }
        // A column is at least as wide as its header label, even if its sampled cells are empty.
        width = std::max(width + grid, across->sectionSizeHint(c));
        across->resizeSection(c, std::clamp(width, across->minimumSectionSize(), across->maximumSectionSize()));
    }
}

// Shows the first item of a double-clicked cell in the file window's current view.
void DialogCrossTab::goToCell(int row, int column)
{
    if (!m_window || m_cells.isEmpty())
        return;
    // Finds no entry for the TOTAL cells and an empty list for a combination without items; both
    // are ignored.
    const auto found = m_cells.constFind({row, column});
    if (found == m_cells.cend() || found->isEmpty())
        return;
    // Looked up at each double click, since the window may show another panel or view by then, or
    // none.
    LarkViewPanel *panel = m_window->currentViewPanel();
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (view)
        view->setCurrentItem(found->first());
}
