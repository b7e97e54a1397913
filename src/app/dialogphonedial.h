#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Hands a contact's number to the desktop: the phone application through a
// "tel:" link, the messaging application through "sms:", or the clipboard.
// Every button reads the number as it stands in the box, so a number the user
// corrected is the one used.
class DialogPhoneDial : public QDialog
{
    Q_OBJECT

public:
    DialogPhoneDial(const QString &name, const QString &number, QWidget *parent = nullptr);

    QLineEdit *numberEdit() const { return m_number; }
    QLabel *statusLabel() const { return m_status; }

    // How the Twilio button asks for its message; a test answers without a
    // dialog. Returns false when the user cancelled.
    std::function<bool(QWidget *parent, const QString &label, QString *message)> askMessage;

private:
    void openLink(const QString &scheme);
    void sendViaTwilio();
    void copyToClipboard();

    QString m_name;
    QLineEdit *m_number = nullptr;
    QLabel *m_status = nullptr;
};
