/*
 * Finds text in a grid view and replaces it in the current item, in the view's items or in the
 * whole document. Both replace commands take the same path: prepareReplacement checks that changes
 * are allowed and ends an open cell edit, buildReplaceTarget turns the Match choice into a target,
 * and runReplacement hands the work to the replace functions and reports failure. That order must
 * stay, because the later steps use the view and document without checking them again. Finding
 * needs only the view.
 */
#include "find/ui/dialogfindreplace.h"

#include "find/replaceitems.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkrowid.h"
#include "widgets/dialogmessage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// NoInsert keeps Enter from adding the typed text to the drop-down list. The combo has no parent
// until the caller puts it in a layout.
QComboBox *findReplaceCombo()
{
    auto *combo = new QComboBox;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// The width a button needs to show its whole caption inside its frame.
int captionWidth(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle *style = button->style();
    // TextShowMnemonic leaves the marker out of the measure, so "&Find" is as wide as "Find".
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
        + style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
}

// With auto-default off, a focused Replace button does not take over Enter, which stays with the
// one button the constructor makes the default.
QPushButton *findReplaceButton(const QString &text)
{
    auto *button = new QPushButton(text);
    button->setAutoDefault(false);
    return button;
}

} // namespace

DialogFindReplace::DialogFindReplace(LarkGridCore *view, LarkDocument *document, QWidget *parent)
    : QDialog(parent)
    , view(view)
    , document(document)
{
    setWindowTitle(tr("Find and Replace"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    layout->addLayout(grid);

    findText = findReplaceCombo();
    if (view)
        findText->setEditText(view->lastFindText());
    replaceText = findReplaceCombo();
    findBtn = findReplaceButton(tr("&Find"));
    findBtn->setDefault(true);
    replaceBtn = findReplaceButton(tr("&Replace"));
    replaceAllBtn = findReplaceButton(tr("Repl &All"));
    // The three share one column at one width: 65 pixels, or wider where a
    // translation gives one of them a longer caption.
    int buttonWidth = 65;
    for (QPushButton *button : {findBtn, replaceBtn, replaceAllBtn})
        buttonWidth = std::max(buttonWidth, captionWidth(button));
    for (QPushButton *button : {findBtn, replaceBtn, replaceAllBtn})
        button->setFixedWidth(buttonWidth);
    grid->addWidget(new QLabel(tr("Find:")), 0, 0);
    grid->addWidget(findText, 0, 1, 1, 2);
    grid->addWidget(findBtn, 0, 3);
    grid->addWidget(new QLabel(tr("Replace:")), 1, 0);
    grid->addWidget(replaceText, 1, 1, 1, 2);
    grid->addWidget(replaceBtn, 1, 3);

    // All the radio buttons share the dialog as parent and would exclude one another. A group each
    // for scope and match keeps the two choices independent.
    auto *scope = new QButtonGroup(this);
    scopeCurrentView = new QRadioButton(tr("Current view"));
    scopeCurrentView->setChecked(true);
    scopeEntireFile = new QRadioButton(tr("Entire File"));
    scope->addButton(scopeCurrentView);
    scope->addButton(scopeEntireFile);
    grid->addWidget(new QLabel(tr("Scope:")), 2, 0);
    grid->addWidget(scopeCurrentView, 2, 1);
    grid->addWidget(scopeEntireFile, 2, 2);
    grid->addWidget(replaceAllBtn, 2, 3);

    auto *match = new QButtonGroup(this);
    matchItemText = new QRadioButton(tr("Item text"));
    matchItemText->setChecked(true);
    matchSelectedColumn = new QRadioButton(tr("Selected column"));
    // The doubled "&" shows as a single one instead of marking a shortcut key.
    matchItemTextAndColumns = new QRadioButton(tr("Item text && column values"));
    match->addButton(matchItemText);
    match->addButton(matchSelectedColumn);
    match->addButton(matchItemTextAndColumns);
    grid->addWidget(new QLabel(tr("Match:")), 3, 0);
    grid->addWidget(matchItemText, 3, 1);
    grid->addWidget(matchSelectedColumn, 3, 2);
    grid->addWidget(matchItemTextAndColumns, 4, 1, 1, 2);
    regularExpression = new QCheckBox(tr("Regular expression"));
    grid->addWidget(regularExpression, 5, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Find Items Matching Filter:")), 6, 0, 1, 2);
    auto *filter = new QComboBox;
    filter->addItem(tr("<none>"));
    grid->addWidget(filter, 6, 2, 1, 2);

    // 330 x 180 pixels, or what the controls need under a larger system font,
    // so that no caption is cut off.
    const QSize wanted = layout->sizeHint();
    setFixedSize(std::max(330, wanted.width()), std::max(180, wanted.height()));

    // A read-only view is searched, never changed.
    replaceBtn->setEnabled(canReplace());
    // Set once, when the dialog is built. The state may change while it is open, so
    // prepareReplacement asks canReplace again on each press.
    replaceAllBtn->setEnabled(canReplace());

    connect(findBtn, &QPushButton::clicked, this, &DialogFindReplace::doFind);
    connect(replaceBtn, &QPushButton::clicked, this, &DialogFindReplace::doReplace);
    connect(replaceAllBtn, &QPushButton::clicked, this, &DialogFindReplace::doReplaceAll);
}

// The view must show this very document's model; otherwise gids taken from the view's rows would
// be looked up in another model. The null checks come first because the later terms use both
// pointers.
bool DialogFindReplace::canReplace() const
{
    return view && !view->isReadOnly() && document && document->isOpen() && !document->isReadOnly()
        && view->model() == &document->model();
}

// Only the text and the pattern box count here; the Scope and Match choices steer replacements
// alone.
void DialogFindReplace::doFind()
{
    const QString text = findText->currentText();
    if (text.isEmpty() || !view)
        return;
    if (!view->findText(text, false, true, regularExpression->isChecked()))
        DialogMessage::information(this, tr("Find and Replace"), tr("Text not found."));
}

// Returns false only for an invalid pattern, after warning the user. The target is filled from
// scratch, so nothing is left over from an earlier use.
bool DialogFindReplace::buildReplaceTarget(const QString &find, ReplaceTarget &target)
{
    target = ReplaceTarget();
    if (regularExpression->isChecked()) {
        target.regex = true;
        // Compiled so that a runaway pattern gives up on a text instead of
        // freezing the program.
        target.pattern = LarkGridCore::guardedPattern(find, false);
        if (!target.pattern.isValid()) {
            DialogMessage::warning(this, tr("Find and Replace"), tr("Invalid regular expression."));
            return false;
        }
    }
    // "Item text && column values" sets both flags, "Item text" only itemText. "Selected column"
    // sets neither here and is resolved below.
    target.allColumns = matchItemTextAndColumns->isChecked();
    target.itemText = matchItemText->isChecked() || target.allColumns;
    if (matchSelectedColumn->isChecked() && view) {
        const int column = view->currentColumn();
        // The current column may be none or out of range. The target then names neither the item
        // text nor a folder.
        if (column >= 0 && column < view->columnCount()) {
            // A positive gid is a folder's column; the item column is told apart by its own
            // constant and means the item text.
            const qint64 folder = view->columns().at(column).folderGid;
            if (folder > 0)
                target.folderGid = LarkGid(folder);
            else if (folder == GridColumn::ItemColumn)
                target.itemText = true;
        }
    }
    return true;
}

// A folder shown in two columns is listed once, at its first place, so its values are not handed
// over twice.
QList<LarkGid> DialogFindReplace::columnFolders() const
{
    QList<LarkGid> folders;
    if (!view)
        return folders;
    for (const GridColumn &column : view->columns())
        if (column.isFolderColumn() && !folders.contains(LarkGid(column.folderGid)))
            folders.append(LarkGid(column.folderGid));
    return folders;
}

// Needs a non-null view and document, which prepareReplacement has established. With wholeFile
// set, items is ignored and may be empty. count may be null; it is written only on success, so
// after a failure the caller's number is unchanged.
bool DialogFindReplace::runReplacement(const QList<LarkGid> &items, const ReplaceTarget &target, const QString &find,
                                       const QString &replacement, int *count, bool wholeFile)
{
    // The whole file is read where it lies; only the items that hold a match
    // are handed to the edit.
    const ReplaceOutcome outcome =
        wholeFile ? replaceInDocument(*document, target, find, replacement, columnFolders())
                  : replaceInItems(*document, items, target, find, replacement, columnFolders());
    if (!outcome.ok) {
        DialogMessage::warning(this, tr("Find and Replace"), tr("Could not replace the text. Nothing was changed."));
        return false;
    }
    // The view is repainted only if something was replaced.
    if (outcome.count > 0)
        view->update();
    if (count)
        *count = outcome.count;
    return true;
}

// Both texts are filled in even when the result is false. An empty replacement is allowed, while
// an empty search text is not.
bool DialogFindReplace::prepareReplacement(QString &find, QString &replacement)
{
    find = findText->currentText();
    replacement = replaceText->currentText();
    if (find.isEmpty() || !canReplace())
        return false;
    // Comes after the canReplace check, so a refused replacement leaves the cell edit open, and
    // before any item is read, so the replacement works on the text just typed. The callback is
    // optional.
    if (commitOpenEditor)
        commitOpenEditor();
    return view->model() != nullptr;
}

// Replaces in the current item, then moves to the next match, so repeated presses step through the
// view. With no current item the first press only finds; the second replaces there and moves on.
void DialogFindReplace::doReplace()
{
    QString find;
    QString replacement;
    if (!prepareReplacement(find, replacement))
        return;
    const LarkGid current = view->currentItem();
    if (current == 0) {
        doFind();
        return;
    }
    // The current row may carry an id that is no item of the model; nothing is replaced then and
    // the search does not move.
    if (!document->model().item(current))
        return;
    ReplaceTarget target;
    if (!buildReplaceTarget(find, target))
        return;
    // Null for the count: a single replacement reports no number. On failure the search stays
    // where it is.
    if (!runReplacement({current}, target, find, replacement, nullptr))
        return;
    doFind();
}

void DialogFindReplace::doReplaceAll()
{
    QString find;
    QString replacement;
    if (!prepareReplacement(find, replacement))
        return;
    ReplaceTarget target;
    if (!buildReplaceTarget(find, target))
        return;
    // Stays empty for the whole file, where the replacement goes through the document itself.
    QList<LarkGid> items;
    const bool wholeFile = scopeEntireFile->isChecked();
    if (!wholeFile) {
        // A view may show an item on more than one row; it is replaced in once.
        QSet<LarkGid> seen;
        for (int row = 0; row < view->rowCount(); ++row) {
            const LarkRowId id = view->rowId(row);
            // Rows without an item, with id 0 or a sentinel id, are passed over. Row ids 5, 0, 7,
            // 5 give the items 5 and 7, in row order; the set only makes the duplicate check fast.
            if (id == 0 || isSentinelRowId(id) || seen.contains(LarkGid(id)))
                continue;
            seen.insert(LarkGid(id));
            items.append(LarkGid(id));
        }
    }
    int count = 0;
    if (!runReplacement(items, target, find, replacement, &count, wholeFile))
        return;
    // Reached only on success, and shown for a count of 0 too, so the user learns that nothing
    // matched.
    DialogMessage::information(this, tr("Find and Replace"), tr("Replaced %1 occurrence(s).").arg(count));
}
