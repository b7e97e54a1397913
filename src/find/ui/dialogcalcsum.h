#pragma once

#include "model/larkgid.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class LarkDocument;
class LarkGridCore;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Calculate Sum": adds up one column of the chosen items, or the products of
// two, and on request leaves a totals item in the outline. Nothing is
// computed before "C&alculate"; each press computes afresh from the document
// and the view as they are then.
class DialogCalcSum : public QDialog
{
    Q_OBJECT
public:
    enum Scope { SelectedItems = 0, ItemsInView = 1, ItemsInFile = 2 };
    enum SumType { SumOfValues = 0, SumOfProducts = 1 };

    DialogCalcSum(LarkDocument *document, LarkGridCore *view, QWidget *parent = nullptr);
    ~DialogCalcSum() override;

    // The folders the three choosers list, entry by entry.
    const QList<LarkGid> &folderList() const { return m_folders; }
    // The items the chosen scope covers now.
    QList<LarkGid> scopeItems() const;

    QRadioButton *scopeButton(Scope scope) const { return m_scopes[scope]; }
    QRadioButton *sumTypeButton(SumType type) const { return m_types[type]; }
    QComboBox *sumCombo() const { return m_sum; }
    QComboBox *multiplyCombo(int which) const { return which == 0 ? m_multiplyA : m_multiplyB; }
    QLineEdit *resultField() const { return m_result; }
    QCheckBox *totalsBox() const { return m_totals; }
    QPushButton *calculateButton() const { return m_calculate; }

public slots:
    void calculate();

private:
    void fillFolders();
    void addTotalsItem(const QList<LarkGid> &items, LarkGid sumFolder, const QString &result);

    QPointer<LarkDocument> m_document;
    QPointer<LarkGridCore> m_view;
    QList<LarkGid> m_folders;
    QRadioButton *m_scopes[3] = {nullptr, nullptr, nullptr};
    QRadioButton *m_types[2] = {nullptr, nullptr};
    QButtonGroup *m_typeGroup = nullptr;
    QComboBox *m_sum = nullptr;
    QComboBox *m_multiplyA = nullptr;
    QComboBox *m_multiplyB = nullptr;
    QLineEdit *m_result = nullptr;
    QCheckBox *m_totals = nullptr;
    QPushButton *m_calculate = nullptr;
};
