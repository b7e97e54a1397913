#pragma once

#include "model/larkgid.h"
#include "model/larkrule.h"

#include <QList>
#include <QString>
#include <QWidget>

class LarkFileWindow;
class LuaCodeEditor;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// An ordered list of rules to edit: a check box per rule for its enabled
// flag, and the name, trigger and Lua of the selected rule, with Add,
// Remove, Test Rule (once, for real, on the outline's current item) and
// Visual Editor. It edits a copy: the owner hands the list in with setRules
// and takes it back with rules(), and stores it itself.
class RuleListEditor : public QWidget
{
    Q_OBJECT
public:
    // folderGid 0: the global rules (triggers 0 to 3); the root folder gets
    // the open, close and auto-assign triggers too, other folders auto-assign.
    RuleListEditor(LarkFileWindow *fileWindow, LarkGid folderGid, QWidget *parent = nullptr);
    ~RuleListEditor() override;

    // The first part of generated names ("Script_1"); set before adding.
    QString namePrefix = QStringLiteral("Script");

    void setRules(const QList<LarkRule> &rules);
    // The edited list, the shown rule committed and every check box read.
    QList<LarkRule> rules();

    QListWidget *ruleList() const { return m_ruleList; }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    QComboBox *triggerBox() const { return m_triggerBox; }
    LuaCodeEditor *scriptEditor() const { return m_scriptEditor; }
    QLineEdit *resultEdit() const { return m_resultEdit; }

public slots:
    void addRule();
    void removeCurrentRule();
    void testRule();
    void openVisualEditor();

private:
    void commitCurrentRule();
    void showRule(int index);
    void updateEnabledState();
    QString defaultRuleName(int number) const;
    QListWidgetItem *makeRuleItem(const LarkRule &rule) const;
    void onCurrentRowChanged(int row);

    LarkFileWindow *m_fileWindow = nullptr;
    LarkGid m_folderGid = 0;
    QList<LarkRule> m_editedRules;
    int m_currentIndex = -1;

    QListWidget *m_ruleList = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QComboBox *m_triggerBox = nullptr;
    LuaCodeEditor *m_scriptEditor = nullptr;
    QLineEdit *m_resultEdit = nullptr;
    QPushButton *m_testButton = nullptr;
    QPushButton *m_visualButton = nullptr;
};
