#pragma once

// The synthetic calendar document with what the calendar's own views read:
// the Appointments folder with 5,000 timed appointments, and three tickler
// folders holding 30,000 dated items, 2,000 of them recurring, some with
// advance warnings and carry-forwards. The folders are written to the file
// (so edits can be stored); the values are set in memory only, once per
// process. Header only, for the benchmarks that link lark_storage.

#include "benchsupport.h"

#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/larkdocumentaccess.h"

#include <QDate>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace benchsupport {

constexpr LarkGid kBenchAppointmentsFolder = 4;
constexpr std::array<LarkGid, 3> kBenchTicklerFolders{900, 901, 902};

inline void addBenchDateFolder(LarkDocument &doc, LarkGid gid, const QString &name, bool tickler)
{
    if (doc.model().folder(gid))
        return;
    if (!LarkDocumentAccess::db(doc).insertFolder(gid, name, LarkFolder::Date, 0, 0, 0, 0, 1, QString(), 0, 0)) {
        std::fprintf(stderr, "cannot add the folder %s\n", qPrintable(name));
        std::exit(1);
    }
    LarkFolder f;
    f.gid = gid;
    f.name = name;
    f.type = LarkFolder::Date;
    f.show_in_tickler = tickler;
    LarkDocumentAccess::model(doc).folders.insert(gid, f);
}

inline LarkDocument &calendarPanelDocument()
{
    static LarkDocument *doc = [] {
        LarkDocument &d = syntheticCalendarDocument();
        LarkModel &m = LarkDocumentAccess::model(d);
        addBenchDateFolder(d, kBenchAppointmentsFolder, QStringLiteral("Appointments"), false);
        for (int k = 0; k < 3; ++k)
            addBenchDateFolder(d, kBenchTicklerFolders[std::size_t(k)], QStringLiteral("Tickler %1").arg(k + 1), true);
        const QDate year(2025, 1, 1);
        constexpr LarkGid firstItem = 1000;
        for (int i = 0; i < 100000; ++i) {
            const LarkGid gid = firstItem + LarkGid(i);
            if (!m.item(gid))
                continue;
            const QDate date = year.addDays((qint64(i) * 7919) % 365);
            if (i % 20 == 3) {
                const int start = 1 + (i * 13) % 200;
                const int sm = (start - 1) * 5;
                const int em = sm + 60;
                m.setFolderValue(gid, kBenchAppointmentsFolder,
                                 QStringLiteral("%1 %2:%3-%4:%5")
                                     .arg(date.toString(QStringLiteral("yyyy-MM-dd")))
                                     .arg(sm / 60, 2, 10, QLatin1Char('0'))
                                     .arg(sm % 60, 2, 10, QLatin1Char('0'))
                                     .arg(em / 60, 2, 10, QLatin1Char('0'))
                                     .arg(em % 60, 2, 10, QLatin1Char('0')));
                FolderValueDetails details;
                details.start_time = start;
                details.end_time = start + 12;
                m.setFolderValueDetails(gid, kBenchAppointmentsFolder, details);
                continue;
            }
            const int slot = i % 10;
            if (slot != 1 && slot != 4 && slot != 7)
                continue;
            const LarkGid folder = kBenchTicklerFolders[std::size_t(slot / 3)];
            m.setFolderValue(gid, folder, date.toString(QStringLiteral("yyyy-MM-dd")));
            FolderValueDetails details;
            if ((i / 10) % 15 == 0) {
                details.recurring_type = 1 + (i / 150) % 4;
                details.recurring_interval = 1 + (i / 600) % 2;
                details.recurring_pattern = 1 << ((i / 150) % 7);
            }
            if (i % 13 == 0)
                details.advance_warning = 3;
            if (i % 17 == 0)
                details.carry_forward = 2;
            if (i % 997 == 0)
                details.carry_forward = FolderValueDetails::CarryForwardUntilDone;
            m.setFolderValueDetails(gid, folder, details);
        }
        return &d;
    }();
    return *doc;
}

} // namespace benchsupport
