/*
 * Builds a small window of level buttons and passes each click on to a callback. The radio buttons
 * hold the only state: they are read when a level button is clicked, so changing them does nothing
 * until then. The window knows no view; the callback decides what the levels apply to.
 */
#include "items/ui/dialogshowlevels.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kButtonWidth = 29;
constexpr int kButtonHeight = 24;

} // namespace

DialogShowLevels::DialogShowLevels(QWidget *parent, ShowLevels showLevels)
    : QDialog(parent)
    , m_showLevels(std::move(showLevels))
{
    setObjectName(QStringLiteral("DialogShowLevels"));
    setWindowTitle(tr("Show Levels"));
    // Closing deletes the dialog, so a plain pointer to it must not be used afterwards. The
    // callback lives as long as the dialog, and what it refers to has to last that long too.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(6, 6, 6, 6);

    auto *forRow = new QHBoxLayout;
    forRow->addWidget(new QLabel(tr("For:"), this));
    m_all = new QRadioButton(tr("All"), this);
    m_all->setChecked(true);
    m_selected = new QRadioButton(tr("Selected"), this);
    forRow->addWidget(m_all);
    forRow->addWidget(m_selected);
    forRow->addStretch(1);
    layout->addLayout(forRow);
    // The buttons pass only whether "Selected" is checked, so this one acts as All.
    m_unselected = new QRadioButton(tr("Unselected Only"), this);
    layout->addWidget(m_unselected);
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QRadioButton *radio : {m_all, m_selected, m_unselected})
        group->addButton(radio);

    const auto levelButton = [this](const QString &text, int levels) {
        auto *button = new QPushButton(text, this);
        // The name for -1 is always levelAll, whatever the translated caption; the others are
        // level1 to level9.
        button->setObjectName(QStringLiteral("level%1").arg(levels < 0 ? QStringLiteral("All") : text));
        button->setAutoDefault(false);
        // "All" may need more room than a digit in some fonts and languages.
        button->setMinimumSize(kButtonWidth, kButtonHeight);
        button->setMaximumHeight(kButtonHeight);
        // A caption 15 pixels wide wants 25 and gets the standard 29; one 30 wide gets 40. Only
        // the button for -1 uses this width, so the digits stay equal.
        const int wanted = std::max(kButtonWidth, button->fontMetrics().horizontalAdvance(text) + 10);
        button->setFixedWidth(levels < 0 ? wanted : kButtonWidth);
        // The level is captured by value, since the parameter is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, levels] { clickLevel(levels); });
        return button;
    };
    auto *firstRow = new QHBoxLayout;
    for (int n = 1; n <= 5; ++n)
        firstRow->addWidget(levelButton(QString::number(n), n));
    firstRow->addStretch(1);
    layout->addLayout(firstRow);
    auto *secondRow = new QHBoxLayout;
    for (int n = 6; n <= 9; ++n)
        secondRow->addWidget(levelButton(QString::number(n), n));
    secondRow->addWidget(levelButton(tr("All"), -1));
    secondRow->addStretch(1);
    layout->addLayout(secondRow);

    // Measured only now, when both button rows are in the layout; the size is fixed from it.
    const QSize preferred = sizeHint();
    setFixedSize(preferred.width() + 5, preferred.height());
}

void DialogShowLevels::clickLevel(int levels)
{
    // Calling an empty std::function would throw, so a dialog made without a callback ignores
    // clicks.
    if (m_showLevels)
        m_showLevels(levels, m_selected->isChecked());
}
