#include "cloudsync/icloudcaldavclient.h"

#include "cloudsync/calendarendpoints.h"
#include "cloudsync/oauthreplies.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ICloudCalDavClient", text);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}


const QByteArray kPropfind = "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\"><d:prop>"
                             "<d:current-user-principal/></d:prop></d:propfind>";

} // namespace

ICloudCalDavClient::ICloudCalDavClient(const QString &userName, const QString &appPassword, const QString &serverUrl)
    : m_userName(userName.trimmed())
    , m_appPassword(appPassword.trimmed())
    , m_serverUrl(serverUrl.trimmed())
{
    if (m_serverUrl.isEmpty())
        m_serverUrl = defaultICloudServerUrl();
}

bool ICloudCalDavClient::holdsPrincipal(const QByteArray &multiStatus)
{
    QXmlStreamReader xml(multiStatus);
    const QString dav = QStringLiteral("DAV:");
    bool inPrincipal = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const bool ours = xml.namespaceUri() == dav;
        if (xml.isStartElement() && ours) {
            if (xml.name() == QLatin1String("current-user-principal"))
                inPrincipal = true;
            else if (inPrincipal && xml.name() == QLatin1String("href")
                     && !xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().isEmpty())
                return true;
        } else if (xml.isEndElement() && ours && xml.name() == QLatin1String("current-user-principal")) {
            inPrincipal = false;
        }
    }
    return false;
}

bool ICloudCalDavClient::checkPrincipal(QString *error)
{
    if (m_userName.isEmpty()) {
        setError(error, tr("Apple ID is empty."));
        return false;
    }
    if (m_appPassword.isEmpty()) {
        setError(error, tr("iCloud app-specific password is empty."));
        return false;
    }
    const QUrl url(m_serverUrl, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) {
        setError(error, tr("iCloud CalDAV server URL is invalid."));
        return false;
    }
    if (!checkSecureAddress(url, QStringLiteral("iCloud CalDAV"), error))
        return false;

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Basic " + (m_userName + QLatin1Char(':') + m_appPassword).toUtf8().toBase64());
    request.setRawHeader("Depth", "0");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/xml; charset=utf-8"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    const NetworkReplyResult result = waitForReply(network.sendCustomRequest(request, "PROPFIND", kPropfind), m_timeoutMs);
    if (result.timedOut) {
        setError(error, tr("iCloud CalDAV request timed out."));
        return false;
    }
    if (result.httpStatus == 401) {
        // iCloud answers a wrong password with a bare 401 (often an HTML page): the
        // user needs to hear which value to check, not the page.
        setError(error, tr("iCloud refused the login. Check the Apple ID and use an app-specific password "
                           "(made at appleid.apple.com), not the account password."));
        return false;
    }
    if (result.networkError != 0 || result.httpStatus >= 400) {
        QString text = summarizeErrorBody(result.body, result.contentType, result.httpStatus).trimmed();
        setError(error, text.isEmpty() ? result.errorString : text);
        return false;
    }
    if (result.httpStatus != 207 || !holdsPrincipal(result.body)) {
        setError(error, tr("The server did not answer as a CalDAV server (HTTP %1).").arg(result.httpStatus));
        return false;
    }
    return true;
}
