#pragma once

#include <QString>
#include <QStringList>
#include <QTextCharFormat>

class QDateTime;
class QTextCursor;
class QTextEdit;

// The stamp text of a moment in a Qt date-time pattern. Always the C locale, so day
// and month names and the AM/PM marker are English whatever the interface language.
QString dateStampText(const QDateTime &moment, const QString &format);

// The format a stamp typed at `cursor` takes so that it looks like its neighbours:
// the selection's, the character before the cursor, the first character at the start,
// or in an empty editor its current format completed from the editor's font.
QTextCharFormat dateStampCharFormat(const QTextEdit *editor, const QTextCursor &cursor);

// Types `text` at the editor's cursor (over its selection) in dateStampCharFormat and
// keeps that format for what the user types next. Does nothing without an editor.
void insertDateStampText(QTextEdit *editor, const QString &text);
