#pragma once

#include "scripting/builder/rulestep.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class LarkModel;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

// The visual rule builder: a rule as a numbered list of steps, each an
// operation of the catalog filled in on its parameter page, with the Lua the
// steps make shown at every change. It works on steps only; its openers read
// the rule's Lua into steps before and take the Lua back after OK (see
// editRuleLua).
//
// With a model the folder choices list the document's folders (system
// folders left out), indented by depth; a stored name that no folder has is
// offered as an extra entry, so that passing over a step never renames its
// folder. Without one (the Data Viewer) the choices are editable lines.
class DialogRuleBuilder : public QDialog
{
    Q_OBJECT
public:
    // model is only read, to fill the folder choices; it may be null.
    explicit DialogRuleBuilder(const LarkModel *model, QWidget *parent = nullptr);
    ~DialogRuleBuilder() override;

    // "Rule Builder: name", or "Rule Builder" for an empty name.
    void setRuleName(const QString &name);
    // Always empty: the builder never renames a rule.
    QString ruleName() const { return QString(); }

    // Replaces the steps; the current step stays as it was.
    void setSteps(const QList<RuleStep> &steps);
    const QList<RuleStep> &steps() const { return m_steps; }
    int currentIndex() const { return m_current; }

    // The Lua of the current steps, as the preview shows it.
    QString generateRuleLua() const;

    // What an opener does with the Lua of an empty step list.
    enum EmptyRule { ReplaceWithEmpty, KeepText };

    // Opens the builder on text as both openers do: when the builder cannot
    // show the text exactly, asks first whether to open it anyway; reads the
    // trimmed text into steps, runs the builder modally and, on OK, puts the
    // Lua of its steps into text (an empty result only with
    // ReplaceWithEmpty). True when text was replaced.
    static bool editRuleLua(QWidget *parent, const LarkModel *model, const QString &ruleName, QString *text,
                            EmptyRule empty);

private slots:
    void onInsert();
    void onDelete();
    void onMoveUp();
    void onMoveDown();
    void onSelectionChanged();
    void onParamChanged();

private:
    struct Page;

    void buildPages();
    QComboBox *newFolderChoice(QWidget *parent);
    void loadFolderChoice(QComboBox *choice, const QString &name);
    QString storedFolderChoice(const QComboBox *choice) const;
    void loadStepEditors(int index);
    void storeStepEditors(int index);
    void moveCurrent(int offset);
    void updateDepths();
    void refreshStepList();
    void refreshPreview();
    void updateButtons();

    const LarkModel *m_model = nullptr;
    QList<RuleStep> m_steps;
    int m_current = -1;
    bool m_loading = false;
    bool m_refilling = false;

    QTreeWidget *m_list = nullptr;
    QPushButton *m_insert = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_moveUp = nullptr;
    QPushButton *m_moveDown = nullptr;
    QLabel *m_title = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPlainTextEdit *m_preview = nullptr;
    std::vector<std::unique_ptr<Page>> m_pageRows; // by RuleParamPage
    QList<QComboBox *> m_folderChoices;
};
