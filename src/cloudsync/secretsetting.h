#pragma once

#include <QString>

class QSettings;
class SecretStore;

// A secret value of a settings file (a client secret, an app password, a token): kept
// in the secret store under its group and key, never written to the file.

// The store's entry; when the store has none (or does not answer), the plain value an
// older settings file holds under the same group and key.
QString readSecretSetting(const QSettings &file, SecretStore &store, const QString &group, const QString &key);

// Keeps the value in the store. Only once the store has confirmed it does a plain copy
// leave the file; when the store did not take it, the file stays as it was and false is
// returned (the program's store then holds it in memory for this run). An empty value
// removes the entry and the plain copy.
bool writeSecretSetting(QSettings &file, SecretStore &store, const QString &group, const QString &key,
                        const QString &value);
