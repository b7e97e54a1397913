#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a folder's new name. The name comes back trimmed; the caller decides
// what an empty or unchanged one means.
class DialogRenameFolder : public QDialog
{
    Q_OBJECT
public:
    explicit DialogRenameFolder(const QString &currentName, QWidget *parent = nullptr);

    QString newName() const;
    QLineEdit *nameEdit() const { return m_edit; }

private:
    QLineEdit *m_edit = nullptr;
};
