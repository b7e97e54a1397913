#include "settings/dialogs/usagereport.h"

#include "platform/memorystatus.h"
#include "widgets/dialogmessage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <sqlite3.h>

namespace {

const char *const kContext = "DialogUsage";

QString text(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

const QLatin1String kTableStart("<table cellpadding='2' cellspacing='0' style='font-size:10pt;'>");

// Runs a statement that answers one count; 0 when it cannot be prepared or
// gives no row. The statement is always finalized.
int countOf(sqlite3 *db, const QByteArray &sql, int boundType = -1)
{
    if (!db)
        return 0;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return 0;
    }
    if (boundType >= 0)
        sqlite3_bind_int(statement, 1, boundType);
    int count = 0;
    if (sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

enum class Count { Rows, FoldersOfType, DistinctPopupFolders };

struct DocumentRow {
    const char *section; // starts a section when set
    const char *label;
    Count kind;
    const char *table;   // for Rows
    int folderType;      // for FoldersOfType
};

// The report's own table names: the only names that ever reach SQL.
const DocumentRow kDocumentRows[] = {
    {QT_TRANSLATE_NOOP("DialogUsage", "Core Data"), QT_TRANSLATE_NOOP("DialogUsage", "Items"), Count::Rows, "items", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Folders (total)"), Count::Rows, "folders", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "  Checkmark"), Count::FoldersOfType, nullptr, 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "  Date"), Count::FoldersOfType, nullptr, 1},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "  Number"), Count::FoldersOfType, nullptr, 2},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "  Text"), Count::FoldersOfType, nullptr, 3},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "  Pop-Up"), Count::FoldersOfType, nullptr, 4},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "  Lookup"), Count::FoldersOfType, nullptr, 5},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Item-Folder Values"), Count::Rows, "item_folder_values", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Folder-Item Memberships"), Count::Rows, "folder_items", 0},
    {QT_TRANSLATE_NOOP("DialogUsage", "Views"), QT_TRANSLATE_NOOP("DialogUsage", "Notepads"), Count::Rows, "notepads", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Notepad Columns"), Count::Rows, "notepad_columns", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Notepad Folders"), Count::Rows, "notepad_folders", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "TLI Items"), Count::Rows, "tli_items", 0},
    {QT_TRANSLATE_NOOP("DialogUsage", "Pop-Up Choices"), QT_TRANSLATE_NOOP("DialogUsage", "Pop-Up Folders"),
     Count::DistinctPopupFolders, nullptr, 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Total Choices"), Count::Rows, "popup_choices", 0},
    {QT_TRANSLATE_NOOP("DialogUsage", "Formatting"), QT_TRANSLATE_NOOP("DialogUsage", "Format Runs"), Count::Rows,
     "format_runs", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Touch-Ups"), Count::Rows, "touch_ups", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Outline Label Sets"), Count::Rows, "outline_label_sets", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Outline Labels"), Count::Rows, "outline_labels", 0},
    {QT_TRANSLATE_NOOP("DialogUsage", "Filters & Rules"), QT_TRANSLATE_NOOP("DialogUsage", "Filters"), Count::Rows,
     "filters", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Filter Conditions"), Count::Rows, "filter_lines", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Folder Rules"), Count::Rows, "folder_rules", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Global Rules"), Count::Rows, "global_rules", 0},
    {QT_TRANSLATE_NOOP("DialogUsage", "Alarms & Forms"), QT_TRANSLATE_NOOP("DialogUsage", "Named Alarms"), Count::Rows,
     "named_alarms", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Item Alarms"), Count::Rows, "item_alarms", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Phone Forms"), Count::Rows, "phonebook_forms", 0},
    {QT_TRANSLATE_NOOP("DialogUsage", "Other"), QT_TRANSLATE_NOOP("DialogUsage", "Bookmarks"), Count::Rows,
     "bookmarks", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "Item Dependencies"), Count::Rows, "item_dependencies", 0},
    {nullptr, QT_TRANSLATE_NOOP("DialogUsage", "File Properties"), Count::Rows, "file_properties", 0},
};

} // namespace

