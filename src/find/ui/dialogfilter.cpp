/*
 * Lets the user build a list of filter lines, each edited in a DialogFilterLine, and optionally
 * name the filter for a menu. workingLines holds the data and the list widget its descriptions,
 * with the same index in both, so each change has to be made to the two together. OK is enabled
 * while there is at least one line, and Modify and Delete while a row is current.
 */
#include "find/ui/dialogfilter.h"

#include "find/filterlines.h"
#include "find/ui/dialogfilterline.h"
#include "model/larkmodel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DialogFilter::DialogFilter(const LarkModel *model, QWidget *parent)
    : QDialog(parent)
    , model(model)
{
    setWindowTitle(tr("New Filter"));
    setMinimumSize(420, 320);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Filter criteria:")));

    auto *listRow = new QHBoxLayout;
    list = new QListWidget;
    list->setAlternatingRowColors(true);
    listRow->addWidget(list, 1);
    auto *side = new QVBoxLayout;
    addButton = new QPushButton(tr("Add &Line..."));
    modifyButton = new QPushButton(tr("&Modify..."));
    deleteButton = new QPushButton(tr("&Delete"));
    modifyButton->setEnabled(false);
    deleteButton->setEnabled(false);
    for (QPushButton *b : {addButton, modifyButton, deleteButton}) {
        // Push buttons in a dialog become the default when focused; turning that off keeps Enter
        // on OK.
        b->setAutoDefault(false);
        side->addWidget(b);
    }
    side->addStretch(1);
    listRow->addLayout(side);
    layout->addLayout(listRow, 1);

    auto *menuRow = new QHBoxLayout;
    addToMenu = new QCheckBox(tr("Add to &menu"));
    name = new QLineEdit;
    name->setPlaceholderText(tr("Filter name"));
    name->setEnabled(false);
    menuRow->addWidget(addToMenu);
    menuRow->addWidget(name, 1);
    layout->addLayout(menuRow);
    connect(addToMenu, &QCheckBox::toggled, name, &QLineEdit::setEnabled);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok = new QPushButton(tr("&OK"));
    ok->setDefault(true);
    ok->setEnabled(false);
    auto *cancel = new QPushButton(tr("&Cancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(addButton, &QPushButton::clicked, this, &DialogFilter::onAddLine);
    connect(modifyButton, &QPushButton::clicked, this, &DialogFilter::onModifyLine);
    connect(deleteButton, &QPushButton::clicked, this, &DialogFilter::onDeleteLine);
    connect(list, &QListWidget::currentRowChanged, this, &DialogFilter::onSelectionChanged);
    connect(list, &QListWidget::itemDoubleClicked, this, &DialogFilter::onModifyLine);
}

// A description needs a model, so without one a shared empty model, built on first use, takes its
// place.
QString DialogFilter::describeLine(const FilterLine &line, int row) const
{
    if (!model) {
        static const LarkModel empty;
        return describeFilterLine(empty, line, row);
    }
    return describeFilterLine(*model, line, row);
}

// A name typed before the box was unticked stays in the field but is not returned.
QString DialogFilter::menuName() const
{
    return addToMenu->isChecked() ? name->text() : QString();
}

void DialogFilter::describeAll()
{
    list->clear();
    for (int i = 0; i < workingLines.size(); ++i)
        list->addItem(describeLine(workingLines.at(i), i));
    ok->setEnabled(!workingLines.isEmpty());
    // Called directly, because the current row may be unchanged and the list then sends no signal.
    onSelectionChanged();
}

void DialogFilter::setLines(const QList<FilterLine> &lines)
{
    workingLines = lines;
    describeAll();
}

void DialogFilter::onAddLine()
{
    DialogFilterLine dialog(model, this);
    dialog.setConnectorVisible(!workingLines.isEmpty());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The first line has nothing before it to join, so its connector is set to FilterAnd whatever
    // the dialog returned.
    FilterLine line = dialog.line();
    if (workingLines.isEmpty())
        line.connector = FilterAnd;
    workingLines.append(line);
    const int row = int(workingLines.size()) - 1;
    list->addItem(describeLine(line, row));
    // Making the new row current also enables Modify and Delete through onSelectionChanged.
    list->setCurrentRow(row);
    ok->setEnabled(true);
}

void DialogFilter::onModifyLine()
{
    const int row = list->currentRow();
    // The row is -1 when nothing is current.
    if (row < 0 || row >= workingLines.size())
        return;
    DialogFilterLine dialog(model, this);
    // Row 0 is edited without a connector, as when it was added.
    dialog.setConnectorVisible(row > 0);
    dialog.setLine(workingLines.at(row));
    if (dialog.exec() != QDialog::Accepted)
        return;
    FilterLine line = dialog.line();
    if (row == 0)
        line.connector = FilterAnd;
    workingLines[row] = line;
    list->item(row)->setText(describeLine(line, row));
}

void DialogFilter::onDeleteLine()
{
    const int row = list->currentRow();
    if (row < 0 || row >= workingLines.size())
        return;
    workingLines.removeAt(row);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list->takeItem(row);
    // The rows after it move up, and the new first row carries no connector.
    for (int i = 0; i < workingLines.size(); ++i)
        list->item(i)->setText(describeLine(workingLines.at(i), i));
    // Deleting the last remaining line disables OK again.
    ok->setEnabled(!workingLines.isEmpty());
    onSelectionChanged();
}

void DialogFilter::onSelectionChanged()
{
    const bool has = list->currentRow() >= 0;
    modifyButton->setEnabled(has);
    deleteButton->setEnabled(has);
}
