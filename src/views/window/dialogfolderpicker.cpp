/*
 * Lets the user build an ordered list of folders by moving them from a tree to a list. The state
 * is pickedFolders: adding, removing and reordering change it first and then call
 * refreshSelectedList, which rebuilds the list and the tree's ticks from it. List row n therefore
 * stands for entry n of pickedFolders, which moveCurrent relies on. Code that changes
 * pickedFolders from outside must call refreshSelectedList too, or the display falls behind.
 */
#include "views/window/dialogfolderpicker.h"

#include "model/larkmodel.h"
#include "views/window/larkfoldertree.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

DialogFolderPicker::DialogFolderPicker(const LarkModel *model, const FolderPickerOptions &options, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
{
    setWindowTitle(options.title);
    setMinimumSize(options.minWidth, options.minHeight);
    mainLayout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    if (options.showName) {
        top->addWidget(new QLabel(options.nameLabel, this));
        nameEdit = new QLineEdit(this);
        nameEdit->setMinimumWidth(220);
        top->addWidget(nameEdit);
    }
    top->addStretch(1);
    auto *okColumn = new QVBoxLayout;
    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    for (QPushButton *b : {m_ok, m_cancel}) {
        b->setFixedWidth(80);
        okColumn->addWidget(b);
    }
    okColumn->addStretch(1);
    top->addLayout(okColumn);
    mainLayout->addLayout(top);

    if (!options.prompt.isEmpty()) {
        mainLayout->addSpacing(4);
        mainLayout->addWidget(new QLabel(options.prompt, this));
    }
    mainLayout->addSpacing(6);
    // Counts the layout items so far, so a caller's widgets land above the folder lists: 4 with a
    // prompt (top row, spacing, label, spacing), 2 without one.
    insertPosition = mainLayout->count();

    auto *row = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(options.availableLabel, this));
    m_tree = new LarkFolderTree(this);
    m_tree->setMinimumHeight(120);
    left->addWidget(m_tree, 1);

    auto *middle = new QVBoxLayout;
    middle->addSpacing(20);
    m_add = new QPushButton(tr("Add >>"), this);
    m_remove = new QPushButton(tr("<< Remove"), this);
    m_add->setFixedWidth(90);
    m_remove->setFixedWidth(90);
    // Push buttons in a dialog are auto-default; without this, Return with the focus on one of
    // these would press it instead of OK.
    m_add->setAutoDefault(false);
    m_remove->setAutoDefault(false);
    middle->addWidget(m_add);
    middle->addSpacing(4);
    middle->addWidget(m_remove);
    if (options.showReorder) {
        middle->addSpacing(18);
        middle->addWidget(new QLabel(tr("Reorder"), this), 0, Qt::AlignHCenter);
        auto *reorder = new QHBoxLayout;
        m_up = new QPushButton(QIcon(QStringLiteral(":/img/taskup.png")), tr("Up"), this);
        m_down = new QPushButton(QIcon(QStringLiteral(":/img/taskdown.png")), tr("Dn"), this);
        for (QPushButton *b : {m_up, m_down}) {
            b->setFixedWidth(44);
            b->setAutoDefault(false);
            reorder->addWidget(b);
        }
        middle->addLayout(reorder);
    }
    middle->addStretch(1);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(options.selectedLabel, this));
    m_list = new QListWidget(this);
    m_list->setMinimumHeight(120);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    right->addWidget(m_list, 1);

    row->addLayout(left, 1);
    row->addLayout(middle, 0);
    row->addLayout(right, 1);
    mainLayout->addLayout(row, 1);

    // The tree only shows and selects here; the picked folders carry a tick.
    m_tree->readOnly = true;
    m_tree->drawFrame = true;
    m_tree->markedAsChecks = true;
    m_tree->setModel(model);

    m_remove->setEnabled(false);
    if (options.viewOnly) {
        m_ok->setEnabled(false);
        m_cancel->setText(tr("&Close"));
        if (nameEdit)
            nameEdit->setReadOnly(true);
        m_add->setEnabled(false);
        m_add->hide();
        m_remove->setEnabled(false);
        m_remove->hide();
    }

    // Copied because the connection outlives the constructor, while options is a reference that
    // may not.
    const bool clickToAdd = options.clickToAdd;
    connect(m_tree, &LarkFolderTree::folderSelected, this, [this, clickToAdd](LarkGid gid) {
        if (clickToAdd)
            addFolder(gid);
    });
    // A double-click adds the whole tree selection, or the clicked folder when nothing is
    // selected. A folder that the selection signal has already added is dropped in addFolder.
    connect(m_tree, &LarkFolderTree::folderDoubleClicked, this, [this](LarkGid gid) {
        if (m_tree->selectedFolderGids().isEmpty())
            addFolder(gid);
        else
            addSelectedFolders();
    });
    connect(m_add, &QPushButton::clicked, this, &DialogFolderPicker::addSelectedFolders);
    connect(m_remove, &QPushButton::clicked, this, &DialogFolderPicker::removeSelected);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &DialogFolderPicker::removeSelected);
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int row) { m_remove->setEnabled(row >= 0); });
    // Up and Down are made together, so testing one covers both; without showReorder they stay
    // null.
    if (m_up) {
        connect(m_up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
        connect(m_down, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    }
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DialogFolderPicker::~DialogFolderPicker() = default;

void DialogFolderPicker::refreshSelectedList()
{
    m_list->clear();
    for (const LarkGid gid : std::as_const(pickedFolders)) {
        // A gid the model does not know, or a null model, still gets a row and shows as its
        // number, such as 42, so rows and pickedFolders stay in step.
        const LarkFolder *folder = m_model ? m_model->folder(gid) : nullptr;
        auto *item = new QListWidgetItem(folder ? folder->name : QString::number(gid), m_list);
        item->setData(Qt::UserRole, QVariant::fromValue<quint64>(gid));
    }
    m_tree->markedFolders = QSet<LarkGid>(pickedFolders.cbegin(), pickedFolders.cend());
    m_tree->update();
    m_ok->setEnabled(!pickedFolders.isEmpty());
}

// Gid 0 and repeats are refused, so a folder can come in by several routes and still appear once:
// adding 7 to [5, 7] changes nothing. New folders go to the end.
void DialogFolderPicker::addFolder(LarkGid gid)
{
    if (gid == 0 || pickedFolders.contains(gid))
        return;
    pickedFolders.append(gid);
    refreshSelectedList();
}

void DialogFolderPicker::addSelectedFolders()
{
    for (const LarkGid gid : m_tree->selectedFolderGids())
        addFolder(gid);
}

void DialogFolderPicker::removeSelected()
{
    for (const QListWidgetItem *item : m_list->selectedItems()) {
        const LarkGid gid = item->data(Qt::UserRole).value<quint64>();
        pickedFolders.removeOne(gid);
    }
    // Only after the loop: the refresh clears the list and deletes the items the loop is reading.
    refreshSelectedList();
    m_remove->setEnabled(m_list->currentRow() >= 0);
}

void DialogFolderPicker::moveCurrent(int step)
{
    const int row = m_list->currentRow();
    const int target = row + step;
    // With no current row, or at either end, nothing moves: row 0 with step -1 gives target -1.
    if (row < 0 || target < 0 || target >= pickedFolders.size())
        return;
    pickedFolders.swapItemsAt(row, target);
    refreshSelectedList();
    // The refresh dropped the current row, so it is set to the moved folder and a further click
    // moves the same one on. For [A, B, C] with row 2 and step -1, the list becomes [A, C, B] and
    // row 1 is current.
    m_list->setCurrentRow(target);
}
