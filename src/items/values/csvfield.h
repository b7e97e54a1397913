#pragma once

#include <QChar>
#include <QString>

// The field as it goes into a CSV line: wrapped in double quotes, inner quotes doubled,
// when it holds a double quote, a line break or the delimiter (a null delimiter: none).
QString quoteCsvField(const QString &field, QChar delimiter);

// Every tab, carriage return and line feed becomes one blank; the length stays.
QString replaceLineBreaksWithSpaces(const QString &text);
