#pragma once

#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QHBoxLayout;
class QVariant;
class QPushButton;
class QToolButton;

// Where the buttons sit in their row. The settings file keeps the word.
enum class ToolbarAlignment : int { Left = 0, Center = 1, Right = 2 };

// The configurable button bar above the document area: one button per configured
// command name ("---" is a separator, "VIEW_ALL" shows all items), and at its left a
// navigator button that repeats the last hovered menu command.
class LarkToolbar : public QFrame
{
    Q_OBJECT
public:
    using ActionLookup = std::function<QAction *(const QString &commandName)>;

    explicit LarkToolbar(QWidget *parent = nullptr);

    // Rebuilds the buttons. Each command name is resolved through `lookup`; a name
    // without an action gets a disabled button, so the layout stays as configured.
    void setButtons(const QStringList &commandNames, const ActionLookup &lookup);
    QStringList buttonNames() const { return m_names; }

    int rowCount() const { return m_rowCount; }
    // Clamped to 0..4; 0 hides the bar, otherwise it shows with the height of that many rows.
    void setRowCount(int rows);
    bool largeMode() const { return m_largeMode; }
    void setLargeMode(bool large) { m_largeMode = large; }
    ToolbarAlignment alignment() const { return m_alignment; }
    void setAlignment(ToolbarAlignment alignment) { m_alignment = alignment; }

    // "Left", "Center" or "Right".
    static QString alignmentText(ToolbarAlignment alignment);
    // A stored "Alignment": exactly "Left" or "Right" (case matters), or the number
    // 0, 1 or 2 that older files hold; anything else, and nothing, is Center.
    static ToolbarAlignment alignmentFromSetting(const QVariant &stored);

    // Writes "LargeMode", "Alignment" and "RowCount" to the group "Toolbar" of the file.
    bool saveSettings(const QString &path) const;

    // Enables or disables the button of that name; nothing when there is none, and
    // nothing for a button that shows a command action (the action's state decides).
    void setCommandEnabled(const QString &commandName, bool enabled);
    // The navigator button's tooltip, icon (when not null) and, when enabled, action.
    void setNavigatorHint(const QString &text, const QIcon &icon, QAction *action);
    QPushButton *navigatorButton() const { return m_navigator; }

Q_SIGNALS:
    // The navigator was clicked with no live, enabled command behind it.
    void navigatorButtonClicked();
    // The "VIEW_ALL" button was clicked.
    void viewAllClicked();

private:
    int rowHeight() const;

    QHBoxLayout *m_layout = nullptr;
    QPushButton *m_navigator = nullptr;
    QPointer<QAction> m_navigatorAction;
    QStringList m_names;
    QHash<QString, QToolButton *> m_buttons;
    QList<QWidget *> m_items;
    int m_rowCount = 1;
    bool m_largeMode = false;
    ToolbarAlignment m_alignment = ToolbarAlignment::Center;
};
