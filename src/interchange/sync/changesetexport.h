#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;
class LarkDocument;

// Writes a copy of the open document at target and marks the two files as
// partners: the document becomes the "master" naming target, the copy the
// "replica" naming documentPath, both with the same sync time (time). The
// copy is a page-for-page image of the open file, so it holds every committed
// change. False, with error saying why, when the copy cannot be made; the
// metadata of neither file is then changed.
bool createSynchronizedCopy(LarkDocument &document, const QString &documentPath, const QString &target,
                            const QString &time, QString *error = nullptr);

// The changeset that makes the partner file's synchronised tables equal to
// those of db's own file: header lines naming both files and the time, then
// BEGIN TRANSACTION, per table first the rows only db has (INSERT OR
// REPLACE), then the rows only the partner has (DELETE), then the rows that
// differ (UPDATE), and COMMIT. The partner is attached for the comparison and
// detached again. False, with error holding the message for the user, when
// the partner cannot be attached, a comparison cannot be made (a table or
// column missing on one side, a column whose name is not a plain identifier)
// or a read fails: no part of a changeset is then given.
struct Changeset
{
    QStringList lines;
    int changes = 0;
};
bool buildChangeset(sqlite3 *db, const QString &fromPath, const QString &partnerPath, const QString &time,
                    Changeset &changeset, QString *error);

// Writes the lines, each followed by a line feed, as a whole file: a failed
// write leaves an earlier file at path as it was.
bool writeChangesetFile(const QString &path, const QStringList &lines);
