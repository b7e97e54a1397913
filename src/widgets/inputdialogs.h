#pragma once

#include <QChar>
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Small modal dialogs that ask for one value, and two text helpers, shared by the
// commands of many parts of the program.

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

// Appends a row "&OK" (default, accepts) and "&Cancel" (rejects), right-aligned.
void addOkCancelButtons(QDialog *dialog, QVBoxLayout *layout);

// The field as it goes into a CSV line: wrapped in double quotes, inner quotes doubled,
// when it holds a double quote, a line break or the delimiter (a null delimiter: none).
QString quoteCsvField(const QString &field, QChar delimiter);

// Every tab, carriage return and line feed becomes one blank; the length stays.
QString replaceLineBreaksWithSpaces(const QString &text);
