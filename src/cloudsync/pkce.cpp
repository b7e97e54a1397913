#include "cloudsync/pkce.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUuid>

namespace {

constexpr char kVerifierAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr int kVerifierAlphabetSize = int(sizeof(kVerifierAlphabet)) - 1;
constexpr int kVerifierLength = 64;

} // namespace

QString generateCodeVerifier()
{
    QRandomGenerator *random = QRandomGenerator::system();
    QString verifier;
    verifier.reserve(kVerifierLength);
    for (int i = 0; i < kVerifierLength; ++i)
        verifier.append(QLatin1Char(kVerifierAlphabet[random->bounded(kVerifierAlphabetSize)]));
    return verifier;
}

QString codeChallengeS256(const QString &verifier)
{
    const QByteArray digest = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString generateOAuthState()
{
    QByteArray bytes(16, '\0');
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    bytes[6] = char((uchar(bytes[6]) & 0x0F) | 0x40); // version 4
    bytes[8] = char((uchar(bytes[8]) & 0x3F) | 0x80); // the RFC 4122 variant
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}
