#pragma once

#include "scripting/ui/luaapicatalog.h"

#include <QHash>
#include <QPlainTextEdit>

class QCompleter;
class QStringListModel;

// The editor in which users write Lua: colours it, completes the names of
// the script API, the keywords and the common library as the user types
// (two letters, or Ctrl+Space for every name), and explains a name in a
// tooltip when the mouse rests on it or the popup highlights it. It knows
// nothing of documents; hosts read and set the text as plain text.
class LuaCodeEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit LuaCodeEditor(QWidget *parent = nullptr);
    ~LuaCodeEditor() override;

    QCompleter *completer() const { return m_completer; }
    // The tooltip of a catalog name; empty for a name not in it.
    QString tooltipText(const QString &name) const;

public slots:
    void insertCompletion(const QString &completion);
    void showFuncTooltip(const QString &name);

protected:
    bool event(QEvent *event) override;
    // The mouse rests on the text area, the viewport, so its tooltip events
    // come here.
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateCompletion(bool forced);
    // Shows or hides the tooltip of the word at pos (viewport coordinates).
    void showHoverTooltip(const QPoint &pos, const QPoint &globalPos);

    QCompleter *m_completer = nullptr;
    QStringListModel *m_model = nullptr;
    QHash<QString, LuaApiEntry> m_catalog;
};
