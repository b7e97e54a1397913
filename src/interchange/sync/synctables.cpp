/*
 * Holds one ordered list of tables with their key columns and answers from it whether a changeset
 * may write to a given table. Both functions read the same list, so a table added there is
 * accepted by isChangesetTable() as well, without a second place to edit.
 */
#include "interchange/sync/synctables.h"

const QList<SyncTable> &syncTables()
{
    // Built by the lambda on the first call and kept until the program ends, so callers may hold
    // on to the returned reference.
    static const QList<SyncTable> tables = [] {
        // Splits at each comma and trims nothing: "item_gid,folder_gid" gives two keys, while a
        // space after the comma would become part of the second name.
        const auto keys = [](const char *list) { return QString::fromLatin1(list).split(QLatin1Char(',')); };
        return QList<SyncTable>{
            {QStringLiteral("items"), keys("gid")},
            {QStringLiteral("folders"), keys("gid")},
            {QStringLiteral("item_folder_values"), keys("item_gid,folder_gid")},
            {QStringLiteral("folder_items"), keys("pk")},
            {QStringLiteral("popup_choices"), keys("folder_gid,seq")},
            {QStringLiteral("format_runs"), keys("item_gid,char_pos")},
            {QStringLiteral("notepads"), keys("id")},
            {QStringLiteral("notepad_columns"), keys("pk")},
            {QStringLiteral("notepad_folders"), keys("pk")},
            {QStringLiteral("filters"), keys("id")},
            {QStringLiteral("filter_lines"), keys("id")},
            {QStringLiteral("phonebook_forms"), keys("id")},
            {QStringLiteral("named_alarms"), keys("id")},
            {QStringLiteral("item_alarms"), keys("id")},
            {QStringLiteral("touch_ups"), keys("id")},
            {QStringLiteral("outline_label_sets"), keys("id")},
            {QStringLiteral("outline_labels"), keys("set_id,id")},
            // The whole primary key: a dependency and a folder link of the same
            // two items differ only in their folder.
            {QStringLiteral("item_dependencies"), keys("item_gid,depends_on_gid,folder_gid")},
            {QStringLiteral("user_settings"), keys("username,key")},
            {QStringLiteral("folder_rules"), keys("folder_gid,seq")},
            {QStringLiteral("global_rules"), keys("id")},
            {QStringLiteral("metadata"), keys("key")},
        };
    }();
    return tables;
}

bool isChangesetTable(const QString &table)
{
    // This test is needed because metadata is in the list and the loop below would accept it.
    if (table == QLatin1String("metadata"))
        return false;
    for (const SyncTable &t : syncTables())
        if (t.name == table)
            return true;
    return false;
}
