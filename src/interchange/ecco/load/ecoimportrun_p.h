#pragma once

// Private to EcoImportLoader: one import, step by step.

#include "model/larkgid.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>

#include <functional>

class EcoBinaryImport;
class LarkDB;
class LarkDocument;
class LarkModel;

// Writes the reader's collections into the document and builds the same
// model the next open of the file would build. Every step runs in a savepoint
// of its own inside the caller's transaction; a step that fails returns false
// at once, and the caller rolls the whole import back.
class EcoImportRun
{
public:
    using Progress = std::function<bool(int percent)>;

    EcoImportRun(EcoBinaryImport &reader, LarkDocument &document, LarkDB &db, LarkModel &model, const QDateTime &now,
                 const Progress &progress);

    bool run();

    // Why the run failed: the alarm step, or SQLite's message of the first
    // write that failed.
    bool alarmsFailed() const { return m_alarmsFailed; }
    bool cancelled() const { return m_cancelled; }
    QString failure() const { return m_failure; }
    int valueCount() const { return m_valueCount; }
    int formatRunCount() const { return m_formatRunCount; }

    // The item of an Ecco item number.
    LarkGid itemGid(int number) const { return LarkGid(number) + m_itemOffset; }
    // The folder of an Ecco folder number: the number itself, or the free id
    // it was given because documents keep that number for rows of their own.
    LarkGid folderGid(int number) const;

private:
    // Notes SQLite's message at the first write that fails.
    bool check(bool written);
    bool inSavepoint(const std::function<bool()> &step);
    // Reports how far the run has come: step of the run's steps, and within a
    // long step row of rows. False once the listener has cancelled.
    bool report(int step, qsizetype row = 0, qsizetype rows = 0);

    void numberFolders();
    bool writeFolders();
    bool writeItems();
    bool writeMemberships();
    bool writeValues();
    bool fillContactNames();
    bool writeRelatedDates();
    bool writeNotepads();
    void fillTopLevelLists();
    bool writeFilters();
    bool writeRules();
    bool writePhoneForms();
    bool writeAlarms();
    bool writeAlarmRows(const QMap<int, QString> &names);
    bool writeLayout();
    bool writeFormatRuns();
    bool writeTouchUps();
    bool finish();
    void settleFolderItemLists();

    EcoBinaryImport &m_reader;
    LarkDocument &m_doc;
    LarkDB &m_db;
    LarkModel &m_model;
    // Local wall-clock time, compared with alarm moments as plain dates and times.
    QDateTime m_now;
    LarkGid m_itemOffset = 0;
    // Ecco folder number to the id it was given instead of its own.
    QHash<int, LarkGid> m_movedFolders;
    LarkGid m_highestGid = 0;
    // The document's type of every folder written, those kept out of the
    // model included.
    QHash<int, int> m_folderTypes;
    Progress m_progress;
    int m_lastPercent = -1;
    bool m_cancelled = false;
    bool m_alarmsFailed = false;
    QString m_failure;
    int m_valueCount = 0;
    int m_formatRunCount = 0;
};
