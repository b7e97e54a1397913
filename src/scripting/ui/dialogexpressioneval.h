#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class LuaCodeEditor;
class QLineEdit;
class QPushButton;
class ScriptState;

// The Data Viewer: type Lua, press Test, read the result on one line. It
// evaluates in a sandboxed state of its own, without a document (document
// functions raise their "requires an open document" error), with the same
// budgets as a document's scripts; globals a test sets stay for the next
// until the dialog closes. Its text, last folder and geometry are kept in
// "larkspan_dataviewer.ini" of the settings folder. Escape does nothing.
class DialogExpressionEval : public QDialog
{
    Q_OBJECT
public:
    explicit DialogExpressionEval(QWidget *parent = nullptr);
    ~DialogExpressionEval() override;

    // The result line of a text: its values as the Result line shows them,
    // joined with ", ", or the error message.
    QString evaluate(const QString &text);

    LuaCodeEditor *editor() const { return m_editor; }
    QLineEdit *resultEdit() const { return m_resultEdit; }
    // The settings file.
    static QString settingsPath();
    // How one number shows: "Dec=… Hex=…" when it is whole and within the
    // 32-bit signed range, else 14 significant digits ("nan", "inf").
    static QString numberText(double value);

public slots:
    void onEval();
    void onClear();
    void onLoad();
    void onSave();
    void onVisualEditor();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadSettings();
    void saveSettings();

    LuaCodeEditor *m_editor = nullptr;
    QLineEdit *m_resultEdit = nullptr;
    std::unique_ptr<ScriptState> m_state;
    QString m_lastDir;
};
