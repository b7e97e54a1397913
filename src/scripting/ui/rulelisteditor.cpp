/*
 * Edits a copy of a rule list through a list widget and one set of fields shared by all the rules.
 * Rows and m_editedRules run in parallel by index, and m_currentIndex names the rule whose values
 * the fields hold. A row change first writes the fields back to that rule and then loads the new
 * one. Code that replaces or removes rules sets the index to -1 first, so that old field values
 * cannot land in another rule. Testing and the visual editor commit the fields before they start.
 */
#include "scripting/ui/rulelisteditor.h"

#include "scripting/luaruleengine.h"
#include "scripting/scripthost.h"
#include "scripting/ui/dialogrulebuilder.h"
#include "scripting/ui/luacodeeditor.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TriggerKind
{
    int code;
    const char *text;
};

// The order here is the order in the trigger box. The texts are only marked for translation; the
// constructor translates them with tr(), so the context named here must stay that of the class.
const TriggerKind TriggerKinds[] = {
    {LarkRule::OnColumnChange, QT_TRANSLATE_NOOP("RuleListEditor", "On Column Change")},
    {LarkRule::OnItemChange, QT_TRANSLATE_NOOP("RuleListEditor", "On Item Change")},
    {LarkRule::Compute, QT_TRANSLATE_NOOP("RuleListEditor", "Compute")},
    {LarkRule::Validate, QT_TRANSLATE_NOOP("RuleListEditor", "Validate")},
    {LarkRule::OnFileOpen, QT_TRANSLATE_NOOP("RuleListEditor", "On File Open")},
    {LarkRule::OnFileClose, QT_TRANSLATE_NOOP("RuleListEditor", "On File Close")},
    {LarkRule::AutoAssign, QT_TRANSLATE_NOOP("RuleListEditor", "Auto-Assign")},
};

// Relies on the numeric order of the codes: those up to Validate are offered everywhere.
// Auto-Assign needs a real folder, so 0 is refused. Any other code falls through to the last line
// and is offered for the root folder only.
bool offered(int code, LarkGid folder)
{
    if (code <= LarkRule::Validate)
        return true;
    if (code == LarkRule::AutoAssign)
        return folder != 0;
    return folder == LuaRuleEngine::RootFolderGid;
}

} // namespace

RuleListEditor::RuleListEditor(LarkFileWindow *fileWindow, LarkGid folderGid, QWidget *parent)
    : QWidget(parent)
    , m_fileWindow(fileWindow)
    , m_folderGid(folderGid)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_ruleList = new QListWidget(this);
    m_ruleList->setObjectName(QStringLiteral("ruleList"));
    m_ruleList->setAlternatingRowColors(true);
    m_ruleList->setMaximumHeight(120);
    layout->addWidget(m_ruleList);

    auto *listButtons = new QHBoxLayout;
    auto *add = new QPushButton(tr("Add"), this);
    auto *remove = new QPushButton(tr("Remove"), this);
    listButtons->addWidget(add);
    listButtons->addWidget(remove);
    listButtons->addStretch(1);
    layout->addLayout(listButtons);

    auto *form = new QFormLayout;
    m_nameEdit = new QLineEdit(this);
    m_triggerBox = new QComboBox(this);
    // The code travels as item data because skipped triggers shift the rows: for an ordinary
    // folder Auto-Assign is seventh in the table but fifth in the box.
    for (const TriggerKind &kind : TriggerKinds) {
        if (offered(kind.code, folderGid))
            m_triggerBox->addItem(tr(kind.text), kind.code);
    }
    form->addRow(tr("Name:"), m_nameEdit);
    form->addRow(tr("Trigger:"), m_triggerBox);
    layout->addLayout(form);

    m_scriptEditor = new LuaCodeEditor(this);
    layout->addWidget(m_scriptEditor, 1);

    auto *resultRow = new QHBoxLayout;
    resultRow->addWidget(new QLabel(tr("Result:"), this));
    m_resultEdit = new QLineEdit(this);
    m_resultEdit->setReadOnly(true);
    resultRow->addWidget(m_resultEdit, 1);
    layout->addLayout(resultRow);

    auto *runButtons = new QHBoxLayout;
    m_testButton = new QPushButton(tr("Test Rule"), this);
    m_visualButton = new QPushButton(tr("Visual Editor..."), this);
    runButtons->addWidget(m_testButton);
    runButtons->addWidget(m_visualButton);
    runButtons->addStretch(1);
    layout->addLayout(runButtons);
    // Enter belongs to the dialog's OK, never to these.
    for (QPushButton *b : {add, remove, m_testButton, m_visualButton})
        b->setAutoDefault(false);

    connect(add, &QPushButton::clicked, this, &RuleListEditor::addRule);
    connect(remove, &QPushButton::clicked, this, &RuleListEditor::removeCurrentRule);
    connect(m_testButton, &QPushButton::clicked, this, &RuleListEditor::testRule);
    connect(m_visualButton, &QPushButton::clicked, this, &RuleListEditor::openVisualEditor);
    // Selections by the user and by setCurrentRow both load the fields through this signal. Code
    // that must change rows without a commit blocks it.
    connect(m_ruleList, &QListWidget::currentRowChanged, this, &RuleListEditor::onCurrentRowChanged);
    updateEnabledState();
}

