#pragma once

#include <QString>

class QSettings;

// The text forms in which values are written to settings files, and the tolerant
// readers that accept what older files and hand edits hold.

// True for a stored integer exactly 1, or text that reads "true" or "1" after
// trimming and lower-casing; false otherwise; `defaultValue` when the key is missing.
bool readBoolSetting(const QSettings &settings, const QString &key, bool defaultValue);

// "1" or "0".
QString boolSettingText(bool value);

// The text in double quotes, each inner double quote preceded by a backslash.
QString quotedSettingText(const QString &text);

// Undoes quotedSettingText: strips one enclosing pair of double quotes (a lone
// double quote counts as both) and turns each backslash-quote into a quote.
// Unquoted text of older files comes back unchanged.
QString unquotedSettingText(const QString &text);
