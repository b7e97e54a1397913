/*
 * Replaces a document's texts with random ones of the same shape. scrambleDocument passes
 * scrambleText as the callback to an edit that rewrites the texts, so each is scrambled on its own
 * and the counts come back from the edit. The order matters: secure delete goes on before the
 * rewrite, and the log is folded into the file after the commit.
 */
#include "interchange/maintenance/scramble.h"

#include "model/larkfolder.h"
#include "storage/backupcheckpoint.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <sqlite3.h>

namespace {

QChar randomFrom(char first, quint32 range)
{
    const quint64 r = QRandomGenerator::global()->generate();
    // Scales a 32-bit random number to 0..range-1; r is 64 bits wide so that the product cannot
    // overflow. With range 26, r = 2147483648 gives 13, hence 'N' from 'A'.
    return QChar(first + int((r * range) >> 32));
}

} // namespace

QString scrambleText(const QString &text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const ushort u = c.unicode();
        // ASCII is decided by the ranges below, and other characters by their Unicode category:
        // 'É' becomes a letter from 'A' to 'Z'.
        const bool high = u > 0x7F && !c.isSurrogate();
        if ((u >= 'A' && u <= 'Z') || (high && c.category() == QChar::Letter_Uppercase))
            out[i] = randomFrom('A', 26);
        else if ((u >= 'a' && u <= 'z') || (high && c.category() == QChar::Letter_Lowercase))
            out[i] = randomFrom('a', 26);
        else if ((u >= '0' && u <= '9') || (high && c.category() == QChar::Number_DecimalDigit))
            out[i] = randomFrom('0', 10);
    }
    return out;
}

bool isScrambleConfirmation(const QString &typed)
{
    return typed.trimmed().compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
}

bool scrambleDocument(LarkDocument &document, ScrambleResult &result)
{
    result = {};
    sqlite3 *db = document.connection();
    if (!db) {
        result.error = QCoreApplication::translate("Scramble", "The document is not open.");
        return false;
    }
    // Freed cells and pages are zeroed, so the old texts do not linger in the
    // file's free space.
    sqlite3_exec(db, "PRAGMA secure_delete = ON;", nullptr, nullptr, nullptr);

    // Undo would write the clear texts back.
    LarkEdit edit(document, LarkEdit::ClearsUndo);
    edit.setAutoAssign(false);
    int items = 0;
    int values = 0;
    if (!edit.rewriteAllTexts(scrambleText, &items, &values) || !edit.commit()) {
        result.error = edit.errorText();
        return false;
    }
    // The counts are handed over only after the commit, so a failed run reports zero for both.
    result.items = items;
    result.values = values;
    // The log still holds pages with the old texts until it is folded in.
    QString error;
    if (!checkpointWriteAheadLog(db, &error))
        qWarning("[scramble] the log could not be written into the file: %s", qUtf8Printable(error));
    return true;
}
