/*
 * Builds small in-memory documents for the calendar tests. CalendarDocument creates its two date
 * folders in its constructor, so add() can give an item a value in either of them at once, with
 * details that timed() can prepare.
 */
#pragma once

// The documents and helpers the calendar tests share.

#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QDir>
#include <QString>

#include <utility>

namespace {

constexpr LarkGid kAppointments = 4;
constexpr LarkGid kDueDates = 12;

// A document with the appointment and due-date folders, filled in code; the
// view only reads it.
struct CalendarDocument
{
    LarkDocument doc;

    CalendarDocument()
    {
        // Both folders get the Date type and keep their fixed ids as map keys, so tests can name a
        // folder by constant.
        for (const auto &[gid, name] : {std::pair{kAppointments, "Appointments"}, std::pair{kDueDates, "Due Dates"}}) {
            LarkFolder f;
            f.gid = gid;
            f.name = QString::fromLatin1(name);
            f.type = LarkFolder::Date;
            LarkDocumentAccess::model(doc).folders.insert(gid, f);
        }
    }
    LarkGid add(const QString &text, LarkGid folder, const QString &value, const FolderValueDetails &d = {})
    {
        // The item comes first because the id it returns is the key for both the folder value and
        // its details.
        const LarkGid gid = LarkDocumentAccess::model(doc).appendTopLevelItem(text, 1);
        LarkDocumentAccess::model(doc).setFolderValue(gid, folder, value);
        LarkDocumentAccess::model(doc).setFolderValueDetails(gid, folder, d);
        return gid;
    }
};

FolderValueDetails timed(int startSlot, int endSlot, int recurringType = 0, int pattern = 0)
{
    FolderValueDetails d;
    d.start_time = startSlot;
    d.end_time = endSlot;
    d.recurring_type = recurringType;
    d.recurring_pattern = pattern;
    return d;
}

QString pictureFolder()
{
    const QString dir = qEnvironmentVariable("LARK_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/calendar-pictures");
    // mkpath() creates missing parents and succeeds when the folder is already there, so repeated
    // runs share one folder.
    QDir().mkpath(dir);
    return dir;
}

} // namespace
