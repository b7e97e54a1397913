#pragma once

#include "storage/savedfilter.h"

#include <QDialog>
#include <QList>

class LarkModel;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// Builds a filter line by line; row i of the list always shows line i. With
// "Add to menu" checked and a name the caller saves it in the document.
class DialogFilter : public QDialog
{
    Q_OBJECT
public:
    DialogFilter(const LarkModel *model, QWidget *parent = nullptr);

    const QList<FilterLine> &lines() const { return workingLines; }
    void setLines(const QList<FilterLine> &lines);
    // The name to save the filter under; empty unless "Add to menu" is checked.
    QString menuName() const;
    QString describeLine(const FilterLine &line, int row) const;

    void onAddLine();
    void onModifyLine();
    void onDeleteLine();
    void onSelectionChanged();

    QListWidget *linesList() const { return list; }
    QPushButton *addLineButton() const { return addButton; }
    QPushButton *modifyLineButton() const { return modifyButton; }
    QPushButton *deleteLineButton() const { return deleteButton; }
    QPushButton *okButton() const { return ok; }
    QCheckBox *addToMenuBox() const { return addToMenu; }
    QLineEdit *nameEdit() const { return name; }

private:
    void describeAll();

    const LarkModel *model;
    QListWidget *list;
    QPushButton *addButton;
    QPushButton *modifyButton;
    QPushButton *deleteButton;
    QPushButton *ok;
    QCheckBox *addToMenu;
    QLineEdit *name;
    QList<FilterLine> workingLines;
};
