#pragma once

#include "model/larkgid.h"

#include <QDialog>
#include <QList>
#include <QString>

class LarkFolderTree;
class LarkModel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// What one use of the folder picker shows and allows.
struct FolderPickerOptions
{
    QString title;
    QString prompt;
    QString availableLabel = QStringLiteral("Click on a folder to add:");
    QString selectedLabel = QStringLiteral("Selected folders:");
    bool showName = false;
    QString nameLabel = QStringLiteral("Name:");
    bool showReorder = false;
    bool clickToAdd = true;
    bool viewOnly = false;
    int minWidth = 560;
    int minHeight = 360;
};

// The program's one dialog for choosing an ordered list of folders: the
// document's folder tree on the left, the picked folders on the right. It works
// on gids only and never changes the document; the caller fills pickedFolders,
// calls refreshSelectedList, runs it and takes pickedFolders back on Accepted.
class DialogFolderPicker : public QDialog
{
    Q_OBJECT
public:
    DialogFolderPicker(const LarkModel *model, const FolderPickerOptions &options, QWidget *parent = nullptr);
    ~DialogFolderPicker() override;

    QList<LarkGid> pickedFolders;
    // The name field when the options show one, else null.
    QLineEdit *nameEdit = nullptr;
    // The layout a caller may insert widgets into, at insertPosition (between
    // the prompt and the folder lists); it advances the position by what it
    // inserted.
    QVBoxLayout *mainLayout = nullptr;
    int insertPosition = 0;

    void refreshSelectedList();

    LarkFolderTree *folderTree() const { return m_tree; }
    QListWidget *selectedList() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *upButton() const { return m_up; }
    QPushButton *downButton() const { return m_down; }

private:
    void addFolder(LarkGid gid);
    void addSelectedFolders();
    void removeSelected();
    void moveCurrent(int step);

    const LarkModel *m_model = nullptr;
    LarkFolderTree *m_tree = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
};
