#pragma once

#include <QDate>
#include <QDialog>

class KwDateEdit;

// "Phone / Time Log": the range of log entries to count, a month back to today.
class DialogPhoneTimeLog : public QDialog
{
    Q_OBJECT
public:
    explicit DialogPhoneTimeLog(QWidget *parent = nullptr, const QDate &today = QDate::currentDate());

    QDate fromDate() const;
    QDate toDate() const;
    KwDateEdit *fromEdit() const { return m_from; }
    KwDateEdit *toEdit() const { return m_to; }

private:
    KwDateEdit *m_from = nullptr;
    KwDateEdit *m_to = nullptr;
};
