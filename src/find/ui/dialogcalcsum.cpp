/*
 * Adds up one or two columns over a chosen set of items, shows the result and can write it back to
 * the document as an item. The constructor builds the controls, then fills the three choosers in
 * step with m_folders, so a chooser's index is also an index into that list. A press of the
 * calculate button goes through scopeItems to one of the two summing functions, then to the result
 * field, and last to addTotalsItem if that was asked for. The document and the view are held as
 * QPointers, which turn null when their objects die, so calculate and scopeItems test them anew on
 * each call.
 */
#include "find/ui/dialogcalcsum.h"

#include "find/columnsum.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "widgets/dialogmessage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

DialogCalcSum::DialogCalcSum(LarkDocument *document, LarkGridCore *view, QWidget *parent)
    : QDialog(parent), m_document(document), m_view(view)
{
    setWindowTitle(tr("Calculate Sum"));
    setFixedWidth(380);
    resize(380, 380);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(6, 6, 6, 6);

    auto *scopeBox = new QGroupBox(tr("Items to Calculate:"), this);
    auto *scopeLayout = new QVBoxLayout(scopeBox);
    // The Scope values index m_scopes. Radio buttons that share a parent exclude one another in
    // Qt, so these need no button group; moving one out of scopeBox would break that.
    m_scopes[SelectedItems] = new QRadioButton(tr("Selected items only"), scopeBox);
    m_scopes[ItemsInView] = new QRadioButton(tr("All items in view"), scopeBox);
    m_scopes[ItemsInFile] = new QRadioButton(tr("All items in opened file"), scopeBox);
    m_scopes[SelectedItems]->setChecked(true);
    for (QRadioButton *button : m_scopes)
        scopeLayout->addWidget(button);
    layout->addWidget(scopeBox);

    auto *typeBox = new QGroupBox(tr("Type of sum:"), this);
    auto *typeLayout = new QVBoxLayout(typeBox);
    m_typeGroup = new QButtonGroup(this);
    auto *sumRow = new QHBoxLayout;
    m_types[SumOfValues] = new QRadioButton(tr("Sum the value of"), typeBox);
    m_types[SumOfValues]->setChecked(true);
    m_sum = new QComboBox(typeBox);
    sumRow->addWidget(m_types[SumOfValues]);
    sumRow->addWidget(m_sum, 1);
    sumRow->addWidget(new QLabel(tr("for each item"), typeBox));
    typeLayout->addLayout(sumRow);
    m_types[SumOfProducts] = new QRadioButton(tr("For each item, multiply then add up the results"), typeBox);
    typeLayout->addWidget(m_types[SumOfProducts]);
    // The SumType values double as button ids, which lets calculate compare checkedId() with
    // SumOfProducts.
    m_typeGroup->addButton(m_types[SumOfValues], SumOfValues);
    m_typeGroup->addButton(m_types[SumOfProducts], SumOfProducts);
    auto *multiplyRow = new QHBoxLayout;
    multiplyRow->addSpacing(20);
    m_multiplyA = new QComboBox(typeBox);
    m_multiplyB = new QComboBox(typeBox);
    multiplyRow->addWidget(m_multiplyA, 1);
    multiplyRow->addWidget(new QLabel(tr("X"), typeBox));
    multiplyRow->addWidget(m_multiplyB, 1);
    typeLayout->addLayout(multiplyRow);
    layout->addWidget(typeBox);

    auto *hints = new QTextEdit(this);
    hints->setReadOnly(true);
    hints->setMaximumHeight(90);
    hints->setHtml(tr("<b>Hints:</b><ul style='margin-top:2px; margin-bottom:2px;'><li>Checkmark columns produce a "
                      "count.</li><li>Appointment and Date columns add up hours and minutes.</li><li>Other columns "
                      "(e.g., popup and text) add up only actual numeric values.</li></ul>"));
    layout->addWidget(hints);

    auto *resultRow = new QHBoxLayout;
    resultRow->addWidget(new QLabel(tr("Result:"), this));
    m_result = new QLineEdit(this);
    m_result->setReadOnly(true);
    resultRow->addWidget(m_result, 1);
    layout->addLayout(resultRow);

    m_totals = new QCheckBox(tr("Add \"Totals\" line to view (e.g., for printing)"), this);
    m_totals->setChecked(true);
    // A read-only view writes nothing: the sum is still shown.
    if (m_view && m_view->isReadOnly()) {
        // Unticked as well as disabled, so the box does not promise an item that calculate will
        // not add.
        m_totals->setChecked(false);
        m_totals->setEnabled(false);
    }
    layout->addWidget(m_totals);
    auto *note = new QLabel(tr("(You may delete this item at any time)"), this);
    note->setStyleSheet(QStringLiteral("color: #666; margin-left: 20px; font-size: 7pt;"));
    layout->addWidget(note);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    m_calculate = new QPushButton(tr("C&alculate"), this);
    m_calculate->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(m_calculate);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Calculating does not close the dialog, so the scope or the columns can be changed and the
    // sum taken again.
    connect(m_calculate, &QPushButton::clicked, this, &DialogCalcSum::calculate);

    // Runs last because it adds entries to the three choosers, which must exist by then.
    fillFolders();
}

DialogCalcSum::~DialogCalcSum() = default;

