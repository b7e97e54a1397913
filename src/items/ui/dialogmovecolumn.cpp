/*
 * Lets the user step a column number left and right, with OK and Cancel below. The dialog moves
 * nothing itself: the arrows only change m_position, which the caller reads afterwards.
 */
#include "items/ui/dialogmovecolumn.h"

#include "widgets/inputdialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogMoveColumn::DialogMoveColumn(int position, int columnCount, QWidget *parent)
    : QDialog(parent)
    , m_position(position)
    , m_count(columnCount)
{
    setWindowTitle(tr("Move Column"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);

    auto *arrows = new QHBoxLayout;
    m_left = new QPushButton(tr("← Left"), this);
    m_right = new QPushButton(tr("Right →"), this);
    for (QPushButton *b : {m_left, m_right}) {
        // Otherwise Enter, with an arrow focused, would press that arrow instead of the dialog's
        // default button.
        b->setAutoDefault(false);
        arrows->addWidget(b);
    }
    layout->addLayout(arrows);
    auto *hint = new QLabel(tr("To avoid this dialog, drag column headings with the mouse."), this);
    layout->addWidget(hint);
    layout->addStretch(1);

    addOkCancelButtons(this, layout);

    connect(m_left, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_right, &QPushButton::clicked, this, [this] { step(1); });
    updateButtons();
    // The usual size, grown where the system font needs more for a caption.
    setFixedSize(QSize(320, 140).expandedTo(layout->sizeHint()));
}

void DialogMoveColumn::step(int delta)
{
    const int next = m_position + delta;
    // With 4 view columns the position stays within 1 to 3: a step right from 3 gives 4 and is
    // dropped.
    if (next >= 1 && next <= m_count - 1)
        m_position = next;
    updateButtons();
}

void DialogMoveColumn::updateButtons()
{
    // With a single folder column (count 2, position 1) both arrows are off.
    m_left->setEnabled(m_position > 1);
    m_right->setEnabled(m_position < m_count - 1);
}
