#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class LarkDocument;

// A changeset comes from another machine: whatever it holds, it may only
// insert, update and delete rows of the document's synchronised tables.

// The text from its first statement on: the comment and blank lines the
// writer puts before it are dropped as whole lines.
QString stripChangesetHeader(const QString &text);
// The statements of text, each trimmed and without its ';'; a ';' inside a
// single-quoted string does not end one. Empty, with error set, for an
// unterminated string or trailing text without a ';'.
// goOn, when given, is asked after every statement found; when it says no
// the split stops and gives back no statements (and no error).
QStringList splitSqlStatements(const QString &text, QString *error = nullptr,
                               const std::function<bool()> &goOn = {});
// The statement in lower case with every quoted value blanked out and white
// space collapsed: what the checks look at.
QString normalizeChangesetStatement(const QString &statement);
// Whether text has the shape the changeset writer gives: BEGIN TRANSACTION,
// INSERT OR REPLACE, UPDATE and DELETE statements on synchronised tables,
// and COMMIT. error receives the reason on false.
bool validateChangeset(const QString &text, QString *error = nullptr);
// How many statements of a valid changeset write script rules.
int changesetRuleStatements(const QString &text);

// Applies a valid changeset to the open document as one transaction of its
// own: every statement is compiled alone, checked to touch only the
// synchronised tables of the document, and refused before any runs when one
// is not; the file's BEGIN and COMMIT are checked, not run. The result must
// read as a document. On success the sync time is set, the undo state is
// cleared and the document is read again from its file. On failure the file
// and the model are as they were and error says why, for the user.
// refused, when given, tells a changeset refused for what it holds (error is
// then one of the validator's messages) from one that failed to apply.
// Changes that would break the outline (a level or a link that does not fit
// the items around it) are refused as a whole, the document and its sync
// time as they were, and error says so.
// progress, when given, hears how far the work is (statements checked,
// compiled and run, out of three times their number) every 50 ms while
// statements are worked on, so a window can repaint; returning false stops,
// and nothing is changed. Reading the result as a document reports nothing.
using ChangesetProgress = std::function<bool(qint64 done, qint64 total)>;
bool applyChangeset(LarkDocument &document, const QString &text, const QString &time, QString *error,
                    bool *refused = nullptr, const ChangesetProgress &progress = {});
