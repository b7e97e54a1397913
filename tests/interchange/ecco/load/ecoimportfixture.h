#pragma once

#include "interchange/ecco/ecobinaryimport.h"
#include "interchange/ecco/ecotestsupport.h"
#include "interchange/ecco/load/ecoimportloader.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "support/ecofilebuilder.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>

// A small Ecco file described folder by folder and item by item, written with
// the tests' own builder. Value indexes are positions in a folder's lists.
struct SketchFolder
{
    int number = 0;
    int typeCode = 4;
    QString name;
    int level = 0;
    bool outsideOutline = false;
    QStringList texts;                 // text-like folders: one value each
    QList<ecorec::DateValue> dates;    // date folders
    QStringList choices;               // pop-up folders (values: texts as choice indexes)
    bool dateFormatFlag = false;
    int ruleRecord = 0;                // a general record holding the rule lines
};

struct SketchItem
{
    int number = 0;
    int parent = 0;
    int next = 0;
    QString text;
    QList<QPair<int, int>> refs; // (folder, value index)
    int homeFolder = 0;
    QList<QPair<int, int>> formats;
};

// Folder 4, Appointments, holding one date with that start and alarm reference.
inline SketchFolder appointmentsFolder(const QDate &date, int startSlot, int alarm)
{
    SketchFolder folder;
    folder.number = 4;
    folder.typeCode = 2;
    folder.name = QStringLiteral("Appointments");
    ecorec::DateValue value;
    value.date = date;
    value.startSlot = startSlot;
    value.alarm = alarm;
    folder.dates = {value};
    return folder;
}

Q_DECLARE_METATYPE(SketchFolder)
Q_DECLARE_METATYPE(ecorec::AlarmDefinition)

class EcoSketch
{
public:
    EcoSketch() : settings(600) {}

    EcoFileBuilder builder;
    EcoBytes settings; // general record 7, written by build()

    // A general record under a number of its own; its number.
    int general(const QByteArray &bytes)
    {
        while ((m_next & 0xFF) >= 200 && (m_next & 0xFF) <= 254)
            ++m_next;
        builder.setGeneral(m_next, bytes);
        return m_next++;
    }

    void addFolder(const SketchFolder &f)
    {
        QByteArray entries;
        int count = 0;
        EcoBytes record;
        const bool isDate = f.typeCode == 2 || (f.typeCode >= 9 && f.typeCode <= 14);
        if (isDate) {
            QByteArray table;
            for (int i = 0; i < f.dates.size(); ++i) {
                entries += ecorec::dateEntry(i);
                table += ecorec::dateRecord(f.dates.at(i)).bytes();
            }
            count = int(f.dates.size());
            record = ecorec::folder(f.typeCode, f.name, entries, count);
            const int tableRecord = general(table.isEmpty() ? QByteArray(24, '\0') : table);
            record.u16(38, general(ecoenc::u16(tableRecord)));
            record.u8(26, f.dateFormatFlag ? 1 : 0);
        } else if (f.typeCode == 5) {
            for (const QString &index : f.texts)
                entries += ecorec::popupEntry(index.toInt());
            record = ecorec::folder(5, f.name, entries, int(f.texts.size()));
            record.u16(26, builder.addStringList(f.choices));
        } else if (f.typeCode == 1) {
            for (int i = 0; i < f.texts.size(); ++i)
                entries += ecorec::checkEntry();
            record = ecorec::folder(1, f.name, entries, int(f.texts.size()));
        } else {
            for (const QString &text : f.texts)
                entries += ecorec::textEntry(general(ecoenc::cp1252(text) + '\0'));
            record = ecorec::folder(f.typeCode, f.name, entries, int(f.texts.size()));
        }
        if (f.ruleRecord)
            record.u16(19, f.ruleRecord);
        builder.setRecord(3, f.number, record);
        if (!f.outsideOutline)
            m_outline.append({f.number, f.level});
    }

    void addItem(const SketchItem &i)
    {
        ecorec::Item item;
        item.parent = i.parent;
        item.next = i.next;
        item.text = i.text;
        item.refs = i.refs;
        item.homeFolder = i.homeFolder;
        item.formats = i.formats;
        builder.setRecord(4, i.number, ecorec::item(item));
    }

    // Rule lines as the general record a folder's ruleRecord names.
    int ruleLines(const QStringList &lines) { return general(builder.record(1, builder.addStringList(lines))); }

    QByteArray build()
    {
        for (int i = 0; i < m_outline.size(); ++i)
            builder.setRecord(2, i + 1,
                              ecorec::treeNode(i + 1 < m_outline.size() ? i + 2 : 0, m_outline.at(i).second,
                                               m_outline.at(i).first));
        builder.setGeneral(7, settings);
        return builder.build();
    }

private:
    QList<QPair<int, int>> m_outline; // folder, level
    int m_next = 3000;
};

// A new document, emptied as the import command empties it, and the reader
// that fills it.
class ImportFixture
{
public:
    ImportFixture()
    {
        path = dir.filePath(QStringLiteral("imported.lkb"));
        document = std::make_unique<LarkDocument>();
    }

    bool create() { return document->createNew(path, QStringLiteral("en")) && EcoImportLoader::emptyForImport(*document); }

    bool import(const QByteArray &bytes, const QDateTime &now = QDateTime())
    {
        return create() && parseBytes(reader, bytes) && EcoImportLoader::importInto(reader, document.get(), now);
    }

    // The rows of a query on the document's file, columns joined by '|'.
    QStringList rows(const char *sql) const
    {
        QStringList result;
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(LarkDocumentAccess::db(*document).connection(), sql, -1, &s, nullptr) != SQLITE_OK)
            return {QStringLiteral("SQL error: %1").arg(QString::fromUtf8(sqlite3_errmsg(LarkDocumentAccess::db(*document).connection())))};
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList columns;
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                columns.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c))));
            result.append(columns.join(QLatin1Char('|')));
        }
        sqlite3_finalize(s);
        return result;
    }
    QString value(const char *sql) const { return rows(sql).value(0); }

    bool exec(const char *sql) const
    {
        return sqlite3_exec(LarkDocumentAccess::db(*document).connection(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<LarkDocument> document;
    EcoBinaryImport reader;
};
