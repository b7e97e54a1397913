/*
 * Searches a grid view for the typed text, marks the text on request and folds its options in and
 * out. Each search reads the text and options afresh and hands them to the view, which does the
 * matching and supplies the last search text when the dialog is built. The height is fixed both
 * folded and unfolded, so every toggle has to work it out and pin it again. With a null view the
 * dialog still opens but searches nothing.
 */
#include "find/ui/dialogfind.h"

#include "views/grid/larkgridcore.h"
#include "widgets/dialogmessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFindMinimumCollapsedHeight = 40;
// Serves both as the layout's margin and in the size sums, which must agree.
constexpr int kFindMargin = 6;

} // namespace

DialogFind::DialogFind(LarkGridCore *view, QWidget *parent)
    : QDialog(parent)
    , view(view)
{
    setWindowTitle(tr("Find"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(kFindMargin, kFindMargin, kFindMargin, kFindMargin);

    auto *firstRow = new QHBoxLayout;
    searchText = new QComboBox;
    searchText->setEditable(true);
    searchText->setInsertPolicy(QComboBox::NoInsert);
    searchText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (view)
        searchText->setEditText(view->lastFindText());
    moreButton = new QPushButton(QStringLiteral(">>"));
    moreButton->setFixedWidth(28);
    // Otherwise Enter would press this button instead of Find while it has the focus.
    moreButton->setAutoDefault(false);
    findButton = new QPushButton(tr("&Find"));
    findButton->setFixedWidth(55);
    findButton->setDefault(true);
    // The handler that follows typing is connected further down, so the state for the text filled
    // in above is set here.
    findButton->setEnabled(!searchText->currentText().isEmpty());
    firstRow->addWidget(searchText, 1);
    firstRow->addWidget(moreButton);
    firstRow->addWidget(findButton);
    layout->addLayout(firstRow);

    optionsPanel = new QWidget;
    auto *grid = new QGridLayout(optionsPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(1, 130);
    // Only the options a search honours are offered: the text is matched in
    // the items of this view, with or without case and as a pattern, and may
    // be marked where it stands.
    matchCase = new QCheckBox(tr("Match case"));
    grid->addWidget(matchCase, 0, 1);
    regularExpression = new QCheckBox(tr("Regular expression"));
    grid->addWidget(regularExpression, 1, 1);
    highlight = new QCheckBox(tr("Highlight search string"));
    grid->addWidget(highlight, 2, 1, 1, 2);
    layout->addWidget(optionsPanel);
    // 310 pixels, or what the options need under a larger system font, so
    // that no caption is cut off when they unfold.
    setFixedWidth(std::max(310, optionsPanel->sizeHint().width() + 2 * kFindMargin));
    optionsPanel->hide();
    setFixedHeight(collapsedHeight());

    connect(searchText, &QComboBox::editTextChanged, this,
            [this](const QString &text) { findButton->setEnabled(!text.isEmpty()); });
    connect(moreButton, &QPushButton::clicked, this, &DialogFind::toggleMoreOptions);
    connect(findButton, &QPushButton::clicked, this, &DialogFind::doFind);
    connect(highlight, &QCheckBox::toggled, this, &DialogFind::onHighlightToggled);
}

int DialogFind::collapsedHeight() const
{
    // A larger system font makes the first row taller than the usual 40 pixels.
    const int row = std::max({searchText->sizeHint().height(), moreButton->sizeHint().height(),
                              findButton->sizeHint().height()});
    // A row of 24 pixels needs 36, so 40 holds; a row of 34 gives 46.
    return std::max(kFindMinimumCollapsedHeight, row + 2 * kFindMargin);
}

void DialogFind::toggleMoreOptions()
{
    expanded = !expanded;
    optionsPanel->setVisible(expanded);
    moreButton->setText(expanded ? QStringLiteral("<<") : QStringLiteral(">>"));
    // setFixedHeight pinned both limits. They are lifted so that the old height does not bind
    // while the layout is worked out anew.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    if (expanded) {
        // The layout is recalculated first so that sizeHint counts the panel just shown. A hint of
        // 112 gives a height of 102, and the folded height is the lower bound.
        layout()->activate();
        setFixedHeight(std::max(collapsedHeight(), sizeHint().height() - 10));
    } else {
        setFixedHeight(collapsedHeight());
    }
}

void DialogFind::doFind()
{
    const QString text = searchText->currentText();
    if (text.isEmpty() || !view)
        return;
    const bool caseSensitive = matchCase->isChecked();
    const bool regex = regularExpression->isChecked();
    if (!view->findText(text, caseSensitive, true, regex))
        DialogMessage::information(this, tr("Find"), tr("Text not found."));
    // The marks follow the check box whether or not a match was found. The case and pattern flags
    // stand in the opposite order in findText; both are bool, so a swap would compile.
    if (highlight->isChecked())
        view->setSearchHighlight(text, regex, caseSensitive);
    else
        view->clearSearchHighlight();
}

// Marks or clears at once, without moving to a match; checking the box with no text clears. Typing
// or changing another option does not refresh the marks, but the next Find does.
void DialogFind::onHighlightToggled(bool on)
{
    if (!view)
        return;
    const QString text = searchText->currentText();
    if (on && !text.isEmpty())
        view->setSearchHighlight(text, regularExpression->isChecked(), matchCase->isChecked());
    else
        view->clearSearchHighlight();
}
