#pragma once

#include "settings/customholidays.h"

#include <QDialog>

class QTableWidget;

// Edits a list of personal fixed-date holidays in memory; the caller stores the result.
class DialogCustomHolidays : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCustomHolidays(const QList<CustomHoliday> &holidays, QWidget *parent = nullptr);

    // The rows in table order, names trimmed; rows without a name are left out.
    QList<CustomHoliday> holidays() const;

private:
    void appendRow(const CustomHoliday &holiday);
    void onAdd();
    void onDelete();

    QTableWidget *m_table = nullptr;
};
