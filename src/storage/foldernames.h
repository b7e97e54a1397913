#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The names that a new document gives its default folders, by gid, read from
// the per-language names files (UTF-8, a header line, then "gid,name" lines).
//
// The header line is skipped whatever it holds. Every other line is trimmed and
// split at its first comma; a line without one, or starting with one, is
// ignored. A gid that is not a decimal int reads as 0. The name is everything
// after the first comma, commas included; a later line for the same gid wins.
QHash<int, QString> parseFolderNames(const QByteArray &text);

// The names file of the language code, or the English one when the program has
// none for that code; empty when neither can be read.
QHash<int, QString> folderNamesForLanguage(const QString &languageCode);
