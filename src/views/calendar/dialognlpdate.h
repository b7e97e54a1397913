#pragma once

#include "items/values/naturaldate.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Calendar > Type a Date: a line typed in words ("tomorrow at 3pm"), what it
// is read as shown at once, and whether OK only goes to the date or also
// makes an appointment on it.
class DialogNlpDate : public QDialog
{
    Q_OBJECT
public:
    explicit DialogNlpDate(QWidget *parent = nullptr);

    // The line as it reads today; asked afresh each time.
    NaturalDateResult result() const;
    // True for "&Navigate calendar to date", false for "&Create appointment on date".
    bool navigateChosen() const;

    // The preview of a parse: the date, time and title found, or that none
    // was; the dialog shows it for the line as typed.
    static QString previewText(const NaturalDateResult &r);

    QLineEdit *lineEdit() const { return m_edit; }
    QLabel *previewLabel() const { return m_preview; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }
    QRadioButton *createButton() const { return m_create; }

private:
    void updatePreview(const QString &text);

    QLineEdit *m_edit = nullptr;
    QLabel *m_preview = nullptr;
    QRadioButton *m_navigate = nullptr;
    QRadioButton *m_create = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
