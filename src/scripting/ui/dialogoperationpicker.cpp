#include "scripting/ui/dialogoperationpicker.h"

#include "scripting/builder/ruleoperationcatalog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

DialogOperationPicker::DialogOperationPicker(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Insert Operation"));
    setMinimumSize(520, 560);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(tr("Search operations"));
    m_search->setClearButtonEnabled(true);
    m_all = new QCheckBox(tr("All operations"), this);
    m_all->setObjectName(QStringLiteral("allOperations"));
    m_all->setToolTip(tr("Show advanced API operations"));

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("operations"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Operation"), tr("Description")});
    m_tree->setRootIsDecorated(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->setUniformRowHeights(true);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogOperationPicker::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogOperationPicker::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(m_search, 1);
    top->addWidget(m_all);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tree, 1);
    layout->addWidget(buttons);

    connect(m_search, &QLineEdit::textChanged, this, &DialogOperationPicker::refreshOperations);
    connect(m_all, &QCheckBox::toggled, this, &DialogOperationPicker::refreshOperations);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *row) { choose(row); });

    refreshOperations();
    m_search->setFocus();
}

DialogOperationPicker::~DialogOperationPicker() = default;

void DialogOperationPicker::refreshOperations()
{
    const QString search = m_search->text().trimmed();
    const bool all = m_all->isChecked();

    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    QHash<QString, QTreeWidgetItem *> groups;
    QList<QTreeWidgetItem *> topLevel;
    for (const RuleOperation &op : RuleOperationCatalog::entries()) {
        if (!all && !RuleOperationCatalog::isBasic(op.type))
            continue;
        const QString name = QString::fromUtf8(op.name);
        const QString group = RuleOperationCatalog::groupLabel(op.type);
        const QString description = QString::fromUtf8(op.description);
        if (!search.isEmpty() && !name.contains(search, Qt::CaseInsensitive)
            && !group.contains(search, Qt::CaseInsensitive)
            && !QString::fromUtf8(op.category).contains(search, Qt::CaseInsensitive)
            && !description.contains(search, Qt::CaseInsensitive))
            continue;
        QTreeWidgetItem *&groupRow = groups[group];
        if (!groupRow) {
            groupRow = new QTreeWidgetItem(QStringList{group});
            QFont bold = groupRow->font(0);
            bold.setBold(true);
            groupRow->setFont(0, bold);
            groupRow->setFlags(Qt::ItemIsEnabled);
            topLevel.append(groupRow);
        }
        auto *row = new QTreeWidgetItem(groupRow, QStringList{name, description});
        row->setData(0, Qt::UserRole, op.type);
    }
    m_tree->addTopLevelItems(topLevel);
    m_tree->expandAll();
    if (!topLevel.isEmpty())
        m_tree->setCurrentItem(topLevel.first()->child(0));
    m_tree->setUpdatesEnabled(true);
}

void DialogOperationPicker::choose(QTreeWidgetItem *row)
{
    if (!row)
        return;
    const QVariant type = row->data(0, Qt::UserRole);
    if (!type.isValid())
        return; // a group row
    m_selectedType = type.toInt();
    QDialog::accept();
}

void DialogOperationPicker::accept()
{
    choose(m_tree->currentItem());
}
