/*
 * Shows a rule as a numbered list of steps and edits one step at a time, with the Lua kept in
 * view. m_steps holds the rule and m_current the index of the step whose page is loaded; list,
 * page and preview are filled from these two. The static Pages table describes the parameter
 * pages: buildPages turns it into widgets once, loadStepEditors copies a step into them and
 * storeStepEditors copies them back. Changes to the list set m_current first, then recompute
 * depths, refill the list and refresh the preview. m_loading and m_refilling mute the signals that
 * such filling sets off.
 */
#include "scripting/ui/dialogrulebuilder.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "scripting/builder/ruleluagenerator.h"
#include "scripting/builder/ruleluareader.h"
#include "scripting/builder/ruleoperationcatalog.h"
#include "scripting/builder/ruleparameterlayout.h"
#include "scripting/builder/rulestepdisplay.h"
#include "scripting/ui/dialogoperationpicker.h"
#include "scripting/ui/luasyntaxhighlighter.h"
#include "widgets/dialogmessage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// The value decides the widget class, and loading and storing cast by it without a check: Line and
// Offset are QLineEdit, the other four QComboBox. A new value needs a case in buildPages,
// loadStepEditors and storeStepEditors alike.
enum class Editor { Line, Folder, Operator, Which, Weekday, Offset };
// How a text row is stored: as typed, trimmed, or trimmed when the
// operation's layout says so.
enum class Trim { AsTyped, Always, ByLayout };

// One labelled editor of a page and the step field it is tied to. An Operator row names a field
// too, but it is loaded from and stored into condOp, so its field has no effect on the step.
struct FormRow
{
    const char *label;
    Editor editor;
    RuleField field;
    Trim trim = Trim::AsTyped;
    const char *placeholder = nullptr;
};

// Only the first count entries of rows are filled in; the rest are zeroed, with a null label, so
// loops over a page run to count and not to the array's size.
struct PageForm
{
    const char *name; // names the page's editors for lookups: "<name>.<row>"
    std::array<FormRow, RuleParamMaxRows> rows;
    int count;
};

// Only marks the text for translation, under the class's own context. The tables keep the source
// strings, and tr() looks them up when buildPages runs, after static initialisation.
#define TR(text) QT_TRANSLATE_NOOP("DialogRuleBuilder", text)

using F = RuleField;
using E = Editor;

// The rows of each page, by RuleParamPage.
const PageForm Pages[RuleParamPageCount] = {
    {"comment", {{{TR("Comment:"), E::Line, F::Extra}}}, 1},
    {"condition",
     {{{TR("Folder:"), E::Folder, F::Folder}, {TR("Condition:"), E::Operator, F::Value}, {TR("Value:"), E::Line, F::Value}}},
     3},
    {"folderValue", {{{TR("Folder:"), E::Folder, F::Folder}, {TR("Value:"), E::Line, F::Value}}}, 2},
    {"text", {{{TR("Text:"), E::Line, F::Value}}}, 1},
    {"value", {{{TR("Value:"), E::Line, F::Value}}}, 1},
    {"aggregate", {{{TR("Source folder:"), E::Folder, F::Folder}, {TR("Store in:"), E::Folder, F::TargetFolder}}}, 2},
    {"none", {}, 0},
    {"folder", {{{TR("Folder:"), E::Folder, F::Folder}}}, 1},
    {"match", {{{TR("Match value:"), E::Line, F::Value}}}, 1},
    {"variable",
     {{{TR("Variable:"), E::Line, F::Variable, Trim::Always, TR("e.g. myVar")},
       {TR("Value / Expression:"), E::Line, F::Value, Trim::ByLayout}}},
     2},
    {"message",
     {{{TR("Message / Prompt:"), E::Line, F::Value},
       {TR("Store result in:"), E::Line, F::Variable, Trim::Always, TR("e.g. result")}}},
     2},
    {"sourceAndStore", {{{TR("Source folder:"), E::Folder, F::Folder}, {TR("Store in:"), E::Folder, F::TargetFolder}}}, 2},
    {"twoFolders",
     {{{TR("First folder:"), E::Folder, F::Folder},
       {TR("Second folder:"), E::Folder, F::Extra},
       {TR("Separator:"), E::Line, F::Value, Trim::AsTyped, TR("e.g. ' ' or ', '")},
       {TR("Store in:"), E::Folder, F::TargetFolder}}},
     4},
    {"addDays",
     {{{TR("Date folder:"), E::Folder, F::Folder},
       {TR("Days to add:"), E::Line, F::Value, Trim::AsTyped, TR("e.g. 7 or -30")},
       {TR("Store in:"), E::Folder, F::TargetFolder}}},
     3},
    {"monthWeekday",
     {{{TR("Month from:"), E::Folder, F::Folder},
       {TR("Which:"), E::Which, F::Value},
       {TR("Weekday:"), E::Weekday, F::Extra},
       {TR("Offset days:"), E::Offset, F::Variable, Trim::Always, TR("0, 3, or -2")},
       {TR("Store in:"), E::Folder, F::TargetFolder}}},
     5},
    {"itemText", {{{TR("Item text:"), E::Line, F::Value}}}, 1},
    {"lookup",
     {{{TR("Search folder:"), E::Folder, F::Folder},
       {TR("Match value:"), E::Line, F::Value, Trim::ByLayout},
       {TR("Store GID in:"), E::Line, F::Variable, Trim::Always, TR("e.g. foundItem")}}},
     3},
    {"key",
     {{{TR("Key:"), E::Line, F::Variable, Trim::Always, TR("e.g. myKey")},
       {TR("Value:"), E::Line, F::Value},
       {TR("Store in:"), E::Line, F::Folder, Trim::Always, TR("e.g. result")}}},
     3},
};

