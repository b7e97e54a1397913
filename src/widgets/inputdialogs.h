#pragma once

#include "items/values/csvfield.h"

#include <QChar>
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Small modal dialogs that ask for one value, and two text helpers (quoteCsvField
// lives with the headless value helpers, so that the exporters share it), used by
// the commands of many parts of the program.

// One line of text. OK is enabled while the trimmed text is not empty (at first: while
// the initial text is not empty); Return in the field accepts even then.
class DialogStringInput : public QDialog
{
    Q_OBJECT
public:
    DialogStringInput(QWidget *parent, const QString &title, const QString &label, const QString &text);

    QString text() const;
    QLineEdit *lineEdit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }

    // The trimmed text when accepted, else an empty text; `ok` tells which.
    static QString getText(QWidget *parent, const QString &title, const QString &label,
                           const QString &text = QString(), bool *ok = nullptr);

private:
    QLineEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
};

// Several lines of plain text: the text as typed (not trimmed) when accepted, else empty.
QString getMultiLineText(QWidget *parent, const QString &title, const QString &label,
                         const QString &text = QString(), bool *ok = nullptr);

// A whole number from minimum to maximum: the value when accepted, else `value` exactly
// as passed in (not clamped).
int getInt(QWidget *parent, const QString &title, const QString &label, int value,
           int minimum, int maximum, int step = 1, bool *ok = nullptr);

// Appends a row "&OK" (default, accepts) and "&Cancel" (rejects), right-aligned;
// returns the OK button.
QPushButton *addOkCancelButtons(QDialog *dialog, QVBoxLayout *layout);

