#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables two synchronised copies compare, in the order a changeset
// lists them, each with the columns that name a row. "metadata" comes last:
// it is never compared and never accepted, so each file keeps its own.
struct SyncTable
{
    QString name;
    QStringList keys;
};
const QList<SyncTable> &syncTables();

// True for a table a changeset may change: one of the list, metadata left
// out. The name is compared as given (changeset text is compared lower case).
bool isChangesetTable(const QString &table);

// The metadata keys of a pair of synchronised copies.
inline constexpr const char *kSyncPartnerKey = "sync_partner";
inline constexpr const char *kSyncTimeKey = "sync_time";
inline constexpr const char *kSyncRoleKey = "sync_role";
