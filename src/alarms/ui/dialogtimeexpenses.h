#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>

class KwDateEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Calculate Time and Expense Billing": which items count, the criteria of
// "Items matching:", the default hourly rate and whether to add a totals item.
class DialogTimeExpenses : public QDialog
{
    Q_OBJECT
public:
    explicit DialogTimeExpenses(QWidget *parent = nullptr);

    int scope() const; // 0 all items in view, 1 selected items, 2 items matching
    bool useDateRange() const;
    QDate fromDate() const;
    QDate toDate() const;
    bool useBillingCode() const;
    QString billingCode() const;
    bool useExpenseType() const;
    QString expenseType() const;
    // 0 when the text is no number.
    double defaultHourlyRate() const;
    bool addTotalsLine() const;

    void setExpenseTypes(const QStringList &types);
    // The criteria are open only for "Items matching:", each editor only
    // while its own box is ticked.
    void updateEnabled();

    QRadioButton *scopeButton(int scope) const;
    QCheckBox *dateRangeBox() const { return m_useDates; }
    KwDateEdit *fromEdit() const { return m_from; }
    KwDateEdit *toEdit() const { return m_to; }
    QCheckBox *billingCodeBox() const { return m_useCode; }
    QLineEdit *billingCodeEdit() const { return m_code; }
    QCheckBox *expenseTypeBox() const { return m_useType; }
    QComboBox *expenseTypeCombo() const { return m_type; }
    QLineEdit *rateEdit() const { return m_rate; }
    QCheckBox *totalsBox() const { return m_totals; }
    QPushButton *calculateButton() const { return m_calculate; }

private:
    QRadioButton *m_scopes[3] = {nullptr, nullptr, nullptr};
    QCheckBox *m_useDates = nullptr;
    KwDateEdit *m_from = nullptr;
    KwDateEdit *m_to = nullptr;
    QCheckBox *m_useCode = nullptr;
    QLineEdit *m_code = nullptr;
    QCheckBox *m_useType = nullptr;
    QComboBox *m_type = nullptr;
    QLineEdit *m_rate = nullptr;
    QCheckBox *m_totals = nullptr;
    QPushButton *m_calculate = nullptr;
};

// "Calculated Expenses": the three totals and the count. 1 for Back, 0 for
// Done or a closed window.
int showCalculatedExpenses(QWidget *parent, double hourly, double other, int counted);
