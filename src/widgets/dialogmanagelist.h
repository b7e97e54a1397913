#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// The one editor of the program's named lists (filters, tools, alarms, label
// sets, touch-ups, notepads, forms). The dialog knows nothing of the records:
// the caller keeps a working copy in row order, lets the handlers change it,
// and after OK reads names() and checkedFlags() back; after Cancel it drops its
// copy. Refused actions simply leave the list as it was.
class DialogManageList : public QDialog
{
    Q_OBJECT
public:
    struct Config
    {
        QString title;
        QString prompt;
        bool canRename = false;
        bool canNew = false;
        bool canEdit = false;
        bool allowDeleteAll = false; // else the last non-system row is never deleted
        bool editOnDoubleClick = false;
        bool checkable = false;
        int renameMaxLength = 0; // 0 or less: no limit
        bool multiSelect = false;
        bool editSystemEntries = false;
        int width = 310;
        int height = 260;
    };

    struct Entry
    {
        QString name;
        bool checked = true;
        bool system = false;      // shown as "<name> (System)", never renamed, moved or deleted
        bool undeletable = false; // does not count as deletable for the Delete button
    };

    DialogManageList(const Config &config, const QStringList &names, QWidget *parent = nullptr);
    DialogManageList(const Config &config, const QStringList &names, const QList<bool> &checked,
                     QWidget *parent = nullptr);
    ~DialogManageList() override;

    // Missing flags count as false. System flags rebuild the list.
    void setSystemFlags(const QList<bool> &flags);
    void setUndeletableFlags(const QList<bool> &flags);
    // Out of range: nothing.
    void setChecked(int row, bool checked);
    void setEntryChecked(int row, bool checked) { setChecked(row, checked); }
    // A button of the caller's, stacked below Delete.
    void addButton(QWidget *button);

    QStringList names() const;
    QList<bool> checkedFlags() const;
    const QList<Entry> &entries() const { return m_entries; }

    // Adds one record at the end of the working copy and returns its name, or
    // an empty string when nothing was added.
    std::function<QString()> newHandler;
    // Edits record row and returns the name to show (empty: keep the row's).
    std::function<QString(int row, const QString &name)> editHandler;
    // Removes record row and returns true, or keeps it and returns false.
    // Called highest row first.
    std::function<bool(int row)> deleteHandler;
    // Swaps two neighbouring records.
    std::function<void(int from, int to)> moveHandler;

    // ---- widgets, for callers and tests ----
    QListWidget *listWidget() const { return m_list; }
    QLineEdit *renameEdit() const { return m_rename; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *upButton() const { return m_up; }
    QPushButton *downButton() const { return m_down; }

private:
    void build();
    void rebuildList(int current);
    void updateButtons(int row);
    int currentRow() const;
    QList<int> selectedRows() const;
    void applyRename();
    void onNew();
    void onEdit();
    void onDoubleClick();
    void onDelete();
    void moveBy(int step);
    void onCurrentRowChanged(int row);

    Config m_config;
    QList<Entry> m_entries;
    QListWidget *m_list = nullptr;
    QLineEdit *m_rename = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QVBoxLayout *m_extraButtons = nullptr;
    bool m_rebuilding = false;
};

// Delete and move handlers for a working copy kept in a QList. veto (may be
// empty) returns false for a record that must stay. The list must outlive the
// dialog.
template <typename T>
void wireManageListVectorHandlers(DialogManageList &dialog, QList<T> &records,
                                  std::function<bool(const T &)> veto)
{
    dialog.deleteHandler = [&records, veto](int row) {
        if (row < 0 || row >= records.size())
            return true;
        if (veto && !veto(records.at(row)))
            return false;
        records.removeAt(row);
        return true;
    };
    dialog.moveHandler = [&records](int from, int to) {
        if (from < 0 || to < 0 || from >= records.size() || to >= records.size())
            return;
        records.swapItemsAt(from, to);
    };
}
