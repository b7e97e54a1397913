#pragma once

#include "model/larkgid.h"

#include <QDialog>
#include <QList>

class LarkFileWindow;
class LarkFolderTree;
class QPushButton;

// Column > Insert Column > Existing Column or Folder: the document's folders as a
// tree to pick one or several from (the root folder is never chosen). The
// dialog changes nothing; the caller inserts selectedFolders after OK.
class DialogInsertColumn : public QDialog
{
    Q_OBJECT
public:
    DialogInsertColumn(LarkFileWindow *window, QWidget *parent = nullptr);

    // The chosen folders: the tree's current folder first, then the others in
    // the tree's order.
    const QList<quint64> &selectedFolders() const { return m_selected; }
    LarkFolderTree *folderTree() const { return m_tree; }
    QPushButton *okButton() const { return m_ok; }

private:
    void onFolderSelected();
    void onFolderDoubleClicked(LarkGid gid);

    LarkFolderTree *m_tree = nullptr;
    QPushButton *m_ok = nullptr;
    LarkGid m_root = 0;
    QList<quint64> m_selected;
    QList<quint64> m_before; // the choice before the last click
};
