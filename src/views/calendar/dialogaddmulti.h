#pragma once

#include <QDate>
#include <QDialog>

class KwDateEdit;
class QPlainTextEdit;
class QPushButton;

// Asks for the first and last day and the text of an appointment that spans
// several days. It does not order the two dates: the caller does.
class DialogAddMulti : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAddMulti(const QDate &date, QWidget *parent = nullptr);

    QString text() const;
    QDate beginDate() const;
    QDate endDate() const;

    KwDateEdit *beginEdit() const { return m_begin; }
    KwDateEdit *endEdit() const { return m_end; }
    QPlainTextEdit *textEdit() const { return m_text; }
    QPushButton *okButton() const { return m_ok; }

    // OK keeps the dialog open while the ending lies before the beginning.
    void accept() override;

private:
    KwDateEdit *m_begin = nullptr;
    KwDateEdit *m_end = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_ok = nullptr;
};
