#include "interchange/ecco/load/ecoimportloader.h"

#include "interchange/ecco/ecobinaryimport.h"
#include "interchange/ecco/load/ecoimportrun_p.h"
#include "storage/larkdocument.h"

#include <QCoreApplication>

bool EcoImportLoader::emptyForImport(LarkDocument &document)
{
    LarkDB &db = document.m_db;
    const bool emptied = db.transaction([&] {
        return db.clearFolderValues() && db.clearItems() && db.clearPopupChoices() && db.clearFolders()
            && db.clearNotepads() && db.clearNotepadFolders() && db.clearNotepadColumns() && db.clearFolderItems();
    });
    if (emptied)
        document.m_model.clear();
    return emptied;
}

bool EcoImportLoader::importInto(EcoBinaryImport &reader, LarkDocument *document, const QDateTime &now,
                                 const std::function<bool(int percent)> &progress)
{
    if (!document) {
        reader.setErrorText(QCoreApplication::translate("EcoImportLoader", "No document"));
        return false;
    }
    EcoImportRun run(reader, *document, document->m_db, document->m_model, now.isValid() ? now : QDateTime::currentDateTime(), progress);
    // Nothing of a failed import stays behind: the document is new, and half
    // of an Ecco file would pass for all of it.
    const bool written = document->m_db.transaction([&] { return run.run(); });
    if (!written) {
        document->m_model.clear();
        reader.setImportedCounts(0, 0);
        if (run.cancelled())
            reader.setErrorText(QCoreApplication::translate("EcoImportLoader", "The import was cancelled."));
        else if (run.alarmsFailed())
            reader.setErrorText(QCoreApplication::translate("EcoImportLoader", "Could not persist imported alarms"));
        else
            reader.setErrorText(QCoreApplication::translate("EcoImportLoader", "Could not write the imported data: %1")
                                    .arg(run.failure()));
        return false;
    }
    reader.setImportedCounts(run.valueCount(), run.formatRunCount());
    return true;
}

int EcoImportLoader::mapEccoFolderType(int typeCode)
{
    switch (typeCode) {
    case 1:
        return 0; // check mark
    case 2:
    case 9:
    case 10:
    case 12:
    case 13:
    case 14:
        return 1; // date
    case 3:
        return 2; // number
    case 5:
        return 4; // pop-up list
    default:
        return 3; // text
    }
}
