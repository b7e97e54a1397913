#pragma once

#include "model/larkrule.h"

#include <QDialog>
#include <QList>
#include <QString>

class LarkDocument;
class LarkFileWindow;
class RuleListEditor;

// The Script Workspace: the document's global rules in a rule list editor,
// with OK and Cancel. It stores nothing itself; its opener takes rules() on
// OK. Escape does nothing, so a keystroke meant for the editor never throws
// the edits away.
class DialogGlobalRules : public QDialog
{
    Q_OBJECT
public:
    DialogGlobalRules(LarkFileWindow *fileWindow, const QString &settingsFolder, QWidget *parent = nullptr);
    ~DialogGlobalRules() override;

    QList<LarkRule> rules();
    RuleListEditor *editor() const { return m_editor; }
    // The dialog's place and size, into "larkspan.ini" [ScriptWorkspace].
    void storeGeometry();

    // Replaces the document's global rules by rules, numbered 0, 1, 2 ... in
    // list order, in the file and the model as one edit that Undo takes
    // back. False, with the file and the model as they were, when a write
    // failed.
    static bool storeRules(LarkDocument &document, QList<LarkRule> rules);
    // What the user is told then.
    static QString storeFailedText();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    LarkFileWindow *m_fileWindow = nullptr;
    QString m_settingsFolder;
    RuleListEditor *m_editor = nullptr;
};