QString formatByteSize(quint64 bytes)
{
    constexpr quint64 kilobyte = 1024;
    constexpr quint64 megabyte = 1024 * 1024;
    if (bytes < kilobyte)
        return QStringLiteral("%1 bytes").arg(bytes);
    if (bytes < megabyte)
        return QStringLiteral("%1 KB").arg(bytes / kilobyte);
    const quint64 hundredths = (bytes % megabyte) * 100 / megabyte;
    return QStringLiteral("%1.%2 MB").arg(bytes / megabyte).arg(hundredths, 2, 10, QLatin1Char('0'));
}

void appendUsageRow(QString &html, const QString &label, const QString &value)
{
    // Both filled at once, so a "%1" inside the label cannot take in the value.
    html += QStringLiteral("<tr><td style='padding-right:20px;'>%1</td><td align='right'><b>%2</b></td></tr>")
                .arg(DialogMessage::escaped(label), DialogMessage::escaped(value));
}

void appendUsageCountRow(QString &html, const QString &label, qint64 count)
{
    appendUsageRow(html, label, QLocale().toString(count));
}

void appendUsageSection(QString &html, const QString &title)
{
    html += QStringLiteral("<tr><td colspan='2' style='padding-top:8px;'><b style='color:#336;'>%1</b></td></tr>")
                .arg(DialogMessage::escaped(title));
}

int countTableRows(sqlite3 *db, const QString &table)
{
    QString identifier = table;
    identifier.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(identifier).toUtf8());
}

int countFoldersOfType(sqlite3 *db, int type)
{
    return countOf(db, QByteArrayLiteral("SELECT COUNT(*) FROM folders WHERE type=?"), type);
}

void appendUsageSystemTable(QString &html, const UsageSystemFigures &figures)
{
    html += QStringLiteral("<h3>%1</h3>").arg(DialogMessage::escaped(text("System Information")));
    html += kTableStart;
    appendUsageCountRow(html, text("CPU Cores"), figures.cpuCores);
    if (const auto &memory = figures.systemMemory) {
        appendUsageRow(html, text("Total Physical Memory"), formatByteSize(memory->totalBytes));
        appendUsageRow(html, text("Available Memory"), formatByteSize(memory->availableBytes));
        appendUsageRow(html, text("Memory Load"), QStringLiteral("%1%").arg(memory->loadPercent));
    }
    if (const auto &memory = figures.processMemory) {
        appendUsageRow(html, text("Application Memory (Working Set)"), formatByteSize(memory->workingSetBytes));
        appendUsageRow(html, text("Peak Memory (Working Set)"), formatByteSize(memory->peakWorkingSetBytes));
    }
    appendUsageCountRow(html, text("Open Documents"), figures.openDocuments);
    html += QLatin1String("</table>");
}

void appendDocumentUsage(QString &html, sqlite3 *db, const QString &path)
{
    const QFileInfo file(path);
    html += QLatin1String("<hr>");
    html += QStringLiteral("<h3>%1</h3>").arg(DialogMessage::escaped(file.fileName()));
    // A file gone from disk reports size 0.
    html += QStringLiteral("<p style='color:gray;font-size:9pt;'>%1 &mdash; %2</p>")
                .arg(DialogMessage::escaped(path), formatByteSize(quint64(qMax<qint64>(0, file.size()))));
    html += kTableStart;
    for (const DocumentRow &row : kDocumentRows) {
        if (row.section)
            appendUsageSection(html, text(row.section));
        int count = 0;
        switch (row.kind) {
        case Count::Rows:
            count = countTableRows(db, QLatin1String(row.table));
            break;
        case Count::FoldersOfType:
            count = countFoldersOfType(db, row.folderType);
            break;
        case Count::DistinctPopupFolders:
            count = countOf(db, QByteArrayLiteral("SELECT COUNT(DISTINCT folder_gid) FROM popup_choices"));
            break;
        }
        appendUsageCountRow(html, text(row.label), count);
    }
    html += QLatin1String("</table>");
}
