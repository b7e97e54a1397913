#pragma once

#include <QString>

// The random values of a browser sign-in, all drawn from the operating system's secure
// random source.

// A PKCE code verifier: 64 characters, each drawn uniformly from the 66 unreserved
// characters "A-Z a-z 0-9 - . _ ~".
QString generateCodeVerifier();

// The S256 challenge of a verifier: SHA-256 of its UTF-8 bytes in URL-safe base64
// without padding (43 characters).
QString codeChallengeS256(const QString &verifier);

// The state of an authorisation request: a random version-4 UUID as 36 lower-case
// characters, 8-4-4-4-12, without braces.
QString generateOAuthState();