// Labels and codes pair up by index, so both arrays change together. The step stores the code:
// "Third" becomes "3" and "Last", at index 5, becomes "-1".
const char *const WhichLabels[] = {TR("First"), TR("Second"), TR("Third"), TR("Fourth"), TR("Fifth"), TR("Last")};
const char *const WhichCodes[] = {"1", "2", "3", "4", "5", "-1"};
// The stored code is the index plus one, so Monday is "1" and Sunday "7"; changing the order would
// change what stored codes mean.
const char *const WeekdayLabels[] = {TR("Monday"), TR("Tuesday"), TR("Wednesday"), TR("Thursday"),
                                     TR("Friday"), TR("Saturday"), TR("Sunday")};

#undef TR

// Entries of a folder choice that no document folder stands behind: the
// names of steps that name a folder the document does not have.
constexpr int ExtraEntryRole = Qt::UserRole + 1;

QFont previewFont()
{
    QFont font(QStringLiteral("Consolas"), 9);
    font.setStyleHint(QFont::Monospace);
    // QFontInfo describes the font the system really matched, not the one asked for, so this
    // catches a missing Consolas that was replaced by a proportional font.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(9);
    }
    return font;
}

// Selects the entry whose data is the code. An empty code counts as "1", and a code the list does
// not have falls back to the first entry; a row that is not shown is loaded with an empty text and
// so lands on the first entry too.
void selectCode(QComboBox *choice, const QString &code)
{
    const int index = choice->findData(code.isEmpty() ? QStringLiteral("1") : code);
    choice->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

// The widgets built from one PageForm. The pointers do not own anything: the widgets belong to
// their Qt parents. editors uses the same row index as PageForm::rows and stays null past the
// form's count.
struct DialogRuleBuilder::Page
{
    RuleParamPage kind;
    QWidget *widget = nullptr;
    QFormLayout *form = nullptr;
    std::array<QWidget *, RuleParamMaxRows> editors{};
};

DialogRuleBuilder::DialogRuleBuilder(const LarkModel *model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
{
    setWindowTitle(tr("Rule Builder"));
    setMinimumSize(640, 560);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("steps"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Step"), tr("Operation")});
    m_list->setRootIsDecorated(false);
    m_list->setIndentation(0);
    m_list->setAlternatingRowColors(true);
    m_list->setUniformRowHeights(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);

    m_insert = new QPushButton(tr("&Insert..."), this);
    m_insert->setObjectName(QStringLiteral("insert"));
    m_delete = new QPushButton(tr("&Delete"), this);
    m_delete->setObjectName(QStringLiteral("delete"));
    m_moveUp = new QPushButton(QIcon(QStringLiteral(":/img/taskup.png")), tr("Move &Up"), this);
    m_moveUp->setObjectName(QStringLiteral("moveUp"));
    m_moveDown = new QPushButton(QIcon(QStringLiteral(":/img/taskdown.png")), tr("Move &Down"), this);
    m_moveDown->setObjectName(QStringLiteral("moveDown"));
    // Push buttons in a QDialog are auto-default unless told otherwise; turning that off keeps
    // Enter in a parameter line from pressing one of these.
    for (QPushButton *button : {m_insert, m_delete, m_moveUp, m_moveDown})
        button->setAutoDefault(false);

    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(m_insert);
    buttonColumn->addWidget(m_delete);
    buttonColumn->addSpacing(8);
    buttonColumn->addWidget(m_moveUp);
    buttonColumn->addWidget(m_moveDown);
    buttonColumn->addStretch();

    auto *upper = new QWidget(this);
    auto *upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(m_list, 1);
    upperLayout->addLayout(buttonColumn);

    m_title = new QLabel(tr("(select a step)"), this);
    m_title->setObjectName(QStringLiteral("stepTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // Needs m_pages, which becomes the parent of the page widgets. m_preview does not exist yet,
    // so no edit may reach refreshPreview during this call; m_current is still -1, which makes
    // onParamChanged return early.
    buildPages();

    auto *previewBox = new QGroupBox(tr("Live Lua Preview"), this);
    m_preview = new QPlainTextEdit(previewBox);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setFont(previewFont());
    m_preview->setMinimumHeight(150);
    new LuaSyntaxHighlighter(m_preview->document());
    auto *previewLayout = new QVBoxLayout(previewBox);
    previewLayout->addWidget(m_preview);

    auto *lower = new QWidget(this);
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(m_title);
    lowerLayout->addWidget(m_pages);
    lowerLayout->addWidget(previewBox, 1);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK has nothing left to collect: onParamChanged has already written each edit into m_steps,
    // which the opener turns into Lua after exec() returns.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);

    connect(m_insert, &QPushButton::clicked, this, &DialogRuleBuilder::onInsert);
    connect(m_delete, &QPushButton::clicked, this, &DialogRuleBuilder::onDelete);
    connect(m_moveUp, &QPushButton::clicked, this, &DialogRuleBuilder::onMoveUp);
    connect(m_moveDown, &QPushButton::clicked, this, &DialogRuleBuilder::onMoveDown);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &DialogRuleBuilder::onSelectionChanged);

    // The stack index can be used as a RuleParamPage because buildPages adds the pages in that
    // order.
    m_pages->setCurrentIndex(int(RuleParamPage::None));
    refreshPreview();
    updateButtons();
}

// Defined here because the header only declares Page, and destroying the unique_ptr elements of
// m_pageRows needs the complete type.
DialogRuleBuilder::~DialogRuleBuilder() = default;

// Creates the widgets of every page once; steps that use the same page share its editors. The loop
// index is at once the RuleParamPage value, the position in m_pageRows and the index in the stack,
// so the three must stay in step.
void DialogRuleBuilder::buildPages()
{
    m_pageRows.resize(RuleParamPageCount);
    for (int p = 0; p < RuleParamPageCount; ++p) {
        const PageForm &form = Pages[p];
        auto page = std::make_unique<Page>();
        page->kind = RuleParamPage(p);
        page->widget = new QWidget(m_pages);
        page->widget->setObjectName(QString::fromLatin1(form.name));
        page->form = new QFormLayout(page->widget);
        page->form->setContentsMargins(0, 0, 0, 0);
        if (form.count == 0)
            page->form->addRow(new QLabel(tr("(no parameters)"), page->widget));
        for (int r = 0; r < form.count; ++r) {
            const FormRow &row = form.rows[size_t(r)];
            QWidget *editor = nullptr;
            switch (row.editor) {
            case Editor::Line:
            case Editor::Offset: {
                auto *line = new QLineEdit(page->widget);
                if (row.placeholder)
                    line->setPlaceholderText(tr(row.placeholder));
                connect(line, &QLineEdit::textChanged, this, &DialogRuleBuilder::onParamChanged);
                editor = line;
                break;
            }
            case Editor::Folder:
                editor = newFolderChoice(page->widget);
                break;
            case Editor::Operator: {
                auto *choice = new QComboBox(page->widget);
                // The entries carry no data: the list index itself is stored as condOp, so the
                // labels must be added in operator order, from 0 upwards.
                for (int op = 0; op < RuleConditionOperatorCount; ++op)
                    choice->addItem(conditionOperatorLabel(op));
                // Connected after the list is filled, because the first item added to an empty
                // combo box makes it current and emits this signal.
                connect(choice, &QComboBox::currentIndexChanged, this, &DialogRuleBuilder::onParamChanged);
                editor = choice;
                break;
            }
            case Editor::Which:
            case Editor::Weekday: {
                auto *choice = new QComboBox(page->widget);
                if (row.editor == Editor::Which) {
                    for (size_t i = 0; i < std::size(WhichLabels); ++i)
                        choice->addItem(tr(WhichLabels[i]), QString::fromLatin1(WhichCodes[i]));
                } else {
                    for (size_t i = 0; i < std::size(WeekdayLabels); ++i)
                        choice->addItem(tr(WeekdayLabels[i]), QString::number(i + 1));
                }
                connect(choice, &QComboBox::currentIndexChanged, this, &DialogRuleBuilder::onParamChanged);
                editor = choice;
                break;
            }
            }
            // Rows count from 0, so the "Store GID in:" line of the lookup page is named
            // "lookup.2". Inserting a row shifts the names of those below it.
            editor->setObjectName(QStringLiteral("%1.%2").arg(QLatin1String(form.name)).arg(r));
            page->form->addRow(tr(row.label), editor);
            page->editors[size_t(r)] = editor;
        }
        m_pages->addWidget(page->widget);
        m_pageRows[size_t(p)] = std::move(page);
    }
}

// Makes a folder editor for one page row. With a model it is a fixed list of the non-system
// folders, otherwise a free text line; loadFolderChoice tells the two apart by isEditable().
QComboBox *DialogRuleBuilder::newFolderChoice(QWidget *parent)
{
    auto *choice = new QComboBox(parent);
    if (m_model) {
        for (LarkGid gid : m_model->foldersInOutlineOrder()) {
            const LarkFolder *folder = m_model->folder(gid);
            if (!folder || folder->system)
                continue;
            // Two spaces per level: a folder at depth 2 is shown with four spaces before its name.
            // Loading and storing trim the text, so the indentation never gets into a step.
            choice->addItem(QString(2 * m_model->folderDepth(gid), QLatin1Char(' ')) + folder->name, gid);
        }
    } else {
        // Nothing lists folders here: the user types the name, and the
        // step's own name is shown and kept.
        choice->setEditable(true);
        connect(choice, &QComboBox::editTextChanged, this, &DialogRuleBuilder::onParamChanged);
    }
    connect(choice, &QComboBox::currentIndexChanged, this, &DialogRuleBuilder::onParamChanged);
    m_folderChoices.append(choice);
    return choice;
}

// Makes the choice show a stored folder name. Folders are matched by name and not by gid, so among
// folders of the same name the first in outline order is selected. The changes made here emit
// signals, which is why loadStepEditors calls it with m_loading set.
void DialogRuleBuilder::loadFolderChoice(QComboBox *choice, const QString &name)
{
    if (choice->isEditable()) {
        choice->setEditText(name);
        return;
    }
    // The entry another step's unknown name left behind goes again.
    for (int i = choice->count() - 1; i >= 0; --i)
        if (choice->itemData(i, ExtraEntryRole).toBool())
            choice->removeItem(i);
    // An empty name selects the first folder, or nothing when the list is empty. This gives a
    // newly inserted step its default folder.
    if (name.isEmpty()) {
        choice->setCurrentIndex(choice->count() ? 0 : -1);
        return;
    }
    for (int i = 0; i < choice->count(); ++i) {
        if (choice->itemText(i).trimmed() == name) {
            choice->setCurrentIndex(i);
            return;
        }
    }
    // A folder the document does not have (renamed, deleted, or named by
    // hand): offered as it is, so that storing the step keeps it.
    choice->addItem(name);
    // The mark lets the next load remove this entry again; without it, names that only one step
    // uses would pile up in the list shared by all steps of the page.
    choice->setItemData(choice->count() - 1, true, ExtraEntryRole);
    choice->setCurrentIndex(choice->count() - 1);
}

QString DialogRuleBuilder::storedFolderChoice(const QComboBox *choice) const
{
    return choice->currentText().trimmed();
}

void DialogRuleBuilder::setRuleName(const QString &name)
{
    setWindowTitle(name.isEmpty() ? tr("Rule Builder") : tr("Rule Builder: %1").arg(name));
}

// Keeps the current index, not the step that was there. With m_current at 4 and a new list of two
// steps, refreshStepList finds no row for it and onSelectionChanged sets it to -1. What the open
// page holds is not stored into the new steps.
void DialogRuleBuilder::setSteps(const QList<RuleStep> &steps)
{
    m_steps = steps;
    updateDepths();
    refreshStepList();
    refreshPreview();
}

QString DialogRuleBuilder::generateRuleLua() const
{
    // The leading :: is needed because the member of the same name hides the free function.
    return ::generateRuleLua(m_steps);
}

// Fills the page of the step's operation from the step. The layout picks the page and gives each
// row a state: hidden, disabled or shown. Only shown rows take the step's text; the others are
// reset, since the page may still hold values of another step that uses it.
void DialogRuleBuilder::loadStepEditors(int index)
{
    if (index < 0 || index >= m_steps.size())
        return;
    // Setting a widget's value emits its change signal. Without this flag onParamChanged would
    // store the page after the first row, writing the remaining rows' old contents over the step.
    m_loading = true;
    const RuleStep &step = m_steps.at(index);
    m_title->setText(QStringLiteral("Step %1: %2").arg(index + 1).arg(operationName(step.type)));
    if (step.type >= 0 && step.type <= RuleOp::Last) {
        const RuleParamLayout layout = ruleParamLayout(step.type);
        const Page &page = *m_pageRows[size_t(layout.page)];
        const PageForm &form = Pages[int(layout.page)];
        m_pages->setCurrentWidget(page.widget);
        for (int r = 0; r < form.count; ++r) {
            const FormRow &row = form.rows[size_t(r)];
            QWidget *editor = page.editors[size_t(r)];
            const RuleRowState state = layout.rows[size_t(r)];
            page.form->setRowVisible(editor, state != RuleRowState::Hidden);
            editor->setEnabled(state != RuleRowState::Disabled);
            const bool load = state == RuleRowState::Shown;
            const QString text = load ? ruleStepField(step, row.field) : QString();
            switch (row.editor) {
            case Editor::Line:
                static_cast<QLineEdit *>(editor)->setText(text);
                break;
            case Editor::Offset:
                // An empty offset is shown as "0", the same value storeStepEditors writes for a
                // line it cannot read as a number.
                static_cast<QLineEdit *>(editor)->setText(load && text.isEmpty() ? QStringLiteral("0") : text);
                break;
            case Editor::Folder: {
                auto *choice = static_cast<QComboBox *>(editor);
                // A raw condition is kept as Lua text and has no folder of its own to show, so its
                // folder choice is left blank like that of a row not in use.
                if (load && !(layout.page == RuleParamPage::Condition && step.rawCondition)) {
                    loadFolderChoice(choice, text);
                } else {
                    // The call with an empty name removes a leftover extra entry, but it also
                    // selects the first folder; the next line takes that selection away again.
                    loadFolderChoice(choice, QString());
                    choice->setCurrentIndex(-1);
                    if (choice->isEditable())
                        choice->setEditText(QString());
                }
                break;
            }
            case Editor::Operator:
                // A raw condition shows CondNotEmpty merely as a display value, as storing skips
                // this row for it. Otherwise condOp is held between -1, which selects nothing, and
                // the last operator.
                static_cast<QComboBox *>(editor)->setCurrentIndex(
                    step.rawCondition ? int(CondNotEmpty) : qBound(-1, step.condOp, RuleConditionOperatorCount - 1));
                break;
            case Editor::Which:
            case Editor::Weekday:
                selectCode(static_cast<QComboBox *>(editor), text);
                break;
            }
        }
    }
    m_loading = false;
}

// The reverse of loadStepEditors: copies the page's editors into the step at index. The page must
// still be the one loaded for that step, as the editors are shared and do not know whose values
// they hold.
void DialogRuleBuilder::storeStepEditors(int index)
{
    if (index < 0 || index >= m_steps.size())
        return;
    RuleStep &step = m_steps[index];
    // There is no layout to look up for a type outside this range, so such a step keeps its fields
    // as they are.
    if (step.type < 0 || step.type > RuleOp::Last)
        return;
    const RuleParamLayout layout = ruleParamLayout(step.type);
    const Page &page = *m_pageRows[size_t(layout.page)];
    const PageForm &form = Pages[int(layout.page)];
    for (int r = 0; r < form.count; ++r) {
        // Rows the layout does not store are skipped, so the blanks that loading put into them do
        // not overwrite the step's fields.
        if (!layout.stores(r))
            continue;
        const FormRow &row = form.rows[size_t(r)];
        const QWidget *editor = page.editors[size_t(r)];
        if (layout.page == RuleParamPage::Condition && step.rawCondition) {
            // A raw condition keeps its Lua; only that text is edited.
            if (row.editor == Editor::Line)
                step.value = static_cast<const QLineEdit *>(editor)->text().trimmed();
            continue;
        }
        switch (row.editor) {
        case Editor::Line: {
            const QString text = static_cast<const QLineEdit *>(editor)->text();
            // Spaces can matter: a separator typed as a single space must stay one, so AsTyped
            // keeps it. Always turns " myVar " into "myVar", and ByLayout does so only for
            // operations whose layout sets trimValue.
            const bool trim = row.trim == Trim::Always || (row.trim == Trim::ByLayout && layout.trimValue);
            ruleStepField(step, row.field) = trim ? text.trimmed() : text;
            break;
        }
        case Editor::Offset: {
            bool ok = false;
            // Normalises the number: " 3 " is stored as "3" and "-2" stays "-2", while an empty
            // line or "abc" becomes "0". The step therefore always gets a whole decimal number.
            const int days = static_cast<const QLineEdit *>(editor)->text().trimmed().toInt(&ok, 10);
            ruleStepField(step, row.field) = QString::number(ok ? days : 0);
            break;
        }
        case Editor::Folder:
            ruleStepField(step, row.field) = storedFolderChoice(static_cast<const QComboBox *>(editor));
            break;
        case Editor::Operator:
            step.condOp = static_cast<const QComboBox *>(editor)->currentIndex();
            break;
        case Editor::Which:
        case Editor::Weekday:
            // Stores the code behind the entry and not its label, which changes with the language
            // of the interface.
            ruleStepField(step, row.field) = static_cast<const QComboBox *>(editor)->currentData().toString();
            break;
        }
    }
}

// Adds a step of the picked operation after the current one, or at the end when none is selected:
// with m_current at 1 the new step gets index 2. Cancelling the picker changes nothing.
void DialogRuleBuilder::onInsert()
{
    DialogOperationPicker picker(this);
    if (picker.exec() != QDialog::Accepted)
        return;
    RuleStep step;
    step.type = picker.selectedType();
    const int at = m_current >= 0 ? m_current + 1 : int(m_steps.size());
    m_steps.insert(at, step);
    // Must be set before the refill. onSelectionChanged then finds the new row equal to m_current
    // and does not store the page of the previous step into the new one.
    m_current = at;
    updateDepths();
    refreshStepList();
    // The new step holds what its page shows: the first folder, the first
    // choice of each list.
    storeStepEditors(m_current);
    // The refill wrote this row before the defaults were stored, so its text is made again; the
    // preview below is repeated for the same reason.
    if (QTreeWidgetItem *row = m_list->topLevelItem(m_current))
        row->setText(1, stepDisplayText(m_steps.at(m_current)));
    refreshPreview();
}

// The step that moves up into the gap becomes current. Deleting the last of three steps moves
// m_current from 2 to 1, and deleting the only step gives -1, which shows the empty page.
void DialogRuleBuilder::onDelete()
{
    if (m_current < 0 || m_current >= m_steps.size())
        return;
    m_steps.removeAt(m_current);
    if (m_current >= m_steps.size())
        m_current = int(m_steps.size()) - 1;
    updateDepths();
    refreshStepList();
    refreshPreview();
}

void DialogRuleBuilder::onMoveUp()
{
    moveCurrent(-1);
}

void DialogRuleBuilder::onMoveDown()
{
    moveCurrent(1);
}

// Swaps the current step with its neighbour and follows it, so repeated clicks carry the same step
// along. A move past either end is dropped: from index 0, an offset of -1 gives -1 and returns.
void DialogRuleBuilder::moveCurrent(int offset)
{
    const int to = m_current + offset;
    if (m_current < 0 || m_current >= m_steps.size() || to < 0 || to >= m_steps.size())
        return;
    m_steps.swapItemsAt(m_current, to);
    m_current = to;
    updateDepths();
    refreshStepList();
    refreshPreview();
}

// Runs when the user picks a row and, called directly, after each refill. The page left behind is
// stored before the new one is loaded, because both may use the same widgets.
void DialogRuleBuilder::onSelectionChanged()
{
    if (m_refilling)
        return;
    if (QTreeWidgetItem *row = m_list->currentItem()) {
        const int index = row->data(0, Qt::UserRole).toInt();
        // After a refill the index equals m_current, so nothing is stored; the editors may then
        // still show a step that was deleted or moved.
        if (m_current >= 0 && m_current != index)
            storeStepEditors(m_current);
        m_current = index;
        loadStepEditors(index);
    } else {
        m_current = -1;
        m_title->setText(tr("(select a step)"));
        m_pages->setCurrentIndex(int(RuleParamPage::None));
    }
    updateButtons();
    refreshPreview();
}

// Each edit of a parameter ends up here. It rewrites the one row in place and does not refill the
// list, since a refill would reload the page and reset the text cursor while the user types.
void DialogRuleBuilder::onParamChanged()
{
    if (m_loading || m_current < 0 || m_current >= m_steps.size())
        return;
    storeStepEditors(m_current);
    if (QTreeWidgetItem *row = m_list->topLevelItem(m_current))
        row->setText(1, stepDisplayText(m_steps.at(m_current)));
    refreshPreview();
}

void DialogRuleBuilder::updateDepths()
{
    updateRuleStepDepths(m_steps);
}

void DialogRuleBuilder::refreshStepList()
{
    // Clearing the tree changes its current item. Without the flag, onSelectionChanged would take
    // that for a deselection and set m_current to -1 before the row could be selected again.
    m_refilling = true;
    m_list->clear();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(m_steps.size());
    for (int i = 0; i < m_steps.size(); ++i) {
        auto *row = new QTreeWidgetItem(QStringList{QString::number(i + 1), stepDisplayText(m_steps.at(i))});
        // The row carries its step index for onSelectionChanged. It stays right because each
        // change to the order or number of steps rebuilds all rows.
        row->setData(0, Qt::UserRole, i);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    // The current step survives the refill: its row is made current again,
    // its page loaded and the buttons follow.
    QTreeWidgetItem *current = m_current >= 0 && m_current < m_steps.size() ? m_list->topLevelItem(m_current) : nullptr;
    if (m_list->currentItem() != current)
        m_list->setCurrentItem(current);
    m_refilling = false;
    // Called by hand because the signals above were ignored, and because the page must be reloaded
    // even if the index is the same but the step behind it is another.
    onSelectionChanged();
}

void DialogRuleBuilder::refreshPreview()
{
    m_preview->setPlainText(generateRuleLua());
}

// With three steps and the last one current, Up is enabled and Down is not; with no current step
// only Insert stays usable.
void DialogRuleBuilder::updateButtons()
{
    const int count = int(m_steps.size());
    m_delete->setEnabled(m_current >= 0);
    m_moveUp->setEnabled(m_current > 0);
    m_moveDown->setEnabled(m_current >= 0 && m_current < count - 1);
}

// text must not be null. It is written only at the very end, so declining the question or
// cancelling the builder leaves it as it was. After OK it is replaced by the generated Lua even if
// no step was edited.
bool DialogRuleBuilder::editRuleLua(QWidget *parent, const LarkModel *model, const QString &ruleName, QString *text,
                                    EmptyRule empty)
{
    const QString lua = text->trimmed();
    if (!lua.isEmpty() && !ruleLuaRoundTrips(lua)) {
        DialogMessage ask(DialogMessage::Question, tr("Rule Builder"),
                          tr("The visual builder cannot show all of this script exactly. If you press OK there, "
                             "the script is rewritten from its steps and the parts it cannot show change or are "
                             "lost. Open it anyway?"),
                          DialogMessage::Yes | DialogMessage::No, parent);
        ask.setDefaultButton(DialogMessage::No);
        ask.exec();
        // Testing for Yes makes closing the question without an answer count as a refusal.
        if (ask.clickedButton() != DialogMessage::Yes)
            return false;
    }
    const QList<RuleStep> steps = lua.isEmpty() ? QList<RuleStep>() : parseRuleLua(lua);
    DialogRuleBuilder builder(model, parent);
    builder.setRuleName(ruleName);
    if (!steps.isEmpty())
        builder.setSteps(steps);
    if (builder.exec() != QDialog::Accepted)
        return false;
    const QString result = builder.generateRuleLua();
    if (result.isEmpty() && empty == KeepText)
        return false;
    *text = result;
    return true;
}
