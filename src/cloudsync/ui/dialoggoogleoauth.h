#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// "Calendar Login Settings": the login values of Google (client id and secret), Office
// 365 (application id and client secret) and Apple iCloud (Apple ID, app-specific
// password, CalDAV server), with the redirect addresses the user registers with Google
// and Microsoft. It only edits values: the caller reads them back, each trimmed, after
// OK. The three secrets are masked until "Show secrets/passwords" is ticked.
class DialogGoogleOAuth : public QDialog
{
    Q_OBJECT
public:
    DialogGoogleOAuth(const QString &googleClientId, const QString &googleClientSecret,
                      const QString &office365ClientId, const QString &office365ClientSecret,
                      const QString &icloudUserName, const QString &icloudAppPassword,
                      const QString &icloudServerUrl, QWidget *parent = nullptr);

    // The addresses of the copy fields (by default the standard listener ports).
    void setRedirectAddresses(const QString &google, const QString &office365);

    QString googleClientId() const;
    QString googleClientSecret() const;
    QString office365ClientId() const;
    QString office365ClientSecret() const;
    QString icloudUserName() const;
    QString icloudAppPassword() const;
    QString icloudServerUrl() const;

Q_SIGNALS:
    // "Clear Calendar Sync Links..." was clicked; the dialog stays open.
    void clearCalendarSyncLinksRequested();

private:
    QWidget *copyField(QLineEdit **edit, const QString &name);
    void setSecretsShown(bool shown);

    QLineEdit *m_googleClientId = nullptr;
    QLineEdit *m_googleClientSecret = nullptr;
    QLineEdit *m_googleRedirect = nullptr;
    QLineEdit *m_googleOrigin = nullptr;
    QLineEdit *m_office365ClientId = nullptr;
    QLineEdit *m_office365ClientSecret = nullptr;
    QLineEdit *m_office365Redirect = nullptr;
    QLineEdit *m_icloudUserName = nullptr;
    QLineEdit *m_icloudAppPassword = nullptr;
    QLineEdit *m_icloudServerUrl = nullptr;
    QCheckBox *m_showSecrets = nullptr;
};
