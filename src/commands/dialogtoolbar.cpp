/*
 * Builds a modal-style form for the toolbar settings and hands the choices back as values. The
 * constructor fills the controls from the caller's current settings, and the getters read the
 * widgets live, so no copy of the state is kept. OK and Cancel simply end the dialog with accept
 * or reject. Nothing here touches the toolbar, so the caller checks the result, then reads the
 * getters while the dialog object still exists.
 */
#include "commands/dialogtoolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DialogToolbar::DialogToolbar(bool largeButtons, ToolbarAlignment alignment, int rowCount, bool viewRows,
                             QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Toolbar"));
    setFixedSize(380, 220);
    auto *layout = new QVBoxLayout(this);

    auto *rowsLine = new QHBoxLayout;
    auto *rowsLabel = new QLabel(tr("Toolbar &Rows:"), this);
    m_rows = new QComboBox(this);
    m_rows->setObjectName(QStringLiteral("toolbarRows"));
    m_rows->addItem(tr("No Toolbar"), 0);
    m_rows->addItem(tr("1 Row"), 1);
    m_rows->addItem(tr("2 Rows"), 2);
    m_rows->addItem(tr("3 Rows"), 3);
    m_rows->addItem(tr("4 Rows"), 4);
    // Index and row count coincide here because the list starts at 0 rows. The clamp keeps an
    // out-of-range count on a real entry: 7 selects "4 Rows", -1 selects "No Toolbar".
    m_rows->setCurrentIndex(qBound(0, rowCount, 4));
    rowsLabel->setBuddy(m_rows);
    auto *viewLabel = new QLabel(tr("&View Rows:"), this);
    m_viewRows = new QComboBox(this);
    m_viewRows->setObjectName(QStringLiteral("viewRows"));
    m_viewRows->addItem(tr("1 Row"), 1);
    m_viewRows->addItem(tr("2 Rows"), 2);
    m_viewRows->addItem(tr("3 Rows"), 3);
    // This list starts at one row, so the index is the count less one: 2 gives index 1, "2 Rows".
    // A count of 0 clamps to index 0, and 4 clamps to index 2.
    m_viewRows->setCurrentIndex(qBound(0, rowCount - 1, 2));
    viewLabel->setBuddy(m_viewRows);
    // Shown for the document windows' rows; nothing reads the choice yet.
    viewLabel->setEnabled(viewRows);
    m_viewRows->setEnabled(viewRows);
    rowsLine->addWidget(rowsLabel);
    rowsLine->addWidget(m_rows);
    rowsLine->addSpacing(16);
    rowsLine->addWidget(viewLabel);
    rowsLine->addWidget(m_viewRows);
    rowsLine->addStretch();
    layout->addLayout(rowsLine);

    m_large = new QCheckBox(tr("&Show large buttons with captions"), this);
    m_large->setChecked(largeButtons);
    layout->addWidget(m_large);

    auto *group = new QGroupBox(tr("Align Toolbar"), this);
    auto *groupLayout = new QHBoxLayout(group);
    // Radio buttons sharing a parent exclude each other, so the group box as parent keeps one
    // choice at a time.
    m_left = new QRadioButton(tr("&Left"), group);
    m_center = new QRadioButton(tr("C&enter"), group);
    m_right = new QRadioButton(tr("R&ight"), group);
    groupLayout->addWidget(m_left);
    groupLayout->addWidget(m_center);
    groupLayout->addWidget(m_right);
    if (alignment == ToolbarAlignment::Left)
        m_left->setChecked(true);
    else if (alignment == ToolbarAlignment::Right)
        m_right->setChecked(true);
    else
        m_center->setChecked(true);
    layout->addWidget(group);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

int DialogToolbar::rowCount() const
{
    // Reads the number stored with the entry, not its index or its translated text.
    return m_rows->currentData().toInt();
}

bool DialogToolbar::largeButtons() const
{
    return m_large->isChecked();
}

ToolbarAlignment DialogToolbar::alignment() const
{
    if (m_left->isChecked())
        return ToolbarAlignment::Left;
    if (m_right->isChecked())
        return ToolbarAlignment::Right;
    // Center is also the answer when neither of the other two is checked.
    return ToolbarAlignment::Center;
}
