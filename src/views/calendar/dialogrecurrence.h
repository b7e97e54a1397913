#pragma once

#include "model/foldervaluedetails.h"

#include <QDate>
#include <QDialog>

class KwDateEdit;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

// Edits the recurrence of one date value: its type, interval, weekdays and
// end. It writes nothing to the document; after an accepted exec the caller
// lets applyTo copy the pattern into its own record.
// Whether the recurrence's end, as stored, lies before first (an end that
// reads as no date ends nothing).
bool recurrenceEndsBefore(const FolderValueDetails &details, const QDate &first);

class DialogRecurrence : public QDialog
{
    Q_OBJECT
public:
    DialogRecurrence(const QDate &base, const FolderValueDetails &current, QWidget *parent = nullptr);

    // Writes type, interval, weekday mask (weekly only) and end into details;
    // every other field stays.
    void applyTo(FolderValueDetails &details) const;
    // The id of the selected type, a recurrence kind; 0 when none is selected.
    int selectedType() const;

    // For the tests and the caller's look-ups.
    QButtonGroup *typeGroup() const { return m_types; }
    QSpinBox *intervalBox() const { return m_interval; }
    QLabel *unitLabel() const { return m_unit; }
    QStackedWidget *detailStack() const { return m_stack; }
    QCheckBox *weekdayBox(int index) const;
    QLabel *monthlyLabel() const { return m_monthly; }
    QRadioButton *noEndButton() const { return m_noEnd; }
    QRadioButton *endByButton() const { return m_endBy; }
    KwDateEdit *endDateEdit() const { return m_endDate; }

    // OK keeps the dialog open while the chosen end lies before the base date.
    void accept() override;

    // "Repeats on the 2nd Monday of each month" for a base date.
    static QString monthlyText(const QDate &base);

private:
    void updateControls();

    QDate m_base;
    QButtonGroup *m_types = nullptr;
    QSpinBox *m_interval = nullptr;
    QLabel *m_unit = nullptr;
    QStackedWidget *m_stack = nullptr;
    QCheckBox *m_weekdays[7] = {};
    QLabel *m_monthly = nullptr;
    QRadioButton *m_noEnd = nullptr;
    QRadioButton *m_endBy = nullptr;
    KwDateEdit *m_endDate = nullptr;
};
