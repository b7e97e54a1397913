#include "interchange/ecco/load/ecoimportbuild.h"

#include "interchange/ecco/load/ecoimportloader.h"
#include "storage/larkdocument.h"
#include "storage/stagedfile.h"

#include <sqlite3.h>

EcoImportBuild::Outcome EcoImportBuild::run(EcoImportSource &source, const QString &targetPath,
                                            const QString &languageCode, const EcoImportProgress &progress,
                                            QString *detail)
{
    const auto failed = [detail](Outcome outcome, const QString &why) {
        if (detail)
            *detail = why;
        return outcome;
    };
    StagedFile staged(targetPath);
    QString why;
    if (!staged.begin(&why))
        return failed(Outcome::CreateFailed, why);
    {
        LarkDocument document;
        if (!document.createNew(staged.path(), languageCode, &why))
            return failed(Outcome::CreateFailed, why);
        if (!EcoImportLoader::emptyForImport(document))
            return failed(Outcome::CreateFailed, QString::fromUtf8(sqlite3_errmsg(document.connection())));
        bool cancelled = false;
        const EcoImportProgress listener = [&](int percent) {
            if (progress && !progress(percent))
                cancelled = true;
            return !cancelled;
        };
        if (!source.importInto(&document, listener))
            return cancelled ? failed(Outcome::Cancelled, QString()) : failed(Outcome::ImportFailed, source.errorText());
        // Everything into the file itself: the log keeps the temporary's name
        // and would not move with it.
        if (sqlite3_wal_checkpoint_v2(document.connection(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                      nullptr)
            != SQLITE_OK)
            return failed(Outcome::CreateFailed, QString::fromUtf8(sqlite3_errmsg(document.connection())));
        document.close();
    }
    if (!staged.commitOverDatabase(&why))
        return failed(Outcome::ReplaceFailed, why);
    if (detail)
        detail->clear();
    return Outcome::Done;
}