void DialogCalcSum::fillFolders()
{
    m_folders.clear();
    if (!m_document)
        return;
    // Without a view this stays empty, and columnSumFolders has just the model to go by.
    QList<qint64> columns;
    if (m_view)
        for (const GridColumn &column : m_view->columns())
            columns.append(column.folderGid);
    m_folders = columnSumFolders(m_document->model(), columns);
    for (const LarkGid gid : std::as_const(m_folders)) {
        const QString name = m_document->model().folder(gid)->name;
        // Each name goes into all three choosers at the same position, so index 2 in any of them
        // means m_folders.at(2). Sorting or filtering one chooser on its own would make calculate
        // sum the wrong column.
        m_sum->addItem(name);
        m_multiplyA->addItem(name);
        m_multiplyB->addItem(name);
    }
}

// Returns the items in a meaningful order where there is a view to give one, because addTotalsItem
// later searches the list from its end.
QList<LarkGid> DialogCalcSum::scopeItems() const
{
    QList<LarkGid> items;
    if (!m_document)
        return items;
    const LarkModel &model = m_document->model();
    if (m_scopes[ItemsInFile]->isChecked()) {
        // An upper bound, since items at level 0 are left out below.
        items.reserve(model.items.size());
        for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
            if (it.value().lvl != 0)
                items.append(it.key());
        return items;
    }
    if (!m_view)
        return items;
    if (m_scopes[ItemsInView]->isChecked()) {
        items.reserve(m_view->rowCount());
        for (int row = 0; row < m_view->rowCount(); ++row)
            items.append(LarkGid(m_view->rowId(row)));
        return items;
    }
    // The selection is paired with row numbers so that sorting puts it in view order: items picked
    // in rows 7, 2 and 5 come out as 2, 5, 7.
    QList<std::pair<int, LarkGid>> ordered;
    for (const LarkRowId id : m_view->selectedItems())
        ordered.append({m_view->rowOf(id), LarkGid(id)});
    std::sort(ordered.begin(), ordered.end());
    for (const auto &entry : std::as_const(ordered))
        items.append(entry.second);
    // With nothing selected the current item stands in for the selection; an id of 0 means there
    // is no current item either, and the list stays empty.
    if (items.isEmpty() && m_view->currentItem() != 0)
        items.append(m_view->currentItem());
    return items;
}

void DialogCalcSum::calculate()
{
    if (!m_document || !m_document->isOpen())
        return;
    if (m_folders.isEmpty()) {
        m_result->setText(tr("No columns"));
        return;
    }
    const QList<LarkGid> items = scopeItems();
    if (items.isEmpty()) {
        m_result->setText(tr("No items"));
        return;
    }
    const LarkModel &model = m_document->model();
    // Stays 0 for a sum of products, which tells addTotalsItem that no single column owns the
    // result.
    LarkGid sumFolder = 0;
    QString result;
    if (m_typeGroup->checkedId() == SumOfProducts) {
        const int a = m_multiplyA->currentIndex();
        const int b = m_multiplyB->currentIndex();
        // currentIndex() is -1 when a chooser has no current entry, so the indexes are checked
        // before m_folders is read.
        if (a < 0 || a >= m_folders.size() || b < 0 || b >= m_folders.size())
            return;
        result = sumColumnProducts(model, items, m_folders.at(a), m_folders.at(b));
    } else {
        const int f = m_sum->currentIndex();
        if (f < 0 || f >= m_folders.size())
            return;
        sumFolder = m_folders.at(f);
        result = sumColumn(model, items, sumFolder);
    }
    m_result->setText(result);
    if (m_totals->isChecked() && m_totals->isEnabled())
        addTotalsItem(items, sumFolder, result);
}

// Relies on calculate having checked that the document exists and is open. It picks a folder, a
// text, a position and possibly a value column for the new item, then makes a single call to add
// it.
void DialogCalcSum::addTotalsItem(const QList<LarkGid> &items, LarkGid sumFolder, const QString &result)
{
    LarkGid home = 0;
    // The cast gives null for a missing view or one of another kind. The summed column is then
    // used instead, and for products home stays 0.
    if (auto *outline = qobject_cast<LarkOutlineView *>(m_view.data()))
        home = outline->primaryFolder();
    if (home == 0)
        home = sumFolder;
    QString viewName = m_view ? m_view->headerTitle() : QString();
    if (viewName.isEmpty())
        viewName = tr("the view");
    // Giving both values to one arg() call fills them in a single pass, so a view title that
    // itself contains %2 is left as it is.
    const QString text = tr("Sum of '%1' is %2.").arg(viewName, result);
    // The totals go right after the last item summed that holds anything,
    // not after the blank rows a view keeps to type into.
    LarkGid anchor = 0;
    // Walks backwards and stops at the first item with text: for items 11, 12 and 13 where 13 is
    // blank, the anchor is 12. If all are blank it stays 0.
    for (auto it = items.crbegin(); it != items.crend() && anchor == 0; ++it)
        if (const LarkNode *node = m_document->model().item(*it); node && !node->text.trimmed().isEmpty())
            anchor = *it;
    // Only a number column takes the total as its value; a date or a time
    // column would read it as a time of day.
    const LarkFolder *summed = sumFolder ? m_document->model().folder(sumFolder) : nullptr;
    const LarkGid valueFolder = summed && summed->type == LarkFolder::Number ? sumFolder : 0;
    // A return of 0 means that no item was added; the result field still shows the sum.
    if (addColumnSumTotalsItem(*m_document, anchor, text, home, valueFolder, result) == 0) {
        DialogMessage::warning(this, tr("Calculate Sum"), tr("Could not add the totals item. Nothing was changed."),
                               DialogMessage::Ok);
        return;
    }
    // The views show the new item from the edit's record of what it changed.
}
