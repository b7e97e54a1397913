#pragma once

#include "model/larkgid.h"

#include <QDialog>
#include <QList>

class KwDateEdit;
class LarkModel;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
struct FilterLine;

// One line of a filter: how it joins the line before, the column it tests
// ("Item Text" or a folder), the operator the column's type allows, and a
// value in an editor that suits the type.
class DialogFilterLine : public QDialog
{
    Q_OBJECT
public:
    // The pages of the value editor.
    enum ValuePage { TextPage = 0, NumberPage = 1, YesNoPage = 2, DatePage = 3, ChoicePage = 4 };

    DialogFilterLine(const LarkModel *model, QWidget *parent = nullptr);

    FilterLine line() const;
    void setLine(const FilterLine &line);
    void setConnectorVisible(bool visible);
    void rebuildOperators();
    void updateValueEditor();
    // The folder type of the chosen column; text for "Item Text" and for a
    // folder the model no longer has.
    int columnFolderType() const;

    QComboBox *connectorCombo() const { return connector; }
    QComboBox *columnCombo() const { return column; }
    QComboBox *operatorCombo() const { return op; }
    QStackedWidget *valueStack() const { return valueEditor; }
    QLineEdit *textEdit() const { return textValue; }
    QDoubleSpinBox *numberEdit() const { return numberValue; }
    QComboBox *yesNoCombo() const { return yesNoValue; }
    KwDateEdit *dateEdit() const { return dateValue; }
    QComboBox *choiceCombo() const { return choiceValue; }
    QPushButton *okButton() const { return ok; }

private:
    LarkGid chosenFolder() const;

    const LarkModel *model;
    QComboBox *connector;
    QLabel *connectorLabel;
    QComboBox *column;
    QComboBox *op;
    QStackedWidget *valueEditor;
    QLineEdit *textValue;
    QDoubleSpinBox *numberValue;
    QComboBox *yesNoValue;
    KwDateEdit *dateValue;
    QComboBox *choiceValue;
    QList<LarkGid> columnFolders; // entry 0 is 0, "Item Text"
    QPushButton *ok;
};