RuleListEditor::~RuleListEditor() = default;

// number counts from 1, so callers add one to an index: index 0 with the default prefix gives
// Script_1.
QString RuleListEditor::defaultRuleName(int number) const
{
    return QStringLiteral("%1_%2").arg(namePrefix).arg(number);
}

// A rule without a name shows as, say, Rule 3 in its row only; its stored name stays empty until a
// commit gives it a default one. The item has no owner until the caller adds it to the list.
QListWidgetItem *RuleListEditor::makeRuleItem(const LarkRule &rule) const
{
    auto *item = new QListWidgetItem(rule.name.isEmpty() ? QStringLiteral("Rule %1").arg(rule.seq) : rule.name);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(rule.enabled ? Qt::Checked : Qt::Unchecked);
    return item;
}

void RuleListEditor::updateEnabledState()
{
    const bool any = m_ruleList->count() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{m_nameEdit, m_triggerBox, m_scriptEditor, m_testButton,
                                                        m_visualButton, m_resultEdit})
        w->setEnabled(any);
}

// Only loads; the caller must have committed or dropped the rule shown before, whose field values
// are overwritten. An index out of range, such as the -1 of an empty list, clears the fields.
void RuleListEditor::showRule(int index)
{
    if (index >= 0 && index < m_editedRules.size()) {
        const LarkRule &rule = m_editedRules.at(index);
        m_nameEdit->setText(rule.name);
        m_scriptEditor->setPlainText(rule.script);
        // A trigger this list does not offer selects nothing, and committing
        // then keeps the stored code.
        m_triggerBox->setCurrentIndex(m_triggerBox->findData(rule.triggerType));
    } else {
        m_nameEdit->clear();
        m_scriptEditor->clear();
        m_triggerBox->setCurrentIndex(0);
    }
    m_currentIndex = index;
}

// Does nothing while no rule is shown, which is what an index of -1 is used for. Otherwise a blank
// name becomes the default for its position, Script_3 at index 2, and the row and name field are
// updated to match.
void RuleListEditor::commitCurrentRule()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_editedRules.size())
        return;
    LarkRule &rule = m_editedRules[m_currentIndex];
    QString name = m_nameEdit->text().trimmed();
    if (name.isEmpty())
        name = defaultRuleName(m_currentIndex + 1);
    rule.name = name;
    rule.script = m_scriptEditor->toPlainText();
    if (m_triggerBox->currentIndex() >= 0)
        rule.triggerType = m_triggerBox->currentData().toInt();
    if (QListWidgetItem *row = m_ruleList->item(m_currentIndex)) {
        rule.enabled = row->checkState() == Qt::Checked;
        row->setText(name);
    }
    m_nameEdit->setText(name);
}

// The order matters: m_currentIndex still names the rule being left, and showRule would overwrite
// the fields before they were saved.
void RuleListEditor::onCurrentRowChanged(int row)
{
    commitCurrentRule();
    showRule(row);
}

void RuleListEditor::setRules(const QList<LarkRule> &rules)
{
    // Without this, selecting row 0 below would commit the old fields into one of the new rules.
    m_currentIndex = -1;
    m_editedRules = rules;
    {
        const QSignalBlocker quiet(m_ruleList);
        m_ruleList->clear();
        for (const LarkRule &rule : rules)
            m_ruleList->addItem(makeRuleItem(rule));
    }
    if (m_ruleList->count() == 0)
        showRule(-1);
    else
        m_ruleList->setCurrentRow(0);
    // setCurrentRow emits nothing if row 0 was current already. The index is then still -1, and
    // the rule is loaded here instead.
    if (m_ruleList->currentRow() == 0 && m_currentIndex != 0)
        showRule(0);
    updateEnabledState();
}

