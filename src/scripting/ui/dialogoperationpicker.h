#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// Picks the operation of a new rule-builder step: the catalog under task
// groups, the everyday operations unless "All operations" is ticked, and a
// search over names, groups, categories and descriptions.
class DialogOperationPicker : public QDialog
{
    Q_OBJECT
public:
    explicit DialogOperationPicker(QWidget *parent = nullptr);
    ~DialogOperationPicker() override;

    // The chosen type code once the dialog was accepted; 0 before.
    int selectedType() const { return m_selectedType; }

    void accept() override;

private:
    void refreshOperations();
    void choose(QTreeWidgetItem *row);

    QLineEdit *m_search = nullptr;
    QCheckBox *m_all = nullptr;
    QTreeWidget *m_tree = nullptr;
    int m_selectedType = 0;
};
