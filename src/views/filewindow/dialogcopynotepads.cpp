/*
 * Builds a two-page wizard in one fixed-size dialog: a list of notepads, then an editable box for
 * the receiving file. showPage is the one place that changes the page, and it keeps the buttons in
 * step. The results are read from the widgets on demand, so they must be fetched while the dialog
 * still exists. Rows refer to positions in the name list given to the constructor.
 */
#include "views/filewindow/dialogcopynotepads.h"

#include "platform/dialogs/nativefiledialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

DialogCopyNotepads::DialogCopyNotepads(const QStringList &notepadNames, const QStringList &destinations,
                                       QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Copy Notepads"));
    setFixedSize(350, 280);
    auto *layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);

    auto *first = new QWidget(m_pages);
    auto *firstLayout = new QVBoxLayout(first);
    firstLayout->setContentsMargins(0, 0, 0, 0);
    firstLayout->addWidget(new QLabel(tr("Select notepad views to copy."), first));
    m_list = new QListWidget(first);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->addItems(notepadNames);
    // Making the first row current also selects it, so Next works at once; with no notepads
    // nothing is selected.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    firstLayout->addWidget(m_list, 1);
    m_copyItems = new QCheckBox(tr("Copy Items Also"), first);
    m_copyItems->setChecked(true);
    firstLayout->addWidget(m_copyItems);
    m_pages->addWidget(first);

    auto *second = new QWidget(m_pages);
    auto *secondLayout = new QVBoxLayout(second);
    secondLayout->setContentsMargins(0, 0, 0, 0);
    secondLayout->addWidget(new QLabel(tr("Select file to receive the copied notepad views."), second));
    secondLayout->addSpacing(8);
    m_destination = new QComboBox(second);
    m_destination->setEditable(true);
    // A typed path stays as typed: file names differ by letter case here, so it
    // is never completed into, or matched with, a recent file of another case.
    m_destination->setInsertPolicy(QComboBox::NoInsert);
    m_destination->setCompleter(nullptr);
    m_destination->addItems(destinations);
    // value(0) is an empty string when there are no destinations, so the box then starts blank.
    m_destination->setEditText(destinations.value(0));
    secondLayout->addWidget(m_destination);
    m_browse = new QPushButton(QIcon(QStringLiteral(":/img/fileopen.png")), tr("&."), second);
    m_browse->setFixedWidth(40);
    m_browse->setAutoDefault(false);
    secondLayout->addWidget(m_browse, 0, Qt::AlignRight);
    secondLayout->addStretch(1);
    m_pages->addWidget(second);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_back = new QPushButton(tr("< Back"), this);
    m_next = new QPushButton(tr("Next >"), this);
    m_finish = new QPushButton(tr("Finish"), this);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    for (QPushButton *b : {m_back, m_next, m_finish, cancel}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Return in the path
        // box would then press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(m_next, &QPushButton::clicked, this, [this] {
        // Finish appears on the second page, so this check also means that whoever presses it has
        // at least one notepad selected.
        if (!m_list->selectedItems().isEmpty())
            showPage(1);
    });
    connect(m_back, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(m_finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, &DialogCopyNotepads::onBrowse);
    showPage(0);
}

DialogCopyNotepads::~DialogCopyNotepads() = default;

void DialogCopyNotepads::showPage(int page)
{
    m_pages->setCurrentIndex(page);
    // Back stays in view but greyed on the first page, while Next and Finish take turns being
    // shown.
    m_back->setEnabled(page == 1);
    m_next->setVisible(page == 0);
    m_finish->setVisible(page == 1);
}

void DialogCopyNotepads::onBrowse()
{
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = chooseOpenFileName(
        this, tr("Select Destination File"), start,
        tr("Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)"));
    // An empty path leaves the text typed so far in place.
    if (!path.isEmpty())
        m_destination->setEditText(QDir::toNativeSeparators(path));
}

QList<int> DialogCopyNotepads::selectedNotepads() const
{
    QList<int> rows;
    for (const QListWidgetItem *item : m_list->selectedItems())
        rows.append(m_list->row(item));
    // selectedItems promises no row order: choosing row 3 and then row 1 may come back as 3, 1,
    // which the sort turns into 1, 3.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString DialogCopyNotepads::destination() const
{
    // Read from the line edit, so a typed path counts even when it is not among the box's items.
    // The result is empty when the field holds nothing but blanks.
    return m_destination->lineEdit()->text().trimmed();
}

bool DialogCopyNotepads::copyItems() const
{
    return m_copyItems->isChecked();
}
