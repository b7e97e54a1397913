#pragma once

#include "commands/commandtable.h"

#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QKeySequenceEdit;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTreeWidget;

struct CustomizeCommandEntry
{
    CommandId id = 0;
    QString caption;
    QKeySequence initialShortcut;
    QKeySequence shortcut;
};

struct CustomizeCategory
{
    QString name; // "Edit > Insert"
    QList<CustomizeCommandEntry> commands;
};

// Edits a copy of the menu bar's keyboard shortcuts, menu by menu. Nothing changes
// until the caller reads the result after OK: either resetAllRequested(), or the
// shortcuts that differ from those shown when the dialog opened.
class DialogCustomizeMenu : public QDialog
{
    Q_OBJECT
public:
    DialogCustomizeMenu(QMenuBar *menuBar, const QHash<CommandId, QAction *> &commands, QWidget *parent = nullptr);
    ~DialogCustomizeMenu() override;

    // Every command whose edited shortcut differs from its initial one; when one id
    // is listed twice, the later entry decides.
    QHash<CommandId, QKeySequence> changedShortcuts() const;
    bool resetAllRequested() const { return m_resetAllRequested; }
    const QList<CustomizeCategory> &categories() const { return m_categories; }

    // The caption of the first command other than `id` that holds `seq`; empty when none.
    QString findAssignedCommand(const QKeySequence &seq, CommandId id) const;

private Q_SLOTS:
    void onCategoryChanged(int index);
    void onCommandChanged();
    void onKeySequenceChanged(const QKeySequence &seq);
    void onAssign();
    void onRemove();
    void onResetAll();
    void onMoveUp();
    void onMoveDown();

private:
    void collectCategories(QMenuBar *menuBar, const QHash<CommandId, QAction *> &commands);
    void addCommand(QAction *action, CommandId id, const QString &path, QMenu *menu);
    void fillCommands();
    void refillKeeping(int row);
    void moveCommand(int step);
    CustomizeCommandEntry *currentEntry();

    QList<CustomizeCategory> m_categories;
    QMenu *m_lastMenu = nullptr;
    bool m_resetAllRequested = false;

    QListWidget *m_categoryList = nullptr;
    QTreeWidget *m_commandList = nullptr;
    QListWidget *m_currentKeys = nullptr;
    QKeySequenceEdit *m_keyEdit = nullptr;
    QLineEdit *m_assignedTo = nullptr;
    QPushButton *m_assign = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_resetAll = nullptr;
    QPushButton *m_moveUp = nullptr;
    QPushButton *m_moveDown = nullptr;
};