QList<LarkRule> RuleListEditor::rules()
{
    commitCurrentRule();
    // A check box can be clicked in a row that is not selected, and the commit reads only the
    // shown rule's box, so all rows are read here.
    for (int i = 0; i < m_ruleList->count() && i < m_editedRules.size(); ++i)
        m_editedRules[i].enabled = m_ruleList->item(i)->checkState() == Qt::Checked;
    return m_editedRules;
}

void RuleListEditor::addRule()
{
    commitCurrentRule();
    LarkRule rule;
    rule.folderGid = m_folderGid;
    rule.seq = int(m_editedRules.size());
    rule.name = defaultRuleName(rule.seq + 1);
    rule.triggerType = LarkRule::OnColumnChange;
    rule.enabled = true;
    // The rule must be in m_editedRules before its row is selected, since the selection makes
    // showRule read it. With two rules present the new one gets seq 2 and the name Script_3.
    m_editedRules.append(rule);
    m_ruleList->addItem(makeRuleItem(rule));
    m_ruleList->setCurrentRow(m_ruleList->count() - 1);
    updateEnabledState();
}

void RuleListEditor::removeCurrentRule()
{
    const int row = m_ruleList->currentRow();
    if (row < 0 || row >= m_editedRules.size())
        return;
    // The removed rule's fields must not be committed: with index 1 kept, they would overwrite the
    // rule that moves up into position 1.
    m_currentIndex = -1;
    m_editedRules.removeAt(row);
    {
        // Taking the item can move the current row. The signal is held back and showRule is called
        // by hand below. takeItem gives up ownership, hence the delete.
        const QSignalBlocker quiet(m_ruleList);
        delete m_ruleList->takeItem(row);
    }
    m_currentIndex = -1;
    showRule(m_ruleList->currentRow());
    updateEnabledState();
}

void RuleListEditor::testRule()
{
    commitCurrentRule();
    const QString script = m_scriptEditor->toPlainText();
    if (script.isEmpty()) {
        m_resultEdit->setText(tr("(empty script)"));
        return;
    }
    LarkDocument *document = m_fileWindow ? m_fileWindow->document() : nullptr;
    if (!document) {
        m_resultEdit->setText(tr("(no document)"));
        return;
    }
    // Stays 0 if the window has no panel, view or current item, and the script is still run with
    // it.
    LarkGid item = 0;
    if (LarkViewPanel *panel = m_fileWindow->currentViewPanel()) {
        if (LarkGridCore *view = panel->currentView())
            item = view->currentItem();
    }
    QString text;
    // A test runs a script for real, so a document whose scripts are off
    // asks first, as its window did.
    if (!document->scriptEngine.ensureScriptsAllowed()) {
        text = QStringLiteral("Error: %1").arg(QStringLiteral("Scripts are disabled for this document"));
    } else {
        // Only the script, item and folder reach the engine. Trigger and enabled flag play no
        // part, so a disabled rule can be tested too.
        const RuleResult result = document->scriptEngine.evaluate(script, item, m_folderGid);
        text = result.ok ? QStringLiteral("OK: %1").arg(result.value.toString())
                         : QStringLiteral("Error: %1").arg(result.error);
    }
    m_resultEdit->setText(text);
    // The result field keeps just the last outcome, while the log gets each run. The two early
    // returns above are not logged.
    ScriptHost::log(QStringLiteral("[Test] %1").arg(text));
}

void RuleListEditor::openVisualEditor()
{
    commitCurrentRule();
    LarkDocument *document = m_fileWindow ? m_fileWindow->document() : nullptr;
    const bool valid = m_currentIndex >= 0 && m_currentIndex < m_editedRules.size();
    QString text = m_scriptEditor->toPlainText();
    const QString name = valid ? m_editedRules.at(m_currentIndex).name : QString();
    // The builder works on a local copy of the text, so a false result leaves both the field and
    // the rule as they were.
    if (!DialogRuleBuilder::editRuleLua(this, document ? &document->model() : nullptr, name, &text,
                                        DialogRuleBuilder::ReplaceWithEmpty))
        return;
    m_scriptEditor->setPlainText(text);
    // The commit ran before the dialog, so the new text is stored in the rule here as well as
    // shown.
    if (m_currentIndex >= 0 && m_currentIndex < m_editedRules.size())
        m_editedRules[m_currentIndex].script = text;
}
