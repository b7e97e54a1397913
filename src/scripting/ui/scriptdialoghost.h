#pragma once

#include "scripting/scripthost.h"

// A script host that shows a script's dialogs: the program's message and
// text boxes, Qt's file dialogs, and a form and a list built here. Every one
// is parentless and modal for the whole application, so it needs no main
// window and nothing else edits a document while it is open. The running
// program's host and the tests of the dialogs derive from it.
class ScriptDialogHost : public ScriptHost
{
public:
    // The caption of ShowMessage, AskYesNo and InputBox.
    static QString ruleCaption();

    void showScriptMessage(const QString &text) override;
    bool askScriptYesNo(const QString &prompt) override;
    std::optional<QString> askScriptText(const QString &prompt, const QString &initial) override;
    MessageAnswer showScriptMessageBox(const QString &text, const QString &title, MessageButtons buttons) override;
    QString chooseScriptFile(const QString &title, const QString &filter, FileMode mode) override;
    std::optional<QVariantList> fillScriptForm(const QString &title, const QList<ScriptFormField> &fields) override;
    std::optional<QStringList> pickFromScriptList(const QString &title, const QStringList &entries,
                                                  bool multiSelect) override;
};
