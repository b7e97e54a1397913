#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

// "Move Items' Dates": how many days to move every date of the selected items,
// and whether only business days count.
class DialogMoveDates : public QDialog
{
    Q_OBJECT
public:
    explicit DialogMoveDates(QWidget *parent = nullptr);

    int days() const;
    bool businessDaysOnly() const;

    QSpinBox *daysBox() const { return m_days; }
    QCheckBox *businessBox() const { return m_business; }
    QPushButton *okButton() const { return m_ok; }

private:
    QSpinBox *m_days = nullptr;
    QCheckBox *m_business = nullptr;
    QPushButton *m_ok = nullptr;
};
