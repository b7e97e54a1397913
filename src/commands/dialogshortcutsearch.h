#pragma once

#include "commands/commandtable.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTreeWidget;

// Lists every menu command with its key in force and its menu path, filtered as the
// user types; a row can be copied as one tab-separated line.
class DialogShortcutSearch : public QDialog
{
    Q_OBJECT
public:
    struct Entry
    {
        QString command;
        QString shortcut; // native text, empty when the command has no key
        QString category; // "Edit > Insert"
    };

    DialogShortcutSearch(QMenuBar *menuBar, const QHash<CommandId, QAction *> &commands, QWidget *parent = nullptr);

    const QList<Entry> &entries() const { return m_entries; }
    // The tab-separated text that Copy puts on the clipboard for a row of the list.
    static QString rowText(const QStringList &cells);

public Q_SLOTS:
    void onFilterChanged(const QString &text);

private:
    void showCopyMenu(const QPoint &pos);

    QLineEdit *m_filter = nullptr;
    QCheckBox *m_caseSensitive = nullptr;
    QTreeWidget *m_tree = nullptr;
    QList<Entry> m_entries;
};
