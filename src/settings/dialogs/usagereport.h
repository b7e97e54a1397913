#pragma once

#include "platform/memorystatus.h"

#include <QString>
#include <QtGlobal>

#include <optional>

struct sqlite3;

// The pieces of Magic > Usage...: an HTML report of the machine's and the
// program's memory and of what every open document holds. Counting only reads
// the document file.

// "1023 bytes", "1023 KB", "1.50 MB": whole kilobytes below a megabyte, then
// megabytes with two digits cut (not rounded); there is no larger unit.
QString formatByteSize(quint64 bytes);

// One row of a report table: the label and the value, both escaped.
void appendUsageRow(QString &html, const QString &label, const QString &value);
// The same with a count in the locale's digit grouping.
void appendUsageCountRow(QString &html, const QString &label, qint64 count);
// A section title row.
void appendUsageSection(QString &html, const QString &title);

// The rows of one of the document's tables. The name is always written as a
// quoted identifier, so no text can ever run as SQL; a table the file lacks, or
// any other failure, counts 0.
int countTableRows(sqlite3 *db, const QString &table);
// The folders of one type (0 check mark, 1 date, 2 number, 3 text, 4 pop-up,
// 5 lookup); 0 on any failure.
int countFoldersOfType(sqlite3 *db, int type);

// What the system table shows; an absent memory figure leaves its rows out.
struct UsageSystemFigures {
    int cpuCores = 0;
    std::optional<SystemMemoryStatus> systemMemory;
    std::optional<ProcessMemoryStatus> processMemory;
    int openDocuments = 0;
};

// The report's start: the heading and the table of the machine and the program.
void appendUsageSystemTable(QString &html, const UsageSystemFigures &figures);
// One document's section: a rule, its file name, its path and size, and the
// counts of its tables.
void appendDocumentUsage(QString &html, sqlite3 *db, const QString &path);
